// The information test: the installed firmware version and a picture of the
// battery state, both supplied by the shell, for the operator to check.
// No short key does anything here.
#pragma once

#include "test_page.h"

namespace Ui {
class test_INFO;
}

class test_INFO : public test_page {
    Q_OBJECT

public:
    explicit test_INFO(QWidget* parent = nullptr);
    ~test_INFO() override;

    // The version text, "1.1.0" for instance.
    void set_fw_ver(const QString& version);
    // 0 to 3 a battery level, 4 USB power present, 5 nothing known yet;
    // anything else leaves the picture as it is.
    void set_bat_lv(int value);

private:
    Ui::test_INFO* ui;
};
