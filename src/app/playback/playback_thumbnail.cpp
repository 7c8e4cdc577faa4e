#include "playback_thumbnail.h"

#include "playback_standby.h"

playback_thumbnail::playback_thumbnail(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("playback_thumbnail"));
    m_standby = new playback_standby(this, share);
}
