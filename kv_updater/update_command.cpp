#include "update_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

#include <unistd.h>

update_command::update_command(const QString& program, int timeoutMs)
    : m_program(program), m_timeoutMs(timeoutMs)
{
}

update_command& update_command::arg(const QString& text)
{
    m_args << text;
    m_isPath << false;
    return *this;
}

update_command& update_command::path(const QString& boardPath)
{
    m_args << boardPath;
    m_isPath << true;
    return *this;
}

update_command& update_command::input(const QByteArray& bytes)
{
    m_input = bytes;
    return *this;
}

QString update_command::text() const
{
    static const QRegularExpression special(QStringLiteral("[^A-Za-z0-9_@%+=:,./-]"));
    QStringList parts{m_program};
    for (const QString& a : m_args) {
        const bool plain = !a.isEmpty() && !a.contains(special);
        parts << (plain ? a : QLatin1Char('\'') + QString(a).replace('\'', "'\\''") + QLatin1Char('\''));
    }
    return parts.join(' ');
}

QStringList update_command::resolvedArguments() const
{
    QStringList out;
    for (int i = 0; i < m_args.size(); ++i)
        out << (m_isPath[i] ? platform::path(m_args[i]) : m_args[i]);
    return out;
}

platform::ToolResult update_command::run(int capMs) const
{
    const int timeout = capMs > 0 ? qMin(capMs, m_timeoutMs) : m_timeoutMs;
    return platform::runTool(m_program, resolvedArguments(), timeout, m_input);
}

namespace update_process {

platform::ToolResult runFile(const QString& boardPath, int timeoutMs)
{
    const QString file = platform::path(boardPath);
    platform::ToolResult result;
    QProcess process;
    process.setProgram(file);
    process.start();
    if (!process.waitForStarted(timeoutMs)) {
        // Not an executable format: a script without its interpreter line,
        // which a shell would run itself.
        if (process.error() == QProcess::FailedToStart && QFileInfo(file).isReadable())
            return platform::runTool(QStringLiteral("bash"), {file}, timeoutMs);
        return result;
    }
    result.started = true;
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        result.timedOut = true;
        process.kill();
        process.waitForFinished(1000);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

namespace {

QString readLink(const QString& file)
{
    char target[4096];
    const ssize_t n = ::readlink(QFile::encodeName(file).constData(), target, sizeof target - 1);
    return n > 0 ? QFile::decodeName(QByteArray(target, int(n))) : QString();
}

// The board path of a file as the kernel would name it, links resolved.
QString canonicalBoardPath(const QString& boardPath)
{
    const QString real = QFileInfo(platform::path(boardPath)).canonicalFilePath();
    if (real.isEmpty() || !platform::hasSysroot())
        return real;
    const QString root = QFileInfo(platform::sysroot()).canonicalFilePath();
    if (real == root)
        return QStringLiteral("/");
    return real.startsWith(root + '/') ? real.mid(root.size()) : QString();
}

bool isAtOrBelow(const QString& program, const QString& target)
{
    return !target.isEmpty() && (program == target || program.startsWith(target + '/'));
}

}  // namespace

QList<qint64> runningPrograms(const QString& boardPath)
{
    QList<qint64> ids;
    const QString canonical = canonicalBoardPath(boardPath);
    const qint64 self = QCoreApplication::applicationPid();
    const QDir proc(platform::path(QStringLiteral("/proc")));
    for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 id = name.toLongLong(&number);
        if (!number || id <= 0 || id == self)
            continue;
        const QString program = readLink(proc.filePath(name + QStringLiteral("/exe")));
        // A program whose file was already replaced runs a file that is gone.
        if (program.isEmpty() || program.endsWith(QLatin1String(" (deleted)")))
            continue;
        if (isAtOrBelow(program, boardPath) || isAtOrBelow(program, canonical))
            ids << id;
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace update_process
