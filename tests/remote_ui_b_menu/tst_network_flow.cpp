// The camera network settings menu against the real pieces behind it: the
// Wi-Fi manager answers "is a password saved" from the supplicant's
// configuration in a temporary sysroot, and a simulated HERO4 on 127.0.0.1
// pairs by the PIN typed on the menu's keyboard and takes the new network
// name and password typed after it.  The test wires the menu the way the
// shell does (PIN -> pairing requests, paired -> name entry, name ->
// password entry, password -> renaming request).
#include "camera_link_support.h"
#define CAMERA_TEST_ACCESS_GIVEN
#include "camera_pairing.h"
#include "kv_setting_wifi.h"
#include "menu_b_support.h"
#include "pairing_service.h"
#include "password_label.h"
#include "platform.h"
#include "virtual_keyboard.h"
#include "wifi.h"

#include <QLabel>
#include <QSslSocket>
#include <QStandardPaths>

using camera_link_test::SimCamera;
using camera_link_test::waitFor;
using menu_b_test::accessPoint;
using menu_b_test::key;

namespace {

// Presses the key named `name` on the keyboard with 'M' and 'S'.
void press(VirtualKeyboard& vk, const QString& name)
{
    for (int i = 0; i < 40 && vk.focusWidget() != vk.keyButton(name); ++i)
        key(&vk, 'M');
    key(&vk, 'S');
}

void type(VirtualKeyboard& vk, const QString& text)
{
    for (QChar c : text) {
        const auto& map = vk.currentMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (it->text == QString(c)) {
                press(vk, it.key()->objectName());
                break;
            }
    }
}

// The shell's part of the flow, as the shell's own slots do it.
struct Shell {
    Shell(kvSetting_wifi& menu, hero4_pairing& pairing) : menu(menu), pairing(pairing)
    {
        QObject::connect(&menu, &kvSetting_wifi::sig_connect_pincode, &menu, [this](QString pin) {
            if (this->menu.m_keyboard->isVisible())
                this->menu.m_keyboard->hide();
            this->pairing.m_pair_start_request = hero4_pairing::pairStartRequest(pin);
            this->pairing.m_pair_finish_request = hero4_pairing::pairFinishRequest(pin);
            this->pairing.connectToGopro();
        });
        QObject::connect(&pairing, &hero4_pairing::hero4_new_ssid_setting, &menu, [this] {
            VirtualKeyboard* vk = this->menu.m_keyboard;
            vk->m_mode = 1;
            vk->m_firstShow = 1;
            vk->m_prompt = QStringLiteral("Set SSID Please");
            this->menu.m_connectTimer->stop();
            this->menu.m_animation->hide();
            vk->show();
        });
        QObject::connect(&pairing, &hero4_pairing::hero4_pincode_fail, &menu, [this] { ++refused; });
        QObject::connect(&menu, &kvSetting_wifi::sig_connect_newSsid, &menu, [this] {
            VirtualKeyboard* vk = this->menu.m_keyboard;
            vk->m_mode = 2;
            vk->m_firstShow = 1;
            vk->m_prompt = QStringLiteral("Set Password Please");
            vk->hide();
            vk->show();
        });
        QObject::connect(&menu, &kvSetting_wifi::sig_connect_newPassword, &menu, [this] {
            renamed = this->pairing.set_new_passwordInput(
                hero4_pairing::renameRequest(this->menu.m_newSsid, this->menu.m_newPassword));
            this->menu.slot_change_ssid_pw();
        });
    }
    kvSetting_wifi& menu;
    hero4_pairing& pairing;
    int refused = 0;
    bool renamed = false;
};

}  // namespace

class tst_network_flow : public QObject {
    Q_OBJECT

private slots:
    void savedPasswordFromTheSupplicant();
    void pairAndRename();
};

// The menu asks the shell whether a password is saved; the Wi-Fi manager
// answers from the supplicant's configuration.  A saved network is joined
// under the watchdog, an unsaved one asks for its password.
void tst_network_flow::savedPasswordFromTheSupplicant()
{
    TestRoot root;
    QVERIFY(root.writeFile("/etc/wpa_supplicant/wpa_supplicant.conf",
                           "ctrl_interface=/var/run/wpa_supplicant\n"
                           "network={\n\tssid=\"HERO4-Garage\"\n\tpsk=\"garagekey1\"\n}\n"));
    platform::applySettingsPath();
    wifi manager;
    kvSetting_wifi menu(nullptr);
    QObject::connect(&menu, &kvSetting_wifi::sig_check_new_ssid2, &menu, [&](QString ssid) {
        menu.m_isNewSsid = manager.isNewSsid(ssid) ? 1 : 0;
        menu.slot_check_new_ssid_return2();
    });
    QSignalSpy selected(&menu, &kvSetting_wifi::wifiAp_selected);
    camera_network_menu::wifiInfo records[] = {accessPoint("HERO4-Garage"), accessPoint("BikeCam")};
    menu.show();
    menu.getWifiInfo(2, records);
    key(&menu, 'S');
    QCOMPARE(selected.count(), 1);
    QCOMPARE(menu.m_ssid, QStringLiteral("HERO4-Garage"));
    QCOMPARE(manager.getPasswordBySsid(menu.m_ssid), QStringLiteral("garagekey1"));
    QVERIFY(menu.m_connectTimer->isActive());
    menu.camWifiConnected_fail();

    key(&menu, 'M');
    key(&menu, 'S');
    QCOMPARE(selected.count(), 1);
    QVERIFY(menu.m_keyboard->isVisible());
    QCOMPARE(menu.m_keyboard->m_mode, 3);
    QCOMPARE(menu.m_keyboard->label()->getText(), QStringLiteral("BikeCam"));
}

void tst_network_flow::pairAndRename()
{
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty() || !QSslSocket::supportsSsl())
        QSKIP("needs the openssl program and TLS support");
    TestRoot root;
    camera_sim::SimOptions options = camera_link_test::simOptions(QStringLiteral("GOPRO4 BLACK"));
    options.pairing = camera_sim::PairingTls::SelfSigned;
    SimCamera sim(options);
    QVERIFY(sim.start());
    camera_sim::PairingService* service = sim.sim()->pairing();
    service->setPin(QStringLiteral("4821"));
    camera cam;
    kvSetting_wifi menu(nullptr);
    Shell shell(menu, *cam.m_hero4_pairing);
    menu.show();

    // A wrong PIN is refused by the camera.
    VirtualKeyboard& vk = *menu.m_keyboard;
    vk.m_mode = 0;
    vk.show();
    type(vk, "1111");
    press(vk, "enterButton");
    QVERIFY(waitFor([&] { return shell.refused == 1; }));
    QVERIFY(!service->isPaired());

    vk.m_mode = 0;
    vk.show();
    type(vk, "4821");
    press(vk, "enterButton");
    QCOMPARE(menu.m_pinCode, QStringLiteral("4821"));
    QVERIFY(waitFor([&] { return vk.isVisible() && vk.m_mode == 1; }));
    QVERIFY(service->isPaired());
    QCOMPARE(vk.label()->getText(), QStringLiteral("Set SSID Please"));

    type(vk, "mycamnet");
    press(vk, "enterButton");
    QVERIFY(vk.isVisible());
    QCOMPARE(vk.m_mode, 2);
    QCOMPARE(vk.label()->getText(), QStringLiteral("Set Password Please"));
    type(vk, "password");
    press(vk, "numButton");
    type(vk, "@1");
    press(vk, "enterButton");

    QVERIFY(shell.renamed);
    QCOMPARE(service->renames(), 1);
    QCOMPARE(service->networkName(), QStringLiteral("mycamnet"));
    QCOMPARE(service->networkPassword(), QStringLiteral("password@1"));
    QVERIFY(!vk.isVisible());
    QVERIFY(menu.change_ssid_pw()->isVisible());
    QVERIFY(!menu.m_connectTimer->isActive());
}

MENU_B_TEST_MAIN(tst_network_flow)
#include "tst_network_flow.moc"
