/*
 * Builds the option rows behind the HERO4 video lists as constant tables, one per list. Each row
 * pairs a value with the models that offer it and, optionally, a condition over the camera's
 * state. Conditions are composed from small constexpr pieces (sub-mode, resolution, frame rate,
 * Protune, firmware) with all_of, any_of and none_of. The tables only hold these conditions; they
 * are checked when a list is built from them. noPreview is the one function here, a separate check
 * on a snapshot's camera.
 */
#include "hero4_video_setting_rows.h"

#include "hero4_option_rows.h"

namespace hero4_video_rows {

namespace {
using namespace menu;
using namespace models;
using namespace hero4_rows;
using namespace hero4_rows::text;

// Named char arrays rather than literals, because a string literal cannot be a template argument;
// these have static storage, so res<> and fps<> can take their addresses. The same texts serve as
// the values shown.
constexpr char k4KS[] = "4K S";
constexpr char k4K[] = "4K";
constexpr char k27KS[] = "2.7K S";
constexpr char k27K[] = "2.7K";
constexpr char k27K43[] = "2.7K-4:3";
constexpr char k1440[] = "1440";
constexpr char k1080S[] = "1080 S";
constexpr char k1080[] = "1080";
constexpr char k960[] = "960";
constexpr char k720S[] = "720 S";
constexpr char k720[] = "720";
constexpr char kWVGA[] = "WVGA";
constexpr char k240[] = "240";
constexpr char k120[] = "120";
constexpr char k90[] = "90";
constexpr char k60[] = "60";
constexpr char k50[] = "50";

// res<A, B> holds while the camera's current video resolution is A or B; fps below does the same
// for the frame rate, e.g. fps<k120, k90>.
template <const char*... Texts>
constexpr condition res = &reads<&camera::getCurrentVideoRes, Texts...>;
template <const char*... Texts>
constexpr condition fps = &reads<&camera::getCurrentVideoFps, Texts...>;

constexpr condition videoOrLooping = videoSubMode<kVideo, kLooping>;
constexpr condition timeLapseVideo = videoSubMode<kTimeLapseVideo>;
constexpr condition videoPhoto = videoSubMode<kVideoPhoto>;
constexpr condition looping = videoSubMode<kLooping>;

// A value offered on `models` while `when` holds.
constexpr option_row on(const char* value, ModelSet models, condition when = nullptr)
{
    // The default null leaves the row with no condition of its own, so only the model decides, as
    // in the interval tables.
    return option(value).only(models).shown_if(when);
}

// ---- resolution --------------------------------------------------------------------------

constexpr condition sessionFull = any_of<all_of<videoSubMode<kVideo>, videoProtuneOff>, looping>;
constexpr condition sessionProtune = all_of<videoSubMode<kVideo>, videoProtuneOn>;

// Within a build only one group matches. A Black in Looping gets its 12 rows, and a Silver gets 9
// (no 4K S, 2.7K S or 2.7K-4:3). A Session in Video gets 3 with Protune on (1440, 1080, 960) and 7
// with it off.
const option_row kResolutionRows[] = {
    // Black, "Video" and "Looping".
    on(k4KS, kHero4Black, videoOrLooping),
    on(k4K, kHero4Black, videoOrLooping),
    on(k27KS, kHero4Black, videoOrLooping),
    on(k27K, kHero4Black, videoOrLooping),
    on(k27K43, kHero4Black, videoOrLooping),
    on(k1440, kHero4Black, videoOrLooping),
    on(k1080S, kHero4Black, videoOrLooping),
    on(k1080, kHero4Black, videoOrLooping),
    on(k960, kHero4Black, videoOrLooping),
    on(k720S, kHero4Black, videoOrLooping),
    on(k720, kHero4Black, videoOrLooping),
    on(kWVGA, kHero4Black, videoOrLooping),
    // Silver, "Video" and "Looping".
    on(k4K, kHero4Silver, videoOrLooping),
    on(k27K, kHero4Silver, videoOrLooping),
    on(k1440, kHero4Silver, videoOrLooping),
    on(k1080S, kHero4Silver, videoOrLooping),
    on(k1080, kHero4Silver, videoOrLooping),
    on(k960, kHero4Silver, videoOrLooping),
    on(k720S, kHero4Silver, videoOrLooping),
    on(k720, kHero4Silver, videoOrLooping),
    on(kWVGA, kHero4Silver, videoOrLooping),
    // Black and Silver, "Time Lapse Video" and "Video + Photo".
    on(k4K, kHero4BlackSilver, timeLapseVideo),
    on(k27K43, kHero4BlackSilver, timeLapseVideo),
    on(k1440, kHero4BlackSilver, videoPhoto),
    on(k1080, kHero4BlackSilver, videoPhoto),
    on(k720, kHero4BlackSilver, videoPhoto),
    // Session: "Video" with Protune off, and "Looping".
    on(k1440, kHero4Session, sessionFull),
    on(k1080S, kHero4Session, sessionFull),
    on(k1080, kHero4Session, sessionFull),
    on(k960, kHero4Session, sessionFull),
    on(k720S, kHero4Session, sessionFull),
    on(k720, kHero4Session, sessionFull),
    on(kWVGA, kHero4Session, sessionFull),
    // Session: "Video" with Protune on.
    on(k1440, kHero4Session, sessionProtune),
    on(k1080, kHero4Session, sessionProtune),
    on(k960, kHero4Session, sessionProtune),
};

// ---- field of view -------------------------------------------------------------------------

// "Video" or "Looping" at resolutions R.
template <const char*... R>
constexpr condition vl = all_of<videoOrLooping, res<R...>>;
// "Video + Photo" at resolutions R.
template <const char*... R>
constexpr condition vp = all_of<videoPhoto, res<R...>>;

// At 720 Silver and Session share W and M, while the Black drops both at 240 frames. So a Black at
// 720/240 shows only N, a Silver at 720 shows W, M and N, and a Session only W and M, as its model
// is in no N row.
constexpr ModelSet kSilverSession = kHero4Silver | kHero4Session;

// The lines that hold at one time exclude one another (one sub-mode, one
// resolution, one frame rate), so each build shows one line's values in
// the order W, M, N.
const option_row kFieldOfViewRows[] = {
    // "Video" or "Looping".
    on("W", kHero4Black, vl<k4KS, k27KS, k27K43>),
    on("W", kHero4BlackSilver, vl<k4K, k27K>),
    on("M", kHero4BlackSilver, vl<k27K>),
    on("W", kHero4Family, vl<k1440, k1080S, k960, k720S, kWVGA>),
    // "1080": the Black has no "M" at 120 and 90 frames.
    on("W", kHero4Family, vl<k1080>),
    on("M", kHero4Silver, vl<k1080>),
    on("M", kHero4Black, all_of<vl<k1080>, none_of<fps<k120, k90>>>),
    on("N", kHero4BlackSilver, vl<k1080>),
    // "720": the Black has only "N" at 240 frames.
    on("W", kSilverSession, vl<k720>),
    on("W", kHero4Black, all_of<vl<k720>, none_of<fps<k240>>>),
    on("M", kSilverSession, vl<k720>),
    on("M", kHero4Black, all_of<vl<k720>, none_of<fps<k240>>>),
    on("N", kHero4BlackSilver, vl<k720>),
    // "Video + Photo" (Black and Silver): no "W" at 720 with 60 or 50 frames.
    on("W", kHero4BlackSilver, vp<k1440, k1080>),
    on("W", kHero4BlackSilver, all_of<vp<k720>, none_of<fps<k60, k50>>>),
    on("M", kHero4BlackSilver, vp<k1080, k720>),
    on("N", kHero4BlackSilver, vp<k1080, k720>),
};

// ---- intervals and ISO limit --------------------------------------------------------------

const option_row kTimeLapseIntervalRows[] = {
    on("0.5Sec", kHero4BlackSilver), on("1Sec", kHero4BlackSilver),  on("2Sec", kHero4BlackSilver),
    on("5Sec", kHero4BlackSilver),   on("10Sec", kHero4BlackSilver), on("30Sec", kHero4BlackSilver),
    on("60Sec", kHero4BlackSilver),
};

// No row names the Session, so on a Session this list is empty; the values are the upper four of
// the time-lapse intervals.
const option_row kPhotoIntervalRows[] = {
    on("5Sec", kHero4BlackSilver),
    on("10Sec", kHero4BlackSilver),
    on("30Sec", kHero4BlackSilver),
    on("60Sec", kHero4BlackSilver),
};

// The one interval list the Session gets, with the same five values on every model.
const option_row kLoopingIntervalRows[] = {
    on("Max", kHero4Family),   on("5Min", kHero4Family),   on("20Min", kHero4Family),
    on("60Min", kHero4Family), on("120Min", kHero4Family),
};

// Black and Silver get five limits or three by firmware generation (old: 6400, 1600, 400); the
// Session gets 1600 and 400 on any firmware.
const option_row kIsoLimitRows[] = {
    on("6400", kHero4BlackSilver, newFirmware),
    on("3200", kHero4BlackSilver, newFirmware),
    on("1600", kHero4BlackSilver, newFirmware),
    on("800", kHero4BlackSilver, newFirmware),
    on("400", kHero4BlackSilver, newFirmware),
    on("6400", kHero4BlackSilver, oldFirmware),
    on("1600", kHero4BlackSilver, oldFirmware),
    on("400", kHero4BlackSilver, oldFirmware),
    on("1600", kHero4Session),
    on("400", kHero4Session),
};

}  // namespace

// Declared extern in the header included above, these keep external linkage; without that earlier
// declaration a const at namespace scope would be internal, and other files could not link to it.
constexpr table<option_row> kResolution = kResolutionRows;
constexpr table<option_row> kFieldOfView = kFieldOfViewRows;
constexpr table<option_row> kTimeLapseInterval = kTimeLapseIntervalRows;
constexpr table<option_row> kPhotoInterval = kPhotoIntervalRows;
constexpr table<option_row> kLoopingInterval = kLoopingIntervalRows;
constexpr table<option_row> kIsoLimit = kIsoLimitRows;

bool noPreview(const snapshot& s, const QString& resolution)
{
    // False without a camera. The check pairs the given resolution, not the current one, with the
    // current frame rate, and counts only while the mode reads exactly "VIDEO".
    return s.cam && !s.cam->isPreviewOK(resolution, s.cam->getCurrentVideoFps()) &&
           s.cam->getCurrentMode() == QLatin1String("VIDEO");
}

}  // namespace hero4_video_rows
