// The option lists of the HERO4 multi-shot settings: megapixels, burst rate,
// the time-lapse and night-lapse intervals, the night-lapse shutter and the
// Protune values.
#pragma once

#include "option_list.h"

// All behavior of each class here comes from its static kSpec; a class adds only a constructor and
// a pair of forwarding signals. A new list follows the same pattern.
class hero4_multi_setting_megapixels : public option_list {
    Q_OBJECT

public:
    // Defined in the .cpp file. Public, so other code can reach the spec without building the
    // widget.
    static const menu::option_list_spec kSpec;
    // parent is the Qt parent; share reaches the base through hero4_pictures().
    hero4_multi_setting_megapixels(QWidget* parent, sharing* share);

signals:
    // Emitted each time the base emits sig_menu_hidden.
    void sig_hide_hero4_multi_setting_megapixels();
    // Emitted each time the base emits sig_menu_changed.
    void sig_change_hero4_multi_setting_megapixels();
};

// Its rows depend on the model and, for one rate, on newFirmware.
class hero4_multi_setting_burst_rate : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_multi_setting_burst_rate(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_multi_setting_burst_rate();
    void sig_change_hero4_multi_setting_burst_rate();
};

class hero4_multi_setting_timelapse_interval : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_multi_setting_timelapse_interval(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_multi_setting_timelapse_interval();
    void sig_change_hero4_multi_setting_timelapse_interval();
};

// Its rows are filtered by the camera's current night-lapse shutter, which is read each time a
// row's condition is checked.
class hero4_multi_setting_nightlapse_interval : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_multi_setting_nightlapse_interval(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_multi_setting_nightlapse_interval();
    void sig_change_hero4_multi_setting_nightlapse_interval();
};

// The value this list shows is the shutter that decides which night-lapse interval rows appear.
class hero4_multi_setting_nightlapse_shutter : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_multi_setting_nightlapse_shutter(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_multi_setting_nightlapse_shutter();
    void sig_change_hero4_multi_setting_nightlapse_shutter();
};

class hero4_multi_setting_protune_white_balance : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_multi_setting_protune_white_balance(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_multi_setting_protune_white_balance();
    void sig_change_hero4_multi_setting_protune_white_balance();
};

class hero4_multi_setting_protune_color : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_multi_setting_protune_color(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_multi_setting_protune_color();
    void sig_change_hero4_multi_setting_protune_color();
};

class hero4_multi_setting_protune_iso_limit : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_multi_setting_protune_iso_limit(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_multi_setting_protune_iso_limit();
    void sig_change_hero4_multi_setting_protune_iso_limit();
};

// Marks its current row by the text shown; see its spec.
class hero4_multi_setting_protune_sharpness : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_multi_setting_protune_sharpness(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_multi_setting_protune_sharpness();
    void sig_change_hero4_multi_setting_protune_sharpness();
};

// Its rows come from the shared Protune exposure table.
class hero4_multi_setting_protune_exposure : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_multi_setting_protune_exposure(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_multi_setting_protune_exposure();
    void sig_change_hero4_multi_setting_protune_exposure();
};
