// The general message pop-up.
//
// Placeholder until the real screen lands: only the interface the core and
// the main window use, without behaviour.
#pragma once

#include <QDialog>

class sharing;

class msg_popup : public QDialog {
    Q_OBJECT

public:
    msg_popup(QWidget* parent, sharing* share);

protected:
    sharing* m_sharing;
};
