// The condition check of the update thread: USB cable, battery, package file
// and version, in that order, each with its code and its log line; and the
// thread's operations that the run itself does not use (the update flag,
// deleting self-update images, the boot-script arrangement).  No real tool
// runs here; the tools folder holds only recording fakes.
#include "sunxi_lradc.h"
#include "updater.h"
#include "updater_fixture.h"
#include "updater_timing.h"

#include <QSignalSpy>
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
        QTest::addColumn<QByteArray>("usb");  // null: no USB-state file
        // 0..3 fixed, -1 empty, -2 not decided, -3 no converter, -4 fixed
        // from readings above the highest band (a full battery)
        QTest::addColumn<int>("battery");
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
        // Until the monitor has fixed a level it reads its starting value 3,
        // and so does a monitor that cannot read its converter: only a low
        // level refuses.
        QTest::newRow("battery not measured yet")
            << QByteArray("0\n") << -2 << 105 << one << 10 << 107 << "t5_107.bin"
            << "[OK] Battery level : 3(minimum >= 1)";
        QTest::newRow("battery converter missing")
            << QByteArray("0\n") << -3 << 105 << one << 10 << 107 << "t5_107.bin"
            << "[OK] Battery level : 3(minimum >= 1)";
        QTest::newRow("battery full (a mean of 62)")
            << QByteArray("0\n") << -4 << 105 << one << 10 << 107 << "t5_107.bin"
            << "[OK] Battery level : 3(minimum >= 1)";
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
        // Three characters that are no digits read as version 0: lower than
        // the running one, so the file is deleted.
        QTest::newRow("letters are version 0")
            << QByteArray("0\n") << 3 << 105 << QStringList{"t5_abc.bin"} << 15 << 0 << ""
            << "[NG] Low firmware version... Current : 105, New : 0";
        QTest::newRow("letters without a running firmware")
            << QByteArray("0\n") << 3 << 0 << QStringList{"t5_abc.bin"} << 10 << 0 << "t5_abc.bin"
            << "[OK] New firmware path : /mnt/disk1/t5_abc.bin, name : t5_abc.bin";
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
            if (battery == -4) {
                board.setBatteryReading(62);
                for (int i = 0; i < 50; ++i)
                    monitor->lradc_calc_level(62);
                // The readings fixed the level: the monitor stopped.
                QVERIFY(!monitor->is_scanning());
            }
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
        // A lower package is deleted; any other stays.
        for (const QString& entry : files) {
            if (!entry.contains(':'))
                QCOMPARE(board.exists("/mnt/disk1/" + entry), code != 15);
        }
        // Nothing of the check runs a tool.
        QVERIFY(board.calls().isEmpty());
    }

    // The check in the update's own thread while the battery monitor is
    // still taking its readings: it waits for the level the readings fix (a
    // low one refuses, whatever the starting value), and goes on as soon as
    // a level is known, however long it would be allowed to wait.
    void batteryInTheUpdateThread_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("knownBefore");  // fixed before the update starts
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("low, still measuring")
            << 0 << false << 16 << "[NG] Low battery. Battery level : 0(minimum >= 1";
        QTest::newRow("level 2, still measuring")
            << 2 << false << 13 << "[OK] Battery level : 2(minimum >= 1)";
        QTest::newRow("low, known before")
            << 0 << true << 16 << "[NG] Low battery. Battery level : 0(minimum >= 1";
        QTest::newRow("level 1, known before") << 1 << true << 13 << "[OK] Battery level : 1(minimum >= 1)";
    }

    void batteryInTheUpdateThread()
    {
        QFETCH(int, level);
        QFETCH(bool, knownBefore);
        QFETCH(int, code);
        QFETCH(QString, logLine);
        Board board(false);  // no package: a battery that passes ends with 13
        updaterTiming().start_delay_ms = 0;
        // Far longer than the test may take: the check must not wait it out.
        updaterTiming().battery_wait_ms = 24 * 3600 * 1000;
        QObject parent;
        if (knownBefore) {
            board.fixedBattery(&parent, level);
        } else {
            static const int readings[] = {47, 50, 53, 57};
            board.setBatteryReading(readings[level]);
            auto* monitor = new sunxi_lradc(&parent);
            QVERIFY(monitor->is_scanning());
        }
        Updater updater(&parent);
        QSignalSpy fail(&updater, &Updater::sig_update_fail);
        QSignalSpy finished(&updater, &QThread::finished);
        updater.startThread();
        QVERIFY(finished.wait(40000));
        QCOMPARE(fail.size(), 1);
        QCOMPARE(fail.first().first().toInt(), code);
        const QString log = logText(board);
        QVERIFY2(log.contains(logLine), qPrintable(log));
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

    void updateFlag()
    {
        Board board(false);
        Updater updater;
        QCOMPARE(updater.setUpdateFlag(), 30);
        QVERIFY(board.exists("/root/kv_is_updating"));
        QFile::remove(board.path("/root/kv_is_updating"));
        QVERIFY(QDir().mkpath(board.path("/root/kv_is_updating")));
        QCOMPARE(updater.setUpdateFlag(), -1);
    }

    void deleteImages()
    {
        Board board(false);
        QVERIFY(board.write("/mnt/disk1/kv_105.img", "image"));
        QVERIFY(board.write("/mnt/disk1/KV_107.IMG", "image"));
        QVERIFY(board.write("/mnt/disk1/t5_107.bin", "package"));
        QObject parent;
        board.fixedBattery(&parent, 1);
        Updater updater(&parent);
        board.setUsb("1\n");
        QCOMPARE(updater.deleteUpdateFW(), 12);
        QVERIFY(board.exists("/mnt/disk1/kv_105.img"));
        board.setUsb("0\n");
        QCOMPARE(updater.deleteUpdateFW(), 0);
        QVERIFY(!board.exists("/mnt/disk1/kv_105.img"));
        QVERIFY(!board.exists("/mnt/disk1/KV_107.IMG"));
        QVERIFY(board.exists("/mnt/disk1/t5_107.bin"));
        QCOMPARE(board.callNames(), QStringList{"sync"});
        QCOMPARE(updater.deleteUpdateFW(), 13);
    }

    // Unpacking the package file, which the boot script does before the
    // updater starts: the old folder goes, the zip archive is unpacked.
    void uncompress()
    {
        Board board(false);
        board.root().addTool("rm");
        board.root().addTool("unzip");
        QVERIFY(board.write("/mnt/disk1/t5_107.bin", "PK"));
        QObject parent;
        board.fixedBattery(&parent, 3);
        Updater updater(&parent);
        QCOMPARE(updater.createLog(), 0);
        QCOMPARE(updater.checkUpdateCondition(), 10);
        QCOMPARE(updater.updateApp_Uncompress(), 0);
        const QString root = board.root().root();
        QCOMPARE(board.calls(), (QList<QStringList>{{"rm", "-rf", "--", root + "/tmp/t5_107"},
                                                    {"unzip", "-q", root + "/mnt/disk1/t5_107.bin", "-d",
                                                     root + "/tmp/t5_107"}}));
        QVERIFY(QFileInfo(board.path("/tmp/t5_107")).isDir());
        board.root().setToolExit("unzip", 9);
        QCOMPARE(updater.updateApp_Uncompress(), 72);
    }

    // The boot-script arrangement: each edit once, then found in place.
    void arrangement()
    {
        Board board(false);
        board.root().addTool("cp");
        board.root().addTool("rm");
        const QByteArray script =
            "#!/bin/sh\n"
            "# Start!\n"
            "FW=$(find /mnt/disk1/ -regex '.*/kv_[0-9]*.img')\n"
            "cp /mnt/disk1/kv_107.img /tmp/\n"
            "/root/kv_updater &\n";
        QVERIFY(board.write("/root/launch/start2.sh", script, 0755));
        QVERIFY(board.write("/root/kv_110", "newer updater", 0755));
        QVERIFY(board.write("/root/kv_101", "retired", 0755));
        {
            Updater updater;
            QCOMPARE(updater.createLog(), 0);
            QCOMPARE(updater.prepareUpdate(), 40);
        }
        const QString text = QString::fromUtf8(board.read("/root/launch/start2.sh"));
        QVERIFY(text.contains("cp /mnt/disk1/t5_107.bin /tmp/\n"));
        QVERIFY(text.contains("find /mnt/disk1/ -maxdepth 1 -regex"));
        QVERIFY(text.contains("\ncp /root/kv_updater /tmp/kv_updater\n/tmp/kv_updater &\n"));
        // The rollback lines come right after "# Start!".
        QVERIFY(text.contains("# Start!\n# Roll back a firmware update"));
        QVERIFY(text.contains("if [ \"$UPDATE_RESULT\" != \"ok\" ] && [ -f /backup/backup.tar ]; then"));
        QVERIFY(text.contains("tar -xpf /backup/backup.tar -C /"));
        QVERIFY(text.contains("echo \"Rollback to previous firmware!!!\""));
        QCOMPARE(QFileInfo(board.path("/root/launch/start2.sh")).permissions(),
                 QFileInfo(board.path("/root/kv_110")).permissions());
        const QString root = board.root().root();
        QCOMPARE(board.calls(),
                 (QList<QStringList>{{"cp", "-p", "--", root + "/root/kv_110", root + "/root/kv_updater"},
                                     {"rm", "-f", "--", root + "/root/kv_101"}}));
        QCOMPARE(board.setting("kv_updater/kv_110_equals_updater"), QStringLiteral("true"));
        const QString log = QString::fromUtf8(board.read("/tmp/update.log"));
        QVERIFY(log.contains("\n\n- ARRANGEMENT -\n"));
        QCOMPARE(log.count("[OK] "), 7);

        // Once more: every edit is in place already.
        QFile::remove(board.path("/root/kv_101"));
        board.root().clearToolCalls();
        {
            Updater updater;
            QCOMPARE(updater.createLog(), 0);
            QCOMPARE(updater.prepareUpdate(), 40);
        }
        QCOMPARE(QString::fromUtf8(board.read("/root/launch/start2.sh")), text);
        QVERIFY(board.calls().isEmpty());
        const QString again = QString::fromUtf8(board.read("/tmp/update.log"));
        QCOMPARE(again.count("[ALREADY APPLIED] "), 5);
        QCOMPARE(again.count("[NA] "), 1);
        QVERIFY(again.contains("[NA] rm /root/kv_101"));
    }
};

QTEST_GUILESS_MAIN(tst_update_conditions)
#include "tst_update_conditions.moc"
