// preview_widget: construction and destruction, its showing, the screens it
// stacks (opening them and acting on what they leave), and what the main window reads.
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
#include "msg_popup.h"
#include "ombra_mode_widget.h"
#include "ombra_setting.h"
#include "playback_play_video.h"
#include "playback_standby.h"
#include "playback_thumbnail.h"
#include "power_off_msg.h"
#include "power_off_widget.h"
#include "preview_widget_private.h"
#include "screen_lock_widget.h"
#include "screen_unlock_widget.h"
#include "sharing.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "sunxi_ts.h"
#include "thumbnaildata.h"
#include "ui_preview_widget.h"
#include "wifi.h"

#include <QTimer>

using namespace preview_private;

namespace {

// Builds a timer parented to `parent`, so Qt deletes it with the preview, and returns it with its
// interval and single-shot flag set but not started: nothing fires until some other code calls
// start().
QTimer* stopped_timer(QObject* parent, int ms, bool single_shot)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(ms);
    timer->setSingleShot(single_shot);
    return timer;
}

}  // namespace

// The pictures of the preview live in this library; they register when the
// first preview is built.
static void register_preview_pictures()
{
    Q_INIT_RESOURCE(preview_resources);
}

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
    // Runs before setupUi, so the preview's resource paths are registered before the form and the
    // screens below are built.
    register_preview_pictures();
    ui = new Ui_preview_widget;
    ui->setupUi(this);
    // Window is set to opaque black in the active, inactive and disabled groups, so the background
    // stays black whatever the dialog's focus or enabled state. setAutoFillBackground then makes
    // Qt paint that colour behind every child.
    QPalette black = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        black.setColor(group, QPalette::Window, QColor(0, 0, 0, 255));
    setPalette(black);
    setAutoFillBackground(true);

    // Start mark for the build time. The log at the end of the constructor prints the milliseconds
    // since this point: a mark of 10:00:00.000 and a log at 10:00:00.250 print 250.
    m_sharing->m_time_boot_speed = QTime::currentTime();

    // Each overlay screen is built once here as a child of the preview and lives until the
    // destructor deletes it. The two quick menus and the popup are hidden at once; the settings
    // screens are not built here but on first use.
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

    // None of these four timers is started here. Both LED timers repeat every second, the charge
    // timer fires once after 10 s, and the sleep timer fires once after the interval that
    // sleep_interval_ms derives from the LCD sleep setting.
    m_sleep_timer_armed = false;
    m_sleep_led_phase = false;
    m_sleep_mode_led_timer = stopped_timer(this, 1000, false);
    m_sleep_mode_timer =
        stopped_timer(this, sleep_interval_ms(m_sharing->get_ombra_setting_lcd_sleep()), true);
    m_charge_led_phase = false;
    m_charge_mode_led_timer = stopped_timer(this, 1000, false);
    m_charge_mode_timer = stopped_timer(this, 10000, true);

    // These battery and power-off timers belong to the shared state, not to the preview; the
    // preview only reacts to their timeouts.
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
    // Every camera status report reaches slot_cam_status_changed, which the quick menu handlers
    // and resume_preview also call directly to refresh the display.
    connect(m_camera, &camera::readycamstatus, this, &preview_widget::slot_cam_status_changed);
    connect(m_camera, &camera::sig_cam_date_change, this, &preview_widget::slot_cam_date_change);
    connect(m_camera, &camera::sig_goto_powerdown, this, &preview_widget::slot_goto_powerdown);
    connect(m_camera, &camera::sig_goto_powerup, this, &preview_widget::slot_goto_powerup);
    connect(m_camera, &camera::sig_start_show, this, &preview_widget::slot_start_show);
    connect(m_camera, &camera::sig_start_record, this, &preview_widget::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, this, &preview_widget::slot_stop_record);
    connect(m_camera->m_commserver, &commserver_hero3::sig_failedcommunication, this,
            &preview_widget::slot_abnormalNetwork);

    // The charge, power-off and unlock requests run both ways through the thumbnail screen's
    // standby object: the preview signals it to show or hide its own copies, and it signals the
    // preview to show the preview's widgets.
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
    // The thumbnail screen hears of card changes from two sources: this preview's own card signal
    // and the camera's signal.
    connect(this, &preview_widget::sig_sd_status_is_changed, m_playback_thumbnail,
            &playback_thumbnail::slot_sd_status_is_changed);
    connect(m_camera, &camera::sig_sd_status_is_changed, m_playback_thumbnail,
            &playback_thumbnail::slot_sd_status_is_changed);

    // Start state: every label hidden, and the card check's previous values reset to all zeros, so
    // the first check compares against zero counts.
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
    // Player and renderer are disconnected on their own and may be null, because the live picture
    // creates them only once it starts.
    for (QObject* sender : {static_cast<QObject*>(m_player), static_cast<QObject*>(m_renderer)}) {
        if (sender)
            sender->disconnect(this);
    }
    // The form is freed and its pointer nulled before the screens go, so code that tests ui for
    // null can see it is gone.
    delete ui;
    ui = nullptr;
    // Deleting a QObject removes it from its parent's child list, so these explicit deletes do not
    // collide with Qt's deletion of the remaining children when the dialog itself goes.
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
    // On each show the Wi-Fi level is reset to 0 and polling restarts. The level 0 picture is put
    // in the label only while the renderer is hidden, because the renderer paints its own display.
    // The camera battery level is then taken from the LRADC.
    APP_LOG << "showEvent" << yes_no(m_sharing->current_network_exists);
    QDialog::showEvent(event);
    m_sharing->wifi_setting_active = true;
    m_sharing->wifi_level = 0;
    m_wifi->startGetWifiLevel();
    if (isHidden_gl_renderer())
        show_picture(ui->wifi_level, osd::wifi_picture(m_sharing->wifi_level));
    m_sharing->ombra_battery = m_lradc->level;
    osd_set_ombra_battery();
    // Re-applies the last stored USB state, so the display agrees with it after the preview was
    // hidden.
    slot_usb_state(m_usb_state);

    // With no current network there is no camera link to wait for. The sleep timer is armed once,
    // Wi-Fi is dropped, the camera's timer is stopped and its memory cleared, and the device
    // settings screen opens. In charge mode, charge mode starts one second later, after that
    // screen is up.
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
    // The thumbnail data and touch-screen command threads are started on every show, after the
    // branch above has chosen which screen opens.
    m_sharing->thumbnail_data->setCommandThread();
    m_ts->setCommandThread();
}

void preview_widget::hideEvent(QHideEvent* event)
{
    APP_LOG << "hideEvent";
    QDialog::hideEvent(event);
}

// ==== routing ========================================================================================

bool preview_widget::is_camera_on()
{
    // A Hero4 counts as on once its command server has seen power on. Any other camera counts as
    // on for every power string except kOff, the empty string included.
    if (m_sharing->is_gopro_hero4())
        return m_camera->m_commserver_hero4->m_power_on_seen;
    return m_camera->getCurrentCamPowerOn() != kOff;
}

bool preview_widget::is_camera_ready()
{
    // Ready needs an active camera whose recording state reads kUnknown. For any other recording
    // value the settings, mode and thumbnail screens refuse to open.
    return m_sharing->is_gopro_active() && m_camera->getIsRecording() == kUnknown;
}

void preview_widget::close_clock_restore_osd()
{
    // Only writes the two shared flags; nothing is hidden or repainted here.
    m_sharing->clock_widget_time_info_s.clock_shown = false;
    m_sharing->gl_renderer_s.osd_visible = true;
}

void preview_widget::hide_quick_menus()
{
    hide_if_shown(m_gopro_mode_widget);
    hide_if_shown(m_ombra_mode_widget);
}

void preview_widget::cancel_self_timer()
{
    // Does nothing unless the self-timer is counting. A running one is stopped, hidden and left
    // enabled for the next use.
    if (!m_sharing->record_timer->isActive())
        return;
    m_sharing->record_timer_enabled = true;
    m_sharing->record_timer_visible = false;
    m_sharing->record_timer->stop();
}

void preview_widget::release(std::initializer_list<QWidget*> family)
{
    // deleteLater is used because callers run inside the screen's own hide signal. Deletion waits
    // until control returns to the event loop, and each deletion's destroyed signal then reaches
    // slot_destroyed. Null entries, screens never built, are skipped.
    for (QWidget* screen : family) {
        if (screen)
            screen->deleteLater();
    }
}

// Each quick-menu handler closes the clock first, then opens its screen after kOpenDelayMs through
// a single-shot timer, so the click's own handling finishes before the next screen appears.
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
    // The camera status is refreshed before the delay, so the checks in the opening slot see fresh
    // power and recording values.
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
    // In playback or setting mode the bottom button opens the full settings. In other modes it
    // opens the quick settings only when the overlay tables list some for this mode, and otherwise
    // does nothing.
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
    // The centre button acts only in the playback and setting modes that show it; a click in any
    // other mode is ignored.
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
    // A second call while the animation is shown neither shows it again nor touches the flag.
    if (m_connection_ani_widget->isHidden()) {
        m_connection_ani_widget->show();
        m_sharing->connection_screen_shown = true;
    }
}

void preview_widget::slot_show_gopro_mode_widget()
{
    // Both guards return silently. Checking power before logging keeps the log free of calls made
    // while the camera is off.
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
    // The pointer is taken by reference, so the caller's member is filled on first use and every
    // later call returns the same screen. After release deletes it, the destroyed connection nulls
    // the member, so the next call builds a new one.
    if (!pointer) {
        pointer = new Screen(owner, share);
        QObject::connect(pointer, hide_signal, owner, hidden);
        QObject::connect(pointer, &QObject::destroyed, owner, &preview_widget::slot_destroyed);
    }
    return pointer;
}

void preview_widget::slot_show_quick_gopro_setting()
{
    // A Hero4 has one quick settings screen; a Hero3 has one for VIDEO mode and one for every
    // other mode, both feeding slot_hide_hero3_setting.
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
    // The device settings need no camera, so unlike the camera settings there is no power or ready
    // check.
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
    // With no card only the warning shows; the stream, player and renderer are left running.
    if (m_camera->getIsSdcardIn() == 0) {
        APP_LOG << "No Card";
        show_no_card_warning_osd();
        return;
    }
    // The live picture is torn down in order, Hero4 stream first and then the player, before the
    // renderer is suspended and the thumbnails cover the screen. Closing the thumbnails restarts
    // the stream through resume_preview(true).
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
    // The unlock screen goes to whatever covers the display: the renderer draws its own, a playing
    // video sends the request to the standby object, and otherwise the preview's widget opens.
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
    // The quick menus are hidden first so they do not stay over the power screen. In charge mode
    // or with no live camera there is nothing to choose, so the power-off message opens; otherwise
    // the power menu opens.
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
    // With the camera off only the status is refreshed. When the streaming query returns 0 nothing
    // restarts. The Hero4 stream is restarted only on request. With no player, slot_start_show
    // builds it; otherwise the existing renderer is shown again.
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
    // The mode menu leaves 1 for playback and 2 for settings; any other value, such as 0, opens
    // nothing.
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
    // Results 1 and 5 both open the device settings and differ only in whether the Wi-Fi list is
    // requested. Result 2 sets the clock flag before showing the clock. Unknown values do nothing.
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
    // The live picture resumes before the screen is released; the deletion itself waits for the
    // event loop.
    resume_preview();
    release({m_ombra_setting});
}

void preview_widget::slot_hide_hero4_setting()
{
    APP_LOG << "slot_hide_hero4_setting";
    resume_preview();
    // Both Hero4 screens are released, whichever one was closed; release skips the one never
    // built.
    release({m_hero4_setting, m_hero4_quick_setting});
}

void preview_widget::slot_hide_hero3_setting()
{
    APP_LOG << "slot_hide_hero3_setting";
    resume_preview();
    // All three Hero3 screens share this slot, so all are released together, with null ones
    // skipped.
    release({m_hero3_setting, m_hero3_video_quick_setting, m_hero3_photo_quick_setting});
}

void preview_widget::slot_hide_playback_thumbnail()
{
    APP_LOG << "slot_hide_playback_thumbnail";
    // Passes true because opening the thumbnails stopped the Hero4 stream.
    resume_preview(true);
}

void preview_widget::slot_hide_screen_lock_widget()
{
    APP_LOG << "slot_hide_screen_lock_widget";
    // After a lock or unlock screen the preview resumes only if the renderer reports ready;
    // otherwise the screen simply stays as it is.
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
    // The power string is read before slot_cam_status_changed runs, so the branch below acts on
    // the value seen at the moment the animation closed.
    const int result = m_connection_ani_widget->m_result;
    const QString power = m_camera->getCurrentCamPowerOn();
    APP_LOG << "slot_hide_connection_ani_widget" << result << quoted(power);
    m_sharing->connection_screen_shown = false;
    // Results 0 and 1 continue to the preview, or to charge mode when charging. Result 2 opens the
    // device settings with the Wi-Fi list. Any other result does nothing beyond clearing the flag.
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
            // A camera that is not on leaves nothing to show, so the sleep timer is armed as when
            // no network exists.
            arm_sleep_timer_once();
        }
    } else if (result == 2) {
        m_sharing->wifi_list_requested = true;
        slot_show_ombra_setting();
    }
}

bool preview_widget::is_open_other_window()
{
    // The quick menus, the power-off message, the popup and the connection animation are not
    // counted: only the full-screen screens listed here make this return true.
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
    // Hides the quick menus, the thumbnails and the settings screens. The lock, unlock, charge and
    // power screens stay as they are.
    for (QWidget* screen :
         {static_cast<QWidget*>(m_gopro_mode_widget), static_cast<QWidget*>(m_ombra_mode_widget),
          static_cast<QWidget*>(m_playback_thumbnail), static_cast<QWidget*>(m_hero3_setting),
          static_cast<QWidget*>(m_hero3_video_quick_setting),
          static_cast<QWidget*>(m_hero3_photo_quick_setting), static_cast<QWidget*>(m_hero4_setting),
          static_cast<QWidget*>(m_hero4_quick_setting), static_cast<QWidget*>(m_ombra_setting)})
        hide_if_shown(screen);
}

void preview_widget::slot_destroyed()
{
    // All six pointers are cleared whichever screen was destroyed, so the next settings_screen
    // call for any of them builds a new screen.
    APP_LOG << "slot_destroyed" << m_hero3_setting << m_hero3_video_quick_setting
            << m_hero3_photo_quick_setting << m_hero4_setting << m_hero4_quick_setting << m_ombra_setting;
    m_hero3_setting = nullptr;
    m_hero3_video_quick_setting = nullptr;
    m_hero3_photo_quick_setting = nullptr;
    m_hero4_setting = nullptr;
    m_hero4_quick_setting = nullptr;
    m_ombra_setting = nullptr;
}

// ==== what the main window reads =====================================================================

QWidget* preview_widget::live_renderer_widget() const
{
    // Null until the live renderer has been created.
    return m_renderer;
}

bool preview_widget::is_live_player_running() const
{
    // Running means a player exists, plays and is not paused; a paused player counts as stopped.
    return m_player && m_player->isPlaying() && !m_player->isPaused();
}

QWidget* preview_widget::video_renderer_widget() const
{
    // Null when the thumbnail screen has no standby object yet.
    playback_standby* standby = m_playback_thumbnail->m_standby;
    return standby ? standby->m_play_video : nullptr;
}

bool preview_widget::is_video_player_paused() const
{
    playback_standby* standby = m_playback_thumbnail->m_standby;
    // False when there is no standby object to ask.
    return standby && standby->is_video_paused();
}

bool preview_widget::is_connection_ani_shown() const
{
    return is_shown(m_connection_ani_widget);
}
