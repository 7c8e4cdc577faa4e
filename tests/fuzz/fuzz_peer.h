// What the fuzz targets of socket readers share: a simulated HERO4 on
// 127.0.0.1, in a thread of its own so that the remote's blocking waits can
// be answered, with the remote's camera endpoint pointed at it.  Each input
// becomes the camera's next answer.  The targets link the test support
// library, whose fence gives them a temporary sysroot and no real tools.
#pragma once

#include "camera_simulator.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void quietPeer(QtMsgType, const QMessageLogContext&, const QString&) {}

// The simulator, started on first use; the process ends if it cannot start.
inline camera_sim::CameraSimulator& peer(camera_sim::PairingTls pairing = camera_sim::PairingTls::Off)
{
    static camera_sim::SimulatorThread* thread = [pairing] {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        camera_sim::SimOptions options;
        options.model = QStringLiteral("GOPRO4 BLACK");
        options.pairing = pairing;
        auto* t = new camera_sim::SimulatorThread(options);
        QString error;
        if (!t->start(&error)) {
            std::fprintf(stderr, "fuzz: the simulated camera did not start: %s\n", qPrintable(error));
            std::exit(1);
        }
        qputenv("OMBRA_CAMERA_HOST", "127.0.0.1");
        qputenv("OMBRA_CAMERA_PORTS", t->simulator()->portMap().toLatin1());
        qInstallMessageHandler(quietPeer);
        return t;
    }();
    return *thread->simulator();
}

// The next request on one of the camera's HTTP ports is answered with
// exactly these bytes, after which the camera closes the connection.
inline void answerNext(int cameraPort, const QByteArray& bytes)
{
    camera_sim::CameraSimulator& camera = peer();
    camera.clearFaults();
    camera.log()->clear();  // a long run must not grow the log
    camera_sim::Fault fault = camera_sim::Fault::make(camera_sim::Fault::Garbage, 1);
    // An empty text would mean the fault's own fixed bytes: one byte is the
    // shortest answer a peer can give before it closes.
    fault.garbage = bytes.isEmpty() ? QByteArray(1, '\0') : bytes;
    camera.injectFault(cameraPort, fault);
}

// True when the camera received a request since answerNext(): the target
// really reached its peer and was not refused on the way.
inline bool peerWasAsked()
{
    return peer().log()->count() > 0;
}

}  // namespace fuzz
