// The live picture of a simulated camera reaches the player: a HERO4's
// transport stream over UDP once the stream is started, and a HERO3's HLS
// preview once the preview is switched on.
#include "camera_simulator.h"
#include "live_streams.h"
#include "media_player.h"
#include "test_media.h"
#include "test_root.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

using camera_sim::CameraSimulator;
using camera_sim::SimOptions;
using ombra::player::MediaPlayer;

namespace {

constexpr int kWaitMs = 20000;

// Sends one GET to the simulator and returns the HTTP status.
int get(const QString& url)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(url)));
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!done.wait(kWaitMs))
        return -1;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status;
}

}  // namespace

class tst_player_sim : public QObject {
    Q_OBJECT

private slots:
    void hero4StreamPlaysOnceStarted();
    void hero3PreviewPlaysOnceSwitchedOn();
};

void tst_player_sim::hero4StreamPlaysOnceStarted()
{
    TestRoot root;
    const quint16 local = freeUdpPort();
    SimOptions options;
    options.model = "GOPRO4 BLACK";
    options.liveStreams = true;
    options.streamPort = local;
    CameraSimulator sim(options);
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    TestRoot::pointCamera({{80, sim.port(80)}, {8080, sim.port(8080)}, {8554, sim.port(8554)}},
                          {{8554, local}});

    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    player.play("udp://10.5.5.9:8554");
    // Nothing comes before the remote starts the stream.
    QTest::qWait(500);
    QCOMPARE(sink.count, 0);
    QVERIFY(!sim.liveStreams()->isSending());

    const QString web = QString("http://127.0.0.1:%1").arg(sim.port(8080));
    QCOMPARE(get(web + "/gp/gpControl/execute?p1=gpStream&c1=restart"), 200);
    QVERIFY(sim.liveStreams()->isSending());
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 10, kWaitMs);
    QCOMPARE(sink.last.width(), 848);
    QCOMPARE(sink.last.height(), 480);

    QCOMPARE(get(web + "/gp/gpControl/execute?p1=gpStream&c1=stop"), 200);
    QVERIFY(!sim.liveStreams()->isSending());
    player.stop();
}

void tst_player_sim::hero3PreviewPlaysOnceSwitchedOn()
{
    TestRoot root;
    SimOptions options;
    options.model = "GOPRO3+BLACK";
    options.password = "pw";
    options.liveStreams = true;
    CameraSimulator sim(options);
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    TestRoot::pointCamera({{80, sim.port(80)}, {8080, sim.port(8080)}});

    const QString web = QString("http://127.0.0.1:%1").arg(sim.port(8080));
    const QString http = QString("http://127.0.0.1:%1").arg(sim.port(80));
    QCOMPARE(get(web + "/live/amba.m3u8"), 404);
    QCOMPARE(get(http + "/camera/PV?t=pw&p=%02"), 200);
    QCOMPARE(get(web + "/live/amba.m3u8"), 200);

    MediaPlayer player;
    RecordingSink sink;
    player.setRenderer(&sink);
    QSignalSpy errors(&player, &MediaPlayer::error);
    player.play("http://10.5.5.9:8080/live/amba.m3u8");
    QTRY_VERIFY_WITH_TIMEOUT(sink.count >= 10, kWaitMs);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(sink.last.width(), 848);
    player.stop();
}

QTEST_MAIN(tst_player_sim)
#include "tst_player_sim.moc"
