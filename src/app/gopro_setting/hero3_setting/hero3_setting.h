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

// The rows of the photo, continuous-shot, burst and time-lapse lists as both
// HERO3 settings menus show them (the settings top and the quick settings):
// the picture, the camera's current value and the models that offer the
// list.  `child` is the list the row opens in the caller's menu.
namespace hero3_setting_rows {
menu::menu_row photo(int child);
menu::menu_row continuous(int child);
menu::menu_row burst(int child);
menu::menu_row timelapse(int child);
}  // namespace hero3_setting_rows

// The pictures of the HERO3 settings menus live in this library; the menus
// the live preview opens register them.
void hero3_setting_register_pictures();
