/*
 * Builds the one top-level window and wires the remote's hardware to its screens. The constructor
 * sets where settings are kept, creates the shared-state object and borrows its drivers and
 * managers, and starts the camera's command thread and the Wi-Fi checks. It then creates the live
 * preview, and only after that the input router and display control, because both are built from
 * the preview's LED phases and timers. Key, long-key and touch reports go to input_router, while
 * timer ticks and Wi-Fi changes go to display_control. Both call back through the host overrides
 * here, which read the preview, sharing and the drivers. Showing the window arms a single shot
 * that later shows the preview.
 */
#include "main_widget.h"

#include "app_log.h"
#include "board_keys.h"
#include "camera.h"
#include "desktop_input.h"
#include "gopro_mode_widget.h"
#include "ombra_mode_widget.h"
#include "platform.h"
#include "playback_standby.h"
#include "playback_thumbnail.h"
#include "preview_widget.h"
#include "screen_unlock_widget.h"
#include "sharing.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "sunxi_ts.h"
#include "ui_main_widget.h"
#include "wifi.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

namespace {

const char* const kTestJpeg = "/mnt/disk1/test.jpg";
const char* const kTestPng = "/mnt/disk1/test.png";

// A window counts as on screen when it exists and is not hidden.
QObject* on_screen(QWidget* widget)
{
    // Hidden or null gives nullptr, so each host query that uses this answers "absent" for a
    // screen that exists but is not showing.
    return widget && !widget->isHidden() ? widget : nullptr;
}

}  // namespace

// Frameless, and it has no parent when main creates it, so it is a bare top-level window.
main_widget::main_widget(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    // Owned here and deleted in the destructor; it has no Qt parent to free it.
    ui = new Ui_main_widget;
    ui->setupUi(this);

    // Every default settings object of the program reads player.conf of
    // this organisation.
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("player"));
    platform::applySettingsPath();

    APP_LOG << "";
    APP_LOG << "==========================";
    APP_LOG << "+ Version :" << kVersion;
    APP_LOG << "+ build :" << kBuild;
    APP_LOG << "==========================";
    APP_LOG << "";

    // The Window role is set to opaque black in all three colour groups, so the background stays
    // black whether the window is active, inactive or disabled.
    QPalette black = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        black.setColor(group, QPalette::Window, QColor(0, 0, 0, 255));
    setPalette(black);
    // Without auto fill the palette's Window colour would not be painted behind the children.
    setAutoFillBackground(true);

    // The destructor deletes it explicitly, after the preview that is handed it below.
    m_sharing = new sharing(this);
    APP_LOG << "sharing size =" << sizeof(sharing);

    // These pointers are borrowed from sharing and are only valid while m_sharing lives.
    m_gpio = m_sharing->gpio;
    m_lradc = m_sharing->lradc;
    m_ts = m_sharing->ts;
    m_wifi = m_sharing->wifi_manager;
    m_camera = m_sharing->cam;

    // Filled in registration order; the router indexes it by input_events' order.
    m_event_types = input_events::register_types();

    // Red until the Wi-Fi link is known.
    m_gpio->set_gpio_2color_led(display_control::kLedNoLink);
    // Wakes the panel at the stored brightness setting, the same value restore_brightness uses
    // later.
    m_ts->awake_from_sleep(m_sharing->get_ombra_setting_lcd_brightness());

    // The camera's password is the key of the network it opened.  The key
    // itself is never logged.
    const QString password = m_wifi->getCurrentSSID_PW();
    if (password.isEmpty())
        APP_LOG << "current network key is empty:"
                << "\"\"";

    // The command thread is set up before the network key is handed to the camera.
    m_camera->setCommandThread();
    m_camera->setPassword(password);

    m_wifi->get_network_list();
    m_wifi->StartAPCheck();
    m_wifi->getMacAddrress();

    // This must come before the router and display control, which take the preview's LED phases
    // and timers.
    m_preview = new preview_widget(this, m_sharing);
    connect(m_lradc, &sunxi_lradc::lradc_state_change, m_preview, &preview_widget::slot_lradc_state_change);
    connect(m_lradc, &sunxi_lradc::sig_usb_state, m_preview, &preview_widget::slot_usb_state);
    APP_LOG << "preview_widget size =" << sizeof(preview_widget);

    // Passing *this as host makes the input_router::host overrides below answer the router's
    // questions about screens and timers.
    m_router = new input_router(
        input_router::state{m_sharing->renderer_starting, m_sharing->charge_mode, m_sharing->charge_lcd_off,
                            m_sharing->sleep_mode, m_sharing->lcd_off, m_sharing->touch_lock,
                            m_sharing->gl_unlock_shown},
        *this);
    // display_control is handed the preview's sleep and charge LED timers together with their
    // phase counters, which the LED tick slots below advance through it.
    m_display = new display_control(
        display_control::state{m_sharing->sleep_mode, m_sharing->lcd_off, m_sharing->touch_lock,
                               m_sharing->charge_lcd_off, m_preview->m_sleep_led_phase,
                               m_preview->m_charge_led_phase},
        *this, m_preview->m_sleep_mode_led_timer, m_preview->m_charge_mode_led_timer);

    // The hardware's key, long-key and touch reports all end in the three slots that forward to
    // the router.
    connect(m_gpio, &sunxi_gpio::gpio_key_event, this, &main_widget::slot_gpio_key_event);
    connect(m_gpio, &sunxi_gpio::gpio_longkey_event, this, &main_widget::slot_gpio_longkey_event);
    connect(m_ts, &sunxi_ts::sig_touch_event, this, &main_widget::slot_touch_event);
    connect(this, &main_widget::sig_mode_long_pressed, m_preview, &preview_widget::slot_mode_long_pressed);
    connect(this, &main_widget::sig_screen_unlock, m_preview, &preview_widget::slot_screen_unlock);
    connect(m_wifi, &wifi::onChangeWifiStatus, this, &main_widget::slot_onChangeWifiStatus);
    // The preview owns these timers, but their timeouts are handled by display_control through the
    // slots here.
    connect(m_preview->m_sleep_mode_led_timer, &QTimer::timeout, this,
            &main_widget::slot_sleep_mode_led_timer);
    connect(m_preview->m_sleep_mode_timer, &QTimer::timeout, this, &main_widget::slot_sleep_mode_timer);
    // This signal is emitted only by wake_video_screen, so display control can wake the playback
    // standby screen.
    connect(this, &main_widget::sig_sleep_mode_lcd_awake, m_preview->m_playback_thumbnail->m_standby,
            &playback_standby::slot_sleep_moed_lcd_awake);
    connect(m_preview->m_charge_mode_led_timer, &QTimer::timeout, this,
            &main_widget::slot_charge_mode_led_timer);
    connect(m_preview->m_charge_mode_timer, &QTimer::timeout, this, &main_widget::slot_charge_mode_timer);
    connect(m_preview, &preview_widget::sig_charge_mode_lcd_awake, this,
            &main_widget::slot_charge_mode_lcd_awake);

    ui->version->setText(
        QStringLiteral("Version %1 (build %2)").arg(QLatin1String(kVersion), QLatin1String(kBuild)));
    // The test picture, if one exists, replaces whatever the form put into the label.
    show_test_picture();

    // On a build host nothing writes the board's key and touch files: the
    // desktop's keyboard and mouse feed the same slots instead.
    if (platform::hasSysroot()) {
        // desktop_input emits the same signals as the board drivers, so the router cannot tell the
        // two sources apart.
        m_desktop_input = new desktop_input(this, this);
        connect(m_desktop_input, &desktop_input::key_event, this, &main_widget::slot_gpio_key_event);
        connect(m_desktop_input, &desktop_input::longkey_event, this, &main_widget::slot_gpio_longkey_event);
        connect(m_desktop_input, &desktop_input::touch_event, this, &main_widget::slot_touch_event);
        // An application-wide filter sees keyboard and mouse events for every window; the
        // destructor removes it first.
        qApp->installEventFilter(m_desktop_input);
        // Nor does X without a window manager activate the window in front,
        // as the board's display does: board_keys stands in for it.
        board_keys::activate_front_windows();
    }
}

main_widget::~main_widget()
{
    APP_LOG << "~main_widget";
    // The filter is removed before anything it could call into is deleted.
    if (m_desktop_input)
        qApp->removeEventFilter(m_desktop_input);
    // The preview is deleted before sharing, which it was created with.
    delete m_preview;
    m_preview = nullptr;
    delete m_sharing;
    m_sharing = nullptr;
    delete ui;
    ui = nullptr;
    delete m_router;
    m_router = nullptr;
    delete m_display;
    m_display = nullptr;
}

void main_widget::show_test_picture()
{
    // The JPEG is tried first and the first existing file wins. With only test.png present, the
    // JPEG is skipped and the PNG is shown; with neither, the label keeps its form content.
    for (const char* name : {kTestJpeg, kTestPng}) {
        const QString file = platform::path(QLatin1String(name));
        if (!QFileInfo::exists(file))
            continue;
        // A picture that cannot be read leaves the label empty.
        ui->label->setPixmap(QPixmap(file));
        return;
    }
}

// ---- window events -----------------------------------------------------------

void main_widget::showEvent(QShowEvent* event)
{
    APP_LOG << "showEvent";
    QWidget::showEvent(event);
    // Each show arms a single shot that runs slot_app_start kAppStartMs (1500 ms) later; until
    // then the start picture with the version stays up.
    QTimer::singleShot(kAppStartMs, this, &main_widget::slot_app_start);
}

void main_widget::hideEvent(QHideEvent*)
{
    APP_LOG << "hideEvent";
}

// The screens act on keys; the main window itself only notes them.
void main_widget::keyPressEvent(QKeyEvent*)
{
    APP_LOG << "keyPressEvent";
}

void main_widget::keyReleaseEvent(QKeyEvent*)
{
    APP_LOG << "keyReleaseEvent";
}

void main_widget::slot_app_start()
{
    APP_LOG << "slot_app_start";
    // After this the preview shows and creates every other screen.
    m_preview->show();
}

// ---- input ---------------------------------------------------------------------

void main_widget::slot_gpio_key_event(int key, char state)
{
    // The press or release state is passed unchanged; the router decides which screen gets it.
    m_router->key_event(key, state);
}

void main_widget::slot_gpio_longkey_event(int key)
{
    m_router->longkey_event(key);
}

void main_widget::slot_touch_event(int code, int x, int y)
{
    m_router->touch_event(code, x, y);
}

QObject* main_widget::focus_window()
{
    // Not the platform's focus window: the display's activation of the
    // window in front lands only after the events of the moment (and a build
    // host's bare X server does none).
    QWindow* window = board_keys::front_window();
    // Key focus is moved to that window before the router posts key events to it.
    board_keys::give_focus_for_keys(window);
    return window;
}

QObject* main_widget::live_renderer()
{
    // nullptr while the preview's live renderer is hidden, even though the widget exists.
    return on_screen(m_preview->live_renderer_widget());
}

QObject* main_widget::video_renderer()
{
    return on_screen(m_preview->video_renderer_widget());
}

QObject* main_widget::gopro_quick_menu()
{
    return on_screen(m_preview->m_gopro_mode_widget);
}

QObject* main_widget::ombra_quick_menu()
{
    return on_screen(m_preview->m_ombra_mode_widget);
}

bool main_widget::unlock_screen_shown()
{
    // True only when the unlock widget exists and is not hidden.
    return on_screen(m_preview->m_screen_unlock_widget) != nullptr;
}

void main_widget::restart_sleep_timer()
{
    m_preview->restart_sleep_mode_timer();
}

void main_widget::restart_charge_mode_timer()
{
    m_preview->restart_charge_mode_timer();
}

void main_widget::wake_from_sleep()
{
    // Waking from sleep for the router takes the same path as the sleep-mode awake slot.
    slot_sleep_mode_lcd_awake();
}

void main_widget::wake_in_charge_mode()
{
    slot_charge_mode_lcd_awake();
}

void main_widget::restore_brightness()
{
    // Returns the backlight to the stored brightness setting, not to the last level set.
    m_ts->set_bl(m_sharing->get_ombra_setting_lcd_brightness());
}

void main_widget::mode_long_pressed()
{
    emit sig_mode_long_pressed();
}

void main_widget::screen_unlock()
{
    emit sig_screen_unlock();
}

// ---- LCD sleep, LED and charge mode ----------------------------------------

void main_widget::lcd_sleep_mode(int halt)
{
    // Passing 1 also halts the live picture, as the header states; display_control does the work.
    m_display->lcd_sleep_mode(halt);
}

void main_widget::slot_onChangeWifiStatus(int code)
{
    m_display->wifi_status_changed(code);
}

void main_widget::slot_sleep_mode_led_timer()
{
    m_display->sleep_led_tick();
}

void main_widget::slot_sleep_mode_timer()
{
    m_display->sleep_timer_expired();
}

void main_widget::slot_sleep_mode_lcd_awake()
{
    m_display->awake();
}

void main_widget::slot_charge_mode_led_timer()
{
    m_display->charge_led_tick();
}

void main_widget::slot_charge_mode_timer()
{
    m_display->charge_timer_expired();
}

void main_widget::slot_charge_mode_lcd_awake()
{
    m_display->charge_awake();
}

int main_widget::lcd_sleep_setting()
{
    return m_sharing->get_ombra_setting_lcd_sleep();
}

int main_widget::touch_lock_disable_setting()
{
    return m_sharing->get_ombra_setting_touch_lock_disable();
}

int main_widget::brightness_setting()
{
    return m_sharing->get_ombra_setting_lcd_brightness();
}

void main_widget::set_led(int pattern)
{
    m_gpio->set_gpio_2color_led(pattern);
}

void main_widget::backlight_off()
{
    m_gpio->lcd_backlight_off();
}

void main_widget::set_backlight(int level)
{
    m_ts->set_bl(level);
}

void main_widget::wake_panel(int level)
{
    m_ts->awake_from_sleep(level);
}

bool main_widget::wifi_associated()
{
    // A status of zero or more counts as associated, and a negative one does not; ombra_setting
    // tests the exit button the same way.
    return m_wifi->m_wifiStatus >= 0;
}

bool main_widget::playback_shown()
{
    return !m_preview->m_playback_thumbnail->isHidden();
}

bool main_widget::hero4_live_picture_playing()
{
    // All three must hold: the live renderer is on screen, the player runs, and the camera is a
    // HERO4.
    return live_renderer() && m_preview->is_live_player_running() && m_sharing->is_gopro_hero4();
}

bool main_widget::other_window_open()
{
    return m_preview->is_open_other_window();
}

bool main_widget::connection_screen_shown()
{
    return m_preview->is_connection_ani_shown();
}

bool main_widget::paused_video_on_screen()
{
    // The video renderer must be on screen and its player paused; a paused player behind a hidden
    // renderer gives false.
    return video_renderer() && m_preview->is_video_player_paused();
}

void main_widget::halt_live_picture()
{
    m_preview->stop_gl_renderer();
}

void main_widget::resume_live_picture()
{
    m_preview->start_gl_renderer();
}

void main_widget::wake_video_screen()
{
    // This reaches playback_standby's awake slot, connected in the constructor.
    emit sig_sleep_mode_lcd_awake();
}
