#include "osd_widget.h"

#include "screen_placeholder.h"

#include <QLabel>

namespace {

QString messageText(osdWidget::Message message)
{
    switch (message) {
        case osdWidget::MessageNoPreview:
            return QStringLiteral("Preview Not Support");
        case osdWidget::MessageBadConnection:
            return QStringLiteral("Wi-Fi Connection Bad");
        case osdWidget::MessageCameraSetting:
            return QStringLiteral("Camera Settings");
        case osdWidget::MessageCameraPlayback:
            return QStringLiteral("Camera Playback Mode");
        case osdWidget::MessagePlaybackEntry:
            return QStringLiteral("Playback Mode");
        case osdWidget::MessageSettingEntry:
            return QStringLiteral("Settings");
        case osdWidget::MessageFirmwareUpdate:
            return QStringLiteral("Firmware update !");
        case osdWidget::MessagePowerOff:
            return QStringLiteral("Power Off");
        case osdWidget::MessageNone:
        case osdWidget::MessageBlack:
            break;
    }
    return QString();
}

}  // namespace

osdWidget::osdWidget(QWidget* parent, camera* cam) : QWidget(parent), m_camera(cam)
{
    setObjectName(QStringLiteral("osdWidget"));
    m_caption = screen_placeholder::dress(this, QString());
}

osdWidget::~osdWidget() = default;

void osdWidget::setCamBattery(int level)
{
    m_camBattery = level;
}

void osdWidget::setKvBattery(int level)
{
    m_kvBattery = level;
}

void osdWidget::set_wifi_level(int level)
{
    m_wifiLevel = level;
}

void osdWidget::setModeSetting(const QString& text)
{
    m_modeSetting = text;
    refresh();
}

void osdWidget::setModeFileNum(const QString& text)
{
    m_modeFileNum = text;
    refresh();
}

void osdWidget::setModeRemain(const QString& text)
{
    m_modeRemain = text;
    refresh();
}

void osdWidget::setRecTime(const QString& text)
{
    m_recTime = text;
    refresh();
}

void osdWidget::setCameraMode(const QString& mode)
{
    if (mode == QLatin1String("SETTING"))
        m_message = MessageCameraSetting;
    else if (mode == QLatin1String("PLAYBACK"))
        m_message = MessageCameraPlayback;
    else
        m_message = MessageNone;
    refresh();
}

void osdWidget::setDisplayMode(int mode)
{
    if (mode == 4)
        m_message = MessagePlaybackEntry;
    else if (mode == 5)
        m_message = MessageSettingEntry;
    else if (mode == 7)
        m_message = MessageFirmwareUpdate;
    refresh();
}

void osdWidget::setTestDisplayOff()
{
    m_message = MessageBlack;
    refresh();
}

void osdWidget::setDisplayNoPreview()
{
    m_message = MessageNoPreview;
    refresh();
}

void osdWidget::setWifiConnectionBad()
{
    m_message = MessageBadConnection;
    refresh();
}

void osdWidget::setDisplayPowerOff()
{
    m_message = MessagePowerOff;
    refresh();
}

void osdWidget::fw_update_progress(int)
{
    m_message = MessageFirmwareUpdate;
    refresh();
}

void osdWidget::slot_tag_highlight_osd()
{
    m_tagShown = true;
    refresh();
}

void osdWidget::slot_tag_highlight_osd_hide()
{
    m_tagShown = false;
    refresh();
}

void osdWidget::refresh()
{
    if (m_message == MessageBlack) {
        m_caption->clear();
        return;
    }
    QStringList lines;
    if (m_message != MessageNone)
        lines << messageText(m_message);
    else
        lines << m_modeSetting << m_modeFileNum + QStringLiteral("  ") + m_modeRemain << m_recTime;
    if (m_tagShown)
        lines << QStringLiteral("HiLight Tagged");
    m_caption->setText(lines.join(QLatin1Char('\n')));
}
