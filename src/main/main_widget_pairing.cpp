// MainWidget: pairing a HERO4 camera by the PIN it shows and giving its
// network a new name and password.  The keyboard of the camera network
// settings page takes PIN, name and password; the camera's pairing link
// sends the requests.  No PIN, name or password reaches the log.
#include "camera.h"
#include "camera_pairing.h"
#include "cover_widgets.h"
#include "kv_setting.h"
#include "kv_setting_wifi.h"
#include "main_widget.h"
#include "virtual_keyboard.h"
#include "wifi.h"

#include <QDebug>
#include <QTimer>

namespace {

void hideIfVisible(QWidget* widget)
{
    if (widget->isVisible())
        widget->hide();
}

}  // namespace

void MainWidget::stopSettingsWatchdog()
{
    kvSetting_wifi* page = m_kvSetting->m_wifi;
    if (page->m_connectTimer->isActive())
        page->m_connectTimer->stop();
}

void MainWidget::askForNetworkText(int mode, const QString& prompt, bool hideFirst)
{
    VirtualKeyboard* keyboard = m_kvSetting->m_wifi->m_keyboard;
    keyboard->m_mode = mode;
    keyboard->m_firstShow = 1;  // no shutter relay at this showing
    keyboard->m_prompt = prompt;
    if (hideFirst)
        hideIfVisible(keyboard);
    stopSettingsWatchdog();
    hideIfVisible(m_animationWidget);
    if (keyboard->isHidden())
        keyboard->show();
}

void MainWidget::slot_connect_pincode(QString pin)
{
    qDebug() << "MainWidget::slot_connect_pincode";
    hideIfVisible(m_kvSetting->m_wifi->m_keyboard);
    hero4_pairing* pairing = m_camera->m_hero4_pairing;
    // The pairing link refuses anything but digits; it sends nothing then,
    // and the settings page's watchdog ends the wait.
    pairing->m_pair_start_request = hero4_pairing::pairStartRequest(pin);
    pairing->m_pair_finish_request = hero4_pairing::pairFinishRequest(pin);
    if (!pairing->connectToGopro())
        qWarning() << "MainWidget::slot_connect_pincode: the pairing requests were not sent";
}

void MainWidget::slot_new_ssid_setting()
{
    qDebug() << "MainWidget::slot_new_ssid_setting";
    askForNetworkText(vk_layout::ModeNewSsid, QStringLiteral("Set SSID Please"), false);
}

void MainWidget::slot_new_password_setting(QString)
{
    qDebug() << "MainWidget::slot_new_password_setting";
    askForNetworkText(vk_layout::ModeNewPassword, QStringLiteral("Set Password Please"), true);
}

void MainWidget::slot_connect_ssid_password(QString)
{
    qDebug() << "MainWidget::slot_connect_ssid_password";
    kvSetting_wifi* page = m_kvSetting->m_wifi;
    const QString request = hero4_pairing::renameRequest(page->m_newSsid, page->m_newPassword);
    const bool renamed = m_camera->m_hero4_pairing->set_new_passwordInput(request);
    m_wifi->disconnectWifi();
    if (!renamed) {
        // The camera keeps its old name: the user is back at the network
        // list without the "network changed" message.
        qWarning() << "MainWidget::slot_connect_ssid_password: the camera network was not renamed";
        returnToNetworkList();
        return;
    }
    emit sig_change_ssid_pw();
}

void MainWidget::slot_pincode_fail()
{
    qDebug() << "MainWidget::slot_pincode_fail";
    m_wifi->disconnectWifi();
    returnToNetworkList();
}

void MainWidget::returnToNetworkList()
{
    kvSetting_wifi* page = m_kvSetting->m_wifi;
    hideIfVisible(page->m_keyboard);
    stopSettingsWatchdog();
    hideIfVisible(m_animationWidget);
    hideIfVisible(m_kvSetting);
    hideIfVisible(page);
    if (m_kvSetting->isHidden()) {
        m_kvSetting->m_model = m_camera->getCurrentModel();
        m_kvSetting->show();
    }
    // Showing the page starts its scan.
    if (page->isHidden())
        page->show();
}
