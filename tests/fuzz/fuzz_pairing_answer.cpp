// Pairing a HERO4 (remote_ui_b): any bytes, in pieces of any size, as the
// camera's answer to the start request and to the finish request that a
// "password" answer brings, over TLS from a real peer on loopback that then
// closes; and the same bytes through the checks of the pairing and renaming
// requests.
#include "camera_pairing.h"
#include "fuzz_peer.h"

#include <QDeadlineTimer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <cstddef>
#include <cstdint>

namespace {

// Until the camera closed the connection after its answer.
void waitForAnswer(hero4_pairing& pairing)
{
    QDeadlineTimer deadline(3000);
    while (pairing.sslSocket() && pairing.sslSocket()->state() != QAbstractSocket::UnconnectedState &&
           !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

void checkRequests(const QByteArray& bytes)
{
    QString name;
    QString password;
    if (hero4_pairing::parseRenameRequest(QString::fromLatin1(bytes), &name, &password) &&
        hero4_pairing::renameRequest(name, password) != QString::fromLatin1(bytes))
        __builtin_trap();
    QString pin;
    if (hero4_pairing::parsePairRequest(bytes, "start", &pin) &&
        hero4_pairing::pairStartRequest(pin) != bytes)
        __builtin_trap();
    if (hero4_pairing::parsePairRequest(bytes, "finish", &pin) &&
        hero4_pairing::pairFinishRequest(pin) != bytes)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const bool noAuthorities = [] {
        // The camera's certificate is its own; no authority ever vouches for
        // it.  Without the system's list each handshake is many times
        // faster, with the same errors to judge.
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setCaCertificates({});
        QSslConfiguration::setDefaultConfiguration(config);
        return true;
    }();
    Q_UNUSED(noAuthorities)
    camera_sim::CameraSimulator& camera = fuzz::peer(camera_sim::PairingTls::SelfSigned);
    const QByteArray answer(reinterpret_cast<const char*>(data + 1), int(size - 1));
    checkRequests(answer);

    // The first byte sets the size of the pieces the answer comes in.
    const int piece = data[0] % 64 + 1;
    QList<QByteArray> pieces;
    for (int at = 0; at < answer.size(); at += piece)
        pieces << answer.mid(at, piece);
    if (pieces.isEmpty())
        pieces << QByteArray();
    camera.pairing()->setScriptedAnswer(pieces);
    camera.log()->clear();

    static hero4_pairing* pairing = [] {
        auto* p = new hero4_pairing;
        p->m_pair_start_request = hero4_pairing::pairStartRequest(QStringLiteral("1234"));
        p->m_pair_finish_request = hero4_pairing::pairFinishRequest(QStringLiteral("1234"));
        return p;
    }();
    int paired = 0;
    int refused = 0;
    const QMetaObject::Connection a =
        QObject::connect(pairing, &hero4_pairing::hero4_new_ssid_setting, [&paired] { ++paired; });
    const QMetaObject::Connection b =
        QObject::connect(pairing, &hero4_pairing::hero4_pincode_fail, [&refused] { ++refused; });

    // The camera's own certificate is taken: the request must go out.
    if (!pairing->connectToGopro())
        __builtin_trap();
    waitForAnswer(*pairing);
    // Pairing is done only by the finish request's answer.
    if (paired != 0)
        __builtin_trap();
    if (pairing->finishTimer()->isActive()) {
        pairing->finishTimer()->stop();
        pairing->sendToFinishData();
        waitForAnswer(*pairing);
    }
    QObject::disconnect(a);
    QObject::disconnect(b);
    if (paired > 1 || refused > 2)
        __builtin_trap();
    return 0;
}
