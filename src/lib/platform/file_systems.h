// The file system that holds a board path: how much it can still take and
// whether it is mounted read-only, as statvfs tells it.
//
// On a build host, with a sysroot set (and only then), the environment can
// stand in for statvfs, so that a test can give the board small or
// read-only file systems:
//
//   OMBRA_FILE_SYSTEMS  a file of lines "<board folder> <free bytes>
//                       <block size> <rw|ro>" ("/backup 1048576 4096 rw");
//                       a board path lies on the file system of the
//                       longest folder listed that holds it, and on the
//                       real one of the sysroot when none does.  Empty
//                       lines and lines starting with "#" are skipped.
//
// Without a sysroot the variable is never read: the board always gets
// statvfs's own answer.
#pragma once

#include <QString>

namespace platform {

struct FileSystem {
    bool known = false;    // false: nothing on the way could be asked
    QString id;            // the same for two paths on one file system
    QString mountPoint;    // board folder it is mounted on, for messages
    qint64 blockSize = 0;  // the unit of its space, in bytes
    qint64 freeBytes = 0;  // what this process may still write there
    bool readOnly = false;
};

// The file system a board path is on, or would be on once made: that of
// the nearest part of the path that exists and is no link (a link at the
// path is replaced, not written through, by the updater's copies).
FileSystem fileSystemOf(const QString& boardPath);

}  // namespace platform
