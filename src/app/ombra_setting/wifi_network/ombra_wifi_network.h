// The camera network list of the device settings ("Wi-Fi Network").
//
// While it is shown it lists the camera access points the Wi-Fi manager's
// periodic scan finds: one row per network with its signal level, its name
// and a marker on the network the remote is joined to, refreshed after
// every scan.  Picking a network the remote has joined before joins it once
// the running scan has stopped; picking a new one asks for its key on the
// on-screen keyboard, which starts the join itself.  Either way the page
// closes with m_closeReason 1, and the settings root shows the connection
// screen.  When a join ended because the camera refused the key, the root
// shows the page again and the page tells so in its pop-up.
//
// Network names come over the air: they are shown as they are (plain text,
// control characters escaped), handed to the Wi-Fi manager unchanged (it
// passes them to wpa_cli as one argument), and logged escaped.
#pragma once

#include "menu_dialog.h"
#include "wifi.h"

class camera;
class msg_popup;
class sharing;
class virtual_keyboard;

class ombra_wifi_network : public menu_dialog {
    Q_OBJECT

public:
    using wifi_info_s = ::wifi_info_s;
    static constexpr int kRows = wifi::kApCount;
    // Empty scan results in a row before the no-network picture shows.
    static constexpr int kEmptyScans = 3;

    ombra_wifi_network(QWidget* parent, sharing* share);
    ~ombra_wifi_network() override;

    void add_item_wifi_ap_info(int i);
    void close_active_window();
    // The picture of a level (0 to 5).
    static QString level_picture(int level);

    msg_popup* popup() const { return m_msgPopup; }
    const wifi_info_s& ap(int i) const { return m_apInfo[i]; }
    int current_row() const { return m_currentRow; }
    bool no_wifi_label() const { return m_noWifiLabel; }

    virtual_keyboard* m_virtualKeyboard;
    // Why the page closed: 0 the user left it, 1 a join was started.  0 on
    // every show, so that no earlier close is taken for this one.
    int m_closeReason = 0;

signals:
    void sig_hide_ombra_wifi_network();
    void sig_start_loading_timer();
    void sig_stop_loading_timer();

public slots:
    void slot_item_clicked(int row);
    void slot_item_changed(int row);
    void slot_menu_exited();
    void slot_finishedScanAP();
    void slot_stopGetWifiScan();
    void slot_hide_virtual_keyboard();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The row is the network the remote is joined to.
    bool is_current(const wifi_info_s& ap) const;

    sharing* m_sharing;
    wifi* m_wifi;
    camera* m_camera;
    msg_popup* m_msgPopup;
    bool m_noWifiLabel = true;
    int m_emptyScanCount = 0;
    wifi_info_s m_apInfo[kRows];
    int m_currentRow = -1;
};
