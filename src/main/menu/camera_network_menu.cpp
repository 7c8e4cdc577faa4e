/*
 * Fills the network list from scan records, keeps the user's row across rescans, and copies the
 * chosen record into m_bssid, m_ssid and m_flag. Scan results are ignored while scanFrozen holds,
 * so the list cannot change under a choice being settled. After the shell sets m_isNewSsid,
 * settleChoice decides whether to take the row as it is, take it with the default password, or
 * open the keyboard. The keyboard's password and cancel come back through the subclass's pure
 * slots.
 */
#include "camera_network_menu.h"

#include "camera_network_rules.h"
#include "list_items_b.h"
#include "menu_list_widget_b.h"
#include "virtual_keyboard.h"

#include <QDebug>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

camera_network_menu::camera_network_menu(QWidget* parent) : MenuDialog(parent), m_cover(this)
{
    setHeading(QStringLiteral(":/main/images/menu/kv_icon_wifi.png"), tr("Select camera network"));
    connect(menuList(), &MenuListWidget::itemChanged, this, &camera_network_menu::itemChanged);
    m_keyboard = new VirtualKeyboard(this);
    connect(m_keyboard, &VirtualKeyboard::passwordInput, this, &camera_network_menu::passwordInput);
    connect(this, &camera_network_menu::ombra_powersave2, m_keyboard, &VirtualKeyboard::ombra_powersave);
    connect(this, &camera_network_menu::ombra_powersave_awake2, m_keyboard,
            &VirtualKeyboard::ombra_powersave_awake);
    connect(this, &camera_network_menu::vk_hide_event, m_keyboard, &VirtualKeyboard::vk_hide_event);
    connect(this, &camera_network_menu::sig_viewssid, m_keyboard, &VirtualKeyboard::test_ssid_view);
    connect(m_keyboard, &VirtualKeyboard::passwordInput_cancel, this,
            &camera_network_menu::passwordInput_cancel);
    connect(m_keyboard, &VirtualKeyboard::vk_qButton_need, this, &camera_network_menu::vk_qButton_need);
    m_poweroff = m_cover.cover();
}

camera_network_menu::~camera_network_menu() = default;

void camera_network_menu::itemChanged(int row)
{
    m_currentRow = row;
}

QString camera_network_menu::rowText(int index) const
{
    // Rows are appended in record order, so a row index is also the record index.
    return m_wifiInfo[index].ssid;
}

int camera_network_menu::rows() const
{
    return listWidget()->count();
}

const camera_network_menu::wifiInfo* camera_network_menu::currentRecord() const
{
    const int row = listWidget()->currentRow();
    // Returns null both on an empty list and when no row is current (-1).
    return row >= 0 && row < rows() ? &m_wifiInfo[row] : nullptr;
}

bool camera_network_menu::takeCurrent()
{
    const wifiInfo* record = currentRecord();
    if (!record)
        return false;
    m_bssid = record->bssid;
    m_ssid = record->ssid;
    m_flag = record->flags;
    return true;
}

void camera_network_menu::addListWidgetItem(int index)
{
    appendRow(new ListLabelItem(rowText(index),
                                QPixmap(camera_network::levelPicture(m_wifiInfo[index].level)), true, this));
}

void camera_network_menu::getWifiInfo(int count, wifiInfo* records)
{
    // While frozen, the list already shown is kept as it is.
    if (scanFrozen())
        return;
    listWidget()->clear();
    if (count < 1 || !records) {
        no_wifi()->show();
        return;
    }
    no_wifi()->hide();
    // At most kMaxNetworks records are kept. Example: 25 records list the first 20.
    const int listed = std::min(count, int(kMaxNetworks));
    for (int i = 0; i < listed; ++i) {
        m_wifiInfo[i] = records[i];
        addListWidgetItem(i);
    }
    // The earlier row is kept if it still exists; -1 becomes 0. Example: m_currentRow 12 with 5
    // rows listed selects row 4, the last.
    listWidget()->setCurrentRow(m_currentRow < listed ? std::max(m_currentRow, 0) : listed - 1);
    m_currentRow = listWidget()->currentRow();
}

void camera_network_menu::current_network_info(QString bssid, QString ssid)
{
    m_curBssid = bssid;
    m_curSsid = ssid;
}

void camera_network_menu::vk_qButton_need()
{
    emit vk_qButton_push();
}

bool camera_network_menu::dismissPopup()
{
    // The wrong-password popup is checked first, so when both popups are up one 'S' closes only
    // that one.
    if (get_ng_popup_val()) {
        set_ng_popup_val(0);
        ng_popup()->hide();
        return true;
    }
    if (get_change_ssid_pw()) {
        set_change_ssid_pw(0);
        change_ssid_pw()->hide();
        return true;
    }
    return false;
}

void camera_network_menu::showWrongPasswordIfFailed(const char* where)
{
    // Only kWrongPassword shows the popup; other failures, such as kJoinTimeout, show nothing
    // here.
    if (m_connectFail != camera_network::kWrongPassword)
        return;
    set_ng_popup_val(1);
    ng_popup()->show();
    ng_popup()->raise();
    qDebug().noquote() << where << ":WPA_STATE_NG_4WAY_HANDSHAKE";
}

camera_network_menu::Choice camera_network_menu::settleChoice()
{
    const wifiInfo* record = currentRecord();
    if (!record) {
        // m_checking is cleared only here, so scans resume after a click on an empty list.
        m_checking = 0;
        return Choice::None;
    }
    if (m_isNewSsid == 0) {
        takeCurrent();
        return Choice::Saved;
    }
    if (camera_network::isDefaultNamed(record->ssid)) {
        takeCurrent();
        m_password = camera_network::defaultPassword();
        return Choice::Default;
    }
    // The row is not taken yet, so m_ssid and m_flag keep their earlier values until the keyboard
    // answers.
    m_keyboard->m_mode = vk_layout::ModePassword;
    emit sig_viewssid(record->ssid);
    m_keyboard->show();
    return Choice::Typed;
}

void camera_network_menu::selectFirstRow()
{
    // item(0) is null on an empty list, and then m_currentRow keeps its value.
    if (listWidget()->item(0)) {
        m_currentRow = 0;
        listWidget()->setCurrentRow(0);
    }
}
