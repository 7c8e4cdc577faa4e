/*
 * Sets up the form, fits the text in the default row style, and shows the marker only when sub is
 * true.
 */
#include "list_label_item1.h"

#include "ui_list_label_item1.h"

list_label_item1::list_label_item1(const QString& text, bool sub, QWidget* parent)
    : list_row(parent), ui(new Ui::list_label_item1)
{
    ui->setupUi(this);
    set_label(ui->label, text);
    ui->sub->setVisible(sub);
}

list_label_item1::~list_label_item1()
{
    delete ui;
}
