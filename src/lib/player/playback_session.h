// One opening of one source: a read thread that demultiplexes into a packet
// queue, a decoder that turns packets into pictures in a frame queue, and the
// controls the player's GUI thread uses on them.  A pulled source (a file,
// HLS) is decoded in a thread of its own; a real-time one (UDP) is decoded in
// the read thread as each packet arrives.  A session never
// restarts: play(), reset_demuxer() and stop() retire it and make a new one.
//
// Threads report to the player only through the Post callback, which the
// player turns into queued calls into its own thread.
#pragma once

#include "picture_framing.h"
#include "player_types.h"
#include "source_plan.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct AVCodecContext;
struct AVDictionary;
struct AVFormatContext;
struct AVIOContext;
struct AVPacket;

namespace ombra::player::detail {

struct SessionEvent {
    enum Type {
        Opened,      // durationMs, seekable
        Failed,      // code, text, ffmpegError
        FrameReady,  // a picture was queued
        SeekFailed,  // text, ffmpegError
        CorruptRun,  // a live stream keeps failing to decode
        Finished,    // both threads have ended; join() returns at once
    };
    Type type = Failed;
    int code = 0;
    QString text;
    int ffmpegError = 0;
    qint64 durationMs = 0;
    bool seekable = false;
};

struct FrameEntry {
    enum Kind { Picture, End };
    Kind kind = Picture;
    VideoFrame frame;
    qint64 positionMs = 0;    // relative to the start of the stream
    bool seekResult = false;  // the first picture at a seek's target
    quint64 serial = 0;
};

struct SessionSettings {
    int openTimeoutMs = 10000;
    int corruptRunLimit = 60;  // packets without a clean picture (2 s at 30/s)
    // Whole pictures in a row before a source that is not parsed is trusted
    // to carry each picture in one packet.
    int picturesToConfirm = 30;
};

class Session {
public:
    using Post = std::function<void(const SessionEvent&)>;

    // `previous` is the session opened before this one: this one waits for it
    // to close before opening, so a UDP port is free again when it binds.
    Session(const SourcePlan& plan, const SessionSettings& settings, bool paused, Post post,
            std::shared_ptr<Session> previous);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void start();
    // Makes every blocked call return: reads through the interrupt callback,
    // waits on the queues through the flag.  Returns at once.
    void abort();
    // Waits for both threads to end.
    void join();
    void waitFinished();

    // ---- GUI thread ----
    void setPaused(bool paused);
    // Drops queued packets and pictures; decoding restarts at the next
    // picture that decodes cleanly.
    void clearQueues();
    void requestSeek(qint64 positionMs);
    int queuedFrames() const;
    // Pictures the decoder has put out so far, shown or not.
    qint64 picturesDecoded() const { return m_decoded.load(); }
    // The oldest queued entry of the current serial, if any.
    bool peekFront(FrameEntry* entry);
    void popFront();
    // Drops every queued picture but the newest.
    void keepNewestOnly();
    bool isLive() const { return m_plan.live; }

private:
    struct PacketItem {
        enum Kind { Packet, Flush, End };
        Kind kind = Packet;
        AVPacket* packet = nullptr;
        quint64 serial = 0;
        qint64 seekTargetMs = -1;
    };
    class Decoder;

    static int interruptCallback(void* opaque);
    static int ioOpen(AVFormatContext* s, AVIOContext** pb, const char* url, int flags,
                      AVDictionary** options);

    void readerMain();
    void readAndDemux();
    bool openSource();
    QString failureText(int averror) const;
    void fail(int code, const QString& text, int ffmpegError);
    void waitForAbort();
    // Hands a demuxed packet on: through the picture framing when the
    // demuxer does not parse, into the packet queue, and for a real-time
    // source straight on to the decoder.
    void takePacket(AVPacket* packet);
    void noteFraming(PictureFraming::Mode before);
    void clearPacketsLocked();
    void pushPacketLocked(PacketItem item);

    const SourcePlan m_plan;
    const SessionSettings m_settings;
    const Post m_post;
    std::shared_ptr<Session> m_previous;

    std::atomic<bool> m_abort{false};
    std::atomic<qint64> m_deadlineMs{0};
    std::atomic<bool> m_timedOut{false};
    std::atomic<qint64> m_decoded{0};

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<PacketItem> m_packets;
    int m_packetCount = 0;  // Packet items in m_packets
    std::deque<FrameEntry> m_frames;
    quint64 m_serial = 0;  // frames of older serials are stale
    bool m_paused = false;
    bool m_seekRequested = false;
    qint64 m_seekTargetMs = 0;
    quint64 m_seekSerial = 0;
    bool m_finished = false;

    std::thread m_reader;
    std::thread m_decodeThread;

    // Owned by the read thread while it runs.
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    int (*m_defaultIoOpen)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) = nullptr;
    int m_videoIndex = -1;
    int m_timeBaseNum = 1;
    int m_timeBaseDen = 1000;
    qint64 m_startPts = 0;
    std::unique_ptr<PictureFraming> m_framing;  // when the demuxer does not parse
    quint64 m_framingSerial = 0;
    std::unique_ptr<Decoder> m_decoder;
};

}  // namespace ombra::player::detail
