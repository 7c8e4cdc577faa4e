// The camera's live-stream keep-alive port (UDP 8554): the remote sends the
// 14 bytes "_FICE_:6:9:5:5" every 3000 ms while it wants the stream.  Every
// datagram is logged with the simulator's clock; the listener counts those
// that are the keep-alive.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QObject>

class QUdpSocket;

namespace camera_sim {

class RequestLog;
class SimClock;

class KeepAliveListener : public QObject {
    Q_OBJECT

public:
    static const QByteArray kKeepAlive;

    KeepAliveListener(int cameraPort, RequestLog* log, SimClock* clock, QObject* parent = nullptr);

    bool bind(const QHostAddress& address, quint16 port, QString* error = nullptr);
    quint16 localPort() const;

    // Thread-safe: keep-alives received so far, and the simulator time of
    // the last one (-1 before any).
    int keepAlives() const;
    qint64 lastKeepAliveMs() const;

signals:
    void keepAlive();

private:
    void onReadyRead();

    const int m_cameraPort;
    RequestLog* m_log;
    SimClock* m_clock;
    QUdpSocket* m_socket;
    mutable QMutex m_mutex;
    int m_count = 0;
    qint64 m_lastMs = -1;
};

}  // namespace camera_sim
