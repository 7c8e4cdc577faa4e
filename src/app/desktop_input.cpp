/*
 * Turns spontaneous key and mouse input sent to the program's windows into the drivers' key,
 * long-press and touch signals. A press of A, S or D emits state '1' for key 0, 1 or 2 and starts
 * that key's single-shot timer; a release before the long press emits '0'. A left-button press
 * emits a touch-down at its panel position. The release passes the start and end positions, in raw
 * units, to touch_decoder::classify, which gives the code and position to report.
 */
#include "desktop_input.h"

#include "steady_clock.h"
#include "touch_decoder.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

int key_of(int qt_key)
{
    switch (qt_key) {
        case Qt::Key_A:
            return 0;
        case Qt::Key_S:
            return 1;
        case Qt::Key_D:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

desktop_input::desktop_input(QWidget* panel, QObject* parent)
    : QObject(parent), m_panel(panel), m_clock(platform::steadyMs)
{
    for (int key = 0; key < 3; ++key) {
        m_long_timer[key] = new QTimer(this);
        m_long_timer[key]->setSingleShot(true);
        connect(m_long_timer[key], &QTimer::timeout, this, [this, key] { long_press_due(key); });
    }
}

int desktop_input::raw_x(int screen_x)
{
    // Integer division truncates before the clamp: x 13 gives 0, 706 gives 693*1023/693 = 1023,
    // 360 gives 347*1023/693 = 512, and 12 gives -1, clamped to 0.
    return std::clamp((screen_x - 13) * 1023 / 693, 0, 1023);
}

int desktop_input::raw_y(int screen_y)
{
    // The same mapping for y: 3 gives 0, 470 gives 1023, and larger values clamp to 1023.
    return std::clamp((screen_y - 3) * 1023 / 467, 0, 1023);
}

bool desktop_input::eventFilter(QObject* watched, QEvent* event)
{
    // Window-system input reaches a window first; what the routing sends is
    // not spontaneous.
    if (!watched->isWindowType() || !event->spontaneous())
        return false;

    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key_event = static_cast<QKeyEvent*>(event);
            const int key = key_of(key_event->key());
            // Auto-repeats and keys other than A, S and D (key_of gives -1) emit nothing but are
            // still consumed.
            if (key >= 0 && !key_event->isAutoRepeat()) {
                if (event->type() == QEvent::KeyPress)
                    key_pressed(key);
                else
                    key_released(key);
            }
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return true;
            // The global position is mapped into the panel widget, whichever window received the
            // event.
            const QPoint at = m_panel->mapFromGlobal(mouse->globalPos());
            if (event->type() == QEvent::MouseButtonPress) {
                m_touching = true;
                m_touch_start = at;
                // The touch-down reports the position the way the panel would: the pixel goes to
                // the raw unit and back through touch_decoder.
                const int x = raw_x(at.x());
                const int y = raw_y(at.y());
                emit touch_event(1, touch_decoder::screen_x(x), touch_decoder::screen_y(y));
            } else if (m_touching) {
                m_touching = false;
                const touch_report r = touch_decoder::classify(
                    raw_x(m_touch_start.x()), raw_y(m_touch_start.y()), raw_x(at.x()), raw_y(at.y()));
                emit touch_event(r.code, r.x, r.y);
            }
            return true;
        }
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

void desktop_input::key_pressed(int key)
{
    // Further presses while the key is held are ignored, so the press time and the timer belong to
    // the first press.
    if (m_held[key])
        return;
    m_held[key] = true;
    m_long_sent[key] = false;
    m_pressed_at[key] = m_clock();
    emit key_event(key, '1');
    m_long_timer[key]->start(kLongPressMs);
}

void desktop_input::key_released(int key)
{
    if (!m_held[key])
        return;
    m_held[key] = false;
    m_long_timer[key]->stop();
    // The key driver drops the release of a long press.
    if (!m_long_sent[key])
        emit key_event(key, '0');
}

void desktop_input::long_press_due(int key)
{
    if (!m_held[key] || m_long_sent[key])
        return;
    const qint64 held = m_clock() - m_pressed_at[key];
    // The timer may fire early by the clock: with 1100 ms held of the 1125 needed, it is restarted
    // for the remaining 25 ms.
    if (held < kLongPressMs) {
        m_long_timer[key]->start(int(kLongPressMs - held));
        return;
    }
    // Marking the long press as sent keeps the release silent and keeps this method from emitting
    // twice.
    m_long_sent[key] = true;
    emit longkey_event(key);
}
