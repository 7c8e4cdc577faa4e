/*
 * Serves a sliding HLS live window from a fixed set of segment bodies. prepare() has ffmpeg write
 * the segments to a temporary folder and loads them into memory, and start() starts the wall-clock
 * timer. playlist() and handle() both derive the newest index from elapsed time and map each
 * ever-growing index onto the loaded bodies modulo their count.
 */
#include "hls_live_source.h"

#include <QFile>

#include <cmath>

namespace camera_sim::stream {

namespace {

// Segments listed in the playlist at any time.
constexpr int kWindow = 3;

QByteArray segmentName(qint64 index)
{
    return "amba_hls-" + QByteArray::number(index) + ".ts";
}

}  // namespace

HlsLiveSource::HlsLiveSource() = default;
HlsLiveSource::~HlsLiveSource() = default;

bool HlsLiveSource::prepare(const StreamPattern& pattern, double segmentSeconds, QString* error)
{
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid()) {
        if (error)
            *error = "cannot make a temporary folder";
        return false;
    }
    StreamPattern whole = pattern;
    // The length is rounded to whole segments, at least one: 10 s with 3 s segments gives
    // round(3.33) = 3 segments, so 9 s.
    whole.seconds = std::max(1.0, std::round(pattern.seconds / segmentSeconds)) * segmentSeconds;
    QStringList files;
    if (!makeHlsSegments(m_folder->path(), whole, segmentSeconds, &files, error))
        return false;
    m_segments.clear();
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QString("cannot read %1").arg(name);
            return false;
        }
        m_segments << file.readAll();
    }
    m_segmentSeconds = segmentSeconds;
    return true;
}

void HlsLiveSource::start()
{
    m_streaming = true;
    m_clock.start();
}

void HlsLiveSource::stop()
{
    m_streaming = false;
}

bool HlsLiveSource::handles(const QByteArray& path)
{
    return path.startsWith("/live/");
}

qint64 HlsLiveSource::newestIndex() const
{
    // The window is full from the first moment: the camera has been
    // recording its preview for a while when it is asked for it.
    const double elapsed = m_clock.isValid() ? m_clock.elapsed() / 1000.0 : 0.0;
    // With 2 s segments, 5 s after start() this is floor(2.5) + 2 = 4, so segments 2 to 4 are
    // listed; at start it is 2.
    return qint64(std::floor(elapsed / m_segmentSeconds)) + kWindow - 1;
}

QByteArray HlsLiveSource::playlist() const
{
    if (!m_streaming || m_segments.isEmpty())
        return QByteArray();
    const qint64 newest = newestIndex();
    const qint64 first = newest - kWindow + 1;
    QByteArray text = "#EXTM3U\n#EXT-X-VERSION:3\n";
    text += "#EXT-X-TARGETDURATION:" + QByteArray::number(int(std::ceil(m_segmentSeconds))) + "\n";
    text += "#EXT-X-MEDIA-SEQUENCE:" + QByteArray::number(first) + "\n";
    for (qint64 index = first; index <= newest; ++index) {
        // The loop starts over with time stamps from the beginning.
        if (index > 0 && index % m_segments.size() == 0)
            text += "#EXT-X-DISCONTINUITY\n";
        text += "#EXTINF:" + QByteArray::number(m_segmentSeconds, 'f', 3) + ",\n";
        text += segmentName(index) + "\n";
    }
    return text;
}

StreamReply HlsLiveSource::handle(const QByteArray& method, const QByteArray& path) const
{
    StreamReply reply;
    reply.addHeader("Cache-Control", "no-cache");
    if (method != "GET" && method != "HEAD") {
        reply.status = 405;
        return reply;
    }
    // A stopped or unprepared source returns the reply without setting a status.
    if (!m_streaming || m_segments.isEmpty())
        return reply;
    if (path == kPlaylistPath) {
        reply.status = 200;
        reply.addHeader("Content-Type", "application/vnd.apple.mpegurl");
        reply.body = playlist();
        return reply;
    }
    static const QByteArray prefix = "/live/amba_hls-";
    if (!path.startsWith(prefix) || !path.endsWith(".ts"))
        return reply;
    bool ok = false;
    // Strips the prefix and the three-character ".ts" suffix, so "/live/amba_hls-17.ts" yields 17.
    const qint64 index = path.mid(prefix.size(), path.size() - prefix.size() - 3).toLongLong(&ok);
    const qint64 newest = newestIndex();
    // Segments that just left the window are still served, as a camera
    // keeps its last few.
    if (!ok || index < 0 || index > newest || index < newest - 2 * kWindow)
        return reply;
    reply.status = 200;
    reply.addHeader("Content-Type", "video/mp2t");
    reply.body = m_segments.at(int(index % m_segments.size()));
    return reply;
}

}  // namespace camera_sim::stream
