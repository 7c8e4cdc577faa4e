/*
 * Runs the thumbnail page. The catalogue answers a page request with slot_get_folders, which
 * rebuilds a grid of up to nine cells and starts one download per cell, each on its own downloader
 * channel. Each channel's completion slot ends in thumbnailArrived, which fills the cell, counts
 * it, and stops the check timer once all cells are in. Keys and the owner's notices move the focus
 * among the cells and the prev/next arrows, open a cell in the viewer, or delete through the
 * catalogue. Most of these end by asking for a page again with set_thumbnaildata_state(6), with a
 * select mode that placeFocus reads when the page arrives. m_downloadedCount below 0 marks a grid
 * that was cleared.
 */
#include "kv_thumbnail.h"

#include "camera_picture.h"
#include "file_downloader.h"
#include "thumbnaildata.h"
#include "ui_kv_thumbnail.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

// The playback pictures are compiled into this library: they register with
// the first page made.
static void registerPlaybackPictures()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this free function, called
    // from the constructor.
    Q_INIT_RESOURCE(playback);
}

namespace {

const QString kPictures = QStringLiteral(":/playback/images/playback/");
const QString kNoCount = QStringLiteral("---- / ----");

QPixmap picture(const char* name)
{
    return QPixmap(kPictures + QLatin1String(name));
}

using Download = void (File_Downloader::*)(QUrl);
using Downloaded = QByteArray (File_Downloader::*)() const;
using Completed = void (File_Downloader::*)(bool);
using Slot = void (kv_thumbnail::*)(bool);

// One cell's transfer: the downloader call that starts it, the getter for its bytes, its
// completion signal and this page's slot for it. startCellDownload, cellBytes and the
// constructor's connects all look cells up in this table.
struct Channel {
    Download download;
    Downloaded data;
    Completed completed;
    Slot slot;
};

// Entry i is cell i. The order must stay 1 to 9, because slot_file_downloaded_completeN passes
// cell N-1 to thumbnailArrived.
const Channel kChannels[kv_thumbnail::kCells] = {
    {&File_Downloader::file_download1, &File_Downloader::downloaded_data1,
     &File_Downloader::sig_file_download_complete1, &kv_thumbnail::slot_file_downloaded_complete1},
    {&File_Downloader::file_download2, &File_Downloader::downloaded_data2,
     &File_Downloader::sig_file_download_complete2, &kv_thumbnail::slot_file_downloaded_complete2},
    {&File_Downloader::file_download3, &File_Downloader::downloaded_data3,
     &File_Downloader::sig_file_download_complete3, &kv_thumbnail::slot_file_downloaded_complete3},
    {&File_Downloader::file_download4, &File_Downloader::downloaded_data4,
     &File_Downloader::sig_file_download_complete4, &kv_thumbnail::slot_file_downloaded_complete4},
    {&File_Downloader::file_download5, &File_Downloader::downloaded_data5,
     &File_Downloader::sig_file_download_complete5, &kv_thumbnail::slot_file_downloaded_complete5},
    {&File_Downloader::file_download6, &File_Downloader::downloaded_data6,
     &File_Downloader::sig_file_download_complete6, &kv_thumbnail::slot_file_downloaded_complete6},
    {&File_Downloader::file_download7, &File_Downloader::downloaded_data7,
     &File_Downloader::sig_file_download_complete7, &kv_thumbnail::slot_file_downloaded_complete7},
    {&File_Downloader::file_download8, &File_Downloader::downloaded_data8,
     &File_Downloader::sig_file_download_complete8, &kv_thumbnail::slot_file_downloaded_complete8},
    {&File_Downloader::file_download9, &File_Downloader::downloaded_data9,
     &File_Downloader::sig_file_download_complete9, &kv_thumbnail::slot_file_downloaded_complete9},
};

// The current cell as a blue frame around its thumbnail.
const char* const kGridStyle =
    "QListWidget { border: none; outline: none; background: rgb(0, 0, 0); }"
    "QListWidget::item { color: rgb(255, 255, 255); outline: none; background: rgb(0, 0, 0);"
    " border-style: solid; border-color: rgb(0, 0, 0);"
    " border-top-width: 2px; border-bottom-width: 2px; border-left-width: 1px; border-right-width: 1px; }"
    "QListWidget::item:selected { background: rgb(8, 123, 198); }"
    "QListWidget::item:disabled { background: rgb(0, 0, 0); }";

}  // namespace

kv_thumbnail::kv_thumbnail(QWidget* parent)
    : kv_media_screen(parent),
      m_thumbnaildata(nullptr),
      m_downloader(nullptr),
      m_cover(this),
      m_loadingTimer(new QTimer(this)),
      m_checkTimer(new QTimer(this)),
      ui(new Ui::kv_thumbnail)
{
    registerPlaybackPictures();
    setObjectName(QStringLiteral("kv_thumbnail"));
    ui->setupUi(this);
    // True: the question is raised whenever it shows, so it lies over the grid and its badges.
    setMarks(ui->bat_lv, ui->delete_popup, true);

    m_thumbnaildata = new thumbnaildata(this);
    connect(m_thumbnaildata, &thumbnaildata::sig_get_folders, this, &kv_thumbnail::slot_get_folders);
    m_thumbnaildata->setCommandThread();
    m_downloader = new File_Downloader(this);
    connect(m_downloader, &File_Downloader::sig_file_check_complete, this,
            &kv_thumbnail::slot_file_check_complete);
    // Each of the nine completion signals goes to the slot of its own cell.
    for (const Channel& channel : kChannels)
        connect(m_downloader, channel.completed, this, channel.slot);
    connect(ui->listWidget, &QListWidget::itemClicked, this, &kv_thumbnail::slot_itemClicked);
    connect(ui->listWidget, &QListWidget::itemChanged, this, &kv_thumbnail::slot_itemChanged);
    // A delete can also be started by emitting this signal; it runs the single-file path.
    connect(this, &kv_thumbnail::sig_thumbnail_file_delete, this, &kv_thumbnail::slot_thumbnail_file_delete);
    connect(m_loadingTimer, &QTimer::timeout, this, &kv_thumbnail::slot_loading_animation);
    connect(m_checkTimer, &QTimer::timeout, this, &kv_thumbnail::slot_download_complete_check);
    connect(m_downloader, &File_Downloader::sig_file_download_restart, this,
            &kv_thumbnail::slot_file_download_restart);

    ui->listWidget->setStyleSheet(QLatin1String(kGridStyle));
    // Three cells a row, placed under the badges.
    ui->listWidget->setGridSize(QSize(88, 68));
    ui->listWidget->setIconSize(QSize(81, 61));
    ui->listWidget->setFocusPolicy(Qt::NoFocus);

    for (QLabel* hidden : {ui->loading, ui->file_cnt, ui->bat_lv, ui->pb_status_msg, ui->delete_popup,
                           ui->delete_progress, ui->pb_cam_record})
        hidden->hide();
    for (QLabel* see_through :
         {ui->type1, ui->type2, ui->type3, ui->type4, ui->type5, ui->type6, ui->type7, ui->type8, ui->type9,
          ui->delete_popup, ui->delete_progress, ui->pb_cam_record, ui->loading})
        see_through->setAttribute(Qt::WA_TranslucentBackground);
    // Badges and member counts stay hidden until a cell's thumbnail arrives.
    clear_type_icon();
    // Single shot: each page starts it once, and when it fires, transfers still open are
    // cancelled.
    m_checkTimer->setInterval(kDownloadCheckMs);
    m_checkTimer->setSingleShot(true);
}

kv_thumbnail::~kv_thumbnail()
{
    delete ui;
}

QListWidget* kv_thumbnail::listWidget() const
{
    return ui->listWidget;
}

void kv_thumbnail::clear_type_icon()
{
    for (QLabel* label :
         {ui->type1, ui->type2, ui->type3, ui->type4, ui->type5, ui->type6, ui->type7, ui->type8, ui->type9,
          ui->num1, ui->num2, ui->num3, ui->num4, ui->num5, ui->num6, ui->num7, ui->num8, ui->num9})
        label->hide();
}

void kv_thumbnail::set_type_icon(int cell, const QString& type)
{
    // A cell outside the nine is ignored.
    if (cell < 0 || cell >= kCells)
        return;
    QLabel* const badges[kCells] = {ui->type1, ui->type2, ui->type3, ui->type4, ui->type5,
                                    ui->type6, ui->type7, ui->type8, ui->type9};
    QLabel* const numbers[kCells] = {ui->num1, ui->num2, ui->num3, ui->num4, ui->num5,
                                     ui->num6, ui->num7, ui->num8, ui->num9};
    // Only video, burst and time-lapse get a badge; any other type leaves the cell bare.
    const char* badge = type == QLatin1String("video")       ? "video_file_old.png"
                        : type == QLatin1String("burst")     ? "burst_file.png"
                        : type == QLatin1String("timelapse") ? "timelapse_file.png"
                                                             : nullptr;
    if (!badge)
        return;
    badges[cell]->setPixmap(picture(badge));
    badges[cell]->show();
    // Burst and time-lapse badges carry the member count from the page record.
    if (type != QLatin1String("video")) {
        numbers[cell]->setText(QString::asprintf("%d", m_media.entry[cell].media_group_count));
        numbers[cell]->show();
    }
}

void kv_thumbnail::set_file_cnt(const QString& text)
{
    m_fileCount = text;
    ui->file_cnt->setText(text);
    ui->file_cnt->show();
}

void kv_thumbnail::set_prev_enable(int on)
{
    // While either arrow flag is set the grid has no focus: currentRow returns -1 and
    // slot_itemChanged does not record the row.
    m_prevFocused = on ? 1 : 0;
    ui->prev->setPixmap(picture(on ? "prev_enable.png" : "prev_disable.png"));
}

void kv_thumbnail::set_next_enable(int on)
{
    m_nextFocused = on ? 1 : 0;
    ui->next->setPixmap(picture(on ? "next_enable.png" : "next_disable.png"));
}

void kv_thumbnail::set_thumbnaildata_state(int state)
{
    // Set at every page request and cleared in slot_get_folders; while it is 1, D leaves the page
    // without waiting for the list.
    m_listAwaited = 1;
    m_thumbnaildata->setcurrState(state, QString());
}

// ---- the loading animation ------------------------------------------------

void kv_thumbnail::set_loading_animation()
{
    // Frame 1 is shown at once; the timer goes on from m_loadingFrame 1, which shows loading2.png.
    m_loadingFrame = 0;
    ui->loading->setPixmap(picture("loading1.png"));
    ui->loading->show();
    m_loadingFrame = 1;
    m_loadingTimer->start(kLoadingTickMs);
}

void kv_thumbnail::slot_loading_animation()
{
    ui->loading->setPixmap(QPixmap(kPictures + QStringLiteral("loading%1.png").arg(m_loadingFrame + 1)));
    // The frames cycle through loading1 to loading5: m_loadingFrame 4 shows loading5.png and wraps
    // to 0, which shows loading1.png next.
    m_loadingFrame = (m_loadingFrame + 1) % 5;
}

void kv_thumbnail::stopLoadingAnimation()
{
    m_loadingTimer->stop();
    m_loadingFrame = 0;
    ui->loading->hide();
}

void kv_thumbnail::clear_loading_animation()
{
    stopLoadingAnimation();
}

// ---- pages ------------------------------------------------------------------

void kv_thumbnail::clearGrid()
{
    // Badges, then items, then transfers. Ending the transfers here means every caller that
    // empties the grid also stops the old page's replies.
    clear_type_icon();
    ui->listWidget->clear();
    // Transfers of the page before end without a completion: a late reply
    // cannot reach a cell of another page, or a grid that is gone.
    m_downloader->download_1to9_new_page();
}

void kv_thumbnail::slot_get_folders(int state, pageDoc* page)
{
    Q_UNUSED(state)
    m_listAwaited = 0;
    // The load clock and check timer restart for every page, including one that only redirects.
    m_loadTime.start();
    m_checkTimer->stop();
    m_checkTimer->start();
    // A page after a delete ends the delete, so the keys work again.
    m_deleting = 0;
    ui->pb_status_msg->hide();
    ui->delete_progress->hide();
    stopLoadingAnimation();
    clearGrid();
    m_downloadedCount = 0;
    for (int& ready : m_cellReady)
        ready = 0;

    // A missing page is handled like an empty list.
    if (!page) {
        m_media = mediaInfo();
        m_pageIndex = -1;
        m_pageCount = 0;
    } else {
        const pageDoc::pageRecord record = page->record();
        m_pageIndex = record.curr_page;
        m_pageCount = record.total_page;
        m_media = record.m_media;
    }
    // At most nine entries are taken and a negative count becomes 0, so the loops and channel
    // indices stay inside the nine cells.
    m_media.media_count = qBound(0, m_media.media_count, int(kCells));

    // Example: with 3 pages and index 3 after the last page's only file went, index 2 is asked
    // for. Mode 4 with m_selectLast set then focuses its last cell.
    if (m_pageCount != 0 && (m_pageIndex >= m_pageCount || m_pageIndex == -1)) {
        // After deletes the index can lie past the list: the page before,
        // or the first one, with the focus on its last cell.
        m_selectLast = 1;
        m_thumbnaildata->setselIndex(m_pageIndex >= m_pageCount ? m_pageIndex - 1 : 0);
        m_selectMode = 4;
        set_thumbnaildata_state(6);
        return;
    }
    // A list without pages has no page before to ask for: the camera is
    // not asked again, which for a camera that could not send its list
    // would only mean waiting for it once more.
    if (m_pageCount == 0) {
        m_checkTimer->stop();
        m_fileCount = QStringLiteral("0000 / 0000");
        ui->file_cnt->setText(m_fileCount);
        ui->file_cnt->show();
        ui->pb_status_msg->setPixmap(picture("pb_no_media.png"));
        ui->pb_status_msg->show();
        m_selectMode = 0;
        m_selectLast = 0;
        return;
    }

    // While m_loading is 1 every key is ignored; thumbnailArrived clears it when the last cell
    // arrives.
    m_loading = m_media.media_count > 0 ? 1 : 0;
    // The counter is one-based and zero-padded: page index 0 of 12 gives "0001 / 0012".
    m_fileCount = QString::asprintf("%04d / %04d", m_pageIndex + 1, m_pageCount);
    ui->file_cnt->setText(m_fileCount);
    ui->file_cnt->show();
    for (int i = 0; i < m_media.media_count; ++i) {
        const mediaEntry& entry = m_media.entry[i];
        ui->listWidget->setIconSize(QSize(81, 61));
        // Each cell starts with a placeholder icon that thumbnailArrived replaces.
        ui->listWidget->addItem(new QListWidgetItem(QIcon(picture("not_support.png")), QString()));
        startCellDownload(i, QUrl(m_thumbnaildata->getcurrURL(entry.media_folder, entry.media_name)));
    }
    // An empty page has nothing to wait for, so the check timer stops.
    if (m_media.media_count == 0)
        m_checkTimer->stop();
    // Focus is placed while the select mode still holds; only afterwards are the modes reset for
    // the next page.
    placeFocus();
    m_selectMode = 0;
    m_selectLast = 0;
}

void kv_thumbnail::startCellDownload(int cell, const QUrl& url)
{
    // qBound keeps any cell number inside the nine-entry table.
    const Channel& channel = kChannels[qBound(0, cell, kv_thumbnail::kCells - 1)];
    (m_downloader->*channel.download)(url);
}

QByteArray kv_thumbnail::cellBytes(int cell) const
{
    const Channel& channel = kChannels[qBound(0, cell, kv_thumbnail::kCells - 1)];
    return (m_downloader->*channel.data)();
}

void kv_thumbnail::placeFocus()
{
    const int cells = ui->listWidget->count();
    // The modes are: 1 prev arrow, 2 next arrow, 3 the remembered row, 4 the remembered row unless
    // the last cell is asked for, anything else (0, 5) the first cell. For example, m_lastRow 7
    // with mode 3 on a page of 4 cells focuses cell 3.
    switch (m_selectMode) {
        case 1:
            ui->listWidget->setCurrentRow(-1);
            set_prev_enable(1);
            set_next_enable(0);
            return;
        case 2:
            ui->listWidget->setCurrentRow(-1);
            set_prev_enable(0);
            set_next_enable(1);
            return;
        case 3:
            focusCell(m_lastRow < cells ? m_lastRow : cells - 1);
            return;
        case 4:
            focusCell(m_lastRow < cells && !m_selectLast ? m_lastRow : cells - 1);
            return;
        default:
            focusCell(0);
            return;
    }
}

void kv_thumbnail::focusCell(int row)
{
    // The arrow flags are cleared first, so slot_itemChanged records the new row as m_lastRow.
    set_prev_enable(0);
    set_next_enable(0);
    if (ui->listWidget->count() == 0)
        return;
    // The row is clamped to the grid; the empty grid has already returned.
    ui->listWidget->setCurrentRow(qBound(0, row, ui->listWidget->count() - 1));
    slot_itemChanged(ui->listWidget->currentItem());
}

int kv_thumbnail::currentRow() const
{
    // Returns -1 when an arrow has the focus, or when the row is not an entry of this page.
    if (m_prevFocused || m_nextFocused)
        return -1;
    const int row = ui->listWidget->currentRow();
    return row >= 0 && row < ui->listWidget->count() && row < m_media.media_count ? row : -1;
}

void kv_thumbnail::thumbnailArrived(int cell, bool result)
{
    // A completion for a grid that was cleared (closeData, a new page)
    // finds no cell: it is dropped and not counted.
    if (m_downloadedCount < 0 || cell >= m_media.media_count || cell >= ui->listWidget->count()) {
        qDebug() << "kv_thumbnail: late thumbnail of cell" << cell << "dropped";
        return;
    }
    const mediaEntry& entry = m_media.entry[cell];
    const QImage image = result ? media::decodeCameraImage(cellBytes(cell)) : QImage();
    // Kept for the split delete, which deletes the thumbnail companion only when this download
    // worked.
    m_downloadOk[cell] = result;
    QListWidgetItem* item = ui->listWidget->item(cell);
    if (result && !image.isNull()) {
        // An "invalid" entry keeps its placeholder and is not ready, so it cannot be opened.
        if (entry.media_type != QLatin1String("invalid")) {
            item->setIcon(QIcon(QPixmap::fromImage(image)));
            set_type_icon(cell, entry.media_type);
            m_cellReady[cell] = 1;
        } else {
            m_cellReady[cell] = 0;
        }
    } else if (entry.media_type == QLatin1String("video")) {
        item->setIcon(QIcon(picture("not_support2.png")));
        set_type_icon(cell, QStringLiteral("video"));
        m_cellReady[cell] = 1;
    } else {
        m_cellReady[cell] = 0;
    }
    // Failures count too, so a page whose cells all fail still reaches the end and releases the
    // keys.
    ++m_downloadedCount;
    qDebug() << "kv_thumbnail: cell" << cell << "after" << m_loadTime.elapsed() << "ms";
    if (m_downloadedCount == m_media.media_count) {
        m_checkTimer->stop();
        m_loading = 0;
        qDebug() << "------------------------------";
        qDebug() << "all file download complete !!! :" << m_loadTime.elapsed();
        qDebug() << "------------------------------";
    }
}

void kv_thumbnail::slot_file_downloaded_complete1(bool result)
{
    thumbnailArrived(0, result);
}
void kv_thumbnail::slot_file_downloaded_complete2(bool result)
{
    thumbnailArrived(1, result);
}
void kv_thumbnail::slot_file_downloaded_complete3(bool result)
{
    thumbnailArrived(2, result);
}
void kv_thumbnail::slot_file_downloaded_complete4(bool result)
{
    thumbnailArrived(3, result);
}
void kv_thumbnail::slot_file_downloaded_complete5(bool result)
{
    thumbnailArrived(4, result);
}
void kv_thumbnail::slot_file_downloaded_complete6(bool result)
{
    thumbnailArrived(5, result);
}
void kv_thumbnail::slot_file_downloaded_complete7(bool result)
{
    thumbnailArrived(6, result);
}
void kv_thumbnail::slot_file_downloaded_complete8(bool result)
{
    thumbnailArrived(7, result);
}
void kv_thumbnail::slot_file_downloaded_complete9(bool result)
{
    thumbnailArrived(8, result);
}

void kv_thumbnail::slot_download_complete_check()
{
    // Only a live grid that is still short of thumbnails has its open transfers cancelled.
    qDebug() << "kv_thumbnail::slot_download_complete_check" << m_downloadedCount << m_media.media_count;
    if (m_downloadedCount >= 0 && m_downloadedCount != m_media.media_count)
        m_downloader->download_1to9_cancel();
}

void kv_thumbnail::slot_file_download_restart()
{
    qDebug() << "kv_thumbnail::slot_file_download_restart" << m_restartArmed;
    // showEvent arms this, so only the first restart notice after each showing reloads, and it
    // reloads from the first page.
    if (m_restartArmed != 1)
        return;
    m_restartArmed = 0;
    m_selectMode = 5;
    m_thumbnaildata->setselIndex(0);
    set_thumbnaildata_state(6);
}

void kv_thumbnail::slot_file_check_complete(bool result)
{
    qDebug() << "kv_thumbnail::slot_file_check_complete" << result;
    // A check that passed opens the current cell; a failed one reloads the page.
    if (result)
        slot_itemClicked(ui->listWidget->currentItem());
    else
        thumbnail_reload_page();
}

// ---- focus and keys -----------------------------------------------------------

void kv_thumbnail::slot_itemChanged(QListWidgetItem* item)
{
    Q_UNUSED(item)
    if (!m_prevFocused && !m_nextFocused)
        m_lastRow = ui->listWidget->currentRow();
}

void kv_thumbnail::slot_itemClicked(QListWidgetItem* item)
{
    Q_UNUSED(item)
    const int row = currentRow();
    if (row < 0)
        return;
    const mediaEntry& entry = m_media.entry[row];
    qDebug() << "kv_thumbnail::slot_itemClicked" << entry.media_name;
    // Cells without a usable thumbnail do not open.
    if (m_cellReady[row] != 1)
        return;
    m_playbackInfo.m_url = QUrl(m_thumbnaildata->getcurrMedia(entry.media_folder, entry.media_name));
    m_playbackInfo.m_folder = entry.media_folder;
    m_playbackInfo.m_name = entry.media_name;
    m_playbackInfo.m_type = entry.media_type;
    m_playbackInfo.m_groupIndex = entry.media_group_no;
    m_playbackInfo.m_groupCount = entry.media_group_count;
    m_playbackInfo.m_groupFiles = entry.media_group_files;
    // The cell's bytes are decoded again, giving the viewer a first picture before its own
    // download.
    m_playbackInfo.m_thumbnail = QPixmap::fromImage(media::decodeCameraImage(cellBytes(row)));
    m_playbackInfo.m_isHero4 = m_isHero4;
    m_playbackInfo.m_camPassword = m_camPassword;
    emit sig_thumbnail_select(m_playbackInfo);
    // The record is emitted before the page closes, so the owner has it when the dialog is
    // accepted.
    accept();
}

void kv_thumbnail::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_S && key != Qt::Key_M && key != Qt::Key_D) {
        QDialog::keyReleaseEvent(event);
        return;
    }
    qDebug() << "kv_thumbnail::keyReleaseEvent" << key << m_recording << m_deleting << m_sdState << m_loading
             << m_downloadedCount << m_media.media_count;
    // During loading every key is ignored, D included.
    if (m_loading == 1)
        return;
    // While the camera records, only S acts, asking to stop the recording.
    if (m_recording == 1) {
        if (key == Qt::Key_S)
            emit sig_playback_thumnail_recording_stop();
        return;
    }
    if (!isVisible())
        return;
    // While a page is on its way (the list, or its reload after a delete)
    // D leaves: a camera slow to send its list never keeps the user here.
    if (key == Qt::Key_D && m_listAwaited == 1) {
        closeByKey();
        return;
    }
    // During a delete, M and S do nothing; only the D exit above still works.
    if (m_deleting == 1)
        return;
    if (key == Qt::Key_M)
        modeKey();
    else if (key == Qt::Key_S)
        shutterKey();
    else if (m_downloadedCount == m_media.media_count && !m_deletePopup)
        closeByKey();
}

void kv_thumbnail::closeByKey()
{
    ui->pb_status_msg->hide();
    ui->delete_progress->hide();
    stopLoadingAnimation();
    clearGrid();
    // Set to -1 after clearGrid, so any late completion is dropped and the grid counts as gone.
    m_downloadedCount = -1;
    m_deleting = 0;
    m_listAwaited = 0;
    // Requests still pending are dropped before the catalogue is emptied.
    m_thumbnaildata->dropRequests();
    m_thumbnaildata->delAll();
    emit sig_thumbnail_close();
    accept();
}

void kv_thumbnail::modeKey()
{
    const int cells = ui->listWidget->count();
    // Without a card, or with an empty grid, M does nothing.
    if (m_sdState == 0 || cells == 0)
        return;
    if (m_deletePopup) {
        // With the question open, M only flips the choice.
        m_deleteYes = m_deleteYes == 0 ? 1 : 0;
        set_delete_popup(1, m_deleteYes);
        return;
    }
    const int row = currentRow();
    if (row >= 0 && row < cells - 1) {
        focusCell(row + 1);
    } else if (m_pageCount < 2) {
        focusCell(0);
    } else if (m_nextFocused) {
        set_next_enable(0);
        set_prev_enable(1);
    } else if (m_prevFocused) {
        focusCell(0);
    } else {
        // Row -1 takes the highlight off every cell while the next arrow is lit.
        ui->listWidget->setCurrentRow(-1);
        set_next_enable(1);
    }
    // Emitted so slot_itemChanged updates m_lastRow; with an arrow focused it records nothing.
    emit ui->listWidget->itemChanged(ui->listWidget->currentItem());
}

void kv_thumbnail::shutterKey()
{
    if (m_sdState == 0 || ui->listWidget->count() == 0)
        return;
    if (m_deletePopup) {
        if (m_deleteYes)
            confirmDelete();
        else
            closePopup();
    } else if (m_prevFocused) {
        // Mode 1 keeps the focus on the prev arrow on the page that comes back.
        m_selectMode = 1;
        set_thumbnaildata_state(2);
    } else if (m_nextFocused) {
        m_selectMode = 2;
        set_thumbnaildata_state(3);
    } else if (currentRow() >= 0 && m_downloadedCount == m_media.media_count) {
        emit ui->listWidget->itemClicked(ui->listWidget->currentItem());
    }
}

int kv_thumbnail::focusMode() const
{
    // Turns the current focus into the select mode that puts it back after a reload: prev 1, next
    // 2, a cell 3.
    return m_prevFocused ? 1 : m_nextFocused ? 2 : 3;
}

void kv_thumbnail::thumbnail_reload_page()
{
    // No reload while a page is still loading.
    if (m_loading == 1)
        return;
    qDebug() << "kv_thumbnail::thumbnail_reload_page" << m_pageIndex;
    // A grid with cells reloads the same page with the same focus; an empty grid starts over from
    // the first page.
    if (ui->listWidget->count() > 0) {
        m_selectMode = focusMode();
        m_thumbnaildata->setselIndex(m_pageIndex);
    } else {
        m_selectMode = 5;
        m_thumbnaildata->setselIndex(0);
    }
    set_thumbnaildata_state(6);
}

void kv_thumbnail::slot_playback_group_delete()
{
    thumbnail_reload_page();
}

// ---- deleting -------------------------------------------------------------------

void kv_thumbnail::slot_thumbnail_longkey()
{
    // A long press opens the question only when a cell of a fully loaded, non-empty page has the
    // focus and the question is not already up.
    if (m_prevFocused || m_nextFocused || m_downloadedCount != m_media.media_count ||
        m_media.media_count == 0 || m_deletePopup)
        return;
    m_deletePopup = 1;
    set_delete_popup(1, m_deleteYes);
}

// closePopup first resets the choice to "no" for the next question.
void kv_thumbnail::confirmDelete()
{
    closePopup();
    const int row = currentRow();
    if (row < 0)
        return;
    // Setting -1 drops late thumbnails and blocks D until a page arrives; m_deleting blocks M and
    // S.
    m_downloadedCount = -1;
    m_deleting = 1;
    ui->delete_progress->show();
    ui->delete_progress->raise();
    emit sig_thumbnail_file_delete_start();
    const mediaEntry& entry = m_media.entry[row];
    // A group waits kGroupDeleteDelayMs before it goes. A HERO4 file, or a file without a split,
    // is deleted alone; otherwise its split parts are deleted.
    if (entry.media_group_count > 1)
        QTimer::singleShot(kGroupDeleteDelayMs, this, &kv_thumbnail::slot_thumbnail_group_delete);
    else if (m_isHero4 || entry.media_split == 0)
        slot_thumbnail_file_delete();
    else
        slot_thumbnail_split_delete();
}

void kv_thumbnail::reloadAfterDelete()
{
    int index = m_pageIndex;
    // Example: deleting the only cell on page index 2 asks for index 1, with the focus on its last
    // cell.
    if (ui->listWidget->count() == 1) {
        // The last file of this page went: the page before.
        m_selectLast = 1;
        index = m_pageIndex - 1;
    }
    m_thumbnaildata->setselIndex(index);
    m_selectMode = 4;
    set_thumbnaildata_state(6);
}

void kv_thumbnail::reloadAfterFailedDelete()
{
    // The page shown, not the one last asked for by index: paging with the
    // arrows does not give one.
    m_thumbnaildata->setselIndex(m_pageIndex);
    // Mode 4 without m_selectLast returns to the remembered row.
    m_selectMode = 4;
    m_selectLast = 0;
    set_thumbnaildata_state(6);
}

void kv_thumbnail::slot_thumbnail_file_delete()
{
    const int row = currentRow();
    // Without a cell there is no file to name; a request without a name
    // would address the whole folder.
    if (row < 0) {
        deleteEnded(false);
        return;
    }
    const mediaEntry& entry = m_media.entry[row];
    m_thumbnaildata->deleteFiles({thumbnaildata::deletion::file(m_isHero4, m_camPassword.toUtf8(),
                                                                entry.media_folder, entry.media_name)},
                                 this, [this](const QVector<int>& results) {
                                     if (results.value(0, -1) < 0)
                                         qDebug() << "kv_thumbnail::slot_thumbnail_file_delete:error";
                                     // An empty result list counts as a failure.
                                     deleteEnded(results.value(0, -1) >= 0);
                                 });
}

void kv_thumbnail::slot_thumbnail_split_delete()
{
    const int row = currentRow();
    if (row < 0) {
        deleteEnded(false);
        return;
    }
    // The chapter itself decides: its companions go as far as they can.
    const mediaEntry& entry = m_media.entry[row];
    // Part 0 always goes. Part 1 goes only for an entry that is not "invalid", and part 2 only
    // when its thumbnail downloaded; only part 0's result decides the outcome.
    QVector<thumbnaildata::deletion> requests{
        thumbnaildata::deletion::split(0, entry.media_folder, entry.media_name)};
    if (entry.media_type != QLatin1String("invalid"))
        requests << thumbnaildata::deletion::split(1, entry.media_folder, entry.media_name);
    if (m_downloadOk[row])
        requests << thumbnaildata::deletion::split(2, entry.media_folder, entry.media_name);
    m_thumbnaildata->deleteFiles(requests, this, [this](const QVector<int>& results) {
        if (results.value(0, -1) < 0)
            qDebug() << "kv_thumbnail::slot_thumbnail_split_delete:error";
        deleteEnded(results.value(0, -1) >= 0);
    });
}

void kv_thumbnail::slot_thumbnail_group_delete()
{
    const int row = currentRow();
    QVector<thumbnaildata::deletion> requests;
    if (row >= 0) {
        const mediaEntry& entry = m_media.entry[row];
        // A missing name is refused by the catalogue, never sent.
        for (int i = 0; i < entry.media_group_count; ++i)
            requests << thumbnaildata::deletion::file(m_isHero4, m_camPassword.toUtf8(), entry.media_folder,
                                                      entry.media_group_files.value(i));
    }
    // The marker stands while the group goes; the first file the camera
    // keeps ends the group.
    m_thumbnaildata->deleteFiles(
        requests, this,
        [this, row](const QVector<int>& results) {
            // Success needs a cell and no -1 result; with no cell the request list is empty and
            // the delete counts as failed.
            const bool done = row >= 0 && !results.contains(-1);
            // On a failure with a cell the keys are unlocked and the question closed at once,
            // without waiting for the reload.
            if (row >= 0 && !done) {
                m_deleting = 0;
                closePopup();
            }
            if (!done)
                qDebug() << "slot_thumbnail_group_delete:error";
            deleteEnded(done);
        },
        thumbnaildata::StopAtFailure | thumbnaildata::Marked);
}

void kv_thumbnail::deleteEnded(bool deleted)
{
    // Both outcomes ask for a page again; the reload clears m_deleting when it arrives.
    if (deleted)
        reloadAfterDelete();
    else
        reloadAfterFailedDelete();
    // The end signal follows the reload request.
    emit sig_thumbnail_file_delete_end();
}

// ---- the owner's notices ----------------------------------------------------------

void kv_thumbnail::slot_thumbnail_start_record()
{
    closePopup();
    // The question closes and the recording cover goes over the grid.
    m_recording = 1;
    ui->pb_cam_record->show();
    ui->pb_cam_record->raise();
}

void kv_thumbnail::slot_thumbnail_stop_record()
{
    m_recording = 0;
    // The page is reloaded, keeping the focus, once the recording ends.
    thumbnail_reload_page();
    ui->pb_cam_record->hide();
}

void kv_thumbnail::slot_sd_status_change(int param)
{
    // A change that comes during loading or a delete is not stored: m_sdState and m_prevSdState
    // keep their old values.
    if (m_loading == 1 || m_deleting == 1)
        return;
    qDebug() << "kv_thumbnail::slot_sd_status_change" << m_prevSdState << "->" << param;
    m_sdState = param;
    // Card present before and now: reload the same page with the same focus. Card just inserted:
    // start from the first page. Card removed: empty everything.
    if (m_sdState != 0 && m_prevSdState != 0) {
        m_selectMode = focusMode();
        m_thumbnaildata->setselIndex(m_pageIndex);
        set_thumbnaildata_state(6);
    } else if (m_sdState != 0) {
        set_prev_enable(0);
        set_next_enable(0);
        m_selectMode = 5;
        m_thumbnaildata->setselIndex(0);
        set_thumbnaildata_state(6);
    } else {
        m_thumbnaildata->delAll();
        set_prev_enable(0);
        set_next_enable(0);
        stopLoadingAnimation();
        clearGrid();
        // Both counts are set to 0 so they match, and D can close the empty page.
        m_downloadedCount = 0;
        m_media.media_count = 0;
        set_file_cnt(kNoCount);
        ui->pb_status_msg->setPixmap(picture("pb_no_card.png"));
        ui->pb_status_msg->show();
    }
    // Stored for the next notice, to tell an insertion from a card that stayed.
    m_prevSdState = m_sdState;
}

void kv_thumbnail::ombra_powersave()
{
    m_cover.powersave();
}

void kv_thumbnail::ombra_powersave_awake()
{
    m_cover.awake();
}

void kv_thumbnail::clearPage(bool closeThePopup)
{
    if (closeThePopup)
        closePopup();
    ui->pb_status_msg->hide();
    ui->pb_cam_record->hide();
    set_file_cnt(kNoCount);
    stopLoadingAnimation();
    m_checkTimer->stop();
    clearGrid();
    // Marks the grid as gone, so late thumbnails are dropped.
    m_downloadedCount = -1;
    m_loading = 0;
    m_listAwaited = 0;
    // Requests still pending are dropped before the catalogue is emptied, as in closeByKey.
    m_thumbnaildata->dropRequests();
    m_thumbnaildata->delAll();
}

void kv_thumbnail::closeData()
{
    clearPage(true);
    // Unlike slot_close_thumbnail, the owner is told that the page hid.
    emit sig_thumbnail_hide();
}

void kv_thumbnail::slot_close_thumbnail()
{
    clearPage(true);
}

void kv_thumbnail::clear_thumbnail_data()
{
    m_thumbnaildata->delAll();
}

void kv_thumbnail::showEvent(QShowEvent* event)
{
    // Arms a single restart reload for this showing.
    m_restartArmed = 1;
    QDialog::showEvent(event);
}

void kv_thumbnail::hideEvent(QHideEvent* event)
{
    // Stopped so a hidden page does not cancel transfers when the timer fires.
    m_checkTimer->stop();
    QDialog::hideEvent(event);
}
