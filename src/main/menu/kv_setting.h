// The device settings root and the parts of it the main window works with:
// the camera-network page, the self-timer settings and the system
// information screen.
//
// Not built yet: they keep their interfaces and the behaviour the main
// window relies on (the camera-network page's known/new choice and its
// 30-tick connection watchdog, the stored self-timers); no rows are shown.
#pragma once

#include "cover_widgets.h"
#include "main_records.h"

#include <QDialog>
#include <QVector>

class QTimer;
class VirtualKeyboard;
class camera;

// The camera-network page of the device settings.
class kvSetting_wifi : public QDialog {
    Q_OBJECT

public:
    using wifiInfo = ::wifiInfo;

    // Ticks of the watchdog before the network is dropped.
    static constexpr int kWatchdogTicks = 30;

    explicit kvSetting_wifi(QWidget* parent);
    ~kvSetting_wifi() override;

    // The user chooses row `row` of the list: false when there is none.
    bool pick(int row);

    QString m_camWifi_bssid;
    QString m_camWifi_ssid;
    int m_camWifi_flags = 0;
    QString m_camWifi_password;
    int m_isNewSsid = 0;  // 1: no key is stored for the chosen network
    int m_failCode = 0;   // the last join failure the main window reported
    QString m_pinCode;
    QString m_newSsid;
    QString m_newPassword;
    VirtualKeyboard* m_keyboard;
    QWidget* m_keyboard2;  // the second keyboard screen (name and password)
    animationWidget* m_animation;
    QTimer* m_watchdog;  // 1000 ms while a join it started is watched
    int m_watchdogCount = 0;
    QVector<wifiInfo> m_networks;
    bool m_ngPopupShown = false;

signals:
    void wifiAp_scanStart();
    void wifiAp_scanStop();
    void wifiAp_selected();
    void sig_check_new_ssid2(QString ssid);
    void sig_kvSetting_disconnectWifi();
    void sig_connect_pincode(QString pin);
    void sig_connect_newSsid(QString ssid);
    void sig_connect_newPassword(QString password);
    void restartGetWifiScan();
    void sig_cam_wifi_connected();
    void vk_qButton_push();

public slots:
    void slot_check_new_ssid_return2();
    void camWifiConnected_fail();
    void camWifiConnected();
    void getWifiInfo(int count, wifiInfo* first);
    void current_network_info(QString bssid, QString ssid);
    void slot_change_ssid_pw();
    void slot_newPinCodeInput(QString pin);
    void slot_newSsidInput(QString ssid);
    void slot_newPasswordInput(QString password);
    void vk_longkey_event();
    void ombra_powerOff();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void watchdogTick();
    void startWatchdog();
    void selected();

    screen_cover m_cover;
};

// The stored self-timer settings: "/kv_player/video_timer" and
// "/kv_player/photo_timer", seconds 0, 3 or 5.
class kvSetting_timer : public QObject {
    Q_OBJECT

public:
    explicit kvSetting_timer(QObject* parent);

    int getVideoRecordTimer() const;
    int getPhotoRecordTimer() const;
};

// The system information screen: version and Wi-Fi MAC address.
class systemInfo : public QWidget {
    Q_OBJECT

public:
    explicit systemInfo(QWidget* parent);

    QString m_macText;

public slots:
    void ombra_powersave();
    void ombra_powersave_awake();

private:
    screen_cover m_cover;
};

class kvSetting : public QDialog {
    Q_OBJECT

public:
    kvSetting(QWidget* parent, camera* cam);
    ~kvSetting() override;

    QString m_cameraModel;  // set by the main window before the root is shown
    kvSetting_wifi* m_kvSetting_wifi;
    kvSetting_timer* m_kvSetting_timer;
    systemInfo* m_systemInfo;

signals:
    void kvSetting_show();
    void kvSetting_hide();
    void systemInfo_show();
    void sig_change_lcd_backlight(int level);
    void sig_change_video_rec_timer(int seconds);
    void sig_change_photo_rec_timer(int seconds);
    void firmwareUpdate_start();

public slots:
    void ombra_powersave();
    void ombra_powersave_awake();
    void ombra_powerOff();
    void vk_longkey_event();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    camera* m_camera;
    screen_cover m_cover;
};
