// The rows of the HERO4 video settings, one table for the two menus that
// show them: the video settings list (hero4_video_setting) and the quick
// settings opened in video mode (hero4_quick_setting).  Each shows the rows
// of the camera's video sub-mode while its own gate holds, opens the video
// option lists it counts from `First` on (in the order of kChildren), and
// marks resolution and frame rate by its own no-preview rule.
#pragma once

#include "hero4_option_rows.h"
#include "hero4_video_fps_list.h"
#include "hero4_video_setting.h"
#include "hero4_video_setting_lists.h"
#include "msg_popup.h"
#include "sharing.h"

namespace hero4_video_menu {

using namespace hero4_rows;
using namespace hero4_rows::text;
using menu::menu_row;
using C = hero4_video_setting;

inline constexpr condition video = videoSubMode<kVideo>;
inline constexpr condition timeLapseVideo = videoSubMode<kTimeLapseVideo>;
inline constexpr condition videoPhoto = videoSubMode<kVideoPhoto>;
inline constexpr condition looping = videoSubMode<kLooping>;
// The Protune rows follow the Protune row while it reads "ON"; "Looping"
// has none.
inline constexpr condition protune = all_of<video, videoProtuneOn>;

// The camera would give no live picture at its resolution and frame rate.
inline bool previewImpossible(const snapshot& s)
{
    return s.cam && !s.cam->isPreviewOK(s.cam->getCurrentVideoRes(), s.cam->getCurrentVideoFps());
}

// Low Light is not available where the model, sub-mode, resolution and
// frame rate do not allow it: the row shows so and a click only logs.
inline bool lowLight(const snapshot& s)
{
    return s.share->is_available_hero4_low_light();
}

// The option lists the rows open, in the order of hero4_video_setting's
// child_index.
inline constexpr menu::child_menu kChildren[] = {
    {"hero4_video_setting_res", &menu::make_menu<hero4_video_setting_res>},
    {"hero4_video_setting_fps", &menu::make_menu<hero4_video_setting_fps>},
    {"hero4_video_setting_fov", &menu::make_menu<hero4_video_setting_fov>},
    {"hero4_video_setting_timelapse_interval", &menu::make_menu<hero4_video_setting_timelapse_interval>},
    {"hero4_video_setting_photo_interval", &menu::make_menu<hero4_video_setting_photo_interval>},
    {"hero4_video_setting_looping_interval", &menu::make_menu<hero4_video_setting_looping_interval>},
    {"hero4_video_setting_protune_white_balance",
     &menu::make_menu<hero4_video_setting_protune_white_balance>},
    {"hero4_video_setting_protune_color", &menu::make_menu<hero4_video_setting_protune_color>},
    {"hero4_video_setting_protune_iso_limit", &menu::make_menu<hero4_video_setting_protune_iso_limit>},
    {"hero4_video_setting_protune_sharpness", &menu::make_menu<hero4_video_setting_protune_sharpness>},
    {"hero4_video_setting_protune_exposure", &menu::make_menu<hero4_video_setting_protune_exposure>},
};

// The rows every sub-mode but "Time Lapse Video" shows after its interval:
// resolution and frame rate carry the no-preview mark.
template <condition Gate, int First, condition NoPreview, condition When>
constexpr menu_row resolution(ModelSet models)
{
    return opens<Gate, First, When>("Resolution : ", &camera::getCurrentVideoSettings_RES, C::RES, models)
        .marked_when(NoPreview);
}

template <condition Gate, int First, condition NoPreview, condition When>
constexpr menu_row frameRate(ModelSet models)
{
    return opens<Gate, First, When>("FPS : ", &camera::getCurrentVideoSettings_FPS, C::FPS, models)
        .marked_when(NoPreview);
}

template <condition Gate, int First, condition When>
constexpr menu_row fieldOfView(ModelSet models)
{
    return opens<Gate, First, When>("FOV : ", &camera::getCurrentVideoSettings_FOV, C::FOV, models);
}

template <condition Gate, condition When>
constexpr menu_row lowLightRow(ModelSet models)
{
    return toggles<Gate, When>("Low Light", &camera::getCurrentVideoLowlight, "VIDEOLOWLIGHT", models)
        .available_if(lowLight);
}

template <condition Gate, condition When>
constexpr menu_row spotMeter(ModelSet models)
{
    return toggles<Gate, When>("Spot Meter", &camera::getCurrentVideoSpot, "VIDEOSPOT", models);
}

template <condition Gate, int First, condition NoPreview>
inline constexpr menu_row kRows[] = {
    // "Video".
    resolution<Gate, First, NoPreview, video>(models::kHero4Family),
    frameRate<Gate, First, NoPreview, video>(models::kHero4Family),
    fieldOfView<Gate, First, video>(models::kHero4Family),
    lowLightRow<Gate, video>(models::kHero4Family),
    spotMeter<Gate, video>(models::kHero4Family),
    toggles<Gate, video>("Protune", &camera::getCurrentVideoProtune, "VIDEOPROTUNE", models::kHero4Family),
    opens<Gate, First, protune>("White Balance : ", &camera::getCurrentVideoWb, C::WHITE_BALANCE,
                                models::kHero4BlackSilver),
    opens<Gate, First, protune>("Color : ", &camera::getCurrentVideoColor, C::COLOR,
                                models::kHero4BlackSilver),
    opens<Gate, First, protune>("ISO Limit : ", &camera::getCurrentVideoIso, C::ISO_LIMIT,
                                models::kHero4Family),
    opens<Gate, First, protune>("Sharpness : ", &camera::getCurrentVideoSharpness, C::SHARPNESS,
                                models::kHero4BlackSilver),
    // The Session's sharpness is on or off: the row switches it, its label
    // carrying the value.
    toggles<Gate, protune>("Sharpness : ", &camera::getCurrentVideoSharpness, "VIDEOSHARPNESS",
                           models::kHero4Session)
        .showing_value(),
    opens<Gate, First, protune>("EV Compensation : ", &camera::getCurrentVideoEv, C::EXPOSURE,
                                models::kHero4BlackSilver),
    menu::popup_row("Reset Protune", msg_popup::TYPE_VIDEO_RESET)
        .only(models::kHero4BlackSilver)
        .shown_if(all_of<Gate, protune>),
    // "Time Lapse Video" (Black and Silver).
    opens<Gate, First, timeLapseVideo>("Interval : ", &camera::getCurrentVideoTimelapse,
                                       C::TIMELAPSE_INTERVAL, models::kHero4BlackSilver),
    resolution<Gate, First, NoPreview, timeLapseVideo>(models::kHero4BlackSilver),
    // "Video + Photo" (Black and Silver).
    opens<Gate, First, videoPhoto>("Interval : ", &camera::getCurrentVideoInterval, C::PHOTO_INTERVAL,
                                   models::kHero4BlackSilver),
    resolution<Gate, First, NoPreview, videoPhoto>(models::kHero4BlackSilver),
    frameRate<Gate, First, NoPreview, videoPhoto>(models::kHero4BlackSilver),
    fieldOfView<Gate, First, videoPhoto>(models::kHero4BlackSilver),
    lowLightRow<Gate, videoPhoto>(models::kHero4BlackSilver),
    spotMeter<Gate, videoPhoto>(models::kHero4BlackSilver),
    // "Looping".
    opens<Gate, First, looping>("Interval : ", &camera::getCurrentVideoLooping, C::LOOPING_INTERVAL,
                                models::kHero4Family),
    resolution<Gate, First, NoPreview, looping>(models::kHero4Family),
    frameRate<Gate, First, NoPreview, looping>(models::kHero4Family),
    fieldOfView<Gate, First, looping>(models::kHero4Family),
    lowLightRow<Gate, looping>(models::kHero4Family),
    spotMeter<Gate, looping>(models::kHero4Family),
};

}  // namespace hero4_video_menu
