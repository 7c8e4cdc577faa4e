// The live preview: the screen remote_ui_a shows most of the time and the
// hub of all its other screens.
//
// It asks the connected camera for its live stream (a HERO4's transport
// stream over UDP with its keep-alive, a HERO3's HLS preview), plays it
// through the player library into the live renderer, which covers the
// whole screen and paints the on-screen display over each picture.  While
// the renderer is hidden the preview shows the same display with the labels
// of its form, with its message pictures and its clock.
//
// It owns the overlay screens (quick menus, power menu, power-off picture,
// charging, lock and unlock), the playback screen, its connection screen
// and, created when first asked for, the camera and device settings; every
// screen that closes comes back here, and the preview decides what follows
// from what the screen left in its result.  It reacts to the camera's
// power, recording and card state, to the Wi-Fi link (and rejoins the
// camera network by itself), to stream errors, to USB power (charge mode
// with its power-off countdown) and to an empty battery.  It owns the LCD
// sleep and charge timers that the main window drives.
//
// Everything runs in the GUI thread; the player and the camera report
// through queued signals.  The one place that waits is the synchronous
// player stop, which runs a nested event loop bounded by kStopWaitMs.
#pragma once

#include "osd_content.h"
#include "player_aliases.h"

#include <QDialog>

#include <functional>
#include <initializer_list>

class QTimer;
class QLabel;
class sharing;
class wifi;
class camera;
class sunxi_gpio;
class sunxi_lradc;
class sunxi_ts;
class gl_renderer;
class playback_thumbnail;
class charge_mode_widget;
class screen_lock_widget;
class screen_unlock_widget;
class power_off_widget;
class power_off_msg;
class gopro_mode_widget;
class ombra_mode_widget;
class msg_popup;
class hero3_setting;
class hero3_video_quick_setting;
class hero3_photo_quick_setting;
class hero4_setting;
class hero4_quick_setting;
class connection_ani_widget;
class ombra_setting;
class Ui_preview_widget;

class preview_widget : public QDialog {
    Q_OBJECT
    friend class PreviewWidgetTestAccess;

public:
    // The synchronous player stop waits at most this long for stopped(int).
    static constexpr int kStopWaitMs = 3000;
    // Errors 1 to 4 and 13 are retried this often before the link is dropped.
    static constexpr int kStreamErrorLimit = 5;
    // Charge mode: the power-off countdown, and its one extension.
    static constexpr int kChargeCountdownSeconds = 90;
    static constexpr int kChargeExtensionSeconds = 30;
    // Delay of a screen opened from a quick-menu button or a gesture.
    static constexpr int kOpenDelayMs = 50;
    // How long a notice stays.
    static constexpr int kNoticeMs = 1500;

    preview_widget(QWidget* parent, sharing* share);
    ~preview_widget() override;

    // ---- live stream (what the main window calls) --------------------------
    void play_streaming();
    // Pause before the LCD sleeps, resume when it wakes.
    void stop_gl_renderer();
    void start_gl_renderer();
    void show_gl_renderer();
    void hide_gl_renderer();
    bool is_ready_gl_renderer();
    // Neither the live renderer nor a playing camera video covers the
    // screen: the preview's own display and clock are in use.
    bool isHidden_gl_renderer();

    // ---- screens -------------------------------------------------------------
    bool is_open_other_window();
    void close_active_window();
    bool is_ready_wifi_disconnect();
    bool is_ready_osd_show();

    // ---- timers --------------------------------------------------------------
    // The sleep timer's interval for the stored sleep setting.
    static int sleep_interval_ms(int setting);
    void setInterval_sleep_mode_timer();
    // Sets the sleep timer's interval from the stored sleep setting and
    // starts it; the charge-mode timer stops.
    void restart_sleep_mode_timer();
    // Stops the sleep-mode and charge-mode timers; starts neither.
    void restart_charge_mode_timer();

    // ---- the widget display --------------------------------------------------
    void hide_preview_osd();
    void osd_set_gopro_mode();
    void osd_set_recording_info();
    void osd_set_wifi_level();
    void osd_set_gopro_battery();
    void osd_set_recording_setting();
    void osd_set_ombra_battery();
    void osd_set_gopro_effect();
    void check_sd_status_change();
    void show_tag_highlight_osd();
    void show_no_card_warning_osd();
    void set_clock_widget();
    void show_clock_widget();
    void hide_clock_widget();

    // ---- what the main window reads ---------------------------------------
    // The live renderer's widget, or null while there is none.
    QWidget* live_renderer_widget() const;
    // The live player exists, is not paused and plays.
    bool is_live_player_running() const;
    // The video renderer's widget of the playback screen, or null.
    QWidget* video_renderer_widget() const;
    // The video player exists and is paused.
    bool is_video_player_paused() const;
    // The connection screen exists and is not hidden.
    bool is_connection_ani_shown() const;

    // ---- members ---------------------------------------------------------------
    sharing* m_sharing;
    wifi* m_wifi;
    camera* m_camera;
    sunxi_gpio* m_gpio;
    sunxi_lradc* m_lradc;
    sunxi_ts* m_ts;
    // The renderer and the player: created together at the first start of
    // the stream, deleted with the preview.
    gl_renderer* m_renderer = nullptr;
    QtAV::AVPlayer* m_player = nullptr;
    playback_thumbnail* m_playback_thumbnail = nullptr;
    charge_mode_widget* m_charge_mode_widget = nullptr;
    screen_lock_widget* m_screen_lock_widget = nullptr;
    screen_unlock_widget* m_screen_unlock_widget = nullptr;
    power_off_widget* m_power_off_widget = nullptr;
    power_off_msg* m_power_off_msg = nullptr;
    gopro_mode_widget* m_gopro_mode_widget = nullptr;
    ombra_mode_widget* m_ombra_mode_widget = nullptr;
    msg_popup* m_msg_popup = nullptr;
    // Settings screens, created when first asked for and released as a
    // family when one of them closes.
    hero3_setting* m_hero3_setting = nullptr;
    hero3_video_quick_setting* m_hero3_video_quick_setting = nullptr;
    hero3_photo_quick_setting* m_hero3_photo_quick_setting = nullptr;
    hero4_setting* m_hero4_setting = nullptr;
    hero4_quick_setting* m_hero4_quick_setting = nullptr;
    connection_ani_widget* m_connection_ani_widget = nullptr;
    ombra_setting* m_ombra_setting = nullptr;

    // The sleep timer has been started once.
    bool m_sleep_timer_armed = false;
    // LED phases that only the main window toggles and clears.
    bool m_sleep_led_phase = false;
    bool m_charge_led_phase = false;
    QTimer* m_sleep_mode_led_timer = nullptr;   // 1000 ms, repeating
    QTimer* m_sleep_mode_timer = nullptr;       // single shot, from the sleep setting
    QTimer* m_charge_mode_led_timer = nullptr;  // 1000 ms, repeating
    QTimer* m_charge_mode_timer = nullptr;      // 10000 ms, single shot

    // Charge countdown: the one extension is still there; entries of the
    // user storage when charge mode started and at the last tick.
    bool m_charge_extension = false;
    int m_charge_entries_baseline = 0;
    int m_charge_entries_now = 0;

    // The card values of the previous status.
    osd::card_values m_card_previous;

    Ui_preview_widget* ui = nullptr;
    // Stream errors counted since the media last loaded.
    int m_averr_cnt = 0;
    // The last USB state the battery monitor reported ('0' unplugged).
    char m_usb_state = '0';

signals:
    void sig_sd_status_is_changed(int state);
    void sig_hide_power_off_widget();
    void sig_charge_mode_lcd_awake();
    void sig_start_charge_mode();
    void sig_hide_charge_mode_widget();
    void sig_screen_unlock();

public slots:
    // Lifecycle and stream.
    void slot_start_show();
    void slot_show_gl_renderer();
    void slot_hide_gl_renderer();
    void slot_player_finish();
    void slot_stopped(int reason);
    void slot_error(const QtAV::AVError& error);
    void slot_mediaStatusChanged(QtAV::MediaStatus status);
    void slot_destroyed();

    // Camera and Wi-Fi.
    void slot_cam_status_changed();
    void slot_goto_powerup();
    void slot_goto_powerdown();
    void slot_start_record();
    void slot_stop_record();
    void slot_onChangeWifiStatus(int code);
    void slot_ready_reconnect_wifi_network();
    void slot_abnormalNetwork();
    void slot_wifiConnectOK();
    void slot_cam_date_change();
    void on_clock_exit_clicked();

    // Charge mode, USB, battery and power.
    void slot_usb_state(char state);
    void slot_start_charge_mode();
    void slot_show_charge_mode_widget();
    void slot_hide_charge_mode_widget();
    void slot_ombra_charge_poweroff_timer();
    void slot_lradc_state_change(int level);
    void slot_show_power_off_widget();
    void slot_show_power_off_msg();
    void slot_hide_power_off_widget();

    // Routing.
    void on_quick_menu_left_clicked();
    void on_quick_menu_right_clicked();
    void on_quick_menu_top_clicked();
    void on_quick_menu_bottom_clicked();
    void on_gopro_mode2_clicked();
    void slot_show_connection_ani_widget();
    void slot_show_gopro_mode_widget();
    void slot_show_ombra_mode_widget();
    void slot_show_quick_gopro_setting();
    void slot_show_gopro_setting();
    void slot_show_ombra_setting();
    void slot_show_playback_thumbnail();
    void slot_show_screen_lock_widget();
    void slot_show_screen_unlock_widget();
    void slot_screen_unlock();
    void slot_mode_long_pressed();
    void slot_hide_gopro_mode_widget();
    void slot_hide_ombra_mode_widget();
    void slot_hide_ombra_setting();
    void slot_hide_hero4_setting();
    void slot_hide_hero3_setting();
    void slot_hide_playback_thumbnail();
    void slot_hide_connection_ani_widget();
    void slot_hide_screen_lock_widget();
    void slot_hide_screen_unlock_widget();

    // The widget display.
    void slot_set_wifi_level(int level);
    void slot_gopro_battery_timer();
    void slot_ombra_battery_timer();
    void slot_tag_highlight_osd_hide();
    void slot_no_card_warning_osd_hide();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // ---- the live stream --------------------------------------------------------
    // Stops the player and waits for stopped(int), at most kStopWaitMs; does
    // nothing while the player does not play.
    void stop_player_and_wait();
    // Milliseconds on a steady clock for the stop's bound; empty for the
    // program's own, tests put in a clock of their own.  The bound is
    // reached by this clock, so a late bound timer (a busy event loop)
    // decides nothing on its own.
    std::function<qint64()> m_stop_clock;
    void reconnect_after_stream_errors();
    // Hides the renderer for a reason of the preview's own.
    void suspend_renderer(bool close_menu);

    // ---- camera and Wi-Fi --------------------------------------------------------
    void disconnect_handling(bool only_without_charge_screen);

    // ---- screens -----------------------------------------------------------------
    // The camera reports its power on (a HERO4: its link has seen it answer).
    bool is_camera_on();
    // The camera's model and mode are known and it does not record.
    bool is_camera_ready();
    // Back to the live picture after another screen closed.
    void resume_preview(bool restart_hero4_stream = false);
    void close_clock_restore_osd();
    void hide_quick_menus();
    // Ends a running self-timer countdown without a shot.
    void cancel_self_timer();
    // Releases a family of settings screens.
    static void release(std::initializer_list<QWidget*> family);

    // ---- charge mode and power ---------------------------------------------------
    // After the charging screen or the power menu closed.
    void resume_after_overlay(bool from_charge_screen);
    void start_countdown_digits(int seconds);
    int user_storage_entries() const;

    // ---- the clock ---------------------------------------------------------------
    void set_clock_widgets_visible(bool visible);

    // ---- timers ------------------------------------------------------------------
    void arm_sleep_timer_once();

    // ---- the widget display ------------------------------------------------------
    void show_status_picture(const char* name);
    void show_notice(const char* name, void (preview_widget::*hide_slot)());
    osd::content display_content();
};
