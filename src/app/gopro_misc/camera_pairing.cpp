/*
 * Builds and checks the texts of the two pairing requests and the renaming request, runs the
 * pairing over TLS, and renames the camera's network over a plain connection of its own.
 * connectToGopro() checks both stored requests and opens the encrypted link. writeRequest() then
 * resets the answer state; readData() and onDisconnected() feed bytes to m_reply until judge()
 * decides. judge() arms the single-shot timer whose timeout sends the finish request. m_judged
 * gates every read, so bytes that come when no request is pending are dropped. Renaming runs start
 * to end inside set_new_passwordInput(), blocking the caller while it waits.
 */
#include "camera_pairing.h"

#if !defined(OMBRA_VARIANT_A)

#include "camera_link_util.h"
#include "platform.h"
#include "request_redact.h"
#include "steady_clock.h"

#include <QDebug>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Pairing goes over TLS to 443 and renaming over plain HTTP to 80, each through
// platform::cameraEndpoint(), whose refusal stops the step before any connection.
constexpr quint16 kPairPort = 443;
constexpr quint16 kHttpPort = 80;
// An answer larger than this is no pairing answer.
constexpr int kMaxAnswerBytes = Hero4Reply::kMaxHeadBytes + 64 * 1024;

// parsePairRequest() and parseRenameRequest() rebuild their prefixes and suffixes from these same
// strings, so editing one changes both what is built and what is accepted.
const char kPairPrefix[] = "GET /gpPair?c=";
const char kPairPin[] = "&pin=";
const char kPairSuffix[] = "&mode=0 HTTP/1.1\r\n\r\n";
const char kRenamePrefix[] = "GET /gp/gpControl/command/wireless/ap/ssid?ssid=";
const char kRenamePassword[] = "&pw=";
const char kRenameSuffix[] = " HTTP/1.0\r\n\r\n";

// Printable ASCII that cannot end a query value early, start a fragment,
// be read as an escape or a space, or break out of the request line.
bool isPlainValueText(const QString& text)
{
    // Works on UTF-16 code units: any non-ASCII character, including a surrogate half, is above
    // 0x7E, and space and control characters are below 0x21, so "my cam" is refused for its space.
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x21 || u > 0x7E)
            return false;
        switch (u) {
            case '&':
            case '?':
            case '#':
            case '%':
            case '/':
            case '\\':
            case '+':
            case '"':
            case '\'':
                return false;
            default:
                break;
        }
    }
    return true;
}

// An invalid PIN yields an empty array, which parsePairRequest() later refuses. For example,
// ("start", "1234") gives "GET /gpPair?c=start&pin=1234&mode=0 HTTP/1.1\r\n\r\n". toLatin1() loses
// nothing, since a valid PIN holds only ASCII digits.
QByteArray pairRequest(const char* step, const QString& pin)
{
    if (!hero4_pairing::isValidPin(pin))
        return QByteArray();
    return QByteArray(kPairPrefix) + step + kPairPin + pin.toLatin1() + kPairSuffix;
}

// The first line of a request or reply, secrets masked, for the log.
QString firstLine(const QByteArray& bytes)
{
    // With no '\r', the whole array goes to loggableReply(), so an answer without a line end is
    // still passed through it.
    const int end = bytes.indexOf('\r');
    return loggableReply(end < 0 ? bytes : bytes.left(end), 256);
}

}  // namespace

// The timer is single-shot, so each start of it sends at most one finish request.
hero4_pairing::hero4_pairing(QObject* parent)
    : QObject(parent), m_finish_timer(new QTimer(this)), m_clock(platform::steadyMs)
{
    m_finish_timer->setSingleShot(true);
    m_finish_timer->setInterval(kFinishDelayMs);
    connect(m_finish_timer, &QTimer::timeout, this, &hero4_pairing::sendToFinishData);
}

// The signals are cut before abort(), so the disconnected or error signals that abort() can raise
// never reach the slots of an object being destroyed.
hero4_pairing::~hero4_pairing()
{
    if (m_ssl_socket) {
        disconnect(m_ssl_socket, nullptr, this, nullptr);
        m_ssl_socket->abort();
    }
    if (m_rename_socket) {
        disconnect(m_rename_socket, nullptr, this, nullptr);
        m_rename_socket->abort();
    }
}

// ---- request texts ---------------------------------------------------------

bool hero4_pairing::isValidPin(const QString& pin)
{
    // Only the ASCII digits '0' to '9' pass; other scripts' digits fail, and "12a4" fails at 'a'.
    if (pin.isEmpty())
        return false;
    for (const QChar c : pin) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool hero4_pairing::isValidNetworkName(const QString& name)
{
    // Name: 1 to 32 characters. Password: 8 to 63 characters; the minimum length alone refuses an
    // empty password.
    return !name.isEmpty() && name.size() <= kMaxNameLength && isPlainValueText(name);
}

bool hero4_pairing::isValidNetworkPassword(const QString& password)
{
    return password.size() >= kMinPasswordLength && password.size() <= kMaxPasswordLength &&
           isPlainValueText(password);
}

QByteArray hero4_pairing::pairStartRequest(const QString& pin)
{
    return pairRequest("start", pin);
}

QByteArray hero4_pairing::pairFinishRequest(const QString& pin)
{
    return pairRequest("finish", pin);
}

// For "cam" and "abcdefgh", this gives "GET
// /gp/gpControl/command/wireless/ap/ssid?ssid=cam&pw=abcdefgh HTTP/1.0\r\n\r\n". All characters
// are printable ASCII, so its UTF-8 form matches it byte for byte.
QString hero4_pairing::renameRequest(const QString& name, const QString& password)
{
    if (!isValidNetworkName(name) || !isValidNetworkPassword(password))
        return QString();
    return QLatin1String(kRenamePrefix) + name + QLatin1String(kRenamePassword) + password +
           QLatin1String(kRenameSuffix);
}

bool hero4_pairing::parseRenameRequest(const QString& request, QString* name, QString* password)
{
    const QLatin1String prefix(kRenamePrefix);
    const QLatin1String suffix(kRenameSuffix);
    if (!request.startsWith(prefix) || !request.endsWith(suffix))
        return false;
    const int valuesEnd = request.size() - suffix.size();
    // Keeps the length passed to mid() from going negative when a short text matches both the
    // prefix and the suffix.
    if (valuesEnd < prefix.size())
        return false;
    const QString values = request.mid(prefix.size(), valuesEnd - prefix.size());
    // A valid name holds no '&', so the first "&pw=" ends it.
    const int split = values.indexOf(QLatin1String(kRenamePassword));
    if (split < 0)
        return false;
    const QString n = values.left(split);
    // A second "&pw=" stays inside the password, where its '&' fails isValidNetworkPassword().
    const QString p = values.mid(split + int(qstrlen(kRenamePassword)));
    if (!isValidNetworkName(n) || !isValidNetworkPassword(p))
        return false;
    *name = n;
    *password = p;
    return true;
}

bool hero4_pairing::parsePairRequest(const QByteArray& request, const char* step, QString* pin)
{
    // The step is part of the prefix, so a start request fails a parse for "finish", and the
    // reverse.
    const QByteArray prefix = QByteArray(kPairPrefix) + step + kPairPin;
    const QByteArray suffix(kPairSuffix);
    if (!request.startsWith(prefix) || !request.endsWith(suffix) ||
        request.size() < prefix.size() + suffix.size())
        return false;
    const QString value =
        QString::fromLatin1(request.mid(prefix.size(), request.size() - prefix.size() - suffix.size()));
    // Anything between the PIN and the suffix, such as "1234&x=1", fails the digit check.
    if (!isValidPin(value))
        return false;
    *pin = value;
    return true;
}

bool hero4_pairing::isCameraCertificateOnly(const QList<QSslError>& errors,
                                            const QList<QSslCertificate>& chain)
{
    // The camera must show exactly one self-signed certificate. Each error must then be one of
    // three kinds, and must either name no certificate or name that one. An empty error list
    // passes once the chain check holds.
    if (chain.size() != 1 || !chain.first().isSelfSigned())
        return false;
    const QSslCertificate& own = chain.first();
    for (const QSslError& e : errors) {
        switch (e.error()) {
            case QSslError::SelfSignedCertificate:
            case QSslError::CertificateUntrusted:
            case QSslError::HostNameMismatch:
                break;
            default:
                return false;
        }
        if (!e.certificate().isNull() && e.certificate() != own)
            return false;
    }
    return true;
}

// ---- pairing ---------------------------------------------------------------

void hero4_pairing::makeSocket()
{
    qDebug() << "ssl config start !!!";
    // Made once and kept: later attempts reuse it, aborting and reconnecting.
    m_ssl_socket = new QSslSocket(this);
    connect(m_ssl_socket, &QSslSocket::connected, this, &hero4_pairing::ssl_connected);
    connect(m_ssl_socket, &QSslSocket::encrypted, this, &hero4_pairing::ssl_encrypted);
    connect(m_ssl_socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
            &hero4_pairing::sslErrors);
    connect(m_ssl_socket, &QAbstractSocket::errorOccurred, this, &hero4_pairing::socketError);
    connect(m_ssl_socket, &QSslSocket::readyRead, this, &hero4_pairing::readData);
    connect(m_ssl_socket, &QSslSocket::disconnected, this, &hero4_pairing::onDisconnected);
    // The camera speaks old TLS; anything from 1.0 on is taken.
    QSslConfiguration config = m_ssl_socket->sslConfiguration();
    config.setProtocol(QSsl::TlsV1_0OrLater);
    m_ssl_socket->setSslConfiguration(config);
    qDebug() << "ssl config end !!!";
}

bool hero4_pairing::connectToGopro()
{
    QString pin;
    QString finishPin;
    // Both requests must parse and carry the same PIN: start with 1234 and finish with 1235 is
    // refused before any connection.
    if (!parsePairRequest(m_pair_start_request, "start", &pin) ||
        !parsePairRequest(m_pair_finish_request, "finish", &finishPin) || pin != finishPin) {
        qWarning() << "pairing: requests refused; the PIN must be digits only";
        return false;
    }
    if (!m_ssl_socket)
        makeSocket();

    // A new attempt starts over on a new connection.
    m_finish_timer->stop();
    m_finish_sent = false;
    // Until writeRequest() clears it, readData() drops whatever the previous connection still
    // delivers.
    m_judged = true;
    // Always drops the link, so ensureEncrypted() finds it unconnected and each attempt makes a
    // fresh handshake.
    m_ssl_socket->abort();
    if (!ensureEncrypted())
        return false;
    qDebug() << "Encrypted!";
    sendToData();
    return true;
}

bool hero4_pairing::ensureEncrypted()
{
    // Four cases. An encrypted connection is reused (the finish path). A closing one is aborted
    // and remade. An unconnected one is opened. One still connecting or in its handshake is only
    // waited for.
    QAbstractSocket::SocketState state = m_ssl_socket->state();
    if (state == QAbstractSocket::ConnectedState && m_ssl_socket->isEncrypted())
        return true;
    if (state == QAbstractSocket::ClosingState) {
        m_ssl_socket->abort();
        state = QAbstractSocket::UnconnectedState;
    }
    if (state == QAbstractSocket::UnconnectedState) {
        const platform::Endpoint endpoint = platform::cameraEndpoint(kPairPort);
        if (!endpoint.allowed) {
            qWarning() << "pairing:" << endpoint.why;
            return false;
        }
        m_ssl_socket->connectToHostEncrypted(endpoint.host, endpoint.port);
    }
    // A connection still coming up is waited for: two waits of 3000 ms.
    if (!m_ssl_socket->waitForEncrypted(2 * kWaitMs)) {
        qWarning() << "pairing: no encrypted connection:" << m_ssl_socket->errorString();
        m_ssl_socket->abort();
        return false;
    }
    return true;
}

void hero4_pairing::sendToData()
{
    QString pin;
    // A direct call to this public slot re-checks the request, so a refused text is never written.
    if (!parsePairRequest(m_pair_start_request, "start", &pin)) {
        qWarning() << "pairing: start request refused";
        return;
    }
    if (!m_ssl_socket || !m_ssl_socket->isEncrypted()) {
        qWarning() << "pairing: start request not sent: no encrypted connection";
        return;
    }
    qDebug() << "send data!!!" << firstLine(m_pair_start_request);
    writeRequest(m_pair_start_request);
}

void hero4_pairing::sendToFinishData()
{
    QString pin;
    if (!parsePairRequest(m_pair_finish_request, "finish", &pin)) {
        qWarning() << "pairing: finish request refused";
        return;
    }
    // Without a socket, no connection attempt has been made, so there is nothing to finish.
    if (!m_ssl_socket)
        return;
    if (!ensureEncrypted()) {
        qWarning() << "pairing: finish request not sent";
        return;
    }
    qDebug() << "send finish data!!!" << firstLine(m_pair_finish_request);
    // Set before the write, so judge() reads the next answer as the finish answer.
    m_finish_sent = true;
    writeRequest(m_pair_finish_request);
}

void hero4_pairing::writeRequest(const QByteArray& request)
{
    // Clearing before the write keeps the new answer from mixing with the last one. Setting
    // m_judged to false opens readData() to it.
    m_answer.clear();
    m_reply.reset();
    m_judged = false;
    m_ssl_socket->write(request);
}

void hero4_pairing::readData()
{
    // Read even when judged, so stale bytes do not stay in the socket's buffer.
    const QByteArray bytes = m_ssl_socket->readAll();
    if (m_judged || bytes.isEmpty())
        return;
    // Overflow marks the answer judged without calling judge(), so it raises no signal and
    // schedules no finish.
    if (m_answer.size() + bytes.size() > kMaxAnswerBytes) {
        qWarning() << "pairing: answer too large, dropped";
        m_judged = true;
        return;
    }
    m_answer += bytes;
    // m_reply gets only the new piece, while m_answer keeps the whole answer for judge().
    if (m_reply.feed(bytes) != Hero4Reply::Incomplete)
        judge();
}

void hero4_pairing::onDisconnected()
{
    // Bytes still buffered are taken first; if they complete the answer, readData() has judged it
    // and the check below returns.
    if (m_ssl_socket->bytesAvailable() > 0)
        readData();
    // A connection closed before any answer byte is not judged.
    if (m_judged || m_answer.isEmpty())
        return;
    // The camera closed the connection: that ends an answer sent without a
    // length.
    m_reply.finish();
    judge();
}

void hero4_pairing::judge()
{
    m_judged = true;
    if (m_reply.state() == Hero4Reply::Failed)
        qDebug() << "pairing: answer is no well-formed reply:" << m_reply.failure();
    // The answer may carry the camera's network key: only its status line
    // is logged.
    qDebug() << "pairing: answer" << firstLine(m_answer) << m_answer.size() << "bytes";

    // Only bytes before the first NUL are matched: a "200 OK" after a NUL does not count.
    QByteArray text = m_answer;
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    // The camera's answer to the start request names its network key; the
    // finish request follows after a pause.  Only that answer schedules it,
    // so a finish is never sent twice.
    if (!m_finish_sent && text.contains("password"))
        m_finish_timer->start();
    // Cleared at once, so a later "200 OK" does not signal pairing a second time.
    if (m_finish_sent && text.contains("200 OK")) {
        m_finish_sent = false;
        emit hero4_new_ssid_setting();
    }
    // Checked after either request, so a wrong PIN is reported at the start or the finish step.
    if (text.contains("Unauthorized"))
        emit hero4_pincode_fail();
}

void hero4_pairing::ssl_connected()
{
    qDebug() << "socket connected succese";
}

void hero4_pairing::ssl_encrypted()
{
    // Logs the common name and the SHA-256 digest in hex; the key itself is not logged.
    const QSslCertificate peer = m_ssl_socket->peerCertificate();
    qDebug() << "cerificate ::" << peer.subjectInfo(QSslCertificate::CommonName)
             << peer.digest(QCryptographicHash::Sha256).toHex();
}

void hero4_pairing::sslErrors(const QList<QSslError>& errors)
{
    for (const QSslError& e : errors)
        qDebug() << "1. SSL Error ::" << e.errorString();
    // The camera shows its own self-signed certificate, which nothing can
    // vouch for; only the errors that such a certificate raises are let
    // pass.  Any other error ends the handshake.
    if (isCameraCertificateOnly(errors, m_ssl_socket->peerCertificateChain()))
        m_ssl_socket->ignoreSslErrors(errors);
    else
        qWarning() << "pairing: the camera's certificate is refused";
}

void hero4_pairing::socketError(QAbstractSocket::SocketError err)
{
    qDebug() << "2. ssl error ::" << err << m_ssl_socket->errorString();
}

// ---- network renaming ------------------------------------------------------

bool hero4_pairing::set_new_passwordInput(QString val)
{
    QString name;
    QString password;
    // The text must be exactly what renameRequest() makes of a valid pair, so no other request can
    // be sent to port 80 this way.
    if (!parseRenameRequest(val, &name, &password)) {
        qWarning() << "network renaming refused: the name takes 1 to 32, the password 8 to 63 printable"
                      " characters, without spaces, quotes or & ? # % / \\ +";
        return false;
    }
    // If there is no '\r', indexOf() gives -1 and left(-1) keeps the whole text, which still goes
    // through redactRequest().
    qDebug() << "network renaming:" << redactRequest(val.left(val.indexOf(QLatin1Char('\r'))));

    const platform::Endpoint endpoint = platform::cameraEndpoint(kHttpPort);
    if (!endpoint.allowed) {
        qWarning() << "network renaming:" << endpoint.why;
        return false;
    }
    // A connection of its own: the status link's connection carries the
    // link's own requests.
    if (!m_rename_socket) {
        m_rename_socket = new QTcpSocket(this);
        // Caps how much of the camera's answer the socket holds, matching the cap on answer below.
        m_rename_socket->setReadBufferSize(kMaxAnswerBytes);
    }
    // Drops any earlier renaming connection before the new one.
    m_rename_socket->abort();
    m_rename_socket->connectToHost(endpoint.host, endpoint.port);
    if (!m_rename_socket->waitForConnected(kWaitMs)) {
        qWarning() << "network renaming: camera not reached:" << m_rename_socket->errorString();
        m_rename_socket->abort();
        return false;
    }
    m_rename_socket->write(val.toUtf8());
    m_rename_socket->waitForBytesWritten(kWaitMs);

    // The camera closes the connection once it has taken the new name.  Its
    // answer is awaited for kWaitMs by the clock, looked at between short
    // waits; what has arrived is taken before the clock is asked, so that
    // an answer that came while the thread was held up still counts.
    QByteArray answer;
    // With kWaitMs at 3000 and slices of 50 ms: after 2980 ms waited, the last wait is min(20, 50)
    // = 20 ms, then the loop ends at 3000 ms.
    const qint64 start = m_clock();
    for (;;) {
        takeArrivedInput(m_rename_socket);
        if (m_rename_socket->isOpen())
            answer += m_rename_socket->read(kMaxAnswerBytes - answer.size());
        // The loop ends when the camera closes the connection, which marks its answer as sent, or
        // when the cap is reached.
        if (m_rename_socket->state() != QAbstractSocket::ConnectedState || answer.size() >= kMaxAnswerBytes)
            break;
        const qint64 waited = m_clock() - start;
        if (waited >= kWaitMs)
            break;
        m_rename_socket->waitForReadyRead(int(qMin<qint64>(kWaitMs - waited, kWaitSliceMs)));
    }
    // Bytes that came with the close, after the last read, are taken too, within the cap.
    if (m_rename_socket->isOpen() && m_rename_socket->bytesAvailable() > 0)
        answer += m_rename_socket->read(qMax(0, kMaxAnswerBytes - answer.size()));
    Hero4Reply reply;
    reply.feed(answer);
    // finish() treats the close as the end, so an answer without a length still yields its status
    // code.
    reply.finish();
    qDebug() << "network renaming: camera answered" << reply.statusCode();
    m_rename_socket->abort();
    // Only the camera's "200 OK" means it took the new name and password.
    if (reply.statusCode() != 200) {
        qWarning() << "network renaming: the camera did not accept the new name";
        return false;
    }
    return true;
}

#endif  // !OMBRA_VARIANT_A
