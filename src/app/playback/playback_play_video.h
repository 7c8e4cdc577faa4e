// The video renderer of the playback screens.
//
// Placeholder until the real screen lands: only the interface the core and
// the main window use, without behaviour.  The real renderer derives the
// player library's OpenGL renderer.
#pragma once

#include <QWidget>

class sharing;

class playback_play_video : public QWidget {
    Q_OBJECT

public:
    playback_play_video(QWidget* parent, sharing* share);

public slots:
    // Shows the on-screen display again and restarts its hide timer.
    void slot_sleep_mode_lcd_awake();

protected:
    sharing* m_sharing;
};
