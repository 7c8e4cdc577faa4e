// The HERO4 video option lists written out by hand: the resolution list
// over model, sub-mode, Protune, frame rate, field of view and camera mode,
// and the other lists per model and firmware, each row with its mark and
// the command a click on it queues.  Checked against the tables without a
// widget and against the lists on screen.
#pragma once

#include "hero4_test_support.h"
#include "hero4_video_setting_lists.h"

namespace hero4_test {

using namespace menu;

// One list in one camera state; rows as "(o) label | nothing" for the
// checked row and "( ) label | KEYWORD,value" for every other.  Title and
// icon (a picture's file name) where the case states them.
struct video_list_case {
    // Test row name. videoListCases() appends the model and, for older firmware, ", older
    // firmware".
    QString name;
    // Every case built by videoResolutionCases() points at hero4_video_setting_res::kSpec. The
    // other lists each use their own spec.
    const option_list_spec* spec;
    state st;
    // Null in every resolution case, where no title or icon is stated.
    const char* title;
    const char* icon;
    // Expected rows in display order. A " (X)" after a label marks a row that the case names
    // describe as giving no live picture. An empty list means the list shows no rows at all.
    QStringList rows;
};

inline value v(int index, QString (camera::*getter)() const, const char* text)
{
    return value{index, getter, text};
}
// Shorthands for the extra values the cases add most often.
inline value res(const char* text)
{
    return v(camera::TAP_VIDEO_RESOLUTION, &camera::getCurrentVideoRes, text);
}
inline value fps(const char* text)
{
    return v(camera::TAP_VIDEO_FPS, &camera::getCurrentVideoFps, text);
}
inline value fov(const char* text)
{
    return v(camera::TAP_VIDEO_FOV, &camera::getCurrentVideoFov, text);
}

// A camera in video mode and `sub_mode` (the live sub-mode and the video
// sub-mode alike), Protune `protune`, later firmware unless told.
inline state video(const QString& model, const char* sub_mode, const char* protune, QList<value> extra = {},
                   bool newFirmware = true)
{
    // The aggregate follows the order of state's fields. Reordering state's fields would silently
    // swap the model, modes and sub-modes in every case.
    return state{model, "VIDEO", sub_mode, "VIDEO", sub_mode, protune, newFirmware, extra};
}

// "(o) a | nothing", "( ) b | KEYWORD,b", ... for values that are their own
// labels, the value `current` checked.
inline QStringList radios(const char* keyword, const QStringList& values, const QString& current)
{
    // Builds plain rows without any "(X)" mark; cases with marks spell out their rows by hand.
    // Example: radios("VIDEORES", {"1440", "1080"}, "1080") gives "( ) 1440 | VIDEORES,1440" and
    // "(o) 1080 | nothing". An empty current checks no row, and then every row sends its value.
    QStringList out;
    for (const QString& value : values) {
        const bool checked = value == current;
        out << (checked ? QStringLiteral("(o) ") : QStringLiteral("( ) ")) + value + QStringLiteral(" | ") +
                   (checked ? QStringLiteral("nothing") : QLatin1String(keyword) + QLatin1Char(',') + value);
    }
    return out;
}

inline QVector<video_list_case> videoResolutionCases()
{
    const QString kBlack = QStringLiteral("GOPRO4 BLACK");
    const QString kSilver = QStringLiteral("GOPRO4 SILVER");
    const QString kSession = QStringLiteral("GOPRO4 SESSION");
    QVector<video_list_case> out;
    // Each case as a row of the data table: a name, then the state and the rows.
    struct adder {
        QVector<video_list_case>& out;
        QString name;
        state st;
        adder& operator<<(const state& s)
        {
            st = s;
            return *this;
        }
        adder& operator<<(const QStringList& rows)
        {
            out << video_list_case{name, &hero4_video_setting_res::kSpec, st, nullptr, nullptr, rows};
            return *this;
        }
    };
    // Returns the builder by value. It lives until the end of the full statement, and its
    // reference appends to this function's local list.
    auto add = [&out](const char* name) { return adder{out, QLatin1String(name), {}}; };
    // Example: "%s Video + Photo" with "GOPRO4 BLACK" gives the name "GOPRO4 BLACK Video + Photo".
    auto addf = [&out](const char* format, const char* model) {
        return adder{out, QString::asprintf(format, model), {}};
    };
    // The full resolution list of each model in display order. Cases that expect no mark build
    // their rows from these with radios().
    const QStringList black{"4K S",   "4K",   "2.7K S", "2.7K",  "2.7K-4:3", "1440",
                            "1080 S", "1080", "960",    "720 S", "720",      "WVGA"};
    const QStringList silver{"4K", "2.7K", "1440", "1080 S", "1080", "960", "720 S", "720", "WVGA"};
    const QStringList session{"1440", "1080 S", "1080", "960", "720 S", "720", "WVGA"};
    // The baseline camera: 1080 at 60 with field of view W. Only the 2.7K row carries the mark.
    add("Black Video at 60, W: 2.7K gives no live picture")
        << video(kBlack, "Video", "ON")
        << QStringList{"( ) 4K S | VIDEORES,4K S",         "( ) 4K | VIDEORES,4K",
                       "( ) 2.7K S | VIDEORES,2.7K S",     "( ) 2.7K (X) | VIDEORES,2.7K",
                       "( ) 2.7K-4:3 | VIDEORES,2.7K-4:3", "( ) 1440 | VIDEORES,1440",
                       "( ) 1080 S | VIDEORES,1080 S",     "(o) 1080 | nothing",
                       "( ) 960 | VIDEORES,960",           "( ) 720 S | VIDEORES,720 S",
                       "( ) 720 | VIDEORES,720",           "( ) WVGA | VIDEORES,WVGA"};
    // Only the field of view changes from the case above, yet no row is marked.
    add("Black Video at 60, N: no mark")
        << video(kBlack, "Video", "ON", {fov("N")}) << radios("VIDEORES", black, "1080");
    add("Black Looping at 120, W")
        << video(kBlack, "Looping", "OFF", {fps("120")})
        << QStringList{"( ) 4K S | VIDEORES,4K S",         "( ) 4K | VIDEORES,4K",
                       "( ) 2.7K S | VIDEORES,2.7K S",     "( ) 2.7K | VIDEORES,2.7K",
                       "( ) 2.7K-4:3 | VIDEORES,2.7K-4:3", "( ) 1440 | VIDEORES,1440",
                       "( ) 1080 S | VIDEORES,1080 S",     "(o) 1080 (X) | nothing",
                       "( ) 960 (X) | VIDEORES,960",       "( ) 720 S (X) | VIDEORES,720 S",
                       "( ) 720 (X) | VIDEORES,720",       "( ) WVGA | VIDEORES,WVGA"};
    // Resolution 720 at 240, with Protune off. The marks fall on 720 and WVGA.
    add("Black Video at 240 and 80") << video(kBlack, "Video", "OFF", {res("720"), fps("240")})
                                     << QStringList{"( ) 4K S | VIDEORES,4K S",
                                                    "( ) 4K | VIDEORES,4K",
                                                    "( ) 2.7K S | VIDEORES,2.7K S",
                                                    "( ) 2.7K | VIDEORES,2.7K",
                                                    "( ) 2.7K-4:3 | VIDEORES,2.7K-4:3",
                                                    "( ) 1440 | VIDEORES,1440",
                                                    "( ) 1080 S | VIDEORES,1080 S",
                                                    "( ) 1080 | VIDEORES,1080",
                                                    "( ) 960 | VIDEORES,960",
                                                    "( ) 720 S | VIDEORES,720 S",
                                                    "(o) 720 (X) | nothing",
                                                    "( ) WVGA (X) | VIDEORES,WVGA"};
    add("Black Video at 80") << video(kBlack, "Video", "OFF", {res("1440"), fps("80")})
                             << QStringList{"( ) 4K S | VIDEORES,4K S",         "( ) 4K | VIDEORES,4K",
                                            "( ) 2.7K S | VIDEORES,2.7K S",     "( ) 2.7K | VIDEORES,2.7K",
                                            "( ) 2.7K-4:3 | VIDEORES,2.7K-4:3", "(o) 1440 (X) | nothing",
                                            "( ) 1080 S (X) | VIDEORES,1080 S", "( ) 1080 | VIDEORES,1080",
                                            "( ) 960 | VIDEORES,960",           "( ) 720 S | VIDEORES,720 S",
                                            "( ) 720 | VIDEORES,720",           "( ) WVGA | VIDEORES,WVGA"};
    add("Black Video at 90, W") << video(kBlack, "Video", "OFF", {fps("90")})
                                << QStringList{
                                       "( ) 4K S | VIDEORES,4K S",         "( ) 4K | VIDEORES,4K",
                                       "( ) 2.7K S | VIDEORES,2.7K S",     "( ) 2.7K | VIDEORES,2.7K",
                                       "( ) 2.7K-4:3 | VIDEORES,2.7K-4:3", "( ) 1440 | VIDEORES,1440",
                                       "( ) 1080 S | VIDEORES,1080 S",     "(o) 1080 (X) | nothing",
                                       "( ) 960 | VIDEORES,960",           "( ) 720 S | VIDEORES,720 S",
                                       "( ) 720 | VIDEORES,720",           "( ) WVGA | VIDEORES,WVGA"};
    // The camera reports PLAYBACK, so apply() writes the sub-mode into the video table through the
    // opened mode. At the same resolution and frame rate as the Looping case above, no row is
    // marked here.
    add("Black Video at 120, camera in playback: no mark")
        << state{kBlack, "VIDEO", "Video", "PLAYBACK", "Video", "OFF", true, {fps("120")}}
        << radios("VIDEORES", black, "1080");
    // 2.7K S is not in the Silver list, so radios() with an empty current expects every row
    // unchecked and every row sending its value.
    add("Silver Video, 2.7K S reported: offered by none")
        << video(kSilver, "Video", "ON", {res("2.7K S")}) << radios("VIDEORES", silver, QString());
    add("Silver Looping at 100")
        << video(kSilver, "Looping", "ON", {fps("100")})
        << QStringList{
               "( ) 4K | VIDEORES,4K",           "( ) 2.7K | VIDEORES,2.7K", "( ) 1440 | VIDEORES,1440",
               "( ) 1080 S | VIDEORES,1080 S",   "(o) 1080 | nothing",       "( ) 960 (X) | VIDEORES,960",
               "( ) 720 S (X) | VIDEORES,720 S", "( ) 720 | VIDEORES,720",   "( ) WVGA | VIDEORES,WVGA"};
    add("Silver Video at 120 and 240")
        << video(kSilver, "Video", "ON", {res("720"), fps("120")})
        << QStringList{
               "( ) 4K | VIDEORES,4K",         "( ) 2.7K | VIDEORES,2.7K", "( ) 1440 | VIDEORES,1440",
               "( ) 1080 S | VIDEORES,1080 S", "( ) 1080 | VIDEORES,1080", "( ) 960 | VIDEORES,960",
               "( ) 720 S | VIDEORES,720 S",   "(o) 720 (X) | nothing",    "( ) WVGA | VIDEORES,WVGA"};
    // Black and Silver expect the same rows here. The time-lapse list holds only 4K and 2.7K-4:3,
    // both marked.
    for (const QString& model : {kBlack, kSilver}) {
        addf("%s Time Lapse Video: every row without live picture", qPrintable(model))
            << video(model, "Time Lapse Video", "ON", {res("4K")})
            << QStringList{"(o) 4K (X) | nothing", "( ) 2.7K-4:3 (X) | VIDEORES,2.7K-4:3"};
        addf("%s Video + Photo", qPrintable(model))
            << video(model, "Video + Photo", "ON") << radios("VIDEORES", {"1440", "1080", "720"}, "1080");
    }
    // The Session list changes with Protune: seven rows with it off and three with it on. The next
    // case checks its reported 960.
    add("Session Video, Protune off")
        << video(kSession, "Video", "OFF") << radios("VIDEORES", session, "1080");
    add("Session Video, Protune on") << video(kSession, "Video", "ON", {res("960")})
                                     << radios("VIDEORES", {"1440", "1080", "960"}, "960");
    // apply() ignores a Protune text the camera cannot show, so this state still applies, and the
    // list then has no rows.
    add("Session Video, Protune not reported: no rows")
        << video(kSession, "Video", "undefined") << QStringList{};
    add("Session Looping, Protune on, at 240: no mark")
        << video(kSession, "Looping", "ON", {fps("240")}) << radios("VIDEORES", session, "1080");
    // The Session has no time-lapse video resolutions: no rows, as no click
    // would send one.
    add("Session Time Lapse Video: no rows") << video(kSession, "Time Lapse Video", "ON") << QStringList{};
    add("Session Video + Photo: no rows") << video(kSession, "Video + Photo", "ON") << QStringList{};
    // Six initializers leave new_firmware true and extra empty. With no camera sub-mode, apply()
    // writes no sub-mode at all.
    add("sub-mode not reported: no rows")
        << state{kBlack, "VIDEO", "Video", "VIDEO", QString(), "ON"} << QStringList{};
    // A model outside the three HERO4 names, for which the resolution list shows no rows.
    add("HERO3: no rows") << state{"GOPRO3 BLACK", "VIDEO", "Video", "VIDEO", QString(), "ON"}
                          << QStringList{};
    return out;
}

inline QVector<video_list_case> videoListCases()
{
    const QString kBlack = QStringLiteral("GOPRO4 BLACK");
    const QString kSilver = QStringLiteral("GOPRO4 SILVER");
    const QString kSession = QStringLiteral("GOPRO4 SESSION");
    // Each value list is in display order and is passed to radios() with the baseline value as the
    // checked row.
    const QStringList timelapse{"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"};
    const QStringList photo{"5Sec", "10Sec", "30Sec", "60Sec"};
    const QStringList looping{"Max", "5Min", "20Min", "60Min", "120Min"};
    const QStringList wb{"Auto", "3000K", "5500K", "6500K", "Native"};
    const QStringList ev{"-2.0", "-1.5", "-1.0", "-0.5", "0", "+0.5", "+1.0", "+1.5", "+2.0"};
    QVector<video_list_case> out;
    // Several cases share a base name, such as "ISO limit". The model and the firmware suffix keep
    // the names apart, for example "ISO limit GOPRO4 SILVER, older firmware".
    auto add = [&out](const char* name, const option_list_spec* spec, const state& st, const char* title,
                      const char* icon, const QStringList& rows) {
        out << video_list_case{QString::asprintf("%s %s%s", name, qPrintable(st.model),
                                                 st.new_firmware ? "" : ", older firmware"),
                               spec,
                               st,
                               title,
                               icon,
                               rows};
    };
    using TI = hero4_video_setting_timelapse_interval;
    using PI = hero4_video_setting_photo_interval;
    using LI = hero4_video_setting_looping_interval;
    using WB = hero4_video_setting_protune_white_balance;
    using CO = hero4_video_setting_protune_color;
    using ISO = hero4_video_setting_protune_iso_limit;
    using SH = hero4_video_setting_protune_sharpness;
    using EV = hero4_video_setting_protune_exposure;
    for (const QString& model : {kBlack, kSilver}) {
        // The plain Video state is used for the Protune lists, which do not depend on the
        // sub-mode.
        const state st = video(model, "Video", "ON");
        add("time-lapse interval", &TI::kSpec, video(model, "Time Lapse Video", "ON"), "Interval",
            "hero4_recording_interval.png", radios("VIDEO TO TIMELAPSE", timelapse, "1Sec"));
        add("photo interval", &PI::kSpec, video(model, "Video + Photo", "ON"), "Interval",
            "hero4_recording_interval.png", radios("VIDEOINTERVAL", photo, "10Sec"));
        // A reported value of "undefined" matches no row, so none is checked and all rows send
        // their values.
        add("photo interval not reported", &PI::kSpec,
            video(model, "Video + Photo", "ON",
                  {v(camera::TAP_VIDEO_PHOTO_INTERVAL, &camera::getCurrentVideoInterval, "undefined")}),
            "Interval", "hero4_recording_interval.png", radios("VIDEOINTERVAL", photo, QString()));
        add("looping interval", &LI::kSpec, video(model, "Looping", "ON"), "Interval",
            "hero4_recording_interval.png", radios("VIDEOLOOPING", looping, "5Min"));
        add("white balance", &WB::kSpec, st, "White Balance", "hero4_recording_protune_white_balance.png",
            radios("VIDEOWB", wb, "Auto"));
        add("color", &CO::kSpec, st, "Color", "hero4_recording_protune_color.png",
            radios("VIDEOCOLOR", {"Gopro Color", "Flat"}, "Flat"));
        add("ISO limit", &ISO::kSpec, st, "ISO Limit", "hero4_recording_protune_iso_limit.png",
            radios("VIDEOISO", {"6400", "3200", "1600", "800", "400"}, "1600"));
        // Older firmware shrinks the ISO list to three values. The baseline 1600 is still among
        // them and stays checked.
        add("ISO limit", &ISO::kSpec, video(model, "Video", "ON", {}, false), "ISO Limit",
            "hero4_recording_protune_iso_limit.png", radios("VIDEOISO", {"6400", "1600", "400"}, "1600"));
        // 3200 is not offered by older firmware, so no row is checked.
        add("ISO limit at 3200", &ISO::kSpec,
            video(model, "Video", "ON",
                  {v(camera::TAP_VIDEO_PROTUNE_ISO, &camera::getCurrentVideoIso, "3200")}, false),
            "ISO Limit", "hero4_recording_protune_iso_limit.png",
            radios("VIDEOISO", {"6400", "1600", "400"}, QString()));
        // Shown "Medium", sent "M", and the camera reports "Medium".
        add("sharpness at High", &SH::kSpec, st, "Sharpness", "hero4_recording_protune_sharpness.png",
            {"(o) High | nothing", "( ) Medium | VIDEOSHARPNESS,M", "( ) Low | VIDEOSHARPNESS,Low"});
        // With "Medium" reported, that row is checked. High and Low send their labels unchanged.
        add("sharpness at Medium", &SH::kSpec,
            video(model, "Video", "ON",
                  {v(camera::TAP_VIDEO_PROTUNE_SHARPNESS, &camera::getCurrentVideoSharpness, "Medium")}),
            "Sharpness", "hero4_recording_protune_sharpness.png",
            {"( ) High | VIDEOSHARPNESS,High", "(o) Medium | nothing", "( ) Low | VIDEOSHARPNESS,Low"});
        // No row is checked, and Medium still sends "M" rather than its label.
        add("sharpness not reported", &SH::kSpec,
            video(model, "Video", "ON",
                  {v(camera::TAP_VIDEO_PROTUNE_SHARPNESS, &camera::getCurrentVideoSharpness, "undefined")}),
            "Sharpness", "hero4_recording_protune_sharpness.png",
            {"( ) High | VIDEOSHARPNESS,High", "( ) Medium | VIDEOSHARPNESS,M",
             "( ) Low | VIDEOSHARPNESS,Low"});
        add("exposure", &EV::kSpec, st, "EV Compensation", "hero4_recording_protune_exposure.png",
            radios("VIDEOEV", ev, "0"));
    }
    // Most video lists expect no rows for the Session. Looping and ISO are the exceptions.
    const state session = video(kSession, "Video", "ON");
    add("time-lapse interval", &TI::kSpec, video(kSession, "Time Lapse Video", "ON"), "Interval",
        "hero4_recording_interval.png", {});
    add("photo interval", &PI::kSpec, video(kSession, "Video + Photo", "ON"), "Interval",
        "hero4_recording_interval.png", {});
    add("looping interval", &LI::kSpec, video(kSession, "Looping", "ON"), "Interval",
        "hero4_recording_interval.png", radios("VIDEOLOOPING", looping, "5Min"));
    add("white balance", &WB::kSpec, session, "White Balance", "hero4_recording_protune_white_balance.png",
        {});
    add("color", &CO::kSpec, session, "Color", "hero4_recording_protune_color.png", {});
    // Both firmware generations give the Session the same two ISO rows. Only the name suffix
    // differs.
    for (bool fw : {true, false})
        add("ISO limit", &ISO::kSpec, video(kSession, "Video", "ON", {}, fw), "ISO Limit",
            "hero4_recording_protune_iso_limit.png", radios("VIDEOISO", {"1600", "400"}, "1600"));
    // 6400 is not among the Session's values, so nothing is checked.
    add("ISO limit at 6400", &ISO::kSpec,
        video(kSession, "Video", "ON",
              {v(camera::TAP_VIDEO_PROTUNE_ISO, &camera::getCurrentVideoIso, "6400")}),
        "ISO Limit", "hero4_recording_protune_iso_limit.png", radios("VIDEOISO", {"1600", "400"}, QString()));
    add("sharpness", &SH::kSpec, session, "Sharpness", "hero4_recording_protune_sharpness.png", {});
    add("exposure", &EV::kSpec, session, "EV Compensation", "hero4_recording_protune_exposure.png", {});
    // The HERO3 model gets no looping rows. Its case name ends in "GOPRO3 BLACK".
    add("looping interval", &LI::kSpec, state{"GOPRO3 BLACK", "VIDEO", "Video", "VIDEO", QString(), "ON"},
        "Interval", "hero4_recording_interval.png", {});
    return out;
}

// The whole field-of-view table: sub-mode, resolution and frame rate give
// the values of each model ("W M N": those three rows; empty: no row).
struct fov_case {
    // Built as sub-mode, resolution and rate joined by spaces, for example "Video 1080 60".
    QString name;
    QString sub_mode;
    QString resolution;
    QString frame_rate;
    // The offered fields of view for each model as a space-separated string such as "W M N". An
    // empty string means the list shows no row.
    QString black;
    QString silver;
    QString session;
};

inline QVector<fov_case> fovCases()
{
    QVector<fov_case> out;
    // One resolution with a group of frame rates that share the same offers. One resolution can
    // take several lines, such as 1080 with 120 and 90 apart from its lower rates.
    struct line {
        const char* res;
        QStringList rates;
        const char* black;
        const char* silver;
        const char* session;
    };
    const QList<line> videoLines{
        {"4K S", {"30"}, "W", "", ""},
        {"4K", {"30"}, "W", "W", ""},
        {"2.7K S", {"60"}, "W", "", ""},
        {"2.7K", {"60", "30"}, "W M", "W M", ""},
        {"2.7K-4:3", {"30"}, "W", "", ""},
        {"1440", {"80", "48"}, "W", "W", "W"},
        {"1080 S", {"80"}, "W", "W", "W"},
        {"1080", {"120", "90"}, "W N", "W M N", "W"},
        {"1080", {"60", "50", "48", "30", "25", "24", "undefined"}, "W M N", "W M N", "W"},
        {"960", {"120", "100", "60"}, "W", "W", "W"},
        {"720 S", {"120"}, "W", "W", "W"},
        {"720", {"240"}, "N", "W M N", "W M"},
        {"720", {"120", "60", "50", "30", "undefined"}, "W M N", "W M N", "W M"},
        {"WVGA", {"240"}, "W", "W", "W"},
        {"undefined", {"60"}, "", "", ""},
    };
    // Adds one case per rate. Example: sub-mode Video, the first 1080 line and rate 120 give
    // "Video 1080 120" with Black "W N", Silver "W M N" and Session "W".
    auto add = [&out](const QString& sub, const line& l, const QString& rate) {
        out << fov_case{QStringLiteral("%1 %2 %3").arg(sub, QLatin1String(l.res), rate),
                        sub,
                        QLatin1String(l.res),
                        rate,
                        QLatin1String(l.black),
                        QLatin1String(l.silver),
                        QLatin1String(l.session)};
    };
    // Video and Looping each receive every line and rate of the table above.
    for (const char* sub : {"Video", "Looping"}) {
        for (const line& l : videoLines) {
            for (const QString& rate : l.rates)
                add(QLatin1String(sub), l, rate);
        }
    }
    // Video + Photo lines give the Session no rows at any rate, and 960 at 60 has no rows on any
    // model.
    const QList<line> videoPhotoLines{
        {"1440", {"60"}, "W", "W", ""},
        {"1080", {"60", "30"}, "W M N", "W M N", ""},
        {"720", {"60", "50"}, "M N", "M N", ""},
        {"720", {"240", "120", "48", "30", "25", "undefined"}, "W M N", "W M N", ""},
        {"960", {"60"}, "", "", ""},
    };
    for (const line& l : videoPhotoLines) {
        for (const QString& rate : l.rates)
            add(QStringLiteral("Video + Photo"), l, rate);
    }
    // The line is built with no rates and the rate "30" passed directly. Every model expects no
    // rows.
    for (const char* r : {"4K", "1080", "720"})
        add(QStringLiteral("Time Lapse Video"), line{r, {}, "", "", ""}, QStringLiteral("30"));
    return out;
}

// The camera of a field-of-view case: `model` in the case's sub-mode,
// resolution and frame rate, the field of view at "M".
inline bool applyFov(sharing& share, const QString& model, const fov_case& c)
{
    // The byte array stays alive in this local for as long as video() reads its pointer.
    const QByteArray sub = c.sub_mode.toLatin1();
    // apply() writes the baseline values first, and then the case's three settings overwrite them.
    // The chain of && stops at the first text the camera cannot show and returns false.
    if (!apply(share, video(model, sub.constData(), "ON")))
        return false;
    camera& cam = *share.cam;
    return setByText(cam, camera::TAP_VIDEO_RESOLUTION, c.resolution,
                     [&cam] { return cam.getCurrentVideoRes(); }) &&
           setByText(cam, camera::TAP_VIDEO_FPS, c.frame_rate, [&cam] { return cam.getCurrentVideoFps(); }) &&
           setByText(cam, camera::TAP_VIDEO_FOV, QStringLiteral("M"),
                     [&cam] { return cam.getCurrentVideoFov(); });
}

// The rows of the field-of-view list offering `offered` ("W M N") with the
// camera at "M": a list of several rows checks "M" where it offers it, a
// list of one row checks that row; a click sends its value unless it is the
// camera's.
inline QStringList fovRows(const QString& offered)
{
    // Skipping empty parts turns an empty offer into no rows.
    const QStringList values = offered.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList expected;
    for (const QString& value : values) {
        // Example: "N" alone gives "(o) N | VIDEOFOV,N", checked yet still sending because the
        // camera sits at M. "W N" checks nothing. "W M" checks M, which sends nothing.
        const bool checked = values.size() == 1 || value == QLatin1String("M");
        expected << (checked ? QStringLiteral("(o) ") : QStringLiteral("( ) ")) + value +
                        QStringLiteral(" | ") +
                        (value == QLatin1String("M") ? QStringLiteral("nothing")
                                                     : QStringLiteral("VIDEOFOV,") + value);
    }
    return expected;
}

}  // namespace hero4_test
