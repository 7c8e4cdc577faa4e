#include "charge_mode_widget.h"

charge_mode_widget::charge_mode_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("charge_mode_widget"));
}
