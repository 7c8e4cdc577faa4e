#include "hero4_quick_setting.h"

#include "camera.h"
#include "hero4_mode_setting.h"
#include "hero4_multi_setting_lists.h"
#include "hero4_photo_setting_lists.h"
#include "hero4_setting_tables.h"
#include "hero4_video_fps_list.h"
#include "hero4_video_setting_lists.h"
#include "msg_popup.h"
#include "sharing.h"

namespace {
using namespace menu;
using namespace models;
using C = hero4_quick_setting;

// ---- which sub-mode table the rows come from ---------------------------------------

// The sub-modes each family's menu opens in, by mode: the menu stays empty
// when the opener stored another pair.
struct gate {
    ModelSet family;
    const char* mode;
    const char* sub_modes[4];
};
const gate kGates[] = {
    {kHero4BlackSilver, "VIDEO", {"Video", "Time Lapse Video", "Video + Photo", "Looping"}},
    {kHero4BlackSilver, "PHOTO", {"Single", "Continuous", "Night", nullptr}},
    {kHero4BlackSilver, "MULTISHOT", {"Burst", "Time Lapse", "Night Lapse", nullptr}},
    {kHero4Session, "VIDEO", {"Video", "Looping", nullptr, nullptr}},
    {kHero4Session, "PHOTO", {"Single", nullptr, nullptr, nullptr}},
    {kHero4Session, "MULTISHOT", {"Burst", "Time Lapse", nullptr, nullptr}},
};

bool opened_in_gate(const snapshot& s, ModelSet family)
{
    for (const gate& g : kGates) {
        if (!(g.family & family).contains(s.model) || s.opened_mode != QLatin1String(g.mode))
            continue;
        for (const char* sub : g.sub_modes) {
            if (sub && s.opened_sub_mode == QLatin1String(sub))
                return true;
        }
    }
    return false;
}

// One table of rows per family and sub-mode; the camera's own sub-mode of
// the opened mode picks it.
enum sub_table : int {
    BS_VIDEO,
    BS_TIMELAPSE_VIDEO,
    BS_VIDEO_PHOTO,
    BS_LOOPING,
    BS_SINGLE,
    BS_CONTINUOUS,
    BS_NIGHT,
    BS_BURST,
    BS_TIMELAPSE,
    BS_NIGHTLAPSE,
    SE_VIDEO,
    SE_LOOPING,
    SE_SINGLE,
    SE_BURST,
    SE_TIMELAPSE,
};
struct sub_table_def {
    ModelSet family;
    const char* mode;
    const char* sub_mode;
};
const sub_table_def kSubTables[] = {
    {kHero4BlackSilver, "VIDEO", "Video"},
    {kHero4BlackSilver, "VIDEO", "Time Lapse Video"},
    {kHero4BlackSilver, "VIDEO", "Video + Photo"},
    {kHero4BlackSilver, "VIDEO", "Looping"},
    {kHero4BlackSilver, "PHOTO", "Single"},
    {kHero4BlackSilver, "PHOTO", "Continuous"},
    {kHero4BlackSilver, "PHOTO", "Night"},
    {kHero4BlackSilver, "MULTISHOT", "Burst"},
    {kHero4BlackSilver, "MULTISHOT", "Time Lapse"},
    {kHero4BlackSilver, "MULTISHOT", "Night Lapse"},
    {kHero4Session, "VIDEO", "Video"},
    {kHero4Session, "VIDEO", "Looping"},
    {kHero4Session, "PHOTO", "Single"},
    {kHero4Session, "MULTISHOT", "Burst"},
    {kHero4Session, "MULTISHOT", "Time Lapse"},
};

// The camera's sub-mode of a mode, read through that mode's getter.
QString camera_sub_mode(const snapshot& s, const QString& mode)
{
    if (mode == QLatin1String("VIDEO"))
        return s.video_sub_mode;
    if (mode == QLatin1String("PHOTO"))
        return s.photo_sub_mode;
    if (mode == QLatin1String("MULTISHOT"))
        return s.multi_sub_mode;
    return QString();
}

QString protune(const snapshot& s)
{
    if (s.opened_mode == QLatin1String("VIDEO"))
        return s.cam->getCurrentVideoProtune();
    if (s.opened_mode == QLatin1String("PHOTO"))
        return s.cam->getCurrentPhotoProtune();
    return s.cam->getCurrentMultiProtune();
}

template <sub_table T>
bool in(const snapshot& s)
{
    const sub_table_def& t = kSubTables[T];
    return s.cam && t.family.contains(s.model) && s.opened_mode == QLatin1String(t.mode) &&
           opened_in_gate(s, t.family) && camera_sub_mode(s, s.opened_mode) == QLatin1String(t.sub_mode);
}

// The Protune rows follow the Protune row while it reads "ON".
template <sub_table T>
bool protuneOn(const snapshot& s)
{
    return in<T>(s) && protune(s) == QLatin1String("ON");
}

// " (X)": the live preview cannot run at the current resolution and frame
// rate.  In playback and setting the camera gives no preview to judge.
bool noPreview(const snapshot& s)
{
    if (s.mode == QLatin1String("PLAYBACK") || s.mode == QLatin1String("SETTING"))
        return false;
    return !s.cam->isPreviewOK(s.cam->getCurrentVideoRes(), s.cam->getCurrentVideoFps());
}

bool lowLight(const snapshot& s)
{
    return s.share->is_available_hero4_low_light();
}

// ---- the rows ----------------------------------------------------------------------

// Video rows
template <sub_table T>
menu_row videoMode()
{
    return open_row("Mode : ", &camera::getCurrentVideoSubMode, C::MODE).shown_if(in<T>);
}
template <sub_table T>
menu_row resolution()
{
    return open_row("Resolution : ", &camera::getCurrentVideoSettings_RES, C::VIDEO_RES)
        .marked_when(noPreview)
        .shown_if(in<T>);
}
template <sub_table T>
menu_row fps()
{
    return open_row("FPS : ", &camera::getCurrentVideoSettings_FPS, C::VIDEO_FPS)
        .marked_when(noPreview)
        .shown_if(in<T>);
}
template <sub_table T>
menu_row fov()
{
    return open_row("FOV : ", &camera::getCurrentVideoSettings_FOV, C::VIDEO_FOV).shown_if(in<T>);
}
template <sub_table T>
menu_row videoLowLight()
{
    return toggle_row("Low Light", &camera::getCurrentVideoLowlight, "VIDEOLOWLIGHT")
        .available_if(lowLight)
        .shown_if(in<T>);
}
template <sub_table T>
menu_row videoSpot()
{
    return toggle_row("Spot Meter", &camera::getCurrentVideoSpot, "VIDEOSPOT").shown_if(in<T>);
}

const menu_row kRows[] = {
    // Black and Silver, "Video".
    videoMode<BS_VIDEO>(),
    resolution<BS_VIDEO>(),
    fps<BS_VIDEO>(),
    fov<BS_VIDEO>(),
    videoLowLight<BS_VIDEO>(),
    videoSpot<BS_VIDEO>(),
    toggle_row("Protune", &camera::getCurrentVideoProtune, "VIDEOPROTUNE").shown_if(in<BS_VIDEO>),
    open_row("White Balance : ", &camera::getCurrentVideoWb, C::VIDEO_WHITE_BALANCE)
        .shown_if(protuneOn<BS_VIDEO>),
    open_row("Color : ", &camera::getCurrentVideoColor, C::VIDEO_COLOR).shown_if(protuneOn<BS_VIDEO>),
    open_row("ISO Limit : ", &camera::getCurrentVideoIso, C::VIDEO_ISO_LIMIT).shown_if(protuneOn<BS_VIDEO>),
    open_row("Sharpness : ", &camera::getCurrentVideoSharpness, C::VIDEO_SHARPNESS)
        .shown_if(protuneOn<BS_VIDEO>),
    open_row("EV Compensation : ", &camera::getCurrentVideoEv, C::VIDEO_EXPOSURE)
        .shown_if(protuneOn<BS_VIDEO>),
    popup_row("Reset Protune", msg_popup::TYPE_VIDEO_RESET).shown_if(protuneOn<BS_VIDEO>),
    // Black and Silver, "Time Lapse Video".
    videoMode<BS_TIMELAPSE_VIDEO>(),
    open_row("Interval : ", &camera::getCurrentVideoTimelapse, C::VIDEO_TIMELAPSE_INTERVAL)
        .shown_if(in<BS_TIMELAPSE_VIDEO>),
    resolution<BS_TIMELAPSE_VIDEO>(),
    // Black and Silver, "Video + Photo".
    videoMode<BS_VIDEO_PHOTO>(),
    open_row("Interval : ", &camera::getCurrentVideoInterval, C::VIDEO_PHOTO_INTERVAL)
        .shown_if(in<BS_VIDEO_PHOTO>),
    resolution<BS_VIDEO_PHOTO>(),
    fps<BS_VIDEO_PHOTO>(),
    fov<BS_VIDEO_PHOTO>(),
    videoLowLight<BS_VIDEO_PHOTO>(),
    videoSpot<BS_VIDEO_PHOTO>(),
    // Black and Silver, "Looping".
    videoMode<BS_LOOPING>(),
    open_row("Interval : ", &camera::getCurrentVideoLooping, C::VIDEO_LOOPING_INTERVAL)
        .shown_if(in<BS_LOOPING>),
    resolution<BS_LOOPING>(),
    fps<BS_LOOPING>(),
    fov<BS_LOOPING>(),
    videoLowLight<BS_LOOPING>(),
    videoSpot<BS_LOOPING>(),
    // Session, "Video".
    videoMode<SE_VIDEO>(),
    resolution<SE_VIDEO>(),
    fps<SE_VIDEO>(),
    fov<SE_VIDEO>(),
    videoLowLight<SE_VIDEO>(),
    videoSpot<SE_VIDEO>(),
    toggle_row("Protune", &camera::getCurrentVideoProtune, "VIDEOPROTUNE").shown_if(in<SE_VIDEO>),
    open_row("ISO Limit : ", &camera::getCurrentVideoIso, C::VIDEO_ISO_LIMIT).shown_if(protuneOn<SE_VIDEO>),
    // The Session's sharpness is a switch; its label carries the value.
    toggle_row("Sharpness : ", &camera::getCurrentVideoSharpness, "VIDEOSHARPNESS")
        .showing_value()
        .shown_if(protuneOn<SE_VIDEO>),
    // Session, "Looping".
    videoMode<SE_LOOPING>(),
    open_row("Interval : ", &camera::getCurrentVideoLooping, C::VIDEO_LOOPING_INTERVAL)
        .shown_if(in<SE_LOOPING>),
    resolution<SE_LOOPING>(),
    fps<SE_LOOPING>(),
    fov<SE_LOOPING>(),
    videoLowLight<SE_LOOPING>(),
    videoSpot<SE_LOOPING>(),

    // Black and Silver, "Single".
    open_row("Mode : ", &camera::getCurrentPhotoSubMode, C::MODE).shown_if(in<BS_SINGLE>),
    open_row("Megapixels : ", &camera::getCurrentPhotoRes, C::PHOTO_MEGAPIXELS).shown_if(in<BS_SINGLE>),
    toggle_row("Spot Meter", &camera::getCurrentPhotoSpot, "PHOTOSPOT").shown_if(in<BS_SINGLE>),
    toggle_row("Protune", &camera::getCurrentPhotoProtune, "PHOTOPROTUNE").shown_if(in<BS_SINGLE>),
    open_row("Whit Balance : ", &camera::getCurrentPhotoWb, C::PHOTO_WHITE_BALANCE)
        .shown_if(protuneOn<BS_SINGLE>),
    open_row("Color : ", &camera::getCurrentPhotoColor, C::PHOTO_COLOR).shown_if(protuneOn<BS_SINGLE>),
    open_row("ISO Limit : ", &camera::getCurrentPhotoIso, C::PHOTO_ISO_LIMIT).shown_if(protuneOn<BS_SINGLE>),
    open_row("Sharpness : ", &camera::getCurrentPhotoSharpness, C::PHOTO_SHARPNESS)
        .shown_if(protuneOn<BS_SINGLE>),
    open_row("EV Compensation : ", &camera::getCurrentPhotoEv, C::PHOTO_EXPOSURE)
        .shown_if(protuneOn<BS_SINGLE>),
    popup_row("Reset Protune", msg_popup::TYPE_PHOTO_RESET).shown_if(protuneOn<BS_SINGLE>),
    // Black and Silver, "Continuous".
    open_row("Mode : ", &camera::getCurrentPhotoSubMode, C::MODE).shown_if(in<BS_CONTINUOUS>),
    open_row("Interval : ", &camera::getCurrentContinuousSettings, C::PHOTO_CONTINUOUS_INTERVAL)
        .shown_if(in<BS_CONTINUOUS>),
    open_row("Megapixels : ", &camera::getCurrentPhotoRes, C::PHOTO_MEGAPIXELS).shown_if(in<BS_CONTINUOUS>),
    toggle_row("Spot Meter", &camera::getCurrentPhotoSpot, "PHOTOSPOT").shown_if(in<BS_CONTINUOUS>),
    toggle_row("Protune", &camera::getCurrentPhotoProtune, "PHOTOPROTUNE").shown_if(in<BS_CONTINUOUS>),
    open_row("Whit Balance : ", &camera::getCurrentPhotoWb, C::PHOTO_WHITE_BALANCE)
        .shown_if(protuneOn<BS_CONTINUOUS>),
    open_row("Color : ", &camera::getCurrentPhotoColor, C::PHOTO_COLOR).shown_if(protuneOn<BS_CONTINUOUS>),
    open_row("ISO Limit : ", &camera::getCurrentPhotoIso, C::PHOTO_ISO_LIMIT)
        .shown_if(protuneOn<BS_CONTINUOUS>),
    open_row("Sharpness : ", &camera::getCurrentPhotoSharpness, C::PHOTO_SHARPNESS)
        .shown_if(protuneOn<BS_CONTINUOUS>),
    open_row("EV Compensation : ", &camera::getCurrentPhotoEv, C::PHOTO_EXPOSURE)
        .shown_if(protuneOn<BS_CONTINUOUS>),
    popup_row("Reset Protune", msg_popup::TYPE_PHOTO_RESET).shown_if(protuneOn<BS_CONTINUOUS>),
    // Black and Silver, "Night".
    open_row("Mode : ", &camera::getCurrentPhotoSubMode, C::MODE).shown_if(in<BS_NIGHT>),
    open_row("Shutter : ", &camera::getCurrentPhotoSettings_NIGHT, C::PHOTO_NIGHT_SHUTTER)
        .shown_if(in<BS_NIGHT>),
    open_row("Megapixels : ", &camera::getCurrentPhotoRes, C::PHOTO_MEGAPIXELS).shown_if(in<BS_NIGHT>),
    toggle_row("Spot Meter", &camera::getCurrentPhotoSpot, "PHOTOSPOT").shown_if(in<BS_NIGHT>),
    toggle_row("Protune", &camera::getCurrentPhotoProtune, "PHOTOPROTUNE").shown_if(in<BS_NIGHT>),
    open_row("Whit Balance : ", &camera::getCurrentPhotoWb, C::PHOTO_WHITE_BALANCE)
        .shown_if(protuneOn<BS_NIGHT>),
    open_row("Color : ", &camera::getCurrentPhotoColor, C::PHOTO_COLOR).shown_if(protuneOn<BS_NIGHT>),
    open_row("ISO Limit : ", &camera::getCurrentPhotoIso, C::PHOTO_ISO_LIMIT).shown_if(protuneOn<BS_NIGHT>),
    open_row("Sharpness : ", &camera::getCurrentPhotoSharpness, C::PHOTO_SHARPNESS)
        .shown_if(protuneOn<BS_NIGHT>),
    open_row("EV Compensation : ", &camera::getCurrentPhotoEv, C::PHOTO_EXPOSURE)
        .shown_if(protuneOn<BS_NIGHT>),
    popup_row("Reset Protune", msg_popup::TYPE_PHOTO_RESET).shown_if(protuneOn<BS_NIGHT>),
    // Session, "Single".
    open_row("Mode : ", &camera::getCurrentPhotoSubMode, C::MODE).shown_if(in<SE_SINGLE>),
    open_row("Megapixels : ", &camera::getCurrentPhotoRes, C::PHOTO_MEGAPIXELS).shown_if(in<SE_SINGLE>),
    toggle_row("Spot Meter", &camera::getCurrentPhotoSpot, "PHOTOSPOT").shown_if(in<SE_SINGLE>),

    // Black and Silver, "Burst".
    open_row("Mode : ", &camera::getCurrentMultiSubMode, C::MODE).shown_if(in<BS_BURST>),
    open_row("Rate : ", &camera::getCurrentMultiBurst, C::MULTI_BURST_RATE).shown_if(in<BS_BURST>),
    open_row("Megapixels : ", &camera::getCurrentMultiRes, C::MULTI_MEGAPIXELS).shown_if(in<BS_BURST>),
    toggle_row("Spot Meter", &camera::getCurrentMultiSpot, "MULTISPOT").shown_if(in<BS_BURST>),
    toggle_row("Protune", &camera::getCurrentMultiProtune, "MULTIPROTUNE").shown_if(in<BS_BURST>),
    open_row("Whit Balance : ", &camera::getCurrentMultiWb, C::MULTI_WHITE_BALANCE)
        .shown_if(protuneOn<BS_BURST>),
    open_row("Color : ", &camera::getCurrentMultiColor, C::MULTI_COLOR).shown_if(protuneOn<BS_BURST>),
    open_row("ISO Limit : ", &camera::getCurrentMultiIso, C::MULTI_ISO_LIMIT).shown_if(protuneOn<BS_BURST>),
    open_row("Sharpness : ", &camera::getCurrentMultiSharpness, C::MULTI_SHARPNESS)
        .shown_if(protuneOn<BS_BURST>),
    open_row("EV Compensation : ", &camera::getCurrentMultiEv, C::MULTI_EXPOSURE)
        .shown_if(protuneOn<BS_BURST>),
    popup_row("Reset Protune", msg_popup::TYPE_MULTI_RESET).shown_if(protuneOn<BS_BURST>),
    // Black and Silver, "Time Lapse".
    open_row("Mode : ", &camera::getCurrentMultiSubMode, C::MODE).shown_if(in<BS_TIMELAPSE>),
    open_row("Interval : ", &camera::getCurrentMultiTimelapse, C::MULTI_TIMELAPSE_INTERVAL)
        .shown_if(in<BS_TIMELAPSE>),
    open_row("Megapixels : ", &camera::getCurrentMultiRes, C::MULTI_MEGAPIXELS).shown_if(in<BS_TIMELAPSE>),
    toggle_row("Spot Meter", &camera::getCurrentMultiSpot, "MULTISPOT").shown_if(in<BS_TIMELAPSE>),
    toggle_row("Protune", &camera::getCurrentMultiProtune, "MULTIPROTUNE").shown_if(in<BS_TIMELAPSE>),
    open_row("Whit Balance : ", &camera::getCurrentMultiWb, C::MULTI_WHITE_BALANCE)
        .shown_if(protuneOn<BS_TIMELAPSE>),
    open_row("Color : ", &camera::getCurrentMultiColor, C::MULTI_COLOR).shown_if(protuneOn<BS_TIMELAPSE>),
    open_row("ISO Limit : ", &camera::getCurrentMultiIso, C::MULTI_ISO_LIMIT)
        .shown_if(protuneOn<BS_TIMELAPSE>),
    open_row("Sharpness : ", &camera::getCurrentMultiSharpness, C::MULTI_SHARPNESS)
        .shown_if(protuneOn<BS_TIMELAPSE>),
    open_row("EV Compensation : ", &camera::getCurrentMultiEv, C::MULTI_EXPOSURE)
        .shown_if(protuneOn<BS_TIMELAPSE>),
    popup_row("Reset Protune", msg_popup::TYPE_MULTI_RESET).shown_if(protuneOn<BS_TIMELAPSE>),
    // Black and Silver, "Night Lapse".
    open_row("Mode : ", &camera::getCurrentMultiSubMode, C::MODE).shown_if(in<BS_NIGHTLAPSE>),
    open_row("Shutter : ", &camera::getCurrentMultiNightShutter, C::MULTI_NIGHTLAPSE_SHUTTER)
        .shown_if(in<BS_NIGHTLAPSE>),
    open_row("Interval : ", &camera::getCurrentMultiNightInterval, C::MULTI_NIGHTLAPSE_INTERVAL)
        .shown_if(in<BS_NIGHTLAPSE>),
    open_row("Megapixels : ", &camera::getCurrentMultiRes, C::MULTI_MEGAPIXELS).shown_if(in<BS_NIGHTLAPSE>),
    toggle_row("Spot Meter", &camera::getCurrentMultiSpot, "MULTISPOT").shown_if(in<BS_NIGHTLAPSE>),
    toggle_row("Protune", &camera::getCurrentMultiProtune, "MULTIPROTUNE").shown_if(in<BS_NIGHTLAPSE>),
    open_row("Whit Balance : ", &camera::getCurrentMultiWb, C::MULTI_WHITE_BALANCE)
        .shown_if(protuneOn<BS_NIGHTLAPSE>),
    open_row("Color : ", &camera::getCurrentMultiColor, C::MULTI_COLOR).shown_if(protuneOn<BS_NIGHTLAPSE>),
    open_row("ISO Limit : ", &camera::getCurrentMultiIso, C::MULTI_ISO_LIMIT)
        .shown_if(protuneOn<BS_NIGHTLAPSE>),
    open_row("Sharpness : ", &camera::getCurrentMultiSharpness, C::MULTI_SHARPNESS)
        .shown_if(protuneOn<BS_NIGHTLAPSE>),
    open_row("EV Compensation : ", &camera::getCurrentMultiEv, C::MULTI_EXPOSURE)
        .shown_if(protuneOn<BS_NIGHTLAPSE>),
    popup_row("Reset Protune", msg_popup::TYPE_MULTI_RESET).shown_if(protuneOn<BS_NIGHTLAPSE>),
    // Session, "Burst" and "Time Lapse".
    open_row("Mode : ", &camera::getCurrentMultiSubMode, C::MODE).shown_if(in<SE_BURST>),
    open_row("Rate : ", &camera::getCurrentMultiBurst, C::MULTI_BURST_RATE).shown_if(in<SE_BURST>),
    open_row("Megapixels : ", &camera::getCurrentMultiRes, C::MULTI_MEGAPIXELS).shown_if(in<SE_BURST>),
    toggle_row("Spot Meter", &camera::getCurrentMultiSpot, "MULTISPOT").shown_if(in<SE_BURST>),
    open_row("Mode : ", &camera::getCurrentMultiSubMode, C::MODE).shown_if(in<SE_TIMELAPSE>),
    open_row("Interval : ", &camera::getCurrentMultiTimelapse, C::MULTI_TIMELAPSE_INTERVAL)
        .shown_if(in<SE_TIMELAPSE>),
    open_row("Megapixels : ", &camera::getCurrentMultiRes, C::MULTI_MEGAPIXELS).shown_if(in<SE_TIMELAPSE>),
    toggle_row("Spot Meter", &camera::getCurrentMultiSpot, "MULTISPOT").shown_if(in<SE_TIMELAPSE>),
};

const child_menu kChildren[] = {
    {"hero4_mode_setting", &make_menu<hero4_mode_setting>},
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
    {"hero4_photo_setting_megapixels", &make_menu<hero4_photo_setting_megapixels>},
    {"hero4_photo_setting_continuous_interval", &make_menu<hero4_photo_setting_continuous_interval>},
    {"hero4_photo_setting_night_shutter", &make_menu<hero4_photo_setting_night_shutter>},
    {"hero4_photo_setting_protune_white_balance", &make_menu<hero4_photo_setting_protune_white_balance>},
    {"hero4_photo_setting_protune_color", &make_menu<hero4_photo_setting_protune_color>},
    {"hero4_photo_setting_protune_iso_limit", &make_menu<hero4_photo_setting_protune_iso_limit>},
    {"hero4_photo_setting_protune_sharpness", &make_menu<hero4_photo_setting_protune_sharpness>},
    {"hero4_photo_setting_protune_exposure", &make_menu<hero4_photo_setting_protune_exposure>},
    {"hero4_multi_setting_megapixels", &make_menu<hero4_multi_setting_megapixels>},
    {"hero4_multi_setting_burst_rate", &make_menu<hero4_multi_setting_burst_rate>},
    {"hero4_multi_setting_timelapse_interval", &make_menu<hero4_multi_setting_timelapse_interval>},
    {"hero4_multi_setting_nightlapse_interval", &make_menu<hero4_multi_setting_nightlapse_interval>},
    {"hero4_multi_setting_nightlapse_shutter", &make_menu<hero4_multi_setting_nightlapse_shutter>},
    {"hero4_multi_setting_protune_white_balance", &make_menu<hero4_multi_setting_protune_white_balance>},
    {"hero4_multi_setting_protune_color", &make_menu<hero4_multi_setting_protune_color>},
    {"hero4_multi_setting_protune_iso_limit", &make_menu<hero4_multi_setting_protune_iso_limit>},
    {"hero4_multi_setting_protune_sharpness", &make_menu<hero4_multi_setting_protune_sharpness>},
    {"hero4_multi_setting_protune_exposure", &make_menu<hero4_multi_setting_protune_exposure>},
};

// Title and icon of the sub-mode the menu was opened in.
bool heading(const snapshot& s, QString* title, QString* icon)
{
    return hero4_tables::sub_mode_heading(s.opened_sub_mode, title, icon);
}

}  // namespace

const container_spec hero4_quick_setting::kSpec{"hero4_quick_setting",
                                                nullptr,
                                                nullptr,
                                                kRows,
                                                kChildren,
                                                heading,
                                                /*top_level=*/true,
                                                /*delete_on_close=*/true,
                                                /*change_settle_ms=*/500,
                                                /*tells_looping_refused=*/true,
                                                /*keeps_row=*/false,
                                                /*without_camera=*/false,
                                                /*click_reads_camera=*/true};

hero4_quick_setting::hero4_quick_setting(QWidget* parent, sharing* share)
    : menu_container(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_quick_setting::sig_hide_hero4_setting);
}
