// The option lists of the HERO4 video settings: resolution, field of view,
// the three intervals and the Protune values (the frame rate has its own
// list, hero4_video_fps_list.h).  Each offers what the connected model
// allows in the camera's video sub-mode, at its resolution and frame rate,
// with Protune and the firmware generation as they stand
// (hero4_video_setting_rows.h); one table per list serves the rows shown and
// the click.
#pragma once

#include "option_list.h"

// Declares ten option_list subclasses of one shape: a static menu::option_list_spec, a constructor
// that takes the parent widget and the sharing object, and two argument-free signals, one hide and
// one change. None adds a field or method of its own, so what a list offers and how it reacts
// comes from its kSpec and from option_list. Each class declares its own pair of signals, so a
// receiver connects to one list's hide or change by its class and needs no argument to tell the
// lists apart.
class hero4_video_setting_res : public option_list {
    Q_OBJECT

public:
    // One spec per class, shared by every instance; besides the signals, it is the only thing that
    // sets this list apart from the other nine.
    static const menu::option_list_spec kSpec;
    // The class declares no field of its own to keep either argument in.
    hero4_video_setting_res(QWidget* parent, sharing* share);

signals:
    // Q_OBJECT above is what lets moc generate the body of this signal and of every other signal
    // in the file.
    void sig_hide_hero4_video_setting_res();
    // Carries no value: a receiver connected here learns that the choice changed, not what it
    // became.
    void sig_change_hero4_video_setting_res();
};

class hero4_video_setting_fov : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_video_setting_fov(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_video_setting_fov();
    void sig_change_hero4_video_setting_fov();
};

class hero4_video_setting_timelapse_interval : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_video_setting_timelapse_interval(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_video_setting_timelapse_interval();
    void sig_change_hero4_video_setting_timelapse_interval();
};

class hero4_video_setting_photo_interval : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_video_setting_photo_interval(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_video_setting_photo_interval();
    void sig_change_hero4_video_setting_photo_interval();
};

class hero4_video_setting_looping_interval : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_video_setting_looping_interval(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_video_setting_looping_interval();
    void sig_change_hero4_video_setting_looping_interval();
};

class hero4_video_setting_protune_white_balance : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_video_setting_protune_white_balance(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_video_setting_protune_white_balance();
    void sig_change_hero4_video_setting_protune_white_balance();
};

class hero4_video_setting_protune_color : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_video_setting_protune_color(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_video_setting_protune_color();
    void sig_change_hero4_video_setting_protune_color();
};

class hero4_video_setting_protune_iso_limit : public option_list {
    Q_OBJECT

public:
    // Declared exactly like the resolution list, so any difference between the ISO limit list and
    // the others lies in its spec.
    static const menu::option_list_spec kSpec;
    hero4_video_setting_protune_iso_limit(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_video_setting_protune_iso_limit();
    void sig_change_hero4_video_setting_protune_iso_limit();
};

class hero4_video_setting_protune_sharpness : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_video_setting_protune_sharpness(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_video_setting_protune_sharpness();
    void sig_change_hero4_video_setting_protune_sharpness();
};

class hero4_video_setting_protune_exposure : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_video_setting_protune_exposure(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_video_setting_protune_exposure();
    void sig_change_hero4_video_setting_protune_exposure();
};
