// Compiled into each program that exports the renderer hooks (see
// ombra_export_renderer_hooks): it makes the compiler emit every empty hook
// body and the interface's type information in the program, as weak
// symbols, whichever hooks the program's own renderers happen to override.
#include "renderer_parent.h"

#include <typeinfo>

namespace {

struct EveryHook final : renderer_parent {};

}  // namespace

const std::type_info& ombra_renderer_hooks_type()
{
    static EveryHook hooks;
    static_cast<void>(hooks);
    return typeid(renderer_parent);
}
