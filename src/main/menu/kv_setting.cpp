#include "kv_setting.h"

#include "screen_placeholder.h"
#include "virtual_keyboard.h"

#include <QDebug>
#include <QKeyEvent>
#include <QSettings>
#include <QTimer>

namespace {

// A stored self-timer: 3 or 5 seconds, anything else off.
int storedTimer(const char* key)
{
    const int seconds = QSettings().value(QLatin1String(key)).toInt();
    return seconds == 3 || seconds == 5 ? seconds : 0;
}

}  // namespace

// ---- camera-network page -----------------------------------------------------

kvSetting_wifi::kvSetting_wifi(QWidget* parent)
    : QDialog(parent),
      m_keyboard(new VirtualKeyboard(this)),
      m_keyboard2(new QWidget(this)),
      m_animation(new animationWidget(this)),
      m_watchdog(new QTimer(this)),
      m_cover(this)
{
    setObjectName(QStringLiteral("kvSetting_wifi"));
    screen_placeholder::dress(this, QStringLiteral("Camera network"));
    m_keyboard->hide();
    m_keyboard2->hide();
    m_animation->hide();
    m_watchdog->setInterval(1000);
    connect(m_watchdog, &QTimer::timeout, this, &kvSetting_wifi::watchdogTick);
    connect(m_keyboard, &VirtualKeyboard::passwordInput, this, [this](const QString& password) {
        m_camWifi_password = password;
        startWatchdog();
        selected();
    });
    connect(m_keyboard, &VirtualKeyboard::newPinCodeInput, this, &kvSetting_wifi::slot_newPinCodeInput);
    connect(m_keyboard, &VirtualKeyboard::newSsidInput, this, &kvSetting_wifi::slot_newSsidInput);
    connect(m_keyboard, &VirtualKeyboard::newPasswordInput, this, &kvSetting_wifi::slot_newPasswordInput);
    connect(m_keyboard, &VirtualKeyboard::vk_qButton_need, this, &kvSetting_wifi::vk_qButton_push);
}

kvSetting_wifi::~kvSetting_wifi() = default;

bool kvSetting_wifi::pick(int row)
{
    if (row < 0 || row >= m_networks.size())
        return false;
    const wifiInfo& network = m_networks.at(row);
    m_camWifi_bssid = network.bssid;
    m_camWifi_ssid = network.ssid;
    m_camWifi_flags = network.flags;
    m_camWifi_password.clear();
    emit sig_check_new_ssid2(m_camWifi_ssid);
    return true;
}

void kvSetting_wifi::slot_check_new_ssid_return2()
{
    if (m_isNewSsid == 0) {
        startWatchdog();
        selected();
        return;
    }
    if (isPairingNetwork(m_camWifi_ssid)) {
        m_camWifi_password = QStringLiteral("vantuslim");
        selected();
        return;
    }
    m_keyboard->m_mode = VirtualKeyboard::ModePassword;
    m_keyboard->show();
}

void kvSetting_wifi::selected()
{
    emit wifiAp_selected();
}

void kvSetting_wifi::startWatchdog()
{
    m_watchdogCount = 0;
    m_animation->show();
    if (!m_watchdog->isActive())
        m_watchdog->start();
}

void kvSetting_wifi::watchdogTick()
{
    ++m_watchdogCount;
    m_animation->connectionAni(m_watchdogCount);
    if (m_watchdogCount < kWatchdogTicks)
        return;
    qDebug() << "disconnect wifi by protocol comm timeout 30sec regardless of wifi conn ok";
    emit sig_kvSetting_disconnectWifi();
    m_watchdog->stop();
    m_animation->hide();
}

void kvSetting_wifi::camWifiConnected_fail()
{
    m_watchdog->stop();
    m_animation->hide();
    emit restartGetWifiScan();
    m_ngPopupShown = m_failCode == 11;
}

void kvSetting_wifi::camWifiConnected()
{
    if (m_watchdog->isActive()) {
        m_watchdog->stop();
        m_animation->hide();
    }
    emit sig_cam_wifi_connected();
    accept();
}

void kvSetting_wifi::getWifiInfo(int count, wifiInfo* first)
{
    m_networks.clear();
    for (int i = 0; first && i < count; ++i)
        m_networks.append(first[i]);
}

void kvSetting_wifi::current_network_info(QString, QString) {}

void kvSetting_wifi::slot_change_ssid_pw()
{
    m_keyboard->hide();
    m_keyboard2->hide();
    m_watchdog->stop();
    m_animation->hide();
    emit restartGetWifiScan();
}

void kvSetting_wifi::slot_newPinCodeInput(QString pin)
{
    m_pinCode = pin;
    m_watchdogCount = 0;
    m_animation->show();
    if (!m_watchdog->isActive())
        m_watchdog->start();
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
    if (!m_watchdog->isActive())
        m_watchdog->start();
    emit sig_connect_newPassword(password);
}

void kvSetting_wifi::vk_longkey_event() {}

void kvSetting_wifi::ombra_powerOff()
{
    qDebug() << "kvSetting_wifi::ombra_powerOff :";
    m_keyboard->hide();
    m_cover.power_off();
}

void kvSetting_wifi::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    emit wifiAp_scanStart();
}

void kvSetting_wifi::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    emit wifiAp_scanStop();
}

// ---- self-timers -----------------------------------------------------------------

kvSetting_timer::kvSetting_timer(QObject* parent) : QObject(parent) {}

int kvSetting_timer::getVideoRecordTimer() const
{
    return storedTimer("/kv_player/video_timer");
}

int kvSetting_timer::getPhotoRecordTimer() const
{
    return storedTimer("/kv_player/photo_timer");
}

// ---- system information ------------------------------------------------------------

systemInfo::systemInfo(QWidget* parent) : QWidget(parent), m_cover(this)
{
    setObjectName(QStringLiteral("systemInfo"));
    screen_placeholder::dress(this, QStringLiteral("System information"));
}

void systemInfo::ombra_powersave()
{
    m_cover.powersave();
}

void systemInfo::ombra_powersave_awake()
{
    m_cover.awake();
}

// ---- root -------------------------------------------------------------------------

kvSetting::kvSetting(QWidget* parent, camera* cam)
    : QDialog(parent),
      m_kvSetting_wifi(new kvSetting_wifi(this)),
      m_kvSetting_timer(new kvSetting_timer(this)),
      m_systemInfo(new systemInfo(this)),
      m_camera(cam),
      m_cover(this)
{
    setObjectName(QStringLiteral("kvSetting"));
    screen_placeholder::dress(this, QStringLiteral("Device settings"));
    m_kvSetting_wifi->hide();
    m_systemInfo->hide();
}

kvSetting::~kvSetting() = default;

void kvSetting::ombra_powersave()
{
    if (m_systemInfo->isVisible())
        m_systemInfo->ombra_powersave();
    else
        m_cover.powersave();
}

void kvSetting::ombra_powersave_awake()
{
    if (m_systemInfo->isVisible())
        m_systemInfo->ombra_powersave_awake();
    else
        m_cover.awake();
}

void kvSetting::ombra_powerOff()
{
    qDebug() << "kvSetting::ombra_powerOff :";
    if (m_kvSetting_wifi->isVisible()) {
        m_kvSetting_wifi->ombra_powerOff();
        return;
    }
    m_systemInfo->hide();
    m_cover.power_off();
}

void kvSetting::vk_longkey_event()
{
    m_kvSetting_wifi->vk_longkey_event();
}

void kvSetting::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    emit kvSetting_show();
}

void kvSetting::hideEvent(QHideEvent* event)
{
    m_systemInfo->hide();
    QDialog::hideEvent(event);
    emit kvSetting_hide();
}

void kvSetting::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_D) {
        hide();
        return;
    }
    QDialog::keyReleaseEvent(event);
}
