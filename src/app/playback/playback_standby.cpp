#include "playback_standby.h"

playback_standby::playback_standby(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("playback_standby"));
}

void playback_standby::slot_sleep_moed_lcd_awake() {}
