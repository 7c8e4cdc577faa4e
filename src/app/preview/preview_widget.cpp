#include "preview_widget.h"

#include "app_log.h"
#include "camera.h"
#include "charge_mode_widget.h"
#include "connection_ani_widget.h"
#include "gl_renderer.h"
#include "gl_renderer_tables.h"
#include "gopro_mode_widget.h"
#include "hero3_photo_quick_setting.h"
#include "hero3_setting.h"
#include "hero3_video_quick_setting.h"
#include "hero4_quick_setting.h"
#include "hero4_setting.h"
#include "input_events.h"
#include "msg_popup.h"
#include "ombra_mode_widget.h"
#include "ombra_setting.h"
#include "ombra_wifi_network.h"
#include "platform.h"
#include "playback_play_video.h"
#include "playback_standby.h"
#include "playback_thumbnail.h"
#include "power_off_msg.h"
#include "power_off_widget.h"
#include "screen_lock_widget.h"
#include "screen_unlock_widget.h"
#include "sharing.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "sunxi_ts.h"
#include "thumbnaildata.h"
#include "ui_preview_widget.h"
#include "virtual_keyboard.h"
#include "wifi.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

// The pictures of the preview live in this library; they register when the
// first preview is built.
static void register_preview_pictures()
{
    Q_INIT_RESOURCE(preview_resources);
}

namespace {

const char* const kTestSleep10s = "/mnt/disk1/test_sleep_10s";
const char* const kNoUsbPowerOff = "/mnt/disk1/no_usb_pwroff";
const char* const kUserStorage = "/mnt/disk1/";
const char* const kHero4Stream = "udp://10.5.5.9:8554";
const char* const kHero3Stream = "http://10.5.5.9:8080/live/amba.m3u8";
const char* const kStopWhilePlaying =
    "Why dose qtav is playing ? .....Anyway i will try to stop qtav player.";

const QLatin1String kOn("ON");
const QLatin1String kOff("OFF");
const QLatin1String kUnknown("X");
const QLatin1String kRecording("O");

QTimer* stopped_timer(QObject* parent, int ms, bool single_shot)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(ms);
    timer->setSingleShot(single_shot);
    return timer;
}

void stop_if_active(QTimer* timer)
{
    if (timer->isActive())
        timer->stop();
}

QString yes_no(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool is_shown(const QWidget* widget)
{
    return widget && !widget->isHidden();
}

// Shows a screen that is hidden, on top and active; a shown one stays as it is.
void show_screen(QWidget* screen)
{
    if (!screen->isHidden())
        return;
    screen->show();
    screen->raise();
    screen->activateWindow();
}

void hide_if_shown(QWidget* screen)
{
    if (is_shown(screen))
        screen->hide();
}

// The style sheet of a quick-menu arrow: its picture, and the press picture
// while pressed; an empty side gives the arrow no picture at all.
QString arrow_style(const QString& side)
{
    const QString normal = side.isEmpty() ? QStringLiteral("none")
                                          : QStringLiteral("url(%1preview_quick_menu_%2_normal.png)")
                                                .arg(QLatin1String(osd::kFolder), side);
    const QString press =
        side.isEmpty()
            ? QStringLiteral("none")
            : QStringLiteral("url(%1preview_quick_menu_%2_press.png)").arg(QLatin1String(osd::kFolder), side);
    return QStringLiteral(
               "QPushButton {    border: none;    outline: none;    image: %1;}"
               "QPushButton::pressed {    border: none;    outline: none;    image: %2;}")
        .arg(normal, press);
}

void show_picture(QLabel* label, const QString& path)
{
    label->setPixmap(osd::pixmap(path));
    label->show();
}

}  // namespace

// ==== construction and destruction ============================================

preview_widget::preview_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_sharing(share),
      m_wifi(share->wifi_manager),
      m_camera(share->cam),
      m_gpio(share->gpio),
      m_lradc(share->lradc),
      m_ts(share->ts)
{
    register_preview_pictures();
    ui = new Ui_preview_widget;
    ui->setupUi(this);
    QPalette black = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        black.setColor(group, QPalette::Window, QColor(0, 0, 0, 255));
    setPalette(black);
    setAutoFillBackground(true);

    m_sharing->m_time_boot_speed = QTime::currentTime();

    m_playback_thumbnail = new playback_thumbnail(this, share);
    m_charge_mode_widget = new charge_mode_widget(this, share);
    m_screen_lock_widget = new screen_lock_widget(this, share);
    m_screen_unlock_widget = new screen_unlock_widget(this, share);
    m_power_off_widget = new power_off_widget(this, share);
    m_power_off_msg = new power_off_msg(this, share);
    m_gopro_mode_widget = new gopro_mode_widget(this, share);
    m_gopro_mode_widget->hide();
    m_ombra_mode_widget = new ombra_mode_widget(this, share);
    m_ombra_mode_widget->hide();
    m_msg_popup = new msg_popup(this, share);
    m_msg_popup->hide();
    m_connection_ani_widget = new connection_ani_widget(this, share);

    m_sleep_timer_armed = false;
    m_sleep_led_phase = false;
    m_sleep_mode_led_timer = stopped_timer(this, 1000, false);
    m_sleep_mode_timer =
        stopped_timer(this, sleep_interval_ms(m_sharing->get_ombra_setting_lcd_sleep()), true);
    m_charge_led_phase = false;
    m_charge_mode_led_timer = stopped_timer(this, 1000, false);
    m_charge_mode_timer = stopped_timer(this, 10000, true);

    connect(m_sharing->camera_battery_timer, &QTimer::timeout, this,
            &preview_widget::slot_gopro_battery_timer);
    connect(m_sharing->ombra_battery_timer, &QTimer::timeout, this,
            &preview_widget::slot_ombra_battery_timer);
    connect(m_sharing->charge_poweroff_timer, &QTimer::timeout, this,
            &preview_widget::slot_ombra_charge_poweroff_timer);
    connect(m_sharing, &sharing::sig_ready_reconnect_wifi_network, this,
            &preview_widget::slot_ready_reconnect_wifi_network);
    connect(m_wifi, &wifi::onChangeWifiStatus, this, &preview_widget::slot_onChangeWifiStatus);
    connect(m_wifi, &wifi::set_wifi_level, this, &preview_widget::slot_set_wifi_level);
    connect(m_wifi, &wifi::wifiConnectOK, this, &preview_widget::slot_wifiConnectOK);
    connect(m_camera, &camera::readycamstatus, this, &preview_widget::slot_cam_status_changed);
    connect(m_camera, &camera::sig_cam_date_change, this, &preview_widget::slot_cam_date_change);
    connect(m_camera, &camera::sig_goto_powerdown, this, &preview_widget::slot_goto_powerdown);
    connect(m_camera, &camera::sig_goto_powerup, this, &preview_widget::slot_goto_powerup);
    connect(m_camera, &camera::sig_start_show, this, &preview_widget::slot_start_show);
    connect(m_camera, &camera::sig_start_record, this, &preview_widget::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, this, &preview_widget::slot_stop_record);
    connect(m_camera->m_commserver, &commserver_hero3::sig_failedcommunication, this,
            &preview_widget::slot_abnormalNetwork);

    playback_standby* standby = m_playback_thumbnail->m_standby;
    connect(this, &preview_widget::sig_start_charge_mode, standby, &playback_standby::slot_start_charge_mode);
    connect(standby, &playback_standby::sig_show_charge_mode_widget, this,
            &preview_widget::slot_show_charge_mode_widget);
    connect(this, &preview_widget::sig_hide_charge_mode_widget, standby,
            &playback_standby::slot_hide_charge_mode_widget);
    connect(m_charge_mode_widget, &charge_mode_widget::sig_hide_charge_mode_widget, this,
            &preview_widget::slot_hide_charge_mode_widget);
    connect(m_screen_lock_widget, &screen_lock_widget::sig_hide_screen_lock_widget, this,
            &preview_widget::slot_hide_screen_lock_widget);
    connect(this, &preview_widget::sig_screen_unlock, standby, &playback_standby::slot_screen_unlock);
    connect(m_screen_unlock_widget, &screen_unlock_widget::sig_hide_screen_unlock_widget, this,
            &preview_widget::slot_hide_screen_unlock_widget);
    connect(m_power_off_widget, &power_off_widget::sig_hide_power_off_widget, this,
            &preview_widget::slot_hide_power_off_widget);
    connect(standby, &playback_standby::sig_show_power_off_widget, this,
            &preview_widget::slot_show_power_off_widget);
    connect(this, &preview_widget::sig_hide_power_off_widget, standby,
            &playback_standby::slot_hide_power_off_widget);
    connect(m_gopro_mode_widget, &gopro_mode_widget::sig_hide_gopro_mode_widget, this,
            &preview_widget::slot_hide_gopro_mode_widget);
    connect(m_ombra_mode_widget, &ombra_mode_widget::sig_hide_ombra_mode_widget, this,
            &preview_widget::slot_hide_ombra_mode_widget);
    connect(m_connection_ani_widget, &connection_ani_widget::sig_hide_connection_ani_widget, this,
            &preview_widget::slot_hide_connection_ani_widget);
    connect(m_playback_thumbnail, &playback_thumbnail::sig_hide_playback_thumbnail, this,
            &preview_widget::slot_hide_playback_thumbnail);
    connect(this, &preview_widget::sig_sd_status_is_changed, m_playback_thumbnail,
            &playback_thumbnail::slot_sd_status_is_changed);
    connect(m_camera, &camera::sig_sd_status_is_changed, m_playback_thumbnail,
            &playback_thumbnail::slot_sd_status_is_changed);

    ui->black_bg->hide();
    ui->status_label->hide();
    ui->msg_label->hide();
    ui->gopro_mode2->hide();
    hide_preview_osd();
    set_clock_widgets_visible(false);
    m_card_previous = osd::card_values();

    APP_LOG << "==========================";
    APP_LOG << "+ m_time_boot_speed :" << m_sharing->m_time_boot_speed.msecsTo(QTime::currentTime());
    APP_LOG << "==========================";
}

preview_widget::~preview_widget()
{
    APP_LOG << "~preview_widget";
    // Screens that hide while they go (the dialog hides its children as it
    // closes) must not call back into a preview that is half gone.
    for (QObject* sender : findChildren<QObject*>())
        sender->disconnect(this);
    for (QObject* sender : {static_cast<QObject*>(m_player), static_cast<QObject*>(m_renderer)}) {
        if (sender)
            sender->disconnect(this);
    }
    delete ui;
    ui = nullptr;
    for (QObject* screen :
         {static_cast<QObject*>(m_playback_thumbnail), static_cast<QObject*>(m_charge_mode_widget),
          static_cast<QObject*>(m_screen_lock_widget), static_cast<QObject*>(m_screen_unlock_widget),
          static_cast<QObject*>(m_power_off_widget), static_cast<QObject*>(m_power_off_msg),
          static_cast<QObject*>(m_gopro_mode_widget), static_cast<QObject*>(m_ombra_mode_widget),
          static_cast<QObject*>(m_msg_popup), static_cast<QObject*>(m_connection_ani_widget)})
        delete screen;
    // The renderer goes after the player, which hands it pictures.
    delete m_player;
    m_player = nullptr;
    delete m_renderer;
    m_renderer = nullptr;
}

// ==== showing ============================================================================

void preview_widget::showEvent(QShowEvent* event)
{
    APP_LOG << "showEvent" << yes_no(m_sharing->current_network_exists);
    QDialog::showEvent(event);
    m_sharing->wifi_setting_active = true;
    m_sharing->wifi_level = 0;
    m_wifi->startGetWifiLevel();
    if (isHidden_gl_renderer())
        show_picture(ui->wifi_level, osd::wifi_picture(m_sharing->wifi_level));
    m_sharing->ombra_battery = m_lradc->level;
    osd_set_ombra_battery();
    slot_usb_state(m_usb_state);

    if (!m_sharing->current_network_exists) {
        m_sharing->connection_screen_shown = false;
        arm_sleep_timer_once();
        m_wifi->disconnectWifi();
        m_camera->timerStop();
        m_camera->clrMem();
        slot_show_ombra_setting();
        if (m_sharing->charge_mode)
            QTimer::singleShot(1000, this, &preview_widget::slot_start_charge_mode);
    } else {
        slot_show_connection_ani_widget();
    }
    m_sharing->thumbnail_data->setCommandThread();
    m_ts->setCommandThread();
}

void preview_widget::hideEvent(QHideEvent* event)
{
    APP_LOG << "hideEvent";
    QDialog::hideEvent(event);
}

// ==== the live stream ========================================================================

void preview_widget::slot_start_show()
{
    APP_LOG << "slot_start_show";
    cancel_self_timer();
    if (m_sharing->playback_play_video_Info_s.playback_active)
        return;
    arm_sleep_timer_once();
    if (m_sharing->check_gopro_mode_change())
        hide_quick_menus();
    const QString mode = m_camera->getCurrentMode();
    const bool blocked =
        mode == QLatin1String("SETTING") || mode == QLatin1String("PLAYBACK") || mode == kUnknown;
    if (!is_ready_gl_renderer() || m_camera->getCurrentStreaming(1, 1) == 0 || blocked)
        return;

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
    state.wifiState = &m_wifi->m_wifiStatus;
    m_player->setProgramState(state);
    m_renderer = new gl_renderer(nullptr, m_sharing, m_player);

    connect(m_camera, &camera::sig_goto_powerdown, m_renderer, &gl_renderer::slot_goto_powerdown);
    connect(m_camera, &camera::sig_start_show, m_renderer, &gl_renderer::slot_start_show);
    connect(m_camera, &camera::sig_start_record, m_renderer, &gl_renderer::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, m_renderer, &gl_renderer::slot_stop_record);
    connect(m_renderer, &gl_renderer::sig_hide_renderer_widget, this, &preview_widget::slot_hide_gl_renderer);
    connect(m_player, &QtAV::AVPlayer::finished, this, &preview_widget::slot_player_finish);
    connect(m_player, &QtAV::AVPlayer::stopped, this, &preview_widget::slot_stopped);
    connect(m_player, &QtAV::AVPlayer::started, m_renderer, &gl_renderer::slot_started);
    connect(m_player, &QtAV::AVPlayer::mediaStatusChanged, this, &preview_widget::slot_mediaStatusChanged);
    connect(m_player, &QtAV::AVPlayer::sig_start_video, m_renderer, &gl_renderer::slot_start_video);
    connect(m_player, &QtAV::AVPlayer::error, this, &preview_widget::slot_error);
    connect(m_sharing->screen_lock_timer, &QTimer::timeout, m_renderer,
            &gl_renderer::slot_cancel_screen_lock_widget);
    connect(m_sharing->screen_unlock_timer, &QTimer::timeout, m_renderer,
            &gl_renderer::slot_cancel_screen_unlock_widget);

    m_renderer->setGeometry(0, 0, 720, 480);
    m_renderer->setWindowFlags(Qt::FramelessWindowHint);
    m_player->setRenderer(m_renderer);
    m_sharing->renderer_hidden = false;
    m_renderer->show_renderer_widget();
    if (!m_player->isPlaying())
        play_streaming();
}

void preview_widget::play_streaming()
{
    APP_LOG << "play_streaming";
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
    if (m_renderer && !m_renderer->isHidden())
        return false;
    if (QWidget* video = video_renderer_widget())
        return video->isHidden();
    return true;
}

void preview_widget::suspend_renderer(bool close_menu)
{
    if (!m_renderer || m_renderer->isHidden())
        return;
    m_sharing->renderer_hidden = true;
    if (close_menu)
        m_sharing->gl_renderer_s.gl_menu = 0;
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
        case QtAV::AVError::CorruptStream:
            m_player->reset_demuxer();
            break;
        case QtAV::AVError::LinkDown:
            reconnect_after_stream_errors();
            break;
        default:
            break;
    }
}

void preview_widget::reconnect_after_stream_errors()
{
    m_sharing->stream_error_reconnect = true;
    m_wifi->disconnectWifi();
    if (!m_sharing->lcd_off)
        m_ts->tve_cfg0(1);
    m_sharing->renderer_starting = false;
}

void preview_widget::slot_mediaStatusChanged(QtAV::MediaStatus status)
{
    if (status == QtAV::MediaStatus::LoadedMedia)
        m_averr_cnt = 0;
}

void preview_widget::stop_player_and_wait()
{
    if (!m_player || !m_player->isPlaying())
        return;
    QEventLoop loop;
    bool stopped = false;
    const QMetaObject::Connection done = connect(m_player, &QtAV::AVPlayer::stopped, &loop, [&] {
        stopped = true;
        loop.quit();
    });
    // A player that never says it stopped must not hold the screen: the
    // wait is bounded.
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    m_player->stop();
    APP_LOG << "player stop requested";
    if (!stopped) {
        bound.start(kStopWaitMs);
        loop.exec();
    }
    disconnect(done);
    APP_LOG << "player stopped" << yes_no(stopped);
}

void preview_widget::slot_destroyed()
{
    APP_LOG << "slot_destroyed" << m_hero3_setting << m_hero3_video_quick_setting
            << m_hero3_photo_quick_setting << m_hero4_setting << m_hero4_quick_setting << m_ombra_setting;
    m_hero3_setting = nullptr;
    m_hero3_video_quick_setting = nullptr;
    m_hero3_photo_quick_setting = nullptr;
    m_hero4_setting = nullptr;
    m_hero4_quick_setting = nullptr;
    m_ombra_setting = nullptr;
}

// ==== camera and Wi-Fi state ====================================================================

void preview_widget::slot_cam_status_changed()
{
    if (m_sharing->playback_play_video_Info_s.playback_active)
        return;
    check_sd_status_change();
    if (m_sharing->check_gopro_mode_change()) {
        m_sharing->clock_widget_time_info_s.clock_shown = false;
        m_sharing->gl_renderer_s.osd_visible = true;
        hide_quick_menus();
        m_camera->hero4_streaming_show();
    }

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
        if (m_camera->getCameraInfo(camera::TAP_BATTERY) == 4) {
            if (!m_sharing->camera_battery_timer->isActive()) {
                m_sharing->camera_battery_step = 0;
                m_sharing->camera_battery_timer->start();
            }
        } else {
            stop_if_active(m_sharing->camera_battery_timer);
        }
        const QString mode = m_camera->getCurrentMode();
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
    if (!m_sharing->gl_renderer_s.osd_visible) {
        hide_preview_osd();
        return;
    }
    ui->osd_bg_top->show();
    ui->osd_bg_bottom->show();
    ui->quick_menu_left->setStyleSheet(arrow_style(QStringLiteral("left")));
    ui->quick_menu_right->setStyleSheet(arrow_style(QStringLiteral("right")));
    ui->quick_menu_top->setStyleSheet(arrow_style(QStringLiteral("top")));
    ui->quick_menu_bottom->setStyleSheet(arrow_style(QStringLiteral("bottom")));
    osd_set_gopro_mode();
    osd_set_recording_info();
    if (isHidden_gl_renderer())
        show_picture(ui->wifi_level, osd::wifi_picture(m_sharing->get_wifi_level()));
    osd_set_gopro_battery();
    osd_set_recording_setting();
    osd_set_ombra_battery();
    osd_set_gopro_effect();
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
        QThread::msleep(1000);
    }
    m_camera->clrMem();
    m_camera->timerStop();
    m_camera->timerRestart(1);
    ui->status_label->hide();
}

void preview_widget::slot_goto_powerdown()
{
    APP_LOG << "slot_goto_powerdown" << yes_no(isActiveWindow());
    if (m_sharing->clock_widget_time_info_s.clock_shown) {
        m_sharing->clock_widget_time_info_s.clock_shown = false;
        hide_clock_widget();
    }
    close_active_window();
    slot_cam_status_changed();
    if (!m_sharing->lcd_off)
        m_ts->tve_cfg0(1);
    m_sharing->renderer_starting = false;
}

void preview_widget::slot_start_record()
{
    cancel_self_timer();
    if (m_sharing->playback_play_video_Info_s.playback_active)
        return;
    APP_LOG << "slot_start_record";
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
    if (code != 99)
        return;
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
    m_camera->m_commserver->waitingqueueClear();
    if (m_sharing->is_gopro_hero4())
        m_camera->m_commserver_hero4->setServerAbort();
    else
        m_camera->m_commserver->setServerAbort();
    if (m_sharing->startup_connection)
        return;
    APP_LOG << "wifi disconnected";
    stop_if_active(m_sharing->camera_battery_timer);
    suspend_renderer(true);
    if (is_ready_wifi_disconnect())
        disconnect_handling(true);
    if (m_player && m_player->isPlaying()) {
        APP_LOG << kStopWhilePlaying;
        stop_player_and_wait();
    }
    m_camera->hero4_streaming_stop();
    m_camera->timerStop();
    m_camera->clrMem();
}

void preview_widget::disconnect_handling(bool only_without_charge_screen)
{
    close_active_window();
    hide_if_shown(m_screen_lock_widget);
    hide_if_shown(m_screen_unlock_widget);
    hide_if_shown(m_power_off_widget);
    if (!m_sharing->lcd_off)
        m_ts->tve_cfg0(1);
    m_sharing->renderer_starting = false;
    if (only_without_charge_screen && is_shown(m_charge_mode_widget))
        return;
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
    if (m_wifi->m_wifiStatus < 0)
        return;
    m_sharing->abnormal_network = true;
    m_sharing->abnormal_network_ssid = m_sharing->target_ssid;
    m_wifi->disconnectWifi();
}

void preview_widget::slot_wifiConnectOK() {}

// ---- the clock -------------------------------------------------------------------------------------

void preview_widget::slot_cam_date_change()
{
    const camera::CameraWebDateInfo& date = m_camera->m_web_date;
    clock_widget_time_info& clock = m_sharing->clock_widget_time_info_s;
    clock.month = date.month;
    clock.day = date.day;
    clock.year = date.year;
    clock.hour_ten = QString::number(date.hour_ten);
    clock.hour_one = QString::number(date.hour_one);
    clock.min_ten = QString::number(date.min_ten);
    clock.min_one = QString::number(date.min_one);
    clock.ampm = date.ampm;
    if (m_sharing->gl_renderer_s.osd_visible && isHidden_gl_renderer())
        set_clock_widget();
}

void preview_widget::set_clock_widget()
{
    if (!isHidden_gl_renderer())
        return;
    const clock_widget_time_info& clock = m_sharing->clock_widget_time_info_s;
    ui->date_month->setText(clock.month);
    ui->date_day->setText(clock.day);
    ui->date_year->setText(clock.year);
    ui->hour_upper->setText(clock.hour_ten);
    ui->hour_lower->setText(clock.hour_one);
    ui->min_upper->setText(clock.min_ten);
    ui->min_lower->setText(clock.min_one);
    ui->am_pm->setText(clock.ampm);
}

void preview_widget::set_clock_widgets_visible(bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->clock_bg), static_cast<QWidget*>(ui->clock_exit),
                       static_cast<QWidget*>(ui->date_month), static_cast<QWidget*>(ui->date_day),
                       static_cast<QWidget*>(ui->comma), static_cast<QWidget*>(ui->date_year),
                       static_cast<QWidget*>(ui->hour_upper), static_cast<QWidget*>(ui->hour_lower),
                       static_cast<QWidget*>(ui->colon), static_cast<QWidget*>(ui->min_upper),
                       static_cast<QWidget*>(ui->min_lower), static_cast<QWidget*>(ui->am_pm)})
        w->setVisible(visible);
}

void preview_widget::show_clock_widget()
{
    if (!isHidden_gl_renderer())
        return;
    set_clock_widgets_visible(true);
}

void preview_widget::hide_clock_widget()
{
    if (!isHidden_gl_renderer())
        return;
    set_clock_widgets_visible(false);
}

void preview_widget::on_clock_exit_clicked()
{
    APP_LOG << "on_clock_exit_clicked";
    m_sharing->clock_widget_time_info_s.clock_shown = false;
    hide_clock_widget();
}

// ==== charge mode, USB, battery and power ===================================================

int preview_widget::user_storage_entries() const
{
    return int(QDir(platform::path(QLatin1String(kUserStorage))).count());
}

void preview_widget::slot_usb_state(char state)
{
    m_usb_state = state;
    APP_LOG << "slot_usb_state" << state << yes_no(m_sharing->sleep_mode) << yes_no(m_sharing->lcd_off)
            << yes_no(m_sharing->charge_lcd_off);
    if (QFileInfo::exists(platform::path(QLatin1String(kNoUsbPowerOff))))
        return;
    APP_LOG << "usb state" << state;

    // Brings the display back for a USB change; the sleep flags stay.
    auto wake_lcd = [this] {
        const int brightness = m_sharing->get_ombra_setting_lcd_brightness();
        if (m_sharing->sleep_mode && !m_sharing->lcd_off)
            m_ts->set_bl(brightness);
        else if ((m_sharing->sleep_mode && m_sharing->lcd_off) ||
                 (!m_sharing->sleep_mode && m_sharing->charge_lcd_off))
            m_ts->awake_from_sleep(brightness);
    };
    const int led = m_wifi->m_wifiStatus >= 0 ? 1 : 2;

    if (state == '0') {
        m_sharing->charge_mode = false;
        m_gpio->set_gpio_2color_led(led);
        wake_lcd();
        stop_if_active(m_charge_mode_timer);
        stop_if_active(m_sleep_mode_timer);
        setInterval_sleep_mode_timer();
        m_sleep_mode_timer->start();
        hide_if_shown(m_charge_mode_widget);
        stop_if_active(m_sharing->ombra_battery_timer);
        if (m_sharing->charge_poweroff_timer->isActive()) {
            APP_LOG << "USB INSERT AUTO POWEROFF STOP!!";
            m_charge_entries_now = 0;
            m_charge_entries_baseline = 0;
            m_charge_extension = false;
            m_sharing->charge_poweroff_timer->stop();
        }
        m_sharing->ombra_battery = m_lradc->level;
        if (m_sharing->ombra_battery >= 0) {
            if (m_sharing->gl_renderer_s.osd_visible)
                osd_set_ombra_battery();
            return;
        }
        if (m_player)
            m_player->stop();
        suspend_renderer(false);
        slot_show_power_off_msg();
        return;
    }

    m_sharing->charge_mode = true;
    emit sig_charge_mode_lcd_awake();
    if (m_sleep_mode_led_timer->isActive()) {
        APP_LOG << "BOTH LED TIMER OFF";
        m_sleep_mode_led_timer->stop();
    }
    m_gpio->set_gpio_2color_led(led);
    wake_lcd();
    stop_if_active(m_sleep_mode_timer);
    stop_if_active(m_charge_mode_timer);
    slot_start_charge_mode();
    m_charge_entries_baseline = user_storage_entries();
    m_sharing->ombra_battery = m_lradc->level;
    if (!m_sharing->ombra_battery_timer->isActive()) {
        m_sharing->ombra_battery_step = 0;
        m_sharing->ombra_battery_timer->start();
    }
    if (!m_sharing->charge_poweroff_timer->isActive()) {
        APP_LOG << "USB INSERT AUTO POWEROFF START!!";
        m_charge_extension = true;
        m_sharing->charge_poweroff_seconds = kChargeCountdownSeconds;
        m_sharing->charge_poweroff_timer->start();
    }
}

void preview_widget::slot_start_charge_mode()
{
    APP_LOG << "slot_start_charge_mode";
    suspend_renderer(true);
    QWidget* video = video_renderer_widget();
    if (is_shown(video))
        emit sig_start_charge_mode();
    else if (!m_sharing->connection_screen_shown)
        slot_show_charge_mode_widget();
    if (m_player && m_player->isPlaying()) {
        APP_LOG << kStopWhilePlaying;
        stop_player_and_wait();
    }
    m_camera->hero4_streaming_stop();
}

void preview_widget::start_countdown_digits(int seconds)
{
    int* digits = m_sharing->charge_poweroff_digits;
    digits[0] = (seconds / 60) / 10;
    digits[1] = (seconds / 60) % 10;
    digits[2] = (seconds % 60) / 10;
    digits[3] = (seconds % 60) % 10;
}

void preview_widget::slot_show_charge_mode_widget()
{
    APP_LOG << "slot_show_charge_mode_widget";
    // A countdown that already runs (USB power reported again, the
    // charging screen shown once more) keeps its value.
    if (!m_sharing->charge_poweroff_timer->isActive()) {
        m_sharing->charge_poweroff_seconds = kChargeCountdownSeconds;
        start_countdown_digits(kChargeCountdownSeconds);
    }
    show_screen(m_charge_mode_widget);
}

void preview_widget::slot_ombra_charge_poweroff_timer()
{
    m_charge_entries_now = user_storage_entries();
    int left = m_sharing->charge_poweroff_seconds;
    if (m_charge_entries_now != m_charge_entries_baseline && left <= kChargeExtensionSeconds &&
        m_charge_extension) {
        APP_LOG << "user storage changed: the countdown gets" << kChargeExtensionSeconds << "s more";
        m_charge_extension = false;
        left += kChargeExtensionSeconds;
        m_sharing->charge_poweroff_seconds = left;
    }
    if (left == 0) {
        APP_LOG << "charge countdown over";
        m_sharing->charge_poweroff_timer->stop();
        slot_show_power_off_msg();
        return;
    }
    m_sharing->charge_poweroff_seconds = left - 1;
    start_countdown_digits(left);
}

void preview_widget::slot_hide_charge_mode_widget()
{
    APP_LOG << "slot_hide_charge_mode_widget" << m_wifi->m_wifiStatus;
    if (m_wifi->m_wifiStatus < 0) {
        if (m_sharing->wifi_disconnect_ready) {
            m_sharing->wifi_disconnect_ready = false;
            disconnect_handling(false);
        }
        return;
    }
    resume_after_overlay(true);
}

void preview_widget::resume_after_overlay(bool from_charge_screen)
{
    if (m_camera->getCurrentCamPowerOn() == kOff) {
        slot_cam_status_changed();
        return;
    }
    if (video_renderer_widget() && m_sharing->playback_play_video_Info_s.interrupted) {
        if (from_charge_screen)
            emit sig_hide_charge_mode_widget();
        else
            emit sig_hide_power_off_widget();
        return;
    }
    if (m_sharing->playback_play_video_Info_s.playback_active || !is_ready_gl_renderer() ||
        m_camera->getCurrentStreaming(1, 1) == 0)
        return;
    if (!m_player) {
        ui->status_label->hide();
        ui->gopro_mode2->hide();
        hide_preview_osd();
        slot_start_show();
    } else {
        show_gl_renderer();
    }
}

void preview_widget::slot_lradc_state_change(int level)
{
    APP_LOG << "slot_lradc_state_change" << level;
    m_sharing->ombra_battery = level;
    if (level < 0) {
        if (m_player)
            m_player->stop();
        suspend_renderer(false);
        slot_show_power_off_msg();
        return;
    }
    if (m_sharing->gl_renderer_s.osd_visible)
        osd_set_ombra_battery();
}

void preview_widget::slot_show_power_off_widget()
{
    APP_LOG << "slot_show_power_off_widget";
    show_screen(m_power_off_widget);
}

void preview_widget::slot_show_power_off_msg()
{
    APP_LOG << "slot_show_power_off_msg";
    show_screen(m_power_off_msg);
}

void preview_widget::slot_hide_power_off_widget()
{
    const int result = m_power_off_widget->m_result;
    APP_LOG << "slot_hide_power_off_widget" << result;
    if (result == 0) {
        if (m_wifi->m_wifiStatus >= 0)
            resume_after_overlay(false);
    } else if (result == 1) {
        slot_show_power_off_msg();
    }
}

// ==== routing ========================================================================================

bool preview_widget::is_camera_on()
{
    if (m_sharing->is_gopro_hero4())
        return m_camera->m_commserver_hero4->m_power_on_seen;
    return m_camera->getCurrentCamPowerOn() != kOff;
}

bool preview_widget::is_camera_ready()
{
    return m_sharing->is_gopro_active() && m_camera->getIsRecording() == kUnknown;
}

void preview_widget::close_clock_restore_osd()
{
    m_sharing->clock_widget_time_info_s.clock_shown = false;
    m_sharing->gl_renderer_s.osd_visible = true;
}

void preview_widget::hide_quick_menus()
{
    hide_if_shown(m_gopro_mode_widget);
    hide_if_shown(m_ombra_mode_widget);
}

void preview_widget::arm_sleep_timer_once()
{
    if (m_sleep_timer_armed)
        return;
    m_sleep_timer_armed = true;
    if (!m_sharing->charge_mode && !m_sleep_mode_timer->isActive())
        m_sleep_mode_timer->start();
}

void preview_widget::cancel_self_timer()
{
    if (!m_sharing->record_timer->isActive())
        return;
    m_sharing->record_timer_enabled = true;
    m_sharing->record_timer_visible = false;
    m_sharing->record_timer->stop();
}

void preview_widget::release(std::initializer_list<QWidget*> family)
{
    for (QWidget* screen : family) {
        if (screen)
            screen->deleteLater();
    }
}

void preview_widget::on_quick_menu_left_clicked()
{
    APP_LOG << "on_quick_menu_left_clicked";
    close_clock_restore_osd();
    QTimer::singleShot(kOpenDelayMs, this, &preview_widget::slot_show_playback_thumbnail);
}

void preview_widget::on_quick_menu_right_clicked()
{
    APP_LOG << "on_quick_menu_right_clicked";
    close_clock_restore_osd();
    slot_cam_status_changed();
    QTimer::singleShot(kOpenDelayMs, this, &preview_widget::slot_show_gopro_mode_widget);
}

void preview_widget::on_quick_menu_top_clicked()
{
    APP_LOG << "on_quick_menu_top_clicked";
    close_clock_restore_osd();
    slot_cam_status_changed();
    QTimer::singleShot(kOpenDelayMs, this, &preview_widget::slot_show_ombra_mode_widget);
}

void preview_widget::on_quick_menu_bottom_clicked()
{
    APP_LOG << "on_quick_menu_bottom_clicked";
    close_clock_restore_osd();
    const QString mode = m_camera->getCurrentMode();
    if (mode == QLatin1String("PLAYBACK") || mode == QLatin1String("SETTING")) {
        QTimer::singleShot(kOpenDelayMs, this, &preview_widget::slot_show_gopro_setting);
        return;
    }
    if (!gl_overlay::has_quick_settings(*m_camera, mode))
        return;
    QTimer::singleShot(kOpenDelayMs, this, &preview_widget::slot_show_quick_gopro_setting);
}

void preview_widget::on_gopro_mode2_clicked()
{
    const QString mode = m_camera->getCurrentMode();
    APP_LOG << "on_gopro_mode2_clicked" << quoted(mode);
    if (mode == QLatin1String("PLAYBACK"))
        QTimer::singleShot(kOpenDelayMs, this, &preview_widget::slot_show_playback_thumbnail);
    else if (mode == QLatin1String("SETTING"))
        QTimer::singleShot(kOpenDelayMs, this, &preview_widget::slot_show_gopro_setting);
}

void preview_widget::slot_show_connection_ani_widget()
{
    APP_LOG << "slot_show_connection_ani_widget";
    if (m_connection_ani_widget->isHidden()) {
        m_connection_ani_widget->show();
        m_sharing->connection_screen_shown = true;
    }
}

void preview_widget::slot_show_gopro_mode_widget()
{
    if (!is_camera_on())
        return;
    APP_LOG << "slot_show_gopro_mode_widget";
    if (!is_camera_ready())
        return;
    show_screen(m_gopro_mode_widget);
}

void preview_widget::slot_show_ombra_mode_widget()
{
    APP_LOG << "slot_show_ombra_mode_widget";
    show_screen(m_ombra_mode_widget);
}

// Creates a settings screen on first use: its hide signal to `hidden`, its
// destruction to slot_destroyed().
template <typename Screen, typename Signal>
static Screen* settings_screen(Screen*& pointer, preview_widget* owner, sharing* share, Signal hide_signal,
                               void (preview_widget::*hidden)())
{
    if (!pointer) {
        pointer = new Screen(owner, share);
        QObject::connect(pointer, hide_signal, owner, hidden);
        QObject::connect(pointer, &QObject::destroyed, owner, &preview_widget::slot_destroyed);
    }
    return pointer;
}

void preview_widget::slot_show_quick_gopro_setting()
{
    if (!is_camera_on() || !is_camera_ready())
        return;
    QWidget* screen;
    if (m_sharing->is_gopro_hero4()) {
        screen = settings_screen(m_hero4_quick_setting, this, m_sharing,
                                 &hero4_quick_setting::sig_hide_hero4_setting,
                                 &preview_widget::slot_hide_hero4_setting);
    } else if (m_camera->getCurrentMode() == QLatin1String("VIDEO")) {
        screen = settings_screen(m_hero3_video_quick_setting, this, m_sharing,
                                 &hero3_video_quick_setting::sig_hide_hero3_setting,
                                 &preview_widget::slot_hide_hero3_setting);
    } else {
        screen = settings_screen(m_hero3_photo_quick_setting, this, m_sharing,
                                 &hero3_photo_quick_setting::sig_hide_hero3_setting,
                                 &preview_widget::slot_hide_hero3_setting);
    }
    m_sharing->getCurrentMode_sub_mode();
    show_screen(screen);
}

void preview_widget::slot_show_gopro_setting()
{
    if (!is_camera_on())
        return;
    APP_LOG << "slot_show_gopro_setting";
    if (!is_camera_ready())
        return;
    if (m_sharing->is_gopro_hero4())
        show_screen(settings_screen(m_hero4_setting, this, m_sharing, &hero4_setting::sig_hide_hero4_setting,
                                    &preview_widget::slot_hide_hero4_setting));
    else
        show_screen(settings_screen(m_hero3_setting, this, m_sharing, &hero3_setting::sig_hide_hero3_setting,
                                    &preview_widget::slot_hide_hero3_setting));
}

void preview_widget::slot_show_ombra_setting()
{
    APP_LOG << "slot_show_ombra_setting";
    show_screen(settings_screen(m_ombra_setting, this, m_sharing, &ombra_setting::sig_hide_ombra_setting,
                                &preview_widget::slot_hide_ombra_setting));
}

void preview_widget::slot_show_playback_thumbnail()
{
    if (!is_camera_on())
        return;
    APP_LOG << "slot_show_playback_thumbnail";
    if (!is_camera_ready())
        return;
    if (m_camera->getIsSdcardIn() == 0) {
        APP_LOG << "No Card";
        show_no_card_warning_osd();
        return;
    }
    m_camera->hero4_streaming_stop();
    if (m_player)
        m_player->stop();
    suspend_renderer(false);
    show_screen(m_playback_thumbnail);
}

void preview_widget::slot_show_screen_lock_widget()
{
    APP_LOG << "slot_show_screen_lock_widget";
    show_screen(m_screen_lock_widget);
}

void preview_widget::slot_show_screen_unlock_widget()
{
    APP_LOG << "slot_show_screen_unlock_widget";
    show_screen(m_screen_unlock_widget);
}

void preview_widget::slot_screen_unlock()
{
    APP_LOG << "slot_screen_unlock";
    if (is_shown(m_renderer))
        m_renderer->show_screen_unlock_widget();
    else if (is_shown(video_renderer_widget()))
        emit sig_screen_unlock();
    else
        slot_show_screen_unlock_widget();
}

void preview_widget::slot_mode_long_pressed()
{
    APP_LOG << "slot_mode_long_pressed";
    close_clock_restore_osd();
    hide_quick_menus();
    if (m_sharing->charge_mode) {
        APP_LOG << "charge mode: power off";
        slot_show_power_off_msg();
    } else if (m_sharing->is_gopro_alive()) {
        APP_LOG << "camera known: power menu";
        slot_show_power_off_widget();
    } else {
        APP_LOG << "no camera: power off";
        slot_show_power_off_msg();
    }
}

void preview_widget::resume_preview(bool restart_hero4_stream)
{
    if (m_camera->getCurrentCamPowerOn() == kOff) {
        slot_cam_status_changed();
        return;
    }
    if (m_camera->getCurrentStreaming(1, 1) == 0)
        return;
    if (restart_hero4_stream)
        m_camera->hero4_streaming_show();
    if (!m_player)
        slot_start_show();
    else
        show_gl_renderer();
}

void preview_widget::slot_hide_gopro_mode_widget()
{
    const int result = m_gopro_mode_widget->m_result;
    APP_LOG << "slot_hide_gopro_mode_widget" << result;
    if (result == 1)
        slot_show_playback_thumbnail();
    else if (result == 2)
        slot_show_gopro_setting();
}

void preview_widget::slot_hide_ombra_mode_widget()
{
    const int result = m_ombra_mode_widget->m_result;
    APP_LOG << "slot_hide_ombra_mode_widget" << result;
    switch (result) {
        case 1:
            m_sharing->wifi_list_requested = true;
            slot_show_ombra_setting();
            break;
        case 2:
            m_sharing->clock_widget_time_info_s.clock_shown = true;
            show_clock_widget();
            break;
        case 3:
            slot_show_screen_lock_widget();
            break;
        case 4:
            slot_show_screen_unlock_widget();
            break;
        case 5:
            m_sharing->wifi_list_requested = false;
            slot_show_ombra_setting();
            break;
        default:
            break;
    }
}

void preview_widget::slot_hide_ombra_setting()
{
    APP_LOG << "slot_hide_ombra_setting";
    resume_preview();
    release({m_ombra_setting});
}

void preview_widget::slot_hide_hero4_setting()
{
    APP_LOG << "slot_hide_hero4_setting";
    resume_preview();
    release({m_hero4_setting, m_hero4_quick_setting});
}

void preview_widget::slot_hide_hero3_setting()
{
    APP_LOG << "slot_hide_hero3_setting";
    resume_preview();
    release({m_hero3_setting, m_hero3_video_quick_setting, m_hero3_photo_quick_setting});
}

void preview_widget::slot_hide_playback_thumbnail()
{
    APP_LOG << "slot_hide_playback_thumbnail";
    resume_preview(true);
}

void preview_widget::slot_hide_screen_lock_widget()
{
    APP_LOG << "slot_hide_screen_lock_widget";
    if (is_ready_gl_renderer())
        resume_preview();
}

void preview_widget::slot_hide_screen_unlock_widget()
{
    APP_LOG << "slot_hide_screen_unlock_widget";
    if (is_ready_gl_renderer())
        resume_preview();
}

void preview_widget::slot_hide_connection_ani_widget()
{
    const int result = m_connection_ani_widget->m_result;
    const QString power = m_camera->getCurrentCamPowerOn();
    APP_LOG << "slot_hide_connection_ani_widget" << result << quoted(power);
    m_sharing->connection_screen_shown = false;
    if (result == 0 || result == 1) {
        if (m_sharing->charge_mode) {
            slot_start_charge_mode();
            return;
        }
        slot_cam_status_changed();
        if (power == kOn) {
            // A recording camera's status never settles, so the camera does
            // not announce that it is ready for the live picture.
            if (m_camera->getIsRecording() == kRecording && m_camera->getCurrentStreaming(1, 1) != 0) {
                m_camera->hero4_streaming_show();
                if (!m_player)
                    slot_start_show();
            }
        } else {
            arm_sleep_timer_once();
        }
    } else if (result == 2) {
        m_sharing->wifi_list_requested = true;
        slot_show_ombra_setting();
    }
}

bool preview_widget::is_open_other_window()
{
    for (const QWidget* screen :
         {static_cast<const QWidget*>(m_playback_thumbnail), static_cast<const QWidget*>(m_power_off_widget),
          static_cast<const QWidget*>(m_charge_mode_widget),
          static_cast<const QWidget*>(m_screen_lock_widget),
          static_cast<const QWidget*>(m_screen_unlock_widget), static_cast<const QWidget*>(m_hero3_setting),
          static_cast<const QWidget*>(m_hero3_video_quick_setting),
          static_cast<const QWidget*>(m_hero3_photo_quick_setting),
          static_cast<const QWidget*>(m_hero4_setting), static_cast<const QWidget*>(m_hero4_quick_setting),
          static_cast<const QWidget*>(m_ombra_setting)}) {
        if (is_shown(screen))
            return true;
    }
    return false;
}

void preview_widget::close_active_window()
{
    APP_LOG << "close_active_window";
    for (QWidget* screen :
         {static_cast<QWidget*>(m_gopro_mode_widget), static_cast<QWidget*>(m_ombra_mode_widget),
          static_cast<QWidget*>(m_playback_thumbnail), static_cast<QWidget*>(m_hero3_setting),
          static_cast<QWidget*>(m_hero3_video_quick_setting),
          static_cast<QWidget*>(m_hero3_photo_quick_setting), static_cast<QWidget*>(m_hero4_setting),
          static_cast<QWidget*>(m_hero4_quick_setting), static_cast<QWidget*>(m_ombra_setting)})
        hide_if_shown(screen);
}

// ---- input while the renderer is hidden --------------------------------------------------------------

void preview_widget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_A && key != Qt::Key_S && key != Qt::Key_D) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    if (is_shown(m_gopro_mode_widget) || is_shown(m_ombra_mode_widget))
        return;
    if (key != Qt::Key_A || m_sharing->clock_widget_time_info_s.clock_shown)
        return;
    const QString mode = m_camera->getCurrentMode();
    if (mode == QLatin1String("PLAYBACK") || mode == QLatin1String("SETTING") ||
        m_camera->getCurrentCamPowerOn() != kOn)
        return;
    if (m_camera->getIsSdcardIn() == 0) {
        APP_LOG << "No Card";
        show_no_card_warning_osd();
        return;
    }
    m_sharing->operation_gopro_recording();
}

void preview_widget::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_A && key != Qt::Key_S && key != Qt::Key_D) {
        QDialog::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (is_shown(m_gopro_mode_widget) || is_shown(m_ombra_mode_widget))
        return;
    if (m_sharing->clock_widget_time_info_s.clock_shown) {
        m_sharing->clock_widget_time_info_s.clock_shown = false;
        return;
    }
    const bool on = m_camera->getCurrentCamPowerOn() == kOn;
    const QString mode = m_camera->getCurrentMode();
    if (key == Qt::Key_A) {
        if (on && (mode == QLatin1String("PLAYBACK") || mode == QLatin1String("SETTING")))
            ui->gopro_mode2->click();
    } else if (key == Qt::Key_S) {
        if (!on)
            return;
        if (m_camera->getIsRecording() != kRecording) {
            m_sharing->set_gopro_next_mode();
        } else if (m_sharing->is_gopro_hero4() && mode == QLatin1String("VIDEO") &&
                   m_camera->getCurrentSubMode() != QLatin1String("Time Lapse Video") &&
                   m_sharing->tag_highlight_ready) {
            m_sharing->tag_highlight_ready = false;
            m_sharing->operation_gopro_tag_highlight();
            show_tag_highlight_osd();
        }
    } else {
        m_sharing->gl_renderer_s.osd_visible = true;
        slot_cam_status_changed();
        slot_show_ombra_mode_widget();
    }
}

void preview_widget::mousePressEvent(QMouseEvent* event)
{
    if (!is_shown(m_gopro_mode_widget) && !is_shown(m_ombra_mode_widget))
        event->accept();
}

void preview_widget::mouseReleaseEvent(QMouseEvent* event)
{
    if (is_shown(m_gopro_mode_widget) || is_shown(m_ombra_mode_widget))
        return;
    if (m_sharing->clock_widget_time_info_s.clock_shown)
        m_sharing->clock_widget_time_info_s.clock_shown = false;
    else if (m_sharing->get_ombra_setting_osd() != 0)
        m_sharing->gl_renderer_s.osd_visible = !m_sharing->gl_renderer_s.osd_visible;
    slot_cam_status_changed();
    event->accept();
}

bool preview_widget::event(QEvent* event)
{
    const int type = event->type();
    const char* name = input_events::name(type);
    if (!name)
        return QDialog::event(event);
    APP_LOG << name;
    const bool free = !is_open_other_window();
    switch (type) {
        case input_events::kSlideRight:
            if (free)
                on_quick_menu_left_clicked();
            break;
        case input_events::kSlideLeft:
            if (free)
                on_quick_menu_right_clicked();
            break;
        case input_events::kSlideUp:
            if (free)
                on_quick_menu_bottom_clicked();
            break;
        case input_events::kSlideDown:
            if (free)
                on_quick_menu_top_clicked();
            break;
        case input_events::kEscLongPressed:
            if (free) {
                hide_quick_menus();
                on_quick_menu_bottom_clicked();
            }
            break;
        default:
            break;
    }
    return true;
}

// ---- timers
// ------------------------------------------------------------------------------------------------

int preview_widget::sleep_interval_ms(int setting)
{
    switch (setting) {
        case 1:
            return 120000;
        case 2:
            return 180000;
        case 3:
            return 60000;
        default:
            // Setting 0, and a stored value outside 0 to 3: a timer of 0 ms
            // would put the display to sleep after every key.
            return QFileInfo::exists(platform::path(QLatin1String(kTestSleep10s))) ? 10000 : 60000;
    }
}

void preview_widget::setInterval_sleep_mode_timer()
{
    m_sleep_mode_timer->setInterval(sleep_interval_ms(m_sharing->get_ombra_setting_lcd_sleep()));
}

void preview_widget::restart_sleep_mode_timer()
{
    stop_if_active(m_charge_mode_timer);
    stop_if_active(m_sleep_mode_timer);
    setInterval_sleep_mode_timer();
    m_sleep_mode_timer->start();
}

void preview_widget::restart_charge_mode_timer()
{
    stop_if_active(m_sleep_mode_timer);
    stop_if_active(m_charge_mode_timer);
}

// ==== the widget display ===========================================================================

osd::content preview_widget::display_content()
{
    osd::levels levels;
    levels.wifi = m_sharing->get_wifi_level();
    levels.remote_battery = m_sharing->get_ombra_battery();
    levels.camera_battery_step = m_sharing->camera_battery_step;
    return osd::content_for(*m_camera, levels, osd::painter::widget);
}

void preview_widget::hide_preview_osd()
{
    ui->osd_bg_top->hide();
    ui->osd_bg_bottom->hide();
    for (QPushButton* arrow :
         {ui->quick_menu_left, ui->quick_menu_right, ui->quick_menu_top, ui->quick_menu_bottom})
        arrow->setStyleSheet(arrow_style(QString()));
    for (QWidget* w : {static_cast<QWidget*>(ui->gopro_mode), static_cast<QWidget*>(ui->recording_info),
                       static_cast<QWidget*>(ui->wifi_level), static_cast<QWidget*>(ui->gopro_battery),
                       static_cast<QWidget*>(ui->recording_setting), static_cast<QWidget*>(ui->ombra_battery),
                       static_cast<QWidget*>(ui->effect_low_light), static_cast<QWidget*>(ui->effect_protune),
                       static_cast<QWidget*>(ui->effect_spot_meter)})
        w->hide();
}

void preview_widget::osd_set_gopro_mode()
{
    if (!isHidden_gl_renderer())
        return;
    const osd::content c = display_content();
    if (!c.mode_shown)
        ui->gopro_mode->hide();
    else if (!c.mode_icon.isEmpty())
        show_picture(ui->gopro_mode, c.mode_icon);
    if (c.mode2_shown) {
        ui->gopro_mode2->setStyleSheet(
            QStringLiteral(
                "QPushButton {    border: none;    outline: none;    image: url(%1);}"
                "QPushButton::focus:pressed {    border: none;    outline: none;    image: url(%2);}")
                .arg(c.mode2_normal, c.mode2_press));
        ui->gopro_mode2->show();
    } else {
        ui->gopro_mode2->hide();
    }
}

void preview_widget::osd_set_recording_info()
{
    if (!isHidden_gl_renderer())
        return;
    const osd::content c = display_content();
    ui->recording_info->setText(c.top_text);
    ui->recording_info->setVisible(c.top_shown);
}

void preview_widget::osd_set_wifi_level()
{
    if (!isHidden_gl_renderer())
        return;
    show_picture(ui->wifi_level, osd::wifi_picture(m_sharing->get_wifi_level()));
}

void preview_widget::slot_set_wifi_level(int level)
{
    m_sharing->wifi_level = level;
    if (m_sharing->gl_renderer_s.osd_visible)
        osd_set_wifi_level();
}

void preview_widget::osd_set_gopro_battery()
{
    if (!isHidden_gl_renderer())
        return;
    const osd::content c = display_content();
    if (c.camera_battery_shown)
        show_picture(ui->gopro_battery, c.camera_battery_picture);
    else
        ui->gopro_battery->hide();
}

void preview_widget::slot_gopro_battery_timer()
{
    m_sharing->camera_battery_step =
        m_sharing->camera_battery_step < 3 ? m_sharing->camera_battery_step + 1 : 0;
    if (m_sharing->gl_renderer_s.osd_visible)
        osd_set_gopro_battery();
}

void preview_widget::osd_set_recording_setting()
{
    if (!isHidden_gl_renderer())
        return;
    const osd::content c = display_content();
    ui->recording_setting->setText(c.bottom_text);
    ui->recording_setting->setVisible(c.bottom_shown);
}

void preview_widget::osd_set_ombra_battery()
{
    if (!isHidden_gl_renderer())
        return;
    show_picture(ui->ombra_battery, osd::remote_battery_picture(m_sharing->get_ombra_battery()));
}

void preview_widget::slot_ombra_battery_timer()
{
    if (m_sharing->gl_renderer_s.osd_visible)
        osd_set_ombra_battery();
}

void preview_widget::osd_set_gopro_effect()
{
    if (!isHidden_gl_renderer())
        return;
    const osd::content c = display_content();
    const std::pair<QLabel*, osd::effect> effects[] = {{ui->effect_low_light, c.low_light},
                                                       {ui->effect_protune, c.protune},
                                                       {ui->effect_spot_meter, c.spot_meter}};
    for (const auto& [label, state] : effects) {
        if (state == osd::effect::shown)
            label->show();
        else if (state == osd::effect::hidden)
            label->hide();
    }
}

void preview_widget::check_sd_status_change()
{
    const osd::card_values now = osd::card_values_of(*m_camera);
    const int change = osd::card_change(*m_camera, now, m_card_previous);
    m_card_previous = now;
    if (change >= 0)
        emit sig_sd_status_is_changed(change);
}

void preview_widget::show_status_picture(const char* name)
{
    ui->status_label->setPixmap(
        osd::pixmap(QLatin1String(osd::kFolder) + QLatin1String(name) + QLatin1String(".png")));
    ui->status_label->show();
}

void preview_widget::show_notice(const char* name, void (preview_widget::*hide_slot)())
{
    ui->msg_label->setPixmap(
        osd::pixmap(QLatin1String(osd::kFolder) + QLatin1String(name) + QLatin1String(".png")));
    ui->msg_label->show();
    ui->msg_label->raise();
    ui->msg_label->activateWindow();
    QTimer::singleShot(kNoticeMs, this, hide_slot);
}

void preview_widget::show_tag_highlight_osd()
{
    APP_LOG << "show_tag_highlight_osd";
    show_notice("msg_hilight_tagged", &preview_widget::slot_tag_highlight_osd_hide);
}

void preview_widget::slot_tag_highlight_osd_hide()
{
    APP_LOG << "slot_tag_highlight_osd_hide";
    m_sharing->tag_highlight_ready = true;
    ui->msg_label->hide();
}

void preview_widget::show_no_card_warning_osd()
{
    APP_LOG << "show_no_card_warning_osd";
    show_notice("msg_no_sd_card", &preview_widget::slot_no_card_warning_osd_hide);
}

void preview_widget::slot_no_card_warning_osd_hide()
{
    APP_LOG << "slot_no_card_warning_osd_hide";
    ui->msg_label->hide();
}

bool preview_widget::is_ready_osd_show()
{
    if (is_open_other_window())
        return false;
    if (m_renderer && !m_renderer->isHidden())
        return false;
    return m_sharing->gl_renderer_s.osd_visible;
}

// ==== what the main window reads =====================================================================

QWidget* preview_widget::live_renderer_widget() const
{
    return m_renderer;
}

bool preview_widget::is_live_player_running() const
{
    return m_player && m_player->isPlaying() && !m_player->isPaused();
}

QWidget* preview_widget::video_renderer_widget() const
{
    playback_standby* standby = m_playback_thumbnail->m_standby;
    return standby ? standby->m_play_video : nullptr;
}

bool preview_widget::is_video_player_paused() const
{
    playback_standby* standby = m_playback_thumbnail->m_standby;
    return standby && standby->is_video_paused();
}

bool preview_widget::is_connection_ani_shown() const
{
    return is_shown(m_connection_ani_widget);
}
