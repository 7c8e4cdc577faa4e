// The connection screen: shown while the remote joins a camera's network
// and waits for the camera to answer.
//
// Its owner (the device settings root, or the live preview when it rejoins
// a lost network by itself) has written the network into the Wi-Fi manager
// and started the join before it shows the screen.  The screen shows the
// network's name and two animations, listens to the manager's outcome (only
// while it is the active window: two of them listen to one manager), probes
// the camera once a second, repeats the join or asks in its pop-up, and
// closes with m_result, which the owner reads when
// sig_hide_connection_ani_widget() arrives:
//   0  the camera answers and is on,
//   1  the camera answers and reports its power off,
//   2  the join failed or the user cancelled.
// m_result is 2 until a path that ends the screen writes it, so an owner
// that hides the screen before it ended sees a failure, not a success.
#pragma once

#include <QDialog>

class QTimer;
class camera;
class msg_popup;
class sharing;
class wifi;

namespace Ui {
class connection_ani_widget;
}

class connection_ani_widget : public QDialog {
    Q_OBJECT

public:
    enum result : int { RESULT_CAMERA_ON = 0, RESULT_CAMERA_OFF = 1, RESULT_FAILED = 2 };
    static constexpr int kLoadingMs = 200;
    static constexpr int kTickMs = 1000;
    // Ticks that probe the camera; the next one ends the attempt.
    static constexpr int kProbeTicks = 15;
    // Extra ticks for a camera read as "GOPRO3+BLACK" with its power off.
    static constexpr int kModelRechecks = 2;

    connection_ani_widget(QWidget* parent, sharing* share);
    ~connection_ani_widget() override;

    void reconnect_wifi_network();
    void set_loading_ani(int step);
    void set_connection_ani(int step);

    msg_popup* popup() const { return m_msgPopup; }
    int tick_count() const { return m_tickCount; }
    bool is_running() const;

    int m_result = RESULT_FAILED;

signals:
    void sig_hide_connection_ani_widget();

public slots:
    void slot_wifiConnectOK();
    void slot_wifiConnectFAIL(int ng_code);
    void slot_disconnect_wifi();
    void slot_hide_msg_popup();
    void slot_loading_timer();
    void slot_connection_timer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void end_with(int result);
    void give_up_and_ask();
    void start_timers();

    sharing* m_sharing;
    wifi* m_wifi;
    camera* m_camera;
    msg_popup* m_msgPopup;
    int m_loadingStep = 0;
    QTimer* m_loadingTimer;
    int m_tickCount = 0;
    QTimer* m_connectionTimer;
    Ui::connection_ani_widget* ui;
    int m_modelRecheck = 0;
};
