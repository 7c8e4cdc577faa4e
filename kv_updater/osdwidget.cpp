/*
 * Sets pictures and texts on the labels of the updater's screen form. fw_bg carries the start,
 * progress and power-off pictures, and fw_result replaces it with the success or failure picture.
 * On failure, a message goes into fail_msg as well. The two version labels get their texts from
 * fw_update_real, are hidden by every progress step and are shown again by fw_ver_show. Pictures
 * are loaded from the Qt resources each time they are set.
 */
#include "osdwidget.h"

#include "package_rules.h"
#include "text_fit.h"
#include "ui_osdwidget.h"

#include <QPixmap>

namespace {

const char* const kStart = ":/main/images/kv_fw_update.png";
const char* const kProgress1 = ":/main/images/kv_fw_update1.png";
const char* const kProgress2 = ":/main/images/kv_fw_update2.png";
const char* const kSuccess = ":/main/images/kv_fw_update_success.png";
const char* const kFail = ":/main/images/kv_fw_update_fail.png";
const char* const kPowerOff = ":/main/images/kv_poweroff.png";
const char* const kBlack = ":/main/images/black_bg.png";

// The failure line's size as the form sets it; its band is lower than a line
// of that size, so the line is drawn as much smaller as its descenders need.
const int kFailPoints = 20;

void setPicture(QLabel* label, const char* picture)
{
    // A resource that cannot be loaded gives a null pixmap, which leaves the label empty.
    label->setPixmap(QPixmap(QString::fromLatin1(picture)));
}

}  // namespace

osdWidget::osdWidget(QWidget* parent) : QWidget(parent), ui(new Ui::osdWidget)
{
    ui->setupUi(this);
    // All five start hidden; each operation then shows only the labels its screen needs.
    for (QLabel* label : {ui->fw_bg, ui->fw_result, ui->fail_msg, ui->fw_ver_curr, ui->fw_ver_new})
        label->hide();
}

osdWidget::~osdWidget()
{
    delete ui;
}

QString osdWidget::failText(int code)
{
    // Twelve codes share the one "Invalid firmware" text, and any code not listed gives an empty
    // string.
    switch (code) {
        case 12:
            return QStringLiteral("USB connected");
        case 13:
            return QStringLiteral("No firmware to update");
        case 14:
            return QStringLiteral("Same firmware version");
        case 15:
            return QStringLiteral("Low firmware version");
        case 16:
            return QStringLiteral("Low battery");
        case 17:
            return QStringLiteral("System error");
        case 61:
        case 62:
        case 71:
        case 72:
        case 73:
        case 74:
        case 77:
        case 78:
        case 79:
        case 80:
        case 81:
        case 82:
            return QStringLiteral("Invalid firmware");
        default:
            return QString();
    }
}

void osdWidget::fw_update_init()
{
    setPicture(ui->fw_bg, kStart);
    ui->fw_bg->show();
}

void osdWidget::fw_update_real(int running, int package)
{
    // versionText splits the number into hundreds, tens and ones: 123 becomes "1.2.3" and 105
    // becomes "1.0.5".
    m_running = package_rules::versionText(running);
    ui->fw_ver_curr->setText(m_running);
    // -1 stands for no package version: the new-version label keeps its earlier text.
    if (package == -1)
        return;
    m_package = package_rules::versionText(package);
    ui->fw_ver_new->setText(m_package);
}

void osdWidget::fw_update_progress(int flag)
{
    // Each progress step hides the versions, which only the result screens show again.
    fw_ver_hide();
    setPicture(ui->fw_bg, flag != 0 ? kProgress1 : kProgress2);
}

void osdWidget::fw_update_poweroff(int flag)
{
    // A nonzero flag shows the power-off picture, and zero shows the black background.
    setPicture(ui->fw_bg, flag != 0 ? kPowerOff : kBlack);
}

void osdWidget::fw_update_fail(int code)
{
    ui->fw_bg->hide();
    setPicture(ui->fw_result, kFail);
    const QString text = failText(code);
    // A code without a text keeps whatever the band showed before.
    if (!text.isEmpty())
        text_fit::fit(ui->fail_msg, text, kFailPoints);
    ui->fw_result->show();
    ui->fail_msg->show();
}

void osdWidget::fw_update_success()
{
    ui->fw_bg->hide();
    // fail_msg is left alone, so it stays hidden unless an earlier failure showed it.
    setPicture(ui->fw_result, kSuccess);
    ui->fw_result->show();
}

void osdWidget::fw_ver_show()
{
    ui->fw_ver_curr->show();
    ui->fw_ver_new->show();
}

void osdWidget::fw_ver_hide()
{
    ui->fw_ver_curr->hide();
    ui->fw_ver_new->hide();
}
