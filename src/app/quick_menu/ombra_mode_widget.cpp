#include "ombra_mode_widget.h"

ombra_mode_widget::ombra_mode_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("ombra_mode_widget"));
}
