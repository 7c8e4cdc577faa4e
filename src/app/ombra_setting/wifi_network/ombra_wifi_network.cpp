/*
 * Fills the network list from the Wi-Fi manager's scan results each time finishedScanAP fires. It
 * copies each access point into m_apInfo, so a click reads the same entry that was drawn. A click
 * on a new network opens the keyboard. A click on a remembered one sets m_stopScanRequest and
 * waits for sig_stopGetWifiScan, whose slot starts the join and closes the page. showEvent clears
 * the list and starts scanning; hideEvent stops scanning, closes the keyboard and pop-up, and
 * emits the signal after which the owner reads m_closeReason.
 */
#include "ombra_wifi_network.h"

#include "app_log.h"
#include "camera.h"
#include "list_wifi_item.h"
#include "menu_list_widget.h"
#include "msg_popup.h"
#include "ombra_setting_support.h"
#include "sharing.h"
#include "virtual_keyboard.h"

#include <QLabel>

namespace {

const QSize kRowSize(540, 88);

}  // namespace

ombra_wifi_network::ombra_wifi_network(QWidget* parent, sharing* share) : menu_dialog(parent)
{
    ombra_setting_register_resources();
    setObjectName(QStringLiteral("ombra_wifi_network"));
    m_sharing = share;
    m_wifi = share->wifi_manager;
    m_camera = share->cam;
    m_virtualKeyboard = new virtual_keyboard(this, share);
    m_msgPopup = new msg_popup(this, share);
    m_msgPopup->hide();
    menu_icon()->setPixmap(
        QPixmap(QStringLiteral(":/ombra_setting/resource/ombra_setting/ombra_wifi_network.png")));
    menu_title()->setText(QStringLiteral("Wi-Fi Network"));

    menu_list_widget* list = list_widget();
    connect(this, &menu_dialog::sig_menu_exited, this, &ombra_wifi_network::slot_menu_exited);
    connect(this, &menu_dialog::sig_item_changed, this, &ombra_wifi_network::slot_item_changed);
    connect(list, &menu_list_widget::sig_item_clicked, this, &ombra_wifi_network::slot_item_clicked);
    connect(list, &menu_list_widget::sig_item_changed, this, &ombra_wifi_network::slot_item_changed);
    connect(list, &menu_list_widget::sig_menu_exited, this, &ombra_wifi_network::slot_menu_exited);
    connect(this, &ombra_wifi_network::sig_start_loading_timer, list,
            &menu_list_widget::slot_start_loading_timer);
    connect(this, &ombra_wifi_network::sig_stop_loading_timer, list,
            &menu_list_widget::slot_stop_loading_timer);
    connect(m_wifi, &wifi::finishedScanAP, this, &ombra_wifi_network::slot_finishedScanAP);
    connect(m_wifi, &wifi::sig_stopGetWifiScan, this, &ombra_wifi_network::slot_stopGetWifiScan);
    connect(m_virtualKeyboard, &virtual_keyboard::sig_hide_virtual_keyboard, this,
            &ombra_wifi_network::slot_hide_virtual_keyboard);
}

ombra_wifi_network::~ombra_wifi_network()
{
    // The keyboard's last hide must not reach a page that is half gone.
    disconnect(m_virtualKeyboard, nullptr, this, nullptr);
}

QString ombra_wifi_network::level_picture(int level)
{
    // %01d gives at least one digit: level 3 gives ombra_wifi_network_lv3.png.
    return QString::asprintf(":/ombra_setting/resource/ombra_setting/ombra_wifi_network_lv%01d.png", level);
}

void ombra_wifi_network::showEvent(QShowEvent* event)
{
    menu_dialog::showEvent(event);
    APP_LOG << "rows" << list_widget()->count();
    m_closeReason = 0;
    set_ombra_settingWindow();
    // Stops the loading indicator left by an earlier remembered-network pick, both on the list
    // through the signal and on the page itself.
    emit sig_stop_loading_timer();
    stop_loading_timer();
    list_widget()->clear();
    // Nothing is selected until the first scan with results, which selects row 0.
    list_widget()->setCurrentRow(-1);
    m_currentRow = -1;
    m_sharing->start_wifi_ap_scan();
    // The back key must work before the first scan brings rows.
    list_widget()->setFocus(Qt::OtherFocusReason);
    setStyle_sub_menu();
    // Starting as if the no-network picture were up makes empty scans return early until a scan
    // with results clears it.
    m_noWifiLabel = true;
    m_emptyScanCount = 0;
    // A join that ended with code 11 and no network is reported once: the code is cleared before
    // the pop-up opens.
    if (!m_sharing->network_joined && m_sharing->connect_fail_code == 11) {
        APP_LOG << "WPA_STATE_NG_4WAY_HANDSHAKE";
        m_sharing->connect_fail_code = 0;
        if (m_msgPopup->isHidden())
            m_msgPopup->open_type(msg_popup::TYPE_INCORRECT_PASSWORD);
    }
}

void ombra_wifi_network::hideEvent(QHideEvent* event)
{
    APP_LOG << "close reason" << m_closeReason;
    menu_dialog::hideEvent(event);
    close_active_window();
    // Scanning runs only while the page is shown; showEvent starts it again.
    m_sharing->stop_wifi_ap_scan();
    emit sig_hide_ombra_wifi_network();
}

void ombra_wifi_network::close_active_window()
{
    if (m_virtualKeyboard->isVisible())
        m_virtualKeyboard->hide();
    if (m_msgPopup->isVisible())
        m_msgPopup->hide();
}

bool ombra_wifi_network::is_current(const wifi_info_s& ap) const
{
    // The stored BSSID is upper-cased before comparing, so it may be stored in either case.
    return ap.bssid == m_sharing->current_bssid.toUpper() && ap.ssid == m_sharing->current_ssid;
}

void ombra_wifi_network::slot_finishedScanAP()
{
    // The rows stay still while the pop-up tells something.
    if (m_msgPopup->isVisible())
        return;
    // At most kRows networks are shown; later scan entries are ignored.
    const int n = qMin(m_wifi->getApNum(), int(kRows));
    if (n <= 0) {
        if (m_noWifiLabel)
            return;
        // With kEmptyScans at 3, only three empty scans in a row bring up the picture, so a single
        // empty scan does not blank a list that has rows.
        if (++m_emptyScanCount >= kEmptyScans) {
            m_emptyScanCount = 0;
            m_noWifiLabel = true;
            setVisible_no_wifi_label(true);
        }
        return;
    }
    m_emptyScanCount = 0;
    if (m_noWifiLabel) {
        m_noWifiLabel = false;
        setVisible_no_wifi_label(false);
    }
    // The list is rebuilt from scratch after every scan with results.
    list_widget()->clear();
    for (int i = 0; i < n; ++i) {
        const wifi_info_s* from = m_wifi->getApInfo(i);
        m_apInfo[i].bssid = from->bssid;
        m_apInfo[i].frequency = from->frequency;
        m_apInfo[i].level = from->level;
        m_apInfo[i].flags = from->flags;
        m_apInfo[i].ssid = from->ssid;
        add_item_wifi_ap_info(i);
    }
    // Keeps the selection across rebuilds: -1 becomes 0, and a row past the new end moves to the
    // last one; for example, row 7 with 5 networks selects row 4.
    if (m_currentRow < n)
        list_widget()->setCurrentRow(m_currentRow < 0 ? 0 : m_currentRow);
    else
        list_widget()->setCurrentRow(n - 1);
    m_currentRow = list_widget()->currentRow();
}

void ombra_wifi_network::add_item_wifi_ap_info(int i)
{
    auto* item = new QListWidgetItem(list_widget());
    item->setSizeHint(kRowSize);
    const wifi_info_s& ap = m_apInfo[i];
    // Requiring both stored ids to be non-empty marks a row only while the remote has a current
    // network.
    const bool current =
        is_current(ap) && !m_sharing->current_bssid.isEmpty() && !m_sharing->current_ssid.isEmpty();
    list_widget()->setItemWidget(item, new list_wifi_item(QPixmap(level_picture(ap.level)),
                                                          shown_network_name(ap.ssid), current, this));
}

void ombra_wifi_network::slot_item_changed(int row)
{
    APP_LOG << row;
    m_currentRow = row;
}

void ombra_wifi_network::slot_item_clicked(int row)
{
    // The row must exist both in the list and in m_apInfo.
    if (row < 0 || row >= list_widget()->count() || row >= kRows)
        return;
    const wifi_info_s& ap = m_apInfo[row];
    APP_LOG << "picked" << logged_name(ap.ssid);
    // Picking the network already joined does nothing.
    if (is_current(ap))
        return;
    // Set first: slot_stopGetWifiScan and the keyboard both read target_ssid later.
    m_sharing->target_ssid = ap.ssid;
    if (!m_wifi->isNewSsid2(m_sharing->target_ssid)) {
        // A remembered network is joined once no scan runs any more.
        m_wifi->m_stopScanRequest = true;
        emit sig_start_loading_timer();
        start_loading_timer();
        return;
    }
    m_virtualKeyboard->show();
    m_virtualKeyboard->raise();
    m_virtualKeyboard->activateWindow();
}

void ombra_wifi_network::slot_stopGetWifiScan()
{
    APP_LOG << "scan stopped";
    // Acts only while the page is up and for a remembered target; the join to a new network is
    // started by the keyboard's enter key.
    if (!isVisible() || m_wifi->isNewSsid2(m_sharing->target_ssid))
        return;
    emit sig_stop_loading_timer();
    stop_loading_timer();
    // The same steps as the keyboard's enter key: stop the camera's timer and clear its memory,
    // point the manager at the target, leave the current network, set the camera's password from
    // the remembered key, then join.
    m_camera->timerStop();
    m_camera->clrMem();
    m_wifi->m_ssid = m_sharing->target_ssid;
    m_wifi->disconnectWifi();
    m_camera->setPassword(m_wifi->getPasswordBySsid(m_sharing->target_ssid));
    m_wifi->connectWifi(10);
    // Reason 1 makes the settings root show the connection screen.
    m_closeReason = 1;
    close();
}

void ombra_wifi_network::slot_hide_virtual_keyboard()
{
    APP_LOG << "keyboard result" << m_virtualKeyboard->m_result;
    // Hidden with the page: the page's own close reason stands.
    if (!isVisible())
        return;
    // A nonzero result means enter started a join; otherwise the user backed out and scanning
    // starts again.
    if (m_virtualKeyboard->m_result != 0) {
        m_closeReason = 1;
        close();
        return;
    }
    m_sharing->start_wifi_ap_scan();
}

void ombra_wifi_network::slot_menu_exited()
{
    APP_LOG;
    // Reason 0: the user left, and no connection screen follows.
    m_closeReason = 0;
    close();
}
