/*
 * Holds the list-handling steps the table-driven menus share: put_rows stores the rows of a build
 * and gives each a row widget from make_row_widget, all at one size hint, and show_current and
 * take_focus then pick the current row and the focus. set_heading takes either a fixed title and
 * icon or asks a heading function against a fresh snapshot of the sharing object. follow_recording
 * ties the camera's record signals to the frame and the list, and every hide is reported through
 * sig_menu_hidden.
 */
#include "table_menu.h"

#include "camera.h"
#include "list_label_item1.h"
#include "list_label_item2.h"
#include "list_radio_item.h"
#include "list_toggle_item.h"
#include "menu_list_widget.h"
#include "msg_popup.h"
#include "sharing.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QRadioButton>

using menu::row_kind;
using menu::shown_row;
using menu::toggle_state;

namespace {

// Every row of every list has this size hint.
const QSize kRowSize(540, 88);

}  // namespace

QWidget* make_row_widget(const shown_row& row, QWidget* parent)
{
    // text and text_sub share one widget class, as do icon and icon_sub; the bool tells the widget
    // that the row is the sub kind.
    switch (row.kind) {
        case row_kind::text:
        case row_kind::text_sub:
            return new list_label_item1(row.text, row.kind == row_kind::text_sub, parent);
        case row_kind::icon:
        case row_kind::icon_sub:
            return new list_label_item2(QPixmap(row.icon), row.text, row.kind == row_kind::icon_sub, parent);
        case row_kind::radio: {
            auto* radio = new list_radio_item(row.text, parent);
            if (row.checked)
                radio->radio()->setChecked(true);
            return radio;
        }
        case row_kind::toggle: {
            auto* toggle = new list_toggle_item(row.text, parent);
            // A not-available toggle is only marked so; its checked state is left as the widget
            // made it.
            if (row.state == toggle_state::not_available)
                toggle->set_not_available();
            else
                toggle->toggle()->setChecked(row.state == toggle_state::on);
            return toggle;
        }
    }
    // Reached only for a kind the switch does not list; the list then gets a null row widget.
    return nullptr;
}

// share must be non-null here, since the camera pointer is read from it at once.
table_menu::table_menu(QWidget* parent, sharing* share, const char* name)
    : menu_dialog(parent), m_sharing(share), m_camera(share->cam)
{
    // The object name is what MENU_LOG prints first on each debug line.
    setObjectName(QLatin1String(name));
}

menu::snapshot table_menu::snapshot() const
{
    // Each call takes a new snapshot, so a rebuild and a heading each see the sharing state of
    // that moment.
    return menu::snapshot::of(*m_sharing);
}

void table_menu::set_heading(const char* title, const char* icon)
{
    if (icon)
        menu_icon()->setPixmap(QPixmap(QString::fromUtf8(icon)));
    if (title)
        menu_title()->setText(QString::fromUtf8(title));
}

void table_menu::set_heading(heading_fn heading)
{
    QString title;
    QString icon;
    // A null heading function, or one that returns false, leaves the title and icon as they were.
    if (!heading || !heading(snapshot(), &title, &icon))
        return;
    menu_title()->setText(title);
    // An empty icon keeps the pixmap already shown while the title is still replaced.
    if (!icon.isEmpty())
        menu_icon()->setPixmap(QPixmap(icon));
}

void table_menu::put_rows(const QVector<shown_row>& rows)
{
    menu_list_widget* list = list_widget();
    list->clear();
    // List row i shows m_rows[i]; slot_item_clicked indexes shown_rows() with the list's row, so
    // this must stay in step with the items added below.
    m_rows = rows;
    for (const shown_row& row : rows) {
        auto* item = new QListWidgetItem(list);
        item->setSizeHint(kRowSize);
        list->setItemWidget(item, make_row_widget(row, this));
    }
}

void table_menu::show_current(int row)
{
    // An invalid QModelIndex leaves the list with no current row.
    if (row >= 0)
        list_widget()->setCurrentRow(row);
    else
        list_widget()->setCurrentIndex(QModelIndex());
}

void table_menu::take_focus(const msg_popup* popup)
{
    // With no popup given, the list always takes the focus.
    if (popup && popup->isVisible())
        return;
    list_widget()->setFocus(Qt::OtherFocusReason);
}

void table_menu::follow_recording()
{
    connect(m_camera, &camera::sig_start_record, this, &menu_dialog::slot_start_record);
    connect(m_camera, &camera::sig_start_record, list_widget(), &menu_list_widget::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, this, &menu_dialog::slot_stop_record);
    connect(m_camera, &camera::sig_stop_record, list_widget(), &menu_list_widget::slot_stop_record);
}

void table_menu::slot_item_changed(int row)
{
    MENU_LOG << row;
}

void table_menu::slot_menu_exited()
{
    MENU_LOG;
    close();
}

void table_menu::slot_operation_stop_record()
{
    MENU_LOG;
    // The stop command goes through the camera's command queue, the same path the option commands
    // take.
    m_camera->setCmdQueueData(QStringLiteral("OPERATION,STOP"));
}

void table_menu::hideEvent(QHideEvent* event)
{
    MENU_LOG;
    // The base hide runs first, then the signal goes out, on every hide including the one close()
    // causes.
    menu_dialog::hideEvent(event);
    emit sig_menu_hidden();
}
