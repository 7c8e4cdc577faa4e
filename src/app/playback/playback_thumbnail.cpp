#include "playback_thumbnail.h"

#include "app_log.h"
#include "playback_standby.h"
#include "sharing.h"

#include <QKeyEvent>

playback_thumbnail::playback_thumbnail(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("playback_thumbnail"));
    resize(720, 480);
    m_standby = new playback_standby(this, share);
}

void playback_thumbnail::slot_sd_status_is_changed(int state)
{
    APP_LOG << "card state" << state;
}

void playback_thumbnail::showEvent(QShowEvent* event)
{
    m_sharing->playback_play_video_Info_s.playback_active = true;
    QDialog::showEvent(event);
}

void playback_thumbnail::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    m_sharing->playback_play_video_Info_s.playback_active = false;
    emit sig_hide_playback_thumbnail();
}

void playback_thumbnail::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_D)
        close();
    event->accept();
}
