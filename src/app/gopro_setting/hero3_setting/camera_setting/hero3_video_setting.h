// The "Video Settings" menu under the HERO3 settings root: resolution,
// frame rate and field of view, and Low Light on a HERO3+ Black.
#pragma once

#include "menu_container.h"

class hero3_video_setting : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    hero3_video_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_video_setting();
};
