// What the live-picture benchmarks share: a steady clock in nanoseconds, a
// free loopback UDP port, an event loop run until a condition holds (or a
// limit passes), and a percentile of measured values.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>
#include <QUdpSocket>
#include <QVector>

#include <algorithm>
#include <chrono>
#include <functional>

namespace bench {

inline qint64 steadyNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// A UDP port on 127.0.0.1 that was free a moment ago.
inline quint16 freeUdpPort()
{
    QUdpSocket socket;
    socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return socket.localPort();
}

// Runs the event loop until `done` holds, checking every 20 ms, or until
// `limitMs` have passed.
inline void runEventLoopUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || timer.elapsed() >= limitMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
}

// The value at `fraction` (0.5 the median) of the sorted values.
inline double percentile(QVector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const int index = std::clamp(int(fraction * (values.size() - 1) + 0.5), 0, values.size() - 1);
    return values.at(index);
}

}  // namespace bench
