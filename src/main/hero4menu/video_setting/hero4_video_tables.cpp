/*
 * Decides, from the camera's plain texts, which rows each video option list offers and which
 * title-bar picture goes with it. Model texts are compared exactly: the two Black/Silver models
 * share one path, the Session has its own, and any other model gets empty rows and no picture.
 * Resolution, frame rate and field of view each weigh several texts at once and return a
 * list_rows. The interval, Protune and ON/OFF lists depend only on the model, and the ISO list
 * also on the firmware level. Frame rates are not listed here but looked up in the shared rate
 * table, keyed by the whole state.
 */
#include "hero4_video_tables.h"

#include "camera_models.h"
#include "hero4_frame_rate_table.h"

namespace hero4_video {

const char* const kPictureNormal = ":/main/images/menu/kv_icon_hero4_video1_normal_set.png";
const char* const kPicturePhoto = ":/main/images/menu/kv_icon_hero4_video2_photo_set.png";
const char* const kPictureLooping = ":/main/images/menu/kv_icon_hero4_video3_looping_set.png";
const char* const kPictureTimeLapse = ":/main/images/menu/kv_icon_hero4_video4_timelapse_set.png";
const char* const kPictureVideoSet = ":/main/images/menu/kv_icon_video_set.png";

namespace {

// Exact, case-sensitive model texts: a model text with other case or spacing falls into the
// unknown-model path of every function below and gets no rows.
const QString kBlack = QStringLiteral("GOPRO4 BLACK");
const QString kSilver = QStringLiteral("GOPRO4 SILVER");
const QString kSession = QStringLiteral("GOPRO4 SESSION");

bool is(const QString& text, const char* what)
{
    return text == QLatin1String(what);
}

// Linear scan over a handful of literals; an empty list or an empty text that no literal equals
// gives false.
bool any(const QString& text, std::initializer_list<const char*> list)
{
    for (const char* what : list) {
        if (text == QLatin1String(what))
            return true;
    }
    return false;
}

bool videoOrLooping(const QString& sub_mode)
{
    return any(sub_mode, {"Video", "Looping"});
}

// The picture of a Black or Silver video sub-mode with a list of its own
// ("Time Lapse Video" has one only where `time_lapse`).
QString sub_mode_picture(const QString& sub_mode, bool time_lapse)
{
    // An empty result tells callers that the sub-mode has no list of its own, which frame_rates
    // uses as its stop signal.
    if (is(sub_mode, "Video"))
        return QLatin1String(kPictureNormal);
    if (is(sub_mode, "Video + Photo"))
        return QLatin1String(kPicturePhoto);
    if (is(sub_mode, "Looping"))
        return QLatin1String(kPictureLooping);
    if (time_lapse && is(sub_mode, "Time Lapse Video"))
        return QLatin1String(kPictureTimeLapse);
    return QString();
}

// The Session's picture: its two sub-modes with frame rates and fields of
// view; none for the others.
QString session_picture(const QString& sub_mode)
{
    if (is(sub_mode, "Video"))
        return QLatin1String(kPictureNormal);
    if (is(sub_mode, "Looping"))
        return QLatin1String(kPictureLooping);
    return QString();
}

// Only the two Black/Silver models get rows; the Session and unknown models get an empty option
// list, so the opened list shows nothing to choose.
hero4_options for_black_silver(const QString& model, const QStringList& texts)
{
    return isBlackOrSilver(model) ? hero4_plain_options(texts) : hero4_options();
}

}  // namespace

bool isBlackOrSilver(const QString& model)
{
    return model == kBlack || model == kSilver;
}

bool isHero4(const QString& model)
{
    return isBlackOrSilver(model) || model == kSession;
}

list_rows resolutions(const list_state& s)
{
    // The order of each list is the order the rows appear on screen.
    static const QStringList kBlackVideo{"4K",     "4K S", "2.7K", "2.7K S", "2.7K-4:3", "1440",
                                         "1080 S", "1080", "960",  "720 S",  "720",      "WVGA"};
    static const QStringList kSilverVideo{"4K",  "2.7K",  "1440", "1080 S", "1080",
                                          "960", "720 S", "720",  "WVGA"};
    static const QStringList kTimeLapse{"4K", "2.7K-4:3"};
    static const QStringList kVideoPhoto{"1440", "1080", "720"};
    static const QStringList kSessionFull{"1440", "1080 S", "1080", "960", "720 S", "720", "WVGA"};
    static const QStringList kSessionProtune{"1440", "1080", "960"};

    list_rows out;
    if (s.model == kSession) {
        // The Session's rows follow Protune alone, under one picture.
        out.picture = QLatin1String(kPictureLooping);
        // Only the exact text "OFF" gives the seven-row list; "ON", "undefined" and empty all give
        // the three Protune rows, e.g. "1080 S" is offered only with Protune off.
        out.rows = hero4_plain_options(is(s.protune, "OFF") ? kSessionFull : kSessionProtune);
        return out;
    }
    // Unknown model: no picture and no rows.
    if (!isBlackOrSilver(s.model))
        return out;
    // true here, unlike frame rates and fields of view, so "Time Lapse Video" gets its own picture
    // and its two rows.
    out.picture = sub_mode_picture(s.sub_mode, true);
    // A sub-mode matching no branch keeps empty rows, and then usually an empty picture too.
    if (videoOrLooping(s.sub_mode))
        out.rows = hero4_plain_options(s.model == kBlack ? kBlackVideo : kSilverVideo);
    else if (is(s.sub_mode, "Time Lapse Video"))
        out.rows = hero4_plain_options(kTimeLapse);
    else if (is(s.sub_mode, "Video + Photo"))
        out.rows = hero4_plain_options(kVideoPhoto);
    return out;
}

list_rows frame_rates(const list_state& s)
{
    list_rows out;
    if (isBlackOrSilver(s.model))
        out.picture = sub_mode_picture(s.sub_mode, false);
    else if (s.model == kSession)
        out.picture = session_picture(s.sub_mode);
    else
        return out;
    // For Black/Silver an empty picture means "Time Lapse Video" or an unknown sub-mode. The
    // Session is not stopped here even when its picture is empty; its rows then come from the rate
    // table alone.
    if (isBlackOrSilver(s.model) && out.picture.isEmpty())
        return out;  // a sub-mode without frame rates
    if (!any(s.format, {"NTSC", "PAL"}))
        return out;  // no rates without a video format
    // The key carries only the new_firmware flag; firmware_level plays no part in frame rates.
    hero4_rates::rate_key key;
    key.model = modelFromText(s.model);
    key.video_sub_mode = s.sub_mode;
    key.resolution = s.resolution;
    key.format = s.format;
    key.new_firmware = s.new_firmware;
    key.protune = s.protune;
    out.rows = hero4_plain_options(hero4_rates::frame_rates(key, Program::RemoteUiB).rates);
    // Set only when the lookup was reached; the early returns above keep it false.
    out.lone_taken = true;
    return out;
}

list_rows fields_of_view(const list_state& s)
{
    static const QStringList kW{"W"};
    static const QStringList kWM{"W", "M"};
    static const QStringList kWN{"W", "N"};
    static const QStringList kMN{"M", "N"};
    static const QStringList kWMN{"W", "M", "N"};

    list_rows out;
    // Set before any branch, so even the empty early returns carry it.
    out.lone_taken = true;
    const QString& res = s.resolution;
    const QString& fps = s.frame_rate;
    QStringList rows;
    if (s.model == kSession) {
        out.picture = session_picture(s.sub_mode);
        // Example: Protune "OFF" with "1080" gives W, M; Protune on with "1080" gives W only;
        // Protune on with "720" gives no rows.
        if (is(s.protune, "OFF")) {
            if (any(res, {"1440", "1080 S", "960", "720 S", "WVGA"}))
                rows = kW;
            else if (any(res, {"1080", "720"}))
                rows = kWM;
        } else if (any(res, {"1440", "1080", "960"})) {
            rows = kW;
        }
        out.rows = hero4_plain_options(rows);
        return out;
    }
    if (!isBlackOrSilver(s.model))
        return out;
    out.picture = sub_mode_picture(s.sub_mode, false);
    // Example: "720" at "60" gives M, N; "720" at "30" gives W, M, N; "720" at "24" matches no
    // branch and gives no rows.
    if (is(s.sub_mode, "Video + Photo")) {
        if (is(res, "1440"))
            rows = kW;
        else if (is(res, "1080") || (is(res, "720") && any(fps, {"30", "25"})))
            rows = kWMN;
        else if (is(res, "720") && any(fps, {"60", "50"}))
            rows = kMN;
    } else if (videoOrLooping(s.sub_mode) && s.model == kBlack) {
        // Example: "1080" at "120" gives W, N; "1080" at "240" matches no branch and gives no
        // rows.
        if (any(res, {"4K", "4K S", "2.7K S", "2.7K-4:3", "1440", "1080 S", "960", "720 S", "WVGA"}))
            rows = kW;
        else if (is(res, "2.7K"))
            rows = kWM;
        else if (is(res, "1080") && any(fps, {"120", "90"}))
            rows = kWN;
        else if ((is(res, "1080") && any(fps, {"60", "50", "48", "30", "25", "24"})) || is(res, "720"))
            rows = kWMN;
    } else if (videoOrLooping(s.sub_mode)) {
        // The Silver path never looks at the frame rate: "1080" and "720" always give all three
        // fields of view.
        if (any(res, {"4K", "1440", "1080 S", "960", "720 S", "WVGA"}))
            rows = kW;
        else if (is(res, "2.7K"))
            rows = kWM;
        else if (any(res, {"1080", "720"}))
            rows = kWMN;
    }
    out.rows = hero4_plain_options(rows);
    return out;
}

hero4_options looping_intervals(const QString& model)
{
    // Unlike the other fixed lists, the Session gets looping intervals too.
    return isHero4(model) ? hero4_plain_options({"Max", "5Min", "20Min", "60Min", "120Min"})
                          : hero4_options();
}

hero4_options photo_intervals(const QString& model)
{
    return for_black_silver(model, {"5Sec", "10Sec", "30Sec", "60Sec"});
}

hero4_options time_lapse_intervals(const QString& model)
{
    return for_black_silver(model, {"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"});
}

hero4_options sub_modes(const QString& model)
{
    return for_black_silver(model, {"VIDEO", "VIDEO+PHOTO", "LOOPING"});
}

hero4_options on_off(const QString& model)
{
    return for_black_silver(model, {"ON", "OFF"});
}

hero4_options white_balances(const QString& model)
{
    return for_black_silver(model, {"Auto", "3000K", "5500K", "6500K", "Native"});
}

hero4_options colors(const QString& model)
{
    return for_black_silver(model, {"Gopro Color", "Flat"});
}

hero4_options iso_limits(const QString& model, int firmware_level)
{
    // The Session gets its two values whatever the firmware level; on the other models levels 0, 1
    // and 2 all fall through to the three-value list.
    if (model == kSession)
        return hero4_plain_options({"1600", "400"});
    if (firmware_level == 3)
        return for_black_silver(model, {"6400", "3200", "1600", "800", "400"});
    return for_black_silver(model, {"6400", "1600", "400"});
}

hero4_options sharpnesses(const QString& model)
{
    // The camera shows medium sharpness as "Medium" and takes it as "M".
    if (!isBlackOrSilver(model))
        return {};
    // Each row pairs the text shown with a second text; only "Medium" carries one.
    return {{"High", QString()}, {"Medium", QStringLiteral("M")}, {"Low", QString()}};
}

hero4_options exposures(const QString& model)
{
    // Nine steps from -2.0 to +2.0 in halves, with "0" unsigned.
    return for_black_silver(model, {"-2.0", "-1.5", "-1.0", "-0.5", "0", "+0.5", "+1.0", "+1.5", "+2.0"});
}

}  // namespace hero4_video
