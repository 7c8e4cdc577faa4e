// remote_ui_b against the camera simulator over real sockets on 127.0.0.1,
// for a HERO4 and a HERO3-family model: the program starts on a board whose
// station is joined to the camera's network, the camera's first report fills
// the status snapshot and starts the live picture, the picture is painted with
// its display (saved to the screen gallery), and the shutter key starts and
// stops a recording that the display shows.
#include "camera_simulator.h"
#include "graphics_drivers.h"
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
    void cleanupTestCase() { keepGraphicsDriversLoaded(); }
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

    const quint16 streamPort = freeUdpPort();
    SimOptions options;
    options.model = model;
    options.password = password;
    options.liveStreams = true;
    options.streamPort = streamPort;
    CameraSimulator sim(options);
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    QHash<quint16, quint16> ports;
    for (int cameraPort : sim.cameraPorts())
        ports.insert(quint16(cameraPort), sim.port(cameraPort));
    TestRoot::pointCamera(ports, {{8554, streamPort}});

    MainWidget window;
    window.show();
    // The camera reports, the snapshot fills and the live picture plays.
    QVERIFY(QTest::qWaitFor([&] { return window.m_cameraInfo.m_cameraModel == model; }, kLiveWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(window.m_cameraInfo.m_camMode, QString("VIDEO"), kLiveWaitMs);
    previewWidget* preview = window.m_previewWidget;
    QTRY_VERIFY_WITH_TIMEOUT(preview->m_viewWidget && preview->m_viewWidget->m_renderer->currentFrame().isValid(),
                             kLiveWaitMs);
    osd2Widget* renderer = preview->m_viewWidget->m_renderer;
    QTRY_VERIFY_WITH_TIMEOUT(renderer->isVisible(), kLiveWaitMs);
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
    QTRY_VERIFY_WITH_TIMEOUT(sim.state()->isCapturing(), kLiveWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(window.m_cameraInfo.m_isRecording, 1, kLiveWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(renderer->osdInfo().is_recording && renderer->osdInfo().rec_time != "00:00:00",
                             kLiveWaitMs);
    QTest::qWait(500);
    QVERIFY(renderer->grabFrameBuffer().save(
        QDir(QStringLiteral(OMBRA_GALLERY_DIR)).filePath("live-" + name + "-recording.png")));
    key(&window, Qt::Key_S);
    QTRY_VERIFY_WITH_TIMEOUT(!sim.state()->isCapturing(), kLiveWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(window.m_cameraInfo.m_isRecording, 0, kLiveWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(window.m_cameraInfo.m_videoCount, sim.state()->videoCount(), kLiveWaitMs);
}

QTEST_MAIN(tst_remote_ui_b_live)
#include "tst_remote_ui_b_live.moc"
