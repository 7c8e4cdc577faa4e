// Each way a play can fail, with the code the player reports for it and what
// it does afterwards.
#include "hls_live_source.h"
#include "http_stream_server.h"
#include "media_player.h"
#include "test_media.h"
#include "test_root.h"
#include "udp_ts_sender.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

using camera_sim::stream::HlsLiveSource;
using camera_sim::stream::HttpStreamServer;
using camera_sim::stream::StreamPattern;
using camera_sim::stream::StreamReply;
using camera_sim::stream::UdpTsSender;
using ombra::player::MediaPlayer;
using ombra::player::MediaStatus;
using ombra::player::PlayerError;

namespace {

constexpr int kWaitMs = 25000;
// The open time-out of the play that must run into it; every other play
// gets kWaitMs, so that a slow opening on a busy machine is not read as a
// silent camera.
constexpr int kShortOpenMs = 1000;

enum class Scenario {
    Refused,
    NotFound,
    NotMedia,
    ProtocolRefused,
    OpenTimeout,
    NoVideo,
    LiveStreamBreaks,
    LiveStreamBreaksWithoutLink,
};

int errorCode(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<PlayerError>().error();
}

bool hasStatus(const QSignalSpy& spy, MediaStatus status)
{
    for (const QList<QVariant>& arguments : spy) {
        if (arguments.at(0).value<MediaStatus>() == status)
            return true;
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(Scenario)

class tst_player_errors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void failures_data();
    void failures();
    void undecodableLiveStreamStopsWhenNobodyAnswers();
    void undecodableLiveStreamResetByTheProgram();
    void failedSourceRetriesWithResetDemuxer();
    void seekOnALiveStreamFailsButAnswers();
    void failedPlayShowsNoLaterPicture();
    void playlistCannotLeadElsewhere_data();
    void playlistCannotLeadElsewhere();

private:
    TestMedia m_media;
    std::unique_ptr<HlsLiveSource> m_hls;
};

void tst_player_errors::initTestCase()
{
    QString error;
    QVERIFY2(m_media.make(&error), qPrintable(error));
    m_hls = std::make_unique<HlsLiveSource>();
    StreamPattern pattern;
    pattern.width = 320;
    pattern.height = 240;
    pattern.seconds = 6;
    QVERIFY2(m_hls->prepare(pattern, 1.0, &error), qPrintable(error));
    m_hls->start();
}

void tst_player_errors::failures_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("invalidMedia");

    QTest::newRow("camera refuses the connection") << Scenario::Refused << 1 << true;
    QTest::newRow("camera answers 404") << Scenario::NotFound << 2 << true;
    QTest::newRow("camera answers with no media") << Scenario::NotMedia << 2 << true;
    QTest::newRow("protocol refused") << Scenario::ProtocolRefused << 2 << true;
    QTest::newRow("silent camera while opening") << Scenario::OpenTimeout << 3 << true;
    QTest::newRow("media without video") << Scenario::NoVideo << 4 << true;
    QTest::newRow("live stream breaks off") << Scenario::LiveStreamBreaks << 13 << false;
    QTest::newRow("live stream breaks off, Wi-Fi lost")
        << Scenario::LiveStreamBreaksWithoutLink << 15 << false;
}

void tst_player_errors::failures()
{
    QFETCH(Scenario, scenario);
    QFETCH(int, code);
    QFETCH(bool, invalidMedia);

    HlsLiveSource* hls = m_hls.get();
    HttpStreamServer server([hls](const QByteArray& method, const QByteArray& path) {
        if (HlsLiveSource::handles(path))
            return hls->handle(method, path);
        StreamReply reply;
        if (path == "/videos/DCIM/100GOPRO/GOPR0002.LRV") {
            reply.status = 200;
            reply.addHeader("Content-Type", "video/mp4");
            reply.body = QByteArray("this is not a video, only text. ").repeated(64);
        }
        return reply;
    });
    QVERIFY(server.listen());
    TestRoot root;
    const quint16 httpPort = scenario == Scenario::Refused ? freeTcpPort() : server.port();
    pointCameraPreview(httpPort);
    QFile sound(m_media.soundOnly);
    QVERIFY(sound.open(QIODevice::ReadOnly));
    QVERIFY(root.writeFile("/mnt/disk1/sound.mp4", sound.readAll()));

    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    int wifiState = 0;
    ombra::player::ProgramState state;
    state.wifiState = &wifiState;
    player.setProgramState(state);
    player.setOpenTimeout(scenario == Scenario::OpenTimeout ? kShortOpenMs : kWaitMs);
    QSignalSpy errors(&player, &MediaPlayer::error);
    QSignalSpy status(&player, &MediaPlayer::mediaStatusChanged);
    QSignalSpy stopped(&player, &MediaPlayer::stopped);

    switch (scenario) {
        case Scenario::Refused:
            player.play("http://10.5.5.9:8080/videos/DCIM/100GOPRO/GOPR0001.LRV");
            break;
        case Scenario::NotFound:
            player.play("http://10.5.5.9:8080/videos/DCIM/100GOPRO/MISSING.LRV");
            break;
        case Scenario::NotMedia:
            player.play("http://10.5.5.9:8080/videos/DCIM/100GOPRO/GOPR0002.LRV");
            break;
        case Scenario::ProtocolRefused:
            player.play("concat:/etc/passwd|/etc/hostname");
            break;
        case Scenario::OpenTimeout:
            player.play("udp://10.5.5.9:8554");
            break;
        case Scenario::NoVideo:
            player.play("/mnt/disk1/sound.mp4");
            break;
        case Scenario::LiveStreamBreaks:
        case Scenario::LiveStreamBreaksWithoutLink:
            player.play("http://10.5.5.9:8080/live/amba.m3u8");
            QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 3, kWaitMs);
            QCOMPARE(errors.count(), 0);
            if (scenario == Scenario::LiveStreamBreaksWithoutLink)
                wifiState = -1;
            // The camera goes away.
            server.close();
            break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWaitMs);
    QCOMPARE(errorCode(errors, 0), code);
    QVERIFY(!errors.at(0).at(0).value<PlayerError>().string().isEmpty());
    QCOMPARE(hasStatus(status, ombra::player::InvalidMedia), invalidMedia);
    // After an error the player waits, still playing, for the program to
    // decide: reset, play or stop.
    QTest::qWait(200);
    QCOMPARE(errors.count(), 1);
    QVERIFY(player.isPlaying());
    QCOMPARE(stopped.count(), 0);
    player.stop();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kWaitMs);
}

void tst_player_errors::undecodableLiveStreamStopsWhenNobodyAnswers()
{
    TestRoot root;
    const quint16 port = pointCameraPreview();
    UdpTsSender sender;
    QCOMPARE(sendLooped(sender, m_media.headerless, port), QString());
    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy errors(&player, &MediaPlayer::error);
    QSignalSpy stopped(&player, &MediaPlayer::stopped);
    player.play("udp://10.5.5.9:8554");
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kWaitMs);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errorCode(errors, 0), 14);
    // Not 0: the play ended on pictures that do not decode.
    QCOMPARE(stopped.at(0).at(0).toInt(), 14);
    QVERIFY(!player.isPlaying());
    QCOMPARE(sink.count, 0);
}

void tst_player_errors::undecodableLiveStreamResetByTheProgram()
{
    TestRoot root;
    const quint16 port = pointCameraPreview();
    UdpTsSender sender;
    QCOMPARE(sendLooped(sender, m_media.headerless, port), QString());
    MediaPlayer player;
    QSignalSpy stopped(&player, &MediaPlayer::stopped);
    QSignalSpy status(&player, &MediaPlayer::mediaStatusChanged);
    int resets = 0;
    connect(&player, &MediaPlayer::error, this, [&](const PlayerError& e) {
        if (e.error() == 14) {
            ++resets;
            player.reset_demuxer();
        }
    });
    player.play("udp://10.5.5.9:8554");
    QTRY_VERIFY_WITH_TIMEOUT(resets >= 1, kWaitMs);
    status.clear();
    QTRY_VERIFY_WITH_TIMEOUT(hasStatus(status, ombra::player::LoadedMedia), kWaitMs);
    QVERIFY(player.isPlaying());
    QCOMPARE(stopped.count(), 0);
}

void tst_player_errors::failedSourceRetriesWithResetDemuxer()
{
    // The live preview's recovery: a retryable code, then reset_demuxer()
    // until the camera answers.
    HlsLiveSource* hls = m_hls.get();
    HttpStreamServer server(
        [hls](const QByteArray& method, const QByteArray& path) { return hls->handle(method, path); });
    const quint16 port = freeTcpPort();
    TestRoot root;
    pointCameraPreview(port);
    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy errors(&player, &MediaPlayer::error);
    QSignalSpy started(&player, &MediaPlayer::started);
    player.play("http://10.5.5.9:8080/live/amba.m3u8");
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWaitMs);
    QCOMPARE(errorCode(errors, 0), 1);
    QVERIFY(server.listen(port));
    player.reset_demuxer();
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 3, kWaitMs);
    QCOMPARE(started.count(), 1);
    QCOMPARE(errors.count(), 1);
}

void tst_player_errors::seekOnALiveStreamFailsButAnswers()
{
    TestRoot root;
    const quint16 port = pointCameraPreview();
    UdpTsSender sender;
    QCOMPARE(sendLooped(sender, m_media.stream, port), QString());
    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy errors(&player, &MediaPlayer::error);
    QSignalSpy moved(&player, &MediaPlayer::positionChanged);
    player.play("udp://10.5.5.9:8554");
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 3, kWaitMs);
    player.setPosition(1000);
    QTRY_COMPARE_WITH_TIMEOUT(moved.count(), 1, kWaitMs);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errorCode(errors, 0), 5);
    QVERIFY(player.isPlaying());
}

// A camera video cut off in the middle: the decoder still holds pictures
// made before the cut when the failure is reported.  None of them shows
// afterwards, so no first picture can announce a start to a program that
// has already been told of the failure.  The play is paused from the start
// so that the pictures are surely waiting when the failure comes.
void tst_player_errors::failedPlayShowsNoLaterPicture()
{
    QFile file(m_media.stream);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    connect(&server, &QTcpServer::newConnection, &server, [&server, &whole] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &whole] {
                socket->setProperty("request", socket->property("request").toByteArray() + socket->readAll());
                if (!socket->property("request").toByteArray().contains("\r\n\r\n") ||
                    socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nContent-Length: " +
                              QByteArray::number(whole.size()) + "\r\n\r\n" + whole.left(whole.size() / 2));
                socket->disconnectFromHost();
            });
        }
    });
    TestRoot root;
    pointCameraPreview(server.serverPort());

    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy errors(&player, &MediaPlayer::error);
    QSignalSpy starts(&player, &MediaPlayer::sig_start_video);
    player.play("http://10.5.5.9:8080/videos/DCIM/100GOPRO/GOPR0001.MP4");
    player.togglePause();
    QVERIFY(player.isPaused());
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWaitMs);
    QCOMPARE(errorCode(errors, 0), int(PlayerError::StreamError));
    QTRY_VERIFY_WITH_TIMEOUT(player.getQueueSize() > 0, kWaitMs);
    QCOMPARE(sink.count, 0);
    // Going on shows nothing of the failed play.
    player.togglePause();
    QVERIFY(!player.isPaused());
    QTest::qWait(300);
    QCOMPARE(sink.count, 0);
    QCOMPARE(starts.count(), 0);
    QCOMPARE(errors.count(), 1);
    player.stop();
}

void tst_player_errors::playlistCannotLeadElsewhere_data()
{
    // A segment that names a playable stream on this machine's disk.
    QTest::addColumn<QString>("segment");
    QTest::newRow("file URL") << "file://%1";
    QTest::newRow("file protocol") << "file:%1";
    QTest::newRow("concatenation") << "concat:%1|%1";
}

void tst_player_errors::playlistCannotLeadElsewhere()
{
    QFETCH(QString, segment);
    const QByteArray target = segment.arg(m_media.stream).toUtf8();
    const QByteArray playlist =
        "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n"
        "#EXTINF:1.000,\n" +
        target + "\n#EXTINF:1.000,\n" + target + "\n";
    HttpStreamServer server([playlist](const QByteArray&, const QByteArray& path) {
        StreamReply reply;
        if (path == "/live/amba.m3u8") {
            reply.status = 200;
            reply.addHeader("Content-Type", "application/vnd.apple.mpegurl");
            reply.body = playlist;
        }
        return reply;
    });
    QVERIFY(server.listen());
    TestRoot root;
    pointCameraPreview(server.port());
    MediaPlayer player;
    player.setOpenTimeout(1500);
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy errors(&player, &MediaPlayer::error);
    player.play("http://10.5.5.9:8080/live/amba.m3u8");
    QTRY_VERIFY_WITH_TIMEOUT(errors.count() >= 1, kWaitMs);
    // The playlist was read, the file never: no picture.
    QVERIFY(server.requests().contains("/live/amba.m3u8"));
    QCOMPARE(sink.count, 0);
}

QTEST_GUILESS_MAIN(tst_player_errors)
#include "tst_player_errors.moc"
