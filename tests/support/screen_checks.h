// The checks every gallery screen passes, whatever it shows: each visible
// text fits its label or button (the font's metrics against the room the
// widget gives it), and each visible picture is there and whole (no label
// showing an empty picture, no picture larger than a label that does not
// scale it, no style sheet naming a picture the program lacks).  Each check
// answers with what is wrong, one line per widget, so that a failing picture
// says which label of which screen to mend.
#pragma once

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

namespace gallery {

// How a widget is named in a fault: its object name, or its class.
inline QString who(const QWidget* w)
{
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

// The widgets of `screen` a user sees: itself and its children shown with it.
inline QList<QWidget*> shown_widgets(QWidget* screen)
{
    QList<QWidget*> shown{screen};
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (w->isVisibleTo(screen) && !w->isWindow())
            shown << w;
    }
    return shown;
}

// The room `label` gives its text: its contents less its margin and indent.
inline QRect text_room(const QLabel* label)
{
    const int m = label->margin();
    QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    const int indent = label->indent() > 0 ? label->indent() : 0;
    if (label->alignment() & Qt::AlignLeft)
        room.setLeft(room.left() + indent);
    else if (label->alignment() & Qt::AlignRight)
        room.setRight(room.right() - indent);
    return room;
}

// What of the text `text` in `font`, placed in `room` by `alignment` as a
// label or button draws it, falls outside the room: the ink of its letters
// (descenders, accents, the last letter's side) against the room's edges.
// Empty when it fits.
inline QString text_fault(const QString& text, const QFont& font, const QRect& room, Qt::Alignment alignment)
{
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int block = metrics.height() + (lines.size() - 1) * metrics.lineSpacing();
    int top = 0;
    if (alignment & Qt::AlignBottom)
        top = room.height() - block;
    else if (!(alignment & Qt::AlignTop))
        top = (room.height() - block) / 2;
    int inkLeft = room.width();
    int inkRight = 0;
    int inkTop = room.height();
    int inkBottom = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const int advance = metrics.horizontalAdvance(lines[i]);
        int left = 0;
        if (alignment & Qt::AlignRight)
            left = room.width() - advance;
        else if (alignment & Qt::AlignHCenter)
            left = (room.width() - advance) / 2;
        const QRect ink = metrics.tightBoundingRect(lines[i]);
        const int baseline = top + i * metrics.lineSpacing() + metrics.ascent();
        inkLeft = qMin(inkLeft, left + ink.left());
        inkRight = qMax(inkRight, left + ink.right());
        inkTop = qMin(inkTop, baseline + ink.top());
        inkBottom = qMax(inkBottom, baseline + ink.bottom());
    }
    // The glyphs' boxes are rounded outwards to whole pixels: one pixel
    // over an edge is the rounding, not a letter cut.
    const int slack = 1;
    if (inkLeft >= -slack && inkRight < room.width() + slack && inkTop >= -slack &&
        inkBottom < room.height() + slack)
        return QString();
    return QStringLiteral("its letters reach from %1 to %2 px across in %3, from %4 to %5 px down in %6")
        .arg(inkLeft)
        .arg(inkRight)
        .arg(room.width())
        .arg(inkTop)
        .arg(inkBottom)
        .arg(room.height());
}

// Every visible text of `screen` that does not fit the widget showing it.
inline QStringList texts_cut(QWidget* screen)
{
    QStringList faults;
    for (QWidget* w : shown_widgets(screen)) {
        w->ensurePolished();
        QString fault;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            if (text.isEmpty())
                continue;
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            if (rich) {
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setDocumentMargin(0);
                document.setHtml(text);
                if (label->wordWrap())
                    document.setTextWidth(text_room(label).width());
                const QSize need = document.size().toSize();
                const QRect room = text_room(label);
                if (need.width() > room.width() || need.height() > room.height())
                    fault = QStringLiteral("needs %1x%2 px in %3x%4")
                                .arg(need.width())
                                .arg(need.height())
                                .arg(room.width())
                                .arg(room.height());
            } else if (label->wordWrap()) {
                const QRect room = text_room(label);
                const QRect need = QFontMetrics(label->font())
                                       .boundingRect(QRect(0, 0, room.width(), 1 << 16),
                                                     int(Qt::TextWordWrap) | int(label->alignment()), text);
                if (need.width() > room.width() || need.height() > room.height())
                    fault = QStringLiteral("needs %1x%2 px in %3x%4")
                                .arg(need.width())
                                .arg(need.height())
                                .arg(room.width())
                                .arg(room.height());
            } else {
                fault = text_fault(text, label->font(), text_room(label), label->alignment());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            if (text.isEmpty())
                continue;
            int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            fault = text_fault(text, button->font(), button->contentsRect().adjusted(iconRoom, 0, 0, 0),
                               Qt::AlignCenter);
        }
        if (!fault.isEmpty())
            faults << QStringLiteral("text of %1 \"%2\" is cut: %3").arg(who(w), text, fault);
    }
    return faults;
}

// Every picture of `screen` that is missing or cut.
inline QStringList pictures_missing(QWidget* screen)
{
    static const QRegularExpression kUrl(QStringLiteral("url\\(\\s*[\"']?([^\"')]+)[\"']?\\s*\\)"));
    QStringList faults;
    for (QWidget* w : shown_widgets(screen)) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Only the pointer tells a label given an empty picture from a
            // label given none.
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            const QPixmap* picture = label->pixmap();
            QT_WARNING_POP
            // A label a form placed for a picture must show one; a label in
            // a layout (a row's optional icon) may be given none.
            QLayout* layout = w->parentWidget() ? w->parentWidget()->layout() : nullptr;
            const bool placed = !layout || layout->indexOf(w) < 0;
            if (picture && picture->isNull() && placed) {
                faults << QStringLiteral("picture of %1 is empty").arg(who(w));
            } else if (picture && !label->hasScaledContents()) {
                const QSize size = picture->size() / picture->devicePixelRatio();
                const QRect room = label->contentsRect();
                if (size.width() > room.width() || size.height() > room.height())
                    faults << QStringLiteral("picture of %1 is cut: %2x%3 px in %4x%5")
                                  .arg(who(w))
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(room.width())
                                  .arg(room.height());
            }
        }
        auto urls = kUrl.globalMatch(w->styleSheet());
        while (urls.hasNext()) {
            const QString name = urls.next().captured(1).trimmed();
            if (!QFile::exists(name))
                faults << QStringLiteral("style of %1 names the missing picture %2").arg(who(w), name);
        }
    }
    return faults;
}

// Every visible text of `screen` that shows a value the camera never
// reported: a gallery shows a camera that reports its settings.
inline QStringList values_unreported(QWidget* screen)
{
    QStringList faults;
    for (QWidget* w : shown_widgets(screen)) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        if (text.contains(QLatin1String("undefined")))
            faults << QStringLiteral("%1 shows an unreported value: \"%2\"").arg(who(w), text);
    }
    return faults;
}

// Every fault of `screen` the checks above find.
inline QStringList screen_faults(QWidget* screen)
{
    return texts_cut(screen) + pictures_missing(screen) + values_unreported(screen);
}

}  // namespace gallery
