// remote_ui_b's main window on a throw-away board: what it does at start,
// the removal of a superseded program file, the keys in every display mode,
// the camera modes and sub-modes, the shutter with its self-timer, the
// highlight tag, the LED, the recovery of the live picture and the hand-off
// to the playback screens.  The camera's reports are made by the test; only
// fake tools run.
#include "clock_widget.h"
#include "kv_playback.h"
#include "kv_setting.h"
#include "kv_setting_brt.h"
#include "kv_setting_timer.h"
#include "kv_thumbnail.h"
#include "osd_widget.h"
#include "power_off_menu.h"
#include "preview_widget.h"
#include "remote_ui_b_support.h"
#include "select_network.h"
#include "setting_top.h"
#include "setting_top_hero4.h"
#include "settingsub_video.h"
#include "sunxi_gpio.h"
#include "view_widget.h"

#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>

#include <sys/stat.h>
#include <unistd.h>

using namespace remote_ui_b_test;

namespace {

const char* const kUpdaterConf = "/root/.config/ombra-k/updater.conf";

// The key events that reach the watched windows, as "<name> press" or
// "<name> release", each window named when it is watched.
class KeyLog : public QObject {
public:
    void watch(QWindow* window, const QString& name)
    {
        m_names[window] = name;
        window->installEventFilter(this);
    }
    QStringList events;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            events << m_names.value(watched) + (event->type() == QEvent::KeyPress ? " press" : " release");
        return false;
    }

private:
    QHash<QObject*, QString> m_names;
};

// Puts the camera into a state: model, mode, sub-mode, power on, a card in.
bool cameraState(Shell& shell, const QString& model, const QString& mode, const QString& subMode = QString(),
                 bool recording = false)
{
    camera& c = shell.cam();
    c.m_commserver_hero4->m_power_on_seen = true;
    if (!setCameraWithCard(c, true, 100, recording, model, mode, subMode))
        return false;
    // The snapshot as the camera's last report left it.
    shell->m_cameraInfo.m_cameraModel = c.getCurrentModel();
    shell->m_cameraInfo.m_camMode = c.getCurrentMode();
    shell->m_cameraInfo.m_camPower = c.getCurrentCamPowerOn();
    return true;
}

}  // namespace

class tst_remote_ui_b_shell : public QObject {
    Q_OBJECT

private slots:
    void init();
    void startup();
    void noAssociationAtStart();
    void supersededFirmware_data();
    void supersededFirmware();
    void noFirmwareKeyLeavesUpdaterConfAlone();
    void backlightAtStart_data();
    void backlightAtStart();
    void keysReachTheWindowInFront();
    void keysStayOnTheOpenSettingsMenu_data();
    void keysStayOnTheOpenSettingsMenu();
    void keysReachTheScreenLeftByAClosedMenu_data();
    void keysReachTheScreenLeftByAClosedMenu();
    void releaseOfAClosedDialogReachesNothing_data();
    void releaseOfAClosedDialogReachesNothing();
    void longDisplayReleaseStaysWithThePicture();
    void powerMenuOverTheGridTakesTheKeys();
    void releaseWakesFromPowerSave();
    void shutterByDisplayMode_data();
    void shutterByDisplayMode();
    void modeKeyStepsTheCameraMode_data();
    void modeKeyStepsTheCameraMode();
    void modeKeyInOtherStates();
    void longShutterStepsSubModes_data();
    void longShutterStepsSubModes();
    void displayKeyCycle();
    void displayKeyRefusedWhileConnecting();
    void longPressSwallowsTheRelease();
    void commandsJoinKeyAndValue();
    void selfTimerCountsDown();
    void selfTimerCancelledBySecondPress();
    void recordingStopsAtOnce();
    void tagOnceWithin1500ms();
    void ledFollowsTheCamera();
    void ledAtTheEndOfARecording();
    void firstReportStartsTheLiveView();
    void cameraInOwnMenu();
    void streamFailuresAreRetriedThenTheLinkDropped();
    void playerErrorsOfTheContainer();
    void invalidFramesRestart();
    void playbackHandOffPhoto();
    void playbackHandOffVideoAndBack();
    void deletesPausePolling();
    void recordingStopFromPlayback();
    void powerOffRunsTheToolsInOrder();
};

void tst_remote_ui_b_shell::init()
{
    nameProgram();
}

// ---- start -----------------------------------------------------------------------

void tst_remote_ui_b_shell::startup()
{
    Shell shell(true, [](const TestRoot& root) {
        QVERIFY(root.writeFile("/etc/wpa_supplicant/wpa_supplicant.conf", confWith({"GP1"})));
    });
    MainWidget& w = *shell.window;
    QCOMPARE(w.m_displayMode, 3);
    QCOMPARE(w.m_longKey, -1);
    QCOMPARE(w.m_wifiLevel, -1);
    QCOMPARE(w.m_rec_timer, 0);
    QCOMPARE(w.m_recCountShown, 0);
    QCOMPARE(w.m_fwUpdateDone, 0);
    QCOMPARE(w.m_cameraInfo.m_cameraModel, QString("X"));
    QCOMPARE(w.m_cameraInfo.m_camMode, QString("X"));
    // The associated network's key was found, and the camera got it.
    QCOMPARE(w.m_wifiConnected, 1);
    // Of the screens only the connection animation shows.
    QList<QWidget*> shown;
    for (QWidget* child : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            shown << child;
    QCOMPARE(shown.size(), 2);  // the form's empty label and the animation
    QVERIFY(shown.contains(reinterpret_cast<QWidget*>(w.m_animationWidget)));
    QCOMPARE(w.m_previewWidget->getCameraStatus(), int(previewWidget::cameraPreviewMode_Disconnected));
    QCOMPARE(ledState(shell.root), 2);
    // The processor clock script ran once, without arguments.
    QCOMPARE(shell.root.toolCalls("set_cpu_speed.sh"), QList<QStringList>{QStringList()});
    // The network list was asked for.
    QVERIFY(QTest::qWaitFor([&] { return shell.root.toolCalls("wpa_cli").contains(QStringList{"list"}); },
                            kWaitMs));
}

void tst_remote_ui_b_shell::noAssociationAtStart()
{
    Shell shell(false);
    QCOMPARE(shell->m_wifiConnected, 0);
}

void tst_remote_ui_b_shell::supersededFirmware_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("file");  // the file made before the start (empty: none)
    QTest::addColumn<bool>("removed");

    QTest::newRow("an older program") << "/root/remote_ui_b_105"
                                      << "/root/remote_ui_b_105" << true;
    QTest::newRow("an installed image") << "/root/kv_112"
                                        << "/root/kv_112" << true;
    QTest::newRow("the running program") << "/root/remote_ui_b_110"
                                         << "/root/remote_ui_b_110" << false;
    QTest::newRow("the running program by a hard link") << "/root/copy_110"
                                                        << "" << false;
    QTest::newRow("a path climbing out") << "/root/../etc/shadow_110"
                                         << "/etc/shadow_110" << false;
    QTest::newRow("a path with a dot") << "/root/./remote_ui_b_105"
                                       << "/root/remote_ui_b_105" << false;
    QTest::newRow("outside /root") << "/tmp/kv_110"
                                   << "/tmp/kv_110" << false;
    QTest::newRow("below a folder of /root") << "/root/scripts/kv_110"
                                             << "/root/scripts/kv_110" << false;
    QTest::newRow("not a program's name") << "/root/notes.txt"
                                          << "/root/notes.txt" << false;
    QTest::newRow("the link itself") << "/root/start"
                                     << "" << false;
    QTest::newRow("a relative path") << "remote_ui_b_105"
                                     << "/root/remote_ui_b_105" << false;
    QTest::newRow("a folder") << "/root/dir_105"
                              << "" << false;
    QTest::newRow("a missing file") << "/root/remote_ui_b_099"
                                    << "" << false;
    QTest::newRow("a link to a program") << "/root/link_105"
                                         << "/root/remote_ui_b_105" << false;
}

void tst_remote_ui_b_shell::supersededFirmware()
{
    QFETCH(QString, stored);
    QFETCH(QString, file);
    QFETCH(bool, removed);
    LogCapture log;
    Shell shell(true, [&](const TestRoot& root) {
        QVERIFY(root.writeFile("/root/remote_ui_b_110", "running"));
        QVERIFY(QFile::link("/root/remote_ui_b_110", root.path("/root/start")));
        if (!file.isEmpty())
            QVERIFY(root.writeFile(file, "program"));
        if (stored == "/root/copy_110")
            QCOMPARE(::link(QFile::encodeName(root.path("/root/remote_ui_b_110")).constData(),
                            QFile::encodeName(root.path("/root/copy_110")).constData()),
                     0);
        if (stored == "/root/dir_105")
            QVERIFY(QDir().mkpath(root.path("/root/dir_105")));
        if (stored == "/root/link_105")
            QVERIFY(QFile::link(root.path("/root/remote_ui_b_105"), root.path("/root/link_105")));
        QVERIFY(root.writeFile(kUpdaterConf, "[kv_updater]\nold_fw=" + stored.toUtf8() + "\n"));
    });
    const QString checked = stored == "/root/link_105" || stored == "/root/copy_110" ? stored : file;
    if (!checked.isEmpty()) {
        QFileInfo info(shell.root.path(checked));
        QCOMPARE(!info.exists() && !info.isSymLink(), removed);
    }
    // Neither the running program nor the link is ever touched.
    QVERIFY(QFileInfo::exists(shell.root.path("/root/remote_ui_b_110")));
    QVERIFY(QFileInfo(shell.root.path("/root/start")).isSymLink());
    // The key is cleared in every case.
    QSettings settings(shell.root.path(kUpdaterConf), QSettings::NativeFormat);
    QCOMPARE(settings.value("kv_updater/old_fw").toString(), QString());
    const QString line = "deleted old firmware : \"" + stored + "\"";
    QCOMPARE(log.messages().contains(line), removed);
}

void tst_remote_ui_b_shell::noFirmwareKeyLeavesUpdaterConfAlone()
{
    Shell shell;
    QVERIFY(!shell.root.exists(kUpdaterConf));
}

void tst_remote_ui_b_shell::backlightAtStart_data()
{
    QTest::addColumn<QByteArray>("setting");  // the player.conf line, empty: none
    QTest::addColumn<QByteArray>("duty");
    QTest::newRow("missing: full") << QByteArray() << QByteArray("99");
    QTest::newRow("0 full") << QByteArray("lcd_brightness=0") << QByteArray("99");
    QTest::newRow("1 half") << QByteArray("lcd_brightness=1") << QByteArray("50");
    QTest::newRow("2 dark") << QByteArray("lcd_brightness=2") << QByteArray("0");
    QTest::newRow("3 unchanged") << QByteArray("lcd_brightness=3") << QByteArray("77");
}

void tst_remote_ui_b_shell::backlightAtStart()
{
    QFETCH(QByteArray, setting);
    QFETCH(QByteArray, duty);
    Shell shell(true, [&](const TestRoot& root) {
        QVERIFY(root.writeFile("/sys/class/pwm-sunxi/pwm0/duty_percent", "77"));
        if (!setting.isEmpty())
            QVERIFY(root.writeFile("/root/.config/ombra-k/player.conf", "[kv_player]\n" + setting + "\n"));
    });
    QCOMPARE(backlight(shell.root), duty);
}

// ---- keys --------------------------------------------------------------------------

void tst_remote_ui_b_shell::keysReachTheWindowInFront()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    shell.key(1, '1');
    QCOMPARE(shell->lastKeyTarget(), shell->windowHandle());
    QVERIFY(shell->m_keyPressed);
    // An invalid key or state delivers nothing.
    shell.key(7, '1');
    QCOMPARE(shell->lastKeyTarget(), shell->windowHandle());
    // With the grid in front, its window gets the key.
    shell->m_kvThumbnail->show();
    shell.key(2, '1');
    QCOMPARE(shell->lastKeyTarget(), shell->m_kvThumbnail->windowHandle());
    // The back key on the grid closes it and tells the window.
    QSignalSpy closed(shell->m_kvThumbnail, &kv_thumbnail::sig_thumbnail_close);
    shell.key(2, '0');
    QCOMPARE(closed.count(), 1);
    QVERIFY(shell->m_isThumbnailClosed);
    // The window left in front gets the next key, though nothing activated it.
    shell.key(1, '1');
    QCOMPARE(shell->lastKeyTarget(), shell->windowHandle());
}

// A settings tree keeps the keys on the menu opened over it, not on the
// root beneath it, from the first key on.
void tst_remote_ui_b_shell::keysStayOnTheOpenSettingsMenu_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("HERO3 video menu") << 0;
    QTest::newRow("device settings: brightness") << 1;
    QTest::newRow("device settings: self-timer") << 2;
}

void tst_remote_ui_b_shell::keysStayOnTheOpenSettingsMenu()
{
    QFETCH(int, which);
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, "GOPRO3 BLACK", "VIDEO"));
    QWidget* root = which == 0 ? static_cast<QWidget*>(shell->m_settingTop) : shell->m_kvSetting;
    QWidget* menu = which == 0   ? static_cast<QWidget*>(shell->m_settingTop->m_settingSub_video)
                    : which == 1 ? static_cast<QWidget*>(shell->m_kvSetting->m_brt)
                                 : static_cast<QWidget*>(shell->m_kvSetting->m_timer);
    root->show();
    menu->show();
    for (int i = 0; i < 2; ++i) {
        shell.key(1, '1');
        QCOMPARE(shell->lastKeyTarget(), menu->windowHandle());
    }
}

// The keys after a menu closes: they reach the screen left in front without
// waiting for anything to activate it, on every settings tree; then the
// tree's root closes with the display key.
void tst_remote_ui_b_shell::keysReachTheScreenLeftByAClosedMenu_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("row");
    QTest::newRow("HERO4 settings: video") << "GOPRO4 BLACK" << 0;
    QTest::newRow("HERO4 settings: photo") << "GOPRO4 SILVER" << 1;
    QTest::newRow("HERO3 settings: video") << "GOPRO3+BLACK" << 0;
}

void tst_remote_ui_b_shell::keysReachTheScreenLeftByAClosedMenu()
{
    QFETCH(QString, model);
    QFETCH(int, row);
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, model, "SETTING"));
    shell->m_displayMode = 0;
    shell.press(0);
    MenuDialog* root = model.startsWith("GOPRO4") ? static_cast<MenuDialog*>(shell->m_settingTop_hero4)
                                                  : static_cast<MenuDialog*>(shell->m_settingTop);
    QVERIFY(root->isVisible());
    QListWidget* list = root->listWidget();
    for (int i = 0; i < row; ++i)
        shell.press(1);
    QCOMPARE(list->currentRow(), row);
    // S opens the row's menu, D closes it again.
    shell.press(0);
    QDialog* menu = nullptr;
    for (QDialog* d : root->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly))
        if (d->isVisible())
            menu = d;
    QVERIFY(menu);
    shell.press(2);
    QVERIFY(menu->isHidden());
    QVERIFY(root->isVisible());
    // Back on the root: M moves its row, D closes it.
    shell.press(1);
    QCOMPARE(list->currentRow(), row + 1);
    shell.press(2);
    QVERIFY(root->isHidden());
    // And the live picture's window has the keys again: D steps the display.
    const int mode = shell->m_displayMode;
    shell.press(2);
    QVERIFY(shell->m_displayMode != mode);
}

// A key pressed on a dialog that closes before the key is released: the
// release reaches neither the closed dialog nor the menu left in front.
void tst_remote_ui_b_shell::releaseOfAClosedDialogReachesNothing_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("the dialog hides") << false;
    QTest::newRow("the dialog is deleted") << true;
}

void tst_remote_ui_b_shell::releaseOfAClosedDialogReachesNothing()
{
    QFETCH(bool, deleted);
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, "GOPRO3 BLACK", "VIDEO"));
    QWidget* root = shell->m_settingTop;
    root->show();
    QPointer<QDialog> dialog;
    if (deleted) {
        dialog = new QDialog(root);
        dialog->resize(320, 240);
    } else {
        dialog = shell->m_settingTop->m_settingSub_video;
    }
    dialog->show();
    KeyLog log;
    log.watch(root->windowHandle(), QStringLiteral("menu"));
    log.watch(dialog->windowHandle(), QStringLiteral("dialog"));
    shell.key(1, '1');
    QCOMPARE(shell->lastKeyTarget(), dialog->windowHandle());
    if (deleted)
        delete dialog;
    else
        dialog->hide();
    shell.key(1, '0');
    QCOMPARE(log.events, QStringList{"dialog press"});
    QCOMPARE(shell->lastKeyTarget(), nullptr);
    // The next key is the menu's.
    shell.key(1, '1');
    QCOMPARE(log.events, (QStringList{"dialog press", "menu press"}));
}

// A long D over the live picture opens the HERO4 settings; the release that
// ends that same press must not reach them (D there goes back, and would
// close them at once).  The next short D is theirs and closes them.
void tst_remote_ui_b_shell::longDisplayReleaseStaysWithThePicture()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(shell.report("GOPRO4 BLACK", "VIDEO", "Video"));
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), 1);  // the live picture shows
    QWidget* root = shell->m_settingTop_hero4;
    QVERIFY(!root->isVisible());

    shell.key(2, '1');
    shell.longPress(2);
    QVERIFY(root->isVisible());
    shell.key(2, '0');
    QVERIFY2(root->isVisible(), "the release of the long press closed the screen it opened");
    QCOMPARE(shell->m_longKey, -1);  // swallowed by the window that took the press

    shell.press(2);
    QVERIFY(!root->isVisible());
}

// The power menu opened by a long M over the playback grid lies in front of
// it: the keys go to the menu, D closes the menu alone and leaves the grid.
void tst_remote_ui_b_shell::powerMenuOverTheGridTakesTheKeys()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    // An idle camera with a card in, so that the display offers the playback.
    QVERIFY(setCameraWithCard(shell.cam(), true, 100, false, "GOPRO4 BLACK", "VIDEO", "Video"));
    QVERIFY(shell.report("GOPRO4 BLACK", "VIDEO", "Video"));
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), 1);
    // D steps the display to the playback entry; S there opens the grid.
    // Leaving the live picture stops its stream: the keys wait for that.
    for (int i = 0; i < 8 && shell->m_displayMode != remote_rules::displayMode_Playback; ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(!shell->m_isbusy, 30000);
        shell.press(2);
    }
    QCOMPARE(int(shell->m_displayMode), int(remote_rules::displayMode_Playback));
    QWidget* grid = shell->m_kvThumbnail;
    shell.press(0);
    QVERIFY(grid->isVisible());
    shell.key(1, '1');
    QCOMPARE(shell->lastKeyTarget(), grid->windowHandle());

    QWidget* menu = shell->m_powerOffMenu;
    shell.longPress(1);
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 30000);
    shell.key(1, '0');
    QVERIFY(menu->isVisible());
    QVERIFY(grid->isVisible());
    shell.key(1, '1');
    QCOMPARE(shell->lastKeyTarget(), menu->windowHandle());
    shell.key(1, '0');
    QCOMPARE(shell->lastKeyTarget(), menu->windowHandle());
    shell.press(2);
    QCOMPARE(shell->lastKeyTarget(), menu->windowHandle());
    QVERIFY(menu->isHidden());
    QVERIFY(grid->isVisible());
}

void tst_remote_ui_b_shell::releaseWakesFromPowerSave()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, "GOPRO3 BLACK", "VIDEO"));
    shell->m_displayMode = 1;
    shell->m_isPowerSave = 1;
    shell->m_savedBacklight = 1;
    // The first release only wakes: nothing is sent.
    shell.press(0);
    QCOMPARE(shell->m_isPowerSave, 0);
    QCOMPARE(backlight(shell.root), QByteArray("50"));
    QVERIFY(shell.queue().isEmpty());
    // The next one acts.
    shell.press(0);
    QCOMPARE(shell.queue(), QStringList{"OPERATION,START"});
    // Screen save: only the display key counts; it wakes and steps on.
    shell->m_displayMode = 2;
    shell->m_isPowerSave = 1;
    shell.press(0);
    QCOMPARE(shell->m_isPowerSave, 1);
    shell.press(2);
    QCOMPARE(shell->m_isPowerSave, 0);
    QCOMPARE(shell->m_displayMode, 3);
    QVERIFY(shell->m_clockWidget->isVisible());
}

void tst_remote_ui_b_shell::shutterByDisplayMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("cameraMode");
    QTest::addColumn<bool>("power");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QString>("command");  // queued, empty: none
    QTest::addColumn<QString>("opens");    // object name of the screen shown, empty: none

    QTest::newRow("0 video idle") << 0 << "GOPRO3 BLACK"
                                  << "VIDEO" << true << false << "OPERATION,START"
                                  << "";
    QTest::newRow("1 photo idle") << 1 << "GOPRO4 BLACK"
                                  << "PHOTO" << true << false << "OPERATION,START"
                                  << "";
    QTest::newRow("0 burst recording") << 0 << "GOPRO3 SILVER"
                                       << "BURST" << true << true << "OPERATION,STOP"
                                       << "";
    QTest::newRow("0 multi-shot") << 0 << "GOPRO4 SESSION"
                                  << "MULTISHOT" << true << false << "OPERATION,START"
                                  << "";
    QTest::newRow("0 camera off") << 0 << "GOPRO3 BLACK"
                                  << "VIDEO" << false << false << ""
                                  << "";
    QTest::newRow("0 camera playback") << 0 << "GOPRO3 BLACK"
                                       << "PLAYBACK" << true << false << ""
                                       << "";
    QTest::newRow("0 HERO3 setting mode") << 0 << "GOPRO3+BLACK"
                                          << "SETTING" << true << false << ""
                                          << "settingTop";
    QTest::newRow("1 HERO4 setting mode") << 1 << "GOPRO4 SILVER"
                                          << "SETTING" << true << false << ""
                                          << "settingTop_hero4";
    QTest::newRow("2 nothing") << 2 << "GOPRO3 BLACK"
                               << "VIDEO" << true << false << ""
                               << "";
    QTest::newRow("3 nothing") << 3 << "GOPRO3 BLACK"
                               << "VIDEO" << true << false << ""
                               << "";
    QTest::newRow("4 opens the grid") << 4 << "GOPRO4 BLACK"
                                      << "VIDEO" << true << false << ""
                                      << "kv_thumbnail";
    QTest::newRow("4 recording: no grid") << 4 << "GOPRO4 BLACK"
                                          << "VIDEO" << true << true << ""
                                          << "";
    QTest::newRow("5 opens the device settings") << 5 << "GOPRO3 BLACK"
                                                 << "VIDEO" << true << false << ""
                                                 << "kvSetting";
}

void tst_remote_ui_b_shell::shutterByDisplayMode()
{
    QFETCH(int, mode);
    QFETCH(QString, model);
    QFETCH(QString, cameraMode);
    QFETCH(bool, power);
    QFETCH(bool, recording);
    QFETCH(QString, command);
    QFETCH(QString, opens);
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, model, cameraMode, QString(), recording));
    A::set(shell.cam(), camera::TAP_CAMERA_POWER, power ? 1 : 0);
    shell->m_displayMode = mode;
    shell.press(0);
    QCOMPARE(shell.queue(), command.isEmpty() ? QStringList() : QStringList{command});
    for (QWidget* screen : std::initializer_list<QWidget*>{shell->m_settingTop, shell->m_settingTop_hero4,
                                                           shell->m_kvThumbnail, shell->m_kvSetting})
        QCOMPARE(screen->isVisible(), screen->objectName() == opens);
    if (opens == "kv_thumbnail") {
        QCOMPARE(shell->m_kvThumbnail->m_isHero4, 1);
        QCOMPARE(shell->m_kvThumbnail->m_fileCount, QString("---- / ----"));
        QVERIFY(shell->m_kvThumbnail->loadingTimer()->isActive());
        QVERIFY(!shell->m_kvThumbnail->findChild<QLabel*>("bat_lv")->isHidden());
        QCOMPARE(shell->m_kvThumbnail->m_sdState, 1);
        QVERIFY(!shell->m_isThumbnailClosed);
    }
    if (opens == "kvSetting")
        QCOMPARE(shell->m_kvSetting->m_model, model);
    if (opens.startsWith("settingTop"))
        QVERIFY(shell->m_menuFromSettingMode);
}

void tst_remote_ui_b_shell::modeKeyStepsTheCameraMode_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("next");
    const QStringList hero3 = {"GOPRO3 WHITE", "GOPRO3 SILVER", "GOPRO3 BLACK", "GOPRO3+SILVER",
                               "GOPRO3+BLACK"};
    const QList<QPair<const char*, const char*>> hero3Cycle = {
        {"VIDEO", "PHOTO"},       {"PHOTO", "BURST"},   {"BURST", "TIMELAPSE"},
        {"TIMELAPSE", "SETTING"}, {"SETTING", "VIDEO"}, {"PLAYBACK", "VIDEO"}};
    for (const QString& model : hero3)
        for (const auto& step : hero3Cycle)
            QTest::addRow("%s %s", qPrintable(model), step.first)
                << model << QString(step.first) << QString(step.second);
    const QList<QPair<const char*, const char*>> hero4Cycle = {
        {"VIDEO", "PHOTO"}, {"PHOTO", "MULTISHOT"}, {"MULTISHOT", "SETTING"}, {"SETTING", "VIDEO"}};
    for (const char* model : {"GOPRO4 BLACK", "GOPRO4 SILVER"})
        for (const auto& step : hero4Cycle)
            QTest::addRow("%s %s", model, step.first)
                << QString(model) << QString(step.first) << QString(step.second);
    const QList<QPair<const char*, const char*>> sessionCycle = {
        {"VIDEO", "PHOTO"}, {"PHOTO", "MULTISHOT"}, {"MULTISHOT", "VIDEO"}};
    for (const auto& step : sessionCycle)
        QTest::addRow("SESSION %s", step.first)
            << "GOPRO4 SESSION" << QString(step.first) << QString(step.second);
}

void tst_remote_ui_b_shell::modeKeyStepsTheCameraMode()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, next);
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, model, mode));
    shell->m_displayMode = 0;
    shell.press(1);
    QCOMPARE(shell.queue(), QStringList{"CAM-MODE," + next});
    QVERIFY(shell->m_isbusy);
}

void tst_remote_ui_b_shell::modeKeyInOtherStates()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    // Recording on a HERO3: nothing.
    QVERIFY(cameraState(shell, "GOPRO3 BLACK", "VIDEO", QString(), true));
    shell->m_displayMode = 1;
    shell.press(1);
    QVERIFY(shell.queue().isEmpty());
    // The camera's model unknown: nothing.
    QVERIFY(cameraState(shell, "", "VIDEO"));
    shell.press(1);
    QVERIFY(shell.queue().isEmpty());
    // The clock: nothing, and the power-save tick stays stopped.
    QVERIFY(cameraState(shell, "GOPRO3 BLACK", "VIDEO"));
    shell->m_displayMode = 3;
    shell->m_powersaveTimer->start(1000);
    shell.press(1);
    QVERIFY(shell.queue().isEmpty());
    QVERIFY(!shell->m_powersaveTimer->isActive());
}

void tst_remote_ui_b_shell::longShutterStepsSubModes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("command");
    QTest::newRow("BLACK video") << "GOPRO4 BLACK"
                                 << "VIDEO"
                                 << "Video"
                                 << "VIDEO_SUB,Video + Photo";
    QTest::newRow("SILVER photo") << "GOPRO4 SILVER"
                                  << "PHOTO"
                                  << "Night"
                                  << "PHOTO_SUB,Single";
    QTest::newRow("SESSION multi-shot") << "GOPRO4 SESSION"
                                        << "MULTISHOT"
                                        << "Time Lapse"
                                        << "MULTI_SUB,Burst";
    QTest::newRow("SESSION photo: no step") << "GOPRO4 SESSION"
                                            << "PHOTO"
                                            << "Single"
                                            << "";
    QTest::newRow("HERO3: no step") << "GOPRO3 BLACK"
                                    << "VIDEO"
                                    << ""
                                    << "";
}

void tst_remote_ui_b_shell::longShutterStepsSubModes()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, subMode);
    QFETCH(QString, command);
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, model, mode, subMode));
    // The preview container is up with the live picture.
    shell->m_displayMode = 0;
    shell->m_previewWidget->show();
    shell.longPress(0);
    QCOMPARE(shell.queue(), command.isEmpty() ? QStringList() : QStringList{command});
    QCOMPARE(shell->m_longKey, -1);
}

void tst_remote_ui_b_shell::displayKeyCycle()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, "GOPRO4 BLACK", "PLAYBACK"));
    shell->m_cameraInfo.m_cameraModel = "GOPRO4 BLACK";
    shell->m_wifi->m_wifiStatus = -1;  // no camera network joined
    // 3 -> 4: a card, the camera on and idle: the playback entry.
    shell.press(2);
    QCOMPARE(shell->m_displayMode, 4);
    QCOMPARE(shell->m_osdWidget->m_message, osdWidget::MessagePlaybackEntry);
    QVERIFY(shell->m_osdWidget->isVisible());
    QVERIFY(shell->m_isThumbnailClosed);
    // 4 -> 5: the settings entry.
    shell.press(2);
    QCOMPARE(shell->m_displayMode, 5);
    QCOMPARE(shell->m_osdWidget->m_message, osdWidget::MessageSettingEntry);
    // 5 -> 0: no network joined: the no-camera picture.
    shell.press(2);
    QCOMPARE(shell->m_displayMode, 0);
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), 0);
    QVERIFY(shell->m_previewWidget->isVisible());
    QVERIFY(!shell->m_osdWidget->isVisible());
    // 0 -> 2 (no live picture): black, power save at once.
    shell.press(2);
    QCOMPARE(shell->m_displayMode, 2);
    QCOMPARE(shell->m_isPowerSave, 1);
    QCOMPARE(backlight(shell.root), QByteArray("0"));
    QCOMPARE(shell->m_osdWidget->m_message, osdWidget::MessageBlack);
    QVERIFY(!shell->m_previewWidget->isVisible());
    // 2 -> 3: wakes, the clock.
    shell.press(2);
    QCOMPARE(shell->m_displayMode, 3);
    QCOMPARE(shell->m_isPowerSave, 0);
    QCOMPARE(backlight(shell.root), QByteArray("99"));
    QVERIFY(shell->m_clockWidget->isVisible());
    QVERIFY(!shell->m_osdWidget->isVisible());
    // 3 -> 5 without a card; 5 -> 0 with the camera off: its picture; its own
    // menu mode: the overlay with the camera's mode.
    A::set(shell.cam(), camera::TAP_CARD_STATE, 2);
    shell.press(2);
    QCOMPARE(shell->m_displayMode, 5);
    shell->m_wifi->m_wifiStatus = 0;
    A::set(shell.cam(), camera::TAP_CAMERA_POWER, 0);
    shell.press(2);
    QCOMPARE(shell->m_displayMode, 0);
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), 3);
    shell->m_displayMode = 5;
    A::set(shell.cam(), camera::TAP_CAMERA_POWER, 1);
    shell->m_camera->m_commserver_hero4->m_power_on_seen = true;
    shell.press(2);
    QCOMPARE(shell->m_displayMode, 0);
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), 2);
    QCOMPARE(shell->m_osdWidget->m_message, osdWidget::MessageCameraPlayback);
    QVERIFY(shell->m_osdWidget->isVisible());
}

void tst_remote_ui_b_shell::displayKeyRefusedWhileConnecting()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    shell->m_camConnectTimer->start(100000);
    shell.press(2);
    QCOMPARE(shell->m_displayMode, 3);
    shell->m_camConnectTimer->stop();
    shell.press(2);
    QCOMPARE(shell->m_displayMode, 5);
}

void tst_remote_ui_b_shell::longPressSwallowsTheRelease()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, "GOPRO4 BLACK", "VIDEO", "Video", true));
    A::set(shell.cam(), camera::TAP_RECORDING_2, 0);  // busy in its own menu
    QVERIFY(shell.cam().get_hero4_sidekey_menu());
    shell->m_displayMode = 0;
    shell.key(0, '1');
    // The camera's side-key state keeps the long shutter press.
    shell.longPress(0);
    QCOMPARE(shell->m_longKey, int(Qt::Key_S));
    // Every release is ignored while the side-key state holds.
    shell.key(1, '0');
    QVERIFY(shell.queue().isEmpty());
    setRecording(shell.cam(), false);
    QVERIFY(cameraState(shell, "GOPRO3 BLACK", "VIDEO"));
    // The first release after the long press is swallowed once.
    shell.key(0, '0');
    QCOMPARE(shell->m_longKey, -1);
    QVERIFY(shell.queue().isEmpty());
    shell.key(0, '0');
    QCOMPARE(shell.queue(), QStringList{"OPERATION,START"});
}

void tst_remote_ui_b_shell::commandsJoinKeyAndValue()
{
    Shell shell;
    shell->camProtocolCMD_send("VIDEOFPS", "30");
    shell->camProtocolCMD_send("PREVIEW", "");
    QCOMPARE(shell.queue(), (QStringList{"VIDEOFPS,30", "PREVIEW,"}));
    QCOMPARE(shell->m_camCommand, QString("PREVIEW,"));
}

// ---- recording --------------------------------------------------------------------

void tst_remote_ui_b_shell::selfTimerCountsDown()
{
    Shell shell(true, [](const TestRoot& root) {
        QVERIFY(root.writeFile("/root/.config/ombra-k/player.conf", "[kv_player]\nvideo_timer=3\n"));
    });
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, "GOPRO3 BLACK", "VIDEO"));
    shell->m_displayMode = 0;
    shell.press(0);
    // Armed: the countdown runs, nothing is sent yet.
    QVERIFY(shell->m_recCountTimer->isActive());
    QVERIFY(shell->m_osdWidget->m_recTimerArmed);
    QVERIFY(shell.queue().isEmpty());
    const output_osd_info_s& osd = shell->m_previewWidget->m_osdInfo;
    for (const char* text : {"03 Sec", "02 Sec", "01 Sec"}) {
        shell->kv_recTimer_handler();
        QVERIFY(osd.timer_running);
        QCOMPARE(osd.timer_text, QString(text));
        QVERIFY(shell.queue().isEmpty());
    }
    // The fourth tick clears the text and starts the recording.
    shell->kv_recTimer_handler();
    QVERIFY(!osd.timer_running);
    QCOMPARE(osd.timer_text, QString());
    QVERIFY(!shell->m_recCountTimer->isActive());
    QCOMPARE(shell.queue(), QStringList{"OPERATION,START"});
}

void tst_remote_ui_b_shell::selfTimerCancelledBySecondPress()
{
    Shell shell(true, [](const TestRoot& root) {
        QVERIFY(root.writeFile("/root/.config/ombra-k/player.conf", "[kv_player]\nphoto_timer=5\n"));
    });
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, "GOPRO4 BLACK", "PHOTO", "Single"));
    shell->m_displayMode = 1;
    shell.press(0);
    shell->kv_recTimer_handler();
    QCOMPARE(shell->m_previewWidget->m_osdInfo.timer_text, QString("05 Sec"));
    shell.press(0);
    QVERIFY(!shell->m_recCountTimer->isActive());
    QVERIFY(!shell->m_previewWidget->m_osdInfo.timer_running);
    QVERIFY(shell.queue().isEmpty());
    // A camera status report also ends a countdown.
    shell.press(0);
    QVERIFY(shell->m_recCountTimer->isActive());
    shell->camConnectedEvent();
    QVERIFY(!shell->m_recCountTimer->isActive());
}

void tst_remote_ui_b_shell::recordingStopsAtOnce()
{
    Shell shell(true, [](const TestRoot& root) {
        QVERIFY(root.writeFile("/root/.config/ombra-k/player.conf", "[kv_player]\nvideo_timer=5\n"));
    });
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, "GOPRO3 BLACK", "VIDEO", QString(), true));
    shell->m_displayMode = 0;
    shell.press(0);
    QCOMPARE(shell.queue(), QStringList{"OPERATION,STOP"});
    QVERIFY(!shell->m_recCountTimer->isActive());
}

void tst_remote_ui_b_shell::tagOnceWithin1500ms()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(cameraState(shell, "GOPRO4 BLACK", "VIDEO", "Video", true));
    shell->m_displayMode = 0;
    QSignalSpy tagShown(shell.window.get(), &MainWidget::sig_tag_highlight_osd);
    shell.press(1);
    QCOMPARE(shell.queue(), QStringList{"HIGHTLIGHT,TAG-HIGHLIGHT"});
    QCOMPARE(tagShown.count(), 1);
    QVERIFY(shell->m_osdWidget->m_tagShown);
    QVERIFY(shell->m_previewWidget->m_osdInfo.tag_highlight);
    // A second press within the 1500 ms sends nothing.
    shell.press(1);
    QCOMPARE(shell.queue().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(shell->m_tagReady, 3000);
    QVERIFY(!shell->m_previewWidget->m_osdInfo.tag_highlight);
    shell.press(1);
    QCOMPARE(shell.queue().size(), 2);
    // "Time Lapse Video" is not tagged.
    shell.clearQueue();
    QTRY_VERIFY_WITH_TIMEOUT(shell->m_tagReady, 3000);
    QVERIFY(cameraState(shell, "GOPRO4 BLACK", "VIDEO", "Time Lapse Video", true));
    shell.press(1);
    QVERIFY(shell.queue().isEmpty());
}

void tst_remote_ui_b_shell::ledFollowsTheCamera()
{
    Shell shell;
    // Red at start.
    QCOMPARE(ledState(shell.root), 2);
    // A photo: one 100 ms red flash, then off.
    QVERIFY(cameraState(shell, "GOPRO3 BLACK", "PHOTO"));
    shell->setLed();
    QCOMPARE(ledState(shell.root), 2);
    QTRY_COMPARE_WITH_TIMEOUT(ledState(shell.root), 0, 3000);
    // A HERO4 video: red and off each second until the recording ends.
    QVERIFY(cameraState(shell, "GOPRO4 BLACK", "VIDEO", "Video", true));
    shell->setLed();
    QCOMPARE(ledState(shell.root), 2);
    QTRY_COMPARE_WITH_TIMEOUT(ledState(shell.root), 0, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(ledState(shell.root), 2, 3000);
    // The Wi-Fi link found: the first colour.
    shell->m_wifi->m_wifiStatus = 0;
    shell->onProcessingWifiStatus(99);
    QCOMPARE(ledState(shell.root), 1);
}

void tst_remote_ui_b_shell::ledAtTheEndOfARecording()
{
    Shell shell;
    shell->m_isFirstCheck = false;
    shell->m_displayMode = 3;
    // A HERO3 video ends: three 100 ms red flashes, then the first colour.
    QVERIFY(cameraState(shell, "GOPRO3 BLACK", "VIDEO"));
    shell->slot_stop_record();
    QCOMPARE(ledState(shell.root), 2);
    QTRY_COMPARE_WITH_TIMEOUT(ledState(shell.root), 1, 3000);
    // A HERO4 single photo: the first colour at once.
    QVERIFY(cameraState(shell, "GOPRO4 SILVER", "PHOTO", "Single"));
    shell->m_gpio->set_gpio_2color_led(0);
    shell->slot_stop_record();
    QCOMPARE(ledState(shell.root), 1);
}

// ---- the live picture ---------------------------------------------------------------

void tst_remote_ui_b_shell::firstReportStartsTheLiveView()
{
    Shell shell;
    QVERIFY(shell.report("GOPRO4 BLACK", "VIDEO", "Video"));
    MainWidget& w = *shell.window;
    QVERIFY(!w.m_isFirstCheck);
    QCOMPARE(w.m_displayMode, 0);
    QCOMPARE(w.m_cameraInfo.m_mode, QString("VIDEO"));
    QCOMPARE(w.m_cameraInfo.m_cameraModel, QString("GOPRO4 BLACK"));
    QCOMPARE(w.m_isHero4, 1);
    // The live picture asked for and shown: the container with the view.
    QCOMPARE(w.m_previewWidget->getCameraStatus(), 1);
    QVERIFY(w.m_previewWidget->isVisible());
    QVERIFY(w.m_previewWidget->m_viewWidget);
    QVERIFY(w.m_previewWidget->m_viewWidget->isVisible());
    QVERIFY(w.m_previewWidget->isPlaying());
    QVERIFY(!w.m_animationWidget->isVisible());
    QCOMPARE(ledState(shell.root), 1);
    // The renderer's record carries the snapshot.
    const output_osd_info_s& osd = w.m_previewWidget->m_viewWidget->m_renderer->osdInfo();
    QCOMPARE(osd.is_hero4, 1);
    QCOMPARE(osd.model, QString("GOPRO4 BLACK"));
    QVERIFY(osd.osd_show);
    // The player was handed the program values it reads.
    const ombra::player::ProgramState& state = w.m_previewWidget->m_viewWidget->m_player->programState();
    QCOMPARE(state.wifiState, &w.m_wifi->m_wifiStatus);
    QVERIFY(state.playbackFlag && state.cameraMode && state.cameraModel);
    QCOMPARE(int(*state.cameraModel), int(camera::MODEL_HERO4_BLACK));
    // A second report with the same mode starts nothing new.
    QSignalSpy starts(w.m_previewWidget->m_viewWidget, &viewWidget::sig_start_play);
    w.camConnectedEvent();
    QCOMPARE(starts.count(), 0);
}

void tst_remote_ui_b_shell::cameraInOwnMenu()
{
    Shell shell;
    QVERIFY(shell.report("GOPRO3 BLACK", "SETTING"));
    QCOMPARE(shell->m_displayMode, 1);
    QVERIFY(!shell->m_osdShow);
    QVERIFY(shell->m_tagOnly);
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), 2);
    QVERIFY(!shell->m_previewWidget->isVisible());
    QCOMPARE(shell->m_osdWidget->m_message, osdWidget::MessageCameraSetting);
    QVERIFY(shell->m_osdWidget->isVisible());
    QVERIFY(shell->m_powersaveTimer->isActive());
    // With the camera in its own menu the live picture is not asked for.
    shell->slot_preview_start();
    QVERIFY(!shell->m_previewWidget->m_viewWidget);
    QVERIFY(!shell->m_isbusy);
}

void tst_remote_ui_b_shell::streamFailuresAreRetriedThenTheLinkDropped()
{
    Shell shell;
    // Recording in photo mode gives no live picture: each restart ends at
    // the no-preview overlay, which is all this test needs.
    QVERIFY(shell.report("GOPRO3 BLACK", "PHOTO"));
    setRecording(shell.cam(), true);
    shell->m_displayMode = 0;
    QSignalSpy wifiChanges(shell->m_wifi, &wifi::onChangeWifiStatus);
    for (int restart = 1; restart <= 5; ++restart) {
        shell->slot_mediastatus_changed(previewWidget::kStreamFailedStatus);
        QCOMPARE(shell->m_mediaRetryCount, restart);
        QCOMPARE(shell->m_previewWidget->getCameraStatus(), int(previewWidget::cameraPreviewMode_Starting));
        QCOMPARE(shell->m_osdWidget->m_message, osdWidget::MessageNoPreview);
    }
    QVERIFY(!shell.root.toolCalls("wpa_cli").contains(QStringList{"-i", "wlan0", "disconnect"}));
    // The sixth drops the Wi-Fi link, and the count starts again.
    shell->slot_mediastatus_changed(7);
    QCOMPARE(shell->m_mediaRetryCount, 0);
    QVERIFY(shell.root.toolCalls("wpa_cli").contains(QStringList{"-i", "wlan0", "disconnect"}));
    QCOMPARE(shell->m_wifi->m_wifiStatus, -1);
    QCOMPARE(wifiChanges.count(), 1);
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), 0);
    // A start in between resets the count; other statuses are only stored.
    shell->m_wifi->m_wifiStatus = 0;
    shell->slot_mediastatus_changed(7);
    shell->slot_complete_start_play();
    QCOMPARE(shell->m_mediaRetryCount, 0);
    shell->m_displayMode = 3;
    shell->slot_mediastatus_changed(7);
    QCOMPARE(shell->m_mediaRetryCount, 0);
    QCOMPARE(shell->m_mediaStatus, 7);
}

void tst_remote_ui_b_shell::playerErrorsOfTheContainer()
{
    Shell shell;
    QVERIFY(shell.report("GOPRO4 BLACK", "VIDEO", "Video"));
    previewWidget* preview = shell->m_previewWidget;
    QVERIFY(preview->m_viewWidget);
    QSignalSpy statuses(preview, &previewWidget::sig_mediastatus_changed);
    QTRY_VERIFY_WITH_TIMEOUT(statuses.count() > 0, kWaitMs);  // the play began to open
    shell->m_displayMode = 3;                                 // the main window only stores what comes
    statuses.clear();
    // 13: the stream is read anew, which opens it again (status 2).
    preview->slot_error(QtAV::AVError(QtAV::AVError::LiveReadError, "read"));
    QTRY_VERIFY_WITH_TIMEOUT(statuses.contains(QVariantList{2}), kWaitMs);
    QVERIFY(!statuses.contains(QVariantList{previewWidget::kStreamFailedStatus}));
    // 1 to 4 and 15: reported as the failed-stream status.
    for (int code : {1, 2, 3, 4, 15}) {
        statuses.clear();
        preview->slot_error(QtAV::AVError(code, "failed"));
        QCOMPARE(statuses.count(), 1);
        QCOMPARE(statuses.at(0).at(0).toInt(), previewWidget::kStreamFailedStatus);
    }
    // 14 and others: left to the player.
    statuses.clear();
    for (int code : {0, 5, 14})
        preview->slot_error(QtAV::AVError(code, "other"));
    QTest::qWait(100);
    QVERIFY(!statuses.contains(QVariantList{previewWidget::kStreamFailedStatus}));
    QVERIFY(preview->isPlaying());
}

void tst_remote_ui_b_shell::invalidFramesRestart()
{
    Shell shell;
    QVERIFY(shell.report("GOPRO4 BLACK", "VIDEO", "Video"));
    viewWidget* view = shell->m_previewWidget->m_viewWidget;
    QVERIFY(view);
    QSignalSpy starts(view, &viewWidget::sig_start_play);
    // The player stopped on pictures that no longer decode: the view goes
    // and comes back with a new play.
    view->complete_stop_play(14);
    QVERIFY(shell->m_invalidFrame);
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), 1);
    QCOMPARE(starts.count(), 1);
    QVERIFY(view->isVisible());
    // Once set, every start asks the camera for the stream again, even with
    // the live picture up.
    LogCapture log;
    shell->startPreview();
    QCOMPARE(log.messages().count("preview start!!"), 1);
    QCOMPARE(starts.count(), 1);
}

// ---- playback ---------------------------------------------------------------------

void tst_remote_ui_b_shell::playbackHandOffPhoto()
{
    Shell shell;
    shell->m_kvBattery = 2;
    playbackInfo info = gridFile("photo", "GOPR0042.JPG");
    shell->m_kvPlayback->m_slideShow = true;
    shell->m_kvPlayback->m_groupIndex = 3;
    shell->slot_thumbnail_select(info);
    kv_playback* viewer = shell->m_kvPlayback;
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->m_info.m_name, info.m_name);
    QCOMPARE(viewer->m_info.m_url, info.m_url);
    QCOMPARE(viewer->findChild<QLabel*>("file_name")->text(), info.m_name);
    QVERIFY(!viewer->findChild<QLabel*>("bat_lv")->isHidden());
    QLabel* counter = viewer->findChild<QLabel*>("pb_play_time");
    QVERIFY(counter->isHidden());
    QVERIFY(!viewer->m_slideShow);
    QCOMPARE(viewer->m_groupIndex, 0);
    // A group gets the group layout.
    viewer->hide();
    info.m_type = "burst";
    shell->slot_thumbnail_select(info);
    QVERIFY(!counter->isHidden());
    // Closing the viewer brings the grid back.
    viewer->hide();
    shell->slot_playback_close();
    QVERIFY(shell->m_kvThumbnail->isVisible());
    // Any other type opens nothing.
    shell->m_kvThumbnail->hide();
    info.m_type = "unknown";
    shell->slot_thumbnail_select(info);
    QVERIFY(!viewer->isVisible());
    QVERIFY(!shell->m_previewWidget->isVisible());
}

void tst_remote_ui_b_shell::playbackHandOffVideoAndBack()
{
    Shell shell;
    QVERIFY(cameraState(shell, "GOPRO4 BLACK", "VIDEO", "Video"));
    shell->m_displayMode = 4;
    const playbackInfo info = gridFile("video", "GOPR0042.MP4", "GOPR0042.LRV");
    shell->slot_thumbnail_select(info);
    previewWidget* preview = shell->m_previewWidget;
    QVERIFY(preview->isVisible());
    QVERIFY(preview->m_viewWidget->isVisible());
    QCOMPARE(preview->m_viewWidget->getPBUrl(), info.m_url.toString());
    QCOMPARE(preview->m_viewWidget->m_player->url(), info.m_url.toString());
    QVERIFY(preview->m_osdInfo.is_playback);
    QCOMPARE(preview->m_osdInfo.pb_title, info.m_name);
    QVERIFY(shell->getisPB());
    // The video ends: back to the grid.
    shell->slot_complete_stop_play();
    QVERIFY(!shell->m_isPbVideo);
    QVERIFY(!preview->m_osdInfo.is_playback);
    QVERIFY(!preview->isVisible());
    QVERIFY(shell->m_kvThumbnail->isVisible());
    // Once the grid reported its close, the end of a video leaves it closed.
    shell->m_kvThumbnail->hide();
    shell->slot_thumbnail_close();
    shell->slot_thumbnail_select(info);
    shell->slot_complete_stop_play();
    QVERIFY(!shell->m_kvThumbnail->isVisible());
    // The live picture later clears the camera video's address.
    preview->setCameraStatus(previewWidget::cameraPreviewMode_Starting);
    preview->setCameraStatus(previewWidget::cameraPreviewMode_Preview);
    preview->show();
    QCOMPARE(preview->m_viewWidget->getPBUrl(), QString());
    QCOMPARE(preview->m_viewWidget->m_player->url(), QString(viewWidget::kHero4Stream));
}

void tst_remote_ui_b_shell::deletesPausePolling()
{
    Shell shell;
    QVERIFY(cameraState(shell, "GOPRO3 BLACK", "PLAYBACK"));
    shell.cam().timerRestart(0);
    QTRY_VERIFY_WITH_TIMEOUT(A::pollGate(shell.cam()), kWaitMs);
    // The viewer hands a delete to the grid, which tells its start and end
    // (with no cell shown it ends at once, and polling resumes).
    QSignalSpy deleteAsked(shell.window.get(), &MainWidget::sig_thumbnail_file_delete);
    QSignalSpy gridDeleteEnd(shell->m_kvThumbnail, &kv_thumbnail::sig_thumbnail_file_delete_end);
    shell->m_kvPlayback->show();
    emit shell->m_kvPlayback->sig_playback_file_delete();
    QCOMPARE(deleteAsked.count(), 1);
    QCOMPARE(gridDeleteEnd.count(), 1);
    QVERIFY(shell->m_kvThumbnail->isVisible());
    QVERIFY(shell->m_powersaveTimer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(A::pollGate(shell.cam()), kWaitMs);
    // The viewer's own delete inside a group pauses polling until its end.
    emit shell->m_kvPlayback->sig_playback_file_delete_start();
    QVERIFY(!shell->m_powersaveTimer->isActive());
    QVERIFY(!A::pollGate(shell.cam()));
    // Its end reloads the grid's page and polling resumes.
    // (an empty grid reloads from the first page, cell 0)
    shell->m_kvThumbnail->m_selectMode = 0;
    emit shell->m_kvPlayback->sig_playback_file_delete_end();
    QCOMPARE(shell->m_kvThumbnail->m_selectMode, 5);
    QVERIFY(shell->m_powersaveTimer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(A::pollGate(shell.cam()), kWaitMs);
    // The grid's own delete: paused from its start to its end.
    emit shell->m_kvThumbnail->sig_thumbnail_file_delete_start();
    QVERIFY(!A::pollGate(shell.cam()));
    emit shell->m_kvThumbnail->sig_thumbnail_file_delete_end();
    QTRY_VERIFY_WITH_TIMEOUT(A::pollGate(shell.cam()), kWaitMs);
}

void tst_remote_ui_b_shell::recordingStopFromPlayback()
{
    Shell shell;
    shell->m_kvThumbnail->m_recording = true;
    shell->m_kvThumbnail->show();
    shell.press(0);
    QCOMPARE(shell.queue(), QStringList{"OPERATION,STOP"});
}

void tst_remote_ui_b_shell::powerOffRunsTheToolsInOrder()
{
    Shell shell;
    shell.root.clearToolCalls();
    shell->PowerOff();
    QCOMPARE(shell->m_isPoweringOff, 1);
    QVERIFY(shell->m_poweroffWidget->isVisible());
    QVERIFY(shell->m_poweroffWidget->m_showsPowerOff);
    QCOMPARE(ledState(shell.root), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!shell.root.toolCalls("poweroff").isEmpty(), kWaitMs);
    QCOMPARE(powerOffCalls(shell.root), (QList<QStringList>{{"rmmod", "pwm_sunxi"}, {"sync"}, {"poweroff"}}));
    QVERIFY(!shell->m_poweroffWidget->m_showsPowerOff);
}

QTEST_MAIN(tst_remote_ui_b_shell)
#include "tst_remote_ui_b_shell.moc"
