// bench_camera_status: the cost of handling one status poll.
//
//   bench_camera_status [--seconds S]   S: seconds per measurement (0.5)
//
// HERO4: the camera's whole chunked reply (as the simulator sends it) read
// by the link's reply reader, its JSON decoded into the status table and the
// transition checks run, its date handed to the clock; against a bare
// QJsonDocument::fromJson of the same JSON body.  HERO3: one full status
// reply turned into hexadecimal text as the link hands it on and decoded
// into the table.  Prints the times, the ratio and whether it met its goal
// (a poll costs at most half a bare parse); ends with 1 when it did not, 2
// on a wrong command line.
#include "bench_support.h"
#include "camera.h"
#include "camera_state.h"
#include "hero3_service.h"
#include "hero4_reply.h"
#include "hero4_service.h"
#include "http_message.h"
#include "models.h"
#include "sim_clock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kGoal = 0.5;
constexpr int kRounds = 7;

// Nanoseconds per call: the median of several rounds, each running the
// operation for about `seconds`.
double measure(const std::function<void()>& op, double seconds)
{
    // Warm up and find how many calls fill a round.
    long calls = 1;
    for (;;) {
        QElapsedTimer t;
        t.start();
        for (long i = 0; i < calls; ++i)
            op();
        if (t.nsecsElapsed() > qint64(seconds * 1e9 / 4) || calls > (1L << 30))
            break;
        calls *= 2;
    }
    calls *= 4;
    std::vector<double> perCall;
    for (int r = 0; r < kRounds; ++r) {
        QElapsedTimer t;
        t.start();
        for (long i = 0; i < calls; ++i)
            op();
        perCall.push_back(double(t.nsecsElapsed()) / double(calls));
    }
    std::sort(perCall.begin(), perCall.end());
    return perCall[perCall.size() / 2];
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The cost of one HERO4 status poll (chunked reply to table, signals and clock) against a bare "
        "QJsonDocument::fromJson of its body, and of one HERO3 status decode.  Goal: the poll costs at most "
        "0.5 times a bare parse.  Exit status 1 when the goal is not met."));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Seconds per measurement (default 0.5)."),
                                           QStringLiteral("S"), QStringLiteral("0.5"));
    parser.addOption(secondsOption);
    bench::parseCommandLine(parser, app);
    const double seconds = bench::numberOption(parser, secondsOption, 0.05, 60);
    qInstallMessageHandler(quiet);

    using namespace camera_sim;
    SimClock clock;
    CameraState hero4State(modelInfo(ModelKey::Hero4Black), &clock);
    hero4State.setBattery(2);
    const QByteArray json = hero4::statusJson(hero4State.snapshot()) + '\n';
    HttpRequest request;
    request.method = "GET";
    request.version = "HTTP/1.1";
    const QByteArray reply =
        serializeResponse(request, hero4::jsonReply(200, json), httpDate(clock.cameraDateTime()), true);

    camera hero4;
    // Identify the camera as a HERO4 BLACK, then let one status through
    // so that the polls measured take the usual path.
    QByteArray cv;
    cv.append('\0').append('\x01').append(char(13)).append(char(15)).append("HD4.02.03.00.00");
    hero4.processinitdata(cv.toHex());
    hero4.jsonCamStatus(json);
    hero4.jsonCamStatus(json);

    volatile int sink = 0;
    const double poll = measure(
        [&] {
            Hero4Reply parsed;
            parsed.feed(reply);
            hero4.jsonCamStatus(parsed.body());
            hero4.clockConnected(1, parsed.header("Date"));
            sink = sink + parsed.statusCode();
        },
        seconds);
    const double bare = measure(
        [&] {
            const QJsonDocument doc = QJsonDocument::fromJson(json);
            sink = sink + int(doc.isObject());
        },
        seconds);

    CameraState hero3State(modelInfo(ModelKey::Hero3Black), &clock);
    hero3State.setBattery(2);
    const QByteArray sx = hero3::fullStatus(hero3State.snapshot(), modelInfo(ModelKey::Hero3Black));
    const QString sxUrl = QStringLiteral("http://10.5.5.9/camera/sx?t=password");
    camera hero3;
    QByteArray cv3;
    cv3.append('\0').append('\x01').append(char(4)).append(char(15)).append("HD3.03.02.01.00");
    hero3.processinitdata(cv3.toHex());
    QByteArray se(16, '\0');
    se[15] = 1;
    hero3.processreadydata(QStringLiteral("http://10.5.5.9/bacpac/se?t=password"), se.toHex());
    const double hero3Decode = measure(
        [&] {
            hero3.processreadydata(sxUrl, sx.toHex());
            sink = sink + 1;
        },
        seconds);

    const double ratio = poll / bare;
    std::printf("HERO4 status body: %d bytes of JSON, %d bytes on the wire\n", int(json.size()),
                int(reply.size()));
    std::printf("HERO4 status poll (chunked reply to table, signals and clock): %9.0f ns\n", poll);
    std::printf("bare QJsonDocument::fromJson of the same body:                %9.0f ns\n", bare);
    std::printf("ratio: %.2f\n", ratio);
    std::printf("HERO3 status decode (%d bytes to table and signals):          %9.0f ns\n", int(sx.size()),
                hero3Decode);
    const bool met =
        bench::reportGoal("HERO4 status poll at most 0.5 times a bare parse of its body", ratio <= kGoal);
    return met ? 0 : bench::kExitGoalMissed;
}
