/*
 * A menu dialog that lists hero4_option rows as radio items, marks the current one and reports the
 * value of the row the user left it on. setOptions rebuilds the rows and keeps the option data
 * alongside them, so chosenValue reads the value from the same list the rows were built from. S on
 * a row and D both close the dialog with accept. While the camera records, the list's stop-record
 * signal becomes an OPERATION,STOP command. Power save and wake go through the dialog's
 * screen_cover.
 */
#include "hero4_option_list.h"

#include "camera.h"
#include "list_items_b.h"
#include "menu_list_widget_b.h"

#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

hero4_option_list::hero4_option_list(camera* cam, QWidget* parent, const char* objectName,
                                     const QString& title, const QString& icon)
    : MenuDialog(parent), m_class_camera(cam), m_poweroff(nullptr), m_cover(this)
{
    setObjectName(QLatin1String(objectName));
    // Rows are as wide as the list: no sideways scrolling.
    listWidget()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A heading is set only when an icon or a title is given.
    if (!icon.isEmpty() || !title.isEmpty())
        setHeading(icon, title);
    connect(menuList(), &MenuListWidget::listClicked, this, &hero4_option_list::listClicked);
    connect(menuList(), &MenuListWidget::menuExited, this, &hero4_option_list::menuExited);
    // Without a camera the recording state never changes, and the stop-record signal is left
    // unconnected.
    if (m_class_camera) {
        connect(m_class_camera, &camera::sig_start_record, this, &MenuDialog::slot_start_record);
        connect(m_class_camera, &camera::sig_start_record, menuList(), &MenuListWidget::slot_start_record);
        connect(m_class_camera, &camera::sig_stop_record, this, &MenuDialog::slot_stop_record);
        connect(m_class_camera, &camera::sig_stop_record, menuList(), &MenuListWidget::slot_stop_record);
        connect(menuList(), &MenuListWidget::sig_operation_stop_record, this,
                &hero4_option_list::slot_operation_stop_record);
    }
    m_poweroff = m_cover.cover();
}

hero4_option_list::~hero4_option_list() = default;

void hero4_option_list::clearOptions()
{
    listWidget()->clear();
    m_options.clear();
    // Resetting to as_any means a lone row is taken only when a later setOptions asks for it.
    m_lone = lone_row::as_any;
}

void hero4_option_list::setOptions(const hero4_options& rows, const QString& current, lone_row lone)
{
    clearOptions();
    m_options = rows;
    m_lone = lone;
    for (int i = 0; i < rows.size(); ++i)
        addListWidgetItem();
    for (int i = 0; i < rows.size(); ++i)
        modifyListWidgetItem_string(i, rows[i].text);
    int marked = -1;
    // With lone set to taken and exactly one row, that row is marked whatever current says.
    if (lone == lone_row::taken && rows.size() == 1) {
        marked = 0;
    } else {
        // The first row whose text equals current is marked; e.g. rows 720p, 1080p, 1080p with
        // current 1080p mark row 1 only.
        for (int i = 0; i < rows.size() && marked < 0; ++i) {
            if (rows[i].text == current)
                marked = i;
        }
    }
    // A current value that no row shows marks nothing.
    if (marked >= 0) {
        // Every other row is unchecked, so at most one radio button stays on.
        for (int i = 0; i < rows.size(); ++i)
            modifyListWidgetItem_check(i, i == marked);
    }
    // With no current row yet, row 0 becomes current; an empty list keeps -1.
    if (listWidget()->currentRow() < 0 && listWidget()->count() > 0)
        listWidget()->setCurrentRow(0);
}

int hero4_option_list::rowCount() const
{
    return listWidget()->count();
}

QString hero4_option_list::rowText(int row) const
{
    auto* item = qobject_cast<ListRadioItem*>(rowWidget(row));
    // A row whose widget is not a ListRadioItem gives an empty text.
    return item ? item->m_text->text() : QString();
}

bool hero4_option_list::isChecked(int row) const
{
    auto* item = qobject_cast<ListRadioItem*>(rowWidget(row));
    return item && item->m_button->isChecked();
}

// Scans from the top, so it returns the first checked row, or -1 when none is checked.
int hero4_option_list::checkedRow() const
{
    for (int i = 0; i < rowCount(); ++i) {
        if (isChecked(i))
            return i;
    }
    return -1;
}

std::optional<QString> hero4_option_list::chosenValue() const
{
    // A taken lone row is the answer even when there is no current row.
    if (m_lone == lone_row::taken && m_options.size() == 1)
        return m_options.front().sent();
    const int row = listWidget()->currentRow();
    // No current row, e.g. after menuExited has set it to -1, gives no value.
    if (row < 0 || row >= m_options.size())
        return std::nullopt;
    return m_options[row].sent();
}

void hero4_option_list::addListWidgetItem()
{
    appendRow(new ListRadioItem(QString(), listWidget()));
}

void hero4_option_list::modifyListWidgetItem_string(int row, const QString& text)
{
    if (auto* item = qobject_cast<ListRadioItem*>(rowWidget(row)))
        item->set_text(text);
}

void hero4_option_list::modifyListWidgetItem_check(int row, bool on)
{
    if (auto* item = qobject_cast<ListRadioItem*>(rowWidget(row)))
        item->m_button->setChecked(on);
}

void hero4_option_list::listClicked(int row)
{
    qDebug().noquote() << objectName() + QStringLiteral("::listClicked row:") << row;
    accept();
}

void hero4_option_list::menuExited()
{
    qDebug().noquote() << objectName() + QStringLiteral("::menuExited :");
    // Clearing the current row before accept makes chosenValue return nothing for an exit, unless
    // a lone row is taken.
    listWidget()->setCurrentRow(-1);
    accept();
}

void hero4_option_list::ombra_powersave()
{
    m_cover.powersave();
}

void hero4_option_list::ombra_powersave_awake()
{
    m_cover.awake();
}

void hero4_option_list::slot_operation_stop_record()
{
    qDebug() << Q_FUNC_INFO << __LINE__;
    // Queues the stop command on the camera; the list emits this signal only while recording.
    if (m_class_camera)
        m_class_camera->setCmdQueueData(QStringLiteral("OPERATION,STOP"));
}

void hero4_option_list::hideEvent(QHideEvent* event)
{
    // Whatever hid the list, it is left with its cover hidden and black.
    m_poweroff->black_show();
    m_poweroff->hide();
    MenuDialog::hideEvent(event);
}
