// The battery level as the update reads it.  The updater's battery monitor
// starts at level 3, stops when the battery is empty and stops again once
// it has fixed a level from its readings (about 2.5 s after the event loop
// started).  The gate lives in the thread of the monitor, looks at it every
// 50 ms until it has decided, and keeps the answer where the update thread
// can read it without waiting for the monitor's thread.
#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>

class QTimer;
class sunxi_lradc;

class battery_gate : public QObject {
    Q_OBJECT

public:
    // Not a level: the monitor has not decided yet, or there is no monitor.
    static constexpr int kPending = -2;
    static constexpr int kUnknown = -3;
    // The monitor's own value for an empty battery.
    static constexpr int kEmpty = -1;

    explicit battery_gate(sunxi_lradc* monitor, QObject* parent = nullptr);

    // Waits up to `timeoutMs` for the monitor to fix a level and returns it
    // (0 to 3), or kEmpty.  A monitor that cannot read its converter, or has
    // fixed nothing in time, gives its level as it stands: the starting
    // value 3 until a reading says otherwise.  kUnknown only without a
    // monitor.  Callable from any thread; from the gate's own thread it does
    // not wait.
    int waitLevel(int timeoutMs);

    // The state right now: a level, kEmpty, kUnknown or kPending.
    int currentLevel() const { return m_state.load(); }

private:
    void onLevelChange(int level);
    // Looks at the monitor (in the gate's thread) and keeps what it says.
    void refresh();

    QPointer<sunxi_lradc> m_monitor;
    QTimer* m_poll = nullptr;
    bool m_empty = false;
    std::atomic<int> m_state{kPending};
    // The monitor's level member as last seen, for an answer before it
    // decided.
    std::atomic<int> m_standing{kUnknown};
};
