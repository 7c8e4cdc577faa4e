#include "hero4_video_setting.h"

#include "camera.h"
#include "hero4_option_rows.h"
#include "hero4_setting_tables.h"
#include "hero4_video_fps_list.h"
#include "hero4_video_setting_lists.h"
#include "hero4_video_setting_rows.h"
#include "msg_popup.h"

namespace {
using namespace menu;
using namespace models;
using namespace hero4_rows;
using namespace hero4_rows::text;
using C = hero4_video_setting;

constexpr condition video = videoSubMode<kVideo>;
constexpr condition timeLapseVideo = videoSubMode<kTimeLapseVideo>;
constexpr condition videoPhoto = videoSubMode<kVideoPhoto>;
constexpr condition looping = videoSubMode<kLooping>;
// The Protune rows follow the Protune row while it reads "ON"; "Looping"
// has none.
constexpr condition protune = all_of<video, videoProtuneOn>;

// " (X)": the camera in video mode would give no live picture at its
// resolution and frame rate.
bool noPreview(const snapshot& s)
{
    return hero4_video_rows::noPreview(s, s.cam->getCurrentVideoRes());
}

bool lowLight(const snapshot& s)
{
    return s.share->is_available_hero4_low_light();
}

constexpr menu_row resolution(ModelSet models, condition when)
{
    return open_row("Resolution : ", &camera::getCurrentVideoSettings_RES, C::RES)
        .marked_when(noPreview)
        .only(models)
        .shown_if(when);
}

constexpr menu_row frameRate(ModelSet models, condition when)
{
    return open_row("FPS : ", &camera::getCurrentVideoSettings_FPS, C::FPS)
        .marked_when(noPreview)
        .only(models)
        .shown_if(when);
}

constexpr menu_row fieldOfView(ModelSet models, condition when)
{
    return open_row("FOV : ", &camera::getCurrentVideoSettings_FOV, C::FOV).only(models).shown_if(when);
}

// Not available where the model, sub-mode, resolution and frame rate do
// not allow it: the row shows so and a click only logs.
constexpr menu_row lowLightRow(ModelSet models, condition when)
{
    return toggle_row("Low Light", &camera::getCurrentVideoLowlight, "VIDEOLOWLIGHT")
        .available_if(lowLight)
        .only(models)
        .shown_if(when);
}

constexpr menu_row spotMeter(ModelSet models, condition when)
{
    return toggle_row("Spot Meter", &camera::getCurrentVideoSpot, "VIDEOSPOT").only(models).shown_if(when);
}

const menu_row kRows[] = {
    // "Video".
    resolution(kHero4Family, video),
    frameRate(kHero4Family, video),
    fieldOfView(kHero4Family, video),
    lowLightRow(kHero4Family, video),
    spotMeter(kHero4Family, video),
    toggle_row("Protune", &camera::getCurrentVideoProtune, "VIDEOPROTUNE").only(kHero4Family).shown_if(video),
    open_row("White Balance : ", &camera::getCurrentVideoWb, C::WHITE_BALANCE)
        .only(kHero4BlackSilver)
        .shown_if(protune),
    open_row("Color : ", &camera::getCurrentVideoColor, C::COLOR).only(kHero4BlackSilver).shown_if(protune),
    open_row("ISO Limit : ", &camera::getCurrentVideoIso, C::ISO_LIMIT).only(kHero4Family).shown_if(protune),
    open_row("Sharpness : ", &camera::getCurrentVideoSharpness, C::SHARPNESS)
        .only(kHero4BlackSilver)
        .shown_if(protune),
    // The Session's sharpness is on or off: the row switches it.
    toggle_row("Sharpness : ", &camera::getCurrentVideoSharpness, "VIDEOSHARPNESS")
        .showing_value()
        .only(kHero4Session)
        .shown_if(protune),
    open_row("EV Compensation : ", &camera::getCurrentVideoEv, C::EXPOSURE)
        .only(kHero4BlackSilver)
        .shown_if(protune),
    popup_row("Reset Protune", msg_popup::TYPE_VIDEO_RESET).only(kHero4BlackSilver).shown_if(protune),
    // "Time Lapse Video" (Black and Silver).
    open_row("Interval : ", &camera::getCurrentVideoTimelapse, C::TIMELAPSE_INTERVAL)
        .only(kHero4BlackSilver)
        .shown_if(timeLapseVideo),
    resolution(kHero4BlackSilver, timeLapseVideo),
    // "Video + Photo" (Black and Silver).
    open_row("Interval : ", &camera::getCurrentVideoInterval, C::PHOTO_INTERVAL)
        .only(kHero4BlackSilver)
        .shown_if(videoPhoto),
    resolution(kHero4BlackSilver, videoPhoto),
    frameRate(kHero4BlackSilver, videoPhoto),
    fieldOfView(kHero4BlackSilver, videoPhoto),
    lowLightRow(kHero4BlackSilver, videoPhoto),
    spotMeter(kHero4BlackSilver, videoPhoto),
    // "Looping": the six rows shown are the rows a click acts on.
    open_row("Interval : ", &camera::getCurrentVideoLooping, C::LOOPING_INTERVAL)
        .only(kHero4Family)
        .shown_if(looping),
    resolution(kHero4Family, looping),
    frameRate(kHero4Family, looping),
    fieldOfView(kHero4Family, looping),
    lowLightRow(kHero4Family, looping),
    spotMeter(kHero4Family, looping),
};

const child_menu kChildren[] = {
    {"hero4_video_setting_res", &make_menu<hero4_video_setting_res>},
    {"hero4_video_setting_fps", &make_menu<hero4_video_setting_fps>},
    {"hero4_video_setting_fov", &make_menu<hero4_video_setting_fov>},
    {"hero4_video_setting_timelapse_interval", &make_menu<hero4_video_setting_timelapse_interval>},
    {"hero4_video_setting_photo_interval", &make_menu<hero4_video_setting_photo_interval>},
    {"hero4_video_setting_looping_interval", &make_menu<hero4_video_setting_looping_interval>},
    {"hero4_video_setting_protune_white_balance", &make_menu<hero4_video_setting_protune_white_balance>},
    {"hero4_video_setting_protune_color", &make_menu<hero4_video_setting_protune_color>},
    {"hero4_video_setting_protune_iso_limit", &make_menu<hero4_video_setting_protune_iso_limit>},
    {"hero4_video_setting_protune_sharpness", &make_menu<hero4_video_setting_protune_sharpness>},
    {"hero4_video_setting_protune_exposure", &make_menu<hero4_video_setting_protune_exposure>},
};

// Title and icon of the camera's video sub-mode, set at each show; a
// sub-mode of none of the four leaves them as they are.
bool heading(const snapshot& s, QString* title, QString* icon)
{
    struct sub_mode_heading {
        const char* sub_mode;
        const char* title;
        const char* picture;
    };
    static const sub_mode_heading kHeadings[] = {
        {kVideo, "Video", "hero4_video_normal_setting.png"},
        {kTimeLapseVideo, "Time Lapse Video", "hero4_video_timelapse_setting.png"},
        {kVideoPhoto, "Video+Photo", "hero4_video_photo_setting.png"},
        {kLooping, "Looping", "hero4_video_looping_setting.png"},
    };
    const QString sub_mode = s.cam->getCurrentVideoSubMode();
    for (const sub_mode_heading& h : kHeadings) {
        if (sub_mode == QLatin1String(h.sub_mode)) {
            *title = QLatin1String(h.title);
            *icon = QStringLiteral(HERO4_PICTURES) + QLatin1String(h.picture);
            return true;
        }
    }
    return false;
}

}  // namespace

const container_spec hero4_video_setting::kSpec{
    "hero4_video_setting",         nullptr, nullptr, kRows, kChildren, heading,
    /*top_level=*/false,
    /*delete_on_close=*/false,
    /*change_settle_ms=*/1500,
    /*tells_looping_refused=*/true};

hero4_video_setting::hero4_video_setting(QWidget* parent, sharing* share)
    : menu_container(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_video_setting::sig_hide_hero4_video_setting);
}
