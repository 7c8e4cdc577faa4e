// The window of kv_updater.  It owns the key and battery drivers, the update
// thread and the update screen, starts the update at the end of its
// construction, turns the thread's signals into screens, animates the
// progress pictures, and powers the device off at the end of every run.
// The keys only log, except a long press of M after a failed update, which
// powers the device off.
#pragma once

#include "board_keys.h"

#include <QWidget>

namespace Ui {
class mainWidget;
}

class QTimer;
class Updater;
class desktop_input;
class osdWidget;
class sunxi_gpio;
class sunxi_lradc;

class mainWidget : public QWidget {
    Q_OBJECT

public:
    explicit mainWidget(QWidget* parent = nullptr);
    ~mainWidget() override;

    // For tests and the screen gallery.
    osdWidget* osd() const { return m_osd; }
    Updater* updater() const { return m_updater; }
    QTimer* progressTimer() const { return m_progress_timer; }
    sunxi_gpio* gpio() const { return m_gpio; }
    int outcome() const { return m_outcome; }
    int progressToggle() const { return m_progress_toggle; }
    const Ui::mainWidget* form() const { return ui; }

public slots:
    void gpio_key_event(int key, char state);
    void gpio_longkey_event(int key);
    void slot_update_init();
    void slot_update_start();
    void slot_update_real();
    void slot_update_fail(int rval);
    void slot_update_success();
    void kv_fw_update_progress_handler();
    void slot_power_off();
    void kvPoweroff();
    void kv_fw_update_progress();
    void kvReboot();
    void kvReboot_process();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Three blinks of the red LED, 100 ms on and 100 ms off.
    void blinkLed(bool darkAfterLast);

    Ui::mainWidget* ui;
    sunxi_gpio* m_gpio = nullptr;
    sunxi_lradc* m_lradc = nullptr;
    osdWidget* m_osd = nullptr;
    Updater* m_updater = nullptr;
    QTimer* m_progress_timer = nullptr;
    // The key driver's reports to the window in front, each release where
    // its press went.
    board_keys::key_routing m_keys{"mainWidget::gpio_key_event"};
    desktop_input* m_desktop_input = nullptr;
    int m_progress_toggle = 0;
    int m_outcome = -1;
};
