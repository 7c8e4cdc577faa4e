#include "option_list.h"

#include "camera.h"
#include "menu_list_widget.h"
#include "sharing.h"

#include <QDebug>
#include <QLabel>

option_list::option_list(QWidget* parent, sharing* share, const menu::option_list_spec& spec)
    : table_menu(parent, share, spec.name), m_spec(spec)
{
    set_heading(spec.title, spec.icon);
    connect(m_camera, &camera::readycamstatus, this, &option_list::slot_cam_status_changed);
    follow_recording();
    connect_list(this);
}

void option_list::rebuild()
{
    const QVector<menu::shown_row> rows = menu::build_options(m_spec, snapshot());
    put_rows(rows);
    show_current(menu::checked_row(rows));
}

void option_list::showEvent(QShowEvent* event)
{
    MENU_LOG;
    table_menu::showEvent(event);
    set_heading(m_spec.heading);
    rebuild();
    take_focus();
}

void option_list::slot_cam_status_changed()
{
    // The remote's own lists show stored values, which no camera status changes.
    if (m_spec.without_camera || !isActiveWindow())
        return;
    rebuild();
    take_focus();
}

void option_list::slot_item_clicked(int row)
{
    MENU_LOG << row;
    if (m_spec.without_camera) {
        // The remote's own setting: stored at once, also when it is the value
        // already stored (storing applies it again); no camera is waited for.
        if (row >= 0 && row < shown_rows().size() && m_spec.commit)
            m_spec.commit(*m_sharing, shown_rows()[row].value);
        close();
        return;
    }
    m_sharing->setting_changed = false;
    const QString command = menu::option_command(m_spec, shown_rows(), row, snapshot());
    if (!command.isEmpty()) {
        m_sharing->setting_changed = true;
        emit sig_menu_changed();
        // A list of one value takes it whatever row the click names.
        const int chosen = m_spec.lone_row_taken && shown_rows().size() == 1 ? 0 : row;
        if (m_spec.commit)
            m_spec.commit(*m_sharing, shown_rows()[chosen].value);
        else
            m_camera->setCmdQueueData(command);
    }
    close();
}
