// The board's three keys and the window they reach.
//
// The board has no window manager, and neither has an X display without
// one: nothing activates a window, so the platform's focus window is no
// guide to where a key belongs (after a dialog closes there is none at
// all).  A key goes to the program's window in front instead, known from
// the order in which the program showed and raised its windows, as the
// board's display stacks them: the window shown or raised last lies on top,
// and a window stays above the window that owns it.
//
// kv_updater and kv_tester hand the key driver's reports to that window as
// the keys S, M and D; remote_ui_a's input router asks it for its target.
#pragma once

#include <QPointer>
#include <QWindow>
#include <qnamespace.h>

class QObject;

namespace board_keys {

// The Qt key of key 0, 1 and 2.
inline constexpr Qt::Key kQtKeys[3] = {Qt::Key_S, Qt::Key_M, Qt::Key_D};

// Starts noting the order of the program's windows.  Called before the
// program shows its first window; the windows on screen by then count in
// the order Qt lists them.  Later calls do nothing.
void track_windows();

// The window in front: the top-most visible window of the program that
// takes input (a normal window or a dialog), or the platform's focus
// window when none is known; null when nothing shows.
QWindow* front_window();

// The window in front, ready for a key: when none of its widgets holds the
// focus, the first that takes focus by tab gets it, as the platform's
// activation would have given it (nothing activates windows here).
QWindow* key_window();

// Whether a key's target still shows: a window that is visible or a widget
// that is not hidden, not deleted.  Any other object counts as showing.
bool still_shown(const QObject* target);

// A program's key routing: sends each report of the key driver to the key
// window, state '1' as a key press, '0' as a key release, without modifiers
// or text.  A release goes to the window of its press, and is dropped once
// that window closed (a key that closed a screen must not act again on the
// screen beneath).  A key other than 0 to 2, another state or no window is
// dropped with a log line "<who> key not valid!", "<who> type not valid!"
// or "<who> focusWidget() is null!".
class key_routing {
public:
    void send(int key, char state, const char* who);

private:
    // Where each key's press went, while the key is down.
    struct press {
        bool down = false;
        QPointer<QWindow> window;  // null once that window is gone
    };
    press m_pressed[3];
};

}  // namespace board_keys
