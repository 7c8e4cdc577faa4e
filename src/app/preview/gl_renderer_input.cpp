// Input of the live-picture renderer: touches (a release acts on where its
// press lay), the three keys (A shutter and select, S next, D back) and the
// main window's slides and long presses.  The state decided on is, in this
// order: lock screen shown, unlock screen shown, open menu, clock shown,
// camera recording.
#include "app_log.h"
#include "camera.h"
#include "gl_renderer.h"
#include "gl_renderer_tables.h"
#include "sharing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

using gl_overlay::zone_at;
using gl_overlay::zones;

}  // namespace

// Every press first clears the stored press point, so a press that none of the branches below
// records leaves (0, 0) for the release, not the place of an earlier touch.
void gl_renderer::mousePressEvent(QMouseEvent* event)
{
    sharing& s = *m_sharing;
    gl_renderer_info& gl = s.gl_renderer_s;
    gl.press_x = 0;
    gl.press_y = 0;
    // Touches come in widget pixels; the overlay is laid out turned with
    // the widget.
    const QPoint p = overlayTransform().map(event->localPos()).toPoint();
    // The press point is stored in `sharing` because the release acts on where the press lay, not
    // where the finger lifts: a press on a button followed by a lift elsewhere still counts as
    // that button.
    const auto record = [&] {
        gl.press_x = p.x();
        gl.press_y = p.y();
    };
    // The states are tried in a fixed order (lock screen, unlock screen, mode menu, device menu,
    // then the arrows), so an open lock screen takes every touch even if a menu is also open.
    // zone_at() returns 0 when no zone is hit and a 1-based zone number otherwise.
    if (s.gl_lock_shown) {
        record();
        if (zone_at(zones::lock, p) == 1) {
            APP_LOG << " lock 1";
            s.gl_lock_pressed = true;
        }
    } else if (s.gl_unlock_shown) {
        record();
        if (const int k = zone_at(zones::unlock, p)) {
            APP_LOG << QStringLiteral(" unlock %1").arg(k);
            s.gl_unlock_pressed[k - 1] = true;
        }
    } else if (gl.gl_menu == 1) {
        record();
        if (const int k = zone_at(zones::mode_menu, p)) {
            APP_LOG << QStringLiteral(" button %1").arg(k);
            // A disabled cell of the mode menu neither takes the focus nor shows pressed.
            if (gl.button_enabled[k - 1]) {
                gl.focus_button = k - 1;
                setPress_widget_button(k - 1);
            }
        }
    } else if (gl.gl_menu == 2) {
        record();
        if (const int k = zone_at(zones::device_menu, p)) {
            APP_LOG << QStringLiteral(" button %1").arg(k);
            gl.focus_button = k - 1;
            setPress_widget_button(k - 1);
        }
    } else if (m_camera->getIsRecording() == QLatin1String("X")) {
        record();
        if (const int k = zone_at(zones::arrows, p)) {
            static const char* const kLog[] = {" left quick menu", " right quick menu", " top quick menu",
                                               " bottom quick menu"};
            APP_LOG << kLog[k - 1];
            gl.focus_button = k - 1;
            setPress_widget_button(k - 1);
            // The touched arrow shows its pressed picture until the release.
            gl.arrow_state[k - 1] = 2;
        }
    }
    renderer_update();
    event->accept();
}

// The release repeats the press's order of states but looks zones up at the stored press point,
// and it adds two fallbacks: a tap on no zone first hides the clock, and only when no clock is
// shown does it toggle the display.
void gl_renderer::mouseReleaseEvent(QMouseEvent* event)
{
    sharing& s = *m_sharing;
    gl_renderer_info& gl = s.gl_renderer_s;
    const QPoint press(gl.press_x, gl.press_y);
    APP_LOG << "mouseReleaseEvent" << press;
    if (s.gl_lock_shown) {
        lock_release();
    } else if (s.gl_unlock_shown) {
        // A release outside every unlock zone still reaches unlock_release(), with 0 as the
        // button.
        unlock_release(zone_at(zones::unlock, press));
    } else if (gl.gl_menu == 1) {
        setRelease_widget_button();
        const int k = zone_at(zones::mode_menu, press);
        // Enabledness is checked again here, because the press only skipped showing a disabled
        // cell as pressed.
        if (k && gl.button_enabled[k - 1])
            gopro_mode_clicked(k);
    } else if (gl.gl_menu == 2) {
        setRelease_widget_button();
        // A release on a cell of the device menu runs that cell; a release anywhere else closes
        // the menu and returns to the plain preview.
        if (const int k = zone_at(zones::device_menu, press))
            ombra_mode_clicked(k);
        else
            slot_scene_mode_preview();
    } else if (const int k = zone_at(zones::arrows, press)) {
        arrow_clicked(k);
    } else if (s.clock_widget_time_info_s.clock_shown) {
        s.clock_widget_time_info_s.clock_shown = false;
    } else if (s.get_ombra_setting_osd() != 0) {
        gl.osd_visible = !gl.osd_visible;
    }
    renderer_update();
    event->accept();
}

// Zones 1 to 4 are left, right, top and bottom; any other value falls to the bottom arrow. The
// clock is hidden and the display forced on before the pressed look is cleared and the menu opens.
void gl_renderer::arrow_clicked(int arrow)
{
    prepare_quick_menu();
    setRelease_widget_button();
    switch (arrow) {
        case 1:
            quick_menu_left_clicked();
            break;
        case 2:
            quick_menu_right_clicked();
            break;
        case 3:
            quick_menu_top_clicked();
            break;
        default:
            quick_menu_bottom_clicked();
            break;
    }
}

// Before a quick menu opens from the picture: the clock goes, the display
// comes.
void gl_renderer::prepare_quick_menu()
{
    m_sharing->clock_widget_time_info_s.clock_shown = false;
    m_sharing->gl_renderer_s.osd_visible = true;
}

// While a lock or unlock screen is shown the key is ignored, so Qt passes it on to the parent. In
// a menu, A only shows the focused cell pressed and the choice waits for the release. Outside a
// menu, A fires the shutter on the press, unless the clock is up or the camera is in PLAYBACK or
// SETTING mode. S and D act only on release.
void gl_renderer::keyPressEvent(QKeyEvent* event)
{
    sharing& s = *m_sharing;
    if (s.gl_lock_shown || s.gl_unlock_shown) {
        event->ignore();
        return;
    }
    const gl_renderer_info& gl = s.gl_renderer_s;
    if (event->key() == Qt::Key_A) {
        if (gl.gl_menu == 1 || gl.gl_menu == 2) {
            setPress_widget_button(gl.focus_button);
        } else if (!s.clock_widget_time_info_s.clock_shown) {
            const QString mode = m_camera->getCurrentMode();
            if (mode != QLatin1String("PLAYBACK") && mode != QLatin1String("SETTING"))
                shutter_pressed();
        }
    }
    renderer_update();
    event->accept();
}

// A missing card stops everything with a warning. If the camera reports "O", the countdown is
// hidden and operation_gopro_recording() runs at once. Otherwise set_record_timer() runs before
// record_timer_enabled is read, and one of three cases follows. Timer off: stop any running
// countdown and record at once. Timer on and idle: show and start the countdown. Timer on and
// running: the code below cancels it.
void gl_renderer::shutter_pressed()
{
    sharing& s = *m_sharing;
    if (m_camera->getIsSdcardIn() == 0) {
        APP_LOG << "No Card";
        s.gopro_no_card_warning();
        return;
    }
    if (m_camera->getIsRecording() == QLatin1String("O")) {
        s.record_timer_visible = false;
        s.operation_gopro_recording();
        return;
    }
    s.set_record_timer();
    if (!s.record_timer_enabled) {
        if (s.record_timer->isActive())
            s.record_timer->stop();
        s.record_timer_visible = false;
        s.operation_gopro_recording();
    } else if (!s.record_timer->isActive()) {
        s.record_timer_visible = true;
        s.record_timer->start();
    } else {
        // A second press during the countdown cancels it.
        s.record_timer_text.clear();
        s.record_timer_visible = false;
        s.record_timer->stop();
    }
}

// With no menu open, releasing A only hides the clock, because the shutter already fired on the
// press. In a menu, the focused index is range-checked (0 to 5 for the mode menu, 0 to 3 for the
// device menu) before it is turned into a 1-based cell number.
void gl_renderer::keyReleaseEvent(QKeyEvent* event)
{
    sharing& s = *m_sharing;
    if (s.gl_lock_shown || s.gl_unlock_shown) {
        event->ignore();
        return;
    }
    gl_renderer_info& gl = s.gl_renderer_s;
    APP_LOG << "keyReleaseEvent" << event->key();
    switch (event->key()) {
        case Qt::Key_A:
            if (gl.gl_menu == 1) {
                setRelease_widget_button();
                if (gl.focus_button >= 0 && gl.focus_button < 6 && gl.button_enabled[gl.focus_button])
                    gopro_mode_clicked(gl.focus_button + 1);
            } else if (gl.gl_menu == 2) {
                setRelease_widget_button();
                if (gl.focus_button >= 0 && gl.focus_button < 4)
                    ombra_mode_clicked(gl.focus_button + 1);
            } else {
                s.clock_widget_time_info_s.clock_shown = false;
            }
            break;
        case Qt::Key_S:
            next_pressed();
            break;
        case Qt::Key_D:
            // With no menu open, D opens the device menu (top arrow); with either menu open, it
            // closes the menu.
            if (gl.gl_menu == 0) {
                prepare_quick_menu();
                quick_menu_top_clicked();
            } else {
                slot_scene_mode_preview();
            }
            break;
        default:
            break;
    }
    renderer_update();
    event->accept();
}

// In the mode menu, the focus runs from 0 up to mode_menu_wrap() and then starts over. With a wrap
// of 3, focus 1 goes to 2 and focus 3 goes to 0. A negative wrap leaves the focus alone. The
// device menu always cycles over 0 to 3.
void gl_renderer::next_pressed()
{
    sharing& s = *m_sharing;
    gl_renderer_info& gl = s.gl_renderer_s;
    if (gl.gl_menu == 1) {
        const int wrap = mode_menu_wrap();
        if (wrap >= 0) {
            gl.focus_button = gl.focus_button >= wrap ? 0 : gl.focus_button + 1;
            setFocus_widget_button(gl.focus_button);
        }
        return;
    }
    if (gl.gl_menu == 2) {
        gl.focus_button = gl.focus_button >= 3 ? 0 : gl.focus_button + 1;
        setFocus_widget_button(gl.focus_button);
        return;
    }
    if (s.clock_widget_time_info_s.clock_shown) {
        s.clock_widget_time_info_s.clock_shown = false;
        return;
    }
    if (m_camera->getIsRecording() == QLatin1String("O")) {
        // A highlight tag marks a HERO4 video while it records.
        if (s.is_gopro_hero4() && m_camera->getCurrentMode() == QLatin1String("VIDEO") &&
            m_camera->getCurrentVideoSubMode() != QLatin1String("Time Lapse Video") &&
            s.tag_highlight_ready) {
            // tag_highlight_ready is cleared before the request, so further presses send nothing
            // until it is set again.
            s.tag_highlight_ready = false;
            s.operation_gopro_tag_highlight();
        }
        return;
    }
    // While a countdown runs, it is stopped and hidden with record_timer_enabled left true before
    // the camera steps to its next mode.
    if (m_camera->getIsRecording() == QLatin1String("X")) {
        if (s.record_timer->isActive()) {
            s.record_timer_enabled = true;
            s.record_timer_visible = false;
            s.record_timer->stop();
        }
        s.set_gopro_next_mode();
    }
}

bool gl_renderer::event(QEvent* event)
{
    const int type = int(event->type());
    // The custom events span kBackHeld to kSlideRight (65529 to 65535); any other type goes to the
    // base class. A shown unlock screen swallows them all as handled. The lock screen is not
    // checked here.
    if (type < kBackHeld || type > kSlideRight)
        return QtAV::GLWidgetRenderer::event(event);
    if (m_sharing->gl_unlock_shown)
        return true;
    // A slide that started on an arrow brings no release.
    release_arrows();
    gl_renderer_info& gl = m_sharing->gl_renderer_s;
    switch (type) {
        // A slide right opens the playback screen when no menu is open, closes the mode menu, and
        // does nothing in the device menu.
        case kSlideRight:
            APP_LOG << "slide right" << gl.gl_menu;
            if (gl.gl_menu == 0) {
                prepare_quick_menu();
                quick_menu_left_clicked();
            } else if (gl.gl_menu == 1) {
                slot_scene_mode_preview();
            }
            renderer_update();
            break;
        case kSlideLeft:
            APP_LOG << "slide left";
            if (gl.gl_menu == 0) {
                prepare_quick_menu();
                quick_menu_right_clicked();
            }
            renderer_update();
            break;
        case kSlideUp:
            APP_LOG << "slide up";
            if (gl.gl_menu == 0) {
                prepare_quick_menu();
                quick_menu_bottom_clicked();
            }
            renderer_update();
            break;
        case kSlideDown:
            APP_LOG << "slide down";
            if (gl.gl_menu == 0) {
                prepare_quick_menu();
                quick_menu_top_clicked();
            }
            renderer_update();
            break;
        case kShutterHeld:
            APP_LOG << "shutter long pressed";
            break;
        case kModeHeld:
            APP_LOG << "mode long pressed";
            prepare_quick_menu();
            request_scene(kScenePowerMenu);
            break;
        // Only kBackHeld reaches here. Like an upward slide, it opens the quick camera settings,
        // but it opens them even while a menu is open.
        default:
            APP_LOG << "esc long pressed";
            prepare_quick_menu();
            quick_menu_bottom_clicked();
            break;
    }
    return true;
}
