// What each HERO3-family model offers for its video resolution, frame rate
// and field of view, as decision tables per model, and the option-list rows
// built from them.  The camera's own value tables (camera_values_hero3.h)
// say which texts a model knows at all; these say which of them it offers
// in its present state: at its video standard, its resolution, its frame
// rate and its Protune state.  One table serves the rows shown and, through
// them, the click.
#pragma once

#include "hero3_view_rows.h"
#include "menu_table.h"

#include <QStringList>

namespace hero3_video {

using menu::shown_row;
using menu::snapshot;

// A condition a table line adds to its resolution (Protune off: "OFF").
using hero3_rows::when;

// Resolutions in screen order; "WVGA" comes last, when `wvga` holds.
struct resolution_list {
    ModelSet models;
    const char* rows[10];
    when wvga;    // any: always; protune_off: only with Protune off
    bool marked;  // rows at which the camera gives no live picture are marked
};

// The frame rates at one resolution, per video standard, in screen order.
struct rate_line {
    const char* res;
    when protune;  // any, protune_on or protune_off
    const char* ntsc[4];
    const char* pal[4];
};

struct rate_table {
    ModelSet models;
    menu::table<rate_line> lines;
    bool marked;
};

// The fields of view at one resolution, in screen order (shared with
// remote_ui_b).
using hero3_rows::view_line;

struct view_table {
    ModelSet models;
    menu::table<view_line> lines;
};

// The values offered in the camera's state (the labels without marks); empty
// for a model without rows or a state that no table line names.
QStringList resolutions(const snapshot& s);
QStringList frameRates(const snapshot& s);
QStringList fieldsOfView(const snapshot& s);

// The option-list rows: the values above, marked " (X)" where the model's
// table asks and the camera gives no live picture in video mode, and the
// current one checked.  A frame-rate or field-of-view list of one row checks
// it whatever the camera reports.
QVector<shown_row> buildResolutions(const menu::option_list_spec& spec, const snapshot& s);
QVector<shown_row> buildFrameRates(const menu::option_list_spec& spec, const snapshot& s);
QVector<shown_row> buildFieldsOfView(const menu::option_list_spec& spec, const snapshot& s);

}  // namespace hero3_video
