/*
 * Keeps the latest camera snapshot and passes power save, wake and power-off to the dialog's
 * screen cover. Releasing the back key 'D' hides the dialog and emits settingMenuExited; any other
 * key release goes to QDialog.
 */
#include "settings_root_stub.h"

#include "screen_placeholder.h"

#include <QDebug>
#include <QKeyEvent>

settings_root_stub::settings_root_stub(camera* cam, QWidget* parent, const QString& name,
                                       const QString& caption)
    : QDialog(parent), m_camera(cam), m_cover(this)
{
    // The name set here is what the power-off log line prints.
    setObjectName(name);
    screen_placeholder::dress(this, caption);
}

settings_root_stub::~settings_root_stub() = default;

void settings_root_stub::getCameraInfo(cameraInfo info)
{
    m_cameraInfo = info;
}

void settings_root_stub::ombra_powersave()
{
    m_cover.powersave();
}

void settings_root_stub::ombra_powersave_awake()
{
    m_cover.awake();
}

void settings_root_stub::ombra_powerOff()
{
    qDebug().noquote() << objectName() + "::ombra_powerOff :";
    m_cover.power_off();
}

void settings_root_stub::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_D) {
        hide();
        emit settingMenuExited();
        return;
    }
    QDialog::keyReleaseEvent(event);
}
