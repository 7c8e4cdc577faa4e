// Joining networks in remote_ui_a: the calls made and the failures on the
// way, against a scripted fake wpa_cli.
#include "wifi_board.h"
#include "wifi_text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

// Sets the clock the manager judges its tool time-outs by.
class WifiClockTestAccess {
public:
    static void set(wifi& manager, std::function<qint64()> clock) { manager.m_clock = std::move(clock); }
};

class tst_wifi_connect : public WifiBoardTest {
    Q_OBJECT

private slots:
    void init() { setUpBoard(); }
    void cleanup() { tearDownBoard(); }

    void argumentSequence_data();
    void argumentSequence();
    void nameBeforeANulByteIsNew();
    void refusedBeforeAnyTool_data();
    void refusedBeforeAnyTool();
    void controlCharactersEscapedInLog();
    void failures_data();
    void failures();
    void waitsTakeTheirTime();
    void slowToolsWaitedFor_data();
    void slowToolsWaitedFor();
    void driverReloadFailureEndsSilently_data();
    void driverReloadFailureEndsSilently();
    void keysNeverLogged();
    void keyOnlyOnStandardInput_data();
    void keyOnlyOnStandardInput();
};

// ---- the connect road --------------------------------------------------------

void tst_wifi_connect::argumentSequence_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QByteArray>("list");
    // What set_network receives for a new network's name and key.
    QTest::addColumn<QString>("ssidArgument");
    QTest::addColumn<QString>("pskArgument");

    const QString hostileSsid = "Cam\"; $(touch pwned) `id` ";
    const QString hostileKey = "pa\"ss; $(rm -rf /) 'q' `id` \\n";
    const QString rawKey = "00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF";
    QTest::newRow("new network") << "GP1"
                                 << "secret12" << false << QByteArray() << "\"GP1\""
                                 << "\"secret12\"";
    QTest::newRow("new network, shell characters")
        << "My Cam; $(touch pwned) 'x'" << hostileKey << false << QByteArray()
        << "\"My Cam; $(touch pwned) 'x'\"" << '"' + hostileKey + '"';
    // Names the supplicant could not take in quotes go in hexadecimal.
    QTest::newRow("new network, quote and backslash in the name")
        << hostileSsid + "\\"
        << "secret12" << false << QByteArray() << "43616d223b202428746f7563682070776e6564292060696460205c"
        << "\"secret12\"";
    QTest::newRow("new network, newline in the name")
        << "GP\nreboot"
        << "secret12" << false << QByteArray() << "47500a7265626f6f74"
        << "\"secret12\"";
    QTest::newRow("new network, escape sequence in the name")
        << "\x1b]0;x\x07GP"
        << "secret12" << false << QByteArray() << "1b5d303b78074750"
        << "\"secret12\"";
    QTest::newRow("new network, 32 bytes of UTF-8")
        << QString::fromUtf8("Caf\xc3\xa9") + QString(27, 'x') << "secret12" << false << QByteArray()
        << "436166c3a9" + QString("78").repeated(27) << "\"secret12\"";
    QTest::newRow("new network, longest passphrase")
        << "GP1" << QString(63, '"') << false << QByteArray() << "\"GP1\"" << '"' + QString(63, '"') + '"';
    QTest::newRow("new network, raw key") << "GP1" << rawKey << false << QByteArray() << "\"GP1\"" << rawKey;
    QTest::newRow("remembered network")
        << "GP1"
        << "" << true << QByteArray(kListHead) + "0\tGP10\tany\t\n4\tGP1\tany\t[DISABLED]"
        << ""
        << "";
    QTest::newRow("remembered network, hostile name")
        << hostileSsid << "" << true
        << QByteArray(kListHead) + "0\tCam\tany\t\n4\t" + hostileSsid.toUtf8() + "\tany\t[DISABLED]"
        << ""
        << "";
    QTest::newRow("remembered network listed escaped")
        << "My \"Cam\" \\1"
        << "" << true << QByteArray(kListHead) + "0\tMy \tany\t\n4\tMy \\\"Cam\\\" \\\\1\tany\t[DISABLED]"
        << ""
        << "";
}

void tst_wifi_connect::argumentSequence()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(bool, remembered);
    QFETCH(QByteArray, list);
    QFETCH(QString, ssidArgument);
    QFETCH(QString, pskArgument);
    if (remembered) {
        QVERIFY(m_root->writeFile(kConfPath, confWith({"Cam", ssid + "-other", ssid})));
        writeToolFile("reply.list", list);
    } else {
        QVERIFY(m_root->writeFile(kConfPath, confWith({ssid + "-other"})));
    }
    m_wifi->m_ssid = ssid;
    m_wifi->m_password = password;
    QCOMPARE(m_wifi->connectWifi(10), -1);
    QCOMPARE(outcome(), 0);

    const QString id = remembered ? "4" : "3";
    QList<QStringList> expected;
    expected << (remembered ? wpa({"list"}) : wpa({"add_network"}));
    expected << QStringList{"rmmod", "esp8089"};
    expected << QStringList{"insmod", m_root->path("/lib/modules/3.0.8/esp8089.ko")};
    if (!remembered) {
        // The name reaches wpa_cli as a single argument; the key on its
        // standard input, as one command.
        expected << wpa({"set_network", id, "ssid", ssidArgument})
                 << wpa({"set_network", id, "key_mgmt", "WPA-PSK"})
                 << wpa({"set_network", id, "proto", "RSN"}) << wpa({"set_network", id, "pairwise", "CCMP"})
                 << wpa({});
    }
    expected << wpa({"select_network", id}) << wpa({"enable_network", id}) << wpa({"reassociate"})
             << wpa({"status"}) << wpa({"save"}) << QStringList{"sync"} << QStringList{"sync"}
             << QStringList{"killall", "-SIGUSR2", "udhcpc"} << QStringList{"killall", "-9", "udhcpc"}
             << QStringList{"udhcpc", "-i", "wlan0", "-T", "1", "-t", "5", "-n"};
    QCOMPARE(m_root->toolCalls(), expected);
    const QStringList input =
        remembered ? QStringList() : QStringList{"set_network " + id + " psk " + pskArgument, "quit"};
    QCOMPARE(wpaInput(), input);
    for (const QStringList& call : m_root->toolCalls()) {
        for (const QString& argument : call)
            QVERIFY2(password.isEmpty() || !argument.contains(password), qPrintable(call.join(' ')));
    }
    QVERIFY(m_root->exists("/root/ssid_alive"));
    QVERIFY(!QFileInfo::exists(QDir(m_root->toolsDir()).filePath("pwned")));
    QVERIFY(!m_root->exists("/pwned"));
    QCOMPARE(m_wifi->m_newSsid, !remembered);
    QCOMPARE(m_wifi->m_wpaId, id.toInt());
    QCOMPARE(m_wifi->m_connectSsid, ssid);
}

// A remembered network whose name holds a NUL byte ("ab", 00, "c", saved
// in hexadecimal) is not the network "ab": joining "ab" takes the road of a
// new network, with a network of its own and the key typed.
void tst_wifi_connect::nameBeforeANulByteIsNew()
{
    QVERIFY(m_root->writeFile(kConfPath, confWith({"GP1"}) +
                                             "\nnetwork={\n\tssid=61620063\n\tpsk=\"saved-key-2\"\n}\n"
                                             "\nnetwork={\n\tssid=616200\n\tpsk=\"saved-key-3\"\n}\n"));
    writeToolFile("reply.list",
                  QByteArray(kListHead) + "0\tGP1\tany\t\n4\tab\\x00c\tany\t\n5\tab\\x00\tany\t");
    m_wifi->m_ssid = QStringLiteral("ab");
    m_wifi->m_password = QStringLiteral("secret12");
    QCOMPARE(m_wifi->connectWifi(10), -1);
    QCOMPARE(outcome(), 0);
    QVERIFY(m_wifi->m_newSsid);
    QCOMPARE(m_wifi->m_wpaId, 3);
    const QList<QStringList> calls = m_root->toolCalls();
    QCOMPARE(calls.value(0), wpa({"add_network"}));
    QVERIFY(calls.contains(wpa({"set_network", "3", "ssid", "\"ab\""})));
    QVERIFY(!calls.contains(wpa({"list"})));
    QCOMPARE(wpaInput(), (QStringList{"set_network 3 psk \"secret12\"", "quit"}));
}

void tst_wifi_connect::refusedBeforeAnyTool_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<int>("connectCode");  // connectWifi: 100 for the name, 11 for the key
    QTest::addColumn<int>("chainCode");    // setWifiAP: 103 for the name, 107 for the key

    const QString hex65 = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff0";
    QTest::newRow("empty name") << ""
                                << "secret12" << false << 100 << 103;
    QTest::newRow("33 bytes") << QString(33, 'G') << "secret12" << false << 100 << 103;
    QTest::newRow("300 characters with newlines")
        << QString(100, 'G') + QString(100, '\n') + QString(100, 'x') << "secret12" << false << 100 << 103;
    QTest::newRow("11 characters, 33 bytes")
        << QString(11, QChar(0x20ac)) << "secret12" << false << 100 << 103;
    // A remembered name is checked too; the supplicant could never have
    // joined it.
    QTest::newRow("remembered, 33 bytes") << QString(33, 'G') << "" << true << 100 << 103;
    QTest::newRow("key of 7") << "GP1"
                              << "secret1" << false << 11 << 107;
    QTest::newRow("empty key") << "GP1"
                               << "" << false << 11 << 107;
    QTest::newRow("key of 300") << "GP1" << QString(300, 'k') << false << 11 << 107;
    QTest::newRow("key of 64, not hexadecimal") << "GP1" << QString(64, 'k') << false << 11 << 107;
    QTest::newRow("65 hexadecimal digits") << "GP1" << hex65 << false << 11 << 107;
    QTest::newRow("key with newline") << "GP1"
                                      << "secret12\nreboot" << false << 11 << 107;
    QTest::newRow("key with control byte") << "GP1" << QString("secret12") + QChar(3) << false << 11 << 107;
    QTest::newRow("key outside ASCII") << "GP1" << QString::fromUtf8("p\xc3\xa4ssword") << false << 11 << 107;
}

void tst_wifi_connect::refusedBeforeAnyTool()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(bool, remembered);
    QFETCH(int, connectCode);
    QFETCH(int, chainCode);
    QVERIFY(m_root->writeFile(kConfPath, confWith(remembered ? QStringList{ssid} : QStringList{"Cam"})));
    m_wifi->m_wpaId = 7;  // left by an earlier attempt
    m_wifi->m_ssid = ssid;
    m_wifi->m_password = password;
    QCOMPARE(m_wifi->connectWifi(10), -1);
    // Reported later, as every outcome of an attempt is.
    QCOMPARE(m_fail->count(), 0);
    QCOMPARE(outcome(), connectCode);
    QCOMPARE(m_root->toolCalls(), QList<QStringList>());
    // Nothing of this attempt can be removed; the earlier network is safe.
    QCOMPARE(m_wifi->m_wpaId, -1);
    m_wifi->removeIdNew();
    QCOMPARE(m_root->toolCalls(), QList<QStringList>());

    m_fail->clear();
    if (remembered)
        m_wifi->m_password = "secret12";  // the chain always sets a key
    m_wifi->setWifiAP();
    QCOMPARE(outcome(), chainCode);
    QCOMPARE(m_root->toolCalls(), QList<QStringList>());
}

void tst_wifi_connect::controlCharactersEscapedInLog()
{
    const QString ssid = "GP\nfake line\x1b[2J";
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    m_wifi->m_ssid = ssid;
    m_wifi->m_password = "secret12";
    m_wifi->connectWifi(10);
    const int joined = outcome();
    m_fail->clear();
    m_ok->clear();
    m_wifi->m_ssid = ssid + QString(40, 'x');
    m_wifi->connectWifi(10);
    const int refused = outcome();
    qInstallMessageHandler(previous);
    QCOMPARE(joined, 0);
    QCOMPARE(refused, 100);
    QVERIFY(
        m_root->toolCalls().contains(wpa({"set_network", "3", "ssid", "47500a66616b65206c696e651b5b324a"})));
    int named = 0;
    for (const QString& message : qAsConst(g_messages)) {
        for (const QChar c : message)
            QVERIFY2(c.category() != QChar::Other_Control, qPrintable(message.toUtf8().toHex()));
        named += message.contains("GP\\nfake line\\e[2J") ? 1 : 0;
    }
    QVERIFY(named >= 2);
}

void tst_wifi_connect::failures_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QString>("toolFile");  // a steering file of the fake wpa_cli
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("reads");
    QTest::addColumn<QStringList>("notCalled");  // wpa_cli commands that must not run

    // A failing step skips the rest; the state is read once and judged.
    QTest::newRow("step fails") << false << "fail.select_network" << QByteArray() << 12 << 1
                                << QStringList{"enable_network", "reassociate", "remove_unused"};
    QTest::newRow("step crashes") << false << "crash.reassociate" << QByteArray() << 300 << 0
                                  << QStringList{"status", "save"};
    QTest::newRow("state read crashes")
        << true << "crash.status" << QByteArray() << 300 << 1 << QStringList{"save", "remove"};
    // No id of its own: network 0 (someone else's) is left alone.
    QTest::newRow("add_network gives no id")
        << false << "reply.add_network" << QByteArray("FAIL") << 102 << 0
        << QStringList{"set_network", "select_network", "remove", "save"};
    QTest::newRow("remembered network not listed")
        << true << "reply.list" << QByteArray(kListHead) + "0\tGP10\tany\t" << 100 << 0
        << QStringList{"select_network", "remove", "save"};
    // The key goes in interactive mode, where a refusal shows in the reply
    // only, and a tool that never reads its input is ended.
    QTest::newRow("key refused") << false << "fail.set_network.psk" << QByteArray() << 12 << 1
                                 << QStringList{"select_network", "enable_network", "reassociate"};
    QTest::newRow("key step waits for ever")
        << false << "hang.fifo" << QByteArray() << 12 << 1 << QStringList{"select_network", "reassociate"};
    QTest::newRow("key step crashes") << false << "crash.set_network.psk" << QByteArray() << 300 << 0
                                      << QStringList{"select_network", "save"};
}

void tst_wifi_connect::failures()
{
    QFETCH(bool, remembered);
    QFETCH(QString, toolFile);
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(int, reads);
    QFETCH(QStringList, notCalled);
    QVERIFY(m_root->writeFile(kConfPath, confWith(remembered ? QStringList{"GP1"} : QStringList{"GP2"})));
    writeToolFile("reply.list", QByteArray(kListHead) + "4\tGP1\tany\t");
    setStates({"SCANNING"});
    writeToolFile(toolFile, content);
    m_wifi->m_ssid = "GP1";
    m_wifi->m_password = "secret12";
    m_wifi->connectWifi(10);
    QCOMPARE(outcome(), code);
    QCOMPARE(statusReads(), reads);
    for (const QStringList& call : m_root->toolCalls("wpa_cli"))
        QVERIFY2(!notCalled.contains(call.value(2)), qPrintable(call.join(' ')));
    QVERIFY(m_root->toolCalls("udhcpc").isEmpty());
}

// The connect road's waits are one wait unit each (a second on the board):
// one after the driver is loaded again and one before the first step, then
// one between two reads of the state.  Each tool notes when it ran.
void tst_wifi_connect::waitsTakeTheirTime()
{
    const double unit = 1.0;
    writeToolFile("times.log", QByteArray());
    m_root->setToolResponder(
        "insmod", "printf '%s insmod\\n' \"${EPOCHREALTIME/[!0-9]/.}\" >> \"${0%/*}/times.log\"\n");
    setStates({"SCANNING"});
    m_wifi->setWaitUnitMs(int(unit * 1000));
    m_wifi->m_ssid = "GP1";
    m_wifi->m_password = "secret12";
    m_wifi->connectWifi(2);
    QCOMPARE(outcome(), 12);
    QFile log(QDir(m_root->toolsDir()).filePath("times.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    double loaded = -1;
    double firstStep = -1;
    QList<double> reads;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        const double at = words.value(0).toDouble();
        if (words.value(1) == "insmod")
            loaded = at;
        else if (words.value(1) == "set_network" && firstStep < 0)
            firstStep = at;
        else if (words.value(1) == "status")
            reads << at;
    }
    QVERIFY(loaded > 0);
    QVERIFY2(firstStep - loaded >= 2 * unit, qPrintable(QString::number(firstStep - loaded)));
    QCOMPARE(reads.size(), 3);
    for (int i = 1; i < reads.size(); ++i)
        QVERIFY2(reads[i] - reads[i - 1] >= unit, qPrintable(QString::number(reads[i] - reads[i - 1])));
}

// A tool of the connect road that answers late is waited for, for three
// seconds: the network id from add_network (a tool run to its end) and the
// key step (a tool reading its commands).  One that has not answered by
// then is given up, not sooner: without an id the attempt ends, without the
// key the association is not asked for (the state, read once, still counts).
//
// The three seconds are judged by the manager's clock.  A tool answering
// after one second of it is shown on a clock that runs at a quarter of the
// real pace, the tool answering after four real seconds: a stalled machine
// cannot make it late (eight real seconds to spare), and a manager that went
// by its timer alone would kill it.  The tools that never answer run on the
// real clock.
void tst_wifi_connect::slowToolsWaitedFor_data()
{
    QTest::addColumn<QString>("command");  // as the fake wpa_cli names it
    QTest::addColumn<int>("delay");        // real seconds before it answers
    QTest::addColumn<int>("pace");         // real milliseconds to one of the manager's clock
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("associated");  // select_network was run
    QTest::newRow("add_network answers after a second") << "add_network" << 4 << 4 << 0 << true;
    QTest::newRow("add_network never answers") << "add_network" << 60 << 1 << 102 << false;
    QTest::newRow("key step answers after a second") << "set_network.psk" << 4 << 4 << 0 << true;
    QTest::newRow("key step never answers") << "set_network.psk" << 60 << 1 << 0 << false;
}

void tst_wifi_connect::slowToolsWaitedFor()
{
    QFETCH(QString, command);
    QFETCH(int, delay);
    QFETCH(int, pace);
    QFETCH(int, code);
    QFETCH(bool, associated);
    writeToolFile("delay.fifo", QByteArray());
    writeToolFile("delay." + command, QByteArray::number(delay));
    m_wifi->m_ssid = "GP1";
    m_wifi->m_password = "secret12";
    QElapsedTimer elapsed;
    elapsed.start();
    if (pace > 1)
        WifiClockTestAccess::set(*m_wifi, [elapsed, pace] { return elapsed.elapsed() / pace; });
    m_wifi->connectWifi(10);
    QCOMPARE(outcome(), code);
    bool selected = false;
    for (const QStringList& call : m_root->toolCalls("wpa_cli"))
        selected = selected || call.value(2) == "select_network";
    QCOMPARE(selected, associated);
    // Given up no sooner than three seconds after the attempt began (its
    // timer may run up to 5 % short).
    if (!associated)
        QVERIFY2(elapsed.elapsed() >= 2850, qPrintable(QString::number(elapsed.elapsed())));
}

void tst_wifi_connect::driverReloadFailureEndsSilently_data()
{
    QTest::addColumn<QString>("tool");
    QTest::newRow("rmmod") << "rmmod";
    QTest::newRow("insmod") << "insmod";
}

void tst_wifi_connect::driverReloadFailureEndsSilently()
{
    QFETCH(QString, tool);
    m_root->setToolExit(tool, 1);
    m_wifi->m_ssid = "GP1";
    m_wifi->m_password = "secret12";
    m_wifi->connectWifi(10);
    QVERIFY(QTest::qWaitFor([this, tool] { return !m_root->toolCalls(tool).isEmpty(); }, 30000));
    QVERIFY(waitIdle());
    QCOMPARE(m_ok->count() + m_fail->count(), 0);
    QCOMPARE(m_root->toolCalls("insmod").size(), tool == "rmmod" ? 0 : 1);
    for (const QStringList& call : m_root->toolCalls("wpa_cli"))
        QVERIFY2(call.value(2) == "add_network", qPrintable(call.join(' ')));
}

void tst_wifi_connect::keysNeverLogged()
{
    const QString key = "TopSecret-Key-42";
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    m_wifi->m_ssid = "GP1";
    m_wifi->m_password = key;
    m_wifi->connectWifi(10);
    const int connected = outcome();
    m_fail->clear();
    m_ok->clear();
    m_wifi->setWifiAP();
    const int chained = outcome();
    qInstallMessageHandler(previous);
    QCOMPARE(connected, 0);
    QCOMPARE(chained, 0);
    QCOMPARE(wpaInput().filter(key).size(), 2);
    QVERIFY(!g_messages.isEmpty());
    for (const QString& message : qAsConst(g_messages))
        QVERIFY2(!message.contains(key), qPrintable(message));
}

// A command line can be read by every process on the board (ps): the key
// goes to wpa_cli's standard input, on the connect road and in the step
// chain alike, and never into an argument.
void tst_wifi_connect::keyOnlyOnStandardInput_data()
{
    QTest::addColumn<bool>("chain");
    QTest::addColumn<QString>("key");
    // Every form of key on the connect road: argumentSequence.
    QTest::newRow("connect road") << false << "TopSecret-Key-42";
    QTest::newRow("step chain, blanks and quotes") << true << "a \"b\"  c' > d";
}

void tst_wifi_connect::keyOnlyOnStandardInput()
{
    QFETCH(bool, chain);
    QFETCH(QString, key);
    m_wifi->m_ssid = "GP1";
    m_wifi->m_password = key;
    if (chain)
        m_wifi->setWifiAP();
    else
        m_wifi->connectWifi(10);
    QCOMPARE(outcome(), 0);
    const QList<QStringList> calls = m_root->toolCalls();
    for (const QStringList& call : calls) {
        for (const QString& argument : call)
            QVERIFY2(!argument.contains(key), qPrintable(call.join(' ')));
    }
    // One run without a command, which read the key's command and ended.
    const QStringList interactive = chain ? QStringList{"wpa_cli"} : wpa({});
    QCOMPARE(calls.count(interactive), 1);
    QCOMPARE(wpaInput(), (QStringList{"set_network 3 psk " + wifi_text::pskArgument(key), "quit"}));
}

QTEST_GUILESS_MAIN(tst_wifi_connect)
#include "tst_wifi_connect.moc"
