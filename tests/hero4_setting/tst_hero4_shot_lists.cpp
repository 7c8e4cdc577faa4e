// The HERO4 photo and multi-shot settings as tables, without a widget: for
// every option list, the rows each model and set of camera values offers,
// the row checked and what a click on each row sends; for the two settings
// lists, the rows of each model, sub-mode and Protune state and what a
// click on each does.  The expected rows are written out by hand from the
// menus' descriptions.
#include "hero4_menu_describe.h"
#include "hero4_multi_setting.h"
#include "hero4_multi_setting_lists.h"
#include "hero4_photo_setting.h"
#include "hero4_photo_setting_lists.h"
#include "hero4_shot_list_cases.h"
#include "hero4_test_support.h"

using namespace hero4_test;

namespace {

const QString kBlack = QStringLiteral("GOPRO4 BLACK");
const QString kSilver = QStringLiteral("GOPRO4 SILVER");
const QString kSession = QStringLiteral("GOPRO4 SESSION");
const QString kHero3 = QStringLiteral("GOPRO3 BLACK");
const QString kNoCamera = QStringLiteral("X");

// Puts the camera into a HERO4 state, or names a HERO3 model or no camera.
bool applyModel(sharing& share, const QString& model, bool newFirmware, const QList<value>& extra)
{
    // Only the HERO4 models get the full state below; for the HERO3 name or kNoCamera,
    // setCameraState is given the HERO3 name or an empty QString, and no sub-mode, Protune or
    // extra values are applied.
    if (model == kHero3 || model == kNoCamera)
        return setCameraState(*share.cam, model == kNoCamera ? QString() : model);
    // Every HERO4 model starts in PHOTO / Single with Protune ON; newFirmware and extra are passed
    // into the state unchanged.
    return apply(share, state{model, "PHOTO", "Single", "PHOTO", "Single", "ON", newFirmware, extra});
}

}  // namespace

// Registering these types lets the data slots put spec pointers and whole cases into QTest columns
// and lets QFETCH read them back.
Q_DECLARE_METATYPE(const menu::option_list_spec*)
Q_DECLARE_METATYPE(const menu::container_spec*)
Q_DECLARE_METATYPE(hero4_test::shot_list_case)

class tst_hero4_shot_lists : public QObject {
    Q_OBJECT

private slots:
    void optionLists_data();
    void optionLists();
    void settingsLists_data();
    void settingsLists();
    void settingsHeading_data();
    void settingsHeading();
};

// One row per case from shotListCases(), named by the case's own name so a failure reports which
// list and camera values broke.
void tst_hero4_shot_lists::optionLists_data()
{
    QTest::addColumn<shot_list_case>("c");
    for (const shot_list_case& c : shotListCases())
        QTest::newRow(qPrintable(c.name)) << c;
}

// Each row is rendered as "(o) text | command" when checked and "( ) text | nothing" when
// unchecked with an empty command, and the joined list is compared in order with the case's
// expected rows.
void tst_hero4_shot_lists::optionLists()
{
    QFETCH(shot_list_case, c);
    const menu::option_list_spec* spec = c.spec;
    TestRoot root;
    sharing share;
    // The camera values must be applied before the snapshot is taken; if applyShotCase fails,
    // QVERIFY ends the test before any rows are built.
    QVERIFY(applyShotCase(share, c));
    // Taken once, so build_options and every option_command call read the same camera values.
    const snapshot s = snapshot::of(share);
    const QVector<shown_row> shown = build_options(*spec, s);
    QStringList described;
    for (int r = 0; r < shown.size(); ++r) {
        // option_command takes the built rows and an index, so it returns the command for row r
        // exactly as shown.
        const QString command = option_command(*spec, shown, r, s);
        described << QStringLiteral("%1 %2 | %3")
                         .arg(shown[r].checked ? QStringLiteral("(o)") : QStringLiteral("( )"), shown[r].text,
                              command.isEmpty() ? QStringLiteral("nothing") : command);
        // Every command a list sends is a request the camera takes.
        if (!command.isEmpty()) {
            // getCommand must turn the command text into a request: an empty result or "X" fails,
            // and the message names the command.
            const QString request = share.cam->getCommand(command);
            QVERIFY2(!request.isEmpty() && request != QLatin1String("X"), qPrintable(command));
        }
    }
    // QStringList comparison is element by element, so row order and the checked mark both count.
    QCOMPARE(described, c.expected);
    // A row number outside the rows sends nothing.
    QVERIFY(option_command(*spec, shown, -1, s).isEmpty());
    // shown.size() is one past the last row; -1 and this bound both give an empty command.
    QVERIFY(option_command(*spec, shown, shown.size(), s).isEmpty());
}

// Columns for one settings list under a model, sub-mode and Protune state, with the describeMenu
// rows expected back.
void tst_hero4_shot_lists::settingsLists_data()
{
    QTest::addColumn<const menu::container_spec*>("spec");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QStringList>("expected");
    const menu::container_spec* photo = &hero4_photo_setting::kSpec;
    const menu::container_spec* multi = &hero4_multi_setting::kSpec;

    // A row that opens an option list reads "Label : value > | child list name"; a toggle reads
    // "[x]" or "[ ]" and sends the opposite value, so the checked photo spot meter sends
    // PHOTOSPOT,OFF.
    const QString megapixels = QStringLiteral("Megapixels : 12MP / W > | hero4_photo_setting_megapixels");
    const QString spot = QStringLiteral("[x] Spot Meter | PHOTOSPOT,OFF");
    // Black and Silver expect identical rows in every case.
    for (const QString& model : {kBlack, kSilver}) {
        QTest::addRow("photo, %s, Single, Protune off", qPrintable(model))
            << photo << model << "Single"
            << "OFF" << QStringList{megapixels, spot, "[ ] Protune | PHOTOPROTUNE,ON"};
        // With Protune on, the toggle shows "[x]" and sends OFF, and kPhotoProtuneRows follow it;
        // with Protune off, the list ends at the toggle.
        QTest::addRow("photo, %s, Single, Protune on", qPrintable(model))
            << photo << model << "Single"
            << "ON" << QStringList{megapixels, spot, "[x] Protune | PHOTOPROTUNE,OFF"} + kPhotoProtuneRows;
        // Continuous puts its Interval row before Megapixels, and Night puts a Shutter row there;
        // Single starts at Megapixels.
        QTest::addRow("photo, %s, Continuous, Protune on", qPrintable(model))
            << photo << model << "Continuous"
            << "ON"
            << QStringList{"Interval : 5P / 1Sec > | hero4_photo_setting_continuous_interval", megapixels,
                           spot, "[x] Protune | PHOTOPROTUNE,OFF"} +
                   kPhotoProtuneRows;
        QTest::addRow("photo, %s, Night, Protune off", qPrintable(model))
            << photo << model << "Night"
            << "OFF"
            << QStringList{"Shutter : 10Sec > | hero4_photo_setting_night_shutter", megapixels, spot,
                           "[ ] Protune | PHOTOPROTUNE,ON"};
        QTest::addRow("photo, %s, Night, Protune on", qPrintable(model))
            << photo << model << "Night"
            << "ON"
            << QStringList{"Shutter : 10Sec > | hero4_photo_setting_night_shutter", megapixels, spot,
                           "[x] Protune | PHOTOPROTUNE,OFF"} +
                   kPhotoProtuneRows;
        // "X" makes settingsLists clear the reported sub-mode, and the list is then expected to
        // have no rows at all.
        QTest::addRow("photo, %s, no sub-mode", qPrintable(model)) << photo << model << "X"
                                                                   << "ON" << QStringList{};
    }
    // The Session: its megapixels and spot meter whatever the sub-mode.
    const QStringList sessionPhoto{"Megapixels : 8MP / W > | hero4_photo_setting_megapixels", spot};
    // The Session gets the same two rows for every sub-mode, including "X", and no Protune rows
    // even with Protune "ON".
    for (const char* sub : {"Single", "Continuous", "Night", "X"})
        QTest::addRow("photo, Session, %s", sub) << photo << kSession << sub << "ON" << sessionPhoto;
    // HERO3 and no camera go through applyModel; both expect an empty list.
    QTest::newRow("photo, HERO3") << photo << kHero3 << "Single"
                                  << "ON" << QStringList{};
    QTest::newRow("photo, no camera") << photo << kNoCamera << "Single"
                                      << "ON" << QStringList{};

    const QString multiMegapixels = QStringLiteral("Megapixels : 7MP / W > | hero4_multi_setting_megapixels");
    // The multi-shot spot meter is unchecked in these states, so its row sends MULTISPOT,ON.
    const QString multiSpot = QStringLiteral("[ ] Spot Meter | MULTISPOT,ON");
    const QString rate = QStringLiteral("Rate : 10P / 1Sec > | hero4_multi_setting_burst_rate");
    const QString timelapse = QStringLiteral("Interval : 2Sec > | hero4_multi_setting_timelapse_interval");
    for (const QString& model : {kBlack, kSilver}) {
        QTest::addRow("multi, %s, Burst, Protune off", qPrintable(model))
            << multi << model << "Burst"
            << "OFF" << QStringList{rate, multiMegapixels, multiSpot, "[ ] Protune | MULTIPROTUNE,ON"};
        QTest::addRow("multi, %s, Burst, Protune on", qPrintable(model))
            << multi << model << "Burst"
            << "ON"
            << QStringList{rate, multiMegapixels, multiSpot, "[x] Protune | MULTIPROTUNE,OFF"} +
                   kMultiProtuneRows;
        QTest::addRow("multi, %s, Time Lapse, Protune on", qPrintable(model))
            << multi << model << "Time Lapse"
            << "ON"
            << QStringList{timelapse, multiMegapixels, multiSpot, "[x] Protune | MULTIPROTUNE,OFF"} +
                   kMultiProtuneRows;
        // Night Lapse leads with two rows, Shutter then Interval, before megapixels.
        QTest::addRow("multi, %s, Night Lapse, Protune off", qPrintable(model))
            << multi << model << "Night Lapse"
            << "OFF"
            << QStringList{"Shutter : Auto > | hero4_multi_setting_nightlapse_shutter",
                           "Interval : Continuous > | hero4_multi_setting_nightlapse_interval",
                           multiMegapixels, multiSpot, "[ ] Protune | MULTIPROTUNE,ON"};
        QTest::addRow("multi, %s, Night Lapse, Protune on", qPrintable(model))
            << multi << model << "Night Lapse"
            << "ON"
            << QStringList{"Shutter : Auto > | hero4_multi_setting_nightlapse_shutter",
                           "Interval : Continuous > | hero4_multi_setting_nightlapse_interval",
                           multiMegapixels, multiSpot, "[x] Protune | MULTIPROTUNE,OFF"} +
                   kMultiProtuneRows;
        QTest::addRow("multi, %s, no sub-mode", qPrintable(model)) << multi << model << "X"
                                                                   << "ON" << QStringList{};
    }
    const QString sessionMegapixels =
        QStringLiteral("Megapixels : 5MP / M > | hero4_multi_setting_megapixels");
    // The Session's multi-shot megapixels shows 5MP / M, and neither Session list has a Protune
    // toggle.
    QTest::newRow("multi, Session, Burst") << multi << kSession << "Burst"
                                           << "ON" << QStringList{rate, sessionMegapixels, multiSpot};
    QTest::newRow("multi, Session, Time Lapse")
        << multi << kSession << "Time Lapse"
        << "ON" << QStringList{timelapse, sessionMegapixels, multiSpot};
    // Night Lapse on the Session expects an empty list.
    QTest::newRow("multi, Session, Night Lapse") << multi << kSession << "Night Lapse"
                                                 << "ON" << QStringList{};
    QTest::newRow("multi, HERO3") << multi << kHero3 << "Burst"
                                  << "ON" << QStringList{};
}

void tst_hero4_shot_lists::settingsLists()
{
    QFETCH(const menu::container_spec*, spec);
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, protune);
    QFETCH(QStringList, expected);
    TestRoot root;
    sharing share;
    // Photo or multi-shot is chosen by comparing the spec pointer with the photo list's kSpec.
    const bool photo = spec == &hero4_photo_setting::kSpec;
    // HERO3 and no camera go through applyModel with later firmware and no extra values; the
    // subMode and protune columns are not used on this path.
    if (model == kHero3 || model == kNoCamera) {
        QVERIFY(applyModel(share, model, true, {}));
    } else {
        const char* mode = photo ? "PHOTO" : "MULTISHOT";
        state st{model, mode, subMode, mode, subMode, protune};
        // For "X" the camera's sub-mode value is cleared so that none is reported, while the
        // menu's own sub-mode fields keep "X".
        if (subMode == QLatin1String("X"))
            st.camera_sub_mode.clear();  // not reported
        QVERIFY(apply(share, st));
        // Compares the camera's getter with the row's sub-mode text, so for the "X" rows the
        // getter is expected to return "X" itself.
        QCOMPARE(photo ? share.cam->getCurrentPhotoSubMode() : share.cam->getCurrentMultiSubMode(), subMode);
    }
    QCOMPARE(describeMenu(*spec, snapshot::of(share)), expected);
}

void tst_hero4_shot_lists::settingsHeading_data()
{
    QTest::addColumn<const menu::container_spec*>("spec");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("picture");
    const menu::container_spec* photo = &hero4_photo_setting::kSpec;
    const menu::container_spec* multi = &hero4_multi_setting::kSpec;
    QTest::newRow("Single") << photo << "Single"
                            << "hero4_photo_single_setting.png";
    QTest::newRow("Continuous") << photo << "Continuous"
                                << "hero4_photo_continuous_setting.png";
    QTest::newRow("Night") << photo << "Night"
                           << "hero4_photo_night_setting.png";
    // An empty picture column marks a sub-mode the camera has not named: heading() must return
    // false.
    QTest::newRow("photo, no sub-mode") << photo << "X" << QString();
    QTest::newRow("Burst") << multi << "Burst"
                           << "hero4_multi_burst_setting.png";
    QTest::newRow("Time Lapse") << multi << "Time Lapse"
                                << "hero4_multi_timelapse_setting.png";
    QTest::newRow("Night Lapse") << multi << "Night Lapse"
                                 << "hero4_multi_nightlapse_setting.png";
    QTest::newRow("multi, no sub-mode") << multi << "X" << QString();
}

// The title is the sub-mode's name, the picture the sub-mode's; a sub-mode
// the camera has not named leaves both as they are.
void tst_hero4_shot_lists::settingsHeading()
{
    QFETCH(const menu::container_spec*, spec);
    QFETCH(QString, subMode);
    QFETCH(QString, picture);
    TestRoot root;
    sharing share;
    const char* mode = spec == &hero4_photo_setting::kSpec ? "PHOTO" : "MULTISHOT";
    state st{kBlack, mode, subMode, mode, subMode, "ON"};
    if (subMode == QLatin1String("X"))
        st.camera_sub_mode.clear();
    QVERIFY(apply(share, st));
    // The spec has no fixed title or icon, so the heading can come only from heading() and the
    // snapshot.
    QVERIFY(!spec->title);
    QVERIFY(!spec->icon);
    QString title;
    QString icon;
    // heading() reports whether it filled title and icon; when it returns false they are not
    // compared.
    const bool given = spec->heading(snapshot::of(share), &title, &icon);
    QCOMPARE(given, !picture.isEmpty());
    if (!given)
        return;
    QCOMPARE(title, subMode);
    // The icon is the resource prefix plus the picture name, e.g. Night gives
    // ":/gopro_setting/resource/gopro_setting/hero4_setting/hero4_photo_night_setting.png".
    QCOMPARE(icon, QStringLiteral(":/gopro_setting/resource/gopro_setting/hero4_setting/") + picture);
    // A non-null QPixmap shows the path names a picture that exists in the built resources.
    QVERIFY(!QPixmap(icon).isNull());
}

MENU_TEST_MAIN(tst_hero4_shot_lists)
#include "tst_hero4_shot_lists.moc"
