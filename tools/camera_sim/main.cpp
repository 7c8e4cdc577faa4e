// camera_sim: a camera of a chosen model on 127.0.0.1, for running the remote
// on a build host.  Prints where each of the camera's ports listens, then
// serves until it is killed.
//
//   camera_sim --model "GOPRO3 BLACK" --password secret
//   port 80=34567
//   port 8080=34568
//   port 9=34569
//   OMBRA_CAMERA_PORTS=80=34567,8080=34568,9=34569
#include "camera_simulator.h"
#include "http_server.h"
#include "media_card.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>

using namespace camera_sim;

namespace {

bool parsePort(const QString& text, quint16* port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

// The camera password travels in the request target; keep it out of logs.
QByteArray redacted(const QByteArray& target)
{
    QByteArray out = target;
    static const QRegularExpression password(QStringLiteral("([?&]t=)[^&]*"));
    return QString::fromLatin1(out).replace(password, QStringLiteral("\\1***")).toLatin1();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("camera_sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated action camera on a loopback address.\nModels: ") +
        modelTexts().join(QStringLiteral(", ")));
    parser.addHelpOption();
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
    const QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                           QStringLiteral("Print every request received on standard error."));
    const QCommandLineOption mediaOption(
        QStringLiteral("media-sample"),
        QStringLiteral("Start with sample photos and videos on the card, to browse by hand."));
    const QCommandLineOption noLiveOption(
        QStringLiteral("no-live"), QStringLiteral("Serve no live picture (it is made with ffmpeg at start)."));
    const QCommandLineOption streamOption(
        QStringLiteral("stream-port"),
        QStringLiteral("HERO4: the remote's UDP port the live stream is sent to (default 8554)."),
        QStringLiteral("port"), QStringLiteral("8554"));
    parser.addOptions({modelOption, firmwareOption, passwordOption, httpOption, webOption, wakeOption,
                       bindOption, offOption, verboseOption, mediaOption, noLiveOption, streamOption});
    parser.process(app);

    QTextStream err(stderr);
    SimOptions options;
    options.model = parser.value(modelOption);
    options.firmware = parser.value(firmwareOption);
    options.password = parser.value(passwordOption);
    options.poweredOn = !parser.isSet(offOption);
    options.address = QHostAddress(parser.value(bindOption));
    if (options.address.isNull()) {
        err << "camera_sim: not an address: " << parser.value(bindOption) << '\n';
        return 2;
    }
    if (!parsePort(parser.value(httpOption), &options.httpPort) ||
        !parsePort(parser.value(webOption), &options.webPort) ||
        !parsePort(parser.value(wakeOption), &options.wakePort) ||
        !parsePort(parser.value(streamOption), &options.streamPort) || options.streamPort == 0) {
        err << "camera_sim: a port must be a number from 0 to 65535\n";
        return 2;
    }

    options.liveStreams = !parser.isSet(noLiveOption);

    CameraSimulator sim(options);
    if (parser.isSet(mediaOption))
        sim.mediaCard()->addSampleContent();
    QString error;
    if (!sim.start(&error)) {
        err << "camera_sim: " << error << '\n';
        return 1;
    }

    if (parser.isSet(verboseOption)) {
        QObject::connect(&sim, &CameraSimulator::requestReceived, [](const ReceivedRequest& r) {
            QTextStream log(stderr);
            if (r.datagram)
                log << "camera_sim: port " << r.cameraPort << ": datagram of " << r.raw.size() << " bytes\n";
            else
                log << "camera_sim: port " << r.cameraPort << ": " << r.method << ' ' << redacted(r.target)
                    << '\n';
        });
    }

    QTextStream out(stdout);
    out << "model " << sim.model().text << '\n';
    out << "firmware " << sim.state()->firmware() << '\n';
    out << "address " << options.address.toString() << '\n';
    for (int cameraPort : sim.cameraPorts())
        out << "port " << cameraPort << '=' << sim.port(cameraPort) << '\n';
    out << "OMBRA_CAMERA_PORTS=" << sim.portMap() << '\n';
    out.flush();
    std::fflush(stdout);

    return app.exec();
}
