// The simulated camera's sense of time.  It runs with the wall clock by
// default; a test switches it to manual and moves it on with advance(), so
// recording times and counters can be checked without sleeping.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>

namespace camera_sim {

class SimClock {
public:
    SimClock();

    // Milliseconds since the clock was made (or since the last manual set).
    qint64 nowMs() const;

    // Manual mode freezes the clock where it stands; advance() moves it.
    void setManual(bool manual);
    bool isManual() const;
    void advance(qint64 ms);

    // The camera's own date and time (what its HTTP "Date" header says).
    QDateTime cameraDateTime() const;
    void setCameraDateTime(const QDateTime& utc);

private:
    mutable QMutex m_mutex;
    QElapsedTimer m_timer;
    bool m_manual = false;
    qint64 m_offsetMs = 0;  // added to the running timer, or the frozen time in manual mode
    QDateTime m_dateAtZero;
};

// "Mon, 05 Jan 2015 14:07:09 GMT"
QByteArray httpDate(const QDateTime& utc);

}  // namespace camera_sim
