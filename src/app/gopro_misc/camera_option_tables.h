// Value lists shared by the request builders and the status getters: the
// HERO3-family options, the camera modes and the HERO4 sub-modes.  Codes are
// those the camera sends and takes.
#pragma once

#include "value_table.h"

namespace camera_tables {

// HERO3 family (camera/ requests, two hexadecimal digits after "&p=%").
extern const ValueTable kHero3SpotMeter;     // EX
extern const ValueTable kHero3LowLight;      // LW
extern const ValueTable kHero3Simultaneous;  // PN, photo-in-video interval
extern const ValueTable kHero3Looping;       // LO
extern const ValueTable kHero3Protune;       // PT
extern const ValueTable kHero3WhiteBalance;  // WB
extern const ValueTable kHero3Color;         // CO
extern const ValueTable kHero3Iso;           // GA
extern const ValueTable kHero3Sharpness;     // SP
extern const ValueTable kHero3Ev;            // EV, codes 6 to 14

// Camera modes: the names screens queue with "CAM-MODE" and the codes of
// each family.
extern const ValueTable kHero4Modes;
extern const ValueTable kHero3Modes;

// HERO4 sub-modes of the video (0), photo (1) and multi-shot (2) modes.
extern const ValueTable kHero4VideoSubModes;
extern const ValueTable kHero4PhotoSubModes;
extern const ValueTable kHero4MultiSubModes;

}  // namespace camera_tables
