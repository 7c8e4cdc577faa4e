// What the player opens for a URL, and which error code a failure becomes:
// pure logic, no sockets.
#include "error_map.h"
#include "player_types.h"
#include "source_plan.h"
#include "test_root.h"

#include <QtTest>

extern "C" {
#include <libavutil/error.h>
}

using ombra::player::errorCodeFor;
using ombra::player::FailureStage;
using ombra::player::planSource;
using ombra::player::PlayerError;
using ombra::player::SourcePlan;

namespace {

QByteArray option(const QList<QPair<QByteArray, QByteArray>>& options, const QByteArray& name)
{
    for (const auto& entry : options) {
        if (entry.first == name)
            return entry.second;
    }
    return QByteArray();
}

}  // namespace

class tst_player_source : public QObject {
    Q_OBJECT

private slots:
    void cameraStreamsAreMapped_data();
    void cameraStreamsAreMapped();
    void udpStreamListensOnTheLocalPort();
    void localFilesResolveBelowTheSysroot();
    void refusedUrls_data();
    void refusedUrls();
    void liveSourcesAreTunedForLatency_data();
    void liveSourcesAreTunedForLatency();
    void nestedOpensFollowTheSameRules_data();
    void nestedOpensFollowTheSameRules();
    void errorCodes_data();
    void errorCodes();
};

void tst_player_source::cameraStreamsAreMapped_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QByteArray>("protocols");

    QTest::newRow("HERO3 preview") << "http://10.5.5.9:8080/live/amba.m3u8" << int(SourcePlan::HlsStream)
                                   << true << "http://127.0.0.1:18081/live/amba.m3u8"
                                   << QByteArray("http,tcp");
    QTest::newRow("camera video") << "http://10.5.5.9:8080/videos/DCIM/100GOPRO/GOPR0001.LRV"
                                  << int(SourcePlan::HttpFile) << false
                                  << "http://127.0.0.1:18081/videos/DCIM/100GOPRO/GOPR0001.LRV"
                                  << QByteArray("http,tcp");
    QTest::newRow("HERO4 preview") << "udp://10.5.5.9:8554" << int(SourcePlan::UdpStream) << true
                                   << "udp://127.0.0.1:18554?localport=28554&localaddr=127.0.0.1&fifo_size=0"
                                   << QByteArray("udp");
}

void tst_player_source::cameraStreamsAreMapped()
{
    QFETCH(QString, url);
    QFETCH(int, kind);
    QFETCH(bool, live);
    QFETCH(QString, opened);
    QFETCH(QByteArray, protocols);

    TestRoot root;
    TestRoot::pointCamera({{8080, 18081}, {8554, 18554}}, {{8554, 28554}});
    const SourcePlan plan = planSource(url);
    QVERIFY2(plan.ok(), qPrintable(plan.why));
    QCOMPARE(int(plan.kind), kind);
    QCOMPARE(plan.live, live);
    QCOMPARE(plan.url, opened);
    QCOMPARE(plan.protocolWhitelist, protocols);
    QCOMPARE(plan.requested, url);
}

void tst_player_source::udpStreamListensOnTheLocalPort()
{
    TestRoot root;
    // No local port map: the stream is received on the camera's own 8554.
    TestRoot::pointCamera({{8554, 18554}});
    const SourcePlan plan = planSource("udp://10.5.5.9:8554");
    QVERIFY(plan.ok());
    QVERIFY2(plan.url.contains("localport=8554"), qPrintable(plan.url));
    // Options in the screen's text never reach FFmpeg.
    const SourcePlan withQuery = planSource("udp://10.5.5.9:8554?localport=22&reuse=1");
    QVERIFY(withQuery.ok());
    QVERIFY2(!withQuery.url.contains("localport=22"), qPrintable(withQuery.url));
    QVERIFY2(!withQuery.url.contains("reuse"), qPrintable(withQuery.url));
}

void tst_player_source::localFilesResolveBelowTheSysroot()
{
    TestRoot root;
    const SourcePlan plan = planSource("/mnt/disk1/clip.LRV");
    QVERIFY(plan.ok());
    QCOMPARE(int(plan.kind), int(SourcePlan::LocalFile));
    QVERIFY(!plan.live);
    QCOMPARE(plan.url, root.path("/mnt/disk1/clip.LRV"));
    QCOMPARE(plan.protocolWhitelist, QByteArray("file"));
    // ".." does not climb out of the sysroot.
    const SourcePlan climbing = planSource("/mnt/disk1/../../../etc/passwd");
    QVERIFY(climbing.url.startsWith(root.root()));
}

void tst_player_source::refusedUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("pointed");

    QTest::newRow("file URL") << "file:///etc/passwd" << true;
    QTest::newRow("concat") << "concat:/etc/passwd|/etc/shadow" << true;
    QTest::newRow("subfile") << "subfile,,start,0,end,0,,:/etc/passwd" << true;
    QTest::newRow("rtmp") << "rtmp://10.5.5.9/live" << true;
    QTest::newRow("https") << "https://10.5.5.9/live/amba.m3u8" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("relative") << "live/amba.m3u8" << true;
    QTest::newRow("udp without port") << "udp://10.5.5.9" << true;
    // A camera that is not pointed at loopback stays 10.5.5.9, which a
    // sysroot refuses.
    QTest::newRow("camera not pointed") << "http://10.5.5.9:8080/live/amba.m3u8" << false;
    QTest::newRow("other host") << "http://192.0.2.7/clip.mp4" << true;
}

void tst_player_source::refusedUrls()
{
    QFETCH(QString, url);
    QFETCH(bool, pointed);

    TestRoot root;
    if (pointed)
        TestRoot::pointCamera({{8080, 18081}});
    const SourcePlan plan = planSource(url);
    QVERIFY2(!plan.ok(), qPrintable(plan.url));
    QCOMPARE(plan.errorCode, int(PlayerError::OpenError));
    QVERIFY(plan.url.isEmpty());
    QVERIFY(!plan.why.isEmpty());
}

void tst_player_source::liveSourcesAreTunedForLatency_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("live");
    QTest::newRow("udp") << "udp://10.5.5.9:8554" << true;
    QTest::newRow("hls") << "http://10.5.5.9:8080/live/amba.m3u8" << true;
    QTest::newRow("file") << "http://10.5.5.9:8080/videos/DCIM/100GOPRO/GOPR0001.LRV" << false;
}

void tst_player_source::liveSourcesAreTunedForLatency()
{
    QFETCH(QString, url);
    QFETCH(bool, live);

    TestRoot root;
    TestRoot::pointCamera({{8080, 18081}, {8554, 18554}});
    const SourcePlan plan = planSource(url);
    QVERIFY(plan.ok());
    // Only what a real-time source sent while it was probed is dropped, and
    // only a real-time source is read without FFmpeg's parser (the player
    // checks its pictures' framing itself).
    QCOMPARE(option(plan.formatOptions, "fflags"),
             plan.kind == SourcePlan::UdpStream ? QByteArray("nobuffer+noparse+nofillin") : QByteArray());
    QCOMPARE(plan.unparsed, plan.kind == SourcePlan::UdpStream);
    QCOMPARE(plan.realtime, plan.kind == SourcePlan::UdpStream);
    if (live) {
        QVERIFY(option(plan.formatOptions, "probesize").toInt() > 0);
        QVERIFY(option(plan.formatOptions, "probesize").toInt() <= 256 * 1024);
        QCOMPARE(option(plan.codecOptions, "flags"), QByteArray("low_delay"));
    } else {
        QVERIFY(option(plan.formatOptions, "probesize").isNull());
        QVERIFY(option(plan.codecOptions, "flags").isNull());
    }
    // A silent camera is normal on UDP; HTTP sources give up after a while.
    QCOMPARE(option(plan.formatOptions, "rw_timeout").isNull(), plan.kind == SourcePlan::UdpStream);
}

void tst_player_source::nestedOpensFollowTheSameRules_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("segment on the camera") << "http://10.5.5.9:8080/live/amba_hls-3.ts"
                                           << "http://127.0.0.1:18081/live/amba_hls-3.ts";
    QTest::newRow("segment on loopback") << "http://127.0.0.1:18081/live/amba_hls-3.ts"
                                         << "http://127.0.0.1:18081/live/amba_hls-3.ts";
    QTest::newRow("segment elsewhere") << "http://192.0.2.7/live/x.ts" << QString();
}

void tst_player_source::nestedOpensFollowTheSameRules()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    TestRoot root;
    TestRoot::pointCamera({{8080, 18081}});
    QCOMPARE(ombra::player::mapNestedUrl(url), expected);
}

void tst_player_source::errorCodes_data()
{
    QTest::addColumn<int>("averror");
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("timedOut");
    QTest::addColumn<int>("code");

    const int open = int(FailureStage::Open);
    const int stream = int(FailureStage::Stream);
    const int read = int(FailureStage::Read);
    QTest::newRow("refused") << AVERROR(ECONNREFUSED) << open << true << false << 1;
    QTest::newRow("reset while opening") << AVERROR(ECONNRESET) << open << false << false << 1;
    QTest::newRow("HTTP 404") << AVERROR_HTTP_NOT_FOUND << open << false << false << 2;
    QTest::newRow("not media") << AVERROR_INVALIDDATA << open << true << false << 2;
    QTest::newRow("protocol refused") << AVERROR(EINVAL) << open << false << false << 2;
    QTest::newRow("address in use") << AVERROR(EADDRINUSE) << open << true << false << 2;
    QTest::newRow("open timed out") << AVERROR_EXIT << open << true << true << 3;
    QTest::newRow("probe timed out") << AVERROR_EXIT << stream << true << true << 3;
    QTest::newRow("streams unreadable") << AVERROR_INVALIDDATA << stream << false << false << 4;
    QTest::newRow("file broke off") << AVERROR(EIO) << read << false << false << 4;
    QTest::newRow("live broke off") << AVERROR(EIO) << read << true << false << 13;
    QTest::newRow("live ended") << AVERROR_EOF << read << true << false << 13;
    QTest::newRow("no route") << AVERROR(ENETUNREACH) << open << true << false << 15;
    QTest::newRow("host unreachable while reading") << AVERROR(EHOSTUNREACH) << read << true << false << 15;
    QTest::newRow("network down") << AVERROR(ENETDOWN) << read << false << false << 15;
}

void tst_player_source::errorCodes()
{
    QFETCH(int, averror);
    QFETCH(int, stage);
    QFETCH(bool, live);
    QFETCH(bool, timedOut);
    QFETCH(int, code);
    QCOMPARE(errorCodeFor(averror, FailureStage(stage), live, timedOut), code);
}

QTEST_GUILESS_MAIN(tst_player_source)
#include "tst_player_source.moc"
