// The screen gallery of remote_ui_b's menus and on-screen keyboard: each
// screen in its representative states, saved as one PNG per screen and
// state into <build>/gallery/remote_ui_b/<screen>[-<state>].png, and checked
// to show what it should (a row's text, a colour where a picture must be).
#include "gallery_grab.h"
#include "kv_setting.h"
#include "kv_setting_brt.h"
#include "kv_setting_timer.h"
#include "kv_setting_wifi.h"
#include "list_items_b.h"
#include "menu_b_support.h"
#include "password_label.h"
#include "platform.h"
#include "select_network.h"
#include "system_info.h"
#include "virtual_keyboard.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>

using menu_b_test::accessPoint;
using menu_b_test::setCamera;

namespace {

// Root folder for the saved pictures; each save below writes one PNG under it, and the name passed
// to save becomes the file's base name.
const QString kGallery = QStringLiteral(OMBRA_GALLERY_DIR);
const QColor kBlue(8, 123, 198);
const QColor kKey(245, 245, 246);
const QColor kGreyedKey(0x4a, 0x4a, 0x4c);

// Grabs `what` as the user sees it, writes it into the gallery and returns the picture, so the
// checks read the same pixels that were saved.
QImage save(QWidget* what, const QString& name)
{
    return gallery::save(what, kGallery, name);
}

using gallery::near;

// The selected row of a menu list is blue (a point at the row's left).
bool rowSelected(const QImage& image, int row)
{
    // The list starts 52 px down and each row is 36 px tall, so 52 + row * 36 + 18 is the middle
    // of the row's height; for row 2 that is y = 142. A tolerance of 30 lets the check pass
    // through antialiasing and small shade shifts.
    return near(image.pixel(265, 52 + row * 36 + 18), kBlue, 30);
}

// The middle of a key's face, in dialog coordinates.
QRgb keyFace(const QImage& image, VirtualKeyboard& vk, const char* name)
{
    // The key's geometry is relative to its parent, so the sampled point matches the picture only
    // while the keys lie in the keyboard's own coordinates.
    const QRect r = vk.keyButton(QLatin1String(name))->geometry();
    // Samples 3 px right of and 5 px below the key's top-left corner.
    return image.pixel(r.left() + 3, r.top() + 5);
}

// The longest network name there is (32 characters), of wide letters, and
// one with a backslash.
const QString kLongName = QStringLiteral("GP-HERO4 WWWWWWWWWWWWWWWWWWWWWWW");
// The doubled backslash in the literal is one character, so the name is eight characters long.
const QString kBackslashName = QStringLiteral("GP\\HERO4");

// A row's text as the user reads it: whole in the place the row shows it,
// or shortened in the middle with both ends of `text` shown.
void checkRowText(QLabel* label, const QString& text)
{
    const QString shown = label->text();
    // Only the part of the label that its row shows counts; a label reaching past the row's edge
    // is clipped to the row's rectangle.
    const QRect place = label->geometry() & label->parentWidget()->rect();
    // The text as drawn, ellipsis included, must fit that width, whether it is whole or shortened.
    QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(shown) <= place.width(), qPrintable(shown));
    if (shown == text)
        return;
    // U+2026 is the one-character ellipsis. It must be neither first nor last, so both ends of the
    // name stay visible; for example, "GP-HE…WWW" passes when the full name starts with "GP-HE"
    // and ends with "WWW".
    const int ellipsis = shown.indexOf(QChar(0x2026));
    QVERIFY2(ellipsis > 0 && ellipsis < shown.size() - 1, qPrintable(shown));
    QVERIFY2(text.startsWith(shown.left(ellipsis)) && text.endsWith(shown.mid(ellipsis + 1)),
             qPrintable(shown));
}

QVector<camera_network_menu::wifiInfo> scan()
{
    // Four networks, HERO4-Garage second. Its address is upper-case here, but kvSetting_wifi later
    // gets it as the current network in lower case, and the test still expects that row to be
    // marked.
    return {accessPoint("GP24500456", 5, "D4:D9:19:00:00:01"),
            accessPoint("HERO4-Garage", 3, "F4:DD:9E:00:00:02"),
            accessPoint("BikeCam", 2, "D8:96:85:00:00:03"), accessPoint("Helmet", 1, "D6:D9:19:00:00:04")};
}

}  // namespace

class tst_menu_gallery_b : public QObject {
    Q_OBJECT

private slots:
    void init();
    void deviceSettings();
    void optionLists();
    void cameraNetworks();
    void keyboard_data();
    void keyboard();

private:
    // Recreated in init before every test function; assigning the new one destroys the previous
    // test's root.
    std::unique_ptr<TestRoot> m_root;
    // Recreated after the settings are cleared, so each test's camera starts from empty settings.
    std::unique_ptr<camera> m_camera;
};

void tst_menu_gallery_b::init()
{
    m_root = std::make_unique<TestRoot>();
    // The settings path is applied before the clear, so each test starts with no values at that
    // path.
    platform::applySettingsPath();
    QSettings().clear();
    m_camera = std::make_unique<camera>();
}

void tst_menu_gallery_b::deviceSettings()
{
    QVERIFY(setCamera(*m_camera, "GOPRO4 BLACK", "VIDEO"));
    // The test expects this stored value to read as ECO in the first row.
    QSettings().setValue("/kv_player/lcd_brightness", 1);
    kvSetting root(nullptr, m_camera.get());
    root.m_model = "GOPRO4 BLACK";
    // The remote's Wi-Fi address as the board's script prints it, read by
    // the Wi-Fi manager and handed to the page as the main window does.
    m_root->addTool(QStringLiteral("get_mac.sh"));
    m_root->setToolOutput(QStringLiteral("get_mac.sh"), "d4:d9:19:12:34:56\n");
    wifi manager;
    // The MAC is read asynchronously; the spy waits for get_WifiMac, and wait() returns false if
    // nothing comes within 15 s.
    QSignalSpy read(&manager, &wifi::get_WifiMac);
    manager.getMacAddrress();
    QVERIFY(read.wait(15000));
    // The address is copied by hand into the system information page before the menu shows.
    root.m_systemInfo->m_macText = manager.m_wifiMac;
    root.show();
    QImage image = save(&root, "kvSetting-hero4");
    QVERIFY(rowSelected(image, 0));
    QCOMPARE(static_cast<ListLabelItem*>(root.rowWidget(0))->m_text->text(),
             QStringLiteral("LCD brightness : ECO"));
    QCOMPARE(static_cast<ListLabelItem*>(root.rowWidget(2))->m_text->text(), QStringLiteral("SSID Change"));
    root.hide();

    // Switching to the HERO3 in photo mode rebuilds the rows: four of them, with the timer row for
    // photos at row 2.
    QVERIFY(setCamera(*m_camera, "GOPRO3 BLACK", "PHOTO"));
    root.m_model = "GOPRO3 BLACK";
    root.show();
    image = save(&root, "kvSetting-hero3");
    QCOMPARE(root.listWidget()->count(), 4);
    QCOMPARE(static_cast<ListLabelItem*>(root.rowWidget(2))->m_text->text(),
             QStringLiteral("Photo Record Timer"));

    // Row 3 opens the system information page, which covers the menu; a point low on the left must
    // be black.
    root.listClicked(3);
    image = save(&root, "kvSetting-system_information");
    QVERIFY(near(image.pixel(5, 200), Qt::black, 30));
    QCOMPARE(root.m_systemInfo->macText(), QStringLiteral("MAC addr [d4:d9:19:12:34:56]"));
    // The page is hidden so that the recording state is saved over the bare menu.
    root.m_systemInfo->hide();

    root.slot_start_record();
    image = save(&root, "kvSetting-recording");
    // While recording, the left of the first row turns black instead of showing a row.
    QVERIFY(near(image.pixel(12, 52 + 18), Qt::black, 30));
}

void tst_menu_gallery_b::optionLists()
{
    // Brightness 0 must show as the checked radio in row 0 of the brightness list.
    QSettings().setValue("/kv_player/lcd_brightness", 0);
    kvSetting_brt brt(nullptr);
    brt.show();
    QImage image = save(&brt, "kvSetting_brt");
    QVERIFY(rowSelected(image, 0));
    QVERIFY(static_cast<ListRadioItem*>(brt.rowWidget(0))->m_button->isChecked());

    QVERIFY(setCamera(*m_camera, "GOPRO4 SILVER", "VIDEO"));
    // A video timer value of 5 is expected to check row 2 of the timer list.
    QSettings().setValue("/kv_player/video_timer", 5);
    kvSetting_timer timer(nullptr, m_camera.get());
    timer.show();
    image = save(&timer, "kvSetting_timer-video");
    QCOMPARE(timer.title()->text(), QStringLiteral("Video Rec Timer"));
    QVERIFY(static_cast<ListRadioItem*>(timer.rowWidget(2))->m_button->isChecked());
    timer.hide();
    // The same widget is hidden and shown again after the mode changes, so its title and checked
    // row follow the mode on show; the photo timer was never stored, so row 0 is checked.
    QVERIFY(setCamera(*m_camera, "GOPRO4 SILVER", "PHOTO"));
    timer.show();
    save(&timer, "kvSetting_timer-photo");
    QCOMPARE(timer.title()->text(), QStringLiteral("Photo Rec Timer"));
    QVERIFY(static_cast<ListRadioItem*>(timer.rowWidget(0))->m_button->isChecked());
}

void tst_menu_gallery_b::cameraNetworks()
{
    QVector<camera_network_menu::wifiInfo> records = scan();

    selectNetwork chooser(nullptr);
    // Takes a count and a pointer to that many records.
    chooser.getWifiInfo(records.size(), records.data());
    chooser.show();
    QImage image = save(&chooser, "selectNetwork");
    QVERIFY(rowSelected(image, 0));
    QCOMPARE(chooser.listWidget()->count(), 4);
    chooser.hide();
    // Set while hidden, so the next show opens the pop-up, whose white box covers (160, 90).
    chooser.m_connectFail = 11;
    chooser.show();
    image = save(&chooser, "selectNetwork-wrong_password");
    QVERIFY(near(image.pixel(160, 90), Qt::white, 30));
    // The user dismisses the pop-up with S; then a scan finds no network.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_S, Qt::NoModifier);
    // The key goes to the list, which is where the menu reads its keys.
    QApplication::sendEvent(chooser.listWidget(), &release);
    QVERIFY(!chooser.ng_popup()->isVisible());
    chooser.hide();
    // A count of 0 means no records are read; the pointer is only passed along.
    chooser.getWifiInfo(0, records.data());
    // Cleared so that the pop-up does not come back on this show.
    chooser.m_connectFail = 0;
    chooser.show();
    image = save(&chooser, "selectNetwork-no_network");
    QVERIFY(chooser.no_wifi()->isVisible());
    QVERIFY(!chooser.ng_popup()->isVisible());
    // The message's own white text, where the pop-up's box would be.
    QVERIFY(!near(image.pixel(160, 90), Qt::white, 30));

    // Names from the air: the longest of wide letters, shortened in the
    // middle; one with a backslash, shown with it.
    QVector<camera_network_menu::wifiInfo> names = {accessPoint(kLongName, 5, "D4:D9:19:00:00:05"),
                                                    accessPoint(kBackslashName, 4, "D4:D9:19:00:00:06"),
                                                    accessPoint("BikeCam", 2, "D8:96:85:00:00:03")};
    chooser.hide();
    // Each getWifiInfo replaces the rows, so three rows remain.
    chooser.getWifiInfo(names.size(), names.data());
    chooser.show();
    save(&chooser, "selectNetwork-long_names");
    QCOMPARE(chooser.listWidget()->count(), 3);
    auto* longRow = static_cast<ListLabelItem*>(chooser.rowWidget(0));
    auto* backslashRow = static_cast<ListLabelItem*>(chooser.rowWidget(1));
    checkRowText(longRow->m_text, kLongName);
    // The 32 wide letters cannot fit, so the row must show a shortened form rather than the whole
    // name.
    QVERIFY(longRow->m_text->text() != kLongName);
    checkRowText(backslashRow->m_text, kBackslashName);
    QCOMPARE(backslashRow->m_text->text(), kBackslashName);
    // The font must draw a real backslash glyph, not just hold the character in its text.
    QVERIFY(gallery::draws_backslash(backslashRow->m_text->font()));

    kvSetting_wifi menu(nullptr);
    // The current network is given before the list arrives; the scan that comes after the menu
    // shows marks its row with "[*]".
    menu.current_network_info("f4:dd:9e:00:00:02", "HERO4-Garage");
    menu.show();
    menu.getWifiInfo(records.size(), records.data());
    image = save(&menu, "kvSetting_wifi");
    QCOMPARE(static_cast<ListLabelItem*>(menu.rowWidget(1))->m_text->text(),
             QStringLiteral("[*]HERO4-Garage"));

    // Row 2 is BikeCam in the scan.
    menu.listClicked(2);
    // With m_isNewSsid at 0 and row 2 current, the slot starts joining that network and shows the
    // animation.
    menu.m_isNewSsid = 0;
    menu.listWidget()->setCurrentRow(2);
    menu.slot_check_new_ssid_return2();
    QVERIFY(menu.m_animation->isVisible());
    image = save(&menu, "kvSetting_wifi-joining");
    // The animation's frame is a picture of the program, drawn over the menu.
    auto* frame = menu.m_animation->findChild<QLabel*>();
    QVERIFY(frame && !frame->pixmap(Qt::ReturnByValue).isNull());
    // Clipped to the menu so every sampled pixel lies inside the saved picture.
    const QRect shown = QRect(frame->mapTo(&menu, QPoint(0, 0)), frame->size()) & menu.rect();
    QSet<QRgb> colours;
    // Sampling every second pixel in each direction is enough to tell a picture from a flat fill;
    // more than four distinct colours means a frame was drawn.
    for (int y = shown.top(); y <= shown.bottom(); y += 2)
        for (int x = shown.left(); x <= shown.right(); x += 2)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 4, qPrintable(QString::number(colours.size())));
    // The failure is set before camWifiConnected_fail is called, so that call shows the
    // wrong-password pop-up.
    menu.m_connectFail = 11;
    menu.camWifiConnected_fail();
    image = save(&menu, "kvSetting_wifi-wrong_password");
    QVERIFY(menu.ng_popup()->isVisible());
    menu.listClicked(0);
    menu.slot_change_ssid_pw();
    image = save(&menu, "kvSetting_wifi-network_changed");
    QVERIFY(menu.change_ssid_pw()->isVisible());
    QVERIFY(near(image.pixel(160, 90), Qt::white, 30));
}

void tst_menu_gallery_b::keyboard_data()
{
    // mode: 0 is the pin, 1 a new SSID, 2 a new password, 3 a network's password; num and shift
    // are pressed after typing; state names the file.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("num");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("state");
    QTest::newRow("pin") << 0 << ""
                         << "" << false << false << "pin";
    QTest::newRow("pin typed") << 0 << ""
                               << "4821" << false << false << "pin-typed";
    QTest::newRow("new ssid") << 1 << "Set SSID Please"
                              << "" << false << false << "new_ssid";
    QTest::newRow("new ssid NUM") << 1 << "Set SSID Please"
                                  << "camera" << true << false << "new_ssid-num";
    QTest::newRow("new ssid NUM shift") << 1 << "Set SSID Please"
                                        << "camera" << true << true << "new_ssid-num_shift";
    QTest::newRow("new password") << 2 << "Set Password Please"
                                  << "wxyzwxyz" << false << true << "new_password";
    QTest::newRow("password") << 3 << "HERO4-Garage"
                              << "" << false << false << "password";
    QTest::newRow("password NUM") << 3 << "HERO4-Garage"
                                  << "abc" << true << false << "password-num";
    // A network's name of 32 wide letters as the prompt, a 63-character key
    // typed, a name with a backslash.
    QTest::newRow("password long name") << 3 << kLongName << "" << false << false << "password-long_name";
    QString key;
    // Since 7 and 26 share no factor, (i * 7) % 26 steps through all 26 letters before repeating,
    // giving q, i, g, … for 63 characters, all letters, so the letter keys can type them.
    for (int i = 0; i < 63; ++i)
        key += QStringLiteral("qwertyuiopasdfghjklzxcvbnm").at((i * 7) % 26);
    QTest::newRow("password long key") << 3 << "HERO4-Garage" << key << false << false << "password-long_key";
    QTest::newRow("password backslash name")
        << 3 << kBackslashName << "" << false << false << "password-backslash_name";
}

void tst_menu_gallery_b::keyboard()
{
    QFETCH(int, mode);
    QFETCH(QString, prompt);
    QFETCH(QString, typed);
    QFETCH(bool, num);
    QFETCH(bool, shift);
    QFETCH(QString, state);

    VirtualKeyboard vk;
    vk.m_mode = mode;
    vk.m_prompt = prompt;
    vk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vk));
    for (QChar c : typed) {
        // The map is read again for each character, in case a click changes the keys on offer.
        const auto& map = vk.currentMap();
        // Every key whose text is the character gets clicked; a character with no key on the
        // current map types nothing.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (it->text == QString(c))
                vk.clickedButton(it.key());
    }
    // With nothing typed, the line shows the prompt, and in pin mode a fixed request for the pin.
    QCOMPARE(vk.text(), typed.isEmpty() ? (mode == 0 ? QStringLiteral("Enter the PinCode") : prompt) : typed);
    if (num)
        vk.on_numButton_clicked();
    if (shift)
        vk.on_shiftButton_clicked();
    // Focus on Q makes it the blue key checked below.
    vk.keyButton("qButton")->setFocus();
    const QImage image = save(&vk, "VirtualKeyboard-" + state);
    // What the line shows: whole (the save checks that it fits), or the end
    // of what was typed, or both ends of the prompt.
    const QString shown = vk.label()->text();
    if (!typed.isEmpty()) {
        // A long key may scroll; its last five characters must stay in view.
        QVERIFY2(shown.endsWith(typed.right(5)), qPrintable(shown));
    } else if (mode != 0) {
        // A prompt too long to fit keeps its first three characters and its last one.
        QVERIFY2(shown.startsWith(prompt.left(3)) && shown.endsWith(prompt.right(1)), qPrintable(shown));
        if (prompt.contains(QLatin1Char('\\')))
            QVERIFY(gallery::draws_backslash(vk.label()->font()));
    }
    // The focused key is blue, the other offered keys light grey.
    QVERIFY(near(keyFace(image, vk, "qButton"), kBlue, 30));
    QVERIFY(near(keyFace(image, vk, "wButton"), kKey, 30));
    // Pin mode offers only some keys: A and space are greyed.
    if (mode == 0) {
        QVERIFY(near(keyFace(image, vk, "aButton"), kGreyedKey, 30));
        QVERIFY(near(keyFace(image, vk, "spaceButton"), kGreyedKey, 30));
    } else if (mode == 3) {
        QVERIFY(near(keyFace(image, vk, "spaceButton"), kKey, 30));
    } else {
        QVERIFY(near(keyFace(image, vk, "spaceButton"), kGreyedKey, 30));
        // The NUM map offers no S key, so S is greyed.
        if (num)
            QVERIFY(near(keyFace(image, vk, "sButton"), kGreyedKey, 30));
    }
    // Enter is offered once enough is typed: 4 characters for a pin, 8 otherwise. "4821" enables
    // it; "camera" (6) does not; "wxyzwxyz" (8) and the 63-character key do.
    const bool enter = !typed.isEmpty() && typed.length() >= (mode == 0 ? 4 : 8);
    QVERIFY(near(keyFace(image, vk, "enterButton"), enter ? kKey : kGreyedKey, 30));
}

MENU_B_TEST_MAIN(tst_menu_gallery_b)
#include "tst_menu_gallery_b.moc"
