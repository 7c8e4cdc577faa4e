// The camera network menu of the device settings (kvSetting_wifi): while it
// is shown the remote scans; it lists the camera access points, marks the
// joined one with "[*]", and joins another one with its saved password, the
// default password of a default-named network, or a password typed on its
// own keyboard.  A join started here (saved or typed password) is watched
// for 30 seconds (one tick a second, the connection animation running);
// without an answer the station is dropped.
//
// It also carries the HERO4 pairing and renaming flow: the keyboard takes
// the PIN (sig_connect_pincode), the new network name (sig_connect_newSsid)
// and the new password (sig_connect_newPassword); the shell sends the
// requests and ends the flow with slot_change_ssid_pw, which shows the
// network-changed popup.  The shell opens the keyboard for that flow itself
// through m_keyboard.
#pragma once

#include "camera_network_menu.h"

class QTimer;

class kvSetting_wifi : public camera_network_menu {
    Q_OBJECT

public:
    // Ticks of the join watchdog before the station is dropped.
    static constexpr int kWatchdogTicks = 30;
    static constexpr int kWatchdogMs = 1000;

    explicit kvSetting_wifi(QWidget* parent);
    ~kvSetting_wifi() override;

    QString m_pinCode;
    QString m_newSsid;
    QString m_newPassword;
    animationWidget* m_animation;
    QTimer* m_connectTimer;
    int m_connectCount = 0;

    // The record is the network the remote is joined to.
    bool isCurrentNetwork(const wifiInfo& record) const;

signals:
    void wifiAp_scanStart();
    void wifiAp_scanStop();
    void wifiAp_selected();
    void sig_cam_wifi_connected();
    void set_kvSetting_wifi();
    void sig_kvSetting_disconnectWifi();
    void sig_check_new_ssid2(QString ssid);
    void sig_connect_pincode(QString pin);
    void sig_connect_newSsid(QString ssid);
    void sig_connect_newPassword(QString password);
    void sig_kvSetting_wifi_hide();

public slots:
    void listClicked(int row);
    void menuExited();
    void passwordInput(QString password) override;
    void slot_newPinCodeInput(QString pin);
    void slot_newSsidInput(QString ssid);
    void slot_newPasswordInput(QString password);
    void camWifiConnected_fail();
    void camWifiConnected();
    void ombra_powerOff();
    void ombra_powersave();
    void ombra_powersave_awake();
    void checkCamConnect();
    void vk_longkey_event();
    void passwordInput_cancel() override;
    void slot_check_new_ssid_return2();
    void slot_change_ssid_pw();

protected:
    QString rowText(int index) const override;
    bool scanFrozen() const override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool watching() const;
    // The animation from frame 0 and the watchdog from 0 ticks.
    void startWatching();
    void stopWatching();
    void hideIfVisible(QWidget* widget);
};
