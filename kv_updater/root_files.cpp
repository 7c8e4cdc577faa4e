/*
 * Answers questions about paths of this machine for the updater, on top of kindOf, which uses
 * lstat so that a link is reported as a link rather than followed. leadsOutOfRoot resolves the
 * existing part of a path and compares it with the canonical temporary root. ownFile uses that
 * check on the file's folder, then removes a link standing in the file's place. settingsFile
 * strips the root prefix, so fixedOwnFiles returns board paths.
 */
#include "root_files.h"

#include "platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

namespace root_files {

const char* const kLogFile = "/tmp/update.log";
const char* const kEncipheredTmp = "/tmp/log_update";
const char* const kEncipheredStorage = "/mnt/disk1/log_update";
const char* const kBackupList = "/tmp/backup.txt";

Kind kindOf(const QString& hostPath)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(hostPath).constData(), &st) != 0)
        return Kind::Missing;
    if (S_ISLNK(st.st_mode))
        return Kind::Link;
    if (S_ISDIR(st.st_mode))
        return Kind::Folder;
    if (S_ISREG(st.st_mode))
        return Kind::File;
    return Kind::Other;
}

QString kindText(Kind kind)
{
    switch (kind) {
        case Kind::Folder:
            return QStringLiteral("a folder");
        case Kind::File:
            return QStringLiteral("a file");
        case Kind::Link:
            return QStringLiteral("a link");
        case Kind::Other:
            return QStringLiteral("a special file");
        case Kind::Missing:
            break;
    }
    return QStringLiteral("nothing");
}

bool leadsOutOfRoot(const QString& hostPath, bool followLast)
{
    if (!platform::hasSysroot())
        return false;
    const QString root = QFileInfo(platform::sysroot()).canonicalFilePath();
    // When the root itself cannot be resolved, nothing can be judged, so every path counts as
    // leading out.
    if (root.isEmpty())
        return true;
    QString head = QDir::cleanPath(hostPath);
    // Without followLast only the folder is resolved, so a last part that is a link is judged by
    // where it lies.
    if (!followLast)
        head = QFileInfo(head).path();
    // The part that exists, its links resolved, and what does not exist yet
    // below it (which holds no link).
    QString tail;
    // realpath fails on a missing part, so missing parts are set aside: with only /r existing,
    // "/r/a/b" gives head "/r" and tail "a/b".
    while (kindOf(head) == Kind::Missing && head != QLatin1String("/")) {
        const QFileInfo info(head);
        tail = tail.isEmpty() ? info.fileName() : info.fileName() + '/' + tail;
        head = info.path();
    }
    char real[PATH_MAX];
    if (!::realpath(QFile::encodeName(head).constData(), real))
        return true;  // a link that leads nowhere, or a loop
    QString resolved = QFile::decodeName(real);
    if (!tail.isEmpty())
        resolved = QDir::cleanPath(resolved + '/' + tail);
    // Comparing against root + '/' keeps "/r2" from passing as inside "/r".
    return resolved != root && !resolved.startsWith(root + '/');
}

QString ownFile(const QString& hostPath)
{
    if (leadsOutOfRoot(hostPath, false))
        return QString();
    // Removing the link means the later write creates a plain file instead of writing through the
    // link.
    if (kindOf(hostPath) == Kind::Link && !QFile::remove(hostPath))
        return QString();
    return hostPath;
}

QString settingsFile()
{
    const QString file = QSettings().fileName();
    const QString root = platform::hasSysroot() ? QDir::cleanPath(platform::sysroot()) : QString();
    // With root "/x" and settings "/x/etc/a.conf", the result is "/etc/a.conf".
    return !root.isEmpty() && file.startsWith(root + '/') ? file.mid(root.size()) : file;
}

QStringList fixedOwnFiles()
{
    return {settingsFile(), QString::fromLatin1(kLogFile), QString::fromLatin1(kEncipheredTmp),
            QString::fromLatin1(kEncipheredStorage), QString::fromLatin1(kBackupList)};
}

}  // namespace root_files
