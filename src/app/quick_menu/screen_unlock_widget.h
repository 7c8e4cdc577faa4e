// The unlock screen; its window is named "screen_unlock_widgetWindow".
//
// Placeholder until the real screen lands: only the interface the core and
// the main window use, without behaviour.
#pragma once

#include <QDialog>

class sharing;

class screen_unlock_widget : public QDialog {
    Q_OBJECT

public:
    screen_unlock_widget(QWidget* parent, sharing* share);

public slots:
    // Unlocks the touch screen and closes.
    void slot_screen_unlock_state();

protected:
    sharing* m_sharing;
};
