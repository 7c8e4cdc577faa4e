/*
 * Drives the Wi-Fi test page through two states held in m_chosen: choosing (-1), where short keys
 * move between and click the ten network buttons, and scanning (0 to 9), where short keys are
 * ignored. A click records the digit and emits apSelected; each scan result passed to
 * wifiInfoUpdated then shows that network's entry. A long M or D stops the scan with
 * test_WIFI_stop; M then opens the result page, D returns to choosing.
 */
#include "test_wifi.h"

#include "test_result.h"
#include "ui_test_wifi.h"

#include <QDebug>
#include <QKeyEvent>

// Log lines are tagged with "test_wifi" as their file, the current line and the calling function.
#define WIFI_PAGE_LOG QMessageLogger("test_wifi", __LINE__, Q_FUNC_INFO).debug().noquote()

test_WIFI::test_WIFI(QWidget* parent)
    : test_page(parent, test_pages::test::wifi, QStringLiteral("kv_tester/result_wifi")),
      ui(new Ui::test_WIFI)
{
    ui->setupUi(this);
    test_pages::paint_tabs(this, test_pages::test::wifi);
    // Starts in the choosing state: prompt shown, network name and level hidden.
    ui->label->show();
    ui->ap_ssid->hide();
    ui->ap_level->hide();
}

test_WIFI::~test_WIFI()
{
    delete ui;
}

void test_WIFI::keyReleaseEvent(QKeyEvent* event)
{
    WIFI_PAGE_LOG << "test_WIFI::keyReleaseEvent" << event->key();
    // During a scan the keys do nothing.
    if (m_chosen >= 0)
        return;
    if (!test_pages::keys_work_buttons(this, event))
        test_page::keyReleaseEvent(event);
}

void test_WIFI::choose(int ap)
{
    WIFI_PAGE_LOG << QStringLiteral("test_WIFI::on_ap_%1_clicked").arg(ap);
    // The prompt turns red and says it is waiting until the first scan result replaces it.
    ui->label->setText(QStringLiteral("Wait WiFi scanning..."));
    ui->label->setStyleSheet(QStringLiteral("color: rgb(232, 56, 40);"));
    m_chosen = ap;
    emit apSelected(ap);
}

void test_WIFI::on_ap_0_clicked()
{
    choose(0);
}

void test_WIFI::on_ap_1_clicked()
{
    choose(1);
}

void test_WIFI::on_ap_2_clicked()
{
    choose(2);
}

void test_WIFI::on_ap_3_clicked()
{
    choose(3);
}

void test_WIFI::on_ap_4_clicked()
{
    choose(4);
}

void test_WIFI::on_ap_5_clicked()
{
    choose(5);
}

void test_WIFI::on_ap_6_clicked()
{
    choose(6);
}

void test_WIFI::on_ap_7_clicked()
{
    choose(7);
}

void test_WIFI::on_ap_8_clicked()
{
    choose(8);
}

void test_WIFI::on_ap_9_clicked()
{
    choose(9);
}

void test_WIFI::wifiInfoUpdated(wifiInfo* info)
{
    // A scan that was already running when the operator left the network
    // reports after the choice is gone: there is no entry to show.
    if (m_chosen < 0 || m_chosen >= wifi::kApCount || !info) {
        WIFI_PAGE_LOG << "scan result while no network is chosen: not shown";
        return;
    }
    // info is indexed by the chosen digit, so it must hold kApCount entries; entry N belongs to
    // network N.
    const wifiInfo& ap = info[m_chosen];
    WIFI_PAGE_LOG << QStringLiteral("\"%1\" : [%2/5]").arg(ap.ssid).arg(ap.level);
    // Once the verdict page is open, results are still logged but the display no longer changes.
    if (!result_page()->isHidden())
        return;
    ui->label->hide();
    ui->ap_ssid->setText(QStringLiteral("ombrak-test-%1").arg(m_chosen));
    // Level 3 gives a red background, 4 and 5 a green one.
    ui->ap_level->setStyleSheet(ap.level < 4 ? QStringLiteral("background: rgb(232, 56, 40);")
                                             : QStringLiteral("background: rgb(34, 172, 56);"));
    ui->ap_level->setText(QStringLiteral("%1 / 5").arg(ap.level));
    ui->ap_ssid->show();
    ui->ap_level->show();
}

void test_WIFI::keyLongPressedEvent(int key)
{
    WIFI_PAGE_LOG << "test_WIFI::keyLongPressedEvent:" << key;
    // Without a chosen network, or with the verdict already asked for, long
    // keys do nothing.
    if ((key != 1 && key != 2) || !result_page()->isHidden() || m_chosen < 0)
        return;
    // Cleared before the stop is emitted, so a scan result that still arrives is dropped by
    // wifiInfoUpdated.
    m_chosen = -1;
    emit test_WIFI_stop();
    if (key == 1) {
        result_page()->show();
        return;
    }
    // D: back to choosing, with the earlier network's line hidden and the prompt text restored.
    ui->ap_ssid->hide();
    ui->ap_level->hide();
    ui->label->setText(QStringLiteral("Select camera network"));
    ui->label->show();
}
