// The quick settings of a HERO4 camera's current mode, opened from the live
// preview: a Mode row that opens the mode chooser, then the settings of the
// camera's sub-mode with their values.  A value row opens the setting's
// option list, an on/off row switches the setting at once, "Reset Protune"
// asks in the pop-up.  A click acts on the rows of the camera's sub-mode at
// the moment of the click.
#pragma once

#include "menu_container.h"

class hero4_quick_setting : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    // The child menus, in the order the menu visits them.
    enum child_index : int {
        MODE,
        VIDEO_RES,
        VIDEO_FPS,
        VIDEO_FOV,
        VIDEO_TIMELAPSE_INTERVAL,
        VIDEO_PHOTO_INTERVAL,
        VIDEO_LOOPING_INTERVAL,
        VIDEO_WHITE_BALANCE,
        VIDEO_COLOR,
        VIDEO_ISO_LIMIT,
        VIDEO_SHARPNESS,
        VIDEO_EXPOSURE,
        PHOTO_MEGAPIXELS,
        PHOTO_CONTINUOUS_INTERVAL,
        PHOTO_NIGHT_SHUTTER,
        PHOTO_WHITE_BALANCE,
        PHOTO_COLOR,
        PHOTO_ISO_LIMIT,
        PHOTO_SHARPNESS,
        PHOTO_EXPOSURE,
        MULTI_MEGAPIXELS,
        MULTI_BURST_RATE,
        MULTI_TIMELAPSE_INTERVAL,
        MULTI_NIGHTLAPSE_INTERVAL,
        MULTI_NIGHTLAPSE_SHUTTER,
        MULTI_WHITE_BALANCE,
        MULTI_COLOR,
        MULTI_ISO_LIMIT,
        MULTI_SHARPNESS,
        MULTI_EXPOSURE,
    };

    hero4_quick_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_setting();
};
