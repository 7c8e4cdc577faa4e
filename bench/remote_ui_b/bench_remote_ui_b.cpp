// remote_ui_b's live picture, measured on loopback with a HERO4's preview:
// H.264 at 848x480, 30 pictures a second, in an MPEG transport stream over
// UDP, made on the spot with the ffmpeg program, played by remote_ui_b's own
// preview container, player view and renderer (which paints the on-screen
// display over every picture).
//
//  1. Glass to glass: from the sender handing a picture to the socket to the
//     renderer having painted it with its display; median and 95th
//     percentile.  The goal is a median under 50 ms.  The figure counts
//     only when the renderer painted at least nine in ten of the pictures
//     sent after the first second: the latency of a few pictures of a
//     stream that mostly stood still is not the picture's.
//  2. Memory (--memory): the preview container, player view and renderer
//     alone in a process of their own (this program started again with
//     --preview-process), fed by the sender in this one, whose resident set
//     is read after each minute of preview; every minute must have painted
//     at least half of the pictures sent in it.  The goal: under 1 MiB of
//     growth over the minutes after the first two (memory_watch.h).  With
//     --no-gl the player hands its pictures to a stand-in that paints the
//     display without OpenGL, so that what the host's software GL driver
//     holds shows apart from the rest.
//
// Run under a display (Xvfb will do):
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" bench_remote_ui_b [--seconds N]
//   ... bench_remote_ui_b --memory MINUTES [--no-gl] [--profiler "heaptrack -o FILE"]
// It prints whether each goal was met (exit status 1 when not) and answers --help.
#include "allocator_limits.h"
#include "bench_support.h"
#include "bench_timing.h"
#include "camera.h"
#include "main_records.h"
#include "memory_watch.h"
#include "osd_painter.h"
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
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>

using camera_sim::stream::StreamPattern;
using camera_sim::stream::UdpTsSender;

using bench::freeUdpPort;
using bench::percentile;
using bench::runEventLoopUntil;
using bench::steadyNs;

namespace {

const char* const kPreview = "udp://10.5.5.9:8554";
// The share of the pictures sent that must have been painted for the
// latency figure to count, and for a minute of the memory run to count
// (enough to show that the picture ran through the minute, even on a busy
// machine that skips some pictures).
constexpr double kPaintedShare = 0.9;
constexpr double kMinutePaintedShare = 0.5;
// The line by which the preview process reports the pictures painted so far.
const char* const kPaintedReport = "painted ";

qint64 millisecondsOf(qint64 pts90k)
{
    return (pts90k + 45) / 90;
}

// Notes each new picture the renderer has painted, display included: the
// paint runs inside the filter, and the time is taken once it returned.
// Only the latency run keeps the times; the preview process of the memory
// run only counts, so that what it holds does not grow with the run.
class PaintTimer : public QObject {
public:
    PaintTimer(osd2Widget* renderer, bool keepTimes) : m_renderer(renderer), m_keepTimes(keepTimes)
    {
        renderer->installEventFilter(this);
    }
    QVector<QPair<qint64, qint64>> painted;  // stream milliseconds, steady ns
    qint64 count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_renderer || event->type() != QEvent::Paint || m_inside)
            return false;
        m_inside = true;
        QCoreApplication::sendEvent(watched, event);
        m_inside = false;
        const ombra::player::VideoFrame frame = m_renderer->currentFrame();
        if (frame.isValid() && (count == 0 || m_last != frame.timestamp())) {
            m_last = frame.timestamp();
            ++count;
            if (m_keepTimes)
                painted.append({frame.timestamp(), steadyNs()});
        }
        return true;
    }

private:
    osd2Widget* m_renderer;
    const bool m_keepTimes;
    bool m_inside = false;
    qint64 m_last = 0;
};

// The renderer's stand-in without OpenGL: holds each picture as the
// renderer does and paints the display over a screen-sized raster image.
class RasterStandIn : public ombra::player::FrameSink {
public:
    explicit RasterStandIn(const output_osd_info_s& display)
        : m_display(display), m_screen(320, 240, QImage::Format_RGB32)
    {
    }
    qint64 count = 0;

    void receiveFrame(const ombra::player::VideoFrame& frame) override
    {
        if (!frame.isValid() || (count > 0 && frame.timestamp() == m_frame.timestamp()))
            return;
        m_frame = frame;
        m_screen.fill(Qt::black);
        QPainter painter(&m_screen);
        m_painter.paint(painter, m_display, QTime(), QTime(), 0);
        ++count;
    }

private:
    const output_osd_info_s m_display;
    ombra::player::VideoFrame m_frame;
    QImage m_screen;
    osd_painter m_painter;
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

// remote_ui_b's preview container playing the HERO4's stream with the live
// display, as the main window sets it up.
struct Preview {
    wifi manager;
    camera cam;
    std::unique_ptr<previewWidget> container;

    osd2Widget* start()
    {
        manager.m_wifiStatus = 0;
        container = std::make_unique<previewWidget>(&manager, &cam, nullptr);
        container->setGeometry(0, 0, 320, 240);
        container->show();
        output_osd_info_s display = liveDisplay();
        container->processingOSD(display);
        container->play(kPreview);
        return container->m_viewWidget->m_renderer;
    }
};

// ---- the preview's own process (memory run) ------------------------------------------------

int runPreviewProcess(bool noGl)
{
    Preview preview;
    osd2Widget* renderer = preview.start();
    PaintTimer timing(renderer, false);
    std::unique_ptr<RasterStandIn> standIn;
    if (noGl) {
        standIn = std::make_unique<RasterStandIn>(liveDisplay());
        preview.container->m_viewWidget->m_player->setRenderer(standIn.get());
    }
    QTimer report;
    QObject::connect(&report, &QTimer::timeout, [&] {
        std::printf("%s%lld\n", kPaintedReport, standIn ? standIn->count : timing.count);
        std::fflush(stdout);
    });
    report.start(1000);
    return QCoreApplication::exec();
}

// ---- memory of the preview's process -----------------------------------------------------

int measureMemory(const QString& stream, quint16 port, int minutes, bool noGl, const QString& profiler)
{
    QString error;
    UdpTsSender sender;
    if (!sender.load(stream, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    QStringList arguments{QStringLiteral("--preview-process")};
    if (noGl)
        arguments << QStringLiteral("--no-gl");
    QString program = self;
    if (!profiler.isEmpty()) {
        // The profiler runs the preview process as its child.
        QStringList command = QProcess::splitCommand(profiler);
        if (command.isEmpty()) {
            std::fprintf(stderr, "bench_remote_ui_b: --profiler names no command\n");
            return bench::kExitUsage;
        }
        program = command.takeFirst();
        arguments = command + QStringList{self} + arguments;
    }
    QProcess child;
    // Its messages are not read: they go where this program's go.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    qint64 painted = -1;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, [&] {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith(kPaintedReport))
                painted = line.mid(int(qstrlen(kPaintedReport))).toLongLong();
        }
    });
    child.start(program, arguments);
    if (!child.waitForStarted(10000)) {
        std::fprintf(stderr, "the preview process did not start: %s\n", qPrintable(child.errorString()));
        return 1;
    }
    auto stopChild = [&] {
        child.terminate();
        if (!child.waitForFinished(10000))
            child.kill();
        child.waitForFinished(5000);
    };
    // Under a profiler the process takes a while to start.
    runEventLoopUntil([&] { return painted >= 0 || child.state() == QProcess::NotRunning; }, 300000);
    if (painted < 0) {
        std::fprintf(stderr, "the preview process never reported\n");
        stopChild();
        return 1;
    }
    if (!sender.start(QHostAddress::LocalHost, port, true, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        stopChild();
        return 1;
    }
    runEventLoopUntil([&] { return painted > 0 || child.state() == QProcess::NotRunning; }, 60000);
    if (painted <= 0) {
        std::fprintf(stderr, "the preview process painted no picture\n");
        sender.stop();
        stopChild();
        return 1;
    }
    qint64 pid = -1;
    runEventLoopUntil([&] { return (pid = bench::processRunning(child.processId(), self)) > 0; }, 10000);
    std::printf("remote_ui_b's preview (pid %lld%s) paints the stream; its resident set after each minute:\n",
                pid, noGl ? ", its pictures to a stand-in without OpenGL" : "");
    std::fflush(stdout);

    const int result = bench::watchResident(
        "the preview process", [&] { return pid; }, minutes,
        [&](int) {
            const qint64 paintedBefore = painted;
            const int sentBefore = sender.picturesSent();
            // The reports come once a second: the pictures painted are those
            // of the minute give or take a second at either end.
            runEventLoopUntil([&] { return child.state() == QProcess::NotRunning; }, 60000);
            const qint64 paintedNow = painted - paintedBefore;
            const int sent = sender.picturesSent() - sentBefore;
            bench::MinuteWork work;
            // Under a profiler the picture is slower; its minutes are only
            // reported.
            work.happened = child.state() == QProcess::Running &&
                            (!profiler.isEmpty() || (sent > 0 && paintedNow >= kMinutePaintedShare * sent));
            work.seen = QStringLiteral("%1 of %2 pictures sent painted").arg(paintedNow).arg(sent);
            return work;
        });
    sender.stop();
    stopChild();
    return result;
}

// ---- glass to glass --------------------------------------------------------------------------

int measureLatency(const QString& stream, quint16 port, int seconds)
{
    Preview preview;
    osd2Widget* renderer = preview.start();
    PaintTimer timing(renderer, true);
    runEventLoopUntil([] { return false; }, 300);  // the player listens before the camera sends

    QString error;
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
    if (!sender.start(QHostAddress::LocalHost, port, false, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    runEventLoopUntil([&] { return sender.isDone(); }, (seconds + 30) * 1000);
    runEventLoopUntil([] { return false; }, 300);
    sender.stop();
    QVector<double> latencies;
    {
        std::lock_guard<std::mutex> lock(sentMutex);
        // The first second is the start of the play, not its steady state.
        for (int i = 30; i < timing.painted.size(); ++i) {
            const auto& paint = timing.painted.at(i);
            for (qint64 near : {paint.first, paint.first - 1, paint.first + 1}) {
                const auto it = sentAt.constFind(near);
                if (it != sentAt.cend() && it.value() <= paint.second) {
                    latencies << (paint.second - it.value()) / 1e6;
                    break;
                }
            }
        }
    }
    // Every picture after the first second of the stream was due.
    const int due = std::max(sender.picturesSent() - 30, 0);
    std::printf("pictures painted and matched to their sending: %d of the %d sent after the first second\n",
                int(latencies.size()), due);
    if (latencies.isEmpty() || latencies.size() < kPaintedShare * due) {
        std::printf("the renderer painted fewer than %.0f%% of the pictures sent: no latency figure\n",
                    kPaintedShare * 100);
        bench::reportGoal("median under 50 ms", false);
        return bench::kExitGoalMissed;
    }
    std::printf(
        "glass to glass through remote_ui_b, 848x480 at 30/s with the display painted: median %.1f ms, "
        "95th percentile %.1f ms over %d pictures (goal: median < 50 ms)\n",
        percentile(latencies, 0.5), percentile(latencies, 0.95), int(latencies.size()));
    return bench::reportGoal("median under 50 ms", percentile(latencies, 0.5) < 50.0)
               ? 0
               : bench::kExitGoalMissed;
}

}  // namespace

int main(int argc, char** argv)
{
    // As remote_ui_b's main() does, for the preview here and in its own process.
    ombra::player::applyAllocatorLimits();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "remote_ui_b's live picture on loopback: glass to glass (goal: median under 50 ms), or with --memory "
        "the resident set of the preview in a process of its own over two minutes and MINUTES more (goal: "
        "under 1 MiB of growth after the first two minutes)."));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Seconds of stream for the latency (5 to 600)."),
                                           QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption memoryOption(
        QStringLiteral("memory"),
        QStringLiteral("Measure the memory over two minutes and MINUTES more (1 to 600) instead."),
        QStringLiteral("MINUTES"));
    const QCommandLineOption noGlOption(
        QStringLiteral("no-gl"),
        QStringLiteral("With --memory: the pictures go to a stand-in that paints without OpenGL."));
    const QCommandLineOption profilerOption(
        QStringLiteral("profiler"),
        QStringLiteral("With --memory: run the preview process under this profiler command, for example "
                       "\"heaptrack -o FILE\" (its resident set then includes the profiler's)."),
        QStringLiteral("COMMAND"));
    // The preview's own process, started by the memory run.
    QCommandLineOption childOption(QStringLiteral("preview-process"));
    childOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({secondsOption, memoryOption, noGlOption, profilerOption, childOption});
    bench::parseCommandLine(parser, app);
    if (parser.isSet(childOption))
        return runPreviewProcess(parser.isSet(noGlOption));
    const int seconds = int(bench::numberOption(parser, secondsOption, 5, 600, true));
    const int memoryMinutes =
        parser.isSet(memoryOption) ? int(bench::numberOption(parser, memoryOption, 1, 600, true)) : 0;
    if (memoryMinutes == 0 && (parser.isSet(noGlOption) || parser.isSet(profilerOption)))
        bench::usageError(parser, QStringLiteral("--no-gl and --profiler go with --memory"));

    // A throw-away board whose camera is on loopback: the preview's UDP port
    // 8554 is received on a free local port.  The preview process of the
    // memory run inherits it.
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
    if (memoryMinutes > 0)
        return measureMemory(stream, port, memoryMinutes, parser.isSet(noGlOption),
                             parser.value(profilerOption));
    return measureLatency(stream, port, seconds);
}
