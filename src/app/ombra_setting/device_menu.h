// What the remote's own menus (display, record timer) share: a stored
// setting is the index of the chosen row of its option list, and the menu
// above the list shows the text of that row.  One table serves the list's
// rows, the value the menu above shows, and what a click stores.
#pragma once

#include "menu_table.h"

#include <QString>

namespace device_menu {

// The text of the row of `spec` whose value is the list's current value;
// empty when no row has it (a stored value outside the table).
QString chosen_text(const menu::option_list_spec& spec, const menu::snapshot& s);

}  // namespace device_menu
