/*
 * Runs each driver report through a chain of checks: a starting renderer, an unknown code, a
 * missing focus window, charge mode, sleep, and for touches the lock. Only then does it pick a
 * receiver, a visible renderer before the focus window, and for swipes a quick menu before that.
 * pass_sleep writes sleep_mode back into the shared state, so a report that brightens a dimmed
 * display sends the next one down the awake path.
 */
#include "input_router.h"

#include "app_log.h"
#include "board_keys.h"
#include "input_events.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

input_router::input_router(const state& flags, host& screens)
    : m_state(flags), m_host(screens), m_keys("input_router::key_event")
{
}

void input_router::charge_mode_wake()
{
    // With a lit display in charge mode nothing happens here, yet every caller still drops the
    // input.
    if (m_state.charge_lcd_off) {
        m_host.wake_in_charge_mode();
        m_host.restart_charge_mode_timer();
    }
}

bool input_router::pass_sleep(bool wake_dark)
{
    if (!m_state.sleep_mode) {
        m_host.restart_sleep_timer();
        return true;
    }
    if (m_state.lcd_off) {
        if (wake_dark)
            m_host.wake_from_sleep();
        return false;
    }
    // Only dimmed: the input brings the brightness back and still reaches
    // the screen.
    m_state.sleep_mode = false;
    m_host.restore_brightness();
    m_host.restart_sleep_timer();
    return true;
}

QObject* input_router::key_event(int key, char state)
{
    if (m_state.renderer_starting)
        return nullptr;
    const int qtKey = input_events::qt_key(key);
    if (qtKey == 0) {
        APP_LOG << "key not valid !";
        return nullptr;
    }

    // Example: key 2 pressed on a dark display is forgotten, dropped and wakes nothing. Its '0'
    // release then goes through pass_sleep(true), which wakes the display and drops it too.
    if (state == '1') {
        // A press dropped here leaves its release to go where a press would.
        m_keys.forget(key);
        // A press never wakes the display and never restarts the sleep
        // timer; the release does.
        if (m_state.lcd_off)
            return nullptr;
        if (m_state.charge_mode) {
            charge_mode_wake();
            return nullptr;
        }
    } else if (state == '0') {
        if (m_state.charge_mode) {
            charge_mode_wake();
            return nullptr;
        }
        if (!pass_sleep(true))
            return nullptr;
    } else {
        APP_LOG << "type not valid !";
        return nullptr;
    }

    const board_keys::key_routing::delivery sent =
        m_keys.route(key, state == '1', qtKey, [this]() -> QObject* {
            QObject* target = m_host.focus_window();
            if (!target)
                return nullptr;
            if (QObject* live = m_host.live_renderer())
                target = live;
            if (QObject* video = m_host.video_renderer())
                target = video;
            return target;
        });
    if (!sent.target && !sent.press_window_gone)
        APP_LOG << "focusWindow() is null !";
    return sent.target;
}

QObject* input_router::longkey_event(int key)
{
    if (m_state.renderer_starting)
        return nullptr;
    const int type = input_events::long_press_type(key);
    const int qtKey = input_events::qt_key(key);
    if (type == 0) {
        APP_LOG << "key not valid !";
        return nullptr;
    }
    // Checked before charge mode, so with no focus window a long press never wakes a charging
    // display.
    QObject* focus = m_host.focus_window();
    if (!focus) {
        APP_LOG << "focusWindow() is null !";
        return nullptr;
    }
    // The mode key's long press opens the power menu, also while charging.
    if (key != 1 && m_state.charge_mode) {
        charge_mode_wake();
        return nullptr;
    }
    if (!pass_sleep(true))
        return nullptr;

    // Here the live renderer wins over the video one, the reverse of key_event's order.
    QObject* target = m_host.live_renderer();
    if (!target)
        target = m_host.video_renderer();
    if (!target) {
        // The mode key with no renderer goes to the host, and the null return reports it as not
        // sent, though it was handled.
        if (key == 1) {
            m_host.mode_long_pressed();
            return nullptr;
        }
        target = focus;
    }

    // The long-press type travels on a QKeyEvent with the key's Qt code, not auto-repeated, count
    // 1.
    QKeyEvent event(QEvent::Type(type), qtKey, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(target, &event);
    return target;
}

QObject* input_router::touch_event(int code, int x, int y)
{
    if (m_state.renderer_starting)
        return nullptr;
    const int type = input_events::touch_type(code);
    if (type == QEvent::None) {
        APP_LOG << "type not valid !";
        return nullptr;
    }
    QObject* focus = m_host.focus_window();
    if (!focus) {
        APP_LOG << "focusWindow() is null !";
        return nullptr;
    }
    if (m_state.charge_mode) {
        charge_mode_wake();
        return nullptr;
    }
    // A touch does not wake a dark display.
    if (!pass_sleep(false))
        return nullptr;

    QObject* live = m_host.live_renderer();
    QObject* video = m_host.video_renderer();
    // With no renderer up, the first touch calls screen_unlock and is dropped; later touches pass
    // only while the unlock window has the focus.
    if (m_state.touch_lock) {
        if (live || video) {
            // Once the renderer draws its unlock overlay, touches reach it.
            if (!m_state.gl_unlock_shown) {
                m_host.screen_unlock();
                return nullptr;
            }
        } else if (!m_host.unlock_screen_shown()) {
            m_host.screen_unlock();
            return nullptr;
        } else if (focus->objectName() != QLatin1String("screen_unlock_widgetWindow")) {
            return nullptr;
        }
    }

    QObject* target = focus;
    if (live)
        target = live;
    else if (video)
        target = video;
    // Swipes only: ombra_quick_menu is checked last, so it wins over gopro_quick_menu when both
    // are up.
    if (input_events::is_slide(type)) {
        if (QObject* menu = m_host.gopro_quick_menu())
            target = menu;
        if (QObject* menu = m_host.ombra_quick_menu())
            target = menu;
    }

    // Swipes also travel as a QMouseEvent, with their own type and the left button held, at the
    // reported point.
    QMouseEvent event(QEvent::Type(type), QPointF(x, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    return target;
}
