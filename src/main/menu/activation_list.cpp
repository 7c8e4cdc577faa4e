/*
 * Builds one check box per row from the stored mask each time the list is shown. A click turns a
 * switch over but never switches off the last one still on. The mask is then rebuilt from the
 * check boxes and handed to the subclass through maskChanged. The owner stores the mask through
 * setMask before showing the list. settingSub_activation supplies the HERO3 rows and the signal.
 */
#include "activation_list.h"

#include "list_items_b.h"
#include "menu_list_widget_b.h"

#include <QCheckBox>
#include <QDebug>
#include <QListWidget>

activation_list::activation_list(QWidget* parent, const char* name, const QString& title, QStringList rows)
    : MenuDialog(parent), m_rows(std::move(rows)), m_cover(this)
{
    setObjectName(QLatin1String(name));
    setHeading(QStringLiteral(":/main/images/menu/kv_icon_activation_set.png"), title);
    connect(menuList(), &MenuListWidget::listClicked, this, &activation_list::listClicked);
    connect(menuList(), &MenuListWidget::menuExited, this, &activation_list::menuExited);
    m_poweroff = m_cover.cover();
}

activation_list::~activation_list() = default;

bool activation_list::isOn(int row) const
{
    auto* item = qobject_cast<ListCheckBoxItem*>(rowWidget(row));
    return item && item->m_button->checkState() == Qt::Checked;
}

void activation_list::setMask(const char* setter, int mask)
{
    qDebug().noquote() << objectName() + QStringLiteral("::") + QLatin1String(setter) + QLatin1Char(':')
                       << mask;
    m_activation = mask;
}

void activation_list::addListWidgetItem()
{
    listWidget()->clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        auto* row = new ListCheckBoxItem(m_rows[i], this);
        // Bit i of m_activation checks row i. Example: mask 5 (binary 0101) checks Video and
        // Timelapse.
        row->m_button->setCheckState((m_activation >> i) & 1 ? Qt::Checked : Qt::Unchecked);
        appendRow(row);
    }
    listWidget()->setFocus();
}

void activation_list::listClicked(int row)
{
    qDebug().noquote() << objectName() + QStringLiteral("::listClicked:") << row;
    // Example: with only Photo on, clicking Photo leaves it on, because `on` is 1. An out-of-range
    // row toggles nothing, but the mask is still rebuilt and reported.
    if (row >= 0 && row < m_rows.size()) {
        auto* item = qobject_cast<ListCheckBoxItem*>(rowWidget(row));
        int on = 0;
        for (int i = 0; i < m_rows.size(); ++i)
            on += isOn(i) ? 1 : 0;
        if (!isOn(row))
            item->m_button->setCheckState(Qt::Checked);
        else if (on > 1)
            item->m_button->setCheckState(Qt::Unchecked);
    }
    int mask = 0;
    for (int i = 0; i < m_rows.size(); ++i)
        mask |= isOn(i) ? 1 << i : 0;
    m_activation = mask;
    // Reported on every click, including clicks that leave the mask unchanged.
    maskChanged(mask);
}

void activation_list::menuExited()
{
    listWidget()->setCurrentRow(-1);
    accept();
}

void activation_list::ombra_powersave()
{
    m_cover.powersave();
}

void activation_list::ombra_powersave_awake()
{
    m_cover.awake();
}

void activation_list::showEvent(QShowEvent* event)
{
    // The rows are rebuilt on each show, so a mask stored since the last show appears.
    addListWidgetItem();
    listWidget()->setCurrentRow(0);
    QDialog::showEvent(event);
}

void activation_list::hideEvent(QHideEvent* event)
{
    // The black cover is shown and then hidden on each hide, before MenuDialog's own handling.
    m_poweroff->black_show();
    m_poweroff->hide();
    MenuDialog::hideEvent(event);
}

settingSub_activation::settingSub_activation(QWidget* parent)
    : activation_list(parent, "settingSub_activation", tr("Camera mode activation"),
                      {tr("Video"), tr("Photo"), tr("Burst"), tr("Timelapse")})
{
}

void settingSub_activation::set_camMode_activation(int mask)
{
    setMask("set_camMode_activation", mask);
}

void settingSub_activation::maskChanged(int mask)
{
    emit sig_camMode_activation_hero3(mask);
}
