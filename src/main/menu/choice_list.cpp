/*
 * Base of the radio option lists. The constructor wires the list's click and exit signals to the
 * slots. showEvent rebuilds the rows and checks the row whose value is stored. A click passes that
 * row's value to the subclass's chosen() and then closes. The power-off widget comes from the
 * screen cover, which power save and wake drive.
 */
#include "choice_list.h"

#include "list_items_b.h"
#include "menu_list_widget_b.h"

#include <QDebug>
#include <QListWidget>
#include <QRadioButton>

choice_list::choice_list(QWidget* parent, const char* name, const QString& icon, QVector<choice_row> rows)
    : MenuDialog(parent), m_rows(std::move(rows)), m_icon(icon), m_cover(this)
{
    setObjectName(QLatin1String(name));
    connect(menuList(), &MenuListWidget::listClicked, this, &choice_list::listClicked);
    connect(menuList(), &MenuListWidget::menuExited, this, &choice_list::menuExited);
    m_poweroff = m_cover.cover();
}

choice_list::~choice_list() = default;

int choice_list::valueAt(int row) const
{
    // Example: with three rows, both row 3 and row -1 give -1.
    return row >= 0 && row < m_rows.size() ? m_rows[row].value : -1;
}

void choice_list::showEvent(QShowEvent* event)
{
    setHeading(m_icon, heading());
    listWidget()->clear();
    for (const choice_row& row : m_rows)
        appendRow(new ListRadioItem(QLatin1String(row.text), listWidget()));
    // Row 0 is highlighted whatever is stored; the checked radio button marks the stored value on
    // its own.
    listWidget()->setCurrentRow(0);
    const int stored = storedValue();
    // When two rows share the stored value, the later match runs last and is the only one left
    // checked; when no row matches, no button is touched here.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].value != stored)
            continue;
        // Only a stored value the table knows turns a row on.
        for (int j = 0; j < m_rows.size(); ++j)
            static_cast<ListRadioItem*>(rowWidget(j))->m_button->setChecked(j == i);
    }
    QDialog::showEvent(event);
}

void choice_list::hideEvent(QHideEvent* event)
{
    // The cover is hidden with the list, so it is not left showing once the list closes.
    if (m_poweroff->isVisible())
        m_poweroff->hide();
    QDialog::hideEvent(event);
}

void choice_list::listClicked(int row)
{
    qDebug().noquote() << metaObject()->className() + QStringLiteral("::listClicked row:") << row;
    // No row chosen (an empty list): nothing to report.
    if (row >= 0 && row < m_rows.size())
        chosen(m_rows[row].value);
    accept();
}

void choice_list::menuExited()
{
    qDebug().noquote() << metaObject()->className() + QStringLiteral("::menuExited :");
    accept();
}

void choice_list::ombra_powersave()
{
    m_cover.powersave();
}

void choice_list::ombra_powersave_awake()
{
    m_cover.awake();
}
