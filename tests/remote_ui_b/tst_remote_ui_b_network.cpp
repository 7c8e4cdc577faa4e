// remote_ui_b's main window choosing and joining camera networks through its
// first-time chooser, against the scripted fake wpa_cli: a new network with
// its typed key, a remembered one, a refused key and a join that times out
// bring the user back to the chooser; the wait for a stored network that
// does not come up ends once, at the tenth check.
#include "clock_widget.h"
#include "cover_widgets.h"
#include "kv_setting.h"
#include "kv_setting_wifi.h"
#include "preview_widget.h"
#include "remote_ui_b_support.h"
#include "select_network.h"
#include "view_widget.h"
#include "virtual_keyboard.h"

#include <QSignalSpy>
#include <QTimer>

using namespace remote_ui_b_test;

namespace {

// Runs `act` once `dialog` shows (it may be running modally by then).
void whenShown(QWidget* dialog, const std::function<void()>& act)
{
    auto* poll = new QTimer(dialog);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, dialog, [dialog, poll, act] {
        if (!dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start();
}

wifiInfo network(const QString& ssid)
{
    wifiInfo info;
    info.bssid = "D4:D9:19:AA:BB:CC";
    info.ssid = ssid;
    info.level = 4;
    info.flags = 2;
    return info;
}

// What the chooser looked like when it came up again after a failure.
struct Reopened {
    bool shown = false;
    int failCode = 0;
    bool ngPopup = false;
};

}  // namespace

class tst_remote_ui_b_network : public QObject {
    Q_OBJECT

private slots:
    void startupWaitEndsOnce();
    void newNetworkWithTypedKey();
    void rememberedNetwork();
    void refusedKeyBackToTheChooser();
    void timeOutBackToTheChooser();
    void leavingTheChooser();
    void pairingNetworkOpensTheKeyboard_data();
    void pairingNetworkOpensTheKeyboard();
    void cameraPowerDownByNetwork_data();
    void cameraPowerDownByNetwork();

private:
    // Opens the first-time chooser; when it shows, offers `ssid` and picks
    // it, typing `key` when asked; then waits for the join's outcome.
    // With `atStart` the chooser comes up as the program's start opens it on
    // a board without a stored network, which ends the start-up wait.  The
    // connection check's tick is held once the chooser closed (the test
    // ticks it itself); `whileJoining` runs then, before the join's outcome.
    void chooseAndJoin(Shell& shell, const QString& ssid, const QString& key, Reopened* reopened = nullptr,
                       bool atStart = false, const std::function<void()>& whileJoining = {});
};

void tst_remote_ui_b_network::chooseAndJoin(Shell& shell, const QString& ssid, const QString& key,
                                            Reopened* reopened, bool atStart,
                                            const std::function<void()>& whileJoining)
{
    selectNetwork* chooser = shell->m_selectNetwork;
    whenShown(chooser, [chooser, ssid, key] {
        wifiInfo offered = network(ssid);
        chooser->getWifiInfo(1, &offered);
        // The user chooses the first row; a network without a saved key
        // asks for it on the chooser's keyboard.
        chooser->listClicked(0);
        VirtualKeyboard* keyboard = chooser->m_keyboard;
        if (keyboard->isVisible()) {
            QCOMPARE(keyboard->m_mode, int(vk_layout::ModePassword));
            keyboard->m_inputStarted = 1;
            keyboard->setText(key);
            keyboard->on_enterButton_clicked();
        }
    });
    QSignalSpy failed(shell->m_wifi, &wifi::wifiConnectFAIL);
    QSignalSpy joined(shell->m_wifi, &wifi::wifiConnectOK);
    if (atStart)
        shell->network_list_result(0);
    else
        shell->selectCameraNetwork();
    QVERIFY(!chooser->isVisible());
    holdConnectionTick(*shell.window);
    if (whileJoining)
        whileJoining();
    if (reopened) {
        // A failure opens the chooser again, modally: look and leave.
        whenShown(chooser, [chooser, reopened] {
            reopened->shown = true;
            reopened->failCode = chooser->m_connectFail;
            reopened->ngPopup = (chooser->get_ng_popup_val() != 0);
            chooser->reject();
        });
    }
    QVERIFY(QTest::qWaitFor([&] { return failed.count() + joined.count() > 0; }, kJoinWaitMs));
    if (reopened)
        QVERIFY(QTest::qWaitFor([&] { return reopened->shown; }, kWaitMs));
}

void tst_remote_ui_b_network::startupWaitEndsOnce()
{
    Shell shell(false);
    MainWidget& w = *shell.window;
    selectNetwork* chooser = w.m_selectNetwork;
    w.network_list_result(1);
    QVERIFY(w.m_camConnectTimer->isActive());
    w.m_camConnectTimer->stop();
    for (int check = 1; check <= 9; ++check)
        w.checkCamConnect();
    QCOMPARE(w.m_connectCount, 9);
    QVERIFY(w.m_animationWidget->isVisible());
    QCOMPARE(w.m_animationWidget->m_frame, 0);
    Reopened seen;
    whenShown(chooser, [&] {
        seen.shown = true;
        seen.failCode = chooser->m_connectFail;
        seen.ngPopup = (chooser->get_ng_popup_val() != 0);
        // While the chooser is up the checks neither count nor step.
        w.checkCamConnect();
        QCOMPARE(w.m_connectCount, 0);
        chooser->reject();
    });
    LogCapture log;
    w.checkCamConnect();  // the tenth: the wait ends
    QVERIFY(seen.shown);
    QCOMPARE(seen.failCode, 100);
    QVERIFY(!seen.ngPopup);
    QCOMPARE(w.m_kvSetting->m_wifi->m_connectFail, 100);
    QVERIFY(log.messages().contains("MainWidget::cameraConnectedEvent : TIMEOUT_NETWORK_FIRST"));
    QVERIFY(shell.root.toolCalls("wpa_cli").contains(QStringList{"-i", "wlan0", "disconnect"}));
    QVERIFY(QTest::qWaitFor([&] { return !shell.root.toolCalls("scan_ap.sh").isEmpty(); }, kWaitMs));
    // Left: the clock, no connection check.
    QVERIFY(w.m_clockWidget->isVisible());
    QVERIFY(!w.m_animationWidget->isVisible());
    QVERIFY(!w.m_camConnectTimer->isActive());
    QCOMPARE(w.m_isFirstConnect, 0);
    // Further checks never end the wait again.
    for (int check = 0; check < 12; ++check)
        w.checkCamConnect();
    QVERIFY(!chooser->isVisible());
    QCOMPARE(w.m_timeoutFirstSent, 1);
}

void tst_remote_ui_b_network::newNetworkWithTypedKey()
{
    Shell shell(false, [](const TestRoot& root) {
        QVERIFY(root.writeFile("/etc/wpa_supplicant/wpa_supplicant.conf", confWith({"Cam-Old"})));
    });
    shell.writeToolFile("states", "COMPLETED\n");
    // A stored network: the start-up wait for its camera is armed.
    shell->network_list_result(1);
    QCOMPARE(shell->m_isFirstConnect, 1);
    // The wait's checks go on while the join runs: all but the one that
    // would end the wait come before the join's outcome.
    constexpr int kChecksWhileJoining = 9;
    chooseAndJoin(shell, "Cam-New", "secret12", nullptr, false, [&] {
        for (int check = 0; check < kChecksWhileJoining; ++check)
            shell->checkCamConnect();
        QCOMPARE(shell->m_connectCount, kChecksWhileJoining);
        QCOMPARE(shell->m_timeoutFirstSent, 0);
        QCOMPARE(shell->m_isFirstConnect, 1);
    });
    const QList<QStringList> calls = shell.root.toolCalls("wpa_cli");
    QVERIFY(calls.contains(QStringList{"-i", "wlan0", "add_network"}));
    // The key goes to wpa_cli's standard input (tests/wifi's fake records it).
    QFile input(shell.root.toolsDir() + "/input.log");
    QVERIFY(input.open(QIODevice::ReadOnly));
    QVERIFY(input.readAll().split('\n').contains("set_network 3 psk \"secret12\""));
    QVERIFY(calls.contains(QStringList{"-i", "wlan0", "save"}));
    QVERIFY(shell.root.exists("/root/ssid_alive"));
    QCOMPARE(shell->m_selectNetwork->m_isNewSsid, 1);
    // Joined: the camera is switched on (a HERO3 by command, a HERO4 by its
    // wake-up packet) and the connection check waits for its report.
    QVERIFY(shell.queue().contains("POWER,ON"));
    QVERIFY(shell->m_camConnectTimer->isActive());
    QCOMPARE(shell->m_isFirstConnect, 0);
    // The join ended the start-up wait: the checks after it, well past the
    // tenth, count on but never bring the chooser back with its failure.
    selectNetwork* chooser = shell->m_selectNetwork;
    Reopened reopened;
    whenShown(chooser, [chooser, &reopened] {
        reopened.shown = true;
        reopened.failCode = chooser->m_connectFail;
        chooser->reject();
    });
    for (int check = 0; check < 12; ++check)
        shell->checkCamConnect();
    QCOMPARE(shell->m_connectCount, kChecksWhileJoining + 12);
    QVERIFY2(!reopened.shown, qPrintable(QString::number(reopened.failCode)));
    QCOMPARE(shell->m_timeoutFirstSent, 0);
    QCOMPARE(shell->m_kvSetting->m_wifi->m_connectFail, 0);
}

void tst_remote_ui_b_network::rememberedNetwork()
{
    Shell shell(false, [](const TestRoot& root) {
        QVERIFY(root.writeFile("/etc/wpa_supplicant/wpa_supplicant.conf", confWith({"Cam-Old"})));
    });
    shell.writeToolFile("reply.list", "network id / ssid / bssid / flags\n4\tCam-Old\tany\t\n");
    shell.writeToolFile("states", "COMPLETED\n");
    chooseAndJoin(shell, "Cam-Old", "never-asked");
    const QList<QStringList> calls = shell.root.toolCalls("wpa_cli");
    QCOMPARE(shell->m_selectNetwork->m_isNewSsid, 0);
    QVERIFY(calls.contains(QStringList{"-i", "wlan0", "select_network", "4"}));
    for (const QStringList& c : calls)
        QVERIFY2(c.value(2) != "set_network" && c.value(2) != "add_network", qPrintable(c.join(' ')));
    QVERIFY(shell.queue().contains("POWER,ON"));
}

void tst_remote_ui_b_network::refusedKeyBackToTheChooser()
{
    Shell shell(false);
    shell.writeToolFile("states", "4WAY_HANDSHAKE\n");
    Reopened reopened;
    chooseAndJoin(shell, "Cam-New", "wrong-key", &reopened, true);
    QCOMPARE(reopened.failCode, 11);
    QVERIFY(reopened.ngPopup);
    QVERIFY(shell.queue().isEmpty());
    QVERIFY(!shell.root.exists("/root/ssid_alive"));
}

void tst_remote_ui_b_network::timeOutBackToTheChooser()
{
    Shell shell(false);
    shell.writeToolFile("states", "ASSOCIATING\n");
    Reopened reopened;
    chooseAndJoin(shell, "Cam-New", "secret12", &reopened, true);
    QCOMPARE(reopened.failCode, 30);
    QVERIFY(!reopened.ngPopup);
    // The new entry went again; nothing was saved.
    const QList<QStringList> calls = shell.root.toolCalls("wpa_cli");
    QVERIFY(calls.contains(QStringList{"-i", "wlan0", "remove", "3"}));
    QVERIFY(!calls.contains(QStringList{"-i", "wlan0", "save"}));
}

void tst_remote_ui_b_network::leavingTheChooser()
{
    Shell shell(false);
    // The back key, to the chooser's focus widget as the shell sends keys.
    whenShown(shell->m_selectNetwork, [&] {
        QWidget* chooser = shell->m_selectNetwork;
        QTest::keyRelease(chooser->focusWidget() ? chooser->focusWidget() : chooser, Qt::Key_D);
    });
    shell->selectCameraNetwork();
    QVERIFY(shell->m_clockWidget->isVisible());
    QVERIFY(!shell->m_camConnectTimer->isActive());
    for (const QStringList& c : shell.root.toolCalls("wpa_cli"))
        QVERIFY2(c.value(2) != "select_network", qPrintable(c.join(' ')));
}

void tst_remote_ui_b_network::pairingNetworkOpensTheKeyboard_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("pairingState");
    QTest::addColumn<int>("sessionPairing");  // the SESSION's own pairing status
    QTest::addColumn<int>("keyboardMode");    // -1: no keyboard
    QTest::addColumn<QString>("prompt");

    QTest::newRow("BLACK, pairing started") << "GOPRO4 BLACK" << 1 << 0 << int(vk_layout::ModePin) << "";
    QTest::newRow("SILVER, pairing stopped")
        << "GOPRO4 SILVER" << 4 << 0 << int(vk_layout::ModeNewSsid) << "Set SSID Please";
    QTest::newRow("BLACK, neither") << "GOPRO4 BLACK" << 2 << 0 << -1 << "";
    QTest::newRow("SESSION, pairing started") << "GOPRO4 SESSION" << 3 << 1 << int(vk_layout::ModePin) << "";
    QTest::newRow("SESSION, pairing stopped")
        << "GOPRO4 SESSION" << 0 << 0 << int(vk_layout::ModeNewSsid) << "Set SSID Please";
}

// Joined to a camera's pairing network, the camera's report opens the
// device settings at the camera network menu with its keyboard in the mode
// the camera's pairing state asks for; there is no live picture.
void tst_remote_ui_b_network::pairingNetworkOpensTheKeyboard()
{
    QFETCH(QString, model);
    QFETCH(int, pairingState);
    QFETCH(int, sessionPairing);
    QFETCH(int, keyboardMode);
    QFETCH(QString, prompt);
    Shell shell(false);
    shell.writeToolFile("states", "COMPLETED\n");
    chooseAndJoin(shell, "GP12345678", "never-asked", nullptr, true);
    QVERIFY(shell->m_camConnectTimer->isActive());
    camera& c = shell.cam();
    A::set(c, camera::TAP_CAMERA_POWER, 1);
    A::set(c, camera::TAP_PAIRING_STATE, quint16(pairingState));
    A::set(c, camera::TAP_PAIRING_STATUS_28, quint16(sessionPairing));
    QVERIFY(setCameraState(c, model, "VIDEO"));
    emit c.readycamstatus();
    QVERIFY(!shell->m_camConnectTimer->isActive());
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), int(previewWidget::cameraPreviewMode_NoPreview));
    QVERIFY(shell->m_previewWidget->isVisible());
    QVERIFY(shell->m_kvSetting->isVisible());
    QCOMPARE(shell->m_kvSetting->m_model, model);
    kvSetting_wifi* page = shell->m_kvSetting->m_wifi;
    QVERIFY(page->isVisible());
    QCOMPARE(page->m_keyboard->isVisible(), keyboardMode >= 0);
    if (keyboardMode >= 0)
        QCOMPARE(page->m_keyboard->m_mode, keyboardMode);
    if (!prompt.isEmpty())
        QCOMPARE(page->m_keyboard->m_prompt, prompt);
    // The snapshot is not taken: no live picture starts.
    QVERIFY(shell->m_cameraInfo.m_mode != "VIDEO");
    QVERIFY(!shell->m_previewWidget->m_viewWidget || !shell->m_previewWidget->m_viewWidget->isVisible());
}

void tst_remote_ui_b_network::cameraPowerDownByNetwork_data()
{
    QTest::addColumn<QString>("network");
    QTest::addColumn<int>("status");
    QTest::newRow("pairing network: no picture")
        << "GP12345678" << int(previewWidget::cameraPreviewMode_NoPreview);
    QTest::newRow("GP name of 9: the power-off picture")
        << "GP1234567" << int(previewWidget::cameraPreviewMode_PowerDown);
    QTest::newRow("other network: the power-off picture")
        << "Cam-New" << int(previewWidget::cameraPreviewMode_PowerDown);
}

// The camera powering down shows the power-off picture, except on a
// camera's pairing network, where the camera is expected to go quiet.
void tst_remote_ui_b_network::cameraPowerDownByNetwork()
{
    QFETCH(QString, network);
    QFETCH(int, status);
    Shell shell(false);
    shell.writeToolFile("states", "COMPLETED\n");
    chooseAndJoin(shell, network, "secret12", nullptr, true);
    QVERIFY(shell->m_camConnectTimer->isActive());
    QVERIFY(setCameraState(shell.cam(), "GOPRO4 BLACK", "VIDEO"));
    shell.cam().hero4_status_power_off();
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), status);
    QVERIFY(shell->m_previewWidget->isVisible());
    QVERIFY(!shell->m_camConnectTimer->isActive());
    QCOMPARE(shell->m_displayMode, 0);
}

QTEST_MAIN(tst_remote_ui_b_network)
#include "tst_remote_ui_b_network.moc"
