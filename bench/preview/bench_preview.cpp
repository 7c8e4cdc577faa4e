// The live preview's figures, against the camera simulator on loopback with
// a HERO4 Black's preview (H.264 at 848x480, 30 pictures a second, in the
// MPEG transport stream the ffmpeg muxer makes, over UDP):
//
//  1. Glass to glass through remote_ui_a: from the camera handing a picture
//     to its socket to that picture painted, with the on-screen display,
//     by the live preview's renderer.  The main window, the preview, the
//     camera control and the player run as in remote_ui_a; the simulated
//     camera is driven by the remote as a real one (stream start, stop and
//     keep-alive), and its pictures are sent with their time of sending
//     noted.  Goal: median under 50 ms, 95th percentile under 70 ms.  The
//     figure counts only when the preview painted at least nine in ten of
//     the pictures sent in the measured window.
//  2. Start-up: from the main window being made to the first live picture
//     painted, with the main window's own wait before it shows the
//     preview (1500 ms) reported apart from the rest.
//  3. Memory: the resident memory of the remote_ui_a program itself, run
//     against the simulator, read after each minute of live preview.  Each
//     minute must show the picture moving: the benchmark looks at the
//     middle of the picture on the screen once a second, and at least half
//     of the looks must find a new picture.  Goal: under 1 MiB of growth
//     over the minutes after the first two (memory_watch.h).
//
// Run under a display (Xvfb will do):
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" bench_preview [options]
#include "allocator_limits.h"
#include "bench_timing.h"
#include "camera.h"
#include "camera_simulator.h"
#include "gl_renderer.h"
#include "live_streams.h"
#include "main_widget.h"
#include "memory_watch.h"
#include "preview_widget.h"
#include "sharing.h"
#include "stream_assets.h"
#include "stream_control_service.h"
#include "udp_ts_sender.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>

using camera_sim::SimOptions;
using camera_sim::SimulatorThread;
using camera_sim::stream::StreamPattern;
using camera_sim::stream::UdpTsSender;

using bench::freeUdpPort;
using bench::percentile;
using bench::runEventLoopUntil;
using bench::steadyNs;

namespace {

const char* const kModel = "GOPRO4 BLACK";
const char* const kPassword = "bench-pass";
// The share of the pictures sent that must have been painted for the
// latency figure to count: the latency of a few pictures of a stream that
// mostly stood still is not the picture's.
constexpr double kPaintedShare = 0.9;
// The share of the looks at the screen that must find a new picture for a
// minute of the memory run to count: enough to show that the picture ran
// through the minute, even on a busy machine that skips some pictures.
constexpr double kMovingShare = 0.5;

const char* verdict(bool met)
{
    return met ? "met" : "not met";
}

// A throw-away board with the simulated camera's network joined: the
// Wi-Fi configuration naming the network, the demo stand-ins of the Wi-Fi
// and board tools (scripts/demo_tools), and a small compiled wpa_cli
// stand-in (wpa_cli_standin.cpp).
class Board {
public:
    bool make(const QString& network)
    {
        if (!m_dir.isValid())
            return false;
        const QString root = m_dir.filePath("sysroot");
        const QString tools = m_dir.filePath("tools");
        for (const char* folder : {"tmp", "mnt/disk1", "etc/wpa_supplicant", "root/.config/ombra-k", "dev"})
            QDir().mkpath(root + '/' + folder);
        QDir().mkpath(tools);
        write(
            root + "/etc/wpa_supplicant/wpa_supplicant.conf",
            QString("ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n\nnetwork={\n\tssid=\"%1\"\n\t"
                    "psk=\"%2\"\n\tkey_mgmt=WPA-PSK\n}\n")
                .arg(network, kPassword)
                .toUtf8());
        // The display only dims after a minute (sleep setting 3): a display
        // that sleeps stops the live picture.
        write(root + "/root/.config/ombra-k/player.conf", "[kv_player]\ntouch_lock_disable=1\nlcd_sleep=3\n");
        write(root + "/dev/example", "");
        write(tools + "/network", network.toUtf8());
        const QDir demo(QStringLiteral(OMBRA_DEMO_TOOLS_DIR));
        for (const char* tool : {"scan_ap.sh", "iwconfig", "udhcpc", "get_mac.sh"}) {
            if (!QFile::copy(demo.filePath(tool), tools + '/' + tool))
                return false;
        }
        if (!QFile::copy(QStringLiteral(OMBRA_WPA_CLI_STANDIN), tools + "/wpa_cli"))
            return false;
        for (const char* tool : {"sync", "poweroff", "reboot", "rmmod", "insmod", "killall", "mke2fs",
                                 "mount", "umount", "a10s_disp", "set_cpu_speed.sh"}) {
            if (!QFile::copy(demo.filePath("board_tool"), tools + '/' + tool))
                return false;
        }
        m_root = root;
        m_tools = tools;
        return true;
    }

    // The environment of a remote on this board, its camera at `ports`.
    QHash<QByteArray, QByteArray> environment(const QString& ports, quint16 streamPort) const
    {
        return {{"OMBRA_SYSROOT", m_root.toLocal8Bit()},
                {"OMBRA_TOOLS", m_tools.toLocal8Bit()},
                {"OMBRA_CAMERA_HOST", "127.0.0.1"},
                {"OMBRA_CAMERA_PORTS", ports.toLocal8Bit()},
                {"OMBRA_LOCAL_PORTS", "8554=" + QByteArray::number(streamPort)}};
    }

private:
    static void write(const QString& file, const QByteArray& data)
    {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(data);
    }

    QTemporaryDir m_dir;
    QString m_root;
    QString m_tools;
};

// A simulated HERO4 Black in its own thread.  With `sender` set, the live
// picture is sent by that sender (so that the bench knows when each picture
// went out) whenever the remote has the stream started.
struct Camera {
    std::unique_ptr<SimulatorThread> thread;
    quint16 streamPort = freeUdpPort();

    bool start(bool ownStream, UdpTsSender* sender)
    {
        SimOptions options;
        options.model = kModel;
        options.password = kPassword;
        options.liveStreams = !ownStream;
        options.streamPort = streamPort;
        thread = std::make_unique<SimulatorThread>(options);
        QString error;
        if (!thread->start(&error)) {
            std::fprintf(stderr, "camera simulator: %s\n", qPrintable(error));
            return false;
        }
        if (sender) {
            const quint16 port = streamPort;
            auto running = std::make_shared<bool>(false);
            QObject::connect(
                thread->simulator()->streamControl(), &camera_sim::StreamControl::streamRequested,
                thread->simulator()->streamControl(),
                [sender, port, running](bool on) {
                    if (on && !*running) {
                        QString why;
                        *running = sender->start(QHostAddress::LocalHost, port, true, &why);
                    } else if (!on && *running) {
                        sender->stop();
                        *running = false;
                    }
                },
                Qt::DirectConnection);
        }
        return true;
    }
    QString ports() const { return thread->simulator()->portMap(); }
};

void setEnvironment(const QHash<QByteArray, QByteArray>& environment)
{
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        qputenv(it.key().constData(), it.value());
}

// ---- 1 and 2: glass to glass, start-up --------------------------------------------

struct LiveFigures {
    bool ok = false;
    qint64 startUpMs = 0;       // main window made -> first picture painted
    qint64 previewShownMs = 0;  // main window made -> preview shown
    qint64 mainShownMs = 0;     // main window made -> main window shown
    qint64 streamStartMs = 0;   // main window made -> renderer made, stream asked for
    QVector<double> latencies;  // ms
    int sentInWindow = 0;       // pictures the camera sent in the measured window
};

LiveFigures measureLive(int seconds)
{
    LiveFigures figures;
    StreamPattern pattern;
    pattern.width = 848;
    pattern.height = 480;
    pattern.fps = 30;
    pattern.gop = 30;
    pattern.seconds = std::max(seconds + 10, 30);
    QTemporaryDir media;
    const QString stream = media.filePath("preview.ts");
    QString error;
    if (!camera_sim::stream::makeTransportStream(stream, pattern, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return figures;
    }
    UdpTsSender sender;
    if (!sender.load(stream, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return figures;
    }
    QHash<qint64, qint64> sentAt;  // stream milliseconds -> steady ns of the latest sending
    std::mutex sentMutex;
    int sentCount = 0;  // over every start of the stream
    sender.setFrameSentCallback([&](qint64 pts90k, qint64 ns) {
        std::lock_guard<std::mutex> lock(sentMutex);
        sentAt.insert((pts90k + 45) / 90, ns);
        ++sentCount;
    });
    const auto sentSoFar = [&] {
        std::lock_guard<std::mutex> lock(sentMutex);
        return sentCount;
    };

    Camera cam;
    Board board;
    if (!cam.start(true, &sender) || !board.make("GOPRO4-BLACK-BENCH"))
        return figures;
    setEnvironment(board.environment(cam.ports(), cam.streamPort));

    QElapsedTimer clock;
    clock.start();
    auto w = std::make_unique<main_widget>();
    preview_widget* preview = w->m_preview;
    // When the main window and the preview are shown.
    struct ShowWatch : QObject {
        QElapsedTimer* clock;
        QObject* main;
        QObject* preview;
        qint64 mainShown = -1, previewShown = -1;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show) {
                if (o == main && mainShown < 0)
                    mainShown = clock->elapsed();
                if (o == preview && previewShown < 0)
                    previewShown = clock->elapsed();
            }
            return false;
        }
    } watch;
    watch.clock = &clock;
    watch.main = w.get();
    watch.preview = preview;
    w->installEventFilter(&watch);
    preview->installEventFilter(&watch);
    w->show();

    QVector<QPair<qint64, qint64>> painted;  // stream ms, steady ns
    qint64 firstPainted = -1;
    runEventLoopUntil([&] { return preview->m_renderer != nullptr; }, 60000);
    if (!preview->m_renderer) {
        std::fprintf(stderr, "the live preview never started its stream\n");
        return figures;
    }
    figures.streamStartMs = clock.elapsed();
    QObject::connect(preview->m_renderer, &gl_renderer::sig_frame_painted, preview->m_renderer,
                     [&](qint64 ms) {
                         if (firstPainted < 0)
                             firstPainted = clock.elapsed();
                         painted.append({ms, steadyNs()});
                     });
    runEventLoopUntil([&] { return firstPainted >= 0; }, 60000);
    if (firstPainted < 0) {
        std::fprintf(stderr, "no live picture was painted\n");
        return figures;
    }
    figures.startUpMs = firstPainted;
    figures.mainShownMs = watch.mainShown;
    figures.previewShownMs = watch.previewShown;

    // Steady state: the first second after the first picture is left out.
    runEventLoopUntil([] { return false; }, 1000);
    painted.clear();
    const int sentBefore = sentSoFar();
    runEventLoopUntil([] { return false; }, seconds * 1000);
    figures.sentInWindow = sentSoFar() - sentBefore;
    {
        std::lock_guard<std::mutex> lock(sentMutex);
        for (const auto& paint : painted) {
            for (qint64 near : {paint.first, paint.first - 1, paint.first + 1}) {
                const auto it = sentAt.constFind(near);
                if (it != sentAt.cend() && it.value() <= paint.second) {
                    figures.latencies << (paint.second - it.value()) / 1e6;
                    break;
                }
            }
        }
    }
    w.reset();
    sender.stop();
    figures.ok = !figures.latencies.isEmpty();
    return figures;
}

// ---- 3: memory of the program ----------------------------------------------------------

// Looks at the middle of the live picture on the screen (the renderer
// covers the screen from its top left corner; the display's bands, arrows
// and notices lie outside this part) and says whether it changed since the
// last look.
class PictureLook {
public:
    bool changed()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return false;
        const QImage image = screen->grabWindow(0, 200, 130, 320, 200).toImage();
        const uint hash = qHashBits(image.constBits(), size_t(image.sizeInBytes()));
        const bool different = !image.isNull() && (!m_looked || hash != m_last);
        m_looked = true;
        m_last = hash;
        return different;
    }

private:
    bool m_looked = false;
    uint m_last = 0;
};

int measureMemory(int minutes, const QString& profiler)
{
    Camera cam;
    Board board;
    if (!cam.start(false, nullptr) || !board.make("GOPRO4-BLACK-BENCH"))
        return 1;
    QProcess remote;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto values = board.environment(cam.ports(), cam.streamPort);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        environment.insert(QString::fromLatin1(it.key()), QString::fromLocal8Bit(it.value()));
    remote.setProcessEnvironment(environment);
    // The program's messages are not read: they go where this program's go.
    remote.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    remote.setStandardOutputFile(QProcess::nullDevice());
    const QString program = QStringLiteral(OMBRA_REMOTE_UI_A);
    if (profiler.isEmpty()) {
        remote.start(program, QStringList());
    } else {
        // The profiler runs the program as its child.
        QStringList command = QProcess::splitCommand(profiler);
        if (command.isEmpty()) {
            std::fprintf(stderr, "bench_preview: --profiler names no command\n");
            return 2;
        }
        const QString tool = command.takeFirst();
        remote.start(tool, command << program);
    }
    if (!remote.waitForStarted(10000)) {
        std::fprintf(stderr, "remote_ui_a did not start\n");
        return 1;
    }
    auto stopRemote = [&] {
        remote.terminate();
        if (!remote.waitForFinished(10000))
            remote.kill();
        remote.waitForFinished(5000);
    };
    // The live picture starts once the remote has joined the camera's
    // network and asked for the stream: a few seconds.
    PictureLook look;
    int moving = 0;
    QTimer looking;
    QObject::connect(&looking, &QTimer::timeout, [&] {
        if (look.changed())
            ++moving;
    });
    looking.start(1000);
    // A profiler slows the start down several times over.
    const int startLimitMs = profiler.isEmpty() ? 90000 : 600000;
    runEventLoopUntil([&] { return moving >= 3 || remote.state() == QProcess::NotRunning; }, startLimitMs);
    qint64 pid = -1;
    runEventLoopUntil([&] { return (pid = bench::processRunning(remote.processId(), program)) > 0; }, 10000);
    if (moving < 3 || pid < 0) {
        std::fprintf(stderr, "remote_ui_a showed no moving live picture within %d s\n", startLimitMs / 1000);
        stopRemote();
        return 1;
    }
    std::printf(
        "remote_ui_a (pid %lld) shows the simulated %s's live picture; its resident set after each "
        "minute:\n",
        pid, kModel);
    std::fflush(stdout);
    int looks = 0;
    QObject::connect(&looking, &QTimer::timeout, [&] { ++looks; });
    const int result = bench::watchResident(
        "remote_ui_a", [&] { return pid; }, minutes,
        [&](int) {
            moving = 0;
            looks = 0;
            runEventLoopUntil([&] { return remote.state() == QProcess::NotRunning; }, 60000);
            bench::MinuteWork work;
            // Under a profiler the picture is slower; its minutes are only reported.
            work.happened = remote.state() == QProcess::Running &&
                            (!profiler.isEmpty() || (looks > 0 && moving >= kMovingShare * looks));
            work.seen =
                QStringLiteral("new picture at %1 of %2 looks, camera %3")
                    .arg(moving)
                    .arg(looks)
                    .arg(cam.thread->simulator()->liveStreams()->isSending() ? "sending" : "NOT sending");
            return work;
        });
    stopRemote();
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    // As remote_ui_a's main() does, for the main window measured here.
    ombra::player::applyAllocatorLimits();
    // Nothing of the program may reach the real board of this host.
    QTemporaryDir fallback;
    qputenv("OMBRA_SYSROOT", fallback.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("player"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The live preview's figures against the camera simulator: glass to glass through remote_ui_a, "
        "start-up "
        "to the first picture, and the program's resident memory.  Run under a display (xvfb-run).");
    parser.addHelpOption();
    const QCommandLineOption secondsOption(
        "seconds", "Seconds of pictures for the latency figure (5 to 600, default 20).", "N", "20");
    const QCommandLineOption minutesOption(
        "minutes", "Minutes of growth watched after the first two of live picture (1 to 600, default 30).",
        "N", "30");
    const QCommandLineOption profilerOption(
        "profiler",
        "Run remote_ui_a for figure 3 under this profiler command, for example \"heaptrack -o FILE\" (its "
        "resident set then includes the profiler's).",
        "COMMAND");
    const QCommandLineOption noLatency("no-latency", "Leave out figures 1 and 2.");
    const QCommandLineOption noMemory("no-memory", "Leave out figure 3.");
    parser.addOptions({secondsOption, minutesOption, noLatency, noMemory, profilerOption});
    parser.process(app);
    bool okSeconds = false, okMinutes = false;
    const int seconds = parser.value(secondsOption).toInt(&okSeconds);
    const int minutes = parser.value(minutesOption).toInt(&okMinutes);
    if (!okSeconds || seconds < 5 || seconds > 600 || !okMinutes || minutes < 1 || minutes > 600) {
        std::fprintf(stderr, "bench_preview: --seconds takes 5 to 600, --minutes 1 to 600\n");
        return 2;
    }

    // Exit status 1 when a goal was not met, as every benchmark here.
    int status = 0;
    if (!parser.isSet(noLatency)) {
        std::printf("glass to glass through remote_ui_a, %s at 848x480, 30/s, %d s ...\n", kModel, seconds);
        std::fflush(stdout);
        const LiveFigures live = measureLive(seconds);
        if (!live.ok)
            return 1;
        std::printf("pictures painted and matched to their sending: %d of the %d sent in the window\n",
                    int(live.latencies.size()), live.sentInWindow);
        if (live.sentInWindow == 0 || live.latencies.size() < kPaintedShare * live.sentInWindow) {
            std::printf("the preview painted fewer than %.0f%% of the pictures sent: no latency figure: %s\n",
                        kPaintedShare * 100, verdict(false));
            return 1;
        }
        const double median = percentile(live.latencies, 0.5);
        const double p95 = percentile(live.latencies, 0.95);
        std::printf(
            "latency, camera sending a picture to the preview painting it: median %.1f ms, 95th percentile "
            "%.1f ms over %d pictures (goal: median < 50 ms, 95th < 70 ms): %s\n",
            median, p95, int(live.latencies.size()), verdict(median < 50 && p95 < 70));
        if (!(median < 50 && p95 < 70))
            status = 1;
        const qint64 wait = main_widget::kAppStartMs;
        std::printf(
            "start-up, main window made to the first live picture painted: %lld ms; of it the main "
            "window's wait before it shows the preview %lld ms, our own time %lld ms (main window shown "
            "at %lld ms, preview shown at %lld ms, stream asked for at %lld ms)\n",
            live.startUpMs, wait, live.startUpMs - wait, live.mainShownMs, live.previewShownMs,
            live.streamStartMs);
        std::fflush(stdout);
    }
    if (!parser.isSet(noMemory))
        status = std::max(status, measureMemory(minutes, parser.value(profilerOption)));
    return status;
}
