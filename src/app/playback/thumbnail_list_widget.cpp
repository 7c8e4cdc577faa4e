/*
 * Turns touches on the grid into a current row and a report to the screen, and passes the screen's
 * hardware keys on. A press picks a cell by its zone and makes it current; the release then emits
 * the row, but only when the press hit a cell. Both handlers skip the list's own mouse handling
 * and ignore the event, so it propagates to the parent. While blocked() holds, press and release
 * are dropped.
 */
#include "thumbnail_list_widget.h"

#include "app_log.h"

#include <QKeyEvent>
#include <QMouseEvent>

thumbnail_list_widget::thumbnail_list_widget(QWidget* parent) : QListWidget(parent) {}

thumbnail_list_widget::~thumbnail_list_widget() = default;

int thumbnail_list_widget::cell_at(int x, int y, int count)
{
    if (x < 0 || y < 0 || x >= kColumns * kCellWidth || y >= kRows * kCellHeight)
        return -1;
    // Example: x=250, y=170 gives (170/162)*3 + 250/230 = 3 + 1 = 4, returned only when count is
    // at least 5.
    const int cell = (y / kCellHeight) * kColumns + x / kCellWidth;
    return cell < count ? cell : -1;
}

bool thumbnail_list_widget::blocked() const
{
    return m_loading || m_download_check || !m_popup_hidden || !m_recording_msg_hidden;
}

void thumbnail_list_widget::mousePressEvent(QMouseEvent* event)
{
    if (blocked())
        return;
    APP_LOG << "grid press" << event->pos();
    m_press_x = event->pos().x();
    m_press_y = event->pos().y();
    // More than six rows never happen; such a list is not ours to map.
    const int cell = count() <= kColumns * kRows ? cell_at(m_press_x, m_press_y, count()) : -1;
    m_item_pressed = cell >= 0;
    if (m_item_pressed)
        setCurrentRow(cell);
    // QListWidget's own press handling never runs, so the current row changes only through
    // setCurrentRow above; ignore() hands the event on to the parent.
    event->ignore();
}

void thumbnail_list_widget::mouseReleaseEvent(QMouseEvent* event)
{
    if (blocked())
        return;
    APP_LOG << "grid release" << event->pos();
    // A grid emptied since the press has no row to report.
    if (m_item_pressed && currentRow() >= 0) {
        emit sig_item_changed(currentRow());
        emit sig_item_clicked(currentRow());
    }
    event->ignore();
}

namespace {

bool screen_key(const QKeyEvent* event)
{
    return event->key() == Qt::Key_A || event->key() == Qt::Key_S || event->key() == Qt::Key_D;
}

}  // namespace

void thumbnail_list_widget::keyPressEvent(QKeyEvent* event)
{
    // Ignored keys propagate to the parent screen; every other key keeps the list's normal
    // handling.
    if (screen_key(event))
        event->ignore();
    else
        QListWidget::keyPressEvent(event);
}

void thumbnail_list_widget::keyReleaseEvent(QKeyEvent* event)
{
    if (screen_key(event))
        event->ignore();
    else
        QListWidget::keyReleaseEvent(event);
}
