// A value of a one-of-many option list.  The menu checks the row of the
// current value; the indicator never changes by touch (a transparent label
// lies over it).
#pragma once

#include "list_row.h"

class QRadioButton;
namespace Ui {
class list_radio_item;
}

class list_radio_item : public list_row {
    Q_OBJECT

public:
    list_radio_item(const QString& text, QWidget* parent = nullptr);
    ~list_radio_item() override;

    QRadioButton* radio() const;

private:
    Ui::list_radio_item* ui;
};
