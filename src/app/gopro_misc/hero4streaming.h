// The live-stream control: asks a HERO4 camera to start or stop its live
// stream and keeps it alive while it is wanted; in remote_ui_b it also sends
// the preview command of a HERO3+ camera with newer firmware.
//
// Named streaming_hero4 in remote_ui_a and hero4streaming in remote_ui_b.
// This class currently only takes the calls; the requests and the keep-alive
// come with the stream control itself.
#pragma once

#include <QObject>
#include <QString>

#if defined(OMBRA_VARIANT_A)
#define OMBRA_STREAM_CONTROL streaming_hero4
#else
#define OMBRA_STREAM_CONTROL hero4streaming
#endif

class OMBRA_STREAM_CONTROL : public QObject {
    Q_OBJECT

public:
    explicit OMBRA_STREAM_CONTROL(QObject* parent = nullptr);
    ~OMBRA_STREAM_CONTROL() override;

    // Restarts the camera's live stream and keeps it alive.
    void startStreaming();
    // Stops the keep-alive and the camera's live stream.
    void stopStreaming();
#if !defined(OMBRA_VARIANT_A)
    // Sends a HERO3+ camera's own preview command (the "PREVIEW" request).
    void startStreaming2(QString url);
#endif

    // The camera takes the newer stream requests.
    int m_gpstream = 0;
    // The camera takes the Session's stream request.
    bool m_proto_v2 = false;
};
