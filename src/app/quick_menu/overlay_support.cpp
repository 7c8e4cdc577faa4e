/*
 * Holds the helpers that the overlay screens share. The style sheet builders turn picture paths
 * into QPushButton rules, one for each button state. press_focused and button_keys make the A key
 * press and click the focused button through a synthetic Space key. The S and D keys act only on
 * their release, through callbacks given by the caller. focus_next_enabled cycles the focus over a
 * list of buttons, and is_custom_input tells the main window's own event types apart from Qt's.
 */
#include "overlay_support.h"

#include "input_events.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace overlay {

QString button_sheet(const QString& normal, const QString& focus, const QString& press,
                     const QString& disabled)
{
    // The three placeholders are filled in one arg() call; the pressed picture applies only to a
    // focused button, since no rule covers an unfocused pressed one.
    QString sheet = QStringLiteral(
                        "QPushButton {    border: none;    outline: none;    image: url(%1);}"
                        "QPushButton::focus {    border: none;    outline: none;    image: url(%2);}"
                        "QPushButton::focus:pressed {    border: none;    outline: none;    image: url(%3);}")
                        .arg(normal, focus, press);
    // With an empty `disabled`, no disabled rule is added, and a disabled button keeps the plain
    // picture.
    if (!disabled.isEmpty())
        sheet +=
            QStringLiteral("QPushButton::disabled {    border: none;    outline: none;    image: url(%1);}")
                .arg(disabled);
    return sheet;
}

QString picture_set_sheet(const QString& base, const QString& tail)
{
    // With base "x/power_on_camera" and the default tail, this gives
    // "x/power_on_camera_normal.png", "_focus.png" and "_press.png".
    return button_sheet(base + QLatin1String("_normal") + tail, base + QLatin1String("_focus") + tail,
                        base + QLatin1String("_press") + tail);
}

QString single_picture_sheet(const QString& picture)
{
    return QStringLiteral("QPushButton {    border: none;    outline: none;    image: url(%1);}")
        .arg(picture);
}

void press_focused(QWidget* screen, QEvent::Type type)
{
    QWidget* focus = screen->focusWidget();
    // When nothing in the screen has the focus, the key is dropped.
    if (!focus)
        return;
    // The event is not an autorepeat and has a count of 1 and no text. QPushButton goes down on a
    // Space press and clicks on a Space release.
    QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(focus, &space);
}

bool button_keys(QWidget* screen, QKeyEvent* event, const std::function<void()>& next,
                 const std::function<void()>& back)
{
    // S and D act only on their release, but their press is accepted too, so each key acts once
    // and neither half reaches the parent.
    const bool release = event->type() == QEvent::KeyRelease;
    switch (event->key()) {
        case Qt::Key_A:
            // A forwards both halves, so the focused button sees a whole press and release and
            // clicks.
            press_focused(screen, release ? QEvent::KeyRelease : QEvent::KeyPress);
            break;
        case Qt::Key_S:
            if (release)
                next();
            break;
        case Qt::Key_D:
            if (release)
                back();
            break;
        default:
            // Any other key is neither accepted nor handled, which lets the caller deal with it.
            return false;
    }
    event->accept();
    return true;
}

void focus_next_enabled(const QList<QPushButton*>& buttons)
{
    const int count = buttons.size();
    // Finds the focused button, then looks at the ones after it with wraparound. For example, with
    // four buttons, focus on index 0 and index 1 disabled, step 1 skips index 1 and step 2 focuses
    // index 2. When no other button is enabled, the focus stays where it is.
    for (int n = 0; n < count; ++n) {
        if (!buttons[n]->hasFocus())
            continue;
        for (int step = 1; step < count; ++step) {
            QPushButton* next = buttons[(n + step) % count];
            if (next->isEnabled()) {
                next->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        return;
    }
}

bool is_custom_input(int type)
{
    // Every type from kEscLongPressed through kSlideRight, both ends included, counts as custom
    // input.
    return type >= input_events::kEscLongPressed && type <= input_events::kSlideRight;
}

}  // namespace overlay
