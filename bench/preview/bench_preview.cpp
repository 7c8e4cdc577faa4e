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
//     noted.  Goal: median under 50 ms, 95th percentile under 70 ms.
//  2. Start-up: from the main window being made to the first live picture
//     painted, with the main window's own wait before it shows the
//     preview (1500 ms) reported apart from the rest.
//  3. Memory: the resident memory of the remote_ui_a program itself, run
//     against the simulator, after 60 s of live preview, and its growth
//     over the following minutes.  Goal: flat (under 2 MiB over 10 min).
//
// Run under a display (Xvfb will do):
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" bench_preview [options]
#include "bench_timing.h"
#include "camera.h"
#include "camera_simulator.h"
#include "gl_renderer.h"
#include "live_streams.h"
#include "main_widget.h"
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
    sender.setFrameSentCallback([&](qint64 pts90k, qint64 ns) {
        std::lock_guard<std::mutex> lock(sentMutex);
        sentAt.insert((pts90k + 45) / 90, ns);
    });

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
    runEventLoopUntil([] { return false; }, seconds * 1000);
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

qint64 residentKiB(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

int measureMemory(int minutes)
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
    remote.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    remote.setStandardOutputFile(QProcess::nullDevice());
    remote.start(QStringLiteral(OMBRA_REMOTE_UI_A), QStringList());
    if (!remote.waitForStarted(10000)) {
        std::fprintf(stderr, "remote_ui_a did not start\n");
        return 1;
    }
    const qint64 pid = remote.processId();
    std::printf("remote_ui_a (pid %lld) runs against the simulated %s ...\n", pid, kModel);
    std::fflush(stdout);
    // The stderr of the program is not read: keep it quiet.
    runEventLoopUntil([&] { return remote.state() == QProcess::NotRunning; }, 60000);
    const qint64 at60 = residentKiB(pid);
    if (remote.state() == QProcess::NotRunning || at60 < 0) {
        std::fprintf(stderr, "remote_ui_a ended early\n");
        return 1;
    }
    const bool sending = cam.thread->simulator()->liveStreams()->isSending();
    std::printf("resident memory after 60 s of live preview: %.1f MiB (camera %s its stream)\n",
                at60 / 1024.0, sending ? "sends" : "does NOT send");
    std::fflush(stdout);
    qint64 last = at60;
    for (int minute = 1; minute <= minutes; ++minute) {
        runEventLoopUntil([&] { return remote.state() == QProcess::NotRunning; }, 60000);
        last = residentKiB(pid);
        if (last < 0) {
            std::fprintf(stderr, "remote_ui_a ended early\n");
            return 1;
        }
        std::printf("  +%d min: %.1f MiB\n", minute, last / 1024.0);
        std::fflush(stdout);
    }
    const double growth = (last - at60) / 1024.0;
    std::printf("growth over %d min of live preview: %+.2f MiB (goal: flat, under 2 MiB over 10 min): %s\n",
                minutes, growth, verdict(minutes >= 10 ? growth < 2.0 : growth < 2.0 * minutes / 10.0));
    remote.terminate();
    if (!remote.waitForFinished(5000))
        remote.kill();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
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
        "minutes", "Minutes of growth watched after the first 60 s (0 to 600, default 10).", "N", "10");
    const QCommandLineOption noLatency("no-latency", "Leave out figures 1 and 2.");
    const QCommandLineOption noMemory("no-memory", "Leave out figure 3.");
    parser.addOptions({secondsOption, minutesOption, noLatency, noMemory});
    parser.process(app);
    bool okSeconds = false, okMinutes = false;
    const int seconds = parser.value(secondsOption).toInt(&okSeconds);
    const int minutes = parser.value(minutesOption).toInt(&okMinutes);
    if (!okSeconds || seconds < 5 || seconds > 600 || !okMinutes || minutes < 0 || minutes > 600) {
        std::fprintf(stderr, "bench_preview: --seconds takes 5 to 600, --minutes 0 to 600\n");
        return 2;
    }

    if (!parser.isSet(noLatency)) {
        std::printf("glass to glass through remote_ui_a, %s at 848x480, 30/s, %d s ...\n", kModel, seconds);
        std::fflush(stdout);
        const LiveFigures live = measureLive(seconds);
        if (!live.ok)
            return 1;
        const double median = percentile(live.latencies, 0.5);
        const double p95 = percentile(live.latencies, 0.95);
        std::printf(
            "latency, camera sending a picture to the preview painting it: median %.1f ms, 95th percentile "
            "%.1f ms over %d pictures (goal: median < 50 ms, 95th < 70 ms): %s\n",
            median, p95, int(live.latencies.size()), verdict(median < 50 && p95 < 70));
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
        return measureMemory(minutes);
    return 0;
}
