/*
 * Fills the information page's firmware version label and battery picture with values handed in
 * from outside.
 */
#include "test_info.h"

#include "ui_test_info.h"

#include <QPixmap>

test_INFO::test_INFO(QWidget* parent)
    : test_page(parent, test_pages::test::info, QStringLiteral("kv_tester/result_info")),
      ui(new Ui::test_INFO)
{
    ui->setupUi(this);
    test_pages::paint_tabs(this, test_pages::test::info);
}

test_INFO::~test_INFO()
{
    delete ui;
}

void test_INFO::set_fw_ver(const QString& version)
{
    ui->fw_ver->setText(version);
}

void test_INFO::set_bat_lv(int value)
{
    static const char* const pictures[] = {
        ":/main/images/kv_bat_lv_0.png", ":/main/images/kv_bat_lv_1.png",   ":/main/images/kv_bat_lv_2.png",
        ":/main/images/kv_bat_lv_3.png", ":/main/images/kv_bat_charge.png", ":/main/images/kv_bat_lv_4.png"};
    // Index 4 shows the charging picture and 5 the level-4 picture; anything outside 0 to 5
    // returns before the pixmap is touched, so the old picture stays.
    if (value < 0 || value > 5)
        return;
    ui->bat_lv->setPixmap(QPixmap(QLatin1String(pictures[value])));
}
