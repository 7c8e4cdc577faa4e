// The readers of tool output and of the wpa_supplicant configuration.
#include "wifi_text.h"

#include <QtTest>

// Tests of the wifi_text functions alone, with no board or tools: output splitting, status and
// list reading, configuration parsing, key hiding, name and key rules, argument forms and
// escaping.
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
    void statusCheck_data();
    void statusCheck();
    void validNames_data();
    void validNames();
    void validKeys_data();
    void validKeys();
    void ssidArgument_data();
    void ssidArgument();
    void ssidArgumentReadBack();
    void pskArgument();
    void printable_data();
    void printable();
};

void tst_wifi_text::outputLines_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("lines");
    // Empty output has no lines, a final line end adds no empty line, and a CR before LF is
    // dropped.
    QTest::newRow("nothing") << QByteArray() << QStringList();
    QTest::newRow("one line end") << QByteArray("\n") << QStringList{""};
    QTest::newRow("two empty lines") << QByteArray("\n\n") << QStringList{"", ""};
    QTest::newRow("no last line end") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("crlf") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    // A NUL byte ends neither its line nor the output.
    QTest::newRow("NUL byte") << QByteArray("a\0b\r\n\0\nc\xc3\xa9\n", 11)
                              << QStringList{"a\\x00b", "\\x00", QString::fromUtf8("c\xc3\xa9")};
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
    // Only a line that starts with wpa_state= counts, so an ssid value containing that text is
    // passed over.
    QTest::newRow("network named like the key")
        << QByteArray("bssid=x\nssid=wpa_state=X\nwpa_state=SCANNING\n") << "SCANNING";
    QTest::newRow("blanks trimmed") << QByteArray("wpa_state= SCANNING \r\n") << "SCANNING";
    // No state line gives an empty string.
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
    // The name is compared whole, so GP10 is passed over and the id comes from the GP1 line; the
    // flags column does not matter.
    QTest::newRow("exact among longer names") << head + "0\tGP10\tany\t\n7\tGP1\tany\t[CURRENT]\n"
                                              << "GP1" << 7;
    QTest::newRow("name with blanks") << head + "2\tMy Cam\tany\t\n"
                                      << "My Cam" << 2;
    QTest::newRow("part of a name") << head + "0\tGP10\tany\t\n"
                                    << "GP1" << -1;
    // An id that is not a number counts as no match.
    QTest::newRow("id not a number") << head + "x\tGP1\tany\t\n"
                                     << "GP1" << -1;
    QTest::newRow("escaped form") << head + "3\tA\\\"B\\\\\\xe2\\x82\\xac\tany\t\n"
                                  << QString::fromUtf8("A\"B\\\xe2\x82\xac") << 3;
    // The heading line is never read as a network, even for a name equal to its first column.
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
    // Only complete network blocks count: the top-level ssid, the unterminated last block and the
    // block whose name has the P"..." form are dropped, leaving two; a commented psk line is
    // skipped and the hexadecimal name is decoded.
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
    // The quoted value runs to the last quote, so inner quotes and = stay in the name.
    QCOMPARE(networks[0].ssid, QString("a=b \"c\""));
    QVERIFY(networks[0].hasPassphrase);
    QCOMPARE(networks[0].passphrase, QString("k1"));
    QCOMPARE(networks[1].ssid, QString("GoPro"));
    // A 64-digit hexadecimal psk is not a passphrase, and confPassphrase gives an empty string for
    // it.
    QVERIFY(!networks[1].hasPassphrase);
    QVERIFY(!wifi_text::confHasNetwork(networks, "outside"));
    QVERIFY(!wifi_text::confHasNetwork(networks, "unterminated"));
    QCOMPARE(wifi_text::confPassphrase(networks, "GoPro"), QString());
    QCOMPARE(wifi_text::confPassphrase(networks, "a=b \"c\""), QString("k1"));
}

void tst_wifi_text::loggableHidesKey()
{
    // loggable keeps the list length and the first five items, and hides only the value after psk.
    const QStringList args{"-i", "wlan0", "set_network", "3", "psk", "\"secret\""};
    const QStringList shown = wifi_text::loggable(args);
    QCOMPARE(shown.size(), args.size());
    QVERIFY(!shown.join(' ').contains("secret"));
    QCOMPARE(shown.mid(0, 5), args.mid(0, 5));
    // When psk appears only as the ssid value, nothing is hidden.
    QCOMPARE(wifi_text::loggable({"set_network", "3", "ssid", "\"psk\""}),
             (QStringList{"set_network", "3", "ssid", "\"psk\""}));
}

void tst_wifi_text::statusCheck_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("judged");
    QTest::addColumn<QString>("bssid");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("stateLine");
    const QByteArray head = "Selected interface 'wlan0'\n";
    const QByteArray rest =
        "id=0\nmode=station\npairwise_cipher=CCMP\ngroup_cipher=CCMP\nkey_mgmt=WPA2-PSK\n";
    QTest::newRow("associated") << head + "bssid=d4:d9:19:aa:bb:cc\nssid=GP1\n" + rest +
                                       "wpa_state=COMPLETED\n"
                                << true << "d4:d9:19:aa:bb:cc"
                                << "GP1"
                                << "wpa_state=COMPLETED";
    QTest::newRow("name holding =") << head + "bssid=x\nssid=a=b\n" + rest + "wpa_state=SCANNING\n"
                                    << true << "x"
                                    << "a=b"
                                    << "wpa_state=SCANNING";
    // The state line is not found by its wpa_state= key: here it is the unrelated line state, and
    // bssid and ssid stay empty without their lines.
    QTest::newRow("not associated") << head + "wpa_state=DISCONNECTED\n1\n2\n3\n4\n5\nstate\n"
                                    << true << ""
                                    << ""
                                    << "state";
    // Missing lines leave their fields empty, but the report is still judged.
    QTest::newRow("short report") << head + "bssid=x\n"
                                  << true << "x"
                                  << ""
                                  << "";
    // A report of only the heading line is not judged.
    QTest::newRow("one line") << head << false << ""
                              << ""
                              << "";
}

void tst_wifi_text::statusCheck()
{
    QFETCH(QByteArray, status);
    QFETCH(bool, judged);
    QFETCH(QString, bssid);
    QFETCH(QString, ssid);
    QFETCH(QString, stateLine);
    const wifi_text::StatusCheck check = wifi_text::statusCheck(status);
    QCOMPARE(check.judged, judged);
    QCOMPARE(check.bssid, bssid);
    QCOMPARE(check.ssid, ssid);
    QCOMPARE(check.stateLine, stateLine);
}

void tst_wifi_text::validNames_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("one byte") << "G" << true;
    // Names run from one to 32 bytes.
    QTest::newRow("32 bytes") << QString(32, 'x') << true;
    QTest::newRow("33 bytes") << QString(33, 'x') << false;
    QTest::newRow("300 characters") << QString(300, 'x') << false;
    // Bytes count, not characters: ten euro signs are 30 bytes, eleven 33.
    QTest::newRow("30 bytes of UTF-8") << QString(10, QChar(0x20ac)) << true;
    QTest::newRow("33 bytes of UTF-8") << QString(11, QChar(0x20ac)) << false;
    // Control bytes, a newline, quotes and backslashes do not make a name invalid.
    QTest::newRow("newline and control bytes") << "GP\n\x01\x1b[2J" << true;
    QTest::newRow("quote and backslash") << "a\"b\\c" << true;
}

void tst_wifi_text::validNames()
{
    QFETCH(QString, ssid);
    QFETCH(bool, valid);
    QCOMPARE(wifi_text::isValidSsid(ssid), valid);
}

void tst_wifi_text::validKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("valid");
    // Upper- and lower-case digits both pass in the 64-character form.
    const QString hex64 = "00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF";
    QTest::newRow("empty") << "" << false;
    QTest::newRow("7 characters") << "1234567" << false;
    QTest::newRow("8 characters") << "12345678" << true;
    QTest::newRow("63 characters") << QString(63, 'k') << true;
    // At 64 characters a key must be all hexadecimal digits; from 8 to 63 characters any printable
    // ASCII passes.
    QTest::newRow("64 characters, not all hexadecimal") << QString(64, 'k') << false;
    QTest::newRow("64 hexadecimal digits") << hex64 << true;
    QTest::newRow("65 hexadecimal digits") << hex64 + "0" << false;
    QTest::newRow("300 characters") << QString(300, 'k') << false;
    // Every printable ASCII character passes, shell characters included, while tab, newline, other
    // control bytes, DEL and non-ASCII letters fail.
    QTest::newRow("every printable kind") << "a \"'\\`$;&|<>~" << true;
    QTest::newRow("newline") << "secret12\nreboot" << false;
    QTest::newRow("tab") << "secret\t12" << false;
    QTest::newRow("control byte") << QString("secret12") + QChar(1) << false;
    QTest::newRow("delete") << QString("secret12") + QChar(0x7f) << false;
    QTest::newRow("outside ASCII") << QString::fromUtf8("p\xc3\xa4ssword") << false;
}

void tst_wifi_text::validKeys()
{
    QFETCH(QString, key);
    QFETCH(bool, valid);
    QCOMPARE(wifi_text::isValidKey(key), valid);
}

void tst_wifi_text::ssidArgument_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("argument");
    // A name with no double quote, backslash, control byte or non-ASCII character goes in double
    // quotes; any of those switches it to lower-case hexadecimal of its UTF-8 bytes, so a"b
    // becomes 61 22 62.
    QTest::newRow("plain") << "GP12345678"
                           << "\"GP12345678\"";
    QTest::newRow("blanks and shell characters") << "My Cam; $(id) 'x'"
                                                 << "\"My Cam; $(id) 'x'\"";
    QTest::newRow("double quote") << "a\"b"
                                  << "612262";
    QTest::newRow("backslash") << "a\\b"
                               << "615c62";
    QTest::newRow("newline") << "GP\nreboot"
                             << "47500a7265626f6f74";
    QTest::newRow("escape sequence") << "\x1b[2J"
                                     << "1b5b324a";
    // A printable letter outside ASCII still forces the hexadecimal form.
    QTest::newRow("outside ASCII") << QString::fromUtf8("Caf\xc3\xa9") << "436166c3a9";
}

void tst_wifi_text::ssidArgument()
{
    QFETCH(QString, ssid);
    QFETCH(QString, argument);
    QCOMPARE(wifi_text::ssidArgument(ssid), argument);
}

void tst_wifi_text::ssidArgumentReadBack()
{
    // What the supplicant saves of either form, the configuration reader
    // gives back as the same name.
    for (const QString& ssid :
         {QString("GP1"), QString("a\"b\\c"), QString("x\ny"), QString::fromUtf8("\xe2\x82\xac")}) {
        const QString conf =
            "network={\n\tssid=" + wifi_text::ssidArgument(ssid) + "\n\tpsk=\"secret12\"\n}\n";
        const QList<wifi_text::ConfNetwork> networks = wifi_text::parseConf(conf);
        QCOMPARE(networks.size(), 1);
        QCOMPARE(networks[0].ssid, ssid);
    }
}

void tst_wifi_text::pskArgument()
{
    const QString raw = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
    // A passphrase goes in double quotes with its inner quotes and backslashes left as they are;
    // 64 hexadecimal digits go bare.
    QCOMPARE(wifi_text::pskArgument("secret12"), QString("\"secret12\""));
    QCOMPARE(wifi_text::pskArgument("a\"b\\c d'e"), QString("\"a\"b\\c d'e\""));
    QCOMPARE(wifi_text::pskArgument(raw), raw);
}

void tst_wifi_text::printable_data()
{
    // shown: for a log line; label: as a label shows a network name.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("label");
    QTest::newRow("plain") << "GP1 \"x\""
                           << "GP1 \"x\""
                           << "GP1 \"x\"";
    QTest::newRow("line ends") << "a\nb\r\n"
                               << "a\\nb\\r\\n"
                               << "a\\nb\\r\\n";
    // The two forms differ on ESC, shown as \e in log lines and \x1b in labels, and on a
    // backslash, which is doubled only in log lines.
    QTest::newRow("tab and escape") << "\t\x1b[2J"
                                    << "\\t\\e[2J"
                                    << "\\t\\x1b[2J";
    QTest::newRow("control byte and delete") << QString("a") + QChar(1) + QChar(0x7f) << "a\\x01\\x7f"
                                             << "a\\x01\\x7f";
    QTest::newRow("backslash doubled") << "a\\nb"
                                       << "a\\\\nb"
                                       << "a\\nb";
    // The Unicode line separator is escaped in both forms, while letters outside ASCII are kept.
    QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b"
                                    << "a\\u2028b"
                                    << "a\\u2028b";
    QTest::newRow("letters outside ASCII kept")
        << QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac") << QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac")
        << QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac");
}

void tst_wifi_text::printable()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, label);
    QCOMPARE(wifi_text::printable(text), shown);
    // The second argument picks the label form; without it the log-line form is used.
    QCOMPARE(wifi_text::printable(text, wifi_text::escapes::label), label);
}

QTEST_GUILESS_MAIN(tst_wifi_text)
#include "tst_wifi_text.moc"
