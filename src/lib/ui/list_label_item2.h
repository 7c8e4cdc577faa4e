// An icon and a text, with the sub-menu marker when the row opens a further menu.
#pragma once

#include "list_row.h"

namespace Ui {
class list_label_item2;
}

class list_label_item2 : public list_row {
    Q_OBJECT

public:
    list_label_item2(const QPixmap& icon, const QString& text, bool sub, QWidget* parent = nullptr);
    ~list_label_item2() override;

private:
    Ui::list_label_item2* ui;
};
