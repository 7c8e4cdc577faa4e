// The judgement of the final association state of a join in remote_ui_a:
// its report, the network removed or kept, the saved configuration, the
// marker file and the address lease, against a scripted fake wpa_cli.
#include "wifi_board.h"

#include <QtTest>

// Each row runs one connectWifi to GP1 and checks the outcome code, whether the network was
// removed, the single save, how many times the state was read, whether the marker file is left and
// whether udhcpc ran.
class tst_wifi_judgement : public WifiBoardTest {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row, so each row starts on a fresh board.
    void init() { setUpBoard(); }
    void cleanup() { tearDownBoard(); }

    void judgement_data();
    void judgement();
};

void tst_wifi_judgement::judgement_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<int>("udhcpcExit");
    QTest::addColumn<int>("code");  // 0: wifiConnectOK
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("markerAfter");
    QTest::addColumn<int>("reads");

    // The marker exists before every attempt.
    QTest::newRow("new, completed") << false << QStringList{"COMPLETED"} << 0 << 0 << false << true << 1;
    QTest::newRow("remembered, completed")
        << true << QStringList{"COMPLETED"} << 0 << 0 << false << true << 1;
    // The state is read until COMPLETED comes, so three scripted states give three reads.
    QTest::newRow("completed after polls")
        << false << QStringList{"ASSOCIATING", "ASSOCIATED", "COMPLETED"} << 0 << 0 << false << true << 3;
    QTest::newRow("new, no lease") << false << QStringList{"COMPLETED"} << 1 << 110 << false << true << 1;
    // A refused key removes the network even when it was remembered, and it is the only outcome
    // here that also deletes the marker; the reads stop at the second state.
    QTest::newRow("new, key refused")
        << false << QStringList{"SCANNING", "4WAY_HANDSHAKE"} << 0 << 11 << true << false << 2;
    QTest::newRow("remembered, key refused")
        << true << QStringList{"4WAY_HANDSHAKE"} << 0 << 11 << true << false << 1;
    // One scripted state answers every read here: four reads are the first read plus the three
    // more that connectWifi(3) allows.
    QTest::newRow("new, scanning") << false << QStringList{"SCANNING"} << 0 << 12 << true << true << 4;
    // When the wait runs out, a remembered network is kept and only a new one is removed.
    QTest::newRow("remembered, scanning") << true << QStringList{"SCANNING"} << 0 << 12 << false << true << 4;
    QTest::newRow("new, disconnected")
        << false << QStringList{"DISCONNECTED"} << 0 << 13 << true << true << 4;
    QTest::newRow("remembered, disconnected")
        << true << QStringList{"DISCONNECTED"} << 0 << 13 << false << true << 4;
    QTest::newRow("new, other state") << false << QStringList{"ASSOCIATING"} << 0 << 30 << true << true << 4;
    QTest::newRow("remembered, no state") << true << QStringList{"none"} << 0 << 30 << false << true << 4;
}

void tst_wifi_judgement::judgement()
{
    QFETCH(bool, remembered);
    QFETCH(QStringList, states);
    QFETCH(int, udhcpcExit);
    QFETCH(int, code);
    QFETCH(bool, removed);
    QFETCH(bool, markerAfter);
    QFETCH(int, reads);
    // The saved configuration names GP1 only on remembered rows, so the same join counts as known
    // or new.
    QVERIFY(m_root->writeFile(kConfPath, confWith(remembered ? QStringList{"GP1"} : QStringList{"GP2"})));
    QVERIFY(m_root->writeFile("/root/ssid_alive", ""));
    writeToolFile("reply.list", QByteArray(kListHead) + "4\tGP1\tany\t");
    setStates(states);
    m_root->setToolExit("udhcpc", udhcpcExit);
    m_wifi->m_ssid = "GP1";
    m_wifi->m_password = "secret12";
    m_wifi->connectWifi(3);  // the state is read once and at most three times more
    QCOMPARE(outcome(), code);

    // 4 is GP1's id in the scripted list reply; 3 is the id the rows expect for a newly added
    // network.
    const QString id = remembered ? "4" : "3";
    const QList<QStringList> calls = m_root->toolCalls();
    QCOMPARE(calls.contains(wpa({"remove", id})), removed);
    QCOMPARE(calls.count(wpa({"save"})), 1);
    QCOMPARE(statusReads(), reads);
    QCOMPARE(m_root->exists("/root/ssid_alive"), markerAfter);
    // udhcpc runs only when the state reached COMPLETED; code 110 is the row where it then exits
    // with 1.
    const bool leased = code == 0 || code == 110;
    QCOMPARE(m_root->toolCalls("udhcpc").size(), leased ? 1 : 0);
}

QTEST_GUILESS_MAIN(tst_wifi_judgement)
#include "tst_wifi_judgement.moc"
