// HERO4 pairing by PIN over TLS and network renaming (remote_ui_b), over
// real sockets on 127.0.0.1 against the camera simulator: the exact request
// bytes, the checks on PIN, name and password before anything is sent, a
// paired camera, a wrong PIN, TLS failures other than the camera's own
// self-signed certificate, the renaming on a connection of its own and its
// wait for the camera's answer, and secrets kept out of the log.
#include "camera_link_support.h"
#include "camera_pairing.h"
#include "held_camera.h"
#include "pairing_service.h"

#include <QMutex>
#include <QSignalSpy>
#include <QSslSocket>
#include <QStandardPaths>

using namespace camera_link_test;
using camera_sim::PairingTls;

namespace {

// The pairing port as the simulator records it; sim.requests(kPairPort) lists what arrived there.
constexpr int kPairPort = 443;
const QString kPin = QStringLiteral("8361527");
// Byte for byte what pairStartRequest(kPin) builds, by the format that pairRequests() checks.
const QByteArray kStartRequest("GET /gpPair?c=start&pin=8361527&mode=0 HTTP/1.1\r\n\r\n");
const QByteArray kFinishRequest("GET /gpPair?c=finish&pin=8361527&mode=0 HTTP/1.1\r\n\r\n");
// Used in renaming() as the status link's request, so that the link has a request stored before
// the renaming starts.
const QString kStatus = QStringLiteral("http://10.5.5.9/gp/gpControl/status");

// Every log line of the process while a test runs.
QMutex g_logMutex;
// Filled by recordMessage while it is installed as the Qt message handler; the mutex guards it
// because messages can come from any thread.
QStringList g_log;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    QMutexLocker lock(&g_logMutex);
    g_log << text;
}
// Swaps the collected lines out, so each call returns only what came in since the last call and
// leaves the list empty; init() calls it so that every test starts clean.
QStringList takeLog()
{
    QMutexLocker lock(&g_logMutex);
    QStringList out;
    out.swap(g_log);
    return out;
}

// TLS tests skip unless the openssl program is on the path and Qt's TLS backend is available.
bool hasOpenssl()
{
    return !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty() && QSslSocket::supportsSsl();
}

// Simulator options for a GOPRO4 BLACK whose pairing port speaks the given TLS mode.
camera_sim::SimOptions pairingOptions(PairingTls tls)
{
    camera_sim::SimOptions o = simOptions(QStringLiteral("GOPRO4 BLACK"));
    o.pairing = tls;
    return o;
}

// Counts the two outcomes of a pairing: hero4_new_ssid_setting as paired, hero4_pincode_fail as
// refused. Build it before connectToGopro so that no emission is missed.
struct Spies {
    explicit Spies(hero4_pairing& p)
        : paired(&p, &hero4_pairing::hero4_new_ssid_setting), refused(&p, &hero4_pairing::hero4_pincode_fail)
    {
    }
    QSignalSpy paired, refused;
};

// Keeps only the raw bytes of each request, in arrival order, so the result can be compared with a
// list of expected requests.
QList<QByteArray> raws(const QList<camera_sim::ReceivedRequest>& requests)
{
    QList<QByteArray> out;
    for (const auto& r : requests)
        out << r.raw;
    return out;
}

}  // namespace

// Lets the tests reach hero4_pairing's m_clock and m_rename_socket directly.
class PairingTestAccess {
public:
    // The renaming measures its wait with this clock, so a test decides what time the wait sees.
    static void setClock(hero4_pairing& pairing, std::function<qint64()> clock)
    {
        pairing.m_clock = std::move(clock);
    }
    // The renaming's connection, once a renaming made it.
    static const QTcpSocket* renameSocket(const hero4_pairing& pairing) { return pairing.m_rename_socket; }
};

class tst_camera_pairing : public QObject {
    Q_OBJECT

private slots:
    // Registered so that queued signals and signal spies carrying a QAbstractSocket::SocketError
    // can store it.
    void initTestCase() { qRegisterMetaType<QAbstractSocket::SocketError>(); }
    void init() { takeLog(); }

    void pairRequests_data();
    void pairRequests();
    void renameRequest_data();
    void renameRequest();
    void cameraCertificateOnly();
    void paired();
    void wrongPinThenRight();
    void answerJudgedWhole_data();
    void answerJudgedWhole();
    void badPinNotSent_data();
    void badPinNotSent();
    void tlsFailure_data();
    void tlsFailure();
    void cameraUnreachable();
    void renaming();
    void renamingWaitsForAnswer_data();
    void renamingWaitsForAnswer();
    void badRenamingNotSent_data();
    void badRenamingNotSent();
};

// A PIN is valid only when it is non-empty and made of ASCII digits alone; digits from other
// scripts count as invalid, and so do characters that would change the query or the request line.
void tst_camera_pairing::pairRequests_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("valid");
    QTest::newRow("four digits") << kPin << true;
    QTest::newRow("one digit") << QStringLiteral("0") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("letter") << QStringLiteral("83a1") << false;
    QTest::newRow("space") << QStringLiteral("83 1") << false;
    QTest::newRow("query") << QStringLiteral("8361&mode=1") << false;
    QTest::newRow("line break") << QStringLiteral("8361\r\n") << false;
    QTest::newRow("full-width digits") << QStringLiteral("\uFF18\uFF13\uFF16\uFF11") << false;
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0668\u0663") << false;
}

void tst_camera_pairing::pairRequests()
{
    QFETCH(QString, pin);
    QFETCH(bool, valid);
    QCOMPARE(hero4_pairing::isValidPin(pin), valid);
    const QByteArray start = hero4_pairing::pairStartRequest(pin);
    const QByteArray finish = hero4_pairing::pairFinishRequest(pin);
    // An invalid PIN yields empty requests from both builders, so nothing can be sent with it.
    if (!valid) {
        QVERIFY(start.isEmpty());
        QVERIFY(finish.isEmpty());
        return;
    }
    QCOMPARE(start, "GET /gpPair?c=start&pin=" + pin.toUtf8() + "&mode=0 HTTP/1.1\r\n\r\n");
    QCOMPARE(finish, "GET /gpPair?c=finish&pin=" + pin.toUtf8() + "&mode=0 HTTP/1.1\r\n\r\n");
    QString back;
    // parsePairRequest gives the PIN back from a built request, and refuses that request when
    // asked for the other command word.
    QVERIFY(hero4_pairing::parsePairRequest(start, "start", &back));
    QCOMPARE(back, pin);
    QVERIFY(!hero4_pairing::parsePairRequest(start, "finish", &back));
}

// A valid renaming has a name of 1 to 32 characters and a password of 8 to 63, both ASCII with no
// whitespace and none of the characters in bad; '=' and punctuation such as !@:() are still
// allowed.
void tst_camera_pairing::renameRequest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("valid");

    QTest::newRow("plain") << "MyCamera"
                           << "secret12" << true;
    QTest::newRow("equals sign and punctuation") << "cam=1_(b)"
                                                 << "a=b.c-d!@:" << true;
    // 32 is the longest name taken and 33 the first refused; passwords are tested the same way at
    // 63 and 64, and at 8 and 7.
    QTest::newRow("name of 32") << QString(32, QLatin1Char('n')) << "secret12" << true;
    QTest::newRow("name of 33") << QString(33, QLatin1Char('n')) << "secret12" << false;
    QTest::newRow("empty name") << ""
                                << "secret12" << false;
    QTest::newRow("password of 8") << "cam"
                                   << "12345678" << true;
    QTest::newRow("password of 7") << "cam"
                                   << "1234567" << false;
    QTest::newRow("password of 63") << "cam" << QString(63, QLatin1Char('p')) << true;
    QTest::newRow("password of 64") << "cam" << QString(64, QLatin1Char('p')) << false;
    QTest::newRow("space in name") << "my cam"
                                   << "secret12" << false;
    QTest::newRow("space in password") << "cam"
                                       << "secret 12" << false;
    // Each character makes two rows, one with it in the name and one with it in the password, and
    // both are refused.
    const char* bad[] = {"&", "?", "#", "%", "/", "\\", "+", "\"", "'"};
    for (const char* c : bad) {
        QTest::addRow("'%s' in name", c)
            << QStringLiteral("cam%1x").arg(QLatin1String(c)) << "secret12" << false;
        QTest::addRow("'%s' in password", c)
            << "cam" << QStringLiteral("secret%1x").arg(QLatin1String(c)) << false;
    }
    QTest::newRow("line break") << "cam"
                                << "secret12\r\nX: y" << false;
    QTest::newRow("tab") << "cam\tx"
                         << "secret12" << false;
    QTest::newRow("non-ASCII") << QStringLiteral("cam\u00e9") << "secret12" << false;
}

void tst_camera_pairing::renameRequest()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, valid);
    const QString request = hero4_pairing::renameRequest(name, password);
    if (!valid) {
        QVERIFY(request.isEmpty());
        return;
    }
    // The name and password go into the query unchanged, after an HTTP/1.0 request line and before
    // an empty line.
    QCOMPARE(request, QStringLiteral("GET /gp/gpControl/command/wireless/ap/ssid?ssid=") + name +
                          QStringLiteral("&pw=") + password + QStringLiteral(" HTTP/1.0\r\n\r\n"));
    QString n;
    QString p;
    // Parsing must return both fields whole even when they hold '=', as in the punctuation row.
    QVERIFY(hero4_pairing::parseRenameRequest(request, &n, &p));
    QCOMPARE(n, name);
    QCOMPARE(p, password);
}

// Only the errors of one self-signed certificate pass.
void tst_camera_pairing::cameraCertificateOnly()
{
    if (!hasOpenssl())
        QSKIP("needs the openssl program and TLS support");
    QSslCertificate own;
    QSslCertificate issued;
    QSslKey key;
    QString error;
    // Two certificates are made, one signed by itself and one signed by another issuer;
    // isSelfSigned tells them apart below.
    QVERIFY2(camera_sim::makePairingCertificate(PairingTls::SelfSigned, &own, &key, &error),
             qPrintable(error));
    QVERIFY2(camera_sim::makePairingCertificate(PairingTls::UnknownIssuer, &issued, &key, &error),
             qPrintable(error));
    QVERIFY(own.isSelfSigned());
    QVERIFY(!issued.isSelfSigned());

    // A self-signed error and a host-name error on the one certificate the chain holds are what
    // the camera's own certificate gives, so this passes; CertificateUntrusted alone passes too.
    const QList<QSslError> selfSigned{QSslError(QSslError::SelfSignedCertificate, own),
                                      QSslError(QSslError::HostNameMismatch, own)};
    QVERIFY(hero4_pairing::isCameraCertificateOnly(selfSigned, {own}));
    QVERIFY(hero4_pairing::isCameraCertificateOnly({QSslError(QSslError::CertificateUntrusted, own)}, {own}));
    // Another kind of error, another certificate, or another chain fails.
    QVERIFY(!hero4_pairing::isCameraCertificateOnly(
        selfSigned + QList<QSslError>{QSslError(QSslError::CertificateExpired, own)}, {own}));
    QVERIFY(!hero4_pairing::isCameraCertificateOnly({QSslError(QSslError::SelfSignedCertificate, issued)},
                                                    {own}));
    // Even with the right errors, a chain of two certificates or an empty chain fails.
    QVERIFY(!hero4_pairing::isCameraCertificateOnly(selfSigned, {own, issued}));
    QVERIFY(!hero4_pairing::isCameraCertificateOnly(selfSigned, {}));
    // Errors that point to an unknown issuer, or a host-name mismatch alone on a certificate not
    // signed by itself, fail.
    QVERIFY(!hero4_pairing::isCameraCertificateOnly(
        {QSslError(QSslError::UnableToGetLocalIssuerCertificate, issued),
         QSslError(QSslError::UnableToVerifyFirstCertificate, issued)},
        {issued}));
    QVERIFY(
        !hero4_pairing::isCameraCertificateOnly({QSslError(QSslError::HostNameMismatch, issued)}, {issued}));
}

// The camera answers the start request with its network's key; 3000 ms
// later the finish request goes out on a new connection, and its "200 OK"
// ends the pairing.  Neither PIN nor key reach the log.
void tst_camera_pairing::paired()
{
    if (!hasOpenssl())
        QSKIP("needs the openssl program and TLS support");
    TestRoot root;
    SimCamera sim(pairingOptions(PairingTls::SelfSigned));
    QVERIFY(sim.start());
    camera_sim::PairingService* service = sim.sim()->pairing();
    service->setPin(kPin);
    service->setNetwork(QStringLiteral("GP12345678"), QStringLiteral("netkey-4711"));
    camera cam;
    hero4_pairing& pairing = *cam.m_hero4_pairing;
    Spies spies(pairing);
    // Installed only after setup, so the log holds only what is printed from here on.
    qInstallMessageHandler(recordMessage);

    // The requests are set directly, in the form that pairRequests() shows them built from the
    // PIN.
    pairing.m_pair_start_request = hero4_pairing::pairStartRequest(kPin);
    pairing.m_pair_finish_request = hero4_pairing::pairFinishRequest(kPin);
    // connectToGopro returns once the handshake is done: the socket is checked as encrypted right
    // after it returns.
    QVERIFY(pairing.connectToGopro());
    QVERIFY(pairing.sslSocket()->isEncrypted());
    QVERIFY(pairing.sslSocket()->sessionProtocol() >= QSsl::TlsV1_0);

    // The finish timer starting shows that the start answer with the key has been read and judged.
    QVERIFY(waitFor([&] { return pairing.finishTimer()->isActive(); }));
    QCOMPARE(pairing.finishTimer()->interval(), 3000);
    QCOMPARE(service->startRequests(), 1);
    QCOMPARE(service->finishRequests(), 0);
    // The answer to the start request holds "200 OK" too: no pairing yet.
    QCOMPARE(spies.paired.size(), 0);

    // The finish request goes out when the timer fires, and its answer gives the one paired
    // signal.
    QVERIFY(waitFor([&] { return spies.paired.size() == 1; }));
    QCOMPARE(spies.refused.size(), 0);
    QVERIFY(service->isPaired());
    QVERIFY(!pairing.finishSent());
    QCOMPARE(raws(sim.requests(kPairPort)), (QList<QByteArray>{kStartRequest, kFinishRequest}));
    // The start and finish requests must come on different connections.
    QVERIFY(sim.requests(kPairPort).at(0).connection != sim.requests(kPairPort).at(1).connection);
    // Exactly one finish request.
    QTest::qWait(300);
    QCOMPARE(service->finishRequests(), 1);
    QVERIFY(!pairing.finishTimer()->isActive());
    qInstallMessageHandler(nullptr);

    // A non-empty log shows that the handler caught messages, so the checks below that the PIN and
    // key are absent are not passing on an empty log.
    const QStringList log = takeLog();
    QVERIFY(!log.isEmpty());
    for (const QString& line : log) {
        QVERIFY2(!line.contains(kPin), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("netkey-4711")), qPrintable(line));
    }
}

// A wrong PIN is refused at once, with no finish request; a second attempt
// on the same socket with the right PIN pairs.
void tst_camera_pairing::wrongPinThenRight()
{
    if (!hasOpenssl())
        QSKIP("needs the openssl program and TLS support");
    TestRoot root;
    SimCamera sim(pairingOptions(PairingTls::SelfSigned));
    QVERIFY(sim.start());
    camera_sim::PairingService* service = sim.sim()->pairing();
    service->setPin(kPin);
    // A standalone pairing object, with no camera object around it.
    hero4_pairing pairing;
    Spies spies(pairing);

    // 1111 differs from the simulator's PIN kPin, so the start request is refused.
    pairing.m_pair_start_request = hero4_pairing::pairStartRequest(QStringLiteral("1111"));
    pairing.m_pair_finish_request = hero4_pairing::pairFinishRequest(QStringLiteral("1111"));
    QVERIFY(pairing.connectToGopro());
    QVERIFY(waitFor([&] { return spies.refused.size() == 1; }));
    QCOMPARE(spies.paired.size(), 0);
    QVERIFY(!pairing.finishTimer()->isActive());
    QCOMPARE(service->refusedPins(), 1);
    QCOMPARE(service->finishRequests(), 0);
    // Kept to show that the second attempt reuses the same socket object.
    QSslSocket* socket = pairing.sslSocket();

    pairing.m_pair_start_request = kStartRequest;
    pairing.m_pair_finish_request = kFinishRequest;
    QVERIFY(pairing.connectToGopro());
    QCOMPARE(pairing.sslSocket(), socket);
    QVERIFY(waitFor([&] { return spies.paired.size() == 1; }));
    QCOMPARE(spies.refused.size(), 1);
    // Counts both attempts; only the second one gets as far as a finish request.
    QCOMPARE(service->startRequests(), 2);
    QCOMPARE(service->finishRequests(), 1);
    QCOMPARE(sim.requests(kPairPort).last().raw, kFinishRequest);
}

void tst_camera_pairing::answerJudgedWhole_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<bool>("finishScheduled");
    QTest::addColumn<bool>("refused");

    // Builds a whole HTTP answer with a Content-Length that matches the body.
    auto reply = [](const QByteArray& status, const QByteArray& body) {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
               body;
    };
    const QByteArray keyAnswer = reply("200 OK", "{\"ssid\":\"GP12345678\",\"password\":\"k\"}");
    // Four bytes into "password", so the key word is split across the two pieces and no look at a
    // single piece would find it.
    const int inWord = keyAnswer.indexOf("password") + 4;
    QTest::newRow("key word split between records")
        << QList<QByteArray>{keyAnswer.left(inWord), keyAnswer.mid(inWord)} << true << false;
    const QByteArray refusal = reply("401 Unauthorized", "{}");
    // The first 14 bytes end inside the status text, after "HTTP/1.1 401 U", so the status is
    // whole only once the second piece arrives.
    QTest::newRow("refusal split between records")
        << QList<QByteArray>{refusal.left(14), refusal.mid(14)} << false << true;
    // What follows a zero byte is not read.
    static const char zeroBody[] = "{}\0{\"password\":\"k\"}";
    // sizeof counts the literal's closing zero; subtracting one drops it but keeps the inner zero
    // byte and the key word after it in the body.
    const QByteArray zero = reply("200 OK", QByteArray(zeroBody, int(sizeof(zeroBody)) - 1));
    QTest::newRow("key word after a zero byte") << QList<QByteArray>{zero} << false << false;

    // An answer is at most 80 KiB; a larger one is dropped unread.
    constexpr int kAnswer = 80 * 1024;
    // head is the length of everything but the body when the body length has five digits; the body
    // is the key, then spaces, then a closing brace, sized so that the whole answer is exactly
    // size bytes.
    auto keyAnswerOf = [&](int size) {
        // A body of five-digit length, as these are.
        const int head = reply("200 OK", QByteArray(10000, ' ')).size() - 10000;
        const QByteArray key("{\"ssid\":\"GP12345678\",\"password\":\"k\"");
        return reply("200 OK", key + QByteArray(size - head - key.size() - 1, ' ') + '}');
    };
    // 80 KiB is 81920 bytes; this holds only while the body length has five digits, as head
    // assumes.
    QCOMPARE(keyAnswerOf(kAnswer).size(), kAnswer);
    QTest::newRow("answer of 80 KiB") << QList<QByteArray>{keyAnswerOf(kAnswer)} << true << false;
    // One byte over the limit: the answer is dropped, so neither the finish timer nor a refusal
    // follows, although the answer holds the key.
    QTest::newRow("answer of 80 KiB and a byte")
        << QList<QByteArray>{keyAnswerOf(kAnswer + 1)} << false << false;
}

// An answer is judged once it is whole, however the camera's records cut it.
void tst_camera_pairing::answerJudgedWhole()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, finishScheduled);
    QFETCH(bool, refused);
    if (!hasOpenssl())
        QSKIP("needs the openssl program and TLS support");
    TestRoot root;
    SimCamera sim(pairingOptions(PairingTls::SelfSigned));
    QVERIFY(sim.start());
    // The simulator answers the start request with these pieces as its scripted answer.
    sim.sim()->pairing()->setScriptedAnswer(pieces, 50);
    hero4_pairing pairing;
    Spies spies(pairing);
    pairing.m_pair_start_request = kStartRequest;
    pairing.m_pair_finish_request = kFinishRequest;
    // The finish request is not what this is about: its timer is held far
    // off, so that a slow close cannot let it fire before it is looked at.
    pairing.finishTimer()->setInterval(24 * 60 * 60 * 1000);

    QVERIFY(pairing.connectToGopro());
    // The camera closes after its answer: by then it has been judged.
    QVERIFY(waitFor([&] { return pairing.sslSocket()->state() == QAbstractSocket::UnconnectedState; }));
    QCOMPARE(pairing.finishTimer()->isActive(), finishScheduled);
    QCOMPARE(spies.refused.size(), refused ? 1 : 0);
    QCOMPARE(spies.paired.size(), 0);
    // Stopped so that the far-off timer does not outlive the test row.
    pairing.finishTimer()->stop();
}

void tst_camera_pairing::badPinNotSent_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("finish");
    QTest::newRow("letters") << QByteArray("GET /gpPair?c=start&pin=12a4&mode=0 HTTP/1.1\r\n\r\n")
                             << QByteArray("GET /gpPair?c=finish&pin=12a4&mode=0 HTTP/1.1\r\n\r\n");
    // A valid start request with a second request after it in the same bytes.
    QTest::newRow("extra request") << QByteArray(
                                          "GET /gpPair?c=start&pin=1&mode=0 HTTP/1.1\r\n\r\nGET /x&mode=0 "
                                          "HTTP/1.1\r\n\r\n")
                                   << hero4_pairing::pairFinishRequest(QStringLiteral("1"));
    // Each request is well formed on its own, but their PINs differ.
    QTest::newRow("two PINs") << hero4_pairing::pairStartRequest(QStringLiteral("1234"))
                              << hero4_pairing::pairFinishRequest(QStringLiteral("4321"));
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

// Requests that are not exactly a digits-only PIN request are refused
// before any connection is made.
void tst_camera_pairing::badPinNotSent()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, finish);
    TestRoot root;
    // No TLS needed: nothing may connect at all.
    SimCamera sim(pairingOptions(PairingTls::Plain));
    QVERIFY(sim.start());
    hero4_pairing pairing;
    Spies spies(pairing);
    pairing.m_pair_start_request = start;
    pairing.m_pair_finish_request = finish;
    // Refused before any socket is created, so sslSocket() stays null.
    QVERIFY(!pairing.connectToGopro());
    QVERIFY(pairing.sslSocket() == nullptr);
    // Gives any stray connection time to land before the simulator's requests are counted.
    QTest::qWait(50);
    QCOMPARE(sim.requests(kPairPort).size(), 0);
    QCOMPARE(spies.paired.size() + spies.refused.size(), 0);
}

void tst_camera_pairing::tlsFailure_data()
{
    QTest::addColumn<int>("tls");
    QTest::newRow("no TLS offered") << int(PairingTls::Plain);
    QTest::newRow("certificate of an unknown issuer") << int(PairingTls::UnknownIssuer);
}

// Any TLS failure but the camera's own certificate ends the pairing before
// the PIN is sent.
void tst_camera_pairing::tlsFailure()
{
    QFETCH(int, tls);
    // The plain row needs no certificates, so it runs without openssl.
    if (PairingTls(tls) != PairingTls::Plain && !hasOpenssl())
        QSKIP("needs the openssl program and TLS support");
    TestRoot root;
    SimCamera sim(pairingOptions(PairingTls(tls)));
    QVERIFY(sim.start());
    camera_sim::PairingService* service = sim.sim()->pairing();
    hero4_pairing pairing;
    Spies spies(pairing);
    pairing.m_pair_start_request = kStartRequest;
    pairing.m_pair_finish_request = kFinishRequest;

    // The connection fails, but its socket exists, is not encrypted and ends unconnected.
    QVERIFY(!pairing.connectToGopro());
    QVERIFY(pairing.sslSocket());
    QVERIFY(!pairing.sslSocket()->isEncrypted());
    QCOMPARE(pairing.sslSocket()->state(), QAbstractSocket::UnconnectedState);
    QTest::qWait(100);
    QCOMPARE(service->startRequests(), 0);
    // No pairing request reached the port in any form, whole or in part.
    for (const camera_sim::ReceivedRequest& r : sim.requests(kPairPort))
        QVERIFY(!r.raw.contains("gpPair"));
    // With a certificate from an unknown issuer, the simulator records the failed handshake on its
    // side.
    if (PairingTls(tls) == PairingTls::UnknownIssuer)
        QVERIFY(waitFor([&] { return service->failedHandshakes() >= 1; }));
    QCOMPARE(spies.paired.size() + spies.refused.size(), 0);
    QVERIFY(!pairing.finishTimer()->isActive());
}

void tst_camera_pairing::cameraUnreachable()
{
    TestRoot root;
    // Port 443 is pointed at the port that freeTcpPort returns, and no simulator is started, so
    // connectToGopro must fail.
    TestRoot::pointCamera({{quint16(kPairPort), freeTcpPort()}});
    hero4_pairing pairing;
    pairing.m_pair_start_request = kStartRequest;
    pairing.m_pair_finish_request = kFinishRequest;
    QVERIFY(!pairing.connectToGopro());
    QVERIFY(!pairing.sslSocket()->isEncrypted());
}

// The renaming request goes out exactly as built, on a connection of its
// own: what the status link stored last is not written with it.  The
// password never reaches the log.
void tst_camera_pairing::renaming()
{
    TestRoot root;
    // A GOPRO4 SESSION simulator; the camera object is set to the same model below.
    SimCamera sim(simOptions(QStringLiteral("GOPRO4 SESSION")));
    QVERIFY(sim.start());
    camera cam;
    // Real time runs twenty times faster than this clock, so the renaming's 3000 ms wait lasts a
    // minute and a slow simulator still answers inside it.
    PairingTestAccess::setClock(*cam.m_hero4_pairing, patientClock());
    CameraTestAccess::set(cam, camera::TAP_BACPAC_MODEL, camera::MODEL_HERO4_SESSION);
    QSignalSpy json(cam.m_commserver_hero4, &commserver_hero4::jsonParser);
    // A status exchange runs first, so the link has a request stored when the renaming starts.
    cam.m_commserver_hero4->processhttpcomm(kStatus);
    // Waits until the status JSON has been parsed once and the exchange has closed.
    QVERIFY(waitFor([&] { return json.size() == 1 && !cam.m_commserver_hero4->isExchangeOpen(); }));
    qInstallMessageHandler(recordMessage);

    const QString request =
        hero4_pairing::renameRequest(QStringLiteral("Trail=Cam_2"), QStringLiteral("n3w!Key:x"));
    // Returns true once the camera's answer has come within the wait.
    QVERIFY(cam.m_hero4_pairing->set_new_passwordInput(request));
    qInstallMessageHandler(nullptr);

    const QList<camera_sim::ReceivedRequest> got = sim.requests(80);
    // The status request comes first and the renaming second, both on port 80.
    QCOMPARE(got.size(), 2);
    QCOMPARE(
        got.at(1).raw,
        QByteArray(
            "GET /gp/gpControl/command/wireless/ap/ssid?ssid=Trail=Cam_2&pw=n3w!Key:x HTTP/1.0\r\n\r\n"));
    QVERIFY(got.at(1).connection != got.at(0).connection);
    camera_sim::PairingService* service = sim.sim()->pairing();
    QCOMPARE(service->renames(), 1);
    QCOMPARE(service->networkName(), QStringLiteral("Trail=Cam_2"));
    QCOMPARE(service->networkPassword(), QStringLiteral("n3w!Key:x"));
    // Nothing more arrives: the link's stale status request is not resent.
    QTest::qWait(100);
    QCOMPARE(sim.requests(80).size(), 2);
    // No second status answer was parsed either.
    QCOMPARE(json.size(), 1);

    const QStringList log = takeLog();
    QVERIFY(!log.isEmpty());
    for (const QString& line : log)
        QVERIFY2(!line.contains(QLatin1String("n3w!Key")), qPrintable(line));
}

void tst_camera_pairing::renamingWaitsForAnswer_data()
{
    // The renaming waits for the camera's answer until 3000 ms have passed
    // on its clock.  The answer arrives from inside the wait when the clock
    // is asked for the time: at the first look at it, which says waitedMs
    // (atCall 1), or as the wait starts (atCall 0).
    QTest::addColumn<int>("waitedMs");
    QTest::addColumn<int>("atCall");
    QTest::addColumn<bool>("accepted");
    // With the answer arriving at the first look, 2999 is still under the 3000 ms wait, so the
    // renaming is taken; at 3000 the wait is over on that same look, and the renaming fails
    // although the answer lies unread.
    QTest::newRow("answer at 2999 ms") << 2999 << 1 << true;
    QTest::newRow("answer at 3000 ms") << 3000 << 1 << false;
    // The answer came in time, but the thread was held up until the clock
    // was long past the wait: what has arrived counts.
    QTest::newRow("answer in time, thread held past the wait") << 5000 << 0 << true;
}

void tst_camera_pairing::renamingWaitsForAnswer()
{
    QFETCH(int, waitedMs);
    QFETCH(int, atCall);
    QFETCH(bool, accepted);
    TestRoot root;
    // Answers with a bare 200 status line, only when told to.
    HeldCamera held("HTTP/1.0 200 OK\r\n\r\n");
    QVERIFY(held.port() != 0);
    // The renaming's port 80 goes to the held camera.
    TestRoot::pointCamera({{80, held.port()}});
    hero4_pairing pairing;
    // Pins the wait that the rows' times are measured against.
    QCOMPARE(hero4_pairing::kWaitMs, 3000);
    bool arrived = false;
    // Runs inside the renaming's wait, on its thread: the camera answers, and the call blocks
    // until the answer lies unread on the renaming's socket.
    auto answerArrives = [&] { arrived = held.answerAndWaitFor(PairingTestAccess::renameSocket(pairing)); };
    PairingTestAccess::setClock(pairing, judgingClock(waitedMs, atCall, answerArrives));
    const QString request =
        hero4_pairing::renameRequest(QStringLiteral("Trail=Cam_2"), QStringLiteral("n3w!Key:x"));
    QCOMPARE(pairing.set_new_passwordInput(request), accepted);
    // In every row, the request reached the camera whole.
    QVERIFY(held.requestSeen());
    // The answer did reach the socket, so a false result means the wait was judged over, not that
    // the answer was lost.
    QVERIFY(arrived);
}

void tst_camera_pairing::badRenamingNotSent_data()
{
    // Each row departs from what renameRequest builds in one way: a bad name or password, an added
    // header or request, HTTP/1.1, another path, or nothing at all.
    const QString head = QStringLiteral("GET /gp/gpControl/command/wireless/ap/ssid?ssid=");
    QTest::addColumn<QString>("request");
    QTest::newRow("space in name") << head + "my cam&pw=secret12 HTTP/1.0\r\n\r\n";
    QTest::newRow("ampersand in password") << head + "cam&pw=se&cret12 HTTP/1.0\r\n\r\n";
    QTest::newRow("short password") << head + "cam&pw=short HTTP/1.0\r\n\r\n";
    QTest::newRow("header added") << head + "cam&pw=secret12 HTTP/1.0\r\nX-A: b\r\n\r\n";
    QTest::newRow("second request")
        << head + "cam&pw=secret12 HTTP/1.0\r\n\r\nGET /gp/gpControl/command/system/sleep HTTP/1.0\r\n\r\n";
    QTest::newRow("other version") << head + "cam&pw=secret12 HTTP/1.1\r\n\r\n";
    QTest::newRow("other path") << QStringLiteral(
        "GET /gp/gpControl/command/system/sleep?ssid=cam&pw=secret12 "
        "HTTP/1.0\r\n\r\n");
    QTest::newRow("empty") << QString();
}

void tst_camera_pairing::badRenamingNotSent()
{
    QFETCH(QString, request);
    TestRoot root;
    SimCamera sim(simOptions(QStringLiteral("GOPRO4 BLACK")));
    QVERIFY(sim.start());
    hero4_pairing pairing;
    // Refused before any connection: nothing reaches port 80, and the simulator counts no
    // renaming.
    QVERIFY(!pairing.set_new_passwordInput(request));
    QTest::qWait(50);
    QCOMPARE(sim.requests(80).size(), 0);
    QCOMPARE(sim.sim()->pairing()->renames(), 0);
}

QTEST_MAIN(tst_camera_pairing)
#include "tst_camera_pairing.moc"
