// The HERO4 camera-mode activation list: one on/off switch per HERO4 camera
// mode (video, photo, multi-shot), whose state is a mask (bit i: row i).
// 'S' turns a switch over, but never the last one that is on, and emits the
// new mask.  The settings root creates it and relays power save to it; no
// row opens it and nothing receives its mask.
#pragma once

#include "cover_widgets.h"
#include "menu_dialog_b.h"

class settingSub_hero4_activation : public MenuDialog {
    Q_OBJECT

public:
    explicit settingSub_hero4_activation(QWidget* parent);
    ~settingSub_hero4_activation() override;

    void set_camMode_activation(int mask);
    void addListWidgetItem();

    poweroffWidget* m_poweroff;
    int m_activation = 7;  // every mode, until the owner sets the stored mask

signals:
    void sig_camMode_activation_hero4(int mask);

public slots:
    void listClicked(int row);
    void menuExited();
    void ombra_powersave();
    void ombra_powersave_awake();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    screen_cover m_cover;
};
