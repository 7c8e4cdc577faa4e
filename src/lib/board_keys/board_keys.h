// The board's three keys and the window they reach, for every program.
//
// The board has no window manager: its display platform stacks the
// program's windows itself.  A window shown or raised goes on top, a window
// lowered to the bottom, a window hidden leaves the stack, and a window
// stays above the window that owns it; after each change the display
// activates the top-most normal window or dialog.  So on the board the
// window in front and the active window are one window.
//
// The window order below follows that stack from the program's own show,
// raise, lower and hide calls, as they happen.  The keys go to its top at
// once, without waiting for the activation, which the display delivers
// later and which a build host's X server without a window manager does not
// do at all; activate_front_windows() stands in for the board's display
// there, so that a screen asking isActiveWindow() gets the board's answer.
//
// key_routing is the one routing of key reports into key events, with one
// rule for releases; each program chooses where a press goes and what its
// keys do.  kv_updater and kv_tester hand the key driver's reports to the
// window in front as the keys S, M and D.
#pragma once

#include <qnamespace.h>
#include <QEvent>
#include <QPointer>
#include <QWindow>

#include <functional>

class QObject;
class QWidget;

namespace board_keys {

// The Qt key of key 0, 1 and 2 in kv_updater and kv_tester.
inline constexpr Qt::Key kQtKeys[3] = {Qt::Key_S, Qt::Key_M, Qt::Key_D};

// The window in front: the top-most visible window of the program that
// takes input (a normal window or a dialog); null when none shows.  The
// order is noted from the start of the application object on, so every
// window the program shows counts.
QWindow* front_window();

// Puts `window` beneath the program's other windows, as QWidget::lower()
// does on the display.  Qt tells a raise and a lower alike (each sends the
// window a ZOrderChange), so the program lowers its windows here, where the
// window order tells them apart; any other ZOrderChange is a raise.
void lower(QWidget* window);

// Readies `window` for a key: when none of its widgets holds the focus, the
// first that takes focus by tab gets it, as the display's activation gives
// it (the keys do not wait for that activation).
void give_focus_for_keys(QWindow* window);

// On a build host, whose X server without a window manager activates
// nothing: from now on, whenever the window in front changes, it is made
// the active window once the events of the moment are handled, as the
// board's display does.
void activate_front_windows();

// Whether a key's target still shows: a window that is visible or a widget
// that is not hidden, not deleted.  Any other object counts as showing.
bool still_shown(const QObject* target);

// A program's key routing: one key report at a time, sent as a key event
// without modifiers or text.  A press goes where the program says; a
// release goes to the window of its press, whatever came in front since,
// and is dropped once that window is gone (hidden or deleted), logged as
// "<who> release of a closed screen dropped": a key that opened a screen
// must not have its release taken by it, nor one that closed a screen act
// again on the screen beneath.  A release of a key whose press reached
// nothing goes where a press would.
class key_routing {
public:
    // `who` begins the routing's log lines.
    explicit key_routing(const char* who);

    // The key events sent; `target` is null when the report was dropped.
    struct delivery {
        QObject* target = nullptr;
        bool press_window_gone = false;  // a release dropped by the rule above
    };

    // Routes a press (`pressed`) or release of key 0 to 2 as `qt_key`; a
    // press, or a release that goes where a press would, goes to what
    // `front` returns (nothing when null).
    delivery route(int key, bool pressed, int qt_key, const std::function<QObject*()>& front);

    // Forgets the press of `key`: one the program dropped before routing it,
    // so that its release goes where a press would.
    void forget(int key);

    // The routing of kv_updater and kv_tester: a report of the key driver,
    // state '1' a press and '0' a release of key 0 to 2 as S, M or D, to the
    // window in front.  A key other than 0 to 2, another state or no window
    // is dropped with a log line "<who> key not valid!", "<who> type not
    // valid!" or "<who> focusWidget() is null!".
    void send(int key, char state);

private:
    const char* m_who;
    // Where each key's press went, while the key is down.
    struct press {
        bool down = false;
        QPointer<QObject> target;  // null once that window is gone
    };
    press m_pressed[3];
};

}  // namespace board_keys
