/*
 * Builds the remote's factory test window: it clears the stored results, connects the key, battery
 * and USB drivers and the Wi-Fi scanner to itself, and creates four test pages, of which only the
 * info page starts visible. Each page's test_Finished leads to page_finished, which hides that
 * page and shows either the next page (info, LCD, GPIO, Wi-Fi) or a verdict. Short key changes go
 * to m_keys, and long presses go only to the first visible page. The verdict stays up for
 * kVerdictMs before the board is powered off.
 */
#include "mainwidget.h"

#include "board_keys.h"
#include "desktop_input.h"
#include "host_display.h"
#include "platform.h"
#include "power_off.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "test_gpio.h"
#include "test_info.h"
#include "test_lcd.h"
#include "test_wifi.h"
#include "ui_mainwidget.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QSettings>
#include <QTimer>

namespace {

// One settings key per test page, in the order the pages run.
const char* const kResultKeys[] = {"kv_tester/result_info", "kv_tester/result_lcd", "kv_tester/result_gpio",
                                   "kv_tester/result_wifi"};
// These are the wait handed to the power_off tool steps, how long the verdict stays on screen, and
// one blink step, all in ms.
const int kToolWaitMs = 30000;
const int kVerdictMs = 1000;
const int kBlinkMs = 100;

}  // namespace

mainWidget::mainWidget(QWidget* parent) : QWidget(parent), ui(new Ui::mainWidget)
{
    qDebug().noquote()
        << "\n==========================\nSVN code revision : 717\n==========================\n";
    ui->setupUi(this);
    // The organization and application names, with the path applied below, decide where a
    // default-constructed QSettings reads and writes, so they are set before the block below opens
    // one.
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("tester"));
    platform::applySettingsPath();
    {
        // Whatever an earlier run stored is cleared: a test not reached
        // reads 0.
        QSettings settings;
        for (const char* key : kResultKeys)
            settings.setValue(QLatin1String(key), 0);
        settings.sync();
    }
    ui->result_ng->hide();
    ui->result_ok->hide();

    // On a build host stand-ins play the board's display platform and keys:
    // the keyboard's A, S and D are keys 0, 1 and 2, as in remote_ui_a.
    if (platform::hasSysroot()) {
        new host_display(this);
        auto* keyboard = new desktop_input(this, this);
        connect(keyboard, &desktop_input::key_event, this, &mainWidget::gpio_key_event);
        connect(keyboard, &desktop_input::longkey_event, this, &mainWidget::gpio_longkey_event);
        // As an application-wide filter the keyboard sees key events wherever focus is, not only
        // in this window.
        qApp->installEventFilter(keyboard);
    }

    m_gpio = new sunxi_gpio(this);
    connect(m_gpio, &sunxi_gpio::gpio_key_event, this, &mainWidget::gpio_key_event);
    connect(m_gpio, &sunxi_gpio::gpio_longkey_event, this, &mainWidget::gpio_longkey_event);
    m_gpio->set_gpio_2color_led(0);

    m_lradc = new sunxi_lradc(this);
    connect(m_lradc, &sunxi_lradc::lradc_state_change, this, &mainWidget::slot_lradc_state_change);
    connect(m_lradc, &sunxi_lradc::sig_usb_state, this, &mainWidget::slot_usb_state);

    m_fw_version = firmware_version();
    qDebug().noquote() << "FW version :" << m_fw_version;

    m_info = new test_INFO(this);
    connect(m_info, &test_INFO::test_Finished, this, &mainWidget::test_Finished_INFO);
    connect(this, &mainWidget::keyLongPressedEvent_INFO, m_info, &test_INFO::keyLongPressedEvent);
    m_info->set_fw_ver(m_fw_version);
    // The other pages appear one by one through page_finished.
    m_info->show();

    m_lcd = new test_LCD(this);
    connect(m_lcd, &test_LCD::test_Finished, this, &mainWidget::test_Finished_LCD);
    connect(this, &mainWidget::keyLongPressedEvent_LCD, m_lcd, &test_LCD::keyLongPressedEvent);
    m_lcd->hide();

    m_gpio_page = new test_GPIO(this);
    connect(m_gpio_page, &test_GPIO::test_Finished, this, &mainWidget::test_Finished_GPIO);
    connect(this, &mainWidget::keyLongPressedEvent_GPIO, m_gpio_page, &test_GPIO::keyLongPressedEvent);
    m_gpio_page->hide();

    m_wifi = new wifi(this);
    connect(m_wifi, &wifi::finishedScanAP, this, &mainWidget::finishedScanAP);

    m_wifi_page = new test_WIFI(this);
    connect(m_wifi_page, &test_WIFI::apSelected, this, &mainWidget::apSelected);
    connect(m_wifi_page, &test_WIFI::test_WIFI_stop, this, &mainWidget::test_WIFI_stop);
    connect(this, &mainWidget::wifiInfoUpdated, m_wifi_page, &test_WIFI::wifiInfoUpdated);
    connect(m_wifi_page, &test_WIFI::test_Finished, this, &mainWidget::test_Finished_WIFI);
    connect(this, &mainWidget::keyLongPressedEvent_WIFI, m_wifi_page, &test_WIFI::keyLongPressedEvent);
    m_wifi_page->hide();
}

mainWidget::~mainWidget()
{
    // The drivers, the scanner and the pages are children and go with the
    // window.
    delete ui;
}

// Reads the last three characters of the /root/start link's target as a number and splits it into
// digits. A target ending "107" gives v = 107 and "1.0.7"; a tail that is not a number gives
// "0.0.0".
QString mainWidget::firmware_version()
{
    const QString target = platform::linkTarget(QStringLiteral("/root/start"));
    bool ok = false;
    int v = target.right(3).toInt(&ok);
    if (!ok)
        v = 0;
    qDebug().noquote() << QStringLiteral("Curr FW :\"%1\"").arg(target);
    qDebug().noquote() << "Curr FW ver :" << v;
    return QString::asprintf("%d.%d.%d", v / 100, (v % 100) / 10, (v % 100) % 10);
}

void mainWidget::keyPressEvent(QKeyEvent* event)
{
    qDebug() << "mainWidget::keyPressEvent" << event->key();
}

void mainWidget::keyReleaseEvent(QKeyEvent* event)
{
    qDebug() << "mainWidget::keyReleaseEvent" << event->key();
}

void mainWidget::gpio_key_event(int key, char state)
{
    qDebug().noquote() << "mainWidget::gpio_key_event key:" << key << " state:" << QChar(state);
    // Short presses are not routed by page here: each goes to m_keys unchanged.
    m_keys.send(key, state);
}

void mainWidget::gpio_longkey_event(int key)
{
    qDebug() << "mainWidget::gpio_longkey_event:" << key;
    // Only the first page on screen hears a long press; its result choice
    // page does not count.
    if (!m_info->isHidden())
        emit keyLongPressedEvent_INFO(key);
    else if (!m_lcd->isHidden())
        emit keyLongPressedEvent_LCD(key);
    else if (!m_gpio_page->isHidden())
        emit keyLongPressedEvent_GPIO(key);
    else if (!m_wifi_page->isHidden())
        emit keyLongPressedEvent_WIFI(key);
}

void mainWidget::finishedScanAP()
{
    // Only slots for which getApInfo returns an entry are copied. An empty slot keeps what an
    // earlier scan left, and the whole array is sent each time.
    for (int i = 0; i < wifi::kApCount; ++i) {
        if (const wifi_info_s* entry = m_wifi->getApInfo(i))
            m_scan[i] = *entry;
    }
    emit wifiInfoUpdated(m_scan);
}

void mainWidget::apSelected(int)
{
    // The chosen index is not used: any selection starts a scan.
    m_wifi->startGetWifiScan();
}

void mainWidget::test_WIFI_stop()
{
    m_wifi->stopGetWifiScan();
}

void mainWidget::slot_lradc_state_change(int param)
{
    qDebug() << "mainWidget::slot_lradc_state_change param => " << param;
    m_info->set_bat_lv(param);
}

void mainWidget::slot_usb_state(char param)
{
    // A state other than '1' or '0' changes nothing. While USB is connected the info page gets
    // level 4, whatever was measured.
    if (param == '1') {
        qDebug() << "Mainwidget USB CONNECTED !!!";
        m_info->set_bat_lv(4);
    } else if (param == '0') {
        // The battery is measured only without USB power: until a level is
        // known there is nothing to show.
        if (m_lradc->ready) {
            qDebug() << "Mainwidget USB1 DISCONNECTED !!!";
            m_info->set_bat_lv(m_lradc->level);
        } else {
            qDebug() << "Mainwidget USB2 DISCONNECTED !!!";
            m_info->set_bat_lv(5);
        }
    }
}

// A result of 0 ends the run at once with NG, whatever pages follow. A nonzero result shows next,
// or ends with OK when there is none. For example, GPIO returning 1 hides the GPIO page and shows
// the Wi-Fi page.
void mainWidget::page_finished(QWidget* page, const char* name, int result, QWidget* next)
{
    page->hide();
    qDebug().noquote() << QStringLiteral("mainWidget::%1: [%2]").arg(name, result ? "OK" : "NG");
    if (!result)
        testResult_NG();
    else if (next)
        next->show();
    else
        testResult_OK();
}

void mainWidget::test_Finished_INFO(int result)
{
    page_finished(m_info, "test_Finished_INFO", result, m_lcd);
}

void mainWidget::test_Finished_LCD(int result)
{
    page_finished(m_lcd, "test_Finished_LCD", result, m_gpio_page);
}

void mainWidget::test_Finished_GPIO(int result)
{
    page_finished(m_gpio_page, "test_Finished_GPIO", result, m_wifi_page);
}

void mainWidget::test_Finished_WIFI(int result)
{
    page_finished(m_wifi_page, "test_Finished_WIFI", result, nullptr);
}

void mainWidget::show_verdict(bool ok)
{
    const QString rule(24, '=');
    qDebug().noquote() << rule;
    qDebug().noquote() << (ok ? "mainWidget::testResult_OK:" : "mainWidget::testResult_NG:");
    qDebug().noquote() << rule;
    // Both labels are set, so the verdict shown is the last one asked for. The power-off is tied
    // to this window and does not run if the window is destroyed first.
    ui->result_ng->setVisible(!ok);
    ui->result_ok->setVisible(ok);
    QTimer::singleShot(kVerdictMs, this, &mainWidget::kvPowerOff_process);
}

void mainWidget::testResult_OK()
{
    show_verdict(true);
}

void mainWidget::testResult_NG()
{
    show_verdict(false);
}

void mainWidget::kvPowerOff_process()
{
    // The steps run in this order within one call, ending with the sync and power-off. The driver
    // unload and the power-off each get up to kToolWaitMs.
    power_off::unload_backlight_driver(kToolWaitMs);
    ui->result_ng->hide();
    ui->result_ok->hide();
    // Three short red flashes; the LED ends off.
    power_off::blink_red([this](int state) { m_gpio->set_gpio_2color_led(state); }, 3, kBlinkMs);
    m_gpio->set_gpio_lcd_rst(0);
    power_off::sync_and_power_off(kToolWaitMs);
}
