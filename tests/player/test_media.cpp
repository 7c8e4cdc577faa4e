/*
 * Builds the media the player tests read, in a temporary folder that lasts as long as the
 * TestMedia object, mostly by running the ffmpeg program, and also provides helpers those tests
 * share. The helpers rewrite a transport stream so that two pictures share one PES packet, average
 * a picture's samples, start a looping UDP sender, and point the simulated camera's preview at a
 * free local port. Each step reports its failure through the caller's error text and returns
 * false.
 */
#include "test_media.h"

#include "stream_assets.h"
#include "test_root.h"
#include "udp_ts_sender.h"

#include <QFile>
#include <QHostAddress>

using camera_sim::stream::runFfmpeg;
using camera_sim::stream::StreamPattern;

// Steps run in order and stop at the first failure, leaving the callee's message in `error`. The
// later files get no path of their own when an earlier step fails.
bool TestMedia::make(QString* error)
{
    if (!dir.isValid()) {
        *error = "no temporary folder";
        return false;
    }
    // One pattern serves both generated videos: the transport stream uses it as set here, and the
    // clip reuses it with fewer seconds and sound, keeping 320x240 and a group of 15 pictures.
    StreamPattern pattern;
    pattern.width = 320;
    pattern.height = 240;
    pattern.seconds = 6;
    pattern.gop = 15;
    stream = dir.filePath("stream.ts");
    if (!camera_sim::stream::makeTransportStream(stream, pattern, error))
        return false;

    joined = dir.filePath("joined.ts");
    if (!joinPictures(stream, joined, error))
        return false;

    headerless = dir.filePath("headerless.ts");
    // Removes NAL unit types 7 and 8 (SPS and PPS) while copying the streams unchanged.
    if (!runFfmpeg({"-i", stream, "-c", "copy", "-bsf:v", "filter_units=remove_types=7|8", "-f", "mpegts",
                    headerless},
                   error))
        return false;

    pattern.seconds = 4;
    pattern.audio = true;
    clip = dir.filePath("GOPR0001.LRV");
    if (!camera_sim::stream::makeLrvVideo(clip, pattern, error))
        return false;

    soundOnly = dir.filePath("sound.mp4");
    // One second of a 440 Hz sine tone in AAC, with no video stream.
    if (!runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "1", "-c:a", "aac",
                    "-f", "mp4", soundOnly},
                   error))
        return false;

    twoColours = dir.filePath("colours.mp4");
    // The drawbox fills rows 120 to 239 of the red picture with blue, so the top half is red and
    // the bottom half blue.
    return runFfmpeg(
        {"-f", "lavfi", "-i",
         "color=c=red:size=320x240:rate=30,drawbox=x=0:y=120:w=320:h=120:color=blue:t=fill", "-t", "2",
         "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-f", "mp4", twoColours},
        error);
}

bool joinPictures(const QString& from, const QString& to, QString* error)
{
    constexpr int kPacket = 188;
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        *error = QString("cannot copy %1 to %2").arg(from, to);
        return false;
    }
    const QByteArray data = in.readAll();
    int starts = 0;
    // A trailing piece shorter than one packet is dropped.
    for (int at = 0; at + kPacket <= data.size(); at += kPacket) {
        QByteArray packet = data.mid(at, kPacket);
        auto byte = [&](int i) { return quint8(packet.at(i)); };
        const bool unitStart = byte(1) & 0x40;
        const int control = (byte(3) >> 4) & 3;
        // The payload follows the 4-byte header and, when the adaptation field is present, its
        // length byte and body.
        const int payload = 4 + ((control & 2) ? 1 + byte(4) : 0);
        const bool videoPes = unitStart && (control & 1) && payload + 9 <= kPacket && byte(payload) == 0 &&
                              byte(payload + 1) == 0 && byte(payload + 2) == 1 &&
                              (byte(payload + 3) & 0xf0) == 0xe0;
        // Only even-numbered video PES starts are rewritten: the 2nd, 4th and so on. Each one
        // loses its PES header, so its data runs on from the odd-numbered one before it.
        if (videoPes && ++starts % 2 == 0) {
            // This PES packet's data continues the one before: drop its
            // header and the unit-start flag, and fill the packet up with
            // stuffing in its adaptation field.
            const int header = 9 + byte(payload + 8);
            const QByteArray rest = packet.mid(payload + header);
            QByteArray field = (control & 2) ? packet.mid(5, byte(4)) : QByteArray();
            // Example: no adaptation field and a PES header of 9+5=14 bytes leave rest = 188-4-14
            // = 170, so room = 13. The field becomes one flags byte and 12 stuffing bytes, and
            // 4+1+13+170 = 188.
            const int room = kPacket - 4 - 1 - rest.size();  // for the field after its length byte
            if (field.isEmpty() && room > 0)
                field.append(char(0));  // the field's flags
            field.append(QByteArray(room - field.size(), char(0xff)));
            packet = packet.left(4) + char(field.size()) + field + rest;
            // Clearing the unit-start flag and setting both adaptation-field-control bits marks
            // the packet as continuation payload that now carries an adaptation field.
            packet[1] = char(byte(1) & ~0x40);
            packet[3] = char(byte(3) | 0x30);
        }
        out.write(packet);
    }
    // Fewer than two starts means nothing was joined. The output file has still been written.
    if (starts < 2) {
        *error = QString("%1 holds no video to join").arg(from);
        return false;
    }
    return true;
}

int averageSample(const ombra::player::VideoFrame& frame, int plane, int x, int y, int width, int height)
{
    // Returns -1 for an invalid frame or an empty rectangle.
    if (!frame.isValid() || width <= 0 || height <= 0)
        return -1;
    const uchar* bits = frame.bits(plane);
    const int stride = frame.bytesPerLine(plane);
    long sum = 0;
    // Rows are stepped by the plane's stride, not by its width. The division truncates: samples
    // 10, 10, 10 and 11 give 41/4 = 10.
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            sum += bits[row * stride + column];
    return int(sum / (long(width) * height));
}

QString sendLooped(camera_sim::stream::UdpTsSender& sender, const QString& tsFile, quint16 port)
{
    QString error;
    // Some failures leave no text, so a fixed message is returned and an empty result always means
    // success.
    if (!sender.load(tsFile, &error) || !sender.start(QHostAddress::LocalHost, port, true, &error))
        return error.isEmpty() ? QStringLiteral("the sender did not start") : error;
    return QString();
}

quint16 pointCameraPreview(quint16 httpPort)
{
    // Two free ports are drawn: this one is returned for receiving, and the other goes into the
    // camera's own map for 8554.
    const quint16 local = freeUdpPort();
    QHash<quint16, quint16> camera{{8554, freeUdpPort()}};
    if (httpPort)
        camera.insert(8080, httpPort);
    TestRoot::pointCamera(camera, {{8554, local}});
    return local;
}
