#include "hero3_video_quick_setting.h"

hero3_video_quick_setting::hero3_video_quick_setting(QWidget* parent, sharing* share)
    : placeholder_screen(parent, share, QStringLiteral("hero3_video_quick_setting"),
                         QStringLiteral("HERO3 Video Settings"))
{
}

void hero3_video_quick_setting::hidden()
{
    emit sig_hide_hero3_setting();
}
