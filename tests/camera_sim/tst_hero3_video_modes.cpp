// The simulated HERO3-family cameras take a video resolution, frame rate and
// field of view only in the combinations their model offers, and a change of
// resolution, standard or Protune moves the frame rate and field of view to
// ones the new state offers.  The cases are written by hand from what each
// model offers; a wrong command is refused, a right one taken.
#include "camera_state.h"
#include "models.h"
#include "sim_clock.h"

#include <QtTest>

using namespace camera_sim;

namespace {

// Codes: resolution "VV", frame rate "FS", field of view "FV", standard "VM",
// Protune "PT".
enum Res { WVGA, R720, R960, R1080, R1440, R2_7K, R4K, R2_7K_17_9, R4K_17_9, R1080S, R720S };
// Each enumerator's position is the code sent for it, so F12_5, listed last, is code 11 and is not
// ordered by rate; the same holds for Res and Fov (W 0, M 1, N 2).
enum Fps { F12, F15, F24, F25, F30, F48, F50, F60, F100, F120, F240, F12_5 };
enum Fov { W, M, N };

// One request in a row: the setting's key, the code asked for, and whether the camera must take
// it.
struct Step {
    const char* key;
    int code;
    bool taken;
};

}  // namespace

// Needed so that QList<Step> can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<Step>)

class tst_hero3_video_modes : public QObject {
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void settles_data();
    void settles();
};

// Each row names a model and a chain of requests; every step's outcome depends on the state the
// earlier steps left.
void tst_hero3_video_modes::requests_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<Step>>("steps");
    // Every camera starts at 1080, 30 frames, W, NTSC, Protune off.
    QTest::newRow("Black: 48 at 1080, not 120")
        << "GOPRO3 BLACK" << QList<Step>{{"FS", F48, true}, {"FS", F120, false}};
    // At 1440 under NTSC, 25 is refused; once VM 1 switches to PAL, 25 is taken and 30 is refused.
    QTest::newRow("Black: 1440 rates by standard") << "GOPRO3 BLACK"
                                                   << QList<Step>{{"VV", R1440, true},
                                                                  {"FS", F25, false},
                                                                  {"VM", 1, true},
                                                                  {"FS", F25, true},
                                                                  {"FS", F30, false}};
    // Turning Protune on at 960 and 48 takes 48 out of reach, while 100 stays offered.
    QTest::newRow("Black: 960 loses 48 with Protune") << "GOPRO3 BLACK"
                                                      << QList<Step>{{"VV", R960, true},
                                                                     {"FS", F48, true},
                                                                     {"PT", 1, true},
                                                                     {"FS", F48, false},
                                                                     {"FS", F100, true}};
    // Order matters here: WVGA is first tried with Protune on and refused, then taken once Protune
    // is off, where 240 is offered.
    QTest::newRow("Black: WVGA only with Protune off")
        << "GOPRO3 BLACK"
        << QList<Step>{
               {"PT", 1, true}, {"VV", WVGA, false}, {"PT", 0, true}, {"VV", WVGA, true}, {"FS", F240, true}};
    QTest::newRow("Black: no 1080 S") << "GOPRO3 BLACK" << QList<Step>{{"VV", R1080S, false}};
    // At 720 and 120 only M is refused: N is taken, and dropping to 60 makes M acceptable again.
    QTest::newRow("Black: M not at 720 and 120")
        << "GOPRO3 BLACK" << QList<Step>{{"VV", R720, true}, {"FS", F120, true}, {"FV", M, false},
                                         {"FV", N, true},    {"FS", F60, true},  {"FV", M, true}};
    QTest::newRow("Black: 2.7K only wide")
        << "GOPRO3 BLACK" << QList<Step>{{"VV", R2_7K, true}, {"FV", M, false}};
    QTest::newRow("HERO3+ Black: 2.7K wide and medium")
        << "GOPRO3+BLACK" << QList<Step>{{"VV", R2_7K, true}, {"FV", M, true}, {"FV", N, false}};
    // 12.5 is refused at the starting 1080 NTSC and is taken only after both PAL and 4K are set;
    // 15 is then refused.
    QTest::newRow("HERO3+ Black: 12.5 at 4K PAL only") << "GOPRO3+BLACK"
                                                       << QList<Step>{{"FS", F12_5, false},
                                                                      {"VM", 1, true},
                                                                      {"VV", R4K, true},
                                                                      {"FS", F12_5, true},
                                                                      {"FS", F15, false}};
    QTest::newRow("HERO3+ Black: 720 S at 48")
        << "GOPRO3+BLACK" << QList<Step>{{"VV", R720S, true}, {"FS", F48, true}};
    QTest::newRow("HERO3+ Silver: 120 at 720, not at 1080")
        << "GOPRO3+SILVER" << QList<Step>{{"FS", F120, false}, {"VV", R720, true}, {"FS", F120, true}};
    QTest::newRow("HERO3+ Silver: WVGA with Protune")
        << "GOPRO3+SILVER" << QList<Step>{{"PT", 1, true}, {"VV", WVGA, true}};
    QTest::newRow("Silver: 48 at 960 NTSC, 50 at PAL")
        << "GOPRO3 SILVER"
        << QList<Step>{
               {"VV", R960, true}, {"FS", F48, true}, {"FS", F50, false}, {"VM", 1, true}, {"FS", F50, true}};
    QTest::newRow("Silver: N at 1080 only with Protune off")
        << "GOPRO3 SILVER"
        << QList<Step>{{"FV", N, true}, {"PT", 1, true}, {"FV", N, false}, {"FV", M, true}};
    QTest::newRow("White: 60 at 720 only")
        << "GOPRO3 WHITE" << QList<Step>{{"FS", F60, false}, {"VV", R720, true}, {"FS", F60, true}};
    QTest::newRow("White: no field of view") << "GOPRO3 WHITE" << QList<Step>{{"FV", W, false}};
}

void tst_hero3_video_modes::requests()
{
    QFETCH(QString, model);
    QFETCH(QList<Step>, steps);
    SimClock clock;
    CameraState state(*findModel(model), &clock);
    state.setPoweredOn(true);
    for (const Step& step : steps) {
        const QString key = QLatin1String(step.key);
        // Read before the request, so that a refused step can be checked to leave the value
        // untouched.
        const int before = state.setting(key);
        const Outcome outcome = state.requestSetting(key, step.code);
        // Names the failing step, for example "FS=9" for a request of F120.
        const QString what = QStringLiteral("%1=%2").arg(key).arg(step.code);
        QVERIFY2((outcome == Outcome::Ok) == step.taken, qPrintable(what));
        // Only the requested key is checked here; what a change does to the other settings is left
        // to settles().
        QCOMPARE(state.setting(key), step.taken ? step.code : before);
    }
}

// Where the camera moves what the new state no longer offers.
void tst_hero3_video_modes::settles_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("fov");
    QTest::newRow("Black 720 from 30: 60")
        << "GOPRO3 BLACK" << QList<Step>{{"VV", R720, true}} << int(F60) << int(W);
    // FV N is taken at 1080 first; moving to 4K must then move the frame rate to 15 and the field
    // of view back to W.
    QTest::newRow("Black 4K: 15") << "GOPRO3 BLACK" << QList<Step>{{"FV", N, true}, {"VV", R4K, true}}
                                  << int(F15) << int(W);
    QTest::newRow("Black PAL: 30 becomes 25")
        << "GOPRO3 BLACK" << QList<Step>{{"VM", 1, true}} << int(F25) << int(W);
    // Here FS 120 is taken although M is set, and it is FV that moves to W; compare the refused FV
    // M at 720 and 120 in requests_data.
    QTest::newRow("Black 720 at 120 from M: W")
        << "GOPRO3 BLACK" << QList<Step>{{"VV", R720, true}, {"FV", M, true}, {"FS", F120, true}} << int(F120)
        << int(W);
    QTest::newRow("Silver 1080 N, Protune on: W")
        << "GOPRO3 SILVER" << QList<Step>{{"FV", N, true}, {"PT", 1, true}} << int(F30) << int(W);
    // Protune drops 48 at 960, as in requests_data, and the frame rate settles at 60.
    QTest::newRow("HERO3+ Black 960 at 48, Protune on: 60")
        << "GOPRO3+BLACK" << QList<Step>{{"VV", R960, true}, {"FS", F48, true}, {"PT", 1, true}} << int(F60)
        << int(W);
}

void tst_hero3_video_modes::settles()
{
    QFETCH(QString, model);
    QFETCH(QList<Step>, steps);
    QFETCH(int, fps);
    QFETCH(int, fov);
    SimClock clock;
    CameraState state(*findModel(model), &clock);
    state.setPoweredOn(true);
    // A step whose outcome differs from the row fails here, before the final frame rate and field
    // of view are looked at.
    for (const Step& step : steps)
        QVERIFY((state.requestSetting(QLatin1String(step.key), step.code) == Outcome::Ok) == step.taken);
    // Settled values are compared as the enums' integer codes, the same way the rows store them.
    QCOMPARE(state.setting(QStringLiteral("FS")), fps);
    QCOMPARE(state.setting(QStringLiteral("FV")), fov);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_hero3_video_modes)
#include "tst_hero3_video_modes.moc"
