// The photo viewer of remote_ui_b: a photo, or one member at a time of a
// burst or time-lapse group, as the camera's screen-nail over the whole
// screen, with the file name on top and the remote's battery in a corner;
// a group adds the member counter, a progress bar and a play/pause mark.
// M steps to the next member, S starts and stops a slide show (a member
// every 3000 ms), a long S asks to delete, D closes.  While the camera
// records a cover hides the picture and S stops the recording.
//
// To step without waiting, the viewer keeps the thumbnail of the member it
// shows next: after each full picture it fetches that neighbour's thumbnail
// on a second channel, shows it at once on the next step and replaces it by
// the full picture when that arrives.  Only the reply for the picture asked
// for last is taken: a slide show moves on without waiting, and a late
// reply for a member left behind must not paint over the current one.
//
// The viewer owns a catalogue (for its URLs and deletes; its thread never
// runs) and a downloader.  Everything runs in the GUI thread.
#pragma once

#include "cover_widgets.h"
#include "kv_media_screen.h"
#include "main_records.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPixmap>
#include <QUrl>

class File_Downloader;
class QTimer;
class thumbnaildata;

namespace Ui {
class kv_playback;
}

class kv_playback : public kv_media_screen {
    Q_OBJECT

public:
    using playbackInfo = ::playbackInfo;

    static constexpr int kSlideShowMs = 3000;

    explicit kv_playback(QWidget* parent);
    ~kv_playback() override;

    void set_playback_image(const QPixmap& picture);
    void file_download(const QUrl& url);
    void set_file_name(const QString& name);
    void set_play_state();
    void set_play_time();
    void set_play_progress_bar();

    thumbnaildata* catalogue() const { return m_thumbnaildata; }
    File_Downloader* downloader() const { return m_downloader; }
    QTimer* slideTimer() const { return m_slideTimer; }

    // The main window clears these before a photo or group is shown.
    bool m_slideShow = false;
    int m_groupIndex = 0;  // the member shown, in the record's group files
    bool m_recording = false;

    QString m_playTime;
    int m_ready = 0;  // 1 when keys are taken
    playbackInfo m_info;
    QUrl m_nextUrl;   // the neighbour's thumbnail being fetched
    QPixmap m_image;  // the last full picture
    // What the viewer waits for: the picture asked for last on the main
    // channel, the neighbour's thumbnail on the next channel.  A reply for
    // anything else is dropped.
    bool m_waitingPicture = false;
    bool m_waitingNeighbour = false;
    // A group member is being deleted: the keys do nothing until the
    // camera's answer came (or its wait ran out).
    bool m_deleting = false;

signals:
    void sig_playback_close();
    void sig_playback_file_delete();
    void sig_playback_file_delete_start();
    void sig_playback_file_delete_end();
    void sig_playback_thumnail_recording_stop();

public slots:
    void slot_set_playbackInfo(playbackInfo info);
    void slot_set_photo_ui();
    void slot_playback_longkey();
    void slot_playback_start_record();
    void slot_playback_stop_record();
    void slot_sd_status_change(int present);
    void slot_close_playback();
    void slot_slide_show();
    void slot_file_downloaded_complete(bool ok);
    void slot_file_downloaded_next_complete();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void stopSlideShow();
    void toggleSlideShow();
    // Moves to the next member (M and the slide show); past the last one
    // the viewer closes.
    void step(const char* who);
    // Shows the member at m_groupIndex: the kept neighbour's thumbnail at
    // once, its screen-nail asked for.
    void showMember(const char* who);
    void prefetchNeighbour();
    // Asks for a full picture on the main channel; whatever was awaited
    // before is no longer taken.
    void requestPicture(const QUrl& url);
    void closeViewer();
    void confirmDelete();
    void playback_file_delete();
    // The member's deletion ended with `result` (below 0: the file stays).
    void memberDeleted(int result);
    void blacken();

    QTimer* m_slideTimer;
    thumbnaildata* m_thumbnaildata;
    File_Downloader* m_downloader;
    QElapsedTimer m_stepTime;
    Ui::kv_playback* ui;
};
