// An on/off setting: on (checked), off, or not available with the
// camera's present settings (partly checked).  Set by the menu only.
#pragma once

#include "list_row.h"

class QCheckBox;
namespace Ui {
class list_toggle_item;
}

class list_toggle_item : public list_row {
    Q_OBJECT

public:
    list_toggle_item(const QString& text, QWidget* parent = nullptr);
    ~list_toggle_item() override;

    QCheckBox* toggle() const;
    // Not available: a third picture, until the next setChecked().
    void set_not_available();

private:
    Ui::list_toggle_item* ui;
};
