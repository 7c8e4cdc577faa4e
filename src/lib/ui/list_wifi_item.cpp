/*
 * Builds a scanned-network row from its form: the signal picture, the name through set_label(),
 * and the joined-network marker, shown only when `current` is true.
 */
#include "list_wifi_item.h"

#include "ui_list_wifi_item.h"

list_wifi_item::list_wifi_item(const QPixmap& icon, const QString& text, bool current, QWidget* parent)
    : list_row(parent), ui(new Ui::list_wifi_item)
{
    ui->setupUi(this);
    ui->icon->setPixmap(icon);
    set_label(ui->label, text);
    ui->current->setVisible(current);
}

list_wifi_item::~list_wifi_item()
{
    delete ui;
}
