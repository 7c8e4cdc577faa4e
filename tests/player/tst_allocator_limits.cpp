// The allocator limits of a program that shows the live picture: a large
// block freed does not move the size from which blocks get mappings of their
// own, every such block goes back to the system when freed, and the free
// space at the top of the heap a picture's smaller buffers need is kept.
// They hold for the C library's own allocator only: under a sanitizer,
// whose allocator stands in for it, the tests are skipped.
#include "allocator_limits.h"

#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using ombra::player::applyAllocatorLimits;
using ombra::player::kKeptFreeAtTop;
using ombra::player::kOwnMappingFrom;

namespace {

#if defined(__GLIBC__)
// Blocks that live in mappings of their own.
std::size_t ownMappings()
{
    return mallinfo2().hblks;
}
#endif

// Where each block made goes, so that the compiler cannot leave out a block
// that is made and freed without being read.
void* volatile lastBlock = nullptr;

// A block written through, as a picture's buffer is.
void* filledBlock(std::size_t bytes)
{
    void* block = std::malloc(bytes);
    if (block)
        std::memset(block, 0x5a, bytes);
    lastBlock = block;
    return lastBlock;
}

}  // namespace

class tst_allocator_limits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void largeBlocksKeepMappingsOfTheirOwn_data();
    void largeBlocksKeepMappingsOfTheirOwn();
    void smallBlocksStayInTheHeap();
    void freeTopOfTheHeapIsKeptForTheNextPicture();
};

void tst_allocator_limits::initTestCase()
{
#if defined(__GLIBC__)
    if (!applyAllocatorLimits())
        QSKIP("a sanitizer's allocator stands in for the C library's");
#else
    QVERIFY(!applyAllocatorLimits());
    QSKIP("not the GNU C library: no limits to set");
#endif
}

void tst_allocator_limits::largeBlocksKeepMappingsOfTheirOwn_data()
{
    QTest::addColumn<int>("freedBytes");
    QTest::addColumn<int>("blockBytes");
    // A block freed that is larger than the next one: left to itself, the C
    // library would serve the next one from the heap.
    QTest::newRow("the threshold itself after 4 MiB") << 4 * 1024 * 1024 << int(kOwnMappingFrom);
    QTest::newRow("512 KiB after 4 MiB") << 4 * 1024 * 1024 << 512 * 1024;
    QTest::newRow("1 MiB after 1.3 MiB") << 1382400 << 1024 * 1024;
    QTest::newRow("170 KiB after 1 MiB") << 1024 * 1024 << 173904;
}

void tst_allocator_limits::largeBlocksKeepMappingsOfTheirOwn()
{
#if defined(__GLIBC__)
    QFETCH(int, freedBytes);
    QFETCH(int, blockBytes);
    std::free(filledBlock(std::size_t(freedBytes)));
    const std::size_t before = ownMappings();
    void* block = filledBlock(std::size_t(blockBytes));
    QVERIFY(block);
    QCOMPARE(ownMappings(), before + 1);
    std::free(block);
    // Given back with the free.
    QCOMPARE(ownMappings(), before);
#endif
}

void tst_allocator_limits::smallBlocksStayInTheHeap()
{
#if defined(__GLIBC__)
    const std::size_t before = ownMappings();
    void* block = filledBlock(kOwnMappingFrom - 4096);
    QVERIFY(block);
    QCOMPARE(ownMappings(), before);
    std::free(block);
#endif
}

void tst_allocator_limits::freeTopOfTheHeapIsKeptForTheNextPicture()
{
#if defined(__GLIBC__)
    // A picture's buffers of 64 KiB each, 1 MiB in all, freed again: the
    // heap keeps their room for the next picture instead of giving it back.
    std::vector<void*> buffers;
    for (int i = 0; i < 16; ++i)
        buffers.push_back(filledBlock(64 * 1024));
    for (auto it = buffers.rbegin(); it != buffers.rend(); ++it)
        std::free(*it);
    const std::size_t keptAtTop = mallinfo2().keepcost;
    QVERIFY2(keptAtTop >= 1024 * 1024 && keptAtTop <= kKeptFreeAtTop,
             qPrintable(QStringLiteral("%1 bytes kept free at the top of the heap").arg(keptAtTop)));
#endif
}

QTEST_APPLESS_MAIN(tst_allocator_limits)
#include "tst_allocator_limits.moc"
