// HTTP GET of camera files with the request path exactly as written.
//
// The camera's media paths carry a double slash ("//gp/gpMediaMetadata"),
// which Qt's own HTTP layer folds into one before sending.  A
// CameraNetworkAccess is a QNetworkAccessManager whose GET requests over
// plain HTTP are carried by a CameraReply instead: one connection per
// request, the request target sent byte for byte as the URL gives it, the
// status, headers and body (whole, by length, chunked or up to the close)
// read back.  Everything else a manager does is left to Qt.  Users see
// ordinary QNetworkReply objects and the manager's finished() signal.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

class QTcpSocket;

class CameraNetworkAccess : public QNetworkAccessManager {
    Q_OBJECT

public:
    explicit CameraNetworkAccess(QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData = nullptr) override;
};

class CameraReply : public QNetworkReply {
    Q_OBJECT

public:
    // The head of a reply may not grow past this.
    static constexpr int kMaxHeadBytes = 64 * 1024;

    CameraReply(const QNetworkRequest& request, QObject* parent = nullptr);
    ~CameraReply() override;

    // "//gp/gpMediaMetadata?p=100GOPRO/GOPR0001.JPG" for that URL.
    static QByteArray requestTarget(const QUrl& url);

    void abort() override;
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
    // Takes what the head and body parsers can use from m_in.
    void parse();
    bool parseHead();
    bool parseChunks();
    void fail(NetworkError code, const QString& text);
    void complete();
    void emitProgress();

    QTcpSocket* m_socket;
    QByteArray m_in;    // received and not yet parsed
    QByteArray m_body;  // body bytes not yet read by the user
    qint64 m_received = 0;
    qint64 m_length = -1;  // Content-Length, -1 when not given
    bool m_headDone = false;
    bool m_chunked = false;
    qint64 m_chunkLeft = -1;  // bytes left of the current chunk, -1 before its size line
    bool m_done = false;
};
