/*
 * Builds an on/off settings row from its form and label, hands its check box out to the menu, and
 * marks the setting not available with a partly checked box.
 */
#include "list_toggle_item.h"

#include "ui_list_toggle_item.h"

list_toggle_item::list_toggle_item(const QString& text, QWidget* parent)
    : list_row(parent), ui(new Ui::list_toggle_item)
{
    ui->setupUi(this);
    set_label(ui->label, text);
}

list_toggle_item::~list_toggle_item()
{
    delete ui;
}

QCheckBox* list_toggle_item::toggle() const
{
    return ui->toggle;
}

void list_toggle_item::set_not_available()
{
    ui->toggle->setTristate(true);
    ui->toggle->setCheckState(Qt::PartiallyChecked);
}
