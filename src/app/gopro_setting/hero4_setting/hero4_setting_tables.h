// What the HERO4 settings menus share: where their pictures live, the
// option rows of several lists, and the picture and title of each sub-mode
// (the conditions rows are shown under: hero4_option_rows.h).
#pragma once

#include "menu_table.h"

// The resource folder of the HERO4 settings pictures.
#define HERO4_PICTURES ":/gopro_setting/resource/gopro_setting/hero4_setting/"

class sharing;

// Registers the HERO4 settings pictures once and hands `share` on: every
// HERO4 menu passes its sharing object through it to its base, so the
// pictures are there before the frame loads its icon.
sharing* hero4_pictures(sharing* share);

namespace hero4_tables {

// Option lists that several settings share: the Protune values of the
// photo and multi-shot modes (white balance, colour, sharpness and exposure
// also of video), the night shutter and the megapixels.
extern const menu::option_row kProtuneWhiteBalance[5];
extern const menu::option_row kProtuneColor[2];
extern const menu::option_row kProtuneIsoLimit[4];
extern const menu::option_row kProtuneSharpness[3];
extern const menu::option_row kProtuneExposure[9];
extern const menu::option_row kShutter[7];
extern const menu::option_row kMegapixels[6];

// The picture (file name in HERO4_PICTURES) and title of a sub-mode's
// settings; false for a text that names no HERO4 sub-mode.
bool sub_mode_heading(const QString& sub_mode, QString* title, QString* picture);
// The same picture with the sub-mode's name as the title: the heading of the
// photo and multi-shot settings.
bool sub_mode_title(const QString& sub_mode, QString* title, QString* picture);

}  // namespace hero4_tables
