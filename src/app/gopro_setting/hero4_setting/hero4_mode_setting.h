// The mode chooser of the HERO4 quick settings: the sub-modes of the mode
// the quick settings were opened in, the current one checked.  A pick
// switches the camera to that sub-mode and is remembered as the current one.
#pragma once

#include "option_list.h"

class hero4_mode_setting : public option_list {
    Q_OBJECT

public:
    static const menu::option_list_spec kSpec;
    hero4_mode_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_mode_setting();
    void sig_change_hero4_mode_setting();
};
