// The power menu: power off the remote, switch the camera off or on, or
// power off both.  The menu only chooses; the main window carries out the
// camera switch (sig_gopro_power_on) and the remote's power-off
// (sig_ombra_power_on_off).  While a camera switch is pending a spinner
// turns and the keys are ignored, until the camera reports or 15 s pass.
// Keys: 'M' moves the focus, 'S' presses the focused button, 'D' closes.
#pragma once

#include <QDialog>
#include <QEvent>

class QTimer;
class camera;
class wifi;

namespace Ui {
class power_off_menu;
}

class power_off_menu : public QDialog {
    Q_OBJECT

public:
    static constexpr int kLoadingMs = 200;
    static constexpr int kLoadingCheckMs = 15000;
    static constexpr int kLoadingFrames = 5;
    static constexpr const char* kBlackPicture = ":/main/images/black_bg.png";

    power_off_menu(wifi* w, camera* cam, QWidget* parent);
    ~power_off_menu() override;

    // The black cover over the menu during power save.
    void power_off_menu_black_show();
    void power_off_menu_black_hide();

    // The buttons by the camera's power and recording and the association.
    void setStyle_power_camera();
    // True while the camera button offers to power the camera on.
    bool cameraButtonOffersPowerOn() const { return m_cameraPowerOnSet; }
    // The spinner's picture number (1 to 5) last shown.
    int spinnerFrame() const { return m_spinnerPicture; }
    QTimer* loadingTimer() const { return m_loadingTimer; }
    QTimer* loadingCheckTimer() const { return m_loadingCheckTimer; }

    // The user chose to power off the remote; read by the main window when
    // the menu hides.
    bool m_isRemotePowerOff = false;
    bool m_blackShown = false;
    int m_loadingFrame = 0;
    int m_isPowerOn = 0;  // 0 nothing pending, 1 power on, 2 power off asked

signals:
    void sig_hide_power_off_widget();
    void sig_ombra_power_on_off();
    void sig_gopro_power_on(int on);

public slots:
    void on_power_ombra_clicked();
    void on_power_camera_clicked();
    void on_power_all_clicked();
    void slot_loading_timer();
    void slot_loading_check_timer();
    // A camera status report arrived while the menu is open.
    void slot_camera_data_ok();
    void slot_goto_powerdown();
    void slot_goto_powerup();
    void slot_start_record();
    void slot_stop_record();
    void slot_onChangeWifiStatus(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setCameraButtonPictures(bool powerOn);
    void endLoading();
    // Sends a key of `type` to the focus widget.
    void sendToFocus(QEvent::Type type, int key);

    Ui::power_off_menu* ui;
    wifi* m_wifi;
    camera* m_camera;
    QTimer* m_loadingTimer;
    QTimer* m_loadingCheckTimer;
    bool m_cameraPowerOnSet = false;
    int m_spinnerPicture = 1;
};
