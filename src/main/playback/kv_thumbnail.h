// The thumbnail grid of remote_ui_b: the camera's media page by page.  The
// main window opens it in display mode 4 and hands over what the user picks.
//
// Not built yet: it keeps the interface the main window uses and remembers
// what it was last told; no media are loaded.
#pragma once

#include "cover_widgets.h"
#include "main_records.h"

#include <QDialog>

class QListWidget;

class kv_thumbnail : public QDialog {
    Q_OBJECT

public:
    using playbackInfo = ::playbackInfo;

    explicit kv_thumbnail(QWidget* parent);
    ~kv_thumbnail() override;

    void clear_type_icon();
    QListWidget* listWidget() const { return m_list; }
    void set_file_cnt(const QString& text);
    void set_loading_animation();
    // 1: load the media list from the top.
    void set_thumbnaildata_state(int state);
    void set_prev_enable(int on);
    void set_next_enable(int on);
    void set_bat_lv(int level);
    void thumbnail_reload_page();
    void clear_thumbnail_data();
    // Resets the grid and reports sig_thumbnail_hide().
    void closeData();

    // Set by the main window before the grid opens.
    int m_isHero4 = 0;
    QString m_camPassword;
    int m_sdState = 0;

    // What the grid was last told.
    QString m_fileCount;
    int m_dataState = 0;
    int m_batteryLevel = -1;
    int m_reloads = 0;
    bool m_recording = false;

signals:
    void sig_thumbnail_select(playbackInfo info);
    void sig_thumbnail_close();
    void sig_thumbnail_hide();
    void sig_thumbnail_file_delete_start();
    void sig_thumbnail_file_delete_end();
    void sig_playback_thumnail_recording_stop();

public slots:
    void slot_close_thumbnail();
    void slot_sd_status_change(int state);
    void slot_thumbnail_longkey();
    void slot_thumbnail_start_record();
    void slot_thumbnail_stop_record();
    void slot_thumbnail_file_delete();
    void ombra_powersave();
    void ombra_powersave_awake();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void reset();

    QListWidget* m_list;
    screen_cover m_cover;
};
