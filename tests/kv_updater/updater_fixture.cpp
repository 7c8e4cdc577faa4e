/*
 * Builds a fake device under a test folder and drives the updater against it. Board wraps a
 * TestRoot: it lays out the GPIO line files, a sparse /dev/mem holding the battery reading, an
 * optional running firmware and its link, and tool scripts that record each call through the guard
 * script before running a real tool, a scripted failure or a stall. Package stages its members,
 * archives them into updates.tar in the board's /tmp folder with optional lists and an md5sum
 * file, then drops the package file on /mnt/disk1; TarWriter composes ustar blocks byte by byte
 * when a test needs a crafted archive instead. The free functions snapshot trees, read the update
 * log, run the update on its thread while counting its signals, and dropRootOrExit starts the
 * whole program again without root.
 */
#include "updater_fixture.h"

#include "platform.h"
#include "sunxi_lradc.h"
#include "tar_listing.h"
#include "updater.h"
#include "updater_timing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextStream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The guard script, compiled into this library (sysroot_guard.qrc).
static void initGuardResource()
{
    // Q_INIT_RESOURCE cannot be called inside a namespace, hence this function outside it; it
    // registers the resource that guardScript opens.
    Q_INIT_RESOURCE(sysroot_guard);
}

namespace updater_test {

namespace {

const uid_t kNobody = 65534;

QString shellQuote(const QString& text)
{
    // Each quote inside becomes '\'' (close, escaped quote, reopen), so sh reads the text as one
    // word, e.g. it's becomes 'it'\''s'.
    return QLatin1Char('\'') + QString(text).replace('\'', QLatin1String("'\\''")) + QLatin1Char('\'');
}

bool writeExecutable(const QString& file, const QByteArray& text)
{
    QFile f(file);
    // A failed open or a short write returns false before any permission is set; on success the
    // file gets mode 0755.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        return false;
    f.close();
    return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                            QFileDevice::ExeOther);
}

// Maps octal mode bits onto Qt flags; owner bits also set the User flags, so QFileInfo reports
// them for the running user. Example: 0640 gives ReadOwner, ReadUser, WriteOwner, WriteUser and
// ReadGroup.
QFileDevice::Permissions permissionsOf(int mode)
{
    QFileDevice::Permissions p;
    if (mode & 0400)
        p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & 0200)
        p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & 0100)
        p |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (mode & 0040)
        p |= QFileDevice::ReadGroup;
    if (mode & 0020)
        p |= QFileDevice::WriteGroup;
    if (mode & 0010)
        p |= QFileDevice::ExeGroup;
    if (mode & 0004)
        p |= QFileDevice::ReadOther;
    if (mode & 0002)
        p |= QFileDevice::WriteOther;
    if (mode & 0001)
        p |= QFileDevice::ExeOther;
    return p;
}

// The reading whose mean falls in the band of a level.
int readingFor(int level)
{
    static const int readings[] = {47, 50, 53, 57};
    // The level is clamped to 0..3 first, so level 7 gives 57 and level -1 gives 47.
    return readings[qBound(0, level, 3)];
}

QString realTool(const QString& name)
{
    // Only system folders are searched, never the tools folder, so a name gives the real program
    // and not its recording script; a tool not found becomes /bin/false, whose every run exits
    // non-zero.
    const QString found = QStandardPaths::findExecutable(name, {"/usr/bin", "/bin", "/usr/sbin", "/sbin"});
    return found.isEmpty() ? QStringLiteral("/bin/false") : found;
}

// Whether every user may reach and read `file`: each folder above it may be
// searched by all, and the file read by all.
bool reachableByAll(const std::string& file)
{
    struct stat info {};
    // The file itself must be readable by others; then each parent folder must be searchable by
    // others.
    if (::stat(file.c_str(), &info) != 0 || !(info.st_mode & S_IROTH))
        return false;
    for (std::string folder = file; folder.size() > 1;) {
        // Cuts at the last slash each round, keeping "/" when that slash is the first character:
        // /a/b/f gives /a/b, then /a, then /, where the loop stops.
        folder.erase(folder.find_last_of('/') == 0 ? 1 : folder.find_last_of('/'));
        if (::stat(folder.c_str(), &info) != 0 || !(info.st_mode & S_IXOTH))
            return false;
        if (folder == "/")
            break;
    }
    return true;
}

// Copies `file` into `folder`, readable and runnable by all; exits when it
// cannot, as a run that could not drop its privileges does.
std::string copyForAll(const std::string& file, const char* folder)
{
    // substr keeps the leading slash, so /x/y/prog copied into /tmp/d is /tmp/d/prog.
    const std::string copy = std::string(folder) + file.substr(file.find_last_of('/'));
    if (!QFile::copy(QString::fromStdString(file), QString::fromStdString(copy)) ||
        ::chmod(copy.c_str(), 0755) != 0) {
        std::fprintf(stderr, "cannot copy %s for the unprivileged run\n", file.c_str());
        std::exit(1);
    }
    return copy;
}

}  // namespace

void dropRootOrExit(int argc, char** argv)
{
    // Only an effective root run goes on; any other user returns at once and runs as it is.
    if (::geteuid() != 0)
        return;
    // The program file must be reachable for the unprivileged user.
    char self[4096];
    // readlink adds no terminating NUL, so one byte is kept free for it below.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        std::fprintf(stderr, "cannot find this program to start it again unprivileged\n");
        std::exit(1);
    }
    self[n] = '\0';
    std::vector<char*> args;
    // Writable static arrays because execv takes char* arguments, which string literals cannot
    // give in C++.
    static char setpriv[] = "/usr/bin/setpriv";
    static char reuid[] = "--reuid=65534";
    static char regid[] = "--regid=65534";
    static char groups[] = "--clear-groups";
    static char noNew[] = "--no-new-privs";
    static char dashes[] = "--";
    // setpriv runs as uid and gid 65534 with no supplementary groups and no new privileges; "--"
    // ends its options, so the words after it are the command.
    for (char* a : {setpriv, reuid, regid, groups, noNew, dashes})
        args.push_back(a);
    // In the board's build this program is an armhf one: it starts again
    // through the same emulator (its words, as CTest gave them).
    std::vector<std::string> emulator;
    // Splits OMBRA_EMULATOR on spaces with no quoting; runs of spaces yield no empty words, so
    // "qemu  -L /x" gives qemu, -L and /x.
    if (const char* words = std::getenv("OMBRA_EMULATOR")) {
        std::string word;
        for (const char* c = words;; ++c) {
            if (*c == ' ' || *c == '\0') {
                if (!word.empty())
                    emulator.push_back(word);
                word.clear();
                if (*c == '\0')
                    break;
            } else {
                word += *c;
            }
        }
    }
    // The emulator opens the program and its preload library as the
    // unprivileged user, which a build below a folder only root may enter
    // denies; copies in a folder of their own serve then.
    std::string program = self;
    // Copies are made only when an emulator is in use and the program cannot be reached by every
    // user.
    if (!emulator.empty() && !reachableByAll(program)) {
        char folder[] = "/tmp/ombra-unprivileged-XXXXXX";
        // mkdtemp creates the folder with mode 0700; chmod opens it to 0755 so the unprivileged
        // user can enter it.
        if (!::mkdtemp(folder) || ::chmod(folder, 0755) != 0) {
            std::fprintf(stderr, "cannot make a folder for the unprivileged run: %s\n", std::strerror(errno));
            std::exit(1);
        }
        program = copyForAll(program, folder);
        const std::string preload = "LD_PRELOAD=";
        for (std::string& word : emulator) {
            // Only LD_PRELOAD= words whose library cannot be reached are rewritten to point at a
            // copy; other words stay as given.
            if (word.compare(0, preload.size(), preload) == 0 && !reachableByAll(word.substr(preload.size())))
                word = preload + copyForAll(word.substr(preload.size()), folder);
        }
        // What the run starts through the emulator uses the copies too.
        std::string words;
        for (const std::string& word : emulator)
            words += (words.empty() ? "" : " ") + word;
        ::setenv("OMBRA_EMULATOR", words.c_str(), 1);
    }
    // The pointers refer into emulator and program, which live until execv replaces the process.
    // Order: setpriv and its options, emulator words, program, then argv[1] onward.
    for (std::string& word : emulator)
        args.push_back(word.data());
    args.push_back(program.data());
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    // execv needs a null pointer at the end of the argument list.
    args.push_back(nullptr);
    // The temporary folders of the unprivileged run must be its own.
    ::setenv("TMPDIR", "/tmp", 1);
    ::setenv("HOME", "/tmp", 1);
    ::unsetenv("XDG_RUNTIME_DIR");
    ::execv(setpriv, args.data());
    // execv returns only on failure, so reaching this line means the run could not start
    // unprivileged and the process exits with 1.
    std::fprintf(stderr, "cannot drop root privileges with %s: %s; whole-run tests never run as root\n",
                 setpriv, std::strerror(errno));
    std::exit(1);
}

QStringList realTools()
{
    // Real programs that the Board wraps with the guard when asked for them.
    return {"cp", "rm", "tar", "mv", "sed", "chmod", "openssl", "md5sum"};
}

QStringList fakeTools()
{
    // The tool names the TestRoot is made with; these run no system program.
    return {"poweroff", "reboot", "sync",  "rmmod",  "insmod",          "killall",
            "kill",     "mke2fs", "mount", "umount", "set_cpu_speed.sh"};
}

Board::Board(bool withRealTools, int running) : m_root(new TestRoot(fakeTools()))
{
    if (withRealTools) {
        for (const QString& tool : realTools())
            addGuarded(tool);
    }
    // Every GPIO line file starts as "0".
    for (const char* line : {"PB5", "PB6", "PB7", "PB8", "PB10", "PG12"})
        m_root->writeFile(QStringLiteral("/sys/class/gpio_sw/%1/data").arg(QLatin1String(line)), "0");
    // The USB line starts as "0\n"; the window tests set "1\n" for a plugged cable.
    setUsb("0\n");
    // The converter's registers: a sparse stand-in for /dev/mem.
    m_root->writeFile("/dev/mem", QByteArray());
    const long page = ::sysconf(_SC_PAGESIZE);
    // The register base rounded down to a page, plus two pages, so the page holding the registers
    // lies wholly in the file; with a base of 0x1800 and 4096-byte pages the file would be 0x3000
    // bytes. truncate leaves it sparse.
    const off_t size = (off_t(sunxi_lradc::kRegisterBase) & ~off_t(page - 1)) + 2 * page;
    if (::truncate(QFile::encodeName(path("/dev/mem")).constData(), size) != 0)
        qWarning("cannot size /dev/mem");
    // The default battery reading is that of level 3.
    setBatteryReading(readingFor(3));
    if (running > 0) {
        // The version is zero-padded to three digits: 105 gives /root/kv_105, and /root/start
        // links to it. A running value of zero or less leaves no firmware and no link.
        const QString firmware = QStringLiteral("/root/kv_%1").arg(running, 3, 10, QLatin1Char('0'));
        write(firmware, "firmware " + QByteArray::number(running) + '\n', 0755);
        link("/root/start", firmware);
    }
    write("/etc/init.d/rcS", "#!/bin/sh\nmount /dev/nanda /boot\n/root/launch/start2.sh &\n", 0755);
    // These names match the folder and file, /root/.config/ombra-k/updater.conf, that settingValue
    // reads.
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("updater"));
    platform::applySettingsPath();
}

Board::~Board()
{
    // Keeps a table set by one test from reaching the next Board.
    qunsetenv("OMBRA_FILE_SYSTEMS");
}

void Board::setFileSystems(const QStringList& lines) const
{
    // The table sits beside the tools folder, one line per entry with a final newline; a failed
    // open or write aborts the test run.
    const QString table = QFileInfo(m_root->toolsDir()).dir().filePath(QStringLiteral("file_systems"));
    QFile f(table);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(lines.join('\n').toUtf8() + '\n') < 0)
        qFatal("cannot write the table of file systems");
    qputenv("OMBRA_FILE_SYSTEMS", QFile::encodeName(table));
}

// The guard as the tools start it: a copy beside the tools folder, from
// the one compiled in.  The unprivileged run may not reach the source tree
// (a clone below a folder only its owner may enter), and a script it
// cannot open fails every tool.
QString Board::guardScript() const
{
    const QString copy = QFileInfo(m_root->toolsDir()).dir().filePath(QStringLiteral("sysroot_guard"));
    // Written only on the first call for this root; later calls return the existing copy.
    if (!QFileInfo::exists(copy)) {
        initGuardResource();
        QFile source(QStringLiteral(":/updater_test/sysroot_guard"));
        if (!source.open(QIODevice::ReadOnly) || !writeExecutable(copy, source.readAll()))
            qFatal("cannot place sysroot_guard beside the tools folder");
    }
    return copy;
}

void Board::addGuarded(const QString& tool) const
{
    const QString stub = QDir(m_root->toolsDir()).filePath(tool);
    // The stub runs: guard, root, calls.log, tool name, then the real program and the caller's
    // arguments.
    const QString text =
        QStringLiteral("#!/bin/sh\nexec %1 %2 \"$@\"\n").arg(guardCommand(tool), shellQuote(realTool(tool)));
    // Removing first means the new text replaces whatever stood there, a link included, rather
    // than writing through it.
    QFile::remove(stub);
    writeExecutable(stub, text.toUtf8());
}

bool Board::write(const QString& boardPath, const QByteArray& data, int mode) const
{
    if (!m_root->writeFile(boardPath, data))
        return false;
    // The mode is applied only after a successful write; a failed write returns false with no
    // permission change.
    return QFile::setPermissions(path(boardPath), permissionsOf(mode));
}

bool Board::exists(const QString& boardPath) const
{
    const QFileInfo info(path(boardPath));
    // isSymLink counts a link whose target does not exist on the host, which exists() alone
    // reports as missing since it follows links.
    return info.exists() || info.isSymLink();
}

bool Board::link(const QString& boardPath, const QString& target) const
{
    QDir().mkpath(QFileInfo(path(boardPath)).path());
    QFile::remove(path(boardPath));
    // The target is stored as given: an absolute board path such as /root/kv_105 is not rooted at
    // the sysroot, so the link may dangle on the host.
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path(boardPath)).constData()) ==
           0;
}

void Board::setUsb(const QByteArray& line) const
{
    m_root->writeFile("/sys/class/gpio_sw/PG0/data", line);
}

void Board::setBatteryReading(int mean) const
{
    const int fd = ::open(QFile::encodeName(path("/dev/mem")).constData(), O_RDWR);
    // Without the /dev/mem file the reading is silently not written.
    if (fd < 0)
        return;
    // Only the low byte is kept (300 becomes 44); four bytes go at base + 0x10 in host byte order.
    const quint32 word = quint32(mean) & 0xFF;
    if (::pwrite(fd, &word, 4, off_t(sunxi_lradc::kRegisterBase) + 0x10) != 4)
        qWarning("cannot write the battery reading");
    ::close(fd);
}

sunxi_lradc* Board::fixedBattery(QObject* parent, int level) const
{
    setBatteryReading(readingFor(level));
    auto* monitor = new sunxi_lradc(parent);
    // The same reading is fed fifty times after the file holds it, so the monitor starts from many
    // equal readings rather than one. The monitor belongs to parent.
    for (int i = 0; i < 50; ++i)
        monitor->lradc_calc_level(static_cast<unsigned char>(readingFor(level)));
    return monitor;
}

bool Board::hasSetting(const QString& key) const
{
    // found starts false because settingValue sets it only on a match; this tells an empty value
    // from an absent key.
    bool found = false;
    settingValue(key, &found);
    return found;
}

QString Board::setting(const QString& key) const
{
    return settingValue(key, nullptr);
}

QString Board::settingValue(const QString& key, bool* found) const
{
    // "group/name" splits at the first slash only, so the name may hold further slashes.
    const QString group = key.section('/', 0, 0);
    const QString name = key.section('/', 1);
    QString current;
    for (const QString& line : QString::fromUtf8(read("/root/.config/ombra-k/updater.conf")).split('\n')) {
        if (line.startsWith('[')) {
            // The first and last characters are dropped: "[update]" gives group update.
            current = line.mid(1, line.size() - 2);
        } else if (current == group && line.startsWith(name + '=')) {
            if (found)
                *found = true;
            // The first matching line wins; a missing file or key returns an empty string and
            // leaves *found untouched.
            return line.mid(name.size() + 1);
        }
    }
    return QString();
}

QStringList Board::callNames() const
{
    QStringList names;
    for (const QStringList& call : calls())
        names << call.value(0);
    return names;
}

QString Board::guardCommand(const QString& tool) const
{
    // Each part is quoted for sh; callers append the program to run and "$@".
    return QStringLiteral("%1 %2 %3 %4")
        .arg(shellQuote(guardScript()), shellQuote(m_root->root()),
             shellQuote(QDir(m_root->toolsDir()).filePath("calls.log")), shellQuote(tool));
}

void Board::replaceCounting(const QString& tool, int call, const QString& atCall,
                            const QString& otherwise) const
{
    const QString dir = m_root->toolsDir();
    // The n-th call is still recorded by the guard (running nothing), so
    // that the test sees it was made.
    const QString text = QStringLiteral(
                             "#!/usr/bin/env bash\n"
                             "count_file=%1\n"
                             "count=$(( $(cat \"$count_file\" 2>/dev/null || echo 0) + 1 ))\n"
                             "echo \"$count\" > \"$count_file\"\n"
                             "if [ \"$count\" -eq %2 ]; then\n"
                             "  %3 /bin/true \"$@\"\n"
                             "%4"
                             "  exit 1\n"
                             "fi\n"
                             "exec %5 \"$@\"\n")
                             .arg(shellQuote(QDir(dir).filePath(tool + ".count")))
                             .arg(call)
                             .arg(guardCommand(tool), atCall, otherwise);
    const QString file = QDir(dir).filePath(tool);
    QFile::remove(file);
    writeExecutable(file, text.toUtf8());
}

void Board::stallAt(const QString& tool, int call) const
{
    // Real tools keep running their program on other calls; any other tool runs /bin/true.
    const QString real = realTools().contains(tool) ? realTool(tool) : QStringLiteral("/bin/true");
    replaceCounting(tool, call,
                    QStringLiteral("  : > %1\n"
                                   "  while kill -0 \"$PPID\" 2>/dev/null; do sleep 0.05; done\n")
                        .arg(shellQuote(reachedMarker())),
                    guardCommand(tool) + ' ' + shellQuote(real));
}

void Board::failAt(const QString& tool, int call, const QByteArray& errorOutput) const
{
    const QString dir = m_root->toolsDir();
    // The tool as it was, kept beside its stand-in.
    const QString before = QDir(dir).filePath(tool + ".before");
    QFile::remove(before);
    // The tool must already exist in the tools folder, else the test aborts; its script or stub
    // keeps running for every other call.
    if (!QFile::rename(QDir(dir).filePath(tool), before))
        qFatal("cannot set %s aside", qPrintable(tool));
    const QString said = QDir(dir).filePath(tool + ".said");
    {
        QFile f(said);
        if (!f.open(QIODevice::WriteOnly) || f.write(errorOutput) != errorOutput.size())
            qFatal("cannot write what %s says", qPrintable(tool));
    }
    // At the chosen call the saved text goes to stderr and the run exits 1; every other call execs
    // the set-aside tool with its arguments.
    replaceCounting(tool, call, QStringLiteral("  cat %1 >&2\n").arg(shellQuote(said)), shellQuote(before));
}

QString Board::reachedMarker() const
{
    // The file a stalled tool creates, which a test can wait for to know the stall was reached.
    return QDir(m_root->toolsDir()).filePath("reached");
}

QMap<QString, QString> Board::snapshot(const QStringList& boardFolders) const
{
    QMap<QString, QString> entries;
    for (const QString& folder : boardFolders) {
        const QMap<QString, QString> below = folderSnapshot(path(folder));
        for (auto it = below.cbegin(); it != below.cend(); ++it)
            entries.insert(it.key().mid(m_root->root().size()), it.value());
    }
    return entries;
}

QByteArray Board::runRollback() const
{
    // The rollback lines of the boot script, rooted at the sysroot.
    static const char* const script =
        "ROOT=$1\n"
        "conf=\"$ROOT/root/.config/ombra-k/updater.conf\"\n"
        "UPDATE_RESULT=$(sed -n 's/^update_state=//p' \"$conf\" 2>/dev/null)\n"
        "[ -f \"$conf\" ] && sed -i '/^update_state=/d' \"$conf\"\n"
        "if [ -n \"$UPDATE_RESULT\" ]; then\n"
        "  echo \"UPDATE_RESULT = $UPDATE_RESULT\"\n"
        "  if [ \"$UPDATE_RESULT\" != \"ok\" ] && [ -f \"$ROOT/backup/backup.tar\" ]; then\n"
        "    tar -xpf \"$ROOT/backup/backup.tar\" -C \"$ROOT\"\n"
        "    echo \"Rollback to previous firmware!!!\"\n"
        "  fi\n"
        "fi\n";
    QProcess bash;
    bash.setProcessChannelMode(QProcess::MergedChannels);
    // With bash -c the word after the script becomes $0, so "rollback" names it and the root
    // becomes $1.
    bash.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), QString::fromLatin1(script),
                                             QStringLiteral("rollback"), m_root->root()});
    bash.waitForFinished(30000);
    // Standard output and errors are merged, so echoes and tar's complaints come back together.
    return bash.readAll();
}

QByteArray Board::decipheredLog(const QByteArray& passPhrase) const
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-256-cbc"),
                   QStringLiteral("-pass"), QStringLiteral("pass:") + QString::fromLatin1(passPhrase),
                   QStringLiteral("-in"), path("/mnt/disk1/log_update")});
    openssl.waitForFinished(30000);
    // Any failure of openssl, a wrong pass phrase included, returns an empty array.
    if (openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return QByteArray();
    return openssl.readAllStandardOutput();
}

// ---- packages ----------------------------------------------------------

Package::Package(Board& board, const QString& fileName) : m_board(board), m_name(fileName) {}

QString Package::dir() const
{
    // Case-insensitive: "T5+abcdef" gives /tmp/T5+abcd/, and "t5_abcdef" gives /tmp/t5_abc/.
    const int prefix = m_name.startsWith(QLatin1String("t5+"), Qt::CaseInsensitive) ? 7 : 6;
    return QStringLiteral("/tmp/") + m_name.left(prefix) + '/';
}

void Package::file(const QString& path, const QByteArray& content, int mode)
{
    m_members.append({path, content, mode, QString(), false});
}

void Package::symlink(const QString& path, const QString& target)
{
    // The 0777 is not applied: build makes links and skips permissions for them.
    m_members.append({path, QByteArray(), 0777, target, false});
}

void Package::folder(const QString& path)
{
    m_members.append({path, QByteArray(), 0755, QString(), true});
}

bool Package::build()
{
    // The stage folder sits beside the root and is emptied on each build.
    const QString stage = QDir(m_board.root().root()).absoluteFilePath(QStringLiteral("../stage-") + m_name);
    QDir(stage).removeRecursively();
    QDir().mkpath(stage);
    for (const Member& m : m_members) {
        const QString file = stage + '/' + m.path;
        // Files and links get their parent folders made; a folder member is made itself.
        QDir().mkpath(m.folder ? file : QFileInfo(file).path());
        if (m.folder)
            continue;
        if (!m.link.isEmpty()) {
            // A second member at the same path as a link makes symlink fail, and build returns
            // false.
            if (::symlink(QFile::encodeName(m.link).constData(), QFile::encodeName(file).constData()) != 0)
                return false;
            continue;
        }
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(m.content) != m.content.size())
            return false;
        f.close();
        QFile::setPermissions(file, permissionsOf(m.mode));
    }

    // The package folder is the board's path for dir(), recreated empty.
    const QString pkg = m_board.path(dir()) + '/';
    QDir(pkg).removeRecursively();
    QDir().mkpath(pkg);
    // When archive holds bytes, for instance from TarWriter::finish, they become updates.tar
    // verbatim and the staged members are not archived.
    if (!archive.isEmpty()) {
        QFile out(pkg + "updates.tar");
        if (!out.open(QIODevice::WriteOnly) || out.write(archive) != archive.size())
            return false;
    } else {
        QProcess tar;
        // Archiving "." names members ./root/app and so on; the real system tar is used, not the
        // tools folder.
        tar.start(realTool("tar"), {"-cf", pkg + "updates.tar", "-C", stage, "."});
        if (!tar.waitForFinished(60000) || tar.exitCode() != 0)
            return false;
    }
    // One line per entry with a final newline each; an empty list gives an empty file.
    if (lists) {
        auto writeList = [&](const char* name, const QStringList& lines) {
            QFile f(pkg + QLatin1String(name));
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            for (const QString& line : lines)
                f.write(line.toUtf8() + '\n');
        };
        writeList("remove.txt", remove);
        writeList("add.txt", add);
        writeList("run.txt", run);
    }
    QByteArray sums;
    QDirIterator it(pkg, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next().mid(pkg.size());
    // Sorted paths, recursive and hidden files included, give the same md5sum text for the same
    // contents; the md5sum file itself is skipped.
    files.sort();
    for (const QString& rel : files) {
        if (rel == QLatin1String("md5sum"))
            continue;
        QFile f(pkg + rel);
        f.open(QIODevice::ReadOnly);
        // Each line is "<hex>  <relative path>", the form md5sum -c checks.
        sums += md5(f.readAll()) + "  " + rel.toUtf8() + '\n';
    }
    QFile list(pkg + "md5sum");
    if (!list.open(QIODevice::WriteOnly) || list.write(sums) != sums.size())
        return false;
    list.close();

    m_board.write(QStringLiteral("/mnt/disk1/") + m_name, "PK\x03\x04 package " + m_name.toUtf8());
    // For a t5_ name the twin is the same name with a plus at index 2: t5_abc gives t5+_abc.
    if (twin && m_name.startsWith(QLatin1String("t5_"), Qt::CaseInsensitive))
        m_board.write(QStringLiteral("/mnt/disk1/") + QString(m_name).insert(2, '+'), "PK\x03\x04 twin");
    return true;
}

// ---- crafted archives --------------------------------------------------

void TarWriter::header(const QString& name, char type, qint64 size, int mode, const QString& link)
{
    QByteArray h(512, '\0');
    const QByteArray n = name.toUtf8();
    const QByteArray l = link.toUtf8();
    // Names longer than 100 bytes are cut; the link name below likewise.
    std::memcpy(h.data(), n.constData(), size_t(qMin(n.size(), 100)));
    // Each octal field fills its width minus one with digits plus a NUL: 0755 gives "0000755".
    std::snprintf(h.data() + 100, 8, "%07o", mode);
    std::snprintf(h.data() + 108, 8, "%07o", 0);
    std::snprintf(h.data() + 116, 8, "%07o", 0);
    // Eleven octal digits hold sizes up to 8 GiB minus one; larger need fileWithBinarySize.
    std::snprintf(h.data() + 124, 12, "%011llo", static_cast<unsigned long long>(size));
    std::snprintf(h.data() + 136, 12, "%011o", 0);
    // The checksum is the sum of all 512 bytes with its own field counted as eight spaces.
    std::memset(h.data() + 148, ' ', 8);
    h[156] = type;
    std::memcpy(h.data() + 157, l.constData(), size_t(qMin(l.size(), 100)));
    std::memcpy(h.data() + 257,
                "ustar\0"
                "00",
                8);
    unsigned sum = 0;
    for (char c : h)
        sum += static_cast<unsigned char>(c);
    // Six octal digits and a NUL at 154, then a space at 155.
    std::snprintf(h.data() + 148, 8, "%06o", sum);
    h[155] = ' ';
    m_data += h;
}

void TarWriter::file(const QString& name, const QByteArray& content, int mode)
{
    header(name, '0', content.size(), mode, QString());
    m_data += content;
    // Pads to the next 512-byte boundary: 700 bytes get 324 zeros, and 0 or 512 get none.
    m_data += QByteArray((512 - content.size() % 512) % 512, '\0');
}

void TarWriter::folder(const QString& name)
{
    header(name, '5', 0, 0755, QString());
}

void TarWriter::symlink(const QString& name, const QString& target)
{
    header(name, '2', 0, 0777, target);
}

void TarWriter::hardlink(const QString& name, const QString& target)
{
    header(name, '1', 0, 0644, target);
}

void TarWriter::raw(const QString& name, char type, const QString& link)
{
    // Any type byte with no data, for entries a test crafts.
    header(name, type, 0, 0644, link);
}

void TarWriter::withData(const QString& name, char type, const QByteArray& data)
{
    header(name, type, data.size(), 0644, QString());
    blocks(data);
}

void TarWriter::fileWithBinarySize(const QString& name, const QByteArray& content)
{
    header(name, '0', content.size(), 0644, QString());
    // The size field (12 bytes at 124): 0x80, then the value big-endian.
    QByteArray h = m_data.right(512);
    m_data.chop(512);
    h[124] = char(0x80);
    quint64 size = quint64(content.size());
    // Base-256 size: the lowest byte goes at 135 and upward in value towards 125, so 1000 gives
    // 0x03 at 134 and 0xE8 at 135.
    for (int i = 135; i > 124; --i, size >>= 8)
        h[i] = char(size & 0xFF);
    // The size bytes changed, so the checksum is computed again over the new header.
    std::memset(h.data() + 148, ' ', 8);
    unsigned sum = 0;
    for (char c : h)
        sum += static_cast<unsigned char>(c);
    std::snprintf(h.data() + 148, 8, "%06o", sum);
    h[155] = ' ';
    m_data += h;
    blocks(content);
}

void TarWriter::blocks(const QByteArray& bytes)
{
    m_data += bytes;
    m_data += QByteArray((512 - bytes.size() % 512) % 512, '\0');
}

void TarWriter::pax(const QList<QPair<QByteArray, QByteArray>>& records, char type)
{
    QByteArray body;
    for (const auto& record : records) {
        // "<length> <key>=<value>\n", the length counting its own digits.
        const QByteArray rest = ' ' + record.first + '=' + record.second + '\n';
        int length = rest.size() + 1;
        // The length grows until it equals its own digits plus the rest: " path=a\n" is 8 bytes,
        // giving "9 path=a\n"; a 9-byte rest tries 10, then settles on 11.
        while (QByteArray::number(length).size() + rest.size() != length)
            ++length;
        body += QByteArray::number(length) + rest;
    }
    withData(QStringLiteral("./PaxHeaders/member"), type, body);
}

void TarWriter::gnuLong(const QByteArray& name, char type)
{
    // The name goes with a terminating NUL as the data of a ././@LongLink entry of the caller's
    // type.
    withData(QStringLiteral("././@LongLink"), type, name + '\0');
}

QByteArray TarWriter::finish()
{
    // Two zero blocks end the archive; m_data is left as it was, so finish may be called again.
    return m_data + QByteArray(1024, '\0');
}

// ---- the standard device and package -------------------------------

// The folders of the firmware that the tests compare before and after.
QMap<QString, QString> firmware(const Board& board)
{
    QMap<QString, QString> tree = board.snapshot({"/root", "/etc", "/usr"});
    for (auto it = tree.begin(); it != tree.end();) {
        // The updater's settings and the boot script are left out, as are any keys that merely
        // begin with /root/.config.
        if (it.key().startsWith("/root/.config") || it.key() == "/etc/init.d/rcS")
            it = tree.erase(it);
        else
            ++it;
    }
    return tree;
}

QMap<QString, QString> wholeRoot(const Board& board)
{
    QMap<QString, QString> tree = board.snapshot({"/"});
    // /dev/mem: the battery monitor's registers, which the monitor sets up.
    for (const char* own :
         {"/root/.config/ombra-k/updater.conf", "/tmp/update.log", "/tmp/log_update", "/mnt/disk1/log_update",
          "/backup/backup.tar", "/backup/backup.tar.old", "/dev/mem"})
        tree.remove(QLatin1String(own));
    return tree;
}

// The device as the running firmware 1.0.5 left it.
void installRunningFirmware(Board& board)
{
    // No program or start link is written here; Board's running argument covers those.
    board.write("/root/app", "app 1.0.5\n", 0755);
    board.write("/root/old_tool", "old tool\n", 0755);
    board.write("/root/data/settings.conf", "user settings\n");
    board.write("/etc/ombra.conf", "conf 105\n", 0644);
    board.write("/usr/lib/libombra.so.1", "lib 105\n", 0644);
}

bool writeOlderBackup(Board& board)
{
    TarWriter older;
    older.file("./root/app", "app 1.0.3\n", 0755);
    // One member, ./root/app at an older version; the result is that of the write.
    return board.write("/backup/backup.tar", older.finish());
}

// The package's script, and the body of its stand-in in the tools folder.
static const char* const kPostUpdateHead = "#!/bin/sh\n";
// Marker files under the sysroot choose the branch: stall_script marks the tools folder and waits
// on its parent, then exits 1; hang_script sleeps 30 s and carries on to the next checks;
// fail_script exits 3; otherwise the update marker is written.
static const char* const kPostUpdate =
    "if [ -f \"$OMBRA_SYSROOT/stall_script\" ]; then\n"
    "  : > \"$OMBRA_TOOLS/reached\"\n"
    "  while kill -0 \"$PPID\" 2>/dev/null; do sleep 0.05; done\n"
    "  exit 1\n"
    "fi\n"
    "if [ -f \"$OMBRA_SYSROOT/hang_script\" ]; then sleep 30; fi\n"
    "if [ -f \"$OMBRA_SYSROOT/fail_script\" ]; then exit 3; fi\n"
    "echo done > \"$OMBRA_SYSROOT/root/update_marker\"\n";

// Firmware 1.0.7: a new program and link, replaced files, a new library
// link, an added tool and a script to run afterwards.
void describePackage(Package& package)
{
    package.file("root/kv_107", "firmware 107\n", 0755);
    package.symlink("root/start", "/root/kv_107");
    package.file("root/app", "app 1.0.7\n", 0755);
    package.file("etc/ombra.conf", "conf 107\n", 0640);
    package.file("usr/lib/libombra.so.1", "lib 107\n", 0644);
    package.symlink("usr/lib/libombra.so", "libombra.so.1");
    package.file("root/bin/tool", "tool\n", 0755);
    package.file("root/scripts/post_update.sh", QByteArray(kPostUpdateHead) + kPostUpdate, 0600);
    package.board().root().addTool(QStringLiteral("post_update.sh"));
    package.board().root().setToolResponder(QStringLiteral("post_update.sh"), kPostUpdate);
    package.remove = QStringList{"/root/old_tool"};
    package.add = QStringList{"/root/bin/tool", "/root/app"};
    package.run = QStringList{"/root/scripts/post_update.sh"};
}

qint64 roomNeeded(const QByteArray& log, const QString& mountPoint)
{
    // Example: a log holding "...of /mnt/disk1 : needs 4096 bytes" gives 4096.
    const QByteArray head = "[OK] Room on the file system of " + mountPoint.toUtf8() + " : needs ";
    const int at = log.indexOf(head);
    if (at < 0)
        return -1;
    const int start = at + head.size();
    bool number = false;
    // With no space after the number, indexOf gives -1 and mid takes the rest of the log, so a
    // number at the very end still reads; anything not a number gives -1.
    const qint64 bytes = log.mid(start, log.indexOf(' ', start) - start).toLongLong(&number);
    return number ? bytes : -1;
}

qint64 diskUsage(const QString& path)
{
    qint64 bytes = 0;
    QStringList files{path};
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    for (const QString& file : files) {
        struct stat st {};
        if (::lstat(QFile::encodeName(file).constData(), &st) == 0)
            bytes += qint64(st.st_blocks) * 512;
    }
    return bytes;
}

QSet<QString> archiveMembers(const QString& file)
{
    QList<tar_listing::Entry> entries;
    QString why;
    QSet<QString> names;
    // A failed listing gives an empty set, the reason dropped; duplicate member names count once.
    if (tar_listing::read(file, &entries, &why)) {
        for (const tar_listing::Entry& e : entries)
            names.insert(e.name);
    }
    return names;
}

// The permission bits of a file (links not followed).
int modeOf(const QString& file)
{
    struct stat st {};
    // Includes the setuid, setgid and sticky bits; a missing file gives -1.
    return ::lstat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QByteArray memberContent(const QString& archive, const QString& member)
{
    QProcess tar;
    tar.start("tar", {"-xOf", archive, member});
    tar.waitForFinished(30000);
    // tar -O writes the member to standard output; a missing member or failed tar gives an empty
    // array.
    return tar.readAllStandardOutput();
}

// The update as the program runs it: its own thread, a monitor whose level
// is fixed, the five signals.  Returns 70 after success, else the code.
int runUpdate(Board& board, int batteryLevel)
{
    // No start delay, so the thread begins work at once.
    updaterTiming().start_delay_ms = 0;
    QObject parent;
    // The monitor and the updater both belong to parent; the updater, declared later, is destroyed
    // first.
    board.fixedBattery(&parent, batteryLevel);
    Updater updater(&parent);
    QSignalSpy init(&updater, &Updater::sig_update_init);
    QSignalSpy start(&updater, &Updater::sig_update_start);
    QSignalSpy real(&updater, &Updater::sig_update_real);
    QSignalSpy success(&updater, &Updater::sig_update_success);
    QSignalSpy fail(&updater, &Updater::sig_update_fail);
    QSignalSpy finished(&updater, &QThread::finished);
    updater.startThread();
    // A thread not done within 120 s gives -100.
    if (!finished.wait(120000))
        return -100;
    // Anything other than one each of init, start and real, plus exactly one success or one
    // failure, gives -101.
    if (init.size() != 1 || start.size() != 1 || real.size() != 1 || success.size() + fail.size() != 1)
        return -101;
    // Success maps to 70; a failure gives the code carried by its signal.
    return success.size() == 1 ? 70 : fail.first().first().toInt();
}

QByteArray md5(const QByteArray& data)
{
    // Lower-case hex, the form md5sum prints.
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

}  // namespace updater_test
