#include "camera_option_tables.h"

namespace camera_tables {

namespace {

const ValueText kOffOn[] = {{"OFF", 0}, {"ON", 1}};
const ValueText kSimultaneous[] = {{"OFF", 0}, {"5Sec", 1}, {"10Sec", 2}, {"30Sec", 3}, {"60Sec", 4}};
const ValueText kLooping[] = {{"OFF", 0}, {"5Min", 1}, {"20Min", 2}, {"60Min", 3}, {"120Min", 4}, {"Max", 5}};
const ValueText kWhiteBalance[] = {{"Auto", 0}, {"3000K", 1}, {"5500K", 2}, {"6500K", 3}, {"Camera Raw", 4}};
const ValueText kColor[] = {{"COLOR", 0}, {"FLAT", 1}};
const ValueText kIso[] = {{"6400", 0}, {"1600", 1}, {"400", 2}};
const ValueText kSharpness[] = {{"High", 0}, {"Medium", 1}, {"Low", 2}};
const ValueText kEv[] = {{"-2.0", 6}, {"-1.5", 7}, {"-1.0", 8}, {"-0.5", 9}, {"0", 10},
                         {"0.5", 11}, {"1.0", 12}, {"1.5", 13}, {"2.0", 14}};

const ValueText kModes4[] = {{"VIDEO", 0}, {"PHOTO", 1}, {"MULTISHOT", 2}, {"PLAYBACK", 4}, {"SETTING", 5}};
const ValueText kModes3[] = {{"VIDEO", 0},     {"PHOTO", 1},    {"BURST", 2},
                             {"TIMELAPSE", 3}, {"PLAYBACK", 5}, {"SETTING", 7}};

const ValueText kVideoSub[] = {{"Video", 0}, {"Time Lapse Video", 1}, {"Video + Photo", 2}, {"Looping", 3}};
const ValueText kPhotoSub[] = {{"Single", 0}, {"Continuous", 1}, {"Night", 2}};
const ValueText kMultiSub[] = {{"Burst", 0}, {"Time Lapse", 1}, {"Night Lapse", 2}};

}  // namespace

const ValueTable kHero3SpotMeter(kOffOn);
const ValueTable kHero3LowLight(kOffOn);
const ValueTable kHero3Simultaneous(kSimultaneous);
const ValueTable kHero3Looping(kLooping);
const ValueTable kHero3Protune(kOffOn);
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

}  // namespace camera_tables
