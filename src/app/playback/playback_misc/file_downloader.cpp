/*
 * Runs each download lane through its own CameraNetworkAccess and routes every finished reply back
 * to that lane's slot. request() maps a camera URL through the platform layer and starts the GET.
 * The slot hands the reply to takeReply(), then finishOther() or thumbnailReady() stores the body
 * and emits the lane's signal. Thumbnail lanes follow their latest request by a tag and a finished
 * flag, which request(), dropPending(), finishRefused() and takeReply() share; raising the tag
 * turns any older reply or deferred refusal into one that is ignored. A refused URL fails on a
 * later event-loop pass, never inside the request call.
 */
#include "file_downloader.h"

#include "platform.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

const char kTagProperty[] = "ombraDownloadTag";
const char kUrlProperty[] = "ombraDownloadUrl";

// Lanes 0 to 3 have their own names; every thumbnail lane shares one.
const char* laneName(int lane)
{
    static const char* const names[] = {"main", "prev", "next", "check"};
    return lane < 4 ? names[lane] : "thumbnail";
}

}  // namespace

File_Downloader::File_Downloader(QObject* parent) : QObject(parent)
{
    // Each lane's manager is wired to a slot of its own, so the slot that receives a reply tells
    // its lane.
    makeChannel(Main, &File_Downloader::slot_file_download_ready);
#if !defined(OMBRA_VARIANT_B)
    makeChannel(Prev, &File_Downloader::slot_file_download_prev_ready);
#endif
    makeChannel(Next, &File_Downloader::slot_file_download_next_ready);
    makeChannel(Check, &File_Downloader::slot_file_check_ready);
    // Thumbnail lane FirstThumbnail+i uses slot_file_download_ready(i+1): the first thumbnail lane
    // goes to ready1.
    static const ReadySlot thumbnailSlots[kThumbnailChannels] = {
        &File_Downloader::slot_file_download_ready1, &File_Downloader::slot_file_download_ready2,
        &File_Downloader::slot_file_download_ready3, &File_Downloader::slot_file_download_ready4,
        &File_Downloader::slot_file_download_ready5, &File_Downloader::slot_file_download_ready6,
        &File_Downloader::slot_file_download_ready7, &File_Downloader::slot_file_download_ready8,
        &File_Downloader::slot_file_download_ready9,
    };
    for (int i = 0; i < kThumbnailChannels; ++i)
        makeChannel(Lane(FirstThumbnail + i), thumbnailSlots[i]);
}

File_Downloader::~File_Downloader()
{
    // Running transfers go with their managers, without reporting.
    for (Channel& c : m_channels) {
        if (!c.manager)
            continue;
        // Disconnecting before the delete keeps the teardown of running replies from reaching the
        // slots and emitting completion signals.
        c.manager->disconnect(this);
        if (c.reply)
            c.reply->disconnect();
        delete c.manager;
        c.manager = nullptr;
        c.reply = nullptr;
    }
}

void File_Downloader::makeChannel(Lane lane, ReadySlot slot)
{
    // Sends the camera's paths as written, double slashes and all.
    auto* manager = new CameraNetworkAccess(this);
    // A manager takes the limits in force when it is made; setTransferLimits() pushes later
    // changes to every manager already made.
    manager->setLimits(m_limits);
    connect(manager, &QNetworkAccessManager::finished, this, slot);
    m_channels[lane].manager = manager;
}

void File_Downloader::setTransferLimits(const CameraTransferLimits& limits)
{
    m_limits = limits;
    for (Channel& c : m_channels) {
        if (c.manager)
            c.manager->setLimits(limits);
    }
}

void File_Downloader::request(int lane, const QUrl& url)
{
    Channel& c = m_channels[lane];
    // A lane without a manager, such as Prev when it is compiled out, ignores the request.
    if (!c.manager)
        return;
    quint64 tag = 0;
    // A new thumbnail request first drops the lane's running one, then takes the next tag and
    // marks the lane pending. On other lanes transfers may overlap.
    if (isThumbnail(lane)) {
        dropPending(lane);
        tag = ++c.tag;
        c.finished = 0;
    }

    QString mapped;
    // Only URLs whose host is the camera address are mapped; an empty mapping means the request is
    // refused.
    if (url.host() == QLatin1String(platform::kCameraAddress))
        mapped = platform::mapCameraUrl(url.toString(QUrl::FullyEncoded));
    if (mapped.isEmpty()) {
        // Not the camera, or the endpoint refused it: the request fails, and
        // says so through the channel's signal like any failed transfer.
        qWarning() << "File_Downloader:" << laneName(lane) << "request refused:" << url.toString();
        // The tag is captured so that a refusal overtaken by a later request or a cancel emits
        // nothing.
        QTimer::singleShot(0, this, [this, lane, tag, url] { finishRefused(lane, tag, url); });
        return;
    }

    QNetworkReply* reply = c.manager->get(CameraNetworkAccess::exactRequest(mapped));
    // The tag and the URL as asked ride on the reply, so takeReply() can match it to the lane's
    // latest request and report the unmapped URL.
    reply->setProperty(kTagProperty, tag);
    reply->setProperty(kUrlProperty, url);
    // Only thumbnail lanes keep their reply, since only they drop running transfers.
    if (isThumbnail(lane))
        c.reply = reply;
}

void File_Downloader::dropPending(int lane)
{
    Channel& c = m_channels[lane];
    // Only a pending thumbnail lane has anything to drop. Raising the tag makes its reply, or its
    // deferred refusal, no longer current.
    if (!isThumbnail(lane) || c.finished)
        return;
    ++c.tag;
    c.finished = 1;
    QNetworkReply* reply = c.reply;
    c.reply = nullptr;
    if (reply) {
        // Its signals are disconnected before abort(), so the failure abort() raises is not
        // delivered through them.
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
}

void File_Downloader::finishRefused(int lane, quint64 tag, const QUrl& url)
{
    Channel& c = m_channels[lane];
    if (!isThumbnail(lane)) {
        finishOther(lane, false, QByteArray(), url);
        return;
    }
    if (c.tag != tag || c.finished)
        return;  // a later request or a cancel took over
    c.finished = 1;
    emitThumbnail(lane - FirstThumbnail, false);
}

void File_Downloader::finishOther(int lane, bool ok, const QByteArray& body, const QUrl& url)
{
    Channel& c = m_channels[lane];
    // The check lane stores neither body nor URL; its signal carries only the result.
    if (lane != Check) {
        // A failed transfer leaves what it delivered, as the camera sent it.
        c.data = body;
        c.url = url;
    }
    switch (lane) {
        case Main:
            qDebug() << "File_Downloader::slot_file_download_ready :" << (ok ? 1 : 0);
            emit sig_file_download_complete(ok);
            break;
#if !defined(OMBRA_VARIANT_B)
        case Prev:
            emit sig_file_download_prev_complete();
            break;
#endif
        case Next:
            emit sig_file_download_next_complete();
            break;
        case Check:
            qDebug() << "File_Downloader::slot_file_check_ready :" << (ok ? 1 : 0);
            emit sig_file_check_complete(ok);
            break;
        default:
            break;
    }
}

bool File_Downloader::takeReply(int lane, QNetworkReply* reply, bool* ok, QByteArray* body, QUrl* url)
{
    Channel& c = m_channels[lane];
    if (isThumbnail(lane)) {
        // A thumbnail reply counts only if the lane is still pending, the lane holds this reply,
        // and the tags match. A reply released by dropPending() fails the first test.
        const bool current =
            !c.finished && reply == c.reply && reply->property(kTagProperty).toULongLong() == c.tag;
        if (!current) {
            // An earlier request of this channel, dropped when a later one
            // started: it never reaches the user.
            reply->disconnect();
            reply->deleteLater();
            return false;
        }
        c.reply = nullptr;
        c.finished = 1;
    }
    *ok = reply->error() == QNetworkReply::NoError;
    if (!*ok)
        qDebug() << "File_Downloader:" << laneName(lane) << reply->errorString();
    *body = reply->readAll();
    *url = reply->property(kUrlProperty).toUrl();
    // The reply is deleted later from the event loop, since this runs inside its manager's
    // finished signal.
    reply->disconnect();
    reply->deleteLater();
    return true;
}

void File_Downloader::file_download(QUrl url)
{
    request(Main, url);
}

#if !defined(OMBRA_VARIANT_B)
void File_Downloader::file_download_prev(QUrl url)
{
    request(Prev, url);
}
#endif

void File_Downloader::file_download_next(QUrl url)
{
    request(Next, url);
}

void File_Downloader::file_check(QUrl url)
{
    request(Check, url);
}

// Each expansion defines one thumbnail lane's request, body accessor and ready slot. Channel n is
// lane FirstThumbnail+n-1, so n=1 is lane 4.
#define OMBRA_THUMBNAIL_CHANNEL(n)                                           \
    void File_Downloader::file_download##n(QUrl url)                         \
    {                                                                        \
        qDebug() << "File_Downloader::file_download" #n << url.toString();   \
        request(FirstThumbnail + (n)-1, url);                                \
    }                                                                        \
    QByteArray File_Downloader::downloaded_data##n() const                   \
    {                                                                        \
        return m_channels[FirstThumbnail + (n)-1].data;                      \
    }                                                                        \
    void File_Downloader::slot_file_download_ready##n(QNetworkReply* pReply) \
    {                                                                        \
        thumbnailReady((n)-1, pReply);                                       \
    }

OMBRA_THUMBNAIL_CHANNEL(1)
OMBRA_THUMBNAIL_CHANNEL(2)
OMBRA_THUMBNAIL_CHANNEL(3)
OMBRA_THUMBNAIL_CHANNEL(4)
OMBRA_THUMBNAIL_CHANNEL(5)
OMBRA_THUMBNAIL_CHANNEL(6)
OMBRA_THUMBNAIL_CHANNEL(7)
OMBRA_THUMBNAIL_CHANNEL(8)
OMBRA_THUMBNAIL_CHANNEL(9)

#undef OMBRA_THUMBNAIL_CHANNEL

QByteArray File_Downloader::downloaded_data() const
{
    return m_channels[Main].data;
}

#if !defined(OMBRA_VARIANT_B)
QByteArray File_Downloader::downloaded_prev_data() const
{
    return m_channels[Prev].data;
}
#endif

QByteArray File_Downloader::downloaded_next_data() const
{
    return m_channels[Next].data;
}

QUrl File_Downloader::downloaded_url() const
{
    return m_channels[Main].url;
}

#if !defined(OMBRA_VARIANT_B)
QUrl File_Downloader::downloaded_prev_url() const
{
    return m_channels[Prev].url;
}
#endif

QUrl File_Downloader::downloaded_next_url() const
{
    return m_channels[Next].url;
}

bool File_Downloader::isPending(int channel) const
{
    // Channels count from 1; 0 or 10 is reported as not pending.
    if (channel < 1 || channel > kThumbnailChannels)
        return false;
    return m_channels[FirstThumbnail + channel - 1].finished == 0;
}

void File_Downloader::otherReady(int lane, QNetworkReply* reply)
{
    if (!reply)
        return;
    bool ok = false;
    QByteArray body;
    QUrl url;
    if (takeReply(lane, reply, &ok, &body, &url))
        finishOther(lane, ok, body, url);
}

void File_Downloader::slot_file_download_ready(QNetworkReply* pReply)
{
    otherReady(Main, pReply);
}

#if !defined(OMBRA_VARIANT_B)
void File_Downloader::slot_file_download_prev_ready(QNetworkReply* pReply)
{
    otherReady(Prev, pReply);
}
#endif

void File_Downloader::slot_file_download_next_ready(QNetworkReply* pReply)
{
    otherReady(Next, pReply);
}

void File_Downloader::slot_file_check_ready(QNetworkReply* pReply)
{
    otherReady(Check, pReply);
}

void File_Downloader::thumbnailReady(int index, QNetworkReply* reply)
{
    // A null reply counts as a cancel: it reports false and leaves the lane's state untouched.
    if (!reply) {
        qDebug() << "File_Downloader: channel" << index + 1 << "cancelled";
        emitThumbnail(index, false);
        return;
    }
    bool ok = false;
    QByteArray body;
    QUrl url;
    if (!takeReply(FirstThumbnail + index, reply, &ok, &body, &url))
        return;
    // A failed transfer keeps the channel's last good body.
    if (ok)
        m_channels[FirstThumbnail + index].data = body;
    qDebug() << "File_Downloader: channel" << index + 1 << (ok ? "done" : "failed");
    emitThumbnail(index, ok);
}

void File_Downloader::emitThumbnail(int index, bool result)
{
    // Indices outside 0 to 8 emit nothing.
    switch (index) {
        case 0:
            emit sig_file_download_complete1(result);
            break;
        case 1:
            emit sig_file_download_complete2(result);
            break;
        case 2:
            emit sig_file_download_complete3(result);
            break;
        case 3:
            emit sig_file_download_complete4(result);
            break;
        case 4:
            emit sig_file_download_complete5(result);
            break;
        case 5:
            emit sig_file_download_complete6(result);
            break;
        case 6:
            emit sig_file_download_complete7(result);
            break;
        case 7:
            emit sig_file_download_complete8(result);
            break;
        case 8:
            emit sig_file_download_complete9(result);
            break;
        default:
            break;
    }
}

void File_Downloader::download_1to9_cancel()
{
    qDebug() << "File_Downloader::download_1to9_cancel";
    for (int i = 0; i < kThumbnailChannels; ++i) {
        const int lane = FirstThumbnail + i;
        // Idle lanes report nothing; only lanes with a pending transfer get a false result.
        if (m_channels[lane].finished) {
            qDebug() << "File_Downloader: channel" << i + 1 << "idle";
            continue;
        }
        // The channel is idle and its reply released before it reports, so
        // a user that requests again from its slot starts clean.
        dropPending(lane);
        emitThumbnail(i, false);
        qDebug() << "File_Downloader: channel" << i + 1 << "cancelled";
    }
    qDebug() << "File_Downloader::download_1to9_cancel done";
    emit sig_file_download_restart();
}

void File_Downloader::download_1to9_new_page()
{
    // Unlike download_1to9_cancel(), this emits nothing: dropped lanes go idle silently.
    for (int i = 0; i < kThumbnailChannels; ++i)
        dropPending(FirstThumbnail + i);
}
