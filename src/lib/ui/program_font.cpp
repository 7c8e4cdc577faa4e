/*
 * Builds each program's application font from the one shared family, differing only in size and
 * weight.
 */
#include "program_font.h"

namespace program_font {

const char* const kFamily = "NanumGothic";

QFont remote_ui_a()
{
    return QFont(QLatin1String(kFamily), -1, QFont::Normal, false);
}

QFont remote_ui_b()
{
    return QFont(QLatin1String(kFamily), 11, QFont::Bold, false);
}

}  // namespace program_font
