// The screen that locks the touch panel: one check-box picture; tapping it
// locks touch input and closes after the confirmation.  Untouched for
// 3000 ms it closes and locks nothing.
#pragma once

#include "tap_screen.h"

namespace Ui {
class screen_lock_widget;
}

class screen_lock_widget : public tap_screen {
    Q_OBJECT

public:
    screen_lock_widget(QWidget* parent, sharing* share);
    ~screen_lock_widget() override;

signals:
    void sig_hide_screen_lock_widget();

public slots:
    // Locks the touch screen and closes.
    void slot_screen_lock_state();
    void on_screen_lock_1_clicked();

private:
    Ui::screen_lock_widget* ui;
};
