// Deleting files on the camera's card.  A run's requests go one after
// another while the event loop runs; none of them holds the caller.
#include "media_names.h"
#include "platform.h"
#include "thumbnaildata.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

const QString kHero3DeleteBase = QStringLiteral("http://10.5.5.9:80/camera/DF?t=");
const QString kHero3DeleteParameter = QStringLiteral("&p=%15");
const QByteArray kHero4Delete = "/gp/gpControl//command/storage/delete?p=";
const QByteArray kHero4MediaDelete = "/gp/gpMediaOp?p=del&f=";
constexpr quint16 kWebPort = 8080;
// What a delete reply may hold before the rest is no longer read.
constexpr qint64 kMaxDeleteReplyBytes = 64 * 1024;

// "HTTP/1.x 200 OK": the status is read from the first line.
constexpr int kStatusLineBytes = 64;

int replyStatus(const QByteArray& head)
{
    const QList<QByteArray> words = head.left(head.indexOf('\n')).simplified().split(' ');
    if (words.size() < 2 || !words.at(0).startsWith("HTTP/"))
        return 0;
    bool ok = false;
    const int code = words.at(1).toInt(&ok);
    return ok ? code : 0;
}

bool validTarget(const QString& folder, const QString& file)
{
    if (media::isCameraFolderName(folder) && media::isCameraFileName(file))
        return true;
    qWarning() << "thumbnaildata: delete refused: the name is not a camera file name";
    return false;
}

void logOutcome(int result)
{
#if defined(OMBRA_VARIANT_B)
    qDebug() << (result == 0 ? "DELETE IS SUCESSED!!" : "DELETE IS FAILED!!");
#else
    Q_UNUSED(result)
#endif
}

// The name a split deletion sends, or an empty text for an unknown kind:
// without a name the request would address the whole folder.
QString splitName(int kind, const QString& file)
{
    switch (kind) {
        case 0:
            return file;
        case 1:
            return media::companionName(file, QStringLiteral(".LRV"));
        case 2:
            return media::companionName(file, QStringLiteral(".THM"));
        default:
            return QString();
    }
}

}  // namespace

// The deletion request on its way: the raw request's socket and its three
// bounds (connection, silence, overall deadline) with the answer's start,
// or the HERO3 request's reply and its time-out.  Its signals reach the
// catalogue only while it is the catalogue's request on its way.
class thumbnaildata::DeleteRequest : public QObject {
public:
    explicit DeleteRequest(thumbnaildata* owner) : QObject(owner)
    {
        for (QTimer* timer : {&connectTimer, &silenceTimer, &deadlineTimer})
            timer->setSingleShot(true);
    }
    ~DeleteRequest() override { end(); }

    // Nothing of this request acts any more, and its connection is closed.
    void end()
    {
        for (QTimer* timer : {&connectTimer, &silenceTimer, &deadlineTimer})
            timer->stop();
        socket.disconnect();
        socket.abort();
        if (reply) {
            reply->disconnect();
            reply->abort();
            reply->deleteLater();
            reply = nullptr;
        }
    }

    QTcpSocket socket;
    QTimer connectTimer;
    QTimer silenceTimer;
    QTimer deadlineTimer;
    QByteArray head;  // the start of the answer, for its status line
    qint64 read = 0;  // bytes of the answer read so far
    QNetworkReply* reply = nullptr;
    // The deadline (a HERO3 request's time-out) and the silence run, from
    // these moments by the catalogue's clock.
    bool timing = false;
    int deadlineMs = 0;
    qint64 startedAt = 0;
    qint64 heardAt = 0;
};

thumbnaildata::deletion thumbnaildata::deletion::file(int model, QByteArray password, QString folder,
                                                      QString file)
{
    deletion d;
    d.model = model;
    d.password = std::move(password);
    d.folder = std::move(folder);
    d.name = std::move(file);
    return d;
}

thumbnaildata::deletion thumbnaildata::deletion::split(int kind, QString folder, QString file)
{
    deletion d;
    d.folder = std::move(folder);
    d.name = std::move(file);
    d.kind = kind < 0 ? 3 : kind;
    return d;
}

void thumbnaildata::deleteFiles(const QVector<deletion>& requests, QObject* context, deletionsDone done,
                                int flags)
{
    DeleteRun run;
    run.requests = requests;
    run.flags = flags;
    run.context = context;
    run.done = std::move(done);
    m_delete_runs.push_back(std::move(run));
    // The run in front goes on by itself; a new one starts from the event
    // loop, so that its results never come within this call.
    if (m_delete_runs.size() == 1 && !m_delete_posted) {
        m_delete_posted = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_delete_posted = false;
                nextDeletion();
            },
            Qt::QueuedConnection);
    }
}

void thumbnaildata::nextDeletion()
{
    while (!m_delete_runs.empty() && !m_delete) {
        DeleteRun& run = m_delete_runs.front();
        if (!run.started) {
            run.started = true;
            if (run.flags & Marked)
                holdMarker();
        }
        const int at = run.results.size();
        const bool failed = (run.flags & StopAtFailure) && at > 0 && run.results.last() != 0;
        if (at < run.requests.size() && !failed) {
            const deletion& d = run.requests.at(at);
            if (!validTarget(d.folder, d.name)) {
                logOutcome(-1);
                run.results.append(-1);
                continue;
            }
            if (d.kind < 0 && d.model == 0) {
                startHero3Delete(d.password, d.folder, d.name);
                continue;
            }
            QByteArray line;
            if (d.kind < 0) {
                line = kHero4Delete + d.folder.toLatin1() + '/' + d.name.toLatin1();
            } else {
                const QString name = splitName(d.kind, d.name);
                if (name.isEmpty()) {
                    qWarning() << "thumbnaildata::delSplit: unknown kind" << d.kind << ", nothing sent";
                    logOutcome(-1);
                    run.results.append(-1);
                    continue;
                }
                line = kHero4MediaDelete + d.folder.toLatin1() + '/' + name.toLatin1();
            }
#if defined(OMBRA_VARIANT_B)
            qDebug() << "thumbnaildata::delFile : " << QString::fromLatin1(line);
#endif
            startRawDelete(line);
            continue;
        }
        // The run ended: its owner is told from the event loop, while it
        // lives, whatever becomes of the catalogue meanwhile.
        if (run.flags & Marked)
            releaseMarker();
        if (run.context && run.done) {
            QMetaObject::invokeMethod(
                run.context.data(), [done = std::move(run.done), results = run.results] { done(results); },
                Qt::QueuedConnection);
        }
        m_delete_runs.pop_front();
    }
}

void thumbnaildata::dropDeletions()
{
    delete m_delete;
    m_delete = nullptr;
    for (const DeleteRun& run : m_delete_runs) {
        if (run.started && (run.flags & Marked))
            releaseMarker();
    }
    m_delete_runs.clear();
}

void thumbnaildata::deletionEnded(int result)
{
    DeleteRequest* request = m_delete;
    if (!request)
        return;
    m_delete = nullptr;
    // Its connection closes now, before the next request goes; the object
    // may be in one of its own signals, and goes later.
    request->end();
    request->deleteLater();
    logOutcome(result);
    if (!m_delete_runs.empty())
        m_delete_runs.front().results.append(result);
    nextDeletion();
}

void thumbnaildata::startHero3Delete(const QByteArray& password, const QString& folder, const QString& file)
{
    auto* request = new DeleteRequest(this);
    m_delete = request;
    // The password is percent-encoded so that none of its characters can
    // change the request; letters and digits travel unchanged.  Logs show
    // the request without it.
    const QString tail = kHero3DeleteParameter + folder + QLatin1Char('/') + file;
    const QString text =
        kHero3DeleteBase + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(password))) + tail;
#if defined(OMBRA_VARIANT_B)
    qDebug() << "thumbnaildata::delFile : " << kHero3DeleteBase + QStringLiteral("***") + tail;
#endif
    const QString mapped = platform::mapCameraUrl(text);
    if (mapped.isEmpty()) {
        qWarning() << "thumbnaildata::delFile: camera endpoint refused";
        QTimer::singleShot(0, request, [this, request] {
            if (m_delete == request)
                deletionEnded(-1);
        });
        return;
    }

    QNetworkReply* reply = m_delete_manager->get(QNetworkRequest(QUrl(mapped, QUrl::TolerantMode)));
    request->reply = reply;
    // The answer is read away as it comes, and no more of it is held than
    // its bound; an answer past the bound fails the deletion.  The bytes
    // themselves are counted: progress reports come only every so often,
    // and the last one only once the reply has ended, too late to fail it.
    reply->setReadBufferSize(kMaxDeleteReplyBytes + 1);
    connect(reply, &QNetworkReply::readyRead, request, [request, reply] {
        request->read += reply->readAll().size();
        if (request->read > kMaxDeleteReplyBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, request, [this, request, reply] {
        if (m_delete != request)
            return;
        if (reply->isOpen())
            reply->readAll();
        deletionEnded(reply->error() == QNetworkReply::NoError ? 0 : -1);
    });
    // A camera that never answers must not keep the run waiting for ever.
    connect(&request->deadlineTimer, &QTimer::timeout, request, [this, request] {
        if (m_delete == request)
            deleteDeadlineDue();
    });
    request->timing = true;
    request->deadlineMs = kHero3DeleteTimeoutMs;
    request->startedAt = request->heardAt = m_clock();
    request->deadlineTimer.start(kHero3DeleteTimeoutMs);
}

void thumbnaildata::startRawDelete(const QByteArray& requestLine)
{
    auto* request = new DeleteRequest(this);
    m_delete = request;
    const platform::Endpoint endpoint = platform::cameraEndpoint(kWebPort);
    if (!endpoint.allowed) {
        qWarning() << "thumbnaildata:" << endpoint.why;
        QTimer::singleShot(0, request, [this, request] {
            if (m_delete == request)
                deletionEnded(-1);
        });
        return;
    }
    QTcpSocket& socket = request->socket;
    request->connectTimer.setInterval(kConnectTimeoutMs);
    // The answer is read away, only its status line kept: until the camera
    // closes or goes silent, never past its size bound, and never longer
    // than the deadline, so that a camera trickling bytes cannot hold the
    // run.  Only the camera's 200 tells that the file went: a 404 (no such
    // file) or a busy camera's error leaves it on the card.
    auto answered = [this, request] {
        if (m_delete == request)
            deletionEnded(replyStatus(request->head) == 200 ? 0 : -1);
    };
    connect(&socket, &QTcpSocket::connected, request, [this, request, requestLine] {
        request->connectTimer.stop();
        request->socket.write("GET " + requestLine + " HTTP/1.0\r\n\r\n");
        request->timing = true;
        request->deadlineMs = kDeleteDeadlineMs;
        request->startedAt = request->heardAt = m_clock();
        request->silenceTimer.start(kDeleteSilenceMs);
        request->deadlineTimer.start(kDeleteDeadlineMs);
    });
    connect(&socket, &QTcpSocket::readyRead, request, [this, request, answered] {
        const QByteArray chunk = request->socket.read(kMaxDeleteReplyBytes + 1 - request->read);
        if (request->head.size() < kStatusLineBytes)
            request->head += chunk.left(kStatusLineBytes - request->head.size());
        request->read += chunk.size();
        if (request->read > kMaxDeleteReplyBytes) {
            answered();
            return;
        }
        request->heardAt = m_clock();
        request->silenceTimer.start(kDeleteSilenceMs);
    });
    connect(&socket, &QAbstractSocket::errorOccurred, request, [this, request, answered] {
        if (m_delete != request)
            return;
        if (request->connectTimer.isActive()) {
            // No connection: nothing was sent.
            deletionEnded(-1);
            return;
        }
        // The camera closed (or the connection broke) after the request.
        answered();
    });
    connect(&socket, &QTcpSocket::disconnected, request, answered);
    connect(&request->silenceTimer, &QTimer::timeout, request, [this, request] {
        if (m_delete == request)
            deleteSilenceDue();
    });
    connect(&request->deadlineTimer, &QTimer::timeout, request, [this, request] {
        if (m_delete == request)
            deleteDeadlineDue();
    });
    connect(&request->connectTimer, &QTimer::timeout, request, [this, request] {
        if (m_delete == request)
            deletionEnded(-1);
    });
    request->connectTimer.start();
    socket.connectToHost(endpoint.host, endpoint.port);
}

qint64 thumbnaildata::deleteBytesTaken() const
{
    return m_delete ? m_delete->read : -1;
}

void thumbnaildata::deleteSilenceDue()
{
    DeleteRequest* request = m_delete;
    // Only a raw request's answer has a silence.
    if (!request || !request->timing || request->reply)
        return;
    const qint64 quiet = m_clock() - request->heardAt;
    if (quiet < kDeleteSilenceMs) {
        request->silenceTimer.start(int(kDeleteSilenceMs - quiet));
        return;
    }
    deletionEnded(replyStatus(request->head) == 200 ? 0 : -1);
}

void thumbnaildata::deleteDeadlineDue()
{
    DeleteRequest* request = m_delete;
    if (!request || !request->timing)
        return;
    const qint64 taken = m_clock() - request->startedAt;
    if (taken < request->deadlineMs) {
        request->deadlineTimer.start(int(request->deadlineMs - taken));
        return;
    }
    if (request->reply) {
        qWarning() << "thumbnaildata::delFile: the camera did not answer within" << kHero3DeleteTimeoutMs
                   << "ms";
        deletionEnded(-1);
        return;
    }
    // The answer kept coming: its status line, as far as it came, decides.
    deletionEnded(replyStatus(request->head) == 200 ? 0 : -1);
}
