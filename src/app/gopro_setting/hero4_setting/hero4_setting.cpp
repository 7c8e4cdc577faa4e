#include "hero4_setting.h"

hero4_setting::hero4_setting(QWidget* parent, sharing* share)
    : placeholder_screen(parent, share, QStringLiteral("hero4_setting"), QStringLiteral("HERO4 Settings"))
{
}

void hero4_setting::hidden()
{
    emit sig_hide_hero4_setting();
}
