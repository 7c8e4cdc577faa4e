// HERO4 setting values: the display text of each value and the code the
// camera reports in its status and takes in a setting request.  Each table
// serves both directions; where a screen sends a value in other words than
// it shows (the sharpness "M", the night-lapse "CONTINUOUS"), the row says so.
#pragma once

#include "value_table.h"

namespace camera_tables {

// Video.
extern const ValueTable kHero4VideoRes;            // code 3 is not used
extern const ValueTable kHero4VideoFps;            // the code falls as the rate rises
extern const ValueTable kFieldOfView;              // "W", "M", "N"; the HERO3 family uses the same rows
extern const ValueTable kHero4VideoPhotoInterval;  // Video + Photo; there is no code 0
extern const ValueTable kHero4VideoTimelapse;      // Time Lapse Video
extern const ValueTable kHero4Looping;
extern const ValueTable kHero4VideoIso;        // codes not in value order
extern const ValueTable kHero4VideoSharpness;  // also "OFF" and "ON"

// Protune, shared by video, photo and multi-shot.
extern const ValueTable kHero4WhiteBalance;
extern const ValueTable kHero4Ev;        // the code falls as the value rises
extern const ValueTable kHero4PhotoIso;  // photo and multi-shot ISO limit
extern const ValueTable kHero4PhotoSharpness;

// Photo and multi-shot.
extern const ValueTable kHero4Continuous;    // continuous rate
extern const ValueTable kHero4NightShutter;  // night photo and night-lapse shutter
extern const ValueTable
    kTimelapse;  // code = seconds, 0 for half a second; the HERO3 family uses the same rows
extern const ValueTable kHero4Burst;
extern const ValueTable kHero4NightInterval;  // code = seconds, 0 for continuous

// Photo and multi-shot resolution: a BLACK or SILVER offers four, every
// other model two.
extern const ValueTable kHero4PhotoResFull;
extern const ValueTable kHero4PhotoResShort;

}  // namespace camera_tables
