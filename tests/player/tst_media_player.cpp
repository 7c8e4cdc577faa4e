// The player against real streams on 127.0.0.1: the HERO4's transport stream
// over UDP, the HERO3's HLS, and camera videos from a file or over HTTP.
#include "hls_live_source.h"
#include "http_stream_server.h"
#include "media_player.h"
#include "test_media.h"
#include "test_root.h"
#include "udp_ts_sender.h"

#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <mutex>

using camera_sim::stream::HlsLiveSource;
using camera_sim::stream::HttpStreamServer;
using camera_sim::stream::StreamPattern;
using camera_sim::stream::StreamReply;
using camera_sim::stream::UdpTsSender;
using ombra::player::MediaPlayer;
using ombra::player::MediaStatus;
using ombra::player::PlayerError;

namespace {

// Upper bound in milliseconds for each polled wait below; a QTRY check returns as soon as its
// condition holds, so the full 20 s is spent only when a check is about to fail.
constexpr int kWaitMs = 20000;
// The locations the player is asked to play; the senders and servers in these tests run on
// loopback, and each test sets up TestRoot and pointCameraPreview before playing one of these.
const char* const kUdpPreview = "udp://10.5.5.9:8554";
const char* const kHlsPreview = "http://10.5.5.9:8080/live/amba.m3u8";
const char* const kCameraClip = "http://10.5.5.9:8080/videos/DCIM/100GOPRO/GOPR0001.LRV";
// Tests that play this path first write the clip bytes to it through root.writeFile, so it exists
// only inside that test's TestRoot.
const char* const kBoardClip = "/mnt/disk1/GOPR0001.LRV";

// Turns each recorded mediaStatusChanged emission into its status as an int, in emission order, so
// a whole sequence can be compared against a QList<int> of enum values.
QList<int> statuses(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& arguments : spy)
        values << arguments.at(0).value<MediaStatus>();
    return values;
}

// Reads the first argument of each recorded positionChanged emission as milliseconds, in emission
// order, for the monotonicity checks.
QList<qint64> positions(const QSignalSpy& spy)
{
    QList<qint64> values;
    for (const QList<QVariant>& arguments : spy)
        values << arguments.at(0).toLongLong();
    return values;
}

// The player on the HERO4 preview's UDP port, in a sysroot of its own, and a
// sender on loopback that plays the camera.
struct UdpPreview {
    // Members are built in declaration order: the root exists before the port is taken, and the
    // spy connects to a player that is already constructed.
    TestRoot root;
    // The port the sender aims at on loopback while the player is given kUdpPreview.
    const quint16 port = pointCameraPreview();
    UdpTsSender sender;
    MediaPlayer player;
    RecordingSink sink;
    // Counts every error the player emits for as long as the fixture lives, so tests can check the
    // count after the stream ends.
    QSignalSpy errors{&player, &MediaPlayer::error};

    // Installing the sink here means every picture the player shows from the first play on is
    // counted and recorded.
    UdpPreview() { player.setRenderer(&sink); }

    // Plays the preview and sends a stream once through; returns why it
    // could not, or an empty text.
    QString playOnce(const QString& tsFile)
    {
        // The file is loaded before play() so a bad stream returns its error without starting the
        // player; the false third argument to start() sends the stream once instead of looping it.
        QString error;
        if (!sender.load(tsFile, &error))
            return error;
        player.play(kUdpPreview);
        if (!sender.start(QHostAddress::LocalHost, port, false, &error))
            return error;
        return QString();
    }
};

// Serves one file at the camera's video path, with byte ranges.
StreamReply serveFile(const QByteArray& bytes, const QByteArray& path)
{
    // A request for any other path gets the reply exactly as default-constructed, with no status
    // or body set here; the matching path gets the whole clip as the body.
    StreamReply reply;
    if (path == "/videos/DCIM/100GOPRO/GOPR0001.LRV") {
        reply.status = 200;
        reply.addHeader("Content-Type", "video/mp4");
        reply.body = bytes;
    }
    return reply;
}

}  // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that the slot of the
// same name is run once for.
class tst_media_player : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void udpPreviewPlays();
    void udpPreviewShowsEachPictureWithoutWaitingForTheNext();
    void udpPreviewWhosePacketsJoinPicturesIsParsed();
    void hlsPreviewPlays();
    void pauseHoldsLivePicturesAndResumes();
    void stopWhileWaitingInANestedLoop_data();
    void stopWhileWaitingInANestedLoop();
    void stopOnASilentSocket_data();
    void stopOnASilentSocket();
    void resetDemuxerAfterTheSourceCutsTheStream();
    void clearQueueDropsWaitingPictures();
    void seekAFile_data();
    void seekAFile();
    void fileEndsWithFinishedThenStopped();
    void pictureRestartsAfterRendererShownAgainOnlyWithAWidget();

private:
    // Built once in initTestCase; m_clip holds the clip's bytes, which the file tests write to
    // kBoardClip and seekAFile serves over HTTP.
    TestMedia m_media;
    QByteArray m_clip;
};

// Runs once before any test; if making the media fails, QVERIFY2 stops here with its error text.
void tst_media_player::initTestCase()
{
    QString error;
    QVERIFY2(m_media.make(&error), qPrintable(error));
    QFile clip(m_media.clip);
    QVERIFY(clip.open(QIODevice::ReadOnly));
    m_clip = clip.readAll();
}

void tst_media_player::udpPreviewPlays()
{
    TestRoot root;
    const quint16 port = pointCameraPreview();
    UdpTsSender sender;
    QString error;
    QVERIFY2(sender.load(m_media.stream, &error), qPrintable(error));
    QVERIFY2(sender.start(QHostAddress::LocalHost, port, true, &error), qPrintable(error));

    // The second constructor argument is handed back unchanged by sharedState(), which the
    // QCOMPARE below checks by pointer.
    QObject shared;
    MediaPlayer player(nullptr, &shared);
    QCOMPARE(player.sharedState(), &shared);
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy started(&player, &MediaPlayer::started);
    QSignalSpy first(&player, &MediaPlayer::firstFrame);
    QSignalSpy startVideo(&player, &MediaPlayer::sig_start_video);
    QSignalSpy status(&player, &MediaPlayer::mediaStatusChanged);
    QSignalSpy errors(&player, &MediaPlayer::error);

    // Every spy is connected before play(), so the very first emissions are recorded too.
    player.play(kUdpPreview);
    // play() returns at once; everything else comes later.
    QVERIFY(player.isPlaying());
    // Straight after play() the player already reports playing, yet no status or started() has
    // been emitted; both can only arrive once the event loop runs.
    QVERIFY(!player.isPaused());
    QCOMPARE(status.count(), 0);
    QCOMPARE(started.count(), 0);

    // The sender loops (true above), so pictures keep coming until the test ends; ten is enough to
    // check size and ordering.
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 10, kWaitMs);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(started.count(), 1);
    QCOMPARE(first.count(), 1);
    QCOMPARE(startVideo.count(), 1);
    // Only the first two statuses are compared, so any later status changes do not affect the
    // test.
    QCOMPARE(statuses(status).mid(0, 2),
             (QList<int>{ombra::player::LoadingMedia, ombra::player::LoadedMedia}));
    QCOMPARE(sink.last.width(), 320);
    QCOMPARE(sink.last.height(), 240);
    // Timestamps must rise strictly from one shown picture to the next, so no picture is repeated
    // or shown out of order.
    for (int i = 1; i < sink.timestamps.size(); ++i)
        QVERIFY(sink.timestamps[i] > sink.timestamps[i - 1]);
    // A live stream has neither a length nor a position.
    QCOMPARE(player.duration(), qint64(0));
    QCOMPARE(player.position(), qint64(0));
}

void tst_media_player::udpPreviewShowsEachPictureWithoutWaitingForTheNext()
{
    UdpPreview preview;
    QVector<qint64> sent;
    std::mutex sentMutex;
    // The sender reports each picture it sends with its 90 kHz timestamp; only the first argument
    // is used.
    preview.sender.setFrameSentCallback([&](qint64 pts90k, qint64) {
        std::lock_guard<std::mutex> lock(sentMutex);
        // Converts 90 kHz ticks to milliseconds, rounding to nearest: 3003 ticks give 3048 / 90 =
        // 33 ms, and 135 ticks give 180 / 90 = 2 ms instead of 1.
        sent << (pts90k + 45) / 90;
    });
    QCOMPARE(preview.playOnce(m_media.stream), QString());
    QTRY_VERIFY_WITH_TIMEOUT(preview.sender.isDone(), kWaitMs);
    const RecordingSink& sink = preview.sink;

    // The last picture sent stays with the demuxer: in a transport stream
    // whose video packets carry no length, its end is known only when the
    // next one starts.  Every picture before it is shown without waiting for
    // its successor, as FFmpeg's parser would make it wait.
    std::lock_guard<std::mutex> lock(sentMutex);
    // The lock above is taken only after isDone(), when no more pictures are sent, so holding it
    // through the waits below does not stall the sender's callback.
    QVERIFY(sent.size() > 100);
    // The second-to-last picture sent must be the last one shown; the 300 ms pause that follows
    // checks that the held final picture never appears.
    QTRY_COMPARE_WITH_TIMEOUT(sink.last.timestamp(), sent.at(sent.size() - 2), 5000);
    QTest::qWait(300);
    QCOMPARE(sink.last.timestamp(), sent.at(sent.size() - 2));
    QCOMPARE(preview.errors.count(), 0);
}

void tst_media_player::udpPreviewWhosePacketsJoinPicturesIsParsed()
{
    UdpPreview preview;
    QCOMPARE(preview.playOnce(m_media.joined), QString());
    const RecordingSink& sink = preview.sink;
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 1, kWaitMs);
    // Both counters are sampled after the first shown picture, so decoded and sent pictures are
    // counted from the same point.
    const qint64 decodedBefore = preview.player.picturesDecoded();
    const int packetsBefore = preview.sender.picturesSent();
    QTRY_VERIFY_WITH_TIMEOUT(preview.sender.isDone(), kWaitMs);

    // Each PES packet the sender sent from then on held two pictures: all of
    // them are decoded (the decoder alone would take one a packet), but the
    // last three, which the demuxer and the parser hold.  The decoder is
    // waited for, however late the machine lets it catch up.
    const int pictures = 2 * (preview.sender.picturesSent() - packetsBefore);
    // Fewer than 80 pictures would make the six-picture tolerance too loose to mean much.
    QVERIFY2(pictures > 80, qPrintable(QString::number(pictures)));
    const auto decoded = [&] { return preview.player.picturesDecoded() - decodedBefore; };
    const auto told = [&] { return QString("%1 of %2 pictures decoded").arg(decoded()).arg(pictures); };
    QTRY_VERIFY2_WITH_TIMEOUT(decoded() >= pictures - 6, qPrintable(told()), kWaitMs);
    QTest::qWait(300);
    QVERIFY2(decoded() >= pictures - 6 && decoded() <= pictures + 4, qPrintable(told()));
    QCOMPARE(preview.errors.count(), 0);
    // Only non-decreasing is required here, unlike the strict check in udpPreviewPlays.
    for (int i = 1; i < sink.timestamps.size(); ++i)
        QVERIFY(sink.timestamps[i] >= sink.timestamps[i - 1]);
}

void tst_media_player::hlsPreviewPlays()
{
    HlsLiveSource hls;
    StreamPattern pattern;
    pattern.width = 320;
    pattern.height = 240;
    pattern.seconds = 6;
    QString error;
    QVERIFY2(hls.prepare(pattern, 1.0, &error), qPrintable(error));
    hls.start();
    // The server passes every request's method and path to the HLS source and returns its reply.
    HttpStreamServer server(
        [&](const QByteArray& method, const QByteArray& path) { return hls.handle(method, path); });
    QVERIFY(server.listen());

    TestRoot root;
    pointCameraPreview(server.port());
    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy started(&player, &MediaPlayer::started);
    QSignalSpy errors(&player, &MediaPlayer::error);
    player.play(kHlsPreview);

    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 10, kWaitMs);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(started.count(), 1);
    QCOMPARE(sink.last.width(), 320);
    const QList<QByteArray> requests = server.requests();
    // The playlist has to be the first request; the loop below then requires that at least one
    // segment was fetched.
    QCOMPARE(requests.value(0), QByteArray("/live/amba.m3u8"));
    bool segment = false;
    for (const QByteArray& path : requests)
        segment = segment || (path.startsWith("/live/amba_hls-") && path.endsWith(".ts"));
    QVERIFY2(segment, requests.join(' ').constData());
}

void tst_media_player::pauseHoldsLivePicturesAndResumes()
{
    TestRoot root;
    const quint16 port = pointCameraPreview();
    UdpTsSender sender;
    QCOMPARE(sendLooped(sender, m_media.stream, port), QString());
    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy paused(&player, &MediaPlayer::paused);
    QSignalSpy startVideo(&player, &MediaPlayer::sig_start_video);
    player.play(kUdpPreview);
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 3, kWaitMs);

    player.togglePause();
    // paused(true) comes within the call.
    QCOMPARE(paused.count(), 1);
    // paused() is emitted before togglePause() returns, carrying true on pause and false on
    // resume.
    QCOMPARE(paused.at(0).at(0).toBool(), true);
    QVERIFY(player.isPaused());
    QVERIFY(player.isPlaying());
    // The queue is cleared while paused; over the next 400 ms the shown count must not move.
    player.clearQueue();
    const int shown = sink.count;
    QTest::qWait(400);
    QCOMPARE(sink.count, shown);
    // A paused live stream keeps nothing waiting.
    QCOMPARE(player.getQueueSize(), 0);

    // Resuming also emits paused() within the call, this time carrying false.
    player.togglePause();
    QCOMPARE(paused.count(), 2);
    QCOMPARE(paused.at(1).at(0).toBool(), false);
    QVERIFY(!player.isPaused());
    // More than three new pictures show that playback really went on after resuming.
    QTRY_VERIFY_WITH_TIMEOUT(sink.count > shown + 3, kWaitMs);
    // The stream went on while paused: the picture is current, not where
    // it stopped (400 ms is 12 pictures).
    QVERIFY(qAbs(sink.timestamps.at(shown) - sink.timestamps.at(shown - 1)) > 200);
    // Pausing and resuming never emits sig_start_video again.
    QCOMPARE(startVideo.count(), 1);
}

void tst_media_player::stopWhileWaitingInANestedLoop_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("live stream") << true;
    QTest::newRow("camera video") << false;
}

void tst_media_player::stopWhileWaitingInANestedLoop()
{
    QFETCH(bool, live);
    TestRoot root;
    const quint16 port = pointCameraPreview();
    UdpTsSender sender;
    QCOMPARE(sendLooped(sender, m_media.stream, port), QString());
    QVERIFY(root.writeFile(kBoardClip, m_clip));

    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy stopped(&player, &MediaPlayer::stopped);
    player.play(live ? kUdpPreview : kBoardClip);
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 3, kWaitMs);

    // As the screens do it: wait for stopped() in a local event loop.
    QEventLoop loop;
    // Connected before stop() so the asynchronous stopped() cannot arrive unheard; quit() makes
    // exec() return 0.
    connect(&player, &MediaPlayer::stopped, &loop, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    // If stopped() never comes, the guard exits the loop with 1 and the QCOMPARE on exec() fails
    // rather than hanging.
    connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    guard.start(kWaitMs);
    // stop() clears isPlaying at once but emits stopped() only later, from the event loop, as the
    // next two checks confirm.
    player.stop();
    QVERIFY(!player.isPlaying());
    QCOMPARE(stopped.count(), 0);
    QCOMPARE(loop.exec(), 0);
    QCOMPARE(stopped.count(), 1);
    // A requested stop reports reason 0, the same reason a file that plays to its end reports.
    QCOMPARE(stopped.at(0).at(0).toInt(), 0);

    // Nothing more arrives, and a second stop says nothing.
    const int shown = sink.count;
    // A second stop on an already stopped player emits nothing and shows no further pictures.
    player.stop();
    QTest::qWait(200);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(sink.count, shown);
    QCOMPARE(player.getQueueSize(), 0);
}

void tst_media_player::stopOnASilentSocket_data()
{
    QTest::addColumn<bool>("afterPictures");
    QTest::newRow("silent from the start") << false;
    QTest::newRow("silent after pictures") << true;
}

void tst_media_player::stopOnASilentSocket()
{
    QFETCH(bool, afterPictures);
    TestRoot root;
    const quint16 port = pointCameraPreview();
    UdpTsSender sender;
    QString error;
    // Loaded but not started: in the first row the player's socket receives nothing at all.
    QVERIFY(sender.load(m_media.stream, &error));

    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy stopped(&player, &MediaPlayer::stopped);
    QSignalSpy errors(&player, &MediaPlayer::error);
    player.play(kUdpPreview);
    if (afterPictures) {
        QVERIFY(sender.start(QHostAddress::LocalHost, port, true, &error));
        QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 3, kWaitMs);
        // Turns sending off without stopping the sender, so it can be turned back on later.
        sender.setSending(false);
    }
    // The reader now blocks on a socket that receives nothing.
    QTest::qWait(300);
    // Stopping must finish even though the reader is waiting on a socket that gets no data, and
    // must not raise an error.
    player.stop();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kWaitMs);
    QCOMPARE(errors.count(), 0);

    // The blocked read was given up and its socket closed: a new play binds
    // the same port and receives.
    const int shown = sink.count;
    // Reusing the same port shows the earlier socket was released; in the second row the sender is
    // already running and only needs sending switched back on.
    player.play(kUdpPreview);
    sender.setSending(true);
    if (!afterPictures)
        QVERIFY(sender.start(QHostAddress::LocalHost, port, true, &error));
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= shown + 3, kWaitMs);
    QCOMPARE(errors.count(), 0);
}

void tst_media_player::resetDemuxerAfterTheSourceCutsTheStream()
{
    TestRoot root;
    const quint16 port = pointCameraPreview();
    UdpTsSender sender;
    QCOMPARE(sendLooped(sender, m_media.stream, port), QString());
    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy started(&player, &MediaPlayer::started);
    QSignalSpy first(&player, &MediaPlayer::firstFrame);
    QSignalSpy startVideo(&player, &MediaPlayer::sig_start_video);
    QSignalSpy status(&player, &MediaPlayer::mediaStatusChanged);
    QSignalSpy stopped(&player, &MediaPlayer::stopped);
    player.play(kUdpPreview);
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 3, kWaitMs);

    sender.setSending(false);
    QTest::qWait(300);
    // Cleared so the check below sees only the statuses emitted after the reset.
    status.clear();
    // Resetting keeps the player playing; it reports LoadingMedia again and, once data returns,
    // emits firstFrame, started and sig_start_video a second time without ever emitting stopped.
    player.reset_demuxer();
    QVERIFY(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(ombra::player::LoadingMedia), kWaitMs);
    const int shown = sink.count;
    sender.setSending(true);
    QTRY_COMPARE_WITH_TIMEOUT(first.count(), 2, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= shown + 3, kWaitMs);
    QCOMPARE(started.count(), 2);
    QCOMPARE(startVideo.count(), 2);
    QCOMPARE(stopped.count(), 0);
}

void tst_media_player::clearQueueDropsWaitingPictures()
{
    TestRoot root;
    QVERIFY(root.writeFile(kBoardClip, m_clip));
    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy finished(&player, &MediaPlayer::finished);
    QSignalSpy stopped(&player, &MediaPlayer::stopped);
    player.play(kBoardClip);
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 1, kWaitMs);
    player.togglePause();
    // Paused, the decoder fills the queue and waits.
    QTRY_VERIFY_WITH_TIMEOUT(player.getQueueSize() >= 2, kWaitMs);
    // Clearing empties the queue before the call returns, which the next check confirms
    // immediately.
    player.clearQueue();
    QCOMPARE(player.getQueueSize(), 0);
    // Resumed after the clear, the file still plays to its end: one finished() and a stop reason
    // of 0.
    player.togglePause();
    // The play still ends as a play ends.
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kWaitMs);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toInt(), 0);
}

void tst_media_player::seekAFile_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::addColumn<bool>("paused");
    QTest::newRow("board file, paused") << false << true;
    QTest::newRow("board file, playing") << false << false;
    QTest::newRow("camera video over HTTP, paused") << true << true;
    QTest::newRow("camera video over HTTP, playing") << true << false;
}

void tst_media_player::seekAFile()
{
    QFETCH(bool, overHttp);
    QFETCH(bool, paused);
    // Captured by value, so the handler holds its own copy of the bytes.
    const QByteArray clip = m_clip;
    HttpStreamServer server(
        [clip](const QByteArray&, const QByteArray& path) { return serveFile(clip, path); });
    QVERIFY(server.listen());
    TestRoot root;
    pointCameraPreview(server.port());
    QVERIFY(root.writeFile(kBoardClip, m_clip));

    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy started(&player, &MediaPlayer::started);
    QSignalSpy errors(&player, &MediaPlayer::error);
    player.play(overHttp ? kCameraClip : kBoardClip);
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 2, kWaitMs);
    QVERIFY(player.isSeekable());
    // The test clip lasts 4 s; 100 ms of slack is allowed.
    QVERIFY(qAbs(player.duration() - 4000) <= 100);
    QTime position;
    QTime duration;
    // The duration given here is in whole seconds and must agree with duration() truncated: 4010
    // ms gives 4 on both sides.
    player.getCurrPlayTime(&position, &duration);
    QCOMPARE(duration.hour() * 3600 + duration.minute() * 60 + duration.second(),
             int(player.duration() / 1000));

    // Pausing before the spy is created means only positions from the seek onwards are recorded.
    if (paused)
        player.togglePause();
    QSignalSpy moved(&player, &MediaPlayer::positionChanged);
    player.setPosition(2500);
    QTRY_VERIFY_WITH_TIMEOUT(moved.count() >= 1, kWaitMs);
    const qint64 landed = moved.at(0).at(0).toLongLong();
    // The first reported position must land within 100 ms after the 2500 ms target.
    QVERIFY2(landed >= 2500 && landed < 2600, qPrintable(QString::number(landed)));
    // Even while paused, a picture from near the target must be shown, so the shown timestamps
    // span at least 2400 ms.
    QVERIFY(sink.timestamps.last() - sink.timestamps.first() >= 2400);
    QCOMPARE(errors.count(), 0);
    // Paused, the seek reports its position exactly once and the player stays paused.
    if (paused) {
        QCOMPARE(player.position(), landed);
        QVERIFY(player.isPaused());
        QTest::qWait(300);
        QCOMPARE(moved.count(), 1);
        // Resuming goes on from the new position.
        player.togglePause();
    }
    // After resuming, or when never paused, positions keep rising strictly, and a seek never emits
    // started() again.
    QTRY_VERIFY_WITH_TIMEOUT(moved.count() >= 5, kWaitMs);
    const QList<qint64> values = positions(moved);
    for (int i = 1; i < values.size(); ++i)
        QVERIFY(values[i] > values[i - 1]);
    QCOMPARE(started.count(), 1);
}

void tst_media_player::fileEndsWithFinishedThenStopped()
{
    TestRoot root;
    QVERIFY(root.writeFile(kBoardClip, m_clip));
    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QStringList order;
    connect(&player, &MediaPlayer::mediaStatusChanged, this, [&](MediaStatus s) {
        // Records the statuses, finished() and stopped() in the order they arrive, so the expected
        // sequence can be checked as a single list.
        if (s == ombra::player::EndOfMedia)
            order << "end of media";
    });
    // Records whether the player still reports playing when finished() arrives; the expected list
    // requires that it does not.
    connect(&player, &MediaPlayer::finished, this,
            [&] { order << (player.isPlaying() ? "finished while playing" : "finished"); });
    connect(&player, &MediaPlayer::stopped, this,
            [&](int reason) { order << QString("stopped %1").arg(reason); });
    QSignalSpy moved(&player, &MediaPlayer::positionChanged);
    player.play(kBoardClip);
    // Waits for three entries, then another 100 ms so that any extra signal would show up in the
    // list.
    QTRY_VERIFY_WITH_TIMEOUT(order.size() >= 3, kWaitMs);
    QTest::qWait(100);
    QCOMPARE(order, (QStringList{"end of media", "finished", "stopped 0"}));
    QVERIFY(!player.isPlaying());
    // Every picture of the 4 s at 30 per second was shown, in order.
    QCOMPARE(sink.count, 120);
    const QList<qint64> values = positions(moved);
    // Positions run from 0 to within 100 ms of the 4 s end.
    QCOMPARE(values.first(), qint64(0));
    QVERIFY(values.last() >= 3900);
}

void tst_media_player::pictureRestartsAfterRendererShownAgainOnlyWithAWidget()
{
    // A sink without a widget is never "shown again": one start per play.
    TestRoot root;
    // The sink has no widget, so only play() and reset_demuxer() start the picture; each raises
    // sig_start_video once.
    QVERIFY(root.writeFile(kBoardClip, m_clip));
    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy startVideo(&player, &MediaPlayer::sig_start_video);
    player.play(kBoardClip);
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 10, kWaitMs);
    QCOMPARE(startVideo.count(), 1);
    player.reset_demuxer();
    // A reset on a file counts as a new start, just as it does for a live stream.
    QTRY_COMPARE_WITH_TIMEOUT(startVideo.count(), 2, kWaitMs);
}

// Uses a core application with no GUI; the QTRY macros and qWait drive its event loop.
QTEST_GUILESS_MAIN(tst_media_player)
#include "tst_media_player.moc"
