// The charging screen.
//
// Placeholder until the real screen lands: only the interface the core and
// the main window use, without behaviour.
#pragma once

#include <QDialog>

class sharing;

class charge_mode_widget : public QDialog {
    Q_OBJECT

public:
    charge_mode_widget(QWidget* parent, sharing* share);

protected:
    sharing* m_sharing;
};
