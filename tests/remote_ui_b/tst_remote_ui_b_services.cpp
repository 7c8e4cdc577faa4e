// The device services of remote_ui_b: power save on its tick (driven here
// tick by tick) with the backlight and the covers, the power-off through
// the recorded tools, the self-update in a temporary sysroot, and pairing
// and renaming a HERO4 against the camera simulator's TLS service, through
// the main window's own slots.
#include "camera_pairing.h"
#include "camera_simulator.h"
#include "cover_widgets.h"
#include "kv_setting.h"
#include "kv_setting_wifi.h"
#include "osd_widget.h"
#include "pairing_service.h"
#include "remote_ui_b_support.h"
#include "select_network.h"
#include "updater.h"
#include "virtual_keyboard.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QSslSocket>
#include <QStandardPaths>

using namespace remote_ui_b_test;

namespace {

// The four pairing tests skip themselves when this is false; it needs both an openssl executable
// on the PATH and TLS support in the Qt network module.
bool tlsAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty() && QSslSocket::supportsSsl();
}

// The board files the self-update reads and writes.
void prepareUpdate(const TestRoot& root, const QByteArray& usb = "0")
{
    // The USB state is written with a trailing newline, so the default "0" becomes "0\n". Passing
    // an empty array writes just "\n", and updateConditions then deletes that file.
    QVERIFY(root.writeFile(Updater::kUsbStatePath, usb + "\n"));
    QVERIFY(root.writeFile(Updater::kWifiConfDefault, "ctrl_interface=/var/run/wpa_supplicant\n"));
    QVERIFY(root.writeFile(Updater::kWifiConf, "network={\n\tssid=\"GP12345678\"\n}\n"));
    QVERIFY(root.writeFile(Updater::kSsidAlive, "GP12345678"));
    QVERIFY(root.writeFile("/root/kv_110", "old program"));
    // The link target is the on-device absolute path, not root.path(), so later checks compare
    // symLinkTarget() with the plain string "/root/kv_110".
    QVERIFY(QFile::link(QStringLiteral("/root/kv_110"), root.path(Updater::kStartLink)));
}

// Runs one update to its end; the signals it sent.
struct UpdateRun {
    // Holds the signal names in the order the updater emitted them. failCode keeps the code of the
    // last failure, and stays 0 when none came.
    QList<QString> signalsSent;
    int failCode = 0;
};

UpdateRun runUpdate(Updater& updater)
{
    UpdateRun run;
    // A direct connection runs each lambda in the emitting thread. The record is therefore filled
    // without the test ever spinning an event loop before it reads the result.
    QObject::connect(
        &updater, &Updater::sig_update_start, &updater,
        [&run] { run.signalsSent << QStringLiteral("start"); }, Qt::DirectConnection);
    QObject::connect(
        &updater, &Updater::sig_update_fail, &updater,
        [&run](int code) {
            run.signalsSent << QStringLiteral("fail");
            run.failCode = code;
        },
        Qt::DirectConnection);
    QObject::connect(
        &updater, &Updater::sig_update_success, &updater,
        [&run] { run.signalsSent << QStringLiteral("success"); }, Qt::DirectConnection);
    // startThread() starts the run. wait() blocks for up to kWaitMs until it ends, and only then
    // is the collected record returned by value.
    updater.startThread();
    updater.wait(kWaitMs);
    return run;
}

}  // namespace

// QtTest runs the private slots in declaration order. Each *_data slot supplies the rows for the
// test slot of the same base name, which reads them with QFETCH.
class tst_remote_ui_b_services : public QObject {
    Q_OBJECT

private slots:
    void powerSaveAfterThirtyTicks_data();
    void powerSaveAfterThirtyTicks();
    void powerSaveRelaysToTheVisibleMenu();
    void batteryEmptyPowersOff();
    void imageNames_data();
    void imageNames();
    void updateInstallsTheImage();
    void updateConditions_data();
    void updateConditions();
    void updateFailedCopyChangesNothing();
    void updateFailureKeepsTheImage_data();
    void updateFailureKeepsTheImage();
    void updateScreenAndReboot();
    void pairingRightPin();
    void pairingWrongPin();
    void pairingRefusedPeer();
    void renamingRefusedByTheCamera();
    void defaultPasswordOfAPairingNetwork_data();
    void defaultPasswordOfAPairingNetwork();
    void scanOfMoreThanTwentyNetworks();
};

// Maps the backlight level to the duty value expected in the backlight file: level 0 gives "99"
// and level 1 gives "50".
void tst_remote_ui_b_services::powerSaveAfterThirtyTicks_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("duty");
    QTest::newRow("standard") << 0 << QByteArray("99");
    QTest::newRow("eco") << 1 << QByteArray("50");
}

void tst_remote_ui_b_services::powerSaveAfterThirtyTicks()
{
    QFETCH(int, level);
    QFETCH(QByteArray, duty);
    Shell shell;
    // The level is set first, so the later wake-up can be checked against the same duty value
    // rather than a fixed one.
    shell->slot_change_lcd_backlight(level);
    QCOMPARE(backlight(shell.root), duty);
    // 29 ticks without activity keep the screen on ...
    for (int tick = 0; tick < 29; ++tick)
        shell->kv_powersave_handler();
    // Each handler call counts one idle tick. After 29 calls the count is still below the
    // threshold, so the mode flag stays 0 and the duty is unchanged.
    QCOMPARE(shell->m_isPowerSave, 0);
    QCOMPARE(backlight(shell.root), duty);
    // ... the 30th darkens it and shows the main window's black cover.
    shell->kv_powersave_handler();
    QCOMPARE(shell->m_isPowerSave, 1);
    QCOMPARE(backlight(shell.root), QByteArray("0"));
    QVERIFY(shell->m_poweroffWidget->isVisible());
    QVERIFY(!shell->m_poweroffWidget->m_showsPowerOff);
    // Asleep, the LED blinks while the camera does not record.
    shell->kv_powersave_handler();
    // The LED state is read once and again one tick later. Only a change is required, not a
    // particular value.
    const int first = ledState(shell.root);
    shell->kv_powersave_handler();
    QVERIFY(ledState(shell.root) != first);
    // A USB change wakes: the backlight returns to what it was.
    shell->slot_usb_state('1');
    QCOMPARE(shell->m_isPowerSave, 0);
    QCOMPARE(backlight(shell.root), duty);
    QVERIFY(shell->m_poweroffWidget->isHidden());
    // Waking through a USB state of '1' also leaves the battery reading at 4.
    QCOMPARE(shell->m_kvBattery, 4);
}

// Power save with a settings menu on screen: the menu gets the black cover instead of the main
// window.
void tst_remote_ui_b_services::powerSaveRelaysToTheVisibleMenu()
{
    Shell shell;
    kvSetting* root = shell->m_kvSetting;
    root->show();
    // Starting the idle count at 29 means a single handler call is the 30th tick. That reaches the
    // threshold the previous test reached after thirty calls.
    shell->m_powersaveCount = 29;
    shell->kv_powersave_handler();
    QCOMPARE(shell->m_isPowerSave, 1);
    // The menu covers itself; the main window's cover stays hidden.
    QVERIFY(shell->m_poweroffWidget->isHidden());
    // Samples the pixel at (160, 120) of the rendered menu. A lightness below 10 means a nearly
    // black cover is drawn over it.
    QVERIFY(root->grab().toImage().pixelColor(160, 120).lightness() < 10);
    // kv_powersave_awake() leaves power save directly, without a USB or battery event.
    shell->kv_powersave_awake();
    QCOMPARE(shell->m_isPowerSave, 0);
    root->hide();
}

void tst_remote_ui_b_services::batteryEmptyPowersOff()
{
    Shell shell;
    // Earlier tool calls are cleared, so the comparison below sees only the power-off sequence.
    shell.root.clearToolCalls();
    // A reading of -1 from the LRADC is the empty-battery case. It sets the powering-off flag and
    // shows the cover with no further input.
    shell->slot_lradc_state_change(-1);
    QCOMPARE(shell->m_isPoweringOff, 1);
    QVERIFY(shell->m_poweroffWidget->isVisible());
    // The tools are run after the slot returns, so the test polls until poweroff has been
    // recorded.
    QTRY_VERIFY_WITH_TIMEOUT(!shell.root.toolCalls("poweroff").isEmpty(), kWaitMs);
    // The exact order is checked: rmmod pwm_sunxi, then sync, then poweroff.
    QCOMPARE(powerOffCalls(shell.root), (QList<QStringList>{{"rmmod", "pwm_sunxi"}, {"sync"}, {"poweroff"}}));
}

// Only lowercase "kv_", exactly three digits and ".img" with nothing after are accepted. Letters,
// two or four digits, upper case, an extra suffix, dots and a slash are all rejected.
void tst_remote_ui_b_services::imageNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::newRow("kv_112.img") << "kv_112.img" << true;
    QTest::newRow("kv_000.img") << "kv_000.img" << true;
    QTest::newRow("letters") << "kv_1a2.img" << false;
    QTest::newRow("four digits") << "kv_1123.img" << false;
    QTest::newRow("two digits") << "kv_12.img" << false;
    QTest::newRow("upper case") << "KV_112.img" << false;
    QTest::newRow("suffix") << "kv_112.img.bak" << false;
    QTest::newRow("dots") << "kv_..1.img" << false;
    QTest::newRow("slash") << "kv_/12.img" << false;
}

void tst_remote_ui_b_services::imageNames()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    QCOMPARE(Updater::isImageName(name), taken);
}

// A full successful run against the temporary root, checking every file it should touch and those
// it must leave alone.
void tst_remote_ui_b_services::updateInstallsTheImage()
{
    TestRoot root;
    prepareUpdate(root);
    QVERIFY(root.writeFile("/mnt/disk1/kv_112.img", "new program"));
    // Not an image: a name the wildcard would take, and a link.
    QVERIFY(root.writeFile("/mnt/disk1/kv_a12.img", "not a program"));
    // The updater is built without a parent and run synchronously through runUpdate().
    Updater updater(nullptr);
    const UpdateRun run = runUpdate(updater);
    QCOMPARE(run.signalsSent, (QList<QString>{"start", "success"}));
    // The image kv_112.img is installed as /root/kv_112, its name without the ".img" suffix, and
    // must be executable.
    QCOMPARE(root.readFile("/root/kv_112"), QByteArray("new program"));
    const QFileInfo program(root.path("/root/kv_112"));
    QVERIFY(program.isExecutable());
    QCOMPARE(QFileInfo(root.path(Updater::kStartLink)).symLinkTarget(), QStringLiteral("/root/kv_112"));
    // The installed image is removed from the storage, while the file with the rejected name
    // stays.
    QVERIFY(!root.exists("/mnt/disk1/kv_112.img"));
    QVERIFY(root.exists("/mnt/disk1/kv_a12.img"));
    // The Wi-Fi configuration is reset to the default file's content and the SSID marker is
    // deleted. The old program stays in place beside the new one.
    QCOMPARE(root.readFile(Updater::kWifiConf), QByteArray("ctrl_interface=/var/run/wpa_supplicant\n"));
    QVERIFY(!root.exists(Updater::kSsidAlive));
    QCOMPARE(root.readFile("/root/kv_110"), QByteArray("old program"));
    // Neither temporary name, kv_112.new nor start.new, may be left behind, and sync runs exactly
    // once.
    QVERIFY(!root.exists("/root/kv_112.new"));
    QVERIFY(!root.exists("/root/start.new"));
    QCOMPARE(root.toolCalls("sync").size(), 1);
    // The running flag is back to 0 after the run.
    QCOMPARE(updater.m_isRunning.load(), 0);
}

// Each row breaks one precondition, with a battery level of 3 unless the battery is the point. A
// plugged USB, a missing USB file, no image, a wrong name, a link and battery 0 each map to their
// own condition code.
void tst_remote_ui_b_services::updateConditions_data()
{
    QTest::addColumn<QByteArray>("usb");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("battery");
    QTest::addColumn<int>("condition");
    QTest::newRow("usb plugged") << QByteArray("1") << "kv_112.img" << 3
                                 << int(Updater::UPDATER_CONDITION_NG_USB_CONNECTED);
    QTest::newRow("no usb file") << QByteArray() << "kv_112.img" << 3
                                 << int(Updater::UPDATER_CONDITION_NG_ERROR);
    QTest::newRow("no image") << QByteArray("0") << "" << 3 << int(Updater::UPDATER_CONDITION_NG_NO_FILE);
    QTest::newRow("wrong name") << QByteArray("0") << "kv_11x.img" << 3
                                << int(Updater::UPDATER_CONDITION_NG_NO_FILE);
    QTest::newRow("link") << QByteArray("0") << "link" << 3 << int(Updater::UPDATER_CONDITION_NG_NO_FILE);
    QTest::newRow("low battery") << QByteArray("0") << "kv_112.img" << 0
                                 << int(Updater::UPDATER_CONDITION_NG_LOW_BAT);
}

void tst_remote_ui_b_services::updateConditions()
{
    QFETCH(QByteArray, usb);
    QFETCH(QString, image);
    QFETCH(int, battery);
    QFETCH(int, condition);
    TestRoot root;
    prepareUpdate(root, usb);
    // For the "no usb file" row, prepareUpdate wrote "\n", and the file is removed here so the
    // state cannot be read at all.
    if (usb.isEmpty())
        QVERIFY(QFile::remove(root.path(Updater::kUsbStatePath)));
    if (image == "link") {
        QVERIFY(root.writeFile("/tmp/elsewhere.img", "new program"));
        // The link carries a valid image name, kv_113.img, but points to a file elsewhere. It must
        // still count as no file.
        QVERIFY(QFile::link(root.path("/tmp/elsewhere.img"), root.path("/mnt/disk1/kv_113.img")));
    } else if (!image.isEmpty()) {
        QVERIFY(root.writeFile("/mnt/disk1/" + image, "new program"));
    }
    Updater updater(nullptr);
    // The battery level is set directly on the updater before the check.
    updater.m_batteryLevel = battery;
    // The condition is first checked on its own. The full run must then stop at the same point,
    // reporting start then fail with the condition failure code.
    QCOMPARE(updater.checkUpdateCondition(), condition);
    const UpdateRun run = runUpdate(updater);
    QCOMPARE(run.signalsSent, (QList<QString>{"start", "fail"}));
    QCOMPARE(run.failCode, int(Updater::UPDATER_FAIL_CONDITION));
    // Nothing on disk changed.
    QCOMPARE(QFileInfo(root.path(Updater::kStartLink)).symLinkTarget(), QStringLiteral("/root/kv_110"));
    QVERIFY(root.exists(Updater::kSsidAlive));
    QVERIFY(!root.exists("/root/kv_112"));
    QVERIFY(root.toolCalls("sync").isEmpty());
}

void tst_remote_ui_b_services::updateFailedCopyChangesNothing()
{
    TestRoot root;
    prepareUpdate(root);
    QVERIFY(root.writeFile("/mnt/disk1/kv_112.img", "new program"));
    // The program cannot be written beside its place.
    QVERIFY(QDir().mkpath(root.path("/root/kv_112.new/blocked")));
    Updater updater(nullptr);
    UpdateRun run = runUpdate(updater);
    QCOMPARE(run.signalsSent, (QList<QString>{"start", "fail"}));
    QCOMPARE(run.failCode, int(Updater::UPDATER_FAIL_INSTALL));
    // After the failed copy, the start link, the image on storage and the SSID marker are all
    // unchanged.
    QCOMPARE(QFileInfo(root.path(Updater::kStartLink)).symLinkTarget(), QStringLiteral("/root/kv_110"));
    QVERIFY(root.exists("/mnt/disk1/kv_112.img"));
    QVERIFY(root.exists(Updater::kSsidAlive));

    // Without the default Wi-Fi configuration the link stays on the old
    // program as well, and the run fails.
    QVERIFY(QDir(root.path("/root/kv_112.new")).removeRecursively());
    QVERIFY(QFile::remove(root.path(Updater::kWifiConfDefault)));
    Updater second(nullptr);
    run = runUpdate(second);
    QCOMPARE(run.signalsSent, (QList<QString>{"start", "fail"}));
    QCOMPARE(QFileInfo(root.path(Updater::kStartLink)).symLinkTarget(), QStringLiteral("/root/kv_110"));

    // A failing sync is a failure too.
    QVERIFY(root.writeFile(Updater::kWifiConfDefault, "ctrl_interface=/var/run/wpa_supplicant\n"));
    // The default file is restored and a second image is added, while kv_112.img is still on the
    // storage from the earlier runs.
    QVERIFY(root.writeFile("/mnt/disk1/kv_113.img", "newer program"));
    // The fake sync is made to exit with 1, and that alone must fail the third run.
    root.setToolExit("sync", 1);
    Updater third(nullptr);
    run = runUpdate(third);
    QCOMPARE(run.signalsSent, (QList<QString>{"start", "fail"}));
}

void tst_remote_ui_b_services::updateFailureKeepsTheImage_data()
{
    // Three faults that occur after the program has been written: a missing default Wi-Fi file, a
    // blocked start.new, or sync exiting with 1.
    QTest::addColumn<QString>("fault");
    QTest::newRow("no default Wi-Fi configuration") << "wifi";
    QTest::newRow("the link cannot be replaced") << "link";
    QTest::newRow("sync fails") << "sync";
}

// A step that fails after the program was written leaves the image on the
// storage: once the fault is gone, the next run installs it.
void tst_remote_ui_b_services::updateFailureKeepsTheImage()
{
    QFETCH(QString, fault);
    TestRoot root;
    prepareUpdate(root);
    QVERIFY(root.writeFile("/mnt/disk1/kv_112.img", "new program"));
    if (fault == "wifi")
        QVERIFY(QFile::remove(root.path(Updater::kWifiConfDefault)));
    if (fault == "link")
        QVERIFY(QDir().mkpath(root.path("/root/start.new/blocked")));
    if (fault == "sync")
        root.setToolExit("sync", 1);
    {
        Updater updater(nullptr);
        const UpdateRun run = runUpdate(updater);
        QCOMPARE(run.signalsSent, (QList<QString>{"start", "fail"}));
        QCOMPARE(run.failCode, int(Updater::UPDATER_FAIL_INSTALL));
    }
    QCOMPARE(root.readFile("/mnt/disk1/kv_112.img"), QByteArray("new program"));

    QVERIFY(root.writeFile(Updater::kWifiConfDefault, "ctrl_interface=/var/run/wpa_supplicant\n"));
    // The check passes whether start.new was removed here or never existed, which covers the two
    // faults that do not create it.
    QVERIFY(QDir(root.path("/root/start.new")).removeRecursively() || !root.exists("/root/start.new"));
    // Every fault is cleared before the second run, which must then install the kept image and
    // remove it from the storage.
    root.setToolExit("sync", 0);
    Updater again(nullptr);
    const UpdateRun run = runUpdate(again);
    QCOMPARE(run.signalsSent, (QList<QString>{"start", "success"}));
    QCOMPARE(QFileInfo(root.path(Updater::kStartLink)).symLinkTarget(), QStringLiteral("/root/kv_112"));
    QCOMPARE(root.readFile("/root/kv_112"), QByteArray("new program"));
    QVERIFY(!root.exists("/mnt/disk1/kv_112.img"));
}

void tst_remote_ui_b_services::updateScreenAndReboot()
{
    // The callback receives the shell's test root and fills it with the update files and an image.
    Shell shell(true, [](const TestRoot& root) {
        prepareUpdate(root);
        QVERIFY(root.writeFile("/mnt/disk1/kv_112.img", "new program"));
    });
    shell.root.clearToolCalls();
    // The device settings' start signal starts the update.
    emit shell->m_kvSetting->firmwareUpdate_start();
    // Emitting the settings' start signal runs the update. The test polls until the done flag is 1
    // and the OSD shows the update message.
    QTRY_COMPARE_WITH_TIMEOUT(shell->m_fwUpdateDone, 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(shell->m_osdWidget->isVisible(), kWaitMs);
    QCOMPARE(shell->m_osdWidget->m_message, osdWidget::MessageFirmwareUpdate);
    // The progress blinks 19 times, then the result reboots.
    shell->kv_fw_update_progress();
    QCOMPARE(shell->m_osdWidget->m_message, osdWidget::MessageFirmwareProgress);
    for (int tick = 0; tick < 19; ++tick)
        shell->kv_fw_update_progress_handler();
    QVERIFY(shell.root.toolCalls("reboot").isEmpty());
    // The 20th handler call ends the blinking: the timer stops, the power-off message shows, and
    // reboot is called once.
    shell->kv_fw_update_progress_handler();
    QVERIFY(!shell->m_fwUpdateProgressTimer->isActive());
    QCOMPARE(shell->m_osdWidget->m_message, osdWidget::MessagePowerOff);
    QCOMPARE(shell.root.toolCalls("reboot").size(), 1);
    // A failed update never reboots.
    shell->slot_update_fail(1);
    shell.root.clearToolCalls();
    shell->kv_fw_update_progress();
    for (int tick = 0; tick < 25; ++tick)
        shell->kv_fw_update_progress_handler();
    QVERIFY(shell.root.toolCalls("reboot").isEmpty());
    // The timer is stopped so it cannot tick after the test ends.
    shell->m_fwUpdateProgressTimer->stop();
}

namespace {

// Bundles a shell and a simulated HERO4 whose pairing service uses the given TLS mode.
struct PairingSetup {
    explicit PairingSetup(camera_sim::PairingTls tls)
        : thread([tls] {
              camera_sim::SimOptions options;
              options.model = QStringLiteral("GOPRO4 BLACK");
              options.poweredOn = true;
              options.pairing = tls;
              return options;
          }())
    {
    }
    // The simulated camera in its own thread, the camera endpoint on it.
    bool startCamera()
    {
        QString error;
        if (!thread.start(&error)) {
            qWarning() << "simulator:" << error;
            return false;
        }
        // The simulator reports its ports keyed by int. They are copied into the
        // quint16-to-quint16 hash that TestRoot::pointCamera takes.
        QHash<quint16, quint16> ports;
        const QMap<int, quint16> map = thread.simulator()->ports();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ports.insert(quint16(it.key()), it.value());
        TestRoot::pointCamera(ports);
        return true;
    }
    bool start()
    {
        if (!startCamera())
            return false;
        // The simulator accepts only this PIN, which pairingRightPin enters.
        service()->setPin(QStringLiteral("4821"));
        // The pairing finish timer is shortened to 20 ms, so tests do not wait on its normal
        // interval.
        shell->m_camera->m_hero4_pairing->finishTimer()->setInterval(20);
        // The settings window and its Wi-Fi page are shown, because the tests check their
        // visibility afterwards.
        shell->m_kvSetting->show();
        page()->show();
        return true;
    }
    camera_sim::PairingService* service() const { return thread.simulator()->pairing(); }
    kvSetting_wifi* page() const { return shell->m_kvSetting->m_wifi; }
    VirtualKeyboard* keyboard() const { return page()->m_keyboard; }

    // The shell is declared first, so it is constructed before the simulator thread and destroyed
    // after it.
    Shell shell;
    camera_sim::SimulatorThread thread;
};

}  // namespace

void tst_remote_ui_b_services::pairingRightPin()
{
    if (!tlsAvailable())
        QSKIP("needs the openssl program and TLS support");
    // The log capture starts before setup, so every message from pairing and renaming is
    // collected.
    LogCapture log;
    PairingSetup setup(camera_sim::PairingTls::SelfSigned);
    QVERIFY(setup.start());
    QSignalSpy changed(setup.shell.window.get(), &MainWidget::sig_change_ssid_pw);
    // The PIN is fed straight into the page's slot, standing in for the keyboard.
    setup.page()->slot_newPinCodeInput(QStringLiteral("4821"));
    // Paired: the keyboard asks for the new name.
    QTRY_VERIFY_WITH_TIMEOUT(setup.keyboard()->isVisible() && setup.keyboard()->m_mode == 1, kWaitMs);
    QVERIFY(setup.service()->isPaired());
    QCOMPARE(setup.keyboard()->m_prompt, QStringLiteral("Set SSID Please"));
    // Once pairing succeeds, the page's connect timer is no longer running.
    QVERIFY(!setup.page()->m_connectTimer->isActive());
    setup.page()->slot_newSsidInput(QStringLiteral("TrailCam"));
    // Keyboard mode 1 asks for the SSID and mode 2 for the password. Each input advances to the
    // next step.
    QCOMPARE(setup.keyboard()->m_mode, 2);
    QCOMPARE(setup.keyboard()->m_prompt, QStringLiteral("Set Password Please"));
    QVERIFY(setup.keyboard()->isVisible());
    setup.page()->slot_newPasswordInput(QStringLiteral("s3cret-key"));
    // Renamed: the camera took it, the network is dropped, the message shows.
    QCOMPARE(setup.service()->renames(), 1);
    QCOMPARE(setup.service()->networkName(), QStringLiteral("TrailCam"));
    QCOMPARE(setup.service()->networkPassword(), QStringLiteral("s3cret-key"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(setup.page()->change_ssid_pw()->isVisible());
    QVERIFY(!setup.page()->m_connectTimer->isActive());
    // Looks through every recorded wpa_cli call for one that has a "disconnect" argument.
    bool dropped = false;
    for (const QStringList& call : setup.shell.root.toolCalls("wpa_cli"))
        dropped = dropped || call.contains(QStringLiteral("disconnect"));
    QVERIFY(dropped);
    // Neither PIN nor password reached the log.
    const QString logged = log.messages().join('\n');
    QVERIFY(!logged.contains("4821"));
    QVERIFY(!logged.contains("s3cret-key"));
}

// A refused PIN: the service counts one refusal and no finish request is ever sent.
void tst_remote_ui_b_services::pairingWrongPin()
{
    if (!tlsAvailable())
        QSKIP("needs the openssl program and TLS support");
    PairingSetup setup(camera_sim::PairingTls::SelfSigned);
    QVERIFY(setup.start());
    setup.page()->slot_newPinCodeInput(QStringLiteral("1111"));
    QTRY_COMPARE_WITH_TIMEOUT(setup.service()->refusedPins(), 1, kWaitMs);
    // Refused: back at the network list, nothing waits any more.
    QTRY_VERIFY_WITH_TIMEOUT(!setup.page()->m_connectTimer->isActive(), kWaitMs);
    QVERIFY(!setup.service()->isPaired());
    // The page and the settings window stay visible, and the keyboard is hidden.
    QVERIFY(setup.page()->isVisible());
    QVERIFY(setup.shell->m_kvSetting->isVisible());
    QVERIFY(!setup.keyboard()->isVisible());
    QCOMPARE(setup.service()->finishRequests(), 0);
}

// A peer certificate from an unknown issuer: the test checks that no start request reaches the
// service.
void tst_remote_ui_b_services::pairingRefusedPeer()
{
    if (!tlsAvailable())
        QSKIP("needs the openssl program and TLS support");
    PairingSetup setup(camera_sim::PairingTls::UnknownIssuer);
    QVERIFY(setup.start());
    setup.page()->slot_newPinCodeInput(QStringLiteral("4821"));
    // Not the camera's own certificate: nothing is sent, nothing paired.
    QCOMPARE(setup.service()->startRequests(), 0);
    QVERIFY(!setup.service()->isPaired());
    QVERIFY(!setup.keyboard()->isVisible());
    // The settings page's watchdog goes on waiting, to drop the network.
    QVERIFY(setup.page()->m_connectTimer->isActive());
}

void tst_remote_ui_b_services::renamingRefusedByTheCamera()
{
    if (!tlsAvailable())
        QSKIP("needs the openssl program and TLS support");
    PairingSetup setup(camera_sim::PairingTls::SelfSigned);
    QVERIFY(setup.start());
    QSignalSpy changed(setup.shell.window.get(), &MainWidget::sig_change_ssid_pw);
    // The new SSID is set directly on the page, so the test begins at the password step without
    // pairing first.
    setup.page()->m_newSsid = QStringLiteral("TrailCam");
    // The camera answers the renaming with an error.
    setup.thread.simulator()->state()->setPoweredOn(false);
    setup.page()->slot_newPasswordInput(QStringLiteral("s3cret-key"));
    // No rename is counted, the change signal is not sent, no message shows, the timer is stopped
    // and the page stays.
    QCOMPARE(setup.service()->renames(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!setup.page()->change_ssid_pw()->isVisible());
    QVERIFY(!setup.page()->m_connectTimer->isActive());
    QVERIFY(setup.page()->isVisible());
}

void tst_remote_ui_b_services::defaultPasswordOfAPairingNetwork_data()
{
    // An empty setting leaves the key unset, and the built-in default is expected. A set value
    // must be used as is.
    QTest::addColumn<QString>("setting");  // empty: not set
    QTest::addColumn<QString>("used");
    QTest::newRow("default") << ""
                             << "vantuslim";
    QTest::newRow("set") << "fresh-key-77"
                         << "fresh-key-77";
}

// A new network named "GP" + eight characters is joined with the cameras'
// default password, which is a setting; the log never shows it.
void tst_remote_ui_b_services::defaultPasswordOfAPairingNetwork()
{
    QFETCH(QString, setting);
    QFETCH(QString, used);
    Shell shell(false);
    if (!setting.isEmpty())
        QSettings().setValue(QStringLiteral("/kv_player/camera_default_password"), setting);
    shell.writeToolFile("states", "COMPLETED\n");
    selectNetwork* chooser = shell->m_selectNetwork;
    bool asked = false;
    // The timer is parented to the chooser and checks every 10 ms until the chooser is visible.
    // Its lambda runs only while an event loop spins during selectCameraNetwork().
    auto* poll = new QTimer(chooser);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, chooser, [chooser, poll, &asked] {
        if (!chooser->isVisible())
            return;
        poll->stop();
        wifi_info_s offered;
        offered.bssid = QStringLiteral("D4:D9:19:AA:BB:CC");
        offered.ssid = QStringLiteral("GP24500000");
        offered.level = 4;
        // Offers one network, "GP" plus eight digits, and clicks row 0. asked records whether the
        // keyboard opened to ask for a password.
        chooser->getWifiInfo(1, &offered);
        chooser->listClicked(0);
        asked = chooser->m_keyboard->isVisible();
    });
    poll->start();
    LogCapture log;
    QSignalSpy joined(shell->m_wifi, &wifi::wifiConnectOK);
    shell->selectCameraNetwork();
    QVERIFY(!asked);
    // The chooser holds the password it will use, without having asked for one.
    QCOMPARE(chooser->m_password, used);
    // Joining waits up to kJoinWaitMs for the connect signal.
    QVERIFY(QTest::qWaitFor([&] { return joined.count() > 0; }, kJoinWaitMs));
    // The key goes to wpa_cli's standard input (tests/wifi's fake records it).
    QFile input(shell.root.toolsDir() + QStringLiteral("/input.log"));
    QVERIFY(input.open(QIODevice::ReadOnly));
    // The key must appear in a "set_network 3 psk" line, in quotes, in the recorded standard
    // input.
    QVERIFY(input.readAll().split('\n').contains("set_network 3 psk \"" + used.toUtf8() + '"'));
    QVERIFY(!log.messages().join('\n').contains(used));
    // The key is removed so later rows and runs start with it unset.
    QSettings().remove(QStringLiteral("/kv_player/camera_default_password"));
}

void tst_remote_ui_b_services::scanOfMoreThanTwentyNetworks()
{
    Shell shell(false);
    // Builds two empty lines and then 25 entries. For i = 7, the line is
    // D4:D9:19:00:00:07"42"x"GP7".
    QByteArray output = "\n\n";
    for (int i = 0; i < 25; ++i)
        output +=
            QStringLiteral("D4:D9:19:00:00:%1\"42\"x\"GP%2\"\n").arg(i, 2, 10, QChar('0')).arg(i).toUtf8();
    shell.root.setToolOutput("scan_ap.sh", output);
    QSignalSpy updated(shell.window.get(), &MainWidget::wifiInfoUpdated);
    shell->m_wifi->getWifiScan();
    QVERIFY(QTest::qWaitFor([&] { return updated.count() > 0; }, kWaitMs));
    // Only the first 20 networks are kept. The signal reports 20, entry 19 is "GP19", and the list
    // shows 20 rows.
    QCOMPARE(updated.at(0).at(0).toInt(), 20);
    QCOMPARE(shell->m_wifiInfo[19].ssid, QStringLiteral("GP19"));
    QCOMPARE(shell->m_selectNetwork->listWidget()->count(), 20);
}

// QTEST_MAIN builds the application object and runs every slot. The moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_remote_ui_b_services)
#include "tst_remote_ui_b_services.moc"
