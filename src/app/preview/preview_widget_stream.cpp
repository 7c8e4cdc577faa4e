// preview_widget: the live stream, its player and renderer, and the recovery
// from the player's stream errors.
#include "preview_widget.h"

#include "app_log.h"
#include "camera.h"
#include "gl_renderer.h"
#include "gopro_mode_widget.h"
#include "ombra_mode_widget.h"
#include "preview_widget_private.h"
#include "sharing.h"
#include "steady_clock.h"
#include "sunxi_ts.h"
#include "ui_preview_widget.h"
#include "wifi.h"

#include <QEventLoop>
#include <QTimer>

using namespace preview_private;

namespace {

const char* const kHero4Stream = "udp://10.5.5.9:8554";
const char* const kHero3Stream = "http://10.5.5.9:8080/live/amba.m3u8";

}  // namespace

// ==== the live stream ========================================================================

void preview_widget::slot_start_show()
{
    APP_LOG << "slot_start_show";
    // The self timer is cancelled even when playback is active.
    cancel_self_timer();
    if (m_sharing->playback_play_video_Info_s.playback_active)
        return;
    arm_sleep_timer_once();
    if (m_sharing->check_gopro_mode_change())
        hide_quick_menus();
    const QString mode = m_camera->getCurrentMode();
    // Setting mode, playback mode and the unknown mode value all block the stream.
    const bool blocked =
        mode == QLatin1String("SETTING") || mode == QLatin1String("PLAYBACK") || mode == kUnknown;
    if (!is_ready_gl_renderer() || m_camera->getCurrentStreaming(1, 1) == 0 || blocked)
        return;

    // The player and renderer are created once; every later call only shows the existing renderer.
    if (m_player) {
        show_gl_renderer();
        return;
    }
    ui->status_label->hide();
    ui->gopro_mode2->hide();
    hide_preview_osd();

    m_player = new QtAV::AVPlayer(nullptr, m_sharing);
    // Errors of the live stream while the Wi-Fi association is lost are
    // reported as the link being down.
    ombra::player::ProgramState state;
    // The player receives the address of the live status field, so it sees later status changes.
    state.wifiState = &m_wifi->m_wifiStatus;
    m_player->setProgramState(state);
    m_renderer = new gl_renderer(nullptr, m_sharing, m_player);

    // These camera signals go straight to the renderer, without passing through this widget.
    connect(m_camera, &camera::sig_goto_powerdown, m_renderer, &gl_renderer::slot_goto_powerdown);
    connect(m_camera, &camera::sig_start_show, m_renderer, &gl_renderer::slot_start_show);
    connect(m_camera, &camera::sig_start_record, m_renderer, &gl_renderer::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, m_renderer, &gl_renderer::slot_stop_record);
    // Hiding the renderer leads to slot_hide_gl_renderer, which opens the scene the renderer
    // chose.
    connect(m_renderer, &gl_renderer::sig_hide_renderer_widget, this, &preview_widget::slot_hide_gl_renderer);
    connect(m_player, &QtAV::AVPlayer::finished, this, &preview_widget::slot_player_finish);
    connect(m_player, &QtAV::AVPlayer::stopped, this, &preview_widget::slot_stopped);
    connect(m_player, &QtAV::AVPlayer::started, m_renderer, &gl_renderer::slot_started);
    connect(m_player, &QtAV::AVPlayer::mediaStatusChanged, this, &preview_widget::slot_mediaStatusChanged);
    connect(m_player, &QtAV::AVPlayer::sig_start_video, m_renderer, &gl_renderer::slot_start_video);
    // Player errors go to slot_error, which resets the demuxer or reconnects.
    connect(m_player, &QtAV::AVPlayer::error, this, &preview_widget::slot_error);
    connect(m_sharing->screen_lock_timer, &QTimer::timeout, m_renderer,
            &gl_renderer::slot_cancel_screen_lock_widget);
    connect(m_sharing->screen_unlock_timer, &QTimer::timeout, m_renderer,
            &gl_renderer::slot_cancel_screen_unlock_widget);

    // The renderer is a fixed 720 by 480 frameless window at the origin.
    m_renderer->setGeometry(0, 0, 720, 480);
    m_renderer->setWindowFlags(Qt::FramelessWindowHint);
    m_player->setRenderer(m_renderer);
    // The shared flag is cleared before the renderer shows itself.
    m_sharing->renderer_hidden = false;
    m_renderer->show_renderer_widget();
    if (!m_player->isPlaying())
        play_streaming();
}

void preview_widget::play_streaming()
{
    APP_LOG << "play_streaming";
    // A HERO4 has its streaming started before a UDP stream is played. Other models get a PREVIEW
    // command queued before an HTTP stream is played.
    if (m_sharing->is_gopro_hero4()) {
        m_camera->hero4_streaming_show();
        m_player->play(QLatin1String(kHero4Stream));
    } else {
        m_camera->setCmdQueueData(QStringLiteral("PREVIEW"));
        m_player->play(QLatin1String(kHero3Stream));
    }
}

void preview_widget::stop_gl_renderer()
{
    APP_LOG << "stop_gl_renderer";
    // This acts only on a shown renderer whose player is not paused, so repeated calls pause once
    // and never toggle the pause back off.
    if (!m_renderer || m_renderer->isHidden() || m_player->isPaused())
        return;
    m_camera->hero4_streaming_stop();
    // Every model's player pauses, a HERO4's too: a HERO4 player left
    // playing while its camera sends nothing would keep the main window
    // from ever waking the display, and the resume below restarts the
    // HERO4 stream exactly for a paused player.
    m_player->togglePause();
    m_player->clearQueue();
}

void preview_widget::start_gl_renderer()
{
    APP_LOG << "start_gl_renderer";
    // A HERO4 must have reported power-on through its command server; other models must not report
    // the camera as OFF.
    if (m_sharing->is_gopro_hero4()) {
        if (!m_camera->m_commserver_hero4->m_power_on_seen)
            return;
    } else if (m_camera->getCurrentCamPowerOn() == kOff) {
        return;
    }
    const QString mode = m_camera->getCurrentMode();
    const bool blocked =
        mode == QLatin1String("SETTING") || mode == QLatin1String("PLAYBACK") || mode == kUnknown;
    if (m_camera->getCurrentStreaming(1, 1) == 0 || blocked || !m_renderer)
        return;
    // There are three cases. A hidden renderer is shown and the stream played. A shown renderer
    // whose player is not playing gets the stream played. A playing but paused player gets the
    // HERO4 stream restarted and is unpaused. A player that is playing and not paused is left
    // alone.
    if (m_renderer->isHidden()) {
        m_renderer->show_renderer_widget();
        play_streaming();
    } else if (!m_player->isPlaying()) {
        play_streaming();
    } else if (m_player->isPaused()) {
        m_camera->hero4_streaming_show();
        m_player->togglePause();
    }
}

void preview_widget::show_gl_renderer()
{
    APP_LOG << "show_gl_renderer";
    slot_show_gl_renderer();
}

void preview_widget::slot_show_gl_renderer()
{
    APP_LOG << "slot_show_gl_renderer" << m_renderer << yes_no(m_renderer && m_renderer->isHidden())
            << yes_no(m_player && m_player->isPlaying());
    // Nothing happens unless a renderer exists, it is hidden, and the Wi-Fi status is zero or
    // above.
    if (!m_renderer || !m_renderer->isHidden() || m_wifi->m_wifiStatus < 0)
        return;
    const QString mode = m_camera->getCurrentMode();
    if (mode == QLatin1String("SETTING") || mode == QLatin1String("PLAYBACK"))
        return;
    m_sharing->renderer_hidden = false;
    // An open quick menu moves into the renderer's painted copy.
    if (is_shown(m_gopro_mode_widget)) {
        m_gopro_mode_widget->hide();
        m_renderer->show_gopro_mode_widget();
    }
    if (is_shown(m_ombra_mode_widget)) {
        m_ombra_mode_widget->hide();
        m_renderer->show_ombra_mode_widget();
    }
    m_renderer->show_renderer_widget();
    if (!m_player->isPlaying())
        play_streaming();
}

void preview_widget::hide_gl_renderer()
{
    if (m_renderer && !m_renderer->isHidden())
        m_renderer->hide_renderer_widget();
}

void preview_widget::slot_hide_gl_renderer()
{
    // With no renderer, scene 0 is used.
    const int scene = m_renderer ? m_renderer->m_next_scene : 0;
    APP_LOG << "slot_hide_gl_renderer" << scene;
    switch (scene) {
        case gl_renderer::kSceneNotSupported:
            slot_cam_status_changed();
            show_status_picture("msg_preview_not_supported");
            break;
        case gl_renderer::kScenePlayback:
            slot_show_playback_thumbnail();
            break;
        case gl_renderer::kSceneCameraSettings:
            slot_show_gopro_setting();
            break;
        case gl_renderer::kSceneQuickSettings:
            slot_show_quick_gopro_setting();
            break;
        case gl_renderer::kSceneNetworkList:
            // The flag tells slot_show_ombra_setting which page to open: true for the network
            // list, false for the device settings.
            m_sharing->wifi_list_requested = true;
            slot_show_ombra_setting();
            break;
        case gl_renderer::kSceneDeviceSettings:
            m_sharing->wifi_list_requested = false;
            slot_show_ombra_setting();
            break;
        case gl_renderer::kSceneLock:
            slot_show_screen_lock_widget();
            break;
        case gl_renderer::kSceneUnlock:
            slot_show_screen_unlock_widget();
            break;
        case gl_renderer::kScenePowerMenu:
            slot_show_power_off_widget();
            break;
        case gl_renderer::kScenePowerOff:
            slot_show_power_off_msg();
            break;
        case gl_renderer::kSceneRefresh:
            slot_cam_status_changed();
            break;
        default:
            break;
    }
}

bool preview_widget::is_ready_gl_renderer()
{
    const bool other = is_open_other_window();
    APP_LOG << "is_ready_gl_renderer" << yes_no(m_sharing->lcd_off) << yes_no(other);
    return !m_sharing->lcd_off && !other;
}

bool preview_widget::isHidden_gl_renderer()
{
    // The renderer counts as hidden only when neither the GL renderer nor the video renderer
    // widget is shown; when neither exists, it also counts as hidden.
    if (m_renderer && !m_renderer->isHidden())
        return false;
    if (QWidget* video = video_renderer_widget())
        return video->isHidden();
    return true;
}

void preview_widget::suspend_renderer(bool close_menu)
{
    // Only a shown renderer is suspended.
    if (!m_renderer || m_renderer->isHidden())
        return;
    m_sharing->renderer_hidden = true;
    if (close_menu)
        m_sharing->gl_renderer_s.gl_menu = 0;
    // kSceneNone matches no case in slot_hide_gl_renderer, so if this hide reports back, no screen
    // opens.
    m_renderer->m_next_scene = gl_renderer::kSceneNone;
    m_renderer->hide_renderer_widget();
}

// ==== player events and errors ===============================================================

void preview_widget::slot_player_finish()
{
    APP_LOG << "slot_player_finish";
}

void preview_widget::slot_stopped(int reason)
{
    APP_LOG << "slot_stopped" << reason;
}

void preview_widget::slot_error(const QtAV::AVError& error)
{
    const int code = error.error();
    // These errors are counted. Below kStreamErrorLimit, the demuxer is reset. From the limit on,
    // every further error reconnects, until LoadedMedia zeroes the count.
    switch (code) {
        case QtAV::AVError::NetworkError:
        case QtAV::AVError::OpenError:
        case QtAV::AVError::OpenTimeout:
        case QtAV::AVError::StreamError:
        case QtAV::AVError::LiveReadError:
            APP_LOG << "slot_error"
                    << "Error:" << code << "{{{m_averr_cnt=>" << m_averr_cnt;
            ++m_averr_cnt;
            if (m_averr_cnt < kStreamErrorLimit)
                m_player->reset_demuxer();
            else
                reconnect_after_stream_errors();
            break;
        // A corrupt stream resets the demuxer without adding to the count.
        case QtAV::AVError::CorruptStream:
            m_player->reset_demuxer();
            break;
        // A lost link reconnects at once, whatever the count.
        case QtAV::AVError::LinkDown:
            reconnect_after_stream_errors();
            break;
        default:
            break;
    }
}

void preview_widget::reconnect_after_stream_errors()
{
    // The reconnect is marked as caused by stream errors before the Wi-Fi is disconnected.
    m_sharing->stream_error_reconnect = true;
    m_wifi->disconnectWifi();
    if (!m_sharing->lcd_off)
        m_ts->tve_cfg0(1);
    m_sharing->renderer_starting = false;
}

void preview_widget::slot_mediaStatusChanged(QtAV::MediaStatus status)
{
    // Only a loaded stream resets the error count.
    if (status == QtAV::MediaStatus::LoadedMedia)
        m_averr_cnt = 0;
}

void preview_widget::stop_player_and_wait()
{
    // There is nothing to wait for when there is no player or it is not playing.
    if (!m_player || !m_player->isPlaying())
        return;
    QEventLoop loop;
    bool stopped = false;
    // The connection is made before stop(), so a stopped signal emitted inside stop() sets the
    // flag and the loop is never entered.
    const QMetaObject::Connection done = connect(m_player, &QtAV::AVPlayer::stopped, &loop, [&] {
        stopped = true;
        loop.quit();
    });
    // A player that never says it stopped must not hold the screen: the
    // wait is bounded, by the steady clock; a bound timer that comes early
    // by that clock waits out the rest.
    const std::function<qint64()> clock =
        m_stop_clock ? m_stop_clock : std::function<qint64()>(platform::steadyMs);
    qint64 started = 0;
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    connect(&bound, &QTimer::timeout, &loop, [&] {
        // An early timeout restarts the timer for the remainder; for example, firing at
        // kStopWaitMs minus 40 ms restarts it for 40 ms.
        const qint64 waited = clock() - started;
        if (waited < kStopWaitMs)
            bound.start(int(kStopWaitMs - waited));
        else
            loop.quit();
    });
    m_player->stop();
    APP_LOG << "player stop requested";
    if (!stopped) {
        // The start time is taken just before the timer starts; the timeout handler measures from
        // it.
        started = clock();
        bound.start(kStopWaitMs);
        loop.exec();
    }
    // The connection is removed before the locals its handler captures go out of scope.
    disconnect(done);
    APP_LOG << "player stopped" << yes_no(stopped);
}
