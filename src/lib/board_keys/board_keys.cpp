#include "board_keys.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace board_keys {

namespace {

// True for the windows the board's display hands input to: normal windows
// and dialogs, not pop-ups, tool tips or splash screens.
bool takes_input(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

bool owns(const QWidget* owner, const QWidget* window)
{
    for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget()) {
        if (w == owner)
            return true;
    }
    return false;
}

// The program's windows in the order they came to the top, bottom first.
// Only the program's own show and raise calls change it, never the
// platform's activation, which may come late or not at all.
class window_order : public QObject {
public:
    explicit window_order(QObject* parent) : QObject(parent)
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && takes_input(widget))
                m_stack.append(widget);
        }
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::ZOrderChange) && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (takes_input(widget) && widget->isVisible())
                to_top(widget);
        }
        return false;
    }

    QWidget* top() const
    {
        for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it) {
            QWidget* widget = *it;
            if (widget && widget->isVisible() && takes_input(widget))
                return widget;
        }
        return nullptr;
    }

private:
    void to_top(QWidget* widget)
    {
        m_stack.removeAll(widget);
        m_stack.removeAll(nullptr);
        m_stack.append(widget);
        // The windows it owns stay above it, in their order.
        QList<QPointer<QWidget>> owned;
        for (const QPointer<QWidget>& w : qAsConst(m_stack)) {
            if (w && owns(widget, w))
                owned.append(w);
        }
        for (const QPointer<QWidget>& w : qAsConst(owned)) {
            m_stack.removeAll(w);
            m_stack.append(w);
        }
    }

    QList<QPointer<QWidget>> m_stack;
};

QPointer<window_order>& order()
{
    static QPointer<window_order> instance;
    return instance;
}

}  // namespace

void track_windows()
{
    if (!order() && qApp)
        order() = new window_order(qApp);
}

QWindow* front_window()
{
    track_windows();
    if (order()) {
        if (QWidget* top = order()->top()) {
            if (QWindow* window = top->windowHandle())
                return window;
        }
    }
    QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus->isVisible() ? focus : nullptr;
}

QWindow* key_window()
{
    QWindow* window = front_window();
    QWidget* widget = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (window && w->windowHandle() == window) {
            widget = w;
            break;
        }
    }
    if (!widget)
        return window;
    QWidget* focus = widget->focusWidget();
    if (focus && focus->isVisible() && focus->isEnabled())
        return window;
    for (QWidget* w = widget->nextInFocusChain(); w && w != widget; w = w->nextInFocusChain()) {
        if (w->window() == widget && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            break;
        }
    }
    return window;
}

bool still_shown(const QObject* target)
{
    if (!target)
        return false;
    // A screen closes when it is hidden; one whose window is not up yet
    // counts as showing, as it does for the routing.
    if (target->isWidgetType())
        return !static_cast<const QWidget*>(target)->isHidden();
    if (auto* window = qobject_cast<const QWindow*>(target))
        return window->isVisible();
    return true;
}

void key_routing::send(int key, char state, const char* who)
{
    if (key < 0 || key > 2) {
        qDebug().noquote() << who << "key not valid!";
        return;
    }
    if (state != '1' && state != '0') {
        qDebug().noquote() << who << "type not valid!";
        return;
    }
    QWindow* target = nullptr;
    press& down = m_pressed[key];
    if (state == '1') {
        target = key_window();
        down.down = target != nullptr;
        down.window = target;
    } else if (down.down) {
        down.down = false;
        if (!still_shown(down.window)) {
            qDebug().noquote() << who << "release of a closed screen dropped";
            return;
        }
        target = down.window;
    } else {
        target = key_window();
    }
    if (!target) {
        qDebug().noquote() << who << "focusWidget() is null!";
        return;
    }
    QKeyEvent event(state == '1' ? QEvent::KeyPress : QEvent::KeyRelease, kQtKeys[key], Qt::NoModifier,
                    QString(), false, 1);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace board_keys
