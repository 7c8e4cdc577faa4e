/*
 * Holds the data rules of remote_rules.h as fixed tables and chains of exact, case-sensitive text
 * compares, with no state, so each function maps its arguments alone to a result. hero4SubModeStep
 * scans the step table in order and takes the first row matching family, current sub-mode and
 * firmware. captureLed settles the fixed patterns by text first, then asks captureRateSource which
 * rate table to search for the rest. Text that matches nothing yields a default: found false, an
 * Unchanged pattern, -1 or RateSource::None.
 */
#include "remote_rules.h"

#include <QStringList>

namespace remote_rules {

namespace {

// One long-press step. In family `models`, a press from sub-mode `current` queues `key` = `value`
// and lands on `index`. A firmware of -1 matches both generations.
struct SubModeRow {
    const char* models;  // "BS" BLACK and SILVER, "S" SESSION
    int firmware;        // 0 older generation only, 1 newer only, -1 either
    const char* current;
    const char* key;
    const char* value;
    // Equal to hero4SubModeIndex of `value`; for example "Time Lapse Video" is 1 in both.
    int index;
};

// The long shutter press on a HERO4, per model family and firmware.
const SubModeRow kSubModeSteps[] = {
    {"BS", 0, "Video", "VIDEO_SUB", "Video + Photo", 2},
    {"BS", 0, "Video + Photo", "VIDEO_SUB", "Looping", 3},
    {"BS", 0, "Looping", "VIDEO_SUB", "Video", 0},
    {"BS", 1, "Video", "VIDEO_SUB", "Time Lapse Video", 1},
    {"BS", 1, "Time Lapse Video", "VIDEO_SUB", "Video + Photo", 2},
    {"BS", 1, "Video + Photo", "VIDEO_SUB", "Looping", 3},
    {"BS", 1, "Looping", "VIDEO_SUB", "Video", 0},
    {"BS", -1, "Single", "PHOTO_SUB", "Continuous", 1},
    {"BS", -1, "Continuous", "PHOTO_SUB", "Night", 2},
    {"BS", -1, "Night", "PHOTO_SUB", "Single", 0},
    {"BS", -1, "Burst", "MULTI_SUB", "Time Lapse", 1},
    {"BS", -1, "Time Lapse", "MULTI_SUB", "Night Lapse", 2},
    {"BS", -1, "Night Lapse", "MULTI_SUB", "Burst", 0},
    {"S", -1, "Video", "VIDEO_SUB", "Looping", 3},
    {"S", -1, "Looping", "VIDEO_SUB", "Video", 0},
    {"S", -1, "Burst", "MULTI_SUB", "Time Lapse", 1},
    {"S", -1, "Time Lapse", "MULTI_SUB", "Burst", 0},
};

// A rate text exactly as the camera reports it, and its period in ms. `count` is the burst's flash
// count and stays 0 for intervals.
struct RateRow {
    const char* text;
    int ms;
    int count;
};

// Burst rates: red flashes with a half-period of ms / 2.
const RateRow kBurstRates[] = {
    {"3P / 1Sec", 333, 3},  {"5P / 1Sec", 200, 5},  {"10P / 1Sec", 100, 10}, {"10P / 2Sec", 200, 10},
    {"30P / 1Sec", 33, 30}, {"30P / 2Sec", 66, 30}, {"30P / 3Sec", 100, 30},
};
// The HERO4 continuous rates are the first three burst rates.
constexpr int kContinuousRates = 3;

// Time-lapse intervals: a flash every ms.
const RateRow kTimelapseIntervals[] = {
    {"0.5Sec", 500, 0},  {"1Sec", 1000, 0},   {"2Sec", 2000, 0},   {"5Sec", 5000, 0},
    {"10Sec", 10000, 0}, {"30Sec", 30000, 0}, {"60Sec", 60000, 0},
};

// Night-lapse intervals, where "Cont" maps to a 1000 ms flash period.
const RateRow kNightLapseIntervals[] = {
    {"Cont", 1000, 0},   {"4Sec", 4000, 0},     {"5Sec", 5000, 0},     {"10Sec", 10000, 0},
    {"20Sec", 20000, 0}, {"30Sec", 30000, 0},   {"1Min", 60000, 0},    {"2Min", 120000, 0},
    {"5Min", 300000, 0}, {"30Min", 1800000, 0}, {"60Min", 3600000, 0},
};

// Searches only the first `limit` rows, capped at N, for an exact text match. Example: Continuous
// passes limit 3, so "10P / 1Sec" gives Burst 100 ms x10, but "10P / 2Sec", the fourth row, gives
// the default Unchanged pattern.
template <size_t N>
LedPattern fromRate(const RateRow (&rows)[N], const QString& rate, LedPattern::Kind kind, size_t limit = N)
{
    for (size_t i = 0; i < limit && i < N; ++i) {
        if (rate == QLatin1String(rows[i].text))
            return LedPattern{kind, rows[i].ms, rows[i].count};
    }
    return LedPattern{};
}

}  // namespace

bool isHero4Model(const QString& model)
{
    // Exact and case-sensitive, so any other spelling takes the HERO3 path.
    return model == QLatin1String("GOPRO4 BLACK") || model == QLatin1String("GOPRO4 SILVER") ||
           model == QLatin1String("GOPRO4 SESSION");
}

int hero4SubModeIndex(const QString& subMode)
{
    // Each column is one mode (video, photo, multishot), so a text's index is its row. "Night" is
    // in the third row and gives 2; "Looping" gives 3.
    static const QStringList byIndex[] = {
        {"Video", "Single", "Burst"},
        {"Time Lapse Video", "Continuous", "Time Lapse"},
        {"Video + Photo", "Night", "Night Lapse"},
        {"Looping"},
    };
    for (int index = 0; index < 4; ++index) {
        if (byIndex[index].contains(subMode))
            return index;
    }
    return -1;
}

SubModeStep hero4SubModeStep(const QString& model, bool newFirmware, const QString& current)
{
    // Only the three HERO4 model texts reduce to a family. Any other model returns found false
    // before the table is read.
    QString family;
    if (model == QLatin1String("GOPRO4 BLACK") || model == QLatin1String("GOPRO4 SILVER"))
        family = QStringLiteral("BS");
    else if (model == QLatin1String("GOPRO4 SESSION"))
        family = QStringLiteral("S");
    else
        return SubModeStep{};
    for (const SubModeRow& row : kSubModeSteps) {
        if (family != QLatin1String(row.models) || current != QLatin1String(row.current))
            continue;
        // Firmware -1 matches either generation. Example: BLACK with new firmware at "Video" skips
        // the old-firmware row and gets VIDEO_SUB "Time Lapse Video", index 1. With old firmware
        // it gets "Video + Photo", index 2.
        if (row.firmware >= 0 && row.firmware != (newFirmware ? 1 : 0))
            continue;
        return SubModeStep{true, QLatin1String(row.key), QLatin1String(row.value), row.index};
    }
    return SubModeStep{};
}

int nextDisplayMode(const DisplayState& state)
{
    // One press of the display key. From the camera OSD, the next mode is OSD off only while the
    // preview status is 1 (Preview); otherwise it is screen save. Settings and any unknown mode
    // return to the OSD.
    switch (state.mode) {
        case displayMode_Camera_OSD:
            return state.previewStatus == 1 ? displayMode_OSD_Off : displayMode_Screen_Save;
        case displayMode_OSD_Off:
            return displayMode_Screen_Save;
        case displayMode_Screen_Save:
            return displayMode_Clock;
        case displayMode_Clock:
            // Example: sdCard 1, power "ON" and recording "X" give Playback (4). If any one of
            // them differs, the next mode is Setting (5).
            return state.sdCard != 0 && state.power == QLatin1String("ON") &&
                           state.recording == QLatin1String("X")
                       ? displayMode_Playback
                       : displayMode_Setting;
        case displayMode_Playback:
            // Playback repeats for as long as the preview container is shown.
            return state.previewShown ? displayMode_Playback : displayMode_Setting;
        default:
            return displayMode_Camera_OSD;
    }
}

RateSource captureRateSource(bool hero4, const QString& modeOrSubMode)
{
    // HERO3 mode texts are upper case and HERO4 sub-modes mixed case. Because the compares are
    // exact, a text of the wrong family gives None.
    if (!hero4) {
        if (modeOrSubMode == QLatin1String("BURST"))
            return RateSource::Hero3Burst;
        if (modeOrSubMode == QLatin1String("TIMELAPSE"))
            return RateSource::Hero3Timelapse;
        return RateSource::None;
    }
    if (modeOrSubMode == QLatin1String("Continuous"))
        return RateSource::Hero4Continuous;
    if (modeOrSubMode == QLatin1String("Burst"))
        return RateSource::Hero4Burst;
    if (modeOrSubMode == QLatin1String("Time Lapse"))
        return RateSource::Hero4Timelapse;
    if (modeOrSubMode == QLatin1String("Night Lapse"))
        return RateSource::Hero4NightInterval;
    return RateSource::None;
}

LedPattern captureLed(bool hero4, const QString& modeOrSubMode, const QString& rate)
{
    const QString& m = modeOrSubMode;
    // Video-type and single-shot patterns do not depend on a rate, so they return before any rate
    // table is consulted.
    if (!hero4) {
        if (m == QLatin1String("VIDEO"))
            return LedPattern{LedPattern::Video, 0, 0};
        if (m == QLatin1String("PHOTO"))
            return LedPattern{LedPattern::Flash, 100, 0};
    } else {
        if (m == QLatin1String("Video") || m == QLatin1String("Time Lapse Video") ||
            m == QLatin1String("Video + Photo") || m == QLatin1String("Looping"))
            return LedPattern{LedPattern::Video, 0, 0};
        if (m == QLatin1String("Single") || m == QLatin1String("Night"))
            return LedPattern{LedPattern::Flash, 100, 0};
    }
    // Example: HERO4 "Burst" with "30P / 2Sec" gives Burst 66 ms x30, and HERO3 "TIMELAPSE" with
    // "5Sec" gives Interval 5000. A rate missing from its table gives Unchanged.
    switch (captureRateSource(hero4, m)) {
        case RateSource::Hero3Burst:
        case RateSource::Hero4Burst:
            return fromRate(kBurstRates, rate, LedPattern::Burst);
        case RateSource::Hero4Continuous:
            return fromRate(kBurstRates, rate, LedPattern::Burst, kContinuousRates);
        case RateSource::Hero3Timelapse:
        case RateSource::Hero4Timelapse:
            return fromRate(kTimelapseIntervals, rate, LedPattern::Interval);
        case RateSource::Hero4NightInterval:
            return fromRate(kNightLapseIntervals, rate, LedPattern::Interval);
        case RateSource::None:
            break;
    }
    return LedPattern{};
}

LedPattern endOfRecordLed(bool hero4, const QString& mode, const QString& subMode)
{
    const LedPattern threeFlashes{LedPattern::Toggle, 100, 3};
    const LedPattern oneFlash{LedPattern::Toggle, 100, 1};
    const LedPattern steady{LedPattern::Steady, 0, 0};
    // HERO3 decides by mode alone and ignores subMode. VIDEO and TIMELAPSE end with three 100 ms
    // flashes, and BURST with one.
    if (!hero4) {
        if (mode == QLatin1String("VIDEO") || mode == QLatin1String("TIMELAPSE"))
            return threeFlashes;
        if (mode == QLatin1String("PHOTO"))
            return steady;
        if (mode == QLatin1String("BURST"))
            return oneFlash;
        return LedPattern{};
    }
    if (mode == QLatin1String("VIDEO"))
        return threeFlashes;
    if (mode == QLatin1String("PHOTO"))
        return steady;
    // HERO4 MULTISHOT decides by sub-mode. Any other sub-mode, and any mode not listed, leaves the
    // LED unchanged.
    if (mode == QLatin1String("MULTISHOT")) {
        if (subMode == QLatin1String("Burst"))
            return oneFlash;
        if (subMode == QLatin1String("Time Lapse") || subMode == QLatin1String("Night Lapse"))
            return threeFlashes;
    }
    return LedPattern{};
}

}  // namespace remote_rules
