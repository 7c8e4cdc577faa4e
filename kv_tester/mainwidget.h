// The shell of kv_tester: names the program (and with it tester.conf),
// clears the stored results, owns the key and battery drivers, the Wi-Fi
// scanner and the four test pages, and leads the operator through them in
// the order information, LCD, keys, Wi-Fi.  The first NG ends the run, an OK
// on the last page ends it well; the black window then shows the verdict and
// one second later the device powers off.  There is no other way out.
#pragma once

#include "board_keys.h"
#include "wifi.h"

#include <QString>
#include <QWidget>

class sunxi_gpio;
class sunxi_lradc;
class test_GPIO;
class test_INFO;
class test_LCD;
class test_WIFI;

namespace Ui {
class mainWidget;
}

class mainWidget : public QWidget {
    Q_OBJECT

public:
    // One scanned test network, as the Wi-Fi scanner keeps it.
    using wifiInfo = wifi_info_s;

    explicit mainWidget(QWidget* parent = nullptr);
    ~mainWidget() override;

    // "1.1.0" for a /root/start that links to a file ending in "110";
    // "0.0.0" when there is no such link or it does not end in digits.
    static QString firmware_version();

    // The final screens.
    void testResult_OK();
    void testResult_NG();

signals:
    void wifiInfoUpdated(wifiInfo* info);
    void keyLongPressedEvent_INFO(int key);
    void keyLongPressedEvent_LCD(int key);
    void keyLongPressedEvent_GPIO(int key);
    void keyLongPressedEvent_WIFI(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void gpio_key_event(int key, char state);
    void gpio_longkey_event(int key);
    void finishedScanAP();
    void apSelected(int ap);
    void test_WIFI_stop();
    void slot_lradc_state_change(int param);
    void slot_usb_state(char param);
    void test_Finished_INFO(int result);
    void test_Finished_LCD(int result);
    void test_Finished_GPIO(int result);
    void test_Finished_WIFI(int result);
    // Unloads the backlight module, blinks the LED three times, holds the
    // display in reset, then syncs and powers off.  Blocks until "poweroff"
    // has returned.
    void kvPowerOff_process();

private:
    // Hides a finished page; an OK shows the next one (none after the last:
    // the OK screen), an NG the NG screen.
    void page_finished(QWidget* page, const char* name, int result, QWidget* next);
    void show_verdict(bool ok);

    wifiInfo m_scan[wifi::kApCount];
    QString m_fw_version;
    Ui::mainWidget* ui;
    sunxi_gpio* m_gpio = nullptr;
    sunxi_lradc* m_lradc = nullptr;
    wifi* m_wifi = nullptr;
    test_INFO* m_info = nullptr;
    test_LCD* m_lcd = nullptr;
    test_GPIO* m_gpio_page = nullptr;
    test_WIFI* m_wifi_page = nullptr;
    // The key driver's reports to the page in front, each release where its
    // press went.
    board_keys::key_routing m_keys{"mainWidget::gpio_key_event"};
};
