// Stands in for a system graphics driver that leaks: built like one (no
// sanitizer, optimised, no frame pointers), it keeps a table it grows with
// realloc and never frees, and the program that loaded it unloads it before
// the leak checker reports.
#include <cstdlib>
#include <cstring>

extern "C" __attribute__((visibility("default"))) int stand_in_driver_open()
{
    // 128 bytes, as the block the real driver leaves behind when a window
    // is first shown.  The pointer lives only in this frame.
    void* volatile table = std::realloc(nullptr, 128);
    if (table)
        std::memset(table, 0x5a, 128);
    return table ? 1 : 0;
}
