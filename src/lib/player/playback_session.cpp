/*
 * Plays one opening of one source. A read thread opens it with FFmpeg, keeps only the best video
 * stream, and pushes packets into a packet queue, regrouped by PictureFraming when the plan marks
 * the source unparsed. A Decoder takes queue items (packets, Flush markers carrying a serial and
 * an optional seek target, and End markers) and fills a frame queue with YUV 4:2:0 pictures. Each
 * picture is stamped with the serial current when it was queued. The GUI thread bumps m_serial to
 * make older pictures stale, and the reader carries out its seek requests. All of these threads
 * share one mutex and one condition variable. Teardown is abort() and then join(); the read thread
 * joins the decode thread, frees the FFmpeg contexts and posts Finished.
 */
#include "playback_session.h"

#include "error_map.h"
#include "media_player.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <QDebug>

#include <pthread.h>

#include <chrono>

namespace ombra::player::detail {

namespace {

// A pulled source (a file, HLS) is read ahead by this many packets, then the
// reader waits.
constexpr int kMaxFilePackets = 256;
// Pictures of a pulled source decoded ahead of the one on the screen.
constexpr size_t kMaxFileFrames = 4;
// Real-time pictures waiting for the GUI thread; older ones give way.
constexpr size_t kMaxLiveFrames = 2;

// Uses a steady clock, so a change of the wall clock cannot move the open deadline that
// interruptCallback compares against.
qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QString errorText(int averror)
{
    // The buffer is zeroed so the text stays terminated whatever av_strerror writes.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof text);
    return QString::fromUtf8(text);
}

// Names the calling thread, so that a profile or a per-thread CPU figure
// tells the player's threads apart (at most 15 characters).
void nameThread(const char* name)
{
    pthread_setname_np(pthread_self(), name);
}

// Lets FramePtr own an AVFrame: av_frame_free drops the frame's buffer references and the frame
// itself.
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

}  // namespace

// Turns packets into pictures in the frame queue: in the decode thread of a
// pulled source, in the read thread of a real-time one.
class Session::Decoder {
public:
    explicit Decoder(Session& session);
    ~Decoder();

    // Waits for queued items and decodes them until the session aborts.
    void run();
    // Decodes every item queued now, then returns.
    void decodeQueued();

private:
    bool takeItem(PacketItem* item, bool wait);
    void handle(PacketItem& item);
    bool drain();
    void deliver(AVFrame* decoded, qint64 ms, bool seekResult);
    void queue(FrameEntry entry);
    void noteBad();

    Session& m_session;
    // Borrowed from the session, which frees it in readerMain only after this decoder is
    // destroyed.
    AVCodecContext* const m_codec;
    const AVRational m_timeBase;
    // Start of the stream in milliseconds; positions are reported relative to it. For example,
    // start_pts 90000 in a 1/90000 time base gives 1000 ms.
    const qint64 m_startMs;
    // One receive buffer reused for every picture; drain unrefs it after each one.
    FramePtr m_frame;
    // Copy of the latest picture skipped while seeking, kept so that an End reached before the
    // target still shows something.
    FramePtr m_lastSkipped;
    // Made only for pictures that are not planar 4:2:0, then reused while size and format stay the
    // same.
    SwsContext* m_scaler = nullptr;
    // Serial of the last Flush handled; queue() throws away output once the session's serial has
    // moved past it.
    quint64 m_serial = 0;
    int m_badRun = 0;
    // Never cleared, so a decoder posts CorruptRun at most once.
    bool m_corruptReported = false;
    bool m_seekPending = false;
    qint64 m_seekTargetMs = 0;
    qint64 m_lastMs = 0;
};

// m_timeBase is declared before m_startMs, and m_startMs before m_lastMs, so each initializer
// reads a member that is already set; reordering the fields would break this.
Session::Decoder::Decoder(Session& session)
    : m_session(session),
      m_codec(session.m_codec),
      m_timeBase{session.m_timeBaseNum, session.m_timeBaseDen},
      m_startMs(av_rescale_q(session.m_startPts, m_timeBase, AVRational{1, 1000})),
      m_frame(av_frame_alloc()),
      m_lastMs(m_startMs)
{
    // The GUI thread may bump the session serial at any time, so it is read under the mutex.
    std::lock_guard<std::mutex> lock(session.m_mutex);
    m_serial = session.m_serial;
}

Session::Decoder::~Decoder()
{
    sws_freeContext(m_scaler);
}

// Returns only on abort: the blocking wait ends with either a queued item or the abort flag.
void Session::Decoder::run()
{
    PacketItem item;
    while (takeItem(&item, true))
        handle(item);
}

void Session::Decoder::decodeQueued()
{
    PacketItem item;
    // Never blocks; stops as soon as the queue is empty or the session aborts.
    while (takeItem(&item, false))
        handle(item);
}

bool Session::Decoder::takeItem(PacketItem* item, bool wait)
{
    {
        std::unique_lock<std::mutex> lock(m_session.m_mutex);
        if (wait)
            m_session.m_cv.wait(lock, [&] { return m_session.m_abort || !m_session.m_packets.empty(); });
        if (m_session.m_abort || m_session.m_packets.empty())
            return false;
        *item = m_session.m_packets.front();
        m_session.m_packets.pop_front();
        if (item->kind == PacketItem::Packet)
            --m_session.m_packetCount;
    }
    // A reader waiting for room in the queue may go on.
    if (!m_session.m_plan.realtime)
        m_session.m_cv.notify_all();
    return true;
}

// A live stream is judged by its packets: each one that yields no clean
// picture lengthens the run, each clean picture ends it.
void Session::Decoder::noteBad()
{
    if (!m_session.m_plan.live)
        return;
    // With the default limit of 60, the sixtieth packet in a row without a clean picture posts the
    // event; any clean picture resets the run first.
    if (++m_badRun >= m_session.m_settings.corruptRunLimit && !m_corruptReported) {
        m_corruptReported = true;
        SessionEvent event;
        event.type = SessionEvent::CorruptRun;
        m_session.m_post(event);
    }
}

// Queues one entry; for a pulled source waits for room, for a real-time one
// makes it.
void Session::Decoder::queue(FrameEntry entry)
{
    Session& s = m_session;
    {
        std::unique_lock<std::mutex> lock(s.m_mutex);
        if (!s.m_plan.realtime)
            s.m_cv.wait(lock, [&] {
                // A pulled source holds at most four pictures ahead. A serial change or an abort
                // also ends the wait, so a seek never stays stuck behind a full queue.
                return s.m_abort || m_serial != s.m_serial || s.m_frames.size() < kMaxFileFrames;
            });
        // The entry was decoded for a serial that a seek or clear has since retired, so it is
        // dropped.
        if (s.m_abort || m_serial != s.m_serial)
            return;
        // Makes room by dropping the oldest entries, End included, so the queue never holds more
        // than two once the new one is in.
        while (s.m_plan.realtime && s.m_frames.size() >= kMaxLiveFrames)
            s.m_frames.pop_front();
        entry.serial = m_serial;
        s.m_frames.push_back(std::move(entry));
    }
    SessionEvent ready;
    ready.type = SessionEvent::FrameReady;
    // Posted after the lock is released, so the callback never runs while the mutex is held.
    s.m_post(ready);
}

void Session::Decoder::deliver(AVFrame* decoded, qint64 ms, bool seekResult)
{
    // The pause flag is read under the mutex because setPaused writes it from the GUI thread.
    if (m_session.m_plan.live) {
        std::lock_guard<std::mutex> lock(m_session.m_mutex);
        // A paused live stream goes on decoding, so that it resumes with a
        // clean, current picture, but shows nothing.
        if (m_session.m_paused)
            return;
    }
    AVFrame* picture = decoded;
    FramePtr converted;
    const bool planar420 = decoded->format == AV_PIX_FMT_YUV420P || decoded->format == AV_PIX_FMT_YUVJ420P;
    if (!planar420) {
        // Only for sources the cameras do not make: their pictures are all
        // planar 4:2:0, which the renderer takes as they are.
        m_scaler = sws_getCachedContext(m_scaler, decoded->width, decoded->height,
                                        AVPixelFormat(decoded->format), decoded->width, decoded->height,
                                        AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        converted.reset(av_frame_alloc());
        converted->format = AV_PIX_FMT_YUV420P;
        converted->width = decoded->width;
        converted->height = decoded->height;
        // If no scaler or buffer can be had, the picture is dropped without an error.
        if (!m_scaler || av_frame_get_buffer(converted.get(), 0) < 0)
            return;
        sws_scale(m_scaler, decoded->data, decoded->linesize, 0, decoded->height, converted->data,
                  converted->linesize);
        picture = converted.get();
    }
    // Read from the decoded picture rather than the converted one, whose format is always plain
    // YUV420P. YUVJ420P or a JPEG colour range means full range.
    const bool fullRange = decoded->format == AV_PIX_FMT_YUVJ420P || decoded->color_range == AVCOL_RANGE_JPEG;
    FrameEntry entry;
    entry.frame = VideoFrame(picture, ms, fullRange);
    // With a start of 1000 ms, a picture at 5000 ms is reported at position 4000.
    entry.positionMs = ms - m_startMs;
    entry.seekResult = seekResult;
    queue(std::move(entry));
}

// Takes every picture the decoder has ready; true when at least one of them
// decoded cleanly.
bool Session::Decoder::drain()
{
    bool clean = false;
    for (;;) {
        // Loops until the decoder has nothing more: EAGAIN means it needs another packet, and EOF
        // means it has fully drained after a null packet.
        const int result = avcodec_receive_frame(m_codec, m_frame.get());
        if (result < 0)
            break;
        // Counts every picture put out, including those skipped for a seek or dropped while
        // paused.
        ++m_session.m_decoded;
        if (!(m_frame->flags & AV_FRAME_FLAG_CORRUPT) && !m_frame->decode_error_flags)
            clean = true;
        const int64_t pts = m_frame->best_effort_timestamp;
        // A picture without a timestamp takes the previous picture's time.
        const qint64 ms =
            pts == AV_NOPTS_VALUE ? m_lastMs : av_rescale_q(pts, m_timeBase, AVRational{1, 1000});
        m_lastMs = ms;
        if (m_seekPending) {
            // For a target of 4000 ms with a start of 1000 ms, a picture at 4900 ms (position
            // 3900) is skipped and copied, while one at 5033 ms (position 4033) is delivered as
            // the seek result.
            if (ms - m_startMs < m_seekTargetMs) {
                m_lastSkipped.reset(av_frame_clone(m_frame.get()));
            } else {
                m_seekPending = false;
                m_lastSkipped.reset();
                deliver(m_frame.get(), ms, true);
            }
        } else {
            deliver(m_frame.get(), ms, false);
        }
        av_frame_unref(m_frame.get());
        // queue() returns quietly on abort, so the loop checks the flag here instead of draining
        // pictures nobody will see.
        if (m_session.m_abort)
            break;
    }
    return clean;
}

void Session::Decoder::handle(PacketItem& item)
{
    switch (item.kind) {
        case PacketItem::Flush:
            // Discards the decoder's buffered references. After an End this also takes it out of
            // its draining state, so decoding can resume.
            avcodec_flush_buffers(m_codec);
            m_serial = item.serial;
            // A target of -1 comes from a plain clear or a failed seek, and then no picture is
            // skipped.
            m_seekPending = item.seekTargetMs >= 0;
            m_seekTargetMs = item.seekTargetMs;
            m_lastSkipped.reset();
            m_badRun = 0;
            break;
        case PacketItem::End: {
            // A null packet puts the decoder into draining mode, so drain() collects the pictures
            // it still holds.
            avcodec_send_packet(m_codec, nullptr);
            drain();
            if (m_seekPending && m_lastSkipped) {
                // The target lies past the last picture: show the last one.
                const int64_t pts = m_lastSkipped->best_effort_timestamp;
                const qint64 ms =
                    pts == AV_NOPTS_VALUE ? m_lastMs : av_rescale_q(pts, m_timeBase, AVRational{1, 1000});
                deliver(m_lastSkipped.get(), ms, true);
            }
            m_seekPending = false;
            m_lastSkipped.reset();
            FrameEntry end;
            end.kind = FrameEntry::End;
            // For a pulled source this waits for room like any picture, so End always comes after
            // the pictures before it.
            queue(std::move(end));
            break;
        }
        case PacketItem::Packet: {
            avcodec_send_packet(m_codec, item.packet);
            // The packet is freed whatever avcodec_send_packet returned.
            av_packet_free(&item.packet);
            if (drain())
                m_badRun = 0;
            else
                noteBad();
            break;
        }
    }
}

Session::Session(const SourcePlan& plan, const SessionSettings& settings, bool paused, Post post,
                 std::shared_ptr<Session> previous)
    : m_plan(plan),
      m_settings(settings),
      m_post(std::move(post)),
      m_previous(std::move(previous)),
      m_paused(paused)
{
}

Session::~Session()
{
    // abort() comes first so that every blocked wait and read returns and join() cannot hang.
    abort();
    join();
}

void Session::start()
{
    m_reader = std::thread([this] { readerMain(); });
}

void Session::abort()
{
    // Set before the lock is taken and released, so a waiter that checked its predicate just
    // before the store is already waiting when notify_all runs and cannot miss it.
    m_abort = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
    }
    m_cv.notify_all();
}

void Session::join()
{
    if (m_reader.joinable())
        m_reader.join();
}

void Session::waitFinished()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Called by the session opened next; readerMain sets m_finished only after the FFmpeg contexts
    // are closed.
    m_cv.wait(lock, [this] { return m_finished; });
}

int Session::interruptCallback(void* opaque)
{
    auto* self = static_cast<Session*>(opaque);
    // FFmpeg polls this during blocking I/O; returning 1 makes the pending call fail.
    if (self->m_abort.load())
        return 1;
    const qint64 deadline = self->m_deadlineMs.load();
    // A deadline of 0 means none. openSource sets one only while opening and clears it afterwards,
    // so a later read stops only on abort.
    if (deadline > 0 && nowMs() > deadline) {
        // Lets failureText report a timeout instead of FFmpeg's generic error.
        self->m_timedOut = true;
        return 1;
    }
    return 0;
}

// Every URL FFmpeg opens for this source, the first one and the segments an
// HLS playlist names, passes the same address rules as the URL the screen
// gave, so a playlist cannot send the player anywhere else.
int Session::ioOpen(AVFormatContext* s, AVIOContext** pb, const char* url, int flags, AVDictionary** options)
{
    auto* self = static_cast<Session*>(s->opaque);
    const QString mapped = mapNestedUrl(QString::fromUtf8(url));
    // An empty mapping means the address is refused, and FFmpeg gets a permission error.
    if (mapped.isEmpty())
        return AVERROR(EACCES);
    // The mapped URL is opened by FFmpeg's own io_open, saved in openSource before it was
    // replaced.
    return self->m_defaultIoOpen(s, pb, mapped.toUtf8().constData(), flags, options);
}

QString Session::failureText(int averror) const
{
    if (m_timedOut)
        return QString("nothing usable arrived within %1 ms").arg(m_settings.openTimeoutMs);
    return errorText(averror);
}

void Session::fail(int code, const QString& text, int ffmpegError)
{
    SessionEvent event;
    event.type = SessionEvent::Failed;
    event.code = code;
    event.text = text;
    event.ffmpegError = ffmpegError;
    m_post(event);
}

void Session::waitForAbort()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cv.wait(lock, [this] { return m_abort.load(); });
}

void Session::readerMain()
{
    nameThread(MediaPlayer::kReadThreadName);
    if (m_previous) {
        // Blocks until the previous session's read thread has closed its source, then drops the
        // reference so that session can be destroyed.
        m_previous->waitFinished();
        m_previous.reset();
    }
    if (!m_abort)
        readAndDemux();
    // A failed source keeps its session, idle, until the player lets it go.
    waitForAbort();

    // The decode thread's run() returns once abort is set, so this join completes.
    if (m_decodeThread.joinable())
        m_decodeThread.join();
    // The decoder holds m_codec, so it is destroyed before the codec context is freed.
    m_decoder.reset();
    m_framing.reset();
    if (m_codec)
        avcodec_free_context(&m_codec);
    if (m_format)
        avformat_close_input(&m_format);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        clearPacketsLocked();
        m_frames.clear();
        // Set under the mutex and followed by notify_all, so a following session blocked in
        // waitFinished wakes.
        m_finished = true;
    }
    m_cv.notify_all();
    SessionEvent finished;
    finished.type = SessionEvent::Finished;
    m_post(finished);
}

bool Session::openSource()
{
    m_format = avformat_alloc_context();
    if (!m_format) {
        fail(PlayerError::OpenError, "out of memory", AVERROR(ENOMEM));
        return false;
    }
    // Lets abort() or the open deadline cut short any blocking FFmpeg call on this context.
    m_format->interrupt_callback.callback = &Session::interruptCallback;
    m_format->interrupt_callback.opaque = this;
    m_format->opaque = this;
    m_defaultIoOpen = m_format->io_open;
    m_format->io_open = &Session::ioOpen;

    AVDictionary* options = nullptr;
    for (const auto& option : m_plan.formatOptions)
        av_dict_set(&options, option.first.constData(), option.second.constData(), 0);
    // Set after the plan's format options, and av_dict_set overwrites, so this whitelist wins over
    // any given there.
    av_dict_set(&options, "protocol_whitelist", m_plan.protocolWhitelist.constData(), 0);

    m_deadlineMs = nowMs() + m_settings.openTimeoutMs;
    const QByteArray url = m_plan.url.toUtf8();
    int result = avformat_open_input(&m_format, url.constData(), nullptr, &options);
    av_dict_free(&options);
    // On failure avformat_open_input frees the context and nulls m_format, so readerMain does not
    // close it again.
    if (result < 0) {
        // avformat_open_input has freed the context.
        if (!m_abort)
            fail(errorCodeFor(result, FailureStage::Open, m_plan.live, m_timedOut),
                 QString("cannot open %1: %2").arg(m_plan.requested, failureText(result)), result);
        return false;
    }
    result = avformat_find_stream_info(m_format, nullptr);
    if (result < 0) {
        if (!m_abort)
            fail(errorCodeFor(result, FailureStage::Stream, m_plan.live, m_timedOut),
                 QString("cannot read the streams of %1: %2").arg(m_plan.requested, failureText(result)),
                 result);
        return false;
    }

    const AVCodec* decoder = nullptr;
    m_videoIndex = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (m_videoIndex < 0 || !decoder) {
        fail(PlayerError::StreamError, QString("no video stream to decode in %1").arg(m_plan.requested),
             m_videoIndex < 0 ? m_videoIndex : 0);
        return false;
    }
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        // Discarded streams are mostly not demuxed; readAndDemux still drops any packet from
        // another stream.
        if (int(i) != m_videoIndex)
            m_format->streams[i]->discard = AVDISCARD_ALL;
    }
    AVStream* stream = m_format->streams[m_videoIndex];

    m_codec = avcodec_alloc_context3(decoder);
    if (!m_codec || avcodec_parameters_to_context(m_codec, stream->codecpar) < 0) {
        fail(PlayerError::StreamError, "cannot set up the video decoder", 0);
        return false;
    }
    m_codec->pkt_timebase = stream->time_base;
    AVDictionary* codecOptions = nullptr;
    for (const auto& option : m_plan.codecOptions)
        av_dict_set(&codecOptions, option.first.constData(), option.second.constData(), 0);
    if (!m_plan.live)
        av_dict_set(&codecOptions, "threads", "auto", AV_DICT_DONT_OVERWRITE);
    result = avcodec_open2(m_codec, decoder, &codecOptions);
    av_dict_free(&codecOptions);
    if (result < 0) {
        fail(PlayerError::StreamError, QString("cannot open the video decoder: %1").arg(errorText(result)),
             result);
        return false;
    }

    m_timeBaseNum = stream->time_base.num;
    m_timeBaseDen = stream->time_base.den;
    m_startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    // From here on, reads have no time limit.
    m_deadlineMs = 0;

    SessionEvent opened;
    opened.type = SessionEvent::Opened;
    if (!m_plan.live && m_format->duration > 0)
        opened.durationMs = m_format->duration / 1000;
    opened.seekable = !m_plan.live && m_format->pb && (m_format->pb->seekable & AVIO_SEEKABLE_NORMAL);
    m_post(opened);
    return true;
}

void Session::readAndDemux()
{
    if (!openSource())
        return;
    // Built only after opening, since it reads the codec, the time base and the start time that
    // openSource stored.
    m_decoder = std::make_unique<Decoder>(*this);
    if (m_plan.unparsed)
        m_framing = std::make_unique<PictureFraming>(m_format->streams[m_videoIndex]->codecpar,
                                                     m_settings.picturesToConfirm);
    // A pulled source is decoded in a thread of its own, so that decoding goes
    // on from the queue while the reader waits for the source.  A real-time
    // source is decoded here, each packet as soon as it is read: the socket
    // holds the stream while a picture decodes, and handing each picture to
    // another thread would cost a wake-up per picture.
    if (!m_plan.realtime)
        m_decodeThread = std::thread([this] {
            nameThread(MediaPlayer::kDecodeThreadName);
            m_decoder->run();
        });

    AVPacket* packet = av_packet_alloc();
    bool atEnd = false;
    while (!m_abort) {
        bool seek = false;
        qint64 target = 0;
        quint64 seekSerial = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cv.wait(lock, [&] {
                // A real-time source never waits for room; a pulled one reads until 256 packets
                // are queued. After End the reader waits for a seek or for abort.
                return m_abort || m_seekRequested ||
                       (!atEnd && (m_plan.realtime || m_packetCount < kMaxFilePackets));
            });
            if (m_abort)
                break;
            if (m_seekRequested) {
                seek = true;
                target = m_seekTargetMs;
                seekSerial = m_seekSerial;
                m_seekRequested = false;
            }
        }

        if (seek) {
            const int64_t start = m_format->start_time != AV_NOPTS_VALUE ? m_format->start_time : 0;
            // Milliseconds become AV_TIME_BASE units plus the file's start, so 4000 ms becomes
            // 4,000,000 plus the start. A maximum of ts lands at or before the target, and the
            // decoder skips up to it.
            const int64_t ts = av_rescale(target, AV_TIME_BASE, 1000) + start;
            const int result = avformat_seek_file(m_format, -1, INT64_MIN, ts, ts, 0);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Drops packets queued since requestSeek, so the Flush comes first and only
                // packets from the new position follow it.
                clearPacketsLocked();
                PacketItem flush;
                flush.kind = PacketItem::Flush;
                flush.serial = seekSerial;
                // On failure the Flush still carries the new serial, which ends the old pictures,
                // but no target, so nothing is skipped.
                flush.seekTargetMs = result >= 0 ? target : -1;
                pushPacketLocked(flush);
            }
            m_cv.notify_all();
            if (result < 0) {
                SessionEvent failed;
                failed.type = SessionEvent::SeekFailed;
                failed.text = QString("cannot seek to %1 ms: %2").arg(target).arg(errorText(result));
                failed.ffmpegError = result;
                m_post(failed);
            } else {
                atEnd = false;
            }
            continue;
        }

        const int result = av_read_frame(m_format, packet);
        if (result == AVERROR(EAGAIN)) {
            // A short pause keeps a source that has nothing yet from spinning the thread.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        if (result < 0) {
            if (m_abort)
                break;
            const bool ioError = m_format->pb && m_format->pb->error < 0;
            // Only a pulled source with a clean end of file gets an End; an end on a live source,
            // or an I/O error, is a failure.
            if (!m_plan.live && result == AVERROR_EOF && !ioError) {
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    PacketItem end;
                    end.kind = PacketItem::End;
                    pushPacketLocked(end);
                }
                m_cv.notify_all();
                // The reader now waits until a seek clears this flag or the session aborts.
                atEnd = true;
                continue;
            }
            const int cause = ioError ? m_format->pb->error : result;
            fail(errorCodeFor(cause, FailureStage::Read, m_plan.live, false),
                 QString("reading %1 failed: %2").arg(m_plan.requested, errorText(cause)), cause);
            break;
        }
        if (packet->stream_index != m_videoIndex) {
            av_packet_unref(packet);
            continue;
        }
        takePacket(packet);
    }
    av_packet_free(&packet);
}

void Session::takePacket(AVPacket* packet)
{
    PacketPtr taken(av_packet_alloc());
    // Moves the data out, leaving the caller's packet empty and ready for the next av_read_frame.
    av_packet_move_ref(taken.get(), packet);
    std::vector<PacketPtr> ready;
    if (m_framing) {
        {
            // What the framing holds from before a flush is dropped with the
            // rest.
            std::lock_guard<std::mutex> lock(m_mutex);
            // Reads the serial under the mutex; a change since the last packet means a clear or a
            // seek has happened.
            if (m_framingSerial != m_serial) {
                m_framingSerial = m_serial;
                m_framing->drop();
            }
        }
        const PictureFraming::Mode before = m_framing->mode();
        m_framing->push(std::move(taken), &ready);
        noteFraming(before);
    } else {
        ready.push_back(std::move(taken));
    }
    if (ready.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (PacketPtr& picture : ready) {
            PacketItem item;
            item.packet = picture.release();
            pushPacketLocked(item);
        }
    }
    if (m_plan.realtime)
        m_decoder->decodeQueued();
    else
        m_cv.notify_all();
}

void Session::noteFraming(PictureFraming::Mode before)
{
    const PictureFraming::Mode now = m_framing->mode();
    // Only a change of mode is logged, so each decision appears once.
    if (now == before)
        return;
    if (now == PictureFraming::Whole)
        qInfo().noquote() << "player:" << m_plan.requested
                          << "carries each picture whole in one packet: decoding without FFmpeg's parser";
    else if (now == PictureFraming::Parsing)
        qInfo().noquote() << "player:" << m_plan.requested
                          << "does not carry whole pictures (" + m_framing->why() + "): parsing it";
}

// Called with m_mutex held. Flush and End items carry no packet, so only Packet items are freed.
void Session::clearPacketsLocked()
{
    for (PacketItem& item : m_packets) {
        if (item.kind == PacketItem::Packet)
            av_packet_free(&item.packet);
    }
    m_packets.clear();
    m_packetCount = 0;
}

void Session::pushPacketLocked(PacketItem item)
{
    if (item.kind == PacketItem::Packet)
        ++m_packetCount;
    m_packets.push_back(item);
}

void Session::setPaused(bool paused)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paused = paused;
    }
    m_cv.notify_all();
}

void Session::clearQueues()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Pictures and flushes of the old serial become stale; queue() and peekFront drop them.
        ++m_serial;
        bool frameEnd = false;
        for (const FrameEntry& entry : m_frames)
            frameEnd = frameEnd || entry.kind == FrameEntry::End;
        m_frames.clear();
        // The end of a file stays where it was: after the dropped data.
        bool packetEnd = false;
        // An End still queued for the decoder is put back after the Flush, so the decoder again
        // drains and queues its End frame.
        for (const PacketItem& item : m_packets)
            packetEnd = packetEnd || item.kind == PacketItem::End;
        clearPacketsLocked();
        PacketItem flush;
        flush.kind = PacketItem::Flush;
        flush.serial = m_serial;
        pushPacketLocked(flush);
        if (packetEnd) {
            PacketItem end;
            end.kind = PacketItem::End;
            pushPacketLocked(end);
        }
        // A frame End already queued is put back under the new serial, so the GUI still sees the
        // end of the file.
        if (frameEnd) {
            FrameEntry end;
            end.kind = FrameEntry::End;
            end.serial = m_serial;
            m_frames.push_back(end);
        }
    }
    m_cv.notify_all();
}

void Session::requestSeek(qint64 positionMs)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // If two seeks arrive before the reader wakes, only the last target and serial are used.
        ++m_serial;
        m_seekRequested = true;
        m_seekTargetMs = positionMs;
        m_seekSerial = m_serial;
        m_frames.clear();
        clearPacketsLocked();
    }
    m_cv.notify_all();
}

int Session::queuedFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const FrameEntry& entry : m_frames) {
        // Stale entries and End are not counted.
        if (entry.kind == FrameEntry::Picture && entry.serial == m_serial)
            ++count;
    }
    return count;
}

bool Session::peekFront(FrameEntry* entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stale entries are dropped here, so the caller only ever sees the current serial.
    while (!m_frames.empty() && m_frames.front().serial != m_serial)
        m_frames.pop_front();
    if (m_frames.empty())
        return false;
    *entry = m_frames.front();
    return true;
}

void Session::popFront()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_frames.empty())
            m_frames.pop_front();
    }
    // Frees a slot that a pulled decoder may be waiting for in queue().
    m_cv.notify_all();
}

void Session::keepNewestOnly()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Stops at an End at the front or when one entry is left, so [P1, P2, P3] becomes [P3] and
        // [P1, P2, End] becomes [End].
        while (m_frames.size() > 1 && m_frames.front().kind == FrameEntry::Picture)
            m_frames.pop_front();
    }
    m_cv.notify_all();
}

}  // namespace ombra::player::detail
