// preview_widget: the widget display (the on-screen display painted with the
// form's labels while the renderer is hidden), its pictures and notices.
#include "preview_widget.h"

#include "app_log.h"
#include "camera.h"
#include "gl_renderer.h"
#include "preview_widget_private.h"
#include "sharing.h"
#include "ui_preview_widget.h"

#include <QTimer>

using namespace preview_private;

// ==== the widget display ===========================================================================

osd::content preview_widget::display_content()
{
    // The levels come from shared state, and osd::content_for combines them with the camera's
    // state; the widget painter selects what the form's labels show.
    osd::levels levels;
    levels.wifi = m_sharing->get_wifi_level();
    levels.remote_battery = m_sharing->get_ombra_battery();
    levels.camera_battery_step = m_sharing->camera_battery_step;
    return osd::content_for(*m_camera, levels, osd::painter::widget);
}

// This clears every part of the form's display. The arrows get an empty side, which arrow_style
// turns into no picture, and the labels are hidden. slot_start_show and resume_after_overlay call
// it before the stream starts.
void preview_widget::hide_preview_osd()
{
    ui->osd_bg_top->hide();
    ui->osd_bg_bottom->hide();
    for (QPushButton* arrow :
         {ui->quick_menu_left, ui->quick_menu_right, ui->quick_menu_top, ui->quick_menu_bottom})
        arrow->setStyleSheet(arrow_style(QString()));
    // Each element is cast so the braced list has the single element type QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(ui->gopro_mode), static_cast<QWidget*>(ui->recording_info),
                       static_cast<QWidget*>(ui->wifi_level), static_cast<QWidget*>(ui->gopro_battery),
                       static_cast<QWidget*>(ui->recording_setting), static_cast<QWidget*>(ui->ombra_battery),
                       static_cast<QWidget*>(ui->effect_low_light), static_cast<QWidget*>(ui->effect_protune),
                       static_cast<QWidget*>(ui->effect_spot_meter)})
        w->hide();
}

void preview_widget::osd_set_gopro_mode()
{
    // Each osd_set_ method returns early while the GL renderer or the video renderer widget is
    // shown, so the labels change only while neither one covers the form.
    if (!isHidden_gl_renderer())
        return;
    const osd::content c = display_content();
    // When the mode is shown but its icon path is empty, the label is left exactly as it was.
    if (!c.mode_shown)
        ui->gopro_mode->hide();
    else if (!c.mode_icon.isEmpty())
        show_picture(ui->gopro_mode, c.mode_icon);
    if (c.mode2_shown) {
        // %1 is the button's normal picture and %2 its picture while focused and pressed.
        ui->gopro_mode2->setStyleSheet(
            QStringLiteral(
                "QPushButton {    border: none;    outline: none;    image: url(%1);}"
                "QPushButton::focus:pressed {    border: none;    outline: none;    image: url(%2);}")
                .arg(c.mode2_normal, c.mode2_press));
        ui->gopro_mode2->show();
    } else {
        ui->gopro_mode2->hide();
    }
}

void preview_widget::osd_set_recording_info()
{
    if (!isHidden_gl_renderer())
        return;
    const osd::content c = display_content();
    ui->recording_info->setText(c.top_text);
    ui->recording_info->setVisible(c.top_shown);
}

void preview_widget::osd_set_wifi_level()
{
    if (!isHidden_gl_renderer())
        return;
    // The picture depends only on the Wi-Fi level, not on display_content.
    show_picture(ui->wifi_level, osd::wifi_picture(m_sharing->get_wifi_level()));
}

void preview_widget::slot_set_wifi_level(int level)
{
    // The level is stored even when the display is not visible, so a later refresh shows the
    // current value.
    m_sharing->wifi_level = level;
    if (m_sharing->gl_renderer_s.osd_visible)
        osd_set_wifi_level();
}

void preview_widget::osd_set_gopro_battery()
{
    if (!isHidden_gl_renderer())
        return;
    const osd::content c = display_content();
    if (c.camera_battery_shown)
        show_picture(ui->gopro_battery, c.camera_battery_picture);
    else
        ui->gopro_battery->hide();
}

void preview_widget::slot_gopro_battery_timer()
{
    // The step cycles 0, 1, 2, 3 and back to 0, so a step of 3 becomes 0. display_content passes
    // the step on to choose the camera battery picture.
    m_sharing->camera_battery_step =
        m_sharing->camera_battery_step < 3 ? m_sharing->camera_battery_step + 1 : 0;
    if (m_sharing->gl_renderer_s.osd_visible)
        osd_set_gopro_battery();
}

void preview_widget::osd_set_recording_setting()
{
    if (!isHidden_gl_renderer())
        return;
    const osd::content c = display_content();
    ui->recording_setting->setText(c.bottom_text);
    ui->recording_setting->setVisible(c.bottom_shown);
}

void preview_widget::osd_set_ombra_battery()
{
    if (!isHidden_gl_renderer())
        return;
    show_picture(ui->ombra_battery, osd::remote_battery_picture(m_sharing->get_ombra_battery()));
}

void preview_widget::slot_ombra_battery_timer()
{
    if (m_sharing->gl_renderer_s.osd_visible)
        osd_set_ombra_battery();
}

void preview_widget::osd_set_gopro_effect()
{
    if (!isHidden_gl_renderer())
        return;
    const osd::content c = display_content();
    const std::pair<QLabel*, osd::effect> effects[] = {{ui->effect_low_light, c.low_light},
                                                       {ui->effect_protune, c.protune},
                                                       {ui->effect_spot_meter, c.spot_meter}};
    // An effect state other than shown or hidden leaves its label untouched.
    for (const auto& [label, state] : effects) {
        if (state == osd::effect::shown)
            label->show();
        else if (state == osd::effect::hidden)
            label->hide();
    }
}

void preview_widget::check_sd_status_change()
{
    const osd::card_values now = osd::card_values_of(*m_camera);
    // A negative change means there is nothing to report. The previous values are replaced on
    // every call, so each change is signalled once.
    const int change = osd::card_change(*m_camera, now, m_card_previous);
    m_card_previous = now;
    if (change >= 0)
        emit sig_sd_status_is_changed(change);
}

void preview_widget::show_status_picture(const char* name)
{
    // The path is osd::kFolder, then the name, then ".png"; for example,
    // "msg_preview_not_supported" becomes kFolder followed by "msg_preview_not_supported.png".
    ui->status_label->setPixmap(
        osd::pixmap(QLatin1String(osd::kFolder) + QLatin1String(name) + QLatin1String(".png")));
    ui->status_label->show();
}

// All notices share msg_label, and hide_slot runs kNoticeMs later. Because the single shot is tied
// to this widget, it does not fire after the widget is destroyed.
void preview_widget::show_notice(const char* name, void (preview_widget::*hide_slot)())
{
    ui->msg_label->setPixmap(
        osd::pixmap(QLatin1String(osd::kFolder) + QLatin1String(name) + QLatin1String(".png")));
    ui->msg_label->show();
    ui->msg_label->raise();
    ui->msg_label->activateWindow();
    QTimer::singleShot(kNoticeMs, this, hide_slot);
}

void preview_widget::show_tag_highlight_osd()
{
    APP_LOG << "show_tag_highlight_osd";
    show_notice("msg_hilight_tagged", &preview_widget::slot_tag_highlight_osd_hide);
}

void preview_widget::slot_tag_highlight_osd_hide()
{
    APP_LOG << "slot_tag_highlight_osd_hide";
    // This re-enables the highlight tagging that keyReleaseEvent disabled when it showed this
    // notice.
    m_sharing->tag_highlight_ready = true;
    ui->msg_label->hide();
}

void preview_widget::show_no_card_warning_osd()
{
    APP_LOG << "show_no_card_warning_osd";
    show_notice("msg_no_sd_card", &preview_widget::slot_no_card_warning_osd_hide);
}

void preview_widget::slot_no_card_warning_osd_hide()
{
    APP_LOG << "slot_no_card_warning_osd_hide";
    ui->msg_label->hide();
}

bool preview_widget::is_ready_osd_show()
{
    // The display may be shown only while no other window is open, the GL renderer is absent or
    // hidden, and osd_visible is set.
    if (is_open_other_window())
        return false;
    if (m_renderer && !m_renderer->isHidden())
        return false;
    return m_sharing->gl_renderer_s.osd_visible;
}
