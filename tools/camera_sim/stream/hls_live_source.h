// The HERO3's live preview: an HLS playlist at "/live/amba.m3u8" whose
// window of segments moves on with the clock, served from segments made once
// at start-up and repeated in a loop.
//
// handle() answers one request path with status, headers and body, so the
// source can be mounted on any HTTP server on the camera's port 8080.
#pragma once

#include "stream_assets.h"
#include "stream_reply.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace camera_sim::stream {

class HlsLiveSource {
public:
    static constexpr const char* kPlaylistPath = "/live/amba.m3u8";

    HlsLiveSource();
    ~HlsLiveSource();

    // Makes the segments in a temporary folder (segmentSeconds each; the
    // pattern's length is rounded to whole segments).
    bool prepare(const StreamPattern& pattern, double segmentSeconds, QString* error);
    bool isPrepared() const { return !m_segments.isEmpty(); }

    // The camera starts and stops its preview.  While stopped every request
    // is answered 404.
    void start();
    void stop();
    bool isStreaming() const { return m_streaming; }

    // True for the paths this source answers ("/live/...").
    static bool handles(const QByteArray& path);
    // Answers a GET or HEAD of a path below "/live/".
    StreamReply handle(const QByteArray& method, const QByteArray& path) const;

    // The playlist as it reads now (empty while stopped).
    QByteArray playlist() const;
    int segmentCount() const { return m_segments.size(); }
    double segmentSeconds() const { return m_segmentSeconds; }

private:
    // Index of the newest segment the playlist lists now.
    qint64 newestIndex() const;

    std::unique_ptr<QTemporaryDir> m_folder;
    QList<QByteArray> m_segments;
    double m_segmentSeconds = 1.0;
    bool m_streaming = false;
    QElapsedTimer m_clock;
};

}  // namespace camera_sim::stream
