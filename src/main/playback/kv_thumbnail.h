// The thumbnail page of remote_ui_b: the media on the camera's card as pages
// of nine thumbnails in a 3x3 grid, with a page counter, previous and next
// arrows, a badge per cell (video, burst or time lapse with its number of
// pictures), the remote's battery, a loading animation and full-screen
// notices (no card, no media, the camera records).  S opens the focused
// cell or turns the page on a focused arrow, M moves the focus, D closes;
// a long S asks to delete the focused file.
//
// The page owns its media catalogue (thumbnaildata, whose thread starts
// with the page) and its downloader; the nine thumbnails of a page load in
// parallel, one channel per cell.  An opened cell goes to the main window
// as a playbackInfo record (sig_thumbnail_select).
//
// Everything runs in the GUI thread; the catalogue's pageDoc is copied the
// moment it arrives and never kept.
#pragma once

#include "cover_widgets.h"
#include "kv_media_screen.h"
#include "main_records.h"
#include "pagedoc.h"

#include <QDialog>
#include <QElapsedTimer>

class File_Downloader;
class QListWidget;
class QListWidgetItem;
class QTimer;
class thumbnaildata;

namespace Ui {
class kv_thumbnail;
}

class kv_thumbnail : public kv_media_screen {
    Q_OBJECT

public:
    using playbackInfo = ::playbackInfo;
    // The entries of the page shown.
    using mediaInfo = pageDoc::mediaInfo;

    static constexpr int kCells = kMediaPageEntries;
    static constexpr int kLoadingTickMs = 200;
    static constexpr int kDownloadCheckMs = 3000;
    static constexpr int kGroupDeleteDelayMs = 500;

    explicit kv_thumbnail(QWidget* parent);
    ~kv_thumbnail() override;

    QListWidget* listWidget() const;
    void clear_type_icon();
    void set_type_icon(int cell, const QString& type);
    void set_file_cnt(const QString& text);
    void set_prev_enable(int on);
    void set_next_enable(int on);
    int get_prev_enable() const { return m_prevFocused; }
    int get_next_enable() const { return m_nextFocused; }
    // Requests a catalogue state: 1 the list from its first page, 2 and 3
    // the previous and next page, 6 the page last chosen with setselIndex.
    void set_thumbnaildata_state(int state);
    // Clears the page and reports sig_thumbnail_hide(); the owner hides it.
    void closeData();
    void thumbnail_reload_page();
    void clear_thumbnail_data();
    void set_loading_animation();
    void clear_loading_animation();

    thumbnaildata* catalogue() const { return m_thumbnaildata; }
    File_Downloader* downloader() const { return m_downloader; }

    // Written by the owner before it shows the page.
    int m_isHero4 = 0;  // 0 HERO3 family, 1 HERO4 family
    QString m_camPassword;
    int m_sdState = 1;  // 1 card present, 0 no card

    int m_cellReady[kCells] = {};
    bool m_downloadOk[kCells] = {};
    int m_downloadedCount = 0;  // equal to the entry count until a page comes: D closes
    int m_prevFocused = 0;
    int m_nextFocused = 0;
    QString m_fileCount;
    int m_prevSdState = 1;
    int m_loading = 0;
    // 1 from a page request to the catalogue until a page arrives: D then
    // closes the page, however long the camera takes to send its list.
    int m_listAwaited = 0;
    int m_deleting = 0;
    int m_recording = 0;
    int m_selectMode = 0;
    int m_lastRow = 0;
    int m_selectLast = 0;
    int m_pageIndex = 0;
    int m_pageCount = 0;
    mediaInfo m_media;
    int m_loadingFrame = 0;
    int m_restartArmed = 1;
    playbackInfo m_playbackInfo;

    QTimer* loadingTimer() const { return m_loadingTimer; }
    QTimer* checkTimer() const { return m_checkTimer; }

signals:
    void itemClicked(int row);
    void itemChanged(int row);
    void sig_thumbnail_close();
    void sig_thumbnail_select(playbackInfo info);
    void sig_thumbnail_group_delete();
    void sig_thumbnail_file_delete();
    void sig_thumbnail_file_delete_start();
    void sig_thumbnail_file_delete_end();
    void sig_thumbnail_hide();
    void sig_playback_thumnail_recording_stop();

public slots:
    void slot_get_folders(int state, pageDoc* page);
    void slot_itemClicked(QListWidgetItem* item);
    void slot_itemChanged(QListWidgetItem* item);
    void slot_file_downloaded_complete1(bool result);
    void slot_file_downloaded_complete2(bool result);
    void slot_file_downloaded_complete3(bool result);
    void slot_file_downloaded_complete4(bool result);
    void slot_file_downloaded_complete5(bool result);
    void slot_file_downloaded_complete6(bool result);
    void slot_file_downloaded_complete7(bool result);
    void slot_file_downloaded_complete8(bool result);
    void slot_file_downloaded_complete9(bool result);
    void slot_file_check_complete(bool result);
    void slot_playback_group_delete();
    void slot_sd_status_change(int param);
    void slot_thumbnail_longkey();
    void slot_thumbnail_start_record();
    void slot_thumbnail_stop_record();
    void slot_thumbnail_file_delete();
    void slot_thumbnail_split_delete();
    void slot_thumbnail_group_delete();
    void ombra_powersave();
    void ombra_powersave_awake();
    void slot_loading_animation();
    void slot_close_thumbnail();
    void slot_download_complete_check();
    void slot_file_download_restart();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void thumbnailArrived(int cell, bool result);
    QByteArray cellBytes(int cell) const;
    void startCellDownload(int cell, const QUrl& url);
    void stopLoadingAnimation();
    // Empties the grid, the badges and the counter of downloads (-1: no page).
    void clearGrid();
    void clearPage(bool closePopup);
    // 1, 2 or 3 by where the focus is: an arrow, or a cell.
    int focusMode() const;
    void placeFocus();
    void focusCell(int row);
    void modeKey();
    void shutterKey();
    void confirmDelete();
    // The catalogue reloads at the page that holds the focus after a delete.
    void reloadAfterDelete();
    // A delete left the file on the card: the same page again, the focus
    // on the file's cell.
    void reloadAfterFailedDelete();
    // The deletion's requests have all ended (the camera's answers came or
    // their waits ran out): the page reloads and the owner is told.
    void deleteEnded(bool deleted);
    // D: the page is cleared and closed.
    void closeByKey();
    int currentRow() const;

    thumbnaildata* m_thumbnaildata;
    File_Downloader* m_downloader;
    screen_cover m_cover;
    QElapsedTimer m_loadTime;
    QTimer* m_loadingTimer;
    QTimer* m_checkTimer;
    Ui::kv_thumbnail* ui;
};
