// MainWidget: power save, the backlight, the remote's battery and USB power,
// the camera powering down, and the device's power-off and reboot.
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
#include "platform.h"
#include "power_off.h"
#include "power_off_menu.h"
#include "preview_widget.h"
#include "select_network.h"
#include "setting_top.h"
#include "setting_top_hero4.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "view_widget.h"
#include "virtual_keyboard.h"
#include "wifi.h"

#include <QDebug>
#include <QTimer>

using namespace remote_rules;

namespace {

// Ticks without activity before the display goes dark.
constexpr int kPowersaveTicks = 29;
constexpr int kPowerOffPictureMs = 1000;

}  // namespace

// Runs once per power-save tick, since startPowersaveTick starts the timer at kTickMs. While dark,
// each tick flips m_ledBlink; when recording status is "X" the LED alternates between 3 and 0, so
// it blinks. While awake, ticks are counted until the display goes dark.
void MainWidget::kv_powersave_handler()
{
    qDebug() << "MainWidget::kv_powersave_handler:" << m_powersaveCount;
    if (m_isPowerSave) {
        m_powersaveCount = 0;
        if (m_camera->getIsRecording() == QLatin1String("X"))
            m_gpio->set_gpio_2color_led(m_ledBlink == 1 ? 3 : 0);
        m_ledBlink = m_ledBlink == 1 ? 0 : 1;
        return;
    }
    // Example: the count starts at 0, ticks 1 to 29 return here, and the 30th makes it 30 > 29, so
    // the display darkens after about 30 ticks of kTickMs.
    if (++m_powersaveCount <= kPowersaveTicks)
        return;
    m_powersaveCount = 0;
    m_isPowerSave = 1;
    // The level is saved so kv_powersave_awake can restore it; level 2 is used while dark.
    m_savedBacklight = m_gpio->get_gpio_lcd_backlight();
    m_gpio->set_gpio_lcd_backlight(2);
    // Only the first visible screen in this order is told. kv_powersave_awake checks the same
    // order, so the matching awake signal reaches the same screen.
    if (m_selectNetwork->isVisible()) {
        emit ombra_powersave1();
    } else if (m_kvSetting->isVisible()) {
        emit ombra_powersave2();
    } else if (m_settingTop->isVisible()) {
        emit ombra_powersave3();
    } else if (m_kvThumbnail->isVisible()) {
        emit ombra_powersave4();
    } else if (m_settingTop_hero4->isVisible()) {
        emit ombra_powersave5();
    } else {
        qDebug() << "m_poweroffWidget->black_show()";
        if (m_powerOffMenu->isVisible()) {
            m_powerOffMenu->power_off_menu_black_show();
        } else {
            m_poweroffWidget->black_show();
            m_poweroffWidget->show();
            m_poweroffWidget->raise();
        }
    }
}

// Goes dark at once, with no tick counting and no screen signals; only the backlight changes.
void MainWidget::kv_powersave()
{
    m_powersaveCount = 0;
    m_isPowerSave = 1;
    m_savedBacklight = m_gpio->get_gpio_lcd_backlight();
    m_gpio->set_gpio_lcd_backlight(2);
}

// Restores the backlight saved when the display went dark. While recording status is "X", the LED
// gets 1 with Wi-Fi associated and 2 without.
void MainWidget::kv_powersave_awake()
{
    qDebug() << "MainWidget::kv_powersave_awake:" << m_savedBacklight;
    if (m_camera->getIsRecording() == QLatin1String("X"))
        m_gpio->set_gpio_2color_led(wifiAssociated() ? 1 : 2);
    if (m_selectNetwork->isVisible())
        emit ombra_powersave_awake1();
    else if (m_kvSetting->isVisible())
        emit ombra_powersave_awake2();
    else if (m_settingTop->isVisible())
        emit ombra_powersave_awake3();
    else if (m_kvThumbnail->isVisible())
        emit ombra_powersave_awake4();
    else if (m_settingTop_hero4->isVisible())
        emit ombra_powersave_awake5();
    else if (m_powerOffMenu->isVisible())
        m_powerOffMenu->power_off_menu_black_hide();
    else
        m_poweroffWidget->hide();
    m_gpio->set_gpio_lcd_backlight(m_savedBacklight);
    m_isPowerSave = 0;
}

// After this the tick timer is off, so nothing darkens the display until startPowersaveTick runs
// again.
void MainWidget::kv_powersave_stop()
{
    qDebug() << "MainWidget::kv_powersave_stop:";
    if (m_isPowerSave)
        kv_powersave_awake();
    m_powersaveTimer->stop();
    m_isPowerSave = 0;
    m_powersaveCount = 0;
}

void MainWidget::slot_change_lcd_backlight(int level)
{
    qDebug() << "slot=>" << level;
    m_gpio->set_gpio_lcd_backlight(level);
}

// m_camPowerDown is set on every call. The rest runs only once while the preview is already in
// PowerDown, so repeated reports do not reset the screens again. It closes menus, the grid and the
// player, resets display flags to camera OSD and shows the preview widget.
void MainWidget::slot_goto_powerdown()
{
    qDebug() << "slot_goto_powerdown";
    m_wifi->m_camPowerDown = 1;
    if (m_previewWidget->getCameraStatus() == previewWidget::cameraPreviewMode_PowerDown)
        return;
    if (m_isPowerSave)
        kv_powersave_awake();
    if (m_camConnectTimer->isActive())
        m_camConnectTimer->stop();
    startPowersaveTick();
    kvSetting_wifi* page = m_kvSetting->m_wifi;
    for (QWidget* screen : {static_cast<QWidget*>(m_settingTop), static_cast<QWidget*>(m_settingTop_hero4),
                            static_cast<QWidget*>(m_kvSetting), static_cast<QWidget*>(m_animationWidget),
                            static_cast<QWidget*>(page), static_cast<QWidget*>(page->m_keyboard)}) {
        if (screen->isVisible())
            screen->hide();
    }
    // Grid data is closed even when the grid is hidden, and cleared after the grid and player are
    // closed.
    m_kvThumbnail->closeData();
    if (m_kvThumbnail->isVisible()) {
        emit sig_close_thumbnail();
        m_kvThumbnail->hide();
    }
    if (m_kvPlayback->isVisible()) {
        emit sig_close_playback();
        m_kvPlayback->hide();
    }
    m_kvThumbnail->clear_thumbnail_data();
    m_displayMode = displayMode_Camera_OSD;
    m_pbDeletePopup = 0;
    m_pbDeleteYes = 0;
    m_osdShow = true;
    m_tagOnly = false;
    m_isPbVideo = false;
    repaint();
    m_camera->timerRestart(0);
    m_clockWidget->hide();
    m_osdWidget->hide();
    m_previewWidget->hideViewWidget();
    m_isbusy = false;
    qDebug() << "setCameraStatus(cameraPreviewMode_PowerDown)";
    // With the pairing network chosen, the preview shows NoPreview rather than PowerDown.
    m_previewWidget->setCameraStatus(chosenNetworkIsPairing() ? previewWidget::cameraPreviewMode_NoPreview
                                                              : previewWidget::cameraPreviewMode_PowerDown);
    m_previewWidget->show();
    m_gpio->set_gpio_2color_led(wifiAssociated() ? 1 : 2);
}

// SD changes are forwarded only during playback (grid, player or grid video shown), and the
// display is woken first.
void MainWidget::slot_sd_status_is_changed(int code)
{
    if (!getisPB())
        return;
    if (m_isPowerSave)
        kv_powersave_awake();
    emit sig_thumbnail_sd_status_change(code);
}

void MainWidget::showBattery()
{
    // The level goes to the first visible of grid and player, else to the OSD.
    if (m_kvThumbnail->isVisible())
        m_kvThumbnail->set_bat_lv(m_kvBattery);
    else if (m_kvPlayback->isVisible())
        m_kvPlayback->set_bat_lv(m_kvBattery);
    else
        m_osdWidget->setKvBattery(m_kvBattery);
}

// Any USB report counts as activity outside screen-save mode: it wakes the display, or else
// restarts the darkening count. '0' takes the level from the lradc, '1' uses 4, and any other
// character keeps the old level but still redraws.
void MainWidget::slot_usb_state(char state)
{
    if (m_displayMode != displayMode_Screen_Save) {
        if (m_isPowerSave)
            kv_powersave_awake();
        else
            m_powersaveCount = 0;
    }
    if (state == '0') {
        qDebug() << "USB DISCONNECTED !!!";
        m_kvBattery = m_lradc->level;
    } else if (state == '1') {
        qDebug() << "USB CONNECTED !!!";
        m_kvBattery = 4;
    }
    showBattery();
    repaint();
}

void MainWidget::slot_lradc_state_change(int level)
{
    qDebug() << "slot_lradc_state_change param1=>" << level;
    m_kvBattery = level;
    showBattery();
    // A negative level from the lradc shuts the device down instead of redrawing.
    if (level < 0)
        PowerOff();
    else
        repaint();
}

void MainWidget::slot_show_power_off_widget()
{
    startPowersaveTick();
    m_powerOffMenu->show();
    m_powerOffMenu->raise();
    m_powerOffMenu->activateWindow();
}

// Does nothing during a remote power-off. A paused live picture is unpaused after its queued
// packets are cleared. During playback only the pause state and frame are redrawn. Otherwise the
// OSD shows when the camera is in SETTING or PLAYBACK mode or not streaming, else the preview
// restarts.
void MainWidget::slot_hide_power_off_widget()
{
    if (m_powerOffMenu->m_isRemotePowerOff)
        return;
    viewWidget* view = m_previewWidget->m_viewWidget;
    if (m_previewWidget->getCameraStatus() == previewWidget::cameraPreviewMode_Preview && view &&
        view->m_pause_toggle) {
        view->m_pause_toggle = 0;
        view->clearPacket();
        view->m_player->togglePause();
    }
    if (getisPB()) {
        if (view)
            view->pb_pause_state_init();
        m_previewWidget->drawframe();
        return;
    }
    const QString mode = m_camera->getCurrentMode();
    if (mode == QLatin1String("SETTING") || mode == QLatin1String("PLAYBACK") ||
        m_camera->getCurrentStreaming(1, 1) == 0) {
        if (m_osdWidget->isHidden())
            m_osdWidget->show();
        return;
    }
    if (m_previewWidget->isHidden())
        m_previewWidget->show();
    startPreview();
}

void MainWidget::slot_ombra_power_on_off()
{
    PowerOff();
}

// m_isPoweringOff is read by slot_complete_stop_play to keep the grid hidden. When a menu screen
// is visible, only its signal is sent and no timer starts here. Otherwise every screen is hidden,
// and the power-off picture shows for kPowerOffPictureMs before slot_kv_powerdown.
void MainWidget::PowerOff()
{
    qDebug() << "MainWidget::PowerOff";
    power_off::unload_backlight_driver(kToolWaitMs);
    power_off::blink_red([this](int state) { m_gpio->set_gpio_2color_led(state); });
    m_isPoweringOff = 1;
    if (m_selectNetwork->isVisible()) {
        emit ombra_powerOff1();
        return;
    }
    if (m_kvSetting->isVisible()) {
        emit ombra_powerOff2();
        return;
    }
    if (m_settingTop->isVisible()) {
        emit ombra_powerOff3();
        return;
    }
    if (m_settingTop_hero4->isVisible()) {
        emit ombra_powerOff4();
        return;
    }
    m_clockWidget->hide();
    m_previewWidget->hideViewWidget();
    m_previewWidget->hide();
    m_osdWidget->hide();
    m_kvThumbnail->closeData();
    m_kvThumbnail->hide();
    m_kvPlayback->hide();
    m_poweroffWidget->poweroff_show();
    m_poweroffWidget->show();
    m_poweroffWidget->raise();
    QTimer::singleShot(kPowerOffPictureMs, this, &MainWidget::slot_kv_powerdown);
}

void MainWidget::slot_kv_powerdown()
{
    m_poweroffWidget->black_show();
    // The screen goes black before sync and power-off.
    power_off::sync_and_power_off(kToolWaitMs);
}

// Shows the power-off display on the OSD, blinks red and sets the LCD reset line to 0. It then
// runs sync and reboot in that order, each given kToolWaitMs.
void MainWidget::systemReboot()
{
    qDebug() << "systemReboot";
    m_clockWidget->hide();
    m_previewWidget->hideViewWidget();
    m_previewWidget->hide();
    m_osdWidget->setDisplayPowerOff();
    m_osdWidget->show();
    power_off::blink_red([this](int state) { m_gpio->set_gpio_2color_led(state); });
    m_gpio->set_gpio_lcd_rst(0);
    platform::runTool(QStringLiteral("sync"), {}, kToolWaitMs);
    platform::runTool(QStringLiteral("/sbin/reboot"), {}, kToolWaitMs);
}
