#include "msg_popup.h"

#include "app_log.h"
#include "camera.h"
#include "overlay_support.h"
#include "sharing.h"
#include "text_fit.h"
#include "thumbnaildata.h"
#include "ui_msg_popup.h"
#include "wifi.h"

#include <QKeyEvent>
#include <QTimer>

const char* const msg_popup::kVersion = "1.3.0";
const char* const msg_popup::kBuild = "574";

namespace {

const QString kPictures = QStringLiteral(":/msg_popup/resource/msg_popup/");

// The size of the network's name in the reconnect question, as its form sets it.
const int kNamePoints = 28;

// What accepting a type does.
enum class accept_kind {
    none,          // one-button types: no accept button
    retry,         // result 1
    delete_files,  // the playback delete record
    delete_card,   // "DELETE" with the value, then waits for the card counters
    reset,         // "RESET" with the value
};

// One popup type: its background, its second button and what accepting it
// does.  One table serves the look and the action, so the buttons shown are
// the buttons that act.
struct popup_row {
    int type;
    const char* background;  // null: chosen at show (type 0)
    const char* accept;      // the second button's picture set; null: one OK button
    accept_kind action;
    const char* value;  // "DELETE" or "RESET" value
};

const popup_row kTypes[] = {
    {msg_popup::TYPE_RECONNECT_WIFI, nullptr, "confirm_retry", accept_kind::retry, nullptr},
    {msg_popup::TYPE_PLAYBACK_DELETE, "confirm_bg_playback_delete.png", "confirm_delete",
     accept_kind::delete_files, nullptr},
    {msg_popup::TYPE_DELETE_LAST_FILE, "confirm_bg_delete_last_file.png", "confirm_delete",
     accept_kind::delete_card, "LASTDELETE"},
    {msg_popup::TYPE_DELETE_ALL_FILES, "confirm_bg_delete_all_file.png", "confirm_delete",
     accept_kind::delete_card, "ALLDELETE"},
    {msg_popup::TYPE_PROTUNE_RESET, "confirm_bg_protune_reset.png", "confirm_reset", accept_kind::reset,
     "RESET"},
    {msg_popup::TYPE_VIDEO_RESET, "confirm_bg_protune_reset.png", "confirm_reset", accept_kind::reset,
     "VIDEO-RESET"},
    {msg_popup::TYPE_PHOTO_RESET, "confirm_bg_protune_reset.png", "confirm_reset", accept_kind::reset,
     "PHOTO-RESET"},
    {msg_popup::TYPE_MULTI_RESET, "confirm_bg_protune_reset.png", "confirm_reset", accept_kind::reset,
     "MULTI-RESET"},
    {msg_popup::TYPE_INCORRECT_PASSWORD, "confirm_bg_incorrect_password.png", nullptr, accept_kind::none,
     nullptr},
    {msg_popup::TYPE_SYSTEM_INFORMATION, "confirm_bg_system_information.png", nullptr, accept_kind::none,
     nullptr},
    {msg_popup::TYPE_WIFI_DISCONNECTED, "confirm_bg_disconnect_wifi.png", nullptr, accept_kind::none,
     nullptr},
    {msg_popup::TYPE_DOWNLOAD_FAILED, "confirm_bg_download_fail.png", nullptr, accept_kind::none, nullptr},
    {msg_popup::TYPE_NO_SD_CARD, "confirm_bg_no_sd_card.png", nullptr, accept_kind::none, nullptr},
    {msg_popup::TYPE_LOOPING_NOT_SUPPORTED, "confirm_bg_looping_not_support.png", nullptr, accept_kind::none,
     nullptr},
};

const popup_row* rowOf(int type)
{
    for (const popup_row& row : kTypes) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

QString pictureSet(const char* set)
{
    return overlay::picture_set_sheet(kPictures + QLatin1String(set));
}

// The status table's card counters, in the order the pop-up keeps them.
const int kCounters[4] = {camera::TAP_REMAINING_VIDEO, camera::TAP_REMAINING_PHOTOS, camera::TAP_VIDEO_COUNT,
                          camera::TAP_PHOTO_COUNT};

QString entry(const QList<QString>& list, int i)
{
    return list.value(i);
}

}  // namespace

msg_popup::msg_popup(QWidget* parent, sharing* share)
    : QWidget(parent, Qt::FramelessWindowHint),
      m_sharing(share),
      m_wifi(share->wifi_manager),
      m_camera(share->cam),
      m_thumbnail_data(share->thumbnail_data),
      m_battery_timer(new QTimer(this)),
      m_delete_timer(new QTimer(this)),
      ui(new Ui::msg_popup)
{
    ui->setupUi(this);
    connect(m_camera, &camera::readycamstatus, this, &msg_popup::slot_cam_status_changed);
    m_battery_timer->setInterval(kBatteryMs);
    connect(m_battery_timer, &QTimer::timeout, this, &msg_popup::slot_ombra_battery_timer);
    m_delete_timer->setInterval(kCloseMs);
    m_delete_timer->setSingleShot(true);
    connect(m_delete_timer, &QTimer::timeout, this, &msg_popup::slot_file_delete);
    setAttribute(Qt::WA_TranslucentBackground);
    // A child of its screen: hidden until asked for, or it would show with
    // its parent.
    hide();
}

msg_popup::~msg_popup()
{
    delete ui;
}

// ---- showing ------------------------------------------------------------------------

void msg_popup::open_type(int type)
{
    popup_type = type;
    if (isHidden()) {
        show();
        raise();
        activateWindow();
        return;
    }
    setVisible(true);
}

void msg_popup::open_type(int type, const QRect& area)
{
    setGeometry(area);
    open_type(type);
}

void msg_popup::setVisible(bool visible)
{
    const bool redraw = visible && isVisible() && popup_type != m_shown_type;
    QWidget::setVisible(visible);
    if (redraw) {
        APP_LOG << "type" << m_shown_type << "becomes" << popup_type;
        begin_showing();
    }
}

void msg_popup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    begin_showing();
}

void msg_popup::begin_showing()
{
    m_counter_wait = false;
    popup_result = RESULT_NONE;
    setStyleSheet_msg_popup();
}

void msg_popup::setStyleSheet_msg_popup()
{
    const popup_row* row = rowOf(popup_type);
    if (!row) {
        // Nothing to draw for an unknown type: the last look stays.
        APP_LOG << "no popup type" << popup_type;
        return;
    }
    m_shown_type = popup_type;
    if (row->background)
        ui->msg_bg->setPixmap(QPixmap(kPictures + QLatin1String(row->background)));
    else
        setStyleSheet_msg_popup_reconnect_wifi();
    const bool question = row->accept != nullptr;
    ui->ctrl_cancel->setVisible(question);
    ui->ctrl_accept->setVisible(question);
    ui->ctrl_ok->setVisible(!question);
    ui->ssid->setVisible(popup_type == TYPE_RECONNECT_WIFI);
    ui->label->setVisible(popup_type == TYPE_SYSTEM_INFORMATION);
    ui->ombra_battery->setVisible(popup_type == TYPE_SYSTEM_INFORMATION);
    if (m_battery_timer->isActive() && popup_type != TYPE_SYSTEM_INFORMATION)
        m_battery_timer->stop();
    if (question) {
        ui->ctrl_cancel->setStyleSheet(pictureSet("confirm_cancel"));
        ui->ctrl_accept->setStyleSheet(pictureSet(row->accept));
        // The network's name is shown as the text it is (the label takes
        // plain text only): a name is never markup.  A long one is drawn
        // smaller or shortened in the middle rather than cut at the edge.
        if (popup_type == TYPE_RECONNECT_WIFI)
            text_fit::fit_outside_text(ui->ssid, m_sharing->current_ssid, kNamePoints);
        ui->ctrl_cancel->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString ok = kPictures + QLatin1String("confirm_ok_");
    ui->ctrl_ok->setStyleSheet(overlay::button_sheet(
        ok + QLatin1String("normal.png"), ok + QLatin1String("normal.png"), ok + QLatin1String("press.png")));
    ui->ctrl_ok->setFocus(Qt::OtherFocusReason);
    if (popup_type == TYPE_SYSTEM_INFORMATION) {
        set_battery_picture();
        m_battery_timer->start();
        ui->label->setText(QStringLiteral("Version %1 (build %2)\nMAC - %3")
                               .arg(QLatin1String(kVersion), QLatin1String(kBuild), m_wifi->m_wifiMac));
    }
}

void msg_popup::setStyleSheet_msg_popup_reconnect_wifi()
{
    ui->msg_bg->setPixmap(QPixmap(
        kPictures + (m_sharing->reconnect_mode ? QLatin1String("confirm_bg_reconnect_wifi_enable.png")
                                               : QLatin1String("confirm_bg_reconnect_wifi_disable.png"))));
}

void msg_popup::set_battery_picture()
{
    const int level = m_sharing->get_ombra_battery();
    if (level < 0) {
        ui->ombra_battery->clear();
        return;
    }
    ui->ombra_battery->setPixmap(
        QPixmap(QString::asprintf(":/preview/resource/preview/preview_ombra_bat_lv%01d.png", level)));
}

void msg_popup::slot_ombra_battery_timer()
{
    set_battery_picture();
}

void msg_popup::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_battery_timer->isActive())
        m_battery_timer->stop();
    // Hidden before the deletion began: it never begins.
    if (m_delete_timer->isActive()) {
        APP_LOG << "hidden before the deletion began: nothing deleted";
        m_delete_timer->stop();
    }
    emit sig_hide_msg_popup();
}

void msg_popup::close_later(int ms)
{
    QTimer::singleShot(ms, this, &QWidget::close);
}

// ---- keys and touches ------------------------------------------------------------------

void msg_popup::stop_reconnecting()
{
    m_sharing->reconnect_mode = false;
    emit sig_disconnect_wifi();
    setStyleSheet_msg_popup_reconnect_wifi();
}

void msg_popup::keyPressEvent(QKeyEvent* event)
{
    handle_key(event);
}

void msg_popup::keyReleaseEvent(QKeyEvent* event)
{
    handle_key(event);
}

void msg_popup::handle_key(QKeyEvent* event)
{
    // While files are being deleted the pop-up cannot be closed: its result
    // must say what the deletion did.
    if (m_deleting) {
        event->accept();
        return;
    }
    const bool handled = overlay::button_keys(
        this, event,
        [this] {
            if (popup_type == TYPE_RECONNECT_WIFI && m_sharing->reconnect_mode)
                stop_reconnecting();
            // A question's two buttons take turns; a notice has one.
            if (popup_type >= TYPE_RECONNECT_WIFI && popup_type <= TYPE_MULTI_RESET)
                overlay::focus_next_enabled({ui->ctrl_cancel, ui->ctrl_accept});
        },
        [this] {
            if (popup_type == TYPE_RECONNECT_WIFI)
                m_sharing->reconnect_mode = false;
            popup_result = RESULT_CANCELLED;
            close();
        });
    if (!handled)
        event->ignore();
}

void msg_popup::mousePressEvent(QMouseEvent* event)
{
    // The pop-up covers its owner: a touch beside its buttons ends here.
    event->accept();
}

void msg_popup::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (popup_type == TYPE_RECONNECT_WIFI && m_sharing->reconnect_mode)
        stop_reconnecting();
}

// ---- buttons --------------------------------------------------------------------------

void msg_popup::on_ctrl_cancel_clicked()
{
    APP_LOG << "cancel, type" << popup_type;
    if (popup_type == TYPE_RECONNECT_WIFI)
        m_sharing->reconnect_mode = false;
    popup_result = RESULT_CANCELLED;
    close_later(kCloseMs);
}

void msg_popup::on_ctrl_accept_clicked()
{
    APP_LOG << "accept, type" << popup_type;
    const popup_row* row = rowOf(popup_type);
    if (!row)
        return;
    switch (row->action) {
        case accept_kind::none:
            return;
        case accept_kind::retry:
            popup_result = RESULT_ACCEPTED;
            close_later(kCloseMs);
            return;
        case accept_kind::delete_files:
            show_progress();
            m_delete_timer->start();
            return;
        case accept_kind::delete_card:
            delete_from_card(row->value);
            return;
        case accept_kind::reset:
            m_camera->setCmdQueueData(QStringLiteral("RESET,") + QLatin1String(row->value));
            close_later(kCloseMs);
            return;
    }
}

void msg_popup::on_ctrl_ok_clicked()
{
    APP_LOG << "ok, type" << popup_type;
    if (popup_type == TYPE_WIFI_DISCONNECTED && m_wifi->m_wifiStatus < 0) {
        m_sharing->reconnect_requested = true;
        m_wifi->get_network_list();
    }
    close_later(kCloseMs);
}

void msg_popup::show_progress()
{
    ui->msg_bg->setPixmap(QPixmap(kPictures + QLatin1String("delete_progress.png")));
    ui->ctrl_cancel->hide();
    ui->ctrl_accept->hide();
}

// ---- deleting all or the last file on the card -----------------------------------------

void msg_popup::delete_from_card(const char* value)
{
    show_progress();
    const int card = m_camera->getIsSdcardIn();
    if (card != 1 && card != 5) {
        APP_LOG << "no usable card:" << card;
        close_later(kDoneMs);
        return;
    }
    unsigned counters[4];
    for (int i = 0; i < 4; ++i)
        counters[i] = m_camera->getCameraInfo(kCounters[i]);
    // Room for more and not a single file: nothing to delete.
    if (counters[0] != 0 && counters[1] != 0 && counters[2] == 0 && counters[3] == 0) {
        APP_LOG << "the card holds no file";
        close_later(kDoneMs);
        return;
    }
    m_counter_wait = true;
    std::copy(std::begin(counters), std::end(counters), std::begin(m_saved_counters));
    m_camera->setCmdQueueData(QStringLiteral("DELETE,") + QLatin1String(value));
}

void msg_popup::slot_cam_status_changed()
{
    if (!isActiveWindow() || !m_counter_wait)
        return;
    for (int i = 0; i < 4; ++i) {
        if (m_camera->getCameraInfo(kCounters[i]) != m_saved_counters[i]) {
            APP_LOG << "the card changed";
            m_counter_wait = false;
            close_later(kDoneMs);
            return;
        }
    }
}

// ---- deleting media files ----------------------------------------------------------------

// The requests of a deletion, in the order they go, and which of them tell
// the outcome: a file itself does, its companions do not.
struct msg_popup::delete_plan {
    QVector<thumbnaildata::deletion> requests;
    QVector<bool> counted;
    void add(const thumbnaildata::deletion& request, bool counts)
    {
        requests << request;
        counted << counts;
    }
};

void msg_popup::file_delete_single(int i, delete_plan& plan)
{
    const playback_delete_Info& selection = m_sharing->playback_delete_Info_s;
    plan.add(
        thumbnaildata::deletion::file(m_sharing->is_gopro_hero4() ? 1 : 0, selection.camera_password.toUtf8(),
                                      entry(selection.folders, i), entry(selection.names, i)),
        true);
}

void msg_popup::file_delete_split(int i, delete_plan& plan)
{
    const playback_delete_Info& selection = m_sharing->playback_delete_Info_s;
    const QString folder = entry(selection.folders, i);
    const QString file = entry(selection.names, i);
    // The file itself decides the outcome; its companions are best effort.
    plan.add(thumbnaildata::deletion::split(0, folder, file), true);
    if (entry(selection.types, i) != QLatin1String("invalid"))
        plan.add(thumbnaildata::deletion::split(1, folder, file), false);
    if (i >= 0 && i < kMediaPageEntries && selection.loaded[i])
        plan.add(thumbnaildata::deletion::split(2, folder, file), false);
}

void msg_popup::file_delete_group(int i, int j, delete_plan& plan)
{
    const playback_delete_Info& selection = m_sharing->playback_delete_Info_s;
    // The group's member files, in group order (the entry's group list).
    const QString file = i >= 0 && i < kMediaPageEntries ? selection.missing[i].value(j) : QString();
    plan.add(
        thumbnaildata::deletion::file(m_sharing->is_gopro_hero4() ? 1 : 0, selection.camera_password.toUtf8(),
                                      entry(selection.folders, i), file),
        true);
}

void msg_popup::slot_file_delete()
{
    const playback_delete_Info& selection = m_sharing->playback_delete_Info_s;
    const int kind = m_sharing->playback_play_photo_Info_s.delete_kind;
    APP_LOG << "delete kind" << kind << "entries" << selection.selected_count;
    m_failed_deletes = 0;
    m_deleting = true;
    delete_plan plan;
    auto deleteGroup = [this, &selection, &plan](int i) {
        for (int j = 0; j < selection.group_count[i]; ++j)
            file_delete_group(i, j, plan);
    };
    switch (kind) {
        case DELETE_SINGLE:
            file_delete_single(0, plan);
            break;
        case DELETE_SPLIT:
            file_delete_split(0, plan);
            break;
        case DELETE_GROUP:
            deleteGroup(0);
            break;
        case DELETE_SELECTED:
            for (int i = 0; i < selection.selected_count && i < kMediaPageEntries; ++i) {
                if (selection.group_count[i] > 1)
                    deleteGroup(i);
                else if (m_sharing->is_gopro_hero4())
                    file_delete_single(i, plan);
                else if (selection.split[i] != 0)
                    file_delete_split(i, plan);
                else
                    file_delete_single(i, plan);
            }
            break;
        default:
            APP_LOG << "no such delete kind";
            ++m_failed_deletes;
            break;
    }
    // The requests go one after another while the event loop runs; the
    // marker file stands until the last has ended.
    const QVector<bool> counted = plan.counted;
    m_thumbnail_data->deleteFiles(
        plan.requests, this,
        [this, counted](const QVector<int>& results) {
            for (int i = 0; i < results.size(); ++i) {
                if (counted.value(i) && results.at(i) != 0)
                    ++m_failed_deletes;
            }
            m_deleting = false;
            APP_LOG << "deletion ended," << m_failed_deletes << "failed";
            popup_result = m_failed_deletes == 0 ? RESULT_ACCEPTED : RESULT_DELETE_FAILED;
            close_later(kDoneMs);
        },
        thumbnaildata::Marked);
}

bool msg_popup::deletion_ran() const
{
    return popup_result == RESULT_ACCEPTED || popup_result == RESULT_DELETE_FAILED;
}

bool msg_popup::deletion_pending() const
{
    return m_delete_timer->isActive();
}
