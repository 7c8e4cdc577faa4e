// What the photo and multi-shot settings share beyond the option rows: the
// heading of their settings lists, and reading the camera's value of a list
// whose rows show a label other than the value they send.
//
// The camera reports such a setting by its label ("Medium", "Continuous")
// and takes it by the value ("M", "CONTINUOUS").  The list's current value
// is then the value of the row whose label the camera shows, so that the
// row is checked and a click on it counts as no change; a text no row
// shows stays as it is and matches no row.
#pragma once

#include "menu_table.h"

namespace hero4_shot_tables {

// The title (the sub-mode's name) and picture of a photo or multi-shot
// settings list in `sub_mode`; false for a text that names no sub-mode.
bool sub_mode_title(const QString& sub_mode, QString* title, QString* picture);

// The value of the first of `rows` whose shown text is `shown`; `shown`
// itself when no row shows it.
QString value_shown_as(menu::table<menu::option_row> rows, const QString& shown);

// A list's current value read through `Getter` and turned into the value of
// the row of `Rows` that shows it: the `current` of such a list's spec.
template <const auto& Rows, menu::text_source::getter Getter>
QString current_value(const menu::snapshot& s)
{
    return value_shown_as(menu::table<menu::option_row>(Rows), menu::text_source(Getter).read(s));
}

}  // namespace hero4_shot_tables
