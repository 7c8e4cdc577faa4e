// The quick settings menu the live preview opens over the live picture of a
// HERO3-family camera in photo, burst and time-lapse mode: the photo
// resolution and the continuous, burst or time-lapse setting of that mode.
#pragma once

#include "menu_container.h"

class hero3_photo_quick_setting : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    hero3_photo_quick_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_setting();
};
