// On a build host kv_tester runs in an X window system without a window
// manager and without the board's keys.  This stand-in takes over the two
// jobs the board's display platform and key lines do:
//   - the page shown last lies on top and becomes the focus window: a page's
//     own pages (its result choice page) stay above it, and the pages above
//     the main window; when a window is hidden the next one down takes over;
//   - keys S, M and D of the keyboard are the hardware keys 0, 1 and 2 (REC,
//     M, ESC): a press, then a release, or after 75 scans of 15 ms a long
//     press and no release, reported as the key driver reports them.
// Every other key the window system sends is swallowed, as the board has no
// other keys.  Events the program sends itself are not spontaneous and pass
// untouched.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

class host_display : public QObject {
    Q_OBJECT

public:
    static constexpr int kLongPressMs = 75 * 15;

    explicit host_display(QObject* parent = nullptr);
    ~host_display() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The window that should be on top now: the one shown last among those
    // with the most owners above them.
    QWidget* top_window() const;

signals:
    void key_event(int key, char state);
    void longkey_event(int key);

private:
    void restack();
    void key_pressed(int key);
    void key_released(int key);

    QList<QPointer<QWidget>> m_shown;  // top-level windows, in the order shown
    QTimer* m_long_timer[3] = {};
    bool m_held[3] = {};
    bool m_long_sent[3] = {};
};
