#include "source_plan.h"

#include "platform.h"
#include "player_types.h"

#include <QUrl>

namespace ombra::player {

namespace {

// Read and write time-out of HTTP sources, in microseconds: a camera that
// stops answering in the middle of a file ends the play with an error
// instead of leaving it waiting for ever.  UDP gets none: a camera that pauses
// its stream is silent on purpose.
constexpr const char* kHttpTimeoutUs = "10000000";

void add(QList<QPair<QByteArray, QByteArray>>& options, const char* name, const char* value)
{
    options.append(qMakePair(QByteArray(name), QByteArray(value)));
}

SourcePlan refuse(SourcePlan plan, const QString& why)
{
    plan.kind = SourcePlan::Refused;
    plan.live = false;
    plan.realtime = false;
    plan.url.clear();
    plan.errorCode = PlayerError::OpenError;
    plan.why = why;
    return plan;
}

// Live sources are opened for latency, not for smooth playback: the probe is
// short and the decoder hands out each picture as soon as it is complete.
void addLiveOptions(SourcePlan& plan)
{
    // What a real-time source sent while it was probed is old by the time
    // the decoder could show it; a pulled source (HLS) keeps it, or it would
    // lose its first segment.  A real-time source is also read without the
    // parser (and without values the demuxer would infer from its output):
    // the player checks the pictures' framing itself.
    if (plan.realtime) {
        add(plan.formatOptions, "fflags", "nobuffer+noparse+nofillin");
        plan.unparsed = true;
    }
    add(plan.formatOptions, "probesize", "131072");
    add(plan.formatOptions, "analyzeduration", "500000");
    add(plan.codecOptions, "flags", "low_delay");
    // Frame threads hold back one picture per thread; one thread decodes a
    // camera's preview easily.
    add(plan.codecOptions, "threads", "1");
}

}  // namespace

QString mapNestedUrl(const QString& url)
{
    const QUrl parsed(url);
    if (!parsed.isValid())
        return QString();
    // Files and the like: the protocol whitelist decides about them.
    if (parsed.host().isEmpty())
        return url;
    if (parsed.host() == QLatin1String(platform::kCameraAddress))
        return platform::mapCameraUrl(url);
    // The rule of the camera endpoint holds for every other address too: with
    // a sysroot set nothing leaves the loopback network.
    if (platform::hasSysroot() && !platform::isLoopbackHost(parsed.host()))
        return QString();
    return url;
}

SourcePlan planSource(const QString& url)
{
    SourcePlan plan;
    plan.requested = url;

    if (url.startsWith('/')) {
        plan.kind = SourcePlan::LocalFile;
        plan.url = platform::path(url);
        plan.protocolWhitelist = "file";
        return plan;
    }

    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return refuse(plan, QString("not a URL the player opens: %1").arg(url));
    const QString scheme = parsed.scheme().toLower();

    if (scheme == "udp") {
        if (parsed.port() <= 0)
            return refuse(plan, QString("UDP source without a port: %1").arg(url));
        const quint16 port = quint16(parsed.port());
        // Only the address and port are taken from the text; the receiving
        // options are ours.
        const QString mapped = mapNestedUrl(QString("udp://%1:%2").arg(parsed.host()).arg(port));
        if (mapped.isEmpty())
            return refuse(plan, QString("address refused: %1").arg(url));
        const QUrl target(mapped);
        QString query = QString("localport=%1").arg(platform::localPort(port));
        // A stream that comes over loopback is received on loopback only.
        if (platform::isLoopbackHost(target.host()))
            query += "&localaddr=127.0.0.1";
        // The read thread takes each datagram from the socket itself: FFmpeg's
        // own receive thread and buffer would cost a thread switch per
        // datagram, and ours only demultiplexes, so it never falls behind.
        query += "&fifo_size=0";
        plan.kind = SourcePlan::UdpStream;
        plan.live = true;
        plan.realtime = true;
        plan.url = mapped + '?' + query;
        plan.protocolWhitelist = "udp";
        addLiveOptions(plan);
        return plan;
    }

    if (scheme == "http") {
        const QString mapped = mapNestedUrl(url);
        if (mapped.isEmpty())
            return refuse(plan, QString("address refused: %1").arg(url));
        plan.url = mapped;
        plan.protocolWhitelist = "http,tcp";
        add(plan.formatOptions, "rw_timeout", kHttpTimeoutUs);
        if (parsed.path().endsWith(".m3u8", Qt::CaseInsensitive)) {
            plan.kind = SourcePlan::HlsStream;
            plan.live = true;
            addLiveOptions(plan);
            // Start at the newest segment, not three segments back.
            add(plan.formatOptions, "live_start_index", "-1");
        } else {
            plan.kind = SourcePlan::HttpFile;
        }
        return plan;
    }

    return refuse(plan, QString("protocol not allowed: %1").arg(scheme));
}

}  // namespace ombra::player
