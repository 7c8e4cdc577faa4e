// The HERO4's pairing server on port 443 and its network renaming on port 80.
//
// Pairing (HTTPS, one request per connection, the camera closes after each
// answer):
//   GET /gpPair?c=start&pin=<PIN>&mode=0    200 with the camera's network
//                                           name and "password" as JSON
//   GET /gpPair?c=finish&pin=<PIN>&mode=0   200 with an empty JSON object:
//                                           the remote is paired
// A wrong PIN is answered "401 Unauthorized".
//
// The server's certificate is made when it starts, with the openssl program
// run as an argument list, in a temporary folder that is removed at once.
// It is either the camera's own self-signed certificate or, for tests of a
// certificate the remote must refuse, one issued by a CA the remote does not
// know.  A plain server (no TLS at all) stands for a peer that is no camera.
// A simulator without pairing needs no openssl.
//
// Renaming (port 80, HERO4):
//   GET /gp/gpControl/command/wireless/ap/ssid?ssid=<name>&pw=<password>
// takes the new name and password and closes the connection.
//
// The decrypted requests are in the simulator's request log (camera port
// 443); the control calls are thread-safe.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

class QTcpServer;

namespace camera_sim {

class CameraState;
class HttpServer;
class RequestLog;
class SimClock;
struct HttpRequest;
struct HttpResponse;

enum class PairingTls {
    Off,            // no pairing server
    SelfSigned,     // the camera's own self-signed certificate
    UnknownIssuer,  // a certificate issued by a CA the remote does not know
    Plain,          // plain TCP: no TLS offered at all
};

// Makes a certificate and its key of the kind asked for with the openssl
// program, in a temporary folder.  False (with the reason) when openssl is
// missing or fails.
bool makePairingCertificate(PairingTls kind, QSslCertificate* certificate, QSslKey* key, QString* error);

class PairingService : public QObject {
    Q_OBJECT

public:
    static constexpr int kCameraPort = 443;
    static constexpr const char* kDefaultPin = "1234";

    PairingService(CameraState* state, RequestLog* log, SimClock* clock, QObject* parent = nullptr);
    ~PairingService() override;

    // Registers the renaming request on the camera's port-80 server.
    void installRename(HttpServer* http);
    // Makes the certificate (for the TLS kinds) and listens on
    // address:port (0 picks a free one).
    bool listen(PairingTls tls, const QHostAddress& address, quint16 port, QString* error = nullptr);
    quint16 localPort() const;

    // Thread-safe.
    QString pin() const;
    void setPin(const QString& pin);
    bool isPaired() const;
    int startRequests() const;
    int finishRequests() const;
    int refusedPins() const;
    // Connections whose TLS handshake did not complete.
    int failedHandshakes() const;
    QString networkName() const;
    QString networkPassword() const;
    void setNetwork(const QString& name, const QString& password);
    int renames() const;
    // Answers every pairing request with these bytes instead, written piece
    // by piece `gapMs` apart (each piece is its own TLS record); an empty
    // list goes back to the camera's own answers.
    void setScriptedAnswer(const QList<QByteArray>& pieces, int gapMs = 0);

private:
    class Server;
    class Connection;
    friend class Connection;

    HttpResponse pairReply(const HttpRequest& request);
    HttpResponse renameReply(const HttpRequest& request);
    void handshakeFailed();

    CameraState* m_state;
    RequestLog* m_log;
    SimClock* m_clock;
    Server* m_server = nullptr;
    PairingTls m_tls = PairingTls::Off;
    QSslCertificate m_certificate;
    QSslKey m_key;

    mutable QMutex m_mutex;
    QString m_pin = QString::fromLatin1(kDefaultPin);
    bool m_started = false;  // a start request with the right PIN came
    bool m_paired = false;
    int m_startRequests = 0;
    int m_finishRequests = 0;
    int m_refusedPins = 0;
    int m_failedHandshakes = 0;
    QString m_networkName = QStringLiteral("GP24500000");
    QString m_networkPassword = QStringLiteral("camerakey1");
    int m_renames = 0;
    QList<QByteArray> m_script;
    int m_scriptGapMs = 0;
};

}  // namespace camera_sim
