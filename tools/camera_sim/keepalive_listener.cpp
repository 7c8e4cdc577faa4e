/*
 * Listens for UDP datagrams on the keep-alive port and turns each one into a ReceivedRequest for
 * the shared RequestLog, stamped with the SimClock time. A payload counts as a keep-alive only
 * when it equals kKeepAlive byte for byte. The count and the time of the last keep-alive sit
 * behind m_mutex so that other threads can read them through keepAlives() and lastKeepAliveMs().
 * Each match also emits keepAlive(). bind() must succeed before any datagram arrives.
 */
#include "keepalive_listener.h"

#include "request_log.h"
#include "sim_clock.h"

#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace camera_sim {

const QByteArray KeepAliveListener::kKeepAlive("_FICE_:6:9:5:5");

KeepAliveListener::KeepAliveListener(int cameraPort, RequestLog* log, SimClock* clock, QObject* parent)
    : QObject(parent), m_cameraPort(cameraPort), m_log(log), m_clock(clock), m_socket(new QUdpSocket(this))
{
    // A datagram that arrives before the connection is made would wait in the socket until the
    // next readyRead.
    connect(m_socket, &QUdpSocket::readyRead, this, &KeepAliveListener::onReadyRead);
}

bool KeepAliveListener::bind(const QHostAddress& address, quint16 port, QString* error)
{
    if (!m_socket->bind(address, port)) {
        if (error)
            *error = m_socket->errorString();
        return false;
    }
    return true;
}

quint16 KeepAliveListener::localPort() const
{
    return m_socket->localPort();
}

int KeepAliveListener::keepAlives() const
{
    QMutexLocker lock(&m_mutex);
    return m_count;
}

qint64 KeepAliveListener::lastKeepAliveMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastMs;
}

void KeepAliveListener::onReadyRead()
{
    // Drains every queued datagram, because a single readyRead can stand for several of them.
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        ReceivedRequest entry;
        entry.cameraPort = m_cameraPort;
        entry.localPort = m_socket->localPort();
        entry.datagram = true;
        entry.raw = datagram.data();
        entry.peer = datagram.senderAddress();
        entry.peerPort = quint16(datagram.senderPort());
        entry.atMs = m_clock->nowMs();
        m_log->append(entry);

        // The entry is logged before this test, so datagrams that are not keep-alives still show
        // up in the log. Only an exact whole-payload match counts.
        if (datagram.data() != kKeepAlive)
            continue;
        {
            // The counters are written here on the socket's thread and read under the same mutex
            // from other threads.
            QMutexLocker lock(&m_mutex);
            ++m_count;
            m_lastMs = entry.atMs;
        }
        // Emitted after the lock is released, so a slot that calls keepAlives() does not block on
        // m_mutex.
        emit keepAlive();
    }
}

}  // namespace camera_sim
