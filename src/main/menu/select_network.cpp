#include "select_network.h"

#include "screen_placeholder.h"
#include "virtual_keyboard.h"

#include <QDebug>
#include <QKeyEvent>

selectNetwork::selectNetwork(QWidget* parent)
    : QDialog(parent), m_keyboard(new VirtualKeyboard(this)), m_cover(this)
{
    setObjectName(QStringLiteral("selectNetwork"));
    screen_placeholder::dress(this, QStringLiteral("Camera networks"));
    m_keyboard->hide();
    connect(m_keyboard, &VirtualKeyboard::passwordInput, this, &selectNetwork::passwordTyped);
    connect(m_keyboard, &VirtualKeyboard::vk_qButton_need, this, &selectNetwork::vk_qButton_push);
    connect(m_keyboard, &QDialog::rejected, this, &selectNetwork::restartGetWifiScan);
}

selectNetwork::~selectNetwork() = default;

bool selectNetwork::pick(int row)
{
    if (row < 0 || row >= m_networks.size())
        return false;
    const wifiInfo& network = m_networks.at(row);
    m_camWifi_bssid = network.bssid;
    m_camWifi_ssid = network.ssid;
    m_camWifi_flags = network.flags;
    m_camWifi_password.clear();
    m_picking = true;
    emit sig_check_new_ssid(m_camWifi_ssid);
    return true;
}

void selectNetwork::slot_check_new_ssid_return()
{
    if (m_isNewSsid == 0) {
        m_picking = false;
        accept();
        return;
    }
    if (isPairingNetwork(m_camWifi_ssid)) {
        m_camWifi_password = QLatin1String(kPairingPassword);
        m_picking = false;
        accept();
        return;
    }
    m_keyboard->m_mode = VirtualKeyboard::ModePassword;
    m_keyboard->show();
}

void selectNetwork::passwordTyped(const QString& password)
{
    m_camWifi_password = password;
    m_picking = false;
    accept();
}

void selectNetwork::camWifiConnected()
{
    m_picking = false;
    reject();
}

void selectNetwork::getWifiInfo(int count, wifiInfo* first)
{
    if (m_picking)
        return;
    m_networks.clear();
    for (int i = 0; first && i < count; ++i)
        m_networks.append(first[i]);
    m_noNetworkShown = count < 1;
}

void selectNetwork::current_network_info(QString, QString) {}

void selectNetwork::vk_longkey_event() {}

void selectNetwork::ombra_powersave()
{
    m_cover.powersave();
}

void selectNetwork::ombra_powersave_awake()
{
    m_cover.awake();
}

void selectNetwork::ombra_powerOff()
{
    qDebug() << "selectNetwork::ombra_powerOff :";
    if (m_keyboard->isVisible())
        m_keyboard->hide();
    m_cover.power_off();
}

void selectNetwork::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_ngPopupShown = m_failCode == 11;
}

void selectNetwork::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_D) {
        m_picking = false;
        reject();
        return;
    }
    QDialog::keyReleaseEvent(event);
}
