// Shared by the tests of the menu toolkit, the overlay screens and, later,
// every settings menu: a throw-away board with the shared object, a window
// that stands in for the program's window (menus are child widgets of it),
// the camera's status table set by the camera's own texts, and input sent
// as the main window sends it (keys A, S, D to the window in front, touches
// as mouse events).
#pragma once

#include "app_core_support.h"
#include "board_keys.h"
#include "program_font.h"
#include "wifi.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <memory>

// The menu toolkit's pictures live in its library; the program registers
// them at start-up, a test once before it shows anything.
inline void menu_test_register_resources()
{
    Q_INIT_RESOURCE(menu_dialog);
}

namespace menu_test {

using namespace app_core_test;

constexpr int kWaitMs = 5000;  // a bound on waiting, never a measured time

class Bench {
public:
    // The panel device exists, so that the backlight level lands in it.
    // No window is activated by the test: keys go to the window in front as
    // the program routes them, without waiting for the display's activation.
    Bench()
        : panel(root.writeFile(QStringLiteral("/dev/example"), QByteArray())),
          share(std::make_unique<sharing>())
    {
        host.setObjectName(QStringLiteral("host"));
        host.resize(720, 480);
        QPalette black = host.palette();
        black.setColor(QPalette::Window, Qt::black);
        host.setPalette(black);
        host.setAutoFillBackground(true);
        host.show();
        active = QTest::qWaitForWindowExposed(&host);
    }

    camera& cam() { return *share->cam; }
    // The remote's Wi-Fi address as the board's script prints it, read by
    // the Wi-Fi manager as the program reads it at start-up.
    bool readMacAddress(const QByteArray& mac)
    {
        root.addTool(QStringLiteral("get_mac.sh"));
        root.setToolOutput(QStringLiteral("get_mac.sh"), mac + '\n');
        QSignalSpy read(share->wifi_manager, &wifi::get_WifiMac);
        share->wifi_manager->getMacAddrress();
        return read.wait(3 * kWaitMs) && share->wifi_manager->m_wifiMac == QLatin1String(mac);
    }
    bool setCamera(const QString& model, const QString& mode = QString(), const QString& subMode = QString())
    {
        return setCameraState(cam(), model, mode, subMode);
    }
    void set(int index, quint16 value) { A::set(cam(), index, value); }
    QStringList queue() { return A::queue(cam()); }

    // Shows a screen as the live preview does: shown and raised, with no
    // activation asked for; a screen that is a window of its own is waited
    // for until it is on screen, and must be the window in front.
    static bool open(QWidget* screen)
    {
        screen->show();
        screen->raise();
        if (!screen->isWindow())
            return true;
        return QTest::qWaitForWindowExposed(screen, kWaitMs) &&
               board_keys::front_window() == screen->windowHandle();
    }

    // The hardware keys arrive at the window in front, as the main window
    // routes them; a release at the window of its press.
    static QWindow* keyWindow()
    {
        QWindow* window = board_keys::front_window();
        board_keys::give_focus_for_keys(window);
        return window;
    }
    static QPointer<QWindow>& pressedWindow()
    {
        static QPointer<QWindow> window;
        return window;
    }
    static void press(Qt::Key key)
    {
        pressedWindow() = keyWindow();
        if (pressedWindow())
            QTest::keyPress(pressedWindow(), key);
        else
            qWarning("no window in front takes the key");
    }
    static void release(Qt::Key key)
    {
        QWindow* window = pressedWindow() ? pressedWindow().data() : keyWindow();
        pressedWindow() = nullptr;
        if (window && window->isVisible())
            QTest::keyRelease(window, key);
    }
    static void click(Qt::Key key)
    {
        press(key);
        release(key);
    }

    // A touch at `pos` of `widget`: press and release, as mouse events.
    static void tap(QWidget* widget, const QPoint& pos)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, pos);
    }

    TestRoot root;
    bool panel;
    std::unique_ptr<sharing> share;
    QWidget host;
    bool active = false;
};

// A screen that closes `ms` after the input that chose: waits for it to
// close and tells whether at least `ms` of `sinceInput`, which the test
// starts before that input, had passed by then.  A stall of the machine only
// lengthens the time measured, so a delayed close that the test sees late is
// still a delayed close; a close at once shows as one.
inline bool closesAfter(const QWidget* screen, const QElapsedTimer& sinceInput, int ms)
{
    return QTest::qWaitFor([screen] { return screen->isHidden(); }, kWaitMs) && sinceInput.elapsed() >= ms;
}

// Lets the event loop run; used only to show that something does NOT happen.
inline void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QTest::qWait(10);
}

}  // namespace menu_test

#define MENU_TEST_MAIN(TestClass)                                         \
    int main(int argc, char** argv)                                       \
    {                                                                     \
        QApplication app(argc, argv);                                     \
        QCoreApplication::setOrganizationName(QStringLiteral("ombra-k")); \
        QCoreApplication::setApplicationName(QStringLiteral("player"));   \
        QApplication::setFont(program_font::remote_ui_a());               \
        menu_test_register_resources();                                   \
        TestClass test;                                                   \
        return QTest::qExec(&test, argc, argv);                           \
    }
