/*
 * Defines the text-to-code tables for settings and menus. Each ValueTable is built from one row
 * array in the anonymous namespace, and several tables are built from the same rows: kOffOn and
 * the HERO3 spot-meter, low-light and protune tables all use kOffOnRows. The codes are not
 * positions in the arrays, so the tables translate texts to codes and back.
 */
#include "camera_option_tables.h"

namespace camera_tables {

namespace {

const ValueText kOffOnRows[] = {{"OFF", 0}, {"ON", 1}};
const ValueText kSimultaneous[] = {{"OFF", 0}, {"5Sec", 1}, {"10Sec", 2}, {"30Sec", 3}, {"60Sec", 4}};
const ValueText kLooping[] = {{"OFF", 0}, {"5Min", 1}, {"20Min", 2}, {"60Min", 3}, {"120Min", 4}, {"Max", 5}};
const ValueText kWhiteBalance[] = {{"Auto", 0}, {"3000K", 1}, {"5500K", 2}, {"6500K", 3}, {"Camera Raw", 4}};
const ValueText kColor[] = {{"COLOR", 0}, {"FLAT", 1}};
const ValueText kIso[] = {{"6400", 0}, {"1600", 1}, {"400", 2}};
const ValueText kSharpness[] = {{"High", 0}, {"Medium", 1}, {"Low", 2}};
// Codes start at 6, not 0: "0" is 10, and each 0.5 step adds or takes one, so "-2.0" is 6 and
// "2.0" is 14.
const ValueText kEv[] = {{"-2.0", 6}, {"-1.5", 7}, {"-1.0", 8}, {"-0.5", 9}, {"0", 10},
                         {"0.5", 11}, {"1.0", 12}, {"1.5", 13}, {"2.0", 14}};

// The HERO4 modes skip code 3.
const ValueText kModes4[] = {{"VIDEO", 0}, {"PHOTO", 1}, {"MULTISHOT", 2}, {"PLAYBACK", 4}, {"SETTING", 5}};
// The HERO3 modes skip 4 and 6, and their SETTING code is 7, not the HERO4's 5.
const ValueText kModes3[] = {{"VIDEO", 0},     {"PHOTO", 1},    {"BURST", 2},
                             {"TIMELAPSE", 3}, {"PLAYBACK", 5}, {"SETTING", 7}};

const ValueText kVideoSub[] = {{"Video", 0}, {"Time Lapse Video", 1}, {"Video + Photo", 2}, {"Looping", 3}};
const ValueText kPhotoSub[] = {{"Single", 0}, {"Continuous", 1}, {"Night", 2}};
const ValueText kMultiSub[] = {{"Burst", 0}, {"Time Lapse", 1}, {"Night Lapse", 2}};

const ValueText kOrientation4[] = {{"Auto", 0}, {"Up", 1}, {"Down", 2}};
// Listed ON before OFF, the reverse of kOffOnRows, but with the same codes.
const ValueText kOrientation3[] = {{"ON", 1}, {"OFF", 0}};
const ValueText kDefaultModes4[] = {{"Video", 0}, {"Photo", 1}, {"Multi-Shot", 2}};
const ValueText kDefaultModes3[] = {{"VIDEO", 0}, {"PHOTO", 1}, {"BURST", 2}, {"TIMELAPSE", 3}};
// Same codes as kDefaultModes3 with mixed-case texts; the uppercase rows build
// kHero3DefaultModeRequests, these build kHero3DefaultModeLabels.
const ValueText kDefaultModeLabels3[] = {{"Video", 0}, {"Photo", 1}, {"Burst", 2}, {"Time Lapse", 3}};
const ValueText kLedRows[] = {{"OFF", 0}, {"2", 1}, {"4", 2}};
// The HERO4 codes run from "100" down to "OFF"; the HERO3 row below runs from "OFF" up and adds
// "%" to its texts.
const ValueText kBeeps4[] = {{"100", 0}, {"70", 1}, {"OFF", 2}};
const ValueText kBeeps3[] = {{"OFF", 0}, {"70%", 1}, {"100%", 2}};
const ValueText kVideoFormatRows[] = {{"NTSC", 0}, {"PAL", 1}};
const ValueText kAutoOffRows[] = {{"Never", 0}, {"1Min", 1}, {"2Min", 2}, {"3Min", 3}, {"5Min", 4}};
// Same codes as kColor, but with different texts.
const ValueText kProtuneColorRows[] = {{"Gopro Color", 0}, {"Flat", 1}};

}  // namespace

// The shared OFF/ON table that the current-setting grid uses for the HERO4 switches.
const ValueTable kOffOn(kOffOnRows);

const ValueTable kHero3SpotMeter(kOffOnRows);
const ValueTable kHero3LowLight(kOffOnRows);
const ValueTable kHero3Simultaneous(kSimultaneous);
const ValueTable kHero3Looping(kLooping);
const ValueTable kHero3Protune(kOffOnRows);
const ValueTable kHero3WhiteBalance(kWhiteBalance);
const ValueTable kHero3Color(kColor);
const ValueTable kHero3Iso(kIso);
const ValueTable kHero3Sharpness(kSharpness);
const ValueTable kHero3Ev(kEv);

const ValueTable kHero4Modes(kModes4);
const ValueTable kHero3Modes(kModes3);

const ValueTable kHero4VideoSubModes(kVideoSub);
const ValueTable kHero4PhotoSubModes(kPhotoSub);
const ValueTable kHero4MultiSubModes(kMultiSub);

const ValueTable kHero4Orientation(kOrientation4);
const ValueTable kHero3Orientation(kOrientation3);
const ValueTable kHero4DefaultModes(kDefaultModes4);
const ValueTable kHero3DefaultModeRequests(kDefaultModes3);
const ValueTable kHero3DefaultModeLabels(kDefaultModeLabels3);
const ValueTable kLeds(kLedRows);
const ValueTable kHero4Beeps(kBeeps4);
const ValueTable kHero3Beeps(kBeeps3);
const ValueTable kVideoFormats(kVideoFormatRows);
const ValueTable kAutoOff(kAutoOffRows);
const ValueTable kProtuneColor(kProtuneColorRows);

}  // namespace camera_tables
