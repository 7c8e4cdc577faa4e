// The Wi-Fi test: the operator picks one of the ten factory test networks
// "ombrak-test-0" to "ombrak-test-9" by its digit; the shell then scans every
// 3000 ms and the page shows the network's name and its level out of 5, on
// red below 4 and on green from 4 up.  A long M goes to the verdict, a long
// D (ESC) back to choosing.
#pragma once

#include "test_page.h"
#include "wifi.h"

class QPushButton;

namespace Ui {
class test_WIFI;
}

class test_WIFI : public test_page {
    Q_OBJECT

public:
    // One scanned test network; wifiInfoUpdated() gets the first of ten, entry
    // N belonging to "ombrak-test-N".
    using wifiInfo = wifi_info_s;

    explicit test_WIFI(QWidget* parent = nullptr);
    ~test_WIFI() override;

    // The digit of the network chosen, -1 while none is.
    int chosen_ap() const { return m_chosen; }

signals:
    // Asks the shell to start (or restart) scanning.
    void apSelected(int ap);
    // Asks the shell to stop scanning.
    void test_WIFI_stop();

public slots:
    void keyLongPressedEvent(int key) override;
    // A scan's ten records.
    void wifiInfoUpdated(wifiInfo* info);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void on_ap_0_clicked();
    void on_ap_1_clicked();
    void on_ap_2_clicked();
    void on_ap_3_clicked();
    void on_ap_4_clicked();
    void on_ap_5_clicked();
    void on_ap_6_clicked();
    void on_ap_7_clicked();
    void on_ap_8_clicked();
    void on_ap_9_clicked();

private:
    void choose(int ap);

    int m_chosen = -1;
    Ui::test_WIFI* ui;
};
