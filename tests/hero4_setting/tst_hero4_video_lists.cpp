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
#include "hero4_video_list_cases.h"
#include "hero4_video_setting.h"
#include "hero4_video_setting_lists.h"

using namespace hero4_test;
using namespace menu;

namespace {

// Checks the HERO4 video settings as rendered text rows. Each row is "label | action", where the
// action is the list a row opens, the command it queues, a pop-up, "-" or "nothing". Every test
// builds a TestRoot first, then a sharing object, loads a camera state into it with apply, and
// takes a snapshot::of that sharing. The snapshot is then rendered through a list spec with
// describeMenu, describeOptions or build_options plus option_command. The result is compared with
// hand-written rows. The _data functions feed one state and its expected rows per QtTest row,
// partly from case tables built elsewhere.
const QString kBlack = QStringLiteral("GOPRO4 BLACK");
const QString kSilver = QStringLiteral("GOPRO4 SILVER");
const QString kSession = QStringLiteral("GOPRO4 SESSION");

// These are the first five rows of the Video sub-mode at the default 1080/60/W, with Low Light on
// and Spot Meter off. A checked toggle queues the opposite value: Low Light reads on, so its click
// sends VIDEOLOWLIGHT,OFF.
const QStringList kVideoHead{
    "Resolution : 1080 > | hero4_video_setting_res",
    "FPS : 60 > | hero4_video_setting_fps",
    "FOV : W > | hero4_video_setting_fov",
    "[x] Low Light | VIDEOLOWLIGHT,OFF",
    "[ ] Spot Meter | VIDEOSPOT,ON",
};
// These are the Protune rows that Black and Silver append when Protune is on. Most of them open
// option lists. Reset Protune opens pop-up 5 instead of queuing a command.
const QStringList kBlackSilverProtune{
    "[x] Protune | VIDEOPROTUNE,OFF",
    "White Balance : Auto > | hero4_video_setting_protune_white_balance",
    "Color : Flat > | hero4_video_setting_protune_color",
    "ISO Limit : 1600 > | hero4_video_setting_protune_iso_limit",
    "Sharpness : High > | hero4_video_setting_protune_sharpness",
    "EV Compensation : 0 > | hero4_video_setting_protune_exposure",
    "Reset Protune | popup 5",
};
// Looping puts its Interval row first, followed by the same five rows as the Video head. It has no
// Protune row at all.
const QStringList kLooping{
    "Interval : 5Min > | hero4_video_setting_looping_interval",
    "Resolution : 1080 > | hero4_video_setting_res",
    "FPS : 60 > | hero4_video_setting_fps",
    "FOV : W > | hero4_video_setting_fov",
    "[x] Low Light | VIDEOLOWLIGHT,OFF",
    "[ ] Spot Meter | VIDEOSPOT,ON",
};

}  // namespace

// This registers the pointer type with Qt's meta-type system, so optionLists_data can use it as a
// QTest column and QFETCH can read it back.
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

// Black and Silver get identical expectations from one loop, so their tags differ only by the
// model prefix. Session gets separate cases because its Protune rows differ and its Time Lapse
// Video and Video + Photo sub-modes show nothing.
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
        // At the default 1080/60, Low Light renders as "[-]" with action "-". It is shown but not
        // available, and a click queues nothing. The next case, at 720/50, turns it back on.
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
    // At 120 fps on Black, both Resolution and FPS carry the "(X)" mark, while the other rows keep
    // their usual text and actions.
    QTest::newRow("Black Video at 1080/120: no live picture")
        << video(kBlack, "Video", "OFF", {fps("120")})
        << QStringList{"Resolution : 1080 (X) > | hero4_video_setting_res",
                       "FPS : 120 (X) > | hero4_video_setting_fps",
                       "FOV : W > | hero4_video_setting_fov",
                       "[x] Low Light | VIDEOLOWLIGHT,OFF",
                       "[ ] Spot Meter | VIDEOSPOT,ON",
                       "[ ] Protune | VIDEOPROTUNE,ON"};
    // This uses the same settings as the case above, but the camera reports PLAYBACK where the
    // other states report VIDEO. The "(X)" marks disappear, so the mark depends on the camera mode
    // as well as resolution and frame rate.
    QTest::newRow("Black Video at 1080/120, camera in playback: no mark")
        << state{kBlack, "VIDEO", "Video", "PLAYBACK", "Video", "OFF", true, {fps("120")}}
        << QStringList{"Resolution : 1080 > | hero4_video_setting_res",
                       "FPS : 120 > | hero4_video_setting_fps",
                       "FOV : W > | hero4_video_setting_fov",
                       "[x] Low Light | VIDEOLOWLIGHT,OFF",
                       "[ ] Spot Meter | VIDEOSPOT,ON",
                       "[ ] Protune | VIDEOPROTUNE,ON"};
    // At 2.7K/30, Low Light becomes not available. Spot Meter reported ON gives a checked row
    // whose click sends VIDEOSPOT,OFF.
    QTest::newRow("Black Video at 2.7K/30: Low Light not available, Spot Meter on")
        << video(kBlack, "Video", "OFF",
                 {res("2.7K"), fps("30"), v(camera::TAP_VIDEO_SPOTMETER, &camera::getCurrentVideoSpot, "ON")})
        << QStringList{"Resolution : 2.7K > | hero4_video_setting_res",
                       "FPS : 30 > | hero4_video_setting_fps",
                       "FOV : W > | hero4_video_setting_fov",
                       "[-] Low Light | -",
                       "[x] Spot Meter | VIDEOSPOT,OFF",
                       "[ ] Protune | VIDEOPROTUNE,ON"};
    // When Low Light is reported "undefined", the row is unchecked and its action is "nothing".
    // This differs from the "-" used for a value the current settings don't allow.
    QTest::newRow("Black Video, Low Light not reported: nothing to switch to")
        << video(kBlack, "Video", "OFF",
                 {v(camera::TAP_VIDEO_LOWLIGHT, &camera::getCurrentVideoLowlight, "undefined")})
        << QStringList{"Resolution : 1080 > | hero4_video_setting_res",
                       "FPS : 60 > | hero4_video_setting_fps",
                       "FOV : W > | hero4_video_setting_fov",
                       "[ ] Low Light | nothing",
                       "[ ] Spot Meter | VIDEOSPOT,ON",
                       "[ ] Protune | VIDEOPROTUNE,ON"};
    // With Protune on, Session shows only ISO Limit and Sharpness. Sharpness is a toggle row
    // carrying its value in the label, not a list to open.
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
    // An empty sub-mode string and a HERO3 model both produce an empty settings list, whatever the
    // other fields hold.
    QTest::newRow("sub-mode not reported: no rows")
        << state{kBlack, "VIDEO", "Video", "VIDEO", QString(), "ON"} << QStringList{};
    QTest::newRow("HERO3: no rows") << state{"GOPRO3 BLACK", "VIDEO", "Video", "VIDEO", QString(), "ON"}
                                    << QStringList{};
}

// Every data row gets a fresh TestRoot and sharing, so no state carries over between rows. apply
// must succeed before the snapshot is taken, or the comparison would run against partial state.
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
    // Each case's name becomes the QtTest row tag. qPrintable's temporary buffer only has to live
    // through the newRow call, which copies it.
    for (const video_list_case& c : videoResolutionCases())
        QTest::newRow(qPrintable(c.name)) << c.st << c.rows;
}

// This follows the same sequence as settingsList, but renders the resolution option list instead
// of the settings menu.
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
    // Each case carries one offered-value string per model. fieldOfView turns that string into the
    // expected rows through fovRows.
    for (const fov_case& c : fovCases())
        QTest::newRow(qPrintable(c.name))
            << c.sub_mode << c.resolution << c.frame_rate << c.black << c.silver << c.session;
}

// The three models run inside one data row, each with its own TestRoot and sharing. The sub-mode
// is applied first, then resolution, frame rate and "M" are set by their displayed text. Each
// setByText call is given a getter that reads the camera's current value back.
void tst_hero4_video_lists::fieldOfView()
{
    QFETCH(QString, subMode);
    QFETCH(QString, resolution);
    QFETCH(QString, frameRate);
    QFETCH(QString, black);
    QFETCH(QString, silver);
    QFETCH(QString, session);
    for (const QString& model : {kBlack, kSilver, kSession}) {
        // The chained conditional falls through to the Session column for any model other than
        // Black or Silver, which in this loop is only kSession.
        const QString offered = model == kBlack ? black : model == kSilver ? silver : session;
        TestRoot root;
        sharing share;
        // The QByteArray is held in a named variable so the pointer from constData stays valid for
        // the whole apply call.
        const QByteArray sub = subMode.toLatin1();
        QVERIFY(apply(share, video(model, sub.constData(), "ON")));
        camera& c = *share.cam;
        QVERIFY(
            setByText(c, camera::TAP_VIDEO_RESOLUTION, resolution, [&c] { return c.getCurrentVideoRes(); }));
        QVERIFY(setByText(c, camera::TAP_VIDEO_FPS, frameRate, [&c] { return c.getCurrentVideoFps(); }));
        QVERIFY(setByText(c, camera::TAP_VIDEO_FOV, "M", [&c] { return c.getCurrentVideoFov(); }));
        QCOMPARE(describeOptions(hero4_video_setting_fov::kSpec, snapshot::of(share)), fovRows(offered));
    }
}

// A list of one field of view offers no choice: its row is checked
// whatever the camera reads, and a click with any row number takes it.
void tst_hero4_video_lists::fieldOfViewLoneRow()
{
    TestRoot root;
    sharing share;
    // Black at 720/240 offers a single field of view. The camera reports "undefined", yet the lone
    // row still comes out checked.
    QVERIFY(apply(share, video(kBlack, "Video", "ON", {res("720"), fps("240"), fov("undefined")})));
    const snapshot s = snapshot::of(share);
    const QVector<shown_row> rows = build_options(hero4_video_setting_fov::kSpec, s);
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].checked);
    // Every row number, including -1 and 5 which lie outside the list, yields VIDEOFOV,N. The lone
    // row is taken no matter which number is clicked.
    for (int row : {-1, 0, 1, 5})
        QCOMPARE(option_command(hero4_video_setting_fov::kSpec, rows, row, s), QStringLiteral("VIDEOFOV,N"));
    // Once the camera reads N, the same rows give an empty command. Choosing the value the camera
    // already has queues nothing, even for a lone row.
    QVERIFY(apply(share, video(kBlack, "Video", "ON", {res("720"), fps("240"), fov("N")})));
    QCOMPARE(option_command(hero4_video_setting_fov::kSpec, rows, -1, snapshot::of(share)), QString());
    // Two rows: a row outside them takes nothing.
    QVERIFY(apply(share, video(kBlack, "Video", "ON", {res("1080"), fps("120"), fov("M")})));
    const QVector<shown_row> two = build_options(hero4_video_setting_fov::kSpec, snapshot::of(share));
    QCOMPARE(two.size(), 2);
    QCOMPARE(checked_row(two), -1);
    QCOMPARE(option_command(hero4_video_setting_fov::kSpec, two, -1, snapshot::of(share)), QString());
    QCOMPARE(option_command(hero4_video_setting_fov::kSpec, two, 2, snapshot::of(share)), QString());
    // Only an index inside the list is honoured here. Row 1 sends N, while -1 and 2 send nothing,
    // unlike the lone-row case.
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
    for (const video_list_case& c : videoListCases())
        QTest::newRow(qPrintable(c.name))
            << c.spec << c.st << QString::fromLatin1(c.title) << QString::fromLatin1(c.icon) << c.rows;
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
    // The title is compared as Latin-1 text. The icon is expected to be the HERO4_PICTURES prefix
    // followed by the case's file name.
    QCOMPARE(QLatin1String(spec->title), title);
    QCOMPARE(QString::fromLatin1(spec->icon), QStringLiteral(HERO4_PICTURES) + icon);
    QCOMPARE(describeOptions(*spec, snapshot::of(share)), rows);
    // Outside the rows a click sends nothing.
    const QVector<shown_row> shown = build_options(*spec, snapshot::of(share));
    // The two indices just outside the list, -1 and size(), must both produce an empty command.
    QCOMPARE(option_command(*spec, shown, -1, snapshot::of(share)), QString());
    QCOMPARE(option_command(*spec, shown, shown.size(), snapshot::of(share)), QString());
}

// Every value a list offers, on every model it offers it, is a request the
// camera control can make.
void tst_hero4_video_lists::everyCommandIsARequest()
{
    // These are the nine option lists whose row commands are checked against the camera's request
    // table.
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
    // This counts the commands actually checked, so the final assertion fails if the loops ever
    // produce no commands at all.
    int checked = 0;
    for (const QString& model : {kBlack, kSilver, kSession}) {
        for (const char* sub : {"Video", "Time Lapse Video", "Video + Photo", "Looping"}) {
            for (const char* protune : {"ON", "OFF"}) {
                // fw is passed as the last argument to video and selects the firmware generation,
                // so both generations are covered.
                for (bool fw : {true, false}) {
                    TestRoot root;
                    sharing share;
                    // Resolution, field of view and sharpness are set to "undefined". As the
                    // lone-row test shows, a click on the value the camera already reads gives an
                    // empty command, which this loop skips.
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
                            // Empty commands are skipped rather than checked. Lists that show no
                            // rows for this model and sub-mode produce none to check.
                            if (command.isEmpty())
                                continue;
                            // getCommand answers "X" for a request the camera control cannot make.
                            // The failure message names the model and the command.
                            QVERIFY2(share.cam->getCommand(command) != QLatin1String("X"),
                                     qPrintable(model + QLatin1Char(' ') + command));
                            ++checked;
                        }
                    }
                }
            }
        }
    }
    // Over all models, sub-modes, Protune states and firmware flags, more than 200 non-empty
    // commands must have been checked.
    QVERIFY(checked > 200);
}

MENU_TEST_MAIN(tst_hero4_video_lists)
#include "tst_hero4_video_lists.moc"
