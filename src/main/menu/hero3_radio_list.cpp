/*
 * Base list for the camera family's option screens, and its option-list subclass. The constructor
 * wires the list's click and exit signals and the camera's record start and stop signals. fill
 * rebuilds the rows from a hero3_menu::rows and keeps their texts, so that picked() and chosen()
 * can map the highlighted row back to a value. hero3_option_list::take refills the list from a
 * snapshot. A click calls picked(), which in the option list sends the keyword and the row text
 * through send() before the dialog accepts.
 */
#include "hero3_radio_list.h"

#include "camera.h"
#include "list_items_b.h"
#include "menu_list_widget_b.h"

#include <QDebug>
#include <QListWidget>
#include <QRadioButton>

hero3_radio_list::hero3_radio_list(camera* cam, QWidget* parent, const char* name, const char* icon,
                                   const QString& title)
    : MenuDialog(parent), m_class_camera(cam), m_cover(this)
{
    setObjectName(QLatin1String(name));
    setHeading(QLatin1String(icon), title);
    // Lists longer than the screen scroll up and down only: the rows fit its
    // width beside the scroll bar.
    listWidget()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(menuList(), &MenuListWidget::listClicked, this, &hero3_radio_list::listClicked);
    connect(menuList(), &MenuListWidget::menuExited, this, &hero3_radio_list::menuExited);
    // Both the dialog and its list widget follow the camera's recording state.
    connect(cam, &camera::sig_start_record, this, &MenuDialog::slot_start_record);
    connect(cam, &camera::sig_start_record, menuList(), &MenuListWidget::slot_start_record);
    connect(cam, &camera::sig_stop_record, this, &MenuDialog::slot_stop_record);
    connect(cam, &camera::sig_stop_record, menuList(), &MenuListWidget::slot_stop_record);
    connect(menuList(), &MenuListWidget::sig_operation_stop_record, this,
            &hero3_radio_list::slot_operation_stop_record);
    m_poweroffWidget = m_cover.cover();
}

hero3_radio_list::~hero3_radio_list() = default;

void hero3_radio_list::fill(const hero3_menu::rows& rows)
{
    listWidget()->clear();
    m_texts = rows.texts;
    for (const QString& text : m_texts)
        appendRow(new ListRadioItem(text, listWidget()));
    if (rows.checked >= 0) {
        // The cast skips a row widget that is not a ListRadioItem.
        if (auto* row = qobject_cast<ListRadioItem*>(rowWidget(rows.checked)))
            row->m_button->setChecked(true);
    }
    // Row 0 becomes current only when nothing is highlighted after the rebuild; an empty list
    // stays at -1.
    if (listWidget()->currentRow() < 0 && !m_texts.isEmpty())
        listWidget()->setCurrentRow(0);
}

bool hero3_radio_list::chosen(QString* value) const
{
    const int row = listWidget()->currentRow();
    // A row outside m_texts, including -1 after 'D', reports false and leaves *value untouched.
    if (row < 0 || row >= m_texts.size())
        return false;
    *value = m_texts[row];
    return true;
}

bool hero3_radio_list::isChecked(int row) const
{
    auto* item = qobject_cast<ListRadioItem*>(rowWidget(row));
    return item && item->m_button->isChecked();
}

void hero3_radio_list::picked(int) {}

void hero3_radio_list::listClicked(int row)
{
    picked(row);
    accept();
}

void hero3_radio_list::menuExited()
{
    // Clearing the current row is what makes chosen() report false after 'D'.
    listWidget()->setCurrentRow(-1);
    accept();
}

void hero3_radio_list::ombra_powersave()
{
    m_cover.powersave();
}

void hero3_radio_list::ombra_powersave_awake()
{
    m_cover.awake();
}

void hero3_radio_list::slot_operation_stop_record()
{
    qDebug() << Q_FUNC_INFO << __LINE__;
    m_class_camera->setCmdQueueData(QStringLiteral("OPERATION,STOP"));
}

void hero3_radio_list::hideEvent(QHideEvent* event)
{
    // The cover is blackened before it is hidden, so it is black whenever it is next shown.
    m_poweroffWidget->black_show();
    m_poweroffWidget->hide();
    MenuDialog::hideEvent(event);
}

hero3_option_list::hero3_option_list(camera* cam, QWidget* parent, const char* name, const char* icon,
                                     const QString& title, hero3_menu::option_kind kind, const char* keyword)
    : hero3_radio_list(cam, parent, name, icon, title), m_kind(kind), m_keyword(keyword)
{
}

void hero3_option_list::take(const cameraInfo& info)
{
    m_cameraModel = info.m_cameraModel;
    // Stores the model text, then refills; optionRows gives empty rows for a model outside the
    // family.
    fill(hero3_menu::optionRows(m_kind, info));
}

void hero3_option_list::picked(int row)
{
    // A row beyond the stored texts sends nothing.
    if (row < 0 || row >= rowTexts().size())
        return;
    // m_key and m_value keep the last pair sent, for readers of the list.
    m_key = QLatin1String(m_keyword);
    m_value = rowTexts()[row];
    send(m_key, m_value);
}
