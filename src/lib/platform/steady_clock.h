// Milliseconds on the process's steady clock, counted from its first use.
//
// Time-outs that tests must act inside are judged by this clock through a
// std::function<qint64()> the component holds, so that a test can put in a
// clock of its own and a busy event loop decides nothing on its own.
#pragma once

#include <QElapsedTimer>

namespace platform {

inline qint64 steadyMs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

}  // namespace platform
