#include "ombra_wifi_network.h"

#include "virtual_keyboard.h"

ombra_wifi_network::ombra_wifi_network(QWidget* parent, sharing* share)
    : placeholder_screen(parent, share, QStringLiteral("ombra_wifi_network"), QStringLiteral("Wi-Fi Network"))
{
    m_virtualKeyboard = new virtual_keyboard(this, share);
}

void ombra_wifi_network::hidden()
{
    emit sig_hide_ombra_wifi_network();
}
