// The updater's view of the files on the board: what kind of file a path
// holds (links not followed), whether a path leads out of a temporary root,
// and the files the updater writes itself.
//
// On a build host the board is a folder (OMBRA_SYSROOT), and a link the
// board holds or a package installs names a path of the board: an absolute
// target, or one that climbs far enough, leads out of that folder to the
// host's own files.  The tools and the kernel follow such links where the
// board would have followed them; nothing the updater writes may go there.
#pragma once

#include <QString>
#include <QStringList>

namespace root_files {

enum class Kind { Missing, Folder, File, Link, Other };

// What the file system holds at a path of this machine, links not
// followed.
Kind kindOf(const QString& hostPath);
// "a folder", "a file", "a link", "a special file", "nothing".
QString kindText(Kind kind);

// True when a temporary root is set and the path (of this machine), every
// link on it followed (its last part only when `followLast`), leads out of
// it, or cannot be told.  Always false on the board itself.
bool leadsOutOfRoot(const QString& hostPath, bool followLast = true);

// Makes one of the updater's own files ready to be written at this path of
// this machine: a link there is removed, never written through.  Returns
// the path, or an empty text when the file's folder leads out of the
// temporary root or the link cannot be removed.
QString ownFile(const QString& hostPath);

// The board paths of the updater's own files that do not depend on the
// package: the settings file, the log and its enciphered copies, and the
// backup list.
QString settingsFile();
QStringList fixedOwnFiles();

// The log, its enciphered copy in /tmp and on the user storage, and the
// backup list.
extern const char* const kLogFile;
extern const char* const kEncipheredTmp;
extern const char* const kEncipheredStorage;
extern const char* const kBackupList;

}  // namespace root_files
