// Whole update runs with the real tar, md5sum, openssl, cp, rm, mv and sed
// in a temporary sysroot: a good package from end to end, each failure with
// the state it leaves and its enciphered log, and a kill at each step
// followed by the boot script's rollback.
//
// Safety: every board path goes through the platform layer; every
// file-changing tool of the tools folder is wrapped in sysroot_guard, which
// refuses absolute paths outside the sysroot; run as root, this program
// first starts itself again as "nobody".  mke2fs, mount, kill, killall,
// sync, poweroff and the other board tools are recording fakes.
#include "platform.h"
#include "sunxi_lradc.h"
#include "tar_listing.h"
#include "updater.h"
#include "updater_fixture.h"
#include "updater_timing.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>

using updater_test::Board;
using updater_test::Package;
using updater_test::TarWriter;
using namespace updater_test;

class tst_update_run : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The whole runs never run as root (dropRootOrExit in main).
        QVERIFY(::geteuid() != 0);
    }

    void init() { updaterTiming() = updater_timing(); }

    void goodPackage()
    {
        Board board(true);
        installRunningFirmware(board);
        Package package(board);
        describePackage(package);
        QVERIFY(package.build());
        QVERIFY(board.write("/mnt/disk1/log_update", "log of an earlier failure"));

        QCOMPARE(runUpdate(board), 70);

        // The new tree, with modes and links as the package has them.
        QCOMPARE(board.read("/root/kv_107"), QByteArray("firmware 107\n"));
        QCOMPARE(modeOf(board.path("/root/kv_107")), 0755);
        char target[256] = {};
        QVERIFY(::readlink(QFile::encodeName(board.path("/root/start")).constData(), target, 255) > 0);
        QCOMPARE(QString(target), QStringLiteral("/root/kv_107"));
        QCOMPARE(board.read("/root/app"), QByteArray("app 1.0.7\n"));
        QCOMPARE(board.read("/etc/ombra.conf"), QByteArray("conf 107\n"));
        QCOMPARE(modeOf(board.path("/etc/ombra.conf")), 0640);
        QVERIFY(QFileInfo(board.path("/usr/lib/libombra.so")).isSymLink());
        QCOMPARE(board.read("/usr/lib/libombra.so"), QByteArray("lib 107\n"));
        QCOMPARE(board.read("/root/bin/tool"), QByteArray("tool\n"));
        QVERIFY(!board.exists("/root/old_tool"));
        QCOMPARE(board.read("/root/data/settings.conf"), QByteArray("user settings\n"));
        // The script ran, made runnable by its owner and readable by all.
        QCOMPARE(board.read("/root/update_marker"), QByteArray("done\n"));
        QCOMPARE(modeOf(board.path("/tmp/t5_107/updates/root/scripts/post_update.sh")), 0744);

        // The backup holds what the update removed or replaced, and the
        // running firmware; nothing the update only added.
        const QString backup = board.path("/backup/backup.tar");
        QCOMPARE(archiveMembers(backup),
                 (QSet<QString>{"./root/old_tool", "./root/app", "./root/start", "./etc/ombra.conf",
                                "./usr/lib/libombra.so.1", "./root/kv_105"}));
        QCOMPARE(memberContent(backup, "./root/app"), QByteArray("app 1.0.5\n"));
        QVERIFY(!board.exists("/backup/backup.tar.part"));

        QCOMPARE(board.setting("kv_updater/update_state"), QStringLiteral("ok"));
        QCOMPARE(board.setting("kv_updater/old_fw"), QStringLiteral("/root/kv_105"));
        QVERIFY(!board.exists("/mnt/disk1/t5_107.bin"));
        QVERIFY(!board.exists("/mnt/disk1/t5+_107.bin"));
        QVERIFY(!board.exists("/mnt/disk1/log_update"));
        QVERIFY(
            board.read("/etc/init.d/rcS")
                .contains("mount /dev/nanda /boot\nmount -t ext4 -o noatime -o nodiratime -o barrier=0 -o "
                          "noauto_da_alloc /dev/nande /backup\n"));

        // The tools, in order.
        const QString root = board.root().root();
        const QList<QStringList> calls = board.calls();
        QStringList names;
        for (const QStringList& call : calls)
            names << call.first();
        // The tree is unpacked (tar's verdict heard) before anything changes.
        QCOMPARE(names, (QStringList{"md5sum", "tar", "mke2fs", "mount", "sed", "tar", "rm", "cp", "cp", "cp",
                                     "post_update.sh", "sync"}));
        QCOMPARE(calls[0], (QStringList{"md5sum", "-c", "-"}));
        QCOMPARE(calls[1], (QStringList{"tar", "-x", "-f", root + "/tmp/t5_107/updates.tar", "-C",
                                        root + "/tmp/t5_107/updates"}));
        QCOMPARE(calls[2], (QStringList{"mke2fs", "-c", "--", root + "/dev/nande"}));
        QCOMPARE(calls[3], (QStringList{"mount", "-t", "ext4", "--", root + "/dev/nande", root + "/backup"}));
        QCOMPARE(calls[5], (QStringList{"tar", "-c", "-p", "-f", root + "/backup/backup.tar.part", "-C",
                                        root + "/", "-T", root + "/tmp/backup.txt"}));
        QCOMPARE(calls[6], (QStringList{"rm", "-rf", "--", root + "/root/old_tool"}));
        QCOMPARE(calls[7], (QStringList{"cp", "-a", "--", root + "/tmp/t5_107/updates/etc",
                                        root + "/tmp/t5_107/updates/root", root + "/tmp/t5_107/updates/usr",
                                        root + "/"}));
        QCOMPARE(calls[8], (QStringList{"cp", "-dp", "--", root + "/tmp/t5_107/updates/root/bin/tool",
                                        root + "/root/bin/tool"}));
        // The package's script runs from the tools folder, never on the host.
        QCOMPARE(calls[10], QStringList{"post_update.sh"});
        QCOMPARE(calls[11], QStringList{"sync"});

        // The log went through every step and stays in /tmp only.
        const QString log = QString::fromUtf8(board.read("/tmp/update.log"));
        int at = 0;
        for (const char* heading :
             {"***** OMBRA USER FIRMWARE UPDATE LOG *****", "- UPDATE CONDITION -",
              "[OK] UPDATE_CONDITION_OK!", "- UPDATE -", ">>> Verifying update firmware...",
              ">>> Set update list files...", ">>> Backup files...", ">>> Removing unnecessary files...",
              ">>> Extracting update files...", ">>> Copying update files...", ">>> Run extra stuffs...",
              ">>> Syncing disk..."}) {
            const int next = log.indexOf(QLatin1String(heading), at);
            QVERIFY2(next >= 0, heading);
            at = next;
        }
        QVERIFY(!log.contains("UPDATE FAIL"));
        QVERIFY(!log.contains("[NG]") || log.contains("[NG] test -d /backup/"));
    }

    // Each failure: its code, the state it leaves for the boot script, its
    // log on the storage (enciphered, and readable with the pass phrase),
    // and what the boot script's rollback then makes of the device.
    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("needle");

        QTest::newRow("bad checksum") << "checksum"
                                      << "" << 73 << false << "[NG] md5sum -c - < /tmp/t5_107/md5sum";
        QTest::newRow("file left out of the checksum list")
            << "unlisted"
            << "" << 73 << false << "[NG] Not in the checksum list : /tmp/t5_107/extra.sh";
        QTest::newRow("link in the package") << "link"
                                             << "" << 73 << false << "[NG] Not a plain file in the package";
        QTest::newRow("no lists") << "nolists"
                                  << "" << 74 << false << "[NG] No list file...";
        QTest::newRow("remove list: the root") << "remove"
                                               << "/" << 74 << false << "[NG] Invalid line in";
        QTest::newRow("remove list: up") << "remove"
                                         << "/root/../etc" << 74 << false << "[NG] Invalid line in";
        QTest::newRow("remove list: wildcard") << "remove"
                                               << "/root/*" << 74 << false << "[NG] Invalid line in";
        QTest::newRow("add list: relative") << "add"
                                            << "root/app" << 74 << false << "[NG] Invalid line in";
        QTest::newRow("run list: up") << "run"
                                      << "/root/../../bin/sh" << 74 << false << "[NG] Invalid line in";
        // Text for a shell is only a file name now: there is no such file.
        QTest::newRow("run list: shell text")
            << "run"
            << "/root/x; reboot" << 81 << false
            << "[NG] There is no file to run in this path : /tmp/t5_107/updates/root/x; reboot";
        QTest::newRow("archive: up") << "archive"
                                     << "up" << 73 << false << "[NG] Refused archive";
        QTest::newRow("archive: absolute") << "archive"
                                           << "absolute" << 73 << false << "[NG] Refused archive";
        QTest::newRow("archive: below a link") << "archive"
                                               << "belowlink" << 73 << false << "[NG] Refused archive";
        QTest::newRow("script fails")
            << "script"
            << "fail_script" << 81 << true << "[NG] /tmp/t5_107/updates/root/scripts/post_update.sh (exit 3)";
        QTest::newRow("script hangs") << "script"
                                      << "hang_script" << 81 << true
                                      << "[NG] /tmp/t5_107/updates/root/scripts/post_update.sh (timed out)";
        // A tool failing after the first change; the log keeps its words.
        QTest::newRow("copy fails")
            << "fail"
            << "cp" << 80 << true
            << "error output : cp: error writing '/root/kv_107': No space left on device";
        QTest::newRow("removal fails")
            << "fail"
            << "rm" << 78 << true
            << "error output : rm: cannot remove '/root/old_tool': Device or resource busy";
        // What the package lacks is found before anything changes.
        QTest::newRow("script missing")
            << "runmissing"
            << "" << 81 << false
            << "[NG] There is no file to run in this path : /tmp/t5_107/updates/root/nope.sh";
        QTest::newRow("script outside the tree")
            << "runlink"
            << "" << 81 << false << "[NG] Not inside the update tree : /tmp/t5_107/updates/root/run_me";
        QTest::newRow("add source missing")
            << "addmissing"
            << "" << 80 << false
            << "[NG] It doesn't have the file to be copied : /tmp/t5_107/updates/root/nope";
        QTest::newRow("updates folder left over")
            << "leftover"
            << "" << 80 << false
            << "[NG] An updates folder is left from an earlier run : /tmp/t5_107/updates";
        QTest::newRow("run list missing") << "norun"
                                          << "" << 81 << false << "[NA] Invalid run.txt...";
        QTest::newRow("add list missing") << "noadd"
                                          << "" << 62 << false << "[NG] Invalid list... /tmp/t5_107/add.txt";
        QTest::newRow("USB connected") << "usb"
                                       << "" << 12 << false << "[NG] USB is connected...";
    }

    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, detail);
        QFETCH(int, code);
        QFETCH(bool, changed);
        QFETCH(QString, needle);

        Board board(true);
        installRunningFirmware(board);
        QVERIFY(writeOlderBackup(board));
        Package package(board);
        describePackage(package);
        if (kind == "nolists")
            package.lists = false;
        if (kind == "remove")
            package.remove << detail;
        if (kind == "add")
            package.add << detail;
        if (kind == "run")
            package.run << detail;
        if (kind == "runmissing")
            package.run << "/root/nope.sh";
        if (kind == "runlink") {
            package.symlink("root/run_me", "/bin/true");
            package.run << "/root/run_me";
        }
        if (kind == "addmissing")
            package.add << "/root/nope";
        if (kind == "archive") {
            TarWriter w;
            w.folder("./root/");
            w.file("./root/app", "app 1.0.7\n", 0755);
            if (detail == "up")
                w.file("./root/../../evil", "x");
            if (detail == "absolute")
                w.file("/evil", "x");
            if (detail == "belowlink") {
                w.symlink("./root/out", "/");
                w.file("./root/out/evil", "x");
            }
            package.archive = w.finish();
        }
        QVERIFY(package.build());
        const QString dir = board.path(package.dir()) + '/';
        if (kind == "norun" || kind == "noadd") {
            // Left out of the package (and of its checksum list).
            const QString list = kind == "norun" ? "run.txt" : "add.txt";
            QVERIFY(QFile::remove(dir + list));
            QByteArray sums = board.read(package.dir() + "md5sum");
            QList<QByteArray> lines = sums.split('\n');
            lines.erase(std::remove_if(lines.begin(), lines.end(),
                                       [&](const QByteArray& l) { return l.endsWith("  " + list.toUtf8()); }),
                        lines.end());
            QVERIFY(board.write(package.dir() + "md5sum", lines.join('\n')));
        }
        if (kind == "checksum") {
            QFile f(dir + "updates.tar");
            QVERIFY(f.open(QIODevice::Append));
            f.write("x");
        }
        if (kind == "unlisted")
            QVERIFY(board.write(package.dir() + "extra.sh", "#!/bin/sh\n"));
        if (kind == "link")
            QVERIFY(QFile::link("/etc/hostname", dir + "evil"));
        if (kind == "script")
            QVERIFY(board.write("/" + detail, ""));
        // The cap bounds every command, not the script alone: it is far
        // above what the other commands take on a loaded machine, and far
        // below the stand-in's 30 s hang.
        if (kind == "script" && detail == "hang_script")
            updaterTiming().command_timeout_cap_ms = 10000;
        // The copy of the tree is cp's first call; the removal rm's second
        // (its first empties the backup area).
        if (kind == "fail" && detail == "cp")
            board.failAt("cp", 1, "cp: error writing '/root/kv_107': No space left on device\n");
        if (kind == "fail" && detail == "rm")
            board.failAt("rm", 2, "rm: cannot remove '/root/old_tool': Device or resource busy\n");
        if (kind == "leftover")
            QVERIFY(QDir().mkpath(dir + "updates"));
        if (kind == "usb")
            board.setUsb("1\n");
        const QMap<QString, QString> before = firmware(board);

        QCOMPARE(runUpdate(board), code);

        // Every failure is recorded; before the firmware began to change the
        // backup of the update before is set aside, so that the rollback
        // finds nothing to restore.
        QCOMPARE(board.setting("kv_updater/update_state"), QStringLiteral("ng"));
        QVERIFY(!board.hasSetting("kv_updater/old_fw"));
        // The package stays on the storage whatever step failed: the next
        // start finds it again.
        QVERIFY(board.exists("/mnt/disk1/t5_107.bin"));
        QVERIFY(board.exists("/mnt/disk1/t5+_107.bin"));
        if (!changed) {
            QCOMPARE(firmware(board), before);
            QVERIFY(!board.exists("/backup/backup.tar"));
            QCOMPARE(memberContent(board.path("/backup/backup.tar.old"), "./root/app"),
                     QByteArray("app 1.0.3\n"));
        }
        QVERIFY(!board.exists("/evil") && !board.exists("/root/evil"));
        QVERIFY(!QFileInfo::exists(QDir(board.root().root()).absoluteFilePath("../evil")));
        QVERIFY(board.root().toolCalls("reboot").isEmpty());

        // The log, enciphered on the storage.
        const QByteArray log = board.read("/tmp/update.log");
        QVERIFY2(log.contains(needle.toUtf8()), log.constData());
        QVERIFY(log.contains(code < 60 ? "UPDATE FAIL! UPDATE_CONDITION_NG"
                                       : "UPDATE FAIL! UPDATE_MOVE_NEW_APP_NG"));
        QVERIFY(log.endsWith("\n\n- SAVING LOG -\n...\n\n"));
        QCOMPARE(board.decipheredLog(), log);
        QVERIFY(board.read("/mnt/disk1/log_update") != log);
        QVERIFY(board.read("/mnt/disk1/log_update").startsWith("Salted__"));

        // The boot script's rollback at the next start.
        const QByteArray rollback = board.runRollback();
        QCOMPARE(rollback.contains("Rollback to previous firmware!!!"), changed);
        const QMap<QString, QString> after = firmware(board);
        for (auto it = before.begin(); it != before.end(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(),
                     qPrintable(it.key() + ": " + after.value(it.key())));
        QCOMPARE(board.read("/root/app"), QByteArray("app 1.0.5\n"));
    }

    // A failure before any change where the backup of the update before was
    // already set aside once: the older one gives way to it.
    void failureWithBackupAlreadySetAside()
    {
        Board board(true);
        installRunningFirmware(board);
        QVERIFY(writeOlderBackup(board));
        {
            TarWriter oldest;
            oldest.file("./root/app", "app 1.0.1\n", 0755);
            QVERIFY(board.write("/backup/backup.tar.old", oldest.finish()));
        }
        Package package(board);
        describePackage(package);
        package.run << "/root/nope.sh";
        QVERIFY(package.build());
        const QMap<QString, QString> before = firmware(board);
        QCOMPARE(runUpdate(board), 81);
        QCOMPARE(firmware(board), before);
        QVERIFY(!board.exists("/backup/backup.tar"));
        QCOMPARE(memberContent(board.path("/backup/backup.tar.old"), "./root/app"),
                 QByteArray("app 1.0.3\n"));
        QVERIFY(QString::fromUtf8(board.read("/tmp/update.log"))
                    .contains("[OK] mv /backup/backup.tar /backup/backup.tar.old"));
        QVERIFY(!board.runRollback().contains("Rollback to previous firmware!!!"));
        QCOMPARE(board.read("/root/app"), QByteArray("app 1.0.5\n"));
    }

    // The log a failed condition leaves on the storage, deciphered, line by
    // line, and the commands that saved it.
    void conditionFailureLog()
    {
        Board board(true);
        Package package(board);
        describePackage(package);
        QVERIFY(package.build());
        board.setUsb("1\n");
        QCOMPARE(runUpdate(board), 12);
        const QString log = QString::fromUtf8(board.decipheredLog());
        QStringList marked;
        for (const QString& line : log.split('\n')) {
            if (line.contains("[OK] ") || line.contains("[NG] "))
                marked << line.mid(line.indexOf(" - ") + 3);
        }
        QCOMPARE(marked, (QStringList{"[OK] Open usb connection...", "[NG] USB is connected..."}));
        QVERIFY(log.contains("\n\nUPDATE FAIL! UPDATE_CONDITION_NG\n"));
        QVERIFY(log.contains("\n\n\n- SAVING LOG -\n...\n"));
        QVERIFY(!log.contains("SVN code revision"));
        QVERIFY(!log.contains("start firmware update..."));
        // The saving commands: the pass phrase goes on standard input only.
        const QString root = board.root().root();
        const QList<QStringList> calls = board.calls();
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls[0], (QStringList{"openssl", "enc", "-aes-256-cbc", "-pass", "stdin", "-in",
                                        root + "/tmp/update.log", "-out", root + "/tmp/log_update"}));
        QCOMPARE(calls[1],
                 (QStringList{"cp", "--", root + "/tmp/log_update", root + "/mnt/disk1/log_update"}));
        QCOMPARE(calls[2], QStringList{"sync"});
    }

    void passPhraseSetting()
    {
        Board board(true);
        {
            QSettings settings;
            settings.setValue("kv_updater/log_passphrase", "another-phrase");
        }
        board.setUsb("1\n");
        QCOMPARE(runUpdate(board), 12);
        // Deciphered with the default phrase it is not the log.  (A wrong
        // key is refused by the padding check only about 255 times in 256;
        // otherwise it yields noise, never the log's text.)
        QVERIFY(!board.decipheredLog().contains("USB is connected"));
        QVERIFY(board.decipheredLog("another-phrase").contains("[NG] USB is connected..."));
        for (const QStringList& call : board.calls())
            QVERIFY(!call.join(' ').contains("phrase"));
    }

    // A "t5_" package whose "t5+_" twin is not there: nothing to delete.
    void twinMissing()
    {
        Board board(true);
        installRunningFirmware(board);
        Package package(board);
        describePackage(package);
        package.twin = false;
        QVERIFY(package.build());
        QCOMPARE(runUpdate(board), 70);
        QVERIFY(!board.exists("/mnt/disk1/t5_107.bin"));
        QVERIFY(!QString::fromUtf8(board.read("/tmp/update.log")).contains("t5+_107.bin"));
    }

    // Programs running a file that is replaced are ended by their ids, and
    // only those running that very file: never init, the updater or a
    // process it descends from, never busybox (whose applets are links to
    // it), nothing for a folder, and nothing through a link.
    void runningProgramsEndedById()
    {
        Board board(true);
        installRunningFirmware(board);
        board.write("/bin/busybox", "busybox\n", 0755);
        board.link("/usr/bin/telnet", "../../bin/busybox");  // an applet
        board.write("/root/tools/helper", "helper\n", 0755);
        board.link("/root/app_link", "app");  // a link to a running program
        const qint64 self = QCoreApplication::applicationPid();
        const qint64 parent = ::getppid();
        const qint64 grandparent = 7000;  // an ancestor known only from /proc
        board.link("/proc/4242/exe", "/root/app");
        board.link("/proc/4343/exe", "/usr/bin/app");         // the same name, another file
        board.link("/proc/4444/exe", "/root/app (deleted)");  // a file already replaced
        board.link("/proc/5555/exe", "/root/old_tool");
        board.link("/proc/1/exe", "/root/app");  // init
        board.link(QStringLiteral("/proc/%1/exe").arg(self), "/root/app");
        board.write(QStringLiteral("/proc/%1/stat").arg(self),
                    QStringLiteral("%1 (tst update) R %2 1 1").arg(self).arg(grandparent).toUtf8());
        board.link(QStringLiteral("/proc/%1/exe").arg(parent), "/root/app");
        board.link(QStringLiteral("/proc/%1/exe").arg(grandparent), "/root/old_tool");
        // Ancestors further up, known only from /proc (names with blanks and
        // parentheses among them): each runs a listed program, none is ended.
        QList<qint64> further;
        for (qint64 id = grandparent; id < grandparent + 600; id += 100) {
            const qint64 up = id + 100 < grandparent + 600 ? id + 100 : 1;
            board.write(QStringLiteral("/proc/%1/stat").arg(id),
                        QStringLiteral("%1 (sh (%2) x) S %3 1 1").arg(id).arg(id % 7).arg(up).toUtf8());
            if (id != grandparent) {
                board.link(QStringLiteral("/proc/%1/exe").arg(id), id % 200 ? "/root/app" : "/root/old_tool");
                further << id;
            }
        }
        board.link("/proc/300/exe", "/bin/busybox");        // an applet running
        board.link("/proc/302/exe", "/root/tools/helper");  // below a folder that goes
        board.write("/proc/mounts", "/dev/nanda /boot vfat rw 0 0\n");
        board.root().setToolResponder("kill",
                                      "for p in \"$@\"; do case \"$p\" in -*) ;; *) rm -rf -- "
                                      "\"$OMBRA_SYSROOT/proc/$p\" ;; esac; done\n");
        Package package(board);
        describePackage(package);
        package.remove << "/usr/bin/telnet"
                       << "/root/tools"
                       << "/root/app_link";
        // A new busybox: its processes (init among them) run on.
        package.file("bin/busybox", "busybox 2\n", 0755);
        package.add << "/bin/busybox";
        QVERIFY(package.build());

        QCOMPARE(runUpdate(board), 70);
        const QList<QStringList> calls = board.calls();
        const QString root = board.root().root();
        int killOld = -1, removeOld = -1, killApp = -1, copyApp = -1;
        QStringList signalled;
        for (int i = 0; i < calls.size(); ++i) {
            if (calls[i].value(0) == "kill")
                signalled << calls[i].mid(2);
            if (calls[i] == QStringList{"kill", "-TERM", "5555"})
                killOld = i;
            if (calls[i] == QStringList{"rm", "-rf", "--", root + "/root/old_tool"})
                removeOld = i;
            if (calls[i] == QStringList{"kill", "-TERM", "4242"})
                killApp = i;
            if (calls[i] ==
                QStringList{"cp", "-dp", "--", root + "/tmp/t5_107/updates/root/app", root + "/root/app"})
                copyApp = i;
        }
        QVERIFY(killOld >= 0 && killOld < removeOld);
        QVERIFY(killApp >= 0 && killApp < copyApp);
        QCOMPARE(signalled, (QStringList{"5555", "4242"}));
        QVERIFY(board.root().toolCalls("killall").isEmpty());
        for (const qint64 spared : QList<qint64>{qint64(1), self, parent, grandparent, qint64(300),
                                                 qint64(302), qint64(4343), qint64(4444)} +
                                       further)
            QVERIFY2(board.exists(QStringLiteral("/proc/%1/exe").arg(spared)),
                     qPrintable(QString::number(spared)));
        // The listed applet, folder and link went all the same.
        QVERIFY(!board.exists("/usr/bin/telnet"));
        QVERIFY(!board.exists("/root/tools"));
        QVERIFY(!board.exists("/root/app_link"));
        QCOMPARE(board.read("/bin/busybox"), QByteArray("busybox 2\n"));
        const QString log = QString::fromUtf8(board.read("/tmp/update.log"));
        QVERIFY(log.contains("[OK] running : /root/app (process 4242)"));
        // Nothing ran the link, the folder or the applet as such.
        QVERIFY(!log.contains("running : /root/app_link"));
        QVERIFY(!log.contains("running : /root/tools"));
        QVERIFY(!log.contains("running : /usr/bin/telnet"));
        QVERIFY(!log.contains("running : /bin/busybox"));
    }

    // A program asked to end is given its time, five seconds at most:
    // nothing replaces its file before it has ended, unless it takes longer
    // than that.  The fake program ends some time after it was asked to, on
    // the wait's own clock, which the test drives: no real waiting, and no
    // race with a loaded machine.
    void stopWaitsForTheProgramToEnd_data()
    {
        QTest::addColumn<int>("endsAfter");  // ms after it was asked to
        QTest::addColumn<bool>("waited");    // the copy came after its end
        QTest::newRow("ends after 1 s") << 1000 << true;
        QTest::newRow("ends just before 5 s") << 4950 << true;
        QTest::newRow("ends just after 5 s") << 5050 << false;
    }

    void stopWaitsForTheProgramToEnd()
    {
        QFETCH(int, endsAfter);
        QFETCH(bool, waited);
        Board board(true);
        installRunningFirmware(board);
        board.link("/proc/4242/exe", "/root/app");
        board.write("/proc/mounts", "/dev/nanda /boot vfat rw 0 0\n");
        Package package(board);
        describePackage(package);
        QVERIFY(package.build());

        qint64 clock = 0;
        qint64 askedAt = -1;
        int endedAfterCalls = -1;
        updaterTiming().clock = [&] { return clock; };
        updaterTiming().pause = [&](int ms) {
            if (askedAt < 0)
                askedAt = clock;  // the first pause follows the request to end
            clock += ms;
            if (endedAfterCalls < 0 && clock - askedAt >= endsAfter) {
                // The program ends (this runs in the update thread: no
                // checks here).
                QDir(board.path("/proc/4242")).removeRecursively();
                endedAfterCalls = board.calls().size();
            }
        };
        QCOMPARE(runUpdate(board), 70);
        updaterTiming() = updater_timing();

        const QList<QStringList> calls = board.calls();
        const QString root = board.root().root();
        int asked = -1, copied = -1;
        for (int i = 0; i < calls.size(); ++i) {
            if (calls[i] == QStringList{"kill", "-TERM", "4242"})
                asked = i;
            if (calls[i] ==
                QStringList{"cp", "-dp", "--", root + "/tmp/t5_107/updates/root/app", root + "/root/app"})
                copied = i;
        }
        QVERIFY(asked >= 0);
        QCOMPARE(board.root().toolCalls("kill").size(), 1);
        if (waited) {
            QVERIFY2(endedAfterCalls >= 0, "the program was not given the time it takes to end");
            QVERIFY(asked < endedAfterCalls);
            // Nothing was called between the request and the end; the copy
            // came after the end.
            QCOMPARE(endedAfterCalls, asked + 1);
            QVERIFY(copied >= endedAfterCalls);
            // It did not wait longer than the program took.
            QVERIFY(clock - askedAt < endsAfter + 200);
        } else {
            // Given up after five seconds: the copy came while it ran.
            QVERIFY(endedAfterCalls < 0);
            QVERIFY(copied > asked);
            QVERIFY2(clock - askedAt >= 5000 && clock - askedAt < endsAfter,
                     qPrintable(QString::number(clock - askedAt)));
        }
    }

    // A backup area that is already mounted is never formatted, and a start
    // script that mounts it already is left alone.
    void backupAreaInUse()
    {
        Board board(true);
        installRunningFirmware(board);
        board.write("/proc/mounts", "/dev/nanda /boot vfat rw 0 0\n/dev/nande /mnt/spare ext4 rw 0 0\n");
        board.write("/etc/init.d/rcS", "mount /dev/nanda /boot\nmount -t ext4 /dev/nande /backup\n", 0755);
        Package package(board);
        describePackage(package);
        QVERIFY(package.build());
        QCOMPARE(runUpdate(board), 70);
        QVERIFY(board.root().toolCalls("mke2fs").isEmpty());
        QVERIFY(board.root().toolCalls("sed").isEmpty());
        QCOMPARE(board.root().toolCalls("mount").size(), 1);
        QCOMPARE(board.read("/etc/init.d/rcS"),
                 QByteArray("mount /dev/nanda /boot\nmount -t ext4 /dev/nande /backup\n"));
    }

    // A second update: the backup area is there; the old backup is replaced.
    void secondUpdate()
    {
        Board board(true);
        installRunningFirmware(board);
        board.write("/backup/backup.tar", "old backup");
        board.write("/backup/stale", "left from long ago");
        Package package(board);
        describePackage(package);
        QVERIFY(package.build());
        QCOMPARE(runUpdate(board), 70);
        QVERIFY(board.root().toolCalls("mke2fs").isEmpty());
        QVERIFY(board.root().toolCalls("mount").isEmpty());
        QVERIFY(!board.exists("/backup/stale"));
        QVERIFY(archiveMembers(board.path("/backup/backup.tar")).contains("./root/app"));
    }

    // The tree's members as tar unpacks them: of two pax headers in a row
    // only the later counts, so the member is /etc/ombra.conf, which the
    // backup must hold, and not the name of the earlier header.
    void archiveHeadersAsTarReadsThem()
    {
        Board board(true);
        installRunningFirmware(board);
        Package package(board);
        TarWriter w;
        w.folder("./");
        w.pax({{"path", "root/fine.txt"}});
        w.pax({{"comment", "x"}});
        w.file("./etc/ombra.conf", "conf 107\n");
        package.archive = w.finish();
        QVERIFY(package.build());

        QCOMPARE(runUpdate(board), 70);
        QCOMPARE(board.read("/etc/ombra.conf"), QByteArray("conf 107\n"));
        QVERIFY(!board.exists("/root/fine.txt"));
        const QString backup = board.path("/backup/backup.tar");
        QVERIFY(archiveMembers(backup).contains("./etc/ombra.conf"));
        QCOMPARE(memberContent(backup, "./etc/ombra.conf"), QByteArray("conf 105\n"));
    }

    // The net itself: a wrapped tool refuses paths outside the sysroot.
    void guardRefusesOutside()
    {
        Board board(true);
        QTemporaryDir outside;
        const QString target = outside.filePath("written");
        board.write("/tmp/source", "x");
        const QString tools = board.root().toolsDir();
        auto run = [&](const QString& tool, const QStringList& args) {
            QProcess p;
            p.start(tools + '/' + tool, args);
            p.waitForFinished(10000);
            return p.exitCode();
        };
        QCOMPARE(run("cp", {"--", board.path("/tmp/source"), target}), 126);
        QCOMPARE(run("cp", {"--", board.path("/tmp/source"), board.root().root() + "/tmp/../../written"}),
                 126);
        QCOMPARE(run("tar", {"-cf", board.path("/tmp/a.tar"), "-C" + outside.path(), "."}), 126);
        QCOMPARE(run("tar", {"-cf", board.path("/tmp/a.tar"), "--directory=" + outside.path(), "."}), 126);
        board.write("/tmp/list", "/etc/passwd\n");
        QCOMPARE(run("tar",
                     {"-cf", board.path("/tmp/a.tar"), "-C", board.path("/"), "-T", board.path("/tmp/list")}),
                 126);
        QVERIFY(board.link("/tmp/out", outside.path()));
        QCOMPARE(run("cp", {"--", board.path("/tmp/source"), board.path("/tmp/out/written")}), 126);
        // A link as the last part: cp and openssl write through it.
        QVERIFY(board.link("/tmp/log_update", target));
        QCOMPARE(run("cp", {"--", board.path("/tmp/source"), board.path("/tmp/log_update")}), 126);
        QCOMPARE(run("openssl", {"enc", "-aes-256-cbc", "-pass", "pass:x", "-in", board.path("/tmp/source"),
                                 "-out", board.path("/tmp/log_update")}),
                 126);
        QCOMPARE(run("tar", {"-x", "-f", board.path("/tmp/a.tar"), "-C", board.path("/tmp/out")}), 126);
        // Beside the sysroot, names that begin with its own: a link back
        // into it is outside by its name, and a folder a link of the root
        // leads to is outside by where it lies.
        const QString sysroot = board.root().root();
        QVERIFY(QFile::link(sysroot, sysroot + "-link"));
        QCOMPARE(run("cp", {"--", board.path("/tmp/source"), sysroot + "-link/tmp/beside"}), 126);
        QVERIFY(!QFileInfo::exists(board.path("/tmp/beside")));
        QVERIFY(QDir().mkpath(sysroot + "2"));
        QVERIFY(board.link("/tmp/beside", sysroot + "2"));
        QCOMPARE(run("cp", {"--", board.path("/tmp/source"), board.path("/tmp/beside/written")}), 126);
        QVERIFY(!QFileInfo::exists(sysroot + "2/written"));
        // A recursive copy writes each file at its place below the
        // destination, through a link it finds there: a file of the tree at
        // a link out of the sysroot is refused, a link of the tree is not.
        const QString kept = outside.filePath("kept");
        {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
        board.write("/tmp/tree/root/start", "new");
        QVERIFY(board.link("/root/start", kept));
        QCOMPARE(run("cp", {"-a", "--", board.path("/tmp/tree/root"), board.path("/")}), 126);
        QFile keptFile(kept);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), QByteArray("kept"));
        QVERIFY(QDir().mkpath(board.path("/tmp/folder/root/out")));
        QVERIFY(board.link("/root/out", outside.path()));
        QCOMPARE(run("cp", {"-a", "--", board.path("/tmp/folder/root"), board.path("/")}), 126);
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(board.link("/tmp/linktree/root/start", "/root/kv_107"));
        QCOMPARE(run("cp", {"-a", "--", board.path("/tmp/linktree/root"), board.path("/")}), 0);
        QVERIFY(QFileInfo(board.path("/root/start")).isSymLink());
        QCOMPARE(QFileInfo(board.path("/root/start")).symLinkTarget(), QStringLiteral("/root/kv_107"));
        // Inside the sysroot it works; rm removes a link that leads out, not
        // what it leads to.
        QCOMPARE(run("cp", {"--", board.path("/tmp/source"), board.path("/tmp/copy")}), 0);
        QCOMPARE(run("rm", {"--", board.path("/tmp/out")}), 0);
        QCOMPARE(run("rm", {"--", board.path("/tmp/log_update")}), 0);
        QCOMPARE(board.read("/tmp/copy"), QByteArray("x"));
        QVERIFY(outside.isValid() && QFileInfo(outside.path()).isDir());
    }
};

int main(int argc, char** argv)
{
    updater_test::dropRootOrExit(argc, argv);
    QCoreApplication app(argc, argv);
    tst_update_run test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_update_run.moc"
