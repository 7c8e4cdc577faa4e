// LCD sleep, the status LED and the display in charge mode.
//
// The display darkens (or only dims) when the sleep timer of the live
// preview expires, the LED blinks while it is dark, an input lets it wake
// again, the LED otherwise shows whether the Wi-Fi station is associated,
// and in charge mode the display can go dark with the LED alternating.  The
// main window owns one of these; the board, the settings and the screens
// come through a host, so that the rules can be driven without them.
#pragma once

class QTimer;

class display_control {
public:
    // LED patterns: 0 off, 1 the first colour, 2 red, 3 both.
    static constexpr int kLedOff = 0;
    static constexpr int kLedLinked = 1;
    static constexpr int kLedNoLink = 2;
    static constexpr int kLedBoth = 3;
    // Level the backlight is dimmed to with the sleep setting "Never".
    static constexpr int kDimLevel = 2;

    // Flags of the shared state and the LED phases of the live preview.
    struct state {
        bool& sleep_mode;
        bool& lcd_off;
        bool& touch_lock;
        bool& charge_lcd_off;
        bool& sleep_led_phase;
        bool& charge_led_phase;
    };

    class host {
    public:
        virtual ~host() = default;
        // Stored settings.
        virtual int lcd_sleep_setting() = 0;
        virtual int touch_lock_disable_setting() = 0;
        virtual int brightness_setting() = 0;
        // Board.
        virtual void set_led(int pattern) = 0;
        virtual void backlight_off() = 0;
        virtual void set_backlight(int level) = 0;
        virtual void wake_panel(int level) = 0;
        virtual bool wifi_associated() = 0;
        // Screens.
        virtual bool playback_shown() = 0;
        // A HERO4 live picture is on screen and its player plays.
        virtual bool hero4_live_picture_playing() = 0;
        virtual bool other_window_open() = 0;
        virtual bool connection_screen_shown() = 0;
        virtual bool paused_video_on_screen() = 0;
        virtual void halt_live_picture() = 0;
        virtual void resume_live_picture() = 0;
        virtual void restart_sleep_timer() = 0;
        // Tells the video screen that the display is back.
        virtual void wake_video_screen() = 0;
    };

    // The LED timers belong to the live preview (1000 ms, repeating).
    display_control(const state& flags, host& board, QTimer* sleep_led_timer, QTimer* charge_led_timer);

    // The sleep timer expired: darken, halting the live picture unless the
    // user is in the playback screens.
    void sleep_timer_expired();
    // Puts the display to sleep as the stored setting says; halt 1 also
    // halts the live picture.
    void lcd_sleep_mode(int halt);
    void sleep_led_tick();
    // Wakes a sleeping display.
    void awake();
    // The Wi-Fi manager reported a change (code 99) of the link.
    void wifi_status_changed(int code);

    void charge_timer_expired();
    void charge_led_tick();
    // Wakes the display in charge mode.
    void charge_awake();

private:
    void show_link();

    state m_state;
    host& m_host;
    QTimer* m_sleep_led_timer;
    QTimer* m_charge_led_timer;
};
