// The HERO4 photo and multi-shot settings of remote_ui_b as tables, without
// widgets: every option list's rows per model and related setting, the row
// the camera's value marks, the value each row sends, the rows each
// settings menu lays out, and that every value the lists send is one the
// camera control turns into a request on that model.  The expected rows are
// written out by hand, not taken from the code under test.
#include "camera.h"
#include "camera_test_state.h"
#include "hero4_shot_tables.h"

#include <QtTest>

using namespace hero4_shot;

namespace {

// These exact texts select the model tables. The unknown cases below use "GOPRO3 BLACK",
// "GOPRO3+BLACK", "X" and the empty string.
const QString kBlack = QStringLiteral("GOPRO4 BLACK");
const QString kSilver = QStringLiteral("GOPRO4 SILVER");
const QString kSession = QStringLiteral("GOPRO4 SESSION");

// Keeps the options' order, so each comparison checks the order of the rows as well as their
// content.
QStringList texts(const options& rows)
{
    QStringList out;
    for (const option& o : rows)
        out << o.text;
    return out;
}

QStringList values(const options& rows)
{
    QStringList out;
    for (const option& o : rows)
        out << o.value;
    return out;
}

// These name the table functions under test. Data rows store them as int, and rowsOf casts them
// back; BurstNew and BurstOld pick burstRate's flag.
enum list_id {
    Megapixels,
    Continuous,
    Shutter,
    WhiteBalance,
    Color,
    Iso,
    Sharpness,
    Exposure,
    OnOff,
    Timelapse,
    BurstNew,
    BurstOld,
    PhotoMode,
    MultiMode
};

// Maps each id to its table function. The trailing return {} is reached only for a value outside
// the enum.
options rowsOf(list_id id, const QString& model)
{
    switch (id) {
        case Megapixels:
            return megapixels(model);
        case Continuous:
            return continuousRate(model);
        case Shutter:
            return nightShutter(model);
        case WhiteBalance:
            return protuneWhiteBalance(model);
        case Color:
            return protuneColor(model);
        case Iso:
            return protuneIsoLimit(model);
        case Sharpness:
            return protuneSharpness(model);
        case Exposure:
            return protuneExposure(model);
        case OnOff:
            return onOff(model);
        case Timelapse:
            return timelapseInterval(model);
        case BurstNew:
            return burstRate(model, true);
        case BurstOld:
            return burstRate(model, false);
        case PhotoMode:
            return photoSubMode(model);
        case MultiMode:
            return multiSubMode(model);
    }
    return {};
}

// Turns each setting of the layout into its label() text, which the layouts test compares with the
// expected texts such as "Megapixels : ".
QStringList layoutTexts(const layout& l)
{
    QStringList out;
    for (setting s : l.rows)
        out << label(s);
    return out;
}

}  // namespace

class tst_hero4_shot_tables : public QObject {
    Q_OBJECT

private slots:
    void listRows_data();
    void listRows();
    void marks_data();
    void marks();
    void nightLapseInterval_data();
    void nightLapseInterval();
    void layouts_data();
    void layouts();
    void keywords();
    void cameraTakesEveryValue_data();
    void cameraTakesEveryValue();
};

void tst_hero4_shot_tables::listRows_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("sent");

    // These expected rows are written out by hand. mpBS is shared by BLACK and SILVER; Session has
    // its own two-row list.
    const QStringList mpBS{"12MP / W", "7MP / W", "7MP / M", "5MP / M"};
    const QStringList mpSession{"8MP / W", "5MP / M"};
    const QStringList continuous{"3P / 1Sec", "5P / 1Sec", "10P / 1Sec"};
    const QStringList shutter{"Auto", "2Sec", "5Sec", "10Sec", "15Sec", "20Sec", "30Sec"};
    const QStringList wb{"Auto", "3000K", "5500K", "6500K", "Native"};
    const QStringList color{"Gopro Color", "Flat"};
    const QStringList iso{"800", "400", "200", "100"};
    const QStringList ev{"-2.0", "-1.5", "-1.0", "-0.5", "0", "+0.5", "+1.0", "+1.5", "+2.0"};
    const QStringList timelapse{"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"};
    const QStringList burst9{"3P / 1Sec",  "5P / 1Sec",  "10P / 1Sec", "10P / 2Sec", "10P / 3Sec",
                             "30P / 1Sec", "30P / 2Sec", "30P / 3Sec", "30P / 6Sec"};
    const QStringList burst8{"3P / 1Sec",  "5P / 1Sec",  "10P / 1Sec", "10P / 2Sec",
                             "10P / 3Sec", "30P / 1Sec", "30P / 2Sec", "30P / 3Sec"};
    const QStringList burst4{"3P / 1Sec", "5P / 1Sec", "10P / 1Sec", "10P / 2Sec"};
    // This is the expected result for every table that offers nothing, and it is used for both the
    // texts and the values.
    const QStringList none;

    for (const QString& m : {kBlack, kSilver}) {
        const QByteArray n = m.toLatin1();
        QTest::newRow(n + " megapixels") << int(Megapixels) << m << mpBS << mpBS;
        QTest::newRow(n + " continuous") << int(Continuous) << m << continuous << continuous;
        QTest::newRow(n + " shutter") << int(Shutter) << m << shutter << shutter;
        QTest::newRow(n + " white balance") << int(WhiteBalance) << m << wb << wb;
        QTest::newRow(n + " colour") << int(Color) << m << color << color;
        QTest::newRow(n + " iso") << int(Iso) << m << iso << iso;
        // Sharpness is the one list here whose sent value differs from its text: "Medium" sends
        // "M".
        QTest::newRow(n + " sharpness")
            << int(Sharpness) << m << QStringList{"High", "Medium", "Low"} << QStringList{"High", "M", "Low"};
        QTest::newRow(n + " exposure") << int(Exposure) << m << ev << ev;
        QTest::newRow(n + " on/off") << int(OnOff) << m << QStringList{"ON", "OFF"}
                                     << QStringList{"ON", "OFF"};
        QTest::newRow(n + " time lapse") << int(Timelapse) << m << timelapse << timelapse;
        QTest::newRow(n + " burst, new firmware") << int(BurstNew) << m << burst9 << burst9;
        QTest::newRow(n + " burst, old firmware") << int(BurstOld) << m << burst8 << burst8;
        // The photo sub-mode texts are upper case except "Single", while the values sent are mixed
        // case.
        QTest::newRow(n + " photo sub-mode")
            << int(PhotoMode) << m << QStringList{"Single", "CONTINUOUS", "NIGHT"}
            << QStringList{"Single", "Continuous", "Night"};
        QTest::newRow(n + " multi-shot sub-mode")
            << int(MultiMode) << m << QStringList{"BURST", "TIMELAPSE", "NIGHTLAPSE"}
            << QStringList{"Burst", "Time Lapse", "Night Lapse"};
    }
    // Session fills only megapixels, time lapse and burst. Its burst list is the same four rows
    // whichever firmware flag is passed.
    QTest::newRow("SESSION megapixels") << int(Megapixels) << kSession << mpSession << mpSession;
    QTest::newRow("SESSION time lapse") << int(Timelapse) << kSession << timelapse << timelapse;
    QTest::newRow("SESSION burst, new firmware") << int(BurstNew) << kSession << burst4 << burst4;
    QTest::newRow("SESSION burst, old firmware") << int(BurstOld) << kSession << burst4 << burst4;
    // Every other list is empty on Session. Row names carry the enum number, so "SESSION empty 1"
    // is Continuous.
    for (int id :
         {Continuous, Shutter, WhiteBalance, Color, Iso, Sharpness, Exposure, OnOff, PhotoMode, MultiMode})
        QTest::newRow(qPrintable(QStringLiteral("SESSION empty %1").arg(id)))
            << id << kSession << none << none;
    // Unknown model names, including the empty one, must give an empty table for each of the 14
    // ids.
    for (const QString& m : {QStringLiteral("GOPRO3+BLACK"), QStringLiteral("X"), QString()}) {
        for (int id = Megapixels; id <= MultiMode; ++id)
            QTest::newRow(qPrintable(QStringLiteral("'%1' empty %2").arg(m).arg(id)))
                << id << m << none << none;
    }
}

void tst_hero4_shot_tables::listRows()
{
    QFETCH(int, list);
    QFETCH(QString, model);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, sent);
    const options got = rowsOf(list_id(list), model);
    QCOMPARE(texts(got), rows);
    QCOMPARE(values(got), sent);
    // valueAt by index must agree with values(). The out-of-range indexes -1 and size() must give
    // an empty string, and that holds for empty tables too.
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE(valueAt(got, i), sent[i]);
    QCOMPARE(valueAt(got, -1), QString());
    QCOMPARE(valueAt(got, got.size()), QString());
}

void tst_hero4_shot_tables::marks_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("marked");

    // markedRow matches the camera's value against row texts. "7MP / M" is the third of mpBS on
    // SILVER, so it marks 2. No match gives -1.
    QTest::newRow("megapixels 7MP / M") << int(Megapixels) << kSilver << "7MP / M" << 2;
    QTest::newRow("megapixels undefined") << int(Megapixels) << kBlack << "undefined" << -1;
    QTest::newRow("megapixels 5MP / W") << int(Megapixels) << kBlack << "5MP / W" << -1;
    QTest::newRow("session megapixels 12MP / W") << int(Megapixels) << kSession << "12MP / W" << -1;
    QTest::newRow("session megapixels 5MP / M") << int(Megapixels) << kSession << "5MP / M" << 1;
    QTest::newRow("continuous Single") << int(Continuous) << kBlack << "Single" << -1;
    QTest::newRow("continuous 10P / 1Sec") << int(Continuous) << kBlack << "10P / 1Sec" << 2;
    QTest::newRow("shutter 10Sec") << int(Shutter) << kBlack << "10Sec" << 3;
    QTest::newRow("shutter empty") << int(Shutter) << kSilver << "" << -1;
    // Matching is case-sensitive, so "10sec" marks nothing.
    QTest::newRow("shutter case") << int(Shutter) << kSilver << "10sec" << -1;
    QTest::newRow("iso 200") << int(Iso) << kBlack << "200" << 2;
    QTest::newRow("iso 1600 (video)") << int(Iso) << kBlack << "1600" << -1;
    QTest::newRow("iso 6400 (video)") << int(Iso) << kBlack << "6400" << -1;
    QTest::newRow("sharpness Medium") << int(Sharpness) << kBlack << "Medium" << 1;
    // "M" is the value sent for Medium but not a row text, so it marks -1. This confirms that
    // marks compare texts, not values.
    QTest::newRow("sharpness M") << int(Sharpness) << kBlack << "M" << -1;
    QTest::newRow("ev 0") << int(Exposure) << kBlack << "0" << 4;
    QTest::newRow("ev +0.5") << int(Exposure) << kBlack << "+0.5" << 5;
    // "+0.5" marks row 5, but the unsigned "0.5" matches no text.
    QTest::newRow("ev 0.5 without sign") << int(Exposure) << kBlack << "0.5" << -1;
    QTest::newRow("wb Native") << int(WhiteBalance) << kBlack << "Native" << 4;
    QTest::newRow("wb 5500K") << int(WhiteBalance) << kSilver << "5500K" << 2;
    QTest::newRow("colour undefined") << int(Color) << kBlack << "undefined" << -1;
    QTest::newRow("on/off ON") << int(OnOff) << kBlack << "ON" << 0;
    QTest::newRow("on/off OFF") << int(OnOff) << kBlack << "OFF" << 1;
    QTest::newRow("burst new 30P / 6Sec") << int(BurstNew) << kBlack << "30P / 6Sec" << 8;
    // The old-firmware burst list has 8 rows and ends at "30P / 3Sec", so "30P / 6Sec" (the ninth
    // new-firmware row, index 8) is not found.
    QTest::newRow("burst old 30P / 6Sec") << int(BurstOld) << kSilver << "30P / 6Sec" << -1;
    QTest::newRow("session burst 10P / 2Sec") << int(BurstNew) << kSession << "10P / 2Sec" << 3;
    QTest::newRow("session burst 10P / 3Sec") << int(BurstNew) << kSession << "10P / 3Sec" << -1;
    QTest::newRow("photo sub-mode Night") << int(PhotoMode) << kBlack << "Night" << 2;
    QTest::newRow("multi sub-mode Time Lapse") << int(MultiMode) << kBlack << "Time Lapse" << 1;
}

void tst_hero4_shot_tables::marks()
{
    QFETCH(int, list);
    QFETCH(QString, model);
    QFETCH(QString, current);
    QFETCH(int, marked);
    QCOMPARE(markedRow(rowsOf(list_id(list), model), current), marked);
}

void tst_hero4_shot_tables::nightLapseInterval_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("shutter");
    QTest::addColumn<QStringList>("rows");

    // After CONTINUOUS come only the intervals longer than the shutter. For example, shutter
    // "15Sec" leaves CONTINUOUS and 20Sec to 60Min, 8 rows. Auto and 2Sec keep all 12 rows.
    const QStringList all{"CONTINUOUS", "4Sec", "5Sec", "10Sec", "15Sec", "20Sec",
                          "30Sec",      "1Min", "2Min", "5Min",  "30Min", "60Min"};
    for (const QString& m : {kBlack, kSilver}) {
        const QByteArray n = m.toLatin1();
        QTest::newRow(n + " Auto") << m << "Auto" << all;
        QTest::newRow(n + " 2Sec") << m << "2Sec" << all;
        QTest::newRow(n + " 5Sec") << m << "5Sec"
                                   << QStringList{"CONTINUOUS", "10Sec", "15Sec", "20Sec", "30Sec",
                                                  "1Min",       "2Min",  "5Min",  "30Min", "60Min"};
        QTest::newRow(n + " 10Sec") << m << "10Sec"
                                    << QStringList{"CONTINUOUS", "15Sec", "20Sec", "30Sec", "1Min",
                                                   "2Min",       "5Min",  "30Min", "60Min"};
        QTest::newRow(n + " 15Sec") << m << "15Sec" << QStringList{"CONTINUOUS", "20Sec", "30Sec", "1Min",
                                                                   "2Min",       "5Min",  "30Min", "60Min"};
        QTest::newRow(n + " 20Sec") << m << "20Sec" << QStringList{"CONTINUOUS", "30Sec", "1Min", "2Min",
                                                                   "5Min",       "30Min", "60Min"};
        QTest::newRow(n + " 30Sec") << m << "30Sec"
                                    << QStringList{"CONTINUOUS", "1Min", "2Min", "5Min", "30Min", "60Min"};
        // An unknown or empty shutter value gives no rows, as do Session and non-HERO4 models.
        QTest::newRow(n + " undefined") << m << "undefined" << QStringList();
        QTest::newRow(n + " empty") << m << "" << QStringList();
    }
    QTest::newRow("SESSION") << kSession << "Auto" << QStringList();
    QTest::newRow("HERO3") << "GOPRO3 BLACK"
                           << "Auto" << QStringList();
    QTest::newRow("X") << "X"
                       << "5Sec" << QStringList();
}

void tst_hero4_shot_tables::nightLapseInterval()
{
    QFETCH(QString, model);
    QFETCH(QString, shutter);
    QFETCH(QStringList, rows);
    // The namespace is written out because this test slot has the same name as the function it
    // tests.
    const options got = hero4_shot::nightLapseInterval(model, shutter);
    QCOMPARE(texts(got), rows);
    // Each row sends its own text, "CONTINUOUS" too; only "Cont" marks row 0.
    QCOMPARE(values(got), rows);
    if (rows.isEmpty())
        return;
    QCOMPARE(markedRow(got, QStringLiteral("Cont")), 0);
    QCOMPARE(markedRow(got, QStringLiteral("CONTINUOUS")), -1);
    // The last row marks its own index, size() - 1.
    QCOMPARE(markedRow(got, rows.last()), rows.size() - 1);
    // The shutter time itself is never offered as an interval.
    QCOMPARE(markedRow(got, shutter), -1);
}

// The photo menu's layouts (the "photo" column is set by the caller).
static void addPhotoLayouts()
{
    // newRow returns QTestData&, and the lambda streams the photo column first. The chained values
    // then follow in column order: model, subMode, protune, icon, title, rows.
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name) << true; };
    const QString single = QStringLiteral(":/main/images/menu/kv_icon_hero4_photo1_single_set.png");
    const QString continuous = QStringLiteral(":/main/images/menu/kv_icon_hero4_photo2_continuous_set.png");
    const QString night = QStringLiteral(":/main/images/menu/kv_icon_hero4_photo3_night_set.png");
    // These five Protune rows are appended when protune is true. The texts are spelled exactly as
    // label() returns them.
    const QStringList pro{
        "White Balance : ", "Color : ", "ISO Limit : ", "Sharpness : ", "EV Compenstion : "};
    for (const QString& m : {kBlack, kSilver}) {
        const QByteArray n = m.toLatin1();
        const QStringList s{"Megapixels : ", "Spot Meter", "Protune"};
        row(n + " Single off") << m << "Single" << false << single << "Single setting" << s;
        row(n + " Single on") << m << "Single" << true << single << "Single setting" << s + pro;
        const QStringList c{"Interval : ", "Megapixels : ", "Spot Meter", "Protune"};
        row(n + " Continuous off") << m << "Continuous" << false << continuous << "Continuous setting" << c;
        row(n + " Continuous on") << m << "Continuous" << true << continuous << "Continuous setting"
                                  << c + pro;
        const QStringList ni{"Shutter : ", "Megapixels : ", "Spot Meter", "Protune"};
        row(n + " Night off") << m << "Night" << false << night << "Night setting" << ni;
        row(n + " Night on") << m << "Night" << true << night << "Night setting" << ni + pro;
        // An unknown sub-mode gives an unknown layout, with an empty icon, title and rows whatever
        // the Protune flag is.
        row(n + " X") << m << "X" << true << ""
                      << "" << QStringList();
        row(n + " undefined") << m << "undefined" << false << ""
                              << "" << QStringList();
    }
    // On Session, every sub-mode, "X" included, and either Protune state gives the Single layout
    // with two rows and no Protune rows.
    for (const char* sub : {"Single", "Continuous", "Night", "X"}) {
        for (bool p : {false, true})
            row(qPrintable(QStringLiteral("SESSION %1 %2").arg(sub).arg(p)))
                << kSession << sub << p << single << "Single setting"
                << QStringList{"Megapixels : ", "Spot Meter"};
    }
    // A non-HERO4 model gives an unknown, empty layout.
    row("HERO3") << "GOPRO3 BLACK"
                 << "Single" << true << ""
                 << "" << QStringList();
}

static void addMultiLayouts()
{
    // This is the same helper, but it streams false for the photo column.
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name) << false; };
    const QString burst = QStringLiteral(":/main/images/menu/kv_icon_hero4_multi1_burst_set.png");
    const QString timelapse = QStringLiteral(":/main/images/menu/kv_icon_hero4_multi2_timelapse_set.png");
    const QString nightlapse = QStringLiteral(":/main/images/menu/kv_icon_hero4_multi3_nightlapse_set.png");
    const QStringList pro{
        "White Balance : ", "Color : ", "ISO Limit : ", "Sharpness : ", "EV Compenstion : "};
    for (const QString& m : {kBlack, kSilver}) {
        const QByteArray n = m.toLatin1();
        const QStringList b{"Rate : ", "Megapixels : ", "Spot Meter", "Protune"};
        row(n + " Burst off") << m << "Burst" << false << burst << "Burst setting" << b;
        row(n + " Burst on") << m << "Burst" << true << burst << "Burst setting" << b + pro;
        const QStringList t{"Interval : ", "Megapixels : ", "Spot Meter", "Protune"};
        row(n + " Time Lapse off") << m << "Time Lapse" << false << timelapse << "Time Lapse setting" << t;
        row(n + " Time Lapse on") << m << "Time Lapse" << true << timelapse << "Time Lapse setting"
                                  << t + pro;
        const QStringList nl{"Shutter : ", "Interval : ", "Megapixels : ", "Spot Meter", "Protune"};
        row(n + " Night Lapse off") << m << "Night Lapse" << false << nightlapse << "Night Lapse setting"
                                    << nl;
        row(n + " Night Lapse on") << m << "Night Lapse" << true << nightlapse << "Night Lapse setting"
                                   << nl + pro;
        row(n + " X") << m << "X" << true << ""
                      << "" << QStringList();
        row(n + " undefined") << m << "undefined" << true << ""
                              << "" << QStringList();
    }
    // Session's Burst and Time Lapse get three rows each, never Protune rows. Its Time Lapse title
    // is "Timelapse setting", not "Time Lapse setting", and Night Lapse is unknown.
    for (bool p : {false, true}) {
        const QByteArray n = p ? "on" : "off";
        row("SESSION Burst " + n) << kSession << "Burst" << p << burst << "Burst setting"
                                  << QStringList{"Rate : ", "Megapixels : ", "Spot Meter"};
        row("SESSION Time Lapse " + n) << kSession << "Time Lapse" << p << timelapse << "Timelapse setting"
                                       << QStringList{"Interval : ", "Megapixels : ", "Spot Meter"};
        row("SESSION Night Lapse " + n) << kSession << "Night Lapse" << p << ""
                                        << "" << QStringList();
    }
    row("HERO3") << "GOPRO3+BLACK"
                 << "Burst" << true << ""
                 << "" << QStringList();
}

void tst_hero4_shot_tables::layouts_data()
{
    // The column order must match the order in which addPhotoLayouts and addMultiLayouts stream
    // their values.
    QTest::addColumn<bool>("photo");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<bool>("protune");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");
    addPhotoLayouts();
    addMultiLayouts();
}

void tst_hero4_shot_tables::layouts()
{
    QFETCH(bool, photo);
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(bool, protune);
    QFETCH(QString, icon);
    QFETCH(QString, title);
    QFETCH(QStringList, rows);
    // The photo column chooses which layout function is tested.
    const layout l = photo ? photoLayout(model, subMode, protune) : multiLayout(model, subMode, protune);
    // known must be true exactly when the expected layout has rows.
    QCOMPARE(l.known, !rows.isEmpty());
    QCOMPARE(l.icon, icon);
    QCOMPARE(l.title, title);
    QCOMPARE(layoutTexts(l), rows);
}

void tst_hero4_shot_tables::keywords()
{
    using S = setting;
    // Settings with no photo command must give an empty keyword here: burst rate, time-lapse
    // interval and night interval.
    const QList<QPair<S, QString>> photo{{S::Megapixels, "PHOTORES"},
                                         {S::ContinuousRate, "PHOTOSPS"},
                                         {S::NightShutter, "PHOTONIGHT"},
                                         {S::SpotMeter, "PHOTOSPOT"},
                                         {S::Protune, "PHOTOPROTUNE"},
                                         {S::WhiteBalance, "PHOTOWB"},
                                         {S::Color, "PHOTOCOLOR"},
                                         {S::IsoLimit, "PHOTOISO"},
                                         {S::Sharpness, "PHOTOSHARPNESS"},
                                         {S::Exposure, "PHOTOEV"},
                                         {S::BurstRate, ""},
                                         {S::TimelapseInterval, ""},
                                         {S::NightInterval, ""},
                                         {S::SubMode, "PHOTO_SUB"}};
    for (const auto& k : photo)
        QCOMPARE(photoKeyword(k.first), k.second);
    // For multi-shot, only the continuous rate has no keyword.
    const QList<QPair<S, QString>> multi{
        {S::Megapixels, "MULTIRES"},       {S::TimelapseInterval, "MULTITIMELAPSE"},
        {S::BurstRate, "MULTIBURST"},      {S::NightInterval, "MULTIINTERVAL"},
        {S::NightShutter, "MULTISHUTTER"}, {S::SpotMeter, "MULTISPOT"},
        {S::Protune, "MULTIPROTUNE"},      {S::WhiteBalance, "MULTIWB"},
        {S::Color, "MULTICOLOR"},          {S::IsoLimit, "MULTIISO"},
        {S::Sharpness, "MULTISHARPNESS"},  {S::Exposure, "MULTIEV"},
        {S::ContinuousRate, ""},           {S::SubMode, "MULTI_SUB"}};
    for (const auto& k : multi)
        QCOMPARE(multiKeyword(k.first), k.second);
    // Only these three settings are checked for being switches.
    QVERIFY(isSwitch(S::SpotMeter));
    QVERIFY(isSwitch(S::Protune));
    QVERIFY(!isSwitch(S::Megapixels));
}

// Every value a list sends for a row is one the camera control turns into a
// request for that model.
void tst_hero4_shot_tables::cameraTakesEveryValue_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("command");

    // Builds one command per row in the form "KEYWORD,value", for example "PHOTORES,12MP / W". An
    // empty table adds no data rows, so Session adds none for PHOTOSPS.
    auto add = [](const QString& model, const QString& keyword, const options& rows) {
        for (const option& o : rows) {
            const QString command = keyword + QLatin1Char(',') + o.value;
            QTest::newRow(qPrintable(model + QLatin1Char(' ') + command)) << model << command;
        }
    };
    for (const QString& m : {kBlack, kSilver, kSession}) {
        add(m, "PHOTORES", megapixels(m));
        add(m, "PHOTOSPS", continuousRate(m));
        add(m, "PHOTONIGHT", nightShutter(m));
        add(m, "PHOTOWB", protuneWhiteBalance(m));
        add(m, "PHOTOCOLOR", protuneColor(m));
        add(m, "PHOTOISO", protuneIsoLimit(m));
        add(m, "PHOTOSHARPNESS", protuneSharpness(m));
        add(m, "PHOTOEV", protuneExposure(m));
        add(m, "MULTIRES", megapixels(m));
        add(m, "MULTITIMELAPSE", timelapseInterval(m));
        add(m, "MULTIBURST", burstRate(m, true));
        add(m, "MULTISHUTTER", nightShutter(m));
        // With the "Auto" shutter, nightLapseInterval returns all 12 intervals, so every one of
        // them is checked.
        add(m, "MULTIINTERVAL", hero4_shot::nightLapseInterval(m, QStringLiteral("Auto")));
        add(m, "MULTIWB", protuneWhiteBalance(m));
        add(m, "MULTICOLOR", protuneColor(m));
        add(m, "MULTIISO", protuneIsoLimit(m));
        add(m, "MULTISHARPNESS", protuneSharpness(m));
        add(m, "MULTIEV", protuneExposure(m));
        add(m, "PHOTO_SUB", photoSubMode(m));
        add(m, "MULTI_SUB", multiSubMode(m));
        add(m, "PHOTOSPOT", onOff(m));
        add(m, "PHOTOPROTUNE", onOff(m));
        add(m, "MULTISPOT", onOff(m));
        add(m, "MULTIPROTUNE", onOff(m));
    }
}

void tst_hero4_shot_tables::cameraTakesEveryValue()
{
    QFETCH(QString, model);
    QFETCH(QString, command);
    camera cam;
    // The camera state for the model must be set before getCommand is asked.
    QVERIFY(camera_test_state::setCameraState(cam, model));
    // getCommand returns "X" for a command it does not turn into a request. QVERIFY2 names the
    // failing command.
    QVERIFY2(cam.getCommand(command) != QLatin1String("X"), qPrintable(command));
}

// Runs the tests with no GUI application, since these tables need no widgets.
QTEST_GUILESS_MAIN(tst_hero4_shot_tables)
#include "tst_hero4_shot_tables.moc"
