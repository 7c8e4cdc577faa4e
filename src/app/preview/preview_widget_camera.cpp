// preview_widget: the camera's power, mode, recording and status changes, and
// the Wi-Fi link: its loss, the rejoining of the camera network.
#include "preview_widget.h"

#include "app_log.h"
#include "camera.h"
#include "charge_mode_widget.h"
#include "connection_ani_widget.h"
#include "gl_renderer.h"
#include "msg_popup.h"
#include "ombra_setting.h"
#include "ombra_wifi_network.h"
#include "power_off_widget.h"
#include "preview_widget_private.h"
#include "screen_lock_widget.h"
#include "screen_unlock_widget.h"
#include "sharing.h"
#include "sunxi_ts.h"
#include "ui_preview_widget.h"
#include "virtual_keyboard.h"
#include "wifi.h"

#include <QThread>

using namespace preview_private;

// ==== camera and Wi-Fi state ====================================================================

void preview_widget::slot_cam_status_changed()
{
    // While the playback screen is active, no status change reaches the live preview or its
    // display; the whole handler returns here.
    if (m_sharing->playback_play_video_Info_s.playback_active)
        return;
    check_sd_status_change();
    // A mode change resets the display: clock flag off, display on, quick menus closed, and the
    // HERO4 stream shown again.
    if (m_sharing->check_gopro_mode_change()) {
        m_sharing->clock_widget_time_info_s.clock_shown = false;
        m_sharing->gl_renderer_s.osd_visible = true;
        hide_quick_menus();
        m_camera->hero4_streaming_show();
    }

    // A camera reporting off still counts as on if it is a HERO4 whose link has seen it answer
    // (m_power_on_seen). Any other off camera stops the battery timer and gets the power-off
    // picture.
    bool camera_on = true;
    if (m_camera->getCurrentCamPowerOn() == kOff) {
        const bool awake = m_camera->m_commserver_hero4->m_power_on_seen;
        APP_LOG << "camera off" << m_camera->getCurrentModel() << yes_no(awake);
        camera_on = m_sharing->is_gopro_hero4() && awake;
        if (!camera_on) {
            stop_if_active(m_sharing->camera_battery_timer);
            show_status_picture("msg_camera_power_off");
        }
    }
    if (camera_on) {
        // Battery value 4 starts the camera battery timer at step 0. It starts only when the timer
        // is not already active, so later statuses do not reset the step. Any other value stops
        // it.
        if (m_camera->getCameraInfo(camera::TAP_BATTERY) == 4) {
            if (!m_sharing->camera_battery_timer->isActive()) {
                m_sharing->camera_battery_step = 0;
                m_sharing->camera_battery_timer->start();
            }
        } else {
            stop_if_active(m_sharing->camera_battery_timer);
        }
        const QString mode = m_camera->getCurrentMode();
        // In PLAYBACK or SETTING mode the stream stops and the renderer hides with no next scene.
        // Setting renderer_hidden lets the display block below run even though the renderer widget
        // may still count as shown.
        if (mode == QLatin1String("PLAYBACK") || mode == QLatin1String("SETTING")) {
            m_camera->hero4_streaming_stop();
            if (m_renderer) {
                m_sharing->renderer_hidden = true;
                m_renderer->m_next_scene = gl_renderer::kSceneNone;
                m_renderer->hide_renderer_widget();
            }
            ui->status_label->hide();
        } else if (m_camera->getIsRecording() == kRecording && m_camera->getCurrentStreaming(1, 1) == 0) {
            show_status_picture("msg_preview_not_supported");
        }
    }

    // The widget display, while no renderer covers the screen or the
    // preview has hidden the renderer itself.
    if (!isHidden_gl_renderer() && !m_sharing->renderer_hidden)
        return;
    // With the display switched off, everything is hidden and the clock is left untouched.
    if (!m_sharing->gl_renderer_s.osd_visible) {
        hide_preview_osd();
        return;
    }
    ui->osd_bg_top->show();
    ui->osd_bg_bottom->show();
    // Each status restyles the four arrows and refreshes every display part in this order.
    ui->quick_menu_left->setStyleSheet(arrow_style(QStringLiteral("left")));
    ui->quick_menu_right->setStyleSheet(arrow_style(QStringLiteral("right")));
    ui->quick_menu_top->setStyleSheet(arrow_style(QStringLiteral("top")));
    ui->quick_menu_bottom->setStyleSheet(arrow_style(QStringLiteral("bottom")));
    osd_set_gopro_mode();
    osd_set_recording_info();
    // This block is also reached when only renderer_hidden is set; then the Wi-Fi picture is left
    // as it was.
    if (isHidden_gl_renderer())
        show_picture(ui->wifi_level, osd::wifi_picture(m_sharing->get_wifi_level()));
    osd_set_gopro_battery();
    osd_set_recording_setting();
    osd_set_ombra_battery();
    osd_set_gopro_effect();
    // The clock follows the shared clock_shown flag. show_clock_widget and hide_clock_widget do
    // nothing while the renderer covers the screen.
    if (m_sharing->clock_widget_time_info_s.clock_shown)
        show_clock_widget();
    else
        hide_clock_widget();
}

void preview_widget::slot_goto_powerup()
{
    APP_LOG << "slot_goto_powerup" << yes_no(isActiveWindow());
    if (!m_sharing->is_gopro_hero4()) {
        // A HERO3 answers its first requests after power-up only a moment
        // later.
        APP_LOG << "HERO3 power-up: waiting 1000 ms";
        // msleep blocks the GUI thread, so no events are handled during this second.
        QThread::msleep(1000);
    }
    // The camera's stored state is cleared, then its timer is stopped and restarted with 1.
    m_camera->clrMem();
    m_camera->timerStop();
    m_camera->timerRestart(1);
    ui->status_label->hide();
}

void preview_widget::slot_goto_powerdown()
{
    APP_LOG << "slot_goto_powerdown" << yes_no(isActiveWindow());
    // The flag is cleared first, so the clock stays off on later redraws even if hide_clock_widget
    // does nothing now.
    if (m_sharing->clock_widget_time_info_s.clock_shown) {
        m_sharing->clock_widget_time_info_s.clock_shown = false;
        hide_clock_widget();
    }
    close_active_window();
    // Redrawing after the screens close puts the power-off picture and display on the preview
    // itself.
    slot_cam_status_changed();
    if (!m_sharing->lcd_off)
        m_ts->tve_cfg0(1);
    m_sharing->renderer_starting = false;
}

void preview_widget::slot_start_record()
{
    // The self-timer is cancelled before the playback check, so a recording start ends a countdown
    // even while playback is active.
    cancel_self_timer();
    if (m_sharing->playback_play_video_Info_s.playback_active)
        return;
    APP_LOG << "slot_start_record";
    // A return of 0 means no live picture while recording. The stream stops, the renderer hides
    // with kSceneNotSupported as its next scene, the display is forced on with clock and menus
    // closed, and the status handler redraws it.
    if (m_camera->getCurrentStreaming(1, 1) == 0) {
        APP_LOG << "no live picture while recording in this setting";
        m_camera->hero4_streaming_stop();
        if (m_renderer) {
            m_sharing->renderer_hidden = true;
            m_renderer->m_next_scene = gl_renderer::kSceneNotSupported;
            m_renderer->hide_renderer_widget();
        }
        m_sharing->gl_renderer_s.osd_visible = true;
        m_sharing->clock_widget_time_info_s.clock_shown = false;
        hide_quick_menus();
        slot_cam_status_changed();
    } else {
        m_camera->hero4_streaming_show();
    }
}

void preview_widget::slot_stop_record()
{
    cancel_self_timer();
    if (m_sharing->playback_play_video_Info_s.playback_active)
        return;
    APP_LOG << "slot_stop_record";
    hide_quick_menus();
    ui->status_label->hide();
    m_camera->hero4_streaming_show();
}

void preview_widget::slot_onChangeWifiStatus(int code)
{
    APP_LOG << "slot_onChangeWifiStatus" << code;
    // Only code 99 is acted on; every other code is just logged.
    if (code != 99)
        return;
    // A status of 0 or above counts as connected. The error count resets, and the player is
    // stopped synchronously before the HERO4 is powered on and the camera timer restarted.
    if (m_wifi->m_wifiStatus >= 0) {
        APP_LOG << "wifi connected";
        m_averr_cnt = 0;
        ui->black_bg->hide();
        hide_if_shown(m_msg_popup);
        stop_player_and_wait();
        m_camera->hero4_power_on();
        m_camera->timerRestart(1);
        return;
    }

    ui->status_label->hide();
    // On loss, the request queue is cleared and the current model's server is aborted first.
    // During the startup connection nothing more happens.
    m_camera->m_commserver->waitingqueueClear();
    if (m_sharing->is_gopro_hero4())
        m_camera->m_commserver_hero4->setServerAbort();
    else
        m_camera->m_commserver->setServerAbort();
    if (m_sharing->startup_connection)
        return;
    APP_LOG << "wifi disconnected";
    stop_if_active(m_sharing->camera_battery_timer);
    // disconnect_handling runs only when no Wi-Fi keyboard, connection screen or scan stop is
    // pending. Passing true skips the reconnect while the charging screen is shown.
    suspend_renderer(true);
    if (is_ready_wifi_disconnect())
        disconnect_handling(true);
    if (m_player && m_player->isPlaying()) {
        APP_LOG << kStopWhilePlaying;
        stop_player_and_wait();
    }
    // Stream, camera timer and camera memory are cleared last, after the player has stopped.
    m_camera->hero4_streaming_stop();
    m_camera->timerStop();
    m_camera->clrMem();
}

void preview_widget::disconnect_handling(bool only_without_charge_screen)
{
    // Screens and overlays close before the charge-screen check, so they are gone even when the
    // reconnect is skipped.
    close_active_window();
    hide_if_shown(m_screen_lock_widget);
    hide_if_shown(m_screen_unlock_widget);
    hide_if_shown(m_power_off_widget);
    if (!m_sharing->lcd_off)
        m_ts->tve_cfg0(1);
    m_sharing->renderer_starting = false;
    if (only_without_charge_screen && is_shown(m_charge_mode_widget))
        return;
    // A normal loss asks for the network list and marks a reconnect as requested. After
    // slot_abnormalNetwork, the flag is consumed and the saved SSID is rejoined directly, without
    // a list.
    if (!m_sharing->abnormal_network) {
        m_sharing->reconnect_requested = true;
        m_wifi->get_network_list();
    } else {
        m_sharing->abnormal_network = false;
        m_sharing->target_ssid = m_sharing->abnormal_network_ssid;
        slot_ready_reconnect_wifi_network();
    }
}

bool preview_widget::is_ready_wifi_disconnect()
{
    bool ready = true;
    // With no ombra settings screen, ready stays true. Whatever the result, a shown charging
    // screen sets wifi_disconnect_ready.
    if (m_ombra_setting) {
        const QWidget* keyboard = m_ombra_setting->m_wifi_network->m_virtualKeyboard;
        ready = !is_shown(keyboard) && !is_shown(m_ombra_setting->m_connection_ani_widget) &&
                !m_wifi->m_stopScanRequest;
    }
    if (is_shown(m_charge_mode_widget))
        m_sharing->wifi_disconnect_ready = true;
    APP_LOG << "is_ready_wifi_disconnect" << yes_no(ready);
    return ready;
}

void preview_widget::slot_ready_reconnect_wifi_network()
{
    APP_LOG << "slot_ready_reconnect_wifi_network";
    // Normally this joins target_ssid with argument 10 and shows the connection screen if it is
    // hidden. After stream errors, it instead consumes the flag and opens the ombra settings with
    // a network list requested.
    if (!m_sharing->stream_error_reconnect) {
        m_wifi->m_ssid = m_sharing->target_ssid;
        APP_LOG << "target" << quoted(m_sharing->target_ssid) << "wifi" << quoted(m_wifi->m_ssid);
        m_wifi->connectWifi(10);
        m_sharing->reconnect_mode = true;
        if (m_connection_ani_widget->isHidden()) {
            show_screen(m_connection_ani_widget);
            m_sharing->connection_screen_shown = true;
        }
        hide_if_shown(m_power_off_widget);
        ui->black_bg->hide();
        return;
    }
    m_sharing->stream_error_reconnect = false;
    m_sharing->wifi_list_requested = true;
    slot_show_ombra_setting();
}

void preview_widget::slot_abnormalNetwork()
{
    APP_LOG << "slot_abnormalNetwork" << m_wifi->m_wifiStatus;
    // A negative status means there is no link to drop. Otherwise the SSID is saved before
    // disconnecting, so disconnect_handling can rejoin it.
    if (m_wifi->m_wifiStatus < 0)
        return;
    m_sharing->abnormal_network = true;
    m_sharing->abnormal_network_ssid = m_sharing->target_ssid;
    m_wifi->disconnectWifi();
}

void preview_widget::slot_wifiConnectOK() {}
