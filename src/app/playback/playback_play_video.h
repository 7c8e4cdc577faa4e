// The video renderer of the playback screens: a full-screen window that
// paints the player's pictures and, over them, its own on-screen display
// turned with the panel (progress and times on top, play/pause and back
// below, the volume pop-up, the recording notice and the three-circle
// unlock), and answers the keys, touches, swipes and long key presses while
// it is up.  The video file screen creates it with the player at the first
// play; the renderer leaves only by hiding itself, with the reason in
// hide_reason, and the video file screen decides what follows.
#pragma once

#include "player_aliases.h"

class sharing;
class camera;

class playback_play_video : public QtAV::GLWidgetRenderer {
    Q_OBJECT

public:
    // Why the renderer hid itself last.
    enum reason : int {
        HIDE_NONE = 0,      // the video ended (or nothing yet)
        HIDE_USER = 1,      // back control or back key
        HIDE_CHARGE = 2,    // the charging screen takes over
        HIDE_POWER = 3,     // the power menu takes over
        HIDE_FAILURE = 4,   // set by the video file screen
        HIDE_BY_OWNER = 5,  // closed by the video file screen
    };
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 480;
    static constexpr int kBarX = 13;
    static constexpr int kBarWidth = 694;

    playback_play_video(QWidget* parent, sharing* share, QtAV::AVPlayer* player);

    int hide_reason = HIDE_NONE;

    // Layout of the display (before the panel's turn).
    static bool in_zone(const QPoint& p, int x0, int x1, int y0, int y1)
    {
        return p.x() >= x0 && p.x() <= x1 && p.y() >= y0 && p.y() <= y1;
    }
    // Width of the progress fill: position over duration of the bar, never
    // past the bar.
    static int progress_width(int positionSeconds, int durationSeconds);
    // The position text "hh:mm:ss  |  hh:mm:ss".
    static QString time_text(int positionSeconds, int durationSeconds);
    // Seek target of a touch on the progress bar at x.
    static int seek_target_ms(int x, int durationSeconds);

    // Hooks.
    void hide_renderer_widget() override;
    void show_renderer_widget() override;
    void show_charge_mode_widget() override;
    void show_screen_unlock_widget() override;
    void setFocus_ctrl_button(int i) override;
    void setPress_ctrl_button(int i) override;
    void setRelease_ctrl_button() override;
    void setFocus_volume_button(int i) override;
    void setPress_volume_button(int i) override;
    void setRelease_volume_button() override;
    void ctrl_play_clicked() override;
    void ctrl_volume_clicked() override;
    void ctrl_back_clicked() override;

signals:
    void sig_hide_playback_play_video();

public slots:
    void slot_started();
    void slot_stopped(int reason);
    void slot_paused(bool paused);
    void slot_positionChanged(qint64 position);
    void slot_start_record();
    void slot_stop_record();
    void slot_accept_screen_unlock_widget();
    void slot_cancel_screen_unlock_widget();
    void slot_screen_unlock_state();
    void slot_start_video();
    // Shows the on-screen display again and restarts its hide timer.
    void slot_sleep_mode_lcd_awake();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void drawFrame() override;

private:
    void show_osd();
    void leave_for_overlay(int reason);
    void seek(int x);
    int whole_seconds(qint64 ms) const;

    sharing* m_sharing;
    camera* m_camera;
    QtAV::AVPlayer* m_player;
};
