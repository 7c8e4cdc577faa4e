// Whole pictures from a transport stream without FFmpeg's parser.
//
// In a transport stream whose video packets carry no length, the demuxer
// knows that a PES packet has ended only when the next one starts.  FFmpeg's
// parser then holds each picture once more, until it sees the start of the
// next picture, which costs one more picture interval (33 ms at 30 pictures
// a second).  A camera's muxer writes one picture per PES packet, so the
// demuxer's packets can go to the decoder as they are, once it is sure that
// the stream is built that way.
//
// PictureFraming sits between the demuxer (opened with the parser left out)
// and the decoder:
//   Checking  it holds each packet until the next one arrives and confirms
//             that the held one is one whole picture (it starts a picture,
//             holds no second start, and the next packet starts the next
//             picture); after `confirmations` such packets in a row it
//   Whole     hands each packet on as it comes, still checking its shape;
//   Parsing   at the first packet that is not one whole picture (a picture
//             split over two packets, two pictures in one, a packet without
//             a picture) it runs FFmpeg's parser itself, for good.  The rest
//             of a picture whose first part already went to the decoder is
//             left out: the parser starts at the next picture.
// Streams of other codecs than H.264 are parsed from the start.
//
// Pure logic on packets, no threads: the read thread owns one per opening.
#pragma once

#include <QString>

#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace ombra::player {

struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;

// How an H.264 packet (Annex B byte stream) lies against picture boundaries.
struct H264Shape {
    bool startsPicture = false;  // its first unit belongs to a new picture
    int pictureStarts = 0;       // slices that begin a picture
    int firstPictureAt = -1;     // where the first picture that begins here begins
    bool wholePicture() const { return startsPicture && pictureStarts == 1; }
};
H264Shape h264Shape(const uint8_t* data, int size);

class PictureFraming {
public:
    enum Mode { Checking, Whole, Parsing };

    PictureFraming(const AVCodecParameters* stream, int confirmations);
    ~PictureFraming();
    PictureFraming(const PictureFraming&) = delete;
    PictureFraming& operator=(const PictureFraming&) = delete;

    // Takes one packet as the demuxer gave it and appends to *ready the
    // packets the decoder can take now, in order.
    void push(PacketPtr packet, std::vector<PacketPtr>* ready);
    // Forgets what it holds (the queues were flushed); the mode stays.
    void drop();

    Mode mode() const { return m_mode; }
    // Why it parses, once it does.
    QString why() const { return m_why; }

private:
    void startParsing(const QString& why);
    // Hands the packet's bytes from `from` on to the parser.
    void parse(const AVPacket& packet, std::vector<PacketPtr>* ready, int from = 0);

    const int m_confirmations;
    Mode m_mode = Checking;
    QString m_why;
    int m_confirmed = 0;
    PacketPtr m_held;
    AVCodecID m_codec = AV_CODEC_ID_NONE;
    AVCodecParserContext* m_parser = nullptr;
    AVCodecContext* m_parserContext = nullptr;
};

}  // namespace ombra::player
