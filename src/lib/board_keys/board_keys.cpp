/*
 * Follows the program's input-taking windows in the display's stack order through an event filter
 * on the application, created as the application object starts. Show and ZOrderChange move a
 * window to the top, or to the bottom while lower() runs, as g_lowering marks; Hide and
 * destruction only prompt a new check of the front. front_window reads the top visible entry, and
 * activate_front_windows turns on queued activation of it. key_routing turns the board's key
 * reports into key events, remembering where each press went so its release follows it or is
 * dropped.
 */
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
    // Only top-level widgets count; a child widget's Show never moves the order.
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

bool owns(const QWidget* owner, const QWidget* window)
{
    // Starts at the parent, so a window never owns itself; any ancestor up the parent chain counts
    // as owner.
    for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget()) {
        if (w == owner)
            return true;
    }
    return false;
}

// The window board_keys::lower() is lowering, while it does.
QWidget* g_lowering = nullptr;

// The program's windows in the order of the display's stack, bottom first.
// It starts empty with the application object, before any window can show.
class window_order : public QObject {
public:
    explicit window_order(QObject* application) : QObject(application)
    {
        // The filter sees the events of every object in the program before they are delivered, and
        // returns false throughout so each event still reaches its widget.
        application->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::ZOrderChange && type != QEvent::Hide)
            return false;
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!takes_input(widget))
            return false;
        // A hidden window stays in the list: top() skips it while it is invisible, and its next
        // Show moves it to the top again.
        if (type == QEvent::Hide) {
            front_may_have_changed();
        } else if (widget->isVisible()) {
            // Only a ZOrderChange sent while lower() runs on this window is a lowering; any other
            // is a raise.
            if (type == QEvent::ZOrderChange && widget == g_lowering)
                to_bottom(widget);
            else
                to_top(widget);
        }
        return false;
    }

    QWidget* top() const
    {
        // Walks from the end, the top of the stack, down to the first entry that still exists and
        // is visible.
        for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it) {
            QWidget* widget = *it;
            if (widget && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    void activate_front()
    {
        m_activate = true;
        front_may_have_changed();
    }

private:
    // The owned windows are gathered in stack order and appended in that order, so they stay above
    // it as they were. Example: in [A, B, D] with D owned by A, showing A gives [B, D, A], then
    // [B, A, D].
    void to_top(QWidget* widget)
    {
        note(widget);
        m_stack.removeAll(widget);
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
        front_may_have_changed();
    }

    // Beneath every other window, but above the windows that own it.
    void to_bottom(QWidget* widget)
    {
        note(widget);
        m_stack.removeAll(widget);
        // Lands just above the highest window that owns it, or at 0 when none does. Example: in
        // [X, O, Y] with O owning W, index 1 matches, at becomes 2, giving [X, O, W, Y].
        int at = 0;
        for (int i = 0; i < m_stack.size(); ++i) {
            if (m_stack.at(i) && owns(m_stack.at(i), widget))
                at = i + 1;
        }
        m_stack.insert(at, widget);
        front_may_have_changed();
    }

    void note(QWidget* widget)
    {
        // Destroyed windows have nulled pointers and are purged here; the destroyed signal is
        // connected only for a window not yet in the list, so once per stay in it.
        m_stack.removeAll(nullptr);
        if (!m_stack.contains(widget))
            connect(widget, &QObject::destroyed, this, &window_order::front_may_have_changed);
    }

    void front_may_have_changed()
    {
        // Nothing is scheduled until activate_front has been called, and m_activation_due folds
        // every change before the queued call into one activation.
        if (!m_activate || m_activation_due)
            return;
        m_activation_due = true;
        QMetaObject::invokeMethod(this, &window_order::activate_top, Qt::QueuedConnection);
    }

    // Once the showing and hiding of the moment is over.
    void activate_top()
    {
        // Cleared first, so a change caused by the activation schedules a new one.
        m_activation_due = false;
        QWidget* front = top();
        // A window already holding the focus window is not activated again.
        if (front && front->windowHandle() != QGuiApplication::focusWindow())
            front->activateWindow();
    }

    QList<QPointer<QWidget>> m_stack;
    bool m_activate = false;
    bool m_activation_due = false;
};

QPointer<window_order>& order()
{
    // A guarded pointer, so it turns null when the application deletes the order; each caller
    // checks it before use.
    static QPointer<window_order> instance;
    return instance;
}

// The order starts with the application object, so that every window the
// program shows is noted from the first on.
void start_window_order()
{
    order() = new window_order(QCoreApplication::instance());
}
Q_COREAPP_STARTUP_FUNCTION(start_window_order)

QWidget* widget_of(const QWindow* window)
{
    if (!window)
        return nullptr;
    // A linear search; null when no top-level widget owns that window.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == window)
            return w;
    }
    return nullptr;
}

}  // namespace

QWindow* front_window()
{
    QWidget* top = order() ? order()->top() : nullptr;
    return top ? top->windowHandle() : nullptr;
}

void lower(QWidget* window)
{
    // The previous value is put back afterwards, so a lower() inside another lower() leaves the
    // outer window still marked.
    QWidget* before = g_lowering;
    g_lowering = window;
    window->lower();
    g_lowering = before;
}

void give_focus_for_keys(QWindow* window)
{
    QWidget* widget = widget_of(window);
    if (!widget)
        return;
    QWidget* focus = widget->focusWidget();
    // A focus widget that is visible and enabled is kept as it is.
    if (focus && focus->isVisible() && focus->isEnabled())
        return;
    // Goes once round the focus chain, stopping back at the window, and takes the first widget of
    // this window that accepts tab focus.
    for (QWidget* w = widget->nextInFocusChain(); w && w != widget; w = w->nextInFocusChain()) {
        if (w->window() == widget && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

void activate_front_windows()
{
    if (order())
        order()->activate_front();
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
    // Objects that are neither widgets nor windows are never judged closed.
    return true;
}

key_routing::key_routing(const char* who) : m_who(who) {}

key_routing::delivery key_routing::route(int key, bool pressed, int qt_key,
                                         const std::function<QObject*()>& front)
{
    delivery out;
    // A key outside 0 to 2 returns an empty delivery with nothing sent.
    if (key < 0 || key > 2)
        return out;
    press& down = m_pressed[key];
    QObject* target = nullptr;
    // A release of a key whose press reached a target follows that press; the press record is
    // cleared first, whether or not the release is sent.
    if (!pressed && down.down) {
        down.down = false;
        if (!still_shown(down.target)) {
            qDebug().noquote() << m_who << "release of a closed screen dropped";
            out.press_window_gone = true;
            return out;
        }
        target = down.target;
    } else {
        target = front ? front() : nullptr;
        // A press that found no target leaves the key up, so its release is routed like a press.
        down.down = pressed && target;
        down.target = pressed ? target : nullptr;
    }
    if (!target)
        return out;
    out.target = target;
    // No modifiers, no text, not an autorepeat, a count of 1.
    QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease, qt_key, Qt::NoModifier, QString(), false,
                    1);
    // sendEvent delivers at once, so the event object on the stack is enough.
    QCoreApplication::sendEvent(target, &event);
    return out;
}

void key_routing::forget(int key)
{
    // Back to the default press: not down, no target.
    if (key >= 0 && key <= 2)
        m_pressed[key] = press();
}

void key_routing::send(int key, char state)
{
    if (key < 0 || key > 2) {
        qDebug().noquote() << m_who << "key not valid!";
        return;
    }
    if (state != '1' && state != '0') {
        qDebug().noquote() << m_who << "type not valid!";
        return;
    }
    // The lambda runs only when a press, or a release without a press record, asks for the front,
    // and readies the focus before the window is returned.
    const delivery sent = route(key, state == '1', kQtKeys[key], []() -> QObject* {
        QWindow* window = front_window();
        give_focus_for_keys(window);
        return window;
    });
    // A release dropped for a closed screen was already logged, so it gets no second line.
    if (!sent.target && !sent.press_window_gone)
        qDebug().noquote() << m_who << "focusWidget() is null!";
}

}  // namespace board_keys
