// The power menu, the power-off picture, the charging screen and the two
// lock screens.  Power menu: the buttons by Wi-Fi link, camera power and
// recording; keys; the waits for the camera with their end by the camera's
// signals or the 15 s give-up; results.  Power-off picture: the recorded
// fake-tool calls, "sync" then "poweroff".  Charging: the digits, the
// display command and the input block.  Lock and unlock by touch, with the
// automatic close.
#include "charge_mode_widget.h"
#include "menu_test_support.h"
#include "power_off_msg.h"
#include "power_off_widget.h"
#include "screen_lock_widget.h"
#include "screen_unlock_widget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

using namespace menu_test;

namespace {

QPushButton* button(QWidget* screen, const char* name)
{
    return screen->findChild<QPushButton*>(QLatin1String(name));
}

QCheckBox* box(QWidget* screen, const char* name)
{
    return screen->findChild<QCheckBox*>(QLatin1String(name));
}

// A camera network joined, a HERO3 or HERO4 camera powered or not.
void connectCamera(Bench& bench, const QString& model, const QString& power, bool recording = false)
{
    bench.share->wifi_manager->m_wifiStatus = 1;
    QVERIFY(bench.setCamera(model, "VIDEO", model.startsWith("GOPRO4") ? "Video" : ""));
    QVERIFY(setByText(bench.cam(), camera::TAP_CAMERA_POWER, power,
                      [&] { return bench.cam().getCurrentCamPowerOn(); }));
    setRecording(bench.cam(), recording);
}

// Holds a tap screen's own time-out while a test does something else with
// the screen: a stall of the machine must not let it close the screen under
// the test.  Each start of the timer, at showing or at a tap, takes it.
void holdAutoClose(tap_screen& screen)
{
    screen.m_auto_close_timer->setInterval(3600 * 1000);
}

}  // namespace

class tst_power_screens : public QObject {
    Q_OBJECT

private slots:
    void powerButtons_data();
    void powerButtons();
    void powerKeys();
    void backWithoutNetwork();
    void remoteOff();
    void cameraOffAndOn();
    void allOff();
    void signalsOnlyWhileActive();
    void giveUp_data();
    void giveUp();
    void recordingFollowed();
    void powerOffPicture();
    void chargingScreen();
    void lockByTouch();
    void lockClosesByItself();
    void unlockByTouch();
    void unlockRunsOut();
};

void tst_power_screens::powerButtons_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("power");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("cameraEnabled");
    QTest::addColumn<bool>("allEnabled");
    QTest::addColumn<QString>("cameraPicture");
    QTest::newRow("no camera network") << false << "ON" << false << false << false << "power_off_camera";
    QTest::newRow("camera on") << true << "ON" << false << true << true << "power_off_camera";
    QTest::newRow("camera on and recording") << true << "ON" << true << false << false << "power_off_camera";
    QTest::newRow("camera off") << true << "OFF" << false << true << false << "power_on_camera";
    QTest::newRow("camera not reported") << true << "" << false << true << false << "power_on_camera";
}

void tst_power_screens::powerButtons()
{
    QFETCH(bool, linked);
    QFETCH(QString, power);
    QFETCH(bool, recording);
    QFETCH(bool, cameraEnabled);
    QFETCH(bool, allEnabled);
    QFETCH(QString, cameraPicture);
    Bench bench;
    if (!power.isEmpty())
        connectCamera(bench, "GOPRO4 BLACK", power, recording);
    bench.share->wifi_manager->m_wifiStatus = linked ? 1 : -1;
    bench.share->power_off_all_pending = true;
    power_off_widget menu(&bench.host, bench.share.get());
    menu.m_result = 1;
    QVERIFY(Bench::open(&menu));
    QCOMPARE(menu.m_result, 0);
    QVERIFY(!bench.share->power_off_all_pending);
    QVERIFY(button(&menu, "power_ombra")->hasFocus());
    QVERIFY(button(&menu, "power_ombra")->isEnabled());
    QCOMPARE(button(&menu, "power_camera")->isEnabled(), cameraEnabled);
    QCOMPARE(button(&menu, "power_all")->isEnabled(), allEnabled);
    QVERIFY(button(&menu, "power_camera")->styleSheet().contains(cameraPicture + "_focus.png"));
    // The mode key reaches exactly the enabled buttons.
    QStringList cycle;
    for (int i = 0; i < 3; ++i) {
        Bench::click(Qt::Key_S);
        cycle << menu.focusWidget()->objectName();
    }
    QStringList expected;
    for (const char* name : {"power_camera", "power_all", "power_ombra"}) {
        if (button(&menu, name)->isEnabled())
            expected << name;
    }
    while (expected.size() < 3)
        expected << expected;
    QCOMPARE(cycle, expected.mid(0, 3));
}

void tst_power_screens::powerKeys()
{
    Bench bench;
    connectCamera(bench, "GOPRO3 BLACK", "ON");
    power_off_widget menu(&bench.host, bench.share.get());
    QSignalSpy hidden(&menu, &power_off_widget::sig_hide_power_off_widget);
    QVERIFY(Bench::open(&menu));
    // Back with a camera network: closed, result 0.
    Bench::click(Qt::Key_D);
    QVERIFY(menu.isHidden());
    QCOMPARE(menu.m_result, 0);
    QCOMPARE(hidden.count(), 1);
    QVERIFY(bench.queue().isEmpty());
}

void tst_power_screens::backWithoutNetwork()
{
    Bench bench;
    power_off_widget menu(&bench.host, bench.share.get());
    QVERIFY(Bench::open(&menu));
    Bench::click(Qt::Key_D);
    // It stays and asks for the network.
    QVERIFY(menu.isVisible());
    QVERIFY(bench.share->reconnect_requested);
    QTRY_VERIFY_WITH_TIMEOUT(bench.root.toolCalls("wpa_cli").contains(QStringList{"list"}), kWaitMs);
}

void tst_power_screens::remoteOff()
{
    Bench bench;
    connectCamera(bench, "GOPRO4 SESSION", "ON");
    power_off_widget menu(&bench.host, bench.share.get());
    QSignalSpy hidden(&menu, &power_off_widget::sig_hide_power_off_widget);
    QVERIFY(Bench::open(&menu));
    Bench::click(Qt::Key_A);
    QVERIFY(menu.isHidden());
    QCOMPARE(menu.m_result, 1);
    QCOMPARE(hidden.count(), 1);
    // The menu itself powers nothing off.
    QVERIFY(bench.queue().isEmpty());
    QVERIFY(bench.root.toolCalls().isEmpty());
}

void tst_power_screens::cameraOffAndOn()
{
    Bench bench;
    connectCamera(bench, "GOPRO3+BLACK", "ON");
    power_off_widget menu(&bench.host, bench.share.get());
    QVERIFY(Bench::open(&menu));
    // The picture the loading animation's first tick shows, noted right
    // after it.
    QLabel* loading = menu.findChild<QLabel*>("loading_ani");
    QImage firstPicture;
    for (QTimer* timer : menu.findChildren<QTimer*>()) {
        if (timer->interval() == 200 && !timer->isSingleShot()) {
            connect(timer, &QTimer::timeout, &menu, [&] {
                if (firstPicture.isNull())
                    firstPicture = loading->pixmap(Qt::ReturnByValue).toImage();
            });
        }
    }
    Bench::click(Qt::Key_S);
    Bench::click(Qt::Key_A);
    QCOMPARE(bench.queue(), QStringList{"POWER,OFF"});
    QVERIFY(menu.is_waiting());
    QCOMPARE(menu.m_isPowerOn, 2);
    // The loading picture shields the buttons, the keys do nothing; its
    // first tick shows the second of its pictures, as the menu frame's does.
    QTRY_VERIFY_WITH_TIMEOUT(loading->isVisible(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!firstPicture.isNull(), kWaitMs);
    QCOMPARE(firstPicture, QPixmap(":/connection_ani/resource/connection_ani/loading_ani_2.png").toImage());
    QVERIFY(menu.findChild<QLabel*>("loading_ani_bg")->isVisible());
    Bench::click(Qt::Key_D);
    QVERIFY(menu.isVisible());
    // The camera reports power-down: idle again, the camera offers power-on.
    QVERIFY(setByText(bench.cam(), camera::TAP_CAMERA_POWER, "OFF",
                      [&] { return bench.cam().getCurrentCamPowerOn(); }));
    emit bench.cam().sig_goto_powerdown();
    QVERIFY(!menu.is_waiting());
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.m_isPowerOn, 0);
    QVERIFY(menu.findChild<QLabel*>("loading_ani")->isHidden());
    QVERIFY(button(&menu, "power_camera")->styleSheet().contains("power_on_camera"));
    QVERIFY(!button(&menu, "power_all")->isEnabled());
    // Power on: the HERO3 takes the command; power-up turns the button at
    // once, the wait ends with the camera's identification.
    A::clearQueue(bench.cam());
    button(&menu, "power_camera")->setFocus();
    Bench::click(Qt::Key_A);
    QCOMPARE(bench.queue(), QStringList{"POWER,ON"});
    QCOMPARE(menu.m_isPowerOn, 1);
    QVERIFY(setByText(bench.cam(), camera::TAP_CAMERA_POWER, "ON",
                      [&] { return bench.cam().getCurrentCamPowerOn(); }));
    emit bench.cam().sig_goto_powerup();
    QVERIFY(button(&menu, "power_camera")->styleSheet().contains("power_off_camera"));
    QVERIFY(menu.is_waiting());
    emit bench.cam().sig_init_ok();
    QVERIFY(!menu.is_waiting());
    // Showing again starts idle, whatever the last showing left.
    button(&menu, "power_all")->click();
    menu.hide();
    QVERIFY(Bench::open(&menu));
    QVERIFY(!menu.is_waiting());
    QCOMPARE(menu.m_isPowerOn, 0);
    QVERIFY(!bench.share->power_off_all_pending);
}

void tst_power_screens::allOff()
{
    Bench bench;
    connectCamera(bench, "GOPRO3 SILVER", "ON");
    power_off_widget menu(&bench.host, bench.share.get());
    QSignalSpy hidden(&menu, &power_off_widget::sig_hide_power_off_widget);
    QVERIFY(Bench::open(&menu));
    button(&menu, "power_all")->setFocus();
    Bench::click(Qt::Key_A);
    QCOMPARE(bench.queue(), QStringList{"POWER,OFF"});
    QVERIFY(bench.share->power_off_all_pending);
    QVERIFY(menu.isVisible());
    // The remote goes off when the camera did.
    emit bench.cam().sig_goto_powerdown();
    QVERIFY(menu.isHidden());
    QCOMPARE(menu.m_result, 1);
    QVERIFY(!bench.share->power_off_all_pending);
    QCOMPARE(hidden.count(), 1);
}

void tst_power_screens::signalsOnlyWhileActive()
{
    Bench bench;
    connectCamera(bench, "GOPRO3 BLACK", "ON");
    power_off_widget menu(&bench.host, bench.share.get());
    QVERIFY(Bench::open(&menu));
    button(&menu, "power_all")->click();
    // Another window takes the focus on purpose, as the board's display
    // gives it to a window that opens; while it holds it, the menu ignores
    // the camera's signals.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    emit bench.cam().sig_goto_powerdown();
    QVERIFY(menu.isVisible());
    QVERIFY(menu.is_waiting());
    // It closes, and the board's display gives the focus back to the menu
    // left on top.
    other.hide();
    menu.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    // At the give-up time the camera's "OFF" decides.
    QVERIFY(setByText(bench.cam(), camera::TAP_CAMERA_POWER, "OFF",
                      [&] { return bench.cam().getCurrentCamPowerOn(); }));
    menu.slot_loading_check_timer();
    QVERIFY(menu.isHidden());
    QCOMPARE(menu.m_result, 1);
}

void tst_power_screens::giveUp_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("powerAtGiveUp");
    QTest::addColumn<bool>("linkHoldsItPowered");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("awaited");
    QTest::newRow("HERO3 all, camera off") << "GOPRO3 BLACK"
                                           << "power_all"
                                           << "OFF" << false << true << 0;
    QTest::newRow("HERO3 all, camera still on") << "GOPRO3 BLACK"
                                                << "power_all"
                                                << "ON" << false << false << 2;
    QTest::newRow("HERO4 all, link holds it powered") << "GOPRO4 BLACK"
                                                      << "power_all"
                                                      << "ON" << true << true << 0;
    QTest::newRow("HERO4 all, link let it go") << "GOPRO4 BLACK"
                                               << "power_all"
                                               << "ON" << false << false << 2;
    QTest::newRow("HERO3 camera on, now on") << "GOPRO3 WHITE"
                                             << "power_camera"
                                             << "ON" << false << false << 0;
    QTest::newRow("HERO3 camera on, still off") << "GOPRO3 WHITE"
                                                << "power_camera"
                                                << "OFF" << false << false << 1;
}

void tst_power_screens::giveUp()
{
    QFETCH(QString, model);
    QFETCH(QString, button);
    QFETCH(QString, powerAtGiveUp);
    QFETCH(bool, linkHoldsItPowered);
    QFETCH(bool, hidden);
    QFETCH(int, awaited);
    Bench bench;
    connectCamera(bench, model, button == "power_camera" ? "OFF" : "ON");
    power_off_widget menu(&bench.host, bench.share.get());
    QVERIFY(Bench::open(&menu));
    ::button(&menu, qPrintable(button))->click();
    auto* giveUp = menu.findChildren<QTimer*>().value(1);
    QVERIFY(giveUp && giveUp->isActive() && giveUp->isSingleShot());
    QCOMPARE(giveUp->interval(), 15000);
    QVERIFY(setByText(bench.cam(), camera::TAP_CAMERA_POWER, powerAtGiveUp,
                      [&] { return bench.cam().getCurrentCamPowerOn(); }));
    bench.cam().m_commserver_hero4->m_power_on_seen = linkHoldsItPowered;
    menu.slot_loading_check_timer();
    QVERIFY(!menu.is_waiting());
    QCOMPARE(menu.isHidden(), hidden);
    QCOMPARE(menu.m_result, hidden ? 1 : 0);
    QCOMPARE(menu.m_isPowerOn, awaited);
}

void tst_power_screens::recordingFollowed()
{
    Bench bench;
    connectCamera(bench, "GOPRO4 SILVER", "ON");
    power_off_widget menu(&bench.host, bench.share.get());
    QVERIFY(Bench::open(&menu));
    button(&menu, "power_all")->setFocus();
    setRecording(bench.cam(), true);
    emit bench.cam().sig_start_record();
    QVERIFY(!button(&menu, "power_all")->isEnabled());
    QVERIFY(!button(&menu, "power_camera")->isEnabled());
    QVERIFY(button(&menu, "power_ombra")->hasFocus());
    setRecording(bench.cam(), false);
    emit bench.cam().sig_stop_record();
    QVERIFY(button(&menu, "power_all")->isEnabled());
    // The network goes: only the remote's button is left.
    bench.share->wifi_manager->m_wifiStatus = -1;
    emit bench.share->wifi_manager->onChangeWifiStatus(3);
    QVERIFY(button(&menu, "power_all")->isEnabled());
    emit bench.share->wifi_manager->onChangeWifiStatus(99);
    QVERIFY(!button(&menu, "power_all")->isEnabled());
    QVERIFY(!button(&menu, "power_camera")->isEnabled());
}

void tst_power_screens::powerOffPicture()
{
    Bench bench;
    power_off_msg picture(&bench.host, bench.share.get());
    QCOMPARE(picture.objectName(), QStringLiteral("power_off_msg"));
    auto* label = picture.findChild<QLabel*>("label");
    QCOMPARE(label->geometry(), QRect(13, 3, 694, 468));
    QVERIFY(label->pixmap(Qt::ReturnByValue).toImage() ==
            QPixmap(":/power_off/resource/power_off/power_off_msg.png").toImage());
    QElapsedTimer sinceShown;
    sinceShown.start();
    QVERIFY(Bench::open(&picture));
    // Keys and touches change nothing; nothing runs before 1500 ms: the
    // chain, once it has run, ran no earlier (a stall of the test only
    // delays its look, it cannot make the chain look early).
    Bench::click(Qt::Key_D);
    Bench::click(Qt::Key_A);
    QTest::mouseClick(&picture, Qt::LeftButton);
    QVERIFY(picture.isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(bench.root.toolCalls(), (QList<QStringList>{{"sync"}, {"poweroff"}}), 10000);
    QVERIFY2(sinceShown.elapsed() >= sharing::kPowerOffPictureMs,
             qPrintable(QString::number(sinceShown.elapsed())));
    QVERIFY(picture.isVisible());
}

void tst_power_screens::chargingScreen()
{
    Bench bench;
    charge_mode_widget screen(&bench.host, bench.share.get());
    QSignalSpy hidden(&screen, &charge_mode_widget::sig_hide_charge_mode_widget);
    const int start[4] = {0, 1, 3, 0};
    std::copy(std::begin(start), std::end(start), bench.share->charge_poweroff_digits);
    bench.share->renderer_starting = true;
    LogCapture log;
    QVERIFY(Bench::open(&screen));
    auto text = [&screen](const char* name) { return screen.findChild<QLabel*>(name)->text(); };
    QCOMPARE(QStringList({text("min_upper"), text("min_lower"), text("timer_colon"), text("sec_upper"),
                          text("sec_lower")}),
             (QStringList{"0", "1", ":", "3", "0"}));
    QVERIFY(!bench.share->renderer_starting);
    QVERIFY(log.messages().filter("tve_cfg0").size() == 1);
    auto* refresh = screen.findChild<QTimer*>();
    QVERIFY(refresh->isActive());
    QCOMPARE(refresh->interval(), 1000);
    bench.share->charge_poweroff_digits[3] = 9;
    screen.slot_ombra_battery_timer();
    QCOMPARE(text("sec_lower"), QStringLiteral("9"));
    screen.hide();
    QVERIFY(!refresh->isActive());
    QCOMPARE(hidden.count(), 1);
    // Asleep: no display command, the input block is released all the same.
    bench.share->lcd_off = true;
    bench.share->renderer_starting = true;
    bench.share->charge_poweroff_digits[2] = 5;
    QVERIFY(Bench::open(&screen));
    QCOMPARE(log.messages().filter("tve_cfg0").size(), 1);
    QVERIFY(!bench.share->renderer_starting);
    QCOMPARE(text("sec_upper"), QStringLiteral("5"));
}

void tst_power_screens::lockByTouch()
{
    Bench bench;
    bench.share->touch_lock = false;
    screen_lock_widget screen(&bench.host, bench.share.get());
    QSignalSpy hidden(&screen, &screen_lock_widget::sig_hide_screen_lock_widget);
    holdAutoClose(screen);
    QVERIFY(Bench::open(&screen));
    QCheckBox* lock = box(&screen, "screen_lock_1");
    QVERIFY(lock->isEnabled() && !lock->isChecked());
    QVERIFY(lock->styleSheet().contains("screen_lock_standby.png"));
    QVERIFY(lock->styleSheet().contains("screen_lock_ready.png"));
    QVERIFY(screen.m_auto_close_timer->isActive());
    // The keys do nothing here.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_S, Qt::Key_D})
        Bench::click(key);
    QVERIFY(screen.isVisible() && !lock->isChecked());
    QTest::mouseClick(lock, Qt::LeftButton);
    QVERIFY(lock->isChecked());
    QVERIFY(!lock->isEnabled());
    QVERIFY(!screen.m_auto_close_timer->isActive());
    QVERIFY(!bench.share->touch_lock);
    // A second tap does nothing.
    QTest::mouseClick(lock, Qt::LeftButton);
    QVERIFY(lock->isChecked());
    // The state picture 250 ms later, closed 250 ms after that, locked.
    QTRY_VERIFY_WITH_TIMEOUT(lock->styleSheet().contains("screen_lock_state.png"), kWaitMs);
    QVERIFY(bench.share->touch_lock);
    QTRY_VERIFY_WITH_TIMEOUT(screen.isHidden(), kWaitMs);
    QCOMPARE(hidden.count(), 1);
    // Every showing starts afresh.
    QVERIFY(Bench::open(&screen));
    QVERIFY(lock->isEnabled() && !lock->isChecked());
    QVERIFY(!lock->styleSheet().contains("screen_lock_state.png"));
}

void tst_power_screens::lockClosesByItself()
{
    Bench bench;
    bench.share->touch_lock = false;
    screen_lock_widget screen(&bench.host, bench.share.get());
    QCOMPARE(screen.m_auto_close_timer->interval(), 3000);
    QVERIFY(screen.m_auto_close_timer->isSingleShot());
    // Run out when the test says, not while the screen opens.
    holdAutoClose(screen);
    QVERIFY(Bench::open(&screen));
    screen.m_auto_close_timer->start(1);
    QTRY_VERIFY_WITH_TIMEOUT(screen.isHidden(), kWaitMs);
    QVERIFY(!bench.share->touch_lock);
}

void tst_power_screens::unlockByTouch()
{
    Bench bench;
    bench.share->touch_lock = true;
    screen_unlock_widget screen(&bench.host, bench.share.get());
    QSignalSpy hidden(&screen, &screen_unlock_widget::sig_hide_screen_unlock_widget);
    holdAutoClose(screen);
    QVERIFY(Bench::open(&screen));
    QCOMPARE(screen.windowHandle()->objectName(), QStringLiteral("screen_unlock_widgetWindow"));
    for (const char* name : {"screen_unlock_3", "screen_unlock_1"}) {
        screen.m_auto_close_timer->stop();
        QTest::mouseClick(box(&screen, name), Qt::LeftButton);
        // Each tap gives another 3000 ms.
        QVERIFY(screen.m_auto_close_timer->isActive());
        QVERIFY(!box(&screen, name)->isEnabled());
    }
    // A checked box stays checked.
    QTest::mouseClick(box(&screen, "screen_unlock_1"), Qt::LeftButton);
    QVERIFY(box(&screen, "screen_unlock_1")->isChecked());
    QVERIFY(bench.share->touch_lock);
    QTest::mouseClick(box(&screen, "screen_unlock_2"), Qt::LeftButton);
    QVERIFY(!screen.m_auto_close_timer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!bench.share->touch_lock, kWaitMs);
    for (const char* name : {"screen_unlock_1", "screen_unlock_2", "screen_unlock_3"})
        QVERIFY(box(&screen, name)->styleSheet().contains("screen_unlock_state.png"));
    QTRY_VERIFY_WITH_TIMEOUT(screen.isHidden(), kWaitMs);
    QCOMPARE(hidden.count(), 1);
}

void tst_power_screens::unlockRunsOut()
{
    Bench bench;
    bench.share->touch_lock = true;
    screen_unlock_widget screen(&bench.host, bench.share.get());
    // Run out when the test says, not while the screen opens.
    holdAutoClose(screen);
    QVERIFY(Bench::open(&screen));
    QTest::mouseClick(box(&screen, "screen_unlock_1"), Qt::LeftButton);
    QTest::mouseClick(box(&screen, "screen_unlock_2"), Qt::LeftButton);
    const int closeAfter = screen.m_auto_close_timer->interval();
    screen.m_auto_close_timer->start(1);
    QTRY_VERIFY_WITH_TIMEOUT(screen.isHidden(), kWaitMs);
    QVERIFY(bench.share->touch_lock);
    // The next showing starts with three open boxes (and its own time-out,
    // not the one the test cut short).
    screen.m_auto_close_timer->setInterval(closeAfter);
    QVERIFY(Bench::open(&screen));
    for (const char* name : {"screen_unlock_1", "screen_unlock_2", "screen_unlock_3"})
        QVERIFY(box(&screen, name)->isEnabled() && !box(&screen, name)->isChecked());
}

MENU_TEST_MAIN(tst_power_screens)
#include "tst_power_screens.moc"
