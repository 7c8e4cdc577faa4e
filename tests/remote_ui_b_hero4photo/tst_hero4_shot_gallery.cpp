// The gallery of remote_ui_b's HERO4 photo and multi-shot settings: each
// settings menu in each of its layouts and every option list, for the three
// HERO4 models, saved as one PNG per screen and state into
// <build>/gallery/remote_ui_b/<screen>-<model>[-<state>].png, and checked to
// show what it should (the title, the highlight on the first row of a list
// that has rows, black where a list is empty).
#include "gallery_grab.h"
#include "hero4_multi_lists.h"
#include "hero4_photo_lists.h"
#include "hero4_shot_support.h"
#include "setting_sub_hero4_multi.h"
#include "setting_sub_hero4_photo.h"

#include <QDir>

#include <memory>

using namespace hero4_shot_test;

namespace {

// Every image the tests save goes under this directory, which comes from the OMBRA_GALLERY_DIR
// build macro.
const QString kGallery = QStringLiteral(OMBRA_GALLERY_DIR);
// This is the highlight colour that rowSelected looks for, with tolerance 30 as gallery::near
// measures it.
const QColor kBlue(8, 123, 198);

// Forwards to gallery::save with the gallery directory and returns the grabbed image, so each test
// checks the same pixels it wrote to disk.
QImage save(QWidget* what, const QString& name)
{
    return gallery::save(what, kGallery, name);
}

using gallery::near;

// The selected row of a menu list is blue (a point at the row's right).
bool rowSelected(const QImage& image, int row)
{
    // List rows start at y 52 and are 36 pixels tall; the point sampled is the row's middle at x
    // 265. For example, row 1 is sampled at y 52 + 36 + 18 = 106.
    return near(image.pixel(265, 52 + row * 36 + 18), kBlue, 30);
}

// Takes the second space-separated word in lower case, so "GOPRO4 SESSION" gives "session". A name
// without a space gives an empty string.
QString shortName(const QString& model)
{
    return model.section(QLatin1Char(' '), 1).toLower();
}

// The title's pixels: some are light on the black title bar.
bool titleDrawn(const QImage& image)
{
    // Scans the box x 50..299, y 8..39 and stops at the first pixel whose grey level is above 160.
    for (int x = 50; x < 300; ++x) {
        for (int y = 8; y < 40; ++y) {
            if (qGray(image.pixel(x, y)) > 160)
                return true;
        }
    }
    return false;
}

// Every data function loops over these three names, and "GOPRO4 SESSION" is matched by its exact
// text to choose the Session cases.
const QStringList kModels{"GOPRO4 BLACK", "GOPRO4 SILVER", "GOPRO4 SESSION"};

}  // namespace

class tst_hero4_shot_gallery : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test function, so every menu and list below is built after it.
    void initTestCase() { registerHero4Pictures(); }
    void photoMenu_data();
    void photoMenu();
    void multiMenu_data();
    void multiMenu();
    void lists_data();
    void lists();
    void unreachableLists_data();
    void unreachableLists();
};

void tst_hero4_shot_gallery::photoMenu_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<int>("rows");
    for (const QString& m : kModels) {
        const bool session = m == QLatin1String("GOPRO4 SESSION");
        for (const char* sub : {"Single", "Continuous", "Night"}) {
            if (session && QLatin1String(sub) != QLatin1String("Single"))
                continue;
            // Session offers only Single, with 2 rows. With Protune on, BLACK and SILVER have 3 +
            // 5 = 8 rows for Single and 4 + 5 = 9 for Continuous and Night, which gives seven data
            // rows in all.
            const int rows = session ? 2 : (QLatin1String(sub) == QLatin1String("Single") ? 8 : 9);
            QTest::newRow(qPrintable(m + QLatin1Char(' ') + sub)) << m << QString::fromLatin1(sub) << rows;
        }
    }
}

void tst_hero4_shot_gallery::photoMenu()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(int, rows);
    TestRoot root;
    camera cam;
    live l;
    // Protune is switched on so that the expected row counts include the five Protune rows;
    // Session's layout has none, so it stays at 2.
    l.photoProtune = QStringLiteral("ON");
    l.photoSpot = QStringLiteral("ON");
    // The live state must be set on cam before the menu is built with it.
    QVERIFY(setLive(cam, model, l));
    settingSub_hero4_photo menu(&cam, nullptr);
    // Only the photo sub-mode is filled in the record; the multi-shot one is left empty.
    menu.getCameraInfo_photo(record(model, subMode, QString()));
    QVERIFY(open(menu));
    QCOMPARE(menu.listWidget()->count(), rows);
    const QImage image =
        save(&menu, QStringLiteral("settingSub_hero4_photo-%1-%2").arg(shortName(model), subMode.toLower()));
    // The fixed pixel positions used by titleDrawn and rowSelected assume this 320 by 240 screen
    // size.
    QCOMPARE(image.size(), QSize(320, 240));
    QVERIFY(titleDrawn(image));
    // The first row must carry the highlight and the second must not.
    QVERIFY(rowSelected(image, 0));
    QVERIFY(!rowSelected(image, 1));
}

void tst_hero4_shot_gallery::multiMenu_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<int>("rows");
    for (const QString& m : kModels) {
        const bool session = m == QLatin1String("GOPRO4 SESSION");
        for (const char* sub : {"Burst", "Time Lapse", "Night Lapse"}) {
            const bool night = QLatin1String(sub) == QLatin1String("Night Lapse");
            if (session && night)
                continue;
            // With Protune on, BLACK and SILVER have Burst 4 + 5 = 9, Time Lapse 4 + 5 = 9 and
            // Night Lapse 5 + 5 = 10 rows. Session has 3 rows and no Night Lapse case.
            const int rows = session ? 3 : (night ? 10 : 9);
            QTest::newRow(qPrintable(m + QLatin1Char(' ') + sub)) << m << QString::fromLatin1(sub) << rows;
        }
    }
}

void tst_hero4_shot_gallery::multiMenu()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(int, rows);
    TestRoot root;
    camera cam;
    live l;
    l.multiProtune = QStringLiteral("ON");
    QVERIFY(setLive(cam, model, l));
    settingSub_hero4_multi menu(&cam, nullptr);
    menu.getCameraInfo_multi(record(model, QString(), subMode));
    QVERIFY(open(menu));
    QCOMPARE(menu.listWidget()->count(), rows);
    const QImage image = save(&menu, QStringLiteral("settingSub_hero4_multi-%1-%2")
                                         .arg(shortName(model), subMode.toLower().remove(QLatin1Char(' '))));
    QVERIFY(titleDrawn(image));
    QVERIFY(rowSelected(image, 0));
}

// Every option list, opened from its menu as the user opens it (the lists
// no row opens are filled through their menu's push), for each model.
void tst_hero4_shot_gallery::lists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("photo");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("push");
    // The slot names are in list-index order, because row i pairs index i with kPhoto[i]. The
    // loops below hard-code 9 and 11, which are the sizes of the two arrays.
    static const char* const kPhoto[] = {
        "photoSettingModeUpdated",       "photoSettingResUpdated",
        "photoSettingContinuousUpdated", "photoSettingNightShutterUpdated",
        "photoSettingProtuneWBUpdated",  "photoSettingProtuneColorUpdated",
        "photoSettingProtuneISOUpdated", "photoSettingProtuneSharpnessUpdated",
        "photoSettingProtuneEVUpdated"};
    static const char* const kMulti[] = {
        "multiSettingModeUpdated",          "multiSettingResUpdated",
        "multiSettingTimeLapseUpdated",     "multiSettingBurstUpdated",
        "multiSettingNightIntervalUpdated", "multiSettingNightShutterUpdated",
        "multiSettingProtuneWBUpdated",     "multiSettingProtuneColorUpdated",
        "multiSettingProtuneISOUpdated",    "multiSettingProtuneSharpnessUpdated",
        "multiSettingProtuneEVUpdated"};
    for (const QString& m : kModels) {
        for (int i = 0; i < 9; ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 photo %2").arg(m).arg(i)))
                << m << true << i << QByteArray(kPhoto[i]);
        for (int i = 0; i < 11; ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 multi %2").arg(m).arg(i)))
                << m << false << i << QByteArray(kMulti[i]);
    }
}

void tst_hero4_shot_gallery::lists()
{
    QFETCH(QString, model);
    QFETCH(bool, photo);
    QFETCH(int, index);
    QFETCH(QByteArray, push);
    TestRoot root;
    camera cam;
    QVERIFY(setLive(cam, model, live()));
    // The flag is set before the push, so the lists are filled with it on.
    cam.m_hero4_fw_new = true;
    settingSub_hero4_photo photoMenu(&cam, nullptr);
    settingSub_hero4_multi multiMenu(&cam, nullptr);
    // Both menus are built but only one is used. The static_cast gives both arms of the
    // conditional the common type hero4_shot_menu*.
    hero4_shot_menu* menu = photo ? static_cast<hero4_shot_menu*>(&photoMenu) : &multiMenu;
    // Every data row uses the same record, with the photo sub-mode Night and the multi-shot
    // sub-mode Night Lapse.
    const cameraInfo r = record(model, QStringLiteral("Night"), QStringLiteral("Night Lapse"));
    // Calls the push slot by name with a direct connection, so the lists are filled before
    // list(index) is read. An unknown slot name makes invokeMethod return false and fails the
    // test.
    QVERIFY(QMetaObject::invokeMethod(menu, push.constData(), Qt::DirectConnection, Q_ARG(cameraInfo, r)));
    hero4_shot_list* list = menu->list(index);
    QVERIFY(open(*list));
    const QImage image = save(
        list, QStringLiteral("%1-%2").arg(QLatin1String(list->metaObject()->className()), shortName(model)));
    QVERIFY(titleDrawn(image));
    // A list with rows must highlight its first row only. An empty list must show no blue at row
    // 0.
    if (list->listWidget()->count() > 0) {
        QVERIFY(rowSelected(image, 0));
        QVERIFY(!rowSelected(image, 1));
    } else {
        QVERIFY(!rowSelected(image, 0));
    }
}

// The spot-meter and Protune lists no menu creates (the menus switch those
// settings with rows of their own), built as they stand.
void tst_hero4_shot_gallery::unreachableLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("which");
    for (const QString& m : kModels) {
        // Values 0 to 3 select the four cases of the switch in unreachableLists; 3 falls to its
        // default.
        for (int which = 0; which < 4; ++which)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(m).arg(which))) << m << which;
    }
}

void tst_hero4_shot_gallery::unreachableLists()
{
    QFETCH(QString, model);
    QFETCH(int, which);
    const cameraInfo r = record(model, QStringLiteral("Single"), QStringLiteral("Burst"));
    // The list is built with no parent, so only this unique_ptr deletes it.
    std::unique_ptr<hero4_shot_list> list;
    switch (which) {
        case 0: {
            auto* l = new settingSub_hero4_photoSub_spotmeter(nullptr);
            l->getCameraInfo_photo_spotmeter(r);
            list.reset(l);
            break;
        }
        case 1: {
            auto* l = new settingSub_hero4_photoSub_protune(nullptr);
            l->getCameraInfo_photo_protune(r);
            list.reset(l);
            break;
        }
        case 2: {
            auto* l = new settingSub_hero4_multiSub_spotmeter(nullptr);
            l->getCameraInfo_multi_spotmeter(r);
            list.reset(l);
            break;
        }
        default: {
            auto* l = new settingSub_hero4_multiSub_protune(nullptr);
            l->getCameraInfo_multi_protune(r);
            list.reset(l);
            break;
        }
    }
    QVERIFY(open(*list));
    const QImage image =
        save(list.get(),
             QStringLiteral("%1-%2").arg(QLatin1String(list->metaObject()->className()), shortName(model)));
    QVERIFY(titleDrawn(image));
    // BLACK and SILVER lists are expected to have 2 rows with row 0 highlighted. Session lists are
    // expected to be empty, with no highlight.
    const bool rows = model != QLatin1String("GOPRO4 SESSION");
    QCOMPARE(list->listWidget()->count(), rows ? 2 : 0);
    QCOMPARE(rowSelected(image, 0), rows);
}

MENU_B_TEST_MAIN(tst_hero4_shot_gallery)
#include "tst_hero4_shot_gallery.moc"
