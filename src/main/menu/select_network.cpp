/*
 * Implements the chooser on camera_network_menu. A click asks the shell about the access point
 * through sig_check_new_ssid, and settleChoice() settles the answer. A saved or default choice, or
 * a typed password, ends exec() with accept(). The back key or a camera connection ends it with
 * reject().
 */
#include "select_network.h"

#include "menu_list_widget_b.h"
#include "virtual_keyboard.h"

#include <QLabel>

selectNetwork::selectNetwork(QWidget* parent) : camera_network_menu(parent)
{
    setObjectName(QStringLiteral("selectNetwork"));
    connect(menuList(), &MenuListWidget::listClicked, this, &selectNetwork::listClicked);
    connect(menuList(), &MenuListWidget::menuExited, this, &selectNetwork::menuExited);
}

selectNetwork::~selectNetwork() = default;

void selectNetwork::listClicked(int row)
{
    if (dismissPopup())
        return;
    const wifiInfo* record = currentRecord();
    // Nothing happens without a row and a record under it.
    if (row < 0 || !record)
        return;
    m_checking = 1;
    emit sig_check_new_ssid(record->ssid);
}

void selectNetwork::slot_check_new_ssid_return()
{
    const Choice choice = settleChoice();
    // Any other answer keeps the dialog open until a password is typed on the keyboard.
    if (choice == Choice::Saved || choice == Choice::Default)
        accept();
}

void selectNetwork::passwordInput(QString password)
{
    takeCurrent();
    m_password = password;
    accept();
}

void selectNetwork::passwordInput_cancel()
{
    // Cancelling the keyboard clears the pending check and restarts the scan; the dialog stays
    // open.
    m_checking = 0;
    emit restartGetWifiScan();
}

void selectNetwork::camWifiConnected()
{
    reject();
}

void selectNetwork::menuExited()
{
    reject();
}

void selectNetwork::vk_longkey_event()
{
    if (m_keyboard->isVisible())
        emit vk_hide_event();
}

void selectNetwork::ombra_powerOff()
{
    if (m_keyboard->isVisible())
        m_keyboard->hide();
    m_cover.power_off();
}

void selectNetwork::ombra_powersave()
{
    if (m_keyboard->isVisible())
        emit ombra_powersave2();
    else
        m_cover.powersave();
}

void selectNetwork::ombra_powersave_awake()
{
    if (m_keyboard->isHidden())
        m_cover.awake();
    else
        emit ombra_powersave_awake2();
}

void selectNetwork::showEvent(QShowEvent* event)
{
    // Each run starts without a choice: the back key on an empty list ends
    // the dialog by accept() (the toolkit's), which must not rejoin the
    // network of an earlier run.
    m_ssid.clear();
    m_checking = 0;
    selectFirstRow();
    // A failed join from an earlier run is reported when the chooser opens again.
    showWrongPasswordIfFailed("selectNetwork::showEvent");
    QDialog::showEvent(event);
}

void selectNetwork::hideEvent(QHideEvent* event)
{
    no_wifi()->hide();
    change_ssid_pw()->hide();
    QDialog::hideEvent(event);
}
