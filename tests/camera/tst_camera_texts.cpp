// Status texts, preview-window texts and settings-list texts of every model.
// Built once per program variant.
#include "camera_values_support.h"

#include <QtTest>

#include <functional>

using namespace values_test;

namespace {

using Getter = QString (camera::*)() const;

// Checks the text getters of camera: each test loads a model and some status entries into a
// camera, calls one getter and compares the result with a table. statusTexts runs each getter and
// status-index pair over every model in kModels and many codes, picking the HERO4 or the other
// table by isHero4; rowText turns a code into its text, with an X or empty fallback. Further tests
// cover getters that combine several indices: mode with sub-mode, default mode with its sub-mode
// index, the two recording entries, the card state and the preview-window and settings-list
// strings. OMBRA_VARIANT_A builds drop the pairing test and change two expected texts.
const quint16 h4b = camera::MODEL_HERO4_BLACK;
const quint16 h4s = camera::MODEL_HERO4_SILVER;
const quint16 ses = camera::MODEL_HERO4_SESSION;
const quint16 w3 = camera::MODEL_HERO3_WHITE;
const quint16 s3 = camera::MODEL_HERO3_SILVER;
const quint16 b3 = camera::MODEL_HERO3_BLACK;
const quint16 ps3 = camera::MODEL_HERO3PLUS_SILVER;
const quint16 pb3 = camera::MODEL_HERO3PLUS_BLACK;

// Sub-mode tables shared by statusTexts, subMode and defaultSubMode, each mapping a status code to
// the text a getter should return.
const Rows kVideoSub = {{0, "Video"}, {1, "Time Lapse Video"}, {2, "Video + Photo"}, {3, "Looping"}};
const Rows kPhotoSub = {{0, "Single"}, {1, "Continuous"}, {2, "Night"}};
const Rows kMultiSub = {{0, "Burst"}, {1, "Time Lapse"}, {2, "Night Lapse"}};

// Linear search in which the first row with the code wins, so a duplicate code would hide later
// rows. No match returns the fallback, which callers set to X or to an empty QString. Example:
// kPhotoSub with code 2 gives Night, and with code 3 gives the fallback.
QString rowText(const Rows& rows, int code, const QString& fallback)
{
    for (const Row& r : rows) {
        if (r.code == code)
            return QString::fromUtf8(r.text);
    }
    return fallback;
}

}  // namespace

// Registers these types with the meta-type system so they can be QTest columns and QFETCH types;
// without this, addColumn does not compile.
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(const Rows*)

class tst_camera_texts : public QObject {
    Q_OBJECT

private slots:
    void statusTexts_data();
    void statusTexts();
    void subMode_data();
    void subMode();
    void defaultSubMode_data();
    void defaultSubMode();
    void protune_data();
    void protune();
    void recording_data();
    void recording();
    void sdCard_data();
    void sdCard();
#if !defined(OMBRA_VARIANT_A)
    // Exists only when OMBRA_VARIANT_A is undefined, like its definitions further down, so the
    // declaration and definition conditions must change together.
    void pairingMode_data();
    void pairingMode();
#endif
    void version();
    void composed_data();
    void composed();
};

// ---- status texts ------------------------------------------------------------------

void tst_camera_texts::statusTexts_data()
{
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<int>("index");
    QTest::addColumn<const Rows*>("hero4");  // the rows read on a HERO4
    QTest::addColumn<const Rows*>("hero3");  // the rows read on every other model, and with no camera

    using C = camera;
    // The tables are static because add stores their addresses in the rows, and statusTexts reads
    // them after this function has returned.
    static const Rows looping = {{0, "OFF"},   {1, "5Min"},   {2, "20Min"},
                                 {3, "60Min"}, {4, "120Min"}, {5, "Max"}};
    static const Rows simultaneous = {{0, "OFF"}, {1, "5Sec"}, {2, "10Sec"}, {3, "30Sec"}, {4, "60Sec"}};
    static const Rows cvbs = {{0, "NTSC"}, {1, "PAL"}};
    static const Rows led = {{0, "OFF"}, {1, "2"}, {2, "4"}};
    static const Rows autoOff = {{0, "Never"}, {1, "1Min"}, {2, "2Min"}, {3, "3Min"}, {4, "5Min"}};
    static const Rows wb = {{0, "Auto"}, {1, "3000K"}, {2, "5500K"}, {3, "6500K"}, {4, "Camera Raw"}};
    static const Rows color = {{0, "COLOR"}, {1, "FLAT"}};
    static const Rows iso = {{0, "6400"}, {1, "1600"}, {2, "400"}};
    static const Rows sharpness = {{0, "High"}, {1, "Medium"}, {2, "Low"}};
    // Codes start at 6, so codes 0 to 5, 15 and 16 from statusTexts are expected to read X.
    static const Rows ev = {{6, "-2.0"}, {7, "-1.5"}, {8, "-1.0"}, {9, "-0.5"}, {10, "0"},
                            {11, "0.5"}, {12, "1.0"}, {13, "1.5"}, {14, "2.0"}};
    // Code 2 reads MULTISHOT on a HERO4 and BURST on other models, and code 5 reads SETTING on a
    // HERO4 and PLAYBACK elsewhere.
    static const Rows mode4 = {{0, "VIDEO"}, {1, "PHOTO"}, {2, "MULTISHOT"}, {4, "PLAYBACK"}, {5, "SETTING"}};
    static const Rows mode3 = {{0, "VIDEO"},     {1, "PHOTO"},    {2, "BURST"},
                               {3, "TIMELAPSE"}, {5, "PLAYBACK"}, {7, "SETTING"}};
    static const Rows upside4 = {{0, "Auto"}, {1, "Up"}, {2, "Down"}};
    static const Rows beep4 = {{0, "100"}, {1, "70"}, {2, "OFF"}};
    static const Rows beep3 = {{0, "OFF"}, {1, "70%"}, {2, "100%"}};
    static const Rows default4 = {{0, "Video"}, {1, "Photo"}, {2, "Multi-Shot"}};
    static const Rows default3 = {{0, "Video"}, {1, "Photo"}, {2, "Burst"}, {3, "Time Lapse"}};

    // Takes the tables by reference and stores their addresses, so only static or namespace-level
    // tables may be passed.
    auto add = [](const char* name, Getter g, int index, const Rows& hero4, const Rows& hero3) {
        QTest::newRow(name) << g << index << &hero4 << &hero3;
    };
    // clang-format off
    add("VideoSubMode", &C::getCurrentVideoSubMode, C::TAP_VIDEO_SUBMODE, kVideoSub, kVideoSub);
    add("PhotoSubMode", &C::getCurrentPhotoSubMode, C::TAP_PHOTO_SUBMODE, kPhotoSub, kPhotoSub);
    add("MultiSubMode", &C::getCurrentMultiSubMode, C::TAP_MULTI_SUBMODE, kMultiSub, kMultiSub);
    add("Spotmeter", &C::getCurrentSpotmeter, C::TAP_HERO3_SPOTMETER, kOffOn, kOffOn);
    add("LowLight", &C::getcurrentLowLight, C::TAP_HERO3_LOWLIGHT, kOffOn, kOffOn);
    add("LoopingVideo", &C::getCurrentLoopingVideo, C::TAP_HERO3_LOOPING, looping, looping);
    add("Simultaneous", &C::getCurrentSimultaneous, C::TAP_HERO3_VIDEO_PHOTO, simultaneous, simultaneous);
    add("Cvbs", &C::getCurrentCvbs, C::TAP_VIDEO_FORMAT, cvbs, cvbs);
    add("Osd", &C::getCurrentOsd, C::TAP_OSD, kOffOn, kOffOn);
    add("Led", &C::getCurrentLed, C::TAP_LED, led, led);
    add("AutoOff", &C::getCurrentcameraAutoOff, C::TAP_AUTO_OFF, autoOff, autoOff);
    add("QuickCapture", &C::getCurrentQuickCapture, C::TAP_QUICK_CAPTURE, kOffOn, kOffOn);
    add("CamPowerOn", &C::getCurrentCamPowerOn, C::TAP_CAMERA_POWER, kOffOn, kOffOn);
    add("WhiteBalance", &C::getCurrentWhiteBalance, C::TAP_HERO3_WB, wb, wb);
    add("Color", &C::getCurrentColor, C::TAP_HERO3_COLOR, color, color);
    add("Iso", &C::getCurrentIso, C::TAP_HERO3_ISO, iso, iso);
    add("Sharpness", &C::getCurrentSharpness, C::TAP_HERO3_SHARPNESS, sharpness, sharpness);
    add("Ev", &C::getCurrentEv, C::TAP_HERO3_EV, ev, ev);
    add("OneButtonMode", &C::getCurrentOneButtonMode, C::TAP_ONE_BUTTON, kNone, kNone);
    add("Mode", &C::getCurrentMode, C::TAP_CURRENT_MODE, mode4, mode3);
    // Only UpsideDown, BeepVolume, DefaultMode and Mode have different tables per family; every
    // getter above uses the same table for both.
    add("UpsideDown", &C::getCurrentUpsideDown, C::TAP_UPSIDE_DOWN, upside4, kOffOn);
    add("BeepVolume", &C::getCurrentBeepVolume, C::TAP_BEEP, beep4, beep3);
    add("DefaultMode", &C::getCurrentDefaultMode, C::TAP_DEFAULT_MODE, default4, default3);
    // clang-format on
}

void tst_camera_texts::statusTexts()
{
    QFETCH(Getter, getter);
    QFETCH(int, index);
    QFETCH(const Rows*, hero4);
    QFETCH(const Rows*, hero3);

    camera cam;
    // Nineteen codes per model: kNotReported, 255 and 0 through 16, which cover every table code
    // plus values that no table holds.
    QList<int> codes = {int(kNotReported), 255};
    for (int code = 0; code <= 16; ++code)
        codes << code;
    for (const Model& model : kModels) {
        // Any model that isHero4 rejects uses the hero3 column.
        const Rows& rows = isHero4(model.code) ? *hero4 : *hero3;
        for (int code : codes) {
            // Each load sets only this one index on a camera reused across models and codes; the
            // failure message names the model and the code.
            load(cam, model.code, {{index, code}});
            QVERIFY2((cam.*getter)() == rowText(rows, code, QStringLiteral("X")),
                     qPrintable(QString::fromLatin1(model.name) + ": " + QString::number(code)));
        }
    }
}

// Rows give the mode status and the sub-mode table expected for it. HERO4 modes 0, 1 and 2 have
// tables, while mode 3, mode 4 and an unreported mode do not. A HERO3 has tables for modes 0 and 1
// only, and with no model, mode 0 still reads the video table.
void tst_camera_texts::subMode_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<int>("mode");
    QTest::addColumn<const Rows*>("rows");  // null: "X" whatever the sub-mode

    QTest::newRow("hero4 video") << h4b << 0 << &kVideoSub;
    QTest::newRow("hero4 photo") << h4s << 1 << &kPhotoSub;
    QTest::newRow("hero4 multi-shot") << ses << 2 << &kMultiSub;
    QTest::newRow("hero4 playback") << h4b << 4 << static_cast<const Rows*>(nullptr);
    QTest::newRow("hero4 mode 3") << h4b << 3 << static_cast<const Rows*>(nullptr);
    QTest::newRow("hero4 not reported") << h4b << int(kNotReported) << static_cast<const Rows*>(nullptr);
    // A HERO3 reads index 67 too while in video or photo mode.
    QTest::newRow("hero3 video") << b3 << 0 << &kVideoSub;
    QTest::newRow("hero3 photo") << w3 << 1 << &kPhotoSub;
    QTest::newRow("hero3 burst") << b3 << 2 << static_cast<const Rows*>(nullptr);
    QTest::newRow("no camera video") << kNotReported << 0 << &kVideoSub;
}

void tst_camera_texts::subMode()
{
    QFETCH(quint16, model);
    QFETCH(int, mode);
    QFETCH(const Rows*, rows);

    camera cam;
    // Codes 4, 7 and kNotReported are outside every sub-mode table, so they test the empty result;
    // mode and sub-mode are loaded together on each pass.
    for (int code : {0, 1, 2, 3, 4, 7, int(kNotReported)}) {
        load(cam, model, {{camera::TAP_CURRENT_MODE, mode}, {camera::TAP_CURRENT_SUBMODE, code}});
        // Within a mode with sub-modes, an unknown code reads empty, not "X".
        const QString expected = rows ? rowText(*rows, code, QString()) : QStringLiteral("X");
        QVERIFY2(cam.getCurrentSubMode() == expected, qPrintable(QString::number(code)));
    }
}

// The index column names the default-sub-mode entry to fill: video for default mode 0, photo for 1
// and multi-shot for 2. Default mode 3 or an unreported mode gives X whatever the code.
void tst_camera_texts::defaultSubMode_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<int>("defaultMode");
    QTest::addColumn<int>("index");
    QTest::addColumn<const Rows*>("rows");

    const Rows* none = nullptr;
    QTest::newRow("video") << h4b << 0 << int(camera::TAP_DEFAULT_VIDEO_SUBMODE) << &kVideoSub;
    QTest::newRow("photo") << h4s << 1 << int(camera::TAP_DEFAULT_PHOTO_SUBMODE) << &kPhotoSub;
    QTest::newRow("multi-shot") << ses << 2 << int(camera::TAP_DEFAULT_MULTI_SUBMODE) << &kMultiSub;
    QTest::newRow("default 3") << h4b << 3 << int(camera::TAP_DEFAULT_VIDEO_SUBMODE) << none;
    QTest::newRow("not reported") << h4b << int(kNotReported) << int(camera::TAP_DEFAULT_VIDEO_SUBMODE)
                                  << none;
    // The family plays no part.
    QTest::newRow("hero3 photo") << b3 << 1 << int(camera::TAP_DEFAULT_PHOTO_SUBMODE) << &kPhotoSub;
}

void tst_camera_texts::defaultSubMode()
{
    QFETCH(quint16, model);
    QFETCH(int, defaultMode);
    QFETCH(int, index);
    QFETCH(const Rows*, rows);

    camera cam;
    for (int code : {0, 1, 2, 3, 5, int(kNotReported)}) {
        load(cam, model, {{camera::TAP_DEFAULT_MODE, defaultMode}, {index, code}});
        // Unlike getCurrentSubMode, an unknown code here reads X rather than empty; for example,
        // default mode 1 with code 5 expects X.
        const QString expected = rows ? rowText(*rows, code, QStringLiteral("X")) : QStringLiteral("X");
        QVERIFY2(cam.getCurrentDefaultSubMode() == expected, qPrintable(QString::number(code)));
    }
}

// Only bit 1 (0x02) decides the text: 0xFD has every other bit set and reads OFF, and 0x03 reads
// ON.
void tst_camera_texts::protune_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "OFF";
    QTest::newRow("bit 1") << 0x02 << "ON";
    QTest::newRow("other bits") << 0xFD << "OFF";
    QTest::newRow("bits 0 and 1") << 0x03 << "ON";
    QTest::newRow("not reported") << int(kNotReported) << "ON";
}

void tst_camera_texts::protune()
{
    QFETCH(int, byte);
    QFETCH(QString, text);
    camera cam;
    // The same byte is checked on a HERO3, on a HERO4 and with no model, and all three expect the
    // same text.
    for (quint16 model : {b3, h4b, kNotReported}) {
        load(cam, model, {{camera::TAP_HERO3_PROTUNE, byte}});
        QCOMPARE(cam.getCurrentProtune(), text);
    }
}

// On a HERO4, O needs 1 in both TAP_RECORDING and TAP_RECORDING_2. Every other model, including no
// model, reads TAP_RECORDING alone, so its second value is ignored.
void tst_camera_texts::recording_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<int>("recording");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("text");
    QTest::newRow("hero4 both") << h4b << 1 << 1 << "O";
    QTest::newRow("hero4 first only") << h4s << 1 << 0 << "X";
    QTest::newRow("hero4 second only") << ses << 0 << 1 << "X";
    QTest::newRow("hero4 not reported") << h4b << int(kNotReported) << int(kNotReported) << "X";
    QTest::newRow("hero3 recording") << b3 << 1 << 0 << "O";
    QTest::newRow("hero3 second ignored") << ps3 << 1 << int(kNotReported) << "O";
    QTest::newRow("hero3 stopped") << w3 << 0 << 1 << "X";
    QTest::newRow("no camera recording") << kNotReported << 1 << 0 << "O";
    QTest::newRow("before any status") << kNotReported << int(kNotReported) << int(kNotReported) << "X";
}

void tst_camera_texts::recording()
{
    QFETCH(quint16, model);
    QFETCH(int, recording);
    QFETCH(int, second);
    QFETCH(QString, text);
    camera cam;
    load(cam, model, {{camera::TAP_RECORDING, recording}, {camera::TAP_RECORDING_2, second}});
    QCOMPARE(cam.getIsRecording(), text);
}

// The getter returns an int. A HERO4 reads TAP_CARD_STATE alone: 2 gives 0, 1 gives 5, 3 gives 6,
// and 0, 4 or no entry give 1. A HERO3 reads TAP_CARD_ERROR with TAP_REMAINING_VIDEO: error 1
// gives 6, error 0 with remaining 0 gives 1, error 0 alone gives 0, and no entries give 6.
void tst_camera_texts::sdCard_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("state");
    using C = camera;
    QTest::newRow("hero4 2") << h4b << Entries{{C::TAP_CARD_STATE, 2}} << 0;
    QTest::newRow("hero4 1") << h4s << Entries{{C::TAP_CARD_STATE, 1}} << 5;
    QTest::newRow("hero4 3") << ses << Entries{{C::TAP_CARD_STATE, 3}} << 6;
    QTest::newRow("hero4 0") << h4b << Entries{{C::TAP_CARD_STATE, 0}} << 1;
    QTest::newRow("hero4 4") << h4b << Entries{{C::TAP_CARD_STATE, 4}} << 1;
    QTest::newRow("hero4 not reported") << h4b << Entries{} << 1;
    QTest::newRow("hero4 ignores hero3 entries")
        << h4b << Entries{{C::TAP_CARD_STATE, 2}, {C::TAP_CARD_ERROR, 1}, {C::TAP_REMAINING_VIDEO, 10}} << 0;
    QTest::newRow("hero3 card error")
        << b3 << Entries{{C::TAP_CARD_ERROR, 1}, {C::TAP_REMAINING_VIDEO, 10}} << 6;
    QTest::newRow("hero3 card in") << b3 << Entries{{C::TAP_CARD_ERROR, 0}, {C::TAP_REMAINING_VIDEO, 0}} << 1;
    QTest::newRow("hero3 no card") << w3 << Entries{{C::TAP_CARD_ERROR, 0}} << 0;
    QTest::newRow("hero3 not reported") << ps3 << Entries{} << 6;
    QTest::newRow("no camera") << kNotReported << Entries{} << 6;
}

void tst_camera_texts::sdCard()
{
    QFETCH(quint16, model);
    QFETCH(Entries, entries);
    QFETCH(int, state);
    camera cam;
    load(cam, model, entries);
    QCOMPARE(cam.getIsSdcardIn(), state);
}

#if !defined(OMBRA_VARIANT_A)
// A SESSION gives start when status28 is 1 and stop when the state is 0. BLACK and SILVER read
// only the state: 1 gives start, 4 gives stop and 0 gives X. A HERO3 and no model give X.
void tst_camera_texts::pairingMode_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<int>("state");     // index 91
    QTest::addColumn<int>("status28");  // index 92
    QTest::addColumn<QString>("text");
    const QString start = "PARING MODE START";
    const QString stop = "PARING MODE STOP";
    QTest::newRow("session 28 set") << ses << 5 << 1 << start;
    QTest::newRow("session state 0") << ses << 0 << 0 << stop;
    QTest::newRow("session neither") << ses << 1 << 0 << "X";
    QTest::newRow("session not reported") << ses << int(kNotReported) << int(kNotReported) << "X";
    QTest::newRow("black 1") << h4b << 1 << 0 << start;
    QTest::newRow("silver 4") << h4s << 4 << 1 << stop;
    QTest::newRow("black 0") << h4b << 0 << 1 << "X";
    QTest::newRow("hero3") << b3 << 1 << 1 << "X";
    QTest::newRow("no camera") << kNotReported << 1 << 1 << "X";
}

void tst_camera_texts::pairingMode()
{
    QFETCH(quint16, model);
    QFETCH(int, state);
    QFETCH(int, status28);
    QFETCH(QString, text);
    camera cam;
    // Both pairing entries are loaded together on every row.
    load(cam, model, {{camera::TAP_PAIRING_STATE, state}, {camera::TAP_PAIRING_STATUS_28, status28}});
    QCOMPARE(cam.getCurrentPairingMode(), text);
}
#endif

void tst_camera_texts::version()
{
    camera cam;
    // The firmware fields are set directly with no load; each part is zero-padded to two digits,
    // so 1 and 2 give 01.02.
    cam.m_fw_major = 1;
    cam.m_fw_minor = 2;
    QCOMPARE(cam.getCurrentVersion(), QStringLiteral("01.02"));
    cam.m_fw_major = 12;
    cam.m_fw_minor = 34;
    QCOMPARE(cam.getCurrentVersion(), QStringLiteral("12.34"));
}

// ---- window and settings-list texts ------------------------------------------------

void tst_camera_texts::composed_data()
{
    // Each row holds a getter, a model, the entries to load and the exact expected string. Getters
    // return an empty string for a model they do not serve and undefined for a code outside their
    // table.
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<quint16>("model");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("text");

    using C = camera;
    // Short aliases for the status indices the rows combine.
    const int res = C::TAP_VIDEO_RESOLUTION, fps = C::TAP_VIDEO_FPS, fov = C::TAP_VIDEO_FOV;
    const int vsub = C::TAP_VIDEO_SUBMODE, psub = C::TAP_PHOTO_SUBMODE, msub = C::TAP_MULTI_SUBMODE;
    const int photo = C::TAP_PHOTO_RESOLUTION, sps = C::TAP_PHOTO_CONTINUOUS_RATE;
    const int multi = C::TAP_MULTI_RESOLUTION, burst = C::TAP_MULTI_BURST_RATE,
              tl = C::TAP_MULTI_TIMELAPSE_INTERVAL;
    // A HERO4 video setting: 1080 / 60 / W, Time Lapse Video 5Sec, Video + Photo 30Sec, looping 20Min.
    const Entries video4 = {{res, 9},
                            {fps, 5},
                            {fov, 0},
                            {C::TAP_VIDEO_TIMELAPSE_INTERVAL, 3},
                            {C::TAP_VIDEO_PHOTO_INTERVAL, 3},
                            {C::TAP_VIDEO_LOOPING_INTERVAL, 2}};
    // Takes e by value, so video4 stays unchanged from row to row.
    auto with = [](Entries e, const Entries& more) { return e + more; };
#if defined(OMBRA_VARIANT_A)
    // OMBRA_VARIANT_A expects Continuous as the night-lapse continuous text and reads the photo
    // interval through getCurrentVideoSettings_INTERVAL.
    const QString cont = "Continuous";
    const Getter photoInterval = &C::getCurrentVideoSettings_INTERVAL;
#else
    // Other builds expect Cont and use getCurrentVideoSettings_PHOTO_INTERVAL for the same rows.
    const QString cont = "Cont";
    const Getter photoInterval = &C::getCurrentVideoSettings_PHOTO_INTERVAL;
#endif
    auto add = [](const QString& name, Getter g, quint16 model, const Entries& e, const QString& text) {
        QTest::newRow(qPrintable(name)) << g << model << e << text;
    };
    // Window getters, kept short so the rows fit.
    const Getter vw = &C::getCurrentVideoWindow;
    const Getter pw = &C::getCurrentPhotoWindow;
    const Getter mw = &C::getCurrentMultiWindow;
    const Getter bw = &C::getCurrentBurstWindow;
    const Getter tw = &C::getCurrentTimelapseWindow;

    // clang-format off
    // Video window.
    for (quint16 m : {h4b, h4s, ses})
        add(QString("video %1 Video").arg(m), vw, m, with(video4, {{vsub, 0}}), "1080 / 60 / W");
    // Time Lapse Video shows the resolution and the interval only, and interval code 3 gives 5Sec.
    add("video black TLV", vw, h4b, with(video4, {{vsub, 1}}), "1080 / 5Sec");
    // Video + Photo appends the photo interval to the Video text, with code 3 giving 30Sec.
    add("video silver V+P", vw, h4s, with(video4, {{vsub, 2}}), "1080 / 60 / W / 30Sec");
    add("video black Looping", vw, h4b, with(video4, {{vsub, 3}}), "1080 / 60 / W / 20Min");
    add("video session Looping", vw, ses, with(video4, {{vsub, 3}}), "1080 / 60 / W / 20Min");
    // A SESSION gives an empty window for Time Lapse Video and Video + Photo, while its Looping
    // window still shows.
    add("video session TLV", vw, ses, with(video4, {{vsub, 1}}), "");
    add("video session V+P", vw, ses, with(video4, {{vsub, 2}}), "");
    add("video black sub-mode 4", vw, h4b, with(video4, {{vsub, 4}}), "");
    // video4 alone has no sub-mode entry, so the window is empty.
    add("video black sub-mode not reported", vw, h4b, video4, "");
    // An unknown field of view reads undefined, while resolution 1 and rate 8 still give 4K and
    // 30.
    add("video unknown fov", vw, h4b, {{res, 1}, {fps, 8}, {fov, 3}, {vsub, 0}}, "4K / 30 / undefined");
    add("video hero3 black", vw, b3, {{res, 6}, {fps, 10}, {fov, 2}}, "4K / 240 / N");
    add("video hero3+ black", vw, pb3, {{res, 9}, {fps, 11}, {fov, 1}}, "1080 S / 12.5 / M");
    add("video hero3 silver unknown", vw, s3, {{res, 4}, {fps, 0}, {fov, 0}}, "undefined / undefined / W");
    // The HERO3 white window omits the field of view.
    add("video hero3 white", vw, w3, {{res, 3}, {fps, 6}, {fov, 2}}, "1080 / 50");
    add("video no camera", vw, kNotReported, with(video4, {{vsub, 0}}), "");
    add("video unsupported", vw, kNoCamera, with(video4, {{vsub, 0}}), "");
    // Photo window.
    add("photo black Single", pw, h4b, {{psub, 0}, {photo, 0}, {sps, 2}}, "12MP / W");
    add("photo silver Continuous", pw, h4s, {{psub, 1}, {photo, 2}, {sps, 2}}, "7MP / M / 10P / 1Sec");
    add("photo black Night", pw, h4b, {{psub, 2}, {photo, 3}, {C::TAP_PHOTO_NIGHT_SHUTTER, 6}}, "5MP / M / 30Sec");
    add("photo black sub-mode 3", pw, h4b, {{psub, 3}, {photo, 0}}, "");
    add("photo session", pw, ses, {{psub, 1}, {photo, 0}, {sps, 1}}, "8MP / W");
    // With no sub-mode entry, a SESSION still shows the resolution; code 1 reads undefined.
    add("photo session code 1", pw, ses, {{photo, 1}}, "undefined");
    // The HERO3 family joins resolution and rate with " - ", yet HERO3 silver, HERO3+ silver and
    // HERO3 white show only the resolution.
    add("photo hero3 black", pw, b3, {{photo, 5}, {sps, 3}}, "12MP / W - 3P / 1Sec");
    add("photo hero3+ black", pw, pb3, {{photo, 6}, {sps, 0}}, "7MP / M - Single");
    add("photo hero3 silver", pw, s3, {{photo, 0}, {sps, 3}}, "11MP / W");
    add("photo hero3+ silver", pw, ps3, {{photo, 8}}, "10MP / W");
    add("photo hero3 white", pw, w3, {{photo, 2}}, "5MP / W");
    add("photo no camera", pw, kNotReported, {{photo, 0}}, "");
    // Multi-shot window.
    add("multi black Burst", mw, h4b, {{msub, 0}, {multi, 1}, {burst, 8}}, "7MP / W / 30P / 6Sec");
    add("multi session Burst", mw, ses, {{msub, 0}, {multi, 0}, {burst, 0}}, "8MP / W / 3P / 1Sec");
    // Time-lapse code 0 gives 0.5Sec, while code 60 gives 60Sec.
    add("multi silver Time Lapse", mw, h4s, {{msub, 1}, {multi, 3}, {tl, 0}}, "5MP / M / 0.5Sec");
    add("multi session Time Lapse", mw, ses, {{msub, 1}, {multi, 3}, {tl, 60}}, "5MP / M / 60Sec");
    // Night Lapse shows interval then shutter: interval 0 gives the build's continuous text and 60
    // gives 1Min; shutter 0 gives Auto.
    add("multi black Night Lapse", mw, h4b, {{msub, 2}, {multi, 0}, {C::TAP_MULTI_NIGHT_INTERVAL, 0}, {C::TAP_MULTI_NIGHT_SHUTTER, 0}}, "12MP / W / " + cont + " / Auto");
    add("multi silver Night Lapse 60", mw, h4s, {{msub, 2}, {multi, 2}, {C::TAP_MULTI_NIGHT_INTERVAL, 60}, {C::TAP_MULTI_NIGHT_SHUTTER, 3}}, "7MP / M / 1Min / 10Sec");
    add("multi session Night Lapse", mw, ses, {{msub, 2}, {multi, 0}}, "");
    add("multi black sub-mode 3", mw, h4b, {{msub, 3}, {multi, 0}}, "");
    add("multi hero3", mw, b3, {{msub, 0}, {multi, 0}, {burst, 0}}, "");
    // Burst and time-lapse windows (HERO3 family).
    add("burst hero3 black", bw, b3, {{photo, 4}, {burst, 6}}, "7MP / W - 30P / 3Sec");
    add("burst hero3+ silver code 3", bw, ps3, {{photo, 3}, {burst, 3}}, "5MP / M - 30P / 1Sec");
    add("burst hero3 silver code 3", bw, s3, {{photo, 3}, {burst, 3}}, "5MP / M - 10P / 2Sec");
    add("burst hero3 white", bw, w3, {{photo, 2}, {burst, 1}}, "5MP / W - undefined");
    add("burst hero4", bw, h4b, {{photo, 0}, {burst, 0}}, "");
    // HERO3 white reads time-lapse code 30 as 30Sec, while HERO3 black reads code 3 as undefined.
    add("time-lapse hero3 white", tw, w3, {{photo, 2}, {tl, 30}}, "5MP / W - 30Sec");
    add("time-lapse hero3 black", tw, b3, {{photo, 5}, {tl, 3}}, "12MP / W - undefined");
    add("time-lapse hero4", tw, ses, {{photo, 0}, {tl, 1}}, "");
    add("time-lapse no camera", tw, kNotReported, {{photo, 0}, {tl, 1}}, "");

    // Settings-list texts.
    add("RES hero4", &C::getCurrentVideoSettings_RES, ses, {{res, 13}}, "WVGA");
    add("RES hero3 white", &C::getCurrentVideoSettings_RES, w3, {{res, 4}}, "undefined");
    add("RES no camera", &C::getCurrentVideoSettings_RES, kNotReported, {{res, 1}}, "");
    add("FPS hero3+ silver", &C::getCurrentVideoSettings_FPS, ps3, {{fps, 9}}, "120");
    add("FPS hero4", &C::getCurrentVideoSettings_FPS, h4b, {{fps, 12}}, "12.5");
    // The field of view reads empty on HERO3 white but M on HERO3 silver for the same code.
    add("FOV hero3 white", &C::getCurrentVideoSettings_FOV, w3, {{fov, 1}}, "");
    add("FOV hero3 silver", &C::getCurrentVideoSettings_FOV, s3, {{fov, 1}}, "M");
    add("FOV hero4 unknown", &C::getCurrentVideoSettings_FOV, ses, {{fov, 3}}, "undefined");
    // SESSION code 4 gives 60Sec, BLACK code 0 gives undefined, and a HERO3 gives empty.
    add("interval session", photoInterval, ses, {{C::TAP_VIDEO_PHOTO_INTERVAL, 4}}, "60Sec");
    add("interval black", photoInterval, h4b, {{C::TAP_VIDEO_PHOTO_INTERVAL, 0}}, "undefined");
    add("interval hero3", photoInterval, b3, {{C::TAP_VIDEO_PHOTO_INTERVAL, 1}}, "");
    add("LOOPING session", &C::getCurrentVideoSettings_LOOPING, ses, {{C::TAP_VIDEO_LOOPING_INTERVAL, 0}}, "Max");
    add("LOOPING hero3", &C::getCurrentVideoSettings_LOOPING, b3, {{C::TAP_VIDEO_LOOPING_INTERVAL, 0}}, "");
    add("video PROTUNE on", &C::getCurrentVideoSettings_PROTUNE, ses, {{C::TAP_VIDEO_PROTUNE, 1}}, "ON");
    add("video PROTUNE 2", &C::getCurrentVideoSettings_PROTUNE, h4b, {{C::TAP_VIDEO_PROTUNE, 2}}, "undefined");
    add("video PROTUNE hero3", &C::getCurrentVideoSettings_PROTUNE, b3, {{C::TAP_VIDEO_PROTUNE, 1}}, "");
    // HERO4 BLACK code 1 gives 5P / 1Sec and SESSION is empty. HERO3 silver, HERO3 white and
    // HERO3+ silver always read Single, even with no entry.
    add("continuous black", &C::getCurrentContinuousSettings, h4b, {{sps, 1}}, "5P / 1Sec");
    add("continuous hero3 black", &C::getCurrentContinuousSettings, b3, {{sps, 10}}, "10P / 1Sec");
    add("continuous hero3+ black", &C::getCurrentContinuousSettings, pb3, {{sps, 1}}, "undefined");
    add("continuous hero3 silver", &C::getCurrentContinuousSettings, s3, {{sps, 10}}, "Single");
    add("continuous hero3 white", &C::getCurrentContinuousSettings, w3, {}, "Single");
    add("continuous hero3+ silver", &C::getCurrentContinuousSettings, ps3, {{sps, 3}}, "Single");
    add("continuous session", &C::getCurrentContinuousSettings, ses, {{sps, 1}}, "");
    add("continuous no camera", &C::getCurrentContinuousSettings, kNotReported, {{sps, 1}}, "");
    // On HERO4 BLACK the text comes from the multi-shot index: multi 2 gives 7MP / M although
    // photo is 0.
    add("photo settings hero4 follows multi-shot", &C::getCurrentPhotoSettings, h4b, {{photo, 0}, {multi, 2}}, "7MP / M");
    add("photo settings session", &C::getCurrentPhotoSettings, ses, {{photo, 3}, {multi, 0}}, "8MP / W");
    add("photo settings hero3", &C::getCurrentPhotoSettings, s3, {{photo, 1}, {multi, 0}}, "8MP / M");
    add("photo settings no camera", &C::getCurrentPhotoSettings, kNotReported, {{photo, 1}, {multi, 0}}, "");
    add("photo RES hero4", &C::getCurrentPhotoSettings_RES, h4s, {{photo, 1}, {multi, 0}}, "7MP / W");
    add("photo RES hero3", &C::getCurrentPhotoSettings_RES, b3, {{photo, 5}}, "");
    // Night shutter code 1 gives 2Sec on SILVER and empty on SESSION.
    add("NIGHT silver", &C::getCurrentPhotoSettings_NIGHT, h4s, {{C::TAP_PHOTO_NIGHT_SHUTTER, 1}}, "2Sec");
    add("NIGHT session", &C::getCurrentPhotoSettings_NIGHT, ses, {{C::TAP_PHOTO_NIGHT_SHUTTER, 1}}, "");
    add("photo PROTUNE black", &C::getCurrentPhotoSettings_PROTUNE, h4b, {{C::TAP_PHOTO_PROTUNE, 0}}, "OFF");
    add("photo PROTUNE session", &C::getCurrentPhotoSettings_PROTUNE, ses, {{C::TAP_PHOTO_PROTUNE, 0}}, "");
    add("burst settings hero3+ silver", &C::getCurrentBurstSettings, ps3, {{burst, 3}}, "30P / 1Sec");
    add("burst settings hero3 white", &C::getCurrentBurstSettings, w3, {{burst, 0}}, "3P / 1Sec");
    add("burst settings hero4", &C::getCurrentBurstSettings, h4b, {{burst, 0}}, "");
    // The same code 4 gives 10P / 3Sec on a SESSION and 30P / 1Sec on HERO3 black.
    add("multi burst settings hero4", &C::getCurrentMultiBurstSettings, ses, {{burst, 4}}, "10P / 3Sec");
    add("multi burst settings hero3", &C::getCurrentMultiBurstSettings, b3, {{burst, 4}}, "30P / 1Sec");
    add("time-lapse settings hero3", &C::getCurrentTimelapseSettings, ps3, {{tl, 2}}, "2Sec");
    add("time-lapse settings hero4", &C::getCurrentTimelapseSettings, h4b, {{tl, 2}}, "");
    // Both families read code 5 as 5Sec.
    add("multi time-lapse settings hero4", &C::getCurrentMultiTimelapseSettings, h4b, {{tl, 5}}, "5Sec");
    add("multi time-lapse settings hero3", &C::getCurrentMultiTimelapseSettings, w3, {{tl, 5}}, "5Sec");
    // Multi-shot resolution code 1 reads undefined on a SESSION, although it gives 7MP / W in the
    // BLACK burst window.
    add("multi RES session", &C::getCurrentMultiSettings_RES, ses, {{multi, 1}}, "undefined");
    add("multi RES hero3", &C::getCurrentMultiSettings_RES, b3, {{multi, 0}}, "");
    add("multi PROTUNE silver", &C::getCurrentMultiSettings_PROTUNE, h4s, {{C::TAP_MULTI_PROTUNE, 1}}, "ON");
    add("multi PROTUNE session", &C::getCurrentMultiSettings_PROTUNE, ses, {{C::TAP_MULTI_PROTUNE, 1}}, "");
    // clang-format on
}

void tst_camera_texts::composed()
{
    QFETCH(Getter, getter);
    QFETCH(quint16, model);
    QFETCH(Entries, entries);
    QFETCH(QString, text);
    camera cam;
    load(cam, model, entries);
    // Calls the row's getter through its member pointer, once, on a freshly loaded camera.
    QCOMPARE((cam.*getter)(), text);
}

// Runs the tests without a GUI application; the moc include is required because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(tst_camera_texts)
#include "tst_camera_texts.moc"
