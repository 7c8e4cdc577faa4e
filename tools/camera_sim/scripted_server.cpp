/*
 * Answers each accepted connection once. When a read first completes a head ending in a blank
 * line, the bytes so far are recorded and writePiece() starts a timer-driven chain. The chain
 * writes one piece per step, repeats the last piece when endless, and closes at the end if asked.
 */
#include "scripted_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace camera_sim {

namespace {
// An endless reply waits while this much is still unsent, so that a client
// that reads slowly does not grow the server.
constexpr qint64 kMaxUnsent = 256 * 1024;
}  // namespace

ScriptedServer::ScriptedServer(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedServer::onConnection);
}

bool ScriptedServer::listen()
{
    return m_server.listen(QHostAddress(QHostAddress::LocalHost), 0);
}

void ScriptedServer::setReply(const QList<QByteArray>& pieces, int gapMs, bool close)
{
    m_pieces = pieces;
    m_gapMs = gapMs;
    m_close = close;
}

void ScriptedServer::onConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++m_connections;
        auto* buffer = new QByteArray;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            // Checking before the append means the reply starts only once per connection; later
            // reads, even ones holding more requests, just grow the buffer.
            const bool had = buffer->contains("\r\n\r\n");
            *buffer += socket->readAll();
            if (!had && buffer->contains("\r\n\r\n")) {
                m_requests << *buffer;
                writePiece(socket, 0);
            }
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The per-connection buffer lives on the heap and is freed when the socket object is
        // destroyed, after disconnected triggers deleteLater.
        connect(socket, &QObject::destroyed, this, [buffer] { delete buffer; });
    }
}

void ScriptedServer::writePiece(QTcpSocket* socket, int i)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (i >= m_pieces.size()) {
        if (m_endless && !m_pieces.isEmpty()) {
            i = m_pieces.size() - 1;
        } else {
            if (m_close)
                socket->disconnectFromHost();
            return;
        }
    }
    // The guard lets the timers scheduled below skip their step if the socket was deleted in the
    // meantime.
    QPointer<QTcpSocket> guard(socket);
    if (socket->bytesToWrite() > kMaxUnsent) {
        QTimer::singleShot(5, this, [this, guard, i] {
            if (guard)
                writePiece(guard, i);
        });
        return;
    }
    m_sent += socket->write(m_pieces.at(i));
    QTimer::singleShot(m_gapMs, this, [this, guard, i] {
        if (guard)
            writePiece(guard, i + 1);
    });
}

}  // namespace camera_sim
