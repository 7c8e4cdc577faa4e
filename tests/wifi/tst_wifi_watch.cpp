// The scan, association watch, link level and remembered-key lookups of the
// Wi-Fi manager.  Compiled once per program variant; the expectations that
// differ between the variants are chosen with the variant's macro.
#include "test_root.h"
#include "wifi.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(OMBRA_VARIANT_A)
// In variant A builds each BY_VARIANT(a, b) takes its first argument, so one data row holds both
// expectations; for example BY_VARIANT(8, 5) gives a threshold of 8 misses.
#define BY_VARIANT(a, b) (a)
#else
// Every other build, the tester one included, takes the second argument, so BY_VARIANT(8, 5) gives
// 5.
#define BY_VARIANT(a, b) (b)
#endif

namespace {

// Waits until every tool the manager started has finished and its result
// slot has run (the process is released after the slot).
bool waitIdle(QObject& object)
{
    // The manager's tool runs show up as QProcess children of it, so an empty child list means
    // none is left. The wait is bounded at 30 s and returns false if a process is still there,
    // which is why every caller wraps it in QVERIFY.
    return QTest::qWaitFor([&] { return object.findChildren<QProcess*>().isEmpty(); }, 30000);
}

#if !defined(OMBRA_VARIANT_TESTER)
// One association check, to its end: wpa_cli answered and was read, or was
// killed after its wait.  Tests of what a report does give the fake tool a
// wait no loaded machine runs out of; those of the wait itself pass the
// program's own.
bool checkOnce(wifi& manager, int waitMs = 60000)
{
    // The wait is set before every check, because some tests shorten it (kCheckWaitMs) and the
    // manager keeps whatever was set last.
    manager.setCheckWaitMs(waitMs);
    // Called directly rather than through the check timer, so each call is exactly one check whose
    // end waitIdle can observe.
    manager.onCheckAP();
    return waitIdle(manager);
}
#endif

// Flattens an entry to "bssid|ssid|level|flags" so one QCOMPARE checks all four fields; an entry
// no scan filled reads "||0|0". The entry is dereferenced, so only indices below wifi::kApCount
// may be passed, since getApInfo returns nullptr past the table.
QString entryText(const wifi_info_s* entry)
{
    return QString("%1|%2|%3|%4").arg(entry->bssid, entry->ssid).arg(entry->level).arg(entry->flags);
}

#if !defined(OMBRA_VARIANT_TESTER)

// A status report of wpa_cli as the association watch reads it.
QByteArray associatedStatus(const QString& state, const QString& ssid = "GP12345678")
{
    // %1 fills wpa_state and %2 the ssid line. The bssid is fixed, and watch tests compare
    // current_network_info's first argument against it (d4:d9:19:aa:bb:cc).
    return QString(
               "Selected interface 'wlan0'\n"
               "bssid=d4:d9:19:aa:bb:cc\n"
               "ssid=%2\n"
               "id=0\n"
               "mode=station\n"
               "pairwise_cipher=CCMP\n"
               "group_cipher=CCMP\n"
               "key_mgmt=WPA2-PSK\n"
               "wpa_state=%1\n"
               "ip_address=10.5.5.100\n")
        .arg(state, ssid)
        .toUtf8();
}

// Has no bssid or ssid line and a state other than COMPLETED, so the watch tests use it as a check
// that counts as a miss.
const QByteArray kNotAssociated =
    "Selected interface 'wlan0'\nwpa_state=SCANNING\naddress=00:11:22:33:44:55\n";

// A wpa_cli whose plain status report (the association check's) waits
// until the test lets it go; every other call answers at once.  Each
// waiting report reads one line from a named pipe in the tools folder.
class StatusGate {
public:
    explicit StatusGate(const TestRoot& root) : m_fifo(QDir(root.toolsDir()).filePath("status.fifo"))
    {
        // mkfifo fails, for instance, when the path already exists; tests QVERIFY made() before
        // they rely on the gate.
        m_made = ::mkfifo(QFile::encodeName(m_fifo).constData(), 0600) == 0;
        // Only `wpa_cli status` blocks: reading a FIFO waits until a writer opens it and sends a
        // line. Any other call, such as `list`, goes straight to printing the canned output set
        // with setToolOutput.
        root.setToolResponder("wpa_cli",
                              "if [ \"$1\" = status ]; then read -r _ < \"${0%/*}/status.fifo\"; fi\n"
                              "cat \"${0%/*}/wpa_cli.out\" 2>/dev/null\n");
    }
    bool made() const { return m_made; }
    // Lets one waiting report go; false when none came to wait within `ms`
    // (a tool that was killed never reads).
    bool open(int ms = waitBound(10000)) const
    {
        // fd stays -1 until an open succeeds; the lambda captures it by reference so the retry
        // loop can fill it in.
        int fd = -1;
        auto reader = [&] {
            // A non-blocking write-only open of a FIFO fails while no process has it open for
            // reading, so a successful open proves a status report is waiting. O_CLOEXEC keeps the
            // descriptor out of tools the manager starts later.
            fd = ::open(QFile::encodeName(m_fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            return fd >= 0;
        };
        // One try at once, then polling for up to ms; open(0) therefore asks only whether a reader
        // is there right now.
        if (!reader() && !QTest::qWaitFor(reader, ms))
            return false;
        // One newline satisfies exactly one `read -r`, so each call releases a single waiting
        // report; closing right after leaves later reports blocked again.
        const bool written = ::write(fd, "\n", 1) == 1;
        ::close(fd);
        return written;
    }

private:
    // Absolute path of status.fifo inside the root's tools folder.
    QString m_fifo;
    // True only if this gate created the pipe itself.
    bool m_made = false;
};

#endif

}  // namespace

// Each test gets a fresh temporary root with fake tools and a fresh manager from init(), both torn
// down again in cleanup().
class tst_wifi_watch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

#if defined(OMBRA_VARIANT_TESTER)
    void testerScan_data();
    void testerScan();
    void testerKeepsEntriesOfEarlierScans();
    void testerScanTimerRestarts();
#else
    void scanParsing_data();
    void scanParsing();
    void scanCappedAtTableSize();
    void scanScriptMissing();
#if defined(OMBRA_VARIANT_A)
    void stopScanHandshake();
#endif
    void infoParserFields();
    void timersKeepFirstStart();

    void linkLevel_data();
    void linkLevel();
    void macAddress();
    void networkList_data();
    void networkList();

    void watchLosesLinkAfterMisses();
    void watchMissesCountAgainAfterACompletedCheck();
    void watchWaitsASecondForTheTool();
    void watchNeedsTwoLines();
    void watchTimeoutWritesNoHeartbeat();
    void watchLeavesTheEventLoop();
    void watchOneCheckAtATime();
    void watchToolGetsNoInput();
    void watchDropsWhatCameBeforeAMove_data();
    void watchDropsWhatCameBeforeAMove();
    void camPowerDownAtFirstChange_data();
    void camPowerDownAtFirstChange();
    void heartbeatCounts();
    void heartbeatRefusesPlantedLink();

    void passwordBySsid_data();
    void passwordBySsid();
    void passwordNeverLogged();
    void isNewSsid();
    void currentSsidPassword_data();
    void currentSsidPassword();
#endif

private:
    // The temporary folder tree with fake tools whose outputs and recorded calls the tests set and
    // read.
    std::unique_ptr<TestRoot> m_root;
    // The manager under test, created after the root in init().
    std::unique_ptr<wifi> m_wifi;
};

void tst_wifi_watch::init()
{
    // A new root per test, so tool outputs, responders, recorded calls and files never carry over
    // between tests.
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->isValid());
    // get_mac.sh is present in every test; macAddress() is the one test that sets its output.
    m_root->addTool("get_mac.sh");
    // The root's /tmp holds the kv_alive heartbeat file that the watch tests read.
    QVERIFY(QDir().mkpath(m_root->path("/tmp")));
    // Built only after the root and its tools are in place.
    m_wifi = std::make_unique<wifi>();
}

void tst_wifi_watch::cleanup()
{
    // The manager goes first, while the root it runs tools and writes files in still exists.
    m_wifi.reset();
    m_root.reset();
}

#if defined(OMBRA_VARIANT_TESTER)

// ---- kv_tester -------------------------------------------------------------

void tst_wifi_watch::testerScan_data()
{
    // Raw output that the fake scan_ap.sh prints.
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("entry");  // -1: no entry filled
    QTest::addColumn<QString>("expected");

    // The heading line is skipped, the trailing number 3 of the name picks entry 3, and signal 42
    // becomes level 4; flags read 2 in every row.
    QTest::newRow("test network 3 fills entry 3")
        << QByteArray("any heading\nD4:D9:19:00:00:03\"42\"x\"ombrak-test-3\"\n") << 3
        << "D4:D9:19:00:00:03|ombrak-test-3|4|2";
    // The first line is valid but is skipped as the heading, so only entry 0 from the second line
    // is filled.
    QTest::newRow("first line is not examined")
        << QByteArray(
               "D4:D9:19:00:00:01\"42\"x\"ombrak-test-1\"\nDA:96:85:00:00:00\"13\"x\"ombrak-test-0\"\n")
        << 0 << "DA:96:85:00:00:00|ombrak-test-0|1|2";
    // The tester levels stop at 5: 70 and 98 both give 5, while 1 and 13 give 1.
    QTest::newRow("signal 98 gives 5") << QByteArray("\nF4:DD:9E:00:00:09\"98\"x\"ombrak-test-9\"\n") << 9
                                       << "F4:DD:9E:00:00:09|ombrak-test-9|5|2";
    QTest::newRow("signal 0 gives 0") << QByteArray("\nD8:96:85:00:00:05\"0\"x\"ombrak-test-5\"\n") << 5
                                      << "D8:96:85:00:00:05|ombrak-test-5|0|2";
    QTest::newRow("signal 1 gives 1") << QByteArray("\nD8:96:85:00:00:04\"1\"x\"ombrak-test-4\"\n") << 4
                                      << "D8:96:85:00:00:04|ombrak-test-4|1|2";
    QTest::newRow("signal 70 gives 5") << QByteArray("\nD8:96:85:00:00:06\"70\"x\"ombrak-test-6\"\n") << 6
                                       << "D8:96:85:00:00:06|ombrak-test-6|5|2";
    // A NUL byte in one name hides neither that line's end nor the lines
    // after it.
    QTest::newRow("NUL byte in a name") << QByteArray("any heading\nD4:D9:19:00:00:01\"42\"x\"ombrak") +
                                               '\0' + "-test-1\"\nD4:D9:19:00:00:03\"42\"x\"ombrak-test-3\"\n"
                                        << 3 << "D4:D9:19:00:00:03|ombrak-test-3|4|2";
    // An entry of -1 means all kApCount entries must stay "||0|0"; a name ending in 10 has no
    // entry, since entries here come from a single trailing digit.
    QTest::newRow("ombrak-test-10 ignored")
        << QByteArray("\nD4:D9:19:00:00:0A\"42\"x\"ombrak-test-10\"\n") << -1 << QString();
    // The F6:DD:9E prefix is one the other variants accept (see "all six prefixes"), but the
    // tester scan does not.
    QTest::newRow("sixth prefix not accepted")
        << QByteArray("\nF6:DD:9E:00:00:03\"42\"x\"ombrak-test-3\"\n") << -1 << QString();
    // Only names of the ombrak-test-N form are taken, whatever the prefix.
    QTest::newRow("other camera name ignored")
        << QByteArray("\nD4:D9:19:00:00:03\"42\"x\"GP12345678\"\n") << -1 << QString();
}

// Runs one scan on the row's output and then checks the whole table, so a row also proves that no
// other entry was touched.
void tst_wifi_watch::testerScan()
{
    QFETCH(QByteArray, output);
    QFETCH(int, entry);
    QFETCH(QString, expected);
    // The fake scan_ap.sh prints the row's bytes verbatim.
    m_root->setToolOutput("scan_ap.sh", output);
    QSignalSpy finished(m_wifi.get(), &wifi::finishedScanAP);
    m_wifi->getWifiScan();
    QVERIFY(waitIdle(*m_wifi));
    QCOMPARE(finished.count(), 1);
    // Every index is compared, and untouched entries must still read "||0|0".
    for (int n = 0; n < wifi::kApCount; ++n) {
        const QString text = entryText(m_wifi->getApInfo(n));
        QCOMPARE(text, n == entry ? expected : QString("||0|0"));
    }
    // One past the table gives nullptr rather than an entry.
    QVERIFY(m_wifi->getApInfo(wifi::kApCount) == nullptr);
}

// The tester scan does not clear the table between scans: entry 2 from the first scan survives the
// second scan, which fills entry 7.
void tst_wifi_watch::testerKeepsEntriesOfEarlierScans()
{
    m_root->setToolOutput("scan_ap.sh", "\nD4:D9:19:00:00:02\"56\"x\"ombrak-test-2\"\n");
    m_wifi->getWifiScan();
    QVERIFY(waitIdle(*m_wifi));
    m_root->setToolOutput("scan_ap.sh", "\nD4:D9:19:00:00:07\"28\"x\"ombrak-test-7\"\n");
    QSignalSpy finished(m_wifi.get(), &wifi::finishedScanAP);
    m_wifi->getWifiScan();
    QVERIFY(waitIdle(*m_wifi));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(entryText(m_wifi->getApInfo(2)), QString("D4:D9:19:00:00:02|ombrak-test-2|5|2"));
    // Signal 28 gives level 3 and 56 gives level 5 in the tester mapping.
    QCOMPARE(entryText(m_wifi->getApInfo(7)), QString("D4:D9:19:00:00:07|ombrak-test-7|3|2"));
}

// Unlike timersKeepFirstStart in the other variants, restarting the tester's scan timer resets its
// countdown.
void tst_wifi_watch::testerScanTimerRestarts()
{
    m_wifi->startGetWifiScan();
    QVERIFY(m_wifi->m_scanTimer->isActive());
    QCOMPARE(m_wifi->m_scanTimer->interval(), 3000);
    // Well into its countdown (it repeats: a stalled machine may see it run
    // out first, and the wait goes on), so that a restart shows even on a
    // coarse timer (up to 5 % off).
    QTRY_VERIFY_WITH_TIMEOUT(m_wifi->m_scanTimer->remainingTime() <= 2000, 20000);
    const int before = m_wifi->m_scanTimer->remainingTime();
    m_wifi->startGetWifiScan();
    // A restarted countdown must be longer than what was left before; the remaining time is
    // printed if it is not.
    QVERIFY2(m_wifi->m_scanTimer->remainingTime() > before, qPrintable(QString::number(before)));
    m_wifi->stopGetWifiScan();
    QVERIFY(!m_wifi->m_scanTimer->isActive());
}

#else

// ---- scan ------------------------------------------------------------------

void tst_wifi_watch::scanParsing_data()
{
    // Raw scan output for the fake scan_ap.sh.
    QTest::addColumn<QByteArray>("output");
    // Whether finishedScanAP is expected after the scan.
    QTest::addColumn<bool>("signalled");
    // Expected getApNum(); 7 means the value the test planted was left alone.
    QTest::addColumn<int>("apNum");
    QTest::addColumn<QStringList>("entries");

    // Signal 42 gives level 3 in variant A and 4 elsewhere; a valid line needs two lines in front
    // of it.
    QTest::newRow("one camera") << QByteArray("\n\nD4:D9:19:AA:BB:CC\"42\"x\"GP1\"\n") << true
                                << BY_VARIANT(1, 1)
                                << QStringList{QString("D4:D9:19:AA:BB:CC|GP1|%1|2").arg(BY_VARIANT(3, 4))};
    // The prefix is compared case-sensitively, so lower-case hex is not a match.
    QTest::newRow("lower-case prefix skipped")
        << QByteArray("\n\nd4:d9:19:aa:bb:cc\"42\"x\"GP1\"\n") << true << 0 << QStringList();
    QTest::newRow("other maker skipped")
        << QByteArray("\n\n00:11:22:AA:BB:CC\"42\"x\"Home\"\n") << true << 0 << QStringList();
    // Lines with other prefixes and empty lines are skipped without taking a slot, so the six
    // matches fill entries 0 to 5 in order, and a name may hold blanks.
    QTest::newRow("all six prefixes")
        << QByteArray(
               "\n\nD4:D9:19:00:00:01\"70\"x\"a\"\n"
               "D8:96:85:00:00:02\"70\"x\"b\"\n"
               "00:00:00:00:00:00\"70\"x\"skip\"\n"
               "F4:DD:9E:00:00:03\"70\"x\"c\"\n"
               "\n"
               "D6:D9:19:00:00:04\"70\"x\"d\"\n"
               "DA:96:85:00:00:05\"70\"x\"e\"\n"
               "F6:DD:9E:00:00:06\"70\"x\"f g\"\n")
        << true << 6
        << QStringList{"D4:D9:19:00:00:01|a|5|2", "D8:96:85:00:00:02|b|5|2", "F4:DD:9E:00:00:03|c|5|2",
                       "D6:D9:19:00:00:04|d|5|2", "DA:96:85:00:00:05|e|5|2", "F6:DD:9E:00:00:06|f g|5|2"};
    // remote_ui_a wants two empty lines first; remote_ui_b drops one line.
    QTest::newRow("heading line first")
        << QByteArray("Scan results\nD4:D9:19:AA:BB:CC\"42\"x\"GP1\"\n") << BY_VARIANT(false, true)
        << BY_VARIANT(7, 1) << BY_VARIANT(QStringList(), QStringList{"D4:D9:19:AA:BB:CC|GP1|4|2"});
    // Variant A insists on an empty second line; without one it neither parses nor signals, and
    // the planted 7 remains.
    QTest::newRow("second line not empty")
        << QByteArray("\nD4:D9:19:AA:BB:CC\"42\"x\"GP1\"\n") << BY_VARIANT(false, true) << BY_VARIANT(7, 1)
        << BY_VARIANT(QStringList(), QStringList{"D4:D9:19:AA:BB:CC|GP1|4|2"});
    // Empty output still ends the scan with a signal and zero entries.
    QTest::newRow("empty output") << QByteArray() << true << 0 << QStringList();
    // Variant A gives -1 for a negative signal, the other variant 0.
    QTest::newRow("negative signal") << QByteArray("\n\nD4:D9:19:AA:BB:CC\"-20\"x\"GP1\"\n") << true << 1
                                     << QStringList{
                                            QString("D4:D9:19:AA:BB:CC|GP1|%1|2").arg(BY_VARIANT(-1, 0))};
    // 13 is the upper edge of level 1 in variant B, while variant A gives 0.
    QTest::newRow("signal 13") << QByteArray("\n\nD4:D9:19:AA:BB:CC\"13\"x\"GP1\"\n") << true << 1
                               << QStringList{QString("D4:D9:19:AA:BB:CC|GP1|%1|2").arg(BY_VARIANT(0, 1))};
    QTest::newRow("signal 69") << QByteArray("\n\nD4:D9:19:AA:BB:CC\"69\"x\"GP1\"\n") << true << 1
                               << QStringList{QString("D4:D9:19:AA:BB:CC|GP1|%1|2").arg(BY_VARIANT(4, 5))};
    // 84 gives 6 in both variants, so this mapping has no cap at 5, unlike the tester's.
    QTest::newRow("signal 84") << QByteArray("\n\nD4:D9:19:AA:BB:CC\"84\"x\"GP1\"\n") << true << 1
                               << QStringList{"D4:D9:19:AA:BB:CC|GP1|6|2"};
    QTest::newRow("signal 0") << QByteArray("\n\nD4:D9:19:AA:BB:CC\"0\"x\"GP1\"\n") << true << 1
                              << QStringList{"D4:D9:19:AA:BB:CC|GP1|0|2"};
    // A NUL byte in one name: every other network is still listed.
    QTest::newRow("NUL byte in a name")
        << QByteArray("\n\nD8:96:85:00:00:01\"70\"x\"before\"\nD4:D9:19:00:00:02\"42\"x\"GP") + '\0' +
               "1\"\nF4:DD:9E:00:00:03\"70\"x\"after\"\nDA:96:85:00:00:04\"70\"x\"last\"\n"
        << true << 4
        << QStringList{"D8:96:85:00:00:01|before|5|2",
                       QString("D4:D9:19:00:00:02|GP\\x001|%1|2").arg(BY_VARIANT(3, 4)),
                       "F4:DD:9E:00:00:03|after|5|2", "DA:96:85:00:00:04|last|5|2"};
    // A line cut off after the signal still counts, with an empty name.
    QTest::newRow("line without name part")
        << QByteArray("\n\nD4:D9:19:AA:BB:CC\"42\n") << true << 1
        << QStringList{QString("D4:D9:19:AA:BB:CC||%1|2").arg(BY_VARIANT(3, 4))};
}

void tst_wifi_watch::scanParsing()
{
    QFETCH(QByteArray, output);
    QFETCH(bool, signalled);
    QFETCH(int, apNum);
    QFETCH(QStringList, entries);
    // The 7 stands in for an earlier result: a parse that runs replaces it, and one that gives up
    // leaves it as it is.
    m_wifi->m_apNum = 7;  // what an earlier scan left
    m_root->setToolOutput("scan_ap.sh", output);
    QSignalSpy finished(m_wifi.get(), &wifi::finishedScanAP);
    m_wifi->getWifiScan();
    QVERIFY(waitIdle(*m_wifi));
    // finishedScanAP fires only when the output was parsed.
    QCOMPARE(finished.count(), signalled ? 1 : 0);
    QCOMPARE(m_wifi->getApNum(), apNum);
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(entryText(m_wifi->getApInfo(i)), entries[i]);
    // Each getWifiScan runs scan_ap.sh exactly once.
    QCOMPARE(m_root->toolCalls("scan_ap.sh").size(), 1);
}

void tst_wifi_watch::scanCappedAtTableSize()
{
    // The two empty lines that both variants accept ahead of the results.
    QByteArray output = "\n\n";
    for (int i = 0; i < 25; ++i)
        output += QString("D4:D9:19:00:00:%1\"42\"x\"GP%2\"\n").arg(i, 2, 10, QChar('0')).arg(i).toUtf8();
    m_root->setToolOutput("scan_ap.sh", output);
    QSignalSpy finished(m_wifi.get(), &wifi::finishedScanAP);
    m_wifi->getWifiScan();
    QVERIFY(waitIdle(*m_wifi));
    QCOMPARE(finished.count(), 1);
    // Only kApCount of the 25 are kept.
    QCOMPARE(m_wifi->getApNum(), wifi::kApCount);
    // Entry 19 is filled and entry 20 is nullptr, so the table ends at index 19 and keeps the
    // first 20 lines in order.
    QCOMPARE(m_wifi->getApInfo(19)->ssid, QString("GP19"));
    QVERIFY(m_wifi->getApInfo(20) == nullptr);
}

void tst_wifi_watch::scanScriptMissing()
{
    // Without the script, the scan must still end.
    m_root->removeTool("scan_ap.sh");
    // A planted earlier count that a failed scan has to reset.
    m_wifi->m_apNum = 3;
    QSignalSpy finished(m_wifi.get(), &wifi::finishedScanAP);
    m_wifi->getWifiScan();
    // finishedScanAP fires even though the script could not run, and the count drops from 3 to 0.
    QVERIFY(finished.wait(15000));
    QCOMPARE(m_wifi->getApNum(), 0);
}

#if defined(OMBRA_VARIANT_A)
// In variant A, a stop request that is pending when a scan result arrives turns that result into
// sig_stopGetWifiScan: nothing is parsed, m_stopScanDone is set, and the scan timer stops.
void tst_wifi_watch::stopScanHandshake()
{
    m_root->setToolOutput("scan_ap.sh", "\n\nD4:D9:19:AA:BB:CC\"42\"x\"GP1\"\n");
    m_wifi->startGetWifiScan();
    // The request is set after the timer starts, so the handshake also has to stop that timer.
    m_wifi->m_stopScanRequest = true;
    QSignalSpy finished(m_wifi.get(), &wifi::finishedScanAP);
    QSignalSpy stopped(m_wifi.get(), &wifi::sig_stopGetWifiScan);
    m_wifi->getWifiScan();
    QVERIFY(waitIdle(*m_wifi));
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(m_wifi->getApNum(), 0);
    QVERIFY(m_wifi->m_stopScanDone);
    QVERIFY(!m_wifi->m_scanTimer->isActive());

    // A request already honoured: results are parsed again.
    m_wifi->getWifiScan();
    QVERIFY(waitIdle(*m_wifi));
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_wifi->getApNum(), 1);
}
#endif

void tst_wifi_watch::infoParserFields()
{
    // Field 1 holds the frequency as a number.
    m_wifi->wifi_info_parser(4, 1, "2437");
    // Field 3 holds the security text: WPA and WPA2 together give 3, WPA2 alone gives 2.
    m_wifi->wifi_info_parser(4, 3, "[WPA-PSK-CCMP][WPA2-PSK-CCMP][ESS]");
    QCOMPARE(m_wifi->getApInfo(4)->frequency, 2437);
    QCOMPARE(m_wifi->getApInfo(4)->flags, 3);
    m_wifi->wifi_info_parser(4, 3, "[WPA2-PSK-CCMP]");
    QCOMPARE(m_wifi->getApInfo(4)->flags, 2);
    // A frequency that is not a number is stored as 0.
    m_wifi->wifi_info_parser(4, 1, "n/a");
    QCOMPARE(m_wifi->getApInfo(4)->frequency, 0);
    m_wifi->wifi_info_parser(4, 9, "ignored");
    // Field 9 is not one the parser handles; bssid, ssid and level stay empty or 0, and flags keep
    // the 2 from the last field-3 call.
    QCOMPARE(entryText(m_wifi->getApInfo(4)), QString("||0|2"));
    // Outside the table: nothing happens.
    m_wifi->wifi_info_parser(wifi::kApCount, 4, "x");
    m_wifi->wifi_info_parser(-1, 4, "x");
}

void tst_wifi_watch::timersKeepFirstStart()
{
    // Each timer is started again well into its countdown (they repeat: a
    // stalled machine may see one run out first, and the wait goes on), so
    // that a restart would show even on a coarse timer (up to 5 % off).
    m_wifi->startGetWifiScan();
    // In the non-tester variants the scan timer runs every 4000 ms, and a second start keeps the
    // countdown already running.
    QCOMPARE(m_wifi->m_scanTimer->interval(), 4000);
    // Waits until at least 1000 ms have passed, so a reset to 4000 would show.
    QTRY_VERIFY_WITH_TIMEOUT(m_wifi->m_scanTimer->remainingTime() <= 3000, 20000);
    const int before = m_wifi->m_scanTimer->remainingTime();
    m_wifi->startGetWifiScan();
    // No larger than before means no restart happened.
    QVERIFY(m_wifi->m_scanTimer->remainingTime() <= before);
    m_wifi->stopGetWifiScan();
    QVERIFY(!m_wifi->m_scanTimer->isActive());

    m_wifi->StartAPCheck();
    // The association check ticks every second and the level poll every 3 s.
    QCOMPARE(m_wifi->m_checkTimer->interval(), 1000);
    m_wifi->startGetWifiLevel();
    QCOMPARE(m_wifi->m_levelTimer->interval(), 3000);
    // Started again while they run, they keep their first start too.
    QTRY_VERIFY_WITH_TIMEOUT(m_wifi->m_checkTimer->remainingTime() <= 500, 20000);
    const int checkBefore = m_wifi->m_checkTimer->remainingTime();
    m_wifi->StartAPCheck();
    QVERIFY(m_wifi->m_checkTimer->remainingTime() <= checkBefore);
    QTRY_VERIFY_WITH_TIMEOUT(m_wifi->m_levelTimer->remainingTime() <= 2000, 20000);
    const int levelBefore = m_wifi->m_levelTimer->remainingTime();
    m_wifi->startGetWifiLevel();
    QVERIFY(m_wifi->m_levelTimer->remainingTime() <= levelBefore);
    m_wifi->StopAPCheck();
    QVERIFY(!m_wifi->m_checkTimer->isActive());
    m_wifi->stopGetWifiLevel();
    QVERIFY(!m_wifi->m_levelTimer->isActive());
    // Ticks of the check and level timers may have started tools while the test waited; they must
    // end before cleanup destroys the manager.
    QVERIFY(waitIdle(*m_wifi));
}

// ---- link level, MAC, current network ------------------------------------

void tst_wifi_watch::linkLevel_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<int>("level");
    // Builds an iwconfig report whose Link Quality is <quality>/70, where quality is the figure
    // the level is taken from.
    auto report = [](const char* quality) {
        return QByteArray(
                   "wlan0     IEEE 802.11bgn  ESSID:\"GP1\"\n"
                   "          Mode:Managed  Frequency:2.437 GHz\n"
                   "          Link Quality=") +
               quality + "/70  Signal level=-40 dBm\n";
    };
    // The rows pin the edges: 13 is still level 1 and 14 is level 2, 69 and 70 both give 5, and 84
    // gives 6.
    QTest::newRow("1") << report("1") << 1;
    QTest::newRow("13") << report("13") << 1;
    QTest::newRow("14") << report("14") << 2;
    QTest::newRow("69") << report("69") << 5;
    QTest::newRow("70") << report("70") << 5;
    QTest::newRow("84") << report("84") << 6;
    QTest::newRow("0") << report("0") << 0;
    // A quality that is not a number gives 0.
    QTest::newRow("not a number") << report("xx") << 0;
    QTest::newRow("no output") << QByteArray() << 0;
    // The key is matched with leading blanks and in any case; 42 gives level 4.
    QTest::newRow("any case") << QByteArray("  link QUALITY=42/70\n") << 4;
}

void tst_wifi_watch::linkLevel()
{
    QFETCH(QByteArray, report);
    QFETCH(int, level);
    // Planted 3 so the 0 rows prove the level is overwritten rather than left alone.
    m_wifi->m_wifiLevel = 3;
    m_root->setToolOutput("iwconfig", report);
    QSignalSpy levels(m_wifi.get(), &wifi::set_wifi_level);
    m_wifi->get_wifi_level();
    // set_wifi_level fires once per poll, even when the report has no quality.
    QVERIFY(levels.wait(15000));
    QCOMPARE(levels.count(), 1);
    QCOMPARE(levels.at(0).at(0).toInt(), level);
    QCOMPARE(m_wifi->m_wifiLevel, level);
    // iwconfig is called with the interface name as its only argument.
    QCOMPARE(m_root->toolCalls("iwconfig"), QList<QStringList>{{"wlan0"}});
}

void tst_wifi_watch::macAddress()
{
    // Only the first line of get_mac.sh output becomes the MAC.
    m_root->setToolOutput("get_mac.sh", "d4:d9:19:01:02:03\nsomething else\n");
    QSignalSpy got(m_wifi.get(), &wifi::get_WifiMac);
    m_wifi->getMacAddrress();
    QVERIFY(got.wait(15000));
    QCOMPARE(m_wifi->m_wifiMac, QString("d4:d9:19:01:02:03"));

    // Empty output clears the stored MAC and still emits get_WifiMac.
    m_root->setToolOutput("get_mac.sh", "");
    m_wifi->getMacAddrress();
    QVERIFY(got.wait(15000));
    QCOMPARE(got.count(), 2);
    QVERIFY(m_wifi->m_wifiMac.isEmpty());
}

void tst_wifi_watch::networkList_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("ssid");  // remote_ui_a only
    // The two heading lines that wpa_cli list prints before the networks.
    const QByteArray head = "Selected interface 'wlan0'\nnetwork id / ssid / bssid / flags\n";
    // Columns are tab-separated, and a [CURRENT] flag in the last one gives result 1; variant A
    // also passes that line's name.
    QTest::newRow("current network") << head + "0\tGP12345678\tany\t[CURRENT]\n" << 1 << "GP12345678";
    // Splitting on tabs keeps the blanks inside "My Cam 2".
    QTest::newRow("name with blanks") << head + "0\tGP1\tany\t\n1\tMy Cam 2\tany\t[CURRENT]\n"
                                      << 1 << "My Cam 2";
    // When no network is flagged current, variant A reports 0 and the other variant 1.
    QTest::newRow("none current") << head + "0\tGP1\tany\t[DISABLED]\n" << BY_VARIANT(0, 1) << "";
    QTest::newRow("no networks") << head << 0 << "";
    QTest::newRow("no output") << QByteArray() << 0 << "";
}

void tst_wifi_watch::networkList()
{
    QFETCH(QByteArray, output);
    QFETCH(int, result);
    QFETCH(QString, ssid);
    m_root->setToolOutput("wpa_cli", output);
    QSignalSpy results(m_wifi.get(), &wifi::network_list_result);
    m_wifi->get_network_list();
    QVERIFY(results.wait(15000));
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).toInt(), result);
#if defined(OMBRA_VARIANT_A)
    // Only variant A's signal carries the name as a second argument.
    QCOMPARE(results.at(0).at(1).toString(), ssid);
#endif
    // The list comes from a single `wpa_cli list` call.
    QCOMPARE(m_root->toolCalls("wpa_cli"), QList<QStringList>{{"list"}});
}

// ---- association watch -----------------------------------------------------

void tst_wifi_watch::watchLosesLinkAfterMisses()
{
    // The number of checks without COMPLETED after which the link counts as lost.
    const int misses = BY_VARIANT(8, 5);
    QSignalSpy changes(m_wifi.get(), &wifi::onChangeWifiStatus);
    QSignalSpy info(m_wifi.get(), &wifi::current_network_info);

    // The name holds '=' and must arrive whole, so only the first '=' of the line splits key from
    // value.
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED", "My Cam=1"));
    QVERIFY(checkOnce(*m_wifi));
    // 10 is the status after a COMPLETED report; -1 is the status once the link is lost.
    QCOMPARE(m_wifi->m_wifiStatus, 10);
    QCOMPARE(changes.count(), 1);
    // The change to associated is announced with 99.
    QCOMPARE(changes.at(0).at(0).toInt(), 99);
    QCOMPARE(info.count(), 1);
    QCOMPARE(info.at(0).at(0).toString(), QString("d4:d9:19:aa:bb:cc"));
    QCOMPARE(info.at(0).at(1).toString(), QString("My Cam=1"));
    // The check calls wpa_cli with `status` only.
    QCOMPARE(m_root->toolCalls("wpa_cli"), QList<QStringList>{{"status"}});

    // Associated but not COMPLETED, then not associated at all.
    m_root->setToolOutput("wpa_cli", associatedStatus("4WAY_HANDSHAKE"));
    // misses-1 checks without COMPLETED keep the status at 10 and count m_checkMiss 1, 2 and so
    // on; from the third check the report is not even associated, and both kinds count the same.
    for (int i = 1; i < misses; ++i) {
        if (i == 3)
            m_root->setToolOutput("wpa_cli", kNotAssociated);
        QVERIFY(checkOnce(*m_wifi));
        QCOMPARE(m_wifi->m_wifiStatus, 10);
        QCOMPARE(m_wifi->m_checkMiss, i);
    }
    QCOMPARE(changes.count(), 1);
    // By then the current bssid and ssid have been cleared, although the status itself is still
    // 10.
    QVERIFY(m_wifi->m_currentBssid.isEmpty());
    QVERIFY(m_wifi->m_currentSsid.isEmpty());

    // The misses-th miss sets the status to -1 and announces a second change.
    QVERIFY(checkOnce(*m_wifi));
    QCOMPARE(m_wifi->m_wifiStatus, -1);
    QCOMPARE(changes.count(), 2);
    // m_checkMiss stops at the threshold, and being down already raises no new change.
    QVERIFY(checkOnce(*m_wifi));
    QCOMPARE(m_wifi->m_checkMiss, misses);
    QCOMPARE(changes.count(), 2);

    // One good check counts as associated at once.
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED"));
    // One COMPLETED report brings the status straight back to 10 and resets the count.
    QVERIFY(checkOnce(*m_wifi));
    QCOMPARE(m_wifi->m_wifiStatus, 10);
    QCOMPARE(m_wifi->m_checkMiss, 0);
    QCOMPARE(changes.count(), 3);
}

// The count of checks without "COMPLETED" starts again at every check
// that reads it, also while the link stays up: misses either side of it
// do not add up.
void tst_wifi_watch::watchMissesCountAgainAfterACompletedCheck()
{
    // In variant B, 4 plus 4 misses would add up to 8, more than 5, so a count that never started
    // again would drop the link.
    const int misses = BY_VARIANT(8, 5);
    QSignalSpy changes(m_wifi.get(), &wifi::onChangeWifiStatus);
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED"));
    QVERIFY(checkOnce(*m_wifi));
    for (int round = 0; round < 2; ++round) {
        m_root->setToolOutput("wpa_cli", kNotAssociated);
        for (int i = 1; i < misses; ++i)
            QVERIFY(checkOnce(*m_wifi));
        // Just short of the threshold, one check before the link would be lost.
        QCOMPARE(m_wifi->m_checkMiss, misses - 1);
        m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED"));
        QVERIFY(checkOnce(*m_wifi));
        QCOMPARE(m_wifi->m_checkMiss, 0);
    }
    QCOMPARE(m_wifi->m_wifiStatus, 10);
    QCOMPARE(changes.count(), 1);
}

// wpa_cli has a second to answer once it runs: one that answers after
// three is killed, not sooner than that second (less the little a coarse
// timer may fire early), and its report is not read.
void tst_wifi_watch::watchWaitsASecondForTheTool()
{
    // The fake tool sleeps 3 s before it answers, well beyond the one-second wait.
    m_root->setToolResponder("wpa_cli", "sleep 3\ncat \"${0%/*}/wpa_cli.out\"\n");
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED"));
    QSignalSpy info(m_wifi.get(), &wifi::current_network_info);
    m_wifi->onCheckAP();
    // The process is already a child when onCheckAP returns, so the test can hook it before the
    // event loop starts it.
    auto* process = m_wifi->findChild<QProcess*>();
    QVERIFY(process);
    QElapsedTimer running;
    qint64 ranMs = -1;
    // Connected before the loop runs, so the elapsed time counts from the real start and not from
    // onCheckAP.
    connect(process, &QProcess::started, this, [&running] { running.start(); });
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [&running, &ranMs] { ranMs = running.isValid() ? running.elapsed() : -2; });
    QVERIFY(waitIdle(*m_wifi));
    // At least 900 ms, which is the 1000 ms wait less slack for a coarse timer.
    QVERIFY2(ranMs >= 900, qPrintable(QString::number(ranMs)));
    QCOMPARE(info.count(), 0);
    // A check that ended with a kill writes no heartbeat.
    QCOMPARE(m_root->readFile("/tmp/kv_alive"), QByteArray());
}

void tst_wifi_watch::watchNeedsTwoLines()
{
    QSignalSpy info(m_wifi.get(), &wifi::current_network_info);
    // A one-line reply is not judged: no network info and no miss counted.
    m_root->setToolOutput("wpa_cli", "Failed to connect to wpa_supplicant\n");
    QVERIFY(checkOnce(*m_wifi));
    QCOMPARE(info.count(), 0);
    QCOMPARE(m_wifi->m_checkMiss, 0);
    QVERIFY(!m_root->readFile("/tmp/kv_alive").isEmpty());  // the heartbeat still beats
}

void tst_wifi_watch::watchTimeoutWritesNoHeartbeat()
{
    // exec turns the fake script into the sleep itself, so the kill lands on the process that
    // holds the output pipe.
    m_root->setToolResponder("wpa_cli", "exec sleep 5\n");
    QSignalSpy info(m_wifi.get(), &wifi::current_network_info);
    // Uses the program's own wait, since this test is about the kill.
    QVERIFY(checkOnce(*m_wifi, wifi::kCheckWaitMs));
    QCOMPARE(info.count(), 0);
    QCOMPARE(m_root->readFile("/tmp/kv_alive"), QByteArray());
    // The status stays at its starting -1.
    QCOMPARE(m_wifi->m_wifiStatus, -1);

    // A tool that never answers is killed as well, and then the next check
    // runs: one that hangs holds no later one back.
    StatusGate gate(*m_root);
    QVERIFY(gate.made());
    QVERIFY(checkOnce(*m_wifi, wifi::kCheckWaitMs));
    QCOMPARE(info.count(), 0);
    // The killed script no longer reads the pipe, so no report is waiting to be released.
    QVERIFY(!gate.open(0));
    // The gate's responder is replaced, so the next check answers at once.
    m_root->setToolResponder("wpa_cli", "cat \"${0%/*}/wpa_cli.out\"\n");
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED"));
    QVERIFY(checkOnce(*m_wifi));
    QCOMPARE(info.count(), 1);
    QCOMPARE(m_wifi->m_wifiStatus, 10);
    // The sleeping call, the blocked call, and the one that answered.
    QCOMPARE(m_root->toolCalls("wpa_cli").size(), 3);
}

// The check does not hold the GUI thread while wpa_cli runs: timers tick
// meanwhile, and the report is judged when it comes.
void tst_wifi_watch::watchLeavesTheEventLoop()
{
    StatusGate gate(*m_root);
    QVERIFY(gate.made());
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED"));
    // Long enough that only the gate decides when the check ends.
    m_wifi->setCheckWaitMs(60000);
    QSignalSpy info(m_wifi.get(), &wifi::current_network_info);
    QSignalSpy changes(m_wifi.get(), &wifi::onChangeWifiStatus);
    // A 20 ms timer that can only tick if the event loop runs while wpa_cli is blocked.
    QTimer tick;
    tick.setInterval(20);
    QSignalSpy ticks(&tick, &QTimer::timeout);
    tick.start();

    m_wifi->onCheckAP();
    QCOMPARE(info.count(), 0);
    // At least ten ticks, about 200 ms, pass while exactly one status call is pending.
    QVERIFY(QTest::qWaitFor([&] { return ticks.count() >= 10 && m_root->toolCalls("wpa_cli").size() == 1; },
                            waitBound(10000)));
    // wpa_cli has not answered: nothing is judged yet.
    QCOMPARE(info.count(), 0);
    QCOMPARE(m_wifi->m_wifiStatus, -1);
    // No heartbeat until a report has been read.
    QCOMPARE(m_root->readFile("/tmp/kv_alive"), QByteArray());

    // Releases the waiting report; the check then ends on its own.
    QVERIFY(gate.open());
    QVERIFY(waitIdle(*m_wifi));
    QCOMPARE(info.count(), 1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(m_wifi->m_wifiStatus, 10);
    QVERIFY(!m_root->readFile("/tmp/kv_alive").isEmpty());
    QCOMPARE(m_root->toolCalls("wpa_cli"), QList<QStringList>{{"status"}});
}

// While a check runs, the ticks of the watch start no other: one wpa_cli at
// a time, one report judged.
void tst_wifi_watch::watchOneCheckAtATime()
{
    StatusGate gate(*m_root);
    QVERIFY(gate.made());
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED"));
    m_wifi->setCheckWaitMs(60000);
    QSignalSpy info(m_wifi.get(), &wifi::current_network_info);
    // Three ticks in a row while the first check is still pending.
    for (int tick = 0; tick < 3; ++tick)
        m_wifi->onCheckAP();
    // Only one status call was made for the three ticks.
    QVERIFY(QTest::qWaitFor([&] { return m_root->toolCalls("wpa_cli").size() == 1; }, waitBound(10000)));
    // Another tick arrives after the tool is already running and blocked.
    m_wifi->onCheckAP();
    QVERIFY(gate.open());
    QVERIFY(waitIdle(*m_wifi));
    // Still a single call: ticks during a pending check start nothing.
    QCOMPARE(m_root->toolCalls("wpa_cli").size(), 1);
    QCOMPARE(info.count(), 1);

    // Once it has ended, the next tick checks again.
    m_wifi->onCheckAP();
    // The second check also blocks on the pipe and needs its own release.
    QVERIFY(gate.open());
    QVERIFY(waitIdle(*m_wifi));
    QCOMPARE(m_root->toolCalls("wpa_cli").size(), 2);
    QCOMPARE(info.count(), 2);
}

// wpa_cli gets no input: one that reads its input to the end before it
// reports answers, long before its wait would have it killed.
void tst_wifi_watch::watchToolGetsNoInput()
{
    // `cat >/dev/null` ends only when its input reaches end of file; an input left open would
    // block it until it is killed after 60 s.
    m_root->setToolResponder("wpa_cli", "cat >/dev/null\ncat \"${0%/*}/wpa_cli.out\"\n");
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED"));
    m_wifi->setCheckWaitMs(60000);
    QSignalSpy info(m_wifi.get(), &wifi::current_network_info);
    // waitIdle gives up after 30 s, sooner than the 60 s wait, so a kill would fail the test
    // instead of passing slowly.
    QVERIFY(checkOnce(*m_wifi));
    QCOMPARE(info.count(), 1);
    QCOMPARE(m_wifi->m_wifiStatus, 10);
}

// A report that comes after the manager moved on (the watch stopped, a
// disconnection, a new join) tells nothing of the new state: it changes
// nothing and is not announced.  Checks begun afterwards count again.
void tst_wifi_watch::watchDropsWhatCameBeforeAMove_data()
{
    QTest::addColumn<QString>("move");
    // StopAPCheck while the report is pending.
    QTest::newRow("watch stopped") << "stop";
    // disconnectWifi while the report is pending.
    QTest::newRow("disconnection") << "disconnect";
    // connectWifi while the report is pending, set up for each variant.
    QTest::newRow("new join") << "join";
}

void tst_wifi_watch::watchDropsWhatCameBeforeAMove()
{
    QFETCH(QString, move);
    StatusGate gate(*m_root);
    QVERIFY(gate.made());
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED"));
    m_wifi->setCheckWaitMs(60000);
    m_wifi->setWaitUnitMs(10);
    QSignalSpy info(m_wifi.get(), &wifi::current_network_info);
    QSignalSpy changes(m_wifi.get(), &wifi::onChangeWifiStatus);

    m_wifi->onCheckAP();
    // The check is now blocked on the pipe, and the move happens during it.
    QVERIFY(QTest::qWaitFor([&] { return m_root->toolCalls("wpa_cli").size() == 1; }, waitBound(10000)));
#if defined(OMBRA_VARIANT_B)
    // Variant B's connectWifi takes the network as a choice struct.
    wifi_network_choice choice{QStringLiteral("GP12345678"), QStringLiteral("pass-1234")};
#endif
    if (move == "stop") {
        m_wifi->StopAPCheck();
    } else if (move == "disconnect") {
        m_wifi->disconnectWifi();
    } else {
#if defined(OMBRA_VARIANT_A)
        // Variant A's connectWifi reads the name and key from members.
        m_wifi->m_ssid = QStringLiteral("GP12345678");
        m_wifi->m_password = QStringLiteral("pass-1234");
        m_wifi->connectWifi(1);
#else
        // Marks the network as not remembered before connecting.
        m_wifi->m_newSsid = true;
        m_wifi->connectWifi(&choice, 1);
#endif
    }
    // The stale report is released only after the move.
    QVERIFY(gate.open());
    // Every tool and step of the move has ended: only the timers are left.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Every child other than a QTimer counts as a step still in progress, processes
            // included.
            for (QObject* child : m_wifi->children()) {
                if (!qobject_cast<QTimer*>(child))
                    return false;
            }
            return true;
        },
        30000));
    QCOMPARE(info.count(), 0);
    QCOMPARE(changes.count(), 0);
    // The stale COMPLETED report left the status at -1 and the bssid empty.
    QCOMPARE(m_wifi->m_wifiStatus, -1);
    QVERIFY(m_wifi->m_currentBssid.isEmpty());

    // A check begun after the move is judged as usual.
    m_wifi->onCheckAP();
    QVERIFY(gate.open());
    QVERIFY(waitIdle(*m_wifi));
    QCOMPARE(info.count(), 1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(m_wifi->m_wifiStatus, 10);
}

void tst_wifi_watch::camPowerDownAtFirstChange_data()
{
    QTest::addColumn<int>("camPowerDown");
    QTest::addColumn<int>("expected");
    // 1 before the first change gives one camPowerDown_WifiConnected; 0 and -1 give none.
    QTest::newRow("powered down") << 1 << 1;
    QTest::newRow("powered up") << 0 << 0;
    QTest::newRow("never told") << -1 << 0;
}

void tst_wifi_watch::camPowerDownAtFirstChange()
{
    QFETCH(int, camPowerDown);
    QFETCH(int, expected);
    m_wifi->m_camPowerDown = camPowerDown;
    QSignalSpy powerDown(m_wifi.get(), &wifi::camPowerDown_WifiConnected);
    QSignalSpy changes(m_wifi.get(), &wifi::onChangeWifiStatus);
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED"));
    QVERIFY(checkOnce(*m_wifi));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(powerDown.count(), expected);
    // The first change clears m_firstStatusChange, whatever the value.
    QVERIFY(!m_wifi->m_firstStatusChange);

    // Only the first change counts.
    m_wifi->m_wifiStatus = -1;
    QVERIFY(checkOnce(*m_wifi));
    QCOMPARE(changes.count(), 2);
    // The second change adds no power-down signal.
    QCOMPARE(powerDown.count(), expected);
}

void tst_wifi_watch::heartbeatCounts()
{
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED"));
    QVERIFY(checkOnce(*m_wifi));
    bool ok = false;
    // kv_alive holds a decimal count.
    const qulonglong first = m_root->readFile("/tmp/kv_alive").toULongLong(&ok);
    QVERIFY(ok);
    for (qulonglong n = 1; n <= 2; ++n) {
        QVERIFY(checkOnce(*m_wifi));
        // Each judged check adds one: first+1, then first+2.
        QCOMPARE(m_root->readFile("/tmp/kv_alive"), QByteArray::number(first + n));
    }
}

void tst_wifi_watch::heartbeatRefusesPlantedLink()
{
    // The manager is rebuilt only after the link is in place.
    m_wifi.reset();
    QVERIFY(m_root->writeFile("/victim", "precious"));
    // Removed first, since QFile::link does not overwrite an existing file.
    QFile::remove(m_root->path("/tmp/kv_alive"));
    // kv_alive becomes a symbolic link to another file of the root.
    QVERIFY(QFile::link(m_root->path("/victim"), m_root->path("/tmp/kv_alive")));
    m_wifi = std::make_unique<wifi>();
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED"));
    QVERIFY(checkOnce(*m_wifi));
    // Not writing the heartbeat does not stop the status from being judged.
    QCOMPARE(m_wifi->m_wifiStatus, 10);  // the watch itself goes on
    // The file behind the link keeps its contents.
    QCOMPARE(m_root->readFile("/victim"), QByteArray("precious"));
    // The link itself is neither replaced nor removed.
    QVERIFY(QFileInfo(m_root->path("/tmp/kv_alive")).isSymLink());
}

// ---- remembered keys ---------------------------------------------------------

namespace {

// Blocks cover a passphrase, a network saved without a key, a name with quotes and shell text and
// a commented-out key, names written as hex, a raw 64-digit key, a key equal to another name,
// names holding NUL bytes, and a stray NUL byte before the last block.
const QByteArray kConf =
    "ctrl_interface=/var/run/wpa_supplicant\n"
    "update_config=1\n"
    "\n"
    "network={\n"
    "\tssid=\"GP12\"\n"
    "\tpsk=\"key-of-gp12\"\n"
    "\tkey_mgmt=WPA-PSK\n"
    "}\n"
    "network={\n"
    "\tssid=\"GP1\"\n"
    "\tkey_mgmt=NONE\n"
    "}\n"
    "network={\n"
    "\tssid=\"Cam \"quoted\" $(x); 'y'\"\n"
    "\t#psk=\"commented\"\n"
    "\tpsk=\"p\"w;$(id)'\"\n"
    "}\n"
    "network={\n"
    "\tssid=4b616d657261e282ac\n"
    "\tpsk=\"hex-named\"\n"
    "}\n"
    "network={\n"
    "\tssid=\"RawKey\"\n"
    "\tpsk=0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef\n"
    "}\n"
    "network={\n"
    "\tssid=\"GP1-other\"\n"
    "\tpsk=\"GP12\"\n"
    "}\n"
    // A saved name holding a NUL byte is not the shorter name before it.
    "network={\n"
    "\tssid=47500041\n"
    "\tpsk=\"nul-named\"\n"
    "}\n"
    "network={\n"
    "\tssid=616200\n"
    "\tpsk=\"nul-ended\"\n"
    "}\n"
    // A stray NUL byte hides none of the networks after it.
    "# stray byte: " +
    QByteArray(1, '\0') +
    "\n"
    "network={\n"
    "\tssid=\"AfterNul\"\n"
    "\tpsk=\"after-nul\"\n"
    "}\n";

}  // namespace

void tst_wifi_watch::passwordBySsid_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    // An exact name match returns the key without its quotes.
    QTest::newRow("exact name") << "GP12"
                                << "key-of-gp12";
    // A name that is part of another name, or someone's key, has no key of its own.
    QTest::newRow("saved without key") << "GP1"
                                       << "";
    QTest::newRow("part of a name") << "GP"
                                    << "";
    // The text of another block's key is not a name.
    QTest::newRow("name equal to another key") << "key-of-gp12"
                                               << "";
    // Quotes inside the name and key are taken as they stand, and the commented psk line is
    // skipped.
    QTest::newRow("quotes and shell text") << "Cam \"quoted\" $(x); 'y'"
                                           << "p\"w;$(id)'";
    // A name saved as hex digits matches the same name given as text.
    QTest::newRow("hexadecimal name") << QString::fromUtf8("Kamera\xe2\x82\xac") << "hex-named";
    QTest::newRow("hexadecimal name with a NUL byte") << QString("GP") + QChar(0) + "A"
                                                      << "nul-named";
    QTest::newRow("hexadecimal name ending in a NUL byte") << QString("ab") + QChar(0) << "nul-ended";
    QTest::newRow("the name before a NUL byte") << "ab"
                                                << "";
    QTest::newRow("after a NUL byte") << "AfterNul"
                                      << "after-nul";
    // An unquoted 64-digit key is not returned as a passphrase.
    QTest::newRow("raw key is no passphrase") << "RawKey"
                                              << "";
    QTest::newRow("unknown") << "GP99"
                             << "";
    // An empty name matches nothing.
    QTest::newRow("empty name") << ""
                                << "";
}

void tst_wifi_watch::passwordBySsid()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    // Written as bytes, so the embedded NUL bytes reach the file.
    QVERIFY(m_root->writeFile("/etc/wpa_supplicant/wpa_supplicant.conf", kConf));
    QCOMPARE(m_wifi->getPasswordBySsid(ssid), password);
    // No tool is called, so the file is read by the program itself.
    QVERIFY(m_root->toolCalls().isEmpty());  // read in the program, no tool
}

namespace {
// Every message the handler sees, cleared at the start of the test.
QStringList g_messages;
// Appends every message, whatever its type or origin.
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}
}  // namespace

void tst_wifi_watch::passwordNeverLogged()
{
    QVERIFY(m_root->writeFile("/etc/wpa_supplicant/wpa_supplicant.conf", kConf));
    m_root->setToolOutput("wpa_cli", associatedStatus("COMPLETED", "GP12"));
    g_messages.clear();
    // The handler covers exactly the three calls that read the key.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const QString a = m_wifi->getPasswordBySsid("GP12");
    const bool isNew = m_wifi->isNewSsid("GP12");
    const QString b = m_wifi->getCurrentSSID_PW();
    // Restored before any assertion, so failures are logged the normal way again.
    qInstallMessageHandler(previous);
    QCOMPARE(a, QString("key-of-gp12"));
    QVERIFY(!isNew);
    QCOMPARE(b, QString("key-of-gp12"));
    // Something was logged, so the search below has text to check.
    QVERIFY(!g_messages.isEmpty());
    for (const QString& message : qAsConst(g_messages))
        QVERIFY2(!message.contains("key-of-gp12"), qPrintable(message));
}

void tst_wifi_watch::isNewSsid()
{
    QVERIFY(m_root->writeFile("/etc/wpa_supplicant/wpa_supplicant.conf", kConf));
    QVERIFY(!m_wifi->isNewSsid("GP12"));
    // isNewSsid also sets m_newSsid and m_connectPassword for the next connect.
    QVERIFY(!m_wifi->m_newSsid);
    QCOMPARE(m_wifi->m_connectPassword, QString("key-of-gp12"));
    // A network saved without a key counts as new, with an empty password.
    QVERIFY(m_wifi->isNewSsid("GP1"));
    QVERIFY(m_wifi->m_newSsid);
    QVERIFY(m_wifi->m_connectPassword.isEmpty());

    // A remembered name that holds a NUL byte is not the name before it.
    QVERIFY(m_wifi->isNewSsid("ab"));
    QVERIFY(m_wifi->m_newSsid);
    QVERIFY(m_wifi->m_connectPassword.isEmpty());
    // The name including its NUL byte is found and its key stored.
    QVERIFY(!m_wifi->isNewSsid(QString("ab") + QChar(0)));
    QCOMPARE(m_wifi->m_connectPassword, QString("nul-ended"));

    // Without a configuration every network is new.
    QVERIFY(QFile::remove(m_root->path("/etc/wpa_supplicant/wpa_supplicant.conf")));
    // With the configuration file gone, even GP12 counts as new.
    QVERIFY(m_wifi->isNewSsid("GP12"));
}

void tst_wifi_watch::currentSsidPassword_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("password");
    QTest::newRow("associated") << associatedStatus("COMPLETED", "GP12") << "key-of-gp12";
    QTest::newRow("name with shell text")
        << associatedStatus("COMPLETED", "Cam \"quoted\" $(x); 'y'") << "p\"w;$(id)'";
    // The next block's key must not be taken for a network saved without one.
    QTest::newRow("saved without key") << associatedStatus("COMPLETED", "GP1") << "";
    // A report without an ssid line gives no key.
    QTest::newRow("not associated") << kNotAssociated << "";
    // No output at all gives no key either.
    QTest::newRow("no output") << QByteArray() << "";
}

void tst_wifi_watch::currentSsidPassword()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, password);
    QVERIFY(m_root->writeFile("/etc/wpa_supplicant/wpa_supplicant.conf", kConf));
    m_root->setToolOutput("wpa_cli", status);
    QCOMPARE(m_wifi->getCurrentSSID_PW(), password);
    // The name comes from a single `wpa_cli status` call.
    QCOMPARE(m_root->toolCalls("wpa_cli"), QList<QStringList>{{"status"}});
}

#endif

// Runs the tests under a QCoreApplication with no GUI; its event loop carries the QProcess and
// timer signals the tests wait on.
QTEST_GUILESS_MAIN(tst_wifi_watch)
#include "tst_wifi_watch.moc"
