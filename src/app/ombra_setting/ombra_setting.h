// The device settings root ("OMBRA Settings"): the remote's own options.
//
// Four rows: "Display" and "Record Timer" open their menus, "Wi-Fi Network"
// opens the camera network list (followed by the connection screen once a
// join was started), "System Information" shows the pop-up.  The live
// preview creates the root when the user asks for the device settings, and
// also when it is shown while no network is current: with the Wi-Fi page in
// use (sharing::wifi_setting_active) or asked for at once
// (sharing::wifi_list_requested) the root opens on the network list.
//
// The keys cannot leave the root while no camera is connected.  The root
// pauses the link-level polling while it is open, and reports its end with
// sig_hide_ombra_setting(); the preview then releases it.
#pragma once

#include "menu_container.h"

class connection_ani_widget;
class ombra_record_timer;
class ombra_touch_display;
class ombra_wifi_network;
class wifi;

class ombra_setting : public menu_container {
    Q_OBJECT

public:
    enum row : int { ROW_DISPLAY, ROW_WIFI_NETWORK, ROW_RECORD_TIMER, ROW_SYSTEM_INFORMATION };
    static constexpr int kOpenListMs = 50;
    static const menu::container_spec kSpec;

    ombra_setting(QWidget* parent, sharing* share);
    ~ombra_setting() override;

    void add_item_ombra_setting();
    ombra_touch_display* touch_display() const;
    ombra_record_timer* record_timer() const;

    wifi* m_wifi;
    connection_ani_widget* m_connection_ani_widget;
    ombra_wifi_network* m_wifi_network;

signals:
    void sig_hide_ombra_setting();

public slots:
    void slot_menu_exited();
    void slot_show_ombra_wifi_network();
    void slot_hide_connection_ani_widget();
    void slot_hide_ombra_wifi_network();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The root's own rows, at the remembered row, with the list focused.
    void show_rows();

    // The root is hiding: the network list's hide is part of it and opens
    // nothing.
    bool m_hiding = false;
};
