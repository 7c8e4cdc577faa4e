// HERO3 and HERO3+ setting values, per model: the display text of each value
// and the code the camera reports in its status bytes and takes in a setting
// request.  The models offer different values, so most settings have a table
// per model; models that offer a leading part of a longer list share its
// rows.  The field of view and the time-lapse interval use the HERO4 rows
// (camera_values_hero4.h).
#pragma once

#include "value_table.h"

namespace camera_tables {

// Video resolution: WHITE, SILVER and HERO3+ SILVER offer the first four
// rows, BLACK the first nine, HERO3+ BLACK all eleven.
extern const ValueTable kHero3PlusBlackVideoRes;
extern const ValueTable kHero3BlackVideoRes;
extern const ValueTable kHero3BasicVideoRes;

// Video frame rate.
extern const ValueTable kHero3BlackVideoFps;  // BLACK and HERO3+ BLACK
extern const ValueTable kHero3PlusSilverVideoFps;
extern const ValueTable kHero3SilverVideoFps;
extern const ValueTable kHero3WhiteVideoFps;

// Photo resolution.
extern const ValueTable kHero3BlackPhotoRes;  // BLACK and HERO3+ BLACK
extern const ValueTable kHero3PlusSilverPhotoRes;
extern const ValueTable kHero3SilverPhotoRes;
extern const ValueTable kHero3WhitePhotoRes;  // shown only; a WHITE takes no photo resolution

// Continuous rate (BLACK and HERO3+ BLACK): code = pictures per second.
extern const ValueTable kHero3Continuous;

// Burst rate: SILVER offers the first four rows of BLACK's, WHITE the first.
// Code 3 means "30P / 1Sec" on a HERO3+ SILVER only.
extern const ValueTable kHero3BlackBurst;  // BLACK and HERO3+ BLACK
extern const ValueTable kHero3SilverBurst;
extern const ValueTable kHero3WhiteBurst;  // shown only
extern const ValueTable kHero3PlusSilverBurst;

// A table without rows: every code reads "undefined", every text has no code.
extern const ValueTable kNoValues;

}  // namespace camera_tables
