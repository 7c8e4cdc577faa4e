// preview_widget: keys, touches, slides and long presses while the renderer
// is hidden.
#include "preview_widget.h"

#include "app_log.h"
#include "camera.h"
#include "gopro_mode_widget.h"
#include "input_events.h"
#include "ombra_mode_widget.h"
#include "preview_widget_private.h"
#include "sharing.h"
#include "ui_preview_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>

using namespace preview_private;

// ---- input while the renderer is hidden --------------------------------------------------------------

void preview_widget::keyPressEvent(QKeyEvent* event)
{
    // Only the A, S and D keys are handled here; any other key goes to QDialog's own handling.
    const int key = event->key();
    if (key != Qt::Key_A && key != Qt::Key_S && key != Qt::Key_D) {
        QDialog::keyPressEvent(event);
        return;
    }
    // The three keys are accepted even when nothing else happens, so the dialog's default handling
    // never sees them.
    event->accept();
    // While either quick-menu widget is shown, these keys do nothing in the preview.
    if (is_shown(m_gopro_mode_widget) || is_shown(m_ombra_mode_widget))
        return;
    // A press acts only for A and only when no clock is shown. A release with the clock shown just
    // clears the clock flag, so one press and release that close the clock do not also toggle
    // recording.
    if (key != Qt::Key_A || m_sharing->clock_widget_time_info_s.clock_shown)
        return;
    // Recording by A needs a powered camera outside playback and setting modes. In those two
    // modes, A acts on release instead and clicks the mode button.
    const QString mode = m_camera->getCurrentMode();
    if (mode == QLatin1String("PLAYBACK") || mode == QLatin1String("SETTING") ||
        m_camera->getCurrentCamPowerOn() != kOn)
        return;
    // A zero card flag means there is no SD card, so a timed notice is shown instead of the
    // recording operation.
    if (m_camera->getIsSdcardIn() == 0) {
        APP_LOG << "No Card";
        show_no_card_warning_osd();
        return;
    }
    m_sharing->operation_gopro_recording();
}

void preview_widget::keyReleaseEvent(QKeyEvent* event)
{
    // This is the same key filter as keyPressEvent, so A, S and D are handled by this class on
    // both press and release.
    const int key = event->key();
    if (key != Qt::Key_A && key != Qt::Key_S && key != Qt::Key_D) {
        QDialog::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (is_shown(m_gopro_mode_widget) || is_shown(m_ombra_mode_widget))
        return;
    // This release completes the press that keyPressEvent ignored because the clock was shown.
    if (m_sharing->clock_widget_time_info_s.clock_shown) {
        m_sharing->clock_widget_time_info_s.clock_shown = false;
        return;
    }
    const bool on = m_camera->getCurrentCamPowerOn() == kOn;
    const QString mode = m_camera->getCurrentMode();
    // A on release only clicks the mode button, and only for a powered camera in playback or
    // setting mode; in every other mode A already acted on press.
    if (key == Qt::Key_A) {
        if (on && (mode == QLatin1String("PLAYBACK") || mode == QLatin1String("SETTING")))
            ui->gopro_mode2->click();
    } else if (key == Qt::Key_S) {
        if (!on)
            return;
        // When not recording, S steps to the next camera mode. When recording, S tags a highlight,
        // but only on a HERO4 in VIDEO mode whose sub-mode is not time-lapse video, and only while
        // tag_highlight_ready is set.
        if (m_camera->getIsRecording() != kRecording) {
            m_sharing->set_gopro_next_mode();
        } else if (m_sharing->is_gopro_hero4() && mode == QLatin1String("VIDEO") &&
                   m_camera->getCurrentSubMode() != QLatin1String("Time Lapse Video") &&
                   m_sharing->tag_highlight_ready) {
            // The flag stays cleared until the notice's hide slot sets it again kNoticeMs later,
            // so repeated S releases tag at most once per notice.
            m_sharing->tag_highlight_ready = false;
            m_sharing->operation_gopro_tag_highlight();
            show_tag_highlight_osd();
        }
    } else {
        // D forces the display visible and refreshes the status before it opens the ombra mode
        // widget.
        m_sharing->gl_renderer_s.osd_visible = true;
        slot_cam_status_changed();
        slot_show_ombra_mode_widget();
    }
}

void preview_widget::mousePressEvent(QMouseEvent* event)
{
    if (!is_shown(m_gopro_mode_widget) && !is_shown(m_ombra_mode_widget))
        event->accept();
}

void preview_widget::mouseReleaseEvent(QMouseEvent* event)
{
    if (is_shown(m_gopro_mode_widget) || is_shown(m_ombra_mode_widget))
        return;
    // A tap first dismisses a shown clock. Otherwise, a nonzero ombra OSD setting makes the tap
    // toggle the display's visibility; with that setting at zero, the tap only refreshes.
    if (m_sharing->clock_widget_time_info_s.clock_shown)
        m_sharing->clock_widget_time_info_s.clock_shown = false;
    else if (m_sharing->get_ombra_setting_osd() != 0)
        m_sharing->gl_renderer_s.osd_visible = !m_sharing->gl_renderer_s.osd_visible;
    // The refresh runs for every tap that gets past the quick-menu check, so the labels follow the
    // new visibility at once.
    slot_cam_status_changed();
    event->accept();
}

bool preview_widget::event(QEvent* event)
{
    // input_events::name gives null for every type that is not one of its own input events; those
    // events go to QDialog::event unchanged.
    const int type = event->type();
    const char* name = input_events::name(type);
    if (!name)
        return QDialog::event(event);
    APP_LOG << name;
    // Slides and the long press act only while no other window is open, but they are consumed
    // either way.
    const bool free = !is_open_other_window();
    switch (type) {
        // Each slide opens the quick menu on the opposite side: a right slide opens the left menu,
        // a left slide the right one, an up slide the bottom one, and a down slide the top one.
        case input_events::kSlideRight:
            if (free)
                on_quick_menu_left_clicked();
            break;
        case input_events::kSlideLeft:
            if (free)
                on_quick_menu_right_clicked();
            break;
        case input_events::kSlideUp:
            if (free)
                on_quick_menu_bottom_clicked();
            break;
        case input_events::kSlideDown:
            if (free)
                on_quick_menu_top_clicked();
            break;
        // A long Escape press closes any open quick menus first, then opens the bottom one.
        case input_events::kEscLongPressed:
            if (free) {
                hide_quick_menus();
                on_quick_menu_bottom_clicked();
            }
            break;
        default:
            break;
    }
    // Returning true for every recognised input event keeps QDialog from handling it as well.
    return true;
}
