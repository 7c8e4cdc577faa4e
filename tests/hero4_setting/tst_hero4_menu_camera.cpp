// A change made in the HERO4 settings menus reaches a simulated camera over
// real sockets on 127.0.0.1 and shows in the menu after the camera's next
// status: a switch and a mode pick in the quick settings, a value picked in
// an option list of Setup.  The camera is driven cycle by cycle in the
// test's thread, as in the shared object's own camera tests.
#include "camera_simulator.h"
#include "hero4_mode_setting.h"
#include "hero4_quick_setting.h"
#include "hero4_setup.h"
#include "hero4_test_support.h"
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
    Rig()
    {
        camera_sim::SimOptions options;
        options.model = QStringLiteral("GOPRO4 BLACK");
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
        host.show();
        host.activateWindow();
        return QTest::qWaitForWindowActive(&host);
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

MENU_TEST_MAIN(tst_hero4_menu_camera)
#include "tst_hero4_menu_camera.moc"
