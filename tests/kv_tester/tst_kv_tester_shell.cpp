// The shell of kv_tester on a throw-away board: the stored results cleared
// at start, the version text, short and long keys routed from the key
// driver to the page on screen, battery and USB reports, the run through the
// four pages to the OK or NG screen, the Wi-Fi test against the scanner and
// a fake scan script, and the power-off at the end recorded by the fake
// tools.
#include "desktop_input_access.h"
#include "kv_tester_support.h"
#include "mainwidget.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "test_gpio.h"
#include "test_info.h"
#include "test_lcd.h"
#include "test_result.h"
#include "test_wifi.h"
#include "wifi.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace kv_tester_support;

namespace {

// The four settings keys the tests read back with stored(); start-up sets each to 0 and judging a
// page OK sets that page's key to 1, as startClearsStoredResults and wholeRunOk check.
const QStringList kResultKeys{"kv_tester/result_info", "kv_tester/result_lcd", "kv_tester/result_gpio",
                              "kv_tester/result_wifi"};

// Records every key event a window receives.
class key_recorder : public QObject {
public:
    // Installs itself as an event filter on the target at construction, so every event reaches
    // eventFilter before the target handles it.
    explicit key_recorder(QObject* target) : m_target(target) { target->installEventFilter(this); }
    ~key_recorder() override
    {
        // m_target is a QPointer, so if the window is destroyed first the pointer reads null and
        // the removal is skipped.
        if (m_target)
            m_target->removeEventFilter(this);
    }
    // Each entry reads "press X" or "release X", X being the key's QKeySequence text, with "
    // spontaneous" appended for events the window system delivered; tests compare whole lists of
    // these.
    QStringList events;

protected:
    // Only key presses and releases are recorded; returning false lets every event go on to the
    // window, so recording never changes what the page receives.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            events << QString("%1 %2%3")
                          .arg(event->type() == QEvent::KeyPress ? "press" : "release")
                          .arg(QKeySequence(key->key()).toString())
                          .arg(event->spontaneous() ? " spontaneous" : "");
        }
        return false;
    }

private:
    QPointer<QObject> m_target;
};

}  // namespace

// Each test gets a fresh TestRoot from init and builds at most one mainWidget through start();
// cleanup destroys the widget before the root it runs over.
class tst_kv_tester_shell : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startClearsStoredResults();
    void startShowsInformationFirst();
    void firmwareVersion_data();
    void firmwareVersion();

    void shortKeysReachFocusWindow_data();
    void shortKeysReachFocusWindow();
    void invalidKeyReportsSendNothing();
    void keyboardStandsInForKeys();
    void longKeyFromKeyLines();
    void longKeysOnlyToFirstPageShown();
    void batteryAndUsb_data();
    void batteryAndUsb();

    void wholeRunOk();
    void ngOnLcdEndsRun();
    void wifiScan_data();
    void wifiScan();
    void scanAfterLeavingIsNoResult();
    void powerOffSequence();

private:
    // Builds and shows a mainWidget owned by m_main; press, long_press and judge look the drivers
    // up inside it, so start() must run before any of them.
    mainWidget* start();
    // Short press and release of hardware key 0, 1 or 2 as the driver reports.
    void press(int key);
    // Press of a hardware key followed by the driver's long-key report, with no '0' release in
    // between; judge uses it on key 1 to open a page's result choice.
    void long_press(int key);
    // Opens the result choice page of the page on screen and chooses.
    void judge(QWidget* page, bool ok);

    std::unique_ptr<TestRoot> m_root;
    // Declared after m_root, so even default destruction removes the widget before the root.
    std::unique_ptr<mainWidget> m_main;
};

void tst_kv_tester_shell::init()
{
    m_root = std::make_unique<TestRoot>();
    // A root that could not be set up fails the test before anything starts.
    QVERIFY(m_root->isValid());
}

void tst_kv_tester_shell::cleanup()
{
    // Widget first, then the root, matching the order the widget was built in.
    m_main.reset();
    m_root.reset();
}

mainWidget* tst_kv_tester_shell::start()
{
    // Replaces any earlier widget; each test calls start() once.
    m_main = std::make_unique<mainWidget>();
    m_main->show();
    return m_main.get();
}

void tst_kv_tester_shell::press(int key)
{
    // The key driver's signals are emitted directly, so everything from the driver onwards runs as
    // on the board without any device being read.
    auto* gpio = m_main->findChild<sunxi_gpio*>();
    // State '1' is the press and '0' the release; invalidKeyReportsSendNothing shows other
    // characters are dropped.
    emit gpio->gpio_key_event(key, '1');
    emit gpio->gpio_key_event(key, '0');
}

void tst_kv_tester_shell::long_press(int key)
{
    auto* gpio = m_main->findChild<sunxi_gpio*>();
    // No '0' follows: longKeyFromKeyLines shows no release event is sent after a long press.
    emit gpio->gpio_key_event(key, '1');
    emit gpio->gpio_longkey_event(key);
}

void tst_kv_tester_shell::judge(QWidget* page, bool ok)
{
    // Keys go to the focus window, so the page must hold focus before the long press.
    QVERIFY(wait_focus(page));
    long_press(1);
    // The cast assumes every page passed in is a test_page, the type that owns a result page.
    test_result_page* result = static_cast<test_page*>(page)->result_page();
    QVERIFY(result->isVisible());
    QVERIFY(wait_focus(result));
    // On the result page key 0 alone ends in NG, as ngOnLcdEndsRun checks; key 1 pressed first
    // makes the choice OK.
    if (ok)
        press(1);
    press(0);
}

// ---- start-up ---------------------------------------------------------------

void tst_kv_tester_shell::startClearsStoredResults()
{
    // All four results are seeded at 1 so the test can tell that start-up clears them.
    QVERIFY(m_root->writeFile("/root/.config/ombra-k/tester.conf",
                              "[kv_tester]\nresult_info=1\nresult_lcd=1\nresult_gpio=1\nresult_wifi=1\n"));
    for (const QString& key : kResultKeys)
        QCOMPARE(stored(*m_root, key), 1);
    start();
    // start() also sets the organization and application names, which match the directory and file
    // of the seeded settings path.
    QCOMPARE(QCoreApplication::organizationName(), QString("ombra-k"));
    QCOMPARE(QCoreApplication::applicationName(), QString("tester"));
    for (const QString& key : kResultKeys)
        QCOMPARE(stored(*m_root, key), 0);
}

void tst_kv_tester_shell::startShowsInformationFirst()
{
    // Both LED lines start at 1, so reading "0" after start-up proves start-up wrote them.
    QVERIFY(m_root->writeFile("/sys/class/gpio_sw/PB8/data", "1"));
    QVERIFY(m_root->writeFile("/sys/class/gpio_sw/PB10/data", "1"));
    mainWidget* main = start();
    QCOMPARE(main->size(), QSize(320, 240));
    QVERIFY(main->findChild<test_INFO*>()->isVisible());
    QVERIFY(main->findChild<test_LCD*>()->isHidden());
    QVERIFY(main->findChild<test_GPIO*>()->isHidden());
    QVERIFY(main->findChild<test_WIFI*>()->isHidden());
    QVERIFY(child(main, "result_ok")->isHidden());
    QVERIFY(child(main, "result_ng")->isHidden());
    // The LED starts off, and no scan runs until a network is chosen.
    QCOMPARE(m_root->readFile("/sys/class/gpio_sw/PB8/data"), QByteArray("0"));
    QCOMPARE(m_root->readFile("/sys/class/gpio_sw/PB10/data"), QByteArray("0"));
    QVERIFY(!main->findChild<wifi*>()->m_scanTimer->isActive());
    // The information page must also take focus, since short keys go to the focus window.
    QVERIFY(wait_focus(main->findChild<test_INFO*>()));
}

void tst_kv_tester_shell::firmwareVersion_data()
{
    QTest::addColumn<QString>("target");  // empty: no link
    QTest::addColumn<QString>("version");

    // The version is the last three digits of the link's target, one per dotted field: "_110"
    // gives "1.1.0", "_205" gives "2.0.5".
    QTest::newRow("ends in 110") << "/root/remote_ui_b_110"
                                 << "1.1.0";
    QTest::newRow("ends in 205") << "/root/remote_ui_b_205"
                                 << "2.0.5";
    // A relative link target is read the same way.
    QTest::newRow("ends in 009") << "remote_ui_b_009"
                                 << "0.0.9";
    // A target with no trailing digits, or no link at all, gives "0.0.0".
    QTest::newRow("no digits") << "/root/remote_ui_b"
                               << "0.0.0";
    QTest::newRow("no link") << ""
                             << "0.0.0";
}

void tst_kv_tester_shell::firmwareVersion()
{
    QFETCH(QString, target);
    QFETCH(QString, version);
    // The link /root/start is made inside the root; an empty target leaves none.
    if (!target.isEmpty())
        QVERIFY(QFile::link(target, m_root->path("/root/start")));
    mainWidget* main = start();
    QCOMPARE(text_of(main->findChild<test_INFO*>(), "fw_ver"), version);
}

// ---- keys -------------------------------------------------------------------

void tst_kv_tester_shell::shortKeysReachFocusWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    // Hardware keys 0, 1 and 2 reach the window as the key texts S, M and D.
    QTest::newRow("key 0 is S") << 0 << "S";
    QTest::newRow("key 1 is M") << 1 << "M";
    QTest::newRow("key 2 is D") << 2 << "D";
}

void tst_kv_tester_shell::shortKeysReachFocusWindow()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    mainWidget* main = start();
    auto* info = main->findChild<test_INFO*>();
    QVERIFY(wait_focus(info));
    // Recording on the window handle sees exactly the events delivered to the focus window.
    key_recorder recorder(info->windowHandle());
    // A short press must leave the information page's long-press signal at zero.
    QSignalSpy longLcd(main, &mainWidget::keyLongPressedEvent_INFO);
    press(key);
    QCOMPARE(recorder.events, QStringList({"press " + name, "release " + name}));
    QCOMPARE(longLcd.count(), 0);
    QVERIFY(info->result_page()->isHidden());
}

void tst_kv_tester_shell::invalidKeyReportsSendNothing()
{
    mainWidget* main = start();
    auto* info = main->findChild<test_INFO*>();
    QVERIFY(wait_focus(info));
    key_recorder recorder(info->windowHandle());
    auto* gpio = main->findChild<sunxi_gpio*>();
    // Three reports routing must drop: key 3 above the range 0 to 2, key -1, and state 'x',
    // neither '1' nor '0'.
    emit gpio->gpio_key_event(3, '1');
    emit gpio->gpio_key_event(-1, '0');
    emit gpio->gpio_key_event(1, 'x');
    QCOMPARE(recorder.events, QStringList());
}

void tst_kv_tester_shell::keyboardStandsInForKeys()
{
    // On a build host the keyboard's A, S and D are keys 0, 1 and 2; other
    // keys the window system sends go nowhere.
    mainWidget* main = start();
    auto* info = main->findChild<test_INFO*>();
    QVERIFY(wait_focus(info));
    key_recorder recorder(info->windowHandle());
    // The stand-in's clock stands still for the clicks, so that a late
    // event loop cannot make one of them a long press; then it runs again.
    auto* keyboard = main->findChild<desktop_input*>();
    // This build must create a desktop_input child for keyboard keys.
    QVERIFY(keyboard);
    // The shared counter lets the test move the clock the lambda returns; until it moves, no hold
    // lasts long.
    auto now = std::make_shared<qint64>(0);
    DesktopInputTestAccess::setClock(*keyboard, [now] { return *now; });
    QTest::keyClick(info->windowHandle(), Qt::Key_S);
    QTest::keyClick(info->windowHandle(), Qt::Key_M);
    QTest::keyClick(info->windowHandle(), Qt::Key_A);
    // Key_S is key 1 and reads as M, Key_A is key 0 and reads as S, and Key_M sends nothing, so
    // three clicks give four events, not six.
    QCOMPARE(recorder.events, QStringList({"press M", "release M", "press S", "release S"}));
    QTest::keyPress(info->windowHandle(), Qt::Key_S);
    *now += desktop_input::kLongPressMs;
    QTRY_VERIFY_WITH_TIMEOUT(info->result_page()->isVisible(), 3000);
    QTest::keyRelease(info->windowHandle(), Qt::Key_S);
    // Five events: the four from the clicks plus the press of the held S; its release after the
    // long press adds none.
    QCOMPARE(recorder.events.size(), 5);
}

void tst_kv_tester_shell::longKeyFromKeyLines()
{
    // Key 1 (M) is line PB5; held past 75 scans of 15 ms it is a long press.
    for (const char* line : {"PB7", "PB5", "PB6"})
        QVERIFY(m_root->writeFile(QString("/sys/class/gpio_sw/%1/data").arg(line), "0"));
    // All three key lines read 0 before start, so no key counts as held when scanning begins.
    mainWidget* main = start();
    auto* info = main->findChild<test_INFO*>();
    QVERIFY(wait_focus(info));
    key_recorder recorder(info->windowHandle());
    // Writing 1 to PB5 is the hold; 75 scans of 15 ms are 1125 ms, well inside the 5000 ms wait.
    QVERIFY(m_root->writeFile("/sys/class/gpio_sw/PB5/data", "1"));
    QTRY_VERIFY_WITH_TIMEOUT(info->result_page()->isVisible(), 5000);
    QCOMPARE(recorder.events, QStringList({"press M"}));
    QVERIFY(m_root->writeFile("/sys/class/gpio_sw/PB5/data", "0"));
    // 100 ms spans several 15 ms scans after the line drops, and still no release event is sent.
    QTest::qWait(100);
    QCOMPARE(recorder.events, QStringList({"press M"}));
}

void tst_kv_tester_shell::longKeysOnlyToFirstPageShown()
{
    mainWidget* main = start();
    QSignalSpy info(main, &mainWidget::keyLongPressedEvent_INFO);
    QSignalSpy lcd(main, &mainWidget::keyLongPressedEvent_LCD);
    QSignalSpy gpio(main, &mainWidget::keyLongPressedEvent_GPIO);
    QSignalSpy wifiPage(main, &mainWidget::keyLongPressedEvent_WIFI);
    // Snapshot of the four signal counts in page order: information, LCD, GPIO, Wi-Fi.
    auto counts = [&] { return QList<int>{info.count(), lcd.count(), gpio.count(), wifiPage.count()}; };

    // With only the information page visible it hears the press, and the signal carries key number
    // 2.
    long_press(2);
    QCOMPARE(counts(), QList<int>({1, 0, 0, 0}));
    QCOMPARE(info.at(0).at(0).toInt(), 2);
    // Even while a later page is shown too, the first one not hidden hears it.
    main->findChild<test_GPIO*>()->show();
    long_press(1);
    QCOMPARE(counts(), QList<int>({2, 0, 0, 0}));
    main->findChild<test_INFO*>()->hide();
    // With the information page hidden, the GPIO page is the first not hidden; the hidden LCD page
    // is skipped.
    long_press(0);
    QCOMPARE(counts(), QList<int>({2, 0, 1, 0}));
    QCOMPARE(gpio.at(0).at(0).toInt(), 0);
    main->findChild<test_GPIO*>()->hide();
    main->findChild<test_WIFI*>()->show();
    long_press(2);
    QCOMPARE(counts(), QList<int>({2, 0, 1, 1}));
    main->findChild<test_WIFI*>()->hide();
    // With every page hidden no long-press signal is sent.
    long_press(1);
    QCOMPARE(counts(), QList<int>({2, 0, 1, 1}));
}

void tst_kv_tester_shell::batteryAndUsb_data()
{
    QTest::addColumn<QStringList>("reports");  // "level N", "usb C", "fixed N" (the driver fixed level N)
    QTest::addColumn<QString>("picture");

    QTest::newRow("level 2") << QStringList{"level 2"} << "kv_bat_lv_2";
    QTest::newRow("empty") << QStringList{"level 0"} << "kv_bat_lv_0";
    QTest::newRow("cable plugged") << QStringList{"usb 1"} << "kv_bat_charge";
    // Plugged then pulled before any level was reported, the picture shows level 4.
    QTest::newRow("pulled before any level") << QStringList{"usb 1", "usb 0"} << "kv_bat_lv_4";
    // A level the driver fixed, with ready set, is shown once the cable is reported absent.
    QTest::newRow("no cable, then a level") << QStringList{"usb 0", "fixed 3"} << "kv_bat_lv_3";
    // Pulling the cable after a fixed level brings that level's picture back.
    QTest::newRow("pulled after a level") << QStringList{"fixed 1", "usb 1", "usb 0"} << "kv_bat_lv_1";
    // A usb state that is neither '0' nor '1' leaves the level picture as it was.
    QTest::newRow("other usb state ignored") << QStringList{"level 3", "usb x"} << "kv_bat_lv_3";
}

void tst_kv_tester_shell::batteryAndUsb()
{
    QFETCH(QStringList, reports);
    QFETCH(QString, picture);
    mainWidget* main = start();
    auto* lradc = main->findChild<sunxi_lradc*>();
    for (const QString& report : reports) {
        // "usb 1" splits into what "usb" and value "1"; section(' ', 1) takes the rest of the
        // report.
        const QString what = report.section(' ', 0, 0);
        const QString value = report.section(' ', 1);
        if (what == "usb") {
            // The usb state travels as one character, the first of the value.
            emit lradc->sig_usb_state(value[0].toLatin1());
        } else {
            if (what == "fixed") {
                // "fixed" writes level and ready into the driver itself before the change signal
                // is emitted.
                lradc->level = value.toInt();
                lradc->ready = true;
            }
            emit lradc->lradc_state_change(value.toInt());
        }
    }
    // Compares the shown battery picture with the resource image named by the row.
    QCOMPARE(picture_of(main->findChild<test_INFO*>(), "bat_lv"),
             resource_picture(":/main/images/" + picture + ".png"));
}

// ---- the run ----------------------------------------------------------------

void tst_kv_tester_shell::wholeRunOk()
{
    // After the heading line, one network line of quote-separated fields: address, signal 42, a
    // third field, then the name; 42 / 14 + 1 gives 4, shown as "4 / 5".
    m_root->setToolOutput("scan_ap.sh", "header\nD4:D9:19:00:00:02\"42\"x\"ombrak-test-2\"\n");
    mainWidget* main = start();
    auto* info = main->findChild<test_INFO*>();
    auto* lcd = main->findChild<test_LCD*>();
    auto* gpio = main->findChild<test_GPIO*>();
    auto* wifiPage = main->findChild<test_WIFI*>();
    auto* scanner = main->findChild<wifi*>();

    // Judging the information page OK hides it, shows the LCD page and stores result_info as 1.
    judge(info, true);
    QVERIFY(info->isHidden());
    QVERIFY(lcd->isVisible());
    QCOMPARE(stored(*m_root, "kv_tester/result_info"), 1);

    QVERIFY(wait_focus(lcd));
    // Two presses of key 1 step the LCD colour index to 2.
    press(1);
    press(1);
    QCOMPARE(lcd->colour_index(), 2);
    judge(lcd, true);
    QVERIFY(gpio->isVisible());
    QCOMPARE(stored(*m_root, "kv_tester/result_lcd"), 1);

    QVERIFY(wait_focus(gpio));
    // One press of key 0 counts in label_rec_cnt and two of key 2 in label_esc_cnt.
    press(0);
    press(2);
    press(2);
    QCOMPARE(text_of(gpio, "label_rec_cnt"), QString("1"));
    QCOMPARE(text_of(gpio, "label_esc_cnt"), QString("2"));
    judge(gpio, true);
    QVERIFY(wifiPage->isVisible());
    QCOMPARE(stored(*m_root, "kv_tester/result_gpio"), 1);

    // Network 2: M twice from button 0, then S.
    QVERIFY(wait_focus(wifiPage));
    press(1);
    press(1);
    press(0);
    // Two steps with key 1 from network 0 reach network 2, and key 0 chooses it.
    QCOMPARE(wifiPage->chosen_ap(), 2);
    // Choosing a network starts the scan timer at 3000 ms.
    QVERIFY(scanner->m_scanTimer->isActive());
    QCOMPARE(scanner->m_scanTimer->interval(), 3000);
    // The timer's tick, without waiting for it.
    scanner->getWifiScan();
    // The signal level appears only once the scan's output has been read.
    QTRY_VERIFY_WITH_TIMEOUT(child(wifiPage, "ap_level")->isVisible(), 5000);
    QCOMPARE(text_of(wifiPage, "ap_ssid"), QString("ombrak-test-2"));
    QCOMPARE(text_of(wifiPage, "ap_level"), QString("4 / 5"));
    judge(wifiPage, true);
    // Judging the Wi-Fi page stops the scan timer.
    QVERIFY(!scanner->m_scanTimer->isActive());
    QCOMPARE(stored(*m_root, "kv_tester/result_wifi"), 1);

    // Every page hidden; the blue OK on black, then the power-off.
    for (QWidget* page : {static_cast<QWidget*>(info), static_cast<QWidget*>(lcd),
                          static_cast<QWidget*>(gpio), static_cast<QWidget*>(wifiPage)})
        QVERIFY(page->isHidden());
    QVERIFY(child(main, "result_ok")->isVisible());
    QVERIFY(child(main, "result_ng")->isHidden());
    QCOMPARE(text_of(main, "result_ok"), QString("TEST RESULT OK !"));
    // The pixel at (5, 5) checks the black background behind the OK text.
    QCOMPARE(colour_at(main, 5, 5), QColor(0, 0, 0));
    // The power-off is not called at once after the OK screen; it follows within five seconds.
    QCOMPARE(m_root->toolCalls("poweroff").size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_root->toolCalls("poweroff").size(), 1, 5000);
    QList<QStringList> calls = m_root->toolCalls();
    // Scan calls from the timer may be recorded too, so they are removed before the order of the
    // power-off tools is compared.
    calls.removeAll(QStringList{"scan_ap.sh"});
    // The power-off runs rmmod pwm_sunxi, then sync, then poweroff.
    QCOMPARE(calls, QList<QStringList>({{"rmmod", "pwm_sunxi"}, {"sync"}, {"poweroff"}}));
    QVERIFY(child(main, "result_ok")->isHidden());
    for (const QString& key : kResultKeys)
        QCOMPARE(stored(*m_root, key), 1);
}

void tst_kv_tester_shell::ngOnLcdEndsRun()
{
    mainWidget* main = start();
    auto* lcd = main->findChild<test_LCD*>();
    judge(main->findChild<test_INFO*>(), true);
    // The clock starts once NG is chosen, so the later check proves at least a second passes
    // before the power-off.
    QElapsedTimer clock;
    judge(lcd, false);
    clock.start();
    QVERIFY(lcd->isHidden());
    QVERIFY(main->findChild<test_GPIO*>()->isHidden());
    QVERIFY(main->findChild<test_WIFI*>()->isHidden());
    QVERIFY(child(main, "result_ng")->isVisible());
    QVERIFY(child(main, "result_ok")->isHidden());
    QCOMPARE(text_of(main, "result_ng"), QString("TEST RESULT NG !"));
    // Only the information result is stored; the LCD NG leaves 0 and the later pages never run.
    QCOMPARE(stored(*m_root, "kv_tester/result_info"), 1);
    QCOMPARE(stored(*m_root, "kv_tester/result_lcd"), 0);
    QCOMPARE(stored(*m_root, "kv_tester/result_gpio"), 0);
    QCOMPARE(stored(*m_root, "kv_tester/result_wifi"), 0);

    // A long press now reaches no page.
    QSignalSpy wifiLong(main, &mainWidget::keyLongPressedEvent_WIFI);
    // After the NG screen is up, a long press reaches no page.
    long_press(1);
    QCOMPARE(wifiLong.count(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(m_root->toolCalls("poweroff").size(), 1, 5000);
    QVERIFY(clock.elapsed() >= 1000);
    // No scan ran in this test, so the recorded calls are exactly the power-off tools.
    QCOMPARE(m_root->toolCalls(), QList<QStringList>({{"rmmod", "pwm_sunxi"}, {"sync"}, {"poweroff"}}));
    QVERIFY(main->findChild<test_GPIO*>()->isHidden());
}

void tst_kv_tester_shell::wifiScan_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("network");
    QTest::addColumn<QString>("level");

    // Signal 0 gives 0, 1 to 69 give q / 14 + 1, 70 and up 5.
    const QByteArray tenNetworks =
        "header\n"
        "D4:D9:19:00:00:00\"0\"x\"ombrak-test-0\"\n"
        "D8:96:85:00:00:01\"13\"x\"ombrak-test-1\"\n"
        "F4:DD:9E:00:00:02\"14\"x\"ombrak-test-2\"\n"
        "D6:D9:19:00:00:03\"41\"x\"ombrak-test-3\"\n"
        "DA:96:85:00:00:04\"42\"x\"ombrak-test-4\"\n"
        "D4:D9:19:00:00:05\"69\"x\"ombrak-test-5\"\n"
        "D4:D9:19:00:00:06\"70\"x\"ombrak-test-6\"\n"
        "D4:D9:19:00:00:07\"98\"x\"ombrak-test-7\"\n"
        "D4:D9:19:00:00:08\"-5\"x\"ombrak-test-8\"\n"
        "D4:D9:19:00:00:09\"strong\"x\"ombrak-test-9\"\n";
    // Worked through q / 14 + 1: 13 gives 1, 14 gives 2, 41 gives 3, 42 gives 4, 69 gives 5; 70
    // and 98 cap at 5; -5 and "strong" read 0.
    const QStringList levels{"0 / 5", "1 / 5", "2 / 5", "3 / 5", "4 / 5",
                             "5 / 5", "5 / 5", "5 / 5", "0 / 5", "0 / 5"};
    // One row per network n, each choosing line n of the same output.
    for (int n = 0; n < 10; ++n)
        QTest::addRow("network %d", n) << tenNetworks << n << levels[n];

    // Only network 1 is listed, so choosing network 6 finds nothing and reads 0.
    QTest::newRow("fewer than ten: the missing one reads 0")
        << QByteArray("header\nD4:D9:19:00:00:01\"56\"x\"ombrak-test-1\"\n") << 6 << "0 / 5";
    QTest::newRow("prefix of another maker")
        << QByteArray("header\n00:11:22:00:00:06\"56\"x\"ombrak-test-6\"\n") << 6 << "0 / 5";
    // Prefixes are compared exactly as given: another prefix, or the same one in lower case, is
    // not accepted.
    QTest::newRow("sixth camera prefix not accepted")
        << QByteArray("header\nF6:DD:9E:00:00:06\"56\"x\"ombrak-test-6\"\n") << 6 << "0 / 5";
    QTest::newRow("lower-case prefix")
        << QByteArray("header\nd4:d9:19:00:00:06\"56\"x\"ombrak-test-6\"\n") << 6 << "0 / 5";
    // The first line is always skipped as a heading, so output without one loses its first
    // network.
    QTest::newRow("heading line not read")
        << QByteArray("D4:D9:19:00:00:06\"56\"x\"ombrak-test-6\"\n") << 6 << "0 / 5";
    // Lines without all four quote-separated fields are not read.
    QTest::newRow("three fields, name in the third")
        << QByteArray("header\nD4:D9:19:00:00:06\"56\"ombrak-test-6\n") << 6 << "0 / 5";
    QTest::newRow("two fields") << QByteArray("header\nD4:D9:19:00:00:06\"56\n") << 6 << "0 / 5";
    QTest::newRow("prefix alone") << QByteArray("header\nD4:D9:19\n") << 6 << "0 / 5";
    // The name must end in exactly the chosen digit; "ombrak-test-66" is not taken for network 6.
    QTest::newRow("name with more after the digit")
        << QByteArray("header\nD4:D9:19:00:00:06\"56\"x\"ombrak-test-66\"\n") << 6 << "0 / 5";
    // Only the fourth line is complete, giving 42 and "4 / 5"; the broken lines before and after
    // it are skipped.
    QTest::newRow("malformed lines around a good one")
        << QByteArray(
               "header\nD4:D9:19:00:00:06\"70\nD4:D9:19:00:00:06\"42\"x\"ombrak-test-6\"\n\n\"\"\"\"\nD4:D9:"
               "19\"70\"")
        << 6 << "4 / 5";
    QTest::newRow("no output") << QByteArray() << 6 << "0 / 5";
}

void tst_kv_tester_shell::wifiScan()
{
    QFETCH(QByteArray, output);
    QFETCH(int, network);
    QFETCH(QString, level);

    m_root->setToolOutput("scan_ap.sh", output);
    mainWidget* main = start();
    auto* wifiPage = main->findChild<test_WIFI*>();
    // The earlier pages are skipped by hiding the information page and showing the Wi-Fi page
    // directly.
    main->findChild<test_INFO*>()->hide();
    wifiPage->show();
    QVERIFY(wait_focus(wifiPage));
    // Each press of key 1 steps to the next network, then key 0 chooses network n.
    for (int i = 0; i < network; ++i)
        press(1);
    press(0);
    QCOMPARE(wifiPage->chosen_ap(), network);
    // wifiInfoUpdated is emitted once per finished scan.
    QSignalSpy updated(main, &mainWidget::wifiInfoUpdated);
    main->findChild<wifi*>()->getWifiScan();
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
    // The shown name follows the choice even when the scan did not list that network.
    QCOMPARE(text_of(wifiPage, "ap_ssid"), QString("ombrak-test-%1").arg(network));
    QCOMPARE(text_of(wifiPage, "ap_level"), level);
    // Levels from 4 up are drawn green and lower ones red; the first character of "4 / 5" is '4'.
    const bool green = level.front() >= '4';
    QCOMPARE(colour_at(wifiPage, 210, 105), green ? QColor(34, 172, 56) : QColor(232, 56, 40));
}

void tst_kv_tester_shell::scanAfterLeavingIsNoResult()
{
    // The scan script answers slowly: the operator leaves the network while
    // it runs, and its result comes after the choice is gone.
    m_root->setToolResponder("scan_ap.sh",
                             "sleep 0.5\nprintf 'h\\nD4:D9:19:00:00:00\"70\"x\"ombrak-test-0\"\\n'\n");
    mainWidget* main = start();
    auto* wifiPage = main->findChild<test_WIFI*>();
    auto* scanner = main->findChild<wifi*>();
    main->findChild<test_INFO*>()->hide();
    wifiPage->show();
    QVERIFY(wait_focus(wifiPage));
    // Key 0 with no steps chooses network 0.
    press(0);
    QCOMPARE(wifiPage->chosen_ap(), 0);
    QSignalSpy updated(main, &mainWidget::wifiInfoUpdated);
    scanner->getWifiScan();
    // The long press of key 2 leaves the network while the script is still sleeping, and the timer
    // stops.
    long_press(2);
    QVERIFY(!scanner->m_scanTimer->isActive());
    // The running scan still finishes and reports once.
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
    QVERIFY(child(wifiPage, "ap_level")->isHidden());
    QVERIFY(child(wifiPage, "label")->isVisible());
    QCOMPARE(text_of(wifiPage, "label"), QString("Select camera network"));
    // The entry itself was filled for the next choice.
    QCOMPARE(scanner->getApInfo(0)->level, 5);
}

void tst_kv_tester_shell::powerOffSequence()
{
    // Each LED line and the display's reset line is a pipe that keeps every
    // write in order; rmmod, sync and poweroff each leave their mark in all
    // three, so the order of the whole sequence can be read back.
    const QStringList lines{"PB8", "PB10", "PG12"};
    // Descriptors of the three pipes, in the order of lines.
    QList<int> pipes;
    for (const QString& line : lines) {
        const QString file = m_root->path("/sys/class/gpio_sw/" + line + "/data");
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        // mkfifo turns each line's data file into a named pipe; 0 means it was created.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        // Opened for reading and writing without blocking, so the program's writes never wait for
        // a reader and read_all stops when a pipe is empty.
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(fd >= 0);
        pipes << fd;
    }
    // Builds a shell script that writes the given letter into all three lines.
    auto mark = [&](const char* letter) {
        QByteArray script;
        for (const QString& line : lines)
            script += QString("printf %1 > '%2'\n")
                          .arg(letter, m_root->path("/sys/class/gpio_sw/" + line + "/data"))
                          .toUtf8();
        return script;
    };
    m_root->setToolResponder("rmmod", mark("R"));
    m_root->setToolResponder("sync", mark("S"));
    m_root->setToolResponder("poweroff", mark("P"));

    mainWidget* main = start();
    auto read_all = [](int fd) {
        QByteArray data;
        char buffer[256];
        ssize_t n;
        // Stops on 0 or -1, which an empty non-blocking pipe returns.
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            data.append(buffer, int(n));
        return data;
    };
    // Drains what start-up wrote, so the later reads hold only the power-off.
    for (int fd : pipes)
        read_all(fd);  // the start-up's LED off

    // The OK screen is shown first so the test can check the power-off hides it.
    main->testResult_OK();
    QElapsedTimer clock;
    clock.start();
    // The call runs the whole sequence before returning, so the clock measures it: at least 500
    // ms.
    QVERIFY(QMetaObject::invokeMethod(main, "kvPowerOff_process"));
    QVERIFY(clock.elapsed() >= 500);
    // Three red flashes: PB10 on and off three times while PB8 stays off.
    QCOMPARE(read_all(pipes[0]), QByteArray("R000000SP"));
    QCOMPARE(read_all(pipes[1]), QByteArray("R101010SP"));
    QCOMPARE(read_all(pipes[2]), QByteArray("R0SP"));
    QCOMPARE(m_root->toolCalls(), QList<QStringList>({{"rmmod", "pwm_sunxi"}, {"sync"}, {"poweroff"}}));
    QVERIFY(child(main, "result_ok")->isHidden());
    QVERIFY(child(main, "result_ng")->isHidden());
    for (int fd : pipes)
        ::close(fd);
    // A failing tool does not stop the sequence.
    m_root->clearToolCalls();
    // rmmod and sync exit with status 1, and poweroff must still be called after them.
    m_root->setToolResponder("rmmod", "exit 1");
    m_root->setToolResponder("sync", "exit 1");
    m_root->setToolResponder("poweroff", "exit 0");
    // The lines' files are removed, so the LED writes of the second run find no file.
    for (const QString& line : lines)
        QFile::remove(m_root->path("/sys/class/gpio_sw/" + line + "/data"));
    QVERIFY(QMetaObject::invokeMethod(main, "kvPowerOff_process"));
    QCOMPARE(m_root->toolCalls(), QList<QStringList>({{"rmmod", "pwm_sunxi"}, {"sync"}, {"poweroff"}}));
}

QTEST_MAIN(tst_kv_tester_shell)
#include "tst_kv_tester_shell.moc"
