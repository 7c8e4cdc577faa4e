// The camera-network chooser: the dialog in which the user picks the camera
// access point the remote joins whenever the shell has no usable network.
// The shell runs it modally with exec():
//   accepted  a choice stands in m_bssid, m_ssid, m_flag and (for a network
//             without a saved password) m_password; the shell joins it with
//             wifi::connectWifi(this, 10)
//   rejected  the user left with 'D', or the camera connected meanwhile
// A network with a saved password is taken as it is, a default-named one
// with the default password, any other once its password is typed on the
// chooser's own keyboard.  The same members carry joins started in the
// camera network settings menu, which the shell copies in.
#pragma once

#include "camera_network_menu.h"

class selectNetwork : public camera_network_menu {
    Q_OBJECT

public:
    explicit selectNetwork(QWidget* parent);
    ~selectNetwork() override;

signals:
    void sig_check_new_ssid(QString ssid);

public slots:
    void listClicked(int row);
    void passwordInput(QString password) override;
    void camWifiConnected();
    void menuExited();
    void ombra_powerOff();
    void ombra_powersave();
    void ombra_powersave_awake();
    void vk_longkey_event();
    void passwordInput_cancel() override;
    void slot_check_new_ssid_return();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
