// The display the renderer paints over each picture, painted into an image
// over a test picture: which pictures and texts each record brings, where,
// and which it leaves out; and the screen gallery of the renderer's displays
// and the preview container's camera-state pictures.
#include "camera.h"
#include "osd_painter.h"
#include "preview_widget.h"
#include "test_root.h"
#include "wifi.h"

#include <QDir>
#include <QPainter>
#include <QtTest>

namespace {

// The screen size of every painted image; picture() fills it, and previewPictures checks the
// grabbed preview against it.
const QSize kScreen(320, 240);

// A stand-in for the camera's picture: colour bars.
QImage picture()
{
    // RGB32 makes pixelColor reads exact, and lets whole images be compared with resources
    // converted to the same format.
    QImage image(kScreen, QImage::Format_RGB32);
    QPainter painter(&image);
    const QColor bars[] = {Qt::lightGray, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    // Bar i starts at i*320/7 with integer division and is 46 wide, one more than 320/7 = 45, so
    // rounding leaves no gap between bars. For example, bar 1 starts at 45, and bar 6 starts at
    // 274 and ends at 274+46 = 320.
    for (int i = 0; i < 7; ++i)
        painter.fillRect(QRect(i * 320 / 7, 0, 320 / 7 + 1, 240), bars[i]);
    return image;
}

// Paints info over a fresh set of bars and returns the result. position, duration and pauseSymbol
// go straight to osd_painter::paint; the live tests keep the null QTime defaults.
QImage paint(const output_osd_info_s& info, const QTime& position = QTime(), const QTime& duration = QTime(),
             int pauseSymbol = 0)
{
    // A single painter is built on the first call and shared by every test, so all compared images
    // come from the same object.
    static osd_painter painter;
    QImage image = picture();
    QPainter p(&image);
    painter.paint(p, info, position, duration, pauseSymbol);
    return image;
}

// A HERO4 in video mode with everything the live display shows.
output_osd_info_s liveHero4()
{
    // Fields not set here keep the struct's own defaults.
    output_osd_info_s info;
    info.is_hero4 = 1;
    info.cam_mode = 0;
    info.sub_mode = 0;
    // The two battery levels differ, so the two battery places cannot be mistaken for one another.
    info.cam_battery = 3;
    info.remote_battery = 2;
    info.osd_show = true;
    info.wifi_level = 3;
    info.model = "GOPRO4 BLACK";
    info.video_setting = "1080 / 30 / W";
    info.video_file_num = "0012";
    info.video_remain = "02:05";
    info.photo_setting = "12MP / W";
    info.multi_setting = "Burst / 3P / 1Sec";
    info.file_num = "0345";
    info.remain = "0999";
    info.rec_time = "01:02:05";
    return info;
}

// A copy of just one element's place. QImage equality then compares size and every pixel, so two
// paints can be compared where one element sits and nowhere else.
QImage region(const QImage& image, const QRect& rect)
{
    return image.copy(rect);
}

// Walks the rectangle inclusively, because QRect's right() and bottom() are the last pixel and not
// one past it. It returns at the first pixel that passes test; an empty rectangle gives false.
bool hasColour(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

bool isRed(QColor c)
{
    // The bars under kRecIcon are green (x 170 to 181) and magenta (x 182 to 187). Neither passes
    // this test, nor do the display's white and yellow, so only a red mark counts.
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}

// Fixed screen places of single elements. They must move with osd_painter's layout; kModeIcon's
// corner (5, 4) is also where modePictures draws its expected icon.
const QRect kModeIcon(5, 4, 34, 34);
const QRect kCamBattery(279, 4, 36, 22);
const QRect kKvBattery(279, 214, 36, 22);
const QRect kWifi(238, 4, 36, 22);
const QRect kRecIcon(170, 216, 18, 18);
const QRect kTag(58, 90, 214, 64);

}  // namespace

class tst_osd_painter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void liveDisplay();
    void wifiLevels_data();
    void wifiLevels();
    void batteriesOutOfRange_data();
    void batteriesOutOfRange();
    void modePictures_data();
    void modePictures();
    void recordMark_data();
    void recordMark();
    void countdownInYellow();
    void displayChoice();
    void playbackDisplay();
    void playbackWithoutDuration();
    void gallery_data();
    void gallery();
    void previewPictures_data();
    void previewPictures();

private:
    // Folder for the saved gallery and preview PNGs; initTestCase creates it before any test
    // saves.
    QDir m_gallery;
};

void tst_osd_painter::initTestCase()
{
    // mkpath also succeeds when the folder already exists, so repeated runs pass.
    QVERIFY(QDir().mkpath(QStringLiteral(OMBRA_GALLERY_DIR)));
    m_gallery = QDir(QStringLiteral(OMBRA_GALLERY_DIR));
    // Every picture the painter uses is compiled in.
    QVERIFY(!QPixmap(":/main/images/kv_top_bottom_bg.png").isNull());
    // One picture from each resource prefix the tests use. A null pixmap means the resources are
    // not linked in, and the comparisons below would then fail for that reason alone.
    QVERIFY(!QPixmap(":/playback/images/playback/pb_del_yes.png").isNull());
}

void tst_osd_painter::liveDisplay()
{
    const QImage bare = picture();
    const QImage shown = paint(liveHero4());
    // Bars darken the top and bottom rows; the middle shows the picture.
    QVERIFY(shown.pixelColor(200, 27).lightness() < bare.pixelColor(200, 27).lightness());
    QVERIFY(shown.pixelColor(200, 212).lightness() < bare.pixelColor(200, 212).lightness());
    QCOMPARE(shown.pixelColor(160, 120), bare.pixelColor(160, 120));
    // The mode picture is the blue video icon.
    const QColor icon = shown.pixelColor(8, 20);
    QVERIFY2(icon.blue() > 150 && icon.red() < 100, qPrintable(icon.name()));
    // White text in the top line, the left and the middle box.
    auto white = [](QColor c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; };
    // These rectangles are osd_painter's own public constants, so these checks follow its layout
    // without copies of it here.
    QVERIFY(hasColour(shown, osd_painter::kTopLine, white));
    QVERIFY(hasColour(shown, osd_painter::kLeftBox, white));
    QVERIFY(hasColour(shown, osd_painter::kMiddleBox, white));
    // Not recording: no record mark.
    QVERIFY(!hasColour(shown, kRecIcon, isRed));
}

void tst_osd_painter::wifiLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("picture");  // the level whose picture shows
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("4") << 4 << 4;
    // 5 is drawn as 4, while 6 and -1 draw whatever level 0 draws.
    QTest::newRow("5 shows 4") << 5 << 4;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("unmeasured") << -1 << 0;
    QTest::newRow("above 5") << 6 << 0;
}

void tst_osd_painter::wifiLevels()
{
    QFETCH(int, level);
    QFETCH(int, picture);
    output_osd_info_s info = liveHero4();
    info.wifi_level = level;
    output_osd_info_s expected = liveHero4();
    expected.wifi_level = picture;
    // The wifi place must look exactly like a paint of the level that row maps to.
    QCOMPARE(region(paint(info), kWifi), region(paint(expected), kWifi));
    // Each row must also differ from one other level: 1 when it maps to 0, otherwise 0. For
    // example, level 3 must not look like level 0, so a painter that drew nothing would fail.
    expected.wifi_level = picture == 0 ? 1 : 0;
    QVERIFY(region(paint(info), kWifi) != region(paint(expected), kWifi));
}

void tst_osd_painter::batteriesOutOfRange_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("below 0") << -1;
    QTest::newRow("above 4") << 5;
    // The largest 16-bit unsigned value, used as the row for a battery that was never reported.
    QTest::newRow("unreported") << 65535;
}

void tst_osd_painter::batteriesOutOfRange()
{
    QFETCH(int, value);
    output_osd_info_s info = liveHero4();
    info.cam_battery = value;
    info.remote_battery = value;
    const QImage shown = paint(info);
    // Only the bar shows where the batteries would be.
    output_osd_info_s bars;
    bars.osd_show = true;
    bars.cam_mode = 99;
    bars.wifi_level = 3;
    // The reference has the bars but no mode icon (cam_mode 99) and batteries of -1. Comparing
    // against it proves that -1, 5 and 65535 all leave the battery places bare.
    bars.cam_battery = bars.remote_battery = -1;
    const QImage bare = paint(bars);
    QCOMPARE(region(shown, kCamBattery), region(bare, kCamBattery));
    QCOMPARE(region(shown, kKvBattery), region(bare, kKvBattery));
    // Each of 0 to 4 shows a picture of its own.
    QList<QImage> levels;
    // Both batteries are set, but only the camera place is collected. Five levels must give five
    // images that are all different and none bare.
    for (int level = 0; level <= 4; ++level) {
        info.cam_battery = info.remote_battery = level;
        const QImage image = paint(info);
        QVERIFY(region(image, kCamBattery) != region(bare, kCamBattery));
        QVERIFY(!levels.contains(region(image, kCamBattery)));
        levels << region(image, kCamBattery);
    }
}

void tst_osd_painter::modePictures_data()
{
    QTest::addColumn<int>("hero4");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("subMode");
    QTest::addColumn<QString>("resource");  // empty: no mode picture

    const QString osd = ":/main/images/osd/";
    QTest::newRow("H4 video 0") << 1 << 0 << 0 << osd + "kv_cam_mode_video1_normal.png";
    QTest::newRow("H4 video 1") << 1 << 0 << 1 << osd + "kv_cam_mode_video4_timelapse.png";
    QTest::newRow("H4 video 2") << 1 << 0 << 2 << osd + "kv_cam_mode_video2_photo.png";
    QTest::newRow("H4 video 3") << 1 << 0 << 3 << osd + "kv_cam_mode_video3_looping.png";
    // A sub-mode past the known four draws no icon.
    QTest::newRow("H4 video 4") << 1 << 0 << 4 << "";
    QTest::newRow("H4 photo 0") << 1 << 1 << 0 << osd + "kv_cam_mode_photo1_single.png";
    QTest::newRow("H4 photo 1") << 1 << 1 << 1 << osd + "kv_cam_mode_photo2_continuous.png";
    QTest::newRow("H4 photo 2") << 1 << 1 << 2 << osd + "kv_cam_mode_photo3_night.png";
    QTest::newRow("H4 photo 3") << 1 << 1 << 3 << "";
    QTest::newRow("H4 multi 0") << 1 << 2 << 0 << osd + "kv_cam_mode_multi1_burst.png";
    QTest::newRow("H4 multi 1") << 1 << 2 << 1 << osd + "kv_cam_mode_multi2_timelapse.png";
    QTest::newRow("H4 multi 2") << 1 << 2 << 2 << osd + "kv_cam_mode_multi3_nightlapse.png";
    // HERO3 ignores the sub-mode: video with sub-mode 3 still draws the plain video picture.
    QTest::newRow("H3 video, any sub-mode") << 0 << 0 << 3 << osd + "kv_cam_mode_video1_normal.png";
    QTest::newRow("H3 photo") << 0 << 1 << 2 << osd + "kv_cam_mode_photo1_single.png";
    QTest::newRow("H3 burst") << 0 << 2 << 1 << osd + "kv_cam_mode_multi1_burst.png";
    QTest::newRow("H3 time-lapse") << 0 << 3 << 0 << osd + "kv_cam_mode_timelapse.png";
    QTest::newRow("other mode") << 1 << 5 << 0 << "";
}

void tst_osd_painter::modePictures()
{
    QFETCH(int, hero4);
    QFETCH(int, mode);
    QFETCH(int, subMode);
    QFETCH(QString, resource);
    output_osd_info_s info = liveHero4();
    info.is_hero4 = hero4;
    info.cam_mode = mode;
    info.sub_mode = subMode;
    const QImage shown = paint(info);

    // What the icon's place shows over the bar alone.
    output_osd_info_s none = info;
    // cam_mode 99 gives the bar without an icon. Drawing the resource unscaled at (5, 4) over it
    // builds the exact expected pixels, so the painter must draw the same pixmap in the same
    // place.
    none.cam_mode = 99;
    QImage expected = paint(none);
    if (!resource.isEmpty()) {
        QPainter p(&expected);
        p.drawPixmap(5, 4, QPixmap(resource));
    }
    QCOMPARE(region(shown, kModeIcon), region(expected, kModeIcon));
    // The texts of a known mode show even without a mode picture.
    if (mode <= 3) {
        auto white = [](QColor c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; };
        QVERIFY(hasColour(shown, osd_painter::kLeftBox, white));
    }
}

void tst_osd_painter::recordMark_data()
{
    QTest::addColumn<int>("hero4");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("time");
    QTest::newRow("H4 video") << 1 << 0 << 10 << true << true;
    // A progress of 0 shows neither the mark nor the time, even while recording.
    QTest::newRow("H4 video without progress") << 1 << 0 << 0 << false << false;
    QTest::newRow("photo never") << 1 << 1 << 10 << false << false;
    QTest::newRow("H4 multi-shot") << 1 << 2 << 10 << true << true;
    QTest::newRow("H3 burst never") << 0 << 2 << 10 << false << false;
    // HERO3 time-lapse gets the time but not the red mark.
    QTest::newRow("H3 time-lapse: time, no icon") << 0 << 3 << 10 << false << true;
}

void tst_osd_painter::recordMark()
{
    QFETCH(int, hero4);
    QFETCH(int, mode);
    QFETCH(int, progress);
    QFETCH(bool, icon);
    QFETCH(bool, time);
    output_osd_info_s info = liveHero4();
    info.is_hero4 = hero4;
    info.cam_mode = mode;
    info.timelapse_setting = "12MP / 10Sec";
    info.is_recording = 1;
    info.rec_progress = progress;
    const QImage shown = paint(info);
    // The idle paint differs only in is_recording, so any change inside kTimeBox comes from the
    // recording state.
    output_osd_info_s idle = info;
    idle.is_recording = 0;
    const QImage still = paint(idle);
    QCOMPARE(hasColour(shown, kRecIcon, isRed), icon);
    QCOMPARE(region(shown, osd_painter::kTimeBox) != region(still, osd_painter::kTimeBox), time);
}

void tst_osd_painter::countdownInYellow()
{
    output_osd_info_s info = liveHero4();
    info.timer_running = true;
    info.timer_text = "03 Sec";
    // Yellow needs low blue, so the white texts in the box do not match.
    auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; };
    QVERIFY(hasColour(paint(info), osd_painter::kTimeBox, yellow));
    // Keeps the same timer_text, so the yellow comes from timer_running and not from the text
    // being present.
    info.timer_running = false;
    QVERIFY(!hasColour(paint(info), osd_painter::kTimeBox, yellow));
}

void tst_osd_painter::displayChoice()
{
    const QImage bare = picture();
    output_osd_info_s info = liveHero4();
    info.tag_highlight = true;
    // Video mode with a tag: the tag picture in the middle.
    QVERIFY(region(paint(info), kTag) != region(bare, kTag));
    // Photo mode never shows the tag.
    info.cam_mode = 1;
    // kTag in photo mode matches the bare bars exactly.
    QCOMPARE(region(paint(info), kTag), region(bare, kTag));
    // The display off: the tag alone, only while tagged.
    info.cam_mode = 0;
    info.osd_show = false;
    info.tag_only = true;
    const QImage tagOnly = paint(info);
    QVERIFY(region(tagOnly, kTag) != region(bare, kTag));
    // The top 29 rows match the bars, so with osd_show off no top bar is drawn around the tag.
    QCOMPARE(region(tagOnly, QRect(0, 0, 320, 29)), region(bare, QRect(0, 0, 320, 29)));
    info.tag_highlight = false;
    // tag_only without tag_highlight leaves every pixel untouched.
    QCOMPARE(paint(info), bare);
    // Nothing asked for: the picture alone.
    info.tag_only = false;
    QCOMPARE(paint(info), bare);
    // Playback wins over the live display.
    output_osd_info_s playback = liveHero4();
    playback.is_playback = true;
    // The same paint with osd_show off must be identical, so once is_playback is set osd_show
    // changes nothing.
    QCOMPARE(paint(playback, QTime(0, 0, 10), QTime(0, 1, 40)),
             paint([&] {
                 output_osd_info_s p = playback;
                 p.osd_show = false;
                 return p;
             }(),
                   QTime(0, 0, 10), QTime(0, 1, 40)));
}

void tst_osd_painter::playbackDisplay()
{
    output_osd_info_s info;
    info.is_playback = true;
    // Playback shows the remote's battery. Its other fields keep the struct defaults, unlike the
    // live records.
    info.remote_battery = 1;
    info.pb_title = "GOPR0042.MP4";
    const QColor barRed(230, 0, 18);
    const QColor barGrey(160, 160, 160);
    // 50 s of 1:40 is half the length, so x 100 falls in the played (red) part of row 206 and x
    // 200 in the unplayed (grey) part.
    const QImage half = paint(info, QTime(0, 0, 50), QTime(0, 1, 40));
    QCOMPARE(half.pixelColor(100, 206), barRed);
    QCOMPARE(half.pixelColor(200, 206), barGrey);
    // File name box black, with white text.
    QCOMPARE(half.pixelColor(86, 6), QColor(Qt::black));
    QVERIFY(hasColour(half, QRect(85, 5, 150, 24), [](QColor c) { return c == Qt::white; }));
    // Position 0: grey only; beyond the duration: red to the edge.
    QCOMPARE(paint(info, QTime(0, 0, 0), QTime(0, 1, 40)).pixelColor(2, 206), barGrey);
    QCOMPARE(paint(info, QTime(0, 5, 0), QTime(0, 1, 40)).pixelColor(319, 206), barRed);
    // The play and pause symbols differ.
    QVERIFY(region(paint(info, QTime(0, 0, 50), QTime(0, 1, 40), 0), QRect(5, 214, 22, 22)) !=
            region(paint(info, QTime(0, 0, 50), QTime(0, 1, 40), 1), QRect(5, 214, 22, 22)));
    // The delete question, Yes and No.
    info.del_popup = 1;
    const QImage no = paint(info, QTime(0, 0, 50), QTime(0, 1, 40));
    info.del_yes = 1;
    const QImage yes = paint(info, QTime(0, 0, 50), QTime(0, 1, 40));
    QVERIFY(region(yes, QRect(45, 57, 230, 110)) != region(no, QRect(45, 57, 230, 110)));
    QVERIFY(region(no, QRect(45, 57, 230, 110)) != region(half, QRect(45, 57, 230, 110)));
}

void tst_osd_painter::playbackWithoutDuration()
{
    output_osd_info_s info;
    info.is_playback = true;
    info.remote_battery = 2;
    info.pb_title = "GOPR0042.MP4";
    const QImage bare = picture();
    // No duration: no bar, symbol, name, times or battery.
    QCOMPARE(paint(info, QTime(0, 0, 0), QTime(0, 0, 0)), bare);
    QCOMPARE(paint(info, QTime(), QTime()), bare);
    // The notices still come.
    info.is_recording = 1;
    const QImage recording = paint(info, QTime(), QTime());
    QVERIFY(recording != bare);
    // Equality with the whole converted resource means the notice covers the full 320 by 240
    // screen and no bar shows through.
    QCOMPARE(recording, QImage(":/playback/images/playback/pb_recording.png").convertToFormat(QImage::Format_RGB32));
    info.is_recording = 0;
    // is_recording is cleared first, so this row shows the card notice on its own.
    info.no_sdcard = 1;
    QCOMPARE(paint(info, QTime(), QTime()),
             QImage(":/playback/images/playback/pb_no_card2.png").convertToFormat(QImage::Format_RGB32));
}

void tst_osd_painter::gallery_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("hero4");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("subMode");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("tag");
    QTest::addColumn<bool>("playback");

    QTest::newRow("live hero4 video") << "renderer-live-hero4-video" << 1 << 0 << 0 << false << false << false;
    QTest::newRow("live hero4 recording tagged")
        << "renderer-live-hero4-recording-tag" << 1 << 0 << 2 << true << true << false;
    QTest::newRow("live hero4 photo") << "renderer-live-hero4-photo" << 1 << 1 << 1 << false << false << false;
    QTest::newRow("live hero4 multi-shot")
        << "renderer-live-hero4-multishot" << 1 << 2 << 2 << true << false << false;
    QTest::newRow("live hero3 time-lapse")
        << "renderer-live-hero3-timelapse" << 0 << 3 << 0 << true << false << false;
    QTest::newRow("playback") << "renderer-playback" << 1 << 0 << 0 << false << false << true;
}

void tst_osd_painter::gallery()
{
    QFETCH(QString, name);
    QFETCH(int, hero4);
    QFETCH(int, mode);
    QFETCH(int, subMode);
    QFETCH(bool, recording);
    QFETCH(bool, tag);
    QFETCH(bool, playback);
    output_osd_info_s info = liveHero4();
    info.is_hero4 = hero4;
    info.cam_mode = mode;
    info.sub_mode = subMode;
    info.timelapse_setting = "12MP / 10Sec";
    info.is_recording = recording ? 1 : 0;
    // A non-zero progress, because recordMark shows that 0 draws no mark and no time.
    info.rec_progress = recording ? 3725 : 0;
    info.tag_highlight = tag;
    info.is_playback = playback;
    info.pb_title = "GOPR0042.MP4";
    // 42 s of 1:40 puts x 50 inside the played part of the playback row's bar below.
    const QImage image = paint(info, QTime(0, 0, 42), QTime(0, 1, 40));
    QVERIFY(image.save(m_gallery.filePath(name + ".png")));
    // What each shows: the bars, or the playback's progress bar.
    if (playback)
        QCOMPARE(image.pixelColor(50, 206), QColor(230, 0, 18));
    else
        QVERIFY(image.pixelColor(200, 27).lightness() < picture().pixelColor(200, 27).lightness());
    // The rows expected to show the red mark are the recording rows except the HERO3 time-lapse
    // row (mode 3) and playback.
    QCOMPARE(hasColour(image, kRecIcon, isRed), recording && mode != 3 && !playback);
}

void tst_osd_painter::previewPictures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resource");
    QTest::newRow("no camera") << 0 << "preview-no-camera"
                               << ":/main/images/kv_no_camera_connected.png";
    QTest::newRow("camera off") << 3 << "preview-camera-off"
                                << ":/main/images/kv_camera_poweroff.png";
    // Status 2 shows no picture and leaves the centre black.
    QTest::newRow("no preview") << 2 << "preview-no-preview"
                                << "";
}

void tst_osd_painter::previewPictures()
{
    QFETCH(int, status);
    QFETCH(QString, name);
    QFETCH(QString, resource);
    // Locals are destroyed in reverse order, so root outlives the widgets, and w and c outlive the
    // preview that holds pointers to them.
    TestRoot root;
    wifi w;
    camera c;
    previewWidget preview(&w, &c, nullptr);
    preview.setCameraStatus(status);
    // grab() renders the widget without showing it. The result is converted to RGB32 to match the
    // converted resources.
    const QImage image = preview.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(image.save(m_gallery.filePath(name + ".png")));
    QCOMPARE(image.size(), kScreen);
    if (resource.isEmpty())
        QCOMPARE(image.pixelColor(160, 120), QColor(Qt::black));
    else
        QCOMPARE(image, QImage(resource).convertToFormat(QImage::Format_RGB32));
    // 1 exactly when a status picture is expected, which matches the rows with a resource.
    QCOMPARE(preview.m_statusPictureShown, resource.isEmpty() ? 0 : 1);
}

// QTEST_MAIN creates the application object that the widgets and pixmaps here need.
QTEST_MAIN(tst_osd_painter)
#include "tst_osd_painter.moc"
