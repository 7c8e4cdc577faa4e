// The HERO4 link: carries every request while a HERO4 camera is connected,
// as hand-written HTTP/1.1 over a fresh TCP connection to port 80, and wakes
// a sleeping camera with a wake-on-LAN datagram.
//
// The engine hands it one request URL at a time through processhttpcomm()
// (a queued call from the camera thread).  While an exchange is open a
// status poll is dropped (a run of dropped polls closes the hanging
// connection) and a command cuts the exchange short.  A complete reply is
// judged by its status line: 200 with a status body goes to the status
// decoder (jsonParser) with its date, a run of 500 replies means the camera
// sleeps, 400 to the sleep command means it went to sleep.
//
// Request texts keep "Host: 10.5.5.9"; the platform layer decides where the
// connection really goes.  Replies are read as HTTP (chunked, sized or
// ended by the close) and bounded.
#pragma once

#include "hero4_reply.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;
class QUdpSocket;

class commserver_hero4 : public QObject {
    Q_OBJECT

public:
    // The connection gathers at most this much (head, body and framing).
    static constexpr int kMaxReplyBytes = Hero4Reply::kMaxHeadBytes + Hero4Reply::kMaxBodyBytes + 64 * 1024;

    explicit commserver_hero4(QObject* parent = nullptr);
    ~commserver_hero4() override;

    // Closes an open exchange.
    void setServerAbort();
    // Sends the wake-on-LAN packet.
    void powerOn();

    // The bytes written for a request URL ("http://10.5.5.9/gp/...").
    static QByteArray requestText(const QString& url);

    // For tests and the probe: the link's counters.
    int serverErrorCount() const { return m_server_error_count; }
    int skippedPolls() const { return m_skipped_polls; }
    bool isExchangeOpen() const;

    // A status reply has been taken since the last power-off report.
    bool m_power_on_seen = false;
#if !defined(OMBRA_VARIANT_A)
    // The first status after a power-off report does not announce power-on.
    bool m_quiet_power_on = false;
#endif

signals:
    void jsonParser(QByteArray res);
    void readyreplyheadbdate(int param, QByteArray cmd);
    void hero4_status_power_off();
    void hero4_status_power_on();
    void hero4_looping_not_support();
    void error(QAbstractSocket::SocketError socketError);

public slots:
    // One request: a URL beginning "http://10.5.5.9", or a text that stands
    // for no request.
    void processhttpcomm(QString d);
    void connected();
    void bytesWritten(qint64 bytes);
    void readyRead();
    void disconnected();
    void onCheckTimeout();
    void downloadProgress(qint64 recv, qint64 total);

private:
    // Closes an open exchange before a command, after a run of dropped
    // polls and on setServerAbort().
    void closeExchange();
    void send(const QString& url);
    // A whole reply arrived: what it means.
    void judge();
    void reportPowerOff();

    QTcpSocket* m_socket;
    QUdpSocket* m_udp_socket;
    QString m_request;
    QByteArray m_reply;
    Hero4Reply m_parsed;
    bool m_judged = false;  // the reply on this connection was handled
    int m_server_error_count = 0;
    int m_skipped_polls = 0;
};
