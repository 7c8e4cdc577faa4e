// Every setting keyword through the dispatcher: the HERO4 setting request on
// each HERO4 model, and what the same command string gives on the HERO3
// family.  Built once per program variant.
#include "camera_values_support.h"

#include <QtTest>

using namespace values_test;

namespace {

// Drives camera::getCommand with each setting keyword and checks the request string it builds. For
// every settings row, one camera object is loaded in turn as HERO4 BLACK, SILVER and SESSION and
// compared with a gp/gpControl/setting URL, then loaded as the row's HERO3-family model and
// compared with that family's answer. hero4Setting and hero3Answer turn the table's compact codes
// into full URLs, with X meaning no request on either side. noCameraTakesNoSetting loads
// kNotReported and kNoCamera instead. defaultSubMode sets the default-mode status before sending
// DEFAULTSUBMODE, so that request depends on both the model and that status.
const QString kPassword = QStringLiteral("pw&1");  // percent-encoded in HERO3 requests
// Base address of every expected request; both helpers prepend it, so changing it changes every
// expected URL except the bare X.
const QString kH = QStringLiteral("http://10.5.5.9/");
// Used only in the hero4 code columns; hero4Setting turns it into the literal string X, the same
// text hero3Answer passes through for HERO3 rows with no request.
constexpr int X = -1;  // no request

QString hero4Setting(int number, int code)
{
    return code == X ? QStringLiteral("X")
                     : kH + QStringLiteral("gp/gpControl/setting/%1/%2").arg(number).arg(code);
}

// A HERO3 answer written with "PW" for the encoded password.
QString hero3Answer(const char* answer)
{
    const QString a = QString::fromLatin1(answer);
    // A literal X is returned untouched so no-request rows compare with getCommand's own X rather
    // than with a URL.
    if (a == QLatin1String("X"))
        return a;
    return kH + QString(a).replace(QLatin1String("PW"), QLatin1String("pw%261"));
}

}  // namespace

// Each data slot fills a table that QTest feeds, one row at a time, to the test slot of the same
// name.
class tst_camera_setting_requests : public QObject {
    Q_OBJECT

private slots:
    void settings_data();
    void settings();
    void noCameraTakesNoSetting_data();
    void noCameraTakesNoSetting();
    void defaultSubMode_data();
    void defaultSubMode();
};

// Each row lists a command, its HERO4 setting number, the code expected on each HERO4 model, one
// HERO3-family model and that model's expected request; X in any code column means getCommand must
// give X for that model.
void tst_camera_setting_requests::settings_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("hero4");  // code on GOPRO4 BLACK, SILVER, SESSION
    QTest::addColumn<quint16>("hero3Model");
    QTest::addColumn<QString>("hero3");

    // Flat form of one row, so the table stays one line per command; the loop below packs black,
    // silver and session into the hero4 list in that order.
    struct Case {
        const char* cmd;
        int number;
        int black, silver, session;
        quint16 hero3Model;
        const char* hero3;
    };
    // Short aliases so each table row fits on one line.
    const quint16 b3 = camera::MODEL_HERO3_BLACK;
    const quint16 pb3 = camera::MODEL_HERO3PLUS_BLACK;
    const quint16 ps3 = camera::MODEL_HERO3PLUS_SILVER;
    const quint16 s3 = camera::MODEL_HERO3_SILVER;
    const quint16 w3 = camera::MODEL_HERO3_WHITE;
    // clang-format off
    const Case cases[] = {
        // Settings of both families, coded by the connected model's table.
        {"VIDEORES,1080", 2, 9, 9, 9, b3, "camera/VV?t=PW&p=%03"},
        {"VIDEORES,1080 S", 2, 8, 8, 8, b3, "X"},
        {"VIDEORES,720 S", 2, 11, 11, 11, pb3, "camera/VV?t=PW&p=%0a"},
        {"VIDEORES,2.7K-17:9", 2, X, X, X, b3, "camera/VV?t=PW&p=%07"},
        {"VIDEORES,4K", 2, 1, 1, 1, s3, "X"},
        {"VIDEOFPS,240", 3, 0, 0, 0, b3, "camera/FS?t=PW&p=%0a"},
        {"VIDEOFPS,12.5", 3, 12, 12, 12, pb3, "camera/FS?t=PW&p=%0b"},
        {"VIDEOFPS,12", 3, X, X, X, ps3, "X"},
        {"VIDEOFPS,48", 3, 7, 7, 7, s3, "camera/FS?t=PW&p=%05"},
        {"VIDEOFOV,N", 4, 2, 2, 2, b3, "camera/FV?t=PW&p=%02"},
        {"VIDEOFOV,W", 4, 0, 0, 0, w3, "X"},
        {"PHOTORES,12MP / W", 17, 0, 0, X, b3, "camera/PR?t=PW&p=%05"},
        {"PHOTORES,8MP / W", 17, X, X, 0, s3, "X"},
        {"PHOTORES,8MP / M", 17, X, X, X, s3, "camera/PR?t=PW&p=%01"},
        {"PHOTORES,5MP / W", 17, X, X, X, w3, "X"},
        {"PHOTORES,5MP / M", 17, 3, 3, 3, ps3, "camera/PR?t=PW&p=%03"},
        {"PHOTOSPS,5P / 1Sec", 18, 1, 1, X, b3, "camera/CS?t=PW&p=%05"},
        {"PHOTOSPS,Single", 18, X, X, X, pb3, "camera/CS?t=PW&p=%00"},
        {"PHOTOSPS,3P / 1Sec", 18, 0, 0, X, s3, "X"},
        {"MULTIBURST,30P / 1Sec", 29, 5, 5, 5, b3, "camera/BU?t=PW&p=%04"},
        {"MULTIBURST,30P / 1Sec ", 29, X, X, X, ps3, "X"},
        {"MULTIBURST,3P / 1Sec", 29, 0, 0, 0, w3, "X"},
        {"MULTIBURST,10P / 2Sec", 29, 3, 3, 3, s3, "camera/BU?t=PW&p=%03"},
        {"MULTITIMELAPSE,10Sec", 30, 10, 10, 10, w3, "camera/TI?t=PW&p=%0a"},
        {"MULTITIMELAPSE,60Sec", 30, 60, 60, 60, pb3, "camera/TI?t=PW&p=%3c"},
        // Setup settings: each family its own wording.
        {"UPSIDEDOWN,Down", 52, 2, 2, 2, b3, "X"},
        {"UPSIDEDOWN,ON", 52, X, X, X, b3, "camera/UP?t=PW&p=%01"},
        {"UPSIDEDOWN,OFF", 52, X, X, X, w3, "camera/UP?t=PW&p=%00"},
        {"DEFAULTMODE,Multi-Shot", 53, 2, 2, 2, b3, "X"},
        {"DEFAULTMODE,TIMELAPSE", 53, X, X, X, ps3, "camera/DM?t=PW&p=%03"},
        {"LED,4", 55, 2, 2, 2, b3, "camera/LB?t=PW&p=%02"},
        {"LED,OFF", 55, 0, 0, 0, w3, "camera/LB?t=PW&p=%00"},
        {"BEEPSOUND,70", 56, 1, 1, 1, b3, "X"},
        {"BEEPSOUND,70%", 56, X, X, X, b3, "camera/BS?t=PW&p=%01"},
        {"BEEPSOUND,OFF", 56, 2, 2, 2, s3, "camera/BS?t=PW&p=%00"},
        {"BEEPSOUND,100%", 56, X, X, X, pb3, "camera/BS?t=PW&p=%02"},
        {"VIDEOOUT,PAL", 57, 1, 1, 1, b3, "camera/VM?t=PW&p=%01"},
        {"OSD,ON", 58, 1, 1, 1, b3, "camera/OS?t=PW&p=%01"},
        {"OSD,on", 58, X, X, X, b3, "X"},
        // HERO4-only settings: no model test, so a HERO3-family camera gets
        // the HERO4 path with the code in its own form.
        {"VIDEO TO TIMELAPSE,0.5Sec", 5, 0, 0, 0, b3, "gp/gpControl/setting/5/&p=%00"},
        {"VIDEOLOOPING,120Min", 6, 4, 4, 4, b3, "gp/gpControl/setting/6/&p=%04"},
        {"VIDEOINTERVAL,60Sec", 7, 4, 4, 4, b3, "gp/gpControl/setting/7/&p=%04"},
        {"VIDEOINTERVAL,0Sec", 7, X, X, X, b3, "X"},
        {"VIDEOLOWLIGHT,ON", 8, 1, 1, 1, b3, "gp/gpControl/setting/8/&p=%01"},
        {"VIDEOSPOT,OFF", 9, 0, 0, 0, b3, "gp/gpControl/setting/9/&p=%00"},
        {"VIDEOPROTUNE,ON", 10, 1, 1, 1, b3, "gp/gpControl/setting/10/&p=%01"},
        {"VIDEOWB,Native", 11, 4, 4, 4, b3, "gp/gpControl/setting/11/&p=%04"},
        {"VIDEOWB,Camera Raw", 11, X, X, X, b3, "X"},
        {"VIDEOCOLOR,Gopro Color", 12, 0, 0, 0, b3, "gp/gpControl/setting/12/&p=%00"},
        {"VIDEOCOLOR,GoPro Color", 12, X, X, X, b3, "X"},
        {"VIDEOISO,3200", 13, 3, 3, 3, b3, "gp/gpControl/setting/13/&p=%03"},
        {"VIDEOSHARPNESS,M", 14, 1, 1, 1, b3, "gp/gpControl/setting/14/&p=%01"},
        {"VIDEOSHARPNESS,Medium", 14, X, X, X, b3, "X"},
        {"VIDEOEV,0", 15, 4, 4, 4, b3, "gp/gpControl/setting/15/&p=%04"},
        {"VIDEOEV,-2.0", 15, 8, 8, 8, b3, "gp/gpControl/setting/15/&p=%08"},
        {"PHOTONIGHT,30Sec", 19, 6, 6, 6, b3, "gp/gpControl/setting/19/&p=%06"},
        {"PHOTOSPOT,ON", 20, 1, 1, 1, b3, "gp/gpControl/setting/20/&p=%01"},
        {"PHOTOPROTUNE,OFF", 21, 0, 0, 0, b3, "gp/gpControl/setting/21/&p=%00"},
        {"PHOTOWB,3000K", 22, 1, 1, 1, b3, "gp/gpControl/setting/22/&p=%01"},
        {"PHOTOCOLOR,Flat", 23, 1, 1, 1, b3, "gp/gpControl/setting/23/&p=%01"},
        {"PHOTOISO,100", 24, 3, 3, 3, b3, "gp/gpControl/setting/24/&p=%03"},
        {"PHOTOISO,6400", 24, X, X, X, b3, "X"},
        {"PHOTOSHARPNESS,Low", 25, 2, 2, 2, b3, "gp/gpControl/setting/25/&p=%02"},
        {"PHOTOEV,+1.5", 26, 1, 1, 1, b3, "gp/gpControl/setting/26/&p=%01"},
        {"MULTIRES,5MP / M", 28, 3, 3, 3, b3, "X"},
        {"MULTIRES,7MP / M", 28, 2, 2, X, b3, "X"},
        {"MULTISHUTTER,Auto", 31, 0, 0, X, b3, "X"},
        {"MULTIINTERVAL,60Min", 32, 3600, 3600, X, b3, "X"},
        {"MULTIINTERVAL,CONTINUOUS", 32, 0, 0, X, b3, "X"},
        {"MULTIINTERVAL,Cont", 32, X, X, X, b3, "X"},
        {"MULTISPOT,ON", 33, 1, 1, 1, b3, "gp/gpControl/setting/33/&p=%01"},
        {"MULTIPROTUNE,ON", 34, 1, 1, 1, b3, "gp/gpControl/setting/34/&p=%01"},
        {"MULTIWB,6500K", 35, 3, 3, 3, b3, "gp/gpControl/setting/35/&p=%03"},
        {"MULTICOLOR,Flat", 36, 1, 1, 1, b3, "gp/gpControl/setting/36/&p=%01"},
        {"MULTIISO,200", 37, 2, 2, 2, b3, "gp/gpControl/setting/37/&p=%02"},
        {"MULTISHARPNESS,High", 38, 0, 0, 0, b3, "gp/gpControl/setting/38/&p=%00"},
        {"MULTIEV,-0.5", 39, 5, 5, 5, b3, "gp/gpControl/setting/39/&p=%05"},
        {"QUICKCAPTURE,ON", 54, 1, 1, 1, b3, "gp/gpControl/setting/54/&p=%01"},
        {"AUTOOFF,5Min", 59, 4, 4, 4, b3, "gp/gpControl/setting/59/&p=%04"},
        {"AUTOOFF,Never", 59, 0, 0, 0, b3, "gp/gpControl/setting/59/&p=%00"},
        {"AUTOOFF,4Min", 59, X, X, X, b3, "X"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The command text is also the row name, so rows differing only by a trailing space or
        // letter case still get distinct names; hero3Answer expands the HERO3 answer here, when
        // the data is built.
        QTest::newRow(c.cmd) << QString::fromUtf8(c.cmd) << c.number
                             << QList<int>{c.black, c.silver, c.session} << c.hero3Model
                             << hero3Answer(c.hero3);
    }
}

// One camera object serves all four loads, and the password is set once beforehand, so every
// expected HERO3 request carries the encoded password.
void tst_camera_setting_requests::settings()
{
    QFETCH(QString, cmd);
    QFETCH(int, number);
    QFETCH(QList<int>, hero4);
    QFETCH(quint16, hero3Model);
    QFETCH(QString, hero3);

    camera cam;
    cam.setPassword(kPassword);
    const quint16 models[] = {camera::MODEL_HERO4_BLACK, camera::MODEL_HERO4_SILVER,
                              camera::MODEL_HERO4_SESSION};
    // hero4[i] follows the black, silver, session order of the data column, so models[] must keep
    // that same order.
    for (int i = 0; i < 3; ++i) {
        load(cam, models[i]);
        QCOMPARE(cam.getCommand(cmd), hero4Setting(number, hero4[i]));
    }
    // The HERO3-family load comes after the same object has held each HERO4 model, so a passing
    // row shows the request follows the latest load.
    load(cam, hero3Model);
    QCOMPARE(cam.getCommand(cmd), hero3);
}

// Only model-dependent settings are listed: video resolution, rate and field of view, photo
// resolution and rate, and the multi-shot ones. Each row carries just the command.
void tst_camera_setting_requests::noCameraTakesNoSetting_data()
{
    QTest::addColumn<QString>("cmd");
    for (const char* cmd : {"VIDEORES,1080", "VIDEOFPS,30", "VIDEOFOV,W", "PHOTORES,5MP / M",
                            "PHOTOSPS,Single", "MULTIBURST,3P / 1Sec", "MULTITIMELAPSE,1Sec",
                            "MULTIRES,5MP / M", "MULTISHUTTER,Auto", "MULTIINTERVAL,4Sec"})
        QTest::newRow(cmd) << QString::fromLatin1(cmd);
}

void tst_camera_setting_requests::noCameraTakesNoSetting()
{
    // Settings whose code depends on the model have none before the camera
    // is identified, or when it is not a supported one.
    QFETCH(QString, cmd);
    camera cam;
    cam.setPassword(kPassword);
    // Both no-model values are loaded on the same object in turn, and each must give X.
    for (quint16 model : {kNotReported, kNoCamera}) {
        load(cam, model);
        QCOMPARE(cam.getCommand(cmd), QStringLiteral("X"));
    }
}

// Rows pair a model and its default-mode status code with a sub-mode name. In the HERO4 rows,
// default modes 0, 1 and 2 use settings 1, 16 and 27, e.g. photo Night gives .../setting/16/2. A
// name from another mode, default mode 3 or an unreported mode all give X.
void tst_camera_setting_requests::defaultSubMode_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<int>("defaultMode");  // status code of the default mode
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("request");

    const quint16 h4 = camera::MODEL_HERO4_SILVER;
    // Wraps hero4Setting so each row reads as setting number and code.
    auto req = [](int number, int code) { return hero4Setting(number, code); };
    QTest::newRow("video: Looping") << h4 << 0 << "Looping" << req(1, 3);
    QTest::newRow("video: Video") << h4 << 0 << "Video" << req(1, 0);
    // Night is expected to give X under video, because only the default mode's own sub-mode names
    // are matched.
    QTest::newRow("video: Night") << h4 << 0 << "Night" << QString("X");
    QTest::newRow("photo: Night") << h4 << 1 << "Night" << req(16, 2);
    QTest::newRow("photo: Continuous") << h4 << 1 << "Continuous" << req(16, 1);
    QTest::newRow("photo: Burst") << h4 << 1 << "Burst" << QString("X");
    QTest::newRow("multi: Night Lapse") << h4 << 2 << "Night Lapse" << req(27, 2);
    QTest::newRow("multi: Time Lapse") << h4 << 2 << "Time Lapse" << req(27, 1);
    QTest::newRow("multi: Time Lapse Video") << h4 << 2 << "Time Lapse Video" << QString("X");
    QTest::newRow("default mode 3") << h4 << 3 << "Video" << QString("X");
    QTest::newRow("default mode not reported") << h4 << int(kNotReported) << "Video" << QString("X");
    // A HERO3 names its default modes the same way for the first two, and
    // the request keeps the HERO4 path with the code in the HERO3 form.
    QTest::newRow("hero3 video") << quint16(camera::MODEL_HERO3_BLACK) << 0 << "Looping"
                                 << kH + "gp/gpControl/setting/1/&p=%03";
    // Default mode 2 on a HERO3 expects X for Burst, even though a HERO4 in mode 2 names Burst as
    // its code-0 sub-mode.
    QTest::newRow("hero3 burst") << quint16(camera::MODEL_HERO3_BLACK) << 2 << "Burst" << QString("X");
}

void tst_camera_setting_requests::defaultSubMode()
{
    QFETCH(quint16, model);
    QFETCH(int, defaultMode);
    QFETCH(QString, value);
    QFETCH(QString, request);

    camera cam;
    cam.setPassword(kPassword);
    // The default mode goes in as an extra status entry at TAP_DEFAULT_MODE; the command is
    // DEFAULTSUBMODE followed by the row's name, e.g. DEFAULTSUBMODE,Looping.
    load(cam, model, {{camera::TAP_DEFAULT_MODE, defaultMode}});
    QCOMPARE(cam.getCommand("DEFAULTSUBMODE," + value), request);
}

// Runs the tests without a GUI application; the moc include is required because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(tst_camera_setting_requests)
#include "tst_camera_setting_requests.moc"
