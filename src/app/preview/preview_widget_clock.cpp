// preview_widget: the clock of the widget display, set from the camera's date
// and shown while the renderer is hidden.
#include "preview_widget.h"

#include "app_log.h"
#include "camera.h"
#include "preview_widget_private.h"
#include "sharing.h"
#include "ui_preview_widget.h"

using namespace preview_private;

// ---- the clock -------------------------------------------------------------------------------------

void preview_widget::slot_cam_date_change()
{
    // The camera's date is copied into the shared clock, each time digit as its own string for its
    // own label: hour_ten 1 and hour_one 2 give "1" and "2". Labels update only while the display
    // is on and the renderer hidden; otherwise the values wait in sharing.
    const camera::CameraWebDateInfo& date = m_camera->m_web_date;
    clock_widget_time_info& clock = m_sharing->clock_widget_time_info_s;
    clock.month = date.month;
    clock.day = date.day;
    clock.year = date.year;
    clock.hour_ten = QString::number(date.hour_ten);
    clock.hour_one = QString::number(date.hour_one);
    clock.min_ten = QString::number(date.min_ten);
    clock.min_one = QString::number(date.min_one);
    clock.ampm = date.ampm;
    if (m_sharing->gl_renderer_s.osd_visible && isHidden_gl_renderer())
        set_clock_widget();
}

void preview_widget::set_clock_widget()
{
    // While the renderer covers the screen the labels are not touched; set_clock_widget can be
    // called again later from the stored values.
    if (!isHidden_gl_renderer())
        return;
    const clock_widget_time_info& clock = m_sharing->clock_widget_time_info_s;
    ui->date_month->setText(clock.month);
    ui->date_day->setText(clock.day);
    ui->date_year->setText(clock.year);
    ui->hour_upper->setText(clock.hour_ten);
    ui->hour_lower->setText(clock.hour_one);
    ui->min_upper->setText(clock.min_ten);
    ui->min_lower->setText(clock.min_one);
    ui->am_pm->setText(clock.ampm);
}

void preview_widget::set_clock_widgets_visible(bool visible)
{
    // All twelve clock parts switch together. The casts give the initializer list one element
    // type.
    for (QWidget* w : {static_cast<QWidget*>(ui->clock_bg), static_cast<QWidget*>(ui->clock_exit),
                       static_cast<QWidget*>(ui->date_month), static_cast<QWidget*>(ui->date_day),
                       static_cast<QWidget*>(ui->comma), static_cast<QWidget*>(ui->date_year),
                       static_cast<QWidget*>(ui->hour_upper), static_cast<QWidget*>(ui->hour_lower),
                       static_cast<QWidget*>(ui->colon), static_cast<QWidget*>(ui->min_upper),
                       static_cast<QWidget*>(ui->min_lower), static_cast<QWidget*>(ui->am_pm)})
        w->setVisible(visible);
}

void preview_widget::show_clock_widget()
{
    // Does nothing while the renderer covers the screen. Callers keep clock_shown, so a later
    // status redraw applies it.
    if (!isHidden_gl_renderer())
        return;
    set_clock_widgets_visible(true);
}

void preview_widget::hide_clock_widget()
{
    if (!isHidden_gl_renderer())
        return;
    set_clock_widgets_visible(false);
}

void preview_widget::on_clock_exit_clicked()
{
    APP_LOG << "on_clock_exit_clicked";
    // Clearing the flag keeps the clock hidden on later status redraws, even if hide_clock_widget
    // does nothing now.
    m_sharing->clock_widget_time_info_s.clock_shown = false;
    hide_clock_widget();
}
