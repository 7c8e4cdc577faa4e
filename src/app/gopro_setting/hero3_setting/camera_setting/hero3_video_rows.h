// The rows of the two HERO3 video menus, the video settings under the
// settings root and the quick video menu over the live picture: resolution,
// frame rate and field of view, each opening its option list, and on a
// HERO3+ Black the Low Light switch.  The quick menu shows them only while
// it was opened in video mode; `When` is that condition (null: always).
#pragma once

#include "camera.h"
#include "hero3_option_lists.h"
#include "menu_container.h"
#include "sharing.h"

namespace hero3_video_rows {

using namespace menu;

// The option lists the rows open, in member order.
enum child : int { RES, FPS, FOV };
inline const child_menu kChildren[] = {
    {"hero3_video_setting_res", &make_menu<hero3_video_setting_res>},
    {"hero3_video_setting_fps", &make_menu<hero3_video_setting_fps>},
    {"hero3_video_setting_fov", &make_menu<hero3_video_setting_fov>},
};

// In video mode, a resolution and frame rate at which the camera gives no
// live picture mark both rows; the White never gives one and is not marked.
inline bool noPreview(const snapshot& s)
{
    return !s.is(models::kHero3White) && s.mode == QLatin1String("VIDEO") &&
           !s.cam->isPreviewOK(s.cam->getCurrentVideoRes(), s.cam->getCurrentVideoFps());
}

inline bool lowLightAvailable(const snapshot& s)
{
    return s.share->is_available_hero3_low_light();
}

template <condition When>
struct rows {
    static constexpr menu_row kRows[] = {
        open_row("Resolution : ", &camera::getCurrentVideoRes, RES)
            .only(models::kHero3Family)
            .shown_if(When)
            .marked_when(noPreview),
        open_row("Frame Per Second : ", &camera::getCurrentVideoFps, FPS)
            .only(models::kHero3Family)
            .shown_if(When)
            .marked_when(noPreview),
        open_row("Field Of View : ", &camera::getCurrentVideoFov, FOV)
            .only(models::kHero3PlusFamily | models::kHero3Black | models::kHero3Silver)
            .shown_if(When),
        toggle_row("Low Light", &camera::getcurrentLowLight, "LOWLIGHT")
            .only(models::kHero3PlusBlack)
            .shown_if(When)
            .available_if(lowLightAvailable),
    };
};

}  // namespace hero3_video_rows
