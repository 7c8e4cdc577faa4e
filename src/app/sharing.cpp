/*
 * Builds the shared object. It creates the drivers, the camera control, the catalogue and the
 * downloader as Qt children, then the shared timers, then resets the cross-screen state and arms
 * the self-timer from the stored settings. Screen requests to the camera become "keyword,value"
 * text commands queued on the camera control. Power-off runs as a chain of single shots: the
 * camera off command, 1000 ms, the picture step, 1500 ms, then sync and power off. The Wi-Fi
 * manager's signals land in two slots that pick the target network and decide when a reconnect is
 * signalled.
 */
#include "sharing.h"

#include "app_log.h"
#include "camera.h"
#include "file_downloader.h"
#include "platform.h"
#include "power_off.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "sunxi_ts.h"
#include "thumbnaildata.h"
#include "wifi.h"

#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

// Each getter and setter pair uses the same key, so changing a key moves where both read and
// write.
const char* const kLcdBrightness = "/kv_player/lcd_brightness";
const char* const kLcdSleep = "/kv_player/lcd_sleep";
const char* const kOsd = "/kv_player/osd";
const char* const kTouchLockDisable = "/kv_player/touch_lock_disable";
const char* const kVideoRecordTimer = "/kv_player/video_record_timer";
const char* const kPhotoRecordTimer = "/kv_player/photo_record_timer";

// One key read from a settings object of its own; a missing key or a value
// that is not a number gives 0.
int readSetting(const char* key)
{
    QSettings settings;
    return settings.value(QLatin1String(key), QVariant()).toInt();
}

// Wraps a text in double quotes for the log, so an empty mode or name still shows as "".
QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

// ---- construction and life cycle -------------------------------------------

sharing::sharing(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    // The order matters: init_sharing_variable reads the battery monitor and set_record_timer asks
    // the camera, so both must already exist when they run below.
    gpio = new sunxi_gpio(this);
    lradc = new sunxi_lradc(this);
    ts = new sunxi_ts(this);
    wifi_manager = new wifi(this);
    cam = new camera(this);
    thumbnail_data = new thumbnaildata(this);
    file_downloader = new File_Downloader(this);

    // The two 3000 ms single shots clear the volume popup and the playback display. The lock and
    // unlock timers get no connection here, and the repeating 1000 ms timers are only created;
    // none is started.
    volume_popup_timer = makeTimer(3000, true);
    connect(volume_popup_timer, &QTimer::timeout, this, &sharing::slot_volume_popup_hide);
    playback_osd_timer = makeTimer(3000, true);
    connect(playback_osd_timer, &QTimer::timeout, this, &sharing::slot_playback_osd_hide);
    screen_lock_timer = makeTimer(3000, true);
    screen_unlock_timer = makeTimer(3000, true);
    camera_battery_timer = makeTimer(1000, false);
    ombra_battery_timer = makeTimer(1000, false);
    // Ticks once a second into slot_record_timer_count, which counts down and then toggles
    // recording.
    record_timer = makeTimer(1000, false);
    connect(record_timer, &QTimer::timeout, this, &sharing::slot_record_timer_count);

    // set_record_timer at the end overrides this for stored values 0, 1 and 2; for any other value
    // it leaves enabled true with 0 seconds.
    record_timer_enabled = true;
    record_timer_visible = false;

    charge_poweroff_timer = makeTimer(1000, false);

    // Must run after the drivers exist, since it reads the battery monitor's level and the
    // touch-lock setting.
    init_sharing_variable();

    connect(wifi_manager, &wifi::network_list_result, this, &sharing::slot_network_list_result);
    connect(wifi_manager, &wifi::current_network_info, this, &sharing::slot_current_network_info);

    // These two are not reset by init_sharing_variable and get their start values only here.
    tag_highlight_ready = true;
    test_flag = true;

    set_record_timer();
}

sharing::~sharing()
{
    APP_LOG << "~sharing";
    // The drivers first, then the Wi-Fi manager, the camera and the
    // catalogue, then the timers.  The touch reader, the camera thread and
    // the catalogue thread are stopped and waited for by their own
    // destructors before their objects go.
    delete gpio;
    // Deleting a Qt child detaches it from this parent, so QObject's own child cleanup afterwards
    // does not delete it again.
    gpio = nullptr;
    delete lradc;
    lradc = nullptr;
    delete ts;
    ts = nullptr;
    delete wifi_manager;
    wifi_manager = nullptr;
    delete cam;
    cam = nullptr;
    delete thumbnail_data;
    thumbnail_data = nullptr;
    delete file_downloader;
    file_downloader = nullptr;
    // The loop walks the addresses of the pointer fields, so each timer can be deleted and its
    // field set to null in one step.
    for (QTimer** timer :
         {&volume_popup_timer, &playback_osd_timer, &screen_lock_timer, &screen_unlock_timer,
          &camera_battery_timer, &ombra_battery_timer, &charge_poweroff_timer, &record_timer}) {
        delete *timer;
        *timer = nullptr;
    }
}

// Parented to this object and never started here; the caller connects it and starts it.
QTimer* sharing::makeTimer(int ms, bool singleShot)
{
    auto* timer = new QTimer(this);
    timer->setInterval(ms);
    timer->setSingleShot(singleShot);
    return timer;
}

void sharing::init_sharing_variable()
{
    const int touchLockDisable = get_ombra_setting_touch_lock_disable();

    renderer_hidden = true;
    power_off_all_pending = false;
    sleep_mode = false;
    lcd_off = false;
    charge_lcd_off = false;
    startup_connection = true;
    reconnect_requested = false;
    current_network_exists = false;
    reconnect_mode = false;
    // Locked at start unless the disable setting is set. A missing key reads 0, giving true, while
    // a stored 1 gives false.
    touch_lock = touchLockDisable == 0;

    current_bssid = QLatin1String("");
    current_ssid = QLatin1String("");

    wifi_level = 0;
    // The battery monitor reports a level only when it changes from the one
    // it starts with, so a battery that is full from the start would never
    // be reported: begin with the monitor's own level.
    ombra_battery = lradc->level;
    hero4_mode_submenu = false;
    hero4_mode_category = 0;

    clock_widget_time_info_s.clock_shown = false;
    camera_battery_step = 0;
    ombra_battery_step = 0;
    wifi_setting_active = false;
    wifi_list_requested = false;

    prev_gopro_mode_s.mode = QLatin1String("");
    prev_gopro_mode_s.sub_mode = QLatin1String("");

    charge_screen_shown = false;
    gl_lock_shown = false;
    // The chained assignment clears all four renderer lock-screen flags at once.
    gl_lock_pressed = gl_lock_released = gl_lock_state = gl_lock_pending = false;
    // Clears all three press flags and, below, all five highlight flags, whatever their declared
    // sizes.
    std::fill(std::begin(gl_unlock_pressed), std::end(gl_unlock_pressed), false);
    gl_unlock_shown = false;
    std::fill(std::begin(gl_unlock_highlight), std::end(gl_unlock_highlight), false);
    renderer_starting = false;
    stream_error_reconnect = false;
    setting_changed = false;
    quick_setting_open = false;
    abnormal_network = false;
    charge_mode = false;
    connection_screen_shown = true;
    wifi_disconnect_ready = false;

    // Both records go back through their own reset, after the plain fields above.
    init_gl_renderer_struct();
    init_playback_play_video_struct();
}

void sharing::init_gl_renderer_struct()
{
    gl_renderer_s.reset();
}

void sharing::init_playback_play_video_struct()
{
    playback_play_video_Info_s.reset();
}

// ---- device settings ---------------------------------------------------------

int sharing::get_ombra_setting_lcd_brightness()
{
    return readSetting(kLcdBrightness);
}

void sharing::set_ombra_setting_lcd_brightness(int value)
{
    // Each setter opens its own settings object and stores the value as given; nothing checks the
    // range.
    QSettings settings;
    settings.setValue(QLatin1String(kLcdBrightness), value);
    // The new level shows at once.
    ts->set_bl(value);
}

int sharing::get_ombra_setting_lcd_sleep()
{
    return readSetting(kLcdSleep);
}

void sharing::set_ombra_setting_lcd_sleep(int value)
{
    QSettings settings;
    settings.setValue(QLatin1String(kLcdSleep), value);
}

int sharing::get_ombra_setting_osd()
{
    return readSetting(kOsd);
}

void sharing::set_ombra_setting_osd(int value)
{
    QSettings settings;
    settings.setValue(QLatin1String(kOsd), value);
    // "Always On": the on-screen display must not stay hidden.
    if (value == 0)
        gl_renderer_s.osd_visible = true;
}

int sharing::get_ombra_setting_touch_lock_disable()
{
    return readSetting(kTouchLockDisable);
}

void sharing::set_ombra_setting_touch_lock_disable(int value)
{
    QSettings settings;
    settings.setValue(QLatin1String(kTouchLockDisable), value);
    // Disabling the lock unlocks a locked screen at once; enabling it does
    // not lock it (the LCD sleep does).
    if (value == 1)
        touch_lock = false;
}

int sharing::get_ombra_setting_video_record_timer()
{
    return readSetting(kVideoRecordTimer);
}

void sharing::set_ombra_setting_video_record_timer(int value)
{
    QSettings settings;
    settings.setValue(QLatin1String(kVideoRecordTimer), value);
}

int sharing::get_ombra_setting_photo_record_timer()
{
    return readSetting(kPhotoRecordTimer);
}

void sharing::set_ombra_setting_photo_record_timer(int value)
{
    QSettings settings;
    settings.setValue(QLatin1String(kPhotoRecordTimer), value);
}

// ---- camera operations -------------------------------------------------------

void sharing::queue(const QString& keyword, const QString& value)
{
    // For example, queue("POWER", "OFF") queues "POWER,OFF".
    cam->setCmdQueueData(keyword + QLatin1Char(',') + value);
}

bool sharing::is_gopro_hero4()
{
    return cam->isModel(models::kHero4Family);
}

bool sharing::is_new_gopro_hero4()
{
    return cam->m_hero4_fw_new;
}

bool sharing::is_gopro_active()
{
    APP_LOG << "model" << quoted(cam->getCurrentModel());
    APP_LOG << "mode" << quoted(cam->getCurrentMode());
    // Active needs both the model and the mode to differ from "X"; alive, below, checks only the
    // model.
    return cam->getCurrentModel() != QLatin1String("X") && cam->getCurrentMode() != QLatin1String("X");
}

bool sharing::is_gopro_alive()
{
    APP_LOG << "model" << quoted(cam->getCurrentModel());
    APP_LOG << "mode" << quoted(cam->getCurrentMode());
    return cam->getCurrentModel() != QLatin1String("X");
}

void sharing::set_gopro_mode(QString name)
{
    // For models outside the Hero4 family the name is a whole mode, and it is skipped when it
    // equals the current one, so no repeated command is queued.
    if (!is_gopro_hero4()) {
        if (cam->getCurrentMode() == name)
            return;
        queue(QStringLiteral("CAM-MODE"), name);
        return;
    }

    // For the Hero4 family the name is a sub-mode, compared with the current sub-mode.
    if (cam->getCurrentSubMode() == name)
        return;
    struct SubModes {
        const char* keyword;
        const char* names[4];
    };
    static const SubModes kSubModes[] = {
        {"VIDEO_SUB", {"Video", "Time Lapse Video", "Video + Photo", "Looping"}},
        {"PHOTO_SUB", {"Single", "Continuous", "Night", nullptr}},
        {"MULTI_SUB", {"Burst", "Time Lapse", "Night Lapse", nullptr}},
    };
    // Groups are searched in table order and the first match wins. For example, "Looping" queues
    // "VIDEO_SUB,Looping" and "Night Lapse" queues "MULTI_SUB,Night Lapse". The null entries only
    // pad the three-name rows and are skipped.
    for (const SubModes& group : kSubModes) {
        for (const char* sub : group.names) {
            if (sub && name == QLatin1String(sub)) {
                queue(QLatin1String(group.keyword), name);
                return;
            }
        }
    }
    // A command without a keyword would only be refused by the camera
    // engine; nothing is queued for a name no sub-mode has.
    APP_LOG << "no sub-mode named" << quoted(name);
}

void sharing::set_gopro_next_mode()
{
    // Unlike set_gopro_mode, this does not compare with the current mode first.
    queue(QStringLiteral("CAM-MODE"), cam->getNextMode());
}

void sharing::operation_gopro_recording()
{
    // "X" from the camera means not recording, so START is queued; any other value queues STOP.
    if (cam->getIsRecording() == QLatin1String("X"))
        queue(QStringLiteral("OPERATION"), QStringLiteral("START"));
    else
        queue(QStringLiteral("OPERATION"), QStringLiteral("STOP"));
}

void sharing::operation_gopro_tag_highlight()
{
    // The mark shows for kMarkMs; its hide slot clears it and sets tag_highlight_ready back to
    // true.
    queue(QStringLiteral("HIGHTLIGHT"), QStringLiteral("TAG-HIGHLIGHT"));
    gl_renderer_s.tag_highlight_osd = true;
    QTimer::singleShot(kMarkMs, this, &sharing::slot_tag_highlight_osd_hide);
}

void sharing::gopro_no_card_warning()
{
    gl_renderer_s.no_card_osd = true;
    QTimer::singleShot(kMarkMs, this, &sharing::slot_no_card_warning_osd_hide);
}

void sharing::power_off_gopro()
{
    APP_LOG << "camera power off";
    queue(QStringLiteral("POWER"), QStringLiteral("OFF"));
}

void sharing::power_on_gopro()
{
    APP_LOG << "camera power on";
    // Hero4 cameras are powered on through the camera control's own routine, not through the
    // command queue.
    if (is_gopro_hero4()) {
        cam->hero4_power_on();
        return;
    }
    queue(QStringLiteral("POWER"), QStringLiteral("ON"));
}

void sharing::getCurrentMode_sub_mode()
{
    APP_LOG << "copy mode";
    // A snapshot: these copies do not follow later mode changes until this is called again.
    m_current_mode = cam->getCurrentMode();
    m_current_sub_mode = cam->getCurrentSubMode();
    APP_LOG << "m_current_mode >>" << quoted(m_current_mode);
    APP_LOG << "m_current_sub_mode >>" << quoted(m_current_sub_mode);
}

bool sharing::check_gopro_mode_change()
{
    // The stored mode is updated on every call, so each change is reported once. For example, a
    // stored "VIDEO" against a current "PHOTO" gives true, and the next call gives false. The
    // first call after init compares against "".
    bool changed = prev_gopro_mode_s.mode != cam->getCurrentMode();
    prev_gopro_mode_s.mode = cam->getCurrentMode();
    if (is_gopro_hero4()) {
        if (prev_gopro_mode_s.sub_mode != cam->getCurrentSubMode())
            changed = true;
        prev_gopro_mode_s.sub_mode = cam->getCurrentSubMode();
    }
    return changed;
}

void sharing::set_record_timer()
{
    APP_LOG << "arm self-timer";
    // Only the mode "VIDEO" uses the video setting; every other mode, including an unknown one,
    // uses the photo setting.
    const int value = cam->getCurrentMode() == QLatin1String("VIDEO")
                          ? get_ombra_setting_video_record_timer()
                          : get_ombra_setting_photo_record_timer();
    // Value 0 turns the self-timer off, 1 gives 3 seconds, 2 gives 5 seconds, and other values
    // leave both fields as they were.
    switch (value) {
        case 0:
            record_timer_enabled = false;
            record_timer_seconds = 0;
            break;
        case 1:
            record_timer_enabled = true;
            record_timer_seconds = 3;
            break;
        case 2:
            record_timer_enabled = true;
            record_timer_seconds = 5;
            break;
        default:
            break;
    }
}

void sharing::slot_record_timer_count()
{
    APP_LOG << "self-timer seconds left" << record_timer_seconds;
    // Traced from 3 seconds, the ticks show "03 Sec", "02 Sec" and "01 Sec", and the fourth tick
    // toggles recording. The count stays at 0 afterwards, so it runs again only after
    // set_record_timer re-arms it.
    if (record_timer_seconds == 0) {
        APP_LOG << "self-timer fires";
        record_timer_text = QLatin1String("");
        record_timer_enabled = true;
        record_timer_visible = false;
        if (record_timer->isActive()) {
            APP_LOG << "self-timer stopped";
            record_timer->stop();
        }
        operation_gopro_recording();
        return;
    }
    APP_LOG << "self-timer counts" << record_timer_seconds;
    // Enabled is false only while the count shows on screen and true again once it fires.
    record_timer_enabled = false;
    record_timer_visible = true;
    // The number is zero-padded to two digits, so 5 shows as "05 Sec".
    record_timer_text = QString::asprintf("%02d Sec", record_timer_seconds);
    record_timer_seconds -= 1;
}

// ---- feature availability ------------------------------------------------------

bool sharing::is_available_hero3_low_light()
{
    // All three availability checks pass straight through to the camera control.
    return cam->is_available_hero3_low_light();
}

bool sharing::is_available_hero3_protune()
{
    return cam->is_available_hero3_protune();
}

bool sharing::is_available_hero4_low_light()
{
    return cam->is_available_hero4_low_light();
}

// ---- power-off and Wi-Fi glue ----------------------------------------------------

void sharing::slot_seq1_power_off_ombra()
{
    APP_LOG << "power-off picture shown";
    // Step one of the device power-off: it waits kPowerOffPictureMs, then step two syncs and
    // powers off.
    QTimer::singleShot(kPowerOffPictureMs, this, &sharing::slot_seq2_power_off_ombra);
}

void sharing::slot_seq2_power_off_ombra()
{
    APP_LOG << "powering off";
    power_off::sync_and_power_off(kToolWaitMs);
}

void sharing::power_off_all()
{
    power_off_gopro();
    // The camera gets its off command first. The device's own chain starts kPowerOffAllMs later,
    // so about 2500 ms pass before sync.
    QTimer::singleShot(kPowerOffAllMs, this, &sharing::slot_seq1_power_off_ombra);
}

void sharing::slot_network_list_result(int result, QString ssid)
{
    APP_LOG << "result" << result << "ssid" << quoted(ssid);
    // A non-zero result means the network was found. Both branches store it as the target, but
    // only a reconnect request ends the startup phase and signals a reconnect.
    current_network_exists = result != 0;
    if (result != 0) {
        if (!reconnect_requested) {
            startup_connection = true;
            target_ssid = ssid;
        } else {
            startup_connection = false;
            target_ssid = ssid;
            emit sig_ready_reconnect_wifi_network();
        }
        return;
    }
    // When nothing was found, a reconnect is signalled only when a stream error asked for one.
    if (stream_error_reconnect)
        emit sig_ready_reconnect_wifi_network();
}

void sharing::slot_current_network_info(QString bssid, QString ssid)
{
    // The first automatic join is under way: its reports are not taken.
    if (startup_connection)
        return;
    // Taken only after startup_connection has been cleared by a reconnect-requested result above.
    current_bssid = bssid;
    current_ssid = ssid;
}

void sharing::start_wifi_ap_scan()
{
    APP_LOG << "start scan";
    // A stop asked for in an earlier scan must not end this one.
    wifi_manager->m_stopScanRequest = false;
    wifi_manager->m_stopScanDone = false;
    wifi_manager->startGetWifiScan();
}

void sharing::stop_wifi_ap_scan()
{
    APP_LOG << "stop scan";
    // Unlike the start, this leaves the manager's stop flags as they are.
    wifi_manager->stopGetWifiScan();
}

int sharing::get_wifi_level()
{
    // Returns the stored field only; nothing here asks the Wi-Fi manager, and init sets it to 0.
    return wifi_level;
}

int sharing::get_ombra_battery()
{
    // The level stored at init or since; the battery monitor is not read here.
    return ombra_battery;
}

void sharing::slot_tag_highlight_osd_hide()
{
    // Runs kMarkMs after a highlight tag and allows the next one.
    tag_highlight_ready = true;
    gl_renderer_s.tag_highlight_osd = false;
}

void sharing::slot_no_card_warning_osd_hide()
{
    gl_renderer_s.no_card_osd = false;
}

void sharing::slot_volume_popup_hide()
{
    // Connected to volume_popup_timer; it only clears the flag, and whatever starts the timer also
    // decides when the popup shows.
    playback_play_video_Info_s.volume_popup_shown = false;
}

void sharing::slot_playback_osd_hide()
{
    // Connected to playback_osd_timer; it clears the playback display flag only.
    playback_play_video_Info_s.osd_shown = false;
}

void sharing::set_a10s_disp_tv_dac(bool on)
{
    // The external tool runs with kToolWaitMs as its wait.
    APP_LOG << "tv output" << (on ? "true" : "false");
    // 0x180 switches the TV output on, 0x181 off.
    platform::runTool(QStringLiteral("/bin/a10s_disp"),
                      {QStringLiteral("cmd"), on ? QStringLiteral("0x180") : QStringLiteral("0x181")},
                      kToolWaitMs);
}

void sharing::test(bool on)
{
    // Only stores the flag, which the constructor starts at true.
    test_flag = on;
}
