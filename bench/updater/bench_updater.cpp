// Applying a firmware package of about 50 MB with kv_updater's package
// steps, against the same work done by the bare tools in one run:
// "md5sum -c" of the package, "tar -xf" of its tree and "cp -a" of the tree
// over the root.  Both sides start the same tools from the same tools
// folder in a temporary sysroot: the real tools themselves, as on the
// device, and stand-ins that do nothing for sync, mke2fs and mount.  As root
// the benchmark runs as "nobody", like the whole-run tests.  Each round is a
// second update: the backup area exists.  Both the time on the clock and
// the processor time (this process and the tools it waited for) are
// compared; on a loaded machine the clock also counts the waits for a
// processor, which fall the harder on the side that starts more processes.
// After each round both trees are compared with the package's files: a
// round whose files did not land fails the benchmark.  The goal: both
// medians under 1.3; ends with 1 when it is not met or a round failed, 2
// on a wrong command line.
//
//   bench_updater [--megabytes N] [--rounds N]
#include "bench_support.h"
#include "sunxi_lradc.h"
#include "updater.h"
#include "updater_fixture.h"
#include "updater_timing.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

using updater_test::Board;
using updater_test::Package;

namespace {

bool runTool(const Board& board, const QString& tool, const QStringList& args, const QString& dir = QString())
{
    QProcess process;
    if (!dir.isEmpty())
        process.setWorkingDirectory(dir);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(board.root().toolsDir() + '/' + tool, args);
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Processor time used so far by this process and its finished children, ms.
double processorMs()
{
    double ms = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        struct rusage usage {};
        ::getrusage(who, &usage);
        for (const timeval& t : {usage.ru_utime, usage.ru_stime})
            ms += t.tv_sec * 1e3 + t.tv_usec / 1e3;
    }
    return ms;
}

QByteArray digest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result();
}

// The files a side wrote below `root` are the package's, each whole; says
// which is not.
bool sameFiles(const QString& root, const QMap<QString, QByteArray>& expected, QString* wrong)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (digest(root + '/' + it.key()) != it.value()) {
            *wrong = root + '/' + it.key();
            return false;
        }
    }
    return true;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    updater_test::dropRootOrExit(argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_updater"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Applying a firmware package with kv_updater's package steps against md5sum -c, tar -xf and cp -a "
        "doing the same.  Goal: the medians of the clock and of the processor time both under 1.3 times the "
        "bare tools'.  Exit status 1 when the goal is not met or a round's files did not land."));
    const QCommandLineOption megabytesOption("megabytes", "Size of the package's tree (default 50).", "N",
                                             "50");
    const QCommandLineOption roundsOption("rounds", "Rounds of both sides (default 5).", "N", "5");
    parser.addOption(megabytesOption);
    parser.addOption(roundsOption);
    bench::parseCommandLine(parser, app);
    const int megabytes = int(bench::numberOption(parser, megabytesOption, 1, 2000, true));
    const int rounds = int(bench::numberOption(parser, roundsOption, 1, 100, true));

    Board board(false);
    QDir tools(board.root().toolsDir());
    for (const QString& tool : updater_test::realTools()) {
        tools.remove(tool);
        QFile::link(QStandardPaths::findExecutable(tool), tools.filePath(tool));
    }
    for (const QString tool : {"sync", "mke2fs", "mount"}) {
        tools.remove(tool);
        QFile::link(QStandardPaths::findExecutable("true"), tools.filePath(tool));
    }

    // A tree of 512 KiB files that no compression would shrink; the
    // package's members leave memory once it is written.
    const int files = megabytes * 2;
    QString pkg, fileName;
    // Path below the root -> the digest of its content.
    QMap<QString, QByteArray> expected;
    {
        Package package(board);
        QRandomGenerator random(42);
        for (int i = 0; i < files; ++i) {
            QByteArray data(512 * 1024, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
            const QString path = QStringLiteral("root/firmware/part%1.bin").arg(i, 3, 10, QLatin1Char('0'));
            expected.insert(path, QCryptographicHash::hash(data, QCryptographicHash::Sha1));
            package.file(path, data);
        }
        const QByteArray start = "firmware 107\n";
        expected.insert("root/kv_107", QCryptographicHash::hash(start, QCryptographicHash::Sha1));
        package.file("root/kv_107", start, 0755);
        if (!package.build()) {
            std::fprintf(stderr, "cannot build the package\n");
            return 1;
        }
        pkg = board.path(package.dir());
        fileName = package.fileName();
    }
    // A pristine copy of the package directory for every round.
    const QString pristine = board.path("/pristine");
    if (!runTool(board, "cp", {"-a", "--", pkg, pristine}))
        return 1;

    updaterTiming().start_delay_ms = 0;
    QObject parent;
    board.fixedBattery(&parent, 3);

    QVector<double> clockRatios, cpuRatios;
    for (int round = 1; round <= rounds; ++round) {
        // Fresh state, outside the timing.
        for (const char* path : {"/root/firmware", "/backup", "/tmp/bare", "/tmp/t5_107"})
            QDir(board.path(path)).removeRecursively();
        QFile::remove(board.path("/root/kv_107"));
        QDir().mkpath(board.path("/backup"));
        if (!runTool(board, "cp", {"-a", "--", pristine, pkg}))
            return 1;
        board.write("/mnt/disk1/" + fileName, "package");
        QDir().mkpath(board.path("/tmp/bare/updates"));
        QDir().mkpath(board.path("/tmp/bare/root"));

        QElapsedTimer bare;
        bare.start();
        double cpu = processorMs();
        const bool bareOk =
            runTool(board, "md5sum", {"-c", "--quiet", "md5sum"}, pkg) &&
            runTool(board, "tar", {"-xf", pkg + "/updates.tar", "-C", board.path("/tmp/bare/updates")}) &&
            runTool(board, "cp",
                    {"-a", "--", board.path("/tmp/bare/updates") + "/.", board.path("/tmp/bare/root")});
        const double bareMs = bare.nsecsElapsed() / 1e6;
        const double bareCpu = processorMs() - cpu;

        Updater updater(&parent);
        updater.createLog();
        if (updater.checkUpdateCondition() != Updater::UPDATE_CONDITION_OK) {
            std::fprintf(stderr, "the package was not accepted\n");
            return 1;
        }
        QElapsedTimer ours;
        ours.start();
        cpu = processorMs();
        const int result = updater.updateApp();
        const double oursMs = ours.nsecsElapsed() / 1e6;
        const double oursCpu = processorMs() - cpu;
        if (!bareOk || result != Updater::UPDATE_APP_DONE) {
            std::fprintf(stderr, "round %d failed: bare tools %s, update %d\n", round,
                         bareOk ? "ok" : "failed", result);
            return 1;
        }
        QString wrong;
        if (!sameFiles(board.path("/"), expected, &wrong) ||
            !sameFiles(board.path("/tmp/bare/root"), expected, &wrong)) {
            std::fprintf(stderr, "round %d failed: %s is not the package's\n", round, qPrintable(wrong));
            return 1;
        }
        clockRatios << oursMs / bareMs;
        cpuRatios << oursCpu / bareCpu;
        std::printf(
            "round %d: clock: bare tools %.0f ms, kv_updater %.0f ms, %.2fx; processor: %.0f ms, %.0f ms, "
            "%.2fx\n",
            round, bareMs, oursMs, oursMs / bareMs, bareCpu, oursCpu, oursCpu / bareCpu);
        std::fflush(stdout);
    }
    const double clockRatio = median(clockRatios);
    const double cpuRatio = median(cpuRatios);
    std::printf("applying a %d MB package (%d files), median of %d rounds: clock %.2fx, processor %.2fx\n",
                megabytes, files + 1, rounds, clockRatio, cpuRatio);
    return bench::reportGoal("clock and processor time both under 1.3 times the bare tools'",
                             clockRatio < 1.3 && cpuRatio < 1.3)
               ? 0
               : bench::kExitGoalMissed;
}
