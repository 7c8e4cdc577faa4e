// The condition check of the update thread: USB cable, battery, package file
// and version, in that order, each with its code and its log line.  No tool
// runs here; the tools folder holds only recording fakes.
#include "sunxi_lradc.h"
#include "updater.h"
#include "updater_fixture.h"
#include "updater_timing.h"

#include <QtTest>

using updater_test::Board;

class tst_update_conditions : public QObject {
    Q_OBJECT

private:
    static QString logText(const Board& board) { return QString::fromUtf8(board.read("/tmp/update.log")); }

private slots:
    void init() { updaterTiming() = updater_timing(); }

    void check_data()
    {
        QTest::addColumn<QByteArray>("usb");     // null: no USB-state file
        QTest::addColumn<int>("battery");        // 0..3 fixed, -1 empty, -2 not decided, -3 no converter
        QTest::addColumn<int>("running");        // version /root/start names, 0 none
        QTest::addColumn<QStringList>("files");  // on the storage: "dir:" a folder, "link:" a link
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("packageVersion");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("logLine");

        const QStringList one{"t5_107.bin"};
        QTest::newRow("USB-state file missing") << QByteArray() << 3 << 105 << one << 17 << -1 << ""
                                                << "[NG] Can't open usb connection...";
        QTest::newRow("USB line empty") << QByteArray("\n") << 3 << 105 << one << 12 << -1 << ""
                                        << "[NG] USB is connected...";
        QTest::newRow("USB plugged in") << QByteArray("1\n") << 3 << 105 << one << 12 << -1 << ""
                                        << "[NG] USB is connected...";
        QTest::newRow("battery level 0") << QByteArray("0\n") << 0 << 105 << one << 16 << -1 << ""
                                         << "[NG] Low battery. Battery level : 0(minimum >= 1";
        QTest::newRow("battery empty") << QByteArray("0\n") << -1 << 105 << one << 16 << -1 << ""
                                       << "[NG] Low battery. Battery level : -1(minimum >= 1";
        QTest::newRow("battery not measured yet") << QByteArray("0\n") << -2 << 105 << one << 16 << -1 << ""
                                                  << "[NG] Battery level unknown";
        QTest::newRow("battery converter missing") << QByteArray("0\n") << -3 << 105 << one << 16 << -1 << ""
                                                   << "[NG] Battery level unknown";
        QTest::newRow("battery level 1") << QByteArray("0\n") << 1 << 105 << one << 10 << 107 << "t5_107.bin"
                                         << "[OK] Battery level : 1(minimum >= 1)";
        QTest::newRow("no package") << QByteArray("0\n") << 3 << 105 << QStringList() << 13 << -1 << ""
                                    << "[NG] No update firmware file...";
        QTest::newRow("newer package") << QByteArray("0\n") << 3 << 105 << one << 10 << 107 << "t5_107.bin"
                                       << "[OK] Bigger firmware version... Current : 105, New : 107";
        QTest::newRow("same version")
            << QByteArray("0\n") << 2 << 107 << QStringList{"t5+_107.bin"} << 10 << 107 << "t5+_107.bin"
            << "[OK] UPDATE_CONDITION_OK!";
        QTest::newRow("other series after 105") << QByteArray("0\n") << 3 << 106 << one << 13 << -1 << ""
                                                << "[NG] No update firmware file...";
        QTest::newRow("plus series after 105")
            << QByteArray("0\n") << 3 << 106 << QStringList{"t5+_107.bin"} << 10 << 107 << "t5+_107.bin"
            << "[OK] New firmware path : /mnt/disk1/t5+_107.bin, name : t5+_107.bin";
        QTest::newRow("plus series up to 105")
            << QByteArray("0\n") << 3 << 105 << QStringList{"t5+_107.bin"} << 13 << -1 << ""
            << "[NG] No update firmware file...";
        QTest::newRow("name in capitals")
            << QByteArray("0\n") << 3 << 105 << QStringList{"T5_107.BIN"} << 10 << 107 << "T5_107.BIN"
            << "[OK] Update firmware file exists...";
        QTest::newRow("a link is no package")
            << QByteArray("0\n") << 3 << 105 << QStringList{"link:t5_107.bin"} << 13 << -1 << ""
            << "[NG] No update firmware file...";
        QTest::newRow("a folder is no package")
            << QByteArray("0\n") << 3 << 105 << QStringList{"dir:t5_107.bin"} << 13 << -1 << ""
            << "[NG] No update firmware file...";
        QTest::newRow("letters are no version")
            << QByteArray("0\n") << 3 << 105 << QStringList{"t5_abc.bin"} << 13 << -1 << ""
            << "[NG] No update firmware file...";
        QTest::newRow("no running firmware")
            << QByteArray("0\n") << 3 << 0 << one << 10 << 107 << "t5_107.bin"
            << "Current FW ver. : 0";
    }

    void check()
    {
        QFETCH(QByteArray, usb);
        QFETCH(int, battery);
        QFETCH(int, running);
        QFETCH(QStringList, files);
        QFETCH(int, code);
        QFETCH(int, packageVersion);
        QFETCH(QString, chosen);
        QFETCH(QString, logLine);

        Board board(false, running);
        QVERIFY(board.root().isValid());
        if (usb.isNull())
            QFile::remove(board.path("/sys/class/gpio_sw/PG0/data"));
        else
            board.setUsb(usb);
        for (const QString& entry : files) {
            if (entry.startsWith("dir:"))
                QVERIFY(QDir().mkpath(board.path("/mnt/disk1/" + entry.mid(4))));
            else if (entry.startsWith("link:"))
                QVERIFY(board.link("/mnt/disk1/" + entry.mid(5), "/root/kv_105"));
            else
                QVERIFY(board.write("/mnt/disk1/" + entry, "package"));
        }

        QObject parent;
        sunxi_lradc* monitor = nullptr;
        if (battery >= 0) {
            board.fixedBattery(&parent, battery);
        } else {
            if (battery == -3)
                QFile::remove(board.path("/dev/mem"));
            monitor = new sunxi_lradc(&parent);  // scanning, nothing decided
        }
        updaterTiming().battery_wait_ms = 200;
        Updater updater(&parent);
        if (battery == -1) {
            board.setBatteryReading(40);
            monitor->lradc_calc_level(40);  // the mean of an empty battery
        }
        QCOMPARE(updater.createLog(), 0);

        QCOMPARE(updater.checkUpdateCondition(), code);
        QCOMPARE(updater.runningVersion(), running);
        QCOMPARE(updater.runningFirmwarePath(),
                 running ? QStringLiteral("/root/kv_%1").arg(running, 3, 10, QLatin1Char('0')) : QString());
        QCOMPARE(updater.packageVersion(), packageVersion);
        QCOMPARE(updater.packageFileName(), chosen);
        const QString log = logText(board);
        QVERIFY2(log.contains(logLine), qPrintable(log));
        // The conditions are looked at in their order; the first that fails
        // ends the check.
        if (code == 17)
            QVERIFY(!log.contains("USB didn't connected"));
        if (code == 12 || code == 17)
            QVERIFY(!log.contains("Battery level"));
        if (code == 16)
            QVERIFY(!log.contains("firmware file"));
        // Nothing of the check runs a tool.
        QVERIFY(board.calls().isEmpty());
    }

    // A lower package is deleted, so that the next start takes the next one.
    void lowerPackageIsDeleted()
    {
        Board board(false, 105);
        QVERIFY(board.write("/mnt/disk1/t5_104.bin", "old"));
        QVERIFY(board.write("/mnt/disk1/t5_107.bin", "new"));
        QObject parent;
        board.fixedBattery(&parent, 3);
        {
            Updater updater(&parent);
            QCOMPARE(updater.createLog(), 0);
            QCOMPARE(updater.checkUpdateCondition(), 15);
            QCOMPARE(updater.packageVersion(), 104);
        }
        QVERIFY(!board.exists("/mnt/disk1/t5_104.bin"));
        QVERIFY(board.exists("/mnt/disk1/t5_107.bin"));
        const QString log = logText(board);
        QVERIFY2(log.contains("[NG] Low firmware version... Current : 105, New : 104"), qPrintable(log));

        Updater again(&parent);
        QCOMPARE(again.createLog(), 0);
        QCOMPARE(again.checkUpdateCondition(), 10);
        QCOMPARE(again.packageFileName(), QStringLiteral("t5_107.bin"));
        // The deletion line went out with the next message of that run.
    }

    // A relative link names a file beside /root/start.
    void relativeLink()
    {
        Board board(false, 0);
        QVERIFY(board.write("/root/kv_105", "fw", 0755));
        QVERIFY(board.link("/root/start", "kv_105"));
        QVERIFY(board.write("/mnt/disk1/t5_107.bin", "new"));
        QObject parent;
        board.fixedBattery(&parent, 2);
        Updater updater(&parent);
        QCOMPARE(updater.createLog(), 0);
        QCOMPARE(updater.checkUpdateCondition(), 10);
        QCOMPARE(updater.runningFirmwarePath(), QStringLiteral("/root/kv_105"));
        QCOMPARE(updater.runningVersion(), 105);
    }
};

QTEST_GUILESS_MAIN(tst_update_conditions)
#include "tst_update_conditions.moc"
