// The video file screen.
//
// Placeholder until the real screen lands: only the interface the core, the
// main window and the live preview use, without behaviour.
#pragma once

#include <QDialog>

class sharing;
class playback_play_video;

class playback_standby : public QDialog {
    Q_OBJECT

public:
    playback_standby(QWidget* parent, sharing* share);

    // The video renderer; absent until a video has been played.
    playback_play_video* m_play_video = nullptr;

signals:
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
    void slot_hide_power_off_widget();
    void slot_screen_unlock();

protected:
    sharing* m_sharing;
};
