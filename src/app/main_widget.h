// The main window of remote_ui_a: the one top-level window the program
// entry creates.
//
// It shows the start picture with the version for the first moments,
// creates and owns the shared-state object and the live preview, starts the
// camera thread with the current network's key and the Wi-Fi checks, and
// shows the live preview 1500 ms after it is shown itself; every other
// screen is created by the live preview.  It also
//   - turns the key, long-key and touch reports of the drivers into Qt and
//     custom events for the screen that should act on them (input_router);
//   - runs LCD sleep, the status LED and the display in charge mode
//     (display_control);
//   - on a build host (a sysroot is set) lets the desktop's keyboard and
//     mouse stand in for the keys and the touch panel (desktop_input), and
//     activates the window in front as the board's display does
//     (board_keys).
#pragma once

#include "display_control.h"
#include "input_events.h"
#include "input_router.h"

#include <QWidget>

#include <array>

class sharing;
class sunxi_gpio;
class sunxi_lradc;
class sunxi_ts;
class wifi;
class camera;
class preview_widget;
class desktop_input;
class Ui_main_widget;

class main_widget : public QWidget, private input_router::host, private display_control::host {
    Q_OBJECT

public:
    static constexpr const char* kVersion = "1.3.0";
    static constexpr const char* kBuild = "574";
    // From being shown to showing the live preview.
    static constexpr int kAppStartMs = 1500;

    explicit main_widget(QWidget* parent = nullptr);
    ~main_widget() override;

    // Puts the display to sleep; 1 also halts the live picture.
    void lcd_sleep_mode(int halt);

    sharing* m_sharing = nullptr;  // owned
    sunxi_gpio* m_gpio = nullptr;
    sunxi_lradc* m_lradc = nullptr;
    sunxi_ts* m_ts = nullptr;
    wifi* m_wifi = nullptr;
    camera* m_camera = nullptr;
    preview_widget* m_preview = nullptr;  // owned
    // The numbers Qt gave the custom event types, in registration order.
    std::array<int, input_events::kCount> m_event_types{};
    Ui_main_widget* ui = nullptr;
    // The desktop's stand-in for keys and touch panel; only with a sysroot.
    desktop_input* m_desktop_input = nullptr;

signals:
    void sig_mode_long_pressed();
    void sig_screen_unlock();
    void sig_sleep_mode_lcd_awake();

public slots:
    void slot_gpio_key_event(int key, char state);
    void slot_gpio_longkey_event(int key);
    void slot_touch_event(int code, int x, int y);
    void slot_onChangeWifiStatus(int code);
    void slot_sleep_mode_led_timer();
    void slot_sleep_mode_timer();
    void slot_sleep_mode_lcd_awake();
    void slot_charge_mode_led_timer();
    void slot_charge_mode_timer();
    void slot_charge_mode_lcd_awake();
    void slot_app_start();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // input_router::host
    QObject* focus_window() override;
    QObject* live_renderer() override;
    QObject* video_renderer() override;
    QObject* gopro_quick_menu() override;
    QObject* ombra_quick_menu() override;
    bool unlock_screen_shown() override;
    void restart_sleep_timer() override;
    void restart_charge_mode_timer() override;
    void wake_from_sleep() override;
    void wake_in_charge_mode() override;
    void restore_brightness() override;
    void mode_long_pressed() override;
    void screen_unlock() override;

    // display_control::host
    int lcd_sleep_setting() override;
    int touch_lock_disable_setting() override;
    int brightness_setting() override;
    void set_led(int pattern) override;
    void backlight_off() override;
    void set_backlight(int level) override;
    void wake_panel(int level) override;
    bool wifi_associated() override;
    bool playback_shown() override;
    bool hero4_live_picture_playing() override;
    bool other_window_open() override;
    bool connection_screen_shown() override;
    bool paused_video_on_screen() override;
    void halt_live_picture() override;
    void resume_live_picture() override;
    void wake_video_screen() override;

    void show_test_picture();

    input_router* m_router = nullptr;
    display_control* m_display = nullptr;
};
