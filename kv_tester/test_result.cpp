/*
 * Builds the four result choice dialogs from one form: each is frameless and modal, named after
 * its class for its log lines, and paints the tab strip for its test. Short key releases become
 * focus moves and clicks through keys_work_buttons; a click on OK or NG emits testResult_selected
 * with 1 or 0 and closes the dialog. make_test_result_page picks the subclass for a test.
 */
#include "test_result.h"

#include "ui_testResult.h"

#include <QDebug>
#include <QKeyEvent>

test_result_page::test_result_page(QWidget* parent, test_pages::test which, const char* class_name)
    : QDialog(parent, Qt::FramelessWindowHint), ui(new Ui::testResult)
{
    // The object name starts every log line this page writes.
    setObjectName(QLatin1String(class_name));
    setModal(true);
    ui->setupUi(this);
    // The first two pages of the family name their INFO tab tab_gpio_2.
    if (which == test_pages::test::info || which == test_pages::test::lcd)
        ui->tab_info->setObjectName(QStringLiteral("tab_gpio_2"));
    test_pages::paint_tabs(this, which);
}

test_result_page::~test_result_page()
{
    delete ui;
}

void test_result_page::keyLongPressedEvent(int param)
{
    qDebug().noquote() << QStringLiteral("%1::keyLongPressedEvent:").arg(objectName()) << param;
}

void test_result_page::keyReleaseEvent(QKeyEvent* event)
{
    qDebug().noquote() << QStringLiteral("%1::keyReleaseEvent:").arg(objectName()) << event->key();
    // Keys other than S, M and D get QDialog's default release handling.
    if (!test_pages::keys_work_buttons(this, event))
        QDialog::keyReleaseEvent(event);
}

void test_result_page::choose(int result, const char* what)
{
    qDebug().noquote() << QStringLiteral("%1::%2:").arg(objectName(), what);
    // The test page stores the verdict and the shell moves on before this
    // returns; then the page closes.
    emit testResult_selected(result);
    accept();
}

void test_result_page::on_ng_Button_clicked()
{
    choose(0, "on_ng_Button_clicked");
}

void test_result_page::on_ok_Button_clicked()
{
    choose(1, "on_ok_Button_clicked");
}

testResult_INFO::testResult_INFO(QWidget* parent)
    : test_result_page(parent, test_pages::test::info, "testResult_INFO")
{
}

testResult_LCD::testResult_LCD(QWidget* parent)
    : test_result_page(parent, test_pages::test::lcd, "testResult_LCD")
{
}

testResult_GPIO::testResult_GPIO(QWidget* parent)
    : test_result_page(parent, test_pages::test::gpio, "testResult_GPIO")
{
}

testResult_WIFI::testResult_WIFI(QWidget* parent)
    : test_result_page(parent, test_pages::test::wifi, "testResult_WIFI")
{
}

// Every path ends in a new page: wifi breaks out of the switch into the final return, so the
// result is never null.
test_result_page* make_test_result_page(test_pages::test which, QWidget* parent)
{
    switch (which) {
        case test_pages::test::info:
            return new testResult_INFO(parent);
        case test_pages::test::lcd:
            return new testResult_LCD(parent);
        case test_pages::test::gpio:
            return new testResult_GPIO(parent);
        case test_pages::test::wifi:
            break;
    }
    return new testResult_WIFI(parent);
}
