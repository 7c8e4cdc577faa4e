/*
 * Plays a stream while the view shows and stops it when the view hides; the player draws into a
 * renderer that lives in a window of its own. The view passes the player's start, stop, finish,
 * first-frame and status reports on as its own signals. The renderer keeps a copy of the last
 * on-screen record and paints it over each picture, together with the play times it asks the
 * player for.
 */
#include "view_widget.h"

#include "camera.h"

#include <QDebug>
#include <QPainter>
#include <QTimer>

// ---- renderer -----------------------------------------------------------------

osd2Widget::osd2Widget(QWidget* parent) : QtAV::GLWidgetRenderer(parent, nullptr, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("osd2Widget"));
}

osd2Widget::~osd2Widget() = default;

void osd2Widget::setOutput(output_osd_info_s& in)
{
    // A copy: later changes to the caller's record show only after the record is handed over
    // again.
    m_osdInfo = in;
}

void osd2Widget::slot_setPlayer(QtAV::AVPlayer* player)
{
    m_player = player;
}

void osd2Widget::slot_pause_toggle_change(int state)
{
    m_pauseSymbol = state;
}

void osd2Widget::slot_pb_play_state_init()
{
    m_pauseSymbol = 0;
}

void osd2Widget::slot_draw_oneframe()
{
    qDebug() << "slot_draw_oneframe";
    // update only schedules a repaint, which runs drawFrame again.
    update();
}

void osd2Widget::slot_highLight_tag_widget_off()
{
    // Only the held copy changes; the highlight goes away with the next painted frame.
    m_osdInfo.tag_highlight = false;
}

void osd2Widget::drawFrame()
{
    // The picture is drawn first so the display lands on top; the times are refreshed only during
    // playback, otherwise the last values are painted.
    QtAV::GLWidgetRenderer::drawFrame();
    if (m_osdInfo.is_playback && m_player)
        m_player->getCurrPlayTime(&m_currentTime, &m_totalTime);
    QPainter painter(this);
    m_painter.paint(painter, m_osdInfo, m_currentTime, m_totalTime, m_pauseSymbol);
}

// ---- view ---------------------------------------------------------------------

viewWidget::viewWidget(camera* cam, QWidget* parent)
    : BaseWidget(parent), m_renderer(new osd2Widget(nullptr)), m_player(nullptr), m_camera(cam)
{
    setBlackBackground();
    qDebug() << "viewWidget::viewWidget";

    // The renderer has no parent, so its widget is a top-level window that must be sized and
    // placed over the screen by hand.
    QWidget* window = m_renderer->widget();
    window->setWindowFlags(Qt::FramelessWindowHint);
    window->resize(kScreenWidth, kScreenHeight);
    window->move(0, 0);
    if (QtAV::OSD* filter = m_renderer->osdFilter())
        filter->setShowType(9);

    m_player = new QtAV::AVPlayer(this);
    m_player->setRenderer(m_renderer);
    connect(m_player, &QtAV::AVPlayer::started, this, &viewWidget::complete_start_play);
    connect(m_player, &QtAV::AVPlayer::stopped, this, &viewWidget::complete_stop_play);
    connect(m_player, &QtAV::AVPlayer::finished, this, &viewWidget::finish);
    connect(m_player, &QtAV::AVPlayer::firstFrame, this, &viewWidget::firstFrame);
    connect(m_player, &QtAV::AVPlayer::mediaStatusChanged, this, &viewWidget::mediaStatusChanged);
    connect(this, &viewWidget::clearQueue, m_player, &QtAV::AVPlayer::clearQueue);
    connect(this, &viewWidget::sig_setPlayer, m_renderer, &osd2Widget::slot_setPlayer);
    // Emitted right after the connection, in the same thread, so the renderer holds the player
    // before any play begins.
    emit sig_setPlayer(m_player);
}

viewWidget::~viewWidget()
{
    // The player was handed the renderer, so it is deleted first and the renderer outlives it.
    delete m_player;
    m_player = nullptr;
    delete m_renderer;
}

void viewWidget::setBlackBackground()
{
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

bool viewWidget::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

void viewWidget::clearPacket()
{
    emit clearQueue();
}

void viewWidget::setPBUrl(const QString& url)
{
    m_pbUrl = url;
}

QString viewWidget::getPBUrl() const
{
    return m_pbUrl;
}

void viewWidget::showEvent(QShowEvent* event)
{
    qDebug() << "viewWidget::showEvent";
    setBlackBackground();
    if (isPlaying()) {
        // Still playing: no new play now.  The view goes away again, which
        // stops the player; the preview is started anew once the stop is
        // reported.
        m_restartPending = 1;
        QTimer::singleShot(0, this, &QWidget::hide);
    } else {
        emit sig_start_play();
        // A playback URL, when set, takes precedence; otherwise the live stream of the camera's
        // family plays.
        QString url = m_pbUrl;
        if (url.isEmpty())
            url = QLatin1String(m_camera->isHero4Family() ? kHero4Stream : kHero3Stream);
        m_player->play(url);
        m_restartPending = 0;
    }
    BaseWidget::showEvent(event);
}

void viewWidget::hideEvent(QHideEvent* event)
{
    qDebug() << "viewWidget::hideEvent";
    if (isPlaying()) {
        emit sig_stop_play();
        m_player->stop();
    }
    // The renderer's window is separate from the view, so it does not hide with the view and is
    // hidden here.
    if (m_renderer->widget()->isVisible())
        m_renderer->widget()->hide();
    BaseWidget::hideEvent(event);
}

void viewWidget::complete_start_play()
{
    qDebug() << "viewWidget::start!!" << (m_renderer->widget()->isHidden() ? "true" : "false");
    emit sig_complete_start_play();
}

void viewWidget::complete_stop_play(int invalid)
{
    qDebug() << "viewWidget::stop!!";
    emit clearQueue();
    // The queue is cleared on every stop; a nonzero report becomes the invalid-frame signal
    // instead of the stop-complete one.
    if (invalid != 0)
        emit sig_processing_invalid_frame();
    else
        emit sig_complete_stop_play();
}

void viewWidget::finish()
{
    emit sig_finished_streaming();
}

void viewWidget::mediaStatusChanged(QtAV::MediaStatus status)
{
    qDebug().nospace() << "ViewWidget::mediaStatusChanged status[" << int(status) << "]";
    emit sig_mediastatus_changed(int(status));
}

void viewWidget::firstFrame()
{
    qDebug() << "firstFrame";
    QWidget* window = m_renderer->widget();
    // The window appears only with the first picture, so until then the view's black background
    // shows; size and position are set again once it shows.
    if (window->isHidden()) {
        window->show();
        window->resize(kScreenWidth, kScreenHeight);
        window->move(0, 0);
    }
}

void viewWidget::togglePause()
{
    // Flips between 0 and 1; the flag and the symbol change at once, and the player's pause
    // follows 50 ms later.
    m_pause_toggle = m_pause_toggle == 0 ? 1 : 0;
    qDebug() << "viewWidget::togglePause:m_pause_toggle: " << m_pause_toggle;
    emit sig_pause_toggle_change(m_pause_toggle);
    QTimer::singleShot(50, this, &viewWidget::slot_togglePause);
}

void viewWidget::slot_togglePause()
{
    m_player->togglePause();
}

void viewWidget::pb_play_state_init()
{
    m_pause_toggle = 0;
    emit sig_pause_toggle_change(0);
}

void viewWidget::pb_pause_state_init()
{
    // Marks the video as paused and reports 1 through the play-toggle signal.
    m_pause_toggle = 1;
    emit sig_play_toggle_change(1);
}
