// The fence of the test support library: a program linked with it and run
// without CTest's environment (as a developer runs ./tst_camera_a by hand)
// gets a fresh temporary sysroot and tools folder and the camera on
// 127.0.0.1 before anything of its own runs, and leaves nothing behind.
#include "test_root.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const char* const kVariables[] = {"OMBRA_SYSROOT", "OMBRA_TOOLS", "OMBRA_CAMERA_HOST", "OMBRA_CAMERA_PORTS",
                                  "OMBRA_LOCAL_PORTS"};

// The environment of a shell with none of the platform variables set.
QProcessEnvironment bareEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : kVariables)
        env.remove(name);
    return env;
}

QMap<QString, QString> readReport(const QByteArray& output)
{
    QMap<QString, QString> report;
    for (const QByteArray& line : output.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            report.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return report;
}

}  // namespace

class tst_test_fence : public QObject {
    Q_OBJECT

private slots:
    void programRunByHand_data();
    void programRunByHand();
    void leavesNothingHoweverItEnds_data();
    void leavesNothingHoweverItEnds();
};

void tst_test_fence::programRunByHand_data()
{
    QTest::addColumn<QString>("sysroot");  // a null text: unset
    QTest::addColumn<QString>("tools");
    QTest::addColumn<bool>("fenced");
    QTest::newRow("nothing set") << QString() << QString() << true;
    QTest::newRow("only a sysroot") << "given-root" << QString() << true;
    QTest::newRow("only a tools folder") << QString() << "given-tools" << true;
    QTest::newRow("both empty") << ""
                                << "" << true;
    QTest::newRow("both given") << "given-root"
                                << "given-tools" << false;
}

void tst_test_fence::programRunByHand()
{
    QFETCH(QString, sysroot);
    QFETCH(QString, tools);
    QFETCH(bool, fenced);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString tmpPath = QDir(tmp.path()).canonicalPath();
    auto given = [&](const QString& name) {
        if (name.isEmpty())
            return name;
        const QString path = tmpPath + '/' + name;
        QDir().mkpath(path);
        return path;
    };
    const QString givenRoot = given(sysroot);
    const QString givenTools = given(tools);

    QProcessEnvironment env = bareEnvironment();
    env.insert("TMPDIR", tmpPath);
    if (!sysroot.isNull())
        env.insert("OMBRA_SYSROOT", givenRoot);
    if (!tools.isNull())
        env.insert("OMBRA_TOOLS", givenTools);
    // Someone's shell still pointing at a real camera.
    env.insert("OMBRA_CAMERA_HOST", "10.5.5.9");
    env.insert("OMBRA_CAMERA_PORTS", "80=18080");

    QProcess probe;
    probe.setProcessEnvironment(env);
    setOwnProgram(probe, QStringLiteral(FENCE_PROBE));
    probe.start();
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    const QByteArray err = probe.readAllStandardError();
    const QMap<QString, QString> report = readReport(probe.readAllStandardOutput());
    const QString seenRoot = report.value("sysroot");
    const QString seenTools = report.value("tools");

    if (!fenced) {
        QCOMPARE(seenRoot, givenRoot);
        QCOMPARE(seenTools, givenTools);
        QVERIFY(!err.contains("test fence"));
        // With a sysroot the camera endpoint still refuses a real address.
        QCOMPARE(report.value("camera"), QString("refused"));
        return;
    }

    // Fresh folders of its own, not the ones half given, in the temporary
    // folder of the environment; already in place for static initialisers.
    const QString fencePrefix = tmpPath + "/ombra-test-fence-";
    QVERIFY2(seenRoot.startsWith(fencePrefix), qPrintable(seenRoot));
    QVERIFY2(seenTools.startsWith(fencePrefix), qPrintable(seenTools));
    QVERIFY(seenRoot != seenTools);
    QCOMPARE(report.value("early_sysroot"), seenRoot);
    QCOMPARE(report.value("sysroot_folder"), QString("empty"));
    QCOMPARE(report.value("tools_folder"), QString("empty"));
    QVERIFY(err.contains("test fence: no temporary board given; using " + fencePrefix.toUtf8()));

    // Board paths below it, no real tool, the camera on loopback with the
    // camera's own port.
    QCOMPARE(report.value("conf"), seenRoot + "/etc/wpa_supplicant/wpa_supplicant.conf");
    QCOMPARE(report.value("sync_started"), QString("no"));
    QCOMPARE(report.value("camera"), QString("127.0.0.1:80"));

    // Gone when the program ended; what was given is left alone.
    QVERIFY(!QFileInfo::exists(seenRoot));
    QVERIFY(!QFileInfo::exists(seenTools));
    QStringList left = QDir(tmpPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    left.removeAll("given-root");
    left.removeAll("given-tools");
    QCOMPARE(left, QStringList());
    if (!givenRoot.isEmpty())
        QVERIFY(QFileInfo::exists(givenRoot));
}

void tst_test_fence::leavesNothingHoweverItEnds_data()
{
    QTest::addColumn<QString>("end");  // fence_probe's argument
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("killed") << "kill" << true << 0;
    // The program that took its place still found the folders (exit 0).
    QTest::newRow("replaced by another program") << "exec" << false << 0;
    // Made as root; the unprivileged program can no longer remove them.
    QTest::newRow("privileges given up") << "drop" << false << 0;
}

void tst_test_fence::leavesNothingHoweverItEnds()
{
    QFETCH(QString, end);
    QFETCH(bool, crashed);
    QFETCH(int, exitCode);
    if (end == "drop" && ::geteuid() != 0)
        QSKIP("only a program run as root can give up its privileges");
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString tmpPath = QDir(tmp.path()).canonicalPath();
    QProcessEnvironment env = bareEnvironment();
    env.insert("TMPDIR", tmpPath);
    QProcess probe;
    probe.setProcessEnvironment(env);
    setOwnProgram(probe, QStringLiteral(FENCE_PROBE), {end});
    probe.start();
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitStatus(), crashed ? QProcess::CrashExit : QProcess::NormalExit);
    if (!crashed)
        QCOMPARE(probe.exitCode(), exitCode);
    const QString seenRoot = readReport(probe.readAllStandardOutput()).value("sysroot");
    QVERIFY2(seenRoot.startsWith(tmpPath + "/ombra-test-fence-"), qPrintable(seenRoot));
    // Gone soon after the program's end, and nothing else left.
    QTRY_VERIFY_WITH_TIMEOUT(QDir(tmpPath).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                             waitBound(20000));
}

QTEST_GUILESS_MAIN(tst_test_fence)
#include "tst_test_fence.moc"
