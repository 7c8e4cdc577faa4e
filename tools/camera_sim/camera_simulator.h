// A camera of one chosen model on a loopback address: an HTTP server for
// each of its TCP ports, its wake-on-LAN port, one shared state, one clock
// and one log of everything received.  Ports are chosen by the caller or
// picked free and reported, so several simulators and tests run side by
// side without root.
//
// Features on further ports (media, live stream, pairing) add their own
// server with addHttpServer() or register routes on an existing one with
// httpServer(port)->addRoute(), from their own files.
//
// The control calls (state(), clock(), log(), faults) are thread-safe; the
// servers themselves run in the thread the simulator lives in, whose event
// loop must run (see SimulatorThread for a simulator in a thread of its own).
#pragma once

#include "camera_state.h"
#include "fault.h"
#include "pairing_service.h"
#include "request_log.h"
#include "sim_clock.h"

#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QString>
#include <memory>

class QThread;

namespace camera_sim {

class HttpServer;
class KeepAliveListener;
class LiveStreams;
class MediaCard;
class StreamControl;
class WakeListener;

struct SimOptions {
    QString model = QStringLiteral("GOPRO4 BLACK");
    QString firmware;  // empty: the model's default
    QString password;  // HERO3 camera password (every request carries it after "?t=")
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);  // must be a loopback address
    quint16 httpPort = 0;    // serves the camera's port 80; 0 picks a free port
    quint16 webPort = 0;     // the camera's port 8080
    quint16 wakePort = 0;    // the camera's UDP port 9
    bool poweredOn = true;   // false: HERO3 camera off, HERO4 asleep
    QByteArray wakeAddress;  // six bytes; empty: any magic packet wakes the camera
    // HERO4: the camera's UDP port 8554 (live-stream keep-alive).
    quint16 keepAlivePort = 0;
    // HERO4: the pairing server on the camera's port 443.  Off unless asked
    // for: its certificate is made with the openssl program.
    PairingTls pairing = PairingTls::Off;
    quint16 pairingPort = 0;
    // The live picture (HLS on port 8080 for a HERO3, a transport stream over
    // UDP for a HERO4).  Off unless asked for: it is made with the ffmpeg
    // program when the simulator starts.
    bool liveStreams = false;
    // Where a HERO4 sends its stream: the remote's UDP port 8554 on the
    // simulator's address.
    quint16 streamPort = 8554;
};

class CameraSimulator : public QObject {
    Q_OBJECT

public:
    static constexpr int kHttpPort = 80;
    static constexpr int kWebPort = 8080;
    static constexpr int kWakePort = 9;
    static constexpr int kKeepAlivePort = 8554;
    static constexpr int kPairingPort = 443;

    explicit CameraSimulator(const SimOptions& options = SimOptions(), QObject* parent = nullptr);
    ~CameraSimulator() override;

    // Opens every port.  False (with the reason) for an unknown model, a
    // non-loopback address or a port that cannot be opened.
    bool start(QString* error = nullptr);
    void stop();
    bool isRunning() const { return m_running; }

    const ModelInfo& model() const { return *m_model; }
    CameraState* state() const { return m_state; }
    SimClock* clock() const { return m_clock.get(); }
    RequestLog* log() const { return m_log; }
    // The card the media server shows (thread-safe like state()).
    MediaCard* mediaCard() const { return m_media; }
    // HERO4 only (nullptr otherwise): the live-stream control on port 8080,
    // the keep-alive port, and pairing with network renaming.
    StreamControl* streamControl() const { return m_streamControl; }
    KeepAliveListener* keepAliveListener() const { return m_keepAlive; }
    PairingService* pairing() const { return m_pairing; }
    // The live picture, when SimOptions::liveStreams asked for it.
    LiveStreams* liveStreams() const { return m_liveStreams; }
    QHostAddress address() const { return m_options.address; }

    // The server of one of the camera's TCP ports, or nullptr.
    HttpServer* httpServer(int cameraPort) const;
    // Adds and starts a server for another TCP port of the camera.
    HttpServer* addHttpServer(int cameraPort, quint16 localPort = 0, QString* error = nullptr);
    // Records where a port served by other code (a UDP stream, a TLS
    // server) is listening, so that ports() and portMap() report it.
    void setPort(int cameraPort, quint16 localPort);

    // Camera port -> local port.
    quint16 port(int cameraPort) const;
    QMap<int, quint16> ports() const;
    // The camera ports in the order they were opened (80, 8080, 9, then
    // whatever was added).
    QList<int> cameraPorts() const;
    // "80=34567,8080=34568,9=34569": the value for OMBRA_CAMERA_PORTS.
    QString portMap() const;

    // What arrived on one camera port, with the exact bytes.
    QList<ReceivedRequest> requests(int cameraPort) const;

    void injectFault(int cameraPort, const Fault& fault);
    void clearFaults();

signals:
    void requestReceived(const camera_sim::ReceivedRequest& request);
    void wakePacket(bool valid);

private:
    SimOptions m_options;
    const ModelInfo* m_model;
    bool m_modelKnown;
    std::unique_ptr<SimClock> m_clock;
    RequestLog* m_log;
    CameraState* m_state;
    MediaCard* m_media;
    QMap<int, HttpServer*> m_servers;
    WakeListener* m_wake = nullptr;
    StreamControl* m_streamControl = nullptr;
    KeepAliveListener* m_keepAlive = nullptr;
    PairingService* m_pairing = nullptr;
    LiveStreams* m_liveStreams = nullptr;
    QMap<int, quint16> m_ports;
    QList<int> m_portOrder;
    bool m_running = false;
};

// A simulator in a thread of its own, for tests whose client blocks (e.g.
// QTcpSocket::waitForReadyRead) in the test's thread.  Its control calls are
// thread-safe; everything else of the simulator belongs to its thread.
class SimulatorThread {
public:
    explicit SimulatorThread(const SimOptions& options = SimOptions());
    ~SimulatorThread();
    SimulatorThread(const SimulatorThread&) = delete;
    SimulatorThread& operator=(const SimulatorThread&) = delete;

    bool start(QString* error = nullptr);
    void stop();
    CameraSimulator* simulator() const { return m_sim; }

private:
    SimOptions m_options;
    QThread* m_thread = nullptr;
    CameraSimulator* m_sim = nullptr;
};

}  // namespace camera_sim
