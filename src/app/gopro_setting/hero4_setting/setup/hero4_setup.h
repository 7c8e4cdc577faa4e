// The camera's Setup menu of a HERO4: orientation, default mode and
// sub-mode, LEDs, beeps and video format, each with its value and option
// list, and the camera's own on-screen display as a switch.
#pragma once

#include "menu_container.h"

class hero4_setup : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    enum child_index : int { UPSIDE_DOWN, DEFAULT_MODE, DEFAULT_SUB_MODE, LEDS, BEEPS, VIDEO_FORMAT };

    hero4_setup(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_setup();
};
