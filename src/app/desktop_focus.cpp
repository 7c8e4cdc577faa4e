/*
 * Keeps the program's top-level widgets in the order they were last shown or activated, and
 * activates the highest visible one on the next event-loop turn when the application's focus
 * window becomes null. The event filter feeds the list, top_window reads it from the top down, and
 * a flag allows at most one queued restore at a time.
 */
#include "desktop_focus.h"

#include "app_log.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

desktop_focus::desktop_focus(QObject* parent) : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &desktop_focus::focus_changed);
}

bool desktop_focus::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::WindowActivate) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            // Removing first keeps each window in the list once, now on top; entries whose widget
            // was destroyed have turned null and are dropped here.
            m_stack.removeAll(widget);
            m_stack.removeAll(nullptr);
            m_stack.append(widget);
        }
    }
    // The event is never consumed, so the window still gets it.
    return false;
}

QWidget* desktop_focus::top_window() const
{
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it) {
        QWidget* widget = *it;
        if (widget && widget->isVisible())
            return widget;
    }
    return nullptr;
}

void desktop_focus::focus_changed(QWindow* window)
{
    // The window system reports the loss before the next window may take
    // the focus itself: look once the events of the moment are handled.
    if (window || m_restore_queued)
        return;
    m_restore_queued = true;
    QTimer::singleShot(0, this, &desktop_focus::restore_focus);
}

void desktop_focus::restore_focus()
{
    // Cleared first so that a later loss can queue again; if a window took the focus in the
    // meantime, nothing is done.
    m_restore_queued = false;
    if (QGuiApplication::focusWindow())
        return;
    if (QWidget* top = top_window()) {
        APP_LOG << "focus to the top window" << top;
        top->activateWindow();
    }
}
