/*
 * Builds the device settings root over a four-row table whose last rows either open a child menu
 * or call a function. The Wi-Fi flow runs in a loop. showEvent opens the network list after
 * kOpenListMs when a Wi-Fi flag is set, and otherwise shows the root's rows. Closing the list with
 * reason 0 returns to the rows, and any other reason shows the connection screen. A failed
 * connection reopens the list, while any other result closes the root. m_hiding keeps the list's
 * hide, when it is part of the root's own hide, from opening anything. The exit is honoured only
 * while a camera answers.
 */
#include "ombra_setting.h"

#include "app_log.h"
#include "connection_ani_widget.h"
#include "device_menu.h"
#include "menu_list_widget.h"
#include "msg_popup.h"
#include "ombra_record_timer.h"
#include "ombra_setting_support.h"
#include "ombra_touch_display.h"
#include "ombra_wifi_network.h"
#include "sharing.h"
#include "wifi.h"

#include <QTimer>

namespace {
using namespace menu;

// These values index kChildren and are used by icon_row and child(); touch_display() and
// record_timer() cast by them.
enum child : int { DISPLAY, RECORD_TIMER };

const child_menu kChildren[] = {
    {"ombra_touch_display", &make_menu<ombra_touch_display>},
    {"ombra_record_timer", &make_menu<ombra_record_timer>},
};

void openWifiNetwork(menu_container& menu, int)
{
    // The cast holds only because this function is used solely in ombra_setting's own row table.
    auto& root = static_cast<ombra_setting&>(menu);
    // Set before the list opens; slot_menu_exited clears it once the root really leaves.
    root.m_sharing->wifi_setting_active = true;
    root.slot_show_ombra_wifi_network();
}

// Asked while the pop-up is up already: nothing happens.
void showSystemInformation(menu_container& menu, int)
{
    if (menu.popup()->isHidden())
        menu.open_popup(msg_popup::TYPE_SYSTEM_INFORMATION);
}

constexpr menu_row iconCall(const char* icon, const char* label, void (*fn)(menu_container&, int))
{
    return call_row(row_kind::icon_sub, label, fn).with(&menu_row::icon, icon);
}

// The row order must match enum row, so that m_current_row selects the right line: Display 0,
// Wi-Fi 1, Record Timer 2, System Information 3.
const menu_row kRows[] = {
    icon_row(":/ombra_setting/resource/ombra_setting/ombra_top_touch_display.png", "Display", DISPLAY),
    iconCall(":/ombra_setting/resource/ombra_setting/ombra_top_wifi_network.png", "Wi-Fi Network",
             &openWifiNetwork),
    icon_row(":/ombra_setting/resource/ombra_setting/ombra_top_record_timer.png", "Record Timer",
             RECORD_TIMER),
    iconCall(":/ombra_setting/resource/ombra_setting/ombra_top_system_information.png", "System Information",
             &showSystemInformation),
};

}  // namespace

const container_spec ombra_setting::kSpec =
    device_menu::container_spec("ombra_setting", "OMBRA Settings",
                                ":/ombra_setting/resource/ombra_setting/ombra_setting.png", kRows, kChildren);

ombra_setting::ombra_setting(QWidget* parent, sharing* share) : menu_container(parent, share, kSpec)
{
    // The resources are registered before set_heading uses the icon path from kSpec.
    ombra_setting_register_resources();
    m_wifi = share->wifi_manager;
    m_connection_ani_widget = new connection_ani_widget(this, share);
    m_wifi_network = new ombra_wifi_network(this, share);
    // It stays hidden until slot_show_ombra_wifi_network shows it.
    m_wifi_network->hide();
    set_heading(kSpec.title, kSpec.icon);

    // The back key and the exit button leave only while a camera answers.
    disconnect(list_widget(), &menu_list_widget::sig_menu_exited, this, nullptr);
    connect(list_widget(), &menu_list_widget::sig_menu_exited, this, &ombra_setting::slot_menu_exited);
    connect(this, &menu_dialog::sig_menu_exited, this, &ombra_setting::slot_menu_exited);
    connect(m_connection_ani_widget, &connection_ani_widget::sig_hide_connection_ani_widget, this,
            &ombra_setting::slot_hide_connection_ani_widget);
    connect(m_wifi_network, &ombra_wifi_network::sig_hide_ombra_wifi_network, this,
            &ombra_setting::slot_hide_ombra_wifi_network);
}

ombra_setting::~ombra_setting()
{
    // Their last hides must not reach a root that is half gone.
    disconnect(m_connection_ani_widget, nullptr, this, nullptr);
    disconnect(m_wifi_network, nullptr, this, nullptr);
    delete m_connection_ani_widget;
    delete m_wifi_network;
}

ombra_touch_display* ombra_setting::touch_display() const
{
    return static_cast<ombra_touch_display*>(child(DISPLAY));
}

ombra_record_timer* ombra_setting::record_timer() const
{
    return static_cast<ombra_record_timer*>(child(RECORD_TIMER));
}

void ombra_setting::add_item_ombra_setting()
{
    setStyle_main_menu();
    // The exit shows only while the remote is associated and a camera answers.
    setVisible_menu_exit(m_wifi->m_wifiStatus >= 0 && m_sharing->is_gopro_alive());
    set_heading(kSpec.title, kSpec.icon);
    rebuild();
}

void ombra_setting::show_rows()
{
    setVisible_hide_label(false);
    add_item_ombra_setting();
    // m_current_row is ROW_DISPLAY on a plain open, or ROW_WIFI_NETWORK after returning from the
    // network list.
    list_widget()->setCurrentRow(m_current_row);
    take_focus(popup());
}

void ombra_setting::showEvent(QShowEvent* event)
{
    APP_LOG << "pending" << m_sharing->wifi_setting_active << "asked" << m_sharing->wifi_list_requested;
    menu_dialog::showEvent(event);
    set_ombra_settingWindow();
    emit sig_stop_loading_timer();
    stop_loading_timer();
    // Link-level polling pauses while the root is open; hideEvent restarts it.
    m_wifi->stopGetWifiLevel();
    setVisible_hide_label(true);
    // With neither flag set the rows show at once at Display. Otherwise the list opens after 50
    // ms, and the hide label stays up in between.
    if (!m_sharing->wifi_setting_active && !m_sharing->wifi_list_requested) {
        m_current_row = ROW_DISPLAY;
        show_rows();
        return;
    }
    QTimer::singleShot(kOpenListMs, this, &ombra_setting::slot_show_ombra_wifi_network);
}

void ombra_setting::hideEvent(QHideEvent* event)
{
    APP_LOG;
    // Set only around the base hideEvent, so the network list hidden here and inside it reaches
    // slot_hide_ombra_wifi_network while this is true.
    m_hiding = true;
    if (!m_wifi_network->isHidden())
        m_wifi_network->hide();
    menu_container::hideEvent(event);
    m_hiding = false;
    m_wifi->startGetWifiLevel();
    emit sig_hide_ombra_setting();
}

void ombra_setting::slot_menu_exited()
{
    APP_LOG;
    // With no camera answering the root stays open, and wifi_setting_active is left as it was.
    if (!m_sharing->is_gopro_alive())
        return;
    m_sharing->wifi_setting_active = false;
    close();
}

void ombra_setting::slot_show_ombra_wifi_network()
{
    // The root may have gone while the single shot waited.
    if (!isVisible())
        return;
    // Remembered so that returning from the list selects the Wi-Fi row.
    m_current_row = ROW_WIFI_NETWORK;
    // A scan is started each time the list is asked for, even when the list is already showing.
    m_wifi->getWifiScan();
    if (m_wifi_network->isHidden()) {
        m_wifi_network->show();
        m_wifi_network->raise();
        m_wifi_network->activateWindow();
    }
}

void ombra_setting::slot_hide_ombra_wifi_network()
{
    APP_LOG << "close reason" << m_wifi_network->m_closeReason << (m_hiding ? "while hiding" : "");
    if (m_hiding)
        return;
    // Close reason 0 returns to the rows; any other reason means a join was started and shows the
    // connection screen.
    if (m_wifi_network->m_closeReason == 0) {
        show_rows();
        return;
    }
    if (m_connection_ani_widget->isHidden()) {
        m_connection_ani_widget->show();
        m_connection_ani_widget->raise();
        m_connection_ani_widget->activateWindow();
    }
}

void ombra_setting::slot_hide_connection_ani_widget()
{
    APP_LOG << "connection result" << m_connection_ani_widget->m_result;
    // A failed join reopens the network list; any other result closes the whole root.
    if (m_connection_ani_widget->m_result == connection_ani_widget::RESULT_FAILED) {
        slot_show_ombra_wifi_network();
        return;
    }
    close();
}
