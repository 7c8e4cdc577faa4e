/*
 * Changes the LCD test label's background to the next entry of a fixed table of eleven RGB triples
 * on each short M release; S and D are swallowed and other keys go to test_page.
 */
#include "test_lcd.h"

#include "ui_test_lcd.h"

#include <QDebug>
#include <QKeyEvent>

test_LCD::test_LCD(QWidget* parent)
    : test_page(parent, test_pages::test::lcd, QStringLiteral("kv_tester/result_lcd")), ui(new Ui::test_LCD)
{
    ui->setupUi(this);
    test_pages::paint_tabs(this, test_pages::test::lcd);
}

test_LCD::~test_LCD()
{
    delete ui;
}

QString test_LCD::colour_sheet(int i)
{
    // Each entry is the inside of rgb(), so colour_sheet(4) gives "background: rgb(255, 0, 0)"; i
    // must be 0 to 10, and nothing here checks it.
    static const char* const colours[kColourCount] = {
        "128, 128, 128", "64, 64, 64", "0, 0, 0",   "255, 255, 255", "255, 0, 0",  "255, 128, 0",
        "255, 255, 0",   "0, 255, 0",  "0, 0, 255", "0, 0, 102",     "127, 0, 255"};
    return QStringLiteral("background: rgb(%1)").arg(QLatin1String(colours[i]));
}

void test_LCD::set_test_LCD_color()
{
    ui->msg->hide();
    // m_colour starts at 0, so the first M shows entry 1, not 0; after entry 10 the next M gives 0
    // again.
    m_colour = (m_colour + 1) % kColourCount;
    log("set_test_LCD_color", m_colour);
    ui->label->setStyleSheet(colour_sheet(m_colour));
}

void test_LCD::keyReleaseEvent(QKeyEvent* event)
{
    log("keyReleaseEvent", event->key());
    switch (event->key()) {
        case Qt::Key_M:
            set_test_LCD_color();
            event->accept();
            break;
        // Accepted with no effect, so these keys never reach the dialog's default handling.
        case Qt::Key_S:
        case Qt::Key_D:
            event->accept();
            break;
        default:
            test_page::keyReleaseEvent(event);
            break;
    }
}
