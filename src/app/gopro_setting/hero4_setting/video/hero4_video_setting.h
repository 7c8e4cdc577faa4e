// The HERO4 video settings list that the Settings menu opens: every setting
// of the camera's video sub-mode ("Video", "Time Lapse Video",
// "Video + Photo", "Looping") with the value the camera last reported.  A
// value row opens the setting's option list, "Low Light", "Spot Meter",
// "Protune" (and the Session's sharpness) switch at once, "Low Light" shows
// not available where the settings do not allow it, and "Reset Protune"
// asks in the pop-up.  A change waits for the camera's next status, which
// ends the wait 1500 ms later; a looping interval the camera refuses is
// told in the pop-up.  It reports its end with sig_hide_hero4_video_setting().
#pragma once

#include "menu_container.h"

class hero4_video_setting : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    // The option lists, one of each at a time.
    enum child_index : int {
        RES,
        FPS,
        FOV,
        TIMELAPSE_INTERVAL,
        PHOTO_INTERVAL,
        LOOPING_INTERVAL,
        WHITE_BALANCE,
        COLOR,
        ISO_LIMIT,
        SHARPNESS,
        EXPOSURE,
    };

    hero4_video_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_video_setting();
};
