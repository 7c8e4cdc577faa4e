// remote_ui_b's joining of camera networks against the scripted fake
// wpa_cli: the network comes from the chooser, known or new is decided
// before, the driver is not reloaded, the disconnection waits for wpa_cli,
// and a pairing network ("GP" and eight more characters) is joined but never
// saved, marked or forgotten.
#include "wifi_board.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Checks how remote_ui_b joins and leaves camera networks against a scripted fake wpa_cli.
// Scripted replies for list, state and failures are set before each call. Each tool run is
// recorded as its argument list, and the tests compare the sequence, the text sent to wpa_cli on
// standard input, the exit code, and the files left behind. kMarker is the file a successful,
// non-pairing join leaves behind and a refused key removes.
const char* const kMarker = "/root/ssid_alive";

// Builds an argument list in the same form the fake board records, with the tool name first.
QStringList call(const QString& tool, const QStringList& arguments = {})
{
    return QStringList{tool} + arguments;
}

}  // namespace

class tst_wifi_connect_b : public WifiBoardTest {
    Q_OBJECT

private slots:
    void init() { setUpBoard(); }
    void cleanup() { tearDownBoard(); }

    void newNetworkSequence();
    void rememberedNetworkSequence();
    void outcomes_data();
    void outcomes();
    void lastCheckDecides();
    void refusedBeforeAnyTool_data();
    void refusedBeforeAnyTool();
    void disconnection();
    void keysNeverLogged();

private:
    // Joins `ssid` as the chooser hands it over, after the known/new check.
    int join(const QString& ssid, const QString& password, bool check = true);

    wifi_network_choice m_chooser;
};

// The known/new check runs before the call log is cleared, so its own wpa_cli calls never show up
// in a test's expectations. connectWifi is expected to return -1 and report its result later
// through outcome(). Any other return value gives -4, a code no test expects. With the 10 passed
// here, a state stuck in ASSOCIATING gives 11 status reads.
int tst_wifi_connect_b::join(const QString& ssid, const QString& password, bool check)
{
    m_chooser.m_ssid = ssid;
    m_chooser.m_password = password;
    if (check)
        m_wifi->isNewSsid(ssid);
    m_root->clearToolCalls();
    if (m_wifi->connectWifi(&m_chooser, 10) != -1)
        return -4;
    return outcome();
}

void tst_wifi_connect_b::newNetworkSequence()
{
    // Only "Cam-Old" is in the config, so "Cam-New" takes the add_network path, and the fake
    // returns id 3 for it.
    QVERIFY(m_root->writeFile(kConfPath, confWith({"Cam-Old"})));
    QCOMPARE(join("Cam-New", "secret12"), 0);
    // DHCP is stopped before the disconnect and restarted only after save and two syncs. The empty
    // wpa() entry is the run of wpa_cli that reads the key from standard input.
    const QList<QStringList> expected = {
        call("killall", {"-SIGUSR2", "udhcpc"}),
        call("killall", {"-9", "udhcpc"}),
        wpa({"disconnect"}),
        wpa({"add_network"}),
        // The name reaches wpa_cli as a single argument in double quotes,
        // the key on its standard input.
        wpa({"set_network", "3", "ssid", "\"Cam-New\""}),
        wpa({"set_network", "3", "key_mgmt", "WPA-PSK"}),
        wpa({"set_network", "3", "proto", "RSN"}),
        wpa({"set_network", "3", "pairwise", "CCMP"}),
        wpa({}),
        wpa({"select_network", "3"}),
        wpa({"enable_network", "3"}),
        wpa({"reassociate"}),
        wpa({"status"}),
        wpa({"save"}),
        call("sync"),
        call("sync"),
        call("killall", {"-SIGUSR2", "udhcpc"}),
        call("killall", {"-9", "udhcpc"}),
        call("udhcpc", {"-i", "wlan0", "-T", "1", "-t", "5", "-n"}),
    };
    QCOMPARE(m_root->toolCalls(), expected);
    // Only the key and "quit" go in over standard input, so the key never appears in an argument
    // list.
    QCOMPARE(wpaInput(), (QStringList{"set_network 3 psk \"secret12\"", "quit"}));
    QVERIFY(m_root->exists(kMarker));
    QCOMPARE(m_wifi->m_selectNetwork, &m_chooser);
    QCOMPARE(m_wifi->m_wpaId, 3);
    QCOMPARE(m_wifi->m_connectSsid, QString("Cam-New"));
    // The driver is never reloaded.
    QVERIFY(m_root->toolCalls("rmmod").isEmpty());
    QVERIFY(m_root->toolCalls("insmod").isEmpty());
}

void tst_wifi_connect_b::rememberedNetworkSequence()
{
    QVERIFY(m_root->writeFile(kConfPath, confWith({"Cam-Old"})));
    // The list reply holds two networks, and only id 4 carries the chosen name, so the join must
    // match by name and not take the first entry.
    writeToolFile("reply.list", QByteArray(kListHead) + "0\tCam\tany\t\n4\tCam-Old\tany\t[DISABLED]");
    QCOMPARE(join("Cam-Old", "typed-but-unused"), 0);
    QList<QStringList> wpaCalls;
    // Drops the first two entries of each recorded call, leaving just the wpa_cli command and its
    // arguments.
    for (const QStringList& c : m_root->toolCalls("wpa_cli"))
        wpaCalls << c.mid(2);
    // A remembered network needs no add_network or set_network, so the typed key is never sent.
    QCOMPARE(wpaCalls, (QList<QStringList>{{"disconnect"},
                                           {"list"},
                                           {"select_network", "4"},
                                           {"enable_network", "4"},
                                           {"reassociate"},
                                           {"status"},
                                           {"save"}}));
    QCOMPARE(m_wifi->m_wpaId, 4);
}

void tst_wifi_connect_b::outcomes_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("code");         // 0: wifiConnectOK
    QTest::addColumn<bool>("saved");       // "save" ran
    QTest::addColumn<QString>("removed");  // the network id removed, empty: none
    QTest::addColumn<bool>("marker");      // /root/ssid_alive afterwards (it exists before)

    // The codes are 0 for joined, 11 for wrong key, 30 for time-out, 12 for scanning and 13 for
    // disconnected. Only a wrong key on a non-pairing network removes the marker.
    QTest::newRow("new, joined") << "Cam-New" << false << "COMPLETED" << 0 << true << "" << true;
    QTest::newRow("remembered, joined") << "Cam-Old" << true << "COMPLETED" << 0 << true << "" << true;
    QTest::newRow("wrong key, remembered")
        << "Cam-Old" << true << "4WAY_HANDSHAKE" << 11 << true << "4" << false;
    QTest::newRow("wrong key, new") << "Cam-New" << false << "4WAY_HANDSHAKE" << 11 << true << "3" << false;
    // A new network that times out is removed again, but a remembered one that times out stays in
    // the list.
    QTest::newRow("time-out, new") << "Cam-New" << false << "ASSOCIATING" << 30 << false << "3" << true;
    QTest::newRow("time-out, remembered") << "Cam-Old" << true << "ASSOCIATING" << 30 << false << "" << true;
    QTest::newRow("scanning") << "Cam-New" << false << "SCANNING" << 12 << false << "3" << true;
    QTest::newRow("disconnected") << "Cam-Old" << true << "DISCONNECTED" << 13 << false << "" << true;
    // A pairing name is never saved, and a wrong key removes neither the network nor the marker. A
    // pairing join that times out still removes the added id 3.
    QTest::newRow("pairing, joined") << "GP12345678" << false << "COMPLETED" << 0 << false << "" << true;
    QTest::newRow("pairing, wrong key")
        << "GP12345678" << false << "4WAY_HANDSHAKE" << 11 << false << "" << true;
    QTest::newRow("pairing, time-out")
        << "GP12345678" << false << "ASSOCIATING" << 30 << false << "3" << true;
    // Pairing needs exactly eight characters after an upper-case "GP". Seven, nine, or a
    // lower-case prefix is handled like any new network.
    QTest::newRow("GP and seven: not pairing")
        << "GP1234567" << false << "4WAY_HANDSHAKE" << 11 << true << "3" << false;
    QTest::newRow("GP and nine: not pairing")
        << "GP123456789" << false << "4WAY_HANDSHAKE" << 11 << true << "3" << false;
    QTest::newRow("lower-case gp: not pairing")
        << "gp12345678" << false << "4WAY_HANDSHAKE" << 11 << true << "3" << false;
}

void tst_wifi_connect_b::outcomes()
{
    QFETCH(QString, ssid);
    QFETCH(bool, remembered);
    QFETCH(QString, state);
    QFETCH(int, code);
    QFETCH(bool, saved);
    QFETCH(QString, removed);
    QFETCH(bool, marker);
    // The list reply always names the ssid as id 4, so a remembered network is found there and a
    // wrong key removes 4.
    QVERIFY(m_root->writeFile(kConfPath, confWith(remembered ? QStringList{ssid} : QStringList{"Other"})));
    writeToolFile("reply.list", QByteArray(kListHead) + "4\t" + ssid.toUtf8() + "\tany\t");
    QVERIFY(m_root->writeFile(kMarker, ""));
    setStates({state});
    QCOMPARE(join(ssid, "secret12"), code);
    // The new/remembered decision comes from the config file read by the check, not from the list
    // reply.
    QCOMPARE(m_wifi->m_newSsid, !remembered);
    bool didSave = false;
    QString didRemove;
    for (const QStringList& c : m_root->toolCalls("wpa_cli")) {
        didSave |= c.value(2) == "save";
        if (c.value(2) == "remove")
            didRemove = c.value(3);
    }
    QCOMPARE(didSave, saved);
    QCOMPARE(didRemove, removed);
    QCOMPARE(m_root->exists(kMarker), marker);
    // DHCP is restarted only after a successful join.
    QCOMPARE(m_root->toolCalls("udhcpc").size(), code == 0 ? 1 : 0);
    if (state == "ASSOCIATING")
        QCOMPARE(statusReads(), 11);  // one read and ten polls
}

void tst_wifi_connect_b::lastCheckDecides()
{
    QVERIFY(m_root->writeFile(kConfPath, confWith({"Cam-Old"})));
    writeToolFile("reply.list", QByteArray(kListHead) + "4\tCam-Old\tany\t");
    // The last check found "Cam-Old" known: a join of another name without
    // its own check looks the other name up as known too.
    m_wifi->isNewSsid("Cam-Old");
    // The remembered path looks the name up in the list, does not find it, and fails with 100
    // without adding a network.
    QCOMPARE(join("Cam-Elsewhere", "secret12", false), 100);
    QVERIFY(m_root->toolCalls().contains(wpa({"list"})));
    QVERIFY(!m_root->toolCalls().contains(wpa({"add_network"})));
}

void tst_wifi_connect_b::refusedBeforeAnyTool_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("code");  // 0: joined

    // A name must be 1 to 32 bytes, so 0 and 33 give 100 and 32 passes.
    QTest::newRow("no name") << "" << false << "secret12" << 100;
    QTest::newRow("name of 33 bytes") << QString(33, 'n') << false << "secret12" << 100;
    QTest::newRow("name of 32 bytes") << QString(32, 'n') << false << "secret12" << 0;
    // A key for a new network must be 8 or more characters with no line break. A 64-character key
    // must be all hex digits, so 64 'x' is refused and 64 'a' is taken as a raw key.
    QTest::newRow("new, key of 7") << "Cam-New" << false << "secret1" << 11;
    QTest::newRow("new, key of 64 not hex") << "Cam-New" << false << QString(64, 'x') << 11;
    QTest::newRow("new, key with a line break") << "Cam-New" << false << "secret12\nmore" << 11;
    QTest::newRow("new, raw key of 64 hex digits") << "Cam-New" << false << QString(64, 'a') << 0;
    // The key is not checked for a remembered network, because it is never sent.
    QTest::newRow("remembered, short typed key unused") << "Cam-Old" << true << "x" << 0;
}

// A name or key the supplicant cannot take ends the attempt before any tool
// runs (the link stays as it was), reported as a failed join or a refused key.
void tst_wifi_connect_b::refusedBeforeAnyTool()
{
    QFETCH(QString, ssid);
    QFETCH(bool, remembered);
    QFETCH(QString, key);
    QFETCH(int, code);
    QVERIFY(m_root->writeFile(kConfPath, confWith({"Cam-Old"})));
    writeToolFile("reply.list", QByteArray(kListHead) + "4\tCam-Old\tany\t");
    // This check is what join relies on, since the tested join skips its own check.
    QCOMPARE(m_wifi->isNewSsid(ssid), !remembered);
    QCOMPARE(join(ssid, key, false), code);
    if (code != 0) {
        QCOMPARE(m_root->toolCalls(), QList<QStringList>());
        // -1 in m_wpaId shows that no network id was taken.
        QCOMPARE(m_wifi->m_wpaId, -1);
    } else {
        QVERIFY(m_root->toolCalls().contains(wpa({"reassociate"})));
    }
}

void tst_wifi_connect_b::disconnection()
{
    // Captures every status report made during both disconnections.
    QSignalSpy changes(m_wifi.get(), &wifi::onChangeWifiStatus);
    // Not associated: no report.
    m_wifi->m_wifiStatus = -1;
    QCOMPARE(m_wifi->disconnectWifi(), 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(m_root->toolCalls(),
             (QList<QStringList>{call("killall", {"-SIGUSR2", "udhcpc"}), call("killall", {"-9", "udhcpc"}),
                                 wpa({"disconnect"})}));
    // Associated: reported with 99 before the call returns, whatever wpa_cli answered.
    m_root->clearToolCalls();
    // Makes the fake wpa_cli fail the disconnect, to show the report does not depend on its
    // answer.
    writeToolFile("fail.disconnect", "");
    m_wifi->m_wifiStatus = 0;
    QCOMPARE(m_wifi->disconnectWifi(), 0);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), 99);
    QCOMPARE(m_wifi->m_wifiStatus, -1);
    // No wait for the state afterwards.
    QCOMPARE(statusReads(), 0);
}

void tst_wifi_connect_b::keysNeverLogged()
{
    const QString key = "TopSecret-Key-42";
    g_messages.clear();
    // The previous handler is put back before any check, so a failing check prints through the
    // normal handler.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const int code = join("Cam-New", key);
    qInstallMessageHandler(previous);
    QCOMPARE(code, 0);
    // Shows the key did reach wpa_cli, so its absence from the log is not just because it was
    // never used.
    QCOMPARE(wpaInput().value(0), "set_network 3 psk \"" + key + '"');
    // An empty log would pass the loop below without checking anything, so it is refused here.
    QVERIFY(!g_messages.isEmpty());
    for (const QString& message : qAsConst(g_messages))
        QVERIFY2(!message.contains(key), qPrintable(message));
}

QTEST_GUILESS_MAIN(tst_wifi_connect_b)
#include "tst_wifi_connect_b.moc"
