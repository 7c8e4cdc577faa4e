// The HERO4 video settings as tables, without a widget: for every model,
// video sub-mode, resolution, frame rate, field of view, Protune state,
// camera mode and firmware generation, the rows the video settings list and
// each of its option lists show (text, mark, check, not-available state) and
// what a click on each row does (the list it opens, the command it queues,
// the pop-up it asks in).  The expected rows are written out by hand from
// the lists' descriptions.
#include "hero4_menu_describe.h"
#include "hero4_setting_tables.h"
#include "hero4_test_support.h"
#include "hero4_video_setting.h"
#include "hero4_video_setting_lists.h"

using namespace hero4_test;
using namespace menu;

namespace {

const QString kBlack = QStringLiteral("GOPRO4 BLACK");
const QString kSilver = QStringLiteral("GOPRO4 SILVER");
const QString kSession = QStringLiteral("GOPRO4 SESSION");

value v(int index, QString (camera::*getter)() const, const char* text)
{
    return value{index, getter, text};
}
value res(const char* text)
{
    return v(camera::TAP_VIDEO_RESOLUTION, &camera::getCurrentVideoRes, text);
}
value fps(const char* text)
{
    return v(camera::TAP_VIDEO_FPS, &camera::getCurrentVideoFps, text);
}
value fov(const char* text)
{
    return v(camera::TAP_VIDEO_FOV, &camera::getCurrentVideoFov, text);
}

// A camera in video mode and `sub_mode` (the live sub-mode and the video
// sub-mode alike), Protune `protune`, later firmware unless told.
state video(const QString& model, const char* sub_mode, const char* protune, QList<value> extra = {},
            bool newFirmware = true)
{
    return state{model, "VIDEO", sub_mode, "VIDEO", sub_mode, protune, newFirmware, extra};
}

// Each row of an option list as describe() writes it, then " | " and the
// command a click on it queues, or "nothing".
QStringList describeOptions(const option_list_spec& spec, const snapshot& s)
{
    const QVector<shown_row> rows = build_options(spec, s);
    QStringList out;
    for (int r = 0; r < rows.size(); ++r) {
        const QString command = option_command(spec, rows, r, s);
        out << describe(rows[r]) + QStringLiteral(" | ") +
                   (command.isEmpty() ? QStringLiteral("nothing") : command);
    }
    return out;
}

// "(o) a | nothing", "( ) b | KEYWORD,b", ... for values that are their own
// labels, the value `current` checked.
QStringList radios(const char* keyword, const QStringList& values, const QString& current)
{
    QStringList out;
    for (const QString& value : values) {
        const bool checked = value == current;
        out << (checked ? QStringLiteral("(o) ") : QStringLiteral("( ) ")) + value + QStringLiteral(" | ") +
                   (checked ? QStringLiteral("nothing") : QLatin1String(keyword) + QLatin1Char(',') + value);
    }
    return out;
}

const QStringList kVideoHead{
    "Resolution : 1080 > | hero4_video_setting_res",
    "FPS : 60 > | hero4_video_setting_fps",
    "FOV : W > | hero4_video_setting_fov",
    "[x] Low Light | VIDEOLOWLIGHT,OFF",
    "[ ] Spot Meter | VIDEOSPOT,ON",
};
const QStringList kBlackSilverProtune{
    "[x] Protune | VIDEOPROTUNE,OFF",
    "White Balance : Auto > | hero4_video_setting_protune_white_balance",
    "Color : Flat > | hero4_video_setting_protune_color",
    "ISO Limit : 1600 > | hero4_video_setting_protune_iso_limit",
    "Sharpness : High > | hero4_video_setting_protune_sharpness",
    "EV Compensation : 0 > | hero4_video_setting_protune_exposure",
    "Reset Protune | popup 5",
};
const QStringList kLooping{
    "Interval : 5Min > | hero4_video_setting_looping_interval",
    "Resolution : 1080 > | hero4_video_setting_res",
    "FPS : 60 > | hero4_video_setting_fps",
    "FOV : W > | hero4_video_setting_fov",
    "[x] Low Light | VIDEOLOWLIGHT,OFF",
    "[ ] Spot Meter | VIDEOSPOT,ON",
};

}  // namespace

Q_DECLARE_METATYPE(const menu::option_list_spec*)

class tst_hero4_video_lists : public QObject {
    Q_OBJECT

private slots:
    void settingsList_data();
    void settingsList();
    void resolution_data();
    void resolution();
    void fieldOfView_data();
    void fieldOfView();
    void fieldOfViewLoneRow();
    void optionLists_data();
    void optionLists();
    void everyCommandIsARequest();
};

void tst_hero4_video_lists::settingsList_data()
{
    QTest::addColumn<state>("st");
    QTest::addColumn<QStringList>("rows");
    for (const QString& model : {kBlack, kSilver}) {
        QTest::addRow("%s Video, Protune on", qPrintable(model))
            << video(model, "Video", "ON") << kVideoHead + kBlackSilverProtune;
        QTest::addRow("%s Video, Protune off", qPrintable(model))
            << video(model, "Video", "OFF") << kVideoHead + QStringList{"[ ] Protune | VIDEOPROTUNE,ON"};
        // The live sub-mode "Time Lapse Video" gives no live picture.
        QTest::addRow("%s Time Lapse Video", qPrintable(model))
            << video(model, "Time Lapse Video", "ON")
            << QStringList{"Interval : 1Sec > | hero4_video_setting_timelapse_interval",
                           "Resolution : 1080 (X) > | hero4_video_setting_res"};
        QTest::addRow("%s Video + Photo: Low Light not available at 1080", qPrintable(model))
            << video(model, "Video + Photo", "ON")
            << QStringList{"Interval : 10Sec > | hero4_video_setting_photo_interval",
                           "Resolution : 1080 > | hero4_video_setting_res",
                           "FPS : 60 > | hero4_video_setting_fps",
                           "FOV : W > | hero4_video_setting_fov",
                           "[-] Low Light | -",
                           "[ ] Spot Meter | VIDEOSPOT,ON"};
        QTest::addRow("%s Video + Photo at 720/50: Low Light available", qPrintable(model))
            << video(model, "Video + Photo", "OFF", {res("720"), fps("50"), fov("M")})
            << QStringList{"Interval : 10Sec > | hero4_video_setting_photo_interval",
                           "Resolution : 720 > | hero4_video_setting_res",
                           "FPS : 50 > | hero4_video_setting_fps",
                           "FOV : M > | hero4_video_setting_fov",
                           "[x] Low Light | VIDEOLOWLIGHT,OFF",
                           "[ ] Spot Meter | VIDEOSPOT,ON"};
        // Protune on or off, "Looping" shows the six rows and no more.
        QTest::addRow("%s Looping, Protune on", qPrintable(model))
            << video(model, "Looping", "ON") << kLooping;
    }
    QTest::newRow("Black Video at 1080/120: no live picture")
        << video(kBlack, "Video", "OFF", {fps("120")})
        << QStringList{"Resolution : 1080 (X) > | hero4_video_setting_res",
                       "FPS : 120 (X) > | hero4_video_setting_fps",
                       "FOV : W > | hero4_video_setting_fov",
                       "[x] Low Light | VIDEOLOWLIGHT,OFF",
                       "[ ] Spot Meter | VIDEOSPOT,ON",
                       "[ ] Protune | VIDEOPROTUNE,ON"};
    QTest::newRow("Black Video at 1080/120, camera in playback: no mark")
        << state{kBlack, "VIDEO", "Video", "PLAYBACK", "Video", "OFF", true, {fps("120")}}
        << QStringList{"Resolution : 1080 > | hero4_video_setting_res",
                       "FPS : 120 > | hero4_video_setting_fps",
                       "FOV : W > | hero4_video_setting_fov",
                       "[x] Low Light | VIDEOLOWLIGHT,OFF",
                       "[ ] Spot Meter | VIDEOSPOT,ON",
                       "[ ] Protune | VIDEOPROTUNE,ON"};
    QTest::newRow("Black Video at 2.7K/30: Low Light not available, Spot Meter on")
        << video(kBlack, "Video", "OFF",
                 {res("2.7K"), fps("30"), v(camera::TAP_VIDEO_SPOTMETER, &camera::getCurrentVideoSpot, "ON")})
        << QStringList{"Resolution : 2.7K > | hero4_video_setting_res",
                       "FPS : 30 > | hero4_video_setting_fps",
                       "FOV : W > | hero4_video_setting_fov",
                       "[-] Low Light | -",
                       "[x] Spot Meter | VIDEOSPOT,OFF",
                       "[ ] Protune | VIDEOPROTUNE,ON"};
    QTest::newRow("Black Video, Low Light not reported: nothing to switch to")
        << video(kBlack, "Video", "OFF",
                 {v(camera::TAP_VIDEO_LOWLIGHT, &camera::getCurrentVideoLowlight, "undefined")})
        << QStringList{"Resolution : 1080 > | hero4_video_setting_res",
                       "FPS : 60 > | hero4_video_setting_fps",
                       "FOV : W > | hero4_video_setting_fov",
                       "[ ] Low Light | nothing",
                       "[ ] Spot Meter | VIDEOSPOT,ON",
                       "[ ] Protune | VIDEOPROTUNE,ON"};
    QTest::newRow("Session Video, Protune on: ISO limit and the sharpness switch")
        << video(kSession, "Video", "ON")
        << kVideoHead + QStringList{"[x] Protune | VIDEOPROTUNE,OFF",
                                    "ISO Limit : 1600 > | hero4_video_setting_protune_iso_limit",
                                    "[x] Sharpness : ON | VIDEOSHARPNESS,OFF"};
    QTest::newRow("Session Video, Protune on, sharpness off")
        << video(kSession, "Video", "ON",
                 {v(camera::TAP_VIDEO_PROTUNE_SHARPNESS, &camera::getCurrentVideoSharpness, "OFF")})
        << kVideoHead + QStringList{"[x] Protune | VIDEOPROTUNE,OFF",
                                    "ISO Limit : 1600 > | hero4_video_setting_protune_iso_limit",
                                    "[ ] Sharpness : OFF | VIDEOSHARPNESS,ON"};
    QTest::newRow("Session Video, Protune off")
        << video(kSession, "Video", "OFF") << kVideoHead + QStringList{"[ ] Protune | VIDEOPROTUNE,ON"};
    QTest::newRow("Session Video at 1080/30: Low Light not available")
        << video(kSession, "Video", "OFF", {fps("30")})
        << QStringList{"Resolution : 1080 > | hero4_video_setting_res",
                       "FPS : 30 > | hero4_video_setting_fps",
                       "FOV : W > | hero4_video_setting_fov",
                       "[-] Low Light | -",
                       "[ ] Spot Meter | VIDEOSPOT,ON",
                       "[ ] Protune | VIDEOPROTUNE,ON"};
    QTest::newRow("Session Looping") << video(kSession, "Looping", "ON") << kLooping;
    QTest::newRow("Session Time Lapse Video: no rows")
        << video(kSession, "Time Lapse Video", "ON") << QStringList{};
    QTest::newRow("Session Video + Photo: no rows")
        << video(kSession, "Video + Photo", "ON") << QStringList{};
    QTest::newRow("sub-mode not reported: no rows")
        << state{kBlack, "VIDEO", "Video", "VIDEO", QString(), "ON"} << QStringList{};
    QTest::newRow("HERO3: no rows") << state{"GOPRO3 BLACK", "VIDEO", "Video", "VIDEO", QString(), "ON"}
                                    << QStringList{};
}

void tst_hero4_video_lists::settingsList()
{
    QFETCH(state, st);
    QFETCH(QStringList, rows);
    TestRoot root;
    sharing share;
    QVERIFY(apply(share, st));
    QCOMPARE(describeMenu(hero4_video_setting::kSpec, snapshot::of(share)), rows);
}

// The resolution list: model x sub-mode x Protune x frame rate x field of
// view x camera mode.  The current resolution is "1080" unless told.
void tst_hero4_video_lists::resolution_data()
{
    QTest::addColumn<state>("st");
    QTest::addColumn<QStringList>("rows");
    const QStringList black{"4K S",   "4K",   "2.7K S", "2.7K",  "2.7K-4:3", "1440",
                            "1080 S", "1080", "960",    "720 S", "720",      "WVGA"};
    const QStringList silver{"4K", "2.7K", "1440", "1080 S", "1080", "960", "720 S", "720", "WVGA"};
    const QStringList session{"1440", "1080 S", "1080", "960", "720 S", "720", "WVGA"};
    QTest::newRow("Black Video at 60, W: 2.7K gives no live picture")
        << video(kBlack, "Video", "ON")
        << QStringList{"( ) 4K S | VIDEORES,4K S",         "( ) 4K | VIDEORES,4K",
                       "( ) 2.7K S | VIDEORES,2.7K S",     "( ) 2.7K (X) | VIDEORES,2.7K",
                       "( ) 2.7K-4:3 | VIDEORES,2.7K-4:3", "( ) 1440 | VIDEORES,1440",
                       "( ) 1080 S | VIDEORES,1080 S",     "(o) 1080 | nothing",
                       "( ) 960 | VIDEORES,960",           "( ) 720 S | VIDEORES,720 S",
                       "( ) 720 | VIDEORES,720",           "( ) WVGA | VIDEORES,WVGA"};
    QTest::newRow("Black Video at 60, N: no mark")
        << video(kBlack, "Video", "ON", {fov("N")}) << radios("VIDEORES", black, "1080");
    QTest::newRow("Black Looping at 120, W")
        << video(kBlack, "Looping", "OFF", {fps("120")})
        << QStringList{"( ) 4K S | VIDEORES,4K S",         "( ) 4K | VIDEORES,4K",
                       "( ) 2.7K S | VIDEORES,2.7K S",     "( ) 2.7K | VIDEORES,2.7K",
                       "( ) 2.7K-4:3 | VIDEORES,2.7K-4:3", "( ) 1440 | VIDEORES,1440",
                       "( ) 1080 S | VIDEORES,1080 S",     "(o) 1080 (X) | nothing",
                       "( ) 960 (X) | VIDEORES,960",       "( ) 720 S (X) | VIDEORES,720 S",
                       "( ) 720 (X) | VIDEORES,720",       "( ) WVGA | VIDEORES,WVGA"};
    QTest::newRow("Black Video at 240 and 80") << video(kBlack, "Video", "OFF", {res("720"), fps("240")})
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
    QTest::newRow("Black Video at 80")
        << video(kBlack, "Video", "OFF", {res("1440"), fps("80")})
        << QStringList{"( ) 4K S | VIDEORES,4K S",         "( ) 4K | VIDEORES,4K",
                       "( ) 2.7K S | VIDEORES,2.7K S",     "( ) 2.7K | VIDEORES,2.7K",
                       "( ) 2.7K-4:3 | VIDEORES,2.7K-4:3", "(o) 1440 (X) | nothing",
                       "( ) 1080 S (X) | VIDEORES,1080 S", "( ) 1080 | VIDEORES,1080",
                       "( ) 960 | VIDEORES,960",           "( ) 720 S | VIDEORES,720 S",
                       "( ) 720 | VIDEORES,720",           "( ) WVGA | VIDEORES,WVGA"};
    QTest::newRow("Black Video at 90, W")
        << video(kBlack, "Video", "OFF", {fps("90")})
        << QStringList{"( ) 4K S | VIDEORES,4K S",         "( ) 4K | VIDEORES,4K",
                       "( ) 2.7K S | VIDEORES,2.7K S",     "( ) 2.7K | VIDEORES,2.7K",
                       "( ) 2.7K-4:3 | VIDEORES,2.7K-4:3", "( ) 1440 | VIDEORES,1440",
                       "( ) 1080 S | VIDEORES,1080 S",     "(o) 1080 (X) | nothing",
                       "( ) 960 | VIDEORES,960",           "( ) 720 S | VIDEORES,720 S",
                       "( ) 720 | VIDEORES,720",           "( ) WVGA | VIDEORES,WVGA"};
    QTest::newRow("Black Video at 120, camera in playback: no mark")
        << state{kBlack, "VIDEO", "Video", "PLAYBACK", "Video", "OFF", true, {fps("120")}}
        << radios("VIDEORES", black, "1080");
    QTest::newRow("Silver Video, 2.7K S reported: offered by none")
        << video(kSilver, "Video", "ON", {res("2.7K S")}) << radios("VIDEORES", silver, QString());
    QTest::newRow("Silver Looping at 100")
        << video(kSilver, "Looping", "ON", {fps("100")})
        << QStringList{
               "( ) 4K | VIDEORES,4K",           "( ) 2.7K | VIDEORES,2.7K", "( ) 1440 | VIDEORES,1440",
               "( ) 1080 S | VIDEORES,1080 S",   "(o) 1080 | nothing",       "( ) 960 (X) | VIDEORES,960",
               "( ) 720 S (X) | VIDEORES,720 S", "( ) 720 | VIDEORES,720",   "( ) WVGA | VIDEORES,WVGA"};
    QTest::newRow("Silver Video at 120 and 240")
        << video(kSilver, "Video", "ON", {res("720"), fps("120")})
        << QStringList{
               "( ) 4K | VIDEORES,4K",         "( ) 2.7K | VIDEORES,2.7K", "( ) 1440 | VIDEORES,1440",
               "( ) 1080 S | VIDEORES,1080 S", "( ) 1080 | VIDEORES,1080", "( ) 960 | VIDEORES,960",
               "( ) 720 S | VIDEORES,720 S",   "(o) 720 (X) | nothing",    "( ) WVGA | VIDEORES,WVGA"};
    for (const QString& model : {kBlack, kSilver}) {
        QTest::addRow("%s Time Lapse Video: every row without live picture", qPrintable(model))
            << video(model, "Time Lapse Video", "ON", {res("4K")})
            << QStringList{"(o) 4K (X) | nothing", "( ) 2.7K-4:3 (X) | VIDEORES,2.7K-4:3"};
        QTest::addRow("%s Video + Photo", qPrintable(model))
            << video(model, "Video + Photo", "ON") << radios("VIDEORES", {"1440", "1080", "720"}, "1080");
    }
    QTest::newRow("Session Video, Protune off")
        << video(kSession, "Video", "OFF") << radios("VIDEORES", session, "1080");
    QTest::newRow("Session Video, Protune on")
        << video(kSession, "Video", "ON", {res("960")}) << radios("VIDEORES", {"1440", "1080", "960"}, "960");
    QTest::newRow("Session Video, Protune not reported: no rows")
        << video(kSession, "Video", "undefined") << QStringList{};
    QTest::newRow("Session Looping, Protune on, at 240: no mark")
        << video(kSession, "Looping", "ON", {fps("240")}) << radios("VIDEORES", session, "1080");
    // The Session has no time-lapse video resolutions: no rows, as no click
    // would send one.
    QTest::newRow("Session Time Lapse Video: no rows")
        << video(kSession, "Time Lapse Video", "ON") << QStringList{};
    QTest::newRow("Session Video + Photo: no rows")
        << video(kSession, "Video + Photo", "ON") << QStringList{};
    QTest::newRow("sub-mode not reported: no rows")
        << state{kBlack, "VIDEO", "Video", "VIDEO", QString(), "ON"} << QStringList{};
    QTest::newRow("HERO3: no rows") << state{"GOPRO3 BLACK", "VIDEO", "Video", "VIDEO", QString(), "ON"}
                                    << QStringList{};
}

void tst_hero4_video_lists::resolution()
{
    QFETCH(state, st);
    QFETCH(QStringList, rows);
    TestRoot root;
    sharing share;
    QVERIFY(apply(share, st));
    QCOMPARE(describeOptions(hero4_video_setting_res::kSpec, snapshot::of(share)), rows);
}

// The whole field-of-view table: sub-mode, resolution and frame rate give
// the values of each model.  The camera reads "M": a list of several rows
// checks "M" where it offers it, a list of one row checks that row.
void tst_hero4_video_lists::fieldOfView_data()
{
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<QString>("black");
    QTest::addColumn<QString>("silver");
    QTest::addColumn<QString>("session");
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
    for (const char* sub : {"Video", "Looping"}) {
        for (const line& l : videoLines) {
            for (const QString& rate : l.rates)
                QTest::addRow("%s %s %s", sub, l.res, qPrintable(rate))
                    << sub << l.res << rate << l.black << l.silver << l.session;
        }
    }
    const QList<line> videoPhotoLines{
        {"1440", {"60"}, "W", "W", ""},
        {"1080", {"60", "30"}, "W M N", "W M N", ""},
        {"720", {"60", "50"}, "M N", "M N", ""},
        {"720", {"240", "120", "48", "30", "25", "undefined"}, "W M N", "W M N", ""},
        {"960", {"60"}, "", "", ""},
    };
    for (const line& l : videoPhotoLines) {
        for (const QString& rate : l.rates)
            QTest::addRow("Video + Photo %s %s", l.res, qPrintable(rate))
                << "Video + Photo" << l.res << rate << l.black << l.silver << l.session;
    }
    for (const char* r : {"4K", "1080", "720"})
        QTest::addRow("Time Lapse Video %s", r) << "Time Lapse Video" << r << "30"
                                                << ""
                                                << ""
                                                << "";
}

void tst_hero4_video_lists::fieldOfView()
{
    QFETCH(QString, subMode);
    QFETCH(QString, resolution);
    QFETCH(QString, frameRate);
    QFETCH(QString, black);
    QFETCH(QString, silver);
    QFETCH(QString, session);
    for (const QString& model : {kBlack, kSilver, kSession}) {
        const QString offered = model == kBlack ? black : model == kSilver ? silver : session;
        const QStringList values = offered.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        TestRoot root;
        sharing share;
        const QByteArray sub = subMode.toLatin1();
        QVERIFY(apply(share, video(model, sub.constData(), "ON")));
        camera& c = *share.cam;
        QVERIFY(
            setByText(c, camera::TAP_VIDEO_RESOLUTION, resolution, [&c] { return c.getCurrentVideoRes(); }));
        QVERIFY(setByText(c, camera::TAP_VIDEO_FPS, frameRate, [&c] { return c.getCurrentVideoFps(); }));
        QVERIFY(setByText(c, camera::TAP_VIDEO_FOV, "M", [&c] { return c.getCurrentVideoFov(); }));
        QStringList expected;
        for (const QString& value : values) {
            const bool checked = values.size() == 1 || value == QLatin1String("M");
            expected << (checked ? QStringLiteral("(o) ") : QStringLiteral("( ) ")) + value +
                            QStringLiteral(" | ") +
                            (value == QLatin1String("M") ? QStringLiteral("nothing")
                                                         : QStringLiteral("VIDEOFOV,") + value);
        }
        QCOMPARE(describeOptions(hero4_video_setting_fov::kSpec, snapshot::of(share)), expected);
    }
}

// A list of one field of view offers no choice: its row is checked
// whatever the camera reads, and a click with any row number takes it.
void tst_hero4_video_lists::fieldOfViewLoneRow()
{
    TestRoot root;
    sharing share;
    QVERIFY(apply(share, video(kBlack, "Video", "ON", {res("720"), fps("240"), fov("undefined")})));
    const snapshot s = snapshot::of(share);
    const QVector<shown_row> rows = build_options(hero4_video_setting_fov::kSpec, s);
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].checked);
    for (int row : {-1, 0, 1, 5})
        QCOMPARE(option_command(hero4_video_setting_fov::kSpec, rows, row, s), QStringLiteral("VIDEOFOV,N"));
    QVERIFY(apply(share, video(kBlack, "Video", "ON", {res("720"), fps("240"), fov("N")})));
    QCOMPARE(option_command(hero4_video_setting_fov::kSpec, rows, -1, snapshot::of(share)), QString());
    // Two rows: a row outside them takes nothing.
    QVERIFY(apply(share, video(kBlack, "Video", "ON", {res("1080"), fps("120"), fov("M")})));
    const QVector<shown_row> two = build_options(hero4_video_setting_fov::kSpec, snapshot::of(share));
    QCOMPARE(two.size(), 2);
    QCOMPARE(checked_row(two), -1);
    QCOMPARE(option_command(hero4_video_setting_fov::kSpec, two, -1, snapshot::of(share)), QString());
    QCOMPARE(option_command(hero4_video_setting_fov::kSpec, two, 2, snapshot::of(share)), QString());
    QCOMPARE(option_command(hero4_video_setting_fov::kSpec, two, 1, snapshot::of(share)),
             QStringLiteral("VIDEOFOV,N"));
}

// The other lists: title, icon, keyword, and per model and firmware the
// rows with the camera's value checked and the command of each row.
void tst_hero4_video_lists::optionLists_data()
{
    QTest::addColumn<const option_list_spec*>("spec");
    QTest::addColumn<state>("st");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QStringList>("rows");
    const QStringList timelapse{"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"};
    const QStringList photo{"5Sec", "10Sec", "30Sec", "60Sec"};
    const QStringList looping{"Max", "5Min", "20Min", "60Min", "120Min"};
    const QStringList wb{"Auto", "3000K", "5500K", "6500K", "Native"};
    const QStringList ev{"-2.0", "-1.5", "-1.0", "-0.5", "0", "+0.5", "+1.0", "+1.5", "+2.0"};
    auto add = [](const char* name, const option_list_spec* spec, const state& st, const char* title,
                  const char* icon, const QStringList& rows) {
        QTest::addRow("%s %s%s", name, qPrintable(st.model), st.new_firmware ? "" : ", older firmware")
            << spec << st << title << icon << rows;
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
        const state st = video(model, "Video", "ON");
        add("time-lapse interval", &TI::kSpec, video(model, "Time Lapse Video", "ON"), "Interval",
            "hero4_recording_interval.png", radios("VIDEO TO TIMELAPSE", timelapse, "1Sec"));
        add("photo interval", &PI::kSpec, video(model, "Video + Photo", "ON"), "Interval",
            "hero4_recording_interval.png", radios("VIDEOINTERVAL", photo, "10Sec"));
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
        add("ISO limit", &ISO::kSpec, video(model, "Video", "ON", {}, false), "ISO Limit",
            "hero4_recording_protune_iso_limit.png", radios("VIDEOISO", {"6400", "1600", "400"}, "1600"));
        add("ISO limit at 3200", &ISO::kSpec,
            video(model, "Video", "ON",
                  {v(camera::TAP_VIDEO_PROTUNE_ISO, &camera::getCurrentVideoIso, "3200")}, false),
            "ISO Limit", "hero4_recording_protune_iso_limit.png",
            radios("VIDEOISO", {"6400", "1600", "400"}, QString()));
        // Shown "Medium", sent "M", and the camera reports "Medium".
        add("sharpness at High", &SH::kSpec, st, "Sharpness", "hero4_recording_protune_sharpness.png",
            {"(o) High | nothing", "( ) Medium | VIDEOSHARPNESS,M", "( ) Low | VIDEOSHARPNESS,Low"});
        add("sharpness at Medium", &SH::kSpec,
            video(model, "Video", "ON",
                  {v(camera::TAP_VIDEO_PROTUNE_SHARPNESS, &camera::getCurrentVideoSharpness, "Medium")}),
            "Sharpness", "hero4_recording_protune_sharpness.png",
            {"( ) High | VIDEOSHARPNESS,High", "(o) Medium | nothing", "( ) Low | VIDEOSHARPNESS,Low"});
        add("sharpness not reported", &SH::kSpec,
            video(model, "Video", "ON",
                  {v(camera::TAP_VIDEO_PROTUNE_SHARPNESS, &camera::getCurrentVideoSharpness, "undefined")}),
            "Sharpness", "hero4_recording_protune_sharpness.png",
            {"( ) High | VIDEOSHARPNESS,High", "( ) Medium | VIDEOSHARPNESS,M",
             "( ) Low | VIDEOSHARPNESS,Low"});
        add("exposure", &EV::kSpec, st, "EV Compensation", "hero4_recording_protune_exposure.png",
            radios("VIDEOEV", ev, "0"));
    }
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
    for (bool fw : {true, false})
        add("ISO limit", &ISO::kSpec, video(kSession, "Video", "ON", {}, fw), "ISO Limit",
            "hero4_recording_protune_iso_limit.png", radios("VIDEOISO", {"1600", "400"}, "1600"));
    add("ISO limit at 6400", &ISO::kSpec,
        video(kSession, "Video", "ON",
              {v(camera::TAP_VIDEO_PROTUNE_ISO, &camera::getCurrentVideoIso, "6400")}),
        "ISO Limit", "hero4_recording_protune_iso_limit.png", radios("VIDEOISO", {"1600", "400"}, QString()));
    add("sharpness", &SH::kSpec, session, "Sharpness", "hero4_recording_protune_sharpness.png", {});
    add("exposure", &EV::kSpec, session, "EV Compensation", "hero4_recording_protune_exposure.png", {});
    add("looping interval", &LI::kSpec, state{"GOPRO3 BLACK", "VIDEO", "Video", "VIDEO", QString(), "ON"},
        "Interval", "hero4_recording_interval.png", {});
}

void tst_hero4_video_lists::optionLists()
{
    QFETCH(const option_list_spec*, spec);
    QFETCH(state, st);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    QFETCH(QStringList, rows);
    TestRoot root;
    sharing share;
    QVERIFY(apply(share, st));
    QCOMPARE(QLatin1String(spec->title), title);
    QCOMPARE(QString::fromLatin1(spec->icon), QStringLiteral(HERO4_PICTURES) + icon);
    QCOMPARE(describeOptions(*spec, snapshot::of(share)), rows);
    // Outside the rows a click sends nothing.
    const QVector<shown_row> shown = build_options(*spec, snapshot::of(share));
    QCOMPARE(option_command(*spec, shown, -1, snapshot::of(share)), QString());
    QCOMPARE(option_command(*spec, shown, shown.size(), snapshot::of(share)), QString());
}

// Every value a list offers, on every model it offers it, is a request the
// camera control can make.
void tst_hero4_video_lists::everyCommandIsARequest()
{
    const option_list_spec* specs[] = {
        &hero4_video_setting_res::kSpec,
        &hero4_video_setting_timelapse_interval::kSpec,
        &hero4_video_setting_photo_interval::kSpec,
        &hero4_video_setting_looping_interval::kSpec,
        &hero4_video_setting_protune_white_balance::kSpec,
        &hero4_video_setting_protune_color::kSpec,
        &hero4_video_setting_protune_iso_limit::kSpec,
        &hero4_video_setting_protune_sharpness::kSpec,
        &hero4_video_setting_protune_exposure::kSpec,
    };
    int checked = 0;
    for (const QString& model : {kBlack, kSilver, kSession}) {
        for (const char* sub : {"Video", "Time Lapse Video", "Video + Photo", "Looping"}) {
            for (const char* protune : {"ON", "OFF"}) {
                for (bool fw : {true, false}) {
                    TestRoot root;
                    sharing share;
                    QVERIFY(apply(share, video(model, sub, protune,
                                               {res("undefined"), fov("undefined"),
                                                v(camera::TAP_VIDEO_PROTUNE_SHARPNESS,
                                                  &camera::getCurrentVideoSharpness, "undefined")},
                                               fw)));
                    const snapshot s = snapshot::of(share);
                    for (const option_list_spec* spec : specs) {
                        const QVector<shown_row> rows = build_options(*spec, s);
                        for (int r = 0; r < rows.size(); ++r) {
                            const QString command = option_command(*spec, rows, r, s);
                            if (command.isEmpty())
                                continue;
                            QVERIFY2(share.cam->getCommand(command) != QLatin1String("X"),
                                     qPrintable(model + QLatin1Char(' ') + command));
                            ++checked;
                        }
                    }
                }
            }
        }
    }
    QVERIFY(checked > 200);
}

MENU_TEST_MAIN(tst_hero4_video_lists)
#include "tst_hero4_video_lists.moc"
