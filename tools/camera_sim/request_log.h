// Everything the simulated camera received, in order, with the exact bytes:
// one entry per HTTP request (request line, headers and body as they came)
// and one per datagram.  Tests read it to check what the remote sent.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>

namespace camera_sim {

struct ReceivedRequest {
    int cameraPort = 0;     // the camera's port the request was meant for (80, 8080, 9 ...)
    quint16 localPort = 0;  // where the simulator actually listened
    int connection = 0;     // TCP connection number (counting from 1 per simulator); 0 for datagrams
    bool datagram = false;
    QByteArray raw;     // the exact bytes received, including empty lines after the request
    QByteArray method;  // HTTP only; empty when the request line did not parse
    QByteArray target;  // HTTP only: the request target as sent
    QHostAddress peer;
    quint16 peerPort = 0;
    qint64 atMs = 0;  // simulator clock
};

class RequestLog : public QObject {
    Q_OBJECT

public:
    explicit RequestLog(QObject* parent = nullptr);

    // Appends and returns the entry's index.
    int append(const ReceivedRequest& request);
    // Adds bytes to an entry already logged (empty lines that follow a
    // request on its connection).
    void appendBytes(int index, const QByteArray& bytes);

    QList<ReceivedRequest> all() const;
    // The requests for one camera port, in the order they arrived.
    QList<ReceivedRequest> forPort(int cameraPort) const;
    int count() const;
    void clear();

    int nextConnectionNumber();
    // The client closed (or broke) TCP connection `connection` before the
    // camera closed it.
    void noteClosedByPeer(int connection);
    bool closedByPeer(int connection) const;

signals:
    void received(const camera_sim::ReceivedRequest& request);

private:
    mutable QMutex m_mutex;
    QList<ReceivedRequest> m_entries;
    int m_connections = 0;
    QList<int> m_closedByPeer;
    int m_base = 0;  // index of m_entries[0], so indices stay valid across clear()
};

}  // namespace camera_sim

Q_DECLARE_METATYPE(camera_sim::ReceivedRequest)
