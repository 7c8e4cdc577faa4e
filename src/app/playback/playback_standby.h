// The video file screen.
//
// Placeholder until the real screen lands: only the interface the core and
// the main window use, without behaviour.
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

public slots:
    // Passes a display wake-up on to the video renderer while it is up.
    void slot_sleep_moed_lcd_awake();

protected:
    sharing* m_sharing;
};
