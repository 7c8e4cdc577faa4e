// The HERO4 setup option lists written out by hand: the rows of each model
// with the camera's value checked and the command a click on each row
// queues, and the default sub-mode list per default mode and firmware.
// Checked against the tables without a widget and against the lists on
// screen.
#pragma once

#include "hero4_setup_lists.h"
#include "hero4_video_list_cases.h"

namespace hero4_test {

// One list in one camera state, with the title it shows; rows as in
// video_list_case.
struct setup_list_case {
    QString name;
    const option_list_spec* spec;
    state st;
    const char* title;
    QStringList rows;
};

// Builds the cases in three groups: five setup lists for the Black and the Silver at the baseline,
// the same five for the Session, and the default sub-mode list in several default modes and
// firmware generations.
inline QVector<setup_list_case> setupListCases()
{
    // The model texts must match what the camera state is set with, since each case's state
    // carries one of them as its model.
    const QString kBlack = QStringLiteral("GOPRO4 BLACK");
    const QString kSilver = QStringLiteral("GOPRO4 SILVER");
    const QString kSession = QStringLiteral("GOPRO4 SESSION");
    QVector<setup_list_case> out;
    // The baseline of hero4_test_support.h: Auto, Video (Looping), 2, 70, NTSC.
    for (const QString& model : {kBlack, kSilver}) {
        // One state serves all five lists of a model, so each list's checked row is the baseline
        // value: "Auto", "Video", "2", "70" and "NTSC".
        const state st{model, "VIDEO", "Video", "VIDEO", "Video"};
        // The lambda captures `model` and `st` by reference and runs only within the same loop
        // pass, so each case is named "<model> <list>", e.g. "GOPRO4 SILVER beeps".
        auto add = [&](const char* name, const option_list_spec* spec, const char* title,
                       const QStringList& rows) {
            out << setup_list_case{QStringLiteral("%1 %2").arg(model, QLatin1String(name)), spec, st, title,
                                   rows};
        };
        // The last argument to radios() is the label expected checked; here it is the baseline's
        // "Auto".
        add("upside down", &hero4_setup_upside_down::kSpec, "Upside Down",
            radios("UPSIDEDOWN", {"Up", "Down", "Auto"}, "Auto"));
        add("default mode", &hero4_setup_default_mode::kSpec, "Default Mode",
            radios("DEFAULTMODE", {"Video", "Photo", "Multi-Shot"}, "Video"));
        add("LEDs", &hero4_setup_leds::kSpec, "LEDs", radios("LED", {"OFF", "2", "4"}, "2"));
        add("beeps", &hero4_setup_beeps::kSpec, "Beeps", radios("BEEPSOUND", {"100", "70", "OFF"}, "70"));
        // The expected title must match the text the list shows character for character, so it is
        // written exactly as the list spells it.
        add("video format", &hero4_setup_video_format::kSpec, "Video Foramt",
            radios("VIDEOOUT", {"NTSC", "PAL"}, "NTSC"));
    }
    // The Session is given the same five strings as the Black and the Silver, so any difference in
    // the expected rows comes from the model alone.
    const state session{kSession, "VIDEO", "Video", "VIDEO", "Video"};
    // An empty row list means the list offers the Session no rows at all, while the title is still
    // checked.
    out << setup_list_case{"Session upside down: empty",
                           &hero4_setup_upside_down::kSpec,
                           session,
                           "Upside Down",
                           {}}
        << setup_list_case{"Session default mode: empty",
                           &hero4_setup_default_mode::kSpec,
                           session,
                           "Default Mode",
                           {}}
        << setup_list_case{"Session LEDs: empty", &hero4_setup_leds::kSpec, session, "LEDs", {}}
        << setup_list_case{"Session beeps: empty", &hero4_setup_beeps::kSpec, session, "Beeps", {}}
        << setup_list_case{
               "Session video format: empty", &hero4_setup_video_format::kSpec, session, "Video Foramt", {}};

    // The default sub-mode list: the sub-modes of the camera's default mode.
    auto sub = [&](const char* name, const char* mode, int index, const char* current, bool newFirmware,
                   const QStringList& rows) {
        // Each default sub-mode case uses the Black with "ON", the case's firmware flag and two
        // values beyond the baseline: the default mode, and the default sub-mode under the tap
        // index given.
        out << setup_list_case{QStringLiteral("default sub-mode, %1").arg(QLatin1String(name)),
                               &hero4_setup_default_sub_mode::kSpec,
                               state{kBlack,
                                     "VIDEO",
                                     "Video",
                                     "VIDEO",
                                     "Video",
                                     "ON",
                                     newFirmware,
                                     {v(camera::TAP_DEFAULT_MODE, &camera::getCurrentDefaultMode, mode),
                                      v(index, &camera::getCurrentDefaultSubMode, current)}},
                               "Default Sub Mode", rows};
    };
    // The three video cases share this index; the photo and multi-shot cases pass their own.
    const int video = camera::TAP_DEFAULT_VIDEO_SUBMODE;
    // On later firmware the video list holds four sub-modes, including "Time Lapse Video"; the
    // older-firmware case below has only three.
    sub("Video, later firmware", "Video", video, "Looping", true,
        radios("DEFAULTSUBMODE", {"Video", "Time Lapse Video", "Video + Photo", "Looping"}, "Looping"));
    sub("Video, older firmware", "Video", video, "Video + Photo", false,
        radios("DEFAULTSUBMODE", {"Video", "Video + Photo", "Looping"}, "Video + Photo"));
    // The camera reports "Time Lapse Video", which the older-firmware list lacks, so QString() is
    // passed as the checked label and no row is expected checked.
    sub("Video, older firmware, camera in Time Lapse Video: none checked", "Video", video, "Time Lapse Video",
        false, radios("DEFAULTSUBMODE", {"Video", "Video + Photo", "Looping"}, QString()));
    // Photo is checked on older firmware and Multi-Shot on later firmware, so both flag values
    // appear outside the video cases.
    sub("Photo", "Photo", camera::TAP_DEFAULT_PHOTO_SUBMODE, "Continuous", false,
        radios("DEFAULTSUBMODE", {"Single", "Continuous", "Night"}, "Continuous"));
    sub("Multi-Shot", "Multi-Shot", camera::TAP_DEFAULT_MULTI_SUBMODE, "Night Lapse", true,
        radios("DEFAULTSUBMODE", {"Burst", "Time Lapse", "Night Lapse"}, "Night Lapse"));
    // The Session's default sub-mode list is expected empty, like its other setup lists.
    out << setup_list_case{"default sub-mode, Session: empty",
                           &hero4_setup_default_sub_mode::kSpec,
                           session,
                           "Default Sub Mode",
                           {}};
    // The cases keep the order they were added in.
    return out;
}

}  // namespace hero4_test
