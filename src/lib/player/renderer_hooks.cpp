// Compiled into each program that exports the renderer hooks (see
// ombra_export_renderer_hooks): it makes the compiler emit, as weak symbols
// in the program, the interface's virtual table, its type information and
// every empty hook body (the table names them all), whichever hooks the
// program's own renderers happen to override.
#include "renderer_parent.h"

#include <new>

// The table is emitted only where an object of exactly the interface's type
// is built: a renderer's constructor overwrites the pointer to it at once,
// and the optimiser drops that store, and the table with it.  One is built
// here, in storage of its own, and never destroyed (the interface has no
// public destructor).  Returns the object's table.
const void* ombra_renderer_hooks_table()
{
    alignas(renderer_parent) static unsigned char storage[sizeof(renderer_parent)];
    static const renderer_parent* const hooks = new (storage) renderer_parent;
    return *reinterpret_cast<const void* const*>(hooks);
}
