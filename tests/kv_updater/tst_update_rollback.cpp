// A whole update killed at each of its steps (a power loss), then the boot
// script's rollback at the next start: the tree that was there before comes
// back, and a kill before the firmware began to change asks for no
// rollback at all.  The update runs in a helper process (this program with
// --apply-helper) that a tool of the step stops in, and that the test kills.
//
// Safety as in tst_update_run: the platform layer, sysroot_guard in front of
// every file-changing tool, and no run as root.
#include "platform.h"
#include "sunxi_lradc.h"
#include "updater.h"
#include "updater_fixture.h"
#include "updater_timing.h"

#include <QProcess>
#include <QtTest>

#include <unistd.h>

using updater_test::Board;
using updater_test::Package;

namespace {

// The helper that the kill tests start and kill: one update run, nothing else.
int applyHelper(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("updater"));
    platform::applySettingsPath();
    updaterTiming().start_delay_ms = 0;
    QObject parent;
    auto* monitor = new sunxi_lradc(&parent);
    for (int i = 0; i < 50; ++i)
        monitor->lradc_calc_level(57);
    Updater updater(&parent);
    QObject::connect(&updater, &QThread::finished, &app, &QCoreApplication::quit);
    updater.startThread();
    return app.exec();
}

}  // namespace

class tst_update_rollback : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(::geteuid() != 0); }

    // Killed at each step (a power loss), then started again: the boot
    // script's rollback brings back the tree that was there before, and a
    // kill before the firmware began to change asks for no rollback.
    void killAtEachStep_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("call");
        QTest::addColumn<bool>("rollback");
        QTest::addColumn<bool>("added");  // the tree was copied over the root
        QTest::newRow("verify: md5sum") << "md5sum" << 1 << false << false;
        // The tree is unpacked before the first change.
        QTest::newRow("check: extract") << "tar" << 1 << false << false;
        QTest::newRow("backup: format") << "mke2fs" << 1 << false << false;
        QTest::newRow("backup: mount") << "mount" << 1 << false << false;
        QTest::newRow("backup: start script") << "sed" << 1 << false << false;
        QTest::newRow("backup: tar") << "tar" << 2 << false << false;
        QTest::newRow("remove: listed file") << "rm" << 1 << true << false;
        QTest::newRow("prepare: copy the tree") << "cp" << 1 << true << false;
        QTest::newRow("add: first file") << "cp" << 2 << true << true;
        // /root/app runs: the kill is stalled before its file is replaced.
        QTest::newRow("add: ending a running program") << "kill" << 1 << true << true;
        QTest::newRow("add: second file") << "cp" << 3 << true << true;
        QTest::newRow("run: script") << "" << 0 << true << true;
        QTest::newRow("sync") << "sync" << 1 << true << true;
    }

    void killAtEachStep()
    {
        QFETCH(QString, tool);
        QFETCH(int, call);
        QFETCH(bool, rollback);
        QFETCH(bool, added);

        Board board(true);
        updater_test::installRunningFirmware(board);
        if (tool == "kill")
            board.link("/proc/4242/exe", "/root/app");
        Package package(board);
        updater_test::describePackage(package);
        QVERIFY(package.build());
        if (tool.isEmpty())
            QVERIFY(board.write("/stall_script", ""));
        else
            board.stallAt(tool, call);
        const QMap<QString, QString> before = updater_test::firmware(board);

        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        setOwnProgram(helper, QCoreApplication::applicationFilePath(), {QStringLiteral("--apply-helper")});
        helper.start();
        QVERIFY(helper.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo::exists(board.reachedMarker()) || helper.state() == QProcess::NotRunning, 60000);
        QVERIFY2(QFileInfo::exists(board.reachedMarker()), helper.readAllStandardOutput().constData());
        helper.kill();
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);

        QCOMPARE(board.setting("kv_updater/update_state"), rollback ? QStringLiteral("start") : QString());
        if (added) {
            // The kill came after the tree replaced files: the rollback has
            // something to do.
            QCOMPARE(board.read("/etc/ombra.conf"), QByteArray("conf 107\n"));
        }
        const QByteArray printed = board.runRollback();
        QCOMPARE(printed.contains("Rollback to previous firmware!!!"), rollback);
        const QMap<QString, QString> after = updater_test::firmware(board);
        if (!rollback)
            QCOMPARE(after, before);
        // Every file the package replaced or removed is back as it was
        // (content, mode, link target), the running firmware included.
        for (auto it = before.begin(); it != before.end(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(),
                     qPrintable(it.key() + ": " + after.value(it.key())));
        // The backup restores and never deletes: what the package added stays.
        if (added) {
            QCOMPARE(board.read("/root/kv_107"), QByteArray("firmware 107\n"));
            QVERIFY(board.exists("/usr/lib/libombra.so"));
        }
        QVERIFY(!board.hasSetting("kv_updater/update_state"));
    }
};

int main(int argc, char** argv)
{
    updater_test::dropRootOrExit(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--apply-helper") == 0)
        return applyHelper(argc, argv);
    QCoreApplication app(argc, argv);
    tst_update_rollback test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_update_rollback.moc"
