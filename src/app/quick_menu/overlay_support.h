// What the overlay screens share: the three-rule look of a picture button,
// the shutter key clicking the focused button, and the main window's own
// event types.
#pragma once

#include <QEvent>
#include <QList>
#include <QString>

#include <functional>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace overlay {

// "QPushButton", "QPushButton::focus" and "QPushButton::focus:pressed" with
// one picture each, and "QPushButton::disabled" when `disabled` is given.
QString button_sheet(const QString& normal, const QString& focus, const QString& press,
                     const QString& disabled = QString());
// The same for the picture set `base`: base + "_normal" + tail, "_focus",
// "_press" (tail ".png", or "2.png" for the second look).
QString picture_set_sheet(const QString& base, const QString& tail = QStringLiteral(".png"));
// A button that shows one picture whatever its state.
QString single_picture_sheet(const QString& picture);

// Sends a Space key press or release, without text, to the focused child of
// `screen`: the shutter key presses and clicks the focused button.
void press_focused(QWidget* screen, QEvent::Type type);

// The keys of a screen built of buttons: A presses and, on its release,
// clicks the focused button; the release of S runs `next`, that of D runs
// `back`.  The three keys are accepted; any other key is left alone and
// false returned.
bool button_keys(QWidget* screen, QKeyEvent* event, const std::function<void()>& next,
                 const std::function<void()>& back);

// Moves the focus from the focused one of `buttons` to the next enabled one
// after it, wrapping round; nothing moves when none of them has the focus.
void focus_next_enabled(const QList<QPushButton*>& buttons);

// Swipes and long presses: the main window's own event types.
bool is_custom_input(int type);

}  // namespace overlay
