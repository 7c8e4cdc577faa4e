// What the two table-driven menus share (option_list, menu_container): the
// sharing object and its camera, the rows of the last build, putting rows
// into the list, and the two signals a parent menu listens to.  A named menu
// class re-emits them under its own names (sig_hide_<class>,
// sig_change_<class>).
#pragma once

#include "menu_dialog.h"
#include "menu_list_widget.h"
#include "menu_table.h"

class camera;
class sharing;
class msg_popup;

class table_menu : public menu_dialog {
    Q_OBJECT

public:
    // Title and icon that follow the camera: `heading` is asked at each show.
    using heading_fn = bool (*)(const menu::snapshot&, QString* title, QString* icon);

    table_menu(QWidget* parent, sharing* share, const char* name);

    menu::snapshot snapshot() const;
    // The rows of the last build, in list order.
    const QVector<menu::shown_row>& shown_rows() const { return m_rows; }

    sharing* m_sharing;
    camera* m_camera;

signals:
    // Every hide, whatever hid the menu.
    void sig_menu_hidden();
    // The menu sent a changed setting to the camera.
    void sig_menu_changed();

public slots:
    void slot_item_changed(int row);
    void slot_menu_exited();
    void slot_operation_stop_record();

protected:
    // A fixed title and icon (either may be null).
    void set_heading(const char* title, const char* icon);
    // Title and icon from `heading`, when it gives them.
    void set_heading(heading_fn heading);
    // Clears the list and puts `rows` in it.
    void put_rows(const QVector<menu::shown_row>& rows);
    // Makes the row of the camera's value current, or, for -1, no row: the
    // list would otherwise make its first row current as it takes the
    // focus, and the shutter would send a value the user never chose.
    void show_current(int row);
    // Gives the list the keyboard focus, unless `popup` is up: keys must go
    // on reaching a pop-up that is visible over the menu.
    void take_focus(const msg_popup* popup = nullptr);
    // The camera's record signals to the frame and the list.
    void follow_recording();
    // The list's four signals to the menu's slots.
    template <class Menu>
    void connect_list(Menu* menu)
    {
        menu_list_widget* list = list_widget();
        connect(list, &menu_list_widget::sig_item_clicked, menu, &Menu::slot_item_clicked);
        connect(list, &menu_list_widget::sig_item_changed, menu, &Menu::slot_item_changed);
        connect(list, &menu_list_widget::sig_menu_exited, menu, &Menu::slot_menu_exited);
        connect(list, &menu_list_widget::sig_operation_stop_record, menu, &Menu::slot_operation_stop_record);
    }
    void hideEvent(QHideEvent* event) override;

private:
    QVector<menu::shown_row> m_rows;
};

// The row widget that shows `row`, a child of `parent`.
QWidget* make_row_widget(const menu::shown_row& row, QWidget* parent);

// Debug lines of the menus: the menu that writes it (its object name), the
// function, "@", the line and the details.
#define MENU_LOG qDebug() << qPrintable(objectName()) << Q_FUNC_INFO << "@" << __LINE__ << "@"
