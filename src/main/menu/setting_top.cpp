#include "setting_top.h"

settingTop::settingTop(camera* cam, QWidget* parent)
    : settings_root_stub(cam, parent, QStringLiteral("settingTop"), QStringLiteral("HERO3 settings"))
{
}

settingTop::~settingTop() = default;
