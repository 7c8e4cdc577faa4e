// The LCD test: every short M fills the screen below the tab strip with the
// next of eleven colours, round and round, so that the operator can look for
// faulty pixels and colour errors.
#pragma once

#include "test_page.h"

namespace Ui {
class test_LCD;
}

class test_LCD : public test_page {
    Q_OBJECT

public:
    static constexpr int kColourCount = 11;

    explicit test_LCD(QWidget* parent = nullptr);
    ~test_LCD() override;

    // The next colour; the prompt goes for good.
    void set_test_LCD_color();
    int colour_index() const { return m_colour; }

    // The style sheet of colour i (0 to 10).
    static QString colour_sheet(int i);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int m_colour = 0;
    Ui::test_LCD* ui;
};
