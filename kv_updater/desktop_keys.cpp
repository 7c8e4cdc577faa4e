#include "desktop_keys.h"

#include "platform.h"

#include <QFile>
#include <QKeyEvent>

desktop_keys::desktop_keys(QObject* parent) : QObject(parent) {}

QString desktop_keys::keyLine(int qtKey)
{
    switch (qtKey) {
        case Qt::Key_S:
            return QStringLiteral("/sys/class/gpio_sw/PB7/data");
        case Qt::Key_M:
            return QStringLiteral("/sys/class/gpio_sw/PB5/data");
        case Qt::Key_D:
            return QStringLiteral("/sys/class/gpio_sw/PB6/data");
        default:
            return QString();
    }
}

bool desktop_keys::eventFilter(QObject* watched, QEvent* event)
{
    // Only what the window system sends: the key events the main window
    // makes from the driver's reports are not spontaneous.
    if (!watched->isWindowType() || !event->spontaneous() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString line = keyLine(key->key());
    if (!line.isEmpty() && !key->isAutoRepeat()) {
        QFile file(platform::path(line));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(event->type() == QEvent::KeyPress ? "1" : "0");
    }
    return true;  // the board has no other keys
}
