// The device settings root of remote_ui_b, "OMBRA settings": LCD brightness,
// the camera network, for a HERO4 camera the renaming of its network ("SSID
// Change"), the self-timer of the camera's current mode and the system
// information.  The rows are a table (kv_setting.cpp): each row's text,
// picture, what choosing it does and when it is there.
//
// The shell creates it once, writes the camera's model text into m_model
// before each show, and connects:
//   kvSetting_show / kvSetting_hide     link-level polling off / on
//   systemInfo_show                     ask for the MAC address
//   sig_change_lcd_backlight(level)     the backlight (0 STANDARD, 1 ECO)
//   sig_change_video_rec_timer(s), sig_change_photo_rec_timer(s)
//   firmwareUpdate_start                (never emitted)
//   its power relays to ombra_powerOff, ombra_powersave,
//   ombra_powersave_awake, and its long key to vk_longkey_event.
// The root stores the brightness and self-timer choices itself and relays
// power-off, power save, wake and the long key to its visible sub-screen.
#pragma once

#include "cover_widgets.h"
#include "menu_dialog_b.h"

#include <QVector>

class QListWidgetItem;
class camera;
class kvSetting_activation;
class kvSetting_brt;
class kvSetting_timer;
class kvSetting_wifi;
class systemInfo;

class kvSetting : public MenuDialog {
    Q_OBJECT

public:
    // What a row does when it is chosen.
    enum class Row { Brightness, Network, SsidChange, Timer, SystemInfo };

    kvSetting(QWidget* parent, camera* cam);
    ~kvSetting() override;

    // The rows shown now, in screen order.
    const QVector<Row>& shownRows() const { return m_rows; }

    camera* m_camera;
    kvSetting_brt* m_brt;
    kvSetting_wifi* m_wifi;
    kvSetting_timer* m_timer;
    kvSetting_activation* m_activation;
    systemInfo* m_systemInfo;
    poweroffWidget* m_poweroff;
    QString m_model;

signals:
    void kvSetting_show();
    void kvSetting_hide();
    void firmwareUpdate_start();
    void systemInfo_show();
    void ombra_powerOff2();
    void sig_change_lcd_backlight(int bl);
    void sig_change_video_rec_timer(int timer);
    void sig_change_photo_rec_timer(int timer);
    void vk_longkey_event2();

public slots:
    void listClicked(int row);
    void itemChanged(int row);
    void menuExited();
    void set_kvSetting_brt(int row);
    void set_kvSetting_wifi();
    void set_kvSetting_video_timer(int row);
    void set_kvSetting_photo_timer(int row);
    void ombra_powerOff();
    void ombra_powersave();
    void ombra_powersave_awake();
    void vk_longkey_event();
    void slot_kvSetting_wifi_hide();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildRows();
    void setBrightnessText();
    void startSsidChange();

    QVector<Row> m_rows;
    QListWidgetItem* m_brightnessItem = nullptr;
    screen_cover m_cover;
};
