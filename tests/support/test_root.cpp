/*
 * Gives each test a private board and undoes it afterwards. TestRoot points the OMBRA_ variables
 * at a sysroot and a tools folder inside m_dir, and restores the saved values when it is
 * destroyed. Each tool is a symlink to one copied fake program. A test steers that fake through
 * sidecar files named after the tool and reads back what it was called with from calls.log. Free
 * functions pick free local ports, stretch waits and add the launcher given in OMBRA_EMULATOR, and
 * record a folder so it can be compared later.
 */
#include "test_root.h"

#include "platform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QUdpSocket>

#include <sys/stat.h>
#include <unistd.h>

// The recording fake tool, compiled into this library (fake_tool.qrc).
static void initFakeToolResource()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a static function out here.
    // addTool calls it before it first reads the resource.
    Q_INIT_RESOURCE(fake_tool);
}

namespace {

// Gives "key=value" pairs joined by commas, for example {554: 9554, 80: 8080} as
// "80=8080,554=9554" in QHash order. An empty map gives an empty string.
QString portText(const QHash<quint16, quint16>& map)
{
    QStringList parts;
    for (auto it = map.begin(); it != map.end(); ++it)
        parts << QString("%1=%2").arg(it.key()).arg(it.value());
    return parts.join(',');
}

QString unescape(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c == '\\' && i + 1 < field.size()) {
            const QChar n = field[++i];
            out += n == 't' ? QChar('\t') : n == 'n' ? QChar('\n') : n;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

QStringList TestRoot::defaultTools()
{
    return {"poweroff", "reboot", "sync",    "rmmod",  "insmod",   "killall",    "mke2fs",
            "mount",    "umount", "wpa_cli", "udhcpc", "iwconfig", "scan_ap.sh", "set_cpu_speed.sh",
            "a10s_disp"};
}

// Each variable is saved before it is changed. An unset one reads as a null array, which the
// destructor turns back into unset rather than empty.
TestRoot::TestRoot(const QStringList& tools)
{
    m_savedRoot = qgetenv("OMBRA_SYSROOT");
    m_savedTools = qgetenv("OMBRA_TOOLS");
    m_savedHost = qgetenv("OMBRA_CAMERA_HOST");
    m_savedPorts = qgetenv("OMBRA_CAMERA_PORTS");
    m_savedLocal = qgetenv("OMBRA_LOCAL_PORTS");
    // The folders every board has.
    for (const char* dir : {"tmp", "root", "dev", "etc/wpa_supplicant", "mnt/disk1", "sys/class/gpio_sw"})
        QDir(m_dir.path()).mkpath(QString("sysroot/") + dir);
    QDir(m_dir.path()).mkpath("tools");
    qputenv("OMBRA_SYSROOT", QFile::encodeName(root()));
    qputenv("OMBRA_TOOLS", QFile::encodeName(toolsDir()));
    qunsetenv("OMBRA_CAMERA_HOST");
    qunsetenv("OMBRA_CAMERA_PORTS");
    qunsetenv("OMBRA_LOCAL_PORTS");
    for (const QString& tool : tools)
        addTool(tool);
    // Runs only once every variable is in place; the destructor runs it again after restoring.
    platform::applySettingsPath();
}

TestRoot::~TestRoot()
{
    auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("OMBRA_SYSROOT", m_savedRoot);
    restore("OMBRA_TOOLS", m_savedTools);
    restore("OMBRA_CAMERA_HOST", m_savedHost);
    restore("OMBRA_CAMERA_PORTS", m_savedPorts);
    restore("OMBRA_LOCAL_PORTS", m_savedLocal);
    platform::applySettingsPath();
}

bool TestRoot::isValid() const
{
    return m_dir.isValid();
}
QString TestRoot::root() const
{
    return m_dir.filePath("sysroot");
}
QString TestRoot::toolsDir() const
{
    return m_dir.filePath("tools");
}
// boardPath must start with '/'. For example "/etc//x" maps to root() + "/etc/x"; "etc/x" would be
// glued onto "sysroot" itself.
QString TestRoot::path(const QString& boardPath) const
{
    return root() + QDir::cleanPath(boardPath);
}

bool TestRoot::writeFile(const QString& boardPath, const QByteArray& data) const
{
    // Parent folders are made as needed. The result is false if the file cannot be opened or fewer
    // bytes were written than given.
    const QString file = path(boardPath);
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(data) == data.size();
}

QByteArray TestRoot::readFile(const QString& boardPath) const
{
    // A missing or unreadable file gives an empty array.
    QFile f(path(boardPath));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool TestRoot::exists(const QString& boardPath) const
{
    return QFileInfo::exists(path(boardPath));
}

void TestRoot::addTool(const QString& name) const
{
    // The fakes link to a copy beside the tools folder: a test that runs
    // unprivileged may not reach the source tree (a clone below a folder
    // only its owner may enter).
    const QString fake = QFileInfo(toolsDir()).dir().filePath(QStringLiteral("fake_tool"));
    // The copy is made once per board and made executable for everyone; any failing step ends the
    // program through qFatal.
    if (!QFileInfo::exists(fake)) {
        initFakeToolResource();
        QFile source(QStringLiteral(":/test_support/fake_tool"));
        QFile copy(fake);
        if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly) ||
            copy.write(source.readAll()) < 0 ||
            !copy.setPermissions(copy.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther))
            qFatal("cannot place the fake tool beside the tools folder");
    }
    // An old link or file of that name is removed first, since QFile::link does not replace one.
    const QString link = QDir(toolsDir()).filePath(name);
    QFile::remove(link);
    QFile::link(fake, link);
}

void TestRoot::removeTool(const QString& name) const
{
    QFile::remove(QDir(toolsDir()).filePath(name));
}

// Kept as "<name>.exit" in the tools folder, beside the link; if the file cannot be opened,
// nothing is written.
void TestRoot::setToolExit(const QString& name, int code) const
{
    QFile f(QDir(toolsDir()).filePath(name + ".exit"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QByteArray::number(code));
}

void TestRoot::setToolOutput(const QString& name, const QByteArray& out) const
{
    QFile f(QDir(toolsDir()).filePath(name + ".out"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(out);
}

// A bash shebang is put before the script, and the file is made executable for its owner.
void TestRoot::setToolResponder(const QString& name, const QByteArray& script) const
{
    const QString file = QDir(toolsDir()).filePath(name + ".responder");
    QFile f(file);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write("#!/usr/bin/env bash\n");
        f.write(script);
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
}

// One call per line of calls.log, with tab-separated fields; empty lines are skipped. For example
// "mount\t/dev/sda1\t/mnt" gives ["mount", "/dev/sda1", "/mnt"]. A missing log gives no calls.
QList<QStringList> TestRoot::toolCalls() const
{
    QList<QStringList> calls;
    QFile f(QDir(toolsDir()).filePath("calls.log"));
    if (!f.open(QIODevice::ReadOnly))
        return calls;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        QStringList call;
        for (const QByteArray& field : line.split('\t'))
            call << unescape(QString::fromUtf8(field));
        calls << call;
    }
    return calls;
}

// Keeps the calls whose first field is name and drops that field, so only the arguments remain.
QList<QStringList> TestRoot::toolCalls(const QString& name) const
{
    QList<QStringList> calls;
    for (QStringList call : toolCalls()) {
        if (call.value(0) == name) {
            call.removeFirst();
            calls << call;
        }
    }
    return calls;
}

void TestRoot::clearToolCalls() const
{
    QFile::remove(QDir(toolsDir()).filePath("calls.log"));
}

// Sets the host and both port maps together; the constructor cleared them.
void TestRoot::pointCamera(const QHash<quint16, quint16>& cameraPorts,
                           const QHash<quint16, quint16>& localPorts)
{
    qputenv("OMBRA_CAMERA_HOST", "127.0.0.1");
    qputenv("OMBRA_CAMERA_PORTS", portText(cameraPorts).toLatin1());
    qputenv("OMBRA_LOCAL_PORTS", portText(localPorts).toLatin1());
}

// The system picks the port, and the server closes on return, so the port was free only at that
// moment. 0 means listening failed.
quint16 freeTcpPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress(QHostAddress::LocalHost), 0))
        return 0;
    return server.serverPort();
}

quint16 freeUdpPort()
{
    QUdpSocket socket;
    if (!socket.bind(QHostAddress(QHostAddress::LocalHost), 0))
        return 0;
    return socket.localPort();
}

bool runsUnderEmulator()
{
    return !qEnvironmentVariableIsEmpty("OMBRA_EMULATOR");
}

// Under the emulator a bound of 500 ms becomes 3000 ms.
int waitBound(int ms)
{
    return runsUnderEmulator() ? 6 * ms : ms;
}

// OMBRA_EMULATOR is split on spaces; its first word is run, with the rest put before the test's
// program. For example "runner -L /r" runs runner with [-L, /r, program, arguments...].
void setOwnProgram(QProcess& process, const QString& program, const QStringList& arguments)
{
    QStringList emulator =
        QString::fromLocal8Bit(qgetenv("OMBRA_EMULATOR")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (emulator.isEmpty()) {
        process.setProgram(program);
        process.setArguments(arguments);
        return;
    }
    process.setProgram(emulator.takeFirst());
    process.setArguments(emulator + QStringList{program} + arguments);
}

// Maps each entry below hostFolder to its kind, its permission bits in octal and, for a regular
// file, the MD5 of its content. Two snapshots taken before and after compare equal only if nothing
// changed. lstat keeps links from being followed.
QMap<QString, QString> folderSnapshot(const QString& hostFolder)
{
    QMap<QString, QString> entries;
    QDirIterator it(hostFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(file).constData(), &st) != 0)
            continue;
        const QString mode = QString::number(st.st_mode & 07777, 8);
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            // readlink adds no terminating zero, so n is used as the length. A failure (-1) gives
            // an empty target.
            const ssize_t n = ::readlink(QFile::encodeName(file).constData(), target, sizeof target - 1);
            entries.insert(file,
                           QStringLiteral("link ") + QString::fromUtf8(target, int(qMax<ssize_t>(n, 0))));
        } else if (S_ISDIR(st.st_mode)) {
            entries.insert(file, QStringLiteral("dir ") + mode);
        } else if (!S_ISREG(st.st_mode)) {
            entries.insert(file, QStringLiteral("special ") + mode);
        } else {
            QFile f(file);
            const QByteArray sum =
                f.open(QIODevice::ReadOnly)
                    ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex()
                    : QByteArray("unreadable");
            entries.insert(file, QStringLiteral("file %1 %2").arg(mode, QString::fromLatin1(sum)));
        }
    }
    return entries;
}
