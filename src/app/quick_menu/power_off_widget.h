// The power menu.
//
// Placeholder until the real screen lands: only the interface the core and
// the main window use, without behaviour.
#pragma once

#include <QDialog>

class sharing;

class power_off_widget : public QDialog {
    Q_OBJECT

public:
    power_off_widget(QWidget* parent, sharing* share);

public slots:
    // Camera and remote off together.
    void on_power_all_clicked();
    // Camera on or off by the camera's power text.
    void on_power_camera_clicked();
    // The camera reported power-down.
    void slot_goto_powerdown();

protected:
    sharing* m_sharing;
};
