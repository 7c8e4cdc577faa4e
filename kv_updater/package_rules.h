// What a firmware package may contain and name, as plain functions: the
// package file's name, the lines of its three lists, its checksum list and
// the members of its file tree.  Every rule refuses what it does not know:
// the package comes from the user storage, and its lists decide what the
// updater deletes, copies and runs as root.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "tar_listing.h"

namespace package_rules {

// "t5_" (running version 105 or lower) or "t5+_" (106 or higher) followed by
// any three characters and ".bin", in any case: what the wildcard of the
// series takes.
bool isPackageName(const QString& name, int runningVersion);
// The QDir wildcard of the series the running version looks for.
QString packagePattern(int runningVersion);
// The version in a package name (its three digits), or 0 when they are
// no digits.
int packageVersion(const QString& name, int runningVersion);
// The package prefix: "t5_107" of "t5_107.bin", "t5+_107" of "t5+_107.bin".
QString packagePrefix(const QString& name, int runningVersion);
// The same-numbered file of the other series, for a "t5_" package only
// ("t5_107.bin" -> "t5+_107.bin"); empty otherwise.
QString twinName(const QString& name);

// The running version: the last three characters of the running firmware
// path as a decimal number, 0 when they are none.
int versionOfPath(const QString& firmwarePath);
// "1.0.7" for 107.
QString versionText(int version);

// A line of the remove, add or run list: an absolute, clean path ("/a/b"),
// not "/" alone, without "." or ".." parts, empty parts, wildcards,
// backslashes or control characters.  Returns an empty text when the line
// is acceptable, otherwise why not.
QString checkListLine(const QString& line);

// One entry of the checksum list: the 32 hexadecimal digits and the file's
// name relative to the package directory.
struct Checksum {
    QString md5;
    QString name;
};
// Parses the text of the checksum list ("<md5>  <name>" or "<md5> *<name>"
// a line).  Names must be clean relative paths.  On a malformed line returns
// false with the reason in `why`.
bool parseChecksums(const QByteArray& text, QList<Checksum>* out, QString* why);

// Checks the members of the file tree's archive before anything is
// extracted: names relative and clean (no "..", no absolute names, no
// backslashes or control characters); only files, folders, symbolic and
// hard links; a symbolic link's relative target must stay inside the tree
// (an absolute target names the device's own file system, where the tree is
// installed); a hard link must name a member path inside the tree; no member
// lies below a link.  Returns an empty text when the archive is acceptable.
QString checkMembers(const QList<tar_listing::Entry>& entries);

// A member name without its leading "./" and trailing "/"; empty for the
// tree's root itself.
QString memberPath(const QString& name);

}  // namespace package_rules
