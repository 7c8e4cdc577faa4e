// The HERO4 link over real sockets on 127.0.0.1, against the camera
// simulator and, for replies the simulator never gives, a scripted server:
// the bytes of each request, the status reply with its date and the
// power-on notice, dropped polls and commands that cut in (the count of
// dropped polls starting again with each poll sent), commands held back
// behind one not yet written, a command's exchange
// left to its reply and its own time-out (its value, each byte starting it
// again, a GUI thread held past it), closing without waiting,
// the run of "500" replies that means the camera sleeps, refused looping,
// "400" to the sleep command, framing (pieces, sizes, close, endless
// bodies), faults, and the wake-on-LAN datagram.
#include "camera_link_support.h"
#include "commserver_hero4.h"
#include "log_capture.h"
#include "sim_clock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QThread>

using namespace camera_link_test;
using camera_sim::Fault;

namespace {

#if defined(OMBRA_VARIANT_A)
constexpr int kDropLimit = 7;
constexpr int kPowerOffErrors = 2;
#else
constexpr int kDropLimit = 5;
constexpr int kPowerOffErrors = 4;
#endif
// A command is given up after as long without a byte from the camera as
// the run of dropped polls that closes a poll's exchange lasts at the
// engine's pace of 300 ms: 1800 ms (remote_ui_a: 2400 ms).
constexpr int kCommandIdleMs = (kDropLimit + 1) * 300;

const QString kStatus = QStringLiteral("http://10.5.5.9/gp/gpControl/status");
const QString kShutterOn = QStringLiteral("http://10.5.5.9/gp/gpControl/command/shutter?p=1");
const QString kShutterOff = QStringLiteral("http://10.5.5.9/gp/gpControl/command/shutter?p=0");
const QString kSleep = QStringLiteral("http://10.5.5.9/gp/gpControl/command/system/sleep");

const QByteArray kTail(
    " HTTP/1.1\r\nHost: 10.5.5.9\r\nConnection: keep-alive\r\n"
    "User-Agent: Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/38.0.2125.104 Safari/537.36\r\n\r\n\r\n");

// Everything the link reports, counted.
struct Spies {
    explicit Spies(commserver_hero4& link)
        : json(&link, &commserver_hero4::jsonParser),
          date(&link, &commserver_hero4::readyreplyheadbdate),
          off(&link, &commserver_hero4::hero4_status_power_off),
          on(&link, &commserver_hero4::hero4_status_power_on),
          looping(&link, &commserver_hero4::hero4_looping_not_support),
          error(&link, &commserver_hero4::error)
    {
    }
    QSignalSpy json, date, off, on, looping, error;
};

QByteArray chunkedReply(const QByteArray& status, const QByteArray& body, bool date = true)
{
    QByteArray r = "HTTP/1.1 " + status + "\r\n";
    if (date)
        r += "Date: Mon, 05 Jan 2015 14:07:09 GMT\r\n";
    r += "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
    r += QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n";
    return r;
}

const QByteArray kStatusBody("{\"status\":{\"1\":1,\"2\":3},\"settings\":{\"2\":9}}\n");

}  // namespace

// The link's clock and its command timer's slot, so that a test acts at
// chosen moments around a command's time-out instead of waiting for it.
class Hero4LinkTestAccess {
public:
    static void setClock(commserver_hero4& link, std::function<qint64()> clock)
    {
        link.m_clock = std::move(clock);
    }
    // What the command timer does when it fires.
    static void commandTimerFires(commserver_hero4& link) { link.onCommandTimeout(); }
    // Reply bytes the link has taken in on the open exchange.
    static int replyBytes(const commserver_hero4& link) { return link.m_reply.size(); }
    // Closed connections still sending, and what their timer does.
    static int retired(const commserver_hero4& link) { return link.m_retired.size(); }
    static void retiredTimerFires(commserver_hero4& link) { link.dropLateRetired(); }
};

class tst_hero4_link : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QAbstractSocket::SocketError>(); }

    void requestBytes_data();
    void requestBytes();
    void statusReply();
#if !defined(OMBRA_VARIANT_A)
    void quietPowerOn();
#endif
    void pollsDroppedWhileOpen();
    void dropCountStartsAgain();
    void commandCutsIn();
    void pollsLeaveCommand();
    void heldThreadKeepsCommand_data();
    void heldThreadKeepsCommand();
    void commandTimesOut();
    void commandIdleTimeOut_data();
    void commandIdleTimeOut();
    void unsentCommandIsNotCut();
    void heldCommandAfterFailure();
    void loggedRequestLine_data();
    void loggedRequestLine();
    void closingDoesNotWait_data();
    void closingDoesNotWait();
    void serverErrorsMeanAsleep();
    void loopingRefused();
    void badRequest_data();
    void badRequest();
    void replyWithoutBodyEndsExchange();
    void framing_data();
    void framing();
    void replySizeBound_data();
    void replySizeBound();
    void endlessReplyDropped();
    void faults_data();
    void faults();
    void refusedConnection();
    void wakeOnLan();
    void setServerAbortCloses();
};

void tst_hero4_link::requestBytes_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("status") << kStatus << QByteArray("GET /gp/gpControl/status");
    QTest::newRow("shutter") << kShutterOn << QByteArray("GET /gp/gpControl/command/shutter?p=1");
    QTest::newRow("setting") << QStringLiteral("http://10.5.5.9/gp/gpControl/setting/2/12")
                             << QByteArray("GET /gp/gpControl/setting/2/12");
    // Texts that stand for no request are sent as they come.
    QTest::newRow("X") << QStringLiteral("X") << QByteArray("GET ");
    QTest::newRow("TEST") << QStringLiteral("TEST") << QByteArray("GET ");
    QTest::newRow("not supported") << QStringLiteral("X(Not supported yet)") << QByteArray("GET  yet)");
}

void tst_hero4_link::requestBytes()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, line);
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    commserver_hero4 link;

    const QByteArray expected = line + kTail;
    QCOMPARE(commserver_hero4::requestText(url), expected);
    link.processhttpcomm(url);
    // The line end after the request may be logged a moment later.
    QVERIFY(waitFor(
        [&] { return cam.requests().size() == 1 && cam.requests().first().raw.size() >= expected.size(); }));
    QCOMPARE(cam.requests().first().raw, expected);
    if (url == kStatus)
        QCOMPARE(expected.size(), 171 + 4 + int(qstrlen("/gp/gpControl/status")));
}

void tst_hero4_link::statusReply()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 SILVER")));
    QVERIFY(cam.start());
    cam.sim()->clock()->setCameraDateTime(QDateTime(QDate(2015, 1, 5), QTime(14, 7, 9), Qt::UTC));
    cam.state()->setBattery(2);
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return spies.json.size() == 1; }));
    const QJsonObject status = QJsonDocument::fromJson(spies.json.first().first().toByteArray()).object();
    QCOMPARE(status.value("status").toObject().value("2").toInt(), 2);
    QVERIFY(status.value("settings").isObject());
    QCOMPARE(spies.date.size(), 1);
    QCOMPARE(spies.date.first().at(0).toInt(), 1);
    QCOMPARE(spies.date.first().at(1).toByteArray(), QByteArray("Mon, 05 Jan 2015 14:07:09 GMT"));
    QCOMPARE(spies.on.size(), 1);
    QVERIFY(link.m_power_on_seen);
    QVERIFY(waitFor([&] { return !link.isExchangeOpen(); }));

    // Later statuses announce nothing new.
    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return spies.json.size() == 2; }));
    QCOMPARE(spies.on.size(), 1);
    QCOMPARE(spies.off.size(), 0);
    QCOMPARE(cam.requests().size(), 2);
    QVERIFY(cam.requests().at(0).connection != cam.requests().at(1).connection);
}

#if !defined(OMBRA_VARIANT_A)
void tst_hero4_link::quietPowerOn()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 SESSION")));
    QVERIFY(cam.start());
    commserver_hero4 link;
    link.m_quiet_power_on = true;
    Spies spies(link);

    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return spies.json.size() == 1; }));
    QVERIFY(link.m_power_on_seen);
    QCOMPARE(spies.on.size(), 0);
}
#endif

void tst_hero4_link::pollsDroppedWhileOpen()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    cam.sim()->injectFault(80, Fault::make(Fault::Stall, 1));
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return cam.requests().size() == 1; }));
    QVERIFY(link.isExchangeOpen());

    for (int i = 1; i <= kDropLimit; ++i) {
        link.processhttpcomm(kStatus);
        QCOMPARE(link.skippedPolls(), i);
        QVERIFY(link.isExchangeOpen());
    }
    // The next poll closes the hanging connection and is dropped too.
    link.processhttpcomm(kStatus);
    QCOMPARE(link.skippedPolls(), 0);
    QVERIFY(!link.isExchangeOpen());
    QTest::qWait(50);
    QCOMPARE(cam.requests().size(), 1);

    // The one after goes out on a new connection and is answered.
    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return spies.json.size() == 1; }));
    QCOMPARE(cam.requests().size(), 2);
    QVERIFY(cam.requests().at(0).connection != cam.requests().at(1).connection);
}

void tst_hero4_link::dropCountStartsAgain()
{
    // Polls dropped behind a poll that was then answered do not count
    // toward closing the next one: the count starts again with each poll
    // sent.
    TestRoot root;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost)));
    TestRoot::pointCamera({{80, server.serverPort()}});
    commserver_hero4 link;
    Spies spies(link);
    auto requestEnd = [](const QByteArray& in) { return in.endsWith("\r\n\r\n\r\n"); };

    link.processhttpcomm(kStatus);
    QTcpSocket* first = nullptr;
    QByteArray request;
    QVERIFY(readNextConnection(server, first, request, requestEnd));
    for (int i = 1; i <= kDropLimit; ++i)
        link.processhttpcomm(kStatus);
    QCOMPARE(link.skippedPolls(), kDropLimit);
    first->write(chunkedReply("200 OK", kStatusBody));
    QVERIFY(waitFor([&] { return spies.json.size() == 1 && !link.isExchangeOpen(); }));

    link.processhttpcomm(kStatus);
    QTcpSocket* second = nullptr;
    request.clear();
    QVERIFY(readNextConnection(server, second, request, requestEnd));
    for (int i = 1; i <= kDropLimit; ++i) {
        link.processhttpcomm(kStatus);
        QVERIFY(link.isExchangeOpen());
    }
    link.processhttpcomm(kStatus);
    QVERIFY(!link.isExchangeOpen());
    QCOMPARE(server.hasPendingConnections(), false);
}

void tst_hero4_link::commandCutsIn()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    cam.sim()->injectFault(80, Fault::make(Fault::Stall, 1));
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return cam.requests().size() == 1; }));
    link.processhttpcomm(kShutterOn);
    QVERIFY(waitFor([&] { return cam.requests().size() == 2; }));
    QCOMPARE(cam.requests().at(1).target, QByteArray("/gp/gpControl/command/shutter?p=1"));
    QVERIFY(waitFor([&] { return cam.state()->isCapturing(); }));
    // An acknowledgement carries no status: nothing to report.
    QVERIFY(waitFor([&] { return !link.isExchangeOpen(); }));
    QCOMPARE(spies.json.size(), 0);
    QCOMPARE(spies.on.size(), 0);
    QCOMPARE(spies.off.size(), 0);
}

void tst_hero4_link::pollsLeaveCommand()
{
    // After the GUI thread was held, the command and the polls queued
    // behind it are handled in one go, before the command's connection is
    // even up: the pile of polls must not cut the command short.
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kShutterOn);
    QVERIFY(link.isCommandOpen());
    for (int i = 0; i < 3 * (kDropLimit + 1); ++i) {
        link.processhttpcomm(kStatus);
        QCOMPARE(link.skippedPolls(), 0);
        QVERIFY(link.isCommandOpen());
    }
    QVERIFY(waitFor([&] { return cam.state()->isCapturing(); }));
    QVERIFY(waitFor([&] { return !link.isExchangeOpen(); }));
    QCOMPARE(targets(cam.requests()), QList<QByteArray>{"/gp/gpControl/command/shutter?p=1"});
    QCOMPARE(spies.error.size(), 0);

    // The next poll goes out.
    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return spies.json.size() == 1; }));
}

void tst_hero4_link::heldThreadKeepsCommand_data()
{
    QTest::addColumn<bool>("sent");  // the hold starts once the camera has the request
    QTest::newRow("connecting") << false;
    QTest::newRow("awaiting the reply") << true;
}

void tst_hero4_link::heldThreadKeepsCommand()
{
    // The GUI thread is held longer than the command's own time-out, as a
    // slow tool run in a slot would hold it, while the command's connection
    // comes up or its reply comes in; meanwhile the engine's status polls
    // pile up in the thread's queue, more of them than would close a
    // hanging poll's exchange.  When the thread runs again, what happened
    // meanwhile counts: the command is neither lost nor sent twice, and
    // nothing is reported as failed.
    QFETCH(bool, sent);
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    commserver_hero4 link;
    Spies spies(link);
    const QByteArray command("/gp/gpControl/command/shutter?p=1");
    auto commandsSent = [&] { return targets(cam.requests()).count(command); };

    link.processhttpcomm(kShutterOn);
    if (sent)
        QVERIFY(waitFor([&] { return commandsSent() == 1; }));
    for (int i = 0; i < 2 * (kDropLimit + 1); ++i)
        QVERIFY(QMetaObject::invokeMethod(&link, "processhttpcomm", Qt::QueuedConnection,
                                          Q_ARG(QString, kStatus)));
    QThread::msleep(commserver_hero4::kCommandIdleMs + 600);
    QVERIFY(waitFor([&] { return cam.state()->isCapturing(); }));
    QVERIFY(waitFor([&] { return !link.isExchangeOpen(); }));
    QCOMPARE(commandsSent(), 1);
    QCOMPARE(spies.error.size(), 0);
}

void tst_hero4_link::commandTimesOut()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    cam.sim()->injectFault(80, Fault::make(Fault::Stall, 1, "/gp/gpControl/command/"));
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kShutterOn);
    QVERIFY(waitFor([&] { return cam.requests().size() == 1; }));
    // A camera that takes a command and says nothing: polls are dropped
    // without closing its exchange ...
    for (int i = 0; i < 2 * (kDropLimit + 1); ++i)
        link.processhttpcomm(kStatus);
    QCOMPARE(link.skippedPolls(), 0);
    QVERIFY(link.isCommandOpen());
    QCOMPARE(spies.error.size(), 0);
    // ... until its own time-out gives it up and says so.
    QVERIFY(waitFor([&] { return spies.error.size() == 1; }, 5 * commserver_hero4::kCommandIdleMs));
    QCOMPARE(spies.error.first().first().value<QAbstractSocket::SocketError>(),
             QAbstractSocket::SocketTimeoutError);
    QVERIFY(!link.isExchangeOpen());

    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return spies.json.size() == 1; }));
    QCOMPARE(cam.requests().size(), 2);
}

void tst_hero4_link::commandIdleTimeOut_data()
{
    // The silences before each piece of the reply, counted from the moment
    // the request went out, then from each piece.
    QTest::addColumn<QList<int>>("silences");
    QTest::addColumn<bool>("taken");
    QTest::newRow("first byte just inside") << QList<int>{kCommandIdleMs - 1} << true;
    QTest::newRow("first byte just outside") << QList<int>{kCommandIdleMs} << false;
    // Each byte starts the time-out again: a reply that keeps coming counts
    // however long it takes in all ...
    QTest::newRow("pieces, each gap just inside")
        << QList<int>{kCommandIdleMs - 1, kCommandIdleMs - 1, kCommandIdleMs - 1} << true;
    // ... and a silence as long as the time-out after a piece ends it.
    QTest::newRow("pieces, a later gap just outside")
        << QList<int>{kCommandIdleMs - 1, kCommandIdleMs - 1, kCommandIdleMs} << false;
}

void tst_hero4_link::commandIdleTimeOut()
{
    // The camera refuses a looping interval: its "500" reply, once taken,
    // tells the screens.  The link's clock is the test's: the command
    // timer, whenever it fires, weighs the silence on it.
    QFETCH(QList<int>, silences);
    QFETCH(bool, taken);
    TestRoot root;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost)));
    TestRoot::pointCamera({{80, server.serverPort()}});
    commserver_hero4 link;
    qint64 now = 1000000;
    Hero4LinkTestAccess::setClock(link, [&now] { return now; });
    Spies spies(link);

    link.processhttpcomm(QStringLiteral("http://10.5.5.9/gp/gpControl/setting/6/2"));
    QTcpSocket* peer = nullptr;
    QByteArray request;
    QVERIFY(readNextConnection(server, peer, request,
                               [](const QByteArray& in) { return in.endsWith("\r\n\r\n\r\n"); }));
    QVERIFY(link.isCommandOpen());

    const QByteArray reply =
        chunkedReply("500 Internal Server Error", "{\"error_msg\":\"/gp/gpControl/setting/6/2\"}\n");
    const int pieceSize = reply.size() / silences.size() + 1;
    int sent = 0;
    for (int silence : silences) {
        now += silence;
        Hero4LinkTestAccess::commandTimerFires(link);
        if (!link.isCommandOpen())
            break;
        const QByteArray piece = reply.mid(sent, pieceSize);
        sent += piece.size();
        QCOMPARE(peer->write(piece), qint64(piece.size()));
        QVERIFY(peer->flush());
        QVERIFY(waitFor([&] { return Hero4LinkTestAccess::replyBytes(link) == sent; }));
    }

    if (taken) {
        QCOMPARE(sent, reply.size());
        QVERIFY(waitFor([&] { return spies.looping.size() == 1 && !link.isExchangeOpen(); }));
        QCOMPARE(link.serverErrorCount(), 1);
        QCOMPARE(spies.error.size(), 0);
        return;
    }
    // Given up and said so; what the camera sends afterwards goes nowhere.
    QVERIFY(!link.isExchangeOpen());
    QCOMPARE(spies.error.size(), 1);
    QCOMPARE(spies.error.first().first().value<QAbstractSocket::SocketError>(),
             QAbstractSocket::SocketTimeoutError);
    peer->write(reply.mid(sent));
    QVERIFY(waitFor([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    QTest::qWait(20);
    QCOMPARE(spies.looping.size(), 0);
    QCOMPARE(link.serverErrorCount(), 0);
}

void tst_hero4_link::unsentCommandIsNotCut()
{
    // A GUI thread that was held up hands over two commands at once: the
    // older one's connection is not even up when the newer one comes.  The
    // newer one waits until the older one was written; both reach the
    // camera, in their order, and nothing is lost.
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kShutterOn);
    link.processhttpcomm(kShutterOff);
    QCOMPARE(link.heldCommands(), 1);
    QVERIFY(waitFor([&] { return cam.requests().size() == 2 && !link.isExchangeOpen(); }));
    QCOMPARE(cam.requests().at(0).target, QByteArray("/gp/gpControl/command/shutter?p=1"));
    QCOMPARE(cam.requests().at(1).target, QByteArray("/gp/gpControl/command/shutter?p=0"));
    QVERIFY(cam.requests().at(0).connection != cam.requests().at(1).connection);
    QCOMPARE(link.heldCommands(), 0);
    QCOMPARE(spies.error.size(), 0);
}

void tst_hero4_link::heldCommandAfterFailure()
{
    // A command held back goes once the one before it has failed; each
    // failure is told.  Here nothing listens: both are refused in turn.
    TestRoot root;
    TestRoot::pointCamera({{80, freeTcpPort()}});
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kShutterOn);
    link.processhttpcomm(kShutterOff);
    QCOMPARE(link.heldCommands(), 1);
    QVERIFY(waitFor([&] { return spies.error.size() == 2 && !link.isExchangeOpen(); }));
    for (const QList<QVariant>& told : spies.error)
        QCOMPARE(told.first().value<QAbstractSocket::SocketError>(), QAbstractSocket::ConnectionRefusedError);
    QCOMPARE(link.heldCommands(), 0);
}

void tst_hero4_link::loggedRequestLine_data()
{
    // The request line, "GET ", the path and " HTTP/1.1", is logged up to
    // 256 characters.
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("whole");
    QTest::newRow("256 characters") << 256 << true;
    QTest::newRow("257 characters") << 257 << false;
}

void tst_hero4_link::loggedRequestLine()
{
    QFETCH(int, length);
    QFETCH(bool, whole);
    TestRoot root;
    TestRoot::pointCamera({{80, freeTcpPort()}});
    commserver_hero4 link;
    const QString path = QStringLiteral("/gp/gpControl/command/x?p=");
    const QString url = QStringLiteral("http://10.5.5.9") + path +
                        QString(length - int(qstrlen("GET  HTTP/1.1")) - path.size(), QLatin1Char('y'));
    const QString line = QStringLiteral("GET ") + url.mid(15) + QStringLiteral(" HTTP/1.1");
    QCOMPARE(line.size(), length);

    LogCapture log;
    // The reset loses the command whose connection is not up yet and the
    // one held back behind it; both are told.
    link.processhttpcomm(url);
    link.processhttpcomm(url);
    QCOMPARE(link.heldCommands(), 1);
    link.setServerAbort();
    QCOMPARE(link.heldCommands(), 0);
    const QString logged = whole ? line : line.left(256) + QStringLiteral("...");
    const QStringList told = log.messages().filter(QStringLiteral("command not sent"));
    QCOMPARE(told.size(), 2);
    for (const QString& message : told)
        QVERIFY2(message.contains(QLatin1Char('"') + logged + QLatin1Char('"')), qPrintable(message));
}

void tst_hero4_link::closingDoesNotWait_data()
{
    // How long after the close the camera starts reading, on the link's
    // clock: the closed connection has 3000 ms to send the rest.
    QTest::addColumn<int>("readsAfterMs");
    QTest::addColumn<bool>("whole");
    QTest::newRow("camera reads just inside the wait") << 2999 << true;
    QTest::newRow("camera reads just outside the wait") << 3000 << false;
}

void tst_hero4_link::closingDoesNotWait()
{
    // A camera that does not read: a request larger than the connection
    // holds is still being sent when the engine resets the link.  The close
    // must not hold up the GUI thread until the camera reads (the camera
    // here needs the GUI thread to read at all): the request still goes
    // out whole, if the camera reads within the wait, and its connection
    // closes, while the next poll runs on a connection of its own and is
    // not disturbed by the old one's end.  Polls only, which have no
    // time-out of their own.
    QFETCH(int, readsAfterMs);
    QFETCH(bool, whole);
    TestRoot root;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress(QHostAddress::LocalHost)));
    TestRoot::pointCamera({{80, server.serverPort()}});
    commserver_hero4 link;
    qint64 now = 1000000;
    Hero4LinkTestAccess::setClock(link, [&now] { return now; });
    Spies spies(link);

    const QString big = kStatus + QStringLiteral("?pad=") + QString(8 << 20, QLatin1Char('x'));
    const qint64 bigSize = commserver_hero4::requestText(big).size();
    link.processhttpcomm(big);
    QTcpSocket* first = nullptr;
    QVERIFY(waitFor([&] {
        if (!first && server.hasPendingConnections()) {
            first = server.nextPendingConnection();
            first->setReadBufferSize(1);
        }
        return first && first->bytesAvailable() > 0;
    }));

    link.setServerAbort();
    QVERIFY(!link.isExchangeOpen());
    QCOMPARE(Hero4LinkTestAccess::retired(link), 1);
    link.processhttpcomm(kStatus);
    QVERIFY(link.isExchangeOpen());

    now += readsAfterMs;
    Hero4LinkTestAccess::retiredTimerFires(link);
    first->setReadBufferSize(0);
    qint64 received = 0;
    QVERIFY(waitFor([&] {
        received += first->readAll().size();
        return first->state() == QAbstractSocket::UnconnectedState;
    }));
    received += first->readAll().size();
    if (whole)
        QCOMPARE(received, bigSize);
    else
        QVERIFY2(received < bigSize, qPrintable(QString::number(received)));

    // The older connection's end did not touch the newer exchange.
    QVERIFY(link.isExchangeOpen());
    QTcpSocket* second = nullptr;
    QByteArray request;
    QVERIFY(readNextConnection(server, second, request,
                               [](const QByteArray& in) { return in.endsWith("\r\n\r\n\r\n"); }));
    QCOMPARE(request, commserver_hero4::requestText(kStatus));
    second->write(chunkedReply("200 OK", kStatusBody));
    QVERIFY(waitFor([&] { return spies.json.size() == 1; }));
    QCOMPARE(spies.json.first().first().toByteArray(), kStatusBody);
    QCOMPARE(spies.error.size(), 0);
    QCOMPARE(spies.off.size(), 0);
}

void tst_hero4_link::serverErrorsMeanAsleep()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK"), QString(), false));
    QVERIFY(cam.start());
    commserver_hero4 link;
    link.m_power_on_seen = true;
    Spies spies(link);

    auto poll = [&](int expectedCount) {
        link.processhttpcomm(kStatus);
        return waitFor([&] { return link.serverErrorCount() == expectedCount && !link.isExchangeOpen(); });
    };
    for (int i = 1; i < kPowerOffErrors; ++i) {
        QVERIFY(poll(i));
        QCOMPARE(spies.off.size(), 0);
    }
    QVERIFY(poll(kPowerOffErrors));
    QCOMPARE(spies.off.size(), 1);
    QVERIFY(!link.m_power_on_seen);
    // Further errors do not repeat the report.
    QVERIFY(poll(kPowerOffErrors + 1));
    QVERIFY(poll(kPowerOffErrors + 2));
    QCOMPARE(spies.off.size(), 1);
    QCOMPARE(spies.json.size(), 0);

    // An answer starts the count again and announces the camera.
    cam.state()->setPoweredOn(true);
    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return spies.json.size() == 1; }));
    QCOMPARE(link.serverErrorCount(), 0);
    QCOMPARE(spies.on.size(), 1);
}

void tst_hero4_link::loopingRefused()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    cam.state()->restrictCodes(QStringLiteral("6"), {0});
    commserver_hero4 link;
    link.m_power_on_seen = true;
    Spies spies(link);

    link.processhttpcomm(QStringLiteral("http://10.5.5.9/gp/gpControl/setting/6/2"));
    QVERIFY(waitFor([&] { return spies.looping.size() == 1; }));
    QCOMPARE(link.serverErrorCount(), 1);
    QCOMPARE(spies.off.size(), 0);

    // A refused setting of another kind is no looping notice.
    cam.state()->restrictCodes(QStringLiteral("2"), {9});
    link.processhttpcomm(QStringLiteral("http://10.5.5.9/gp/gpControl/setting/2/12"));
    QVERIFY(waitFor([&] { return link.serverErrorCount() == 2; }));
    QCOMPARE(spies.looping.size(), 1);
}

void tst_hero4_link::badRequest_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("powerOff");
    QTest::newRow("sleep refused") << kSleep
                                   << QByteArray("{\"error\":\"/gp/gpControl/command/system/sleep\"}")
                                   << true;
    QTest::newRow("other") << kShutterOn << QByteArray("{\"error\":\"/gp/gpControl/command/shutter\"}")
                           << false;
    QTest::newRow("empty body") << kShutterOn << QByteArray() << false;
}

void tst_hero4_link::badRequest()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, body);
    QFETCH(bool, powerOff);
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK"), QString(), false));
    QVERIFY(cam.start());
    cam.sim()->httpServer(80)->addRoute(
        "GET", "/gp/gpControl/command/", [body](const camera_sim::HttpRequest&) {
            camera_sim::HttpResponse r = camera_sim::HttpResponse::make(400, body, "application/json");
            r.chunked = !body.isEmpty();
            return r;
        });
    commserver_hero4 link;
    link.m_power_on_seen = true;
    Spies spies(link);

    // One "500" first: a "400" starts the count again.
    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return link.serverErrorCount() == 1 && !link.isExchangeOpen(); }));
    link.processhttpcomm(url);
    QVERIFY(waitFor([&] { return link.serverErrorCount() == 0 && !link.isExchangeOpen(); }));
    QCOMPARE(spies.off.size(), powerOff ? 1 : 0);
    QCOMPARE(link.m_power_on_seen, !powerOff);
}

void tst_hero4_link::replyWithoutBodyEndsExchange()
{
    // A reply without a JSON body (here an empty 404) is still a whole reply:
    // the exchange ends and the next poll goes out instead of being dropped.
    TestRoot root;
    camera_sim::ScriptedServer server;
    QVERIFY(server.listen());
    server.setReply({"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"});
    TestRoot::pointCamera({{80, server.port()}});
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return server.requests().size() == 1 && !link.isExchangeOpen(); }));
    link.processhttpcomm(kStatus);
    QCOMPARE(link.skippedPolls(), 0);
    QVERIFY(waitFor([&] { return server.requests().size() == 2; }));
    QCOMPARE(server.connections(), 2);
    QCOMPARE(spies.json.size(), 0);
    QCOMPARE(spies.off.size(), 0);
    QCOMPARE(link.serverErrorCount(), 0);
}

void tst_hero4_link::framing_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("date");

    const QByteArray whole = chunkedReply("200 OK", kStatusBody);
    QList<QByteArray> pieces;
    for (int at = 0; at < whole.size(); at += 7)
        pieces << whole.mid(at, 7);
    QTest::newRow("chunked, in pieces") << pieces << false << true;
    QTest::newRow("chunked, ending split")
        << QList<QByteArray>{whole.left(whole.size() - 3), whole.right(3)} << false << true;
    QTest::newRow("two chunks")
        << QList<QByteArray>{"HTTP/1.1 200 OK\r\nDate: Mon, 05 Jan 2015 14:07:09 GMT\r\n"
                             "Transfer-Encoding: chunked\r\n\r\n10\r\n" +
                                 kStatusBody.left(16) + "\r\n",
                             QByteArray::number(kStatusBody.size() - 16, 16) + "\r\n" + kStatusBody.mid(16) +
                                 "\r\n0\r\n\r\n"}
        << false << true;
    QTest::newRow("content length")
        << QList<QByteArray>{"HTTP/1.1 200 OK\r\nDate: Mon, 05 Jan 2015 14:07:09 GMT\r\nContent-Length: " +
                             QByteArray::number(kStatusBody.size()) + "\r\n\r\n" + kStatusBody}
        << false << true;
    QTest::newRow("ended by close")
        << QList<QByteArray>{"HTTP/1.0 200 OK\r\nDate: Mon, 05 Jan 2015 14:07:09 GMT\r\n\r\n", kStatusBody}
        << true << true;
    QTest::newRow("no date") << QList<QByteArray>{chunkedReply("200 OK", kStatusBody, false)} << false
                             << false;
}

void tst_hero4_link::framing()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, close);
    QFETCH(bool, date);
    TestRoot root;
    camera_sim::ScriptedServer server;
    QVERIFY(server.listen());
    server.setReply(pieces, 10, close);
    TestRoot::pointCamera({{80, server.port()}});
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return spies.json.size() == 1; }));
    QCOMPARE(spies.json.first().first().toByteArray(), kStatusBody);
    QTest::qWait(30);
    QCOMPARE(spies.json.size(), 1);
    // A reply without a date leaves the clock alone.
    QCOMPARE(spies.date.size(), date ? 1 : 0);
    QVERIFY(waitFor([&] { return !link.isExchangeOpen(); }));
}

// A status body padded with blanks to `size` bytes.
static QByteArray paddedStatus(int size)
{
    const QByteArray json("{\"status\":{\"1\":1,\"2\":3},\"settings\":{\"2\":9}}");
    return json + QByteArray(size - json.size() - 1, ' ') + '\n';
}

void tst_hero4_link::replySizeBound_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("taken");
    // The body: at most 256 KiB.
    constexpr int kBody = 256 * 1024;
    QTest::newRow("body of 256 KiB") << chunkedReply("200 OK", paddedStatus(kBody)) << true;
    QTest::newRow("body of 256 KiB and a byte") << chunkedReply("200 OK", paddedStatus(kBody + 1)) << false;

    // The whole reply, head and chunk framing included: at most 336 KiB,
    // here with a body well inside its bound sent in chunks of 16 bytes.
    constexpr int kWhole = 336 * 1024;
    const QByteArray head("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n");
    const int bodySize = (kWhole - 4096) / 22 * 16;
    const QByteArray body = paddedStatus(bodySize);
    QByteArray chunks;
    for (int at = 0; at < body.size(); at += 16)
        chunks += "10\r\n" + body.mid(at, 16) + "\r\n";
    chunks += "0\r\n\r\n";
    const int pad = kWhole - head.size() - chunks.size() - int(qstrlen("X-Pad: \r\n\r\n"));
    QVERIFY(pad > 0 && pad < 4096);
    auto whole = [&](int padding) {
        return head + "X-Pad: " + QByteArray(padding, 'p') + "\r\n\r\n" + chunks;
    };
    QCOMPARE(whole(pad).size(), kWhole);
    QTest::newRow("reply of 336 KiB") << whole(pad) << true;
    QTest::newRow("reply of 336 KiB and a byte") << whole(pad + 1) << false;
}

void tst_hero4_link::replySizeBound()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, taken);
    TestRoot root;
    camera_sim::ScriptedServer server;
    QVERIFY(server.listen());
    server.setReply({reply});
    TestRoot::pointCamera({{80, server.port()}});
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return server.bytesSent() == reply.size(); }));
    QVERIFY(waitFor([&] { return !link.isExchangeOpen(); }));
    QCOMPARE(spies.json.size(), taken ? 1 : 0);
    if (taken)
        QVERIFY(spies.json.first().first().toByteArray().startsWith("{\"status\""));
    // Either way the exchange is over: the next poll goes out.
    link.processhttpcomm(kStatus);
    QCOMPARE(link.skippedPolls(), 0);
}

void tst_hero4_link::endlessReplyDropped()
{
    TestRoot root;
    camera_sim::ScriptedServer server;
    QVERIFY(server.listen());
    QByteArray chunk(64 * 1024, 'x');
    QList<QByteArray> pieces{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n{\"status\":{"};
    for (int i = 0; i < 12; ++i)
        pieces << QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    server.setReply(pieces, 1);
    TestRoot::pointCamera({{80, server.port()}});
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return server.requests().size() == 1; }));
    QVERIFY(waitFor([&] { return !link.isExchangeOpen(); }));
    QCOMPARE(spies.json.size(), 0);
    QCOMPARE(spies.on.size(), 0);
}

void tst_hero4_link::faults_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("cut reply") << int(Fault::CutReply);
    QTest::newRow("garbage") << int(Fault::Garbage);
}

void tst_hero4_link::faults()
{
    QFETCH(int, kind);
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    cam.sim()->injectFault(80, Fault::make(Fault::Kind(kind), 1));
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return cam.requests().size() == 1 && !link.isExchangeOpen(); }));
    QCOMPARE(spies.json.size(), 0);
    QCOMPARE(spies.on.size(), 0);
    QCOMPARE(spies.off.size(), 0);
    QCOMPARE(link.serverErrorCount(), 0);

    // The next poll is not dropped and is answered.
    link.processhttpcomm(kStatus);
    QCOMPARE(link.skippedPolls(), 0);
    QVERIFY(waitFor([&] { return spies.json.size() == 1; }));
}

void tst_hero4_link::refusedConnection()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    cam.sim()->injectFault(80, Fault::make(Fault::Refuse));
    QTest::qWait(20);
    commserver_hero4 link;
    Spies spies(link);

    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return spies.error.size() == 1; }));
    QCOMPARE(spies.error.first().first().value<QAbstractSocket::SocketError>(),
             QAbstractSocket::ConnectionRefusedError);
    QVERIFY(!link.isExchangeOpen());

    cam.sim()->clearFaults();
    QTest::qWait(20);
    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return spies.json.size() == 1; }));
}

void tst_hero4_link::wakeOnLan()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK"), QString(), false));
    QVERIFY(cam.start());
    commserver_hero4 link;

    link.powerOn();
    QVERIFY(waitFor([&] { return cam.requests(9).size() == 1; }));
    const camera_sim::ReceivedRequest packet = cam.requests(9).first();
    QVERIFY(packet.datagram);
    QCOMPARE(packet.raw.size(), 102);
    QCOMPARE(packet.raw, QByteArray(6, '\xff') + QByteArray(96, '0'));
    QVERIFY(waitFor([&] { return cam.state()->isPoweredOn(); }));
}

void tst_hero4_link::setServerAbortCloses()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    cam.sim()->injectFault(80, Fault::make(Fault::Stall, 1));
    commserver_hero4 link;

    link.processhttpcomm(kStatus);
    QVERIFY(waitFor([&] { return cam.requests().size() == 1; }));
    QVERIFY(link.isExchangeOpen());
    link.setServerAbort();
    QVERIFY(!link.isExchangeOpen());
    link.setServerAbort();  // nothing open: nothing happens
    QVERIFY(!link.isExchangeOpen());
}

QTEST_GUILESS_MAIN(tst_hero4_link)
#include "tst_hero4_link.moc"
