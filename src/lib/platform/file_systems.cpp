#include "file_systems.h"

#include "platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

bool holds(const QString& folder, const QString& boardPath)
{
    return folder == QLatin1String("/") || boardPath == folder || boardPath.startsWith(folder + '/');
}

// The stand-in's answer for a board path, when a sysroot and a table are
// set and the table lists a folder that holds the path.
bool fromTable(const QString& boardPath, FileSystem* fs)
{
    if (!hasSysroot())
        return false;
    const QString table = QString::fromLocal8Bit(qgetenv("OMBRA_FILE_SYSTEMS"));
    if (table.isEmpty())
        return false;
    QFile file(table);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QString best;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (const QString& line : lines) {
        const QStringList fields = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (fields.size() != 4 || fields[0].startsWith('#') || !fields[0].startsWith('/'))
            continue;
        const QString folder = QDir::cleanPath(fields[0]);
        bool freeOk = false, blockOk = false;
        const qint64 free = fields[1].toLongLong(&freeOk);
        const qint64 block = fields[2].toLongLong(&blockOk);
        if (!freeOk || !blockOk || free < 0 || block <= 0 || !holds(folder, boardPath) ||
            folder.size() <= best.size())
            continue;
        best = folder;
        fs->known = true;
        fs->id = QStringLiteral("table:") + folder;
        fs->mountPoint = folder;
        fs->freeBytes = free;
        fs->blockSize = block;
        fs->readOnly = fields[3] == QLatin1String("ro");
    }
    return !best.isEmpty();
}

}  // namespace

FileSystem fileSystemOf(const QString& boardPath)
{
    FileSystem fs;
    QString at = QDir::cleanPath(boardPath);
    if (!at.startsWith('/'))
        return fs;
    if (fromTable(at, &fs))
        return fs;
    // The nearest part that exists; a link at the end is passed over.
    struct stat st {};
    while (::lstat(nativeEntryPath(at).constData(), &st) != 0 || S_ISLNK(st.st_mode)) {
        if (at == QLatin1String("/"))
            return fs;
        at = QFileInfo(at).path();
    }
    struct statvfs vfs {};
    if (::stat(nativePath(at).constData(), &st) != 0 || ::statvfs(nativePath(at).constData(), &vfs) != 0)
        return fs;
    fs.known = true;
    fs.id = QStringLiteral("device:") + QString::number(qulonglong(st.st_dev));
    fs.blockSize = qint64(vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize);
    // The blocks kept for root are root's to use.
    fs.freeBytes = qint64(::geteuid() == 0 ? vfs.f_bfree : vfs.f_bavail) * fs.blockSize;
    fs.readOnly = (vfs.f_flag & ST_RDONLY) != 0;
    // Its mount point: the highest folder above on the same device.
    fs.mountPoint = at;
    while (fs.mountPoint != QLatin1String("/")) {
        struct stat up {};
        const QString parent = QFileInfo(fs.mountPoint).path();
        if (::stat(nativePath(parent).constData(), &up) != 0 || up.st_dev != st.st_dev)
            break;
        fs.mountPoint = parent;
    }
    return fs;
}

}  // namespace platform
