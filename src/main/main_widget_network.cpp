// MainWidget: choosing and joining camera networks, the wait for the camera,
// the first status report that starts the live view, the loss of the
// network, and switching the camera on and off.
#include "camera.h"
#include "clock_widget.h"
#include "cover_widgets.h"
#include "kv_playback.h"
#include "kv_setting.h"
#include "kv_setting_timer.h"
#include "kv_setting_wifi.h"
#include "kv_thumbnail.h"
#include "main_widget.h"
#include "osd_widget.h"
#include "power_off.h"
#include "power_off_menu.h"
#include "preview_widget.h"
#include "select_network.h"
#include "setting_top.h"
#include "setting_top_hero4.h"
#include "sunxi_gpio.h"
#include "system_info.h"
#include "virtual_keyboard.h"
#include "wifi.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <iterator>

using namespace remote_rules;

namespace {

// Joins the handheld to a camera's network and keeps the screens and status lights in step with
// that link. A network choice comes either from the modal first-time chooser (selectCameraNetwork)
// or from the device settings page (wifiAp_selected). Both put the camera's password in place and
// call connectWifi with m_selectNetwork. onProcessingWifiConnectOK or onProcessingWifiConnectFAIL
// then report the join, and onProcessingWifiStatus(99) reports gaining or losing the association.
// On association it sets m_wifiConnected, which the next complete status report in
// camConnectedEvent clears while stopping m_camConnectTimer and starting the live view. The power
// slots send POWER ON or OFF, with different rules for Hero4 models.
constexpr int kJoinWaitSeconds = 10;
// m_connectCount is raised before this test, so the start-up timeout fires on the tenth counted
// check.
constexpr int kStartupChecks = 9;  // counted checks before the start-up wait gives up

// The quotes make empty or space-padded values visible in the log.
QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

bool MainWidget::wifiAssociated() const
{
    // Any non-negative status counts as associated and any negative one as not.
    return m_wifi->m_wifiStatus >= 0;
}

// ---- start-up and the wait for the camera ------------------------------------------

void MainWidget::network_list_result(int found)
{
    qDebug() << "MainWidget::network_list_result" << found;
    // With no networks found, the first-connect phase ends, a fresh scan starts and the no-network
    // path is signalled. Otherwise the connect timer starts polling at kTickMs.
    if (found == 0) {
        m_isFirstConnect = 0;
        m_wifi->getWifiScan();
        emit timeoutNetwork();
        return;
    }
    m_camConnectTimer->start(kTickMs);
}

void MainWidget::checkCamConnect()
{
    m_cameraInfo.m_cameraModel = m_camera->getCurrentModel();
    m_cameraInfo.m_camMode = m_camera->getCurrentMode();
    qDebug().noquote() << "MainWidget::checkCamConnect" << quoted(m_cameraInfo.m_cameraModel)
                       << quoted(m_cameraInfo.m_camMode);
    // Once the camera reports both a model and a mode other than X, there is nothing to wait for
    // and nothing is counted.
    if (m_cameraInfo.m_cameraModel != QLatin1String("X") && m_cameraInfo.m_camMode != QLatin1String("X"))
        return;
    // While the chooser is open no checks are counted, so the start-up timeout cannot fire behind
    // it.
    if (m_selectNetwork->isVisible())
        return;
    ++m_connectCount;
    m_animationWidget->connectionAni(m_connectCount);
    m_animationWidget->show();
    // This arms firstCheckDone in camConnectedEvent, which runs once when a complete status report
    // arrives.
    m_isFirstCheck = true;
    if (!isHero4Model(m_cameraInfo.m_cameraModel)) {
        qDebug() << __func__ << "::first=>" << (m_isFirstCheck ? "true" : "false");
        // A non-Hero4 camera reporting power OFF stops the polling. The power-down screen is
        // queued 100 ms later, after this tick has returned.
        if (m_camera->getCurrentCamPowerOn() == QLatin1String("OFF")) {
            m_camConnectTimer->stop();
            QTimer::singleShot(100, this, &MainWidget::slot_goto_powerdown);
        }
    }
    // The timeout is sent once, and only during the first connect. For example, on the tenth check
    // m_connectCount is 10, which is greater than 9, and m_timeoutFirstSent then blocks repeats.
    if (m_isFirstConnect && m_connectCount > kStartupChecks && !m_timeoutFirstSent) {
        qDebug() << "MainWidget::cameraConnectedEvent : TIMEOUT_NETWORK_FIRST";
        m_timeoutFirstSent = 1;
        emit timeoutNetwork_first();
    }
}

void MainWidget::selectCameraNetwork_first()
{
    qDebug() << "MainWidget::selectCameraNetwork_first";
    // Choosing a network at start-up reuses the failure path with code 100: disconnect, rescan and
    // signal.
    onProcessingWifiConnectFAIL(100);
}

void MainWidget::onProcessingWifiConnectFAIL(int code)
{
    qDebug() << "MainWidget::onProcessingWifiConnectFAIL" << code;
    kvSetting_wifi* page = m_kvSetting->m_wifi;
    m_isFirstConnect = 0;
    // The code is stored on both the chooser and the settings page, so whichever one is shown can
    // report it.
    m_selectNetwork->m_connectFail = code;
    page->m_connectFail = code;
    m_wifi->disconnectWifi();
    m_wifi->getWifiScan();
    // A running connect timer on the settings page means the join came from settings, so the
    // change signal is sent instead.
    if (!page->m_connectTimer->isActive())
        emit timeoutNetwork();
    else
        emit timeoutNetwork_change();
}

// ---- the first-time chooser --------------------------------------------------------

void MainWidget::selectCameraNetwork()
{
    qDebug() << "MainWidget::selectCameraNetwork";
    if (m_selectNetwork->isVisible()) {
        // The chooser is up already, waiting for the user: no second one.
        return;
    }
    // Polling stops and the count resets before the dialog, so no start-up timeout builds up while
    // the user chooses.
    if (m_camConnectTimer->isActive())
        m_camConnectTimer->stop();
    m_connectCount = 0;
    // The Wi-Fi manager switches from level polling to periodic scanning while the list is shown.
    m_wifi->stopGetWifiLevel();
    m_wifi->startGetWifiScan();
    if (m_isPowerSave)
        kv_powersave_awake();
    startPowersaveTick();

    // exec blocks in a nested event loop, so slot_check_new_ssid and other slots run while it
    // waits.
    const int result = m_selectNetwork->exec();

    // Level polling and the connect timer resume. On the leave path below, the timer is stopped
    // again.
    m_wifi->startGetWifiLevel();
    if (!m_camConnectTimer->isActive())
        m_camConnectTimer->start(kTickMs);
    // Accepted without a network (the back key on an empty list) is leaving.
    if (result == QDialog::Rejected || m_selectNetwork->m_ssid.isEmpty()) {
        m_animationWidget->hide();
        m_clockWidget->show();
        if (m_camConnectTimer->isActive())
            m_camConnectTimer->stop();
    } else {
        const QString ssid = m_selectNetwork->m_ssid;
        // m_isNewSsid comes from slot_check_new_ssid: 0 takes the stored password for the network,
        // anything else takes the one the user typed.
        if (m_selectNetwork->m_isNewSsid == 0) {
            qDebug() << "MainWidget::selectCameraNetwork : saved ssid";
            m_camera->setPassword(m_wifi->getPasswordBySsid(ssid));
        } else {
            // The key itself never goes to the log.
            qDebug().noquote() << "MainWidget::selectCameraNetwork [bssid] :"
                               << quoted(m_selectNetwork->m_bssid);
            qDebug().noquote() << "MainWidget::selectCameraNetwork [ssid] :" << quoted(ssid);
            qDebug().noquote() << "MainWidget::selectCameraNetwork [flag] :"
                               << quoted(QString::number(m_selectNetwork->m_flag));
            qDebug().noquote() << "MainWidget::selectCameraNetwork [password] :"
                               << (m_selectNetwork->m_password.isEmpty() ? "\"\"" : "<hidden>");
            m_camera->setPassword(m_selectNetwork->m_password);
        }
        m_wifi->connectWifi(m_selectNetwork, kJoinWaitSeconds);
    }
    // This ends the power-save tick started before the dialog and any scan still running.
    if (m_powersaveTimer->isActive())
        kv_powersave_stop();
    if (m_wifi->m_scanTimer->isActive())
        m_wifi->stopGetWifiScan();
}

void MainWidget::slot_check_new_ssid(QString ssid)
{
    // Scanning stops once a network is picked. The flag then decides whether selectCameraNetwork
    // uses the saved or the typed password.
    m_wifi->stopGetWifiScan();
    m_selectNetwork->m_isNewSsid = m_wifi->isNewSsid(ssid) ? 1 : 0;
    qDebug().noquote() << "MainWidget::slot_check_new_ssid:" << quoted(ssid) << m_selectNetwork->m_isNewSsid;
    emit sig_check_new_ssid_return();
}

void MainWidget::slot_check_new_ssid2(QString ssid)
{
    kvSetting_wifi* page = m_kvSetting->m_wifi;
    // The settings page gets the same check, and level polling resumes there as well.
    m_wifi->startGetWifiLevel();
    m_wifi->stopGetWifiScan();
    page->m_isNewSsid = m_wifi->isNewSsid(ssid) ? 1 : 0;
    qDebug().noquote() << "MainWidget::slot_check_new_ssid2:" << quoted(ssid) << page->m_isNewSsid;
    emit sig_check_new_ssid_return2();
}

// ---- joining from the device settings ------------------------------------------------

void MainWidget::wifiAp_selected()
{
    // The power-save tick stops for the whole join.
    kv_powersave_stop();
    kvSetting_wifi* page = m_kvSetting->m_wifi;
    qDebug().noquote() << "MainWidget::wifiAp_selected [bssid] :" << quoted(page->m_bssid);
    qDebug().noquote() << "MainWidget::wifiAp_selected [ssid] :" << quoted(page->m_ssid);
    qDebug().noquote() << "MainWidget::wifiAp_selected [flag] :" << quoted(QString::number(page->m_flag));
    qDebug().noquote() << "MainWidget::wifiAp_selected [password] :"
                       << (page->m_password.isEmpty() ? "\"\"" : "<hidden>");
    // The Wi-Fi manager reads the network to join from the first-time chooser.
    m_selectNetwork->m_bssid = page->m_bssid;
    m_selectNetwork->m_ssid = page->m_ssid;
    m_selectNetwork->m_flag = page->m_flag;
    m_selectNetwork->m_password = page->m_password;
    // Camera polling stops during the join. onProcessingWifiStatus restarts it with
    // timerRestart(1) once the link is associated.
    m_camera->timerStop();
    if (page->m_isNewSsid == 0) {
        qDebug() << "MainWidget::wifiAp_selected : saved ssid";
        m_camera->setPassword(m_wifi->getPasswordBySsid(page->m_ssid));
    } else {
        m_camera->setPassword(page->m_password);
    }
    // For a default-named network the connect timer is started. This lets
    // onProcessingWifiConnectOK see the join as pending and camConnectedEvent open the pairing
    // screens.
    if (camera_network::isDefaultNamed(page->m_ssid) && !m_camConnectTimer->isActive())
        m_camConnectTimer->start(kTickMs);
    m_wifi->connectWifi(m_selectNetwork, kJoinWaitSeconds);
}

// ---- scanning --------------------------------------------------------------------

void MainWidget::wifiAp_scanStart()
{
    // Level polling and scanning take turns: one immediate scan, then periodic ones.
    m_wifi->stopGetWifiLevel();
    m_wifi->getWifiScan();
    m_wifi->startGetWifiScan();
}

void MainWidget::wifiAp_scanStop()
{
    // This reverses wifiAp_scanStart.
    m_wifi->startGetWifiLevel();
    m_wifi->stopGetWifiScan();
}

void MainWidget::restartGetWifiScan()
{
    qDebug() << "MainWidget::restartGetWifiScan";
    const bool chooserShown = m_selectNetwork->isVisible() || m_kvSetting->m_wifi->isVisible();
    // Scanning restarts only while a network list is on screen and no scan timer is running. The
    // check count restarts with it.
    if (chooserShown && !m_wifi->m_scanTimer->isActive()) {
        m_connectCount = 0;
        m_wifi->getWifiScan();
        m_wifi->startGetWifiScan();
    }
}

void MainWidget::processwifiAP()
{
    // Both tables hold 20 networks: the first 20 of a scan are kept.
    const int count = std::min(m_wifi->getApNum(), int(std::size(m_wifiInfo)));
    // Each entry is copied from the Wi-Fi manager's list. Only the first count entries are
    // refreshed and reported.
    for (int i = 0; i < count; ++i)
        m_wifiInfo[i] = *m_wifi->getApInfo(i);
    emit wifiInfoUpdated(count, m_wifiInfo);
}

// ---- the outcome of a join, and the association -------------------------------------

void MainWidget::onProcessingWifiConnectOK()
{
    qDebug() << "MainWidget::onProcessingWifiConnectOK";
    // The camera takes the password of the network just joined.
    m_camera->setPassword(m_wifi->getCurrentSSID_PW());
    // This acts only when a join is pending from the connect timer or the settings page.
    if (m_camConnectTimer->isActive() || m_kvSetting->m_wifi->isVisible()) {
        // On a default-named network only the quiet power-on flag is set. On others the GUI pauses
        // 1 s, then POWER ON and the Hero4 power-on are both sent.
        if (camera_network::isDefaultNamed(m_selectNetwork->m_ssid)) {
            m_camera->m_commserver_hero4->m_quiet_power_on = true;
        } else {
            qDebug() << "MainWidget::onProcessingWifiConnectOK : camera power on";
            pauseGui(1000);
            camProtocolCMD_send(QStringLiteral("POWER"), QStringLiteral("ON"));
            m_camera->hero4_power_on();
        }
    }
    m_isFirstConnect = 0;
}

void MainWidget::onProcessingWifiStatus(int code)
{
    // Only status code 99 is handled here; all other codes are ignored.
    if (code != 99)
        return;
    qDebug() << "onProcessingWifiStatus=>" << m_wifi->m_wifiStatus;
    // The link is lost: the recording light stops and the two-colour LED is set to state 2.
    if (!wifiAssociated()) {
        m_gpio->timer_rec_red_led_stop();
        m_gpio->set_gpio_2color_led(2);
        kvSetting_wifi* page = m_kvSetting->m_wifi;
        // The screens are reset only when no join is pending from either place, so an in-progress
        // join keeps its screens.
        if (!m_camConnectTimer->isActive() && !page->m_connectTimer->isActive()) {
            if (m_isPowerSave)
                kv_powersave_awake();
            startPowersaveTick();
            for (QWidget* screen :
                 {static_cast<QWidget*>(m_settingTop), static_cast<QWidget*>(m_settingTop_hero4),
                  static_cast<QWidget*>(m_kvSetting), static_cast<QWidget*>(page->m_keyboard),
                  static_cast<QWidget*>(m_animationWidget)}) {
                if (screen->isVisible())
                    screen->hide();
            }
            if (m_displayMode == displayMode_Playback) {
                m_kvThumbnail->closeData();
                if (m_kvThumbnail->isVisible()) {
                    emit sig_close_thumbnail();
                    m_kvThumbnail->hide();
                }
                if (m_kvPlayback->isVisible()) {
                    emit sig_close_playback();
                    m_kvPlayback->hide();
                }
            }
            m_clockWidget->hide();
            m_osdWidget->hide();
            m_previewWidget->hideViewWidget();
            // With the chooser open the preview shows NoPreview; otherwise it shows Disconnected.
            m_previewWidget->setCameraStatus(m_selectNetwork->isVisible()
                                                 ? previewWidget::cameraPreviewMode_NoPreview
                                                 : previewWidget::cameraPreviewMode_Disconnected);
            m_previewWidget->show();
        }
        // Playback, delete and OSD flags go back to their defaults, and camera streaming, polling
        // and memory are cleared for the next camera.
        m_pbDeletePopup = 0;
        m_pbDeleteYes = 0;
        m_isPbVideo = false;
        m_osdShow = true;
        m_tagOnly = false;
        repaint();
        m_camera->hero4_streaming_stop();
        m_camera->timerStop();
        m_camera->clrMem();
        m_cameraInfo.m_mode = m_camera->getCurrentMode();
        m_cameraInfo.m_cameraModel = m_camera->getCurrentModel();
        qDebug().noquote() << "MainWidget::onProcessingWifiStatus Mode: " << quoted(m_cameraInfo.m_mode);
        qDebug().noquote() << "MainWidget::onProcessingWifiStatus Model: "
                           << quoted(m_cameraInfo.m_cameraModel);
        m_isbusy = false;
        // A cleared flag keeps camConnectedEvent from reporting a fresh connection.
        m_wifiConnected = 0;
        m_displayMode = displayMode_Camera_OSD;
        return;
    }

    // Associated: the LED goes to state 1 and camera polling restarts.
    m_gpio->set_gpio_2color_led(1);
    m_camera->setPassword(m_wifi->getCurrentSSID_PW());
    m_camera->timerRestart(1);
    qDebug().noquote() << "m_camera->getCurrentCamPowerOn()=>" << quoted(m_camera->getCurrentCamPowerOn());
    qDebug().noquote() << "m_camera->getCurrentModel ::" << quoted(m_camera->getCurrentModel());
    // A camera that reports power OFF gets the power-down screen, and m_powerdownHandled records
    // that it was shown.
    if (m_camera->getCurrentCamPowerOn() == QLatin1String("OFF")) {
        if (m_isPowerSave)
            kv_powersave_awake();
        startPowersaveTick();
        m_clockWidget->hide();
        m_osdWidget->hide();
        m_previewWidget->hideViewWidget();
        qDebug() << "setCameraStatus(cameraPreviewMode_PowerDown)";
        m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_PowerDown);
        m_previewWidget->show();
        m_powerdownHandled = 1;
    } else {
        m_powerdownHandled = 0;
    }
    // camConnectedEvent consumes this flag on the next complete status report.
    m_wifiConnected = 1;
}

// ---- the camera's status reports ---------------------------------------------------

void MainWidget::camConnectedEvent()
{
    m_cameraInfo.m_cameraModel = m_camera->getCurrentModel();
    m_cameraInfo.m_camPower = m_camera->getCurrentCamPowerOn();
    m_cameraInfo.m_camMode = m_camera->getCurrentMode();
    // A status change ends a countdown in progress.
    m_recCountShown = 0;
    // Any status report ends a running record countdown.
    if (m_recCountTimer->isActive())
        m_recCountTimer->stop();

    // This runs once, on the first report seen: the power line goes to 0 and the Wi-Fi line goes
    // to 1.
    auto firstStatusLines = [this] {
        if (m_firstStatusSeen)
            return;
        m_firstStatusSeen = true;
        m_gpio->set_gpio_pwr_on(0);
        m_gpio->set_gpio_wifi_on(1);
    };
    // This runs once after each checkCamConnect arming. It sets the LED to 1, stops power save and
    // enters camera OSD mode.
    auto firstCheckDone = [this] {
        if (!m_isFirstCheck)
            return;
        m_gpio->set_gpio_2color_led(1);
        m_isFirstCheck = false;
        kv_powersave_stop();
        m_displayMode = displayMode_Camera_OSD;
    };
    kvSetting_wifi* page = m_kvSetting->m_wifi;

    // On a default-named network only the pairing screens open: the settings Wi-Fi page and, while
    // it is hidden, the keyboard. The rest of this method is skipped.
    if (camera_network::isDefaultNamed(m_selectNetwork->m_ssid)) {
        qDebug() << "MainWidget::camConnectedEvent : pairing network";
        firstStatusLines();
        if (m_camConnectTimer->isActive())
            m_camConnectTimer->stop();
        firstCheckDone();
        m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_NoPreview);
        m_previewWidget->show();
        if (!m_kvSetting->isVisible()) {
            m_kvSetting->m_model = m_cameraInfo.m_cameraModel;
            m_kvSetting->show();
        }
        if (!page->isVisible())
            page->show();
        if (!page->m_keyboard->isVisible()) {
            const QString pairing = m_camera->getCurrentPairingMode();
            // The keyboard asks for a PIN or a new SSID depending on the pairing text the camera
            // reports. Any other text leaves it closed.
            if (pairing == QLatin1String("PARING MODE START")) {
                page->m_keyboard->m_mode = vk_layout::ModePin;
                page->m_keyboard->show();
            } else if (pairing == QLatin1String("PARING MODE STOP")) {
                page->m_keyboard->m_mode = vk_layout::ModeNewSsid;
                page->m_keyboard->m_prompt = QStringLiteral("Set SSID Please");
                page->m_keyboard->show();
            }
        }
        return;
    }
    // While the power-off menu is open, it alone receives the report.
    if (m_powerOffMenu->isVisible()) {
        m_powerOffMenu->slot_camera_data_ok();
        return;
    }
    // The report is ignored while the chooser's keyboard is open, or while the model or mode still
    // reads X.
    if (m_selectNetwork->m_keyboard->isVisible() || m_cameraInfo.m_camMode == QLatin1String("X") ||
        m_cameraInfo.m_cameraModel == QLatin1String("X"))
        return;

    m_isFirstConnect = 0;
    update_cameraInfo();
    // camWifiConnected goes out once for each list that is visible, so twice if both are shown,
    // and only on the first report after association.
    if (m_wifiConnected == 1) {
        m_wifiConnected = 0;
        if (m_selectNetwork->isVisible()) {
            m_displayMode = displayMode_Camera_OSD;
            emit camWifiConnected();
        }
        if (page->isVisible()) {
            m_displayMode = displayMode_Camera_OSD;
            emit camWifiConnected();
        }
    }
    // Scanning stops unless the settings list still needs it.
    if (m_wifi->m_scanTimer->isActive() && !page->isVisible())
        m_wifi->stopGetWifiScan();
    firstStatusLines();
    if (m_camConnectTimer->isActive())
        m_camConnectTimer->stop();
    firstCheckDone();
    // m_mode holds the last mode handled, so the live view restarts only when the camera's mode
    // changes, and not in screen-save modes.
    if (m_cameraInfo.m_mode != m_cameraInfo.m_camMode) {
        qDebug().noquote() << "t_mode=>" << m_cameraInfo.m_camMode << " m_mode=>" << m_cameraInfo.m_mode;
        m_isbusy = false;
        m_cameraInfo.m_mode = m_cameraInfo.m_camMode;
        if (m_isPowerSave)
            kv_powersave_awake();
        if (m_displayMode < displayMode_Screen_Save)
            slot_start_show();
    }
    repaint();
    emit cameraInfoUpdated(m_cameraInfo);
}

// ---- camera power ------------------------------------------------------------------

void MainWidget::blinkLed()
{
    // The red LED blinks, then returns to 1 or 2 depending on the association.
    power_off::blink_red([this](int state) { m_gpio->set_gpio_2color_led(state); });
    m_gpio->set_gpio_2color_led(wifiAssociated() ? 1 : 2);
}

void MainWidget::slot_gopro_power_on(int on)
{
    const QString model = m_camera->getCurrentModel();
    const bool hero4 = isHero4Model(model);
    // For Hero4 on==1, or an unknown X model, power-on is sent only when associated and not yet
    // seen from the camera.
    if ((hero4 && on == 1) || model == QLatin1String("X")) {
        if (!wifiAssociated() || m_camera->m_commserver_hero4->m_power_on_seen)
            return;
        qDebug() << "Hero4 Power On Protocol Send!!";
        blinkLed();
        m_camera->hero4_power_on();
        return;
    }
    // A Hero4 gets OFF unless it reports it is recording (O). The busy flag is cleared by
    // slot_hero4error on a socket error.
    if (hero4) {
        qDebug() << "Hero4 Power Off Protocol Send!!";
        if (m_camera->getIsRecording() == QLatin1String("O"))
            return;
        blinkLed();
        m_isbusy = true;
        camProtocolCMD_send(QStringLiteral("POWER"), QStringLiteral("OFF"));
        m_previewWidget->setPowerstate();
        return;
    }
    // Other models toggle: OFF gets ON. Otherwise OFF is sent, with the blink skipped while
    // recording.
    if (m_camera->getCurrentCamPowerOn() == QLatin1String("OFF")) {
        blinkLed();
        camProtocolCMD_send(QStringLiteral("POWER"), QStringLiteral("ON"));
        return;
    }
    if (m_camera->getIsRecording() != QLatin1String("O"))
        blinkLed();
    m_isbusy = true;
    camProtocolCMD_send(QStringLiteral("POWER"), QStringLiteral("OFF"));
    m_previewWidget->setPowerstate();
}

void MainWidget::slot_goto_powerup()
{
    qDebug() << "slot_goto_powerup!!!";
    // Non-Hero4 models get a 1 s pause, then cleared camera memory and restarted polling.
    m_wifi->m_camPowerDown = 0;
    if (!isHero4Model(m_camera->getCurrentModel())) {
        pauseGui(1000);
        m_camera->clrMem();
        m_camera->timerStop();
        m_camera->timerRestart(1);
    }
    m_gpio->set_gpio_2color_led(wifiAssociated() ? 1 : 2);
}

// ---- small relays --------------------------------------------------------------------

void MainWidget::set_wifi_level(int level)
{
    // An unchanged level skips the OSD update and the repaint.
    if (level == m_wifiLevel)
        return;
    m_wifiLevel = level;
    m_osdWidget->set_wifi_level(level);
    repaint();
}

void MainWidget::get_WifiMac()
{
    // This copies the MAC text for the system info screen.
    m_kvSetting->m_systemInfo->m_macText = m_wifi->m_wifiMac;
}

void MainWidget::slot_disconnectWifi()
{
    qDebug() << "calls disconnectWiFi()...";
    m_wifi->disconnectWifi();
}

void MainWidget::vk_qButton_push()
{
    qDebug() << "MainWidget::vk_qButton_push";
    // The key acts only while a network list is shown, and is passed on as GPIO key '1'.
    if (m_selectNetwork->isVisible() || m_kvSetting->m_wifi->isVisible())
        gpio_key_event(0, '1');
}

void MainWidget::slot_hero4error(QAbstractSocket::SocketError error)
{
    qDebug() << "slot_hero4error" << error;
    // This clears the busy flag set by a power command, so the widget does not stay busy after a
    // socket error.
    m_isbusy = false;
}

void MainWidget::camPowerDown_WifiConnected()
{
    qDebug() << "MainWidget::camPowerDown_WifiConnected";
    // The LED goes to state 1.
    m_gpio->set_gpio_2color_led(1);
}

void MainWidget::slot_cam_wifi_connected() {}
