// A text row, with the sub-menu marker when the row opens a further menu.
#pragma once

#include "list_row.h"

namespace Ui {
class list_label_item1;
}

class list_label_item1 : public list_row {
    Q_OBJECT

public:
    list_label_item1(const QString& text, bool sub, QWidget* parent = nullptr);
    ~list_label_item1() override;

private:
    Ui::list_label_item1* ui;
};
