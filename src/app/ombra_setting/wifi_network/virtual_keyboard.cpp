#include "virtual_keyboard.h"

virtual_keyboard::virtual_keyboard(QWidget* parent, sharing* share)
    : placeholder_screen(parent, share, QStringLiteral("virtual_keyboard"), QStringLiteral("Keyboard"))
{
}

void virtual_keyboard::hidden()
{
    emit sig_hide_virtual_keyboard();
}
