/*
 * Carries plain HTTP GET requests to the camera on a socket of its own, in place of the library's
 * own transfer. CameraNetworkAccess gives each http GET a CameraReply and leaves other requests to
 * the base class. The reply checks its target and starts an inactivity timer and an overall
 * deadline timer, then connects. On connecting it writes the request head. Arriving bytes go in
 * pieces through Hero4Reply (m_reader), which sets the status and headers once and collects the
 * body in m_body for readData(). fail() and complete() both end the reply once, guarded by m_done,
 * which every handler checks first.
 */
#include "camera_reply.h"

#include "camera_link_util.h"
#include "steady_clock.h"

#include <QList>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <cstring>

namespace {

// Status codes without their own entry fall back by class: 418 gives UnknownContentError, 502
// gives UnknownServerError.
QNetworkReply::NetworkError errorForStatus(int status)
{
    switch (status) {
        case 401:
            return QNetworkReply::AuthenticationRequiredError;
        case 403:
            return QNetworkReply::ContentAccessDenied;
        case 404:
            return QNetworkReply::ContentNotFoundError;
        case 405:
            return QNetworkReply::ContentOperationNotPermittedError;
        case 409:
            return QNetworkReply::ContentConflictError;
        case 410:
            return QNetworkReply::ContentGoneError;
        case 500:
            return QNetworkReply::InternalServerError;
        case 501:
            return QNetworkReply::OperationNotImplementedError;
        case 503:
            return QNetworkReply::ServiceUnavailableError;
        default:
            break;
    }
    if (status >= 400 && status < 500)
        return QNetworkReply::UnknownContentError;
    return QNetworkReply::UnknownServerError;
}

// Socket errors not listed here become UnknownNetworkError.
QNetworkReply::NetworkError errorForSocket(QAbstractSocket::SocketError error)
{
    switch (error) {
        case QAbstractSocket::ConnectionRefusedError:
            return QNetworkReply::ConnectionRefusedError;
        case QAbstractSocket::RemoteHostClosedError:
            return QNetworkReply::RemoteHostClosedError;
        case QAbstractSocket::HostNotFoundError:
            return QNetworkReply::HostNotFoundError;
        case QAbstractSocket::SocketTimeoutError:
            return QNetworkReply::TimeoutError;
        default:
            return QNetworkReply::UnknownNetworkError;
    }
}

}  // namespace

CameraNetworkAccess::CameraNetworkAccess(QObject* parent)
    : QNetworkAccessManager(parent), m_clock(platform::steadyMs)
{
    // The camera is reached directly on its own network, never via a proxy.
    setProxy(QNetworkProxy::NoProxy);
}

// The attribute makes the reply send the path and query exactly as written, rather than as QUrl
// re-encodes them.
QNetworkRequest CameraNetworkAccess::exactRequest(const QString& url)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setAttribute(CameraReply::kTargetAttribute, CameraReply::exactTarget(url));
    return request;
}

QNetworkReply* CameraNetworkAccess::createRequest(Operation op, const QNetworkRequest& request,
                                                  QIODevice* outgoingData)
{
    // Only GET over http is handled here; https and every other operation take the base class's
    // path.
    if (op == GetOperation && request.url().scheme() == QLatin1String("http"))
        return new CameraReply(request, m_limits, this, m_clock);
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
}

QByteArray CameraReply::requestTarget(const QUrl& url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    return target;
}

QByteArray CameraReply::exactTarget(const QString& url)
{
    const QByteArray text = url.toUtf8();
    const int scheme = text.indexOf("://");
    const int hostStart = scheme < 0 ? 0 : scheme + 3;
    int start = text.indexOf('/', hostStart);
    const int query = text.indexOf('?', hostStart);
    if (query >= 0 && (start < 0 || query < start))
        start = query;
    QByteArray target = start < 0 ? QByteArray() : text.mid(start);
    const int fragment = target.indexOf('#');
    if (fragment >= 0)
        target.truncate(fragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    return target;
}

// Refuses space, control bytes, DEL and every non-ASCII byte, so the target cannot split the
// request line; both exact and derived targets pass through this check.
bool CameraReply::isSendableTarget(const QByteArray& target)
{
    if (!target.startsWith('/'))
        return false;
    for (char c : target) {
        if (uchar(c) <= 0x20 || uchar(c) >= 0x7F)
            return false;
    }
    return true;
}

CameraReply::CameraReply(const QNetworkRequest& request, const CameraTransferLimits& limits, QObject* parent,
                         std::function<qint64()> clock)
    : QNetworkReply(parent),
      m_socket(new QTcpSocket(this)),
      m_reader(limits.maxHeadBytes, limits.maxBodyBytes),
      m_inactivityMs(limits.inactivityMs),
      m_deadlineMs(limits.deadlineMs),
      m_clock(clock ? std::move(clock) : std::function<qint64()>(platform::steadyMs))
{
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    // Unbuffered: reads go straight to readData(), which serves m_body.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);

    m_socket->setProxy(QNetworkProxy::NoProxy);
    // What the camera sends waits in the kernel until the reader takes it.
    m_socket->setReadBufferSize(kPieceBytes);
    connect(m_socket, &QTcpSocket::connected, this, &CameraReply::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &CameraReply::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &CameraReply::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &CameraReply::onSocketError);

    m_idle.setSingleShot(true);
    m_deadline.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &CameraReply::idleDue);
    connect(&m_deadline, &QTimer::timeout, this, &CameraReply::deadlineDue);

    const QUrl url = request.url();
    const QVariant exact = request.attribute(kTargetAttribute);
    // A target set by exactRequest() wins over the one derived from the URL.
    m_target = exact.isValid() ? exact.toByteArray() : requestTarget(url);
    QString refusal;
    if (url.host().isEmpty())
        refusal = QStringLiteral("No host in the URL");
    else if (!isSendableTarget(m_target))
        refusal = QStringLiteral("The request target cannot be sent");
    if (!refusal.isEmpty()) {
        // Reported once the caller has had the chance to connect.
        QTimer::singleShot(0, this, [this, refusal] { fail(ProtocolInvalidOperationError, refusal); });
        // A refused reply starts no timer and opens no connection; the queued fail() is its only
        // end.
        return;
    }
    m_startedAt = m_heardAt = m_clock();
    m_idle.start(m_inactivityMs);
    m_deadline.start(m_deadlineMs);
    // With no port in the URL, port 80 is used.
    m_socket->connectToHost(url.host(), quint16(url.port(80)));
}

CameraReply::~CameraReply() = default;

void CameraReply::onConnected()
{
    const QUrl url = request().url();
    // The Host header carries a port only when the URL names one. "Connection: close" makes the
    // camera end by closing, which onDisconnected() relies on.
    QByteArray head = "GET " + m_target + " HTTP/1.1\r\nHost: " + url.host().toLatin1();
    if (url.port() >= 0)
        head += ':' + QByteArray::number(url.port());
    head += "\r\nConnection: close\r\n\r\n";
    m_heardAt = m_clock();
    m_idle.start(m_inactivityMs);
    m_socket->write(head);
    // Sent now rather than at the event loop's next pass: the camera starts
    // on the reply that much earlier.
    m_socket->flush();
}

void CameraReply::onReadyRead()
{
    if (m_done)
        return;
    // Each arrival restarts the inactivity window.
    m_heardAt = m_clock();
    m_idle.start(m_inactivityMs);
    pump();
}

void CameraReply::idleDue()
{
    if (m_done)
        return;
    const qint64 quiet = m_clock() - m_heardAt;
    // If the timer fires early by the clock, say 3000 ms into a 5000 ms window, it is started
    // again for the remaining 2000 ms.
    if (quiet < m_inactivityMs) {
        m_idle.start(int(m_inactivityMs - quiet));
        return;
    }
    fail(TimeoutError, QStringLiteral("The camera sent nothing for %1 ms").arg(m_inactivityMs));
}

void CameraReply::deadlineDue()
{
    if (m_done)
        return;
    const qint64 taken = m_clock() - m_startedAt;
    // The same re-arming holds for the overall deadline, measured from the start.
    if (taken < m_deadlineMs) {
        m_deadline.start(int(m_deadlineMs - taken));
        return;
    }
    fail(TimeoutError, QStringLiteral("The camera's reply took longer than %1 ms").arg(m_deadlineMs));
}

void CameraReply::pump()
{
    // Reads in pieces of at most kPieceBytes; fail() or complete() inside collect() stops the
    // loop.
    while (!m_done && m_socket->bytesAvailable() > 0)
        collect(m_reader.feed(m_socket->read(kPieceBytes)));
}

void CameraReply::collect(Hero4Reply::State state)
{
    if (state == Hero4Reply::Failed) {
        fail(ProtocolFailure,
             QStringLiteral("Bad reply from the camera: %1").arg(QLatin1String(m_reader.failure())));
        return;
    }
    // The head is handled once. A status of 400 or more is recorded as an error, but the body is
    // still collected, and complete() reports the error at the end.
    if (!m_headSeen && m_reader.headDone()) {
        m_headSeen = true;
        const int code = m_reader.statusCode();
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, code);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, m_reader.reason());
        for (const auto& h : m_reader.headers())
            setRawHeader(h.first, h.second);
        if (code >= 400)
            setError(errorForStatus(code), QStringLiteral("The camera replied %1").arg(code));
        emit metaDataChanged();
        // A slot connected to these signals may abort the reply, so m_done is checked after each
        // emit.
        if (m_done)
            return;
    }
    const QByteArray body = m_reader.takeBody();
    if (!body.isEmpty()) {
        m_body += body;
        emit downloadProgress(m_reader.bodyBytes(), m_reader.contentLength());
        if (m_done)
            return;
        emit readyRead();
        if (m_done)
            return;
    }
    // Completion follows the last body piece, so readers get readyRead() before finished().
    if (state == Hero4Reply::Complete)
        complete();
}

void CameraReply::onDisconnected()
{
    if (m_done)
        return;
    pump();
    if (m_done)
        return;
    // The camera closed the connection: that ends a body sent without a
    // length, and fails anything else.
    if (m_reader.finish() == Hero4Reply::Complete) {
        collect(Hero4Reply::Complete);
        return;
    }
    fail(RemoteHostClosedError, QStringLiteral("Connection closed before the reply was complete"));
}

void CameraReply::onSocketError()
{
    if (m_done)
        return;
    // A remote close is handled as a disconnect, so a body without a length can still complete.
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        onDisconnected();
        return;
    }
    fail(errorForSocket(m_socket->error()), m_socket->errorString());
}

// The body is cleared, so after a failure readData() returns -1 at once.
void CameraReply::fail(NetworkError code, const QString& text)
{
    if (m_done)
        return;
    m_done = true;
    m_idle.stop();
    m_deadline.stop();
    m_socket->abort();
    m_body.clear();
    setError(code, text);
    setFinished(true);
    emit errorOccurred(code);
    emit finished();
}

// Unlike fail(), this keeps the body for reading. An error status set in collect() is reported
// here, before finished().
void CameraReply::complete()
{
    if (m_done)
        return;
    m_done = true;
    m_idle.stop();
    m_deadline.stop();
    m_socket->abort();
    setFinished(true);
    if (error() != NoError)
        emit errorOccurred(error());
    emit finished();
}

void CameraReply::takeArrived()
{
    // Each pass takes at most the socket's read buffer; what a few passes
    // do not finish is a reply still coming, not one that has arrived.
    constexpr int kMaxPasses = 16;
    pump();
    // Stops when the reply is done, when takeArrivedInput() yields false, or after 16 passes.
    for (int pass = 0; pass < kMaxPasses && !m_done && takeArrivedInput(m_socket); ++pass)
        pump();
}

void CameraReply::abort()
{
    if (m_done)
        return;
    // Has no effect once the reply has ended.
    fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

qint64 CameraReply::bytesAvailable() const
{
    return m_body.size() + QNetworkReply::bytesAvailable();
}

qint64 CameraReply::readData(char* data, qint64 maxSize)
{
    const qint64 n = qMin<qint64>(maxSize, m_body.size());
    // An empty body means the end (-1) once done, and nothing yet (0) before. For example, maxSize
    // 100 with 40 bytes held copies 40 and empties the body.
    if (n <= 0)
        return m_done ? -1 : 0;
    memcpy(data, m_body.constData(), size_t(n));
    m_body.remove(0, int(n));
    return n;
}
