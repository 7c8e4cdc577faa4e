// The board's three keys in the programs driven by keys alone (kv_updater
// and kv_tester): the key driver reports key 0, 1 or 2 and a state, and the
// window with the input focus receives it as the key S, M or D, pressed or
// released.
#pragma once

#include <qnamespace.h>

namespace board_keys {

// The Qt key of key 0, 1 and 2.
inline constexpr Qt::Key kQtKeys[3] = {Qt::Key_S, Qt::Key_M, Qt::Key_D};

// Sends a report of the key driver to the window with the input focus: state
// '1' as a key press, '0' as a key release, without modifiers or text.  A
// key other than 0 to 2, another state or no focus window is dropped with a
// log line "<who> key not valid!", "<who> type not valid!" or
// "<who> focusWidget() is null!".
void send_to_focus(int key, char state, const char* who);

}  // namespace board_keys
