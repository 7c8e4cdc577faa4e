// Key scan, LED and backlight of the GPIO driver, in the variant of the
// program this executable is built for.
#include "sunxi_gpio.h"
#include "test_root.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

namespace {

#if defined(OMBRA_VARIANT_A)
// Key index k reads the line kKeyLines[k], so in this variant key 0 is PB6, key 1 PB5 and key 2
// PB7; the expected reports below name keys by index, so the same rows hold for both orders.
const char* const kKeyLines[3] = {"PB6", "PB5", "PB7"};
#else
const char* const kKeyLines[3] = {"PB7", "PB5", "PB6"};
#endif

// Board path of a gpio_sw line's data file; TestRoot's writeFile, readFile and path take such
// board paths.
QString line(const char* name)
{
    return QString("/sys/class/gpio_sw/%1/data").arg(name);
}

// One report of the driver, with the scan at which it came.
struct Report {
    // Value of m_scan when the signal came, so the first scan() call is scan 1.
    int scan;
    char kind;  // 'P' press, 'R' release, 'L' long press
    int key;
    // All three fields are compared, so QList equality in keyScan checks the kind, the key, the
    // scan number and the order of reports.
    bool operator==(const Report& o) const { return scan == o.scan && kind == o.kind && key == o.key; }
};

// Renders reports as kind, key and scan, e.g. "P0@3 L0@76", for the failure message of keyScan.
QString describe(const QList<Report>& reports)
{
    QStringList parts;
    for (const Report& r : reports)
        parts << QString("%1%2@%3").arg(r.kind).arg(r.key).arg(r.scan);
    return parts.join(' ');
}

}  // namespace

// Needed so QFETCH and addColumn can carry a QList<Report> column.
Q_DECLARE_METATYPE(QList<Report>)

class tst_sunxi_gpio : public QObject {
    Q_OBJECT

private:
    QScopedPointer<TestRoot> m_board;
    QScopedPointer<sunxi_gpio> m_gpio;
    // Filled by the two lambdas connected in init and cleared there, so each test row starts with
    // none.
    QList<Report> m_reports;
    // Counts only scans made through scan(); direct calls to gpio_key_scan_handler leave it
    // unchanged.
    int m_scan = 0;

    // Sets each key line to the given sample and runs one scan.
    void scan(const char samples[3])
    {
        for (int k = 0; k < 3; ++k)
            m_board->writeFile(line(kKeyLines[k]), QByteArray(1, samples[k]));
        // Incremented before the handler runs, so a report emitted during the Nth scan is tagged
        // N.
        ++m_scan;
        m_gpio->gpio_key_scan_handler();
    }

    // Two bytes, PB8's then PB10's, e.g. "10" for PB8 high and PB10 low.
    QByteArray led() const { return m_board->readFile(line("PB8")) + m_board->readFile(line("PB10")); }

    // Looks only among the driver's QObject children for a running timer of that interval; returns
    // nullptr if there is none.
    QTimer* activeTimerWithInterval(int ms) const
    {
        for (QTimer* t : m_gpio->findChildren<QTimer*>()) {
            if (t->isActive() && t->interval() == ms)
                return t;
        }
        return nullptr;
    }

private slots:
    void init()
    {
        // Every line the driver touches is created as "0" before the driver is built, so its
        // constructor and first scans find existing files.
        m_board.reset(new TestRoot);
        for (const char* l : {"PB5", "PB6", "PB7", "PB8", "PB10", "PG12", "PB2", "PG13"})
            m_board->writeFile(line(l), "0");
        m_gpio.reset(new sunxi_gpio);
        m_reports.clear();
        m_scan = 0;
        // A state of '1' is recorded as a press; any other state is recorded as a release.
        connect(m_gpio.data(), &sunxi_gpio::gpio_key_event, this, [this](int key, char state) {
            m_reports << Report{m_scan, state == '1' ? 'P' : 'R', key};
        });
        connect(m_gpio.data(), &sunxi_gpio::gpio_longkey_event, this, [this](int key) {
            m_reports << Report{m_scan, 'L', key};
        });
    }

    void cleanup()
    {
        // The driver is destroyed before the root it writes into.
        m_gpio.reset();
        m_board.reset();
    }

    void keyScanStartsScanning()
    {
        // The constructor alone has started the 15 ms scan timer, since nothing else is called
        // before this check.
        QTimer* timer = activeTimerWithInterval(15);
        QVERIFY(timer);
#if defined(OMBRA_VARIANT_UPDATER) || defined(OMBRA_VARIANT_TESTER)
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
#else
        QCOMPARE(timer->timerType(), Qt::CoarseTimer);
#endif
    }

    void keyScan_data()
    {
        // Each row: the samples of keys 0, 1 and 2 at every scan, given as
        // runs "<count>x<k0k1k2>", and the reports expected.
        QTest::addColumn<QString>("samples");
        QTest::addColumn<QList<Report>>("expected");
        // Three equal high samples confirm a press, so it is reported at scan 3 and not before.
        QTest::newRow("press at the third equal sample") << "3x100" << QList<Report>{{3, 'P', 0}};
        // Release comes at scan 8: five high scans, then the third low sample (5 + 3).
        QTest::newRow("press and release") << "5x010 3x000" << QList<Report>{{3, 'P', 1}, {8, 'R', 1}};
        // Two high samples never confirm a press, yet three low ones still produce a release at
        // scan 5.
        QTest::newRow("blip within two scans: release only") << "2x001 3x000" << QList<Report>{{5, 'R', 2}};
        // The long press comes on the 76th high scan; the low samples after it bring no release.
        QTest::newRow("long press at 75 samples, no release")
            << "76x100 5x000" << QList<Report>{{3, 'P', 0}, {76, 'L', 0}};
        // With 75 high scans there is no long press, and the release comes at 75 + 3 = 78.
        QTest::newRow("released after 74 confirming scans")
            << "75x100 3x000" << QList<Report>{{3, 'P', 0}, {78, 'R', 0}};
        // After the long press at 76 and three low scans, a new press is confirmed at 76 + 3 + 3 =
        // 82 and released at 85, like any short press.
        QTest::newRow("short press after a long press is normal")
            << "76x010 3x000 3x010 3x000"
            << QList<Report>{{3, 'P', 1}, {76, 'L', 1}, {82, 'P', 1}, {85, 'R', 1}};
        QTest::newRow("keys are independent")
            << "3x010 3x110 3x010 3x000"
            << QList<Report>{{3, 'P', 1}, {6, 'P', 0}, {9, 'R', 0}, {12, 'R', 1}};
        // The single low sample at scan 3 resets the run, so three more high samples are needed
        // and the press lands at scan 6.
        QTest::newRow("bounce restarts the count") << "2x100 1x000 3x100" << QList<Report>{{6, 'P', 0}};
    }

    void keyScan()
    {
        QFETCH(QString, samples);
        QFETCH(QList<Report>, expected);
        // A run "5x010" splits into a count of 5 and the three sample characters that scan()
        // reads.
        for (const QString& run : samples.split(' ')) {
            const QStringList parts = run.split('x');
            const QByteArray keys = parts[1].toLatin1();
            for (int i = parts[0].toInt(); i > 0; --i)
                scan(keys.constData());
        }
        // The message lists what actually came, in describe's format.
        QVERIFY2(m_reports == expected, qPrintable("got: " + describe(m_reports)));
    }

    void missingKeyLineCountsAsReleased()
    {
        // Key 0 goes high for one direct handler call, which does not advance m_scan.
        m_board->writeFile(line(kKeyLines[0]), "1");
        m_gpio->gpio_key_scan_handler();
        // The key line's file is deleted, so every later scan finds it missing.
        QFile::remove(m_board->path(line(kKeyLines[0])));
        for (int i = 0; i < 100; ++i)
            m_gpio->gpio_key_scan_handler();
        // The check also passes when nothing was reported; it only rules out presses and long
        // presses.
        QVERIFY(
            std::none_of(m_reports.begin(), m_reports.end(), [](const Report& r) { return r.kind != 'R'; }));
    }

    void ledStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("lines");  // PB8 then PB10
        // Each row gives a state and the bytes expected on PB8 and PB10 afterwards.
        QTest::newRow("off") << 0 << QByteArray("00");
        QTest::newRow("first colour") << 1 << QByteArray("10");
        QTest::newRow("red") << 2 << QByteArray("01");
        QTest::newRow("both") << 3 << QByteArray("11");
        // Out-of-range states must leave the seeded "x" and "y" untouched.
        QTest::newRow("4 changes nothing") << 4 << QByteArray("xy");
        QTest::newRow("-1 changes nothing") << -1 << QByteArray("xy");
    }

    void ledStates()
    {
        QFETCH(int, state);
        QFETCH(QByteArray, lines);
        // Seeding with bytes the driver never writes shows which line it left alone.
        m_board->writeFile(line("PB8"), "x");
        m_board->writeFile(line("PB10"), "y");
        m_gpio->set_gpio_2color_led(state);
        QCOMPARE(led(), lines);
    }

    // The LED lines as links, as a package may install them: an absolute
    // target names the board's own file, below the root here, never a file
    // of the host.  "@out" is a folder outside the root whose files must
    // keep their bytes.
    void ledWritesStayInTheRoot_data()
    {
        QTest::addColumn<QString>("first");    // what PB8's data links to
        QTest::addColumn<QString>("red");      // PB10's
        // When true, the line's whole folder (e.g. .../PB8) is replaced by the link instead of its
        // data file.
        QTest::addColumn<bool>("folders");     // the lines' folders are the links
        QTest::addColumn<QString>("landsIn");  // board folder of the written files, or none
        // Both data files point at files outside, so no written bytes may show up anywhere.
        QTest::newRow("absolute links out of the root") << "@out/first"
                                                        << "@out/red" << false << QString();
        QTest::newRow("the lines' folders absolute links out of the root") << "@out"
                                                                           << "@out" << true << QString();
        // These targets must resolve under the root, where the driver's writes are then checked.
        QTest::newRow("absolute links inside the root")
            << "/sys/devices/led/first"
            << "/sys/devices/led/red" << false << "/sys/devices/led";
    }

    void ledWritesStayInTheRoot()
    {
        QFETCH(QString, first);
        QFETCH(QString, red);
        QFETCH(bool, folders);
        QFETCH(QString, landsIn);
        // The folder holds first, red and data; "data" catches the folders row, where a line's
        // data path would resolve to outside/data.
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        for (const char* name : {"first", "red", "data"}) {
            QFile f(outside.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("outside\n");
        }
        first.replace("@out", outside.path());
        red.replace("@out", outside.path());
        // The in-root targets get "x" and "y", so only the driver's writes turn them into "1".
        QVERIFY(QDir().mkpath(m_board->path("/sys/devices/led")));
        QVERIFY(m_board->writeFile("/sys/devices/led/first", "x"));
        QVERIFY(m_board->writeFile("/sys/devices/led/red", "y"));
        for (const auto& [name, target] : {std::pair<const char*, QString>{"PB8", first}, {"PB10", red}}) {
            // In the folders case QFileInfo::path() gives the data file's parent folder, which is
            // what gets replaced.
            const QString at =
                folders ? QFileInfo(m_board->path(line(name))).path() : m_board->path(line(name));
            // Clears whatever is at the path, folder or file, so that symlink() can create the
            // link there.
            QVERIFY(QDir(at).removeRecursively() && (!QFile::exists(at) || QFile::remove(at)));
            QVERIFY(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0);
        }

        // State 3 drives both lines high, so any write that escapes would show outside.
        m_gpio->set_gpio_2color_led(3);

        for (const char* name : {"first", "red", "data"}) {
            QFile f(outside.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("outside\n"));
        }
        // Three entries means no new file appeared outside either.
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);
        if (!landsIn.isEmpty()) {
            QCOMPARE(m_board->readFile(landsIn + "/first"), QByteArray("1"));
            QCOMPARE(m_board->readFile(landsIn + "/red"), QByteArray("1"));
        }
    }

    void lcdResetLine()
    {
        // PG12 follows the argument, 1 then 0.
        m_gpio->set_gpio_lcd_rst(1);
        QCOMPARE(m_board->readFile(line("PG12")), QByteArray("1"));
        m_gpio->set_gpio_lcd_rst(0);
        QCOMPARE(m_board->readFile(line("PG12")), QByteArray("0"));
    }

    void ledFeedbackOnKeys()
    {
        const char k1[3] = {'0', '1', '0'};
        const char none[3] = {'0', '0', '0'};
        // Three equal samples confirm a press of key 1.
        for (int i = 0; i < 3; ++i)
            scan(k1);
#if defined(OMBRA_VARIANT_UPDATER) || defined(OMBRA_VARIANT_TESTER)
        QCOMPARE(led(), QByteArray("01"));  // key 1: state 2
        for (int i = 0; i < 3; ++i)
            scan(none);
        QCOMPARE(led(), QByteArray("00"));
        const char k2[3] = {'0', '0', '1'};
        // Key 2 gives a press at its third scan and a long press at its 76th.
        for (int i = 0; i < 76; ++i)
            scan(k2);
        QCOMPARE(led(), QByteArray("11"));  // key 2: state 3, the long press leaves it
#else
        // The user-interface programs give no key feedback on the LED.
        QCOMPARE(led(), QByteArray("00"));
        // A release also leaves the LED dark.
        for (int i = 0; i < 3; ++i)
            scan(none);
        QCOMPARE(led(), QByteArray("00"));
#endif
    }

#if !defined(OMBRA_VARIANT_UPDATER) && !defined(OMBRA_VARIANT_TESTER)
    // The blink patterns that step the LED on their timer: how each starts,
    // the timer it runs on, what each timeout shows and whether the timer
    // ends by itself.
    void blinkPatterns_data()
    {
        QTest::addColumn<QString>("pattern");  // "burst", "capture" or "recording"
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("interval");            // of the timer that drives it
        QTest::addColumn<QList<QByteArray>>("seen");  // at the start, then after each timeout
        // Whether the timer is still running after the last listed timeout.
        QTest::addColumn<bool>("runsOn");
        using L = QList<QByteArray>;
        // Red blinks of one period each way, then the first colour.
        QTest::newRow("blink burst, 200 ms twice")
            << "burst" << 200 << 2 << 200 << L{"01", "00", "01", "00", "10"} << false;
        // With a count of 1 there is a single on/off cycle before the first colour.
        QTest::newRow("blink burst, 300 ms once")
            << "burst" << 300 << 1 << 300 << L{"01", "00", "10"} << false;
        // With a count of 0, red shows only until the first timeout.
        QTest::newRow("blink burst of nothing ends at the first timeout")
            << "burst" << 200 << 0 << 200 << L{"01", "10"} << false;
        // Half the time each way, then off.
        QTest::newRow("burst capture, 1000 ms three times")
            << "capture" << 1000 << 3 << 500 << L{"01", "00", "01", "00", "01", "00", "00"} << false;
        // The interval is half the time with integer division, 333 / 2 = 166.
        QTest::newRow("burst capture, odd time halves down")
            << "capture" << 333 << 1 << 166 << L{"01", "00", "00"} << false;
        // One second each way until stopped.
        QTest::newRow("recording blink")
            << "recording" << 0 << 0 << 1000 << L{"01", "00", "01", "00", "01"} << true;
    }

    void blinkPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(int, time);
        QFETCH(int, count);
        QFETCH(int, interval);
        QFETCH(QList<QByteArray>, seen);
        QFETCH(bool, runsOn);
        if (pattern == "burst")
            m_gpio->timer_toggle_red_led_start(time, count);
        else if (pattern == "capture")
            m_gpio->timer_burst_red_led_start(time, count);
        else
            m_gpio->timer_video_red_led_start();
        // The start call must itself have started a precise timer of the expected interval.
        QTimer* timer = activeTimerWithInterval(interval);
        QVERIFY(timer);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        // The first entry is the LED right after the start; each timeout is then simulated by
        // calling the handler directly instead of waiting.
        QList<QByteArray> shown{led()};
        for (int i = 1; i < seen.size(); ++i) {
            if (pattern == "burst")
                m_gpio->timer_toggle_red_led_handler();
            else if (pattern == "capture")
                m_gpio->timer_burst_red_led_handler();
            else
                m_gpio->timer_video_red_led_handler();
            shown << led();
        }
        QCOMPARE(shown, seen);
        // A pattern that ends by itself must have stopped its own timer in the last handler call.
        QCOMPARE(timer->isActive(), runsOn);
        if (runsOn) {
            // Only the stop ends it, and the LED stays as it was.
            m_gpio->timer_rec_red_led_stop();
            QVERIFY(!timer->isActive());
            QCOMPARE(led(), seen.last());
        }
    }

    void timeLapseFlash()
    {
        // The start lights red at once and runs a 5000 ms timer.
        m_gpio->timer_timelapse_red_led_start(5000);
        QCOMPARE(led(), QByteArray("01"));
        QVERIFY(activeTimerWithInterval(5000));
        // QTRY_COMPARE polls until the LED goes dark, so the switch-off runs on the event loop
        // apart from the 5000 ms timer.
        QTRY_COMPARE(led(), QByteArray("00"));  // 100 ms later
        // Each timeout repeats the flash: red again, then dark.
        m_gpio->timer_timelapse_red_led_handler();
        QCOMPARE(led(), QByteArray("01"));
        QTRY_COMPARE(led(), QByteArray("00"));
    }

    void recStopLeavesBlinkBurstRunning()
    {
        // A five-count burst at 300 ms is still running when recording starts and stops.
        m_gpio->timer_toggle_red_led_start(300, 5);
        m_gpio->timer_video_red_led_start();
        m_gpio->timer_rec_red_led_stop();
        // The stop ends only the 1000 ms recording timer.
        QVERIFY(activeTimerWithInterval(300));
        QVERIFY(!activeTimerWithInterval(1000));
    }

    void singleLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gpio");
        // Each row names which setter drives which line.
        QTest::newRow("power LED") << "pwr"
                                   << "PB10";
        QTest::newRow("wifi LED") << "wifi"
                                  << "PB8";
        QTest::newRow("LCD power") << "lcd"
                                   << "PB2";
    }

    void singleLines()
    {
        QFETCH(QString, name);
        QFETCH(QString, gpio);
        auto set = [&](int on) {
            if (name == "pwr")
                m_gpio->set_gpio_pwr_on(on);
            else if (name == "wifi")
                m_gpio->set_gpio_wifi_on(on);
            else
                m_gpio->set_gpio_lcd_pwr_on_off(on);
        };
        set(7);
        QCOMPARE(m_board->readFile(line(qPrintable(gpio))), QByteArray("1"));
        set(0);
        QCOMPARE(m_board->readFile(line(qPrintable(gpio))), QByteArray("0"));
    }

    void backlight_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("written");
#if defined(OMBRA_VARIANT_A)
        // In this variant each level 0 to 3 writes level + 2 as text, e.g. 2 gives "4", and level
        // 4 writes nothing.
        QTest::newRow("0") << 0 << QByteArray("2");
        QTest::newRow("1") << 1 << QByteArray("3");
        QTest::newRow("2") << 2 << QByteArray("4");
        QTest::newRow("3") << 3 << QByteArray("5");
        QTest::newRow("4") << 4 << QByteArray();
#else
        QTest::newRow("0") << 0 << QByteArray("99");
        QTest::newRow("1") << 1 << QByteArray("50");
        // Level 2 writes two bytes, "0" followed by a NUL byte.
        QTest::newRow("2") << 2 << QByteArray("0\0", 2);
        QTest::newRow("3") << 3 << QByteArray();
        QTest::newRow("4") << 4 << QByteArray();
#endif
    }

    void backlight()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, written);
#if defined(OMBRA_VARIANT_A)
        const QString file = "/dev/example";
#else
        const QString file = "/sys/class/pwm-sunxi/pwm0/duty_percent";
#endif
        // Emptying the file first means a level that writes nothing reads back as empty.
        m_board->writeFile(file, QByteArray());
        m_gpio->set_gpio_lcd_backlight(level);
        QCOMPARE(m_board->readFile(file), written);
#if defined(OMBRA_VARIANT_A)
        // This variant's getter returns 0 whatever level was set.
        QCOMPARE(m_gpio->get_gpio_lcd_backlight(), 0);
#else
        // Here the getter returns 1 only after level 1 was set.
        QCOMPARE(m_gpio->get_gpio_lcd_backlight(), level == 1 ? 1 : 0);
#endif
    }

    void displayTestOnMissingDevice()
    {
        // QTest::ignoreMessage makes the test fail if this debug message is not logged.
        QTest::ignoreMessage(QtDebugMsg, "LCD_OFF=> -1");
        m_gpio->lcd_on_off_test(0);
        QTest::ignoreMessage(QtDebugMsg, "LCD_ON=> -1");
        m_gpio->lcd_on_off_test(1);
        m_gpio->lcd_on_off_test(2);  // issues nothing, logs nothing
    }
#endif

#if defined(OMBRA_VARIANT_A)
    void backlightOnSequence()
    {
        {
            // The scope destroys the QSettings before the driver reads it; main sets the
            // organization and application, so the driver reads the same store.
            QSettings().setValue("/kv_player/lcd_brightness", 2);
        }
        m_board->writeFile("/dev/example", QByteArray());
        // The first step raises PG13 and leaves PB2 low.
        m_gpio->slot_seq1_lcd_backlight_on();
        QCOMPARE(m_board->readFile(line("PG13")), QByteArray("1"));
        QCOMPARE(m_board->readFile(line("PB2")), QByteArray("0"));
        m_gpio->slot_seq2_lcd_backlight_on();
        QCOMPARE(m_board->readFile(line("PB2")), QByteArray("1"));
        // The stored brightness 2 is written as "4", matching the level + 2 mapping in
        // backlight_data.
        QCOMPARE(m_board->readFile("/dev/example"), QByteArray("4"));

        // Switching off lowers both lines that the on sequence raised.
        m_gpio->lcd_backlight_off();
        QCOMPARE(m_board->readFile(line("PB2")), QByteArray("0"));
        QCOMPARE(m_board->readFile(line("PG13")), QByteArray("0"));
    }

    void backlightOnWithoutStoredBrightness()
    {
        m_board->writeFile("/dev/example", QByteArray());
        m_gpio->slot_seq2_lcd_backlight_on();
        // "2" is what level 0 writes in backlight_data.
        QCOMPARE(m_board->readFile("/dev/example"), QByteArray("2"));
    }
#endif
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // These names must be set before any test runs, since QSettings() in backlightOnSequence and
    // in the driver take them from the application.
    QCoreApplication::setOrganizationName("ombra-k");
    QCoreApplication::setApplicationName("player");
    tst_sunxi_gpio test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sunxi_gpio.moc"
