/*
 * Gives the lock screen its single box and forwards the base class's hidden signal under its own
 * name, so a single tap starts the shared confirmation that sets the touch lock.
 */
#include "screen_lock_widget.h"

#include "ui_screen_lock_widget.h"

screen_lock_widget::screen_lock_widget(QWidget* parent, sharing* share)
    : tap_screen(parent, share, "screen_lock", true), ui(new Ui::screen_lock_widget)
{
    ui->setupUi(this);
    set_boxes({ui->screen_lock_1});
    connect(this, &tap_screen::sig_tap_screen_hidden, this, &screen_lock_widget::sig_hide_screen_lock_widget);
}

screen_lock_widget::~screen_lock_widget()
{
    delete ui;
}

void screen_lock_widget::slot_screen_lock_state()
{
    state_step();
}

void screen_lock_widget::on_screen_lock_1_clicked()
{
    tapped(ui->screen_lock_1);
}
