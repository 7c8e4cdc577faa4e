// The HERO4 link: carries every request while a HERO4 camera is connected,
// as hand-written HTTP/1.1 over a fresh TCP connection to port 80, and wakes
// a sleeping camera with a wake-on-LAN datagram.
//
// The engine hands it one request URL at a time through processhttpcomm()
// (a queued call from the camera thread).  While an exchange is open a
// status poll is dropped and a command cuts the exchange short, unless that
// exchange's own command has not been written yet: then the newer command
// is held back until the older one's request went out (or it failed), so
// that a GUI thread that was held up and hands over two commands at once
// loses neither.  A run of dropped polls closes a hanging poll's exchange;
// a command's exchange ends only with its reply, its own time-out (no byte
// from the camera for as long as that run of polls lasts at the engine's
// pace) or a newer command, since polls that piled up while the GUI thread
// was held say nothing about how long the command has waited.  A command that fails is logged and reported
// through error().  A complete reply is judged by its status line: 200 with
// a status body goes to the status decoder (jsonParser) with its date, a run
// of 500 replies means the camera sleeps, 400 to the sleep command means it
// went to sleep.  A reply that has arrived counts even when the GUI thread
// has not yet been told of it: it is taken before a request or a time-out is
// weighed against its exchange.
//
// Closing never waits: a connection that still has request bytes to send
// finishes sending them and closes on its own (at most kCloseWaitMs, then it
// is dropped), detached from the link, while the next exchange runs on a
// connection of its own; nothing that arrives on it reaches the link.
//
// Request texts keep "Host: 10.5.5.9"; the platform layer decides where the
// connection really goes.  Replies are read as HTTP (chunked, sized or
// ended by the close) and bounded.
#pragma once

#include "hero4_reply.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTcpSocket;
class QTimer;
class QUdpSocket;

class commserver_hero4 : public QObject {
    Q_OBJECT

public:
    // The connection gathers at most this much (head, body and framing).
    static constexpr int kMaxReplyBytes = Hero4Reply::kMaxHeadBytes + Hero4Reply::kMaxBodyBytes + 64 * 1024;
    // Polls that may be dropped while a poll's exchange hangs before it is
    // closed.
#if defined(OMBRA_VARIANT_A)
    static constexpr int kPollDropLimit = 7;
#else
    static constexpr int kPollDropLimit = 5;
#endif
    // The engine's pace while a HERO4 is connected: one request per 300 ms.
    static constexpr int kPollIntervalMs = 300;
    // A command's own time-out: no byte from the camera (connecting
    // included) for as long as the run of dropped polls that closes a
    // hanging poll's exchange lasts at the engine's pace.  Every byte that
    // arrives starts it again.
    static constexpr int kCommandIdleMs = (kPollDropLimit + 1) * kPollIntervalMs;
    // How long a closed connection may take to send what its request left
    // unsent before it is dropped, counted from its close.
    static constexpr int kCloseWaitMs = 3000;

    explicit commserver_hero4(QObject* parent = nullptr);
    ~commserver_hero4() override;

    // Closes an open exchange.
    void setServerAbort();
    // Sends the wake-on-LAN packet.
    void powerOn();

    // The bytes written for a request URL ("http://10.5.5.9/gp/...").
    static QByteArray requestText(const QString& url);

    // For tests and the probe: the link's counters.
    int serverErrorCount() const
    {
        return m_server_error_count;
    }
    int skippedPolls() const
    {
        return m_skipped_polls;
    }
    bool isExchangeOpen() const;
    // Commands held back behind a command not yet written.
    int heldCommands() const
    {
        return m_held.size();
    }
    // The open exchange carries a command (not a status poll).
    bool isCommandOpen() const
    {
        return isExchangeOpen() && m_command;
    }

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
    void socketError(QAbstractSocket::SocketError socketError);
    void bytesWritten(qint64 bytes);
    void readyRead();
    void disconnected();
    void onCheckTimeout();
    void downloadProgress(qint64 recv, qint64 total);

private:
    friend class Hero4LinkTestAccess;

    static bool isStatusPoll(const QString& url);
    QTcpSocket* makeSocket();
    // Takes what the open exchange's connection already holds, as the
    // event loop would, without waiting.
    void takeArrived();
    // Closes an open exchange before a command, after a run of dropped
    // polls, at a command's time-out and on setServerAbort().  `why` tells
    // a command cut short before its reply.
    void closeExchange(const char* why);
    // The open exchange carries a command whose request has not been
    // written yet.
    bool isCommandUnsent() const;
    // Sends the first held command unless a command not yet written is
    // open; an open exchange whose command went out is cut short for it.
    void releaseHeld();
    // Leaves a connection that is still sending to close on its own and
    // gives the link a new one.
    void retireSocket();
    // Drops the connections left to close whose time to do so is over.
    void dropLateRetired();
    // The open command's exchange heard from the camera (or began) now:
    // its time-out starts again.
    void heardFromCamera();
    void onCommandTimeout();
    // The request line of the current request, secrets masked, for the log.
    QString requestLine() const;
    void send(const QString& url);
    // A whole reply arrived: what it means.
    void judge();
    void reportPowerOff();

    QTcpSocket* m_socket;  // the current exchange's connection
    QUdpSocket* m_udp_socket;
    QTimer* m_command_timer;
    // Milliseconds on a steady clock; tests put in a clock of their own.
    std::function<qint64()> m_clock;
    qint64 m_heard_at = 0;  // when the open command last heard from the camera
    // Connections left to finish sending, each with the moment it was left.
    struct Retired {
        QPointer<QTcpSocket> socket;
        qint64 since;
    };
    QList<Retired> m_retired;
    QTimer* m_retired_timer;
    bool m_command = false;  // the current exchange carries a command
    bool m_written = false;  // and its request has been written
    QString m_request;
    // Commands that came while the open command was not yet written, in
    // their order.
    QList<QString> m_held;
    QByteArray m_reply;
    Hero4Reply m_parsed;
    bool m_judged = false;  // the reply on this connection was handled
    int m_server_error_count = 0;
    int m_skipped_polls = 0;
};
