#include "picture_framing.h"

#include <cstring>

namespace ombra::player {

namespace {

// NAL unit types of H.264 (ITU-T H.264, table 7-1).
enum NalType {
    SliceNonIdr = 1,
    SlicePartitionA = 2,
    SlicePartitionB = 3,
    SlicePartitionC = 4,
    SliceIdr = 5,
    Sei = 6,
    Sps = 7,
    Pps = 8,
    AccessUnitDelimiter = 9,
    SpsExtension = 13,
    PrefixNal = 14,
    SubsetSps = 15,
};

bool isSlice(int type)
{
    return type >= SliceNonIdr && type <= SliceIdr;
}

// Units that may come before the first slice of a picture.
bool mayLeadPicture(int type)
{
    return type == Sei || type == Sps || type == Pps || type == AccessUnitDelimiter || type == SpsExtension ||
           type == PrefixNal || type == SubsetSps;
}

// The offset of the first byte after the next start code (00 00 01) at or
// after `from`, or -1.
int nextUnit(const uint8_t* data, int size, int from)
{
    int at = from + 2;
    while (at < size) {
        const void* one = std::memchr(data + at, 1, size_t(size - at));
        if (!one)
            return -1;
        at = int(static_cast<const uint8_t*>(one) - data);
        if (data[at - 1] == 0 && data[at - 2] == 0)
            return at + 1;
        ++at;
    }
    return -1;
}

}  // namespace

H264Shape h264Shape(const uint8_t* data, int size)
{
    H264Shape shape;
    // A picture's packet begins with a start code; anything before the first
    // one is the tail of a unit that began in an earlier packet.
    const bool alignedStart =
        size >= 4 && data[0] == 0 && data[1] == 0 && (data[2] == 1 || (data[2] == 0 && data[3] == 1));
    bool seenSlice = false;
    bool leadOk = alignedStart;
    int leadAt = -1;  // the first unit since the last slice that may lead a picture
    for (int unit = nextUnit(data, size, 0); unit >= 0 && unit < size; unit = nextUnit(data, size, unit)) {
        const int type = data[unit] & 0x1f;
        // The start code, with the zero byte of a four-byte one.
        const int startCode = unit >= 4 && data[unit - 4] == 0 ? unit - 4 : unit - 3;
        if (!isSlice(type)) {
            if (!seenSlice && !mayLeadPicture(type))
                leadOk = false;
            if (mayLeadPicture(type) && leadAt < 0)
                leadAt = startCode;
            continue;
        }
        // first_mb_in_slice is the slice header's first field, an
        // Exp-Golomb number: 0 (a slice that begins a picture) is the single
        // bit 1.  Partitions B and C carry no such field: they continue one.
        const bool begins =
            type != SlicePartitionB && type != SlicePartitionC && unit + 1 < size && (data[unit + 1] & 0x80);
        if (begins && ++shape.pictureStarts == 1)
            shape.firstPictureAt = leadAt >= 0 ? leadAt : startCode;
        if (!seenSlice)
            shape.startsPicture = leadOk && begins;
        seenSlice = true;
        leadAt = -1;
    }
    return shape;
}

PictureFraming::PictureFraming(const AVCodecParameters* stream, int confirmations)
    : m_confirmations(confirmations), m_codec(stream->codec_id)
{
    if (m_codec != AV_CODEC_ID_H264)
        startParsing(QString("the video is not H.264 (%1)").arg(avcodec_get_name(m_codec)));
}

PictureFraming::~PictureFraming()
{
    if (m_parser)
        av_parser_close(m_parser);
    avcodec_free_context(&m_parserContext);
}

void PictureFraming::drop()
{
    m_held.reset();
    if (m_parser) {
        // The parser's buffered bytes belong to the dropped data too.
        av_parser_close(m_parser);
        m_parser = av_parser_init(m_codec);
    }
}

void PictureFraming::startParsing(const QString& why)
{
    m_mode = Parsing;
    m_why = why;
    m_parser = av_parser_init(m_codec);
    // The parser notes what it finds in a context of its own, never in the
    // decoder's.
    m_parserContext = avcodec_alloc_context3(nullptr);
    if (m_parserContext)
        m_parserContext->codec_id = m_codec;
}

void PictureFraming::push(PacketPtr packet, std::vector<PacketPtr>* ready)
{
    if (m_mode == Parsing) {
        parse(*packet, ready);
        return;
    }
    const H264Shape shape = h264Shape(packet->data, packet->size);
    if (m_mode == Whole) {
        if (shape.wholePicture()) {
            ready->push_back(std::move(packet));
            return;
        }
        if (shape.startsPicture) {
            startParsing("a packet held two pictures");
            parse(*packet, ready);
        } else {
            // The picture this packet continues has gone to the decoder.
            startParsing("a picture came in two packets");
            if (shape.firstPictureAt >= 0)
                parse(*packet, ready, shape.firstPictureAt);
        }
        return;
    }

    // Checking: the held packet is one whole picture if it looked like one and
    // this one starts the next picture.
    if (m_held) {
        if (!shape.startsPicture) {
            startParsing("a picture came in two packets");
            parse(*m_held, ready);
            m_held.reset();
            parse(*packet, ready);
            return;
        }
        ready->push_back(std::move(m_held));
        ++m_confirmed;
    }
    if (!shape.wholePicture()) {
        startParsing(shape.startsPicture ? "a packet held two pictures" : "a packet began inside a picture");
        if (shape.firstPictureAt >= 0)
            parse(*packet, ready, shape.firstPictureAt);
        return;
    }
    if (m_confirmed >= m_confirmations) {
        m_mode = Whole;
        ready->push_back(std::move(packet));
        return;
    }
    m_held = std::move(packet);
}

void PictureFraming::parse(const AVPacket& packet, std::vector<PacketPtr>* ready, int from)
{
    if (!m_parser || !m_parserContext) {
        // No parser for this codec: the packets are all there is.  (Only
        // H.264 is ever cut short, and it has a parser.)
        PacketPtr copy(av_packet_clone(&packet));
        if (copy)
            ready->push_back(std::move(copy));
        return;
    }
    const uint8_t* data = packet.data + from;
    int size = packet.size - from;
    int64_t pts = packet.pts;
    int64_t dts = packet.dts;
    // The parser keeps the end of the data until the next picture starts
    // (an empty call would tell it that the stream has ended).
    while (size > 0) {
        uint8_t* out = nullptr;
        int outSize = 0;
        const int used =
            av_parser_parse2(m_parser, m_parserContext, &out, &outSize, data, size, pts, dts, packet.pos);
        if (used < 0)
            break;
        // The time stamps go with the first bytes only, as in libavformat.
        pts = dts = AV_NOPTS_VALUE;
        data += used;
        size -= used;
        if (outSize > 0) {
            PacketPtr picture(av_packet_alloc());
            if (picture && av_new_packet(picture.get(), outSize) == 0) {
                std::memcpy(picture->data, out, size_t(outSize));
                picture->pts = m_parser->pts;
                picture->dts = m_parser->dts;
                picture->stream_index = packet.stream_index;
                if (m_parser->key_frame == 1)
                    picture->flags |= AV_PKT_FLAG_KEY;
                ready->push_back(std::move(picture));
            }
        }
        if (used == 0 && outSize == 0)
            break;
    }
}

}  // namespace ombra::player
