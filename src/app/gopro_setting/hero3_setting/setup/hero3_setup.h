// The "Setup" menu of a HERO3-family camera: LEDs, beeps, default mode and
// video format, each opening its option list.
#pragma once

#include "menu_container.h"

class hero3_setup : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    hero3_setup(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_setup();
};
