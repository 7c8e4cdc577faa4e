// The HERO3 link over real sockets on 127.0.0.1 against the camera
// simulator: replies as hexadecimal text, the identification and the date
// apart, the waiting list and its draining by polls, power requests that
// cut in, the poll and identification skip counts that abort a hanging
// poll (never a command, never a reply that has arrived) and start again
// after each reply, the busy count, failures and replies bounded at
// 256 KiB, requests on the wire byte for byte as the
// builders wrote them, and the live-stream keep-alive datagram.
#include "camera_link_support.h"
#include "commserver.h"
#include "sim_clock.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QUdpSocket>

using namespace camera_link_test;
using camera_sim::Fault;

namespace {

const QString kPassword = QStringLiteral("pa&ss");
const QString kTail = QStringLiteral("?t=pa%26ss");
const QString kBase = QStringLiteral("http://10.5.5.9/");
const QString kSx = kBase + "camera/sx" + kTail;
const QString kSe = kBase + "bacpac/se" + kTail;
const QString kCv = kBase + "camera/cv" + kTail;
const QString kPowerOff = kBase + "bacpac/PW" + kTail + "&p=%00";
const QString kVideoMode = kBase + "camera/CM" + kTail + "&p=%00";
const QString kPhotoMode = kBase + "camera/CM" + kTail + "&p=%01";
const QString kResolution = kBase + "camera/VV" + kTail + "&p=%01";

using Link = OMBRA_HERO3_LINK;

struct Spies {
    explicit Spies(Link& link)
        : data(&link, &Link::readyreplydata),
          date(&link, &Link::readyreplyheadbdate),
          init(&link, &Link::initcommunicate),
          fail(&link, &Link::failcommunicate),
          failed(&link, &Link::sig_failedcommunication)
    {
    }
    QSignalSpy data, date, init, fail, failed;
};

// The targets the camera received, without the password.
QStringList received(const SimCamera& cam)
{
    QStringList out;
    for (const QByteArray& t : targets(cam.requests()))
        out << QString::fromLatin1(t).replace(QStringLiteral("?t=pa%26ss"), QString());
    return out;
}

// Sends a request on an idle link and waits until it is idle again.
bool exchange(Link& link, const QString& request)
{
    if (link.isBusy())
        return false;
    link.processhttpcomm(request);
    return waitFor([&] { return !link.isBusy(); });
}

}  // namespace

class tst_hero3_link : public QObject {
    Q_OBJECT

private slots:
    void replies();
    void dateRequest();
    void dateWithoutHeader();
    void commandsWaitWhileBusy();
    void idleCommandGoesFirst();
    void powerCutsIn();
    void ninthSkippedPollAborts();
    void fifthSkippedIdentificationAborts();
    void skipsStartAgainAfterReply_data();
    void skipsStartAgainAfterReply();
    void skipsLeaveCommand_data();
    void skipsLeaveCommand();
    void arrivedReplyBeatsSkips_data();
    void arrivedReplyBeatsSkips();
    void busyCountTellsScreens();
    void failures_data();
    void failures();
    void noRequestFailsWithoutNetwork();
    void largeReplyDropped_data();
    void largeReplyDropped();
    void requestBytesOnTheWire_data();
    void requestBytesOnTheWire();
#if !defined(OMBRA_VARIANT_A)
    void keepAliveDatagram();
#endif
};

void tst_hero3_link::replies()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO3 BLACK"), kPassword));
    QVERIFY(cam.start());
    Link link;
    Spies spies(link);

    QVERIFY(exchange(link, kCv));
    QCOMPARE(spies.init.size(), 1);
    const QByteArray cv = spies.init.first().first().toByteArray();
    QVERIFY(cv.startsWith("000104"));  // status, version, model number 4
    QVERIFY(cv.contains(QByteArray("HD3.03.02.01.00").toHex()));
    QCOMPARE(spies.data.size(), 0);

    QVERIFY(exchange(link, kSx));
    QCOMPARE(spies.data.size(), 1);
    QCOMPARE(spies.data.first().at(0).toString(), kSx);
    const QByteArray sx = spies.data.first().at(1).toByteArray();
    QCOMPARE(sx.size(), 56 * 2);
    QCOMPARE(sx, sx.toLower());
    QCOMPARE(QByteArray::fromHex(sx).toHex(), sx);

    // A setting reply carries the new value: one byte, "01".
    QVERIFY(exchange(link, kResolution));
    QCOMPARE(spies.data.size(), 2);
    QCOMPARE(spies.data.last().at(0).toString(), kResolution);
    QCOMPARE(spies.data.last().at(1).toByteArray(), QByteArray("01"));
    QCOMPARE(cam.state()->setting(QStringLiteral("VV")), 1);
    QCOMPARE(spies.fail.size(), 0);
    QCOMPARE(link.busyCount(), 0);
}

void tst_hero3_link::dateRequest()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO3+SILVER"), kPassword));
    QVERIFY(cam.start());
    cam.sim()->clock()->setCameraDateTime(QDateTime(QDate(2015, 1, 5), QTime(14, 7, 9), Qt::UTC));
    Link link;
    Spies spies(link);

    QVERIFY(exchange(link, QStringLiteral("HEAD")));
    QCOMPARE(spies.date.size(), 1);
    QCOMPARE(spies.date.first().at(0).toInt(), 1);
    QCOMPARE(spies.date.first().at(1).toByteArray(), QByteArray("Mon, 05 Jan 2015 14:07:09 GMT"));
    QCOMPARE(spies.data.size(), 0);
    const auto web = cam.requests(8080);
    QCOMPARE(web.size(), 1);
    QCOMPARE(web.first().method, QByteArray("HEAD"));
    QCOMPARE(web.first().target, QByteArray("/"));
}

void tst_hero3_link::dateWithoutHeader()
{
    TestRoot root;
    camera_sim::ScriptedServer server;
    QVERIFY(server.listen());
    server.setReply({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
    TestRoot::pointCamera({{8080, server.port()}});
    Link link;
    Spies spies(link);

    QVERIFY(exchange(link, QStringLiteral("HEAD")));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(spies.date.size(), 0);
    QCOMPARE(spies.fail.size(), 0);
}

void tst_hero3_link::commandsWaitWhileBusy()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO3 SILVER"), kPassword));
    QVERIFY(cam.start());
    cam.sim()->injectFault(80, Fault::make(Fault::Stall, 1));
    Link link;
    Spies spies(link);

    // A hanging poll keeps the link busy; commands wait in order.
    link.processhttpcomm(kSe);
    QVERIFY(waitFor([&] { return cam.requests().size() == 1; }));
    link.processhttpcomm(kVideoMode);
    link.processhttpcomm(kPhotoMode);
    QCOMPARE(link.waiting(), (QList<QString>{kVideoMode, kPhotoMode}));
    QCOMPARE(link.busyCount(), 2);

    // Aborting fails the reply and forgets the waiting commands.
    link.setServerAbort();
    QVERIFY(waitFor([&] { return !link.isBusy(); }));
    QCOMPARE(spies.fail.size(), 1);
    QCOMPARE(spies.fail.first().first().toString(), kSe);
    QVERIFY(link.waiting().isEmpty());
    QCOMPARE(received(cam), QStringList{"/bacpac/se"});
}

void tst_hero3_link::idleCommandGoesFirst()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO3 SILVER"), kPassword));
    QVERIFY(cam.start());
    Link link;
    Spies spies(link);

    // A reply that fails ends the exchange but leaves the waiting list.
    cam.sim()->injectFault(80, Fault::make(Fault::CutReply, 1));
    link.processhttpcomm(kSe);
    link.processhttpcomm(kVideoMode);
    link.processhttpcomm(kPhotoMode);
    QVERIFY(waitFor([&] { return !link.isBusy(); }));
    QCOMPARE(link.waiting(), (QList<QString>{kVideoMode, kPhotoMode}));

    // Idle link, a new command: it goes at once, the older ones still wait.
    QVERIFY(exchange(link, kResolution));
    QCOMPARE(received(cam).last(), QStringLiteral("/camera/VV&p=%01"));
    QCOMPARE(link.waiting(), (QList<QString>{kVideoMode, kPhotoMode}));

    // Idle link, a poll: the oldest command goes in its place.
    QVERIFY(exchange(link, kSx));
    QCOMPARE(received(cam).last(), QStringLiteral("/camera/CM&p=%00"));
    QCOMPARE(link.waiting(), (QList<QString>{kPhotoMode}));
    QVERIFY(exchange(link, kCv));
    QCOMPARE(received(cam).last(), QStringLiteral("/camera/CM&p=%01"));
    QVERIFY(link.waiting().isEmpty());
    QVERIFY(exchange(link, kSx));
    QCOMPARE(received(cam).last(), QStringLiteral("/camera/sx"));
    QCOMPARE(cam.state()->mode(), 1);
}

void tst_hero3_link::powerCutsIn()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO3 WHITE"), kPassword));
    QVERIFY(cam.start());
    cam.sim()->injectFault(80, Fault::make(Fault::Stall, 1));
    Link link;
    Spies spies(link);

    link.processhttpcomm(kSx);
    QVERIFY(waitFor([&] { return cam.requests().size() == 1; }));
    link.processhttpcomm(kVideoMode);
    link.processhttpcomm(kSx);
    QCOMPARE(link.pollSkips(), 1);

    link.processhttpcomm(kPowerOff);
    QVERIFY(link.waiting().isEmpty());
    QCOMPARE(link.pollSkips(), 0);
    QCOMPARE(spies.fail.size(), 1);  // the aborted poll
    QCOMPARE(spies.fail.first().first().toString(), kSx);
    QVERIFY(waitFor([&] { return !cam.state()->isPoweredOn(); }));
    QVERIFY(waitFor([&] { return !link.isBusy(); }));
    QCOMPARE(received(cam), (QStringList{"/camera/sx", "/bacpac/PW&p=%00"}));
}

void tst_hero3_link::ninthSkippedPollAborts()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO3 BLACK"), kPassword));
    QVERIFY(cam.start());
    cam.sim()->injectFault(80, Fault::make(Fault::Stall, 1));
    Link link;
    Spies spies(link);

    link.processhttpcomm(kSx);
    QVERIFY(waitFor([&] { return cam.requests().size() == 1; }));
    link.processhttpcomm(kVideoMode);
    for (int i = 1; i <= 8; ++i) {
        link.processhttpcomm(i % 2 ? kSe : kSx);
        QCOMPARE(link.pollSkips(), i);
    }
    QCOMPARE(spies.fail.size(), 0);
    QCOMPARE(link.waiting().size(), 1);

    // The ninth gives the hanging poll up; the command still waits.
    link.processhttpcomm(kSe);
    QCOMPARE(link.pollSkips(), 0);
    QCOMPARE(spies.fail.size(), 1);
    QCOMPARE(spies.fail.first().first().toString(), kSx);
    QCOMPARE(link.waiting(), QList<QString>{kVideoMode});
    QVERIFY(waitFor([&] { return !link.isBusy(); }));

    // With the reply gone the next poll's slot carries the command, and the
    // one after is sent and answered.
    QVERIFY(exchange(link, kSe));
    QCOMPARE(received(cam).last(), QStringLiteral("/camera/CM&p=%00"));
    QVERIFY(link.waiting().isEmpty());
    QVERIFY(exchange(link, kSe));
    QCOMPARE(received(cam).last(), QStringLiteral("/bacpac/se"));
    QCOMPARE(spies.data.size(), 2);
    QCOMPARE(cam.requests().size(), 3);
}

void tst_hero3_link::fifthSkippedIdentificationAborts()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 SESSION")));
    QVERIFY(cam.start());
    cam.sim()->injectFault(80, Fault::make(Fault::Stall, 1));
    Link link;
    Spies spies(link);

    link.processhttpcomm(kCv);
    QVERIFY(waitFor([&] { return cam.requests().size() == 1; }));
    for (int i = 1; i <= 4; ++i) {
        link.processhttpcomm(kCv);
        QCOMPARE(link.pollSkips(), i);
    }
    QCOMPARE(spies.fail.size(), 0);
    link.processhttpcomm(kCv);
    QCOMPARE(spies.fail.size(), 1);
    QCOMPARE(link.pollSkips(), 0);
    QVERIFY(waitFor([&] { return !link.isBusy(); }));
    QVERIFY(exchange(link, kCv));
    QCOMPARE(spies.init.size(), 1);
}

void tst_hero3_link::skipsStartAgainAfterReply_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("aborting");  // the skipped request that aborts
    QTest::newRow("polls") << kSe << 9;
    QTest::newRow("identification") << kCv << 5;
}

void tst_hero3_link::skipsStartAgainAfterReply()
{
    // Requests skipped while the previous one waited for its reply do not
    // count once it came: after the reply, as many again as before still
    // leave the next request alone, and only the full run aborts it.
    QFETCH(QString, request);
    QFETCH(int, aborting);
    TestRoot root;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost)));
    TestRoot::pointCamera({{80, server.serverPort()}});
    Link link;
    Spies spies(link);
    auto requestEnd = [](const QByteArray& in) { return in.contains("\r\n\r\n"); };

    link.processhttpcomm(request);
    QTcpSocket* first = nullptr;
    QByteArray got;
    QVERIFY(readNextConnection(server, first, got, requestEnd));
    for (int i = 1; i < aborting; ++i)
        link.processhttpcomm(request);
    QCOMPARE(spies.fail.size(), 0);
    first->write("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n\x01");
    QVERIFY(waitFor([&] { return !link.isBusy(); }));
    QCOMPARE(spies.data.size() + spies.init.size(), 1);

    link.processhttpcomm(request);
    QTcpSocket* second = nullptr;
    got.clear();
    QVERIFY(readNextConnection(server, second, got, requestEnd));
    for (int i = 1; i < aborting; ++i) {
        link.processhttpcomm(request);
        QVERIFY(link.isBusy());
    }
    QCOMPARE(spies.fail.size(), 0);
    link.processhttpcomm(request);
    QCOMPARE(spies.fail.size(), 1);
    QCOMPARE(spies.fail.first().first().toString(), request);
    QVERIFY(waitFor([&] { return !link.isBusy(); }));
}

void tst_hero3_link::skipsLeaveCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("skipped");
    QTest::addColumn<int>("skips");
    QTest::newRow("command, polls") << kVideoMode << kSe << 2 * 9;
    QTest::newRow("command, identification") << kVideoMode << kCv << 2 * 5;
    QTest::newRow("power, polls") << kPowerOff << kSx << 2 * 9;
}

void tst_hero3_link::skipsLeaveCommand()
{
    // A command's reply is left to the camera and the network layer's
    // time-out: after the GUI thread was held, the polls queued behind the
    // command are handled before its connection is even up.
    QFETCH(QString, command);
    QFETCH(QString, skipped);
    QFETCH(int, skips);
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO3 BLACK"), kPassword));
    QVERIFY(cam.start());
    cam.sim()->injectFault(80, Fault::make(Fault::Stall, 1));
    Link link;
    Spies spies(link);

    link.processhttpcomm(command);
    for (int i = 0; i < skips; ++i)
        link.processhttpcomm(skipped);
    QVERIFY(link.isBusy());
    QVERIFY(waitFor([&] { return cam.requests().size() == 1; }));
    for (int i = 0; i < skips; ++i)
        link.processhttpcomm(skipped);
    QVERIFY(link.isBusy());
    QCOMPARE(spies.fail.size(), 0);
    QCOMPARE(received(cam), QStringList{command.mid(15).replace(kTail, QString())});

    link.setServerAbort();
    QCOMPARE(spies.fail.size(), 1);
    QCOMPARE(spies.fail.first().first().toString(), command);
}

void tst_hero3_link::arrivedReplyBeatsSkips_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("skipped");
    QTest::addColumn<int>("skips");
    QTest::newRow("poll") << kSx << kSe << 9;
    QTest::newRow("identification") << kCv << kCv << 5;
}

void tst_hero3_link::arrivedReplyBeatsSkips()
{
    // The camera's reply arrives while the GUI thread is held; meanwhile the
    // engine's next requests pile up, enough of them to reach the skip
    // count's abort.  Once the thread runs again they are handled before
    // the event loop tells the link of the reply: the reply that was there
    // first counts, and the command among them is not lost.
    QFETCH(QString, request);
    QFETCH(QString, skipped);
    QFETCH(int, skips);
    TestRoot root;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost)));
    TestRoot::pointCamera({{80, server.serverPort()}});
    Link link;
    Spies spies(link);

    link.processhttpcomm(request);
    QTcpSocket* peer = nullptr;
    QByteArray got;
    QVERIFY(
        readNextConnection(server, peer, got, [](const QByteArray& in) { return in.contains("\r\n\r\n"); }));
    QVERIFY(got.startsWith("GET " + request.mid(15).toLatin1() + " HTTP/1.1"));

    // Held from here: the reply goes out, the requests queue up.
    const QByteArray body("\x00\x01\xab", 3);
    QCOMPARE(peer->write("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n" + body), qint64(41));
    QVERIFY(peer->flush());
    QVERIFY(QMetaObject::invokeMethod(&link, "processhttpcomm", Qt::QueuedConnection,
                                      Q_ARG(QString, kVideoMode)));
    for (int i = 0; i < skips; ++i)
        QVERIFY(QMetaObject::invokeMethod(&link, "processhttpcomm", Qt::QueuedConnection,
                                          Q_ARG(QString, skipped)));

    QVERIFY(waitFor([&] { return !link.isBusy(); }));
    QCOMPARE(spies.fail.size(), 0);
    QCOMPARE(spies.data.size() + spies.init.size(), 1);
    if (request == kCv)
        QCOMPARE(spies.init.first().first().toByteArray(), QByteArray("0001ab"));
    else
        QCOMPARE(spies.data.first().at(1).toByteArray(), QByteArray("0001ab"));
    QCOMPARE(link.waiting(), QList<QString>{kVideoMode});

    // The next slot carries the command.
    link.processhttpcomm(skipped);
    QTcpSocket* next = nullptr;
    QByteArray nextRequest;
    QVERIFY(readNextConnection(server, next, nextRequest,
                               [](const QByteArray& in) { return in.contains("\r\n\r\n"); }));
    QVERIFY2(nextRequest.startsWith("GET " + kVideoMode.mid(15).toLatin1() + " HTTP/1.1"),
             nextRequest.constData());
}

void tst_hero3_link::busyCountTellsScreens()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO3 BLACK"), kPassword));
    QVERIFY(cam.start());
    cam.sim()->injectFault(80, Fault::make(Fault::Stall, 1));
    Link link;
    Spies spies(link);

    link.processhttpcomm(kVideoMode);
    QVERIFY(waitFor([&] { return cam.requests().size() == 1; }));
    for (int i = 1; i <= 33; ++i)
        link.processhttpcomm(kPhotoMode);
    QCOMPARE(link.busyCount(), 33);
    QCOMPARE(spies.failed.size(), 0);
    QCOMPARE(link.waiting().size(), 33);

    link.processhttpcomm(kPhotoMode);
    QCOMPARE(spies.failed.size(), 1);
    QCOMPARE(link.busyCount(), 0);
    QCOMPARE(link.waiting().size(), 33);  // the 34th was dropped

    // A reply without error starts the count again.
    link.setServerAbort();
    QVERIFY(waitFor([&] { return !link.isBusy(); }));
    link.processhttpcomm(kVideoMode);
    link.processhttpcomm(kPhotoMode);
    QCOMPARE(link.busyCount(), 1);
    QVERIFY(waitFor([&] { return spies.data.size() == 1; }));
    QCOMPARE(link.busyCount(), 0);
}

void tst_hero3_link::failures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("powered");
    QTest::newRow("refused") << int(Fault::Refuse) << true;
    QTest::newRow("cut reply") << int(Fault::CutReply) << true;
    QTest::newRow("garbage") << int(Fault::Garbage) << true;
    QTest::newRow("camera off") << -1 << false;
}

void tst_hero3_link::failures()
{
    QFETCH(int, kind);
    QFETCH(bool, powered);
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO3+BLACK"), kPassword, powered));
    QVERIFY(cam.start());
    // Until cleared: the network layer may try a failed GET again itself.
    if (kind >= 0)
        cam.sim()->injectFault(80, Fault::make(Fault::Kind(kind)));
    QTest::qWait(20);
    Link link;
    Spies spies(link);

    QVERIFY(exchange(link, kSx));
    QCOMPARE(spies.fail.size(), 1);
    QCOMPARE(spies.fail.first().first().toString(), kSx);
    QCOMPARE(spies.data.size(), 0);

    // The link itself retries nothing, but the next request goes out.
    cam.sim()->clearFaults();
    cam.state()->setPoweredOn(true);
    QTest::qWait(20);
    QVERIFY(exchange(link, kSx));
    QCOMPARE(spies.data.size(), 1);
}

void tst_hero3_link::noRequestFailsWithoutNetwork()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO3 BLACK"), kPassword));
    QVERIFY(cam.start());
    Link link;
    Spies spies(link);

    const QStringList texts{"X", "TEST", "X(Not supported yet)", "X(Command is not supported.)",
                            "http://192.0.2.1/camera/sx?t=x"};
    for (const QString& text : texts)
        QVERIFY(exchange(link, text));
    QCOMPARE(spies.fail.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(spies.fail.at(i).first().toString(), texts.at(i));
    QCOMPARE(cam.requests().size(), 0);
}

void tst_hero3_link::largeReplyDropped_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<bool>("taken");
    constexpr int kBound = 256 * 1024;
    QTest::newRow("256 KiB") << kBound << false << true;
    QTest::newRow("256 KiB and a byte") << kBound + 1 << false << false;
    QTest::newRow("256 KiB, chunked") << kBound << true << true;
    QTest::newRow("256 KiB and a byte, chunked") << kBound + 1 << true << false;
    QTest::newRow("2 MiB") << 2 * 1024 * 1024 << false << false;
}

void tst_hero3_link::largeReplyDropped()
{
    QFETCH(int, size);
    QFETCH(bool, chunked);
    QFETCH(bool, taken);
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO3 BLACK"), kPassword));
    QVERIFY(cam.start());
    cam.sim()->httpServer(80)->addRoute("GET", "/camera/sx", [=](const camera_sim::HttpRequest&) {
        camera_sim::HttpResponse r =
            camera_sim::HttpResponse::make(200, QByteArray(size, '\x01'), "application/octet-stream");
        r.chunked = chunked;
        return r;
    });
    Link link;
    Spies spies(link);

    QVERIFY(exchange(link, kSx));
    QCOMPARE(spies.fail.size(), taken ? 0 : 1);
    QCOMPARE(spies.data.size(), taken ? 1 : 0);
    if (taken)
        QCOMPARE(spies.data.first().at(1).toByteArray().size(), 2 * size);
}

// The value's percent code reaches the camera as the builder wrote it:
// lower-case hexadecimal, never rewritten by the way out.
void tst_hero3_link::requestBytesOnTheWire_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("modelCode");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("code");  // the two digits after "&p=%"
    // The camera's state before the request, so that it takes the value
    // (a frame rate only at a resolution that has it).
    QTest::addColumn<QString>("state");

    const struct {
        const char* model;
        int modelCode;
        const char* command;
        const char* code;
        const char* state = "";
    } rows[] = {
        {"GOPRO3 BLACK", camera::MODEL_HERO3_BLACK, "EV,2.0", "0e"},
        {"GOPRO3 BLACK", camera::MODEL_HERO3_BLACK, "EV,0", "0a"},
        {"GOPRO3 BLACK", camera::MODEL_HERO3_BLACK, "VIDEOFPS,240", "0a", "VV=0"},
        {"GOPRO3 BLACK", camera::MODEL_HERO3_BLACK, "VIDEOFPS,12.5", "0b", "VV=6 VM=1"},
        {"GOPRO3 BLACK", camera::MODEL_HERO3_BLACK, "PHOTOSPS,10P / 1Sec", "0a"},
        {"GOPRO3 BLACK", camera::MODEL_HERO3_BLACK, "MULTITIMELAPSE,10Sec", "0a"},
        {"GOPRO3 BLACK", camera::MODEL_HERO3_BLACK, "MULTITIMELAPSE,30Sec", "1e"},
        {"GOPRO3 BLACK", camera::MODEL_HERO3_BLACK, "MULTITIMELAPSE,60Sec", "3c"},
        {"GOPRO3 SILVER", camera::MODEL_HERO3_SILVER, "EV,1.5", "0d"},
        {"GOPRO3 SILVER", camera::MODEL_HERO3_SILVER, "MULTITIMELAPSE,60Sec", "3c"},
        {"GOPRO3+BLACK", camera::MODEL_HERO3PLUS_BLACK, "VIDEORES,720 S", "0a"},
        {"GOPRO3+BLACK", camera::MODEL_HERO3PLUS_BLACK, "EV,2.0", "0e"},
        {"GOPRO3+BLACK", camera::MODEL_HERO3PLUS_BLACK, "VIDEOFPS,240", "0a", "VV=0"},
        {"GOPRO3+BLACK", camera::MODEL_HERO3PLUS_BLACK, "MULTITIMELAPSE,30Sec", "1e"},
        {"GOPRO3+SILVER", camera::MODEL_HERO3PLUS_SILVER, "EV,2.0", "0e"},
        {"GOPRO3+SILVER", camera::MODEL_HERO3PLUS_SILVER, "MULTITIMELAPSE,10Sec", "0a"},
        {"GOPRO3+SILVER", camera::MODEL_HERO3PLUS_SILVER, "MULTITIMELAPSE,60Sec", "3c"},
    };
    for (const auto& r : rows) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(r.model, r.command)))
            << QString(r.model) << r.modelCode << QString(r.command) << QByteArray(r.code)
            << QString(r.state);
    }
}

void tst_hero3_link::requestBytesOnTheWire()
{
    QFETCH(QString, model);
    QFETCH(int, modelCode);
    QFETCH(QString, command);
    QFETCH(QByteArray, code);
    QFETCH(QString, state);
    TestRoot root;
    SimCamera cam(simOptions(model, kPassword));
    QVERIFY(cam.start());
    for (const QString& setting : state.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        cam.state()->setSetting(setting.section(QLatin1Char('='), 0, 0),
                                setting.section(QLatin1Char('='), 1).toInt());

    camera engine;
    CameraTestAccess::set(engine, camera::TAP_BACPAC_MODEL, quint16(modelCode));
    engine.setPassword(kPassword);
    const QString request = engine.getCommand(command);
    QVERIFY2(request.endsWith(QStringLiteral("&p=%") + QString::fromLatin1(code)), qPrintable(request));

    Link link;
    Spies spies(link);
    QVERIFY(exchange(link, request));
    QCOMPARE(spies.fail.size(), 0);
    QCOMPARE(spies.data.size(), 1);

    const auto sent = cam.requests();
    QCOMPARE(sent.size(), 1);
    // "http://10.5.5.9" is 15 characters; the rest is the target, unchanged.
    const QByteArray target = request.mid(15).toLatin1();
    QCOMPARE(sent.first().target, target);
    QVERIFY(sent.first().raw.startsWith("GET " + target + " HTTP/1.1\r\n"));
    // The camera took the value the code stands for.
    const QByteArray letters = target.mid(target.indexOf('/', 1) + 1, 2);
    QCOMPARE(cam.state()->setting(QString::fromLatin1(letters)), code.toInt(nullptr, 16));
}

#if !defined(OMBRA_VARIANT_A)
void tst_hero3_link::keepAliveDatagram()
{
    TestRoot root;
    QUdpSocket receiver;
    QVERIFY(receiver.bind(QHostAddress(QHostAddress::LocalHost), 0));
    TestRoot::pointCamera({{8554, receiver.localPort()}});
    Link link;

    link.udp_process();
    QVERIFY(waitFor([&] { return receiver.hasPendingDatagrams(); }));
    QByteArray datagram(int(receiver.pendingDatagramSize()), '\0');
    receiver.readDatagram(datagram.data(), datagram.size());
    QCOMPARE(datagram, QByteArray("_FICE_:6:9:5:5"));
    QCOMPARE(datagram.size(), 14);
}
#endif

QTEST_GUILESS_MAIN(tst_hero3_link)
#include "tst_hero3_link.moc"
