// MainWidget: the routing of the three keys, the display modes, the camera
// modes and sub-modes, and the hand-off to and from the settings menus.
#include "camera.h"
#include "clock_widget.h"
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
#include "sunxi_gpio.h"
#include "system_info.h"
#include "top_screen.h"
#include "view_widget.h"
#include "virtual_keyboard.h"
#include "wifi.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <QWindow>

using namespace remote_rules;

namespace {

// The Qt key each hardware key stands for: shutter, mode, display.
const Qt::Key kKeys[3] = {Qt::Key_S, Qt::Key_M, Qt::Key_D};

// True only for the five capture modes, compared exactly and case-sensitively. shutterReleased
// uses it so the shutter acts only in these modes, while SETTING gets its own branch and any other
// mode string, such as PLAYBACK, makes a short shutter do nothing.
bool isCaptureMode(const QString& mode)
{
    return mode == QLatin1String("VIDEO") || mode == QLatin1String("PHOTO") ||
           mode == QLatin1String("BURST") || mode == QLatin1String("TIMELAPSE") ||
           mode == QLatin1String("MULTISHOT");
}

}  // namespace

// ---- routing -----------------------------------------------------------------------

void MainWidget::gpio_key_event(int key, char state)
{
    // The index is range-checked here, but the state checks run first. A bad key with a bad state
    // is therefore logged with the wording that names the state.
    const bool valid = key >= 0 && key < 3;
    // A state of '2' is dropped silently before any other check, whatever the key index.
    if (state == '2')
        return;
    // Only '1' and '0' go further. They are passed to the routing as press and release ('1' is the
    // press).
    if (state != '0' && state != '1') {
        qDebug() << (valid ? "MainWidget::gpio_key_event type not valid!"
                           : "MainWidget::gpio_key_event key not valid!");
        return;
    }
    // Every release counts as user activity. In screen-save mode only a display-key release gets
    // through, and none while m_isbusy is set (for example while a mode change or preview start is
    // pending). Presses skip this block and are routed in any mode.
    if (state == '0') {
        if (m_displayMode == displayMode_Screen_Save) {
            if (!valid || kKeys[key] != Qt::Key_D || m_isbusy)
                return;
            // The display-key release wakes the screen and is then still routed on, so it also
            // acts on the screen in front.
            if (m_isPowerSave)
                kv_powersave_awake();
        } else {
            // Outside screen save, the release that ends power save is consumed. Any other release
            // restarts the idle count by zeroing m_powersaveCount.
            if (m_isPowerSave) {
                // The first release after power save only wakes the screen.
                kv_powersave_awake();
                return;
            }
            m_powersaveCount = 0;
        }
    }
    // An out-of-range release has already woken the screen or reset the idle count above before it
    // is rejected here.
    if (!valid) {
        qDebug() << "MainWidget::gpio_key_event key not valid!";
        return;
    }

    // The key goes to the screen in front, found from what shows rather than
    // from the platform's focus window: the display's activation lands only
    // after the events of the moment, and a build host's bare X server does
    // none.  A release goes where its press went, and nowhere once that
    // screen closed: a long press that opened a screen must not have its
    // release taken by the new screen (the long D that opens the settings
    // would close them again), nor one that closed a screen by the screen
    // beneath (the long S that leaves the keyboard would open it again).
    QWidget* front = screenInFront()->window();
    // The route takes the key index, whether this is a press, the matching Qt key and a lambda
    // that picks the target window. The lambda is only the fallback the routing may consult, since
    // a release keeps its press's target.
    const board_keys::key_routing::delivery sent =
        m_keys.route(key, state == '1', kKeys[key], [front]() -> QObject* {
            // A hidden front screen yields no target, so the key is dropped instead of going to a
            // window that does not show.
            if (!front->isVisible())
                return nullptr;
            // Platforms that honour activation keep their focus window in step.
            front->activateWindow();
            // The key is delivered to the front screen's platform window, not to a widget.
            return front->windowHandle();
        });
    // Kept only so lastKeyTarget can report the last delivery; null means the key was dropped.
    m_lastKeyTarget = sent.target;
    // A release whose press window has since closed is an expected drop, so only other drops are
    // logged.
    if (!sent.target && !sent.press_window_gone)
        qDebug() << "MainWidget::gpio_key_event focusWidget() is null!";
}

// The order of the checks is the priority: power menu, playback, thumbnail grid, device settings,
// HERO4 camera settings, HERO3 camera settings, network list, then this window. Every member is
// dereferenced, so this must not run before construction has created them all.
QWidget* MainWidget::screenInFront() const
{
    // The power menu opens over whatever shows and closes before anything
    // else opens.
    if (m_powerOffMenu->isVisible())
        return m_powerOffMenu;
    // Of the screen trees that show, the one opened last lies in front; each
    // tree's deepest open dialog is the one the user looks at.
    for (QWidget* screen : {static_cast<QWidget*>(m_kvPlayback), static_cast<QWidget*>(m_kvThumbnail)}) {
        // Playback is checked before the grid, so if both show, the playback screen takes the
        // keys.
        if (screen->isVisible())
            return screen;
    }
    // The device settings come before the camera-settings roots, so they win whenever both show.
    if (m_kvSetting->isVisible()) {
        // The information screen lies inside the root's own window and the
        // root takes its keys; every other menu of the device settings is a
        // dialog in their tree (a list, the network page and its keyboard).
        return m_kvSetting->m_systemInfo->isVisible() ? static_cast<QWidget*>(m_kvSetting)
                                                      : topScreenOf(m_kvSetting);
    }
    // A settings root keeps the keys on the menu or list open over it.
    if (m_settingTop_hero4->isVisible())
        return topScreenOf(m_settingTop_hero4);
    // The HERO4 root is tested first, so the HERO3 root gets the keys only while the HERO4 one is
    // hidden.
    if (m_settingTop->isVisible())
        return topScreenOf(m_settingTop);
    // The network list is the last dialog tried; without it, keys fall to this window.
    if (m_selectNetwork->isVisible())
        return topScreenOf(m_selectNetwork);
    // The live picture, its display and the status screens are this window;
    // the video renderer's window above it takes no keys of its own.
    return const_cast<MainWidget*>(this);
}

// Auto-repeats never count. Only a real press sets m_keyPressed, and the release handler needs it
// before acting.
void MainWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    m_keyPressed = true;
    qDebug() << "MainWidget::keyPressEvent key:" << event->key();
}

// The three short-press actions run here, once the routing has delivered a release to this window.
void MainWidget::keyReleaseEvent(QKeyEvent* event)
{
    qDebug() << "MainWidget::keyReleaseEvent key:" << event->key();
    // m_isbusy is only logged here; the release still goes on to its action.
    if (m_isbusy)
        qDebug() << "keyReleaseEvent is Failed becasue m_isbusy is set.";
    // While the HERO4 side-key menu is on, every release is swallowed unless the chosen network is
    // still default-named. This return comes before m_longKey is cleared, so a pending long-press
    // mark survives to the next release.
    if (m_camera->get_hero4_sidekey_menu() && !chosenNetworkIsPairing()) {
        qDebug() << "hero4 side key is on.";
        return;
    }
    // A release that ends a long press is consumed here so it does not also run the short-press
    // action. gpio_longkey_event sets the mark, and longPressClicked leaves it set only when it
    // wants this swallow.
    if (m_longKey != -1) {
        m_longKey = -1;
        return;
    }
    // Releases with no press seen by this window do nothing.
    if (event->isAutoRepeat() || !m_keyPressed)
        return;
    switch (event->key()) {
        case Qt::Key_S:
            shutterReleased();
            break;
        case Qt::Key_M:
            modeReleased();
            break;
        case Qt::Key_D:
            displayReleased();
            break;
        default:
            break;
    }
}

// True when either the network list or the device settings' Wi-Fi page has a default-named SSID
// chosen. Key handling uses this to let keys through during pairing.
bool MainWidget::chosenNetworkIsPairing() const
{
    return camera_network::isDefaultNamed(m_selectNetwork->m_ssid) ||
           camera_network::isDefaultNamed(m_kvSetting->m_wifi->m_ssid);
}

// The settings keyboard counts only when it shows and is in some mode other than password entry.
bool MainWidget::settingsKeyboardShownNotPassword() const
{
    const VirtualKeyboard* keyboard = m_kvSetting->m_wifi->m_keyboard;
    return keyboard->isVisible() && keyboard->m_mode != vk_layout::ModePassword;
}

// ---- the shutter key -----------------------------------------------------------------

void MainWidget::shutterReleased()
{
    // Power and mode are read once, so every branch below acts on the same snapshot.
    const QString power = m_camera->getCurrentCamPowerOn();
    const QString mode = m_camera->getCurrentMode();
    switch (m_displayMode) {
        case displayMode_Camera_OSD:
        case displayMode_OSD_Off:
            // In both OSD modes the shutter does nothing unless the camera reports power "ON".
            if (power != QLatin1String("ON"))
                return;
            // The camera's own SETTING mode opens the camera-settings root instead of shooting.
            if (mode == QLatin1String("SETTING"))
                openCameraSettings(true);
            else if (isCaptureMode(mode))
                shutterAction();
            return;
        // In playback the shutter works as a small state machine. With the preview hidden it opens
        // the grid. Otherwise it stops a recording, toggles pause when no delete popup shows,
        // cancels the popup when "No" is chosen, or deletes the file when "Yes" is chosen.
        case displayMode_Playback:
            if (!m_previewWidget->isVisible()) {
                // "O" marks a recording, so the grid never opens while the camera records.
                if (m_camera->getIsRecording() == QLatin1String("O"))
                    qDebug() << "Blocked insert pb when cam is recording!!";
                else
                    openThumbnailGrid();
            } else if (m_cameraInfo.m_isRecording != 0) {
                // The decision uses the stored snapshot m_cameraInfo, not the live query above.
                camProtocolCMD_send(QStringLiteral("OPERATION"), QStringLiteral("STOP"));
            } else if (m_pbDeletePopup == 0) {
                qDebug() << "contols play/pause!!";
                if (m_previewWidget->m_viewWidget)
                    m_previewWidget->m_viewWidget->togglePause();
            } else if (m_pbDeleteYes == 0) {
                // Popup open with "No" selected: both flags reset, and the frame is redrawn
                // without the popup.
                m_pbDeletePopup = 0;
                m_pbDeleteYes = 0;
                repaint();
                m_previewWidget->drawframe();
            } else {
                // Popup open with "Yes" selected: power save stops, the delete request is emitted,
                // the popup flags reset, and the preview gives way to the grid.
                kv_powersave_stop();
                emit sig_thumbnail_file_delete();
                m_pbDeletePopup = 0;
                m_pbDeleteYes = 0;
                repaint();
                m_previewWidget->hideViewWidget();
                m_previewWidget->hide();
                m_kvThumbnail->show();
            }
            return;
        case displayMode_Setting:
            // The device settings open only if hidden. The camera model is copied in before show
            // so the screen sees the current one.
            if (!m_kvSetting->isVisible()) {
                if (m_isPowerSave)
                    kv_powersave_awake();
                startPowersaveTick();
                m_kvSetting->m_model = m_camera->getCurrentModel();
                m_kvSetting->show();
            }
            return;
        default:
            return;
    }
}

// The root is chosen by model. With fromSettingMode, the flag is set even when the root already
// shows, and that case returns at once. cameraInfoUpdated is emitted before show so listeners hold
// the current snapshot.
void MainWidget::openCameraSettings(bool fromSettingMode)
{
    QWidget* root = remote_rules::isHero4Model(m_camera->getCurrentModel())
                        ? static_cast<QWidget*>(m_settingTop_hero4)
                        : static_cast<QWidget*>(m_settingTop);
    if (fromSettingMode) {
        m_menuFromSettingMode = true;
        if (root->isVisible())
            return;
    }
    emit cameraInfoUpdated(m_cameraInfo);
    if (m_isPowerSave)
        kv_powersave_awake();
    startPowersaveTick();
    root->show();
}

// HERO4 streaming stops and the snapshot is refreshed first. The grid is then reset to an empty
// loading state with a "---- / ----" count and both page buttons disabled. It is given the model
// flag, the camera password, the battery level and the SD state before it shows.
void MainWidget::openThumbnailGrid()
{
    m_camera->hero4_streaming_stop();
    m_isThumbnailClosed = false;
    update_cameraInfo();
    m_kvThumbnail->m_isHero4 = m_isHero4;
    m_kvThumbnail->m_camPassword = m_wifi->getCurrentSSID_PW();
    m_kvThumbnail->clear_type_icon();
    m_kvThumbnail->listWidget()->clear();
    m_kvThumbnail->set_file_cnt(QStringLiteral("---- / ----"));
    m_kvThumbnail->set_loading_animation();
    m_kvThumbnail->set_thumbnaildata_state(1);
    m_kvThumbnail->set_prev_enable(0);
    m_kvThumbnail->set_next_enable(0);
    m_kvThumbnail->set_bat_lv(m_kvBattery);
    m_kvThumbnail->m_sdState = m_camera->getIsSdcardIn();
    m_kvThumbnail->show();
}

// ---- the mode key ------------------------------------------------------------------

void MainWidget::modeReleased()
{
    // Every mode-key release stops power save, in any display mode.
    kv_powersave_stop();
    // In the OSD modes with the camera on there are two cases. When not recording ("X"), a known
    // model (not "X") and the HERO3 root hidden, the key asks for the camera's next mode. When
    // recording in HERO4-family VIDEO mode other than time-lapse video with a tag ready, it places
    // a highlight tag.
    if (m_displayMode == displayMode_Camera_OSD || m_displayMode == displayMode_OSD_Off) {
        if (m_camera->getCurrentCamPowerOn() != QLatin1String("ON"))
            return;
        const QString recording = m_camera->getIsRecording();
        if (recording == QLatin1String("X") && m_camera->getCurrentModel() != QLatin1String("X") &&
            !m_settingTop->isVisible()) {
            // m_isbusy is set before the command is queued. Until it clears, screen-save releases
            // are dropped.
            m_isbusy = true;
            camProtocolCMD_send(QStringLiteral("CAM-MODE"), m_camera->getNextMode());
        } else if (recording == QLatin1String("O") && m_camera->isHero4Family() &&
                   m_camera->getCurrentMode() == QLatin1String("VIDEO") &&
                   m_camera->getCurrentSubMode() != QLatin1String("Time Lapse Video") && m_tagReady) {
            tagAction();
        }
        return;
    }
    // With the delete popup open over a played file and no recording, the key flips the choice: 0
    // becomes 1 and 1 becomes 0.
    if (m_displayMode == displayMode_Playback && m_previewWidget->isVisible() &&
        m_cameraInfo.m_isRecording == 0 && m_pbDeletePopup != 0) {
        m_pbDeleteYes = m_pbDeleteYes == 0 ? 1 : 0;
        repaint();
        m_previewWidget->drawframe();
    }
}

// ---- the display key -----------------------------------------------------------------

void MainWidget::displayReleased()
{
    // The display key is ignored while a camera connection attempt runs, unless the network list
    // shows.
    if (m_camConnectTimer->isActive() && !m_selectNetwork->isVisible()) {
        qDebug() << "MainWidget::keyReleaseEvent:KEY_DISPLAY_MENU: wait... now camera connecting try";
        return;
    }
    qDebug() << "KEY_DISPLAY_MENU:m_displayMode" << m_displayMode;
    // The inputs for nextDisplayMode are gathered here. m_displayMode is overwritten before
    // enterDisplayMode runs, so code reached from there already sees the new mode.
    DisplayState state;
    state.mode = m_displayMode;
    state.previewStatus = m_previewWidget->getCameraStatus();
    state.sdCard = m_camera->getIsSdcardIn();
    state.power = m_camera->getCurrentCamPowerOn();
    state.recording = m_camera->getIsRecording();
    state.previewShown = m_previewWidget->isVisible();
    m_displayMode = nextDisplayMode(state);
    qDebug() << "m_displayMode" << m_displayMode;
    enterDisplayMode(m_displayMode);
}

// Leaving the two OSD modes re-arms the highlight tag and hides its widget. cameraOwnMode marks
// the camera's own SETTING or PLAYBACK mode, which has no live picture.
void MainWidget::enterDisplayMode(int mode)
{
    const QString cameraMode = m_camera->getCurrentMode();
    const bool cameraOwnMode =
        cameraMode == QLatin1String("SETTING") || cameraMode == QLatin1String("PLAYBACK");
    if (mode != displayMode_Camera_OSD && mode != displayMode_OSD_Off) {
        m_tagReady = true;
        emit sig_highLight_tag_widget_off();
    }
    switch (mode) {
        // The checks run in order. No Wi-Fi association shows the disconnected picture. A camera
        // that is asleep or not "ON" shows the power-down picture. The camera's own modes show the
        // OSD with that mode. Otherwise the preview starts.
        case displayMode_Camera_OSD: {
            kv_powersave_stop();
            m_clockWidget->hide();
            emit sig_highLight_tag_widget_off();
            m_osdShow = true;
            m_tagOnly = false;
            repaint();
            // Only a HERO4 can count as asleep, when its server has not yet seen power-on. For
            // other models the power string alone decides.
            const bool asleep = remote_rules::isHero4Model(m_camera->getCurrentModel())
                                    ? !m_camera->m_commserver_hero4->m_power_on_seen
                                    : false;
            if (!wifiAssociated()) {
                qDebug() << "displayMode_Camera_OSD:cameraPreviewMode_Disconnected";
                startPowersaveTick();
                m_osdWidget->hide();
                m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_Disconnected);
                m_previewWidget->show();
            } else if (asleep || m_camera->getCurrentCamPowerOn() != QLatin1String("ON")) {
                qDebug() << "displayMode_Camera_OSD:cameraPreviewMode_PowerDown";
                startPowersaveTick();
                m_osdWidget->hide();
                qDebug() << "setCameraStatus(cameraPreviewMode_PowerDown)";
                m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_PowerDown);
                m_previewWidget->show();
            } else if (cameraOwnMode) {
                qDebug() << "displayMode_Camera_OSD:cameraPreviewMode_NoPreview";
                startPowersaveTick();
                m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_NoPreview);
                m_osdWidget->setCameraMode(cameraMode);
                m_osdWidget->show();
            } else {
                qDebug() << "displayMode_Camera_OSD:cameraPreviewMode_Preview";
                // m_isbusy stays set while the preview starts, so screen-save releases are dropped
                // meanwhile.
                m_isbusy = true;
                m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_Starting);
                startPreview();
            }
            return;
        }
        // No-op over a status picture. In the camera's own modes only the idle tick restarts.
        // Otherwise the overlay hides but the tag stays drawable (m_tagOnly), and a repaint
        // applies it.
        case displayMode_OSD_Off:
            if (m_previewWidget->m_statusPictureShown)
                return;
            if (cameraOwnMode) {
                startPowersaveTick();
                return;
            }
            m_tagReady = true;
            emit sig_highLight_tag_widget_off();
            m_osdShow = false;
            m_tagOnly = true;
            repaint();
            return;
        // The last frame is drawn, power save begins, and the preview and clock hide behind the
        // OSD in its display-off state.
        case displayMode_Screen_Save:
            m_previewWidget->drawframe();
            startPowersaveTick();
            kv_powersave();
            m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_NoPreview);
            m_previewWidget->hideViewWidget();
            m_previewWidget->hide();
            m_osdWidget->setTestDisplayOff();
            m_osdWidget->show();
            m_clockWidget->hide();
            return;
        // The saved backlight is restored. The clock is hidden and then shown so its show path
        // runs again even when it was already visible.
        case displayMode_Clock:
            m_previewWidget->drawframe();
            if (m_isPowerSave)
                kv_powersave_awake();
            startPowersaveTick();
            m_gpio->set_gpio_lcd_backlight(m_savedBacklight);
            m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_NoPreview);
            m_previewWidget->hideViewWidget();
            m_previewWidget->hide();
            m_osdWidget->hide();
            m_clockWidget->hide();
            m_clockWidget->show();
            return;
        // With a played video on screen and no recording, the key returns to the grid. Otherwise
        // the grid counts as closed, and the OSD shows the playback entry screen.
        case displayMode_Playback:
            m_previewWidget->drawframe();
            if (m_isPowerSave)
                kv_powersave_awake();
            startPowersaveTick();
            if (m_previewWidget->isVisible() && m_isPbVideo) {
                if (m_cameraInfo.m_isRecording != 0)
                    return;
                qDebug() << "Back to thumbanail";
                m_pbDeletePopup = 0;
                m_pbDeleteYes = 0;
                repaint();
                m_previewWidget->hideViewWidget();
                m_previewWidget->hide();
                m_kvThumbnail->show();
                return;
            }
            m_isThumbnailClosed = true;
            m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_NoPreview);
            m_previewWidget->hideViewWidget();
            m_previewWidget->hide();
            m_clockWidget->hide();
            m_osdWidget->setDisplayMode(displayMode_Playback);
            m_osdWidget->show();
            return;
        // Mirrors the playback entry: preview and clock hide, and the OSD shows the settings entry
        // screen.
        case displayMode_Setting:
            if (m_isPowerSave)
                kv_powersave_awake();
            startPowersaveTick();
            m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_NoPreview);
            m_previewWidget->hideViewWidget();
            m_previewWidget->hide();
            m_clockWidget->hide();
            m_osdWidget->setDisplayMode(displayMode_Setting);
            m_osdWidget->show();
            return;
        default:
            return;
    }
}

// ---- long presses ----------------------------------------------------------------

void MainWidget::gpio_longkey_event(int key)
{
    // Long presses are dropped while the power menu or either camera-settings root shows, or in
    // screen save. Keys 0, 1 and 2 match the order of kKeys.
    qDebug() << "gpio_longkey_event"
             << ": " << key;
    if (m_powerOffMenu->isVisible() || m_settingTop->isVisible() || m_settingTop_hero4->isVisible() ||
        m_displayMode == displayMode_Screen_Save)
        return;
    switch (key) {
        case 0:
            // The mark is set first so the coming release is swallowed. When a long shutter is
            // forwarded to an open screen, it is cleared at once and that release goes through.
            m_longKey = Qt::Key_S;
            if (m_selectNetwork->isVisible() || m_kvSetting->isVisible()) {
                emit vk_longkey_event();
                m_longKey = -1;
            } else if (m_kvThumbnail->isVisible()) {
                emit sig_thumbnail_longkey();
                m_longKey = -1;
            } else if (m_kvPlayback->isVisible()) {
                emit sig_playback_longkey();
                m_longKey = -1;
            } else {
                longPressClicked(Qt::Key_S);
            }
            break;
        case 1:
            m_longKey = Qt::Key_M;
            longPressClicked(Qt::Key_M);
            break;
        case 2:
            m_longKey = Qt::Key_D;
            longPressClicked(Qt::Key_D);
            break;
        default:
            break;
    }
}

// keep decides whether m_longKey stays set, and so whether the release that follows is swallowed.
void MainWidget::longPressClicked(int key)
{
    qDebug() << "MainWidget::longPressClicked key:" << key;
    bool keep = false;
    viewWidget* view = m_previewWidget->m_viewWidget;
    const bool previewShown = m_previewWidget->isVisible();
    const QString recording = m_camera->getIsRecording();
    if (key == Qt::Key_S) {
        qDebug() << "MainWidget::longPressClicked KEY_SHUTTER_SELECT";
        if (m_camera->get_hero4_sidekey_menu()) {
            qDebug() << "hero4 side key is on.";
            keep = true;
        } else if (previewShown && recording == QLatin1String("X")) {
            if (!m_isPbVideo) {
                hero4_change_sub_mode(m_camera->getCurrentSubMode());
            } else if (view) {
                m_pbDeletePopup = 1;
                repaint();
                qDebug() << "MainWidget::longPressClicked KEY_SHUTTER_SELECT : " << view->m_pause_toggle;
                if (view->m_pause_toggle == 0)
                    view->togglePause();
                else
                    m_previewWidget->drawframe();
            }
        }
    } else if (key == Qt::Key_M) {
        qDebug() << "MainWidget::longPressClicked KEY_MODE_POWER";
        // gridVideo means a played file shows in the preview with a view to control.
        const bool gridVideo = previewShown && m_isPbVideo && view;
        const bool settingsKeyboard = m_kvSetting->m_wifi->m_keyboard->isVisible();
        // The branches run in priority order. Without Wi-Fi the network keyboard hides and the
        // remote powers off. A pairing keyboard not in password mode only keeps the mark.
        // Otherwise the power menu opens, with the video paused first if it plays.
        if (!wifiAssociated()) {
            if (m_selectNetwork->m_keyboard->isVisible()) {
                qDebug() << "MainWidget::longPressClicked hides the network keyboard";
                m_selectNetwork->m_keyboard->hide();
            }
            PowerOff();
            keep = true;
        } else if (chosenNetworkIsPairing() && settingsKeyboardShownNotPassword()) {
            keep = true;
        } else if (gridVideo && view->m_pause_toggle == 0) {
            // The flag is set and the player is toggled directly, then the power menu opens 60 ms
            // later.
            view->m_pause_toggle = 1;
            view->m_player->togglePause();
            if (!m_powerOffMenu->isVisible()) {
                if (m_isPowerSave)
                    kv_powersave_awake();
                m_powersaveTimer->stop();
                QTimer::singleShot(60, this, &MainWidget::slot_show_power_off_widget);
            }
        } else if (gridVideo) {
            if (!m_powerOffMenu->isVisible()) {
                if (recording != QLatin1String("O") && settingsKeyboard)
                    m_kvSetting->m_wifi->m_keyboard->hide();
                if (m_isPowerSave)
                    kv_powersave_awake();
                m_powersaveTimer->stop();
                slot_show_power_off_widget();
            }
        } else if (previewShown) {
            m_previewWidget->hide();
            if (m_isPowerSave)
                kv_powersave_awake();
            m_powersaveTimer->stop();
            slot_show_power_off_widget();
        } else if (m_powerOffMenu->isVisible()) {
            // already open
        } else if (recording == QLatin1String("O")) {
            // While recording, the menu opens (delayed 60 ms) only outside power save. In power
            // save the press does nothing.
            if (!m_isPowerSave) {
                m_powersaveTimer->stop();
                QTimer::singleShot(60, this, &MainWidget::slot_show_power_off_widget);
            }
        } else if (!settingsKeyboard) {
            if (m_isPowerSave)
                kv_powersave_awake();
            m_powersaveTimer->stop();
            slot_show_power_off_widget();
        }
    } else if (key == Qt::Key_D) {
        qDebug() << "MainWidget::longPressClicked KEY_DISPLAY_MENU";
        // The long display key acts only during a live preview. While recording, a HERO4 always
        // keeps the press, and a HERO3 keeps it only while its root is hidden.
        if (m_previewWidget->getCameraStatus() == previewWidget::cameraPreviewMode_Preview) {
            const bool hero4 = remote_rules::isHero4Model(m_camera->getCurrentModel());
            QWidget* root =
                hero4 ? static_cast<QWidget*>(m_settingTop_hero4) : static_cast<QWidget*>(m_settingTop);
            if (recording == QLatin1String("O")) {
                // A HERO4 keeps the press whatever its root shows; a HERO3
                // only while its root is not up.
                keep = hero4 || !root->isVisible();
            } else if (!root->isVisible()) {
                // Clearing this flag makes settingMenuExited show the preview again when the menu
                // closes.
                m_menuFromSettingMode = false;
                emit cameraInfoUpdated(m_cameraInfo);
                if (m_isPowerSave)
                    kv_powersave_awake();
                startPowersaveTick();
                if (m_previewWidget->isVisible())
                    m_previewWidget->hide();
                root->show();
                root->raise();
                root->activateWindow();
            }
        }
    }
    if (!keep)
        m_longKey = -1;
}

// Only HERO4 models step. The step depends on the model, the firmware flag and the current
// sub-mode. A repaint follows even when no step was found.
void MainWidget::hero4_change_sub_mode(QString current)
{
    qDebug() << "MainWidget::hero4_change_sub_mode:" << current;
    const QString model = m_camera->getCurrentModel();
    if (!remote_rules::isHero4Model(model))
        return;
    const SubModeStep step = hero4SubModeStep(model, m_camera->m_hero4_fw_new, current);
    if (step.found) {
        camProtocolCMD_send(step.key, step.value);
        m_hero4SubMode = step.index;
    }
    repaint();
}

// ---- the settings menus ---------------------------------------------------------------

void MainWidget::camProtocolCMD_send(QString key, QString value)
{
    // The command is "key,value": "OPERATION" and "STOP" give "OPERATION,STOP". It is stored in
    // m_camCommand and queued on the camera.
    m_camCommand = key + QLatin1Char(',') + value;
    qDebug().noquote() << "MainWidget::camProtocolCMD_send ---> " << '"' + m_camCommand + '"';
    m_camera->setCmdQueueData(m_camCommand);
}

// A running idle timer restarts for a full kTickMs (1000 ms). When the menu was not opened from
// the camera's SETTING mode, the preview comes back with the idle timer stopped.
void MainWidget::settingMenuExited()
{
    qDebug() << __func__ << __LINE__;
    if (m_powersaveTimer->isActive()) {
        m_powersaveTimer->stop();
        m_powersaveTimer->start(kTickMs);
    }
    if (!m_previewWidget->isVisible() && !m_menuFromSettingMode) {
        m_powersaveTimer->stop();
        m_previewWidget->show();
    }
}

// Both arguments are ignored.
void MainWidget::subMenuClicked(int, int) {}

// Wi-Fi level polling stops while the device settings show and restarts in kvSetting_hide.
void MainWidget::kvSetting_show()
{
    m_wifi->stopGetWifiLevel();
}

void MainWidget::kvSetting_hide()
{
    m_wifi->startGetWifiLevel();
}

// Showing system information asks the Wi-Fi object for the MAC address.
void MainWidget::systemInfo_show()
{
    m_wifi->getMacAddrress();
}
