// Battery monitor in the variant of the program this executable is built
// for.  /dev/mem is a sparse file with the converter's register block at its
// physical offset; the USB line is a plain file.
#include "sunxi_lradc.h"
#include "test_root.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// USB presence line, written as "0" or "1" before the monitor is built or stepped.
const QString kUsb = "/sys/class/gpio_sw/PG0/data";
// File offsets in /dev/mem: the data register 0x10 past the register block's base, the control
// register at the base itself.
const off_t kData = off_t(sunxi_lradc::kRegisterBase) + 0x10;
const off_t kControl = off_t(sunxi_lradc::kRegisterBase);

// One step of a level-decision table: USB line and mean reading.
struct Step {
    // Written to the USB line before the step's mean is fed to the monitor.
    char usb;
    int mean;
};

}  // namespace

// Needed so QFETCH and addColumn can carry the steps column.
Q_DECLARE_METATYPE(QVector<Step>)

class tst_sunxi_lradc : public QObject {
    Q_OBJECT

private:
    QScopedPointer<TestRoot> m_board;

    // Host path of the board's /dev/mem, for raw open, pread and pwrite.
    QString memFile() const { return m_board->path("/dev/mem"); }

    // A memory file covering the register block's two pages, the data
    // register holding the reading.
    void makeMemory(quint8 reading, off_t size = 0)
    {
        // The file is emptied first, so truncate extends it with holes and only the written
        // register word holds data.
        m_board->writeFile("/dev/mem", QByteArray());
        const long page = sysconf(_SC_PAGESIZE);
        if (size == 0)
            size = (off_t(sunxi_lradc::kRegisterBase) & ~off_t(page - 1)) + 2 * page;
        QVERIFY(::truncate(QFile::encodeName(memFile()).constData(), size) == 0);
        setReading(reading);
    }

    void setReading(quint8 reading)
    {
        const int fd = ::open(QFile::encodeName(memFile()).constData(), O_RDWR);
        QVERIFY(fd >= 0);
        // The upper byte is set so that a monitor which did not mask the reading to 8 bits would
        // read a different value.
        const quint32 word = 0xA500 | reading;  // only the low 8 bits count
        // The word is written in host byte order at the data register's offset.
        QCOMPARE(::pwrite(fd, &word, 4, kData), ssize_t(4));
        ::close(fd);
    }

    quint32 control() const
    {
        // Stays 0 when the file cannot be opened or read in full.
        quint32 word = 0;
        const int fd = ::open(QFile::encodeName(memFile()).constData(), O_RDONLY);
        if (fd >= 0) {
            if (::pread(fd, &word, 4, kControl) != 4)
                word = 0;
            ::close(fd);
        }
        return word;
    }

    static QList<int> levels(const QSignalSpy& spy)
    {
        QList<int> out;
        // Collects the first argument of each lradc_state_change emission, in order.
        for (const QList<QVariant>& args : spy)
            out << args.at(0).toInt();
        return out;
    }

private slots:
    void init()
    {
        m_board.reset(new TestRoot);
        // The USB line starts absent, so no step is treated as charging unless a row says so.
        m_board->writeFile(kUsb, "0");
    }
    void cleanup() { m_board.reset(); }

    void startsTheConverterAndScans()
    {
        makeMemory(55);
        sunxi_lradc monitor;
        QVERIFY(monitor.is_mapped());
        QVERIFY(monitor.is_scanning());
        // The constructor must have written this control word into the register block.
        QCOMPARE(control(), quint32(0x0140004D));
#if defined(OMBRA_VARIANT_TESTER)
        QCOMPARE(monitor.level, 0);
#else
        QCOMPARE(monitor.level, 3);
#endif
        // The monitor's QTimer child, checked against kScanMs.
        QTimer* timer = monitor.findChild<QTimer*>();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), sunxi_lradc::kScanMs);
    }

    void noMemoryDeviceMeansNoScan()
    {
        // No /dev/mem exists under the root here, so the monitor cannot map the registers.
        sunxi_lradc monitor;
        QVERIFY(!monitor.is_mapped());
        QVERIFY(!monitor.is_scanning());
        QSignalSpy spy(&monitor, &sunxi_lradc::lradc_state_change);
        // A scan without a mapping emits nothing.
        monitor.lradc_scan_handler();
        QCOMPARE(spy.count(), 0);
    }

    void memoryFileTooShortIsAMappingFailure()
    {
        // The file ends 4096 bytes before the register base, so any page mapped there would lie
        // past its end.
        makeMemory(55, off_t(sunxi_lradc::kRegisterBase) - 4096);
        sunxi_lradc monitor;  // must not die of SIGBUS
        QVERIFY(!monitor.is_mapped());
        QVERIFY(!monitor.is_scanning());
    }

    void ringAveragesTheLast16Readings()
    {
        // The reading at construction is 56, and the later means start from 56.
        makeMemory(56);
        sunxi_lradc monitor;
        QSignalSpy spy(&monitor, &sunxi_lradc::lradc_state_change);
        // Each scan puts one 40 into the average, lowering it by (56 - 40) / 16 = 1.
        setReading(40);
        // The loop stops early once the monitor stops scanning, which the final empty report
        // brings about.
        for (int i = 0; i < 12 && monitor.is_scanning(); ++i)
            monitor.lradc_scan_handler();
            // The mean falls 56 -> 55 -> 54 -> 53 -> 52 -> 51 -> 50 -> 49 -> 48
            // -> 47 -> 46 -> 45 by one a scan.
#if defined(OMBRA_VARIANT_A)
        QCOMPARE(levels(spy), (QList<int>{2, 1, 0, -1}));
#elif defined(OMBRA_VARIANT_B)
        QCOMPARE(levels(spy), (QList<int>{2, 1, 0, -1}));
#elif defined(OMBRA_VARIANT_TESTER)
        QCOMPARE(levels(spy), QList<int>{0});  // the empty report
#else
        QCOMPARE(levels(spy), QList<int>{-1});
#endif
        // Scanning has stopped after reaching empty.
        QVERIFY(!monitor.is_scanning());
    }

    void levelDecision_data()
    {
        QTest::addColumn<QVector<Step>>("steps");
        QTest::addColumn<QList<int>>("reports");
        QTest::addColumn<bool>("stopped");
#if defined(OMBRA_VARIANT_A) || defined(OMBRA_VARIANT_B)
        // Both edges of every band: the lowest mean above the band below and
        // the highest mean of the band, each met from level 3 (level 3 itself
        // from level 2), so that a mean counted in the wrong band shows.
        struct Edge {
            int mean;
            int level;
        };
#if defined(OMBRA_VARIANT_A)
        const Edge edges[] = {{48, 0}, {50, 0}, {51, 1}, {52, 2}, {53, 2}, {54, 3}, { 60, 3 }};
#else
        const Edge edges[] = {{46, 0}, {48, 0}, {49, 1}, {51, 1}, {52, 2}, {55, 2}, {56, 3}, { 60, 3 }};
#endif
        for (const Edge& e : edges) {
            // Edges of level 3 step through 52 first, since the monitor starts at level 3 with a
            // reading of 55 and would not report 3 again.
            const QVector<Step> steps = e.level == 3 ? QVector<Step>{{'0', 52},
                                                                     { '0',
                                                                       e.mean }}
                                                     : QVector<Step>{
                                                           { '0',
                                                             e.mean }};
            // Level 3 edges expect 2 then 3; the other edges expect only their own level.
            const QList<int> reports = e.level == 3 ? QList<int>{2, 3} : QList<int>{e.level};
            QTest::newRow(qPrintable(QString("%1 is level %2").arg(e.mean).arg(e.level)))
                << steps << reports << false;
        }
#endif
#if defined(OMBRA_VARIANT_A)
        // The starting level is already 3, so nothing is reported.
        QTest::newRow("55 is level 3 already") << QVector<Step>{{ '0', 55 }} << QList<int>{} << false;
        QTest::newRow("52 reported once") << QVector<Step>{{'0', 52}, { '0', 52 }} << QList<int>{2} << false;
        QTest::newRow("51 52 51") << QVector<Step>{{'0', 51},
                                                   {'0', 52},
                                                   { '0',
                                                     51 }}
                                  << QList<int>{1, 2, 1} << false;
        // A mean at or below 47 reports -1 and stops scanning.
        QTest::newRow("47 is empty") << QVector<Step>{{ '0', 47 }} << QList<int>{-1} << true;
        // Means above 60, here 61 and 200, leave level 2 as it is.
        QTest::newRow("61 changes nothing") << QVector<Step>{{'0', 52},
                                                             {'0', 61},
                                                             { '0',
                                                               200 }}
                                            << QList<int>{2} << false;
        // While charging, 51 counts as 49, which is level 0.
        QTest::newRow("charging lowers 51 to 49") << QVector<Step>{{ '1', 51 }} << QList<int>{0} << false;
        QTest::newRow("charging at 47 is still empty") << QVector<Step>{{
            '1',
            47
        }} << QList<int>{-1} << true;
        QTest::newRow("charging at 50 is not lowered") << QVector<Step>{{
            '1',
            50
        }} << QList<int>{0} << false;
        // While charging, a mean of 62 counts as 60, which is level 3.
        QTest::newRow("charging at 62 counts as 60") << QVector<Step>{{'0', 52},
                                                                      { '1',
                                                                        62 }}
                                                     << QList<int>{2, 3} << false;
#elif defined(OMBRA_VARIANT_B)
        QTest::newRow("52 reported once") << QVector<Step>{{'0', 52}, { '0', 52 }} << QList<int>{2} << false;
        QTest::newRow("61 changes nothing") << QVector<Step>{{'0', 52},
                                                             {'0', 61},
                                                             { '0',
                                                               200 }}
                                            << QList<int>{2} << false;
        QTest::newRow("45 is empty") << QVector<Step>{{ '0', 45 }} << QList<int>{-1} << true;
        // While charging nothing is reported, even for 40.
        QTest::newRow("frozen while charging") << QVector<Step>{{'1', 40},
                                                                { '1',
                                                                  52 }}
                                               << QList<int>{} << false;
        QTest::newRow("resumes after unplugging") << QVector<Step>{{'1', 52},
                                                                   { '0',
                                                                     52 }}
                                                  << QList<int>{2} << false;
#elif defined(OMBRA_VARIANT_TESTER)
        auto steady = [](int mean, int n) { return QVector<Step>(n, Step{'0', mean}); };
        // A level is fixed only after 25 scans, so 24 give no report.
        QTest::newRow("24 scans are not enough") << steady(52, 24) << QList<int>{} << false;
        QTest::newRow("fixed after 25 scans, once") << steady(52, 40) << QList<int>{2} << false;
        // Once fixed at 2, thirty scans at 58 report nothing new.
        QTest::newRow("fixed level never changes")
            << steady(52, 25) + steady(58, 30) << QList<int>{2} << false;
        QTest::newRow("empty reports 0") << QVector<Step>{{ '0', 45 }} << QList<int>{0} << true;
        // While charging, nothing counts toward a fixed level.
        QTest::newRow("nothing counted while charging")
            << QVector<Step>(30, Step{'1', 52}) << QList<int>{} << false;
#else
        auto steady = [](int mean, int n) { return QVector<Step>(n, Step{'0', mean}); };
        // Here a fixed level is not signalled, but it stops scanning.
        QTest::newRow("no signal when fixed") << steady(52, 60) << QList<int>{} << true;
        QTest::newRow("empty reports -1") << QVector<Step>{{'0', 45}} << QList<int>{-1} << true;
        // Fifty scans in one band are needed, so 49 leave it open.
        QTest::newRow("49 scans are not enough") << steady(56, 49) << QList<int>{} << false;
        // A full battery reads above the highest band: it counts for level
        // 3 and fixes it like any other.
        QTest::newRow("above 60 fixes a level") << steady(62, 50) << QList<int>{} << true;
#endif
    }

    void levelDecision()
    {
        QFETCH(QVector<Step>, steps);
        QFETCH(QList<int>, reports);
        QFETCH(bool, stopped);
        makeMemory(55);
        sunxi_lradc monitor;
        QSignalSpy spy(&monitor, &sunxi_lradc::lradc_state_change);
        for (const Step& step : steps) {
            m_board->writeFile(kUsb, QByteArray(1, step.usb));
            // The mean is fed straight to the level decision, skipping the register and the
            // average.
            monitor.lradc_calc_level(quint8(step.mean));
        }
        QCOMPARE(levels(spy), reports);
        QCOMPARE(!monitor.is_scanning(), stopped);
    }

#if defined(OMBRA_VARIANT_TESTER)
    void readyFlagSetWhenFixed()
    {
        makeMemory(55);
        sunxi_lradc monitor;
        QVERIFY(!monitor.ready);
        // Twenty-five means of 49, which is level 1, fix the level and set ready.
        for (int i = 0; i < 25; ++i)
            monitor.lradc_calc_level(49);
        QVERIFY(monitor.ready);
        QCOMPARE(monitor.level, 1);
    }
#endif

#if defined(OMBRA_VARIANT_UPDATER)
    void fixesTheFirstBandToCollect50()
    {
        makeMemory(55);
        sunxi_lradc monitor;
        QTest::ignoreMessage(QtDebugMsg, "battery level 2!!!");
        for (int i = 0; i < 100 && monitor.is_scanning(); ++i)
            monitor.lradc_calc_level(i % 2 ? 56 : 52);
        QCOMPARE(monitor.level, 2);
        QVERIFY(!monitor.is_scanning());
    }

    // Means above the highest band count for level 3, with those inside it.
    void aFullBatteryIsTheHighestLevel()
    {
        makeMemory(62);
        sunxi_lradc monitor;
        QTest::ignoreMessage(QtDebugMsg, "battery level 3!!!");
        for (int i = 0; i < 100 && monitor.is_scanning(); ++i)
            monitor.lradc_calc_level(i % 2 ? 52 : (i % 4 ? 57 : 200));
        QCOMPARE(monitor.level, 3);
        QVERIFY(!monitor.is_scanning());
    }

    void logsEveryMean()
    {
        makeMemory(52);
        sunxi_lradc monitor;
        for (int i = 0; i < 3; ++i)
            monitor.lradc_scan_handler();
        // Each scan appends the mean and a newline to the log.
        QCOMPARE(m_board->readFile("/tmp/bat_adc.txt"), QByteArray("52\n52\n52\n"));
    }

    // The readings' log follows its links inside the root, as on the
    // board: an absolute target names the board's own file; a link out of
    // the root, of the log or of /tmp, writes nothing outside it.  "@out"
    // is a folder outside the root whose file "victim" must keep its bytes.
    void logStaysInTheRoot_data()
    {
        QTest::addColumn<QString>("link");  // board path of the link
        QTest::addColumn<QString>("target");
        // Board path the three means must reach; empty when they must land nowhere in view.
        QTest::addColumn<QString>("landsAt");  // board path the readings reach, or none
        QTest::newRow("the log an absolute link out of the root") << "/tmp/bat_adc.txt"
                                                                  << "@out/victim" << QString();
        QTest::newRow("the log an absolute link inside the root") << "/tmp/bat_adc.txt"
                                                                  << "/data/bat_adc.txt"
                                                                  << "/data/bat_adc.txt";
        QTest::newRow("/tmp an absolute link out of the root") << "/tmp"
                                                               << "@out" << QString();
        // The run of ".." followed by the absolute outside path climbs from the root's /tmp to the
        // host's top folder and then descends into outside.
        QTest::newRow("/tmp a relative link climbing out of the root")
            << "/tmp"
            << "../../../../../../../../../../../../..@out" << QString();
        QTest::newRow("/tmp an absolute link inside the root") << "/tmp"
                                                               << "/data"
                                                               << "/data/bat_adc.txt";
    }

    void logStaysInTheRoot()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(QString, landsAt);
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        {
            QFile victim(outside.filePath("victim"));
            QVERIFY(victim.open(QIODevice::WriteOnly));
            victim.write("outside\n");
        }
        // Only the placeholder is replaced; the other targets stay board paths, which must resolve
        // under the root.
        target.replace("@out", outside.path());
        QVERIFY(QDir().mkpath(m_board->path("/data")));
        // Clears a folder at the link's path so that symlink() can create the link there; a path
        // with nothing at it also gives true.
        QVERIFY(QDir(m_board->path(link)).removeRecursively());
        QVERIFY(::symlink(QFile::encodeName(target).constData(),
                          QFile::encodeName(m_board->path(link)).constData()) == 0);
        makeMemory(52);
        sunxi_lradc monitor;
        for (int i = 0; i < 3; ++i)
            monitor.lradc_scan_handler();

        QFile victim(outside.filePath("victim"));
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("outside\n"));
        // Only victim is left, so the log created no new file outside.
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"victim"});
        if (!landsAt.isEmpty())
            QCOMPARE(m_board->readFile(landsAt), QByteArray("52\n52\n52\n"));
    }

    void usbConnectState()
    {
        makeMemory(55);
        sunxi_lradc monitor;
        QSignalSpy off(&monitor, &sunxi_lradc::signalPowerOff);
        m_board->writeFile(kUsb, "0");
        QTest::ignoreMessage(QtDebugMsg, "USB CONNECT No!!");
        // With the line at "0" only the "No" message is logged and signalPowerOff is not emitted.
        monitor.usbconnectstate();
        QCOMPARE(off.count(), 0);
        m_board->writeFile(kUsb, "1");
        QTest::ignoreMessage(QtDebugMsg, "USB CONNECT OK!!");
        monitor.usbconnectstate();
        // With the line at "1" signalPowerOff is emitted once.
        QCOMPARE(off.count(), 1);
    }
#else
    void usbChanges_data()
    {
        QTest::addColumn<QByteArray>("lines");  // the USB line at each scan
        QTest::addColumn<QByteArray>("reports");
        // Each character is the line at one scan; each report is the state sig_usb_state carried.
        QTest::newRow("present at start is reported") << QByteArray("11") << QByteArray("1");
        QTest::newRow("absent at start is not") << QByteArray("00") << QByteArray();
        // Only changes are reported: "0110" gives a plug at scan 2 and an unplug at scan 4, so
        // "10".
        QTest::newRow("plug and unplug") << QByteArray("0110") << QByteArray("10");
    }

    void usbChanges()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QByteArray, reports);
        makeMemory(55);
        sunxi_lradc monitor;
        QByteArray seen;
        // Appends each reported state in order.
        connect(&monitor, &sunxi_lradc::sig_usb_state, this, [&](char c) { seen += c; });
        for (char c : lines) {
            m_board->writeFile(kUsb, QByteArray(1, c));
            monitor.lradc_scan_handler();
        }
        QCOMPARE(seen, reports);
    }
#endif
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    tst_sunxi_lradc test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sunxi_lradc.moc"
