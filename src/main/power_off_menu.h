// The power menu: power off the remote, switch the camera off or on, or
// power off both.  The menu only chooses; the main window carries out the
// camera switch (sig_gopro_power_on) and the remote's power-off
// (sig_ombra_power_on_off).
//
// Not built yet: a dialog with the interface the main window uses and no
// buttons; the back key closes it.
#pragma once

#include <QDialog>

class camera;
class wifi;

class power_off_menu : public QDialog {
    Q_OBJECT

public:
    power_off_menu(wifi* w, camera* cam, QWidget* parent);
    ~power_off_menu() override;

    // The black cover over the menu during power save.
    void power_off_menu_black_show();
    void power_off_menu_black_hide();
    // A camera status report arrived while the menu is open.
    void slot_camera_data_ok();

    // The user chose to power off the remote.
    bool m_isRemotePowerOff = false;
    bool m_blackShown = false;

signals:
    void sig_hide_power_off_widget();
    void sig_ombra_power_on_off();
    void sig_gopro_power_on(int on);

protected:
    void hideEvent(QHideEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    wifi* m_wifi;
    camera* m_camera;
};
