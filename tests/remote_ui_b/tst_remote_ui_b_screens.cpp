// The screens of remote_ui_b around the live picture, each on its own: the
// covers and the connection animation, the clock (with the camera's date
// through the main window), the status overlay, the LCD test page, the
// system information page and the power menu; and, through the main window
// driven by keys and camera reports, the displays the video renderer paints
// (a HERO3's live displays, the self-timer, the display switched off with
// only the tag, a camera video's delete question and recording notice) and
// the power-off cover over a HERO3 menu.  Every screen and state is saved
// into the gallery (<build>/gallery/remote_ui_b) and checked for what it
// shows.
#include "camera_test_state.h"
#include "clock_widget.h"
#include "cover_widgets.h"
#include "gallery_grab.h"
#include "kv_setting.h"
#include "kv_thumbnail.h"
#include "lcd_test.h"
#include "osd_painter.h"
#include "osd_widget.h"
#include "power_off_menu.h"
#include "preview_widget.h"
#include "program_font.h"
#include "remote_ui_b_support.h"
#include "screen_checks.h"
#include "setting_top.h"
#include "settingsub_video.h"
#include "sunxi_lradc.h"
#include "system_info.h"
#include "view_widget.h"
#include "wifi.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>

using namespace remote_ui_b_test;

namespace {

QImage shot(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// True when some pixel of the rectangle satisfies `test`.
template <typename Test>
bool anyPixel(const QImage& image, const QRect& area, Test test)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

bool light(QColor c)
{
    return c.lightness() > 150;
}

bool blue(QColor c)
{
    return c.blue() > 150 && c.red() < 120;
}

bool allBlack(const QImage& image)
{
    return !anyPixel(image, image.rect(), [](QColor c) { return c.lightness() > 10; });
}

// A date header of the camera at hh:mm.
QByteArray dateAt(int hour, int minute)
{
    return QStringLiteral("Mon, 15 Dec 2026 %1:%2:07 GMT")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

// ---- a camera that reports its whole state ------------------------------------------

// One setting as the camera reports it: its entry of the status table and
// the text the camera control's getter answers for it.
struct Setting {
    int index;
    QString (camera::*getter)() const;
    const char* text;
};

// A HERO3 Black's settings: 1080 at 30 wide, 12 megapixels wide taking
// three a second, bursts of ten a second, a picture every two seconds.
const QList<Setting> kHero3Settings = {
    {camera::TAP_VIDEO_RESOLUTION, &camera::getCurrentVideoRes, "1080"},
    {camera::TAP_VIDEO_FPS, &camera::getCurrentVideoFps, "30"},
    {camera::TAP_VIDEO_FOV, &camera::getCurrentVideoFov, "W"},
    {camera::TAP_PHOTO_RESOLUTION, &camera::getCurrentPhotoRes, "12MP / W"},
    {camera::TAP_PHOTO_CONTINUOUS_RATE, &camera::getCurrentPhotoSps, "3P / 1Sec"},
    {camera::TAP_MULTI_BURST_RATE, &camera::getCurrentMultiBurst, "10P / 1Sec"},
    {camera::TAP_MULTI_TIMELAPSE_INTERVAL, &camera::getCurrentMultiTimelapse, "2Sec"},
    {camera::TAP_HERO3_PROTUNE, &camera::getCurrentProtune, "OFF"},
};

// A HERO4 Black's video settings: 1080 at 30 wide, plain video.
const QList<Setting> kHero4Settings = {
    {camera::TAP_VIDEO_RESOLUTION, &camera::getCurrentVideoRes, "1080"},
    {camera::TAP_VIDEO_FPS, &camera::getCurrentVideoFps, "30"},
    {camera::TAP_VIDEO_FOV, &camera::getCurrentVideoFov, "W"},
    {camera::TAP_VIDEO_SUBMODE, &camera::getCurrentVideoSubMode, "Video"},
};

// Puts the camera's whole state into its status table, as a camera that
// answers every status request leaves it: model, mode, sub-mode, the
// settings, a card with room on it (12 videos, 345 pictures, 2 h 05 or 999
// pictures left), the battery at three bars, recording or not (01:02:05 in).
bool cameraReports(camera& c, const QString& model, const QString& mode, const QString& subMode,
                   const QList<Setting>& settings, bool recording = false)
{
    A::set(c, camera::TAP_CAMERA_POWER, 1);
    c.m_commserver_hero4->m_power_on_seen = true;
    if (!setCameraState(c, model, mode, subMode))
        return false;
    for (const Setting& s : settings) {
        if (!setByText(c, s.index, QLatin1String(s.text), [&c, &s] { return (c.*s.getter)(); })) {
            qWarning() << "no code of entry" << s.index << "reads" << s.text;
            return false;
        }
    }
    A::set(c, camera::TAP_CARD_STATE, 0);
    A::set(c, camera::TAP_CARD_ERROR, 0);
    A::set(c, camera::TAP_BATTERY, 3);
    A::set(c, camera::TAP_VIDEO_COUNT, 12);
    A::set(c, camera::TAP_PHOTO_COUNT, 345);
    A::set(c, camera::TAP_REMAINING_VIDEO, 125);
    A::set(c, camera::TAP_REMAINING_PHOTOS, 999);
    setRecording(c, recording);
    A::set(c, camera::TAP_REC_TIME_TOTAL, recording ? 3725 : 0);
    A::set(c, camera::TAP_REC_TIME_MINUTES, recording ? 62 : 0);
    A::set(c, camera::TAP_REC_TIME_SECONDS, recording ? 5 : 0);
    return true;
}

// The remote's own reports: the Wi-Fi manager's link level and the
// battery's level.
void remoteReports(Shell& shell, int wifiLevel, int battery)
{
    emit shell->m_wifi->set_wifi_level(wifiLevel);
    emit shell->m_lradc->lradc_state_change(battery);
}

// ---- the renderer's display ----------------------------------------------------------

// A stand-in for the camera's picture: colour bars.
QImage cameraPicture()
{
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    const QColor bars[] = {Qt::lightGray, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    for (int i = 0; i < 7; ++i)
        painter.fillRect(QRect(i * 320 / 7, 0, 320 / 7 + 1, 240), bars[i]);
    return image;
}

// The renderer's window as the user sees it: the camera's picture with the
// display the renderer paints over it, by the renderer's own painter, from
// a copy of the record the main window handed the renderer (the picture
// keeps the moment the copy was taken) and the player's position in the
// video playing.
class RendererShot : public QWidget {
public:
    explicit RendererShot(const output_osd_info_s& info, int pauseSymbol = 0, const QTime& position = QTime(),
                          const QTime& duration = QTime())
        : m_info(info), m_pauseSymbol(pauseSymbol), m_position(position), m_duration(duration)
    {
        setObjectName(QStringLiteral("osd2Widget"));
        setFixedSize(320, 240);
    }

    const output_osd_info_s m_info;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, cameraPicture());
        m_painter.paint(painter, m_info, m_position, m_duration, m_pauseSymbol);
    }

private:
    const int m_pauseSymbol;
    const QTime m_position;
    const QTime m_duration;
    osd_painter m_painter;
};

// The record the main window last handed the renderer.
output_osd_info_s rendererRecord(const Shell& shell)
{
    viewWidget* view = shell->m_previewWidget->m_viewWidget;
    return view ? view->m_renderer->osdInfo() : output_osd_info_s();
}

// Every text the display paints that is empty, shows a value the camera
// never reported, or does not fit its box: the font's metrics against the
// box the painter draws it in.  The live display's texts, or a playing
// video's name and times (`position` and `duration`, whole seconds).
QStringList paintedTextFaults(const output_osd_info_s& info, const QTime& position = QTime(),
                              const QTime& duration = QTime())
{
    struct Painted {
        const char* what;
        QString text;
        QRect box;
        Qt::Alignment alignment;
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    if (info.is_playback) {
        const QList<Painted> painted = {
            {"file name", info.pb_title, QRect(85, 5, 150, 24), Qt::AlignCenter},
            {"times", position.toString("hh:mm:ss") + "  |  " + duration.toString("hh:mm:ss"),
             QRect(42, 215, 200, 19), left},
        };
        QStringList faults;
        for (const Painted& p : painted) {
            const QString fault = gallery::text_fault(p.text, osd_painter().m_font, p.box, p.alignment);
            if (!fault.isEmpty())
                faults << QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(p.what), p.text, fault);
        }
        return faults;
    }
    const bool video = info.cam_mode == 0;
    const QString top = video                ? info.video_setting
                        : info.cam_mode == 1 ? info.photo_setting
                        : info.cam_mode == 2 ? info.multi_setting
                                             : info.timelapse_setting;
    QList<Painted> painted = {
        {"setting", top, osd_painter::kTopLine, left},
        {"count", video ? info.video_file_num : info.file_num, osd_painter::kLeftBox, left},
        {"room left", video ? info.video_remain : info.remain, osd_painter::kMiddleBox, left},
    };
    if (info.timer_running)
        painted.append(
            {"countdown", info.timer_text, osd_painter::kTimeBox, Qt::AlignRight | Qt::AlignVCenter});
    if (info.is_recording != 0 && info.rec_progress != 0)
        painted.append(
            {"record time", info.rec_time, osd_painter::kTimeBox, Qt::AlignRight | Qt::AlignVCenter});
    const QFont font = osd_painter().m_font;
    QStringList faults;
    for (const Painted& p : painted) {
        const QString fault = p.text.isEmpty() ? QStringLiteral("nothing to show")
                              : p.text.contains(QLatin1String("undefined"))
                                  ? QStringLiteral("an unreported value")
                                  : gallery::text_fault(p.text, font, p.box, p.alignment);
        if (!fault.isEmpty())
            faults << QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(p.what), p.text, fault);
    }
    return faults;
}

// Whether two pictures differ inside `area`.
bool differ(const QImage& a, const QImage& b, const QRect& area)
{
    return a.copy(area) != b.copy(area);
}

}  // namespace

class tst_remote_ui_b_screens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void coverPictures();
    void connectionAnimation_data();
    void connectionAnimation();
    void clockDefaults();
    void clockFromTheCameraDate_data();
    void clockFromTheCameraDate();
    void clockNotice();
    void overlayModeScreens_data();
    void overlayModeScreens();
    void overlayRecordIndicator_data();
    void overlayRecordIndicator();
    void overlayDisplayModes_data();
    void overlayDisplayModes();
    void overlayLevels_data();
    void overlayLevels();
    void overlayGallery();
    void lcdTestColours();
    void systemInformation();
    void powerMenuButtons_data();
    void powerMenuButtons();
    void powerMenuKeys();
    void powerMenuSpinner();
    void rendererHero3Displays_data();
    void rendererHero3Displays();
    void rendererSelfTimer();
    void rendererDisplayOffWithTag();
    void rendererVideoDeleteAndRecording();
    void powerOffOverHero3Menu_data();
    void powerOffOverHero3Menu();

private:
    void save(QWidget* widget, const QString& name);
    QDir m_gallery;
};

void tst_remote_ui_b_screens::initTestCase()
{
    // The program's font, as its entry sets it.
    QApplication::setFont(program_font::remote_ui_b());
    Q_INIT_RESOURCE(menu_toolkit_b);
    QVERIFY(QDir().mkpath(QStringLiteral(OMBRA_GALLERY_DIR)));
    m_gallery = QDir(QStringLiteral(OMBRA_GALLERY_DIR));
    for (const char* picture :
         {":/main/images/kv_poweroff.png", ":/main/images/black_bg.png",
          ":/main/images/kv_network_connect1.png", ":/main/images/clock_not_connect.png",
          ":/main/images/kv_fw_update.png", ":/main/images/power_off/power_off_all_press.png",
          ":/main/images/loding_ani/loading_ani_5.png", ":/main/images/kv_setting/kv_system_info_bg.png"})
        QVERIFY2(!QPixmap(QLatin1String(picture)).isNull(), picture);
}

void tst_remote_ui_b_screens::save(QWidget* widget, const QString& name)
{
    // Every text whole, every picture there, the status overlay's rows at
    // full brightness, the pop-ups in their own colours.
    QVERIFY(!gallery::save(widget, m_gallery.path(), name).isNull());
    QVERIFY(QFile::exists(m_gallery.filePath(name + QStringLiteral(".png"))));
}

void tst_remote_ui_b_screens::coverPictures()
{
    poweroffWidget cover(nullptr);
    QCOMPARE(cover.size(), QSize(320, 240));
    QVERIFY(cover.m_showsPowerOff);
    const QImage powerOff = shot(&cover);
    QVERIFY(anyPixel(powerOff, QRect(40, 80, 240, 100), light));
    save(&cover, "cover-poweroff");
    // A hidden cover changes its picture without showing.
    cover.hide();
    cover.black_show();
    QVERIFY(cover.isHidden());
    QVERIFY(allBlack(shot(&cover)));
    save(&cover, "cover-black");
    cover.poweroff_show();
    QCOMPARE(shot(&cover), powerOff);
}

void tst_remote_ui_b_screens::connectionAnimation_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("frame");  // -1: unchanged
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("3") << 3 << 0;
    QTest::newRow("300") << 300 << 0;
    QTest::newRow("4") << 4 << 1;
    QTest::newRow("5") << 5 << 2;
    QTest::newRow("-1") << -1 << -1;
    QTest::newRow("-2") << -2 << -1;
    QTest::newRow("-3") << -3 << 0;
}

void tst_remote_ui_b_screens::connectionAnimation()
{
    QFETCH(int, n);
    QFETCH(int, frame);
    animationWidget animation(nullptr);
    animation.connectionAni(2);
    const QImage before = shot(&animation);
    animation.connectionAni(n);
    if (frame < 0) {
        QCOMPARE(animation.m_frame, 2);
        QCOMPARE(shot(&animation), before);
        return;
    }
    QCOMPARE(animation.m_frame, frame);
    const QImage image = shot(&animation);
    QCOMPARE(image,
             QPixmap(animationWidget::framePicture(frame)).toImage().convertToFormat(QImage::Format_RGB32));
    save(&animation, QStringLiteral("connection-%1").arg(frame + 1));
}

void tst_remote_ui_b_screens::clockDefaults()
{
    clockWidget clock(nullptr);
    QCOMPARE(clock.size(), QSize(320, 240));
    QCOMPARE(clock.timeTexts(), (QStringList{"1", "1", "5", "9", "AM"}));
    QCOMPARE(clock.dateTexts(), (QStringList{"Dec", "30", "2012"}));
    QVERIFY(!clock.noticeShown());
    clock.show();
    const QImage image = shot(&clock);
    QVERIFY(anyPixel(image, QRect(30, 100, 226, 70), light));
    save(&clock, "clock");
}

void tst_remote_ui_b_screens::clockFromTheCameraDate_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("00:05") << 0 << 5 << QStringList{"0", "0", "0", "5", "AM"};
    QTest::newRow("11:59") << 11 << 59 << QStringList{"1", "1", "5", "9", "AM"};
    QTest::newRow("12:30") << 12 << 30 << QStringList{"1", "2", "3", "0", "PM"};
    QTest::newRow("23:59") << 23 << 59 << QStringList{"1", "1", "5", "9", "PM"};
}

void tst_remote_ui_b_screens::clockFromTheCameraDate()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QStringList, shown);
    Shell shell;
    // The camera's date reaches the clock through the main window (twice:
    // a new minute is taken by the date that follows it).
    shell.cam().getHeadWebDatePassing(dateAt(hour, minute));
    shell.cam().getHeadWebDatePassing(dateAt(hour, minute));
    QCOMPARE(shell->m_clockWidget->timeTexts(), shown);
    QCOMPARE(shell->m_clockWidget->dateTexts(), (QStringList{"Dec", "15", "2026"}));
    QVERIFY(!shell->m_clockWidget->noticeShown());
    if (hour == 0) {
        shell->m_clockWidget->show();
        save(shell->m_clockWidget, "clock-camera-time");
    }
}

void tst_remote_ui_b_screens::clockNotice()
{
    Shell shell;
    clockWidget* clock = shell->m_clockWidget;
    clock->show();
    // The internal clock covers the screen with the notice ...
    emit shell.cam().test_signal();
    QVERIFY(clock->noticeShown());
    QVERIFY(anyPixel(shot(clock), QRect(20, 90, 280, 60), light));
    save(clock, "clock-notice");
    // ... and the next camera date removes it.
    shell.cam().getHeadWebDatePassing(dateAt(9, 41));
    QVERIFY(!clock->noticeShown());
    QCOMPARE(clock->timeTexts(), (QStringList{"0", "9", "4", "1", "AM"}));
}

void tst_remote_ui_b_screens::overlayModeScreens_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("icon");  // empty: no icon
    QTest::addColumn<int>("message");
    const QString h4 = "GOPRO4 BLACK";
    const QString h3 = "GOPRO3 BLACK";
    const int starting = osdWidget::MessageStartingPreview;
    QTest::newRow("h3 video") << h3 << "VIDEO"
                              << ""
                              << "kv_cam_mode_video1_normal.png" << starting;
    QTest::newRow("h3 photo") << h3 << "PHOTO"
                              << ""
                              << "kv_cam_mode_photo1_single.png" << starting;
    QTest::newRow("h3 burst") << h3 << "BURST"
                              << ""
                              << "kv_cam_mode_multi1_burst.png" << starting;
    QTest::newRow("h3 timelapse") << h3 << "TIMELAPSE"
                                  << ""
                                  << "kv_cam_mode_timelapse.png" << starting;
    QTest::newRow("h4 video") << h4 << "VIDEO"
                              << "Video"
                              << "kv_cam_mode_video1_normal.png" << starting;
    QTest::newRow("h4 video+photo") << h4 << "VIDEO"
                                    << "Video + Photo"
                                    << "kv_cam_mode_video2_photo.png" << starting;
    QTest::newRow("h4 looping") << h4 << "VIDEO"
                                << "Looping"
                                << "kv_cam_mode_video3_looping.png" << starting;
    QTest::newRow("h4 tl video") << h4 << "VIDEO"
                                 << "Time Lapse Video"
                                 << "kv_cam_mode_video4_timelapse.png" << starting;
    QTest::newRow("h4 single") << h4 << "PHOTO"
                               << "Single"
                               << "kv_cam_mode_photo1_single.png" << starting;
    QTest::newRow("h4 continuous") << h4 << "PHOTO"
                                   << "Continuous"
                                   << "kv_cam_mode_photo2_continuous.png" << starting;
    QTest::newRow("h4 night") << h4 << "PHOTO"
                              << "Night"
                              << "kv_cam_mode_photo3_night.png" << starting;
    QTest::newRow("h4 burst") << h4 << "MULTISHOT"
                              << "Burst"
                              << "kv_cam_mode_multi1_burst.png" << starting;
    QTest::newRow("h4 time lapse") << h4 << "MULTISHOT"
                                   << "Time Lapse"
                                   << "kv_cam_mode_multi2_timelapse.png" << starting;
    QTest::newRow("h4 night lapse") << h4 << "MULTISHOT"
                                    << "Night Lapse"
                                    << "kv_cam_mode_multi3_nightlapse.png" << starting;
    QTest::newRow("setting") << h3 << "SETTING"
                             << ""
                             << "" << int(osdWidget::MessageCameraSetting);
    QTest::newRow("playback") << h4 << "PLAYBACK"
                              << ""
                              << "" << int(osdWidget::MessageCameraPlayback);
}

void tst_remote_ui_b_screens::overlayModeScreens()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, subMode);
    QFETCH(QString, icon);
    QFETCH(int, message);
    camera cam;
    QVERIFY(camera_test_state::setCameraState(cam, model, mode, subMode));
    osdWidget osd(nullptr, &cam);
    osd.show();
    osd.setCameraMode(mode);
    QCOMPARE(int(osd.m_message), message);
    if (!icon.isEmpty()) {
        QCOMPARE(osd.picture("icon_camera_mode"), ":/main/images/osd/" + icon);
        QCOMPARE(osd.picture("kv_warning_message"),
                 QStringLiteral(":/main/images/kv_msg_starting_preview.png"));
        QVERIFY(osd.label("icon_camera_mode")->isVisible());
        QVERIFY(osd.label("modeSetting")->isVisible());
        QVERIFY(!osd.label("msg_noPreview_mode")->isVisible());
    } else {
        QVERIFY(osd.label("msg_noPreview_mode")->isVisible());
        QVERIFY(!osd.label("icon_camera_mode")->isVisible());
        QVERIFY(!osd.label("kv_warning_message")->isVisible());
    }
    // An unknown mode text changes nothing.
    const QImage before = shot(&osd);
    osd.setCameraMode("X");
    QCOMPARE(shot(&osd), before);
}

void tst_remote_ui_b_screens::overlayRecordIndicator_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<int>("status");  // the HERO4's status entry 76 (video) or 83 (multi-shot)
    QTest::addColumn<bool>("afterMode");
    QTest::addColumn<bool>("afterNoPreview");
    const QString h4 = "GOPRO4 SILVER";
    const QString h3 = "GOPRO3 BLACK";
    QTest::newRow("h3 video") << h3 << "VIDEO"
                              << "" << 0 << true << true;
    QTest::newRow("h3 photo") << h3 << "PHOTO"
                              << "" << 0 << false << false;
    QTest::newRow("h3 burst") << h3 << "BURST"
                              << "" << 0 << false << false;
    QTest::newRow("h3 timelapse") << h3 << "TIMELAPSE"
                                  << "" << 0 << false << true;
    QTest::newRow("h4 video, 76 set") << h4 << "VIDEO"
                                      << "Video" << 1 << true << true;
    QTest::newRow("h4 video, 76 clear") << h4 << "VIDEO"
                                        << "Video" << 0 << false << true;
    QTest::newRow("h4 night lapse, 83 set") << h4 << "MULTISHOT"
                                            << "Night Lapse" << 1 << true << true;
    QTest::newRow("h4 night lapse, 83 clear") << h4 << "MULTISHOT"
                                              << "Night Lapse" << 0 << false << false;
    QTest::newRow("h4 burst, 83 set") << h4 << "MULTISHOT"
                                      << "Burst" << 1 << true << false;
}

void tst_remote_ui_b_screens::overlayRecordIndicator()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, subMode);
    QFETCH(int, status);
    QFETCH(bool, afterMode);
    QFETCH(bool, afterNoPreview);
    camera cam;
    QVERIFY(camera_test_state::setCameraState(cam, model, mode, subMode));
    camera_test_state::setRecording(cam, true);
    camera_test_state::A::set(cam, 76, quint16(status));
    camera_test_state::A::set(cam, 83, quint16(status));
    QCOMPARE(cam.getIsRecording(), QStringLiteral("O"));
    osdWidget osd(nullptr, &cam);
    osd.show();
    osd.setCameraMode(mode);
    QCOMPARE(osd.label("rec_icon")->isVisible(), afterMode);
    QCOMPARE(osd.label("rec_time")->isVisible(), afterMode);
    osd.setDisplayNoPreview();
    QCOMPARE(osd.label("rec_icon")->isVisible(), afterNoPreview);
    QCOMPARE(osd.picture("kv_warning_message"),
             QStringLiteral(":/main/images/kv_msg_preview_not_support.png"));
    // Not recording: never.
    camera_test_state::setRecording(cam, false);
    osd.setCameraMode(mode);
    QVERIFY(!osd.label("rec_icon")->isVisible());
}

void tst_remote_ui_b_screens::overlayDisplayModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("versions");
    QTest::newRow("4 playback") << 4 << ":/main/images/kv_cam_mode_playback.png" << false;
    QTest::newRow("5 settings") << 5 << ":/main/images/kv_setting_mode.png" << false;
    for (int mode : {7, 2, 3, -1})
        QTest::newRow(qPrintable(QStringLiteral("%1 update").arg(mode)))
            << mode << ":/main/images/kv_fw_update.png" << true;
}

void tst_remote_ui_b_screens::overlayDisplayModes()
{
    QFETCH(int, mode);
    QFETCH(QString, picture);
    QFETCH(bool, versions);
    camera cam;
    QVERIFY(camera_test_state::setCameraState(cam, "GOPRO3 BLACK", "VIDEO"));
    osdWidget osd(nullptr, &cam);
    osd.show();
    osd.setCameraMode("VIDEO");
    osd.setDisplayMode(mode);
    QCOMPARE(osd.picture("msg_noPreview_mode"), picture);
    QVERIFY(osd.label("msg_noPreview_mode")->isVisible());
    QVERIFY(!osd.label("kv_warning_message")->isVisible());
    QVERIFY(!osd.label("wifi_lv")->isVisible());
    QCOMPARE(osd.label("fw_ver_current")->isVisible(), versions);
    if (versions) {
        QCOMPARE(osd.label("fw_ver_current")->text(), QStringLiteral("1.1.0"));
        QCOMPARE(osd.label("fw_ver_new")->text(), QStringLiteral("0.0.0"));
    }
    // 0 brings back the batteries and the Wi-Fi level only.
    osd.setDisplayMode(0);
    QVERIFY(!osd.label("msg_noPreview_mode")->isVisible());
    QVERIFY(osd.label("wifi_lv")->isVisible());
    QVERIFY(osd.label("icon_kv_battery")->isVisible());
    QVERIFY(!osd.label("icon_camera_mode")->isVisible());
}

void tst_remote_ui_b_screens::overlayLevels_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("picture");  // empty: unchanged
    QTest::newRow("wifi 0") << "wifi" << 0 << "kv_main_wifi_lv_0.png";
    QTest::newRow("wifi 1") << "wifi" << 1 << "kv_main_wifi_lv_1.png";
    QTest::newRow("wifi 3") << "wifi" << 3 << "kv_main_wifi_lv_3.png";
    QTest::newRow("wifi 4") << "wifi" << 4 << "kv_main_wifi_lv_4.png";
    QTest::newRow("wifi 5") << "wifi" << 5 << "kv_main_wifi_lv_4.png";
    QTest::newRow("wifi 6") << "wifi" << 6 << "kv_main_wifi_lv_0.png";
    QTest::newRow("wifi -1") << "wifi" << -1 << "kv_main_wifi_lv_0.png";
    QTest::newRow("cam 0") << "cam" << 0 << "cam_bat_lv_0.png";
    QTest::newRow("cam 3") << "cam" << 3 << "cam_bat_lv_3.png";
    QTest::newRow("cam 4") << "cam" << 4 << "cam_bat_charge.png";
    QTest::newRow("cam 5") << "cam" << 5 << "";
    QTest::newRow("cam -1") << "cam" << -1 << "";
    QTest::newRow("kv 2") << "kv" << 2 << "kv_bat_lv_2.png";
    QTest::newRow("kv 4") << "kv" << 4 << "kv_bat_charge.png";
    QTest::newRow("kv -1") << "kv" << -1 << "";
}

void tst_remote_ui_b_screens::overlayLevels()
{
    QFETCH(QString, what);
    QFETCH(int, level);
    QFETCH(QString, picture);
    camera cam;
    osdWidget osd(nullptr, &cam);
    const char* label = what == "wifi" ? "wifi_lv" : what == "cam" ? "icon_cam_battery" : "icon_kv_battery";
    // A known picture first, so that "unchanged" can be told.
    osd.set_wifi_level(2);
    osd.setCamBattery(1);
    osd.setKvBattery(1);
    const QString before = osd.picture(label);
    if (what == "wifi")
        osd.set_wifi_level(level);
    else if (what == "cam")
        osd.setCamBattery(level);
    else
        osd.setKvBattery(level);
    QCOMPARE(osd.picture(label), picture.isEmpty() ? before : ":/main/images/osd/" + picture);
}

void tst_remote_ui_b_screens::overlayGallery()
{
    camera cam;
    QVERIFY(camera_test_state::setCameraState(cam, "GOPRO4 BLACK", "VIDEO", "Video"));
    camera_test_state::setRecording(cam, true);
    camera_test_state::A::set(cam, 76, 1);
    osdWidget osd(nullptr, &cam);
    osd.show();
    osd.set_wifi_level(3);
    osd.setCamBattery(2);
    osd.setKvBattery(4);
    osd.setModeSetting("1080-60 W");
    osd.setModeFileNum("012");
    osd.setModeRemain("01:23:45");
    osd.setRecTime("00:01:07");
    osd.setCameraMode("VIDEO");
    const QImage starting = shot(&osd);
    QVERIFY(anyPixel(starting, QRect(4, 4, 34, 34), blue));  // the video icon
    QVERIFY(anyPixel(starting, QRect(170, 216, 18, 18),
                     [](QColor c) { return c.red() > 180 && c.green() < 90; }));
    QVERIFY(anyPixel(starting, QRect(60, 100, 200, 40), light));  // Starting Live View
    save(&osd, "overlay-starting");
    osd.slot_tag_highlight_osd();
    QVERIFY(osd.m_tagShown);
    save(&osd, "overlay-tagged");
    osd.slot_tag_highlight_osd_hide();
    osd.setDisplayNoPreview();
    save(&osd, "overlay-no-preview");
    osd.setWifiConnectionBad();
    QCOMPARE(osd.m_message, osdWidget::MessageBadConnection);
    save(&osd, "overlay-bad-connection");
    osd.setCameraMode("SETTING");
    const QImage setting = shot(&osd);
    // No status item over the camera's settings picture.
    QVERIFY(!anyPixel(setting, QRect(4, 4, 34, 34), blue));
    save(&osd, "overlay-camera-settings");
    osd.setCameraMode("PLAYBACK");
    save(&osd, "overlay-camera-playback");
    osd.setDisplayMode(4);
    save(&osd, "overlay-playback");
    osd.setDisplayMode(5);
    save(&osd, "overlay-settings");
    osd.setDisplayMode(7);
    QVERIFY(anyPixel(shot(&osd), QRect(203, 79, 100, 31), light));  // "1.1.0"
    save(&osd, "overlay-update");
    osd.fw_update_progress(1);
    QVERIFY(!osd.label("fw_ver_current")->isVisible());
    const QImage grey = shot(&osd);
    save(&osd, "overlay-update-progress1");
    osd.fw_update_progress(0);
    QVERIFY(shot(&osd) != grey);
    save(&osd, "overlay-update-progress2");
    osd.setDisplayPowerOff();
    save(&osd, "overlay-poweroff");
    // The power-off picture goes with the next camera mode.
    osd.setCameraMode("VIDEO");
    QVERIFY(!osd.label("msg_noPreview_mode")->isVisible());
    QVERIFY(osd.label("icon_camera_mode")->isVisible());
    osd.setTestDisplayOff();
    QVERIFY(allBlack(shot(&osd)));
    save(&osd, "overlay-black");
}

void tst_remote_ui_b_screens::lcdTestColours()
{
    lcd_test page(nullptr);
    page.show();
    QCOMPARE(page.shownSheet(), QStringLiteral("background: rgb(40, 40, 40)"));
    QCOMPARE(shot(&page).pixelColor(160, 120), QColor(40, 40, 40));
    save(&page, "lcd-test");
    // The whole table, by hand: index 1 first, 0 after 10.
    const QList<QColor> colours = {{64, 64, 64},  {0, 0, 0},     {255, 255, 255}, {255, 0, 0},
                                   {255, 128, 0}, {255, 255, 0}, {0, 255, 0},     {0, 0, 255},
                                   {0, 0, 102},   {127, 0, 255}, {128, 128, 128}, {64, 64, 64}};
    for (int step = 0; step < colours.size(); ++step) {
        page.lcd_test_mode_change();
        QCOMPARE(page.m_colorIndex, (step + 1) % 11);
        QCOMPARE(shot(&page).pixelColor(160, 120), colours.at(step));
        if (step == 3)
            save(&page, "lcd-test-red");
    }
}

void tst_remote_ui_b_screens::systemInformation()
{
    systemInfo info(nullptr);
    // Before the reading arrived, the brackets are empty.
    info.show();
    QCOMPARE(info.versionText(), QStringLiteral("1.1.0"));
    QCOMPARE(info.macText(), QStringLiteral("MAC addr []"));
    // A reading that arrives while the page is up shows at the next opening.
    info.m_macText = QStringLiteral("d4:d9:19:0a:bc:de");
    QCOMPARE(info.macText(), QStringLiteral("MAC addr []"));
    info.hide();
    info.show();
    QCOMPARE(info.macText(), QStringLiteral("MAC addr [d4:d9:19:0a:bc:de]"));
    const QImage image = shot(&info);
    QVERIFY(anyPixel(image, QRect(203, 79, 100, 31), light));
    QVERIFY(anyPixel(image, QRect(40, 90, 150, 20), light));  // the background's caption
    save(&info, "system-info");
    // Power save covers it; hiding removes the cover.
    info.ombra_powersave();
    QVERIFY(allBlack(shot(&info)));
    info.hide();
    QVERIFY(info.m_poweroff->isHidden());

    // The main window copies the Wi-Fi manager's reading into the page.
    Shell shell;
    shell->m_wifi->m_wifiMac = QStringLiteral("00:11:22:33:44:55");
    emit shell->m_wifi->get_WifiMac();
    QCOMPARE(shell->m_kvSetting->m_systemInfo->m_macText, QStringLiteral("00:11:22:33:44:55"));
}

void tst_remote_ui_b_screens::powerMenuButtons_data()
{
    QTest::addColumn<bool>("associated");
    QTest::addColumn<bool>("cameraOn");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("cameraEnabled");
    QTest::addColumn<bool>("allEnabled");
    QTest::addColumn<bool>("offersPowerOn");
    QTest::newRow("no network") << false << true << false << false << false << false;
    QTest::newRow("camera on") << true << true << false << true << true << false;
    QTest::newRow("camera recording") << true << true << true << false << false << false;
    QTest::newRow("camera off") << true << false << false << true << false << true;
}

void tst_remote_ui_b_screens::powerMenuButtons()
{
    QFETCH(bool, associated);
    QFETCH(bool, cameraOn);
    QFETCH(bool, recording);
    QFETCH(bool, cameraEnabled);
    QFETCH(bool, allEnabled);
    QFETCH(bool, offersPowerOn);
    Shell shell(associated);
    QVERIFY(shell.report("GOPRO4 BLACK", "VIDEO", "Video"));
    camera_test_state::A::set(shell.cam(), camera::TAP_CAMERA_POWER, cameraOn ? 1 : 0);
    camera_test_state::setRecording(shell.cam(), recording);
    power_off_menu* menu = shell->m_powerOffMenu;
    QVERIFY(shell.showWindow());
    shell->slot_show_power_off_widget();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QCOMPARE(menu->findChild<QPushButton*>("power_camera")->isEnabled(), cameraEnabled);
    QCOMPARE(menu->findChild<QPushButton*>("power_all")->isEnabled(), allEnabled);
    QVERIFY(menu->findChild<QPushButton*>("power_ombra")->isEnabled());
    QCOMPARE(menu->focusWidget(), menu->findChild<QPushButton*>("power_ombra"));
    QCOMPARE(menu->cameraButtonOffersPowerOn(), offersPowerOn);
    save(menu,
         QStringLiteral("power-menu-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    // 'D' closes it without any power action.
    shell.root.clearToolCalls();
    QSignalSpy hidden(menu, &power_off_menu::sig_hide_power_off_widget);
    shell.press(2);  // D
    QVERIFY(menu->isHidden());
    QCOMPARE(hidden.count(), 1);
    QVERIFY(shell.root.toolCalls("poweroff").isEmpty());
    QVERIFY(shell.queue().isEmpty());
}

void tst_remote_ui_b_screens::powerMenuKeys()
{
    Shell shell(false);
    power_off_menu* menu = shell->m_powerOffMenu;
    QVERIFY(shell.showWindow());
    shell->slot_show_power_off_widget();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Without a network 'M' keeps the focus on the remote's button.
    shell.press(1);  // M
    QCOMPARE(menu->focusWidget(), menu->findChild<QPushButton*>("power_ombra"));
    // 'S' powers the remote off through the one power-off path.
    shell.root.clearToolCalls();
    shell.press(0);  // S
    QVERIFY(menu->m_isRemotePowerOff);
    QVERIFY(menu->isHidden());
    QCOMPARE(shell->m_isPoweringOff, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!shell.root.toolCalls("poweroff").isEmpty(), kWaitMs);
    QCOMPARE(shell.root.toolCalls("rmmod"), QList<QStringList>{{"pwm_sunxi"}});
}

void tst_remote_ui_b_screens::powerMenuSpinner()
{
    Shell shell;
    QVERIFY(camera_test_state::setCameraState(shell.cam(), "GOPRO3 BLACK", "VIDEO"));
    camera_test_state::A::set(shell.cam(), camera::TAP_CAMERA_POWER, 1);
    power_off_menu* menu = shell->m_powerOffMenu;
    QVERIFY(shell.showWindow());
    shell->slot_show_power_off_widget();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // 'M' steps to the camera button (the focus order runs camera, both, remote).
    shell.press(1);  // M
    QCOMPARE(menu->focusWidget(), menu->findChild<QPushButton*>("power_camera"));
    shell.clearQueue();
    shell.press(0);  // S
    // The camera is switched off through the main window; the spinner turns.
    QCOMPARE(menu->m_isPowerOn, 2);
    QCOMPARE(shell.queue(), QStringList{"POWER,OFF"});
    QVERIFY(menu->loadingTimer()->isActive());
    QVERIFY(menu->loadingCheckTimer()->isActive());
    menu->slot_loading_timer();
    QCOMPARE(menu->spinnerFrame(), 2);
    save(menu, "power-menu-waiting");
    // The whole spinner shows: no button lies over any point of it.
    QLabel* spinner = menu->findChild<QLabel*>("loading_ani");
    QVERIFY(spinner && spinner->isVisible());
    const QRect spun = spinner->geometry();
    int covered = 0;
    for (int y = spun.top(); y <= spun.bottom(); ++y)
        for (int x = spun.left(); x <= spun.right(); ++x)
            covered += menu->childAt(x, y) != spinner;
    QCOMPARE(covered, 0);
    // Keys are ignored meanwhile.
    shell.press(2);  // D
    QVERIFY(menu->isVisible());
    // The camera's report ends the wait.
    camera_test_state::A::set(shell.cam(), camera::TAP_CAMERA_POWER, 0);
    shell->camConnectedEvent();
    QVERIFY(!menu->loadingTimer()->isActive());
    QCOMPARE(menu->m_isPowerOn, 0);
    QVERIFY(menu->cameraButtonOffersPowerOn());
    // The give-up after 15 s only ends the spinner.
    shell.press(0);  // S
    QCOMPARE(menu->m_isPowerOn, 1);
    menu->slot_loading_check_timer();
    QVERIFY(!menu->loadingTimer()->isActive());
    QVERIFY(menu->isVisible());
    // Power save covers the menu with black.
    shell->m_powersaveCount = 29;
    shell->kv_powersave_handler();
    QVERIFY(menu->m_blackShown);
    QVERIFY(allBlack(shot(menu)));
}

// ---- the renderer's displays, driven through the main window ------------------------

void tst_remote_ui_b_screens::rendererHero3Displays_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("cameraMode");   // the mode entry the renderer reads
    QTest::addColumn<QString>("setting");  // the top line
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("icon");
    QTest::newRow("video") << "VIDEO" << 0 << "1080 / 30 / W"
                           << "0012"
                           << "02:05"
                           << "kv_cam_mode_video1_normal.png";
    QTest::newRow("photo") << "PHOTO" << 1 << "12MP / W / 3P / 1Sec"
                           << "0345"
                           << "0999"
                           << "kv_cam_mode_photo1_single.png";
    QTest::newRow("burst") << "BURST" << 2 << "12MP / W / 10P / 1Sec"
                           << "0345"
                           << "0999"
                           << "kv_cam_mode_multi1_burst.png";
}

// A HERO3 Black reporting its settings in each of its capture modes: the
// display the renderer paints over the live picture, from the record the
// main window builds of the camera's report.
void tst_remote_ui_b_screens::rendererHero3Displays()
{
    QFETCH(QString, mode);
    QFETCH(int, cameraMode);
    QFETCH(QString, setting);
    QFETCH(QString, count);
    QFETCH(QString, left);
    QFETCH(QString, icon);
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraReports(shell.cam(), "GOPRO3 BLACK", mode, QString(), kHero3Settings));
    remoteReports(shell, 3, 2);
    shell->camConnectedEvent();
    QVERIFY(shell->m_previewWidget->m_viewWidget);
    const output_osd_info_s record = rendererRecord(shell);
    QVERIFY(record.osd_show);
    QCOMPARE(record.is_hero4, 0);
    QCOMPARE(record.cam_mode, cameraMode);
    // The camera's and the remote's own reports reached it.
    QCOMPARE(record.cam_battery, 3);
    QCOMPARE(record.remote_battery, 2);
    QCOMPARE(record.wifi_level, 3);
    const QString top = cameraMode == 0   ? record.video_setting
                        : cameraMode == 1 ? record.photo_setting
                                          : record.multi_setting;
    QCOMPARE(top, setting);
    QCOMPARE(cameraMode == 0 ? record.video_file_num : record.file_num, count);
    QCOMPARE(cameraMode == 0 ? record.video_remain : record.remain, left);
    QCOMPARE(paintedTextFaults(record).join(QStringLiteral("; ")), QString());

    RendererShot renderer(record);
    const QImage image = gallery::save(&renderer, m_gallery.path(), "renderer-live-hero3-" + mode.toLower());
    // The mode's picture in its corner, the bars over the picture, the
    // picture itself in the middle, no record mark.
    QImage expected = cameraPicture();
    {
        QPainter painter(&expected);
        painter.drawPixmap(0, 0, QPixmap(":/main/images/kv_top_bottom_bg.png"));
        painter.drawPixmap(5, 4, QPixmap(":/main/images/osd/" + icon));
    }
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32).copy(5, 4, 34, 34), expected.copy(5, 4, 34, 34));
    QVERIFY(image.pixelColor(200, 27).lightness() < cameraPicture().pixelColor(200, 27).lightness());
    QCOMPARE(image.pixelColor(160, 120), cameraPicture().pixelColor(160, 120));
    QVERIFY(
        !anyPixel(image, QRect(170, 216, 18, 18), [](QColor c) { return c.red() > 180 && c.green() < 90; }));
}

// The self-timer armed by the shutter key: each tick of its one-second
// timer shows the seconds left in yellow where the record time goes.
void tst_remote_ui_b_screens::rendererSelfTimer()
{
    Shell shell(true, [](const TestRoot& root) {
        QVERIFY(root.writeFile("/root/.config/ombra-k/player.conf", "[kv_player]\nvideo_timer=5\n"));
    });
    QVERIFY(shell.showWindow());
    QVERIFY(cameraReports(shell.cam(), "GOPRO3 BLACK", "VIDEO", QString(), kHero3Settings));
    remoteReports(shell, 4, 3);
    shell->camConnectedEvent();
    QVERIFY(shell->m_previewWidget->m_viewWidget);
    shell.clearQueue();
    shell.press(0);  // S
    QVERIFY(shell->m_recCountTimer->isActive());
    // The timer's time-out, twice: 5, then 4 seconds left.
    shell->kv_recTimer_handler();
    shell->kv_recTimer_handler();
    const output_osd_info_s record = rendererRecord(shell);
    QVERIFY(record.timer_running);
    QCOMPARE(record.timer_text, QStringLiteral("04 Sec"));
    QVERIFY(shell.queue().isEmpty());
    QCOMPARE(paintedTextFaults(record).join(QStringLiteral("; ")), QString());
    RendererShot renderer(record);
    const QImage image = gallery::save(&renderer, m_gallery.path(), "renderer-self-timer");
    QVERIFY(anyPixel(image, osd_painter::kTimeBox,
                     [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; }));
}

// The display key over a HERO4 recording: the display goes, the picture
// stays; the mode key tags a highlight, and the tag alone shows over the
// picture.
void tst_remote_ui_b_screens::rendererDisplayOffWithTag()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraReports(shell.cam(), "GOPRO4 BLACK", "VIDEO", "Video", kHero4Settings, true));
    remoteReports(shell, 3, 2);
    shell->camConnectedEvent();
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), int(previewWidget::cameraPreviewMode_Preview));
    QCOMPARE(paintedTextFaults(rendererRecord(shell)).join(QStringLiteral("; ")), QString());
    RendererShot live(rendererRecord(shell));
    const QImage shown = gallery::save(&live, m_gallery.path(), "renderer-live-hero4-recording");
    QVERIFY(
        anyPixel(shown, QRect(170, 216, 18, 18), [](QColor c) { return c.red() > 180 && c.green() < 90; }));

    shell.clearQueue();
    shell.press(2);  // D: the display off
    QCOMPARE(shell->m_displayMode, 1);
    shell.press(1);  // M: tag
    QCOMPARE(shell.queue(), QStringList{"HIGHTLIGHT,TAG-HIGHLIGHT"});
    const output_osd_info_s record = rendererRecord(shell);
    QVERIFY(!record.osd_show);
    QVERIFY(record.tag_only);
    QVERIFY(record.tag_highlight);
    RendererShot renderer(record);
    const QImage image = gallery::save(&renderer, m_gallery.path(), "renderer-display-off-tag")
                             .convertToFormat(QImage::Format_RGB32);
    // The tag's picture, and nothing else over the camera's picture.
    const QRect tag(58, 90, 214, 64);
    QVERIFY(differ(image, cameraPicture(), tag));
    QImage outside = image;
    QImage bare = cameraPicture();
    QPainter(&outside).fillRect(tag, Qt::black);
    QPainter(&bare).fillRect(tag, Qt::black);
    QCOMPARE(outside, bare);
}

// A camera video chosen in the grid: a long S asks whether to delete it
// (No first, M moves to Yes); the camera starting to record covers it with
// the recording notice.
void tst_remote_ui_b_screens::rendererVideoDeleteAndRecording()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    // The camera in its own playback mode: no live picture to wait for.
    QVERIFY(cameraReports(shell.cam(), "GOPRO4 BLACK", "PLAYBACK", QString(), kHero4Settings));
    remoteReports(shell, 3, 2);
    shell->camConnectedEvent();
    QCOMPARE(shell->m_displayMode, 1);
    // D through black and the clock to the playback entry.
    for (int mode : {2, 3, 4}) {
        shell.press(2);
        QCOMPARE(shell->m_displayMode, mode);
    }
    // The grid hands over the video the user chose.
    playbackInfo info;
    info.m_type = "video";
    info.m_folder = "100GOPRO";
    info.m_name = "GOPR0042.MP4";
    info.m_url = QUrl("http://10.5.5.9:8080/videos/DCIM/100GOPRO/GOPR0042.LRV");
    info.m_isHero4 = 1;
    emit shell->m_kvThumbnail->sig_thumbnail_select(info);
    QVERIFY(shell->m_previewWidget->isVisible());
    osd2Widget* playing = shell->m_previewWidget->m_viewWidget->m_renderer;
    // The player's clock: 42 s into a video of 1 min 40.
    const QTime position(0, 0, 42);
    const QTime duration(0, 1, 40);

    // The long S as the key driver reports it: a press, then the long
    // press, no release.
    shell.key(0, '1');
    shell.longPress(0);
    const output_osd_info_s no = rendererRecord(shell);
    QVERIFY(no.is_playback);
    QCOMPARE(no.pb_title, info.m_name);
    QCOMPARE(no.del_popup, 1);
    QCOMPARE(no.del_yes, 0);
    shell.press(1);  // M
    const output_osd_info_s yes = rendererRecord(shell);
    QCOMPARE(yes.del_popup, 1);
    QCOMPARE(yes.del_yes, 1);
    shell.press(1);  // M back to No
    shell.press(0);  // S: No closes the question
    QCOMPARE(rendererRecord(shell).del_popup, 0);
    // The camera starts recording.
    setRecording(shell.cam(), true);
    emit shell.cam().sig_start_record();
    const output_osd_info_s recording = rendererRecord(shell);
    QCOMPARE(recording.is_recording, 1);
    QVERIFY(shell.queue().isEmpty());

    // The video's display with the question's picture over it: No, then Yes
    // chosen.
    const int pause = playing->pauseSymbol();
    auto withQuestion = [&](const char* picture) {
        output_osd_info_s plain = no;
        plain.del_popup = 0;
        QImage expected = RendererShot(plain, pause, position, duration)
                              .grab()
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
        QPainter(&expected).drawPixmap(45, 57,
                                       QPixmap(QStringLiteral(":/playback/images/playback/") + picture));
        return expected;
    };
    QCOMPARE(paintedTextFaults(no, position, duration).join(QStringLiteral("; ")), QString());
    RendererShot askNo(no, pause, position, duration);
    const QImage imageNo = gallery::save(&askNo, m_gallery.path(), "renderer-playback-delete")
                               .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(imageNo, withQuestion("pb_del_no.png"));
    // The progress bar under it: red to 42 %, grey after.
    QCOMPARE(imageNo.pixelColor(100, 206), QColor(230, 0, 18));
    QCOMPARE(imageNo.pixelColor(200, 206), QColor(160, 160, 160));
    RendererShot askYes(yes, pause, position, duration);
    const QImage imageYes = gallery::save(&askYes, m_gallery.path(), "renderer-playback-delete-yes")
                                .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(imageYes, withQuestion("pb_del_yes.png"));
    RendererShot covered(recording, pause, position, duration);
    const QImage imageRecording = gallery::save(&covered, m_gallery.path(), "renderer-playback-recording")
                                      .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(imageRecording,
             QImage(":/playback/images/playback/pb_recording.png").convertToFormat(QImage::Format_RGB32));
}

// ---- the power-off cover over a HERO3 menu --------------------------------------------

void tst_remote_ui_b_screens::powerOffOverHero3Menu_data()
{
    QTest::addColumn<bool>("videoMenu");  // the video menu open over the root
    QTest::newRow("root") << false;
    QTest::newRow("video menu") << true;
}

// The battery runs out while a HERO3's settings are open: the menu in front
// covers itself with the power-off picture, and the remote powers off.
void tst_remote_ui_b_screens::powerOffOverHero3Menu()
{
    QFETCH(bool, videoMenu);
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraReports(shell.cam(), "GOPRO3 BLACK", "VIDEO", QString(), kHero3Settings));
    remoteReports(shell, 3, 2);
    shell->camConnectedEvent();
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), int(previewWidget::cameraPreviewMode_Preview));
    // A long D opens the camera's settings.
    shell.key(2, '1');
    shell.longPress(2);
    settingTop* root = shell->m_settingTop;
    QVERIFY(root->isVisible());
    QWidget* menu = root;
    if (videoMenu) {
        shell.press(0);  // S on the video row
        menu = root->m_settingSub_video;
        QVERIFY(menu->isVisible());
    }
    shell.root.clearToolCalls();
    emit shell->m_lradc->lradc_state_change(-1);
    QCOMPARE(shell->m_isPoweringOff, 1);
    auto* cover = menu->findChild<poweroffWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(cover && cover->isVisible());
    QVERIFY(cover->m_showsPowerOff);
    QVERIFY(menu->isVisible());
    const QImage image = gallery::save(
        menu, m_gallery.path(),
        videoMenu ? "settingSub_video-GOPRO3_BLACK-poweroff" : "settingTop-GOPRO3_BLACK-poweroff");
    // Nothing of the menu shows through the cover.
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
             cover->grab().toImage().convertToFormat(QImage::Format_RGB32));
    QVERIFY(anyPixel(image, QRect(40, 80, 240, 100), light));
    // The cover goes black and the remote powers off through the board's
    // tools.
    QTRY_VERIFY_WITH_TIMEOUT(!shell.root.toolCalls("poweroff").isEmpty(), kWaitMs);
    QVERIFY(!cover->m_showsPowerOff);
}

QTEST_MAIN(tst_remote_ui_b_screens)
#include "tst_remote_ui_b_screens.moc"
