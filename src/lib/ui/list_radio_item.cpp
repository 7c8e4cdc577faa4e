/*
 * Fits the text into the form's label; radio() hands the menu the form's button to check.
 */
#include "list_radio_item.h"

#include "ui_list_radio_item.h"

list_radio_item::list_radio_item(const QString& text, QWidget* parent)
    : list_row(parent), ui(new Ui::list_radio_item)
{
    ui->setupUi(this);
    set_label(ui->label, text);
}

list_radio_item::~list_radio_item()
{
    delete ui;
}

QRadioButton* list_radio_item::radio() const
{
    return ui->radio;
}
