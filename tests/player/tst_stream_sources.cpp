// The simulator's stream sources: the HLS playlist and its segments, the UDP
// transport stream sender, and the small HTTP server.
#include "hls_live_source.h"
#include "http_stream_server.h"
#include "stream_assets.h"
#include "udp_ts_sender.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

using namespace camera_sim::stream;

namespace {

// One HTTP exchange on a fresh connection.  The server runs in this thread,
// so the wait keeps the event loop going.
QByteArray fetch(quint16 port, const QByteArray& request)
{
    // Opens a new connection, then polls every 10 ms for up to 5 s. It writes the request once the
    // socket reports connected and gathers the reply. It stops as soon as the headers have ended
    // and as many body bytes as Content-Length gives have arrived. A reply without Content-Length
    // waits out the full 5 s, and whatever arrived is returned.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    QByteArray reply;
    QElapsedTimer timer;
    timer.start();
    bool sent = false;
    while (timer.elapsed() < 5000) {
        QTest::qWait(10);
        if (!sent && socket.state() == QAbstractSocket::ConnectedState) {
            socket.write(request);
            sent = true;
        }
        reply += socket.readAll();
        const int head = reply.indexOf("\r\n\r\n");
        const int at = reply.indexOf("Content-Length: ");
        if (head >= 0 && at >= 0) {
            // 16 is the length of "Content-Length: ". For "Content-Length: 3\r\n" the number's
            // text runs up to the following CRLF, so length is 3, and the loop ends once the reply
            // holds head + 4 + 3 bytes.
            const int length = reply.mid(at + 16, reply.indexOf("\r\n", at) - at - 16).toInt();
            if (reply.size() >= head + 4 + length)
                break;
        }
    }
    return reply;
}

// Keeps the lines that end in ".ts", which are the segment names, in playlist order; tag lines are
// dropped.
QList<QByteArray> playlistEntries(const QByteArray& playlist)
{
    QList<QByteArray> entries;
    for (const QByteArray& line : playlist.split('\n')) {
        if (line.endsWith(".ts"))
            entries << line;
    }
    return entries;
}

}  // namespace

class tst_stream_sources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hlsPlaylistIsALiveWindow();
    void hlsAnswersNothingWhileStopped();
    void hlsRefusesUnknownPaths_data();
    void hlsRefusesUnknownPaths();
    void serverKeepsAliveAndServesRanges();
    void senderPacesPicturesAndStopsSending();
    void senderRefusesOtherAddresses();

private:
    // The directory and the HLS source are shared by every test function, so each test calls
    // start() itself rather than relying on an earlier one.
    QTemporaryDir m_dir;
    QString m_stream;
    HlsLiveSource m_hls;
};

void tst_stream_sources::initTestCase()
{
    StreamPattern pattern;
    pattern.width = 160;
    pattern.height = 120;
    // Three seconds of 160x120 pictures with a picture group of 15; the same pattern feeds both
    // the file and the HLS source.
    pattern.seconds = 3;
    pattern.gop = 15;
    QString error;
    m_stream = m_dir.filePath("s.ts");
    QVERIFY2(makeTransportStream(m_stream, pattern, &error), qPrintable(error));
    // With 0.5 s segments, 3 s / 0.5 s gives the 6 segments checked next.
    QVERIFY2(m_hls.prepare(pattern, 0.5, &error), qPrintable(error));
    QCOMPARE(m_hls.segmentCount(), 6);
}

void tst_stream_sources::hlsPlaylistIsALiveWindow()
{
    m_hls.start();
    const StreamReply reply = m_hls.handle("GET", HlsLiveSource::kPlaylistPath);
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.body.startsWith("#EXTM3U\n"));
    QVERIFY(!reply.body.contains("#EXT-X-ENDLIST"));
    const QList<QByteArray> first = playlistEntries(reply.body);
    // A live window of three segments starting at sequence 0; the missing ENDLIST tag marks the
    // playlist as live.
    QCOMPARE(first, (QList<QByteArray>{"amba_hls-0.ts", "amba_hls-1.ts", "amba_hls-2.ts"}));
    QVERIFY(reply.body.contains("#EXT-X-MEDIA-SEQUENCE:0\n"));

    // Each listed segment is served, and is a transport stream.
    for (const QByteArray& name : first) {
        const StreamReply segment = m_hls.handle("GET", "/live/" + name);
        QCOMPARE(segment.status, 200);
        // A transport stream packet is 188 bytes and starts with the sync byte 0x47, so each
        // segment must hold more than one packet.
        QVERIFY(segment.body.size() > 188);
        QCOMPARE(segment.body.at(0), char(0x47));
    }
    // The window moves on with the clock and loops over the segments.
    QByteArray later;
    // Polls for up to 10 s until the window has moved to sequence 5. Segment numbers keep rising
    // past the 6 real segments.
    QTRY_VERIFY_WITH_TIMEOUT((later = m_hls.playlist()).contains("#EXT-X-MEDIA-SEQUENCE:5\n"), 10000);
    QCOMPARE(playlistEntries(later), (QList<QByteArray>{"amba_hls-5.ts", "amba_hls-6.ts", "amba_hls-7.ts"}));
    // Segment 6 wraps to real segment 0 (6 mod 6), so a discontinuity tag comes before it.
    QVERIFY(later.contains("#EXT-X-DISCONTINUITY\n#EXTINF:0.500,\namba_hls-6.ts\n"));
    // Segment 7 wraps to real segment 1 (7 mod 6), so both serve the same bytes.
    QCOMPARE(m_hls.handle("GET", "/live/amba_hls-7.ts").body,
             m_hls.handle("GET", "/live/amba_hls-1.ts").body);
}

void tst_stream_sources::hlsAnswersNothingWhileStopped()
{
    // A stopped source answers 404 to both the playlist and the segments. The test ends with the
    // source started again for the tests that follow.
    m_hls.start();
    m_hls.stop();
    QCOMPARE(m_hls.handle("GET", HlsLiveSource::kPlaylistPath).status, 404);
    QCOMPARE(m_hls.handle("GET", "/live/amba_hls-0.ts").status, 404);
    m_hls.start();
    QCOMPARE(m_hls.handle("GET", HlsLiveSource::kPlaylistPath).status, 200);
}

void tst_stream_sources::hlsRefusesUnknownPaths_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("status");
    // Bad segment numbers, path climbing and other folders all get 404, while a POST gets 405;
    // every one of these replies has an empty body.
    QTest::newRow("future segment") << QByteArray("GET") << QByteArray("/live/amba_hls-999.ts") << 404;
    QTest::newRow("negative") << QByteArray("GET") << QByteArray("/live/amba_hls--1.ts") << 404;
    QTest::newRow("not a number") << QByteArray("GET") << QByteArray("/live/amba_hls-x.ts") << 404;
    QTest::newRow("climbing") << QByteArray("GET") << QByteArray("/live/../../etc/passwd") << 404;
    QTest::newRow("other folder") << QByteArray("GET") << QByteArray("/videos/amba.m3u8") << 404;
    QTest::newRow("POST") << QByteArray("POST") << QByteArray("/live/amba.m3u8") << 405;
}

void tst_stream_sources::hlsRefusesUnknownPaths()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(int, status);
    m_hls.start();
    const StreamReply reply = m_hls.handle(method, path);
    QCOMPARE(reply.status, status);
    QVERIFY(reply.body.isEmpty());
}

void tst_stream_sources::serverKeepsAliveAndServesRanges()
{
    const QByteArray body = "0123456789";
    // Only GET /file gets a 200. Every other request gets a default StreamReply, which the server
    // sends as the 404 checked below.
    HttpStreamServer server([&](const QByteArray& method, const QByteArray& path) {
        StreamReply reply;
        if (method == "GET" && path == "/file") {
            reply.status = 200;
            reply.body = body;
        }
        return reply;
    });
    QVERIFY(server.listen());

    // The range 3-5 is inclusive, so it covers the three bytes "345" of the 10-byte body, and
    // Content-Range reports the total of 10.
    QByteArray reply = fetch(server.port(), "GET /file HTTP/1.1\r\nHost: x\r\nRange: bytes=3-5\r\n\r\n");
    QVERIFY2(reply.startsWith("HTTP/1.1 206 "), reply.constData());
    QVERIFY(reply.contains("Content-Range: bytes 3-5/10\r\n"));
    QVERIFY(reply.endsWith("\r\n\r\n345"));

    // A start of 20 lies past the 10-byte body, so the server answers 416. The query string does
    // not count as part of the path: it is still recorded as "/file".
    reply = fetch(server.port(), "GET /file?x=1 HTTP/1.1\r\nHost: x\r\nRange: bytes=20-\r\n\r\n");
    QVERIFY2(reply.startsWith("HTTP/1.1 416 "), reply.constData());

    reply = fetch(server.port(), "GET /nothing HTTP/1.1\r\nHost: x\r\n\r\n");
    QVERIFY2(reply.startsWith("HTTP/1.1 404 "), reply.constData());

    // Two requests on one connection get two replies.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(socket.waitForConnected(5000));
    // Both requests go in a single write, so the server must split them and answer each on the
    // kept-open connection.
    socket.write("GET /file HTTP/1.1\r\nHost: x\r\n\r\nGET /file HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray both;
    QTRY_VERIFY_WITH_TIMEOUT((both += socket.readAll()).count("HTTP/1.1 200 OK") == 2, 5000);
    // The server logs paths in arrival order: the three fetches, then the two requests on one
    // connection.
    QCOMPARE(server.requests(), (QList<QByteArray>{"/file", "/file", "/nothing", "/file", "/file"}));

    server.close();
    // Closing the server must also drop the connection that was kept alive.
    QTRY_VERIFY_WITH_TIMEOUT(socket.state() == QAbstractSocket::UnconnectedState, 5000);
}

void tst_stream_sources::senderPacesPicturesAndStopsSending()
{
    // The frame callback adds to `sent` only while holding the mutex, and the checks below read it
    // under the same lock.
    QVector<qint64> sent;
    std::mutex mutex;
    UdpTsSender sender;
    QString error;
    QVERIFY2(sender.load(m_stream, &error), qPrintable(error));
    QCOMPARE(sender.pictureCount(), 90);

    QUdpSocket receiver;
    QVERIFY(receiver.bind(QHostAddress(QHostAddress::LocalHost), 0));
    sender.setFrameSentCallback([&](qint64 pts, qint64) {
        std::lock_guard<std::mutex> lock(mutex);
        sent << pts;
    });
    // With false the run ends on its own, which isDone() reports.
    QVERIFY(sender.start(QHostAddress::LocalHost, receiver.localPort(), false, &error));
    QByteArray received;
    // Drains the waiting datagrams on every poll, so everything sent is gathered before isDone()
    // turns true.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            while (receiver.hasPendingDatagrams())
                received += receiver.receiveDatagram().data();
            return sender.isDone();
        }(),
        20000);
    // Picks up any datagrams that arrived after the last poll.
    while (receiver.hasPendingDatagrams())
        received += receiver.receiveDatagram().data();
    QFile file(m_stream);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every packet arrived, in order (loopback does not lose them).
    QCOMPARE(received, file.readAll());
    {
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(sent.size(), 90);
        for (int i = 1; i < sent.size(); ++i)
            QCOMPARE(sent[i] - sent[i - 1], qint64(3000));
    }

    // Off: the camera is silent.
    QVERIFY(sender.start(QHostAddress::LocalHost, receiver.localPort(), true, &error));
    QTRY_VERIFY_WITH_TIMEOUT(sender.picturesSent() > 2, 5000);
    // Once sending is off, the count must not rise during the 300 ms wait.
    sender.setSending(false);
    const int count = sender.picturesSent();
    QTest::qWait(300);
    QCOMPARE(sender.picturesSent(), count);
    sender.stop();
}

void tst_stream_sources::senderRefusesOtherAddresses()
{
    UdpTsSender sender;
    QString error;
    QVERIFY(sender.load(m_stream, &error));
    // A non-loopback address is refused with an error that mentions loopback; a second
    // non-loopback address is refused as well.
    QVERIFY(!sender.start(QHostAddress("10.5.5.9"), 8554, true, &error));
    QVERIFY(error.contains("loopback"));
    QVERIFY(!sender.start(QHostAddress("192.0.2.1"), 8554, true, &error));
}

QTEST_GUILESS_MAIN(tst_stream_sources)
#include "tst_stream_sources.moc"
