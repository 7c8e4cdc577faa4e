/*
 * Answers what a HERO3-family model offers from per-model tables. Each table kind is an array of
 * entries whose ModelSet picks the model. forModel returns the first entry that holds the
 * connected model, and lineFor then scans that model's lines for the first whose resolution equals
 * the camera's and whose condition holds in the state. resolutions filters one model's list by
 * Protune, frameRates and fieldsOfView read one line's cell, and videoModes flattens a whole rate
 * table. Every table is const, and no state is shared between calls.
 */
#include "hero3_video_choices.h"

#include <algorithm>
#include <cstddef>

namespace hero3_rows {

namespace {

using namespace models;

// The resolution lists, rate tables and view tables all use this one text, and protuneAvailableAt
// compares against the same text.
constexpr char kWvga[] = "WVGA";

// A fixed array of table lines, kept with the models it belongs to.
template <class Line>
struct model_lines {
    ModelSet models;
    const Line* first = nullptr;
    std::size_t count = 0;

    const Line* begin() const { return first; }
    const Line* end() const { return first + count; }
};

// N is deduced from the array reference, so a count never has to be written by hand: kWhiteRates
// gives a count of 4.
template <class Line, std::size_t N>
constexpr model_lines<Line> linesOf(ModelSet models, const Line (&lines)[N])
{
    return {models, lines, N};
}

// The texts of a table cell, up to its first empty slot.
template <std::size_t N>
QStringList texts(const char* const (&values)[N])
{
    QStringList out;
    // Null slots are skipped. Slots left out of a brace initializer are null, so the cell {"W",
    // "N"} in a three-slot array gives two texts.
    for (const char* value : values) {
        if (value)
            out << QLatin1String(value);
    }
    return out;
}

// ---- resolution: in screen order, "WVGA" last ----------------------------------------

struct resolution_list {
    ModelSet models;
    // Eleven slots fit the longest list, the HERO3+ Black's eleven resolutions.
    const char* rows[11];
};

// forModel takes the first entry that holds the model, and each of the five HERO3-family models
// appears in exactly one entry here.
const resolution_list kResolutions[] = {
    {kHero3PlusBlack,
     {"4K-17:9", "4K", "2.7K-17:9", "2.7K", "1440", "1080 S", "1080", "960", "720 S", "720", kWvga}},
    {kHero3Black, {"4K-17:9", "4K", "2.7K-17:9", "2.7K", "1440", "1080", "960", "720", kWvga}},
    {kHero3Silver | kHero3PlusSilver | kHero3White, {"1080", "960", "720", kWvga}},
};

// ---- frame rate: per resolution and video standard, fastest first ----------------------

struct rate_line {
    const char* res;
    // When two lines share a resolution and one is protune_on while the other is protune_off,
    // lineFor picks between them. If the state reads neither on nor off, neither line holds, and
    // that resolution yields an empty list.
    when protune;  // any, protune_on or protune_off
    // Unused slots are null. Four slots fit the longest list here, such as 1080's "60", "48",
    // "30", "24".
    const char* ntsc[4];
    const char* pal[4];
};

const rate_line kPlusBlackRates[] = {
    {"4K-17:9", when::any, {"12"}, {"12"}},
    {"4K", when::any, {"15"}, {"12.5"}},
    {"2.7K-17:9", when::any, {"24"}, {"24"}},
    {"2.7K", when::any, {"30"}, {"25"}},
    {"1440", when::any, {"48", "30", "24"}, {"48", "25", "24"}},
    {"1080 S", when::any, {"60", "48", "30", "24"}, {"50", "48", "25", "24"}},
    {"1080", when::any, {"60", "48", "30", "24"}, {"50", "48", "25", "24"}},
    {"960", when::protune_on, {"100", "60"}, {"100", "50"}},
    {"960", when::protune_off, {"100", "60", "48"}, {"100", "50", "48"}},
    {"720 S", when::any, {"100", "60", "48"}, {"100", "50", "48"}},
    {"720", when::any, {"120", "60"}, {"100", "50"}},
    {kWvga, when::any, {"240"}, {"240"}},
};

const rate_line kBlackRates[] = {
    {"4K-17:9", when::any, {"12"}, {"12"}},
    {"4K", when::any, {"15"}, {"12.5"}},
    {"2.7K-17:9", when::any, {"24"}, {"24"}},
    {"2.7K", when::any, {"30"}, {"25"}},
    {"1440", when::any, {"48", "30", "24"}, {"48", "25", "24"}},
    {"1080", when::any, {"60", "48", "30", "24"}, {"50", "48", "25", "24"}},
    {"960", when::protune_on, {"100"}, {"100"}},
    {"960", when::protune_off, {"100", "48"}, {"100", "48"}},
    {"720", when::any, {"120", "60"}, {"100", "50"}},
    {kWvga, when::any, {"240"}, {"240"}},
};

const rate_line kPlusSilverRates[] = {
    {"1080", when::any, {"60", "30"}, {"50", "25"}},
    {"960", when::any, {"60", "30"}, {"50", "25"}},
    {"720", when::any, {"120", "60", "30"}, {"100", "50", "25"}},
    {kWvga, when::any, {"120", "60"}, {"100", "50"}},
};

// In NTSC the Silver's 960 offers 48, not 60.
const rate_line kSilverRates[] = {
    {"1080", when::any, {"30", "24"}, {"25", "24"}},
    {"960", when::any, {"48", "30"}, {"50", "25"}},
    {"720", when::protune_on, {"60"}, {"50"}},
    {"720", when::protune_off, {"60", "30"}, {"50", "25"}},
    {kWvga, when::any, {"120"}, {"100"}},
};

const rate_line kWhiteRates[] = {
    {"1080", when::any, {"30"}, {"25"}},
    {"960", when::any, {"30"}, {"25"}},
    {"720", when::any, {"60", "30"}, {"50", "25"}},
    {kWvga, when::any, {"60"}, {"50"}},
};

const model_lines<rate_line> kRates[] = {
    linesOf(kHero3PlusBlack, kPlusBlackRates),   linesOf(kHero3Black, kBlackRates),
    linesOf(kHero3PlusSilver, kPlusSilverRates), linesOf(kHero3Silver, kSilverRates),
    linesOf(kHero3White, kWhiteRates),
};

// ---- field of view: per resolution, in screen order ------------------------------------

struct view_line {
    const char* res;
    when condition;
    const char* rows[3];
};

const view_line kPlusBlackViews[] = {
    {"4K-17:9", when::any, {"W"}},
    {"4K", when::any, {"W"}},
    {"2.7K-17:9", when::any, {"W", "M"}},
    {"2.7K", when::any, {"W", "M"}},
    {"1440", when::any, {"W"}},
    {"1080 S", when::any, {"W"}},
    {"1080", when::any, {"W", "M", "N"}},
    {"960", when::any, {"W"}},
    {"720 S", when::any, {"W"}},
    {"720", when::fast_rate, {"W", "N"}},
    {"720", when::other_rate, {"W", "M", "N"}},
    {kWvga, when::any, {"W"}},
};

const view_line kBlackViews[] = {
    {"4K-17:9", when::any, {"W"}},
    {"4K", when::any, {"W"}},
    {"2.7K-17:9", when::any, {"W"}},
    {"2.7K", when::any, {"W"}},
    {"1440", when::any, {"W"}},
    {"1080", when::any, {"W", "M", "N"}},
    {"960", when::any, {"W"}},
    {"720", when::fast_rate, {"W", "N"}},
    {"720", when::other_rate, {"W", "M", "N"}},
    {kWvga, when::any, {"W"}},
};

const view_line kPlusSilverViews[] = {
    {"1080", when::any, {"W", "M", "N"}},
    {"960", when::any, {"W"}},
    {"720", when::any, {"W", "M", "N"}},
    {kWvga, when::any, {"W"}},
};

const view_line kSilverViews[] = {
    {"1080", when::protune_on, {"W", "M"}},
    {"1080", when::protune_off, {"W", "M", "N"}},
    {"960", when::any, {"W"}},
    {"720", when::any, {"W"}},
    {kWvga, when::any, {"W"}},
};

// The White has no entry, so fieldsOfView finds no line for it and returns an empty list.
const model_lines<view_line> kViews[] = {
    linesOf(kHero3PlusBlack, kPlusBlackViews),
    linesOf(kHero3Black, kBlackViews),
    linesOf(kHero3PlusSilver, kPlusSilverViews),
    linesOf(kHero3Silver, kSilverViews),
};

// ---- reading the tables ------------------------------------------------------------------

// The entry of `tables` for the model, or null.
template <class Table, std::size_t N>
const Table* forModel(const Table (&tables)[N], std::optional<CameraModel> model)
{
    // A nullopt model is contained in no set, so the result is null.
    for (const Table& t : tables) {
        if (t.models.contains(model))
            return &t;
    }
    return nullptr;
}

// The line of the model's table for the camera's resolution and state, or null.
template <class Line, std::size_t N>
const Line* lineFor(const model_lines<Line> (&tables)[N], const video_state& s, when Line::*condition)
{
    const model_lines<Line>* lines = forModel(tables, s.model);
    if (!lines)
        return nullptr;
    for (const Line& line : *lines) {
        // The condition is read through the member pointer, so this one routine serves both
        // rate_line::protune and view_line::condition. Lines are tried in table order.
        if (s.res == QLatin1String(line.res) && holds(line.*condition, s))
            return &line;
    }
    return nullptr;
}

// Whether the standard is NTSC, PAL, or (nullopt) neither.
std::optional<bool> isNtsc(const QString& standard)
{
    // Only these two exact texts are recognised; "ntsc" or an empty string gives nullopt, and both
    // callers then return an empty list.
    if (standard == QLatin1String("NTSC"))
        return true;
    if (standard == QLatin1String("PAL"))
        return false;
    return std::nullopt;
}

}  // namespace

bool protuneAvailableAt(const QString& res)
{
    return res != QLatin1String(kWvga);
}

bool holds(when w, const video_state& s)
{
    switch (w) {
        case when::any:
            return true;
        case when::protune_on:
            return s.protuneOn;
        case when::protune_off:
            return s.protuneOff;
        case when::fast_rate:
        case when::other_rate: {
            // Only "120" and "100" count as fast. On the HERO3 Black at "720", a rate of "120"
            // gives W and N, while "60" gives W, M and N.
            const bool fast = s.fps == QLatin1String("120") || s.fps == QLatin1String("100");
            return fast == (w == when::fast_rate);
        }
    }
    // Reached only for a value outside the enum's five conditions.
    return false;
}

QStringList resolutions(const video_state& s)
{
    const resolution_list* list = forModel(kResolutions, s.model);
    if (!list)
        return {};
    // Only models in kWithProtune can lose "WVGA"; the White and the HERO3+ Silver always keep it.
    const bool protuneModel = kWithProtune.contains(s.model);
    QStringList out;
    for (const QString& res : texts(list->rows)) {
        // For example, a HERO3 Black with protuneOn gets its nine resolutions minus "WVGA",
        // leaving eight. When the state reads neither on nor off, "WVGA" is dropped as well,
        // because only protuneOff keeps it.
        if (protuneAvailableAt(res) || !protuneModel || s.protuneOff)
            out << res;
    }
    return out;
}

QStringList frameRates(const video_state& s, const QString& standard, rate_order order)
{
    const std::optional<bool> ntsc = isNtsc(standard);
    if (!ntsc)
        return {};
    // The lookup uses each rate line's Protune condition, so on the HERO3 Black at "960" the
    // Protune state chooses between {"100"} and {"100", "48"}.
    const rate_line* line = lineFor(kRates, s, &rate_line::protune);
    if (!line)
        return {};
    // Tables list rates fastest first. For the HERO3 Black at "1080" under PAL, the list is 50,
    // 48, 25, 24, and slowest_first reverses it to 24, 25, 48, 50.
    QStringList out = *ntsc ? texts(line->ntsc) : texts(line->pal);
    if (order == rate_order::slowest_first)
        std::reverse(out.begin(), out.end());
    return out;
}

QStringList fieldsOfView(const video_state& s)
{
    const view_line* line = lineFor(kViews, s, &view_line::condition);
    return line ? texts(line->rows) : QStringList();
}

QVector<video_mode> videoModes(CameraModel model, const QString& standard)
{
    const std::optional<bool> ntsc = isNtsc(standard);
    // Conditions are ignored here, so several lines for one resolution all contribute. Under NTSC
    // the HERO3 Black's "960" gives (960, 100) from its protune_on line, then (960, 100) and (960,
    // 48), so the pairs can repeat.
    const model_lines<rate_line>* lines = forModel(kRates, model);
    if (!ntsc || !lines)
        return {};
    QVector<video_mode> out;
    for (const rate_line& line : *lines) {
        for (const QString& fps : *ntsc ? texts(line.ntsc) : texts(line.pal))
            out.append({QLatin1String(line.res), fps});
    }
    return out;
}

}  // namespace hero3_rows
