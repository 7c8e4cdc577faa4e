// Applying an unpacked firmware package: verify it, read its lists, unpack
// its tree and hold it against the board, save what it replaces in
// /backup/backup.tar, remove, copy its tree over the root file system, copy
// the add list once more, run its scripts, sync, and delete the package
// from the user storage.  Whatever would fail on the package and the board
// alone is found before the removals, the first change.  The boot script
// restores /backup/backup.tar after a failure; the steps here never undo
// anything themselves.
#include "package_rules.h"
#include "platform.h"
#include "root_files.h"
#include "update_command.h"
#include "updater.h"
#include "updater_private.h"
#include "updater_timing.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QTextStream>

namespace {

// Time-outs of the commands; a command that runs longer fails its step.
const int kVerifyMs = 10 * 60 * 1000;
const int kFormatMs = 30 * 60 * 1000;  // with its bad-block check
const int kMountMs = 60 * 1000;
const int kEditMs = 30 * 1000;
const int kArchiveMs = 10 * 60 * 1000;
const int kCopyMs = 10 * 60 * 1000;
const int kRemoveMs = 5 * 60 * 1000;
const int kStopMs = 30 * 1000;
const int kScriptMs = 10 * 60 * 1000;
const int kSyncMs = 5 * 60 * 1000;
// How long a program that was asked to end may take before its file is
// replaced.
const int kStopWaitMs = 5000;
const int kStopPollMs = 50;

const char* const kBackupDir = "/backup/";
using root_files::kBackupList;
const char* const kBackupArchive = "backup.tar";
const char* const kBackupDevice = "/dev/nande";
const char* const kStartScript = "/etc/init.d/rcS";
const char* const kUpdaterFile = "kv_updater";

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

bool existsOnBoard(const QString& boardPath)
{
    const QFileInfo info(platform::entryPath(boardPath));
    return info.exists() || info.isSymLink();
}

// The entry of the backup list for a board path: relative to the root the
// archive is made from, and never starting with "-".
QString backupEntry(const QString& boardPath)
{
    return QStringLiteral(".") + boardPath;
}

// What /proc/mounts says of the backup area.
struct mounts {
    bool deviceMounted = false;  // /dev/nande mounted anywhere
    bool backupMounted = false;  // anything mounted on /backup
};

mounts readMounts()
{
    mounts m;
    QFile file(platform::path(QStringLiteral("/proc/mounts")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return m;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == kBackupDevice)
            m.deviceMounted = true;
        if (fields[1] == "/backup" || fields[1] == "/backup/")
            m.backupMounted = true;
    }
    return m;
}

// The canonical file system path of a board path, or empty.
QString canonical(const QString& boardPath)
{
    return QFileInfo(platform::path(boardPath)).canonicalFilePath();
}

bool isInside(const QString& path, const QString& folder)
{
    return !path.isEmpty() && !folder.isEmpty() && path.startsWith(folder + '/');
}

// Whether a board path is gone once the remove list's paths are.
bool removedBy(const QStringList& removed, const QString& boardPath)
{
    for (const QString& line : removed) {
        if (boardPath == line || boardPath.startsWith(line + '/'))
            return true;
    }
    return false;
}

root_files::Kind onBoard(const QString& boardPath)
{
    return root_files::kindOf(platform::entryPath(boardPath));
}

}  // namespace

bool Updater::readList(const QString& boardPath, QStringList* lines, QString* why) const
{
    lines->clear();
    QFile file(platform::entryPath(boardPath));
    if (QFileInfo(file.fileName()).isSymLink() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *why = QString();
        return false;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty())
            continue;
        const QString bad = package_rules::checkListLine(line);
        if (!bad.isEmpty()) {
            *why = QStringLiteral("%1 (%2)").arg(line, bad);
            return false;
        }
        *lines << QDir::cleanPath(line);
    }
    return true;
}

QStringList Updater::treeTopEntries() const
{
    // What "updates/*" named: the top-level entries, hidden ones excepted.
    QStringList entries;
    const QDir tree(platform::path(updatesDir()));
    for (const QString& name :
         tree.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        entries << updatesDir() + '/' + name;
    return entries;
}

bool Updater::stopRunningPrograms(const QString& boardPath, const char* file, int line, const char* function)
{
    QList<qint64> ids = update_process::runningPrograms(boardPath);
    if (ids.isEmpty())
        return true;  // nothing runs it: no trace in the log
    QStringList numbers;
    for (qint64 id : ids)
        numbers << QString::number(id);
    marked(CMD_OK, QStringLiteral("running : %1 (process %2)").arg(boardPath, numbers.join(' ')), file, line,
           function);
    update_command stop(QStringLiteral("kill"), kStopMs);
    stop.arg(QStringLiteral("-TERM"));
    for (const QString& number : numbers)
        stop.arg(number);
    if (!runLogged(stop, file, line, function))
        return false;
    // Give them the moment they need to end before their file is replaced.
    const updater_timing& timing = updaterTiming();
    QElapsedTimer real;
    real.start();
    const auto now = [&] { return timing.clock ? timing.clock() : real.elapsed(); };
    const qint64 start = now();
    while (!update_process::runningPrograms(boardPath).isEmpty() && now() - start < kStopWaitMs) {
        if (timing.pause)
            timing.pause(kStopPollMs);
        else
            QThread::msleep(kStopPollMs);
    }
    return true;
}

int Updater::updateApp()
{
    plain(QStringLiteral("- UPDATE -"), 2);
    m_firmwareTouched = false;
    m_backupMade = false;
    m_updatesMade = false;
    using Step = int (Updater::*)();
    // The package leaves the storage only once the update has succeeded: a
    // failed one finds it again at the next start.
    const Step steps[] = {&Updater::updateApp_Verify,  &Updater::updateApp_UpdateList,
                          &Updater::checkBeforeChange, &Updater::updateApp_Backup,
                          &Updater::updateApp_Remove,  &Updater::updateApp_PrepareAdd,
                          &Updater::updateApp_Add,     &Updater::updateApp_Run,
                          &Updater::updateApp_Sync,    &Updater::deletePackage};
    for (Step step : steps) {
        const int result = (this->*step)();
        if (result != 0)
            return result;
    }
    return UPDATE_APP_DONE;
}

int Updater::updateApp_Verify()
{
    plain(QStringLiteral(">>> Verifying update firmware..."), 1);
    const QString dir = packageDir();
    const QString listPath = dir + QStringLiteral("md5sum");

    QFile listFile(platform::entryPath(listPath));
    if (QFileInfo(listFile.fileName()).isSymLink() || !listFile.open(QIODevice::ReadOnly)) {
        UPDATER_MARK(CMD_NG, QStringLiteral("No checksum list : ") + listPath);
        return UPDATE_VERIFY_NG;
    }
    QList<package_rules::Checksum> sums;
    QString why;
    if (!package_rules::parseChecksums(listFile.readAll(), &sums, &why)) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Invalid checksum list : %1 : %2").arg(listPath, why));
        return UPDATE_VERIFY_NG;
    }

    // Every file of the package must be listed: a file left out of the list
    // is a file nobody vouches for.  The unpacked tree is made later.
    QSet<QString> listed;
    for (const package_rules::Checksum& sum : sums)
        listed.insert(sum.name);
    QStringList files;
    QStringList folders{QString()};
    const QString root = platform::path(dir);
    while (!folders.isEmpty()) {
        const QString rel = folders.takeFirst();
        const QDir folder(root + rel);
        const QFileInfoList infos = folder.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& info : infos) {
            const QString name = rel + info.fileName();
            if (rel.isEmpty() && info.fileName() == QLatin1String("updates"))
                continue;
            if (info.isSymLink() || !(info.isDir() || info.isFile())) {
                UPDATER_MARK(CMD_NG, QStringLiteral("Not a plain file in the package : ") + dir + name);
                return UPDATE_VERIFY_NG;
            }
            if (info.isDir())
                folders << name + '/';
            else if (name != QLatin1String("md5sum"))
                files << name;
        }
    }
    for (const QString& name : files) {
        if (!listed.contains(name)) {
            UPDATER_MARK(CMD_NG, QStringLiteral("Not in the checksum list : ") + dir + name);
            return UPDATE_VERIFY_NG;
        }
    }

    QByteArray check;
    for (const package_rules::Checksum& sum : sums)
        check += sum.md5.toLatin1() + "  " + QFile::encodeName(platform::path(dir + sum.name)) + '\n';
    update_command md5(QStringLiteral("md5sum"), kVerifyMs);
    md5.arg(QStringLiteral("-c")).arg(QStringLiteral("-")).input(check);
    message() << md5.text() << " < " << listPath << " (" << sums.size() << " files)";
    if (!markOutcome(md5.run(commandCap()), __FILE__, __LINE__, __func__))
        return UPDATE_VERIFY_NG;

    // The tree's members are checked before anything is unpacked.
    const QString archive = dir + QStringLiteral("updates.tar");
    if (!tar_listing::read(platform::path(archive), &m_treeEntries, &why)) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Invalid archive : %1 : %2").arg(archive, why));
        return UPDATE_VERIFY_NG;
    }
    why = package_rules::checkMembers(m_treeEntries);
    if (why.isEmpty())
        why = package_rules::checkOwnPaths(m_treeEntries, ownFiles(), ownFolders());
    if (!why.isEmpty()) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Refused archive : %1 : %2").arg(archive, why));
        m_treeEntries.clear();
        return UPDATE_VERIFY_NG;
    }
    UPDATER_MARK(CMD_OK,
                 QStringLiteral("Archive checked : %1 (%2 members)").arg(archive).arg(m_treeEntries.size()));
    return 0;
}

int Updater::updateApp_UpdateList()
{
    plain(QStringLiteral(">>> Set update list files..."), 1);
    m_removeList = packageDir() + QStringLiteral("remove.txt");
    m_addList = packageDir() + QStringLiteral("add.txt");
    m_runList = packageDir() + QStringLiteral("run.txt");
    plain(QStringLiteral("remove.txt path : ") + m_removeList);
    plain(QStringLiteral("add.txt path : ") + m_addList);
    plain(QStringLiteral("run.txt path : ") + m_runList);

    bool any = false;
    for (const QString& list : {m_removeList, m_addList, m_runList}) {
        if (!QFileInfo::exists(platform::path(list)))
            continue;
        any = true;
        QStringList lines;
        QString why;
        if (!readList(list, &lines, &why)) {
            UPDATER_MARK(CMD_NG, QStringLiteral("Invalid line in %1 : %2").arg(list, why));
            return UPDATE_LIST_NG;
        }
    }
    if (!any) {
        UPDATER_MARK(CMD_NG, QStringLiteral("No list file..."));
        return UPDATE_LIST_NG;
    }
    return 0;
}

QStringList Updater::ownFiles() const
{
    QStringList files = root_files::fixedOwnFiles();
    if (!m_strPathNewFWinDisk1.isEmpty())
        files << m_strPathNewFWinDisk1;
    const QString twin = package_rules::twinName(m_packageName);
    if (!twin.isEmpty())
        files << m_fwFolder + twin;
    return files;
}

QStringList Updater::ownFolders() const
{
    return {QDir::cleanPath(latin(kBackupDir)), QDir::cleanPath(packageDir())};
}

int Updater::checkBeforeChange()
{
    // A failure from the removals on leaves a partly updated device: what
    // would make a later step fail is looked for now, while nothing has
    // changed yet.  The codes are those of the steps that would fail.
    plain(QStringLiteral(">>> Checking the package before any change..."), 1);
    QStringList removeLines, addLines, runLines;
    QString why;
    for (const auto& list : {qMakePair(m_removeList, &removeLines), qMakePair(m_addList, &addLines)}) {
        if (!readList(list.first, list.second, &why)) {
            plain(QStringLiteral("[NG] Invalid list... ") + list.first);
            return UPDATE_BACKUP_LIST_NG;
        }
    }
    if (!readList(m_runList, &runLines, &why)) {
        plain(QStringLiteral("[NA] Invalid run.txt..."));
        return UPDATE_RUN_NG;
    }

    // The removals never take the updater's own files or folders, nor a
    // folder they lie in; in a temporary root they never follow a link out
    // of it.
    const QStringList own = ownFiles() + ownFolders();
    for (const QString& line : removeLines) {
        for (const QString& path : own) {
            if (removedBy({line}, path) || removedBy({path}, line)) {
                UPDATER_MARK(
                    CMD_NG,
                    QStringLiteral("The remove list takes the updater's own %1 : %2").arg(path, line));
                return UPDATE_REMOVE_NG;
            }
        }
        if (root_files::leadsOutOfRoot(platform::entryPath(line), false)) {
            UPDATER_MARK(CMD_NG, QStringLiteral("Not inside the root : ") + line);
            return UPDATE_REMOVE_NG;
        }
    }
    // Nor does the deletion of the package once the update is done.
    if (root_files::leadsOutOfRoot(platform::entryPath(m_strPathNewFWinDisk1), false)) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Not inside the root : ") + m_strPathNewFWinDisk1);
        return UPDATE_REMOVE_NG;
    }
    // The backup area and the settings (the state the removals begin with)
    // are written in the root too.
    if (root_files::leadsOutOfRoot(platform::path(latin(kBackupDir)))) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Not inside the root : ") + latin(kBackupDir));
        return UPDATE_BACKUP_PREPARE_NG;
    }
    if (root_files::leadsOutOfRoot(QSettings().fileName(), false)) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Can't write the settings : ") + root_files::settingsFile());
        return UPDATE_REMOVE_NG;
    }

    // An updates folder left by an earlier run is not trusted (it is made
    // afresh below).
    if (existsOnBoard(updatesDir())) {
        UPDATER_MARK(CMD_NG,
                     QStringLiteral("An updates folder is left from an earlier run : ") + updatesDir());
        return UPDATE_COPY_NG;
    }

    // The tree as the archive lists it.
    const package_rules::Tree tree = package_rules::treeOf(m_treeEntries);
    bool anythingToCopy = false;
    for (const tar_listing::Entry& entry : m_treeEntries) {
        const QString rel = package_rules::memberPath(entry.name);
        if (!rel.isEmpty() && !rel.startsWith('.'))
            anythingToCopy = true;
    }
    if (!anythingToCopy) {
        UPDATER_MARK(CMD_NG,
                     QStringLiteral("Nothing to copy in ") + packageDir() + QStringLiteral("updates.tar"));
        return UPDATE_COPY_NG;
    }
    // Each entry of the add list is a file (or link) of the tree by its own
    // name: the copy takes no folder.
    for (const QString& line : addLines) {
        const package_rules::Node::Kind kind = tree(line.mid(1)).kind;
        if (kind == package_rules::Node::None) {
            plain(QStringLiteral("[NG] It doesn't have the file to be copied : ") + updatesDir() + line);
            return UPDATE_COPY_NG;
        }
        if (kind == package_rules::Node::Folder) {
            UPDATER_MARK(CMD_NG, QStringLiteral("Not a file to be copied : ") + updatesDir() + line);
            return UPDATE_COPY_NG;
        }
    }
    // Each script leads, its links followed inside the tree as the kernel
    // will follow them where the tree is unpacked, to a plain file of the
    // tree.
    for (const QString& line : runLines) {
        const QString script = updatesDir() + line;
        const package_rules::Resolved to = package_rules::runScript(line, tree);
        if (to.where != package_rules::Resolved::Inside) {
            UPDATER_MARK(CMD_NG, QStringLiteral("Not inside the update tree : ") + script);
            return UPDATE_RUN_NG;
        }
        if (to.path.isEmpty()) {
            plain(QStringLiteral("[NG] There is no file to run in this path : ") + script);
            return UPDATE_RUN_NG;
        }
    }

    // What the removals and the writes to come need of the board.
    if (const int code = checkRemovals(removeLines))
        return code;
    if (const int code = checkRoom(removeLines, addLines))
        return code;

    // The tree is unpacked now, into the package directory: tar's own
    // verdict on the archive, and the tree as it really is.
    const QString updates = platform::path(updatesDir());
    if (root_files::leadsOutOfRoot(updates)) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Not inside the root : ") + updatesDir());
        return UPDATE_COPY_NG;
    }
    const bool made = QDir().mkdir(updates);
    UPDATER_MARK(made ? CMD_OK : CMD_NG, QStringLiteral("mkdir ") + updatesDir());
    if (!made)
        return UPDATE_COPY_NG;
    m_updatesMade = true;
    update_command extract(QStringLiteral("tar"), kArchiveMs);
    extract.arg(QStringLiteral("-x"))
        .arg(QStringLiteral("-f"))
        .path(packageDir() + QStringLiteral("updates.tar"))
        .arg(QStringLiteral("-C"))
        .path(updatesDir());
    if (!UPDATER_RUN(extract))
        return UPDATE_COPY_NG;

    // What the copy meets on the board: it replaces files and links, and
    // merges folders, but replaces no folder by a file, no file by a
    // folder, and nothing special.
    QStringList links;
    QString clash;
    if (!compareTreeWithBoard(removeLines, &links, &clash)) {
        UPDATER_MARK(CMD_NG, clash);
        return UPDATE_COPY_NG;
    }
    // The add list copies once more, each file to its own path: the folders
    // on the way are folders (or are made), the path itself no folder.
    for (const QString& line : addLines) {
        for (int slash = line.indexOf('/', 1); slash >= 0; slash = line.indexOf('/', slash + 1)) {
            const QString folder = line.left(slash);
            if (removedBy(removeLines, folder))
                break;
            const root_files::Kind kind = onBoard(folder);
            if (kind == root_files::Kind::Missing)
                break;
            if (kind != root_files::Kind::Folder) {
                UPDATER_MARK(CMD_NG,
                             QStringLiteral("The board holds %1 where the add list needs a folder : %2")
                                 .arg(root_files::kindText(kind), folder));
                return UPDATE_COPY_NG;
            }
        }
        const root_files::Kind kind =
            removedBy(removeLines, line) ? root_files::Kind::Missing : onBoard(line);
        if (kind == root_files::Kind::Folder || kind == root_files::Kind::Other) {
            UPDATER_MARK(CMD_NG, QStringLiteral("The board holds %1 where the add list copies a file : %2")
                                     .arg(root_files::kindText(kind), line));
            return UPDATE_COPY_NG;
        }
    }
    UPDATER_MARK(CMD_OK, QStringLiteral("Package checked : lists, tree and run list"));
    return 0;
}

bool Updater::compareTreeWithBoard(const QStringList& removed, QStringList* links, QString* clash) const
{
    using root_files::Kind;
    links->clear();
    const QString tree = platform::path(updatesDir());
    QStringList folders{QString()};
    while (!folders.isEmpty()) {
        const QString rel = folders.takeLast();
        const QDir folder(rel.isEmpty() ? tree : tree + '/' + rel);
        for (const QString& name : folder.entryList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            if (rel.isEmpty() && name.startsWith('.'))
                continue;  // what "updates/*" leaves out is not copied
            const QString path = rel.isEmpty() ? name : rel + '/' + name;
            const QString board = '/' + path;
            if (removedBy(removed, board))
                continue;
            const Kind ours = root_files::kindOf(tree + '/' + path);
            const Kind theirs = onBoard(board);
            if (theirs == Kind::Missing)
                continue;  // nor is there anything below it
            bool fits = false;
            switch (ours) {
                case Kind::Folder:
                    fits = theirs == Kind::Folder;
                    if (fits)
                        folders << path;
                    break;
                case Kind::File:
                    // A link to a folder is replaced by no file, as the
                    // folder itself would not be.
                    fits = theirs == Kind::File ||
                           (theirs == Kind::Link && !QFileInfo(platform::path(board)).isDir());
                    if (fits && theirs == Kind::Link)
                        *links << board;
                    break;
                case Kind::Link:
                    fits = theirs != Kind::Folder;
                    break;
                case Kind::Other:
                case Kind::Missing:
                    break;
            }
            if (!fits) {
                const QString held = theirs == Kind::Link && QFileInfo(platform::path(board)).isDir()
                                         ? QStringLiteral("a link to a folder")
                                         : root_files::kindText(theirs);
                *clash = QStringLiteral("The board holds %1 where the package has %2 : %3")
                             .arg(held, root_files::kindText(ours), board);
                return false;
            }
        }
    }
    return true;
}

int Updater::updateApp_Backup()
{
    plain(QStringLiteral(">>> Backup files..."), 1);
    const QString backupDir = latin(kBackupDir);
    if (root_files::leadsOutOfRoot(platform::path(backupDir))) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Not inside the root : ") + backupDir);
        return UPDATE_BACKUP_PREPARE_NG;
    }

    const bool haveDir = QFileInfo(platform::path(backupDir)).isDir();
    UPDATER_MARK(haveDir ? CMD_OK : CMD_NG, QStringLiteral("test -d ") + backupDir);
    if (!haveDir) {
        // First update of this device: the backup partition, its mount point
        // and the line of the start script that mounts it at every start.
        const bool made = QDir().mkpath(platform::path(backupDir));
        UPDATER_MARK(made ? CMD_OK : CMD_NG, QStringLiteral("mkdir -p ") + backupDir);
        if (!made)
            return UPDATE_BACKUP_PREPARE_NG;
        const mounts now = readMounts();
        if (now.deviceMounted || now.backupMounted) {
            // A file system that is mounted is in use: it is never formatted.
            UPDATER_MARK(
                CMD_NA,
                QStringLiteral("%1 or %2 is mounted: not formatted").arg(latin(kBackupDevice), backupDir));
        } else {
            update_command format(QStringLiteral("mke2fs"), kFormatMs);
            format.arg(QStringLiteral("-c")).arg(QStringLiteral("--")).path(latin(kBackupDevice));
            if (!UPDATER_RUN(format))
                return UPDATE_BACKUP_PREPARE_NG;
        }
        if (!now.backupMounted) {
            update_command mount(QStringLiteral("mount"), kMountMs);
            mount.arg(QStringLiteral("-t"))
                .arg(QStringLiteral("ext4"))
                .arg(QStringLiteral("--"))
                .path(latin(kBackupDevice))
                .path(backupDir);
            if (!UPDATER_RUN(mount))
                return UPDATE_BACKUP_PREPARE_NG;
        }
        QFile rcs(platform::path(latin(kStartScript)));
        const bool mentioned = rcs.open(QIODevice::ReadOnly) && rcs.readAll().contains("/dev/nande /backup");
        rcs.close();
        if (mentioned) {
            UPDATER_MARK(CMD_ALREADY_APPLIED,
                         QStringLiteral("%1 mounts %2").arg(latin(kStartScript), backupDir));
        } else {
            update_command edit(QStringLiteral("sed"), kEditMs);
            edit.arg(QStringLiteral("-i"))
                .arg(QStringLiteral("-e"))
                .arg(QStringLiteral(
                    "s/mount \\/dev\\/nanda \\/boot/mount \\/dev\\/nanda \\/boot\\nmount -t ext4 -o "
                    "noatime -o nodiratime -o barrier=0 -o noauto_da_alloc \\/dev\\/nande "
                    "\\/backup/"))
                .arg(QStringLiteral("--"))
                .path(latin(kStartScript));
            if (!UPDATER_RUN(edit))
                return UPDATE_BACKUP_PREPARE_NG;
        }
    }

    // The old backup goes: it belongs to the firmware before the running one.
    QStringList old;
    const QDir backup(platform::path(backupDir));
    for (const QString& name : backup.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        old << backupDir + name;
    if (old.isEmpty()) {
        UPDATER_MARK(CMD_OK, QStringLiteral("rm -rf %1* (empty already)").arg(backupDir));
    } else {
        update_command empty(QStringLiteral("rm"), kRemoveMs);
        empty.arg(QStringLiteral("-rf")).arg(QStringLiteral("--"));
        for (const QString& entry : old)
            empty.path(entry);
        if (!UPDATER_RUN(empty))
            return UPDATE_BACKUP_PREPARE_NG;
    }

    plain(QStringLiteral("backup preperation..."), 1);
    QFile list(root_files::ownFile(platform::entryPath(latin(kBackupList))));
    if (list.fileName().isEmpty() ||
        !list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        plain(m_removeList + QStringLiteral("..."), 1);
        return UPDATE_BACKUP_PREPARE_NG;
    }
    QTextStream out(&list);
    m_backupListed.clear();

    for (QString* listPath : {&m_removeList, &m_addList}) {
        plain(*listPath + QStringLiteral("..."), 1);
        const int listed = makeBackupList(*listPath, out);
        if (listed != UPDATE_LIST_DONE) {
            UPDATER_MARK(CMD_NG, QStringLiteral("listing done : ") + *listPath);
            return listed;
        }
        UPDATER_MARK(CMD_OK, QStringLiteral("listing done : ") + *listPath);
    }

    // Whatever the tree will overwrite, so that a rollback restores it.
    const QString archive = packageDir() + QStringLiteral("updates.tar");
    plain(archive + QStringLiteral("..."), 1);
    for (const tar_listing::Entry& entry : m_treeEntries) {
        const QString rel = package_rules::memberPath(entry.name);
        if (rel.isEmpty() || rel.startsWith('.') || entry.type == tar_listing::Type::Directory)
            continue;  // folders are kept as they are; hidden entries are not copied
        const QString boardPath = '/' + rel;
        if (existsOnBoard(boardPath) && !m_backupListed.contains(boardPath)) {
            m_backupListed.insert(boardPath);
            out << backupEntry(boardPath) << '\n';
            out.flush();
            UPDATER_MARK(CMD_OK, QStringLiteral("valid file : ") + boardPath);
        }
    }

    if (!m_runningFirmwarePath.isEmpty() && existsOnBoard(m_runningFirmwarePath) &&
        package_rules::checkListLine(m_runningFirmwarePath).isEmpty() &&
        !m_backupListed.contains(m_runningFirmwarePath)) {
        m_backupListed.insert(m_runningFirmwarePath);
        out << backupEntry(m_runningFirmwarePath) << '\n';
    }
    out.flush();
    UPDATER_MARK(CMD_OK, QStringLiteral("adding current fiwmware file : ") + m_runningFirmwarePath);
    UPDATER_MARK(CMD_OK, QStringLiteral("listing done : ") + m_addList);
    list.close();

    // The archive is made beside its final name and renamed once complete:
    // /backup/backup.tar is always a whole archive or none.
    plain(QStringLiteral("makes a tar backup file and moves it to its place..."), 1);
    const QString made = backupDir + latin(kBackupArchive) + QStringLiteral(".part");
    const QString final = backupDir + latin(kBackupArchive);
    update_command tar(QStringLiteral("tar"), kArchiveMs);
    tar.arg(QStringLiteral("-c"))
        .arg(QStringLiteral("-p"))
        .arg(QStringLiteral("-f"))
        .path(made)
        .arg(QStringLiteral("-C"))
        .path(QStringLiteral("/"))
        .arg(QStringLiteral("-T"))
        .path(latin(kBackupList));
    if (!UPDATER_RUN(tar))
        return UPDATE_BACKUP_TAR_NG;
    const bool moved = QFile::rename(platform::entryPath(made), platform::entryPath(final));
    UPDATER_MARK(moved ? CMD_OK : CMD_NG, QStringLiteral("mv %1 %2").arg(made, final));
    if (!moved)
        return UPDATE_COPY_NG;
    m_backupMade = true;
    return 0;
}

int Updater::makeBackupList(QString& listPath, QTextStream& out)
{
    QFile file(platform::entryPath(listPath));
    if (QFileInfo(file.fileName()).isSymLink() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        plain(QStringLiteral("[NG] Invalid list..."));
        return UPDATE_BACKUP_LIST_NG;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty()) {
            UPDATER_MARK(CMD_NG, QStringLiteral("no source file(skip) : ") + line);
            continue;
        }
        if (!package_rules::checkListLine(line).isEmpty()) {
            UPDATER_MARK(CMD_NG, QStringLiteral("Invalid line : ") + line);
            return UPDATE_BACKUP_LIST_NG;
        }
        const QString boardPath = QDir::cleanPath(line);
        if (!existsOnBoard(boardPath)) {
            UPDATER_MARK(CMD_NG, QStringLiteral("no target file(skip) : ") + line);
            continue;
        }
        if (!m_backupListed.contains(boardPath)) {
            m_backupListed.insert(boardPath);
            out << backupEntry(boardPath) << '\n';
            out.flush();
        }
        UPDATER_MARK(CMD_OK, QStringLiteral("valid file : ") + line);
    }
    return UPDATE_LIST_DONE;
}

int Updater::updateApp_Remove()
{
    plain(QStringLiteral(">>> Removing unnecessary files..."), 1);
    QStringList lines;
    QString why;
    if (!readList(m_removeList, &lines, &why)) {
        plain(QStringLiteral("[NG] Invalid remove.txt..."));
        return UPDATE_REMOVE_NG;
    }

    // From here on the firmware changes: until the run ends, a stop for any
    // reason (a failure, a power loss) asks the boot script for a rollback.
    if (!writeSettings({{QString::fromLatin1(kStateKey), QStringLiteral("start")}}))
        return UPDATE_REMOVE_NG;  // without the state the boot script would not roll back
    m_firmwareTouched = true;

    for (const QString& line : lines) {
        const QFileInfo info(platform::entryPath(line));
        if (!info.exists() && !info.isSymLink())
            continue;
        if (info.isExecutable() && info.fileName() != QLatin1String(kUpdaterFile) &&
            !stopRunningPrograms(line, __FILE__, __LINE__, __func__))
            return UPDATE_STOP_NG;
        update_command remove(QStringLiteral("rm"), kRemoveMs);
        remove.arg(QStringLiteral("-rf")).arg(QStringLiteral("--")).path(line);
        if (!UPDATER_RUN(remove))
            return UPDATE_REMOVE_NG;
    }

    return 0;
}

int Updater::deletePackage()
{
    plain(QStringLiteral("removing firmware file..."), 1);
    if (!removeFile(m_strPathNewFWinDisk1, __FILE__, __LINE__, __func__))
        return UPDATE_REMOVE_NG;

    // A "t5_" package leaves no same-numbered "t5+_" package behind.
    const QString twin = package_rules::twinName(m_packageName);
    if (!twin.isEmpty()) {
        qDebug() << "t5+_*.bin Firmware Delete...";
        const QString twinPath = m_fwFolder + twin;
        if (!existsOnBoard(twinPath)) {
            qDebug().noquote() << "No" << twinPath << "to delete";
        } else if (!removeFile(twinPath, __FILE__, __LINE__, __func__)) {
            qDebug() << "Firmware Delete Failed...";
            return UPDATE_REMOVE_NG;
        } else {
            qDebug() << "Firmware Delete Ok!!!";
        }
    }
    return 0;
}

bool Updater::removeFile(const QString& boardPath, const char* file, int line, const char* function)
{
    const bool removed = QFile::remove(platform::entryPath(boardPath));
    marked(removed ? CMD_OK : CMD_NG, QStringLiteral("rm ") + boardPath, file, line, function);
    return removed;
}

int Updater::updateApp_PrepareAdd()
{
    // The tree was unpacked (and tar's verdict heard) before the first
    // change; what is left is its copy over the root file system.
    plain(QStringLiteral(">>> Extracting update files..."), 1);
    const QStringList entries = treeTopEntries();
    if (entries.isEmpty()) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Nothing to copy in ") + updatesDir());
        return UPDATE_COPY_NG;
    }
    // A file of the tree replaces a link of the board, as the tree has it:
    // the copy would write through the link, into a file the backup does
    // not hold (or out of a temporary root).
    QStringList removed, links;
    QString clash;
    if (!compareTreeWithBoard(removed, &links, &clash)) {
        UPDATER_MARK(CMD_NG, clash);
        return UPDATE_COPY_NG;
    }
    for (const QString& link : links) {
        if (!removeFile(link, __FILE__, __LINE__, __func__))
            return UPDATE_COPY_NG;
    }
    update_command copy(QStringLiteral("cp"), kCopyMs);
    copy.arg(QStringLiteral("-a")).arg(QStringLiteral("--"));
    for (const QString& entry : entries)
        copy.path(entry);
    copy.path(QStringLiteral("/"));
    if (!UPDATER_RUN(copy))
        return UPDATE_COPY_NG;
    return 0;
}

int Updater::updateApp_Add()
{
    plain(QStringLiteral(">>> Copying update files..."), 1);
    QStringList lines;
    QString why;
    if (!readList(m_addList, &lines, &why)) {
        plain(QStringLiteral("[NG] Invalid add.txt..."));
        return UPDATE_COPY_NG;
    }
    const QString tree = canonical(updatesDir());
    for (const QString& line : lines) {
        const QString source = updatesDir() + line;
        const QFileInfo info(platform::entryPath(source));
        if (!info.exists() && !info.isSymLink()) {
            plain(QStringLiteral("[NG] It doesn't have the file to be copied : ") + source);
            return UPDATE_COPY_NG;
        }
        // The source's folder must be a folder of the tree, not a link out.
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (folder != tree && !isInside(folder, tree)) {
            UPDATER_MARK(CMD_NG, QStringLiteral("Not inside the update tree : ") + source);
            return UPDATE_COPY_NG;
        }
        if (info.isExecutable() && QFileInfo(line).fileName() != QLatin1String(kUpdaterFile) &&
            !stopRunningPrograms(line, __FILE__, __LINE__, __func__))
            return UPDATE_ADD_STOP_NG;

        const QString target = folder == tree ? QStringLiteral("/") : folder.mid(tree.size());
        if (!QFileInfo::exists(platform::path(target))) {
            QDir().mkpath(platform::path(target));
            plain(QStringLiteral("[OK] No such directory. So make it : ") + target);
        }
        // Nor does this copy write through a link at the file's place.
        if (!info.isSymLink() && onBoard(line) == root_files::Kind::Link &&
            !removeFile(line, __FILE__, __LINE__, __func__))
            return UPDATE_COPY_NG;
        update_command copy(QStringLiteral("cp"), kCopyMs);
        copy.arg(QStringLiteral("-dp")).arg(QStringLiteral("--")).path(source).path(line);
        if (!UPDATER_RUN(copy))
            return UPDATE_COPY_NG;
    }
    return 0;
}

int Updater::updateApp_Run()
{
    plain(QStringLiteral(">>> Run extra stuffs..."), 1);
    QStringList lines;
    QString why;
    if (!readList(m_runList, &lines, &why)) {
        plain(QStringLiteral("[NA] Invalid run.txt..."));
        return UPDATE_RUN_NG;
    }
    const QString tree = canonical(updatesDir());
    for (const QString& line : lines) {
        const QString script = updatesDir() + line;
        const QString file = platform::path(script);
        if (!QFileInfo::exists(file)) {
            plain(QStringLiteral("[NG] There is no file to run in this path : ") + script);
            return UPDATE_RUN_NG;
        }
        // Only the package's own files run, never something a link leads to.
        if (!isInside(QFileInfo(file).canonicalFilePath(), tree)) {
            UPDATER_MARK(CMD_NG, QStringLiteral("Not inside the update tree : ") + script);
            return UPDATE_RUN_NG;
        }
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadUser | QFileDevice::WriteUser |
                                        QFileDevice::ExeUser | QFileDevice::ReadGroup |
                                        QFileDevice::ReadOther);
        message() << script;
        if (!markOutcome(update_process::runFile(script, capped(kScriptMs)), __FILE__, __LINE__, __func__))
            return UPDATE_RUN_NG;
    }
    return 0;
}

int Updater::updateApp_Sync()
{
    plain(QStringLiteral(">>> Syncing disk..."), 1);
    if (!UPDATER_RUN(update_command(QStringLiteral("sync"), kSyncMs)))
        return UPDATE_SYNC_NG;
    return 0;
}

int Updater::updateApp_Uncompress()
{
    const QString dir =
        QStringLiteral("/tmp/") + package_rules::packagePrefix(m_packageName, m_runningVersion);
    update_command clean(QStringLiteral("rm"), kRemoveMs);
    clean.arg(QStringLiteral("-rf")).arg(QStringLiteral("--")).path(dir);
    if (!UPDATER_RUN(clean))
        return UPDATE_BACKUP_TAR_NG;
    plain(QStringLiteral(">>> Uncompressing update firmware..."), 1);
    const bool made = QDir().mkpath(platform::path(dir));
    UPDATER_MARK(made ? CMD_OK : CMD_NG, QStringLiteral("mkdir -p ") + dir);
    if (!made)
        return UPDATE_BACKUP_TAR_NG;
    update_command unzip(QStringLiteral("unzip"), kArchiveMs);
    unzip.arg(QStringLiteral("-q")).path(m_strPathNewFWinDisk1).arg(QStringLiteral("-d")).path(dir);
    if (!UPDATER_RUN(unzip))
        return UPDATE_BACKUP_TAR_NG;
    return 0;
}
