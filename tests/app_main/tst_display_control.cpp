// LCD sleep, the status LED and the display in charge mode: what going to
// sleep does for each stored sleep setting, the LED while the display is
// dark and while it charges, what waking does and when it does nothing,
// and the LED colour of the Wi-Fi link.  The board, settings and screens
// are a recording host; the LED timers are real timers that are never
// left to run.
#include "display_control.h"

#include <QTimer>
#include <QtTest>

namespace {

struct Host : display_control::host {
    int sleepSetting = 0;
    int touchLockDisable = 0;
    int brightness = 1;
    bool associated = true;
    bool playback = false;
    bool hero4Playing = false;
    bool otherWindow = false;
    bool connectionScreen = false;
    bool pausedVideo = false;
    QStringList calls;

    int lcd_sleep_setting() override { return sleepSetting; }
    int touch_lock_disable_setting() override { return touchLockDisable; }
    int brightness_setting() override { return brightness; }
    void set_led(int pattern) override { calls << QString("led %1").arg(pattern); }
    void backlight_off() override { calls << "backlight off"; }
    void set_backlight(int level) override { calls << QString("backlight %1").arg(level); }
    void wake_panel(int level) override { calls << QString("wake panel %1").arg(level); }
    bool wifi_associated() override { return associated; }
    bool playback_shown() override { return playback; }
    bool hero4_live_picture_playing() override { return hero4Playing; }
    bool other_window_open() override { return otherWindow; }
    bool connection_screen_shown() override { return connectionScreen; }
    bool paused_video_on_screen() override { return pausedVideo; }
    void halt_live_picture() override { calls << "halt live"; }
    void resume_live_picture() override { calls << "resume live"; }
    void restart_sleep_timer() override { calls << "restart sleep"; }
    void wake_video_screen() override { calls << "wake video"; }
};

struct Rig {
    bool sleep_mode = false;
    bool lcd_off = false;
    bool touch_lock = false;
    bool charge_lcd_off = false;
    bool sleep_led_phase = false;
    bool charge_led_phase = false;
    Host host;
    QTimer sleepLed;
    QTimer chargeLed;
    display_control display;

    Rig()
        : display(display_control::state{sleep_mode, lcd_off, touch_lock, charge_lcd_off, sleep_led_phase,
                                         charge_led_phase},
                  host, &sleepLed, &chargeLed)
    {
        sleepLed.setInterval(1000);
        chargeLed.setInterval(1000);
    }

    // Takes the calls recorded so far.
    QStringList take()
    {
        QStringList calls = host.calls;
        host.calls.clear();
        return calls;
    }
};

}  // namespace

class tst_display_control : public QObject {
    Q_OBJECT

private slots:
    void sleepBySetting_data();
    void sleepBySetting();
    void sleepLedBlinksAfterFirstTick();
    void awake_data();
    void awake();
    void wakingKeepsTouchLock();
    void hero4LivePictureKeepsDisplayDark();
    void wifiLed_data();
    void wifiLed();
    void wifiChangeWhileBlinking();
    void chargeDarkAndLed();
    void chargeAwake_data();
    void chargeAwake();
};

// What the sleep timer's expiry does for each stored sleep setting.
void tst_display_control::sleepBySetting_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("touchLockDisable");
    QTest::addColumn<bool>("playback");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("lcdOff");
    QTest::addColumn<bool>("touchLock");
    QTest::addColumn<bool>("ledBlinks");

    const QStringList darkAndHalt{"backlight off", "halt live"};
    QTest::newRow("1 minute") << 0 << 0 << false << darkAndHalt << true << true << true;
    QTest::newRow("2 minutes") << 1 << 0 << false << darkAndHalt << true << true << true;
    QTest::newRow("3 minutes") << 2 << 0 << false << darkAndHalt << true << true << true;
    QTest::newRow("touch lock disabled") << 0 << 1 << false << darkAndHalt << true << false << true;
    // In the playback screens the live picture is left alone.
    QTest::newRow("in playback") << 1 << 0 << true << QStringList{"backlight off"} << true << true << true;
    // "Never": dimmed to level 2 only.
    QTest::newRow("never") << 3 << 0 << false << QStringList{"backlight 2"} << false << false << false;
    QTest::newRow("never, in playback")
        << 3 << 0 << true << QStringList{"backlight 2"} << false << false << false;
    // Anything else only marks the display asleep.
    QTest::newRow("setting 4") << 4 << 0 << false << QStringList() << false << false << false;
    QTest::newRow("setting -1") << -1 << 0 << false << QStringList() << false << false << false;
}

void tst_display_control::sleepBySetting()
{
    QFETCH(int, setting);
    QFETCH(int, touchLockDisable);
    QFETCH(bool, playback);
    QFETCH(QStringList, calls);
    QFETCH(bool, lcdOff);
    QFETCH(bool, touchLock);
    QFETCH(bool, ledBlinks);

    Rig rig;
    rig.host.sleepSetting = setting;
    rig.host.touchLockDisable = touchLockDisable;
    rig.host.playback = playback;
    rig.sleep_led_phase = true;  // left over from an earlier sleep
    rig.display.sleep_timer_expired();

    QCOMPARE(rig.take(), calls);
    QVERIFY(rig.sleep_mode);
    QCOMPARE(rig.lcd_off, lcdOff);
    QCOMPARE(rig.touch_lock, touchLock);
    QCOMPARE(rig.sleepLed.isActive(), ledBlinks);
    if (ledBlinks)
        QVERIFY(!rig.sleep_led_phase);
    QVERIFY(!rig.chargeLed.isActive());
}

// The LED keeps its colour until the first tick, then shows both colours
// and nothing by turns.
void tst_display_control::sleepLedBlinksAfterFirstTick()
{
    Rig rig;
    rig.display.lcd_sleep_mode(0);
    QVERIFY(!rig.take().join(',').contains("led"));
    rig.display.sleep_led_tick();
    rig.display.sleep_led_tick();
    rig.display.sleep_led_tick();
    QCOMPARE(rig.take(), (QStringList{"led 3", "led 0", "led 3"}));

    // Going to sleep again while blinking starts the phase over and keeps
    // the one timer running.
    rig.display.lcd_sleep_mode(0);
    QVERIFY(rig.sleepLed.isActive());
    rig.display.sleep_led_tick();
    QCOMPARE(rig.take().last(), QString("led 3"));
}

void tst_display_control::awake_data()
{
    QTest::addColumn<bool>("associated");
    QTest::addColumn<bool>("otherWindow");
    QTest::addColumn<bool>("connectionScreen");
    QTest::addColumn<bool>("pausedVideo");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("live picture, linked")
        << true << false << false << false
        << QStringList{"led 1", "resume live", "wake panel 1", "restart sleep"};
    QTest::newRow("live picture, no link")
        << false << false << false << false
        << QStringList{"led 2", "resume live", "wake panel 1", "restart sleep"};
    QTest::newRow("another screen up")
        << true << true << false << false << QStringList{"led 1", "wake panel 1", "restart sleep"};
    QTest::newRow("connection screen up")
        << true << false << true << false << QStringList{"led 1", "wake panel 1", "restart sleep"};
    QTest::newRow("paused video") << true << true << false << true
                                  << QStringList{"led 1", "wake video", "wake panel 1", "restart sleep"};
}

void tst_display_control::awake()
{
    QFETCH(bool, associated);
    QFETCH(bool, otherWindow);
    QFETCH(bool, connectionScreen);
    QFETCH(bool, pausedVideo);
    QFETCH(QStringList, calls);

    Rig rig;
    rig.display.lcd_sleep_mode(1);
    rig.display.sleep_led_tick();
    rig.charge_lcd_off = true;
    rig.take();
    rig.host.associated = associated;
    rig.host.otherWindow = otherWindow;
    rig.host.connectionScreen = connectionScreen;
    rig.host.pausedVideo = pausedVideo;

    rig.display.awake();
    QCOMPARE(rig.take(), calls);
    QVERIFY(!rig.sleepLed.isActive());
    QVERIFY(!rig.sleep_mode);
    QVERIFY(!rig.lcd_off);
    QVERIFY(!rig.charge_lcd_off);
}

// The first touch after waking still has to unlock the screen.
void tst_display_control::wakingKeepsTouchLock()
{
    Rig rig;
    rig.display.lcd_sleep_mode(1);
    QVERIFY(rig.touch_lock);
    rig.display.awake();
    QVERIFY(rig.touch_lock);
}

// A HERO4 live picture still playing on screen: waking leaves display,
// LED and flags as they are.
void tst_display_control::hero4LivePictureKeepsDisplayDark()
{
    Rig rig;
    rig.display.lcd_sleep_mode(1);
    rig.take();
    rig.host.hero4Playing = true;
    rig.display.awake();
    QVERIFY(rig.take().isEmpty());
    QVERIFY(rig.sleepLed.isActive());
    QVERIFY(rig.sleep_mode);
    QVERIFY(rig.lcd_off);
}

void tst_display_control::wifiLed_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("associated");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("joined") << 99 << true << QStringList{"led 1"};
    QTest::newRow("lost") << 99 << false << QStringList{"led 2"};
    QTest::newRow("other code, joined") << 98 << true << QStringList();
    QTest::newRow("other code, lost") << 0 << false << QStringList();
}

void tst_display_control::wifiLed()
{
    QFETCH(int, code);
    QFETCH(bool, associated);
    QFETCH(QStringList, calls);
    Rig rig;
    rig.host.associated = associated;
    rig.display.wifi_status_changed(code);
    QCOMPARE(rig.take(), calls);
}

// A link change while the display is dark sets the LED once; the blinking
// goes on with the next tick.
void tst_display_control::wifiChangeWhileBlinking()
{
    Rig rig;
    rig.display.lcd_sleep_mode(1);
    rig.display.sleep_led_tick();
    rig.take();
    rig.host.associated = false;
    rig.display.wifi_status_changed(99);
    QCOMPARE(rig.take(), QStringList{"led 2"});
    QVERIFY(rig.sleepLed.isActive());
    QVERIFY(rig.sleep_mode && rig.lcd_off);
    rig.display.sleep_led_tick();
    QCOMPARE(rig.take(), QStringList{"led 0"});
}

// Charge mode, display off: backlight off, then red and the first colour
// by turns.
void tst_display_control::chargeDarkAndLed()
{
    Rig rig;
    rig.charge_led_phase = true;
    rig.display.charge_timer_expired();
    QCOMPARE(rig.take(), QStringList{"backlight off"});
    QVERIFY(rig.charge_lcd_off);
    QVERIFY(rig.chargeLed.isActive());
    QVERIFY(!rig.sleepLed.isActive());
    rig.display.charge_led_tick();
    rig.display.charge_led_tick();
    rig.display.charge_led_tick();
    QCOMPARE(rig.take(), (QStringList{"led 2", "led 1", "led 2"}));

    rig.host.associated = true;
    rig.display.charge_awake();
    QVERIFY(!rig.chargeLed.isActive());
    QCOMPARE(rig.take(), (QStringList{"led 1", "wake panel 1"}));
    QVERIFY(!rig.charge_lcd_off);
}

// How a charge-mode wake-up brings the backlight back from each state.
void tst_display_control::chargeAwake_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("asleep, dark") << "sleep lcdoff" << QStringList{"led 2", "wake panel 2"};
    QTest::newRow("asleep, dimmed") << "sleep" << QStringList{"led 2", "backlight 2"};
    QTest::newRow("asleep, dimmed, charge dark") << "sleep chargedark" << QStringList{"led 2", "backlight 2"};
    QTest::newRow("charge dark") << "chargedark" << QStringList{"led 2", "wake panel 2"};
    QTest::newRow("awake") << "" << QStringList{"led 2"};
}

void tst_display_control::chargeAwake()
{
    QFETCH(QString, state);
    QFETCH(QStringList, calls);
    Rig rig;
    rig.host.associated = false;
    rig.host.brightness = 2;
    rig.sleep_mode = state.contains("sleep");
    rig.lcd_off = state.contains("lcdoff");
    rig.charge_lcd_off = state.contains("chargedark");
    rig.touch_lock = true;
    rig.chargeLed.start();
    rig.display.charge_awake();
    QCOMPARE(rig.take(), calls);
    QVERIFY(!rig.chargeLed.isActive());
    QVERIFY(!rig.sleep_mode);
    QVERIFY(!rig.lcd_off);
    QVERIFY(!rig.charge_lcd_off);
    QVERIFY(rig.touch_lock);
}

QTEST_MAIN(tst_display_control)
#include "tst_display_control.moc"
