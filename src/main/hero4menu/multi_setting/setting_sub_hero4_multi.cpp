#include "setting_sub_hero4_multi.h"

#include "screen_placeholder.h"

#include <QKeyEvent>

settingSub_hero4_multi::settingSub_hero4_multi(camera*, QWidget* parent) : QDialog(parent), m_cover(this)
{
    setObjectName(QStringLiteral("settingSub_hero4_multi"));
    setWindowFlags(Qt::FramelessWindowHint);
    resize(320, 240);
    screen_placeholder::dress(this, QStringLiteral("HERO4 multi settings"));
}

settingSub_hero4_multi::~settingSub_hero4_multi() = default;

void settingSub_hero4_multi::getCameraInfo_multi(cameraInfo info)
{
    m_info = info;
}

void settingSub_hero4_multi::ombra_powerOff()
{
    m_cover.power_off();
}

void settingSub_hero4_multi::ombra_powersave()
{
    m_cover.powersave();
}

void settingSub_hero4_multi::ombra_powersave_awake()
{
    m_cover.awake();
}

void settingSub_hero4_multi::keyReleaseEvent(QKeyEvent* event)
{
    // The back key leaves the stand-in.
    if (event->key() == Qt::Key_D) {
        accept();
        return;
    }
    QDialog::keyReleaseEvent(event);
}
