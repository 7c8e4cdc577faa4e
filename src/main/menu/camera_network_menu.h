// What the camera-network chooser (selectNetwork) and the camera network
// settings menu (kvSetting_wifi) share: the list of the last scan's camera
// access points with their signal levels, the choice copied into the public
// members the shell and the Wi-Fi manager read, the wrong-password and
// network-changed popups that the next 'S' dismisses, the own on-screen
// keyboard with its wiring, and the power-save cover.
//
// The shell writes m_isNewSsid before it answers a click and m_connectFail
// after a failed join (camera_network::kWrongPassword, kJoinTimeout, ...).
#pragma once

#include "cover_widgets.h"
#include "menu_dialog_b.h"
#include "wifi.h"

class VirtualKeyboard;

class camera_network_menu : public MenuDialog, public wifi_network_choice {
    Q_OBJECT

public:
    using wifiInfo = wifi_info_s;
    static constexpr int kMaxNetworks = 20;

    explicit camera_network_menu(QWidget* parent);
    ~camera_network_menu() override;

    wifiInfo m_wifiInfo[kMaxNetworks];
    int m_currentRow = 0;
    int m_checking = 0;
    QString m_bssid;
    // m_ssid and m_password: the choice the Wi-Fi manager joins.
    int m_flag = 0;
    QString m_curBssid;
    QString m_curSsid;
    VirtualKeyboard* m_keyboard;
    poweroffWidget* m_poweroff;
    int m_isNewSsid = 0;
    int m_connectFail = 0;

signals:
    void ombra_powersave2();
    void ombra_powersave_awake2();
    void vk_hide_event();
    void sig_viewssid(QString ssid);
    void restartGetWifiScan();
    void vk_qButton_push();

public slots:
    void itemChanged(int row);
    void getWifiInfo(int count, wifiInfo* records);
    void current_network_info(QString bssid, QString ssid);
    void vk_qButton_need();
    virtual void passwordInput(QString password) = 0;
    virtual void passwordInput_cancel() = 0;

protected:
    // The text of the row of record `index`.
    virtual QString rowText(int index) const;
    // Scan results are dropped while this holds (a choice is being settled).
    virtual bool scanFrozen() const { return m_checking != 0; }

    // Number of rows listed.
    int rows() const;
    // The record of the current row, or null on an empty list.
    const wifiInfo* currentRecord() const;
    // Copies BSSID, SSID and flag of the current row into m_bssid, m_ssid
    // and m_flag; false (nothing copied) on an empty list.
    bool takeCurrent();
    // 'S' while a popup is up only dismisses it: true when it did.
    bool dismissPopup();
    // The wrong-password popup, when the last join failed on the password.
    void showWrongPasswordIfFailed(const char* where);
    // How the shell's answer to a click settles the choice.
    enum class Choice {
        None,     // the list is empty
        Saved,    // a password is saved: the current row is taken
        Default,  // a default-named network: taken with the default password
        Typed,    // any other: the keyboard asks for the password
    };
    // Settles the current row by m_isNewSsid and the network's name.
    Choice settleChoice();
    // Selects row 0 and remembers it, when there is one.
    void selectFirstRow();

    screen_cover m_cover;

private:
    void addListWidgetItem(int index);
};
