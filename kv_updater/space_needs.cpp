#include "space_needs.h"

namespace space_needs {

namespace {

const qint64 kTarBlock = 512;
// The longest name or link target a header holds itself.
const qint64 kTarNameField = 100;
// Blocks an ext2 inode points to without a block of block numbers.
const qint64 kDirectBlocks = 12;

qint64 roundUp(qint64 bytes, qint64 unit)
{
    return (bytes + unit - 1) / unit * unit;
}

// A name too long for the header: a header of its own and the name with its
// terminating zero in whole blocks.
qint64 longNameBytes(qint64 bytes)
{
    return bytes > kTarNameField ? kTarBlock + roundUp(bytes + 1, kTarBlock) : 0;
}

}  // namespace

qint64 fileBytes(qint64 size, qint64 blockSize)
{
    if (size <= 0 || blockSize <= 0)
        return 0;
    const qint64 blocks = (size + blockSize - 1) / blockSize;
    // Past the blocks the inode names itself: one block of block numbers,
    // then one of such blocks with the blocks it names, then one more level.
    const qint64 perBlock = qMax<qint64>(1, blockSize / 4);
    const auto ceil = [](qint64 n, qint64 d) { return (n + d - 1) / d; };
    qint64 pointers = 0;
    qint64 rest = blocks - kDirectBlocks;
    if (rest > 0) {
        pointers += 1;
        rest -= perBlock;
    }
    if (rest > 0) {
        const qint64 below = qMin(rest, perBlock * perBlock);
        pointers += 1 + ceil(below, perBlock);
        rest -= below;
    }
    if (rest > 0)
        pointers += 1 + ceil(rest, perBlock * perBlock) + ceil(rest, perBlock);
    return (blocks + pointers) * blockSize;
}

qint64 archiveBytes(const QList<ArchiveMember>& members, qint64 recordBytes)
{
    qint64 total = 0;
    qint64 longest = 0;
    for (const ArchiveMember& member : members) {
        total += kTarBlock + longNameBytes(member.nameBytes) + longNameBytes(member.linkBytes) +
                 roundUp(member.dataBytes, kTarBlock);
        longest = qMax(longest, member.nameBytes);
    }
    for (const ArchiveMember& member : members) {
        if (member.hardLinked)
            total += longNameBytes(longest);
    }
    return roundUp(total + 2 * kTarBlock, qMax(kTarBlock, recordBytes));
}

}  // namespace space_needs
