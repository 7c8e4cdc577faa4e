// The HERO4 Photo settings list that the Settings menu opens.
//
// Placeholder until the real list lands: its frame and the interface the
// Settings menu uses.  It reports its end with sig_hide_hero4_photo_setting().
#pragma once

#include "menu_container.h"

class hero4_photo_setting : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    hero4_photo_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_photo_setting();
};
