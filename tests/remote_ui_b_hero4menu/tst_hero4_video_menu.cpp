// The HERO4 video settings of remote_ui_b with widgets: the option lists
// filled from a snapshot and the camera, the video menu's rows per model and
// state, its switches, what its accept slots send for the row chosen (the
// value the row showed, also when a snapshot arrived while the list was
// open), and the settings root that opens it and relays.
#include "hero4_video_lists.h"
#include "hero4menu_support.h"
#include "list_items_b.h"
#include "menu_list_widget_b.h"
#include "setting_sub_hero4_activation.h"
#include "setting_sub_hero4_photo.h"
#include "setting_sub_hero4_video.h"
#include "setting_top_hero4.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>

#include <memory>

using hero4menu_test::put;
using hero4menu_test::setTo;
using hero4menu_test::snapshot;
using menu_b_test::key;

namespace {

using Sent = QPair<QString, QString>;

// Returns the text a row shows, for either a label row or a switch row. It gives an empty string
// when the row has neither kind of widget; qobject_cast yields null for a null widget, so a row
// with no widget reads as blank.
QString labelText(MenuDialog* menu, int row)
{
    if (auto* label = qobject_cast<ListLabelItem*>(menu->rowWidget(row)))
        return label->m_text->text();
    if (auto* box = qobject_cast<ListCheckBoxItem*>(menu->rowWidget(row)))
        return box->m_text->text();
    return QString();
}

// Collects every row's text in list order, with blanks included, so a whole layout can be compared
// against one expected QStringList.
QStringList rowTexts(MenuDialog* menu)
{
    QStringList out;
    for (int r = 0; r < menu->listWidget()->count(); ++r)
        out << labelText(menu, r);
    return out;
}

// Yields the checkbox of a switch row, or null for a label row or a row with no widget. Tests use
// bool(switchOf(...)) to tell switch rows from label rows.
QCheckBox* switchOf(MenuDialog* menu, int row)
{
    auto* box = qobject_cast<ListCheckBoxItem*>(menu->rowWidget(row));
    return box ? box->m_button : nullptr;
}

}  // namespace

// Each test function gets a new camera and a new video menu from init(), and cleanup() drops both,
// so no queued command or remembered row leaks into the next test.
class tst_hero4_video_menu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frameRateList_data();
    void frameRateList();
    void resolutionAndIsoLists();
    void layouts_data();
    void layouts();
    void sessionRowsBlankUntilProtuneKnown();
    void protuneSwitchAndRememberedRow();
    void lowLightNotAvailable();
    void sessionSharpnessSwitch();
    void accept_data();
    void accept();
    void backKeySendsNothing();
    void rowShownSurvivesNewerSnapshot();
    void recordingStopsFromMenuAndList();
    void powerSaveReachesOpenList();
    void hidingHidesOpenList();
    void rootRows();
    void rootOpensAndRestoresRow();
    void rootRelaysSettings_data();
    void rootRelaysSettings();
    void rootKeysAndPower();
    void activationMask();

private:
    // Owned here and handed to the menu as a raw pointer, so it has to exist before the menu is
    // built and go after it.
    std::unique_ptr<camera> m_camera;
    std::unique_ptr<settingSub_hero4_video> m_menu;
};

void tst_hero4_video_menu::init()
{
    // The camera comes first because the menu's constructor takes its pointer. The null parent
    // makes the menu a top-level window whose lifetime the unique_ptr governs.
    m_camera = std::make_unique<camera>();
    m_menu = std::make_unique<settingSub_hero4_video>(m_camera.get(), nullptr);
}

void tst_hero4_video_menu::cleanup()
{
    // The menu is destroyed before the camera it was given, so it never holds a pointer to a freed
    // camera.
    m_menu.reset();
    m_camera.reset();
}

// Each row gives the camera state as six strings, the option texts the frame-rate list should
// show, and the index it should mark. The index is -1 when no row is marked.
void tst_hero4_video_menu::frameRateList_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("fps");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("checked");

    // The Black at 1080 NTSC offers six rates; the camera's "48" is the fourth of them, so index 3
    // is marked.
    QTest::newRow("Black 1080 NTSC at 48") << "GOPRO4 BLACK"
                                           << "Video"
                                           << "1080"
                                           << "48"
                                           << "NTSC"
                                           << "OFF" << QStringList{"120", "90", "60", "48", "30", "24"} << 3;
    // In Video + Photo at 720 PAL only 50 and 25 are offered; "25" sits at index 1.
    QTest::newRow("Black V+P 720 PAL at 25") << "GOPRO4 BLACK"
                                             << "Video + Photo"
                                             << "720"
                                             << "25"
                                             << "PAL"
                                             << "OFF" << QStringList{"50", "25"} << 1;
    // The Silver at 4K PAL offers only "12.5". The camera reports "15", yet the lone row is still
    // expected to be marked.
    QTest::newRow("Silver 4K PAL, lone row") << "GOPRO4 SILVER"
                                             << "Video"
                                             << "4K"
                                             << "15"
                                             << "PAL"
                                             << "OFF" << QStringList{"12.5"} << 0;
    // At 960 the Silver offers 100 and 60. The camera's "30" is in neither, so nothing is marked.
    QTest::newRow("Silver 960 at 30: none marked") << "GOPRO4 SILVER"
                                                   << "Video"
                                                   << "960"
                                                   << "30"
                                                   << "NTSC"
                                                   << "OFF" << QStringList{"100", "60"} << -1;
    // The Session's list follows the camera of the moment.
    QTest::newRow("Session Protune ON 960 NTSC") << "GOPRO4 SESSION"
                                                 << "Video"
                                                 << "960"
                                                 << "30"
                                                 << "NTSC"
                                                 << "ON" << QStringList{"60"} << 0;
    // The PAL counterpart of the row above gives 50 where NTSC gives 60.
    QTest::newRow("Session Protune ON 960 PAL") << "GOPRO4 SESSION"
                                                << "Video"
                                                << "960"
                                                << "25"
                                                << "PAL"
                                                << "ON" << QStringList{"50"} << 0;
    // The Session with Protune off in Looping at 720 offers three rates; "60" is the middle one,
    // index 1.
    QTest::newRow("Session Protune OFF Looping 720") << "GOPRO4 SESSION"
                                                     << "Looping"
                                                     << "720"
                                                     << "60"
                                                     << "NTSC"
                                                     << "OFF" << QStringList{"100", "60", "30"} << 1;
    // The Session in Looping with Protune on gets an empty list, and -1 is the only possible mark.
    QTest::newRow("Session Protune ON Looping") << "GOPRO4 SESSION"
                                                << "Looping"
                                                << "1080"
                                                << "60"
                                                << "NTSC"
                                                << "ON" << QStringList() << -1;
}

// Loads the camera with the row's state, feeds the list a snapshot directly without going through
// the menu, and checks the options, each row's text, the marked row, the cursor and the heading.
void tst_hero4_video_menu::frameRateList()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, res);
    QFETCH(QString, fps);
    QFETCH(QString, format);
    QFETCH(QString, protune);
    QFETCH(QStringList, rows);
    QFETCH(int, checked);
    // put takes C strings, so each QString is first turned into a Latin-1 byte array; the
    // constData pointers point into these locals.
    const QByteArray m = model.toLatin1(), s = subMode.toLatin1(), r = res.toLatin1(), f = fps.toLatin1(),
                     fm = format.toLatin1(), p = protune.toLatin1();
    QVERIFY(put(*m_camera,
                {m.constData(), s.constData(), r.constData(), f.constData(), fm.constData(), p.constData()}));
    settingSub_hero4_videoSub_fps* list = m_menu->m_settingSub_hero4_videoSub_fps;
    // The list is filled from a snapshot of the camera, not from the camera object itself.
    list->getCameraInfo_video_fps(snapshot(*m_camera));
    // The expected options are built with hero4_plain_options from the bare texts, so the
    // comparison covers the whole option form and not only the labels.
    QCOMPARE(list->options(), hero4_plain_options(rows));
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(list->rowText(i), rows[i]);
    QCOMPARE(list->checkedRow(), checked);
    // The cursor starts on the top row whenever there are rows, independent of which row is
    // marked. With no rows it stays at -1.
    QCOMPARE(list->listWidget()->currentRow(), rows.isEmpty() ? -1 : 0);
    QCOMPARE(list->title()->text(), QStringLiteral("Frame per second"));
}

// Checks the resolution list for two models and a snapshot value the model lacks. It then checks
// that the ISO list depends on the firmware level.
void tst_hero4_video_menu::resolutionAndIsoLists()
{
    // The Black offers twelve resolutions, and "2.7K S" is the fourth, so index 3 is marked.
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "2.7K S", "30", "NTSC", "OFF"}));
    auto* res = m_menu->m_settingSub_hero4_videoSub_res;
    res->getCameraInfo_video_res(snapshot(*m_camera));
    QCOMPARE(res->rowCount(), 12);
    QCOMPARE(res->checkedRow(), 3);
    QCOMPARE(res->title()->text(), QStringLiteral("Resolution"));
    // The list keeps the snapshot it was filled from, including the model name.
    QCOMPARE(res->m_info.m_cameraModel, QStringLiteral("GOPRO4 BLACK"));
    // A Silver offers nine and has no "4K S" to mark.
    QVERIFY(put(*m_camera, {"GOPRO4 SILVER", "Looping", "4K", "15", "NTSC", "OFF"}));
    // The snapshot is edited after it is taken, so the list is given a resolution the Silver does
    // not offer.
    cameraInfo info = snapshot(*m_camera);
    info.m_videoRes = QStringLiteral("4K S");
    res->getCameraInfo_video_res(info);
    QCOMPARE(res->rowCount(), 9);
    QCOMPARE(res->checkedRow(), -1);

    // Protune is switched on before the ISO list is filled.
    auto* iso = m_menu->m_settingSub_hero4_videoSub_protune_iso;
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "1080", "30", "NTSC", "ON"}));
    // At firmware level 3 five ISO limits are offered, and "800" is the fourth.
    m_camera->m_hero4_fw_level = 3;
    info = snapshot(*m_camera);
    info.m_videoIso = QStringLiteral("800");
    iso->getCameraInfo_video_protune_iso(info);
    QCOMPARE(iso->options(), hero4_plain_options({"6400", "3200", "1600", "800", "400"}));
    QCOMPARE(iso->checkedRow(), 3);
    // The same snapshot is passed again after only the camera's firmware level changed. The
    // shorter list shows that the level is read from the camera at call time. "800" is no longer
    // offered, so nothing is marked.
    m_camera->m_hero4_fw_level = 2;
    iso->getCameraInfo_video_protune_iso(info);
    QCOMPARE(iso->options(), hero4_plain_options({"6400", "1600", "400"}));
    QCOMPARE(iso->checkedRow(), -1);
}

// Each row gives a model, a sub-mode, the firmware flag and Protune state, the expected row texts
// of the menu, and the expected heading. An empty heading means the menu keeps the one it had.
void tst_hero4_video_menu::layouts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<bool>("newFirmware");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("title");

    // Label rows read "name : value" and switch rows show a bare name. The Video layout has four
    // label-or-switch rows before the Protune switch at index 5.
    const QStringList video{"Resolution : 1080", "Frame per second : 30",
                            "Field of view : W", "Low Light",
                            "Spot Meter",        "Protune"};
    // Protune on appends these five rows after the Protune switch, giving eleven in all. White
    // balance is at index 6 and EV at index 10, which the accept rows below rely on.
    const QStringList protune{"White Balance : Auto", "Color : Flat", "ISO Limit : 1600",
                              "Sharpness : Medium", "EV Compenstion : +0.5"};
    // The Video rows without the Protune switch; Video + Photo and Looping put their own interval
    // row in front of them.
    const QStringList shared{"Resolution : 1080", "Frame per second : 30", "Field of view : W", "Low Light",
                             "Spot Meter"};
    // The Black and the Silver are expected to show identical layouts in every case.
    for (const char* model : {"GOPRO4 BLACK", "GOPRO4 SILVER"}) {
        QTest::addRow("%s Video, Protune OFF", model)
            << model << "Video" << false << "OFF" << video << "Video setting";
        QTest::addRow("%s Video, Protune ON", model)
            << model << "Video" << true << "ON" << video + protune << "Video setting";
        // With older firmware Time Lapse Video has no rows at all, so the heading stays as it was.
        QTest::addRow("%s Time Lapse Video, older firmware", model)
            << model << "Time Lapse Video" << false << "OFF" << QStringList() << "";
        QTest::addRow("%s Time Lapse Video, newer firmware", model)
            << model << "Time Lapse Video" << true << "OFF"
            << QStringList{"Interval : 1Sec", "Resolution : 1080"} << "Video+Timelapse setting";
        // Even with Protune reported on, Video + Photo shows no Protune rows.
        QTest::addRow("%s Video + Photo", model)
            << model << "Video + Photo" << false << "ON" << QStringList{"Interval : 10Sec"} + shared
            << "Video+Photo setting";
        QTest::addRow("%s Looping", model) << model << "Looping" << true << "OFF"
                                           << QStringList{"Interval : 5Min"} + shared << "Looping setting";
    }
    QTest::newRow("Session Video, Protune OFF") << "GOPRO4 SESSION"
                                                << "Video" << false << "OFF" << video << "Video setting";
    // The Session with Protune on adds only two rows. The ISO row shows the camera's "400" rather
    // than the snapshot's "1600", and the sharpness row is a switch with an empty value.
    QTest::newRow("Session Video, Protune ON")
        << "GOPRO4 SESSION"
        << "Video" << false << "ON" << video + QStringList{"ISO Limit : 400", "Sharpness : "}
        << "Video setting";
    QTest::newRow("Session Looping") << "GOPRO4 SESSION"
                                     << "Looping" << false << "OFF" << QStringList{"Interval : 5Min"} + shared
                                     << "Looping setting";
    // The Session shows nothing for Video + Photo or Time Lapse Video, whatever the firmware flag.
    QTest::newRow("Session Video + Photo") << "GOPRO4 SESSION"
                                           << "Video + Photo" << false << "OFF" << QStringList() << "";
    QTest::newRow("Session Time Lapse Video") << "GOPRO4 SESSION"
                                              << "Time Lapse Video" << true << "OFF" << QStringList() << "";
}

// Builds the camera state, sets a heading of "before", and passes the menu a snapshot whose
// secondary video values are filled in by hand. It then checks every row's text, its kind and its
// size.
void tst_hero4_video_menu::layouts()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(bool, newFirmware);
    QFETCH(QString, protune);
    QFETCH(QStringList, rows);
    QFETCH(QString, title);
    const QByteArray m = model.toLatin1(), s = subMode.toLatin1(), p = protune.toLatin1();
    QVERIFY(put(*m_camera, {m.constData(), s.constData(), "1080", "30", "NTSC", p.constData()}));
    // The camera's own ISO is set to a value that differs from the snapshot's, so the Session's
    // row shows which source it reads.
    QVERIFY(
        setTo(*m_camera, camera::TAP_VIDEO_PROTUNE_ISO, &camera::getCurrentVideoIso, QStringLiteral("400")));
    // The firmware flag decides whether Time Lapse Video has rows.
    m_camera->m_hero4_fw_new = newFirmware;
    // A known heading set beforehand lets an empty layout be recognised by its heading staying
    // unchanged.
    m_menu->setHeading(QString(), QStringLiteral("before"));
    cameraInfo info = snapshot(*m_camera);
    info.m_videoFov = QStringLiteral("W");
    info.m_videoInterval = QStringLiteral("10Sec");
    info.m_videoTimelapse = QStringLiteral("1Sec");
    info.m_videoLooping = QStringLiteral("5Min");
    info.m_videoWb = QStringLiteral("Auto");
    info.m_videoColor = QStringLiteral("Flat");
    info.m_videoIso = QStringLiteral("1600");  // the Session's row reads the camera instead
    info.m_videoSharpness = QStringLiteral("Medium");
    info.m_videoEv = QStringLiteral("+0.5");
    m_menu->getCameraInfo_video(info);
    QCOMPARE(rowTexts(m_menu.get()), rows);
    // An empty layout keeps the heading it had.
    QCOMPARE(m_menu->title()->text(), title.isEmpty() ? QStringLiteral("before") : title);
    for (int r = 0; r < rows.size(); ++r) {
        // A row is expected to be a switch when it has no " : " separator. "Sharpness : " is the
        // one exception, because the Session shows sharpness as a switch.
        const bool isSwitch =
            !rows[r].contains(QLatin1String(" : ")) || rows[r] == QLatin1String("Sharpness : ");
        QCOMPARE(bool(switchOf(m_menu.get(), r)), isSwitch);
        // Every row, label or switch, is expected to be sized 290 by 36.
        QCOMPARE(m_menu->listWidget()->item(r)->sizeHint(), QSize(290, 36));
    }
}

// When the Session's Protune state is "undefined", the six Video rows exist but show no text. The
// spot-meter switch at index 4 stays off even though the camera reports it on.
void tst_hero4_video_menu::sessionRowsBlankUntilProtuneKnown()
{
    QVERIFY(put(*m_camera, {"GOPRO4 SESSION", "Video", "1080", "30", "NTSC", "undefined"}));
    QVERIFY(
        setTo(*m_camera, camera::TAP_VIDEO_SPOTMETER, &camera::getCurrentVideoSpot, QStringLiteral("ON")));
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    QCOMPARE(rowTexts(m_menu.get()), (QStringList{"", "", "", "", "", ""}));
    QVERIFY(!switchOf(m_menu.get(), 4)->isChecked());
}

// A switch row sends its command straight to the camera's queue instead of emitting a setting. The
// menu remembers the pressed row and restores it as the current row on the next rebuild, provided
// that row still exists.
void tst_hero4_video_menu::protuneSwitchAndRememberedRow()
{
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "1080", "30", "NTSC", "OFF"}));
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    QCOMPARE(m_menu->listWidget()->count(), 6);
    QVERIFY(!switchOf(m_menu.get(), 5)->isChecked());
    // With Protune off, pressing its switch queues the opposite value, "ON".
    m_menu->listClicked(5);
    QCOMPARE(CameraTestAccess::queue(*m_camera), QStringList{"VIDEOPROTUNE,ON"});
    QCOMPARE(m_menu->m_savedRow, 5);
    // The camera reports Protune on: eleven rows, the switch on, row 5 current.
    QVERIFY(
        setTo(*m_camera, camera::TAP_VIDEO_PROTUNE, &camera::getCurrentVideoProtune, QStringLiteral("ON")));
    // Only a new snapshot rebuilds the menu, so the camera change alone does not alter the rows.
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    QCOMPARE(m_menu->listWidget()->count(), 11);
    QCOMPARE(m_menu->listWidget()->currentRow(), 5);
    QVERIFY(switchOf(m_menu.get(), 5)->isChecked());
    m_menu->listClicked(5);
    QCOMPARE(CameraTestAccess::queue(*m_camera).last(), QStringLiteral("VIDEOPROTUNE,OFF"));
    // Spot meter not reported yet: nothing to switch to, the row is still remembered.
    QVERIFY(setTo(*m_camera, camera::TAP_VIDEO_SPOTMETER, &camera::getCurrentVideoSpot,
                  QStringLiteral("undefined")));
    // The spot meter has no known value, so no command is queued; the pressed row is still
    // remembered.
    m_menu->listClicked(4);
    QCOMPARE(CameraTestAccess::queue(*m_camera).size(), 2);
    QCOMPARE(m_menu->m_savedRow, 4);
    // Remembered row 7 and Protune off again: six rows, no row 7 to restore.
    m_menu->m_savedRow = 7;
    QVERIFY(
        setTo(*m_camera, camera::TAP_VIDEO_PROTUNE, &camera::getCurrentVideoProtune, QStringLiteral("OFF")));
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    QCOMPARE(m_menu->listWidget()->count(), 6);
    QCOMPARE(m_menu->listWidget()->currentRow(), -1);
}

// A press on the low-light switch is ignored while the camera reports low light unavailable. Where
// it is available, the press sends the opposite of the current state.
void tst_hero4_video_menu::lowLightNotAvailable()
{
    // 4K at 30 takes no low light.
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "4K", "30", "NTSC", "OFF"}));
    QVERIFY(!m_camera->is_available_hero4_low_light());
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    // An unavailable low-light switch shows as partially checked instead of on or off.
    QCOMPARE(switchOf(m_menu.get(), 3)->checkState(), Qt::PartiallyChecked);
    m_menu->m_savedRow = 1;
    m_menu->listClicked(3);
    QVERIFY(CameraTestAccess::queue(*m_camera).isEmpty());
    // Unlike the spot-meter case, an ignored low-light press does not change the remembered row.
    QCOMPARE(m_menu->m_savedRow, 1);
    // Where it is available, the press switches it.
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "1080", "60", "NTSC", "OFF"}));
    QVERIFY(
        setTo(*m_camera, camera::TAP_VIDEO_LOWLIGHT, &camera::getCurrentVideoLowlight, QStringLiteral("ON")));
    QVERIFY(m_camera->is_available_hero4_low_light());
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    QCOMPARE(switchOf(m_menu.get(), 3)->checkState(), Qt::Checked);
    m_menu->listClicked(3);
    // The camera reported "ON", so the press queues "OFF".
    QCOMPARE(CameraTestAccess::queue(*m_camera), QStringList{"VIDEOLOWLIGHT,OFF"});
    QCOMPARE(m_menu->m_savedRow, 3);
}

// With Protune on, the Session's sharpness switch is row 7, following six Video rows and the ISO
// row. The second press comes after the camera changed but without a new snapshot. Queuing "ON"
// then shows that the press reads the camera's current value, not the switch's shown state.
void tst_hero4_video_menu::sessionSharpnessSwitch()
{
    QVERIFY(put(*m_camera, {"GOPRO4 SESSION", "Video", "1080", "30", "NTSC", "ON"}));
    QVERIFY(setTo(*m_camera, camera::TAP_VIDEO_PROTUNE_SHARPNESS, &camera::getCurrentVideoSharpness,
                  QStringLiteral("ON")));
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    QVERIFY(switchOf(m_menu.get(), 7)->isChecked());
    m_menu->listClicked(7);
    QVERIFY(setTo(*m_camera, camera::TAP_VIDEO_PROTUNE_SHARPNESS, &camera::getCurrentVideoSharpness,
                  QStringLiteral("OFF")));
    m_menu->listClicked(7);
    QCOMPARE(CameraTestAccess::queue(*m_camera), (QStringList{"VIDEOSHARPNESS,OFF", "VIDEOSHARPNESS,ON"}));
    QCOMPARE(m_menu->m_savedRow, 7);
}

// Each row gives the camera state, the firmware level, the menu row clicked, and how many 'M'
// presses move down the opened list before 'S' accepts. It also gives the key and value the menu
// must emit and the row it must remember.
void tst_hero4_video_menu::accept_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<int>("fwLevel");
    QTest::addColumn<int>("menuRow");
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("savedRow");

    // Two moves from the top of the Black's 1080 PAL rate list land on "50".
    QTest::newRow("Black 1080 PAL rate row 2") << "GOPRO4 BLACK"
                                               << "Video"
                                               << "1080"
                                               << "PAL"
                                               << "OFF" << 3 << 1 << 2 << "VIDEOFPS"
                                               << "50" << 1;
    // The resolution list has twelve rows on the Black and nine on the Silver. Ten and seven moves
    // both reach the second-to-last row, "720".
    QTest::newRow("Black resolution 720") << "GOPRO4 BLACK"
                                          << "Video"
                                          << "1080"
                                          << "NTSC"
                                          << "OFF" << 3 << 0 << 10 << "VIDEORES"
                                          << "720" << 0;
    QTest::newRow("Silver resolution 720") << "GOPRO4 SILVER"
                                           << "Video"
                                           << "1080"
                                           << "NTSC"
                                           << "OFF" << 3 << 0 << 7 << "VIDEORES"
                                           << "720" << 0;
    // In Video + Photo the interval row comes first, so resolution is row 1.
    QTest::newRow("V+P resolution, row 1 remembered") << "GOPRO4 SILVER"
                                                      << "Video + Photo"
                                                      << "1080"
                                                      << "NTSC"
                                                      << "OFF" << 3 << 1 << 2 << "VIDEORES"
                                                      << "720" << 1;
    // In Looping, row 2 is the frame rate; at 720 one move down reaches "120".
    QTest::newRow("Looping rate, row 2 remembered") << "GOPRO4 BLACK"
                                                    << "Looping"
                                                    << "720"
                                                    << "NTSC"
                                                    << "OFF" << 3 << 2 << 1 << "VIDEOFPS"
                                                    << "120" << 2;
    // In Video + Photo at 720/60, the field-of-view row is row 3 and its second option is "N".
    QTest::newRow("V+P field of view at 720/60") << "GOPRO4 BLACK"
                                                 << "Video + Photo"
                                                 << "720"
                                                 << "NTSC"
                                                 << "OFF" << 3 << 3 << 1 << "VIDEOFOV"
                                                 << "N" << 3;
    QTest::newRow("photo interval") << "GOPRO4 BLACK"
                                    << "Video + Photo"
                                    << "720"
                                    << "NTSC"
                                    << "OFF" << 3 << 0 << 2 << "VIDEOINTERVAL"
                                    << "30Sec" << 0;
    // Zero moves accepts the top row of the time-lapse interval list. The key sent contains
    // spaces.
    QTest::newRow("time-lapse interval") << "GOPRO4 SILVER"
                                         << "Time Lapse Video"
                                         << "4K"
                                         << "NTSC"
                                         << "OFF" << 3 << 0 << 0 << "VIDEO TO TIMELAPSE"
                                         << "0.5Sec" << 0;
    QTest::newRow("Session looping 120Min") << "GOPRO4 SESSION"
                                            << "Looping"
                                            << "1080"
                                            << "NTSC"
                                            << "OFF" << 3 << 0 << 4 << "VIDEOLOOPING"
                                            << "120Min" << 0;
    // White balance is the first Protune row, index 6, after the six Video rows.
    QTest::newRow("white balance") << "GOPRO4 BLACK"
                                   << "Video"
                                   << "1080"
                                   << "NTSC"
                                   << "ON" << 3 << 6 << 4 << "VIDEOWB"
                                   << "Native" << 6;
    QTest::newRow("colour") << "GOPRO4 SILVER"
                            << "Video"
                            << "1080"
                            << "NTSC"
                            << "ON" << 3 << 7 << 1 << "VIDEOCOLOR"
                            << "Flat" << 7;
    // The ISO rows match the firmware-dependent lists above: three moves reach "800" at level 3,
    // and one move reaches "1600" at level 2.
    QTest::newRow("ISO, firmware 3") << "GOPRO4 BLACK"
                                     << "Video"
                                     << "1080"
                                     << "NTSC"
                                     << "ON" << 3 << 8 << 3 << "VIDEOISO"
                                     << "800" << 8;
    QTest::newRow("ISO, firmware 2") << "GOPRO4 SILVER"
                                     << "Video"
                                     << "1080"
                                     << "NTSC"
                                     << "ON" << 2 << 8 << 1 << "VIDEOISO"
                                     << "1600" << 8;
    // The Session's ISO row comes straight after its six Video rows.
    QTest::newRow("Session ISO") << "GOPRO4 SESSION"
                                 << "Video"
                                 << "1080"
                                 << "NTSC"
                                 << "ON" << 3 << 6 << 1 << "VIDEOISO"
                                 << "400" << 6;
    // The sharpness row shows "Medium", but the value sent is the short form "M".
    QTest::newRow("sharpness Medium sends M") << "GOPRO4 BLACK"
                                              << "Video"
                                              << "1080"
                                              << "NTSC"
                                              << "ON" << 3 << 9 << 1 << "VIDEOSHARPNESS"
                                              << "M" << 9;
    QTest::newRow("EV") << "GOPRO4 BLACK"
                        << "Video"
                        << "1080"
                        << "NTSC"
                        << "ON" << 3 << 10 << 8 << "VIDEOEV"
                        << "+2.0" << 10;
    // The Session with Protune on at 960 shows 60 (PAL 50): that is what goes.
    QTest::newRow("Session Protune 960 NTSC") << "GOPRO4 SESSION"
                                              << "Video"
                                              << "960"
                                              << "NTSC"
                                              << "ON" << 3 << 1 << 0 << "VIDEOFPS"
                                              << "60" << 1;
    QTest::newRow("Session Protune 960 PAL") << "GOPRO4 SESSION"
                                             << "Video"
                                             << "960"
                                             << "PAL"
                                             << "ON" << 3 << 1 << 0 << "VIDEOFPS"
                                             << "50" << 1;
}

// Opens the menu and a snapshot, clicks the row, finds whichever option list opened, moves and
// accepts with keys, then checks the one emitted setting and what the menu recorded.
void tst_hero4_video_menu::accept()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, res);
    QFETCH(QString, format);
    QFETCH(QString, protune);
    QFETCH(int, fwLevel);
    QFETCH(int, menuRow);
    QFETCH(int, moves);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, savedRow);
    const QByteArray m = model.toLatin1(), s = subMode.toLatin1(), r = res.toLatin1(), f = format.toLatin1(),
                     p = protune.toLatin1();
    // The frame rate is derived from the row's resolution and format: 720 gives 60, or 50 for PAL;
    // any other resolution gives 30, or 25 for PAL. For example, "Black 1080 PAL" gets "25".
    const char* rate = res == QLatin1String("720") ? (format == QLatin1String("PAL") ? "50" : "60")
                                                   : (format == QLatin1String("PAL") ? "25" : "30");
    // 4K overrides this with 15, matching the time-lapse row at 4K.
    if (res == QLatin1String("4K"))
        rate = "15";
    QVERIFY(
        put(*m_camera, {m.constData(), s.constData(), r.constData(), rate, f.constData(), p.constData()}));
    // The newer-firmware flag is needed for Time Lapse Video to have any rows.
    m_camera->m_hero4_fw_new = true;
    m_camera->m_hero4_fw_level = fwLevel;
    QSignalSpy sent(m_menu.get(), &settingSub_hero4_video::setCameraSetting_video);
    // The menu is shown and exposed before the snapshot, so the lists it opens and the keys sent
    // to them reach real windows.
    m_menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    QVERIFY(menuRow < m_menu->listWidget()->count());
    m_menu->listClicked(menuRow);
    QDialog* list = nullptr;
    // Scans the twelve option lists for the one the click made visible. A test row that opens none
    // fails at the following check.
    for (int n = 0; n < 12 && !list; ++n) {
        if (m_menu->optionList(n)->isVisible())
            list = m_menu->optionList(n);
    }
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowExposed(list));
    // 'M' moves the cursor down one row, and 'S' accepts the row under it and closes the list.
    for (int i = 0; i < moves; ++i)
        menu_b_test::key(list, 'M');
    menu_b_test::key(list, 'S');
    QVERIFY(!list->isVisible());
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first().at(0).toString(), key);
    QCOMPARE(sent.first().at(1).toString(), value);
    QCOMPARE(m_menu->m_savedRow, savedRow);
    QCOMPARE(m_menu->m_settingKey, key);
    QCOMPARE(m_menu->m_settingValue, value);
    // The menu sends through its root; it queues nothing itself.
    QVERIFY(CameraTestAccess::queue(*m_camera).isEmpty());
}

// The back key 'D' closes the resolution list without sending. The field-of-view list at 4K has a
// single checked row, "W", and 'D' still sends it.
void tst_hero4_video_menu::backKeySendsNothing()
{
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "4K", "30", "NTSC", "OFF"}));
    QSignalSpy sent(m_menu.get(), &settingSub_hero4_video::setCameraSetting_video);
    m_menu->show();
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    // The resolution list left with the back key: nothing goes, row 0 is remembered.
    m_menu->m_savedRow = 3;
    m_menu->listClicked(0);
    auto* res = m_menu->m_settingSub_hero4_videoSub_res;
    QVERIFY(QTest::qWaitForWindowExposed(res));
    key(res, 'M');
    key(res, 'D');
    QVERIFY(!res->isVisible());
    QCOMPARE(sent.count(), 0);
    QCOMPARE(m_menu->m_savedRow, 0);
    // At 4K the field of view has the one row "W", taken even by the back key.
    m_menu->listClicked(2);
    auto* fov = m_menu->m_settingSub_hero4_videoSub_fov;
    QVERIFY(QTest::qWaitForWindowExposed(fov));
    QCOMPARE(fov->options(), hero4_plain_options({"W"}));
    QVERIFY(fov->isChecked(0));
    key(fov, 'D');
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first(), (QList<QVariant>{QStringLiteral("VIDEOFOV"), QStringLiteral("W")}));
    QCOMPARE(m_menu->m_savedRow, 2);
}

// An option list open while a snapshot arrives keeps the rows it opened with. Accepting sends the
// value its row shows, not one taken from the newer camera state.
void tst_hero4_video_menu::rowShownSurvivesNewerSnapshot()
{
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "1080", "30", "NTSC", "OFF"}));
    QSignalSpy sent(m_menu.get(), &settingSub_hero4_video::setCameraSetting_video);
    m_menu->show();
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    m_menu->listClicked(1);
    auto* fps = m_menu->m_settingSub_hero4_videoSub_fps;
    QVERIFY(QTest::qWaitForWindowExposed(fps));
    QCOMPARE(fps->options(), hero4_plain_options({"120", "90", "60", "48", "30", "24"}));
    // While the list is open the camera goes to PAL at 4K; the list is not refreshed.
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "4K", "25", "PAL", "OFF"}));
    // After the camera moves to 4K PAL, the open list still has its six NTSC 1080 rows.
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    QCOMPARE(fps->rowCount(), 6);
    key(fps, 'M');
    key(fps, 'M');
    // Two moves from the top reach index 2, "60", which is the value sent.
    key(fps, 'S');
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first(), (QList<QVariant>{QStringLiteral("VIDEOFPS"), QStringLiteral("60")}));
}

// While the camera records, 'S' on the menu queues a stop and opens no option list. Once recording
// has stopped, keys navigate and open lists again.
void tst_hero4_video_menu::recordingStopsFromMenuAndList()
{
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "1080", "30", "NTSC", "OFF"}));
    m_menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    emit m_camera->sig_start_record();
    key(m_menu.get(), 'S');
    QCOMPARE(CameraTestAccess::queue(*m_camera), QStringList{"OPERATION,STOP"});
    for (int n = 0; n < 12; ++n)
        QVERIFY(!m_menu->optionList(n)->isVisible());
    emit m_camera->sig_stop_record();
    // The rebuild left no row current: 'M' makes row 0 current.
    key(m_menu.get(), 'M');
    key(m_menu.get(), 'S');
    // Row 0 is the resolution row, so its list opens.
    QVERIFY(m_menu->m_settingSub_hero4_videoSub_res->isVisible());
}

// Power save covers the menu only when no list is open. With a list open, the list shows its own
// cover and the menu's stays hidden. Waking removes the cover and leaves the list open.
void tst_hero4_video_menu::powerSaveReachesOpenList()
{
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "1080", "30", "NTSC", "OFF"}));
    m_menu->show();
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    m_menu->ombra_powersave();
    QVERIFY(m_menu->m_poweroff->isVisible());
    m_menu->ombra_powersave_awake();
    QVERIFY(!m_menu->m_poweroff->isVisible());
    m_menu->listClicked(2);
    auto* fov = m_menu->m_settingSub_hero4_videoSub_fov;
    m_menu->ombra_powersave();
    QVERIFY(fov->m_poweroff->isVisible());
    QVERIFY(!m_menu->m_poweroff->isVisible());
    m_menu->ombra_powersave_awake();
    QVERIFY(!fov->m_poweroff->isVisible());
    QVERIFY(fov->isVisible());
}

// Hiding the menu hides its open list, hides the power cover and clears its power-off flag.
void tst_hero4_video_menu::hidingHidesOpenList()
{
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "1080", "30", "NTSC", "OFF"}));
    m_menu->show();
    m_menu->getCameraInfo_video(snapshot(*m_camera));
    m_menu->listClicked(0);
    QVERIFY(m_menu->m_settingSub_hero4_videoSub_res->isVisible());
    m_menu->hide();
    QVERIFY(!m_menu->m_settingSub_hero4_videoSub_res->isVisible());
    QVERIFY(m_menu->m_poweroff->isHidden());
    QVERIFY(!m_menu->m_poweroff->m_showsPowerOff);
}

// The settings root shows one row each for the video, photo and multi-shot sub-modes. An
// unreported photo sub-mode gives a row with no widget, which still opens the photo menu. A
// non-HERO4 model gives no rows, so a click opens nothing.
void tst_hero4_video_menu::rootRows()
{
    settingTop_hero4 root(m_camera.get(), nullptr);
    QCOMPARE(root.objectName(), QStringLiteral("settingTop_hero4"));
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Looping", "1080", "30", "NTSC", "OFF"}));
    QVERIFY(setTo(*m_camera, camera::TAP_PHOTO_SUBMODE, &camera::getCurrentPhotoSubMode,
                  QStringLiteral("Night")));
    QVERIFY(setTo(*m_camera, camera::TAP_MULTI_SUBMODE, &camera::getCurrentMultiSubMode,
                  QStringLiteral("Burst")));
    root.getCameraInfo(snapshot(*m_camera));
    // The video row's text is "Looping Setting" with a capital S, unlike the other two rows.
    QCOMPARE(rowTexts(&root), (QStringList{"Looping Setting", "Night setting", "Burst setting"}));
    auto* video = qobject_cast<ListLabelItem*>(root.rowWidget(0));
    QVERIFY(video && !video->m_icon->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(video->m_arrow->isVisibleTo(video));
    // A sub-mode not reported: a blank row that still opens its menu.
    QVERIFY(
        setTo(*m_camera, camera::TAP_PHOTO_SUBMODE, &camera::getCurrentPhotoSubMode, QStringLiteral("X")));
    root.getCameraInfo(snapshot(*m_camera));
    QCOMPARE(root.listWidget()->count(), 3);
    // An unreported sub-mode leaves the row in place (three rows) but with no widget in it.
    QVERIFY(!root.rowWidget(1));
    root.show();
    root.listClicked(1);
    QVERIFY(root.m_photo->isVisible());
    // Another model: no rows, nothing opens.
    root.hide();
    QVERIFY(!root.m_photo->isVisible());
    // The root is hidden first, so the checks after showing it again start from no open menu.
    QVERIFY(menu_b_test::setCamera(*m_camera, QStringLiteral("GOPRO3 BLACK"), QStringLiteral("VIDEO")));
    root.getCameraInfo(snapshot(*m_camera));
    QCOMPARE(root.listWidget()->count(), 0);
    root.show();
    root.listClicked(0);
    QVERIFY(!root.m_video->isVisible());
}

// The root keeps its chosen row across snapshots and passes each snapshot to the menu that is
// open. topScreen reports the deepest visible screen: an option list, then its menu, then the
// root.
void tst_hero4_video_menu::rootOpensAndRestoresRow()
{
    settingTop_hero4 root(m_camera.get(), nullptr);
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "1080", "30", "NTSC", "OFF"}));
    QSignalSpy video(&root, &settingTop_hero4::videoSettingUpdated);
    QSignalSpy photo(&root, &settingTop_hero4::photoSettingUpdated);
    root.getCameraInfo(snapshot(*m_camera));
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    // Before any key or click, the root has no remembered row.
    QCOMPARE(root.m_row, -1);
    // A snapshot before any key: no row current after the rebuild.
    root.getCameraInfo(snapshot(*m_camera));
    QCOMPARE(root.listWidget()->currentRow(), -1);
    key(&root, 'M');
    QCOMPARE(root.listWidget()->currentRow(), 0);
    key(&root, 'M');
    key(&root, 'S');
    // The second 'M' moves to row 1 and 'S' opens the photo menu, which emits a photo update.
    QVERIFY(root.m_photo->isVisible());
    QCOMPARE(photo.count(), 1);
    // A snapshot arriving while the photo menu is open is passed on, so a second photo update is
    // emitted. The rebuild keeps row 1 current.
    root.getCameraInfo(snapshot(*m_camera));
    QCOMPARE(photo.count(), 2);
    QCOMPARE(root.listWidget()->currentRow(), 1);
    root.m_photo->hide();
    QCOMPARE(root.topScreen(), &root);
    // The video menu gets the snapshot before it shows, with its rows.
    root.listClicked(0);
    QCOMPARE(video.count(), 1);
    QVERIFY(root.m_video->isVisible());
    QCOMPARE(root.topScreen(), root.m_video);
    root.m_video->listClicked(1);
    QCOMPARE(root.topScreen(), root.m_video->m_settingSub_hero4_videoSub_fps);
    root.m_video->m_settingSub_hero4_videoSub_fps->hide();
    QCOMPARE(root.topScreen(), root.m_video);
    QCOMPARE(root.m_video->listWidget()->count(), 6);
    // A snapshot with the video menu open emits a second video update. The root remembers row 0,
    // the row it opened.
    root.getCameraInfo(snapshot(*m_camera));
    QCOMPARE(video.count(), 2);
    QCOMPARE(root.m_row, 0);
    // Hiding the root hides the open menu.
    root.hide();
    QVERIFY(!root.m_video->isVisible());
}

// Each row gives the model, the key the video menu emits, and the row the root should remember
// after relaying it. A value of -5 means the remembered row is left unchanged.
void tst_hero4_video_menu::rootRelaysSettings_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");

    QTest::newRow("Black video") << "GOPRO4 BLACK"
                                 << "VIDEOFPS" << 0;
    QTest::newRow("Black time-lapse") << "GOPRO4 BLACK"
                                      << "VIDEO TO TIMELAPSE" << 0;
    QTest::newRow("Silver time-lapse") << "GOPRO4 SILVER"
                                       << "VIDEO TO TIMELAPSE" << -5;
    QTest::newRow("Silver looping interval") << "GOPRO4 SILVER"
                                             << "VIDEOLOOPING" << -5;
    // Photo and multi-shot keys, relayed from the video menu, move the root to rows 1 and 2.
    QTest::newRow("Silver photo") << "GOPRO4 SILVER"
                                  << "PHOTOWB" << 1;
    QTest::newRow("Black multi") << "GOPRO4 BLACK"
                                 << "MULTIEV" << 2;
    // The Session's video key leaves the remembered row unchanged, as do the Silver's time-lapse
    // and looping keys. The Black's time-lapse key moves it to row 0.
    QTest::newRow("Session video") << "GOPRO4 SESSION"
                                   << "VIDEORES" << -5;
}

// The root is set to -5, which no real row uses, so any change the relay makes is visible. The key
// and value must come out once and unaltered.
void tst_hero4_video_menu::rootRelaysSettings()
{
    QFETCH(QString, model);
    QFETCH(QString, key);
    QFETCH(int, row);
    settingTop_hero4 root(m_camera.get(), nullptr);
    QVERIFY(menu_b_test::setCamera(*m_camera, model, QStringLiteral("VIDEO")));
    root.getCameraInfo(snapshot(*m_camera));
    root.m_row = -5;
    QSignalSpy relayed(&root, &settingTop_hero4::setCameraSetting);
    emit root.m_video->setCameraSetting_video(key, QStringLiteral("v 1"));
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.first(), (QList<QVariant>{key, QStringLiteral("v 1")}));
    QCOMPARE(root.m_row, row);
}

// On the root: 'S' while recording queues a stop and opens nothing. Power save and power-off cover
// the open menu, or the root when none is open. 'D' with no menu open hides the root and emits its
// exit signal once.
void tst_hero4_video_menu::rootKeysAndPower()
{
    TestRoot sysroot;
    settingTop_hero4 root(m_camera.get(), nullptr);
    QVERIFY(put(*m_camera, {"GOPRO4 BLACK", "Video", "1080", "30", "NTSC", "OFF"}));
    root.getCameraInfo(snapshot(*m_camera));
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    // Recording: 'S' stops it and opens nothing.
    emit m_camera->sig_start_record();
    key(&root, 'S');
    QCOMPARE(CameraTestAccess::queue(*m_camera), QStringList{"OPERATION,STOP"});
    QVERIFY(!root.m_video->isVisible());
    emit m_camera->sig_stop_record();
    // Power save: the open menu covers itself; with none open, the root.
    root.ombra_powersave();
    QVERIFY(root.m_poweroff->isVisible());
    root.ombra_powersave_awake();
    QVERIFY(!root.m_poweroff->isVisible());
    root.listClicked(0);
    root.ombra_powersave();
    QVERIFY(root.m_video->m_poweroff->isVisible());
    QVERIFY(!root.m_poweroff->isVisible());
    root.ombra_powersave_awake();
    QVERIFY(!root.m_video->m_poweroff->isVisible());
    // Power-off with the video menu open: its own power-off cover.
    root.ombra_powerOff();
    QVERIFY(root.m_video->m_poweroff->isVisible());
    QVERIFY(root.m_video->m_poweroff->m_showsPowerOff);
    // 'D' leaves the tree and tells the main window.
    root.m_video->hide();
    QSignalSpy exited(&root, &settingTop_hero4::settingMenuExited);
    key(&root, 'D');
    QCOMPARE(exited.count(), 1);
    QVERIFY(!root.isVisible());
}

// A row press toggles that mode's bit in the mask and emits the result, even when nothing changes.
// In the worked numbers, row 1 clears 2 from 7 to give 5. With 2 alone left, the last mode
// switched on cannot be cleared, so 2 is sent again. Row 5 does not exist and resends 2. Row 0
// adds 1 to give 3.
void tst_hero4_video_menu::activationMask()
{
    settingSub_hero4_activation list(nullptr);
    QCOMPARE(list.objectName(), QStringLiteral("settingSub_hero4_activation"));
    QSignalSpy masks(&list, &settingSub_hero4_activation::sig_camMode_activation_hero4);
    list.set_camMode_activation(7);
    list.show();
    QCOMPARE(rowTexts(&list), (QStringList{"Video", "Photo", "Multi-Shot"}));
    list.listClicked(1);
    // The new mask is set while the list is visible; hiding and showing it again makes the
    // following presses start from it.
    list.set_camMode_activation(2);
    list.hide();
    list.show();
    list.listClicked(1);
    list.listClicked(5);
    list.listClicked(0);
    QCOMPARE(masks.count(), 4);
    QCOMPARE(masks.at(0).at(0).toInt(), 5);
    QCOMPARE(masks.at(1).at(0).toInt(), 2);  // the last switch on stays on
    QCOMPARE(masks.at(2).at(0).toInt(), 2);  // no such row
    QCOMPARE(masks.at(3).at(0).toInt(), 3);
    // The back key leaves no row current and hides the list.
    key(&list, 'D');
    QCOMPARE(list.listWidget()->currentRow(), -1);
    QVERIFY(!list.isVisible());
}

HERO4MENU_TEST_MAIN(tst_hero4_video_menu)
#include "tst_hero4_video_menu.moc"
