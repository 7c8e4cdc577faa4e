/*
 * Shows one flat colour over the page's label by setting the label's style sheet.
 * lcd_test_mode_change() moves m_colorIndex through kColourSheets and wraps after the last entry,
 * and colourSheet() turns an index into its sheet.
 */
#include "lcd_test.h"

#include "ui_lcd_test.h"

#include <QDebug>

namespace {

constexpr const char* kColourSheets[lcd_test::kColours] = {
    "background: rgb(128, 128, 128)", "background: rgb(64, 64, 64)",  "background: rgb(0, 0, 0)",
    "background: rgb(255, 255, 255)", "background: rgb(255, 0, 0)",   "background: rgb(255, 128, 0)",
    "background: rgb(255, 255, 0)",   "background: rgb(0, 255, 0)",   "background: rgb(0, 0, 255)",
    "background: rgb(0, 0, 102)",     "background: rgb(127, 0, 255)",
};

}  // namespace

lcd_test::lcd_test(QWidget* parent) : QWidget(parent), ui(new Ui::lcd_test)
{
    ui->setupUi(this);
}

lcd_test::~lcd_test()
{
    delete ui;
}

// The index must be 0 to kColours - 1, because it indexes the table directly.
QString lcd_test::colourSheet(int index)
{
    return QLatin1String(kColourSheets[index]);
}

QString lcd_test::shownSheet() const
{
    return ui->label->styleSheet();
}

void lcd_test::lcd_test_mode_change()
{
    // The increment comes before the test, so the first call shows colour 1, not 0. A call at
    // index 10 wraps to 0.
    if (++m_colorIndex > kColours - 1)
        m_colorIndex = 0;
    qDebug() << "lcd_test::lcd_test_mode_change :: " << m_colorIndex;
    ui->label->setStyleSheet(colourSheet(m_colorIndex));
}
