// The checks every gallery screen passes, whatever it shows: each visible
// text fits its label or button (the font's metrics against the room the
// widget gives it), and each visible picture is there and whole (no label
// showing an empty picture, no picture larger than a label that does not
// scale it, no style sheet naming a picture the program lacks).  Each check
// answers with what is wrong, one line per widget, so that a failing picture
// says which label of which screen to mend.
//
// More checks need to know a program's screens, and take what they need
// from a table per program (program_looks): every text is drawn in the
// program's own font, the rows of the on-screen display show at their own
// full brightness, and a pop-up's buttons, texts and pictures show in their
// own colours over whatever screen it opens on.  A check that finds nothing
// to check (a program not in the table, a display row not on the display, a
// display that shows none of its rows) is a fault itself.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <QTextLayout>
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

// The part of `w`'s width that its parents let show, in `w`'s coordinates:
// a label wider than the row that holds it is cut at the row's edge, however
// wide the label itself is.  Only the sides count: a row half scrolled out of
// its list is not a text cut.  Empty when nothing of `w` shows.
inline QRect shown_part(const QWidget* w, const QWidget* screen)
{
    QRect part = w->rect();
    for (const QWidget* child = w; child != screen && child->parentWidget(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        const QRect parentRect(w->mapFrom(parent, QPoint(0, 0)), parent->size());
        if (!parentRect.intersects(part))
            return QRect();
        part.setLeft(qMax(part.left(), parentRect.left()));
        part.setRight(qMin(part.right(), parentRect.right()));
    }
    return part;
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

// Where the one line `text` in `font`, placed in `room` by `alignment`, has
// ink outside the columns `shown` (in the same coordinates): the parts of a
// label its parents cut off.  Empty when it lies within them.
inline QString text_beyond(const QString& text, const QFont& font, const QRect& room, Qt::Alignment alignment,
                           const QRect& shown)
{
    if (text.contains(QLatin1Char('\n')) || (shown.left() <= room.left() && shown.right() >= room.right()))
        return QString();
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(text);
    int left = room.left();
    if (alignment & Qt::AlignRight)
        left = room.right() + 1 - advance;
    else if (alignment & Qt::AlignHCenter)
        left = room.left() + (room.width() - advance) / 2;
    const QRect ink = metrics.tightBoundingRect(text).translated(left, 0);
    const int slack = 1;  // the glyphs' boxes are rounded outwards
    if (ink.left() >= shown.left() - slack && ink.right() <= shown.right() + slack)
        return QString();
    return QStringLiteral("its letters reach from %1 to %2 px across, but only %3 to %4 px of its label show")
        .arg(ink.left())
        .arg(ink.right())
        .arg(shown.left())
        .arg(shown.right());
}

// Every visible text of `screen` that does not fit the widget showing it.
inline QStringList texts_cut(QWidget* screen)
{
    QStringList faults;
    for (QWidget* w : shown_widgets(screen)) {
        w->ensurePolished();
        QString fault;
        QString text;
        const QRect shown = shown_part(w, screen);
        if (shown.isEmpty())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            if (text.isEmpty())
                continue;
            // The text is placed in the label's room; what the parts around
            // the label do not show of the label cuts it as well.
            fault = text_beyond(text, label->font(), text_room(label), label->alignment(), shown);
            if (!fault.isEmpty()) {
                faults << QStringLiteral("text of %1 \"%2\" is cut: %3").arg(who(w), text, fault);
                continue;
            }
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

// Each of `texts` (painted by a widget `where`, not held by a label) that
// shows a value the camera never reported.
inline QStringList values_unreported(const QStringList& texts, const QString& where)
{
    QStringList faults;
    for (const QString& text : texts) {
        if (text.contains(QLatin1String("undefined")))
            faults << QStringLiteral("%1 paints an unreported value: \"%2\"").arg(where, text);
    }
    return faults;
}

// ---- fonts ------------------------------------------------------------------

// The families of the fonts that draw `text` in `font`, as Qt lays it out
// (a family named but not installed, or lacking a letter, gives way to
// another), each by its own name (a font file may give its family in the
// platform's language).
inline QStringList drawing_families(const QString& text, const QFont& font)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QTextLayout layout(line, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = QFontInfo(QFont(run.rawFont().familyName())).family();
        if (!families.contains(family))
            families << family;
    }
    return families;
}

// Whether `font` draws the backslash as one: a stroke from the top left
// down to the bottom right.  The programs' font draws U+005C as a won sign,
// as Korean fonts do, whose arms reach the top right as well.
inline bool draws_backslash(const QFont& font)
{
    QFont large = font;
    large.setPixelSize(60);
    QTextLayout layout(QStringLiteral("\\"), large);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1)
        return false;
    const QPainterPath path = runs[0].rawFont().pathForGlyph(runs[0].glyphIndexes()[0]);
    const QRect box = path.boundingRect().toAlignedRect();
    if (box.width() < 4 || box.height() < 4)
        return false;
    QImage ink(box.size(), QImage::Format_Grayscale8);
    ink.fill(0);
    {
        QPainter painter(&ink);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-box.topLeft());
        painter.fillPath(path, Qt::white);
    }
    // Its top fifth lies in the left two thirds, its bottom fifth in the
    // right two thirds.
    const int band = qMax(1, box.height() / 5);
    for (int y = 0; y < box.height(); ++y) {
        const bool top = y < band;
        const bool bottom = y >= box.height() - band;
        if (!top && !bottom)
            continue;
        for (int x = 0; x < box.width(); ++x) {
            if (qGray(ink.pixel(x, y)) < 128)
                continue;
            if ((top && x >= box.width() * 2 / 3) || (bottom && x < box.width() / 3))
                return false;
        }
    }
    return true;
}

// Every visible text of `screen` drawn in another family than `family`, the
// program's own: a form naming a family that is not there, a style or a
// test that leaves a text to the platform's default.  Backslashes and the
// ellipsis of a shortened text, which texts from outside draw in a font of
// their own, are left out (see draws_backslash()).
inline QStringList texts_in_other_font(QWidget* screen, const QString& family)
{
    QStringList faults;
    for (QWidget* w : shown_widgets(screen)) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            if (rich) {
                QTextDocument document;
                document.setHtml(text);
                text = document.toPlainText();
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
        }
        text.remove(QLatin1Char('\\'));
        text.remove(QChar(0x2026));
        if (text.trimmed().isEmpty())
            continue;
        w->ensurePolished();
        const QStringList families = drawing_families(text, w->font());
        if (families != QStringList{family})
            faults << QStringLiteral("text of %1 \"%2\" is drawn in %3, not in %4")
                          .arg(who(w), text, families.join(QStringLiteral(" and ")), family);
    }
    return faults;
}

// ---- stacking and colours ----------------------------------------------------

// `w` and its children as they paint themselves, over nothing: no window
// background, nothing of what lies under or over it on the screen.
inline QImage painted_alone(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// How bright a pixel of a widget painted alone shows over black: its grey
// level weighted by how much of it is there.
inline int level_over_black(QRgb pixel)
{
    return qGray(pixel) * qAlpha(pixel) / 255;
}

// The rows of the on-screen display `display` that it shows dimmer than
// they are.  The display's dimming bands lie under its rows: the brightest
// point a user sees of a row (its picture or its text) is as bright as the
// brightest point of the row painted alone.  A band raised over a row
// darkens all of it (a 45 % black band takes a white text to 140 of 255),
// which no single sampled pixel tells from a dark part of the picture.
// Each row is measured over the points it paints itself, so that a bright
// neighbour cannot stand in for it.  `rows` are object names; a row hidden
// or painting nothing is passed over (the display shows a full-screen
// message instead), a row that is not on the display at all is a fault: the
// table names a row the display lacks, and nothing of it is checked.
inline QStringList rows_dimmed(QWidget* display, const QStringList& rows)
{
    // The display's rows differ by no more than rounding from their own
    // pictures and colours.
    const int tolerance = 8;
    QStringList faults;
    if (rows.isEmpty())
        return {QStringLiteral("display %1 has no rows to check").arg(who(display))};
    const QImage shown = display->grab().toImage();
    for (const QString& name : rows) {
        QWidget* row = display->findChild<QWidget*>(name);
        if (!row) {
            faults << QStringLiteral("row %1 is not on display %2").arg(name, who(display));
            continue;
        }
        if (!row->isVisibleTo(display))
            continue;
        const QImage own = painted_alone(row);
        const QPoint at = row->mapTo(display, QPoint(0, 0));
        int ownMost = -1;
        int shownMost = 0;
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                const QRgb pixel = own.pixel(x, y);
                // The row's own ink: what it paints at least half over.
                if (qAlpha(pixel) < 128 || !shown.rect().contains(at + QPoint(x, y)))
                    continue;
                ownMost = qMax(ownMost, level_over_black(pixel));
                shownMost = qMax(shownMost, qGray(shown.pixel(at + QPoint(x, y))));
            }
        }
        if (ownMost >= 0 && shownMost < ownMost - tolerance)
            faults << QStringLiteral(
                          "row %1 of the display is dimmed: its brightest point shows %2 of its own %3")
                          .arg(name)
                          .arg(shownMost)
                          .arg(ownMost);
    }
    return faults;
}

// The parts of the pop-up `popup` (its shown buttons and labels: button
// faces, texts, pictures; a pop-up that is one label or button is its own
// one part) that do not paint in their own colours.  Each
// part is painted alone as the screen has it, and again with no style sheet
// above it (the pop-up's own, the screen's it opened on, the program's): a
// part's look is its own sheet's and its own contents'.  A sheet above that
// sets, say, a black background reaches every button and label under it as
// a black box behind its face, on every screen or only over the screen that
// sets it; either way the two paintings differ.  The sheets are put back as
// they were.
inline QStringList popup_recoloured(QWidget* popup)
{
    QList<QWidget*> parts;
    for (QWidget* w : shown_widgets(popup)) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
            parts << w;
    }
    QList<QImage> seen;
    for (QWidget* part : parts)
        seen << painted_alone(part);

    // Every sheet above a part, taken away for the second painting.
    QList<QPair<QPointer<QWidget>, QString>> taken;
    for (QWidget* part : parts) {
        for (QWidget* above = part->parentWidget(); above; above = above->parentWidget()) {
            if (parts.contains(above) || above->styleSheet().isEmpty())
                continue;
            taken.append({above, above->styleSheet()});
            above->setStyleSheet(QString());
        }
    }
    const QString programSheet = qApp->styleSheet();
    if (!programSheet.isEmpty())
        qApp->setStyleSheet(QString());
    QList<QImage> own;
    for (QWidget* part : parts)
        own << painted_alone(part);
    if (!programSheet.isEmpty())
        qApp->setStyleSheet(programSheet);
    for (int i = taken.size() - 1; i >= 0; --i) {
        if (taken[i].first)
            taken[i].first->setStyleSheet(taken[i].second);
    }

    QStringList faults;
    for (int i = 0; i < parts.size(); ++i) {
        const QImage& a = seen[i];
        const QImage& b = own[i];
        int differ = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                // Compared as painted over black, so that a box in any colour
                // where the part lets the screen through counts.
                const int d = qAbs(qRed(p) * qAlpha(p) - qRed(q) * qAlpha(q)) / 255 +
                              qAbs(qGreen(p) * qAlpha(p) - qGreen(q) * qAlpha(q)) / 255 +
                              qAbs(qBlue(p) * qAlpha(p) - qBlue(q) * qAlpha(q)) / 255 +
                              qAbs(qAlpha(p) - qAlpha(q));
                if (d > 48)
                    ++differ;
            }
        }
        // A few pixels of antialiased edge may differ, no more.
        if (differ * 100 > a.width() * a.height())
            faults << QStringLiteral(
                          "%1 of pop-up %2 is not in its own colours: %3 of its %4 pixels take a "
                          "style from around it")
                          .arg(who(parts[i]), who(popup))
                          .arg(differ)
                          .arg(a.width() * a.height());
    }
    return faults;
}

// What the checks of one program's screens need to know of them: the class
// of its on-screen display with the object names of the display's rows, and
// its pop-ups, each by its class or, where a pop-up is a picture label a
// screen shows over itself, by the label's object name.
struct program_looks {
    QString program;  // empty for a name the table lacks
    QString family;   // the font family of every text
    QString display;
    QStringList display_rows;
    QStringList popups;
};

// The table per program, by the name its gallery folder has.  kv_tester and
// kv_updater show whole-screen pages only: no display with rows, no pop-up.
// A name the table lacks gives looks without a program, which
// screen_faults() reports: its screens would pass checks never made.
inline program_looks looks_of(const QString& program)
{
    const QString family = QStringLiteral("NanumGothic");
    if (program == QLatin1String("kv_tester") || program == QLatin1String("kv_updater"))
        return {program, family, {}, {}, {}};
    if (program == QLatin1String("remote_ui_a")) {
        // The widget display's top row (mode, top text, Wi-Fi level, camera
        // battery), its bottom row (settings line, self-timer, remote
        // battery) and the marks of the effects above it; the message pop-up.
        return {program,
                family,
                QStringLiteral("preview_widget"),
                {QStringLiteral("gopro_mode"), QStringLiteral("recording_info"), QStringLiteral("wifi_level"),
                 QStringLiteral("gopro_battery"), QStringLiteral("recording_setting"),
                 QStringLiteral("recording_timer"), QStringLiteral("ombra_battery"),
                 QStringLiteral("effect_low_light"), QStringLiteral("effect_protune"),
                 QStringLiteral("effect_spot_meter")},
                {QStringLiteral("msg_popup")}};
    }
    if (program == QLatin1String("remote_ui_b")) {
        // The status overlay is the display with widget rows: the mode
        // icon, setting, Wi-Fi level and camera battery on top, the counts,
        // record mark and time or countdown and remote battery below, the
        // tag and the update screen's versions, over its full-screen
        // message pictures.  The live display over the camera's picture is
        // painted by the renderer's painter, not of widgets: its texts and
        // marks are checked where its records are painted.  The pop-ups:
        // the menu frame's wrong-password, network-changed and no-network
        // pictures, the media screens' delete question, the power menu.
        return {
            program,
            family,
            QStringLiteral("osdWidget"),
            {QStringLiteral("icon_camera_mode"), QStringLiteral("modeSetting"), QStringLiteral("wifi_lv"),
             QStringLiteral("icon_cam_battery"), QStringLiteral("modeFileNum"), QStringLiteral("modeRemain"),
             QStringLiteral("rec_icon"), QStringLiteral("rec_time"), QStringLiteral("rec_timer"),
             QStringLiteral("icon_kv_battery"), QStringLiteral("tagHighLight"),
             QStringLiteral("fw_ver_current"), QStringLiteral("fw_ver_new")},
            {QStringLiteral("ng_popup"), QStringLiteral("change_ssid_pw"), QStringLiteral("no_wifi"),
             QStringLiteral("delete_popup"), QStringLiteral("power_off_menu")}};
    }
    return {};
}

// Every fault of `screen` the checks above find, with the font, display
// rows and pop-ups of the program `looks` describes: every text in the
// program's family, each shown display's rows at full brightness, each
// shown pop-up in its own colours.
inline QStringList screen_faults(QWidget* screen, const program_looks& looks)
{
    if (looks.program.isEmpty())
        return {QStringLiteral("no checks are known for the program of %1").arg(who(screen))};
    QStringList faults = screen_faults(screen) + texts_in_other_font(screen, looks.family);
    for (QWidget* w : shown_widgets(screen)) {
        if (!looks.display.isEmpty() && w->inherits(qPrintable(looks.display)))
            faults += rows_dimmed(w, looks.display_rows);
        for (const QString& popup : looks.popups) {
            if (w->inherits(qPrintable(popup)) || w->objectName() == popup) {
                faults += popup_recoloured(w);
                break;
            }
        }
    }
    return faults;
}

}  // namespace gallery
