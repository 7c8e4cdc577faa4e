#include "kv_setting_activation.h"

kvSetting_activation::kvSetting_activation(QWidget* parent) : MenuDialog(parent), m_cover(this)
{
    setObjectName(QStringLiteral("kvSetting_activation"));
    setHeading(QStringLiteral(":/main/images/kv_setting/kv_setting_icon_system.png"), tr("Display mode"));
}

kvSetting_activation::~kvSetting_activation() = default;

void kvSetting_activation::ombra_powersave()
{
    m_cover.powersave();
}

void kvSetting_activation::ombra_powersave_awake()
{
    m_cover.awake();
}
