// Media for the player's tests, made once per test program with the ffmpeg
// program, and a frame sink that records what the player delivers.
#pragma once

#include "player_types.h"

#include <QString>
#include <QTemporaryDir>
#include <QVector>

namespace camera_sim::stream {
class UdpTsSender;
}

struct TestMedia {
    QTemporaryDir dir;
    QString stream;      // H.264 transport stream, 320x240, 30 fps, 6 s
    QString joined;      // the same with every two pictures in one PES packet
    QString headerless;  // the same without parameter sets: never decodes
    QString clip;        // ".LRV"-like MP4 with sound, 320x240, 30 fps, 4 s
    QString soundOnly;   // an MP4 without video
    QString twoColours;  // 2 s of red above blue, 320x240

    bool make(QString* error);
};

class RecordingSink : public ombra::player::FrameSink {
public:
    void receiveFrame(const ombra::player::VideoFrame& frame) override
    {
        ++count;
        last = frame;
        timestamps.append(frame.timestamp());
    }

    int count = 0;
    ombra::player::VideoFrame last;
    QVector<qint64> timestamps;
};

// Points the camera at 127.0.0.1 with its HTTP port 8080 on httpPort (0:
// left alone) and the preview's UDP port 8554 received on a free local port,
// which it returns.  The TestRoot must exist already.
quint16 pointCameraPreview(quint16 httpPort = 0);

// Loads a transport stream into the sender and sends it without end to the
// preview port on 127.0.0.1, as a streaming camera does.  Returns why it
// could not, or an empty text.
QString sendLooped(camera_sim::stream::UdpTsSender& sender, const QString& tsFile, quint16 port);

// Copies a transport stream, joining every second video PES packet to the
// one before it, so that each PES packet carries two pictures (as a muxer
// that does not cut at pictures would send them).
bool joinPictures(const QString& from, const QString& to, QString* error);

// The average of a plane's samples in a rectangle of the picture.
int averageSample(const ombra::player::VideoFrame& frame, int plane, int x, int y, int width, int height);
