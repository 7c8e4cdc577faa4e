// The lock screen.
//
// Placeholder until the real screen lands: only the interface the core and
// the main window use, without behaviour.
#pragma once

#include <QDialog>

class sharing;

class screen_lock_widget : public QDialog {
    Q_OBJECT

public:
    screen_lock_widget(QWidget* parent, sharing* share);

public slots:
    // Locks the touch screen and closes.
    void slot_screen_lock_state();

protected:
    sharing* m_sharing;
};
