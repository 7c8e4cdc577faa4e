// The decoders without a socket: the HTTP reply reader of the HERO4 link,
// the HERO3 status bytes and the HERO4 status JSON into the status table
// with their transition signals, the identification reply, and the clock
// read from "Date" headers.  Built once per program variant.
#include "camera_clock.h"
#include "camera_link_support.h"
#include "hero3_status_decoder.h"
#include "hero4_reply.h"
#include "hero4_status_decoder.h"

#include <QSignalSpy>

using A = CameraTestAccess;

namespace {

#if defined(OMBRA_VARIANT_A)
// Rows and expectations pick the variant's column (indexA or indexB) and its table size through
// this constant at run time, so only the few checks on signals or fields that exist in one variant
// alone need preprocessor branches.
constexpr bool kVariantA = true;
#else
constexpr bool kVariantA = false;
#endif

// Entries no decode has written hold this value. Counting the entries that differ from it
// therefore shows exactly which entries a reply filled, as hero3SettingReplies and
// hero4KeyTableFillsNothingElse do.
constexpr quint16 kNone = camera::kNotReported;
// The decoder chooses how to read a reply by the request URL that produced it: this one yields a
// full status update, and the next one yields only the camera power entry.
const QString kSx = QStringLiteral("http://10.5.5.9/camera/sx?t=pw");
const QString kSe = QStringLiteral("http://10.5.5.9/bacpac/se?t=pw");

// A camera/sx reply of 56 bytes with the given bytes set, as hex text.
QByteArray sxReply(const QList<QPair<int, int>>& bytes, int length = 56)
{
    // Set bytes at or beyond the length are dropped, so a row for a short reply can still list
    // fields past its end. toHex gives two lower-case digits per byte: {{19, 3}} puts "03" at text
    // offset 38.
    QByteArray raw(length, '\0');
    for (const auto& b : bytes) {
        if (b.first < length)
            raw[b.first] = char(b.second);
    }
    return raw.toHex();
}

// The power value sits in the last of 16 bytes, so seReply(1) is thirty '0' digits followed by
// "01".
QByteArray seReply(int power)
{
    QByteArray raw(16, '\0');
    raw[15] = char(power);
    return raw.toHex();
}

// Returns the first entry with that index, or kNone when the update carries none. A field the
// decoder never produced and a field left unreported therefore compare the same.
quint16 entry(const Hero3Update& u, int index)
{
    for (const auto& e : u.entries) {
        if (e.index == index)
            return e.value;
    }
    return kNone;
}

// A status JSON with the given status and setting items.
QByteArray statusJson(const QList<QPair<int, int>>& status, const QList<QPair<int, int>>& settings = {})
{
    // `out.size() > 1` means a member has already followed the opening brace, so a comma goes only
    // between members. For status {{1,1},{2,3}} and no settings the result is
    // {"status":{"1":1,"2":3},"settings":{}}.
    auto object = [](const QList<QPair<int, int>>& items) {
        QByteArray out = "{";
        for (const auto& i : items) {
            if (out.size() > 1)
                out += ',';
            out += '"' + QByteArray::number(i.first) + "\":" + QByteArray::number(i.second);
        }
        return out + '}';
    };
    return "{\"status\":" + object(status) + ",\"settings\":" + object(settings) + '}';
}

// A HERO4 camera that reported once: powered, battery 3, not recording,
// card in, a photo resolution of 3.
struct Hero4Camera {
    camera cam;
    // The model entry is written before the first status so the table already holds the base
    // values. Tests create their signal spies after this constructor, so its own first report is
    // never counted.
    Hero4Camera()
    {
        A::set(cam, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO4_BLACK);
        cam.jsonCamStatus(statusJson(base()));
    }
    // The arguments map, in order, to status keys 8 and 10 (the two recording flags), 35, 33 and
    // 2. Other tests rely on key 1 giving power 1 and key 35 giving a remaining video of 100.
    static QList<QPair<int, int>> base(int recording = 0, int recording2 = 0, int remaining = 100,
                                       int card = 0, int battery = 3)
    {
        return {{1, 1}, {2, battery}, {8, recording}, {10, recording2}, {33, card}, {35, remaining}, {43, 0}};
    }
};

// The whole key table of the HERO4 status, written out from the status
// table's layout: each key of "status" (t) and "settings" (s) with the
// index it fills in remote_ui_b and in remote_ui_a (-1: not read there).
struct Hero4Key {
    // Tells the rows which JSON object the key belongs in, both when building the reply and when
    // choosing a value through hero4KeyValue.
    char object;  // 't' status, 's' settings
    int key;
    int indexB;
    int indexA;
};
// The row order follows the status table's layout rather than key order, and it only sets the
// order of the data rows. A -1 in either column marks a key that variant must leave out of its
// table altogether.
const Hero4Key kHero4Keys[] = {
    // clang-format off
    {'t', 1, 90, 86},  {'t', 2, 70, 66},  {'t', 8, 72, 68},  {'t', 10, 71, 67}, {'t', 19, 91, -1},
    {'t', 28, 92, -1}, {'t', 33, 68, 64}, {'t', 43, 66, 62}, {'t', 44, 67, 63}, {'t', 13, 76, 72},
    {'t', 49, 83, 79}, {'t', 35, 77, 73}, {'t', 34, 79, 75}, {'t', 39, 78, 74}, {'t', 38, 80, 76},
    {'t', 54, 89, 85},
    {'s', 2, 0, 0},    {'s', 3, 2, 2},    {'s', 4, 3, 3},    {'s', 5, 5, 5},    {'s', 7, 4, 4},
    {'s', 6, 6, 6},    {'s', 8, 8, 8},    {'s', 9, 9, 9},    {'s', 10, 10, 10}, {'s', 11, 11, 11},
    {'s', 12, 12, 12}, {'s', 13, 13, 13}, {'s', 14, 14, 14}, {'s', 15, 15, 15},
    {'s', 17, 19, 17}, {'s', 18, 20, 18}, {'s', 19, 21, 19}, {'s', 20, 22, 20}, {'s', 21, 23, 21},
    {'s', 22, 24, 22}, {'s', 23, 25, 23}, {'s', 24, 26, 24}, {'s', 25, 27, 25}, {'s', 26, 28, 26},
    {'s', 28, 33, 30}, {'s', 29, 32, 29}, {'s', 30, 31, 28},
    {'s', 31, 34, 31}, {'s', 32, 35, 32}, {'s', 33, 36, 33}, {'s', 34, 37, 34}, {'s', 35, 38, 35},
    {'s', 36, 39, 36}, {'s', 37, 40, 37}, {'s', 38, 41, 38}, {'s', 39, 42, 39}, {'s', 68, 84, 80},
    {'s', 69, 85, 81}, {'s', 70, 86, 82}, {'s', 57, 60, 56}, {'s', 52, 44, 40},
    {'s', 53, 55, 51}, {'s', 1, 56, 52},  {'s', 16, 57, 53}, {'s', 27, 58, 54}, {'s', 54, 65, 61},
    {'s', 55, 62, 58}, {'s', 56, 63, 59}, {'s', 58, 61, 57}, {'s', 59, 64, 60}, {'s', 74, 17, -1},
    {'s', 73, 16, -1}, {'s', 75, 29, -1}, {'s', 76, 43, -1},
    // clang-format on
};
// Status 32 is read but not stored: it goes to the live-stream control.
constexpr int kStreamKey = 32;
// Every key gets a value of its own, so a key read into another key's
// place shows.
int hero4KeyValue(char object, int key)
{
    // The offsets keep a status key and a setting key with the same number apart: status 35 is
    // 20035 and setting 35 is 10035. Every value stays below 65536, so it is stored unchanged.
    return (object == 't' ? 20000 : 10000) + key;
}

// One status reply holding every key of the table.
QByteArray everyHero4Key()
{
    // Key 32 goes in first because it is absent from the table. Each table row then joins the
    // status or settings list by its object, so a single reply fills every index at once and a
    // value landing at a wrong index shows.
    QList<QPair<int, int>> status{{kStreamKey, hero4KeyValue('t', kStreamKey)}};
    QList<QPair<int, int>> settings;
    for (const Hero4Key& k : kHero4Keys)
        (k.object == 't' ? status : settings) << qMakePair(k.key, hero4KeyValue(k.object, k.key));
    return statusJson(status, settings);
}

}  // namespace

// QtTest runs each private slot as a test function. A slot ending in _data fills a table whose
// rows each run through the slot of the same name, with one QFETCH per column.
class tst_camera_decoders : public QObject {
    Q_OBJECT

private slots:
    // HTTP replies of the HERO4 link.
    void replyFraming_data();
    void replyFraming();
    void replyBounds();
    void replyLimits_data();
    void replyLimits();

    // HERO3 status bytes.
    void hero3FullStatus_data();
    void hero3FullStatus();
    void hero3ShortAndBadReplies();
    void hero3SettingReplies_data();
    void hero3SettingReplies();
    void hexNumbers_data();
    void hexNumbers();
    void hero3Transitions();
    void hero3CardSignal();
    void hero3PowerOffBeforeIdentification();
    void hero3IgnoredForHero4();

    // HERO4 status JSON.
    void hero4Decode();
    void hero4KeyTable_data();
    void hero4KeyTable();
    void hero4KeyTableFillsNothingElse();
    void hero4Values_data();
    void hero4Values();
    void hero4Keys();
    void hero4NotAStatus_data();
    void hero4NotAStatus();
    void hero4FirstStatusAfterPowerUp();
    void hero4Recording_data();
    void hero4Recording();
    void hero4CardSignal_data();
    void hero4CardSignal();
    void hero4HostileBodies_data();
    void hero4HostileBodies();

    // Identification.
    void identification_data();
    void identification();
    void unsupportedModelKeepsIdentifying();
    void supportedModelStartsPolling();

    // Clock.
    void webDate_data();
    void webDate();
    void twelveHour_data();
    void twelveHour();
    void clockUpdates();
};

// ---- HTTP replies -------------------------------------------------------------

void tst_camera_decoders::replyFraming_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("closed");  // the connection ends after the bytes
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    // The reader's states are turned into int so they fit the int column and compare with
    // int(r.state()) in the test.
    const int complete = Hero4Reply::Complete;
    const int incomplete = Hero4Reply::Incomplete;
    const int failed = Hero4Reply::Failed;
    // The chunk size 3 counts the line feed inside "{}\n", so the body keeps it.
    QTest::newRow("chunked")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\n{}\n\r\n0\r\n\r\n") << false
        << complete << 200 << QByteArray("{}\n");
    // The ";x=y" after the size and the trailer header after the zero chunk are both accepted, and
    // neither reaches the body.
    QTest::newRow("chunk extension and trailer")
        << QByteArray(
               "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2;x=y\r\nab\r\n0\r\nX-T: 1\r\n\r\n")
        << false << complete << 200 << QByteArray("ab");
    // Sizes are hexadecimal: a decimal reading of "1a" or "3E8" takes the
    // wrong number of bytes (or none) and the reply fails or cuts the body.
    const QByteArray b26(26, 'q');
    const QByteArray b1000(1000, 'r');
    QTest::newRow("two-digit chunk size")
        << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1a\r\n" + b26 + "\r\n0\r\n\r\n"
        << false << complete << 200 << b26;
    QTest::newRow("three-digit chunk size, upper case")
        << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3E8\r\n" + b1000 + "\r\n0\r\n\r\n"
        << false << complete << 200 << b1000;
    QTest::newRow("chunk sizes in a row")
        << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3e8\r\n" + b1000 + "\r\n1A\r\n" + b26 +
               "\r\n10\r\n0123456789abcdef\r\n0\r\n\r\n"
        << false << complete << 200 << b1000 + b26 + "0123456789abcdef";
    QTest::newRow("multi-digit size with an extension")
        << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1a;name=\"x;y\"\r\n" + b26 + "\r\n0\r\n\r\n"
        << false << complete << 200 << b26;
    // Without the empty line after the zero chunk the reader cannot tell whether trailer lines
    // follow, so the reply stays Incomplete and shows no body.
    QTest::newRow("chunked, last chunk without its empty line")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n") << false
        << incomplete << 200 << QByteArray();
    // The same bytes become Complete once finish() reports the close.
    QTest::newRow("chunked, closed after the last chunk")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n") << true
        << complete << 200 << QByteArray("ab");
    QTest::newRow("content length")
        << QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 2\r\n\r\n{}") << false
        << complete << 500 << QByteArray("{}");
    QTest::newRow("empty 404") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n") << false
                               << complete << 404 << QByteArray();
    // With no length and no chunking the body runs to the close, so the "still open" row below
    // stays Incomplete with the same bytes.
    QTest::newRow("no length: to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\n{\"a\":1}") << true
                                             << complete << 200 << QByteArray("{\"a\":1}");
    QTest::newRow("no length, still open")
        << QByteArray("HTTP/1.0 200 OK\r\n\r\n{\"a\":1}") << false << incomplete << 200 << QByteArray();
    // The interim 100 reply is skipped, and the status and body come from the reply that follows
    // it.
    QTest::newRow("interim reply first")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 400 Bad Request\r\nContent-Length: 1\r\n\r\nx")
        << false << complete << 400 << QByteArray("x");
    QTest::newRow("bare line feeds") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 2\n\nok") << false
                                     << complete << 200 << QByteArray("ok");
    // A close before all 10 announced bytes arrive is a failure, not a short body.
    QTest::newRow("cut in the body") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc") << true
                                     << failed << 200 << QByteArray();
    QTest::newRow("cut in the head") << QByteArray("HTTP/1.1 200 OK\r\nContent-Le") << true << failed << 200
                                     << QByteArray();
    // A status of 0 tells replyFraming not to compare the status code, so this row does not depend
    // on what a reader that never read a status line reports.
    QTest::newRow("garbage") << QByteArray("this is no reply at all\r\n") << false << failed << 0
                             << QByteArray();
    QTest::newRow("bad chunk size")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n0\r\n\r\n") << false
        << failed << 200 << QByteArray();
    // After "ab" fills the two announced bytes the reader expects a line end but finds "c".
    QTest::newRow("chunk longer than said")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n") << false
        << failed << 200 << QByteArray();
    // Two lengths conflict, and the reply fails even though its body matches the first of them.
    QTest::newRow("two lengths") << QByteArray(
                                        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nab")
                                 << false << failed << 200 << QByteArray();
    QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n") << false
                                     << failed << 200 << QByteArray();
    QTest::newRow("header without colon")
        << QByteArray("HTTP/1.1 200 OK\r\nbroken\r\n\r\n") << false << failed << 200 << QByteArray();
}

void tst_camera_decoders::replyFraming()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, closed);
    QFETCH(int, state);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    // Byte by byte and all at once must agree.
    for (int pieceSize : {1, 5, reply.size()}) {
        Hero4Reply r;
        for (int at = 0; at < reply.size(); at += pieceSize)
            r.feed(reply.mid(at, pieceSize));
        if (closed)
            r.finish();
        QCOMPARE(int(r.state()), state);
        // The status code is skipped only for a failure expected with status 0, and the body is
        // compared only for a complete reply.
        if (state != Hero4Reply::Failed || status != 0)
            QCOMPARE(r.statusCode(), status);
        if (state == Hero4Reply::Complete)
            QCOMPARE(r.body(), body);
    }
}

void tst_camera_decoders::replyBounds()
{
    // A body beyond the bound fails, chunked, sized or endless alike.
    const QByteArray big(Hero4Reply::kMaxBodyBytes + 1, 'x');
    Hero4Reply sized;
    // The announced length alone is past the bound, so the head already fails before any body byte
    // arrives.
    QCOMPARE(sized.feed("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(big.size()) + "\r\n\r\n"),
             Hero4Reply::Failed);

    Hero4Reply chunked;
    chunked.feed("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
    Hero4Reply::State s = Hero4Reply::Incomplete;
    // Each feed is one chunk of 0x2000 (8192) bytes, and 40 of them make 327680 bytes, past the
    // 256 KiB named in replyLimits. The loop stops at the first state other than Incomplete, so
    // the check holds whichever feed crosses the bound.
    for (int i = 0; i < 40 && s == Hero4Reply::Incomplete; ++i)
        s = chunked.feed("2000\r\n" + QByteArray(0x2000, 'y') + "\r\n");
    QCOMPARE(s, Hero4Reply::Failed);

    Hero4Reply endless;
    endless.feed("HTTP/1.0 200 OK\r\n\r\n");
    QCOMPARE(endless.feed(big), Hero4Reply::Failed);

    Hero4Reply head;
    // The header line never ends, so only the head limit can end this reply.
    QCOMPARE(head.feed("HTTP/1.1 200 OK\r\nX: " + QByteArray(Hero4Reply::kMaxHeadBytes, 'h')),
             Hero4Reply::Failed);

    // A size line that never ends.
    Hero4Reply sizeLine;
    sizeLine.feed("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
    s = Hero4Reply::Incomplete;
    // One hundred feeds of 64 '1' digits make 6400 characters, well past the 1024 allowed for a
    // size line. The failure text is checked to be sure this limit, and no other, ended the reply.
    for (int i = 0; i < 100 && s == Hero4Reply::Incomplete; ++i)
        s = sizeLine.feed(QByteArray(64, '1'));
    QCOMPARE(s, Hero4Reply::Failed);
    QCOMPARE(sizeLine.failure(), "chunk size line too long");

    // A reader's own limits hold for every way of sending the body, the one
    // without a length included, and for the head.
    const QByteArray okHead = "HTTP/1.1 200 OK\r\n";
    for (const QByteArray& framing : {QByteArray("Content-Length: 51\r\n\r\n"), QByteArray("\r\n"),
                                      QByteArray("Transfer-Encoding: chunked\r\n\r\n33\r\n")}) {
        // The constructor takes the head limit and then the body limit. With 50 allowed, 51 body
        // bytes fail; in the chunked framing, "33" is hex for 51.
        Hero4Reply small(200, 50);
        QCOMPARE(small.feed(okHead + framing + QByteArray(51, 'b')), Hero4Reply::Failed);
        Hero4Reply enough(200, 51);
        enough.feed(okHead + framing + QByteArray(51, 'b'));
        // Without a length or a close the reply can still be Incomplete, so the check is only that
        // it has not failed.
        QVERIFY(enough.state() != Hero4Reply::Failed);
        // reset() lets the same reader take a new reply. The 17-byte status line plus a
        // 200-character header then passes its head limit of 200.
        enough.reset();
        QCOMPARE(enough.feed(okHead + "X: " + QByteArray(200, 'h') + "\r\n"), Hero4Reply::Failed);
    }

    // Just inside the bound is fine.
    Hero4Reply fits;
    // A body of exactly the bound completes and keeps every byte.
    const QByteArray most(Hero4Reply::kMaxBodyBytes, 'z');
    QCOMPARE(fits.feed("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(most.size()) + "\r\n\r\n" +
                       most),
             Hero4Reply::Complete);
    QCOMPARE(fits.body().size(), most.size());
}

// The reader's own limits, at both sides: a head of 16 KiB (status line,
// header lines and the empty line; a chunked reply's trailer section
// counts too), a body of 256 KiB however it is sent, a chunk size line of
// 1024 characters.
void tst_camera_decoders::replyLimits_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("complete");

    constexpr int kHead = 16 * 1024;
    constexpr int kBody = 256 * 1024;
    constexpr int kSizeLine = 1024;
    const QByteArray status("HTTP/1.1 200 OK\r\n");

    auto head = [&](int size) {
        // fixed is the head with an empty X header: 17 + 19 + 5 + 2 = 43 bytes. head(16384)
        // therefore pads with 16341 'h' to make the head exactly 16384 bytes.
        const QByteArray fixed = status + "Content-Length: 0\r\nX: \r\n\r\n";
        return status + "Content-Length: 0\r\nX: " + QByteArray(size - fixed.size(), 'h') + "\r\n\r\n";
    };
    QTest::newRow("head of 16 KiB") << head(kHead) << false << true;
    QTest::newRow("head of 16 KiB and a byte") << head(kHead + 1) << false << false;

    auto sized = [&](int size) {
        return status + "Content-Length: " + QByteArray::number(size) + "\r\n\r\n" + QByteArray(size, 'b');
    };
    QTest::newRow("sized body of 256 KiB") << sized(kBody) << false << true;
    QTest::newRow("sized body of 256 KiB and a byte") << sized(kBody + 1) << false << false;
    auto chunked = [&](int size) {
        QByteArray r = status + "Transfer-Encoding: chunked\r\n\r\n";
        // Chunks hold at most 0x4000 bytes, so 256 KiB is sixteen chunks sized "4000" (lower-case
        // hex from QByteArray::number). One more byte adds a seventeenth chunk sized "1".
        for (int left = size; left > 0; left -= qMin(left, 0x4000))
            r += QByteArray::number(qMin(left, 0x4000), 16) + "\r\n" + QByteArray(qMin(left, 0x4000), 'c') +
                 "\r\n";
        return r + "0\r\n\r\n";
    };
    QTest::newRow("chunked body of 256 KiB") << chunked(kBody) << false << true;
    QTest::newRow("chunked body of 256 KiB and a byte") << chunked(kBody + 1) << false << false;
    // This framing needs closed = true, since only the close ends the body.
    auto toClose = [&](int size) { return status + "\r\n" + QByteArray(size, 'e'); };
    QTest::newRow("body of 256 KiB to the close") << toClose(kBody) << true << true;
    QTest::newRow("body of 256 KiB and a byte to the close") << toClose(kBody + 1) << true << false;

    // A size line of a chunk: its size, then an extension filling it up.
    auto sizeLine = [&](int length) {
        // "1;" plus length − 2 'x' makes the size line exactly `length` characters before its line
        // end; for 1024 that is 1022 'x'. The one-byte chunk 'z' then ends it.
        return status + "Transfer-Encoding: chunked\r\n\r\n1;" + QByteArray(length - 2, 'x') +
               "\r\nz\r\n0\r\n\r\n";
    };
    QTest::newRow("chunk size line of 1024") << sizeLine(kSizeLine) << false << true;
    QTest::newRow("chunk size line of 1025") << sizeLine(kSizeLine + 1) << false << false;
}

void tst_camera_decoders::replyLimits()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, closed);
    QFETCH(bool, complete);
    // All at once and in pieces must agree.
    for (int pieceSize : {reply.size(), 1000}) {
        Hero4Reply r;
        for (int at = 0; at < reply.size(); at += pieceSize)
            r.feed(reply.mid(at, pieceSize));
        if (closed)
            r.finish();
        QCOMPARE(int(r.state()), int(complete ? Hero4Reply::Complete : Hero4Reply::Failed));
    }
}

// ---- HERO3 ------------------------------------------------------------------------

void tst_camera_decoders::hero3FullStatus_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");

    // Each row sets one byte of an otherwise zero status and names the table entry it must reach
    // and the value it must read.
    QTest::newRow("mode") << 1 << 2 << int(camera::TAP_CURRENT_MODE) << 2;
    QTest::newRow("default mode") << 3 << 1 << int(camera::TAP_DEFAULT_MODE) << 1;
    QTest::newRow("spot meter") << 4 << 1 << int(camera::TAP_HERO3_SPOTMETER) << 1;
    QTest::newRow("time lapse") << 5 << 60 << int(camera::TAP_MULTI_TIMELAPSE_INTERVAL) << 60;
    QTest::newRow("fov") << 7 << 2 << int(camera::TAP_VIDEO_FOV) << 2;
    QTest::newRow("photo res") << 8 << 5 << int(camera::TAP_PHOTO_RESOLUTION) << 5;
    QTest::newRow("byte 12") << 12 << 7 << int(camera::TAP_REC_TIME_BYTE12) << 7;
    QTest::newRow("minutes") << 13 << 59 << int(camera::TAP_REC_TIME_MINUTES) << 59;
    QTest::newRow("seconds") << 14 << 58 << int(camera::TAP_REC_TIME_SECONDS) << 58;
    QTest::newRow("beep") << 16 << 2 << int(camera::TAP_BEEP) << 2;
    QTest::newRow("leds") << 17 << 4 << int(camera::TAP_LED) << 4;
    // Byte 18 holds several one-bit flags. The 0xFB row sets every bit except 0x04, and upside
    // down must still read 0, so each flag reads only its own bit.
    QTest::newRow("flag bit 0") << 18 << 0x01 << int(camera::TAP_HERO3_FLAG_BIT0) << 1;
    QTest::newRow("upside down") << 18 << 0x04 << int(camera::TAP_UPSIDE_DOWN) << 1;
    QTest::newRow("upside down, other bits") << 18 << 0xFB << int(camera::TAP_UPSIDE_DOWN) << 0;
    QTest::newRow("one button") << 18 << 0x08 << int(camera::TAP_ONE_BUTTON) << 1;
    QTest::newRow("osd") << 18 << 0x10 << int(camera::TAP_OSD) << 1;
    QTest::newRow("video format") << 18 << 0x20 << int(camera::TAP_VIDEO_FORMAT) << 1;
    QTest::newRow("flag bit 6") << 18 << 0x40 << int(camera::TAP_HERO3_FLAG_BIT6) << 1;
    QTest::newRow("battery") << 19 << 3 << int(camera::TAP_BATTERY) << 3;
    QTest::newRow("recording") << 29 << 1 << int(camera::TAP_RECORDING) << 1;
    // Byte 30 is stored whole as the protune entry, while its bits 0x08, 0x40 and 0x80 also feed
    // separate entries.
    QTest::newRow("protune byte") << 30 << 0xCA << int(camera::TAP_HERO3_PROTUNE) << 0xCA;
    QTest::newRow("card error") << 30 << 0x08 << int(camera::TAP_CARD_ERROR) << 1;
    QTest::newRow("low light") << 30 << 0x40 << int(camera::TAP_HERO3_LOWLIGHT) << 1;
    QTest::newRow("colour") << 30 << 0x80 << int(camera::TAP_HERO3_COLOR) << 1;
    QTest::newRow("colour, other bits") << 30 << 0x7F << int(camera::TAP_HERO3_COLOR) << 0;
    QTest::newRow("burst") << 32 << 6 << int(camera::TAP_MULTI_BURST_RATE) << 6;
    QTest::newRow("continuous") << 33 << 10 << int(camera::TAP_PHOTO_CONTINUOUS_RATE) << 10;
    QTest::newRow("white balance") << 34 << 3 << int(camera::TAP_HERO3_WB) << 3;
    QTest::newRow("video + photo") << 36 << 2 << int(camera::TAP_HERO3_VIDEO_PHOTO) << 2;
    QTest::newRow("looping") << 37 << 1 << int(camera::TAP_HERO3_LOOPING) << 1;
    QTest::newRow("resolution") << 50 << 10 << int(camera::TAP_VIDEO_RESOLUTION) << 10;
    QTest::newRow("fps") << 51 << 11 << int(camera::TAP_VIDEO_FPS) << 11;
    // The same byte 0x0E gives 2 for ISO and 3 for sharpness, so byte 52 holds two fields.
    QTest::newRow("iso") << 52 << 0x0E << int(camera::TAP_HERO3_ISO) << 2;
    QTest::newRow("sharpness") << 52 << 0x0E << int(camera::TAP_HERO3_SHARPNESS) << 3;
    QTest::newRow("ev") << 53 << 14 << int(camera::TAP_HERO3_EV) << 14;
}

void tst_camera_decoders::hero3FullStatus()
{
    QFETCH(int, byte);
    QFETCH(int, value);
    QFETCH(int, index);
    QFETCH(int, expected);

    // Both the free decoder and the engine's table are checked, so a field can be right in one and
    // lost in the other.
    const Hero3Update u = decodeHero3Reply(kSx, sxReply({{byte, value}}));
    QCOMPARE(u.kind, Hero3Update::FullStatus);
    QCOMPARE(int(entry(u, index)), expected);

    // The same through the engine's table.
    camera cam;
    cam.setCamstatus(kSx, sxReply({{byte, value}}));
    QCOMPARE(int(cam.getCameraInfo(index)), expected);
}

void tst_camera_decoders::hero3ShortAndBadReplies()
{
    // 16-bit fields, first byte high.
    const Hero3Update words = decodeHero3Reply(
        kSx, sxReply({{21, 0x12}, {22, 0x34}, {23, 0}, {24, 9}, {25, 0xFF}, {26, 0xFF}, {27, 1}, {28, 0}}));
    QCOMPARE(entry(words, camera::TAP_REMAINING_PHOTOS), quint16(0x1234));
    QCOMPARE(entry(words, camera::TAP_PHOTO_COUNT), quint16(9));
    QCOMPARE(entry(words, camera::TAP_REMAINING_VIDEO), quint16(0xFFFF));
    QCOMPARE(entry(words, camera::TAP_VIDEO_COUNT), quint16(256));

    // Fields beyond the end of a short reply read 0.
    const Hero3Update shortReply = decodeHero3Reply(kSx, sxReply({{19, 3}, {29, 1}, {50, 3}}, 20));
    QCOMPARE(entry(shortReply, camera::TAP_BATTERY), quint16(3));
    QCOMPARE(entry(shortReply, camera::TAP_RECORDING), quint16(0));
    QCOMPARE(entry(shortReply, camera::TAP_VIDEO_RESOLUTION), quint16(0));

    // Digits that are no hexadecimal read 0; an odd last digit is no byte.
    QByteArray bad = sxReply({{19, 3}, {1, 2}});
    bad[19 * 2] = 'g';
    const Hero3Update badReply = decodeHero3Reply(kSx, bad + "f");
    QCOMPARE(entry(badReply, camera::TAP_BATTERY), quint16(0));
    QCOMPARE(entry(badReply, camera::TAP_CURRENT_MODE), quint16(2));
    // Byte 1 of "abc" would need text positions 2 and 3, and only "c" exists, so it reads 0, as
    // does a negative index.
    QCOMPARE(hero3ReplyByte("abc", 1), quint16(0));
    QCOMPARE(hero3ReplyByte("abc", -1), quint16(0));

    // Power from bacpac/se; other bacpac and camera replies carry nothing.
    QCOMPARE(entry(decodeHero3Reply(kSe, seReply(1)), camera::TAP_CAMERA_POWER), quint16(1));
    QCOMPARE(decodeHero3Reply(QStringLiteral("http://10.5.5.9/bacpac/cv?t=pw"), "00").kind,
             Hero3Update::None);
    QCOMPARE(decodeHero3Reply(QStringLiteral("http://10.5.5.9/camera/se?t=pw"), sxReply({})).kind,
             Hero3Update::None);
    QCOMPARE(decodeHero3Reply(QStringLiteral("http://10.5.5.9/camera/TM?t=pw&p=%00"), "05").kind,
             Hero3Update::None);
}

void tst_camera_decoders::hero3SettingReplies_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("index");
    // Each two-letter command in a setting URL maps to the single table entry its reply writes.
    const QList<QPair<const char*, int>> rows = {
        {"VV", camera::TAP_VIDEO_RESOLUTION},
        {"FS", camera::TAP_VIDEO_FPS},
        {"FV", camera::TAP_VIDEO_FOV},
        {"PR", camera::TAP_PHOTO_RESOLUTION},
        {"CS", camera::TAP_PHOTO_CONTINUOUS_RATE},
        {"BU", camera::TAP_MULTI_BURST_RATE},
        {"TI", camera::TAP_MULTI_TIMELAPSE_INTERVAL},
        {"UP", camera::TAP_UPSIDE_DOWN},
        {"EX", camera::TAP_HERO3_SPOTMETER},
        {"LW", camera::TAP_HERO3_LOWLIGHT},
        {"PN", camera::TAP_HERO3_VIDEO_PHOTO},
        {"LO", camera::TAP_HERO3_LOOPING},
        {"PT", camera::TAP_HERO3_PROTUNE},
        {"WB", camera::TAP_HERO3_WB},
        {"CO", camera::TAP_HERO3_COLOR},
        {"GA", camera::TAP_HERO3_ISO},
        {"SP", camera::TAP_HERO3_SHARPNESS},
        {"EV", camera::TAP_HERO3_EV},
        {"DM", camera::TAP_DEFAULT_MODE},
        {"OB", camera::TAP_ONE_BUTTON},
        {"VM", camera::TAP_VIDEO_FORMAT},
        {"OS", camera::TAP_OSD},
        {"LB", camera::TAP_LED},
        {"BS", camera::TAP_BEEP},
    };
    for (const auto& row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
}

void tst_camera_decoders::hero3SettingReplies()
{
    QFETCH(QString, command);
    QFETCH(int, index);
    // The URL carries p=%05 and the reply body is "05", so the row checks that 5 lands in the
    // entry.
    const QString url = "http://10.5.5.9/camera/" + command + "?t=pw&p=%05";

    camera cam;
    cam.setCamstatus(url, "05");
    QCOMPARE(cam.getCameraInfo(index), 5u);
    // Only that entry changes.
    int changed = 0;
    // A fresh table holds kNone everywhere, so exactly one entry differing from it means the
    // setting reply wrote nothing else.
    for (int i = 0; i < camera::TAP_INFO_COUNT; ++i)
        changed += cam.getCameraInfo(i) != kNone;
    QCOMPARE(changed, 1);
}

void tst_camera_decoders::hexNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("one byte") << QByteArray("05") << 5;
    QTest::newRow("two bytes") << QByteArray("01ab") << 0x01AB;
    QTest::newRow("upper case") << QByteArray("FF") << 255;
    QTest::newRow("largest") << QByteArray("ffff") << 0xFFFF;
    QTest::newRow("leading zeros") << QByteArray("0000ff") << 255;
    // "010000" is 65536, one past the 16-bit range, and reads 0 rather than wrapping. The empty,
    // prefixed and blank rows also read 0.
    QTest::newRow("too large") << QByteArray("010000") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("not hex") << QByteArray("0x10") << 0;
    QTest::newRow("blank") << QByteArray(" 5") << 0;
}

void tst_camera_decoders::hexNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QCOMPARE(int(camera::getByteToUshort(text)), value);
    // The decimal reader is checked with every row. A stray letter makes the whole text read 0
    // rather than the digits before it.
    QCOMPARE(camera::getByteToint("123"), 123);
    QCOMPARE(camera::getByteToint("12a"), 0);
}

void tst_camera_decoders::hero3Transitions()
{
    camera cam;
    // The model is set first so that the HERO3 path handles these replies, since a HERO4 model
    // drops them (see hero3IgnoredForHero4).
    A::set(cam, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO3_BLACK);
    QSignalSpy up(&cam, &camera::sig_goto_powerup);
    QSignalSpy down(&cam, &camera::sig_goto_powerdown);
    QSignalSpy start(&cam, &camera::sig_start_record);
    QSignalSpy stop(&cam, &camera::sig_stop_record);
    QSignalSpy redraw(&cam, &camera::readycamstatus);

    // Before any power report nothing is signalled, whatever the status says.
    cam.processreadydata(kSx, sxReply({{19, 3}, {29, 1}}));
    QCOMPARE(start.size() + redraw.size() + up.size(), 0);

    // The first report, 0, comes while power is still unreported and signals no power-down: down
    // reaches 1 only with the last report below. The 1 that follows is the single power-up.
    cam.processreadydata(kSe, seReply(0));
    cam.processreadydata(kSe, seReply(1));
    QCOMPARE(up.size(), 1);
    QCOMPARE(A::powerUp(cam), 1);

    // Recording stops, then starts: only that, whatever else changed.
    cam.processreadydata(kSx, sxReply({{19, 3}, {29, 0}, {50, 3}}));
    QCOMPARE(stop.size(), 1);
    const int redraws = redraw.size();
    // Resolution and byte 13 change together with recording here, yet only the start fires.
    // redraws was taken just before, so a redraw at this step would show.
    cam.processreadydata(kSx, sxReply({{19, 3}, {29, 1}, {50, 1}, {13, 1}}));
    QCOMPARE(start.size(), 1);
    QCOMPARE(redraw.size(), redraws);
    // The changes beside it are drawn with the next status.
    cam.processreadydata(kSx, sxReply({{19, 3}, {29, 1}, {50, 1}, {13, 1}}));
    QCOMPARE(redraw.size(), redraws + 1);
    cam.processreadydata(kSx, sxReply({{19, 3}, {29, 0}, {50, 1}}));
    QCOMPARE(stop.size(), 2);

    // A setting reply of "PT" with 0x00 holds until the next full status.
    cam.processreadydata(QStringLiteral("http://10.5.5.9/camera/PT?t=pw&p=%00"), "00");
    QCOMPARE(cam.getCameraInfo(camera::TAP_HERO3_PROTUNE), 0u);

    cam.processreadydata(kSe, seReply(0));
    QCOMPARE(down.size(), 1);
    QCOMPARE(up.size(), 1);
}

void tst_camera_decoders::hero3CardSignal()
{
    camera cam;
    // Power is written straight into the table, so these statuses are handled without a power-up
    // sequence.
    A::set(cam, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO3PLUS_BLACK);
    A::set(cam, camera::TAP_CAMERA_POWER, 1);
    QSignalSpy card(&cam, &camera::sig_sd_status_is_changed);
    QSignalSpy redraw(&cam, &camera::readycamstatus);

    // Byte 26 is the low byte of the remaining video value (bytes 25–26), so card90 reports 90 and
    // noCard reports 0xFFFF. The second identical status signals nothing.
    const QList<QPair<int, int>> card90{{19, 3}, {26, 90}};
    const QList<QPair<int, int>> noCard{{19, 3}, {25, 0xFF}, {26, 0xFF}};
    cam.processreadydata(kSx, sxReply(card90));
    cam.processreadydata(kSx, sxReply(card90));
    QCOMPARE(card.size(), 0);

    // Removed: to 0xFFFF.
    cam.processreadydata(kSx, sxReply(noCard));
    QCOMPARE(card.size(), 1);
    // The signal's argument always equals what getIsSdcardIn() reports after the change; here that
    // is 0.
    QCOMPARE(card.last().first().toInt(), cam.getIsSdcardIn());
    QCOMPARE(cam.getIsSdcardIn(), 0);

    // Inserted: a number from 0xFFFF, no card signal and no redraw.
    const int redraws = redraw.size();
    cam.processreadydata(kSx, sxReply(card90));
    QCOMPARE(card.size(), 1);
    QCOMPARE(redraw.size(), redraws);

    // Full: to 0.
    cam.processreadydata(kSx, sxReply({{19, 3}}));
    QCOMPARE(card.size(), 2);
    QCOMPARE(card.last().first().toInt(), cam.getIsSdcardIn());
}

void tst_camera_decoders::hero3PowerOffBeforeIdentification()
{
    camera cam;
    QSignalSpy osd(&cam, &camera::sig_check_painting_osd);
    // m_identified is 0 right after timerRestart(1), so the power report below arrives before any
    // identification.
    cam.timerRestart(1);  // identification phase
    QCOMPARE(A::identified(cam), 0);

    cam.processreadydata(kSe, seReply(0));
    // Before identification a power-off report sets this fixed model name and asks once for the
    // on-screen display check.
    QCOMPARE(cam.getCurrentModel(), QStringLiteral("GOPRO3+BLACK"));
    QCOMPARE(osd.size(), 1);

    // Once identified, a camera that is off keeps its model.
    camera identified;
    A::set(identified, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO3_WHITE);
    identified.processreadydata(kSe, seReply(0));
    QCOMPARE(identified.getCurrentModel(), QStringLiteral("GOPRO3 WHITE"));
}

void tst_camera_decoders::hero3IgnoredForHero4()
{
    camera cam;
    // With a HERO4 model both HERO3 replies are dropped, leaving battery and power at kNone.
    A::set(cam, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO4_SESSION);
    cam.processreadydata(kSx, sxReply({{19, 3}, {29, 1}}));
    cam.processreadydata(kSe, seReply(1));
    QCOMPARE(cam.getCameraInfo(camera::TAP_BATTERY), unsigned(kNone));
    QCOMPARE(cam.getCameraInfo(camera::TAP_CAMERA_POWER), unsigned(kNone));
}

// ---- HERO4 ------------------------------------------------------------------------

void tst_camera_decoders::hero4Decode()
{
    Hero4Status s;
    QVERIFY(
        decodeHero4Status(statusJson({{1, 1}, {2, 3}, {32, 2}, {19, 1}}, {{2, 9}, {68, 1}, {73, 5}}), &s));
    QCOMPARE(s.streamState, 2);

    camera cam;
    A::set(cam, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO4_BLACK);
    cam.jsonCamStatus(statusJson({{1, 1}, {2, 3}, {19, 1}, {28, 4}}, {{2, 9}, {68, 1}, {73, 5}, {76, 6}}));
    QCOMPARE(cam.getCameraInfo(camera::TAP_VIDEO_RESOLUTION), 9u);
    QCOMPARE(cam.getCameraInfo(camera::TAP_VIDEO_SUBMODE), 1u);
    // Keys a reply lacks store 0, not "not reported".
    QCOMPARE(cam.getCameraInfo(camera::TAP_VIDEO_FPS), 0u);
    QCOMPARE(cam.getCameraInfo(camera::TAP_CURRENT_MODE), 0u);
#if !defined(OMBRA_VARIANT_A)
    // Only variant B stores status 19, status 28 and settings 73 and 76, matching the -1 rows of
    // kHero4Keys for variant A.
    QCOMPARE(cam.getCameraInfo(camera::TAP_PAIRING_STATE), 1u);
    QCOMPARE(cam.getCameraInfo(camera::TAP_PAIRING_STATUS_28), 4u);
    QCOMPARE(cam.getCameraInfo(camera::TAP_SETTING_73), 5u);
    QCOMPARE(cam.getCameraInfo(camera::TAP_SETTING_76), 6u);
#endif
    // Entries the HERO4 status does not carry stay as they were.
    QCOMPARE(cam.getCameraInfo(camera::TAP_HERO3_PROTUNE), unsigned(kNone));
    QCOMPARE(cam.getCameraInfo(camera::TAP_REC_TIME_BYTE12), unsigned(kNone));
}

void tst_camera_decoders::hero4KeyTable_data()
{
    QTest::addColumn<QChar>("object");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index");
    for (const Hero4Key& k : kHero4Keys) {
        // Rows are named like "t:35" or "s:2", and the index column is taken from the variant
        // being built.
        QTest::newRow(qPrintable(QStringLiteral("%1:%2").arg(QChar(k.object)).arg(k.key)))
            << QChar(k.object) << k.key << (kVariantA ? k.indexA : k.indexB);
    }
}

void tst_camera_decoders::hero4KeyTable()
{
    QFETCH(QChar, object);
    QFETCH(int, key);
    QFETCH(int, index);
    const int value = hero4KeyValue(char(object.unicode()), key);

    camera cam;
    A::set(cam, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO4_BLACK);
    cam.jsonCamStatus(everyHero4Key());
    // A key the variant reads must put its own value at its index; for a -1 key the scan below
    // checks that its value appears nowhere.
    if (index >= 0) {
        QCOMPARE(int(cam.getCameraInfo(index)), value);
        return;
    }
    // A key this program does not read leaves no trace in its table.
    for (int i = 0; i < camera::TAP_INFO_COUNT; ++i)
        QVERIFY2(int(cam.getCameraInfo(i)) != value, qPrintable(QString("index %1").arg(i)));
}

void tst_camera_decoders::hero4KeyTableFillsNothingElse()
{
    camera cam;
    A::set(cam, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO4_BLACK);
    cam.jsonCamStatus(everyHero4Key());
    // The model index is counted as filled because the test wrote it. The -1 entries of variant A
    // also enter the set, but they match no index of the scan.
    QSet<int> filled{camera::TAP_BACPAC_MODEL};
    for (const Hero4Key& k : kHero4Keys)
        filled << (kVariantA ? k.indexA : k.indexB);
    // The table size is pinned per variant, so the scan below covers the whole table of this
    // build.
    QCOMPARE(int(camera::TAP_INFO_COUNT), kVariantA ? 87 : 93);
    for (int i = 0; i < camera::TAP_INFO_COUNT; ++i) {
        if (!filled.contains(i))
            QVERIFY2(cam.getCameraInfo(i) == kNone, qPrintable(QString("index %1").arg(i)));
    }
    // Status 32 is passed on, not stored.
    Hero4Status s;
    QVERIFY(decodeHero4Status(everyHero4Key(), &s));
    QCOMPARE(s.streamState, hero4KeyValue('t', kStreamKey));
    for (int i = 0; i < camera::TAP_INFO_COUNT; ++i)
        QVERIFY(int(cam.getCameraInfo(i)) != hero4KeyValue('t', kStreamKey));
}

void tst_camera_decoders::hero4Values_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("number") << QByteArray("7") << 7;
    QTest::newRow("16 bits") << QByteArray("65535") << 65535;
    // Values keep their low 16 bits: 65541 − 65536 = 5, and −1 becomes 65535.
    QTest::newRow("truncated") << QByteArray("65541") << 5;
    QTest::newRow("negative") << QByteArray("-1") << 65535;
    // A fraction, a value out of range, a string, null, true or a container reads 0. A whole
    // number written with an exponent, such as 2e1, reads 20.
    QTest::newRow("fraction") << QByteArray("1.5") << 0;
    QTest::newRow("huge") << QByteArray("1e300") << 0;
    QTest::newRow("text") << QByteArray("\"7\"") << 0;
    QTest::newRow("null") << QByteArray("null") << 0;
    QTest::newRow("object") << QByteArray("{\"a\":1}") << 0;
    QTest::newRow("array") << QByteArray("[1,{\"35\":2}]") << 0;
    QTest::newRow("exponent") << QByteArray("2e1") << 20;
    QTest::newRow("true") << QByteArray("true") << 0;
}

void tst_camera_decoders::hero4Values()
{
    QFETCH(QByteArray, value);
    QFETCH(int, stored);
    Hero4Status s;
    // The same text goes to status 35 and to setting 3, so both value paths are checked with one
    // body.
    QVERIFY(decodeHero4Status("{\"status\":{\"35\":" + value + "},\"settings\":{\"3\":" + value + "}}", &s));
    bool seen = false;
    for (const auto& e : s.status) {
        if (e.index == camera::TAP_REMAINING_VIDEO) {
            QCOMPARE(int(e.value), stored);
            seen = true;
        }
    }
    for (const auto& e : s.settings) {
        if (e.index == camera::TAP_VIDEO_FPS)
            QCOMPARE(int(e.value), stored);
    }
    // seen shows that status 35 always produces an entry, even when the value was not a number and
    // the entry holds 0.
    QVERIFY(seen);
}

void tst_camera_decoders::hero4Keys()
{
    Hero4Status s;
    // A repeated key takes its last value (a container before it included);
    // keys are compared as text after unescaping: "\u0033\u0035" is "35",
    // "035" is not.
    QVERIFY(
        decodeHero4Status("{\"status\":{\"35\":{\"a\":[1,2]},\"2\":1,\"35\":7,\"2\":2,"
                          "\"\\u0033\\u0034\":9,\"038\":5,\"x\\\"y\":[{}]},"
                          "\"other\":{\"status\":{\"35\":1}},\"settings\":{\"2\":4}}",
                          &s));
    // QMap::value gives 0 for an absent index, so the 0 expected for TAP_PHOTO_COUNT holds because
    // "038" is not taken as 38. The nested "other" object's status is ignored.
    QMap<int, int> status;
    for (const auto& e : s.status)
        status.insert(e.index, e.value);
    QCOMPARE(status.value(camera::TAP_REMAINING_VIDEO), 7);
    QCOMPARE(status.value(camera::TAP_BATTERY), 2);
    // The escaped key is matched after unescaping and fills TAP_REMAINING_PHOTOS, and the key with
    // an escaped quote is read without ending its string early.
    QCOMPARE(status.value(camera::TAP_REMAINING_PHOTOS), 9);
    QCOMPARE(status.value(camera::TAP_PHOTO_COUNT), 0);
    QCOMPARE(s.settings.at(0).index, int(camera::TAP_VIDEO_RESOLUTION));
    QCOMPARE(int(s.settings.at(0).value), 4);
}

void tst_camera_decoders::hero4NotAStatus_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no json") << QByteArray("status: fine");
    QTest::newRow("broken json") << QByteArray("{\"status\":{\"1\":1},\"settings\":{\"2\"");
    QTest::newRow("no settings") << QByteArray("{\"status\":{\"1\":0,\"2\":0}}");
    QTest::newRow("no status") << QByteArray("{\"settings\":{\"2\":1}}");
    QTest::newRow("status not an object") << QByteArray("{\"status\":[1,2],\"settings\":{}}");
    QTest::newRow("array") << QByteArray("[{\"status\":{},\"settings\":{}}]");
    // The explicit length keeps the zero byte inside the array instead of ending the text there.
    QTest::newRow("cut by a zero byte") << QByteArray("{\"status\":{\"1\":0}\0,\"settings\":{}}", 33);
    QTest::newRow("bad utf-8") << QByteArray("{\"status\":{\"1\":0,\"x\":\"\xff\"},\"settings\":{}}");
    QTest::newRow("control character") << QByteArray("{\"status\":{\"1\":0,\"x\":\"a\tb\"},\"settings\":{}}");
    QTest::newRow("trailing comma") << QByteArray("{\"status\":{\"1\":0,},\"settings\":{}}");
    QTest::newRow("leading zero") << QByteArray("{\"status\":{\"1\":01},\"settings\":{}}");
    // One hundred nested arrays go far past the 64-level bound given with the hostile bodies
    // below.
    QTest::newRow("too deep") << "{\"status\":{\"1\":" + QByteArray(100, '[') + QByteArray(100, ']') +
                                     "},\"settings\":{}}";
    // A repeated key takes its last value, so the second "status" replaces the object with a
    // number and the body stops counting as a status.
    QTest::newRow("status repeated as no object")
        << QByteArray("{\"status\":{\"1\":0},\"settings\":{},\"status\":3}");
}

void tst_camera_decoders::hero4NotAStatus()
{
    QFETCH(QByteArray, body);
    Hero4Camera h;
    QSignalSpy redraw(&h.cam, &camera::readycamstatus);
    QSignalSpy card(&h.cam, &camera::sig_sd_status_is_changed);
    QCOMPARE(h.cam.getCameraInfo(camera::TAP_BATTERY), 3u);

    // A body that is not a status must change nothing, so the values from Hero4Camera's own report
    // stay and no signal fires.
    h.cam.jsonCamStatus(body);
    // The table keeps what the camera reported last.
    QCOMPARE(h.cam.getCameraInfo(camera::TAP_CAMERA_POWER), 1u);
    QCOMPARE(h.cam.getCameraInfo(camera::TAP_BATTERY), 3u);
    QCOMPARE(h.cam.getCameraInfo(camera::TAP_REMAINING_VIDEO), 100u);
    QCOMPARE(redraw.size() + card.size(), 0);
}

void tst_camera_decoders::hero4FirstStatusAfterPowerUp()
{
    Hero4Camera h;
    QSignalSpy redraw(&h.cam, &camera::readycamstatus);
    QSignalSpy start(&h.cam, &camera::sig_start_record);

    // The power-off step sets m_power_up to 0, and the next status raises it back to 1.
    h.cam.hero4_status_power_off();
    QCOMPARE(A::powerUp(h.cam), 0);
    // Recording started meanwhile: stored, not signalled.
    h.cam.jsonCamStatus(statusJson(Hero4Camera::base(1, 1, 90), {{2, 12}}));
    QCOMPARE(A::powerUp(h.cam), 1);
    QCOMPARE(h.cam.getCameraInfo(camera::TAP_RECORDING), 1u);
    QCOMPARE(h.cam.getCameraInfo(camera::TAP_VIDEO_RESOLUTION), 12u);
    QCOMPARE(redraw.size() + start.size(), 0);

    // A trailer behind the document does not hide the status.
    h.cam.jsonCamStatus(statusJson(Hero4Camera::base(0, 0, 90), {{2, 12}}) + "\n\r\n0\r\n\r\n");
    QCOMPARE(h.cam.getCameraInfo(camera::TAP_RECORDING), 0u);
}

void tst_camera_decoders::hero4Recording_data()
{
    QTest::addColumn<int>("from8");
    QTest::addColumn<int>("from10");
    QTest::addColumn<int>("to8");
    QTest::addColumn<int>("to10");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("stops");
    // A start needs both recording flags to go from 0 to 1 in the same status. One flag alone, or
    // a second flag that was already set, signals nothing, and the stop row needs both flags to
    // fall.
    QTest::newRow("start") << 0 << 0 << 1 << 1 << 1 << 0;
    QTest::newRow("stop") << 1 << 1 << 0 << 0 << 0 << 1;
    QTest::newRow("one flag only") << 0 << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("second flag first") << 0 << 1 << 1 << 1 << 0 << 0;
}

void tst_camera_decoders::hero4Recording()
{
    QFETCH(int, from8);
    QFETCH(int, from10);
    QFETCH(int, to8);
    QFETCH(int, to10);
    QFETCH(int, starts);
    QFETCH(int, stops);
    Hero4Camera h;
    // This status sets the starting flags before the spies exist, so only the change to the `to`
    // flags is counted.
    h.cam.jsonCamStatus(statusJson(Hero4Camera::base(from8, from10)));
    QSignalSpy start(&h.cam, &camera::sig_start_record);
    QSignalSpy stop(&h.cam, &camera::sig_stop_record);
    h.cam.jsonCamStatus(statusJson(Hero4Camera::base(to8, to10)));
    QCOMPARE(start.size(), starts);
    QCOMPARE(stop.size(), stops);
}

void tst_camera_decoders::hero4CardSignal_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("signalled");
    // Card states 0 and 2 signal a change from the base's 0 in the first case, while 1 and 3 do
    // not. The base state is 0, so the "ok" row signals even though the value is unchanged.
    QTest::newRow("ok") << 0 << true;
    QTest::newRow("full") << 1 << false;
    QTest::newRow("none") << 2 << true;
    QTest::newRow("error") << 3 << false;
}

void tst_camera_decoders::hero4CardSignal()
{
    QFETCH(int, card);
    QFETCH(bool, signalled);
    Hero4Camera h;
    QSignalSpy spy(&h.cam, &camera::sig_sd_status_is_changed);
    QSignalSpy redraw(&h.cam, &camera::readycamstatus);
    h.cam.jsonCamStatus(statusJson(Hero4Camera::base(0, 0, 0, card)));
    QCOMPARE(spy.size(), signalled ? 1 : 0);
    if (signalled)
        QCOMPARE(spy.first().first().toInt(), h.cam.getIsSdcardIn());
    // The change stops the steps either way: no redraw for it.
    QCOMPARE(redraw.size(), 0);
}

// ---- hostile HERO4 status bodies ------------------------------------------------

namespace {

// A status body whose status object holds `status` and whose settings
// object holds `settings` (members as JSON text, without the braces).
QByteArray hostileStatus(const QByteArray& status, const QByteArray& settings = "\"2\":4")
{
    // Setting "2":4 is the default, so a resolution of 4 in a row shows that the settings object
    // was read.
    return "{\"status\":{" + status + "},\"settings\":{" + settings + "}}";
}

// `depth` nested arrays, or objects {"a":...}, around 1.
QByteArray nestedArrays(int depth)
{
    // nestedArrays(2) is "[[1]]", and nestedObjects(2) is {"a":{"a":1}}.
    return QByteArray(depth, '[') + '1' + QByteArray(depth, ']');
}

QByteArray nestedObjects(int depth)
{
    return QByteArray("{\"a\":").repeated(depth) + '1' + QByteArray(depth, '}');
}

}  // namespace

// Bodies a hostile peer might send, and what the decoder makes of each:
// whether the reply counts as a status at all, and the values it gives for
// status "35" (remaining video) and setting "2" (video resolution).  Nesting
// is bounded (64 levels); a number outside int's range reads 0 while the
// document stays good; a repeated key takes its last value whatever came
// before; malformed UTF-8 or a cut document is no status; bytes behind the
// document are cut off at its first "}}".
void tst_camera_decoders::hero4HostileBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("resolution");

    const QByteArray five = "\"35\":5";
    // Nesting: the document itself is one level, status a second.
    QTest::newRow("arrays to the depth limit")
        << hostileStatus("\"9\":" + nestedArrays(62) + ',' + five) << true << 5 << 4;
    QTest::newRow("arrays past the depth limit")
        << hostileStatus("\"9\":" + nestedArrays(63) + ',' + five) << false << 0 << 0;
    QTest::newRow("objects to the depth limit")
        << hostileStatus("\"9\":" + nestedObjects(62) + ',' + five) << true << 5 << 4;
    QTest::newRow("objects past the depth limit")
        << hostileStatus("\"9\":" + nestedObjects(63) + ',' + five) << false << 0 << 0;
    // Opening brackets that never close fail as a cut document, without reading all 100000 levels.
    QTest::newRow("deep nesting never closed")
        << hostileStatus(five + ",\"9\":" + QByteArray(100000, '[')) << false << 0 << 0;
    // Everything after the document's first "}}" is cut off before parsing, so the brackets behind
    // it never count.
    QTest::newRow("deep nesting behind the document")
        << hostileStatus(five) + QByteArray(100000, '[') << true << 5 << 4;
    QTest::newRow("deep array around the document")
        << QByteArray(65, '[') + hostileStatus(five) + QByteArray(65, ']') << true << 5 << 4;
    QTest::newRow("shallow array around the document")
        << QByteArray(3, '[') + hostileStatus(five) + QByteArray(3, ']') << false << 0 << 0;

    // Numbers.
    const struct {
        const char* name;
        QByteArray text;
        int stored;
    } numbers[] = {
        {"above double's range", "1e400", 0},
        {"below double's range", "-1e400", 0},
        {"too small for a double", "1e-400", 0},
        {"30 digits", "123456789012345678901234567890", 0},
        {"5000 digits", QByteArray(5000, '7'), 0},
        {"int's largest", "2147483647", 65535},
        {"past int's largest", "2147483648", 0},
        {"near int's smallest", "-2147483647", 1},
        {"past int's smallest", "-2147483649", 0},
        {"400 zeros and an exponent", '1' + QByteArray(400, '0') + "e-400", 1},
        {"fraction that rounds to whole", "4.00000000000000000000001", 4},
        {"fraction of a whole", "65536e-4", 0},
        {"minus zero", "-0.0e5", 0},
    };
    for (const auto& n : numbers)
        QTest::newRow(n.name) << hostileStatus("\"35\":" + n.text) << true << n.stored << 4;
    // A number token the JSON grammar forbids makes the whole body invalid, not just that value.
    for (const char* bad : {"+1", "1.", ".5", "1e", "0x10", "NaN", "-Infinity", "-", "1.5.5", "--1"})
        QTest::newRow(qPrintable(QStringLiteral("number %1").arg(bad)))
            << hostileStatus("\"35\":" + QByteArray(bad)) << false << 0 << 0;

    // Repeated keys.
    QTest::newRow("array, then a number") << hostileStatus("\"35\":[1,2],\"35\":7") << true << 7 << 4;
    // The last value wins even when it is a container, and a container reads 0. The "35" nested
    // inside it never reaches the status.
    QTest::newRow("number, then an array")
        << hostileStatus("\"35\":7,\"35\":[1,{\"35\":2}]") << true << 0 << 4;
    QTest::newRow("number, then an object") << hostileStatus("\"35\":7,\"35\":{\"35\":2}") << true << 0 << 4;
    QTest::newRow("same key 10000 times")
        << hostileStatus(QByteArray("\"35\":[1],").repeated(10000) + "\"35\":9") << true << 9 << 4;
    QTest::newRow("repeated keys inside an array")
        << hostileStatus("\"x\":[{\"35\":1,\"35\":[2]},{\"35\":3}],\"35\":8") << true << 8 << 4;
    // The last status object lacks key 35, yet its entry still comes out holding 0; the −1 default
    // in the check would show if it were missing.
    QTest::newRow("status twice")
        << QByteArray("{\"status\":{\"35\":1},\"settings\":{\"2\":4},\"status\":{\"2\":2}}") << true << 0
        << 4;
    QTest::newRow("status an array, then an object")
        << QByteArray("{\"status\":[{\"35\":1}],\"settings\":{\"2\":4},\"status\":{\"35\":6}}") << true << 6
        << 4;
    // The last "settings" is an array, so the body has no settings object and is rejected.
    QTest::newRow("settings an object, then an array")
        << QByteArray("{\"status\":{\"35\":1},\"settings\":{\"2\":4},\"settings\":[{\"2\":4}]}") << false << 0
        << 0;
    // The empty last settings object still fills resolution, with 0.
    QTest::newRow("settings twice, the last empty")
        << QByteArray("{\"status\":{\"35\":1},\"settings\":{\"2\":4},\"settings\":{}}") << true << 1 << 0;

    // Text.
    const struct {
        const char* name;
        QByteArray bytes;
    } badUtf8[] = {
        {"overlong", "\xc0\xaf"},
        {"surrogate in UTF-8", "\xed\xa0\x80"},
        {"above U+10FFFF", "\xf4\x90\x80\x80"},
        {"sequence cut short", "\xe2\x82"},
        {"lone continuation byte", "\x80"},
        {"byte FE", "\xfe"},
    };
    // Each bad byte sequence is tried both inside a value and as a key, and either way it rejects
    // the body.
    for (const auto& b : badUtf8) {
        QTest::newRow(qPrintable(QStringLiteral("value: %1").arg(b.name)))
            << hostileStatus("\"x\":\"a" + b.bytes + "\"," + five) << false << 0 << 0;
        QTest::newRow(qPrintable(QStringLiteral("key: %1").arg(b.name)))
            << hostileStatus("\"" + b.bytes + "\":1," + five) << false << 0 << 0;
    }
    QTest::newRow("multi-byte text") << hostileStatus("\"x\":\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"," +
                                                      five)
                                     << true << 5 << 4;
    // Escaped surrogates are accepted whether lone or paired, unlike the raw surrogate bytes
    // above.
    QTest::newRow("escaped lone surrogate") << hostileStatus("\"x\":\"\\ud800\"," + five) << true << 5 << 4;
    QTest::newRow("escaped surrogate pair")
        << hostileStatus("\"x\":\"\\ud83d\\ude00\"," + five) << true << 5 << 4;
    // The key with an escaped NUL is accepted as a key of its own, and the "35" that follows still
    // gives 5.
    QTest::newRow("escaped NUL in a key") << hostileStatus("\"3\\u00005\":7," + five) << true << 5 << 4;
    QTest::newRow("bad escape") << hostileStatus("\"x\":\"\\x\"," + five) << false << 0 << 0;
    QTest::newRow("escaped byte beyond ASCII")
        << hostileStatus("\"x\":\"\\\x96\"," + five) << false << 0 << 0;
    // A string followed by a colon is no element of an array.
    QTest::newRow("key and value in an array")
        << hostileStatus("\"9\":[\"x\":1}]," + five) << false << 0 << 0;
    QTest::newRow("short unicode escape") << hostileStatus("\"x\":\"\\u12\"," + five) << false << 0 << 0;
    // Bad bytes before or behind the document leave the status readable.
    QTest::newRow("bad UTF-8 behind the document") << hostileStatus(five) + "\xff\xfe" << true << 5 << 4;
    QTest::newRow("bad UTF-8 before the document") << "\xff" + hostileStatus(five) << true << 5 << 4;

    // Cut bodies.
    const QByteArray whole = hostileStatus("\"35\":12345,\"x\":\"text\"");
    for (const int cut : {1, 12, 20, 29, int(whole.size()) - 10, int(whole.size()) - 1})
        QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(cut))) << whole.left(cut) << false << 0 << 0;
    // A chunk trailer after a cut document does not complete it.
    QTest::newRow("cut, then a chunk trailer") << whole.left(whole.size() - 1) + "\r\n0\r\n\r\n"
                                               << false << 0 << 0;
    // Only the first document is read; the second one, after the first "}}", is cut off.
    QTest::newRow("two documents") << hostileStatus(five) + hostileStatus("\"35\":6") << true << 5 << 4;
    // An object without status and settings objects is no status.
    QTest::newRow("empty object") << QByteArray("{}") << false << 0 << 0;
}

void tst_camera_decoders::hero4HostileBodies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, accepted);
    QFETCH(int, remaining);
    QFETCH(int, resolution);
    Hero4Status s;
    QCOMPARE(decodeHero4Status(body, &s), accepted);
    if (!accepted)
        return;
    QMap<int, int> status;
    for (const auto& e : s.status)
        status.insert(e.index, e.value);
    QCOMPARE(status.value(camera::TAP_REMAINING_VIDEO, -1), remaining);
    // The first settings entry must always be resolution, read from key "2".
    QCOMPARE(s.settings.at(0).index, int(camera::TAP_VIDEO_RESOLUTION));
    QCOMPARE(int(s.settings.at(0).value), resolution);
}

// ---- identification -----------------------------------------------------------

namespace {

// A "cv" reply as the camera sends it: status, version, model number, the
// firmware name's length and the name from byte 4 on.
QByteArray cvReply(int model, const QByteArray& firmware)
{
    QByteArray raw;
    // Status 0, version 1, the model number, the name's length and the name. cvReply(4,
    // "HD3.03.02.01.00") begins with "0001040f", since the name is 15 characters long.
    raw.append('\0').append('\x01').append(char(model)).append(char(firmware.size())).append(firmware);
    return raw.toHex();
}

}  // namespace

void tst_camera_decoders::identification_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    // A -1 means identification must leave the value that the test wrote before it.
    QTest::addColumn<int>("level");  // -1: left as it was
    QTest::addColumn<bool>("fwNew");
    QTest::addColumn<int>("gpstream");

    // In every row the major version is the third dotted field of the firmware name and the minor
    // the fourth: "HD3.11.11.03.00" gives 11 and 3.
    QTest::newRow("HERO4 Black, 2nd generation")
        << 13 << QByteArray("HD4.02.02.00.00") << "GOPRO4 BLACK" << 2 << 0 << 2 << true << 1;
    QTest::newRow("HERO4 Silver, 1st generation")
        << 12 << QByteArray("HD4.01.01.02.00") << "GOPRO4 SILVER" << 1 << 2 << 1 << false << 0;
    QTest::newRow("HERO4 Silver, newer by major")
        << 12 << QByteArray("HD4.01.02.09.00") << "GOPRO4 SILVER" << 2 << 9 << 3 << true << 1;
    QTest::newRow("HERO4 Black, 3rd generation")
        << 13 << QByteArray("HD4.02.03.00.00") << "GOPRO4 BLACK" << 3 << 0 << 3 << true << 1;
    QTest::newRow("Session, unlisted")
        << 16 << QByteArray("HX1.01.01.00.00") << "GOPRO4 SESSION" << 1 << 0 << -1 << false << -1;
    QTest::newRow("HERO3 White") << 2 << QByteArray("HD3.01.02.01.00") << "GOPRO3 WHITE" << 2 << 1 << -1
                                 << false << -1;
    QTest::newRow("HERO3 Silver") << 3 << QByteArray("HD3.02.02.01.00") << "GOPRO3 SILVER" << 2 << 1 << -1
                                  << false << -1;
    QTest::newRow("HERO3 Black") << 4 << QByteArray("HD3.03.02.01.00") << "GOPRO3 BLACK" << 2 << 1 << -1
                                 << false << -1;
    QTest::newRow("HERO3+ Silver") << 10 << QByteArray("HD3.10.03.03.00") << "GOPRO3+SILVER" << 3 << 3 << -1
                                   << false << -1;
    QTest::newRow("HERO3+ Black, digits 1 1 0 3")
        << 11 << QByteArray("HD3.11.11.03.00") << "GOPRO3+BLACK" << 11 << 3 << -1 << false << -1;
}

void tst_camera_decoders::identification()
{
    QFETCH(int, number);
    QFETCH(QByteArray, firmware);
    QFETCH(QString, model);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, level);
    QFETCH(bool, fwNew);
    QFETCH(int, gpstream);

    camera cam;
    // Values of a camera identified before: kept where the table says so.
    cam.m_hero4_fw_level = 7;
    cam.m_hero4streaming->m_gpstream = 5;
    cam.m_hero4streaming->m_proto_v2 = false;
    cam.m_commserver_hero4->m_power_on_seen = true;

    cam.processinitdata(cvReply(number, firmware));
    QCOMPARE(cam.getCurrentModel(), model);
    QCOMPARE(cam.m_fw_major, major);
    QCOMPARE(cam.m_fw_minor, minor);
    QCOMPARE(cam.m_hero4_fw_level, level < 0 ? 7 : level);
    QCOMPARE(cam.m_hero4_fw_new, fwNew);
    QCOMPARE(cam.m_hero4streaming->m_gpstream, gpstream < 0 ? 5 : gpstream);
    // The second protocol ends up set for the Session model alone, even though the test cleared it
    // beforehand.
    QCOMPARE(cam.m_hero4streaming->m_proto_v2, model == QLatin1String("GOPRO4 SESSION"));
    const bool hero4 = model.startsWith(QLatin1String("GOPRO4"));
    // remote_ui_a takes a HERO4 that answered as awake; remote_ui_b waits
    // for its first status.
    QCOMPARE(cam.m_commserver_hero4->m_power_on_seen, kVariantA && hero4);
}

void tst_camera_decoders::unsupportedModelKeepsIdentifying()
{
    camera cam;
    cam.m_hero4streaming->m_proto_v2 = true;
    cam.timerRestart(1);
    A::enqueue(cam, QStringLiteral("POWER,ON"));
    // An unsupported model number stores 15 and the name "X". Identification stays at 0 with
    // polling closed, the queued command is kept, and the second protocol flag is cleared.
    cam.processinitdata(cvReply(7, "HD3.99.01.00.00"));
    QCOMPARE(cam.getCameraInfo(camera::TAP_BACPAC_MODEL), 15u);
    QCOMPARE(cam.getCurrentModel(), QStringLiteral("X"));
    QCOMPARE(A::identified(cam), 0);
    QVERIFY(!A::pollGate(cam));
    QCOMPARE(A::queue(cam), QStringList{"POWER,ON"});
    QVERIFY(!cam.m_hero4streaming->m_proto_v2);

    // A reply too short to carry a model is no camera either.
    cam.processinitdata("0001");
    QCOMPARE(cam.getCameraInfo(camera::TAP_BACPAC_MODEL), 15u);
}

void tst_camera_decoders::supportedModelStartsPolling()
{
    camera cam;
    cam.timerRestart(1);
    A::enqueue(cam, QStringLiteral("POWER,ON"));
#if defined(OMBRA_VARIANT_A)
    QSignalSpy initOk(&cam, &camera::sig_init_ok);
#endif
    // A supported model sets identified to 1 and opens polling, and the command queue ends up
    // empty.
    cam.processinitdata(cvReply(4, "HD3.03.02.01.00"));
    QCOMPARE(A::identified(cam), 1);
    QVERIFY(A::pollGate(cam));
    QVERIFY(A::queue(cam).isEmpty());
#if defined(OMBRA_VARIANT_A)
    QCOMPARE(initOk.size(), 1);
#endif
}

// ---- clock ------------------------------------------------------------------------

void tst_camera_decoders::webDate_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<bool>("valid");
    QTest::newRow("date") << QByteArray("Mon, 05 Jan 2015 14:07:09 GMT") << true;
    // The zone after the seconds is optional, while a missing seconds field, letters in place of
    // digits, hour 24 or another date layout all fail.
    QTest::newRow("without zone") << QByteArray("Mon, 05 Jan 2015 14:07:09") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("short") << QByteArray("Mon, 05 Jan 2015 14:07") << false;
    QTest::newRow("letters for digits") << QByteArray("Mon, 05 Jan 2015 1x:07:09 GMT") << false;
    QTest::newRow("hour 24") << QByteArray("Mon, 05 Jan 2015 24:07:09 GMT") << false;
    QTest::newRow("other form") << QByteArray("Monday, 05-Jan-15 14:07:09 GMT") << false;
}

void tst_camera_decoders::webDate()
{
    QFETCH(QByteArray, date);
    QFETCH(bool, valid);
    WebDate d;
    // A failed read must leave every field as it was; the preset weekday shows this.
    d.weekday = QStringLiteral("kept");
    QCOMPARE(readWebDate(date, &d), valid);
    if (!valid) {
        QCOMPARE(d.weekday, QStringLiteral("kept"));
        return;
    }
    QCOMPARE(d.weekday, QStringLiteral("Mon"));
    QCOMPARE(d.day, QStringLiteral("05"));
    QCOMPARE(d.month, QStringLiteral("Jan"));
    QCOMPARE(d.year, QStringLiteral("2015"));
    QCOMPARE(d.hours, 14);
    QCOMPARE(d.minutes, 7);
    QCOMPARE(d.seconds, 9);
}

void tst_camera_decoders::twelveHour_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<QString>("ampm");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("ones");
    // Hour 0 shows as AM 0 0, 12 as PM 1 2, and 14 as PM 0 2, so the digits are those of the hour
    // as it shows on the 12-hour clock.
    QTest::newRow("midnight") << 0 << "AM" << 0 << 0;
    QTest::newRow("nine") << 9 << "AM" << 0 << 9;
    QTest::newRow("eleven") << 11 << "AM" << 1 << 1;
    QTest::newRow("noon") << 12 << "PM" << 1 << 2;
    QTest::newRow("two") << 14 << "PM" << 0 << 2;
    QTest::newRow("twenty-three") << 23 << "PM" << 1 << 1;
}

void tst_camera_decoders::twelveHour()
{
    QFETCH(int, hours);
    QFETCH(QString, ampm);
    QFETCH(int, tens);
    QFETCH(int, ones);
    const TwelveHour t = ::twelveHour(hours);
    QCOMPARE(t.ampm, ampm);
    QCOMPARE(t.tens, tens);
    QCOMPARE(t.ones, ones);
}

void tst_camera_decoders::clockUpdates()
{
    camera cam;
#if defined(OMBRA_VARIANT_A)
    QSignalSpy changed(&cam, &camera::sig_cam_date_change);
#else
    // The two variants signal a clock change through differently named signals.
    QSignalSpy changed(&cam, &camera::getHeadWebDataPassing);
#endif
    // Before any date the clock record holds its starting value of 11 AM.
    QCOMPARE(cam.m_date.hour, 11);
    QCOMPARE(cam.m_date.ampm, QStringLiteral("AM"));

    // With a first argument of 0 the date is ignored: no signal fires and the weekday stays empty.
    cam.clockConnected(0, "Mon, 05 Jan 2015 14:07:09 GMT");
    QCOMPARE(changed.size(), 0);
    QCOMPARE(cam.m_web_date.weekday, QString());

    // The first date after construction updates everything.
    cam.clockConnected(1, "Mon, 05 Jan 2015 14:07:09 GMT");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(cam.m_web_date.weekday, QStringLiteral("Mon"));
    QCOMPARE(cam.m_web_date.day, QStringLiteral("05"));
    QCOMPARE(cam.m_web_date.month, QStringLiteral("Jan"));
    QCOMPARE(cam.m_web_date.year, QStringLiteral("2015"));
    QCOMPARE(cam.m_web_date.ampm, QStringLiteral("PM"));
    QCOMPARE(cam.m_web_date.hour_ten, 0);
    QCOMPARE(cam.m_web_date.hour_one, 2);
    QCOMPARE(cam.m_web_date.min_ten, 0);
    QCOMPARE(cam.m_web_date.min_one, 7);
    QCOMPARE(cam.m_web_date.last_min, 7);
    QCOMPARE(cam.m_date.hour, 14);
    QCOMPARE(cam.m_date.min, 7);
    QCOMPARE(cam.m_date.sec, 9);
    QCOMPARE(cam.m_date.day, QStringLiteral("--"));  // the clock record keeps its date texts

    // Same minute: stored again, no signal.
    cam.clockConnected(1, "Mon, 05 Jan 2015 14:07:40 GMT");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(cam.m_web_date.sec, 40);

    // A new minute is taken by the date that follows it.
    cam.clockConnected(1, "Mon, 05 Jan 2015 14:08:01 GMT");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(cam.m_web_date.min_one, 7);
    cam.clockConnected(1, "Mon, 05 Jan 2015 14:08:03 GMT");
    QCOMPARE(changed.size(), 2);
    QCOMPARE(cam.m_web_date.min_one, 8);
    QCOMPARE(cam.m_date.sec, 3);

    // A missing or garbled date leaves the clock alone.
    cam.clockConnected(1, QByteArray());
    cam.clockConnected(1, "garbage");
    QCOMPARE(cam.m_web_date.min, 8);
    QCOMPARE(cam.m_web_date.sec, 3);
    QCOMPARE(changed.size(), 2);

    // After a stop the next date always updates.
    cam.timerStop();
    cam.clockConnected(1, "Tue, 06 Jan 2015 00:08:05 GMT");
    QCOMPARE(changed.size(), 3);
    QCOMPARE(cam.m_web_date.ampm, QStringLiteral("AM"));
    QCOMPARE(cam.m_web_date.hour_ten, 0);
    QCOMPARE(cam.m_web_date.hour_one, 0);
    QCOMPARE(cam.m_web_date.weekday, QStringLiteral("Tue"));
}

// The macro builds a main() with a QCoreApplication, so spies and event processing work without a
// GUI. The moc include follows because the Q_OBJECT test class is declared in this file.
QTEST_GUILESS_MAIN(tst_camera_decoders)
#include "tst_camera_decoders.moc"
