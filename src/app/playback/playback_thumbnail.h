// The playback screen: the camera's media as pages of up to six thumbnails
// (two rows of three) above a bar of four buttons (previous page, next page,
// select/delete, exit/cancel) and a page counter.
//
// The live preview creates it once and shows it; it asks the media catalogue
// for the first page, copies each page that arrives into the shared page
// record (sharing::current_media_page), fetches the page's thumbnails on the
// downloader's thumbnail channels 1 to 6 (one a cell) and fills each cell as
// its transfer ends; a page waits at most 3000 ms for its thumbnails.  A
// click on a cell opens a video in the video file screen and anything else
// in the photo viewer.  In select mode cells are marked and deleted together
// through the screen's own message pop-up.  While it is shown the shared
// playback flag is set; it reports its hide by sig_hide_playback_thumbnail().
#pragma once

#include <QDialog>
#include <QPixmap>

#include "pagedoc.h"

class sharing;
class camera;
class thumbnaildata;
class File_Downloader;
class playback_standby;
class playback_play_photo;
class msg_popup;
class recording_msg;
class thumbnail_list_widget;
class list_thumbnail_item;
class QTimer;
class loading_animation;

namespace Ui {
class playback_thumbnail;
}

class playback_thumbnail : public QDialog {
    Q_OBJECT

public:
    static constexpr int kCells = kMediaPageEntries;
    static constexpr int kDownloadCheckMs = 3000;
    // A page that does not arrive within this time ends the loading state,
    // so that the keys work again (the page may have gone to nobody).
    static constexpr int kPageWaitMs = 20000;

    playback_thumbnail(QWidget* parent, sharing* share);
    ~playback_thumbnail() override;

    thumbnail_list_widget* list_widget() const;
    // The cell of a row, or null.
    list_thumbnail_item* cell(int row) const;

    // The video file screen and the photo viewer.
    playback_standby* m_standby = nullptr;
    playback_play_photo* m_play_photo = nullptr;
    msg_popup* m_msg_popup = nullptr;
    recording_msg* m_recording_msg = nullptr;

    // Why the page now awaited was asked for: 0 nothing pending, 1 a fresh
    // page, 2 the same page again, 3 a refresh after a delete.
    int m_reload_reason = 0;
    int m_sel_row = 0;
    bool m_page_emptied = false;
    bool m_select_mode = false;
    bool m_check[kCells] = {};
    bool m_openable[kCells] = {};
    QPixmap m_thumbnail[kCells];
    // The not-loaded placeholder at the cell's picture size (see the
    // constructor).
    QPixmap m_not_loaded;
    int m_done_count = 0;
    bool m_restart_pending = false;
    int m_sd_status = 0;

    // The input guard: no page loading, no download check, neither the
    // pop-up nor the recording notice up.
    bool is_idle() const;
    bool loading() const;
    bool download_checking() const;

    void start_loading_ani_timer();
    void stop_loading_ani_timer();
    bool check_download_complete();
    void download_thumbnail_image(int row);
    void close_active_window();
    void get_select_file_infomation();

signals:
    void sig_hide_playback_thumbnail();
    void sig_start_loading_timer();
    void sig_stop_loading_timer();
    void sig_start_download_check_timer();
    void sig_stop_download_check_timer();
    void sig_show_msg_popup();
    void sig_hide_msg_popup();
    void sig_show_recording_msg();
    void sig_hide_recording_msg();

public slots:
    void slot_download_check_timer();
    // From the live preview: 0 the card has gone, 1 its content changed;
    // from the camera: its card code.
    void slot_sd_status_is_changed(int sd_status);
    void slot_start_record();
    void slot_stop_record();
    void slot_get_folders(int state, pageDoc* page);
    void slot_file_download_complete1(bool result);
    void slot_file_download_complete2(bool result);
    void slot_file_download_complete3(bool result);
    void slot_file_download_complete4(bool result);
    void slot_file_download_complete5(bool result);
    void slot_file_download_complete6(bool result);
    void slot_file_download_restart();
    void slot_hide_playback_standby();
    void slot_hide_playback_play_photo();
    void slot_hide_msg_popup();
    void slot_item_clicked(int row);
    void slot_item_changed(int row);
    void on_ctrl_prev_clicked();
    void on_ctrl_next_clicked();
    void on_ctrl_select_delete_clicked();
    void on_ctrl_exit_cancel_clicked();
    // The page did not come: loading ends, the grid stays as it was.
    void slot_page_wait_timeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void thumbnail_done(int row, bool result);
    void empty_grid();
    // No current row, nothing openable or marked; the cells stay.
    void forget_cells();
    // `count` cells, each showing the placeholder with no badge or mark.
    void set_cells(int count);
    void set_counter_page();
    void set_select_mode_bar();
    void set_browse_buttons();
    void clear_marks();
    void refresh(int reason, int page);
    // Deleted `deleted` cells of the page: the page before when the page
    // is gone, else the same page with the row kept.
    void refresh_after_delete(int deleted);
    // The same page again, as the camera has it now, with the row kept:
    // after a deletion that left a file on the card, or one member of a
    // group deleted in the viewer.
    void refresh_same_page();
    void request_state(int state);
    void set_page_buttons_enabled(bool enabled);
    void no_content(const QString& picture);

    sharing* m_sharing;
    camera* m_camera;
    thumbnaildata* m_thumbnail_data;
    File_Downloader* m_downloader;
    loading_animation* m_loading = nullptr;
    QTimer* m_download_check_timer;
    QTimer* m_page_wait_timer;
    Ui::playback_thumbnail* ui;
};
