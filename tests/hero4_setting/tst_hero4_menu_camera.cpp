// A change made in the HERO4 settings menus reaches a simulated camera over
// real sockets on 127.0.0.1 and shows in the menu after the camera's next
// status: a switch and a mode pick in the quick settings, a value picked in
// an option list of Setup, of the photo settings and of the multi-shot
// settings.  The camera is driven cycle by cycle in the
// test's thread, as in the shared object's own camera tests.
#include "camera_simulator.h"
#include "hero4_mode_setting.h"
#include "hero4_multi_setting.h"
#include "hero4_photo_setting.h"
#include "hero4_quick_setting.h"
#include "hero4_setup.h"
#include "hero4_test_support.h"
#include "hero4_video_fps_list.h"
#include "hero4_video_setting.h"
#include "list_toggle_item.h"
#include "menu_contract.h"

#include <QCheckBox>
#include <QPointer>

#include <memory>

using namespace hero4_test;

namespace {

constexpr int kCameraWaitMs = 10000;  // a bound on waiting, never a measured time

bool waitFor(const std::function<bool()>& condition, int ms = kCameraWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(5);
    }
    return true;
}

class Rig {
public:
    explicit Rig(const QString& model = QStringLiteral("GOPRO4 BLACK"))
    {
        camera_sim::SimOptions options;
        options.model = model;
        m_sim = std::make_unique<camera_sim::SimulatorThread>(options);
        host.resize(720, 480);
    }
    ~Rig()
    {
        share.reset();
        m_sim.reset();
    }

    // Starts the camera, points the remote at it, makes the shared object
    // and runs the camera until it is identified and has reported.
    bool start()
    {
        QString error;
        if (!m_sim->start(&error)) {
            qWarning() << "simulator:" << error;
            return false;
        }
        QHash<quint16, quint16> ports;
        const QMap<int, quint16> map = sim()->ports();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ports.insert(quint16(it.key()), it.value());
        TestRoot::pointCamera(ports);
        share = std::make_unique<sharing>();
        camera& c = cam();
        A::setPause(c, [&c](int) {
            waitFor([&c] { return !c.m_commserver->isBusy() && !c.m_commserver_hero4->isExchangeOpen(); },
                    5000);
            return true;
        });
        c.timerRestart(1);
        if (!stepUntil([&c] { return A::identified(c) == 1; }, 6))
            return false;
        if (!stepUntil([&c] { return c.getCurrentVideoSubMode() != QLatin1String("X"); }))
            return false;
        // Keys go to the window in front as the program routes them; the
        // test activates no window.
        host.show();
        return QTest::qWaitForWindowExposed(&host);
    }

    bool stepUntil(const std::function<bool()>& condition, int cycles = 30)
    {
        for (int i = 0; i < cycles; ++i) {
            if (condition())
                return true;
            A::step(cam());
        }
        return condition();
    }

    camera_sim::CameraSimulator* sim() const { return m_sim->simulator(); }
    camera& cam() { return *share->cam; }

    TestRoot root;
    std::unique_ptr<sharing> share;
    QWidget host;

private:
    std::unique_ptr<camera_sim::SimulatorThread> m_sim;
};

int rowOf(menu_dialog* menu, const QString& prefix)
{
    for (int r = 0; r < menu->list_widget()->count(); ++r) {
        if (rowText(rowWidget(menu, r)).startsWith(prefix))
            return r;
    }
    return -1;
}

}  // namespace

class tst_hero4_menu_camera : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QAbstractSocket::SocketError>(); }
    void quickSettingsSwitchAndMode();
    void setupOptionList();
    void videoResolutionAndProtune();
    void photoMegapixels();
    void nightLapseContinuous();
    void frameRateReachesCamera();
};

void tst_hero4_menu_camera::quickSettingsSwitchAndMode()
{
    Rig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentMode() == QLatin1String("VIDEO"); }));
    rig.share->getCurrentMode_sub_mode();
    QPointer<hero4_quick_setting> quick = new hero4_quick_setting(&rig.host, rig.share.get());
    Bench::open(quick);
    const int spot = rowOf(quick, QStringLiteral("Spot Meter"));
    QVERIFY(spot > 0);
    auto* toggle = qobject_cast<list_toggle_item*>(rowWidget(quick, spot));
    const bool before = toggle->toggle()->isChecked();
    const int cameraBefore = rig.sim()->state()->setting(QStringLiteral("9"));
    QCOMPARE(cameraBefore, before ? 1 : 0);
    quick->list_widget()->setCurrentRow(spot);
    quick->list_widget()->setFocus(Qt::OtherFocusReason);
    Bench::click(Qt::Key_A);
    QVERIFY(quick->is_loading());
    // The request goes out, the camera changes, its next status shows it.
    QVERIFY(
        rig.stepUntil([&] { return rig.sim()->state()->setting(QStringLiteral("9")) == (before ? 0 : 1); }));
    QVERIFY(rig.stepUntil([&] { return !rig.share->setting_changed; }));
    toggle = qobject_cast<list_toggle_item*>(rowWidget(quick, spot));
    QCOMPARE(toggle->toggle()->isChecked(), !before);
    QTRY_VERIFY_WITH_TIMEOUT(!quick->is_loading(), kWaitMs);

    // The mode chooser: another video sub-mode.
    quick->list_widget()->setCurrentRow(0);
    quick->list_widget()->setFocus(Qt::OtherFocusReason);
    Bench::click(Qt::Key_A);
    auto* chooser = qobject_cast<hero4_mode_setting*>(quick->child(hero4_quick_setting::MODE));
    QVERIFY(chooser && chooser->isVisible());
    const QString from = rig.cam().getCurrentVideoSubMode();
    const QString to = from == QLatin1String("Looping") ? QStringLiteral("Video") : QStringLiteral("Looping");
    int pick = -1;
    for (int r = 0; r < chooser->list_widget()->count(); ++r) {
        if (rowText(rowWidget(chooser, r)) == to)
            pick = r;
    }
    QVERIFY(pick >= 0);
    chooser->list_widget()->setCurrentRow(pick);
    Bench::click(Qt::Key_A);
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentVideoSubMode() == to; }));
    QVERIFY(rig.stepUntil([&] { return rowText(rowWidget(quick, 0)) == QStringLiteral("Mode : ") + to; }));
    if (to == QLatin1String("Looping"))
        QVERIFY(rowText(rowWidget(quick, 1)).startsWith(QStringLiteral("Interval : ")));
    delete quick;
}

void tst_hero4_menu_camera::setupOptionList()
{
    Rig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentLed() != QLatin1String("X"); }));
    rig.cam().m_hero4_fw_new = true;
    auto* setup = new hero4_setup(&rig.host, rig.share.get());
    Bench::open(setup);
    const QString led = rig.cam().getCurrentLed();
    const QString to = led == QLatin1String("4") ? QStringLiteral("OFF") : QStringLiteral("4");
    QCOMPARE(rowText(rowWidget(setup, 3)), QStringLiteral("LEDs : ") + led);
    setup->list_widget()->setCurrentRow(3);
    Bench::click(Qt::Key_A);
    QPointer<table_menu> leds = setup->child(hero4_setup::LEDS);
    QVERIFY(leds && leds->isVisible());
    const int row = to == QLatin1String("4") ? 2 : 0;
    leds->list_widget()->setCurrentRow(row);
    Bench::click(Qt::Key_A);
    QVERIFY(setup->is_loading());
    QVERIFY(rig.stepUntil([&] { return rig.sim()->state()->setting(QStringLiteral("55")) == row; }));
    QVERIFY(rig.stepUntil([&] { return rowText(rowWidget(setup, 3)) == QStringLiteral("LEDs : ") + to; }));
    QTRY_VERIFY_WITH_TIMEOUT(!setup->is_loading(), kWaitMs);
    delete setup;
}

// The video settings list: a resolution chosen in its list and a Protune
// white balance reach the camera, and its next status shows them.
void tst_hero4_menu_camera::videoResolutionAndProtune()
{
    Rig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.stepUntil([&] {
        return rig.cam().getCurrentMode() == QLatin1String("VIDEO") &&
               rig.cam().getCurrentVideoSubMode() == QLatin1String("Video") &&
               rig.cam().getCurrentVideoRes() != QLatin1String("undefined");
    }));
    QPointer<hero4_video_setting> list = new hero4_video_setting(&rig.host, rig.share.get());
    Bench::open(list);
    const QString before = rig.cam().getCurrentVideoRes();
    const QString to = before == QLatin1String("720") ? QStringLiteral("960") : QStringLiteral("720");
    QVERIFY(rowText(rowWidget(list, 0)).startsWith(QStringLiteral("Resolution : ") + before));
    list->list_widget()->setCurrentRow(0);
    Bench::click(Qt::Key_A);
    QPointer<table_menu> res = list->child(hero4_video_setting::RES);
    QVERIFY(res && res->isVisible());
    int pick = -1;  // the row of the value, with or without the no-preview mark
    for (int r = 0; r < res->list_widget()->count(); ++r) {
        const QString text = rowText(rowWidget(res, r));
        if (text == to || text == to + QStringLiteral(" (X)"))
            pick = r;
    }
    QVERIFY(pick >= 0);
    res->list_widget()->setCurrentRow(pick);
    Bench::click(Qt::Key_A);
    QVERIFY(list->is_loading());
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentVideoRes() == to; }));
    QVERIFY(rig.stepUntil(
        [&] { return rowText(rowWidget(list, 0)).startsWith(QStringLiteral("Resolution : ") + to); }));
    QTRY_VERIFY_WITH_TIMEOUT(!list->is_loading(), kWaitMs);

    // Protune on, then its white balance.
    if (rig.cam().getCurrentVideoProtune() != QLatin1String("ON")) {
        QCOMPARE(rowText(rowWidget(list, 5)), QStringLiteral("Protune"));
        list->list_widget()->setCurrentRow(5);
        Bench::click(Qt::Key_A);
        QVERIFY(rig.stepUntil([&] { return rig.sim()->state()->setting(QStringLiteral("10")) == 1; }));
        QVERIFY(rig.stepUntil([&] { return list->list_widget()->count() == 12; }));
        QTRY_VERIFY_WITH_TIMEOUT(!list->is_loading(), kWaitMs);
    }
    const int wbRow = rowOf(list, QStringLiteral("White Balance : "));
    QCOMPARE(wbRow, 6);
    const QString wb = rig.cam().getCurrentVideoWb();
    const QString wbTo = wb == QLatin1String("Native") ? QStringLiteral("3000K") : QStringLiteral("Native");
    list->list_widget()->setCurrentRow(wbRow);
    Bench::click(Qt::Key_A);
    QPointer<table_menu> balance = list->child(hero4_video_setting::WHITE_BALANCE);
    QVERIFY(balance && balance->isVisible());
    balance->list_widget()->setCurrentRow(rowOf(balance, wbTo));
    Bench::click(Qt::Key_A);
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentVideoWb() == wbTo; }));
    QVERIFY(rig.stepUntil(
        [&] { return rowText(rowWidget(list, wbRow)) == QStringLiteral("White Balance : ") + wbTo; }));
    QTRY_VERIFY_WITH_TIMEOUT(!list->is_loading(), kWaitMs);
    delete list;
}

// Photo settings -> megapixels: the other resolution reaches the camera and
// shows in the settings list.
void tst_hero4_menu_camera::photoMegapixels()
{
    Rig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentPhotoSubMode() == QLatin1String("Single"); }));
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentPhotoRes() != QLatin1String("undefined"); }));
    auto* list = new hero4_photo_setting(&rig.host, rig.share.get());
    Bench::open(list);
    const QString from = rig.cam().getCurrentPhotoRes();
    const int row = from == QLatin1String("7MP / W") ? 0 : 1;
    const QString to = row == 0 ? QStringLiteral("12MP / W") : QStringLiteral("7MP / W");
    QCOMPARE(rowText(rowWidget(list, 0)), QStringLiteral("Megapixels : ") + from);
    Bench::click(Qt::Key_A);
    QPointer<table_menu> megapixels = list->child(hero4_photo_setting::MEGAPIXELS);
    QVERIFY(megapixels && megapixels->isVisible());
    megapixels->list_widget()->setCurrentRow(row);
    Bench::click(Qt::Key_A);
    QVERIFY(list->is_loading());
    QVERIFY(rig.stepUntil([&] { return rig.sim()->state()->setting(QStringLiteral("17")) == row; }));
    QVERIFY(
        rig.stepUntil([&] { return rowText(rowWidget(list, 0)) == QStringLiteral("Megapixels : ") + to; }));
    QTRY_VERIFY_WITH_TIMEOUT(!list->is_loading(), kWaitMs);
    delete list;
}

// Multi-shot settings in Night Lapse -> interval: "Continuous" goes out as
// the camera's word for it and comes back as "Continuous".
void tst_hero4_menu_camera::nightLapseContinuous()
{
    Rig rig;
    QVERIFY(rig.start());
    rig.sim()->state()->setSetting(QStringLiteral("70"), 2);  // Night Lapse
    rig.sim()->state()->setSetting(QStringLiteral("31"), 0);  // shutter Auto
    rig.sim()->state()->setSetting(QStringLiteral("32"), 10);
    QVERIFY(
        rig.stepUntil([&] { return rig.cam().getCurrentMultiSubMode() == QLatin1String("Night Lapse"); }));
    QVERIFY(
        rig.stepUntil([&] { return rig.cam().getCurrentMultiNightInterval() == QLatin1String("10Sec"); }));
    auto* list = new hero4_multi_setting(&rig.host, rig.share.get());
    Bench::open(list);
    QCOMPARE(list->menu_title()->text(), QStringLiteral("Night Lapse"));
    QCOMPARE(rowText(rowWidget(list, 1)), QStringLiteral("Interval : 10Sec"));
    list->list_widget()->setCurrentRow(1);
    Bench::click(Qt::Key_A);
    QPointer<table_menu> interval = list->child(hero4_multi_setting::NIGHTLAPSE_INTERVAL);
    QVERIFY(interval && interval->isVisible());
    QCOMPARE(interval->list_widget()->count(), 12);
    QCOMPARE(interval->list_widget()->currentRow(), 3);
    interval->list_widget()->setCurrentRow(0);
    Bench::click(Qt::Key_A);
    QVERIFY(list->is_loading());
    QVERIFY(rig.stepUntil([&] { return rig.sim()->state()->setting(QStringLiteral("32")) == 0; }));
    QVERIFY(rig.stepUntil(
        [&] { return rowText(rowWidget(list, 1)) == QStringLiteral("Interval : Continuous"); }));
    QCOMPARE(list->list_widget()->currentRow(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!list->is_loading(), kWaitMs);
    delete list;
}

// A rate chosen in the frame-rate list reaches the camera and comes back
// checked; a rate the resolution does not take, sent all the same, the
// camera refuses as the list leaves it out; a new resolution moves the rate
// to one it takes, which the list checks.
void tst_hero4_menu_camera::frameRateReachesCamera()
{
    Rig rig;  // 1080 at 30 in NTSC, the newer firmware
    QVERIFY(rig.start());
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentVideoFps() == QLatin1String("30"); }));
    QVERIFY(rig.share->is_new_gopro_hero4());
    const QString rate = QStringLiteral("3");
    QPointer<hero4_video_setting_fps> list = new hero4_video_setting_fps(&rig.host, rig.share.get());
    Bench::open(list);
    QCOMPARE(rowText(rowWidget(list, 1)), QStringLiteral("90 (X)"));  // no live picture at 90 wide
    list->list_widget()->setCurrentRow(1);
    Bench::click(Qt::Key_A);
    QVERIFY(list->isHidden());
    QVERIFY(rig.stepUntil([&] { return rig.sim()->state()->setting(rate) == 3; }));
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentVideoFps() == QLatin1String("90"); }));
    Bench::open(list);
    QCOMPARE(list->list_widget()->currentRow(), 1);

    // 240 is no rate of 1080: the camera refuses it and stays at 90.
    const QByteArray refused("/gp/gpControl/setting/3/0");
    rig.cam().setCmdQueueData(QStringLiteral("VIDEOFPS,240"));
    QVERIFY(rig.stepUntil([&] {
        for (const auto& r : rig.sim()->requests(80)) {
            if (r.target == refused)
                return true;
        }
        return false;
    }));
    for (int i = 0; i < 3; ++i)
        A::step(rig.cam());
    QCOMPARE(rig.sim()->state()->setting(rate), 3);
    QCOMPARE(rig.cam().getCurrentVideoFps(), QStringLiteral("90"));

    // At 720 the camera moves to its highest rate, and 240 is in the list.
    rig.cam().setCmdQueueData(QStringLiteral("VIDEORES,720"));
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentVideoRes() == QLatin1String("720"); }));
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentVideoFps() == QLatin1String("240"); }));
    QVERIFY(rig.stepUntil([&] { return rowText(rowWidget(list, 0)) == QLatin1String("240 (X)"); }));
    QCOMPARE(list->list_widget()->currentRow(), 0);
    list->list_widget()->setCurrentRow(3);
    Bench::click(Qt::Key_A);
    QVERIFY(rig.stepUntil([&] { return rig.sim()->state()->setting(rate) == 8; }));
    delete list;
}

MENU_TEST_MAIN(tst_hero4_menu_camera)
#include "tst_hero4_menu_camera.moc"
