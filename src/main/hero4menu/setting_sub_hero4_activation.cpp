/*
 * Shows three check rows, Video, Photo and Multi-Shot, whose checked states mirror the bits of
 * m_activation, and edits that mask in place. showEvent rebuilds the rows from the mask and
 * selects the first row. listClicked flips the clicked row but refuses to clear the only checked
 * one, then recomputes the mask from all rows and emits it. set_camMode_activation only stores a
 * mask, which the rows show at the next showing.
 */
#include "setting_sub_hero4_activation.h"

#include "list_items_b.h"
#include "menu_list_widget_b.h"

#include <QCheckBox>
#include <QDebug>
#include <QListWidget>

namespace {

const char* const kRows[] = {"Video", "Photo", "Multi-Shot"};
constexpr int kRowCount = 3;

}  // namespace

settingSub_hero4_activation::settingSub_hero4_activation(QWidget* parent) : MenuDialog(parent), m_cover(this)
{
    setObjectName(QStringLiteral("settingSub_hero4_activation"));
    listWidget()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHeading(QStringLiteral(":/main/images/menu/kv_icon_activation_set.png"), tr("Camera mode activation"));
    connect(menuList(), &MenuListWidget::listClicked, this, &settingSub_hero4_activation::listClicked);
    connect(menuList(), &MenuListWidget::menuExited, this, &settingSub_hero4_activation::menuExited);
    m_poweroff = m_cover.cover();
}

settingSub_hero4_activation::~settingSub_hero4_activation() = default;

void settingSub_hero4_activation::set_camMode_activation(int mask)
{
    qDebug() << "settingSub_hero4_activation::set_camMode_activation:" << mask;
    m_activation = mask;
}

void settingSub_hero4_activation::addListWidgetItem()
{
    listWidget()->clear();
    for (int i = 0; i < kRowCount; ++i) {
        auto* row = new ListCheckBoxItem(QLatin1String(kRows[i]), this);
        // Bit i decides row i: mask 5 (binary 101) checks Video and Multi-Shot and leaves Photo
        // off.
        row->m_button->setChecked((m_activation >> i) & 1);
        appendRow(row);
    }
    listWidget()->setFocus();
}

void settingSub_hero4_activation::listClicked(int row)
{
    qDebug() << "settingSub_hero4_activation::listClicked:" << row;
    auto switchOf = [this](int i) { return static_cast<ListCheckBoxItem*>(rowWidget(i))->m_button; };
    // The flip is applied only for an in-range row with all three rows built. Worked case: with
    // mask 2 only Photo is on. Clicking row 1 counts others as 0, so Photo stays on. Clicking row
    // 0 turns Video on and the mask becomes 3.
    if (row >= 0 && row < kRowCount && listWidget()->count() == kRowCount) {
        int others = 0;
        for (int i = 0; i < kRowCount; ++i)
            others += i != row && switchOf(i)->isChecked();
        // The last mode that is on stays on.
        if (!switchOf(row)->isChecked())
            switchOf(row)->setChecked(true);
        else if (others > 0)
            switchOf(row)->setChecked(false);
    }
    // The mask is read back only when all three rows exist; otherwise the stored mask is emitted
    // unchanged.
    if (listWidget()->count() == kRowCount) {
        int mask = 0;
        for (int i = 0; i < kRowCount; ++i)
            mask |= switchOf(i)->isChecked() ? 1 << i : 0;
        m_activation = mask;
    }
    emit sig_camMode_activation_hero4(m_activation);
}

void settingSub_hero4_activation::menuExited()
{
    // Clearing the current row first leaves no row selected when the dialog closes.
    listWidget()->setCurrentRow(-1);
    accept();
}

void settingSub_hero4_activation::ombra_powersave()
{
    m_cover.powersave();
}

void settingSub_hero4_activation::ombra_powersave_awake()
{
    m_cover.awake();
}

void settingSub_hero4_activation::showEvent(QShowEvent* event)
{
    addListWidgetItem();
    listWidget()->setCurrentRow(0);
    QDialog::showEvent(event);
}

void settingSub_hero4_activation::hideEvent(QHideEvent* event)
{
    m_poweroff->black_show();
    m_poweroff->hide();
    QDialog::hideEvent(event);
}
