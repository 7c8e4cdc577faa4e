/*
 * Turns the battery monitor's state into one settled answer for the update. refresh runs in the
 * gate's thread at construction, on every level signal and every 50 ms while pending; it stores
 * the decided state and the monitor's raw level in atomics and stops polling once decided.
 * waitLevel only reads those atomics, sleeping in 20 ms steps on other threads until a decision or
 * the timeout.
 */
#include "battery_gate.h"

#include "sunxi_lradc.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

battery_gate::battery_gate(sunxi_lradc* monitor, QObject* parent) : QObject(parent), m_monitor(monitor)
{
    if (monitor)
        connect(monitor, &sunxi_lradc::lradc_state_change, this, &battery_gate::onLevelChange);
    m_poll = new QTimer(this);
    connect(m_poll, &QTimer::timeout, this, &battery_gate::refresh);
    // Refreshed at once, so a monitor already decided, unmapped or absent never starts the timer.
    refresh();
    if (m_state.load() == kPending)
        m_poll->start(50);
}

void battery_gate::onLevelChange(int level)
{
    // The updater's monitor reports nothing but an empty battery.
    if (level < 0)
        m_empty = true;
    refresh();
}

void battery_gate::refresh()
{
    int state = kPending;
    if (m_monitor)
        m_standing.store(m_monitor->level);
    if (m_empty)
        state = kEmpty;
    else if (!m_monitor)
        state = kUnknown;
    else if (!m_monitor->is_mapped())  // it will never read anything
        state = m_monitor->level;
    else if (!m_monitor->is_scanning())  // it stops once it has fixed a level
        state = m_monitor->level;
    m_state.store(state);
    if (state != kPending)
        m_poll->stop();
}

int battery_gate::waitLevel(int timeoutMs)
{
    if (QThread::currentThread() == thread())
        refresh();
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int level = m_state.load();
        if (level != kPending)
            return level;
        // On the gate's own thread sleeping would block the timer that decides, so the standing
        // level comes back at once; for example pending with a raw level of 3 gives 3.
        if (QThread::currentThread() == thread() || waited.elapsed() >= timeoutMs)
            return m_standing.load();
        QThread::msleep(20);
    }
}
