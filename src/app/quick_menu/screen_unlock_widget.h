// The screen that unlocks the touch panel: three check-box pictures, all to
// be tapped, in any order, with no pause of 3000 ms before the first tap or
// between two.  Its window is named "screen_unlock_widgetWindow": while the
// panel is locked the main window lets touches through to it alone.
#pragma once

#include "tap_screen.h"

namespace Ui {
class screen_unlock_widget;
}

class screen_unlock_widget : public tap_screen {
    Q_OBJECT

public:
    screen_unlock_widget(QWidget* parent, sharing* share);
    ~screen_unlock_widget() override;

signals:
    void sig_hide_screen_unlock_widget();

public slots:
    // Unlocks the touch screen and closes.
    void slot_screen_unlock_state();
    void on_screen_unlock_1_clicked();
    void on_screen_unlock_2_clicked();
    void on_screen_unlock_3_clicked();

private:
    Ui::screen_unlock_widget* ui;
};
