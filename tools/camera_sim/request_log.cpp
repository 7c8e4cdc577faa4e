/*
 * Keeps a mutex-guarded list of received requests whose indices stay valid across clear(): m_base
 * counts the entries already cleared, so append() returns base plus position and appendBytes()
 * subtracts it again. Connection numbers and the peer-closed list share the same mutex.
 */
#include "request_log.h"

#include <QMutexLocker>

namespace camera_sim {

RequestLog::RequestLog(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<camera_sim::ReceivedRequest>();
}

int RequestLog::append(const ReceivedRequest& request)
{
    int index;
    {
        QMutexLocker lock(&m_mutex);
        m_entries.append(request);
        index = m_base + m_entries.size() - 1;
    }
    // The signal is emitted after the lock is released, so a slot that reads the log back does not
    // block on the non-recursive m_mutex.
    emit received(request);
    return index;
}

void RequestLog::appendBytes(int index, const QByteArray& bytes)
{
    QMutexLocker lock(&m_mutex);
    // An index from before the last clear() gives a negative offset, and its bytes are dropped.
    const int at = index - m_base;
    if (at >= 0 && at < m_entries.size())
        m_entries[at].raw.append(bytes);
}

QList<ReceivedRequest> RequestLog::all() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

QList<ReceivedRequest> RequestLog::forPort(int cameraPort) const
{
    QMutexLocker lock(&m_mutex);
    QList<ReceivedRequest> out;
    for (const ReceivedRequest& r : m_entries) {
        if (r.cameraPort == cameraPort)
            out.append(r);
    }
    return out;
}

int RequestLog::count() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries.size();
}

void RequestLog::clear()
{
    QMutexLocker lock(&m_mutex);
    m_base += m_entries.size();
    m_entries.clear();
}

int RequestLog::nextConnectionNumber()
{
    QMutexLocker lock(&m_mutex);
    return ++m_connections;
}

void RequestLog::noteClosedByPeer(int connection)
{
    QMutexLocker lock(&m_mutex);
    m_closedByPeer.append(connection);
}

bool RequestLog::closedByPeer(int connection) const
{
    QMutexLocker lock(&m_mutex);
    return m_closedByPeer.contains(connection);
}

}  // namespace camera_sim
