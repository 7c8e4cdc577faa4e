// The "Capture Settings" menu of a HERO3-family camera: Upside Down and Spot
// Meter, Video+Photo and Looping where the model and the current video
// settings allow them, Protune and, while it is on, its options and reset.
#pragma once

#include "menu_container.h"

class hero3_capture_setting : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    hero3_capture_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_capture_setting();
};
