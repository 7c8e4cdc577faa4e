#include "hero3_option_lists.h"

#include "camera.h"

namespace {

using namespace menu;
using namespace models;

constexpr ModelSet kBlacks = kHero3Black | kHero3PlusBlack;

// ---- photo, continuous, burst, time lapse ------------------------------------------

const option_row kPhotoRows[] = {
    option("12MP / W").only(kBlacks),
    option("11MP / W").only(kHero3Silver),
    option("10MP / W").only(kHero3PlusSilver),
    option("8MP / M").only(kHero3Silver),
    option("7MP / W").only(kBlacks | kHero3PlusSilver),
    option("7MP / M").only(kBlacks),
    option("5MP / W").only(kHero3Silver),
    option("5MP / M").only(kBlacks | kHero3PlusSilver | kHero3Silver),
};

const option_row kContinuousRows[] = {
    option("Single"),
    option("3P / 1Sec").only(kBlacks),
    option("5P / 1Sec").only(kBlacks),
    option("10P / 1Sec").only(kBlacks),
};

const option_row kBurstRows[] = {
    option("3P / 1Sec"),
    option("5P / 1Sec").only(kBlacks | kHero3PlusSilver | kHero3Silver),
    option("10P / 1Sec").only(kBlacks | kHero3PlusSilver | kHero3Silver),
    option("10P / 2Sec").only(kBlacks | kHero3Silver),
    option("30P / 1Sec").only(kBlacks | kHero3PlusSilver),
    option("30P / 2Sec").only(kBlacks),
    option("30P / 3Sec").only(kBlacks),
};

const option_row kTimelapseRows[] = {
    option("0.5Sec"), option("1Sec"),  option("2Sec"),  option("5Sec"),
    option("10Sec"),  option("30Sec"), option("60Sec"),
};

// ---- capture settings ---------------------------------------------------------------

const option_row kVideoPhotoRows[] = {
    option("OFF"), option("5Sec"), option("10Sec"), option("30Sec"), option("60Sec"),
};

const option_row kLoopingRows[] = {
    option("OFF"), option("5Min"), option("20Min"), option("60Min"), option("120Min"), option("Max"),
};

const option_row kWhiteBalanceRows[] = {
    option("Auto"), option("3000K"), option("5500K"), option("6500K"), option("Camera Raw"),
};

const option_row kColorRows[] = {option("COLOR"), option("FLAT")};

const option_row kIsoRows[] = {option("6400"), option("1600"), option("400")};

const option_row kSharpnessRows[] = {option("High"), option("Medium"), option("Low")};

const option_row kEvRows[] = {
    option("-2.0"), option("-1.5"), option("-1.0"), option("-0.5"), option("0"),
    option("0.5"),  option("1.0"),  option("1.5"),  option("2.0"),
};

// ---- setup ----------------------------------------------------------------------------

const option_row kLedRows[] = {option("OFF"), option("2"), option("4")};

const option_row kBeepRows[] = {option("OFF"), option("70%"), option("100%")};

// The camera takes the mode's name and reports it in words.
const option_row kDefaultModeRows[] = {
    option("VIDEO").shown_as("Video"),
    option("PHOTO").shown_as("Photo"),
    option("BURST").shown_as("Burst"),
    option("TIMELAPSE").shown_as("Time Lapse"),
};

QString defaultModeValue(const snapshot& s)
{
    const QString shown = s.cam->getCurrentDefaultMode();
    for (const option_row& row : kDefaultModeRows) {
        if (shown == QLatin1String(row.label))
            return QLatin1String(row.value);
    }
    return shown;
}

const option_row kVideoFormatRows[] = {option("NTSC"), option("PAL")};

// ---- video ------------------------------------------------------------------------------

const option_row kResolutionRows[] = {
    option("WVGA"),
    option("720"),
    option("960"),
    option("1080"),
    option("1440").only(kBlacks),
    option("2.7K").only(kBlacks),
    option("4K").only(kBlacks),
    option("2.7K-17:9").only(kBlacks),
    option("4K-17:9").only(kBlacks),
    option("1080 S").only(kHero3PlusBlack),
    option("720 S").only(kHero3PlusBlack),
};

const option_row kFrameRateRows[] = {
    option("12"), option("12.5"), option("15"), option("24"),  option("25"),  option("30"),
    option("48"), option("50"),   option("60"), option("100"), option("120"), option("240"),
};

const option_row kFieldOfViewRows[] = {option("W"), option("M"), option("N")};

// A value at which the camera gives no live picture, in video mode.
bool noPreviewResolution(const snapshot& s, const QString& value)
{
    return s.mode == QLatin1String("VIDEO") && !s.cam->isPreviewOK(value, s.cam->getCurrentVideoFps());
}

bool noPreviewFrameRate(const snapshot& s, const QString& value)
{
    return s.mode == QLatin1String("VIDEO") && !s.cam->isPreviewOK(s.cam->getCurrentVideoRes(), value);
}

}  // namespace

const option_list_spec hero3_photo_setting::kSpec{
    "hero3_photo_setting",
    "Photo Settings",
    ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_photo_setting.png",
    "PHOTORES",
    &camera::getCurrentPhotoSettings,
    kPhotoRows};
const option_list_spec hero3_continuous_setting::kSpec{
    "hero3_continuous_setting",
    "Continuous Settings",
    ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_top_continuous_setting.png",
    "PHOTOSPS",
    &camera::getCurrentContinuousSettings,
    kContinuousRows};
const option_list_spec hero3_burst_setting::kSpec{
    "hero3_burst_setting",
    "Burst Settings",
    ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_burst_setting.png",
    "MULTIBURST",
    &camera::getCurrentMultiBurstSettings,
    kBurstRows};
const option_list_spec hero3_timelapse_setting::kSpec{
    "hero3_timelapse_setting",
    "Time Lapse Settings",
    ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_timelapse_setting.png",
    "MULTITIMELAPSE",
    &camera::getCurrentMultiTimelapseSettings,
    kTimelapseRows};

#define CAPTURE_ICON ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_capture_setting.png"
const option_list_spec hero3_capture_setting_video_photo::kSpec{
    "hero3_capture_setting_video_photo", "Video+Photo",  CAPTURE_ICON, "SIMULTANEOUS",
    &camera::getCurrentSimultaneous,     kVideoPhotoRows};
const option_list_spec hero3_capture_setting_looping_video::kSpec{
    "hero3_capture_setting_looping_video", "Looping",   CAPTURE_ICON, "LOOPINGVIDEO",
    &camera::getCurrentLoopingVideo,       kLoopingRows};
const option_list_spec hero3_capture_setting_protune_white_balance::kSpec{
    "hero3_capture_setting_protune_white_balance",
    "White Balance",
    CAPTURE_ICON,
    "WB",
    &camera::getCurrentWhiteBalance,
    kWhiteBalanceRows};
const option_list_spec hero3_capture_setting_protune_color::kSpec{"hero3_capture_setting_protune_color",
                                                                  "Color",
                                                                  CAPTURE_ICON,
                                                                  "COLOR",
                                                                  &camera::getCurrentColor,
                                                                  kColorRows};
const option_list_spec hero3_capture_setting_protune_iso_limit::kSpec{
    "hero3_capture_setting_protune_iso_limit",
    "ISO Limit",
    CAPTURE_ICON,
    "ISO",
    &camera::getCurrentIso,
    kIsoRows};
const option_list_spec hero3_capture_setting_protune_sharpness::kSpec{
    "hero3_capture_setting_protune_sharpness",
    "Sharpness",
    CAPTURE_ICON,
    "SHARPNESS",
    &camera::getCurrentSharpness,
    kSharpnessRows};
const option_list_spec hero3_capture_setting_protune_exposure::kSpec{"hero3_capture_setting_protune_exposure",
                                                                     "EV Compensation",
                                                                     CAPTURE_ICON,
                                                                     "EV",
                                                                     &camera::getCurrentEv,
                                                                     kEvRows};
#undef CAPTURE_ICON

#define SETUP_ICON ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_setup.png"
const option_list_spec hero3_setup_leds::kSpec{"hero3_setup_leds",     "LEDs",  SETUP_ICON, "LED",
                                               &camera::getCurrentLed, kLedRows};
const option_list_spec hero3_setup_beeps::kSpec{
    "hero3_setup_beeps", "Beeps", SETUP_ICON, "BEEPSOUND", &camera::getCurrentBeepVolume, kBeepRows};
const option_list_spec hero3_setup_default_mode::kSpec{
    "hero3_setup_default_mode", "Default Mode",  SETUP_ICON, "DEFAULTMODE",
    &defaultModeValue,          kDefaultModeRows};
const option_list_spec hero3_setup_video_format::kSpec{
    "hero3_setup_video_format", "Video Format",  SETUP_ICON, "VIDEOOUT",
    &camera::getCurrentCvbs,    kVideoFormatRows};
#undef SETUP_ICON

#define VIDEO_ICON ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_video_setting.png"
const option_list_spec hero3_video_setting_res::kSpec{
    "hero3_video_setting_res",   "Resolution",    VIDEO_ICON,          "VIDEORES",
    &camera::getCurrentVideoRes, kResolutionRows, &noPreviewResolution};
const option_list_spec hero3_video_setting_fps::kSpec{
    "hero3_video_setting_fps",   "Frame Per Second", VIDEO_ICON,         "VIDEOFPS",
    &camera::getCurrentVideoFps, kFrameRateRows,     &noPreviewFrameRate};
const option_list_spec hero3_video_setting_fov::kSpec{
    "hero3_video_setting_fov",   "Field Of View", VIDEO_ICON, "VIDEOFOV",
    &camera::getCurrentVideoFov, kFieldOfViewRows};
#undef VIDEO_ICON

hero3_photo_setting::hero3_photo_setting(QWidget* parent, sharing* share) : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero3_photo_setting::sig_hide_hero3_photo_setting);
    connect(this, &table_menu::sig_menu_changed, this, &hero3_photo_setting::sig_change_hero3_photo_setting);
}

hero3_continuous_setting::hero3_continuous_setting(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_continuous_setting::sig_hide_hero3_continuous_setting);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_continuous_setting::sig_change_hero3_continuous_setting);
}

hero3_burst_setting::hero3_burst_setting(QWidget* parent, sharing* share) : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero3_burst_setting::sig_hide_hero3_burst_setting);
    connect(this, &table_menu::sig_menu_changed, this, &hero3_burst_setting::sig_change_hero3_burst_setting);
}

hero3_timelapse_setting::hero3_timelapse_setting(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_timelapse_setting::sig_hide_hero3_timelapse_setting);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_timelapse_setting::sig_change_hero3_timelapse_setting);
}

hero3_capture_setting_video_photo::hero3_capture_setting_video_photo(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_capture_setting_video_photo::sig_hide_hero3_capture_setting_video_photo);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_capture_setting_video_photo::sig_change_hero3_capture_setting_video_photo);
}

hero3_capture_setting_looping_video::hero3_capture_setting_looping_video(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_capture_setting_looping_video::sig_hide_hero3_capture_setting_looping_video);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_capture_setting_looping_video::sig_change_hero3_capture_setting_looping_video);
}

hero3_capture_setting_protune_white_balance::hero3_capture_setting_protune_white_balance(QWidget* parent,
                                                                                         sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(
        this, &table_menu::sig_menu_hidden, this,
        &hero3_capture_setting_protune_white_balance::sig_hide_hero3_capture_setting_protune_white_balance);
    connect(
        this, &table_menu::sig_menu_changed, this,
        &hero3_capture_setting_protune_white_balance::sig_change_hero3_capture_setting_protune_white_balance);
}

hero3_capture_setting_protune_color::hero3_capture_setting_protune_color(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_capture_setting_protune_color::sig_hide_hero3_capture_setting_protune_color);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_capture_setting_protune_color::sig_change_hero3_capture_setting_protune_color);
}

hero3_capture_setting_protune_iso_limit::hero3_capture_setting_protune_iso_limit(QWidget* parent,
                                                                                 sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_capture_setting_protune_iso_limit::sig_hide_hero3_capture_setting_protune_iso_limit);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_capture_setting_protune_iso_limit::sig_change_hero3_capture_setting_protune_iso_limit);
}

hero3_capture_setting_protune_sharpness::hero3_capture_setting_protune_sharpness(QWidget* parent,
                                                                                 sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_capture_setting_protune_sharpness::sig_hide_hero3_capture_setting_protune_sharpness);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_capture_setting_protune_sharpness::sig_change_hero3_capture_setting_protune_sharpness);
}

hero3_capture_setting_protune_exposure::hero3_capture_setting_protune_exposure(QWidget* parent,
                                                                               sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_capture_setting_protune_exposure::sig_hide_hero3_capture_setting_protune_exposure);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_capture_setting_protune_exposure::sig_change_hero3_capture_setting_protune_exposure);
}

hero3_setup_leds::hero3_setup_leds(QWidget* parent, sharing* share) : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero3_setup_leds::sig_hide_hero3_setup_leds);
    connect(this, &table_menu::sig_menu_changed, this, &hero3_setup_leds::sig_change_hero3_setup_leds);
}

hero3_setup_beeps::hero3_setup_beeps(QWidget* parent, sharing* share) : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero3_setup_beeps::sig_hide_hero3_setup_beeps);
    connect(this, &table_menu::sig_menu_changed, this, &hero3_setup_beeps::sig_change_hero3_setup_beeps);
}

hero3_setup_default_mode::hero3_setup_default_mode(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_setup_default_mode::sig_hide_hero3_setup_default_mode);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_setup_default_mode::sig_change_hero3_setup_default_mode);
}

hero3_setup_video_format::hero3_setup_video_format(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_setup_video_format::sig_hide_hero3_setup_video_format);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_setup_video_format::sig_change_hero3_setup_video_format);
}

hero3_video_setting_res::hero3_video_setting_res(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_video_setting_res::sig_hide_hero3_video_setting_res);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_video_setting_res::sig_change_hero3_video_setting_res);
}

hero3_video_setting_fps::hero3_video_setting_fps(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_video_setting_fps::sig_hide_hero3_video_setting_fps);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_video_setting_fps::sig_change_hero3_video_setting_fps);
}

hero3_video_setting_fov::hero3_video_setting_fov(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero3_video_setting_fov::sig_hide_hero3_video_setting_fov);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero3_video_setting_fov::sig_change_hero3_video_setting_fov);
}
