// The LCD brightness list of the device settings: "STANDARD" (level 0) and
// "ECO" (level 1).  It marks the stored level and reports the chosen one by
// set_kvSetting_brt(level); the device settings root stores it.
#pragma once

#include "choice_list.h"

class kvSetting_brt : public choice_list {
    Q_OBJECT

public:
    explicit kvSetting_brt(QWidget* parent);
    ~kvSetting_brt() override;

signals:
    void set_kvSetting_brt(int row);

protected:
    QString heading() const override;
    int storedValue() const override;
    void chosen(int value) override;
};
