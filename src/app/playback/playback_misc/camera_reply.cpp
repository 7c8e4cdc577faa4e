/*
 * Carries plain-HTTP GETs over a raw QTcpSocket, so the request target goes out exactly as the URL
 * encodes it, and maps HTTP statuses and socket errors onto QNetworkReply errors. A CameraReply
 * writes its request head once connected. Every received byte goes through parse(): first the
 * head, then the body by Content-Length, by chunks, or up to the close. Body bytes wait in m_body
 * until readData() hands them out. fail() and complete() both set m_done first, so whichever runs
 * first ends the reply with a single finished().
 */
#include "camera_reply.h"

#include <QList>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Listed statuses map one to one. Any other 4xx becomes UnknownContentError and everything else
// UnknownServerError: 418 gives UnknownContentError, 502 gives UnknownServerError.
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

// Only these four socket errors have a direct counterpart; the rest become UnknownNetworkError.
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

CameraNetworkAccess::CameraNetworkAccess(QObject* parent) : QNetworkAccessManager(parent)
{
    // The camera is reached directly on its own network, never via a proxy.
    setProxy(QNetworkProxy::NoProxy);
}

QNetworkReply* CameraNetworkAccess::createRequest(Operation op, const QNetworkRequest& request,
                                                  QIODevice* outgoingData)
{
    // Only GETs over http are carried here; https, other schemes and other operations go through
    // Qt's own stack.
    if (op == GetOperation && request.url().scheme() == QLatin1String("http"))
        return new CameraReply(request, this);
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

CameraReply::CameraReply(const QNetworkRequest& request, QObject* parent)
    : QNetworkReply(parent), m_socket(new QTcpSocket(this))
{
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);

    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QTcpSocket::connected, this, &CameraReply::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &CameraReply::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &CameraReply::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &CameraReply::onSocketError);

    const QUrl url = request.url();
    if (url.host().isEmpty()) {
        // Reported once the caller has had the chance to connect.
        QTimer::singleShot(0, this,
                           [this] { fail(HostNotFoundError, QStringLiteral("No host in the URL")); });
        return;
    }
    m_socket->connectToHost(url.host(), quint16(url.port(80)));
}

CameraReply::~CameraReply() = default;

void CameraReply::onConnected()
{
    const QUrl url = request().url();
    // The Host header names a port only when the URL does. Connection: close lets a body without
    // length or chunking end at the close.
    QByteArray head = "GET " + requestTarget(url) + " HTTP/1.1\r\nHost: " + url.host().toLatin1();
    if (url.port() >= 0)
        head += ':' + QByteArray::number(url.port());
    head += "\r\nConnection: close\r\n\r\n";
    m_socket->write(head);
}

void CameraReply::onReadyRead()
{
    if (m_done)
        return;
    m_in += m_socket->readAll();
    parse();
}

void CameraReply::onDisconnected()
{
    if (m_done)
        return;
    m_in += m_socket->readAll();
    parse();
    if (m_done)
        return;
    // Only a body with neither length nor chunking may end at the close. Fewer bytes than
    // Content-Length declared, or an unfinished chunk stream, fails instead.
    if (m_headDone && m_length < 0 && !m_chunked) {
        complete();  // the body ran to the close
        return;
    }
    fail(RemoteHostClosedError, QStringLiteral("Connection closed before the reply was complete"));
}

void CameraReply::onSocketError()
{
    if (m_done)
        return;
    // A remote close also arrives as an error; routing it through onDisconnected() lets a body
    // that runs to the close still complete.
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        onDisconnected();
        return;
    }
    fail(errorForSocket(m_socket->error()), m_socket->errorString());
}

void CameraReply::parse()
{
    // No body is taken before the whole head has arrived. parseHead() also returns false when it
    // has already ended the reply.
    if (!m_headDone && !parseHead())
        return;
    if (m_chunked) {
        parseChunks();
    } else {
        m_body += m_in;
        m_received += m_in.size();
        m_in.clear();
        // Bytes past the declared length are dropped: with Content-Length 100 and 120 received, 20
        // are chopped and m_received goes back to 100.
        if (m_length >= 0 && m_received > m_length) {
            m_body.chop(int(m_received - m_length));
            m_received = m_length;
        }
        emitProgress();
        // A user slot reached from emitProgress() may call abort(), so m_done is checked again
        // before completing.
        if (!m_done && m_length >= 0 && m_received >= m_length)
            complete();
    }
}

bool CameraReply::parseHead()
{
    const int end = m_in.indexOf("\r\n\r\n");
    if (end < 0) {
        // Until the blank line arrives, a head grown past kMaxHeadBytes fails the reply instead of
        // waiting for more.
        if (m_in.size() > kMaxHeadBytes)
            fail(ProtocolFailure, QStringLiteral("Reply head too large"));
        return false;
    }
    const QList<QByteArray> lines = m_in.left(end).split('\n');
    m_in.remove(0, end + 4);
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    bool numeric = false;
    const int code = status.value(1).toInt(&numeric);
    // The status line must start with "HTTP/" and have a numeric second word: "HTTP/1.1 200 OK"
    // gives 200.
    if (!status.value(0).startsWith("HTTP/") || !numeric) {
        fail(ProtocolFailure, QStringLiteral("Not an HTTP reply"));
        return false;
    }
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, code);
    // The reason phrase starts after the second space, so "OK" in that example; a line with no
    // second space leaves it empty.
    const int reasonAt = lines.value(0).indexOf(' ', lines.value(0).indexOf(' ') + 1);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute,
                 reasonAt < 0 ? QByteArray() : lines.value(0).mid(reasonAt + 1).trimmed());
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        setRawHeader(name, value);
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const qint64 length = value.toLongLong(&ok);
            m_length = ok && length >= 0 ? length : -1;
        } else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            m_chunked = value.toLower().contains("chunked");
        }
    }
    if (m_chunked)
        m_length = -1;
    m_headDone = true;
    emit metaDataChanged();
    // A 4xx or 5xx status only records the error; the body is still read, and complete() reports
    // the error just before finished().
    if (code >= 400)
        setError(errorForStatus(code), QStringLiteral("The camera replied %1").arg(code));
    // A zero Content-Length ends the reply at the head; the false return then stops parse().
    if (m_length == 0)
        complete();
    return !m_done;
}

bool CameraReply::parseChunks()
{
    for (;;) {
        if (m_chunkLeft < 0) {
            // m_chunkLeft of -1 means a size line is awaited. The size is hex and anything after
            // ';' is ignored: "1a;x=y" gives 26.
            const int eol = m_in.indexOf("\r\n");
            if (eol < 0)
                return false;
            bool ok = false;
            const qint64 size = m_in.left(eol).split(';').value(0).trimmed().toLongLong(&ok, 16);
            m_in.remove(0, eol + 2);
            if (!ok || size < 0) {
                fail(ProtocolFailure, QStringLiteral("Bad chunk size"));
                return false;
            }
            if (size == 0) {
                complete();
                return true;
            }
            m_chunkLeft = size;
        }
        const qint64 take = qMin<qint64>(m_chunkLeft, m_in.size());
        m_body += m_in.left(int(take));
        m_in.remove(0, int(take));
        m_received += take;
        m_chunkLeft -= take;
        emitProgress();
        if (m_done)
            return true;
        // The CRLF after the chunk's data must have arrived before the next size line is looked
        // for.
        if (m_chunkLeft > 0 || m_in.size() < 2)
            return false;
        m_in.remove(0, 2);  // the chunk's line end
        m_chunkLeft = -1;
    }
}

void CameraReply::emitProgress()
{
    emit downloadProgress(m_received, m_length);
    if (!m_body.isEmpty() && !m_done)
        emit readyRead();
}

void CameraReply::fail(NetworkError code, const QString& text)
{
    if (m_done)
        return;
    m_done = true;
    // m_done is set before the socket is aborted, so socket signals raised by abort() return at
    // once in the handlers.
    m_socket->abort();
    setError(code, text);
    setFinished(true);
    emit errorOccurred(code);
    emit finished();
}

void CameraReply::complete()
{
    if (m_done)
        return;
    m_done = true;
    m_socket->abort();
    setFinished(true);
    if (error() != NoError)
        emit errorOccurred(error());
    emit finished();
}

void CameraReply::abort()
{
    if (m_done)
        return;
    fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

qint64 CameraReply::bytesAvailable() const
{
    return m_body.size() + QNetworkReply::bytesAvailable();
}

qint64 CameraReply::readData(char* data, qint64 maxSize)
{
    const qint64 n = qMin<qint64>(maxSize, m_body.size());
    // With no bytes waiting, a reply that has ended returns -1 for end of data, and a running one
    // returns 0.
    if (n <= 0)
        return m_done ? -1 : 0;
    memcpy(data, m_body.constData(), size_t(n));
    m_body.remove(0, int(n));
    return n;
}
