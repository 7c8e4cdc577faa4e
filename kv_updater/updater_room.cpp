// What the update's writes need of the board, looked at before the first
// change: every path of the remove list can be removed, and every file
// system that receives something (the unpacked tree, the backup list and
// archive, the removals, the copy of the tree) is writable and has the room
// for all it receives.  A package that cannot fit is refused while the
// board is as it was, instead of failing halfway through the copy.
#include "file_systems.h"
#include "package_rules.h"
#include "platform.h"
#include "root_files.h"
#include "space_needs.h"
#include "updater.h"
#include "updater_private.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

const char* const kRoomBackupDir = "/backup";

// One write of the update, in the order the steps make them.
struct Write {
    platform::FileSystem fs;
    qint64 bytes = 0;  // negative: freed
    int code = 0;      // of the step that would fail on it (never 0)
    QString what;      // for the log
};

// The folder a clean absolute board path lies in ("/" for "/" itself).
QString parentFolder(const QString& boardPath)
{
    return QFileInfo(boardPath).path();
}

// The entry at a board path itself, a link not followed (the folders on
// the way are).
bool lstatBoard(const QString& boardPath, struct stat* st)
{
    return ::lstat(platform::nativeEntryPath(boardPath).constData(), st) == 0;
}

// The file systems of board paths, asked once per folder.
class FileSystems {
public:
    platform::FileSystem of(const QString& boardPath)
    {
        auto it = m_known.constFind(boardPath);
        if (it == m_known.constEnd())
            it = m_known.insert(boardPath, platform::fileSystemOf(boardPath));
        return *it;
    }

private:
    QHash<QString, platform::FileSystem> m_known;
};

// The members tar writes for one entry of the backup list ("./root/app"):
// the path itself and, for a folder, everything below it (links not
// followed).
void addArchiveMembers(const QString& boardPath, QList<space_needs::ArchiveMember>* members)
{
    auto add = [&](const QString& stored, const struct stat& st) {
        space_needs::ArchiveMember member;
        member.nameBytes = QFile::encodeName(stored).size() + (S_ISDIR(st.st_mode) ? 1 : 0);
        if (S_ISLNK(st.st_mode))
            member.linkBytes = st.st_size;
        if (S_ISREG(st.st_mode)) {
            member.dataBytes = st.st_size;
            member.hardLinked = st.st_nlink > 1;
        }
        members->append(member);
    };
    struct stat st {};
    if (!lstatBoard(boardPath, &st))
        return;
    add(QStringLiteral(".") + boardPath, st);
    if (!S_ISDIR(st.st_mode))
        return;
    const QString host = platform::path(boardPath);
    QDirIterator it(host, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        struct stat inner {};
        if (::lstat(QFile::encodeName(file).constData(), &inner) == 0)
            add(QStringLiteral(".") + boardPath + file.mid(host.size()), inner);
    }
}

}  // namespace

int Updater::checkRemovals(const QStringList& removeLines)
{
    // rm needs to write the folder a path lies in and, for a folder, every
    // folder below it, which it must read too.
    for (const QString& line : removeLines) {
        struct stat st {};
        if (!lstatBoard(line, &st))
            continue;
        const QString parent = parentFolder(line);
        if (::access(platform::nativePath(parent).constData(), W_OK | X_OK) != 0) {
            UPDATER_MARK(CMD_NG,
                         QStringLiteral("Can't remove %1 : the folder %2 is not writable").arg(line, parent));
            return UPDATE_REMOVE_NG;
        }
        if (!S_ISDIR(st.st_mode))
            continue;
        QStringList folders{line};
        const QString host = platform::path(line);
        QDirIterator it(host,
                        QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            folders << line + it.next().mid(host.size());
        for (const QString& folder : folders) {
            if (::access(platform::nativePath(folder).constData(), R_OK | W_OK | X_OK) != 0) {
                UPDATER_MARK(
                    CMD_NG,
                    QStringLiteral("Can't remove %1 : the folder %2 is not writable").arg(line, folder));
                return UPDATE_REMOVE_NG;
            }
        }
    }
    return 0;
}

int Updater::checkRoom(const QStringList& removeLines, const QStringList& addLines)
{
    FileSystems systems;
    QList<Write> writes;

    // The tree as tar leaves it: the last member of a path counts, and the
    // folders above a member are made when the archive does not hold them.
    QHash<QString, const tar_listing::Entry*> members;
    QStringList paths;
    for (const tar_listing::Entry& entry : m_treeEntries) {
        const QString rel = package_rules::memberPath(entry.name);
        if (rel.isEmpty())
            continue;
        for (int slash = rel.indexOf('/'); slash > 0; slash = rel.indexOf('/', slash + 1))
            paths << rel.left(slash);
        paths << rel;
        members.insert(rel, &entry);
    }
    paths.removeDuplicates();
    auto isFolder = [&](const QString& rel) {
        const tar_listing::Entry* entry = members.value(rel);
        return entry ? entry->type == tar_listing::Type::Directory : true;
    };
    // What one path of the tree takes where nothing is yet: a regular
    // file its blocks, and every new name one block more (the entry it
    // adds to its folder, a folder's own block, a long link target).
    auto fresh = [&](const QString& rel, qint64 blockSize) {
        const tar_listing::Entry* entry = members.value(rel);
        const qint64 data = entry && entry->type == tar_listing::Type::File
                                ? space_needs::fileBytes(entry->size, blockSize)
                                : 0;
        return data + blockSize;
    };

    // 1. The tree, unpacked into the package directory.
    {
        Write unpack;
        unpack.fs = systems.of(updatesDir());
        unpack.code = UPDATE_COPY_NG;
        unpack.what = QStringLiteral("the unpacked tree");
        unpack.bytes = unpack.fs.blockSize;
        for (const QString& rel : paths)
            unpack.bytes += fresh(rel, unpack.fs.blockSize);
        writes << unpack;
    }

    // 2. The backup of the update before goes (what only it holds frees
    // its blocks).
    const QString backupDir = QString::fromLatin1(kRoomBackupDir);
    const bool haveBackupDir = root_files::kindOf(platform::path(backupDir)) == root_files::Kind::Folder;
    if (haveBackupDir) {
        const QString host = platform::path(backupDir);
        QDirIterator it(host, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            const QString top = it.next();
            QStringList files{top};
            QDirIterator below(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories);
            while (below.hasNext())
                files << below.next();
            for (const QString& file : files) {
                struct stat st {};
                if (::lstat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
                    st.st_nlink != 1)
                    continue;
                Write freed;
                freed.fs = systems.of(backupDir + file.mid(host.size()));
                freed.bytes = -qint64(st.st_blocks) * 512;
                freed.code = UPDATE_BACKUP_PREPARE_NG;
                freed.what = QStringLiteral("the removal of the backup before");
                writes << freed;
            }
        }
    }

    // 3. The backup list and 4. the archive made from it: what the lists
    // name, what the tree replaces, and the running firmware.
    QStringList entries;
    {
        QSet<QString> listed;
        auto list = [&](const QString& boardPath) {
            struct stat st {};
            if (!listed.contains(boardPath) && lstatBoard(boardPath, &st)) {
                listed.insert(boardPath);
                entries << boardPath;
            }
        };
        for (const QString& line : removeLines + addLines)
            list(line);
        for (const QString& rel : paths) {
            if (!rel.startsWith('.') && !isFolder(rel))
                list('/' + rel);
        }
        if (!m_runningFirmwarePath.isEmpty() && package_rules::checkListLine(m_runningFirmwarePath).isEmpty())
            list(m_runningFirmwarePath);
    }
    {
        Write backupList;
        backupList.fs = systems.of(QString::fromLatin1(root_files::kBackupList));
        backupList.code = UPDATE_BACKUP_PREPARE_NG;
        backupList.what = QStringLiteral("the backup list");
        qint64 bytes = 0;
        for (const QString& entry : entries)
            bytes += QFile::encodeName(entry).size() + 2;  // "." and a newline
        backupList.bytes = space_needs::fileBytes(bytes, backupList.fs.blockSize) + backupList.fs.blockSize;
        writes << backupList;
    }
    if (haveBackupDir) {
        QList<space_needs::ArchiveMember> archived;
        for (const QString& entry : entries)
            addArchiveMembers(entry, &archived);
        qint64 bytes = space_needs::archiveBytes(archived);
        // The count holds for GNU tar's own format.  The margin is for a tar
        // that spends more on a member (an extended header of its own for a
        // time or a name, as pax-format archives have), and for files of the
        // running firmware that grow between this count and the archive:
        // its programs run on until the removals.
        bytes += bytes / 64 + 10 * 1024;
        Write archive;
        archive.fs = systems.of(backupDir + QStringLiteral("/backup.tar.part"));
        archive.code = UPDATE_BACKUP_TAR_NG;
        archive.what = QStringLiteral("the backup archive");
        archive.bytes = space_needs::fileBytes(bytes, archive.fs.blockSize) + archive.fs.blockSize;
        writes << archive;
    } else {
        // The first update makes the backup area (a file system of its
        // own) before the archive: its room is not known yet.
        UPDATER_MARK(CMD_NA, QStringLiteral("Room for the backup archive : %1 is made first").arg(backupDir));
    }

    // 5. The removals write the folders the paths lie in.
    for (const QString& line : removeLines) {
        struct stat st {};
        if (!lstatBoard(line, &st))
            continue;
        Write removal;
        removal.fs = systems.of(parentFolder(line));
        removal.code = UPDATE_REMOVE_NG;
        removal.what = QStringLiteral("the removal of ") + line;
        writes << removal;
    }

    // 6. The copy of the tree over the root file system ("updates/*": its
    // hidden top-level entries only through the add list), each path on
    // the file system that holds its place.  A file the board holds is
    // rewritten in place: its old blocks are freed before the new ones are
    // written.
    QSet<QString> copied;
    for (const QString& rel : paths) {
        if (!rel.startsWith('.'))
            copied.insert(rel);
    }
    for (const QString& line : addLines) {
        const QString rel = line.mid(1);
        if (members.contains(rel) && !copied.contains(rel)) {
            copied.insert(rel);
            for (int slash = rel.indexOf('/'); slash > 0; slash = rel.indexOf('/', slash + 1))
                copied.insert(rel.left(slash));
        }
    }
    QHash<QString, int> copyOf;  // file system id -> index in writes
    for (const QString& rel : paths) {
        if (!copied.contains(rel))
            continue;
        const QString boardPath = '/' + rel;
        const platform::FileSystem fs = systems.of(isFolder(rel) ? boardPath : parentFolder(boardPath));
        auto at = copyOf.constFind(fs.id);
        if (at == copyOf.constEnd()) {
            Write copy;
            copy.fs = fs;
            copy.code = UPDATE_COPY_NG;
            copy.what = QStringLiteral("the copy of the tree");
            writes << copy;
            at = copyOf.insert(fs.id, writes.size() - 1);
        }
        struct stat st {};
        const bool there = lstatBoard(boardPath, &st);
        qint64 bytes = 0;
        if (isFolder(rel)) {
            bytes = there && S_ISDIR(st.st_mode) ? 0 : fs.blockSize;
        } else if (there && S_ISREG(st.st_mode) && members.value(rel)->type == tar_listing::Type::File) {
            bytes = qMax<qint64>(0, space_needs::fileBytes(members.value(rel)->size, fs.blockSize) -
                                        qint64(st.st_blocks) * 512);
        } else {
            bytes = fresh(rel, fs.blockSize);
        }
        writes[*at].bytes += bytes;
    }

    // Each file system, in the order the writes reach it: writable, and at
    // no moment asked for more than it has free now.
    QHash<QString, qint64> used, peak;
    QList<platform::FileSystem> seen;
    for (const Write& write : writes) {
        if (!write.fs.known)
            continue;
        if (write.fs.readOnly) {
            UPDATER_MARK(CMD_NG,
                         QStringLiteral("The file system of %1 is mounted read-only : %2 cannot be written")
                             .arg(write.fs.mountPoint, write.what));
            return write.code;
        }
        if (!used.contains(write.fs.id))
            seen << write.fs;
        qint64& now = used[write.fs.id];
        now += write.bytes;
        if (write.bytes > 0 && now > write.fs.freeBytes) {
            UPDATER_MARK(CMD_NG, QStringLiteral("Not enough space on the file system of %1 for %2 : needs %3 "
                                                "bytes, %4 free")
                                     .arg(write.fs.mountPoint, write.what)
                                     .arg(now)
                                     .arg(write.fs.freeBytes));
            return write.code;
        }
        peak[write.fs.id] = qMax(peak.value(write.fs.id), now);
    }
    for (const platform::FileSystem& fs : seen) {
        UPDATER_MARK(CMD_OK, QStringLiteral("Room on the file system of %1 : needs %2 bytes, %3 free")
                                 .arg(fs.mountPoint)
                                 .arg(peak.value(fs.id))
                                 .arg(fs.freeBytes));
    }
    if (std::any_of(writes.cbegin(), writes.cend(), [](const Write& w) { return !w.fs.known; }))
        UPDATER_MARK(CMD_NA, QStringLiteral("Room unknown on a file system the update writes"));
    return 0;
}
