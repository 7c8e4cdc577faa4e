// How the live preview hears that one of its overlay screens (the quick
// menus, the power menu, the charging, lock and unlock screens) has closed,
// and what it chose: each screen emits a hide signal named after its class
// (sig_hide_gopro_mode_widget() and so on) from its hideEvent and leaves its
// choice in a public int m_result.
//
// The overlay screens are built apart from the preview.  While a screen's
// class does not declare its hide signal or its result yet, these helpers
// connect nothing and read 0 ("nothing chosen"), so that the preview builds
// and runs against the screens as they are; the connection is made, with a
// member-function pointer, as soon as the class declares the signal.
#pragma once

#include <QObject>

#include <type_traits>
#include <utility>

namespace overlay_hand_over {

template <typename Screen, typename = void>
struct has_result : std::false_type {
};
template <typename Screen>
struct has_result<Screen, std::void_t<decltype(std::declval<Screen&>().m_result)>> : std::true_type {
};

// The screen's choice, or 0 while its class keeps none.
template <typename Screen>
int result_of(const Screen* screen)
{
    if constexpr (has_result<Screen>::value)
        return int(screen->m_result);
    else
        return 0;
}

}  // namespace overlay_hand_over

// Declares overlay_hand_over::connect_<signal>(screen, receiver, slot): connects
// the screen's hide signal `signal` to the receiver's slot when the screen's
// class declares that signal, and returns whether it did.
#define OVERLAY_HAND_OVER_SIGNAL(signal)                                                        \
    namespace overlay_hand_over {                                                               \
    template <typename Screen, typename = void>                                                 \
    struct declares_##signal : std::false_type {                                                \
    };                                                                                          \
    template <typename Screen>                                                                  \
    struct declares_##signal<Screen, std::void_t<decltype(&Screen::signal)>> : std::true_type { \
    };                                                                                          \
    template <typename Screen, typename Receiver>                                               \
    bool connect_##signal(Screen* screen, Receiver* receiver, void (Receiver::*slot)())         \
    {                                                                                           \
        if constexpr (declares_##signal<Screen>::value)                                         \
            return bool(QObject::connect(screen, &Screen::signal, receiver, slot));             \
        else                                                                                    \
            return false;                                                                       \
    }                                                                                           \
    }
