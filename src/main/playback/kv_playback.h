// The photo viewer of remote_ui_b: a photo or a picture group picked in the
// thumbnail grid.
//
// Not built yet: it keeps the interface the main window uses and remembers
// what it was last told.
#pragma once

#include "cover_widgets.h"
#include "main_records.h"

#include <QDialog>
#include <QUrl>

class QLabel;

class kv_playback : public QDialog {
    Q_OBJECT

public:
    using playbackInfo = ::playbackInfo;

    explicit kv_playback(QWidget* parent);
    ~kv_playback() override;

    void set_bat_lv(int level);
    void set_playback_image(const QPixmap& picture);
    void file_download(const QUrl& url);
    void set_file_name(const QString& name);
    void set_play_progress_bar();
    void set_play_time();
    void set_play_state();

    // The main window clears these before a photo or group is shown.
    bool m_slideShow = false;
    int m_groupIndex = 0;
    bool m_recording = false;

    // What the viewer was last told.
    playbackInfo m_info;
    QUrl m_downloadUrl;
    QString m_fileName;
    int m_batteryLevel = -1;
    bool m_photoLayout = false;
    bool m_groupLayout = false;

signals:
    void sig_playback_close();
    void sig_playback_file_delete();
    void sig_playback_file_delete_start();
    void sig_playback_file_delete_end();
    void sig_playback_thumnail_recording_stop();

public slots:
    void slot_set_playbackInfo(playbackInfo info);
    void slot_set_photo_ui();
    void slot_close_playback();
    void slot_sd_status_change(int state);
    void slot_playback_longkey();
    void slot_playback_start_record();
    void slot_playback_stop_record();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QLabel* m_caption;
};
