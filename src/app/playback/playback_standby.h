// The video file screen: one camera video, its thumbnail full screen with
// the file name on top and three buttons below (play, delete, back to the
// grid).  Play starts the low-resolution companion of the video in the video
// renderer (playback_play_video), a window of its own over this screen; the
// player and the renderer are made at the first play and kept.  The screen
// is the go-between of the renderer and the rest of the program: it reads
// the renderer's hide reason, hands the display to the charging screen or
// the power menu of the live preview, reports a playback failure, and
// passes on the preview's charging, power-menu and unlock events and the
// main window's display wake-up.
#pragma once

#include "player_aliases.h"

#include <QDialog>
#include <QPixmap>

class sharing;
class camera;
class msg_popup;
class recording_msg;
class playback_play_video;
class QTimer;

namespace Ui {
class playback_standby;
}

class playback_standby : public QDialog {
    Q_OBJECT

public:
    static constexpr int kOsdMs = 3000;
    // How long a hide waits for a playing player to report its stop.
    static constexpr int kStopWaitMs = 2000;

    playback_standby(QWidget* parent, sharing* share);
    ~playback_standby() override;

    // The player and the video renderer; absent until a video has been played.
    QtAV::AVPlayer* m_player = nullptr;
    playback_play_video* m_play_video = nullptr;
    msg_popup* m_msg_popup = nullptr;
    recording_msg* m_recording_msg = nullptr;

    bool m_osd_enable = true;
    int m_focus_index = 0;
    QPixmap m_thumbnail_image;
    // The shown file was deleted; the grid reloads its page.
    bool m_file_deleted = false;
    // The camera kept the shown file when asked to delete it; the grid
    // reloads the same page, where the file still shows.
    bool m_delete_failed = false;
    // The camera started recording while this screen was active.
    bool m_record_started = false;

    // A video stands paused on its renderer (paused by the user, a pop-up
    // or a recording), which a display waking from sleep shows again.
    bool is_video_paused() const;

    void init_playback_standby();
    void set_playback_osd_enable();
    void close_active_window();
    void set_file_info();
    void set_thumbnail_image(const QPixmap& picture);
    void play_movie(const QString& url);

signals:
    void sig_hide_playback_standby();
    void sig_sleep_mode_lcd_awake();
    // The playing video gave way to the charging screen or the power menu.
    void sig_show_charge_mode_widget();
    void sig_show_power_off_widget();

public slots:
    // Passes a display wake-up on to the video renderer while it is up.
    void slot_sleep_moed_lcd_awake();
    // The live preview's hand-overs while a video plays: charge mode
    // starts, the charging screen or the power menu closed without powering
    // off, a touch on the locked screen.
    void slot_start_charge_mode();
    void slot_hide_charge_mode_widget();
    void slot_screen_unlock();
    void slot_hide_power_off_widget();
    void slot_hide_msg_popup();
    void slot_hide_playback_play_video();
    void slot_error(const QtAV::AVError& e);
    void slot_start_record();
    void slot_stop_record();
    void slot_osd_timer();
    void on_ctrl_play_clicked();
    void on_ctrl_delete_clicked();
    void on_ctrl_back_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool renderer_up() const;

    sharing* m_sharing;
    camera* m_camera;
    QTimer* m_osd_timer;
    Ui::playback_standby* ui;
};
