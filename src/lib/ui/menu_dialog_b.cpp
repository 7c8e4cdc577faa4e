#include "menu_dialog_b.h"

#include "menu_list_widget_b.h"
#include "ui_menu_dialog_b.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

namespace {

// Selected rows are blue, every row has a grey line at its bottom.
const char kRowsStyle[] =
    "MenuListWidget { border: 0px; color: rgb(255, 255, 255); background: rgb(0, 0, 0); outline: none; }\n"
    "MenuListWidget:item:selected { background: rgb(8, 123, 198); }\n"
    "MenuListWidget:item:disabled { background: rgb(0, 0, 0); }\n"
    "MenuListWidget:item { border-bottom: 1px solid rgb(160, 160, 160); background: rgb(0, 0, 0); }\n";

// A slim white scroll bar with a blue handle and no arrows.
const char kBarStyle[] =
    "QScrollBar:vertical { border: 1px solid #999999; border-color: rgb(255,255,255); background: white;"
    " width: 10px; margin: 0px 0px 0px 5px; }\n"
    "QScrollBar::handle:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
    " stop: 0 rgb(9, 124, 198), stop: 0.5 rgb(8, 123, 198)); min-height: 0px; }\n"
    "QScrollBar::add-line:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
    " stop: 0 rgb(9, 124, 198), stop: 0.5 rgb(8, 123, 198)); height: 0px; subcontrol-position: bottom;"
    " subcontrol-origin: margin; }\n"
    "QScrollBar::sub-line:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
    " stop: 0 rgb(9, 124, 198), stop: 0.5 rgb(8, 123, 198)); height: 0px; subcontrol-position: top;"
    " subcontrol-origin: margin; }\n";

}  // namespace

MenuDialog::MenuDialog(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint), ui(new Ui::MenuDialog)
{
    ui->setupUi(this);
    ui->record_msg->hide();
    ui->listWidget->setStyleSheet(QLatin1String(kRowsStyle) + QLatin1String(kBarStyle));
    // The bar carries its rules itself as well: under the frame's own sheet
    // (and a parent menu's), the list's rules alone leave it drawn by the
    // platform style, 14 px grey with arrows.
    ui->listWidget->verticalScrollBar()->setStyleSheet(QLatin1String(kBarStyle));
    ui->listWidget->setIconSize(QSize(145, 40));
    ui->listWidget->updateGeometry();
    ui->listWidget->setCurrentRow(0);
    // Nothing ever offers the exit button: the back key leaves a menu.
    ui->menuexit->setEnabled(false);
    ui->menuexit->hide();
    ui->no_wifi->hide();
    ui->ng_popup->hide();
    ui->change_ssid_pw->hide();
    connect(ui->listWidget, &MenuListWidget::endLeaveFocus, this, &MenuDialog::endLeaveFocus);
}

MenuDialog::~MenuDialog()
{
    delete ui;
}

QListWidget* MenuDialog::listWidget() const
{
    return ui->listWidget;
}

MenuListWidget* MenuDialog::menuList() const
{
    return ui->listWidget;
}

QLabel* MenuDialog::icon() const
{
    return ui->icon;
}

QLabel* MenuDialog::title() const
{
    return ui->title;
}

QLabel* MenuDialog::no_wifi() const
{
    return ui->no_wifi;
}

QLabel* MenuDialog::ng_popup() const
{
    return ui->ng_popup;
}

QLabel* MenuDialog::change_ssid_pw() const
{
    return ui->change_ssid_pw;
}

QLabel* MenuDialog::record_msg() const
{
    return ui->record_msg;
}

QPushButton* MenuDialog::menuexit() const
{
    return ui->menuexit;
}

int MenuDialog::get_ng_popup_val() const
{
    return ui->listWidget->m_ng_popup_val;
}

void MenuDialog::set_ng_popup_val(int value)
{
    ui->listWidget->m_ng_popup_val = value;
}

int MenuDialog::get_change_ssid_pw() const
{
    return ui->listWidget->m_change_ssid_pw;
}

void MenuDialog::set_change_ssid_pw(int value)
{
    ui->listWidget->m_change_ssid_pw = value;
}

QListWidgetItem* MenuDialog::appendRow(QWidget* row)
{
    auto* item = new QListWidgetItem(ui->listWidget);
    item->setSizeHint(QSize(MenuListWidget::kRowWidth, MenuListWidget::kRowHeight));
    ui->listWidget->setItemWidget(item, row);
    return item;
}

QWidget* MenuDialog::rowWidget(int row) const
{
    QListWidgetItem* item = ui->listWidget->item(row);
    return item ? ui->listWidget->itemWidget(item) : nullptr;
}

void MenuDialog::setHeading(const QString& iconPath, const QString& text)
{
    ui->icon->setPixmap(QPixmap(iconPath));
    ui->title->setText(text);
}

void MenuDialog::slot_start_record()
{
    ui->record_msg->show();
}

void MenuDialog::slot_stop_record()
{
    ui->record_msg->hide();
}

void MenuDialog::endLeaveFocus() {}

void MenuDialog::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Escape:
            accept();
            return;
        case Qt::Key_S:
            // The exit button holds the keys when it is this window's focus
            // widget, active or not.
            if (focusWidget() == ui->menuexit) {
                qDebug() << "MenuDialog::keyReleaseEvent KEY_SHUTTER_SELECT:";
                accept();
                return;
            }
            event->ignore();
            return;
        case Qt::Key_M:
            qDebug() << "MenuDialog::keyReleaseEvent KEY_MODE_POWER:";
            return;
        case Qt::Key_D:
            qDebug() << "MenuDialog::keyReleaseEvent KEY_DISPLAY_MENU:";
            accept();
            return;
        default:
            event->ignore();
            return;
    }
}

void MenuDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/main/images/black_bg.png")));
}

bool MenuDialog::event(QEvent* event)
{
    // A menu that opens takes the keys on its list, as the platform's
    // activation would give the list the focus: the board has no window
    // manager, so no activation comes, and the keys sent to this window
    // would reach the frame instead of the list.  Before showEvent, which a
    // menu may replace to put the focus elsewhere.
    if (event->type() == QEvent::Show) {
        QWidget* focused = focusWidget();
        if (!focused || !focused->isEnabled() || focused->isHidden())
            ui->listWidget->setFocus(Qt::OtherFocusReason);
    }
    return QDialog::event(event);
}

void MenuDialog::showEvent(QShowEvent* event)
{
    if (ui->listWidget->count() > 0) {
        ui->menuexit->setEnabled(false);
        ui->listWidget->setEnabled(true);
        ui->listWidget->setCurrentRow(0);
        ui->listWidget->updateGeometry();
    }
    QDialog::showEvent(event);
}
