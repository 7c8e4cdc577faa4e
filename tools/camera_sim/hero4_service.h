// The HERO4 control interface on port 80: "/gp/gpControl/status" and the
// setting and command requests, answered with chunked JSON bodies that end in
// "}", a line feed and the closing empty chunk.  Asleep, the camera answers
// every such request "500 Internal Server Error" until a wake-on-LAN packet
// arrives.
#pragma once

#include "camera_state.h"
#include "http_message.h"

#include <QByteArray>

namespace camera_sim {

class HttpServer;

namespace hero4 {

// The status reply's JSON text: {"status":{...},"settings":{...}}.
QByteArray statusJson(const StateSnapshot& state);
// A reply in the camera's form: the JSON text and a line feed as one chunk.
HttpResponse jsonReply(int status, const QByteArray& json);

}  // namespace hero4

// Registers the routes on the camera's port-80 server and makes its error
// replies take the camera's chunked JSON form.
void installHero4Service(CameraState* state, HttpServer* http);

}  // namespace camera_sim
