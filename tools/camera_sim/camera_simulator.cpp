/*
 * Builds one simulated camera and runs its network side. The constructor makes the shared clock,
 * request log, state and media card. start() then opens the HTTP servers, the UDP listeners and
 * any optional services on the loopback address, in a fixed order, and stops everything again on
 * the first failure. Each opened port goes into a camera-port to local-port map and an
 * insertion-order list, which portMap() joins into text. SimulatorThread runs one simulator on its
 * own QThread, creating, starting and deleting it through blocking queued calls so that its
 * objects live and die in that thread.
 */
#include "camera_simulator.h"

#include "hero3_service.h"
#include "hero4_service.h"
#include "http_server.h"
#include "keepalive_listener.h"
#include "live_streams.h"
#include "media_card.h"
#include "media_service.h"
#include "stream_control_service.h"
#include "wake_listener.h"

#include <QStringList>
#include <QThread>

namespace camera_sim {

// m_modelKnown is initialised from m_model, so it depends on m_model being declared before it in
// the class.
CameraSimulator::CameraSimulator(const SimOptions& options, QObject* parent)
    : QObject(parent),
      m_options(options),
      m_model(findModel(options.model)),
      m_modelKnown(m_model != nullptr),
      m_clock(std::make_unique<SimClock>()),
      m_log(new RequestLog(this))
{
    // An unknown model falls back to the default options' model so that m_state and m_media can
    // still be built; m_modelKnown was taken before this, so start() still refuses.
    if (!m_model)
        m_model = findModel(SimOptions().model);
    m_state = new CameraState(*m_model, m_clock.get(), this);
    // An empty firmware keeps the model's default firmware name set by CameraState.
    if (!options.firmware.isEmpty())
        m_state->setFirmware(options.firmware);
    m_state->setPassword(options.password);
    m_state->setPoweredOn(options.poweredOn);
    m_media = new MediaCard(m_state, this);
    // Every request the log records is re-emitted as this object's requestReceived signal.
    connect(m_log, &RequestLog::received, this, &CameraSimulator::requestReceived);
}

CameraSimulator::~CameraSimulator()
{
    stop();
}

bool CameraSimulator::start(QString* error)
{
    // Records the reason and tears down whatever was opened so far, so a failed start leaves no
    // port open and m_running false.
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        stop();
        return false;
    };
    // A second start on a running simulator changes nothing.
    if (m_running)
        return true;
    if (!m_modelKnown) {
        return fail(QStringLiteral("unknown model \"%1\"; one of: %2")
                        .arg(m_options.model, modelTexts().join(QStringLiteral(", "))));
    }
    // These checks run before any port is opened.
    if (!m_options.address.isLoopback())
        return fail(QStringLiteral("%1 is not a loopback address").arg(m_options.address.toString()));
    if (!m_options.wakeAddress.isEmpty() && m_options.wakeAddress.size() != 6)
        return fail(QStringLiteral("the wake-on-LAN address must have six bytes"));

    QString why;
    // Opening 80, then 8080, then UDP 9 fixes the first entries of m_portOrder and so of
    // portMap().
    HttpServer* http = addHttpServer(kHttpPort, m_options.httpPort, &why);
    if (!http)
        return fail(QStringLiteral("port %1: %2").arg(m_options.httpPort).arg(why));
    HttpServer* web = addHttpServer(kWebPort, m_options.webPort, &why);
    if (!web)
        return fail(QStringLiteral("port %1: %2").arg(m_options.webPort).arg(why));
    // The HERO3 routes go on both servers for every model; a HERO4 gets its own routes added on
    // port 80 as well.
    installHero3Service(m_state, http, web);
    if (m_model->family == Family::Hero4)
        installHero4Service(m_state, http);
    installMediaService(m_media, m_state, http, web);

    m_wake = new WakeListener(kWakePort, m_state, m_log, this);
    m_wake->setAddress(m_options.wakeAddress);
    connect(m_wake, &WakeListener::wakePacket, this, &CameraSimulator::wakePacket);
    if (!m_wake->bind(m_options.address, m_options.wakePort, &why))
        return fail(QStringLiteral("UDP port %1: %2").arg(m_options.wakePort).arg(why));
    // localPort() is the port actually bound, which differs from the requested one when 0 asked
    // for a free port.
    setPort(kWakePort, m_wake->localPort());

    // This check comes after ports are open, so fail() also closes them.
    if (m_options.pairing != PairingTls::Off && m_model->family != Family::Hero4)
        return fail(QStringLiteral("only a HERO4 camera pairs"));
    // A HERO4 always gets stream control on 8080, the keep-alive port and the rename route; the
    // TLS pairing listener is opened only when SimOptions::pairing asks for it.
    if (m_model->family == Family::Hero4) {
        m_streamControl = new StreamControl(m_state, this);
        m_streamControl->install(web);
        m_keepAlive = new KeepAliveListener(kKeepAlivePort, m_log, m_clock.get(), this);
        if (!m_keepAlive->bind(m_options.address, m_options.keepAlivePort, &why))
            return fail(QStringLiteral("UDP port %1: %2").arg(m_options.keepAlivePort).arg(why));
        setPort(kKeepAlivePort, m_keepAlive->localPort());
        m_pairing = new PairingService(m_state, m_log, m_clock.get(), this);
        m_pairing->installRename(http);
        if (m_options.pairing != PairingTls::Off) {
            if (!m_pairing->listen(m_options.pairing, m_options.address, m_options.pairingPort, &why))
                return fail(QStringLiteral("pairing port %1: %2").arg(m_options.pairingPort).arg(why));
            setPort(kPairingPort, m_pairing->localPort());
        }
    }

    if (m_options.liveStreams) {
        m_liveStreams = new LiveStreams(this, m_options.address, m_options.streamPort);
        if (!m_liveStreams->install(stream::StreamPattern(), &why))
            return fail(QStringLiteral("live stream: %1").arg(why));
    }

    // Set only after every step succeeded.
    m_running = true;
    return true;
}

void CameraSimulator::stop()
{
    // Deletes every server and service, whether or not start() finished; all pointers are reset so
    // deleting twice cannot happen.
    qDeleteAll(m_servers);
    m_servers.clear();
    delete m_wake;
    m_wake = nullptr;
    delete m_streamControl;
    m_streamControl = nullptr;
    delete m_keepAlive;
    m_keepAlive = nullptr;
    delete m_liveStreams;
    m_liveStreams = nullptr;
    delete m_pairing;
    m_pairing = nullptr;
    // Clearing both port records makes a later start() report only the ports it opens.
    m_ports.clear();
    m_portOrder.clear();
    m_running = false;
}

HttpServer* CameraSimulator::httpServer(int cameraPort) const
{
    return m_servers.value(cameraPort, nullptr);
}

HttpServer* CameraSimulator::addHttpServer(int cameraPort, quint16 localPort, QString* error)
{
    // A camera port can have only one server; the second request fails with a reason.
    if (m_servers.contains(cameraPort)) {
        if (error)
            *error = QStringLiteral("camera port %1 is already served").arg(cameraPort);
        return nullptr;
    }
    auto* server = new HttpServer(cameraPort, m_log, m_clock.get(), this);
    // listen() fills error on failure; the unstarted server is deleted and nothing is recorded.
    if (!server->listen(m_options.address, localPort, error)) {
        delete server;
        return nullptr;
    }
    // The hook captures the state pointer rather than this.
    CameraState* state = m_state;
    server->setPowerOffHook([state] { state->setPoweredOn(false); });
    m_servers.insert(cameraPort, server);
    setPort(cameraPort, server->serverPort());
    return server;
}

void CameraSimulator::setPort(int cameraPort, quint16 localPort)
{
    // Only the first registration of a camera port adds it to the order; a later one replaces the
    // local port in place. setPort(80,1000), setPort(9,2000), setPort(80,3000) gives order [80, 9]
    // and 80=3000.
    if (!m_ports.contains(cameraPort))
        m_portOrder.append(cameraPort);
    m_ports.insert(cameraPort, localPort);
}

quint16 CameraSimulator::port(int cameraPort) const
{
    return m_ports.value(cameraPort, 0);
}

QMap<int, quint16> CameraSimulator::ports() const
{
    return m_ports;
}

QList<int> CameraSimulator::cameraPorts() const
{
    return m_portOrder;
}

QString CameraSimulator::portMap() const
{
    QStringList pairs;
    for (int cameraPort : m_portOrder)
        pairs << QStringLiteral("%1=%2").arg(cameraPort).arg(m_ports.value(cameraPort));
    return pairs.join(QLatin1Char(','));
}

QList<ReceivedRequest> CameraSimulator::requests(int cameraPort) const
{
    return m_log->forPort(cameraPort);
}

void CameraSimulator::injectFault(int cameraPort, const Fault& fault)
{
    // A fault for a camera port without a server is ignored.
    if (HttpServer* server = httpServer(cameraPort))
        server->injectFault(fault);
}

void CameraSimulator::clearFaults()
{
    for (HttpServer* server : qAsConst(m_servers))
        server->clearFaults();
}

SimulatorThread::SimulatorThread(const SimOptions& options) : m_options(options) {}

SimulatorThread::~SimulatorThread()
{
    stop();
}

bool SimulatorThread::start(QString* error)
{
    if (m_sim)
        return true;
    // The thread is started first; the simulator is created here without a parent and then moved,
    // so its slots and sockets belong to m_thread.
    m_thread = new QThread;
    m_thread->start();
    m_sim = new CameraSimulator(m_options);
    m_sim->moveToThread(m_thread);
    bool ok = false;
    QString why;
    // BlockingQueuedConnection makes this thread wait until start() has run in the simulator's
    // thread, which is why capturing ok and why by reference is sound; it must not be called from
    // m_thread itself.
    QMetaObject::invokeMethod(
        m_sim, [this, &ok, &why] { ok = m_sim->start(&why); }, Qt::BlockingQueuedConnection);
    if (!ok) {
        if (error)
            *error = why;
        stop();
    }
    return ok;
}

void SimulatorThread::stop()
{
    if (m_sim) {
        CameraSimulator* sim = m_sim;
        // The simulator is deleted in its own thread, and this thread waits for it, before the
        // thread is asked to quit.
        QMetaObject::invokeMethod(
            sim, [sim] { delete sim; }, Qt::BlockingQueuedConnection);
        m_sim = nullptr;
    }
    if (m_thread) {
        // The thread's event loop is stopped and joined before the QThread object is deleted.
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

}  // namespace camera_sim
