// One HERO3 setting through remote_ui_b's menus to a simulated camera over
// real sockets on 127.0.0.1 and back: the frame-rate list of a HERO3 Silver
// sends the chosen rate, the main window's command string reaches the
// camera, and after the next status poll the rebuilt video menu shows the
// new rate on the row that opened the list.  The snapshot is filled from
// the camera as the main window fills it.
#include "hero3menu_support.h"

#include "camera_simulator.h"
#include "status_feed.h"

#include <memory>

using namespace hero3_b_test;

namespace {

const QString kPassword = QStringLiteral("pw 42");

}  // namespace

class tst_hero3_menus_b_sim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QAbstractSocket::SocketError>(); }
    void frameRateReachesTheCamera();
};

void tst_hero3_menus_b_sim::frameRateReachesTheCamera()
{
    TestRoot root;
    QVERIFY(root.isValid());
    camera_sim::SimOptions options;
    options.model = QStringLiteral("GOPRO3 SILVER");
    options.password = kPassword;
    camera_sim::SimulatorThread simulator(options);
    QString error;
    QVERIFY2(simulator.start(&error), qPrintable(error));
    QHash<quint16, quint16> ports;
    const QMap<int, quint16> map = simulator.simulator()->ports();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        ports.insert(quint16(it.key()), it.value());
    TestRoot::pointCamera(ports);

    Tree tree;
    camera& c = tree.cam;
    c.setPassword(kPassword);
    CameraTestAccess::setPause(c, [&c](int) {
        // Each sleep of the cycle lasts until the exchange is over.
        const bool idle = QTest::qWaitFor([&c] { return !c.m_commserver->isBusy(); }, 5000);
        Q_UNUSED(idle);
        return true;
    });
    const auto stepUntil = [&c](const std::function<bool()>& condition, int cycles = 30) {
        for (int i = 0; i < cycles && !condition(); ++i) {
            CameraTestAccess::step(c);
            QCoreApplication::processEvents();
        }
        return condition();
    };
    // The main window's side: settings become command strings in the queue.
    QObject::connect(&tree.root, &settingTop::setCameraSetting, [&c](const QString& k, const QString& v) {
        c.setCmdQueueData(k + QLatin1Char(',') + v);
    });
    const auto snapshotOfCamera = [&c] {
        cameraInfo info;
        info.m_cameraModel = c.getCurrentModel();
        status_feed::overlay_texts texts;
        int isHero4 = 0;
        int subMode = 0;
        status_feed::refresh(c, info, texts, isHero4, subMode);
        return info;
    };

    c.timerRestart(1);
    QVERIFY(stepUntil([&c] { return CameraTestAccess::identified(c) == 1; }, 6));
    QVERIFY(stepUntil([&c] { return c.getCameraInfo(camera::TAP_CAMERA_POWER) == 1; }));
    // The settings arrive with the camera's next status reports.
    QVERIFY(stepUntil([&c] {
        const QString standard = c.getCurrentCvbs();
        return (standard == QLatin1String("NTSC") || standard == QLatin1String("PAL")) &&
               c.getCurrentVideoSettings_RES() != QLatin1String("undefined");
    }));
    cameraInfo info = snapshotOfCamera();
    QCOMPARE(info.m_cameraModel, QStringLiteral("GOPRO3 SILVER"));

    // The list offers the rates of the camera's resolution and standard;
    // choose one it does not run.
    hero3_radio_list* list = tree.openVideoList(info, 1);
    const QStringList rates = rowTexts(list);
    QVERIFY2(rates.size() > 1, qPrintable(info.m_videoRes + QLatin1Char(' ') + info.m_videoFormat));
    int pick = 0;
    while (rates[pick] == info.m_videoFps)
        ++pick;
    const QString rate = rates[pick];
    Tree::choose(list, pick);
    QCOMPARE(tree.sent, QStringList{QStringLiteral("VIDEOFPS,") + rate});

    QVERIFY2(stepUntil([&c, &rate] { return c.getCurrentVideoSettings_FPS() == rate; }),
             qPrintable(c.getCurrentVideoSettings_FPS()));
    QVERIFY(CameraTestAccess::queue(c).isEmpty());

    // The camera's report: the open video menu comes back on its frame-rate
    // row, showing the new rate.
    tree.root.getCameraInfo(snapshotOfCamera());
    settingSub_video* video = tree.root.m_settingSub_video;
    QCOMPARE(rowTexts(video).value(1), QStringLiteral("Frame per second : ") + rate);
    QCOMPARE(video->listWidget()->currentRow(), 1);
    c.timerStop();
}

HERO3_B_TEST_MAIN(tst_hero3_menus_b_sim)
#include "tst_hero3_menus_b_sim.moc"
