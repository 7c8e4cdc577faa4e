// The device settings of remote_ui_b: the brightness and self-timer lists
// (each setting written by the root and read back by the list), the root's
// rows per camera, its sub-screens and relays, the camera-network chooser's
// choice rules (the default password of a default-named network is a
// setting), and the camera network menu's joins, watchdog, popups, long key
// and the pairing and renaming entries.
#include "camera_network_rules.h"
#include "device_settings.h"
#include "kv_setting.h"
#include "kv_setting_brt.h"
#include "kv_setting_timer.h"
#include "kv_setting_wifi.h"
#include "list_items_b.h"
#include "menu_b_support.h"
#include "menu_list_widget_b.h"
#include "password_label.h"
#include "platform.h"
#include "select_network.h"
#include "system_info.h"
#include "virtual_keyboard.h"

#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>

using menu_b_test::accessPoint;
using menu_b_test::key;
using menu_b_test::setCamera;

namespace {

// Builds one string per row for whole-list comparisons. A label row gives its text as it is, and a
// radio row gives its text with " (on)" added when its button is checked. Rows of any other widget
// type add nothing, so the result can be shorter than the list's count.
QStringList rowTexts(MenuDialog& menu)
{
    QStringList texts;
    for (int i = 0; i < menu.listWidget()->count(); ++i) {
        QWidget* row = menu.rowWidget(i);
        if (auto* label = qobject_cast<ListLabelItem*>(row))
            texts << label->m_text->text();
        else if (auto* radio = qobject_cast<ListRadioItem*>(row))
            texts << radio->m_text->text() +
                         (radio->m_button->isChecked() ? QStringLiteral(" (on)") : QString());
    }
    return texts;
}

// Types `text` (lower-case letters) on the keyboard that shows, key by key,
// and presses its OK key: the keyboard hands the entry on and closes.
void typeAndEnter(VirtualKeyboard* keyboard, const QString& text)
{
    // A failed QVERIFY here returns from this helper only; QTest still records the failure against
    // the running test.
    QVERIFY(keyboard->isVisible());
    for (QChar c : text) {
        // The keyboard's current map is read again for each character, and the search stops at the
        // first button whose text equals that character.
        const auto& map = keyboard->currentMap();
        QWidget* button = nullptr;
        for (auto it = map.cbegin(); it != map.cend() && !button; ++it)
            if (it->text == QString(c))
                button = it.key();
        // A character with no button on the current map fails, and the message names that
        // character.
        QVERIFY2(button, qPrintable(QString(c)));
        keyboard->clickedButton(button);
    }
    // The OK key must hand the entry on and close the keyboard, which the next check requires.
    keyboard->on_enterButton_clicked();
    QVERIFY(!keyboard->isVisible());
}

// Waits until the window is exposed so that key() finds a visible window with a handle; otherwise
// key() only warns and drops the press.
void show(QWidget& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

}  // namespace

// Each test builds its own menus on the stack, between init() and cleanup(), so no screen carries
// over from one test to the next.
class tst_device_menus : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void brightnessWrittenAndReadBack_data();
    void brightnessWrittenAndReadBack();
    void brightnessListKeys();
    void timerWrittenAndReadBack_data();
    void timerWrittenAndReadBack();
    void timerTitleFollowsTheMode();
    void rootRows_data();
    void rootRows();
    void rootOpensItsScreens();
    void systemInformation();
    void ssidChangeOpensTheKeyboard();
    void rootPowerRelays();
    void defaultNamedNetworks_data();
    void defaultNamedNetworks();
    void defaultPasswordIsASetting();
    void chooserSavedNetworkAndTypedPassword();
    void chooserScanUpdates();
    void chooserLevels_data();
    void chooserLevels();
    void chooserWrongPasswordPopup();
    void chooserLongKey();
    void wifiMenuMarksTheCurrentNetwork();
    void wifiMenuWatchdog();
    void wifiMenuJoinFailed();
    void wifiMenuLongKey_data();
    void wifiMenuLongKey();
    void wifiMenuPairingAndRenaming();
    void wifiMenuBackDuringAJoin();

private:
    // Records the tool calls the menus make; rootPowerRelays reads toolCalls() and clears them
    // between its power-off cases.
    std::unique_ptr<TestRoot> m_root;
    // The camera whose status table setCamera() writes; the menus read its model and mode from it.
    std::unique_ptr<camera> m_camera;
};

// Order matters here: the root comes first, then the settings path is applied and the store is
// cleared, and only then is the camera made. Each test therefore starts with no stored values,
// which brightnessListKeys relies on when it checks that no brightness level is stored.
void tst_device_menus::init()
{
    m_root = std::make_unique<TestRoot>();
    platform::applySettingsPath();
    QSettings().clear();
    m_camera = std::make_unique<camera>();
}

// Tears down in the reverse order of init(): the camera goes before the root.
void tst_device_menus::cleanup()
{
    m_camera.reset();
    m_root.reset();
}

// row is the list row to choose, where 0 is STANDARD and 1 is ECO, and rowText is the root's first
// row after that choice.
void tst_device_menus::brightnessWrittenAndReadBack_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rowText");
    QTest::newRow("ECO") << 1 << "LCD brightness : ECO";
    QTest::newRow("STANDARD") << 0 << "LCD brightness : STANDARD";
}

// The opposite level (1 - row) is stored first, so the list opens with the other row on and the
// choice is a real change. Example for ECO: 0 is stored, the list shows "STANDARD (on)" with the
// cursor on row 0, one 'M' moves to ECO, and 'S' sends 1, stores 1 and closes the list.
void tst_device_menus::brightnessWrittenAndReadBack()
{
    QFETCH(int, row);
    QFETCH(QString, rowText);
    kvSetting root(nullptr, m_camera.get());
    root.m_model = "X";
    QSignalSpy backlight(&root, &kvSetting::sig_change_lcd_backlight);
    device_settings::write(device_settings::kLcdBrightness, 1 - row);
    show(root);
    key(&root, 'S');  // row 0: the brightness list
    QVERIFY(root.m_brt->isVisible());
    QCOMPARE(rowTexts(*root.m_brt),
             row == 1 ? QStringList({"STANDARD (on)", "ECO"}) : QStringList({"STANDARD", "ECO (on)"}));
    // The cursor starts on row 0 whichever row is on.
    QCOMPARE(root.m_brt->listWidget()->currentRow(), 0);
    if (row == 1)
        key(root.m_brt, 'M');
    key(root.m_brt, 'S');
    QVERIFY(!root.m_brt->isVisible());
    QVERIFY(root.isVisible());
    // One backlight signal carries the chosen row, and the stored setting holds the same number.
    QCOMPARE(backlight.count(), 1);
    QCOMPARE(backlight.at(0).at(0).toInt(), row);
    QCOMPARE(QSettings().value(device_settings::kLcdBrightness).toInt(), row);
    // The root's brightness row is rebuilt with the chosen level as soon as the list closes.
    QCOMPARE(rowTexts(root).first(), rowText);
    // Read back by the list at its next show.
    root.m_brt->show();
    QCOMPARE(rowTexts(*root.m_brt).at(row), QString(row == 1 ? "ECO (on)" : "STANDARD (on)"));
}

// Without the root, the list's keys only move ('M') or close ('D'). Neither sends a choice or
// stores a level, and with nothing stored, STANDARD shows as on.
void tst_device_menus::brightnessListKeys()
{
    kvSetting_brt list(nullptr);
    QSignalSpy chosen(&list, &kvSetting_brt::set_kvSetting_brt);
    show(list);
    QCOMPARE(rowTexts(list), QStringList({"STANDARD (on)", "ECO"}));
    key(&list, 'M');
    QCOMPARE(chosen.count(), 0);
    key(&list, 'D');
    QVERIFY(!list.isVisible());
    QCOMPARE(chosen.count(), 0);
    QVERIFY(!QSettings().contains(device_settings::kLcdBrightness));

    // A stored level the list does not know turns no row on.
    device_settings::write(device_settings::kLcdBrightness, 7);
    show(list);
    QCOMPARE(rowTexts(list), QStringList({"STANDARD", "ECO"}));
    // Power save and wake show and hide the list's own power-off picture.
    list.ombra_powersave();
    QVERIFY(list.m_poweroff->isVisible());
    list.ombra_powersave_awake();
    QVERIFY(list.m_poweroff->isHidden());
}

// The mode decides which timer is written: VIDEO writes the video timer, PHOTO and BURST write the
// photo timer, and with no camera the photo timer gets row 0 (OFF, 0 seconds). The rows are OFF, 3
// SEC and 5 SEC.
void tst_device_menus::timerWrittenAndReadBack_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("other");
    QTest::newRow("video 3 SEC") << "VIDEO" << 1 << 3 << device_settings::kVideoTimer
                                 << device_settings::kPhotoTimer;
    QTest::newRow("video 5 SEC") << "VIDEO" << 2 << 5 << device_settings::kVideoTimer
                                 << device_settings::kPhotoTimer;
    QTest::newRow("photo 5 SEC") << "PHOTO" << 2 << 5 << device_settings::kPhotoTimer
                                 << device_settings::kVideoTimer;
    QTest::newRow("burst 3 SEC") << "BURST" << 1 << 3 << device_settings::kPhotoTimer
                                 << device_settings::kVideoTimer;
    QTest::newRow("no camera OFF") << "" << 0 << 0 << device_settings::kPhotoTimer
                                   << device_settings::kVideoTimer;
}

// A 4 is stored on the written key and a 3 on the other one. This shows that only the chosen key
// changes and that a value matching no row is still returned by the getters. Example "photo 5
// SEC": two 'M' and 'S' send 5 on the photo signal, store 5, and leave the video timer at 3.
void tst_device_menus::timerWrittenAndReadBack()
{
    QFETCH(QString, mode);
    QFETCH(int, row);
    QFETCH(int, seconds);
    QFETCH(QString, written);
    QFETCH(QString, other);
    // With an empty mode the camera is set to no model ("X") and no reported mode.
    QVERIFY(setCamera(*m_camera, mode.isEmpty() ? "X" : "GOPRO3 BLACK", mode));
    QSettings().setValue(written, 4);
    QSettings().setValue(other, 3);

    kvSetting root(nullptr, m_camera.get());
    // The root keeps its own copy of the model, so the test sets it from the camera as the shell
    // would.
    root.m_model = m_camera->getCurrentModel();
    QSignalSpy video(&root, &kvSetting::sig_change_video_rec_timer);
    QSignalSpy photo(&root, &kvSetting::sig_change_photo_rec_timer);
    show(root);
    root.m_timer->show();
    // A stored 4 turns no row on; the reader still gives it.
    QCOMPARE(rowTexts(*root.m_timer), QStringList({"OFF", "3 SEC", "5 SEC"}));
    QCOMPARE(written == device_settings::kVideoTimer ? root.m_timer->getVideoRecordTimer()
                                                     : root.m_timer->getPhotoRecordTimer(),
             4);
    // Each 'M' moves the cursor down one row from row 0, so the row count equals the number of
    // presses.
    for (int i = 0; i < row; ++i)
        key(root.m_timer, 'M');
    key(root.m_timer, 'S');
    QVERIFY(!root.m_timer->isVisible());
    // The spy pair is chosen by which key the data row expects to be written.
    QSignalSpy& sent = written == device_settings::kVideoTimer ? video : photo;
    QSignalSpy& notSent = written == device_settings::kVideoTimer ? photo : video;
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), seconds);
    QCOMPARE(notSent.count(), 0);
    QCOMPARE(QSettings().value(written).toInt(), seconds);
    QCOMPARE(QSettings().value(other).toInt(), 3);
    const int readBack = written == device_settings::kVideoTimer ? root.m_timer->getVideoRecordTimer()
                                                                 : root.m_timer->getPhotoRecordTimer();
    QCOMPARE(readBack, seconds);
    root.m_timer->show();
    // Shown again, the list marks the row of the value just stored.
    QCOMPARE(rowTexts(*root.m_timer).at(row), QStringList({"OFF", "3 SEC", "5 SEC"}).at(row) + " (on)");
}

// At construction with no camera the title says Photo. The next show, with a VIDEO camera, sets
// the Video title, and with nothing stored OFF is the row that is on.
void tst_device_menus::timerTitleFollowsTheMode()
{
    QVERIFY(setCamera(*m_camera, "X"));
    kvSetting_timer list(nullptr, m_camera.get());
    QCOMPARE(list.title()->text(), QStringLiteral("Photo Rec Timer"));
    QVERIFY(setCamera(*m_camera, "GOPRO4 BLACK", "VIDEO"));
    QSignalSpy video(&list, &kvSetting_timer::set_kvSetting_video_timer);
    QSignalSpy photo(&list, &kvSetting_timer::set_kvSetting_photo_timer);
    show(list);
    QCOMPARE(list.title()->text(), QStringLiteral("Video Rec Timer"));
    QCOMPARE(rowTexts(list), QStringList({"OFF (on)", "3 SEC", "5 SEC"}));
    // The mode changed while the list was open: the choice goes to the
    // timer of the mode at the moment of the choice.
    QVERIFY(setCamera(*m_camera, "GOPRO4 BLACK", "PHOTO"));
    // One 'M' reaches row 1, so 'S' sends 3 seconds, and it goes to the photo timer because the
    // camera now reports PHOTO.
    key(&list, 'M');
    key(&list, 'S');
    QCOMPARE(video.count(), 0);
    QCOMPARE(photo.count(), 1);
    QCOMPARE(photo.at(0).at(0).toInt(), 3);
    QCOMPARE(list.m_seconds, 3);
}

// The SSID Change row follows the root's stored model (root.m_model), while the timer row follows
// the camera's current mode. The last case shows this: the camera reports a HERO4 in VIDEO, but
// the stored "X" gives no SSID Change row.
void tst_device_menus::rootRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("rows");
    const QString brt = "LCD brightness : STANDARD";
    QTest::newRow("HERO3 video") << "GOPRO3 BLACK"
                                 << "VIDEO"
                                 << "GOPRO3 BLACK"
                                 << QStringList{brt, "Camera network", "Video Record Timer",
                                                "System information"};
    QTest::newRow("HERO4 photo") << "GOPRO4 SILVER"
                                 << "PHOTO"
                                 << "GOPRO4 SILVER"
                                 << QStringList{brt, "Camera network", "SSID Change", "Photo Record Timer",
                                                "System information"};
    QTest::newRow("HERO4 Session video")
        << "GOPRO4 SESSION"
        << "VIDEO"
        << "GOPRO4 SESSION"
        << QStringList{brt, "Camera network", "SSID Change", "Video Record Timer", "System information"};
    QTest::newRow("no camera") << "X"
                               << ""
                               << "X"
                               << QStringList{brt, "Camera network", "Photo Record Timer",
                                              "System information"};
    QTest::newRow("HERO4 joined after an opening without a model")
        << "GOPRO4 BLACK"
        << "VIDEO"
        << "X" << QStringList{brt, "Camera network", "Video Record Timer", "System information"};
}

// Each show of the root builds its rows from the camera, puts the cursor on row 0, and emits
// kvSetting_show and systemInfo_show once each.
void tst_device_menus::rootRows()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, stored);
    QFETCH(QStringList, rows);
    QVERIFY(setCamera(*m_camera, model, mode));
    kvSetting root(nullptr, m_camera.get());
    root.m_model = stored;
    QSignalSpy shown(&root, &kvSetting::kvSetting_show);
    QSignalSpy info(&root, &kvSetting::systemInfo_show);
    show(root);
    QCOMPARE(rowTexts(root), rows);
    QCOMPARE(root.listWidget()->currentRow(), 0);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(info.count(), 1);
    QCOMPARE(root.title()->text(), QStringLiteral("OMBRA settings"));
}

// With a HERO3 the rows are brightness, network, timer and information, so row 2 opens the timer
// list and row 1 opens the camera network menu.
void tst_device_menus::rootOpensItsScreens()
{
    QVERIFY(setCamera(*m_camera, "GOPRO3 BLACK", "VIDEO"));
    kvSetting root(nullptr, m_camera.get());
    root.m_model = "GOPRO3 BLACK";
    QSignalSpy hidden(&root, &kvSetting::kvSetting_hide);
    show(root);
    root.listClicked(2);
    QVERIFY(root.m_timer->isVisible());
    root.m_timer->hide();
    root.listClicked(1);
    QVERIFY(root.m_wifi->isVisible());
    // Leaving the camera network menu rebuilds the root's rows.
    QSignalSpy shown(&root, &kvSetting::kvSetting_show);
    // 'D' in the camera network menu closes it and emits the root's kvSetting_show once, which is
    // how the rows get rebuilt.
    key(root.m_wifi, 'D');
    QVERIFY(!root.m_wifi->isVisible());
    QCOMPARE(shown.count(), 1);
    // A row index past the four rows opens nothing, and the root stays shown.
    root.listClicked(9);
    QVERIFY(root.isVisible());
    // A camera joined in the camera network menu closes the whole menu.
    root.m_wifi->show();
    // camWifiConnected() hides the root once through kvSetting_hide and leaves its power-off
    // screen hidden with no power-off picture.
    root.m_wifi->camWifiConnected();
    QVERIFY(!root.isVisible());
    QCOMPARE(hidden.count(), 1);
    QVERIFY(root.m_poweroff->isHidden());
    QVERIFY(!root.m_poweroff->m_showsPowerOff);
}

// Row 3 is System information for a HERO3. The MAC text is set directly, and macText() wraps it as
// "MAC addr [...]".
void tst_device_menus::systemInformation()
{
    QVERIFY(setCamera(*m_camera, "GOPRO3 BLACK", "VIDEO"));
    kvSetting root(nullptr, m_camera.get());
    root.m_model = "GOPRO3 BLACK";
    root.m_systemInfo->m_macText = "00:11:22:33:44:55";
    show(root);
    root.listClicked(3);
    QVERIFY(root.m_systemInfo->isVisible());
    QCOMPARE(root.m_systemInfo->versionText(), QStringLiteral("1.1.0"));
    QCOMPARE(root.m_systemInfo->macText(), QStringLiteral("MAC addr [00:11:22:33:44:55]"));
    // 'S' only closes it.
    root.listClicked(0);
    QVERIFY(root.m_systemInfo->isHidden());
    QVERIFY(root.m_brt->isHidden());
    // 'D' closes it and keeps the menu.
    root.listClicked(3);
    key(&root, 'D');
    QVERIFY(root.m_systemInfo->isHidden());
    QVERIFY(root.isVisible());
    // 'M' closes it and leaves row 2 selected.
    root.listClicked(3);
    key(&root, 'M');
    QVERIFY(root.m_systemInfo->isHidden());
    QCOMPARE(root.listWidget()->currentRow(), 2);
}

// A HERO4 BLACK has SSID Change at row 2. That click opens the camera network menu and its
// keyboard in mode 1 with the SSID prompt, clears a PIN flag set beforehand and marks the entry as
// coming from the settings. Row 3 is then the timer.
void tst_device_menus::ssidChangeOpensTheKeyboard()
{
    QVERIFY(setCamera(*m_camera, "GOPRO4 BLACK", "VIDEO"));
    kvSetting root(nullptr, m_camera.get());
    root.m_model = "GOPRO4 BLACK";
    show(root);
    VirtualKeyboard* keyboard = root.m_wifi->m_keyboard;
    keyboard->m_pinCodeEntered = true;
    root.listClicked(2);
    QVERIFY(root.m_wifi->isVisible());
    QVERIFY(keyboard->isVisible());
    QCOMPARE(keyboard->m_mode, 1);
    QCOMPARE(keyboard->label()->getText(), QStringLiteral("Set SSID Please"));
    QVERIFY(!keyboard->m_pinCodeEntered);
    QVERIFY(keyboard->m_fromSettings);
    root.listClicked(3);
    QVERIFY(root.m_timer->isVisible());

    // The long key cancels a name entry opened here, and closes the menu.
    root.m_timer->hide();
    // The long key on the root cancels the name entry opened from SSID Change, hides the camera
    // network menu and clears the settings mark.
    root.vk_longkey_event();
    QVERIFY(!keyboard->isVisible());
    QVERIFY(!root.m_wifi->isVisible());
    QVERIFY(!keyboard->m_fromSettings);
}

// Power save shows the picture of whichever screen is in front: the root's own when nothing else
// shows, and the brightness list's when that list is open, while the root's picture stays hidden.
void tst_device_menus::rootPowerRelays()
{
    QVERIFY(setCamera(*m_camera, "GOPRO3 BLACK", "VIDEO"));
    kvSetting root(nullptr, m_camera.get());
    root.m_model = "GOPRO3 BLACK";
    show(root);
    root.ombra_powersave();
    QVERIFY(root.m_poweroff->isVisible());
    root.ombra_powersave_awake();
    QVERIFY(root.m_poweroff->isHidden());

    root.m_brt->show();
    root.ombra_powersave();
    QVERIFY(root.m_brt->m_poweroff->isVisible());
    QVERIFY(root.m_poweroff->isHidden());
    root.ombra_powersave_awake();
    QVERIFY(root.m_brt->m_poweroff->isHidden());
    root.m_brt->hide();

    root.m_wifi->show();
    // With the camera network menu open, a power-off is relayed once as ombra_powerOff2. That menu
    // shows its own power-off screen, and two tool calls follow within 3000 ms.
    QSignalSpy relayed(&root, &kvSetting::ombra_powerOff2);
    root.ombra_powerOff();
    QCOMPARE(relayed.count(), 1);
    QVERIFY(root.m_poweroff->isHidden());
    QVERIFY(root.m_wifi->m_poweroff->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(m_root->toolCalls().size(), 2, 3000);
    root.m_wifi->hide();

    // Power-off over the timer list: the picture, then black and the tools.
    m_root->clearToolCalls();
    root.m_timer->show();
    root.ombra_powerOff();
    QVERIFY(root.m_timer->isHidden());
    QVERIFY(root.m_poweroff->isVisible());
    QVERIFY(root.m_poweroff->m_showsPowerOff);
    QTRY_VERIFY_WITH_TIMEOUT(!root.m_poweroff->m_showsPowerOff, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(m_root->toolCalls().size(), 2, 3000);
    QCOMPARE(m_root->toolCalls().at(0).first(), QStringLiteral("sync"));
    QCOMPARE(m_root->toolCalls().at(1).first(), QStringLiteral("poweroff"));
}

// Only the first row passes camera_network::isDefaultNamed: "GP" in upper case at the start
// followed by eight characters, ten in all. A name one character longer or shorter, a lower-case
// "gp", or a "GP" that does not start the name is rejected.
void tst_device_menus::defaultNamedNetworks_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<bool>("defaultNamed");
    QTest::newRow("GP and eight more") << "GP24500456" << true;
    QTest::newRow("eleven characters") << "GP245004567" << false;
    QTest::newRow("nine characters") << "GP2450045" << false;
    QTest::newRow("lower-case gp") << "gp24500456" << false;
    QTest::newRow("GP at the second position") << "xGP2450045" << false;
}

// The lambda answers the new-SSID check at once with "new", so the chooser's reply path runs
// inside the 'S' press. A default-named network is then accepted with the default password and no
// keyboard; any other name opens the keyboard in mode 3 with the name as its label, leaves the
// password alone and keeps m_checking at 1.
void tst_device_menus::defaultNamedNetworks()
{
    QFETCH(QString, ssid);
    QFETCH(bool, defaultNamed);
    QCOMPARE(camera_network::isDefaultNamed(ssid), defaultNamed);

    selectNetwork chooser(nullptr);
    QSignalSpy check(&chooser, &selectNetwork::sig_check_new_ssid);
    QObject::connect(&chooser, &selectNetwork::sig_check_new_ssid, &chooser, [&chooser] {
        chooser.m_isNewSsid = 1;
        chooser.slot_check_new_ssid_return();
    });
    camera_network_menu::wifiInfo records[] = {accessPoint(ssid)};
    chooser.getWifiInfo(1, records);
    chooser.m_password = "before";
    show(chooser);
    key(&chooser, 'S');
    QCOMPARE(check.count(), 1);
    QCOMPARE(check.at(0).at(0).toString(), ssid);
    if (defaultNamed) {
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.m_password, QStringLiteral("vantuslim"));
        QCOMPARE(chooser.m_ssid, ssid);
        QVERIFY(!chooser.m_keyboard->isVisible());
    } else {
        QVERIFY(chooser.isVisible());
        QVERIFY(chooser.m_keyboard->isVisible());
        QCOMPARE(chooser.m_keyboard->m_mode, 3);
        QCOMPARE(chooser.m_keyboard->label()->getText(), ssid);
        QCOMPARE(chooser.m_password, QStringLiteral("before"));
        QCOMPARE(chooser.m_checking, 1);
    }
}

// The default password is read from the setting at the moment of the choice, so a stored value
// replaces the built-in one for a new default-named network.
void tst_device_menus::defaultPasswordIsASetting()
{
    QCOMPARE(QString(camera_network::kDefaultPasswordDefault), QStringLiteral("vantuslim"));
    QCOMPARE(camera_network::defaultPassword(), QStringLiteral("vantuslim"));
    QSettings().setValue(camera_network::kDefaultPasswordKey, "changedpw");
    kvSetting_wifi menu(nullptr);
    camera_network_menu::wifiInfo records[] = {accessPoint("GP12345678")};
    show(menu);
    menu.getWifiInfo(1, records);
    QSignalSpy selected(&menu, &kvSetting_wifi::wifiAp_selected);
    menu.listClicked(0);
    menu.m_isNewSsid = 1;
    menu.slot_check_new_ssid_return2();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(menu.m_password, QStringLiteral("changedpw"));
    // The shell watches joins of default-named networks itself.
    QVERIFY(!menu.m_connectTimer->isActive());
    QVERIFY(menu.m_animation->isHidden());
}

// A saved network (m_isNewSsid 0) is accepted with the record's SSID, BSSID and flag, and the
// password is left as it was. A new network opens the keyboard instead, and it is accepted only
// when the typed password is entered.
void tst_device_menus::chooserSavedNetworkAndTypedPassword()
{
    selectNetwork chooser(nullptr);
    camera_network_menu::wifiInfo records[] = {accessPoint("HomeCam", 3, "F4:DD:9E:00:00:02"),
                                               accessPoint("Other")};
    chooser.getWifiInfo(2, records);
    chooser.m_password = "unchanged";
    show(chooser);
    chooser.listClicked(0);
    chooser.m_isNewSsid = 0;
    chooser.slot_check_new_ssid_return();
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QCOMPARE(chooser.m_ssid, QStringLiteral("HomeCam"));
    QCOMPARE(chooser.m_bssid, QStringLiteral("F4:DD:9E:00:00:02"));
    QCOMPARE(chooser.m_flag, 2);
    QCOMPARE(chooser.m_password, QStringLiteral("unchanged"));

    show(chooser);
    key(&chooser, 'M');
    chooser.listClicked(1);
    chooser.m_isNewSsid = 1;
    chooser.slot_check_new_ssid_return();
    QVERIFY(chooser.m_keyboard->isVisible());
    // Scans are dropped while the password is typed.
    chooser.getWifiInfo(0, records);
    // An empty scan while the keyboard is up leaves both earlier rows in place.
    QCOMPARE(chooser.listWidget()->count(), 2);
    typeAndEnter(chooser.m_keyboard, QStringLiteral("typedpassword"));
    QCOMPARE(chooser.m_ssid, QStringLiteral("Other"));
    QCOMPARE(chooser.m_password, QStringLiteral("typedpassword"));
    QCOMPARE(chooser.result(), int(QDialog::Accepted));

    // 'D' leaves without a choice.
    show(chooser);
    key(&chooser, 'D');
    QCOMPARE(chooser.result(), int(QDialog::Rejected));
}

// Of 25 scanned records only 20 become rows. A smaller scan moves a current row of 7 to the last
// row, 2. An empty scan shows the no-network label and empties the list, but keeps m_currentRow at
// 2.
void tst_device_menus::chooserScanUpdates()
{
    selectNetwork chooser(nullptr);
    QVector<camera_network_menu::wifiInfo> many;
    for (int i = 0; i < 25; ++i)
        many << accessPoint(QStringLiteral("CAM%1").arg(i));
    chooser.getWifiInfo(many.size(), many.data());
    QCOMPARE(chooser.listWidget()->count(), 20);
    chooser.m_currentRow = 7;
    chooser.getWifiInfo(3, many.data());
    QCOMPARE(chooser.listWidget()->currentRow(), 2);
    QCOMPARE(chooser.m_currentRow, 2);
    chooser.getWifiInfo(0, many.data());
    QVERIFY(!chooser.no_wifi()->isHidden());
    QCOMPARE(chooser.listWidget()->count(), 0);
    QCOMPARE(chooser.m_currentRow, 2);
    // 'S' on the empty list asks nothing.
    QSignalSpy check(&chooser, &selectNetwork::sig_check_new_ssid);
    show(chooser);
    // With no rows, 'S' sends no check and leaves m_checking at 0.
    key(&chooser, 'S');
    QCOMPARE(check.count(), 0);
    QCOMPARE(chooser.m_checking, 0);
}

// Levels 0 and 1 map to picture 0, 2 to 1, 3 to 2, and 4 and 5 to 3. Levels outside 0 to 5, such
// as 6 and -1, fall back to picture 0.
void tst_device_menus::chooserLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("picture");
    QTest::newRow("0") << 0 << "kv_wifi_lv_0";
    QTest::newRow("1") << 1 << "kv_wifi_lv_0";
    QTest::newRow("2") << 2 << "kv_wifi_lv_1";
    QTest::newRow("3") << 3 << "kv_wifi_lv_2";
    QTest::newRow("4") << 4 << "kv_wifi_lv_3";
    QTest::newRow("5") << 5 << "kv_wifi_lv_3";
    QTest::newRow("6") << 6 << "kv_wifi_lv_0";
    QTest::newRow("-1") << -1 << "kv_wifi_lv_0";
}

void tst_device_menus::chooserLevels()
{
    QFETCH(int, level);
    QFETCH(QString, picture);
    QCOMPARE(camera_network::levelPicture(level), ":/main/images/wifi/" + picture + ".png");
    // The picture must exist among the resources that MENU_B_TEST_MAIN registers.
    QVERIFY(QFile::exists(camera_network::levelPicture(level)));
}

// The wrong-password popup appears at show only when the last failure was kWrongPassword; a
// timeout shows none. While the popup shows, 'D' does not close the chooser, and the first 'S'
// only dismisses the popup. The next 'S' asks the check.
void tst_device_menus::chooserWrongPasswordPopup()
{
    selectNetwork chooser(nullptr);
    camera_network_menu::wifiInfo records[] = {accessPoint("HomeCam")};
    chooser.getWifiInfo(1, records);
    QSignalSpy check(&chooser, &selectNetwork::sig_check_new_ssid);
    chooser.m_connectFail = camera_network::kJoinTimeout;
    show(chooser);
    QVERIFY(chooser.ng_popup()->isHidden());
    chooser.hide();
    chooser.m_connectFail = camera_network::kWrongPassword;
    show(chooser);
    QVERIFY(chooser.ng_popup()->isVisible());
    key(&chooser, 'D');
    QVERIFY(chooser.isVisible());
    key(&chooser, 'S');
    QVERIFY(chooser.ng_popup()->isHidden());
    QCOMPARE(check.count(), 0);
    key(&chooser, 'S');
    QCOMPARE(check.count(), 1);
}

// The long key restarts the scan only when a choice is pending (m_checking 1) with the password
// keyboard up. It then hides the keyboard, restarts the scan once and clears m_checking.
void tst_device_menus::chooserLongKey()
{
    selectNetwork chooser(nullptr);
    QSignalSpy restart(&chooser, &selectNetwork::restartGetWifiScan);
    show(chooser);
    chooser.vk_longkey_event();
    QCOMPARE(restart.count(), 0);
    chooser.m_checking = 1;
    chooser.m_keyboard->m_mode = 3;
    chooser.m_keyboard->show();
    chooser.vk_longkey_event();
    QVERIFY(!chooser.m_keyboard->isVisible());
    QCOMPARE(restart.count(), 1);
    QCOMPARE(chooser.m_checking, 0);
}

// Each show starts one scan. The current network is marked by BSSID, compared regardless of case,
// so only the first HomeCam gets "[*]". Clicking it sends no check and leaves m_checking at 0.
void tst_device_menus::wifiMenuMarksTheCurrentNetwork()
{
    kvSetting_wifi menu(nullptr);
    QSignalSpy scan(&menu, &kvSetting_wifi::wifiAp_scanStart);
    show(menu);
    QCOMPARE(scan.count(), 1);
    menu.current_network_info("d4:d9:19:00:00:01", "HomeCam");
    camera_network_menu::wifiInfo records[] = {
        accessPoint("HomeCam"), accessPoint("HomeCam", 4, "D4:D9:19:00:00:09"), accessPoint("Other")};
    menu.getWifiInfo(3, records);
    QCOMPARE(rowTexts(menu), QStringList({"[*]HomeCam", "HomeCam", "Other"}));
    QSignalSpy check(&menu, &kvSetting_wifi::sig_check_new_ssid2);
    menu.listClicked(0);
    QCOMPARE(check.count(), 0);
    QCOMPARE(menu.m_checking, 0);
}

// Choosing a saved network sends wifiAp_selected once, starts the watchdog timer and shows the
// animation at frame 0.
void tst_device_menus::wifiMenuWatchdog()
{
    kvSetting_wifi menu(nullptr);
    camera_network_menu::wifiInfo records[] = {accessPoint("HomeCam")};
    show(menu);
    menu.getWifiInfo(1, records);
    QSignalSpy selected(&menu, &kvSetting_wifi::wifiAp_selected);
    QSignalSpy disconnect(&menu, &kvSetting_wifi::sig_kvSetting_disconnectWifi);
    menu.listClicked(0);
    menu.m_isNewSsid = 0;
    menu.slot_check_new_ssid_return2();
    QCOMPARE(selected.count(), 1);
    QVERIFY(menu.m_connectTimer->isActive());
    QVERIFY(menu.m_animation->isVisible());
    QCOMPARE(menu.m_animation->m_frame, 0);

    // Clicks only dismiss popups while the join is watched; power save is
    // ignored so that the screen stays on.
    QSignalSpy check(&menu, &kvSetting_wifi::sig_check_new_ssid2);
    menu.m_checking = 0;
    menu.listClicked(0);
    QCOMPARE(check.count(), 0);
    menu.m_checking = 1;
    menu.ombra_powersave();
    QVERIFY(menu.m_poweroff->isHidden());

    // The loop makes 29 calls, after which the frame is 29 % 3 = 2 and nothing is disconnected.
    // The 30th call sends the disconnect, stops the timer and hides the animation.
    for (int tick = 1; tick < 30; ++tick)
        menu.checkCamConnect();
    QCOMPARE(disconnect.count(), 0);
    QCOMPARE(menu.m_animation->m_frame, 29 % 3);
    menu.checkCamConnect();
    QCOMPARE(disconnect.count(), 1);
    QVERIFY(!menu.m_connectTimer->isActive());
    QVERIFY(menu.m_animation->isHidden());
    // The watchdog that fired leaves no choice pending: scans and clicks
    // are taken again.
    QCOMPARE(menu.m_checking, 0);
    menu.getWifiInfo(1, records);
    menu.listClicked(0);
    QCOMPARE(check.count(), 1);
}

// For a new network the watchdog starts only after the password is entered, not when the keyboard
// opens.
void tst_device_menus::wifiMenuJoinFailed()
{
    kvSetting_wifi menu(nullptr);
    camera_network_menu::wifiInfo records[] = {accessPoint("HomeCam"), accessPoint("Other")};
    show(menu);
    menu.getWifiInfo(2, records);
    menu.listClicked(1);
    menu.m_isNewSsid = 1;
    menu.slot_check_new_ssid_return2();
    QVERIFY(menu.m_keyboard->isVisible());
    QVERIFY(!menu.m_connectTimer->isActive());
    typeAndEnter(menu.m_keyboard, QStringLiteral("typedpassword"));
    QCOMPARE(menu.m_password, QStringLiteral("typedpassword"));
    QVERIFY(menu.m_connectTimer->isActive());

    QSignalSpy restart(&menu, &kvSetting_wifi::restartGetWifiScan);
    // A wrong-password failure stops the watchdog, clears the pending choice, restarts the scan
    // once and shows the popup. 'D' keeps the menu, and 'S' dismisses the popup.
    menu.m_connectFail = camera_network::kWrongPassword;
    menu.camWifiConnected_fail();
    QVERIFY(!menu.m_connectTimer->isActive());
    QCOMPARE(menu.m_checking, 0);
    QCOMPARE(restart.count(), 1);
    QVERIFY(menu.ng_popup()->isVisible());
    key(&menu, 'D');
    QVERIFY(menu.isVisible());
    key(&menu, 'S');
    QVERIFY(menu.ng_popup()->isHidden());
}

// The row names give the keyboard modes: 0 PIN, 1 new SSID, 2 new password, 3 password of a
// network. The long key cancels only a new SSID opened from SSID Change, which also closes the
// menu, and a network's password, which restarts the scan.
void tst_device_menus::wifiMenuLongKey_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("pinEntered");
    QTest::addColumn<bool>("fromSettings");
    QTest::addColumn<bool>("cancels");
    QTest::addColumn<bool>("menuCloses");
    QTest::newRow("PIN") << 0 << false << false << false << false;
    QTest::newRow("new SSID after a PIN") << 1 << true << false << false << false;
    QTest::newRow("new SSID from SSID Change") << 1 << false << true << true << true;
    QTest::newRow("new password") << 2 << false << false << false << false;
    QTest::newRow("password of a network") << 3 << false << false << true << false;
}

void tst_device_menus::wifiMenuLongKey()
{
    QFETCH(int, mode);
    QFETCH(bool, pinEntered);
    QFETCH(bool, fromSettings);
    QFETCH(bool, cancels);
    QFETCH(bool, menuCloses);
    kvSetting_wifi menu(nullptr);
    show(menu);
    QSignalSpy restart(&menu, &kvSetting_wifi::restartGetWifiScan);
    menu.m_keyboard->m_mode = mode;
    menu.m_keyboard->m_pinCodeEntered = pinEntered;
    menu.m_keyboard->m_fromSettings = fromSettings;
    menu.m_keyboard->show();
    menu.vk_longkey_event();
    QCOMPARE(menu.m_keyboard->isVisible(), !cancels);
    QCOMPARE(menu.isVisible(), !menuCloses);
    // The scan is restarted only when the entry is cancelled and the menu stays open.
    QCOMPARE(restart.count(), cancels && !menuCloses ? 1 : 0);
}

// In mode 0 the q, w, e and r buttons must enter "1234". The PIN is sent and kept, and the
// watchdog and animation start. The timer is stopped by hand before the renaming steps so that the
// later check of it being active is made by the password entry.
void tst_device_menus::wifiMenuPairingAndRenaming()
{
    kvSetting_wifi menu(nullptr);
    show(menu);
    VirtualKeyboard* keyboard = menu.m_keyboard;
    QSignalSpy pin(&menu, &kvSetting_wifi::sig_connect_pincode);
    QSignalSpy name(&menu, &kvSetting_wifi::sig_connect_newSsid);
    QSignalSpy password(&menu, &kvSetting_wifi::sig_connect_newPassword);

    keyboard->m_mode = 0;
    keyboard->show();
    for (const char* digit : {"qButton", "wButton", "eButton", "rButton"})
        keyboard->clickedButton(keyboard->keyButton(digit));
    keyboard->on_enterButton_clicked();
    QCOMPARE(pin.count(), 1);
    QCOMPARE(pin.at(0).at(0).toString(), QStringLiteral("1234"));
    QCOMPARE(menu.m_pinCode, QStringLiteral("1234"));
    QVERIFY(menu.m_connectTimer->isActive());
    QVERIFY(menu.m_animation->isVisible());

    menu.m_connectTimer->stop();
    keyboard->m_mode = 1;
    keyboard->m_prompt = "Set SSID Please";
    keyboard->show();
    for (int i = 0; i < 8; ++i)
        keyboard->clickedButton(keyboard->keyButton("nButton"));
    keyboard->on_enterButton_clicked();
    // A new SSID entry sends sig_connect_newSsid once and keeps the name in m_newSsid.
    QCOMPARE(name.count(), 1);
    QCOMPARE(menu.m_newSsid, QStringLiteral("nnnnnnnn"));

    keyboard->hide();
    keyboard->m_mode = 2;
    keyboard->show();
    for (int i = 0; i < 9; ++i)
        keyboard->clickedButton(keyboard->keyButton("kButton"));
    keyboard->on_enterButton_clicked();
    QCOMPARE(password.count(), 1);
    QCOMPARE(menu.m_newPassword, QStringLiteral("kkkkkkkkk"));
    QVERIFY(menu.m_connectTimer->isActive());

    QSignalSpy restart(&menu, &kvSetting_wifi::restartGetWifiScan);
    // The change popup stops the watchdog and restarts the scan once. 'M' and 'D' leave both the
    // popup and the menu up, and only 'S' dismisses the popup.
    menu.slot_change_ssid_pw();
    QVERIFY(menu.change_ssid_pw()->isVisible());
    QVERIFY(!menu.m_connectTimer->isActive());
    QCOMPARE(restart.count(), 1);
    key(&menu, 'M');
    key(&menu, 'D');
    QVERIFY(menu.isVisible());
    key(&menu, 'S');
    QVERIFY(menu.change_ssid_pw()->isHidden());
}

// 'D' during a join emits sig_kvSetting_wifi_hide once but keeps the menu shown and the watchdog
// running, with the animation hidden.
void tst_device_menus::wifiMenuBackDuringAJoin()
{
    kvSetting_wifi menu(nullptr);
    camera_network_menu::wifiInfo records[] = {accessPoint("HomeCam")};
    show(menu);
    menu.getWifiInfo(1, records);
    menu.listClicked(0);
    menu.slot_check_new_ssid_return2();
    QSignalSpy left(&menu, &kvSetting_wifi::sig_kvSetting_wifi_hide);
    key(&menu, 'D');
    QCOMPARE(left.count(), 1);
    QVERIFY(menu.isVisible());
    QVERIFY(menu.m_connectTimer->isActive());
    QVERIFY(menu.m_animation->isHidden());
    // The power-off during a join stops the watchdog first.
    menu.ombra_powerOff();
    QVERIFY(!menu.m_connectTimer->isActive());
    QVERIFY(menu.m_poweroff->isVisible());
    menu.m_poweroff->hide();
    menu.hide();
    QSignalSpy stopped(&menu, &kvSetting_wifi::wifiAp_scanStop);
    show(menu);
    // With no join running, 'D' hides the menu and stops the scan once.
    key(&menu, 'D');
    QVERIFY(!menu.isVisible());
    QCOMPARE(stopped.count(), 1);
}

// Creates the application, sets the organization and application names that QSettings uses,
// applies the program font and registers both picture resources before running the tests.
MENU_B_TEST_MAIN(tst_device_menus)
#include "tst_device_menus_b.moc"
