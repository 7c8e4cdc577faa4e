// Leaving and remembering networks in remote_ui_a: the disconnection, the
// saved configuration and its backup, network ids and the step-by-step
// setup, against a scripted fake wpa_cli.
#include "wifi_board.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

// Tests of leaving a network, of saving the configuration with its one backup, of how a network
// counts as remembered, of dropping a new network's id, and of the command chain setWifiAP runs.
class tst_wifi_remember : public WifiBoardTest {
    Q_OBJECT

private slots:
    void init() { setUpBoard(); }
    void cleanup() { tearDownBoard(); }

    void disconnect_data();
    void disconnect();
    void saveKeepsFirstBackupPrivate();
    void backupRefusesPlantedLink();
    void rememberedIsExactMatch();
    void removeIdNewWithoutId();

    void stepChain();
    void stepChainFailures_data();
    void stepChainFailures();
};

// ---- disconnection -----------------------------------------------------------

void tst_wifi_remember::disconnect_data()
{
    // status is the value m_wifiStatus holds before the call; -1 is the row where nothing is
    // associated.
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<bool>("failDisconnect");
    QTest::addColumn<int>("reads");
    QTest::addColumn<bool>("signalled");

    QTest::newRow("associated") << 10 << QStringList{"DISCONNECTED"} << false << 1 << true;
    QTest::newRow("after polls") << 10 << QStringList{"COMPLETED", "DISCONNECTING", "DISCONNECTED"} << false
                                 << 3 << true;
    // From -1 no signal is sent and the status stays, although the state still reaches
    // DISCONNECTED.
    QTest::newRow("not associated") << -1 << QStringList{"DISCONNECTED"} << false << 1 << false;
    QTest::newRow("command fails, state still polled")
        << 10 << QStringList{"DISCONNECTED"} << true << 1 << true;
    // The wait is bounded: the state read once and ten times more, the
    // last read counting; a state that never comes leaves the status.
    QStringList lastRead;
    // Ten COMPLETED states and then DISCONNECTED put the wanted state on the eleventh read, which
    // is the last read the wait makes.
    for (int read = 1; read <= 10; ++read)
        lastRead << "COMPLETED";
    lastRead << "DISCONNECTED";
    QTest::newRow("disconnected at the last read") << 10 << lastRead << false << 11 << true;
    QTest::newRow("never disconnected") << 10 << QStringList{"COMPLETED"} << false << 11 << false;
}

void tst_wifi_remember::disconnect()
{
    QFETCH(int, status);
    QFETCH(QStringList, states);
    QFETCH(bool, failDisconnect);
    QFETCH(int, reads);
    QFETCH(bool, signalled);
    setStates(states);
    if (failDisconnect)
        writeToolFile("fail.disconnect", "");
    m_wifi->m_wifiStatus = status;
    QSignalSpy changes(m_wifi.get(), &wifi::onChangeWifiStatus);
    // disconnectWifi returns 0 on every row, even when the command fails or the state never comes;
    // the signal and the status are checked only after waitIdle.
    QCOMPARE(m_wifi->disconnectWifi(), 0);
    QVERIFY(waitIdle());
    QCOMPARE(changes.count(), signalled ? 1 : 0);
    if (signalled)
        QCOMPARE(changes.at(0).at(0).toInt(), 99);
    QCOMPARE(m_wifi->m_wifiStatus, signalled ? -1 : status);
    // The list is compared whole and in order: udhcpc gets SIGUSR2 before it is killed, the
    // disconnect follows, then one status call per read.
    QList<QStringList> expected{
        {"killall", "-SIGUSR2", "udhcpc"}, {"killall", "-9", "udhcpc"}, wpa({"disconnect"})};
    for (int i = 0; i < reads; ++i)
        expected << wpa({"status"});
    QCOMPARE(m_root->toolCalls(), expected);
    // Disconnecting counts nothing in m_ok or m_fail.
    QCOMPARE(m_ok->count() + m_fail->count(), 0);
}

// ---- configuration -----------------------------------------------------------

void tst_wifi_remember::saveKeepsFirstBackupPrivate()
{
    const QByteArray first = confWith({"GP1"});
    QVERIFY(m_root->writeFile(kConfPath, first));
    // The configuration starts readable by group and others, so the check below shows that the
    // save narrows it to owner read and write.
    QVERIFY(QFile::setPermissions(m_root->path(kConfPath), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ReadGroup |
                                                               QFileDevice::ReadOther));
    QCOMPARE(m_wifi->saveWpaInfoToConf(), 0);
    QCOMPARE(m_root->toolCalls(), (QList<QStringList>{wpa({"save"}), {"sync"}, {"sync"}}));
    const QFileDevice::Permissions privateMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The mask keeps the nine owner, group and other bits and drops the ReadUser-style bits Qt
    // adds for the current user.
    const QFileDevice::Permissions mask =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
        QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(m_root->path(kConfPath)).permissions() & mask, privateMode);
    // The backup holds the content written above and is private too.
    QCOMPARE(m_root->readFile(kBackupPath), first);
    QCOMPARE(QFileInfo(m_root->path(kBackupPath)).permissions() & mask, privateMode);

    // A later save keeps the first copy.
    QVERIFY(m_root->writeFile(kConfPath, confWith({"GP1", "GP2"})));
    m_wifi->saveWpaInfoToConf();
    QCOMPARE(m_root->readFile(kBackupPath), first);
}

void tst_wifi_remember::backupRefusesPlantedLink()
{
    QVERIFY(m_root->writeFile(kConfPath, confWith({"GP1"})));
    QVERIFY(m_root->writeFile("/victim", "precious"));
    // A symbolic link sits where the backup goes and points at another file.
    QVERIFY(QFile::link(m_root->path("/victim"), m_root->path(kBackupPath)));
    m_wifi->saveWpaInfoToConf();
    QCOMPARE(m_root->readFile("/victim"), QByteArray("precious"));
    // The save writes nothing through the link and leaves the link in place.
    QVERIFY(QFileInfo(m_root->path(kBackupPath)).isSymLink());
}

void tst_wifi_remember::rememberedIsExactMatch()
{
    // Only ssid values count: GP1 as the start of GP12, GP7 in a comment and saved-key-1 all fail
    // to match.
    QVERIFY(m_root->writeFile(kConfPath, confWith({"GP12", "Home \"net\""}) + "# GP7 was here\n"));
    QVERIFY(m_wifi->isSsidInConf("GP12"));
    QVERIFY(m_wifi->isSsidInConf("Home \"net\""));
    QVERIFY(!m_wifi->isSsidInConf("GP1"));
    QVERIFY(!m_wifi->isSsidInConf("GP7"));
    QVERIFY(!m_wifi->isSsidInConf("saved-key-1"));
    // isNewSsid2 gives the opposite of isSsidInConf without touching m_newSsid;
    // setSsidStateNewOrKnown stores that answer in m_newSsid.
    QVERIFY(m_wifi->isNewSsid2("GP1"));
    QVERIFY(!m_wifi->isNewSsid2("GP12"));
    m_wifi->m_newSsid = false;
    QVERIFY(m_wifi->isNewSsid2("GP1"));
    QVERIFY(!m_wifi->m_newSsid);  // isNewSsid2 leaves it alone
    m_wifi->setSsidStateNewOrKnown("GP1");
    QVERIFY(m_wifi->m_newSsid);
    m_wifi->setSsidStateNewOrKnown("GP12");
    QVERIFY(!m_wifi->m_newSsid);

    // getWpaId matches the list's name column exactly, so GP, the start of two names, gets -1.
    writeToolFile("reply.list", QByteArray(kListHead) + "0\tGP1\tany\t\n1\tGP12\tany\t\n2\tx\ty\t");
    QCOMPARE(m_wifi->getWpaId("GP12"), 1);
    QCOMPARE(m_wifi->getWpaId("GP1"), 0);
    QCOMPARE(m_wifi->getWpaId("GP"), -1);

    // A name saved in hexadecimal that holds a NUL byte keeps every byte:
    // it is not the shorter name before the NUL.
    QVERIFY(m_root->writeFile(kConfPath, confWith({"GP12"}) +
                                             "\nnetwork={\n\tssid=61620063\n\tpsk=\"saved-key-2\"\n}\n"
                                             "\nnetwork={\n\tssid=474700\n\tpsk=\"saved-key-3\"\n}\n"));
    QVERIFY(!m_wifi->isSsidInConf("ab"));
    QVERIFY(!m_wifi->isSsidInConf("GG"));
    QVERIFY(m_wifi->isSsidInConf(QString::fromLatin1("ab\0c", 4)));
    QVERIFY(m_wifi->isSsidInConf(QString::fromLatin1("GG\0", 3)));
    QVERIFY(m_wifi->isNewSsid2("ab"));
    m_wifi->setSsidStateNewOrKnown("ab");
    QVERIFY(m_wifi->m_newSsid);
    m_wifi->setSsidStateNewOrKnown(QString::fromLatin1("ab\0c", 4));
    QVERIFY(!m_wifi->m_newSsid);

    QVERIFY(QFile::remove(m_root->path(kConfPath)));
    QVERIFY(!m_wifi->isSsidInConf("GP12"));  // no configuration: every network is new
}

void tst_wifi_remember::removeIdNewWithoutId()
{
    // A FAIL reply to add_network ends the join with 102 before any id is known, leaving m_wpaId
    // at -1.
    writeToolFile("reply.add_network", "FAIL");
    m_wifi->m_ssid = "GP1";
    m_wifi->m_password = "secret12";
    m_wifi->connectWifi(10);
    QCOMPARE(outcome(), 102);
    QCOMPARE(m_wifi->m_wpaId, -1);
    m_root->clearToolCalls();
    // With m_wpaId at -1, removeIdNew returns 0 and runs no tool; with 6 it removes exactly id 6.
    QCOMPARE(m_wifi->removeIdNew(), 0);
    QVERIFY(m_root->toolCalls().isEmpty());

    m_wifi->m_wpaId = 6;
    m_wifi->removeIdNew();
    QCOMPARE(m_root->toolCalls(), QList<QStringList>{wpa({"remove", "6"})});
}

// ---- step-by-step setup ------------------------------------------------------

void tst_wifi_remember::stepChain()
{
    // The id in this reply becomes the 5 in every later set_network and enable_network call.
    writeToolFile("reply.add_network", "5");
    // The quotes, semicolon, $() and backquotes check that name and key reach the tool unchanged,
    // each as one argument or one input line.
    m_wifi->m_ssid = "My \"Cam\"; $(x)";
    m_wifi->m_password = "k'e\"y`id`";
    m_wifi->setWifiAP();
    QCOMPARE(outcome(), 0);
    const QList<QStringList> expected{
        {"wpa_cli", "remove", "all"},
        {"wpa_cli", "add_network"},
        // A name holding double quotes goes in hexadecimal digits.
        {"wpa_cli", "set_network", "5", "ssid", "4d79202243616d223b2024287829"},
        {"wpa_cli", "set_network", "5", "key_mgmt", "WPA-PSK"},
        {"wpa_cli", "set_network", "5", "proto", "RSN"},
        {"wpa_cli", "set_network", "5", "pairwise", "CCMP"},
        {"wpa_cli"},  // the key on its standard input
        {"wpa_cli", "enable_network", "5"},
        {"wpa_cli", "save"},
        {"sync"},
        {"killall", "udhcpc"},
        {"udhcpc", "-i", "wlan0", "-T", "1", "-t", "15", "-n"},
    };
    QCOMPARE(m_root->toolCalls(), expected);
    // The key is in no argument list: it goes quoted in one set_network line on standard input,
    // followed by quit.
    QCOMPARE(wpaInput(), (QStringList{"set_network 5 psk \"k'e\"y`id`\"", "quit"}));
    QCOMPARE(m_wifi->m_wpaId, 5);
    QVERIFY(m_root->exists("/root/ssid_alive"));
}

void tst_wifi_remember::stepChainFailures_data()
{
    QTest::addColumn<QString>("toolFile");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code");
    // Failing step n of the chain gives n wpa_cli calls and code 100 plus n, from 101 for remove
    // all to 109 for save.
    QTest::addColumn<int>("calls");  // wpa_cli calls made

    QTest::newRow("remove all") << "fail.remove" << QByteArray() << 101 << 1;
    QTest::newRow("add_network") << "fail.add_network" << QByteArray() << 102 << 2;
    QTest::newRow("add_network gives no id") << "reply.add_network" << QByteArray("FAIL") << 102 << 2;
    QTest::newRow("ssid") << "fail.set_network.ssid" << QByteArray() << 103 << 3;
    QTest::newRow("key_mgmt") << "fail.set_network.key_mgmt" << QByteArray() << 104 << 4;
    QTest::newRow("proto") << "fail.set_network.proto" << QByteArray() << 105 << 5;
    QTest::newRow("pairwise") << "fail.set_network.pairwise" << QByteArray() << 106 << 6;
    QTest::newRow("psk") << "fail.set_network.psk" << QByteArray() << 107 << 7;
    QTest::newRow("psk refused in the reply") << "reply.set_network.psk" << QByteArray("FAIL") << 107 << 7;
    // A tool that never finishes still ends the psk step with 107, and the chain returns.
    QTest::newRow("psk tool waits for ever") << "hang.fifo" << QByteArray() << 107 << 7;
    // A crash gives 300 whichever step it hits, with the calls counted up to that step.
    QTest::newRow("psk tool crashes") << "crash.set_network.psk" << QByteArray() << 300 << 7;
    QTest::newRow("enable_network") << "fail.enable_network" << QByteArray() << 108 << 8;
    QTest::newRow("save") << "fail.save" << QByteArray() << 109 << 9;
    QTest::newRow("crash") << "crash.set_network.proto" << QByteArray() << 300 << 5;
}

void tst_wifi_remember::stepChainFailures()
{
    QFETCH(QString, toolFile);
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(int, calls);
    writeToolFile("reply.add_network", "5");
    writeToolFile(toolFile, content);
    m_wifi->m_ssid = "GP1";
    m_wifi->m_password = "secret12";
    m_wifi->setWifiAP();
    QCOMPARE(outcome(), code);
    QCOMPARE(m_root->toolCalls("wpa_cli").size(), calls);
    // No failure in the chain reaches udhcpc.
    QVERIFY(m_root->toolCalls("udhcpc").isEmpty());
}

QTEST_GUILESS_MAIN(tst_wifi_remember)
#include "tst_wifi_remember.moc"
