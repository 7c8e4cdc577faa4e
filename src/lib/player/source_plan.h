// Turns the URL a screen asks to play into what FFmpeg opens: the mapped
// address, the protocols it may use and the options that tune it.  Pure
// logic, no sockets: the player asks for a plan, then opens it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace ombra::player {

struct SourcePlan {
    enum Kind {
        Refused,    // not opened at all; see errorCode and why
        UdpStream,  // MPEG transport stream pushed to our UDP port (live)
        HlsStream,  // HLS playlist over HTTP (live)
        HttpFile,   // a file on the camera's HTTP server
        LocalFile,  // a file below the board's paths
    };

    Kind kind = Refused;
    // A live stream: no length, no seeking, tuned for latency; while paused
    // it goes on decoding so that it resumes with a current picture.
    bool live = false;
    // Pushed by the source in real time (UDP): the reader never waits, and
    // pictures show as they are decoded.  Other sources are pulled and their
    // pictures paced by their time stamps.
    bool realtime = false;
    // The demuxer is opened without FFmpeg's parser, which would hold each
    // picture until the next one starts; the player checks that every packet
    // is one whole picture and parses the stream itself when not
    // (PictureFraming).
    bool unparsed = false;
    QString requested;  // the URL as the screen gave it
    QString url;        // what FFmpeg opens
    // The only protocols FFmpeg may use for this source, nested opens (HLS
    // segments) included.
    QByteArray protocolWhitelist;
    // Options for opening the source (format, protocol and demuxer options).
    QList<QPair<QByteArray, QByteArray>> formatOptions;
    // Options for the video decoder.
    QList<QPair<QByteArray, QByteArray>> codecOptions;

    int errorCode = 0;  // a PlayerError code when refused
    QString why;

    bool ok() const { return kind != Refused; }
};

// The plan for a URL.  Camera URLs ("http://10.5.5.9:8080/...",
// "udp://10.5.5.9:8554") go through platform::mapCameraUrl; the UDP stream
// is received on platform::localPort() of its port; an absolute path is a
// board path resolved through platform::path().  Everything else is refused.
SourcePlan planSource(const QString& url);

// The URL a nested open (an HLS segment or playlist) really goes to, or an
// empty text when it is refused.  Camera addresses are mapped as above.
QString mapNestedUrl(const QString& url);

}  // namespace ombra::player
