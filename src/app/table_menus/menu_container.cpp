#include "menu_container.h"

#include "camera.h"
#include "menu_list_widget.h"
#include "msg_popup.h"
#include "sharing.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QPointer>
#include <QTimer>

menu_container::menu_container(QWidget* parent, sharing* share, const menu::container_spec& spec)
    : table_menu(parent, share, spec.name), m_spec(spec), m_children(spec.children.size(), nullptr)
{
    if (spec.top_level)
        setStyle_main_menu();
    set_heading(spec.title, spec.icon);
    m_msg_popup = new msg_popup(this, share);
    m_msg_popup->hide();

    connect(m_camera, &camera::readycamstatus, this, &menu_container::slot_cam_status_changed);
    follow_recording();
    connect(this, &menu_container::sig_start_record, this, &menu_dialog::slot_start_record);
    connect(this, &menu_container::sig_start_record, list_widget(), &menu_list_widget::slot_start_record);
    connect(this, &menu_container::sig_stop_record, this, &menu_dialog::slot_stop_record);
    connect(this, &menu_container::sig_stop_record, list_widget(), &menu_list_widget::slot_stop_record);
    if (spec.tells_looping_refused)
        connect(m_camera, &camera::sig_looping_setting_not_support, this,
                &menu_container::slot_looping_setting_not_support);
    connect_list(this);
    connect(this, &menu_container::sig_start_loading_timer, list_widget(),
            &menu_list_widget::slot_start_loading_timer);
    connect(this, &menu_container::sig_stop_loading_timer, list_widget(),
            &menu_list_widget::slot_stop_loading_timer);
    if (spec.delete_on_close)
        setAttribute(Qt::WA_DeleteOnClose, true);
}

menu_container::~menu_container()
{
    // The children die with the menu; their last signals must not reach a
    // menu that is half gone.
    for (table_menu* child : m_children) {
        if (child)
            disconnect(child, nullptr, this, nullptr);
    }
    delete m_msg_popup;
    m_msg_popup = nullptr;
}

table_menu* menu_container::child(int index) const
{
    return index >= 0 && index < int(m_children.size()) ? m_children[std::size_t(index)] : nullptr;
}

void menu_container::rebuild()
{
    // The current row's widget takes the keyboard focus when the row
    // changes; while the pop-up is up, the keys stay with it.
    QPointer<QWidget> keep = m_msg_popup->isVisible() ? QApplication::focusWidget() : nullptr;
    put_rows(menu::build_rows(m_spec.rows, snapshot(), m_spec.without_camera));
    list_widget()->setCurrentRow(m_current_row);
    if (keep && m_msg_popup->isAncestorOf(keep))
        keep->setFocus(Qt::OtherFocusReason);
}

void menu_container::showEvent(QShowEvent* event)
{
    MENU_LOG;
    table_menu::showEvent(event);
    emit sig_stop_loading_timer();
    stop_loading_timer();
    if (!m_spec.keeps_row)
        m_current_row = 0;
    set_heading(m_spec.heading);
    if (m_spec.top_level) {
        if (m_camera->getIsRecording() == QLatin1String("O"))
            emit sig_start_record();
        else
            emit sig_stop_record();
    }
    rebuild();
    take_focus(m_msg_popup);
}

void menu_container::hideEvent(QHideEvent* event)
{
    close_active_window();
    table_menu::hideEvent(event);
}

void menu_container::close_active_window()
{
    MENU_LOG;
    for (table_menu* child : m_children) {
        if (child && !child->isHidden())
            child->hide();
    }
    if (!m_msg_popup->isHidden())
        m_msg_popup->hide();
}

void menu_container::slot_cam_status_changed()
{
    // The menus are child widgets of the program's window: an open child
    // menu or pop-up does not hold the refresh back.  The remote's own menus
    // show stored values, which no camera status changes.
    if (m_spec.without_camera || !isActiveWindow())
        return;
    if (!m_spec.watches_changes) {
        rebuild();
        take_focus(m_msg_popup);
        return;
    }
    MENU_LOG << (m_sharing->setting_changed ? "true" : "false");
    // The first menu of the tree to refresh takes the flag; a menu further
    // down that sent the change waits for the camera too, so its own
    // refresh ends its own wait as well.
    const bool changed = m_sharing->setting_changed || is_loading();
    m_sharing->setting_changed = false;
    rebuild();
    take_focus(m_msg_popup);
    if (changed)
        QTimer::singleShot(m_spec.change_settle_ms, this, &menu_container::slot_stop_loading_timer);
}

void menu_container::slot_item_changed(int row)
{
    MENU_LOG << row;
    m_current_row = row;
}

void menu_container::slot_item_clicked(int row)
{
    MENU_LOG << row;
    m_current_row = row;
    const QVector<menu::shown_row> rows =
        m_spec.click_reads_camera ? menu::build_rows(m_spec.rows, snapshot(), m_spec.without_camera)
                                  : shown_rows();
    if (row < 0 || row >= rows.size())
        return;
    const menu::menu_row& def = m_spec.rows[std::size_t(rows[row].source)];
    switch (def.action) {
        case menu::row_action::none:
            return;
        case menu::row_action::open:
            open_child(def.target);
            return;
        case menu::row_action::toggle:
            switch_setting(def);
            return;
        case menu::row_action::popup:
            open_popup(def.target);
            return;
        case menu::row_action::call:
            if (def.call)
                def.call(*this, row);
            return;
    }
}

void menu_container::switch_setting(const menu::menu_row& row)
{
    const menu::snapshot now = snapshot();
    if (row.available && !row.available(now)) {
        MENU_LOG << row.label << "N/A";
        return;
    }
    send_setting(menu::toggle_command(row, now));
}

void menu_container::send_setting(const QString& command)
{
    // A setting the camera has not reported has no other state to switch
    // to: nothing is sent, so nothing is waited for.
    if (command.isEmpty()) {
        MENU_LOG << "nothing to send";
        return;
    }
    m_sharing->setting_changed = true;
    emit sig_start_loading_timer();
    start_loading_timer();
    m_camera->setCmdQueueData(command);
}

table_menu* menu_container::open_child(int index)
{
    if (index < 0 || index >= int(m_children.size()))
        return nullptr;
    table_menu*& child = m_children[std::size_t(index)];
    if (!child) {
        child = m_spec.children[std::size_t(index)].make(this, m_sharing);
        connect(child, &table_menu::sig_menu_hidden, this, &menu_container::slot_hide_children);
        connect(child, &table_menu::sig_menu_changed, this, &menu_container::slot_change_child);
        connect(child, &QObject::destroyed, this, &menu_container::slot_destroyed);
    }
    if (child->isHidden()) {
        child->show();
        child->raise();
        child->activateWindow();
    }
    return child;
}

void menu_container::open_popup(int type)
{
    m_msg_popup->open_type(type);
}

void menu_container::slot_change_child()
{
    MENU_LOG;
    emit sig_start_loading_timer();
    start_loading_timer();
}

void menu_container::slot_hide_children()
{
    MENU_LOG;
    // The remote's own menus learn of a stored change only here: the rows
    // show the values the child may just have stored.  A camera's menu may
    // ask for the same, to show the camera's values of this moment.
    if (m_spec.without_camera || m_spec.rebuilds_when_child_hides) {
        rebuild();
        take_focus(m_msg_popup);
    }
    for (table_menu* child : m_children) {
        if (child)
            child->deleteLater();
    }
}

void menu_container::slot_destroyed()
{
    for (std::size_t i = 0; i < m_children.size(); ++i)
        MENU_LOG << m_spec.children[i].name << m_children[i];
    std::fill(m_children.begin(), m_children.end(), nullptr);
    list_widget()->setCurrentRow(m_current_row);
    take_focus(m_msg_popup);
}

void menu_container::slot_stop_loading_timer()
{
    MENU_LOG;
    emit sig_stop_loading_timer();
    stop_loading_timer();
}

void menu_container::slot_looping_setting_not_support()
{
    open_popup(13);
}
