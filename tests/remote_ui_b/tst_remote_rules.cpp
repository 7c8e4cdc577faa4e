// The rules of remote_ui_b's main window that are data: the HERO4 sub-mode
// step of the long shutter press, the display-mode cycle of the display key,
// and the LED patterns of a recording, each checked against the whole table
// as the remote is meant to behave.
#include "remote_rules.h"

#include <QtTest>

using namespace remote_rules;

// Lets LedPattern be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(remote_rules::LedPattern)

namespace {

// Fields are given in order: kind, ms, count. Kinds without timing leave ms and count at 0, so
// equality also requires the function to return zeros for them.
LedPattern led(LedPattern::Kind kind, int ms = 0, int count = 0)
{
    return LedPattern{kind, ms, count};
}

}  // namespace

class tst_remote_rules : public QObject {
    Q_OBJECT

private slots:
    void subModeStep_data();
    void subModeStep();
    void subModeIndex_data();
    void subModeIndex();
    void displayModeCycle_data();
    void displayModeCycle();
    void captureLed_data();
    void captureLed();
    void endOfRecordLed_data();
    void endOfRecordLed();
};

void tst_remote_rules::subModeStep_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("newFirmware");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("key");  // empty: nothing is queued
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");

    // BLACK and SILVER share one table. Row names end in fw1 for old firmware and fw2 for new.
    for (const char* model : {"GOPRO4 BLACK", "GOPRO4 SILVER"}) {
        const QString m = QLatin1String(model);
        auto row = [&](bool fw, const char* current, const char* key, const char* value, int index) {
            QTest::addRow("%s %s fw%d", model, current, fw ? 2 : 1)
                << m << fw << QString(current) << QString(key) << QString(value) << index;
        };
        // On old firmware the video cycle skips time-lapse video: Video to Video + Photo (index
        // 2), then Looping (3), then back to Video (0).
        row(false, "Video", "VIDEO_SUB", "Video + Photo", 2);
        row(false, "Video + Photo", "VIDEO_SUB", "Looping", 3);
        row(false, "Looping", "VIDEO_SUB", "Video", 0);
        // On old firmware, Time Lapse Video has no next step.
        row(false, "Time Lapse Video", "", "", 0);
        // New firmware adds Time Lapse Video at index 1, making a cycle of four.
        row(true, "Video", "VIDEO_SUB", "Time Lapse Video", 1);
        row(true, "Time Lapse Video", "VIDEO_SUB", "Video + Photo", 2);
        row(true, "Video + Photo", "VIDEO_SUB", "Looping", 3);
        row(true, "Looping", "VIDEO_SUB", "Video", 0);
        // The photo and multi-shot cycles are the same on both firmwares.
        for (bool fw : {false, true}) {
            row(fw, "Single", "PHOTO_SUB", "Continuous", 1);
            row(fw, "Continuous", "PHOTO_SUB", "Night", 2);
            row(fw, "Night", "PHOTO_SUB", "Single", 0);
            row(fw, "Burst", "MULTI_SUB", "Time Lapse", 1);
            row(fw, "Time Lapse", "MULTI_SUB", "Night Lapse", 2);
            row(fw, "Night Lapse", "MULTI_SUB", "Burst", 0);
            // An unknown current sub-mode gives no step.
            row(fw, "X", "", "", 0);
        }
    }
    // SESSION steps only between pairs: Video and Looping, Burst and Time Lapse.
    const QString session = QStringLiteral("GOPRO4 SESSION");
    for (bool fw : {false, true}) {
        auto row = [&](const char* current, const char* key, const char* value, int index) {
            QTest::addRow("SESSION %s fw%d", current, fw ? 2 : 1)
                << session << fw << QString(current) << QString(key) << QString(value) << index;
        };
        row("Video", "VIDEO_SUB", "Looping", 3);
        row("Looping", "VIDEO_SUB", "Video", 0);
        row("Burst", "MULTI_SUB", "Time Lapse", 1);
        row("Time Lapse", "MULTI_SUB", "Burst", 0);
        // A SESSION's photo sub-modes and night lapse are not stepped.
        row("Single", "", "", 0);
        row("Continuous", "", "", 0);
        row("Night", "", "", 0);
        row("Night Lapse", "", "", 0);
        row("Video + Photo", "", "", 0);
    }
    // HERO3 names, including the "+" spelling, and unknown models never step; these rows use old
    // firmware only.
    for (const char* model : {"GOPRO3 BLACK", "GOPRO3+BLACK", "GOPRO3 WHITE", "X"})
        QTest::addRow("%s does not step", model) << QString(model) << false << "Video" << "" << "" << 0;
}

void tst_remote_rules::subModeStep()
{
    QFETCH(QString, model);
    QFETCH(bool, newFirmware);
    QFETCH(QString, current);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, index);
    const SubModeStep step = hero4SubModeStep(model, newFirmware, current);
    // A step must be found exactly when the row gives a key. On a miss, key, value and index are
    // not checked.
    QCOMPARE(step.found, !key.isEmpty());
    if (!step.found)
        return;
    QCOMPARE(step.key, key);
    QCOMPARE(step.value, value);
    QCOMPARE(step.index, index);
}

void tst_remote_rules::subModeIndex_data()
{
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<int>("index");
    // The index is the position within the mode's cycle, the same numbers as in the step rows.
    // Matching is case-sensitive, so "video" and the empty string give -1.
    const QList<QPair<const char*, int>> rows = {
        {"Video", 0},        {"Single", 0},     {"Burst", 0},       {"Time Lapse Video", 1}, {"Continuous", 1},
        {"Time Lapse", 1},   {"Video + Photo", 2}, {"Night", 2},   {"Night Lapse", 2},      {"Looping", 3},
        {"X", -1},           {"", -1},          {"video", -1},
    };
    for (const auto& row : rows)
        QTest::addRow("%s", row.first) << QString(row.first) << row.second;
}

void tst_remote_rules::subModeIndex()
{
    QFETCH(QString, subMode);
    QFETCH(int, index);
    QCOMPARE(hero4SubModeIndex(subMode), index);
}

void tst_remote_rules::displayModeCycle_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("previewStatus");
    QTest::addColumn<int>("sdCard");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("recording");
    QTest::addColumn<bool>("previewShown");
    QTest::addColumn<int>("to");

    // Mode 0 goes to 1 only with preview status 1; statuses 0, 2, 3 and 4 skip straight to 2.
    QTest::newRow("0 with the live picture") << 0 << 1 << 1 << "ON" << "X" << true << 1;
    for (int status : {0, 2, 3, 4})
        QTest::addRow("0 without the live picture, status %d", status) << 0 << status << 1 << "ON" << "X" << true << 2;
    QTest::newRow("1") << 1 << 1 << 1 << "ON" << "X" << true << 2;
    QTest::newRow("2") << 2 << 2 << 1 << "ON" << "X" << false << 3;
    // Mode 3 goes to playback (4) with card 1 or 5, power "ON" and recording "X". No card, power
    // "OFF" or unknown, or recording "O" sends it to 5 instead.
    QTest::newRow("3 to playback") << 3 << 2 << 1 << "ON" << "X" << false << 4;
    QTest::newRow("3 card full still plays back") << 3 << 2 << 5 << "ON" << "X" << false << 4;
    QTest::newRow("3 no card") << 3 << 2 << 0 << "ON" << "X" << false << 5;
    QTest::newRow("3 camera off") << 3 << 2 << 1 << "OFF" << "X" << false << 5;
    QTest::newRow("3 camera unknown") << 3 << 2 << 1 << "X" << "X" << false << 5;
    QTest::newRow("3 recording") << 3 << 2 << 1 << "ON" << "O" << false << 5;
    // Mode 4 stays at 4 in the row with status 1 and the preview shown, and moves to 5 with status
    // 2 and no preview.
    QTest::newRow("4 with a grid video") << 4 << 1 << 1 << "ON" << "X" << true << 4;
    QTest::newRow("4 without") << 4 << 2 << 1 << "ON" << "X" << false << 5;
    // Mode 5 wraps to 0.
    QTest::newRow("5") << 5 << 2 << 1 << "ON" << "X" << false << 0;
}

void tst_remote_rules::displayModeCycle()
{
    QFETCH(int, from);
    QFETCH(int, previewStatus);
    QFETCH(int, sdCard);
    QFETCH(QString, power);
    QFETCH(QString, recording);
    QFETCH(bool, previewShown);
    QFETCH(int, to);
    DisplayState state;
    state.mode = from;
    state.previewStatus = previewStatus;
    state.sdCard = sdCard;
    state.power = power;
    state.recording = recording;
    state.previewShown = previewShown;
    QCOMPARE(nextDisplayMode(state), to);
}

void tst_remote_rules::captureLed_data()
{
    QTest::addColumn<bool>("hero4");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<LedPattern>("pattern");

    const LedPattern video = led(LedPattern::Video);
    // A single 100 ms flash for single photos; video has no timing.
    const LedPattern flash = led(LedPattern::Flash, 100);
    // The burst ms is the rate's seconds divided by its shot count and truncated: 1000/3 gives
    // 333, 2000/30 gives 66, and 3000/30 gives 100.
    const QList<QPair<const char*, LedPattern>> bursts = {
        {"3P / 1Sec", led(LedPattern::Burst, 333, 3)},   {"5P / 1Sec", led(LedPattern::Burst, 200, 5)},
        {"10P / 1Sec", led(LedPattern::Burst, 100, 10)}, {"10P / 2Sec", led(LedPattern::Burst, 200, 10)},
        {"30P / 1Sec", led(LedPattern::Burst, 33, 30)},  {"30P / 2Sec", led(LedPattern::Burst, 66, 30)},
        {"30P / 3Sec", led(LedPattern::Burst, 100, 30)},
    };
    const QList<QPair<const char*, int>> lapses = {{"0.5Sec", 500},   {"1Sec", 1000},   {"2Sec", 2000},
                                                   {"5Sec", 5000},    {"10Sec", 10000}, {"30Sec", 30000},
                                                   {"60Sec", 60000}};
    // Night-lapse "Cont" maps to a 1000 ms interval.
    const QList<QPair<const char*, int>> nights = {
        {"Cont", 1000},   {"4Sec", 4000},   {"5Sec", 5000},   {"10Sec", 10000}, {"20Sec", 20000},   {"30Sec", 30000},
        {"1Min", 60000},  {"2Min", 120000}, {"5Min", 300000}, {"30Min", 1800000}, {"60Min", 3600000}};

    // HERO3 family, by mode.
    QTest::newRow("H3 VIDEO") << false << "VIDEO" << "" << video;
    QTest::newRow("H3 PHOTO") << false << "PHOTO" << "" << flash;
    for (const auto& burst : bursts)
        QTest::addRow("H3 BURST %s", burst.first) << false << "BURST" << QString(burst.first) << burst.second;
    for (const auto& lapse : lapses)
        QTest::addRow("H3 TIMELAPSE %s", lapse.first)
            << false << "TIMELAPSE" << QString(lapse.first) << led(LedPattern::Interval, lapse.second);
    // An unknown rate text leaves the LED unchanged.
    QTest::newRow("H3 BURST unknown rate") << false << "BURST" << "undefined" << led(LedPattern::Unchanged);
    QTest::newRow("H3 SETTING") << false << "SETTING" << "" << led(LedPattern::Unchanged);
    // HERO3 reads mode names only, so a HERO4 sub-mode text changes nothing; the last HERO4 row
    // checks the reverse.
    QTest::newRow("H3 sub-mode text") << false << "Video" << "" << led(LedPattern::Unchanged);

    // HERO4, by sub-mode.
    for (const char* sub : {"Video", "Time Lapse Video", "Video + Photo", "Looping"})
        QTest::addRow("H4 %s", sub) << true << QString(sub) << "" << video;
    for (const char* sub : {"Single", "Night"})
        QTest::addRow("H4 %s", sub) << true << QString(sub) << "" << flash;
    // Continuous takes only the first three burst rates, the 1Sec ones; 10P / 2Sec leaves the LED
    // unchanged.
    for (int i = 0; i < 3; ++i)
        QTest::addRow("H4 Continuous %s", bursts[i].first) << true << "Continuous" << QString(bursts[i].first)
                                                           << bursts[i].second;
    QTest::newRow("H4 Continuous 10P / 2Sec") << true << "Continuous" << "10P / 2Sec" << led(LedPattern::Unchanged);
    for (const auto& burst : bursts)
        QTest::addRow("H4 Burst %s", burst.first) << true << "Burst" << QString(burst.first) << burst.second;
    for (const auto& lapse : lapses)
        QTest::addRow("H4 Time Lapse %s", lapse.first)
            << true << "Time Lapse" << QString(lapse.first) << led(LedPattern::Interval, lapse.second);
    for (const auto& night : nights)
        QTest::addRow("H4 Night Lapse %s", night.first)
            << true << "Night Lapse" << QString(night.first) << led(LedPattern::Interval, night.second);
    QTest::newRow("H4 mode text") << true << "VIDEO" << "" << led(LedPattern::Unchanged);
}

void tst_remote_rules::captureLed()
{
    QFETCH(bool, hero4);
    QFETCH(QString, mode);
    QFETCH(QString, rate);
    QFETCH(LedPattern, pattern);
    const LedPattern got = remote_rules::captureLed(hero4, mode, rate);
    // On failure the message shows the kind, ms and count actually returned.
    QVERIFY2(got == pattern, qPrintable(QString("kind %1 ms %2 count %3").arg(got.kind).arg(got.ms).arg(got.count)));
}

void tst_remote_rules::endOfRecordLed_data()
{
    QTest::addColumn<bool>("hero4");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<LedPattern>("pattern");
    // A toggle every 100 ms, three times or once; Steady and Unchanged carry no timing.
    const LedPattern three = led(LedPattern::Toggle, 100, 3);
    const LedPattern one = led(LedPattern::Toggle, 100, 1);
    const LedPattern steady = led(LedPattern::Steady);
    const LedPattern unchanged = led(LedPattern::Unchanged);
    QTest::newRow("H3 VIDEO") << false << "VIDEO" << "" << three;
    QTest::newRow("H3 TIMELAPSE") << false << "TIMELAPSE" << "" << three;
    QTest::newRow("H3 PHOTO") << false << "PHOTO" << "" << steady;
    QTest::newRow("H3 BURST") << false << "BURST" << "" << one;
    QTest::newRow("H3 SETTING") << false << "SETTING" << "" << unchanged;
    // HERO4 chooses by mode for video and photo, and by sub-mode under MULTISHOT: Burst toggles
    // once, both lapses three times, and any other sub-mode leaves the LED unchanged.
    QTest::newRow("H4 VIDEO") << true << "VIDEO" << "Looping" << three;
    QTest::newRow("H4 PHOTO") << true << "PHOTO" << "Night" << steady;
    QTest::newRow("H4 MULTISHOT Burst") << true << "MULTISHOT" << "Burst" << one;
    QTest::newRow("H4 MULTISHOT Time Lapse") << true << "MULTISHOT" << "Time Lapse" << three;
    QTest::newRow("H4 MULTISHOT Night Lapse") << true << "MULTISHOT" << "Night Lapse" << three;
    QTest::newRow("H4 MULTISHOT other") << true << "MULTISHOT" << "" << unchanged;
    QTest::newRow("H4 SETTING") << true << "SETTING" << "" << unchanged;
}

void tst_remote_rules::endOfRecordLed()
{
    QFETCH(bool, hero4);
    QFETCH(QString, mode);
    QFETCH(QString, subMode);
    QFETCH(LedPattern, pattern);
    QVERIFY(remote_rules::endOfRecordLed(hero4, mode, subMode) == pattern);
}

// No application object is created, because these rules are plain functions with no widgets.
QTEST_APPLESS_MAIN(tst_remote_rules)
#include "tst_remote_rules.moc"
