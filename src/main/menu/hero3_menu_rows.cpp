#include "hero3_menu_rows.h"

#include "hero3_option_rows.h"
#include "hero3_view_rows.h"

namespace hero3_menu {

const QString kPlusBlack = QStringLiteral("GOPRO3+BLACK");
const QString kPlusSilver = QStringLiteral("GOPRO3+SILVER");
const QString kBlack = QStringLiteral("GOPRO3 BLACK");
const QString kSilver = QStringLiteral("GOPRO3 SILVER");
const QString kWhite = QStringLiteral("GOPRO3 WHITE");

namespace {

using hero3_rows::view_line;
using hero3_rows::when;

// "X" (Protune not reported) counts as off here.
bool holds(when w, const cameraInfo& info)
{
    const QString& protune = info.m_h3Protune;
    return hero3_rows::holds(w, protune == QLatin1String("ON"),
                             protune == QLatin1String("OFF") || protune == QLatin1String("X"),
                             info.m_videoFps);
}

using hero3_rows::texts;

// ---- resolution ----------------------------------------------------------------------

struct resolution_list {
    const QString* model;
    const char* rows[10];
    when wvga;  // "WVGA" comes last when this holds
};

const resolution_list kResolutions[] = {
    {&kPlusBlack,
     {"4K-17:9", "4K", "2.7K-17:9", "2.7K", "1440", "1080 S", "1080", "960", "720 S", "720"},
     when::protune_off},
    {&kPlusSilver, {"1080", "960", "720"}, when::any},
    {&kBlack, {"4K-17:9", "4K", "2.7K-17:9", "2.7K", "1440", "1080", "960", "720"}, when::protune_off},
    {&kSilver, {"1080", "960", "720"}, when::protune_off},
};

// ---- frame rate: per resolution and video standard, in screen order -------------------

struct rate_line {
    const char* res;
    when protune;
    const char* ntsc[4];
    const char* pal[4];
};

const rate_line kPlusBlackRates[] = {
    {"4K-17:9", when::any, {"12"}, {"12"}},
    {"4K", when::any, {"15"}, {"12.5"}},
    {"2.7K-17:9", when::any, {"24"}, {"24"}},
    {"2.7K", when::any, {"30"}, {"25"}},
    {"1440", when::any, {"24", "30", "48"}, {"24", "25", "48"}},
    {"1080 S", when::any, {"24", "30", "48", "60"}, {"24", "25", "48", "50"}},
    {"1080", when::any, {"24", "30", "48", "60"}, {"24", "25", "48", "50"}},
    {"960", when::protune_off, {"48", "60", "100"}, {"48", "50", "100"}},
    {"960", when::protune_on, {"60", "100"}, {"50", "100"}},
    {"720 S", when::any, {"48", "60", "100"}, {"48", "50", "100"}},
    {"720", when::any, {"60", "120"}, {"50", "100"}},
    {"WVGA", when::any, {"240"}, {"240"}},
};

const rate_line kPlusSilverRates[] = {
    {"1080", when::any, {"30", "60"}, {"25", "50"}},
    {"960", when::any, {"30", "60"}, {"25", "50"}},
    {"720", when::any, {"30", "60", "120"}, {"25", "50", "100"}},
    {"WVGA", when::any, {"60", "120"}, {"50", "100"}},
};

const rate_line kBlackRates[] = {
    {"4K-17:9", when::any, {"12"}, {"12"}},
    {"4K", when::any, {"15"}, {"12.5"}},
    {"2.7K-17:9", when::any, {"24"}, {"24"}},
    {"2.7K", when::any, {"30"}, {"25"}},
    {"1440", when::any, {"24", "30", "48"}, {"24", "25", "48"}},
    {"1080", when::any, {"24", "30", "48", "60"}, {"24", "25", "48", "50"}},
    {"960", when::protune_off, {"48", "100"}, {"48", "100"}},
    {"960", when::protune_on, {"100"}, {"100"}},
    {"720", when::any, {"60", "120"}, {"50", "100"}},
    {"WVGA", when::any, {"240"}, {"240"}},
};

// In NTSC the Silver's 960 offers 48, not 60.
const rate_line kSilverRates[] = {
    {"1080", when::any, {"24", "30"}, {"24", "25"}},
    {"960", when::any, {"30", "48"}, {"25", "50"}},
    {"720", when::protune_off, {"30", "60"}, {"25", "50"}},
    {"720", when::protune_on, {"60"}, {"50"}},
    {"WVGA", when::any, {"120"}, {"100"}},
};

template <class Line>
struct model_table {
    const QString* model;
    const Line* begin;
    const Line* end;
};

template <class Line, std::size_t N>
model_table<Line> tableOf(const QString& model, const Line (&lines)[N])
{
    return {&model, lines, lines + N};
}

// The line for the model, the camera's resolution and state, or null.
template <class Line, std::size_t N>
const Line* lineFor(const model_table<Line> (&tables)[N], const cameraInfo& info, when Line::*condition)
{
    for (const model_table<Line>& t : tables) {
        if (*t.model != info.m_cameraModel)
            continue;
        for (const Line* line = t.begin; line != t.end; ++line) {
            if (info.m_videoRes == QLatin1String(line->res) && holds(line->*condition, info))
                return line;
        }
        return nullptr;
    }
    return nullptr;
}

const model_table<rate_line> kRates[] = {
    tableOf(kPlusBlack, kPlusBlackRates),
    tableOf(kPlusSilver, kPlusSilverRates),
    tableOf(kBlack, kBlackRates),
    tableOf(kSilver, kSilverRates),
};

const model_table<view_line> kViews[] = {
    tableOf(kPlusBlack, hero3_rows::kPlusBlackViews),
    tableOf(kPlusSilver, hero3_rows::kPlusSilverViews),
    tableOf(kBlack, hero3_rows::kBlackViews),
    tableOf(kSilver, hero3_rows::kSilverViews),
};

// ---- the White's combined modes -------------------------------------------------------

const char* const kWhiteRes[] = {"1080", "960", "720", "720", "WVGA"};
const char* const kWhiteNtsc[] = {"30", "30", "60", "30", "60"};
const char* const kWhitePal[] = {"25", "25", "50", "25", "50"};

rows withCurrent(QStringList texts, const QString& current, bool loneRowChecked)
{
    rows out;
    out.texts = std::move(texts);
    out.checked = loneRowChecked && out.texts.size() == 1 ? 0 : int(out.texts.indexOf(current));
    return out;
}

}  // namespace

bool hasVideoLists(const QString& model)
{
    return model == kPlusBlack || model == kPlusSilver || model == kBlack || model == kSilver;
}

rows resolutions(const cameraInfo& info)
{
    for (const resolution_list& list : kResolutions) {
        if (*list.model != info.m_cameraModel)
            continue;
        QStringList out = texts(list.rows);
        if (holds(list.wvga, info))
            out << QStringLiteral("WVGA");
        const QString& protune = info.m_h3Protune;
        const bool known = protune == QLatin1String("ON") || protune == QLatin1String("OFF") ||
                           protune == QLatin1String("X");
        rows r = withCurrent(out, info.m_videoRes, false);
        if (!known && info.m_cameraModel != kPlusSilver)
            r.checked = -1;
        return r;
    }
    return {};
}

rows frameRates(const cameraInfo& info)
{
    const bool ntsc = info.m_videoFormat == QLatin1String("NTSC");
    if (!ntsc && info.m_videoFormat != QLatin1String("PAL"))
        return {};
    const rate_line* line = lineFor(kRates, info, &rate_line::protune);
    if (!line)
        return {};
    return withCurrent(ntsc ? texts(line->ntsc) : texts(line->pal), info.m_videoFps, true);
}

rows fieldsOfView(const cameraInfo& info)
{
    const view_line* line = lineFor(kViews, info, &view_line::condition);
    return line ? withCurrent(texts(line->rows), info.m_videoFov, true) : rows();
}

QVector<white_mode> whiteModes(const QString& standard)
{
    const bool ntsc = standard == QLatin1String("NTSC");
    if (!ntsc && standard != QLatin1String("PAL"))
        return {};
    QVector<white_mode> out;
    for (std::size_t i = 0; i < std::size(kWhiteRes); ++i)
        out.append({QLatin1String(kWhiteRes[i]), QLatin1String(ntsc ? kWhiteNtsc[i] : kWhitePal[i])});
    return out;
}

int whiteModeChecked(const cameraInfo& info)
{
    const QVector<white_mode> modes = whiteModes(info.m_videoFormat);
    for (int i = 0; i < modes.size(); ++i) {
        if (modes[i].res == info.m_videoRes && modes[i].fps == info.m_videoFps)
            return i;
    }
    return -1;
}

rows optionRows(option_kind kind, const cameraInfo& info)
{
    const auto model = modelFromText(info.m_cameraModel);
    if (!model || !models::kHero3Family.contains(*model))
        return {};
    const auto fill = [&](const auto& table, const QString& current) {
        QStringList out;
        for (const hero3_rows::row& r : table) {
            if (r.models.contains(*model))
                out << QLatin1String(r.text);
        }
        return withCurrent(out, current, false);
    };
    switch (kind) {
        case option_kind::photo:
            return fill(hero3_rows::kPhotoResolution, info.m_photoWindow);
        case option_kind::continuous:
            return fill(hero3_rows::kContinuousRate, info.m_h3Continuous);
        case option_kind::burst:
            return fill(hero3_rows::kBurstRate, info.m_h3Burst);
        case option_kind::timelapse:
            return fill(hero3_rows::kTimelapseInterval, info.m_h3Timelapse);
    }
    return {};
}

}  // namespace hero3_menu
