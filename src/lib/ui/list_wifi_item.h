// A camera network found by a scan: its signal-level picture, its name,
// and the marker of the network the remote is joined to.
#pragma once

#include "list_row.h"

namespace Ui {
class list_wifi_item;
}

class list_wifi_item : public list_row {
    Q_OBJECT

public:
    list_wifi_item(const QPixmap& icon, const QString& text, bool current, QWidget* parent = nullptr);
    ~list_wifi_item() override;

private:
    Ui::list_wifi_item* ui;
};
