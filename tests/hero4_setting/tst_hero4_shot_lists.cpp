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
#include "hero4_test_support.h"

using namespace hero4_test;

namespace {

const QString kBlack = QStringLiteral("GOPRO4 BLACK");
const QString kSilver = QStringLiteral("GOPRO4 SILVER");
const QString kSession = QStringLiteral("GOPRO4 SESSION");
const QString kHero3 = QStringLiteral("GOPRO3 BLACK");
const QString kNoCamera = QStringLiteral("X");

value v(int index, QString (camera::*getter)() const, const char* text)
{
    return value{index, getter, text};
}

// Expected rows: "(o) " before the checked row, "( ) " before the others,
// then the label and what a click sends: "nothing" for the checked row,
// the keyword and the row's value for every other.  `values` empty: each
// row sends its label.
QStringList rows(const char* keyword, const QStringList& labels, int checked, QStringList values = {})
{
    if (values.isEmpty())
        values = labels;
    QStringList out;
    for (int i = 0; i < labels.size(); ++i) {
        out << (i == checked
                    ? QStringLiteral("(o) %1 -> nothing").arg(labels[i])
                    : QStringLiteral("( ) %1 -> %2,%3").arg(labels[i], QLatin1String(keyword), values[i]));
    }
    return out;
}

// Puts the camera into a HERO4 state, or names a HERO3 model or no camera.
bool applyModel(sharing& share, const QString& model, bool newFirmware, const QList<value>& extra)
{
    if (model == kHero3 || model == kNoCamera)
        return setCameraState(*share.cam, model == kNoCamera ? QString() : model);
    return apply(share, state{model, "PHOTO", "Single", "PHOTO", "Single", "ON", newFirmware, extra});
}

}  // namespace

Q_DECLARE_METATYPE(const menu::option_list_spec*)
Q_DECLARE_METATYPE(const menu::container_spec*)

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

void tst_hero4_shot_lists::optionLists_data()
{
    QTest::addColumn<const menu::option_list_spec*>("spec");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("newFirmware");
    QTest::addColumn<QList<value>>("values");
    QTest::addColumn<QStringList>("expected");

    const QStringList bsMegapixels{"12MP / W", "7MP / W", "7MP / M", "5MP / M"};
    const QStringList seMegapixels{"8MP / W", "5MP / M"};
    const QStringList rates{"3P / 1Sec", "5P / 1Sec", "10P / 1Sec"};
    const QStringList shutters{"Auto", "2Sec", "5Sec", "10Sec", "15Sec", "20Sec", "30Sec"};
    const QStringList wb{"Auto", "3000K", "5500K", "6500K", "Native"};
    const QStringList colors{"Gopro Color", "Flat"};
    const QStringList isos{"800", "400", "200", "100"};
    const QStringList sharpness{"High", "Medium", "Low"};
    const QStringList sharpnessSent{"High", "M", "Low"};
    const QStringList ev{"-2.0", "-1.5", "-1.0", "-0.5", "0", "+0.5", "+1.0", "+1.5", "+2.0"};
    const QStringList bursts{"3P / 1Sec",  "5P / 1Sec",  "10P / 1Sec", "10P / 2Sec", "10P / 3Sec",
                             "30P / 1Sec", "30P / 2Sec", "30P / 3Sec", "30P / 6Sec"};
    const QStringList timelapse{"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"};
    const QStringList night{"Continuous", "4Sec", "5Sec", "10Sec", "15Sec", "20Sec",
                            "30Sec",      "1Min", "2Min", "5Min",  "30Min", "60Min"};
    auto nightSent = [](QStringList labels) {
        labels[0] = QStringLiteral("CONTINUOUS");
        return labels;
    };
    auto add = [](const char* name, const menu::option_list_spec& spec, const QString& model, bool fw,
                  const QList<value>& values, const QStringList& expected) {
        QTest::addRow("%s, %s", name, qPrintable(model)) << &spec << model << fw << values << expected;
    };
    using P = hero4_photo_setting_megapixels;
    using CI = hero4_photo_setting_continuous_interval;
    using NS = hero4_photo_setting_night_shutter;
    using PWB = hero4_photo_setting_protune_white_balance;
    using PC = hero4_photo_setting_protune_color;
    using PI = hero4_photo_setting_protune_iso_limit;
    using PS = hero4_photo_setting_protune_sharpness;
    using PE = hero4_photo_setting_protune_exposure;
    using MM = hero4_multi_setting_megapixels;
    using MB = hero4_multi_setting_burst_rate;
    using MT = hero4_multi_setting_timelapse_interval;
    using MNS = hero4_multi_setting_nightlapse_shutter;
    using MNI = hero4_multi_setting_nightlapse_interval;
    using MWB = hero4_multi_setting_protune_white_balance;
    using MC = hero4_multi_setting_protune_color;
    using MI = hero4_multi_setting_protune_iso_limit;
    using MS = hero4_multi_setting_protune_sharpness;
    using ME = hero4_multi_setting_protune_exposure;
    const int res = camera::TAP_PHOTO_RESOLUTION;

    // ---- photo megapixels, continuous rate, night shutter
    add("photo megapixels 7MP / M", P::kSpec, kBlack, true, {v(res, &camera::getCurrentPhotoRes, "7MP / M")},
        rows("PHOTORES", bsMegapixels, 2));
    add("photo megapixels 12MP / W", P::kSpec, kSilver, true, {}, rows("PHOTORES", bsMegapixels, 0));
    add("photo megapixels 8MP / W", P::kSpec, kSession, true, {}, rows("PHOTORES", seMegapixels, 0));
    add("photo megapixels 5MP / M", P::kSpec, kSession, false,
        {v(res, &camera::getCurrentPhotoRes, "5MP / M")}, rows("PHOTORES", seMegapixels, 1));
    add("photo megapixels", P::kSpec, kHero3, true, {}, {});
    add("photo megapixels", P::kSpec, kNoCamera, true, {}, {});
    add("continuous rate 5P / 1Sec", CI::kSpec, kBlack, true, {}, rows("PHOTOSPS", rates, 1));
    add("continuous rate undefined", CI::kSpec, kSilver, true,
        {v(camera::TAP_PHOTO_CONTINUOUS_RATE, &camera::getCurrentContinuousSettings, "undefined")},
        rows("PHOTOSPS", rates, -1));
    add("continuous rate", CI::kSpec, kSession, true, {}, {});
    add("continuous rate", CI::kSpec, kHero3, true, {}, {});
    add("night shutter 30Sec", NS::kSpec, kBlack, true,
        {v(camera::TAP_PHOTO_NIGHT_SHUTTER, &camera::getCurrentPhotoShutter, "30Sec")},
        rows("PHOTONIGHT", shutters, 6));
    add("night shutter 10Sec", NS::kSpec, kSilver, true, {}, rows("PHOTONIGHT", shutters, 3));
    add("night shutter", NS::kSpec, kSession, true, {}, {});

    // ---- photo Protune
    add("photo white balance 5500K", PWB::kSpec, kBlack, true, {}, rows("PHOTOWB", wb, 2));
    add("photo white balance Native", PWB::kSpec, kSilver, true,
        {v(camera::TAP_PHOTO_PROTUNE_WB, &camera::getCurrentPhotoWb, "Native")}, rows("PHOTOWB", wb, 4));
    add("photo white balance", PWB::kSpec, kSession, true, {}, {});
    add("photo color Gopro Color", PC::kSpec, kBlack, true, {}, rows("PHOTOCOLOR", colors, 0));
    add("photo color Flat", PC::kSpec, kSilver, true,
        {v(camera::TAP_PHOTO_PROTUNE_COLOR, &camera::getCurrentPhotoColor, "Flat")},
        rows("PHOTOCOLOR", colors, 1));
    add("photo color", PC::kSpec, kSession, true, {}, {});
    add("photo iso limit undefined", PI::kSpec, kBlack, true,
        {v(camera::TAP_PHOTO_PROTUNE_ISO, &camera::getCurrentPhotoIso, "undefined")},
        rows("PHOTOISO", isos, -1));
    add("photo iso limit 400", PI::kSpec, kSilver, true, {}, rows("PHOTOISO", isos, 1));
    add("photo iso limit", PI::kSpec, kSession, true, {}, {});
    add("photo sharpness Medium", PS::kSpec, kBlack, true,
        {v(camera::TAP_PHOTO_PROTUNE_SHARPNESS, &camera::getCurrentPhotoSharpness, "Medium")},
        rows("PHOTOSHARPNESS", sharpness, 1, sharpnessSent));
    add("photo sharpness High", PS::kSpec, kSilver, true,
        {v(camera::TAP_PHOTO_PROTUNE_SHARPNESS, &camera::getCurrentPhotoSharpness, "High")},
        rows("PHOTOSHARPNESS", sharpness, 0, sharpnessSent));
    add("photo sharpness undefined", PS::kSpec, kBlack, true,
        {v(camera::TAP_PHOTO_PROTUNE_SHARPNESS, &camera::getCurrentPhotoSharpness, "undefined")},
        rows("PHOTOSHARPNESS", sharpness, -1, sharpnessSent));
    add("photo sharpness", PS::kSpec, kSession, true, {}, {});
    add("photo exposure 0", PE::kSpec, kBlack, true,
        {v(camera::TAP_PHOTO_PROTUNE_EV, &camera::getCurrentPhotoEv, "0")}, rows("PHOTOEV", ev, 4));
    add("photo exposure -2.0", PE::kSpec, kSilver, true,
        {v(camera::TAP_PHOTO_PROTUNE_EV, &camera::getCurrentPhotoEv, "-2.0")}, rows("PHOTOEV", ev, 0));
    add("photo exposure", PE::kSpec, kSession, true, {}, {});

    // ---- multi-shot megapixels and burst rate; the ninth rate on the later
    // firmware of the Black and Silver only
    add("multi megapixels 7MP / W", MM::kSpec, kBlack, true, {}, rows("MULTIRES", bsMegapixels, 1));
    add("multi megapixels 7MP / M", MM::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_RESOLUTION, &camera::getCurrentMultiRes, "7MP / M")},
        rows("MULTIRES", bsMegapixels, 2));
    add("multi megapixels 5MP / M", MM::kSpec, kSession, true, {}, rows("MULTIRES", seMegapixels, 1));
    add("multi megapixels", MM::kSpec, kHero3, true, {}, {});
    add("burst rate 30P / 6Sec, later firmware", MB::kSpec, kBlack, true,
        {v(camera::TAP_MULTI_BURST_RATE, &camera::getCurrentMultiBurst, "30P / 6Sec")},
        rows("MULTIBURST", bursts, 8));
    add("burst rate 5P / 1Sec, older firmware", MB::kSpec, kBlack, false,
        {v(camera::TAP_MULTI_BURST_RATE, &camera::getCurrentMultiBurst, "5P / 1Sec")},
        rows("MULTIBURST", bursts.mid(0, 8), 1));
    add("burst rate 30P / 6Sec, older firmware", MB::kSpec, kSilver, false,
        {v(camera::TAP_MULTI_BURST_RATE, &camera::getCurrentMultiBurst, "30P / 6Sec")},
        rows("MULTIBURST", bursts.mid(0, 8), -1));
    add("burst rate 10P / 2Sec, later firmware", MB::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_BURST_RATE, &camera::getCurrentMultiBurst, "10P / 2Sec")},
        rows("MULTIBURST", bursts, 3));
    add("burst rate 10P / 1Sec, later firmware", MB::kSpec, kSession, true, {},
        rows("MULTIBURST", bursts.mid(0, 4), 2));
    add("burst rate 10P / 1Sec, older firmware", MB::kSpec, kSession, false, {},
        rows("MULTIBURST", bursts.mid(0, 4), 2));
    add("burst rate 10P / 3Sec", MB::kSpec, kSession, true,
        {v(camera::TAP_MULTI_BURST_RATE, &camera::getCurrentMultiBurst, "10P / 3Sec")},
        rows("MULTIBURST", bursts.mid(0, 4), -1));
    add("burst rate", MB::kSpec, kHero3, true, {}, {});

    // ---- time-lapse interval and night-lapse shutter
    add("time-lapse interval 2Sec", MT::kSpec, kBlack, true, {}, rows("MULTITIMELAPSE", timelapse, 2));
    add("time-lapse interval undefined", MT::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_TIMELAPSE_INTERVAL, &camera::getCurrentMultiTimelapse, "undefined")},
        rows("MULTITIMELAPSE", timelapse, -1));
    add("time-lapse interval 1Sec", MT::kSpec, kSession, true,
        {v(camera::TAP_MULTI_TIMELAPSE_INTERVAL, &camera::getCurrentMultiTimelapse, "1Sec")},
        rows("MULTITIMELAPSE", timelapse, 1));
    add("night-lapse shutter Auto", MNS::kSpec, kBlack, true, {}, rows("MULTISHUTTER", shutters, 0));
    add("night-lapse shutter undefined", MNS::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_NIGHT_SHUTTER, &camera::getCurrentMultiNightShutter, "undefined")},
        rows("MULTISHUTTER", shutters, -1));
    add("night-lapse shutter", MNS::kSpec, kSession, true, {}, {});

    // ---- night-lapse interval: "Continuous" and every interval longer
    // than the shutter time
    auto shutter = [](const char* text) {
        return v(camera::TAP_MULTI_NIGHT_SHUTTER, &camera::getCurrentMultiNightShutter, text);
    };
    auto interval = [](const char* text) {
        return v(camera::TAP_MULTI_NIGHT_INTERVAL, &camera::getCurrentMultiNightInterval, text);
    };
    add("night-lapse interval, shutter Auto, Continuous", MNI::kSpec, kBlack, true,
        {shutter("Auto"), interval("Continuous")}, rows("MULTIINTERVAL", night, 0, nightSent(night)));
    add("night-lapse interval, shutter 2Sec, 4Sec", MNI::kSpec, kSilver, true,
        {shutter("2Sec"), interval("4Sec")}, rows("MULTIINTERVAL", night, 1, nightSent(night)));
    {
        const QStringList set{"Continuous", "10Sec", "15Sec", "20Sec", "30Sec",
                              "1Min",       "2Min",  "5Min",  "30Min", "60Min"};
        add("night-lapse interval, shutter 5Sec, 5Sec", MNI::kSpec, kBlack, true,
            {shutter("5Sec"), interval("5Sec")}, rows("MULTIINTERVAL", set, -1, nightSent(set)));
    }
    {
        const QStringList set{"Continuous", "15Sec", "20Sec", "30Sec", "1Min",
                              "2Min",       "5Min",  "30Min", "60Min"};
        add("night-lapse interval, shutter 10Sec, 1Min", MNI::kSpec, kBlack, true,
            {shutter("10Sec"), interval("1Min")}, rows("MULTIINTERVAL", set, 4, nightSent(set)));
    }
    {
        const QStringList set{"Continuous", "20Sec", "30Sec", "1Min", "2Min", "5Min", "30Min", "60Min"};
        add("night-lapse interval, shutter 15Sec, 2Min", MNI::kSpec, kSilver, true,
            {shutter("15Sec"), interval("2Min")}, rows("MULTIINTERVAL", set, 4, nightSent(set)));
    }
    {
        const QStringList set{"Continuous", "30Sec", "1Min", "2Min", "5Min", "30Min", "60Min"};
        add("night-lapse interval, shutter 20Sec, Continuous", MNI::kSpec, kBlack, true,
            {shutter("20Sec"), interval("Continuous")}, rows("MULTIINTERVAL", set, 0, nightSent(set)));
    }
    {
        const QStringList set{"Continuous", "1Min", "2Min", "5Min", "30Min", "60Min"};
        add("night-lapse interval, shutter 30Sec, 10Sec", MNI::kSpec, kBlack, true,
            {shutter("30Sec"), interval("10Sec")}, rows("MULTIINTERVAL", set, -1, nightSent(set)));
    }
    add("night-lapse interval, shutter undefined", MNI::kSpec, kBlack, true,
        {shutter("undefined"), interval("Continuous")}, {});
    add("night-lapse interval", MNI::kSpec, kSession, true, {}, {});
    add("night-lapse interval", MNI::kSpec, kHero3, true, {}, {});

    // ---- multi-shot Protune
    add("multi white balance Native", MWB::kSpec, kBlack, true, {}, rows("MULTIWB", wb, 4));
    add("multi white balance Auto", MWB::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_PROTUNE_WB, &camera::getCurrentMultiWb, "Auto")}, rows("MULTIWB", wb, 0));
    add("multi white balance", MWB::kSpec, kSession, true, {}, {});
    add("multi color Flat", MC::kSpec, kBlack, true, {}, rows("MULTICOLOR", colors, 1));
    add("multi color", MC::kSpec, kSession, true, {}, {});
    add("multi iso limit 800", MI::kSpec, kSilver, true, {}, rows("MULTIISO", isos, 0));
    add("multi iso limit", MI::kSpec, kSession, true, {}, {});
    // The camera at "Medium": the row is checked and a click on it sends
    // nothing.
    add("multi sharpness Medium", MS::kSpec, kBlack, true, {},
        rows("MULTISHARPNESS", sharpness, 1, sharpnessSent));
    add("multi sharpness High", MS::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_PROTUNE_SHARPNESS, &camera::getCurrentMultiSharpness, "High")},
        rows("MULTISHARPNESS", sharpness, 0, sharpnessSent));
    add("multi sharpness undefined", MS::kSpec, kBlack, true,
        {v(camera::TAP_MULTI_PROTUNE_SHARPNESS, &camera::getCurrentMultiSharpness, "undefined")},
        rows("MULTISHARPNESS", sharpness, -1, sharpnessSent));
    add("multi sharpness", MS::kSpec, kSession, true, {}, {});
    add("multi exposure -0.5", ME::kSpec, kBlack, true, {}, rows("MULTIEV", ev, 3));
    add("multi exposure +2.0", ME::kSpec, kSilver, true,
        {v(camera::TAP_MULTI_PROTUNE_EV, &camera::getCurrentMultiEv, "+2.0")}, rows("MULTIEV", ev, 8));
    add("multi exposure", ME::kSpec, kSession, true, {}, {});
}

void tst_hero4_shot_lists::optionLists()
{
    QFETCH(const menu::option_list_spec*, spec);
    QFETCH(QString, model);
    QFETCH(bool, newFirmware);
    QFETCH(QList<value>, values);
    QFETCH(QStringList, expected);
    TestRoot root;
    sharing share;
    QVERIFY(applyModel(share, model, newFirmware, values));
    const snapshot s = snapshot::of(share);
    const QVector<shown_row> shown = build_options(*spec, s);
    QStringList described;
    for (int r = 0; r < shown.size(); ++r) {
        const QString command = option_command(*spec, shown, r, s);
        described << QStringLiteral("%1 %2 -> %3")
                         .arg(shown[r].checked ? QStringLiteral("(o)") : QStringLiteral("( )"), shown[r].text,
                              command.isEmpty() ? QStringLiteral("nothing") : command);
        // Every command a list sends is a request the camera takes.
        if (!command.isEmpty()) {
            const QString request = share.cam->getCommand(command);
            QVERIFY2(!request.isEmpty() && request != QLatin1String("X"), qPrintable(command));
        }
    }
    QCOMPARE(described, expected);
    // A row number outside the rows sends nothing.
    QVERIFY(option_command(*spec, shown, -1, s).isEmpty());
    QVERIFY(option_command(*spec, shown, shown.size(), s).isEmpty());
}

void tst_hero4_shot_lists::settingsLists_data()
{
    QTest::addColumn<const menu::container_spec*>("spec");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QStringList>("expected");
    const menu::container_spec* photo = &hero4_photo_setting::kSpec;
    const menu::container_spec* multi = &hero4_multi_setting::kSpec;

    const QString megapixels = QStringLiteral("Megapixels : 12MP / W > | hero4_photo_setting_megapixels");
    const QString spot = QStringLiteral("[x] Spot Meter | PHOTOSPOT,OFF");
    for (const QString& model : {kBlack, kSilver}) {
        QTest::addRow("photo, %s, Single, Protune off", qPrintable(model))
            << photo << model << "Single"
            << "OFF" << QStringList{megapixels, spot, "[ ] Protune | PHOTOPROTUNE,ON"};
        QTest::addRow("photo, %s, Single, Protune on", qPrintable(model))
            << photo << model << "Single"
            << "ON" << QStringList{megapixels, spot, "[x] Protune | PHOTOPROTUNE,OFF"} + kPhotoProtuneRows;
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
        QTest::addRow("photo, %s, no sub-mode", qPrintable(model)) << photo << model << "X"
                                                                   << "ON" << QStringList{};
    }
    // The Session: its megapixels and spot meter whatever the sub-mode.
    const QStringList sessionPhoto{"Megapixels : 8MP / W > | hero4_photo_setting_megapixels", spot};
    for (const char* sub : {"Single", "Continuous", "Night", "X"})
        QTest::addRow("photo, Session, %s", sub) << photo << kSession << sub << "ON" << sessionPhoto;
    QTest::newRow("photo, HERO3") << photo << kHero3 << "Single"
                                  << "ON" << QStringList{};
    QTest::newRow("photo, no camera") << photo << kNoCamera << "Single"
                                      << "ON" << QStringList{};

    const QString multiMegapixels = QStringLiteral("Megapixels : 7MP / W > | hero4_multi_setting_megapixels");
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
    QTest::newRow("multi, Session, Burst") << multi << kSession << "Burst"
                                           << "ON" << QStringList{rate, sessionMegapixels, multiSpot};
    QTest::newRow("multi, Session, Time Lapse")
        << multi << kSession << "Time Lapse"
        << "ON" << QStringList{timelapse, sessionMegapixels, multiSpot};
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
    const bool photo = spec == &hero4_photo_setting::kSpec;
    if (model == kHero3 || model == kNoCamera) {
        QVERIFY(applyModel(share, model, true, {}));
    } else {
        const char* mode = photo ? "PHOTO" : "MULTISHOT";
        state st{model, mode, subMode, mode, subMode, protune};
        if (subMode == QLatin1String("X"))
            st.camera_sub_mode.clear();  // not reported
        QVERIFY(apply(share, st));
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
    QVERIFY(!spec->title);
    QVERIFY(!spec->icon);
    QString title;
    QString icon;
    const bool given = spec->heading(snapshot::of(share), &title, &icon);
    QCOMPARE(given, !picture.isEmpty());
    if (!given)
        return;
    QCOMPARE(title, subMode);
    QCOMPARE(icon, QStringLiteral(":/gopro_setting/resource/gopro_setting/hero4_setting/") + picture);
    QVERIFY(!QPixmap(icon).isNull());
}

MENU_TEST_MAIN(tst_hero4_shot_lists)
#include "tst_hero4_shot_lists.moc"
