// The C library's allocator in a program that shows the live picture for
// hours.
//
// Painting pictures through OpenGL makes and frees, now and then, buffers of
// up to a few megabytes (the GL driver's, the painter's).  Left to itself,
// the C library raises the size from which a block gets a mapping of its own
// to that of every such block freed, so that later blocks of that size come
// out of the heap instead; the holes they leave there are never given back,
// and the program's resident memory climbs by a megabyte now and then for
// many minutes.  Fixed limits keep every block of kOwnMappingFrom bytes or
// more in a mapping of its own, given back to the system when freed, and
// keep at most kKeptFreeAtTop bytes free at the top of a heap: enough for
// the smaller buffers each picture makes and frees, which would otherwise
// be given back and faulted in again at every picture.
#pragma once

#include <cstddef>

namespace ombra::player {

constexpr std::size_t kOwnMappingFrom = 128 * 1024;
constexpr std::size_t kKeptFreeAtTop = 2 * 1024 * 1024;

// Sets both limits for the whole process.  Call it once, first thing in
// main(), before the first thread starts.  False where the C library has
// no such limits (or a sanitizer's allocator stands in for it): nothing is
// changed then.
bool applyAllocatorLimits();

}  // namespace ombra::player
