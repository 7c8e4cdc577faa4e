#include "msg_popup.h"

msg_popup::msg_popup(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("msg_popup"));
}
