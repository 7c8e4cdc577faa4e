/*
 * Sets up the form, puts the icon and the fitted text in it, shows the marker only when sub is
 * true, and frees the form on destruction.
 */
#include "list_label_item2.h"

#include "ui_list_label_item2.h"

list_label_item2::list_label_item2(const QPixmap& icon, const QString& text, bool sub, QWidget* parent)
    : list_row(parent), ui(new Ui::list_label_item2)
{
    ui->setupUi(this);
    ui->icon->setPixmap(icon);
    set_label(ui->label, text);
    ui->sub->setVisible(sub);
}

list_label_item2::~list_label_item2()
{
    delete ui;
}
