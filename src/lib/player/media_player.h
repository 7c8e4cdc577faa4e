// The media player: plays the camera's live stream (MPEG transport stream
// over UDP, or HLS) and camera videos over HTTP, decoding with FFmpeg in its
// own threads and handing each picture to a FrameSink in the GUI thread.
//
// A play goes through these states:
//
//   idle --play()--> opening --source open--> playing <--togglePause()--> paused
//     ^                 |                        |
//     |                 +--error--> failed (still "playing", idle)
//     +---------- stop(), end of a file, or an unanswered code 14
//
// play() returns at once; opening, reading and decoding go on in the
// player's threads.  isPlaying() is true from play() until stop(), the end
// of a file or a stop on undecodable data; after an error the player stays
// in its playing state without pictures, waiting for reset_demuxer() (which
// reopens the same source), play() or stop().
//
// Signals, all emitted in the GUI thread:
//   started()              the source is open and has a video stream.
//   mediaStatusChanged(s)  2 while opening, 3 once open, 7 at the end of a
//                          file, 8 when the source could not be opened.
//   firstFrame()           the first picture of a play (or of a reset) was
//                          handed to the renderer.
//   sig_start_video()      the first picture shown: the first of a play or a
//                          reset, and the first after the renderer's widget
//                          was shown again.
//   positionChanged(ms)    a file's position moved (every picture shown, and
//                          once after every setPosition(), also a failed one).
//   paused(bool)           emitted within togglePause(), before it returns.
//   finished()             a file played to its end; isPlaying() is already
//                          false; stopped(0) follows.
//   stopped(int reason)    the play has ended: 0 after stop() (always queued,
//                          so a caller may wait for it in a nested event
//                          loop) or at the end of a file; 14 when the player
//                          stopped itself on a live stream that no longer
//                          decodes.
//   error(e)               see PlayerError for the codes.  On code 14 the
//                          program answers with reset_demuxer() (or play()
//                          or stop()) from the slot; when no slot does, the
//                          player stops itself with stopped(14).
//
// Connect to the signals with member-function pointers (the argument types
// are this library's own).
#pragma once

#include "player_types.h"
#include "source_plan.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QTimer>

#include <memory>
#include <vector>

namespace ombra::player {

namespace detail {
class Session;
struct SessionEvent;
struct FrameEntry;
}  // namespace detail

// Values of the program the player may read, each owned and written by the
// program's GUI thread.  The player reads them only in the GUI thread.  Today
// it uses one: while the Wi-Fi association reads below 0, a live stream's
// errors are reported as code 15 (the link is down), not as retryable ones.
struct ProgramState {
    const quint8* playbackFlag = nullptr;  // 1 while a camera video plays
    const int* wifiState = nullptr;        // 0 or more while associated
    const qint16* cameraMode = nullptr;    // the camera's status entry 66
    const qint16* cameraModel = nullptr;   // the camera's status entry 69
};

class MediaPlayer : public QObject {
    Q_OBJECT

public:
    // The names of the threads that read and decode a source, as the system
    // shows them (/proc/<pid>/task/<tid>/comm), for profiles and CPU figures.
    static constexpr const char* kReadThreadName = "player-read";
    static constexpr const char* kDecodeThreadName = "player-decode";

    explicit MediaPlayer(QObject* parent = nullptr);
    // `sharedState` is the program's shared-state object; the player keeps
    // the pointer and does not own it.
    MediaPlayer(QObject* parent, QObject* sharedState);
    ~MediaPlayer() override;

    // The sink that receives the pictures; not owned.  Set it before play().
    void setRenderer(FrameSink* renderer);
    FrameSink* renderer() const { return m_sink; }

    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    // Pictures decoded and waiting to be shown.
    int getQueueSize() const;
    // Pictures decoded since play(), shown or not (a live stream drops
    // pictures that the screen could not show in time).
    qint64 picturesDecoded() const;
    QString url() const { return m_url; }

    // Position of the picture on the screen and length of the media, in
    // milliseconds; both 0 for a live stream.
    qint64 position() const { return m_position; }
    qint64 duration() const { return m_duration; }
    // The same as times of day (hours, minutes, seconds, milliseconds).
    void getCurrPlayTime(QTime* position, QTime* duration) const;
    bool isSeekable() const { return m_seekable; }

    QObject* sharedState() const { return m_shared; }
    void setProgramState(const ProgramState& state) { m_state = state; }
    const ProgramState& programState() const { return m_state; }
    // Set to 1 when the program has told the camera to power off.
    void setCameraPowerFlag(int flag) { m_cameraPowerFlag = flag; }
    int cameraPowerFlag() const { return m_cameraPowerFlag; }

    // How long opening a source may take before it fails with code 3.
    void setOpenTimeout(int ms) { m_openTimeoutMs = ms; }
    int openTimeout() const { return m_openTimeoutMs; }

public slots:
    void play(const QString& url);
    void stop();
    void togglePause();
    // Drops the packets and pictures waiting to be shown.
    void clearQueue();
    // Reopens the current source after an error without a new play().
    void reset_demuxer();
    void setPosition(qint64 ms);

signals:
    void started();
    void stopped(int reason);
    void finished();
    void paused(bool paused);
    void positionChanged(qint64 positionMs);
    void mediaStatusChanged(ombra::player::MediaStatus status);
    void sig_start_video();
    void firstFrame();
    void error(const ombra::player::PlayerError& error);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SessionRecord {
        quint64 generation = 0;
        std::shared_ptr<detail::Session> session;
    };

    void open();
    void retireSession();
    void stopWithReason(int reason);
    void onSessionEvent(quint64 generation, const detail::SessionEvent& event);
    void present();
    void show(const detail::FrameEntry& entry);
    void endOfMedia();
    void handleCorruptRun();
    void reportError(PlayerError failure);
    void setStatus(MediaStatus status);
    // Runs `what` later in this thread if the current opening is still the
    // one it was queued for.
    template <typename F>
    void later(F what);

    QObject* m_shared = nullptr;
    ProgramState m_state;
    int m_cameraPowerFlag = 0;
    int m_openTimeoutMs = 10000;

    FrameSink* m_sink = nullptr;
    QPointer<QWidget> m_sinkWidget;
    bool m_sinkHasWidget = false;
    bool m_sinkShown = false;

    QString m_url;
    SourcePlan m_plan;
    std::shared_ptr<detail::Session> m_current;
    std::shared_ptr<detail::Session> m_last;
    std::vector<SessionRecord> m_sessions;
    quint64 m_generation = 0;  // of the current opening
    quint64 m_nextGeneration = 1;
    quint64 m_controlEpoch = 0;  // bumped by play(), stop(), reset_demuxer()
    qint64 m_decodedBefore = 0;  // by the sessions of this play already retired

    bool m_playing = false;
    bool m_paused = false;
    bool m_opened = false;
    bool m_seekable = false;
    bool m_seekPending = false;
    bool m_firstFrameShown = false;
    bool m_failed = false;  // the current opening reported an error: no more pictures
    MediaStatus m_status = NoMedia;
    qint64 m_position = 0;
    qint64 m_duration = 0;

    // The clock of a file: the picture at m_clockPosition was due at
    // m_clockOrigin (steady milliseconds).
    qint64 m_clockOrigin = -1;
    qint64 m_clockPosition = 0;
    qint64 m_pausedAt = -1;
    QTimer m_presentTimer;
};

}  // namespace ombra::player
