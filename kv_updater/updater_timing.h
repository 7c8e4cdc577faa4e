// The waits of kv_updater, in one place.  The program uses the values
// below; tests shorten them before they create the window or the thread.
#pragma once

#include <QtGlobal>

#include <functional>

struct updater_timing {
    // From the start picture to the first progress picture.
    int start_delay_ms = 3000;
    // How long the battery check waits for the monitor to fix a level (it
    // needs 2.5 s of readings after the event loop started).
    int battery_wait_ms = 10000;
    // From the success screen, or a long press of M after a failure, to the
    // power-off sequence.
    int power_off_delay_ms = 3000;
    // Upper bound for every command's own time-out; 0 keeps them.
    int command_timeout_cap_ms = 0;
    // The clock (ms, monotonic) and the pause of the wait for a program
    // that was asked to end; empty: the real ones.  Tests drive that wait
    // through them instead of waiting.
    std::function<qint64()> clock;
    std::function<void(int ms)> pause;
};

// The process-wide values.
updater_timing& updaterTiming();
