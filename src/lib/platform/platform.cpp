#include "platform.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QProcess>
#include <QSettings>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace platform {

namespace {

QString env(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// Base names of the tools that may still run from the system when a sysroot
// is set and no tools folder is: flushing buffers harms nothing.
const QStringList& toolsAllowedWithoutFolder()
{
    static const QStringList names = {"sync"};
    return names;
}

// Parses "80=18080,8080=18081" into a map; malformed entries are skipped.
QHash<quint16, quint16> portMap(const char* variable)
{
    QHash<quint16, quint16> map;
    const QStringList entries = env(variable).split(',', Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const QStringList pair = entry.split('=');
        if (pair.size() != 2)
            continue;
        bool okFrom = false;
        bool okTo = false;
        const uint from = pair[0].trimmed().toUInt(&okFrom);
        const uint to = pair[1].trimmed().toUInt(&okTo);
        if (okFrom && okTo && from > 0 && from <= 65535 && to > 0 && to <= 65535)
            map.insert(quint16(from), quint16(to));
    }
    return map;
}

}  // namespace

// ---- paths -------------------------------------------------------------

QString sysroot()
{
    return env("OMBRA_SYSROOT");
}

bool hasSysroot()
{
    return !sysroot().isEmpty();
}

namespace {

// The kernel's bound on the links followed while one path is looked up.
const int kMaxLinks = 40;

// Where a board path leads when its links cannot be followed: below a
// character device, where the kernel finds no folder and so no file.
// The board path's own parts follow, for the reader of a log; without "."
// and "..", so that no text operation on the result can climb out of it.
QString unresolvable(const QString& boardPath)
{
    QStringList parts{QStringLiteral("/dev/null")};
    for (const QString& part : boardPath.split('/', Qt::SkipEmptyParts)) {
        if (part != QLatin1String(".") && part != QLatin1String(".."))
            parts << part;
    }
    return parts.join('/') + (parts.size() == 1 ? QStringLiteral("/") : QString());
}

// The board path walked below the root as the kernel walks it at "/":
// part by part, each link on the way replaced by its target.  `followLast`
// false keeps the last part as it stands.  A null text when the links
// cannot be followed.
QString resolveBelow(const QString& root, const QString& boardPath, bool followLast)
{
    // A trailing slash asks for the folder a last link leads to.
    if (boardPath.endsWith('/'))
        followLast = true;
    QStringList done;  // resolved below the root: folders, or what does not exist
    QStringList pending = boardPath.split('/', Qt::SkipEmptyParts);
    int links = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!done.isEmpty())
                done.removeLast();
            continue;
        }
        done << part;
        if (pending.isEmpty() && !followLast)
            break;
        const QByteArray host = QFile::encodeName(root + '/' + done.join('/'));
        struct stat info {};
        // What is missing, or cannot be looked at, is kept as it is: the
        // open fails there the same way.
        if (::lstat(host.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            continue;
        if (++links > kMaxLinks)
            return QString();
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(host.constData(), target.data(), size_t(target.size()));
        if (n <= 0 || n >= target.size())
            return QString();  // an empty target names no file
        target.truncate(int(n));
        done.removeLast();
        if (target.startsWith('/'))
            done.clear();  // the board's own path, below the root
        pending = QFile::decodeName(target).split('/', Qt::SkipEmptyParts) + pending;
    }
    return root + '/' + done.join('/');
}

QString mapBelowRoot(const QString& boardPath, bool followLast)
{
    const QString root = sysroot();
    if (root.isEmpty() || !boardPath.startsWith('/'))
        return boardPath;
    QString base = QDir::cleanPath(root);
    if (base == QLatin1String("/"))
        base.clear();
    const QString resolved = resolveBelow(base, boardPath, followLast);
    return resolved.isNull() ? unresolvable(boardPath) : resolved;
}

}  // namespace

QString path(const QString& boardPath)
{
    return mapBelowRoot(boardPath, true);
}

QByteArray nativePath(const QString& boardPath)
{
    return QFile::encodeName(path(boardPath));
}

QString entryPath(const QString& boardPath)
{
    return mapBelowRoot(boardPath, false);
}

QByteArray nativeEntryPath(const QString& boardPath)
{
    return QFile::encodeName(entryPath(boardPath));
}

QString linkTarget(const QString& boardPath)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t n =
        ::readlink(nativeEntryPath(boardPath).constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size())
        return QString();
    target.truncate(int(n));
    const QString text = QFile::decodeName(target);
    const QString folder = QFileInfo(QDir::cleanPath(boardPath)).path();
    // "." and ".." as the kernel takes them at "/": nothing climbs above it.
    QStringList parts;
    for (const QString& part :
         (text.startsWith('/') ? text : folder + '/' + text).split('/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != QLatin1String("."))
            parts << part;
    }
    return '/' + parts.join('/');
}

void applySettingsPath()
{
    const QString dir = path("/root/.config");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
}

// ---- tools -------------------------------------------------------------

bool isAllowedWithoutToolsFolder(const QString& program)
{
    return toolsAllowedWithoutFolder().contains(QFileInfo(program).fileName());
}

Tool resolveTool(const QString& program, const QStringList& arguments)
{
    Tool tool;
    tool.arguments = arguments;
    const QString base = QFileInfo(program).fileName();
    if (base.isEmpty()) {
        tool.why = "empty tool name";
        return tool;
    }
    const QString tools = env("OMBRA_TOOLS");
    if (!tools.isEmpty()) {
        const QString candidate = QDir(tools).filePath(base);
        const QFileInfo info(candidate);
        if (!info.exists() || !info.isExecutable()) {
            tool.why = QString("tool %1 is not in %2").arg(base, tools);
            return tool;
        }
        tool.allowed = true;
        tool.program = candidate;
        return tool;
    }
    // A sysroot says this is no board: without a folder of stand-ins, a
    // tool not known to be harmless is refused rather than run for real.
    if (hasSysroot() && !isAllowedWithoutToolsFolder(program)) {
        tool.why = QString("tool %1 refused: a sysroot is set and no tools folder").arg(base);
        return tool;
    }
    // Board scripts live below the board's folders; everything else is a
    // system tool found on PATH or given by its absolute path.
    tool.program =
        (program.startsWith("/root/") || program.startsWith("/mnt/") || program.startsWith("/tmp/"))
            ? path(program)
            : program;
    tool.allowed = true;
    return tool;
}

bool startTool(QProcess& process, const QString& program, const QStringList& arguments)
{
    const Tool tool = resolveTool(program, arguments);
    if (!tool.allowed) {
        qWarning().noquote() << "platform: " << tool.why;
        return false;
    }
    process.setProgram(tool.program);
    process.setArguments(tool.arguments);
    process.start();
    return true;
}

ToolResult runTool(const QString& program, const QStringList& arguments, int timeoutMs,
                   const QByteArray& input)
{
    ToolResult result;
    QProcess process;
    if (!startTool(process, program, arguments))
        return result;
    if (!process.waitForStarted(timeoutMs)) {
        return result;
    }
    result.started = true;
    if (!input.isEmpty())
        process.write(input);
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

// ---- camera endpoint ---------------------------------------------------

bool isLoopbackHost(const QString& host)
{
    if (host.compare("localhost", Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    if (!address.setAddress(host))
        return false;
    return address.isLoopback();
}

Endpoint cameraEndpoint(quint16 cameraPort)
{
    Endpoint endpoint;
    const QString configured = env("OMBRA_CAMERA_HOST");
    endpoint.host = configured.isEmpty() ? QString(kCameraAddress) : configured;
    endpoint.port = portMap("OMBRA_CAMERA_PORTS").value(cameraPort, cameraPort);
    if (hasSysroot() && !isLoopbackHost(endpoint.host)) {
        endpoint.why = QString("camera host %1 refused: a sysroot is set and the host is not loopback")
                           .arg(endpoint.host);
        return endpoint;
    }
    endpoint.allowed = true;
    return endpoint;
}

quint16 localPort(quint16 port)
{
    return portMap("OMBRA_LOCAL_PORTS").value(port, port);
}

QString mapCameraUrl(const QString& url)
{
    QUrl parsed(url);
    if (!parsed.isValid() || parsed.host() != QLatin1String(kCameraAddress))
        return url;
    const QString scheme = parsed.scheme();
    const int defaultPort = scheme == "https" ? 443 : 80;
    const Endpoint endpoint = cameraEndpoint(quint16(parsed.port(defaultPort)));
    if (!endpoint.allowed)
        return QString();
    // Keep the text as it was (double slashes and all) and replace only the
    // authority, so the path the camera sees is byte for byte the same.
    const int authorityStart = url.indexOf("://");
    if (authorityStart < 0)
        return url;
    const int hostStart = authorityStart + 3;
    int authorityEnd = url.indexOf('/', hostStart);
    if (authorityEnd < 0)
        authorityEnd = url.size();
    return url.left(hostStart) + endpoint.host + ':' + QString::number(endpoint.port) + url.mid(authorityEnd);
}

// ---- display -----------------------------------------------------------

int panelTurn()
{
    const QString turn = env("OMBRA_PANEL_TURN").trimmed();
    if (turn == QLatin1String("0"))
        return 0;
    if (turn == QLatin1String("180"))
        return 180;
#ifdef OMBRA_BOARD_BUILD
    return 180;
#else
    return 0;
#endif
}

}  // namespace platform
