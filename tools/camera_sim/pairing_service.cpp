/*
 * Runs the camera's separate pairing server and its network-rename route. When TLS is asked for,
 * listen makes a certificate with the openssl program; a Server then turns each accepted socket
 * into a Connection that reads one request head, logs it in the RequestLog and answers once,
 * either with scripted pieces or with pairReply, before closing. pairReply runs the PIN exchange:
 * a "start" that hands out the network name and password, then a "finish" that marks the camera
 * paired. renameReply, on the camera's ordinary HTTP server, replaces those credentials. PIN,
 * network, script and counters sit behind m_mutex so tests can read and set them while connections
 * are being served.
 */
#include "pairing_service.h"

#include "camera_state.h"
#include "hero4_service.h"
#include "http_server.h"
#include "request_log.h"
#include "sim_clock.h"

#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

namespace camera_sim {

namespace {

constexpr int kToolTimeoutMs = 30000;
constexpr int kMaxRequestBytes = 16 * 1024;
const QByteArray kPairPath("/gpPair");
const QByteArray kRenamePath("/gp/gpControl/command/wireless/ap/ssid");
const QByteArray kEmptyJson("{}");
const QByteArray kNoTlsReply("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");

// Runs openssl with an argument list in `folder`.
bool runOpenssl(const QString& program, const QStringList& arguments, const QString& folder, QString* error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    // Merged channels put openssl's error output into the text that readAll returns on failure.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    // Starting and finishing get 30 s each; a crash, a non-zero exit code or a timeout all count
    // as failure.
    if (!process.waitForStarted(kToolTimeoutMs) || !process.waitForFinished(kToolTimeoutMs) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // A process that timed out is killed and waited for before returning, so it does not
        // outlive the temporary folder.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kToolTimeoutMs);
        }
        *error = QStringLiteral("openssl %1 failed: %2")
                     .arg(arguments.value(0), QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return true;
}

// A new P-256 key and a request or certificate for it.
QStringList newKey(const QString& keyFile)
{
    // "-nodes" writes the private key unencrypted so QSslKey can load it without a passphrase; the
    // prime256v1 curve matches the QSsl::Ec key type read back later.
    return {QStringLiteral("-newkey"),
            QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"),
            QStringLiteral("-nodes"),
            QStringLiteral("-keyout"),
            keyFile};
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable file yields empty bytes, which the caller then sees as no certificate or a
    // null key.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QByteArray jsonText(const QString& text)
{
    QByteArray out = text.toUtf8();
    // Backslashes are doubled before quotes are escaped; in the other order, the backslash added
    // for each quote would be doubled too. For example, a"b becomes "a\"b".
    out.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + out + '"';
}

}  // namespace

bool makePairingCertificate(PairingTls kind, QSslCertificate* certificate, QSslKey* key, QString* error)
{
    QString why;
    // The error is written only when the caller passed somewhere to put it; the lambda always
    // returns false.
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // Plain and Off have no certificate, so only the two TLS kinds get past here.
    if (kind != PairingTls::SelfSigned && kind != PairingTls::UnknownIssuer)
        return fail(QStringLiteral("no certificate for this kind of pairing server"));
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        return fail(QStringLiteral("the openssl program is missing"));
    // QTemporaryDir deletes the folder with its keys when it goes out of scope at return, so both
    // files are read back before this function ends.
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(QStringLiteral("no temporary folder: %1").arg(folder.errorString()));
    const QString dir = folder.path();
    const QString keyFile = folder.filePath(QStringLiteral("camera.key"));
    const QString certFile = folder.filePath(QStringLiteral("camera.pem"));
    // The camera names itself by its address.
    const QString subject = QStringLiteral("/CN=10.5.5.9");

    if (kind == PairingTls::SelfSigned) {
        // One "req -x509" run makes the camera key and a certificate signed with that same key,
        // valid for 3650 days.
        QStringList args{QStringLiteral("req"), QStringLiteral("-x509")};
        args << newKey(keyFile) << QStringList{QStringLiteral("-out"),  certFile,
                                               QStringLiteral("-days"), QStringLiteral("3650"),
                                               QStringLiteral("-subj"), subject};
        if (!runOpenssl(openssl, args, dir, &why))
            return fail(why);
    } else {
        // The other kind takes three runs: a throwaway CA, a request for the camera key, and the
        // CA signing that request. Only the camera certificate and key leave this function, so a
        // client meets an issuer it has never seen.
        const QString caKey = folder.filePath(QStringLiteral("ca.key"));
        const QString caCert = folder.filePath(QStringLiteral("ca.pem"));
        const QString request = folder.filePath(QStringLiteral("camera.csr"));
        QStringList ca{QStringLiteral("req"), QStringLiteral("-x509")};
        ca << newKey(caKey) << QStringList{QStringLiteral("-out"),  caCert,
                                           QStringLiteral("-days"), QStringLiteral("3650"),
                                           QStringLiteral("-subj"), QStringLiteral("/CN=Unknown test CA")};
        QStringList csr{QStringLiteral("req"), QStringLiteral("-new")};
        csr << newKey(keyFile)
            << QStringList{QStringLiteral("-out"), request, QStringLiteral("-subj"), subject};
        const QStringList sign{QStringLiteral("x509"),        QStringLiteral("-req"),
                               QStringLiteral("-in"),         request,
                               QStringLiteral("-CA"),         caCert,
                               QStringLiteral("-CAkey"),      caKey,
                               QStringLiteral("-set_serial"), QStringLiteral("2"),
                               QStringLiteral("-days"),       QStringLiteral("3650"),
                               QStringLiteral("-out"),        certFile};
        // The chain stops at the first failing run, and `why` holds that run's error.
        if (!runOpenssl(openssl, ca, dir, &why) || !runOpenssl(openssl, csr, dir, &why) ||
            !runOpenssl(openssl, sign, dir, &why))
            return fail(why);
    }

    // Only the first certificate in the PEM file is kept.
    const QList<QSslCertificate> certs = QSslCertificate::fromData(readFile(certFile), QSsl::Pem);
    const QSslKey privateKey(readFile(keyFile), QSsl::Ec, QSsl::Pem);
    if (certs.isEmpty() || privateKey.isNull())
        return fail(QStringLiteral("openssl made a certificate that cannot be read"));
    *certificate = certs.first();
    *key = privateKey;
    return true;
}

// One client connection: TLS (or plain) on top, HTTP requests without a
// body inside, one answer, then the camera closes.
class PairingService::Connection : public QObject {
public:
    Connection(PairingService* service, QTcpSocket* socket, bool tls, int number)
        : QObject(service), m_service(service), m_socket(socket), m_tls(tls), m_number(number)
    {
        // The socket becomes a child of the connection, and the connection a child of the service,
        // so deleteLater in finish frees both together.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this] { onReadyRead(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { finish(); });
        if (auto* ssl = qobject_cast<QSslSocket*>(socket)) {
            connect(ssl, &QSslSocket::encrypted, this, [this] { m_encrypted = true; });
            // An error before the handshake completes ends the connection; once encrypted, errors
            // are left to the disconnected signal.
            connect(ssl, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
                if (!m_encrypted)
                    finish();
            });
        }
    }

private:
    void finish()
    {
        // Both disconnection and a handshake error can call this, so only the first call counts.
        if (m_done)
            return;
        m_done = true;
        // A TLS connection that ends before encryption completed is counted as a failed handshake,
        // whatever the cause.
        if (m_tls && !m_encrypted)
            m_service->handshakeFailed();
        m_socket->abort();
        deleteLater();
    }

    void onReadyRead()
    {
        m_buffer += m_socket->readAll();
        // Bytes that come after the one answer are read and kept but never parsed.
        if (m_answered)
            return;
        // A server in Plain mode never handles a request: whatever arrives is logged as raw bytes
        // with an empty request and answered with a fixed 400.
        if (!m_tls) {
            // Whatever came (a TLS hello) is no HTTP request this server
            // takes.
            log(m_buffer, HttpRequest());
            m_answered = true;
            m_socket->write(kNoTlsReply);
            m_socket->disconnectFromHost();
            return;
        }
        const int end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            // With no blank line yet, more than 16384 bytes closes the connection without any
            // answer.
            if (m_buffer.size() > kMaxRequestBytes) {
                m_answered = true;
                m_socket->disconnectFromHost();
            }
            return;
        }
        HttpRequest request;
        // A head that fails to parse is still logged, then answered with 400 unless a script is
        // set.
        const bool ok = parseRequestHead(m_buffer.left(end), &request);
        // The raw text includes the terminating blank line; any body bytes after it are ignored.
        request.raw = m_buffer.left(end + 4);
        request.cameraPort = kCameraPort;
        request.connection = m_number;
        log(request.raw, request);
        m_answered = true;
        QList<QByteArray> script;
        int gapMs = 0;
        {
            // The script is copied under the lock and written after it is released, so a slow
            // scripted answer never holds m_mutex.
            QMutexLocker lock(&m_service->m_mutex);
            script = m_service->m_script;
            gapMs = m_service->m_scriptGapMs;
        }
        // A script replaces every answer, even one to an unparsable request or a wrong path.
        if (!script.isEmpty()) {
            writePieces(script, gapMs);
            return;
        }
        HttpResponse response = ok ? m_service->pairReply(request) : HttpResponse::make(400);
        m_socket->write(
            serializeResponse(request, response, httpDate(m_service->m_clock->cameraDateTime()), false));
        m_socket->disconnectFromHost();
    }

    // Each call writes one piece and schedules the next on a timer. With 3 pieces and a gap of 100
    // ms, the pieces go out at about 0, 100 and 200 ms, and the connection is closed at about 300
    // ms.
    void writePieces(QList<QByteArray> pieces, int gapMs)
    {
        if (m_done)
            return;
        if (pieces.isEmpty()) {
            m_socket->disconnectFromHost();
            return;
        }
        m_socket->write(pieces.takeFirst());
        m_socket->flush();
        // The list is carried by copy in the lambda, and `this` as timer context drops the call if
        // the connection has already been deleted.
        QTimer::singleShot(gapMs, this, [this, pieces, gapMs] { writePieces(pieces, gapMs); });
    }

    void log(const QByteArray& raw, const HttpRequest& request)
    {
        ReceivedRequest entry;
        entry.cameraPort = kCameraPort;
        entry.localPort = m_service->localPort();
        entry.connection = m_number;
        entry.raw = raw;
        entry.method = request.method;
        entry.target = request.target;
        entry.peer = m_socket->peerAddress();
        entry.peerPort = m_socket->peerPort();
        // The time is taken from the simulated clock, not the host clock.
        entry.atMs = m_service->m_clock->nowMs();
        m_service->m_log->append(entry);
    }

    PairingService* m_service;
    QTcpSocket* m_socket;
    const bool m_tls;
    const int m_number;
    QByteArray m_buffer;
    bool m_encrypted = false;
    bool m_answered = false;
    bool m_done = false;
};

// Hands each accepted connection over as a QSslSocket (or a plain one) that
// starts the server side of the handshake at once.
class PairingService::Server : public QTcpServer {
public:
    explicit Server(PairingService* service) : QTcpServer(service), m_service(service) {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The mode is read per connection from the m_tls value that listen set.
        const bool tls = m_service->m_tls != PairingTls::Plain;
        QTcpSocket* socket = tls ? new QSslSocket : new QTcpSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // The connection is made before the handshake starts, so its signals are connected before
        // any handshake error can fire.
        new Connection(m_service, socket, tls, m_service->m_log->nextConnectionNumber());
        if (auto* ssl = qobject_cast<QSslSocket*>(socket)) {
            ssl->setLocalCertificate(m_service->m_certificate);
            ssl->setPrivateKey(m_service->m_key);
            // A newer camera firmware speaks TLS 1.2.
            ssl->setProtocol(QSsl::TlsV1_2OrLater);
            // The client is never asked for a certificate of its own.
            ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->startServerEncryption();
        }
    }

private:
    PairingService* m_service;
};

PairingService::PairingService(CameraState* state, RequestLog* log, SimClock* clock, QObject* parent)
    : QObject(parent), m_state(state), m_log(log), m_clock(clock)
{
}

PairingService::~PairingService() = default;

void PairingService::installRename(HttpServer* http)
{
    http->addRoute("GET", kRenamePath, [this](const HttpRequest& request) { return renameReply(request); });
}

bool PairingService::listen(PairingTls tls, const QHostAddress& address, quint16 port, QString* error)
{
    // Off succeeds without a server, so localPort then reports 0.
    if (tls == PairingTls::Off)
        return true;
    if (tls != PairingTls::Plain) {
        if (!QSslSocket::supportsSsl()) {
            if (error)
                *error = QStringLiteral("this Qt has no TLS support");
            return false;
        }
        // A new certificate and key are made on every TLS listen; if that fails, m_tls and
        // m_server are left unchanged.
        if (!makePairingCertificate(tls, &m_certificate, &m_key, error))
            return false;
    }
    m_tls = tls;
    m_server = new Server(this);
    // On failure the server is deleted and the pointer cleared, so localPort reports 0 again.
    if (!m_server->listen(address, port)) {
        if (error)
            *error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    return true;
}

quint16 PairingService::localPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

HttpResponse PairingService::pairReply(const HttpRequest& request)
{
    // Any method or path other than GET /gpPair gets a 404 with an empty JSON object, and no
    // counter moves.
    if (request.method != "GET" || request.path != kPairPath)
        return hero4::jsonReply(404, kEmptyJson);
    const QByteArray step = request.queryItem("c");
    const QString given = QString::fromUtf8(request.queryItem("pin"));
    QMutexLocker lock(&m_mutex);
    // An empty given PIN never matches, so while the stored PIN is empty every start and finish is
    // refused.
    const bool right = !given.isEmpty() && given == m_pin;
    if (step == "start") {
        ++m_startRequests;
        if (!right) {
            // A refused start adds to both startRequests and refusedPins.
            ++m_refusedPins;
            return hero4::jsonReply(401, kEmptyJson);
        }
        m_started = true;
        return hero4::jsonReply(200, "{\"ssid\":" + jsonText(m_networkName) +
                                         ",\"password\":" + jsonText(m_networkPassword) + "}");
    }
    if (step == "finish") {
        ++m_finishRequests;
        // A finish is refused unless a start with the right PIN came first, even when this finish
        // carries the right PIN.
        if (!right || !m_started) {
            ++m_refusedPins;
            return hero4::jsonReply(401, kEmptyJson);
        }
        m_paired = true;
        return hero4::jsonReply(200, kEmptyJson);
    }
    // A missing or unknown `c` is a 400 that touches no counter.
    return hero4::jsonReply(400, kEmptyJson);
}

HttpResponse PairingService::renameReply(const HttpRequest& request)
{
    // While the camera is off, the rename fails with 500 and keeps the old name.
    if (!m_state->isPoweredOn())
        return hero4::jsonReply(500, kEmptyJson);
    const QByteArray name = request.queryItem("ssid");
    const QByteArray password = request.queryItem("pw");
    // The ssid must be non-empty, while pw only has to be present: "pw=" sets an empty password.
    if (name.isEmpty() || password.isNull())
        return hero4::jsonReply(400, kEmptyJson);
    {
        QMutexLocker lock(&m_mutex);
        m_networkName = QString::fromUtf8(name);
        m_networkPassword = QString::fromUtf8(password);
        ++m_renames;
    }
    // The camera restarts its network with the new name: it closes the
    // connection after the answer.
    HttpResponse response = hero4::jsonReply(200, kEmptyJson);
    response.close = true;
    return response;
}

// Called from Connection::finish for each TLS connection that never became encrypted.
void PairingService::handshakeFailed()
{
    QMutexLocker lock(&m_mutex);
    ++m_failedHandshakes;
}

QString PairingService::pin() const
{
    QMutexLocker lock(&m_mutex);
    return m_pin;
}

void PairingService::setPin(const QString& pin)
{
    QMutexLocker lock(&m_mutex);
    m_pin = pin;
}

bool PairingService::isPaired() const
{
    QMutexLocker lock(&m_mutex);
    return m_paired;
}

int PairingService::startRequests() const
{
    QMutexLocker lock(&m_mutex);
    return m_startRequests;
}

int PairingService::finishRequests() const
{
    QMutexLocker lock(&m_mutex);
    return m_finishRequests;
}

int PairingService::refusedPins() const
{
    QMutexLocker lock(&m_mutex);
    return m_refusedPins;
}

int PairingService::failedHandshakes() const
{
    QMutexLocker lock(&m_mutex);
    return m_failedHandshakes;
}

QString PairingService::networkName() const
{
    QMutexLocker lock(&m_mutex);
    return m_networkName;
}

QString PairingService::networkPassword() const
{
    QMutexLocker lock(&m_mutex);
    return m_networkPassword;
}

// Unlike a rename request, this does not add to renames().
void PairingService::setNetwork(const QString& name, const QString& password)
{
    QMutexLocker lock(&m_mutex);
    m_networkName = name;
    m_networkPassword = password;
}

int PairingService::renames() const
{
    QMutexLocker lock(&m_mutex);
    return m_renames;
}

void PairingService::setScriptedAnswer(const QList<QByteArray>& pieces, int gapMs)
{
    QMutexLocker lock(&m_mutex);
    // An empty list returns to normal answers; a change affects only connections whose request
    // head arrives after it.
    m_script = pieces;
    m_scriptGapMs = gapMs;
}

}  // namespace camera_sim
