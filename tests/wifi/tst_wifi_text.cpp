// The readers of tool output and of the wpa_supplicant configuration.
#include "wifi_text.h"

#include <QtTest>

class tst_wifi_text : public QObject {
    Q_OBJECT

private slots:
    void outputLines_data();
    void outputLines();
    void wpaState_data();
    void wpaState();
    void networkId_data();
    void networkId();
    void parseConf();
    void loggableHidesKey();
};

void tst_wifi_text::outputLines_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("nothing") << QByteArray() << QStringList();
    QTest::newRow("one line end") << QByteArray("\n") << QStringList{""};
    QTest::newRow("two empty lines") << QByteArray("\n\n") << QStringList{"", ""};
    QTest::newRow("no last line end") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("crlf") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
}

void tst_wifi_text::outputLines()
{
    QFETCH(QByteArray, output);
    QFETCH(QStringList, lines);
    QCOMPARE(wifi_text::outputLines(output), lines);
}

void tst_wifi_text::wpaState_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("state");
    QTest::newRow("completed") << QByteArray("bssid=x\nwpa_state=COMPLETED\n") << "COMPLETED";
    QTest::newRow("network named like the key")
        << QByteArray("bssid=x\nssid=wpa_state=X\nwpa_state=SCANNING\n") << "SCANNING";
    QTest::newRow("blanks trimmed") << QByteArray("wpa_state= SCANNING \r\n") << "SCANNING";
    QTest::newRow("none") << QByteArray("bssid=x\n") << "";
}

void tst_wifi_text::wpaState()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, state);
    QCOMPARE(wifi_text::wpaState(status), state);
}

void tst_wifi_text::networkId_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<int>("id");
    const QByteArray head = "network id / ssid / bssid / flags\n";
    QTest::newRow("exact among longer names") << head + "0\tGP10\tany\t\n7\tGP1\tany\t[CURRENT]\n"
                                              << "GP1" << 7;
    QTest::newRow("name with blanks") << head + "2\tMy Cam\tany\t\n"
                                      << "My Cam" << 2;
    QTest::newRow("part of a name") << head + "0\tGP10\tany\t\n"
                                    << "GP1" << -1;
    QTest::newRow("id not a number") << head + "x\tGP1\tany\t\n"
                                     << "GP1" << -1;
    QTest::newRow("escaped form") << head + "3\tA\\\"B\\\\\\xe2\\x82\\xac\tany\t\n"
                                  << QString::fromUtf8("A\"B\\\xe2\x82\xac") << 3;
    QTest::newRow("heading only") << head << "network id" << -1;
}

void tst_wifi_text::networkId()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, ssid);
    QFETCH(int, id);
    QCOMPARE(wifi_text::networkId(list, ssid), id);
}

void tst_wifi_text::parseConf()
{
    const QString conf =
        "ctrl_interface=/var/run/wpa_supplicant\n"
        "ssid=\"outside\"\n"
        "network={\n"
        "  ssid=\"a=b \"c\"\"\n"
        "  # psk=\"comment\"\n"
        "  psk=\"k1\"\n"
        "}\n"
        "network={\n"
        "\tssid=476f50726f\n"
        "\tpsk=00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\n"
        "}\n"
        "network={\n"
        "\tssid=P\"escaped\"\n"
        "\tpsk=\"k3\"\n"
        "}\n"
        "network={\n"
        "\tssid=\"unterminated\"\n"
        "\tpsk=\"k4\"\n";
    const QList<wifi_text::ConfNetwork> networks = wifi_text::parseConf(conf);
    QCOMPARE(networks.size(), 2);
    QCOMPARE(networks[0].ssid, QString("a=b \"c\""));
    QVERIFY(networks[0].hasPassphrase);
    QCOMPARE(networks[0].passphrase, QString("k1"));
    QCOMPARE(networks[1].ssid, QString("GoPro"));
    QVERIFY(!networks[1].hasPassphrase);
    QVERIFY(!wifi_text::confHasNetwork(networks, "outside"));
    QVERIFY(!wifi_text::confHasNetwork(networks, "unterminated"));
    QCOMPARE(wifi_text::confPassphrase(networks, "GoPro"), QString());
    QCOMPARE(wifi_text::confPassphrase(networks, "a=b \"c\""), QString("k1"));
}

void tst_wifi_text::loggableHidesKey()
{
    const QStringList args{"-i", "wlan0", "set_network", "3", "psk", "\"secret\""};
    const QStringList shown = wifi_text::loggable(args);
    QCOMPARE(shown.size(), args.size());
    QVERIFY(!shown.join(' ').contains("secret"));
    QCOMPARE(shown.mid(0, 5), args.mid(0, 5));
    QCOMPARE(wifi_text::loggable({"set_network", "3", "ssid", "\"psk\""}),
             (QStringList{"set_network", "3", "ssid", "\"psk\""}));
}

QTEST_GUILESS_MAIN(tst_wifi_text)
#include "tst_wifi_text.moc"
