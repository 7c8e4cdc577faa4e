/*
 * Keeps every top-level window in m_shown in the order the application showed it, through an
 * application-wide event filter that sees each show and hide. Each change queues one restack,
 * which picks the top window by how many windows own it, then by recency, and raises and activates
 * it.
 */
#include "host_display.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace {

// How many windows own this one: 0 for the main window, 1 for a page, 2 for
// a page's own page.
int owners(const QWidget* window)
{
    int n = 0;
    for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget())
        n += w->isWindow() ? 1 : 0;
    return n;
}

}  // namespace

host_display::host_display(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

host_display::~host_display()
{
    qApp->removeEventFilter(this);
}

QWidget* host_display::top_window() const
{
    QWidget* top = nullptr;
    for (const QPointer<QWidget>& w : m_shown) {
        // The >= lets a later window with as many owners win, while a window with fewer owners
        // never replaces one with more, so a page stays above a main window shown after it.
        if (w && w->isVisible() && (!top || owners(w) >= owners(top)))
            top = w;
    }
    return top;
}

bool host_display::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow())
        return false;
    // Removing first moves a re-shown window to the end and drops a hidden one; destroyed windows
    // have become null QPointers and are swept here.
    m_shown.removeAll(widget);
    m_shown.removeAll(nullptr);
    if (event->type() == QEvent::Show)
        m_shown.append(widget);
    if (!m_restack_due) {
        m_restack_due = true;
        QMetaObject::invokeMethod(this, &host_display::restack, Qt::QueuedConnection);
    }
    return false;
}

void host_display::restack()
{
    m_restack_due = false;
    QWidget* top = top_window();
    if (!top)
        return;
    // Windows off screen (the tests' platform) have no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        top->raise();
    top->activateWindow();
}
