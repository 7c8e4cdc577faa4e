// The one-screen option lists that the HERO3 settings menus open: one value
// of one setting per row, for the connected HERO3-family model, the camera's
// current value checked; a click on another value sends the list's keyword
// with it and closes the list, a click on the current one only closes it.
//
// Each list is the toolkit's option list configured by its table
// (hero3_option_lists.cpp); the resolution, frame-rate and field-of-view
// lists through hero3_video_tables.h from the tables both programs share.  A class
// here only gives the list its own signal names.
#pragma once

#include "option_list.h"

// The photo resolution.
class hero3_photo_setting : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_photo_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_photo_setting();
    void sig_change_hero3_photo_setting();
};

// The continuous-shot rate.
class hero3_continuous_setting : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_continuous_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_continuous_setting();
    void sig_change_hero3_continuous_setting();
};

// The burst rate.
class hero3_burst_setting : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_burst_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_burst_setting();
    void sig_change_hero3_burst_setting();
};

// The time-lapse interval.
class hero3_timelapse_setting : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_timelapse_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_timelapse_setting();
    void sig_change_hero3_timelapse_setting();
};

// The Video + Photo interval.
class hero3_capture_setting_video_photo : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_capture_setting_video_photo(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_capture_setting_video_photo();
    void sig_change_hero3_capture_setting_video_photo();
};

// The looping-video length.
class hero3_capture_setting_looping_video : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_capture_setting_looping_video(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_capture_setting_looping_video();
    void sig_change_hero3_capture_setting_looping_video();
};

// The Protune white balance.
class hero3_capture_setting_protune_white_balance : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_capture_setting_protune_white_balance(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_capture_setting_protune_white_balance();
    void sig_change_hero3_capture_setting_protune_white_balance();
};

// The Protune colour.
class hero3_capture_setting_protune_color : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_capture_setting_protune_color(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_capture_setting_protune_color();
    void sig_change_hero3_capture_setting_protune_color();
};

// The Protune ISO limit.
class hero3_capture_setting_protune_iso_limit : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_capture_setting_protune_iso_limit(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_capture_setting_protune_iso_limit();
    void sig_change_hero3_capture_setting_protune_iso_limit();
};

// The Protune sharpness.
class hero3_capture_setting_protune_sharpness : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_capture_setting_protune_sharpness(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_capture_setting_protune_sharpness();
    void sig_change_hero3_capture_setting_protune_sharpness();
};

// The Protune EV compensation.
class hero3_capture_setting_protune_exposure : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_capture_setting_protune_exposure(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_capture_setting_protune_exposure();
    void sig_change_hero3_capture_setting_protune_exposure();
};

// The LED setting.
class hero3_setup_leds : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_setup_leds(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_setup_leds();
    void sig_change_hero3_setup_leds();
};

// The beep volume.
class hero3_setup_beeps : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_setup_beeps(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_setup_beeps();
    void sig_change_hero3_setup_beeps();
};

// The power-on default mode.
class hero3_setup_default_mode : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_setup_default_mode(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_setup_default_mode();
    void sig_change_hero3_setup_default_mode();
};

// The video format.
class hero3_setup_video_format : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_setup_video_format(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_setup_video_format();
    void sig_change_hero3_setup_video_format();
};

// The video resolution.
class hero3_video_setting_res : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_video_setting_res(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_video_setting_res();
    void sig_change_hero3_video_setting_res();
};

// The video frame rate.
class hero3_video_setting_fps : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_video_setting_fps(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_video_setting_fps();
    void sig_change_hero3_video_setting_fps();
};

// The field of view.
class hero3_video_setting_fov : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero3_video_setting_fov(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_video_setting_fov();
    void sig_change_hero3_video_setting_fov();
};
