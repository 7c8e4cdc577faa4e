#include "cover_widgets.h"

#include "power_off.h"
#include "screen_placeholder.h"

#include <QLabel>
#include <QTimer>

poweroffWidget::poweroffWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("poweroffWidget"));
    m_caption = screen_placeholder::dress(this, QString());
    poweroff_show();
}

poweroffWidget::~poweroffWidget() = default;

void poweroffWidget::poweroff_show()
{
    m_showsPowerOff = true;
    m_caption->setText(QStringLiteral("Power Off"));
}

void poweroffWidget::black_show()
{
    m_showsPowerOff = false;
    m_caption->clear();
}

animationWidget::animationWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("animationWidget"));
    m_caption = screen_placeholder::dress(this, QString());
}

animationWidget::~animationWidget() = default;

void animationWidget::connectionAni(int n)
{
    const int frame = n % 3;
    if (frame < 0)
        return;
    m_frame = frame;
    m_caption->setText(QStringLiteral("Connecting to the camera") + QString(frame + 1, QLatin1Char('.')));
}

screen_cover::screen_cover(QWidget* screen) : m_cover(new poweroffWidget(screen))
{
    m_cover->hide();
}

void screen_cover::powersave()
{
    m_cover->black_show();
    m_cover->show();
    m_cover->raise();
}

void screen_cover::awake()
{
    m_cover->hide();
}

void screen_cover::power_off()
{
    m_cover->poweroff_show();
    m_cover->show();
    m_cover->raise();
    poweroffWidget* cover = m_cover;
    QTimer::singleShot(1000, cover, [cover] {
        cover->black_show();
        power_off::sync_and_power_off(30000);
    });
}
