#include "gopro_mode_widget.h"

gopro_mode_widget::gopro_mode_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("gopro_mode_widget"));
}

void gopro_mode_widget::on_gopro_mode1_clicked() {}
void gopro_mode_widget::on_gopro_mode2_clicked() {}
void gopro_mode_widget::on_gopro_mode3_clicked() {}
void gopro_mode_widget::on_gopro_mode4_clicked() {}
