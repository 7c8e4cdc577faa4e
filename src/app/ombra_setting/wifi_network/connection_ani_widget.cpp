#include "connection_ani_widget.h"

#include "app_log.h"
#include "camera.h"
#include "sharing.h"
#include "wifi.h"

#include <QPainter>
#include <QTimer>

connection_ani_widget::connection_ani_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), m_sharing(share)
{
    setObjectName(QStringLiteral("connection_ani_widget"));
    resize(720, 480);
    QPalette black = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        black.setColor(group, QPalette::Window, QColor(0, 0, 0, 255));
    setPalette(black);
    setAutoFillBackground(true);
    m_connection_timer = new QTimer(this);
    m_connection_timer->setInterval(kTickMs);
    connect(m_connection_timer, &QTimer::timeout, this, &connection_ani_widget::slot_connection_timer);
}

void connection_ani_widget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_sharing->current_network_exists)
        m_sharing->reconnect_requested = false;
    m_ticks = 0;
    m_connection_timer->start();
}

void connection_ani_widget::slot_connection_timer()
{
    ++m_ticks;
    camera* cam = m_sharing->cam;
    const QString power = cam->getCurrentCamPowerOn();
    if (m_sharing->is_gopro_alive() && power != QLatin1String("X")) {
        finish(power == QLatin1String("OFF") ? 1 : 0);
        return;
    }
    if (m_ticks >= kGiveUpTicks)
        finish(2);
}

void connection_ani_widget::finish(int result)
{
    APP_LOG << "connection result" << result;
    m_result = result;
    close();
}

void connection_ani_widget::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    m_connection_timer->stop();
    if (m_result == 0 || m_result == 1) {
        m_sharing->startup_connection = false;
        m_sharing->wifi_setting_active = false;
        m_sharing->wifi_manager->m_stopScanRequest = false;
    }
    emit sig_hide_connection_ani_widget();
}

void connection_ani_widget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("NanumGothic"));
    font.setPointSize(32);
    painter.setFont(font);
    painter.drawText(QRect(13, 150, 693, 80), Qt::AlignCenter, tr("Connecting"));
    painter.drawText(QRect(13, 337, 693, 80), Qt::AlignCenter, m_sharing->target_ssid);
}
