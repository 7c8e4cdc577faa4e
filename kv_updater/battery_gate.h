// The battery level as the update may trust it.  The updater's battery
// monitor starts at level 3 before it has measured anything, stops when the
// battery is empty and stops again once a level is fixed; only a fixed level
// says how much charge there is.  The gate lives in the thread of the
// monitor, looks at it every 50 ms until it has decided, and keeps the
// answer where the update thread can read it without waiting for the
// monitor's thread.
#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>

class QTimer;
class sunxi_lradc;

class battery_gate : public QObject {
    Q_OBJECT

public:
    // Not a level: the monitor has not decided yet, or cannot measure.
    static constexpr int kPending = -2;
    static constexpr int kUnknown = -3;
    // The monitor's own value for an empty battery.
    static constexpr int kEmpty = -1;

    explicit battery_gate(sunxi_lradc* monitor, QObject* parent = nullptr);

    // Waits up to `timeoutMs` for the monitor to fix a level and returns it
    // (0 to 3), kEmpty, or kUnknown when there is no monitor, it cannot
    // read the converter, or it decided nothing in time.  Callable from any
    // thread; from the gate's own thread it does not wait.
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
};
