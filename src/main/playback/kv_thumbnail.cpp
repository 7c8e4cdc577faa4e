#include "kv_thumbnail.h"

#include "screen_placeholder.h"

#include <QKeyEvent>
#include <QListWidget>

kv_thumbnail::kv_thumbnail(QWidget* parent) : QDialog(parent), m_list(new QListWidget(this)), m_cover(this)
{
    setObjectName(QStringLiteral("kv_thumbnail"));
    screen_placeholder::dress(this, QStringLiteral("Thumbnails"));
    m_list->hide();
}

kv_thumbnail::~kv_thumbnail() = default;

void kv_thumbnail::clear_type_icon() {}

void kv_thumbnail::set_file_cnt(const QString& text)
{
    m_fileCount = text;
}

void kv_thumbnail::set_loading_animation() {}

void kv_thumbnail::set_thumbnaildata_state(int state)
{
    m_dataState = state;
}

void kv_thumbnail::set_prev_enable(int) {}

void kv_thumbnail::set_next_enable(int) {}

void kv_thumbnail::set_bat_lv(int level)
{
    m_batteryLevel = level;
}

void kv_thumbnail::thumbnail_reload_page()
{
    ++m_reloads;
}

void kv_thumbnail::clear_thumbnail_data()
{
    m_dataState = 0;
}

void kv_thumbnail::reset()
{
    m_fileCount = QStringLiteral("---- / ----");
    m_list->clear();
    clear_thumbnail_data();
}

void kv_thumbnail::closeData()
{
    reset();
    emit sig_thumbnail_hide();
}

void kv_thumbnail::slot_close_thumbnail()
{
    reset();
}

void kv_thumbnail::slot_sd_status_change(int state)
{
    m_sdState = state;
}

void kv_thumbnail::slot_thumbnail_longkey() {}

void kv_thumbnail::slot_thumbnail_start_record()
{
    m_recording = true;
}

void kv_thumbnail::slot_thumbnail_stop_record()
{
    m_recording = false;
}

void kv_thumbnail::slot_thumbnail_file_delete() {}

void kv_thumbnail::ombra_powersave()
{
    m_cover.powersave();
}

void kv_thumbnail::ombra_powersave_awake()
{
    m_cover.awake();
}

void kv_thumbnail::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_D:
            hide();
            emit sig_thumbnail_close();
            closeData();
            return;
        case Qt::Key_S:
            if (m_recording)
                emit sig_playback_thumnail_recording_stop();
            return;
        default:
            QDialog::keyReleaseEvent(event);
    }
}
