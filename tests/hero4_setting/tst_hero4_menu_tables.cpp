// The HERO4 settings menus as tables, without a widget: for every model,
// mode, sub-mode, Protune state and firmware generation, the rows each menu
// shows (text, kind, mark, check) and what a click on each does: the child
// menu it opens, the command it sends, the pop-up it asks in.  The expected
// rows are written out by hand from the menus' descriptions.
#include "hero4_delete.h"
#include "hero4_menu_describe.h"
#include "hero4_mode_setting.h"
#include "hero4_multi_setting_lists.h"
#include "hero4_photo_setting_lists.h"
#include "hero4_quick_setting.h"
#include "hero4_setting.h"
#include "hero4_setup.h"
#include "hero4_setup_list_cases.h"
#include "hero4_setup_lists.h"
#include "hero4_test_support.h"
#include "hero4_video_setting_lists.h"

using namespace hero4_test;
using namespace menu;

namespace {

// The three HERO4 model names used as the first field of the states below; the cases give each
// model its own rows, and a HERO3 name gets empty menus.
const QString kBlack = QStringLiteral("GOPRO4 BLACK");
const QString kSilver = QStringLiteral("GOPRO4 SILVER");
const QString kSession = QStringLiteral("GOPRO4 SESSION");

// The rows of one table that every case below repeats.
const QStringList kVideoProtuneRows{
    "White Balance : Auto > | hero4_video_setting_protune_white_balance",
    "Color : Flat > | hero4_video_setting_protune_color",
    "ISO Limit : 1600 > | hero4_video_setting_protune_iso_limit",
    "Sharpness : High > | hero4_video_setting_protune_sharpness",
    "EV Compensation : 0 > | hero4_video_setting_protune_exposure",
    "Reset Protune | popup 5",
};

}  // namespace

// Lets QTest carry a spec pointer and a setup_list_case in data columns, which QFETCH then reads
// back; addColumn needs both types registered this way.
Q_DECLARE_METATYPE(const menu::option_list_spec*)
Q_DECLARE_METATYPE(hero4_test::setup_list_case)

class tst_hero4_menu_tables : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills a table, and QtTest runs the matching slot once for each of its rows;
    // the checks build no widget, only text descriptions of menus.
    void quickSettings_data();
    void quickSettings();
    void quickSettingsHeading_data();
    void quickSettingsHeading();
    void modeChooser_data();
    void modeChooser();
    void settingsRoot_data();
    void settingsRoot();
    void setup_data();
    void setup();
    void setupLists_data();
    void setupLists();
    void deleteMenu_data();
    void deleteMenu();
    void optionLists_data();
    void optionLists();
};

// In the expected strings, the text before the bar is what the row shows ("[x]" or "[ ]" for a
// switch's check, "[-]" for an unavailable switch, ">" for a row that opens a list), and the text
// after it is what a click does: a child menu name, a command as keyword and value, "call", a
// popup, or "-".
void tst_hero4_menu_tables::quickSettings_data()
{
    // The row names show the order of the state fields: model, opened mode, opened sub-mode,
    // camera mode, camera sub-mode, Protune, then optionally the firmware flag and extra reported
    // values.
    QTest::addColumn<state>("st");
    QTest::addColumn<QStringList>("rows");
    const QString on = QStringLiteral("ON");
    const QString off = QStringLiteral("OFF");

    // The six rows that every plain-Video case starts with. A switch sends the opposite of its
    // check, so the checked Low Light sends OFF and the unchecked Spot Meter sends ON.
    const QStringList videoHead{
        "Mode : Video > | hero4_mode_setting",  "Resolution : 1080 > | hero4_video_setting_res",
        "FPS : 60 > | hero4_video_setting_fps", "FOV : W > | hero4_video_setting_fov",
        "[x] Low Light | VIDEOLOWLIGHT,OFF",    "[ ] Spot Meter | VIDEOSPOT,ON",
    };
    // With Protune on, its switch is checked and the six shared Protune rows follow. The Silver
    // case below expects exactly the same list.
    QTest::newRow("Black Video, Protune on")
        << state{kBlack, "VIDEO", "Video", "VIDEO", "Video", on}
        << videoHead + QStringList{"[x] Protune | VIDEOPROTUNE,OFF"} + kVideoProtuneRows;
    QTest::newRow("Silver Video, Protune on")
        << state{kSilver, "VIDEO", "Video", "VIDEO", "Video", on}
        << videoHead + QStringList{"[x] Protune | VIDEOPROTUNE,OFF"} + kVideoProtuneRows;
    QTest::newRow("Black Video, Protune off") << state{kBlack, "VIDEO", "Video", "VIDEO", "Video", off}
                                              << videoHead + QStringList{"[ ] Protune | VIDEOPROTUNE,ON"};
    // The extra value makes the reported frame rate 120. At 1080/120 both Resolution and FPS take
    // the "(X)" mark, and with Protune off no Protune rows follow its switch.
    QTest::newRow("Black Video at 1080/120: no live preview")
        << state{kBlack,  "VIDEO", "Video", "VIDEO",
                 "Video", off,     true,    {v(camera::TAP_VIDEO_FPS, &camera::getCurrentVideoFps, "120")}}
        << QStringList{"Mode : Video > | hero4_mode_setting",
                       "Resolution : 1080 (X) > | hero4_video_setting_res",
                       "FPS : 120 (X) > | hero4_video_setting_fps",
                       "FOV : W > | hero4_video_setting_fov",
                       "[x] Low Light | VIDEOLOWLIGHT,OFF",
                       "[ ] Spot Meter | VIDEOSPOT,ON",
                       "[ ] Protune | VIDEOPROTUNE,ON"};
    // Same values, but the camera reports playback. The rows are still built because the menu was
    // opened in VIDEO, yet neither row carries the "(X)" mark.
    QTest::newRow("camera in playback: no mark")
        << state{kBlack,  "VIDEO", "Video", "PLAYBACK",
                 "Video", off,     true,    {v(camera::TAP_VIDEO_FPS, &camera::getCurrentVideoFps, "120")}}
        << QStringList{
               "Mode : Video > | hero4_mode_setting",   "Resolution : 1080 > | hero4_video_setting_res",
               "FPS : 120 > | hero4_video_setting_fps", "FOV : W > | hero4_video_setting_fov",
               "[x] Low Light | VIDEOLOWLIGHT,OFF",     "[ ] Spot Meter | VIDEOSPOT,ON",
               "[ ] Protune | VIDEOPROTUNE,ON"};
    // Time Lapse Video keeps only Mode, Interval and Resolution, with no FPS, FOV, switches or
    // Protune rows although Protune is on. Resolution is marked here without the 120 rate being
    // set.
    QTest::newRow("Black Time Lapse Video")
        << state{kBlack, "VIDEO", "Time Lapse Video", "VIDEO", "Time Lapse Video", on}
        << QStringList{"Mode : Time Lapse Video > | hero4_mode_setting",
                       "Interval : 1Sec > | hero4_video_setting_timelapse_interval",
                       "Resolution : 1080 (X) > | hero4_video_setting_res"};
    // In Video + Photo the Low Light row is still listed but shown as unavailable, with no
    // command. No Protune rows appear even with Protune on.
    QTest::newRow("Black Video + Photo: Low Light not available")
        << state{kBlack, "VIDEO", "Video + Photo", "VIDEO", "Video + Photo", on}
        << QStringList{"Mode : Video + Photo > | hero4_mode_setting",
                       "Interval : 10Sec > | hero4_video_setting_photo_interval",
                       "Resolution : 1080 > | hero4_video_setting_res",
                       "FPS : 60 > | hero4_video_setting_fps",
                       "FOV : W > | hero4_video_setting_fov",
                       "[-] Low Light | -",
                       "[ ] Spot Meter | VIDEOSPOT,ON"};
    // These Looping rows are shared by the Silver, mismatched and Session cases. None of them has
    // Protune rows, even with Protune on.
    const QStringList looping{"Mode : Looping > | hero4_mode_setting",
                              "Interval : 5Min > | hero4_video_setting_looping_interval",
                              "Resolution : 1080 > | hero4_video_setting_res",
                              "FPS : 60 > | hero4_video_setting_fps",
                              "FOV : W > | hero4_video_setting_fov",
                              "[x] Low Light | VIDEOLOWLIGHT,OFF",
                              "[ ] Spot Meter | VIDEOSPOT,ON"};
    QTest::newRow("Silver Looping") << state{kSilver, "VIDEO", "Looping", "VIDEO", "Looping", on} << looping;
    // The menu was opened in Video but the camera reports Looping. The Looping rows are expected,
    // so the camera's reported sub-mode, not the opened one, picks the rows.
    QTest::newRow("opened in Video, camera in Looping: the camera's rows")
        << state{kBlack, "VIDEO", "Video", "VIDEO", "Looping", on} << looping;
    // With Protune on, Session gets only ISO Limit and a Sharpness switch after the Protune
    // switch, instead of the six rows Black and Silver show.
    QTest::newRow("Session Video, Protune on")
        << state{kSession, "VIDEO", "Video", "VIDEO", "Video", on}
        << videoHead + QStringList{"[x] Protune | VIDEOPROTUNE,OFF",
                                   "ISO Limit : 1600 > | hero4_video_setting_protune_iso_limit",
                                   "[x] Sharpness : ON | VIDEOSHARPNESS,OFF"};
    QTest::newRow("Session Video, Protune off") << state{kSession, "VIDEO", "Video", "VIDEO", "Video", off}
                                                << videoHead + QStringList{"[ ] Protune | VIDEOPROTUNE,ON"};
    QTest::newRow("Session Looping") << state{kSession, "VIDEO", "Looping", "VIDEO", "Looping", on}
                                     << looping;
    // Time Lapse Video is not among Session's video sub-modes in the mode chooser cases, and here
    // it yields no rows at all.
    QTest::newRow("Session Time Lapse Video: empty")
        << state{kSession, "VIDEO", "Time Lapse Video", "VIDEO", "Time Lapse Video", on} << QStringList{};
    // Unlike the Black mismatch above, Session opened in a sub-mode it does not offer gets an
    // empty menu, even though the camera's own sub-mode is one it has.
    QTest::newRow("Session opened in Video + Photo, camera in Video: empty")
        << state{kSession, "VIDEO", "Video + Photo", "VIDEO", "Video", on} << QStringList{};
    // A null camera sub-mode, as before the camera has reported one, empties the menu although
    // every other field matches the first case.
    QTest::newRow("sub-mode not reported: empty")
        << state{kBlack, "VIDEO", "Video", "VIDEO", QString(), on} << QStringList{};

    // Photo Single rows. The checked Spot Meter sends PHOTOSPOT,OFF, and the Protune rows are
    // kPhotoProtuneRows rather than the video list.
    QTest::newRow("Black Single, Protune on")
        << state{kBlack, "PHOTO", "Single", "PHOTO", "Single", on}
        << QStringList{"Mode : Single > | hero4_mode_setting",
                       "Megapixels : 12MP / W > | hero4_photo_setting_megapixels",
                       "[x] Spot Meter | PHOTOSPOT,OFF", "[x] Protune | PHOTOPROTUNE,OFF"} +
               kPhotoProtuneRows;
    QTest::newRow("Black Single, Protune off")
        << state{kBlack, "PHOTO", "Single", "PHOTO", "Single", off}
        << QStringList{"Mode : Single > | hero4_mode_setting",
                       "Megapixels : 12MP / W > | hero4_photo_setting_megapixels",
                       "[x] Spot Meter | PHOTOSPOT,OFF", "[ ] Protune | PHOTOPROTUNE,ON"};
    // Continuous adds an Interval row between Mode and Megapixels.
    QTest::newRow("Silver Continuous, Protune on")
        << state{kSilver, "PHOTO", "Continuous", "PHOTO", "Continuous", on}
        << QStringList{"Mode : Continuous > | hero4_mode_setting",
                       "Interval : 5P / 1Sec > | hero4_photo_setting_continuous_interval",
                       "Megapixels : 12MP / W > | hero4_photo_setting_megapixels",
                       "[x] Spot Meter | PHOTOSPOT,OFF", "[x] Protune | PHOTOPROTUNE,OFF"} +
               kPhotoProtuneRows;
    // Night puts a Shutter row in that same place instead.
    QTest::newRow("Black Night, Protune on")
        << state{kBlack, "PHOTO", "Night", "PHOTO", "Night", on}
        << QStringList{"Mode : Night > | hero4_mode_setting",
                       "Shutter : 10Sec > | hero4_photo_setting_night_shutter",
                       "Megapixels : 12MP / W > | hero4_photo_setting_megapixels",
                       "[x] Spot Meter | PHOTOSPOT,OFF", "[x] Protune | PHOTOPROTUNE,OFF"} +
               kPhotoProtuneRows;
    // As in video, the camera's Night sub-mode wins over the opened Single. With Protune off, only
    // the unchecked Protune switch remains.
    QTest::newRow("opened in Single, camera in Night: the camera's rows")
        << state{kBlack, "PHOTO", "Single", "PHOTO", "Night", off}
        << QStringList{"Mode : Night > | hero4_mode_setting",
                       "Shutter : 10Sec > | hero4_photo_setting_night_shutter",
                       "Megapixels : 12MP / W > | hero4_photo_setting_megapixels",
                       "[x] Spot Meter | PHOTOSPOT,OFF", "[ ] Protune | PHOTOPROTUNE,ON"};
    // Session Single shows 8MP / W where the other models show 12MP / W, and it has no Protune
    // switch even with Protune on.
    QTest::newRow("Session Single") << state{kSession, "PHOTO", "Single", "PHOTO", "Single", on}
                                    << QStringList{"Mode : Single > | hero4_mode_setting",
                                                   "Megapixels : 8MP / W > | hero4_photo_setting_megapixels",
                                                   "[x] Spot Meter | PHOTOSPOT,OFF"};
    // Continuous is not among Session's photo sub-modes, so this menu is empty although the camera
    // reports Single.
    QTest::newRow("Session opened in Continuous: empty")
        << state{kSession, "PHOTO", "Continuous", "PHOTO", "Single", on} << QStringList{};

    // Multi-shot rows use the MULTI keywords. A checked Protune switch is followed by
    // kMultiProtuneRows.
    QTest::newRow("Black Burst, Protune on")
        << state{kBlack, "MULTISHOT", "Burst", "MULTISHOT", "Burst", on}
        << QStringList{"Mode : Burst > | hero4_mode_setting",
                       "Rate : 10P / 1Sec > | hero4_multi_setting_burst_rate",
                       "Megapixels : 7MP / W > | hero4_multi_setting_megapixels",
                       "[ ] Spot Meter | MULTISPOT,ON", "[x] Protune | MULTIPROTUNE,OFF"} +
               kMultiProtuneRows;
    QTest::newRow("Black Burst, Protune off")
        << state{kBlack, "MULTISHOT", "Burst", "MULTISHOT", "Burst", off}
        << QStringList{"Mode : Burst > | hero4_mode_setting",
                       "Rate : 10P / 1Sec > | hero4_multi_setting_burst_rate",
                       "Megapixels : 7MP / W > | hero4_multi_setting_megapixels",
                       "[ ] Spot Meter | MULTISPOT,ON", "[ ] Protune | MULTIPROTUNE,ON"};
    QTest::newRow("Silver Time Lapse, Protune on")
        << state{kSilver, "MULTISHOT", "Time Lapse", "MULTISHOT", "Time Lapse", on}
        << QStringList{"Mode : Time Lapse > | hero4_mode_setting",
                       "Interval : 2Sec > | hero4_multi_setting_timelapse_interval",
                       "Megapixels : 7MP / W > | hero4_multi_setting_megapixels",
                       "[ ] Spot Meter | MULTISPOT,ON", "[x] Protune | MULTIPROTUNE,OFF"} +
               kMultiProtuneRows;
    // Night Lapse has both Shutter and Interval. The interval reads "Continuous", the label the
    // night-lapse list gives its "CONTINUOUS" value.
    QTest::newRow("Black Night Lapse, Protune on")
        << state{kBlack, "MULTISHOT", "Night Lapse", "MULTISHOT", "Night Lapse", on}
        << QStringList{"Mode : Night Lapse > | hero4_mode_setting",
                       "Shutter : Auto > | hero4_multi_setting_nightlapse_shutter",
                       "Interval : Continuous > | hero4_multi_setting_nightlapse_interval",
                       "Megapixels : 7MP / W > | hero4_multi_setting_megapixels",
                       "[ ] Spot Meter | MULTISPOT,ON",
                       "[x] Protune | MULTIPROTUNE,OFF"} +
               kMultiProtuneRows;
    // The opened Burst gives way to the camera's Night Lapse, the same rule as in video and photo.
    QTest::newRow("opened in Burst, camera in Night Lapse, Protune off")
        << state{kBlack, "MULTISHOT", "Burst", "MULTISHOT", "Night Lapse", off}
        << QStringList{"Mode : Night Lapse > | hero4_mode_setting",
                       "Shutter : Auto > | hero4_multi_setting_nightlapse_shutter",
                       "Interval : Continuous > | hero4_multi_setting_nightlapse_interval",
                       "Megapixels : 7MP / W > | hero4_multi_setting_megapixels",
                       "[ ] Spot Meter | MULTISPOT,ON",
                       "[ ] Protune | MULTIPROTUNE,ON"};
    // Session multi-shot rows show 5MP / M and no Protune switch.
    QTest::newRow("Session Burst") << state{kSession, "MULTISHOT", "Burst", "MULTISHOT", "Burst", on}
                                   << QStringList{"Mode : Burst > | hero4_mode_setting",
                                                  "Rate : 10P / 1Sec > | hero4_multi_setting_burst_rate",
                                                  "Megapixels : 5MP / M > | hero4_multi_setting_megapixels",
                                                  "[ ] Spot Meter | MULTISPOT,ON"};
    QTest::newRow("Session Time Lapse")
        << state{kSession, "MULTISHOT", "Time Lapse", "MULTISHOT", "Time Lapse", on}
        << QStringList{"Mode : Time Lapse > | hero4_mode_setting",
                       "Interval : 2Sec > | hero4_multi_setting_timelapse_interval",
                       "Megapixels : 5MP / M > | hero4_multi_setting_megapixels",
                       "[ ] Spot Meter | MULTISPOT,ON"};
    // Night Lapse is not among Session's multi-shot sub-modes, so opening in it gives no rows
    // although the camera is in Burst.
    QTest::newRow("Session opened in Night Lapse: empty")
        << state{kSession, "MULTISHOT", "Night Lapse", "MULTISHOT", "Burst", on} << QStringList{};
    // An opened mode of PLAYBACK empties the menu while the camera itself is in VIDEO. Compare the
    // camera-in-playback case above, which keeps its rows.
    QTest::newRow("opened in playback: empty")
        << state{kBlack, "PLAYBACK", "Video", "VIDEO", "Video", on} << QStringList{};
    // A HERO3 model that has reported no sub-mode gets no rows.
    QTest::newRow("HERO3 camera: empty")
        << state{"GOPRO3 BLACK", "VIDEO", "Video", "VIDEO", QString(), on} << QStringList{};
}

// Each row builds its shared object under a fresh TestRoot. root is declared first, so it is
// destroyed after share. A false return from apply fails the row before anything is compared.
void tst_hero4_menu_tables::quickSettings()
{
    QFETCH(state, st);
    QFETCH(QStringList, rows);
    TestRoot root;
    sharing share;
    QVERIFY(apply(share, st));
    // describeMenu turns the quick-settings spec, evaluated on a snapshot of the shared state,
    // into strings of the same "text | action" form as the data column.
    QCOMPARE(describeMenu(hero4_quick_setting::kSpec, snapshot::of(share)), rows);
}

// Maps each sub-mode the quick settings can be opened in to a Video, Photo or Multi-Shot title and
// a picture named after the sub-mode. An unreported "X" maps to no heading.
void tst_hero4_menu_tables::quickSettingsHeading_data()
{
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Video") << "Video"
                           << "Video Settings"
                           << "hero4_video_normal_setting.png";
    QTest::newRow("Time Lapse Video") << "Time Lapse Video"
                                      << "Video Settings"
                                      << "hero4_video_timelapse_setting.png";
    QTest::newRow("Video + Photo") << "Video + Photo"
                                   << "Video Settings"
                                   << "hero4_video_photo_setting.png";
    QTest::newRow("Looping") << "Looping"
                             << "Video Settings"
                             << "hero4_video_looping_setting.png";
    QTest::newRow("Single") << "Single"
                            << "Photo Settings"
                            << "hero4_photo_single_setting.png";
    QTest::newRow("Continuous") << "Continuous"
                                << "Photo Settings"
                                << "hero4_photo_continuous_setting.png";
    QTest::newRow("Night") << "Night"
                           << "Photo Settings"
                           << "hero4_photo_night_setting.png";
    QTest::newRow("Burst") << "Burst"
                           << "Multi-Shot Settings"
                           << "hero4_multi_burst_setting.png";
    QTest::newRow("Time Lapse") << "Time Lapse"
                                << "Multi-Shot Settings"
                                << "hero4_multi_timelapse_setting.png";
    QTest::newRow("Night Lapse") << "Night Lapse"
                                 << "Multi-Shot Settings"
                                 << "hero4_multi_nightlapse_setting.png";
    QTest::newRow("unknown") << "X" << QString() << QString();
}

void tst_hero4_menu_tables::quickSettingsHeading()
{
    QFETCH(QString, subMode);
    QFETCH(QString, title);
    QFETCH(QString, picture);
    snapshot s;
    s.opened_sub_mode = subMode;
    QString shownTitle;
    QString shownIcon;
    // The snapshot carries only the opened sub-mode, so heading must pick title and icon from that
    // alone. Its return says whether a heading was found.
    const bool set = hero4_quick_setting::kSpec.heading(s, &shownTitle, &shownIcon);
    // For "X" the return must be false, and both outputs must stay empty.
    QCOMPARE(set, !title.isEmpty());
    QCOMPARE(shownTitle, title);
    // Only the file name after the last slash is compared, so the icon's directory may differ. For
    // example, a path ending in "/hero4_video_normal_setting.png" matches the Video row.
    QCOMPARE(shownIcon.section(QLatin1Char('/'), -1), picture);
    // A found heading must also name a picture that actually loads, so a misspelt resource fails
    // here with the path printed.
    if (set)
        QVERIFY2(!QPixmap(shownIcon).isNull(), qPrintable(shownIcon));
}

// Rows read "(o) label = value", with the radio filled for the checked sub-mode. Label and value
// are equal for every sub-mode listed.
void tst_hero4_menu_tables::modeChooser_data()
{
    QTest::addColumn<state>("st");
    QTest::addColumn<QStringList>("rows");
    // On later firmware, Black offers four video sub-modes, and Looping is checked.
    QTest::newRow("Black Video, later firmware")
        << state{kBlack, "VIDEO", "Looping", "VIDEO", "Looping"}
        << QStringList{"( ) Video = Video", "( ) Time Lapse Video = Time Lapse Video",
                       "( ) Video + Photo = Video + Photo", "(o) Looping = Looping"};
    // Older firmware drops Time Lapse Video, leaving three rows.
    QTest::newRow("Silver Video, older firmware")
        << state{kSilver, "VIDEO", "Video + Photo", "VIDEO", "Video + Photo", "ON", false}
        << QStringList{"( ) Video = Video", "(o) Video + Photo = Video + Photo", "( ) Looping = Looping"};
    // Session offers only Video and Looping here, and only Single for photo below.
    QTest::newRow("Session Video") << state{kSession, "VIDEO", "Video", "VIDEO", "Video"}
                                   << QStringList{"(o) Video = Video", "( ) Looping = Looping"};
    QTest::newRow("Black Photo") << state{kBlack, "PHOTO", "Night", "PHOTO", "Night"}
                                 << QStringList{"( ) Single = Single", "( ) Continuous = Continuous",
                                                "(o) Night = Night"};
    QTest::newRow("Session Photo") << state{kSession, "PHOTO", "Single", "PHOTO", "Single"}
                                   << QStringList{"(o) Single = Single"};
    QTest::newRow("Black Multi-Shot")
        << state{kBlack, "MULTISHOT", "Burst", "MULTISHOT", "Burst"}
        << QStringList{"(o) Burst = Burst", "( ) Time Lapse = Time Lapse", "( ) Night Lapse = Night Lapse"};
    QTest::newRow("Session Multi-Shot")
        << state{kSession, "MULTISHOT", "Time Lapse", "MULTISHOT", "Time Lapse"}
        << QStringList{"( ) Burst = Burst", "(o) Time Lapse = Time Lapse"};
    // The opened sub-mode is Burst while the photo list is shown. No row matches it, so none is
    // checked although the camera reports Single; the check follows the opened sub-mode.
    QTest::newRow("remembered sub-mode of another mode: none checked")
        << state{kBlack, "PHOTO", "Burst", "PHOTO", "Single"}
        << QStringList{"( ) Single = Single", "( ) Continuous = Continuous", "( ) Night = Night"};
    QTest::newRow("playback: empty") << state{kBlack, "PLAYBACK", "Video", "VIDEO", "Video"} << QStringList{};
}

// describeList gives the chooser's option rows with their radio marks, where describeMenu gives
// menu rows with their actions.
void tst_hero4_menu_tables::modeChooser()
{
    QFETCH(state, st);
    QFETCH(QStringList, rows);
    TestRoot root;
    sharing share;
    QVERIFY(apply(share, st));
    QCOMPARE(describeList(hero4_mode_setting::kSpec, snapshot::of(share)), rows);
}

// The settings root has one row per mode, each with a picture chosen by that mode's current
// sub-mode, followed by Setup and Delete.
void tst_hero4_menu_tables::settingsRoot_data()
{
    QTest::addColumn<state>("st");
    QTest::addColumn<QList<value>>("subModes");
    QTest::addColumn<QStringList>("rows");
    // Builds the three reported sub-modes as extra values, in video, photo, multi-shot order.
    auto subs = [](const char* video, const char* photo, const char* multi) {
        return QList<value>{v(camera::TAP_VIDEO_SUBMODE, &camera::getCurrentVideoSubMode, video),
                            v(camera::TAP_PHOTO_SUBMODE, &camera::getCurrentPhotoSubMode, photo),
                            v(camera::TAP_MULTI_SUBMODE, &camera::getCurrentMultiSubMode, multi)};
    };
    // Rows shared by the cases below. "@" names the row's picture, and Delete runs a call instead
    // of opening a child menu.
    const QString setup = "Setup > @hero4_top_setup.png | hero4_setup";
    const QString del = "Delete > @hero4_top_delete.png | call";
    QTest::newRow("Black: Looping, Night, Burst")
        << state{kBlack, "VIDEO", "Looping", "VIDEO", QString()} << subs("Looping", "Night", "Burst")
        << QStringList{"Video Settings > @hero4_top_video_looping_setting.png | hero4_video_setting",
                       "Photo Settings > @hero4_top_photo_night_setting.png | hero4_photo_setting",
                       "Multi-Shot Settings > @hero4_top_multi_burst_setting.png | hero4_multi_setting",
                       setup, del};
    QTest::newRow("Silver: Video, Single, Time Lapse")
        << state{kSilver, "PHOTO", "Single", "PHOTO", QString()} << subs("Video", "Single", "Time Lapse")
        << QStringList{"Video Settings > @hero4_top_video_normal_setting.png | hero4_video_setting",
                       "Photo Settings > @hero4_top_photo_single_setting.png | hero4_photo_setting",
                       "Multi-Shot Settings > @hero4_top_multi_timelapse_setting.png | hero4_multi_setting",
                       setup, del};
    QTest::newRow("Black: Time Lapse Video, Continuous, Night Lapse")
        << state{kBlack, "VIDEO", "Time Lapse Video", "VIDEO", QString()}
        << subs("Time Lapse Video", "Continuous", "Night Lapse")
        << QStringList{"Video Settings > @hero4_top_video_timelapse_setting.png | hero4_video_setting",
                       "Photo Settings > @hero4_top_photo_continuous_setting.png | hero4_photo_setting",
                       "Multi-Shot Settings > @hero4_top_multi_nightlapse_setting.png | hero4_multi_setting",
                       setup, del};
    // Session's root has no Setup row. Its video picture follows the extra value, Video + Photo,
    // rather than the state's own Video sub-mode.
    QTest::newRow("Session: Video + Photo, Single, Burst; no Setup")
        << state{kSession, "VIDEO", "Video", "VIDEO", QString()} << subs("Video + Photo", "Single", "Burst")
        << QStringList{"Video Settings > @hero4_top_video_photo_setting.png | hero4_video_setting",
                       "Photo Settings > @hero4_top_photo_single_setting.png | hero4_photo_setting",
                       "Multi-Shot Settings > @hero4_top_multi_burst_setting.png | hero4_multi_setting", del};
    // An "X" photo sub-mode drops the Photo row but keeps the others in order.
    QTest::newRow("Black, photo sub-mode not reported: no Photo row")
        << state{kBlack, "VIDEO", "Video", "VIDEO", QString()} << subs("Video", "X", "Burst")
        << QStringList{"Video Settings > @hero4_top_video_normal_setting.png | hero4_video_setting",
                       "Multi-Shot Settings > @hero4_top_multi_burst_setting.png | hero4_multi_setting",
                       setup, del};
    // A HERO3 model with no extra values gives an empty root.
    QTest::newRow("HERO3: empty") << state{"GOPRO3 BLACK", "VIDEO", "Video", "VIDEO", QString()}
                                  << QList<value>{} << QStringList{};
}

void tst_hero4_menu_tables::settingsRoot()
{
    QFETCH(state, st);
    QFETCH(QList<value>, subModes);
    QFETCH(QStringList, rows);
    TestRoot root;
    sharing share;
    // The state's extra values are replaced by this row's sub-modes before apply, so these cases
    // set the three sub-modes only through that column.
    st.extra = subModes;
    QVERIFY(apply(share, st));
    QCOMPARE(describeMenu(hero4_setting::kSpec, snapshot::of(share)), rows);
    // Besides the rows, the root's title must match, and its own icon and every row's icon, as
    // build_rows reports them, must load as pictures.
    QCOMPARE(QLatin1String(hero4_setting::kSpec.title), QLatin1String("Settings"));
    QVERIFY(!QPixmap(QLatin1String(hero4_setting::kSpec.icon)).isNull());
    for (const shown_row& row : build_rows(hero4_setting::kSpec.rows, snapshot::of(share)))
        QVERIFY2(!QPixmap(row.icon).isNull(), qPrintable(row.icon));
}

// The rows after Upside Down are the same in every case. Only the Upside Down row and the On
// Screen Display switch change.
void tst_hero4_menu_tables::setup_data()
{
    QTest::addColumn<state>("st");
    QTest::addColumn<QStringList>("rows");
    const QStringList tail{"Default Mode : Video > | hero4_setup_default_mode",
                           "Default Sub Mode : Looping > | hero4_setup_default_sub_mode",
                           "LEDs : 2 > | hero4_setup_leds",
                           "Beeps : 70 > | hero4_setup_beeps",
                           "Video Format : NTSC > | hero4_setup_video_format",
                           "[x] On Screen Display | OSD,OFF"};
    QTest::newRow("Black, later firmware")
        << state{kBlack, "VIDEO", "Video", "VIDEO", "Video"}
        << QStringList{"Upside Down : Auto > | hero4_setup_upside_down"} + tail;
    // On later firmware, Upside Down is a list row that shows the reported value, here Down.
    QTest::newRow("Silver, later firmware, upside down")
        << state{kSilver, "VIDEO",
                 "Video", "VIDEO",
                 "Video", "ON",
                 true,    {v(camera::TAP_UPSIDE_DOWN, &camera::getCurrentUpsideDown, "Down")}}
        << QStringList{"Upside Down : Down > | hero4_setup_upside_down"} + tail;
    // On older firmware, it becomes a switch run by a call, and it is checked when the camera
    // reports Down.
    QTest::newRow("Black, older firmware: a switch")
        << state{kBlack, "VIDEO", "Video", "VIDEO", "Video", "ON", false}
        << QStringList{"[ ] Upside Down | call"} + tail;
    QTest::newRow("Black, older firmware, upside down")
        << state{kBlack,  "VIDEO",
                 "Video", "VIDEO",
                 "Video", "ON",
                 false,   {v(camera::TAP_UPSIDE_DOWN, &camera::getCurrentUpsideDown, "Down")}}
        << QStringList{"[x] Upside Down | call"} + tail;
    // tail.mid(0, 5) keeps the five rows from Default Mode to Video Format. The OSD switch is then
    // unchecked and sends OSD,ON.
    QTest::newRow("On Screen Display off")
        << state{kBlack,  "VIDEO", "Video", "VIDEO",
                 "Video", "ON",    true,    {v(camera::TAP_OSD, &camera::getCurrentOsd, "OFF")}}
        << QStringList{"Upside Down : Auto > | hero4_setup_upside_down"} + tail.mid(0, 5) +
               QStringList{"[ ] On Screen Display | OSD,ON"};
}

void tst_hero4_menu_tables::setup()
{
    QFETCH(state, st);
    QFETCH(QStringList, rows);
    TestRoot root;
    sharing share;
    QVERIFY(apply(share, st));
    QCOMPARE(describeMenu(hero4_setup::kSpec, snapshot::of(share)), rows);
}

// One data row per entry of setupListCases, named after it. Each case carries its spec, state,
// title and expected rows.
void tst_hero4_menu_tables::setupLists_data()
{
    QTest::addColumn<setup_list_case>("c");
    for (const setup_list_case& c : setupListCases())
        QTest::newRow(qPrintable(c.name)) << c;
}

void tst_hero4_menu_tables::setupLists()
{
    QFETCH(setup_list_case, c);
    const option_list_spec* spec = c.spec;
    TestRoot root;
    sharing share;
    QVERIFY(apply(share, c.st));
    const snapshot s = snapshot::of(share);
    QCOMPARE(QLatin1String(spec->title), QLatin1String(c.title));
    QVERIFY(!QPixmap(QLatin1String(spec->icon)).isNull());
    // describeOptions renders each offered option of the list as text, to be compared with the
    // case's expected rows.
    QCOMPARE(describeOptions(*spec, s), c.rows);
    // Every value offered is a request the camera takes.
    const QVector<shown_row> shown = build_options(*spec, s);
    for (int r = 0; r < shown.size(); ++r) {
        // Each offered value is joined to the list's keyword as "KEYWORD,value", the same form the
        // switch rows above send.
        const QString sent = QLatin1String(spec->keyword) + QLatin1Char(',') + shown[r].value;
        // A result of "X" fails the row and prints the request, so a value the list offers that
        // getCommand cannot turn into a camera request is caught here.
        QVERIFY2(share.cam->getCommand(sent) != QLatin1String("X"), qPrintable(sent));
    }
}

// One row per HERO4 model, named after the model.
void tst_hero4_menu_tables::deleteMenu_data()
{
    QTest::addColumn<QString>("model");
    for (const QString& model : {kBlack, kSilver, kSession})
        QTest::newRow(qPrintable(model)) << model;
}

void tst_hero4_menu_tables::deleteMenu()
{
    QFETCH(QString, model);
    TestRoot root;
    sharing share;
    QVERIFY(apply(share, state{model, "VIDEO", "Video", "VIDEO", "Video"}));
    // Every model gets the same two Delete rows, and both run a call.
    QCOMPARE(describeMenu(hero4_delete::kSpec, snapshot::of(share)),
             (QStringList{"Last | call", "All / Format | call"}));
    QCOMPARE(QLatin1String(hero4_delete::kSpec.title), QLatin1String("File Delete"));
}

// Each row names a spec, the model and firmware of the state, and the labels and values the list
// must show. Labels and values differ only where the sent word is not the shown text.
void tst_hero4_menu_tables::optionLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("newFirmware");
    QTest::addColumn<const option_list_spec*>("spec");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("values");
    const QStringList ev{"-2.0", "-1.5", "-1.0", "-0.5", "0", "+0.5", "+1.0", "+1.5", "+2.0"};
    const QStringList wb{"Auto", "3000K", "5500K", "6500K", "Native"};
    const QStringList shutter{"Auto", "2Sec", "5Sec", "10Sec", "15Sec", "20Sec", "30Sec"};
    const QStringList sharpLabels{"High", "Medium", "Low"};
    // Sharpness shows "Medium" but carries "M". High and Low carry their label.
    const QStringList sharpValues{"High", "M", "Low"};
    const QStringList burst{"3P / 1Sec",  "5P / 1Sec",  "10P / 1Sec", "10P / 2Sec",
                            "10P / 3Sec", "30P / 1Sec", "30P / 2Sec", "30P / 3Sec"};
    const QStringList megapixels{"12MP / W", "7MP / W", "7MP / M", "5MP / M"};
    // The eleven night-lapse intervals. "Continuous" is prepended separately because its value,
    // "CONTINUOUS", differs from its label.
    const QStringList nightInterval{"4Sec", "5Sec", "10Sec", "15Sec", "20Sec", "30Sec",
                                    "1Min", "2Min", "5Min",  "30Min", "60Min"};
    // Names each row "<name> <model>", so the same list name used for two models stays unique.
    auto add = [](const char* name, const QString& model, bool fw, const option_list_spec* spec,
                  const char* title, const char* keyword, const QStringList& labels,
                  const QStringList& values) {
        QTest::addRow("%s %s", name, qPrintable(model))
            << model << fw << spec << title << keyword << labels << values;
    };
    // Black and Silver get identical lists, all on later firmware except the older-firmware burst
    // case.
    for (const QString& model : {kBlack, kSilver}) {
        add("photo megapixels", model, true, &hero4_photo_setting_megapixels::kSpec, "Megapixels", "PHOTORES",
            megapixels, megapixels);
        add("continuous interval", model, true, &hero4_photo_setting_continuous_interval::kSpec, "Interval",
            "PHOTOSPS", {"3P / 1Sec", "5P / 1Sec", "10P / 1Sec"}, {"3P / 1Sec", "5P / 1Sec", "10P / 1Sec"});
        add("night shutter", model, true, &hero4_photo_setting_night_shutter::kSpec, "Shutter", "PHOTONIGHT",
            shutter, shutter);
        add("photo white balance", model, true, &hero4_photo_setting_protune_white_balance::kSpec,
            "White Balance", "PHOTOWB", wb, wb);
        add("photo color", model, true, &hero4_photo_setting_protune_color::kSpec, "Color", "PHOTOCOLOR",
            {"Gopro Color", "Flat"}, {"Gopro Color", "Flat"});
        add("photo iso", model, true, &hero4_photo_setting_protune_iso_limit::kSpec, "ISO Limit", "PHOTOISO",
            {"800", "400", "200", "100"}, {"800", "400", "200", "100"});
        add("photo sharpness", model, true, &hero4_photo_setting_protune_sharpness::kSpec, "Sharpness",
            "PHOTOSHARPNESS", sharpLabels, sharpValues);
        add("photo exposure", model, true, &hero4_photo_setting_protune_exposure::kSpec, "EV Compensation",
            "PHOTOEV", ev, ev);
        add("multi megapixels", model, true, &hero4_multi_setting_megapixels::kSpec, "Megapixels", "MULTIRES",
            megapixels, megapixels);
        // Later firmware adds "30P / 6Sec" after the eight shared burst rates. The older-firmware
        // row that follows lists only the eight.
        add("burst rate, later firmware", model, true, &hero4_multi_setting_burst_rate::kSpec, "Rate",
            "MULTIBURST", burst + QStringList{"30P / 6Sec"}, burst + QStringList{"30P / 6Sec"});
        add("burst rate, older firmware", model, false, &hero4_multi_setting_burst_rate::kSpec, "Rate",
            "MULTIBURST", burst, burst);
        add("time-lapse interval", model, true, &hero4_multi_setting_timelapse_interval::kSpec, "Interval",
            "MULTITIMELAPSE", {"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"},
            {"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"});
        add("night-lapse shutter", model, true, &hero4_multi_setting_nightlapse_shutter::kSpec, "Shutter",
            "MULTISHUTTER", shutter, shutter);
        // Row 0 shows "Continuous" but carries "CONTINUOUS", so a click on it is expected to send
        // MULTIINTERVAL,CONTINUOUS.
        add("night-lapse interval", model, true, &hero4_multi_setting_nightlapse_interval::kSpec, "Interval",
            "MULTIINTERVAL", QStringList{"Continuous"} + nightInterval,
            QStringList{"CONTINUOUS"} + nightInterval);
        add("multi white balance", model, true, &hero4_multi_setting_protune_white_balance::kSpec,
            "White Balance", "MULTIWB", wb, wb);
        add("multi color", model, true, &hero4_multi_setting_protune_color::kSpec, "Color", "MULTICOLOR",
            {"Gopro Color", "Flat"}, {"Gopro Color", "Flat"});
        add("multi iso", model, true, &hero4_multi_setting_protune_iso_limit::kSpec, "ISO Limit", "MULTIISO",
            {"800", "400", "200", "100"}, {"800", "400", "200", "100"});
        add("multi sharpness", model, true, &hero4_multi_setting_protune_sharpness::kSpec, "Sharpness",
            "MULTISHARPNESS", sharpLabels, sharpValues);
        add("multi exposure", model, true, &hero4_multi_setting_protune_exposure::kSpec, "EV Compensation",
            "MULTIEV", ev, ev);
    }
    // Session's lists differ: two megapixel choices, four burst rates, and the same seven
    // time-lapse intervals as the other models.
    add("photo megapixels", kSession, true, &hero4_photo_setting_megapixels::kSpec, "Megapixels", "PHOTORES",
        {"8MP / W", "5MP / M"}, {"8MP / W", "5MP / M"});
    add("multi megapixels", kSession, true, &hero4_multi_setting_megapixels::kSpec, "Megapixels", "MULTIRES",
        {"8MP / W", "5MP / M"}, {"8MP / W", "5MP / M"});
    add("burst rate", kSession, true, &hero4_multi_setting_burst_rate::kSpec, "Rate", "MULTIBURST",
        {"3P / 1Sec", "5P / 1Sec", "10P / 1Sec", "10P / 2Sec"},
        {"3P / 1Sec", "5P / 1Sec", "10P / 1Sec", "10P / 2Sec"});
    add("time-lapse interval", kSession, true, &hero4_multi_setting_timelapse_interval::kSpec, "Interval",
        "MULTITIMELAPSE", {"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"},
        {"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"});
}

void tst_hero4_menu_tables::optionLists()
{
    QFETCH(QString, model);
    QFETCH(bool, newFirmware);
    QFETCH(const option_list_spec*, spec);
    QFETCH(QString, title);
    QFETCH(QString, keyword);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, values);
    TestRoot root;
    sharing share;
    // Every list is built in plain Video with Protune on; only model and firmware change from row
    // to row.
    QVERIFY(apply(share, state{model, "VIDEO", "Video", "VIDEO", "Video", "ON", newFirmware}));
    const snapshot s = snapshot::of(share);
    QCOMPARE(QLatin1String(spec->title), title);
    QCOMPARE(QLatin1String(spec->keyword), keyword);
    // QVERIFY2 prints the icon path when the picture fails to load.
    QVERIFY2(!QPixmap(QLatin1String(spec->icon)).isNull(), spec->icon);
    QStringList shownLabels;
    QStringList shownValues;
    // build_options yields each shown row's text, value and check. Labels and values are compared
    // as separate lists, so a wrong value behind a right label still fails.
    const QVector<shown_row> shown = build_options(*spec, s);
    for (const shown_row& row : shown) {
        shownLabels << row.text;
        shownValues << row.value;
    }
    QCOMPARE(shownLabels, labels);
    QCOMPARE(shownValues, values);
    // At most the row of the camera's value is checked; every other row
    // sends the keyword with its value.
    for (int r = 0; r < shown.size(); ++r) {
        // An empty command must belong to the checked row. For the night-lapse interval, for
        // example, row 0 yields "MULTIINTERVAL,CONTINUOUS" unless it is the checked one.
        const QString command = option_command(*spec, shown, r, s);
        if (!command.isEmpty())
            QCOMPARE(command, keyword + QLatin1Char(',') + shown[r].value);
        else
            QVERIFY(shown[r].checked);
    }
}

// Provides the program entry for this test class. The .moc include after it is needed because the
// Q_OBJECT class is declared in this .cpp file.
MENU_TEST_MAIN(tst_hero4_menu_tables)
#include "tst_hero4_menu_tables.moc"
