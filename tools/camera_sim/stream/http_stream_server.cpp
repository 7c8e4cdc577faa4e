#include "http_stream_server.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace camera_sim::stream {

namespace {

constexpr int kMaxHeadBytes = 16 * 1024;

// Unknown codes get a generic reason phrase; the status number is still sent as given.
QByteArray reason(int status)
{
    switch (status) {
        case 200:
            return "OK";
        case 206:
            return "Partial Content";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 416:
            return "Range Not Satisfiable";
        default:
            return "Status";
    }
}

// "bytes=first-" or "bytes=first-last"; false for anything else.
bool parseRange(const QByteArray& value, qint64 size, qint64* first, qint64* last)
{
    if (!value.startsWith("bytes="))
        return false;
    const QList<QByteArray> parts = value.mid(6).trimmed().split('-');
    // Suffix ranges such as "bytes=-500" have an empty first part and are rejected. Multiple
    // ranges are rejected too: "bytes=0-1,5-9" splits into three parts.
    if (parts.size() != 2 || parts[0].isEmpty())
        return false;
    bool ok = false;
    *first = parts[0].toLongLong(&ok);
    if (!ok)
        return false;
    *last = size - 1;
    // An open end runs to the last byte, and a given end past the body is clamped: "bytes=100-999"
    // on 500 bytes gives 100 to 499.
    if (!parts[1].isEmpty()) {
        *last = parts[1].toLongLong(&ok);
        if (!ok)
            return false;
        *last = std::min(*last, size - 1);
    }
    return true;
}

}  // namespace

HttpStreamServer::HttpStreamServer(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &HttpStreamServer::onConnection);
}

HttpStreamServer::~HttpStreamServer()
{
    close();
}

bool HttpStreamServer::listen(quint16 port)
{
    return m_server->listen(QHostAddress(QHostAddress::LocalHost), port);
}

void HttpStreamServer::close()
{
    m_server->close();
    // Entries for sockets already deleted after their own disconnect are null and are skipped.
    for (const QPointer<QTcpSocket>& socket : m_sockets) {
        if (socket) {
            socket->abort();
            socket->deleteLater();
        }
    }
    m_sockets.clear();
}

quint16 HttpStreamServer::port() const
{
    return m_server->serverPort();
}

void HttpStreamServer::onConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        m_sockets.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HttpStreamServer::onReadable(QTcpSocket* socket)
{
    // Bytes left from the previous read are prepended, so a head split across reads is parsed once
    // it is complete.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    for (;;) {
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            // A head with no blank line after 16 KiB drops the connection instead of buffering
            // without limit.
            if (buffer.size() > kMaxHeadBytes)
                socket->abort();
            break;
        }
        const QByteArray head = buffer.left(end);
        buffer.remove(0, end + 4);
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        QByteArray rangeHeader;
        bool close = false;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const int colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "range")
                rangeHeader = value;
            else if (name == "connection" && value.toLower() == "close")
                close = true;
        }
        StreamReply reply;
        QByteArray method;
        // Anything other than method, target and version separated by single spaces gets 400 and
        // closes the connection; the handler is not called and no path is recorded.
        if (requestLine.size() != 3) {
            reply.status = 400;
            close = true;
        } else {
            method = requestLine[0];
            QByteArray path = requestLine[1];
            const int query = path.indexOf('?');
            if (query >= 0)
                path.truncate(query);
            // HTTP/1.0 clients are treated as not wanting keep-alive.
            close = close || requestLine[2] == "HTTP/1.0";
            m_requests.append(path);
            reply = m_handler(method, path);
        }

        QByteArray body = reply.body;
        QByteArray extra;
        int status = reply.status;
        if (status == 200) {
            extra += "Accept-Ranges: bytes\r\n";
            qint64 first = 0;
            qint64 last = 0;
            if (!rangeHeader.isEmpty() && parseRange(rangeHeader, body.size(), &first, &last)) {
                // A start past the end or after the end byte gives 416 with the full size, as
                // "bytes=600-" on 500 bytes does; otherwise 206 carries only the slice.
                if (first >= body.size() || first > last) {
                    status = 416;
                    extra += "Content-Range: bytes */" + QByteArray::number(body.size()) + "\r\n";
                    body.clear();
                } else {
                    status = 206;
                    extra += "Content-Range: bytes " + QByteArray::number(first) + "-" +
                             QByteArray::number(last) + "/" + QByteArray::number(body.size()) + "\r\n";
                    body = body.mid(int(first), int(last - first + 1));
                }
            }
        }
        QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + " " + reason(status) + "\r\n";
        for (const auto& header : reply.headers)
            response += header.first + ": " + header.second + "\r\n";
        response += extra;
        response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        response += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
        // HEAD gets the same headers, including the length of the body it would have had, but no
        // body.
        if (method != "HEAD")
            response += body;
        socket->write(response);
        if (close) {
            socket->disconnectFromHost();
            // Bytes after a closing request are discarded, so no later request on that connection
            // is answered.
            buffer.clear();
            break;
        }
    }
    socket->setProperty("buffer", buffer);
}

}  // namespace camera_sim::stream
