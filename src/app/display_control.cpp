/*
 * Applies the sleep and charge-mode rules to flags held by reference and to the host's board and
 * screen calls. The sleep path sets sleep_mode, darkens or dims the panel as the setting says, and
 * starts the blinking LED. awake and charge_awake undo this and show the Wi-Fi link colour again.
 * The two LED timers are started and stopped here, and each of their ticks goes to sleep_led_tick
 * or charge_led_tick.
 */
#include "display_control.h"

#include "app_log.h"

#include <QTimer>

display_control::display_control(const state& flags, host& board, QTimer* sleep_led_timer,
                                 QTimer* charge_led_timer)
    : m_state(flags), m_host(board), m_sleep_led_timer(sleep_led_timer), m_charge_led_timer(charge_led_timer)
{
}

void display_control::show_link()
{
    m_host.set_led(m_host.wifi_associated() ? kLedLinked : kLedNoLink);
}

void display_control::sleep_timer_expired()
{
    lcd_sleep_mode(m_host.playback_shown() ? 0 : 1);
}

void display_control::lcd_sleep_mode(int halt)
{
    m_state.sleep_mode = true;
    const int setting = m_host.lcd_sleep_setting();
    APP_LOG << "lcd sleep, setting" << setting;
    // Settings 0 to 2 darken the panel, 3 only dims it, and any other value leaves only sleep_mode
    // set.
    if (setting >= 0 && setting <= 2) {
        if (m_host.touch_lock_disable_setting() == 0)
            m_state.touch_lock = true;
        m_state.lcd_off = true;
        // The LED keeps its pattern until the first tick.
        m_state.sleep_led_phase = false;
        // A running timer is left alone, so its period does not restart.
        if (!m_sleep_led_timer->isActive())
            m_sleep_led_timer->start();
        m_host.backlight_off();
        if (halt == 1)
            m_host.halt_live_picture();
    } else if (setting == 3) {
        m_host.set_backlight(kDimLevel);
    }
}

void display_control::sleep_led_tick()
{
    // Starting from phase false, the ticks show both colours, then off, then both again, and so
    // on.
    m_state.sleep_led_phase = !m_state.sleep_led_phase;
    m_host.set_led(m_state.sleep_led_phase ? kLedBoth : kLedOff);
}

void display_control::awake()
{
    // A HERO4 live picture that still plays keeps the display as it is.
    if (m_host.hero4_live_picture_playing())
        return;
    if (m_sleep_led_timer->isActive())
        m_sleep_led_timer->stop();
    // The blink is stopped first, so the link colour set here stays.
    show_link();
    if (!m_host.other_window_open() && !m_host.connection_screen_shown())
        m_host.resume_live_picture();
    if (m_host.paused_video_on_screen())
        m_host.wake_video_screen();
    m_host.wake_panel(m_host.brightness_setting());
    m_state.sleep_mode = false;
    m_state.lcd_off = false;
    m_state.charge_lcd_off = false;
    m_host.restart_sleep_timer();
}

void display_control::wifi_status_changed(int code)
{
    APP_LOG << "wifi status" << code;
    if (code != 99)
        return;
    // Also while the LED blinks: the next tick takes over again.
    if (m_host.wifi_associated()) {
        APP_LOG << "wifi connected";
        m_host.set_led(kLedLinked);
    } else {
        APP_LOG << "wifi disconnected";
        m_host.set_led(kLedNoLink);
    }
}

void display_control::charge_timer_expired()
{
    m_state.charge_lcd_off = true;
    // With the phase false, the first tick shows kLedNoLink; after that it alternates with
    // kLedLinked on every tick.
    m_state.charge_led_phase = false;
    if (!m_charge_led_timer->isActive())
        m_charge_led_timer->start();
    m_host.backlight_off();
}

void display_control::charge_led_tick()
{
    m_state.charge_led_phase = !m_state.charge_led_phase;
    m_host.set_led(m_state.charge_led_phase ? kLedNoLink : kLedLinked);
}

void display_control::charge_awake()
{
    if (m_charge_led_timer->isActive())
        m_charge_led_timer->stop();
    show_link();
    const int level = m_host.brightness_setting();
    // A sleep without lcd_off was at most dimmed, so only the backlight is set back; a darkened
    // panel is woken.
    if (m_state.sleep_mode) {
        if (m_state.lcd_off)
            m_host.wake_panel(level);
        else
            m_host.set_backlight(level);
    } else if (m_state.charge_lcd_off) {
        m_host.wake_panel(level);
    }
    // Unlike awake, this does not restart the sleep timer.
    m_state.sleep_mode = false;
    m_state.lcd_off = false;
    m_state.charge_lcd_off = false;
}
