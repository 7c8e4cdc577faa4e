/*
 * Wraps a decoded FFmpeg frame in a shared VideoFrame whose accessors return 0 or null when it
 * holds no picture, and gives FrameSink its default hooks.
 */
#include "player_types.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace ombra::player {

VideoFrame::VideoFrame(const AVFrame* frame, qint64 timestampMs, bool fullRange)
    : m_frame(av_frame_clone(frame), [](AVFrame* f) { av_frame_free(&f); }),
      m_timestamp(timestampMs),
      m_fullRange(fullRange)
{
    // A failed clone, or a frame with no data buffer, leaves the object invalid.
    if (!m_frame || !m_frame->buf[0])
        m_frame.reset();
}

int VideoFrame::width() const
{
    return m_frame ? m_frame->width : 0;
}

int VideoFrame::height() const
{
    return m_frame ? m_frame->height : 0;
}

const uchar* VideoFrame::bits(int plane) const
{
    // A 4:2:0 frame has only planes 0 to 2; any other index gives null.
    if (!m_frame || plane < 0 || plane > 2)
        return nullptr;
    return m_frame->data[plane];
}

int VideoFrame::bytesPerLine(int plane) const
{
    if (!m_frame || plane < 0 || plane > 2)
        return 0;
    return m_frame->linesize[plane];
}

FrameSink::~FrameSink() = default;

QWidget* FrameSink::widget()
{
    return nullptr;
}

OsdFilter* FrameSink::osdFilter()
{
    return nullptr;
}

}  // namespace ombra::player
