// The device settings root ("OMBRA Settings").
//
// Placeholder until the real menu lands: the interface the live preview
// uses.  It owns the camera network page and its own connection screen, as
// the real menu does, reports its end with sig_hide_ombra_setting(), and the
// back key closes it.
#pragma once

#include "placeholder_screen.h"

class connection_ani_widget;
class ombra_wifi_network;

class ombra_setting : public placeholder_screen {
    Q_OBJECT

public:
    ombra_setting(QWidget* parent, sharing* share);

    connection_ani_widget* m_connection_ani_widget = nullptr;
    ombra_wifi_network* m_wifi_network = nullptr;

signals:
    void sig_hide_ombra_setting();

protected:
    void hidden() override;
};
