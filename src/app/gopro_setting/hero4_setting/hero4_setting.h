// The "Settings" menu of a HERO4 camera, opened from the live preview: the
// video, photo and multi-shot settings (each row's picture shows the
// camera's sub-mode of that mode), the camera's Setup (not on the Session)
// and File Delete.
#pragma once

#include "menu_container.h"

class hero4_setting : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    enum child_index : int { VIDEO, PHOTO, MULTI, SETUP, DELETE };

    hero4_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_setting();
};
