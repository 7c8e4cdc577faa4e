// A full-screen page for looking at the panel: one flat colour, and
// lcd_test_mode_change() steps to the next of eleven colours (grey, dark
// grey, black, white, red, orange, yellow, green, blue, navy, violet) and
// round again.  It has no keys of its own; whoever shows it steps it.
#pragma once

#include <QWidget>

namespace Ui {
class lcd_test;
}

class lcd_test : public QWidget {
    Q_OBJECT

public:
    static constexpr int kColours = 11;

    explicit lcd_test(QWidget* parent);
    ~lcd_test() override;

    void lcd_test_mode_change();

    // The style sheet of colour `index`.
    static QString colourSheet(int index);
    QString shownSheet() const;

    int m_colorIndex = 0;

private:
    Ui::lcd_test* ui;
};
