// The HERO3 link: carries every request of the HERO3 family, and the
// identification request of every model, to the camera over HTTP.
//
// Named commserver_hero3 in remote_ui_a and commserver in remote_ui_b.
//
// The engine hands it one request text at a time through processhttpcomm()
// (a queued call from the camera thread).  At most one reply is outstanding;
// while it is, commands wait in a list and go out one per status poll,
// polls and identification requests are dropped, and power and preview
// requests cut in at once.  Every ninth dropped poll (every fifth dropped
// identification request) aborts a hanging poll or identification request;
// a command's reply is left to the camera and the network layer's time-out,
// and the commands waiting stay, since polls that piled up while the GUI
// thread was held say nothing about how long anything has waited.  A reply
// that has arrived counts even when the GUI thread has not yet been told of
// it.  Replies come back as the signals below: status and command replies
// as lowercase hexadecimal text, the identification apart, the date apart,
// failures as the request text.
//
// Request texts keep the camera's address ("http://10.5.5.9/camera/sx?t=");
// the platform layer decides where the connection really goes.  Texts that
// are not aimed at the camera are never sent anywhere: they fail at once.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#if defined(OMBRA_VARIANT_A)
#define OMBRA_HERO3_LINK commserver_hero3
#else
#define OMBRA_HERO3_LINK commserver
#endif

class QNetworkAccessManager;
class QNetworkReply;
class QUdpSocket;

class OMBRA_HERO3_LINK : public QObject {
    Q_OBJECT

public:
    // A reply body larger than this is dropped as a failed exchange.
    static constexpr qint64 kMaxReplyBytes = 256 * 1024;
    // Requests that may find the link busy before the screens are told the
    // network is not answering.
    static constexpr int kBusyLimit = 33;

    explicit OMBRA_HERO3_LINK(QObject* parent = nullptr);
    ~OMBRA_HERO3_LINK() override;

    // Aborts the outstanding reply, if any, and forgets waiting requests.
    void setServerAbort();
    // Forgets the requests waiting for the link.
    void waitingqueueClear();

    // For tests and the probe: the link's counters and waiting list.
    bool isBusy() const { return m_pending_reply != nullptr; }
    int pollSkips() const { return m_poll_skips; }
    int busyCount() const { return m_busy_count; }
    QList<QString> waiting() const { return m_waiting; }

signals:
    void readyreplydata(QString cmd, QByteArray res);
    void readyreplyheaderwebdate(QByteArray headres);
    void readyreplyheadbdate(int param, QByteArray headres);
    void initcommunicate(QByteArray res);
    void failcommunicate(QString url);
    void sig_failedcommunication();

public slots:
    void replyfinished(QNetworkReply* reply);
    // One request text: a URL beginning "http://10.5.5.9/", "HEAD", or a
    // text that stands for no request.
    void processhttpcomm(QString d);
    void onCheckTimeout();
    void downloadProgress(qint64 recv, qint64 total);
    // The outstanding reply was destroyed: the link is idle again.
    void destroyed(QObject* obj);
#if !defined(OMBRA_VARIANT_A)
    // The live-stream keep-alive datagram.
    void udp_process();
#endif

private:
    enum class Kind { Poll, Identification, PowerOrPreview, Command };
    static Kind kindOf(const QString& request);

    void send(const QString& request);
    // Aborts the outstanding reply and schedules it for deletion.
    void abortPending();
    // The skip counts' abort: the outstanding reply, unless it has arrived
    // or it answers a command.
    void abortHanging();
    // Forgets the waiting commands, saying so in the log.
    void dropWaiting(const char* why);
    // Drops a reply that grows beyond the bound.
    void checkSize(QNetworkReply* reply);

    QNetworkAccessManager* m_manager;  // a CameraNetworkAccess
#if !defined(OMBRA_VARIANT_A)
    QUdpSocket* m_udp_socket;
#endif
    QNetworkReply* m_pending_reply = nullptr;
    int m_poll_skips = 0;
    int m_busy_count = 0;
    QList<QString> m_waiting;
};
