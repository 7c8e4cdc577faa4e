#include "commserver_hero4.h"

#include "camera_link_util.h"
#include "platform.h"
#include "request_redact.h"

#include <QDebug>
#include <QTcpSocket>
#include <QUdpSocket>

namespace {

constexpr quint16 kHttpPort = 80;
constexpr quint16 kWakePort = 9;
constexpr int kCloseWaitMs = 3000;

// "http://10.5.5.9": what the path of a request URL follows.
constexpr int kUrlPrefixLength = 15;

// Polls that may be dropped while an exchange hangs before it is closed, and
// "500" replies in a row that mean the camera is asleep.
#if defined(OMBRA_VARIANT_A)
constexpr int kPollDropLimit = 7;
constexpr int kPowerOffErrors = 2;
#else
constexpr int kPollDropLimit = 5;
constexpr int kPowerOffErrors = 4;
#endif

const QByteArray kRequestTail(
    " HTTP/1.1\r\nHost: 10.5.5.9\r\nConnection: keep-alive\r\n"
    "User-Agent: Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/38.0.2125.104 Safari/537.36\r\n\r\n\r\n");

// Six 0xFF bytes, then the address 30:30:30:30:30:30 sixteen times.
const QByteArray kWakeHex = QByteArray("ffffffffffff") + QByteArray("30").repeated(96);

const char* const kLoopingRefusals[] = {"/setting/6/1", "/setting/6/2", "/setting/6/3", "/setting/6/4"};

}  // namespace

commserver_hero4::commserver_hero4(QObject* parent)
    : QObject(parent), m_socket(new QTcpSocket(this)), m_udp_socket(new QUdpSocket(this))
{
    connect(m_socket, &QTcpSocket::connected, this, &commserver_hero4::connected);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &commserver_hero4::bytesWritten);
    connect(m_socket, &QTcpSocket::readyRead, this, &commserver_hero4::readyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &commserver_hero4::disconnected);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &commserver_hero4::error);
}

commserver_hero4::~commserver_hero4()
{
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
    delete m_socket;
    delete m_udp_socket;
}

QByteArray commserver_hero4::requestText(const QString& url)
{
    return "GET " + url.mid(kUrlPrefixLength).toUtf8() + kRequestTail;
}

bool commserver_hero4::isExchangeOpen() const
{
    const QAbstractSocket::SocketState state = m_socket->state();
    return state == QAbstractSocket::HostLookupState || state == QAbstractSocket::ConnectingState ||
           state == QAbstractSocket::ConnectedState;
}

void commserver_hero4::processhttpcomm(QString d)
{
    if (isExchangeOpen()) {
        if (d.contains(QLatin1String("gp/gpControl/status"))) {
            // A status poll never queues behind a hanging exchange; a run of
            // them closes it so that the next poll gets a new connection.
            if (++m_skipped_polls > kPollDropLimit) {
                m_skipped_polls = 0;
                closeExchange();
            }
            return;
        }
        // Commands are never dropped: they cut the open exchange short.
        closeExchange();
    }
    send(d);
}

void commserver_hero4::closeExchange()
{
    m_judged = true;  // whatever still arrives belongs to no request
#if defined(OMBRA_VARIANT_A)
    qDebug() << "abort command!!";
#endif
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->disconnectFromHost();
#if defined(OMBRA_VARIANT_A)
        qDebug() << "waitForDisconnected";
#endif
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->waitForDisconnected(kCloseWaitMs);
    }
    // A connection still being set up (or one that would not close) is
    // dropped at once, so that the next request can open a new one.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
}

void commserver_hero4::setServerAbort()
{
#if defined(OMBRA_VARIANT_A)
    qDebug() << "setServerAbort";
#endif
    if (isExchangeOpen())
        closeExchange();
}

void commserver_hero4::send(const QString& url)
{
    m_skipped_polls = 0;
    m_request = QString::fromUtf8(requestText(url));
    const platform::Endpoint endpoint = platform::cameraEndpoint(kHttpPort);
    if (!endpoint.allowed) {
        qWarning() << "HERO4 link:" << endpoint.why;
        return;
    }
    m_judged = false;
    m_reply.clear();
    m_parsed.reset();
    m_socket->connectToHost(endpoint.host, endpoint.port);
}

void commserver_hero4::connected()
{
    m_reply.clear();
    m_parsed.reset();
    m_judged = false;
    m_socket->write(m_request.toUtf8());
}

void commserver_hero4::bytesWritten(qint64) {}

void commserver_hero4::readyRead()
{
    const QByteArray bytes = m_socket->readAll();
    if (m_judged || bytes.isEmpty())
        return;
    if (m_reply.size() + bytes.size() > kMaxReplyBytes) {
        qWarning() << "HERO4 link: reply too large, dropped";
        closeExchange();
        return;
    }
    m_reply += bytes;
    switch (m_parsed.feed(bytes)) {
        case Hero4Reply::Complete:
            judge();
            break;
        case Hero4Reply::Failed:
            qWarning() << "HERO4 link: reply dropped:" << m_parsed.failure();
            closeExchange();
            break;
        case Hero4Reply::Incomplete:
            break;
    }
}

void commserver_hero4::disconnected()
{
    if (m_socket->bytesAvailable() > 0)
        readyRead();
    if (m_judged)
        return;
    // The camera closed the connection: that ends a body sent without a
    // length, and fails anything else.
    if (m_parsed.finish() == Hero4Reply::Complete) {
        judge();
        return;
    }
    m_judged = true;
    if (!m_reply.isEmpty())
        qWarning() << "HERO4 link: reply dropped:" << m_parsed.failure();
}

void commserver_hero4::judge()
{
    m_judged = true;
    const int status = m_parsed.statusCode();

    if (status == 200) {
        m_server_error_count = 0;
        m_socket->disconnectFromHost();
        if (m_reply.contains("status")) {
            if (!m_power_on_seen) {
                m_power_on_seen = true;
#if !defined(OMBRA_VARIANT_A)
                if (!m_quiet_power_on)
#endif
                    emit hero4_status_power_on();
            }
            emit jsonParser(m_parsed.body());
            // A reply without a date leaves the clock alone.
            const QByteArray date = m_parsed.header("Date");
            if (!date.isEmpty())
                emit readyreplyheadbdate(1, date);
        } else if (m_reply.contains("state")) {
            reportPowerOff();
        }
        return;
    }

    if (status == 500) {
        qDebug() << "<<<<<<<<<<<<<<<<<<<<500 Internal Server Error>>>>>>>>>>>>>>>>>>>>>>>>>>>>>cnt:"
                 << m_server_error_count;
        ++m_server_error_count;
        m_socket->disconnectFromHost();
        if (m_server_error_count == kPowerOffErrors)
            reportPowerOff();
        if (m_reply.contains("error_msg")) {
            for (const char* refusal : kLoopingRefusals) {
                if (m_reply.contains(refusal)) {
                    emit hero4_looping_not_support();
                    break;
                }
            }
        }
        return;
    }

    if (status == 400) {
        qDebug() << "<<<<<<<<<<<<<<<<<<<<400 Bad Request>>>>>>>>>>>>>>>>>>>>>>>>>>>>>"
                 << loggableReply(m_reply);
        m_server_error_count = 0;
        m_socket->disconnectFromHost();
        if (m_reply.contains("command/system/sleep"))
            reportPowerOff();
        return;
    }

    // Any other reply ends the exchange and says nothing about the camera.
    qDebug() << "HERO4 link: reply" << status << "to"
             << redactRequest(m_request.section(QLatin1Char('\r'), 0, 0));
    m_socket->disconnectFromHost();
}

void commserver_hero4::reportPowerOff()
{
    m_power_on_seen = false;
    emit hero4_status_power_off();
}

void commserver_hero4::powerOn()
{
    qDebug() << "powerOn"
             << "> hero4";
    QHostAddress address;
    quint16 port = 0;
    if (!cameraDatagramTarget(kWakePort, &address, &port))
        return;
    m_udp_socket->writeDatagram(QByteArray::fromHex(kWakeHex), address, port);
}

void commserver_hero4::onCheckTimeout() {}

void commserver_hero4::downloadProgress(qint64 recv, qint64 total)
{
    qDebug() << "recv=>" << recv << " total=>" << total;
}
