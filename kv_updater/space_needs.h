// How much room the update's writes take on a file system, as plain
// functions: a file in whole blocks, and the backup archive as tar writes
// it.
#pragma once

#include <QList>
#include <QtGlobal>

namespace space_needs {

// The bytes a file of `size` bytes takes on a file system whose unit is
// `blockSize`: its data in whole blocks, and the blocks of block numbers
// that point to them as ext2 and ext3 lay them out (ext4's extents take
// fewer; a file system without such blocks none).
qint64 fileBytes(qint64 size, qint64 blockSize);

// One member of an archive.
struct ArchiveMember {
    qint64 nameBytes = 0;     // the name as stored ("./root/app"; a folder's with its "/")
    qint64 linkBytes = 0;     // a symbolic link's target
    qint64 dataBytes = 0;     // a regular file's size
    bool hardLinked = false;  // a file with other names, which tar may store as a link
};

// The size of the archive GNU tar writes for these members in its own
// format (the default): a 512-byte header each, a name or a link target
// longer than the header's 100 bytes in a header and blocks of its own,
// the data in 512-byte blocks, two empty blocks at the end, all in records
// of 10 KiB (tar's 20 blocks; `recordBytes` for a tar told another blocking
// factor).  A file tar stores as a link to an earlier name is counted with
// its data, and with room for that name at its longest.
qint64 archiveBytes(const QList<ArchiveMember>& members, qint64 recordBytes = 20 * 512);

}  // namespace space_needs
