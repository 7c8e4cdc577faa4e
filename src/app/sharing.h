// The one shared-state object of remote_ui_a.
//
// The main window creates it once and hands its pointer to every screen; no
// screen owns it.  It
//   - owns the board drivers, the Wi-Fi manager, the camera control, the
//     media catalogue and the downloader, and the timers several screens
//     share (none of which it starts: the main window starts the camera
//     thread, the live preview the catalogue thread and the touch reader);
//   - carries the cross-screen state: plain flags, levels and texts one
//     screen writes and another reads, and the records of sharing_records.h;
//   - keeps the six device settings (one QSettings per call, nothing cached);
//   - performs the camera operations of the screens (mode, next mode,
//     shutter with the self-timer, highlight tag, camera power);
//   - powers the device off after its power-off picture and takes the Wi-Fi
//     manager's reports about the current network.
//
// It is a frameless dialog that is never shown.  Everything here belongs to
// the GUI thread and is used without locks; the threads of the owned objects
// never touch it.
#pragma once

#include "sharing_records.h"

#include <QDialog>
#include <QString>
#include <QTime>

class QTimer;
class sunxi_gpio;
class sunxi_lradc;
class sunxi_ts;
class wifi;
class camera;
class thumbnaildata;
class File_Downloader;

class sharing : public QDialog {
    Q_OBJECT

public:
    // Delays of the short single shots, in milliseconds.
    static constexpr int kMarkMs = 1500;             // highlight mark, no-card warning
    static constexpr int kPowerOffPictureMs = 1500;  // power-off picture before "sync"
    static constexpr int kPowerOffAllMs = 1000;      // camera off command before the picture's chain
    static constexpr int kToolWaitMs = 30000;        // "sync", "poweroff", "/bin/a10s_disp"

    explicit sharing(QWidget* parent = nullptr);
    ~sharing() override;

    void init_sharing_variable();
    void init_gl_renderer_struct();
    void init_playback_play_video_struct();

    // ---- device settings ---------------------------------------------------
    // Each reads or writes one key of the application's settings; a missing
    // key or a value that is not a number reads 0.  Values are stored as
    // given, without a range test.
    int get_ombra_setting_lcd_brightness();
    void set_ombra_setting_lcd_brightness(int value);  // also sets the backlight
    int get_ombra_setting_lcd_sleep();
    void set_ombra_setting_lcd_sleep(int value);
    int get_ombra_setting_osd();
    void set_ombra_setting_osd(int value);
    int get_ombra_setting_touch_lock_disable();
    void set_ombra_setting_touch_lock_disable(int value);  // 1 also unlocks the touch screen
    int get_ombra_setting_video_record_timer();
    void set_ombra_setting_video_record_timer(int value);
    int get_ombra_setting_photo_record_timer();
    void set_ombra_setting_photo_record_timer(int value);

    // ---- camera operations -------------------------------------------------
    bool is_gopro_hero4();
    bool is_new_gopro_hero4();
    bool is_gopro_active();
    bool is_gopro_alive();
    void set_gopro_mode(QString name);
    void set_gopro_next_mode();
    void operation_gopro_recording();
    void operation_gopro_tag_highlight();
    void gopro_no_card_warning();
    void power_off_gopro();
    void power_on_gopro();
    void getCurrentMode_sub_mode();
    bool check_gopro_mode_change();
    void set_record_timer();

    // ---- feature availability (asked of the camera control) ----------------
    bool is_available_hero3_low_light();
    bool is_available_hero3_protune();
    bool is_available_hero4_low_light();

    // ---- power-off and Wi-Fi glue ------------------------------------------
    void power_off_all();
    void start_wifi_ap_scan();
    void stop_wifi_ap_scan();
    int get_wifi_level();
    int get_ombra_battery();
    void set_a10s_disp_tv_dac(bool on);
    void test(bool on);

    // ---- owned objects (created in this order) -------------------------------
    sunxi_gpio* gpio = nullptr;
    sunxi_lradc* lradc = nullptr;
    sunxi_ts* ts = nullptr;
    wifi* wifi_manager = nullptr;
    camera* cam = nullptr;
    thumbnaildata* thumbnail_data = nullptr;
    File_Downloader* file_downloader = nullptr;

    // ---- cross-screen state ------------------------------------------------
    QTime m_time_boot_speed;
    bool renderer_hidden = false;
    bool power_off_all_pending = false;
    bool touch_lock = false;
    bool lcd_off = false;
    bool sleep_mode = false;
    bool charge_lcd_off = false;
    bool startup_connection = false;
    bool reconnect_requested = false;
    bool current_network_exists = false;
    bool reconnect_mode = false;
    bool connect_failed = false;
    bool network_joined = false;
    int connect_fail_code = 0;
    QString current_ssid;
    QString current_bssid;
    QString target_ssid;
    QString target_password;  // typed on the on-screen keyboard; never logged
    int wifi_level = 0;
    int ombra_battery = 0;
    QTimer* volume_popup_timer = nullptr;
    QTimer* playback_osd_timer = nullptr;
    int camera_battery_step = 0;
    QTimer* camera_battery_timer = nullptr;
    int ombra_battery_step = 0;
    QTimer* ombra_battery_timer = nullptr;
    QTimer* charge_poweroff_timer = nullptr;
    int charge_poweroff_seconds = 0;
    int charge_poweroff_digits[4] = {};  // minutes tens and units, seconds tens and units
    bool wifi_setting_active = false;
    bool wifi_list_requested = false;
    bool tag_highlight_ready = false;
    bool charge_screen_shown = false;
    QTimer* record_timer = nullptr;
    bool hero4_mode_submenu = false;
    int hero4_mode_category = 0;  // 0 video, 1 photo, 2 multi-shot
    media_page current_media_page;
    playback_standby_Info playback_standby_Info_s;
    playback_play_video_Info playback_play_video_Info_s;
    playback_play_photo_Info playback_play_photo_Info_s;
    playback_delete_Info playback_delete_Info_s;
    gl_renderer_info gl_renderer_s;
    clock_widget_time_info clock_widget_time_info_s;
    QString m_current_mode;
    QString m_current_sub_mode;
    prev_gopro_mode prev_gopro_mode_s;
    QTimer* screen_lock_timer = nullptr;
    // The renderer-drawn lock screen: shown, its button pressed, released
    // (ready picture), the state picture, and the acceptance under way.
    bool gl_lock_shown = false;
    bool gl_lock_pressed = false;
    bool gl_lock_released = false;
    bool gl_lock_state = false;
    bool gl_lock_pending = false;
    QTimer* screen_unlock_timer = nullptr;
    // The renderer-drawn unlock screen (live picture and video player):
    // gl_unlock_highlight[0..2] buttons 1 to 3 released, [3] the state
    // picture, [4] the acceptance under way.
    bool gl_unlock_shown = false;
    bool gl_unlock_pressed[3] = {};
    bool gl_unlock_highlight[5] = {};
    bool test_flag = false;
    bool renderer_starting = false;
    bool stream_error_reconnect = false;
    bool setting_changed = false;
    bool quick_setting_open = false;
    bool abnormal_network = false;
    QString abnormal_network_ssid;
    bool charge_mode = false;
    bool connection_screen_shown = false;
    bool wifi_disconnect_ready = false;
    bool record_timer_enabled = false;
    int record_timer_seconds = 0;
    QString record_timer_text;
    bool record_timer_visible = false;

signals:
    void sig_ready_reconnect_wifi_network();

public slots:
    void slot_network_list_result(int result, QString ssid);
    void slot_current_network_info(QString bssid, QString ssid);
    void slot_seq1_power_off_ombra();
    void slot_seq2_power_off_ombra();
    void slot_tag_highlight_osd_hide();
    void slot_no_card_warning_osd_hide();
    void slot_volume_popup_hide();
    void slot_playback_osd_hide();
    void slot_record_timer_count();

private:
    // Queues "keyword,value" on the camera.
    void queue(const QString& keyword, const QString& value);
    QTimer* makeTimer(int ms, bool singleShot);
};
