#include "power_off_msg.h"

#include "sharing.h"

power_off_msg::power_off_msg(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("power_off_msg"));
}

void power_off_msg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_sharing->slot_seq1_power_off_ombra();
}
