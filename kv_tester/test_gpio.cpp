/*
 * Counts short releases of S, M and D on the key test page, each in its own label, and passes
 * every other key to test_page's handling.
 */
#include "test_gpio.h"

#include "ui_test_gpio.h"

#include <QKeyEvent>

test_GPIO::test_GPIO(QWidget* parent)
    : test_page(parent, test_pages::test::gpio, QStringLiteral("kv_tester/result_gpio")),
      ui(new Ui::test_GPIO)
{
    ui->setupUi(this);
    test_pages::paint_tabs(this, test_pages::test::gpio);
    // Slot 0 is S, 1 is M and 2 is D, the same indices keyReleaseEvent picks, so each key updates
    // its own label.
    m_count_label[0] = ui->label_rec_cnt;
    m_count_label[1] = ui->label_m_cnt;
    m_count_label[2] = ui->label_esc_cnt;
}

test_GPIO::~test_GPIO()
{
    delete ui;
}

void test_GPIO::keyReleaseEvent(QKeyEvent* event)
{
    log("keyReleaseEvent", event->key());
    int key = -1;
    switch (event->key()) {
        case Qt::Key_S:
            key = 0;
            break;
        case Qt::Key_M:
            key = 1;
            break;
        case Qt::Key_D:
            key = 2;
            break;
        default:
            test_page::keyReleaseEvent(event);
            return;
    }
    // Wraps at ten: a count of 9 becomes 0, so nine presses show 9 and the tenth shows 0.
    m_count[key] = m_count[key] < 9 ? m_count[key] + 1 : 0;
    m_count_label[key]->setText(QString::number(m_count[key]));
    event->accept();
}
