// The camera's wake-on-LAN port (UDP 9): every datagram is logged; a valid
// magic packet wakes a sleeping HERO4.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

class QUdpSocket;

namespace camera_sim {

class CameraState;
class RequestLog;

class WakeListener : public QObject {
    Q_OBJECT

public:
    WakeListener(int cameraPort, CameraState* state, RequestLog* log, QObject* parent = nullptr);

    bool bind(const QHostAddress& address, quint16 port, QString* error = nullptr);
    quint16 localPort() const;
    // Only packets for this six-byte address wake the camera; empty: any
    // well-formed packet does.
    void setAddress(const QByteArray& mac);

    // A magic packet: six 0xFF bytes, then one six-byte address sixteen
    // times; optionally followed by a four- or six-byte password.
    static bool isMagicPacket(const QByteArray& datagram, const QByteArray& mac = QByteArray());

signals:
    void wakePacket(bool valid);

private:
    void onReadyRead();

    const int m_cameraPort;
    CameraState* m_state;
    RequestLog* m_log;
    QUdpSocket* m_socket;
    QByteArray m_mac;
};

}  // namespace camera_sim
