// Touch records, stroke classification, panel commands and the reader
// thread of the touch panel driver.
#include "sunxi_ts.h"
#include "test_root.h"
#include "touch_decoder.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A record: marker, flags, raw coordinate A and B (little-endian), spare.
QByteArray record(int flags, int a, int b, unsigned char marker = 0x8A)
{
    // Seven zeroed bytes, so the spare byte at index 6 is always 0. For example, a = 500 puts 0xF4
    // at index 2 and 0x01 at index 3.
    QByteArray r(7, '\0');
    r[0] = char(marker);
    r[1] = char(flags);
    r[2] = char(a & 0xFF);
    r[3] = char(a >> 8);
    r[4] = char(b & 0xFF);
    r[5] = char(b >> 8);
    return r;
}

// The record of a raw point (x, y): A is y, B is 1023 - x.
QByteArray at(int flags, int x, int y)
{
    // The axes are swapped and B is mirrored, so x = 100, y = 500 becomes A = 500, B = 923. The
    // expected reports below come back as screen_x(1023 - B) and screen_y(A).
    return record(flags, y, 1023 - x);
}

// Builds the "got:" text for a failing records() row as space-separated "code(x,y)" items.
QString describe(const QVector<touch_report>& reports)
{
    QStringList parts;
    for (const touch_report& r : reports)
        parts << QString("%1(%2,%3)").arg(r.code).arg(r.x).arg(r.y);
    return parts.join(' ');
}

}  // namespace

// Registers the report vector as a meta-type so QTest can keep it in a data column and QFETCH can
// read it back.
Q_DECLARE_METATYPE(QVector<touch_report>)

class tst_sunxi_ts : public QObject {
    Q_OBJECT

private slots:
    // The rows cover both clamps. Raw 0 and 10 compute x values of 13 and 19 and y values of 3 and
    // 7, which are raised to 20 and 10. Raw 1023 computes 706 and 470, which are lowered to 700
    // and 464.
    void screenPoint_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("sx");
        QTest::addColumn<int>("sy");
        QTest::newRow("0") << 0 << 20 << 10;
        QTest::newRow("10") << 10 << 20 << 10;
        QTest::newRow("100") << 100 << 80 << 48;
        QTest::newRow("512") << 512 << 359 << 236;
        QTest::newRow("1000") << 1000 << 690 << 459;
        QTest::newRow("1023") << 1023 << 700 << 464;
    }

    void screenPoint()
    {
        QFETCH(int, raw);
        QFETCH(int, sx);
        QFETCH(int, sy);
        QCOMPARE(touch_decoder::screen_x(raw), sx);
        QCOMPARE(touch_decoder::screen_y(raw), sy);
        // Same as the double-precision form for every raw value.
        for (int v = 0; v <= 1023; ++v) {
            // The formula truncates rather than rounds: raw 100 gives 67.74 + 13, which is 80. The
            // integer form must agree on all 1024 raw values, not only on the rows.
            QCOMPARE(touch_decoder::screen_x(v), qBound(20, int(v / 1023.0 * 693.0) + 13, 700));
            QCOMPARE(touch_decoder::screen_y(v), qBound(10, int(v / 1023.0 * 467.0) + 3, 464));
        }
    }

    // The rows fix the codes: 6 is right, 7 left, 8 down, 9 up and 2 release. A swipe needs more
    // than 200 along its axis: dx 201 with dy 10 is a swipe, but dx 300 with dy 120 is not. atEnd
    // says whether the report carries the end point or the start point.
    void classify_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("right at the end point") << QPoint(100, 500) << QPoint(400, 520) << 6 << true;
        QTest::newRow("left") << QPoint(400, 500) << QPoint(100, 490) << 7 << true;
        QTest::newRow("down at the start point") << QPoint(500, 100) << QPoint(502, 400) << 8 << false;
        QTest::newRow("up") << QPoint(500, 400) << QPoint(450, 100) << 9 << true;
        QTest::newRow("diagonal is a release") << QPoint(300, 300) << QPoint(450, 450) << 2 << true;
        QTest::newRow("exactly 200 is no swipe") << QPoint(100, 100) << QPoint(300, 110) << 2 << true;
        QTest::newRow("201 is") << QPoint(100, 100) << QPoint(301, 110) << 6 << true;
        QTest::newRow("dy 120 spoils it") << QPoint(100, 100) << QPoint(400, 220) << 2 << true;
        QTest::newRow("tap") << QPoint(100, 100) << QPoint(103, 100) << 2 << false;
    }

    void classify()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, code);
        QFETCH(bool, atEnd);
        const touch_report r = touch_decoder::classify(from.x(), from.y(), to.x(), to.y());
        // Down swipes and taps report where the finger started; every other row reports where it
        // lifted.
        const QPoint p = atEnd ? to : from;
        QCOMPARE(r.code, code);
        QCOMPARE(r.x, touch_decoder::screen_x(p.x()));
        QCOMPARE(r.y, touch_decoder::screen_y(p.y()));
    }

    void records_data()
    {
        QTest::addColumn<QList<QByteArray>>("records");
        QTest::addColumn<QVector<touch_report>>("reports");
        // Raw (0, 0) with all flags clear, so each case starts from a known flag state.
        const QByteArray idle = at(0, 0, 0);
        // B = 0 gives x = 1023, which maps to 700. A = 0 maps to the clamped 10.
        QTest::newRow("press at A=0 B=0")
            << QList<QByteArray>{idle, record(0x02, 0, 0)} << QVector<touch_report>{{1, 700, 10}};
        // Only the change into the press bit reports. Later pressed records add nothing, even at a
        // new point.
        QTest::newRow("repeated press bit is one press")
            << QList<QByteArray>{idle, at(0x02, 100, 500), at(0x02, 100, 500), at(0x02, 120, 500)}
            << QVector<touch_report>{{1, 80, 231}};
        // From (100, 500) to (400, 520) is dx 300, dy 20, a right swipe reported at screen_x(400)
        // = 283 and screen_y(520) = 240.
        QTest::newRow("swipe right") << QList<QByteArray>{idle, at(0x02, 100, 500), at(0x04, 400, 520)}
                                     << QVector<touch_report>{{1, 80, 231}, {6, 283, 240}};
        // Evaluated against the last start point (the origin before any press).
        QTest::newRow("release without press is evaluated")
            << QList<QByteArray>{idle, at(0x04, 400, 520)} << QVector<touch_report>{{2, 283, 240}};
        // With no earlier record the state already counts as released, so a lone release bit is
        // not an edge.
        QTest::newRow("the flags start as released")
            << QList<QByteArray>{at(0x04, 400, 520)} << QVector<touch_report>{};
        // Marker 0x11 is not 0x8A, so this record reports nothing. Its zero flags still end the
        // press, so the next press bit reports again.
        QTest::newRow("ignored record still sets the flags")
            << QList<QByteArray>{at(0x02, 100, 500), record(0x00, 0, 0, 0x11), at(0x02, 100, 500)}
            << QVector<touch_report>{{1, 80, 231}, {1, 80, 231}};
        // The ignored record sets the press bit silently, so the real press after it finds no
        // change.
        QTest::newRow("ignored record with press bit hides the edge")
            << QList<QByteArray>{idle, record(0x02, 0, 0, 0x11), at(0x02, 100, 500)}
            << QVector<touch_report>{};

        // Holding: the 32nd record without an edge after the press closes
        // the touch at its start point; the real release reports again.
        QList<QByteArray> hold{idle, at(0x02, 100, 500)};
        for (int i = 0; i < 31; ++i)
            hold << at(0x02, 300, 300);
        QTest::newRow("31 records of holding say nothing") << hold << QVector<touch_report>{{1, 80, 231}};
        hold << at(0x02, 300, 300);
        QTest::newRow("the 32nd ends the hold") << hold << QVector<touch_report>{{1, 80, 231}, {2, 80, 231}};
        // Flags 0x06 carry the release bit. The swipe is measured from the press at (100, 500),
        // not from the held (300, 300), which would give dx 100 and no swipe. Here dx 300, dy 10
        // gives a right swipe at (283, 235).
        hold << at(0x06, 400, 510);
        QTest::newRow("release after a hold")
            << hold << QVector<touch_report>{{1, 80, 231}, {2, 80, 231}, {6, 283, 235}};
    }

    void records()
    {
        QFETCH(QList<QByteArray>, records);
        QFETCH(QVector<touch_report>, reports);
        touch_decoder decoder;
        QVector<touch_report> seen;
        for (const QByteArray& r : records)
            seen += decoder.feed(reinterpret_cast<const unsigned char*>(r.constData()));
        QVERIFY2(seen == reports, qPrintable("got: " + describe(seen)));
    }

    void commands_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("arg");
        QTest::addColumn<QByteArray>("written");
        // Each command writes 3 bytes: ASCII digits padded with NULs. set_bl writes arg + 2 for 0,
        // 2 and 3, and nothing for 4 or -1.
        QTest::newRow("set_bl 0") << "set_bl" << 0 << QByteArray("2\0\0", 3);
        QTest::newRow("set_bl 2") << "set_bl" << 2 << QByteArray("4\0\0", 3);
        QTest::newRow("set_bl 3") << "set_bl" << 3 << QByteArray("5\0\0", 3);
        QTest::newRow("set_bl 4") << "set_bl" << 4 << QByteArray();
        QTest::newRow("set_bl -1") << "set_bl" << -1 << QByteArray();
        // wake writes 7 and 9 for 0 and 2, but 5 for 3, the same as set_bl 3. For 4 it writes
        // nothing.
        QTest::newRow("wake 0") << "wake" << 0 << QByteArray("7\0\0", 3);
        QTest::newRow("wake 2") << "wake" << 2 << QByteArray("9\0\0", 3);
        QTest::newRow("wake 3") << "wake" << 3 << QByteArray("5\0\0", 3);
        QTest::newRow("wake 4") << "wake" << 4 << QByteArray();
        QTest::newRow("display off") << "tve" << 0 << QByteArray("10\0", 3);
        QTest::newRow("display on") << "tve" << 5 << QByteArray("11\0", 3);
    }

    void commands()
    {
        QFETCH(QString, op);
        QFETCH(int, arg);
        QFETCH(QByteArray, written);
        TestRoot board;
        // An empty file at the device path lets the panel open it and lets the written bytes be
        // read back.
        board.writeFile("/dev/example", QByteArray());
        sunxi_ts panel;
        QVERIFY(panel.descriptor() > 0);
        if (op == "set_bl")
            panel.set_bl(arg);
        else if (op == "wake")
            panel.awake_from_sleep(arg);
        else
            panel.tve_cfg0(arg);
        // The whole file must equal the expected bytes, so a command writes exactly once and adds
        // nothing else.
        QCOMPARE(board.readFile("/dev/example"), written);
        QVERIFY(!board.exists("/tmp/kv_player_thumbnail"));
    }

    void wakeKeepsADeletionMarker()
    {
        TestRoot board;
        board.writeFile("/dev/example", QByteArray());
        // An existing marker keeps its content across a wake, and wake 1 still writes "8".
        board.writeFile("/tmp/kv_player_thumbnail", "deleting");
        sunxi_ts panel;
        panel.awake_from_sleep(1);
        QCOMPARE(board.readFile("/dev/example"), QByteArray("8\0\0", 3));
        QCOMPARE(board.readFile("/tmp/kv_player_thumbnail"), QByteArray("deleting"));
    }

    void missingDevice()
    {
        TestRoot board;
        sunxi_ts panel;
        // With no device file the descriptor is negative. Every command then writes nothing and
        // creates neither file.
        QVERIFY(panel.descriptor() < 0);
        panel.set_bl(1);
        panel.awake_from_sleep(1);
        panel.tve_cfg0(1);
        QVERIFY(!board.exists("/tmp/kv_player_thumbnail"));
        QVERIFY(!board.exists("/dev/example"));
    }

    void readerReportsAndStops()
    {
        TestRoot board;
        board.writeFile("/dev/example",
                        at(0, 0, 0) + at(0x02, 100, 500) + at(0x02, 100, 500) + at(0x04, 400, 520));
        auto* panel = new sunxi_ts;
        QSignalSpy spy(panel, &sunxi_ts::sig_touch_event);
        panel->setCommandThread();
        // The second start must log exactly this message. QTest fails the function if the message
        // never appears.
        QTest::ignoreMessage(QtDebugMsg, "Already task is running !!!");
        panel->setCommandThread();
        // QTRY keeps processing events until both reports have arrived or the timeout passes.
        QTRY_COMPARE(spy.count(), 2);
        // Signal arguments arrive as code, x, y.
        QCOMPARE(spy[0], (QList<QVariant>{1, 80, 231}));
        QCOMPARE(spy[1], (QList<QVariant>{6, 283, 240}));
        // Deleting the driver while its reader runs must not abort.
        delete panel;
    }

    // A panel that reports more slowly than the reader looks: every record
    // counts once, and the reader's own wait adds nothing in between, so a
    // held finger stays one press and a swipe stays a swipe.
    void readerAtEveryReportRate_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("hold");
        for (int gap : {5, 16, 25, 40}) {
            QTest::newRow(qPrintable(QString("swipe, %1 ms apart").arg(gap))) << gap << false;
            QTest::newRow(qPrintable(QString("long hold, %1 ms apart").arg(gap))) << gap << true;
        }
    }

    void readerAtEveryReportRate()
    {
        QFETCH(int, gapMs);
        QFETCH(bool, hold);
        TestRoot board;
        // A FIFO rather than a file, so records reach the reader one at a time, at the pace of the
        // writes.
        const QByteArray device = QFile::encodeName(board.path("/dev/example"));
        QVERIFY(::mkfifo(device.constData(), 0600) == 0);
        auto panel = std::make_unique<sunxi_ts>();
        QVERIFY(panel->descriptor() > 0);
        QSignalSpy spy(panel.get(), &sunxi_ts::sig_touch_event);
        panel->setCommandThread();
        // The panel already holds the read end, so opening the write end does not block.
        const int writer = ::open(device.constData(), O_WRONLY | O_CLOEXEC);
        QVERIFY(writer >= 0);

        // A finger put down at raw (100, 500) that moves right across the
        // panel and is lifted at (400, 510); for the long hold it stays
        // down for more than 31 records.
        QList<QByteArray> records{at(0, 0, 0)};
        // With 36 pressed records, 35 follow the press without an edge, enough to reach the 32nd
        // that closes a hold. With 8, only 7 follow.
        const int down = hold ? 36 : 8;
        for (int i = 0; i < down; ++i)
            records << at(0x02, 100 + i * 300 / down, 500 + i % 3);
        records << at(0x04, 400, 510);
        for (const QByteArray& r : records) {
            QCOMPARE(::write(writer, r.constData(), size_t(r.size())), ssize_t(r.size()));
            QThread::msleep(gapMs);
        }

        QList<QList<QVariant>> expected{{1, 80, 231}};
        if (hold)
            expected << QList<QVariant>{2, 80, 231};
        expected << QList<QVariant>{6, 283, 235};
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), expected.size(), 5000);
        // An extra pause, so a late duplicate report would still show up in the comparison.
        QTest::qWait(100);
        QCOMPARE(QList<QList<QVariant>>(spy), expected);
        ::close(writer);
    }

    void readerStopsOnASilentDevice()
    {
        TestRoot board;
        // Nobody ever opens this FIFO for writing, so the reader waits with no data.
        QVERIFY(::mkfifo(QFile::encodeName(board.path("/dev/example")).constData(), 0600) == 0);
        auto* panel = new sunxi_ts;
        panel->setCommandThread();
        QTRY_VERIFY(panel->isRunning());
        QTest::qWait(50);
        QElapsedTimer timer;
        timer.start();
        delete panel;
        // Deleting the driver must end the waiting reader well within 5 s.
        QVERIFY(timer.elapsed() < 5000);
    }
};

int main(int argc, char** argv)
{
    // The application object supplies the event loop that QTRY and QSignalSpy depend on.
    QCoreApplication app(argc, argv);
    tst_sunxi_ts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sunxi_ts.moc"
