// A page of thumbnails on the playback grid, against the camera simulator:
// from the page request (the media list read from the camera) to all six
// cells filled and painted, against bare HTTP/1.0 requests on sockets
// fetching the same list and then the same six thumbnails in parallel.  The median
// of the rounds of each; the goal is a ratio under 1.5.
//
// The list is read off the GUI thread's critical path and the grid keeps
// the last page on screen until the next one comes, so the grid's own state
// cannot tell a round's page from the one before: a round ends when its own
// page has been handed to the grid and then its six thumbnails have, and
// the benchmark fails when that did not happen within the round.
//
//   build/plain/bench/playback/bench_playback_page [--rounds N]
#include "bench_support.h"
#include "camera_simulator.h"
#include "file_downloader.h"
#include "media_card.h"
#include "playback_thumbnail.h"
#include "sharing.h"
#include "thumbnail_list_widget.h"
#include "thumbnaildata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString kFolder = QStringLiteral("100GOPRO");

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int bareFailures = 0;

// A bare HTTP/1.0 GET on a socket of its own; the reply is read to the
// connection's end.  Calls `done` with the whole reply.
QTcpSocket* bareGet(quint16 port, const QByteArray& target, std::function<void(const QByteArray&)> done)
{
    auto* socket = new QTcpSocket;
    auto* reply = new QByteArray;
    QObject::connect(socket, &QTcpSocket::connected, [socket, target] {
        socket->write("GET " + target + " HTTP/1.0\r\nHost: 10.5.5.9:8080\r\n\r\n");
    });
    QObject::connect(socket, &QTcpSocket::readyRead, [socket, reply] { reply->append(socket->readAll()); });
    QObject::connect(socket, &QTcpSocket::disconnected, [socket, reply, done] {
        reply->append(socket->readAll());
        done(*reply);
        delete reply;
        socket->deleteLater();
    });
    socket->connectToHost(QHostAddress::LocalHost, port);
    return socket;
}

// The list and then the six thumbnails, each on a connection of its own.
double bareRound(quint16 port, const QStringList& names)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    bareGet(port, "//gp/gpMediaList", [&](const QByteArray& reply) {
        if (!reply.startsWith("HTTP/1.") || !reply.contains(" 200 "))
            bareFailures++;
        loop.quit();
    });
    loop.exec();
    int pending = names.size();
    for (const QString& name : names) {
        bareGet(port, ("//gp/gpMediaMetadata?p=" + kFolder + '/' + name).toLatin1(),
                [&](const QByteArray& reply) {
                    // The same pictures as the grid's: whole JPEGs.
                    if (!reply.contains(" 200 ") || !reply.endsWith("\xFF\xD9"))
                        bareFailures++;
                    if (--pending == 0)
                        loop.quit();
                });
    }
    loop.exec();
    return timer.nsecsElapsed() / 1e6;
}

// Runs the event loop until `done` holds.  It is looked at whenever
// `lookNow` is called (after each thumbnail the grid has taken) and every
// 5 ms besides.  The loop sleeps in the kernel between events, as the
// program's own loop does; QTest::qWaitFor would sleep 10 ms after each batch
// of events and charge those sleeps to the page.
class Waiter {
public:
    bool waitUntil(const std::function<bool()>& done, int timeoutMs)
    {
        if (done())
            return true;
        QEventLoop loop;
        m_loop = &loop;
        m_done = done;
        QTimer look;
        look.setInterval(5);
        QObject::connect(&look, &QTimer::timeout, [this] { lookNow(); });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
        look.start();
        giveUp.start(timeoutMs);
        loop.exec();
        m_loop = nullptr;
        return done();
    }

    void lookNow()
    {
        if (m_loop && m_done())
            m_loop->quit();
    }

private:
    QEventLoop* m_loop = nullptr;
    std::function<bool()> m_done;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    QTemporaryDir tools;
    qputenv("OMBRA_SYSROOT", root.path().toLocal8Bit());
    qputenv("OMBRA_TOOLS", tools.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_playback_page"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A page of six thumbnails on the playback grid, request to painted, against a bare HTTP client."));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"),
                                          QStringLiteral("Rounds of each (default 15)."), QStringLiteral("N"),
                                          QStringLiteral("15"));
    parser.addOption(roundsOption);
    bench::parseCommandLine(parser, app);
    const int rounds = int(bench::numberOption(parser, roundsOption, 3, 1000, true));

    camera_sim::SimOptions options;
    options.model = QStringLiteral("GOPRO4 BLACK");
    camera_sim::SimulatorThread simulator(options);
    QString why;
    if (!simulator.start(&why)) {
        std::fprintf(stderr, "bench_playback_page: %s\n", qPrintable(why));
        return 1;
    }
    const quint16 web = simulator.simulator()->port(8080);
    qputenv("OMBRA_CAMERA_HOST", "127.0.0.1");
    qputenv("OMBRA_CAMERA_PORTS",
            QStringLiteral("80=%1,8080=%2").arg(simulator.simulator()->port(80)).arg(web).toLatin1());
    QStringList names;
    for (int i = 1; i <= 6; ++i) {
        names << QString::asprintf("GOPR%04d.JPG", i);
        simulator.simulator()->mediaCard()->addPhoto(kFolder, names.last());
    }

    Q_INIT_RESOURCE(menu_dialog);
    sharing share;
    playback_thumbnail grid(nullptr, &share);
    grid.show();
    if (!QTest::qWaitForWindowExposed(&grid)) {
        std::fprintf(stderr, "bench_playback_page: the grid was not shown\n");
        return 1;
    }

    std::vector<double> ours;
    std::vector<double> bare;
    std::vector<double> lists;
    std::vector<double> transfers;
    QElapsedTimer roundTimer;
    // What reached the grid in the round under way: its pages, and the
    // thumbnails that completed after its page, well or not, or before it.
    struct Round {
        int pages = 0;
        int thumbnails = 0;
        int failed = 0;
        int early = 0;
        double listMs = 0;
        double lastThumbnailMs = 0;
    } now;
    Waiter waiter;
    // Connected after the grid: it has taken the page or the thumbnail by
    // the time these run.
    QObject::connect(share.thumbnail_data, &thumbnaildata::sig_get_folders, [&] {
        if (++now.pages == 1)
            now.listMs = roundTimer.nsecsElapsed() / 1e6;
        waiter.lookNow();
    });
    for (auto signal :
         {&File_Downloader::sig_file_download_complete1, &File_Downloader::sig_file_download_complete2,
          &File_Downloader::sig_file_download_complete3, &File_Downloader::sig_file_download_complete4,
          &File_Downloader::sig_file_download_complete5, &File_Downloader::sig_file_download_complete6})
        QObject::connect(share.file_downloader, signal, [&](bool ok) {
            if (now.pages == 0) {
                ++now.early;
            } else {
                ++now.thumbnails;
                if (!ok)
                    ++now.failed;
                now.lastThumbnailMs = roundTimer.nsecsElapsed() / 1e6;
            }
            waiter.lookNow();
        });
    for (int round = 0; round < rounds + 1; ++round) {
        now = Round();
        roundTimer.start();
        share.thumbnail_data->slot_to_get_data(1);
        const bool done = waiter.waitUntil(
            [&] {
                return now.pages > 0 && now.thumbnails >= 6 && grid.list_widget()->count() == 6 &&
                       !grid.loading() && !grid.download_checking();
            },
            10000);
        // What the last thumbnails changed is painted now; what was painted
        // as the page came in stays.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const double ms = roundTimer.nsecsElapsed() / 1e6;
        if (!done) {
            std::fprintf(stderr,
                         "bench_playback_page: round %d: its page did not complete (%d pages, %d thumbnails "
                         "after the page, %d before it, %d cells)\n",
                         round, now.pages, now.thumbnails, now.early, grid.list_widget()->count());
            return 1;
        }
        if (now.pages != 1 || now.thumbnails != 6 || now.early != 0 || now.failed != 0) {
            std::fprintf(stderr,
                         "bench_playback_page: round %d: %d pages, %d thumbnails after the page (%d failed), "
                         "%d before it; one page and its six thumbnails were asked for\n",
                         round, now.pages, now.thumbnails, now.failed, now.early);
            return 1;
        }
        if (share.current_media_page.mediaInfo.media_count != 6) {
            std::fprintf(stderr, "bench_playback_page: round %d: a page of %d files, not 6\n", round,
                         share.current_media_page.mediaInfo.media_count);
            return 1;
        }
        for (int i = 0; i < 6; ++i)
            if (!share.current_media_page.mediaInfo.loaded[i]) {
                std::fprintf(stderr, "bench_playback_page: round %d: thumbnail %d did not load\n", round, i);
                return 1;
            }
        const double b = bareRound(web, names);
        // The first round of each warms the connections and caches.
        if (round > 0) {
            lists.push_back(now.listMs);
            transfers.push_back(now.lastThumbnailMs);
            ours.push_back(ms);
            bare.push_back(b);
        }
    }
    const double o = median(ours);
    const double b = median(bare);
    std::printf("page of 6 thumbnails, request to painted: %.2f ms (median of %d)\n", o, rounds);
    std::printf("bare client, list then 6 thumbnails in parallel: %.2f ms (median of %d)\n", b, rounds);
    std::printf("of which the media list read to the page handed over: %.2f ms\n", median(lists));
    std::printf("and to the last thumbnail taken by the grid: %.2f ms\n", median(transfers));
    if (bareFailures > 0) {
        std::fprintf(stderr, "bench_playback_page: the bare client got %d bad replies\n", bareFailures);
        return 1;
    }
    std::printf("ratio: %.2f\n", o / b);
    return bench::reportGoal("ratio under 1.5", o / b < 1.5) ? 0 : bench::kExitGoalMissed;
}
