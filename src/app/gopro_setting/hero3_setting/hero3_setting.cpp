#include "hero3_setting.h"

hero3_setting::hero3_setting(QWidget* parent, sharing* share)
    : placeholder_screen(parent, share, QStringLiteral("hero3_setting"), QStringLiteral("HERO3 Settings"))
{
}

void hero3_setting::hidden()
{
    emit sig_hide_hero3_setting();
}
