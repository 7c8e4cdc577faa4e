// A camera on 127.0.0.1, in a thread of its own, that takes one request and
// answers it only when told: the tests decide on the program's clock when
// the wait for the answer is over, and let the answer come at a chosen
// moment of it.
#pragma once

#include "camera_link_util.h"

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class HeldCamera : public QObject {
public:
    explicit HeldCamera(const QByteArray& answer) : m_answer(answer)
    {
        moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            this, [this] { listen(); }, Qt::BlockingQueuedConnection);
    }
    ~HeldCamera() override
    {
        QMetaObject::invokeMethod(
            this, [this] { qDeleteAll(findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly)); },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    quint16 port() const { return m_port; }
    // The request came in whole.
    bool requestSeen() const { return m_seen; }

    // Answers the request (at once, or as soon as it came in whole), from
    // any thread, and closes the connection.
    void answerNow()
    {
        QMetaObject::invokeMethod(this, [this] {
            m_told = true;
            answerIfDue();
        });
    }

    // Tells the camera to answer and waits, without an event loop of the
    // caller's, until the answer lies unread at `reader`: for a clock
    // that is asked from inside the program's blocking wait.
    bool answerAndWaitFor(const QAbstractSocket* reader)
    {
        answerNow();
        QElapsedTimer waited;
        waited.start();
        while (!(m_sent && socketHasUnreadInput(reader))) {
            if (waited.elapsed() > 60000)
                return false;
            QThread::msleep(2);
        }
        return true;
    }

private:
    void listen()
    {
        auto* server = new QTcpServer(this);
        server->listen(QHostAddress(QHostAddress::LocalHost));
        m_port = server->serverPort();
        connect(server, &QTcpServer::newConnection, this, [this, server] {
            QTcpSocket* socket = server->nextPendingConnection();
            m_socket = socket;
            m_request.clear();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                m_request += socket->readAll();
                if (socket == m_socket && m_request.endsWith("\r\n\r\n")) {
                    m_seen = true;
                    answerIfDue();
                }
            });
        });
    }
    void answerIfDue()
    {
        if (!m_told || !m_seen || !m_socket || m_sent)
            return;
        m_socket->write(m_answer);
        m_socket->flush();
        m_sent = true;
        m_socket->disconnectFromHost();
    }

    QThread m_thread;
    QByteArray m_answer;
    quint16 m_port = 0;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_request;
    bool m_told = false;
    std::atomic<bool> m_seen{false};
    std::atomic<bool> m_sent{false};
};

// A clock for the program under test that stands at 0 when first asked
// (the wait starts) and at `waitedMs` every later time.  `action` runs,
// from inside the program's wait, when the clock is asked for the time
// numbered `atCall` (0: the start, 1: the first look at the wait).
inline std::function<qint64()> judgingClock(qint64 waitedMs, int atCall, std::function<void()> action)
{
    auto calls = std::make_shared<int>(0);
    return [calls, waitedMs, atCall, action] {
        const int call = (*calls)++;
        if (call == atCall && action)
            action();
        return call == 0 ? qint64(0) : waitedMs;
    };
}

// A clock that runs at a twentieth of real time: a wait of 3000 ms on it
// lasts a minute, so that a camera thread that is held up for seconds still
// answers inside it, while one that never answers does not hold the test for
// good.
inline std::function<qint64()> patientClock()
{
    auto real = std::make_shared<QElapsedTimer>();
    real->start();
    return [real] { return real->elapsed() / 20; };
}
