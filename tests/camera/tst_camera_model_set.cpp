// The one vocabulary for "which camera models": the model table in both
// directions (status code, identification number, model text), the named
// sets, the connected model of a camera whose status table the test fills,
// and the table entries the two programs write differently.  Expectations
// are written out here, not taken from the table under test.
#include "camera.h"
#include "camera_models.h"
#include "this_program.h"

#include <QtTest>

// Registers ModelSet as a Qt meta-type so namedSets_data can declare it as a column type and
// QFETCH can read it back in namedSets.
Q_DECLARE_METATYPE(ModelSet)

class CameraTestAccess {
public:
    // Writes one slot of the camera's status table directly, so a test can play an identified (or
    // unidentified) camera without any camera connected; the index is one of the camera::TAP_
    // constants.
    static void set(camera& c, int index, quint16 value) { c.m_camera_info[index] = value; }
};

namespace {

// The eight model texts, one per row of modelTable_data; namedSets and connectedModel_data walk
// this list so that every model is checked against every set.
const char* const kAllTexts[] = {"GOPRO4 BLACK",  "GOPRO4 SILVER", "GOPRO4 SESSION", "GOPRO3 WHITE",
                                 "GOPRO3 SILVER", "GOPRO3 BLACK",  "GOPRO3+SILVER",  "GOPRO3+BLACK"};

}  // namespace

class tst_camera_model_set : public QObject {
    Q_OBJECT

private slots:
    void modelTable_data();
    void modelTable();
    void unknownModels();
    void namedSets_data();
    void namedSets();
    void setOperations();
    void connectedModel_data();
    void connectedModel();
    void perProgram();
};

// Each row holds values written by hand, so a wrong entry in kCameraModels fails here rather than
// being copied into the expectation.
void tst_camera_model_set::modelTable_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // The model's status code, the number the identification reply carries,
    // and the text every screen shows.
    QTest::newRow("HERO4 Black") << int(CameraModel::Hero4Black) << 0 << 13 << "GOPRO4 BLACK";
    QTest::newRow("HERO4 Silver") << int(CameraModel::Hero4Silver) << 1 << 12 << "GOPRO4 SILVER";
    QTest::newRow("HERO4 Session") << int(CameraModel::Hero4Session) << 2 << 16 << "GOPRO4 SESSION";
    QTest::newRow("HERO3 White") << int(CameraModel::Hero3White) << 3 << 2 << "GOPRO3 WHITE";
    QTest::newRow("HERO3 Silver") << int(CameraModel::Hero3Silver) << 4 << 3 << "GOPRO3 SILVER";
    QTest::newRow("HERO3 Black") << int(CameraModel::Hero3Black) << 5 << 4 << "GOPRO3 BLACK";
    // Code and identification number differ for most models (HERO3 White: 3 and 2) but coincide
    // for the HERO3+ pair (10 and 10), so each direction is checked on its own.
    QTest::newRow("HERO3+ Silver") << int(CameraModel::Hero3PlusSilver) << 10 << 10 << "GOPRO3+SILVER";
    QTest::newRow("HERO3+ Black") << int(CameraModel::Hero3PlusBlack) << 11 << 11 << "GOPRO3+BLACK";
}

void tst_camera_model_set::modelTable()
{
    QFETCH(int, model);
    QFETCH(int, code);
    QFETCH(int, number);
    QFETCH(QString, text);
    // The enum value doubles as the index into kCameraModels, so the next check requires the table
    // to be ordered by enum value.
    const auto m = CameraModel(model);
    QCOMPARE(kCameraModels[model].model, m);
    QCOMPARE(int(modelRow(m).code), code);
    QCOMPARE(modelRow(m).identifyNumber, number);
    QCOMPARE(modelText(m), text);
    // All three reverse lookups must land on the same model; a duplicate code, number or text in
    // the table would fail one of these.
    QCOMPARE(modelFromCode(unsigned(code)), std::optional<CameraModel>(m));
    QCOMPARE(modelFromIdentifyNumber(number), std::optional<CameraModel>(m));
    QCOMPARE(modelFromText(text), std::optional<CameraModel>(m));
}

void tst_camera_model_set::unknownModels()
{
    // Status code 15 is the unsupported camera, 0xFFFF a camera not yet
    // identified; neither is a model.
    for (unsigned code : {6u, 9u, 12u, 15u, 0xFFFFu})
        QVERIFY2(!modelFromCode(code), qPrintable(QString::number(code)));
    for (int number : {0, 1, 5, 14, 15, 17, 255})
        QVERIFY2(!modelFromIdentifyNumber(number), qPrintable(QString::number(number)));
    // Matching is exact and case-sensitive: a lower-case text, a missing or trailing space, an
    // extra space after "+" and a bare prefix are all rejected, as is the empty text.
    for (const char* text : {"X", "", "GOPRO4", "gopro4 black", "GOPRO3+ BLACK", "GOPRO4 BLACK "})
        QVERIFY2(!modelFromText(QLatin1String(text)), text);
    // No model reads as "X", the same text connectedModel expects from getCurrentModel for
    // unsupported and unidentified cameras.
    QCOMPARE(modelText(std::nullopt), QStringLiteral("X"));
}

void tst_camera_model_set::namedSets_data()
{
    QTest::addColumn<ModelSet>("set");
    QTest::addColumn<QStringList>("members");
    QTest::newRow("HERO4 Black and Silver")
        << models::kHero4BlackSilver << QStringList{"GOPRO4 BLACK", "GOPRO4 SILVER"};
    QTest::newRow("HERO4 family") << models::kHero4Family
                                  << QStringList{"GOPRO4 BLACK", "GOPRO4 SILVER", "GOPRO4 SESSION"};
    QTest::newRow("HERO3+ family") << models::kHero3PlusFamily
                                   << QStringList{"GOPRO3+SILVER", "GOPRO3+BLACK"};
    QTest::newRow("HERO3 family") << models::kHero3Family
                                  << QStringList{"GOPRO3 WHITE", "GOPRO3 SILVER", "GOPRO3 BLACK",
                                                 "GOPRO3+SILVER", "GOPRO3+BLACK"};
    QTest::newRow("all") << models::kAll
                         << QStringList{"GOPRO4 BLACK",  "GOPRO4 SILVER", "GOPRO4 SESSION", "GOPRO3 WHITE",
                                        "GOPRO3 SILVER", "GOPRO3 BLACK",  "GOPRO3+SILVER",  "GOPRO3+BLACK"};
    // A default-constructed ModelSet is empty; "one" checks a set made of a single model.
    QTest::newRow("none") << ModelSet() << QStringList();
    QTest::newRow("one") << models::kHero3White << QStringList{"GOPRO3 WHITE"};
}

void tst_camera_model_set::namedSets()
{
    QFETCH(ModelSet, set);
    QFETCH(QStringList, members);
    for (const char* text : kAllTexts) {
        const bool expected = members.contains(QLatin1String(text));
        // Both contains overloads are checked: the plain model and the std::optional one;
        // dereferencing is sound because modelTable proves every text in kAllTexts maps to a
        // model.
        QCOMPARE(set.contains(*modelFromText(QLatin1String(text))), expected);
        QCOMPARE(set.contains(modelFromText(QLatin1String(text))), expected);
    }
    // An absent model is never a member of any set, even kAll.
    QVERIFY(!set.contains(std::nullopt));
    QCOMPARE(set.empty(), members.isEmpty());
}

void tst_camera_model_set::setOperations()
{
    using namespace models;
    // "|" builds the union and "&" the intersection; the HERO4 and HERO3 families share no model.
    QCOMPARE(kHero4Black | kHero4Silver, kHero4BlackSilver);
    QCOMPARE(kHero4Family & kHero4BlackSilver, kHero4BlackSilver);
    QVERIFY((kHero4Family & kHero3Family).empty());
    QVERIFY(kAll.intersects(kHero3White));
    QVERIFY(!kHero4Family.intersects(kHero3Family));
    QCOMPARE(ModelSet({CameraModel::Hero3Black, CameraModel::Hero3PlusBlack}), kHero3Black | kHero3PlusBlack);
    QCOMPARE(ModelSet::of(CameraModel::Hero4Session), kHero4Session);
    QVERIFY(ModelSet::of(std::nullopt).empty());
    QVERIFY(kHero4Black != kHero4Silver);
}

void tst_camera_model_set::connectedModel_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hero4");
    QTest::addColumn<bool>("hero3");
    for (const char* text : kAllTexts) {
        // The family is judged from the text prefix, e.g. "GOPRO4 SESSION" gives hero4 true and
        // hero3 false, while "GOPRO3+BLACK" gives hero3 true.
        const bool hero4 = QByteArray(text).startsWith("GOPRO4");
        // The code column is taken from the model table, so these rows rely on modelTable passing.
        QTest::newRow(text) << int(modelRow(*modelFromText(QLatin1String(text))).code) << text << hero4
                            << !hero4;
    }
    // The two non-model codes both read as "X" and belong to no family.
    QTest::newRow("unsupported") << int(camera::MODEL_UNSUPPORTED) << "X" << false << false;
    QTest::newRow("not identified") << int(camera::kNotReported) << "X" << false << false;
}

void tst_camera_model_set::connectedModel()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(bool, hero4);
    QFETCH(bool, hero3);
    camera cam;
    // Only the model slot is set; the rest of the status table keeps its default contents.
    CameraTestAccess::set(cam, camera::TAP_BACPAC_MODEL, quint16(code));
    QCOMPARE(cam.getCurrentModel(), text);
    // For the last two rows both sides are std::nullopt, since modelFromText("X") finds no model.
    QCOMPARE(cam.connectedModel(), modelFromText(text));
    QCOMPARE(cam.isModel(models::kHero4Family), hero4);
    QCOMPARE(cam.isHero4Family(), hero4);
    QCOMPARE(cam.isModel(models::kHero3Family), hero3);
    QCOMPARE(cam.isModel(models::kAll), hero4 || hero3);
    // The empty set matches no camera, whatever model it reports.
    QVERIFY(!cam.isModel(ModelSet()));
}

void tst_camera_model_set::perProgram()
{
    constexpr PerProgram<int> choice{1, 2};
    // of() is evaluated at compile time here, so PerProgram and its lookup must stay constexpr.
    static_assert(choice.of(Program::RemoteUiA) == 1 && choice.of(Program::RemoteUiB) == 2);
#if defined(OMBRA_VARIANT_A)
    QCOMPARE(thisProgram(), Program::RemoteUiA);
    QCOMPARE(choice.of(thisProgram()), 1);
#else
    QCOMPARE(thisProgram(), Program::RemoteUiB);
    QCOMPARE(choice.of(thisProgram()), 2);
#endif
    // The one table entry the programs word differently: the continuous
    // night-lapse interval, sent alike by both.
    camera cam;
    CameraTestAccess::set(cam, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO4_BLACK);
    CameraTestAccess::set(cam, camera::TAP_MULTI_NIGHT_INTERVAL, 0);
    // Interval code 0 reads differently per program, yet parsing "CONTINUOUS" gives 0 in either
    // build.
    QCOMPARE(cam.gopro4_multi_nightlapse_interval_to_string(),
             thisProgram() == Program::RemoteUiA ? QStringLiteral("Continuous") : QStringLiteral("Cont"));
    QCOMPARE(cam.gopro4_multi_nightlapse_interval_to_uint(QStringLiteral("CONTINUOUS")), 0u);
}

// No application object is created; none of these tests needs one.
QTEST_APPLESS_MAIN(tst_camera_model_set)
#include "tst_camera_model_set.moc"
