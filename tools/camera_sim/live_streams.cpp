/*
 * Sets up the simulated camera's live picture in one of two ways, chosen by the model's family. A
 * HERO4 gets a transport stream file made in a temporary folder and loaded into a UDP sender,
 * which is started and stopped whenever the simulator's StreamControl emits streamRequested. Every
 * other family gets an HLS source mounted under "/live/" on the web port, which each request
 * starts or stops to match the camera state before it is answered. install() must succeed before
 * either path does anything.
 */
#include "live_streams.h"

#include "camera_simulator.h"
#include "camera_state.h"
#include "http_message.h"
#include "http_server.h"
#include "models.h"
#include "stream_assets.h"
#include "stream_control_service.h"

namespace camera_sim {

namespace {
// The "PV" value that turns a HERO3's preview on.
const int kPreviewOn = 2;
}  // namespace

// The simulator is the QObject parent, so these streams are deleted together with it.
LiveStreams::LiveStreams(CameraSimulator* simulator, const QHostAddress& remote, quint16 remotePort)
    : QObject(simulator), m_simulator(simulator), m_remote(remote), m_remotePort(remotePort)
{
}

LiveStreams::~LiveStreams()
{
    // Stops a sender that may still be running, so no datagrams go out after destruction.
    m_sender.stop();
}

bool LiveStreams::install(const stream::StreamPattern& pattern, QString* error)
{
    if (m_simulator->model().family == Family::Hero4) {
        const QString file = m_folder.filePath("preview.ts");
        // The checks run in order: the temporary folder, then ffmpeg's output, then loading it.
        // The first one that fails ends the install.
        if (!m_folder.isValid() || !stream::makeTransportStream(file, pattern, error) ||
            !m_sender.load(file, error))
            return false;
        // On a HERO4 the stream follows the remote's start and stop commands rather than HTTP
        // requests, which is why a StreamControl is required.
        StreamControl* control = m_simulator->streamControl();
        if (!control) {
            if (error)
                *error = QStringLiteral("no stream control to follow");
            return false;
        }
        connect(control, &StreamControl::streamRequested, this, &LiveStreams::setSending);
        return true;
    }

    // Families other than HERO4 use HLS, prepared once here. It is only started when a request
    // finds the preview on.
    if (!m_hls.prepare(pattern, 1.0, error))
        return false;
    HttpServer* web = m_simulator->httpServer(CameraSimulator::kWebPort);
    CameraState* state = m_simulator->state();
    web->addRoute("GET", "/live/", [this, state](const HttpRequest& request) {
        // The preview runs while the camera is on and the remote has asked
        // for it.
        const bool on = state->isPoweredOn() && state->previewCode() == kPreviewOn;
        // The preview state is checked again on each request, so turning "PV" off or powering the
        // camera down stops the HLS source at the next fetch.
        if (on && !m_hls.isStreaming())
            m_hls.start();
        else if (!on && m_hls.isStreaming())
            m_hls.stop();
        const stream::StreamReply reply = m_hls.handle(request.method, request.path);
        HttpResponse response;
        response.status = reply.status;
        for (const auto& header : reply.headers)
            response.headers.append(header);
        response.body = reply.body;
        return response;
    });
    return true;
}

void LiveStreams::setSending(bool on)
{
    // Repeating the same value does nothing, so duplicate streamRequested signals neither restart
    // the sender nor stop it twice.
    if (on == m_sending)
        return;
    m_sending = on;
    if (on) {
        QString why;
        if (!m_sender.start(m_remote, m_remotePort, true, &why)) {
            qWarning().noquote() << "camera_sim: live stream:" << why;
            // Reset after a failed start, so that the next request to send tries again instead of
            // being ignored as a duplicate.
            m_sending = false;
        }
    } else {
        m_sender.stop();
    }
}

}  // namespace camera_sim
