// HTTP GET of camera resources with the request target exactly as written.
//
// The camera's media paths carry a double slash ("//gp/gpMediaMetadata")
// that Qt's own HTTP layer folds into one, and the HERO3 requests carry
// their value as lower-case percent codes ("&p=%0e") that Qt's URL class
// turns into upper case.  A CameraNetworkAccess is a QNetworkAccessManager
// whose GET requests over plain HTTP are carried by a CameraReply instead:
// one connection per request, the request target sent byte for byte, the
// status, headers and body (by length, chunked or up to the close) read
// back with the camera's reply reader.  Everything else a manager does is
// left to Qt.  Users see ordinary QNetworkReply objects and the manager's
// finished() signal.
//
// Every transfer is bounded: the head, the chunk size lines and the body
// by the manager's limits, the time by an inactivity time-out (no byte from
// the camera for that long) and an overall deadline.  A transfer that
// passes a bound fails like any failed transfer (finished() with an error);
// nothing is kept beyond the limits.  Both times are judged by a steady
// clock: a timer that comes round early by that clock waits out the rest,
// so a late or early timer decides nothing on its own.
#pragma once

#include "hero4_reply.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <functional>

class QTcpSocket;

struct CameraTransferLimits {
    int maxHeadBytes = Hero4Reply::kMaxHeadBytes;
    qint64 maxBodyBytes = 8 * 1024 * 1024;
    // No byte from the camera for this long (connecting included) fails
    // the transfer.
    int inactivityMs = 10000;
    // The whole transfer, from the request to the last byte.
    int deadlineMs = 60000;
};

class CameraNetworkAccess : public QNetworkAccessManager {
    Q_OBJECT
    friend class CameraReplyTestAccess;

public:
    explicit CameraNetworkAccess(QObject* parent = nullptr);

    // Bounds of the transfers started from now on.
    void setLimits(const CameraTransferLimits& limits) { m_limits = limits; }
    const CameraTransferLimits& limits() const { return m_limits; }

    // A GET request for a URL text whose target (what follows the
    // authority) is sent exactly as the text has it.
    static QNetworkRequest exactRequest(const QString& url);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData = nullptr) override;

private:
    CameraTransferLimits m_limits;
    // Milliseconds on a steady clock, handed to each transfer; tests put in
    // a clock of their own.
    std::function<qint64()> m_clock;
};

class CameraReply : public QNetworkReply {
    Q_OBJECT
    friend class CameraReplyTestAccess;

public:
    // Request attribute holding the request target as bytes to send; set by
    // CameraNetworkAccess::exactRequest().
    static constexpr QNetworkRequest::Attribute kTargetAttribute =
        QNetworkRequest::Attribute(QNetworkRequest::User + 71);
    // What is read from the connection at a time, and what the connection
    // may hold unread.
    static constexpr int kPieceBytes = 64 * 1024;

    // `clock`: milliseconds on a steady clock, by which the inactivity and
    // the deadline are judged; empty for the system's own.
    CameraReply(const QNetworkRequest& request, const CameraTransferLimits& limits, QObject* parent = nullptr,
                std::function<qint64()> clock = {});
    ~CameraReply() override;

    // "//gp/gpMediaMetadata?p=100GOPRO/GOPR0001.JPG" for that URL.
    static QByteArray requestTarget(const QUrl& url);
    // The target of a URL text as written: everything after the authority,
    // without a fragment; "/" when there is nothing.
    static QByteArray exactTarget(const QString& url);
    // Whether a target can go on a request line: it starts with "/" and
    // holds printable ASCII without blanks only.
    static bool isSendableTarget(const QByteArray& target);

    void abort() override;
    // Takes what the connection already holds, as the event loop would,
    // without waiting: a reply that has arrived finishes now.
    void takeArrived();
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void onSocketError();
    // Feeds what the connection holds to the reader, a piece at a time.
    void pump();
    // Passes on what the reader has made of the bytes so far.
    void collect(Hero4Reply::State state);
    void fail(NetworkError code, const QString& text);
    void complete();
    // The inactivity timer, or the deadline's, came round: the transfer
    // fails if the clock says the time is up, else the timer waits out the
    // rest.
    void idleDue();
    void deadlineDue();

    QTcpSocket* m_socket;
    Hero4Reply m_reader;
    QByteArray m_target;
    QByteArray m_body;  // body bytes not yet read by the user
    QTimer m_idle;
    QTimer m_deadline;
    int m_inactivityMs;
    int m_deadlineMs;
    std::function<qint64()> m_clock;
    qint64 m_startedAt = 0;  // by m_clock: the request
    qint64 m_heardAt = 0;    // by m_clock: the connection or the last byte
    bool m_headSeen = false;
    bool m_done = false;
};
