/*
 * Gives the unlock screen its three boxes and forwards the base hidden signal under its own name;
 * each box's click hands that box to the shared tap handling.
 */
#include "screen_unlock_widget.h"

#include "ui_screen_unlock_widget.h"

screen_unlock_widget::screen_unlock_widget(QWidget* parent, sharing* share)
    : tap_screen(parent, share, "screen_unlock", false), ui(new Ui::screen_unlock_widget)
{
    ui->setupUi(this);
    // The confirmation starts only once every listed box is checked, so the order of this list and
    // of the taps does not matter.
    set_boxes({ui->screen_unlock_1, ui->screen_unlock_2, ui->screen_unlock_3});
    connect(this, &tap_screen::sig_tap_screen_hidden, this,
            &screen_unlock_widget::sig_hide_screen_unlock_widget);
}

screen_unlock_widget::~screen_unlock_widget()
{
    delete ui;
}

void screen_unlock_widget::slot_screen_unlock_state()
{
    state_step();
}

void screen_unlock_widget::on_screen_unlock_1_clicked()
{
    tapped(ui->screen_unlock_1);
}

void screen_unlock_widget::on_screen_unlock_2_clicked()
{
    tapped(ui->screen_unlock_2);
}

void screen_unlock_widget::on_screen_unlock_3_clicked()
{
    tapped(ui->screen_unlock_3);
}
