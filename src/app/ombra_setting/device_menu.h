// What the remote's own menus (display, record timer) share: a stored
// setting is the index of the chosen row of its option list, and the menu
// above the list shows the text of that row.  One table serves the list's
// rows, the value the menu above shows, and what a click stores.
#pragma once

#include "menu_container.h"
#include "menu_table.h"

#include <QString>

namespace device_menu {

// The text of the row of `spec` whose value is the list's current value;
// empty when no row has it (a stored value outside the table).
QString chosen_text(const menu::option_list_spec& spec, const menu::snapshot& s);

// An option list of a stored setting: its value read by `current`, a
// choice stored by `store`, with or without a camera.
inline menu::option_list_spec list_spec(const char* name, const char* title, const char* icon,
                                        menu::text_source current, menu::table<menu::option_row> rows,
                                        void (*store)(sharing&, const QString&))
{
    return menu::option_list_spec{name, title, icon, menu::kNoKeyword, current, rows}
        .with_commit(store)
        .kept_without_camera();
}

// A menu of the remote's own menus: fixed title and icon, with or without
// a camera, rebuilt when a child closes.
inline menu::container_spec container_spec(const char* name, const char* title, const char* icon,
                                           menu::table<menu::menu_row> rows,
                                           menu::table<menu::child_menu> children)
{
    menu::container_spec spec{name, title, icon, rows, children};
    spec.without_camera = true;
    return spec;
}

}  // namespace device_menu
