#include "allocator_limits.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ombra::player {

bool applyAllocatorLimits()
{
#if defined(__GLIBC__)
    // Setting either limit also ends the C library's own moving of both.
    return mallopt(M_MMAP_THRESHOLD, int(kOwnMappingFrom)) == 1 &&
           mallopt(M_TRIM_THRESHOLD, int(kKeptFreeAtTop)) == 1;
#else
    return false;
#endif
}

}  // namespace ombra::player
