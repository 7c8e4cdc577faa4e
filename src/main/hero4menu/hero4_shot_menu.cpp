/*
 * The shared half of the photo and multi-shot settings menus: a subclass supplies layout, shown
 * values, keywords, live switch states and sending through the pure virtual hooks, registers its
 * option lists with addList() and then calls connectRelays(). rebuild() lays the rows out through
 * addListWidgetItem() and fills them. A click on a switch row queues the opposite value; a click
 * on a value row pushes the record into the matching list and shows it. acceptList() sends what
 * that list chose, and savedRow carries the cursor from a toggle or choice to the next rebuild
 * until showEvent clears it.
 */
#include "hero4_shot_menu.h"

#include "camera.h"
#include "hero4_shot_list.h"
#include "list_items_b.h"
#include "menu_list_widget_b.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QMetaMethod>
#include <QPixmap>

using hero4_shot::setting;

hero4_shot_menu::hero4_shot_menu(camera* cam, QWidget* parent, const char* name)
    : MenuDialog(parent), m_camera(cam), m_cover(this)
{
    setObjectName(QLatin1String(name));
    listWidget()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(menuList(), &MenuListWidget::listClicked, this, &hero4_shot_menu::listClicked);
    connect(menuList(), &MenuListWidget::menuExited, this, &hero4_shot_menu::menuExited);
    // Recording start and stop reach both the dialog and its list widget, so both follow the
    // camera's recording.
    connect(cam, &camera::sig_start_record, this, &MenuDialog::slot_start_record);
    connect(cam, &camera::sig_start_record, menuList(), &MenuListWidget::slot_start_record);
    connect(cam, &camera::sig_stop_record, this, &MenuDialog::slot_stop_record);
    connect(cam, &camera::sig_stop_record, menuList(), &MenuListWidget::slot_stop_record);
    // A stop request raised by the list widget becomes an "OPERATION,STOP" command.
    connect(menuList(), &MenuListWidget::sig_operation_stop_record, this,
            &hero4_shot_menu::slot_operation_stop_record);
    // hideEvent drives this cover widget directly.
    m_poweroff = m_cover.cover();
}

hero4_shot_menu::~hero4_shot_menu()
{
    // Each registered list is only scheduled for deletion, so it goes in a later turn of the event
    // loop, not inside this destructor.
    for (const list_entry& e : m_lists)
        e.list->deleteLater();
}

void hero4_shot_menu::addList(setting which, hero4_shot_list* list, std::function<void()> push)
{
    // A list starts hidden; only listClicked shows it.
    list->hide();
    // The position in m_lists is the list's relay number, so the order of addList calls must match
    // the numbered signals the subclass declares.
    m_lists.append({which, list, std::move(push)});
}

void hero4_shot_menu::connectRelays()
{
    const QMetaObject* mo = metaObject();
    // For list 2, for example, the menu's signal "ombra_powersave2()" is tied to that list's slot
    // "ombra_powersave()", and likewise for the awake pair; the subclass needs one signal of each
    // kind per list.
    for (const char* kind : {"ombra_powersave", "ombra_powersave_awake"}) {
        const QByteArray slot = QByteArray(kind) + "()";
        for (int i = 0; i < m_lists.size(); ++i) {
            const QByteArray signal = QByteArray(kind) + QByteArray::number(i) + "()";
            const int s = mo->indexOfSignal(signal.constData());
            hero4_shot_list* l = m_lists[i].list;
            const int t = l->metaObject()->indexOfSlot(slot.constData());
            Q_ASSERT(s >= 0 && t >= 0);
            connect(this, mo->method(s), l, l->metaObject()->method(t));
        }
    }
    QVector<covered_screen> lists;
    for (int i = 0; i < m_lists.size(); ++i)
        lists.append({m_lists[i].list, [this, i] { relay(i, false); }, [this, i] { relay(i, true); }, {}});
    m_cover.set_screens(lists);
}

void hero4_shot_menu::relay(int index, bool awake)
{
    // Index 1 with awake builds "ombra_powersave_awake1"; a direct invocation emits it at once, so
    // the list's slot has run before relay() returns.
    const QByteArray signal =
        QByteArray(awake ? "ombra_powersave_awake" : "ombra_powersave") + QByteArray::number(index);
    QMetaObject::invokeMethod(this, signal.constData(), Qt::DirectConnection);
}

void hero4_shot_menu::addListWidgetItem()
{
    // Protune is asked once, so that no row is filled that was not laid out.
    const bool protuneOn = liveSwitch(setting::Protune) == QLatin1String("ON");
    listWidget()->clear();
    m_layout = layoutFor(protuneOn);
    if (!m_layout.known)
        return;  // no rows; icon and title stay
    // The layout's title is translated here, when it is shown.
    setHeading(m_layout.icon, tr(m_layout.title.toLatin1().constData()));
    // A switch row gets a checkbox item and a value row a label item; rebuild() relies on this to
    // cast each row's widget.
    for (setting s : m_layout.rows) {
        if (hero4_shot::isSwitch(s))
            appendRow(new ListCheckBoxItem(QString(), listWidget()));
        else
            appendRow(new ListLabelItem(QString(), QPixmap(), true, listWidget()));
    }
}

void hero4_shot_menu::rebuild()
{
    addListWidgetItem();
    // When the new rows have no current row, the cursor goes back to the row of the last switch or
    // choice.
    if (listWidget()->currentRow() < 0 && savedRow >= 0)
        listWidget()->setCurrentRow(savedRow);
    // The rows follow m_layout, which addListWidgetItem() has just set, so row i is the widget
    // made for m_layout.rows[i]; an unknown layout has no rows and skips the loop.
    for (int row = 0; row < m_layout.rows.size(); ++row) {
        const setting s = m_layout.rows[row];
        if (hero4_shot::isSwitch(s)) {
            auto* item = qobject_cast<ListCheckBoxItem*>(rowWidget(row));
            item->set_text(hero4_shot::label(s));
            // Only an exact "ON" checks the box; "OFF" or anything else leaves it clear.
            item->m_button->setChecked(liveSwitch(s) == QLatin1String("ON"));
        } else {
            auto* item = qobject_cast<ListLabelItem*>(rowWidget(row));
            // For example "Megapixels : " followed by "12MP / W".
            item->set_text(hero4_shot::label(s) + recordValue(s));
        }
    }
}

void hero4_shot_menu::listClicked(int row)
{
    qDebug().noquote() << objectName() + QStringLiteral("::listClicked row:") << row;
    // Ignores "no row" (-1) and any row beyond the current layout.
    if (row < 0 || row >= m_layout.rows.size())
        return;
    const setting s = m_layout.rows[row];
    if (hero4_shot::isSwitch(s)) {
        const QString live = liveSwitch(s);
        // A live value other than "ON" or "OFF" queues nothing, but the row is still remembered.
        if (live == QLatin1String("ON"))
            m_camera->setCmdQueueData(keyword(s) + QStringLiteral(",OFF"));
        else if (live == QLatin1String("OFF"))
            m_camera->setCmdQueueData(keyword(s) + QStringLiteral(",ON"));
        // The switch shows the camera's new value at the next push.
        savedRow = row;
        return;
    }
    // The first list registered for the setting gets the record, then opens; a value row with no
    // list does nothing.
    for (const list_entry& e : m_lists) {
        if (e.which != s)
            continue;
        e.push();
        e.list->show();
        return;
    }
}

void hero4_shot_menu::acceptList(int index)
{
    const list_entry& e = m_lists[index];
    // The Protune-on layout holds every row, Protune rows included, so the choice's row is found
    // whatever the current Protune state; when it is not found, savedRow keeps its old value.
    const int row = layoutFor(true).rowOf(e.which);
    if (row >= 0)
        savedRow = row;
    // The key is recorded even when nothing is sent.
    settingKey = keyword(e.which);
    // The value of the row as the list showed it; a list left with the back
    // key, or one without rows, sends nothing.
    const std::optional<QString> value = e.list->chosenValue();
    if (!value)
        return;
    settingValue = *value;
    qDebug().noquote() << "CMD :: " + settingKey << "param :: " + settingValue;
    sendSetting(settingKey, settingValue);
}

void hero4_shot_menu::ombra_powersave()
{
    m_cover.powersave();
}

void hero4_shot_menu::ombra_powersave_awake()
{
    m_cover.awake();
}

void hero4_shot_menu::ombra_powerOff()
{
    qDebug().noquote() << objectName() + QStringLiteral("::ombra_powerOff :");
    m_cover.power_off();
}

void hero4_shot_menu::slot_goto_powerdown()
{
    m_cover.power_down();
}

void hero4_shot_menu::slot_operation_stop_record()
{
    qDebug() << Q_FUNC_INFO;
    m_camera->setCmdQueueData(QStringLiteral("OPERATION,STOP"));
}

void hero4_shot_menu::menuExited()
{
    // No row is current when the dialog closes through the back key.
    listWidget()->setCurrentRow(-1);
    accept();
}

void hero4_shot_menu::showEvent(QShowEvent* event)
{
    // Each showing starts on row 0 and forgets the row saved before.
    savedRow = -1;
    listWidget()->setCurrentRow(0);
    QDialog::showEvent(event);
}

void hero4_shot_menu::hideEvent(QHideEvent* event)
{
    // The cover widget is shown and blacked, then left hidden, before the dialog itself hides.
    m_cover.hide_open_screen();
    m_poweroff->show();
    m_poweroff->black_show();
    if (!m_poweroff->isHidden())
        m_poweroff->hide();
    MenuDialog::hideEvent(event);
}
