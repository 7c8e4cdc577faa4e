#include "platform.h"
#include "test_root.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sets or clears one environment variable for the life of the object.
class EnvGuard {
public:
    EnvGuard(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvGuard()
    {
        if (m_old.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_old);
    }

private:
    const char* m_name;
    QByteArray m_old;
};

}  // namespace

class tst_platform : public QObject {
    Q_OBJECT

private slots:
    void pathsWithoutSysroot();
    void pathsBelowSysroot_data();
    void pathsBelowSysroot();
    void toolFromToolsFolderNeverFallsBack();
    void toolsRefusedWithoutToolsFolder_data();
    void toolsRefusedWithoutToolsFolder();
    void refusedToolNeverRuns();
    void runToolRecordsArgumentsVerbatim();
    void runToolExitCodeAndOutput();
    void runToolTimesOut();
    void settingsLandBelowSysroot();
    void cameraEndpoint_data();
    void cameraEndpoint();
    void mapCameraUrl_data();
    void mapCameraUrl();
    void localPorts();
    void panelTurn_data();
    void panelTurn();
};

void tst_platform::pathsWithoutSysroot()
{
    EnvGuard root("OMBRA_SYSROOT", QByteArray());
    QVERIFY(!platform::hasSysroot());
    QCOMPARE(platform::path("/sys/class/gpio_sw/PB6/data"), QString("/sys/class/gpio_sw/PB6/data"));
    QCOMPARE(platform::path("relative/file"), QString("relative/file"));
}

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
    EnvGuard root("OMBRA_SYSROOT", "/tmp/some-root");
    QVERIFY(platform::hasSysroot());
    QCOMPARE(platform::path(board), "/tmp/some-root" + below);
}

void tst_platform::toolFromToolsFolderNeverFallsBack()
{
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
    QCOMPARE(resolved.why.isEmpty(), !refused);
}

void tst_platform::refusedToolNeverRuns()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString marker = dir.filePath("ran");
    EnvGuard root("OMBRA_SYSROOT", QFile::encodeName(dir.filePath("sysroot")));
    EnvGuard tools("OMBRA_TOOLS", QByteArray());
    const platform::ToolResult result = platform::runTool("sh", {"-c", "touch \"$0\"", marker}, 5000);
    QVERIFY(!result.started);
    QVERIFY(!result.ok());
    QProcess process;
    QVERIFY(!platform::startTool(process, "/bin/sh", {"-c", "touch \"$0\"", marker}));
    QCOMPARE(process.state(), QProcess::NotRunning);
    QVERIFY(!QFile::exists(marker));
}

void tst_platform::runToolRecordsArgumentsVerbatim()
{
    TestRoot board;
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
    board.setToolExit("udhcpc", 3);
    board.setToolOutput("udhcpc", "lease failed\n");
    const platform::ToolResult failed = platform::runTool("udhcpc", {"-i", "wlan0"});
    QVERIFY(failed.started);
    QCOMPARE(failed.exitCode, 3);
    QVERIFY(!failed.ok());
    QCOMPARE(failed.out, QByteArray("lease failed\n"));

    board.setToolResponder("wpa_cli",
                           "if [ \"$3\" = status ]; then echo wpa_state=COMPLETED; exit 0; fi\nexit 1\n");
    QCOMPARE(platform::runTool("wpa_cli", {"-i", "wlan0", "status"}).out,
             QByteArray("wpa_state=COMPLETED\n"));
    QCOMPARE(platform::runTool("wpa_cli", {"-i", "wlan0", "scan"}).exitCode, 1);
    QCOMPARE(board.toolCalls("wpa_cli").size(), 2);
}

void tst_platform::runToolTimesOut()
{
    TestRoot board;
    board.setToolResponder("sync", "sleep 5\n");
    QElapsedTimer timer;
    timer.start();
    // Long enough for the tool to start under the board's emulator too.
    const platform::ToolResult result = platform::runTool("sync", {}, 1000);
    QVERIFY(result.started);
    QVERIFY(result.timedOut);
    QVERIFY(!result.ok());
    QVERIFY(timer.elapsed() < 4500);
}

void tst_platform::settingsLandBelowSysroot()
{
    TestRoot board;
    {
        QSettings settings;
        settings.setValue("/kv_player/lcd_brightness", 2);
    }
    QVERIFY(board.exists("/root/.config/ombra-k/player.conf"));
    QVERIFY(board.readFile("/root/.config/ombra-k/player.conf").contains("lcd_brightness=2"));
}

void tst_platform::cameraEndpoint_data()
{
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
    QTest::newRow("loopback, mapped")
        << QByteArray("/tmp/r") << QByteArray("127.0.0.1") << QByteArray("80=18080,8080=18081") << 8080
        << true << "127.0.0.1" << 18081;
    QTest::newRow("loopback 127.0.0.2") << QByteArray("/tmp/r") << QByteArray("127.0.0.2")
                                        << QByteArray("80=18080") << 80 << true << "127.0.0.2" << 18080;
    QTest::newRow("unmapped port") << QByteArray("/tmp/r") << QByteArray("127.0.0.1")
                                   << QByteArray("80=18080") << 9 << true << "127.0.0.1" << 9;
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
    QTest::newRow("default port") << "http://10.5.5.9/camera/cv?t=pass"
                                  << "http://127.0.0.1:18080/camera/cv?t=pass";
    QTest::newRow("no path") << "udp://10.5.5.9:8554"
                             << "udp://127.0.0.1:18554";
    QTest::newRow("other host untouched") << "http://example.org/x"
                                          << "http://example.org/x";
    QTest::newRow("not a url") << "X"
                               << "X";
}

void tst_platform::mapCameraUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, mapped);
    TestRoot board;
    TestRoot::pointCamera({{80, 18080}, {8080, 18081}, {8554, 18554}});
    QCOMPARE(platform::mapCameraUrl(url), mapped);
}

void tst_platform::localPorts()
{
    TestRoot board;
    QCOMPARE(int(platform::localPort(8554)), 8554);
    TestRoot::pointCamera({}, {{8554, 28554}});
    QCOMPARE(int(platform::localPort(8554)), 28554);
    // Without the camera pointed anywhere a sysroot refuses the mapping.
    qunsetenv("OMBRA_CAMERA_HOST");
    QCOMPARE(platform::mapCameraUrl("http://10.5.5.9/camera/cv"), QString());
}

// The display panel's turn: the build's own default (turned on the board,
// upright on a build host), unless the environment names 0 or 180.
void tst_platform::panelTurn_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("turn");
#ifdef OMBRA_BOARD_BUILD
    const int byDefault = 180;
#else
    const int byDefault = 0;
#endif
    QTest::newRow("unset") << QByteArray() << byDefault;
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("180") << QByteArray("180") << 180;
    QTest::newRow("spaces around") << QByteArray(" 180 ") << 180;
    QTest::newRow("90: default") << QByteArray("90") << byDefault;
    QTest::newRow("not a number: default") << QByteArray("upside-down") << byDefault;
}

void tst_platform::panelTurn()
{
    QFETCH(QByteArray, value);
    QFETCH(int, turn);
    if (value.isNull())
        qunsetenv("OMBRA_PANEL_TURN");
    else
        qputenv("OMBRA_PANEL_TURN", value);
    QCOMPARE(platform::panelTurn(), turn);
    qunsetenv("OMBRA_PANEL_TURN");
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("ombra-k");
    QCoreApplication::setApplicationName("player");
    tst_platform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"
