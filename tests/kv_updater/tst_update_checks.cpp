// What an update finds before it changes anything, and where it never
// writes: every failure that depends only on the package and the board ends
// the run while the whole root is as it was, and neither the copy of the
// tree nor the updater's own files go through a link the root or the
// package holds, out of the root or into a file the backup does not hold.
//
// Safety as in tst_update_run: the platform layer, sysroot_guard in front of
// every file-changing tool, and no run as root; the links that lead out of
// the root lead to a temporary folder of the test's own.
#include "space_needs.h"
#include "updater.h"
#include "updater_fixture.h"
#include "updater_timing.h"

#include "sunxi_gpio.h"
#include "sunxi_lradc.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <unistd.h>

using namespace updater_test;

namespace {

// Far more than any package of these tests needs.
const qint64 kPlenty = qint64(1) << 40;

// The unit of the disk the sysroot lies on, which the stand-in file systems
// take over, so that what the update needs can be held against what it
// really took.
qint64 hostBlockSize(const QString& path)
{
    struct statvfs vfs {};
    return ::statvfs(QFile::encodeName(path).constData(), &vfs) == 0 ? qint64(vfs.f_frsize) : 4096;
}

// The stand-in file systems: /, /root, /tmp and /backup each of its own,
// with `free` bytes on the one named and plenty on the others.
QStringList fileSystems(const Board& board, const QString& small = QString(), qint64 free = 0,
                        const QString& readOnly = QString())
{
    const qint64 block = hostBlockSize(board.root().root());
    QStringList lines;
    for (const char* folder : {"/", "/root", "/tmp", "/backup", "/etc"}) {
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(folder)
                     .arg(small == QLatin1String(folder) ? free : kPlenty)
                     .arg(block)
                     .arg(readOnly == QLatin1String(folder) ? "ro" : "rw");
    }
    return lines;
}

// Bytes that no file system makes smaller.
QByteArray noise(int bytes, int seed = 0)
{
    QByteArray data;
    for (int i = 0; data.size() < bytes; ++i)
        data += md5(QByteArray::number(seed) + ':' + QByteArray::number(i));
    return data.left(bytes);
}

// The package of the room tests: firmware 1.0.7 with a file of 300 KiB in
// a new folder.
void roomPackage(Package& package)
{
    describePackage(package);
    package.file("root/big/blob", noise(300 * 1024));
}

// The device of the room tests: the running firmware and the backup of the
// update before.
void roomBoard(Board& board)
{
    installRunningFirmware(board);
    QVERIFY(writeOlderBackup(board));
    QVERIFY(QDir().mkpath(board.path("/root/.config/ombra-k")));
}

// The bytes below a board folder on the disk, without the given board
// paths below it.
qint64 usage(const Board& board, const QString& folder, const QStringList& without = {})
{
    qint64 bytes = diskUsage(board.path(folder));
    for (const QString& path : without)
        bytes -= diskUsage(board.path(path));
    return bytes;
}

// A folder outside the root, as a link of the root or of a package may name
// it: a folder "folder" and a file "victim" that must keep its bytes.
bool makeOutside(const QTemporaryDir& outside)
{
    QFile victim(outside.filePath("victim"));
    return outside.isValid() && QDir().mkpath(outside.filePath("folder")) &&
           victim.open(QIODevice::WriteOnly) && victim.write("outside\n") == 8;
}

}  // namespace

class tst_update_checks : public QObject {
    Q_OBJECT

private:
    // What the room package needs on /root, /tmp and /backup, as the update
    // says when they have plenty; measured once, held against what the
    // update then really took.
    QHash<QString, qint64> m_needed;

    qint64 needed(const QString& folder)
    {
        if (m_needed.isEmpty())
            measureNeeds();
        return m_needed.value(folder, -1);
    }

    void measureNeeds()
    {
        Board board(true);
        roomBoard(board);
        Package package(board);
        roomPackage(package);
        QVERIFY(package.build());
        board.setFileSystems(fileSystems(board));
        const QStringList own{"/root/.config"};
        const qint64 root = usage(board, "/root", own);
        const qint64 tmp = usage(board, "/tmp");
        QCOMPARE(runUpdate(board), 70);
        const QByteArray log = board.read("/tmp/update.log");
        // Never less than the update took (what the removals freed
        // included, which is not counted on), nor far more.
        const QList<QPair<QString, qint64>> took{{"/root", usage(board, "/root", own) - root},
                                                 {"/tmp", usage(board, "/tmp", {"/tmp/update.log"}) - tmp},
                                                 {"/backup", usage(board, "/backup/backup.tar")}};
        for (const auto& fs : took) {
            const qint64 need = roomNeeded(log, fs.first);
            QVERIFY2(
                need >= fs.second && fs.second > 0 && need <= fs.second + fs.second / 16 + 128 * 1024,
                qPrintable(QStringLiteral("%1: needs %2, took %3").arg(fs.first).arg(need).arg(fs.second)));
            m_needed.insert(fs.first, need);
        }
    }

private slots:
    void initTestCase() { QVERIFY(::geteuid() != 0); }

    void init() { updaterTiming() = updater_timing(); }

    // What depends only on the package and the board is found before the
    // first change: each of these ends with its code while the whole root is
    // as it was (the package still on the storage, the backup of the update
    // before set aside, nothing unpacked left behind), nothing was removed
    // or copied, and nothing outside the root was touched.
    void refusedBeforeAnyChange_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("needle");
        const QString untar = "[NG] tar -x -f /tmp/t5_107/updates.tar -C /tmp/t5_107/updates (exit 2)";
        // Archives the reader takes and tar refuses to unpack.
        QTest::newRow("archive: a pax mtime that is no number") << "pax mtime" << 80 << untar;
        QTest::newRow("archive: a negative pax uid") << "pax uid" << 80 << untar;
        QTest::newRow("archive: a bad mtime in a global header") << "global mtime" << 80 << untar;
        QTest::newRow("archive: a hard link to a missing member") << "hard missing" << 80 << untar;
        QTest::newRow("archive: a hard link to a later member") << "hard later" << 80 << untar;
        QTest::newRow("archive: a hard link to a folder") << "hard folder" << 80 << untar;
        QTest::newRow("archive: a name part of 256 bytes") << "long part" << 80 << untar;
        // Members whose kind the copy cannot put where the board holds
        // another kind.
        QTest::newRow("board: a file for the folder /etc")
            << "file for folder" << 80 << "[NG] The board holds a folder where the package has a file : /etc";
        QTest::newRow("board: a folder for a file")
            << "folder for file" << 80
            << "[NG] The board holds a file where the package has a folder : /root/data/settings.conf";
        QTest::newRow("board: a folder for a link")
            << "folder for link" << 80
            << "[NG] The board holds a link to a folder where the package has a folder : /root/lib";
        // The link names the board's own path, where nothing is.
        QTest::newRow("board: a folder for a link out of the root")
            << "folder for outer link" << 80
            << "[NG] The board holds a link where the package has a folder : /root/lib";
        QTest::newRow("board: a file for a link to a folder")
            << "file for folder link" << 80
            << "[NG] The board holds a link to a folder where the package has a file : /root/lib";
        QTest::newRow("board: a link for a folder")
            << "link for folder" << 80
            << "[NG] The board holds a folder where the package has a link : /root/data";
        QTest::newRow("board: a file for a special file")
            << "file for fifo" << 80
            << "[NG] The board holds a special file where the package has a file : /root/fifo";
        QTest::newRow("board: a folder where the add list copies a file")
            << "add over folder" << 80
            << "[NG] The board holds a folder where the add list copies a file : /.cache/x";
        // A script of the run list reached through a link that leads out of
        // the tree where it is unpacked: the link itself is refused.
        QTest::newRow("run list: a script through a link with ..")
            << "run through up" << 73
            << "link root/z points outside the tree: x/../../root/scripts/post_update.sh";
        QTest::newRow("add list: a folder")
            << "add folder" << 80 << "[NG] Not a file to be copied : /tmp/t5_107/updates/root/scripts";
        // The updater's own files and folders.
        QTest::newRow("remove list: the backup area")
            << "remove /backup" << 78 << "[NG] The remove list takes the updater's own /backup : /backup";
        QTest::newRow("remove list: /tmp")
            << "remove /tmp" << 78 << "[NG] The remove list takes the updater's own /tmp/update.log : /tmp";
        QTest::newRow("remove list: the package")
            << "remove package" << 78
            << "[NG] The remove list takes the updater's own /mnt/disk1/t5_107.bin : /mnt/disk1/t5_107.bin";
        QTest::newRow("remove list: below the package directory")
            << "remove package dir" << 78
            << "[NG] The remove list takes the updater's own /tmp/t5_107 : /tmp/t5_107/md5sum";
        QTest::newRow("board: the settings folder a link out of the root")
            << "settings outer link" << 78
            << "[NG] Can't write the settings : /root/.config/ombra-k/updater.conf";
        QTest::newRow("archive: the settings file as a link out of the root")
            << "settings link" << 73
            << "member ./root/.config/ombra-k/updater.conf takes the place of the updater's own file "
               "/root/.config/ombra-k/updater.conf";
        QTest::newRow("archive: a link on the way to the settings")
            << "settings folder link" << 73
            << "member ./root/.config takes the place of a folder on the way to the updater's own "
               "/root/.config/ombra-k/updater.conf";
        QTest::newRow("archive: the log file")
            << "log member" << 73
            << "member ./tmp/update.log takes the place of the updater's own file /tmp/update.log";
        // What the writes to come need of the board.
        QTest::newRow("remove list: a path in a folder not writable")
            << "remove locked" << 78
            << "[NG] Can't remove /root/locked/x : the folder /root/locked is not writable";
        QTest::newRow("remove list: a folder holding a folder not writable")
            << "remove locked below" << 78
            << "[NG] Can't remove /root/tree : the folder /root/tree/sub is not writable";
        QTest::newRow("board: the file system of the tree read-only")
            << "read-only /etc" << 80
            << "[NG] The file system of /etc is mounted read-only : the copy of the tree cannot be written";
        QTest::newRow("board: the file system of a listed path read-only")
            << "read-only /root" << 78
            << "[NG] The file system of /root is mounted read-only : the removal of /root/old_tool cannot be "
               "written";
        QTest::newRow("board: the backup area read-only")
            << "read-only /backup" << 61
            << "[NG] The file system of /backup is mounted read-only : the removal of the backup before "
               "cannot "
               "be written";
        QTest::newRow("board: /tmp read-only")
            << "read-only /tmp" << 80
            << "[NG] The file system of /tmp is mounted read-only : the unpacked tree cannot be written";
        // Just under what the update needs (room package); the measured
        // need fills in the numbers.
        QTest::newRow("board: no room for the copy of the tree")
            << "room /root" << 80
            << "[NG] Not enough space on the file system of /root for the copy of the tree : needs %1 bytes, "
               "%2 "
               "free";
        QTest::newRow("board: no room for the backup list")
            << "room /tmp" << 61
            << "[NG] Not enough space on the file system of /tmp for the backup list : needs %1 bytes, %2 "
               "free";
        QTest::newRow("board: no room for the backup archive")
            << "room /backup" << 72
            << "[NG] Not enough space on the file system of /backup for the backup archive : needs %1 bytes, "
               "%2 free";
        QTest::newRow("archive: a file in the package directory")
            << "package dir member" << 73
            << "member ./tmp/t5_107/run.txt lies in the updater's own folder /tmp/t5_107";
    }

    void refusedBeforeAnyChange()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        QFETCH(QString, needle);
        qint64 need = 0;
        if (kind.startsWith("room ")) {
            need = needed(kind.mid(5));
            QVERIFY(need > 0);
            needle = needle.arg(need).arg(need - 1);
        }

        Board board(true);
        installRunningFirmware(board);
        QVERIFY(writeOlderBackup(board));
        QVERIFY(QDir().mkpath(board.path("/root/.config/ombra-k")));
        // Outside the root: what a link of the root or the package leads to.
        QTemporaryDir outside;
        QVERIFY(makeOutside(outside));
        const QMap<QString, QString> outsideBefore = folderSnapshot(outside.path());

        Package package(board);
        // A crafted tree: the running firmware's app replaced, and the member
        // of the case.
        auto crafted = [&](auto&& fill) {
            TarWriter w;
            w.folder("./");
            w.folder("./root/");
            w.file("./root/app", "app 1.0.7\n", 0755);
            fill(w);
            package.archive = w.finish();
            package.remove = QStringList{"/root/old_tool"};
            package.add = QStringList{"/root/app"};
            package.run = QStringList();
        };
        using Records = QList<QPair<QByteArray, QByteArray>>;
        if (kind == "pax mtime")
            crafted([](TarWriter& w) {
                w.pax(Records{{"mtime", "abc"}});
                w.file("./root/new", "x");
            });
        else if (kind == "pax uid")
            crafted([](TarWriter& w) {
                w.pax(Records{{"uid", "-5"}});
                w.file("./root/new", "x");
            });
        else if (kind == "global mtime")
            crafted([](TarWriter& w) {
                w.pax(Records{{"mtime", "abc"}}, 'g');
                w.file("./root/new", "x");
            });
        else if (kind == "hard missing")
            crafted([](TarWriter& w) { w.hardlink("./root/h", "./root/missing"); });
        else if (kind == "hard later")
            crafted([](TarWriter& w) {
                w.hardlink("./root/h", "./root/later");
                w.file("./root/later", "x");
            });
        else if (kind == "hard folder")
            crafted([](TarWriter& w) {
                w.folder("./root/d/");
                w.hardlink("./root/h", "./root/d");
            });
        else if (kind == "long part")
            crafted([](TarWriter& w) {
                w.gnuLong("./root/" + QByteArray(256, 'a'));
                w.file("./root/placeholder", "x");
            });
        else if (kind == "file for folder")
            crafted([](TarWriter& w) { w.file("./etc", "x"); });
        else if (kind == "folder for file")
            crafted([](TarWriter& w) { w.file("./root/data/settings.conf/x", "x"); });
        else if (kind == "file for folder link")
            crafted([](TarWriter& w) { w.file("./root/lib", "x"); });
        else if (kind == "folder for link" || kind == "folder for outer link")
            crafted([](TarWriter& w) { w.file("./root/lib/x", "x"); });
        else if (kind == "link for folder")
            crafted([](TarWriter& w) { w.symlink("./root/data", "/tmp"); });
        else if (kind == "file for fifo")
            crafted([](TarWriter& w) { w.file("./root/fifo", "x"); });
        else if (kind == "add over folder") {
            crafted([](TarWriter& w) { w.file("./.cache/x", "x"); });
            package.add << "/.cache/x";
        } else if (kind == "settings link") {
            describePackage(package);
            package.symlink("root/.config/ombra-k/updater.conf", outside.filePath("victim"));
        } else if (kind == "settings folder link") {
            describePackage(package);
            package.symlink("root/.config", outside.filePath("folder"));
        } else if (kind == "log member") {
            describePackage(package);
            package.file("tmp/update.log", "x");
        } else if (kind == "package dir member") {
            describePackage(package);
            package.file("tmp/t5_107/run.txt", "/root/bin/tool\n");
        } else if (kind.startsWith("room ")) {
            // The board is the room tests' one already.
            roomPackage(package);
            board.setFileSystems(fileSystems(board, kind.mid(5), need - 1));
        } else {
            describePackage(package);
        }
        if (kind.startsWith("read-only "))
            board.setFileSystems(fileSystems(board, QString(), 0, kind.mid(10)));
        // Folders the unprivileged update cannot write; made writable again
        // for the clean-up.
        QStringList locked;
        const auto unlock = qScopeGuard([&] {
            for (const QString& folder : locked)
                QFile::setPermissions(board.path(folder), QFileDevice::Permissions(0x7755));
        });
        if (kind == "remove locked") {
            QVERIFY(board.write("/root/locked/x", "x"));
            package.remove << "/root/locked/x";
            locked << "/root/locked";
        }
        if (kind == "remove locked below") {
            QVERIFY(board.write("/root/tree/sub/x", "x"));
            QVERIFY(board.write("/root/tree/y", "y"));
            package.remove << "/root/tree";
            locked << "/root/tree/sub";
        }
        for (const QString& folder : locked)
            QVERIFY(QFile::setPermissions(board.path(folder), QFileDevice::Permissions(0x5555)));
        if (kind == "folder for link" || kind == "file for folder link")
            QVERIFY(board.link("/root/lib", "data"));
        if (kind == "folder for outer link")
            QVERIFY(board.link("/root/lib", outside.filePath("folder")));
        if (kind == "file for fifo")
            QVERIFY(::mkfifo(QFile::encodeName(board.path("/root/fifo")).constData(), 0644) == 0);
        if (kind == "add over folder")
            QVERIFY(QDir().mkpath(board.path("/.cache/x")));
        if (kind == "run through up") {
            package.symlink("root/x", "..");
            package.symlink("root/z", "x/../../root/scripts/post_update.sh");
            package.run = QStringList{"/root/z"};
        }
        if (kind == "add folder")
            package.add << "/root/scripts";
        if (kind == "remove /backup")
            package.remove << "/backup";
        if (kind == "remove /tmp")
            package.remove << "/tmp";
        if (kind == "remove package")
            package.remove << "/mnt/disk1/t5_107.bin";
        if (kind == "remove package dir")
            package.remove << "/tmp/t5_107/md5sum";
        // The settings folder a link out of the root, made after the
        // settings' place was set: the state is then not written, and the
        // backup of the update before stays.
        const bool ownFolderOut = kind == "settings outer link";
        if (kind == "settings outer link") {
            QVERIFY(QDir(board.path("/root/.config")).removeRecursively());
            QVERIFY(board.link("/root/.config", outside.filePath("folder")));
        }
        QVERIFY(package.build());
        const QMap<QString, QString> before = wholeRoot(board);

        QCOMPARE(runUpdate(board), code);

        const QByteArray log = board.read("/tmp/update.log");
        QVERIFY2(log.contains(needle.toUtf8()), log.constData());
        QVERIFY(log.contains("The firmware was not changed."));
        QCOMPARE(board.setting("kv_updater/update_state"),
                 kind == "settings outer link" ? QString() : QStringLiteral("ng"));
        // The whole root as it was: the package on the storage, no unpacked
        // tree left, the firmware untouched.
        const QMap<QString, QString> after = wholeRoot(board);
        for (auto it = before.begin(); it != before.end(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(),
                     qPrintable(it.key() + ": " + after.value(it.key())));
        for (auto it = after.begin(); it != after.end(); ++it)
            QVERIFY2(before.contains(it.key()), qPrintable("new: " + it.key()));
        QVERIFY(board.exists("/mnt/disk1/t5_107.bin"));
        QVERIFY(board.exists("/mnt/disk1/t5+_107.bin"));
        if (!ownFolderOut) {
            QVERIFY(!board.exists("/backup/backup.tar"));
            QCOMPARE(memberContent(board.path("/backup/backup.tar.old"), "./root/app"),
                     QByteArray("app 1.0.3\n"));
        }
        // Nothing was removed or copied over the root.
        for (const QStringList& call : board.calls()) {
            QVERIFY2(call.value(0) != "rm", qPrintable(call.join(' ')));
            QVERIFY2(call.value(0) != "cp" || !(call.contains("-a") || call.contains("-dp")),
                     qPrintable(call.join(' ')));
        }
        QCOMPARE(folderSnapshot(outside.path()), outsideBefore);
    }

    // The other side of each of those limits: what the update can remove,
    // write and fit passes, and a file the tree replaces, or the backup of
    // the update before, gives its room back before the room is needed.
    void passesAtTheLimit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("remove list: a read-only file in a writable folder")
            << "remove read-only file"
            << "[OK] rm -rf -- /root/locked/x";
        QTest::newRow("remove list: a folder holding read-only files") << "remove read-only files"
                                                                       << "[OK] rm -rf -- /root/tree";
        QTest::newRow("board: a read-only file system the update does not write")
            << "read-only /root/bi"
            << "[OK] Room on the file system of /root : needs ";
        QTest::newRow("room: just enough for the copy of the tree")
            << "room /root"
            << "[OK] Room on the file system of /root : needs %1 bytes, %1 free";
        QTest::newRow("room: just enough for the backup list")
            << "room /tmp"
            << "[OK] Room on the file system of /tmp : needs %1 bytes, %1 free";
        QTest::newRow("room: just enough for the backup archive")
            << "room /backup"
            << "[OK] Room on the file system of /backup : needs %1 bytes, %1 free";
        QTest::newRow("room: a file the tree replaces") << "room replaced"
                                                        << "[OK] Room on the file system of /root : needs ";
        QTest::newRow("room: the backup of the update before")
            << "room old backup"
            << "[OK] Room on the file system of /backup : needs ";
    }

    void passesAtTheLimit()
    {
        QFETCH(QString, kind);
        QFETCH(QString, logLine);
        qint64 need = 0;
        if (kind.startsWith("room /")) {
            need = needed(kind.mid(5));
            QVERIFY(need > 0);
            logLine = logLine.arg(need);
        }

        Board board(true);
        roomBoard(board);
        Package package(board);
        if (kind.startsWith("room /")) {
            roomPackage(package);
            board.setFileSystems(fileSystems(board, kind.mid(5), need));
        } else {
            describePackage(package);
        }
        if (kind == "remove read-only file") {
            QVERIFY(board.write("/root/locked/x", "x", 0444));
            package.remove << "/root/locked/x";
        }
        if (kind == "remove read-only files") {
            QVERIFY(board.write("/root/tree/sub/x", "x", 0444));
            QVERIFY(board.write("/root/tree/y", "y", 0444));
            package.remove << "/root/tree";
        }
        if (kind == "read-only /root/bi") {
            // A prefix of /root/bin, which the tree makes, is no folder that
            // holds it.
            QStringList systems = fileSystems(board);
            systems << QStringLiteral("/root/bi %1 4096 ro").arg(kPlenty);
            board.setFileSystems(systems);
        }
        const QByteArray big = noise(400 * 1024, 1);
        if (kind == "room replaced") {
            // 400 KiB replaced by 400 KiB where 200 KiB are free.
            QVERIFY(board.write("/root/data/big.bin", noise(400 * 1024, 2)));
            package.file("root/data/big.bin", big);
            board.setFileSystems(fileSystems(board, "/root", 200 * 1024));
        }
        if (kind == "room old backup") {
            // The archive needs more than the 4 KiB free, less than the 400
            // KiB the backup before frees.
            QVERIFY(board.write("/backup/backup.tar", big));
            board.setFileSystems(fileSystems(board, "/backup", 4096));
        }
        QVERIFY(package.build());

        QCOMPARE(runUpdate(board), 70);
        const QByteArray log = board.read("/tmp/update.log");
        QVERIFY2(log.contains(logLine.toUtf8()), log.constData());
        QCOMPARE(board.read("/root/kv_107"), QByteArray("firmware 107\n"));
        QVERIFY(!board.exists("/root/locked/x"));
        QVERIFY(!board.exists("/root/tree"));
        if (kind == "room replaced")
            QCOMPARE(board.read("/root/data/big.bin"), big);
        QVERIFY(archiveMembers(board.path("/backup/backup.tar")).contains("./root/app"));
    }

    // The backup archive's size as GNU tar writes it, to the byte: names and
    // link targets at the header's 100 bytes and one more, data at a block
    // and one byte more, archives at a record and one block more.  (A hard
    // link tar stores without its data is counted with it.)
    void backupArchiveSize_data()
    {
        QTest::addColumn<QStringList>(
            "members");  // "f <size> <name>", "d <name>", "l <target length> <name>"
        QTest::addColumn<bool>("exact");
        const auto name = [](int bytes) { return QString(bytes - 2, 'n'); };  // stored with "./"
        QTest::newRow("nothing") << QStringList() << true;
        QTest::newRow("an empty file") << QStringList{"f 0 a"} << true;
        QTest::newRow("a file of one block") << QStringList{"f 512 a"} << true;
        QTest::newRow("a file of one block and a byte") << QStringList{"f 513 a"} << true;
        QTest::newRow("a name of 100 bytes") << QStringList{"f 1 " + name(100)} << true;
        QTest::newRow("a name of 101 bytes") << QStringList{"f 1 " + name(101)} << true;
        QTest::newRow("a name of 399 bytes") << QStringList{"f 1 " + name(200) + '/' + name(200)} << true;
        QTest::newRow("a name of 512 bytes") << QStringList{"f 1 " + name(256) + '/' + name(257)} << true;
        QTest::newRow("a folder of 100 bytes with its slash") << QStringList{"d " + name(99)} << true;
        QTest::newRow("a folder of 101 bytes with its slash") << QStringList{"d " + name(100)} << true;
        QTest::newRow("a link target of 100 bytes") << QStringList{"l 100 a"} << true;
        QTest::newRow("a link target of 101 bytes") << QStringList{"l 101 a"} << true;
        // 18 blocks and the two at the end fill one record; one more needs
        // a second.
        QTest::newRow("one record") << QStringList{"f 8704 a"} << true;
        QTest::newRow("one record and a block") << QStringList{"f 8705 a"} << true;
        QTest::newRow("two names of one file") << QStringList{"f 5000 a", "h a " + name(150)} << false;
        // Stored as a link to its first, long name: no data, but that name.
        QTest::newRow("two names of an empty file")
            << QStringList{"f 0 " + name(150), "h " + name(150) + " b"} << false;
    }

    void backupArchiveSize()
    {
        QFETCH(QStringList, members);
        QFETCH(bool, exact);
        QProcess version;
        version.start("tar", {"--version"});
        QVERIFY(version.waitForFinished(30000));
        if (!version.readAllStandardOutput().contains("GNU tar"))
            QSKIP("the count is GNU tar's");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.filePath("root");
        QVERIFY(QDir().mkpath(root));
        QList<space_needs::ArchiveMember> counted;
        QByteArray list;
        for (const QString& line : members) {
            const QStringList f = line.split(' ');
            const QString file = root + '/' + f.last();
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            space_needs::ArchiveMember member;
            member.nameBytes = 2 + f.last().size();
            if (f[0] == "f") {
                QFile out(file);
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(QByteArray(f[1].toInt(), 'x'));
                member.dataBytes = f[1].toInt();
            } else if (f[0] == "d") {
                QVERIFY(QDir().mkpath(file));
                member.nameBytes += 1;
            } else if (f[0] == "l") {
                QVERIFY(QFile::link(QString(f[1].toInt(), 't'), file));
                member.linkBytes = f[1].toInt();
            } else if (f[0] == "h") {
                QVERIFY(::link(QFile::encodeName(root + '/' + f[1]).constData(),
                               QFile::encodeName(file).constData()) == 0);
                member.dataBytes = QFileInfo(file).size();
                member.hardLinked = true;
                counted.first().hardLinked = true;
            }
            counted << member;
            list += "./" + f.last().toUtf8() + '\n';
        }
        QFile listFile(dir.filePath("list"));
        QVERIFY(listFile.open(QIODevice::WriteOnly));
        listFile.write(list);
        listFile.close();
        // As the backup step runs it, and in records of one block, where no
        // rounding hides a block counted wrong.
        for (const int record : {20, 1}) {
            QProcess tar;
            tar.start("tar", {"-c", "-p", "-b", QString::number(record), "-f", dir.filePath("x.tar"), "-C",
                              root, "-T", dir.filePath("list")});
            QVERIFY(tar.waitForFinished(30000));
            QCOMPARE(tar.exitCode(), 0);
            const qint64 real = QFileInfo(dir.filePath("x.tar")).size();
            const qint64 estimate = record == 20 ? space_needs::archiveBytes(counted)
                                                 : space_needs::archiveBytes(counted, record * 512);
            if (exact)
                QCOMPARE(estimate, real);
            else
                QVERIFY2(estimate >= real, qPrintable(QStringLiteral("%1 < %2").arg(estimate).arg(real)));
        }
    }

    // What a file takes on a file system is what it takes on ext2, whose
    // inode points to 12 blocks itself, then through a block of block
    // numbers, then through a block of such blocks (ext4's extents take
    // fewer): rows at each step, for blocks of 4 KiB and of 1 KiB.
    void fileBytes_data()
    {
        QTest::addColumn<qint64>("block");
        QTest::addColumn<qint64>("size");
        for (const qint64 block : {qint64(4096), qint64(1024)}) {
            const qint64 perBlock = block / 4;
            for (const qint64 blocks : {qint64(0), qint64(1), qint64(12), qint64(13), 12 + perBlock,
                                        12 + perBlock + 1, 12 + perBlock + perBlock + 1}) {
                for (const qint64 less : {qint64(0), block - 1}) {
                    if (blocks == 0 && less)
                        continue;
                    const qint64 size = qMax<qint64>(0, blocks * block - less);
                    QTest::newRow(qPrintable(QStringLiteral("%1 bytes in blocks of %2").arg(size).arg(block)))
                        << block << size;
                }
            }
        }
    }

    void fileBytes()
    {
        QFETCH(qint64, block);
        QFETCH(qint64, size);
        const qint64 perBlock = block / 4;
        const qint64 data = (size + block - 1) / block;
        qint64 ext2 = data;
        if (data > 12)
            ext2 += 1;  // the block of block numbers
        if (data > 12 + perBlock)
            ext2 += 1 + (data - 12 - perBlock + perBlock - 1) / perBlock;  // and the block above them
        QCOMPARE(space_needs::fileBytes(size, block), ext2 * block);
    }

    // Links the root holds or the package installs are followed inside the
    // root, as the board follows them: an absolute target names the board's
    // own path.  Whatever they name, the run and the drivers beside it (the
    // battery monitor's log, the LED) write nothing outside the root.
    void rootLinksFollowedInsideTheRoot_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::newRow("remove list: through a link out of the root") << "remove through outer link" << 70;
        QTest::newRow("board: the backup area a link out of the root") << "backup outer link" << 70;
        QTest::newRow("board: /tmp a link out of the root") << "tmp outer link" << 73;
        QTest::newRow("package: the LED lines as links out of the root") << "led links" << 70;
        QTest::newRow("package: the battery log as a link out of the root") << "battery log link" << 70;
    }

    void rootLinksFollowedInsideTheRoot()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        Board board(true);
        installRunningFirmware(board);
        QVERIFY(writeOlderBackup(board));
        QTemporaryDir outside;
        QVERIFY(makeOutside(outside));
        Package package(board);
        describePackage(package);
        if (kind == "remove through outer link") {
            QVERIFY(board.link("/root/ext", outside.path()));
            package.remove << "/root/ext/victim";
        }
        if (kind == "backup outer link") {
            QVERIFY(QDir(board.path("/backup")).removeRecursively());
            QVERIFY(board.link("/backup", outside.filePath("folder")));
        }
        if (kind == "led links") {
            package.symlink("sys/class/gpio_sw/PB8/data", outside.filePath("victim"));
            package.symlink("sys/class/gpio_sw/PB10/data", outside.filePath("victim"));
        }
        if (kind == "battery log link")
            package.symlink("tmp/bat_adc.txt", outside.filePath("victim"));
        QVERIFY(package.build());
        if (kind == "tmp outer link") {
            // The package moves out with /tmp, where the board cannot see it.
            QVERIFY(QDir(outside.filePath("folder")).removeRecursively());
            QVERIFY(QFile::rename(board.path("/tmp"), outside.filePath("folder")));
            QVERIFY(board.link("/tmp", outside.filePath("folder")));
        }
        const QMap<QString, QString> outsideBefore = folderSnapshot(outside.path());

        const int ran = runUpdate(board);
        // What the drivers of the next start write.
        {
            QObject parent;
            sunxi_lradc* battery = board.fixedBattery(&parent, 3);
            battery->lradc_scan_handler();
            sunxi_gpio led;
            led.set_gpio_2color_led(3);
        }

        QCOMPARE(folderSnapshot(outside.path()), outsideBefore);
        QCOMPARE(ran, code);
        if (kind == "backup outer link") {
            // Where the link leads on the board: below the root.
            const QString backup = board.path(outside.filePath("folder/backup.tar"));
            QVERIFY(archiveMembers(backup).contains("./root/app"));
        }
        if (kind == "led links") {
            QCOMPARE(board.read(outside.filePath("victim")), QByteArray());
            QVERIFY(QFileInfo(board.path("/sys/class/gpio_sw/PB8/data")).isSymLink());
        }
    }

    // The updater's own files are never written through a link the root
    // holds there (to a file outside the root here): the link is replaced by
    // the file.
    void ownFilesNeverThroughLinks_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("fails");
        QTest::newRow("settings, success") << "/root/.config/ombra-k/updater.conf" << false;
        QTest::newRow("settings, failure") << "/root/.config/ombra-k/updater.conf" << true;
        QTest::newRow("log, success") << "/tmp/update.log" << false;
        QTest::newRow("log, failure") << "/tmp/update.log" << true;
        QTest::newRow("backup list") << "/tmp/backup.txt" << false;
        QTest::newRow("enciphered log in /tmp") << "/tmp/log_update" << true;
        QTest::newRow("enciphered log on the storage") << "/mnt/disk1/log_update" << true;
    }

    void ownFilesNeverThroughLinks()
    {
        QFETCH(QString, own);
        QFETCH(bool, fails);
        Board board(true);
        installRunningFirmware(board);
        QTemporaryDir outside;
        const QString victim = outside.filePath("victim");
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("outside\n");
        }
        QVERIFY(board.link(own, victim));
        Package package(board);
        describePackage(package);
        QVERIFY(package.build());
        if (fails)
            QVERIFY(board.write("/fail_script", ""));

        QCOMPARE(runUpdate(board), fails ? 81 : 70);

        QFile f(victim);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("outside\n"));
        QVERIFY(!QFileInfo(board.path(own)).isSymLink());
        QCOMPARE(board.setting("kv_updater/update_state"),
                 fails ? QStringLiteral("ng") : QStringLiteral("ok"));
        if (fails) {
            QVERIFY(board.decipheredLog().contains("UPDATE FAIL! UPDATE_MOVE_NEW_APP_NG"));
        } else {
            QCOMPARE(board.read("/root/kv_107"), QByteArray("firmware 107\n"));
            QVERIFY(archiveMembers(board.path("/backup/backup.tar")).contains("./root/app"));
        }
    }

    // A file of the tree replaces a link the root holds at its place; the
    // copy never writes through the link (out of the root, or into a file
    // the backup does not hold), and the backup holds the link.
    void copyNeverThroughRootLinks_data()
    {
        QTest::addColumn<QString>("path");  // board path of the link
        QTest::addColumn<bool>("outward");  // to a file outside the root
        QTest::addColumn<bool>("added");    // copied by the add list only (a hidden path)
        QTest::newRow("an absolute link out of the root") << "/root/start" << true << false;
        QTest::newRow("a relative link inside the root") << "/usr/lib/libombra.so" << false << false;
        QTest::newRow("a link where the add list copies") << "/.profile" << true << true;
    }

    void copyNeverThroughRootLinks()
    {
        QFETCH(QString, path);
        QFETCH(bool, outward);
        QFETCH(bool, added);
        Board board(true);
        installRunningFirmware(board);
        QTemporaryDir outside;
        const QString victim = outside.filePath("kv_105");
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("outside\n");
        }
        const QString target = outward ? victim : QStringLiteral("libombra.so.1");
        QVERIFY(board.link(path, target));
        Package package(board);
        package.file("root/kv_107", "firmware 107\n", 0755);
        package.file(path.mid(1), "a file at last\n", 0755);
        package.remove = QStringList();
        package.add = added ? QStringList{path} : QStringList();
        package.run = QStringList();
        QVERIFY(package.build());

        QCOMPARE(runUpdate(board), 70);
        QVERIFY(!QFileInfo(board.path(path)).isSymLink());
        QCOMPARE(board.read(path), QByteArray("a file at last\n"));
        QFile f(victim);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("outside\n"));
        QCOMPARE(board.read("/usr/lib/libombra.so.1"), QByteArray("lib 105\n"));
        // The rollback would bring the link back.
        if (!added)
            QVERIFY(archiveMembers(board.path("/backup/backup.tar")).contains("." + path));
    }
};

int main(int argc, char** argv)
{
    updater_test::dropRootOrExit(argc, argv);
    QCoreApplication app(argc, argv);
    tst_update_checks test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_update_checks.moc"
