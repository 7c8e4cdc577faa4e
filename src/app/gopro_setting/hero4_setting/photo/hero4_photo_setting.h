// The HERO4 photo settings list that the Settings menu opens: the settings
// of the camera's photo sub-mode ("Single", "Continuous", "Night") with
// their values, "Spot Meter" and "Protune" switches, and while Protune is
// on the Protune values and "Reset Protune".  A value row opens its option
// list; a click acts on the row shown at that place.  The Session shows
// its megapixels and spot meter in every sub-mode.  Title and picture are
// those of the sub-mode at the show.  It reports its end with
// sig_hide_hero4_photo_setting().
#pragma once

#include "menu_container.h"

class hero4_photo_setting : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    // The option lists, in the order the list keeps them.
    enum child_index : int {
        MEGAPIXELS,
        CONTINUOUS_INTERVAL,
        NIGHT_SHUTTER,
        WHITE_BALANCE,
        COLOR,
        ISO_LIMIT,
        SHARPNESS,
        EXPOSURE,
    };

    hero4_photo_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_photo_setting();
};
