/*
 * Logs every datagram on the wake port and checks each for a magic packet. onReadyRead() drains
 * the waiting datagrams, appends each to the request log with the simulated clock's time, then
 * tests it with isMagicPacket() against the address from setAddress(). A valid packet powers on
 * the camera only for the HERO4 family; wakePacket reports the result either way.
 */
#include "wake_listener.h"

#include "camera_state.h"
#include "request_log.h"
#include "sim_clock.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace camera_sim {

namespace {
constexpr int kSyncBytes = 6;
constexpr int kAddressBytes = 6;
constexpr int kRepeats = 16;
// A four- or six-byte password may follow, so 106 and 108 bytes are accepted too.
constexpr int kPacketBytes = kSyncBytes + kAddressBytes * kRepeats;  // 102
}  // namespace

WakeListener::WakeListener(int cameraPort, CameraState* state, RequestLog* log, QObject* parent)
    : QObject(parent), m_cameraPort(cameraPort), m_state(state), m_log(log), m_socket(new QUdpSocket(this))
{
    connect(m_socket, &QUdpSocket::readyRead, this, &WakeListener::onReadyRead);
}

bool WakeListener::bind(const QHostAddress& address, quint16 port, QString* error)
{
    if (!m_socket->bind(address, port)) {
        if (error)
            *error = m_socket->errorString();
        return false;
    }
    return true;
}

quint16 WakeListener::localPort() const
{
    return m_socket->localPort();
}

void WakeListener::setAddress(const QByteArray& mac)
{
    m_mac = mac;
}

bool WakeListener::isMagicPacket(const QByteArray& datagram, const QByteArray& mac)
{
    const int size = datagram.size();
    if (size != kPacketBytes && size != kPacketBytes + 4 && size != kPacketBytes + 6)
        return false;
    if (datagram.left(kSyncBytes) != QByteArray(kSyncBytes, '\xff'))
        return false;
    const QByteArray address = datagram.mid(kSyncBytes, kAddressBytes);
    // The copy at offset 6 is the reference; the other fifteen must match it byte for byte.
    for (int i = 1; i < kRepeats; ++i) {
        if (datagram.mid(kSyncBytes + i * kAddressBytes, kAddressBytes) != address)
            return false;
    }
    // Password bytes after the sixteen copies are never compared.
    return mac.isEmpty() || address == mac;
}

void WakeListener::onReadyRead()
{
    // Handles every waiting datagram in one call, each logged separately.
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        ReceivedRequest entry;
        entry.cameraPort = m_cameraPort;
        entry.localPort = m_socket->localPort();
        entry.datagram = true;
        entry.raw = datagram.data();
        entry.peer = datagram.senderAddress();
        entry.peerPort = quint16(datagram.senderPort());
        // Log entries carry the simulator's clock time, not the wall clock.
        entry.atMs = m_state->clock()->nowMs();
        m_log->append(entry);

        const bool valid = isMagicPacket(datagram.data(), m_mac);
        // Other families log the packet and emit the signal but keep their power state.
        if (valid && m_state->family() == Family::Hero4)
            m_state->setPoweredOn(true);
        emit wakePacket(valid);
    }
}

}  // namespace camera_sim
