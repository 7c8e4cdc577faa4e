// Values that the player hands to the screens: media status, errors, decoded
// frames, and the interface a renderer implements to receive frames.
#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <memory>

class QWidget;
struct AVFrame;

namespace ombra::player {

// Where the player is with its media.  The numbers are what the screens
// compare against (3: the media is loaded).
enum MediaStatus {
    UnknownMediaStatus = 0,
    NoMedia = 1,
    LoadingMedia = 2,  // play() or reset_demuxer() is opening the source
    LoadedMedia = 3,   // the source is open and a video stream was found
    StalledMedia = 4,
    BufferingMedia = 5,
    BufferedMedia = 6,
    EndOfMedia = 7,    // a file played to its end
    InvalidMedia = 8,  // the source could not be opened
};

// An error the player reports with its error() signal.  The codes:
//
//   1  NetworkError   the source could not be reached: connection refused or
//                     reset, or another socket error while opening.
//   2  OpenError      the source answered but is not playable media (an HTTP
//                     error status, data that is no known format), or the
//                     URL was refused (a protocol or address a camera stream
//                     never uses).
//   3  OpenTimeout    the source sent nothing usable within the open time-out.
//   4  StreamError    the media holds no video stream that can be decoded, or
//                     a file's data broke off while it played.
//   5  SeekError      a seek could not be carried out; playback goes on.
//  13  LiveReadError  a live stream failed or ended while it played.
//  14  CorruptStream  a live stream keeps delivering data that does not decode.
//  15  LinkDown       the network itself is unreachable (no route, interface
//                     down, or the Wi-Fi association reported lost).
//
// Codes 1 to 4 and 13 are worth a retry with reset_demuxer(); 14 asks for an
// immediate reset_demuxer(); 15 asks for the link to be rebuilt.  After any
// error the player stays in its playing state, idle, until reset_demuxer(),
// play() or stop(); the one exception is code 14 (see MediaPlayer).
class PlayerError {
public:
    enum Code {
        NoError = 0,
        NetworkError = 1,
        OpenError = 2,
        OpenTimeout = 3,
        StreamError = 4,
        SeekError = 5,
        LiveReadError = 13,
        CorruptStream = 14,
        LinkDown = 15,
    };

    PlayerError() = default;
    PlayerError(int code, const QString& text, int ffmpegError = 0)
        : m_code(code), m_text(text), m_ffmpegError(ffmpegError)
    {
    }

    int error() const { return m_code; }
    QString string() const { return m_text; }
    // The FFmpeg error value behind the code (an AVERROR), 0 when none.
    int ffmpegErrorCode() const { return m_ffmpegError; }

private:
    int m_code = NoError;
    QString m_text;
    int m_ffmpegError = 0;
};

// One decoded picture in planar YUV 4:2:0 (8 bits per sample), shared, never
// copied.  Plane 0 is luma, 1 and 2 are the chroma planes at half width and
// half height.
class VideoFrame {
public:
    VideoFrame() = default;
    // Takes a reference to the frame's buffers; the frame must be planar
    // YUV 4:2:0.
    VideoFrame(const AVFrame* frame, qint64 timestampMs, bool fullRange);

    bool isValid() const { return m_frame != nullptr; }
    int width() const;
    int height() const;
    const uchar* bits(int plane) const;
    int bytesPerLine(int plane) const;
    // True for full-range (JPEG) samples, false for the video range 16-235.
    bool fullRange() const { return m_fullRange; }
    // Presentation time in milliseconds of stream time, as the source stamped
    // it (not relative to the start of the stream).
    qint64 timestamp() const { return m_timestamp; }

private:
    std::shared_ptr<AVFrame> m_frame;
    qint64 m_timestamp = 0;
    bool m_fullRange = false;
};

// The built-in on-screen text of a renderer.  Our renderers draw no text of
// their own (the screens paint their displays in drawFrame()), so
// FrameSink::osdFilter() returns null; the class exists for callers that ask.
class OsdFilter {
public:
    void setShowType(int type) { m_showType = type; }
    int showType() const { return m_showType; }

private:
    int m_showType = 0;
};

// What the player delivers frames to.  Called in the GUI thread only.
class FrameSink {
public:
    virtual ~FrameSink();
    // A new picture to show.  The player calls it when the frame is due.
    virtual void receiveFrame(const VideoFrame& frame) = 0;
    // The widget that shows the pictures, if any.
    virtual QWidget* widget();
    virtual OsdFilter* osdFilter();
};

}  // namespace ombra::player

Q_DECLARE_METATYPE(ombra::player::PlayerError)
Q_DECLARE_METATYPE(ombra::player::MediaStatus)
