/*
 * Runs the camera network menu of the device settings on top of camera_network_menu. A click asks
 * the shell whether the chosen access point is known, and settleChoice() sorts the answer into a
 * saved, default or typed password. A join from a saved or typed password starts the one-second
 * watchdog, which drops the station after 30 ticks. An active m_connectTimer is the watching
 * state: while it runs, clicks are ignored, scans are frozen, the back key leaves the menu open
 * and power save is skipped. m_checking marks a pending check and also freezes scans; the paths
 * that end a join or a cancel reset it.
 */
#include "kv_setting_wifi.h"

#include "camera_network_rules.h"
#include "menu_list_widget_b.h"
#include "virtual_keyboard.h"

#include <QDebug>
#include <QLabel>
#include <QTimer>

kvSetting_wifi::kvSetting_wifi(QWidget* parent) : camera_network_menu(parent)
{
    setObjectName(QStringLiteral("kvSetting_wifi"));
    connect(menuList(), &MenuListWidget::listClicked, this, &kvSetting_wifi::listClicked);
    connect(menuList(), &MenuListWidget::menuExited, this, &kvSetting_wifi::menuExited);
    connect(m_keyboard, &VirtualKeyboard::newPinCodeInput, this, &kvSetting_wifi::slot_newPinCodeInput);
    connect(m_keyboard, &VirtualKeyboard::newSsidInput, this, &kvSetting_wifi::slot_newSsidInput);
    connect(m_keyboard, &VirtualKeyboard::newPasswordInput, this, &kvSetting_wifi::slot_newPasswordInput);
    m_animation = new animationWidget(this);
    m_animation->hide();
    m_connectTimer = new QTimer(this);
    m_connectTimer->setInterval(kWatchdogMs);
    connect(m_connectTimer, &QTimer::timeout, this, &kvSetting_wifi::checkCamConnect);
}

kvSetting_wifi::~kvSetting_wifi() = default;

bool kvSetting_wifi::isCurrentNetwork(const wifiInfo& record) const
{
    // The stored BSSID is upper-cased before the comparison, so a record matches only if its bssid
    // is already in upper case and its ssid is equal.
    return record.bssid == m_curBssid.toUpper() && record.ssid == m_curSsid;
}

QString kvSetting_wifi::rowText(int index) const
{
    const wifiInfo& record = m_wifiInfo[index];
    // For example, a joined network "CAM1" is shown as "[*]CAM1" and any other network by its bare
    // name.
    return isCurrentNetwork(record) ? QStringLiteral("[*]") + record.ssid : record.ssid;
}

bool kvSetting_wifi::watching() const
{
    return m_connectTimer->isActive();
}

bool kvSetting_wifi::scanFrozen() const
{
    // The list is held still while a join is watched or while the shell's answer to a check is
    // still pending.
    return watching() || m_checking != 0;
}

void kvSetting_wifi::hideIfVisible(QWidget* widget)
{
    if (widget->isVisible())
        widget->hide();
}

void kvSetting_wifi::startWatching()
{
    // The count and the animation restart at zero, so each join gets the full 30 ticks.
    m_connectCount = 0;
    m_animation->connectionAni(0);
    m_animation->show();
    m_animation->raise();
    m_connectTimer->start(kWatchdogMs);
}

void kvSetting_wifi::stopWatching()
{
    if (watching())
        m_connectTimer->stop();
    hideIfVisible(m_animation);
}

void kvSetting_wifi::showEvent(QShowEvent* event)
{
    // Scanning runs only while the menu is shown, and m_checking is cleared so that scans are not
    // left frozen from an earlier run.
    emit wifiAp_scanStart();
    m_checking = 0;
    selectFirstRow();
    QDialog::showEvent(event);
}

void kvSetting_wifi::hideEvent(QHideEvent* event)
{
    // Hiding stops the scan and closes the popups, the keyboard, the power-off screen and the
    // watchdog, so none of them remains after the menu is gone.
    emit wifiAp_scanStop();
    no_wifi()->hide();
    change_ssid_pw()->hide();
    hideIfVisible(m_keyboard);
    hideIfVisible(m_poweroff);
    stopWatching();
    QDialog::hideEvent(event);
}

void kvSetting_wifi::listClicked(int row)
{
    // When dismissPopup() reports that it handled the click, the click goes no further.
    if (dismissPopup())
        return;
    // No new join starts while one is being watched, or when no row is given.
    if (watching() || row < 0)
        return;
    const wifiInfo* record = currentRecord();
    // Clicking the network that is already joined does nothing.
    if (!record || isCurrentNetwork(*record))
        return;
    // m_checking freezes the scans until the shell answers through slot_check_new_ssid_return2.
    m_checking = 1;
    emit sig_check_new_ssid2(record->ssid);
}

void kvSetting_wifi::slot_check_new_ssid_return2()
{
    // A saved password is joined under the watchdog; a default-named network is only reported. Any
    // other answer waits here for the keyboard, which finishes through passwordInput.
    switch (settleChoice()) {
        case Choice::Saved:
            startWatching();
            emit wifiAp_selected();
            break;
        case Choice::Default:
            // The shell watches joins of default-named networks itself.
            emit wifiAp_selected();
            break;
        default:
            break;
    }
}

void kvSetting_wifi::passwordInput(QString password)
{
    // A typed password gets the same watched join as a saved one: the record is taken, the
    // password stored, then the watchdog starts.
    takeCurrent();
    m_password = password;
    startWatching();
    emit wifiAp_selected();
}

void kvSetting_wifi::checkCamConnect()
{
    ++m_connectCount;
    m_animation->connectionAni(m_connectCount);
    // Each tick advances the animation by one frame. The 30th tick, about 30 seconds after the
    // start, passes this test and drops the station.
    if (m_connectCount < kWatchdogTicks)
        return;
    qDebug() << "disconnect wifi by protocol comm timeout 30sec regardless of wifi conn ok";
    emit sig_kvSetting_disconnectWifi();
    stopWatching();
    // The join is over: the list takes scans and clicks again.
    m_checking = 0;
}

void kvSetting_wifi::camWifiConnected()
{
    stopWatching();
    emit sig_cam_wifi_connected();
    // A success stops the watchdog, notifies the shell twice and closes the menu with accept().
    emit set_kvSetting_wifi();
    accept();
}

void kvSetting_wifi::camWifiConnected_fail()
{
    stopWatching();
    m_checking = 0;
    // A failure restarts the scan and shows the wrong-password popup if the join failed.
    emit restartGetWifiScan();
    showWrongPasswordIfFailed("kvSetting_wifi::showEvent");
}

void kvSetting_wifi::menuExited()
{
    emit sig_kvSetting_wifi_hide();
    hideIfVisible(m_poweroff);
    hideIfVisible(m_animation);
    // While a join is watched, the back key hides the popups but leaves the menu open.
    if (!watching())
        accept();
}

void kvSetting_wifi::passwordInput_cancel()
{
    m_checking = 0;
    hideIfVisible(m_keyboard);
    hideIfVisible(m_animation);
    // If the keyboard was opened with m_fromSettings set, a cancel closes the whole menu and
    // clears the flag for the next opening; otherwise scanning starts again.
    if (m_keyboard->m_fromSettings) {
        m_keyboard->m_fromSettings = false;
        close();
    } else {
        emit restartGetWifiScan();
    }
}

void kvSetting_wifi::vk_longkey_event()
{
    if (!m_keyboard->isVisible())
        return;
    // The long key hides the keyboard except during PIN or new-password entry. During new-SSID
    // entry it hides the keyboard only while no PIN has been entered.
    switch (m_keyboard->m_mode) {
        case vk_layout::ModePin:
        case vk_layout::ModeNewPassword:
            return;
        case vk_layout::ModeNewSsid:
            if (!m_keyboard->m_pinCodeEntered)
                emit vk_hide_event();
            return;
        default:
            emit vk_hide_event();
            return;
    }
}

void kvSetting_wifi::slot_newPinCodeInput(QString pin)
{
    m_pinCode = pin;
    m_connectCount = 0;
    m_animation->connectionAni(0);
    m_animation->show();
    m_animation->raise();
    // The count and the animation restart at zero, but a timer that is already running is left
    // running rather than restarted.
    if (!watching())
        m_connectTimer->start(kWatchdogMs);
    emit sig_connect_pincode(pin);
}

void kvSetting_wifi::slot_newSsidInput(QString ssid)
{
    m_newSsid = ssid;
    emit sig_connect_newSsid(ssid);
}

void kvSetting_wifi::slot_newPasswordInput(QString password)
{
    m_newPassword = password;
    // The new password starts the watchdog only when it is idle. It neither resets the count nor
    // shows the animation.
    if (!watching())
        m_connectTimer->start(kWatchdogMs);
    emit sig_connect_newPassword(password);
}

void kvSetting_wifi::slot_change_ssid_pw()
{
    m_checking = 0;
    // This ends the renaming flow: it shows the network-changed popup, closes the keyboard and the
    // power-off screen, stops the watchdog and rescans.
    set_change_ssid_pw(1);
    change_ssid_pw()->show();
    change_ssid_pw()->raise();
    hideIfVisible(m_keyboard);
    hideIfVisible(m_poweroff);
    stopWatching();
    emit restartGetWifiScan();
}

void kvSetting_wifi::ombra_powerOff()
{
    // While watching, power-off stops the watchdog and leaves the keyboard as it is; otherwise it
    // hides the keyboard. In both cases the screen is then covered.
    if (watching())
        stopWatching();
    else
        hideIfVisible(m_keyboard);
    m_cover.power_off();
}

void kvSetting_wifi::ombra_powersave()
{
    // Power save is ignored while a join is watched. With the keyboard up it is passed on as
    // ombra_powersave2 instead of covering the screen.
    if (watching())
        return;
    if (m_keyboard->isVisible())
        emit ombra_powersave2();
    else
        m_cover.powersave();
}

void kvSetting_wifi::ombra_powersave_awake()
{
    // Waking mirrors power save: it is ignored while watching, and with the keyboard shown it is
    // passed on as ombra_powersave_awake2.
    if (watching())
        return;
    if (m_keyboard->isHidden())
        m_cover.awake();
    else
        emit ombra_powersave_awake2();
}
