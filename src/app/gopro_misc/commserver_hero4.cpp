#include "commserver_hero4.h"

#include "camera_link_util.h"
#include "platform.h"
#include "request_redact.h"
#include "steady_clock.h"

#include <QDebug>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

namespace {

constexpr quint16 kHttpPort = 80;
constexpr quint16 kWakePort = 9;

// "http://10.5.5.9": what the path of a request URL follows.
constexpr int kUrlPrefixLength = 15;

// "500" replies in a row that mean the camera is asleep.
#if defined(OMBRA_VARIANT_A)
constexpr int kPowerOffErrors = 2;
#else
constexpr int kPowerOffErrors = 4;
#endif

const QByteArray kRequestTail(
    " HTTP/1.1\r\nHost: 10.5.5.9\r\nConnection: keep-alive\r\n"
    "User-Agent: Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/38.0.2125.104 Safari/537.36\r\n\r\n\r\n");

// Six 0xFF bytes, then the address 30:30:30:30:30:30 sixteen times.
const QByteArray kWakeHex = QByteArray("ffffffffffff") + QByteArray("30").repeated(96);

const char* const kLoopingRefusals[] = {"/setting/6/1", "/setting/6/2", "/setting/6/3", "/setting/6/4"};

// The request line of a request text, secrets masked, for the log.
QString requestLineOf(const QString& request)
{
    constexpr int kLoggedChars = 256;
    const int end = request.indexOf(QLatin1Char('\r'));
    return loggableReply(request.left(end < 0 ? kLoggedChars + 1 : qMin(end, kLoggedChars + 1)).toUtf8(),
                         kLoggedChars);
}

}  // namespace

commserver_hero4::commserver_hero4(QObject* parent)
    : QObject(parent),
      m_udp_socket(new QUdpSocket(this)),
      m_command_timer(new QTimer(this)),
      m_clock(platform::steadyMs),
      m_retired_timer(new QTimer(this))
{
    m_socket = makeSocket();
    m_command_timer->setSingleShot(true);
    connect(m_command_timer, &QTimer::timeout, this, &commserver_hero4::onCommandTimeout);
    m_retired_timer->setSingleShot(true);
    connect(m_retired_timer, &QTimer::timeout, this, &commserver_hero4::dropLateRetired);
}

commserver_hero4::~commserver_hero4()
{
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
    delete m_socket;
    delete m_udp_socket;
}

QTcpSocket* commserver_hero4::makeSocket()
{
    auto* socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, &commserver_hero4::connected);
    connect(socket, &QTcpSocket::bytesWritten, this, &commserver_hero4::bytesWritten);
    connect(socket, &QTcpSocket::readyRead, this, &commserver_hero4::readyRead);
    connect(socket, &QTcpSocket::disconnected, this, &commserver_hero4::disconnected);
    connect(socket, &QAbstractSocket::errorOccurred, this, &commserver_hero4::socketError);
    return socket;
}

QByteArray commserver_hero4::requestText(const QString& url)
{
    return "GET " + url.mid(kUrlPrefixLength).toUtf8() + kRequestTail;
}

bool commserver_hero4::isStatusPoll(const QString& url)
{
    return url.contains(QLatin1String("gp/gpControl/status"));
}

bool commserver_hero4::isExchangeOpen() const
{
    const QAbstractSocket::SocketState state = m_socket->state();
    return state == QAbstractSocket::HostLookupState || state == QAbstractSocket::ConnectingState ||
           state == QAbstractSocket::ConnectedState;
}

QString commserver_hero4::requestLine() const
{
    return requestLineOf(m_request);
}

void commserver_hero4::takeArrived()
{
    if (!m_judged)
        takeArrivedInput(m_socket);
}

void commserver_hero4::processhttpcomm(QString d)
{
    // A reply that came in while the GUI thread was busy elsewhere ends its
    // exchange before this request is weighed against it.
    takeArrived();
    // Commands held back go before this request.
    releaseHeld();
    if (isExchangeOpen()) {
        if (isStatusPoll(d)) {
            // A status poll never queues behind an open exchange.  A run of
            // them closes a hanging poll's exchange so that the next poll
            // gets a new connection; a command's exchange is left to its
            // reply and its own time-out.
            if (!m_command && ++m_skipped_polls > kPollDropLimit) {
                m_skipped_polls = 0;
                closeExchange(nullptr);
            }
            return;
        }
        // Commands are never dropped.  One whose request has not gone out
        // yet (its connection is still coming up) is not cut short: this
        // one waits until it was written or has failed.  Otherwise this one
        // cuts the open exchange short.
        if (isCommandUnsent()) {
            m_held.append(d);
            return;
        }
        closeExchange("a newer command came");
    }
    send(d);
}

bool commserver_hero4::isCommandUnsent() const
{
    return isExchangeOpen() && m_command && !m_written && !m_judged;
}

void commserver_hero4::releaseHeld()
{
    if (m_held.isEmpty() || isCommandUnsent())
        return;
    const QString next = m_held.takeFirst();
    if (isExchangeOpen())
        closeExchange("a newer command came");
    send(next);
}

void commserver_hero4::closeExchange(const char* why)
{
    m_command_timer->stop();
    if (m_command && !m_judged && why) {
        // A command whose request never went out is lost: say so.  One that
        // went out has reached the camera; only its reply goes unread.
        if (!m_written) {
            qWarning() << "HERO4 link: command not sent," << why << ":" << requestLine();
            emit error(QAbstractSocket::OperationError);
        } else {
            qDebug() << "HERO4 link: reply not awaited," << why << ":" << requestLine();
        }
    }
    m_judged = true;  // whatever still arrives belongs to no request
    m_command = false;
#if defined(OMBRA_VARIANT_A)
    qDebug() << "abort command!!";
#endif
    switch (m_socket->state()) {
        case QAbstractSocket::UnconnectedState:
            return;
        case QAbstractSocket::ConnectedState:
            m_socket->disconnectFromHost();
#if defined(OMBRA_VARIANT_A)
            qDebug() << "waitForDisconnected";
#endif
            // Request bytes still unsent keep it closing: it finishes on its
            // own while the next exchange opens a connection of its own.
            if (m_socket->state() == QAbstractSocket::ClosingState)
                retireSocket();
            return;
        case QAbstractSocket::ClosingState:
            retireSocket();
            return;
        default:
            // A connection still being set up is dropped at once, so that the
            // next request can open a new one.
            m_socket->abort();
            return;
    }
}

void commserver_hero4::retireSocket()
{
    QTcpSocket* old = m_socket;
    disconnect(old, nullptr, this, nullptr);
    connect(old, &QAbstractSocket::disconnected, old, &QObject::deleteLater);
    m_retired.append({old, m_clock()});
    if (!m_retired_timer->isActive())
        m_retired_timer->start(kCloseWaitMs);
    m_socket = makeSocket();
}

void commserver_hero4::dropLateRetired()
{
    const qint64 now = m_clock();
    qint64 next = -1;
    for (int i = m_retired.size() - 1; i >= 0; --i) {
        QTcpSocket* socket = m_retired.at(i).socket;
        const qint64 left = kCloseWaitMs - (now - m_retired.at(i).since);
        if (socket && left > 0) {
            next = next < 0 ? left : qMin(next, left);
            continue;
        }
        // Closed by now, or still sending after all that time: dropped.
        if (socket) {
            socket->abort();
            socket->deleteLater();
        }
        m_retired.removeAt(i);
    }
    if (next >= 0)
        m_retired_timer->start(int(next));
}

void commserver_hero4::setServerAbort()
{
#if defined(OMBRA_VARIANT_A)
    qDebug() << "setServerAbort";
#endif
    if (isExchangeOpen())
        closeExchange("the link was reset");
    // What was held back is lost with it: say so.
    const QList<QString> held = m_held;
    m_held.clear();
    for (const QString& url : held) {
        qWarning() << "HERO4 link: command not sent, the link was reset :"
                   << requestLineOf(QString::fromUtf8(requestText(url)));
        emit error(QAbstractSocket::OperationError);
    }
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
    // A connection still sending its last request closes on its own.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        retireSocket();
    m_command = !isStatusPoll(url);
    m_written = false;
    m_judged = false;
    m_reply.clear();
    m_parsed.reset();
    m_socket->connectToHost(endpoint.host, endpoint.port);
    if (m_command)
        heardFromCamera();
}

void commserver_hero4::heardFromCamera()
{
    m_heard_at = m_clock();
    m_command_timer->start(kCommandIdleMs);
}

void commserver_hero4::onCommandTimeout()
{
    // A reply that arrived while the GUI thread was held counts.
    takeArrived();
    if (!m_command || m_judged || !isExchangeOpen())
        return;
    // The time-out is what the clock says since the camera was last heard
    // from; a timer that fired early waits for the rest.
    const qint64 silent = m_clock() - m_heard_at;
    if (silent < kCommandIdleMs) {
        m_command_timer->start(int(kCommandIdleMs - silent));
        return;
    }
    qWarning() << "HERO4 link: command given up," << (m_written ? "no reply" : "no connection")
               << "from the camera within" << kCommandIdleMs << "ms:" << requestLine();
    closeExchange(nullptr);
    emit error(QAbstractSocket::SocketTimeoutError);
    releaseHeld();
}

void commserver_hero4::connected()
{
    m_reply.clear();
    m_parsed.reset();
    m_judged = false;
    m_socket->write(m_request.toUtf8());
    // Sent now rather than at the event loop's next pass, which a busy GUI
    // thread may reach late.
    m_socket->flush();
    m_written = true;
    if (m_command)
        heardFromCamera();
    // The request went out: a command held back for it goes now.
    releaseHeld();
}

void commserver_hero4::socketError(QAbstractSocket::SocketError socketError)
{
    emit error(socketError);
    // A command held back goes once the one before it has failed; not from
    // inside the socket's own call.
    if (!m_held.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { releaseHeld(); }, Qt::QueuedConnection);
}

void commserver_hero4::bytesWritten(qint64) {}

void commserver_hero4::readyRead()
{
    const QByteArray bytes = m_socket->readAll();
    if (m_judged || bytes.isEmpty())
        return;
    if (m_command)
        heardFromCamera();
    if (m_reply.size() + bytes.size() > kMaxReplyBytes) {
        qWarning() << "HERO4 link: reply too large, dropped";
        closeExchange(nullptr);
        return;
    }
    m_reply += bytes;
    switch (m_parsed.feed(bytes)) {
        case Hero4Reply::Complete:
            judge();
            break;
        case Hero4Reply::Failed:
            qWarning() << "HERO4 link: reply dropped:" << m_parsed.failure();
            closeExchange(nullptr);
            break;
        case Hero4Reply::Incomplete:
            break;
    }
}

void commserver_hero4::disconnected()
{
    if (m_socket->bytesAvailable() > 0)
        readyRead();
    m_command_timer->stop();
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
    m_command_timer->stop();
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
    qDebug() << "HERO4 link: reply" << status << "to" << requestLine();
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
