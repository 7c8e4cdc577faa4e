// preview_widget's own helpers, shared by the files that define its members:
// the camera's state texts, the log words and the showing of its screens.
#pragma once

#include "osd_content.h"

#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>

// Only the preview's own files include this header, each with a
// using-directive for the namespace.
namespace preview_private {

inline const char* const kStopWhilePlaying =
    "Why dose qtav is playing ? .....Anyway i will try to stop qtav player.";

inline const QLatin1String kOn("ON");
inline const QLatin1String kOff("OFF");
inline const QLatin1String kUnknown("X");
inline const QLatin1String kRecording("O");

inline void stop_if_active(QTimer* timer)
{
    if (timer->isActive())
        timer->stop();
}

inline QString yes_no(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

inline QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

inline bool is_shown(const QWidget* widget)
{
    return widget && !widget->isHidden();
}

// Shows a screen that is hidden, on top and active; a shown one stays as it is.
inline void show_screen(QWidget* screen)
{
    if (!screen->isHidden())
        return;
    screen->show();
    screen->raise();
    screen->activateWindow();
}

inline void hide_if_shown(QWidget* screen)
{
    if (is_shown(screen))
        screen->hide();
}

// The style sheet of a quick-menu arrow: its picture, and the press picture
// while pressed; an empty side gives the arrow no picture at all.
inline QString arrow_style(const QString& side)
{
    const QString normal = side.isEmpty() ? QStringLiteral("none")
                                          : QStringLiteral("url(%1preview_quick_menu_%2_normal.png)")
                                                .arg(QLatin1String(osd::kFolder), side);
    const QString press =
        side.isEmpty()
            ? QStringLiteral("none")
            : QStringLiteral("url(%1preview_quick_menu_%2_press.png)").arg(QLatin1String(osd::kFolder), side);
    return QStringLiteral(
               "QPushButton {    border: none;    outline: none;    image: %1;}"
               "QPushButton::pressed {    border: none;    outline: none;    image: %2;}")
        .arg(normal, press);
}

inline void show_picture(QLabel* label, const QString& path)
{
    label->setPixmap(osd::pixmap(path));
    label->show();
}

}  // namespace preview_private
