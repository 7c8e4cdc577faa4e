#include "screen_lock_widget.h"

screen_lock_widget::screen_lock_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("screen_lock_widget"));
}

void screen_lock_widget::slot_screen_lock_state() {}
