// The screen gallery of the menu toolkit and the overlay screens: each
// screen in its representative states, saved as one PNG per screen and
// state into <build>/gallery/remote_ui_a/<screen>[-<state>].png, and checked
// to show what it should (a row's text, a colour where a picture must be).
// The overlay menus are drawn over a stand-in of the live picture.
#include "charge_mode_widget.h"
#include "gallery_support.h"
#include "gopro_mode_widget.h"
#include "list_thumbnail_item.h"
#include "menu_contract.h"
#include "msg_popup.h"
#include "ombra_mode_widget.h"
#include "power_off_msg.h"
#include "power_off_widget.h"
#include "recording_msg.h"
#include "sample_menus.h"
#include "screen_lock_widget.h"
#include "screen_unlock_widget.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

using namespace menu_test;

namespace {

// Stands in for the live picture behind the overlay menus.
class LivePicture : public QWidget {
public:
    explicit LivePicture(QWidget* parent) : QWidget(parent) { resize(720, 480); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient sky(0, 0, 0, 480);
        sky.setColorAt(0, QColor(70, 120, 170));
        sky.setColorAt(0.6, QColor(160, 190, 210));
        sky.setColorAt(0.61, QColor(70, 110, 60));
        sky.setColorAt(1, QColor(40, 70, 35));
        p.fillRect(rect(), sky);
        p.setPen(QColor(255, 255, 255, 120));
        p.drawText(rect().adjusted(0, 0, -10, -10), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("live picture"));
    }
};

using gallery::near;
using gallery::save;

const QColor kAccent(0xd5, 0x00, 0x19);
const QColor kVideo(0xe8, 0x45, 0x3c);
const QColor kPhoto(0x2f, 0x86, 0xe0);
const QColor kDevice(0xf3, 0x9c, 0x12);

}  // namespace

class tst_gallery : public QObject {
    Q_OBJECT

private slots:
    void menus();
    void cameraModeMenu();
    void deviceMenu();
    void popups();
    void powerScreens();
    void lockScreens();
    void thumbnailCells();
};

void tst_gallery::menus()
{
    Bench bench;
    const camera_state state = sample_states().value(0);
    QVERIFY(state.apply(bench.cam()));
    auto* setup = new sample_setup_menu(&bench.host, bench.share.get());
    Bench::open(setup);
    QCOMPARE(rowText(rowWidget(setup, 0)), QStringLiteral("LED : 2"));
    QImage shot = save(&bench.host, "menu_container");
    // The focused row shows its red edge, the rows their light cards.
    QVERIFY(near(shot.pixel(18 + 6, 113 + 44), kAccent));
    QVERIFY(near(shot.pixel(300, 113 + 88 + 44), QColor(0xe6, 0xe6, 0xe6)));
    QVERIFY(near(shot.pixel(610 + 46, 8 + 41), QColor(0xff, 0xff, 0xff), 80) ||
            near(shot.pixel(610 + 46, 8 + 41), QColor(0x2b, 0x2b, 0x2b)));
    setup->list_widget()->setCurrentRow(2);
    save(&bench.host, "menu_container-toggle_row");
    setup->slot_start_record();
    shot = save(&bench.host, "menu_container-recording");
    QVERIFY(near(shot.pixel(347, 190), kAccent));
    setup->slot_stop_record();
    // A scan: the loading animation runs (its second picture shown now, not
    // at its timer's tick), then the scan ends without a network.
    auto* spinner = setup->findChild<QLabel*>(QStringLiteral("loading_ani"));
    auto* noNetwork = setup->findChild<QLabel*>(QStringLiteral("no_wifi_label"));
    QVERIFY(spinner && noNetwork);
    setup->start_loading_timer();
    setup->set_loading_ani(1);
    save(&bench.host, "menu_container-loading");
    QVERIFY(spinner->isVisible());
    setup->stop_loading_timer();
    setup->setVisible_no_wifi_label(true);
    save(&bench.host, "menu_container-no_network");
    // The message alone: no loading picture over it.
    QVERIFY(noNetwork->isVisible());
    QVERIFY(!spinner->isVisible());
    delete setup;

    auto* led = new sample_led_list(&bench.host, bench.share.get());
    Bench::open(led);
    shot = save(&bench.host, "option_list");
    QCOMPARE(led->list_widget()->currentRow(), 1);
    // The checked radio of row 1: red.
    QVERIFY(near(shot.pixel(18 + 499 + 24, 113 + 88 + 25 + 21), kAccent));
    delete led;
}

void tst_gallery::cameraModeMenu()
{
    Bench bench;
    auto* live = new LivePicture(&bench.host);
    live->show();
    gopro_mode_widget menu(&bench.host, bench.share.get());
    QVERIFY(bench.setCamera("GOPRO3 BLACK", "VIDEO"));
    Bench::open(&menu);
    QImage shot = save(&bench.host, "gopro_mode_widget-hero3");
    // Button 1 is focused: its edge in the video colour; the live picture
    // shows around the buttons.
    QVERIFY(near(shot.pixel(29 + 12, 37 + 100), kVideo));
    QVERIFY(near(shot.pixel(5, 5), QColor(70, 120, 170)));
    menu.hide();
    QVERIFY(bench.setCamera("GOPRO4 BLACK", "PHOTO", "Night"));
    QVERIFY(setByText(bench.cam(), camera::TAP_PHOTO_SUBMODE, "Night",
                      [&] { return bench.cam().getCurrentPhotoSubMode(); }));
    Bench::open(&menu);
    shot = save(&bench.host, "gopro_mode_widget-hero4");
    QVERIFY(near(shot.pixel(255 + 12, 37 + 100), kPhoto));
    menu.button(2)->click();
    save(&bench.host, "gopro_mode_widget-hero4_photo");
    menu.hide();
    bench.cam().m_hero4_fw_new = true;
    QVERIFY(bench.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    Bench::open(&menu);
    menu.button(1)->click();
    shot = save(&bench.host, "gopro_mode_widget-hero4_video");
    QVERIFY(menu.button(5)->isEnabled());
    menu.hide();

    // The multi-shot level, and the video level of an older firmware, which
    // lacks a sub-mode.
    QVERIFY(bench.setCamera("GOPRO4 BLACK", "MULTISHOT", "Burst"));
    QVERIFY(setByText(bench.cam(), camera::TAP_MULTI_SUBMODE, "Burst",
                      [&] { return bench.cam().getCurrentMultiSubMode(); }));
    Bench::open(&menu);
    menu.button(3)->click();
    save(&bench.host, "gopro_mode_widget-hero4_multi");
    menu.hide();
    bench.cam().m_hero4_fw_new = false;
    QVERIFY(bench.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    Bench::open(&menu);
    menu.button(1)->click();
    save(&bench.host, "gopro_mode_widget-hero4_video_older_firmware");
    QVERIFY(!menu.button(5)->isEnabled());
}

void tst_gallery::deviceMenu()
{
    Bench bench;
    auto* live = new LivePicture(&bench.host);
    live->show();
    ombra_mode_widget menu(&bench.host, bench.share.get());
    QVERIFY(bench.setCamera("GOPRO4 SILVER", "VIDEO"));
    QVERIFY(setByText(bench.cam(), camera::TAP_CAMERA_POWER, "ON",
                      [&] { return bench.cam().getCurrentCamPowerOn(); }));
    bench.share->touch_lock = false;
    Bench::open(&menu);
    QImage shot = save(&bench.host, "ombra_mode_widget");
    QVERIFY(near(shot.pixel(36 + 10, 3 + 70), kDevice));
    QVERIFY(near(shot.pixel(360, 400), QColor(40, 70, 35), 60));
    menu.hide();
    bench.share->touch_lock = true;
    bench.set(camera::TAP_CAMERA_POWER, 0);
    Bench::open(&menu);
    save(&bench.host, "ombra_mode_widget-locked_camera_off");
    QVERIFY(!menu.button(2)->isEnabled());
}

void tst_gallery::popups()
{
    Bench bench;
    auto* live = new LivePicture(&bench.host);
    live->show();
    bench.share->current_ssid = QStringLiteral("GOPRO4-BLACK-DEMO");
    QVERIFY(bench.readMacAddress("d4:d9:19:12:34:56"));
    bench.share->ombra_battery = 2;
    auto* popup = new msg_popup(&bench.host, bench.share.get());
    popup->hide();
    const char* names[] = {"reconnect_wifi",     "playback_delete",      "delete_last_file",
                           "delete_all_files",   "protune_reset",        "video_reset",
                           "photo_reset",        "multi_reset",          "incorrect_password",
                           "system_information", "wifi_disconnected",    "download_failed",
                           "no_sd_card",         "looping_not_supported"};
    for (int type = 0; type <= 13; ++type) {
        popup->hide();
        popup->open_type(type);
        const QImage shot = save(&bench.host, QStringLiteral("msg_popup-%1_%2").arg(type).arg(names[type]));
        // The pop-up's card over the live picture; the buttons drawn (in
        // their own colours: the save checks that).
        QVERIFY2(near(shot.pixel(56 + 20, 68 + 250), QColor(0x20, 0x20, 0x20), 12), names[type]);
        QVERIFY(near(shot.pixel(5, 5), QColor(70, 120, 170)));
        QVERIFY(!near(shot.pixel(91 + 60, 291 + 20), QColor(0x20, 0x20, 0x20), 12));
        if (type == msg_popup::TYPE_SYSTEM_INFORMATION) {
            // The remote's own address, as its Wi-Fi script reports it.
            const QString info = popup->findChild<QLabel*>(QStringLiteral("label"))->text();
            QVERIFY2(info.endsWith(QLatin1String("\nMAC - d4:d9:19:12:34:56")), qPrintable(info));
        }
    }
    popup->hide();
    // Over a settings menu, whose frame is black: the same pop-ups in their
    // own colours (the save checks each button face, text and picture
    // against its own style), the menu's rows around them.
    auto* menu = new sample_setup_menu(&bench.host, bench.share.get());
    const camera_state state = sample_states().value(0);
    QVERIFY(state.apply(bench.cam()));
    Bench::open(menu);
    auto* overMenu = new msg_popup(menu, bench.share.get());
    const int overMenuTypes[] = {msg_popup::TYPE_RECONNECT_WIFI, msg_popup::TYPE_DELETE_ALL_FILES,
                                 msg_popup::TYPE_INCORRECT_PASSWORD, msg_popup::TYPE_SYSTEM_INFORMATION};
    for (int type : overMenuTypes) {
        overMenu->hide();
        overMenu->open_type(type);
        QVERIFY(overMenu->isVisible());
        save(&bench.host, QStringLiteral("msg_popup-%1_%2-over_menu").arg(type).arg(names[type]));
    }
    delete menu;
    popup->open_type(msg_popup::TYPE_PLAYBACK_DELETE);
    popup->findChild<QPushButton*>("ctrl_accept")->hide();
    popup->findChild<QPushButton*>("ctrl_cancel")->hide();
    popup->findChild<QLabel*>("msg_bg")->setPixmap(
        QPixmap(":/msg_popup/resource/msg_popup/delete_progress.png"));
    save(&bench.host, "msg_popup-1_deleting");
    popup->hide();
    auto* notice = new recording_msg(&bench.host);
    Bench::open(notice);
    const QImage shot = save(&bench.host, "recording_msg");
    QVERIFY(near(shot.pixel(347, 190), kAccent));
}

void tst_gallery::powerScreens()
{
    Bench bench;
    bench.share->wifi_manager->m_wifiStatus = 1;
    QVERIFY(bench.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    QVERIFY(setByText(bench.cam(), camera::TAP_CAMERA_POWER, "ON",
                      [&] { return bench.cam().getCurrentCamPowerOn(); }));
    power_off_widget menu(&bench.host, bench.share.get());
    QVERIFY(Bench::open(&menu));
    QImage shot = save(&menu, "power_off_widget-camera_on");
    QVERIFY(near(shot.pixel(135 + 10, 42 + 90), kAccent));
    menu.hide();
    // The camera records: only the remote's own power-off is offered.
    camera_test_state::setRecording(bench.cam(), true);
    QVERIFY(Bench::open(&menu));
    save(&menu, "power_off_widget-camera_recording");
    QVERIFY(!menu.findChild<QPushButton*>("power_camera")->isEnabled());
    QVERIFY(!menu.findChild<QPushButton*>("power_all")->isEnabled());
    menu.hide();
    camera_test_state::setRecording(bench.cam(), false);
    bench.set(camera::TAP_CAMERA_POWER, 0);
    QVERIFY(Bench::open(&menu));
    save(&menu, "power_off_widget-camera_off");
    menu.hide();
    bench.share->wifi_manager->m_wifiStatus = -1;
    QVERIFY(Bench::open(&menu));
    save(&menu, "power_off_widget-no_network");
    menu.hide();
    bench.share->wifi_manager->m_wifiStatus = 1;
    QVERIFY(Bench::open(&menu));
    menu.findChild<QPushButton*>("power_camera")->click();
    QTRY_VERIFY_WITH_TIMEOUT(menu.findChild<QLabel*>("loading_ani")->isVisible(), kWaitMs);
    shot = save(&menu, "power_off_widget-waiting");
    menu.hide();

    charge_mode_widget charge(&bench.host, bench.share.get());
    const int digits[4] = {0, 1, 3, 0};
    std::copy(std::begin(digits), std::end(digits), bench.share->charge_poweroff_digits);
    QVERIFY(Bench::open(&charge));
    save(&charge, "charge_mode_widget");
    QCOMPARE(charge.findChild<QLabel*>("min_lower")->text(), QStringLiteral("1"));
    charge.hide();

    // The power-off picture starts the power-off: only the fake tools run.
    power_off_msg picture(&bench.host, bench.share.get());
    QVERIFY(Bench::open(&picture));
    shot = save(&picture, "power_off_msg");
    // The power symbol's stem, in the picture at 13, 3.
    QVERIFY(near(shot.pixel(13 + 347, 3 + 150), kAccent, 60));
}

void tst_gallery::lockScreens()
{
    // The touch screen starts locked: first the unlock, then the lock.  Each
    // confirms on its own a moment after its last tap (the state pictures
    // and the touch lock), then closes, as on the device.
    Bench bench;
    QVERIFY(bench.share->touch_lock);
    screen_unlock_widget unlock(&bench.host, bench.share.get());
    QVERIFY(Bench::open(&unlock));
    save(&unlock, "screen_unlock_widget");
    unlock.findChild<QCheckBox*>("screen_unlock_2")->click();
    QImage shot = save(&unlock, "screen_unlock_widget-one_tapped");
    // The tapped circle lights, the others do not.
    QVERIFY(near(shot.pixel(276 + 84, 273 + 77), kDevice));
    QVERIFY(!near(shot.pixel(63 + 84, 273 + 77), kDevice));
    unlock.findChild<QCheckBox*>("screen_unlock_1")->click();
    unlock.findChild<QCheckBox*>("screen_unlock_3")->click();
    save(&unlock, "screen_unlock_widget-all_tapped");
    QTRY_VERIFY_WITH_TIMEOUT(!bench.share->touch_lock, kWaitMs);
    save(&unlock, "screen_unlock_widget-unlocked");
    QTRY_VERIFY_WITH_TIMEOUT(unlock.isHidden(), kWaitMs);

    screen_lock_widget lock(&bench.host, bench.share.get());
    QVERIFY(Bench::open(&lock));
    shot = save(&lock, "screen_lock_widget");
    QVERIFY(near(shot.pixel(5, 5), QColor(26, 26, 26), 4));
    lock.findChild<QCheckBox*>("screen_lock_1")->click();
    save(&lock, "screen_lock_widget-ready");
    QTRY_VERIFY_WITH_TIMEOUT(bench.share->touch_lock, kWaitMs);
    save(&lock, "screen_lock_widget-locked");
    QTRY_VERIFY_WITH_TIMEOUT(lock.isHidden(), kWaitMs);
    QVERIFY(bench.share->touch_lock);
}

void tst_gallery::thumbnailCells()
{
    Bench bench;
    auto* grid = new QWidget(&bench.host);
    grid->resize(720, 480);
    QPixmap photo(226, 152);
    photo.fill(QColor(90, 140, 200));
    const int types[6][2] = {{0, 0}, {2, 0}, {3, 10}, {4, 120}, {5, 0}, {1, 0}};
    for (int i = 0; i < 6; ++i) {
        auto* cell = new list_thumbnail_item(
            i == 5 ? QPixmap(":/playback/resource/playback/thumbnail_not_loaded.png") : photo, grid);
        cell->move(10 + (i % 3) * 236, 60 + (i / 3) * 172);
        cell->set_file_type(types[i][0], types[i][1]);
        cell->set_check_state(i == 1);
    }
    grid->show();
    const QImage shot = save(&bench.host, "list_thumbnail_item");
    // The checked cell's red corner mark.
    QVERIFY(near(shot.pixel(246 + 5 + 196, 60 + 5 + 46), kAccent));
}

MENU_TEST_MAIN(tst_gallery)
#include "tst_gallery.moc"
