// The screen of charge mode: over its picture the time left before the
// remote powers itself off, as minutes and seconds.  The live preview counts
// down and writes the four digits into sharing; this screen shows them and
// reads them again every second.  Showing it switches the display output on
// (unless the LCD sleeps) and releases the input block.
#pragma once

#include <QDialog>

class sharing;
class QTimer;

namespace Ui {
class charge_mode_widget;
}

class charge_mode_widget : public QDialog {
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 1000;

    charge_mode_widget(QWidget* parent, sharing* share);
    ~charge_mode_widget() override;

    // Writes the four countdown digits into their labels.
    void osd_set_ombra_battery();

signals:
    void sig_hide_charge_mode_widget();

public slots:
    void slot_ombra_battery_timer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    sharing* m_sharing;

private:
    QTimer* m_refresh_timer;
    Ui::charge_mode_widget* ui;
};
