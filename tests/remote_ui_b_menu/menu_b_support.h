// Shared pieces of the tests of remote_ui_b's menus: a way into the camera
// engine's status table and queue, a helper that puts the table into a
// model and mode given as the camera's texts, key presses as the shell
// delivers them, and the test main with the program's settings names and
// the menus' pictures.
#pragma once

#include "camera.h"
#include "camera_models.h"
#include "program_font.h"
#include "test_root.h"
#include "wifi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMutexLocker>
#include <QWindow>
#include <QtTest>

// A test that also uses the camera link tests' support takes its
// CameraTestAccess from there (it defines CAMERA_TEST_ACCESS_GIVEN).
#if !defined(CAMERA_TEST_ACCESS_GIVEN)
class CameraTestAccess {
public:
    static void set(camera& c, int index, quint16 value) { c.m_camera_info[index] = value; }
};
#endif

namespace menu_b_test {

// Puts the status table into a model ("X": none) and a mode (empty: not
// reported), given as the camera's own texts.
inline bool setCamera(camera& c, const QString& model, const QString& mode = QString())
{
    const auto known = modelFromText(model);
    CameraTestAccess::set(c, camera::TAP_BACPAC_MODEL, known ? modelRow(*known).code : camera::kNotReported);
    CameraTestAccess::set(c, camera::TAP_CURRENT_MODE, camera::kNotReported);
    for (int code = 0; !mode.isEmpty() && code < 256 && c.getCurrentMode() != mode; ++code)
        CameraTestAccess::set(c, camera::TAP_CURRENT_MODE, quint16(code));
    return c.getCurrentModel() == (known ? model : QStringLiteral("X")) &&
           c.getCurrentMode() == (mode.isEmpty() ? QStringLiteral("X") : mode);
}

// A hardware key as the shell delivers it: a press and a release of 'S',
// 'M' or 'D' with no text sent to the window of `to` (the screen in front),
// which hands them to its focus widget.  No window is activated: the keys
// reach the screen in front without waiting for the display's activation.
inline void key(QWidget* to, char which)
{
    QWindow* window = to->window()->windowHandle();
    if (!window || !to->window()->isVisible()) {
        qWarning("the key's screen does not show");
        return;
    }
    QKeyEvent press(QEvent::KeyPress, which, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, which, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(window, &release);
}

// One scanned camera access point.
inline wifi_info_s accessPoint(const QString& ssid, int level = 4, const QString& bssid = "D4:D9:19:00:00:01")
{
    wifi_info_s info;
    info.bssid = bssid;
    info.level = level;
    info.flags = 2;
    info.ssid = ssid;
    return info;
}

}  // namespace menu_b_test

#define MENU_B_TEST_MAIN(TestClass)                                       \
    int main(int argc, char** argv)                                       \
    {                                                                     \
        QApplication app(argc, argv);                                     \
        QCoreApplication::setOrganizationName(QStringLiteral("ombra-k")); \
        QCoreApplication::setApplicationName(QStringLiteral("player"));   \
        QApplication::setFont(program_font::remote_ui_b());               \
        Q_INIT_RESOURCE(menu_toolkit_b);                                  \
        Q_INIT_RESOURCE(menu_b);                                          \
        TestClass test;                                                   \
        return QTest::qExec(&test, argc, argv);                           \
    }
