#include "preview_widget.h"

#include "gopro_mode_widget.h"
#include "ombra_mode_widget.h"
#include "playback_thumbnail.h"
#include "screen_unlock_widget.h"

#include <QTimer>

namespace {

QTimer* stoppedTimer(QObject* parent, int ms, bool singleShot)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(ms);
    timer->setSingleShot(singleShot);
    return timer;
}

}  // namespace

preview_widget::preview_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("preview_widget"));
    m_playback_thumbnail = new playback_thumbnail(this, share);
    m_screen_unlock_widget = new screen_unlock_widget(this, share);
    m_gopro_mode_widget = new gopro_mode_widget(this, share);
    m_ombra_mode_widget = new ombra_mode_widget(this, share);
    m_sleep_mode_led_timer = stoppedTimer(this, 1000, false);
    m_sleep_mode_timer = stoppedTimer(this, 60000, true);
    m_charge_mode_led_timer = stoppedTimer(this, 1000, false);
    m_charge_mode_timer = stoppedTimer(this, 10000, true);
}

void preview_widget::restart_sleep_mode_timer() {}
void preview_widget::restart_charge_mode_timer() {}
void preview_widget::stop_gl_renderer() {}
void preview_widget::start_gl_renderer() {}
bool preview_widget::is_open_other_window()
{
    return false;
}

void preview_widget::slot_mode_long_pressed() {}
void preview_widget::slot_screen_unlock() {}
void preview_widget::slot_lradc_state_change(int) {}
void preview_widget::slot_usb_state(char) {}
void preview_widget::slot_start_show() {}
void preview_widget::slot_start_record() {}
void preview_widget::slot_stop_record() {}
void preview_widget::slot_cam_status_changed() {}
void preview_widget::slot_gopro_battery_timer() {}
void preview_widget::slot_ombra_battery_timer() {}
void preview_widget::slot_show_charge_mode_widget() {}
void preview_widget::slot_ombra_charge_poweroff_timer() {}
void preview_widget::slot_set_wifi_level(int) {}
void preview_widget::slot_show_quick_gopro_setting() {}
void preview_widget::slot_hide_hero3_setting() {}
void preview_widget::slot_hide_hero4_setting() {}
void preview_widget::slot_ready_reconnect_wifi_network() {}
