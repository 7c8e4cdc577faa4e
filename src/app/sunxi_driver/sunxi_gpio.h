// Driver of the board's general-purpose lines: the three keys (sampled every
// 15 ms and debounced), the two-colour status LED with its blink patterns,
// single board lines, and the display backlight.
//
// Built into all four programs; the variant macros pick the key lines, the
// operations and the backlight path of each program.
#pragma once

#include <QObject>

class QTimer;

class sunxi_gpio : public QObject {
    Q_OBJECT

public:
    explicit sunxi_gpio(QObject* parent = nullptr);
    ~sunxi_gpio() override;

    // Debounce state of one key.
    struct key_record {
        char last_sample = '0';
        int reported = 1;
        int press_count = 0;
        int release_count = 0;
        int long_flag = 0;
    };

    // LED states: 0 off, 1 first colour, 2 red, 3 both.
    void set_gpio_2color_led(int state);
    void set_gpio_lcd_rst(int on);

#if !defined(OMBRA_VARIANT_UPDATER) && !defined(OMBRA_VARIANT_TESTER)
    void toggle_red_led_on(int ms);
    void timer_toggle_red_led_start(int period_ms, int count);
    void timer_video_red_led_start();
    void timer_burst_red_led_start(int time_ms, int count);
    void timer_timelapse_red_led_start(int interval_ms);
    void timer_rec_red_led_stop();

    void set_gpio_pwr_on(int on);
    void set_gpio_wifi_on(int on);
    void set_gpio_lcd_pwr_on_off(int on);

    // Backlight levels run from 0, the brightest, to 3.
    void set_gpio_lcd_backlight(int level);
    int get_gpio_lcd_backlight();
#if defined(OMBRA_VARIANT_A)
    void lcd_backlight_off();
#endif
    void lcd_on_off_test(int on);
#endif

    // The debounce record of key 0, 1 or 2 (for inspection).
    const key_record& key(int index) const
    {
        return m_keys[index];
    }

signals:
    void gpio_key_event(int key, char state);
    void gpio_longkey_event(int key);

public slots:
    void gpio_key_scan_handler();
#if !defined(OMBRA_VARIANT_UPDATER) && !defined(OMBRA_VARIANT_TESTER)
    void toggle_red_led_off();
    void timer_toggle_red_led_handler();
    void timer_video_red_led_handler();
    void timer_burst_red_led_handler();
    void timer_timelapse_red_led_handler();
#if defined(OMBRA_VARIANT_A)
    void slot_seq1_lcd_backlight_on();
    void slot_seq2_lcd_backlight_on();
#endif
#endif

private:
    void blink_step();

    QTimer* m_key_scan_timer = nullptr;
#if !defined(OMBRA_VARIANT_UPDATER) && !defined(OMBRA_VARIANT_TESTER)
    QTimer* m_toggle_timer = nullptr;
    QTimer* m_video_timer = nullptr;
    QTimer* m_burst_timer = nullptr;
    QTimer* m_timelapse_timer = nullptr;
#endif
    key_record m_keys[3];
    int m_blink_phase = 0;
    int m_blink_limit = 0;
    int m_blink_step = 0;
};
