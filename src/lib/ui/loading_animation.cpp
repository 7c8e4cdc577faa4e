/*
 * Drives the loading animation with two timers owned by the object: a repeating 200 ms frame timer
 * that advances m_step and shows that step's picture, and, with a positive limit, a single-shot
 * limit timer that calls give_up(). start() resets the step and restarts both timers, and stop()
 * halts both and hides every layer.
 */
#include "loading_animation.h"

#include <QLabel>
#include <QTimer>

loading_animation::loading_animation(QLabel* picture, QVector<QWidget*> layers, int limitMs, QObject* parent)
    : QObject(parent), m_picture(picture), m_layers(std::move(layers)), m_frames(new QTimer(this))
{
    m_frames->setInterval(kFrameMs);
    connect(m_frames, &QTimer::timeout, this, &loading_animation::tick);
    if (limitMs > 0) {
        m_limit = new QTimer(this);
        m_limit->setInterval(limitMs);
        m_limit->setSingleShot(true);
        connect(m_limit, &QTimer::timeout, this, &loading_animation::give_up);
    }
}

QPixmap loading_animation::frame(int step)
{
    // Steps wrap over five pictures numbered from 1: step 0 gives picture 1, step 4 gives picture
    // 5, and step 7 gives 7 % 5 + 1 = 3.
    return QPixmap(QStringLiteral(":/connection_ani/resource/connection_ani/loading_ani_%1.png")
                       .arg(step % kFrames + 1));
}

void loading_animation::start()
{
    m_step = 0;
    m_frames->start();
    if (m_limit)
        m_limit->start();
}

void loading_animation::start_shown()
{
    start();
    show_step(0);
}

void loading_animation::stop()
{
    m_frames->stop();
    if (m_limit)
        m_limit->stop();
    set_visible(false);
}

bool loading_animation::running() const
{
    return m_frames->isActive();
}

void loading_animation::set_visible(bool visible)
{
    for (QWidget* layer : m_layers)
        layer->setVisible(visible);
}

void loading_animation::tick()
{
    m_step += 1;
    show_step(m_step);
}

void loading_animation::show_step(int step)
{
    set_visible(true);
    m_picture->setPixmap(frame(step));
}

bool loading_animation::give_up()
{
    // A limit that fires after the frames were stopped reports false and emits nothing.
    if (!running())
        return false;
    stop();
    emit gave_up();
    return true;
}
