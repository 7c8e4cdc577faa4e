// On a build host kv_tester runs in an X window system without a window
// manager, so nothing stacks or activates its windows.  This stand-in does
// what the board's display platform does: the page shown last lies on top
// and becomes the focus window; a page's own pages (its result choice page)
// stay above it and the pages above the main window; when a window is
// hidden the next one down takes over.  (The keyboard stands in for the
// keys through remote_ui_a's desktop_input.)
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

class host_display : public QObject {
    Q_OBJECT

public:
    explicit host_display(QObject* parent = nullptr);
    ~host_display() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The window that should be on top now: the one shown last among those
    // with the most owners above them.
    QWidget* top_window() const;

private:
    // Raises and activates the top window once the showing and hiding of
    // the current event is over, after the platform's own activation.
    void restack();

    QList<QPointer<QWidget>> m_shown;  // top-level windows, in the order shown
    bool m_restack_due = false;
};
