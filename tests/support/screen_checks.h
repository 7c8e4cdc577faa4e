// The checks every gallery screen passes, whatever it shows: each visible
// text fits its label or button (the font's metrics against the room the
// widget gives it), and each visible picture is there and whole (no label
// showing an empty picture, no picture larger than a label that does not
// scale it, no style sheet naming a picture the program lacks).  Each check
// answers with what is wrong, one line per widget, so that a failing picture
// says which label of which screen to mend.
//
// Two more checks need to know a program's screens, and take what they need
// from a table per program (program_looks): the rows of the on-screen
// display show at their own full brightness, and a pop-up's buttons, texts
// and pictures show in their own colours over whatever screen it opens on.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPointer>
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
// neighbour cannot stand in for it.  `rows` are object names; a row hidden,
// absent or painting nothing is passed over.
inline QStringList rows_dimmed(QWidget* display, const QStringList& rows)
{
    // The display's rows differ by no more than rounding from their own
    // pictures and colours.
    const int tolerance = 8;
    QStringList faults;
    const QImage shown = display->grab().toImage();
    for (const QString& name : rows) {
        QWidget* row = display->findChild<QWidget*>(name);
        if (!row || !row->isVisibleTo(display))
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
    QString display;
    QStringList display_rows;
    QStringList popups;
};

// The table per program, by the name its gallery folder has; a program not
// in it gets the checks every screen passes (kv_tester and kv_updater show
// whole-screen pages only: no display with rows, no pop-up).
inline program_looks looks_of(const QString& program)
{
    if (program == QLatin1String("remote_ui_a")) {
        // The widget display's top row (mode, top text, Wi-Fi level, camera
        // battery), its bottom row (settings line, self-timer, remote
        // battery) and the marks of the effects above it; the message pop-up.
        return {QStringLiteral("preview_widget"),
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
        return {QStringLiteral("osdWidget"),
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

// Every fault of `screen` the checks above find, with the display rows and
// pop-ups of the program `looks` describes: each shown display's rows at
// full brightness, each shown pop-up in its own colours.
inline QStringList screen_faults(QWidget* screen, const program_looks& looks)
{
    QStringList faults = screen_faults(screen);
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
