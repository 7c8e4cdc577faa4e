/*
 * Holds the HERO3 and HERO3+ value rows, builds the per-model ValueTables on them and implements
 * the HERO3 conversion functions of camera, one block per model. Several tables read only a
 * leading count of a shared row array. Each _ushort function looks a display text up in one table
 * and answers 0xFFFF when the text is absent. Each _to_string function reads one status-table
 * entry through getCameraInfo and shows that code's text, or "undefined". Both directions of a
 * setting use the same table, and field of view and time-lapse go through the HERO4 tables
 * kFieldOfView and kTimelapse.
 */
#include "camera_values_hero3.h"

#include "camera_values.h"
#include "camera_values_hero4.h"

namespace camera_tables {

namespace {

// Codes equal row positions, 0 to 10. The basic table reads only WVGA, 720, 960 and 1080, so on a
// SILVER a reported code 4 ("1440") shows "undefined" and the text "1440" gets 0xFFFF.
const ValueText kVideoResRows[] = {{"WVGA", 0},    {"720", 1},    {"960", 2},   {"1080", 3},
                                   {"1440", 4},    {"2.7K", 5},   {"4K", 6},    {"2.7K-17:9", 7},
                                   {"4K-17:9", 8}, {"1080 S", 9}, {"720 S", 10}};
constexpr std::size_t kBasicVideoRes = 4;
// Nine rows end at "4K-17:9" (code 8), leaving "1080 S" and "720 S" to the HERO3+ BLACK table.
constexpr std::size_t kBlackVideoRes = 9;

// All frame-rate tables share one numbering, so a text has the same code on every model: "25" is 3
// and "60" is 7 in each. A model's table lists only its own rates, so "24" gets 0xFFFF on a WHITE.
const ValueText kBlackFpsRows[] = {{"12", 0}, {"15", 1}, {"24", 2},  {"25", 3},  {"30", 4},   {"48", 5},
                                   {"50", 6}, {"60", 7}, {"100", 8}, {"120", 9}, {"240", 10}, {"12.5", 11}};
const ValueText kPlusSilverFpsRows[] = {{"25", 3}, {"30", 4}, {"50", 6}, {"60", 7}, {"100", 8}, {"120", 9}};
const ValueText kSilverFpsRows[] = {{"24", 2}, {"25", 3}, {"30", 4},  {"48", 5},
                                    {"50", 6}, {"60", 7}, {"100", 8}, {"120", 9}};
const ValueText kWhiteFpsRows[] = {{"25", 3}, {"30", 4}, {"50", 6}, {"60", 7}};

// Photo resolution codes also share one numbering: "5MP / M" is 3 on BLACK, HERO3+ SILVER and
// SILVER, and "5MP / W" is 2 on SILVER and WHITE.
const ValueText kBlackPhotoResRows[] = {{"5MP / M", 3}, {"7MP / W", 4}, {"12MP / W", 5}, {"7MP / M", 6}};
const ValueText kPlusSilverPhotoResRows[] = {{"5MP / M", 3}, {"7MP / W", 4}, {"10MP / W", 8}};
const ValueText kSilverPhotoResRows[] = {{"11MP / W", 0}, {"8MP / M", 1}, {"5MP / W", 2}, {"5MP / M", 3}};
const ValueText kWhitePhotoResRows[] = {{"5MP / W", 2}};

// Code 0 reads "Single"; codes 1, 2 and 4 are not in the table and show "undefined".
const ValueText kContinuousRows[] = {{"Single", 0}, {"3P / 1Sec", 3}, {"5P / 1Sec", 5}, {"10P / 1Sec", 10}};

// The text "30P / 1Sec" gives 4 on a BLACK, 0xFFFF on a SILVER, whose four rows stop at "10P /
// 2Sec", and 3 on a HERO3+ SILVER through its own array.
const ValueText kBurstRows[] = {{"3P / 1Sec", 0},  {"5P / 1Sec", 1},  {"10P / 1Sec", 2}, {"10P / 2Sec", 3},
                                {"30P / 1Sec", 4}, {"30P / 2Sec", 5}, {"30P / 3Sec", 6}};
constexpr std::size_t kSilverBurst = 4;
// WHITE's one row: code 0 reads "3P / 1Sec", and every other code reads "undefined".
constexpr std::size_t kWhiteBurst = 1;
const ValueText kPlusSilverBurstRows[] = {
    {"3P / 1Sec", 0}, {"5P / 1Sec", 1}, {"10P / 1Sec", 2}, {"30P / 1Sec", 3}};

}  // namespace

// Tables built with a count read only that many leading rows of the same array, so editing a row
// changes every table that covers it.
const ValueTable kHero3PlusBlackVideoRes(kVideoResRows);
const ValueTable kHero3BlackVideoRes(kVideoResRows, kBlackVideoRes);
const ValueTable kHero3BasicVideoRes(kVideoResRows, kBasicVideoRes);

const ValueTable kHero3BlackVideoFps(kBlackFpsRows);
const ValueTable kHero3PlusSilverVideoFps(kPlusSilverFpsRows);
const ValueTable kHero3SilverVideoFps(kSilverFpsRows);
const ValueTable kHero3WhiteVideoFps(kWhiteFpsRows);

const ValueTable kHero3BlackPhotoRes(kBlackPhotoResRows);
const ValueTable kHero3PlusSilverPhotoRes(kPlusSilverPhotoResRows);
const ValueTable kHero3SilverPhotoRes(kSilverPhotoResRows);
const ValueTable kHero3WhitePhotoRes(kWhitePhotoResRows);

const ValueTable kHero3Continuous(kContinuousRows);

const ValueTable kHero3BlackBurst(kBurstRows);
const ValueTable kHero3SilverBurst(kBurstRows, kSilverBurst);
const ValueTable kHero3WhiteBurst(kBurstRows, kWhiteBurst);
const ValueTable kHero3PlusSilverBurst(kPlusSilverBurstRows);

const ValueTable kNoValues(nullptr, 0);

}  // namespace camera_tables

// ---- the HERO3-family table functions of `camera` -----------------------------

using namespace camera_tables;
using camera_values::shownText;

namespace {

// table.code answers an int; the cast keeps it as 16 bits, and a text missing from the table gives
// kNoCode, 0xFFFF.
quint16 hero3Code(const ValueTable& table, const QString& text)
{
    return quint16(table.code(text, camera_values::kNoCode));
}

}  // namespace

// The HERO3+ BLACK block differs from the BLACK block below only in video resolution, where it
// reads all eleven rows.
quint16 camera::gopro3plus_black_video_res_to_ushort(QString text) const
{
    return hero3Code(kHero3PlusBlackVideoRes, text);
}
QString camera::gopro3plus_black_video_res_to_string() const
{
    return shownText(*this, kHero3PlusBlackVideoRes, TAP_VIDEO_RESOLUTION);
}
quint16 camera::gopro3plus_black_video_fps_to_ushort(QString text) const
{
    return hero3Code(kHero3BlackVideoFps, text);
}
QString camera::gopro3plus_black_video_fps_to_string() const
{
    return shownText(*this, kHero3BlackVideoFps, TAP_VIDEO_FPS);
}
quint16 camera::gopro3plus_black_video_fov_to_ushort(QString text) const
{
    return hero3Code(kFieldOfView, text);
}
// Field of view uses the HERO4 rows, so code 1 reads "M" on every model.
QString camera::gopro3plus_black_video_fov_to_string() const
{
    return shownText(*this, kFieldOfView, TAP_VIDEO_FOV);
}
quint16 camera::gopro3plus_black_photo_res_to_ushort(QString text) const
{
    return hero3Code(kHero3BlackPhotoRes, text);
}
QString camera::gopro3plus_black_photo_res_to_string() const
{
    return shownText(*this, kHero3BlackPhotoRes, TAP_PHOTO_RESOLUTION);
}
quint16 camera::gopro3plus_black_photo_sps_to_ushort(QString text) const
{
    return hero3Code(kHero3Continuous, text);
}
// Reads the continuous-rate entry: code 10 shows "10P / 1Sec".
QString camera::gopro3plus_black_photo_sps_to_string() const
{
    return shownText(*this, kHero3Continuous, TAP_PHOTO_CONTINUOUS_RATE);
}
quint16 camera::gopro3plus_black_burst_mode_to_ushort(QString text) const
{
    return hero3Code(kHero3BlackBurst, text);
}
QString camera::gopro3plus_black_burst_mode_to_string() const
{
    return shownText(*this, kHero3BlackBurst, TAP_MULTI_BURST_RATE);
}
quint16 camera::gopro3plus_black_timelapse_mode_to_ushort(QString text) const
{
    return hero3Code(kTimelapse, text);
}
// Time-lapse codes are seconds from the HERO4 table: code 5 reads "5Sec", and code 0 reads
// "0.5Sec".
QString camera::gopro3plus_black_timelapse_mode_to_string() const
{
    return shownText(*this, kTimelapse, TAP_MULTI_TIMELAPSE_INTERVAL);
}

// A HERO3+ SILVER uses the four basic resolutions with its own frame-rate, photo and burst tables,
// and has no continuous-rate pair.
quint16 camera::gopro3plus_silver_video_res_to_ushort(QString text) const
{
    return hero3Code(kHero3BasicVideoRes, text);
}
QString camera::gopro3plus_silver_video_res_to_string() const
{
    // Same basic table as the SILVER and WHITE, so the three read resolution alike.
    return shownText(*this, kHero3BasicVideoRes, TAP_VIDEO_RESOLUTION);
}
quint16 camera::gopro3plus_silver_video_fps_to_ushort(QString text) const
{
    return hero3Code(kHero3PlusSilverVideoFps, text);
}
QString camera::gopro3plus_silver_video_fps_to_string() const
{
    return shownText(*this, kHero3PlusSilverVideoFps, TAP_VIDEO_FPS);
}
quint16 camera::gopro3plus_silver_video_fov_to_ushort(QString text) const
{
    return hero3Code(kFieldOfView, text);
}
QString camera::gopro3plus_silver_video_fov_to_string() const
{
    return shownText(*this, kFieldOfView, TAP_VIDEO_FOV);
}
quint16 camera::gopro3plus_silver_photo_res_to_ushort(QString text) const
{
    return hero3Code(kHero3PlusSilverPhotoRes, text);
}
QString camera::gopro3plus_silver_photo_res_to_string() const
{
    return shownText(*this, kHero3PlusSilverPhotoRes, TAP_PHOTO_RESOLUTION);
}
quint16 camera::gopro3plus_silver_burst_mode_to_ushort(QString text) const
{
    return hero3Code(kHero3PlusSilverBurst, text);
}
QString camera::gopro3plus_silver_burst_mode_to_string() const
{
    return shownText(*this, kHero3PlusSilverBurst, TAP_MULTI_BURST_RATE);
}
quint16 camera::gopro3plus_silver_timelapse_mode_to_ushort(QString text) const
{
    return hero3Code(kTimelapse, text);
}
QString camera::gopro3plus_silver_timelapse_mode_to_string() const
{
    return shownText(*this, kTimelapse, TAP_MULTI_TIMELAPSE_INTERVAL);
}

// BLACK reads nine resolution rows and otherwise uses the same tables as the HERO3+ BLACK.
quint16 camera::gopro3_black_video_res_to_ushort(QString text) const
{
    return hero3Code(kHero3BlackVideoRes, text);
}
QString camera::gopro3_black_video_res_to_string() const
{
    return shownText(*this, kHero3BlackVideoRes, TAP_VIDEO_RESOLUTION);
}
quint16 camera::gopro3_black_video_fps_to_ushort(QString text) const
{
    return hero3Code(kHero3BlackVideoFps, text);
}
QString camera::gopro3_black_video_fps_to_string() const
{
    return shownText(*this, kHero3BlackVideoFps, TAP_VIDEO_FPS);
}
quint16 camera::gopro3_black_video_fov_to_ushort(QString text) const
{
    return hero3Code(kFieldOfView, text);
}
QString camera::gopro3_black_video_fov_to_string() const
{
    return shownText(*this, kFieldOfView, TAP_VIDEO_FOV);
}
quint16 camera::gopro3_black_photo_res_to_ushort(QString text) const
{
    return hero3Code(kHero3BlackPhotoRes, text);
}
QString camera::gopro3_black_photo_res_to_string() const
{
    return shownText(*this, kHero3BlackPhotoRes, TAP_PHOTO_RESOLUTION);
}
quint16 camera::gopro3_black_photo_sps_to_ushort(QString text) const
{
    return hero3Code(kHero3Continuous, text);
}
QString camera::gopro3_black_photo_sps_to_string() const
{
    return shownText(*this, kHero3Continuous, TAP_PHOTO_CONTINUOUS_RATE);
}
quint16 camera::gopro3_black_burst_mode_to_ushort(QString text) const
{
    return hero3Code(kHero3BlackBurst, text);
}
QString camera::gopro3_black_burst_mode_to_string() const
{
    return shownText(*this, kHero3BlackBurst, TAP_MULTI_BURST_RATE);
}
quint16 camera::gopro3_black_timelapse_mode_to_ushort(QString text) const
{
    return hero3Code(kTimelapse, text);
}
QString camera::gopro3_black_timelapse_mode_to_string() const
{
    return shownText(*this, kTimelapse, TAP_MULTI_TIMELAPSE_INTERVAL);
}

// SILVER uses the basic resolutions, its own frame rates and photo rows, and the first four burst
// rows.
quint16 camera::gopro3_silver_video_res_to_ushort(QString text) const
{
    return hero3Code(kHero3BasicVideoRes, text);
}
QString camera::gopro3_silver_video_res_to_string() const
{
    return shownText(*this, kHero3BasicVideoRes, TAP_VIDEO_RESOLUTION);
}
quint16 camera::gopro3_silver_video_fps_to_ushort(QString text) const
{
    return hero3Code(kHero3SilverVideoFps, text);
}
QString camera::gopro3_silver_video_fps_to_string() const
{
    return shownText(*this, kHero3SilverVideoFps, TAP_VIDEO_FPS);
}
quint16 camera::gopro3_silver_video_fov_to_ushort(QString text) const
{
    return hero3Code(kFieldOfView, text);
}
QString camera::gopro3_silver_video_fov_to_string() const
{
    return shownText(*this, kFieldOfView, TAP_VIDEO_FOV);
}
quint16 camera::gopro3_silver_photo_res_to_ushort(QString text) const
{
    return hero3Code(kHero3SilverPhotoRes, text);
}
QString camera::gopro3_silver_photo_res_to_string() const
{
    return shownText(*this, kHero3SilverPhotoRes, TAP_PHOTO_RESOLUTION);
}
quint16 camera::gopro3_silver_burst_mode_to_ushort(QString text) const
{
    return hero3Code(kHero3SilverBurst, text);
}
QString camera::gopro3_silver_burst_mode_to_string() const
{
    return shownText(*this, kHero3SilverBurst, TAP_MULTI_BURST_RATE);
}
quint16 camera::gopro3_silver_timelapse_mode_to_ushort(QString text) const
{
    return hero3Code(kTimelapse, text);
}
QString camera::gopro3_silver_timelapse_mode_to_string() const
{
    return shownText(*this, kTimelapse, TAP_MULTI_TIMELAPSE_INTERVAL);
}

// WHITE has text-to-code functions for resolution, frame rate and time-lapse only; photo
// resolution and burst are read-only.
quint16 camera::gopro3_white_video_res_ushort(QString text) const
{
    return hero3Code(kHero3BasicVideoRes, text);
}
QString camera::gopro3_white_video_res_to_string() const
{
    return shownText(*this, kHero3BasicVideoRes, TAP_VIDEO_RESOLUTION);
}
quint16 camera::gopro3_white_video_fps_to_ushort(QString text) const
{
    return hero3Code(kHero3WhiteVideoFps, text);
}
QString camera::gopro3_white_video_fps_to_string() const
{
    return shownText(*this, kHero3WhiteVideoFps, TAP_VIDEO_FPS);
}
// One row: code 2 reads "5MP / W", and any other code reads "undefined".
QString camera::gopro3_white_photo_res_to_string() const
{
    return shownText(*this, kHero3WhitePhotoRes, TAP_PHOTO_RESOLUTION);
}
QString camera::gopro3_white_burst_mode_to_string() const
{
    return shownText(*this, kHero3WhiteBurst, TAP_MULTI_BURST_RATE);
}
quint16 camera::gopro3_white_timelapse_mode_to_ushort(QString text) const
{
    return hero3Code(kTimelapse, text);
}
QString camera::gopro3_white_timelapse_mode_to_string() const
{
    return shownText(*this, kTimelapse, TAP_MULTI_TIMELAPSE_INTERVAL);
}
