// One external command of an update: a tool and its argument list, where
// arguments that name board paths are resolved through the platform layer
// only when the command runs.  The log shows the command as the board sees
// it ("rm -rf -- /root/kv_105"); nothing is ever handed to a shell.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform.h"

class update_command {
public:
    update_command(const QString& program, int timeoutMs);

    // A literal argument (an option, a pattern).
    update_command& arg(const QString& text);
    // A board path ("/tmp/t5_107/updates.tar").
    update_command& path(const QString& boardPath);
    // Text written to the tool's standard input (never shown in the log).
    update_command& input(const QByteArray& bytes);

    // The command as the board sees it, for the log.
    QString text() const;
    QString program() const { return m_program; }
    // The arguments as they are handed to the tool.
    QStringList resolvedArguments() const;
    int timeoutMs() const { return m_timeoutMs; }

    // Runs the tool through the platform layer; `capMs` > 0 shortens the
    // time-out.
    platform::ToolResult run(int capMs = 0) const;

private:
    QString m_program;
    QStringList m_args;
    QVector<bool> m_isPath;
    QByteArray m_input;
    int m_timeoutMs;
};

namespace update_process {

// What a tool said on its error output, for the log: its lines, control
// characters shown as "?", and of a long output only its start and its end
// with the count of the bytes left out between them.
QString errorText(const QByteArray& errorOutput);

// Runs a file of the unpacked package (a script of the run list) by its
// board path, as the kernel starts it; a file without an interpreter line
// runs in bash, as a shell would run it.  With a sysroot set (not the
// board) it runs only as a tool of the platform layer, from the tools
// folder by its name.
platform::ToolResult runFile(const QString& boardPath, int timeoutMs);

// The ids of the processes whose program (/proc/<id>/exe) is the file at
// this board path, as named, links in it not followed; none for a folder.
// Never init (process 1), the updater itself or a process it descends from,
// and never a process that runs busybox.
QList<qint64> runningPrograms(const QString& boardPath);

}  // namespace update_process
