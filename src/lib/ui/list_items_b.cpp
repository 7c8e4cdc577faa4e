/*
 * Builds the three row widgets of remote_ui_b's lists, each a horizontal layout of labels and an
 * indicator, all with one fixed 145 by 36 size hint and the shared bold white text style applied
 * through list_row::set_label. The radio and check rows first drop their layout's top and bottom
 * margins, and the radio row flips its button on a released S key while it holds the keys.
 */
#include "list_items_b.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

const char* const kRowLabelStyleB = "background: transparent; color: white; font: bold 12pt;";

namespace {

const QSize kRowSize(145, 36);

// The row's text is fitted to its label's height as well as its width: the
// style's margins above and below would leave a line of the rows' size too
// little room, and every text would be drawn smaller.  The sides keep them.
void giveTextTheRowsHeight(QHBoxLayout* layout)
{
    int left = 0;
    int right = 0;
    // Only the side margins are read: the null pointers skip the top and bottom, which are then
    // set to zero.
    layout->getContentsMargins(&left, nullptr, &right, nullptr);
    layout->setContentsMargins(left, 0, right, 0);
}

}  // namespace

ListLabelItem::ListLabelItem(const QString& text, const QPixmap& icon, bool arrow, QWidget* parent)
    : list_row(parent)
{
    auto* layout = new QHBoxLayout(this);
    // The label row has no margin except 15 pixels on the right, beside the arrow.
    layout->setContentsMargins(0, 0, 15, 0);
    m_icon = new QLabel(this);
    m_icon->setPixmap(icon);
    m_text = new QLabel(this);
    set_label(m_text, text, kRowLabelStyleB);
    m_arrow = new QLabel(this);
    m_arrow->setPixmap(QPixmap(QStringLiteral(":/ui/images/kv_setting_menu_sub.png")));
    // The arrow is always created and only hidden when not asked for, so m_arrow is never null.
    m_arrow->setVisible(arrow);
    layout->addWidget(m_icon);
    // Stretch 1 gives the text all the room the icon and arrow leave; set_label already made its
    // width policy Ignored, because the row had a layout by then.
    layout->addWidget(m_text, 1);
    layout->addWidget(m_arrow);
}

QSize ListLabelItem::sizeHint() const
{
    return kRowSize;
}

ListRadioItem::ListRadioItem(const QString& text, QWidget* parent) : list_row(parent)
{
    auto* layout = new QHBoxLayout(this);
    giveTextTheRowsHeight(layout);
    m_text = new QLabel(this);
    set_label(m_text, text, kRowLabelStyleB);
    m_button = new QRadioButton(this);
    m_button->setStyleSheet(QStringLiteral(
        "QRadioButton { background: transparent; }"
        "QRadioButton::indicator { width: 16px; height: 16px; }"
        "QRadioButton::indicator:unchecked { image: url(:/ui/images/kv_menu_radio_disable.png); }"
        "QRadioButton::indicator:checked { image: url(:/ui/images/kv_menu_radio_enable.png); }"));
    layout->addWidget(m_text, 1);
    layout->addWidget(m_button);
}

QSize ListRadioItem::sizeHint() const
{
    return kRowSize;
}

void ListRadioItem::keyReleaseEvent(QKeyEvent* event)
{
    // The button flips only while this row is its window's focus widget; the base handler runs
    // afterwards either way and ignores unfocused rows itself.
    if (holdsKeys() && event->key() == Qt::Key_S)
        m_button->setChecked(!m_button->isChecked());
    list_row::keyReleaseEvent(event);
}

ListCheckBoxItem::ListCheckBoxItem(const QString& text, QWidget* parent) : list_row(parent)
{
    auto* layout = new QHBoxLayout(this);
    giveTextTheRowsHeight(layout);
    m_text = new QLabel(this);
    set_label(m_text, text, kRowLabelStyleB);
    m_button = new QCheckBox(this);
    m_button->setStyleSheet(QStringLiteral(
        "QCheckBox { background: transparent; }"
        "QCheckBox::indicator { width: 70px; height: 21px; }"
        "QCheckBox::indicator:unchecked { image: url(:/ui/images/kv_menu_toggle_off.png); }"
        "QCheckBox::indicator:checked { image: url(:/ui/images/kv_menu_toggle_on.png); }"
        "QCheckBox::indicator:indeterminate { image: url(:/ui/images/kv_menu_toggle_na.png); }"));
    layout->addWidget(m_text, 1);
    layout->addWidget(m_button);
}

QSize ListCheckBoxItem::sizeHint() const
{
    return kRowSize;
}
