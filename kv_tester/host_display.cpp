#include "host_display.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace {

int key_of(int qt_key)
{
    switch (qt_key) {
        case Qt::Key_S:
            return 0;
        case Qt::Key_M:
            return 1;
        case Qt::Key_D:
            return 2;
        default:
            return -1;
    }
}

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
    for (int key = 0; key < 3; ++key) {
        m_long_timer[key] = new QTimer(this);
        m_long_timer[key]->setSingleShot(true);
        m_long_timer[key]->setInterval(kLongPressMs);
        connect(m_long_timer[key], &QTimer::timeout, this, [this, key] {
            if (!m_held[key])
                return;
            m_long_sent[key] = true;
            emit longkey_event(key);
        });
    }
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
        if (w && w->isVisible() && (!top || owners(w) >= owners(top)))
            top = w;
    }
    return top;
}

void host_display::restack()
{
    QWidget* top = top_window();
    if (!top)
        return;
    top->raise();
    top->activateWindow();
}

bool host_display::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget || !widget->isWindow())
                return false;
            m_shown.removeAll(widget);
            m_shown.removeAll(nullptr);
            if (event->type() == QEvent::Show)
                m_shown.append(widget);
            restack();
            return false;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // Keyboard input reaches a window first; what the shell sends is
            // not spontaneous.
            if (!watched->isWindowType() || !event->spontaneous())
                return false;
            auto* key_event = static_cast<QKeyEvent*>(event);
            const int key = key_of(key_event->key());
            if (key >= 0 && !key_event->isAutoRepeat()) {
                if (event->type() == QEvent::KeyPress)
                    key_pressed(key);
                else
                    key_released(key);
            }
            return true;
        }
        default:
            return false;
    }
}

void host_display::key_pressed(int key)
{
    if (m_held[key])
        return;
    m_held[key] = true;
    m_long_sent[key] = false;
    emit key_event(key, '1');
    m_long_timer[key]->start();
}

void host_display::key_released(int key)
{
    if (!m_held[key])
        return;
    m_held[key] = false;
    m_long_timer[key]->stop();
    // The key driver drops the release of a long press.
    if (!m_long_sent[key])
        emit key_event(key, '0');
}
