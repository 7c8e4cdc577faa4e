// The camera-mode quick menu.
//
// Placeholder until the real screen lands: only the interface the core and
// the main window use, without behaviour.
#pragma once

#include <QDialog>

class sharing;

class gopro_mode_widget : public QDialog {
    Q_OBJECT

public:
    gopro_mode_widget(QWidget* parent, sharing* share);

public slots:
    // The four mode buttons.
    void on_gopro_mode1_clicked();
    void on_gopro_mode2_clicked();
    void on_gopro_mode3_clicked();
    void on_gopro_mode4_clicked();

protected:
    sharing* m_sharing;
};
