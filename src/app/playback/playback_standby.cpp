#include "playback_standby.h"

#include "app_log.h"

playback_standby::playback_standby(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("playback_standby"));
}

void playback_standby::slot_sleep_moed_lcd_awake() {}

void playback_standby::slot_start_charge_mode()
{
    APP_LOG << "slot_start_charge_mode";
}

void playback_standby::slot_hide_charge_mode_widget()
{
    APP_LOG << "slot_hide_charge_mode_widget";
}

void playback_standby::slot_hide_power_off_widget()
{
    APP_LOG << "slot_hide_power_off_widget";
}

void playback_standby::slot_screen_unlock()
{
    APP_LOG << "slot_screen_unlock";
}
