// MainWidget: when the camera's live picture is asked for and shown, what
// shows in its place when it cannot be, and the player's reports.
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
#include "power_off_menu.h"
#include "preview_widget.h"
#include "select_network.h"
#include "setting_top.h"
#include "setting_top_hero4.h"
#include "view_widget.h"
#include "virtual_keyboard.h"
#include "wifi.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

using namespace remote_rules;

namespace {

// Restarts of the live picture after its end or a failed reopening before
// the Wi-Fi link is dropped and built again.
constexpr int kMediaRetryLimit = 5;
constexpr int kRestartPauseMs = 100;

}  // namespace

// Hides only the settings screens, the Wi-Fi page and its keyboard; grid, player and animation are
// left to the callers.
void MainWidget::hideMenus()
{
    kvSetting_wifi* page = m_kvSetting->m_wifi;
    for (QWidget* menu : {static_cast<QWidget*>(m_settingTop), static_cast<QWidget*>(m_settingTop_hero4),
                          static_cast<QWidget*>(m_kvSetting), static_cast<QWidget*>(page),
                          static_cast<QWidget*>(page->m_keyboard)}) {
        if (menu->isVisible())
            menu->hide();
    }
}

void MainWidget::startPowersaveTick()
{
    // The guard keeps a running timer from being restarted, which would push back its next tick.
    if (!m_powersaveTimer->isActive())
        m_powersaveTimer->start(kTickMs);
}

// Sleeps on the calling thread, so no events are handled for ms milliseconds.
void MainWidget::pauseGui(int ms)
{
    QThread::msleep(ulong(ms));
}

bool MainWidget::videoViewShown() const
{
    // m_viewWidget may be null, so it is checked before isVisible.
    return m_previewWidget->m_viewWidget && m_previewWidget->m_viewWidget->isVisible();
}

bool MainWidget::getisPB()
{
    return m_kvThumbnail->isVisible() || m_kvPlayback->isVisible() ||
           (videoViewShown() && m_displayMode == displayMode_Playback);
}

// Power save stops, and the call ends in playback. Without Wi-Fi the camera counts as powered on.
// With Wi-Fi, HERO4 models use m_power_on_seen and others use the "OFF" report. After the screens
// reset, one branch runs: no streaming shows no-preview, powered off shows PowerDown, a stopped
// preview or invalid frame starts one, else only busy clears.
void MainWidget::startPreview()
{
    kv_powersave_stop();
    if (getisPB()) {
        qDebug() << __func__ << ": Cancel preview because current mode is pb.";
        return;
    }
    bool poweredOff = false;
    if (wifiAssociated()) {
        if (isHero4Model(m_camera->getCurrentModel()))
            poweredOff = !m_camera->m_commserver_hero4->m_power_on_seen;
        else
            poweredOff = m_camera->getCurrentCamPowerOn() == QLatin1String("OFF");
    }
    m_displayMode = displayMode_Camera_OSD;
    m_osdShow = true;
    m_tagOnly = false;
    hideMenus();
    for (QWidget* screen : {static_cast<QWidget*>(m_animationWidget), static_cast<QWidget*>(m_kvThumbnail),
                            static_cast<QWidget*>(m_kvPlayback), static_cast<QWidget*>(m_clockWidget)})
        screen->hide();
    repaint();
    // Streaming is checked first, so a camera that does not stream shows no-preview even when
    // powered off.
    if (m_camera->getCurrentStreaming(1, 1) == 0) {
        qDebug() << "MainWidget::startPreview:m_camera->getCurrentStreaming(1, 1)";
        m_isbusy = false;
        startPowersaveTick();
        m_osdWidget->setDisplayNoPreview();
        m_osdWidget->show();
        setLed();
    } else if (poweredOff) {
        startPowersaveTick();
        m_osdWidget->hide();
        m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_PowerDown);
        m_previewWidget->show();
    } else if (m_previewWidget->getCameraStatus() != previewWidget::cameraPreviewMode_Preview ||
               m_invalidFrame) {
        if (m_camera->getIsRecording() == QLatin1String("O"))
            setLed();
        slot_preview_start();
    } else {
        m_isbusy = false;
    }
    if (m_animationWidget->isVisible())
        m_animationWidget->hide();
}

// Returns in SETTING mode, and also when camera power is not "ON", clearing busy both times. With
// streaming it starts HERO4 streaming and shows the preview; without it the no-preview OSD shows.
void MainWidget::slot_preview_start()
{
    qDebug() << "preview start!!";
    if (m_camera->getCurrentMode() == QLatin1String("SETTING")) {
        m_isbusy = false;
        return;
    }
    if (m_isPowerSave)
        kv_powersave_awake();
    hideMenus();
    m_animationWidget->hide();
    update_cameraInfo();
    repaint();
    m_osdWidget->hide();
    // An already running player only clears busy; the checks below still run.
    if (m_previewWidget->isPlaying())
        m_isbusy = false;
    if (m_camera->getCurrentCamPowerOn() != QLatin1String("ON")) {
        m_isbusy = false;
        return;
    }
    if (m_camera->getCurrentStreaming(1, 1) != 0) {
        m_camera->hero4_streaming_show();
        m_displayMode = displayMode_Camera_OSD;
        m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_Preview);
        m_previewWidget->show();
    } else {
        m_isbusy = false;
        startPowersaveTick();
        m_osdWidget->setDisplayNoPreview();
        m_osdWidget->show();
    }
}

void MainWidget::slot_start_show()
{
    qDebug() << "slot_start_show:m_displayMode:" << m_displayMode;
    // Returns during playback, clock or later display modes, the power-off menu, the top settings
    // screens, or when the Wi-Fi page's SSID is the default name.
    if (getisPB() || m_displayMode >= displayMode_Clock || m_powerOffMenu->isVisible() ||
        m_settingTop->isVisible() || m_settingTop_hero4->isVisible() ||
        camera_network::isDefaultNamed(m_kvSetting->m_wifi->m_ssid))
        return;
    kv_powersave_stop();
    // Power save is already stopped here, so with m_isFirstCheck set this call leaves the tick
    // off.
    if (m_isFirstCheck)
        return;
    const QString mode = m_camera->getCurrentMode();
    // contains() matches these words anywhere in the mode string. The camera's own mode name shows
    // with tag-only OSD and streaming stopped.
    if (mode.contains(QLatin1String("SETTING")) || mode.contains(QLatin1String("PLAYBACK"))) {
        m_displayMode = displayMode_OSD_Off;
        m_osdShow = false;
        m_tagOnly = true;
        m_camera->hero4_streaming_stop();
        startPowersaveTick();
        m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_NoPreview);
        m_previewWidget->hide();
        m_clockWidget->hide();
        update_cameraInfo();
        repaint();
        m_osdWidget->setCameraMode(mode);
        m_osdWidget->show();
        if (m_animationWidget->isVisible())
            m_animationWidget->hide();
        return;
    }
    startPreview();
}

// ---- the player's reports -----------------------------------------------------------

void MainWidget::slot_start_play()
{
    // In Playback mode the reports belong to a grid video, so preview state is untouched; start
    // and stop mark busy until a completion report clears it.
    if (m_displayMode == displayMode_Playback)
        return;
    qDebug() << "MainWidget::slot_start_play";
    m_isbusy = true;
}

void MainWidget::slot_stop_play()
{
    if (m_displayMode == displayMode_Playback)
        return;
    qDebug() << "MainWidget::slot_stop_play";
    m_isbusy = true;
}

void MainWidget::slot_complete_start_play()
{
    // The retry count resets even in Playback mode; only a successful start ends a run of
    // failures.
    m_mediaRetryCount = 0;
    if (m_displayMode == displayMode_Playback)
        return;
    m_mediaStatus = 0;
    m_isbusy = false;
}

// The view is hidden and the GUI paused kRestartPauseMs before the restart.
void MainWidget::slot_processing_invalid_frame()
{
    if (m_displayMode == displayMode_Playback)
        return;
    qDebug() << "MainWidget::slot_processing_invalid_frame";
    m_previewWidget->hideViewWidget();
    m_invalidFrame = true;
    pauseGui(kRestartPauseMs);
    m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_Starting);
    startPreview();
}

void MainWidget::slot_finished_streaming()
{
    if (m_displayMode == displayMode_Playback)
        return;
    m_isbusy = false;
    // Without Wi-Fi nothing is shown here; with it the OSD reports a bad Wi-Fi link.
    if (!wifiAssociated()) {
        qDebug() << "slot_finished_streaming::WIFI DISCONNECT";
        return;
    }
    qDebug() << "slot_finished_streaming::WIFI CONNECT";
    m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_NoPreview);
    m_previewWidget->hideViewWidget();
    m_previewWidget->hide();
    m_osdWidget->setWifiConnectionBad();
    m_osdWidget->show();
}

void MainWidget::slot_complete_stop_play()
{
    qDebug() << "slot_complete_stop_play m_displayMode=>" << m_displayMode;
    if (m_displayMode == displayMode_Playback) {
        // The camera video from the grid has ended: back to the grid.
        startPowersaveTick();
        m_isPbVideo = false;
        repaint();
        m_previewWidget->closeRenderer();
        m_previewWidget->hideViewWidget();
        m_previewWidget->hide();
        if (!m_isPoweringOff && !m_isThumbnailClosed)
            m_kvThumbnail->show();
        return;
    }
    m_mediaStatus = 0;
    m_isbusy = false;
    viewWidget* view = m_previewWidget->m_viewWidget;
    // A restart is made only when the view has one pending (m_restartPending == 1).
    if (view && view->m_restartPending == 1) {
        m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_Starting);
        qDebug() << "slot_complete_stop_play::START REC";
        startPreview();
    }
}

// Status is stored even in Playback mode. Status 8 clears busy. Status 7 and kStreamFailedStatus
// count a retry, with Wi-Fi associated and display mode at most OSD_Off. Example: failures 1 to 5
// pause and restart the preview; the 6th makes 6 > 5, resets the count and drops Wi-Fi.
void MainWidget::slot_mediastatus_changed(int status)
{
    m_mediaStatus = status;
    if (m_displayMode == displayMode_Playback)
        return;
    if (status == 8) {
        m_isbusy = false;
        return;
    }
    if (status != 7 && status != previewWidget::kStreamFailedStatus)
        return;
    if (!wifiAssociated() || m_displayMode > displayMode_OSD_Off)
        return;
    ++m_mediaRetryCount;
    if (m_mediaRetryCount > kMediaRetryLimit) {
        m_mediaRetryCount = 0;
        m_wifi->disconnectWifi();
        return;
    }
    pauseGui(kRestartPauseMs);
    m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_Starting);
    startPreview();
}

// ---- slots that nothing connects --------------------------------------------------

void MainWidget::slot_preview_not_supported()
{
    // Wakes the display, restarts the tick and replaces the live picture with the no-preview OSD.
    qDebug() << "MainWidget::slot_preview_not_supported";
    if (m_isPowerSave)
        kv_powersave_awake();
    startPowersaveTick();
    m_isbusy = false;
    m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_NoPreview);
    m_previewWidget->hideViewWidget();
    m_previewWidget->hide();
    m_osdWidget->setDisplayNoPreview();
    m_osdWidget->show();
}

// Busy always clears. Only HERO4 models act: -99 starts the preview again. -100 stops streaming
// and clears m_power_on_seen, so startPreview treats the camera as powered off, then goes to the
// powerdown screen. Other values do nothing more.
void MainWidget::slot_forced_stop_read(int waitHero4Streaming)
{
    m_isbusy = false;
    if (!isHero4Model(m_camera->getCurrentModel()))
        return;
    if (waitHero4Streaming == -99) {
        slot_preview_start();
    } else if (waitHero4Streaming == -100) {
        qDebug() << "<<<<<<<<<<<<<<You should check gopro cam firstly.>>>>>>>>>>>>>>>>>>";
        m_camera->hero4_streaming_stop();
        m_camera->m_commserver_hero4->m_power_on_seen = false;
        slot_goto_powerdown();
    }
}

// Same as slot_preview_start.
void MainWidget::slot_check_streaming()
{
    slot_preview_start();
}

void MainWidget::replay() {}
