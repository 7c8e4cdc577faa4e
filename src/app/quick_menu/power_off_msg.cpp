/*
 * Shows a frameless black dialog, and every show calls sharing's power-off of the remote. A hide
 * only logs; it does not stop the power-off.
 */
#include "power_off_msg.h"

#include "app_log.h"
#include "sharing.h"
#include "ui_power_off_msg.h"

power_off_msg::power_off_msg(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share), ui(new Ui::power_off_msg)
{
    ui->setupUi(this);
    // The window color is set to black and autofill is turned on, so the whole dialog is painted
    // black behind the picture.
    QPalette black = palette();
    black.setColor(QPalette::Window, QColor(0, 0, 0));
    setPalette(black);
    setAutoFillBackground(true);
}

power_off_msg::~power_off_msg()
{
    delete ui;
}

void power_off_msg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    APP_LOG << "powering off";
    m_sharing->slot_seq1_power_off_ombra();
}

void power_off_msg::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // The power-off, once started, runs on.
    APP_LOG << "hidden";
}
