// The check the updater makes of a package's tree before anything is
// unpacked (its archive's headers read, its members checked, none at the
// updater's own paths), for archives of 10,000, 20,000 and 40,000 members
// of one kind: hard links each naming the one before, hard links naming
// one file, hard links each naming the one before down to a symbolic link,
// and symbolic links each naming the one after, 40 to a chain.  Each
// archive ends with a link that climbs out of the tree: a round counts
// only when the check refused that link, so it went through every member,
// and the tree names what the last member's chain ends at; otherwise the
// benchmark fails.  The cost per member shows whether the check grows
// linearly.  The goal: for every kind, the cost per member at 40,000 at
// most twice that at 10,000 (a check that grows with the square of the
// members costs four times); ends with 1 when it is not met or a round
// failed, 2 on a wrong command line.
//
//   bench_package_check [--rounds N] [--members N]
#include "bench_support.h"
#include "bench_timing.h"
#include "package_rules.h"
#include "tar_listing.h"
#include "updater_fixture.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

using updater_test::TarWriter;

namespace {

struct Kind {
    const char* name;
    const char* key;
    package_rules::Node::Kind last;  // what the last member's chain ends at
};

const Kind kKinds[] = {
    {"hard links, each naming the one before", "hard chain", package_rules::Node::File},
    {"hard links naming one file", "hard to one", package_rules::Node::File},
    {"hard links, each naming the one before, to a link", "hard chain to a link", package_rules::Node::Link},
    {"links, each naming the one after, 40 to a chain", "link chains", package_rules::Node::Link},
};

const char* const kClimbing = "./root/zz";

QByteArray archiveOf(const QString& kind, int members)
{
    TarWriter w;
    w.folder("./");
    w.folder("./root/");
    w.file("./root/f0", "file\n");
    w.symlink("./root/s0", "f0");
    for (int i = 1; i <= members; ++i) {
        const QString name = QStringLiteral("./root/m%1").arg(i);
        const QString before = QStringLiteral("./root/m%1").arg(i - 1);
        if (kind == "hard chain")
            w.hardlink(name, i == 1 ? QStringLiteral("./root/f0") : before);
        else if (kind == "hard to one")
            w.hardlink(name, QStringLiteral("./root/f0"));
        else if (kind == "hard chain to a link")
            w.hardlink(name, i == 1 ? QStringLiteral("./root/s0") : before);
        else
            w.symlink(name,
                      i % 40 == 0 || i == members ? QStringLiteral("f0") : QStringLiteral("m%1").arg(i + 1));
    }
    w.symlink(kClimbing, "../../etc");
    return w.finish();
}

// One check of the archive, timed; false (and why) when it did not go
// through every member.
bool checkOnce(const QString& file, int members, package_rules::Node::Kind last, double* ms, QString* why)
{
    QElapsedTimer timer;
    timer.start();
    QList<tar_listing::Entry> entries;
    if (!tar_listing::read(file, &entries, why))
        return false;
    QString verdict = package_rules::checkMembers(entries);
    if (verdict.isEmpty())
        verdict = package_rules::checkOwnPaths(entries, {"/tmp/update.log", "/tmp/backup.txt"}, {"/backup"});
    const package_rules::Node end = package_rules::treeOf(entries)(QStringLiteral("root/m%1").arg(members));
    *ms = timer.nsecsElapsed() / 1e6;
    const QString refused = QStringLiteral("link root/zz points outside the tree: ../../etc");
    QStringList wrong;
    if (entries.size() != members + 5)
        wrong << QStringLiteral("%1 members read of %2").arg(entries.size()).arg(members + 5);
    if (verdict != refused)
        wrong << QStringLiteral("the verdict \"%1\"").arg(verdict);
    if (end.kind != last)
        wrong << QStringLiteral("the last member of kind %1, not %2").arg(int(end.kind)).arg(int(last));
    if (!wrong.isEmpty()) {
        *why = wrong.join(QStringLiteral("; "));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_package_check"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The updater's check of a package's tree for 10,000, 20,000 and 40,000 members of each kind of "
        "chained and shared links.  Goal: the cost per member at 40,000 at most twice that at 10,000.  Exit "
        "status 1 when the goal is not met or a check did not go through every member."));
    const QCommandLineOption roundsOption("rounds", "Rounds of each check (default 5).", "N", "5");
    const QCommandLineOption membersOption("members", "Only this many members (no goal).", "N");
    parser.addOption(roundsOption);
    parser.addOption(membersOption);
    bench::parseCommandLine(parser, app);
    const int rounds = int(bench::numberOption(parser, roundsOption, 1, 100, true));
    QVector<int> sizes{10000, 20000, 40000};
    if (parser.isSet(membersOption))
        sizes = {int(bench::numberOption(parser, membersOption, 1, 1000000, true))};

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    bool goal = true;
    for (const Kind& kind : kKinds) {
        QMap<int, double> perMember;  // µs a member, by size
        for (const int members : sizes) {
            const QString file = dir.filePath("updates.tar");
            {
                QFile out(file);
                if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                    out.write(archiveOf(kind.key, members)) < 0) {
                    std::fprintf(stderr, "cannot write the archive\n");
                    return 1;
                }
            }
            QVector<double> times;
            for (int round = 1; round <= rounds; ++round) {
                double ms = 0;
                QString why;
                if (!checkOnce(file, members, kind.last, &ms, &why)) {
                    std::fprintf(stderr, "%s, %d members: the check did not go through them all: %s\n",
                                 kind.name, members, qPrintable(why));
                    return 1;
                }
                times << ms;
            }
            const double ms = bench::percentile(times, 0.5);
            perMember.insert(members, ms * 1000 / members);
            std::printf("%s, %d members: %.1f ms (median of %d), %.2f µs a member\n", kind.name, members, ms,
                        rounds, ms * 1000 / members);
            std::fflush(stdout);
        }
        if (perMember.contains(10000) && perMember.contains(40000)) {
            const double growth = perMember[40000] / perMember[10000];
            std::printf("%s: cost a member at 40,000 against 10,000: %.2fx\n", kind.name, growth);
            goal = goal && growth <= 2.0;
        }
    }
    if (!(sizes.contains(10000) && sizes.contains(40000)))
        return 0;
    return bench::reportGoal("the cost per member at 40,000 at most twice that at 10,000, for every kind",
                             goal)
               ? 0
               : bench::kExitGoalMissed;
}
