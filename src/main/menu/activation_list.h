// A small menu of on/off switches, one per mode, whose state is a mask (bit
// i set while the switch of row i is on).  'S' turns the highlighted switch
// over, except that the last switch on stays on, and reports the new mask;
// 'D' closes the list.  Every show rebuilds the switches from the mask; the
// owner sets the stored mask before it first shows the list.  Power save
// puts the black cover over the list.
//
// settingSub_activation (the HERO3 camera modes) and kvSetting_activation
// (the display modes) differ only in their names, titles, rows and signal.
#pragma once

#include "cover_widgets.h"
#include "menu_dialog_b.h"

#include <QStringList>

class activation_list : public MenuDialog {
    Q_OBJECT

public:
    ~activation_list() override;

    // True when row `row`'s switch is on.
    bool isOn(int row) const;

    int m_activation = 0;
    poweroffWidget* m_poweroff;

public slots:
    void listClicked(int row);
    void menuExited();
    void ombra_powersave();
    void ombra_powersave_awake();

protected:
    activation_list(QWidget* parent, const char* name, const QString& title, QStringList rows);

    // Stores a mask given by the owner; the switches follow at the next show.
    void setMask(const char* setter, int mask);
    // Emits the list's own mask signal.
    virtual void maskChanged(int mask) = 0;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void addListWidgetItem();

    QStringList m_rows;
    screen_cover m_cover;
};

// The HERO3 camera modes: "Video", "Photo", "Burst", "Timelapse".
class settingSub_activation : public activation_list {
    Q_OBJECT

public:
    explicit settingSub_activation(QWidget* parent);

    void set_camMode_activation(int mask);

signals:
    void sig_camMode_activation_hero3(int mask);

private:
    void maskChanged(int mask) override;
};
