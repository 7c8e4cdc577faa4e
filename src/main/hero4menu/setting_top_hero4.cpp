#include "setting_top_hero4.h"

settingTop_hero4::settingTop_hero4(camera* cam, QWidget* parent)
    : settings_root_stub(cam, parent, QStringLiteral("settingTop_hero4"), QStringLiteral("HERO4 settings"))
{
}

settingTop_hero4::~settingTop_hero4() = default;
