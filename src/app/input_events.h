// The input vocabulary of remote_ui_a: which Qt key each hardware key
// becomes, which event each touch report becomes, and the program's own
// event types for swipes and long presses.
//
// The screens compare incoming events with the fixed numbers below, so the
// main window registers the seven types before anything else registers one:
// Qt hands registered types out from the top, in this order.
#pragma once

#include <array>

namespace input_events {

constexpr int kSlideRight = 65535;          // "slide right", touch code 6
constexpr int kSlideLeft = 65534;           // "slide left", touch code 7
constexpr int kSlideUp = 65533;             // "slide up", touch code 9
constexpr int kSlideDown = 65532;           // "slide down", touch code 8
constexpr int kShutterLongPressed = 65531;  // "shutter long pressed", key 0
constexpr int kModeLongPressed = 65530;     // "mode long pressed", key 1
constexpr int kEscLongPressed = 65529;      // "esc long pressed", key 2
constexpr int kCount = 7;

// The fixed numbers in registration order.
constexpr std::array<int, kCount> kTypes = {kSlideRight,         kSlideLeft,       kSlideUp,       kSlideDown,
                                            kShutterLongPressed, kModeLongPressed, kEscLongPressed};

// Registers the seven types with Qt once per process and returns the
// numbers Qt gave, in registration order (later calls return the same).
std::array<int, kCount> register_types();

// The text a receiver logs for one of the seven types; nullptr otherwise.
const char* name(int type);

// Hardware key 0 (shutter), 1 (mode), 2 (esc) to Qt::Key_A, Key_S, Key_D;
// 0 for any other key.
int qt_key(int driver_key);

// Hardware key to its long-press event type; 0 for any other key.
int long_press_type(int driver_key);

// Touch code to event type: 1 press, 2 release, 6 to 9 the four slides;
// 0 (QEvent::None) for any other code.
int touch_type(int code);

// True for the four slide types.
bool is_slide(int type);

}  // namespace input_events
