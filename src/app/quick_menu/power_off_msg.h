// The picture shown while the remote powers itself off.  Showing it is what
// powers the device off: every show starts the power-off of sharing, which
// 1500 ms later runs "sync" and then "poweroff" through the platform layer.
// No button, key or touch does anything here; the picture stays until the
// system goes down.
#pragma once

#include <QDialog>

class sharing;

namespace Ui {
class power_off_msg;
}

class power_off_msg : public QDialog {
    Q_OBJECT

public:
    power_off_msg(QWidget* parent, sharing* share);
    ~power_off_msg() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    sharing* m_sharing;

private:
    Ui::power_off_msg* ui;
};
