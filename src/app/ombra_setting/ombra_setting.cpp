#include "ombra_setting.h"

#include "connection_ani_widget.h"
#include "ombra_wifi_network.h"

ombra_setting::ombra_setting(QWidget* parent, sharing* share)
    : placeholder_screen(parent, share, QStringLiteral("ombra_setting"), QStringLiteral("OMBRA Settings"))
{
    m_connection_ani_widget = new connection_ani_widget(this, share);
    m_wifi_network = new ombra_wifi_network(this, share);
}

void ombra_setting::hidden()
{
    emit sig_hide_ombra_setting();
}
