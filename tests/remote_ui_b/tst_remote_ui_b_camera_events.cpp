// remote_ui_b's main window answering what the Wi-Fi link and the camera
// report: the camera network lost, the camera powered down, the camera's
// card changing under a playback screen, the camera's power switched from
// the power menu (with the LED's blink and the HERO4's wake-up packet), and
// the keys over a camera video played from the thumbnail grid, with the
// whole table of the long mode key.  The link is lost through the
// association watch against the scripted fake wpa_cli; the camera reports
// by its status table and its own report signal.
#include "clock_widget.h"
#include "kv_playback.h"
#include "kv_setting.h"
#include "kv_setting_wifi.h"
#include "kv_thumbnail.h"
#include "osd_widget.h"
#include "power_off_menu.h"
#include "preview_widget.h"
#include "remote_ui_b_support.h"
#include "select_network.h"
#include "setting_top.h"
#include "setting_top_hero4.h"
#include "view_widget.h"
#include "virtual_keyboard.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QUdpSocket>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace remote_ui_b_test;

namespace {

// The camera's status table as a camera with a card reports it; then the
// camera's own report signal, as its polling sends it.
bool cameraReports(Shell& shell, const QString& model, const QString& mode, bool recording = false,
                   bool powered = true)
{
    camera& c = shell.cam();
    A::set(c, camera::TAP_CARD_ERROR, 0);
    if (!setCameraWithCard(c, powered, 200, recording, model, mode))
        return false;
    emit c.readycamstatus();
    return true;
}

// The association watch's ticks until the fake wpa_cli's "DISCONNECTED"
// counts as the link lost; true once the loss was reported.
bool loseTheLink(Shell& shell)
{
    QSignalSpy changed(shell->m_wifi, &wifi::onChangeWifiStatus);
    shell.writeToolFile("states", "DISCONNECTED\n");
    for (int tick = 0; tick < 20 && changed.isEmpty(); ++tick) {
        // Each check to its end: wpa_cli answered and was read.
        shell->m_wifi->onCheckAP();
        if (!QTest::qWaitFor([&] { return shell->m_wifi->findChildren<QProcess*>().isEmpty(); }, 10000))
            return false;
    }
    return changed.count() == 1 && shell->m_wifi->m_wifiStatus < 0;
}

// The display key pressed until the display shows `mode` (the first usable
// report of a camera puts it at 0, the camera's view).
bool toDisplayMode(Shell& shell, int mode)
{
    for (int press = 0; press < 6 && shell->m_displayMode != mode; ++press)
        shell.press(2);
    return shell->m_displayMode == mode;
}

// The display key steps to the playback entry, the shutter key opens the
// thumbnail grid.
bool openTheGrid(Shell& shell)
{
    if (!toDisplayMode(shell, 4))
        return false;
    shell.press(0);
    return shell->m_kvThumbnail->isVisible();
}

// The grid's answer to a click on a ready cell: it hands the file over and
// closes.
void pick(Shell& shell, const playbackInfo& info)
{
    emit shell->m_kvThumbnail->sig_thumbnail_select(info);
    shell->m_kvThumbnail->accept();
}

// A camera video picked in the grid: the preview container plays it.
bool playAGridVideo(Shell& shell)
{
    pick(shell, gridFile("video", "GOPR0042.MP4"));
    return shell->m_previewWidget->isVisible() && shell->m_isPbVideo && shell->m_previewWidget->m_viewWidget;
}

// Every value the remote writes to the LED's red line, in order: while the
// recorder lives the line's file is a pipe that the recorder holds open for
// reading and writing, so each write lands in the pipe at once and stays
// there until read.
class RedLine {
public:
    RedLine() : m_path(platform::nativePath("/sys/class/gpio_sw/PB10/data"))
    {
        ::unlink(m_path.constData());
        if (::mkfifo(m_path.constData(), 0600) == 0)
            m_fd = ::open(m_path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
    ~RedLine()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        ::unlink(m_path.constData());
        QFile line(QString::fromLocal8Bit(m_path));
        if (line.open(QIODevice::WriteOnly))
            line.write("0");
    }
    bool made() const { return m_fd >= 0; }
    // What was written since the last call.
    QByteArray writes() const
    {
        QByteArray bytes;
        char buffer[64];
        ssize_t n;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, int(n));
        return bytes;
    }

private:
    QByteArray m_path;
    int m_fd = -1;
};

}  // namespace

class tst_remote_ui_b_camera_events : public QObject {
    Q_OBJECT

private slots:
    void init();
    void linkLostClosesTheScreens_data();
    void linkLostClosesTheScreens();
    void linkLostWhileJoining();
    void cameraPowerSwitch_data();
    void cameraPowerSwitch();
    void cameraPowerDownClosesPlayback();
    void cardUnderTheGrid();
    void cardUnderTheViewerAndAVideo();
    void cardOfAHero3();
    void keysOverAGridVideo();
    void stopWhileRecordingOverAGridVideo();
    void longModeKey_data();
    void longModeKey();
};

void tst_remote_ui_b_camera_events::init()
{
    nameProgram();
}

// ---- the camera network lost ---------------------------------------------------------

void tst_remote_ui_b_camera_events::linkLostClosesTheScreens_data()
{
    QTest::addColumn<bool>("chooserOpen");
    QTest::addColumn<bool>("viewer");  // a photo open from the grid, else the grid
    QTest::newRow("grid, no chooser: the no-camera picture") << false << false;
    QTest::newRow("viewer, chooser open: no picture") << true << true;
}

void tst_remote_ui_b_camera_events::linkLostClosesTheScreens()
{
    QFETCH(bool, chooserOpen);
    QFETCH(bool, viewer);
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraReports(shell, "GOPRO4 BLACK", "VIDEO"));
    QVERIFY(openTheGrid(shell));
    if (viewer) {
        pick(shell, gridFile("photo", "GOPR0043.JPG"));
        QVERIFY(shell->m_kvPlayback->isVisible());
    }
    // Menus left open over the playback screens.
    kvSetting_wifi* page = shell->m_kvSetting->m_wifi;
    const QList<QWidget*> menus{shell->m_settingTop, shell->m_settingTop_hero4, shell->m_kvSetting,
                                page->m_keyboard, reinterpret_cast<QWidget*>(shell->m_animationWidget)};
    for (QWidget* menu : menus)
        menu->show();
    QSignalSpy gridClosed(shell.window.get(), &MainWidget::sig_close_thumbnail);
    QSignalSpy viewerClosed(shell.window.get(), &MainWidget::sig_close_playback);

    struct Seen {
        bool lost = false;
        int status = -1;
        bool previewShown = false;
        bool tick = false;
    } seen;
    auto lose = [&] {
        seen.lost = loseTheLink(shell);
        seen.status = shell->m_previewWidget->getCameraStatus();
        seen.previewShown = shell->m_previewWidget->isVisible();
        seen.tick = shell->m_powersaveTimer->isActive();
    };
    if (chooserOpen) {
        // The first-time chooser runs modally; the link goes while it is up.
        selectNetwork* chooser = shell->m_selectNetwork;
        auto* poll = new QTimer(chooser);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, chooser, [&, chooser, poll] {
            if (!chooser->isVisible())
                return;
            poll->stop();
            lose();
            chooser->reject();
        });
        poll->start();
        shell->selectCameraNetwork();
    } else {
        lose();
    }
    QVERIFY(seen.lost);
    QCOMPARE(seen.status, chooserOpen ? int(previewWidget::cameraPreviewMode_NoPreview)
                                      : int(previewWidget::cameraPreviewMode_Disconnected));
    QVERIFY(seen.previewShown);
    for (QWidget* menu : menus)
        QVERIFY2(!menu->isVisible(), qPrintable(menu->objectName()));
    QCOMPARE(gridClosed.count(), viewer ? 0 : 1);
    QCOMPARE(viewerClosed.count(), viewer ? 1 : 0);
    QVERIFY(!shell->m_kvThumbnail->isVisible());
    QVERIFY(!shell->m_kvPlayback->isVisible());
    QVERIFY(!shell->m_osdWidget->isVisible());
    QVERIFY(seen.tick);
    QCOMPARE(ledState(shell.root), 2);
    QCOMPARE(shell->m_displayMode, 0);
    QCOMPARE(shell->m_wifiConnected, 0);
    // The camera's table is cleared: a later report starts afresh.
    QCOMPARE(shell->m_cameraInfo.m_cameraModel, QString("X"));
    QCOMPARE(shell->m_cameraInfo.m_mode, QString("X"));
}

void tst_remote_ui_b_camera_events::linkLostWhileJoining()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraReports(shell, "GOPRO4 SESSION", "VIDEO"));
    QVERIFY(openTheGrid(shell));
    shell->m_settingTop->show();
    // A stored network: the connection check waits for the camera.
    shell->network_list_result(1);
    QVERIFY(shell->m_camConnectTimer->isActive());
    holdConnectionTick(*shell.window);
    QSignalSpy gridClosed(shell.window.get(), &MainWidget::sig_close_thumbnail);
    QVERIFY(loseTheLink(shell));
    // The join in progress keeps the screens; the rest happens all the same.
    QVERIFY(shell->m_kvThumbnail->isVisible());
    QVERIFY(shell->m_settingTop->isVisible());
    QCOMPARE(gridClosed.count(), 0);
    QCOMPARE(ledState(shell.root), 2);
    QCOMPARE(shell->m_displayMode, 0);
    QCOMPARE(shell->m_cameraInfo.m_cameraModel, QString("X"));
    shell->m_camConnectTimer->stop();
}

// ---- the camera's power from the power menu -------------------------------------------

void tst_remote_ui_b_camera_events::cameraPowerSwitch_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("powered");
    QTest::addColumn<bool>("recording");   // started after the menu opened
    QTest::addColumn<QString>("command");  // queued, empty: none
    QTest::addColumn<bool>("blinks");
    QTest::addColumn<bool>("wakePacket");

    QTest::newRow("HERO4 on: off") << "GOPRO4 BLACK" << true << false << "POWER,OFF" << true << false;
    QTest::newRow("HERO4 recording: left on") << "GOPRO4 SILVER" << true << true << "" << false << false;
    QTest::newRow("HERO4 off: wake-up packet") << "GOPRO4 BLACK" << false << false << "" << true << true;
    QTest::newRow("HERO3 on: off") << "GOPRO3 BLACK" << true << false << "POWER,OFF" << true << false;
    QTest::newRow("HERO3 recording: off without a blink")
        << "GOPRO3+SILVER" << true << true << "POWER,OFF" << false << false;
    QTest::newRow("HERO3 off: on") << "GOPRO3 BLACK" << false << false << "POWER,ON" << true << false;
}

void tst_remote_ui_b_camera_events::cameraPowerSwitch()
{
    QFETCH(QString, model);
    QFETCH(bool, powered);
    QFETCH(bool, recording);
    QFETCH(QString, command);
    QFETCH(bool, blinks);
    QFETCH(bool, wakePacket);
    // The camera's wake-up port on loopback, where the test listens.
    QUdpSocket wake;
    QVERIFY(wake.bind(QHostAddress(QHostAddress::LocalHost), 0));
    Shell shell(true, [&](const TestRoot&) {
        TestRoot::pointCamera({{80, freeTcpPort()},
                               {8080, freeTcpPort()},
                               {443, freeTcpPort()},
                               {9, wake.localPort()},
                               {8554, freeUdpPort()}},
                              {{8554, freeUdpPort()}});
    });
    QVERIFY(shell.showWindow());
    QVERIFY(cameraReports(shell, model, "VIDEO", false, powered));
    // The long mode key opens the power menu; the mode key steps to the
    // camera's button.
    shell.longPress(1);
    power_off_menu* menu = shell->m_powerOffMenu;
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    shell.press(1);
    QCOMPARE(menu->focusWidget(), menu->findChild<QPushButton*>("power_camera"));
    // The camera starts recording before its next report reaches the menu.
    setRecording(shell.cam(), recording);
    shell.clearQueue();
    RedLine red;
    QVERIFY(red.made());
    shell.press(0);
    QCOMPARE(shell.queue(), command.isEmpty() ? QStringList() : QStringList{command});
    QCOMPARE(shell->m_isbusy, command == "POWER,OFF");
    // A blink is three red flashes, then the LED of an associated remote.
    const QByteArray writes = red.writes();
    QCOMPARE(writes, blinks ? QByteArray("1010100") : QByteArray());
    if (wakePacket) {
        QVERIFY(QTest::qWaitFor([&] { return wake.hasPendingDatagrams(); }, kWaitMs));
        QByteArray packet(int(wake.pendingDatagramSize()), '\0');
        wake.readDatagram(packet.data(), packet.size());
        QCOMPARE(packet.left(6), QByteArray(6, '\xff'));
        QCOMPARE(packet.size(), 6 + 96);
    } else {
        QVERIFY(!wake.hasPendingDatagrams());
    }
}

// ---- the camera powered down --------------------------------------------------------

void tst_remote_ui_b_camera_events::cameraPowerDownClosesPlayback()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraReports(shell, "GOPRO4 BLACK", "VIDEO"));
    QVERIFY(openTheGrid(shell));
    pick(shell, gridFile("photo", "GOPR0043.JPG"));
    QVERIFY(shell->m_kvPlayback->isVisible());
    shell->m_kvSetting->show();
    QSignalSpy gridClosed(shell.window.get(), &MainWidget::sig_close_thumbnail);
    QSignalSpy viewerClosed(shell.window.get(), &MainWidget::sig_close_playback);
    shell.cam().hero4_status_power_off();
    QCOMPARE(gridClosed.count(), 0);
    QCOMPARE(viewerClosed.count(), 1);
    QVERIFY(!shell->m_kvThumbnail->isVisible());
    QVERIFY(!shell->m_kvPlayback->isVisible());
    QVERIFY(!shell->m_kvSetting->isVisible());
    QCOMPARE(shell->m_displayMode, 0);
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), int(previewWidget::cameraPreviewMode_PowerDown));
    QVERIFY(shell->m_previewWidget->isVisible());
    QCOMPARE(shell->m_wifi->m_camPowerDown, 1);
    QCOMPARE(ledState(shell.root), 1);
    // Once the power-off picture shows, another power-down changes nothing.
    shell->m_kvSetting->show();
    shell->m_wifi->m_camPowerDown = 0;
    shell.cam().hero4_status_power_off();
    QCOMPARE(shell->m_wifi->m_camPowerDown, 1);
    QVERIFY(shell->m_kvSetting->isVisible());
    QVERIFY(shell->m_previewWidget->isVisible());
    QCOMPARE(viewerClosed.count(), 1);
}

// ---- the card under the playback screens ----------------------------------------------

namespace {

// What a status report told the playback screens.
struct CardTold {
    explicit CardTold(MainWidget* w)
        : grid(w, &MainWidget::sig_thumbnail_sd_status_change),
          viewer(w, &MainWidget::sig_playback_sd_status_change),
          viewerClosed(w, &MainWidget::sig_close_playback)
    {
    }
    // The values the grid got, then 'v' for each to the viewer and 'x' for
    // each close of the viewer.
    QString take()
    {
        QString told;
        for (const QList<QVariant>& signal : grid)
            told += QString::number(signal.at(0).toInt());
        for (const QList<QVariant>& signal : viewer)
            told += signal.at(0).toInt() == 1 ? "v" : "v?";
        told += QString(viewerClosed.count(), 'x');
        grid.clear();
        viewer.clear();
        viewerClosed.clear();
        return told;
    }
    QSignalSpy grid, viewer, viewerClosed;
};

// The status report of a camera whose card is gone: a HERO4 reports its card
// state and zero counts, a HERO3 leaves its counters unreported.
void reportCardGone(camera& c, bool hero4)
{
    if (hero4)
        A::set(c, camera::TAP_CARD_STATE, 2);
    for (int status : {camera::TAP_REMAINING_VIDEO, camera::TAP_VIDEO_COUNT, camera::TAP_REMAINING_PHOTOS,
                       camera::TAP_PHOTO_COUNT})
        A::set(c, status, hero4 ? 0 : camera::kNotReported);
    emit c.readycamstatus();
}

// One status report with `status` set to `value` first.
void reportWith(camera& c, int status, quint16 value)
{
    A::set(c, status, value);
    emit c.readycamstatus();
}

}  // namespace

void tst_remote_ui_b_camera_events::cardUnderTheGrid()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraReports(shell, "GOPRO4 BLACK", "VIDEO"));
    camera& c = shell.cam();
    CardTold told(shell.window.get());
    QVERIFY(openTheGrid(shell));
    emit c.readycamstatus();
    QCOMPARE(told.take(), QString());  // nothing changed
    reportWith(c, camera::TAP_VIDEO_COUNT, 4);
    QCOMPARE(told.take(), QString("1"));
    reportWith(c, camera::TAP_PHOTO_COUNT, 5);
    QCOMPARE(told.take(), QString("1"));
    reportWith(c, camera::TAP_REMAINING_VIDEO, 90);  // a HERO4 counts files only
    QCOMPARE(told.take(), QString());
    reportWith(c, camera::TAP_RECORDING, 1);
    reportWith(c, camera::TAP_VIDEO_COUNT, 6);  // nothing while it records
    QCOMPARE(told.take(), QString());
    reportWith(c, camera::TAP_RECORDING, 0);
    QCOMPARE(told.take(), QString());  // the count of that report was taken as it was
    reportCardGone(c, true);
    QCOMPARE(told.take(), QString("0"));
    QVERIFY(shell->m_kvThumbnail->isVisible());
}

void tst_remote_ui_b_camera_events::cardUnderTheViewerAndAVideo()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraReports(shell, "GOPRO4 SILVER", "VIDEO"));
    camera& c = shell.cam();
    CardTold told(shell.window.get());
    QVERIFY(openTheGrid(shell));
    pick(shell, gridFile("photo", "GOPR0043.JPG"));
    QVERIFY(shell->m_kvPlayback->isVisible());
    reportWith(c, camera::TAP_VIDEO_COUNT, 4);
    QCOMPARE(told.take(), QString("v"));
    // The card goes: the viewer closes, the grid comes back.
    shell->m_powersaveTimer->stop();
    reportCardGone(c, true);
    QCOMPARE(told.take(), QString("0x"));
    QVERIFY(!shell->m_kvPlayback->isVisible());
    QVERIFY(shell->m_kvThumbnail->isVisible());
    QVERIFY(shell->m_powersaveTimer->isActive());
    // The card is back; a video from the grid with the delete question up.
    QVERIFY(cameraReports(shell, "GOPRO4 SILVER", "VIDEO"));
    QCOMPARE(told.take(), QString("1"));
    QVERIFY(playAGridVideo(shell));
    shell.longPress(0);
    QCOMPARE(shell->m_pbDeletePopup, 1);
    reportWith(c, camera::TAP_PHOTO_COUNT, 7);
    QCOMPARE(told.take(), QString());  // the video plays on
    QVERIFY(shell->m_previewWidget->isVisible());
    // Gone again: back to the grid, the question closed.
    shell->m_powersaveTimer->stop();
    reportCardGone(c, true);
    QCOMPARE(told.take(), QString("0"));
    QVERIFY(!shell->m_previewWidget->isVisible());
    QVERIFY(shell->m_kvThumbnail->isVisible());
    QCOMPARE(shell->m_previewWidget->m_osdInfo.del_popup, 0);
    QVERIFY(shell->m_powersaveTimer->isActive());
}

void tst_remote_ui_b_camera_events::cardOfAHero3()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    // In its playback mode the camera shows no live picture to wait for.
    QVERIFY(cameraReports(shell, "GOPRO3 BLACK", "PLAYBACK"));
    camera& c = shell.cam();
    CardTold told(shell.window.get());
    // No playback screen: the card is not watched.
    QVERIFY(toDisplayMode(shell, 3));
    reportWith(c, camera::TAP_REMAINING_VIDEO, 95);
    QCOMPARE(told.take(), QString());
    QVERIFY(openTheGrid(shell));
    // In its playback mode a HERO3 shows a change by its remaining space.
    reportWith(c, camera::TAP_VIDEO_COUNT, 5);
    QCOMPARE(told.take(), QString());
    QVERIFY(shell->m_kvThumbnail->isVisible());
    reportWith(c, camera::TAP_REMAINING_VIDEO, 90);
    QCOMPARE(told.take(), QString("1"));
    reportWith(c, camera::TAP_REMAINING_PHOTOS, 150);
    QCOMPARE(told.take(), QString("1"));
    // In its other modes by its counts.
    QVERIFY(setCameraState(c, "GOPRO3 BLACK", "VIDEO"));
    reportWith(c, camera::TAP_REMAINING_VIDEO, 80);
    QCOMPARE(told.take(), QString());
    reportWith(c, camera::TAP_VIDEO_COUNT, 6);
    QCOMPARE(told.take(), QString("1"));
    reportWith(c, camera::TAP_PHOTO_COUNT, 9);
    QCOMPARE(told.take(), QString("1"));
    // Its counters unreported: no card.
    reportCardGone(c, false);
    QCOMPARE(told.take(), QString("0"));
}

// ---- the keys over a camera video from the grid ---------------------------------------

void tst_remote_ui_b_camera_events::keysOverAGridVideo()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraReports(shell, "GOPRO4 BLACK", "VIDEO"));
    QVERIFY(openTheGrid(shell));
    QVERIFY(playAGridVideo(shell));
    previewWidget* preview = shell->m_previewWidget;
    viewWidget* view = preview->m_viewWidget;
    // The shutter key pauses and plays again.
    QCOMPARE(view->m_pause_toggle, 0);
    shell.press(0);
    QCOMPARE(view->m_pause_toggle, 1);
    shell.press(0);
    QCOMPARE(view->m_pause_toggle, 0);
    // A long shutter press asks whether to delete the file and pauses it.
    shell.longPress(0);
    QCOMPARE(preview->m_osdInfo.del_popup, 1);
    QCOMPARE(preview->m_osdInfo.del_yes, 0);
    QCOMPARE(view->m_pause_toggle, 1);
    // The mode key moves between No and Yes.
    shell.press(1);
    QCOMPARE(preview->m_osdInfo.del_yes, 1);
    shell.press(1);
    QCOMPARE(preview->m_osdInfo.del_yes, 0);
    // No: the question closes, the video stays, nothing is deleted.
    QSignalSpy deleted(shell.window.get(), &MainWidget::sig_thumbnail_file_delete);
    shell.press(0);
    QCOMPARE(preview->m_osdInfo.del_popup, 0);
    QVERIFY(preview->isVisible());
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(view->m_pause_toggle, 1);  // the answer does not play it again
    // A paused video asked again stays paused.
    shell.longPress(0);
    QCOMPARE(preview->m_osdInfo.del_popup, 1);
    QCOMPARE(view->m_pause_toggle, 1);
    // Yes: the grid deletes it, and comes back in front.
    shell.press(1);
    shell.press(0);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(preview->m_osdInfo.del_popup, 0);
    QCOMPARE(preview->m_osdInfo.del_yes, 0);
    QVERIFY(!preview->isVisible());
    QVERIFY(shell->m_kvThumbnail->isVisible());
    // The display key over a video goes back to the grid, staying in mode 4.
    QVERIFY(playAGridVideo(shell));
    shell.press(2);
    QCOMPARE(shell->m_displayMode, 4);
    QVERIFY(!preview->isVisible());
    QVERIFY(shell->m_kvThumbnail->isVisible());
}

void tst_remote_ui_b_camera_events::stopWhileRecordingOverAGridVideo()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraReports(shell, "GOPRO4 BLACK", "VIDEO"));
    QVERIFY(openTheGrid(shell));
    QVERIFY(playAGridVideo(shell));
    viewWidget* view = shell->m_previewWidget->m_viewWidget;
    // The camera starts recording meanwhile and reports it.
    QVERIFY(cameraReports(shell, "GOPRO4 BLACK", "VIDEO", true));
    shell.clearQueue();
    shell.press(0);
    QCOMPARE(shell.queue(), QStringList{"OPERATION,STOP"});
    QCOMPARE(view->m_pause_toggle, 0);
    // No delete question while it records, and the display key keeps the video.
    shell.longPress(0);
    QCOMPARE(shell->m_previewWidget->m_osdInfo.del_popup, 0);
    shell.press(2);
    QCOMPARE(shell->m_displayMode, 4);
    QVERIFY(shell->m_previewWidget->isVisible());
    QVERIFY(!shell->m_kvThumbnail->isVisible());
}

// ---- the long mode key ---------------------------------------------------------------

void tst_remote_ui_b_camera_events::longModeKey_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("menu");   // the power menu: "at once", "later" or "no"
    QTest::addColumn<bool>("keepsKey");  // the next release is swallowed
    QTest::addColumn<bool>("previewAfter");

    QTest::newRow("no network: powers off") << "no network"
                                            << "no" << true << false;
    QTest::newRow("pairing network, keyboard not for a password") << "pairing keyboard"
                                                                  << "no" << true << false;
    QTest::newRow("pairing network, password keyboard") << "pairing password"
                                                        << "no" << false << false;
    QTest::newRow("video playing: paused, menu later") << "video playing"
                                                       << "later" << false << true;
    QTest::newRow("video paused, menu open") << "video paused menu"
                                             << "open" << false << true;
    QTest::newRow("video paused: menu at once") << "video paused"
                                                << "at once" << false << true;
    QTest::newRow("live picture: hidden, menu at once") << "preview"
                                                        << "at once" << false << false;
    QTest::newRow("no preview, menu open") << "menu open"
                                           << "open" << false << false;
    QTest::newRow("no preview, recording: menu later") << "recording"
                                                       << "later" << false << false;
    QTest::newRow("no preview, recording in power save") << "recording power save"
                                                         << "no" << false << false;
    QTest::newRow("no preview, settings keyboard") << "settings keyboard"
                                                   << "no" << false << false;
    QTest::newRow("no preview: menu at once") << "clock"
                                              << "at once" << false << false;
}

void tst_remote_ui_b_camera_events::longModeKey()
{
    QFETCH(QString, state);
    QFETCH(QString, menu);
    QFETCH(bool, keepsKey);
    QFETCH(bool, previewAfter);
    Shell shell(state != "no network");
    QVERIFY(shell.showWindow());
    power_off_menu* powerMenu = shell->m_powerOffMenu;
    VirtualKeyboard* settingsKeyboard = shell->m_kvSetting->m_wifi->m_keyboard;
    viewWidget* view = nullptr;  // made for the first video played
    QVERIFY(cameraReports(shell, "GOPRO4 BLACK", "VIDEO", state.startsWith("recording")));
    // The camera's first report shows its view; the clock hides it.
    const bool gridVideo = state.startsWith("video");
    if (state != "preview" && !gridVideo && state != "no network")
        QVERIFY(toDisplayMode(shell, 3));
    if (state != "no network" && !gridVideo)
        QCOMPARE(shell->m_previewWidget->isVisible(), state == "preview");
    if (state == "no network") {
        shell->m_selectNetwork->m_keyboard->show();
    } else if (state.startsWith("pairing")) {
        // The user picked a camera's pairing network in the device settings.
        shell->m_kvSetting->m_wifi->m_ssid = "GP12345678";
        settingsKeyboard->m_mode =
            state == "pairing password" ? int(vk_layout::ModePassword) : int(vk_layout::ModePin);
        settingsKeyboard->show();
    } else if (state.startsWith("video")) {
        QVERIFY(openTheGrid(shell));
        QVERIFY(playAGridVideo(shell));
        view = shell->m_previewWidget->m_viewWidget;
        if (state.startsWith("video paused")) {
            shell.press(0);
            QCOMPARE(view->m_pause_toggle, 1);
        }
        if (state == "video paused menu")
            shell->slot_show_power_off_widget();
        if (state == "video paused")
            settingsKeyboard->show();
    } else if (state == "menu open") {
        shell->slot_show_power_off_widget();
    } else if (state == "recording power save") {
        // The power-save tick runs out: the display dims.
        QVERIFY(shell->m_powersaveTimer->isActive());
        for (int tick = 0; tick < 40 && !shell->m_isPowerSave; ++tick)
            shell->kv_powersave_handler();
        QCOMPARE(shell->m_isPowerSave, 1);
    } else if (state == "settings keyboard") {
        settingsKeyboard->show();
    }
    shell.root.clearToolCalls();
    const bool menuBefore = powerMenu->isVisible();
    const bool tickBefore = shell->m_powersaveTimer->isActive();
    shell.longPress(1);
    QCOMPARE(shell->m_longKey, keepsKey ? int(Qt::Key_M) : -1);
    if (menu == "at once" || menu == "open") {
        QVERIFY(powerMenu->isVisible());
    } else if (menu == "later") {
        QVERIFY(!powerMenu->isVisible());
        QVERIFY(!shell->m_powersaveTimer->isActive());
        QVERIFY(QTest::qWaitFor([&] { return powerMenu->isVisible(); }, kWaitMs));
    } else {
        QVERIFY(!powerMenu->isVisible());
        // Nothing is on its way either: the tick runs on as it did.
        if (state != "no network")
            QCOMPARE(shell->m_powersaveTimer->isActive(), tickBefore);
    }
    QCOMPARE(menuBefore, menu == "open");
    if (state != "no network")
        QCOMPARE(shell->m_previewWidget->isVisible(), previewAfter);
    if (state == "no network") {
        QCOMPARE(shell->m_isPoweringOff, 1);
        QVERIFY(!shell->m_selectNetwork->m_keyboard->isVisible());
        QCOMPARE(shell.root.toolCalls("rmmod"), QList<QStringList>{{"pwm_sunxi"}});
    } else {
        QCOMPARE(shell->m_isPoweringOff, 0);
    }
    if (state.startsWith("pairing"))
        QVERIFY(settingsKeyboard->isVisible());
    if (state.startsWith("video"))
        QCOMPARE(view->m_pause_toggle, 1);
    if (state == "video paused")
        QVERIFY(!settingsKeyboard->isVisible());
    if (state == "settings keyboard")
        QVERIFY(settingsKeyboard->isVisible());
}

QTEST_MAIN(tst_remote_ui_b_camera_events)
#include "tst_remote_ui_b_camera_events.moc"
