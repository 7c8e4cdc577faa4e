/*
 * Each full-screen cover is a black 320 by 240 widget with a centred white caption. screen_cover
 * creates one hidden poweroffWidget as a child of its screen. It puts that widget up black for
 * power save and takes it down on wake. For power-off it shows the power-off caption, then goes
 * black and hands "sync" and "poweroff" to platform::runTool.
 */
#include "cover_widgets.h"

#include "platform.h"

#include <QLabel>
#include <QTimer>

namespace {

QLabel* dress(QWidget* screen)
{
    screen->setGeometry(0, 0, 320, 240);
    screen->setAutoFillBackground(true);
    QPalette palette = screen->palette();
    palette.setColor(QPalette::Window, Qt::black);
    screen->setPalette(palette);
    auto* caption = new QLabel(screen);
    caption->setGeometry(0, 0, 320, 240);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(QStringLiteral("color: white; font: bold 16pt;"));
    return caption;
}

}  // namespace

poweroffWidget::poweroffWidget(QWidget* parent) : QWidget(parent), m_caption(dress(this))
{
    setObjectName(QStringLiteral("poweroffWidget"));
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

animationWidget::animationWidget(QWidget* parent) : QWidget(parent), m_caption(dress(this))
{
    setObjectName(QStringLiteral("animationWidget"));
}

animationWidget::~animationWidget() = default;

void animationWidget::connectionAni(int n)
{
    // Example: n = 4 gives frame 1 and a caption ending in two dots. A negative n gives a negative
    // remainder, and then the frame and caption stay as they were.
    const int frame = n % 3;
    if (frame < 0)
        return;
    m_frame = frame;
    m_caption->setText(QStringLiteral("Connecting to the camera") + QString(frame + 1, QLatin1Char('.')));
}

screen_cover::screen_cover(QWidget* screen) : m_cover(new poweroffWidget(screen))
{
    // The cover stays hidden until a power event.
    m_cover->hide();
}

void screen_cover::powersave()
{
    m_cover->black_show();
    m_cover->show();
    // raise() puts the cover above the screen's other children.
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
    // The cover is the timer's context object, so if the cover is deleted before the second
    // passes, the queued step does not run.
    QTimer::singleShot(1000, cover, [cover] {
        cover->black_show();
        // "sync" is handed to runTool before "poweroff".
        platform::runTool(QStringLiteral("sync"), {}, 30000);
        platform::runTool(QStringLiteral("poweroff"), {}, 30000);
    });
}
