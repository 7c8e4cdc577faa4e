// The power-off picture: showing it starts the power-off of the device.
//
// Placeholder until the real screen lands: only the interface the core and
// the main window use, without behaviour.
#pragma once

#include <QDialog>

class sharing;

class power_off_msg : public QDialog {
    Q_OBJECT

public:
    power_off_msg(QWidget* parent, sharing* share);

protected:
    void showEvent(QShowEvent* event) override;

    sharing* m_sharing;
};
