// The one confirmation and notice pop-up of remote_ui_a.
//
// Fourteen types share one widget: questions with Cancel and a second
// button (retry a Wi-Fi connection, delete files, reset Protune) and notices
// with one OK button.  Every screen that needs it makes its own, hidden, as
// a child that covers the screen.  To ask, the owner sets the type and shows
// the pop-up (open_type() does both); the pop-up carries out what the type
// asks on accept (a camera command, a deletion of media files), and leaves
// its popup result for the owner, which reads it when the pop-up hides
// (sig_hide_msg_popup()).
//
// Driven by the three keys (A presses and clicks the focused button, S
// moves the focus between the two buttons, D cancels) and by touches on the
// buttons.
#pragma once

#include <QWidget>

class camera;
class sharing;
class thumbnaildata;
class wifi;
class QTimer;

namespace Ui {
class msg_popup;
}

class msg_popup : public QWidget {
    Q_OBJECT

public:
    // Popup types.
    enum popup_type : int {
        TYPE_RECONNECT_WIFI = 0,
        TYPE_PLAYBACK_DELETE = 1,
        TYPE_DELETE_LAST_FILE = 2,
        TYPE_DELETE_ALL_FILES = 3,
        TYPE_PROTUNE_RESET = 4,
        TYPE_VIDEO_RESET = 5,
        TYPE_PHOTO_RESET = 6,
        TYPE_MULTI_RESET = 7,
        TYPE_INCORRECT_PASSWORD = 8,
        TYPE_SYSTEM_INFORMATION = 9,
        TYPE_WIFI_DISCONNECTED = 10,
        TYPE_DOWNLOAD_FAILED = 11,
        TYPE_NO_SD_CARD = 12,
        TYPE_LOOPING_NOT_SUPPORTED = 13,
    };
    // Popup results.
    enum popup_result : int {
        RESULT_CANCELLED = 0,
        // Retry chosen (type 0); every file of a deletion deleted (type 1).
        RESULT_ACCEPTED = 1,
        RESULT_NONE = 2,
        // A deletion ran but the camera kept at least one of its files.  The
        // card changed or may have: the owner reloads as after 1.
        RESULT_DELETE_FAILED = 3,
    };
    static constexpr int kCloseMs = 250;
    static constexpr int kDoneMs = 1000;
    static constexpr int kBatteryMs = 1000;
    // The version the system information shows.
    static const char* const kVersion;
    static const char* const kBuild;

    msg_popup(QWidget* parent, sharing* share);
    ~msg_popup() override;

    // Sets the type and shows the pop-up; when it is up already it is redrawn
    // for the new type, so the buttons shown are the buttons that act.
    void open_type(int type);
    // The same, first placed over `area` of its parent (the owner's screen).
    void open_type(int type, const QRect& area);
    // The deletion ran (result 1 or 3): what is on the card changed or may
    // have.
    bool deletion_ran() const;
    // The deletion of type 1 waits for its start (250 ms after the accept).
    bool deletion_pending() const;

    void setStyleSheet_msg_popup();
    void setStyleSheet_msg_popup_reconnect_wifi();
    // The camera requests that delete entry i (member j of its group),
    // added to the deletion's plan.
    struct delete_plan;
    void file_delete_single(int i, delete_plan& plan);
    void file_delete_split(int i, delete_plan& plan);
    void file_delete_group(int i, int j, delete_plan& plan);

    int popup_result = RESULT_NONE;
    int popup_type = TYPE_RECONNECT_WIFI;

    // A show of an already visible pop-up whose type changed redraws it.
    void setVisible(bool visible) override;

signals:
    void sig_disconnect_wifi();
    void sig_hide_msg_popup();

public slots:
    void slot_ombra_battery_timer();
    void slot_file_delete();
    void slot_cam_status_changed();
    void on_ctrl_cancel_clicked();
    void on_ctrl_accept_clicked();
    void on_ctrl_ok_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Press and release of the three keys.
    void handle_key(QKeyEvent* event);
    // What a show does: result 2, no counter wait, the type's look.
    void begin_showing();
    void close_later(int ms);
    void show_progress();
    // Cuts a running Wi-Fi reconnection short (type 0).
    void stop_reconnecting();
    void delete_from_card(const char* value);
    void set_battery_picture();

    sharing* m_sharing;
    wifi* m_wifi;
    camera* m_camera;
    thumbnaildata* m_thumbnail_data;
    bool m_counter_wait = false;
    unsigned m_saved_counters[4] = {};
    QTimer* m_battery_timer;
    // Starts the deletion 250 ms after the accept; a hide before then stops
    // it, so nothing is deleted behind an owner that read the result.
    QTimer* m_delete_timer;
    // The deletion's requests go (the event loop runs meanwhile).
    bool m_deleting = false;
    int m_shown_type = -1;
    int m_failed_deletes = 0;
    Ui::msg_popup* ui;
};
