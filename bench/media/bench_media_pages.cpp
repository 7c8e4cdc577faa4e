// Building the pages of a media list (cutting the JSON out of the reply,
// parsing it, flattening it into pages, loading the first page) against
// parsing the same JSON text alone with QJsonDocument::fromJson, for lists
// of 100, 1,000 and 10,000 entries.  The ratio is the figure that matters;
// the cost per entry shows whether it grows linearly.  The goal: for lists
// of 1,000 entries and more, building the pages costs at most half the bare
// parse, and (when 1,000 and 10,000 are both measured) the cost per entry
// at 10,000 is at most 1.5 times that at 1,000; ends with 1 when it is not
// met, 2 on a wrong command line.
//
//   bench_media_pages [--entries N] [--quick]
#include "bench_support.h"
#include "pagedoc.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

// A card as a camera lists it: folders of up to 999 files, mostly photos,
// videos with chapters, and a burst group every so often.
QByteArray mediaList(int entries)
{
    QByteArray json = "{\"id\":\"2094124474\",\"media\":[";
    int n = 0;
    int folder = 100;
    while (n < entries) {
        if (folder > 100)
            json += ',';
        json += "{\"d\":\"" + QByteArray::number(folder) + "GOPRO\",\"fs\":[";
        for (int i = 0; i < 999 && n < entries; ++i, ++n) {
            if (i > 0)
                json += ',';
            const QByteArray number = QByteArray::number(n % 9999 + 1).rightJustified(4, '0');
            switch (n % 10) {
                case 3:
                    json += "{\"n\":\"GOPR" + number +
                            ".MP4\",\"cre\":\"1420070400\",\"mod\":\"1420070460\","
                            "\"glrv\":\"1048576\",\"ls\":\"1048576\",\"s\":\"52428800\"}";
                    break;
                case 4:
                    json += "{\"n\":\"GP01" + number +
                            ".MP4\",\"cre\":\"1420070400\",\"mod\":\"1420070460\","
                            "\"glrv\":\"1048576\",\"ls\":\"1048576\",\"s\":\"52428800\"}";
                    break;
                case 7:
                    json +=
                        "{\"n\":\"G" + QByteArray::number(n % 999 + 1).rightJustified(3, '0') +
                        "0001.JPG\",\"cre\":\"1420070400\",\"mod\":\"1420070460\",\"g\":\"" +
                        QByteArray::number(n % 999 + 1) +
                        "\",\"t\":\"b\",\"b\":\"1\",\"l\":\"30\",\"m\":[\"4\",\"17\"],\"s\":\"75000000\"}";
                    break;
                default:
                    json += "{\"n\":\"GOPR" + number +
                            ".JPG\",\"cre\":\"1420070400\",\"mod\":\"1420070460\",\"s\":\"2500000\"}";
                    break;
            }
        }
        json += "]}";
        ++folder;
    }
    json += "]}";
    return json;
}

QByteArray reply(const QByteArray& json)
{
    return "HTTP/1.1 200 OK\r\nDate: Thu, 01 Jan 2015 00:00:00 GMT\r\nContent-Type: application/json\r\n"
           "Content-Length: " +
           QByteArray::number(json.size()) + "\r\nConnection: close\r\n\r\n" + json;
}

constexpr double kGoal = 0.5;
// Linear: the cost per entry of the larger list within this factor of the
// smaller's.
constexpr double kLinearGoal = 1.5;
constexpr int kJudgedFrom = 1000;  // entries

volatile int g_sink = 0;

// Nanoseconds per run of one batch of `repeats` runs.
template <typename F>
double batch(int repeats, F&& run)
{
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < repeats; ++r)
        run();
    return double(timer.nsecsElapsed()) / repeats;
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Building the media pages from a camera's media list against a bare QJsonDocument::fromJson of the "
        "same text, for lists of 100, 1,000 and 10,000 entries.  Goal: at most 0.5 times the bare parse for "
        "lists of 1,000 entries and more, and linear (the cost per entry at 10,000 at most 1.5 times that at "
        "1,000).  Exit status 1 when the goal is not met."));
    const QCommandLineOption entriesOption(QStringLiteral("entries"),
                                           QStringLiteral("Only a list of N entries (1 to 1,000,000)."),
                                           QStringLiteral("N"));
    const QCommandLineOption quickOption(QStringLiteral("quick"),
                                         QStringLiteral("Fewer, shorter batches: a rough figure, quickly."));
    parser.addOptions({entriesOption, quickOption});
    bench::parseCommandLine(parser, app);
    QList<int> sizes{100, 1000, 10000};
    if (parser.isSet(entriesOption))
        sizes = {int(bench::numberOption(parser, entriesOption, 1, 1000000, true))};
    const bool quick = parser.isSet(quickOption);
    qInstallMessageHandler(quiet);
    const int batches = quick ? 3 : 9;
    const double budgetNs = quick ? 2e7 : 2e8;  // per batch

    double worst = 0;
    QMap<int, double> perEntry;
    std::printf("%-8s %10s %14s %14s %14s %8s\n", "entries", "bytes", "fromJson us", "pages us",
                "pages ns/entry", "ratio");
    for (const int entries : sizes) {
        const QByteArray json = mediaList(entries);
        const QByteArray text = reply(json);
        // Sanity: every entry lands in the pages.
        {
            pageDoc doc(0, 255, 1, 0, QString(), text, 0);
            if (doc.total_file != entries) {
                std::fprintf(stderr, "expected %d entries, got %d\n", entries, doc.total_file);
                return 1;
            }
        }
        // Every run of either side is checked: a parse that fails or pages
        // that miss entries would be quick for the wrong reason.
        long failed = 0;
        const auto parseOnce = [&] {
            const bool parsed = QJsonDocument::fromJson(json).isObject();
            failed += !parsed;
            g_sink += parsed;
        };
        const auto pagesOnce = [&] {
            pageDoc doc(0, 255, 1, 0, QString(), text, 0);
            failed += doc.total_file != entries;
            g_sink += doc.total_page;
        };
        const double once = batch(1, parseOnce);
        const int repeats = std::max(1, int(budgetNs / std::max(once, 1.0) / 3));
        // Batches of the two alternate, so that a change in the machine's
        // load hits both alike; each keeps its fastest batch.
        double parse = 1e300;
        double pages = 1e300;
        for (int b = 0; b < batches; ++b) {
            parse = std::min(parse, batch(repeats, parseOnce));
            pages = std::min(pages, batch(repeats, pagesOnce));
        }
        if (failed > 0) {
            std::fprintf(stderr, "%d entries: %ld runs did not parse the list or build all its entries\n",
                         entries, failed);
            return 1;
        }
        std::printf("%-8d %10d %14.1f %14.1f %14.1f %8.2f\n", entries, int(json.size()), parse / 1000,
                    pages / 1000, pages / entries, pages / parse);
        if (entries >= kJudgedFrom)
            worst = std::max(worst, pages / parse);
        perEntry.insert(entries, pages / entries);
    }
    bool met = bench::reportGoal("building the pages at most 0.5 times a bare parse from 1,000 entries on",
                                 worst <= kGoal);
    if (perEntry.contains(1000) && perEntry.contains(10000)) {
        const double growth = perEntry.value(10000) / perEntry.value(1000);
        std::printf("cost per entry at 10,000 against 1,000: %.2f\n", growth);
        met = bench::reportGoal("linear: cost per entry at 10,000 at most 1.5 times that at 1,000",
                                growth <= kLinearGoal) &&
              met;
    }
    return met ? 0 : bench::kExitGoalMissed;
}
