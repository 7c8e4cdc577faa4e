// A video resolution and a frame rate chosen in remote_ui_b's HERO4 menus
// reach a simulated HERO4 Black over real sockets on 127.0.0.1 and come
// back in the menu after the camera's next status.  The settings root's
// changes are queued as the main window queues them; the camera is driven
// cycle by cycle in the test's thread.
#include "hero4_video_lists.h"
#include "hero4menu_support.h"
#include "list_items_b.h"
#include "setting_sub_hero4_video.h"
#include "setting_top_hero4.h"

#include <QLabel>
#include <QListWidget>

using namespace camera_link_test;
using hero4menu_test::snapshot;
using menu_b_test::key;

namespace {

using A = CameraTestAccess;

const QString kPassword = QStringLiteral("pw123");

class Rig {
public:
    explicit Rig(const QString& model) : m_sim(simOptions(model, kPassword))
    {
        cam.setPassword(kPassword);
        A::setPause(cam, [this](int) {
            waitFor(
                [this] { return !cam.m_commserver->isBusy() && !cam.m_commserver_hero4->isExchangeOpen(); },
                5000);
            return true;
        });
    }

    bool start()
    {
        if (!m_sim.start())
            return false;
        cam.timerRestart(1);
        return stepUntil([this] { return A::identified(cam) == 1; }, 6) &&
               stepUntil([this] { return cam.getCurrentVideoSubMode() != QLatin1String("X"); });
    }

    bool stepUntil(const std::function<bool()>& condition, int cycles = 30)
    {
        for (int i = 0; i < cycles; ++i) {
            if (condition())
                return true;
            A::step(cam);
        }
        return condition();
    }

    SimCamera& sim() { return m_sim; }

    TestRoot root;
    camera cam;

private:
    SimCamera m_sim;
};

QString rowText(MenuDialog* menu, int row)
{
    auto* label = qobject_cast<ListLabelItem*>(menu->rowWidget(row));
    return label ? label->m_text->text() : QString();
}

}  // namespace

class tst_hero4_menu_camera_b : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QAbstractSocket::SocketError>(); }
    void resolutionAndRateReachCamera();
};

void tst_hero4_menu_camera_b::resolutionAndRateReachCamera()
{
    Rig rig(QStringLiteral("GOPRO4 BLACK"));
    QVERIFY(rig.start());
    QVERIFY(rig.stepUntil([&] { return rig.cam.getCurrentVideoRes() == QLatin1String("1080"); }));
    QCOMPARE(rig.cam.getCurrentVideoSubMode(), QStringLiteral("Video"));
    QVERIFY(rig.cam.m_hero4_fw_new);
    settingTop_hero4 root(&rig.cam, nullptr);
    // As the main window queues what the root passes on.
    connect(&root, &settingTop_hero4::setCameraSetting, &rig.cam,
            [&rig](QString key, QString value) { rig.cam.setCmdQueueData(key + QLatin1Char(',') + value); });
    root.getCameraInfo(snapshot(rig.cam));
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    key(&root, 'S');
    settingSub_hero4_video* video = root.m_video;
    QVERIFY(video->isVisible());
    QCOMPARE(rowText(video, 0), QStringLiteral("Resolution : 1080"));

    // The resolution: "720" is the eleventh row of the Black.
    key(video, 'S');
    auto* res = video->m_settingSub_hero4_videoSub_res;
    QVERIFY(res->isVisible());
    QCOMPARE(res->rowText(7), QStringLiteral("1080"));
    QVERIFY(res->isChecked(7));
    for (int i = 0; i < 10; ++i)
        key(res, 'M');
    key(res, 'S');
    QVERIFY(!res->isVisible());
    QCOMPARE(A::queue(rig.cam).last(), QStringLiteral("VIDEORES,720"));
    QVERIFY(rig.stepUntil([&] { return rig.cam.getCurrentVideoRes() == QLatin1String("720"); }));
    root.getCameraInfo(snapshot(rig.cam));
    QCOMPARE(rowText(video, 0), QStringLiteral("Resolution : 720"));
    QCOMPARE(video->listWidget()->currentRow(), 0);

    // The rate: the rates of 720 on the newer firmware, the camera's marked.
    key(video, 'M');
    key(video, 'S');
    auto* fps = video->m_settingSub_hero4_videoSub_fps;
    QVERIFY(fps->isVisible());
    QCOMPARE(fps->options(), hero4_plain_options({"240", "120", "60", "30"}));
    QCOMPARE(fps->rowText(fps->checkedRow()), rig.cam.getCurrentVideoFps());
    key(fps, 'M');
    key(fps, 'S');
    QCOMPARE(A::queue(rig.cam).last(), QStringLiteral("VIDEOFPS,120"));
    QVERIFY(rig.stepUntil([&] { return rig.cam.getCurrentVideoFps() == QLatin1String("120"); }));
    QCOMPARE(rig.cam.getCurrentVideoRes(), QStringLiteral("720"));
    root.getCameraInfo(snapshot(rig.cam));
    QCOMPARE(rowText(video, 1), QStringLiteral("Frame per second : 120"));
    QCOMPARE(video->listWidget()->currentRow(), 1);
    // Both went as setting requests the camera took.
    bool sawResolution = false, sawRate = false;
    for (const QByteArray& target : targets(rig.sim().requests(80))) {
        sawResolution |= target.startsWith("/gp/gpControl/setting/2/");
        sawRate |= target.startsWith("/gp/gpControl/setting/3/");
    }
    QVERIFY(sawResolution);
    QVERIFY(sawRate);
}

HERO4MENU_TEST_MAIN(tst_hero4_menu_camera_b)
#include "tst_hero4_menu_camera_b.moc"
