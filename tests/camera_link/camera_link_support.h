// Shared pieces of the camera link tests: a way into the engine's internals
// for step-by-step driving, a bounded wait that also runs deferred
// deletions, and a camera simulator pointed at through the platform layer.
#pragma once

#include "camera.h"
#include "camera_simulator.h"
#include "http_server.h"
#include "test_root.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

class CameraTestAccess {
public:
    static void set(camera& c, int index, quint16 value) { c.m_camera_info[index] = value; }
    static quint16 remembered(const camera& c, int index) { return c.m_camera_info_prev[index]; }
    static QStringList queue(camera& c)
    {
        QMutexLocker lock(&c.m_cmd_mutex);
        return c.m_cmd_queue;
    }
    static void step(camera& c) { c.runCycle(); }
    static void setPause(camera& c, std::function<bool(int)> pause) { c.m_pause = std::move(pause); }
    static bool pollGate(const camera& c) { return c.m_poll_gate; }
    static int identified(const camera& c) { return c.m_identified; }
    static void setIdentified(camera& c, int value) { c.m_identified = value; }
    static int powerUp(const camera& c) { return c.m_power_up; }
    static void setPowerUp(camera& c, int value) { c.m_power_up = value; }
    static void enqueue(camera& c, const QString& cmd) { c.enqueue(cmd); }
};

namespace camera_link_test {

constexpr int kWaitMs = 10000;  // a bound on waiting, never a measured time

// Spins the event loop (deferred deletions included) until the condition
// holds or the bound runs out.
inline bool waitFor(const std::function<bool()>& condition, int ms = kWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// A simulated camera in its own thread, with the platform layer's camera
// endpoint pointed at it for as long as the object lives.
class SimCamera {
public:
    explicit SimCamera(const camera_sim::SimOptions& options) : m_thread(options) {}

    bool start()
    {
        QString error;
        if (!m_thread.start(&error)) {
            qWarning() << "simulator:" << error;
            return false;
        }
        QHash<quint16, quint16> ports;
        const QMap<int, quint16> map = sim()->ports();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ports.insert(quint16(it.key()), it.value());
        TestRoot::pointCamera(ports);
        return true;
    }

    camera_sim::CameraSimulator* sim() const { return m_thread.simulator(); }
    camera_sim::CameraState* state() const { return sim()->state(); }
    QList<camera_sim::ReceivedRequest> requests(int port = 80) const { return sim()->requests(port); }

private:
    camera_sim::SimulatorThread m_thread;
};

inline camera_sim::SimOptions simOptions(const QString& model, const QString& password = QString(),
                                         bool on = true)
{
    camera_sim::SimOptions o;
    o.model = model;
    o.password = password;
    o.poweredOn = on;
    return o;
}

// The request targets (paths with queries) a simulator received, in order.
inline QList<QByteArray> targets(const QList<camera_sim::ReceivedRequest>& requests)
{
    QList<QByteArray> out;
    for (const auto& r : requests)
        out << r.target;
    return out;
}

}  // namespace camera_link_test

namespace camera_link_test {

// A TCP server on 127.0.0.1 that answers each connection's first request
// with scripted bytes, piece by piece, for replies the simulator does not
// give (no date, odd framing, endless bodies).
class RawServer : public QObject {
public:
    explicit RawServer(QObject* parent = nullptr) : QObject(parent)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &RawServer::onConnection);
    }

    bool listen() { return m_server.listen(QHostAddress(QHostAddress::LocalHost), 0); }
    quint16 port() const { return m_server.serverPort(); }

    // The reply of every connection: pieces written `gapMs` apart, then the
    // connection is closed when `close` is set.
    void setReply(const QList<QByteArray>& pieces, int gapMs = 0, bool close = false)
    {
        m_pieces = pieces;
        m_gapMs = gapMs;
        m_close = close;
    }

    QList<QByteArray> requests() const { return m_requests; }
    int connections() const { return m_connections; }

private:
    void onConnection()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            ++m_connections;
            auto* buffer = new QByteArray;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                const bool had = buffer->contains("\r\n\r\n");
                *buffer += socket->readAll();
                if (!had && buffer->contains("\r\n\r\n")) {
                    m_requests << *buffer;
                    writePiece(socket, 0);
                }
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QObject::destroyed, this, [buffer] { delete buffer; });
        }
    }

    void writePiece(QTcpSocket* socket, int i)
    {
        if (i >= m_pieces.size()) {
            if (m_close)
                socket->disconnectFromHost();
            return;
        }
        socket->write(m_pieces.at(i));
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(m_gapMs, this, [this, guard, i] {
            if (guard)
                writePiece(guard, i + 1);
        });
    }

    QTcpServer m_server;
    QList<QByteArray> m_pieces;
    int m_gapMs = 0;
    bool m_close = false;
    QList<QByteArray> m_requests;
    int m_connections = 0;
};

}  // namespace camera_link_test
