// Whole pictures without FFmpeg's parser: how a packet lies against picture
// boundaries, and when the player trusts a stream's packets, holds them, or
// parses the stream itself.  Pure logic on packets; the pictures come from a
// stream made with the ffmpeg program.
#include "picture_framing.h"
#include "stream_assets.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

extern "C" {
#include <libavformat/avformat.h>
}

using ombra::player::h264Shape;
using ombra::player::PacketPtr;
using ombra::player::PictureFraming;

namespace {

constexpr int kConfirmations = 5;

// A packet of the given bytes.
PacketPtr packetOf(const QByteArray& bytes, qint64 pts = AV_NOPTS_VALUE)
{
    PacketPtr packet(av_packet_alloc());
    av_new_packet(packet.get(), bytes.size());
    std::memcpy(packet->data, bytes.constData(), size_t(bytes.size()));
    packet->pts = pts;
    packet->dts = pts;
    return packet;
}

QByteArray bytesOf(const AVPacket& packet)
{
    return QByteArray(reinterpret_cast<const char*>(packet.data), packet.size);
}

// NAL units written by hand: a start code, the unit's header byte, then the
// first payload byte (for a slice, its top bit set means first_mb_in_slice 0).
QByteArray unit(int type, quint8 first = 0x88, bool longStart = false)
{
    QByteArray bytes = longStart ? QByteArray::fromHex("00000001") : QByteArray::fromHex("000001");
    bytes.append(char(0x60 | type));
    bytes.append(char(first));
    bytes.append(QByteArray::fromHex("42a5c3"));
    return bytes;
}

struct Stream {
    AVCodecParameters* parameters = nullptr;
    QList<QByteArray> pictures;  // one whole picture each, as the parser cuts them
    ~Stream() { avcodec_parameters_free(&parameters); }
};

}  // namespace

class tst_picture_framing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shapes_data();
    void shapes();
    void trustsWholePicturesAfterChecking();
    void parsesWhenAPictureComesInTwoPackets_data();
    void parsesWhenAPictureComesInTwoPackets();
    void parsesWhenAPacketHoldsTwoPictures_data();
    void parsesWhenAPacketHoldsTwoPictures();
    void dropForgetsTheHeldPicture();
    void otherCodecsAreParsedFromTheStart();

private:
    // Feeds packets one by one; returns what came out, packet by packet.
    QList<QByteArray> feed(PictureFraming& framing, const QList<QByteArray>& packets,
                           QList<int>* outAfter = nullptr);

    QTemporaryDir m_dir;
    Stream m_stream;
};

void tst_picture_framing::initTestCase()
{
    // The parser complains about pictures it is given without their start.
    av_log_set_level(AV_LOG_QUIET);
    // The pictures as FFmpeg's own parser cuts them: the reference.
    camera_sim::stream::StreamPattern pattern;
    pattern.width = 320;
    pattern.height = 240;
    pattern.seconds = 2;
    pattern.gop = 15;
    const QString file = m_dir.filePath("stream.ts");
    QString error;
    QVERIFY2(camera_sim::stream::makeTransportStream(file, pattern, &error), qPrintable(error));
    AVFormatContext* format = nullptr;
    QCOMPARE(avformat_open_input(&format, file.toUtf8().constData(), nullptr, nullptr), 0);
    QVERIFY(avformat_find_stream_info(format, nullptr) >= 0);
    const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    QVERIFY(video >= 0);
    m_stream.parameters = avcodec_parameters_alloc();
    avcodec_parameters_copy(m_stream.parameters, format->streams[video]->codecpar);
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == video)
            m_stream.pictures << bytesOf(*packet);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    QCOMPARE(m_stream.pictures.size(), 60);
}

QList<QByteArray> tst_picture_framing::feed(PictureFraming& framing, const QList<QByteArray>& packets,
                                            QList<int>* outAfter)
{
    QList<QByteArray> out;
    for (const QByteArray& bytes : packets) {
        std::vector<PacketPtr> ready;
        framing.push(packetOf(bytes), &ready);
        for (const PacketPtr& packet : ready)
            out << bytesOf(*packet);
        if (outAfter)
            *outAfter << out.size();
    }
    return out;
}

void tst_picture_framing::shapes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("startsPicture");
    QTest::addColumn<int>("pictureStarts");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("firstPictureAt");

    const QByteArray idr = unit(5);
    const QByteArray slice = unit(1);
    const QByteArray secondSlice = unit(1, 0x4c);  // first_mb_in_slice 1
    const QByteArray headers = unit(9, 0xf0, true) + unit(7, 0x64) + unit(8, 0xee) + unit(6, 0x05);

    QTest::newRow("key picture with its headers") << headers + idr << true << 1 << true << 0;
    QTest::newRow("picture of two slices") << slice + secondSlice << true << 1 << true << 0;
    QTest::newRow("picture alone, four-byte start code") << unit(1, 0x88, true) << true << 1 << true << 0;
    QTest::newRow("two pictures") << idr + slice << true << 2 << false << 0;
    QTest::newRow("second half of a picture") << secondSlice + unit(1, 0x26) << false << 0 << false << -1;
    QTest::newRow("rest of a picture, then the next with its headers")
        << secondSlice + headers + idr << false << 1 << false << int(secondSlice.size());
    QTest::newRow("tail of a unit before the first start code")
        << QByteArray::fromHex("a5c3") + slice << false << 1 << false << 2;
    QTest::newRow("headers without a picture") << headers << false << 0 << false << -1;
    QTest::newRow("end of sequence before the picture")
        << unit(10) + slice << false << 1 << false << int(unit(10).size());
    QTest::newRow("data partition B cannot begin a picture") << unit(3) << false << 0 << false << -1;
    QTest::newRow("empty") << QByteArray() << false << 0 << false << -1;
    QTest::newRow("start code cut off") << QByteArray::fromHex("000001") << false << 0 << false << -1;
}

void tst_picture_framing::shapes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, startsPicture);
    QFETCH(int, pictureStarts);
    QFETCH(bool, whole);
    QFETCH(int, firstPictureAt);
    const auto shape = h264Shape(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size());
    QCOMPARE(shape.startsPicture, startsPicture);
    QCOMPARE(shape.pictureStarts, pictureStarts);
    QCOMPARE(shape.wholePicture(), whole);
    QCOMPARE(shape.firstPictureAt, firstPictureAt);
}

void tst_picture_framing::trustsWholePicturesAfterChecking()
{
    const QList<QByteArray>& pictures = m_stream.pictures;
    for (const QByteArray& picture : pictures)
        QVERIFY(
            h264Shape(reinterpret_cast<const uint8_t*>(picture.constData()), picture.size()).wholePicture());

    PictureFraming framing(m_stream.parameters, kConfirmations);
    QCOMPARE(framing.mode(), PictureFraming::Checking);
    QList<int> outAfter;
    const QList<QByteArray> out = feed(framing, pictures, &outAfter);
    // Nothing is lost, changed or reordered.
    QCOMPARE(out, pictures);
    QCOMPARE(framing.mode(), PictureFraming::Whole);
    QVERIFY(framing.why().isEmpty());
    // While checking, each picture waits for the next one; once trusted, each
    // goes on the moment it arrives.
    for (int i = 0; i < kConfirmations; ++i)
        QCOMPARE(outAfter[i], i);
    for (int i = kConfirmations; i < pictures.size(); ++i)
        QCOMPARE(outAfter[i], i + 1);
}

void tst_picture_framing::parsesWhenAPictureComesInTwoPackets_data()
{
    QTest::addColumn<int>("wholeFirst");
    QTest::addColumn<bool>("trusted");
    // Split while checking: the held picture and everything after reach the
    // parser, nothing is lost.  Split once trusted: the first half has gone
    // to the decoder already; the parser starts at the next picture.
    QTest::newRow("while checking") << 3 << false;
    QTest::newRow("once trusted") << kConfirmations + 4 << true;
}

void tst_picture_framing::parsesWhenAPictureComesInTwoPackets()
{
    QFETCH(int, wholeFirst);
    QFETCH(bool, trusted);
    const QList<QByteArray>& pictures = m_stream.pictures;
    QList<QByteArray> packets = pictures.mid(0, wholeFirst);
    for (int i = wholeFirst; i < pictures.size(); ++i) {
        const QByteArray& picture = pictures[i];
        packets << picture.left(picture.size() / 2) << picture.mid(picture.size() / 2);
    }
    PictureFraming framing(m_stream.parameters, kConfirmations);
    const QList<QByteArray> out = feed(framing, packets);
    QCOMPARE(framing.mode(), PictureFraming::Parsing);
    QCOMPARE(framing.why(), QString("a picture came in two packets"));
    QCOMPARE(out.mid(0, wholeFirst), pictures.mid(0, wholeFirst));
    // The parser keeps the last picture until the next one would start.
    const QList<QByteArray> parsed = out.mid(wholeFirst);
    if (!trusted) {
        QCOMPARE(parsed, pictures.mid(wholeFirst, pictures.size() - wholeFirst - 1));
    } else {
        // The half already given out, then whole pictures again from the
        // next one on.
        QCOMPARE(parsed.value(0), pictures[wholeFirst].left(pictures[wholeFirst].size() / 2));
        QCOMPARE(parsed.mid(1), pictures.mid(wholeFirst + 1, pictures.size() - wholeFirst - 2));
    }
}

void tst_picture_framing::parsesWhenAPacketHoldsTwoPictures_data()
{
    QTest::addColumn<int>("wholeFirst");
    QTest::newRow("while checking") << 2;
    QTest::newRow("once trusted") << kConfirmations + 3;
}

void tst_picture_framing::parsesWhenAPacketHoldsTwoPictures()
{
    QFETCH(int, wholeFirst);
    const QList<QByteArray>& pictures = m_stream.pictures;
    QList<QByteArray> packets = pictures.mid(0, wholeFirst);
    for (int i = wholeFirst; i + 1 < pictures.size(); i += 2)
        packets << pictures[i] + pictures[i + 1];
    PictureFraming framing(m_stream.parameters, kConfirmations);
    const QList<QByteArray> out = feed(framing, packets);
    QCOMPARE(framing.mode(), PictureFraming::Parsing);
    QCOMPARE(framing.why(), QString("a packet held two pictures"));
    // Every picture comes out whole, one a packet, but the last, which the
    // parser keeps until the next one would start.
    const int expected = wholeFirst + 2 * ((pictures.size() - wholeFirst) / 2) - 1;
    QCOMPARE(out, pictures.mid(0, expected));
}

void tst_picture_framing::dropForgetsTheHeldPicture()
{
    const QList<QByteArray>& pictures = m_stream.pictures;
    PictureFraming framing(m_stream.parameters, kConfirmations);
    QCOMPARE(feed(framing, pictures.mid(0, 3)), pictures.mid(0, 2));
    framing.drop();
    // The held third picture is gone; checking goes on from the next.
    QCOMPARE(feed(framing, pictures.mid(10, 2)), pictures.mid(10, 1));
    QCOMPARE(framing.mode(), PictureFraming::Checking);
}

void tst_picture_framing::otherCodecsAreParsedFromTheStart()
{
    AVCodecParameters* parameters = avcodec_parameters_alloc();
    parameters->codec_type = AVMEDIA_TYPE_VIDEO;
    parameters->codec_id = AV_CODEC_ID_MPEG2VIDEO;
    PictureFraming framing(parameters, kConfirmations);
    QCOMPARE(framing.mode(), PictureFraming::Parsing);
    QVERIFY2(framing.why().contains("mpeg2video"), qPrintable(framing.why()));
    avcodec_parameters_free(&parameters);
}

QTEST_GUILESS_MAIN(tst_picture_framing)
#include "tst_picture_framing.moc"
