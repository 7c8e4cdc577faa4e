// The HERO3 link: carries every request of the HERO3 family, and the
// identification request of every model, to the camera over HTTP.
//
// Named commserver_hero3 in remote_ui_a and commserver in remote_ui_b.
//
// The engine hands it one request text at a time through processhttpcomm()
// (a queued call from the camera thread) and aborts it with setServerAbort()
// when it re-identifies the camera; replies come back as the signals below.
// This class currently only accepts requests: sending them over HTTP, the
// busy and waiting rules and the reply signals come with the link itself.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#if defined(OMBRA_VARIANT_A)
#define OMBRA_HERO3_LINK commserver_hero3
#else
#define OMBRA_HERO3_LINK commserver
#endif

class OMBRA_HERO3_LINK : public QObject {
    Q_OBJECT

public:
    explicit OMBRA_HERO3_LINK(QObject* parent = nullptr);
    ~OMBRA_HERO3_LINK() override;

    // Aborts the outstanding reply, if any, and forgets waiting requests.
    void setServerAbort();
    // Forgets the requests waiting for the link.
    void waitingqueueClear();

signals:
    void readyreplydata(QString cmd, QByteArray res);
    void readyreplyheaderwebdate(QByteArray headres);
    void readyreplyheadbdate(int param, QByteArray headres);
    void initcommunicate(QByteArray res);
    void failcommunicate(QString url);
    void sig_failedcommunication();

public slots:
    // One request text: a URL beginning "http://10.5.5.9/", "HEAD", or a
    // text that stands for no request.
    void processhttpcomm(QString d);
#if !defined(OMBRA_VARIANT_A)
    // The live-stream keep-alive datagram.
    void udp_process();
#endif
};
