// Value lists shared by the request builders and the status getters: the
// HERO3-family options, the camera modes, the HERO4 sub-modes and the setup
// settings of both families.  Codes are those the camera sends and takes.
#pragma once

#include "value_table.h"

namespace camera_tables {

// "OFF" 0, "ON" 1: every two-state setting of both families.
extern const ValueTable kOffOn;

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

// Setup settings.  The two families word some of them differently, and each
// accepts only its own wording.
extern const ValueTable kHero4Orientation;   // "Auto", "Up", "Down"
extern const ValueTable kHero3Orientation;   // "ON", "OFF" (UP)
extern const ValueTable kHero4DefaultModes;  // "Video", "Photo", "Multi-Shot"
// What a HERO3 takes as its default mode (DM) ...
extern const ValueTable kHero3DefaultModeRequests;  // "VIDEO", "PHOTO", "BURST", "TIMELAPSE"
// ... and how the screens name the one it reports.
extern const ValueTable kHero3DefaultModeLabels;  // "Video", "Photo", "Burst", "Time Lapse"
extern const ValueTable kLeds;                    // both families (LB)
extern const ValueTable kHero4Beeps;              // code 0 is the loudest
extern const ValueTable kHero3Beeps;              // code 0 is silent (BS)
extern const ValueTable kVideoFormats;            // "NTSC", "PAL" (VM)
extern const ValueTable kAutoOff;                 // HERO4 auto power-off
extern const ValueTable kProtuneColor;            // HERO4 "Gopro Color", "Flat"

}  // namespace camera_tables
