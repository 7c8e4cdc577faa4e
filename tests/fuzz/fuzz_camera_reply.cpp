// The downloader's HTTP reader (CameraReply) as the camera's web server
// would feed it: arbitrary bytes, written in arbitrary pieces by a peer on
// 127.0.0.1 that closes the connection after them.  Whatever arrives, the
// reply must finish, hold no more body than its bound and never read past
// what it was sent.
#include "camera_reply.h"
#include "fuzz_camera.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace {

constexpr qint64 kMaxBody = 64 * 1024;

struct Rig {
    QTcpServer server;
    CameraNetworkAccess manager;
    QUrl url;
    Rig()
    {
        server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        CameraTransferLimits limits;
        limits.maxBodyBytes = kMaxBody;
        limits.inactivityMs = 2000;
        limits.deadlineMs = 5000;
        manager.setLimits(limits);
        url = QUrl(QStringLiteral("http://127.0.0.1:%1//gp/gpMediaMetadata?p=100GOPRO/GOPR0001.JPG")
                       .arg(server.serverPort()));
    }
};

void spin(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::engine();  // the application object, logging silenced
    static Rig* rig = new Rig;
    if (size < 1 || !rig->server.isListening())
        return 0;
    // The first byte sets the size of the pieces the bytes arrive in.
    const size_t piece = size_t(data[0] % 64) * 16 + 1;
    data += 1;
    size -= 1;

    QNetworkReply* reply = rig->manager.get(CameraNetworkAccess::exactRequest(rig->url.toString()));
    spin([&] { return rig->server.hasPendingConnections() || reply->isFinished(); });
    QTcpSocket* peer = rig->server.nextPendingConnection();
    if (peer) {
        while (size > 0 && !reply->isFinished() && peer->state() == QAbstractSocket::ConnectedState) {
            peer->write(fuzz::take(data, size, piece));
            peer->flush();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        peer->disconnectFromHost();
    }
    spin([&] { return reply->isFinished(); });
    if (!reply->isFinished())
        __builtin_trap();  // bounded by its own deadline, it must have ended
    if (reply->bytesAvailable() > kMaxBody || reply->readAll().size() > kMaxBody)
        __builtin_trap();
    delete reply;
    delete peer;
    return 0;
}
