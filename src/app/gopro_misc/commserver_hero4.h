// The HERO4 link: carries every request while a HERO4 camera is connected,
// as hand-written HTTP/1.1 over TCP, and wakes a sleeping camera.
//
// The engine hands it one request URL at a time through processhttpcomm()
// (a queued call from the camera thread), aborts an open exchange with
// setServerAbort() when it re-identifies the camera, and wakes the camera
// with powerOn().  This class currently only accepts requests: the exchange,
// the reply parsing and the wake-up packet come with the link itself.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class commserver_hero4 : public QObject {
    Q_OBJECT

public:
    explicit commserver_hero4(QObject* parent = nullptr);
    ~commserver_hero4() override;

    // Closes an open exchange.
    void setServerAbort();
    // Sends the wake-on-LAN packet.
    void powerOn();

    // A status reply has been taken since the last power-off report.
    bool m_power_on_seen = false;
    // The first status after a power-off report does not announce power-on.
    bool m_quiet_power_on = false;

signals:
    void jsonParser(QByteArray res);
    void readyreplyheadbdate(int param, QByteArray cmd);
    void hero4_status_power_off();
    void hero4_status_power_on();
    void hero4_looping_not_support();

public slots:
    // One request: a URL beginning "http://10.5.5.9", or a text that stands
    // for no request.
    void processhttpcomm(QString d);
};
