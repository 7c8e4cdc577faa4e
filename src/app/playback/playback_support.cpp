/*
 * Helpers shared by the playback screens: style sheets for picture buttons built from resource
 * paths, decoding of camera pictures, synthetic key events sent to the focused widget, the
 * recording notice, and the key handling of the full-screen viewers. viewer_key_event answers the
 * three hardware keys and returns what the screen should do next. It drives the buttons through
 * send_key, so a Space press followed by a Space release reaches the focused QPushButton as a
 * click.
 */
#include "playback_support.h"

#include "camera.h"
#include "camera_picture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace playback {

QString button_picture(const QString& name, const QString& look)
{
    return QStringLiteral(":/playback/resource/playback/button/%1_%2.png").arg(name, look);
}

QString button_style(const QString& name, bool disable)
{
    const QString rule =
        QStringLiteral("%1 { background: transparent; border: none; outline: none; image: url(%2); }");
    QString style = rule.arg(QStringLiteral("QPushButton"), button_picture(name, QStringLiteral("normal")));
    // The disabled rule is added only on request; without it a disabled button matches the plain
    // QPushButton rule and keeps the normal picture.
    if (disable)
        style +=
            rule.arg(QStringLiteral("QPushButton:disabled"), button_picture(name, QStringLiteral("disable")));
    style += rule.arg(QStringLiteral("QPushButton::focus"), button_picture(name, QStringLiteral("focus")));
    style +=
        rule.arg(QStringLiteral("QPushButton::focus:pressed"), button_picture(name, QStringLiteral("press")));
    return style;
}

QPixmap decode_camera_picture(const QByteArray& body)
{
    return QPixmap::fromImage(media::decodeCameraImage(body));
}

void send_key(QWidget* target, QEvent::Type type, int key)
{
    if (!target)
        return;
    // The event lives on the stack because sendEvent delivers it synchronously and returns only
    // after the target has handled it. A null target is skipped, since a screen may have no focus
    // widget.
    QKeyEvent event(type, key, Qt::NoModifier, QString());
    QApplication::sendEvent(target, &event);
}

bool show_recording_notice(QWidget* notice, QWidget* screen)
{
    // A notice already up is left alone, and the false result tells the caller not to announce it
    // again.
    if (!notice->isHidden())
        return false;
    notice->setGeometry(screen->rect());
    notice->show();
    notice->raise();
    notice->activateWindow();
    return true;
}

bool hide_recording_notice(QWidget* notice)
{
    if (!notice->isVisible())
        return false;
    notice->hide();
    return true;
}

viewer_key viewer_key_event(QKeyEvent* event, QWidget* screen, bool controls_shown, bool popup_shown,
                            bool recording_shown, camera* cam)
{
    const int key = event->key();
    // Other keys return before accept(), so the caller can still pass them on to its base class.
    if (key != kShutterKey && key != kModeKey && key != kBackKey)
        return viewer_key::not_ours;
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        // Presses are swallowed while the controls are hidden; the release that follows brings
        // them back.
        if (!controls_shown || popup_shown)
            return viewer_key::handled;
        if (key == kShutterKey) {
            if (recording_shown)
                cam->setCmdQueueData(QStringLiteral("OPERATION,STOP"));
            else
                send_key(screen->focusWidget(), QEvent::KeyPress, Qt::Key_Space);
        } else if (key == kModeKey && !recording_shown) {
            // The focused button passes Tab on: the focus moves to the next
            // button that is shown and enabled, around the chain.
            send_key(screen->focusWidget(), QEvent::KeyPress, Qt::Key_Tab);
        }
        return viewer_key::handled;
    }
    // Any of the three keys only brings hidden controls back on release, because its press was
    // swallowed above.
    if (!controls_shown)
        return viewer_key::show_controls;
    if (popup_shown || recording_shown)
        return viewer_key::handled;
    // The mode key does nothing on release, because its Tab already went out with the press.
    if (key == kShutterKey)
        send_key(screen->focusWidget(), QEvent::KeyRelease, Qt::Key_Space);
    else if (key == kBackKey)
        return viewer_key::close;
    return viewer_key::handled;
}

}  // namespace playback
