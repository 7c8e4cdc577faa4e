#include "power_off_menu.h"

#include "screen_placeholder.h"

#include <QKeyEvent>

power_off_menu::power_off_menu(wifi* w, camera* cam, QWidget* parent)
    : QDialog(parent), m_wifi(w), m_camera(cam)
{
    setObjectName(QStringLiteral("power_off_menu"));
    screen_placeholder::dress(this, QStringLiteral("Power menu"));
}

power_off_menu::~power_off_menu() = default;

void power_off_menu::power_off_menu_black_show()
{
    m_blackShown = true;
}

void power_off_menu::power_off_menu_black_hide()
{
    m_blackShown = false;
}

void power_off_menu::slot_camera_data_ok() {}

void power_off_menu::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    emit sig_hide_power_off_widget();
}

void power_off_menu::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_D) {
        hide();
        return;
    }
    QDialog::keyReleaseEvent(event);
}
