// On a build host the program's windows live on an X display without a
// window manager.  The board's window system keeps its windows in a stack
// and gives the input focus to the top one when the focused window goes
// away; X alone gives it to nobody, so every key the drivers report after a
// screen closed (the on-screen keyboard, the photo viewer, a video) would
// find no window.  This filter stands in for the board's stack: it notes
// the program's windows in the order they were shown or activated, and
// when the focus is lost while one of them is still on screen it activates
// the one on top.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

class desktop_focus : public QObject {
    Q_OBJECT

public:
    explicit desktop_focus(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The visible window on top of the stack, or null.
    QWidget* top_window() const;

private:
    void focus_changed(QWindow* window);
    void restore_focus();

    // Bottom first.
    QList<QPointer<QWidget>> m_stack;
    bool m_restore_queued = false;
};
