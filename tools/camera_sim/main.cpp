// camera_sim: a camera of a chosen model on 127.0.0.1, for running the remote
// on a build host.  Prints where each of the camera's ports listens, then
// serves until it is killed.
//
//   camera_sim --model "GOPRO3 BLACK" --password secret
//   port 80=34567
//   port 8080=34568
//   port 9=34569
//   OMBRA_CAMERA_PORTS=80=34567,8080=34568,9=34569
//
// Faults for trying the remote by hand, e.g. a status that never comes and a
// media server that fails:
//   camera_sim --fault stall:80:/camera/sx --fault reply-500:8080
#include "camera_simulator.h"
#include "http_server.h"
#include "media_card.h"
#include "request_redact.h"
#include "stream_assets.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

using namespace camera_sim;

namespace {

// Accepts only an unsigned decimal from 0 to 65535. Empty text, a sign, or "65536" return false
// and leave *port unchanged.
bool parsePort(const QString& text, quint16* port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

// One line of the verbose log.  Request targets carry secrets (the HERO3
// password after "t=", a pairing PIN after "pin=", a new network key after
// "pw="): they are hidden by the remote's own rule.
QString verboseLine(const ReceivedRequest& r)
{
    // Datagrams carry no method or target, so only their size is printed.
    if (r.datagram)
        return QStringLiteral("camera_sim: port %1: datagram of %2 bytes")
            .arg(r.cameraPort)
            .arg(r.raw.size());
    return QStringLiteral("camera_sim: port %1: %2 %3")
        .arg(r.cameraPort)
        .arg(QString::fromLatin1(r.method), redactRequest(QString::fromLatin1(r.target)));
}

}  // namespace

int main(int argc, char** argv)
{
    // The application object has to exist before the parser processes its arguments.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("camera_sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated action camera on a loopback address.\nModels: ") +
        modelTexts().join(QStringLiteral(", ")));
    parser.addHelpOption();
    // The default is taken from SimOptions, so the help text and the option agree with the
    // simulator's own default model.
    const QCommandLineOption modelOption(QStringLiteral("model"),
                                         QStringLiteral("Model text (default GOPRO4 BLACK)."),
                                         QStringLiteral("text"), SimOptions().model);
    const QCommandLineOption firmwareOption(QStringLiteral("firmware"),
                                            QStringLiteral("Firmware name in the identification reply."),
                                            QStringLiteral("name"));
    const QCommandLineOption passwordOption(QStringLiteral("password"),
                                            QStringLiteral("HERO3 camera password (default empty)."),
                                            QStringLiteral("text"));
    const QCommandLineOption httpOption(QStringLiteral("port-http"),
                                        QStringLiteral("Local port for camera port 80 (0: pick a free one)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption webOption(
        QStringLiteral("port-8080"), QStringLiteral("Local port for camera port 8080 (0: pick a free one)."),
        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption wakeOption(
        QStringLiteral("port-wol"), QStringLiteral("Local UDP port for camera port 9 (0: pick a free one)."),
        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption bindOption(QStringLiteral("bind"),
                                        QStringLiteral("Loopback address (default 127.0.0.1)."),
                                        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption offOption(QStringLiteral("off"),
                                       QStringLiteral("Start with the camera off (a HERO4 asleep)."));
    const QCommandLineOption verboseOption(
        QStringLiteral("verbose"),
        QStringLiteral("Print every request received on standard error (passwords, PINs and keys hidden)."));
    // Each value has the form kind:port[:path prefix]. It is parsed further down by
    // parseFaultSwitch, and the command stops with exit code 2 on the first value that
    // parseFaultSwitch rejects.
    const QCommandLineOption faultOption(
        QStringLiteral("fault"),
        QStringLiteral("Misbehave on one of the camera's HTTP ports (80, 8080) until the program ends: "
                       "kind:port[:path prefix], kinds ") +
            faultKindNames().join(QStringLiteral(", ")) + QStringLiteral(". May be given more than once."),
        QStringLiteral("fault"));
    const QCommandLineOption mediaOption(
        QStringLiteral("media-sample"),
        QStringLiteral("Start with sample photos and videos on the card, to browse by hand; the videos "
                       "play (a short MP4 made with ffmpeg at start)."));
    const QCommandLineOption noLiveOption(
        QStringLiteral("no-live"),
        QStringLiteral("Serve no live picture (it is made with ffmpeg at start)."));
    const QCommandLineOption streamOption(
        QStringLiteral("stream-port"),
        QStringLiteral("HERO4: the remote's UDP port the live stream is sent to (default 8554)."),
        QStringLiteral("port"), QStringLiteral("8554"));
    parser.addOptions({modelOption, firmwareOption, passwordOption, httpOption, webOption, wakeOption,
                       bindOption, offOption, verboseOption, faultOption, mediaOption, noLiveOption,
                       streamOption});
    // Handles --help and unknown options itself, ending the program before any port is opened.
    parser.process(app);

    QTextStream err(stderr);
    SimOptions options;
    options.model = parser.value(modelOption);
    options.firmware = parser.value(firmwareOption);
    options.password = parser.value(passwordOption);
    // The camera starts powered on unless --off is given.
    options.poweredOn = !parser.isSet(offOption);
    options.address = QHostAddress(parser.value(bindOption));
    // An address QHostAddress cannot parse turns into a null address. Exit code 2 is used for bad
    // arguments and 1 for a simulator that fails to start.
    if (options.address.isNull()) {
        err << "camera_sim: not an address: " << parser.value(bindOption) << '\n';
        return 2;
    }
    // A value of 0 lets the simulator pick a free local port for the three listening ports. The
    // stream port is a destination on the remote's side, though, so 0 is refused there.
    if (!parsePort(parser.value(httpOption), &options.httpPort) ||
        !parsePort(parser.value(webOption), &options.webPort) ||
        !parsePort(parser.value(wakeOption), &options.wakePort) ||
        !parsePort(parser.value(streamOption), &options.streamPort) || options.streamPort == 0) {
        err << "camera_sim: a port must be a number from 0 to 65535\n";
        return 2;
    }

    options.liveStreams = !parser.isSet(noLiveOption);

    // All faults are parsed before the simulator is built, so a malformed switch ends the program
    // before anything listens. They are injected only after start().
    QList<QPair<int, Fault>> faults;
    for (const QString& text : parser.values(faultOption)) {
        int cameraPort = 0;
        Fault fault;
        QString why;
        if (!parseFaultSwitch(text, &cameraPort, &fault, &why)) {
            err << "camera_sim: " << why << '\n';
            return 2;
        }
        faults.append({cameraPort, fault});
    }

    CameraSimulator sim(options);
    if (parser.isSet(mediaOption)) {
        // Sample content is put on the card before start(), so the first listing already shows it.
        sim.mediaCard()->addSampleContent();
        // Every video of the card plays the same short clip, made here.
        QTemporaryDir work;
        const QString clip = work.filePath(QStringLiteral("sample.LRV"));
        stream::StreamPattern pattern;
        pattern.width = 432;
        pattern.height = 240;
        pattern.seconds = 6.0;
        QString why;
        QFile file(clip);
        // If making or reading the clip fails, the card keeps its files but has no video body, and
        // the message says that videos do not play.
        if (stream::makeLrvVideo(clip, pattern, &why) && file.open(QIODevice::ReadOnly))
            sim.mediaCard()->setVideoBody(file.readAll());
        else
            err << "camera_sim: no sample video (" << why.trimmed() << "); videos do not play\n";
    }
    QString error;
    if (!sim.start(&error)) {
        err << "camera_sim: " << error << '\n';
        return 1;
    }

    // Each fault names a camera port. A port whose camera has no HTTP server ends the program with
    // code 2 and a message naming the model.
    for (const auto& [cameraPort, fault] : faults) {
        if (!sim.httpServer(cameraPort)) {
            err << "camera_sim: --fault: camera port " << cameraPort << " has no HTTP server; the "
                << sim.model().text << " serves HTTP on 80 and 8080\n";
            return 2;
        }
        sim.injectFault(cameraPort, fault);
    }

    if (parser.isSet(verboseOption)) {
        // The lambda only formats and prints. The secrets in targets are hidden by verboseLine
        // before anything is written.
        QObject::connect(&sim, &CameraSimulator::requestReceived, [](const ReceivedRequest& r) {
            QTextStream log(stderr);
            log << verboseLine(r) << '\n';
        });
    }

    QTextStream out(stdout);
    out << "model " << sim.model().text << '\n';
    out << "firmware " << sim.state()->firmware() << '\n';
    out << "address " << options.address.toString() << '\n';
    // For each camera port this prints the local port it was given, which is the real one even
    // when 0 was asked for.
    for (int cameraPort : sim.cameraPorts())
        out << "port " << cameraPort << '=' << sim.port(cameraPort) << '\n';
    out << "OMBRA_CAMERA_PORTS=" << sim.portMap() << '\n';
    // Both the Qt stream and C stdout are flushed, so a process reading the pipe gets the port
    // lines before app.exec() starts waiting.
    out.flush();
    std::fflush(stdout);

    // Serves until the process is killed. No code path here makes the event loop return.
    return app.exec();
}
