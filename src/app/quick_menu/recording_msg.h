// The notice that the camera records: a passive full-screen picture a screen
// lays over itself while the camera records.  Its owner shows and hides it;
// the notice watches nothing.  Touches on it reach the owner itself, not the
// owner's buttons underneath.
#pragma once

#include <QWidget>

namespace Ui {
class recording_msg;
}

class recording_msg : public QWidget {
    Q_OBJECT

public:
    explicit recording_msg(QWidget* parent);
    ~recording_msg() override;

private:
    Ui::recording_msg* ui;
};
