// The photo viewer: one photo, or one burst or time-lapse group, full
// screen from the camera's screen-nails, with a top bar naming the file and
// its place in the group and a bottom bar of five buttons (previous,
// play/pause of the slide show, next, delete, back to the grid).
//
// The screen-nail of the shown file comes on the downloader's main channel;
// once it has arrived the thumbnails of the next and the previous member
// are fetched on the next and previous channels, so a step shows a picture
// at once and the screen-nail follows.  A reply is matched to its file by
// the URL it answers: a late reply for another member is never shown.
// The viewer never leaves its entry: stepping wraps around inside the group.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QUrl>

class sharing;
class camera;
class thumbnaildata;
class File_Downloader;
class msg_popup;
class recording_msg;
class QTimer;

namespace Ui {
class playback_play_photo;
}

class playback_play_photo : public QDialog {
    Q_OBJECT

public:
    static constexpr int kSlideMs = 3000;
    static constexpr int kOsdMs = 3000;
    static constexpr int kBarWidth = 694;

    playback_play_photo(QWidget* parent, sharing* share);
    ~playback_play_photo() override;

    // 0 nothing deleted, 1 a member of the group deleted (the viewer stayed
    // open), 2 the shown single file deleted (the viewer closed), 3 the
    // camera kept the shown single file (the viewer closed; the grid shows
    // the file again).
    int m_delete_state = 0;
    bool m_record_started = false;
    bool m_osd_enable = true;
    int m_focus_index = 1;
    int m_group_index = 0;
    QPixmap m_thumbnail_image;
    msg_popup* m_msg_popup = nullptr;
    recording_msg* m_recording_msg = nullptr;

    void init_playback_play_photo();
    void download_full_size_image(int index);
    void download_prev_next_image();
    void set_file_info();
    void set_play_progress_bar();
    void set_play_state();
    void set_playback_osd_enable();
    void close_active_window();

    // The number of files of the entry (below 2: a single file) and the
    // name of the file shown.
    int group_count() const;
    QString current_name() const;
    QString member(int index) const;

signals:
    void sig_hide_playback_play_photo();

public slots:
    void slot_file_downloaded_complete(bool ok);
    void slot_file_downloaded_prev_complete();
    void slot_file_downloaded_next_complete();
    void slot_hide_msg_popup();
    void slot_slide_show_timer();
    void slot_start_record();
    void slot_stop_record();
    void slot_osd_timer();
    void on_ctrl_prev_clicked();
    void on_ctrl_play_clicked();
    void on_ctrl_next_clicked();
    void on_ctrl_delete_clicked();
    void on_ctrl_back_clicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void show_picture(const QPixmap& picture);
    void step_to(int index, const QPixmap& shown);
    void stop_slide_show();
    QList<class QPushButton*> buttons() const;

    sharing* m_sharing;
    camera* m_camera;
    thumbnaildata* m_thumbnail_data;
    File_Downloader* m_downloader;
    QTimer* m_osd_timer;
    QTimer* m_slide_timer;
    Ui::playback_play_photo* ui;
};
