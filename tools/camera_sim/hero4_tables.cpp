/*
 * Describes the HERO4 models' settings, the codes each model accepts, the status items and the
 * frame rates each video resolution offers, and turns codes into photo counts and intervals.
 * modelBit turns a ModelKey into the bit that setting rows and rate lines test, so a key mapping
 * to 0 matches none of them. frameRates picks the first rate line that fits the model, video
 * sub-mode, resolution, firmware age and Protune state, then maps it to PAL when needed.
 * settleFrameRate uses that list to refuse a change or to move the frame rate into it.
 */
#include "hero4_tables.h"

#include "hero3_tables.h"

#include <QPair>
#include <QStringList>

namespace camera_sim {
namespace hero4 {

// Non-HERO4 keys give 0, for which acceptedCodes returns nothing and frameRates finds no line.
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

// Inclusive at both ends: range(0, 3) is {0, 1, 2, 3}. A first value greater than the last gives
// an empty list.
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
// The Session takes only codes 0 and 3 of the photo resolutions.
const QList<int> kPhotoResSession = {0, 3};

}  // namespace

const QList<Setting>& settings()
{
    // acceptedCodes reads each row's model bits, its codes and the Session's own codes, which
    // replace the codes for the Session when not empty. Setting 17 thus offers codes 0 to 3, but
    // only 0 and 3 on the Session.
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

// Linear search in table order. An id missing from the table, such as 40, gives nullptr.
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
    // A row whose model bits lack this model's bit gives an empty list, as does any key that
    // modelBit maps to 0.
    const int bit = modelBit(key);
    if (!(setting.models & bit))
        return {};
    if (bit == kSession && !setting.sessionCodes.isEmpty())
        return setting.sessionCodes;
    return setting.codes;
}

int subModeSetting(int mode)
{
    // Modes 0, 1 and 2 give consecutive setting ids starting at kVideoSubModeSetting; any other
    // mode gives -1.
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

// For each mode, the white balance, colour, ISO, sharpness and EV settings of its Protune options.
// Any other mode gives an empty list.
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

namespace {

// Video sub-modes (setting 68) as bits.
enum SubModeBits {
    kVideo = 1 << 0,
    kVideoPhoto = 1 << 2,
    kLooping = 1 << 3,
    kVideoLooping = kVideo | kLooping
};

// The condition under which a rate line applies, checked against olderFirmware's answer and the
// video Protune setting.
enum class Only { Always, NewerFirmware, OlderFirmware, ProtuneOn };

// The rates of one resolution in NTSC; in PAL 60, 30 and 15 become 50, 25
// and 12.5 (codes 5, 8, 11 become 6, 9, 12).  The first line that holds
// gives the rates.
struct RateLine {
    // Model bits the line applies to. One line may cover several models, as the Video + Photo
    // lines do.
    int models;
    int subModes;
    int resolution;
    Only only;
    QList<int> ntsc;
};

// Order matters because frameRates stops at the first match. For the same model, sub-mode and
// resolution, a Protune line must come before the general line, as the Session's 960 lines do.
const QList<RateLine>& rateLines()
{
    using O = Only;
    // Resolution codes: 1 4K, 2 4K S, 4 2.7K, 5 2.7K S, 6 2.7K-4:3, 7 1440,
    // 8 1080 S, 9 1080, 10 960, 11 720 S, 12 720, 13 WVGA.  Rate codes: 0 240,
    // 1 120, 2 100, 3 90, 4 80, 5 60, 6 50, 7 48, 8 30, 9 25, 10 24, 11 15,
    // 12 12.5.
    static const QList<RateLine> lines = {
        {kBlack, kVideoLooping, 2, O::Always, {10}},
        {kBlack, kVideoLooping, 1, O::Always, {8, 10}},
        {kBlack, kVideoLooping, 5, O::Always, {8}},
        {kBlack, kVideoLooping, 4, O::NewerFirmware, {5, 7, 8, 10}},
        {kBlack, kVideoLooping, 4, O::OlderFirmware, {7, 8, 10}},
        {kBlack, kVideoLooping, 6, O::Always, {8}},
        {kBlack, kVideoLooping, 7, O::Always, {4, 5, 7, 8, 10}},
        {kBlack, kVideoLooping, 8, O::Always, {4, 5, 7, 8, 10}},
        {kBlack, kVideoLooping, 9, O::Always, {1, 3, 5, 7, 8, 10}},
        {kBlack, kVideoLooping, 10, O::Always, {1, 5}},
        {kBlack, kVideoLooping, 11, O::Always, {1, 5}},
        {kBlack, kVideoLooping, 12, O::NewerFirmware, {0, 1, 5, 8}},
        {kBlack, kVideoLooping, 12, O::OlderFirmware, {1, 5, 8}},
        {kBlack, kVideoLooping, 13, O::Always, {0}},
        {kSilver, kVideoLooping, 1, O::Always, {11}},
        {kSilver, kVideoLooping, 4, O::Always, {8, 10}},
        {kSilver, kVideoLooping, 7, O::Always, {7, 8, 10}},
        {kSilver, kVideoLooping, 8, O::Always, {5, 7, 8, 10}},
        {kSilver, kVideoLooping, 9, O::Always, {5, 7, 8, 10}},
        {kSilver, kVideoLooping, 10, O::Always, {2, 5}},
        {kSilver, kVideoLooping, 11, O::Always, {2, 5}},
        {kSilver, kVideoLooping, 12, O::Always, {1, 5, 8}},
        {kSilver, kVideoLooping, 13, O::Always, {0}},
        {kBlackSilver, kVideoPhoto, 7, O::Always, {10}},
        {kBlackSilver, kVideoPhoto, 9, O::Always, {8, 10}},
        {kBlackSilver, kVideoPhoto, 12, O::Always, {5, 8}},
        {kSession, kVideoLooping, 7, O::Always, {8}},
        {kSession, kVideoLooping, 8, O::Always, {7, 8}},
        {kSession, kVideoLooping, 9, O::Always, {5, 8}},
        {kSession, kVideo, 10, O::ProtuneOn, {5}},  // Protune narrows 960 in Video only
        {kSession, kVideoLooping, 10, O::Always, {5, 8}},
        {kSession, kVideoLooping, 11, O::Always, {5, 8}},
        {kSession, kVideoLooping, 12, O::Always, {2, 5, 8}},
        {kSession, kVideoLooping, 13, O::Always, {1}},
    };
    return lines;
}

// The NTSC rate code and its PAL counterpart.
const QList<QPair<int, int>> kFormatPairs = {{5, 6}, {8, 9}, {11, 12}};

// Codes outside the pairs, such as 1 (120) or 10 (24), map to themselves, so a PAL list keeps
// them.
int counterpart(int rate)
{
    for (const auto& pair : kFormatPairs) {
        if (rate == pair.first)
            return pair.second;
        if (rate == pair.second)
            return pair.first;
    }
    return rate;
}

}  // namespace

bool olderFirmware(const QString& firmware)
{
    // A version counts as older when it has at least three dot-separated groups, the first is
    // "HD4" and the third reads below 2. A non-numeric third group reads as 0 and so counts as
    // older. Any other first group counts as newer.
    const QStringList groups = firmware.split(QLatin1Char('.'));
    return groups.size() > 2 && groups[0] == QLatin1String("HD4") && groups[2].toInt() < 2;
}

QList<int> frameRates(ModelKey key, bool older, const QHash<QString, int>& settings)
{
    const int model = modelBit(key);
    // Missing settings read -1, which matches no line's resolution and fails the sub-mode range
    // check, so the result is empty.
    const int subMode = settings.value(QString::number(kVideoSubModeSetting), -1);
    const int resolution = settings.value(QString::number(kResolutionSetting), -1);
    const bool protune = settings.value(QString::number(kVideoProtuneSetting)) == 1;
    const bool pal = settings.value(QString::number(kVideoFormatSetting)) == 1;
    if (subMode < 0 || subMode > 3)
        return {};
    for (const RateLine& line : rateLines()) {
        if (!(line.models & model) || !(line.subModes & (1 << subMode)) || line.resolution != resolution)
            continue;
        if ((line.only == Only::NewerFirmware && older) || (line.only == Only::OlderFirmware && !older) ||
            (line.only == Only::ProtuneOn && !protune))
            continue;
        // Example: Black in Video at 1080 (9) gives {1, 3, 5, 7, 8, 10}, which becomes {1, 3, 6,
        // 7, 9, 10} in PAL.
        QList<int> rates = line.ntsc;
        if (pal) {
            for (int& rate : rates)
                rate = counterpart(rate);
        }
        return rates;
    }
    return {};
}

// Expects settings to already hold the new value of setting id, and returns whether that change
// stands. For a change of resolution, Protune, video format or video sub-mode, it also moves the
// frame rate into the new list.
bool settleFrameRate(ModelKey key, bool older, int id, QHash<QString, int>* settings)
{
    const QList<int> rates = frameRates(key, older, *settings);
    const QString rateKey = QString::number(kFrameRateSetting);
    const int rate = settings->value(rateKey);
    switch (id) {
        case kFrameRateSetting:
            // A frame rate stands only if the current state offers it, so none is accepted while
            // the list is empty.
            return rates.contains(rate);
        case kResolutionSetting:
            // "Time Lapse Video" has no frame rate, and takes the resolutions
            // it has.
            if (rates.isEmpty() && settings->value(QString::number(kVideoSubModeSetting)) != 1)
                return false;
            break;
        case kVideoProtuneSetting:
        case kVideoFormatSetting:
        case kVideoSubModeSetting:
            break;
        default:
            // Settings that do not bear on the frame rate are accepted without a check.
            return true;
    }
    // Keeps an offered rate, or else its NTSC/PAL counterpart, or else the first offered. Black at
    // 1080 and 60 (5) switched to PAL moves to 50 (6); Black at 60 switched to 4K (1), which
    // offers {8, 10}, moves to 30 (8). An empty list leaves the rate as it was.
    if (!rates.isEmpty() && !rates.contains(rate))
        settings->insert(rateKey, rates.contains(counterpart(rate)) ? counterpart(rate) : rates.first());
    return true;
}

const QList<int>& statusItems()
{
    // This order is the order of the status object in statusJson.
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
    // Indexed by burst-rate code 0 to 8; other codes give 0 photos.
    static const int counts[] = {3, 5, 10, 10, 10, 30, 30, 30, 30};
    if (code < 0 || code > 8)
        return 0;
    return counts[code];
}

int continuousCount(int code)
{
    // Codes 0 to 2, the codes setting 18 accepts; others give 0.
    static const int counts[] = {3, 5, 10};
    if (code < 0 || code > 2)
        return 0;
    return counts[code];
}

int videoPhotoIntervalMs(int code)
{
    static const int seconds[] = {0, 5, 10, 30, 60};
    // Code 0 returns before the table is read, so its entry is never used. Codes 1 to 4 give 5,
    // 10, 30 and 60 seconds; code 3 gives 30000 ms.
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
    // Codes are seconds, so 300 gives 300000 ms. A code not in the list, such as 2, gives 0.
    if (!known.contains(code))
        return 0;
    return code == 0 ? 1000 : code * 1000;
}

}  // namespace hero4
}  // namespace camera_sim
