#include "kv_playback.h"

#include "screen_placeholder.h"

#include <QKeyEvent>
#include <QLabel>

kv_playback::kv_playback(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("kv_playback"));
    m_caption = screen_placeholder::dress(this, QStringLiteral("Photo viewer"));
}

kv_playback::~kv_playback() = default;

void kv_playback::set_bat_lv(int level)
{
    m_batteryLevel = level;
}

void kv_playback::set_playback_image(const QPixmap&) {}

void kv_playback::file_download(const QUrl& url)
{
    m_downloadUrl = url;
}

void kv_playback::set_file_name(const QString& name)
{
    m_fileName = name;
    m_caption->setText(QStringLiteral("Photo viewer\n") + name);
}

void kv_playback::set_play_progress_bar()
{
    m_groupLayout = true;
}

void kv_playback::set_play_time() {}

void kv_playback::set_play_state() {}

void kv_playback::slot_set_playbackInfo(playbackInfo info)
{
    m_info = info;
}

void kv_playback::slot_set_photo_ui()
{
    m_photoLayout = true;
    m_groupLayout = false;
}

void kv_playback::slot_close_playback()
{
    m_slideShow = false;
}

void kv_playback::slot_sd_status_change(int) {}

void kv_playback::slot_playback_longkey() {}

void kv_playback::slot_playback_start_record()
{
    m_recording = true;
}

void kv_playback::slot_playback_stop_record()
{
    m_recording = false;
}

void kv_playback::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_D:
            hide();
            emit sig_playback_close();
            return;
        case Qt::Key_S:
            if (m_recording)
                emit sig_playback_thumnail_recording_stop();
            return;
        default:
            QDialog::keyReleaseEvent(event);
    }
}
