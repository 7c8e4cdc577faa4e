// A TCP server on 127.0.0.1 that answers each connection's first request
// with scripted bytes, piece by piece: for replies no camera gives on its
// own (no date, odd framing, endless heads or size lines, a trickle,
// silence), as a hostile peer at the camera's address would send them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

namespace camera_sim {

class ScriptedServer : public QObject {
public:
    explicit ScriptedServer(QObject* parent = nullptr);

    bool listen();
    quint16 port() const { return m_server.serverPort(); }

    // The reply of every connection: pieces written `gapMs` apart, then the
    // connection is closed when `close` is set.  No pieces: the server takes
    // the request and stays silent.
    void setReply(const QList<QByteArray>& pieces, int gapMs = 0, bool close = false);
    // After the pieces, the last one is sent again and again (`gapMs`
    // apart) until the client goes away.
    void setEndless(bool endless) { m_endless = endless; }

    QList<QByteArray> requests() const { return m_requests; }
    int connections() const { return m_connections; }
    // Bytes written to all connections so far.
    qint64 bytesSent() const { return m_sent; }

private:
    void onConnection();
    void writePiece(QTcpSocket* socket, int i);

    QTcpServer m_server;
    QList<QByteArray> m_pieces;
    int m_gapMs = 0;
    bool m_close = false;
    bool m_endless = false;
    QList<QByteArray> m_requests;
    int m_connections = 0;
    qint64 m_sent = 0;
};

}  // namespace camera_sim
