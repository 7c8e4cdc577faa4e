// The rows of remote_ui_b's HERO3 settings menus: which values a HERO3-family
// model offers for its video resolution, frame rate and field of view in the
// camera's present state (model, video standard, resolution, frame rate,
// Protune), the HERO3 White's combined video modes, and the photo,
// continuous, burst and time-lapse rows, all from the tables shared with
// remote_ui_a (hero3_video_choices.h, hero3_option_rows.h), frame rates slowest
// first.  A list shows these texts and sends the text of the chosen row, so
// what is shown and what is sent cannot disagree.
//
// Each function returns the rows and which of them carries the camera's
// current value (-1: none).
#pragma once

#include "hero3_video_choices.h"
#include "main_records.h"

#include <QStringList>
#include <QVector>

namespace hero3_menu {

// The model texts of the HERO3 family, compared exactly.
extern const QString kPlusBlack;   // "GOPRO3+BLACK"
extern const QString kPlusSilver;  // "GOPRO3+SILVER"
extern const QString kBlack;       // "GOPRO3 BLACK"
extern const QString kSilver;      // "GOPRO3 SILVER"
extern const QString kWhite;       // "GOPRO3 WHITE"

// True for the four models whose video menu opens option lists.
bool hasVideoLists(const QString& model);

struct rows {
    QStringList texts;
    int checked = -1;
};

// The video resolutions; the current one is checked only where the camera's
// Protune state is known ("ON", "OFF" or "X"), or always on the HERO3+ Silver.
rows resolutions(const cameraInfo& info);
// The frame rates at the camera's resolution and video standard; a list of
// one row checks it whatever the camera reports.
rows frameRates(const cameraInfo& info);
// The fields of view at the camera's resolution; a list of one row checks it.
rows fieldsOfView(const cameraInfo& info);

// One combined video mode of the HERO3 White: the resolution, then the rate.
using white_mode = hero3_rows::video_mode;
// The White's five modes under a video standard ("NTSC", "PAL"); none under
// any other.  `checked` is the mode the camera runs, -1 when none is.
QVector<white_mode> whiteModes(const QString& standard);
int whiteModeChecked(const cameraInfo& info);

// The photo, continuous, burst and time-lapse option lists.
enum class option_kind { photo, continuous, burst, timelapse };
rows optionRows(option_kind kind, const cameraInfo& info);

}  // namespace hero3_menu
