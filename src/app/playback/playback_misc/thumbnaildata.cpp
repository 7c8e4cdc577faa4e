/*
 * Serves the playback screens' requests for the camera's media catalogue. The worker thread's
 * run() reads the requested state under m_mutex once per kPollMs and queues a dispatch, tagged
 * with the request serial, to the object's own thread; there serveDispatch() drops it if the
 * serial has moved on, or else emits the signal whose slot serves it. States 1, 4 and 6 start a
 * non-blocking list read that a ListRead owns, and every way it ends leads to finishListRead(),
 * which builds a pageDoc at m_depth and emits sig_get_folders(). States 2, 3 and 5 turn pages of
 * the current level, or pop it, without the network. The marker file is counted through
 * holdMarker() and releaseMarker().
 */
#include "thumbnaildata.h"

#include "media_names.h"
#include "platform.h"
#include "steady_clock.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kListRoot = QStringLiteral("//gp/gpMediaList");
const QString kVideoBase = QStringLiteral("http://10.5.5.9:8080/videos/DCIM/");
const QString kMetadataBase = QStringLiteral("http://10.5.5.9:8080//gp/gpMediaMetadata?p=");
constexpr quint16 kWebPort = 8080;

// Exists while remote_ui_b reads the media list and while media are being
// deleted.
const QString kMarkerFile = QStringLiteral("/tmp/kv_player_thumbnail");

// Takes the last three characters as they stand: "A0001.MP4" gives "MP4", while "a0001.mp4" gives
// "mp4", which matches neither branch of the URL builders.
QString fileKind(const QString& file)
{
    return file.right(3);
}

// Created without following a link, so a link planted at its place changes
// nothing (and, not being made here, is not removed either).
bool createMarker()
{
    const QByteArray marker = platform::nativeEntryPath(kMarkerFile);
    // O_NONBLOCK keeps open() from hanging on a FIFO placed at the path, and O_TRUNC empties an
    // existing regular file; the descriptor is closed at once because only the entry's presence
    // matters.
    const int fd =
        ::open(marker.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    // Returning false leaves m_marker_made false, so releaseMarker() and the destructor never
    // unlink an entry this code did not make.
    if (fd < 0) {
        qWarning() << "thumbnaildata: cannot create" << kMarkerFile;
        return false;
    }
    ::close(fd);
    return true;
}

void removeMarker()
{
    ::unlink(platform::nativeEntryPath(kMarkerFile).constData());
}

}  // namespace

// One read of the media list: the socket, its three bounds (connection,
// silence, overall deadline) and the reply gathered so far.  Its signals
// reach the catalogue only while it is the catalogue's read in progress.
class thumbnaildata::ListRead : public QObject {
public:
    // Parented to the catalogue, so any read still alive is deleted along with it; single-shot
    // timers fire once for each start().
    ListRead(thumbnaildata* owner, int state, QString path, QString text)
        : QObject(owner), state(state), path(std::move(path)), text(std::move(text))
    {
        for (QTimer* timer : {&connectTimer, &silenceTimer, &deadlineTimer})
            timer->setSingleShot(true);
    }
    ~ListRead() override { end(); }

    // Nothing of this read acts any more.
    void end()
    {
        // abort() can emit the socket's state signals; disconnecting first keeps those signals
        // away from the handlers, which would otherwise call finishListRead() again.
        socket.disconnect();
        socket.abort();
        for (QTimer* timer : {&connectTimer, &silenceTimer, &deadlineTimer})
            timer->stop();
    }

    const int state;
    const QString path;  // the list path asked for
    const QString text;  // the request's text (the folder of state 4)
    QTcpSocket socket;
    QTimer connectTimer;
    QTimer silenceTimer;
    QTimer deadlineTimer;
    QByteArray reply;
    // True when this read took a marker hold; finishListRead() or abandonListRead() gives it back,
    // whichever runs first, and only once, because both clear m_read.
    bool marked = false;
    bool asked = false;  // the request went; the silence and deadline run
    qint64 askedAt = 0;  // by the catalogue's clock: the request
    qint64 heardAt = 0;  // by the catalogue's clock: the request or the last byte
};

thumbnaildata::thumbnaildata(QObject* parent)
    : QThread(parent),
      m_clock(platform::steadyMs),
      m_delete_manager(new QNetworkAccessManager),
      m_list_path(kListRoot)
{
    // The camera is reached directly on its own network, never via a proxy.
    m_delete_manager->setProxy(QNetworkProxy::NoProxy);
    // The signals are emitted by serveDispatch() in this object's thread, so each reaches its slot
    // directly in that thread.
    connect(this, &thumbnaildata::sig_to_get_data, this, &thumbnaildata::slot_to_get_data);
    connect(this, &thumbnaildata::sig_to_get_another_page, this, &thumbnaildata::slot_to_get_another_page);
    connect(this, &thumbnaildata::sig_to_get_back_page, this, &thumbnaildata::slot_to_get_back_page);
    connect(this, &thumbnaildata::sig_to_get_reload_page, this, &thumbnaildata::slot_to_get_reload_page);
}

thumbnaildata::~thumbnaildata()
{
    // The deletion in progress is dropped before the manager is deleted, because a pending reply
    // it holds belongs to that manager.
    dropDeletions();
    delete m_delete_manager;
    abandonListRead();
    // Any marker holds that are still outstanding, such as a direct holdMarker() call, lose their
    // file here.
    if (m_marker_holds > 0 && m_marker_made)
        removeMarker();
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    // Waits until run() has seen m_stop and returned; it returns at once if the thread never
    // started.
    wait();
}

void thumbnaildata::requestStop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    // The read lives in the catalogue's own thread, whichever thread asks.
    QMetaObject::invokeMethod(
        this, [this] { stopListRead(); }, Qt::QueuedConnection);
}

bool thumbnaildata::stopRequested()
{
    QMutexLocker lock(&m_mutex);
    return m_stop;
}

void thumbnaildata::setCommandThread()
{
    if (isRunning()) {
        qDebug() << "Already task is running!!";
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        // Clearing the flag lets a thread stopped by requestStop() be started again.
        m_stop = false;
    }
    start(QThread::LowPriority);
}

void thumbnaildata::setcurrState(int state, QString text)
{
    QMutexLocker lock(&m_mutex);
    m_state = state;
    m_state_text = std::move(text);
    // Bumping the serial voids any dispatch already queued for an earlier request.
    ++m_request_serial;
}

void thumbnaildata::dropRequests()
{
    {
        QMutexLocker lock(&m_mutex);
        // With state 0, the next pass posts nothing; the serial bump voids a dispatch that is
        // already queued.
        m_state = 0;
        ++m_request_serial;
    }
    abandonListRead();
}

void thumbnaildata::postDispatch(int state, quint64 serial)
{
    // The call lives as long as the catalogue: a dispatch still queued when
    // it goes is dropped with it.
    QMetaObject::invokeMethod(
        this, [this, state, serial] { serveDispatch(state, serial); }, Qt::QueuedConnection);
}

// Example: setcurrState(1, ...) sets the serial to 5 and run() posts (1, 5); a setcurrState(2,
// ...) before it is served sets 6, so (1, 5) is dropped and the next pass posts (2, 6).
void thumbnaildata::serveDispatch(int state, quint64 serial)
{
    {
        QMutexLocker lock(&m_mutex);
        if (serial != m_request_serial) {
            qDebug() << "thumbnaildata: request" << state << "overtaken before it was served";
            return;
        }
    }
    // The lock is released before emitting, so the slots can call setcurrState() or getcurrState()
    // without deadlocking on the non-recursive mutex.
    switch (state) {
        case 1:
        case 4:
        case 6:
            emit sig_to_get_data(state);
            break;
        case 5:
            emit sig_to_get_back_page();
            break;
        case 2:
        case 3:
            emit sig_to_get_another_page(state);
            break;
        default:
            break;
    }
}

int thumbnaildata::getcurrState()
{
    QMutexLocker lock(&m_mutex);
    return m_state;
}

quint64 thumbnaildata::passes()
{
    QMutexLocker lock(&m_mutex);
    return m_passes;
}

void thumbnaildata::setselIndex(int page)
{
    m_sel_page = page;
}

void thumbnaildata::run()
{
    // The lock is held for the whole loop except inside m_wake.wait(), which releases it while
    // sleeping.
    QMutexLocker lock(&m_mutex);
    while (!m_stop) {
        switch (m_state) {
            case 1:
            case 4:
            case 6:
                qDebug() << "run" << m_state;
                postDispatch(m_state, m_request_serial);
                break;
            case 2:
            case 3:
            case 5:
                postDispatch(m_state, m_request_serial);
                break;
            default:
                break;
        }
        // Unknown states and state 0 post nothing but are still cleared, and each pass counts in
        // m_passes.
        m_state = 0;
        ++m_passes;
        // Sleeps a full second unless the destructor asks to stop.
        QDeadlineTimer deadline(kPollMs);
        // Waits again after a spurious wakeup until either the deadline passes or a stop is set.
        while (!m_stop && !deadline.hasExpired())
            m_wake.wait(&m_mutex, deadline);
    }
}

pageDoc* thumbnaildata::currentLevel() const
{
    // A depth outside 0 to kMaxLevels-1 yields nullptr instead of an out-of-range read.
    return m_depth >= 0 && m_depth < kMaxLevels ? m_levels[m_depth] : nullptr;
}

void thumbnaildata::replaceLevel(int depth, pageDoc* level)
{
    // The depth must lie within 0 to kMaxLevels-1, and the callers keep m_depth there; passing
    // nullptr only frees the slot.
    delete m_levels[depth];
    m_levels[depth] = level;
}

void thumbnaildata::holdMarker()
{
    // Only the first holder creates the file. Example: a list read holds (1) and a marked deletion
    // run holds (2); when the read lets go the count is 1 and the file stays, and when the run
    // lets go it is removed.
    if (m_marker_holds++ == 0)
        m_marker_made = createMarker();
}

void thumbnaildata::releaseMarker()
{
    // A release with no holds left is ignored, so the count never goes negative.
    if (m_marker_holds > 0 && --m_marker_holds == 0 && m_marker_made)
        removeMarker();
}

void thumbnaildata::startListRead(int state, const QString& path, const QString& text)
{
    abandonListRead();
    auto* read = new ListRead(this, state, path, text);
    m_read = read;
#if defined(OMBRA_VARIANT_B)
    // The marker stands while the list is read.
    holdMarker();
    read->marked = true;
#endif
    const platform::Endpoint endpoint = platform::cameraEndpoint(kWebPort);
    if (!endpoint.allowed)
        qWarning() << "thumbnaildata:" << endpoint.why;
    // A refused endpoint or a pending stop still ends through finishListRead() with an empty
    // reply, so the screen still receives its sig_get_folders(); the read is the timer's context,
    // so an abandoned read never fires it.
    if (!endpoint.allowed || stopRequested()) {
        // Ends from the event loop, as every read does.
        QTimer::singleShot(0, read, [this, read] {
            if (m_read == read)
                finishListRead(QByteArray());
        });
        return;
    }

    QTcpSocket& socket = read->socket;
    // What the camera sends waits in the kernel until it is read.
    socket.setReadBufferSize(64 * 1024);
    read->connectTimer.setInterval(kConnectTimeoutMs);
    // Takes what arrived, never more than the bound; false when the list
    // outgrew it.
    auto take = [this, read] {
        if (read->socket.bytesAvailable() <= 0)
            return true;
        // Asks for at most one byte past the bound, which is enough to detect overflow. Example:
        // with a bound of 100 and 90 bytes held, up to 11 are read; a total of 101 returns false.
        const QByteArray piece = read->socket.read(qint64(m_max_list_bytes) + 1 - read->reply.size());
        if (piece.isEmpty())
            return true;
        read->reply += piece;
        read->heardAt = m_clock();
        read->silenceTimer.start(m_list_silence_ms);
        if (read->reply.size() <= m_max_list_bytes)
            return true;
        qWarning() << "thumbnaildata: media list larger than" << m_max_list_bytes << "bytes, dropped";
        return false;
    };
    // The request goes out only once connected, and the silence and deadline timers start here, so
    // before that only connectTimer bounds the read.
    connect(&socket, &QTcpSocket::connected, read, [this, read, path] {
        read->connectTimer.stop();
        const QByteArray request = "GET " + path.toLatin1() + " HTTP/1.0\r\n\r\n";
        qDebug() << "cmd=>" << QString::fromLatin1(request);
        read->socket.write(request);
        read->asked = true;
        read->askedAt = read->heardAt = m_clock();
        read->silenceTimer.start(m_list_silence_ms);
        read->deadlineTimer.start(m_list_deadline_ms);
    });
    connect(&socket, &QTcpSocket::readyRead, read, [this, read, take] {
        if (!take())
            finishListRead(QByteArray());
    });
    // The camera closed the connection (or it broke): the list is what came.
    auto ended = [this, read, take] {
        // Both disconnected and errorOccurred can fire for one close; the first finishes the read
        // and clears m_read, and the second returns here.
        if (m_read != read)
            return;
        finishListRead(take() ? read->reply : QByteArray());
    };
    connect(&socket, &QTcpSocket::disconnected, read, ended);
    connect(&socket, &QAbstractSocket::errorOccurred, read, [read, ended](QAbstractSocket::SocketError) {
        // After the camera closes, errorOccurred also reports the remote close; only errors seen
        // while not connected are logged.
        if (read->socket.state() != QAbstractSocket::ConnectedState)
            qDebug() << "thumbnaildata: media list read:" << read->socket.errorString();
        ended();
    });
    connect(&read->connectTimer, &QTimer::timeout, read, [this, read] {
        qDebug() << "thumbnaildata: no connection to the camera within" << kConnectTimeoutMs << "ms";
        if (m_read == read)
            finishListRead(QByteArray());
    });
    connect(&read->silenceTimer, &QTimer::timeout, read, [this, read] {
        if (m_read == read)
            listSilenceDue();
    });
    connect(&read->deadlineTimer, &QTimer::timeout, read, [this, read] {
        if (m_read == read)
            listDeadlineDue();
    });
    read->connectTimer.start();
    socket.connectToHost(endpoint.host, endpoint.port);
}

void thumbnaildata::listSilenceDue()
{
    ListRead* read = m_read;
    if (!read || !read->asked)
        return;
    // A timer that fires early waits out the rest. Example: silence 60000 ms, last byte 59000 ms
    // ago, so it restarts for 1000 ms.
    const qint64 quiet = m_clock() - read->heardAt;
    if (quiet < m_list_silence_ms) {
        read->silenceTimer.start(int(m_list_silence_ms - quiet));
        return;
    }
    // Silence ends the read with whatever has arrived, not with an empty reply.
    finishListRead(read->reply);
}

void thumbnaildata::listDeadlineDue()
{
    ListRead* read = m_read;
    if (!read || !read->asked)
        return;
    // Unlike heardAt, askedAt never moves when data arrives, so a camera trickling bytes is still
    // cut off at m_list_deadline_ms after the request.
    const qint64 taken = m_clock() - read->askedAt;
    if (taken < m_list_deadline_ms) {
        read->deadlineTimer.start(int(m_list_deadline_ms - taken));
        return;
    }
    qWarning() << "thumbnaildata: media list read ended after" << m_list_deadline_ms << "ms";
    finishListRead(read->reply);
}

qint64 thumbnaildata::listBytesTaken() const
{
    return m_read ? m_read->reply.size() : -1;
}

void thumbnaildata::abandonListRead()
{
    ListRead* read = m_read;
    if (!read)
        return;
    m_read = nullptr;
    qDebug() << "thumbnaildata: media list read dropped";
    if (read->marked)
        releaseMarker();
    // Deleted at once, since this is only reached from outside the read's own signal handlers,
    // unlike finishListRead(), which defers the deletion.
    delete read;
}

void thumbnaildata::stopListRead()
{
    if (!m_read)
        return;
    qDebug() << "thumbnaildata: media list read stopped";
    // Delivers an empty reply, so the level is still built and emitted, only with no pages.
    finishListRead(QByteArray());
}

void thumbnaildata::slot_to_get_data(int state)
{
    if (state != 1 && state != 4 && state != 6)
        return;
    if (!m_state_text.isEmpty()) {
        // The text becomes part of the request path: only a folder name in
        // the camera's own form is taken.
        if (!media::isCameraFolderName(m_state_text)) {
            qWarning() << "thumbnaildata::slot_to_get_data: folder name refused";
            m_state_text.clear();
            return;
        }
    }
    // A state 4 request opens the level at m_depth + 1. With kMaxLevels at 20, a request at depth
    // 19 is refused before any connection is made.
    if (state == 4 && m_depth + 1 >= kMaxLevels) {
        qWarning() << "thumbnaildata::slot_to_get_data: no folder level past" << kMaxLevels;
        m_state_text.clear();
        return;
    }
    const QString text = m_state_text;
    // A folder and a slash are appended to the current path, so each state 4 read nests one level
    // deeper; m_list_path itself changes only when the read finishes.
    const QString path = text.isEmpty() ? m_list_path : m_list_path + text + QLatin1Char('/');
    qDebug() << "thumbnaildata::slot_to_get_data" << path << state;
    startListRead(state, path, text);
}

void thumbnaildata::finishListRead(QByteArray reply)
{
    ListRead* read = m_read;
    if (!read)
        return;
    // m_read is cleared first, so any signal the read still emits on the way out finds no read and
    // does nothing.
    m_read = nullptr;
    // It may be in one of its own signals now.
    read->end();
    read->deleteLater();
    if (read->marked)
        releaseMarker();
    const int state = read->state;
    const QString text = read->text;
    qDebug() << "thumbnaildata::slot_to_get_data: reply of" << reply.size() << "bytes";
    // The depth is checked again because m_depth may have changed while the read was in progress.
    if (state == 4 && m_depth + 1 >= kMaxLevels)
        return;
    // The path is committed only here, so an abandoned or replaced read leaves m_list_path as it
    // was.
    m_list_path = read->path;
    // The text went with this request; a newer one keeps its own.
    if (state != 1 && m_state_text == text)
        m_state_text.clear();

    switch (state) {
        case 1: {
            auto* level = new pageDoc(m_depth, 255, m_depth + 1, 0, QString(), reply, 0, this);
            replaceLevel(m_depth, level);
            qDebug() << "thumbnaildata::slot_to_get_data: level" << m_depth << "loaded";
            emit sig_get_folders(1, level);
            break;
        }
        case 4: {
            // Only state 4 changes the depth; states 1 and 6 replace the level that is already at
            // m_depth.
            ++m_depth;
            auto* level = new pageDoc(m_depth, m_depth - 1, m_depth + 1, 0, text, reply, 0, this);
            replaceLevel(m_depth, level);
            qDebug() << "thumbnaildata::slot_to_get_data: folder level" << m_depth << "opened";
            emit sig_get_folders(4, level);
            break;
        }
        case 6: {
            // A rebuilt level keeps its folder, so that going back from it
            // still finds where the folder starts in the path.
            QString folder = text;
            if (folder.isEmpty() && m_levels[m_depth])
                folder = m_levels[m_depth]->m_folder;
            auto* level = new pageDoc(m_depth, m_depth - 1, m_depth + 1, m_sel_page, folder, reply, 0, this);
            replaceLevel(m_depth, level);
            qDebug() << "thumbnaildata::slot_to_get_data: level" << m_depth << "rebuilt at page"
                     << m_sel_page;
            emit sig_get_folders(6, level);
            break;
        }
        default:
            break;
    }
}

void thumbnaildata::slot_to_get_another_page(int state)
{
    pageDoc* level = currentLevel();
    if (!level) {
        qDebug() << "thumbnaildata::slot_to_get_another_page: no level loaded";
        return;
    }
    // State 2 turns back a page and any other state turns forward, and the level is emitted again
    // under the same state.
    if (state == 2)
        level->loadPrevPage();
    else
        level->loadNextPage();
    emit sig_get_folders(state, level);
}

void thumbnaildata::slot_to_get_back_page()
{
    // Depth 0 is never popped.
    if (m_depth < 1)
        return;
    pageDoc* level = m_levels[m_depth];
    const QString folder = level ? level->m_folder : QString();
    if (!folder.isEmpty()) {
        // Cuts the path at the last occurrence of the folder and its slash. Example:
        // "//gp/gpMediaList" + "F/" is cut back to "//gp/gpMediaList".
        const int at = m_list_path.lastIndexOf(folder + QLatin1Char('/'));
        if (at >= 0)
            m_list_path = m_list_path.left(at);
    }
    replaceLevel(m_depth, nullptr);
    --m_depth;
    qDebug() << "thumbnaildata::slot_to_get_back_page: back to level" << m_depth;
    // Emits state 0 with the level below it, which is nullptr if that level was never loaded.
    emit sig_get_folders(0, m_levels[m_depth]);
}

void thumbnaildata::slot_to_get_reload_page() {}

void thumbnaildata::delAll()
{
    qDebug() << "thumbnaildata delALL m_depth=" << m_depth;
    // A list on its way would fill the catalogue just emptied.
    abandonListRead();
    // Frees levels from m_depth down to 0; levels above m_depth were already freed by
    // slot_to_get_back_page().
    for (int i = m_depth; i >= 0; --i) {
        qDebug() << "i[" << i << "]";
#if defined(OMBRA_VARIANT_B)
        if (m_levels[i])
            qDebug() << "thumbnaildata delALL: level" << i << "deleted";
#endif
        replaceLevel(i, nullptr);
    }
    m_state_text.clear();
    m_list_path = kListRoot;
    m_depth = 0;
}

QString thumbnaildata::getcurrURL(QString folder, QString file)
{
    // Names that fail the camera's own naming checks give an empty text, so nothing else ever
    // enters the URL.
    if (!media::isCameraFolderName(folder) || !media::isCameraFileName(file))
        return QString();
    const QString kind = fileKind(file);
    // A video gets its ".THM" companion under kVideoBase, a photo gets the metadata request, and
    // any other kind gets an empty text.
    if (kind == QLatin1String("MP4"))
        return kVideoBase + folder + QLatin1Char('/') + media::companionName(file, QStringLiteral(".THM"));
    if (kind == QLatin1String("JPG"))
        return kMetadataBase + folder + QLatin1Char('/') + file;
    return QString();
}

QString thumbnaildata::getcurrMedia(QString folder, QString file)
{
    if (!media::isCameraFolderName(folder) || !media::isCameraFileName(file))
        return QString();
    const QString kind = fileKind(file);
    if (kind == QLatin1String("MP4"))
        return kVideoBase + folder + QLatin1Char('/') + media::companionName(file, QStringLiteral(".LRV"));
    // For a photo, this differs from getcurrURL() only by the added "&t=scr" parameter.
    if (kind == QLatin1String("JPG"))
        return kMetadataBase + folder + QLatin1Char('/') + file + QStringLiteral("&t=scr");
    return QString();
}

char thumbnaildata::isDIR(QByteArray name)
{
    const pageDoc* level = currentLevel();
    if (!level)
        return 'X';
    // The first matching entry decides; each page's entries are bounded by both its count and
    // kMediaPageEntries, and 'X' means no level or no match.
    for (const pageInfo& page : level->m_page_info) {
        for (int i = 0; i < page.count && i < kMediaPageEntries; ++i) {
            if (page.info[i].name == name)
                return page.info[i].attr;
        }
    }
    return 'X';
}
