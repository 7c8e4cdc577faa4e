/*
 * Defines the specs of the single-choice lists under the HERO3 settings. Each spec pairs a name, a
 * title, a picture, the setting's keyword, a getter for the camera's current value and its rows,
 * and each row names the models that see it. The photo, continuous, burst and time-lapse rows are
 * copied at compile time from shared tables. The three video lists have no fixed rows and build
 * theirs per snapshot through the shared video builders. Each constructor hands its spec to
 * option_list and re-emits the base class's hidden and changed signals under the class's own
 * names.
 */
#include "hero3_option_lists.h"

#include "camera.h"
#include "hero3_option_rows.h"
#include "hero3_video_tables.h"

namespace {

using namespace menu;
using namespace models;

// Every list offers its values on the HERO3 family only: any other model, or
// none, gets an empty list.
constexpr ModelSet kFamily = kHero3Family;

// Unlike the macro in the menu files, this one appends the .png extension itself, so callers pass
// bare names.
#define PICTURE(name) ":/gopro_setting/resource/gopro_setting/hero3_setting/" name ".png"

// ---- photo, continuous, burst, time lapse ------------------------------------------

// The rows both programs offer alike (hero3_option_rows.h), as option rows.
template <std::size_t N>
struct shared_rows {
    // An array wrapper, so that a constexpr function can return the converted rows by value.
    option_row rows[N];
};

// Converts each shared row into an option row with the same text and model set, at compile time. N
// comes from the shared array, so the copy always has the same length and order as the original.
template <std::size_t N>
constexpr shared_rows<N> optionsOf(const hero3_rows::row (&shared)[N])
{
    // Value-initialized, so every element is defined before the loop overwrites it.
    shared_rows<N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out.rows[i] = option(shared[i].text).only(shared[i].models);
    return out;
}

// These are computed during compilation, so the specs below can point at the rows without
// depending on the order of runtime initialization.
constexpr auto kPhotoRows = optionsOf(hero3_rows::kPhotoResolution);
constexpr auto kContinuousRows = optionsOf(hero3_rows::kContinuousRate);
constexpr auto kBurstRows = optionsOf(hero3_rows::kBurstRate);
constexpr auto kTimelapseRows = optionsOf(hero3_rows::kTimelapseInterval);

// ---- capture settings ---------------------------------------------------------------

const option_row kVideoPhotoRows[] = {
    option("OFF").only(kHero3Blacks),   option("5Sec").only(kHero3Blacks),
    option("10Sec").only(kHero3Blacks), option("30Sec").only(kHero3Blacks),
    option("60Sec").only(kHero3Blacks),
};

// "Max" right after "OFF".
const option_row kLoopingRows[] = {
    option("OFF").only(kFamily),   option("Max").only(kFamily),   option("5Min").only(kFamily),
    option("20Min").only(kFamily), option("60Min").only(kFamily), option("120Min").only(kFamily),
};

// White balance is the only Protune option shared by kHero3Blacks and kHero3Silver, the same
// models the capture menu gives its White Balance row.
constexpr ModelSet kWhiteBalanceModels = kHero3Blacks | kHero3Silver;
const option_row kWhiteBalanceRows[] = {
    option("Auto").only(kWhiteBalanceModels),       option("3000K").only(kWhiteBalanceModels),
    option("5500K").only(kWhiteBalanceModels),      option("6500K").only(kWhiteBalanceModels),
    option("Camera Raw").only(kWhiteBalanceModels),
};

// The other Protune options are the HERO3+ Black's alone.
const option_row kColorRows[] = {option("COLOR").only(kHero3PlusBlack), option("FLAT").only(kHero3PlusBlack)};

// From the highest limit to the lowest.
const option_row kIsoRows[] = {
    option("6400").only(kHero3PlusBlack),
    option("1600").only(kHero3PlusBlack),
    option("400").only(kHero3PlusBlack),
};

// "Low" before "Medium".
const option_row kSharpnessRows[] = {
    option("High").only(kHero3PlusBlack),
    option("Low").only(kHero3PlusBlack),
    option("Medium").only(kHero3PlusBlack),
};

// Nine steps of 0.5 from -2.0 to 2.0, with zero written as 0.
const option_row kEvRows[] = {
    option("-2.0").only(kHero3PlusBlack), option("-1.5").only(kHero3PlusBlack),
    option("-1.0").only(kHero3PlusBlack), option("-0.5").only(kHero3PlusBlack),
    option("0").only(kHero3PlusBlack),    option("0.5").only(kHero3PlusBlack),
    option("1.0").only(kHero3PlusBlack),  option("1.5").only(kHero3PlusBlack),
    option("2.0").only(kHero3PlusBlack),
};

// ---- setup ----------------------------------------------------------------------------

// From the most to the least.
const option_row kLedRows[] = {option("4").only(kFamily), option("2").only(kFamily),
                               option("OFF").only(kFamily)};

// Volume from loudest to off, following the same most-to-least order as the LED rows.
const option_row kBeepRows[] = {
    option("100%").only(kFamily),
    option("70%").only(kFamily),
    option("OFF").only(kFamily),
};

// The rows show and send the command words; the camera reports the modes in
// words of its own ("Time Lapse"), which mark the row and decide whether a
// choice differs.
const option_row kDefaultModeRows[] = {
    option("VIDEO").only(kFamily),
    option("PHOTO").only(kFamily),
    option("BURST").only(kFamily),
    option("TIMELAPSE").only(kFamily),
};
// Parallel to kDefaultModeRows: entry i is how the camera reports the mode that row i stands for.
const char* const kDefaultModeReports[] = {"Video", "Photo", "Burst", "Time Lapse"};
// Keeps the two arrays the same length, so an index valid in one is valid in the other.
static_assert(std::size(kDefaultModeReports) == std::size(kDefaultModeRows), "one report per row");

// The camera's default mode as the command word of its row; the report
// itself when no row has it.
QString defaultModeValue(const snapshot& s)
{
    // Example: a report of Time Lapse matches entry 3 and returns TIMELAPSE, the word of the
    // fourth row. A report that matches no entry, an empty one included, comes back unchanged.
    const QString reported = s.cam->getCurrentDefaultMode();
    // A linear scan over the entries, where the first exact, case-sensitive match wins.
    for (std::size_t i = 0; i < std::size(kDefaultModeRows); ++i) {
        if (reported == QLatin1String(kDefaultModeReports[i]))
            return QLatin1String(kDefaultModeRows[i].value);
    }
    return reported;
}

const option_row kVideoFormatRows[] = {option("NTSC").only(kFamily), option("PAL").only(kFamily)};

// The video lists build their rows through hero3_video_tables.h, from the
// tables both programs share.
option_list_spec videoSpec(const char* name, const char* title, const char* icon, const char* keyword,
                           text_source current,
                           QVector<shown_row> (*build)(const option_list_spec&, const snapshot&))
{
    // The spec starts with no fixed rows, and built_by attaches the function that produces the
    // shown rows from the spec and a snapshot.
    return option_list_spec{name, title, icon, keyword, current, {}}.built_by(build);
}

}  // namespace

// Each spec pairs its keyword with the getter whose report marks the current row. The photo-family
// specs point at the compile-time copies above.
const option_list_spec hero3_photo_setting::kSpec{"hero3_photo_setting",          "Photo Settings",
                                                  PICTURE("hero3_photo_setting"), "PHOTORES",
                                                  &camera::getCurrentPhotoRes,    kPhotoRows.rows};
const option_list_spec hero3_continuous_setting::kSpec{"hero3_continuous_setting",
                                                       "Continuous Settings",
                                                       PICTURE("hero3_continuous_setting"),
                                                       "PHOTOSPS",
                                                       &camera::getCurrentContinuousSettings,
                                                       kContinuousRows.rows};
const option_list_spec hero3_burst_setting::kSpec{"hero3_burst_setting",
                                                  "Burst Settings",
                                                  PICTURE("hero3_burst_setting"),
                                                  "MULTIBURST",
                                                  &camera::getCurrentBurstSettings,
                                                  kBurstRows.rows};
const option_list_spec hero3_timelapse_setting::kSpec{"hero3_timelapse_setting",
                                                      "Time Lapse Settings",
                                                      PICTURE("hero3_timelapse_setting"),
                                                      "MULTITIMELAPSE",
                                                      &camera::getCurrentTimelapseSettings,
                                                      kTimelapseRows.rows};

// Video+Photo rows exist only for kHero3Blacks, so the list is empty on any other model.
const option_list_spec hero3_capture_setting_video_photo::kSpec{"hero3_capture_setting_video_photo",
                                                                "Video + Photo",
                                                                PICTURE("hero3_capture_setting_video_photo"),
                                                                "SIMULTANEOUS",
                                                                &camera::getCurrentSimultaneous,
                                                                kVideoPhotoRows};
// Its rows cover all of kHero3Family; the capture menu decides which models may open the list.
const option_list_spec hero3_capture_setting_looping_video::kSpec{
    "hero3_capture_setting_looping_video",
    "Looping Video",
    PICTURE("hero3_capture_setting_looping_video"),
    "LOOPINGVIDEO",
    &camera::getCurrentLoopingVideo,
    kLoopingRows};
const option_list_spec hero3_capture_setting_protune_white_balance::kSpec{
    "hero3_capture_setting_protune_white_balance",
    "White Balance",
    PICTURE("hero3_capture_setting_protune_white_balance"),
    "WB",
    &camera::getCurrentWhiteBalance,
    kWhiteBalanceRows};
// In the Color, ISO, Sharpness and EV lists, every row is limited to kHero3PlusBlack, so each of
// these lists is empty on other models.
const option_list_spec hero3_capture_setting_protune_color::kSpec{
    "hero3_capture_setting_protune_color",
    "Color",
    PICTURE("hero3_capture_setting_protune_color"),
    "COLOR",
    &camera::getCurrentColor,
    kColorRows};
const option_list_spec hero3_capture_setting_protune_iso_limit::kSpec{
    "hero3_capture_setting_protune_iso_limit",
    "ISO Limit",
    PICTURE("hero3_capture_setting_protune_iso_limit"),
    "ISO",
    &camera::getCurrentIso,
    kIsoRows};
const option_list_spec hero3_capture_setting_protune_sharpness::kSpec{
    "hero3_capture_setting_protune_sharpness",
    "Sharpness",
    PICTURE("hero3_capture_setting_protune_sharpness"),
    "SHARPNESS",
    &camera::getCurrentSharpness,
    kSharpnessRows};
const option_list_spec hero3_capture_setting_protune_exposure::kSpec{
    "hero3_capture_setting_protune_exposure",
    "EV Compensation",
    PICTURE("hero3_capture_setting_protune_exposure"),
    "EV",
    &camera::getCurrentEv,
    kEvRows};

// The LEDs, Beeps and Video Format lists read plain camera getters, and all their rows apply to
// kHero3Family.
const option_list_spec hero3_setup_leds::kSpec{
    "hero3_setup_leds", "LEDs", PICTURE("hero3_setup_leds"), "LED", &camera::getCurrentLed, kLedRows};
const option_list_spec hero3_setup_beeps::kSpec{"hero3_setup_beeps",           "Beeps",
                                                PICTURE("hero3_setup_beeps"),  "BEEPSOUND",
                                                &camera::getCurrentBeepVolume, kBeepRows};
// Reads through defaultModeValue rather than the raw report, so the camera's own wording maps onto
// a row's command word.
const option_list_spec hero3_setup_default_mode::kSpec{
    "hero3_setup_default_mode", "Default Mode",  PICTURE("hero3_setup_default_mode"), "DEFAULTMODE",
    &defaultModeValue,          kDefaultModeRows};
const option_list_spec hero3_setup_video_format::kSpec{
    "hero3_setup_video_format", "Video Format",  PICTURE("hero3_setup_video_format"), "VIDEOOUT",
    &camera::getCurrentCvbs,    kVideoFormatRows};

// The resolution list's picture is not named after its class.
const option_list_spec hero3_video_setting_res::kSpec =
    videoSpec("hero3_video_setting_res", "Resolution", PICTURE("hero3_video_setting_resolution"), "VIDEORES",
              &camera::getCurrentVideoRes, &hero3_video::buildResolutions);
// Frame rate and field of view are built per snapshot like resolution, each by its own hero3_video
// builder.
const option_list_spec hero3_video_setting_fps::kSpec =
    videoSpec("hero3_video_setting_fps", "Frame Per Second", PICTURE("hero3_video_setting_fps"), "VIDEOFPS",
              &camera::getCurrentVideoFps, &hero3_video::buildFrameRates);
const option_list_spec hero3_video_setting_fov::kSpec =
    videoSpec("hero3_video_setting_fov", "Field Of View", PICTURE("hero3_video_setting_fov"), "VIDEOFOV",
              &camera::getCurrentVideoFov, &hero3_video::buildFieldsOfView);

#undef PICTURE

// Each constructor passes its class's spec to option_list and forwards the base class's hidden and
// changed signals to signals named after the class. Whoever opens a list connects to those named
// signals.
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

// The setup lists follow the same constructor pattern as the lists above.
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

// The three video lists share this pattern too. Their rows differ from one showing to the next
// only because the spec's build function takes each snapshot.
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
