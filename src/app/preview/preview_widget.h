// The live preview: the screen that owns the other screens of remote_ui_a.
//
// Placeholder until the real screen lands: the interface the core and the
// main window use, with the timers and state rules they rely on, but no
// live picture.  It creates its overlay screens and the playback screen
// (hidden) and its four timers (stopped), keeps the sleep timer from the
// stored sleep setting, follows the battery and USB reports, starts the
// touch reader and the media catalogue when shown, and (standing in for the
// real screen's Wi-Fi handling) lets the camera control identify the camera
// once the Wi-Fi station is associated.  It paints the camera's model and
// mode in place of the picture.
#pragma once

#include <QDialog>

class QTimer;
class sharing;
class gl_renderer;
class playback_thumbnail;
class screen_unlock_widget;
class screen_lock_widget;
class gopro_mode_widget;
class ombra_mode_widget;
class power_off_widget;
class charge_mode_widget;
class connection_ani_widget;

class preview_widget : public QDialog {
    Q_OBJECT

public:
    preview_widget(QWidget* parent, sharing* share);

    // Sets the sleep timer's interval from the stored sleep setting and
    // starts it; the charge-mode timer stops.
    void restart_sleep_mode_timer();
    // Stops the sleep-mode and charge-mode timers; starts neither.
    void restart_charge_mode_timer();
    void stop_gl_renderer();
    void start_gl_renderer();
    bool is_open_other_window();

    // The player library's side, as the main window needs it.  Until the
    // live picture and the video player land there is no live renderer and
    // no player: nothing of them is on screen and nothing plays.
    // The live renderer's widget, or null while there is none.
    QWidget* live_renderer_widget() const;
    // The live player exists, is not paused and plays.
    bool is_live_player_running() const;
    // The video renderer's widget of the playback screen, or null.
    QWidget* video_renderer_widget() const;
    // The video player exists and is paused.
    bool is_video_player_paused() const;
    // The connection animation exists and is not hidden.
    bool is_connection_ani_shown() const;

    // The live renderer; absent until the live picture first starts.
    gl_renderer* m_gl_renderer = nullptr;
    playback_thumbnail* m_playback_thumbnail = nullptr;
    screen_unlock_widget* m_screen_unlock_widget = nullptr;
    gopro_mode_widget* m_gopro_mode_widget = nullptr;
    ombra_mode_widget* m_ombra_mode_widget = nullptr;
    // The connection animation belongs to the Wi-Fi screens; the
    // placeholder creates none.
    connection_ani_widget* m_connection_ani_widget = nullptr;
    QTimer* m_sleep_mode_led_timer = nullptr;   // 1000 ms, repeating
    QTimer* m_sleep_mode_timer = nullptr;       // single shot, from the sleep setting
    QTimer* m_charge_mode_led_timer = nullptr;  // 1000 ms, repeating
    QTimer* m_charge_mode_timer = nullptr;      // 10000 ms, single shot
    // LED phases that only the main window toggles and clears.
    bool m_sleep_led_phase = false;
    bool m_charge_led_phase = false;

signals:
    void sig_charge_mode_lcd_awake();
    void sig_screen_unlock();

public slots:
    void slot_mode_long_pressed();
    void slot_screen_unlock();
    void slot_lradc_state_change(int level);
    void slot_usb_state(char state);
    void slot_start_show();
    void slot_start_record();
    void slot_stop_record();
    void slot_cam_status_changed();
    void slot_gopro_battery_timer();
    void slot_ombra_battery_timer();
    void slot_show_charge_mode_widget();
    void slot_ombra_charge_poweroff_timer();
    void slot_set_wifi_level(int level);
    void slot_show_quick_gopro_setting();
    void slot_hide_hero3_setting();
    void slot_hide_hero4_setting();
    void slot_ready_reconnect_wifi_network();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    sharing* m_sharing;

private:
    void wifi_status_changed(int code);

    screen_lock_widget* m_screen_lock_widget = nullptr;
    power_off_widget* m_power_off_widget = nullptr;
    charge_mode_widget* m_charge_mode_widget = nullptr;
};
