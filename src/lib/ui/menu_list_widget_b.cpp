/*
 * Records the camera's recording state from its two slots and, on each key release, turns the S, M
 * and D keys into the list's signals. Only S is left ignored, so its release also reaches the
 * parent dialog.
 */
#include "menu_list_widget_b.h"

#include "menu_keys.h"

#include <QKeyEvent>

MenuListWidget::MenuListWidget(QWidget* parent) : QListWidget(parent) {}

void MenuListWidget::slot_start_record()
{
    m_recording = true;
}

void MenuListWidget::slot_stop_record()
{
    m_recording = false;
}

void MenuListWidget::keyReleaseEvent(QKeyEvent* event)
{
    // A non-zero value in either popup field counts as a popup being up; only M and D check it.
    const bool popupUp = m_ng_popup_val != 0 || m_change_ssid_pw != 0;
    switch (event->key()) {
        case Qt::Key_S:
            if (m_recording)
                emit sig_operation_stop_record();
            else
                emit listClicked(currentRow());
            event->ignore();
            return;
        case Qt::Key_M:
            event->accept();
            if (m_recording || popupUp)
                return;
            setCurrentRow(menu_keys::next_row(currentRow(), count()));
            emit itemChanged(currentRow());
            return;
        case Qt::Key_D:
            event->accept();
            if (m_recording || popupUp)
                return;
            emit menuExited();
            return;
        default:
            event->ignore();
            return;
    }
}
