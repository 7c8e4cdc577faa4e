/*
 * The player's GUI-thread side: play(), reset_demuxer() and stop() retire the current Session and
 * may start a new one tagged with a fresh generation. The session posts events back through queued
 * calls, and onSessionEvent drops any event whose generation is no longer current; Finished is the
 * exception, and it joins and forgets the session's record. Decoded pictures wait in the session's
 * queue. present() takes them either at once (real-time sources) or paced by a clock built from
 * m_clockOrigin and m_clockPosition, rearming the single-shot timer for the next due picture.
 * m_controlEpoch lets a method that emits signals notice that a slot restarted or stopped the
 * play, so it can give up its own remaining steps.
 */
#include "media_player.h"

#include "playback_session.h"

#include <QDebug>
#include <QEvent>
#include <QWidget>

extern "C" {
#include <libavutil/log.h>
}

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>

namespace ombra::player {

namespace {

// Steady clock, so pacing is unaffected by changes to the wall clock.
qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// FFmpeg's fatal messages go to the Qt debug stream like every other
// message.  Its ordinary errors are dropped: a decoder that joins a live
// stream between two key pictures complains about every picture until the
// next one, and every failure that matters comes back to us as an error
// value, which the player reports with its own text.
void forwardFfmpegLog(void* object, int level, const char* format, va_list arguments)
{
    // FFmpeg levels grow less severe as they grow: only fatal and panic messages pass.
    if (level > AV_LOG_FATAL)
        return;
    // Per thread, because FFmpeg logs from several threads; it tells av_log_format_line2 whether
    // the next text begins a new line and needs the context prefix.
    thread_local int printPrefix = 1;
    char line[1024];
    // A message longer than the buffer is cut to 1023 bytes.
    av_log_format_line2(object, level, format, arguments, line, sizeof line, &printPrefix);
    QByteArray text(line);
    // qWarning ends the line itself, so FFmpeg's newline would leave an empty line.
    while (text.endsWith('\n'))
        text.chop(1);
    if (!text.isEmpty())
        qWarning().noquote() << "ffmpeg:" << text;
}

void setUpFfmpegOnce()
{
    static std::once_flag once;
    // Every player constructor calls this; call_once installs the callback and registers the types
    // once, even from several threads.
    std::call_once(once, [] {
        av_log_set_callback(forwardFfmpegLog);
        // The registrations let these types travel through queued signal connections.
        qRegisterMetaType<ombra::player::PlayerError>("ombra::player::PlayerError");
        qRegisterMetaType<ombra::player::MediaStatus>("ombra::player::MediaStatus");
    });
}

QTime timeOf(qint64 ms)
{
    // QTime spans one day, so the value is clamped: 90061000 ms (25 h 1 min 1 s) becomes
    // 23:59:59.999, and a negative value becomes 00:00:00.000.
    return QTime(0, 0).addMSecs(int(std::clamp<qint64>(ms, 0, 24LL * 3600 * 1000 - 1)));
}

}  // namespace

MediaPlayer::MediaPlayer(QObject* parent) : MediaPlayer(parent, nullptr) {}

MediaPlayer::MediaPlayer(QObject* parent, QObject* sharedState) : QObject(parent), m_shared(sharedState)
{
    setUpFfmpegOnce();
    m_presentTimer.setSingleShot(true);
    // present() arms the timer with the exact wait until the next picture is due, so precise
    // timing matters.
    m_presentTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_presentTimer, &QTimer::timeout, this, &MediaPlayer::present);
}

MediaPlayer::~MediaPlayer()
{
    // Aborting every session before joining any lets them wind down together, not one after
    // another; m_sessions also holds retired sessions whose Finished event has not arrived.
    for (SessionRecord& record : m_sessions)
        record.session->abort();
    for (SessionRecord& record : m_sessions)
        record.session->join();
    m_sessions.clear();
    m_current.reset();
    m_last.reset();
    if (m_sinkWidget)
        m_sinkWidget->removeEventFilter(this);
}

template <typename F>
void MediaPlayer::later(F what)
{
    // Captured when queued; open() or retireSession() changing m_generation before the call runs
    // makes it a no-op.
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation, what] {
            if (generation == m_generation)
                what();
        },
        Qt::QueuedConnection);
}

void MediaPlayer::setRenderer(FrameSink* renderer)
{
    if (m_sinkWidget)
        m_sinkWidget->removeEventFilter(this);
    m_sink = renderer;
    QWidget* widget = renderer ? renderer->widget() : nullptr;
    m_sinkWidget = widget;
    // Remembers that there was a widget, so show() can tell a QPointer gone null (widget
    // destroyed) from a sink that never had one.
    m_sinkHasWidget = widget != nullptr;
    // An already visible widget counts as just shown, so the next picture emits sig_start_video.
    m_sinkShown = widget && widget->isVisible();
    if (widget)
        widget->installEventFilter(this);
}

bool MediaPlayer::eventFilter(QObject* watched, QEvent* event)
{
    // Only observes: a Show event arms m_sinkShown for show(), and no event is consumed.
    if (watched == m_sinkWidget && event->type() == QEvent::Show)
        m_sinkShown = true;
    return QObject::eventFilter(watched, event);
}

int MediaPlayer::getQueueSize() const
{
    return m_current ? m_current->queuedFrames() : 0;
}

qint64 MediaPlayer::picturesDecoded() const
{
    // Counts of sessions that reset_demuxer() retired are kept in m_decodedBefore; play() sets it
    // back to 0.
    return m_decodedBefore + (m_current ? m_current->picturesDecoded() : 0);
}

void MediaPlayer::getCurrPlayTime(QTime* position, QTime* duration) const
{
    if (position)
        *position = timeOf(m_position);
    if (duration)
        *duration = timeOf(m_duration);
}

void MediaPlayer::play(const QString& url)
{
    ++m_controlEpoch;
    retireSession();
    m_decodedBefore = 0;
    m_url = url;
    // The plan is made once per play; reset_demuxer() reopens with the same plan.
    m_plan = planSource(url);
    m_playing = true;
    m_paused = false;
    m_position = 0;
    m_duration = 0;
    m_seekable = false;
    open();
}

void MediaPlayer::reset_demuxer()
{
    // After stop() or the end of a file there is nothing to reopen.
    if (!m_playing)
        return;
    ++m_controlEpoch;
    retireSession();
    open();
}

// Starts a new opening of the current plan, keeping the pause state.
void MediaPlayer::open()
{
    // Generations start at 1 and only grow, so none equals 0, the value retireSession() leaves for
    // "no current opening".
    m_generation = m_nextGeneration++;
    m_opened = false;
    m_seekPending = false;
    m_firstFrameShown = false;
    m_failed = false;
    m_clockOrigin = -1;
    // An opening that starts paused marks the pause from now, so resuming shifts the clock
    // correctly.
    m_pausedAt = m_paused ? nowMs() : -1;

    // Queued, so the status arrives after play() returns, and only while this opening is current.
    later([this] { setStatus(LoadingMedia); });
    // A plan that failed starts no session, so m_current stays null and every session-based method
    // does nothing.
    if (!m_plan.ok()) {
        later([this] {
            setStatus(InvalidMedia);
            reportError(PlayerError(m_plan.errorCode, m_plan.why));
        });
        return;
    }

    detail::SessionSettings settings;
    settings.openTimeoutMs = m_openTimeoutMs;
    const quint64 generation = m_generation;
    // Runs in the session's threads; it only queues a copy of the event, with its generation, to
    // the GUI thread.
    auto post = [this, generation](const detail::SessionEvent& event) {
        QMetaObject::invokeMethod(
            this, [this, generation, event] { onSessionEvent(generation, event); }, Qt::QueuedConnection);
    };
    auto session = std::make_shared<detail::Session>(m_plan, settings, m_paused, post, m_last);
    m_current = session;
    m_last = session;
    // The record keeps the session alive until its Finished event, when it is joined in this
    // thread.
    m_sessions.push_back({generation, session});
    session->start();
}

void MediaPlayer::retireSession()
{
    m_presentTimer.stop();
    if (m_current) {
        // Added before the abort so picturesDecoded() keeps counting across reopenings.
        m_decodedBefore += m_current->picturesDecoded();
        // abort() does not wait; the join happens on Finished or in the destructor.
        m_current->abort();
        m_current.reset();
    }
    // Whatever the old opening still has queued is dropped on arrival.
    m_generation = 0;
}

void MediaPlayer::stop()
{
    stopWithReason(0);
}

void MediaPlayer::stopWithReason(int reason)
{
    ++m_controlEpoch;
    // stopped() is emitted only when something was playing, so a second stop() stays silent.
    const bool wasPlaying = m_playing;
    m_playing = false;
    m_paused = false;
    m_seekPending = false;
    retireSession();
    if (wasPlaying)
        QMetaObject::invokeMethod(
            this, [this, reason] { emit stopped(reason); }, Qt::QueuedConnection);
}

void MediaPlayer::togglePause()
{
    if (!m_playing)
        return;
    m_paused = !m_paused;
    if (m_current)
        m_current->setPaused(m_paused);
    const qint64 now = nowMs();
    if (m_paused) {
        m_pausedAt = now;
        m_presentTimer.stop();
    } else {
        // Moves the clock by the pause's length: origin 1000, paused at 5000, resumed at 8000
        // gives origin 4000, so a picture due at 5500 is now due at 8500.
        if (m_clockOrigin >= 0 && m_pausedAt >= 0)
            m_clockOrigin += now - m_pausedAt;
        m_pausedAt = -1;
        // The next picture comes from the event loop, after this returns.
        m_presentTimer.start(0);
    }
    emit paused(m_paused);
}

void MediaPlayer::clearQueue()
{
    if (m_current)
        m_current->clearQueues();
}

void MediaPlayer::setPosition(qint64 ms)
{
    // A refused seek still reports an error and re-emits the position, queued and only if this
    // opening is still current.
    if (!m_playing || !m_current || !m_opened || !m_seekable) {
        later([this] {
            reportError(PlayerError(PlayerError::SeekError, "this media cannot seek"));
            emit positionChanged(m_position);
        });
        return;
    }
    // With a known length the target is clamped: length 60000, request 75000 gives 60000;
    // otherwise only negative targets are raised to 0.
    if (m_duration > 0)
        ms = std::clamp<qint64>(ms, 0, m_duration);
    else
        ms = std::max<qint64>(ms, 0);
    // While pending, present() shows nothing until a picture marked seekResult arrives or
    // SeekFailed clears it.
    m_seekPending = true;
    m_presentTimer.stop();
    m_current->requestSeek(ms);
}

void MediaPlayer::setStatus(MediaStatus status)
{
    m_status = status;
    emit mediaStatusChanged(status);
}

void MediaPlayer::reportError(PlayerError failure)
{
    const int code = failure.error();
    // Seek and corrupt-stream errors keep their codes; only other errors of a live stream become
    // LinkDown while the Wi-Fi state reads below 0.
    const bool streamError = code != PlayerError::SeekError && code != PlayerError::CorruptStream;
    if (m_plan.live && streamError && m_state.wifiState && *m_state.wifiState < 0)
        failure = PlayerError(PlayerError::LinkDown, failure.string() + " (Wi-Fi association lost)",
                              failure.ffmpegErrorCode());
    qWarning().noquote() << "player: error" << failure.error() << "-" << failure.string();
    emit error(failure);
}

void MediaPlayer::onSessionEvent(quint64 generation, const detail::SessionEvent& event)
{
    // Handled for any generation, retired ones included, since each session must be joined exactly
    // once.
    if (event.type == detail::SessionEvent::Finished) {
        auto it = std::find_if(m_sessions.begin(), m_sessions.end(),
                               [generation](const SessionRecord& r) { return r.generation == generation; });
        if (it != m_sessions.end()) {
            it->session->join();
            m_sessions.erase(it);
        }
        return;
    }
    if (generation != m_generation || !m_current)
        return;

    switch (event.type) {
        case detail::SessionEvent::Opened:
            m_opened = true;
            m_duration = event.durationMs;
            m_seekable = event.seekable;
            setStatus(LoadedMedia);
            // Rechecked because setStatus() emits a signal whose slot may already have called
            // play() or stop().
            if (generation == m_generation)
                emit started();
            break;
        case detail::SessionEvent::Failed:
            // InvalidMedia only for a failure before the source opened; a later failure leaves the
            // status LoadedMedia.
            if (!m_opened)
                setStatus(InvalidMedia);
            if (generation == m_generation) {
                // The decoder may still hand over pictures it had before the
                // failure, later than the failure itself on a busy machine: a
                // failed play shows none of them, so no first picture can
                // announce a start after the program was told of the error.
                m_failed = true;
                m_presentTimer.stop();
                reportError(PlayerError(event.code, event.text, event.ffmpegError));
            }
            break;
        case detail::SessionEvent::FrameReady:
            // One event may stand for several pictures; present() takes every picture that is due.
            present();
            break;
        case detail::SessionEvent::SeekFailed:
            reportError(PlayerError(PlayerError::SeekError, event.text, event.ffmpegError));
            // Without a pending seek (a refusal already answered) only the error is reported.
            if (generation == m_generation && m_seekPending) {
                m_seekPending = false;
                emit positionChanged(m_position);
                if (generation == m_generation && !m_paused)
                    m_presentTimer.start(0);
            }
            break;
        case detail::SessionEvent::CorruptRun:
            handleCorruptRun();
            break;
        case detail::SessionEvent::Finished:
            break;
    }
}

void MediaPlayer::present()
{
    if (m_failed)
        return;
    const quint64 generation = m_generation;
    detail::FrameEntry entry;
    // The generation is rechecked each round because show() emits signals whose slots may restart
    // or stop the play.
    while (m_current && generation == m_generation && m_current->peekFront(&entry)) {
        if (entry.kind == detail::FrameEntry::End) {
            // The end marker stays queued while paused or seeking, so playback ends only once it
            // is really reached.
            if (m_paused || m_seekPending)
                return;
            m_current->popFront();
            endOfMedia();
            return;
        }
        const qint64 now = nowMs();
        if (entry.seekResult) {
            // The picture at a seek's target shows at once, paused or not, and
            // the clock starts again from it.
            m_current->popFront();
            m_seekPending = false;
            m_clockOrigin = now;
            m_clockPosition = entry.positionMs;
            if (m_paused)
                m_pausedAt = now;
            show(entry);
            continue;
        }
        if (m_paused || m_seekPending)
            return;
        if (m_plan.realtime) {
            // Pictures pushed in real time show as they come; a backlog is
            // skipped.
            m_current->keepNewestOnly();
            // If the newest entry is the end marker, the next round handles it.
            if (!m_current->peekFront(&entry) || entry.kind != detail::FrameEntry::Picture)
                continue;
            m_current->popFront();
            show(entry);
            continue;
        }
        // Pulled pictures keep the pace of their time stamps.
        if (m_clockOrigin < 0) {
            m_clockOrigin = now;
            m_clockPosition = entry.positionMs;
        }
        // Example: origin 10000, clock position 2000, picture at 2033 gives due 10033.
        qint64 due = m_clockOrigin + (entry.positionMs - m_clockPosition);
        if (now - due > 500 || due - now > 2000) {
            // Far behind (a slow source, a busy GUI) or a jump in the time
            // stamps (a live stream that starts over): go on from here.
            m_clockOrigin = now;
            m_clockPosition = entry.positionMs;
            due = now;
        }
        // A picture up to 1 ms early shows now; otherwise the timer calls present() again when it
        // is due.
        if (due - now > 1) {
            m_presentTimer.start(int(due - now));
            return;
        }
        m_current->popFront();
        show(entry);
    }
}

void MediaPlayer::show(const detail::FrameEntry& entry)
{
    const quint64 generation = m_generation;
    // A live stream's position stays 0.
    if (!m_plan.live)
        m_position = std::max<qint64>(entry.positionMs, 0);
    if (m_sinkHasWidget && !m_sinkWidget)
        m_sink = nullptr;  // the renderer is gone
    if (m_sink)
        m_sink->receiveFrame(entry.frame);

    if (!m_plan.live) {
        emit positionChanged(m_position);
        if (generation != m_generation)
            return;
    }
    const bool first = !m_firstFrameShown;
    m_firstFrameShown = true;
    // m_sinkShown is set only through a widget, so a null m_sinkWidget here means the widget was
    // destroyed after it was shown.
    const bool shownAgain = m_sinkShown && (!m_sinkWidget || m_sinkWidget->isVisible());
    if (shownAgain)
        m_sinkShown = false;
    if (first) {
        emit firstFrame();
        if (generation != m_generation)
            return;
    }
    if (first || shownAgain)
        emit sig_start_video();
}

void MediaPlayer::endOfMedia()
{
    // Bumped first, so a slot of mediaStatusChanged or finished that calls play() cancels the
    // signals still to come.
    const quint64 epoch = ++m_controlEpoch;
    m_playing = false;
    m_paused = false;
    retireSession();
    setStatus(EndOfMedia);
    if (epoch != m_controlEpoch)
        return;
    emit finished();
    if (epoch != m_controlEpoch)
        return;
    emit stopped(0);
}

void MediaPlayer::handleCorruptRun()
{
    // When a slot of error answers with reset_demuxer(), play() or stop(), the epoch changes and
    // the player does not stop itself.
    const quint64 epoch = m_controlEpoch;
    reportError(PlayerError(PlayerError::CorruptStream, "the live stream no longer decodes"));
    if (epoch == m_controlEpoch && m_playing)
        stopWithReason(PlayerError::CorruptStream);
}

}  // namespace ombra::player
