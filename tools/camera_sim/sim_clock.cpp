/*
 * Counts milliseconds as an offset plus a running timer. Manual mode folds the elapsed time into
 * the offset and stops counting, and leaving it restarts the timer so time resumes from the frozen
 * value.
 */
#include "sim_clock.h"

#include <QLocale>

namespace camera_sim {

SimClock::SimClock() : m_dateAtZero(QDateTime::currentDateTimeUtc())
{
    m_timer.start();
}

qint64 SimClock::nowMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_manual ? m_offsetMs : m_offsetMs + m_timer.elapsed();
}

void SimClock::setManual(bool manual)
{
    QMutexLocker lock(&m_mutex);
    if (manual == m_manual)
        return;
    if (manual) {
        m_offsetMs += m_timer.elapsed();
    } else {
        m_timer.restart();
    }
    m_manual = manual;
}

bool SimClock::isManual() const
{
    QMutexLocker lock(&m_mutex);
    return m_manual;
}

void SimClock::advance(qint64 ms)
{
    if (ms <= 0)
        return;
    QMutexLocker lock(&m_mutex);
    m_offsetMs += ms;
}

QDateTime SimClock::cameraDateTime() const
{
    // nowMs() takes the same non-recursive mutex, so it is read before locking.
    const qint64 now = nowMs();
    QMutexLocker lock(&m_mutex);
    return m_dateAtZero.addMSecs(now);
}

void SimClock::setCameraDateTime(const QDateTime& utc)
{
    const qint64 now = nowMs();
    QMutexLocker lock(&m_mutex);
    // Shifting the start date back by the current time makes cameraDateTime() return utc at this
    // instant and advance with the clock from there.
    m_dateAtZero = utc.toUTC().addMSecs(-now);
}

QByteArray httpDate(const QDateTime& utc)
{
    return QLocale::c().toString(utc.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1() +
           " GMT";
}

}  // namespace camera_sim
