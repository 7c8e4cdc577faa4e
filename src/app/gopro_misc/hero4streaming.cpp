#include "hero4streaming.h"

#include "camera_link_util.h"
#include "platform.h"
#include "request_redact.h"
#include "steady_clock.h"

#include <QDebug>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

namespace {

constexpr quint16 kControlPort = 8080;
constexpr quint16 kCommandPort = 80;
constexpr quint16 kKeepAlivePort = 8554;
// The reply is only logged: a little of it is enough.
constexpr qint64 kMaxReplyBytes = 4096;

// Start and stop requests by what the camera takes.  The Session's stop
// request has the doubled slash and names HTTP/1.1: that is the form the
// camera answers.
const char kSessionStart[] = "GET /gp/gpControl/execute?p1=gpStream&a1=proto_v2&c1=restart HTTP/1.0\r\n\r\n";
const char kSessionStop[] = "GET //gp/gpControl/execute?p1=gpStream&c1=stop HTTP/1.1\r\n\r\n";
const char kGpStreamStart[] = "GET /gp/gpControl/execute?p1=gpStream&c1=restart HTTP/1.0\r\n\r\n";
const char kGpStreamStop[] = "GET /gp/gpControl/execute?p1=gpStream&c1=stop HTTP/1.0\r\n\r\n";
const char kA9Start[] = "GET /gp/gpExec?p1=gpStreamA9&c1=restart HTTP/1.0\r\n\r\n";
const char kA9Stop[] = "GET /gp/gpExec?p1=gpStreamA9&c1=stop HTTP/1.0\r\n\r\n";
#if defined(OMBRA_VARIANT_A)
const char kFeederRestart[] =
    "GET /gp/gpExec?p1=gpTsFeeder&a1=%22%22&c1=restart&p2=gpStream&a2=%22%22&c2=restart HTTP/1.0\r\n\r\n";
const char kErrorLog[] = "in hero4streaming =>";
#else
const char kErrorLog[] = "hero4streaming in hero4streaming =>";
#endif
const char kFeederStop[] =
    "GET /gp/gpExec?p1=gpTsFeeder&a1=%22%22&c1=stop&p2=gpStream&a2=%22%22&c2=stop HTTP/1.1\r\n\r\n";

// The request line of a request text, secrets masked, for the log.
QString requestLine(const QByteArray& request)
{
    return redactRequest(QString::fromUtf8(request.left(request.indexOf('\r'))));
}

}  // namespace

const QByteArray OMBRA_STREAM_CONTROL::kKeepAlive("_FICE_:6:9:5:5");

OMBRA_STREAM_CONTROL::OMBRA_STREAM_CONTROL(QObject* parent)
    : QObject(parent),
      m_socket(new QTcpSocket(this)),
      m_udp_socket(new QUdpSocket(this)),
      m_keepalive_timer(new QTimer(this)),
      m_clock(platform::steadyMs)
{
    m_keepalive_timer->setInterval(kKeepAliveMs);
    connect(m_keepalive_timer, &QTimer::timeout, this, &OMBRA_STREAM_CONTROL::slot_timeout);
    connect(m_socket, &QTcpSocket::connected, this, &OMBRA_STREAM_CONTROL::connected);
    connect(m_socket, &QTcpSocket::disconnected, this, &OMBRA_STREAM_CONTROL::disconnected);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &OMBRA_STREAM_CONTROL::bytesWritten);
    connect(m_socket, &QTcpSocket::readyRead, this, &OMBRA_STREAM_CONTROL::readyRead);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &OMBRA_STREAM_CONTROL::error);
}

OMBRA_STREAM_CONTROL::~OMBRA_STREAM_CONTROL()
{
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
}

QByteArray OMBRA_STREAM_CONTROL::startRequest() const
{
    if (m_proto_v2)
        return QByteArray(kSessionStart);
    if (m_gpstream != 0)
        return QByteArray(kGpStreamStart);
    return QByteArray(kA9Start);
}

QByteArray OMBRA_STREAM_CONTROL::stopRequest() const
{
    if (m_proto_v2)
        return QByteArray(kSessionStop);
    if (m_gpstream != 0)
        return QByteArray(kGpStreamStop);
    return QByteArray(kA9Stop);
}

void OMBRA_STREAM_CONTROL::startStreaming()
{
    const QByteArray request = startRequest();
#if defined(OMBRA_VARIANT_A)
    qDebug() << "startStreaming" << requestLine(request);
    const bool up = exchange(request, kControlPort);
    qDebug() << "startStreaming" << m_socket->state() << (up ? "true" : "false");
#else
    QByteArray reply;
    exchange(request, kControlPort, &reply);
    qDebug() << "startStreaming" << requestLine(request) << loggableReply(reply, 512);
#endif
    // The keep-alive runs whether or not the camera took the request; a
    // running timer keeps its phase.
    if (!m_keepalive_timer->isActive())
        m_keepalive_timer->start();
}

void OMBRA_STREAM_CONTROL::restartStreaming()
{
    startStreaming();
}

void OMBRA_STREAM_CONTROL::stopStreaming()
{
    const QByteArray request = stopRequest();
    qDebug() << "stopStreaming" << requestLine(request);
    // Stopped first, so that a camera that does not answer is not kept
    // streaming.
    m_keepalive_timer->stop();
    exchange(request, kControlPort);
}

#if defined(OMBRA_VARIANT_A)
void OMBRA_STREAM_CONTROL::startStreaming2()
{
    const QByteArray request(kFeederRestart);
    qDebug() << "startStreaming2" << requestLine(request);
    exchange(request, kControlPort);
}
#else
QByteArray OMBRA_STREAM_CONTROL::previewRequest(const QString& url)
{
    const int at = url.indexOf(QLatin1String("/camera"));
    const QString path = at < 0 ? url : url.mid(at);
    return "GET " + path.toUtf8() + " HTTP/1.0\r\n\r\n";
}

void OMBRA_STREAM_CONTROL::startStreaming2(QString url)
{
    const QByteArray request = previewRequest(url);
    qDebug() << "startStreaming2" << requestLine(request);
    exchange(request, kCommandPort);
}
#endif

void OMBRA_STREAM_CONTROL::stopStreaming2()
{
    const QByteArray request(kFeederStop);
    qDebug() << "stopStreaming2" << requestLine(request);
    exchange(request, kControlPort);
}

void OMBRA_STREAM_CONTROL::setHero4streamEnable(int streamState, int preview)
{
    m_stream_enable = preview == 0 ? (streamState | 1) : streamState;
}

void OMBRA_STREAM_CONTROL::slot_timeout()
{
    QHostAddress address;
    quint16 port = 0;
    if (!cameraDatagramTarget(kKeepAlivePort, &address, &port))
        return;
    m_udp_socket->writeDatagram(kKeepAlive, address, port);
}

bool OMBRA_STREAM_CONTROL::exchange(const QByteArray& request, quint16 cameraPort, QByteArray* reply)
{
    closeConnection();
    const platform::Endpoint endpoint = platform::cameraEndpoint(cameraPort);
    if (!endpoint.allowed) {
        qWarning() << "live stream:" << endpoint.why;
        return false;
    }
    m_socket->connectToHost(endpoint.host, endpoint.port);
    if (!m_socket->waitForConnected(kWaitMs)) {
        m_socket->abort();
        return false;
    }
    m_socket->write(request);
    m_socket->waitForBytesWritten(kWaitMs);
    // The reply is awaited for kWaitMs by the clock, looked at between
    // short waits.  What has arrived is taken before the clock is asked: an
    // answer that came while the thread was held up still counts.
    const qint64 start = m_clock();
    for (;;) {
        takeArrivedInput(m_socket);
        if (m_socket->bytesAvailable() > 0 || m_socket->state() != QAbstractSocket::ConnectedState)
            break;
        const qint64 waited = m_clock() - start;
        if (waited >= kWaitMs)
            break;
        m_socket->waitForReadyRead(int(qMin<qint64>(kWaitMs - waited, kWaitSliceMs)));
    }
    if (m_socket->bytesAvailable() > 0) {
        const QByteArray bytes = m_socket->read(kMaxReplyBytes);
        if (reply)
            *reply = bytes;
    }
    closeConnection();
    return true;
}

void OMBRA_STREAM_CONTROL::closeConnection()
{
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->waitForDisconnected(kWaitMs);
    }
    // A connection still being set up, or one that would not close, is
    // dropped at once so that the next request starts clean.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
}

void OMBRA_STREAM_CONTROL::connected() {}

void OMBRA_STREAM_CONTROL::disconnected() {}

void OMBRA_STREAM_CONTROL::bytesWritten(qint64) {}

void OMBRA_STREAM_CONTROL::readyRead() {}

void OMBRA_STREAM_CONTROL::error(QAbstractSocket::SocketError socketError)
{
    qDebug() << kErrorLog << socketError;
}
