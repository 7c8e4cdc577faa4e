// camera_probe: asks the camera at the configured endpoint who it is, waits
// for its first status, sends the commands given, and prints what the
// camera control reads: the model, the firmware version and every display
// text of the status table, one "name: value" line each, in a fixed order.
//
//   camera_probe [--variant a|b] [--password TEXT] [--timeout SECONDS]
//                [--send "KEYWORD,VALUE"]...
//
// The camera is reached through the platform layer (OMBRA_CAMERA_HOST,
// OMBRA_CAMERA_PORTS); the probe joins no network itself.  Exit status 0
// once a camera was identified, 2 when none answered in time or the
// camera's status replies could not be read (no status from the camera),
// 3 when the camera refused the password (a HERO3 answers 403 to a request
// with a wrong or missing password), 1 on a usage error.
#include "camera.h"
#include "hero4_status_decoder.h"
#include "platform.h"
#include "request_redact.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextStream>
#include <QTimer>

#include <unistd.h>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

#if defined(OMBRA_VARIANT_A)
const char* const kOwnVariant = "a";
const char* const kSibling = "camera_probe";
#else
const char* const kOwnVariant = "b";
const char* const kSibling = "camera_probe_a";
#endif

constexpr int kExitUsage = 1;
constexpr int kExitNoCamera = 2;
constexpr int kExitRefused = 3;

// A HERO3 refuses every request whose password is wrong or missing with
// 403, the identification among them; the link reports only that the
// request failed.  Asks the same request once more and tells whether the
// camera answered it with 403.
bool passwordRefused(const QString& request, int timeoutMs)
{
    const QString url = platform::mapCameraUrl(request);
    if (url.isEmpty())
        return false;
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(url)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->abort();
    delete reply;
    return status == 403;
}

// The engine's own log lines stay out of the probe's output; warnings go to
// the standard error.
void messages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

struct Getter {
    const char* name;
    std::function<QString(const camera&)> read;
};

#define OMBRA_TEXT(name)                                \
    {                                                   \
#name, [](const camera& c) { return c.name(); } \
    }

// Every display text, in the order the camera control declares them.
const std::vector<Getter>& getters()
{
    static const std::vector<Getter> list = {
        OMBRA_TEXT(getCurrentModel),
        OMBRA_TEXT(getCurrentVersion),
        OMBRA_TEXT(getCurrentMode),
        OMBRA_TEXT(getCurrentVideoRes),
        OMBRA_TEXT(getCurrentVideoFps),
        OMBRA_TEXT(getCurrentVideoFov),
        OMBRA_TEXT(getCurrentVideoInterval),
        OMBRA_TEXT(getCurrentVideoTimelapse),
        OMBRA_TEXT(getCurrentVideoLooping),
        OMBRA_TEXT(getCurrentVideoLowlight),
        OMBRA_TEXT(getCurrentVideoSpot),
        OMBRA_TEXT(getCurrentVideoProtune),
        OMBRA_TEXT(getCurrentVideoWb),
        OMBRA_TEXT(getCurrentVideoColor),
        OMBRA_TEXT(getCurrentVideoIso),
        OMBRA_TEXT(getCurrentVideoSharpness),
        OMBRA_TEXT(getCurrentVideoEv),
        OMBRA_TEXT(getCurrentPhotoRes),
        OMBRA_TEXT(getCurrentPhotoSps),
        OMBRA_TEXT(getCurrentPhotoShutter),
        OMBRA_TEXT(getCurrentPhotoSpot),
        OMBRA_TEXT(getCurrentPhotoProtune),
        OMBRA_TEXT(getCurrentPhotoWb),
        OMBRA_TEXT(getCurrentPhotoColor),
        OMBRA_TEXT(getCurrentPhotoIso),
        OMBRA_TEXT(getCurrentPhotoSharpness),
        OMBRA_TEXT(getCurrentPhotoEv),
        OMBRA_TEXT(getCurrentMultiTimelapse),
        OMBRA_TEXT(getCurrentMultiBurst),
        OMBRA_TEXT(getCurrentMultiRes),
        OMBRA_TEXT(getCurrentMultiNightShutter),
        OMBRA_TEXT(getCurrentMultiNightInterval),
        OMBRA_TEXT(getCurrentMultiSpot),
        OMBRA_TEXT(getCurrentMultiProtune),
        OMBRA_TEXT(getCurrentMultiWb),
        OMBRA_TEXT(getCurrentMultiColor),
        OMBRA_TEXT(getCurrentMultiIso),
        OMBRA_TEXT(getCurrentMultiSharpness),
        OMBRA_TEXT(getCurrentMultiEv),
        OMBRA_TEXT(getCurrentVideoSubMode),
        OMBRA_TEXT(getCurrentPhotoSubMode),
        OMBRA_TEXT(getCurrentMultiSubMode),
        OMBRA_TEXT(getCurrentSubMode),
        OMBRA_TEXT(getCurrentDefaultMode),
        OMBRA_TEXT(getCurrentDefaultSubMode),
        OMBRA_TEXT(getCurrentUpsideDown),
        OMBRA_TEXT(getCurrentBeepVolume),
        OMBRA_TEXT(getCurrentCvbs),
        OMBRA_TEXT(getCurrentOsd),
        OMBRA_TEXT(getCurrentLed),
        OMBRA_TEXT(getCurrentcameraAutoOff),
        OMBRA_TEXT(getCurrentQuickCapture),
        OMBRA_TEXT(getCurrentCamPowerOn),
        OMBRA_TEXT(getCurrentOneButtonMode),
        OMBRA_TEXT(getCurrentSpotmeter),
        OMBRA_TEXT(getcurrentLowLight),
        OMBRA_TEXT(getCurrentLoopingVideo),
        OMBRA_TEXT(getCurrentSimultaneous),
        OMBRA_TEXT(getCurrentWhiteBalance),
        OMBRA_TEXT(getCurrentColor),
        OMBRA_TEXT(getCurrentIso),
        OMBRA_TEXT(getCurrentSharpness),
        OMBRA_TEXT(getCurrentEv),
        OMBRA_TEXT(getCurrentProtune),
        OMBRA_TEXT(getIsRecording),
        {"getIsSdcardIn", [](const camera& c) { return QString::number(c.getIsSdcardIn()); }},
#if !defined(OMBRA_VARIANT_A)
        OMBRA_TEXT(getCurrentPairingMode),
#endif
        OMBRA_TEXT(getCurrentVideoWindow),
        OMBRA_TEXT(getCurrentPhotoWindow),
        OMBRA_TEXT(getCurrentMultiWindow),
        OMBRA_TEXT(getCurrentBurstWindow),
        OMBRA_TEXT(getCurrentTimelapseWindow),
        OMBRA_TEXT(getCurrentVideoSettings_RES),
        OMBRA_TEXT(getCurrentVideoSettings_FPS),
        OMBRA_TEXT(getCurrentVideoSettings_FOV),
#if defined(OMBRA_VARIANT_A)
        OMBRA_TEXT(getCurrentVideoSettings_INTERVAL),
#else
        OMBRA_TEXT(getCurrentVideoSettings_PHOTO_INTERVAL),
#endif
        OMBRA_TEXT(getCurrentVideoSettings_LOOPING),
        OMBRA_TEXT(getCurrentVideoSettings_PROTUNE),
        OMBRA_TEXT(getCurrentContinuousSettings),
        OMBRA_TEXT(getCurrentPhotoSettings),
        OMBRA_TEXT(getCurrentPhotoSettings_RES),
        OMBRA_TEXT(getCurrentPhotoSettings_NIGHT),
        OMBRA_TEXT(getCurrentPhotoSettings_PROTUNE),
        OMBRA_TEXT(getCurrentBurstSettings),
        OMBRA_TEXT(getCurrentMultiBurstSettings),
        OMBRA_TEXT(getCurrentTimelapseSettings),
        OMBRA_TEXT(getCurrentMultiTimelapseSettings),
        OMBRA_TEXT(getCurrentMultiSettings_RES),
        OMBRA_TEXT(getCurrentMultiSettings_PROTUNE),
    };
    return list;
}

#undef OMBRA_TEXT

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& condition, int ms)
{
    if (condition())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (condition() || clock.elapsed() >= ms)
            loop.quit();
    });
    tick.start(20);
    loop.exec();
    return condition();
}

// The same program built with the other variant's camera control, which
// lies beside this one.  Returns only when it cannot be started.
int runSibling(const QString& variant)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kSibling));
    if (!QFileInfo(path).isExecutable()) {
        std::fprintf(stderr, "camera_probe: no build for variant %s (%s)\n", qPrintable(variant),
                     qPrintable(path));
        return kExitUsage;
    }
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<QByteArray> bytes;
    bytes.push_back(QFile::encodeName(path));
    for (int i = 1; i < arguments.size(); ++i)
        bytes.push_back(arguments.at(i).toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::perror("camera_probe: exec");
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("camera_probe"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Identifies the camera at the configured endpoint (OMBRA_CAMERA_HOST, OMBRA_CAMERA_PORTS), waits for "
        "its first status and prints what the camera control reads from it.\n"
        "Exit status: 0 a camera was identified, 2 none answered in time or its status replies could "
        "not be read, 3 the camera refused the password (403), 1 usage."));
    parser.addHelpOption();
    const QCommandLineOption variantOption(
        QStringLiteral("variant"), QStringLiteral("Camera control of remote_ui_a (a) or remote_ui_b (b)."),
        QStringLiteral("a|b"), QStringLiteral("b"));
    const QCommandLineOption passwordOption(QStringLiteral("password"),
                                            QStringLiteral("The camera's Wi-Fi password (HERO3 requests)."),
                                            QStringLiteral("text"));
    const QCommandLineOption timeoutOption(QStringLiteral("timeout"),
                                           QStringLiteral("Seconds to wait for each step (default 10)."),
                                           QStringLiteral("seconds"), QStringLiteral("10"));
    const QCommandLineOption sendOption(
        QStringLiteral("send"), QStringLiteral("Queue a command string, e.g. \"VIDEORES,720\"; repeatable."),
        QStringLiteral("command"));
    parser.addOptions({variantOption, passwordOption, timeoutOption, sendOption});
    parser.process(app);

    const QString variant = parser.value(variantOption);
    if (variant != QLatin1String("a") && variant != QLatin1String("b")) {
        std::fprintf(stderr, "camera_probe: --variant takes a or b\n");
        return kExitUsage;
    }
    if (variant != QLatin1String(kOwnVariant))
        return runSibling(variant);
    bool ok = false;
    const double seconds = parser.value(timeoutOption).toDouble(&ok);
    if (!ok || seconds <= 0 || seconds > 3600) {
        std::fprintf(stderr, "camera_probe: --timeout takes a number of seconds\n");
        return kExitUsage;
    }
    const int timeoutMs = int(seconds * 1000);
    const QStringList sends = parser.values(sendOption);

    qInstallMessageHandler(messages);
    QTextStream out(stdout);

    camera cam;
    cam.setPassword(parser.value(passwordOption));

    // Status replies, counted as they arrive (after the engine took them).
    // A HERO4 status the camera control cannot read (no JSON object with a
    // status and its settings) leaves the status table as it was: it is no
    // status, and is counted apart.
    int statuses = 0;
    int unreadable = 0;
    QObject::connect(cam.m_commserver_hero4, &commserver_hero4::jsonParser, &app, [&](const QByteArray& res) {
        Hero4Status status;
        if (decodeHero4Status(res, &status))
            ++statuses;
        else
            ++unreadable;
    });
    QObject::connect(cam.m_commserver, &OMBRA_HERO3_LINK::readyreplydata, &app, [&](const QString& url) {
        if (url.contains(QLatin1String("sx?t=")))
            ++statuses;
    });
    bool identified = false;
    QObject::connect(cam.m_commserver, &OMBRA_HERO3_LINK::initcommunicate, &app,
                     [&] { identified = identified || cam.getCurrentModel() != QLatin1String("X"); });
    // An identification request that failed: once, ask whether it was the
    // password the camera refused.
    bool refused = false;
    bool askedWhy = false;
    QObject::connect(cam.m_commserver, &OMBRA_HERO3_LINK::failcommunicate, &app, [&](const QString& url) {
        if (identified || askedWhy || !url.contains(QLatin1String("cv?t=")))
            return;
        askedWhy = true;
        refused = passwordRefused(url, timeoutMs);
    });

    // Requests the engine hands to a link; the commands given are reported
    // once theirs went out.
    QStringList expected;
    auto handed = [&](const QString& request) {
        if (!expected.isEmpty() && request == expected.first()) {
            out << "sent: " << redactRequest(request) << '\n';
            out.flush();
            expected.removeFirst();
        }
    };
    QObject::connect(&cam, &camera::requestprocessing, &app, handed, Qt::QueuedConnection);
    QObject::connect(&cam, &camera::requestprocessing_to_hero4, &app, handed, Qt::QueuedConnection);

    cam.setCommandThread();
    cam.timerRestart(1);
    if (!waitFor([&] { return identified || refused; }, timeoutMs) || !identified) {
        cam.timerStop();
        if (refused) {
            std::fprintf(stderr, "camera_probe: the camera refused the password (403)\n");
            return kExitRefused;
        }
        std::fprintf(stderr, "camera_probe: no camera answered\n");
        return kExitNoCamera;
    }
    if (!waitFor([&] { return statuses > 0; }, timeoutMs)) {
        // A camera that answered only with statuses that cannot be read has
        // given no status: what the table holds would be no reading of it.
        if (unreadable > 0) {
            cam.timerStop();
            std::fprintf(stderr,
                         "camera_probe: no status from the camera: its status reply could not be read\n");
            return kExitNoCamera;
        }
        std::fprintf(stderr, "camera_probe: no status from the camera; showing what there is\n");
    }

    for (const QString& command : sends) {
        expected << cam.getCommand(command);
        cam.setCmdQueueData(command);
    }
    if (!sends.isEmpty()) {
        if (!waitFor([&] { return expected.isEmpty(); }, timeoutMs))
            std::fprintf(stderr, "camera_probe: not every command went out\n");
        // Two more statuses: the camera has taken the last command by then.
        const int seen = statuses;
        waitFor([&] { return statuses >= seen + 2; }, timeoutMs);
    }

    for (const Getter& getter : getters())
        out << getter.name << ": " << getter.read(cam) << '\n';
    out.flush();
    cam.timerStop();
    return 0;
}
