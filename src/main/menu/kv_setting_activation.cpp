/*
 * Builds the display-mode activation list from four fixed modes and relays its mask:
 * set_displayMode_activation feeds it in, and maskChanged reports it through
 * sig_displayMode_activation.
 */
#include "kv_setting_activation.h"

kvSetting_activation::kvSetting_activation(QWidget* parent)
    : activation_list(parent, "kvSetting_activation", tr("Display mode activation"),
                      {tr("OSD off"), tr("Screen save"), tr("Clock"), tr("Playback")})
{
}

kvSetting_activation::~kvSetting_activation() = default;

void kvSetting_activation::set_displayMode_activation(int mask)
{
    setMask("set_displayMode_activation", mask);
}

void kvSetting_activation::maskChanged(int mask)
{
    emit sig_displayMode_activation(mask);
}
