// The Wi-Fi pages of the device settings: the camera network list fed by a
// fake scan script, the on-screen keyboard (its whole key map by touch and
// by the remote's keys), and the connection screen, with joins run through
// fake wpa_cli and udhcpc from the settings root: a new network, a
// remembered one, a wrong key and a time-out.
#include "camera_simulator.h"
#include "connection_ani_widget.h"
#include "ombra_setting.h"
#include "ombra_test_support.h"
#include "ombra_wifi_network.h"
#include "password_label.h"
#include "virtual_keyboard.h"
#include "wifi_text.h"

#include <QPushButton>
#include <QTimer>

#include <algorithm>

using namespace ombra_test;

namespace {

const char* const kConf = "/etc/wpa_supplicant/wpa_supplicant.conf";
// A bound on a join through the fake tools: a dozen tool runs and the
// connection screen's one-second ticks, which a loaded two-core machine can
// stretch far beyond their nominal time.  A bound, never a measured time.
const int kJoinMs = waitBound(90000);
// A bound on the list's first scan: the page asks for it four seconds after
// it opens, and the scan tool then runs under whatever load the machine has.
const int kFirstScanMs = 4000 + waitBound(30000);

// One scan line of a camera network: BSSID, signal, flags, name.
QByteArray scanLine(const QString& bssid, int signal, const QString& ssid)
{
    return (bssid + QLatin1Char('"') + QString::number(signal) + QStringLiteral("\"[WPA2-PSK-CCMP]\"") +
            ssid + QStringLiteral("\"\n"))
        .toUtf8();
}

QByteArray scanOutput(const QList<QByteArray>& lines)
{
    QByteArray out("\n\n");
    for (const QByteArray& line : lines)
        out += line;
    return out;
}

// The Wi-Fi side of the board: a fake wpa_cli answering from files, a scan
// script, udhcpc, and the manager's one-second waits shortened.
class WifiBoard : public Board {
public:
    // linkOnJoin: the remote starts with no network and the supplicant
    // reports the link up once a join asks it to reassociate, so that the
    // link watch sees the network come.
    explicit WifiBoard(bool linkOnJoin = false)
    {
        const QString dir = root.toolsDir();
        writeTool(QStringLiteral("state"), linkOnJoin ? "DISCONNECTED" : "COMPLETED");
        writeTool(QStringLiteral("list"), "network id / ssid / bssid / flags\n");
        root.setToolResponder(
            QStringLiteral("wpa_cli"),
            QStringLiteral(
                "d='%1'\n"
                "args=(\"$@\"); prefix=\"Selected interface 'wlan0'\"$'\\n'\n"
                "if [ \"${args[0]}\" = -i ]; then args=(\"${args[@]:2}\"); prefix=''; fi\n"
                "case \"${args[0]}\" in\n"
                // No command: commands (the key's) come on standard input.
                "  '') while IFS= read -r l && [ \"$l\" != quit ]; do printf '%s\\n' \"$l\" >> \"$d/input\"; "
                "echo OK; done ;;\n"
                "  add_network) printf '%s3\\n' \"$prefix\" ;;\n"
                "  reassociate) [ -f \"$d/link_on_join\" ] && echo COMPLETED > \"$d/state\"; "
                "printf '%sOK\\n' \"$prefix\" ;;\n"
                "  list|list_networks) printf '%s' \"$prefix\"; cat \"$d/list\" ;;\n"
                "  status) read -r s < \"$d/state\"; printf '%sbssid=d4:d9:19:aa:bb:cc\\nssid=cam\\n"
                "id=3\\nmode=station\\npairwise_cipher=CCMP\\ngroup_cipher=CCMP\\nkey_mgmt=WPA2-PSK\\n"
                "wpa_state=%s\\n' \"$prefix\" \"$s\" ;;\n"
                "  *) printf '%sOK\\n' \"$prefix\" ;;\n"
                "esac\n")
                .arg(dir)
                .toUtf8());
        if (linkOnJoin)
            writeTool(QStringLiteral("link_on_join"), QByteArray());
        root.setToolOutput(QStringLiteral("scan_ap.sh"), "\n\n");
        share->wifi_manager->setWaitUnitMs(5);
    }

    void writeTool(const QString& name, const QByteArray& data)
    {
        QFile file(root.toolsDir() + QLatin1Char('/') + name);
        file.open(QIODevice::WriteOnly);
        file.write(data);
    }
    void setScan(const QList<QByteArray>& lines)
    {
        root.setToolOutput(QStringLiteral("scan_ap.sh"), scanOutput(lines));
    }
    // Remembers `ssid` with `key` in the configuration and in the supplicant's list.
    void remember(const QString& ssid, const QString& key, int id)
    {
        root.writeFile(QLatin1String(kConf), QStringLiteral("ctrl_interface=/var/run/wpa_supplicant\n"
                                                            "network={\n\tssid=\"%1\"\n\tpsk=\"%2\"\n}\n")
                                                 .arg(ssid, key)
                                                 .toUtf8());
        writeTool(
            QStringLiteral("list"),
            QStringLiteral("network id / ssid / bssid / flags\n%1\t%2\tany\t\n").arg(id).arg(ssid).toUtf8());
    }
    QList<QStringList> wpa() const { return root.toolCalls(QStringLiteral("wpa_cli")); }
    // A command wpa_cli read on its standard input.
    bool wpaTyped(const QString& command) const
    {
        QFile file(root.toolsDir() + QLatin1String("/input"));
        return file.open(QIODevice::ReadOnly) && file.readAll().split('\n').contains(command.toUtf8());
    }
    bool wpaCalled(const QStringList& arguments) const
    {
        for (const QStringList& call : wpa()) {
            if (call.mid(call.value(0) == QLatin1String("-i") ? 2 : 0) == arguments)
                return true;
        }
        return false;
    }
};

QPushButton* key(virtual_keyboard* keyboard, const QString& name)
{
    return keyboard->findChild<QPushButton*>(name);
}

void touch(virtual_keyboard* keyboard, const QString& name)
{
    QPushButton* button = key(keyboard, name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

void touchKey(virtual_keyboard* keyboard, int n)
{
    touch(keyboard, QStringLiteral("vk_keypad%1").arg(n));
}

QString labelText(virtual_keyboard* keyboard)
{
    return keyboard->findChild<password_label*>(QStringLiteral("label"))->getText();
}

// Types digits on the number layout (the keyboard starts in small letters).
void typeDigits(virtual_keyboard* keyboard, const QString& digits)
{
    if (keyboard->mode() != virtual_keyboard::NUMBER)
        touch(keyboard, QStringLiteral("vk_common_mode"));
    for (const QChar c : digits)
        touchKey(keyboard, c.digitValue());
}

const QString kNames[] = {
    QStringLiteral("GP24680 cam"),
    QStringLiteral("say \"cheese\""),
    QStringLiteral("a=b; c=d"),
    QStringLiteral("$(reboot)`id`"),
    QStringLiteral("<b>bold</b> & co"),
    QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                      "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"),  // 32 bytes
    QStringLiteral("tab\there"),
};

}  // namespace

class tst_wifi_pages : public QObject {
    Q_OBJECT

private slots:
    // the network list
    void listShowsScan();
    void listKeepsTwentyRows();
    void listMarksCurrentNetwork();
    void listKeepsHighlightedRow();
    void listNoWifiLabel();
    void listBackFromKeyboardScansAgain();
    void listIncorrectPasswordPopup();
    // the keyboard
    void keyMap_data();
    void keyMap();
    void keysByRemote_data();
    void keysByRemote();
    void layoutSwitches_data();
    void layoutSwitches();
    void multiTap();
    void multiTapCycleComesRound_data();
    void multiTapCycleComesRound();
    void enterNeedsEightCharacters();
    void inputCappedAtKeyLimit();
    void keyZeroAndBack();
    // joins through the root
    void joinNewNetwork_data();
    void joinNewNetwork();
    void joinReachesSimulatedCamera_data();
    void joinReachesSimulatedCamera();
    void joinRememberedNetwork();
    void wrongKeyReopensList();
    void timeOutAsks();
    void timeOutAtStartEndsQuietly();
    void otherFailureAsks();
    void retryWhileCameraAnswersEnds();
    void resultDefinedBeforeEnd();
    void inactiveScreenIgnoresReports();
    void cameraOffReported();
};

// ---- the network list ---------------------------------------------------------------

void tst_wifi_pages::listShowsScan()
{
    WifiBoard board;
    QVERIFY(board.active);
    QList<QByteArray> lines;
    for (int i = 0; i < int(std::size(kNames)); ++i)
        lines << scanLine(QStringLiteral("D4:D9:19:00:00:%1").arg(i, 2, 10, QLatin1Char('0')), i * 14,
                          kNames[i]);
    lines << scanLine(QStringLiteral("00:11:22:33:44:55"), 70, QStringLiteral("not a camera"));
    board.setScan(lines);
    ombra_wifi_network page(&board.host, board.share.get());
    QVERIFY(Bench::open(&page));
    QCOMPARE(page.list_widget()->count(), 0);
    board.share->wifi_manager->getWifiScan();
    QTRY_COMPARE_WITH_TIMEOUT(page.list_widget()->count(), int(std::size(kNames)), kWaitMs);
    for (int i = 0; i < int(std::size(kNames)); ++i) {
        QWidget* row = rowWidget(&page, i);
        auto* label = row->findChild<QLabel*>(QStringLiteral("label"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Shown as itself; only the tab shows as an escape.
        QCOMPARE(label->text(), i == 6 ? QStringLiteral("tab\\there") : kNames[i]);
        QCOMPARE(page.ap(i).ssid, kNames[i]);
        QCOMPARE(page.ap(i).level, i);
        const QPixmap level = row->findChild<QLabel*>(QStringLiteral("icon"))->pixmap(Qt::ReturnByValue);
        // Levels 0 to 5 have a picture; 6 has none.
        QCOMPARE(level.isNull(), i > 5);
        QCOMPARE(page.list_widget()->item(i)->sizeHint(), QSize(540, 88));
    }
    QCOMPARE(page.list_widget()->currentRow(), 0);
    QCOMPARE(page.menu_title()->text(), QStringLiteral("Wi-Fi Network"));
}

void tst_wifi_pages::listKeepsTwentyRows()
{
    WifiBoard board;
    QVERIFY(board.active);
    QList<QByteArray> lines;
    for (int i = 0; i < 25; ++i)
        lines << scanLine(QStringLiteral("D8:96:85:00:00:%1").arg(i, 2, 10, QLatin1Char('0')), 42,
                          QStringLiteral("cam %1").arg(i));
    board.setScan(lines);
    ombra_wifi_network page(&board.host, board.share.get());
    QVERIFY(Bench::open(&page));
    board.share->wifi_manager->getWifiScan();
    QTRY_COMPARE_WITH_TIMEOUT(page.list_widget()->count(), 20, kWaitMs);
    QCOMPARE(rowText(rowWidget(&page, 19)), QStringLiteral("cam 19"));
}

void tst_wifi_pages::listMarksCurrentNetwork()
{
    WifiBoard board;
    QVERIFY(board.active);
    board.setScan({scanLine(QStringLiteral("D4:D9:19:AA:BB:01"), 56, QStringLiteral("GP1")),
                   scanLine(QStringLiteral("D4:D9:19:AA:BB:CC"), 56, QStringLiteral("GP1")),
                   scanLine(QStringLiteral("D4:D9:19:AA:BB:CC"), 56, QStringLiteral("gp1"))});
    board.share->current_bssid = QStringLiteral("d4:d9:19:aa:bb:cc");
    board.share->current_ssid = QStringLiteral("GP1");
    ombra_wifi_network page(&board.host, board.share.get());
    QVERIFY(Bench::open(&page));
    board.share->wifi_manager->getWifiScan();
    QTRY_COMPARE_WITH_TIMEOUT(page.list_widget()->count(), 3, kWaitMs);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rowWidget(&page, i)
                     ->findChild<QLabel*>(QStringLiteral("current"))
                     ->isVisibleTo(rowWidget(&page, i)),
                 i == 1);
    // Picking the current network does nothing.
    page.list_widget()->setCurrentRow(1);
    page.slot_item_clicked(1);
    QVERIFY(page.m_virtualKeyboard->isHidden());
    QVERIFY(!page.is_loading());
    QVERIFY(page.isVisible());
    // Picking another opens the keyboard for it (a new network).
    page.slot_item_clicked(2);
    QVERIFY(page.m_virtualKeyboard->isVisible());
    QCOMPARE(board.share->target_ssid, QStringLiteral("gp1"));
}

void tst_wifi_pages::listKeepsHighlightedRow()
{
    WifiBoard board;
    QVERIFY(board.active);
    QList<QByteArray> five;
    for (int i = 0; i < 5; ++i)
        five << scanLine(QStringLiteral("F4:DD:9E:00:00:0%1").arg(i), 28, QStringLiteral("n%1").arg(i));
    board.setScan(five);
    ombra_wifi_network page(&board.host, board.share.get());
    QVERIFY(Bench::open(&page));
    QSignalSpy scanned(board.share->wifi_manager, &wifi::finishedScanAP);
    board.share->wifi_manager->getWifiScan();
    QTRY_COMPARE_WITH_TIMEOUT(page.list_widget()->count(), 5, kWaitMs);
    for (int i = 0; i < 3; ++i)
        Bench::click(Qt::Key_S);
    QCOMPARE(page.current_row(), 3);
    board.share->wifi_manager->getWifiScan();
    QTRY_COMPARE_WITH_TIMEOUT(scanned.count(), 2, kWaitMs);
    QCOMPARE(page.list_widget()->currentRow(), 3);
    board.setScan(five.mid(0, 2));
    board.share->wifi_manager->getWifiScan();
    QTRY_COMPARE_WITH_TIMEOUT(page.list_widget()->count(), 2, kWaitMs);
    QCOMPARE(page.list_widget()->currentRow(), 1);
    QCOMPARE(page.current_row(), 1);
}

void tst_wifi_pages::listNoWifiLabel()
{
    WifiBoard board;
    QVERIFY(board.active);
    ombra_wifi_network page(&board.host, board.share.get());
    auto* label = page.findChild<QLabel*>(QStringLiteral("no_wifi_label"));
    QVERIFY(label);
    QVERIFY(Bench::open(&page));
    wifi* manager = board.share->wifi_manager;
    manager->m_apNum = 0;
    // Nothing found since the show: no picture, however long.
    for (int i = 0; i < 5; ++i)
        page.slot_finishedScanAP();
    QVERIFY(label->isHidden());
    QVERIFY(page.no_wifi_label());
    board.setScan({scanLine(QStringLiteral("D4:D9:19:00:00:01"), 42, QStringLiteral("GP1"))});
    QSignalSpy scanned(manager, &wifi::finishedScanAP);
    manager->getWifiScan();
    QTRY_COMPARE_WITH_TIMEOUT(scanned.count(), 1, kWaitMs);
    QVERIFY(!page.no_wifi_label());
    manager->m_apNum = 0;
    page.slot_finishedScanAP();
    page.slot_finishedScanAP();
    QVERIFY(!page.no_wifi_label());
    page.slot_finishedScanAP();
    QVERIFY(page.no_wifi_label());
    QVERIFY(label->isVisible());
    // The old rows stay.
    QCOMPARE(page.list_widget()->count(), 1);
    manager->m_apNum = 1;
    page.slot_finishedScanAP();
    QVERIFY(!page.no_wifi_label());
    QVERIFY(label->isHidden());
}

void tst_wifi_pages::listBackFromKeyboardScansAgain()
{
    WifiBoard board;
    QVERIFY(board.active);
    board.setScan({scanLine(QStringLiteral("D4:D9:19:00:00:01"), 42, QStringLiteral("NEWCAM"))});
    ombra_wifi_network page(&board.host, board.share.get());
    QVERIFY(Bench::open(&page));
    board.share->wifi_manager->getWifiScan();
    QTRY_COMPARE_WITH_TIMEOUT(page.list_widget()->count(), 1, kWaitMs);
    QSignalSpy hidden(&page, &ombra_wifi_network::sig_hide_ombra_wifi_network);
    Bench::click(Qt::Key_A);
    virtual_keyboard* keyboard = page.m_virtualKeyboard;
    QVERIFY(keyboard->isVisible());
    QVERIFY(Bench::open(keyboard));
    board.share->wifi_manager->m_scanTimer->stop();
    Bench::click(Qt::Key_D);
    QVERIFY(keyboard->isHidden());
    QCOMPARE(keyboard->m_result, 0);
    QVERIFY(page.isVisible());
    QCOMPARE(hidden.count(), 0);
    QVERIFY(board.share->wifi_manager->m_scanTimer->isActive());
    // Leaving the page stops the scan.
    page.close();
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(page.m_closeReason, 0);
    QVERIFY(!board.share->wifi_manager->m_scanTimer->isActive());
}

void tst_wifi_pages::listIncorrectPasswordPopup()
{
    WifiBoard board;
    QVERIFY(board.active);
    board.share->network_joined = false;
    board.share->connect_fail_code = 11;
    board.setScan({scanLine(QStringLiteral("D4:D9:19:00:00:01"), 42, QStringLiteral("GP1"))});
    ombra_wifi_network page(&board.host, board.share.get());
    QVERIFY(Bench::open(&page));
    QVERIFY(page.popup()->isVisible());
    QCOMPARE(page.popup()->popup_type, int(msg_popup::TYPE_INCORRECT_PASSWORD));
    QCOMPARE(board.share->connect_fail_code, 0);
    // No refresh while it is up.
    QSignalSpy scanned(board.share->wifi_manager, &wifi::finishedScanAP);
    board.share->wifi_manager->getWifiScan();
    QTRY_COMPARE_WITH_TIMEOUT(scanned.count(), 1, kWaitMs);
    QCOMPARE(page.list_widget()->count(), 0);
    // Shown again without a failure: no pop-up.
    page.hide();
    QVERIFY(Bench::open(&page));
    QVERIFY(page.popup()->isHidden());
}

// ---- the keyboard ---------------------------------------------------------------------

void tst_wifi_pages::keyMap_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("cycle");  // empty: the key closes the keyboard
    const QStringList small[] = {{},
                                 {"-", "_", "@"},
                                 {"a", "b", "c"},
                                 {"d", "e", "f"},
                                 {"g", "h", "i"},
                                 {"j", "k", "l"},
                                 {"m", "n", "o"},
                                 {"p", "q", "r", "s"},
                                 {"t", "u", "v"},
                                 {"w", "x", "y", "z"}};
    const QStringList large[] = {{},
                                 {"-", "_", "@"},
                                 {"A", "B", "C"},
                                 {"D", "E", "F"},
                                 {"G", "H", "I"},
                                 {"J", "K", "L"},
                                 {"M", "N", "O"},
                                 {"P", "Q", "R", "S"},
                                 {"T", "U", "V"},
                                 {"W", "X", "Y", "Z"}};
    for (int k = 0; k < 10; ++k) {
        QTest::addRow("small %d", k) << int(virtual_keyboard::SMALL_ALPHABET) << k << small[k];
        QTest::addRow("large %d", k) << int(virtual_keyboard::LARGE_ALPHABET) << k << large[k];
        QTest::addRow("number %d", k)
            << int(virtual_keyboard::NUMBER) << k << QStringList{QString::number(k)};
    }
}

// Each key pressed once more than its cycle is long, each press within the
// multi-tap time: the character shown cycles and returns to the first.  A
// digit key types a new digit on every press.
void tst_wifi_pages::keyMap()
{
    QFETCH(int, layout);
    QFETCH(int, key);
    QFETCH(QStringList, cycle);
    Board board;
    QVERIFY(board.active);
    board.share->target_ssid = QStringLiteral("GP-KEYS");
    virtual_keyboard keyboard(&board.host, board.share.get());
    QVERIFY(Bench::open(&keyboard));
    QCOMPARE(virtual_keyboard::key_cycle(layout, key), cycle);
    if (layout == virtual_keyboard::LARGE_ALPHABET)
        touch(&keyboard, QStringLiteral("vk_common_shift"));
    else if (layout == virtual_keyboard::NUMBER)
        touch(&keyboard, QStringLiteral("vk_common_mode"));
    QCOMPARE(keyboard.mode(), layout);
    QSignalSpy hidden(&keyboard, &virtual_keyboard::sig_hide_virtual_keyboard);
    if (cycle.isEmpty()) {
        touchKey(&keyboard, key);
        QVERIFY(keyboard.isHidden());
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(keyboard.m_result, 0);
        return;
    }
    QString typed;
    for (int press = 0; press <= cycle.size(); ++press) {
        touchKey(&keyboard, key);
        if (layout == virtual_keyboard::NUMBER)
            typed += cycle[0];
        else
            typed = cycle[press % cycle.size()];
        QCOMPARE(labelText(&keyboard), typed);
    }
    QVERIFY(!keyboard.prompt_shown());
    QVERIFY(keyboard.isVisible());
}

void tst_wifi_pages::keysByRemote_data()
{
    QTest::addColumn<int>("moves");  // mode-key presses from key 0
    QTest::addColumn<QString>("typed");
    QTest::newRow("key 1") << 1 << "-";
    QTest::newRow("key 2") << 2 << "a";
    QTest::newRow("key 7") << 7 << "p";
    QTest::newRow("key 9") << 9 << "w";
}

void tst_wifi_pages::keysByRemote()
{
    QFETCH(int, moves);
    QFETCH(QString, typed);
    Board board;
    QVERIFY(board.active);
    virtual_keyboard keyboard(&board.host, board.share.get());
    QVERIFY(Bench::open(&keyboard));
    QCOMPARE(QApplication::focusWidget(), key(&keyboard, QStringLiteral("vk_keypad0")));
    for (int i = 0; i < moves; ++i)
        Bench::click(Qt::Key_S);
    QCOMPARE(QApplication::focusWidget(), key(&keyboard, QStringLiteral("vk_keypad%1").arg(moves)));
    Bench::click(Qt::Key_A);
    QCOMPARE(labelText(&keyboard), typed);
    // Moving away and back ends the cycle: the next press appends.
    for (int i = 0; i < 13; ++i)  // 13 keys take the focus while enter is disabled
        Bench::click(Qt::Key_S);
    QCOMPARE(QApplication::focusWidget(), key(&keyboard, QStringLiteral("vk_keypad%1").arg(moves)));
    Bench::click(Qt::Key_A);
    QCOMPARE(labelText(&keyboard), typed + typed);
}

void tst_wifi_pages::layoutSwitches_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("keypadPicture");
    QTest::addColumn<QString>("shiftPicture");
    QTest::addColumn<QString>("modePicture");
    const int S = virtual_keyboard::SMALL_ALPHABET, L = virtual_keyboard::LARGE_ALPHABET,
              N = virtual_keyboard::NUMBER;
    QTest::newRow("small shift") << S << "vk_common_shift" << L << "alphabet_large/vk_alphabet_large_keypad2_"
                                 << "vk_common_key_shift_enable_"
                                 << "vk_common_key_mode_number_";
    QTest::newRow("large shift") << L << "vk_common_shift" << S << "alphabet_small/vk_alphabet_small_keypad2_"
                                 << "vk_common_key_shift_disable_"
                                 << "vk_common_key_mode_number_";
    QTest::newRow("number shift") << N << "vk_common_shift" << L
                                  << "alphabet_large/vk_alphabet_large_keypad2_"
                                  << "vk_common_key_shift_enable_"
                                  << "vk_common_key_mode_number_";
    QTest::newRow("small mode") << S << "vk_common_mode" << N << "number/vk_number_keypad2_"
                                << "vk_common_key_mode_alphabet_large_"
                                << "vk_common_key_mode_alphabet_small_";
    QTest::newRow("large mode") << L << "vk_common_mode" << N << "number/vk_number_keypad2_"
                                << "vk_common_key_mode_alphabet_large_"
                                << "vk_common_key_mode_alphabet_small_";
    QTest::newRow("number mode") << N << "vk_common_mode" << S << "alphabet_small/vk_alphabet_small_keypad2_"
                                 << "vk_common_key_shift_disable_"
                                 << "vk_common_key_mode_number_";
}

void tst_wifi_pages::layoutSwitches()
{
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(int, to);
    QFETCH(QString, keypadPicture);
    QFETCH(QString, shiftPicture);
    QFETCH(QString, modePicture);
    Board board;
    QVERIFY(board.active);
    virtual_keyboard keyboard(&board.host, board.share.get());
    QVERIFY(Bench::open(&keyboard));
    if (from == virtual_keyboard::LARGE_ALPHABET)
        touch(&keyboard, QStringLiteral("vk_common_shift"));
    else if (from == virtual_keyboard::NUMBER)
        touch(&keyboard, QStringLiteral("vk_common_mode"));
    QCOMPARE(keyboard.mode(), from);
    touch(&keyboard, button);
    QCOMPARE(keyboard.mode(), to);
    const QString base = QStringLiteral(":/virtual_keyboard/resource/virtual_keyboard/");
    for (const char* state : {"normal", "focus", "press"}) {
        QVERIFY(key(&keyboard, QStringLiteral("vk_keypad2"))
                    ->styleSheet()
                    .contains(base + keypadPicture + QLatin1String(state) + QLatin1String(".png")));
        QVERIFY(key(&keyboard, QStringLiteral("vk_common_shift"))
                    ->styleSheet()
                    .contains(base + QLatin1String("common_key/") + shiftPicture + QLatin1String(state)));
        QVERIFY(key(&keyboard, QStringLiteral("vk_common_mode"))
                    ->styleSheet()
                    .contains(base + QLatin1String("common_key/") + modePicture + QLatin1String(state)));
        QVERIFY(QFile::exists(base + keypadPicture + QLatin1String(state) + QLatin1String(".png")));
    }
    QVERIFY(key(&keyboard, QStringLiteral("vk_common_enter"))
                ->styleSheet()
                .contains(QStringLiteral("::disabled")));
}

void tst_wifi_pages::multiTap()
{
    Board board;
    QVERIFY(board.active);
    board.share->target_ssid = QStringLiteral("GP <prompt>");
    virtual_keyboard keyboard(&board.host, board.share.get());
    QVERIFY(Bench::open(&keyboard));
    auto* label = keyboard.findChild<password_label*>(QStringLiteral("label"));
    // The prompt is the network's name, in grey, as plain text.
    QCOMPARE(label->getText(), QStringLiteral("GP <prompt>"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->styleSheet().contains(QStringLiteral("rgb(128, 128, 128)")));
    // The first backspace only removes the prompt.
    touch(&keyboard, QStringLiteral("vk_common_bs"));
    QCOMPARE(labelText(&keyboard), QString());
    QVERIFY(label->styleSheet().contains(QStringLiteral("rgb(0, 0, 0)")));
    // Another key ends the cycle: 2, 3, 2 types "ada".
    touchKey(&keyboard, 2);
    touchKey(&keyboard, 3);
    touchKey(&keyboard, 2);
    QCOMPARE(labelText(&keyboard), QStringLiteral("ada"));
    // After the multi-tap time the same key appends: once the key's timer has
    // run out, however late the machine lets it.
    QList<QTimer*> multiTimers;
    for (QTimer* timer : keyboard.findChildren<QTimer*>()) {
        if (timer->interval() == virtual_keyboard::kMultiTapMs && timer->isSingleShot())
            multiTimers << timer;
    }
    QVERIFY(!multiTimers.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(
        std::none_of(multiTimers.cbegin(), multiTimers.cend(), [](QTimer* t) { return t->isActive(); }),
        kWaitMs);
    touchKey(&keyboard, 2);
    QCOMPARE(labelText(&keyboard), QStringLiteral("adaa"));
    touchKey(&keyboard, 2);
    QCOMPARE(labelText(&keyboard), QStringLiteral("adab"));
    // Backspace ends the cycle too.
    touch(&keyboard, QStringLiteral("vk_common_bs"));
    touchKey(&keyboard, 2);
    QCOMPARE(labelText(&keyboard), QStringLiteral("adaa"));
}

// Taps of one key within the multi-tap time cycle through its letters and
// come round to the first again.
void tst_wifi_pages::multiTapCycleComesRound_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("taps");
    QTest::addColumn<QString>("typed");
    QTest::newRow("2: a b c a") << 2 << 4 << "a";
    QTest::newRow("2: a b c a b") << 2 << 5 << "b";
    QTest::newRow("7: p q r s p") << 7 << 5 << "p";
    QTest::newRow("1: - _ @ -") << 1 << 4 << "-";
}

void tst_wifi_pages::multiTapCycleComesRound()
{
    QFETCH(int, digit);
    QFETCH(int, taps);
    QFETCH(QString, typed);
    Board board;
    QVERIFY(board.active);
    board.share->target_ssid = QStringLiteral("GP");
    virtual_keyboard keyboard(&board.host, board.share.get());
    QVERIFY(Bench::open(&keyboard));
    // The first backspace only removes the prompt.
    touch(&keyboard, QStringLiteral("vk_common_bs"));
    for (int i = 0; i < taps; ++i)
        touchKey(&keyboard, digit);
    QCOMPARE(labelText(&keyboard), typed);
}

void tst_wifi_pages::enterNeedsEightCharacters()
{
    Board board;
    QVERIFY(board.active);
    virtual_keyboard keyboard(&board.host, board.share.get());
    QVERIFY(Bench::open(&keyboard));
    QPushButton* enter = key(&keyboard, QStringLiteral("vk_common_enter"));
    QVERIFY(!enter->isEnabled());
    typeDigits(&keyboard, QStringLiteral("1234567"));
    QVERIFY(!enter->isEnabled());
    typeDigits(&keyboard, QStringLiteral("8"));
    QVERIFY(enter->isEnabled());
    touch(&keyboard, QStringLiteral("vk_common_bs"));
    QCOMPARE(labelText(&keyboard), QStringLiteral("1234567"));
    QVERIFY(!enter->isEnabled());
}

// The longest key the supplicant takes is 63 characters: the field stops there.
void tst_wifi_pages::inputCappedAtKeyLimit()
{
    Board board;
    QVERIFY(board.active);
    virtual_keyboard keyboard(&board.host, board.share.get());
    QVERIFY(Bench::open(&keyboard));
    typeDigits(&keyboard, QString(70, QLatin1Char('7')));
    QCOMPARE(labelText(&keyboard), QString(63, QLatin1Char('7')));
    // A letter key at the limit types nothing, and a second press of it
    // within the multi-tap time must not eat the last character.
    touch(&keyboard, QStringLiteral("vk_common_mode"));
    touchKey(&keyboard, 2);
    touchKey(&keyboard, 2);
    QCOMPARE(labelText(&keyboard), QString(63, QLatin1Char('7')));
    // Below the limit, the last character still cycles.
    touch(&keyboard, QStringLiteral("vk_common_bs"));
    touchKey(&keyboard, 2);
    touchKey(&keyboard, 2);
    QCOMPARE(labelText(&keyboard), QString(62, QLatin1Char('7')) + QLatin1Char('b'));
    QVERIFY(wifi_text::isValidKey(labelText(&keyboard)));
}

void tst_wifi_pages::keyZeroAndBack()
{
    Board board;
    QVERIFY(board.active);
    virtual_keyboard keyboard(&board.host, board.share.get());
    QVERIFY(Bench::open(&keyboard));
    typeDigits(&keyboard, QStringLiteral("0"));
    QCOMPARE(labelText(&keyboard), QStringLiteral("0"));
    QVERIFY(keyboard.isVisible());
    Bench::click(Qt::Key_D);
    QVERIFY(keyboard.isHidden());
    QCOMPARE(keyboard.m_result, 0);
    // Every show starts afresh.
    QVERIFY(Bench::open(&keyboard));
    QCOMPARE(keyboard.mode(), int(virtual_keyboard::SMALL_ALPHABET));
    QVERIFY(keyboard.prompt_shown());
    QVERIFY(!key(&keyboard, QStringLiteral("vk_common_enter"))->isEnabled());
    QCOMPARE(keyboard.focusWidget(), key(&keyboard, QStringLiteral("vk_keypad0")));
    QTest::mouseClick(key(&keyboard, QStringLiteral("vk_keypad0")), Qt::LeftButton);
    QVERIFY(keyboard.isHidden());
    QVERIFY(board.cam().isPasswordNull());
}

// ---- joins through the settings root ------------------------------------------------------

namespace {

// The settings root opened on the network list, as the live preview opens
// it with the Wi-Fi page in use, with `scan` found by the first scan.
struct Flow {
    explicit Flow(WifiBoard& b, const QList<QByteArray>& scan) : board(b)
    {
        board.setScan(scan);
        board.share->wifi_setting_active = true;
        board.share->startup_connection = false;
        root = new ombra_setting(&board.host, board.share.get());
        hidden = std::make_unique<QSignalSpy>(root.data(), &ombra_setting::sig_hide_ombra_setting);
    }
    ~Flow() { delete root; }
    bool openList()
    {
        if (!Bench::open(root))
            return false;
        return QTest::qWaitFor([this] { return root->m_wifi_network->list_widget()->count() > 0; },
                               kFirstScanMs);
    }
    connection_ani_widget* screen() const { return root->m_connection_ani_widget; }
    // Holds the screen's own ticks for a test that gives them by hand: a
    // join slowed by the machine must not let the probe run out under it.
    // Every start of the ticks takes the held interval.
    bool holdTicks() const
    {
        for (QTimer* timer : screen()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (timer->interval() == connection_ani_widget::kTickMs) {
                timer->setInterval(3600 * 1000);
                return true;
            }
        }
        return false;
    }
    // Waits for the screen to be up and the active window.
    bool screenActive() const
    {
        return QTest::qWaitFor([this] { return screen()->isVisible(); }, kWaitMs) && Bench::open(screen());
    }
    // The camera answers the way the camera thread fills the table.
    void cameraAnswers(const QString& model = QStringLiteral("GOPRO4 BLACK"))
    {
        setCameraState(board.cam(), model, QStringLiteral("VIDEO"));
    }

    WifiBoard& board;
    QPointer<ombra_setting> root;
    std::unique_ptr<QSignalSpy> hidden;
};

}  // namespace

void tst_wifi_pages::joinNewNetwork_data()
{
    QTest::addColumn<QString>("ssid");
    for (const QString& name : kNames) {
        if (!name.contains(QLatin1Char('\t')))
            QTest::newRow(qPrintable(wifi_text::printable(name))) << name;
    }
}

// A new network: picked, its key typed, joined through wpa_cli and udhcpc;
// the camera answers and the whole tree closes with result 0.
void tst_wifi_pages::joinNewNetwork()
{
    QFETCH(QString, ssid);
    WifiBoard board;
    QVERIFY(board.active);
    Flow flow(board, {scanLine(QStringLiteral("D4:D9:19:12:34:56"), 56, ssid)});
    QVERIFY(flow.openList());
    QVERIFY(flow.holdTicks());
    Bench::click(Qt::Key_A);
    virtual_keyboard* keyboard = flow.root->m_wifi_network->m_virtualKeyboard;
    QVERIFY(keyboard->isVisible());
    QCOMPARE(labelText(keyboard), ssid);
    typeDigits(keyboard, QStringLiteral("20481632"));
    touch(keyboard, QStringLiteral("vk_common_enter"));
    QVERIFY(keyboard->isHidden());
    QCOMPARE(keyboard->m_result, 1);
    QVERIFY(flow.root->m_wifi_network->isHidden());
    QCOMPARE(flow.root->m_wifi_network->m_closeReason, 1);
    QVERIFY(flow.screenActive());
    QCOMPARE(flow.screen()->findChild<QLabel*>(QStringLiteral("wifi_ssid"))->text(), ssid);
    QCOMPARE(board.share->target_password, QStringLiteral("20481632"));
    QCOMPARE(board.share->wifi_manager->m_ssid, ssid);

    QSignalSpy ok(board.share->wifi_manager, &wifi::wifiConnectOK);
    QSignalSpy failed(board.share->wifi_manager, &wifi::wifiConnectFAIL);
    QTRY_VERIFY_WITH_TIMEOUT(ok.count() + failed.count() > 0, kJoinMs);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(ok.count(), 1);
    QVERIFY(board.share->network_joined);
    // The name reached wpa_cli as one argument, in the supplicant's own form.
    QVERIFY(board.wpaCalled({"set_network", "3", "ssid", wifi_text::ssidArgument(ssid)}));
    QVERIFY(board.wpaTyped(QStringLiteral("set_network 3 psk \"20481632\"")));
    QVERIFY(!board.root.toolCalls(QStringLiteral("udhcpc")).isEmpty());
    QCOMPARE(flow.screen()->m_result, int(connection_ani_widget::RESULT_FAILED));

    flow.cameraAnswers();
    flow.screen()->slot_connection_timer();
    QVERIFY(flow.screen()->isHidden());
    QCOMPARE(flow.screen()->m_result, int(connection_ani_widget::RESULT_CAMERA_ON));
    QVERIFY(flow.root->isHidden());
    QCOMPARE(flow.hidden->count(), 1);
    QVERIFY(!board.share->wifi_setting_active);
    QVERIFY(!board.share->wifi_manager->m_stopScanRequest);
    // The camera's password is the network's key.
    QVERIFY(!board.cam().isPasswordNull());
}

void tst_wifi_pages::joinReachesSimulatedCamera_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("HERO4 Black") << QStringLiteral("GOPRO4 BLACK");
    QTest::newRow("HERO3 Black") << QStringLiteral("GOPRO3 BLACK");
}

// The whole join against a simulated camera that takes the network's key as
// its password: picked, typed, joined through the fake tools, and the
// connection screen's own ticks see the camera identified and on.
void tst_wifi_pages::joinReachesSimulatedCamera()
{
    QFETCH(QString, model);
    const QString key = QStringLiteral("20481632");
    camera_sim::SimOptions options;
    options.model = model;
    options.password = key;
    camera_sim::SimulatorThread sim(options);
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    QHash<quint16, quint16> ports;
    const QMap<int, quint16> map = sim.simulator()->ports();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        ports.insert(quint16(it.key()), it.value());
    WifiBoard board(true);
    QVERIFY(board.active);
    // After the board: its sysroot resets where the camera is.
    TestRoot::pointCamera(ports);
    camera& cam = board.cam();
    wifi* manager = board.share->wifi_manager;
    cam.setCommandThread();
    // The live preview's part: when the link watch reports the network
    // joined, the camera is woken and identified again.
    QObject::connect(manager, &wifi::onChangeWifiStatus, &board.host, [&cam, manager](int code) {
        if (code == 99 && manager->m_wifiStatus >= 0) {
            cam.hero4_power_on();
            cam.timerRestart(1);
        }
    });
    manager->StartAPCheck();
    Flow flow(board, {scanLine(QStringLiteral("D4:D9:19:12:34:56"), 56, QStringLiteral("GP-CAMERA"))});
    QVERIFY(flow.openList());
    Bench::click(Qt::Key_A);
    virtual_keyboard* keyboard = flow.root->m_wifi_network->m_virtualKeyboard;
    QVERIFY(keyboard->isVisible());
    typeDigits(keyboard, key);
    touch(keyboard, QStringLiteral("vk_common_enter"));
    QVERIFY(flow.screenActive());

    QTRY_VERIFY_WITH_TIMEOUT(flow.screen()->isHidden(), kJoinMs);
    QCOMPARE(flow.screen()->m_result, int(connection_ani_widget::RESULT_CAMERA_ON));
    QVERIFY(board.share->network_joined);
    QVERIFY(board.wpaTyped("set_network 3 psk " + wifi_text::pskArgument(key)));
    QCOMPARE(cam.getCurrentModel(), model);
    QVERIFY(cam.getCurrentMode() != QLatin1String("X"));
    manager->StopAPCheck();
    QVERIFY(flow.root->isHidden());
    QCOMPARE(flow.hidden->count(), 1);
}

void tst_wifi_pages::joinRememberedNetwork()
{
    WifiBoard board;
    QVERIFY(board.active);
    board.remember(QStringLiteral("GP-HOME"), QStringLiteral("remembered-key"), 5);
    Flow flow(board, {scanLine(QStringLiteral("D4:D9:19:00:00:01"), 42, QStringLiteral("OTHER")),
                      scanLine(QStringLiteral("D4:D9:19:00:00:02"), 42, QStringLiteral("GP-HOME"))});
    QVERIFY(flow.openList());
    QVERIFY(flow.holdTicks());
    ombra_wifi_network* page = flow.root->m_wifi_network;
    Bench::click(Qt::Key_S);
    Bench::click(Qt::Key_A);
    // No keyboard: the join waits for the running scan to stop.
    QVERIFY(page->m_virtualKeyboard->isHidden());
    QVERIFY(board.share->wifi_manager->m_stopScanRequest);
    QVERIFY(page->is_loading());
    QVERIFY(page->list_widget()->is_loading());
    QVERIFY(!board.wpaCalled({"select_network", "5"}));
    board.share->wifi_manager->getWifiScan();
    QTRY_VERIFY_WITH_TIMEOUT(page->isHidden(), kJoinMs);
    QCOMPARE(page->m_closeReason, 1);
    QVERIFY(!page->is_loading());
    QVERIFY(flow.screenActive());
    QSignalSpy ok(board.share->wifi_manager, &wifi::wifiConnectOK);
    QSignalSpy failed(board.share->wifi_manager, &wifi::wifiConnectFAIL);
    QTRY_VERIFY_WITH_TIMEOUT(ok.count() + failed.count() > 0, kJoinMs);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(ok.count(), 1);
    QVERIFY(board.wpaCalled({"select_network", "5"}));
    QVERIFY(!board.wpaCalled({"add_network"}));
    QCOMPARE(board.share->wifi_manager->m_ssid, QStringLiteral("GP-HOME"));
    flow.cameraAnswers(QStringLiteral("GOPRO3 BLACK"));
    flow.screen()->slot_connection_timer();
    QCOMPARE(flow.screen()->m_result, int(connection_ani_widget::RESULT_CAMERA_ON));
    QVERIFY(flow.root->isHidden());
}

// A refused key ends the attempt with 2; the root shows the list again,
// which tells of the wrong key, and the network counts as new again.
void tst_wifi_pages::wrongKeyReopensList()
{
    WifiBoard board;
    QVERIFY(board.active);
    board.writeTool(QStringLiteral("state"), "4WAY_HANDSHAKE");
    Flow flow(board, {scanLine(QStringLiteral("D4:D9:19:00:00:07"), 42, QStringLiteral("GP-WRONG"))});
    QVERIFY(flow.openList());
    Bench::click(Qt::Key_A);
    virtual_keyboard* keyboard = flow.root->m_wifi_network->m_virtualKeyboard;
    typeDigits(keyboard, QStringLiteral("00000000"));
    touch(keyboard, QStringLiteral("vk_common_enter"));
    QVERIFY(flow.screenActive());
    QTRY_VERIFY_WITH_TIMEOUT(flow.screen()->isHidden(), kJoinMs);
    QCOMPARE(flow.screen()->m_result, int(connection_ani_widget::RESULT_FAILED));
    QVERIFY(!board.share->network_joined);
    QTRY_VERIFY_WITH_TIMEOUT(board.wpaCalled({"disconnect"}), kWaitMs);
    ombra_wifi_network* page = flow.root->m_wifi_network;
    QVERIFY(page->isVisible());
    QVERIFY(flow.root->isVisible());
    QVERIFY(page->popup()->isVisible());
    QCOMPARE(page->popup()->popup_type, int(msg_popup::TYPE_INCORRECT_PASSWORD));
    QCOMPARE(board.share->connect_fail_code, 0);
    QVERIFY(board.share->wifi_setting_active);
}

void tst_wifi_pages::timeOutAsks()
{
    WifiBoard board;
    QVERIFY(board.active);
    board.root.setToolExit(QStringLiteral("udhcpc"), 1);
    board.share->startup_connection = false;
    board.share->target_ssid = QStringLiteral("NEVER-JOINED");
    board.share->wifi_manager->m_wpaId = 3;
    connection_ani_widget screen(&board.host, board.share.get());
    QVERIFY(Bench::open(&screen));
    QVERIFY(screen.is_running());
    for (int tick = 0; tick < connection_ani_widget::kProbeTicks; ++tick)
        screen.slot_connection_timer();
    QCOMPARE(screen.tick_count(), connection_ani_widget::kProbeTicks);
    QVERIFY(screen.popup()->isHidden());
    board.root.clearToolCalls();
    screen.slot_connection_timer();  // the 16th tick ends the attempt
    QVERIFY(screen.isVisible());
    QVERIFY(screen.popup()->isVisible());
    QCOMPARE(screen.popup()->popup_type, int(msg_popup::TYPE_RECONNECT_WIFI));
    QVERIFY(!screen.is_running());
    // A network never joined is not remembered.
    QVERIFY(board.wpaCalled({"remove", "3"}));
    QTRY_VERIFY_WITH_TIMEOUT(board.wpaCalled({"disconnect"}), kWaitMs);
    // Cancel ends with 2.
    QSignalSpy hidden(&screen, &connection_ani_widget::sig_hide_connection_ani_widget);
    screen.popup()->on_ctrl_cancel_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 1, kWaitMs);
    QCOMPARE(screen.m_result, int(connection_ani_widget::RESULT_FAILED));
}

void tst_wifi_pages::timeOutAtStartEndsQuietly()
{
    WifiBoard board;
    QVERIFY(board.active);
    board.share->startup_connection = true;
    board.share->wifi_setting_active = true;
    connection_ani_widget screen(&board.host, board.share.get());
    QVERIFY(Bench::open(&screen));
    for (int tick = 0; tick <= connection_ani_widget::kProbeTicks; ++tick)
        screen.slot_connection_timer();
    QVERIFY(screen.isHidden());
    QCOMPARE(screen.m_result, int(connection_ani_widget::RESULT_FAILED));
    QVERIFY(screen.popup()->isHidden());
    // A failure leaves the Wi-Fi page in use.
    QVERIFY(board.share->wifi_setting_active);
}

void tst_wifi_pages::otherFailureAsks()
{
    WifiBoard board;
    QVERIFY(board.active);
    board.root.setToolExit(QStringLiteral("udhcpc"), 1);  // no lease: 110
    board.share->target_ssid = QStringLiteral("GP-NOLEASE");
    board.share->wifi_manager->m_ssid = board.share->target_ssid;
    board.share->wifi_manager->m_password = QStringLiteral("12345678");
    connection_ani_widget screen(&board.host, board.share.get());
    QVERIFY(Bench::open(&screen));
    QSignalSpy failed(board.share->wifi_manager, &wifi::wifiConnectFAIL);
    board.share->wifi_manager->connectWifi(10);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kJoinMs);
    QCOMPARE(failed.at(0).at(0).toInt(), 110);
    QVERIFY(screen.isVisible());
    QVERIFY(screen.popup()->isVisible());
    QVERIFY(!screen.is_running());
    // A second report before the next tick is not handled again.
    screen.popup()->hide();
    emit board.share->wifi_manager->wifiConnectFAIL(13);
    QVERIFY(screen.popup()->isHidden());
    // After a tick it is.
    screen.slot_connection_timer();
    emit board.share->wifi_manager->wifiConnectFAIL(13);
    QVERIFY(screen.popup()->isVisible());
}

// Retry on the pop-up while the camera answers already, the timers stopped:
// the screen must not stay open with nothing to end it.
void tst_wifi_pages::retryWhileCameraAnswersEnds()
{
    WifiBoard board;
    QVERIFY(board.active);
    board.share->reconnect_mode = false;
    connection_ani_widget screen(&board.host, board.share.get());
    QVERIFY(Bench::open(&screen));
    emit board.share->wifi_manager->wifiConnectFAIL(13);
    QVERIFY(screen.popup()->isVisible());
    QVERIFY(!screen.is_running());
    setCameraState(board.cam(), QStringLiteral("GOPRO4 SILVER"), QStringLiteral("PHOTO"));
    screen.popup()->popup_result = msg_popup::RESULT_ACCEPTED;
    screen.popup()->hide();
    QTRY_VERIFY_WITH_TIMEOUT(screen.isHidden(), kWaitMs);
    QCOMPARE(screen.m_result, int(connection_ani_widget::RESULT_CAMERA_ON));
}

// The result is defined before any end: an owner that hides the screen
// early reads a failure, and nothing runs on behind the hidden screen.
void tst_wifi_pages::resultDefinedBeforeEnd()
{
    WifiBoard board;
    QVERIFY(board.active);
    board.share->wifi_setting_active = true;
    connection_ani_widget screen(&board.host, board.share.get());
    QCOMPARE(screen.m_result, int(connection_ani_widget::RESULT_FAILED));
    int seen = -1;
    connect(&screen, &connection_ani_widget::sig_hide_connection_ani_widget, this,
            [&] { seen = screen.m_result; });
    QVERIFY(Bench::open(&screen));
    screen.hide();
    QCOMPARE(seen, int(connection_ani_widget::RESULT_FAILED));
    QVERIFY(board.share->wifi_setting_active);
    QVERIFY(!screen.is_running());
}

void tst_wifi_pages::inactiveScreenIgnoresReports()
{
    WifiBoard board;
    QVERIFY(board.active);
    connection_ani_widget first(&board.host, board.share.get());
    connection_ani_widget second(&board.host, board.share.get());
    QVERIFY(Bench::open(&first));
    QVERIFY(Bench::open(&second));
    QVERIFY(!first.isActiveWindow());
    emit board.share->wifi_manager->wifiConnectFAIL(11);
    QVERIFY(first.isVisible());
    QVERIFY(second.isHidden());
    QCOMPARE(second.m_result, int(connection_ani_widget::RESULT_FAILED));
    QCOMPARE(board.share->connect_fail_code, 11);
}

// A camera read as "GOPRO3+BLACK" with its power off gets two more ticks,
// once per showing, then counts as a camera that is off.
void tst_wifi_pages::cameraOffReported()
{
    WifiBoard board;
    QVERIFY(board.active);
    connection_ani_widget screen(&board.host, board.share.get());
    QVERIFY(Bench::open(&screen));
    QVERIFY(setCameraState(board.cam(), QStringLiteral("GOPRO3+BLACK"), QStringLiteral("VIDEO")));
    QVERIFY(setByText(board.cam(), camera::TAP_CAMERA_POWER, QStringLiteral("OFF"),
                      [&board] { return board.cam().getCurrentCamPowerOn(); }));
    screen.slot_connection_timer();
    screen.slot_connection_timer();
    QVERIFY(screen.isVisible());
    screen.slot_connection_timer();
    QVERIFY(screen.isHidden());
    QCOMPARE(screen.m_result, int(connection_ani_widget::RESULT_CAMERA_OFF));
}

MENU_TEST_MAIN(tst_wifi_pages)
#include "tst_wifi_pages.moc"
