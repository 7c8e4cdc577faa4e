/*
 * A paged grid of the camera's media thumbnails, with buttons for previous and next page,
 * select/delete and exit/cancel. Each page that arrives in slot_get_folders fills
 * current_media_page and starts one download per cell on the downloader's numbered channels.
 * thumbnail_done decodes each result, marks its cell and counts it through
 * check_download_complete, until every cell is in or the download-check timer cuts the page off.
 * Clicking a cell opens the video screen or the photo viewer. Their hides, the delete pop-up,
 * recording and card changes come back here as refresh() calls. The reload reason passed with each
 * refresh picks the cell selected afterwards.
 */
#include "playback_thumbnail.h"

#include "app_log.h"
#include "camera.h"
#include "file_downloader.h"
#include "list_thumbnail_item.h"
#include "loading_animation.h"
#include "msg_popup.h"
#include "playback_play_photo.h"
#include "playback_standby.h"
#include "playback_support.h"
#include "recording_msg.h"
#include "sharing.h"
#include "thumbnail_list_widget.h"
#include "thumbnaildata.h"
#include "ui_playback_thumbnail.h"
#include "wifi.h"

#include <QKeyEvent>
#include <QListWidgetItem>
#include <QPainter>
#include <QTimer>

using namespace playback;

namespace {

// kNotLoaded is scaled into every cell that is still waiting. The large version stands in on the
// video screen for a video whose thumbnail did not load.
const QString kNotLoaded = QStringLiteral(":/playback/resource/playback/thumbnail_not_loaded.png");
const QString kNotLoadedLarge = QStringLiteral(":/playback/resource/playback/thumbnail_not_loaded_large.png");
const QString kNoMedia = QStringLiteral(":/playback/resource/playback/msg_no_media.png");
const QString kNoCard = QStringLiteral(":/playback/resource/playback/msg_no_card.png");

// Only the selected cell is drawn with a frame, a 5-pixel border. The grid and its cells paint no
// background, so the dialog's black fill shows through.
const QString kGridStyle = QStringLiteral(
    "thumbnail_list_widget {   border: none;   outline: none;   background: transparent;}"
    "thumbnail_list_widget::item {   border: none;   outline: none;   background: transparent;}"
    "thumbnail_list_widget::item::selected {   border: 5px solid rgb(215, 67, 0);   outline: none;   "
    "background: transparent;}");

// Catalogue states.
enum { kStateFirst = 1, kStatePrev = 2, kStateNext = 3, kStateReload = 6 };

}  // namespace

// The constructor reads cam, thumbnail_data and file_downloader from sharing, so these must exist
// before the screen is built. The children and timers have this dialog as parent; only ui is
// deleted by hand.
playback_thumbnail::playback_thumbnail(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_sharing(share),
      m_camera(share->cam),
      m_thumbnail_data(share->thumbnail_data),
      m_downloader(share->file_downloader),
      m_download_check_timer(new QTimer(this)),
      m_page_wait_timer(new QTimer(this)),
      ui(new Ui::playback_thumbnail)
{
    Q_INIT_RESOURCE(playback_resources);
    ui->setupUi(this);
    setObjectName(QStringLiteral("playback_thumbnail"));
    QPalette black = palette();
    black.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    // Both viewers and both pop-ups are built once and reused: they are shown over this screen
    // when needed and hidden again.
    m_standby = new playback_standby(this, share);
    m_play_photo = new playback_play_photo(this, share);
    m_msg_popup = new msg_popup(this, share);
    m_msg_popup->hide();
    m_recording_msg = new recording_msg(this);
    m_recording_msg->hide();

    // The placeholder is drawn a little wider than a cell's picture: scaled
    // once here, the cells of every page show it as it is.  Laid on the
    // screen's black, as a cell shows it, it has no transparency left, and
    // nothing beneath a cell's picture needs painting.
    QImage notLoaded(list_thumbnail_item::kPictureWidth, list_thumbnail_item::kPictureHeight,
                     QImage::Format_RGB32);
    notLoaded.fill(Qt::black);
    {
        QPainter painter(&notLoaded);
        painter.drawPixmap(
            0, 0,
            QPixmap(kNotLoaded).scaled(notLoaded.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    m_not_loaded = QPixmap::fromImage(notLoaded);

    // Both timers are single-shot. The download check ends the wait for a page whose thumbnails do
    // not all arrive. The page wait ends loading when no page arrives at all.
    m_download_check_timer->setInterval(kDownloadCheckMs);
    m_download_check_timer->setSingleShot(true);
    m_page_wait_timer->setInterval(kPageWaitMs);
    m_page_wait_timer->setSingleShot(true);

    thumbnail_list_widget* grid = ui->list_widget;
    grid->setStyleSheet(kGridStyle);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    connect(m_download_check_timer, &QTimer::timeout, this, &playback_thumbnail::slot_download_check_timer);
    connect(m_page_wait_timer, &QTimer::timeout, this, &playback_thumbnail::slot_page_wait_timeout);
    connect(m_camera, &camera::sig_start_record, this, &playback_thumbnail::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, this, &playback_thumbnail::slot_stop_record);
    connect(m_thumbnail_data, &thumbnaildata::sig_get_folders, this, &playback_thumbnail::slot_get_folders);
    // Each cell row has its own download channel and its own completion signal, numbered 1 to 6
    // for rows 0 to 5.
    connect(m_downloader, &File_Downloader::sig_file_download_complete1, this,
            &playback_thumbnail::slot_file_download_complete1);
    connect(m_downloader, &File_Downloader::sig_file_download_complete2, this,
            &playback_thumbnail::slot_file_download_complete2);
    connect(m_downloader, &File_Downloader::sig_file_download_complete3, this,
            &playback_thumbnail::slot_file_download_complete3);
    connect(m_downloader, &File_Downloader::sig_file_download_complete4, this,
            &playback_thumbnail::slot_file_download_complete4);
    connect(m_downloader, &File_Downloader::sig_file_download_complete5, this,
            &playback_thumbnail::slot_file_download_complete5);
    connect(m_downloader, &File_Downloader::sig_file_download_complete6, this,
            &playback_thumbnail::slot_file_download_complete6);
    connect(m_downloader, &File_Downloader::sig_file_download_restart, this,
            &playback_thumbnail::slot_file_download_restart);
    connect(m_standby, &playback_standby::sig_hide_playback_standby, this,
            &playback_thumbnail::slot_hide_playback_standby);
    connect(m_play_photo, &playback_play_photo::sig_hide_playback_play_photo, this,
            &playback_thumbnail::slot_hide_playback_play_photo);
    connect(m_msg_popup, &msg_popup::sig_hide_msg_popup, this, &playback_thumbnail::slot_hide_msg_popup);
    connect(grid, &thumbnail_list_widget::sig_item_clicked, this, &playback_thumbnail::slot_item_clicked);
    connect(grid, &thumbnail_list_widget::sig_item_changed, this, &playback_thumbnail::slot_item_changed);
    // Every place that starts or stops the loading animation, the download check, the pop-up or
    // the recording notice also emits the matching signal, so the grid widget hears about each
    // change.
    connect(this, &playback_thumbnail::sig_start_loading_timer, grid,
            &thumbnail_list_widget::slot_start_loading_timer);
    connect(this, &playback_thumbnail::sig_stop_loading_timer, grid,
            &thumbnail_list_widget::slot_stop_loading_timer);
    connect(this, &playback_thumbnail::sig_start_download_check_timer, grid,
            &thumbnail_list_widget::slot_start_download_check_timer);
    connect(this, &playback_thumbnail::sig_stop_download_check_timer, grid,
            &thumbnail_list_widget::slot_stop_download_check_timer);
    connect(this, &playback_thumbnail::sig_show_msg_popup, grid, &thumbnail_list_widget::slot_show_msg_popup);
    connect(this, &playback_thumbnail::sig_hide_msg_popup, grid, &thumbnail_list_widget::slot_hide_msg_popup);
    connect(this, &playback_thumbnail::sig_show_recording_msg, grid,
            &thumbnail_list_widget::slot_show_recording_msg);
    connect(this, &playback_thumbnail::sig_hide_recording_msg, grid,
            &thumbnail_list_widget::slot_hide_recording_msg);

    for (QWidget* w :
         {static_cast<QWidget*>(ui->loading_ani), static_cast<QWidget*>(ui->ctrl_prev),
          static_cast<QWidget*>(ui->page_count), static_cast<QWidget*>(ui->ctrl_next),
          static_cast<QWidget*>(ui->ctrl_select_delete), static_cast<QWidget*>(ui->ctrl_exit_cancel)})
        w->setAttribute(Qt::WA_TranslucentBackground);
    ui->ctrl_prev->setStyleSheet(button_style(QStringLiteral("prev"), true));
    ui->ctrl_next->setStyleSheet(button_style(QStringLiteral("next"), true));
    ui->ctrl_select_delete->setStyleSheet(button_style(QStringLiteral("select"), true));
    ui->ctrl_exit_cancel->setStyleSheet(button_style(QStringLiteral("exit"), false));
    // The animation starts hidden; start_loading_ani_timer shows it and starts it.
    m_loading = new loading_animation(ui->loading_ani, {ui->loading_ani}, 0, this);
    m_loading->set_visible(false);
    ui->msg_label->hide();
}

playback_thumbnail::~playback_thumbnail()
{
    delete ui;
}

thumbnail_list_widget* playback_thumbnail::list_widget() const
{
    return ui->list_widget;
}

list_thumbnail_item* playback_thumbnail::cell(int row) const
{
    QListWidgetItem* item = ui->list_widget->item(row);
    return item ? qobject_cast<list_thumbnail_item*>(ui->list_widget->itemWidget(item)) : nullptr;
}

bool playback_thumbnail::loading() const
{
    return m_loading->running();
}

bool playback_thumbnail::download_checking() const
{
    return m_download_check_timer->isActive();
}

bool playback_thumbnail::is_idle() const
{
    // Page buttons, cell clicks and most keys act only in this state: no page loading, no
    // thumbnails awaited, and neither the pop-up nor the recording notice up.
    return !loading() && !download_checking() && m_msg_popup->isHidden() && m_recording_msg->isHidden();
}

// ---- showing and hiding ------------------------------------------------------

void playback_thumbnail::showEvent(QShowEvent* event)
{
    // playback_active stays true while the screen is up; hideEvent clears it.
    m_sharing->playback_play_video_Info_s.playback_active = true;
    // The grid is first told that nothing is running. If a recording is already going on, the
    // notice is then raised again at once.
    emit sig_stop_loading_timer();
    emit sig_stop_download_check_timer();
    emit sig_hide_msg_popup();
    emit sig_hide_recording_msg();
    QDialog::showEvent(event);
    if (m_camera->getIsRecording() == QLatin1String("O"))
        slot_start_record();
    ui->msg_label->hide();
    start_loading_ani_timer();
    // This allows a single restart per showing: the first downloader restart after show reloads
    // page 0, and any later ones are ignored.
    m_restart_pending = true;
    // The card state is remembered so that slot_sd_status_is_changed can tell a card put back in
    // from a card that stayed in.
    m_sd_status = m_camera->getIsSdcardIn();
    // Reason 1 makes check_download_complete select the first cell of the page that comes.
    m_reload_reason = 1;
    request_state(kStateFirst);
    empty_grid();
    ui->list_widget->setFocus();
    ui->page_count->setText(QStringLiteral("----"));
    m_select_mode = false;
    ui->ctrl_select_delete->setStyleSheet(button_style(QStringLiteral("select"), true));
    ui->ctrl_exit_cancel->setStyleSheet(button_style(QStringLiteral("exit"), false));
    // No cell starts out marked, because select mode is left on every show.
    for (bool& check : m_check)
        check = false;
    m_sharing->playback_delete_Info_s.camera_password = m_sharing->wifi_manager->getCurrentSSID_PW();
}

void playback_thumbnail::hideEvent(QHideEvent* event)
{
    // A page asked for and not yet come is for nobody now.
    m_thumbnail_data->dropRequests();
    // Viewers, pop-ups, animation and timers are closed first, so nothing is left to react once
    // the screen is gone.
    close_active_window();
    QDialog::hideEvent(event);
    m_sharing->playback_play_video_Info_s.playback_active = false;
    emit sig_hide_playback_thumbnail();
}

void playback_thumbnail::close_active_window()
{
    // Each part is stopped only when it is running, and only then is its grid signal sent. This
    // way the grid never receives a stop for something that was never started.
    if (m_standby->isVisible())
        m_standby->hide();
    if (m_play_photo->isVisible())
        m_play_photo->hide();
    if (m_msg_popup->isVisible()) {
        m_msg_popup->hide();
        emit sig_hide_msg_popup();
    }
    if (hide_recording_notice(m_recording_msg))
        emit sig_hide_recording_msg();
    if (m_loading->running()) {
        m_loading->stop();
        emit sig_stop_loading_timer();
    }
    if (m_download_check_timer->isActive()) {
        m_download_check_timer->stop();
        emit sig_stop_download_check_timer();
    }
    // Stopping an inactive QTimer has no effect, so the page wait needs no check.
    m_page_wait_timer->stop();
}

// ---- loading animation -------------------------------------------------------

void playback_thumbnail::start_loading_ani_timer()
{
    m_loading->start_shown();
    emit sig_start_loading_timer();
}

void playback_thumbnail::stop_loading_ani_timer()
{
    m_loading->stop();
    emit sig_stop_loading_timer();
}

// ---- pages -----------------------------------------------------------------

void playback_thumbnail::request_state(int state)
{
    // Every request ends the loading state at the latest after the page
    // wait, whether or not its page ever reaches this screen.
    m_page_wait_timer->start();
    m_thumbnail_data->setcurrState(state, QString());
}

void playback_thumbnail::refresh(int reason, int page)
{
    // The reason is stored for check_download_complete. Reason 0 or 1 selects the first cell; any
    // other reason restores m_sel_row, or the last cell when the page was emptied.
    m_reload_reason = reason;
    start_loading_ani_timer();
    m_thumbnail_data->setselIndex(page);
    request_state(kStateReload);
}

void playback_thumbnail::refresh_after_delete(int deleted)
{
    m_reload_reason = 3;
    const int page = m_sharing->current_media_page.curr_page;
    // Example: on curr_page 2 with 4 cells shown, deleting all 4 empties the page, so page index 1
    // is reloaded with its last cell selected. Deleting 1 of the 4 reloads index 2 and keeps the
    // selected row.
    if (ui->list_widget->count() == deleted) {
        m_page_emptied = true;
        // Pages 0 and 1 both fall back to index 0; from index 2 onward the reload steps back one
        // page.
        refresh(3, page < 2 ? 0 : page - 1);
    } else {
        m_sel_row = ui->list_widget->currentRow();
        refresh(3, page);
    }
}

void playback_thumbnail::refresh_same_page()
{
    // A file the camera kept shows where it was.
    m_sel_row = ui->list_widget->currentRow();
    refresh(3, m_sharing->current_media_page.curr_page);
}

void playback_thumbnail::slot_page_wait_timeout()
{
    APP_LOG << "no page arrived; loading ends";
    // Without this cut-off, a request the camera never answers would leave loading() true and
    // is_idle() false, and every button would stay blocked.
    if (loading())
        stop_loading_ani_timer();
    m_reload_reason = 0;
}

void playback_thumbnail::empty_grid()
{
    ui->list_widget->clear();
    forget_cells();
}

void playback_thumbnail::forget_cells()
{
    // With no current row, no cell shows a frame while the new page fills in.
    ui->list_widget->setCurrentRow(-1);
    ui->list_widget->clearSelection();
    // A page rebuilt: what was openable or marked belonged to the old cells.
    for (int i = 0; i < kCells; ++i) {
        m_openable[i] = false;
        m_check[i] = false;
    }
}

void playback_thumbnail::set_cells(int count)
{
    // The cells of the last page are used again, each as a new one shows:
    // making, styling and dropping six widgets took most of the time from
    // a page's arrival to its thumbnails on the screen.
    QListWidget* grid = ui->list_widget;
    // Surplus cells from a longer page are removed from the end. takeItem hands the item back to
    // the caller, so it is deleted here.
    while (grid->count() > count)
        delete grid->takeItem(grid->count() - 1);
    for (int i = 0; i < grid->count(); ++i) {
        // Cells that are kept are reset to the placeholder, so no picture from the old page stays
        // on screen.
        if (list_thumbnail_item* item = cell(i))
            item->reset(m_not_loaded);
    }
    while (grid->count() < count) {
        auto* item = new QListWidgetItem(grid);
        item->setSizeHint(QSize(thumbnail_list_widget::kCellWidth, thumbnail_list_widget::kCellHeight));
        // setItemWidget gives the new cell widget to the list, which then owns it.
        grid->setItemWidget(item, new list_thumbnail_item(m_not_loaded));
    }
    grid->scrollToTop();
}

void playback_thumbnail::set_counter_page()
{
    const media_page& page = m_sharing->current_media_page;
    // Example: curr_page 0 of total_page 12 shows "0001", "/" and "0012" on three lines, because
    // curr_page counts from zero.
    ui->page_count->setText(QString::asprintf("%04d\n/\n%04d", page.curr_page + 1, page.total_page));
}

void playback_thumbnail::set_page_buttons_enabled(bool enabled)
{
    // The exit button is left out, so the user can always leave the screen.
    ui->ctrl_prev->setEnabled(enabled);
    ui->ctrl_next->setEnabled(enabled);
    ui->ctrl_select_delete->setEnabled(enabled);
}

void playback_thumbnail::no_content(const QString& picture)
{
    ui->msg_label->setPixmap(QPixmap(picture));
    ui->msg_label->show();
    empty_grid();
    ui->page_count->setText(QStringLiteral("----"));
    // Focus goes to exit, the one bar button that set_page_buttons_enabled never disables.
    ui->ctrl_exit_cancel->setFocus();
}

void playback_thumbnail::slot_get_folders(int, pageDoc* page)
{
    // A page is taken whenever the screen is up, also behind a viewer: a
    // page dropped here would leave the loading state on for good.
    if (!isVisible() || !page)
        return;
    // The page has arrived, so the no-page cut-off is not needed any more.
    m_page_wait_timer->stop();
    media_page& shared = m_sharing->current_media_page;
    shared.copy_from(page->record());
    // No cell counts as loaded until thumbnail_done has set its flag.
    for (bool& loaded : shared.mediaInfo.loaded)
        loaded = false;
    m_downloader->download_1to9_new_page();
    // The thumbnails are asked for first: the camera sends them while the
    // screen is set for the page, and a completion reaches its cell only
    // through the event loop, once the cells are ready.
    const int count = shared.total_page < 1 ? 0 : qBound(0, shared.mediaInfo.media_count, kCells);
    for (int i = 0; i < count; ++i)
        download_thumbnail_image(i);
    // The page list is in, so the animation stops here. It starts again below while the thumbnails
    // come, or stays off when there is no content.
    stop_loading_ani_timer();
    if (m_download_check_timer->isActive()) {
        m_download_check_timer->stop();
        emit sig_stop_download_check_timer();
    }
    // The completion count is zeroed before any cell exists; thumbnail_done ignores completions
    // for rows without a cell.
    m_done_count = 0;
    forget_cells();
    ui->list_widget->clearFocus();

    // No pages at all: select mode is left if it was on, the page buttons go off, and the no-media
    // picture is shown.
    if (shared.total_page < 1) {
        if (!m_select_mode)
            set_page_buttons_enabled(false);
        else
            on_ctrl_exit_cancel_clicked();
        set_page_buttons_enabled(false);
        no_content(kNoMedia);
        m_reload_reason = 0;
        return;
    }
    ui->msg_label->hide();
    start_loading_ani_timer();
    // If not every thumbnail arrives within kDownloadCheckMs, slot_download_check_timer ends the
    // wait.
    m_download_check_timer->start();
    emit sig_start_download_check_timer();
    // Select mode keeps the page buttons off and shows a mark count of 0, since forget_cells has
    // just cleared every mark.
    if (!m_select_mode) {
        set_page_buttons_enabled(true);
        set_counter_page();
    } else {
        set_page_buttons_enabled(false);
        ui->page_count->setText(QStringLiteral("0\nFiles"));
    }
    set_cells(count);
    // A page without entries has nothing to wait for.
    if (count == 0)
        check_download_complete();
}

void playback_thumbnail::download_thumbnail_image(int row)
{
    const mediaEntry& entry = m_sharing->current_media_page.mediaInfo.entry[row];
    // Tolerant mode lets QUrl correct common errors in the built address, such as unencoded
    // spaces, instead of rejecting it.
    const QUrl url(m_thumbnail_data->getcurrURL(entry.media_folder, entry.media_name), QUrl::TolerantMode);
    // Rows without a channel of their own are not requested.
    switch (row) {
        case 0:
            m_downloader->file_download1(url);
            break;
        case 1:
            m_downloader->file_download2(url);
            break;
        case 2:
            m_downloader->file_download3(url);
            break;
        case 3:
            m_downloader->file_download4(url);
            break;
        case 4:
            m_downloader->file_download5(url);
            break;
        case 5:
            m_downloader->file_download6(url);
            break;
        default:
            break;
    }
}

void playback_thumbnail::slot_file_download_complete1(bool result)
{
    // complete1 to complete6 map onto rows 0 to 5.
    thumbnail_done(0, result);
}
void playback_thumbnail::slot_file_download_complete2(bool result)
{
    thumbnail_done(1, result);
}
void playback_thumbnail::slot_file_download_complete3(bool result)
{
    thumbnail_done(2, result);
}
void playback_thumbnail::slot_file_download_complete4(bool result)
{
    thumbnail_done(3, result);
}
void playback_thumbnail::slot_file_download_complete5(bool result)
{
    thumbnail_done(4, result);
}
void playback_thumbnail::slot_file_download_complete6(bool result)
{
    thumbnail_done(5, result);
}

void playback_thumbnail::thumbnail_done(int row, bool result)
{
    list_thumbnail_item* item = cell(row);
    // Completions for cells this page does not have (the grid was emptied
    // meanwhile) have nothing to fill and nothing to count.
    if (!item)
        return;
    // The flag is set from the transfer result here and cleared again below if the picture does
    // not decode.
    m_sharing->current_media_page.mediaInfo.loaded[row] = result;
    QByteArray body;
    // Each row reads its own channel's buffer; the default branch serves row 5.
    switch (row) {
        case 0:
            body = m_downloader->downloaded_data1();
            break;
        case 1:
            body = m_downloader->downloaded_data2();
            break;
        case 2:
            body = m_downloader->downloaded_data3();
            break;
        case 3:
            body = m_downloader->downloaded_data4();
            break;
        case 4:
            body = m_downloader->downloaded_data5();
            break;
        default:
            body = m_downloader->downloaded_data6();
            break;
    }
    // A failed decode is stored as a null pixmap, and the tests below treat that the same as a
    // failed download.
    m_thumbnail[row] = decode_camera_picture(body);
    const mediaEntry& entry = m_sharing->current_media_page.mediaInfo.entry[row];
    const QString& type = entry.media_type;
    // A reply that does not decode counts as a failed download.
    const bool ok = result && !m_thumbnail[row].isNull();
    if (!ok) {
        m_sharing->current_media_page.mediaInfo.loaded[row] = false;
        // A video without a picture can still be opened: the video screen shows the large
        // placeholder instead. Other types without a picture cannot be opened.
        if (type == QLatin1String("video")) {
            item->set_file_type(list_thumbnail_item::TYPE_VIDEO_NO_THUMBNAIL, 0);
            m_openable[row] = true;
        } else {
            item->set_file_type(list_thumbnail_item::TYPE_NOT_SUPPORTED, 0);
            m_openable[row] = false;
        }
    } else if (type == QLatin1String("invalid")) {
        item->set_file_type(list_thumbnail_item::TYPE_NOT_SUPPORTED, 0);
        m_openable[row] = false;
    } else {
        // A type string not listed below keeps its picture without a type mark and still counts as
        // openable.
        item->set_thumbnail_image(m_thumbnail[row]);
        if (type == QLatin1String("video"))
            item->set_file_type(list_thumbnail_item::TYPE_VIDEO, 0);
        else if (type == QLatin1String("photo"))
            item->set_file_type(list_thumbnail_item::TYPE_PHOTO, 0);
        else if (type == QLatin1String("burst"))
            item->set_file_type(list_thumbnail_item::TYPE_BURST, entry.media_group_count);
        else if (type == QLatin1String("timelapse"))
            item->set_file_type(list_thumbnail_item::TYPE_TIMELAPSE, entry.media_group_count);
        m_openable[row] = true;
    }
    // Every completion is counted exactly once, whether it succeeded or failed.
    check_download_complete();
}

bool playback_thumbnail::check_download_complete()
{
    // Example: with media_count 4, calls 1 to 3 return false and call 4 finishes the page. A fifth
    // call, from a download completing after the cut-off, returns true at once and changes
    // nothing.
    ++m_done_count;
    const int count = m_sharing->current_media_page.mediaInfo.media_count;
    if (m_done_count < count)
        return false;
    if (m_done_count > count && count > 0)
        return true;  // late completions after a cut-off: the page is done already
    if (loading())
        stop_loading_ani_timer();
    if (m_download_check_timer->isActive()) {
        m_download_check_timer->stop();
        emit sig_stop_download_check_timer();
    }
    const int cells = ui->list_widget->count();
    // Example: with m_sel_row 5 after a reload that now shows 3 cells, the last cell, row 2, is
    // selected.
    if (m_reload_reason == 0 || m_reload_reason == 1) {
        m_sel_row = 0;
        ui->list_widget->setCurrentRow(cells > 0 ? 0 : -1);
    } else if (m_sel_row < cells && !m_page_emptied) {
        ui->list_widget->setCurrentRow(m_sel_row);
    } else {
        ui->list_widget->setCurrentRow(cells - 1);
    }
    // Focus goes to the grid only when it has cells; otherwise it stays where no_content or the
    // buttons put it.
    if (cells > 0)
        ui->list_widget->setFocus();
    m_reload_reason = 0;
    m_page_emptied = false;
    return true;
}

void playback_thumbnail::slot_download_check_timer()
{
    m_download_check_timer->stop();
    emit sig_stop_download_check_timer();
    // The cut-off counts as one completion. If that reaches media_count, the page finishes as
    // usual; otherwise the outstanding downloads are cancelled.
    if (!check_download_complete())
        m_downloader->download_1to9_cancel();
}

void playback_thumbnail::slot_file_download_restart()
{
    if (!m_restart_pending || !isVisible())
        return;
    m_restart_pending = false;
    // Reason 1 with page 0 reloads the first page and selects its first cell.
    refresh(1, 0);
}

void playback_thumbnail::on_ctrl_prev_clicked()
{
    if (!is_idle() || m_sharing->current_media_page.total_page <= 1)
        return;
    // Clearing the row first keeps the old page's selection off the screen while the next page
    // loads. Reason 1 then selects the first cell of the new page.
    ui->list_widget->setCurrentRow(-1);
    m_reload_reason = 1;
    start_loading_ani_timer();
    request_state(kStatePrev);
}

void playback_thumbnail::on_ctrl_next_clicked()
{
    if (!is_idle() || m_sharing->current_media_page.total_page <= 1)
        return;
    ui->list_widget->setCurrentRow(-1);
    m_reload_reason = 1;
    start_loading_ani_timer();
    request_state(kStateNext);
}

void playback_thumbnail::slot_item_changed(int)
{
    // The row is remembered only when the user moves it, that is while the screen is idle and the
    // grid has focus. Row changes made during loads are not recorded.
    if (is_idle() && ui->list_widget->hasFocus())
        m_sel_row = ui->list_widget->currentRow();
}

void playback_thumbnail::slot_item_clicked(int)
{
    if (!is_idle())
        return;
    // The clicked row is taken from the grid's current row, not from the signal's argument.
    const int row = ui->list_widget->currentRow();
    if (row < 0 || row >= ui->list_widget->count())
        return;
    if (m_select_mode) {
        // In select mode a click toggles the cell's mark, and the shared selection is rebuilt from
        // all marked cells.
        m_check[row] = !m_check[row];
        cell(row)->set_check_state(m_check[row]);
        get_select_file_infomation();
        return;
    }
    if (!m_openable[row])
        return;
    const media_page& page = m_sharing->current_media_page;
    // A video opens the video screen with its row and picture, or with the large placeholder when
    // its thumbnail did not load. Every other openable type opens the photo viewer. Each viewer is
    // initialised before it is shown.
    if (page.mediaInfo.entry[row].media_type == QLatin1String("video")) {
        m_sharing->playback_standby_Info_s.index = row;
        m_standby->m_thumbnail_image =
            page.mediaInfo.loaded[row] ? m_thumbnail[row] : QPixmap(kNotLoadedLarge);
        m_standby->init_playback_standby();
        if (m_standby->isHidden()) {
            m_standby->show();
            m_standby->raise();
            m_standby->activateWindow();
        }
    } else {
        m_sharing->playback_play_photo_Info_s.index = row;
        m_play_photo->m_thumbnail_image = m_thumbnail[row];
        m_play_photo->init_playback_play_photo();
        if (m_play_photo->isHidden()) {
            m_play_photo->show();
            m_play_photo->raise();
            m_play_photo->activateWindow();
        }
    }
}

// ---- viewers closed ------------------------------------------------------------

void playback_thumbnail::slot_hide_playback_standby()
{
    if (!isVisible())
        return;
    // The first matching flag wins: a deleted file comes first, then a delete the camera refused,
    // then a recording. A plain close reloads nothing.
    if (m_standby->m_file_deleted)
        refresh_after_delete(1);
    else if (m_standby->m_delete_failed)
        refresh_same_page();
    else if (m_standby->m_record_started || m_sharing->playback_play_video_Info_s.recording_started) {
        m_sel_row = ui->list_widget->currentRow();
        refresh(2, m_sharing->current_media_page.curr_page);
    }
}

void playback_thumbnail::slot_hide_playback_play_photo()
{
    if (!isVisible())
        return;
    // State 1 or 3 reloads the same page, and state 2 reloads as after deleting one file. Any
    // other state reloads only when a recording started.
    switch (m_play_photo->m_delete_state) {
        case 1:
        case 3:
            refresh_same_page();
            break;
        case 2:
            refresh_after_delete(1);
            break;
        default:
            if (m_play_photo->m_record_started) {
                m_sel_row = ui->list_widget->currentRow();
                refresh(2, m_sharing->current_media_page.curr_page);
            }
            break;
    }
}

// ---- card and recording --------------------------------------------------------

void playback_thumbnail::slot_sd_status_is_changed(int sd_status)
{
    APP_LOG << "card state" << sd_status;
    // Card changes are ignored unless the screen is idle and active, and in that case m_sd_status
    // is not updated either.
    if (!is_idle() || !isActiveWindow())
        return;
    if (sd_status != 0) {
        // A card put back after none reloads the first page. A card that stayed in reloads the
        // current page and keeps the row.
        if (m_sd_status == 0)
            refresh(1, 0);
        else {
            m_sel_row = ui->list_widget->currentRow();
            refresh(2, m_sharing->current_media_page.curr_page);
        }
    } else {
        // No card: the cached data is dropped and the no-card picture replaces the grid.
        set_page_buttons_enabled(false);
        m_sel_row = 0;
        m_thumbnail_data->delAll();
        no_content(kNoCard);
    }
    m_sd_status = sd_status;
}

void playback_thumbnail::slot_start_record()
{
    // This acts only while this screen is the active window, and the grid is told only when the
    // notice actually comes up.
    if (!isActiveWindow())
        return;
    if (show_recording_notice(m_recording_msg, this))
        emit sig_show_recording_msg();
}

void playback_thumbnail::slot_stop_record()
{
    if (!isActiveWindow())
        return;
    if (hide_recording_notice(m_recording_msg))
        emit sig_hide_recording_msg();
    // After a recording the current page is reloaded and the selected row is kept.
    m_sel_row = ui->list_widget->currentRow();
    refresh(2, m_sharing->current_media_page.curr_page);
}

// ---- select mode -----------------------------------------------------------------

void playback_thumbnail::set_select_mode_bar()
{
    set_page_buttons_enabled(false);
    ui->ctrl_select_delete->setStyleSheet(button_style(QStringLiteral("delete"), true));
    ui->ctrl_exit_cancel->setStyleSheet(button_style(QStringLiteral("cancel"), false));
    ui->page_count->setText(QStringLiteral("0\nFiles"));
}

void playback_thumbnail::clear_marks()
{
    // Only the cells that exist are unmarked, but every flag up to kCells is cleared.
    for (int i = 0; i < kCells; ++i) {
        m_check[i] = false;
        if (list_thumbnail_item* item = cell(i))
            item->set_check_state(false);
    }
}

void playback_thumbnail::on_ctrl_select_delete_clicked()
{
    if (!is_idle())
        return;
    // The first press only enters select mode. The first cell is selected so that marking can
    // start with the shutter key.
    if (!m_select_mode) {
        m_select_mode = true;
        ui->list_widget->setCurrentRow(ui->list_widget->count() > 0 ? 0 : -1);
        ui->list_widget->setFocus();
        set_select_mode_bar();
        return;
    }
    playback_delete_Info& selection = m_sharing->playback_delete_Info_s;
    // The pop-up is opened only when something is marked.
    if (selection.selected_count > 0) {
        m_sharing->playback_play_photo_Info_s.delete_kind =
            playback_delete_kind_for(selection, m_sharing->is_gopro_hero4());
        m_msg_popup->open_type(msg_popup::TYPE_PLAYBACK_DELETE, rect());
        emit sig_show_msg_popup();
    }
    // The marks on the cells are cleared, but playback_delete_Info_s keeps the selection for the
    // pop-up. slot_hide_msg_popup rebuilds it from the now unmarked cells once the pop-up closes.
    clear_marks();
    set_select_mode_bar();
}

void playback_thumbnail::on_ctrl_exit_cancel_clicked()
{
    if (!is_idle())
        return;
    if (!m_select_mode) {
        // accept() closes the dialog, and hideEvent then shuts everything down.
        accept();
        return;
    }
    m_select_mode = false;
    ui->ctrl_select_delete->setStyleSheet(button_style(QStringLiteral("select"), true));
    ui->ctrl_exit_cancel->setStyleSheet(button_style(QStringLiteral("exit"), false));
    // With no content the bar goes back to exit, but the page buttons stay off.
    if (m_sharing->current_media_page.total_page < 1) {
        set_page_buttons_enabled(false);
        return;
    }
    set_page_buttons_enabled(true);
    clear_marks();
    set_counter_page();
    ui->list_widget->setCurrentRow(ui->list_widget->count() > 0 ? 0 : -1);
    ui->list_widget->setFocus();
}

void playback_thumbnail::get_select_file_infomation()
{
    playback_delete_Info& selection = m_sharing->playback_delete_Info_s;
    const media_info& media = m_sharing->current_media_page.mediaInfo;
    selection.folders.clear();
    selection.names.clear();
    selection.types.clear();
    // n counts only the marked cells and indexes the fixed per-selection arrays. Example: marks on
    // rows 1 and 4 give n = 2, with split[0] from entry 1 and split[1] from entry 4.
    int n = 0;
    for (int i = 0; i < ui->list_widget->count() && i < kCells; ++i) {
        list_thumbnail_item* item = cell(i);
        if (!item || !item->get_check_state())
            continue;
        const mediaEntry& entry = media.entry[i];
        selection.folders << entry.media_folder;
        selection.names << entry.media_name;
        selection.types << entry.media_type;
        selection.split[n] = entry.media_split;
        selection.group_count[n] = entry.media_group_count;
        selection.missing[n] = entry.media_group_files;
        selection.loaded[n] = media.loaded[i];
        ++n;
    }
    selection.selected_count = n;
    // Delete is enabled only while at least one file is marked.
    ui->ctrl_select_delete->setEnabled(n > 0);
    ui->page_count->setText(QStringLiteral("%1\nFiles").arg(n));
}

void playback_thumbnail::slot_hide_msg_popup()
{
    emit sig_hide_msg_popup();
    if (isVisible()) {
        // An accepted delete reloads as if selected_count files had gone from the page. A failed
        // delete reloads the same page, where the files still show.
        if (m_msg_popup->popup_result == msg_popup::RESULT_ACCEPTED)
            refresh_after_delete(m_sharing->playback_delete_Info_s.selected_count);
        else if (m_msg_popup->popup_result == msg_popup::RESULT_DELETE_FAILED)
            refresh_same_page();
    }
    // The selection is rebuilt whatever the result; after clear_marks this sets it back to zero
    // files.
    get_select_file_infomation();
}

// ---- input -------------------------------------------------------------------

void playback_thumbnail::mousePressEvent(QMouseEvent*) {}

// Mouse input is taken and only logged, so the dialog's base class never acts on it.
void playback_thumbnail::mouseReleaseEvent(QMouseEvent*)
{
    APP_LOG << "release";
}

void playback_thumbnail::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Keys other than the three hardware keys go to QDialog.
    if (key != kShutterKey && key != kModeKey && key != kBackKey) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    // Presses are swallowed while a page or its thumbnails are loading or the pop-up is up.
    if (loading() || download_checking() || m_msg_popup->isVisible())
        return;
    // Only the shutter acts on press: it stops the camera's recording while the notice is up, and
    // otherwise presses the focused button. The mode key moves the focus on release.
    if (key == kShutterKey) {
        if (m_recording_msg->isVisible())
            m_sharing->cam->setCmdQueueData(QStringLiteral("OPERATION,STOP"));
        else
            send_key(focusWidget(), QEvent::KeyPress, Qt::Key_Space);
    }
}

void playback_thumbnail::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != kShutterKey && key != kModeKey && key != kBackKey) {
        QDialog::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // The back key leaves also while a page is awaited: a camera slow to
    // send its list never keeps the user in playback.
    if (key == kBackKey && loading() && !download_checking() && m_msg_popup->isHidden() &&
        m_recording_msg->isHidden()) {
        accept();
        return;
    }
    if (!is_idle())
        return;
    thumbnail_list_widget* grid = ui->list_widget;
    if (key == kShutterKey) {
        // On the grid, the shutter opens or marks the current cell directly. On a button, the
        // Space release completes the click that the press began.
        if (grid->hasFocus())
            slot_item_clicked(grid->currentRow());
        else
            send_key(focusWidget(), QEvent::KeyRelease, Qt::Key_Space);
    } else if (key == kModeKey) {
        QWidget* focus = focusWidget();
        if (focus == grid) {
            const int row = grid->currentRow();
            // Example: on row 2 of 6 the current row moves to 3. On the last row the selection is
            // cleared and focus goes to prev, or to select when prev is off, or to exit.
            if (row >= 0 && row < grid->count() - 1) {
                grid->setCurrentRow(row + 1);
                m_sel_row = row + 1;
            } else {
                grid->setCurrentRow(-1);
                if (ui->ctrl_prev->isEnabled())
                    ui->ctrl_prev->setFocus();
                else if (ui->ctrl_select_delete->isEnabled())
                    ui->ctrl_select_delete->setFocus();
                else
                    ui->ctrl_exit_cancel->setFocus();
            }
        } else if (focus == ui->ctrl_prev) {
            ui->ctrl_next->setFocus();
        } else if (focus == ui->ctrl_next) {
            if (ui->ctrl_select_delete->isEnabled())
                ui->ctrl_select_delete->setFocus();
            else
                ui->ctrl_exit_cancel->setFocus();
        } else if (focus == ui->ctrl_select_delete) {
            ui->ctrl_exit_cancel->setFocus();
        } else if (focus == ui->ctrl_exit_cancel) {
            // With no content, focus stays on exit.
            if (m_sharing->current_media_page.total_page > 0 && grid->count() > 0) {
                grid->setCurrentRow(0);
                grid->setFocus();
            }
        } else {
            grid->setFocus();
        }
    } else {
        // Only the back key is left here: its release closes the screen.
        accept();
    }
}
