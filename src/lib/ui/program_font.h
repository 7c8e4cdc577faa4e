// The font of each user-interface program: the application font, which
// every widget whose form or style names no family of its own draws in (the
// menu rows, the messages).  The programs set it at start-up; tests that
// show a program's screens set the same.
#pragma once

#include <QFont>

namespace program_font {

// The family every screen of the programs draws in.
extern const char* const kFamily;

// remote_ui_a: the family at the platform's size, normal weight (its forms
// and row styles set the sizes and weights).
QFont remote_ui_a();
// remote_ui_b: the family at 11 pt, bold.
QFont remote_ui_b();

}  // namespace program_font
