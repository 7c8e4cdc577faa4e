// Deleting files on the camera's card.  Both operations block the caller
// until the camera answered, the connection failed or a wait ran out.
#include "media_names.h"
#include "platform.h"
#include "thumbnaildata.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QEventLoop>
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

}  // namespace

int thumbnaildata::delFile(int model, QByteArray password, QString folder, QString file)
{
    if (!validTarget(folder, file)) {
        logOutcome(-1);
        return -1;
    }
    int result;
    if (model == 0) {
        result = delFileHero3(password, folder, file);
    } else {
        const QByteArray line = kHero4Delete + folder.toLatin1() + '/' + file.toLatin1();
#if defined(OMBRA_VARIANT_B)
        qDebug() << "thumbnaildata::delFile : " << QString::fromLatin1(line);
#endif
        // Only the camera's 200 tells that the file is gone: a 404 (no
        // such file) or a busy camera's error leaves it on the card.
        int status = 0;
        result = sendRaw(line, &status);
        if (result == 0 && status != 200)
            result = -1;
    }
    logOutcome(result);
    return result;
}

int thumbnaildata::delFileHero3(const QByteArray& password, const QString& folder, const QString& file)
{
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
        return -1;
    }

    QNetworkReply* reply = m_delete_manager->get(QNetworkRequest(QUrl(mapped, QUrl::TolerantMode)));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    connect(reply, &QNetworkReply::downloadProgress, &loop, [reply](qint64 received, qint64) {
        if (received > kMaxDeleteReplyBytes)
            reply->abort();
    });
    if (!reply->isFinished()) {
        timer.start(kHero3DeleteTimeoutMs);
        loop.exec();
    }
    if (!reply->isFinished()) {
        // A camera that never answers must not hold the caller for ever.
        reply->disconnect(&loop);
        reply->abort();
    }
    if (reply->isOpen())
        reply->readAll();
    const int result = !timedOut && reply->error() == QNetworkReply::NoError ? 0 : -1;
    if (timedOut)
        qWarning() << "thumbnaildata::delFile: the camera did not answer within" << kHero3DeleteTimeoutMs
                   << "ms";
    reply->deleteLater();
    return result;
}

int thumbnaildata::delSplit(int kind, QString folder, QString file)
{
    if (!validTarget(folder, file)) {
        logOutcome(-1);
        return -1;
    }
    QString name;
    switch (kind) {
        case 0:
            name = file;
            break;
        case 1:
            name = media::companionName(file, QStringLiteral(".LRV"));
            break;
        case 2:
            name = media::companionName(file, QStringLiteral(".THM"));
            break;
        default:
            // Without a name the request would address the whole folder.
            qWarning() << "thumbnaildata::delSplit: unknown kind" << kind << ", nothing sent";
            logOutcome(-1);
            return -1;
    }
    const QByteArray line = kHero4MediaDelete + folder.toLatin1() + '/' + name.toLatin1();
#if defined(OMBRA_VARIANT_B)
    qDebug() << "thumbnaildata::delFile : " << QString::fromLatin1(line);
#endif
    // As for the storage delete: only the camera's 200 tells that the file
    // went; a refusal (no such file, a busy or sleeping camera) leaves it.
    int status = 0;
    int result = sendRaw(line, &status);
    if (result == 0 && status != 200)
        result = -1;
    logOutcome(result);
    return result;
}

int thumbnaildata::sendRaw(const QByteArray& requestLine, int* status)
{
    if (status)
        *status = 0;
    const platform::Endpoint endpoint = platform::cameraEndpoint(kWebPort);
    if (!endpoint.allowed) {
        qWarning() << "thumbnaildata:" << endpoint.why;
        return -1;
    }
    QTcpSocket socket;
    socket.connectToHost(endpoint.host, endpoint.port);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return -1;
    socket.write("GET " + requestLine + " HTTP/1.0\r\n\r\n");
    // The answer is read away, only its status line kept: until the camera
    // closes or goes silent, and never longer than the deadline, so that a
    // camera trickling bytes cannot hold the caller.
    QByteArray head;  // the start of the reply, for its status line
    qint64 read = 0;
    const QDeadlineTimer deadline(kDeleteDeadlineMs);
    while (read <= kMaxDeleteReplyBytes && !deadline.hasExpired() &&
           socket.waitForReadyRead(int(qMin<qint64>(kDeleteSilenceMs, deadline.remainingTime())))) {
        const QByteArray chunk = socket.read(kMaxDeleteReplyBytes + 1 - read);
        if (head.size() < kStatusLineBytes)
            head += chunk.left(kStatusLineBytes - head.size());
        read += chunk.size();
    }
    socket.abort();
    if (status)
        *status = replyStatus(head);
    return 0;
}
