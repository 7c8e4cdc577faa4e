#include "hero3_video_tables.h"

#include "camera.h"

namespace hero3_video {

namespace {

using namespace models;

// ---- resolution ---------------------------------------------------------------------

const resolution_list kResolutions[] = {
    {kHero3PlusBlack,
     {"4K-17:9", "4K", "2.7K-17:9", "2.7K", "1440", "1080 S", "1080", "960", "720 S", "720"},
     when::protune_off,
     true},
    {kHero3Black,
     {"4K-17:9", "4K", "2.7K-17:9", "2.7K", "1440", "1080", "960", "720"},
     when::protune_off,
     true},
    {kHero3Silver, {"1080", "960", "720"}, when::protune_off, true},
    {kHero3PlusSilver, {"1080", "960", "720"}, when::any, false},
    {kHero3White, {"1080", "960", "720"}, when::any, false},
};

// ---- frame rate ---------------------------------------------------------------------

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
    {"WVGA", when::any, {"240"}, {"240"}},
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
    {"WVGA", when::any, {"240"}, {"240"}},
};

const rate_line kPlusSilverRates[] = {
    {"1080", when::any, {"60", "30"}, {"50", "25"}},
    {"960", when::any, {"60", "30"}, {"50", "25"}},
    {"720", when::any, {"120", "60", "30"}, {"100", "50", "25"}},
    {"WVGA", when::any, {"120", "60"}, {"100", "50"}},
};

const rate_line kSilverRates[] = {
    {"1080", when::any, {"30", "24"}, {"25", "24"}}, {"960", when::any, {"48", "30"}, {"50", "25"}},
    {"720", when::protune_on, {"60"}, {"50"}},       {"720", when::protune_off, {"60", "30"}, {"50", "25"}},
    {"WVGA", when::any, {"120"}, {"100"}},
};

const rate_line kWhiteRates[] = {
    {"1080", when::any, {"30"}, {"25"}},
    {"960", when::any, {"30"}, {"25"}},
    {"720", when::any, {"60", "30"}, {"50", "25"}},
    {"WVGA", when::any, {"60"}, {"50"}},
};

const rate_table kRates[] = {
    {kHero3PlusBlack, kPlusBlackRates, true}, {kHero3PlusSilver, kPlusSilverRates, false},
    {kHero3Black, kBlackRates, true},         {kHero3Silver, kSilverRates, true},
    {kHero3White, kWhiteRates, false},
};

// ---- field of view --------------------------------------------------------------------

// The White sets no field of view.
const view_table kViews[] = {
    {kHero3PlusBlack, hero3_rows::kPlusBlackViews},
    {kHero3Black, hero3_rows::kBlackViews},
    {kHero3PlusSilver, hero3_rows::kPlusSilverViews},
    {kHero3Silver, hero3_rows::kSilverViews},
};

// ---- reading the camera ------------------------------------------------------------

const QString kNtsc = QStringLiteral("NTSC");
const QString kPal = QStringLiteral("PAL");

bool holds(when w, const snapshot& s)
{
    const QString protune = s.cam->getCurrentProtune();
    return hero3_rows::holds(w, protune == QLatin1String("ON"), protune == QLatin1String("OFF"),
                             s.cam->getCurrentVideoFps());
}

using hero3_rows::texts;

// The line of `lines` for the camera's resolution and state, or null.
template <class Line>
const Line* lineFor(menu::table<Line> lines, const snapshot& s, when Line::*condition)
{
    const QString res = s.cam->getCurrentVideoRes();
    for (const Line& line : lines) {
        if (res == QLatin1String(line.res) && holds(line.*condition, s))
            return &line;
    }
    return nullptr;
}

// The table of the connected model, or null.
template <class Table, std::size_t N>
const Table* forModel(const Table (&tables)[N], const snapshot& s)
{
    for (const Table& t : tables) {
        if (s.is(t.models))
            return &t;
    }
    return nullptr;
}

// A value at which the camera gives no live picture, in video mode.
bool noPreview(const snapshot& s, const QString& res, const QString& fps)
{
    return !s.cam->isPreviewOK(res, fps) && s.cam->getCurrentMode() == QLatin1String("VIDEO");
}

shown_row radioRow(const QString& value, bool marked)
{
    shown_row row;
    row.kind = menu::row_kind::radio;
    row.value = value;
    row.text = marked ? value + QLatin1String(menu::kNoPreviewMark) : value;
    return row;
}

// Checks the first row whose value is the camera's (or the one row of a
// list that checks it whatever the camera reports).
void checkCurrent(QVector<shown_row>& rows, const QString& current, bool singleChecked)
{
    if (singleChecked && rows.size() == 1) {
        rows[0].checked = true;
        return;
    }
    for (shown_row& row : rows) {
        if (row.value == current) {
            row.checked = true;
            return;
        }
    }
}

}  // namespace

QStringList resolutions(const snapshot& s)
{
    const resolution_list* list = forModel(kResolutions, s);
    if (!list)
        return {};
    QStringList out = texts(list->rows);
    if (holds(list->wvga, s))
        out << QStringLiteral("WVGA");
    return out;
}

QStringList frameRates(const snapshot& s)
{
    const rate_table* table = forModel(kRates, s);
    if (!table)
        return {};
    const QString standard = s.cam->getCurrentCvbs();
    if (standard != kNtsc && standard != kPal)
        return {};
    const rate_line* line = lineFor(table->lines, s, &rate_line::protune);
    if (!line)
        return {};
    return standard == kNtsc ? texts(line->ntsc) : texts(line->pal);
}

QStringList fieldsOfView(const snapshot& s)
{
    const view_table* table = forModel(kViews, s);
    const view_line* line = table ? lineFor(table->lines, s, &view_line::condition) : nullptr;
    return line ? texts(line->rows) : QStringList();
}

QVector<shown_row> buildResolutions(const menu::option_list_spec&, const snapshot& s)
{
    const resolution_list* list = forModel(kResolutions, s);
    QVector<shown_row> rows;
    for (const QString& res : resolutions(s))
        rows << radioRow(res, list->marked && noPreview(s, res, s.cam->getCurrentVideoFps()));
    checkCurrent(rows, s.cam->getCurrentVideoRes(), false);
    return rows;
}

QVector<shown_row> buildFrameRates(const menu::option_list_spec&, const snapshot& s)
{
    const rate_table* table = forModel(kRates, s);
    QVector<shown_row> rows;
    for (const QString& fps : frameRates(s))
        rows << radioRow(fps, table->marked && noPreview(s, s.cam->getCurrentVideoRes(), fps));
    checkCurrent(rows, s.cam->getCurrentVideoFps(), true);
    return rows;
}

QVector<shown_row> buildFieldsOfView(const menu::option_list_spec&, const snapshot& s)
{
    QVector<shown_row> rows;
    for (const QString& fov : fieldsOfView(s))
        rows << radioRow(fov, false);
    checkCurrent(rows, s.cam->getCurrentVideoFov(), true);
    return rows;
}

}  // namespace hero3_video
