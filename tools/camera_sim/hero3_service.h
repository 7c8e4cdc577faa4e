// The HERO3 camera and Wi-Fi bacpac on port 80 ("/bacpac/XX?t=...",
// "/camera/XX?t=...&p=%NN"), and the camera's web server date on port 8080.
// HERO4 cameras answer the identification request here too.
#pragma once

#include "camera_state.h"

#include <QByteArray>

namespace camera_sim {

class HttpServer;

namespace hero3 {

// The replies' bytes, from a state snapshot.
QByteArray fullStatus(const StateSnapshot& state, const ModelInfo& model);   // camera/sx
QByteArray shortStatus(const StateSnapshot& state, const ModelInfo& model);  // camera/se
QByteArray bacpacStatus(const StateSnapshot& state);                         // bacpac/se
QByteArray bacpacInfo();                                                     // bacpac/cv
// camera/cv: model number at byte 2, the firmware name from byte 4 on.
QByteArray identification(const ModelInfo& model, const QString& firmware);

}  // namespace hero3

// Registers the routes on the camera's port-80 server (http) and its
// port-8080 server (web).  The state must outlive the servers' use of it.
void installHero3Service(CameraState* state, HttpServer* http, HttpServer* web);

}  // namespace camera_sim
