#include "preview_widget.h"

#include "app_log.h"
#include "camera.h"
#include "charge_mode_widget.h"
#include "gopro_mode_widget.h"
#include "ombra_mode_widget.h"
#include "platform.h"
#include "playback_play_video.h"
#include "playback_standby.h"
#include "playback_thumbnail.h"
#include "power_off_widget.h"
#include "screen_lock_widget.h"
#include "screen_unlock_widget.h"
#include "sharing.h"
#include "sunxi_gpio.h"
#include "sunxi_ts.h"
#include "thumbnaildata.h"
#include "wifi.h"

#include <QFileInfo>
#include <QPainter>
#include <QTimer>

namespace {

const char* const kTestSleep10s = "/mnt/disk1/test_sleep_10s";

QTimer* stoppedTimer(QObject* parent, int ms, bool singleShot)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(ms);
    timer->setSingleShot(singleShot);
    return timer;
}

// The sleep timer's interval for a stored sleep setting: 1, 2 or 3 minutes,
// 1 minute before dimming only ("Never"), and at once for anything else.
int sleepIntervalMs(int setting)
{
    switch (setting) {
        case 0:
            return QFileInfo::exists(platform::path(QLatin1String(kTestSleep10s))) ? 10000 : 60000;
        case 1:
            return 120000;
        case 2:
            return 180000;
        case 3:
            return 60000;
        default:
            return 0;
    }
}

void stopIfActive(QTimer* timer)
{
    if (timer->isActive())
        timer->stop();
}

}  // namespace

preview_widget::preview_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    m_sharing->m_time_boot_speed = QTime::currentTime();
    setObjectName(QStringLiteral("preview_widget"));
    resize(720, 480);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    m_playback_thumbnail = new playback_thumbnail(this, share);
    m_screen_unlock_widget = new screen_unlock_widget(this, share);
    m_screen_lock_widget = new screen_lock_widget(this, share);
    m_power_off_widget = new power_off_widget(this, share);
    m_charge_mode_widget = new charge_mode_widget(this, share);
    m_gopro_mode_widget = new gopro_mode_widget(this, share);
    m_ombra_mode_widget = new ombra_mode_widget(this, share);
    m_sleep_mode_led_timer = stoppedTimer(this, 1000, false);
    m_sleep_mode_timer = stoppedTimer(this, 60000, true);
    m_charge_mode_led_timer = stoppedTimer(this, 1000, false);
    m_charge_mode_timer = stoppedTimer(this, 10000, true);

    connect(m_sharing, &sharing::sig_ready_reconnect_wifi_network, this,
            &preview_widget::slot_ready_reconnect_wifi_network);
    connect(m_sharing->camera_battery_timer, &QTimer::timeout, this,
            &preview_widget::slot_gopro_battery_timer);
    connect(m_sharing->ombra_battery_timer, &QTimer::timeout, this,
            &preview_widget::slot_ombra_battery_timer);
    connect(m_sharing->charge_poweroff_timer, &QTimer::timeout, this,
            &preview_widget::slot_ombra_charge_poweroff_timer);

    camera* cam = m_sharing->cam;
    connect(cam, &camera::sig_start_show, this, &preview_widget::slot_start_show);
    connect(cam, &camera::readycamstatus, this, &preview_widget::slot_cam_status_changed);
    connect(cam, &camera::sig_start_record, this, &preview_widget::slot_start_record);
    connect(cam, &camera::sig_stop_record, this, &preview_widget::slot_stop_record);
    connect(m_sharing->wifi_manager, &wifi::set_wifi_level, this, &preview_widget::slot_set_wifi_level);
    connect(m_sharing->wifi_manager, &wifi::onChangeWifiStatus, this, &preview_widget::wifi_status_changed);

    APP_LOG << "+ m_time_boot_speed :" << m_sharing->m_time_boot_speed.msecsTo(QTime::currentTime());
}

void preview_widget::restart_sleep_mode_timer()
{
    stopIfActive(m_charge_mode_timer);
    stopIfActive(m_sleep_mode_timer);
    m_sleep_mode_timer->setInterval(sleepIntervalMs(m_sharing->get_ombra_setting_lcd_sleep()));
    m_sleep_mode_timer->start();
}

void preview_widget::restart_charge_mode_timer()
{
    stopIfActive(m_sleep_mode_timer);
    stopIfActive(m_charge_mode_timer);
}

// No live picture yet: nothing to halt or resume.
void preview_widget::stop_gl_renderer() {}
void preview_widget::start_gl_renderer() {}

bool preview_widget::is_open_other_window()
{
    for (QWidget* screen :
         {static_cast<QWidget*>(m_playback_thumbnail), static_cast<QWidget*>(m_power_off_widget),
          static_cast<QWidget*>(m_charge_mode_widget), static_cast<QWidget*>(m_screen_lock_widget),
          static_cast<QWidget*>(m_screen_unlock_widget)}) {
        if (!screen->isHidden())
            return true;
    }
    return false;
}

QWidget* preview_widget::live_renderer_widget() const
{
    return nullptr;
}

bool preview_widget::is_live_player_running() const
{
    return false;
}

QWidget* preview_widget::video_renderer_widget() const
{
    playback_standby* standby = m_playback_thumbnail->m_standby;
    return standby ? standby->m_play_video : nullptr;
}

bool preview_widget::is_video_player_paused() const
{
    return false;
}

bool preview_widget::is_connection_ani_shown() const
{
    return false;
}

void preview_widget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_sharing->wifi_level = 0;
    m_sharing->wifi_manager->startGetWifiLevel();
    m_sharing->thumbnail_data->setCommandThread();
    m_sharing->ts->setCommandThread();
}

void preview_widget::wifi_status_changed(int code)
{
    if (code != 99)
        return;
    camera* cam = m_sharing->cam;
    if (m_sharing->wifi_manager->m_wifiStatus >= 0) {
        // A camera network was joined: wake a sleeping HERO4 and identify
        // whatever camera answers.
        cam->hero4_power_on();
        cam->timerRestart(1);
    } else {
        cam->hero4_streaming_stop();
        cam->timerStop();
        cam->clrMem();
    }
    update();
}

void preview_widget::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    camera* cam = m_sharing->cam;
    const QString model = cam->getCurrentModel();
    const bool known = model != QLatin1String("X");
    const bool linked = m_sharing->wifi_manager->m_wifiStatus >= 0;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPointSize(26);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 120, width(), 60), Qt::AlignCenter,
                     known ? model : (linked ? tr("Looking for the camera") : tr("No camera network")));
    font.setPointSize(18);
    painter.setFont(font);
    painter.setPen(QColor(180, 180, 180));
    if (known) {
        painter.drawText(QRect(0, 190, width(), 40), Qt::AlignCenter,
                         tr("Mode: %1").arg(cam->getCurrentMode()));
        painter.drawText(
            QRect(0, 235, width(), 40), Qt::AlignCenter,
            tr("Recording: %1").arg(cam->getIsRecording() == QLatin1String("O") ? tr("yes") : tr("no")));
    }
    painter.drawText(QRect(0, 300, width(), 40), Qt::AlignCenter,
                     tr("Wi-Fi level %1").arg(m_sharing->wifi_level));
    painter.setPen(QColor(110, 110, 110));
    font.setPointSize(12);
    painter.setFont(font);
    painter.drawText(QRect(0, 440, width(), 30), Qt::AlignCenter, tr("live picture not built yet"));
}

// ---- slots ---------------------------------------------------------------------

void preview_widget::slot_mode_long_pressed() {}
void preview_widget::slot_screen_unlock() {}

void preview_widget::slot_lradc_state_change(int level)
{
    m_sharing->ombra_battery = level;
    update();
}

void preview_widget::slot_usb_state(char state)
{
    if (QFileInfo::exists(platform::path(QStringLiteral("/mnt/disk1/no_usb_pwroff"))))
        return;
    if (state == '1') {
        m_sharing->charge_mode = true;
        // The main window wakes the display and shows the link on the LED.
        emit sig_charge_mode_lcd_awake();
        stopIfActive(m_sleep_mode_led_timer);
        stopIfActive(m_sleep_mode_timer);
        stopIfActive(m_charge_mode_timer);
        m_charge_mode_widget->show();
    } else if (state == '0') {
        m_sharing->charge_mode = false;
        m_sharing->gpio->set_gpio_2color_led(m_sharing->wifi_manager->m_wifiStatus >= 0 ? 1 : 2);
        stopIfActive(m_sleep_mode_timer);
        stopIfActive(m_charge_mode_timer);
        restart_sleep_mode_timer();
        if (!m_charge_mode_widget->isHidden())
            m_charge_mode_widget->hide();
    }
}

void preview_widget::slot_start_show()
{
    APP_LOG << "slot_start_show";
    if (m_sharing->record_timer->isActive()) {
        m_sharing->record_timer_enabled = true;
        m_sharing->record_timer_visible = false;
        m_sharing->record_timer->stop();
    }
    restart_sleep_mode_timer();
    update();
}

void preview_widget::slot_start_record()
{
    update();
}

void preview_widget::slot_stop_record()
{
    update();
}

void preview_widget::slot_cam_status_changed()
{
    update();
}

void preview_widget::slot_gopro_battery_timer() {}
void preview_widget::slot_ombra_battery_timer() {}
void preview_widget::slot_show_charge_mode_widget() {}
void preview_widget::slot_ombra_charge_poweroff_timer() {}

void preview_widget::slot_set_wifi_level(int level)
{
    m_sharing->wifi_level = level;
    update();
}

void preview_widget::slot_show_quick_gopro_setting() {}
void preview_widget::slot_hide_hero3_setting() {}
void preview_widget::slot_hide_hero4_setting() {}
void preview_widget::slot_ready_reconnect_wifi_network() {}
