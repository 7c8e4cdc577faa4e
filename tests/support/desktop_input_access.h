// The desktop key stand-in's clock, so that a test holds a key for a chosen
// time whatever the machine's load, and what its long-press timer does when
// it fires.
#pragma once

#include "desktop_input.h"

#include <functional>
#include <utility>

class DesktopInputTestAccess {
public:
    static void setClock(desktop_input& input, std::function<qint64()> clock)
    {
        input.m_clock = std::move(clock);
    }
    static void longTimerFires(desktop_input& input, int key) { input.long_press_due(key); }
};
