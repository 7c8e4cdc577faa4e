/*
 * Polls the three key lines every 15 ms and turns each key's samples into press, release and
 * long-press signals; it also drives the two-colour status LED, single board lines and the
 * backlight through board_io writes. For each key, a key_record's last sample, counters and
 * reported flag decide when a signal goes out. The blink patterns run on their own timers but
 * share the m_blink_ counters. Build macros choose the key order, the members compiled and the
 * backlight path.
 */
#include "sunxi_gpio.h"

#include "board_io.h"
#include "platform.h"

#include <QDebug>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Key lines in key order 0, 1, 2.
#if defined(OMBRA_VARIANT_A)
const char* const kKeyLines[3] = {"PB6", "PB5", "PB7"};
#else
const char* const kKeyLines[3] = {"PB7", "PB5", "PB6"};
#endif

const char* const kLedFirst = "PB8";
const char* const kLedRed = "PB10";
const char* const kLcdReset = "PG12";
#if !defined(OMBRA_VARIANT_UPDATER) && !defined(OMBRA_VARIANT_TESTER)
const char* const kLcdPower = "PB2";
#endif
#if defined(OMBRA_VARIANT_A)
const char* const kBacklightEnable = "PG13";
const char* const kPanelDevice = "/dev/example";
#endif
#if defined(OMBRA_VARIANT_B)
const char* const kPwmDuty = "/sys/class/pwm-sunxi/pwm0/duty_percent";
#endif

// At 15 ms per scan, a change is confirmed after two more equal scans (30 ms); a press turns long
// on its 75th pressed scan, about 1.1 s.
const int kKeyScanMs = 15;
const int kConfirmScans = 2;  // scans after the changing one
const int kLongPressScans = 75;

void write_line(const char* line, int on)
{
    board_io::write_bytes(board_io::gpio_path(line), on ? "1" : "0");
}

#if defined(OMBRA_VARIANT_A)
// The panel takes backlight level 0..3 as the characters "2".."5".
void send_panel_level(int level)
{
    if (level < 0 || level > 3)
        return;
    const char command = char('2' + level);
    board_io::write_bytes(kPanelDevice, QByteArray(1, command));
}
#endif

}  // namespace

sunxi_gpio::sunxi_gpio(QObject* parent) : QObject(parent)
{
    m_key_scan_timer = new QTimer(this);
#if defined(OMBRA_VARIANT_UPDATER) || defined(OMBRA_VARIANT_TESTER)
    m_key_scan_timer->setTimerType(Qt::PreciseTimer);
#endif
    connect(m_key_scan_timer, &QTimer::timeout, this, &sunxi_gpio::gpio_key_scan_handler);
#if !defined(OMBRA_VARIANT_UPDATER) && !defined(OMBRA_VARIANT_TESTER)
    m_toggle_timer = new QTimer(this);
    m_video_timer = new QTimer(this);
    m_burst_timer = new QTimer(this);
    m_timelapse_timer = new QTimer(this);
    connect(m_toggle_timer, &QTimer::timeout, this, &sunxi_gpio::timer_toggle_red_led_handler);
    connect(m_video_timer, &QTimer::timeout, this, &sunxi_gpio::timer_video_red_led_handler);
    connect(m_burst_timer, &QTimer::timeout, this, &sunxi_gpio::timer_burst_red_led_handler);
    connect(m_timelapse_timer, &QTimer::timeout, this, &sunxi_gpio::timer_timelapse_red_led_handler);
    for (QTimer* timer : {m_toggle_timer, m_video_timer, m_burst_timer, m_timelapse_timer})
        timer->setTimerType(Qt::PreciseTimer);
#endif
    m_key_scan_timer->start(kKeyScanMs);
}

sunxi_gpio::~sunxi_gpio()
{
    delete m_key_scan_timer;
}

void sunxi_gpio::gpio_key_scan_handler()
{
    char sample[3];
    for (int i = 0; i < 3; ++i) {
        // A line that cannot be read counts as released: a missing file
        // must never produce a phantom press.
        const QByteArray byte = board_io::read_bytes(board_io::gpio_path(kKeyLines[i]), 1);
        sample[i] = byte.isEmpty() ? '0' : byte[0];
    }

    for (int key = 0; key < 3; ++key) {
        key_record& rec = m_keys[key];
        const char c = sample[key];
        // A change restarts counting and clears reported, so a sample that flickers between scans
        // never reaches a confirmation count.
        if (c != rec.last_sample) {
            rec.last_sample = c;
            rec.reported = 0;
            rec.press_count = 0;
            rec.release_count = 0;
            continue;
        }
        // reported starts at 1, so keys that are idle at start-up emit nothing; after an event,
        // nothing more is emitted until the sample changes.
        if (rec.reported)
            continue;
        if (c == '0') {
            // After a long press long_flag stays 1, so the release that follows emits nothing; the
            // flag is cleared only when the next press is confirmed.
            if (++rec.release_count == kConfirmScans && !rec.long_flag) {
                rec.reported = 1;
                emit gpio_key_event(key, '0');
#if defined(OMBRA_VARIANT_UPDATER) || defined(OMBRA_VARIANT_TESTER)
                set_gpio_2color_led(0);
#endif
            }
        } else if (c == '1') {
            ++rec.press_count;
            // The change scan leaves press_count at 0; the next two pressed scans bring it to 2
            // and emit the press.
            if (rec.press_count == kConfirmScans) {
                rec.long_flag = 0;
                emit gpio_key_event(key, '1');
#if defined(OMBRA_VARIANT_UPDATER) || defined(OMBRA_VARIANT_TESTER)
                // Key feedback on the LED for the factory and update screens.
                set_gpio_2color_led(key + 1);
#endif
            }
            if (rec.press_count == kLongPressScans) {
                rec.reported = 1;
                rec.long_flag = 1;
                emit gpio_longkey_event(key);
            }
        }
    }
}

void sunxi_gpio::set_gpio_2color_led(int state)
{
    // Bit 0 of state drives the first colour's line and bit 1 the red line; for example, 3 lights
    // both.
    static const char* const first[4] = {"0", "1", "0", "1"};
    static const char* const red[4] = {"0", "0", "1", "1"};
    if (state < 0 || state > 3)
        return;
    board_io::write_bytes(board_io::gpio_path(kLedFirst), first[state]);
    board_io::write_bytes(board_io::gpio_path(kLedRed), red[state]);
}

void sunxi_gpio::set_gpio_lcd_rst(int on)
{
    write_line(kLcdReset, on);
}

#if !defined(OMBRA_VARIANT_UPDATER) && !defined(OMBRA_VARIANT_TESTER)

void sunxi_gpio::blink_step()
{
    // Phase 1 lights red and phase 0 turns the LED off, and the phase flips on each call; because
    // the starts light red at phase 0, the first tick turns it off.
    set_gpio_2color_led(m_blink_phase == 1 ? 2 : 0);
    m_blink_phase = m_blink_phase ? 0 : 1;
}

void sunxi_gpio::toggle_red_led_on(int ms)
{
    set_gpio_2color_led(2);
    QTimer::singleShot(ms, Qt::PreciseTimer, this, &sunxi_gpio::toggle_red_led_off);
}

void sunxi_gpio::toggle_red_led_off()
{
    set_gpio_2color_led(0);
}

void sunxi_gpio::timer_toggle_red_led_start(int period_ms, int count)
{
    // For count 3 the limit is 6; ticks 1 to 5 give off, red, off, red, off, and tick 6 stops on
    // the first colour, so red has shown three times.
    m_blink_limit = 2 * count;
    m_blink_phase = 0;
    m_blink_step = 1;
    set_gpio_2color_led(2);
    m_toggle_timer->start(period_ms);
}

void sunxi_gpio::timer_toggle_red_led_handler()
{
    if (m_blink_step >= m_blink_limit) {
        m_toggle_timer->stop();
        set_gpio_2color_led(1);
        return;
    }
    blink_step();
    ++m_blink_step;
}

void sunxi_gpio::timer_video_red_led_start()
{
    m_blink_phase = 0;
    set_gpio_2color_led(2);
    m_video_timer->start(1000);
}

void sunxi_gpio::timer_video_red_led_handler()
{
    blink_step();
}

void sunxi_gpio::timer_burst_red_led_start(int time_ms, int count)
{
    // Shares the toggle pattern's counters, so starting one resets the other's; ticks are
    // time_ms/2 apart, so each red flash and its gap last time_ms, and the pattern ends off.
    m_blink_limit = 2 * count;
    m_blink_step = 1;
    m_blink_phase = 0;
    set_gpio_2color_led(2);
    m_burst_timer->start(time_ms / 2);
}

void sunxi_gpio::timer_burst_red_led_handler()
{
    if (m_blink_step >= m_blink_limit) {
        m_burst_timer->stop();
        return;
    }
    blink_step();
    ++m_blink_step;
}

void sunxi_gpio::timer_timelapse_red_led_start(int interval_ms)
{
    m_blink_phase = 0;
    // Each interval, the first one at once, lights red for 100 ms.
    toggle_red_led_on(100);
    m_timelapse_timer->start(interval_ms);
}

void sunxi_gpio::timer_timelapse_red_led_handler()
{
    toggle_red_led_on(100);
}

void sunxi_gpio::timer_rec_red_led_stop()
{
    // The toggle timer is not stopped, and the LED keeps its last state.
    for (QTimer* timer : {m_video_timer, m_burst_timer, m_timelapse_timer}) {
        if (timer->isActive())
            timer->stop();
    }
}

void sunxi_gpio::set_gpio_pwr_on(int on)
{
    // Drives the red line alone; set_gpio_wifi_on does likewise for the first colour's line.
    write_line(kLedRed, on);
}

void sunxi_gpio::set_gpio_wifi_on(int on)
{
    write_line(kLedFirst, on);
}

void sunxi_gpio::set_gpio_lcd_pwr_on_off(int on)
{
    write_line(kLcdPower, on);
}

#if defined(OMBRA_VARIANT_A)

void sunxi_gpio::set_gpio_lcd_backlight(int level)
{
    send_panel_level(level);
}

// The level lives in the panel; this program keeps no copy here.
int sunxi_gpio::get_gpio_lcd_backlight()
{
    return 0;
}

void sunxi_gpio::slot_seq1_lcd_backlight_on()
{
    write_line(kBacklightEnable, 1);
}

void sunxi_gpio::slot_seq2_lcd_backlight_on()
{
    write_line(kLcdPower, 1);
    // Defaults to 0, the brightest level; a stored value outside 0 to 3 sends nothing.
    const int level = QSettings().value("/kv_player/lcd_brightness", 0).toInt();
    send_panel_level(level);
}

void sunxi_gpio::lcd_backlight_off()
{
    // Power goes off before the enable line, the reverse of the seq1, seq2 order; the 100 ms pause
    // blocks the calling thread.
    write_line(kLcdPower, 0);
    QThread::msleep(100);
    write_line(kBacklightEnable, 0);
}

#else  // OMBRA_VARIANT_B

void sunxi_gpio::set_gpio_lcd_backlight(int level)
{
    // Levels 0, 1 and 2 write duties of 99, 50, and 0 followed by a zero byte; any other level
    // leaves the file as it is.
    switch (level) {
        case 0:
            board_io::write_bytes(kPwmDuty, "99");
            break;
        case 1:
            board_io::write_bytes(kPwmDuty, "50");
            break;
        case 2:
            board_io::write_bytes(kPwmDuty, QByteArray("0\0", 2));
            break;
        default:
            break;
    }
}

int sunxi_gpio::get_gpio_lcd_backlight()
{
    // Only a duty starting with 50 reads as level 1; anything else, or a failed read, gives 0.
    return board_io::read_bytes(kPwmDuty, 2) == "50" ? 1 : 0;
}

#endif

void sunxi_gpio::lcd_on_off_test(int on)
{
    if (on != 0 && on != 1)
        return;
    const int fd = ::open(platform::nativePath("/dev/disp").constData(), O_WRONLY | O_CLOEXEC);
    unsigned int args[4] = {0, 0, 0, 0};
    const unsigned long request = on ? 0x140 : 0x141;
    const int result = ::ioctl(fd, request, args);
    qDebug() << (on ? "LCD_ON=>" : "LCD_OFF=>") << result;
    if (fd >= 0)
        ::close(fd);
}

#endif
