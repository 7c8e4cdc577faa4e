/*
 * Chooses the frame rates a HERO4-family camera offers for its current video sub-mode and
 * resolution. rate_key::of gathers the model, sub-mode, resolution, video format, firmware
 * generation and Protune reading. frame_rates walks kLines in order and returns the first holding
 * line's rates for the format, together with how the current rate is checked. rate_list then maps
 * between the camera's rate and a row: checked_row finds the row to check, and rate_at gives the
 * rate a clicked row stands for.
 */
#include "hero4_frame_rate_table.h"

#include "camera.h"
#include "sharing.h"

#include <cstdint>

namespace hero4_rates {

namespace {

using namespace models;

// The video sub-modes a line holds for.
enum sub_mode_bits : std::uint8_t {
    // These are bits, so one line can hold for several sub-modes; kVideoLooping covers both
    // "Video" and "Looping".
    kVideo = 1,
    kLooping = 2,
    kVideoPhoto = 4,
    kVideoLooping = kVideo | kLooping
};

// What else a line needs besides sub-mode and resolution.
enum class needs : std::uint8_t {
    nothing,
    newer_firmware,  // the HERO4 Black's newer firmware generation
    older_firmware,
    protune_on,  // the Session's Protune reads "ON"
};

// Six slots fit the longest lists, the HERO4 Black "1080" lines. Unused slots are null, and
// texts() drops them.
constexpr int kMostRates = 6;

// One line: the rates under each video format, highest first.  A line
// without PAL rates does not read the format: its NTSC rates hold for any.
struct rate_line {
    ModelSet models;
    std::uint8_t sub_modes;
    const char* resolution;
    needs condition;
    // kMatch checks the row equal to the camera's rate. kFirst always checks the first row; every
    // kFirst line has a single rate.
    check_mode check;
    const char* ntsc[kMostRates];
    const char* pal[kMostRates];
};

constexpr check_mode kMatch = check_mode::on_match;
constexpr check_mode kFirst = check_mode::always_first;
constexpr needs kAny = needs::nothing;
constexpr needs kNewer = needs::newer_firmware;
constexpr needs kOlder = needs::older_firmware;
constexpr needs kProtuneOn = needs::protune_on;

// Lines are tried in order; the first that holds gives the list.
// clang-format off
const rate_line kLines[] = {
    // HERO4 Black, "Video" and "Looping".
    {kHero4Black, kVideoLooping, "4K S",     kAny,   kFirst, {"24"}, {}},
    {kHero4Black, kVideoLooping, "4K",       kAny,   kMatch, {"30", "24"}, {"25", "24"}},
    {kHero4Black, kVideoLooping, "2.7K S",   kAny,   kFirst, {"30"}, {"25"}},
    {kHero4Black, kVideoLooping, "2.7K",     kNewer, kMatch, {"60", "48", "30", "24"}, {"50", "48", "25", "24"}},
    {kHero4Black, kVideoLooping, "2.7K",     kOlder, kMatch, {"48", "30", "24"}, {"48", "25", "24"}},
    {kHero4Black, kVideoLooping, "2.7K-4:3", kAny,   kFirst, {"30"}, {"25"}},
    {kHero4Black, kVideoLooping, "1440",     kAny,   kMatch, {"80", "60", "48", "30", "24"}, {"80", "50", "48", "25", "24"}},
    {kHero4Black, kVideoLooping, "1080 S",   kAny,   kMatch, {"80", "60", "48", "30", "24"}, {"80", "50", "48", "25", "24"}},
    {kHero4Black, kVideoLooping, "1080",     kAny,   kMatch, {"120", "90", "60", "48", "30", "24"},
                                                             {"120", "90", "50", "48", "25", "24"}},
    {kHero4Black, kVideoLooping, "960",      kAny,   kMatch, {"120", "60"}, {"120", "50"}},
    {kHero4Black, kVideoLooping, "720 S",    kAny,   kMatch, {"120", "60"}, {"120", "50"}},
    {kHero4Black, kVideoLooping, "720",      kNewer, kMatch, {"240", "120", "60", "30"}, {"240", "120", "50", "25"}},
    {kHero4Black, kVideoLooping, "720",      kOlder, kMatch, {"120", "60", "30"}, {"120", "50", "25"}},
    {kHero4Black, kVideoLooping, "WVGA",     kAny,   kFirst, {"240"}, {}},
    // HERO4 Silver, "Video" and "Looping".
    {kHero4Silver, kVideoLooping, "4K",      kAny,   kFirst, {"15"}, {"12.5"}},
    {kHero4Silver, kVideoLooping, "2.7K",    kAny,   kMatch, {"30", "24"}, {"25", "24"}},
    {kHero4Silver, kVideoLooping, "1440",    kAny,   kMatch, {"48", "30", "24"}, {"48", "25", "24"}},
    {kHero4Silver, kVideoLooping, "1080 S",  kAny,   kMatch, {"60", "48", "30", "24"}, {"50", "48", "25", "24"}},
    {kHero4Silver, kVideoLooping, "1080",    kAny,   kMatch, {"60", "48", "30", "24"}, {"50", "48", "25", "24"}},
    {kHero4Silver, kVideoLooping, "960",     kAny,   kMatch, {"100", "60"}, {"100", "50"}},
    {kHero4Silver, kVideoLooping, "720 S",   kAny,   kMatch, {"100", "60"}, {"100", "50"}},
    {kHero4Silver, kVideoLooping, "720",     kAny,   kMatch, {"120", "60", "30"}, {"120", "50", "25"}},
    {kHero4Silver, kVideoLooping, "WVGA",    kAny,   kFirst, {"240"}, {}},
    // HERO4 Black and Silver, "Video + Photo".
    {kHero4BlackSilver, kVideoPhoto, "1440", kAny,   kFirst, {"24"}, {}},
    {kHero4BlackSilver, kVideoPhoto, "1080", kAny,   kMatch, {"30", "24"}, {"25", "24"}},
    {kHero4BlackSilver, kVideoPhoto, "720",  kAny,   kMatch, {"60", "30"}, {"50", "25"}},
    // HERO4 Session, "Video" and "Looping"; Protune narrows "960" under "Video" only.
    {kHero4Session, kVideoLooping, "1440",   kAny,   kMatch, {"30"}, {"25"}},
    {kHero4Session, kVideoLooping, "1080 S", kAny,   kMatch, {"48", "30"}, {"48", "25"}},
    {kHero4Session, kVideoLooping, "1080",   kAny,   kMatch, {"60", "30"}, {"50", "25"}},
    {kHero4Session, kVideo,        "960",    kProtuneOn, kMatch, {"60"}, {"50"}},
    {kHero4Session, kVideoLooping, "960",    kAny,   kMatch, {"60", "30"}, {"50", "25"}},
    {kHero4Session, kVideoLooping, "720 S",  kAny,   kMatch, {"60", "30"}, {"50", "25"}},
    {kHero4Session, kVideoLooping, "720",    kAny,   kMatch, {"100", "60", "30"}, {"100", "50", "25"}},
    {kHero4Session, kVideoLooping, "WVGA",   kAny,   kFirst, {"120"}, {}},
};
// clang-format on

std::uint8_t sub_mode_bit(const QString& sub_mode)
{
    if (sub_mode == QLatin1String("Video"))
        return kVideo;
    if (sub_mode == QLatin1String("Looping"))
        return kLooping;
    if (sub_mode == QLatin1String("Video + Photo"))
        return kVideoPhoto;
    // Zero shares no bit with any line's sub_modes, so frame_rates returns an empty list for such
    // a sub-mode.
    return 0;  // "Time Lapse Video" and any text the camera did not report
}

bool holds(needs condition, const rate_key& key)
{
    switch (condition) {
        case needs::nothing:
            return true;
        case needs::newer_firmware:
            return key.new_firmware;
        case needs::older_firmware:
            return !key.new_firmware;
        case needs::protune_on:
            return key.protune == QLatin1String("ON");
    }
    // Reached only for a value outside the enum; a line with such a condition never holds.
    return false;
}

QStringList texts(const char* const (&rates)[kMostRates])
{
    QStringList out;
    for (const char* rate : rates) {
        if (rate)
            out << QLatin1String(rate);
    }
    return out;
}

}  // namespace

// The firmware generation comes from sharing; every other field is a current camera reading.
rate_key rate_key::of(const camera& cam, sharing& share)
{
    rate_key key;
    key.model = cam.connectedModel();
    key.video_sub_mode = cam.getCurrentVideoSubMode();
    key.resolution = cam.getCurrentVideoRes();
    key.format = cam.getCurrentCvbs();
    key.new_firmware = share.is_new_gopro_hero4();
    key.protune = cam.getCurrentVideoProtune();
    return key;
}

int rate_list::checked_row(const QString& current) const
{
    // -1 means no row is checked. Under on_match, indexOf also gives -1 when the camera's rate is
    // not in the list.
    if (rates.isEmpty())
        return -1;
    // Example: a HERO4 Black at "2.7K S" in NTSC gives {"30"}, so row 0 is checked even if the
    // camera reports "24".
    return check == check_mode::always_first ? 0 : int(rates.indexOf(current));
}

QString rate_list::rate_at(int row) const
{
    // Under always_first, any row, even one out of range, gives the first rate; otherwise a row
    // outside the list gives an empty string.
    if (check == check_mode::always_first && !rates.isEmpty())
        return rates.first();
    return row >= 0 && row < rates.size() ? rates[row] : QString();
}

rate_list frame_rates(const rate_key& key)
{
    const std::uint8_t sub_mode = sub_mode_bit(key.video_sub_mode);
    // Order matters. The Session's Protune "960" line sits before its general "960" line, so under
    // "Video" with Protune "ON" it yields {"60"}. With Protune off, or under "Looping", the
    // general line gives {"60", "30"}.
    for (const rate_line& line : kLines) {
        if (!line.models.contains(key.model) || !(line.sub_modes & sub_mode) ||
            key.resolution != QLatin1String(line.resolution) || !holds(line.condition, key))
            continue;
        rate_list list;
        list.check = line.check;
        // A line whose first PAL slot is null uses its NTSC rates under any format. For example,
        // the Black's "WVGA" gives {"240"} under PAL too.
        if (!line.pal[0])
            list.rates = texts(line.ntsc);  // the format is not read
        else if (key.format == QLatin1String("NTSC"))
            list.rates = texts(line.ntsc);
        else if (key.format == QLatin1String("PAL"))
            list.rates = texts(line.pal);
        return list;  // a format neither NTSC nor PAL: no rates
    }
    // No line holds, so the rates are empty and checked_row gives -1.
    return {};
}

}  // namespace hero4_rates
