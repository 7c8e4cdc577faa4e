// The HERO4's live-stream control on port 8080: the requests that restart
// or stop the camera's preview stream, in each firmware's form.
//
//   GET /gp/gpExec?p1=gpStreamA9&c1=restart|stop                older firmware
//   GET /gp/gpControl/execute?p1=gpStream&c1=restart|stop       newer firmware
//   GET /gp/gpControl/execute?p1=gpStream&a1=proto_v2&c1=restart
//   GET //gp/gpControl/execute?p1=gpStream&c1=stop              the Session
//   GET /gp/gpExec?p1=gpTsFeeder&...&c1=X&p2=gpStream&...&c2=X  feeder and stream
//
// Each is answered "200 OK" with an empty JSON object (500 while the camera
// sleeps, 400 for a request it does not know) and sets the camera's
// live-stream status (item 32) to 1 on a restart and 0 on a stop.  The
// requests themselves are in the simulator's request log.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>

namespace camera_sim {

class CameraState;
class HttpServer;
struct HttpRequest;
struct HttpResponse;

class StreamControl : public QObject {
    Q_OBJECT

public:
    // The camera's status item that tells whether it streams.
    static constexpr int kStreamStatusItem = 32;

    explicit StreamControl(CameraState* state, QObject* parent = nullptr);

    // Registers the routes on the camera's port-8080 server.
    void install(HttpServer* web);

    // Thread-safe.
    bool isStreaming() const;
    int restarts() const;
    int stops() const;
    // The form of the last request taken: "gpStreamA9", "gpStream",
    // "proto_v2" or "gpTsFeeder"; empty before any.
    QByteArray lastForm() const;

signals:
    // The camera was asked to start (true) or stop (false) its stream.
    void streamRequested(bool running);

private:
    HttpResponse handle(const HttpRequest& request);
    void take(bool restart, const QByteArray& form);

    CameraState* m_state;
    mutable QMutex m_mutex;
    bool m_streaming = false;
    int m_restarts = 0;
    int m_stops = 0;
    QByteArray m_lastForm;
};

}  // namespace camera_sim
