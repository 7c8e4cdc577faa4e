/*
 * Shows the four countdown digits that sharing holds, on a black frameless dialog, and reads them
 * again every kRefreshMs while the dialog is visible. showEvent draws the digits at once and
 * switches the output on through ts unless lcd_off is set. It then clears renderer_starting and
 * starts the timer. hideEvent stops the timer and emits sig_hide_charge_mode_widget for the owner.
 */
#include "charge_mode_widget.h"

#include "app_log.h"
#include "sharing.h"
#include "sunxi_ts.h"
#include "ui_charge_mode_widget.h"

#include <QTimer>

charge_mode_widget::charge_mode_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_sharing(share),
      m_refresh_timer(new QTimer(this)),
      ui(new Ui::charge_mode_widget)
{
    ui->setupUi(this);
    QPalette black = palette();
    black.setColor(QPalette::Window, QColor(0, 0, 0));
    setPalette(black);
    setAutoFillBackground(true);
    m_refresh_timer->setInterval(kRefreshMs);
    connect(m_refresh_timer, &QTimer::timeout, this, &charge_mode_widget::slot_ombra_battery_timer);
}

charge_mode_widget::~charge_mode_widget()
{
    delete ui;
}

void charge_mode_widget::osd_set_ombra_battery()
{
    // charge_poweroff_digits must hold at least four ints. Each is printed with %01d, so a value
    // above 9 shows as two characters in its label rather than being cut.
    const int* digits = m_sharing->charge_poweroff_digits;
    ui->min_upper->setText(QString::asprintf("%01d", digits[0]));
    ui->min_lower->setText(QString::asprintf("%01d", digits[1]));
    ui->sec_upper->setText(QString::asprintf("%01d", digits[2]));
    ui->sec_lower->setText(QString::asprintf("%01d", digits[3]));
}

void charge_mode_widget::slot_ombra_battery_timer()
{
    osd_set_ombra_battery();
}

void charge_mode_widget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    APP_LOG << "show, LCD asleep" << m_sharing->lcd_off;
    if (!m_sharing->lcd_off)
        m_sharing->ts->tve_cfg0(1);
    m_sharing->renderer_starting = false;
    osd_set_ombra_battery();
    for (QWidget* label : {ui->charge_mode_bg, ui->min_upper, ui->min_lower, ui->sec_upper, ui->sec_lower})
        label->show();
    m_refresh_timer->start();
}

void charge_mode_widget::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    m_refresh_timer->stop();
    emit sig_hide_charge_mode_widget();
}
