#include "hero3_photo_quick_setting.h"

hero3_photo_quick_setting::hero3_photo_quick_setting(QWidget* parent, sharing* share)
    : placeholder_screen(parent, share, QStringLiteral("hero3_photo_quick_setting"),
                         QStringLiteral("HERO3 Quick Settings"))
{
}

void hero3_photo_quick_setting::hidden()
{
    emit sig_hide_hero3_setting();
}
