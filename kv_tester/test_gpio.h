// The key test: one counter per hardware key that goes up by one (0 to 9,
// then 0 again) with every short press, so that the operator sees each key
// read once per press.
#pragma once

#include "test_page.h"

class QLabel;

namespace Ui {
class test_GPIO;
}

class test_GPIO : public test_page {
    Q_OBJECT

public:
    explicit test_GPIO(QWidget* parent = nullptr);
    ~test_GPIO() override;

    // Short presses counted so far (modulo 10) of key 0, 1 or 2.
    int count(int key) const { return m_count[key]; }

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int m_count[3] = {0, 0, 0};
    QLabel* m_count_label[3];
    Ui::test_GPIO* ui;
};
