// The first-time camera-network chooser: a list of the camera networks of
// the last scan; the main window runs it modally until the user has chosen
// a network (Accepted) or left (Rejected).  The Wi-Fi manager reads the
// chosen network's name and key from it.
//
// Not built yet: it keeps its interface and the rules of a choice (a known
// network is taken as it is, a new pairing network with the default key, any
// other new network once its key is typed); pick() stands for the user
// choosing a row.
#pragma once

#include "cover_widgets.h"
#include "main_records.h"

#include <QDialog>
#include <QVector>

class VirtualKeyboard;

class selectNetwork : public QDialog, public wifi_network_choice {
    Q_OBJECT

public:
    using wifiInfo = ::wifiInfo;

    // The key a new pairing network is joined with.
    static constexpr const char* kPairingPassword = "vantuslim";

    explicit selectNetwork(QWidget* parent);
    ~selectNetwork() override;

    // The user chooses row `row` of the list: false when there is none.
    bool pick(int row);

    QString m_camWifi_bssid;
    int m_camWifi_flags = 0;
    int m_isNewSsid = 0;  // 1: no key is stored for the chosen network
    int m_failCode = 0;   // the last join failure the main window reported
    VirtualKeyboard* m_keyboard;
    QVector<wifiInfo> m_networks;   // the last scan results
    bool m_picking = false;         // a pick waits for its known/new check
    bool m_ngPopupShown = false;    // the wrong-key message is up
    bool m_noNetworkShown = false;  // the no-network message is up

signals:
    void sig_check_new_ssid(QString ssid);
    void restartGetWifiScan();
    void vk_qButton_push();

public slots:
    void slot_check_new_ssid_return();
    void camWifiConnected();
    void getWifiInfo(int count, wifiInfo* first);
    void current_network_info(QString bssid, QString ssid);
    void vk_longkey_event();
    void ombra_powersave();
    void ombra_powersave_awake();
    void ombra_powerOff();

protected:
    void showEvent(QShowEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void passwordTyped(const QString& password);

    screen_cover m_cover;
};
