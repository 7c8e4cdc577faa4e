#include "update_command.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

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
        out << (m_isPath[i] ? platform::entryPath(m_args[i]) : m_args[i]);
    return out;
}

platform::ToolResult update_command::run(int capMs) const
{
    const int timeout = capMs > 0 ? qMin(capMs, m_timeoutMs) : m_timeoutMs;
    return platform::runTool(m_program, resolvedArguments(), timeout, m_input);
}

namespace update_process {

QString errorText(const QByteArray& errorOutput)
{
    // The log lives in /tmp until the run ends and is enciphered onto the
    // user storage after a failure: a chatty tool (a tar naming every file
    // it cannot read, a script looping on an error) must not fill either.
    // The start says what went wrong first, the end what stopped the tool;
    // 2 KiB of them are kept, whatever the tool wrote.
    const int kHead = 1024;
    const int kTail = 1024;
    QByteArray text = errorOutput;
    if (text.size() > kHead + kTail) {
        text = errorOutput.left(kHead) + "\n[... " + QByteArray::number(errorOutput.size() - kHead - kTail) +
               " bytes left out ...]\n" + errorOutput.right(kTail);
    }
    QString out = QString::fromUtf8(text).trimmed();
    for (QChar& c : out) {
        if (c.category() == QChar::Other_Control && c != '\n' && c != '\t')
            c = '?';
    }
    return out;
}

platform::ToolResult runFile(const QString& boardPath, int timeoutMs)
{
    if (platform::hasSysroot()) {
        // Not the board: a package's script never runs on the host.  It is
        // a tool like any other here, taken from the tools folder by its
        // name (and refused without one).
        return platform::runTool(boardPath, {}, timeoutMs);
    }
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

// The parent of a process, from /proc/<id>/stat ("id (name) state parent
// ..."; the name may hold blanks and parentheses); 0 when unknown.
qint64 parentOf(const QDir& proc, qint64 id)
{
    QFile stat(proc.filePath(QString::number(id) + QStringLiteral("/stat")));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.read(4096);
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
    bool number = false;
    const qint64 parent = fields.value(1).toLongLong(&number);
    return number && parent > 0 ? parent : 0;
}

// Processes that are never signalled: init, the updater itself and every
// process it descends from (the boot script that waits for it, the shell
// that started that).
QSet<qint64> spared(const QDir& proc)
{
    QSet<qint64> ids{1, qint64(::getpid()), qint64(::getppid())};
    qint64 id = ::getpid();
    for (int depth = 0; depth < 64 && id > 1; ++depth) {
        id = parentOf(proc, id);
        if (id > 0)
            ids.insert(id);
    }
    return ids;
}

}  // namespace

QList<qint64> runningPrograms(const QString& boardPath)
{
    QList<qint64> ids;
    // A folder is no program: nothing runs "it".
    if (QFileInfo(platform::path(boardPath)).isDir())
        return ids;
    const QString wanted = QDir::cleanPath(boardPath);
    const QDir proc(platform::path(QStringLiteral("/proc")));
    const QSet<qint64> keep = spared(proc);
    for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 id = name.toLongLong(&number);
        if (!number || id <= 1 || keep.contains(id))
            continue;
        const QString program = readLink(proc.filePath(name + QStringLiteral("/exe")));
        // A program whose file was already replaced runs a file that is gone.
        if (program.isEmpty() || program.endsWith(QLatin1String(" (deleted)")))
            continue;
        // Busybox is the shell, init and most tools at once: its applets
        // are links to it, and none of them is ever ended for an update.
        if (program.contains(QLatin1String("busybox")))
            continue;
        // The file as the list names it, not what a link there leads to: a
        // link's target keeps running whatever happens to the link.
        if (QDir::cleanPath(program) == wanted)
            ids << id;
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace update_process
