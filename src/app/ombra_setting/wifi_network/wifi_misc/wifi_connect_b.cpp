// remote_ui_b's own steps of the connect road: the network comes from the
// chooser screen, the driver is not reloaded, the disconnection waits for
// wpa_cli itself, and a pairing network ("GP" and eight more characters) is
// joined but never remembered, marked or forgotten.  The steps it shares
// with remote_ui_a are in wifi_connect.cpp.
#include "wifi.h"

#if defined(OMBRA_VARIANT_B)

#include "platform.h"
#include "wifi_internal.h"
#include "wifi_text.h"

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

int wifi::getResultDoConnnect(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (exitStatus == QProcess::CrashExit) {
        WIFI_LOG << "CrashExit...";
        emit wifiConnectFAIL(300);
        return 300;
    }
    if (exitCode != 0) {
        WIFI_LOG << "WPA_NG by series of command";
        emit wifiConnectFAIL(100);
        return 100;
    }
    const QString chosen = m_selectNetwork ? m_selectNetwork->m_ssid : QString();
    const bool pairing = camera_network::isDefaultNamed(chosen);
    const QString state = wifi_text::outputLines(wifi_internal::outputOf(sender())).value(0);
    if (state == "COMPLETED") {
        WIFI_LOG << "result OK : \"" << state << '"';
        WIFI_LOG << "m_selectNetwork->m_ssid ::\"" << chosen << '"';
        if (!pairing) {
            touchSsidAlive();
            saveWpaInfoToConf();
        }
        leaseIP(5);
        return 1;
    }
    if (state == "4WAY_HANDSHAKE") {
        // Taken as a refused key: the network is forgotten, unless it is a
        // pairing network, which was never remembered.
        WIFI_LOG << "result NG : " << state;
        if (!pairing) {
            WIFI_LOG << "removeWpaId : " << m_wpaId;
            removeWpaId(m_wpaId);
            saveWpaInfoToConf();
            removeSsidAlive();
        }
        emit wifiConnectFAIL(11);
        return 11;
    }
    int code = 30;
    if (state == "SCANNING")
        code = 12;
    else if (state == "DISCONNECTED")
        code = 13;
    WIFI_LOG << (code == 30 ? "result ERROR : " : "result NG : ") << state;
    // A new entry goes again; the configuration is left as it was saved.
    if (m_newSsid) {
        WIFI_LOG << "new SSID, removeWpaId : " << m_wpaId;
        removeWpaId(m_wpaId);
    }
    emit wifiConnectFAIL(code);
    return code;
}

#endif
