/*
 * Answers the camera's requests to restart or stop its preview stream. handle() tells the request
 * form from the path and query items and checks that c1 (and c2 for the feeder form) holds a
 * command; it replies 400 to anything else, 500 while the camera is off, and otherwise calls
 * take(). take() records the counts and the form under m_mutex, sets the status item and emits
 * streamRequested; the getters read the same fields under the same mutex.
 */
#include "stream_control_service.h"

#include "camera_state.h"
#include "hero4_service.h"
#include "http_server.h"

#include <QMutexLocker>

namespace camera_sim {

namespace {

const QByteArray kEmptyJson("{}");

// "restart" or "stop"; anything else is no command.
bool command(const QByteArray& value, bool* restart)
{
    if (value == "restart") {
        *restart = true;
        return true;
    }
    if (value == "stop") {
        *restart = false;
        return true;
    }
    return false;
}

}  // namespace

StreamControl::StreamControl(CameraState* state, QObject* parent) : QObject(parent), m_state(state) {}

void StreamControl::install(HttpServer* web)
{
    // All three routes share one handler, which tells the forms apart by path.
    auto handler = [this](const HttpRequest& request) { return handle(request); };
    web->addRoute("GET", "/gp/gpExec", handler);
    web->addRoute("GET", "/gp/gpControl/execute", handler);
    // The Session's stop request doubles the first slash.
    web->addRoute("GET", "//gp/gpControl/execute", handler);
}

HttpResponse StreamControl::handle(const HttpRequest& request)
{
    const QByteArray path = request.path;
    const QByteArray p1 = request.queryItem("p1");
    bool restart = false;
    QByteArray form;
    bool known = false;

    if (path == "/gp/gpExec") {
        if (p1 == "gpStreamA9" && command(request.queryItem("c1"), &restart)) {
            form = "gpStreamA9";
            known = true;
        } else if (p1 == "gpTsFeeder" && request.queryItem("p2") == "gpStream") {
            // The feeder form counts only when both c1 and c2 are commands and agree: c1=restart
            // with c2=stop gets 400.
            bool restart2 = false;
            known = command(request.queryItem("c1"), &restart) &&
                    command(request.queryItem("c2"), &restart2) && restart == restart2;
            form = "gpTsFeeder";
        }
    } else if ((path == "/gp/gpControl/execute" || path == "//gp/gpControl/execute") && p1 == "gpStream") {
        known = command(request.queryItem("c1"), &restart);
        const QByteArray a1 = request.queryItem("a1");
        // An a1 that is not null and not proto_v2 makes the request unknown.
        form = a1 == "proto_v2" ? QByteArray("proto_v2") : QByteArray("gpStream");
        if (!a1.isNull() && a1 != "proto_v2")
            known = false;
    }

    // Unknown requests are refused before the power check, so a sleeping camera still answers them
    // 400.
    if (!known)
        return hero4::jsonReply(400, kEmptyJson);
    if (!m_state->isPoweredOn())
        return hero4::jsonReply(500, kEmptyJson);
    take(restart, form);
    return hero4::jsonReply(200, kEmptyJson);
}

void StreamControl::take(bool restart, const QByteArray& form)
{
    {
        // The lock is released before setting the status and emitting, so a directly connected
        // slot may call the getters without blocking on m_mutex.
        QMutexLocker lock(&m_mutex);
        // A repeated restart still counts; m_streaming simply stays true.
        m_streaming = restart;
        if (restart)
            ++m_restarts;
        else
            ++m_stops;
        m_lastForm = form;
    }
    m_state->setExtraStatus(kStreamStatusItem, restart ? 1 : 0);
    emit streamRequested(restart);
}

bool StreamControl::isStreaming() const
{
    QMutexLocker lock(&m_mutex);
    return m_streaming;
}

int StreamControl::restarts() const
{
    QMutexLocker lock(&m_mutex);
    return m_restarts;
}

int StreamControl::stops() const
{
    QMutexLocker lock(&m_mutex);
    return m_stops;
}

QByteArray StreamControl::lastForm() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastForm;
}

}  // namespace camera_sim
