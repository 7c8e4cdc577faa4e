// Shared pieces of the camera link tests: a way into the engine's internals
// for step-by-step driving, a bounded wait that also runs deferred
// deletions, a camera simulator pointed at through the platform layer
// (with the simulator library's scripted server for replies no camera
// gives), and a slow camera in a thread of its own for calls that block.
#pragma once

#include "camera.h"
#include "camera_simulator.h"
#include "http_server.h"
#include "scripted_server.h"
#include "test_root.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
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

// Waits for the next connection to `server` and reads it into `got` until
// `done(got)` holds; the connection is left in `peer`.
inline bool readNextConnection(QTcpServer& server, QTcpSocket*& peer, QByteArray& got,
                               const std::function<bool(const QByteArray&)>& done)
{
    return waitFor([&] {
        if (!peer && server.hasPendingConnections())
            peer = server.nextPendingConnection();
        if (peer)
            got += peer->readAll();
        return done(got);
    });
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

// A camera in a thread of its own, for calls that block the test's thread
// while they wait for it: it answers a connection's request a while after
// it came, then closes the connection, unless the caller closed it first.
class SlowCamera : public QObject {
public:
    SlowCamera(const QByteArray& answer, int delayMs) : m_answer(answer), m_delayMs(delayMs)
    {
        moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            this, [this] { listen(); }, Qt::BlockingQueuedConnection);
    }
    ~SlowCamera() override
    {
        QMetaObject::invokeMethod(
            this, [this] { qDeleteAll(findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly)); },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    quint16 port() const { return m_port; }
    // The caller closed the connection before the answer was due.
    bool closedBeforeAnswer() const { return m_closedEarly; }
    // The answer went out.
    bool answered() const { return m_sent; }

private:
    void listen()
    {
        auto* server = new QTcpServer(this);
        server->listen(QHostAddress(QHostAddress::LocalHost));
        m_port = server->serverPort();
        connect(server, &QTcpServer::newConnection, this, [this, server] {
            QTcpSocket* socket = server->nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                m_request += socket->readAll();
                if (m_due || !m_request.endsWith("\r\n\r\n"))
                    return;
                m_due = true;
                QTimer::singleShot(m_delayMs, socket, [this, socket] {
                    if (socket->state() != QAbstractSocket::ConnectedState) {
                        m_closedEarly = true;
                        return;
                    }
                    m_sent = true;
                    socket->write(m_answer);
                    socket->disconnectFromHost();
                });
            });
        });
    }

    QThread m_thread;
    QByteArray m_answer;
    int m_delayMs;
    quint16 m_port = 0;
    QByteArray m_request;
    bool m_due = false;
    std::atomic<bool> m_closedEarly{false};
    std::atomic<bool> m_sent{false};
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
