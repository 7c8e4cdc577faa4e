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

#include <memory>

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

// What a tree holds at one of its paths, links not followed.
struct Node {
    enum Kind { None, Folder, File, Link, Other };
    Kind kind = None;
    QString target;  // a link's target, as stored
};

// Where a relative path leads from a folder of a tree when every link on
// the way is followed as the kernel follows it, the last part included:
// a link's target is read from the link's own folder, "." and empty parts
// stay, ".." goes up one folder.  The tree's top has no folder above it
// inside the tree: a ".." there climbs out of it (above), as it does from
// the folder the tree is unpacked in.  An absolute target leaves the tree
// for the file system it is installed on (absolute).  More than 40 links
// on the way is a loop.  Path elements that are no link (or missing) are
// taken as they stand.
struct Resolved {
    enum Where { Inside, Absolute, Above, Loop };
    Where where = Inside;
    QString path;  // Inside: the path in the tree, links resolved
};

// The tree an archive unpacks to, as tar leaves it: a later member replaces
// an earlier one of the same path, the folders above a member exist, and a
// hard link is what it names (a hard link to a symbolic link is one more
// symbolic link with the same target, in the hard link's own folder; hard
// links that name each other in a ring are nothing).  The tree is held as
// folders of names, so that looking a path up costs one step a part, and
// where each link leads is worked out once, however many chains pass
// through it: checking a package takes steps in proportion to the parts of
// its names and link targets.  Copies share what was worked out.
class Tree {
public:
    // A tree with nothing in it but its top.
    Tree();
    // What the tree holds at a path ("root/app", no leading or trailing
    // slash; "" is the tree's top).
    Node operator()(const QString& path) const;
    // Where `relative` leads from `folder` (a path as above), as
    // package_rules::resolve says.
    Resolved resolve(const QString& folder, const QString& relative) const;
    // The steps taken so far, building the tree included: path parts
    // visited and links followed.  What tests hold the work to.
    qint64 steps() const;

private:
    friend struct TreeAccess;
    struct Data;
    std::shared_ptr<Data> d;
};

Tree treeOf(const QList<tar_listing::Entry>& entries);
// Where `relative` leads from `folder` of the tree (see Resolved).
Resolved resolve(const QString& folder, const QString& relative, const Tree& tree);

// Checks the members of the file tree's archive before anything is
// extracted: names relative and clean (no "..", no absolute names, no
// backslashes or control characters); only files, folders, symbolic and
// hard links; a symbolic link's relative target, followed through the links
// the tree holds, must stay inside the tree (an absolute target names the
// device's own file system, where the tree is installed); a hard link must
// name a member path inside the tree; no member lies below a link.  Returns
// an empty text when the archive is acceptable.  `steps`, when given,
// receives the steps the check took (see Tree::steps).
QString checkMembers(const QList<tar_listing::Entry>& entries, qint64* steps = nullptr);

// Checks that no member of the tree takes the place of a file the updater
// writes itself (`ownFiles`, board paths such as "/tmp/update.log") or lies
// in a folder that is the updater's alone (`ownFolders`, such as
// "/backup"): a member at such a file, or below such a folder, and any
// member other than a folder on the way to one, is refused.  Returns an
// empty text when none does.
QString checkOwnPaths(const QList<tar_listing::Entry>& entries, const QStringList& ownFiles,
                      const QStringList& ownFolders);

// A script of the run list ("/root/scripts/post.sh") in the tree: it must
// lead, its links followed inside the tree, to a plain file of the tree.
// Returns Inside with the file's path in the tree; Absolute, Above or Loop
// for a script a link leads out of the tree; Inside with an empty path when
// there is no file at the end.
Resolved runScript(const QString& line, const Tree& tree);

// A member name without its leading "./" and trailing "/"; empty for the
// tree's root itself.
QString memberPath(const QString& name);

}  // namespace package_rules
