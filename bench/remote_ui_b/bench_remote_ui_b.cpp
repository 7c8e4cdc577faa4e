// remote_ui_b's live picture, measured on loopback with a HERO4's preview:
// H.264 at 848x480, 30 pictures a second, in an MPEG transport stream over
// UDP, made on the spot with the ffmpeg program, played by remote_ui_b's own
// preview container, player view and renderer (which paints the on-screen
// display over every picture).
//
//  1. Glass to glass: from the sender handing a picture to the socket to the
//     renderer having painted it with its display; median and 95th
//     percentile.  The goal is a median under 50 ms.
//  2. Memory: the resident set after 60 s of preview, and its growth over
//     the following minutes (goal: flat).
//
// Run under a display (Xvfb will do):
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" bench_remote_ui_b [--seconds N] [--memory
//   MINUTES]
// It prints whether each goal was met (exit status 1 when not) and answers --help.
#include "bench_support.h"
#include "bench_timing.h"
#include "camera.h"
#include "main_records.h"
#include "preview_widget.h"
#include "stream_assets.h"
#include "udp_ts_sender.h"
#include "view_widget.h"
#include "wifi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>

using camera_sim::stream::StreamPattern;
using camera_sim::stream::UdpTsSender;

using bench::freeUdpPort;
using bench::percentile;
using bench::runEventLoopUntil;
using bench::steadyNs;

namespace {

const char* const kPreview = "udp://10.5.5.9:8554";

qint64 millisecondsOf(qint64 pts90k)
{
    return (pts90k + 45) / 90;
}

// Resident set of this process in MiB.
double residentMiB()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Notes when the renderer has painted each picture, display included: the
// paint runs inside the filter, and the time is taken once it returned.
class PaintTimer : public QObject {
public:
    explicit PaintTimer(osd2Widget* renderer) : m_renderer(renderer) { renderer->installEventFilter(this); }
    QVector<QPair<qint64, qint64>> painted;  // stream milliseconds, steady ns

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_renderer || event->type() != QEvent::Paint || m_inside)
            return false;
        m_inside = true;
        QCoreApplication::sendEvent(watched, event);
        m_inside = false;
        const ombra::player::VideoFrame frame = m_renderer->currentFrame();
        if (frame.isValid() && (painted.isEmpty() || painted.last().first != frame.timestamp()))
            painted.append({frame.timestamp(), steadyNs()});
        return true;
    }

private:
    osd2Widget* m_renderer;
    bool m_inside = false;
};

// What the display shows over the picture: a HERO4 recording video.
output_osd_info_s liveDisplay()
{
    output_osd_info_s info;
    info.is_hero4 = 1;
    info.cam_battery = 3;
    info.remote_battery = 2;
    info.osd_show = true;
    info.wifi_level = 4;
    info.model = "GOPRO4 BLACK";
    info.video_setting = "1080 / 30 / W";
    info.video_file_num = "0012";
    info.video_remain = "02:05";
    info.is_recording = 1;
    info.rec_progress = 3725;
    info.rec_time = "01:02:05";
    return info;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "remote_ui_b's live picture on loopback: glass to glass (goal: median under 50 ms), or with --memory "
        "the resident set after 60 s of preview and its growth over MINUTES more (goal: flat, under 2 "
        "MiB)."));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Seconds of stream for the latency (5 to 600)."),
                                           QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption memoryOption(
        QStringLiteral("memory"), QStringLiteral("Measure the memory over MINUTES (1 to 120) instead."),
        QStringLiteral("MINUTES"));
    parser.addOption(secondsOption);
    parser.addOption(memoryOption);
    bench::parseCommandLine(parser, app);
    const int seconds = int(bench::numberOption(parser, secondsOption, 5, 600, true));
    const int memoryMinutes =
        parser.isSet(memoryOption) ? int(bench::numberOption(parser, memoryOption, 1, 120, true)) : 0;

    // A throw-away board whose camera is on loopback: the preview's UDP port
    // 8554 is received on a free local port.
    QTemporaryDir root;
    const quint16 port = freeUdpPort();
    qputenv("OMBRA_SYSROOT", root.path().toLocal8Bit());
    qputenv("OMBRA_CAMERA_HOST", "127.0.0.1");
    qputenv("OMBRA_CAMERA_PORTS", QByteArray("8554=") + QByteArray::number(freeUdpPort()));
    qputenv("OMBRA_LOCAL_PORTS", QByteArray("8554=") + QByteArray::number(port));

    StreamPattern pattern;
    pattern.width = 848;
    pattern.height = 480;
    pattern.fps = 30;
    pattern.gop = 30;
    pattern.seconds = memoryMinutes > 0 ? 20 : seconds;
    const QString stream = root.filePath("preview.ts");
    QString error;
    std::printf("making %g s of 848x480 at 30/s ...\n", pattern.seconds);
    std::fflush(stdout);
    if (!camera_sim::stream::makeTransportStream(stream, pattern, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    // remote_ui_b's preview container playing the HERO4's stream with the
    // live display, as the main window sets it up.
    wifi manager;
    manager.m_wifiStatus = 0;
    camera cam;
    previewWidget preview(&manager, &cam, nullptr);
    preview.setGeometry(0, 0, 320, 240);
    preview.show();
    output_osd_info_s display = liveDisplay();
    preview.processingOSD(display);
    preview.play(kPreview);
    osd2Widget* renderer = preview.m_viewWidget->m_renderer;
    PaintTimer timing(renderer);
    runEventLoopUntil([] { return false; }, 300);  // the player listens before the camera sends

    QHash<qint64, qint64> sentAt;
    std::mutex sentMutex;
    UdpTsSender sender;
    if (!sender.load(stream, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    sender.setFrameSentCallback([&](qint64 pts90k, qint64 ns) {
        std::lock_guard<std::mutex> lock(sentMutex);
        sentAt.insert(millisecondsOf(pts90k), ns);
    });
    if (!sender.start(QHostAddress::LocalHost, port, memoryMinutes > 0, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    if (memoryMinutes > 0) {
        runEventLoopUntil([] { return false; }, 60 * 1000);
        const double first = residentMiB();
        std::printf("resident after 60 s of preview: %.1f MiB (%d pictures painted)\n", first,
                    int(timing.painted.size()));
        std::fflush(stdout);
        double last = first;
        for (int minute = 1; minute <= memoryMinutes; ++minute) {
            runEventLoopUntil([] { return false; }, 60 * 1000);
            last = residentMiB();
            std::printf("  after %d more minute(s): %.1f MiB (%+.1f)\n", minute, last, last - first);
            std::fflush(stdout);
        }
        std::printf("growth over %d minutes: %+.1f MiB (goal: flat)\n", memoryMinutes, last - first);
        sender.stop();
        return bench::reportGoal("resident set flat (under 2 MiB of growth)", last - first < 2.0)
                   ? 0
                   : bench::kExitGoalMissed;
    }

    runEventLoopUntil([&] { return sender.isDone(); }, (seconds + 30) * 1000);
    runEventLoopUntil([] { return false; }, 300);
    QVector<double> latencies;
    {
        std::lock_guard<std::mutex> lock(sentMutex);
        // The first second is the start of the play, not its steady state.
        for (int i = 30; i < timing.painted.size(); ++i) {
            const auto& paint = timing.painted.at(i);
            for (qint64 near : {paint.first, paint.first - 1, paint.first + 1}) {
                if (sentAt.contains(near)) {
                    latencies << (paint.second - sentAt.value(near)) / 1e6;
                    break;
                }
            }
        }
    }
    if (latencies.isEmpty()) {
        std::fprintf(stderr, "no painted picture could be matched to its sending\n");
        return 1;
    }
    std::printf(
        "glass to glass through remote_ui_b, 848x480 at 30/s with the display painted: median %.1f ms, "
        "95th percentile %.1f ms over %d pictures (goal: median < 50 ms)\n",
        percentile(latencies, 0.5), percentile(latencies, 0.95), int(latencies.size()));
    return bench::reportGoal("median under 50 ms", percentile(latencies, 0.5) < 50.0)
               ? 0
               : bench::kExitGoalMissed;
}
