// The player's two figures, measured on loopback with a HERO4-like preview:
// H.264 at 848x480, 30 pictures a second, in an MPEG transport stream over
// UDP, made on the spot with the ffmpeg program.
//
//  1. Decoding cost: CPU time per picture of our player receiving and
//     decoding the stream (pictures to a sink that only counts them) against
//     the ffmpeg program decoding the same file to null, both with one
//     decoding thread.  The ratio is the figure; the goal is at most 1.3.
//  2. Latency: from the sender handing a picture to the socket to the
//     OpenGL renderer having painted it, median and 95th percentile; the goal
//     is a median under 100 ms.
//
// Run under a display (Xvfb will do):
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" bench_player [--seconds N]
// "bench_player --send <file> <port>" is the sender process of part 1.
#include "gl_frame_widget.h"
#include "media_player.h"
#include "stream_assets.h"
#include "udp_ts_sender.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>

using camera_sim::stream::StreamPattern;
using camera_sim::stream::UdpTsSender;
using ombra::player::GLFrameWidget;
using ombra::player::MediaPlayer;

namespace {

const char* const kPreview = "udp://10.5.5.9:8554";

qint64 steadyNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

quint16 freeUdpPort()
{
    QUdpSocket socket;
    socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return socket.localPort();
}

// Stream time in milliseconds, rounded as the player rounds it.
qint64 millisecondsOf(qint64 pts90k)
{
    return (pts90k + 45) / 90;
}

// Runs the event loop (sleeping while there is nothing to do, so that the
// harness itself costs no CPU) until `done` or the limit.
void runEventLoopUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || timer.elapsed() >= limitMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
}

void settle(int ms)
{
    runEventLoopUntil([] { return false; }, ms);
}

class CountingSink : public ombra::player::FrameSink {
public:
    void receiveFrame(const ombra::player::VideoFrame&) override { ++count; }
    int count = 0;
};

// Notes when each picture was first on the screen.
class TimingRenderer : public GLFrameWidget {
public:
    using GLFrameWidget::GLFrameWidget;
    QVector<QPair<qint64, qint64>> painted;  // stream milliseconds, steady ns

protected:
    void paintGL() override
    {
        GLFrameWidget::paintGL();
        const ombra::player::VideoFrame frame = currentFrame();
        if (frame.isValid() && (painted.isEmpty() || painted.last().first != frame.timestamp()))
            painted.append({frame.timestamp(), steadyNs()});
    }
};

int sendOnly(const QString& file, quint16 port)
{
    UdpTsSender sender;
    QString error;
    if (!sender.load(file, &error) || !sender.start(QHostAddress::LocalHost, port, false, &error)) {
        std::fprintf(stderr, "sender: %s\n", qPrintable(error));
        return 1;
    }
    while (!sender.isDone())
        QThread::msleep(50);
    return 0;
}

double percentile(QVector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const int index = std::clamp(int(fraction * (values.size() - 1) + 0.5), 0, values.size() - 1);
    return values.at(index);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments.at(1) == "--send")
        return sendOnly(arguments.at(2), quint16(arguments.at(3).toUInt()));
    int seconds = 20;
    const int at = arguments.indexOf("--seconds");
    if (at > 0 && at + 1 < arguments.size())
        seconds = std::max(5, arguments.at(at + 1).toInt());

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
    pattern.seconds = seconds;
    const QString stream = root.filePath("preview.ts");
    QString error;
    std::printf("making %d s of 848x480 at 30/s ...\n", seconds);
    std::fflush(stdout);
    if (!camera_sim::stream::makeTransportStream(stream, pattern, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const int pictures = seconds * pattern.fps;

    // ---- 1. decoding cost ----
    const double childrenBefore = cpuSeconds(RUSAGE_CHILDREN);
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-nostdin", "-threads", "1", "-i", stream,
                            "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", ffmpeg.readAllStandardError().constData());
        return 1;
    }
    const double ffmpegCpu = cpuSeconds(RUSAGE_CHILDREN) - childrenBefore;

    double playerCpu = 0;
    int decoded = 0;
    {
        MediaPlayer player;
        CountingSink sink;
        player.setRenderer(&sink);
        QProcess sender;
        const double before = cpuSeconds(RUSAGE_SELF);
        player.play(kPreview);
        settle(300);  // the player listens before the camera sends
        sender.start(QCoreApplication::applicationFilePath(), {"--send", stream, QString::number(port)});
        runEventLoopUntil([&] { return sender.state() == QProcess::NotRunning; }, (seconds + 30) * 1000);
        settle(300);
        playerCpu = cpuSeconds(RUSAGE_SELF) - before;
        decoded = sink.count;
        player.stop();
        settle(100);
    }
    if (decoded == 0) {
        std::fprintf(stderr, "the player showed no picture\n");
        return 1;
    }
    const double ffmpegPerPicture = ffmpegCpu * 1000 / pictures;
    const double playerPerPicture = playerCpu * 1000 / decoded;

    // ---- 2. latency ----
    QHash<qint64, qint64> sentAt;
    std::mutex sentMutex;
    TimingRenderer renderer(nullptr, nullptr, Qt::FramelessWindowHint);
    renderer.resize(848, 480);
    renderer.show();
    settle(300);
    {
        MediaPlayer player;
        player.setRenderer(&renderer);
        UdpTsSender sender;
        if (!sender.load(stream, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        sender.setFrameSentCallback([&](qint64 pts90k, qint64 ns) {
            std::lock_guard<std::mutex> lock(sentMutex);
            sentAt.insert(millisecondsOf(pts90k), ns);
        });
        player.play(kPreview);
        settle(300);
        if (!sender.start(QHostAddress::LocalHost, port, false, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        runEventLoopUntil([&] { return sender.isDone(); }, (seconds + 30) * 1000);
        settle(300);
        player.stop();
        settle(100);
    }
    QVector<double> latencies;
    {
        std::lock_guard<std::mutex> lock(sentMutex);
        // The first second is the start of the play, not its steady state.
        for (int i = 30; i < renderer.painted.size(); ++i) {
            const auto& paint = renderer.painted.at(i);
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
        "decoding cost: player %.2f ms CPU per picture (%d pictures), ffmpeg %.2f ms (%d pictures): "
        "ratio %.2f (goal <= 1.3)\n",
        playerPerPicture, decoded, ffmpegPerPicture, pictures, playerPerPicture / ffmpegPerPicture);
    std::printf(
        "latency, sender to painted picture, 848x480 at 30/s: median %.1f ms, 95th percentile %.1f ms "
        "over %d pictures (goal: median < 100 ms)\n",
        percentile(latencies, 0.5), percentile(latencies, 0.95), int(latencies.size()));
    return 0;
}
