// The container controller: a menu whose rows open further menus (option
// lists or containers), switch settings on and off, or ask in its pop-up,
// built from a container_spec.
//
//   show      stops a loading animation left running, goes back to row 0
//             (or keeps the remembered row), sets icon and title, follows
//             the camera's recording state, builds the rows and focuses the
//             list
//   refresh   every camera status while the program's window is active
//             rebuilds the rows at the remembered row; after a sent change
//             it also ends the loading animation a moment later
//   children  made on first use, at most one of each; the first that hides
//             makes the menu release them all (rebuilding its rows first
//             with rebuilds_when_child_hides), and the first destroyed
//             clears every pointer
//   hide      hides the open children and the pop-up first
// While the pop-up is up a refresh leaves the keyboard focus with it.
//
// A named container is a thin subclass: its constructor passes its spec and
// re-emits sig_menu_hidden() as its own hide signal (README.md).
#pragma once

#include "table_menu.h"

#include <vector>

class msg_popup;

namespace menu {

// A child menu a container can open: the class's name (for the logs) and
// how one is made.
struct child_menu {
    const char* name;
    table_menu* (*make)(QWidget* parent, sharing* share);
};

template <class Menu>
table_menu* make_menu(QWidget* parent, sharing* share)
{
    return new Menu(parent, share);
}

struct container_spec {
    const char* name;   // the class's object name
    const char* title;  // null: set by heading at show
    const char* icon;   // resource name; null: none, or set by heading
    table<menu_row> rows;
    table<child_menu> children = {};
    // Title and icon that depend on the camera, set at every show; false
    // leaves them as they are.
    bool (*heading)(const snapshot&, QString* title, QString* icon) = nullptr;
    // A top-level menu: the exit picture, and the recording notice follows
    // the camera's state from the show on.
    bool top_level = false;
    // Closing deletes the menu.
    bool delete_on_close = false;
    // How long after the refresh that found a sent change the loading
    // animation ends.
    int change_settle_ms = 500;
    // The camera's refusal of a looping setting is told in the pop-up.
    bool tells_looping_refused = false;
    // A show keeps the remembered row instead of going back to row 0.
    bool keeps_row = false;
    // The menu belongs to the remote: its rows show without a camera too,
    // and they are rebuilt when a child closes instead of on camera status.
    bool without_camera = false;
    // A click acts on the row that the camera's state at the moment of the
    // click puts at that place, not on the row of the last build.
    bool click_reads_camera = false;
    // A child's hide rebuilds the rows from the camera before the children
    // are released: the summaries show what the child may just have changed
    // without waiting for the camera's next report.
    bool rebuilds_when_child_hides = false;
    // The refresh reads and clears sharing::setting_changed.  A menu whose
    // children are menus of menus leaves the flag to them.
    bool watches_changes = true;
};

}  // namespace menu

class menu_container : public table_menu {
    Q_OBJECT

public:
    menu_container(QWidget* parent, sharing* share, const menu::container_spec& spec);
    ~menu_container() override;

    const menu::container_spec& spec() const { return m_spec; }
    msg_popup* popup() const { return m_msg_popup; }
    // The child `index` of the container's children (`m_spec.children`), null while it does not exist.
    table_menu* child(int index) const;
    // Opens child `index`: made on first use, shown when hidden.
    table_menu* open_child(int index);
    // Asks in the pop-up: sets its type and shows it, or redraws it for the
    // new type when it is up already.
    void open_popup(int type);
    // Clears the list and builds the rows at the remembered row.
    void rebuild();
    // Hides the open children, then the pop-up.
    void close_active_window();
    // Sends a setting the menu changes itself and waits for the camera with
    // the loading animation; an empty command sends nothing and does not wait.
    void send_setting(const QString& command);

    int m_current_row = 0;

signals:
    void sig_start_loading_timer();
    void sig_stop_loading_timer();
    void sig_start_record();
    void sig_stop_record();

public slots:
    void slot_cam_status_changed();
    void slot_item_clicked(int row);
    void slot_item_changed(int row);
    void slot_hide_children();
    void slot_change_child();
    void slot_stop_loading_timer();
    void slot_destroyed();
    void slot_looping_setting_not_support();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void switch_setting(const menu::menu_row& row);

    const menu::container_spec& m_spec;
    std::vector<table_menu*> m_children;
    msg_popup* m_msg_popup;
};
