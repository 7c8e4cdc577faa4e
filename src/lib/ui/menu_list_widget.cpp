/*
 * Handles touches and the A, S and D keys on a menu list: a touch or an A release clicks the
 * current row, an S release steps to the next row with wrap, and a D release asks to leave the
 * menu. Two flags gate input: m_loading, set and cleared by the loading slots or cleared by a
 * single-shot kLoadingLimitMs timer, and m_recording, set by the record slots. While recording, an
 * A press asks to stop the recording instead.
 */
#include "menu_list_widget.h"

#include "menu_keys.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

menu_list_widget::menu_list_widget(QWidget* parent)
    : QListWidget(parent), m_loading_check_timer(new QTimer(this))
{
    m_loading_check_timer->setInterval(kLoadingLimitMs);
    m_loading_check_timer->setSingleShot(true);
    connect(m_loading_check_timer, &QTimer::timeout, this, &menu_list_widget::slot_loading_check_timer);
}

QRect menu_list_widget::rows_area() const
{
    // Only rows in view can be hit: two rows give a height of two rows, and any longer list is
    // capped at kRowsInView rows.
    return QRect(0, 0, 572, kRowHeight * std::min(count(), kRowsInView));
}

void menu_list_widget::slot_keyReleaseEvent()
{
    emit sig_item_changed(currentRow());
    emit sig_item_clicked(currentRow());
}

void menu_list_widget::slot_start_record()
{
    m_recording = true;
}

void menu_list_widget::slot_stop_record()
{
    m_recording = false;
}

void menu_list_widget::slot_start_loading_timer()
{
    m_loading = true;
    m_loading_check_timer->start();
}

void menu_list_widget::slot_stop_loading_timer()
{
    m_loading = false;
    m_loading_check_timer->stop();
}

void menu_list_widget::slot_loading_check_timer()
{
    qDebug() << Q_FUNC_INFO << "@" << __LINE__ << "@ loading ran out";
    // Clears the loading flag so the list does not stay locked when nobody calls
    // slot_stop_loading_timer().
    m_loading = false;
}

void menu_list_widget::mousePressEvent(QMouseEvent* event)
{
    if (m_loading || m_recording)
        return;
    m_press_x = event->pos().x();
    m_press_y = event->pos().y();
    event->ignore();
    if (count() == 0)
        return;
    if (!rows_area().contains(event->pos())) {
        m_row_pressed = false;
        return;
    }
    m_row_pressed = true;
    // The row drawn under the point, also when the list has scrolled.
    setCurrentRow(indexAt(event->pos()).row());
}

void menu_list_widget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_loading || m_recording)
        return;
    // A release counts as a click only when its press landed on a row, and it reports the current
    // row as changed and then as clicked.
    if (m_row_pressed)
        slot_keyReleaseEvent();
    event->ignore();
}

void menu_list_widget::keyPressEvent(QKeyEvent* event)
{
    if (m_loading)
        return;
    switch (event->key()) {
        case Qt::Key_A:
            if (m_recording) {
                emit sig_operation_stop_record();
                return;
            }
            // The frame shows the row's pressed picture.
            QListWidget::keyPressEvent(event);
            // Ignored after the default handling, so the press passes on to the parent.
            event->ignore();
            return;
        case Qt::Key_S:
        case Qt::Key_D:
            // S and D presses are taken here so the default handling does nothing with them; their
            // work happens on release.
            event->accept();
            return;
        default:
            QListWidget::keyPressEvent(event);
            return;
    }
}

void menu_list_widget::keyReleaseEvent(QKeyEvent* event)
{
    if (m_loading || m_recording)
        return;
    switch (event->key()) {
        case Qt::Key_A:
            emit sig_item_clicked(currentRow());
            event->accept();
            return;
        case Qt::Key_S:
            if (count() == 0)
                return;
            // Row 3 of four goes to 0, and with no current row (-1) the first row becomes current.
            setCurrentRow(menu_keys::next_row(currentRow(), count()));
            emit sig_item_changed(currentRow());
            event->accept();
            return;
        case Qt::Key_D:
            emit sig_menu_exited();
            event->accept();
            return;
        default:
            QListWidget::keyReleaseEvent(event);
            return;
    }
}
