#include "board_keys.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace board_keys {

void send_to_focus(int key, char state, const char* who)
{
    if (key < 0 || key > 2) {
        qDebug().noquote() << who << "key not valid!";
        return;
    }
    if (state != '1' && state != '0') {
        qDebug().noquote() << who << "type not valid!";
        return;
    }
    QWindow* focus = QGuiApplication::focusWindow();
    if (!focus) {
        qDebug().noquote() << who << "focusWidget() is null!";
        return;
    }
    QKeyEvent event(state == '1' ? QEvent::KeyPress : QEvent::KeyRelease, kQtKeys[key], Qt::NoModifier,
                    QString(), false, 1);
    QCoreApplication::sendEvent(focus, &event);
}

}  // namespace board_keys
