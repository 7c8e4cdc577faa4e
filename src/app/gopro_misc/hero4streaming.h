// The live-stream control: asks a HERO4 camera to restart or stop its live
// stream (one plain HTTP request to the camera's port 8080) and, while the
// stream is wanted, sends the camera a keep-alive datagram to UDP 8554 every
// 3000 ms.  In remote_ui_b it also sends the preview command of a HERO3+
// camera with newer firmware straight to port 80.
//
// Named streaming_hero4 in remote_ui_a and hero4streaming in remote_ui_b.
//
// Every request is one self-contained exchange on a fresh connection: the
// call connects, writes, waits for the first reply bytes and closes, so it
// blocks the calling (GUI) thread for up to a few waits of 3000 ms.  The
// wait for the reply is judged by a steady clock, in short slices, so that
// a camera whose answer is late is measured by that clock alone.  The
// camera's reply is logged, never examined.  There is only one keep-alive
// timer: starting the stream again leaves a running timer (and its phase)
// alone.
#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QTcpSocket;
class QTimer;
class QUdpSocket;

#if defined(OMBRA_VARIANT_A)
#define OMBRA_STREAM_CONTROL streaming_hero4
#else
#define OMBRA_STREAM_CONTROL hero4streaming
#endif

class OMBRA_STREAM_CONTROL : public QObject {
    Q_OBJECT

public:
    static constexpr int kKeepAliveMs = 3000;
    static constexpr int kWaitMs = 3000;
    // The datagram that keeps the camera streaming (no terminator).
    static const QByteArray kKeepAlive;

    explicit OMBRA_STREAM_CONTROL(QObject* parent = nullptr);
    ~OMBRA_STREAM_CONTROL() override;

    // Restarts the camera's live stream and makes sure the keep-alive runs.
    void startStreaming();
    // Stops the keep-alive, then the camera's live stream.
    void stopStreaming();
#if defined(OMBRA_VARIANT_A)
    // Restarts the camera's transport-stream feeder and stream together.
    void startStreaming2();
#else
    // Sends a HERO3+ camera's own preview command (the "PREVIEW" request
    // URL) to port 80; the keep-alive is not started.
    void startStreaming2(QString url);
#endif
    // Stops the camera's transport-stream feeder and stream together.
    void stopStreaming2();
    // The camera's live-stream state (status 32) with the preview decision:
    // bit 0 is set when no live preview is possible (preview == 0).
    void setHero4streamEnable(int streamState, int preview);

    // The request texts the current flags choose.
    QByteArray startRequest() const;
    QByteArray stopRequest() const;
#if !defined(OMBRA_VARIANT_A)
    // "GET " + the URL from its first "/camera" on (the whole URL when it
    // holds none) + " HTTP/1.0" and the empty line.
    static QByteArray previewRequest(const QString& url);
#endif

    int streamEnable() const
    {
        return m_stream_enable;
    }
    // The keep-alive timer, for tests (one per object, never replaced).
    QTimer* keepAliveTimer() const
    {
        return m_keepalive_timer;
    }

    // The camera takes the newer stream requests ("gpStream" instead of
    // "gpStreamA9"); written by the camera identification.
    int m_gpstream = 0;
    // The camera takes the Session's stream request; tested before
    // m_gpstream.  Written by the camera identification.
    bool m_proto_v2 = false;

public slots:
    // The same as startStreaming().
    void restartStreaming();
    // Sends one keep-alive datagram.
    void slot_timeout();
    void connected();
    void disconnected();
    void bytesWritten(qint64 bytes);
    void readyRead();
    void error(QAbstractSocket::SocketError socketError);

private:
    friend class StreamControlTestAccess;

    // The wait for the reply looks at the clock at least this often.
    static constexpr int kWaitSliceMs = 50;

    // One request on a fresh connection to the camera's port.  False when
    // the connection did not come up (nothing was written).
    bool exchange(const QByteArray& request, quint16 cameraPort, QByteArray* reply = nullptr);
    // Closes the control connection, waiting for a connected one to close.
    void closeConnection();

    QTcpSocket* m_socket;
    QUdpSocket* m_udp_socket;
    QTimer* m_keepalive_timer;
    // Milliseconds on a steady clock; tests put in a clock of their own.
    std::function<qint64()> m_clock;
    int m_stream_enable = 0;
};
