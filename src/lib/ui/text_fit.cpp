#include "text_fit.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>

namespace {

// The backslash font in its two weights, compiled in (fonts/ui_fonts.qrc).
const char* const kBackslashFonts[] = {":/fonts/ombra_backslash_regular.ttf",
                                       ":/fonts/ombra_backslash_bold.ttf"};
const char* const kBackslashFamily = "Ombra Backslash";

}  // namespace

// Outside any namespace, as Q_INIT_RESOURCE requires; it also keeps the
// collection of this static library from being left out of the program.
static void register_font_resources()
{
    Q_INIT_RESOURCE(ui_fonts);
}

namespace text_fit {

int smallest_point_size(int full)
{
    if (full <= kReadablePoints)
        return qMax(1, full);
    return qMax(kReadablePoints, full * 14 / 25);
}

int needed_width(const QFont& font, const QString& text)
{
    if (text.isEmpty())
        return 0;
    // To the fraction of a pixel, as the text is laid out and shortened: a
    // text whose advance rounds down to its room's width is still wider
    // than the room, and shortening it there leaves the ellipsis alone.
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(text);
    const QRectF ink = metrics.tightBoundingRect(text);
    const qreal beyond = qMax(qMax(0.0, -ink.left()), qMax(0.0, ink.right() - advance));
    return qCeil(advance + 2 * beyond);
}

bool fits(const QFont& font, const QString& text, const QSize& room)
{
    return needed_width(font, text) <= room.width() && QFontMetrics(font).height() <= room.height();
}

fitting fit_text(const QFont& font, const QString& text, const QSize& room, int full_points,
                 Qt::TextElideMode mode)
{
    QFont f = font;
    int size = full_points > 0 ? full_points : qMax(1, font.pointSize());
    f.setPointSize(size);
    const int smallest = smallest_point_size(size);
    while (size > smallest && !fits(f, text, room))
        f.setPointSize(--size);
    // Shortened to the room's width by the advance; narrower again while a
    // letter's tip would still reach past the room.
    const QFontMetrics metrics(f);
    int width = room.width();
    QString shown = metrics.elidedText(text, mode, width);
    while (width > 0 && needed_width(f, shown) > room.width()) {
        width -= qMax(1, needed_width(f, shown) - room.width());
        shown = metrics.elidedText(text, mode, width);
    }
    return {size, shown};
}

QSize room_of(const QLabel* label)
{
    const int m = label->margin();
    return label->contentsRect().adjusted(m, m, -m, -m).size();
}

void fit(QLabel* label, const QString& text, int full_points, Qt::TextElideMode mode)
{
    label->ensurePolished();
    const fitting fitted = fit_text(label->font(), text, room_of(label), full_points, mode);
    QFont font = label->font();
    font.setPointSize(fitted.points);
    if (label->font() != font)
        label->setFont(font);
    label->QLabel::setText(fitted.shown);
}

QString backslash_family()
{
    static bool registered = false;
    if (!registered) {
        registered = true;
        register_font_resources();
        for (const char* file : kBackslashFonts) {
            if (QFontDatabase::addApplicationFont(QLatin1String(file)) < 0)
                qWarning("text_fit: the backslash font %s cannot be loaded", file);
        }
    }
    return QLatin1String(kBackslashFamily);
}

QFont outside_text_font(const QFont& font)
{
    const QString backslash = backslash_family();
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    families.removeAll(backslash);
    families.prepend(backslash);
    QFont outside = font;
    outside.setFamilies(families);
    return outside;
}

void use_outside_text_font(QLabel* label)
{
    const QFont font = outside_text_font(label->font());
    if (label->font().families() != font.families())
        label->setFont(font);
}

void fit_outside_text(QLabel* label, const QString& text, int full_points, Qt::TextElideMode mode)
{
    use_outside_text_font(label);
    fit(label, text, full_points, mode);
}

}  // namespace text_fit
