// What the photo and multi-shot settings share beyond the option rows: the
// heading of their settings lists.  (A list whose rows show a label other
// than the value they send, "Medium" for "M", compares the camera's value
// with the label: marked_by::label.)
#pragma once

#include "menu_table.h"

namespace hero4_shot_tables {

// The title (the sub-mode's name) and picture of a photo or multi-shot
// settings list in `sub_mode`; false for a text that names no sub-mode.
bool sub_mode_title(const QString& sub_mode, QString* title, QString* picture);

}  // namespace hero4_shot_tables
