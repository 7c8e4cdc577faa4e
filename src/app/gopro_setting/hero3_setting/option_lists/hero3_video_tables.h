// The option-list rows of a HERO3-family camera's video resolution, frame
// rate and field of view.  Which values a model offers in its present state
// (its video standard, resolution, frame rate and Protune state) comes from
// the tables both programs share (hero3_video_choices.h), read here with
// Protune off as "OFF" and the frame rates fastest first.  The camera's own
// value tables (camera_values_hero3.h) say which texts a model knows at all.
// One table serves the rows shown and, through them, the click.
#pragma once

#include "menu_table.h"

#include <QStringList>

namespace hero3_video {

using menu::shown_row;
using menu::snapshot;

// The values offered in the camera's state (the labels without marks); empty
// for a model without rows or a state that no table line names.
QStringList resolutions(const snapshot& s);
QStringList frameRates(const snapshot& s);
QStringList fieldsOfView(const snapshot& s);

// The option-list rows: the values above, marked " (X)" on the models that
// mark them when the camera gives no live picture in video mode, and the
// current one checked.  A frame-rate or field-of-view list of one row checks
// it whatever the camera reports.
QVector<shown_row> buildResolutions(const menu::option_list_spec& spec, const snapshot& s);
QVector<shown_row> buildFrameRates(const menu::option_list_spec& spec, const snapshot& s);
QVector<shown_row> buildFieldsOfView(const menu::option_list_spec& spec, const snapshot& s);

}  // namespace hero3_video
