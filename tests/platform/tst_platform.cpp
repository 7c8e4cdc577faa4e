/*
 * Tests of the platform layer: how board paths, links, tools, camera addresses, local ports and
 * the panel's turn behave on the board and below a test sysroot. Each test sets the environment it
 * needs, either through EnvGuard or through a TestRoot that makes a temporary root, and compares
 * what the platform functions return. Most tests come in pairs, where a _data slot fills rows and
 * the slot of the same name runs once per row. The link tests also ask the host's kernel, through
 * stat and open, to confirm that a mapped path reaches the same file and never reaches outside the
 * root. main names the organisation and application before running, which decides where the
 * settings test finds its file.
 */
#include "platform.h"
#include "test_root.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "log_capture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Sets or clears one environment variable for the life of the object.
class EnvGuard {
public:
    // The old value is read before anything changes, so the destructor can put it back. A null
    // value, such as the default QByteArray() the tests pass, unsets the variable instead of
    // setting it to an empty one.
    EnvGuard(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Guards in one scope are destroyed in reverse order, so nested guards on the same variable
    // leave it as it was before the first.
    ~EnvGuard()
    {
        if (m_old.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_old);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the string literals the tests
    // pass do.
    const char* m_name;
    QByteArray m_old;
};

// Stores the target verbatim, so a relative target is read from the link's own folder and an
// absolute one is left for the layer to place.
bool makeLink(const QString& linkPath, const QString& target)
{
    // Parent folders are made first because symlink fails in a missing folder; the result is
    // ignored, and a failure shows up as a failed symlink.
    QDir().mkpath(QFileInfo(linkPath).path());
    // Succeeds only when nothing stands at linkPath yet: symlink never replaces an existing entry.
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(linkPath).constData()) == 0;
}

}  // namespace

// QtTest runs these slots in the order they are declared, each _data slot just before its own
// test.
class tst_platform : public QObject {
    Q_OBJECT

private slots:
    void pathsWithoutSysroot();
    void pathsBelowSysroot_data();
    void pathsBelowSysroot();
    void linksFollowedInsideTheRoot_data();
    void linksFollowedInsideTheRoot();
    void linkTargets_data();
    void linkTargets();
    void toolFromToolsFolderNeverFallsBack();
    void toolsRefusedWithoutToolsFolder_data();
    void toolsRefusedWithoutToolsFolder();
    void refusedToolNeverRuns();
    void runToolRecordsArgumentsVerbatim();
    void runToolExitCodeAndOutput();
    void runToolTimesOut();
    void runToolAgainstItsTimeOut_data();
    void runToolAgainstItsTimeOut();
    void settingsLandBelowSysroot();
    void cameraEndpoint_data();
    void cameraEndpoint();
    void mapCameraUrl_data();
    void mapCameraUrl();
    void localPorts();
    void portMapBounds_data();
    void portMapBounds();
    void loopbackHosts_data();
    void loopbackHosts();
    void panelTurn_data();
    void panelTurn();
};

// With OMBRA_SYSROOT unset, every path comes back unchanged, whether relative or holding "." and
// links.
void tst_platform::pathsWithoutSysroot()
{
    EnvGuard root("OMBRA_SYSROOT", QByteArray());
    QVERIFY(!platform::hasSysroot());
    QCOMPARE(platform::path("/sys/class/gpio_sw/PB6/data"), QString("/sys/class/gpio_sw/PB6/data"));
    QCOMPARE(platform::path("relative/file"), QString("relative/file"));
    // On the board a path is what it says, links and all: the kernel
    // follows them.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath("link");
    QVERIFY(makeLink(link, "/nowhere/../x"));
    QCOMPARE(platform::path(link + "/./y"), link + "/./y");
    QCOMPARE(platform::entryPath(link + "/./y"), link + "/./y");
    QCOMPARE(platform::nativeEntryPath(link), QFile::encodeName(link));
    // The link holds "/nowhere/../x", and linkTarget cleans it to "/x" without checking that
    // either place exists.
    QCOMPARE(platform::linkTarget(link), QString("/x"));
}

// Each row is a board path and the part that must follow the sysroot. "//" and "." collapse, and
// ".." stops at the root, so "/root/../../../etc/shadow" climbs to "/" and stays there, giving
// "/etc/shadow".
void tst_platform::pathsBelowSysroot_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("below");
    QTest::newRow("gpio") << "/sys/class/gpio_sw/PB6/data"
                          << "/sys/class/gpio_sw/PB6/data";
    QTest::newRow("dev") << "/dev/mem"
                         << "/dev/mem";
    QTest::newRow("double slash") << "/tmp//kv_alive"
                                  << "/tmp/kv_alive";
    QTest::newRow("climbing out") << "/../../etc/passwd"
                                  << "/etc/passwd";
    QTest::newRow("climbing in the middle") << "/root/../../../etc/shadow"
                                            << "/etc/shadow";
}

void tst_platform::pathsBelowSysroot()
{
    QFETCH(QString, board);
    QFETCH(QString, below);
    // The root folder need not exist: path() only joins and cleans the text here, with no links to
    // follow.
    EnvGuard root("OMBRA_SYSROOT", "/tmp/some-root");
    QVERIFY(platform::hasSysroot());
    QCOMPARE(platform::path(board), "/tmp/some-root" + below);
}

// The links a temporary root holds are followed inside it, as the board
// follows them: whatever they name, the path stays below the root (or,
// when they cannot be followed, below /dev/null, where nothing can be
// opened or made).  Links are given as "board path>target"; "@out" stands
// for a folder outside the root that holds a file "victim".  The expected
// paths are below the root unless they begin with /dev/null.
void tst_platform::linksFollowedInsideTheRoot_data()
{
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("folders");  // made below the root
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("followed");  // what path() gives
    QTest::addColumn<QString>("entry");     // what entryPath() gives
    // Only relative links inside the root: the host's kernel must agree.
    QTest::addColumn<bool>("asTheKernel");

    QTest::newRow("no link") << QStringList() << QStringList{"/sys/class/gpio_sw/PB6"}
                             << "/sys/class/gpio_sw/PB6/data"
                             << "/sys/class/gpio_sw/PB6/data"
                             << "/sys/class/gpio_sw/PB6/data" << true;
    QTest::newRow("absolute target inside the root")
        << QStringList{"/tmp/bat_adc.txt>/data/bat_adc.txt"} << QStringList{"/data"} << "/tmp/bat_adc.txt"
        << "/data/bat_adc.txt"
        << "/tmp/bat_adc.txt" << false;
    // "@out/victim" becomes the outside folder's host path, and expected() puts the root in front
    // of it. The absolute target is read as a board path, so the result stays below the root.
    QTest::newRow("absolute target naming a host path outside the root")
        << QStringList{"/tmp/bat_adc.txt>@out/victim"} << QStringList() << "/tmp/bat_adc.txt"
        << "@out/victim"
        << "/tmp/bat_adc.txt" << false;
    // The outside folder stands in the middle of the path, so entryPath follows it as well, unlike
    // in the rows before.
    QTest::newRow("absolute link on the way out of the root")
        << QStringList{"/sys/class/gpio_sw/PB8>@out"} << QStringList() << "/sys/class/gpio_sw/PB8/data"
        << "@out/data"
        << "@out/data" << false;
    // Six ".." steps from /tmp climb past the root, are stopped there, and leave "/victim" below
    // the root.
    QTest::newRow("relative target climbing above the root")
        << QStringList{"/tmp/bat_adc.txt>../../../../../../victim"} << QStringList() << "/tmp/bat_adc.txt"
        << "/victim"
        << "/tmp/bat_adc.txt" << false;
    QTest::newRow("relative target inside the root")
        << QStringList{"/usr/lib/libombra.so>libombra.so.1"} << QStringList() << "/usr/lib/libombra.so"
        << "/usr/lib/libombra.so.1"
        << "/usr/lib/libombra.so" << true;
    QTest::newRow("link to a link") << QStringList{"/root/start>/root/current", "/root/current>kv_107"}
                                    << QStringList() << "/root/start"
                                    << "/root/kv_107"
                                    << "/root/start" << false;
    // /tmp/a and /tmp/b name each other, so path() gives up with the /dev/null prefix. entryPath
    // keeps the last link unfollowed and gives "/tmp/a".
    QTest::newRow("a loop") << QStringList{"/tmp/a>b", "/tmp/b>a"} << QStringList() << "/tmp/a"
                            << "/dev/null/tmp/a"
                            << "/tmp/a" << true;
    QTest::newRow("a loop on the way")
        << QStringList{"/tmp/a>b", "/tmp/b>a"} << QStringList() << "/tmp/a/../../x"
        << "/dev/null/tmp/a/x"
        << "/dev/null/tmp/a/x" << true;
    QTest::newRow("a dangling link, its target's folder there")
        << QStringList{"/tmp/kv_alive>/data/alive"} << QStringList{"/data"} << "/tmp/kv_alive"
        << "/data/alive"
        << "/tmp/kv_alive" << false;
    QTest::newRow("a dangling link, its target's folder missing")
        << QStringList{"/tmp/kv_alive>/nowhere/alive"} << QStringList() << "/tmp/kv_alive"
        << "/nowhere/alive"
        << "/tmp/kv_alive" << false;
    QTest::newRow("the root's /tmp a link to a host folder")
        << QStringList{"/tmp>/var/tmp/ombra"} << QStringList() << "/tmp/bat_adc.txt"
        << "/var/tmp/ombra/bat_adc.txt"
        << "/var/tmp/ombra/bat_adc.txt" << false;
    // Below the root, /tmp/elsewhere lies inside the linked /tmp itself, so following it comes
    // back to the same link each time: a loop.
    QTest::newRow("the root's /tmp a link to a host folder below /tmp")
        << QStringList{"/tmp>/tmp/elsewhere"} << QStringList() << "/tmp/bat_adc.txt"
        << "/dev/null/tmp/bat_adc.txt"
        << "/dev/null/tmp/bat_adc.txt" << false;
    QTest::newRow("a link in a middle folder")
        << QStringList{"/mnt/disk1>/data/storage"} << QStringList{"/data/storage"} << "/mnt/disk1/kv_113.img"
        << "/data/storage/kv_113.img"
        << "/data/storage/kv_113.img" << false;
    // /a/l leads to /b/c, so "/a/l/../x" climbs from /b/c rather than from /a and gives "/b/x".
    QTest::newRow("\"..\" after a link climbs from its target")
        << QStringList{"/a/l>../b/c"} << QStringList{"/b/c"} << "/a/l/../x"
        << "/b/x"
        << "/b/x" << true;
    QTest::newRow("\"//\" and \"./\" in an absolute target")
        << QStringList{"/tmp/l>//data/././/f"} << QStringList{"/data"} << "/tmp/l"
        << "/data/f"
        << "/tmp/l" << false;
    QTest::newRow("\"//\" and \"./\" in a relative target")
        << QStringList{"/tmp/l>.//.//f"} << QStringList() << "/tmp/l"
        << "/tmp/f"
        << "/tmp/l" << true;
    QTest::newRow("a target of \"/\"") << QStringList{"/tmp/r>/"} << QStringList{"/etc"} << "/tmp/r/etc/x"
                                       << "/etc/x"
                                       << "/etc/x" << false;
    // "." names the link's own folder, so /tmp/here stands for /tmp and "/tmp/here/x" gives
    // "/tmp/x".
    QTest::newRow("a target of \".\"") << QStringList{"/tmp/here>."} << QStringList() << "/tmp/here/x"
                                       << "/tmp/x"
                                       << "/tmp/x" << true;
    QTest::newRow("a trailing slash follows the last link")
        << QStringList{"/backup>/data/backup"} << QStringList{"/data/backup"} << "/backup/"
        << "/data/backup"
        << "/data/backup" << false;
    // No link is made: the test function writes /tmp/file as a file, so the path passes a file
    // where a folder is expected, and both the kernel and the layer fail to stat it.
    QTest::newRow("a link below a file") << QStringList() << QStringList() << "/tmp/file/x"
                                         << "/tmp/file/x"
                                         << "/tmp/file/x" << true;
    // The kernel's bound: 40 links on one lookup are followed, a 41st is a
    // loop (the chains are made below).
    QTest::newRow("a chain of 40 links") << QStringList{"chain 40"} << QStringList{"/end"} << "/chain/1/x"
                                         << "/end/x"
                                         << "/end/x" << true;
    // One step more than the kernel allows: the lookup is treated as a loop, just as stat gives
    // ELOOP.
    QTest::newRow("a chain of 41 links") << QStringList{"chain 41"} << QStringList{"/end"} << "/chain/1/x"
                                         << "/dev/null/chain/1/x"
                                         << "/dev/null/chain/1/x" << true;
    // The last link is the one entryPath leaves alone, so none of the 40 is followed and
    // "/chain/1" stays.
    QTest::newRow("a chain of 40 links, the last part kept")
        << QStringList{"chain 40"} << QStringList{"/end"} << "/chain/1"
        << "/end"
        << "/chain/1" << true;
    QTest::newRow("a chain of 41 links, the last part kept")
        << QStringList{"chain 41"} << QStringList{"/end"} << "/chain/1"
        << "/dev/null/chain/1"
        << "/chain/1" << true;
    // 39 links on the way plus the one at /end/last make 40, still allowed. entryPath stops before
    // that last one.
    QTest::newRow("39 links on the way and one at the end")
        << QStringList{"chain 39", "/end/last>../end2"} << QStringList{"/end", "/end2"} << "/chain/1/last"
        << "/end2"
        << "/end/last" << true;
    // Here 40 on the way plus one at the end make 41, too many for path(). entryPath follows only
    // the 40 on the way and ends at /end/last.
    QTest::newRow("40 links on the way and one at the end")
        << QStringList{"chain 40", "/end/last>../end2"} << QStringList{"/end", "/end2"} << "/chain/1/last"
        << "/dev/null/chain/1/last"
        << "/end/last" << true;
}

void tst_platform::linksFollowedInsideTheRoot()
{
    QFETCH(QStringList, links);
    QFETCH(QStringList, folders);
    QFETCH(QString, board);
    QFETCH(QString, followed);
    QFETCH(QString, entry);
    QFETCH(bool, asTheKernel);

    // TestRoot makes the temporary root, and the platform functions are expected to map board
    // paths into it for this test's lifetime.
    TestRoot root;
    const QString top = root.root();
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    {
        // Scoped so the file is closed and its content written before the snapshot reads it.
        QFile victim(outside.filePath("victim"));
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("outside\n");
    }
    // Taken before any link exists, and compared at the end to show nothing outside was written,
    // made or changed.
    const QMap<QString, QString> outsideBefore = folderSnapshot(outside.path());
    QVERIFY(QDir().mkpath(root.path("/tmp")));
    // The file the "a link below a file" row walks through; it is written for every row.
    QVERIFY(root.writeFile("/tmp/file", "a file"));
    for (const QString& folder : folders)
        QVERIFY(QDir().mkpath(root.path(folder)));
    for (const QString& link : links) {
        // "chain n" builds /chain/1 to /chain/n, each pointing to the next by a relative name,
        // with the last pointing at "../end". "chain 40" gives link.mid(6) == "40", and a lookup
        // from /chain/1 then takes 40 hops to reach /end.
        if (link.startsWith("chain ")) {
            // /chain/1 -> 2 -> ... -> n -> /end, each link one step.
            const int n = link.mid(6).toInt();
            for (int i = 1; i < n; ++i)
                QVERIFY(makeLink(root.path("/chain/" + QString::number(i)), QString::number(i + 1)));
            QVERIFY(makeLink(root.path("/chain/" + QString::number(n)), "../end"));
            continue;
        }
        // "board path>target" is split at the first '>', and "@out" in the target becomes the host
        // path of the outside folder.
        const QString from = link.section('>', 0, 0);
        const QString to = link.section('>', 1).replace("@out", outside.path());
        // A folder the root starts with gives way to the link.
        QVERIFY(QDir(root.path(from)).removeRecursively());
        QVERIFY(makeLink(root.path(from), to));
    }
    // A "/dev/null/" result stands alone. Any other result is a board path and gets the root's
    // host path in front, so "/b/x" becomes top + "/b/x".
    auto expected = [&](QString text) {
        text.replace("@out", outside.path());
        return text.startsWith("/dev/null/") ? text : top + text;
    };

    QCOMPARE(platform::path(board), expected(followed));
    QCOMPARE(platform::entryPath(board), expected(entry));
    QCOMPARE(platform::nativePath(board), QFile::encodeName(expected(followed)));
    QCOMPARE(platform::nativeEntryPath(board), QFile::encodeName(expected(entry)));

    // Where the host's kernel follows the same links (relative ones inside
    // the root), it finds the same file, or fails the same way.
    if (asTheKernel) {
        struct stat byKernel {};
        struct stat byLayer {};
        // errno is saved straight away, before the next stat can overwrite it.
        const int kernel = ::stat(QFile::encodeName(top + board).constData(), &byKernel);
        const int kernelErrno = errno;
        const int layer = ::stat(platform::nativePath(board).constData(), &byLayer);
        // Both calls must succeed or both fail. A success must reach the same inode on the same
        // device, which is what makes it the same file.
        QCOMPARE(layer == 0, kernel == 0);
        if (kernel == 0)
            QVERIFY(byKernel.st_ino == byLayer.st_ino && byKernel.st_dev == byLayer.st_dev);
        else if (kernelErrno == ELOOP)
            QVERIFY(platform::path(board).startsWith("/dev/null/"));
    }

    // A write through the path, as a driver appends, lands inside the root
    // or nowhere.
    const int fd =
        ::open(platform::nativePath(board).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        QCOMPARE(::write(fd, "written\n", 8), ssize_t(8));
        ::close(fd);
    }
    // The result is ignored: the folder may not be makeable there, and only where it lands
    // matters.
    QDir().mkpath(platform::path(board + "/folder"));
    QCOMPARE(folderSnapshot(outside.path()), outsideBefore);
    // /dev/null is not a folder, so no path below it can be opened, and open must have failed.
    if (platform::path(board).startsWith("/dev/null/"))
        QCOMPARE(fd, -1);
}

// What a link names as a board path: remote_ui_b and the tester read the
// running program's version from /root/start this way.
void tst_platform::linkTargets_data()
{
    // Each row gives a link's stored text, the board path read, and the board path the layer must
    // answer with. An empty target writes a plain file instead of a link.
    QTest::addColumn<QString>("target");  // empty: a file, no link
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("named");
    QTest::newRow("absolute") << "/root/kv_107"
                              << "/root/start"
                              << "/root/kv_107";
    QTest::newRow("absolute with // and ./") << "//root/./kv_107"
                                             << "/root/start"
                                             << "/root/kv_107";
    QTest::newRow("relative") << "kv_107"
                              << "/root/start"
                              << "/root/kv_107";
    QTest::newRow("relative, climbing") << "../mnt/disk1//kv_107"
                                        << "/root/start"
                                        << "/mnt/disk1/kv_107";
    // ".." past the root is stopped at it, so the three climbs from /root leave "/kv_107".
    QTest::newRow("relative, climbing above the root") << "../../../kv_107"
                                                       << "/root/start"
                                                       << "/kv_107";
    // The sibling's name starts with the root's name but is not below it. The link's text comes
    // back as that host path, not as a board path cut from it.
    QTest::newRow("a host path beside the root") << "@root2/kv_107"
                                                 << "/root/start"
                                                 << "@root2/kv_107";
    // A plain file and a missing path both give a null QString.
    QTest::newRow("no link") << QString() << "/root/start" << QString();
    QTest::newRow("nothing there") << QString() << "/root/missing" << QString();
    // The link itself is read, through the links of its folders.
    QTest::newRow("in a folder that is a link") << "kv_107"
                                                << "/data/start"
                                                << "/data/kv_107";
}

void tst_platform::linkTargets()
{
    QFETCH(QString, target);
    QFETCH(QString, board);
    QFETCH(QString, named);
    TestRoot root;
    // A folder beside the root whose name begins with the root's.
    target.replace("@root2", root.root() + "2");
    named.replace("@root2", root.root() + "2");
    QVERIFY(root.writeFile("/root/kv_107", "program"));
    // The absolute target "/root" is meant as a board path inside the root; only the last row of
    // the table uses it.
    QVERIFY(makeLink(root.path("/data"), "/root"));
    if (target.isEmpty())
        QVERIFY(root.writeFile("/root/start", "not a link"));
    else
        QVERIFY(makeLink(root.path("/root/start"), target));
    QCOMPARE(platform::linkTarget(board), named);
}

void tst_platform::toolFromToolsFolderNeverFallsBack()
{
    // The tool is looked up by the last part of the name it is asked for, so "/usr/sbin/wpa_cli"
    // maps to the tools folder's wpa_cli with its arguments unchanged.
    TestRoot board({"wpa_cli"});
    const platform::Tool mapped = platform::resolveTool("/usr/sbin/wpa_cli", {"-i", "wlan0", "status"});
    QVERIFY(mapped.allowed);
    QCOMPARE(mapped.program, board.toolsDir() + "/wpa_cli");
    QCOMPARE(mapped.arguments, QStringList({"-i", "wlan0", "status"}));

    // "ls" exists on every host, but not in the tools folder: it must fail
    // as a missing tool, not run the real one.
    const platform::Tool missing = platform::resolveTool("ls", {});
    QVERIFY(!missing.allowed);
    const platform::ToolResult result = platform::runTool("ls", {"/"});
    QVERIFY(!result.started);
    QVERIFY(result.out.isEmpty());
}

// With a sysroot but no tools folder, every tool but sync is refused, whether asked for by name or
// by path, and an empty name is refused too.
void tst_platform::toolsRefusedWithoutToolsFolder_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("refused");
    QTest::newRow("poweroff") << "poweroff" << true;
    QTest::newRow("reboot by path") << "/sbin/reboot" << true;
    QTest::newRow("rmmod") << "rmmod" << true;
    QTest::newRow("insmod") << "insmod" << true;
    QTest::newRow("killall") << "killall" << true;
    QTest::newRow("mount") << "mount" << true;
    QTest::newRow("mke2fs") << "/sbin/mke2fs" << true;
    QTest::newRow("wpa_cli") << "/usr/sbin/wpa_cli" << true;
    QTest::newRow("udhcpc") << "udhcpc" << true;
    QTest::newRow("iwconfig") << "iwconfig" << true;
    QTest::newRow("scan script") << "/root/scripts/scan_ap.sh" << true;
    // Not on any list of dangerous names, and still no business of a build
    // host: everything but sync is refused.
    QTest::newRow("display tool") << "/bin/a10s_disp" << true;
    QTest::newRow("CPU speed script") << "/root/scripts/set_cpu_speed.sh" << true;
    QTest::newRow("hwclock") << "hwclock" << true;
    QTest::newRow("date") << "date" << true;
    QTest::newRow("sh") << "sh" << true;
    QTest::newRow("busybox") << "/bin/busybox" << true;
    QTest::newRow("tar") << "tar" << true;
    QTest::newRow("empty name") << "" << true;
    QTest::newRow("sync") << "sync" << false;
    QTest::newRow("sync by path") << "/bin/sync" << false;
}

void tst_platform::toolsRefusedWithoutToolsFolder()
{
    QFETCH(QString, tool);
    QFETCH(bool, refused);
    EnvGuard root("OMBRA_SYSROOT", "/tmp/some-root");
    EnvGuard tools("OMBRA_TOOLS", QByteArray());
    const platform::Tool resolved = platform::resolveTool(tool, {});
    QCOMPARE(!resolved.allowed, refused);
    // A refusal carries a reason in why, and an allowed tool an empty one.
    QCOMPARE(resolved.why.isEmpty(), !refused);
}

// sh gets the marker as $0 and touches it, so the marker's existence afterwards would show that
// either call ran a program.
void tst_platform::refusedToolNeverRuns()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString marker = dir.filePath("ran");
    // The sysroot folder is never made: only the variable being set matters here.
    EnvGuard root("OMBRA_SYSROOT", QFile::encodeName(dir.filePath("sysroot")));
    EnvGuard tools("OMBRA_TOOLS", QByteArray());
    const platform::ToolResult result = platform::runTool("sh", {"-c", "touch \"$0\"", marker}, 5000);
    QVERIFY(!result.started);
    QVERIFY(!result.ok());
    QProcess process;
    QVERIFY(!platform::startTool(process, "/bin/sh", {"-c", "touch \"$0\"", marker}));
    // A refused startTool returns false and leaves the QProcess unstarted.
    QCOMPARE(process.state(), QProcess::NotRunning);
    QVERIFY(!QFile::exists(marker));
}

void tst_platform::runToolRecordsArgumentsVerbatim()
{
    TestRoot board;
    // Quotes, $( ), backquotes, a tab, a backslash and an empty argument must all reach the tool
    // as the same seven list items.
    const QStringList args = {"-i", "wlan0", "set_network", "0", "psk", "\"a b\";$(touch /tmp/x)`id`\t'q'\\n",
                              ""};
    const platform::ToolResult result = platform::runTool("/usr/sbin/wpa_cli", args);
    QVERIFY(result.ok());
    const QList<QStringList> calls = board.toolCalls("wpa_cli");
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0], args);
}

void tst_platform::runToolExitCodeAndOutput()
{
    TestRoot board;
    // A nonzero exit still counts as started, keeps its output, and makes ok() false.
    board.setToolExit("udhcpc", 3);
    board.setToolOutput("udhcpc", "lease failed\n");
    const platform::ToolResult failed = platform::runTool("udhcpc", {"-i", "wlan0"});
    QVERIFY(failed.started);
    QCOMPARE(failed.exitCode, 3);
    QVERIFY(!failed.ok());
    QCOMPARE(failed.out, QByteArray("lease failed\n"));

    // The responder script sees the arguments as $1 to $3, so only a third argument of "status"
    // prints the state, and any other exits 1.
    board.setToolResponder("wpa_cli",
                           "if [ \"$3\" = status ]; then echo wpa_state=COMPLETED; exit 0; fi\nexit 1\n");
    QCOMPARE(platform::runTool("wpa_cli", {"-i", "wlan0", "status"}).out,
             QByteArray("wpa_state=COMPLETED\n"));
    QCOMPARE(platform::runTool("wpa_cli", {"-i", "wlan0", "scan"}).exitCode, 1);
    // One call is recorded for each of the two runs above; the udhcpc call is counted separately.
    QCOMPARE(board.toolCalls("wpa_cli").size(), 2);
}

void tst_platform::runToolTimesOut()
{
    TestRoot board;
    // exec replaces the responder's shell with sleep, so the process runTool waits on is the one
    // that sleeps.
    board.setToolResponder("sync", "exec sleep 60\n");
    QElapsedTimer timer;
    timer.start();
    // Long enough for the tool to start under the board's emulator, and on
    // a machine that stalls for seconds, too.
    const platform::ToolResult result = platform::runTool("sync", {}, 5000);
    QVERIFY(result.started);
    QVERIFY(result.timedOut);
    QVERIFY(!result.ok());
    // Killed at its time-out, not waited for until it ends by itself.
    QVERIFY(timer.elapsed() < 30000);
}

// A tool that ends inside its time-out keeps its result; one that outlasts
// it is killed at the time-out, its output so far kept, and reaped before
// runTool returns.
void tst_platform::runToolAgainstItsTimeOut_data()
{
    // Each row gives the responder script, the time-out in milliseconds, and the expected timedOut
    // flag and output.
    QTest::addColumn<QByteArray>("responder");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("timedOut");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("ends inside its time-out")
        << QByteArray("sleep 0.5\necho done\n") << 10000 << false << QByteArray("done\n");
    // The time-out leaves a stalled machine seconds to start the tool and
    // let it write; the tool itself would run for a minute.
    QTest::newRow("outlasts its time-out")
        << QByteArray("echo partial\nexec sleep 60\n") << 5000 << true << QByteArray("partial\n");
}

void tst_platform::runToolAgainstItsTimeOut()
{
    QFETCH(QByteArray, responder);
    QFETCH(int, timeoutMs);
    QFETCH(bool, timedOut);
    QFETCH(QByteArray, out);
    TestRoot board;
    board.setToolResponder("sync", responder);
    QElapsedTimer timer;
    timer.start();
    platform::ToolResult result;
    QStringList messages;
    {
        // The capture is scoped so it is finished and its messages read before the checks, which
        // may return early.
        LogCapture log;
        result = platform::runTool("sync", {}, timeoutMs);
        messages = log.messages();
    }
    QVERIFY(result.started);
    QCOMPARE(result.timedOut, timedOut);
    QCOMPARE(result.ok(), !timedOut);
    QCOMPARE(result.out, out);
    // Killed at the time-out rather than waited for to the end.
    if (timedOut)
        QVERIFY(timer.elapsed() < timeoutMs + 25000);
    // Ended and waited for: no process outlives the call.
    for (const QString& message : messages)
        QVERIFY2(!message.contains("Destroyed while process"), qPrintable(message));
}

void tst_platform::settingsLandBelowSysroot()
{
    TestRoot board;
    {
        // Scoped so QSettings is destroyed, and writes its file, before the file is checked. The
        // organisation and application names set in main give the "ombra-k/player.conf" part.
        QSettings settings;
        settings.setValue("/kv_player/lcd_brightness", 2);
    }
    QVERIFY(board.exists("/root/.config/ombra-k/player.conf"));
    QVERIFY(board.readFile("/root/.config/ombra-k/player.conf").contains("lcd_brightness=2"));
}

void tst_platform::cameraEndpoint_data()
{
    // Each row gives OMBRA_SYSROOT, OMBRA_CAMERA_HOST and OMBRA_CAMERA_PORTS, the port asked for,
    // and the endpoint expected. A null byte array leaves the variable unset.
    QTest::addColumn<QByteArray>("sysroot");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("ports");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("realHost");
    QTest::addColumn<int>("realPort");
    // On the board the camera is the camera.
    QTest::newRow("board") << QByteArray() << QByteArray() << QByteArray() << 80 << true << "10.5.5.9" << 80;
    // A test that forgot to point the camera at the simulator must fail.
    QTest::newRow("sysroot, default host")
        << QByteArray("/tmp/r") << QByteArray() << QByteArray() << 80 << false << "10.5.5.9" << 80;
    QTest::newRow("sysroot, other host") << QByteArray("/tmp/r") << QByteArray("192.168.1.2") << QByteArray()
                                         << 80 << false << "192.168.1.2" << 80;
    // In "80=18080,8080=18081", port 8080 is found and becomes 18081.
    QTest::newRow("loopback, mapped")
        << QByteArray("/tmp/r") << QByteArray("127.0.0.1") << QByteArray("80=18080,8080=18081") << 8080
        << true << "127.0.0.1" << 18081;
    QTest::newRow("loopback 127.0.0.2") << QByteArray("/tmp/r") << QByteArray("127.0.0.2")
                                        << QByteArray("80=18080") << 80 << true << "127.0.0.2" << 18080;
    // Port 9 is not in the map, so it is used as asked.
    QTest::newRow("unmapped port") << QByteArray("/tmp/r") << QByteArray("127.0.0.1")
                                   << QByteArray("80=18080") << 9 << true << "127.0.0.1" << 9;
    // "80=" has no number, "x=1" has no port, and 8080=70000 is past 65535, so all three are
    // skipped. Only "9=19009" maps, and port 9 becomes 19009.
    QTest::newRow("malformed map") << QByteArray("/tmp/r") << QByteArray("localhost")
                                   << QByteArray("80=,x=1,8080=70000,9=19009") << 9 << true << "localhost"
                                   << 19009;
}

void tst_platform::cameraEndpoint()
{
    QFETCH(QByteArray, sysroot);
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, ports);
    QFETCH(int, port);
    QFETCH(bool, allowed);
    QFETCH(QString, realHost);
    QFETCH(int, realPort);
    EnvGuard root("OMBRA_SYSROOT", sysroot);
    EnvGuard h("OMBRA_CAMERA_HOST", host);
    EnvGuard p("OMBRA_CAMERA_PORTS", ports);
    const platform::Endpoint endpoint = platform::cameraEndpoint(quint16(port));
    QCOMPARE(endpoint.allowed, allowed);
    QCOMPARE(endpoint.host, realHost);
    QCOMPARE(int(endpoint.port), realPort);
}

void tst_platform::mapCameraUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("mapped");
    QTest::newRow("media list keeps double slash") << "http://10.5.5.9:8080//gp/gpMediaList"
                                                   << "http://127.0.0.1:18081//gp/gpMediaList";
    // With no port in the URL, http's default 80 is looked up and becomes 18080.
    QTest::newRow("default port") << "http://10.5.5.9/camera/cv?t=pass"
                                  << "http://127.0.0.1:18080/camera/cv?t=pass";
    QTest::newRow("no path") << "udp://10.5.5.9:8554"
                             << "udp://127.0.0.1:18554";
    QTest::newRow("other host untouched") << "http://example.org/x"
                                          << "http://example.org/x";
    // Text that is not a URL comes back unchanged.
    QTest::newRow("not a url") << "X"
                               << "X";
}

void tst_platform::mapCameraUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, mapped);
    TestRoot board;
    // Points the camera at loopback with these port pairs for the whole table; ports missing from
    // the list would keep their own numbers.
    TestRoot::pointCamera({{80, 18080}, {8080, 18081}, {8554, 18554}});
    QCOMPARE(platform::mapCameraUrl(url), mapped);
}

void tst_platform::localPorts()
{
    TestRoot board;
    // Without a local port map, a port is its own number.
    QCOMPARE(int(platform::localPort(8554)), 8554);
    // The second list maps local ports, and it changes localPort without touching the camera's
    // ports.
    TestRoot::pointCamera({}, {{8554, 28554}});
    QCOMPARE(int(platform::localPort(8554)), 28554);
    // Without the camera pointed anywhere a sysroot refuses the mapping.
    qunsetenv("OMBRA_CAMERA_HOST");
    // An empty string means the URL was refused.
    QCOMPARE(platform::mapCameraUrl("http://10.5.5.9/camera/cv"), QString());
}

// A port map takes ports 1 to 65535 on both sides; an entry naming 0 or
// 65536 is skipped, and the port asked for is used as it is.
void tst_platform::portMapBounds_data()
{
    QTest::addColumn<QByteArray>("map");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("mapped");
    QTest::newRow("from 1") << QByteArray("1=28001") << 1 << 28001;
    QTest::newRow("from 65535") << QByteArray("65535=28002") << 65535 << 28002;
    QTest::newRow("from 0: skipped") << QByteArray("0=28003") << 0 << 0;
    // 65536 cannot be passed as a quint16, so the row asks for 0 and expects 0 back, showing the
    // entry is not taken as a map from 0 either.
    QTest::newRow("from 65536: skipped") << QByteArray("65536=28004") << 0 << 0;
    QTest::newRow("to 1") << QByteArray("8554=1") << 8554 << 1;
    QTest::newRow("to 65535") << QByteArray("8554=65535") << 8554 << 65535;
    QTest::newRow("to 0: skipped") << QByteArray("8554=0") << 8554 << 8554;
    QTest::newRow("to 65536: skipped") << QByteArray("8554=65536") << 8554 << 8554;
    QTest::newRow("a negative port: skipped") << QByteArray("8554=-1") << 8554 << 8554;
}

void tst_platform::portMapBounds()
{
    QFETCH(QByteArray, map);
    QFETCH(int, port);
    QFETCH(int, mapped);
    // The guard sets the map only for this row and restores the variable afterwards.
    EnvGuard local("OMBRA_LOCAL_PORTS", map);
    QCOMPARE(int(platform::localPort(quint16(port))), mapped);
}

// Loopback is 127.0.0.0/8 and the name "localhost", nothing beside them.
void tst_platform::loopbackHosts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("loopback");
    QTest::newRow("126.255.255.255") << "126.255.255.255" << false;
    QTest::newRow("127.0.0.0") << "127.0.0.0" << true;
    QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
    QTest::newRow("127.255.255.255") << "127.255.255.255" << true;
    QTest::newRow("128.0.0.0") << "128.0.0.0" << false;
    QTest::newRow("the camera") << "10.5.5.9" << false;
    QTest::newRow("localhost") << "localhost" << true;
    QTest::newRow("LocalHost") << "LocalHost" << true;
    QTest::newRow("a name beginning with localhost") << "localhost.example.org" << false;
    QTest::newRow("a name ending with localhost") << "notlocalhost" << false;
    QTest::newRow("a name beginning with 127.") << "127.0.0.1.example.org" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_platform::loopbackHosts()
{
    QFETCH(QString, host);
    QFETCH(bool, loopback);
    QCOMPARE(platform::isLoopbackHost(host), loopback);
    // Below a sysroot, the camera may only be a loopback host, so the endpoint is allowed exactly
    // when isLoopbackHost is true.
    EnvGuard root("OMBRA_SYSROOT", "/tmp/some-root");
    EnvGuard camera("OMBRA_CAMERA_HOST", host.toUtf8());
    // An empty host is left out of the endpoint check, which runs only for a named host.
    if (!host.isEmpty())
        QCOMPARE(platform::cameraEndpoint(80).allowed, loopback);
}

// The display panel's turn: the build's own default (turned on the board,
// upright on a build host), unless the environment names 0 or 180.
void tst_platform::panelTurn_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("turn");
#ifdef OMBRA_BOARD_BUILD
    // A board build defaults to 180, and any other build to 0.
    const int byDefault = 180;
#else
    const int byDefault = 0;
#endif
    QTest::newRow("unset") << QByteArray() << byDefault;
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("180") << QByteArray("180") << 180;
    // Spaces around the number are ignored, but only 0 and 180 are taken; 90 and text fall back to
    // the default.
    QTest::newRow("spaces around") << QByteArray(" 180 ") << 180;
    QTest::newRow("90: default") << QByteArray("90") << byDefault;
    QTest::newRow("not a number: default") << QByteArray("upside-down") << byDefault;
}

void tst_platform::panelTurn()
{
    QFETCH(QByteArray, value);
    QFETCH(int, turn);
    // A null value stands for "unset", so the variable is removed rather than set empty.
    if (value.isNull())
        qunsetenv("OMBRA_PANEL_TURN");
    else
        qputenv("OMBRA_PANEL_TURN", value);
    QCOMPARE(platform::panelTurn(), turn);
    // Removed again so the next row starts from an unset variable.
    qunsetenv("OMBRA_PANEL_TURN");
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Set before qExec, so the default QSettings used in settingsLandBelowSysroot writes
    // ombra-k/player.conf.
    QCoreApplication::setOrganizationName("ombra-k");
    QCoreApplication::setApplicationName("player");
    tst_platform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"
