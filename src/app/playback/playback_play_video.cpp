#include "playback_play_video.h"

playback_play_video::playback_play_video(QWidget* parent, sharing* share) : QWidget(parent), m_sharing(share)
{
    setObjectName(QStringLiteral("playback_play_video"));
}

void playback_play_video::slot_sleep_mode_lcd_awake() {}
