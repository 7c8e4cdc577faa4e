// The option lists of the HERO4 Setup menu (Black and Silver only): orientation,
// default mode and default sub-mode, LEDs, beeps and video format.  In every
// row the text shown, the text compared with the camera and the value sent
// are one string.
#pragma once

#include "option_list.h"

class hero4_setup_upside_down : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_setup_upside_down(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_setup_upside_down();
    void sig_change_hero4_setup_upside_down();
};

class hero4_setup_default_mode : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_setup_default_mode(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_setup_default_mode();
    void sig_change_hero4_setup_default_mode();
};

class hero4_setup_leds : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_setup_leds(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_setup_leds();
    void sig_change_hero4_setup_leds();
};

class hero4_setup_beeps : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_setup_beeps(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_setup_beeps();
    void sig_change_hero4_setup_beeps();
};

class hero4_setup_video_format : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_setup_video_format(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_setup_video_format();
    void sig_change_hero4_setup_video_format();
};

class hero4_setup_default_sub_mode : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_setup_default_sub_mode(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_setup_default_sub_mode();
    void sig_change_hero4_setup_default_sub_mode();
};
