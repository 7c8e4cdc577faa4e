#include "hero4_quick_setting.h"

hero4_quick_setting::hero4_quick_setting(QWidget* parent, sharing* share)
    : placeholder_screen(parent, share, QStringLiteral("hero4_quick_setting"),
                         QStringLiteral("HERO4 Quick Settings"))
{
}

void hero4_quick_setting::hidden()
{
    emit sig_hide_hero4_setting();
}
