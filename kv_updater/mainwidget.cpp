/*
 * Runs the updater's single window. The constructor wires the key driver, the battery driver, the
 * update thread and the screen together, and starts the thread last. The thread's signals then
 * move the screen from the start picture, through the alternating progress pictures, to success or
 * failure. m_outcome records the result: -1 until a result, 0 after a failure, 1 after success.
 * Success schedules power-off after the configured delay, while after a failure only a long press
 * of key 1 does. Power-off and reboot each run their shell steps synchronously in the GUI thread.
 */
#include "mainwidget.h"

#include "board_keys.h"
#include "desktop_input.h"
#include "osdwidget.h"
#include "platform.h"
#include "power_off.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "ui_mainwidget.h"
#include "updater.h"
#include "updater_timing.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QTimer>

namespace {

const char* const kRevision = "77";
const int kToolWaitMs = 30000;
const int kProgressMs = 500;
const int kRebootDelayMs = 1000;

}  // namespace

mainWidget::mainWidget(QWidget* parent) : QWidget(parent), ui(new Ui::mainWidget)
{
    qDebug() << "";
    qDebug() << "==========================";
    qDebug().noquote() << "SVN code revision : " << kRevision;
    qDebug() << "==========================";
    qDebug() << "";

    ui->setupUi(this);
    // The form's label stays hidden until kvReboot shows it.
    ui->label->hide();
    // Every default settings object of the program, the update thread's
    // too, reads and writes /root/.config/ombra-k/updater.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("updater"));
    // The two names are set first, so that default settings objects made from here on, including
    // the update thread's, carry them.
    platform::applySettingsPath();

    m_gpio = new sunxi_gpio(this);
    connect(m_gpio, &sunxi_gpio::gpio_key_event, this, &mainWidget::gpio_key_event);
    connect(m_gpio, &sunxi_gpio::gpio_longkey_event, this, &mainWidget::gpio_longkey_event);
    m_gpio->set_gpio_2color_led(0);

    m_lradc = new sunxi_lradc(this);

    m_updater = new Updater(this);
    connect(m_updater, &Updater::sig_update_init, this, &mainWidget::slot_update_init);
    connect(m_updater, &Updater::sig_update_start, this, &mainWidget::slot_update_start);
    connect(m_updater, &Updater::sig_update_real, this, &mainWidget::slot_update_real);
    connect(m_updater, &Updater::sig_update_fail, this, &mainWidget::slot_update_fail);
    connect(m_updater, &Updater::sig_update_success, this, &mainWidget::slot_update_success);

    m_progress_timer = new QTimer(this);
    // A precise timer keeps the 500 ms picture swap even.
    m_progress_timer->setTimerType(Qt::PreciseTimer);
    connect(m_progress_timer, &QTimer::timeout, this, &mainWidget::kv_fw_update_progress_handler);

    m_osd = new osdWidget(this);
    // The screen stays hidden until slot_update_init has set its start picture.
    m_osd->hide();

    m_outcome = -1;
    m_progress_toggle = 0;

    // On a build host the keyboard's A, S and D stand in for keys 0, 1 and 2,
    // as in the other programs.
    if (platform::hasSysroot()) {
        m_desktop_input = new desktop_input(this, this);
        connect(m_desktop_input, &desktop_input::key_event, this, &mainWidget::gpio_key_event);
        connect(m_desktop_input, &desktop_input::longkey_event, this, &mainWidget::gpio_longkey_event);
        // Installed on the application, the filter sees key events for every window, not only this
        // one.
        qApp->installEventFilter(m_desktop_input);
    }

    // The clock is set before anything is drawn; a script that hangs is
    // given up after 30 s.
    platform::runTool(QStringLiteral("/root/scripts/set_cpu_speed.sh"), {}, kToolWaitMs);
    qDebug() << "CPU clock is adjusted";

    // Started last, so the screen, the timer and all five signal connections exist before the
    // thread can emit anything.
    m_updater->startThread();
}

mainWidget::~mainWidget()
{
    // The application-wide filter is removed first, so that no event reaches it while the window
    // is torn down.
    if (m_desktop_input)
        qApp->removeEventFilter(m_desktop_input);
    delete ui;
    m_gpio->deleteLater();
    m_lradc->deleteLater();
    m_progress_timer->deleteLater();
    m_updater->deleteLater();
}

void mainWidget::gpio_key_event(int key, char state)
{
    qDebug().nospace() << "mainWidget::gpio_key_event key:" << key << " state:" << state;
    m_keys.send(key, state);
}

void mainWidget::gpio_longkey_event(int key)
{
    // A long press while the update runs, or after success, goes no further than this log line;
    // the delay comes from the same updaterTiming value that success uses.
    qDebug() << "mainWidget::gpio_longkey_event:" << key;
    // After a failure the user holds M to switch the device off.
    if (key == 1 && m_outcome == 0)
        QTimer::singleShot(updaterTiming().power_off_delay_ms, this, &mainWidget::slot_power_off);
}

void mainWidget::keyPressEvent(QKeyEvent* event)
{
    // These only log; the board's keys reach the window through gpio_key_event instead.
    qDebug() << "mainWidget::keyPressEvent" << event->key();
}

void mainWidget::keyReleaseEvent(QKeyEvent* event)
{
    qDebug() << "mainWidget::keyReleaseEvent" << event->key();
}

void mainWidget::slot_update_init()
{
    qDebug() << "";
    qDebug() << "**************************";
    qDebug() << "   FIRMWARE UPDATE START";
    qDebug() << "**************************";
    m_osd->fw_update_init();
    m_osd->show();
}

void mainWidget::slot_update_start()
{
    // The first tick comes 500 ms later and flips the toggle to 1, showing the first progress
    // picture; until then the start picture stays.
    m_progress_timer->start(kProgressMs);
}

void mainWidget::slot_update_real()
{
    // Both versions are read from the updater when the signal arrives; a package version of -1
    // leaves the new-version label unchanged.
    m_osd->fw_update_real(m_updater->runningVersion(), m_updater->packageVersion());
}

void mainWidget::slot_update_fail(int rval)
{
    qDebug() << "slot_update_fail() : " << rval;
    m_outcome = 0;
    // A failure can arrive before slot_update_start ever started the timer.
    if (m_progress_timer->isActive())
        m_progress_timer->stop();
    m_osd->fw_update_fail(rval);
    // The versions are shown after the result picture, because every progress tick hid them.
    m_osd->fw_ver_show();
}

void mainWidget::slot_update_success()
{
    qDebug() << "slot_update_success()";
    m_outcome = 1;
    m_progress_timer->stop();
    m_osd->fw_update_success();
    m_osd->fw_ver_show();
    // Setting m_outcome to 1 also keeps a later long press of key 1 from scheduling a second
    // power-off.
    QTimer::singleShot(updaterTiming().power_off_delay_ms, this, &mainWidget::slot_power_off);
}

void mainWidget::kv_fw_update_progress_handler()
{
    // Flips between 0 and 1 on each tick: 1 shows the first progress picture and 0 the second, so
    // each picture stays for 500 ms.
    m_progress_toggle = m_progress_toggle == 0 ? 1 : 0;
    m_osd->fw_update_progress(m_progress_toggle);
}

void mainWidget::kv_fw_update_progress()
{
    // Shows the first picture at once, so the tick 500 ms later flips to the second.
    m_progress_toggle = 1;
    m_osd->fw_update_progress(1);
    m_progress_timer->start(kProgressMs);
}

void mainWidget::slot_power_off()
{
    kvPoweroff();
}

void mainWidget::blinkLed(bool darkAfterLast)
{
    // The lambda hands each LED state that power_off::blink_red chooses to the gpio driver;
    // darkAfterLast is passed through unchanged.
    power_off::blink_red([this](int state) { m_gpio->set_gpio_2color_led(state); }, 3, 100, darkAfterLast);
}

void mainWidget::kvPoweroff()
{
    // Runs to its end in the GUI thread: nothing is repainted meanwhile, and
    // no step's outcome stops the next.
    m_osd->fw_update_poweroff(1);
    // Each external step waits up to 30 s; the power-off picture is set before them and the black
    // one just before poweroff.
    power_off::unload_backlight_driver(kToolWaitMs);
    blinkLed(true);
    platform::runTool(QStringLiteral("sync"), {}, kToolWaitMs);
    m_osd->fw_update_poweroff(0);
    platform::runTool(QStringLiteral("poweroff"), {}, kToolWaitMs);
}

void mainWidget::kvReboot()
{
    qDebug() << "";
    qDebug() << "**************************";
    qDebug() << "   REBOOT";
    qDebug() << "**************************";
    ui->label->show();
    // The delay returns control to the event loop, so the label is painted before kvReboot_process
    // blocks the GUI thread.
    QTimer::singleShot(kRebootDelayMs, this, &mainWidget::kvReboot_process);
}

void mainWidget::kvReboot_process()
{
    blinkLed(false);
    // Unlike kvPoweroff, this path does not unload the backlight driver; it drives the LCD reset
    // line to 0 instead.
    m_gpio->set_gpio_lcd_rst(0);
    platform::runTool(QStringLiteral("sync"), {}, kToolWaitMs);
    platform::runTool(QStringLiteral("/sbin/reboot"), {}, kToolWaitMs);
}
