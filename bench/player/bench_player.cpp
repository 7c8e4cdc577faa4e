// What the player costs and how late its pictures are, measured on loopback
// with a HERO4-like preview: H.264 at 848x480, 30 pictures a second, in an
// MPEG transport stream over UDP, made on the spot with the ffmpeg program
// and sent in real time, picture by picture, as the camera sends it.
//
//  1. Decoding cost: CPU time per picture of the player receiving and
//     decoding the stream (the pictures go to a sink that only counts them),
//     split by thread, against `ffmpeg -threads 1 -i same.ts -f null -` run
//     in the same rounds.  Goal: the player at most 1.1 times ffmpeg.
//  2. The same with the pictures painted: the OpenGL renderer at the
//     board's 720x480, its shader turning the decoder's YUV planes into
//     colours.  The player's threads (reading, decoding, GUI) are held to
//     the same goal; the software rasterizer's threads stand in for the
//     board's GPU and are shown apart.
//  3. Latency: from the sender handing a picture to the socket to the
//     renderer having painted it.  Goal: median under 50 ms, 95th
//     percentile under 70 ms.
//
// Each cost is charged to the pictures that work was done for: reading and
// decoding to the pictures decoded, the GUI thread's work to the pictures
// that reached the sink or were painted, so that pictures skipped on the
// way make no picture cheaper.  A picture sent and never painted counts in
// the latency as one that came too late.
//
// Run it under a display (Xvfb will do); see --help.
#include "gl_frame_widget.h"
#include "media_player.h"
#include "stream_assets.h"
#include "udp_ts_sender.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>

using camera_sim::stream::StreamPattern;
using camera_sim::stream::UdpTsSender;
using ombra::player::GLFrameWidget;
using ombra::player::MediaPlayer;

namespace {

const char* const kPreview = "udp://10.5.5.9:8554";
constexpr double kCostGoal = 1.1;
constexpr double kMedianGoalMs = 50;
constexpr double kP95GoalMs = 70;

const char* const kUsage =
    "usage: bench_player [--seconds N] [--rounds N] [--part 1|2|3]\n"
    "\n"
    "Measures the media player on a HERO4-like live preview (H.264, 848x480,\n"
    "30 pictures a second, MPEG transport stream over UDP on loopback):\n"
    "  1. CPU time per picture, split by thread, of the player receiving and\n"
    "     decoding the stream, against `ffmpeg -threads 1 -i same.ts -f null -`\n"
    "     (goal: at most 1.1 times ffmpeg);\n"
    "  2. the same with every picture painted by the OpenGL renderer at\n"
    "     720x480 (the software rasterizer's threads are shown apart);\n"
    "  3. the latency from sending a picture to its painting (goal: median\n"
    "     under 50 ms, 95th percentile under 70 ms).\n"
    "Needs the ffmpeg program and a display (under Xvfb:\n"
    "  QT_QPA_PLATFORM=xcb xvfb-run -a -s \"-screen 0 1280x1024x24\" bench_player).\n"
    "\n"
    "  --seconds N   length of the stream, 5 to 600 (default 20)\n"
    "  --rounds N    rounds of parts 1 and 2, each ffmpeg then the player,\n"
    "                1 to 20 (default 3)\n"
    "  --part N      run part N alone (all three by default)\n"
    "  --help        this text\n"
    "Exit status: 0 every goal met, 1 a goal not met, 2 usage or a failure.\n";

struct Options {
    int seconds = 20;
    int rounds = 3;
    int part = 0;  // all
    // The sender process of the decoding rounds (internal).
    QString sendFile;
    int sendPort = 0;
};

bool parseCount(const char* text, int low, int high, int* value)
{
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < low || number > high)
        return false;
    *value = int(number);
    return true;
}

// Reads the arguments; returns 0 to go on, or the exit status.
int parseArguments(int argc, char** argv, Options* options)
{
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argument, "--help") || !std::strcmp(argument, "-h")) {
            std::fputs(kUsage, stdout);
            return -1;
        }
        if (!std::strcmp(argument, "--seconds") && hasValue &&
            parseCount(argv[i + 1], 5, 600, &options->seconds)) {
            ++i;
            continue;
        }
        if (!std::strcmp(argument, "--rounds") && hasValue &&
            parseCount(argv[i + 1], 1, 20, &options->rounds)) {
            ++i;
            continue;
        }
        if (!std::strcmp(argument, "--part") && hasValue && parseCount(argv[i + 1], 1, 3, &options->part)) {
            ++i;
            continue;
        }
        if (!std::strcmp(argument, "--send") && i + 2 < argc &&
            parseCount(argv[i + 2], 1, 65535, &options->sendPort)) {
            options->sendFile = QString::fromLocal8Bit(argv[i + 1]);
            i += 2;
            continue;
        }
        if (!std::strcmp(argument, "--seconds"))
            std::fprintf(stderr, "bench_player: --seconds wants a number from 5 to 600\n");
        else if (!std::strcmp(argument, "--rounds"))
            std::fprintf(stderr, "bench_player: --rounds wants a number from 1 to 20\n");
        else if (!std::strcmp(argument, "--part"))
            std::fprintf(stderr, "bench_player: --part wants 1, 2 or 3\n");
        else
            std::fprintf(stderr, "bench_player: unknown argument: %s\n", argument);
        std::fputs(kUsage, stderr);
        return 2;
    }
    return 0;
}

qint64 steadyNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

rusage childrenUsage()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage;
}

double cpuSeconds(const rusage& usage)
{
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

quint16 freeUdpPort()
{
    QUdpSocket socket;
    socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return socket.localPort();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---- CPU time per thread ----

enum ThreadGroup { ReadThread, DecodeThread, GuiThread, RasterizerThreads, OtherThreads, GroupCount };
const char* const kGroupNames[GroupCount] = {"reading", "decoding", "GUI", "rasterizer", "other"};

struct ThreadTime {
    QByteArray name;
    qint64 ns = 0;
    qint64 faults = 0;    // minor page faults
    qint64 switches = 0;  // voluntary context switches: the thread slept
};

// Every thread of this process with its CPU time so far (the scheduler's
// own account, in nanoseconds).
QHash<int, ThreadTime> threadTimes()
{
    QHash<int, ThreadTime> times;
    const QStringList tasks = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        ThreadTime time;
        time.name = readFile("/proc/self/task/" + task + "/comm").trimmed();
        time.ns = readFile("/proc/self/task/" + task + "/schedstat").split(' ').value(0).toLongLong();
        const QByteArray stat = readFile("/proc/self/task/" + task + "/stat");
        time.faults = stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(7).toLongLong();
        for (const QByteArray& line : readFile("/proc/self/task/" + task + "/status").split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                time.switches = line.mid(24).trimmed().toLongLong();
        }
        times.insert(task.toInt(), time);
    }
    return times;
}

ThreadGroup groupOf(int tid, const QByteArray& name)
{
    if (tid == getpid())
        return GuiThread;
    if (name == MediaPlayer::kReadThreadName)
        return ReadThread;
    if (name == MediaPlayer::kDecodeThreadName)
        return DecodeThread;
    if (name.startsWith("llvmpipe"))
        return RasterizerThreads;
    return OtherThreads;
}

struct Split {
    double seconds[GroupCount] = {};
    double drawSeconds = 0;  // of the GUI thread's: uploading and drawing
    double swapSeconds = 0;  // of the GUI thread's: swapping the buffers
    qint64 faults[GroupCount] = {};
    qint64 switches[GroupCount] = {};
    QMap<QByteArray, double> others;  // seconds by thread name

    void add(const QHash<int, ThreadTime>& before, const QHash<int, ThreadTime>& after)
    {
        for (auto it = after.begin(); it != after.end(); ++it) {
            const double spent = (it->ns - before.value(it.key()).ns) / 1e9;
            const ThreadGroup group = groupOf(it.key(), it->name);
            seconds[group] += spent;
            faults[group] += it->faults - before.value(it.key()).faults;
            switches[group] += it->switches - before.value(it.key()).switches;
            if (group == OtherThreads)
                others[it->name] += spent;
        }
    }
    // The player's own threads: reading and decoding, and the GUI thread.
    double readAndDecode() const { return seconds[ReadThread] + seconds[DecodeThread]; }
};

// ---- event loop helpers ----

// Runs the event loop until `done` (polled every 100 ms) or the limit.
void runEventLoopUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || timer.elapsed() >= limitMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
}

// Runs the event loop for a while.  Nothing wakes it but what it serves, so
// the harness adds no wake-ups of its own to the figures.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the process has ended or the limit.
void waitForProcess(QProcess& process, int limitMs)
{
    if (process.state() == QProcess::NotRunning)
        return;
    QEventLoop loop;
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
}

class CountingSink : public ombra::player::FrameSink {
public:
    void receiveFrame(const ombra::player::VideoFrame&) override { ++count; }
    int count = 0;
};

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The renderer, noting when each picture was first on the screen and what
// painting cost the GUI thread: uploading the planes and drawing them
// (drawFrame), and swapping the buffers (the rest of paintGL: on this host,
// waiting for Mesa's rasterizer and handing the picture to the X server).
class BenchRenderer : public GLFrameWidget {
public:
    using GLFrameWidget::GLFrameWidget;
    QVector<QPair<qint64, qint64>> painted;  // stream milliseconds, steady ns
    qint64 drawNs = 0;
    qint64 paintNs = 0;

protected:
    void drawFrame() override
    {
        const qint64 start = threadCpuNs();
        GLFrameWidget::drawFrame();
        drawNs += threadCpuNs() - start;
    }
    void paintGL() override
    {
        const qint64 start = threadCpuNs();
        GLFrameWidget::paintGL();
        paintNs += threadCpuNs() - start;
        const ombra::player::VideoFrame frame = currentFrame();
        if (frame.isValid() && (painted.isEmpty() || painted.last().first != frame.timestamp()))
            painted.append({frame.timestamp(), steadyNs()});
    }
};

// The player's own log lines (which say how the stream is framed).
QStringList g_playerLog;
QtMessageHandler g_previousHandler = nullptr;

void keepPlayerLog(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith("player:") && !g_playerLog.contains(text))
        g_playerLog << text;
    if (type != QtDebugMsg && type != QtInfoMsg && g_previousHandler)
        g_previousHandler(type, context, text);
}

int sendOnly(const QString& file, quint16 port)
{
    UdpTsSender sender;
    QString error;
    if (!sender.load(file, &error) || !sender.start(QHostAddress::LocalHost, port, false, &error)) {
        std::fprintf(stderr, "sender: %s\n", qPrintable(error));
        return 2;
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

const char* verdict(bool met)
{
    return met ? "met" : "not met";
}

class Bench {
public:
    Bench(const Options& options, const QString& folder) : m_options(options), m_folder(folder) {}

    bool prepare();
    bool costRounds(bool paint, double* ratio);
    bool latency(bool* met);

private:
    bool ffmpegOnFile(double* seconds);
    bool playerRound(bool paint, Split* split, qint64* decoded, qint64* shown);

    const Options m_options;
    const QString m_folder;
    QString m_stream;
    int m_pictures = 0;
    quint16 m_port = 0;
    qint64 m_ffmpegFaults = 0;
    qint64 m_ffmpegSwitches = 0;
};

bool Bench::prepare()
{
    // A throw-away board whose camera is on loopback: the preview's UDP port
    // 8554 is received on a free local port.
    m_port = freeUdpPort();
    qputenv("OMBRA_SYSROOT", QDir(m_folder).filePath("root").toLocal8Bit());
    qputenv("OMBRA_CAMERA_HOST", "127.0.0.1");
    qputenv("OMBRA_CAMERA_PORTS", QByteArray("8554=") + QByteArray::number(freeUdpPort()));
    qputenv("OMBRA_LOCAL_PORTS", QByteArray("8554=") + QByteArray::number(m_port));

    StreamPattern pattern;
    pattern.width = 848;
    pattern.height = 480;
    pattern.fps = 30;
    pattern.gop = 30;
    pattern.seconds = m_options.seconds;
    m_stream = QDir(m_folder).filePath("preview.ts");
    QString error;
    if (!camera_sim::stream::makeTransportStream(m_stream, pattern, &error)) {
        std::fprintf(stderr, "bench_player: %s\n", qPrintable(error));
        return false;
    }
    UdpTsSender probe;
    if (!probe.load(m_stream, &error)) {
        std::fprintf(stderr, "bench_player: %s\n", qPrintable(error));
        return false;
    }
    m_pictures = probe.pictureCount();
    return true;
}

bool Bench::ffmpegOnFile(double* seconds)
{
    const rusage before = childrenUsage();
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-nostdin", "-threads", "1", "-i", m_stream,
                            "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "bench_player: ffmpeg failed: %s\n", ffmpeg.readAllStandardError().constData());
        return false;
    }
    const rusage after = childrenUsage();
    *seconds = cpuSeconds(after) - cpuSeconds(before);
    m_ffmpegFaults += after.ru_minflt - before.ru_minflt;
    m_ffmpegSwitches += after.ru_nvcsw - before.ru_nvcsw;
    return true;
}

// One play of the whole stream, sent by a child process (whose CPU is not
// ours).  The threads are sampled before the player stops, while its reading
// and decoding threads still exist.
bool Bench::playerRound(bool paint, Split* split, qint64* decoded, qint64* shown)
{
    CountingSink sink;
    BenchRenderer renderer(nullptr, nullptr, Qt::FramelessWindowHint);
    MediaPlayer player;
    if (paint) {
        renderer.resize(720, 480);
        renderer.show();
        settle(500);
        player.setRenderer(&renderer);
    } else {
        player.setRenderer(&sink);
    }
    const QHash<int, ThreadTime> before = threadTimes();
    const qint64 drawBefore = renderer.drawNs;
    const qint64 paintBefore = renderer.paintNs;
    player.play(kPreview);
    settle(300);  // the player listens before the camera sends
    QProcess sender;
    sender.start(QCoreApplication::applicationFilePath(), {"--send", m_stream, QString::number(m_port)});
    waitForProcess(sender, (m_options.seconds + 30) * 1000);
    settle(300);
    split->add(before, threadTimes());
    split->drawSeconds = (renderer.drawNs - drawBefore) / 1e9;
    split->swapSeconds = (renderer.paintNs - paintBefore - (renderer.drawNs - drawBefore)) / 1e9;
    *decoded = player.picturesDecoded();
    *shown = paint ? renderer.painted.size() : sink.count;
    player.stop();
    settle(100);
    if (sender.exitStatus() != QProcess::NormalExit || sender.exitCode() != 0) {
        std::fprintf(stderr, "bench_player: the sender failed: %s\n",
                     sender.readAllStandardError().constData());
        return false;
    }
    if (*decoded == 0 || *shown == 0) {
        std::fprintf(stderr, "bench_player: the player decoded %lld pictures and %s %lld\n", *decoded,
                     paint ? "painted" : "handed over", *shown);
        return false;
    }
    return true;
}

bool Bench::costRounds(bool paint, double* ratio)
{
    std::printf(
        "\n%d. %s\n", paint ? 2 : 1,
        paint ? "Decoding and painting (OpenGL renderer at 720x480, YUV planes to colours in its shader)"
              : "Decoding (pictures to a sink that only counts them)");
    m_ffmpegFaults = 0;
    m_ffmpegSwitches = 0;
    double ffmpegTotal = 0;
    qint64 decodedTotal = 0;
    qint64 shownTotal = 0;
    Split total;
    QVector<double> ratios;
    // Milliseconds of the player's threads per picture: reading and
    // decoding per picture decoded, the GUI thread per picture shown.
    const auto playerMs = [](const Split& split, qint64 decoded, qint64 shown) {
        return split.readAndDecode() * 1000 / decoded + split.seconds[GuiThread] * 1000 / shown;
    };
    for (int round = 0; round < m_options.rounds; ++round) {
        double ffmpeg = 0;
        Split split;
        qint64 decoded = 0;
        qint64 shown = 0;
        if (!ffmpegOnFile(&ffmpeg) || !playerRound(paint, &split, &decoded, &shown))
            return false;
        const double ffmpegMs = ffmpeg * 1000 / m_pictures;
        const double ms = playerMs(split, decoded, shown);
        ratios << ms / ffmpegMs;
        std::printf(
            "   round %d: ffmpeg %.2f ms, player %.2f ms per picture (%lld of %d pictures decoded, %lld %s): "
            "%.2fx\n",
            round + 1, ffmpegMs, ms, decoded, m_pictures, shown, paint ? "painted" : "handed over",
            ms / ffmpegMs);
        std::fflush(stdout);
        ffmpegTotal += ffmpeg;
        decodedTotal += decoded;
        shownTotal += shown;
        total.drawSeconds += split.drawSeconds;
        total.swapSeconds += split.swapSeconds;
        for (int g = 0; g < GroupCount; ++g) {
            total.seconds[g] += split.seconds[g];
            total.faults[g] += split.faults[g];
            total.switches[g] += split.switches[g];
        }
        for (auto it = split.others.begin(); it != split.others.end(); ++it)
            total.others[it.key()] += it.value();
    }
    const double ffmpegMs = ffmpegTotal * 1000 / (double(m_pictures) * m_options.rounds);
    auto perPicture = [&](double seconds) { return seconds * 1000 / decodedTotal; };
    auto perShown = [&](double seconds) { return seconds * 1000 / shownTotal; };
    // A real-time source is decoded in its reading thread.
    if (total.seconds[DecodeThread] > 0)
        std::printf("   CPU per picture by thread: reading %.3f ms, decoding %.3f ms",
                    perPicture(total.seconds[ReadThread]), perPicture(total.seconds[DecodeThread]));
    else
        std::printf("   CPU per picture by thread: reading and decoding %.3f ms",
                    perPicture(total.seconds[ReadThread]));
    std::printf(", GUI %.3f ms", perShown(total.seconds[GuiThread]));
    if (paint)
        std::printf(
            " (of which painting: uploading and drawing %.3f ms, swapping buffers %.3f ms), "
            "rasterizer (stands in for the GPU) %.3f ms",
            perShown(total.drawSeconds), perShown(total.swapSeconds),
            perShown(total.seconds[RasterizerThreads]));
    std::printf(", other %.3f ms", perPicture(total.seconds[OtherThreads]));
    QStringList others;
    for (auto it = total.others.begin(); it != total.others.end(); ++it) {
        if (perPicture(it.value()) >= 0.005)
            others
                << QString("%1 %2").arg(QString::fromLatin1(it.key())).arg(perPicture(it.value()), 0, 'f', 3);
    }
    if (!others.isEmpty())
        std::printf(" (%s)", qPrintable(others.join(", ")));
    std::printf("\n");
    // Every time a thread sleeps and wakes up again, and every page it
    // touches for the first time, costs CPU time of its own.
    std::printf("   wake-ups and page faults per picture:");
    for (int g = 0; g < GroupCount; ++g) {
        if (total.seconds[g] > 0)
            std::printf(" %s %.1f and %.1f;", kGroupNames[g], double(total.switches[g]) / decodedTotal,
                        double(total.faults[g]) / decodedTotal);
    }
    std::printf(" ffmpeg %.1f and %.1f\n", double(m_ffmpegSwitches) / (double(m_pictures) * m_options.rounds),
                double(m_ffmpegFaults) / (double(m_pictures) * m_options.rounds));
    const double ours = playerMs(total, decodedTotal, shownTotal);
    *ratio = ours / ffmpegMs;
    std::printf(
        "   player (reading + decoding + GUI): %.2f ms per picture against ffmpeg %.2f ms: %.2fx "
        "(rounds %.2f to %.2f); goal at most %.1fx: %s\n",
        ours, ffmpegMs, *ratio, *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()), kCostGoal, verdict(*ratio <= kCostGoal));
    std::fflush(stdout);
    return true;
}

bool Bench::latency(bool* met)
{
    std::printf("\n3. Latency, sender to painted picture (OpenGL renderer at 720x480)\n");
    QHash<qint64, qint64> sentAt;
    std::mutex sentMutex;
    BenchRenderer renderer(nullptr, nullptr, Qt::FramelessWindowHint);
    renderer.resize(720, 480);
    renderer.show();
    settle(500);
    QString error;
    {
        MediaPlayer player;
        player.setRenderer(&renderer);
        UdpTsSender sender;
        if (!sender.load(m_stream, &error)) {
            std::fprintf(stderr, "bench_player: %s\n", qPrintable(error));
            return false;
        }
        sender.setFrameSentCallback([&](qint64 pts90k, qint64 ns) {
            std::lock_guard<std::mutex> lock(sentMutex);
            // Stream time in milliseconds, rounded as the player rounds it.
            sentAt.insert((pts90k + 45) / 90, ns);
        });
        player.play(kPreview);
        settle(300);
        if (!sender.start(QHostAddress::LocalHost, m_port, false, &error)) {
            std::fprintf(stderr, "bench_player: %s\n", qPrintable(error));
            return false;
        }
        runEventLoopUntil([&] { return sender.isDone(); }, (m_options.seconds + 30) * 1000);
        settle(300);
        player.stop();
        settle(100);
    }
    // The first second painted is the start of the play, not its steady
    // state.  From there on every picture sent counts: one never painted
    // as one that came infinitely late.
    if (renderer.painted.size() <= 30) {
        std::fprintf(stderr, "bench_player: %d pictures painted; the play never reached its steady state\n",
                     int(renderer.painted.size()));
        return false;
    }
    const qint64 from = renderer.painted.at(30).first;
    QHash<qint64, qint64> paintedAt;
    for (const auto& paint : renderer.painted)
        paintedAt.insert(paint.first, paint.second);
    QVector<double> latencies;
    int unpainted = 0;
    {
        std::lock_guard<std::mutex> lock(sentMutex);
        for (auto it = sentAt.cbegin(); it != sentAt.cend(); ++it) {
            if (it.key() < from)
                continue;
            double latency = std::numeric_limits<double>::infinity();
            // Stream time rounded on both sides: the painted picture's may
            // be a millisecond off the sender's.
            for (qint64 near : {it.key(), it.key() - 1, it.key() + 1}) {
                if (paintedAt.contains(near)) {
                    latency = (paintedAt.value(near) - it.value()) / 1e6;
                    break;
                }
            }
            if (std::isinf(latency))
                ++unpainted;
            latencies << latency;
        }
    }
    if (latencies.isEmpty()) {
        std::fprintf(stderr, "bench_player: no picture was sent after the first second painted\n");
        return false;
    }
    const double median = percentile(latencies, 0.5);
    const double p95 = percentile(latencies, 0.95);
    *met = median < kMedianGoalMs && p95 < kP95GoalMs;
    const auto ms = [](double value) {
        return std::isinf(value) ? QByteArray("never painted") : QByteArray::number(value, 'f', 1) + " ms";
    };
    std::printf(
        "   median %s, 95th percentile %s over %d pictures sent, %d of them never painted; goal median under "
        "%.0f ms and 95th percentile under %.0f ms: %s\n",
        ms(median).constData(), ms(p95).constData(), int(latencies.size()), unpainted, kMedianGoalMs,
        kP95GoalMs, verdict(*met));
    return true;
}

double loadAverage()
{
    return readFile("/proc/loadavg").split(' ').value(0).toDouble();
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    const int status = parseArguments(argc, argv, &options);
    if (status != 0)
        return status < 0 ? 0 : status;
    if (!options.sendFile.isEmpty()) {
        QCoreApplication app(argc, argv);
        return sendOnly(options.sendFile, quint16(options.sendPort));
    }

    QApplication app(argc, argv);
    g_previousHandler = qInstallMessageHandler(keepPlayerLog);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_player: no temporary folder\n");
        return 2;
    }
    Bench bench(options, folder.path());
    std::printf(
        "bench_player: %d s of H.264 848x480 at 30 pictures a second over UDP, %d rounds; "
        "%d cores, load average %.2f\n",
        options.seconds, options.rounds, QThread::idealThreadCount(), loadAverage());
    std::fflush(stdout);
    if (!bench.prepare())
        return 2;
    double decodeRatio = 0;
    double paintRatio = 0;
    bool latencyMet = true;
    const auto runs = [&](int part) { return options.part == 0 || options.part == part; };
    if ((runs(1) && !bench.costRounds(false, &decodeRatio)) ||
        (runs(2) && !bench.costRounds(true, &paintRatio)) || (runs(3) && !bench.latency(&latencyMet)))
        return 2;
    for (const QString& line : g_playerLog)
        std::printf("   %s\n", qPrintable(line));
    const bool met = decodeRatio <= kCostGoal && paintRatio <= kCostGoal && latencyMet;
    std::printf("\nload average at the end %.2f; all goals: %s\n", loadAverage(), verdict(met));
    return met ? 0 : 1;
}
