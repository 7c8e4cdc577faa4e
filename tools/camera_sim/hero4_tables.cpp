#include "hero4_tables.h"

#include "hero3_tables.h"

namespace camera_sim {
namespace hero4 {

int modelBit(ModelKey key)
{
    switch (key) {
        case ModelKey::Hero4Black:
            return kBlack;
        case ModelKey::Hero4Silver:
            return kSilver;
        case ModelKey::Hero4Session:
            return kSession;
        default:
            return 0;
    }
}

namespace {

QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

const QList<int> kOffOn = {0, 1};
const QList<int> kWhiteBalance = range(0, 4);
const QList<int> kColour = {0, 1};
const QList<int> kEv = range(0, 8);
const QList<int> kShutter = range(0, 6);
const QList<int> kIsoPhoto = range(0, 3);
const QList<int> kSharpnessPhoto = range(0, 2);
const QList<int> kPhotoRes = range(0, 3);
const QList<int> kPhotoResSession = {0, 3};

}  // namespace

const QList<Setting>& settings()
{
    static const QList<Setting> table = {
        // Default sub-modes of video, photo and multi-shot.
        {1, 0, kAll, range(0, 3), {}, false},
        {16, 0, kAll, range(0, 2), {}, false},
        {27, 0, kAll, range(0, 2), {}, false},
        // Video.
        {2, 9, kAll, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}, false},  // resolution (3 unused)
        {3, 8, kAll, range(0, 12), {}, false},                              // frame rate
        {4, 0, kAll, range(0, 2), {}, false},                               // field of view
        {5, 1, kAll, range(0, 6), {}, false},                               // Time Lapse Video interval
        {6, 0, kAll, range(0, 4), {}, false},                               // looping interval
        {7, 1, kBlackSilver, range(1, 4), {}, false},                       // Video + Photo interval
        {8, 0, kAll, kOffOn, {}, false},                                    // low light
        {9, 0, kAll, kOffOn, {}, false},                                    // spot meter
        {10, 0, kAll, kOffOn, {}, false},                                   // Protune
        {11, 0, kBlackSilver, kWhiteBalance, {}, false},
        {12, 0, kBlackSilver, kColour, {}, false},
        {13, 0, kAll, range(0, 4), {}, false},  // ISO limit
        {14, 0, kAll, range(0, 4), {}, false},  // sharpness
        {15, 4, kBlackSilver, kEv, {}, false},
        // Photo.
        {17, 0, kAll, kPhotoRes, kPhotoResSession, false},
        {18, 0, kBlackSilver, range(0, 2), {}, false},  // continuous rate
        {19, 0, kBlackSilver, kShutter, {}, false},     // night shutter
        {20, 0, kAll, kOffOn, {}, false},               // spot meter
        {21, 0, kBlackSilver, kOffOn, {}, false},       // Protune
        {22, 0, kBlackSilver, kWhiteBalance, {}, false},
        {23, 0, kBlackSilver, kColour, {}, false},
        {24, 0, kBlackSilver, kIsoPhoto, {}, false},
        {25, 0, kBlackSilver, kSharpnessPhoto, {}, false},
        {26, 4, kBlackSilver, kEv, {}, false},
        // Multi-shot.
        {28, 0, kAll, kPhotoRes, kPhotoResSession, false},
        {29, 0, kAll, range(0, 8), {}, false},               // burst rate
        {30, 1, kAll, {0, 1, 2, 5, 10, 30, 60}, {}, false},  // time-lapse interval
        {31, 0, kBlackSilver, kShutter, {}, false},          // night-lapse shutter
        {32, 0, kBlackSilver, {0, 4, 5, 10, 15, 20, 30, 60, 120, 300, 1800, 3600}, {}, false},
        {33, 0, kAll, kOffOn, {}, false},  // spot meter
        {34, 0, kAll, kOffOn, {}, false},  // Protune
        {35, 0, kBlackSilver, kWhiteBalance, {}, false},
        {36, 0, kBlackSilver, kColour, {}, false},
        {37, 0, kBlackSilver, kIsoPhoto, {}, false},
        {38, 0, kBlackSilver, kSharpnessPhoto, {}, false},
        {39, 4, kBlackSilver, kEv, {}, false},
        // Set-up.
        {52, 0, kAll, range(0, 2), {}, false},  // orientation
        {53, 0, kAll, range(0, 2), {}, false},  // default mode
        {54, 0, kAll, kOffOn, {}, false},       // quick capture
        {55, 2, kAll, range(0, 2), {}, false},  // LEDs
        {56, 0, kAll, range(0, 2), {}, false},  // beeps (0 loudest)
        {57, 0, kAll, kOffOn, {}, false},       // video format
        {58, 1, kAll, kOffOn, {}, false},       // on-screen display
        {59, 0, kAll, range(0, 4), {}, false},  // auto power-off
        // Current sub-modes: changed through command/sub_mode.
        {68, 0, kAll, range(0, 3), {}, true},
        {69, 0, kAll, range(0, 2), {}, true},
        {70, 0, kAll, range(0, 2), {}, true},
        // Reported, with no meaning the remote uses.
        {73, 0, kAll, {}, {}, true},
        {74, 0, kAll, {}, {}, true},
        {75, 0, kAll, {}, {}, true},
        {76, 0, kAll, {}, {}, true},
    };
    return table;
}

const Setting* findSetting(int id)
{
    for (const Setting& s : settings()) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}

QList<int> acceptedCodes(const Setting& setting, ModelKey key)
{
    const int bit = modelBit(key);
    if (!(setting.models & bit))
        return {};
    if (bit == kSession && !setting.sessionCodes.isEmpty())
        return setting.sessionCodes;
    return setting.codes;
}

int subModeSetting(int mode)
{
    return (mode >= 0 && mode <= 2) ? kVideoSubModeSetting + mode : -1;
}

QList<int> subModes(int mode)
{
    switch (mode) {
        case 0:
            return range(0, 3);  // Video, Time Lapse Video, Video + Photo, Looping
        case 1:
            return range(0, 2);  // Single, Continuous, Night
        case 2:
            return range(0, 2);  // Burst, Time Lapse, Night Lapse
        default:
            return {};
    }
}

QList<int> protuneResetSettings(int mode)
{
    switch (mode) {
        case 0:
            return {11, 12, 13, 14, 15};
        case 1:
            return {22, 23, 24, 25, 26};
        case 2:
            return {35, 36, 37, 38, 39};
        default:
            return {};
    }
}

const QList<int>& statusItems()
{
    static const QList<int> items = {
        status::kPower,           status::kBattery,        status::kRecording,
        status::kRecordingBusy,   status::kRecordSeconds,  status::kPairingState,
        status::kPairingStatus,   status::kStreaming,      status::kCard,
        status::kRemainingPhotos, status::kRemainingVideo, status::kPhotoCount,
        status::kVideoCount,      status::kMode,           status::kSubMode,
        status::kLapseSeconds,    status::kStatus54,
    };
    return items;
}

int burstCount(int code)
{
    static const int counts[] = {3, 5, 10, 10, 10, 30, 30, 30, 30};
    if (code < 0 || code > 8)
        return 0;
    return counts[code];
}

int continuousCount(int code)
{
    static const int counts[] = {3, 5, 10};
    if (code < 0 || code > 2)
        return 0;
    return counts[code];
}

int videoPhotoIntervalMs(int code)
{
    static const int seconds[] = {0, 5, 10, 30, 60};
    if (code < 1 || code > 4)
        return 0;
    return seconds[code] * 1000;
}

int timeLapseIntervalMs(int code)
{
    // Setting 30 codes the interval as the older cameras' "TI" does.
    return hero3::timeLapseIntervalMs(code);
}

int nightLapseIntervalMs(int code)
{
    // 0 is "continuous": one exposure after the other, taken here as one a
    // second.
    static const QList<int> known = {0, 4, 5, 10, 15, 20, 30, 60, 120, 300, 1800, 3600};
    if (!known.contains(code))
        return 0;
    return code == 0 ? 1000 : code * 1000;
}

}  // namespace hero4
}  // namespace camera_sim
