// The main window's camera snapshot and the texts composed from it for the
// display (counts, remaining time or pictures, record time, settings lines),
// for a table of camera states, straight from the camera's status table.
#include "camera.h"
#include "camera_test_state.h"
#include "status_feed.h"

#include <QtTest>

using namespace camera_test_state;

namespace {

// Checks the status feed, which turns a camera's raw status entries into display fields and texts.
// Each test sets a model, mode and sub-mode, writes status entries, then runs one refresh and
// compares the filled cameraInfo and overlay_texts. Feed bundles what refresh reads and writes. It
// starts with isHero4 at -1 and subMode at -7, so a test can tell whether refresh wrote them. Feed
// is passed by value and returned, so a test can hand the previous result back in and check which
// fields a later refresh leaves alone.
struct Feed {
    cameraInfo info;
    status_feed::overlay_texts texts;
    int isHero4 = -1;
    int subMode = -7;  // left alone unless a HERO4 sub-mode is known
};

// The camera of one model and mode, everything else unreported.
bool prepare(camera& c, const QString& model, const QString& mode, const QString& subMode = QString())
{
    // Returns false if the camera does not accept the model, mode or sub-mode, which each caller
    // turns into a test failure.
    return setCameraState(c, model, mode, subMode);
}

// Only model and mode are copied from the camera before status_feed::refresh runs; every other
// field comes from refresh or from the Feed passed in.
Feed refresh(const camera& c, Feed feed = Feed())
{
    feed.info.m_cameraModel = c.getCurrentModel();
    feed.info.m_camMode = c.getCurrentMode();
    status_feed::refresh(c, feed.info, feed.texts, feed.isHero4, feed.subMode);
    return feed;
}

}  // namespace

class tst_status_feed : public QObject {
    Q_OBJECT

private slots:
    void hero4Texts_data();
    void hero4Texts();
    void hero4MultiShotTime();
    void hero4SubModeIndex();
    void hero3Texts_data();
    void hero3Texts();
    void hero3TimelapseText_data();
    void hero3TimelapseText();
    void hero3SettingLines();
    void familyFieldsKeepTheirValues();
    void recordTimeStaysInOtherModes();
};

void tst_status_feed::hero4Texts_data()
{
    QTest::addColumn<int>("cardState");  // status entry of the card
    QTest::addColumn<int>("cardIn");      // what the camera reads from it
    QTest::addColumn<QString>("videoCount");
    QTest::addColumn<QString>("photoCount");
    QTest::addColumn<QString>("videoRemain");
    QTest::addColumn<QString>("photoRemain");

    // A card state of 0 reads as 1 (card in), 2 as 0 (none), 1 as 5 (full), and 3 as 6, which
    // still shows the plain counts. Counts are padded to four digits, so 12 becomes "0012". The
    // 125 of remaining video splits as 2*60+5 into "02:05".
    QTest::newRow("card in") << 0 << 1 << "0012"
                             << "0345"
                             << "02:05"
                             << "0999";
    // Without a card, counts show dashes and both remaining texts show "NO CARD!".
    QTest::newRow("no card") << 2 << 0 << "-----"
                             << "-----"
                             << "NO CARD!"
                             << "NO CARD!";
    // A full card marks only the counts; the remaining texts still show the numbers.
    QTest::newRow("card full") << 1 << 5 << "FULL!"
                               << "FULL!"
                               << "02:05"
                               << "0999";
    QTest::newRow("another card state") << 3 << 6 << "0012"
                                        << "0345"
                                        << "02:05"
                                        << "0999";
}

void tst_status_feed::hero4Texts()
{
    QFETCH(int, cardState);
    QFETCH(int, cardIn);
    QFETCH(QString, videoCount);
    QFETCH(QString, photoCount);
    QFETCH(QString, videoRemain);
    QFETCH(QString, photoRemain);
    camera c;
    QVERIFY(prepare(c, "GOPRO4 BLACK", "VIDEO", "Video"));
    A::set(c, camera::TAP_CARD_STATE, quint16(cardState));
    A::set(c, camera::TAP_BATTERY, 2);
    A::set(c, camera::TAP_RECORDING, 1);
    A::set(c, camera::TAP_REC_TIME_TOTAL, 3725);
    A::set(c, camera::TAP_REMAINING_VIDEO, 125);
    A::set(c, camera::TAP_VIDEO_COUNT, 12);
    A::set(c, camera::TAP_PHOTO_COUNT, 345);
    A::set(c, camera::TAP_REMAINING_PHOTOS, 999);
    // Proves the card state was reported as intended before the feed is checked.
    QCOMPARE(c.getIsSdcardIn(), cardIn);

    const Feed feed = refresh(c);
    QCOMPARE(feed.isHero4, 1);
    QCOMPARE(feed.info.m_camBattery, 2);
    QCOMPARE(feed.info.m_sdCardState, cardIn);
    QCOMPARE(feed.info.m_isRecording, 1);
    // The total record time of 3725 seconds splits into 1 hour, 2 minutes and 5 seconds.
    QCOMPARE(feed.info.m_recHour, 1);
    QCOMPARE(feed.info.m_recMinute, 2);
    QCOMPARE(feed.info.m_recSecond, 5);
    QCOMPARE(feed.info.m_remainHigh, 2);
    QCOMPARE(feed.info.m_remainLow, 5);
    QCOMPARE(feed.texts.m_recTimeText, QString("01:02:05"));
    QCOMPARE(feed.texts.m_videoCountText, videoCount);
    QCOMPARE(feed.texts.m_photoCountText, photoCount);
    QCOMPARE(feed.texts.m_videoRemainText, videoRemain);
    QCOMPARE(feed.texts.m_photoRemainText, photoRemain);
    QCOMPARE(feed.info.m_subMode, QString("Video"));
    QCOMPARE(feed.info.m_videoWindow, c.getCurrentVideoWindow());
    QCOMPARE(feed.texts.m_photoSettingText, c.getCurrentPhotoWindow());
    QCOMPARE(feed.texts.m_multiSettingText, c.getCurrentMultiWindow());
}

void tst_status_feed::hero4MultiShotTime()
{
    camera c;
    QVERIFY(prepare(c, "GOPRO4 SILVER", "MULTISHOT", "Time Lapse"));
    A::set(c, camera::TAP_REC_TIME_TOTAL, 10);
    // In MULTISHOT the record time comes from TAP_STATUS_49, so the 10 in the total entry must not
    // show.
    A::set(c, camera::TAP_STATUS_49, 3725);
    const Feed feed = refresh(c);
    QCOMPARE(feed.texts.m_recTimeText, QString("01:02:05"));
    QCOMPARE(feed.info.m_recSecond, 5);
}

void tst_status_feed::hero4SubModeIndex()
{
    camera c;
    QVERIFY(prepare(c, "GOPRO4 SESSION", "MULTISHOT", "Night Lapse"));
    // Each refresh starts from a fresh Feed, so the -7 after the unknown sub-mode shows that
    // refresh did not write the index at all.
    QCOMPARE(refresh(c).subMode, 2);
    QVERIFY(prepare(c, "GOPRO4 BLACK", "VIDEO", "Looping"));
    QCOMPARE(refresh(c).subMode, 3);
    // An unknown sub-mode leaves the index as it was.
    A::set(c, camera::TAP_CURRENT_SUBMODE, 200);
    QCOMPARE(refresh(c).subMode, -7);
}

void tst_status_feed::hero3Texts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("photos");
    QTest::addColumn<int>("remainVideo");
    QTest::addColumn<int>("remainPhotos");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("videoCount");
    QTest::addColumn<QString>("videoRemain");
    QTest::addColumn<QString>("photoRemain");

    // 62 minutes and 5 seconds give "01:02:05", since minutes are split into hours and minutes.
    QTest::newRow("card in") << "GOPRO3 BLACK" << 12 << 345 << 125 << 999 << 62 << 5 << "0012"
                             << "02:05"
                             << "0999";
    // 65535 in either count entry counts as unreported and is taken as no card, whichever count it
    // is.
    QTest::newRow("no card: videos unreported")
        << "GOPRO3 BLACK" << 65535 << 345 << 125 << 999 << 62 << 5 << "-----"
        << "NO CARD!"
        << "NO CARD!";
    QTest::newRow("no card: pictures unreported")
        << "GOPRO3+SILVER" << 12 << 65535 << 125 << 999 << 62 << 5 << "-----"
        << "NO CARD!"
        << "NO CARD!";
    // With nothing left for video or pictures the counts read "FULL", without the exclamation mark
    // the HERO4 texts use.
    QTest::newRow("full: nothing left, a time part 0")
        << "GOPRO3+BLACK" << 0 << 7 << 0 << 0 << 0 << 9 << "FULL"
        << "00:00"
        << "0000";
    // Three pictures left is enough to keep the counts as numbers, even with no video time left.
    QTest::newRow("not full: pictures left") << "GOPRO3+BLACK" << 0 << 7 << 0 << 3 << 0 << 9 << "0000"
                                             << "00:00"
                                             << "0003";
    // A WHITE with 61 recorded minutes still reads "FULL" once nothing is left.
    QTest::newRow("WHITE full: card in, nothing left")
        << "GOPRO3 WHITE" << 4 << 7 << 0 << 0 << 61 << 1 << "FULL"
        << "00:00"
        << "0000";
    QTest::newRow("WHITE room left") << "GOPRO3 WHITE" << 4 << 7 << 0 << 1 << 0 << 0 << "0004"
                                     << "00:00"
                                     << "0001";
}

void tst_status_feed::hero3Texts()
{
    QFETCH(QString, model);
    QFETCH(int, videos);
    QFETCH(int, photos);
    QFETCH(int, remainVideo);
    QFETCH(int, remainPhotos);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, videoCount);
    QFETCH(QString, videoRemain);
    QFETCH(QString, photoRemain);
    camera c;
    QVERIFY(prepare(c, model, "VIDEO"));
    // A card error of 0 is set, so only the count entries decide between card in, no card and
    // full.
    A::set(c, camera::TAP_CARD_ERROR, 0);
    A::set(c, camera::TAP_BATTERY, 3);
    A::set(c, camera::TAP_RECORDING, 1);
    A::set(c, camera::TAP_VIDEO_COUNT, quint16(videos));
    A::set(c, camera::TAP_PHOTO_COUNT, quint16(photos));
    A::set(c, camera::TAP_REMAINING_VIDEO, quint16(remainVideo));
    A::set(c, camera::TAP_REMAINING_PHOTOS, quint16(remainPhotos));
    A::set(c, camera::TAP_REC_TIME_MINUTES, quint16(minutes));
    A::set(c, camera::TAP_REC_TIME_SECONDS, quint16(seconds));

    const Feed feed = refresh(c);
    QCOMPARE(feed.isHero4, 0);
    QCOMPARE(feed.info.m_camBattery, 3);
    QCOMPARE(feed.texts.m_videoCountText, videoCount);
    // For no card or full, the photo count shows the same text as the video count. Otherwise it is
    // the picture count padded to four digits.
    const bool special = videoCount == "FULL" || videoCount == "-----";
    QCOMPARE(feed.texts.m_photoCountText, special ? videoCount : QString::asprintf("%04d", photos));
    QCOMPARE(feed.texts.m_videoRemainText, videoRemain);
    QCOMPARE(feed.texts.m_photoRemainText, photoRemain);
    QCOMPARE(feed.texts.m_recTimeText, QString::asprintf("%02d:%02d:%02d", minutes / 60, minutes % 60, seconds));
}

void tst_status_feed::hero3TimelapseText_data()
{
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("text");
    // Intervals up to two seconds show the interval itself, with a space before "Sec".
    QTest::newRow("0.5Sec") << "0.5Sec"
                            << "0.5 Sec";
    QTest::newRow("1Sec") << "1Sec"
                          << "1 Sec";
    QTest::newRow("2Sec") << "2Sec"
                          << "2 Sec";
    // Longer intervals show the seconds counter.
    for (const char* interval : {"5Sec", "10Sec", "30Sec", "60Sec"})
        QTest::addRow("%s", interval) << QString(interval) << "7 Sec";
}

void tst_status_feed::hero3TimelapseText()
{
    QFETCH(QString, interval);
    QFETCH(QString, text);
    camera c;
    QVERIFY(prepare(c, "GOPRO3 BLACK", "TIMELAPSE"));
    // Picks the interval by its text rather than by a raw status value.
    QVERIFY(setByText(c, camera::TAP_MULTI_TIMELAPSE_INTERVAL, interval,
                      [&c] { return c.getCurrentMultiTimelapseSettings(); }));
    A::set(c, camera::TAP_REC_TIME_SECONDS, 7);
    const Feed feed = refresh(c);
    // The interval text is copied as the camera reports it, with no space added.
    QCOMPARE(feed.info.m_h3Timelapse, interval);
    QCOMPARE(feed.texts.m_recTimeText, text);
}

void tst_status_feed::hero3SettingLines()
{
    camera c;
    QVERIFY(prepare(c, "GOPRO3 BLACK", "PHOTO"));
    const Feed feed = refresh(c);
    const QString photo = c.getCurrentPhotoSettings();
    QVERIFY(!c.getCurrentContinuousSettings().isEmpty());
    // Each HERO3 settings line is the photo resolution, then " / ", then the rate of that shooting
    // kind.
    QCOMPARE(feed.texts.m_photoSettingText, photo + " / " + c.getCurrentContinuousSettings());
    QCOMPARE(feed.texts.m_burstSettingText, photo + " / " + c.getCurrentMultiBurstSettings());
    QCOMPARE(feed.texts.m_timelapseSettingText, photo + " / " + c.getCurrentMultiTimelapseSettings());

    // No continuous-rate text: the photo line is the resolution alone.
    camera unknown;
    const Feed none = refresh(unknown);
    QVERIFY(none.info.m_h3Continuous.isEmpty());
    QCOMPARE(none.texts.m_photoSettingText, none.info.m_photoWindow);
    QVERIFY(!none.texts.m_photoSettingText.contains(" / "));
}

void tst_status_feed::familyFieldsKeepTheirValues()
{
    camera c;
    QVERIFY(prepare(c, "GOPRO3 BLACK", "VIDEO"));
    Feed feed = refresh(c);
    // Refuses an empty burst text, since an empty value would not show that it was kept.
    const QString h3Burst = feed.info.m_h3Burst;
    QVERIFY(!h3Burst.isEmpty());
    // A value the camera does not report, used to show that the HERO4 refresh overwrites this
    // field.
    feed.info.m_videoSubMode = "kept";
    // A HERO4 now: the HERO3-only fields keep the old camera's texts, the
    // HERO4 ones are filled.
    QVERIFY(prepare(c, "GOPRO4 BLACK", "VIDEO", "Video"));
    feed = refresh(c, feed);
    // The HERO3 burst text survives because the HERO4 refresh does not write it.
    QCOMPARE(feed.info.m_h3Burst, h3Burst);
    QCOMPARE(feed.info.m_videoSubMode, c.getCurrentVideoSubMode());
}

void tst_status_feed::recordTimeStaysInOtherModes()
{
    camera c;
    QVERIFY(prepare(c, "GOPRO4 BLACK", "VIDEO", "Video"));
    A::set(c, camera::TAP_REC_TIME_TOTAL, 61);
    Feed feed = refresh(c);
    // 61 seconds split as 0 hours, 1 minute and 1 second.
    QCOMPARE(feed.texts.m_recTimeText, QString("00:01:01"));
    QVERIFY(prepare(c, "GOPRO4 BLACK", "PHOTO", "Single"));
    A::set(c, camera::TAP_REC_TIME_TOTAL, 3725);
    // Passes the video-mode feed back in, so an unchanged text shows that PHOTO mode does not
    // update the record time.
    feed = refresh(c, feed);
    QCOMPARE(feed.texts.m_recTimeText, QString("00:01:01"));
}

QTEST_GUILESS_MAIN(tst_status_feed)
#include "tst_status_feed.moc"
