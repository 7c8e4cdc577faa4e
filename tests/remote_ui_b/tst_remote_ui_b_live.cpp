// remote_ui_b against the camera simulator over real sockets on 127.0.0.1,
// for a HERO4 and a HERO3-family model: the program starts on a board whose
// station is joined to the camera's network, the camera's first report fills
// the status snapshot and starts the live picture, the picture is painted with
// its display (saved to the screen gallery), and the shutter key starts and
// stops a recording that the display shows.
#include "camera_simulator.h"
#include "live_streams.h"
#include "preview_widget.h"
#include "remote_ui_b_support.h"
#include "view_widget.h"

#include <QDir>
#include <QKeyEvent>

using camera_sim::CameraSimulator;
using camera_sim::SimOptions;
using namespace remote_ui_b_test;

namespace {

constexpr int kLiveWaitMs = 60000;  // a bound: making the stream and starting it

// Waits until `done` holds, for at most kLiveWaitMs of wall-clock time.
// QTRY_* counts its bound in 50 ms steps of event processing instead: while
// the program's GUI thread is held by its once-a-second connection check (a
// blocking tool call of up to a second or two on a loaded machine), each step
// lasts that long, and a one-minute bound grew past the run's time limit.
template <typename Done>
bool waitFor(Done done)
{
    return QTest::qWaitFor(done, kLiveWaitMs);
}

// The demo's wpa_cli stand-in, answering for "CAMERA-DEMO" with shell
// built-ins only.  The program asks for the status every second and waits
// for the answer on its GUI thread for up to a second; the demo's script
// starts several helper programs per call, which on a loaded machine take
// a second and more, and the GUI thread then has too little time left for the
// camera's exchanges.
const QByteArray kQuickWpaCli = R"(
ssid=CAMERA-DEMO
bssid=d4:d9:19:de:40:01
command=""
for a in "$@"; do
  case "$a" in
    -i|wlan0|-p*) ;;
    *) command=$a; break ;;
  esac
done
case "$command" in
  status)
    printf "Selected interface 'wlan0'\n"
    printf 'bssid=%s\nssid=%s\nid=0\nmode=station\npairwise_cipher=CCMP\n' "$bssid" "$ssid"
    printf 'group_cipher=CCMP\nkey_mgmt=WPA2-PSK\nwpa_state=COMPLETED\nip_address=10.5.5.100\n'
    ;;
  list)
    printf "Selected interface 'wlan0'\nnetwork id / ssid / bssid / flags\n"
    printf '0\t%s\tany\t[CURRENT]\n' "$ssid"
    ;;
  scan_results)
    printf "Selected interface 'wlan0'\nbssid / frequency / signal level / flags / ssid\n"
    printf '%s\t2437\t-40\t[WPA2-PSK-CCMP][ESS]\t%s\n' "$bssid" "$ssid"
    ;;
  add_network)
    printf "Selected interface 'wlan0'\n1\n"
    ;;
  *)
    printf "Selected interface 'wlan0'\nOK\n"
    ;;
esac
)";

void key(QWidget* window, Qt::Key k)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, k, Qt::NoModifier, QString(), false, 1);
        QCoreApplication::sendEvent(window, &event);
    }
}

}  // namespace

class tst_remote_ui_b_live : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void liveFromStart_data();
    void liveFromStart();
    // The live picture is painted with OpenGL: the driver must outlive the
    // leak check.
};

void tst_remote_ui_b_live::initTestCase()
{
    QVERIFY(QDir().mkpath(QStringLiteral(OMBRA_GALLERY_DIR)));
}

void tst_remote_ui_b_live::liveFromStart_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    QTest::newRow("HERO4 Black") << "GOPRO4 BLACK"
                                 << "hero4-black";
    QTest::newRow("HERO3+ Black") << "GOPRO3+BLACK"
                                  << "hero3plus-black";
}

void tst_remote_ui_b_live::liveFromStart()
{
    QFETCH(QString, model);
    QFETCH(QString, name);
    TestRoot root;
    nameProgram();
    const QString password = "demo-pass-42";
    joinedBoard(root, "CAMERA-DEMO", password);
    root.setToolResponder("wpa_cli", kQuickWpaCli);

    const quint16 streamPort = freeUdpPort();
    SimOptions options;
    options.model = model;
    options.password = password;
    options.liveStreams = true;
    options.streamPort = streamPort;
    // The camera is a device of its own: it answers while the program's GUI
    // thread waits (the live-stream control waits for its reply there).
    camera_sim::SimulatorThread simThread(options);
    QString error;
    QVERIFY2(simThread.start(&error), qPrintable(error));
    CameraSimulator& sim = *simThread.simulator();
    QHash<quint16, quint16> ports;
    for (int cameraPort : sim.cameraPorts())
        ports.insert(quint16(cameraPort), sim.port(cameraPort));
    TestRoot::pointCamera(ports, {{8554, streamPort}});

    MainWidget window;
    window.show();
    // The camera reports, the snapshot fills and the live picture plays.
    QVERIFY(waitFor([&] { return window.m_cameraInfo.m_cameraModel == model; }));
    QVERIFY(waitFor([&] { return window.m_cameraInfo.m_camMode == QString("VIDEO"); }));
    previewWidget* preview = window.m_previewWidget;
    QVERIFY(waitFor([&] {
        return preview->m_viewWidget && preview->m_viewWidget->m_renderer->currentFrame().isValid();
    }));
    osd2Widget* renderer = preview->m_viewWidget->m_renderer;
    QVERIFY(waitFor([&] { return renderer->isVisible(); }));
    QCOMPARE(preview->getCameraStatus(), int(previewWidget::cameraPreviewMode_Preview));
    QCOMPARE(window.m_displayMode, 0);
    QCOMPARE(window.m_isHero4, model.startsWith("GOPRO4") ? 1 : 0);
    QCOMPARE(window.m_cameraInfo.m_camPower, QString("ON"));
    QCOMPARE(window.m_cameraInfo.m_camBattery, sim.state()->battery());
    QCOMPARE(window.m_cameraInfo.m_videoCount, sim.state()->videoCount());
    QCOMPARE(window.m_cameraInfo.m_photoCount, sim.state()->photoCount());
    QCOMPARE(window.m_texts.m_videoCountText, QString::asprintf("%04d", sim.state()->videoCount()));
    QVERIFY(!window.m_cameraInfo.m_videoWindow.isEmpty());
    QCOMPARE(window.m_cameraInfo.m_videoWindow, window.m_camera->getCurrentVideoWindow());
    QCOMPARE(renderer->osdInfo().video_setting, window.m_cameraInfo.m_videoWindow);
    QCOMPARE(renderer->osdInfo().model, model);
    QVERIFY(renderer->osdInfo().osd_show);
    QVERIFY(window.m_wifi->m_wifiStatus >= 0);

    // The picture with its display: the video mode's blue icon at the top
    // left, the picture itself in the middle.
    QTest::qWait(500);
    const QImage live = renderer->grabFrameBuffer();
    QVERIFY(live.save(QDir(QStringLiteral(OMBRA_GALLERY_DIR)).filePath("live-" + name + ".png")));
    QCOMPARE(live.size(), QSize(320, 240));
    const QColor icon = live.pixelColor(8, 20);
    QVERIFY2(icon.blue() > 150 && icon.red() < 100, qPrintable(icon.name()));

    // The shutter key records; the display shows the record time.
    key(&window, Qt::Key_S);
    QVERIFY(waitFor([&] { return sim.state()->isCapturing(); }));
    QVERIFY(waitFor([&] { return window.m_cameraInfo.m_isRecording == 1; }));
    QVERIFY(waitFor(
        [&] { return renderer->osdInfo().is_recording && renderer->osdInfo().rec_time != "00:00:00"; }));
    QTest::qWait(500);
    QVERIFY(renderer->grabFrameBuffer().save(
        QDir(QStringLiteral(OMBRA_GALLERY_DIR)).filePath("live-" + name + "-recording.png")));
    key(&window, Qt::Key_S);
    QVERIFY(waitFor([&] { return !sim.state()->isCapturing(); }));
    QVERIFY(waitFor([&] { return window.m_cameraInfo.m_isRecording == 0; }));
    QVERIFY(waitFor([&] { return window.m_cameraInfo.m_videoCount == sim.state()->videoCount(); }));
}

QTEST_MAIN(tst_remote_ui_b_live)
#include "tst_remote_ui_b_live.moc"
