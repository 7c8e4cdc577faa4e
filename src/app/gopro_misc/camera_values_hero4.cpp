/*
 * Holds the HERO4 value rows and builds the tables on them, including field of view and
 * time-lapse, which the HERO3 functions also use. It implements the HERO4 conversion functions of
 * camera for video, photo and multi-shot settings. Each _to_uint function looks a display text up
 * in one table and answers 99 for a missing text, except video resolution, which answers 65535.
 * Each _to_string function reads one status-table entry through getCameraInfo and shows its text,
 * or "undefined". Photo and multi-shot resolution pick their table from the connected model on
 * each call, so they follow the model entry of the status table.
 */
#include "camera_values_hero4.h"

#include "camera_option_tables.h"
#include "camera_values.h"
#include "this_program.h"

namespace camera_tables {

namespace {

// Codes 0 and 3 are not used: "4K" is 1 and "2.7K" is 4, and a reported 3 shows "undefined".
const ValueText kVideoResRows[] = {{"4K", 1},       {"4K S", 2},   {"2.7K", 4},   {"2.7K S", 5},
                                   {"2.7K-4:3", 6}, {"1440", 7},   {"1080 S", 8}, {"1080", 9},
                                   {"960", 10},     {"720 S", 11}, {"720", 12},   {"WVGA", 13}};
// Codes run from the fastest rate down: "240" is 0, "30" is 8 and "12.5" is 12.
const ValueText kVideoFpsRows[] = {{"240", 0}, {"120", 1}, {"100", 2},  {"90", 3}, {"80", 4},
                                   {"60", 5},  {"50", 6},  {"48", 7},   {"30", 8}, {"25", 9},
                                   {"24", 10}, {"15", 11}, {"12.5", 12}};
// Shared with every HERO3 model: "W" is 0, "M" is 1 and "N" is 2.
const ValueText kFovRows[] = {{"W", 0}, {"M", 1}, {"N", 2}};
// Starts at 1, so a reported 0 shows "undefined".
const ValueText kVideoPhotoIntervalRows[] = {{"5Sec", 1}, {"10Sec", 2}, {"30Sec", 3}, {"60Sec", 4}};
// Codes here are row positions, unlike kTimelapse below: "5Sec" is 3 in this table and 5 there.
const ValueText kVideoTimelapseRows[] = {{"0.5Sec", 0}, {"1Sec", 1},  {"2Sec", 2}, {"5Sec", 3},
                                         {"10Sec", 4},  {"30Sec", 5}, {"60Sec", 6}};
const ValueText kLoopingRows[] = {{"Max", 0}, {"5Min", 1}, {"20Min", 2}, {"60Min", 3}, {"120Min", 4}};
// Row order follows the codes, not the ISO values: "400" is 2 and "3200" is 3.
const ValueText kVideoIsoRows[] = {{"6400", 0}, {"1600", 1}, {"400", 2}, {"3200", 3}, {"800", 4}};
// The video rows add "OFF" and "ON" at 3 and 4; the photo sharpness rows stop at "Low", so "ON"
// gets 99 in the photo and multi-shot functions.
const ValueText kVideoSharpnessRows[] = {{"High", 0}, {"Medium", 1, "M"}, {"Low", 2}, {"OFF", 3}, {"ON", 4}};

const ValueText kWhiteBalanceRows[] = {{"Auto", 0}, {"3000K", 1}, {"5500K", 2}, {"6500K", 3}, {"Native", 4}};
// Codes run from +2.0 down in half steps, so "0" is 4 and "-2.0" is 8.
const ValueText kEvRows[] = {{"+2.0", 0}, {"+1.5", 1}, {"+1.0", 2}, {"+0.5", 3}, {"0", 4},
                             {"-0.5", 5}, {"-1.0", 6}, {"-1.5", 7}, {"-2.0", 8}};
// Photo and multi-shot ISO use these four rows, while video ISO has its own, so "1600" gets 99 in
// the photo and multi-shot functions.
const ValueText kPhotoIsoRows[] = {{"800", 0}, {"400", 1}, {"200", 2}, {"100", 3}};
const ValueText kPhotoSharpnessRows[] = {{"High", 0}, {"Medium", 1, "M"}, {"Low", 2}};

// Codes are row positions, not pictures per second as on a HERO3: "5P / 1Sec" is 1 here and 5
// there.
const ValueText kContinuousRows[] = {{"3P / 1Sec", 0}, {"5P / 1Sec", 1}, {"10P / 1Sec", 2}};
// Shared by the photo night shutter and the multi-shot night-lapse shutter.
const ValueText kNightShutterRows[] = {{"Auto", 0},  {"2Sec", 1},  {"5Sec", 2}, {"10Sec", 3},
                                       {"15Sec", 4}, {"20Sec", 5}, {"30Sec", 6}};
// Codes equal the seconds, with 0 for "0.5Sec", so "30Sec" is 30. The HERO3 blocks and the HERO4
// multi-shot time-lapse both use it.
const ValueText kTimelapseRows[] = {{"0.5Sec", 0}, {"1Sec", 1},   {"2Sec", 2},  {"5Sec", 5},
                                    {"10Sec", 10}, {"30Sec", 30}, {"60Sec", 60}};
// Nine rows against seven on a HERO3 BLACK: "30P / 1Sec" is 5 here and 4 there.
const ValueText kBurstRows[] = {{"3P / 1Sec", 0},  {"5P / 1Sec", 1},  {"10P / 1Sec", 2},
                                {"10P / 2Sec", 3}, {"10P / 3Sec", 4}, {"30P / 1Sec", 5},
                                {"30P / 2Sec", 6}, {"30P / 3Sec", 7}, {"30P / 6Sec", 8}};
// The two programs show continuous night-lapse in different words; both
// send the same one.
constexpr PerProgram<const char*> kNightContinuous{"Continuous", "Cont"};
// Codes equal the interval in seconds: "2Min" is 120 and "60Min" is 3600. The first row's text
// comes from thisProgram() while this array is initialized, so it stays fixed for the run.
const ValueText kNightIntervalRows[] = {{kNightContinuous.of(thisProgram()), 0, "CONTINUOUS"},
                                        {"4Sec", 4},
                                        {"5Sec", 5},
                                        {"10Sec", 10},
                                        {"15Sec", 15},
                                        {"20Sec", 20},
                                        {"30Sec", 30},
                                        {"1Min", 60},
                                        {"2Min", 120},
                                        {"5Min", 300},
                                        {"30Min", 1800},
                                        {"60Min", 3600}};
#undef OMBRA_NIGHT_CONTINUOUS

const ValueText kPhotoResFullRows[] = {{"12MP / W", 0}, {"7MP / W", 1}, {"7MP / M", 2}, {"5MP / M", 3}};
// For models other than a BLACK or SILVER: "8MP / W" shares code 0 with the full table's "12MP /
// W", and codes 1 and 2 show "undefined".
const ValueText kPhotoResShortRows[] = {{"8MP / W", 0}, {"5MP / M", 3}};

}  // namespace

const ValueTable kHero4VideoRes(kVideoResRows);
const ValueTable kHero4VideoFps(kVideoFpsRows);
const ValueTable kFieldOfView(kFovRows);
const ValueTable kHero4VideoPhotoInterval(kVideoPhotoIntervalRows);
const ValueTable kHero4VideoTimelapse(kVideoTimelapseRows);
const ValueTable kHero4Looping(kLoopingRows);
const ValueTable kHero4VideoIso(kVideoIsoRows);
const ValueTable kHero4VideoSharpness(kVideoSharpnessRows);

const ValueTable kHero4WhiteBalance(kWhiteBalanceRows);
const ValueTable kHero4Ev(kEvRows);
const ValueTable kHero4PhotoIso(kPhotoIsoRows);
const ValueTable kHero4PhotoSharpness(kPhotoSharpnessRows);

const ValueTable kHero4Continuous(kContinuousRows);
const ValueTable kHero4NightShutter(kNightShutterRows);
const ValueTable kTimelapse(kTimelapseRows);
const ValueTable kHero4Burst(kBurstRows);
const ValueTable kHero4NightInterval(kNightIntervalRows);

const ValueTable kHero4PhotoResFull(kPhotoResFullRows);
const ValueTable kHero4PhotoResShort(kPhotoResShortRows);

}  // namespace camera_tables

// ---- the HERO4 table functions of `camera` ------------------------------------

using namespace camera_tables;
using camera_values::kHero4NoCode;
using camera_values::shownText;

namespace {

unsigned hero4Code(const ValueTable& table, const QString& text)
{
    // A text missing from the table gives kHero4NoCode, 99.
    return unsigned(table.code(text, int(kHero4NoCode)));
}

}  // namespace

const ValueTable& camera_values::hero4PhotoResTable(const camera& c)
{
    // Checked on each call, so the table follows the model entry; whenever isModel answers false,
    // the two-row table is used.
    if (c.isModel(models::kHero4BlackSilver))
        return kHero4PhotoResFull;
    return kHero4PhotoResShort;
}

unsigned camera::gopro4_video_res_to_uint(QString text) const
{
    // The one HERO4 table that answers 65535 rather than 99.
    return unsigned(kHero4VideoRes.code(text, camera_values::kNoCode));
}
QString camera::gopro4_video_res_to_string() const
{
    return shownText(*this, kHero4VideoRes, TAP_VIDEO_RESOLUTION);
}
unsigned camera::gopro4_video_fps_to_uint(QString text) const
{
    return hero4Code(kHero4VideoFps, text);
}
QString camera::gopro4_video_fps_to_string() const
{
    return shownText(*this, kHero4VideoFps, TAP_VIDEO_FPS);
}
unsigned camera::gopro4_video_fov_to_uint(QString text) const
{
    return hero4Code(kFieldOfView, text);
}
QString camera::gopro4_video_fov_to_string() const
{
    return shownText(*this, kFieldOfView, TAP_VIDEO_FOV);
}
unsigned camera::gopro4_video_plus_photo_interval_to_uint(QString text) const
{
    return hero4Code(kHero4VideoPhotoInterval, text);
}
// Video-plus-photo interval: code 2 reads "10Sec".
QString camera::gopro4_video_plus_photo_interval_to_string() const
{
    return shownText(*this, kHero4VideoPhotoInterval, TAP_VIDEO_PHOTO_INTERVAL);
}
unsigned camera::gopro4_video_plus_timelapse_interval_to_uint(QString text) const
{
    return hero4Code(kHero4VideoTimelapse, text);
}
QString camera::gopro4_video_plus_timelapse_interval_to_string() const
{
    return shownText(*this, kHero4VideoTimelapse, TAP_VIDEO_TIMELAPSE_INTERVAL);
}
unsigned camera::gopro4_video_looping_to_uint(QString text) const
{
    return hero4Code(kHero4Looping, text);
}
QString camera::gopro4_video_looping_to_string() const
{
    // Looping code 0 reads "Max", and code 4 reads "120Min".
    return shownText(*this, kHero4Looping, TAP_VIDEO_LOOPING_INTERVAL);
}
// Low light, spot meter and protune, in every mode, all read through the shared kOffOn table.
unsigned camera::gopro4_video_low_light_to_uint(QString text) const
{
    return hero4Code(kOffOn, text);
}
QString camera::gopro4_video_low_light_to_string() const
{
    return shownText(*this, kOffOn, TAP_VIDEO_LOWLIGHT);
}
unsigned camera::gopro4_video_spot_meter_to_uint(QString text) const
{
    return hero4Code(kOffOn, text);
}
QString camera::gopro4_video_spot_meter_to_string() const
{
    return shownText(*this, kOffOn, TAP_VIDEO_SPOTMETER);
}
unsigned camera::gopro4_video_protune_to_uint(QString text) const
{
    return hero4Code(kOffOn, text);
}
QString camera::gopro4_video_protune_to_string() const
{
    return shownText(*this, kOffOn, TAP_VIDEO_PROTUNE);
}
unsigned camera::gopro4_video_protune_white_balance_to_uint(QString text) const
{
    return hero4Code(kHero4WhiteBalance, text);
}
QString camera::gopro4_video_protune_white_balance_to_string() const
{
    return shownText(*this, kHero4WhiteBalance, TAP_VIDEO_PROTUNE_WB);
}
// Video, photo and multi-shot protune color all use kProtuneColor, each reading its own entry.
unsigned camera::gopro4_video_protune_color_to_uint(QString text) const
{
    return hero4Code(kProtuneColor, text);
}
QString camera::gopro4_video_protune_color_to_string() const
{
    return shownText(*this, kProtuneColor, TAP_VIDEO_PROTUNE_COLOR);
}
unsigned camera::gopro4_video_protune_iso_limit_to_uint(QString text) const
{
    return hero4Code(kHero4VideoIso, text);
}
QString camera::gopro4_video_protune_iso_limit_to_string() const
{
    return shownText(*this, kHero4VideoIso, TAP_VIDEO_PROTUNE_ISO);
}
unsigned camera::gopro4_video_protune_sharpness_to_uint(QString text) const
{
    return hero4Code(kHero4VideoSharpness, text);
}
QString camera::gopro4_video_protune_sharpness_to_string() const
{
    return shownText(*this, kHero4VideoSharpness, TAP_VIDEO_PROTUNE_SHARPNESS);
}
unsigned camera::gopro4_video_protune_ev_comp_to_uint(QString text) const
{
    return hero4Code(kHero4Ev, text);
}
QString camera::gopro4_video_protune_ev_comp_to_string() const
{
    return shownText(*this, kHero4Ev, TAP_VIDEO_PROTUNE_EV);
}

unsigned camera::gopro4_photo_res_to_uint(QString text) const
{
    // Photo and multi-shot resolution share this table but read different status entries.
    return hero4Code(camera_values::hero4PhotoResTable(*this), text);
}
QString camera::gopro4_photo_res_to_string() const
{
    return shownText(*this, camera_values::hero4PhotoResTable(*this), TAP_PHOTO_RESOLUTION);
}
unsigned camera::gopro4_photo_continuous_to_uint(QString text) const
{
    return hero4Code(kHero4Continuous, text);
}
// Reads the continuous-rate entry: code 2 shows "10P / 1Sec".
QString camera::gopro4_photo_continuous_interval_to_string() const
{
    return shownText(*this, kHero4Continuous, TAP_PHOTO_CONTINUOUS_RATE);
}
unsigned camera::gopro4_photo_night_shutter_to_uint(QString text) const
{
    return hero4Code(kHero4NightShutter, text);
}
// Night shutter code 0 reads "Auto", and "20Sec" is 5.
QString camera::gopro4_photo_night_shutter_to_string() const
{
    return shownText(*this, kHero4NightShutter, TAP_PHOTO_NIGHT_SHUTTER);
}
unsigned camera::gopro4_photo_spot_meter_to_uint(QString text) const
{
    return hero4Code(kOffOn, text);
}
QString camera::gopro4_photo_spot_meter_to_string() const
{
    return shownText(*this, kOffOn, TAP_PHOTO_SPOTMETER);
}
unsigned camera::gopro4_photo_protune_to_uint(QString text) const
{
    return hero4Code(kOffOn, text);
}
QString camera::gopro4_photo_protune_to_string() const
{
    return shownText(*this, kOffOn, TAP_PHOTO_PROTUNE);
}
unsigned camera::gopro4_photo_protune_white_balance_to_uint(QString text) const
{
    return hero4Code(kHero4WhiteBalance, text);
}
QString camera::gopro4_photo_protune_white_balance_to_string() const
{
    return shownText(*this, kHero4WhiteBalance, TAP_PHOTO_PROTUNE_WB);
}
unsigned camera::gopro4_photo_protune_color_to_uint(QString text) const
{
    return hero4Code(kProtuneColor, text);
}
QString camera::gopro4_photo_protune_color_to_string() const
{
    return shownText(*this, kProtuneColor, TAP_PHOTO_PROTUNE_COLOR);
}
unsigned camera::gopro4_photo_protune_iso_limit_to_uint(QString text) const
{
    return hero4Code(kHero4PhotoIso, text);
}
QString camera::gopro4_photo_protune_iso_limit_to_string() const
{
    return shownText(*this, kHero4PhotoIso, TAP_PHOTO_PROTUNE_ISO);
}
unsigned camera::gopro4_photo_protune_sharpness_to_uint(QString text) const
{
    return hero4Code(kHero4PhotoSharpness, text);
}
QString camera::gopro4_photo_protune_sharpness_to_string() const
{
    return shownText(*this, kHero4PhotoSharpness, TAP_PHOTO_PROTUNE_SHARPNESS);
}
unsigned camera::gopro4_photo_protune_ev_comp_to_uint(QString text) const
{
    return hero4Code(kHero4Ev, text);
}
QString camera::gopro4_photo_protune_ev_comp_to_string() const
{
    return shownText(*this, kHero4Ev, TAP_PHOTO_PROTUNE_EV);
}

unsigned camera::gopro4_multi_timelapse_interval_to_uint(QString text) const
{
    // kTimelapse codes are seconds, so "5Sec" gives 5 here, not 3 as in video time-lapse.
    return hero4Code(kTimelapse, text);
}
QString camera::gopro4_multi_timelapse_interval_to_string() const
{
    return shownText(*this, kTimelapse, TAP_MULTI_TIMELAPSE_INTERVAL);
}
unsigned camera::gopro4_multi_burst_rate_to_uint(QString text) const
{
    return hero4Code(kHero4Burst, text);
}
QString camera::gopro4_multi_burst_rate_to_string() const
{
    return shownText(*this, kHero4Burst, TAP_MULTI_BURST_RATE);
}
unsigned camera::gopro4_multi_photo_res_to_uint(QString text) const
{
    return hero4Code(camera_values::hero4PhotoResTable(*this), text);
}
QString camera::gopro4_multi_photo_res_to_string() const
{
    return shownText(*this, camera_values::hero4PhotoResTable(*this), TAP_MULTI_RESOLUTION);
}
unsigned camera::gopro4_multi_nightlapse_shutter_to_uint(QString text) const
{
    // Same rows as the photo night shutter, read from the multi-shot entry.
    return hero4Code(kHero4NightShutter, text);
}
QString camera::gopro4_multi_nightlapse_shutter_to_string() const
{
    return shownText(*this, kHero4NightShutter, TAP_MULTI_NIGHT_SHUTTER);
}
unsigned camera::gopro4_multi_nightlapse_interval_to_uint(QString text) const
{
    // "1Min" gives 60, and a text not in the rows gives 99.
    return hero4Code(kHero4NightInterval, text);
}
QString camera::gopro4_multi_nightlapse_interval_to_string() const
{
    return shownText(*this, kHero4NightInterval, TAP_MULTI_NIGHT_INTERVAL);
}
unsigned camera::gopro4_multi_spot_meter_to_uint(QString text) const
{
    return hero4Code(kOffOn, text);
}
QString camera::gopro4_multi_spot_meter_to_string() const
{
    return shownText(*this, kOffOn, TAP_MULTI_SPOTMETER);
}
unsigned camera::gopro4_multi_protune_to_uint(QString text) const
{
    return hero4Code(kOffOn, text);
}
QString camera::gopro4_multi_protune_to_string() const
{
    return shownText(*this, kOffOn, TAP_MULTI_PROTUNE);
}
unsigned camera::gopro4_multi_protune_white_balance_to_uint(QString text) const
{
    return hero4Code(kHero4WhiteBalance, text);
}
QString camera::gopro4_multi_protune_white_balance_to_string() const
{
    return shownText(*this, kHero4WhiteBalance, TAP_MULTI_PROTUNE_WB);
}
unsigned camera::gopro4_multi_protune_color_to_uint(QString text) const
{
    return hero4Code(kProtuneColor, text);
}
QString camera::gopro4_multi_protune_color_to_string() const
{
    return shownText(*this, kProtuneColor, TAP_MULTI_PROTUNE_COLOR);
}
unsigned camera::gopro4_multi_protune_iso_limit_to_uint(QString text) const
{
    // Uses the four photo ISO rows, not the video ones, so "6400" gives 99.
    return hero4Code(kHero4PhotoIso, text);
}
QString camera::gopro4_multi_protune_iso_limit_to_string() const
{
    return shownText(*this, kHero4PhotoIso, TAP_MULTI_PROTUNE_ISO);
}
#if !defined(OMBRA_VARIANT_A)
QString camera::gopro4_multi_protune_iso_limit_multi_to_string() const
{
    // Gives the same text as gopro4_multi_protune_iso_limit_to_string.
    return gopro4_multi_protune_iso_limit_to_string();
}
#endif
unsigned camera::gopro4_multi_protune_sharpness_to_uint(QString text) const
{
    // Uses the photo sharpness rows, so "OFF" gives 99 here although the video table holds it.
    return hero4Code(kHero4PhotoSharpness, text);
}
QString camera::gopro4_multi_protune_sharpness_to_string() const
{
    return shownText(*this, kHero4PhotoSharpness, TAP_MULTI_PROTUNE_SHARPNESS);
}
unsigned camera::gopro4_multi_protune_ev_comp_to_uint(QString text) const
{
    return hero4Code(kHero4Ev, text);
}
// Code 4 reads "0", and code 0 reads "+2.0".
QString camera::gopro4_multi_protune_ev_comp_to_string() const
{
    return shownText(*this, kHero4Ev, TAP_MULTI_PROTUNE_EV);
}
