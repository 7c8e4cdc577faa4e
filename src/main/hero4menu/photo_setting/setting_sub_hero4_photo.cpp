#include "setting_sub_hero4_photo.h"

#include "screen_placeholder.h"

#include <QKeyEvent>

settingSub_hero4_photo::settingSub_hero4_photo(camera*, QWidget* parent) : QDialog(parent), m_cover(this)
{
    setObjectName(QStringLiteral("settingSub_hero4_photo"));
    setWindowFlags(Qt::FramelessWindowHint);
    resize(320, 240);
    screen_placeholder::dress(this, QStringLiteral("HERO4 photo settings"));
}

settingSub_hero4_photo::~settingSub_hero4_photo() = default;

void settingSub_hero4_photo::getCameraInfo_photo(cameraInfo info)
{
    m_info = info;
}

void settingSub_hero4_photo::ombra_powerOff()
{
    m_cover.power_off();
}

void settingSub_hero4_photo::ombra_powersave()
{
    m_cover.powersave();
}

void settingSub_hero4_photo::ombra_powersave_awake()
{
    m_cover.awake();
}

void settingSub_hero4_photo::keyReleaseEvent(QKeyEvent* event)
{
    // The back key leaves the stand-in.
    if (event->key() == Qt::Key_D) {
        accept();
        return;
    }
    QDialog::keyReleaseEvent(event);
}
