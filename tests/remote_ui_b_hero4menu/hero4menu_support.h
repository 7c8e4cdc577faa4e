// Shared pieces of the tests of remote_ui_b's HERO4 menus: a way into the
// camera engine's status table and command queue, and the test main with
// the pictures of the menus (the toolkit's, the device menus' and the HERO4
// menus').
#pragma once

#define CAMERA_TEST_ACCESS_GIVEN
#include "camera.h"

class CameraTestAccess {
public:
    static void set(camera& c, int index, quint16 value) { c.m_camera_info[index] = value; }
    static QList<QString> queue(camera& c)
    {
        QMutexLocker lock(&c.m_cmd_mutex);
        return c.m_cmd_queue;
    }
    static void clearQueue(camera& c)
    {
        QMutexLocker lock(&c.m_cmd_mutex);
        c.m_cmd_queue.clear();
    }
};

#include "menu_b_support.h"

#define HERO4MENU_TEST_MAIN(TestClass)                                    \
    int main(int argc, char** argv)                                       \
    {                                                                     \
        QApplication app(argc, argv);                                     \
        QCoreApplication::setOrganizationName(QStringLiteral("ombra-k")); \
        QCoreApplication::setApplicationName(QStringLiteral("player"));   \
        Q_INIT_RESOURCE(menu_toolkit_b);                                  \
        Q_INIT_RESOURCE(menu_b);                                          \
        Q_INIT_RESOURCE(hero4menu_b);                                     \
        TestClass test;                                                   \
        return QTest::qExec(&test, argc, argv);                           \
    }
