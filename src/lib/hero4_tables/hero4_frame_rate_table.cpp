#include "hero4_frame_rate_table.h"

#include <cstdint>

namespace hero4_rates {

namespace {

using namespace models;

// The video sub-modes a line holds for.  kOther stands for every other
// text: "Time Lapse Video", a photo or multi-shot sub-mode, or nothing yet.
enum sub_mode_bits : std::uint8_t {
    kVideo = 1,
    kLooping = 2,
    kVideoPhoto = 4,
    kOther = 8,
    kVideoLooping = kVideo | kLooping,
    kAnySubMode = kVideo | kLooping | kVideoPhoto | kOther
};

// The programs a line belongs to.
enum program_bits : std::uint8_t { kA = 1, kB = 2, kBoth = kA | kB };

// What else a line needs besides sub-mode and resolution.
enum class needs : std::uint8_t {
    nothing,
    newer_firmware,  // the HERO4 Black's newer firmware generation
    older_firmware,
    protune_on,  // the Session's Protune reads "ON"
    protune_off,
};

constexpr int kMostRates = 6;

// One line: the rates under each video format, highest first.  A line
// without PAL rates does not read the format: its NTSC rates hold for any.
struct rate_line {
    std::uint8_t programs;
    ModelSet models;
    std::uint8_t sub_modes;
    const char* resolution;
    needs condition;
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
constexpr needs kProtuneOff = needs::protune_off;

// Lines are tried in order; the first that holds gives the list.
// clang-format off
const rate_line kLines[] = {
    // HERO4 Black, "Video" and "Looping".
    {kBoth, kHero4Black, kVideoLooping, "4K S",     kAny,   kFirst, {"24"}, {}},
    {kBoth, kHero4Black, kVideoLooping, "4K",       kAny,   kMatch, {"30", "24"}, {"25", "24"}},
    {kBoth, kHero4Black, kVideoLooping, "2.7K S",   kAny,   kFirst, {"30"}, {"25"}},
    {kBoth, kHero4Black, kVideoLooping, "2.7K",     kNewer, kMatch, {"60", "48", "30", "24"}, {"50", "48", "25", "24"}},
    {kA,    kHero4Black, kVideoLooping, "2.7K",     kOlder, kMatch, {"48", "30", "24"}, {"48", "25", "24"}},
    {kB,    kHero4Black, kVideoLooping, "2.7K",     kOlder, kMatch, {"48", "30", "24"}, {"50", "25", "24"}},
    {kBoth, kHero4Black, kVideoLooping, "2.7K-4:3", kAny,   kFirst, {"30"}, {"25"}},
    {kBoth, kHero4Black, kVideoLooping, "1440",     kAny,   kMatch, {"80", "60", "48", "30", "24"}, {"80", "50", "48", "25", "24"}},
    {kBoth, kHero4Black, kVideoLooping, "1080 S",   kAny,   kMatch, {"80", "60", "48", "30", "24"}, {"80", "50", "48", "25", "24"}},
    {kBoth, kHero4Black, kVideoLooping, "1080",     kAny,   kMatch, {"120", "90", "60", "48", "30", "24"},
                                                             {"120", "90", "50", "48", "25", "24"}},
    {kBoth, kHero4Black, kVideoLooping, "960",      kAny,   kMatch, {"120", "60"}, {"120", "50"}},
    {kBoth, kHero4Black, kVideoLooping, "720 S",    kAny,   kMatch, {"120", "60"}, {"120", "50"}},
    {kBoth, kHero4Black, kVideoLooping, "720",      kNewer, kMatch, {"240", "120", "60", "30"}, {"240", "120", "50", "25"}},
    {kBoth, kHero4Black, kVideoLooping, "720",      kOlder, kMatch, {"120", "60", "30"}, {"120", "50", "25"}},
    {kBoth, kHero4Black, kVideoLooping, "WVGA",     kAny,   kFirst, {"240"}, {}},
    // HERO4 Silver, "Video" and "Looping".
    {kBoth, kHero4Silver, kVideoLooping, "4K",      kAny,   kFirst, {"15"}, {"12.5"}},
    {kBoth, kHero4Silver, kVideoLooping, "2.7K",    kAny,   kMatch, {"30", "24"}, {"25", "24"}},
    {kBoth, kHero4Silver, kVideoLooping, "1440",    kAny,   kMatch, {"48", "30", "24"}, {"48", "25", "24"}},
    {kBoth, kHero4Silver, kVideoLooping, "1080 S",  kAny,   kMatch, {"60", "48", "30", "24"}, {"50", "48", "25", "24"}},
    {kBoth, kHero4Silver, kVideoLooping, "1080",    kAny,   kMatch, {"60", "48", "30", "24"}, {"50", "48", "25", "24"}},
    {kBoth, kHero4Silver, kVideoLooping, "960",     kAny,   kMatch, {"100", "60"}, {"100", "50"}},
    {kBoth, kHero4Silver, kVideoLooping, "720 S",   kAny,   kMatch, {"100", "60"}, {"100", "50"}},
    {kBoth, kHero4Silver, kVideoLooping, "720",     kAny,   kMatch, {"120", "60", "30"}, {"120", "50", "25"}},
    {kBoth, kHero4Silver, kVideoLooping, "WVGA",    kAny,   kFirst, {"240"}, {}},
    // HERO4 Black and Silver, "Video + Photo".
    {kBoth, kHero4BlackSilver, kVideoPhoto, "1440", kAny,   kFirst, {"24"}, {}},
    {kBoth, kHero4BlackSilver, kVideoPhoto, "1080", kAny,   kMatch, {"30", "24"}, {"25", "24"}},
    {kBoth, kHero4BlackSilver, kVideoPhoto, "720",  kAny,   kMatch, {"60", "30"}, {"50", "25"}},
    // HERO4 Session in remote_ui_a, "Video" and "Looping"; Protune narrows "960"
    // under "Video" only.
    {kA,    kHero4Session, kVideoLooping, "1440",   kAny,   kMatch, {"30"}, {"25"}},
    {kA,    kHero4Session, kVideoLooping, "1080 S", kAny,   kMatch, {"48", "30"}, {"48", "25"}},
    {kA,    kHero4Session, kVideoLooping, "1080",   kAny,   kMatch, {"60", "30"}, {"50", "25"}},
    {kA,    kHero4Session, kVideo,        "960",    kProtuneOn, kMatch, {"60"}, {"50"}},
    {kA,    kHero4Session, kVideoLooping, "960",    kAny,   kMatch, {"60", "30"}, {"50", "25"}},
    {kA,    kHero4Session, kVideoLooping, "720 S",  kAny,   kMatch, {"60", "30"}, {"50", "25"}},
    {kA,    kHero4Session, kVideoLooping, "720",    kAny,   kMatch, {"100", "60", "30"}, {"100", "50", "25"}},
    {kA,    kHero4Session, kVideoLooping, "WVGA",   kAny,   kFirst, {"120"}, {}},
    // HERO4 Session in remote_ui_b: with Protune off the same rates in every
    // sub-mode; with Protune on three resolutions, in "Video" only.
    {kB,    kHero4Session, kAnySubMode,   "1440",   kProtuneOff, kMatch, {"30"}, {"25"}},
    {kB,    kHero4Session, kAnySubMode,   "1080 S", kProtuneOff, kMatch, {"48", "30"}, {"48", "25"}},
    {kB,    kHero4Session, kAnySubMode,   "1080",   kProtuneOff, kMatch, {"60", "30"}, {"50", "25"}},
    {kB,    kHero4Session, kAnySubMode,   "960",    kProtuneOff, kMatch, {"60", "30"}, {"50", "25"}},
    {kB,    kHero4Session, kAnySubMode,   "720 S",  kProtuneOff, kMatch, {"60", "30"}, {"50", "25"}},
    {kB,    kHero4Session, kAnySubMode,   "720",    kProtuneOff, kMatch, {"100", "60", "30"}, {"100", "50", "25"}},
    {kB,    kHero4Session, kAnySubMode,   "WVGA",   kProtuneOff, kMatch, {"120"}, {"100"}},
    {kB,    kHero4Session, kVideo,        "1440",   kProtuneOn,  kMatch, {"30"}, {"25"}},
    {kB,    kHero4Session, kVideo,        "1080",   kProtuneOn,  kMatch, {"60", "30"}, {"50", "25"}},
    {kB,    kHero4Session, kVideo,        "960",    kProtuneOn,  kMatch, {"60"}, {"50"}},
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
    return kOther;  // "Time Lapse Video" and any text the camera did not report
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
        case needs::protune_off:
            return key.protune == QLatin1String("OFF");
    }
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

int rate_list::checked_row(const QString& current) const
{
    if (rates.isEmpty())
        return -1;
    return check == check_mode::always_first ? 0 : int(rates.indexOf(current));
}

QString rate_list::rate_at(int row) const
{
    if (check == check_mode::always_first && !rates.isEmpty())
        return rates.first();
    return row >= 0 && row < rates.size() ? rates[row] : QString();
}

rate_list frame_rates(const rate_key& key, Program program)
{
    const std::uint8_t sub_mode = sub_mode_bit(key.video_sub_mode);
    const std::uint8_t here = program == Program::RemoteUiA ? kA : kB;
    for (const rate_line& line : kLines) {
        if (!(line.programs & here) || !line.models.contains(key.model) || !(line.sub_modes & sub_mode) ||
            key.resolution != QLatin1String(line.resolution) || !holds(line.condition, key))
            continue;
        rate_list list;
        list.check = line.check;
        if (!line.pal[0])
            list.rates = texts(line.ntsc);  // the format is not read
        else if (key.format == QLatin1String("NTSC"))
            list.rates = texts(line.ntsc);
        else if (key.format == QLatin1String("PAL"))
            list.rates = texts(line.pal);
        return list;  // a format neither NTSC nor PAL: no rates
    }
    return {};
}

}  // namespace hero4_rates
