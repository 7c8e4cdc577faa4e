// The live-stream control over real sockets on 127.0.0.1 against the camera
// simulator: the exact start and stop requests for each kind of camera, the
// keep-alive datagram and its single timer, a camera that refuses or does
// not answer, the wait for the camera's answer, the HERO3+ preview and the feeder requests, the hand-off of
// the camera's stream state from its status, and the stream started by the
// identification of a HERO4.
//
// The wait for an answer is judged by the stream control's clock: where
// the camera answers, the tests give it a patient clock, so that a camera
// thread held up for seconds still answers inside the wait.
#include "camera_link_support.h"
#include "held_camera.h"
#include "hero4streaming.h"
#include "keepalive_listener.h"
#include "stream_control_service.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace camera_link_test;
using camera_sim::Fault;

namespace {

#if defined(OMBRA_VARIANT_A)
constexpr bool kVariantA = true;
#else
constexpr bool kVariantA = false;
#endif

constexpr int kWebPort = 8080;
constexpr int kKeepAlivePort = 8554;
const QString kStatus = QStringLiteral("http://10.5.5.9/gp/gpControl/status");
const QByteArray kKeepAlive("_FICE_:6:9:5:5");

// A "cv" reply as the camera sends it, as hexadecimal text.
QByteArray cvReply(int model, const QByteArray& firmware)
{
    QByteArray raw;
    raw.append('\0').append('\x01').append(char(model)).append(char(firmware.size())).append(firmware);
    return raw.toHex();
}

// A HERO4 status body with the given status and setting items.
QByteArray statusBody(const QMap<int, int>& status, const QMap<int, int>& settings)
{
    auto object = [](const QMap<int, int>& items) {
        QByteArray out = "{";
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            if (out.size() > 1)
                out += ',';
            out += '"' + QByteArray::number(it.key()) + "\":" + QByteArray::number(it.value());
        }
        return out + '}';
    };
    return "{\"status\":" + object(status) + ",\"settings\":" + object(settings) + "}\n";
}

}  // namespace

class StreamControlTestAccess {
public:
    static void setClock(OMBRA_STREAM_CONTROL& ctl, std::function<qint64()> clock)
    {
        ctl.m_clock = std::move(clock);
    }
    static const QTcpSocket* socket(const OMBRA_STREAM_CONTROL& ctl) { return ctl.m_socket; }
    // One request to the camera's control port; the reply as the stream
    // control took it.
    static QByteArray exchange(OMBRA_STREAM_CONTROL& ctl, const QByteArray& request)
    {
        QByteArray reply;
        ctl.exchange(request, kWebPort, &reply);
        return reply;
    }
};

class tst_stream_control : public QObject {
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void keepAliveDatagram();
    void oneKeepAliveTimer();
    void cameraRefuses();
    void cameraDoesNotAnswer();
    void answerAwaited_data();
    void answerAwaited();
    void feederRequests();
#if !defined(OMBRA_VARIANT_A)
    void previewRequest_data();
    void previewRequest();
    void hero3PlusPreview();
#endif
    void streamStateHandOff();
    void streamStateFromCamera();
    void identificationStartsStream_data();
    void identificationStartsStream();
};

void tst_stream_control::requests_data()
{
    QTest::addColumn<int>("gpstream");
    QTest::addColumn<bool>("protoV2");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("stop");
    QTest::addColumn<QByteArray>("form");

    const QByteArray a9Start("GET /gp/gpExec?p1=gpStreamA9&c1=restart HTTP/1.0\r\n\r\n");
    const QByteArray a9Stop("GET /gp/gpExec?p1=gpStreamA9&c1=stop HTTP/1.0\r\n\r\n");
    const QByteArray newStart("GET /gp/gpControl/execute?p1=gpStream&c1=restart HTTP/1.0\r\n\r\n");
    const QByteArray newStop("GET /gp/gpControl/execute?p1=gpStream&c1=stop HTTP/1.0\r\n\r\n");
    const QByteArray sessionStart(
        "GET /gp/gpControl/execute?p1=gpStream&a1=proto_v2&c1=restart HTTP/1.0\r\n\r\n");
    // The Session's stop request: doubled slash and HTTP/1.1.
    const QByteArray sessionStop("GET //gp/gpControl/execute?p1=gpStream&c1=stop HTTP/1.1\r\n\r\n");

    // Also the state before any camera was identified.
    QTest::newRow("older firmware") << 0 << false << a9Start << a9Stop << QByteArray("gpStreamA9");
    QTest::newRow("newer firmware") << 1 << false << newStart << newStop << QByteArray("gpStream");
    QTest::newRow("any non-zero gpstream") << 7 << false << newStart << newStop << QByteArray("gpStream");
    QTest::newRow("session") << 0 << true << sessionStart << sessionStop << QByteArray("gpStream");
    QTest::newRow("session wins over gpstream")
        << 1 << true << sessionStart << sessionStop << QByteArray("gpStream");
}

void tst_stream_control::requests()
{
    QFETCH(int, gpstream);
    QFETCH(bool, protoV2);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, stop);
    QFETCH(QByteArray, form);

    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    camera_sim::StreamControl* control = cam.sim()->streamControl();
    OMBRA_STREAM_CONTROL ctl;
    StreamControlTestAccess::setClock(ctl, patientClock());
    ctl.m_gpstream = gpstream;
    ctl.m_proto_v2 = protoV2;
    QCOMPARE(ctl.startRequest(), start);
    QCOMPARE(ctl.stopRequest(), stop);

    // The call returns once the exchange is over: the camera has the request.
    ctl.startStreaming();
    QCOMPARE(cam.requests(kWebPort).size(), 1);
    QCOMPARE(cam.requests(kWebPort).at(0).raw, start);
    QCOMPARE(control->restarts(), 1);
    QVERIFY(control->isStreaming());
    if (!protoV2)
        QCOMPARE(control->lastForm(), form);
    else
        QCOMPARE(control->lastForm(), QByteArray("proto_v2"));
    QVERIFY(ctl.keepAliveTimer()->isActive());

    ctl.stopStreaming();
    QCOMPARE(cam.requests(kWebPort).size(), 2);
    QCOMPARE(cam.requests(kWebPort).at(1).raw, stop);
    QCOMPARE(control->stops(), 1);
    QVERIFY(!control->isStreaming());
    QVERIFY(!ctl.keepAliveTimer()->isActive());
    // One connection per request.
    QVERIFY(cam.requests(kWebPort).at(0).connection != cam.requests(kWebPort).at(1).connection);
}

void tst_stream_control::keepAliveDatagram()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 SILVER")));
    QVERIFY(cam.start());
    camera_sim::KeepAliveListener* listener = cam.sim()->keepAliveListener();
    OMBRA_STREAM_CONTROL ctl;

    QCOMPARE(ctl.keepAliveTimer()->interval(), 3000);
    QVERIFY(!ctl.keepAliveTimer()->isActive());
    ctl.startStreaming();
    QVERIFY(ctl.keepAliveTimer()->isActive());
    QVERIFY(!ctl.keepAliveTimer()->isSingleShot());
    QCOMPARE(ctl.keepAliveTimer()->interval(), 3000);

    // What the timer sends, without waiting for it.
    ctl.slot_timeout();
    QVERIFY(waitFor([&] { return listener->keepAlives() >= 1; }));
    const QList<camera_sim::ReceivedRequest> got = cam.requests(kKeepAlivePort);
    QVERIFY(!got.isEmpty());
    QVERIFY(got.first().datagram);
    QCOMPARE(got.first().raw, kKeepAlive);
    QCOMPARE(got.first().raw.size(), 14);

    ctl.stopStreaming();
    QVERIFY(!ctl.keepAliveTimer()->isActive());
}

// Starting the stream again sends the restart again but keeps the one
// timer: the cadence stays one datagram per interval.
void tst_stream_control::oneKeepAliveTimer()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    camera_sim::KeepAliveListener* listener = cam.sim()->keepAliveListener();
    OMBRA_STREAM_CONTROL ctl;
    StreamControlTestAccess::setClock(ctl, patientClock());
    constexpr int kIntervalMs = 100;
    ctl.keepAliveTimer()->setInterval(kIntervalMs);

    QElapsedTimer clock;
    clock.start();
    ctl.startStreaming();
    ctl.startStreaming();
    ctl.restartStreaming();
    QCOMPARE(cam.sim()->streamControl()->restarts(), 3);
    QCOMPARE(ctl.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QVERIFY(ctl.keepAliveTimer()->isActive());

    QVERIFY(waitFor([&] { return listener->keepAlives() >= 5; }));
    const qint64 elapsed = clock.elapsed();
    const int count = listener->keepAlives();
    // Timers fire late under load, never much early: three timers would send
    // about three times as many.
    QVERIFY2(count <= elapsed / (kIntervalMs * 9 / 10) + 2,
             qPrintable(QStringLiteral("%1 keep-alives in %2 ms").arg(count).arg(elapsed)));

    ctl.stopStreaming();
    const int atStop = listener->keepAlives();
    QTest::qWait(5 * kIntervalMs);
    // At most what was already on its way.
    QVERIFY(listener->keepAlives() <= atStop + 2);
    for (const camera_sim::ReceivedRequest& r : cam.requests(kKeepAlivePort))
        QCOMPARE(r.raw, kKeepAlive);
}

// A camera that refuses the connection gets no request; the keep-alive
// still starts, and stopping still stops it.
void tst_stream_control::cameraRefuses()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    cam.sim()->injectFault(kWebPort, Fault::make(Fault::Refuse));
    OMBRA_STREAM_CONTROL ctl;
    StreamControlTestAccess::setClock(ctl, patientClock());

    ctl.startStreaming();
    QVERIFY(ctl.keepAliveTimer()->isActive());
    ctl.stopStreaming();
    QVERIFY(!ctl.keepAliveTimer()->isActive());
    QCOMPARE(cam.requests(kWebPort).size(), 0);
    QCOMPARE(cam.sim()->streamControl()->restarts(), 0);

    // The next call after the camera is back goes through.
    cam.sim()->clearFaults();
    ctl.startStreaming();
    QCOMPARE(cam.requests(kWebPort).size(), 1);
}

// The stop request is written even when the camera never answers it; the
// keep-alive is stopped first.
void tst_stream_control::cameraDoesNotAnswer()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    OMBRA_STREAM_CONTROL ctl;
    StreamControlTestAccess::setClock(ctl, patientClock());
    ctl.m_gpstream = 1;
    ctl.startStreaming();
    QVERIFY(ctl.keepAliveTimer()->isActive());

    // On this clock the whole wait is over as soon as it is looked at.
    StreamControlTestAccess::setClock(
        ctl, [now = qint64(0)]() mutable { return now += OMBRA_STREAM_CONTROL::kWaitMs; });
    cam.sim()->injectFault(kWebPort, Fault::make(Fault::Stall, 1));
    ctl.stopStreaming();
    QVERIFY(!ctl.keepAliveTimer()->isActive());
    QVERIFY(waitFor([&] { return cam.requests(kWebPort).size() == 2; }));
    QCOMPARE(cam.requests(kWebPort).at(1).raw, ctl.stopRequest());

    // The hanging connection was closed: the next request gets a new one.
    StreamControlTestAccess::setClock(ctl, patientClock());
    ctl.startStreaming();
    QCOMPARE(cam.requests(kWebPort).size(), 3);
    QVERIFY(cam.requests(kWebPort).at(2).connection != cam.requests(kWebPort).at(1).connection);
}

void tst_stream_control::answerAwaited_data()
{
    // The connection stays open for the camera's answer until 3000 ms have
    // passed on the stream control's clock.  The answer arrives from inside
    // the wait when the clock is asked for the time: at the first look at
    // it, which says waitedMs (atCall 1), or as the wait starts (atCall 0).
    QTest::addColumn<int>("waitedMs");
    QTest::addColumn<int>("atCall");
    QTest::addColumn<bool>("taken");
    QTest::newRow("answer at 2999 ms") << 2999 << 1 << true;
    QTest::newRow("answer at 3000 ms") << 3000 << 1 << false;
    // The answer came in time, but the thread was held up until the clock
    // was long past the wait: what has arrived counts.
    QTest::newRow("answer in time, thread held past the wait") << 5000 << 0 << true;
}

void tst_stream_control::answerAwaited()
{
    QFETCH(int, waitedMs);
    QFETCH(int, atCall);
    QFETCH(bool, taken);
    TestRoot root;
    const QByteArray answer("HTTP/1.0 200 OK\r\n\r\n");
    HeldCamera held(answer);
    QVERIFY(held.port() != 0);
    TestRoot::pointCamera({{kWebPort, held.port()}});
    OMBRA_STREAM_CONTROL ctl;
    QCOMPARE(OMBRA_STREAM_CONTROL::kWaitMs, 3000);
    bool arrived = false;
    auto answerArrives = [&] { arrived = held.answerAndWaitFor(StreamControlTestAccess::socket(ctl)); };
    StreamControlTestAccess::setClock(ctl, judgingClock(waitedMs, atCall, answerArrives));

    const QByteArray reply = StreamControlTestAccess::exchange(ctl, ctl.startRequest());
    QVERIFY(held.requestSeen());
    QVERIFY(arrived);
    QCOMPARE(reply, taken ? answer : QByteArray());
}

void tst_stream_control::feederRequests()
{
    TestRoot root;
    SimCamera cam(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(cam.start());
    camera_sim::StreamControl* control = cam.sim()->streamControl();
    OMBRA_STREAM_CONTROL ctl;
    StreamControlTestAccess::setClock(ctl, patientClock());

#if defined(OMBRA_VARIANT_A)
    ctl.startStreaming2();
    QCOMPARE(cam.requests(kWebPort).size(), 1);
    QCOMPARE(cam.requests(kWebPort).at(0).raw,
             QByteArray("GET /gp/gpExec?p1=gpTsFeeder&a1=%22%22&c1=restart&p2=gpStream&a2=%22%22&c2=restart "
                        "HTTP/1.0\r\n\r\n"));
    QVERIFY(control->isStreaming());
    QCOMPARE(control->lastForm(), QByteArray("gpTsFeeder"));
    // It touches no timer.
    QVERIFY(!ctl.keepAliveTimer()->isActive());
#endif

    ctl.startStreaming();
    const int before = cam.requests(kWebPort).size();
    ctl.stopStreaming2();
    QCOMPARE(cam.requests(kWebPort).size(), before + 1);
    QCOMPARE(cam.requests(kWebPort).last().raw,
             QByteArray("GET /gp/gpExec?p1=gpTsFeeder&a1=%22%22&c1=stop&p2=gpStream&a2=%22%22&c2=stop "
                        "HTTP/1.1\r\n\r\n"));
    QVERIFY(!control->isStreaming());
    QCOMPARE(control->lastForm(), QByteArray("gpTsFeeder"));
    // The keep-alive is left as it was.
    QVERIFY(ctl.keepAliveTimer()->isActive());
}

#if !defined(OMBRA_VARIANT_A)
void tst_stream_control::previewRequest_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("preview") << QStringLiteral("http://10.5.5.9/camera/PV?t=pass%26word&p=%02")
                             << QByteArray("GET /camera/PV?t=pass%26word&p=%02 HTTP/1.0\r\n\r\n");
    QTest::newRow("from the first /camera") << QStringLiteral("http://10.5.5.9/bacpac/camera/camera/PV")
                                            << QByteArray("GET /camera/camera/PV HTTP/1.0\r\n\r\n");
    // A text without "/camera" is sent whole.
    QTest::newRow("no /camera") << QStringLiteral("X") << QByteArray("GET X HTTP/1.0\r\n\r\n");
}

void tst_stream_control::previewRequest()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, request);
    QCOMPARE(OMBRA_STREAM_CONTROL::previewRequest(url), request);
}

// A HERO3+ with newer firmware gets its preview command straight away, on
// port 80, without the keep-alive.
void tst_stream_control::hero3PlusPreview()
{
    const QString password = QStringLiteral("pa ss&1");
    TestRoot root;
    SimCamera sim(simOptions(QStringLiteral("GOPRO3+BLACK"), password));
    QVERIFY(sim.start());
    camera cam;
    StreamControlTestAccess::setClock(*cam.m_hero4streaming, patientClock());
    cam.setPassword(password);
    CameraTestAccess::set(cam, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO3PLUS_BLACK);
    cam.m_fw_major = 2;

    const QString url = cam.getCommand(QStringLiteral("PREVIEW"));
    QVERIFY(url.startsWith(QLatin1String("http://10.5.5.9/camera/PV?t=")));
    cam.hero4_streaming_show();
    QCOMPARE(CameraTestAccess::queue(cam), QStringList());
    const QList<camera_sim::ReceivedRequest> got = sim.requests(80);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.first().raw, "GET " + url.mid(15).toUtf8() + " HTTP/1.0\r\n\r\n");
    // The camera took it: password and value were right.
    QVERIFY(sim.state()->previewCode() >= 0);
    QVERIFY(!cam.m_hero4streaming->keepAliveTimer()->isActive());
    QCOMPARE(sim.requests(kWebPort).size(), 0);
}
#endif

// The camera's stream state goes on with every status, with bit 0 set when
// no live preview is possible; the decision sees this status's items and the
// previous status's settings.
void tst_stream_control::streamStateHandOff()
{
    camera cam;
    CameraTestAccess::set(cam, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO4_BLACK);
    const OMBRA_STREAM_CONTROL* ctl = cam.m_hero4streaming;
    const QMap<int, int> res1080at80{{2, 9}, {3, 4}};
    const QMap<int, int> res1440at80{{2, 7}, {3, 4}};  // no preview while recording

    // Idle in video mode: a preview is possible.
    cam.jsonCamStatus(statusBody({{1, 1}, {2, 3}, {8, 0}, {10, 0}, {43, 0}, {32, 2}}, res1080at80));
    QCOMPARE(ctl->streamEnable(), 2);
    cam.jsonCamStatus(statusBody({{1, 1}, {2, 3}, {8, 0}, {10, 0}, {43, 0}, {32, 0}}, res1080at80));
    QCOMPARE(ctl->streamEnable(), 0);

    // Recording starts in this status and the resolution changes in it: the
    // recording counts at once, the resolution from the next status on.
    const QMap<int, int> recording{{1, 1}, {2, 3}, {8, 1}, {10, 1}, {43, 0}, {32, 2}};
    cam.jsonCamStatus(statusBody(recording, res1440at80));
    QCOMPARE(ctl->streamEnable(), 2);
    cam.jsonCamStatus(statusBody(recording, res1440at80));
    QCOMPARE(ctl->streamEnable(), 3);

    // Recording in photo mode: no preview, decided by this status's mode.
    cam.jsonCamStatus(statusBody({{1, 1}, {2, 3}, {8, 1}, {10, 1}, {43, 1}, {32, 0}}, res1080at80));
    QCOMPARE(ctl->streamEnable(), 1);
}

// End to end: the camera's own show and stop calls reach the camera, whose
// status then reports the stream, and the status poll hands it over.
void tst_stream_control::streamStateFromCamera()
{
    TestRoot root;
    SimCamera sim(simOptions(QStringLiteral("GOPRO4 SILVER")));
    QVERIFY(sim.start());
    camera cam;
    StreamControlTestAccess::setClock(*cam.m_hero4streaming, patientClock());
    CameraTestAccess::set(cam, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO4_SILVER);
    QSignalSpy json(cam.m_commserver_hero4, &commserver_hero4::jsonParser);
    auto poll = [&] {
        const int before = json.size();
        cam.m_commserver_hero4->processhttpcomm(kStatus);
        return waitFor([&] { return json.size() == before + 1; });
    };
    cam.m_hero4streaming->setHero4streamEnable(4, 1);

    QVERIFY(poll());
    QCOMPARE(cam.m_hero4streaming->streamEnable(), 0);

    cam.hero4_streaming_show();
    QVERIFY(!cam.m_stream_stopped);
    QVERIFY(sim.sim()->streamControl()->isStreaming());
    QVERIFY(poll());
    QCOMPARE(cam.m_hero4streaming->streamEnable(), 1);

    cam.hero4_streaming_stop();
    QVERIFY(cam.m_stream_stopped);
    QVERIFY(!sim.sim()->streamControl()->isStreaming());
    QVERIFY(!cam.m_hero4streaming->keepAliveTimer()->isActive());
    QVERIFY(poll());
    QCOMPARE(cam.m_hero4streaming->streamEnable(), 0);
}

void tst_stream_control::identificationStartsStream_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<QByteArray>("start");

    QTest::newRow("HERO4 Black, newer firmware")
        << "GOPRO4 BLACK" << 13 << QByteArray("HD4.02.02.00.00")
        << QByteArray("GET /gp/gpControl/execute?p1=gpStream&c1=restart HTTP/1.0\r\n\r\n");
    QTest::newRow("HERO4 Silver, older firmware")
        << "GOPRO4 SILVER" << 12 << QByteArray("HD4.01.01.02.00")
        << QByteArray("GET /gp/gpExec?p1=gpStreamA9&c1=restart HTTP/1.0\r\n\r\n");
    QTest::newRow("HERO4 Session")
        << "GOPRO4 SESSION" << 16 << QByteArray("HX1.01.01.00.00")
        << QByteArray("GET /gp/gpControl/execute?p1=gpStream&a1=proto_v2&c1=restart HTTP/1.0\r\n\r\n");
}

// remote_ui_b starts the stream as soon as it has identified a HERO4;
// remote_ui_a waits for its preview screen.
void tst_stream_control::identificationStartsStream()
{
    QFETCH(QString, model);
    QFETCH(int, number);
    QFETCH(QByteArray, firmware);
    QFETCH(QByteArray, start);

    TestRoot root;
    SimCamera sim(simOptions(model));
    QVERIFY(sim.start());
    camera cam;
    StreamControlTestAccess::setClock(*cam.m_hero4streaming, patientClock());
    cam.processinitdata(cvReply(number, firmware));
    QCOMPARE(cam.getCurrentModel(), model);

    if (kVariantA) {
        QCOMPARE(sim.requests(kWebPort).size(), 0);
        QVERIFY(!cam.m_hero4streaming->keepAliveTimer()->isActive());
    } else {
        QCOMPARE(sim.requests(kWebPort).size(), 1);
        QCOMPARE(sim.requests(kWebPort).first().raw, start);
        QVERIFY(cam.m_hero4streaming->keepAliveTimer()->isActive());
    }
}

QTEST_MAIN(tst_stream_control)
#include "tst_stream_control.moc"
