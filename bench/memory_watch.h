// What the two live-picture memory benchmarks share: the resident set of a
// program in a process of its own, split by kind, read once a minute while
// the program shows the live picture, and the goal they hold it to.
//
// The goal: after the first two minutes (the caches fill, the allocator
// settles), the resident set grows by less than 1 MiB over the minutes that
// follow.  Every minute must show its own work (pictures painted); a minute
// without it fails the benchmark, since memory that stays flat while the
// picture stands still proves nothing.
#pragma once

#include "bench_support.h"
#include "bench_timing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace bench {

// Minutes before the growth is counted, and the growth allowed after them.
constexpr int kSettleMinutes = 2;
constexpr double kGrowthLimitMiB = 1.0;

// The resident set of a process, in MiB, by kind: anonymous memory (the
// heaps, thread stacks, the GL driver's buffers), pages of files (the
// program and its libraries, fonts) and shared memory (the X server's
// image segments).
struct Resident {
    double total = -1;
    double anonymous = 0;
    double files = 0;
    double shared = 0;
    bool valid() const { return total >= 0; }
};

inline Resident residentOf(qint64 pid)
{
    Resident r;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon);
        const double mib = line.mid(colon + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
        if (key == "VmRSS")
            r.total = mib;
        else if (key == "RssAnon")
            r.anonymous = mib;
        else if (key == "RssFile")
            r.files = mib;
        else if (key == "RssShmem")
            r.shared = mib;
    }
    return r;
}

// The process that runs `program`: `root` itself, or, when `root` is a
// profiler that runs the program as its child (heaptrack), the first of its
// descendants that does; -1 when none does (yet).
inline qint64 processRunning(qint64 root, const QString& program)
{
    const QString wanted = QFileInfo(program).canonicalFilePath();
    QList<qint64> queue{root};
    while (!queue.isEmpty()) {
        const qint64 pid = queue.takeFirst();
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == wanted)
            return pid;
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (children.open(QIODevice::ReadOnly)) {
            for (const QByteArray& child : children.readAll().simplified().split(' ')) {
                if (!child.isEmpty())
                    queue << child.toLongLong();
            }
        }
    }
    return -1;
}

// One minute of the program's work: runs it (the event loop, for a minute)
// and says whether its work happened, with a line of what it saw.
struct MinuteWork {
    bool happened = false;
    QString seen;  // e.g. "1794 of 1800 pictures painted"
};

// Reads the program's resident set after each of `settle + minutes` minutes
// of work and prints it; fails (kExitGoalMissed) at the first minute
// without its work, or when the program is gone.  Otherwise returns whether
// the resident set stayed within kGrowthLimitMiB of its value after the
// settling minutes (the largest reading after them counts).
inline int watchResident(const char* program, const std::function<qint64()>& pid, int minutes,
                         const std::function<MinuteWork(int minute)>& runMinute)
{
    const int total = kSettleMinutes + minutes;
    Resident settled;
    double largest = 0;
    for (int minute = 1; minute <= total; ++minute) {
        const MinuteWork work = runMinute(minute);
        const Resident r = residentOf(pid());
        if (!r.valid()) {
            std::printf("%s ended before minute %d\n", program, minute);
            return kExitGoalMissed;
        }
        QString growth;
        if (minute == kSettleMinutes) {
            settled = r;
            largest = r.total;
        } else if (minute > kSettleMinutes) {
            largest = std::max(largest, r.total);
            growth = QStringLiteral(" %1 MiB since minute %2,")
                         .arg(r.total - settled.total, 0, 'f', 2)
                         .arg(kSettleMinutes);
            if (r.total >= settled.total)
                growth.insert(1, '+');
        }
        std::printf("  minute %2d: resident %.1f MiB,%s anonymous %.1f, files %.1f, shared %.1f; %s\n",
                    minute, r.total, qPrintable(growth), r.anonymous, r.files, r.shared,
                    qPrintable(work.seen));
        std::fflush(stdout);
        if (!work.happened) {
            std::printf("minute %d did not show the live picture: no memory figure\n", minute);
            return kExitGoalMissed;
        }
    }
    const double growth = largest - settled.total;
    const Resident end = residentOf(pid());
    std::printf(
        "resident after %d minutes: %.1f MiB; largest growth over the %d minutes after them: %+.2f MiB "
        "(at the end: anonymous %+.2f, files %+.2f, shared %+.2f)\n",
        kSettleMinutes, settled.total, minutes, growth, end.anonymous - settled.anonymous,
        end.files - settled.files, end.shared - settled.shared);
    const QByteArray goal =
        QStringLiteral("resident set flat after the first %1 minutes (under %2 MiB of growth)")
            .arg(kSettleMinutes)
            .arg(kGrowthLimitMiB)
            .toUtf8();
    return reportGoal(goal.constData(), growth < kGrowthLimitMiB) ? 0 : kExitGoalMissed;
}

}  // namespace bench
