// MainWidget: handing the file picked in the thumbnail grid to its player,
// the way back to the grid, and deletes and recording stops asked for on a
// playback screen.
#include "camera.h"
#include "kv_playback.h"
#include "kv_thumbnail.h"
#include "main_widget.h"
#include "preview_widget.h"

#include <QDebug>
#include <QTimer>

// Stores the picked file, broadcasts it through sig_set_playbackInfo, then branches on m_type.
// "video" goes to the preview widget's player by URL. "photo", "burst" and "timelapse" go to the
// kv_playback screen. Any other type returns after the broadcast with nothing shown. Power save is
// stopped first, and slot_playback_close or the delete-end slots start its tick again.
void MainWidget::slot_thumbnail_select(playbackInfo info)
{
    qDebug() << "MainWidget::slot_thumbnail_select";
    kv_powersave_stop();
    m_playbackInfo = info;
    emit sig_set_playbackInfo(m_playbackInfo);
    const QString& type = m_playbackInfo.m_type;
    if (type == QLatin1String("video")) {
        m_isPbVideo = true;
        m_pbFileName = m_playbackInfo.m_name;
        repaint();
        emit sig_pb_play_state_init();
        m_previewWidget->play(m_playbackInfo.m_url.toString());
        m_previewWidget->show();
        return;
    }
    const bool photo = type == QLatin1String("photo");
    if (!photo && type != QLatin1String("burst") && type != QLatin1String("timelapse"))
        return;
    // These flags are reset before the new file loads, so slideshow, group and recording state
    // from an earlier file do not carry over.
    m_kvPlayback->m_slideShow = false;
    m_kvPlayback->m_groupIndex = 0;
    m_kvPlayback->m_recording = false;
    if (photo)
        emit sig_set_photo_ui();
    m_kvPlayback->set_playback_image(m_playbackInfo.m_thumbnail);
    m_kvPlayback->file_download(m_playbackInfo.m_url);
    m_kvPlayback->set_file_name(m_playbackInfo.m_name);
    // Only burst and timelapse files get the progress bar, play time and play state; a single
    // photo shows just its image and name.
    if (!photo) {
        m_kvPlayback->set_play_progress_bar();
        m_kvPlayback->set_play_time();
        m_kvPlayback->set_play_state();
    }
    m_kvPlayback->set_bat_lv(m_kvBattery);
    m_kvPlayback->show();
}

void MainWidget::slot_playback_close()
{
    qDebug() << "mainWidget::slot_playback_close : ";
    startPowersaveTick();
    m_kvThumbnail->show();
}

// Setting m_isThumbnailClosed keeps slot_complete_stop_play from showing the grid again when a
// grid video ends; slot_thumbnail_hide only clears the video flag.
void MainWidget::slot_thumbnail_close()
{
    qDebug() << "mainWidget::slot_thumbnail_close : ";
    m_isThumbnailClosed = true;
    m_isPbVideo = false;
    repaint();
}

void MainWidget::slot_thumbnail_hide()
{
    qDebug() << "MainWidget::slot_thumbnail_hide!!!!!!!!!!!!!!!!!!!!!!!!";
    m_isPbVideo = false;
    repaint();
}

// Camera timer and power save stay stopped while a delete runs; the matching *_delete_end slot
// restarts both with timerRestart(0) and startPowersaveTick.
void MainWidget::slot_thumbnail_file_delete_start()
{
    qDebug() << "MainWidget::slot_thumbnail_file_delete_start";
    m_camera->timerStop();
    kv_powersave_stop();
}

void MainWidget::slot_playback_file_delete_start()
{
    qDebug() << "MainWidget::slot_playback_file_delete_start";
    m_camera->timerStop();
    kv_powersave_stop();
}

void MainWidget::slot_thumbnail_file_delete_end()
{
    qDebug() << "MainWidget::slot_thumbnail_file_delete_end";
    m_camera->timerRestart(0);
    startPowersaveTick();
}

// Unlike the grid's own delete end, this reloads the grid page before the timers resume.
void MainWidget::slot_playback_file_delete_end()
{
    m_kvThumbnail->thumbnail_reload_page();
    m_camera->timerRestart(0);
    startPowersaveTick();
}

// Hands the delete to the grid through sig_thumbnail_file_delete and shows the grid. Timers stay
// stopped until slot_playback_file_delete_end runs.
void MainWidget::slot_playback_file_delete()
{
    qDebug() << "MainWidget::slot_playback_file_delete";
    m_camera->timerStop();
    kv_powersave_stop();
    emit sig_thumbnail_file_delete();
    m_kvThumbnail->show();
}

void MainWidget::slot_playback_thumnail_recording_stop()
{
    qDebug() << "MainWidget::slot_playback_thumnail_recording_stop";
    // Queues the text "OPERATION,STOP" as one camera command.
    m_camera->setCmdQueueData(QStringLiteral("OPERATION") + QLatin1Char(',') + QStringLiteral("STOP"));
}

void MainWidget::slot_sd_status_check() {}
