// On a build host the board's keys and touch panel are not there: the
// drivers read board files that nothing writes.  This filter lets the
// desktop stand in for them.  It takes the keyboard and mouse input the
// window system sends to the program's windows and reports it the way the
// drivers do, so that it goes through the same routing as on the board:
//   keys A, S, D      keys 0, 1, 2: a press, then a release, or a long
//                     press after 75 scans of 15 ms (and no release);
//   mouse button      touch down, then touch up or one of the four swipes,
//                     classified by the touch panel's own rules.
// Everything else the window system sends as key or mouse input is
// swallowed, as the board has no other keys.  Events the routing itself
// sends are not spontaneous and pass untouched.
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QTimer;
class QWidget;

class desktop_input : public QObject {
    Q_OBJECT
    friend class DesktopInputTestAccess;

public:
    static constexpr int kLongPressMs = 75 * 15;

    // panel: the window whose area stands for the touch panel.
    desktop_input(QWidget* panel, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Panel pixel to the touch panel's raw unit and back as the panel
    // reports it.
    static int raw_x(int screen_x);
    static int raw_y(int screen_y);

signals:
    void key_event(int key, char state);
    void longkey_event(int key);
    void touch_event(int code, int x, int y);

private:
    void key_pressed(int key);
    void key_released(int key);
    void long_press_due(int key);

    QWidget* m_panel;
    // Milliseconds on a steady clock; tests put in a clock of their own.
    // The long press is due by this clock, so a late press timer (a busy
    // event loop) decides nothing on its own.
    std::function<qint64()> m_clock;
    QTimer* m_long_timer[3] = {};
    qint64 m_pressed_at[3] = {};
    bool m_held[3] = {};
    bool m_long_sent[3] = {};
    bool m_touching = false;
    QPoint m_touch_start;
};
