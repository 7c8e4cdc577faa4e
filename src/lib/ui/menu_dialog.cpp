/*
 * Gives the menu frame its own behaviour: list stylesheets that switch the selected row between
 * its focus and pressed pictures, a loading animation whose five-second limit stops it and only
 * logs, the recording notice, and the exit and paging buttons. Touches and the A key swap in the
 * press sheet, and their releases, or the list's click, swap the focus sheet back. Each input path
 * checks is_loading() first.
 */
#include "menu_dialog.h"

#include "loading_animation.h"
#include "menu_list_widget.h"
#include "ui_menu_dialog.h"

#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace {

// The list's sheets: the selected row's picture shows the focus, or the
// press while a key or a finger holds it.
QString listSheet(const char* selectedPicture, bool scrollBar)
{
    // The selected-row picture fills %1, and disabled rows keep the normal picture, so only the
    // selection shows a state.
    QString sheet = QStringLiteral(
                        "menu_list_widget {   border: none;   outline: none;   background: transparent;}"
                        "menu_list_widget:item {   border: none;   outline: none;   "
                        "image: url(:/lib/resources/listwidget_item_normal_bg.png);}"
                        "menu_list_widget:item:disabled {   border: none;   outline: none;   "
                        "image: url(:/lib/resources/listwidget_item_normal_bg.png);}"
                        "menu_list_widget:item:selected {   border: none;   outline: none;   image: "
                        "url(:/lib/resources/%1);}")
                        .arg(QLatin1String(selectedPicture));
    // The construction sheet leaves the scroll bar to the default style; the press and release
    // sheets add a 22 px white bar with a red handle and no arrows.
    if (scrollBar) {
        sheet += QStringLiteral(
            "QScrollBar:vertical {   border: 5px solid rgb(255, 255, 255);   border-color: rgb(255, 255, "
            "255);   "
            "background: rgb(255, 255, 255);   width: 22px;}"
            "QScrollBar:handle:vertical {   background: rgb(213, 0, 25);}"
            "QScrollBar:add-line:vertical {   height: 0px;}"
            "QScrollBar:sub-line:vertical {   height: 0px;}");
    }
    return sheet;
}

// Built once, and row_clicked() compares the list's sheet with kPressSheet as text, so the press
// and release sheets must stay distinct.
const QString kConstructionSheet = listSheet("listwidget_item_focus_bg.png", false);
const QString kPressSheet = listSheet("listwidget_item_press_bg.png", true);
const QString kReleaseSheet = listSheet("listwidget_item_focus_bg.png", true);

QString exitButtonSheet(const char* normal, const char* press)
{
    return QStringLiteral(
               "QPushButton { border: 0px; background-image: url(:/lib/resources/%1); }\n"
               "QPushButton:pressed { border: 0px; background-image: url(:/lib/resources/%2); }")
        .arg(QLatin1String(normal), QLatin1String(press));
}

}  // namespace

menu_dialog::menu_dialog(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint), ui(new Ui::menu_dialog)
{
    ui->setupUi(this);
    ui->list_widget->setStyleSheet(kConstructionSheet);
    ui->list_widget->updateGeometry();
    ui->no_wifi_label->hide();
    ui->recording_msg->hide();
    ui->hide_label->hide();
    // Connected before any menu connects its own click, so that the row is
    // back to its focus picture before the click opens anything over it.
    connect(ui->list_widget, &menu_list_widget::sig_item_clicked, this, &menu_dialog::row_clicked);

    // The picture, its background and the dummy layer show and hide together. At the limit the
    // animation stops and hides itself, which also lifts input_blocked(); the connection only logs
    // it.
    m_loading = new loading_animation(
        ui->loading_ani, {ui->loading_ani_dummy, ui->loading_ani_bg, ui->loading_ani}, kLoadingLimitMs, this);
    connect(m_loading, &loading_animation::gave_up, this,
            [] { qDebug() << "menu_dialog: nobody stopped the loading animation"; });
    m_loading->set_visible(false);
    ui->loading_ani->setAttribute(Qt::WA_TranslucentBackground);
}

menu_dialog::~menu_dialog()
{
    delete ui;
}

QLabel* menu_dialog::menu_icon()
{
    return ui->menu_icon;
}

QLabel* menu_dialog::menu_title()
{
    return ui->menu_title;
}

menu_list_widget* menu_dialog::list_widget()
{
    return ui->list_widget;
}

void menu_dialog::setStyle_main_menu()
{
    ui->menu_exit->setStyleSheet(
        exitButtonSheet("menu_dialog_exit_normal.png", "menu_dialog_exit_press.png"));
}

void menu_dialog::setStyle_sub_menu()
{
    ui->menu_exit->setStyleSheet(
        exitButtonSheet("menu_dialog_back_normal.png", "menu_dialog_back_press.png"));
}

void menu_dialog::setVisible_no_wifi_label(bool visible)
{
    ui->no_wifi_label->setVisible(visible);
}

void menu_dialog::setVisible_menu_exit(bool visible)
{
    ui->menu_exit->setVisible(visible);
}

void menu_dialog::setVisible_hide_label(bool visible)
{
    ui->hide_label->setVisible(visible);
}

void menu_dialog::set_ombra_settingWindow()
{
    m_setting_window = true;
}

bool menu_dialog::is_loading() const
{
    return m_loading->running();
}

bool menu_dialog::is_recording_shown() const
{
    return ui->recording_msg->isVisible();
}

bool menu_dialog::input_blocked() const
{
    // isHidden() rather than isVisible(): a notice that was shown blocks input even while the
    // frame itself is hidden, when is_recording_shown() reports false.
    return is_loading() || !ui->recording_msg->isHidden();
}

// ---- loading animation ------------------------------------------------------------

void menu_dialog::start_loading_timer()
{
    m_loading->start();
}

void menu_dialog::stop_loading_timer()
{
    // Stopping also hides the layers. When nothing runs, they stay as they are, for example after
    // set_loading_ani() showed a frame by hand.
    if (m_loading->running())
        m_loading->stop();
}

void menu_dialog::set_loading_ani(int step)
{
    // Shows one frame without starting the timers, so is_loading() stays false and input is not
    // blocked.
    m_loading->set_visible(true);
    ui->loading_ani->setPixmap(loading_animation::frame(step));
}

void menu_dialog::slot_loading_check_timer()
{
    // Ends the wait at once, as when the limit runs out, but only when the animation is running.
    m_loading->give_up();
}

// ---- recording notice ---------------------------------------------------------------

void menu_dialog::slot_start_record()
{
    ui->recording_msg->show();
}

void menu_dialog::slot_stop_record()
{
    ui->recording_msg->hide();
}

// ---- row highlight ------------------------------------------------------------------

void menu_dialog::setStyleSheet_KeyPressEvent()
{
    ui->list_widget->setStyleSheet(kPressSheet);
}

void menu_dialog::setStyleSheet_KeyReleaseEvent()
{
    ui->list_widget->setStyleSheet(kReleaseSheet);
}

void menu_dialog::row_clicked()
{
    // Only a pressed row is reset; a click under the focus sheet changes nothing.
    if (ui->list_widget->styleSheet() == kPressSheet)
        setStyleSheet_KeyReleaseEvent();
}

void menu_dialog::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
    if (is_loading())
        return;
    m_press_x = qRound(event->localPos().x());
    m_press_y = qRound(event->localPos().y());
    if (!ui->recording_msg->isHidden() || ui->list_widget->count() == 0)
        return;
    // rows_area() is in the list's coordinates, and moving it by the list's place gives the
    // frame's. Only rows in view count, so with two rows a press below the second row sets no
    // highlight.
    const QRect rows = ui->list_widget->rows_area().translated(kListX, kListY);
    m_row_pressed = rows.contains(m_press_x, m_press_y);
    if (m_row_pressed)
        setStyleSheet_KeyPressEvent();
}

void menu_dialog::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
    if (is_loading())
        return;
    if (ui->recording_msg->isHidden() && m_row_pressed)
        setStyleSheet_KeyReleaseEvent();
}

void menu_dialog::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (is_loading())
        return;
    // Only key A highlights a row, and its release below puts the focus picture back.
    if (event->key() == Qt::Key_A && ui->recording_msg->isHidden())
        setStyleSheet_KeyPressEvent();
}

void menu_dialog::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    if (is_loading())
        return;
    if (event->key() == Qt::Key_A && ui->recording_msg->isHidden())
        setStyleSheet_KeyReleaseEvent();
}

// ---- buttons ------------------------------------------------------------------------

void menu_dialog::on_menu_exit_clicked()
{
    if (input_blocked())
        return;
    // The focus window's object name decides: in the two named windows the exit is reported
    // instead of closing the frame. With no focus window the name is empty and matches neither.
    QWindow* focus = QGuiApplication::focusWindow();
    const QString window = focus ? focus->objectName() : QString();
    if (window == QLatin1String("ombra_wifi_networkWindow") ||
        window == QLatin1String("ombra_settingWindow")) {
        emit sig_menu_exited();
        return;
    }
    // The flag from set_ombra_settingWindow() works once: the first exit reports and clears it,
    // and the next exit closes the frame.
    if (m_setting_window) {
        m_setting_window = false;
        emit sig_menu_exited();
        return;
    }
    close();
}

void menu_dialog::on_page_up_clicked()
{
    menu_list_widget* list = ui->list_widget;
    if (input_blocked() || list->count() == 0)
        return;
    // Without a current row, as from the first: the last row.
    list->setCurrentRow(list->currentRow() <= 0 ? list->count() - 1 : list->currentRow() - 1);
    emit sig_item_changed(list->currentRow());
}

void menu_dialog::on_page_down_clicked()
{
    menu_list_widget* list = ui->list_widget;
    if (input_blocked() || list->count() == 0)
        return;
    // Wraps from the last row to row 0: in six rows, row 5 goes to 0. With no current row (-1) it
    // also goes to 0, where page up goes to the last row.
    list->setCurrentRow(list->currentRow() < list->count() - 1 ? list->currentRow() + 1 : 0);
    emit sig_item_changed(list->currentRow());
}
