// Shared by the kv_tester tests: the stored verdicts as tester.conf holds
// them on the throw-away board, the widgets of a page by name, and the
// colours a page shows.
#pragma once

#include "board_keys.h"
#include "platform.h"
#include "test_root.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace kv_tester_support {

// Names the program as the shell does, so that QSettings finds tester.conf
// below the board's /root/.config.
inline void name_program()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("tester"));
    platform::applySettingsPath();
}

// The verdict stored under key ("kv_tester/result_info"), read from the
// text of tester.conf itself, so that only what reached the file counts;
// -1 when the key is not there.
inline int stored(const TestRoot& root, const QString& key)
{
    const QString section = "[" + key.section('/', 0, 0) + "]";
    const QString name = key.section('/', 1) + "=";
    bool inSection = false;
    for (const QString& line :
         QString::fromUtf8(root.readFile("/root/.config/ombra-k/tester.conf")).split('\n')) {
        if (line.startsWith('['))
            inSection = line.trimmed() == section;
        else if (inSection && line.startsWith(name))
            return line.mid(name.size()).trimmed().toInt();
    }
    return -1;
}

template <typename T = QWidget>
T* child(const QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

inline QString text_of(const QObject* page, const char* name)
{
    const QLabel* label = child<QLabel>(page, name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The picture a label shows, as an image comparable with a resource.
inline QImage picture_of(const QObject* page, const char* name)
{
    const QLabel* label = child<QLabel>(page, name);
    if (!label || label->pixmap(Qt::ReturnByValue).isNull())
        return QImage();
    return label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
}

inline QImage resource_picture(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The colour at a point of what the window shows.
inline QColor colour_at(QWidget* window, int x, int y)
{
    return window->grab().toImage().pixelColor(x, y);
}

// Waits until the window is the focus window.  (QTest's wait for an active
// window is satisfied by the window's owner as well.)
inline bool wait_focus(QWidget* window)
{
    return QTest::qWaitFor(
        [window] {
            return window->windowHandle() && QGuiApplication::focusWindow() == window->windowHandle();
        },
        5000);
}

// Shows a window and waits until it is on screen in front, where the keys
// go, without activating it.
inline bool show_active(QWidget* window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window) && board_keys::front_window() == window->windowHandle();
}

}  // namespace kv_tester_support
