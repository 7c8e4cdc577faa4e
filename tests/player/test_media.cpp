#include "test_media.h"

#include "stream_assets.h"
#include "test_root.h"
#include "udp_ts_sender.h"

#include <QHostAddress>

using camera_sim::stream::runFfmpeg;
using camera_sim::stream::StreamPattern;

bool TestMedia::make(QString* error)
{
    if (!dir.isValid()) {
        *error = "no temporary folder";
        return false;
    }
    StreamPattern pattern;
    pattern.width = 320;
    pattern.height = 240;
    pattern.seconds = 6;
    pattern.gop = 15;
    stream = dir.filePath("stream.ts");
    if (!camera_sim::stream::makeTransportStream(stream, pattern, error))
        return false;

    headerless = dir.filePath("headerless.ts");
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
    if (!runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "1", "-c:a", "aac",
                    "-f", "mp4", soundOnly},
                   error))
        return false;

    twoColours = dir.filePath("colours.mp4");
    return runFfmpeg(
        {"-f", "lavfi", "-i",
         "color=c=red:size=320x240:rate=30,drawbox=x=0:y=120:w=320:h=120:color=blue:t=fill", "-t", "2",
         "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-f", "mp4", twoColours},
        error);
}

int averageSample(const ombra::player::VideoFrame& frame, int plane, int x, int y, int width, int height)
{
    if (!frame.isValid() || width <= 0 || height <= 0)
        return -1;
    const uchar* bits = frame.bits(plane);
    const int stride = frame.bytesPerLine(plane);
    long sum = 0;
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            sum += bits[row * stride + column];
    return int(sum / (long(width) * height));
}

QString sendLooped(camera_sim::stream::UdpTsSender& sender, const QString& tsFile, quint16 port)
{
    QString error;
    if (!sender.load(tsFile, &error) || !sender.start(QHostAddress::LocalHost, port, true, &error))
        return error.isEmpty() ? QStringLiteral("the sender did not start") : error;
    return QString();
}

quint16 pointCameraPreview(quint16 httpPort)
{
    const quint16 local = freeUdpPort();
    QHash<quint16, quint16> camera{{8554, freeUdpPort()}};
    if (httpPort)
        camera.insert(8080, httpPort);
    TestRoot::pointCamera(camera, {{8554, local}});
    return local;
}
