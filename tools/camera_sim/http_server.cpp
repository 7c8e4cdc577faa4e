/*
 * Serves HTTP on one TCP port for a simulated camera. Each accepted socket gets a Connection that
 * buffers the bytes, frames requests by their head and Content-Length, logs each one in the
 * RequestLog and answers it through the route with the longest matching prefix. Test code can
 * queue Faults that replace or alter the next matching replies; a Refuse fault instead closes the
 * listening port until it is cleared. Routes, faults, the error responder and the power-off hook
 * are guarded by m_mutex so they can be changed from other threads, while sockets are touched only
 * on the server's thread.
 */
#include "http_server.h"

#include "request_log.h"
#include "sim_clock.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace camera_sim {

namespace {

// A head still unfinished past this many bytes gets 431, and a declared body above kMaxBodyBytes
// gets 413; either way the connection closes.
constexpr int kMaxHeadBytes = 64 * 1024;
constexpr int kMaxBodyBytes = 1024 * 1024;
const char kGarbageBytes[] = "\x00\xff\xfe GARBAGE \x01\x02\x03 no http here \r\n\x7f";
// Default bytes for a Garbage fault that brings none. The explicit length keeps the bytes that
// follow an embedded zero byte, and the minus one drops only the literal's terminator.
const QByteArray kDefaultGarbage(kGarbageBytes, sizeof(kGarbageBytes) - 1);

}  // namespace

// One client connection: gathers bytes, cuts them into requests, logs each
// and answers it (or not, as the faults say).
class HttpServer::Connection : public QObject {
public:
    // The Connection is a child of the server, takes ownership of the socket, and deletes itself
    // once the socket disconnects. A disconnect not started by closeAfterWrite is logged as closed
    // by the peer.
    Connection(HttpServer* server, QTcpSocket* socket, int number)
        : QObject(server), m_server(server), m_socket(socket), m_number(number)
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this] { onReadyRead(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            if (!m_closing)
                m_server->m_log->noteClosedByPeer(m_number);
            deleteLater();
        });
    }

private:
    void onReadyRead()
    {
        m_buffer += m_socket->readAll();
        processBuffer();
    }

    // Loops so that several pipelined requests arriving in one read are all handled. It stops
    // while a body is incomplete, after a malformed request, or once the connection is closing.
    void processBuffer()
    {
        while (!m_closing) {
            // Once stalled by a Stall, Trickle or Pad fault, nothing more is parsed: later bytes
            // are added to the last logged request's raw bytes and then dropped.
            if (m_stalled) {
                if (!m_buffer.isEmpty() && m_lastIndex >= 0)
                    m_server->m_log->appendBytes(m_lastIndex, m_buffer);
                m_buffer.clear();
                return;
            }
            takeEmptyLines();
            if (m_buffer.isEmpty())
                return;

            // The head ends at the earlier of CRLF CRLF and LF LF, and separator is that mark's
            // length. For "GET / HTTP/1.1" followed by CRLF CRLF, end is 14 and the body starts at
            // 18.
            int end = m_buffer.indexOf("\r\n\r\n");
            int separator = 4;
            const int endLf = m_buffer.indexOf("\n\n");
            if (endLf >= 0 && (end < 0 || endLf < end)) {
                end = endLf;
                separator = 2;
            }
            // With no blank line yet, wait for more bytes unless the head has already grown past
            // the limit.
            if (end < 0) {
                if (m_buffer.size() > kMaxHeadBytes)
                    takeMalformed(431);
                return;
            }

            HttpRequest request;
            bool ok = parseRequestHead(m_buffer.left(end), &request);
            int status = 400;
            qint64 bodyLength = 0;
            // Request bodies sent with Transfer-Encoding are not decoded, so any such request gets
            // 501.
            if (ok && !request.header("Transfer-Encoding").isNull()) {
                ok = false;
                status = 501;
            }
            const QByteArray lengthText = request.header("Content-Length");
            // Content-Length must parse as a non-negative integer, else the reply is 400; "-1" and
            // "12abc" are both refused. Without the header the body is empty.
            if (ok && !lengthText.isNull()) {
                bool numeric = false;
                bodyLength = lengthText.trimmed().toLongLong(&numeric);
                if (!numeric || bodyLength < 0) {
                    ok = false;
                } else if (bodyLength > kMaxBodyBytes) {
                    ok = false;
                    status = 413;
                }
            }
            if (!ok) {
                takeMalformed(status);
                return;
            }
            // Waits until the whole body is in: Content-Length 5 after an 18-byte head gives a
            // total of 23. bodyLength is at most kMaxBodyBytes here, so it fits an int.
            const int total = end + separator + int(bodyLength);
            if (m_buffer.size() < total)
                return;
            request.body = m_buffer.mid(end + separator, int(bodyLength));
            // raw also carries any empty lines received before this connection's first request, so
            // the log keeps every byte that arrived.
            request.raw = m_pendingPrefix + m_buffer.left(total);
            m_pendingPrefix.clear();
            m_buffer.remove(0, total);
            handle(request, 0);
        }
    }

    // Empty lines between requests belong to the request before them (a
    // client may end its request with more line ends than HTTP needs).
    void takeEmptyLines()
    {
        // Counts leading CRLF or LF line ends; for a buffer starting with CRLF, LF and then "GET",
        // skip ends at 3.
        int skip = 0;
        for (;;) {
            if (m_buffer.mid(skip, 2) == "\r\n")
                skip += 2;
            else if (m_buffer.mid(skip, 1) == "\n")
                skip += 1;
            else
                break;
        }
        if (skip == 0)
            return;
        const QByteArray lines = m_buffer.left(skip);
        m_buffer.remove(0, skip);
        // With no request logged yet, the lines wait in m_pendingPrefix and go into the first
        // request's raw bytes.
        if (m_lastIndex >= 0)
            m_server->m_log->appendBytes(m_lastIndex, lines);
        else
            m_pendingPrefix += lines;
    }

    // The connection is closed after a request it cannot frame, so the rest
    // of what arrived belongs to that request.
    void takeMalformed(int status)
    {
        // This request has no method or path, and takeFault never applies a fault with a path
        // prefix to a malformed request.
        HttpRequest request;
        request.raw = m_pendingPrefix + m_buffer;
        m_pendingPrefix.clear();
        m_buffer.clear();
        handle(request, status);
    }

    // The request is logged before any reply is chosen, so requests that get no answer still
    // appear in the log. m_lastIndex lets later stray bytes be added to this entry.
    void handle(HttpRequest& request, int malformedStatus)
    {
        const bool malformed = malformedStatus != 0;
        request.cameraPort = m_server->m_cameraPort;
        request.localPort = m_server->m_port;
        request.peer = m_socket->peerAddress();
        request.connection = m_number;

        ReceivedRequest entry;
        entry.cameraPort = request.cameraPort;
        entry.localPort = request.localPort;
        entry.connection = m_number;
        entry.raw = request.raw;
        entry.method = request.method;
        entry.target = request.target;
        entry.peer = request.peer;
        entry.peerPort = m_socket->peerPort();
        entry.atMs = m_server->m_clock->nowMs();
        m_lastIndex = m_server->m_log->append(entry);

        Fault fault;
        // At most one fault is taken per request. PowerOff runs its hook, copied under the lock
        // and called without it, and then falls through to the normal reply.
        if (m_server->takeFault(request, malformed, &fault)) {
            switch (fault.kind) {
                case Fault::Stall:
                    // No reply and no close: the connection stays open, and any further bytes are
                    // only logged.
                    m_stalled = true;
                    return;
                case Fault::Garbage:
                    m_socket->write(fault.garbage.isEmpty() ? kDefaultGarbage : fault.garbage);
                    closeAfterWrite();
                    return;
                case Fault::CutReply: {
                    // The handler still runs here. The cut is half the reply by default, or
                    // cutAfterBytes capped at the reply's size: a 200-byte reply cut at 120 sends
                    // 120 bytes and then closes.
                    const QByteArray whole = replyBytes(request, malformed, malformedStatus, nullptr);
                    const int cut =
                        fault.cutAfterBytes < 0 ? whole.size() / 2 : qMin(fault.cutAfterBytes, whole.size());
                    m_socket->write(whole.left(cut));
                    closeAfterWrite();
                    return;
                }
                case Fault::Reply500: {
                    // The 500 takes the place of the handler entirely, because dispatch is not
                    // called for this request.
                    const HttpResponse response = m_server->errorResponse(500, request);
                    const bool keep = !malformed && request.wantsKeepAlive() && !response.close;
                    m_socket->write(serializeResponse(request, response, m_server->date(), keep));
                    if (!keep)
                        closeAfterWrite();
                    return;
                }
                case Fault::PowerOff: {
                    std::function<void()> hook;
                    {
                        QMutexLocker lock(&m_server->m_mutex);
                        hook = m_server->m_powerOffHook;
                    }
                    if (hook)
                        hook();
                    break;
                }
                case Fault::Trickle:
                    trickle(replyBytes(request, malformed, malformedStatus, nullptr), fault.trickleMs);
                    return;
                case Fault::Pad:
                    pad(replyBytes(request, malformed, malformedStatus, nullptr), fault.padToBytes);
                    return;
                case Fault::Refuse:
                    break;
            }
        }

        bool keep = false;
        // replyBytes sets keep, so the close decision follows the same rule as the headers it
        // wrote.
        m_socket->write(replyBytes(request, malformed, malformedStatus, &keep));
        // On its way at once, as a camera's web server sends a reply it has:
        // left to the event loop, it would wait until the requests that
        // arrived with it were answered too.
        m_socket->flush();
        if (!keep)
            closeAfterWrite();
    }

    QByteArray replyBytes(const HttpRequest& request, bool malformed, int malformedStatus, bool* keepAlive)
    {
        HttpResponse response;
        // A malformed request gets the error responder's reply and always closes; any other
        // request goes through the routes.
        if (malformed) {
            response = m_server->errorResponse(malformedStatus, request);
            response.close = true;
        } else {
            response = m_server->dispatch(request);
        }
        const bool keep = !malformed && request.wantsKeepAlive() && !response.close && !response.untilClose;
        if (keepAlive)
            *keepAlive = keep;
        return serializeResponse(request, response, m_server->date(), keep);
    }

    // The whole reply, a byte at a time; the connection takes no further
    // request meanwhile and is closed after the last byte.
    void trickle(const QByteArray& reply, int intervalMs)
    {
        // Stalling first stops later pipelined requests from being parsed while the bytes trickle
        // out. A negative interval becomes 0.
        m_stalled = true;
        auto* timer = new QTimer(this);
        timer->setInterval(qMax(0, intervalMs));
        // sent lives inside the lambda and counts the bytes written. After the last byte the timer
        // stops and the connection closes, and an empty reply closes on the first tick.
        connect(timer, &QTimer::timeout, this, [this, timer, reply, sent = 0]() mutable {
            if (sent < reply.size()) {
                m_socket->write(reply.constData() + sent, 1);
                m_socket->flush();
                ++sent;
            }
            if (sent >= reply.size()) {
                timer->stop();
                closeAfterWrite();
            }
        });
        timer->start();
    }

    // The reply, then blanks: up to `total` bytes in all and the connection
    // closed, or (total below 0) a piece whenever the client has taken the
    // last, until it goes away.
    void pad(const QByteArray& reply, qint64 total)
    {
        m_stalled = true;
        // With a fixed total, a 100-byte reply and a total of 1000 are followed by 900 spaces; a
        // total below the reply's size sends the reply alone.
        if (total >= 0) {
            m_socket->write(reply + QByteArray(int(qMax<qint64>(0, total - reply.size())), ' '));
            closeAfterWrite();
            return;
        }
        // With no total, each bytesWritten tops the queue up by another 16 KiB of spaces only
        // while fewer than that are waiting, which keeps the socket's buffer from growing without
        // end.
        constexpr int kPiece = 16 * 1024;
        m_socket->write(reply);
        connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
            if (!m_closing && m_socket->bytesToWrite() < kPiece)
                m_socket->write(QByteArray(kPiece, ' '));
        });
        m_socket->write(QByteArray(kPiece, ' '));
    }

    // m_closing halts processBuffer and the pad top-up, and it marks the coming disconnect as ours
    // so it is not logged as closed by the peer.
    void closeAfterWrite()
    {
        m_closing = true;
        m_buffer.clear();
        m_socket->disconnectFromHost();
    }

    HttpServer* m_server;
    QTcpSocket* m_socket;
    const int m_number;
    QByteArray m_buffer;
    // Empty lines received before any request was logged on this connection.
    QByteArray m_pendingPrefix;
    // Log index of the latest request on this connection, or -1 before the first one.
    int m_lastIndex = -1;
    bool m_stalled = false;
    bool m_closing = false;
};

HttpServer::HttpServer(int cameraPort, RequestLog* log, SimClock* clock, QObject* parent)
    : QObject(parent), m_cameraPort(cameraPort), m_log(log), m_clock(clock), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &HttpServer::onNewConnection);
}

HttpServer::~HttpServer() = default;

// Port 0 picks a free port, and m_port keeps the real one so a refusal can later reopen that same
// port. A Refuse fault injected before listening takes effect at once.
bool HttpServer::listen(const QHostAddress& address, quint16 port, QString* error)
{
    if (!m_server->listen(address, port)) {
        if (error)
            *error = m_server->errorString();
        return false;
    }
    m_address = address;
    m_port = m_server->serverPort();
    m_wantListening = true;
    updateRefusal();
    return true;
}

void HttpServer::close()
{
    // With m_wantListening off, updateRefusal will not reopen the port.
    m_wantListening = false;
    m_server->close();
}

bool HttpServer::isListening() const
{
    return m_server->isListening();
}

void HttpServer::addRoute(const QByteArray& method, const QByteArray& pathPrefix, Handler handler)
{
    // The same method and prefix replace the handler in place. In dispatch, an empty method
    // matches any method.
    QMutexLocker lock(&m_mutex);
    for (Route& r : m_routes) {
        if (r.method == method && r.prefix == pathPrefix) {
            r.handler = std::move(handler);
            return;
        }
    }
    m_routes.append(Route{method, pathPrefix, std::move(handler)});
}

void HttpServer::removeRoute(const QByteArray& method, const QByteArray& pathPrefix)
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_routes.size(); ++i) {
        if (m_routes[i].method == method && m_routes[i].prefix == pathPrefix) {
            m_routes.removeAt(i);
            return;
        }
    }
}

void HttpServer::setErrorResponder(ErrorResponder responder)
{
    QMutexLocker lock(&m_mutex);
    m_errorResponder = std::move(responder);
}

HttpResponse HttpServer::errorResponse(int status, const HttpRequest& request) const
{
    // The responder is copied under the lock and called without it, so the lock is not held while
    // it runs.
    ErrorResponder responder;
    {
        QMutexLocker lock(&m_mutex);
        responder = m_errorResponder;
    }
    if (responder)
        return responder(status, request);
    return HttpResponse::make(status);
}

void HttpServer::setPowerOffHook(std::function<void()> hook)
{
    QMutexLocker lock(&m_mutex);
    m_powerOffHook = std::move(hook);
}

void HttpServer::injectFault(const Fault& fault)
{
    {
        QMutexLocker lock(&m_mutex);
        m_faults.append(fault);
    }
    // The fault list changes under the lock on any thread, but the listening socket belongs to the
    // server's thread. From another thread the call blocks until updateRefusal has run there, so
    // the port is already closed or open when this returns.
    const auto type =
        thread() == QThread::currentThread() ? Qt::DirectConnection : Qt::BlockingQueuedConnection;
    QMetaObject::invokeMethod(
        this, [this] { updateRefusal(); }, type);
}

void HttpServer::clearFaults()
{
    {
        QMutexLocker lock(&m_mutex);
        m_faults.clear();
    }
    const auto type =
        thread() == QThread::currentThread() ? Qt::DirectConnection : Qt::BlockingQueuedConnection;
    QMetaObject::invokeMethod(
        this, [this] { updateRefusal(); }, type);
}

QList<Fault> HttpServer::faults() const
{
    QMutexLocker lock(&m_mutex);
    return m_faults;
}

// While any Refuse fault is queued the listening socket stays closed, so new connections are
// refused; once none is left, the server listens again.
void HttpServer::updateRefusal()
{
    if (!m_wantListening)
        return;
    bool refuse = false;
    {
        QMutexLocker lock(&m_mutex);
        for (const Fault& f : qAsConst(m_faults))
            refuse = refuse || f.kind == Fault::Refuse;
    }
    if (refuse && m_server->isListening()) {
        m_server->close();
    } else if (!refuse && !m_server->isListening()) {
        // Same port again, so the client's port map stays right.
        if (!m_server->listen(m_address, m_port))
            qWarning("camera_sim: cannot listen again on port %u: %s", m_port,
                     qPrintable(m_server->errorString()));
    }
}

void HttpServer::onNewConnection()
{
    // Each pending socket becomes a Connection numbered by the log, and the Connection parents
    // itself to the server.
    while (QTcpSocket* socket = m_server->nextPendingConnection())
        new Connection(this, socket, m_log->nextConnectionNumber());
}

// The first eligible fault in queue order wins. Refuse faults and faults with a count of 0 are
// skipped, a positive count is used up and the fault removed at 0, and a negative count never runs
// out; a count of 2 applies to two requests and then the fault disappears.
bool HttpServer::takeFault(const HttpRequest& request, bool malformed, Fault* fault)
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_faults.size(); ++i) {
        Fault& f = m_faults[i];
        if (f.kind == Fault::Refuse || f.count == 0)
            continue;
        if (!f.pathPrefix.isEmpty() && (malformed || !request.path.startsWith(f.pathPrefix)))
            continue;
        *fault = f;
        if (f.count > 0 && --f.count == 0)
            m_faults.removeAt(i);
        return true;
    }
    return false;
}

// The longest matching prefix wins among routes for this method or with an empty method; on a tie
// the earlier route stays, since only a strictly longer prefix replaces it. For path "/camera/sx",
// the prefix "/camera/" beats "/". HEAD falls back to GET routes, and serializeResponse leaves out
// the body. The handler runs without the lock.
HttpResponse HttpServer::dispatch(const HttpRequest& request) const
{
    Handler best;
    int bestLength = -1;
    auto pick = [&](const QByteArray& method) {
        QMutexLocker lock(&m_mutex);
        for (const Route& r : m_routes) {
            if (!r.method.isEmpty() && r.method != method)
                continue;
            if (!request.path.startsWith(r.prefix) || r.prefix.size() <= bestLength)
                continue;
            best = r.handler;
            bestLength = r.prefix.size();
        }
    };
    pick(request.method);
    if (!best && request.method == "HEAD")
        pick("GET");
    if (!best)
        return errorResponse(404, request);
    return best(request);
}

QByteArray HttpServer::date() const
{
    return httpDate(m_clock->cameraDateTime());
}

}  // namespace camera_sim
