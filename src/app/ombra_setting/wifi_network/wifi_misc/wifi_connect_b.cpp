// remote_ui_b's own steps of the connect road: the network comes from the
// chooser screen, the driver is not reloaded and the disconnection waits for
// wpa_cli itself.  The steps it shares with remote_ui_a, the outcome of a
// join among them (where a pairing network is never remembered), are in
// wifi_connect.cpp.
#include "wifi.h"

#if defined(OMBRA_VARIANT_B)

#include "platform.h"
#include "wifi_internal.h"

int wifi::connectWifi(wifi_network_choice* chooser, int waitSec)
{
    m_selectNetwork = chooser;
    const QString ssid = chooser ? chooser->m_ssid : QString();
    // A name or key the supplicant cannot take ends the attempt before any
    // tool runs; a key it cannot take counts as a refused key.
    const QString key = chooser ? chooser->m_password : QString();
    if (refusedJoin(ssid, m_newSsid ? &key : nullptr, 100, 11)) {
        m_wpaId = -1;  // nothing was added that a later clean-up could remove
        m_connectSsid = ssid;
        return -1;
    }
    disconnectWifi();
    if (m_newSsid) {
        m_wpaId = makeWpaId();
        m_connectSsid = ssid;
        m_connectPassword = chooser ? chooser->m_password : QString();
    } else {
        m_wpaId = getWpaId(ssid);
        m_connectSsid = ssid;
    }
    doConnect(waitSec);
    return -1;
}

int wifi::disconnectWifi()
{
    moveOn();
    releaseIP();
    WIFI_LOG << "disconnect wifi...";
    // Its exit code does not matter, and the state is not waited for.
    platform::runTool(wifi_internal::kWpaCli, {"-i", "wlan0", "disconnect"}, 3000);
    if (m_wifiStatus >= 0) {
        m_wifiStatus = -1;
        emit onChangeWifiStatus(99);
    }
    return 0;
}

#endif
