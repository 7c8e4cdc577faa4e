// A tiny HTTP/1.1 server on 127.0.0.1 for the stream sources' own tests and
// the benchmarks: it hands each request's method and path to one handler and
// writes its reply (with keep-alive and byte ranges).  The simulator mounts
// the sources on its own port-8080 server instead.
#pragma once

#include "stream_reply.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace camera_sim::stream {

class HttpStreamServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<StreamReply(const QByteArray& method, const QByteArray& path)>;

    explicit HttpStreamServer(Handler handler, QObject* parent = nullptr);
    ~HttpStreamServer() override;

    // Listens on 127.0.0.1 (port 0 picks a free one).
    bool listen(quint16 port = 0);
    // Stops listening and drops every open connection, as a camera that
    // goes away.
    void close();
    quint16 port() const;
    // Paths requested so far, in order.
    QList<QByteArray> requests() const { return m_requests; }

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);

    Handler m_handler;
    QTcpServer* m_server;
    QList<QPointer<QTcpSocket>> m_sockets;
    QList<QByteArray> m_requests;
};

}  // namespace camera_sim::stream
