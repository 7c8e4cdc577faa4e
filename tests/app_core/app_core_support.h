// Shared pieces of the tests of remote_ui_a's core: a way into the camera
// engine's status table and queue, helpers that put the table into a named
// model, mode, sub-mode and recording state by the camera's own texts, a
// capture of debug messages, and the test main with the application names
// under which the settings are stored.
#pragma once

#include "camera.h"
#include "camera_test_state.h"
#include "sharing.h"
#include "test_root.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QStringList>
#include <QtTest>

#include <functional>

namespace app_core_test {

using namespace camera_test_state;

}  // namespace app_core_test

// The settings of remote_ui_a live under the organisation "ombra-k" and the
// application "player"; each test's TestRoot points them into its sysroot.
#define APP_CORE_TEST_MAIN(TestClass)                                     \
    int main(int argc, char** argv)                                       \
    {                                                                     \
        QApplication app(argc, argv);                                     \
        QCoreApplication::setOrganizationName(QStringLiteral("ombra-k")); \
        QCoreApplication::setApplicationName(QStringLiteral("player"));   \
        TestClass test;                                                   \
        return QTest::qExec(&test, argc, argv);                           \
    }
