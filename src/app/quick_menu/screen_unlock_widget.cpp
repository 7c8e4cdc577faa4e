#include "screen_unlock_widget.h"

screen_unlock_widget::screen_unlock_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("screen_unlock_widget"));
}

void screen_unlock_widget::slot_screen_unlock_state() {}
