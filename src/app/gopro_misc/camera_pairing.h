// Pairing a HERO4 camera by PIN and renaming its network (remote_ui_b only).
//
// Pairing is two HTTPS requests to the camera's port 443, made by the
// application shell and stored here before connectToGopro():
//   "GET /gpPair?c=start&pin=<PIN>&mode=0 HTTP/1.1" and the empty line,
//   "GET /gpPair?c=finish&pin=<PIN>&mode=0 HTTP/1.1" and the empty line.
// The camera answers the first with its network's credentials (the answer
// holds "password"); 3000 ms later the finish request goes out, and its
// "200 OK" means the camera is paired (hero4_new_ssid_setting).  An
// "Unauthorized" answer means the PIN was wrong (hero4_pincode_fail).  Each
// answer is read as a whole HTTP reply before it is judged.
//
// The camera is old: the connection accepts TLS 1.0 or later, and the
// camera shows its own self-signed certificate, so exactly the errors such a
// certificate raises are let pass; any other TLS error ends the handshake
// and nothing is sent.
//
// Renaming is one plain HTTP request to port 80 on a connection of its own:
//   "GET /gp/gpControl/command/wireless/ap/ssid?ssid=<name>&pw=<password>
//    HTTP/1.0" and the empty line.
// Name and password travel unescaped, so both are checked first: the name
// 1 to 32, the password 8 to 63 printable ASCII characters, none of which
// may change the request (space, '&', '?', '#', '%', '/', '\', '+', quotes).
//
// PIN and password never reach the log.  Everything runs in the GUI thread;
// the waits block it for up to 3000 ms each.  The wait for the renaming's
// answer is judged by a steady clock, in short slices.
#pragma once

#include <QtGlobal>

#if !defined(OMBRA_VARIANT_A)

#include "hero4_reply.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

#include <functional>

class QSslSocket;
class QTcpSocket;
class QTimer;

class hero4_pairing : public QObject {
    Q_OBJECT

public:
    static constexpr int kWaitMs = 3000;
    static constexpr int kFinishDelayMs = 3000;
    static constexpr int kMaxNameLength = 32;
    static constexpr int kMinPasswordLength = 8;
    static constexpr int kMaxPasswordLength = 63;

    explicit hero4_pairing(QObject* parent = nullptr);
    ~hero4_pairing() override;

    // ---- request texts and their checks --------------------------------
    // A PIN is one or more ASCII digits.
    static bool isValidPin(const QString& pin);
    static bool isValidNetworkName(const QString& name);
    static bool isValidNetworkPassword(const QString& password);
    // The two pairing requests for a PIN; empty for an invalid PIN.
    static QByteArray pairStartRequest(const QString& pin);
    static QByteArray pairFinishRequest(const QString& pin);
    // The renaming request; empty when name or password is refused.
    static QString renameRequest(const QString& name, const QString& password);
    // Splits a renaming request into name and password; false unless the
    // request is exactly what renameRequest() makes of a valid pair.
    static bool parseRenameRequest(const QString& request, QString* name, QString* password);
    // The PIN of a pairing request of the given step ("start", "finish");
    // false unless the request is exactly what the builders make.
    static bool parsePairRequest(const QByteArray& request, const char* step, QString* pin);

    // True when every error is one that the camera's own self-signed
    // certificate raises (self-signed, untrusted, not issued for the
    // address) and the camera showed exactly that one self-signed
    // certificate.
    static bool isCameraCertificateOnly(const QList<QSslError>& errors, const QList<QSslCertificate>& chain);

    // The pairing connection, once made.
    QSslSocket* sslSocket() const { return m_ssl_socket; }
    bool finishSent() const { return m_finish_sent; }
    // The delay before the finish request, for tests.
    QTimer* finishTimer() const { return m_finish_timer; }

    // Filled by the application shell before connectToGopro().
    QByteArray m_pair_start_request;
    QByteArray m_pair_finish_request;

public slots:
    // Opens the TLS connection and sends the first request.  False when the
    // stored requests are refused or the connection was not encrypted within
    // the waits (nothing is sent then).
    bool connectToGopro();
    // Writes the first request on the pairing connection.
    void sendToData();
    // Writes the finish request, connecting again when the camera closed
    // the connection.
    void sendToFinishData();
    // Takes the camera's answer.
    void readData();
    void ssl_connected();
    void ssl_encrypted();
    void sslErrors(const QList<QSslError>& errors);
    void socketError(QAbstractSocket::SocketError err);
    // Sends a ready renaming request to port 80 and waits up to 3000 ms for
    // the camera to close the connection.  False when the request is
    // refused or the camera could not be reached (nothing is sent then), and
    // when the camera did not answer "200 OK".
    bool set_new_passwordInput(QString val);

signals:
    // The camera accepted the finish request: pairing is done.
    void hero4_new_ssid_setting();
    // The camera refused the PIN.
    void hero4_pincode_fail();

private:
    friend class PairingTestAccess;

    // The wait for the renaming's answer looks at the clock at least this
    // often.
    static constexpr int kWaitSliceMs = 50;

    void makeSocket();
    // Opens the encrypted connection unless one stands; true once it is
    // encrypted.
    bool ensureEncrypted();
    // A request is written: its answer starts now.
    void writeRequest(const QByteArray& request);
    // The answer is whole (or failed, or the connection ended): decide.
    void judge();
    void onDisconnected();

    QSslSocket* m_ssl_socket = nullptr;
    QTcpSocket* m_rename_socket = nullptr;
    QTimer* m_finish_timer;
    // Milliseconds on a steady clock; tests put in a clock of their own.
    std::function<qint64()> m_clock;
    bool m_finish_sent = false;
    // The answer to the latest request.
    QByteArray m_answer;
    Hero4Reply m_reply;
    bool m_judged = true;
};

#endif  // !OMBRA_VARIANT_A
