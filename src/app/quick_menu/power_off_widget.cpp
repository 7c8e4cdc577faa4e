#include "power_off_widget.h"

power_off_widget::power_off_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("power_off_widget"));
}

void power_off_widget::on_power_all_clicked() {}
void power_off_widget::on_power_camera_clicked() {}
void power_off_widget::slot_goto_powerdown() {}
