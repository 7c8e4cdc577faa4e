// The screen gallery of the device settings: each screen in its states,
// saved as one PNG per screen and state into
// <build>/gallery/remote_ui_a/<screen>[-<state>].png and checked to show what
// it should (a row's text, a colour where a picture must be).
#include "connection_ani_widget.h"
#include "gallery_support.h"
#include "ombra_record_timer.h"
#include "ombra_setting.h"
#include "ombra_test_support.h"
#include "ombra_touch_display.h"
#include "ombra_wifi_network.h"
#include "password_label.h"
#include "virtual_keyboard.h"

#include <QDir>
#include <QPushButton>

using namespace ombra_test;

namespace {

using gallery::near;
using gallery::save;

// The device colour, sampled by deviceIcon at the menu tile and by the pixel checks on row icons
// and on the connection screen's remote and steps.
const QColor kDevice(0xf3, 0x9c, 0x12);
// The red rim drawn around the focused key, which is key 0 when the keyboard first opens.
const QColor kAccent(0xd5, 0x00, 0x19);
// The colour of a lit signal bar and of the enter key once it is enabled.
const QColor kGreen(0x3f, 0xae, 0x49);
// A key's tile colour, sampled at a key away from the focus so that the rim does not reach the
// sampled pixel.
const QColor kTile(0x33, 0x33, 0x33);

// The longest network name there is (32 characters), of wide letters.
const QString kLongName = QStringLiteral("GP-HERO4 WWWWWWWWWWWWWWWWWWWWWWW");

// The menu icon's tile (80x58 at 28, 20) is in the device colour.
bool deviceIcon(const QImage& shot)
{
    // Samples 16 right of and 8 below the tile's corner at (28, 20). A single pixel inside the
    // 80x58 tile is enough, since near allows for some difference in the colour.
    return near(shot.pixel(28 + 16, 20 + 8), kDevice);
}

}  // namespace

// Each slot builds its own Board, so a failure in one slot leaves nothing behind for the next.
// Every save writes one PNG and returns the image that its pixel checks read.
class tst_ombra_gallery : public QObject {
    Q_OBJECT

private slots:
    void settingsMenus();
    void networkList();
    void keyboard();
    void keyboardLongTexts();
    void connectionScreen();
};

// Walks the settings tree one level at a time: root, display and its three lists, record timer and
// its two lists, the system information pop-up, and finally the root reopened with the network
// list covering its rows.
void tst_ombra_gallery::settingsMenus()
{
    Board board;
    QVERIFY(board.active);
    // Both values are stored before the root is built, so the submenus read them when they open.
    // Brightness 1 shows as "Medium" and video timer 2 as "5 Sec", as checked further down.
    Board::store("/kv_player/lcd_brightness", 1);
    Board::store("/kv_player/video_record_timer", 2);
    ombra_setting root(&board.host, board.share.get());
    QVERIFY(Bench::open(&root));
    QImage shot = save(&root, "ombra_setting");
    QVERIFY(deviceIcon(shot));
    QCOMPARE(rowText(rowWidget(&root, 1)), QStringLiteral("Wi-Fi Network"));
    // Row icons: the device colour at each row's icon.
    for (int row = 0; row < 4; ++row)
        QVERIFY2(near(shot.pixel(18 + 35 + 16, 113 + row * 88 + 17 + 8), kDevice),
                 qPrintable(QString::number(row)));

    // While the display submenu is open, touch_display() returns it. After it hides,
    // touch_display() returns null, and the test waits for that before going on.
    root.slot_item_clicked(ombra_setting::ROW_DISPLAY);
    ombra_touch_display* display = root.touch_display();
    QVERIFY(display && display->isVisible());
    shot = save(display, "ombra_touch_display");
    QVERIFY(deviceIcon(shot));
    QCOMPARE(rowText(rowWidget(display, 0)), QStringLiteral("Brightness : Medium"));
    const char* const lists[] = {"ombra_touch_display_brightness", "ombra_touch_display_sleep",
                                 "ombra_touch_display_osd"};
    // For each row i, the row's list is opened and saved, then hidden. The test waits until
    // child(i) is gone, so that the next list opens from a display with no child list up.
    for (int i = 0; i < 3; ++i) {
        display->slot_item_clicked(i);
        table_menu* list = display->child(i);
        QVERIFY(list && list->isVisible());
        shot = save(list, QLatin1String(lists[i]));
        QVERIFY(deviceIcon(shot));
        list->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!display->child(i), kWaitMs);
    }
    // The display must be gone before the record timer row is clicked, so that the saved timer
    // screen has nothing left over from the display.
    display->hide();
    QTRY_VERIFY_WITH_TIMEOUT(!root.touch_display(), kWaitMs);

    root.slot_item_clicked(ombra_setting::ROW_RECORD_TIMER);
    ombra_record_timer* timer = root.record_timer();
    QVERIFY(timer && timer->isVisible());
    shot = save(timer, "ombra_record_timer");
    QVERIFY(deviceIcon(shot));
    QCOMPARE(rowText(rowWidget(timer, 0)), QStringLiteral("Video Timer : 5 Sec"));
    const char* const timers[] = {"ombra_record_timer_video", "ombra_record_timer_photo"};
    for (int i = 0; i < 2; ++i) {
        timer->slot_item_clicked(i);
        table_menu* list = timer->child(i);
        QVERIFY(list && list->isVisible());
        // These two lists are only saved: unlike the display lists, their icons are not checked.
        save(list, QLatin1String(timers[i]));
        list->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!timer->child(i), kWaitMs);
    }
    timer->hide();
    QTRY_VERIFY_WITH_TIMEOUT(!root.record_timer(), kWaitMs);

    // Makes the board report this address. The pop-up text must end with it, on its own line after
    // "MAC - ".
    QVERIFY(board.readMacAddress("d4:d9:19:12:34:56"));
    root.slot_item_clicked(ombra_setting::ROW_SYSTEM_INFORMATION);
    QVERIFY(root.popup()->isVisible());
    // The pop-up is shown over the root, so the root is what gets saved.
    save(&root, "ombra_setting-system_information");
    // The remote's own address, as its Wi-Fi script reports it.
    const QString info = root.popup()->findChild<QLabel*>(QStringLiteral("label"))->text();
    QVERIFY2(info.endsWith(QLatin1String("\nMAC - d4:d9:19:12:34:56")), qPrintable(info));
    // The pop-up is hidden first, so that it does not show in the cover shot.
    root.popup()->hide();

    // Opened on the network list: the cover hides the rows at first.
    root.hide();
    // With the Wi-Fi page marked in use, the root opens on the network list. The scan's output is
    // only its two header lines, so no network is listed.
    board.share->wifi_setting_active = true;
    board.root.setToolOutput(QStringLiteral("scan_ap.sh"), "\n\n");
    QVERIFY(Bench::open(&root));
    shot = save(&root, "ombra_setting-cover");
    // The point is row 0's middle (113 + 88 / 2). It must be close to black (within 20), showing
    // that the cover lies over the rows.
    QVERIFY(near(shot.pixel(300, 113 + 44), Qt::black, 20));
}

void tst_ombra_gallery::networkList()
{
    Board board;
    QVERIFY(board.active);
    board.share->current_bssid = QStringLiteral("d4:d9:19:00:00:02");
    board.share->current_ssid = QStringLiteral("GP-HERO4 \"home\"");
    // Four lines, i from 0 to 3, with signals 70, 50, 30 and 10. Row 0 is therefore the strongest,
    // and row 2 is the current network. Its BSSID is given here in capitals but stored in small
    // letters.
    QByteArray scan("\n\n");
    const char* const names[] = {"GP-HERO3 <b>", "GP-BLACK 24680", "GP-HERO4 \"home\"", "$(cam)=1"};
    for (int i = 0; i < 4; ++i)
        scan += QStringLiteral("D4:D9:19:00:00:0%1\"%2\"[WPA2]\"%3\"\n")
                    .arg(i)
                    .arg(70 - i * 20)
                    .arg(QLatin1String(names[i]))
                    .toUtf8();
    board.root.setToolOutput(QStringLiteral("scan_ap.sh"), scan);
    ombra_wifi_network page(&board.host, board.share.get());
    QVERIFY(Bench::open(&page));
    board.share->wifi_manager->getWifiScan();
    QTRY_COMPARE_WITH_TIMEOUT(page.list_widget()->count(), 4, kWaitMs);
    QImage shot = save(&page, "ombra_wifi_network");
    QVERIFY(deviceIcon(shot));
    // The strongest network shows five green bars (the fifth bar at x 16+44).
    QVERIFY(near(shot.pixel(18 + 35 + 16 + 44 + 4, 113 + 17 + 30), kGreen));
    // Markup and quotes in a name show as written, not as formatted text.
    QCOMPARE(rowText(rowWidget(&page, 0)), QStringLiteral("GP-HERO3 <b>"));
    QCOMPARE(rowText(rowWidget(&page, 2)), QStringLiteral("GP-HERO4 \"home\""));

    // Each state is set, saved, then undone before the next one, so that each PNG shows a single
    // state.
    page.start_loading_timer();
    save(&page, "ombra_wifi_network-loading");
    page.stop_loading_timer();
    page.setVisible_no_wifi_label(true);
    save(&page, "ombra_wifi_network-no_network");
    page.setVisible_no_wifi_label(false);
    page.popup()->open_type(msg_popup::TYPE_INCORRECT_PASSWORD);
    save(&page, "ombra_wifi_network-incorrect_password");
    page.popup()->hide();

    // Names from the air: the longest of wide letters, shortened in the
    // middle (both ends shown); one with a backslash, shown with it.
    const QString backslashName = QStringLiteral("GP\\HERO4");
    // A new scan replaces all the rows, and the wait for a count of 2 shows it. The label is then
    // awaited separately, because it can change after the count does.
    board.root.setToolOutput(QStringLiteral("scan_ap.sh"),
                             QStringLiteral("\n\nD4:D9:19:00:00:05\"70\"[WPA2]\"%1\"\n"
                                            "D4:D9:19:00:00:06\"50\"[WPA2]\"%2\"\n")
                                 .arg(kLongName, backslashName)
                                 .toUtf8());
    board.share->wifi_manager->getWifiScan();
    QTRY_COMPARE_WITH_TIMEOUT(page.list_widget()->count(), 2, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rowText(rowWidget(&page, 1)), backslashName, kWaitMs);
    save(&page, "ombra_wifi_network-long_names");
    auto* longLabel = rowWidget(&page, 0)->findChild<QLabel*>(QStringLiteral("label"));
    const QString shown = longLabel->text();
    // The text must fit the label's contents rect, measured with the label's own font.
    QVERIFY2(QFontMetrics(longLabel->font()).horizontalAdvance(shown) <= longLabel->contentsRect().width(),
             qPrintable(shown));
    // indexOf returns -1 when there is no ellipsis, and 0 when the text is cut at its start; both
    // fail the check. For "GP-HERO4 WW…WWW", the part before the ellipsis must start kLongName and
    // the part after it must end kLongName.
    const int ellipsis = shown.indexOf(QChar(0x2026));
    QVERIFY2(ellipsis > 0 && kLongName.startsWith(shown.left(ellipsis)) &&
                 kLongName.endsWith(shown.mid(ellipsis + 1)),
             qPrintable(shown));
    // The check is made on the row's font, to show that this font really draws the backslash.
    QVERIFY(
        gallery::draws_backslash(rowWidget(&page, 1)->findChild<QLabel*>(QStringLiteral("label"))->font()));
}

void tst_ombra_gallery::keyboard()
{
    Board board;
    QVERIFY(board.active);
    board.share->target_ssid = QStringLiteral("GP-HERO4 \"home\"");
    virtual_keyboard keyboard(&board.host, board.share.get());
    QVERIFY(Bench::open(&keyboard));
    QImage shot = save(&keyboard, "virtual_keyboard");
    // Key 0 has the focus: its red rim; the field is white.
    QVERIFY(near(shot.pixel(16 + 4, 6 + 57), kAccent));
    // The entry field is sampled, followed by a key tile away from the focus.
    QVERIFY(near(shot.pixel(198 + 20, 17 + 46), Qt::white));
    QVERIFY(near(shot.pixel(198 + 40, 122 + 57), kTile));
    auto click = [&keyboard](const char* name) {
        QTest::mouseClick(keyboard.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    };
    // shift gives capital letters. mode then gives the number layout, where four key presses type
    // "2048".
    click("vk_common_shift");
    save(&keyboard, "virtual_keyboard-large");
    click("vk_common_mode");
    save(&keyboard, "virtual_keyboard-number");
    for (const char* k : {"vk_keypad2", "vk_keypad0", "vk_keypad4", "vk_keypad8"})
        click(k);
    // From numbers, mode goes back to small letters. Then 6 gives "m", 3 gives "d", and 3 again
    // within the multi-tap time turns it into "e". Key 5 ends that cycle with "j", which makes 7
    // characters.
    click("vk_common_mode");
    for (const char* k : {"vk_keypad6", "vk_keypad3", "vk_keypad3"})
        click(k);
    click("vk_keypad5");
    QCOMPARE(keyboard.typed_text(), QStringLiteral("2048mej"));
    shot = save(&keyboard, "virtual_keyboard-typing");
    QVERIFY(!keyboard.findChild<QPushButton*>(QStringLiteral("vk_common_enter"))->isEnabled());
    // 7 adds "p", for 8 characters, and this enables enter.
    click("vk_keypad7");
    QVERIFY(keyboard.findChild<QPushButton*>(QStringLiteral("vk_common_enter"))->isEnabled());
    shot = save(&keyboard, "virtual_keyboard-enter_enabled");
    QVERIFY(near(shot.pixel(562 + 20, 383 + 10), kGreen));
    // Puts the keyboard into its recording state, which is saved but not checked.
    keyboard.slot_start_record();
    save(&keyboard, "virtual_keyboard-recording");
}

void tst_ombra_gallery::keyboardLongTexts()
{
    Board board;
    QVERIFY(board.active);
    board.share->target_ssid = kLongName;
    virtual_keyboard keyboard(&board.host, board.share.get());
    QVERIFY(Bench::open(&keyboard));
    auto* field = keyboard.findChild<password_label*>(QStringLiteral("label"));
    QVERIFY(field);
    // The prompt, a long name: fitted into the field (the save checks it),
    // both of its ends shown.
    save(&keyboard, "virtual_keyboard-long_name");
    // The prompt must keep its first three characters and its last "W", so any cut is made
    // somewhere in the middle.
    QVERIFY2(field->text().startsWith(QLatin1String("GP-")) && field->text().endsWith(QLatin1Char('W')),
             qPrintable(field->text()));

    // A long key: the end being typed stays in view, the key stays whole.
    auto click = [&keyboard](const char* name) {
        QTest::mouseClick(keyboard.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    };
    click("vk_common_mode");
    QString typed;
    for (int i = 0; i < 40; ++i) {
        // The digits run 3, 0, 7, 4, 1, 8, 5, 2, 9, 6 and repeat. 40 of them stay below the
        // 63-character limit on the key.
        const int digit = (i * 7 + 3) % 10;
        click(qPrintable(QStringLiteral("vk_keypad%1").arg(digit)));
        typed += QString::number(digit);
    }
    QCOMPARE(keyboard.typed_text(), typed);
    save(&keyboard, "virtual_keyboard-long_key");
    // Whatever is cut, the last 8 digits typed must stay at the field's end.
    QVERIFY2(field->text().endsWith(typed.right(8)), qPrintable(field->text()));
}

void tst_ombra_gallery::connectionScreen()
{
    Board board;
    QVERIFY(board.active);
    board.share->target_ssid = QStringLiteral("GP-HERO4 \"home\"");
    connection_ani_widget screen(&board.host, board.share.get());
    QVERIFY(Bench::open(&screen));
    QImage shot = save(&screen, "connection_ani_widget");
    QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("wifi_ssid"))->text(), board.share->target_ssid);
    // The remote's screen in the device colour, the first step lit.
    QVERIFY(near(shot.pixel(13 + 150, 3 + 160), kDevice));
    QVERIFY(near(shot.pixel(13 + 262, 3 + 205), kDevice));
    for (int tick = 0; tick < 3; ++tick)
        screen.slot_connection_timer();
    shot = save(&screen, "connection_ani_widget-probing");
    // After three ticks, the step at 275 + 3 * 42 = 401 is lit. That spacing of 42 is the distance
    // from one step to the next.
    QVERIFY(near(shot.pixel(13 + 262 + 3 * 42, 3 + 205), kDevice));
    screen.popup()->open_type(msg_popup::TYPE_RECONNECT_WIFI);
    save(&screen, "connection_ani_widget-reconnect");
    screen.popup()->hide();

    // The longest name, on the screen and in its question: fitted into
    // their labels (the save checks it), both ends shown.
    screen.hide();
    board.share->target_ssid = kLongName;
    board.share->current_ssid = kLongName;
    QVERIFY(Bench::open(&screen));
    save(&screen, "connection_ani_widget-long_name");
    const QString shown = screen.findChild<QLabel*>(QStringLiteral("wifi_ssid"))->text();
    QVERIFY2(shown.startsWith(QLatin1String("GP-")) && shown.endsWith(QLatin1Char('W')), qPrintable(shown));
    // The pop-up is opened again, this time over the long name.
    screen.popup()->open_type(msg_popup::TYPE_RECONNECT_WIFI);
    save(&screen, "connection_ani_widget-reconnect_long_name");
}

MENU_TEST_MAIN(tst_ombra_gallery)
#include "tst_ombra_gallery.moc"
