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

// The whole status table of a camera.
std::vector<unsigned> table(const camera& c)
{
    std::vector<unsigned> values;
    for (int i = 0; i < camera::TAP_INFO_COUNT; ++i)
        values.push_back(c.getCameraInfo(i));
    return values;
}

// What a round must have done: `spoil` (outside the timing) undoes what the
// operation leaves behind, `done` tells afterwards whether it was left
// behind again.  A round in which the operation did not do its work fails
// the benchmark.
struct Proof {
    std::function<void()> spoil;
    std::function<bool()> done;
};

bool g_workMissing = false;

// Nanoseconds per call: the median of several rounds, each running the
// operation for about `seconds`.
double measure(const char* what, const std::function<void()>& op, const Proof& proof, double seconds)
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
        if (proof.spoil) {
            proof.spoil();
            if (proof.done()) {
                std::fprintf(stderr, "bench_camera_status: %s: the round's work cannot be told apart\n",
                             what);
                g_workMissing = true;
            }
        }
        QElapsedTimer t;
        t.start();
        for (long i = 0; i < calls; ++i)
            op();
        perCall.push_back(double(t.nsecsElapsed()) / double(calls));
        if (proof.done && !proof.done()) {
            std::fprintf(stderr, "bench_camera_status: %s: round %d did not do its work\n", what, r + 1);
            g_workMissing = true;
        }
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
    const HttpResponse response = hero4::jsonReply(200, json);
    const QByteArray reply = serializeResponse(request, response, httpDate(clock.cameraDateTime()), true);

    camera hero4;
    // Identify the camera as a HERO4 BLACK, then let one status through
    // so that the polls measured take the usual path.
    QByteArray cv;
    cv.append('\0').append('\x01').append(char(13)).append(char(15)).append("HD4.02.03.00.00");
    hero4.processinitdata(cv.toHex());
    hero4.jsonCamStatus(json);
    hero4.jsonCamStatus(json);

    volatile int sink = 0;
    // Every reply read whole: complete, its status, its body's length.
    long badReplies = 0;
    const auto poll = [&] {
        Hero4Reply parsed;
        if (parsed.feed(reply) != Hero4Reply::Complete || parsed.statusCode() != 200 ||
            parsed.body().size() != response.body.size())
            ++badReplies;
        hero4.jsonCamStatus(parsed.body());
        hero4.clockConnected(1, parsed.header("Date"));
        sink = sink + parsed.statusCode();
    };
    poll();
    // What a poll leaves: the table and the clock's seconds as the status
    // and the date of this reply set them.  A status of a lower battery,
    // and no seconds, stand in between the rounds.
    const std::vector<unsigned> hero4Table = table(hero4);
    const int hero4Seconds = hero4.m_web_date.sec;
    hero4State.setBattery(1);
    const QByteArray lowBattery = hero4::statusJson(hero4State.snapshot()) + '\n';
    const Proof hero4Proof{
        [&] {
            hero4.jsonCamStatus(lowBattery);
            hero4.m_web_date.sec = -1;
        },
        [&] { return table(hero4) == hero4Table && hero4.m_web_date.sec == hero4Seconds; }};
    const double pollNs = measure("HERO4 status poll", poll, hero4Proof, seconds);
    long badParses = 0;
    const double bare = measure(
        "bare parse",
        [&] {
            const QJsonDocument doc = QJsonDocument::fromJson(json);
            if (!doc.isObject())
                ++badParses;
            sink = sink + int(doc.isObject());
        },
        Proof(), seconds);

    CameraState hero3State(modelInfo(ModelKey::Hero3Black), &clock);
    hero3State.setBattery(2);
    const QByteArray sx = hero3::fullStatus(hero3State.snapshot(), modelInfo(ModelKey::Hero3Black));
    hero3State.setBattery(1);
    const QByteArray sxLowBattery = hero3::fullStatus(hero3State.snapshot(), modelInfo(ModelKey::Hero3Black));
    const QString sxUrl = QStringLiteral("http://10.5.5.9/camera/sx?t=password");
    camera hero3;
    QByteArray cv3;
    cv3.append('\0').append('\x01').append(char(4)).append(char(15)).append("HD3.03.02.01.00");
    hero3.processinitdata(cv3.toHex());
    QByteArray se(16, '\0');
    se[15] = 1;
    hero3.processreadydata(QStringLiteral("http://10.5.5.9/bacpac/se?t=password"), se.toHex());
    hero3.processreadydata(sxUrl, sx.toHex());
    const std::vector<unsigned> hero3Table = table(hero3);
    const double hero3Decode = measure(
        "HERO3 status decode",
        [&] {
            hero3.processreadydata(sxUrl, sx.toHex());
            sink = sink + 1;
        },
        {[&] { hero3.processreadydata(sxUrl, sxLowBattery.toHex()); },
         [&] { return table(hero3) == hero3Table; }},
        seconds);

    if (badReplies > 0 || badParses > 0) {
        std::fprintf(stderr,
                     "bench_camera_status: %ld status replies not read whole, %ld bodies not parsed\n",
                     badReplies, badParses);
        g_workMissing = true;
    }
    if (g_workMissing)
        return bench::kExitGoalMissed;

    const double ratio = pollNs / bare;
    std::printf("HERO4 status body: %d bytes of JSON, %d bytes on the wire\n", int(json.size()),
                int(reply.size()));
    std::printf("HERO4 status poll (chunked reply to table, signals and clock): %9.0f ns\n", pollNs);
    std::printf("bare QJsonDocument::fromJson of the same body:                %9.0f ns\n", bare);
    std::printf("ratio: %.2f\n", ratio);
    std::printf("HERO3 status decode (%d bytes to table and signals):          %9.0f ns\n", int(sx.size()),
                hero3Decode);
    const bool met =
        bench::reportGoal("HERO4 status poll at most 0.5 times a bare parse of its body", ratio <= kGoal);
    return met ? 0 : bench::kExitGoalMissed;
}
