// preview_widget: charge mode with its power-off countdown, USB power, the
// remote's battery, the power menu and the power-off picture.
#include "preview_widget.h"

#include "app_log.h"
#include "camera.h"
#include "charge_mode_widget.h"
#include "platform.h"
#include "power_off_msg.h"
#include "power_off_widget.h"
#include "preview_widget_private.h"
#include "sharing.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "sunxi_ts.h"
#include "ui_preview_widget.h"
#include "wifi.h"

#include <QDir>
#include <QFileInfo>

using namespace preview_private;

namespace {

const char* const kNoUsbPowerOff = "/mnt/disk1/no_usb_pwroff";
const char* const kUserStorage = "/mnt/disk1/";

}  // namespace

// ==== charge mode, USB, battery and power ===================================================

int preview_widget::user_storage_entries() const
{
    // The number of entries in user storage serves as the charge countdown's way to notice files
    // being added or removed.
    return int(QDir(platform::path(QLatin1String(kUserStorage))).count());
}

void preview_widget::slot_usb_state(char state)
{
    // The state is stored before the opt-out check, so it is kept even when the rest of the
    // handling is skipped.
    m_usb_state = state;
    APP_LOG << "slot_usb_state" << state << yes_no(m_sharing->sleep_mode) << yes_no(m_sharing->lcd_off)
            << yes_no(m_sharing->charge_lcd_off);
    // If this file exists, all further handling is skipped: charge mode, the timers and the
    // countdown.
    if (QFileInfo::exists(platform::path(QLatin1String(kNoUsbPowerOff))))
        return;
    APP_LOG << "usb state" << state;

    // Brings the display back for a USB change; the sleep flags stay.
    auto wake_lcd = [this] {
        // In sleep mode with the LCD still on, only the backlight is set. In sleep mode with the
        // LCD off, or outside sleep mode with the charge screen's LCD off, the display is fully
        // woken. In every other case nothing happens.
        const int brightness = m_sharing->get_ombra_setting_lcd_brightness();
        if (m_sharing->sleep_mode && !m_sharing->lcd_off)
            m_ts->set_bl(brightness);
        else if ((m_sharing->sleep_mode && m_sharing->lcd_off) ||
                 (!m_sharing->sleep_mode && m_sharing->charge_lcd_off))
            m_ts->awake_from_sleep(brightness);
    };
    // The LED value is 1 while the Wi-Fi status is zero or above, and 2 otherwise.
    const int led = m_wifi->m_wifiStatus >= 0 ? 1 : 2;

    // A state of '0' leaves charge mode; every other character enters it.
    if (state == '0') {
        m_sharing->charge_mode = false;
        m_gpio->set_gpio_2color_led(led);
        wake_lcd();
        stop_if_active(m_charge_mode_timer);
        stop_if_active(m_sleep_mode_timer);
        // The sleep timer restarts with a freshly computed interval, so sleep is counted from this
        // change.
        setInterval_sleep_mode_timer();
        m_sleep_mode_timer->start();
        hide_if_shown(m_charge_mode_widget);
        stop_if_active(m_sharing->ombra_battery_timer);
        // Stopping the countdown also zeroes the entry counts and the extension flag, so the next
        // countdown gets its single extension again.
        if (m_sharing->charge_poweroff_timer->isActive()) {
            APP_LOG << "USB INSERT AUTO POWEROFF STOP!!";
            m_charge_entries_now = 0;
            m_charge_entries_baseline = 0;
            m_charge_extension = false;
            m_sharing->charge_poweroff_timer->stop();
        }
        m_sharing->ombra_battery = m_lradc->level;
        // A negative level leads to power-off: the player is stopped, the renderer is hidden
        // without closing its menu, and the power-off message is shown. slot_lradc_state_change
        // follows the same path.
        if (m_sharing->ombra_battery >= 0) {
            if (m_sharing->gl_renderer_s.osd_visible)
                osd_set_ombra_battery();
            return;
        }
        if (m_player)
            m_player->stop();
        suspend_renderer(false);
        slot_show_power_off_msg();
        return;
    }

    m_sharing->charge_mode = true;
    emit sig_charge_mode_lcd_awake();
    // The sleep LED timer is stopped before the LED is set, so that timer no longer drives the
    // LED.
    if (m_sleep_mode_led_timer->isActive()) {
        APP_LOG << "BOTH LED TIMER OFF";
        m_sleep_mode_led_timer->stop();
    }
    m_gpio->set_gpio_2color_led(led);
    wake_lcd();
    stop_if_active(m_sleep_mode_timer);
    stop_if_active(m_charge_mode_timer);
    slot_start_charge_mode();
    // The baseline is taken when charge mode starts; each countdown tick compares the current
    // entry count against it.
    m_charge_entries_baseline = user_storage_entries();
    m_sharing->ombra_battery = m_lradc->level;
    // A battery timer that is already running keeps its step; only a newly started timer begins at
    // step 0.
    if (!m_sharing->ombra_battery_timer->isActive()) {
        m_sharing->ombra_battery_step = 0;
        m_sharing->ombra_battery_timer->start();
    }
    // A countdown that is already running keeps its remaining seconds. A new one starts from
    // kChargeCountdownSeconds with one extension allowed.
    if (!m_sharing->charge_poweroff_timer->isActive()) {
        APP_LOG << "USB INSERT AUTO POWEROFF START!!";
        m_charge_extension = true;
        m_sharing->charge_poweroff_seconds = kChargeCountdownSeconds;
        m_sharing->charge_poweroff_timer->start();
    }
}

void preview_widget::slot_start_charge_mode()
{
    APP_LOG << "slot_start_charge_mode";
    // Passing true also closes the renderer's menu.
    suspend_renderer(true);
    QWidget* video = video_renderer_widget();
    // While the video renderer widget is shown, the charge screen is only requested by signal.
    // Otherwise the charge screen is shown here, unless the connection screen is up.
    if (is_shown(video))
        emit sig_start_charge_mode();
    else if (!m_sharing->connection_screen_shown)
        slot_show_charge_mode_widget();
    // The wait for the player to stop is bounded by stop_player_and_wait.
    if (m_player && m_player->isPlaying()) {
        APP_LOG << kStopWhilePlaying;
        stop_player_and_wait();
    }
    m_camera->hero4_streaming_stop();
}

void preview_widget::start_countdown_digits(int seconds)
{
    int* digits = m_sharing->charge_poweroff_digits;
    // The seconds are split as mm:ss; for example, 125 seconds is 2 minutes 5 seconds, giving the
    // digits 0, 2, 0, 5.
    digits[0] = (seconds / 60) / 10;
    digits[1] = (seconds / 60) % 10;
    digits[2] = (seconds % 60) / 10;
    digits[3] = (seconds % 60) % 10;
}

void preview_widget::slot_show_charge_mode_widget()
{
    APP_LOG << "slot_show_charge_mode_widget";
    // A countdown that already runs (USB power reported again, the
    // charging screen shown once more) keeps its value.
    if (!m_sharing->charge_poweroff_timer->isActive()) {
        m_sharing->charge_poweroff_seconds = kChargeCountdownSeconds;
        start_countdown_digits(kChargeCountdownSeconds);
    }
    show_screen(m_charge_mode_widget);
}

void preview_widget::slot_ombra_charge_poweroff_timer()
{
    // Each call is one countdown step: it lowers the stored seconds by one and refreshes the
    // digits.
    m_charge_entries_now = user_storage_entries();
    int left = m_sharing->charge_poweroff_seconds;
    // The extension is granted at most once per countdown: if the entry count differs from the
    // baseline and at most kChargeExtensionSeconds remain, those seconds are added. For example,
    // 10 seconds left becomes 10 + kChargeExtensionSeconds.
    if (m_charge_entries_now != m_charge_entries_baseline && left <= kChargeExtensionSeconds &&
        m_charge_extension) {
        APP_LOG << "user storage changed: the countdown gets" << kChargeExtensionSeconds << "s more";
        m_charge_extension = false;
        left += kChargeExtensionSeconds;
        m_sharing->charge_poweroff_seconds = left;
    }
    // When zero is reached, the timer stops and the power-off message replaces the countdown.
    if (left == 0) {
        APP_LOG << "charge countdown over";
        m_sharing->charge_poweroff_timer->stop();
        slot_show_power_off_msg();
        return;
    }
    // The stored value drops by one, but the digits show the value before the drop; for example,
    // with 5 left, 4 is stored and the digits read 0, 0, 0, 5.
    m_sharing->charge_poweroff_seconds = left - 1;
    start_countdown_digits(left);
}

void preview_widget::slot_hide_charge_mode_widget()
{
    APP_LOG << "slot_hide_charge_mode_widget" << m_wifi->m_wifiStatus;
    // With a negative Wi-Fi status there is no resume. A pending disconnect is handled once,
    // because its flag is cleared first.
    if (m_wifi->m_wifiStatus < 0) {
        if (m_sharing->wifi_disconnect_ready) {
            m_sharing->wifi_disconnect_ready = false;
            disconnect_handling(false);
        }
        return;
    }
    resume_after_overlay(true);
}

void preview_widget::resume_after_overlay(bool from_charge_screen)
{
    if (m_camera->getCurrentCamPowerOn() == kOff) {
        slot_cam_status_changed();
        return;
    }
    // Interrupted playback video is handed back by the signal that matches the overlay that
    // closed.
    if (video_renderer_widget() && m_sharing->playback_play_video_Info_s.interrupted) {
        if (from_charge_screen)
            emit sig_hide_charge_mode_widget();
        else
            emit sig_hide_power_off_widget();
        return;
    }
    // There is no resume while playback is active, while the renderer is not ready, or while the
    // camera reports no streaming.
    if (m_sharing->playback_play_video_Info_s.playback_active || !is_ready_gl_renderer() ||
        m_camera->getCurrentStreaming(1, 1) == 0)
        return;
    // Without a player, the stream is started from scratch after the form's display is cleared;
    // with a player, the existing renderer is shown again.
    if (!m_player) {
        ui->status_label->hide();
        ui->gopro_mode2->hide();
        hide_preview_osd();
        slot_start_show();
    } else {
        show_gl_renderer();
    }
}

void preview_widget::slot_lradc_state_change(int level)
{
    APP_LOG << "slot_lradc_state_change" << level;
    // The level is stored before the check, so the display and later readers see it either way.
    m_sharing->ombra_battery = level;
    if (level < 0) {
        if (m_player)
            m_player->stop();
        suspend_renderer(false);
        slot_show_power_off_msg();
        return;
    }
    if (m_sharing->gl_renderer_s.osd_visible)
        osd_set_ombra_battery();
}

void preview_widget::slot_show_power_off_widget()
{
    APP_LOG << "slot_show_power_off_widget";
    show_screen(m_power_off_widget);
}

void preview_widget::slot_show_power_off_msg()
{
    APP_LOG << "slot_show_power_off_msg";
    show_screen(m_power_off_msg);
}

void preview_widget::slot_hide_power_off_widget()
{
    const int result = m_power_off_widget->m_result;
    APP_LOG << "slot_hide_power_off_widget" << result;
    // A result of 0 resumes the preview, but only with a Wi-Fi status of zero or above. A result
    // of 1 shows the power-off message. Any other result does nothing.
    if (result == 0) {
        if (m_wifi->m_wifiStatus >= 0)
            resume_after_overlay(false);
    } else if (result == 1) {
        slot_show_power_off_msg();
    }
}
