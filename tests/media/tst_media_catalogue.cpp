// The media catalogue against the camera simulator's media card: reading
// and paging the list, the catalogue thread's states, folder levels,
// parallel downloads with cancel and restart, stale replies, every request
// of the viewer's channels answered, size bounds, hostile peers at the
// camera's address, and each kind of deletion with its exact request and
// its effect on the card; each wait and bound of the list read, the
// downloads and the deletions, just inside and just outside it.  Built once
// per program variant.
#include "camera_reply.h"
#include "camera_simulator.h"
#include "catalogue_deletions.h"
#include "file_downloader.h"
#include "http_server.h"
#include "media_card.h"
#include "scripted_server.h"
#include "test_root.h"
#include "thumbnaildata.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

using namespace camera_sim;

namespace {

#if defined(OMBRA_VARIANT_B)
constexpr bool kVariantB = true;
#else
constexpr bool kVariantB = false;
#endif

constexpr int kWaitMs = 15000;  // a bound on waiting, never a measured time
const QString kPassword = QStringLiteral("s3cret");
const QString kHero4 = QStringLiteral("GOPRO4 BLACK");
const QString kHero3 = QStringLiteral("GOPRO3 BLACK");
const QString kFolder = QStringLiteral("100GOPRO");
const QString kFolder2 = QStringLiteral("101GOPRO");

bool waitFor(const std::function<bool()>& condition, int ms = kWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Lets the event loop run for a while; used only to show that something
// does NOT happen.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The 8 + 5 card of the tests: photos, a video with companions, a split
// recording of three chapters, a burst with a gap and a time lapse.
struct Card {
    QStringList first;   // names listed in 100GOPRO, in order
    QStringList second;  // names listed in 101GOPRO
};

Card fillCard(MediaCard* card)
{
    Card c;
    card->addPhoto(kFolder, "GOPR0001.JPG");
    card->addVideo(kFolder, "GOPR0002.MP4");
    c.first << "GOPR0001.JPG"
            << "GOPR0002.MP4";
    c.first << card->addSplitVideo(kFolder, 3, 3);
    card->addGroup(kFolder, 1, 'b', 1, 5, {3});
    c.first << "G0010001.JPG";
    card->addPhoto(kFolder, "GOPR0004.JPG");
    card->addVideo(kFolder, "GOPR0005.MP4", true, false);
    c.first << "GOPR0004.JPG"
            << "GOPR0005.MP4";
    card->addGroup(kFolder2, 2, 't', 10, 12);
    c.second << "G0020010.JPG";
    for (int i = 6; i <= 9; ++i) {
        const QString name = QStringLiteral("GOPR%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
        card->addPhoto(kFolder2, name);
        c.second << name;
    }
    return c;
}

QStringList entryNames(const pageDoc::mediaInfo& media)
{
    QStringList out;
    for (int i = 0; i < media.media_count; ++i)
        out << media.entry[i].media_name;
    return out;
}

// Targets of what arrived on one of the camera's ports.
QList<QByteArray> targets(CameraSimulator* sim, int port)
{
    QList<QByteArray> out;
    for (const ReceivedRequest& r : sim->requests(port))
        out << r.target;
    return out;
}

QList<QByteArray> raws(CameraSimulator* sim, int port)
{
    QList<QByteArray> out;
    for (const ReceivedRequest& r : sim->requests(port))
        out << r.raw;
    return out;
}

// The last request that arrived on a port, as sent; empty when none came
// (a camera the catalogue could not reach).
QByteArray lastRaw(CameraSimulator* sim, int port)
{
    const QList<QByteArray> all = raws(sim, port);
    return all.isEmpty() ? QByteArray() : all.last();
}

// The completion signals of the thumbnail channels and the restart, in the
// order they came.
class ThumbnailRecorder {
public:
    explicit ThumbnailRecorder(File_Downloader* d)
    {
        using S = void (File_Downloader::*)(bool);
        const S signalsByChannel[] = {
            &File_Downloader::sig_file_download_complete1, &File_Downloader::sig_file_download_complete2,
            &File_Downloader::sig_file_download_complete3, &File_Downloader::sig_file_download_complete4,
            &File_Downloader::sig_file_download_complete5, &File_Downloader::sig_file_download_complete6,
            &File_Downloader::sig_file_download_complete7, &File_Downloader::sig_file_download_complete8,
            &File_Downloader::sig_file_download_complete9,
        };
        for (int i = 0; i < 9; ++i) {
            QObject::connect(d, signalsByChannel[i], &m_context, [this, i](bool ok) {
                events << QStringLiteral("%1:%2").arg(i + 1).arg(ok ? "ok" : "fail");
            });
        }
        QObject::connect(d, &File_Downloader::sig_file_download_restart, &m_context,
                         [this] { events << QStringLiteral("restart"); });
    }
    int count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& e : events)
            n += e.startsWith(prefix) ? 1 : 0;
        return n;
    }
    QStringList events;

private:
    QObject m_context;
};

// Thumbnail channel 1 to 9 by number.
void requestOn(File_Downloader& d, int channel, const QUrl& url)
{
    switch (channel) {
        case 1:
            return d.file_download1(url);
        case 2:
            return d.file_download2(url);
        case 3:
            return d.file_download3(url);
        case 4:
            return d.file_download4(url);
        case 5:
            return d.file_download5(url);
        case 6:
            return d.file_download6(url);
        case 7:
            return d.file_download7(url);
        case 8:
            return d.file_download8(url);
        case 9:
            return d.file_download9(url);
        default:
            QFAIL("no such channel");
    }
}

QByteArray dataOf(const File_Downloader& d, int channel)
{
    switch (channel) {
        case 1:
            return d.downloaded_data1();
        case 2:
            return d.downloaded_data2();
        case 3:
            return d.downloaded_data3();
        case 4:
            return d.downloaded_data4();
        case 5:
            return d.downloaded_data5();
        case 6:
            return d.downloaded_data6();
        case 7:
            return d.downloaded_data7();
        case 8:
            return d.downloaded_data8();
        case 9:
            return d.downloaded_data9();
        default:
            return QByteArray();
    }
}

// A scripted peer in a thread of its own, so that it answers while the
// catalogue blocks the test's thread in its list read; it stands at the
// camera's port 8080 (or the one given) and closes the connection after
// its last piece when `close` is set.
class PeerThread {
public:
    PeerThread(const QList<QByteArray>& pieces, int gapMs, bool endless, bool close = false,
               quint16 cameraPort = 8080)
    {
        m_context.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_context,
            [&] {
                m_server = new ScriptedServer;
                m_listening = m_server->listen();
                m_server->setReply(pieces, gapMs, close);
                m_server->setEndless(endless);
                m_port = m_server->port();
            },
            Qt::BlockingQueuedConnection);
        if (m_listening)
            TestRoot::pointCamera({{cameraPort, m_port}});
    }
    ~PeerThread()
    {
        QMetaObject::invokeMethod(
            &m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool listening() const { return m_listening; }
    int connections()
    {
        int n = 0;
        QMetaObject::invokeMethod(
            &m_context, [&] { n = m_server->connections(); }, Qt::BlockingQueuedConnection);
        return n;
    }
    int requests()
    {
        int n = 0;
        QMetaObject::invokeMethod(
            &m_context, [&] { n = m_server->requests().size(); }, Qt::BlockingQueuedConnection);
        return n;
    }

private:
    QThread m_thread;
    QObject m_context;
    ScriptedServer* m_server = nullptr;
    bool m_listening = false;
    quint16 m_port = 0;
};

// The scripted peer of a hostile-peer row (columns pieces, gapMs, endless).
std::unique_ptr<PeerThread> rowPeer()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(int, gapMs);
    QFETCH(bool, endless);
    return std::make_unique<PeerThread>(pieces, gapMs, endless);
}

// Asks the catalogue to stop after `ms` unless it is dismissed first: a read
// that would not end by itself then ends, late, and the test says so
// instead of hanging.
class StopLater {
public:
    StopLater(thumbnaildata* catalogue, int ms)
        : m_thread([this, catalogue, ms] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_dismissed; })) {
                  m_fired = true;
                  catalogue->requestStop();
              }
          })
    {
    }
    // The read did not end by itself: the stop ended it.
    bool fired() const { return m_fired; }
    ~StopLater()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_dismissed = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_dismissed = false;
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

// A port at the camera's address where a connection is never answered:
// its queue of one waiting connection is already full, so the system drops
// every further attempt to connect and the one who connects waits.
class UnansweredPort {
public:
    explicit UnansweredPort(quint16 cameraPort)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 0) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_filler < 0 || ::connect(m_filler, reinterpret_cast<sockaddr*>(&address), length) != 0)
            return;
        m_ready = true;
        TestRoot::pointCamera({{cameraPort, ntohs(address.sin_port)}});
    }
    ~UnansweredPort()
    {
        for (int fd : {m_filler, m_listener}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;
    bool ready() const { return m_ready; }

private:
    int m_listener = -1;
    int m_filler = -1;
    bool m_ready = false;
};

// One GET on the simulator's port 8080, read to the close: the reply as
// the camera sent it.
QByteArray rawGet(quint16 port, const QByteArray& target)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    if (!socket.waitForConnected(kWaitMs))
        return QByteArray();
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 10.5.5.9\r\nConnection: close\r\n\r\n");
    QByteArray reply;
    while (socket.waitForReadyRead(kWaitMs))
        reply += socket.readAll();
    return reply + socket.readAll();
}

// The picture a thumbnail URL stands for: the ".THM" of a video, the photo
// itself otherwise.
QString thumbnailComment(const QString& folder, const QString& name)
{
    QString file = name;
    if (name.endsWith(".MP4"))
        file = name.left(name.indexOf('.')) + ".THM";
    return QStringLiteral("thumbnail ") + folder + '/' + file;
}

// A peer at the camera's address that sends what the test says when the
// test says so, in the test's own thread: rows whose waits run by the
// test's clock step it piece by piece.
class SteppedPeer {
public:
    explicit SteppedPeer(quint16 cameraPort = 8080)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                m_socket = socket;
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { m_received += socket->readAll(); });
            }
        });
        m_listening = m_server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        if (m_listening)
            TestRoot::pointCamera({{cameraPort, m_server.serverPort()}});
    }
    bool listening() const { return m_listening; }
    // Whole requests that came.
    int requests() const { return m_received.count("\r\n\r\n"); }
    void send(const QByteArray& bytes)
    {
        if (m_socket && !bytes.isEmpty()) {
            m_socket->write(bytes);
            m_socket->flush();
        }
    }
    void close()
    {
        if (m_socket)
            m_socket->disconnectFromHost();
    }

private:
    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_received;
    bool m_listening = false;
};

// One transfer stepped by the test's clock (`now`).
struct ClockSteps {
    qint64 now = 0;
    std::function<void()> timersFire;         // the program's timers come round
    std::function<bool()> ended;              // the transfer has ended
    std::function<bool(qint64 bytes)> taken;  // it has taken this many bytes
};

struct StepOutcome {
    // The clock's time at which a timer ended the transfer; -1: it ended by
    // itself (closed, complete, or past a bound in bytes); -2: it did not
    // end; -3: a timer ended it earlier than the row's bound.
    qint64 endedAt = -2;
    QByteArray sent;  // what the peer sent until then
};

// The first piece goes at once, each further one `gapMs` later by the
// clock (an endless row sends its last piece again and again), and the
// connection is closed after the last when `close` is set.  Before each
// piece the clock moves on and the program's timers come round; where the
// row's bound falls inside a gap (`endsAtMs`), they come round one
// millisecond before it, then at it.  A piece is taken before the clock
// moves on, so however late the event loop runs, the times the program
// sees are the row's.
StepOutcome stepTransfer(ClockSteps& steps, SteppedPeer& peer, const QList<QByteArray>& pieces, int gapMs,
                         bool endless, bool close, qint64 endsAtMs)
{
    StepOutcome out;
    auto send = [&](const QByteArray& piece) {
        peer.send(piece);
        out.sent += piece;
        if (!piece.isEmpty())
            waitFor([&] { return steps.ended() || steps.taken(out.sent.size()); });
    };
    auto reach = [&](qint64 at) {
        steps.now = at;
        steps.timersFire();
        return steps.ended();
    };
    // The bound falls at or before `next`: the timers at the millisecond
    // before it end nothing, at it they end the transfer.
    auto boundBy = [&](qint64 next) { return endsAtMs > steps.now && endsAtMs <= next; };
    auto atBound = [&] {
        if (reach(endsAtMs - 1))
            return qint64(-3);
        return reach(endsAtMs) ? endsAtMs : qint64(-2);
    };
    constexpr int kMaxPieces = 1000;
    for (int i = 0; i < kMaxPieces; ++i) {
        if (steps.ended()) {
            out.endedAt = -1;
            return out;
        }
        if (i >= pieces.size() && !(endless && !pieces.isEmpty()))
            break;
        if (i > 0) {
            const qint64 next = steps.now + gapMs;
            if (boundBy(next)) {
                out.endedAt = atBound();
                return out;
            }
            if (reach(next)) {
                out.endedAt = -3;
                return out;
            }
        }
        send(pieces.at(qMin(i, int(pieces.size()) - 1)));
    }
    if (close)
        peer.close();
    if (endsAtMs > steps.now) {
        out.endedAt = atBound();
        return out;
    }
    out.endedAt = waitFor([&] { return steps.ended(); }) ? -1 : -2;
    return out;
}

}  // namespace

// The clock of the camera transfers, and what their timers do when they
// come round.
class CameraReplyTestAccess {
public:
    // Transfers the downloader starts from now on run by `clock`.
    static void setClock(File_Downloader& downloader, const std::function<qint64()>& clock)
    {
        for (CameraNetworkAccess* manager : downloader.findChildren<CameraNetworkAccess*>())
            manager->m_clock = clock;
    }
    static void timersFire(CameraReply& reply)
    {
        reply.idleDue();
        reply.deadlineDue();
    }
    static qint64 heardAt(const CameraReply& reply) { return reply.m_heardAt; }
};

// The catalogue's clock, what the timers of its list read and of its
// deletion request do when they come round, and what these have taken.
class CatalogueTestAccess {
public:
    static void setClock(thumbnaildata& catalogue, std::function<qint64()> clock)
    {
        catalogue.m_clock = std::move(clock);
    }
    static void listTimersFire(thumbnaildata& catalogue)
    {
        catalogue.listSilenceDue();
        catalogue.listDeadlineDue();
    }
    static qint64 listBytesTaken(const thumbnaildata& catalogue) { return catalogue.listBytesTaken(); }
    static void deletionTimersFire(thumbnaildata& catalogue)
    {
        catalogue.deleteSilenceDue();
        catalogue.deleteDeadlineDue();
    }
    static qint64 deleteBytesTaken(const thumbnaildata& catalogue) { return catalogue.deleteBytesTaken(); }
};

class TestMediaCatalogue : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void browse_data();
    void browse();
    void listRepairsAndFaults_data();
    void listRepairsAndFaults();
    void cameraUnreachable();
    void connectionUnanswered_data();
    void connectionUnanswered();
    void sampleCard();
    void listSizeBound();
    void listReadEndsAtItsBound_data();
    void listReadEndsAtItsBound();
    void listHostilePeers_data();
    void listHostilePeers();
    void listReadWaits_data();
    void listReadWaits();
    void listReadStops();
    void listReadLeavesTheEventLoop_data();
    void listReadLeavesTheEventLoop();
    void newerRequestReplacesTheRead();
    void droppedRequestIsNotServed();
    void folderLevels();
    void folderStackLimit();
    void folderNameRefused();
    void delAllStartsOver();
    void threadStates();
    void threadIgnoresUnknownStates();
    void threadLooksOnceASecond();
    void lateDispatchesServeTheNewest_data();
    void lateDispatchesServeTheNewest();
    void marker();
    void markerFollowsNoLink();

    void parallelThumbnails();
    void nineChannelsAtOnce();
    void cancelAndRestart();
    void failedTransfers();
    void mainPrevNextChannels();
    void everyViewerRequestCompletes();
    void bodySizeBound_data();
    void bodySizeBound();
    void downloadAtItsSizeBound_data();
    void downloadAtItsSizeBound();
    void downloadWaits_data();
    void downloadWaits();
    void hostilePeers_data();
    void hostilePeers();
    void notTheCamera();
    void supersededRequestDropped();
    void stalePageReplyDropped();

    void deletions_data();
    void deletions();
    void hero3Password();
    void hero3DeleteTimesOut();
    void hero4CameraOff();
    void splitDeleteRefused_data();
    void splitDeleteRefused();
    void deletedFilesLeaveTheList();
    void deletionsLeaveTheEventLoop_data();
    void deletionsLeaveTheEventLoop();
    void deletionRunsInOrder();
    void deletionWaits_data();
    void deletionWaits();
    void deletionRunStopsAtItsFailure_data();
    void deletionRunStopsAtItsFailure();

private:
    // Starts the simulator and points the camera at it; false (with the
    // test failed) when it could not start.
    bool startSim(const QString& model);
    CameraSimulator* sim() const { return m_thread->simulator(); }
    MediaCard* card() const { return sim()->mediaCard(); }
    // Serves state 1 directly (no thread) and returns the delivered level.
    pageDoc* load(thumbnaildata& catalogue, int state = 1);

    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<SimulatorThread> m_thread;
};

void TestMediaCatalogue::init()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->isValid());
}

void TestMediaCatalogue::cleanup()
{
    m_thread.reset();
    m_root.reset();
}

bool TestMediaCatalogue::startSim(const QString& model)
{
    SimOptions options;
    options.model = model;
    options.password = kPassword;
    m_thread = std::make_unique<SimulatorThread>(options);
    QString why;
    if (!m_thread->start(&why) || !sim()) {
        qWarning() << "the camera simulator did not start:" << why;
        return false;
    }
    TestRoot::pointCamera({{80, sim()->port(80)}, {8080, sim()->port(8080)}});
    return true;
}

pageDoc* TestMediaCatalogue::load(thumbnaildata& catalogue, int state)
{
    QSignalSpy spy(&catalogue, &thumbnaildata::sig_get_folders);
    catalogue.slot_to_get_data(state);
    // The list is read while the event loop runs; the level comes after.
    if (!waitFor([&] { return spy.count() > 0; }) || spy.count() != 1)
        return nullptr;
    if (spy.at(0).at(0).toInt() != state)
        return nullptr;
    return spy.at(0).at(1).value<pageDoc*>();
}

void TestMediaCatalogue::browse_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("HERO4") << kHero4;
    QTest::newRow("HERO3") << kHero3;
}

// The list is read once and paged from memory: groups and split chapters
// resolved, pages of the variant's size, turning with wrap-around.
void TestMediaCatalogue::browse()
{
    QFETCH(QString, model);
    QVERIFY(startSim(model));
    const Card c = fillCard(card());

    thumbnaildata catalogue;
    pageDoc* level = load(catalogue);
    QVERIFY(level);
    QCOMPARE(catalogue.currentLevel(), level);
    QCOMPARE(raws(sim(), 8080), QList<QByteArray>{"GET //gp/gpMediaList HTTP/1.0\r\n\r\n"});
    // The camera's own form: a group listed once under its first member,
    // every value a string, "-1" for a video without its companion.
    QVERIFY(level->m_list.startsWith("HTTP/1.1 200 OK\r\n"));
    QVERIFY(level->m_list.contains(
        "{\"n\":\"G0010001.JPG\",\"g\":\"1\",\"t\":\"b\",\"b\":\"1\",\"l\":\"5\",\"m\":[\"3\"],"));
    QVERIFY(level->m_list.contains("\"n\":\"GOPR0005.MP4\""));
    QVERIFY(level->m_list.contains("\"ls\":\"-1\""));
    QVERIFY(!level->m_list.contains("G0010002.JPG"));
    QVERIFY(level->m_list.endsWith("}]}]}"));

    const QStringList all = c.first + c.second;
    QCOMPARE(level->total_file, all.size());
    QCOMPARE(level->total_page, (all.size() + kMediaPageEntries - 1) / kMediaPageEntries);
    QCOMPARE(entryNames(level->m_media), all.mid(0, kMediaPageEntries));

    // Entry details on the first page.
    const pageDoc::mediaInfo& m = level->m_media;
    QCOMPARE(m.entry[0].media_type, QString("photo"));
    QCOMPARE(m.entry[1].media_type, QString("video"));
    QCOMPARE(m.entry[1].media_split, 0);
    for (int i = 2; i < 5; ++i) {
        QCOMPARE(m.entry[i].media_type, QString("video"));
        QCOMPARE(m.entry[i].media_split, 1);
    }
    QCOMPARE(m.entry[5].media_type, QString("burst"));
    QCOMPARE(m.entry[5].media_group_no, 1);
    QCOMPARE(m.entry[5].media_group_count, 4);
    QCOMPARE(QStringList(m.entry[5].media_group_files),
             (QStringList{"G0010001.JPG", "G0010002.JPG", "G0010004.JPG", "G0010005.JPG"}));

    // Turning pages sends nothing.
    QSignalSpy spy(&catalogue, &thumbnaildata::sig_get_folders);
    catalogue.slot_to_get_another_page(3);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    QCOMPARE(spy.at(0).at(1).value<pageDoc*>(), level);
    QCOMPARE(level->curr_page, 1);
    QCOMPARE(entryNames(level->m_media), all.mid(kMediaPageEntries, kMediaPageEntries));
    // The video without its low-resolution companion cannot be played.
    const int noLowRes = all.indexOf("GOPR0005.MP4") - kMediaPageEntries;
    if (noLowRes >= 0 && noLowRes < kMediaPageEntries)
        QCOMPARE(level->m_media.entry[noLowRes].media_type, QString("invalid"));
    catalogue.slot_to_get_another_page(2);
    QCOMPARE(level->curr_page, 0);
    catalogue.slot_to_get_another_page(2);
    QCOMPARE(level->curr_page, level->total_page - 1);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(sim()->requests(8080).size(), 1);
}

void TestMediaCatalogue::listRepairsAndFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("pages");
    QTest::newRow("trailing comma") << int(MediaFault::TrailingComma) << true;
    QTest::newRow("cut list") << int(MediaFault::CutList) << false;
    QTest::newRow("404") << int(MediaFault::NotFound) << false;
}

void TestMediaCatalogue::listRepairsAndFaults()
{
    QFETCH(int, fault);
    QFETCH(bool, pages);
    QVERIFY(startSim(kHero4));
    const Card c = fillCard(card());
    card()->injectFault(MediaFault::make(MediaFault::Kind(fault), MediaFault::List, QString(), 1));

    thumbnaildata catalogue;
    pageDoc* level = load(catalogue);
    QVERIFY(level);
    if (fault == MediaFault::TrailingComma)
        QVERIFY(level->m_list.contains("},]}"));
    QCOMPARE(level->total_file, pages ? c.first.size() + c.second.size() : 0);
    QCOMPARE(level->m_media.media_count, pages ? kMediaPageEntries : 0);

    // The fault hit once; the next read is whole.
    level = load(catalogue, 6);
    QVERIFY(level);
    QCOMPARE(level->total_file, c.first.size() + c.second.size());
}

// No camera: the level comes without pages, and quickly.
void TestMediaCatalogue::cameraUnreachable()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    sim()->injectFault(8080, Fault::make(Fault::Refuse));
    thumbnaildata catalogue;
    pageDoc* level = load(catalogue);
    QVERIFY(level);
    QCOMPARE(level->total_page, 0);
    QCOMPARE(level->m_media.media_count, 0);
}

// A camera that never answers the connection: the list read gives up after
// three seconds (its level comes without pages), a HERO4 deletion likewise
// (and fails), and not sooner.
void TestMediaCatalogue::connectionUnanswered_data()
{
    QTest::addColumn<bool>("deletion");
    QTest::newRow("media list") << false;
    QTest::newRow("HERO4 deletion") << true;
}

void TestMediaCatalogue::connectionUnanswered()
{
    QFETCH(bool, deletion);
    UnansweredPort port(8080);
    QVERIFY(port.ready());
    thumbnaildata catalogue;
    QElapsedTimer clock;
    clock.start();
    if (deletion) {
        QCOMPARE(catalogue_test::runDeletions(
                     catalogue, {thumbnaildata::deletion::file(1, QByteArray(), kFolder, "GOPR0001.JPG")}, 0,
                     kWaitMs),
                 QVector<int>{-1});
    } else {
        pageDoc* level = load(catalogue);
        QVERIFY(level);
        QCOMPARE(level->total_page, 0);
        QVERIFY(level->m_list.isEmpty());
    }
    QVERIFY2(clock.elapsed() >= 2700, qPrintable(QString::number(clock.elapsed())));
}

// The card offered for browsing by hand lists in full.
void TestMediaCatalogue::sampleCard()
{
    QVERIFY(startSim(kHero3));
    card()->addSampleContent();
    thumbnaildata catalogue;
    pageDoc* level = load(catalogue);
    QVERIFY(level);
    QCOMPARE(level->total_file, 18);
    QCOMPARE(level->total_page, kVariantB ? 2 : 3);
    card()->clear();
    QVERIFY(card()->files(kFolder).isEmpty());
    level = load(catalogue);
    QVERIFY(level);
    QCOMPARE(level->total_file, 0);
}

void TestMediaCatalogue::listSizeBound()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    thumbnaildata catalogue;
    catalogue.setMaxListBytes(256);
    pageDoc* level = load(catalogue);
    QVERIFY(level);
    QCOMPARE(level->total_file, 0);
    QCOMPARE(level->total_page, 0);
    catalogue.setMaxListBytes(thumbnaildata::kMaxListBytes);
    level = load(catalogue);
    QVERIFY(level);
    QVERIFY(level->total_file > 0);
}

// The size bound holds to the byte, and ends the read: a list padded to
// the bound is read whole, one padded a byte past it is refused, and a
// camera that keeps sending after its list is cut off at the bound, long
// before the silence or the deadline (a minute and more) would end the
// read.
void TestMediaCatalogue::listReadEndsAtItsBound_data()
{
    QTest::addColumn<int>("bound");     // 0: the program's own
    QTest::addColumn<qint64>("padTo");  // the reply's size in all; -1: blanks without end
    QTest::addColumn<bool>("pages");
    // How long the read may take before the test gives up on it: well under
    // the silence bound (a minute), which a read that ignored the size
    // bound would wait for.  Sending and reading 8 MiB under the sanitizers
    // on a loaded machine takes several seconds.
    QTest::addColumn<int>("watchdogMs");
    const int bound = 64 * 1024;
    QTest::newRow("padded to the bound") << bound << qint64(bound) << true << 12000;
    QTest::newRow("padded a byte past the bound") << bound << qint64(bound) + 1 << false << 12000;
    QTest::newRow("padded without end") << bound << qint64(-1) << false << 12000;
    // The program's own bound: 8 MiB.
    const qint64 own = 8 * 1024 * 1024;
    QTest::newRow("padded to 8 MiB") << 0 << own << true << 45000;
    QTest::newRow("padded a byte past 8 MiB") << 0 << own + 1 << false << 45000;
}

void TestMediaCatalogue::listReadEndsAtItsBound()
{
    QFETCH(int, bound);
    QFETCH(qint64, padTo);
    QFETCH(bool, pages);
    QFETCH(int, watchdogMs);
    QVERIFY(startSim(kHero4));
    const Card c = fillCard(card());
    Fault pad = Fault::make(Fault::Pad, -1, "//gp/gpMediaList");
    pad.padToBytes = padTo;
    sim()->injectFault(8080, pad);
    thumbnaildata catalogue;
    if (bound > 0)
        catalogue.setMaxListBytes(bound);
    // The silence and the deadline are the program's own: a minute and more.
    pageDoc* level = nullptr;
    bool stopped = false;
    {
        StopLater watchdog(&catalogue, watchdogMs);
        level = load(catalogue);
        stopped = watchdog.fired();
    }
    QVERIFY(!stopped);
    QVERIFY(level);
    QCOMPARE(level->total_file, pages ? c.first.size() + c.second.size() : 0);
    QVERIFY(!catalogue.isReadingList());
    QCOMPARE(sim()->requests(8080).size(), 1);
    // The camera sees the read's connection closed by the remote.
    if (padTo < 0)
        QVERIFY(waitFor([&] { return sim()->log()->closedByPeer(sim()->requests(8080).at(0).connection); }));
}

// Whatever answers at the camera's address cannot hold the catalogue: the
// list read ends at the bound, after the silence, or at its deadline, and
// the level comes without pages.
void TestMediaCatalogue::listHostilePeers_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<bool>("endless");
    // The row's bound alone can end the read: the others are a minute away,
    // so however late a loaded machine runs the peer's thread or the test's,
    // the bound that ends it is the row's.
    QTest::addColumn<int>("silenceMs");
    QTest::addColumn<int>("deadlineMs");
    QTest::addColumn<QString>("warning");  // what the bound that ends it says
    using L = QList<QByteArray>;
    const QByteArray head = "HTTP/1.0 200 OK\r\n\r\n{\"media\":[";
    QTest::newRow("silence") << L{} << 0 << false << 400 << 60000 << QString();
    QTest::newRow("silence after a part") << L{head} << 0 << false << 400 << 60000 << QString();
    QTest::newRow("trickle") << L{head, "{"} << 50 << true << 60000 << 1500 << "ended after";
    QTest::newRow("endless list") << L{head, QByteArray(4096, ' ')} << 0 << true << 60000 << 60000
                                  << "larger than";
}

void TestMediaCatalogue::listHostilePeers()
{
    QFETCH(int, silenceMs);
    QFETCH(int, deadlineMs);
    QFETCH(QString, warning);
    const auto peer = rowPeer();
    QVERIFY(peer->listening());

    thumbnaildata catalogue;
    catalogue.setMaxListBytes(64 * 1024);
    catalogue.setListTimeouts(silenceMs, deadlineMs);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    pageDoc* level = nullptr;
    bool stopped = false;
    {
        // Well before the bounds a minute away, and before load() gives up.
        StopLater watchdog(&catalogue, 12000);
        level = load(catalogue);
        stopped = watchdog.fired();
    }
    QVERIFY(!stopped);
    QVERIFY(level);
    QCOMPARE(level->total_page, 0);
    QCOMPARE(peer->requests(), 1);
}

// A list that keeps arriving: the silence starts again with each piece, so
// a list whose pieces come closer together than the silence is read whole
// however long it takes in all, while one gap as long as the silence ends
// the read with what came; the whole read is bounded by its deadline, which
// the pieces do not put off.  Seven photos, the reply cut into `pieces`
// pieces sent `gapMs` apart by the test's clock, the connection closed
// after the last; a row whose bound ends the read has it end exactly at
// `endsAtMs` (0: the list is read whole).
void TestMediaCatalogue::listReadWaits_data()
{
    QTest::addColumn<int>("silenceMs");   // 0: the program's own
    QTest::addColumn<int>("deadlineMs");  // 0: the program's own
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("endsAtMs");
    // Gaps a millisecond short of the silence, the read eight times as long.
    QTest::newRow("gaps just inside the silence, the read past it") << 1000 << 30000 << 999 << 9 << 0;
    QTest::newRow("a gap as long as the silence") << 1000 << 30000 << 1000 << 3 << 1000;
    // The read 4 ms short of its deadline, then as long as it.
    QTest::newRow("the read just inside its deadline") << 2000 << 4000 << 999 << 5 << 0;
    QTest::newRow("the read as long as its deadline") << 2000 << 4000 << 1000 << 5 << 4000;
    // The program's own: a minute of silence, a minute and a half in all.
    QTest::newRow("a gap just inside the program's own silence") << 0 << 0 << 59999 << 2 << 0;
    QTest::newRow("a gap as long as the program's own silence") << 0 << 0 << 60000 << 2 << 60000;
    QTest::newRow("the read just inside the program's own deadline") << 0 << 0 << 44999 << 3 << 0;
    QTest::newRow("the read as long as the program's own deadline") << 0 << 0 << 45000 << 3 << 90000;
}

void TestMediaCatalogue::listReadWaits()
{
    QFETCH(int, silenceMs);
    QFETCH(int, deadlineMs);
    QFETCH(int, gapMs);
    QFETCH(int, pieces);
    QFETCH(int, endsAtMs);
    QByteArray json = "{\"id\":\"1\",\"media\":[{\"d\":\"100GOPRO\",\"fs\":[";
    for (int i = 1; i <= 7; ++i)
        json += QStringLiteral("%1{\"n\":\"GOPR%2.JPG\",\"mod\":\"1\",\"s\":\"1\"}")
                    .arg(i > 1 ? "," : "")
                    .arg(i, 4, 10, QLatin1Char('0'))
                    .toLatin1();
    json += "]}]}";
    const QByteArray list = "HTTP/1.0 200 OK\r\n\r\n" + json;
    QList<QByteArray> cut;
    for (int i = 0; i < pieces; ++i)
        cut << list.mid(list.size() * i / pieces, list.size() * (i + 1) / pieces - list.size() * i / pieces);
    SteppedPeer peer;
    QVERIFY(peer.listening());

    thumbnaildata catalogue;
    if (silenceMs > 0)
        catalogue.setListTimeouts(silenceMs, deadlineMs);
    ClockSteps steps;
    CatalogueTestAccess::setClock(catalogue, [&steps] { return steps.now; });
    QSignalSpy levels(&catalogue, &thumbnaildata::sig_get_folders);
    steps.timersFire = [&] { CatalogueTestAccess::listTimersFire(catalogue); };
    steps.ended = [&] { return levels.count() > 0; };
    steps.taken = [&](qint64 bytes) { return CatalogueTestAccess::listBytesTaken(catalogue) >= bytes; };
    // The deadline, and only it, says so.
    const int deadline = deadlineMs > 0 ? deadlineMs : thumbnaildata::kListDeadlineMs;
    if (endsAtMs == deadline)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("media list read ended after"));
    catalogue.slot_to_get_data(1);
    QVERIFY(waitFor([&] { return peer.requests() == 1; }));
    const StepOutcome out = stepTransfer(steps, peer, cut, gapMs, false, true, endsAtMs);
    QCOMPARE(out.endedAt, endsAtMs > 0 ? qint64(endsAtMs) : qint64(-1));
    QCOMPARE(levels.count(), 1);
    pageDoc* level = levels.at(0).at(1).value<pageDoc*>();
    QVERIFY(level);
    QCOMPARE(peer.requests(), 1);
    // What came before the read ended, and nothing of the rest.
    QCOMPARE(level->m_list, out.sent);
    if (endsAtMs == 0) {
        QCOMPARE(level->m_list, list);
        QCOMPARE(level->total_file, 7);
        return;
    }
    QVERIFY(level->m_list.size() < list.size());
    QCOMPARE(level->total_file, 0);
}

// A stop request ends a read that the camera would keep going.
void TestMediaCatalogue::listReadStops()
{
    PeerThread peer({"HTTP/1.0 200 OK\r\n\r\n", "{"}, 50, true);
    QVERIFY(peer.listening());

    thumbnaildata catalogue;
    // Neither the silence nor the deadline would end this read soon.
    catalogue.setListTimeouts(60000, 60000);
    QElapsedTimer timer;
    timer.start();
    pageDoc* level = nullptr;
    {
        StopLater stop(&catalogue, 300);
        level = load(catalogue);
    }
    QVERIFY(level);
    QVERIFY2(timer.elapsed() < 12000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(level->total_page, 0);
}

// A camera that stalls on the list, or sends it a byte a second, holds
// nothing: the request returns at once, the GUI thread's timers go on while
// the list is outstanding, and a screen that closes drops the read without
// a level arriving for it.
void TestMediaCatalogue::listReadLeavesTheEventLoop_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("stall") << int(Fault::Stall);
    QTest::newRow("trickle") << int(Fault::Trickle);
}

void TestMediaCatalogue::listReadLeavesTheEventLoop()
{
    QFETCH(int, fault);
    QVERIFY(startSim(kHero4));
    fillCard(card());
    Fault slow = Fault::make(Fault::Kind(fault), -1, "//gp/gpMediaList");
    slow.trickleMs = 30;  // bytes keep coming while the test looks
    sim()->injectFault(8080, slow);

    thumbnaildata catalogue;
    QSignalSpy levels(&catalogue, &thumbnaildata::sig_get_folders);
    QTimer tick;
    tick.setInterval(20);
    QSignalSpy ticks(&tick, &QTimer::timeout);
    tick.start();
    catalogue.slot_to_get_data(1);
    QVERIFY(waitFor([&] { return ticks.count() >= 10 && sim()->requests(8080).size() == 1; }));
    // The list is still on its way.
    QCOMPARE(levels.count(), 0);
    QVERIFY(catalogue.isReadingList());

    catalogue.dropRequests();
    QVERIFY(!catalogue.isReadingList());
    QVERIFY(waitFor([&] { return sim()->log()->closedByPeer(sim()->requests(8080).at(0).connection); }));
    settle(300);
    QCOMPARE(levels.count(), 0);
    QCOMPARE(sim()->requests(8080).size(), 1);
}

// A newer request for the list takes the place of a read in progress: only
// its level arrives.
void TestMediaCatalogue::newerRequestReplacesTheRead()
{
    QVERIFY(startSim(kHero4));
    const Card c = fillCard(card());
    sim()->injectFault(8080, Fault::make(Fault::Stall, 1, "//gp/gpMediaList"));
    thumbnaildata catalogue;
    QSignalSpy levels(&catalogue, &thumbnaildata::sig_get_folders);
    catalogue.slot_to_get_data(1);
    QVERIFY(waitFor([&] { return sim()->requests(8080).size() == 1; }));
    QVERIFY(catalogue.isReadingList());
    const int first = sim()->requests(8080).at(0).connection;
    QVERIFY(!sim()->log()->closedByPeer(first));
    catalogue.setselIndex(0);
    catalogue.slot_to_get_data(6);
    // The first request's connection is closed: the camera sees it go.
    QVERIFY(waitFor([&] { return sim()->log()->closedByPeer(first); }));
    QVERIFY(waitFor([&] { return levels.count() > 0; }));
    settle(200);
    QCOMPARE(levels.count(), 1);
    QCOMPARE(levels.at(0).at(0).toInt(), 6);
    QCOMPARE(levels.at(0).at(1).value<pageDoc*>()->total_file, c.first.size() + c.second.size());
    QVERIFY(!catalogue.isReadingList());
}

// A request dropped before the thread served it is never served, whether
// the thread had dispatched it yet or not.
void TestMediaCatalogue::droppedRequestIsNotServed()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    thumbnaildata catalogue;
    QSignalSpy levels(&catalogue, &thumbnaildata::sig_get_folders);
    catalogue.setCommandThread();
    // Dropped before the thread looked at it.
    catalogue.setcurrState(1, QString());
    catalogue.dropRequests();
    QCOMPARE(catalogue.getcurrState(), 0);
    // Dropped after the thread dispatched it and before the GUI thread
    // handled the dispatch: the event loop does not run until the thread
    // has taken the request.
    catalogue.setcurrState(1, QString());
    QDeadlineTimer limit(kWaitMs);
    while (catalogue.getcurrState() != 0 && !limit.hasExpired())
        QThread::usleep(500);
    QCOMPARE(catalogue.getcurrState(), 0);
    catalogue.dropRequests();
    // Two passes of the thread, and whatever they dispatched handled.
    const quint64 from = catalogue.passes();
    QVERIFY(waitFor([&] { return catalogue.passes() >= from + 2; }));
    QCoreApplication::processEvents();
    QCOMPARE(levels.count(), 0);
    QVERIFY(!catalogue.isReadingList());
    QCOMPARE(sim()->requests(8080).size(), 0);
    // Requests made afterwards are served as before.
    catalogue.setcurrState(1, QString());
    QVERIFY(waitFor([&] { return levels.count() == 1; }));
}

void TestMediaCatalogue::folderLevels()
{
    QVERIFY(startSim(kHero4));
    const Card c = fillCard(card());
    thumbnaildata catalogue;
    pageDoc* top = load(catalogue);
    QVERIFY(top);

    catalogue.setcurrState(4, kFolder2);
    pageDoc* level = load(catalogue, 4);
    QVERIFY(level);
    QCOMPARE(catalogue.depth(), 1);
    QCOMPARE(level->m_depth, 1);
    QCOMPARE(level->m_parent_depth, 0);
    QCOMPARE(level->m_folder, kFolder2);
    QCOMPARE(catalogue.listPath(), QString("//gp/gpMediaList101GOPRO/"));
    QCOMPARE(lastRaw(sim(), 8080), QByteArray("GET //gp/gpMediaList101GOPRO/ HTTP/1.0\r\n\r\n"));
    QCOMPARE(entryNames(level->m_media), c.second);

    catalogue.setselIndex(0);
    level = load(catalogue, 6);
    QVERIFY(level);
    QCOMPARE(level->m_folder, kFolder2);
    QCOMPARE(catalogue.listPath(), QString("//gp/gpMediaList101GOPRO/"));

    QSignalSpy spy(&catalogue, &thumbnaildata::sig_get_folders);
    catalogue.slot_to_get_back_page();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(0).at(1).value<pageDoc*>(), top);
    QCOMPARE(catalogue.depth(), 0);
    QCOMPARE(catalogue.listPath(), QString("//gp/gpMediaList"));

    // At the top there is nothing to go back to.
    catalogue.slot_to_get_back_page();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(catalogue.depth(), 0);
}

void TestMediaCatalogue::folderStackLimit()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    thumbnaildata catalogue;
    QVERIFY(load(catalogue));
    for (int i = 1; i < thumbnaildata::kMaxLevels; ++i) {
        catalogue.setcurrState(4, QStringLiteral("F%1").arg(i));
        QVERIFY(load(catalogue, 4));
        QCOMPARE(catalogue.depth(), i);
    }
    const int sent = sim()->requests(8080).size();
    catalogue.setcurrState(4, QStringLiteral("F20"));
    QSignalSpy spy(&catalogue, &thumbnaildata::sig_get_folders);
    catalogue.slot_to_get_data(4);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(catalogue.depth(), thumbnaildata::kMaxLevels - 1);
    QCOMPARE(sim()->requests(8080).size(), sent);
    QVERIFY(!catalogue.listPath().contains("F20"));
    catalogue.delAll();
    QCOMPARE(catalogue.depth(), 0);
    QVERIFY(!catalogue.currentLevel());
}

void TestMediaCatalogue::folderNameRefused()
{
    QVERIFY(startSim(kHero4));
    thumbnaildata catalogue;
    QVERIFY(load(catalogue));
    const int sent = sim()->requests(8080).size();
    catalogue.setcurrState(4, QStringLiteral("x HTTP/1.0\r\nHost: evil\r\n\r\nGET /"));
    QSignalSpy spy(&catalogue, &thumbnaildata::sig_get_folders);
    catalogue.slot_to_get_data(4);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(sim()->requests(8080).size(), sent);
    QCOMPARE(catalogue.listPath(), QString("//gp/gpMediaList"));
    QCOMPARE(catalogue.depth(), 0);
}

void TestMediaCatalogue::delAllStartsOver()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    thumbnaildata catalogue;
    QVERIFY(load(catalogue));
    catalogue.setcurrState(4, kFolder);
    QVERIFY(load(catalogue, 4));
    catalogue.delAll();
    QCOMPARE(catalogue.depth(), 0);
    QCOMPARE(catalogue.listPath(), QString("//gp/gpMediaList"));
    pageDoc* level = load(catalogue);
    QVERIFY(level);
    QCOMPARE(level->m_depth, 0);
    QCOMPARE(lastRaw(sim(), 8080), QByteArray("GET //gp/gpMediaList HTTP/1.0\r\n\r\n"));
}

// Requests made through the thread: each served within its poll, the last
// of two made between polls wins, and state 6 opens the selected page.
void TestMediaCatalogue::threadStates()
{
    QVERIFY(startSim(kHero4));
    const Card c = fillCard(card());
    thumbnaildata catalogue;
    QSignalSpy spy(&catalogue, &thumbnaildata::sig_get_folders);
    catalogue.setCommandThread();
    QTest::ignoreMessage(QtDebugMsg, "Already task is running!!");
    catalogue.setCommandThread();

    catalogue.setcurrState(1, QString());
    QVERIFY(waitFor([&] { return spy.count() == 1; }));
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    pageDoc* level = spy.at(0).at(1).value<pageDoc*>();
    QCOMPARE(level->curr_page, 0);

    // Two requests before the thread looks: only the second is served.
    catalogue.setcurrState(3, QString());
    catalogue.setcurrState(2, QString());
    QVERIFY(waitFor([&] { return spy.count() == 2; }));
    QCOMPARE(spy.at(1).at(0).toInt(), 2);
    QCOMPARE(level->curr_page, level->total_page - 1);

    catalogue.setselIndex(1);
    catalogue.setcurrState(6, QString());
    QVERIFY(waitFor([&] { return spy.count() == 3; }));
    QCOMPARE(spy.at(2).at(0).toInt(), 6);
    level = spy.at(2).at(1).value<pageDoc*>();
    QCOMPARE(level->curr_page, 1);
    QCOMPARE(entryNames(level->m_media), (c.first + c.second).mid(kMediaPageEntries, kMediaPageEntries));
    QCOMPARE(sim()->requests(8080).size(), 2);
    settle(1200);
    QCOMPARE(spy.count(), 3);
}

void TestMediaCatalogue::threadIgnoresUnknownStates()
{
    QVERIFY(startSim(kHero4));
    thumbnaildata catalogue;
    QSignalSpy spy(&catalogue, &thumbnaildata::sig_get_folders);
    catalogue.setCommandThread();
    catalogue.setcurrState(7, QString());
    QVERIFY(waitFor([&] { return catalogue.getcurrState() == 0; }));
    catalogue.setcurrState(-1, QString());
    QVERIFY(waitFor([&] { return catalogue.getcurrState() == 0; }));
    // Back one level at the top, and a page turn before anything was
    // loaded: nothing to serve.
    catalogue.setcurrState(5, QString());
    QVERIFY(waitFor([&] { return catalogue.getcurrState() == 0; }));
    catalogue.setcurrState(3, QString());
    QVERIFY(waitFor([&] { return catalogue.getcurrState() == 0; }));
    settle(200);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(sim()->requests(8080).size(), 0);
}

// The thread looks at the requested state once a second: two further
// looks come within a few seconds, and however long one watches, never
// more than one a second.
void TestMediaCatalogue::threadLooksOnceASecond()
{
    thumbnaildata catalogue;
    catalogue.setCommandThread();
    QVERIFY(waitFor([&] { return catalogue.passes() >= 1; }));
    QElapsedTimer clock;
    clock.start();
    const quint64 first = catalogue.passes();
    QVERIFY(waitFor([&] { return catalogue.passes() >= first + 2; }));
    settle(1500);
    const qint64 watched = clock.elapsed();
    const quint64 looks = catalogue.passes() - first;
    // The first look may come at once; each further one a second later
    // (give or take the clock's 5%).
    QVERIFY2(looks <= quint64(watched * 21 / 20000 + 1),
             qPrintable(QStringLiteral("%1 looks in %2 ms").arg(looks).arg(watched)));
}

// The GUI thread is held while the thread dispatches two requests, one
// after the other; when it comes to them, only the newer is served: the
// older one's page is not delivered, nor its list asked for.
void TestMediaCatalogue::lateDispatchesServeTheNewest_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("lists");  // media-list requests the second one makes
    QTest::newRow("list, then next page") << 1 << 3 << 0;
    QTest::newRow("next page, then reload") << 3 << 6 << 1;
    QTest::newRow("next page, then previous page") << 3 << 2 << 0;
}

void TestMediaCatalogue::lateDispatchesServeTheNewest()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, lists);
    QVERIFY(startSim(kHero4));
    fillCard(card());
    thumbnaildata catalogue;
    QVERIFY(load(catalogue));
    const int before = sim()->requests(8080).size();
    QSignalSpy levels(&catalogue, &thumbnaildata::sig_get_folders);
    catalogue.setselIndex(0);
    catalogue.setCommandThread();

    // The event loop does not run until the thread has taken both.
    for (int state : {first, second}) {
        catalogue.setcurrState(state, QString());
        QDeadlineTimer limit(kWaitMs);
        while (catalogue.getcurrState() != 0 && !limit.hasExpired())
            QThread::usleep(500);
        QCOMPARE(catalogue.getcurrState(), 0);
    }
    QVERIFY(waitFor([&] { return levels.count() > 0; }));
    // Two passes of the thread, and whatever they dispatched handled.
    const quint64 from = catalogue.passes();
    QVERIFY(waitFor([&] { return catalogue.passes() >= from + 2 && !catalogue.isReadingList(); }));
    QCoreApplication::processEvents();
    QCOMPARE(levels.count(), 1);
    QCOMPARE(levels.at(0).at(0).toInt(), second);
    QCOMPARE(sim()->requests(8080).size(), before + lists);
}

// remote_ui_b keeps /tmp/kv_player_thumbnail while it reads the list;
// remote_ui_a does not.
void TestMediaCatalogue::marker()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    const QString marker = m_root->path("/tmp/kv_player_thumbnail");
    std::atomic<bool> seenDuringRead{false};
    QObject context;
    connect(
        sim(), &CameraSimulator::requestReceived, &context,
        [&](const ReceivedRequest&) { seenDuringRead = QFile::exists(marker); }, Qt::DirectConnection);
    thumbnaildata catalogue;
    QVERIFY(load(catalogue));
    QCOMPARE(seenDuringRead.load(), kVariantB);
    QVERIFY(!QFile::exists(marker));
}

// The marker is made without following a link planted in its place: the
// file the link points at is left alone.
void TestMediaCatalogue::markerFollowsNoLink()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    const QString marker = m_root->path("/tmp/kv_player_thumbnail");
    m_root->writeFile("/root/victim", "keep me");
    QVERIFY(QFile::link(m_root->path("/root/victim"), marker));
    thumbnaildata catalogue;
    pageDoc* level = load(catalogue);
    QVERIFY(level);
    QVERIFY(level->total_file > 0);
    QCOMPARE(m_root->readFile("/root/victim"), QByteArray("keep me"));
    QVERIFY(QFileInfo(marker).isSymLink());
}

// One page's thumbnails on channels 1..n in parallel; each channel holds
// the picture of its own entry.
void TestMediaCatalogue::parallelThumbnails()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    thumbnaildata catalogue;
    pageDoc* level = load(catalogue);
    QVERIFY(level);
    const pageDoc::mediaInfo page = level->m_media;

    File_Downloader downloader;
    ThumbnailRecorder recorder(&downloader);
    downloader.download_1to9_new_page();
    for (int i = 0; i < page.media_count; ++i) {
        const QString url = catalogue.getcurrURL(page.entry[i].media_folder, page.entry[i].media_name);
        requestOn(downloader, i + 1, QUrl(url, QUrl::TolerantMode));
        QVERIFY(downloader.isPending(i + 1));
    }
    QVERIFY(waitFor([&] { return recorder.events.size() == page.media_count; }));
    QCOMPARE(recorder.count(QString()), page.media_count);
    for (int i = 0; i < page.media_count; ++i) {
        QVERIFY2(recorder.events.contains(QStringLiteral("%1:ok").arg(i + 1)),
                 qPrintable(recorder.events.join(' ')));
        const QByteArray body = dataOf(downloader, i + 1);
        QCOMPARE(MediaCard::jpegComment(body),
                 thumbnailComment(page.entry[i].media_folder, page.entry[i].media_name));
        QVERIFY(!QImage::fromData(body, "JPG").isNull());
        QVERIFY(!downloader.isPending(i + 1));
    }
    // Each on a connection of its own.
    QSet<int> connections;
    for (const ReceivedRequest& r : sim()->requests(8080))
        connections.insert(r.connection);
    QCOMPARE(connections.size(), sim()->requests(8080).size());
    // The exact request texts, double slash included.
    const QList<QByteArray> sent = targets(sim(), 8080);
    QVERIFY(sent.contains("//gp/gpMediaMetadata?p=100GOPRO/GOPR0001.JPG"));
    QVERIFY(sent.contains("/videos/DCIM/100GOPRO/GOPR0002.THM"));
    QVERIFY(sent.contains("/videos/DCIM/100GOPRO/GP010003.THM"));
    QVERIFY(sent.contains("//gp/gpMediaMetadata?p=100GOPRO/G0010001.JPG"));
}

// The nine thumbnail channels run side by side, each on a connection of its
// own: nine transfers the camera holds are all under way at once, there is
// no tenth, and a cancel reports each of the nine.
void TestMediaCatalogue::nineChannelsAtOnce()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    sim()->injectFault(8080, Fault::make(Fault::Stall, -1, "/videos/DCIM/"));
    thumbnaildata catalogue;
    File_Downloader downloader;
    ThumbnailRecorder recorder(&downloader);
    const QUrl url(catalogue.getcurrURL(kFolder, "GOPR0002.MP4"));
    for (int channel = 1; channel <= 9; ++channel)
        requestOn(downloader, channel, url);
    QVERIFY(waitFor([&] { return sim()->requests(8080).size() == 9; }));
    QSet<int> connections;
    for (const ReceivedRequest& r : sim()->requests(8080))
        connections << r.connection;
    QCOMPARE(connections.size(), 9);
    for (int channel = 1; channel <= 9; ++channel)
        QVERIFY2(downloader.isPending(channel), qPrintable(QString::number(channel)));
    QVERIFY(!downloader.isPending(0));
    QVERIFY(!downloader.isPending(10));
    QVERIFY(recorder.events.isEmpty());
    downloader.download_1to9_cancel();
    QCOMPARE(recorder.events, (QStringList{"1:fail", "2:fail", "3:fail", "4:fail", "5:fail", "6:fail",
                                           "7:fail", "8:fail", "9:fail", "restart"}));
}

// A cancel reports every pending channel false at once, in channel order,
// then the restart; a later cancel only the restart; a new request then
// succeeds.
void TestMediaCatalogue::cancelAndRestart()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    sim()->injectFault(8080, Fault::make(Fault::Stall, -1, "/videos/DCIM/"));
    thumbnaildata catalogue;
    File_Downloader downloader;
    ThumbnailRecorder recorder(&downloader);

    QTest::ignoreMessage(QtDebugMsg, "File_Downloader::download_1to9_cancel");
    downloader.download_1to9_cancel();
    QCOMPARE(recorder.events, QStringList{"restart"});
    recorder.events.clear();

    // Channels 2 and 5 stall (videos), 1 and 3 answer.
    downloader.file_download1(QUrl(catalogue.getcurrURL(kFolder, "GOPR0001.JPG")));
    downloader.file_download2(QUrl(catalogue.getcurrURL(kFolder, "GOPR0002.MP4")));
    downloader.file_download3(QUrl(catalogue.getcurrURL(kFolder, "GOPR0004.JPG")));
    downloader.file_download5(QUrl(catalogue.getcurrURL(kFolder, "GOPR0005.MP4")));
    QVERIFY(waitFor([&] { return recorder.events.size() == 2; }));
    QVERIFY(waitFor([&] {
        int stalled = 0;
        for (const ReceivedRequest& r : sim()->requests(8080))
            stalled += r.target.startsWith("/videos/DCIM/") ? 1 : 0;
        return stalled == 2;
    }));
    QVERIFY(downloader.isPending(2));
    QVERIFY(downloader.isPending(5));
    recorder.events.clear();

    downloader.download_1to9_cancel();
    QCOMPARE(recorder.events, (QStringList{"2:fail", "5:fail", "restart"}));
    QVERIFY(!downloader.isPending(2));
    QVERIFY(!downloader.isPending(5));
    settle(300);
    QCOMPARE(recorder.events.size(), 3);

    recorder.events.clear();
    downloader.download_1to9_cancel();
    QCOMPARE(recorder.events, QStringList{"restart"});

    // Restart after the camera recovered.
    sim()->clearFaults();
    recorder.events.clear();
    downloader.file_download2(QUrl(catalogue.getcurrURL(kFolder, "GOPR0002.MP4")));
    QVERIFY(waitFor([&] { return recorder.events.size() == 1; }));
    QCOMPARE(recorder.events, QStringList{"2:ok"});
    QCOMPARE(MediaCard::jpegComment(downloader.downloaded_data2()),
             QString("thumbnail 100GOPRO/GOPR0002.THM"));
}

// A failed thumbnail keeps the channel's last good body; the camera's 404,
// a missing file and a picture cut short.
void TestMediaCatalogue::failedTransfers()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    thumbnaildata catalogue;
    File_Downloader downloader;
    ThumbnailRecorder recorder(&downloader);

    downloader.file_download3(QUrl(catalogue.getcurrURL(kFolder, "GOPR0001.JPG")));
    QVERIFY(waitFor([&] { return recorder.events.size() == 1; }));
    const QByteArray good = downloader.downloaded_data3();
    QCOMPARE(MediaCard::jpegComment(good), QString("thumbnail 100GOPRO/GOPR0001.JPG"));

    card()->injectFault(MediaFault::make(MediaFault::NotFound, MediaFault::Metadata, "GOPR0004.JPG", 1));
    downloader.file_download3(QUrl(catalogue.getcurrURL(kFolder, "GOPR0004.JPG")));
    QVERIFY(waitFor([&] { return recorder.events.size() == 2; }));
    QCOMPARE(recorder.events.last(), QString("3:fail"));
    QCOMPARE(downloader.downloaded_data3(), good);

    downloader.file_download3(QUrl(catalogue.getcurrURL(kFolder, "GOPR0077.JPG")));
    QVERIFY(waitFor([&] { return recorder.events.size() == 3; }));
    QCOMPARE(recorder.events.last(), QString("3:fail"));
    QCOMPARE(downloader.downloaded_data3(), good);

    // A picture cut short arrives (the transfer itself worked) and does not
    // end as a JPEG does.
    card()->injectFault(MediaFault::make(MediaFault::BrokenJpeg, MediaFault::Files, "GOPR0002.THM", 1));
    downloader.file_download3(QUrl(catalogue.getcurrURL(kFolder, "GOPR0002.MP4")));
    QVERIFY(waitFor([&] { return recorder.events.size() == 4; }));
    QCOMPARE(recorder.events.last(), QString("3:ok"));
    const QByteArray cut = downloader.downloaded_data3();
    QVERIFY(!cut.endsWith("\xFF\xD9"));
    QCOMPARE(cut, MediaCard::thumbnailJpeg(kFolder, "GOPR0002.THM").left(cut.size()));
}

// The photo viewer's channels: the screen-nail on the main channel, the
// neighbours' thumbnails on the previous and next channels; the
// low-resolution companion of a video.
void TestMediaCatalogue::mainPrevNextChannels()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    thumbnaildata catalogue;
    File_Downloader downloader;
    QSignalSpy main(&downloader, &File_Downloader::sig_file_download_complete);
    QSignalSpy next(&downloader, &File_Downloader::sig_file_download_next_complete);

    downloader.file_download(QUrl(catalogue.getcurrMedia(kFolder, "G0010002.JPG"), QUrl::TolerantMode));
    downloader.file_download_next(QUrl(catalogue.getcurrURL(kFolder, "G0010004.JPG"), QUrl::TolerantMode));
#if !defined(OMBRA_VARIANT_B)
    QSignalSpy prev(&downloader, &File_Downloader::sig_file_download_prev_complete);
    downloader.file_download_prev(QUrl(catalogue.getcurrURL(kFolder, "G0010001.JPG"), QUrl::TolerantMode));
    QVERIFY(waitFor([&] { return prev.count() == 1; }));
    QCOMPARE(MediaCard::jpegComment(downloader.downloaded_prev_data()),
             QString("thumbnail 100GOPRO/G0010001.JPG"));
#endif
    QVERIFY(waitFor([&] { return main.count() == 1 && next.count() == 1; }));
    QCOMPARE(main.at(0).at(0).toBool(), true);
    QCOMPARE(MediaCard::jpegComment(downloader.downloaded_data()),
             QString("screennail 100GOPRO/G0010002.JPG"));
    QVERIFY(targets(sim(), 8080).contains("//gp/gpMediaMetadata?p=100GOPRO/G0010002.JPG&t=scr"));
    QCOMPARE(MediaCard::jpegComment(downloader.downloaded_next_data()),
             QString("thumbnail 100GOPRO/G0010004.JPG"));

    downloader.file_download(QUrl(catalogue.getcurrMedia(kFolder, "GP010003.MP4"), QUrl::TolerantMode));
    QVERIFY(waitFor([&] { return main.count() == 2; }));
    QCOMPARE(main.at(1).at(0).toBool(), true);
    QCOMPARE(downloader.downloaded_data(), QByteArray("ombra camera_sim file 100GOPRO/GP010003.LRV\n"));

    // A failed main transfer replaces the body with what the reply held.
    downloader.file_download(QUrl(catalogue.getcurrMedia(kFolder, "GOPR0005.MP4"), QUrl::TolerantMode));
    QVERIFY(waitFor([&] { return main.count() == 3; }));
    QCOMPARE(main.at(2).at(0).toBool(), false);
    QVERIFY(downloader.downloaded_data().isEmpty());
}

// The viewer's channels answer every request, however fast the user
// steps: one completion each, in the order the transfers end, and at each
// completion the body and the URL it answers belong together.
void TestMediaCatalogue::everyViewerRequestCompletes()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    // The first screen-nail and the first neighbour are slow to come.
    MediaFault slow = MediaFault::make(MediaFault::Slow, MediaFault::Metadata, "G0010001.JPG", 2);
    slow.delayMs = 400;
    card()->injectFault(slow);
    thumbnaildata catalogue;
    File_Downloader downloader;

    struct Seen {
        QString url;
        QString picture;
    };
    QList<Seen> main, next;
    connect(&downloader, &File_Downloader::sig_file_download_complete, this, [&](bool ok) {
        QVERIFY(ok);
        main << Seen{downloader.downloaded_url().toString(),
                     MediaCard::jpegComment(downloader.downloaded_data())};
    });
    connect(&downloader, &File_Downloader::sig_file_download_next_complete, this, [&] {
        next << Seen{downloader.downloaded_next_url().toString(),
                     MediaCard::jpegComment(downloader.downloaded_next_data())};
    });
    QList<Seen> prev;
#if !defined(OMBRA_VARIANT_B)
    connect(&downloader, &File_Downloader::sig_file_download_prev_complete, this, [&] {
        prev << Seen{downloader.downloaded_prev_url().toString(),
                     MediaCard::jpegComment(downloader.downloaded_prev_data())};
    });
#endif

    const QStringList members{"G0010001.JPG", "G0010002.JPG", "G0010004.JPG"};
    for (const QString& m : members) {
        downloader.file_download(QUrl(catalogue.getcurrMedia(kFolder, m), QUrl::TolerantMode));
        downloader.file_download_next(QUrl(catalogue.getcurrURL(kFolder, m), QUrl::TolerantMode));
#if !defined(OMBRA_VARIANT_B)
        downloader.file_download_prev(QUrl(catalogue.getcurrURL(kFolder, m), QUrl::TolerantMode));
#endif
    }
    const int prevExpected = kVariantB ? 0 : members.size();
    QVERIFY(waitFor(
        [&] {
            return main.size() == members.size() && next.size() == members.size() &&
                   prev.size() == prevExpected;
        },
        5000));
    settle(300);
    QCOMPARE(main.size(), members.size());
    QCOMPARE(next.size(), members.size());
    QCOMPARE(prev.size(), prevExpected);

    QSet<QString> answered;
    for (const Seen& s : main) {
        const QString name = s.url.mid(s.url.lastIndexOf('/') + 1).remove(QStringLiteral("&t=scr"));
        QCOMPARE(s.url, catalogue.getcurrMedia(kFolder, name));
        QCOMPARE(s.picture, QStringLiteral("screennail 100GOPRO/") + name);
        answered << name;
    }
    QCOMPARE(answered, QSet<QString>(members.begin(), members.end()));
    for (const QList<Seen>* thumbnails : {&next, &prev}) {
        answered.clear();
        for (const Seen& s : *thumbnails) {
            const QString name = s.url.mid(s.url.lastIndexOf('/') + 1);
            QCOMPARE(s.url, catalogue.getcurrURL(kFolder, name));
            QCOMPARE(s.picture, QStringLiteral("thumbnail 100GOPRO/") + name);
            answered << name;
        }
        if (!thumbnails->isEmpty())
            QCOMPARE(answered, QSet<QString>(members.begin(), members.end()));
    }
}

void TestMediaCatalogue::bodySizeBound_data()
{
    QTest::addColumn<bool>("thumbnail");  // thumbnail channel 4, or the main channel
    QTest::addColumn<bool>("length");     // the camera sends a Content-Length
    QTest::addColumn<int>("cap");
    QTest::addColumn<bool>("ok");
    const int big = 8 * 1024 * 1024;
    QTest::newRow("thumbnail, length past the cap") << true << true << 100 << false;
    QTest::newRow("thumbnail, no length, past the cap") << true << false << 100 << false;
    QTest::newRow("thumbnail, no length, within the cap") << true << false << big << true;
    QTest::newRow("screen-nail, length past the cap") << false << true << 100 << false;
    QTest::newRow("screen-nail, no length, past the cap") << false << false << 100 << false;
    QTest::newRow("screen-nail, no length, within the cap") << false << false << big << true;
    QTest::newRow("screen-nail, length within the cap") << false << true << big << true;
}

// A body past the bound fails its transfer, whether the camera says how
// long it is or lets it run to the close.
void TestMediaCatalogue::bodySizeBound()
{
    QFETCH(bool, thumbnail);
    QFETCH(bool, length);
    QFETCH(int, cap);
    QFETCH(bool, ok);
    QVERIFY(startSim(kHero4));
    fillCard(card());
    thumbnaildata catalogue;
    File_Downloader downloader;
    ThumbnailRecorder recorder(&downloader);
    QSignalSpy main(&downloader, &File_Downloader::sig_file_download_complete);

    // A good picture on the channel first.
    const QUrl before(catalogue.getcurrURL(kFolder, "GOPR0001.JPG"), QUrl::TolerantMode);
    if (thumbnail)
        downloader.file_download4(before);
    else
        downloader.file_download(before);
    QVERIFY(waitFor([&] { return recorder.events.size() + main.count() == 1; }));
    const QByteArray good = thumbnail ? downloader.downloaded_data4() : downloader.downloaded_data();
    QVERIFY(good.size() > 100);

    const QString url = thumbnail ? catalogue.getcurrURL(kFolder, "GOPR0004.JPG")
                                  : catalogue.getcurrMedia(kFolder, "GOPR0004.JPG");
    const QByteArray target = url.mid(QStringLiteral("http://10.5.5.9:8080").size()).toLatin1();
    if (!length) {
        // The camera really sends no length then.
        card()->injectFault(MediaFault::make(MediaFault::NoLength, MediaFault::Metadata, "GOPR0004.JPG", 1));
        const QByteArray raw = rawGet(sim()->port(8080), target);
        QVERIFY(raw.startsWith("HTTP/1.1 200 OK\r\n"));
        QVERIFY(!raw.toLower().contains("content-length"));
        card()->injectFault(MediaFault::make(MediaFault::NoLength, MediaFault::Metadata, "GOPR0004.JPG", 1));
    }
    CameraTransferLimits limits = downloader.transferLimits();
    limits.maxBodyBytes = cap;
    downloader.setTransferLimits(limits);
    if (thumbnail)
        downloader.file_download4(QUrl(url, QUrl::TolerantMode));
    else
        downloader.file_download(QUrl(url, QUrl::TolerantMode));
    QVERIFY(waitFor([&] { return recorder.events.size() + main.count() == 2; }));
    QCOMPARE(thumbnail ? recorder.events.last() == "4:ok" : main.last().at(0).toBool(), ok);
    const QByteArray body = thumbnail ? downloader.downloaded_data4() : downloader.downloaded_data();
    if (ok) {
        QCOMPARE(MediaCard::jpegComment(body),
                 QString(thumbnail ? "thumbnail 100GOPRO/GOPR0004.JPG" : "screennail 100GOPRO/GOPR0004.JPG"));
        QVERIFY(body.endsWith("\xFF\xD9"));
    } else if (thumbnail) {
        QCOMPARE(body, good);  // a failed thumbnail keeps the last good one
    } else {
        QVERIFY(body.isEmpty());
    }
}

// The program's own bound on a download, 8 MiB: a body of exactly that
// arrives whole, one a byte longer fails, whether the camera says how long
// it is or lets it run to the close.
void TestMediaCatalogue::downloadAtItsSizeBound_data()
{
    QTest::addColumn<bool>("length");  // the camera sends a Content-Length
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("ok");
    const int bound = 8 * 1024 * 1024;
    QTest::newRow("8 MiB") << true << bound << true;
    QTest::newRow("8 MiB and a byte") << true << bound + 1 << false;
    QTest::newRow("8 MiB, no length") << false << bound << true;
    QTest::newRow("8 MiB and a byte, no length") << false << bound + 1 << false;
}

void TestMediaCatalogue::downloadAtItsSizeBound()
{
    QFETCH(bool, length);
    QFETCH(int, size);
    QFETCH(bool, ok);
    QVERIFY(startSim(kHero4));
    card()->addVideo(kFolder, "GOPR0002.MP4");
    // The video's low-resolution companion, on the main channel (every
    // channel's transfers have the same bounds).
    QByteArray body(size, 'v');
    body[0] = 'a';
    body[size - 1] = 'z';
    card()->setFileBody(kFolder, "GOPR0002.LRV", body);
    if (!length)
        card()->injectFault(MediaFault::make(MediaFault::NoLength, MediaFault::Files, "GOPR0002.LRV", 1));
    thumbnaildata catalogue;
    File_Downloader downloader;
    QSignalSpy main(&downloader, &File_Downloader::sig_file_download_complete);
    downloader.file_download(QUrl(catalogue.getcurrMedia(kFolder, "GOPR0002.MP4")));
    QVERIFY(waitFor([&] { return main.count() == 1; }));
    QCOMPARE(main.first().at(0).toBool(), ok);
    if (ok)
        QVERIFY(downloader.downloaded_data() == body);
    else
        QVERIFY(downloader.downloaded_data().size() < size);
    QCOMPARE(targets(sim(), 8080), QList<QByteArray>{"/videos/DCIM/100GOPRO/GOPR0002.LRV"});
}

// A download that keeps arriving: the inactivity time-out starts again with
// each piece, so a reply whose pieces come closer together than it arrives
// whole however long it takes in all, while one gap as long as it fails the
// transfer; the whole transfer is bounded by its deadline, which the pieces
// do not put off.  A picture's reply cut into `pieces` pieces sent `gapMs`
// apart by the test's clock (after a pause as long as a gap when `pause` is
// set); a row whose bound fails the transfer has it fail exactly at
// `failsAtMs` (0: the picture arrives).
void TestMediaCatalogue::downloadWaits_data()
{
    QTest::addColumn<int>("inactivityMs");  // 0: the program's own
    QTest::addColumn<int>("deadlineMs");    // 0: the program's own
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<bool>("pause");
    QTest::addColumn<int>("failsAtMs");
    // Gaps a millisecond short of the inactivity time-out, the transfer
    // eight times as long.
    QTest::newRow("gaps just inside the inactivity, the transfer past it")
        << 1000 << 30000 << 999 << 9 << false << 0;
    QTest::newRow("a gap as long as the inactivity") << 1000 << 30000 << 1000 << 3 << false << 1000;
    // The transfer 4 ms short of its deadline, then as long as it.
    QTest::newRow("the transfer just inside its deadline") << 2000 << 4000 << 999 << 5 << false << 0;
    QTest::newRow("the transfer as long as its deadline") << 2000 << 4000 << 1000 << 5 << false << 4000;
    // The program's own: 10 s without a byte (from the connection on), a
    // minute in all.
    QTest::newRow("silent just inside the program's own inactivity") << 0 << 0 << 9999 << 1 << true << 0;
    QTest::newRow("silent as long as the program's own inactivity") << 0 << 0 << 10000 << 1 << true << 10000;
    QTest::newRow("the transfer just inside the program's own deadline") << 0 << 0 << 9999 << 7 << false << 0;
    QTest::newRow("the transfer past the program's own deadline") << 0 << 0 << 8572 << 8 << false << 60000;
}

void TestMediaCatalogue::downloadWaits()
{
    QFETCH(int, inactivityMs);
    QFETCH(int, deadlineMs);
    QFETCH(int, gapMs);
    QFETCH(int, pieces);
    QFETCH(bool, pause);
    QFETCH(int, failsAtMs);
    const QByteArray body = MediaCard::thumbnailJpeg(kFolder, "GOPR0001.JPG");
    const QByteArray reply =
        "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    QList<QByteArray> cut;
    if (pause)
        cut << QByteArray();
    for (int i = 0; i < pieces; ++i)
        cut << reply.mid(reply.size() * i / pieces,
                         reply.size() * (i + 1) / pieces - reply.size() * i / pieces);
    SteppedPeer peer;
    QVERIFY(peer.listening());

    File_Downloader downloader;
    CameraTransferLimits limits = downloader.transferLimits();
    if (inactivityMs > 0)
        limits.inactivityMs = inactivityMs;
    if (deadlineMs > 0)
        limits.deadlineMs = deadlineMs;
    downloader.setTransferLimits(limits);
    ClockSteps steps;
    CameraReplyTestAccess::setClock(downloader, [&steps] { return steps.now; });
    QSignalSpy main(&downloader, &File_Downloader::sig_file_download_complete);
    const bool ok = failsAtMs == 0;
    if (!ok) {
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(failsAtMs == limits.deadlineMs ? "took longer than" : "sent nothing for"));
    }
    downloader.file_download(
        QUrl("http://10.5.5.9:8080//gp/gpMediaMetadata?p=100GOPRO/GOPR0001.JPG", QUrl::TolerantMode));
    const QList<CameraReply*> replies = downloader.findChildren<CameraReply*>();
    QCOMPARE(replies.size(), 1);
    QPointer<CameraReply> transfer = replies.at(0);
    steps.timersFire = [&] {
        if (transfer)
            CameraReplyTestAccess::timersFire(*transfer);
    };
    steps.ended = [&] { return !transfer || transfer->isFinished(); };
    // A piece sent at a moment is taken once the transfer heard a byte then.
    steps.taken = [&](qint64) {
        return steps.now == 0 || CameraReplyTestAccess::heardAt(*transfer) == steps.now;
    };
    QVERIFY(waitFor([&] { return peer.requests() == 1; }));
    const StepOutcome out = stepTransfer(steps, peer, cut, gapMs, false, false, failsAtMs);
    QCOMPARE(out.endedAt, ok ? qint64(-1) : qint64(failsAtMs));
    QVERIFY(waitFor([&] { return main.count() == 1; }));
    QCOMPARE(main.at(0).at(0).toBool(), ok);
    QCOMPARE(peer.requests(), 1);
    if (ok)
        QVERIFY(downloader.downloaded_data() == body);
    else
        QVERIFY(out.sent.size() < reply.size());
}

// Replies no camera should send, from whatever answers at its address: each
// fails its transfer through the channel's own signal, soon, and for the
// reason the row names, on every kind of channel.
void TestMediaCatalogue::hostilePeers_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<bool>("endless");
    QTest::addColumn<QString>("reason");
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    using L = QList<QByteArray>;
    QTest::newRow("endless size line")
        << L{chunked, QByteArray(4096, '1')} << 0 << true << "chunk size line too long";
    QTest::newRow("endless size line, trickled")
        << L{chunked, "11111111"} << 1 << true << "chunk size line too long";
    QTest::newRow("endless head") << L{ok + "X-Pad: ", QByteArray(4096, 'a')} << 0 << true
                                  << "head too large";
    QTest::newRow("endless header lines") << L{ok, "X-Pad: a\r\n"} << 0 << true << "head too large";
    QTest::newRow("trickle") << L{ok + "Content-Length: 1000\r\n\r\n", "x"} << 50 << true
                             << "took longer than";
    QTest::newRow("silence") << L{} << 0 << false << "sent nothing for";
    QTest::newRow("silence after the head")
        << L{ok + "Content-Length: 10\r\n\r\n"} << 0 << false << "sent nothing for";
    QTest::newRow("chunked body past the cap")
        << L{chunked, "1000\r\n" + QByteArray(0x1000, 'b') + "\r\n"} << 0 << true << "body too large";
    QTest::newRow("body without a length past the cap")
        << L{ok + "\r\n", QByteArray(4096, 'b')} << 0 << true << "body too large";
    QTest::newRow("length past the cap") << L{ok + "Content-Length: 100000000\r\n\r\n", QByteArray(4096, 'b')}
                                         << 0 << true << "too large Content-Length";
}

void TestMediaCatalogue::hostilePeers()
{
    QFETCH(QString, reason);
    const auto peer = rowPeer();
    QVERIFY(peer->listening());

    File_Downloader downloader;
    CameraTransferLimits limits;
    limits.maxBodyBytes = 32 * 1024;
    // Each row's bound alone can end its transfers: the other time bound is
    // a minute away, so however late a loaded machine runs the peer's
    // thread or the test's, the reason is the row's.  The trickle is about
    // the deadline, the silences about the inactivity; the bounds in bytes
    // have both a minute away.
    const bool deadline = reason.contains("took longer");
    const bool silence = reason.contains("sent nothing");
    limits.inactivityMs = silence ? 500 : 60000;
    limits.deadlineMs = deadline ? 1500 : 60000;
    downloader.setTransferLimits(limits);
    ThumbnailRecorder recorder(&downloader);
    QSignalSpy main(&downloader, &File_Downloader::sig_file_download_complete);
    QSignalSpy next(&downloader, &File_Downloader::sig_file_download_next_complete);

    const QRegularExpression why(QRegularExpression::escape(reason));
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtDebugMsg, why);
    const QUrl url("http://10.5.5.9:8080//gp/gpMediaMetadata?p=100GOPRO/GOPR0001.JPG", QUrl::TolerantMode);
    QElapsedTimer timer;
    timer.start();
    downloader.file_download(url);
    downloader.file_download_next(url);
    downloader.file_download1(url);
    QVERIFY(waitFor([&] { return main.count() == 1 && next.count() == 1 && recorder.events.size() == 1; }));
    // Bounds in bytes end the transfer long before either time bound could.
    if (!deadline && !silence)
        QVERIFY2(timer.elapsed() < limits.deadlineMs / 2, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(main.at(0).at(0).toBool(), false);
    QCOMPARE(recorder.events, QStringList{"1:fail"});
    QVERIFY(downloader.downloaded_data().isEmpty());
    QVERIFY(downloader.downloaded_next_data().isEmpty());
    QVERIFY(!downloader.isPending(1));
    QCOMPARE(peer->connections(), 3);
    settle(200);
    QCOMPARE(main.count() + next.count() + recorder.events.size(), 3);
}

// Only the camera is fetched from: another host fails without a
// connection, reported like any failed transfer (later, not inside the
// request).
void TestMediaCatalogue::notTheCamera()
{
    QVERIFY(startSim(kHero4));
    File_Downloader downloader;
    ThumbnailRecorder recorder(&downloader);
    QSignalSpy main(&downloader, &File_Downloader::sig_file_download_complete);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("request refused"));
    downloader.file_download1(QUrl("http://192.0.2.1:8080/videos/DCIM/100GOPRO/GOPR0001.THM"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("request refused"));
    downloader.file_download(QUrl("file:///etc/passwd"));
    QVERIFY(recorder.events.isEmpty());
    QVERIFY(downloader.isPending(1));
    QVERIFY(waitFor([&] { return recorder.events.size() == 1 && main.count() == 1; }));
    QCOMPARE(recorder.events, QStringList{"1:fail"});
    QCOMPARE(main.at(0).at(0).toBool(), false);
    QVERIFY(!downloader.isPending(1));
}

// A second request on a busy channel drops the first: one answer, the
// second's picture, even though the first reply was on its way.
void TestMediaCatalogue::supersededRequestDropped()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    MediaFault slow = MediaFault::make(MediaFault::Slow, MediaFault::Metadata, "GOPR0001.JPG", 1);
    slow.delayMs = 1200;
    card()->injectFault(slow);
    thumbnaildata catalogue;
    File_Downloader downloader;
    ThumbnailRecorder recorder(&downloader);

    downloader.file_download1(QUrl(catalogue.getcurrURL(kFolder, "GOPR0001.JPG")));
    QVERIFY(waitFor([&] { return sim()->requests(8080).size() == 1; }));
    downloader.file_download1(QUrl(catalogue.getcurrURL(kFolder, "GOPR0004.JPG")));
    QVERIFY(waitFor([&] { return !recorder.events.isEmpty(); }));
    QCOMPARE(recorder.events, QStringList{"1:ok"});
    QCOMPARE(MediaCard::jpegComment(downloader.downloaded_data1()),
             QString("thumbnail 100GOPRO/GOPR0004.JPG"));
    settle(500);
    QCOMPARE(recorder.events.size(), 1);
    QCOMPARE(MediaCard::jpegComment(downloader.downloaded_data1()),
             QString("thumbnail 100GOPRO/GOPR0004.JPG"));
}

// The page turns while a thumbnail of the page before is still on its way
// on a channel the new page does not use: that reply never reaches it.
void TestMediaCatalogue::stalePageReplyDropped()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    MediaFault slow = MediaFault::make(MediaFault::Slow, MediaFault::Files, "GOPR0005.THM", 1);
    slow.delayMs = 1200;
    card()->injectFault(slow);
    thumbnaildata catalogue;
    File_Downloader downloader;
    ThumbnailRecorder recorder(&downloader);

    // Page one: channel 1 arrives, channel 3 is slow.
    downloader.download_1to9_new_page();
    downloader.file_download1(QUrl(catalogue.getcurrURL(kFolder, "GOPR0001.JPG")));
    QVERIFY(waitFor([&] { return recorder.events.size() == 1; }));
    QCOMPARE(recorder.events, QStringList{"1:ok"});
    downloader.file_download3(QUrl(catalogue.getcurrURL(kFolder, "GOPR0005.MP4")));
    QVERIFY(waitFor([&] { return targets(sim(), 8080).contains("/videos/DCIM/100GOPRO/GOPR0005.THM"); }));

    // Page two has two entries.
    recorder.events.clear();
    downloader.download_1to9_new_page();
    QVERIFY(!downloader.isPending(3));
    downloader.file_download1(QUrl(catalogue.getcurrURL(kFolder2, "GOPR0006.JPG")));
    downloader.file_download2(QUrl(catalogue.getcurrURL(kFolder2, "GOPR0007.JPG")));
    QVERIFY(waitFor([&] { return recorder.events.size() == 2; }));
    settle(500);
    QCOMPARE(recorder.count("3:"), 0);
    QCOMPARE(recorder.events.size(), 2);
    QVERIFY(downloader.downloaded_data3().isEmpty());
    QCOMPARE(MediaCard::jpegComment(downloader.downloaded_data1()),
             QString("thumbnail 101GOPRO/GOPR0006.JPG"));
}

void TestMediaCatalogue::deletions_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("operation");  // "file" or "split<kind>"
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("request");  // exact bytes (HERO4) or target (HERO3)
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("HERO3 photo") << kHero3 << "file"
                                 << "GOPR0001.JPG" << 0 << 80
                                 << QByteArray("/camera/DF?t=s3cret&p=%15100GOPRO/GOPR0001.JPG")
                                 << QStringList{"GOPR0001.JPG"} << QStringList{"GOPR0004.JPG"};
    QTest::newRow("HERO3 video") << kHero3 << "file"
                                 << "GOPR0002.MP4" << 0 << 80
                                 << QByteArray("/camera/DF?t=s3cret&p=%15100GOPRO/GOPR0002.MP4")
                                 << QStringList{"GOPR0002.MP4", "GOPR0002.THM", "GOPR0002.LRV"}
                                 << QStringList{"GOPR0001.JPG"};
    QTest::newRow("HERO3 missing file")
        << kHero3 << "file"
        << "GOPR0099.JPG" << -1 << 80 << QByteArray("/camera/DF?t=s3cret&p=%15100GOPRO/GOPR0099.JPG")
        << QStringList{} << QStringList{"GOPR0001.JPG"};
    QTest::newRow("HERO4 video") << kHero4 << "file"
                                 << "GOPR0002.MP4" << 0 << 8080
                                 << QByteArray(
                                        "GET /gp/gpControl//command/storage/delete?p=100GOPRO/GOPR0002.MP4 "
                                        "HTTP/1.0\r\n\r\n")
                                 << QStringList{"GOPR0002.MP4", "GOPR0002.THM", "GOPR0002.LRV"}
                                 << QStringList{"GOPR0001.JPG"};
    QTest::newRow("HERO4 group member")
        << kHero4 << "file"
        << "G0010002.JPG" << 0 << 8080
        << QByteArray(
               "GET /gp/gpControl//command/storage/delete?p=100GOPRO/"
               "G0010002.JPG HTTP/1.0\r\n\r\n")
        << QStringList{"G0010002.JPG"} << QStringList{"G0010001.JPG", "G0010004.JPG"};
    // The camera's 404 is a failure: only its 200 tells that a file went.
    QTest::newRow("HERO4 missing file") << kHero4 << "file"
                                        << "GOPR0099.JPG" << -1 << 8080
                                        << QByteArray(
                                               "GET /gp/gpControl//command/storage/delete?p=100GOPRO/"
                                               "GOPR0099.JPG HTTP/1.0\r\n\r\n")
                                        << QStringList{} << QStringList{"GOPR0001.JPG"};
    QTest::newRow("split chapter") << kHero4 << "split0"
                                   << "GP010003.MP4" << 0 << 8080
                                   << QByteArray(
                                          "GET /gp/gpMediaOp?p=del&f=100GOPRO/GP010003.MP4 HTTP/1.0\r\n\r\n")
                                   << QStringList{"GP010003.MP4"}
                                   << QStringList{"GP010003.LRV", "GP010003.THM"};
    QTest::newRow("split companion")
        << kHero4 << "split1"
        << "GP010003.MP4" << 0 << 8080
        << QByteArray("GET /gp/gpMediaOp?p=del&f=100GOPRO/GP010003.LRV HTTP/1.0\r\n\r\n")
        << QStringList{"GP010003.LRV"} << QStringList{"GP010003.MP4", "GP010003.THM"};
    QTest::newRow("split thumbnail")
        << kHero4 << "split2"
        << "GP010003.MP4" << 0 << 8080
        << QByteArray("GET /gp/gpMediaOp?p=del&f=100GOPRO/GP010003.THM HTTP/1.0\r\n\r\n")
        << QStringList{"GP010003.THM"} << QStringList{"GP010003.MP4", "GP010003.LRV"};
    // The HERO3 family deletes a split recording's chapters and their
    // companions with the same media operation; the camera's refusal of a
    // file it does not have is a failure there too.
    QTest::newRow("HERO3 split chapter")
        << kHero3 << "split0"
        << "GP010003.MP4" << 0 << 8080
        << QByteArray("GET /gp/gpMediaOp?p=del&f=100GOPRO/GP010003.MP4 HTTP/1.0\r\n\r\n")
        << QStringList{"GP010003.MP4"} << QStringList{"GP010003.LRV", "GP010003.THM", "GOPR0003.MP4"};
    QTest::newRow("HERO3 split companion")
        << kHero3 << "split1"
        << "GOPR0003.MP4" << 0 << 8080
        << QByteArray("GET /gp/gpMediaOp?p=del&f=100GOPRO/GOPR0003.LRV HTTP/1.0\r\n\r\n")
        << QStringList{"GOPR0003.LRV"} << QStringList{"GOPR0003.MP4", "GOPR0003.THM"};
    QTest::newRow("HERO3 split thumbnail")
        << kHero3 << "split2"
        << "GOPR0003.MP4" << 0 << 8080
        << QByteArray("GET /gp/gpMediaOp?p=del&f=100GOPRO/GOPR0003.THM HTTP/1.0\r\n\r\n")
        << QStringList{"GOPR0003.THM"} << QStringList{"GOPR0003.MP4", "GOPR0003.LRV"};
    QTest::newRow("HERO3 split chapter not on the card")
        << kHero3 << "split0"
        << "GP050003.MP4" << -1 << 8080
        << QByteArray("GET /gp/gpMediaOp?p=del&f=100GOPRO/GP050003.MP4 HTTP/1.0\r\n\r\n") << QStringList{}
        << QStringList{"GOPR0003.MP4", "GP010003.MP4"};
    QTest::newRow("HERO4 split chapter not on the card")
        << kHero4 << "split0"
        << "GP050003.MP4" << -1 << 8080
        << QByteArray("GET /gp/gpMediaOp?p=del&f=100GOPRO/GP050003.MP4 HTTP/1.0\r\n\r\n") << QStringList{}
        << QStringList{"GOPR0003.MP4", "GP010003.MP4"};
    // Without a name the request would address the folder: nothing is sent.
    QTest::newRow("split unknown kind") << kHero4 << "split3"
                                        << "GP010003.MP4" << -1 << 8080 << QByteArray() << QStringList{}
                                        << QStringList{"GP010003.MP4", "GP010003.LRV", "GP010003.THM"};
    QTest::newRow("HERO4 name not the camera's")
        << kHero4 << "file"
        << "../GOPR0001.JPG" << -1 << 8080 << QByteArray() << QStringList{} << QStringList{"GOPR0001.JPG"};
    QTest::newRow("HERO3 name not the camera's")
        << kHero3 << "file"
        << "GOPR0001.JPG&p=%15x" << -1 << 80 << QByteArray() << QStringList{} << QStringList{"GOPR0001.JPG"};
    QTest::newRow("split name not the camera's")
        << kHero4 << "split0"
        << "GOPR0001.JPG HTTP/1.0\r\n\r\nGET /x" << -1 << 8080 << QByteArray() << QStringList{}
        << QStringList{"GOPR0001.JPG"};
}

void TestMediaCatalogue::deletions()
{
    QFETCH(QString, model);
    QFETCH(QString, operation);
    QFETCH(QString, name);
    QFETCH(int, result);
    QFETCH(int, port);
    QFETCH(QByteArray, request);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, kept);

    QVERIFY(startSim(model));
    fillCard(card());
    const bool hero4 = model == kHero4;
    thumbnaildata catalogue;
    int got;
    if (operation == "file")
        got = catalogue_test::delFile(catalogue, hero4 ? 1 : 0, kPassword.toUtf8(), kFolder, name);
    else
        got = catalogue_test::delSplit(catalogue, operation.mid(5).toInt(), kFolder, name);
    QCOMPARE(got, result);

    if (request.isEmpty()) {
        QVERIFY(sim()->requests(80).isEmpty());
        QVERIFY(sim()->requests(8080).isEmpty());
    } else if (port == 80) {
        QCOMPARE(targets(sim(), 80), QList<QByteArray>{request});
        QVERIFY(sim()->requests(8080).isEmpty());
    } else {
        QCOMPARE(raws(sim(), 8080), QList<QByteArray>{request});
        QVERIFY(sim()->requests(80).isEmpty());
    }
    for (const QString& f : gone)
        QVERIFY2(!card()->exists(kFolder, f), qPrintable(f));
    for (const QString& f : kept)
        QVERIFY2(card()->exists(kFolder, f), qPrintable(f));
}

// The HERO3 password travels percent-encoded: it cannot change the request.
void TestMediaCatalogue::hero3Password()
{
    const QString password = QStringLiteral("p&ss w%rd#1");
    SimOptions options;
    options.model = kHero3;
    options.password = password;
    m_thread = std::make_unique<SimulatorThread>(options);
    QVERIFY(m_thread->start());
    TestRoot::pointCamera({{80, sim()->port(80)}, {8080, sim()->port(8080)}});
    fillCard(card());

    thumbnaildata catalogue;
    QCOMPARE(catalogue_test::delFile(catalogue, 0, password.toUtf8(), kFolder, "GOPR0001.JPG"), 0);
    QCOMPARE(targets(sim(), 80),
             QList<QByteArray>{"/camera/DF?t=p%26ss%20w%25rd%231&p=%15100GOPRO/GOPR0001.JPG"});
    QVERIFY(!card()->exists(kFolder, "GOPR0001.JPG"));

    // A wrong password is refused by the camera and reported.
    QCOMPARE(catalogue_test::delFile(catalogue, 0, "wrong", kFolder, "GOPR0004.JPG"), -1);
    QVERIFY(card()->exists(kFolder, "GOPR0004.JPG"));
}

// A HERO3 that takes the request and never answers does not hold the
// caller for ever.
void TestMediaCatalogue::hero3DeleteTimesOut()
{
    QVERIFY(startSim(kHero3));
    fillCard(card());
    sim()->injectFault(80, Fault::make(Fault::Stall, -1, "/camera/DF"));
    thumbnaildata catalogue;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not answer"));
    QCOMPARE(catalogue_test::delFile(catalogue, 0, kPassword.toUtf8(), kFolder, "GOPR0001.JPG"), -1);
    QCOMPARE(sim()->requests(80).size(), 1);
}

void TestMediaCatalogue::hero4CameraOff()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    sim()->injectFault(8080, Fault::make(Fault::Refuse));
    thumbnaildata catalogue;
    QCOMPARE(catalogue_test::delFile(catalogue, 1, QByteArray(), kFolder, "GOPR0001.JPG"), -1);
    QCOMPARE(catalogue_test::delSplit(catalogue, 0, kFolder, "GP010003.MP4"), -1);
    QVERIFY(card()->exists(kFolder, "GOPR0001.JPG"));
}

// A camera that refuses a chapter's deletion (an error, or off meanwhile)
// keeps the file, and the deletion says it failed.
void TestMediaCatalogue::splitDeleteRefused_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("fault");
    QTest::newRow("HERO3 error") << kHero3 << int(Fault::Reply500);
    QTest::newRow("HERO3 off") << kHero3 << int(Fault::PowerOff);
    QTest::newRow("HERO3+ error") << QStringLiteral("GOPRO3+BLACK") << int(Fault::Reply500);
    QTest::newRow("HERO4 error") << kHero4 << int(Fault::Reply500);
    QTest::newRow("HERO4 asleep") << kHero4 << int(Fault::PowerOff);
}

void TestMediaCatalogue::splitDeleteRefused()
{
    QFETCH(QString, model);
    QFETCH(int, fault);
    QVERIFY(startSim(model));
    fillCard(card());
    sim()->injectFault(8080, Fault::make(Fault::Kind(fault), -1, "/gp/gpMediaOp"));
    thumbnaildata catalogue;
    for (int kind = 0; kind < 3; ++kind)
        QCOMPARE(catalogue_test::delSplit(catalogue, kind, kFolder, "GP010003.MP4"), -1);
    QCOMPARE(sim()->requests(8080).size(), 3);
    for (const char* name : {"GP010003.MP4", "GP010003.LRV", "GP010003.THM"})
        QVERIFY2(card()->exists(kFolder, name), name);
}

// After deleting, the reloaded level no longer lists the files; a group
// member's deletion shows as a gap in the group.
void TestMediaCatalogue::deletedFilesLeaveTheList()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    thumbnaildata catalogue;
    pageDoc* level = load(catalogue);
    QVERIFY(level);
    const int before = level->total_file;

    QCOMPARE(catalogue_test::delFile(catalogue, 1, QByteArray(), kFolder, "GOPR0001.JPG"), 0);
    QCOMPARE(catalogue_test::delFile(catalogue, 1, QByteArray(), kFolder, "G0010004.JPG"), 0);
    for (int kind = 0; kind < 3; ++kind)
        QCOMPARE(catalogue_test::delSplit(catalogue, kind, kFolder, "GP020003.MP4"), 0);

    catalogue.setselIndex(0);
    level = load(catalogue, 6);
    QVERIFY(level);
    QCOMPARE(level->total_file, before - 2);
    const QStringList names = entryNames(level->m_media);
    QVERIFY(!names.contains("GOPR0001.JPG"));
    QVERIFY(!names.contains("GP020003.MP4"));
    const int burst = names.indexOf("G0010001.JPG");
    QVERIFY(burst >= 0);
    QCOMPARE(level->m_media.entry[burst].media_group_count, 3);
    QCOMPARE(QStringList(level->m_media.entry[burst].media_group_files),
             (QStringList{"G0010001.JPG", "G0010002.JPG", "G0010005.JPG"}));
    QCOMPARE(card()->files(kFolder).filter("GP020003").size(), 0);
}

// A camera that takes a deletion and never answers holds nothing: the run
// returns at once, the GUI thread's timers go on while the camera has the
// request, and the request ends after its silence (HERO4: 3000 ms) or its
// time-out (HERO3: 5000 ms) as a failure.
void TestMediaCatalogue::deletionsLeaveTheEventLoop_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("waitMs");
    QTest::newRow("HERO4 file") << kHero4 << false << 8080 << QByteArray("/gp/gpControl") << 3000;
    QTest::newRow("HERO4 split chapter") << kHero4 << true << 8080 << QByteArray("/gp/gpMediaOp") << 3000;
    QTest::newRow("HERO3 file") << kHero3 << false << 80 << QByteArray("/camera/DF") << 5000;
}

void TestMediaCatalogue::deletionsLeaveTheEventLoop()
{
    QFETCH(QString, model);
    QFETCH(bool, split);
    QFETCH(int, port);
    QFETCH(QByteArray, path);
    QFETCH(int, waitMs);
    QVERIFY(startSim(model));
    fillCard(card());
    sim()->injectFault(port, Fault::make(Fault::Stall, -1, path));
    if (!split && model == kHero3)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not answer"));

    thumbnaildata catalogue;
    QTimer tick;
    tick.setInterval(20);
    QSignalSpy ticks(&tick, &QTimer::timeout);
    tick.start();
    QObject context;
    QVector<int> results;
    int reports = 0;
    const thumbnaildata::deletion request =
        split ? thumbnaildata::deletion::split(0, kFolder, "GP010003.MP4")
              : thumbnaildata::deletion::file(model == kHero4 ? 1 : 0, kPassword.toUtf8(), kFolder,
                                              "GOPR0001.JPG");
    // The wait runs by the test's clock, which stands still while the ticks
    // come, however slowly the machine runs them.
    qint64 now = 0;
    CatalogueTestAccess::setClock(catalogue, [&now] { return now; });
    catalogue.deleteFiles({request}, &context, [&](const QVector<int>& r) {
        results = r;
        ++reports;
    });
    QVERIFY(catalogue.isDeleting());
    QVERIFY(waitFor([&] { return sim()->requests(port).size() == 1; }));
    const int from = ticks.count();
    QVERIFY(waitFor([&] { return ticks.count() >= from + 10 || reports > 0; }));
    // The camera still has the request, a millisecond short of the wait.
    now = waitMs - 1;
    CatalogueTestAccess::deletionTimersFire(catalogue);
    QCoreApplication::processEvents();
    QCOMPARE(reports, 0);
    QVERIFY(catalogue.isDeleting());
    // The wait has run out.
    now = waitMs;
    CatalogueTestAccess::deletionTimersFire(catalogue);
    QVERIFY(!catalogue.isDeleting());
    QVERIFY(waitFor([&] { return reports > 0; }));
    settle(100);
    QCOMPARE(reports, 1);
    QCOMPARE(results, QVector<int>{-1});
    QVERIFY(!catalogue.isDeleting());
    QCOMPARE(sim()->requests(port).size(), 1);
}

// A run's requests go one after another, in order, each on a connection of
// its own; a second run waits for the first; a run that stops at a failure
// sends nothing after it, and a name that is not the camera's is refused
// without ending a run that goes on.
void TestMediaCatalogue::deletionRunsInOrder()
{
    QVERIFY(startSim(kHero4));
    fillCard(card());
    thumbnaildata catalogue;
    using D = thumbnaildata::deletion;
    QObject context;
    QList<QVector<int>> reports;
    auto collect = [&](const QVector<int>& r) { reports << r; };
    catalogue.deleteFiles({D::split(0, kFolder, "GP010003.MP4"), D::split(1, kFolder, "GP010003.MP4"),
                           D::split(2, kFolder, "GP010003.MP4")},
                          &context, collect);
    catalogue.deleteFiles({D::file(1, QByteArray(), kFolder, "GOPR0099.JPG"),
                           D::file(1, QByteArray(), kFolder, "GOPR0001.JPG")},
                          &context, collect, thumbnaildata::StopAtFailure);
    catalogue.deleteFiles({D::file(1, QByteArray(), kFolder, "../GOPR0004.JPG"),
                           D::file(1, QByteArray(), kFolder, "GOPR0004.JPG")},
                          &context, collect);
    QVERIFY(waitFor([&] { return reports.size() == 3; }));
    QCOMPARE(reports.at(0), (QVector<int>{0, 0, 0}));
    QCOMPARE(reports.at(1), QVector<int>{-1});
    QCOMPARE(reports.at(2), (QVector<int>{-1, 0}));
    const QList<ReceivedRequest> sent = sim()->requests(8080);
    QList<QByteArray> order;
    QSet<int> connections;
    for (const ReceivedRequest& r : sent) {
        order << r.target;
        connections << r.connection;
    }
    QCOMPARE(order, (QList<QByteArray>{"/gp/gpMediaOp?p=del&f=100GOPRO/GP010003.MP4",
                                       "/gp/gpMediaOp?p=del&f=100GOPRO/GP010003.LRV",
                                       "/gp/gpMediaOp?p=del&f=100GOPRO/GP010003.THM",
                                       "/gp/gpControl//command/storage/delete?p=100GOPRO/GOPR0099.JPG",
                                       "/gp/gpControl//command/storage/delete?p=100GOPRO/GOPR0004.JPG"}));
    QCOMPARE(connections.size(), order.size());
    QVERIFY(card()->exists(kFolder, "GOPR0001.JPG"));
    QVERIFY(!card()->exists(kFolder, "GOPR0004.JPG"));
    QVERIFY(!catalogue.isDeleting());
}

// How long a deletion waits for the camera's answer.  A HERO4 deletion's
// answer is read while bytes keep coming, each gap under 3 s of silence,
// never for longer than 10 s in all, and no further than 64 KiB; only its
// status line counts.  A HERO3 deletion's answer must be whole within 5 s,
// however its bytes come, and hold no more than 64 KiB.  The answers come
// from a peer at the camera's address, in pieces `gapMs` apart by the
// test's clock (an empty first piece is a pause before the first byte); a
// row whose wait ends the deletion has it end exactly at `endsAtMs` (0: it
// ends by itself, the clock standing still).  The deletion's code is the
// same in both programs: its waits are taken in remote_ui_a's build.
void TestMediaCatalogue::deletionWaits_data()
{
    if (kVariantB)
        QSKIP("the deletion's waits are taken in the other program's build");
    QTest::addColumn<bool>("hero3");
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<bool>("endless");  // the last piece again and again
    QTest::addColumn<bool>("close");    // closed after the last piece
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("endsAtMs");
    using L = QList<QByteArray>;
    const QByteArray ok = "HTTP/1.0 200 OK\r\n\r\n";
    // HERO4: a pause a millisecond short of the silence, then as long as
    // it; gaps under the silence with the status line whole 4 ms short of
    // the deadline.
    QTest::newRow("HERO4, an answer after a pause just inside the silence")
        << false << L{"", ok} << 2999 << false << true << 0 << 0;
    QTest::newRow("HERO4, a pause as long as the silence")
        << false << L{"", ok} << 3000 << false << true << -1 << 3000;
    QTest::newRow("HERO4, pauses inside the silence, the answer just inside the deadline")
        << false << L{"", "H", "TTP/", "1.0 ", "2", "00", " OK\r\n", "\r\n"} << 1428 << false << true << 0
        << 0;
    // Bytes keep coming: the deadline ends the read, with the status seen.
    QTest::newRow("HERO4, an answer that keeps coming as long as the deadline")
        << false << L{"HTTP/1.0 200 OK\r\n", " "} << 1000 << true << false << 0 << 10000;
    // At its size bound the read waits for the silence; past it, it ends.
    QTest::newRow("HERO4, an answer of 64 KiB")
        << false << L{ok + QByteArray(64 * 1024 - ok.size(), ' ')} << 0 << false << false << 0 << 3000;
    QTest::newRow("HERO4, an answer of 64 KiB and a byte")
        << false << L{ok + QByteArray(64 * 1024 + 1 - ok.size(), ' ')} << 0 << false << false << 0 << 0;
    // HERO3: an answer a millisecond short of the time-out; then bytes
    // every second, which do not put the time-out off.
    QTest::newRow("HERO3, an answer just inside the time-out")
        << true << L{"", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n"} << 4999 << false << true << 0 << 0;
    QTest::newRow("HERO3, an answer that keeps coming as long as the time-out")
        << true << L{ok, "x", "x", "x", "x", "x", "x", "x"} << 1000 << false << true << -1 << 5000;
    for (const int size : {64 * 1024, 64 * 1024 + 1}) {
        QTest::newRow(size > 64 * 1024 ? "HERO3, an answer of 64 KiB and a byte"
                                       : "HERO3, an answer of 64 KiB")
            << true
            << L{"HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(size) + "\r\n\r\n",
                 QByteArray(size, 'x')}
            << 0 << false << true << (size > 64 * 1024 ? -1 : 0) << 0;
    }
}

void TestMediaCatalogue::deletionWaits()
{
    QFETCH(bool, hero3);
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(int, gapMs);
    QFETCH(bool, endless);
    QFETCH(bool, close);
    QFETCH(int, result);
    QFETCH(int, endsAtMs);
    SteppedPeer peer(hero3 ? 80 : 8080);
    QVERIFY(peer.listening());
    if (hero3 && endsAtMs > 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not answer"));
    thumbnaildata catalogue;
    ClockSteps steps;
    CatalogueTestAccess::setClock(catalogue, [&steps] { return steps.now; });
    steps.timersFire = [&] { CatalogueTestAccess::deletionTimersFire(catalogue); };
    steps.ended = [&] { return !catalogue.isDeleting(); };
    // A HERO3 answer's head is not counted, and only its time-out runs.
    steps.taken = [&](qint64 bytes) {
        return hero3 || CatalogueTestAccess::deleteBytesTaken(catalogue) >= bytes;
    };
    QObject context;
    QVector<int> results;
    int reports = 0;
    catalogue.deleteFiles(
        {thumbnaildata::deletion::file(hero3 ? 0 : 1, kPassword.toUtf8(), kFolder, "GOPR0001.JPG")}, &context,
        [&](const QVector<int>& r) {
            results = r;
            ++reports;
        });
    QVERIFY(waitFor([&] { return peer.requests() == 1; }));
    const StepOutcome out = stepTransfer(steps, peer, pieces, gapMs, endless, close, endsAtMs);
    QCOMPARE(out.endedAt, endsAtMs > 0 ? qint64(endsAtMs) : qint64(-1));
    QVERIFY(waitFor([&] { return reports > 0; }));
    QCOMPARE(reports, 1);
    QCOMPARE(results, QVector<int>{result});
    QCOMPARE(peer.requests(), 1);
}

// A run that stops at a failure sends nothing after the request the camera
// refused, wherever in the run that comes, and tells every result up to it;
// a run that goes on sends them all.  The camera refuses a member of the
// group that it no longer has.
void TestMediaCatalogue::deletionRunStopsAtItsFailure_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("refused");  // which request, from 1
    QTest::addColumn<bool>("stop");
    QTest::newRow("HERO4, the first refused") << kHero4 << 1 << true;
    QTest::newRow("HERO4, the second refused") << kHero4 << 2 << true;
    QTest::newRow("HERO4, the third refused") << kHero4 << 3 << true;
    QTest::newRow("HERO3, the second refused") << kHero3 << 2 << true;
    QTest::newRow("HERO3, the third refused") << kHero3 << 3 << true;
    QTest::newRow("HERO4, the second refused, the run goes on") << kHero4 << 2 << false;
    QTest::newRow("HERO3, the third refused, the run goes on") << kHero3 << 3 << false;
}

void TestMediaCatalogue::deletionRunStopsAtItsFailure()
{
    QFETCH(QString, model);
    QFETCH(int, refused);
    QFETCH(bool, stop);
    QVERIFY(startSim(model));
    const QStringList members = card()->addGroup(kFolder, 7, 'b', 1, 5);
    QCOMPARE(members.size(), 5);
    QVERIFY(card()->remove(kFolder, members.at(refused - 1), false));
    const bool hero4 = model == kHero4;
    QVector<thumbnaildata::deletion> requests;
    for (const QString& member : members)
        requests << thumbnaildata::deletion::file(hero4 ? 1 : 0, kPassword.toUtf8(), kFolder, member);

    thumbnaildata catalogue;
    const QVector<int> results =
        catalogue_test::runDeletions(catalogue, requests, stop ? thumbnaildata::StopAtFailure : 0);
    const int sent = stop ? refused : members.size();
    QVector<int> expected(sent, 0);
    expected[refused - 1] = -1;
    QCOMPARE(results, expected);
    // Exactly the requests up to the refused one (or all) reached the camera.
    QStringList names;
    for (const QByteArray& target : targets(sim(), hero4 ? 8080 : 80))
        names << QString::fromLatin1(target).section(QLatin1Char('/'), -1);
    QCOMPARE(names, members.mid(0, sent));
    QVERIFY(sim()->requests(hero4 ? 80 : 8080).isEmpty());
    for (int i = 0; i < members.size(); ++i)
        QVERIFY2(card()->exists(kFolder, members.at(i)) == (i >= sent), qPrintable(members.at(i)));
    QVERIFY(!catalogue.isDeleting());
}

QTEST_GUILESS_MAIN(TestMediaCatalogue)
#include "tst_media_catalogue.moc"
