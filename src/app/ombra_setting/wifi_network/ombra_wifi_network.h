// The camera network list of the device settings.
//
// Placeholder until the real page lands: it owns the on-screen keyboard,
// which the live preview looks at before it drops a lost Wi-Fi link.
#pragma once

#include "placeholder_screen.h"

class virtual_keyboard;

class ombra_wifi_network : public placeholder_screen {
    Q_OBJECT

public:
    ombra_wifi_network(QWidget* parent, sharing* share);

    virtual_keyboard* m_virtualKeyboard = nullptr;

signals:
    void sig_hide_ombra_wifi_network();

protected:
    void hidden() override;
};
