#include "commserver.h"

#include "camera_link_util.h"
#include "camera_reply.h"
#include "platform.h"
#include "request_redact.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUdpSocket>
#include <QUrl>

namespace {

// The camera's web server, which answers a HEAD with its date.
const QString kDateUrl = QStringLiteral("http://10.5.5.9:8080");
const QString kHeadRequest = QStringLiteral("HEAD");
// The request text a reply answers, as the engine handed it over.
const char* const kRequestProperty = "ombraRequest";

#if !defined(OMBRA_VARIANT_A)
constexpr quint16 kStreamPort = 8554;
const QByteArray kKeepAlive("_FICE_:6:9:5:5");
#endif

// Polls in a row that may find the link busy: every tenth count from the
// ninth on aborts, as does every sixth from the fifth for identification.
constexpr int kPollAbortPeriod = 10;
constexpr int kPollAbortAt = 9;
constexpr int kIdentifyAbortPeriod = 6;
constexpr int kIdentifyAbortAt = 5;

QString requestOf(const QNetworkReply* reply)
{
    const QVariant request = reply->property(kRequestProperty);
    return request.isValid() ? request.toString() : reply->url().toString();
}

}  // namespace

OMBRA_HERO3_LINK::OMBRA_HERO3_LINK(QObject* parent) : QObject(parent)
{
    // Requests go out byte for byte as the builders wrote them (the value's
    // lower-case percent code included), never through a proxy.
    auto* manager = new CameraNetworkAccess;
    CameraTransferLimits limits = manager->limits();
    limits.maxBodyBytes = kMaxReplyBytes;
    manager->setLimits(limits);
    m_manager = manager;
    connect(m_manager, &QNetworkAccessManager::finished, this, &OMBRA_HERO3_LINK::replyfinished);
#if !defined(OMBRA_VARIANT_A)
    m_udp_socket = new QUdpSocket(this);
#endif
}

OMBRA_HERO3_LINK::~OMBRA_HERO3_LINK()
{
    if (m_pending_reply)
        disconnect(m_pending_reply, &QObject::destroyed, this, &OMBRA_HERO3_LINK::destroyed);
    m_pending_reply = nullptr;
    // Deleting the manager deletes its replies; none may report back.
    disconnect(m_manager, nullptr, this, nullptr);
    delete m_manager;
#if !defined(OMBRA_VARIANT_A)
    delete m_udp_socket;
#endif
}

OMBRA_HERO3_LINK::Kind OMBRA_HERO3_LINK::kindOf(const QString& request)
{
    if (request.contains(QLatin1String("se?t=")) || request.contains(QLatin1String("sx?t=")) ||
        request.contains(kHeadRequest))
        return Kind::Poll;
    if (request.contains(QLatin1String("cv?t=")))
        return Kind::Identification;
    if (request.contains(QLatin1String("PW?t=")) || request.contains(QLatin1String("PV?t=")))
        return Kind::PowerOrPreview;
    return Kind::Command;
}

void OMBRA_HERO3_LINK::processhttpcomm(QString d)
{
    const Kind kind = kindOf(d);

    if (!m_pending_reply) {
        // Polls are the slots in which waiting commands go out, one per poll.
        if (!m_waiting.isEmpty() && (kind == Kind::Poll || kind == Kind::Identification))
            d = m_waiting.takeFirst();
        send(d);
        return;
    }

    if (kind == Kind::PowerOrPreview) {
        // Power and preview always go out at once; waiting commands are lost.
        dropWaiting("a power or preview request cut in");
        abortPending();
        m_poll_skips = 0;
        send(d);
        return;
    }

    if (++m_busy_count > kBusyLimit) {
        m_busy_count = 0;
        emit sig_failedcommunication();
        return;
    }

    switch (kind) {
        case Kind::Poll:
            if (++m_poll_skips % kPollAbortPeriod == kPollAbortAt) {
                m_poll_skips = 0;
                abortHanging();
            }
            return;
        case Kind::Identification:
            if (++m_poll_skips % kIdentifyAbortPeriod == kIdentifyAbortAt) {
                m_poll_skips = 0;
                abortHanging();
            }
            return;
        case Kind::PowerOrPreview:
        case Kind::Command:
            m_waiting.append(d);
            return;
    }
}

void OMBRA_HERO3_LINK::send(const QString& request)
{
    const bool head = request == kHeadRequest;
    const QString target = head ? kDateUrl : request;

    // Only texts aimed at the camera go out; any other text (the ones that
    // stand for no request included) gets an empty URL, which the network
    // layer fails at once without touching the network.
    QNetworkRequest networkRequest;
    const QUrl parsed(target);
    if (parsed.isValid() && parsed.scheme() == QLatin1String("http") &&
        parsed.host() == QLatin1String(platform::kCameraAddress)) {
        const QString mapped = platform::mapCameraUrl(target);
        if (mapped.isEmpty())
            qWarning() << "HERO3 link: camera endpoint refused for" << redactRequest(target);
        else
            networkRequest = head ? QNetworkRequest(QUrl(mapped)) : CameraNetworkAccess::exactRequest(mapped);
    }
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);

    QNetworkReply* reply = head ? m_manager->head(networkRequest) : m_manager->get(networkRequest);
    reply->setProperty(kRequestProperty, target);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { checkSize(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { checkSize(reply); });
    m_pending_reply = reply;
    connect(reply, &QObject::destroyed, this, &OMBRA_HERO3_LINK::destroyed);
}

void OMBRA_HERO3_LINK::checkSize(QNetworkReply* reply)
{
    if (reply->isFinished())
        return;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (reply->bytesAvailable() > kMaxReplyBytes ||
        (length.isValid() && length.toLongLong() > kMaxReplyBytes)) {
        qWarning() << "HERO3 link: reply too large, dropped:" << redactRequest(requestOf(reply));
        reply->abort();
    }
}

void OMBRA_HERO3_LINK::abortPending()
{
    if (!m_pending_reply)
        return;
    QNetworkReply* reply = m_pending_reply;
    reply->abort();
    reply->deleteLater();
}

void OMBRA_HERO3_LINK::abortHanging()
{
    QNetworkReply* reply = m_pending_reply;
    if (!reply || reply->isFinished())
        return;
    // The count says how many polls came, not how long the reply has been
    // waited for: after the GUI thread was held, a pile of them is handled
    // before the reply that arrived meanwhile.  What has arrived is taken
    // first.
    if (auto* cameraReply = qobject_cast<CameraReply*>(reply))
        cameraReply->takeArrived();
    if (reply != m_pending_reply || reply->isFinished())
        return;
    // A command's reply is not the link's to give up on: it ends with the
    // camera's answer or the network layer's time-out, and fails visibly.
    const Kind kind = kindOf(requestOf(reply));
    if (kind == Kind::Command || kind == Kind::PowerOrPreview)
        return;
    abortPending();
}

void OMBRA_HERO3_LINK::dropWaiting(const char* why)
{
    if (m_waiting.isEmpty())
        return;
    QStringList dropped;
    for (const QString& request : qAsConst(m_waiting))
        dropped << redactRequest(request);
    qDebug() << "HERO3 link:" << why << "; waiting commands dropped:" << dropped;
    m_waiting.clear();
}

void OMBRA_HERO3_LINK::setServerAbort()
{
    if (!m_pending_reply)
        return;
    dropWaiting("the link was reset");
    abortPending();
}

void OMBRA_HERO3_LINK::waitingqueueClear()
{
    m_waiting.clear();
}

void OMBRA_HERO3_LINK::replyfinished(QNetworkReply* reply)
{
    if (!reply) {
        qDebug() << "Fail to connect to gopro!!\n";
        return;
    }
    reply->deleteLater();

    const QString url = requestOf(reply);
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "HERO3 link: failed" << redactRequest(url) << reply->error();
        emit failcommunicate(url);
        return;
    }

    m_busy_count = 0;
    const QByteArray body = reply->readAll().toHex();
    if (url == kDateUrl) {
        // A reply without a date leaves the clock alone.
        const QByteArray date = reply->rawHeader("Date");
        if (!date.isEmpty())
            emit readyreplyheadbdate(1, date);
    } else if (url.contains(QLatin1String("cv?t="))) {
        emit initcommunicate(body);
    } else {
        emit readyreplydata(url, body);
    }
}

void OMBRA_HERO3_LINK::destroyed(QObject*)
{
    // Whichever reply went, the link counts as idle again.
    if (!m_pending_reply)
        return;
    disconnect(m_pending_reply, &QObject::destroyed, this, &OMBRA_HERO3_LINK::destroyed);
    m_pending_reply = nullptr;
    m_poll_skips = 0;
}

void OMBRA_HERO3_LINK::onCheckTimeout() {}

void OMBRA_HERO3_LINK::downloadProgress(qint64 recv, qint64 total)
{
    qDebug() << "recv=>" << recv << " total=>" << total;
}

#if !defined(OMBRA_VARIANT_A)
void OMBRA_HERO3_LINK::udp_process()
{
    QHostAddress address;
    quint16 port = 0;
    if (!cameraDatagramTarget(kStreamPort, &address, &port))
        return;
    m_udp_socket->writeDatagram(kKeepAlive, address, port);
}
#endif
