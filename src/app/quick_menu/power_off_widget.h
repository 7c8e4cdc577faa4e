// The power menu: the device button powers the remote off, the camera
// button switches the camera on or off, and the all button powers the
// camera off and then the remote.  While it waits for the camera it covers
// the buttons with a turning loading picture and ignores the keys, and it
// gives up after 15 s.  It never powers anything off itself: it closes with
// m_result 1 (the live preview shows the power-off picture) or 0 (back to
// the live picture).
#pragma once

#include <QDialog>
#include <QEvent>

class camera;
class sharing;
class wifi;
class loading_animation;

namespace Ui {
class power_off_widget;
}

class power_off_widget : public QDialog {
    Q_OBJECT

public:
    static constexpr int kGiveUpMs = 15000;
    // The camera power change awaited (m_isPowerOn).
    enum awaited : int { AWAIT_NONE = 0, AWAIT_POWER_ON = 1, AWAIT_POWER_OFF = 2 };

    power_off_widget(QWidget* parent, sharing* share);
    ~power_off_widget() override;

    void setStyle_power_camera();
    // The menu waits for the camera.
    bool is_waiting() const;

    int m_result = 0;
    int m_isPowerOn = AWAIT_NONE;

signals:
    void sig_hide_power_off_widget();

public slots:
    void slot_onChangeWifiStatus(int status);
    void slot_goto_powerdown();
    void slot_goto_powerup();
    void slot_init_ok();
    void slot_start_show();
    void slot_start_record();
    void slot_stop_record();
    // The limit of the wait, at once.
    void slot_loading_check_timer();
    // Camera and remote off together.
    void on_power_all_clicked();
    // Camera on or off by the camera's power text.
    void on_power_camera_clicked();
    void on_power_ombra_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void start_waiting();
    void stop_waiting();
    // The limit passed with no answer: what the camera's power text says.
    void camera_not_answered();
    void send_key(QEvent::Type type, int key);

    sharing* m_sharing;
    wifi* m_wifi;
    camera* m_camera;
    loading_animation* m_loading;
    Ui::power_off_widget* ui;
};
