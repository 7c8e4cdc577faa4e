/*
 * Paints the player's decoded pictures and, over them, an on-screen display laid out upright and
 * turned with the panel. It also turns keys, touches and custom long-press or swipe events into
 * player commands. Nearly all state lives in the shared playback_play_video_Info_s record and in
 * the sharing object's timers and unlock flags. The input handlers change that state and the next
 * update() repaints it through drawFrame. Button states index kSuffix: 0 normal, 1 focus, 2 press.
 * Seeking and returning from an overlay both go through a pause: slot_paused moves the position,
 * and slot_positionChanged clears the flag and resumes.
 */
#include "playback_play_video.h"

#include "app_log.h"
#include "camera.h"
#include "platform.h"
#include "playback_support.h"
#include "sharing.h"
#include "sunxi_ts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using namespace playback;

namespace {

// File-name endings indexed by a button state: 0 normal, 1 focus, 2 press. Every use clamps the
// state to 0..2 first.
const char* const kSuffix[3] = {"normal.png", "focus.png", "press.png"};
// The three unlock circles, left to right, in the upright layout. drawFrame places each circle
// picture at its box's top-left, and circle_at hit-tests the same boxes.
const QRect kCircles[3] = {QRect(63, 273, 168, 154), QRect(276, 273, 168, 154), QRect(489, 273, 168, 154)};

// Runs a timer's interval anew from now, so a display or pop-up stays up for one more full
// interval after each input.
void restart(QTimer* timer)
{
    if (timer->isActive())
        timer->stop();
    timer->start();
}

// Returns the index of the unlock circle holding p, or -1 outside all three. Ranges are inclusive:
// x to x+167 and y 273..426, which is 168 by 154 pixels, matching kCircles. The boxes do not
// touch, so the first match is the only one.
int circle_at(const QPoint& p)
{
    for (int k = 0; k < 3; ++k)
        if (playback_play_video::in_zone(p, kCircles[k].x(), kCircles[k].x() + 167, 273, 426))
            return k;
    return -1;
}

}  // namespace

// Reads the camera from share, so share must not be null.
playback_play_video::playback_play_video(QWidget* parent, sharing* share, QtAV::AVPlayer* player)
    : QtAV::GLWidgetRenderer(parent, nullptr, Qt::WindowStaysOnTopHint),
      m_sharing(share),
      m_camera(share->cam),
      m_player(player)
{
    setObjectName(QStringLiteral("playback_play_video"));
    // The board's panel is mounted turned: the picture, the display and the
    // touches turn with it (the live renderer's one setting); a build host's
    // screen is upright.
    setRotation(platform::panelTurn());
    drawBackground();
    // The display's timers only clear flags; the next paint shows it, also
    // while the video stands paused.
    connect(m_sharing->playback_osd_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(m_sharing->volume_popup_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

// Pixels of the 694-wide bar to fill; a zero or negative value on either side gives an empty bar.
// Example: 30 s of 120 s gives 30*694/120 = 173, and 150 s of 120 s gives 867, which is held to
// 694. The product is taken in 64 bits so long videos cannot overflow an int.
int playback_play_video::progress_width(int positionSeconds, int durationSeconds)
{
    if (durationSeconds <= 0 || positionSeconds <= 0)
        return 0;
    // A position reported past the duration fills the bar and no more.
    return int(qMin<qint64>(kBarWidth, qint64(positionSeconds) * kBarWidth / durationSeconds));
}

// Splits each count by integer division, so 3725 s prints as 01:02:05. Hours are not wrapped.
QString playback_play_video::time_text(int p, int d)
{
    return QString::asprintf("%02d:%02d:%02d  |  %02d:%02d:%02d", p / 3600, p / 60 % 60, p % 60, d / 3600,
                             d / 60 % 60, d % 60);
}

// Maps x to whole seconds first and only then to milliseconds, so the target is truncated to a
// whole second. Example: x = 360 on a 120 s video gives 347*120/694 = 60, so 60000 ms.
int playback_play_video::seek_target_ms(int x, int durationSeconds)
{
    return ((x - kBarX) * durationSeconds / kBarWidth) * 1000;
}

// Truncates toward zero, so 59999 ms becomes 59 s. Positions and durations are drawn and compared
// in whole seconds.
int playback_play_video::whole_seconds(qint64 ms) const
{
    return int(ms / 1000);
}

// ---- hooks ---------------------------------------------------------------------

void playback_play_video::show_renderer_widget()
{
    // Calls tve_cfg0 with 0 before showing; slot_start_video calls it with 1 once the video
    // starts, unless the LCD is off.
    m_sharing->ts->tve_cfg0(0);
    show();
    // raise and activateWindow put the renderer above the standby dialog and send it the keys.
    raise();
    activateWindow();
}

void playback_play_video::hide_renderer_widget()
{
    // The owner's slot runs on this signal and reads hide_reason, so callers set the reason before
    // calling.
    emit sig_hide_playback_play_video();
    hide();
}

void playback_play_video::show_charge_mode_widget()
{
    leave_for_overlay(HIDE_CHARGE);
}

void playback_play_video::leave_for_overlay(int reason)
{
    // Stores the resume point truncated to whole seconds: 83450 ms becomes 83000.
    m_sharing->playback_play_video_Info_s.resume_position_ms = whole_seconds(m_player->position()) * 1000;
    hide_reason = reason;
    // Pauses only a playing player, since togglePause on a paused one would resume it.
    if (!m_player->isPaused())
        m_player->togglePause();
    hide_renderer_widget();
}

// Clears every control state and marks one as focused. The index is clamped to 0..2.
void playback_play_video::setFocus_ctrl_button(int i)
{
    auto& v = m_sharing->playback_play_video_Info_s;
    for (int& s : v.control_states)
        s = 0;
    v.control_states[qBound(0, i, 2)] = 1;
}

// Like focusing, but with the press state 2, so drawFrame shows the pressed picture.
void playback_play_video::setPress_ctrl_button(int i)
{
    auto& v = m_sharing->playback_play_video_Info_s;
    for (int& s : v.control_states)
        s = 0;
    v.control_states[qBound(0, i, 2)] = 2;
}

// Ends a press by returning the focus state to the control in focused_control.
void playback_play_video::setRelease_ctrl_button()
{
    auto& v = m_sharing->playback_play_video_Info_s;
    for (int& s : v.control_states)
        s = 0;
    v.control_states[qBound(0, v.focused_control, 2)] = 1;
}

// Index 0 is minus and 1 is plus, clamped to 0..1; the other button drops to normal.
void playback_play_video::setFocus_volume_button(int i)
{
    auto& v = m_sharing->playback_play_video_Info_s;
    v.volume_button_states[0] = v.volume_button_states[1] = 0;
    v.volume_button_states[qBound(0, i, 1)] = 1;
}

void playback_play_video::setPress_volume_button(int i)
{
    auto& v = m_sharing->playback_play_video_Info_s;
    v.volume_button_states[0] = v.volume_button_states[1] = 0;
    v.volume_button_states[qBound(0, i, 1)] = 2;
}

void playback_play_video::setRelease_volume_button()
{
    auto& v = m_sharing->playback_play_video_Info_s;
    v.volume_button_states[0] = v.volume_button_states[1] = 0;
    v.volume_button_states[qBound(0, v.focused_volume_button, 1)] = 1;
}

// slot_paused follows and updates the display.
void playback_play_video::ctrl_play_clicked()
{
    m_player->togglePause();
}

// Opens the volume pop-up with minus focused. The display's timer is stopped, so only the pop-up
// timer runs while the pop-up is open.
void playback_play_video::ctrl_volume_clicked()
{
    auto& v = m_sharing->playback_play_video_Info_s;
    v.focused_volume_button = 0;
    v.volume_popup_shown = true;
    setFocus_volume_button(0);
    m_sharing->playback_osd_timer->stop();
    m_sharing->volume_popup_timer->start();
}

void playback_play_video::ctrl_back_clicked()
{
    // Clears interrupted so slot_positionChanged cannot resume. stop() then leads to slot_stopped,
    // which hides with HIDE_USER, and the owner closes its dialog.
    m_sharing->playback_play_video_Info_s.interrupted = false;
    hide_reason = HIDE_USER;
    m_player->stop();
}

// ---- player signals ------------------------------------------------------------

void playback_play_video::slot_started()
{
    APP_LOG << "started";
}

void playback_play_video::slot_stopped(int reason)
{
    // Runs for every stop. hide_reason keeps whatever was set before; after a video plays to its
    // end it is still HIDE_NONE from slot_start_video.
    APP_LOG << "stopped" << reason << "hide reason" << hide_reason;
    m_sharing->playback_play_video_Info_s.osd_shown = true;
    m_sharing->playback_osd_timer->stop();
    hide_renderer_widget();
}

void playback_play_video::slot_paused(bool paused)
{
    // Pauses fall into three cases, checked in order. A pending seek moves to its target now that
    // the player is paused. A pause while interrupted is set clears that flag. A plain pause stops
    // the display's timer, so the display stays up over the still picture.
    auto& v = m_sharing->playback_play_video_Info_s;
    if (paused) {
        if (v.seek_pending)
            m_player->setPosition(v.seek_target_ms);
        else if (v.interrupted)
            v.interrupted = false;
        else
            m_sharing->playback_osd_timer->stop();
    } else {
        // On resume the display shows for one full interval.
        v.osd_shown = true;
        restart(m_sharing->playback_osd_timer);
    }
    update();
}

// Second half of a seek or a return. The first position report after either clears its flag and
// unpauses; later reports do nothing.
void playback_play_video::slot_positionChanged(qint64)
{
    auto& v = m_sharing->playback_play_video_Info_s;
    if (v.seek_pending) {
        v.seek_pending = false;
        m_player->togglePause();
    } else if (v.interrupted) {
        v.interrupted = false;
        m_player->togglePause();
    }
}

void playback_play_video::slot_start_video()
{
    auto& v = m_sharing->playback_play_video_Info_s;
    // Resets the display for every start: controls shown with play focused, pop-up closed, and
    // volume at 10, the top of the 0..10 range the pop-up pictures cover.
    hide_reason = HIDE_NONE;
    v.recording_started = false;
    v.volume_popup_shown = false;
    v.volume = 10;
    v.focused_control = 0;
    v.osd_shown = true;
    restart(m_sharing->playback_osd_timer);
    setFocus_ctrl_button(0);
    // On a return after an overlay, pauses at once; slot_paused then clears interrupted.
    if (v.interrupted && !m_player->isPaused())
        m_player->togglePause();
    if (!m_sharing->lcd_off)
        m_sharing->ts->tve_cfg0(1);
    update();
}

void playback_play_video::slot_start_record()
{
    // Ignored unless playback_active is set. While the flag is set, drawFrame paints the notice
    // and the touch and key-release handlers return early.
    if (!m_sharing->playback_play_video_Info_s.playback_active)
        return;
    m_sharing->playback_play_video_Info_s.recording_started = true;
    if (!m_player->isPaused())
        m_player->togglePause();
    update();
}

void playback_play_video::slot_stop_record()
{
    if (!m_sharing->playback_play_video_Info_s.playback_active)
        return;
    // Removes the notice but leaves the video paused.
    m_sharing->playback_play_video_Info_s.recording_started = false;
    update();
}

void playback_play_video::slot_sleep_mode_lcd_awake()
{
    show_osd();
}

// Keeps the display up for a full interval of the shared timer.
void playback_play_video::show_osd()
{
    m_sharing->playback_play_video_Info_s.osd_shown = true;
    restart(m_sharing->playback_osd_timer);
    update();
}

// ---- unlock --------------------------------------------------------------------

void playback_play_video::show_screen_unlock_widget()
{
    // Opening while already open keeps the current progress.
    if (m_sharing->gl_unlock_shown)
        return;
    for (int k = 0; k < 3; ++k) {
        m_sharing->gl_unlock_pressed[k] = false;
        m_sharing->gl_unlock_highlight[k] = false;
    }
    m_sharing->gl_unlock_highlight[3] = false;  // all three done
    m_sharing->gl_unlock_highlight[4] = false;  // completion scheduled
    m_sharing->gl_unlock_shown = true;
    // The owner connects this timer's timeout to slot_cancel_screen_unlock_widget, so an
    // unfinished unlock closes by itself.
    m_sharing->screen_unlock_timer->start();
    update();
}

// Switches every circle to the done picture, then completes the unlock 250 ms later.
void playback_play_video::slot_screen_unlock_state()
{
    m_sharing->gl_unlock_highlight[3] = true;
    update();
    QTimer::singleShot(250, this, &playback_play_video::slot_accept_screen_unlock_widget);
}

void playback_play_video::slot_accept_screen_unlock_widget()
{
    // Closes the view through the same reset a cancel uses, then lifts touch_lock.
    slot_cancel_screen_unlock_widget();
    m_sharing->touch_lock = false;
    update();
}

void playback_play_video::slot_cancel_screen_unlock_widget()
{
    // Resets all five highlight flags, including done and scheduled, so the next opening starts
    // over.
    m_sharing->gl_unlock_shown = false;
    for (int k = 0; k < 5; ++k)
        m_sharing->gl_unlock_highlight[k] = false;
    for (bool& pressed : m_sharing->gl_unlock_pressed)
        pressed = false;
    update();
}

// ---- painting --------------------------------------------------------------------

void playback_play_video::drawFrame()
{
    // The base renderer draws the video picture first; everything after it paints on top.
    QtAV::GLWidgetRenderer::drawFrame();
    QPainter painter(this);
    // The coordinates below are upright; mousePressEvent maps touches with the same transform.
    painter.setTransform(overlayTransform());
    const auto& v = m_sharing->playback_play_video_Info_s;
    // w is a writable view of the same record as v, used only to store the chosen button picture
    // paths.
    auto& w = m_sharing->playback_play_video_Info_s;
    if (v.osd_shown) {
        const int position = whole_seconds(m_player->position());
        const int duration = whole_seconds(m_player->duration());
        // The bars and buttons appear only once the player reports a non-zero duration; the pop-up
        // below does not depend on it.
        if (duration != 0) {
            painter.drawPixmap(13, 3,
                               QPixmap(QStringLiteral(":/playback/resource/playback/playback_top_bg.png")));
            painter.setPen(Qt::NoPen);
            // A translucent fill over the top bar, from kBarX across progress_width, serves as the
            // progress bar.
            painter.setBrush(QColor(215, 67, 0, 50));
            painter.drawRect(13, 3, progress_width(position, duration), 60);
            painter.setPen(Qt::white);
            QFont font(QStringLiteral("NanumGothic"), 22);
            font.setWeight(QFont::Normal);
            painter.setFont(font);
            painter.drawText(QRect(13, 3, 694, 60), Qt::AlignCenter, time_text(position, duration));
            painter.drawPixmap(
                13, 347, QPixmap(QStringLiteral(":/playback/resource/playback/playback_bottom_bg.png")));
            // The picture is play while paused and pause while playing, in the state of control 0;
            // the back button uses control 2.
            w.play_button_image =
                QStringLiteral(":/playback/resource/playback/button/") +
                (m_player->isPaused() ? QStringLiteral("play_") : QStringLiteral("pause_")) +
                QLatin1String(kSuffix[qBound(0, v.control_states[0], 2)]);
            painter.drawPixmap(152, 347, QPixmap(v.play_button_image));
            w.back_button_image = QStringLiteral(":/playback/resource/playback/button/thumbnail_") +
                                  QLatin1String(kSuffix[qBound(0, v.control_states[2], 2)]);
            painter.drawPixmap(566, 347, QPixmap(v.back_button_image));
        }
        if (v.volume_popup_shown) {
            // The pop-up background is chosen by volume, as two digits from 00 to 10.
            painter.drawPixmap(
                56, 68,
                QPixmap(QString::asprintf(":/msg_popup/resource/msg_popup/confirm_bg_volume_control_%02d.png",
                                          qBound(0, v.volume, 10))));
            painter.drawPixmap(91, 291,
                               QPixmap(QStringLiteral(":/msg_popup/resource/msg_popup/confirm_minus_") +
                                       QLatin1String(kSuffix[qBound(0, v.volume_button_states[0], 2)])));
            painter.drawPixmap(379, 291,
                               QPixmap(QStringLiteral(":/msg_popup/resource/msg_popup/confirm_plus_") +
                                       QLatin1String(kSuffix[qBound(0, v.volume_button_states[1], 2)])));
        }
    }
    // The recording notice and the unlock view are drawn even while the display is hidden.
    if (v.recording_started)
        painter.drawPixmap(
            13, 3, QPixmap(QStringLiteral(":/recording_msg/resource/recording_msg/recording_msg.png")));
    if (m_sharing->gl_unlock_shown) {
        painter.drawPixmap(
            13, 3, QPixmap(QStringLiteral(":/screen_control/resource/screen_control/screen_unlock_bg.png")));
        for (int k = 0; k < 3; ++k) {
            QString picture = QStringLiteral("screen_unlock_standby.png");
            // The done flag overrides every circle; otherwise a lit circle shows as ready and the
            // rest as standby.
            if (m_sharing->gl_unlock_highlight[3])
                picture = QStringLiteral("screen_unlock_state.png");
            else if (m_sharing->gl_unlock_highlight[k])
                picture = QStringLiteral("screen_unlock_ready.png");
            painter.drawPixmap(
                kCircles[k].topLeft(),
                QPixmap(QStringLiteral(":/screen_control/resource/screen_control/") + picture));
        }
    }
}

// ---- input ---------------------------------------------------------------------

void playback_play_video::keyPressEvent(QKeyEvent* event)
{
    // Every key is accepted, so none reaches the parent; while the unlock view is up, keys do
    // nothing else.
    event->accept();
    if (m_sharing->gl_unlock_shown)
        return;
    const auto& v = m_sharing->playback_play_video_Info_s;
    // Only the shutter acts on press. During recording it asks the camera to stop; otherwise, with
    // the display up, it shows the focused button as pressed. The action itself waits for the
    // release.
    if (event->key() == kShutterKey) {
        if (v.recording_started)
            m_camera->setCmdQueueData(QStringLiteral("OPERATION,STOP"));
        else if (v.osd_shown) {
            if (v.volume_popup_shown)
                setPress_volume_button(v.focused_volume_button);
            else
                setPress_ctrl_button(v.focused_control);
        }
    }
    update();
}

void playback_play_video::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    auto& v = m_sharing->playback_play_video_Info_s;
    // Releases do nothing during the unlock or a recording, and keys other than shutter, mode and
    // back are ignored.
    if (m_sharing->gl_unlock_shown || v.recording_started)
        return;
    const int key = event->key();
    if (key != kShutterKey && key != kModeKey && key != kBackKey)
        return;
    // With the display hidden, the first release only shows it.
    if (!v.osd_shown) {
        show_osd();
        return;
    }
    if (v.volume_popup_shown) {
        // In the pop-up, shutter steps the volume of the focused button within 0..10; at 0 with
        // minus focused it stays 0. Mode swaps minus and plus. Back closes the pop-up and restarts
        // the display's timer.
        if (key == kShutterKey) {
            setFocus_volume_button(v.focused_volume_button);
            restart(m_sharing->volume_popup_timer);
            if (v.focused_volume_button == 0 && v.volume > 0)
                --v.volume;
            else if (v.focused_volume_button == 1 && v.volume < 10)
                ++v.volume;
        } else if (key == kModeKey) {
            restart(m_sharing->volume_popup_timer);
            v.focused_volume_button = 1 - v.focused_volume_button;
            setFocus_volume_button(v.focused_volume_button);
        } else {
            v.volume_popup_shown = false;
            v.focused_volume_button = 0;
            m_sharing->volume_popup_timer->stop();
            restart(m_sharing->playback_osd_timer);
        }
    } else if (key == kShutterKey) {
        // Shutter runs the focused control: 0 is play/pause, 1 is volume, and any other value is
        // back.
        setRelease_ctrl_button();
        switch (v.focused_control) {
            case 0:
                ctrl_play_clicked();
                break;
            case 1:
                ctrl_volume_clicked();
                break;
            default:
                ctrl_back_clicked();
                break;
        }
    } else if (key == kModeKey) {
        // Mode moves focus between play and back; focus on volume stays where it is.
        if (v.focused_control == 0)
            v.focused_control = 2;
        else if (v.focused_control == 2)
            v.focused_control = 0;
        setFocus_ctrl_button(v.focused_control);
    } else {
        // The back key acts like the back control.
        ctrl_back_clicked();
    }
    update();
}

void playback_play_video::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    auto& v = m_sharing->playback_play_video_Info_s;
    if (v.recording_started)
        return;
    // Touches come in widget pixels; the display is laid out turned.
    const QPoint p = overlayTransform().map(event->localPos()).toPoint();
    // The press point is stored in the upright layout. The release is judged at this point, not
    // where the finger lifts.
    v.press_x = p.x();
    v.press_y = p.y();
    // The unlock view takes touches first. With the display hidden, a press only stores its point,
    // and the release shows the display.
    if (m_sharing->gl_unlock_shown) {
        const int k = circle_at(p);
        if (k >= 0)
            m_sharing->gl_unlock_pressed[k] = true;
    } else if (!v.osd_shown) {
    } else if (v.volume_popup_shown) {
        // Minus spans x 91..340 and plus x 429..628, both over y 291..380; a press between them
        // changes nothing.
        if (in_zone(p, 91, 340, 291, 380)) {
            v.focused_volume_button = 0;
            setPress_volume_button(0);
        } else if (in_zone(p, 429, 628, 291, 380)) {
            v.focused_volume_button = 1;
            setPress_volume_button(1);
        }
    } else if (in_zone(p, 153, 290, 347, 470)) {
        // Play spans x 153..290 and back x 567..704, both over y 347..470. The press also moves
        // key focus, so keys continue from the touched control.
        v.focused_control = 0;
        setPress_ctrl_button(0);
    } else if (in_zone(p, 567, 704, 347, 470)) {
        v.focused_control = 2;
        setPress_ctrl_button(2);
    }
    update();
}

void playback_play_video::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    auto& v = m_sharing->playback_play_video_Info_s;
    if (v.recording_started)
        return;
    // The touch is judged where it went down.
    const QPoint p(v.press_x, v.press_y);
    if (m_sharing->gl_unlock_shown) {
        const int k = circle_at(p);
        // A circle lights only if this gesture also pressed it, and each lit circle restarts the
        // cancel timer.
        if (k >= 0 && m_sharing->gl_unlock_pressed[k]) {
            restart(m_sharing->screen_unlock_timer);
            m_sharing->gl_unlock_pressed[k] = false;
            m_sharing->gl_unlock_highlight[k] = true;
            const bool all = m_sharing->gl_unlock_highlight[0] && m_sharing->gl_unlock_highlight[1] &&
                             m_sharing->gl_unlock_highlight[2];
            // The scheduled flag keeps completion from being scheduled twice. The cancel timer is
            // stopped so it cannot close the view during the two 250 ms steps.
            if (all && !m_sharing->gl_unlock_highlight[4]) {
                m_sharing->gl_unlock_highlight[4] = true;
                m_sharing->screen_unlock_timer->stop();
                QTimer::singleShot(250, this, &playback_play_video::slot_screen_unlock_state);
            }
        }
    } else if (!v.osd_shown) {
        // A tap on the hidden display only shows it.
        show_osd();
    } else if (v.volume_popup_shown) {
        // Example: at volume 10 a plus tap keeps 10 and a minus tap gives 9. The display timer
        // restarts on any tap inside the pop-up, on a button or not.
        const bool minus = in_zone(p, 91, 340, 291, 380);
        const bool plus = in_zone(p, 429, 628, 291, 380);
        if (minus || plus) {
            // Turns the pressed volume button back to its focus picture.
            setFocus_volume_button(v.focused_volume_button);
            restart(m_sharing->volume_popup_timer);
            if (minus && v.volume > 0)
                --v.volume;
            if (plus && v.volume < 10)
                ++v.volume;
        }
        restart(m_sharing->playback_osd_timer);
    } else {
        // Any tap ends the pressed look of the focused control, then the touched zone decides. A
        // tap on the top bar, x 13..706 and y 3..62, seeks, except exactly at kBarX.
        setRelease_ctrl_button();
        if (in_zone(p, 153, 290, 347, 470))
            ctrl_play_clicked();
        else if (in_zone(p, 567, 704, 347, 470))
            ctrl_back_clicked();
        else if (in_zone(p, 13, 706, 3, 62) && p.x() != kBarX)
            seek(p.x());
        restart(m_sharing->playback_osd_timer);
    }
    // Resets the stored point to 0,0, which lies outside every zone.
    v.press_x = 0;
    v.press_y = 0;
    update();
}

void playback_play_video::seek(int x)
{
    auto& v = m_sharing->playback_play_video_Info_s;
    v.seek_target_ms = seek_target_ms(x, whole_seconds(m_player->duration()));
    // A paused player moves at once. A playing one is paused first; slot_paused then moves it and
    // slot_positionChanged resumes.
    if (m_player->isPaused()) {
        m_player->setPosition(v.seek_target_ms);
    } else {
        v.seek_pending = true;
        m_player->togglePause();
    }
}

bool playback_play_video::event(QEvent* event)
{
    // Event types from kBackLong to kSlideRight belong to this widget; every other type goes to
    // the base class.
    const int type = static_cast<int>(event->type());
    if (type < kBackLong || type > kSlideRight)
        return QtAV::GLWidgetRenderer::event(event);
    // These events are swallowed while the unlock view is up.
    if (m_sharing->gl_unlock_shown)
        return true;
    auto& v = m_sharing->playback_play_video_Info_s;
    // A long mode press leaves for the power overlay, with the display marked shown for the
    // return. Any other of these events shows a hidden display unless a recording is running.
    if (type == kModeLong) {
        v.osd_shown = true;
        leave_for_overlay(HIDE_POWER);
    } else if (!v.recording_started && !v.osd_shown) {
        show_osd();
    }
    return true;
}
