// Shared pieces of the camera link tests: a way into the engine's internals
// for step-by-step driving, a bounded wait that also runs deferred
// deletions, a camera simulator pointed at through the platform layer
// (with the simulator library's scripted server for replies no camera
// gives).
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
