/*
 * Holds the Hero3-family settings table and the per-model rules that tie video resolution, frame
 * rate and field of view together. Each model gets a column index from modelColumn. The settings
 * table gives each command its place in the status bytes, with codes and defaults per column. The
 * rate and view tables list, per column and resolution, what the camera offers under given
 * conditions. acceptsVideoSetting judges a new VV, FS or FV against the current settings, and
 * settleVideoSettings then pulls FS and FV back into what the resolution offers. The remaining
 * functions turn burst, time-lapse and interval codes into counts and milliseconds.
 */
#include "hero3_tables.h"

#include <QByteArray>

namespace camera_sim {
namespace hero3 {

// Keys outside the five Hero3 columns give -1. That makes acceptsVideoSetting accept everything
// and settleVideoSettings do nothing.
int modelColumn(ModelKey key)
{
    switch (key) {
        case ModelKey::Hero3White:
            return kWhite;
        case ModelKey::Hero3Silver:
            return kSilver;
        case ModelKey::Hero3Black:
            return kBlack;
        case ModelKey::Hero3PlusSilver:
            return kPlusSilver;
        case ModelKey::Hero3PlusBlack:
            return kPlusBlack;
        default:
            return -1;
    }
}

namespace {

// Inclusive at both ends: range(3, 6) is {3, 4, 5, 6}. A first value greater than the last gives
// an empty list.
QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

// same and all copy one codes list, or one default, into every column.
std::array<QList<int>, kModelCount> same(const QList<int>& codes)
{
    return {codes, codes, codes, codes, codes};
}

std::array<int, kModelCount> all(int value)
{
    return {value, value, value, value, value};
}

}  // namespace

// Each row holds the command, its byte in camera/sx, the bit shift, the mask, whether a setting
// reply returns the whole byte, then the per-column codes and defaults. Several rows share a byte
// through shift and mask: "LW", "PT" and "CO" use bits 6, 1 and 7 of byte 30. "GA" and "SP" use
// the two-bit fields at 0 and 2 of byte 52. "UP", "OB", "OS" and "VM" use bits 2 to 5 of byte 18.
const QList<Setting>& settings()
{
    // Columns of codes and defaults: WHITE, SILVER, BLACK, 3+SILVER, 3+BLACK.
    static const QList<Setting> table = {
        // Video resolution, frame rate, field of view.
        {"VV",
         50,
         0,
         0xFF,
         false,
         {range(0, 3), range(0, 3), range(0, 8), range(0, 3), range(0, 10)},
         all(3)},
        {"FS",
         51,
         0,
         0xFF,
         false,
         {QList<int>{3, 4, 6, 7}, QList<int>{2, 3, 4, 5, 6, 7, 8, 9}, range(0, 11),
          QList<int>{3, 4, 6, 7, 8, 9}, range(0, 11)},
         all(4)},
        {"FV", 7, 0, 0xFF, false, {QList<int>{}, range(0, 2), range(0, 2), range(0, 2), range(0, 2)}, all(0)},
        // Photo resolution; the WHITE reports 5MP wide and cannot change it.
        {"PR",
         8,
         0,
         0xFF,
         false,
         {QList<int>{}, range(0, 3), range(3, 6), QList<int>{3, 4, 8}, range(3, 6)},
         {2, 0, 5, 8, 5}},
        // Continuous rate: pictures per second, 0 for single shots.
        {"CS",
         33,
         0,
         0xFF,
         false,
         {QList<int>{}, QList<int>{}, QList<int>{0, 3, 5, 10}, QList<int>{}, QList<int>{0, 3, 5, 10}},
         all(0)},
        // Burst rate; the WHITE has its one rate only.
        {"BU",
         32,
         0,
         0xFF,
         false,
         {QList<int>{}, range(0, 3), range(0, 6), range(0, 3), range(0, 6)},
         all(0)},
        // Time-lapse interval: seconds, 0 for half a second.
        {"TI", 5, 0, 0xFF, false, same({0, 1, 2, 5, 10, 30, 60}), all(1)},
        // Spot meter, low light, video + photo interval, looping video.
        {"EX", 4, 0, 0xFF, false, same(range(0, 1)), all(0)},
        {"LW", 30, 6, 1, false, same(range(0, 1)), all(0)},
        {"PN", 36, 0, 0xFF, false, same(range(0, 4)), all(0)},
        {"LO", 37, 0, 0xFF, false, same(range(0, 5)), all(0)},
        // Protune and its options.
        {"PT", 30, 1, 1, true, same(range(0, 1)), all(0)},
        {"WB", 34, 0, 0xFF, false, same(range(0, 4)), all(0)},
        {"CO", 30, 7, 1, false, same(range(0, 1)), all(0)},
        {"GA", 52, 0, 3, false, same(range(0, 2)), all(0)},
        {"SP", 52, 2, 3, false, same(range(0, 2)), all(0)},
        {"EV", 53, 0, 0xFF, false, same(range(6, 14)), all(10)},
        // Set-up.
        {"UP", 18, 2, 1, false, same(range(0, 1)), all(0)},
        {"OB", 18, 3, 1, false, same(range(0, 1)), all(0)},
        {"OS", 18, 4, 1, false, same(range(0, 1)), all(1)},
        {"VM", 18, 5, 1, false, same(range(0, 1)), all(0)},
        {"DM", 3, 0, 0xFF, false, same(range(0, 3)), all(0)},
        {"LB", 17, 0, 0xFF, false, same(range(0, 2)), all(2)},
        {"BS", 16, 0, 0xFF, false, same(range(0, 2)), all(2)},
    };
    // The table is built once, on the first call, so the pointers findSetting hands out stay valid
    // for the rest of the run.
    return table;
}

const Setting* findSetting(const QByteArray& command)
{
    for (const Setting& s : settings()) {
        if (command == s.command)
            return &s;
    }
    return nullptr;
}

// These are the Protune option commands of the table; "PT" itself is not among them.
const QList<const char*>& protuneResetCommands()
{
    static const QList<const char*> commands = {"WB", "CO", "GA", "SP", "EV"};
    return commands;
}

// ---- resolution, frame rate and field of view together ------------------------------

namespace {

// The codes' names: resolution ("VV") and frame rate ("FS").
const char* const kResolutionNames[] = {"WVGA", "720",       "960",     "1080",   "1440", "2.7K",
                                        "4K",   "2.7K-17:9", "4K-17:9", "1080 S", "720 S"};
// The index is the code: "FS" code 4 is "30" and code 11 is "12.5". Likewise kResolutionNames
// makes "VV" 3 "1080", and kViewNames makes "FV" 0 "W".
const char* const kRateNames[] = {"12", "15", "24",  "25",  "30",  "48",
                                  "50", "60", "100", "120", "240", "12.5"};
const char* const kViewNames[] = {"W", "M", "N"};

// Where a line holds besides its resolution.
enum class If { Any, ProtuneOn, ProtuneOff, FastRate, OtherRate };

// The rates a resolution offers, per standard, as space-separated names.
struct RateLine {
    const char* res;
    If condition;
    const char* ntsc;
    const char* pal;
};

struct ViewLine {
    const char* res;
    If condition;
    const char* views;
};

// Within a column, lineFor uses the first line whose resolution and condition hold. A resolution
// listed twice therefore needs conditions that split the cases, as the Silver 720 lines do by
// Protune. An unknown column gets an empty list.
const QList<RateLine>& rateLines(int column)
{
    static const QList<RateLine> white = {
        {"1080", If::Any, "30", "25"},
        {"960", If::Any, "30", "25"},
        {"720", If::Any, "60 30", "50 25"},
        {"WVGA", If::Any, "60", "50"},
    };
    static const QList<RateLine> silver = {
        {"1080", If::Any, "30 24", "25 24"}, {"960", If::Any, "48 30", "50 25"},
        {"720", If::ProtuneOn, "60", "50"},  {"720", If::ProtuneOff, "60 30", "50 25"},
        {"WVGA", If::Any, "120", "100"},
    };
    static const QList<RateLine> black = {
        {"4K-17:9", If::Any, "12", "12"},          {"4K", If::Any, "15", "12.5"},
        {"2.7K-17:9", If::Any, "24", "24"},        {"2.7K", If::Any, "30", "25"},
        {"1440", If::Any, "48 30 24", "48 25 24"}, {"1080", If::Any, "60 48 30 24", "50 48 25 24"},
        {"960", If::ProtuneOn, "100", "100"},      {"960", If::ProtuneOff, "100 48", "100 48"},
        {"720", If::Any, "120 60", "100 50"},      {"WVGA", If::Any, "240", "240"},
    };
    static const QList<RateLine> plusSilver = {
        {"1080", If::Any, "60 30", "50 25"},
        {"960", If::Any, "60 30", "50 25"},
        {"720", If::Any, "120 60 30", "100 50 25"},
        {"WVGA", If::Any, "120 60", "100 50"},
    };
    static const QList<RateLine> plusBlack = {
        {"4K-17:9", If::Any, "12", "12"},
        {"4K", If::Any, "15", "12.5"},
        {"2.7K-17:9", If::Any, "24", "24"},
        {"2.7K", If::Any, "30", "25"},
        {"1440", If::Any, "48 30 24", "48 25 24"},
        {"1080 S", If::Any, "60 48 30 24", "50 48 25 24"},
        {"1080", If::Any, "60 48 30 24", "50 48 25 24"},
        {"960", If::ProtuneOn, "100 60", "100 50"},
        {"960", If::ProtuneOff, "100 60 48", "100 50 48"},
        {"720 S", If::Any, "100 60 48", "100 50 48"},
        {"720", If::Any, "120 60", "100 50"},
        {"WVGA", If::Any, "240", "240"},
    };
    static const QList<RateLine> none;
    switch (column) {
        case kWhite:
            return white;
        case kSilver:
            return silver;
        case kBlack:
            return black;
        case kPlusSilver:
            return plusSilver;
        case kPlusBlack:
            return plusBlack;
        default:
            return none;
    }
}

// View lines work like rate lines, except that 720 on the Black columns depends on the frame rate:
// "W N" at 100 or 120, "W M N" at any other rate.
const QList<ViewLine>& viewLines(int column)
{
    static const QList<ViewLine> silver = {
        {"1080", If::ProtuneOn, "W M"}, {"1080", If::ProtuneOff, "W M N"},
        {"960", If::Any, "W"},          {"720", If::Any, "W"},
        {"WVGA", If::Any, "W"},
    };
    static const QList<ViewLine> black = {
        {"4K-17:9", If::Any, "W"}, {"4K", If::Any, "W"},         {"2.7K-17:9", If::Any, "W"},
        {"2.7K", If::Any, "W"},    {"1440", If::Any, "W"},       {"1080", If::Any, "W M N"},
        {"960", If::Any, "W"},     {"720", If::FastRate, "W N"}, {"720", If::OtherRate, "W M N"},
        {"WVGA", If::Any, "W"},
    };
    static const QList<ViewLine> plusSilver = {
        {"1080", If::Any, "W M N"},
        {"960", If::Any, "W"},
        {"720", If::Any, "W M N"},
        {"WVGA", If::Any, "W"},
    };
    static const QList<ViewLine> plusBlack = {
        {"4K-17:9", If::Any, "W"},       {"4K", If::Any, "W"},
        {"2.7K-17:9", If::Any, "W M"},   {"2.7K", If::Any, "W M"},
        {"1440", If::Any, "W"},          {"1080 S", If::Any, "W"},
        {"1080", If::Any, "W M N"},      {"960", If::Any, "W"},
        {"720 S", If::Any, "W"},         {"720", If::FastRate, "W N"},
        {"720", If::OtherRate, "W M N"}, {"WVGA", If::Any, "W"},
    };
    // The White has no field of view to set.
    static const QList<ViewLine> none;
    switch (column) {
        case kSilver:
            return silver;
        case kBlack:
            return black;
        case kPlusSilver:
            return plusSilver;
        case kPlusBlack:
            return plusBlack;
        default:
            return none;
    }
}

template <std::size_t N>
int codeOf(const char* const (&names)[N], const QByteArray& name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i])
            return int(i);
    }
    return -1;
}

template <std::size_t N>
QList<int> codesOf(const char* const (&names)[N], const char* list)
{
    // Each space-separated name becomes its index in the array; a name not in the array gives -1.
    QList<int> out;
    for (const QByteArray& name : QByteArray(list).split(' '))
        out << codeOf(names, name);
    return out;
}

template <std::size_t N>
const char* nameOf(const char* const (&names)[N], int code)
{
    // Out-of-range codes, including -1 for a missing setting, give an empty name, which matches no
    // line and no rate.
    return code >= 0 && code < int(N) ? names[code] : "";
}

bool holds(If condition, const QHash<QString, int>& settings)
{
    // Protune counts as on only when PT is exactly 1; the rate counts as fast only when its name
    // is "120" or "100".
    const bool protune = settings.value(QStringLiteral("PT")) == 1;
    const QByteArray rate = nameOf(kRateNames, settings.value(QStringLiteral("FS"), -1));
    const bool fast = rate == "120" || rate == "100";
    switch (condition) {
        case If::Any:
            return true;
        case If::ProtuneOn:
            return protune;
        case If::ProtuneOff:
            return !protune;
        case If::FastRate:
            return fast;
        case If::OtherRate:
            return !fast;
    }
    return false;
}

template <class Line>
const Line* lineFor(const QList<Line>& lines, const QHash<QString, int>& settings)
{
    // Returns nullptr when VV is missing or out of range, or when no line for that resolution has
    // a holding condition.
    const QByteArray res = nameOf(kResolutionNames, settings.value(QStringLiteral("VV"), -1));
    for (const Line& line : lines) {
        if (res == line.res && holds(line.condition, settings))
            return &line;
    }
    return nullptr;
}

// WVGA needs Protune off on the models that mark it so.
bool resolutionOffered(int column, const QHash<QString, int>& settings, int code)
{
    const bool protune = settings.value(QStringLiteral("PT")) == 1;
    const bool wvgaWithProtune = column == kWhite || column == kPlusSilver;
    // WVGA (code 0) is refused only when Protune is on, and only outside the White and 3+Silver
    // columns. Every other resolution code passes this check.
    return code != codeOf(kResolutionNames, "WVGA") || !protune || wvgaWithProtune;
}

// The offered rate nearest to `code`'s (the rate itself when offered).
int nearestRate(const QList<int>& offered, int code)
{
    // Rates are compared as numbers parsed from their names, and ties keep the earlier offered
    // rate. Example: with "60 30" offered and 48 wanted, 60 wins (12 away against 18). A code with
    // no name is wanted as 0, which picks the slowest offered rate.
    const double wanted = QByteArray(nameOf(kRateNames, code)).toDouble();
    int best = offered.value(0, code);
    for (int candidate : offered) {
        const double rate = QByteArray(nameOf(kRateNames, candidate)).toDouble();
        const double bestRate = QByteArray(nameOf(kRateNames, best)).toDouble();
        if (qAbs(rate - wanted) < qAbs(bestRate - wanted))
            best = candidate;
    }
    return best;
}

}  // namespace

QList<int> offeredFrameRates(ModelKey key, const QHash<QString, int>& settings)
{
    const RateLine* line = lineFor(rateLines(modelColumn(key)), settings);
    if (!line)
        return {};
    // "VM" 1 selects the line's pal list and any other value the ntsc list. When no line matches
    // there are no rates, so the FS check refuses every rate.
    return codesOf(kRateNames, settings.value(QStringLiteral("VM")) == 1 ? line->pal : line->ntsc);
}

QList<int> offeredFieldsOfView(ModelKey key, const QHash<QString, int>& settings)
{
    const ViewLine* line = lineFor(viewLines(modelColumn(key)), settings);
    return line ? codesOf(kViewNames, line->views) : QList<int>();
}

// Only VV, FS and FV are judged here, each against the other current settings; every other
// command, and every non-Hero3 key, passes. Because FS is checked against the current VV, a rate
// that only the next resolution offers is refused until the resolution changes.
bool acceptsVideoSetting(ModelKey key, const QHash<QString, int>& settings, const QString& command, int code)
{
    const int column = modelColumn(key);
    if (column < 0)
        return true;
    if (command == QLatin1String("VV"))
        return resolutionOffered(column, settings, code);
    if (command == QLatin1String("FS"))
        return offeredFrameRates(key, settings).contains(code);
    if (command == QLatin1String("FV"))
        return offeredFieldsOfView(key, settings).contains(code);
    return true;
}

void settleVideoSettings(ModelKey key, QHash<QString, int>* settings)
{
    if (modelColumn(key) < 0)
        return;
    const QList<int> rates = offeredFrameRates(key, *settings);
    // Rates are settled before views because the 720 view lines on the Black columns depend on the
    // settled rate. Example: a Black at 1080/30 set to 4K (VV 6) with VM 0 is offered only "15",
    // so FS becomes 1. 4K then offers only "W", so FV ends at 0.
    if (!rates.isEmpty())
        settings->insert(QStringLiteral("FS"), nearestRate(rates, settings->value(QStringLiteral("FS"), -1)));
    const QList<int> views = offeredFieldsOfView(key, *settings);
    // FV keeps its value while it is still offered. FS, by contrast, always moves to the nearest
    // offered rate, which is its own value when that is offered.
    if (!views.isEmpty() && !views.contains(settings->value(QStringLiteral("FV"), -1)))
        settings->insert(QStringLiteral("FV"), views.first());
}

// The list is indexed by "BU" code, with one entry per code the model's table row takes: Silver
// code 2 gives 10 pictures. The 3+Black shares the Black list.
const QList<int>& burstCounts(ModelKey key)
{
    static const QList<int> white = {3};
    static const QList<int> silver = {3, 5, 10, 10};
    static const QList<int> black = {3, 5, 10, 10, 30, 30, 30};
    static const QList<int> plusSilver = {3, 5, 10, 30};
    static const QList<int> none;
    switch (key) {
        case ModelKey::Hero3White:
            return white;
        case ModelKey::Hero3Silver:
            return silver;
        case ModelKey::Hero3Black:
        case ModelKey::Hero3PlusBlack:
            return black;
        case ModelKey::Hero3PlusSilver:
            return plusSilver;
        default:
            return none;
    }
}

// "TI" code 0 means half a second and the other listed codes are seconds, so 30 gives 30000.
// Unlisted codes give 0.
int timeLapseIntervalMs(int code)
{
    switch (code) {
        case 0:
            return 500;
        case 1:
        case 2:
        case 5:
        case 10:
        case 30:
        case 60:
            return code * 1000;
        default:
            return 0;
    }
}

// "PN" codes 0 to 4 map to 0, 5, 10, 30 and 60 seconds. Code 0 and anything out of range give 0.
int videoPhotoIntervalMs(int code)
{
    static const int seconds[] = {0, 5, 10, 30, 60};
    if (code < 0 || code > 4)
        return 0;
    return seconds[code] * 1000;
}

}  // namespace hero3
}  // namespace camera_sim
