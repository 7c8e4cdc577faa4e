/*
 * Sets the pictures of the two covers and carries out screen_cover's relay. Power save, wake and
 * power-off go to the first visible screen in m_screens; only when none is visible does the
 * owner's hidden poweroffWidget act. Power-off shows its picture first and turns black one second
 * later.
 */
#include "cover_widgets.h"

#include "power_off.h"
#include "ui_animation_widget.h"
#include "ui_poweroff_widget.h"

#include <QTimer>

poweroffWidget::poweroffWidget(QWidget* parent) : QWidget(parent), ui(new Ui::poweroffWidget)
{
    ui->setupUi(this);
    poweroff_show();
}

poweroffWidget::~poweroffWidget()
{
    delete ui;
}

void poweroffWidget::poweroff_show()
{
    m_showsPowerOff = true;
    ui->label->setPixmap(QPixmap(QLatin1String(kPowerOffPicture)));
}

void poweroffWidget::black_show()
{
    m_showsPowerOff = false;
    ui->label->setPixmap(QPixmap(QLatin1String(kBlackPicture)));
}

animationWidget::animationWidget(QWidget* parent) : QWidget(parent), ui(new Ui::animationWidget)
{
    ui->setupUi(this);
}

animationWidget::~animationWidget()
{
    delete ui;
}

QString animationWidget::framePicture(int frame)
{
    // Frames 0 to 2 map to pictures numbered 1 to 3.
    return QStringLiteral(":/main/images/kv_network_connect%1.png").arg(frame + 1);
}

void animationWidget::connectionAni(int n)
{
    // In C++ a negative n gives a negative remainder, e.g. -4 % 3 is -1, which returns before
    // m_frame changes.
    const int frame = n % 3;
    if (frame < 0)
        return;
    m_frame = frame;
    ui->label->setPixmap(QPixmap(framePicture(frame)));
}

screen_cover::screen_cover(QWidget* screen) : m_cover(new poweroffWidget(screen))
{
    // The cover is a child of the owner screen and stays hidden until a relay reaches it.
    m_cover->hide();
}

const covered_screen* screen_cover::open_screen() const
{
    for (const covered_screen& s : m_screens) {
        if (s.screen->isVisible())
            return &s;
    }
    return nullptr;
}

void screen_cover::hide_open_screen()
{
    if (const covered_screen* open = open_screen())
        open->screen->hide();
}

void screen_cover::powersave()
{
    if (const covered_screen* open = open_screen()) {
        open->powersave();
        return;
    }
    m_cover->black_show();
    m_cover->show();
    m_cover->raise();
}

void screen_cover::awake()
{
    if (const covered_screen* open = open_screen()) {
        open->awake();
        return;
    }
    m_cover->hide();
}

void screen_cover::power_off()
{
    if (const covered_screen* open = open_screen()) {
        if (open->power_off) {
            open->power_off();
            return;
        }
        // A screen with no power-off handler is hidden so the cover shows over the owner.
        open->screen->hide();
    }
    m_cover->poweroff_show();
    m_cover->show();
    m_cover->raise();
    // The cover is the owner's child: the step dies with the owner.
    QTimer::singleShot(1000, m_cover, [this] { power_down(); });
}

void screen_cover::power_down()
{
    m_cover->black_show();
    power_off::sync_and_power_off(30000);
}
