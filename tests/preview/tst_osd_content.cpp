// The rules of the on-screen display, for a table of camera states: the top
// text (recording time or capacity), the mode icon, the settings line, the
// Wi-Fi and battery pictures, the effect icons as each painter shows them,
// what the preview's own labels hide while the camera is off or in its
// playback and setting modes, and the card check.  Every expected value is
// written from the display's rules, not taken from the code.
#include "camera.h"
#include "osd_content.h"
#include "preview_test_support.h"

#include <QtTest>

using namespace preview_test;
using C = camera;

namespace {

// Resource path prefix shared by every picture the display can name; pic() builds full paths from
// it, so a row's expected picture and the content field compare as whole strings.
const QString P = QStringLiteral(":/preview/resource/preview/");

// Turns a short picture name from a data table into the full resource path that osd::content
// holds, so tables can list bare names such as "hero4_mode_video_normal".
QString pic(const QString& name)
{
    // An empty name stays an empty QString instead of becoming P + ".png", so a row that expects
    // no picture matches a field left empty; e.g. pic("") is "" while
    // pic("preview_wifi_network_lv3") is
    // ":/preview/resource/preview/preview_wifi_network_lv3.png".
    return name.isEmpty() ? QString() : P + name + QStringLiteral(".png");
}

// HERO4 card codes of the status (status "33"): 2 no card, 1 full, 3 error,
// 0 a card.
constexpr int kH4NoCard = 2, kH4Full = 1, kH4Error = 3, kH4Card = 0;

}  // namespace

// Data-driven QtTest case: each slot ending in _data fills a table of rows, then QtTest runs the
// slot of the same name once per row, and that slot reads the row's columns with QFETCH.
class tst_osd_content : public QObject {
    Q_OBJECT

private slots:
    void topText_data();
    void topText();
    void modeIcon_data();
    void modeIcon();
    void bottomText_data();
    void bottomText();
    void levels_data();
    void levels();
    void effects_data();
    void effects();
    void widgetHidesCameraParts_data();
    void widgetHidesCameraParts();
    void cardCheck_data();
    void cardCheck();

private:
    TestRoot m_root;
    // One camera object serves every row of every test function, so each test function starts with
    // setState on it to give the model, mode, sub-mode, recording flag and the status fields it
    // reads before any display value is taken.
    camera m_camera;
};

// ---- rule 2: the top text ---------------------------------------------------------

void tst_osd_content::topText_data()
{
    // Columns match by position with the values each newRow streams below, so adding a column
    // means adding a value to every row in the same place.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QString>("interval");  // HERO3 time-lapse interval text, empty: unset
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("text");

    // h4Counts below is a card in place (kH4Card) with 12 photos, 340 photos left, 4 videos and
    // 125 of video left; each HERO4 row starts from it.
    const QString h4 = "GOPRO4 BLACK";
    // Photo count 12, remaining photos 340 unless a row says otherwise.
    const Entries h4Counts = {{C::TAP_CARD_STATE, kH4Card},
                              {C::TAP_PHOTO_COUNT, 12},
                              {C::TAP_REMAINING_PHOTOS, 340},
                              {C::TAP_VIDEO_COUNT, 4},
                              {C::TAP_REMAINING_VIDEO, 125}};
    // Returns a copy of base with the row's entries appended, so rows share h4Counts without
    // changing it; a field already in base, such as the card state, then appears twice with the
    // row's value last.
    auto with = [](Entries base, const Entries& more) {
        base += more;
        return base;
    };

    // The three card states decide the text before mode or recording do, as the recording row
    // below shows: a running clock of 10 still gives "No Card".
    QTest::newRow("HERO4 no card") << h4 << "VIDEO"
                                   << "Video" << false << ""
                                   << with(h4Counts, {{C::TAP_CARD_STATE, kH4NoCard}}) << "No Card";
    QTest::newRow("HERO4 card full") << h4 << "PHOTO"
                                     << "Single" << false << ""
                                     << with(h4Counts, {{C::TAP_CARD_STATE, kH4Full}}) << "SD Full";
    QTest::newRow("HERO4 card error")
        << h4 << "MULTISHOT"
        << "Burst" << false << "" << with(h4Counts, {{C::TAP_CARD_STATE, kH4Error}}) << "SD Error";
    QTest::newRow("HERO4 no card wins while recording")
        << h4 << "VIDEO"
        << "Video" << true << ""
        << with(h4Counts, {{C::TAP_CARD_STATE, kH4NoCard}, {C::TAP_REC_TIME_TOTAL, 10}}) << "No Card";
    // Idle video ignores the elapsed field of 3725 and shows 00:00:00; after the bar comes the
    // remaining video 125 split into sixties, 2 × 60 + 5, so 02:05.
    QTest::newRow("HERO4 video idle: zeros and the remaining video")
        << h4 << "VIDEO"
        << "Video" << false << "" << with(h4Counts, {{C::TAP_REC_TIME_TOTAL, 3725}}) << "00:00:00 | 02:05";
    // Recording, 3725 s is 3600 + 120 + 5, giving 01:02:05; the remaining video 61 is 1 × 60 + 1,
    // so 01:01.
    QTest::newRow("HERO4 video recording 1 h 2 min 5 s")
        << h4 << "VIDEO"
        << "Video" << true << ""
        << with(h4Counts, {{C::TAP_REC_TIME_TOTAL, 3725}, {C::TAP_REMAINING_VIDEO, 61}})
        << "01:02:05 | 01:01";
    // Looping is a video sub-mode and uses the same clock: 59 s reads 00:00:59 while the remaining
    // video stays 02:05.
    QTest::newRow("HERO4 looping recording")
        << h4 << "VIDEO"
        << "Looping" << true << "" << with(h4Counts, {{C::TAP_REC_TIME_TOTAL, 59}}) << "00:00:59 | 02:05";
    // Burst shows photo count | remaining photos whether or not it is shooting, so the next row
    // expects the same text.
    QTest::newRow("HERO4 burst") << h4 << "MULTISHOT"
                                 << "Burst" << false << "" << h4Counts << "12 | 340";
    QTest::newRow("HERO4 burst while shooting") << h4 << "MULTISHOT"
                                                << "Burst" << true << "" << h4Counts << "12 | 340";
    // Status 49 only enters the text while a time lapse runs; idle, a value of 75 is left out.
    QTest::newRow("HERO4 time lapse idle")
        << h4 << "MULTISHOT"
        << "Time Lapse" << false << "" << with(h4Counts, {{C::TAP_STATUS_49, 75}}) << "12 | 340";
    // Running, 75 is cut to its seconds, 75 − 60 = 15, which goes between the photo count and the
    // remaining photos.
    QTest::newRow("HERO4 time lapse running: countdown seconds")
        << h4 << "MULTISHOT"
        << "Time Lapse" << true << "" << with(h4Counts, {{C::TAP_STATUS_49, 75}}) << "12 | 15 | 340";
    // Idle night lapse also drops status 49, even at 3725.
    QTest::newRow("HERO4 night lapse idle")
        << h4 << "MULTISHOT"
        << "Night Lapse" << false << "" << with(h4Counts, {{C::TAP_STATUS_49, 3725}}) << "12 | 340";
    // Running night lapse shows minutes and seconds: 3725 s is 62 min 5 s, and the minutes past
    // the hour, 62 − 60 = 2, give 02:05.
    QTest::newRow("HERO4 night lapse running: minutes and seconds")
        << h4 << "MULTISHOT"
        << "Night Lapse" << true << "" << with(h4Counts, {{C::TAP_STATUS_49, 3725}}) << "12 | 02:05 | 340";
    // Photo, playback and the Session's setting mode all fall back to photo count | remaining
    // photos.
    QTest::newRow("HERO4 photo") << h4 << "PHOTO"
                                 << "Night" << false << "" << h4Counts << "12 | 340";
    QTest::newRow("HERO4 playback") << h4 << "PLAYBACK"
                                    << "" << false << "" << h4Counts << "12 | 340";
    QTest::newRow("HERO4 Session setting") << "GOPRO4 SESSION"
                                           << "SETTING"
                                           << "" << false << "" << h4Counts << "12 | 340";

    // HERO3 rows report the card through the card error field and keep the clock in separate hour,
    // minute and second fields; h3Counts is a card without error and the clock at zero.
    const QString h3 = "GOPRO3 BLACK";
    // A card: counts and remaining values reported; clock 0:00:00.
    const Entries h3Counts = {{C::TAP_CARD_ERROR, 0},       {C::TAP_REMAINING_VIDEO, 125},
                              {C::TAP_VIDEO_COUNT, 4},      {C::TAP_REMAINING_PHOTOS, 340},
                              {C::TAP_PHOTO_COUNT, 12},     {C::TAP_REC_TIME_BYTE12, 0},
                              {C::TAP_REC_TIME_MINUTES, 0}, {C::TAP_REC_TIME_SECONDS, 0}};
    QTest::newRow("HERO3 card error")
        << h3 << "VIDEO"
        << "" << false << "" << with(h3Counts, {{C::TAP_CARD_ERROR, 1}}) << "SD Error";
    // A count of 0xFFFF counts as unreported; either the video or the photo count alone being
    // 0xFFFF gives "No Card".
    QTest::newRow("HERO3 no card: video count unreported")
        << h3 << "VIDEO"
        << "" << false << "" << with(h3Counts, {{C::TAP_VIDEO_COUNT, 0xFFFF}}) << "No Card";
    QTest::newRow("HERO3 no card: photo count unreported")
        << h3 << "PHOTO"
        << "" << false << "" << with(h3Counts, {{C::TAP_PHOTO_COUNT, 0xFFFF}}) << "No Card";
    // For a HERO3 Black the card is full only when all three hold: no videos, a clock second above
    // zero and no photos left; the next two rows each break one condition and get the counts
    // instead.
    QTest::newRow("HERO3 Black full: no photos left after a capture")
        << h3 << "PHOTO"
        << "" << false << ""
        << with(h3Counts,
                {{C::TAP_VIDEO_COUNT, 0}, {C::TAP_REC_TIME_SECONDS, 5}, {C::TAP_REMAINING_PHOTOS, 0}})
        << "SD Full";
    QTest::newRow("HERO3 Black not full: clock seconds 0")
        << h3 << "PHOTO"
        << "" << false << "" << with(h3Counts, {{C::TAP_VIDEO_COUNT, 0}, {C::TAP_REMAINING_PHOTOS, 0}})
        << "12 | 0";
    QTest::newRow("HERO3 Black not full: both counts non-zero")
        << h3 << "PHOTO"
        << "" << false << "" << with(h3Counts, {{C::TAP_REC_TIME_SECONDS, 5}, {C::TAP_REMAINING_PHOTOS, 0}})
        << "12 | 0";
    // A HERO3 White is full when both remaining video and remaining photos are 0; with 125 of
    // video left the next row shows 12 | 0.
    QTest::newRow("HERO3 White full: no video and no photos left")
        << "GOPRO3 WHITE"
        << "PHOTO"
        << "" << false << "" << with(h3Counts, {{C::TAP_REMAINING_VIDEO, 0}, {C::TAP_REMAINING_PHOTOS, 0}})
        << "SD Full";
    QTest::newRow("HERO3 White not full with video left")
        << "GOPRO3 WHITE"
        << "PHOTO"
        << "" << false << "" << with(h3Counts, {{C::TAP_REMAINING_PHOTOS, 0}}) << "12 | 0";
    // Idle video ignores the clock fields, here 7 minutes, and shows zeros before the remaining
    // video.
    QTest::newRow("HERO3 video idle")
        << h3 << "VIDEO"
        << "" << false << "" << with(h3Counts, {{C::TAP_REC_TIME_MINUTES, 7}}) << "00:00:00 | 02:05";
    // Recording, the hour and minute fields are taken mod 60: 61 gives 01, 62 gives 02, and with 3
    // seconds the clock reads 01:02:03.
    QTest::newRow("HERO3 video recording, hours and minutes mod 60")
        << h3 << "VIDEO"
        << "" << true << ""
        << with(h3Counts,
                {{C::TAP_REC_TIME_BYTE12, 61}, {C::TAP_REC_TIME_MINUTES, 62}, {C::TAP_REC_TIME_SECONDS, 3}})
        << "01:02:03 | 02:05";
    // A running HERO3 time lapse at 0.5 s or 1 s shows the interval itself (0.5, 01) and ignores
    // the clock second of 9; at 5 s the clock second shows instead, 7 reading 07.
    QTest::newRow("HERO3 time lapse 0.5 s running")
        << h3 << "TIMELAPSE"
        << "" << true << "0.5Sec" << with(h3Counts, {{C::TAP_REC_TIME_SECONDS, 9}}) << "12 | 0.5 | 340";
    QTest::newRow("HERO3 time lapse 1 s running")
        << h3 << "TIMELAPSE"
        << "" << true << "1Sec" << with(h3Counts, {{C::TAP_REC_TIME_SECONDS, 9}}) << "12 | 01 | 340";
    QTest::newRow("HERO3 time lapse 5 s running: clock seconds")
        << h3 << "TIMELAPSE"
        << "" << true << "5Sec" << with(h3Counts, {{C::TAP_REC_TIME_SECONDS, 7}}) << "12 | 07 | 340";
    // Idle, the interval is not shown even though the row sets one.
    QTest::newRow("HERO3 time lapse idle") << h3 << "TIMELAPSE"
                                           << "" << false << "0.5Sec" << h3Counts << "12 | 340";
    QTest::newRow("HERO3 burst") << h3 << "BURST"
                                 << "" << false << "" << h3Counts << "12 | 340";
    // The "GOPRO3+BLACK" spelling in playback gives the same counts text as the other HERO3
    // models.
    QTest::newRow("HERO3 playback") << "GOPRO3+BLACK"
                                    << "PLAYBACK"
                                    << "" << false << "" << h3Counts << "12 | 340";
}

// Sets the row's camera state, adds the time-lapse interval only when the row names one, then
// checks top_text directly and through content_for for each painter.
void tst_osd_content::topText()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, subMode);
    QFETCH(bool, recording);
    QFETCH(QString, interval);
    QFETCH(Entries, entries);
    QFETCH(QString, text);
    // A false return fails the row here, before any display text is read.
    QVERIFY(setState(m_camera, model, mode, subMode, recording, entries));
    // The interval goes in after setState; the lambda names the getter that this text belongs to.
    if (!interval.isEmpty())
        QVERIFY(setText(m_camera, interval, [this] { return m_camera.getCurrentTimelapseSettings(); }));
    QCOMPARE(osd::top_text(m_camera), text);
    // Both painters read the same text.
    QCOMPARE(osd::content_for(m_camera, {}, osd::painter::gl).top_text, text);
    QCOMPARE(osd::content_for(m_camera, {}, osd::painter::widget).top_text, text);
}

// ---- rule 1: the mode icon ------------------------------------------------------------

void tst_osd_content::modeIcon_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QString>("simultaneous");  // HERO3 video + photo text, empty: leave
    QTest::addColumn<QString>("looping");       // HERO3 looping text, empty: leave
    QTest::addColumn<QString>("continuous");    // HERO3 continuous text, empty: leave
    QTest::addColumn<QString>("icon");          // empty: no icon

    // HERO4 sub-mode, mode and picture name; each entry yields two rows below.
    const struct {
        const char* sub;
        const char* mode;
        const char* icon;
    } hero4[] = {
        {"Video", "VIDEO", "hero4_mode_video_normal"},
        {"Time Lapse Video", "VIDEO", "hero4_mode_video_timelapse"},
        {"Video + Photo", "VIDEO", "hero4_mode_video_photo"},
        {"Looping", "VIDEO", "hero4_mode_video_looping"},
        {"Single", "PHOTO", "hero4_mode_photo_single"},
        {"Continuous", "PHOTO", "hero4_mode_photo_continuous"},
        {"Night", "PHOTO", "hero4_mode_photo_night"},
        {"Burst", "MULTISHOT", "hero4_mode_multi_burst"},
        {"Time Lapse", "MULTISHOT", "hero4_mode_multi_timelapse"},
        {"Night Lapse", "MULTISHOT", "hero4_mode_multi_nightlapse"},
    };
    for (const auto& row : hero4) {
        // Each sub-mode is tried idle and recording; recording adds ", recording" to the row name
        // and "_rec" to the picture, e.g. "hero4_mode_video_looping_rec".
        for (bool rec : {false, true}) {
            QTest::addRow("HERO4 %s%s", row.sub, rec ? ", recording" : "")
                << "GOPRO4 BLACK" << row.mode << row.sub << rec << ""
                << ""
                << "" << QString(row.icon) + (rec ? "_rec" : "");
        }
    }
    // With no mode the icon is empty, and pic("") keeps the expectation empty too.
    QTest::newRow("HERO4 mode unknown") << "GOPRO4 SILVER"
                                        << ""
                                        << "" << false << ""
                                        << ""
                                        << ""
                                        << "";

    // HERO3 icons follow text settings rather than a sub-mode: a simultaneous value other than OFF
    // gives video + photo even with looping set ("10Sec" over "5Min"), looping other than OFF
    // gives looping, and with both OFF the normal icon.
    const QString h3 = "GOPRO3+BLACK";
    QTest::newRow("HERO3 video") << h3 << "VIDEO"
                                 << "" << false << "OFF"
                                 << "OFF"
                                 << ""
                                 << "hero3_mode_video_normal";
    QTest::newRow("HERO3 video + photo") << h3 << "VIDEO"
                                         << "" << false << "5Sec"
                                         << "OFF"
                                         << ""
                                         << "hero3_mode_video_photo";
    QTest::newRow("HERO3 video + photo wins over looping") << h3 << "VIDEO"
                                                           << "" << true << "10Sec"
                                                           << "5Min"
                                                           << ""
                                                           << "hero3_mode_video_photo_rec";
    QTest::newRow("HERO3 looping") << h3 << "VIDEO"
                                   << "" << false << "OFF"
                                   << "20Min"
                                   << ""
                                   << "hero3_mode_video_looping";
    // On a Black, a continuous setting of "Single" gives the single icon and any rate such as "10P
    // / 1Sec" the continuous one; the Silver rows set no continuous value and still get single.
    QTest::newRow("HERO3+ Black single") << h3 << "PHOTO"
                                         << "" << false << ""
                                         << ""
                                         << "Single"
                                         << "hero3_mode_photo_single";
    QTest::newRow("HERO3+ Black continuous") << h3 << "PHOTO"
                                             << "" << false << ""
                                             << ""
                                             << "10P / 1Sec"
                                             << "hero3_mode_photo_continuous";
    QTest::newRow("HERO3 Black continuous, recording") << "GOPRO3 BLACK"
                                                       << "PHOTO"
                                                       << "" << true << ""
                                                       << ""
                                                       << "3P / 1Sec"
                                                       << "hero3_mode_photo_continuous_rec";
    QTest::newRow("HERO3 Silver photo is single") << "GOPRO3 SILVER"
                                                  << "PHOTO"
                                                  << "" << false << ""
                                                  << ""
                                                  << ""
                                                  << "hero3_mode_photo_single";
    QTest::newRow("HERO3+ Silver photo is single") << "GOPRO3+SILVER"
                                                   << "PHOTO"
                                                   << "" << false << ""
                                                   << ""
                                                   << ""
                                                   << "hero3_mode_photo_single";
    // Burst and time lapse have one icon each, with "_rec" appended while recording.
    QTest::newRow("HERO3 burst") << "GOPRO3 WHITE"
                                 << "BURST"
                                 << "" << false << ""
                                 << ""
                                 << ""
                                 << "hero3_mode_burst";
    QTest::newRow("HERO3 time lapse, recording") << h3 << "TIMELAPSE"
                                                 << "" << true << ""
                                                 << ""
                                                 << ""
                                                 << "hero3_mode_timelapse_rec";
    QTest::newRow("HERO3 mode unknown") << h3 << ""
                                        << "" << false << ""
                                        << ""
                                        << ""
                                        << "";
}

// The optional HERO3 text settings go in after setState, in the order simultaneous, looping,
// continuous, each skipped when its column is empty.
void tst_osd_content::modeIcon()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, subMode);
    QFETCH(bool, recording);
    QFETCH(QString, simultaneous);
    QFETCH(QString, looping);
    QFETCH(QString, continuous);
    QFETCH(QString, icon);
    QVERIFY(setState(m_camera, model, mode, subMode, recording));
    if (!simultaneous.isEmpty())
        QVERIFY(setText(m_camera, simultaneous, [this] { return m_camera.getCurrentSimultaneous(); }));
    if (!looping.isEmpty())
        QVERIFY(setText(m_camera, looping, [this] { return m_camera.getCurrentLoopingVideo(); }));
    if (!continuous.isEmpty())
        QVERIFY(setText(m_camera, continuous, [this] { return m_camera.getCurrentContinuousSettings(); }));

    // Both painters must give the same picture path for every row.
    const osd::content gl = osd::content_for(m_camera, {}, osd::painter::gl);
    const osd::content widget = osd::content_for(m_camera, {}, osd::painter::widget);
    QCOMPARE(gl.mode_icon, pic(icon));
    QCOMPARE(widget.mode_icon, pic(icon));
    // No icon: the renderer draws none, the label keeps its picture (it is
    // not hidden).
    QVERIFY(widget.mode_shown);
    QVERIFY(!widget.mode2_shown);
}

// ---- rule 3: the settings line ----------------------------------------------------------

void tst_osd_content::bottomText_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("continuous");
    QTest::addColumn<QString>("form");  // what the line is made of

    // The form names which camera getters make up the line; the expected line is rebuilt from
    // those getters rather than from fixed setting strings.
    QTest::newRow("HERO4 video") << "GOPRO4 BLACK"
                                 << "VIDEO"
                                 << ""
                                 << "video window";
    QTest::newRow("HERO4 photo") << "GOPRO4 SILVER"
                                 << "PHOTO"
                                 << ""
                                 << "photo window";
    QTest::newRow("HERO4 multi-shot") << "GOPRO4 BLACK"
                                      << "MULTISHOT"
                                      << ""
                                      << "multi window";
    // Playback and setting have no parts, so the expected join is "" and bottom_text must be
    // empty.
    QTest::newRow("HERO4 playback") << "GOPRO4 BLACK"
                                    << "PLAYBACK"
                                    << ""
                                    << "empty";
    QTest::newRow("HERO3 video") << "GOPRO3 BLACK"
                                 << "VIDEO"
                                 << ""
                                 << "video window";
    // HERO3 photo adds the continuous setting as a second part only when it is a rate; "Single"
    // leaves the photo settings alone.
    QTest::newRow("HERO3 photo, single") << "GOPRO3 BLACK"
                                         << "PHOTO"
                                         << "Single"
                                         << "photo";
    QTest::newRow("HERO3 photo, continuous") << "GOPRO3 BLACK"
                                             << "PHOTO"
                                             << "3P / 1Sec"
                                             << "photo / continuous";
    QTest::newRow("HERO3 burst") << "GOPRO3+BLACK"
                                 << "BURST"
                                 << ""
                                 << "photo / burst";
    QTest::newRow("HERO3 time lapse") << "GOPRO3+BLACK"
                                      << "TIMELAPSE"
                                      << ""
                                      << "photo / time lapse";
    QTest::newRow("HERO3 setting") << "GOPRO3+BLACK"
                                   << "SETTING"
                                   << ""
                                   << "empty";
}

void tst_osd_content::bottomText()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, continuous);
    QFETCH(QString, form);
    // Raw values for the video, photo and multi-shot settings and all three sub-modes at 0 are
    // given for every row, so each window and settings getter has a value to read.
    QVERIFY(setState(m_camera, model, mode, QString(), false,
                     {{C::TAP_VIDEO_RESOLUTION, 1},
                      {C::TAP_VIDEO_FPS, 1},
                      {C::TAP_VIDEO_FOV, 0},
                      {C::TAP_PHOTO_RESOLUTION, 0},
                      {C::TAP_MULTI_BURST_RATE, 0},
                      {C::TAP_MULTI_TIMELAPSE_INTERVAL, 0},
                      {C::TAP_MULTI_RESOLUTION, 0},
                      {C::TAP_VIDEO_SUBMODE, 0},
                      {C::TAP_PHOTO_SUBMODE, 0},
                      {C::TAP_MULTI_SUBMODE, 0}}));
    if (!continuous.isEmpty())
        QVERIFY(setText(m_camera, continuous, [this] { return m_camera.getCurrentContinuousSettings(); }));
    // A const reference: building the expected line only calls read-only getters and leaves the
    // state set above as it is.
    const camera& c = m_camera;
    // The parts the line is made of, joined with " / ".
    QStringList parts;
    if (form == "video window")
        parts = QStringList{c.getCurrentVideoWindow()};
    else if (form == "photo window")
        parts = QStringList{c.getCurrentPhotoWindow()};
    else if (form == "multi window")
        parts = QStringList{c.getCurrentMultiWindow()};
    else if (form == "photo")
        parts = QStringList{c.getCurrentPhotoSettings()};
    else if (form == "photo / continuous")
        parts = QStringList{c.getCurrentPhotoSettings(), c.getCurrentContinuousSettings()};
    else if (form == "photo / burst")
        parts = QStringList{c.getCurrentPhotoSettings(), c.getCurrentMultiBurstSettings()};
    else if (form == "photo / time lapse")
        parts = QStringList{c.getCurrentPhotoSettings(), c.getCurrentMultiTimelapseSettings()};
    // Each part must read non-empty, so an empty line or a lone " / " cannot match an expectation
    // made of empty getter results.
    for (const QString& part : parts)
        QVERIFY2(!part.isEmpty(), "a part of the line reads empty for this state");
    QCOMPARE(osd::bottom_text(m_camera), parts.join(" / "));
}

// ---- rules 4 to 6: Wi-Fi and batteries -------------------------------------------------

void tst_osd_content::levels_data()
{
    // wifi, remote and step go into osd::levels; cameraValue is the camera's raw battery field.
    QTest::addColumn<int>("wifi");
    QTest::addColumn<int>("remote");
    QTest::addColumn<int>("cameraValue");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("wifiPicture");
    QTest::addColumn<QString>("remotePicture");
    QTest::addColumn<QString>("cameraPicture");

    // Wi-Fi levels 0 to 5 each have a picture; remote and camera values of 0 give the level-0
    // battery pictures.
    for (int level = 0; level <= 5; ++level)
        QTest::addRow("Wi-Fi %d", level)
            << level << 0 << 0 << 0 << QString("preview_wifi_network_lv%1").arg(level)
            << "preview_ombra_bat_lv0"
            << "preview_gopro_bat_lv0";
    // Wi-Fi outside 0 to 5, here 6 and -1, gives no picture, while the batteries at 1 and 2 still
    // give theirs.
    QTest::newRow("Wi-Fi 6: none") << 6 << 1 << 1 << 0 << ""
                                   << "preview_ombra_bat_lv1"
                                   << "preview_gopro_bat_lv1";
    QTest::newRow("Wi-Fi -1: none") << -1 << 2 << 2 << 0 << ""
                                    << "preview_ombra_bat_lv2"
                                    << "preview_gopro_bat_lv2";
    // The remote battery takes 0 to 3; -1 and 4 give no picture.
    QTest::newRow("remote empty: none") << 3 << -1 << 3 << 0 << "preview_wifi_network_lv3"
                                        << ""
                                        << "preview_gopro_bat_lv3";
    QTest::newRow("remote 4: none") << 3 << 4 << 3 << 0 << "preview_wifi_network_lv3"
                                    << ""
                                    << "preview_gopro_bat_lv3";
    // A camera battery value of 4 means charging: the picture follows the animation step 0 to 3
    // instead of the value, while the remote picture still follows its own level.
    for (int step = 0; step <= 3; ++step)
        QTest::addRow("camera charging, step %d", step)
            << 1 << 3 << 4 << step << "preview_wifi_network_lv1"
            << "preview_ombra_bat_lv3" << QString("preview_gopro_bat_lv%1").arg(step);
    // Camera values 5 and 0xFFFF give no picture.
    QTest::newRow("camera battery 5: none") << 1 << 3 << 5 << 0 << "preview_wifi_network_lv1"
                                            << "preview_ombra_bat_lv3"
                                            << "";
    QTest::newRow("camera battery unreported: none") << 1 << 3 << 0xFFFF << 0 << "preview_wifi_network_lv1"
                                                     << "preview_ombra_bat_lv3"
                                                     << "";
}

void tst_osd_content::levels()
{
    QFETCH(int, wifi);
    QFETCH(int, remote);
    QFETCH(int, cameraValue);
    QFETCH(int, step);
    QFETCH(QString, wifiPicture);
    QFETCH(QString, remotePicture);
    QFETCH(QString, cameraPicture);
    // Always a HERO4 Black in video; only the battery field changes between rows.
    QVERIFY(setState(m_camera, "GOPRO4 BLACK", "VIDEO", "Video", false, {{C::TAP_BATTERY, cameraValue}}));
    // Filled from the row; the camera battery value comes from the status set above, not from this
    // struct.
    osd::levels values;
    values.wifi = wifi;
    values.remote_battery = remote;
    values.camera_battery_step = step;
    // Both painters must agree on all three pictures, and the widget's battery label stays shown
    // even in rows where its picture is empty.
    for (osd::painter who : {osd::painter::gl, osd::painter::widget}) {
        const osd::content c = osd::content_for(m_camera, values, who);
        QCOMPARE(c.wifi_picture, pic(wifiPicture));
        QCOMPARE(c.remote_battery_picture, pic(remotePicture));
        QCOMPARE(c.camera_battery_picture, pic(cameraPicture));
        QVERIFY(c.camera_battery_shown);
    }
}

// ---- rule 7: the effect icons ---------------------------------------------------------------

void tst_osd_content::effects_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("glEffects");      // low light, Protune, spot meter: 1 shown, 0 hidden
    QTest::addColumn<QString>("widgetEffects");  // the same, and - for kept as they were

    // Every effect switched on in the camera (Protune, spot meter, low
    // light where the camera offers it).
    QTest::newRow("HERO4 video: all three") << "GOPRO4 BLACK"
                                            << "VIDEO"
                                            << "Video"
                                            << "111"
                                            << "111";
    // A HERO4 time lapse video shows no effect on the renderer, while the widget keeps Protune and
    // spot meter and hides low light, which this sub-mode does not offer.
    QTest::newRow("HERO4 time lapse video: none on the renderer") << "GOPRO4 BLACK"
                                                                  << "VIDEO"
                                                                  << "Time Lapse Video"
                                                                  << "000"
                                                                  << "011";
    // Video + Photo and Looping drop Protune on the renderer only; the widget still shows all
    // three.
    QTest::newRow("HERO4 video + photo: no Protune on the renderer") << "GOPRO4 BLACK"
                                                                     << "VIDEO"
                                                                     << "Video + Photo"
                                                                     << "101"
                                                                     << "111";
    QTest::newRow("HERO4 looping: no Protune on the renderer") << "GOPRO4 BLACK"
                                                               << "VIDEO"
                                                               << "Looping"
                                                               << "101"
                                                               << "111";
    // Photo and multi-shot never show low light on either painter.
    QTest::newRow("HERO4 photo: no low light") << "GOPRO4 BLACK"
                                               << "PHOTO"
                                               << "Single"
                                               << "011"
                                               << "011";
    QTest::newRow("HERO4 multi-shot: no low light") << "GOPRO4 BLACK"
                                                    << "MULTISHOT"
                                                    << "Burst"
                                                    << "011"
                                                    << "011";
    // Playback hides all three on both painters, while an unknown mode hides them on the renderer
    // and reports '-' for the widget, leaving its labels as they were.
    QTest::newRow("HERO4 playback: none; the labels hide") << "GOPRO4 BLACK"
                                                           << "PLAYBACK"
                                                           << ""
                                                           << "000"
                                                           << "000";
    QTest::newRow("HERO4 mode unknown: none; the labels stay") << "GOPRO4 BLACK"
                                                               << ""
                                                               << ""
                                                               << "000"
                                                               << "---";
    // HERO3 video shows all three; photo, burst and time lapse lose low light; setting hides all
    // three.
    QTest::newRow("HERO3 video: all three") << "GOPRO3 BLACK"
                                            << "VIDEO"
                                            << ""
                                            << "111"
                                            << "111";
    QTest::newRow("HERO3 photo: no low light") << "GOPRO3 BLACK"
                                               << "PHOTO"
                                               << ""
                                               << "011"
                                               << "011";
    QTest::newRow("HERO3 burst: no low light") << "GOPRO3+BLACK"
                                               << "BURST"
                                               << ""
                                               << "011"
                                               << "011";
    QTest::newRow("HERO3 time lapse: no low light") << "GOPRO3+BLACK"
                                                    << "TIMELAPSE"
                                                    << ""
                                                    << "011"
                                                    << "011";
    QTest::newRow("HERO3 setting: none; the labels hide") << "GOPRO3+BLACK"
                                                          << "SETTING"
                                                          << ""
                                                          << "000"
                                                          << "000";
}

void tst_osd_content::effects()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, subMode);
    QFETCH(QString, glEffects);
    QFETCH(QString, widgetEffects);
    QVERIFY(setState(m_camera, model, mode, subMode, false));
    camera& c = m_camera;
    // The two generations switch effects on differently: HERO4 through per-mode text settings,
    // HERO3 through raw status fields.
    if (c.is_gopro_hero4()) {
        // A resolution and rate at which low light applies in the video
        // sub-modes but time lapse video.
        QVERIFY(setText(c, "720", [&c] { return c.getCurrentVideoRes(); }));
        QVERIFY(setText(c, "60", [&c] { return c.getCurrentVideoFps(); }));
        // The sub-mode text is set only in video; other modes keep what setState gave them.
        if (mode == "VIDEO")
            QVERIFY(setText(c, subMode, [&c] { return c.getCurrentVideoSubMode(); }));
        // Protune and spot meter go on for every HERO4 mode and low light for video; each pointer
        // to member is called on c and must read back "ON".
        for (auto getter :
             {&camera::getCurrentVideoLowlight, &camera::getCurrentVideoProtune, &camera::getCurrentVideoSpot,
              &camera::getCurrentPhotoProtune, &camera::getCurrentPhotoSpot, &camera::getCurrentMultiProtune,
              &camera::getCurrentMultiSpot})
            QVERIFY(setText(c, "ON", [&c, getter] { return (c.*getter)(); }));
        // Low light is available only in video sub-modes other than Time Lapse Video; checking it
        // here tells a wrong availability apart from a wrong effect state.
        QCOMPARE(c.is_available_hero4_low_light(), mode == "VIDEO" && subMode != "Time Lapse Video");
    } else {
        QVERIFY(setText(c, "1080", [&c] { return c.getCurrentVideoRes(); }));
        QVERIFY(setText(c, "60", [&c] { return c.getCurrentVideoFps(); }));
        // Raw values, followed by checks that the getters read "ON", so a row fails early if these
        // fields stop meaning ON.
        A::set(c, C::TAP_HERO3_PROTUNE, 0x02);
        A::set(c, C::TAP_HERO3_SPOTMETER, 1);
        A::set(c, C::TAP_HERO3_LOWLIGHT, 1);
        QCOMPARE(c.getCurrentProtune(), QString("ON"));
        QCOMPARE(c.getCurrentSpotmeter(), QString("ON"));
        QCOMPARE(c.getcurrentLowLight(), QString("ON"));
        QVERIFY(c.is_available_hero3_low_light());
        QVERIFY(c.is_available_hero3_protune());
    }
    // One character per effect, in the order low light, Protune, spot meter: shown is '1', hidden
    // '0', anything else '-'; e.g. hidden, shown, shown gives "011".
    auto code = [](const osd::content& content) {
        QString out;
        for (osd::effect e : {content.low_light, content.protune, content.spot_meter})
            out += e == osd::effect::shown ? '1' : e == osd::effect::hidden ? '0' : '-';
        return out;
    };
    QCOMPARE(code(osd::content_for(c, {}, osd::painter::gl)), glEffects);
    QCOMPARE(code(osd::content_for(c, {}, osd::painter::widget)), widgetEffects);
}

// ---- the widget's own hiding ---------------------------------------------------------------

void tst_osd_content::widgetHidesCameraParts_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("off");
    QTest::addColumn<bool>("modeShown");
    QTest::addColumn<bool>("mode2Shown");
    QTest::addColumn<QString>("mode2Picture");
    QTest::addColumn<bool>("textsShown");
    QTest::addColumn<bool>("batteryShown");
    QTest::addColumn<QString>("glModePicture");

    // Video: the widget shows the mode icon, both texts and the battery, with no centre button.
    QTest::newRow("video") << "VIDEO" << false << true << false << "" << true << true
                           << "hero4_mode_video_normal";
    // Playback and setting: the widget hides the mode icon and both texts, shows the centre button
    // with its _normal and _press pictures, and keeps the battery.
    QTest::newRow("playback: the centre button")
        << "PLAYBACK" << false << false << true << "gopro_mode2_playback" << false << true
        << "preview_gopro_playback_mode";
    QTest::newRow("setting: the centre button")
        << "SETTING" << false << false << true << "gopro_mode2_setting" << false << true
        << "preview_gopro_setting_mode";
    // Camera off hides the mode icon, texts and battery; in playback the centre button is hidden
    // too, though its pictures are still filled in.
    QTest::newRow("camera off") << "VIDEO" << true << false << false << "" << false << false
                                << "hero4_mode_video_normal";
    QTest::newRow("camera off in playback") << "PLAYBACK" << true << false << false << "gopro_mode2_playback"
                                            << false << false << "preview_gopro_playback_mode";
}

void tst_osd_content::widgetHidesCameraParts()
{
    QFETCH(QString, mode);
    QFETCH(bool, off);
    QFETCH(bool, modeShown);
    QFETCH(bool, mode2Shown);
    QFETCH(QString, mode2Picture);
    QFETCH(bool, textsShown);
    QFETCH(bool, batteryShown);
    QFETCH(QString, glModePicture);
    // Power 0 means off and 1 on; battery 2 gives a picture; the sub-mode is "Video" only in video
    // mode.
    QVERIFY(setState(m_camera, "GOPRO4 BLACK", mode, mode == "VIDEO" ? "Video" : "", false,
                     {{C::TAP_BATTERY, 2}, {C::TAP_CAMERA_POWER, off ? 0 : 1}}));
    const osd::content w = osd::content_for(m_camera, {}, osd::painter::widget);
    // camera_off follows the power field of the row.
    QCOMPARE(w.camera_off, off);
    QCOMPARE(w.mode_shown, modeShown);
    QCOMPARE(w.mode2_shown, mode2Shown);
    // The centre-button pictures are checked only where the row names one; video rows leave them
    // unchecked.
    if (!mode2Picture.isEmpty()) {
        QCOMPARE(w.mode2_normal, pic(mode2Picture + "_normal"));
        QCOMPARE(w.mode2_press, pic(mode2Picture + "_press"));
    }
    QCOMPARE(w.top_shown, textsShown);
    QCOMPARE(w.bottom_shown, textsShown);
    QCOMPARE(w.camera_battery_shown, batteryShown);
    // The renderer paints everything, the camera's parts included.
    const osd::content g = osd::content_for(m_camera, {}, osd::painter::gl);
    // The renderer shows texts and battery whatever the power or mode.
    QVERIFY(g.top_shown && g.bottom_shown && g.camera_battery_shown);
    // In playback and setting the renderer names a preview_gopro_ mode picture in the icon's place
    // instead of a centre button.
    QCOMPARE(g.mode_icon, pic(glModePicture));
    QVERIFY(!g.mode2_shown);
    // The resource set holds no playback and setting mode pictures: that
    // place stays empty on the renderer.
    if (glModePicture.startsWith("preview_gopro_"))
        QVERIFY(osd::pixmap(g.mode_icon).isNull());
}

// ---- the card check -----------------------------------------------------------------------------

void tst_osd_content::cardCheck_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<int>("card");               // HERO4: status 33; HERO3: 1 for a card error, else 0
    QTest::addColumn<QVector<int>>("now");       // remaining video, videos, remaining photos, photos
    QTest::addColumn<QVector<int>>("previous");  // the same, at the previous check
    QTest::addColumn<int>("report");             // -1 none

    // zeros is a card with nothing on it; none is 0xFFFF in all four, the HERO3 way of leaving the
    // values unreported.
    const QVector<int> zeros{0, 0, 0, 0};
    const QVector<int> none{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    // HERO4 reports 0 when the status says no card, the values are zero now and non-zero before;
    // with values still present there is no report.
    QTest::newRow("HERO4 card gone") << "GOPRO4 BLACK"
                                     << "VIDEO" << false << kH4NoCard << zeros << QVector<int>{5, 1, 9, 2}
                                     << 0;
    QTest::newRow("HERO4 no card, values still there")
        << "GOPRO4 BLACK"
        << "VIDEO" << false << kH4NoCard << QVector<int>{5, 1, 9, 2} << zeros << -1;
    // Zeros before and files now report 1, as does the photo count going from 7 to 8.
    QTest::newRow("HERO4 first status with files")
        << "GOPRO4 BLACK"
        << "VIDEO" << false << kH4Card << QVector<int>{120, 3, 900, 7} << zeros << 1;
    QTest::newRow("HERO4 new photo") << "GOPRO4 SILVER"
                                     << "PHOTO" << false << kH4Card << QVector<int>{120, 3, 899, 8}
                                     << QVector<int>{120, 3, 900, 7} << 1;
    // Only the remaining values move (120 to 119, 900 to 899) with counts unchanged, so nothing is
    // reported.
    QTest::newRow("HERO4 only the remaining changed")
        << "GOPRO4 BLACK"
        << "VIDEO" << false << kH4Card << QVector<int>{119, 3, 899, 7} << QVector<int>{120, 3, 900, 7} << -1;
    // While recording nothing is reported, even with the video count going from 3 to 4.
    QTest::newRow("HERO4 recording: never")
        << "GOPRO4 BLACK"
        << "VIDEO" << true << kH4Card << QVector<int>{120, 4, 900, 7} << QVector<int>{120, 3, 900, 7} << -1;
    // A full card or a card error reports nothing, whatever the values.
    QTest::newRow("HERO4 card full: nothing")
        << "GOPRO4 BLACK"
        << "VIDEO" << false << kH4Full << QVector<int>{0, 4, 0, 7} << QVector<int>{120, 3, 900, 7} << -1;
    QTest::newRow("HERO4 card error: nothing")
        << "GOPRO4 BLACK"
        << "VIDEO" << false << kH4Error << QVector<int>{0, 4, 0, 7} << QVector<int>{120, 3, 900, 7} << -1;
    // HERO3 card gone: every value turns 0xFFFF after values were present, report 0.
    QTest::newRow("HERO3 card gone") << "GOPRO3 BLACK"
                                     << "VIDEO" << false << 0 << none << QVector<int>{60, 1, 500, 2} << 0;
    // The video count going from 1 to 2 with card error 0 reports 1.
    QTest::newRow("HERO3 new video") << "GOPRO3 BLACK"
                                     << "VIDEO" << false << 0 << QVector<int>{59, 2, 500, 2}
                                     << QVector<int>{60, 1, 500, 2} << 1;
    // In HERO3 playback a count change alone reports nothing; a change in remaining photos, 500 to
    // 501, does.
    QTest::newRow("HERO3 playback: counts alone are not enough")
        << "GOPRO3 BLACK"
        << "PLAYBACK" << false << 0 << QVector<int>{60, 2, 500, 2} << QVector<int>{60, 1, 500, 2} << -1;
    QTest::newRow("HERO3 playback: remaining photos changed")
        << "GOPRO3+BLACK"
        << "PLAYBACK" << false << 0 << QVector<int>{60, 1, 501, 2} << QVector<int>{60, 1, 500, 2} << 1;
    QTest::newRow("HERO3 recording: never")
        << "GOPRO3 BLACK"
        << "VIDEO" << true << 0 << QVector<int>{59, 2, 500, 2} << QVector<int>{60, 1, 500, 2} << -1;
    // Card error 1 blocks any report even with the counts moving.
    QTest::newRow("HERO3 card error: nothing")
        << "GOPRO3 BLACK"
        << "VIDEO" << false << 1 << QVector<int>{59, 2, 500, 2} << QVector<int>{60, 1, 500, 2} << -1;
}

void tst_osd_content::cardCheck()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(bool, recording);
    QFETCH(int, card);
    QFETCH(QVector<int>, now);
    QFETCH(QVector<int>, previous);
    QFETCH(int, report);
    // HERO4 is told by the "GOPRO4" prefix; it decides whether the card column goes to the card
    // state field or the card error field, and whether video gets the "Video" sub-mode.
    const bool hero4 = model.startsWith("GOPRO4");
    QVERIFY(setState(m_camera, model, mode, mode == "VIDEO" && hero4 ? "Video" : "", recording,
                     {{hero4 ? C::TAP_CARD_STATE : C::TAP_CARD_ERROR, card},
                      {C::TAP_REMAINING_VIDEO, now[0]},
                      {C::TAP_VIDEO_COUNT, now[1]},
                      {C::TAP_REMAINING_PHOTOS, now[2]},
                      {C::TAP_PHOTO_COUNT, now[3]}}));
    // The previous check's values are built by hand from the row, cast to unsigned, so 0xFFFF
    // stays 65535.
    osd::card_values before;
    before.remaining_video = unsigned(previous[0]);
    before.video_count = unsigned(previous[1]);
    before.remaining_photos = unsigned(previous[2]);
    before.photo_count = unsigned(previous[3]);
    // Read back from the camera; the video count comparison confirms card_values_of took the
    // status before card_change compares it with the previous values.
    const osd::card_values values = osd::card_values_of(m_camera);
    QCOMPARE(values.video_count, unsigned(now[1]));
    QCOMPARE(osd::card_change(m_camera, values, before), report);
}

int main(int argc, char** argv)
{
    // QApplication must exist before any pixmap is made; Q_INIT_RESOURCE registers the
    // preview_resources bundle so ":/preview/" paths resolve, without which every osd::pixmap
    // would be null and the null check for playback and setting pictures would pass for any path.
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(preview_resources);
    tst_osd_content test;
    // qExec receives argc and argv, so QtTest's command-line options can pick single test
    // functions or rows.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_osd_content.moc"
