// Shared by the tests of remote_ui_b: a throw-away board with the program's
// key, LED and backlight lines, a fake wpa_cli, the main window built on it
// and held still (no association watch, no connection check, the camera
// thread idle) so that a test drives every report itself, and ways into the
// camera's status table and command queue.
#pragma once

#include "camera_test_state.h"
#include "main_widget.h"
#include "platform.h"
#include "select_network.h"
#include "sunxi_gpio.h"
#include "test_root.h"
#include "wifi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace remote_ui_b_test {

using namespace camera_test_state;

constexpr int kWaitMs = 10000;  // a bound on waiting, never a measured time
// A whole join through the fake tools: a few dozen tool starts, each slow
// under the sanitizers on a loaded machine.
constexpr int kJoinWaitMs = 60000;  // a bound on waiting, never a measured time

// The settings of remote_ui_b live under "ombra-k" / "player".
inline void nameProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("player"));
    platform::applySettingsPath();
}

// The key lines (PB7, PB5, PB6), USB (PG0), the LED (PB8, PB10), the LCD
// reset (PG12) and the backlight's duty file of remote_ui_b.
inline void prepareBoard(const TestRoot& root)
{
    for (const char* line : {"PB7", "PB5", "PB6", "PG0", "PB8", "PB10", "PG12"})
        QVERIFY(root.writeFile(QStringLiteral("/sys/class/gpio_sw/%1/data").arg(QLatin1String(line)), "0"));
    QVERIFY(root.writeFile("/sys/class/pwm-sunxi/pwm0/duty_percent", "99"));
}

inline QByteArray line(const TestRoot& root, const char* name)
{
    return root.readFile(QStringLiteral("/sys/class/gpio_sw/%1/data").arg(QLatin1String(name))).left(1);
}

// The LED state the two lines show: 0 off, 1 first colour, 2 red, 3 both.
inline int ledState(const TestRoot& root)
{
    return (line(root, "PB8") == "1" ? 1 : 0) + (line(root, "PB10") == "1" ? 2 : 0);
}

// The backlight's duty as text ("99", "50", "0").
inline QByteArray backlight(const TestRoot& root)
{
    QByteArray duty = root.readFile("/sys/class/pwm-sunxi/pwm0/duty_percent").left(2);
    return duty.replace(QByteArray(1, '\0'), QByteArray());
}

// The calls of the tools that power the board off, in order.
inline QList<QStringList> powerOffCalls(const TestRoot& root)
{
    QList<QStringList> board;
    for (const QStringList& call : root.toolCalls())
        if (call.value(0) == "rmmod" || call.value(0) == "sync" || call.value(0) == "poweroff")
            board << call;
    return board;
}

// A Wi-Fi configuration remembering the given networks with "saved-key-1".
inline QByteArray confWith(const QStringList& networks)
{
    QByteArray conf = "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n";
    for (const QString& ssid : networks)
        conf += "\nnetwork={\n\tssid=\"" + ssid.toUtf8() + "\"\n\tpsk=\"saved-key-1\"\n}\n";
    return conf;
}

// The board of a remote whose station is joined to the camera's network:
// the demo's wpa_cli and iwconfig stand-ins report it, the configuration
// holds its key.
inline void joinedBoard(const TestRoot& root, const QString& network, const QString& password)
{
    prepareBoard(root);
    QByteArray conf = "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n\nnetwork={\n\tssid=\"" +
                      network.toUtf8() + "\"\n\tpsk=\"" + password.toUtf8() + "\"\n}\n";
    QVERIFY(root.writeFile("/etc/wpa_supplicant/wpa_supplicant.conf", conf));
    for (const char* tool : {"wpa_cli", "iwconfig"}) {
        QFile stand_in(QStringLiteral(REMOTE_UI_B_DEMO_TOOLS "/") + QLatin1String(tool));
        QVERIFY(stand_in.open(QIODevice::ReadOnly));
        // The stand-in reads the network's name from a file beside itself.
        root.setToolResponder(tool, stand_in.readAll());
    }
    QFile name(QDir(root.toolsDir()).filePath("network"));
    QVERIFY(name.open(QIODevice::WriteOnly));
    name.write(network.toUtf8());
}

// A camera with a card in, as its status table shows it: powered or not,
// the card's space and file counts (`remainingPhotos` photos left),
// recording or not, and the model, mode and sub-mode by their texts.
inline bool setCameraWithCard(camera& c, bool powered, quint16 remainingPhotos, bool recording,
                              const QString& model, const QString& mode, const QString& subMode = QString())
{
    A::set(c, camera::TAP_CAMERA_POWER, powered ? 1 : 0);
    A::set(c, camera::TAP_CARD_STATE, 0);
    A::set(c, camera::TAP_REMAINING_VIDEO, 100);
    A::set(c, camera::TAP_VIDEO_COUNT, 3);
    A::set(c, camera::TAP_REMAINING_PHOTOS, remainingPhotos);
    A::set(c, camera::TAP_PHOTO_COUNT, 4);
    setRecording(c, recording);
    return setCameraState(c, model, mode, subMode);
}

// A file of the camera's card as the thumbnail grid hands it over: its type
// ("photo", "video", "burst", ...), its name, and the address it is shown
// from (`shownFile`, by default the file itself).
inline playbackInfo gridFile(const QString& type, const QString& name, const QString& shownFile = QString())
{
    playbackInfo info;
    info.m_type = type;
    info.m_name = name;
    info.m_url =
        QUrl("http://10.5.5.9:8080/videos/DCIM/100GOPRO/" + (shownFile.isEmpty() ? name : shownFile));
    return info;
}

// Holds the connection check's one-second tick: the timer stays running, as
// the program sees it, but it comes no more while a test runs, so that a
// join slower than the start-up wait's checks cannot end that wait behind
// the test's back; the test calls MainWidget::checkCamConnect itself where
// it wants a tick.  The program restarts the tick at its own pace whenever
// it starts the timer again.
inline void holdConnectionTick(MainWidget& window)
{
    constexpr int kHeldTickMs = 24 * 3600 * 1000;
    if (window.m_camConnectTimer->isActive())
        window.m_camConnectTimer->setInterval(kHeldTickMs);
}

// A chooser nobody closes would hold its modal exec(), and the test, for
// ever: one left on screen for kJoinWaitMs fails the test and is rejected,
// so the test ends at the check that waited for something else.  The
// chooser stays open while a join it started runs (its one-second waits
// and tool calls take many seconds on a loaded machine), so the bound is a
// join's.
inline void boundModal(QWidget* dialog)
{
    if (dialog->property("boundModal").toBool())
        return;
    dialog->setProperty("boundModal", true);
    auto* guard = new QTimer(dialog);
    guard->setInterval(50);
    auto shown = std::make_shared<QElapsedTimer>();
    QObject::connect(guard, &QTimer::timeout, dialog, [dialog, shown] {
        if (!dialog->isVisible()) {
            shown->invalidate();
            return;
        }
        if (!shown->isValid())
            shown->start();
        if (shown->elapsed() < kJoinWaitMs)
            return;
        shown->invalidate();
        QTest::qFail("the chooser stayed open with nobody to close it", __FILE__, __LINE__);
        if (auto* modal = qobject_cast<QDialog*>(dialog))
            modal->reject();
        else
            dialog->hide();
    });
    guard->start();
}

// The main window on a throw-away board.  The fake wpa_cli (tests/wifi's
// scripted one) is installed; the window is then held still: the
// association watch, the level query and the connection check are stopped,
// its answer to the network list is not listened to, and the Wi-Fi link
// reads as `associated` says.
class Shell {
public:
    // `beforeStart` prepares the board before the window is built.
    explicit Shell(bool associated = true, const std::function<void(const TestRoot&)>& beforeStart = {})
    {
        nameProgram();
        prepareBoard(root);
        // The camera on loopback where nothing answers: requests are refused
        // at once, and the HERO4's live stream is awaited on a silent port.
        TestRoot::pointCamera({{80, freeTcpPort()},
                               {8080, freeTcpPort()},
                               {443, freeTcpPort()},
                               {9, freeUdpPort()},
                               {8554, freeUdpPort()}},
                              {{8554, freeUdpPort()}});
        if (beforeStart)
            beforeStart(root);
        QFile responder(QStringLiteral(REMOTE_UI_B_FAKE_WPA_CLI));
        if (responder.open(QIODevice::ReadOnly))
            root.setToolResponder("wpa_cli", responder.readAll());
        writeToolFile("states", "DISCONNECTED\n");
        writeToolFile("reply.add_network", "3");
        window = std::make_unique<MainWidget>();
        QObject::disconnect(window->m_wifi, &wifi::network_list_result, window.get(),
                            &MainWidget::network_list_result);
        window->m_wifi->StopAPCheck();
        window->m_wifi->stopGetWifiLevel();
        window->m_camConnectTimer->stop();
        window->m_wifi->setWaitUnitMs(5);
        window->m_wifi->m_wifiStatus = associated ? 0 : -1;
        window->show();
        boundModal(window->m_selectNetwork);
    }

    MainWidget* operator->() const { return window.get(); }
    camera& cam() const { return *window->m_camera; }

    // Shows the window as the program's entry does.  Nothing here activates
    // it: the keys must find the screen in front without waiting for the
    // display's activation.
    bool showWindow() const
    {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    // The camera reports: model, mode and sub-mode by their texts, power on.
    bool report(const QString& model, const QString& mode, const QString& subMode = QString())
    {
        A::set(cam(), camera::TAP_CAMERA_POWER, 1);
        // A HERO4 that reports answers its link.
        cam().m_commserver_hero4->m_power_on_seen = true;
        if (!setCameraState(cam(), model, mode, subMode))
            return false;
        window->camConnectedEvent();
        return true;
    }

    QStringList queue() const { return A::queue(cam()); }
    void clearQueue() const { A::clearQueue(cam()); }

    // Key 0, 1 or 2 going down ('1') or up ('0'), as the key driver reports it.
    void key(int key, char state) const { emit window->m_gpio->gpio_key_event(key, state); }

    // A short press and release of key 0, 1 or 2, as the key driver reports them.
    void press(int key) const
    {
        this->key(key, '1');
        this->key(key, '0');
    }

    // The key driver's report of a key held down long.
    void longPress(int key) const { emit window->m_gpio->gpio_longkey_event(key); }

    void writeToolFile(const QString& name, const QByteArray& data) const
    {
        QFile file(QDir(root.toolsDir()).filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(data);
    }

    TestRoot root;
    std::unique_ptr<MainWidget> window;
};

}  // namespace remote_ui_b_test
