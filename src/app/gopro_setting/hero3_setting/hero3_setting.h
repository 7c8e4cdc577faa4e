// The "Settings" menu of a HERO3-family camera, the top of its settings
// tree: the camera's current video, photo, continuous, burst and time-lapse
// settings, each opening the menu or list that changes it, and the capture
// settings, setup and delete menus.
#pragma once

#include "menu_container.h"

class hero3_setting : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    hero3_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_setting();
};

// The pictures of the HERO3 settings menus live in this library; the menus
// the live preview opens register them.
void hero3_setting_register_pictures();
