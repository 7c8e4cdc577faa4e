// The camera simulator over real sockets on 127.0.0.1: HERO3 requests and
// status bytes, HERO4 hand-written HTTP with chunked JSON, sleep and
// wake-on-LAN, recording against the controllable clock, injected faults,
// the request log and the command-line program.
#include "camera_simulator.h"
#include "hero3_tables.h"
#include "http_server.h"
#include "test_root.h"
#include "wake_listener.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>
#include <functional>

using namespace camera_sim;

namespace {

constexpr int kWaitMs = 10000;  // a bound on waiting, never a measured time
// The password every simulator here gets through options() and that hero3Target puts after t=; the
// refusal rows derive a wrong one from it by appending one character.
const QString kPassword = QStringLiteral("s3cret");

// Spins the event loop until the condition holds or the bound runs out.
bool waitFor(const std::function<bool()>& condition, int ms = kWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so a condition already true returns true at once,
    // even with a bound of 0. The bound is checked only between passes, so a wait can overrun it
    // by one condition call and one event slice.
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        // Events run in slices of at most 20 ms so that the signals of sockets living in this
        // thread reach their handlers between checks. The conditions passed in here depend on
        // those handlers having run.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The request the remote writes by hand to a HERO4, with its extra line end.
QByteArray hero4Request(const QByteArray& path)
{
    // The request ends with the blank line that closes the headers and then one more CRLF, so the
    // server sees two bytes after the request proper. The log test expects those two bytes to be
    // kept in the raw request.
    return "GET " + path +
           " HTTP/1.1\r\nHost: 10.5.5.9\r\nConnection: keep-alive\r\n"
           "User-Agent: Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 (KHTML, like Gecko) "
           "Chrome/38.0.2125.104 Safari/537.36\r\n\r\n\r\n";
}

// A reply is complete for the remote's HERO4 link when this ending arrived.
bool hero4ReplyComplete(const QByteArray& reply)
{
    // Matches the JSON's closing brace and newline, the CRLF ending that chunk and the 0 of the
    // last chunk's size. It does not wait for the final CRLF pair, so it can report a reply
    // complete a few bytes before httpComplete would.
    return reply.contains("}\n\r\n0");
}

// A whole HTTP reply: chunked up to its empty last chunk, or as long as its
// Content-Length says.
bool httpComplete(const QByteArray& reply)
{
    // Without the end of the headers nothing can be decided yet, so the reply counts as
    // incomplete.
    const int end = reply.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    // The head keeps the CRLF of its last header line and is lowercased. Each header can then be
    // matched as a whole line between CRLFs, whatever its case.
    const QByteArray head = reply.left(end + 2).toLower();
    // A chunked reply is whole only once it ends with the zero-size chunk and the closing blank
    // line.
    if (head.contains("\r\ntransfer-encoding: chunked\r\n"))
        return reply.endsWith("\r\n0\r\n\r\n");
    const int at = head.indexOf("\r\ncontent-length:");
    // With neither chunking nor a length, the headers alone count as the whole reply, and no body
    // is waited for.
    if (at < 0)
        return true;
    const int eol = head.indexOf("\r\n", at + 2);
    // CRLF plus content-length: is 17 characters, so the value starts at at + 17. For a head
    // holding CRLF content-length: 12 CRLF, the trimmed value is 12. The reply is then whole once
    // it holds the header end, its four separator bytes and 12 more.
    const int length = head.mid(at + 17, eol - at - 17).trimmed().toInt();
    return reply.size() >= end + 4 + length;
}

// The result of one raw exchange. reply gathers every byte read. closed is set when the server
// disconnected before the wait ended. connected stays false when no connection was made, which the
// refused-connection test checks.
struct Exchange {
    QByteArray reply;
    bool closed = false;
    bool connected = false;
};

// Writes raw bytes on a new connection and gathers what comes back until
// `done` says so or the server closes.
Exchange exchange(quint16 port, const QByteArray& request,
                  const std::function<bool(const QByteArray&)>& done = httpComplete)
{
    Exchange ex;
    QTcpSocket socket;
    // Both handlers capture ex and socket by reference. They run only inside the event processing
    // of the waits below, while both objects still exist.
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { ex.reply += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { ex.closed = true; });
    socket.connectToHost(QHostAddress::LocalHost, port);
    // Connecting stops early on any socket error, such as a refused connection, rather than
    // waiting out the whole bound.
    if (!waitFor([&] {
            return socket.state() == QAbstractSocket::ConnectedState ||
                   socket.error() != QAbstractSocket::UnknownSocketError;
        }))
        return ex;
    // A failed or timed-out connection returns with connected false and an empty reply.
    if (socket.state() != QAbstractSocket::ConnectedState)
        return ex;
    ex.connected = true;
    socket.write(request);
    // done may be empty, as with the nullptr the pad test passes; then only a close ends the wait.
    // The wait's result is ignored, so a reply still incomplete when the bound runs out is
    // returned as it stands.
    waitFor([&] { return ex.closed || (done && done(ex.reply)); });
    return ex;
}

// Joins the data of each chunk after the header end. A size line that is missing or not hex gives
// an empty result, as does input that ends before the zero-size chunk. Example: 5 CRLF hello CRLF
// 0 CRLF CRLF gives hello.
QByteArray chunkedBody(const QByteArray& reply)
{
    const int start = reply.indexOf("\r\n\r\n");
    if (start < 0)
        return QByteArray();
    QByteArray rest = reply.mid(start + 4);
    QByteArray body;
    for (;;) {
        const int eol = rest.indexOf("\r\n");
        if (eol < 0)
            return QByteArray();
        bool ok = false;
        const int size = rest.left(eol).toInt(&ok, 16);
        if (!ok)
            return QByteArray();
        if (size == 0)
            return body;
        body += rest.mid(eol + 2, size);
        // Skips the chunk data and the CRLF after it to reach the next size line.
        rest = rest.mid(eol + 2 + size + 2);
    }
}

// Reads the three digits after the nine-character status-line prefix. An empty, cut or garbage
// reply gives 0, which no expected status equals.
int statusCode(const QByteArray& reply)
{
    // "HTTP/1.1 200 OK"
    return reply.mid(9, 3).toInt();
}

// Fetches one status over a raw exchange and parses its chunked body. Any status other than 200
// gives an empty object, whose items then all read as -1 through statusItem.
QJsonObject hero4Status(quint16 port)
{
    const Exchange ex = exchange(port, hero4Request("/gp/gpControl/status"));
    if (statusCode(ex.reply) != 200)
        return QJsonObject();
    return QJsonDocument::fromJson(chunkedBody(ex.reply)).object();
}

// Looks up the numeric key, as a string, inside the named group. A missing group or key gives -1,
// which no expected value here equals.
int statusItem(const QJsonObject& status, const char* group, int key)
{
    return status.value(QLatin1String(group)).toObject().value(QString::number(key)).toInt(-1);
}

// The result of get(). status stays 0 when no HTTP status arrived. error holds the network layer's
// own verdict, which the refusal test expects to be set alongside its 4xx statuses.
struct Reply {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// A GET through the same network layer the remote's HERO3 link uses.
Reply get(QNetworkAccessManager& nam, quint16 port, const QByteArray& target)
{
    QNetworkRequest request(
        QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port) + QString::fromLatin1(target)));
    QNetworkReply* reply = nam.get(request);
    // The spy is attached only after the request is issued. A reply already finished is therefore
    // not waited for; otherwise the wait lasts up to the bound and the reply is read in whatever
    // state it then has.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(kWaitMs);
    Reply r;
    // A status of 0 means no HTTP status arrived, as after a timeout or a closed connection.
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->readAll();
    r.error = reply->error();
    // The manager owns the reply. deleteLater frees it on a later pass of the event loop, after
    // its data has been copied into r.
    reply->deleteLater();
    return r;
}

// Puts the password, percent-encoded, after t=. When code is not negative, it is added after p=%
// as lowercase hex, padded to two digits. Example: camera, VV, s3cret, 14 gives
// /camera/VV?t=s3cret&p=%0e. With no code the p parameter is left out.
QByteArray hero3Target(const QByteArray& base, const QByteArray& command, const QString& password,
                       int code = -1)
{
    QByteArray t = "/" + base + "/" + command + "?t=" + QUrl::toPercentEncoding(password);
    // rightJustified only pads and never truncates, so a code above 255 gives three digits.
    if (code >= 0)
        t += "&p=%" + QByteArray::number(code, 16).rightJustified(2, '0');
    return t;
}

int byteAt(const QByteArray& bytes, int at)
{
    // Returns the byte as 0 to 255 rather than a signed char. Past the end it returns -1, so a
    // body that is too short compares unequal to any expected byte.
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : -1;
}

// Every simulator here gets kPassword. With on false the camera starts powered off.
SimOptions options(const QString& model, bool on = true)
{
    SimOptions o;
    o.model = model;
    o.password = kPassword;
    o.poweredOn = on;
    return o;
}

}  // namespace

// Each test starts its own simulator, or the simulator program, and reads the real port for each
// camera port from it. Hand-written requests go over raw sockets, and hero3Target requests go
// through the shared network manager.
class tst_camera_sim : public QObject {
    Q_OBJECT

private slots:
    void init();

    void identificationPerModel_data();
    void identificationPerModel();
    void hero3SettingShowsInNextStatus_data();
    void hero3SettingShowsInNextStatus();
    void hero3Refusals_data();
    void hero3Refusals();
    void hero3PowerThroughBacpac();
    void hero4SettingAndModeShowInStatus();
    void hero4RefusedSettingNamesItsPath();
    void hero4SleepsAndWakesOnlyOnValidPacket_data();
    void hero4SleepsAndWakesOnlyOnValidPacket();
    void hero4RecordingFollowsClock();
    void hero4TimeLapseCountsPhotos();
    void hero3RecordingFollowsClock();
    void cardStates_data();
    void cardStates();
    void faults_data();
    void faults();
    void refusedConnectionsUntilCleared();
    void padAndClosedByPeer();
    void requestLogKeepsExactBytes();
    void simulatorThreadServesBlockingClient();
    void programPrintsItsPorts();
    void programVerboseLogHidesSecrets();
    void faultSwitches_data();
    void faultSwitches();
    void programFaultSwitches();
    void programRefusesBadFaultSwitches_data();
    void programRefusesBadFaultSwitches();

private:
    QNetworkAccessManager* nam();
    // Recreated by init before every test function and every data row, so nam() returns a manager
    // with no connections left to earlier simulators.
    std::unique_ptr<QNetworkAccessManager> m_nam;
};

void tst_camera_sim::init()
{
    // A fresh network layer per test: no kept-alive connection to a
    // simulator of an earlier test.
    m_nam = std::make_unique<QNetworkAccessManager>();
    m_nam->setProxy(QNetworkProxy::NoProxy);
}

QNetworkAccessManager* tst_camera_sim::nam()
{
    return m_nam.get();
}

// Each row pairs a model with the byte the cv reply holds at index 2. The Session row starts
// powered off, and its cv must still answer 200, unlike the 410 an off camera gives in
// hero3PowerThroughBacpac.
void tst_camera_sim::identificationPerModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("modelByte");
    QTest::addColumn<bool>("poweredOn");
    QTest::newRow("HERO3 White") << "GOPRO3 WHITE" << 2 << true;
    QTest::newRow("HERO3 Silver") << "GOPRO3 SILVER" << 3 << true;
    QTest::newRow("HERO3 Black") << "GOPRO3 BLACK" << 4 << true;
    QTest::newRow("HERO3+ Silver") << "GOPRO3+SILVER" << 10 << true;
    QTest::newRow("HERO3+ Black") << "GOPRO3+BLACK" << 11 << true;
    QTest::newRow("HERO4 Silver") << "GOPRO4 SILVER" << 12 << true;
    QTest::newRow("HERO4 Black") << "GOPRO4 BLACK" << 13 << true;
    QTest::newRow("HERO4 Session asleep") << "GOPRO4 SESSION" << 16 << false;
}

void tst_camera_sim::identificationPerModel()
{
    QFETCH(QString, model);
    QFETCH(int, modelByte);
    QFETCH(bool, poweredOn);
    // A fixed firmware name, so that its digit groups can be looked for at known offsets.
    SimOptions o = options(model, poweredOn);
    o.firmware = QStringLiteral("HD4.02.11.03.00");
    CameraSimulator sim(o);
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));

    const Reply r = get(*nam(), sim.port(80), hero3Target("camera", "cv", kPassword));
    QCOMPARE(r.status, 200);
    QCOMPARE(byteAt(r.body, 2), modelByte);
    // The firmware name is in the reply whole; its third and fourth groups
    // are the digits the remote reads as major and minor number.
    QVERIFY(r.body.contains("HD4.02.11.03.00"));
    // Both offsets fit a firmware name starting at byte 5 of the body: its 11 lies 6 bytes into
    // the name and its 03 lies 9 bytes in.
    QCOMPARE(r.body.mid(11, 2), QByteArray("11"));
    QCOMPARE(r.body.mid(14, 2), QByteArray("03"));
}

// Columns give the command and code sent, the single byte the reply must hold, and which byte of
// the next sx status must show which value. For bit fields the value is the shifted code plus its
// neighbours: upside down, code 1 at bit 2, is 0x04, plus the OSD bit 0x10, giving 0x14. PAL at
// bit 5 gives 0x20 + 0x10 = 0x30, and sharpness code 2 at bits 2 and 3 gives 0x08.
void tst_camera_sim::hero3SettingShowsInNextStatus_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("replyByte");
    QTest::addColumn<int>("statusByte");
    QTest::addColumn<int>("statusValue");
    QTest::newRow("resolution") << "GOPRO3 BLACK" << QByteArray("VV") << 5 << 5 << 50 << 5;
    QTest::newRow("frame rate 48") << "GOPRO3+BLACK" << QByteArray("FS") << 5 << 5 << 51 << 5;
    QTest::newRow("burst code 3 on 3+ Silver") << "GOPRO3+SILVER" << QByteArray("BU") << 3 << 3 << 32 << 3;
    QTest::newRow("EV +2.0") << "GOPRO3 BLACK" << QByteArray("EV") << 14 << 14 << 53 << 0x0e;
    // Bit fields share a byte with their neighbours (OSD is on at start).
    QTest::newRow("upside down bit 2") << "GOPRO3 BLACK" << QByteArray("UP") << 1 << 1 << 18 << 0x14;
    QTest::newRow("PAL bit 5") << "GOPRO3 SILVER" << QByteArray("VM") << 1 << 1 << 18 << 0x30;
    QTest::newRow("ISO bits 0-1") << "GOPRO3+BLACK" << QByteArray("GA") << 2 << 2 << 52 << 0x02;
    QTest::newRow("sharpness bits 2-3") << "GOPRO3+BLACK" << QByteArray("SP") << 2 << 2 << 52 << 0x08;
    QTest::newRow("low light bit 6") << "GOPRO3+BLACK" << QByteArray("LW") << 1 << 1 << 30 << 0x40;
    // Protune is reported as the whole byte: bit 1 set means on.
    QTest::newRow("Protune byte") << "GOPRO3+BLACK" << QByteArray("PT") << 1 << 0x02 << 30 << 0x02;
}

void tst_camera_sim::hero3SettingShowsInNextStatus()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, command);
    QFETCH(int, code);
    QFETCH(int, replyByte);
    QFETCH(int, statusByte);
    QFETCH(int, statusValue);
    CameraSimulator sim(options(model));
    QVERIFY(sim.start());
    const quint16 port = sim.port(80);

    // The setting and the status are separate requests, so the status shows state the simulator
    // kept, not something echoed back by the setting request.
    const Reply set = get(*nam(), port, hero3Target("camera", command, kPassword, code));
    QCOMPARE(set.status, 200);
    QCOMPARE(set.body.size(), 1);
    QCOMPARE(byteAt(set.body, 0), replyByte);

    const Reply status = get(*nam(), port, hero3Target("camera", "sx", kPassword));
    QCOMPARE(status.status, 200);
    // The sx reply must have exactly the table's length, so every byte index used here lies inside
    // it.
    QCOMPARE(status.body.size(), hero3::sx::kLength);
    QCOMPARE(byteAt(status.body, statusByte), statusValue);
    // The stored setting holds the code as sent, even where the reply byte differs, as with
    // Protune's 0x02 for code 1.
    QCOMPARE(sim.state()->setting(QString::fromLatin1(command)), code);
}

// Rows name the refusal expected. 403 is for a wrong or missing password on the camera or bacpac
// path, and 410 for a camera that is off. 400 is for a code or command the model lacks, or a value
// that is missing or two bytes long. 404 is for an unknown command.
void tst_camera_sim::hero3Refusals_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("poweredOn");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    // Built by hand so that the password is wrong by exactly one appended character.
    const QByteArray wrong = "/camera/VV?t=" + QUrl::toPercentEncoding(kPassword + "x") + "&p=%05";
    QTest::newRow("wrong password") << "GOPRO3 BLACK" << true << wrong << 403;
    QTest::newRow("no password") << "GOPRO3 BLACK" << true << QByteArray("/camera/VV?p=%05") << 403;
    QTest::newRow("wrong password on the bacpac")
        << "GOPRO3 BLACK" << true << QByteArray("/bacpac/PW?t=nope&p=%00") << 403;
    QTest::newRow("camera off") << "GOPRO3 BLACK" << false << hero3Target("camera", "VV", kPassword, 5)
                                << 410;
    QTest::newRow("code the model lacks")
        << "GOPRO3 SILVER" << true << hero3Target("camera", "VV", kPassword, 5) << 400;
    QTest::newRow("White has no field of view")
        << "GOPRO3 WHITE" << true << hero3Target("camera", "FV", kPassword, 1) << 400;
    QTest::newRow("value missing") << "GOPRO3 BLACK" << true << hero3Target("camera", "VV", kPassword) << 400;
    QTest::newRow("value of two bytes")
        << "GOPRO3 BLACK" << true << hero3Target("camera", "VV", kPassword) + "&p=%05%01" << 400;
    QTest::newRow("unknown command") << "GOPRO3 BLACK" << true << hero3Target("camera", "ZZ", kPassword, 1)
                                     << 404;
}

void tst_camera_sim::hero3Refusals()
{
    QFETCH(QString, model);
    QFETCH(bool, poweredOn);
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    CameraSimulator sim(options(model, poweredOn));
    QVERIFY(sim.start());
    // The resolution setting before the request, to show that the refusal changed nothing.
    const int before = sim.state()->setting(QStringLiteral("VV"));

    const Reply r = get(*nam(), sim.port(80), target);
    QCOMPARE(r.status, status);
    // A non-2xx status makes the network layer report an error as well.
    QVERIFY(r.error != QNetworkReply::NoError);
    QCOMPARE(sim.state()->setting(QStringLiteral("VV")), before);
    // A refusal must also leave power as it was, including the camera that is off in the 410 row.
    QCOMPARE(sim.state()->isPoweredOn(), poweredOn);
}

void tst_camera_sim::hero3PowerThroughBacpac()
{
    // The camera starts off. Power is switched through bacpac PW and read back from bacpac se.
    CameraSimulator sim(options(QStringLiteral("GOPRO3+BLACK"), false));
    QVERIFY(sim.start());
    const quint16 port = sim.port(80);

    // The bacpac answers while the camera is off and says so at byte 15.
    Reply se = get(*nam(), port, hero3Target("bacpac", "se", kPassword));
    QCOMPARE(se.status, 200);
    QCOMPARE(byteAt(se.body, hero3::kBacpacPowerByte), 0);
    // While the camera is off, its own path answers 410, though the bacpac answered 200.
    QCOMPARE(get(*nam(), port, hero3Target("camera", "cv", kPassword)).status, 410);

    QCOMPARE(get(*nam(), port, hero3Target("bacpac", "PW", kPassword, 1)).status, 200);
    se = get(*nam(), port, hero3Target("bacpac", "se", kPassword));
    QCOMPARE(byteAt(se.body, hero3::kBacpacPowerByte), 1);
    // Once the camera is on, byte 2 of cv is 11, the byte identificationPerModel expects for this
    // model.
    QCOMPARE(byteAt(get(*nam(), port, hero3Target("camera", "cv", kPassword)).body, 2), 11);

    // PW with code 0 switches the camera off again, as the state shows directly.
    QCOMPARE(get(*nam(), port, hero3Target("bacpac", "PW", kPassword, 0)).status, 200);
    QVERIFY(!sim.state()->isPoweredOn());
}

void tst_camera_sim::hero4SettingAndModeShowInStatus()
{
    CameraSimulator sim(options(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(sim.start());
    const quint16 port = sim.port(80);

    // A setting reply is chunked JSON with the same ending as a status, yet it holds neither
    // status nor state.
    const Exchange set = exchange(port, hero4Request("/gp/gpControl/setting/2/1"));
    QVERIFY(set.reply.startsWith("HTTP/1.1 200 OK\r\n"));
    QVERIFY(set.reply.endsWith("}\n\r\n0\r\n\r\n"));
    QVERIFY(!set.reply.contains("status"));
    QVERIFY(!set.reply.contains("state"));
    QCOMPARE(statusCode(exchange(port, hero4Request("/gp/gpControl/command/mode?p=1")).reply), 200);
    // The mode=2 and sub_mode=1 of this command come back as status items 43 and 44 below.
    QCOMPARE(
        statusCode(exchange(port, hero4Request("/gp/gpControl/command/sub_mode?mode=2&sub_mode=1")).reply),
        200);

    const Exchange ex = exchange(port, hero4Request("/gp/gpControl/status"));
    // Status replies carry a Date header, which is why the fault tests fix the clock before
    // comparing replies.
    QVERIFY(ex.reply.contains("\r\nDate: "));
    // The remote takes the JSON from two bytes before the first "status" up
    // to the first "}}".
    const QByteArray body = chunkedBody(ex.reply);
    QVERIFY(body.startsWith("{\"status\":{"));
    // The first }} must end the body except for its final byte, so cutting at the first }} yields
    // the whole object.
    QCOMPARE(body.indexOf("}}") + 2, body.size() - 1);
    const QJsonObject status = QJsonDocument::fromJson(body).object();
    // Setting 2 shows the code 1 set by the first request.
    QCOMPARE(statusItem(status, "settings", 2), 1);
    QCOMPARE(statusItem(status, "status", 43), 2);  // sub_mode switched to multi-shot
    QCOMPARE(statusItem(status, "status", 44), 1);
    QCOMPARE(statusItem(status, "settings", 70), 1);
    QCOMPARE(statusItem(status, "status", 1), 1);
    // Status item 2 holds the battery: the default here, then the value setBattery gives below.
    QCOMPARE(statusItem(status, "status", 2), CameraState::kDefaultBattery);

    // A test's own values show in the next status too.
    sim.state()->setBattery(1);
    // An override sets a status item directly, so the next status shows 7 at item 54.
    sim.state()->setStatusOverride(54, 7);
    const QJsonObject next = hero4Status(port);
    QCOMPARE(statusItem(next, "status", 2), 1);
    QCOMPARE(statusItem(next, "status", 54), 7);
}

void tst_camera_sim::hero4RefusedSettingNamesItsPath()
{
    CameraSimulator sim(options(QStringLiteral("GOPRO4 SESSION")));
    QVERIFY(sim.start());
    const quint16 port = sim.port(80);

    // The Session has no Video + Photo interval.
    Exchange ex = exchange(port, hero4Request("/gp/gpControl/setting/7/2"));
    QVERIFY(ex.reply.startsWith("HTTP/1.1 500 Internal Server Error\r\n"));
    // Even a refusal is a complete chunked reply.
    QVERIFY(hero4ReplyComplete(ex.reply));

    // A camera that does not take a looping interval names it.
    sim.state()->restrictCodes(QStringLiteral("6"), {0});
    // After restrictCodes leaves only code 0 for setting 6, code 2 is refused with 500. The body
    // holds error_msg and the request path, and setting 6 stays at 0.
    ex = exchange(port, hero4Request("/gp/gpControl/setting/6/2"));
    QCOMPARE(statusCode(ex.reply), 500);
    QVERIFY(ex.reply.contains("error_msg"));
    QVERIFY(ex.reply.contains("/setting/6/2"));
    QCOMPARE(statusItem(hero4Status(port), "settings", 6), 0);

    // The Session has no setup mode.
    QCOMPARE(statusCode(exchange(port, hero4Request("/gp/gpControl/command/mode?p=5")).reply), 500);
    // The refused mode leaves status 43 at 0.
    QCOMPARE(statusItem(hero4Status(port), "status", 43), 0);
}

// A wake packet is six 0xff bytes, then one six-byte address repeated sixteen times, 96 bytes; the
// remote's address is six ASCII zeros. Index 6 + 6 * 5 is the first byte of the sixth repeat, so
// changing it makes the repeats differ. left(96) keeps only 15 repeats, and the broken-sync row
// keeps the length of 102 with five 0xff bytes.
void tst_camera_sim::hero4SleepsAndWakesOnlyOnValidPacket_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<bool>("wakes");
    const QByteArray sync(6, '\xff');
    const QByteArray remote = sync + QByteArray(96, '0');  // what the remote sends
    QByteArray mixed = remote;
    mixed[6 + 6 * 5] = 'x';
    QTest::newRow("the remote's packet") << remote << true;
    // Four extra bytes after the sixteen repeats still count as a valid packet.
    QTest::newRow("with a SecureOn password") << remote + QByteArray("\x01\x02\x03\x04", 4) << true;
    QTest::newRow("one repeat short") << remote.left(96) << false;
    QTest::newRow("broken sync") << QByteArray(5, '\xff') + QByteArray(97, '0') << false;
    QTest::newRow("repeats differ") << mixed << false;
    QTest::newRow("text") << QByteArray("wake up") << false;
}

void tst_camera_sim::hero4SleepsAndWakesOnlyOnValidPacket()
{
    QFETCH(QByteArray, packet);
    QFETCH(bool, wakes);
    CameraSimulator sim(options(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(sim.start());
    const quint16 port = sim.port(80);

    // The sleep command answers 200. Afterwards each of four status requests gets a complete 500,
    // so requests alone do not wake the camera.
    QCOMPARE(statusCode(exchange(port, hero4Request("/gp/gpControl/command/system/sleep")).reply), 200);
    for (int i = 0; i < 4; ++i) {
        const Exchange ex = exchange(port, hero4Request("/gp/gpControl/status"));
        QVERIFY(ex.reply.startsWith("HTTP/1.1 500 Internal Server Error\r\n"));
        QVERIFY(hero4ReplyComplete(ex.reply));
    }

    // The spy is attached before sending, so the signal cannot be missed; it carries whether the
    // packet was valid.
    QSignalSpy spy(&sim, &CameraSimulator::wakePacket);
    QUdpSocket udp;
    // The whole packet must go out as one datagram to the camera's port 9.
    QCOMPARE(udp.writeDatagram(packet, QHostAddress::LocalHost, sim.port(9)), qint64(packet.size()));
    QVERIFY(spy.wait(kWaitMs));
    QCOMPARE(spy.first().first().toBool(), wakes);

    const Exchange after = exchange(port, hero4Request("/gp/gpControl/status"));
    // Only a valid packet wakes the camera; after an invalid one the status stays 500.
    QCOMPARE(statusCode(after.reply), wakes ? 200 : 500);
    // Every datagram is logged with its exact bytes, valid or not.
    const QList<ReceivedRequest> datagrams = sim.requests(9);
    QCOMPARE(datagrams.size(), 1);
    QCOMPARE(datagrams.first().raw, packet);
}

void tst_camera_sim::hero4RecordingFollowsClock()
{
    CameraSimulator sim(options(QStringLiteral("GOPRO4 SILVER")));
    QVERIFY(sim.start());
    // With a manual clock, time moves only through advance, so every duration read back is exact.
    sim.clock()->setManual(true);
    const quint16 port = sim.port(80);

    QCOMPARE(statusCode(exchange(port, hero4Request("/gp/gpControl/command/shutter?p=1")).reply), 200);
    // After 65 s of recording, status 13 reads 65 and the remaining video minutes are one below
    // the default.
    sim.clock()->advance(65000);
    QJsonObject s = hero4Status(port);
    QCOMPARE(statusItem(s, "status", 8), 1);
    QCOMPARE(statusItem(s, "status", 10), 1);
    QCOMPARE(statusItem(s, "status", 13), 65);
    QCOMPARE(statusItem(s, "status", 35), CameraState::kDefaultRemainingVideoMinutes - 1);
    QCOMPARE(statusItem(s, "status", 39), 0);

    // Settings do not change while recording.
    QCOMPARE(statusCode(exchange(port, hero4Request("/gp/gpControl/setting/2/12")).reply), 500);

    // After the stop and 5 s more, the recording items are back at 0 and status 39 becomes 1. The
    // media entry lasts the 65000 ms recorded, without the 5 s after the stop.
    QCOMPARE(statusCode(exchange(port, hero4Request("/gp/gpControl/command/shutter?p=0")).reply), 200);
    sim.clock()->advance(5000);
    s = hero4Status(port);
    QCOMPARE(statusItem(s, "status", 8), 0);
    QCOMPARE(statusItem(s, "status", 10), 0);
    QCOMPARE(statusItem(s, "status", 13), 0);
    QCOMPARE(statusItem(s, "status", 39), 1);
    QCOMPARE(sim.state()->media().first().durationMs, qint64(65000));
}

void tst_camera_sim::hero4TimeLapseCountsPhotos()
{
    CameraSimulator sim(options(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(sim.start());
    sim.clock()->setManual(true);
    // Room for three photos only, so the lapse must end on the third.
    sim.state()->setRemainingPhotos(3);
    const quint16 port = sim.port(80);

    QCOMPARE(
        statusCode(exchange(port, hero4Request("/gp/gpControl/command/sub_mode?mode=2&sub_mode=1")).reply),
        200);
    // With setting 30 at code 5, 7 s of lapse give the two photos checked below.
    QCOMPARE(statusCode(exchange(port, hero4Request("/gp/gpControl/setting/30/5")).reply), 200);
    QCOMPARE(statusCode(exchange(port, hero4Request("/gp/gpControl/command/shutter?p=1")).reply), 200);
    sim.clock()->advance(7000);
    QJsonObject s = hero4Status(port);
    QCOMPARE(statusItem(s, "status", 38), 2);  // at 0 s and 5 s
    // Status 49 equals the 7 s advanced so far.
    QCOMPARE(statusItem(s, "status", 49), 7);
    QCOMPARE(statusItem(s, "status", 8), 1);

    // The third photo fills the card, which ends the lapse.
    sim.clock()->advance(20000);
    // 27 s in all would allow more than three photos, but the count stops at three. Remaining
    // photos reach 0, status 8 returns to 0, and the card item reads 1, the full code in
    // cardStates.
    s = hero4Status(port);
    QCOMPARE(statusItem(s, "status", 38), 3);
    QCOMPARE(statusItem(s, "status", 34), 0);
    QCOMPARE(statusItem(s, "status", 8), 0);
    QCOMPARE(statusItem(s, "status", 33), 1);  // full
}

void tst_camera_sim::hero3RecordingFollowsClock()
{
    CameraSimulator sim(options(QStringLiteral("GOPRO3 BLACK")));
    QVERIFY(sim.start());
    sim.clock()->setManual(true);
    const quint16 port = sim.port(80);

    // The hero3 shutter is bacpac SH. 125000 ms is 2 min 5 s, read back as 2 minutes and 5
    // seconds.
    QCOMPARE(get(*nam(), port, hero3Target("bacpac", "SH", kPassword, 1)).status, 200);
    sim.clock()->advance(125000);
    QByteArray sx = get(*nam(), port, hero3Target("camera", "sx", kPassword)).body;
    QCOMPARE(byteAt(sx, hero3::sx::kRecording), 1);
    QCOMPARE(byteAt(sx, hero3::sx::kRecordMinutes), 2);
    QCOMPARE(byteAt(sx, hero3::sx::kRecordSeconds), 5);
    // The remaining video is a two-byte field read high byte first, as in cardStates; + 1 reads
    // the low byte. Two minutes recorded leave two fewer minutes.
    QCOMPARE(byteAt(sx, hero3::sx::kRemainingVideo + 1), CameraState::kDefaultRemainingVideoMinutes - 2);

    QCOMPARE(get(*nam(), port, hero3Target("bacpac", "SH", kPassword, 0)).status, 200);
    sx = get(*nam(), port, hero3Target("camera", "sx", kPassword)).body;
    QCOMPARE(byteAt(sx, hero3::sx::kRecording), 0);
    // The stop ends recording and counts one video in the low byte of its count.
    QCOMPARE(byteAt(sx, hero3::sx::kVideoCount + 1), 1);

    // Photo mode: one press, one photo.
    QCOMPARE(get(*nam(), port, hero3Target("camera", "CM", kPassword, 1)).status, 200);
    QCOMPARE(get(*nam(), port, hero3Target("bacpac", "SH", kPassword, 1)).status, 200);
    sx = get(*nam(), port, hero3Target("camera", "sx", kPassword)).body;
    QCOMPARE(byteAt(sx, hero3::sx::kMode), 1);
    QCOMPARE(byteAt(sx, hero3::sx::kPhotoCount + 1), 1);
    QCOMPARE(byteAt(sx, hero3::sx::kRecording), 0);

    // Deleting the last file takes the photo away again.
    QCOMPARE(get(*nam(), port, hero3Target("camera", "DL", kPassword)).status, 200);
    // DL removes the latest file, the photo, and leaves the video count at 1.
    sx = get(*nam(), port, hero3Target("camera", "sx", kPassword)).body;
    QCOMPARE(byteAt(sx, hero3::sx::kPhotoCount + 1), 0);
    QCOMPARE(byteAt(sx, hero3::sx::kVideoCount + 1), 1);
}

// For each card state, the code hero4 status item 33 shows, the remaining video a hero3 sx
// reports, and whether its card error bit is set. No card reads as 0xFFFF, and only an error sets
// the bit.
void tst_camera_sim::cardStates_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("hero4Code");
    QTest::addColumn<int>("hero3RemainingVideo");
    QTest::addColumn<bool>("hero3ErrorBit");
    QTest::newRow("ok") << int(CardState::Ok) << 0 << CameraState::kDefaultRemainingVideoMinutes << false;
    QTest::newRow("full") << int(CardState::Full) << 1 << 0 << false;
    QTest::newRow("none") << int(CardState::None) << 2 << 0xFFFF << false;
    QTest::newRow("error") << int(CardState::Error) << 3 << CameraState::kDefaultRemainingVideoMinutes
                           << true;
}

void tst_camera_sim::cardStates()
{
    QFETCH(int, card);
    QFETCH(int, hero4Code);
    QFETCH(int, hero3RemainingVideo);
    QFETCH(bool, hero3ErrorBit);

    CameraSimulator hero4(options(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(hero4.start());
    hero4.state()->setCardState(CardState(card));
    QCOMPARE(statusItem(hero4Status(hero4.port(80)), "status", 33), hero4Code);

    CameraSimulator hero3(options(QStringLiteral("GOPRO3 BLACK")));
    QVERIFY(hero3.start());
    hero3.state()->setCardState(CardState(card));
    const QByteArray sx = get(*nam(), hero3.port(80), hero3Target("camera", "sx", kPassword)).body;
    // << binds tighter than |, so this is (high << 8) | low.
    const int remaining =
        byteAt(sx, hero3::sx::kRemainingVideo) << 8 | byteAt(sx, hero3::sx::kRemainingVideo + 1);
    QCOMPARE(remaining, hero3RemainingVideo);
    QCOMPARE(bool(byteAt(sx, hero3::sx::kCardErrorByte) & (1 << hero3::sx::kCardErrorBit)), hero3ErrorBit);

    // Without a usable card the shutter records nothing.
    QCOMPARE(get(*nam(), hero3.port(80), hero3Target("bacpac", "SH", kPassword, 1)).status, 200);
    // The press is answered 200 in every case, but only an Ok card starts capturing.
    QCOMPARE(hero3.state()->isCapturing(), CardState(card) == CardState::Ok);
}

// Kinds paired with models. Stall and trickle get their own connection handling in faults(); pad
// and refuse have tests of their own.
void tst_camera_sim::faults_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("kind");
    QTest::newRow("cut reply HERO4") << "GOPRO4 BLACK" << int(Fault::CutReply);
    QTest::newRow("garbage HERO4") << "GOPRO4 BLACK" << int(Fault::Garbage);
    QTest::newRow("500 HERO4") << "GOPRO4 BLACK" << int(Fault::Reply500);
    QTest::newRow("stall HERO4") << "GOPRO4 BLACK" << int(Fault::Stall);
    QTest::newRow("power off HERO4") << "GOPRO4 BLACK" << int(Fault::PowerOff);
    QTest::newRow("power off HERO3") << "GOPRO3 BLACK" << int(Fault::PowerOff);
    QTest::newRow("cut reply HERO3") << "GOPRO3 BLACK" << int(Fault::CutReply);
    QTest::newRow("trickle HERO4") << "GOPRO4 BLACK" << int(Fault::Trickle);
    QTest::newRow("trickle HERO3") << "GOPRO3 BLACK" << int(Fault::Trickle);
}

void tst_camera_sim::faults()
{
    QFETCH(QString, model);
    QFETCH(int, kind);
    CameraSimulator sim(options(model));
    QVERIFY(sim.start());
    sim.clock()->setManual(true);  // the same Date in every reply
    const quint16 port = sim.port(80);
    const bool hero4 = sim.model().family == Family::Hero4;
    // A hero3 request is a bare request line and blank line; the hero4 one carries the remote's
    // headers and extra line end.
    const QByteArray request = hero4 ? hero4Request("/gp/gpControl/status")
                                     : "GET " + hero3Target("camera", "sx", kPassword) + " HTTP/1.1\r\n\r\n";
    // The normal reply is the reference the faulty one is compared with byte for byte.
    const QByteArray normal = exchange(port, request).reply;
    QVERIFY(normal.startsWith("HTTP/1.1 200 OK"));

    // Only the next request is hit, and only on its path.
    const QByteArray path = hero4 ? QByteArray("/gp/gpControl/status") : QByteArray("/camera/sx");
    Fault fault = Fault::make(Fault::Kind(kind), 1, path);
    fault.trickleMs = 2;  // a byte every 2 ms: the whole reply within a few seconds
    sim.injectFault(80, fault);
    // A request on another path must answer 200 and leave the fault for the status request that
    // follows.
    const QByteArray other = "GET " + hero3Target("camera", "cv", kPassword) + " HTTP/1.1\r\n\r\n";
    QCOMPARE(statusCode(exchange(port, other).reply), 200);

    // The log size before the hit, so each branch can show the faulty request was received and
    // logged once.
    const int logged = sim.requests(80).size();
    Exchange hit;
    QTcpSocket* stalled = nullptr;
    if (Fault::Kind(kind) == Fault::Stall) {
        // The stalled socket must outlive this branch, so it is made on the heap with the test
        // object as parent and deleted at the end. If a check fails first, the parent frees it.
        stalled = new QTcpSocket(this);
        stalled->connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(waitFor([&] { return stalled->state() == QAbstractSocket::ConnectedState; }));
        stalled->write(request);
        // The log entry shows the request was taken. One more event pass lets any reply arrive
        // before the check that none did.
        QVERIFY(waitFor([&] { return sim.requests(80).size() == logged + 1; }));
        QCoreApplication::processEvents();
        QCOMPARE(stalled->bytesAvailable(), qint64(0));
        QCOMPARE(stalled->state(), QAbstractSocket::ConnectedState);
    } else if (Fault::Kind(kind) == Fault::Trickle) {
        // The reply comes whole, a byte at a time, and the camera closes.
        QTcpSocket trickled;
        QList<int> pieces;
        connect(&trickled, &QTcpSocket::readyRead, this, [&] {
            const QByteArray piece = trickled.readAll();
            pieces << piece.size();
            hit.reply += piece;
        });
        connect(&trickled, &QTcpSocket::disconnected, this, [&] { hit.closed = true; });
        trickled.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(waitFor([&] { return trickled.state() == QAbstractSocket::ConnectedState; }));
        trickled.write(request);
        QVERIFY(waitFor([&] { return hit.closed; }));
        QCOMPARE(hit.reply, normal);
        // Never more than the bytes the pauses allowed at once.
        QVERIFY2(pieces.size() > normal.size() / 4, qPrintable(QString::number(pieces.size())));
        QCOMPARE(sim.requests(80).size(), logged + 1);
    } else {
        // Every other kind uses a plain exchange, which ends on a close or a complete reply.
        hit = exchange(port, request);
        QCOMPARE(sim.requests(80).size(), logged + 1);
    }

    switch (Fault::Kind(kind)) {
        case Fault::CutReply:
            // A cut reply is a true prefix of the normal one, ended by a close.
            QVERIFY(hit.closed);
            QVERIFY(!hit.reply.isEmpty());
            QVERIFY(hit.reply.size() < normal.size());
            QCOMPARE(hit.reply, normal.left(hit.reply.size()));
            break;
        // Garbage is anything that does not start as HTTP, followed by a close.
        case Fault::Garbage:
            QVERIFY(hit.closed);
            QVERIFY(!hit.reply.isEmpty());
            QVERIFY(!hit.reply.startsWith("HTTP/"));
            break;
        case Fault::Reply500:
            // A 500 is a complete reply and leaves the camera on, unlike power off.
            QVERIFY(hit.reply.startsWith("HTTP/1.1 500 Internal Server Error\r\n"));
            QVERIFY(hero4ReplyComplete(hit.reply));
            QVERIFY(sim.state()->isPoweredOn());
            break;
        case Fault::PowerOff:
            // Power off answers with the model's off status, 500 for hero4 and 410 for hero3, and
            // leaves the camera off.
            QCOMPARE(statusCode(hit.reply), hero4 ? 500 : 410);
            QVERIFY(!sim.state()->isPoweredOn());
            break;
        // Stall and trickle were checked in their own branches.
        default:
            break;
    }

    // The fault was used up: the next request is answered as before.
    const Exchange after = exchange(port, request);
    // Power off stays in effect, so the next request gets the off status again; every other kind
    // is answered 200 again.
    QCOMPARE(statusCode(after.reply), Fault::Kind(kind) == Fault::PowerOff ? (hero4 ? 500 : 410) : 200);
    delete stalled;
}

void tst_camera_sim::refusedConnectionsUntilCleared()
{
    CameraSimulator sim(options(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(sim.start());
    const quint16 port = sim.port(80);

    // Refuse lets no connection through, so nothing reaches the log.
    sim.injectFault(80, Fault::make(Fault::Refuse));
    const Exchange refused = exchange(port, hero4Request("/gp/gpControl/status"));
    QVERIFY(!refused.connected);
    QVERIFY(sim.requests(80).isEmpty());

    sim.clearFaults();
    // Clearing the faults keeps the same port, so the client connects again where it did before.
    QCOMPARE(sim.port(80), port);
    QCOMPARE(statusCode(exchange(port, hero4Request("/gp/gpControl/status")).reply), 200);
}

// Pad: the reply with blanks after it, up to a size in all and then closed,
// or without end until the client goes away.  The log tells which
// connections the client closed before the camera did.
void tst_camera_sim::padAndClosedByPeer()
{
    CameraSimulator sim(options(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(sim.start());
    sim.clock()->setManual(true);  // the same Date in every reply
    const quint16 port = sim.port(80);
    // HTTP/1.0, so the camera closes after the reply; exchange, with done set to nullptr, waits
    // for exactly that close.
    const QByteArray request = "GET /gp/gpControl/status HTTP/1.0\r\n\r\n";
    const Exchange normal = exchange(port, request, nullptr);
    QVERIFY(normal.closed);
    // The reply's version may follow the request's or stay 1.1.
    QVERIFY(normal.reply.startsWith("HTTP/1.0 200 OK") || normal.reply.startsWith("HTTP/1.1 200 OK"));

    Fault fault = Fault::make(Fault::Pad, 1, "/gp/gpControl/status");
    // A pad size 1000 bytes above the normal reply adds exactly 1000 spaces, then the camera
    // closes.
    fault.padToBytes = normal.reply.size() + 1000;
    sim.injectFault(80, fault);
    const Exchange padded = exchange(port, request, nullptr);
    QVERIFY(padded.closed);
    QCOMPARE(padded.reply, normal.reply + QByteArray(1000, ' '));

    // Without padToBytes the spaces never end. Over 1 MiB received shows they go on, and the
    // connection stays open meanwhile.
    sim.injectFault(80, Fault::make(Fault::Pad, 1, "/gp/gpControl/status"));
    QTcpSocket endless;
    QByteArray received;
    connect(&endless, &QTcpSocket::readyRead, this, [&] { received += endless.readAll(); });
    endless.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(waitFor([&] { return endless.state() == QAbstractSocket::ConnectedState; }));
    endless.write(request);
    QVERIFY(waitFor([&] { return received.size() > 1024 * 1024; }));
    QVERIFY(received.startsWith(normal.reply));
    QCOMPARE(received.mid(normal.reply.size()), QByteArray(received.size() - normal.reply.size(), ' '));
    QCOMPARE(endless.state(), QAbstractSocket::ConnectedState);
    const QList<ReceivedRequest> log = sim.requests(80);
    // Three requests logged: the normal one, the padded one and the endless one.
    QCOMPARE(log.size(), 3);
    QVERIFY(!sim.log()->closedByPeer(log.at(2).connection));
    // Only after the client aborts does the log mark the endless connection as closed by the peer.
    endless.abort();
    QVERIFY(waitFor([&] { return sim.log()->closedByPeer(log.at(2).connection); }));
    // The camera closed the other two itself.
    QVERIFY(!sim.log()->closedByPeer(log.at(0).connection));
    QVERIFY(!sim.log()->closedByPeer(log.at(1).connection));
}

void tst_camera_sim::requestLogKeepsExactBytes()
{
    CameraSimulator sim(options(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(sim.start());
    QSignalSpy spy(&sim, &CameraSimulator::requestReceived);

    // Two requests on one connection, each with the remote's extra line end.
    const QByteArray first = hero4Request("/gp/gpControl/setting/4/1");
    const QByteArray second = hero4Request("/gp/gpControl/command/storage/tag_moment");
    // One write carries both requests. The exchange ends once both replies' zero-size last chunks
    // have arrived.
    const Exchange ex = exchange(sim.port(80), first + second,
                                 [](const QByteArray& r) { return r.count("\r\n0\r\n\r\n") == 2; });
    QCOMPARE(ex.reply.count("HTTP/1.1 200 OK"), 2);

    const QList<ReceivedRequest> log = sim.requests(80);
    QCOMPARE(log.size(), 2);
    // Each logged raw request keeps its own extra line end, so the two were split right after the
    // first request's trailing CRLF.
    QCOMPARE(log[0].raw, first);
    QCOMPARE(log[1].raw, second);
    QCOMPARE(log[0].method, QByteArray("GET"));
    QCOMPARE(log[1].target, QByteArray("/gp/gpControl/command/storage/tag_moment"));
    // Both requests came on one connection. Each raised one requestReceived and had its effect:
    // one tag, and setting 4 at 1.
    QCOMPARE(log[0].connection, log[1].connection);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(sim.state()->tagCount(), 1);
    QCOMPARE(sim.state()->setting(QStringLiteral("4")), 1);

    // A request line that is no HTTP is logged as it came and refused.
    const QByteArray bad("GET  HTTP/1.1\r\nHost: 10.5.5.9\r\n\r\n\r\n");
    // The double space leaves the request with no target. It is answered 400, logged raw, and its
    // method left empty.
    const Exchange refused = exchange(sim.port(80), bad);
    QCOMPARE(statusCode(refused.reply), 400);
    QCOMPARE(sim.requests(80).last().raw, bad);
    QVERIFY(sim.requests(80).last().method.isEmpty());
}

void tst_camera_sim::simulatorThreadServesBlockingClient()
{
    // The test below uses only blocking socket calls, which deliver no events in this thread, yet
    // a reply must still come. The simulator run by the thread object therefore has to answer
    // without this thread's event loop.
    SimulatorThread thread(options(QStringLiteral("GOPRO4 SESSION")));
    QString error;
    QVERIFY2(thread.start(&error), qPrintable(error));
    CameraSimulator* sim = thread.simulator();
    // The battery set from here shows as status item 2 in the reply.
    sim->state()->setBattery(2);

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, sim->port(80));
    QVERIFY(socket.waitForConnected(kWaitMs));
    socket.write(hero4Request("/gp/gpControl/status"));
    QByteArray reply;
    // Reads until the reply's ending appears or a read wait times out.
    while (!hero4ReplyComplete(reply) && socket.waitForReadyRead(kWaitMs))
        reply += socket.readAll();
    const QJsonObject status = QJsonDocument::fromJson(chunkedBody(reply)).object();
    QCOMPARE(statusItem(status, "status", 2), 2);
    QCOMPARE(sim->requests(80).size(), 1);
}

// The simulator program started with the given switches; its camera ports
// once it printed them.  The program is ended when the object goes.
class SimProgram {
public:
    explicit SimProgram(const QStringList& arguments)
    {
        // Under the emulator the simulator is started through it.
        setOwnProgram(m_process, QStringLiteral(CAMERA_SIM_PROGRAM), arguments);
        m_process.start();
    }
    // terminate first; kill only if the program has not ended within the bound.
    ~SimProgram()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(kWaitMs))
            m_process.kill();
    }
    QProcess& process() { return m_process; }

    // Waits for the port lines; false when the program ended or said nothing.
    bool waitForPorts()
    {
        if (!m_process.waitForStarted(kWaitMs))
            return false;
        // Reads standard output in waits of up to 50 ms. It stops once the port-map line is in and
        // the output ends at a line end, so the last line is whole, or once the program has
        // stopped.
        if (!waitFor([&] {
                m_process.waitForReadyRead(50);
                m_out += m_process.readAllStandardOutput();
                return (m_out.contains("OMBRA_CAMERA_PORTS=") && m_out.endsWith('\n')) ||
                       m_process.state() == QProcess::NotRunning;
            }))
            return false;
        // A port line such as port 80=54321 maps camera port 80 to 54321. The port-map line's text
        // after the equals sign is kept as it is.
        for (const QByteArray& line : m_out.split('\n')) {
            if (line.startsWith("port ")) {
                const QList<QByteArray> pair = line.mid(5).split('=');
                if (pair.size() == 2)
                    m_ports.insert(pair[0].toInt(), quint16(pair[1].toUInt()));
            } else if (line.startsWith("OMBRA_CAMERA_PORTS=")) {
                m_portMap = line.mid(int(qstrlen("OMBRA_CAMERA_PORTS=")));
            }
        }
        // True only when at least one port line was read, so a program that ended early gives
        // false.
        return !m_ports.isEmpty();
    }
    QByteArray out() const { return m_out; }
    QMap<int, quint16> ports() const { return m_ports; }
    QByteArray portMap() const { return m_portMap; }

    // Standard error gathered so far, waiting until it holds `text`.
    bool waitForError(const QByteArray& text)
    {
        // Standard error is added to what was read before, so a text split across reads is still
        // found.
        return waitFor([&] {
            m_err += m_process.readAllStandardError();
            return m_err.contains(text);
        });
    }
    // Adds whatever has arrived since the last read.
    QByteArray err()
    {
        m_err += m_process.readAllStandardError();
        return m_err;
    }

private:
    QProcess m_process;
    QByteArray m_out;
    QByteArray m_err;
    QMap<int, quint16> m_ports;
    QByteArray m_portMap;
};

void tst_camera_sim::programPrintsItsPorts()
{
    SimProgram program(
        {QStringLiteral("--model"), QStringLiteral("GOPRO3 BLACK"), QStringLiteral("--password"), kPassword});
    QVERIFY(program.waitForPorts());
    const QMap<int, quint16> ports = program.ports();
    // The map is ordered by camera port as 9, 80, 8080, while the printed line lists 80, 8080, 9.
    QCOMPARE(ports.keys(), (QList<int>{9, 80, 8080}));
    QCOMPARE(program.portMap(),
             QStringLiteral("80=%1,8080=%2,9=%3").arg(ports[80]).arg(ports[8080]).arg(ports[9]).toLatin1());
    QVERIFY(program.out().contains("model GOPRO3 BLACK\n"));

    const Reply cv = get(*nam(), ports[80], hero3Target("camera", "cv", kPassword));
    QCOMPARE(cv.status, 200);
    // Byte 4 is this model's identification byte, as in identificationPerModel; any other password
    // is refused with 403.
    QCOMPARE(byteAt(cv.body, 2), 4);
    const Reply wrong = get(*nam(), ports[80], hero3Target("camera", "cv", QStringLiteral("other")));
    QCOMPARE(wrong.status, 403);
}

void tst_camera_sim::programVerboseLogHidesSecrets()
{
    const QString password = QStringLiteral("Pass-word_77");
    // The program gets no --password here, yet the secrets in the queries must still be masked.
    SimProgram program({QStringLiteral("--model"), QStringLiteral("GOPRO4 BLACK"),
                        QStringLiteral("--no-live"), QStringLiteral("--verbose")});
    QVERIFY(program.waitForPorts());
    const quint16 port = program.ports().value(80);

    // The HERO3 password, a pairing PIN and a new network key, each where
    // the remote puts it; the rest of each request stays readable.
    const QList<QByteArray> targets = {
        "/camera/sx?t=" + password.toLatin1(),
        "/bacpac/PW?t=" + password.toLatin1() + "&p=%01",
        "/gpPair?c=start&pin=4711&mode=0",
        "/gp/gpControl/command/wireless/ap/ssid?ssid=NewCam&pw=new-key-99",
    };
    const QList<QByteArray> shown = {
        "camera_sim: port 80: GET /camera/sx?t=***\n",
        "camera_sim: port 80: GET /bacpac/PW?t=***&p=%01\n",
        "camera_sim: port 80: GET /gpPair?c=start&pin=***&mode=0\n",
        "camera_sim: port 80: GET /gp/gpControl/command/wireless/ap/ssid?ssid=NewCam&pw=***\n",
    };
    // Only the connection matters; the replies are not read.
    for (const QByteArray& target : targets)
        QVERIFY(exchange(port, "GET " + target + " HTTP/1.1\r\n\r\n").connected);
    // Waits for the last request's log line before checking all of them.
    QVERIFY(program.waitForError(shown.last()));
    const QByteArray err = program.err();
    for (const QByteArray& line : shown)
        QVERIFY2(err.contains(line), err.constData());
    // None of the secrets may appear anywhere in standard error.
    for (const QByteArray& secret : {password.toLatin1(), QByteArray("4711"), QByteArray("new-key-99")})
        QVERIFY2(!err.contains(secret), err.constData());
}

// A switch is a kind, a port and an optional path prefix, separated by colons; the prefix keeps
// any further colons. Kinds must be lowercase and the port must lie in 1 to 65535. A prefix must
// start with a slash and not be empty, and refuse takes no prefix.
void tst_camera_sim::faultSwitches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("prefix");
    QTest::newRow("refuse") << "refuse:80" << true << 80 << int(Fault::Refuse) << QByteArray();
    QTest::newRow("stall with prefix")
        << "stall:80:/camera/sx" << true << 80 << int(Fault::Stall) << QByteArray("/camera/sx");
    QTest::newRow("cut reply") << "cut-reply:8080" << true << 8080 << int(Fault::CutReply) << QByteArray();
    QTest::newRow("garbage") << "garbage:8080:/gp/gpMediaList" << true << 8080 << int(Fault::Garbage)
                             << QByteArray("/gp/gpMediaList");
    QTest::newRow("500") << "reply-500:80:/gp/gpControl/status" << true << 80 << int(Fault::Reply500)
                         << QByteArray("/gp/gpControl/status");
    QTest::newRow("power off") << "power-off:80" << true << 80 << int(Fault::PowerOff) << QByteArray();
    QTest::newRow("trickle") << "trickle:8080:/gp/gpMediaList" << true << 8080 << int(Fault::Trickle)
                             << QByteArray("/gp/gpMediaList");
    QTest::newRow("pad") << "pad:8080:/gp/gpMediaList" << true << 8080 << int(Fault::Pad)
                         << QByteArray("/gp/gpMediaList");
    QTest::newRow("prefix holding a colon")
        << "stall:80:/a:b" << true << 80 << int(Fault::Stall) << QByteArray("/a:b");
    QTest::newRow("unknown kind") << "drop:80" << false << 0 << 0 << QByteArray();
    QTest::newRow("kind in capitals") << "STALL:80" << false << 0 << 0 << QByteArray();
    QTest::newRow("no port") << "stall" << false << 0 << 0 << QByteArray();
    QTest::newRow("empty port") << "stall:" << false << 0 << 0 << QByteArray();
    QTest::newRow("port not a number") << "stall:http" << false << 0 << 0 << QByteArray();
    QTest::newRow("port 0") << "stall:0" << false << 0 << 0 << QByteArray();
    QTest::newRow("port too large") << "stall:65536" << false << 0 << 0 << QByteArray();
    QTest::newRow("prefix without slash") << "stall:80:camera" << false << 0 << 0 << QByteArray();
    QTest::newRow("empty prefix") << "stall:80:" << false << 0 << 0 << QByteArray();
    QTest::newRow("refuse with prefix") << "refuse:80:/camera" << false << 0 << 0 << QByteArray();
}

void tst_camera_sim::faultSwitches()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, port);
    QFETCH(int, kind);
    QFETCH(QByteArray, prefix);
    // Start values that the parser must overwrite on success.
    int parsedPort = -1;
    Fault fault;
    QString error;
    QCOMPARE(parseFaultSwitch(text, &parsedPort, &fault, &error), valid);
    // An error text is set exactly when parsing fails.
    QCOMPARE(error.isEmpty(), valid);
    if (!valid)
        return;
    QCOMPARE(parsedPort, port);
    QCOMPARE(int(fault.kind), kind);
    QCOMPARE(fault.pathPrefix, prefix);
    QCOMPARE(fault.count, -1);  // until the program ends
    if (fault.kind == Fault::Trickle)
        QCOMPARE(fault.trickleMs, 1000);  // a byte a second
}

void tst_camera_sim::programFaultSwitches()
{
    // Three faults at once: stall on /camera/sx, garbage on every path under /bacpac/, and 500 on
    // every path of port 8080.
    SimProgram program(
        {QStringLiteral("--model"), QStringLiteral("GOPRO3 BLACK"), QStringLiteral("--password"), kPassword,
         QStringLiteral("--no-live"), QStringLiteral("--verbose"), QStringLiteral("--fault"),
         QStringLiteral("stall:80:/camera/sx"), QStringLiteral("--fault"),
         QStringLiteral("garbage:80:/bacpac/"), QStringLiteral("--fault"), QStringLiteral("reply-500:8080")});
    QVERIFY(program.waitForPorts());
    const quint16 port = program.ports().value(80);
    auto request = [](const QByteArray& base, const QByteArray& command) {
        return "GET " + hero3Target(base, command, kPassword) + " HTTP/1.1\r\n\r\n";
    };

    // Other paths are answered as ever.
    QCOMPARE(statusCode(exchange(port, request("camera", "cv")).reply), 200);
    // Garbage, every time, on its path.
    for (int i = 0; i < 2; ++i) {
        // Two garbage replies in a row show that a fault given by switch is not used up, matching
        // its count of -1.
        const Exchange garbage = exchange(port, request("bacpac", "se"));
        QVERIFY(garbage.closed);
        QVERIFY(!garbage.reply.isEmpty());
        QVERIFY(!garbage.reply.startsWith("HTTP/"));
    }
    // 500 for anything on port 8080.
    const Exchange failed = exchange(program.ports().value(8080), "GET /gp/gpMediaList HTTP/1.1\r\n\r\n");
    // The 8080 fault has no prefix, so any path there fails.
    QCOMPARE(statusCode(failed.reply), 500);
    // The status request is taken (the log shows it) and never answered.
    QTcpSocket stalled;
    stalled.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(stalled.waitForConnected(kWaitMs));
    stalled.write(request("camera", "sx"));
    // The masked log line shows the request was taken before checking that no reply comes within
    // 300 ms.
    QVERIFY(program.waitForError("camera_sim: port 80: GET /camera/sx?t=***\n"));
    QVERIFY(!stalled.waitForReadyRead(300));
    QCOMPARE(stalled.state(), QAbstractSocket::ConnectedState);
}

// Each bad switch must end the program with its own message before any port is announced.
void tst_camera_sim::programRefusesBadFaultSwitches_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("unknown kind") << "drop:80" << QByteArray("unknown kind \"drop\"");
    // Port 9 is the datagram port the wake packets go to, which has no HTTP server a fault could
    // act on.
    QTest::newRow("no HTTP on the port") << "stall:9" << QByteArray("camera port 9 has no HTTP server");
    QTest::newRow("prefix without slash") << "stall:80:camera" << QByteArray("starts with \"/\"");
}

void tst_camera_sim::programRefusesBadFaultSwitches()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, message);
    SimProgram program({QStringLiteral("--no-live"), QStringLiteral("--fault"), fault});
    QVERIFY(program.process().waitForFinished(kWaitMs));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    // A bad switch ends the program normally with exit code 2, not by a crash.
    QCOMPARE(program.process().exitCode(), 2);
    QVERIFY2(program.err().contains(message), program.err().constData());
    // The port-map line must not appear, since the program never got as far as serving.
    QVERIFY(!program.process().readAllStandardOutput().contains("OMBRA_CAMERA_PORTS="));
}

QTEST_MAIN(tst_camera_sim)
#include "tst_camera_sim.moc"
