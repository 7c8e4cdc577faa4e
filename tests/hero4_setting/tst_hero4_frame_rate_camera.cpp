// The simulated HERO4 takes exactly the frame rates of the hand-written lines
// for its resolution, video sub-mode, video format, firmware generation and
// Protune, and refuses every other as a camera refuses a setting; a change of
// resolution, format or sub-mode moves a rate the new state does not take.
#include "camera_state.h"
#include "hero4_frame_rate_cases.h"
#include "hero4_tables.h"
#include "models.h"
#include "sim_clock.h"

#include <QtTest>

using namespace camera_sim;

namespace {

// The codes of the camera's settings, by the texts the remote shows.
const QStringList kRateTexts{"240", "120", "100", "90", "80", "60",  "50",
                             "48",  "30",  "25",  "24", "15", "12.5"};
// The codes the tests write for each resolution text; everyRate skips any case whose resolution
// text is not a key here.
const QHash<QString, int> kResolutionCodes{
    {"4K", 1},     {"4K S", 2}, {"2.7K", 4}, {"2.7K S", 5}, {"2.7K-4:3", 6}, {"1440", 7},
    {"1080 S", 8}, {"1080", 9}, {"960", 10}, {"720 S", 11}, {"720", 12},     {"WVGA", 13},
};
// The four video sub-modes the tests write by code; a case with any other sub-mode text, such as
// the "X" of an unknown sub-mode, is skipped in everyRate.
const QHash<QString, int> kSubModeCodes{
    {"Video", 0}, {"Time Lapse Video", 1}, {"Video + Photo", 2}, {"Looping", 3}};

// firmwareNames checks that hero4::olderFirmware reports kOlder as older and kNewer as not, so
// arrange's flag selects the right generation.
const QString kNewer = QStringLiteral("HD4.02.03.00.00");
const QString kOlder = QStringLiteral("HD4.02.01.02.00");

// CameraState keys its settings by text, so a numeric hero4 setting id is turned into its decimal
// string.
QString key(int id)
{
    return QString::number(id);
}

// Puts the video settings in place as the camera's own buttons would.
void arrange(CameraState& state, const QString& subMode, const QString& resolution, const QString& format,
             bool newFirmware, bool protune, int rate)
{
    // Every value is written with setSetting, so the starting state is placed directly and only
    // the later requestSetting calls report an Outcome. A sub-mode or resolution text missing from
    // the maps gives QHash::value's default 0.
    state.setFirmware(newFirmware ? kNewer : kOlder);
    state.setSetting(key(hero4::kVideoSubModeSetting), kSubModeCodes.value(subMode));
    state.setSetting(key(hero4::kResolutionSetting), kResolutionCodes.value(resolution));
    // Only "PAL" is written as 1; "NTSC" and any other text are written as 0.
    state.setSetting(key(hero4::kVideoFormatSetting), format == QLatin1String("PAL") ? 1 : 0);
    state.setSetting(key(hero4::kVideoProtuneSetting), protune ? 1 : 0);
    // The rate is a code, the index of its text in kRateTexts: 0 is "240", 5 is "60", 12 is
    // "12.5".
    state.setSetting(key(hero4::kFrameRateSetting), rate);
}

}  // namespace

class tst_hero4_frame_rate_camera : public QObject {
    Q_OBJECT

private slots:
    void everyRate_data();
    void everyRate();
    void firmwareNames_data();
    void firmwareNames();
    void resolutionMovesRate();
    void formatAndSubModeMoveRate();
    void resolutionRefused();
};

// Gives one row per model in hero4_rate_cases::kModels; each row then walks every hand-written
// state of that model.
void tst_hero4_frame_rate_camera::everyRate_data()
{
    QTest::addColumn<QString>("model");
    for (const QString& model : hero4_rate_cases::kModels)
        QTest::newRow(qPrintable(model)) << model;
}

void tst_hero4_frame_rate_camera::everyRate()
{
    QFETCH(QString, model);
    const ModelInfo* info = findModel(model);
    QVERIFY(info);
    SimClock clock;
    CameraState state(*info, &clock);
    // Counts the accepted requests over all states; the final check fails a model whose cases were
    // all skipped or none of whose states took any rate.
    int accepted = 0;
    hero4_rate_cases::forEachState([&](const QString& m, const QString& subMode, const QString& resolution,
                                       const QString& format, bool newFirmware, bool protune) {
        // QFAIL inside the lambda returns only from the lambda, so once a request has failed, the
        // remaining states are skipped through currentTestFailed rather than piling up further
        // failures.
        if (m != model || !kSubModeCodes.contains(subMode) || !kResolutionCodes.contains(resolution) ||
            format == QLatin1String("X") || QTest::currentTestFailed())
            return;
        const QStringList rates =
            hero4_rate_cases::lookup(model, subMode, resolution, format, newFirmware, protune).rates;
        // Tries all 13 codes in each state, so both the rates the case lists and every other rate
        // are checked.
        for (int code = 0; code < kRateTexts.size(); ++code) {
            // Start from a rate the state does not take.
            int from = 0;
            // from is the lowest code whose text the state does not take. For example, if the
            // rates are {"60", "30"}, from is 0 ("240"). Because from is never a taken rate, an
            // accepted code always differs from it, so the later check can see whether the setting
            // moved.
            while (rates.contains(kRateTexts[from]))
                ++from;
            // The state is placed again before each code, so every request starts from the same
            // settings whatever the one before did.
            arrange(state, subMode, resolution, format, newFirmware, protune, from);
            const bool takes = rates.contains(kRateTexts[code]);
            const Outcome outcome = state.requestSetting(key(hero4::kFrameRateSetting), code);
            const QString what = QStringLiteral("%1, %2, %3, %4, %5, Protune %6: rate %7")
                                     .arg(model, subMode, resolution, format, newFirmware ? "newer" : "older",
                                          protune ? "ON" : "OFF", kRateTexts[code]);
            // A taken rate must give Ok, and a rate that is not taken must give exactly Refused,
            // not any other outcome.
            if (takes != (outcome == Outcome::Ok) || (!takes && outcome != Outcome::Refused)) {
                QFAIL(qPrintable(what));
            }
            // After the request, the rate must be the requested code if it was taken and must
            // still be from if it was refused.
            if (state.setting(key(hero4::kFrameRateSetting)) != (takes ? code : from)) {
                QFAIL(qPrintable(what + QStringLiteral(": rate held")));
            }
            accepted += takes ? 1 : 0;
        }
    });
    QVERIFY(accepted > 0);
}

// Only the two first-generation strings count as older; the later Black strings and the Session
// string do not.
void tst_hero4_frame_rate_camera::firmwareNames_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("older");
    QTest::newRow("Black, first generation") << "HD4.02.01.02.00" << true;
    QTest::newRow("Silver, first generation") << "HD4.01.01.02.00" << true;
    QTest::newRow("Black, second") << "HD4.02.02.00.00" << false;
    QTest::newRow("Black, third") << "HD4.02.03.00.00" << false;
    QTest::newRow("Black, a later one") << "HD4.02.05.00.00" << false;
    QTest::newRow("Session") << "HX1.01.01.00.00" << false;
}

void tst_hero4_frame_rate_camera::firmwareNames()
{
    QFETCH(QString, firmware);
    QFETCH(bool, older);
    QCOMPARE(hero4::olderFirmware(firmware), older);
}

// A resolution that does not take the current rate moves it to the
// resolution's highest; one that takes it keeps it.
void tst_hero4_frame_rate_camera::resolutionMovesRate()
{
    // Black, newer firmware: 1080 at 120 (code 1) moves to 2.7K, which does not take 120, so the
    // rate becomes 60 (code 5). Going back to 1080, which takes 60, keeps code 5.
    SimClock clock;
    CameraState state(*findModel(QStringLiteral("GOPRO4 BLACK")), &clock);
    arrange(state, "Video", "1080", "NTSC", true, false, 1);  // 120
    QCOMPARE(state.requestSetting(key(hero4::kResolutionSetting), kResolutionCodes["2.7K"]), Outcome::Ok);
    QCOMPARE(state.setting(key(hero4::kFrameRateSetting)), 5);  // 60
    QCOMPARE(state.requestSetting(key(hero4::kResolutionSetting), kResolutionCodes["1080"]), Outcome::Ok);
    QCOMPARE(state.setting(key(hero4::kFrameRateSetting)), 5);
    // The older firmware has no 60 at 2.7K.
    arrange(state, "Video", "1080", "NTSC", false, false, 5);
    QCOMPARE(state.requestSetting(key(hero4::kResolutionSetting), kResolutionCodes["2.7K"]), Outcome::Ok);
    // With the older firmware, 2.7K's highest rate is 48, so 60 (code 5) becomes code 7.
    QCOMPARE(state.setting(key(hero4::kFrameRateSetting)), 7);  // 48
}

void tst_hero4_frame_rate_camera::formatAndSubModeMoveRate()
{
    SimClock clock;
    // On the Silver a format change moves the rate as well: NTSC 60 to PAL gives 50 (code 6), and
    // 4K PAL at 12.5 (code 12) to NTSC gives 15 (code 11).
    CameraState state(*findModel(QStringLiteral("GOPRO4 SILVER")), &clock);
    arrange(state, "Video", "1080", "NTSC", true, false, 5);  // 60
    QCOMPARE(state.requestSetting(key(hero4::kVideoFormatSetting), 1), Outcome::Ok);
    QCOMPARE(state.setting(key(hero4::kFrameRateSetting)), 6);  // 50
    arrange(state, "Video", "4K", "PAL", true, false, 12);      // 12.5
    QCOMPARE(state.requestSetting(key(hero4::kVideoFormatSetting), 0), Outcome::Ok);
    QCOMPARE(state.setting(key(hero4::kFrameRateSetting)), 11);  // 15
    // Video + Photo at 1080 takes 30 and 24: 48 goes to 30.
    arrange(state, "Video", "1080", "NTSC", true, false, 7);
    // The sub-mode is changed through requestSubMode rather than requestSetting, and 48 (code 7)
    // becomes 30 (code 8).
    QCOMPARE(state.requestSubMode(0, kSubModeCodes["Video + Photo"]), Outcome::Ok);
    QCOMPARE(state.setting(key(hero4::kFrameRateSetting)), 8);
}

void tst_hero4_frame_rate_camera::resolutionRefused()
{
    SimClock clock;
    // Silver: from 1080 in Video, 4K S is refused and the resolution stays at 1080's code. In
    // Video + Photo, 4K is refused as well.
    CameraState silver(*findModel(QStringLiteral("GOPRO4 SILVER")), &clock);
    arrange(silver, "Video", "1080", "NTSC", true, false, 8);
    QCOMPARE(silver.requestSetting(key(hero4::kResolutionSetting), kResolutionCodes["4K S"]),
             Outcome::Refused);
    QCOMPARE(silver.setting(key(hero4::kResolutionSetting)), kResolutionCodes["1080"]);
    arrange(silver, "Video + Photo", "1080", "NTSC", true, false, 8);
    QCOMPARE(silver.requestSetting(key(hero4::kResolutionSetting), kResolutionCodes["4K"]), Outcome::Refused);
    // Time Lapse Video takes no rate and keeps its own resolutions.
    arrange(silver, "Time Lapse Video", "1080", "NTSC", true, false, 8);
    // In Time Lapse Video even a rate request (code 10, "24") is refused, while 4K is accepted.
    QCOMPARE(silver.requestSetting(key(hero4::kFrameRateSetting), 10), Outcome::Refused);
    QCOMPARE(silver.requestSetting(key(hero4::kResolutionSetting), kResolutionCodes["4K"]), Outcome::Ok);
    // The Session shares the clock, and from 1080 it refuses 2.7K.
    CameraState session(*findModel(QStringLiteral("GOPRO4 SESSION")), &clock);
    arrange(session, "Video", "1080", "NTSC", true, false, 8);
    QCOMPARE(session.requestSetting(key(hero4::kResolutionSetting), kResolutionCodes["2.7K"]),
             Outcome::Refused);
}

// Runs the test on a core application without a GUI, since only CameraState is exercised.
QTEST_GUILESS_MAIN(tst_hero4_frame_rate_camera)
#include "tst_hero4_frame_rate_camera.moc"
