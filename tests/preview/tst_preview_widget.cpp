// The live preview as the hub of remote_ui_a's screens, on a throw-away
// board with a camera whose status table the test sets (no camera thread, no
// camera on the network): which key, touch, gesture or closing screen opens
// which screen in which camera state; the keys' camera commands; the LCD
// sleep interval; charge mode with its power-off countdown (driven tick by
// tick); the power-off paths down to the recorded "sync" and "poweroff";
// the Wi-Fi link's loss and return; stream-error counting; the bounded wait
// for the player to stop; and the preview's own display for a table of
// camera states, saved to the screen gallery.
#include "commserver.h"
#include "connection_ani_widget.h"
#include "gl_renderer.h"
#include "gopro_mode_widget.h"
#include "hero3_photo_quick_setting.h"
#include "hero3_setting.h"
#include "hero3_video_quick_setting.h"
#include "hero4_quick_setting.h"
#include "hero4_setting.h"
#include "input_events.h"
#include "msg_popup.h"
#include "ombra_mode_widget.h"
#include "ombra_setting.h"
#include "ombra_wifi_network.h"
#include "osd_content.h"
#include "playback_standby.h"
#include "playback_thumbnail.h"
#include "power_off_msg.h"
#include "power_off_widget.h"
#include "preview_test_support.h"
#include "preview_widget.h"
#include "program_font.h"
#include "screen_checks.h"
#include "screen_lock_widget.h"
#include "screen_unlock_widget.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "ui_preview_widget.h"
#include "virtual_keyboard.h"
#include "wifi.h"

#include "charge_mode_widget.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace preview_test;
using C = camera;

// Puts the test's own clock into the player stop's bound.
class PreviewWidgetTestAccess {
public:
    static void setStopClock(preview_widget& p, std::function<qint64()> clock)
    {
        p.m_stop_clock = std::move(clock);
    }
};

namespace {

constexpr int kWaitMs = 5000;   // a bound on waiting, never a measured time
constexpr int kSettleMs = 150;  // longer than the 50 ms delay of an opening

// The live preview with its shared state on a throw-away board.
struct Rig {
    TestRoot root;
    std::unique_ptr<sharing> s;
    std::unique_ptr<preview_widget> p;

    explicit Rig(const QHash<QString, int>& settings = {})
    {
        QSettings stored;
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            stored.setValue(it.key(), it.value());
        stored.sync();
        // The LED's two lines.
        root.writeFile("/sys/class/gpio_sw/PB8/data", "0");
        root.writeFile("/sys/class/gpio_sw/PB10/data", "0");
        s = std::make_unique<sharing>();
        p = std::make_unique<preview_widget>(nullptr, s.get());
        s->wifi_manager->m_wifiStatus = 0;
        // As after the first connection: no connection screen up.
        s->connection_screen_shown = false;
        s->startup_connection = false;
    }
    ~Rig()
    {
        p.reset();
        s.reset();
    }
    camera& cam() { return *s->cam; }

    // A camera of the model in the mode, on, with a card unless `card` is
    // false, recording or not.
    bool setCamera(const QString& model, const QString& mode, const QString& sub = QString(),
                   bool recording = false, bool card = true, bool on = true)
    {
        const bool hero4 = model.startsWith("GOPRO4");
        if (!setState(cam(), model, mode, sub, recording, cardEntries(hero4, card)))
            return false;
        A::set(cam(), C::TAP_CAMERA_POWER, on ? 1 : 0);
        cam().m_commserver_hero4->m_power_on_seen = hero4 && on;
        // The camera has been in this mode since its last status.
        s->check_gopro_mode_change();
        A::clearQueue(cam());
        return true;
    }

    // Shows the preview as the main window does, with a camera network
    // joined, and takes its connection screen away again (as when the
    // camera has answered): screens that are its child widgets can show.
    bool showPreview()
    {
        s->current_network_exists = true;
        p->show();
        if (!QTest::qWaitForWindowExposed(p.get()))
            return false;
        p->m_connection_ani_widget->blockSignals(true);
        p->m_connection_ani_widget->hide();
        p->m_connection_ani_widget->blockSignals(false);
        s->connection_screen_shown = false;
        return true;
    }

    // The screens on screen now, by name.
    QStringList shown() const
    {
        const preview_widget& w = *p;
        const QList<QPair<QString, const QWidget*>> screens = {
            {"playback", w.m_playback_thumbnail},
            {"mode menu", w.m_gopro_mode_widget},
            {"device menu", w.m_ombra_mode_widget},
            {"power menu", w.m_power_off_widget},
            {"power off", w.m_power_off_msg},
            {"charging", w.m_charge_mode_widget},
            {"lock", w.m_screen_lock_widget},
            {"unlock", w.m_screen_unlock_widget},
            {"connection", w.m_connection_ani_widget},
            {"HERO4 settings", w.m_hero4_setting},
            {"HERO4 quick settings", w.m_hero4_quick_setting},
            {"HERO3 settings", w.m_hero3_setting},
            {"HERO3 video quick settings", w.m_hero3_video_quick_setting},
            {"HERO3 quick settings", w.m_hero3_photo_quick_setting},
            {"device settings", w.m_ombra_setting},
        };
        QStringList out;
        for (const auto& screen : screens) {
            if (screen.second && !screen.second->isHidden())
                out << screen.first;
        }
        if (!w.ui->msg_label->isHidden())
            out << "notice";
        out.sort();
        return out;
    }

    // Waits for the screens on screen to be `expected` (screens open 50 ms
    // after the input that opens them, later on a busy machine), then lets
    // the event loop run past that delay and checks that no other screen
    // opened.  A notice may go meanwhile (it goes by itself): only a screen
    // too many fails.  `seen` gets what was on screen at a failure.
    bool settlesTo(QStringList expected, QStringList* seen) const
    {
        expected.sort();
        if (!QTest::qWaitFor([&] { return shown() == expected; }, kWaitMs)) {
            *seen = shown();
            return false;
        }
        QTest::qWait(kSettleMs);
        *seen = shown();
        for (const QString& screen : *seen) {
            if (!expected.contains(screen))
                return false;
        }
        return true;
    }

    void send(int type)
    {
        QEvent event{QEvent::Type(type)};
        QCoreApplication::sendEvent(p.get(), &event);
    }
    void key(int key, bool press)
    {
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(p.get(), &event);
    }
    void tap()
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(360, 240), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(360, 240), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(p.get(), &press);
        QCoreApplication::sendEvent(p.get(), &release);
    }

    // The recorded calls of "sync" and "poweroff", in order.
    QStringList powerOffCalls() const
    {
        QStringList out;
        for (const QStringList& call : root.toolCalls()) {
            if (call.value(0) == "sync" || call.value(0) == "poweroff")
                out << call.value(0);
        }
        return out;
    }

    // Starts the live picture: the renderer and the player exist and the
    // renderer is on screen.  The player listens on a free local port, where
    // nothing is sent.
    bool startLive(const QString& model = "GOPRO4 BLACK")
    {
        TestRoot::pointCamera({{80, freeTcpPort()}, {8080, freeTcpPort()}, {8554, freeUdpPort()}},
                              {{8554, freeUdpPort()}});
        if (!setCamera(model, "VIDEO", model.startsWith("GOPRO4") ? "Video" : QString()))
            return false;
        p->slot_start_show();
        return p->m_renderer && p->m_player && !p->m_renderer->isHidden();
    }
};

}  // namespace

class tst_preview_widget : public QObject {
    Q_OBJECT

private slots:
    void construction();
    void routing_data();
    void routing();
    void keys_data();
    void keys();
    void touchTogglesDisplay_data();
    void touchTogglesDisplay();
    void closingScreens_data();
    void closingScreens();
    void rendererRequests_data();
    void rendererRequests();
    void settingsFamiliesReleased();
    void sleepInterval_data();
    void sleepInterval();
    void modeLongPress_data();
    void modeLongPress();
    void chargeModeAndCountdown();
    void countdownExtension_data();
    void countdownExtension();
    void chargeCountdownEndsInPowerOff();
    void usbMarkerKeepsEverything();
    void emptyBatteryPowersOff_data();
    void emptyBatteryPowersOff();
    void powerMenuChoice();
    void wifiLost_data();
    void wifiLost();
    void lcdPauseAndResume_data();
    void lcdPauseAndResume();
    void abnormalNetwork_data();
    void abnormalNetwork();
    void wifiBackRestartsCamera();
    void reconnectRequest();
    void streamErrors_data();
    void streamErrors();
    void playerStopIsBounded();
    void cardSignal();
    void gallery_data();
    void gallery();
};

// Built as the main window builds it: every owned screen hidden, the
// timers stopped, the display hidden until the camera is known.
void tst_preview_widget::construction()
{
    Rig rig({{"/kv_player/lcd_sleep", 2}});
    preview_widget& p = *rig.p;
    QVERIFY(rig.shown().isEmpty());
    QVERIFY(!p.m_renderer && !p.m_player);
    QCOMPARE(p.size(), QSize(720, 480));
    QCOMPARE(p.m_sleep_mode_timer->interval(), 180000);
    QVERIFY(p.m_sleep_mode_timer->isSingleShot());
    QCOMPARE(p.m_charge_mode_timer->interval(), 10000);
    for (QTimer* t :
         {p.m_sleep_mode_led_timer, p.m_sleep_mode_timer, p.m_charge_mode_led_timer, p.m_charge_mode_timer})
        QVERIFY(!t->isActive());
    for (QWidget* w : {static_cast<QWidget*>(p.ui->black_bg), static_cast<QWidget*>(p.ui->status_label),
                       static_cast<QWidget*>(p.ui->gopro_mode2), static_cast<QWidget*>(p.ui->osd_bg_top),
                       static_cast<QWidget*>(p.ui->recording_info), static_cast<QWidget*>(p.ui->clock_bg),
                       static_cast<QWidget*>(p.ui->am_pm)})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    // The arrows stay in place, without pictures.
    QVERIFY(!p.ui->quick_menu_left->isHidden());
    QVERIFY(p.ui->quick_menu_left->styleSheet().contains("image: none"));
    QVERIFY(p.isHidden_gl_renderer());
}

// ---- which input opens which screen -------------------------------------------------------

void tst_preview_widget::routing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("card");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("open");  // a screen open before the action
    QTest::addColumn<QStringList>("expected");

    const QString h4 = "GOPRO4 BLACK";
    const QString h3 = "GOPRO3 BLACK";
    using L = QStringList;
    QTest::newRow("slide right: playback") << "slide right" << h4 << "VIDEO"
                                           << "Video" << false << true << true << "" << L{"playback"};
    QTest::newRow("left arrow: playback") << "left arrow" << h3 << "PHOTO"
                                          << "" << false << true << true << "" << L{"playback"};
    QTest::newRow("slide right without card: the notice")
        << "slide right" << h4 << "VIDEO"
        << "Video" << false << false << true << "" << L{"notice"};
    QTest::newRow("slide right while recording: nothing") << "slide right" << h4 << "VIDEO"
                                                          << "Video" << true << true << true << "" << L{};
    QTest::newRow("slide right, HERO4 asleep: nothing") << "slide right" << h4 << "VIDEO"
                                                        << "Video" << false << true << false << "" << L{};
    QTest::newRow("slide right, no camera: nothing") << "slide right"
                                                     << ""
                                                     << ""
                                                     << "" << false << true << true << "" << L{};
    QTest::newRow("slide left: mode menu") << "slide left" << h4 << "PHOTO"
                                           << "Single" << false << true << true << "" << L{"mode menu"};
    QTest::newRow("right arrow: mode menu") << "right arrow" << h3 << "VIDEO"
                                            << "" << false << true << true << "" << L{"mode menu"};
    QTest::newRow("slide left while recording: nothing") << "slide left" << h3 << "VIDEO"
                                                         << "" << true << true << true << "" << L{};
    QTest::newRow("slide left, HERO3 off: nothing") << "slide left" << h3 << "VIDEO"
                                                    << "" << false << true << false << "" << L{};
    QTest::newRow("slide left, mode unknown: nothing") << "slide left" << h4 << ""
                                                       << "" << false << true << true << "" << L{};
    QTest::newRow("slide down: device menu") << "slide down" << h4 << "VIDEO"
                                             << "Video" << true << true << true << "" << L{"device menu"};
    QTest::newRow("top arrow without camera: device menu")
        << "top arrow"
        << ""
        << ""
        << "" << false << false << false << "" << L{"device menu"};
    QTest::newRow("slide up HERO4 video: quick settings")
        << "slide up" << h4 << "VIDEO"
        << "Video" << false << true << true << "" << L{"HERO4 quick settings"};
    QTest::newRow("slide up HERO3 video: video quick settings")
        << "slide up" << h3 << "VIDEO"
        << "" << false << true << true << "" << L{"HERO3 video quick settings"};
    QTest::newRow("bottom arrow HERO3 burst: quick settings")
        << "bottom arrow" << h3 << "BURST"
        << "" << false << true << true << "" << L{"HERO3 quick settings"};
    QTest::newRow("slide up HERO3 White photo: nothing") << "slide up"
                                                         << "GOPRO3 WHITE"
                                                         << "PHOTO"
                                                         << "" << false << true << true << "" << L{};
    QTest::newRow("slide up HERO3 White burst: nothing") << "slide up"
                                                         << "GOPRO3 WHITE"
                                                         << "BURST"
                                                         << "" << false << true << true << "" << L{};
    QTest::newRow("slide up HERO3 White time lapse: quick settings")
        << "slide up"
        << "GOPRO3 WHITE"
        << "TIMELAPSE"
        << "" << false << true << true << "" << L{"HERO3 quick settings"};
    QTest::newRow("slide up HERO4 setting mode: settings")
        << "slide up" << h4 << "SETTING"
        << "" << false << true << true << "" << L{"HERO4 settings"};
    QTest::newRow("slide up HERO3 playback mode: settings")
        << "slide up" << h3 << "PLAYBACK"
        << "" << false << true << true << "" << L{"HERO3 settings"};
    QTest::newRow("slide up while recording: nothing") << "slide up" << h4 << "VIDEO"
                                                       << "Video" << true << true << true << "" << L{};
    QTest::newRow("back held: quick settings")
        << "back held" << h4 << "MULTISHOT"
        << "Burst" << false << true << true << "" << L{"HERO4 quick settings"};
    QTest::newRow("back held closes the device menu")
        << "back held" << h3 << "VIDEO"
        << "" << false << true << true << "device menu" << L{"HERO3 video quick settings"};
    QTest::newRow("shutter held: nothing") << "shutter held" << h4 << "VIDEO"
                                           << "Video" << false << true << true << "" << L{};
    QTest::newRow("mode held as an event: nothing") << "mode held" << h4 << "VIDEO"
                                                    << "Video" << false << true << true << "" << L{};
    QTest::newRow("slide right with the power menu open: swallowed")
        << "slide right" << h4 << "VIDEO"
        << "Video" << false << true << true << "power menu" << L{"power menu"};
    QTest::newRow("slide down with playback open: swallowed")
        << "slide down" << h4 << "VIDEO"
        << "Video" << false << true << true << "playback" << L{"playback"};
    QTest::newRow("slide left with the device menu open: allowed")
        << "slide left" << h4 << "VIDEO"
        << "Video" << false << true << true << "device menu" << L{"mode menu", "device menu"};
    QTest::newRow("slide left after a mode change closes the device menu")
        << "slide left, mode changed" << h4 << "VIDEO"
        << "Video" << false << true << true << "device menu" << L{"mode menu"};
    QTest::newRow("key D: device menu") << "D" << h4 << "VIDEO"
                                        << "Video" << false << true << true << "" << L{"device menu"};
    QTest::newRow("key A in playback mode: playback") << "A" << h4 << "PLAYBACK"
                                                      << "" << false << true << true << "" << L{"playback"};
    QTest::newRow("key A in setting mode: settings")
        << "A" << h3 << "SETTING"
        << "" << false << true << true << "" << L{"HERO3 settings"};
    QTest::newRow("key A in setting mode, camera off: nothing") << "A" << h3 << "SETTING"
                                                                << "" << false << true << false << "" << L{};
    QTest::newRow("keys ignored under the mode menu")
        << "D" << h4 << "VIDEO"
        << "Video" << false << true << true << "mode menu" << L{"mode menu"};
}

void tst_preview_widget::routing()
{
    QFETCH(QString, action);
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, sub);
    QFETCH(bool, recording);
    QFETCH(bool, card);
    QFETCH(bool, on);
    QFETCH(QString, open);
    QFETCH(QStringList, expected);
    Rig rig;
    QVERIFY(rig.setCamera(model, mode, sub, recording, card, on));
    preview_widget& p = *rig.p;
    if (open == "power menu")
        p.m_power_off_widget->show();
    else if (open == "playback")
        p.m_playback_thumbnail->show();
    else if (open == "device menu")
        p.m_ombra_mode_widget->show();
    else if (open == "mode menu")
        p.m_gopro_mode_widget->show();

    if (action.endsWith(", mode changed")) {
        // The camera reported another mode since the last status.
        rig.s->prev_gopro_mode_s.mode = "PHOTO";
        action.chop(QString(", mode changed").size());
    }
    if (action == "slide right")
        rig.send(input_events::kSlideRight);
    else if (action == "slide left")
        rig.send(input_events::kSlideLeft);
    else if (action == "slide up")
        rig.send(input_events::kSlideUp);
    else if (action == "slide down")
        rig.send(input_events::kSlideDown);
    else if (action == "back held")
        rig.send(input_events::kEscLongPressed);
    else if (action == "shutter held")
        rig.send(input_events::kShutterLongPressed);
    else if (action == "mode held")
        rig.send(input_events::kModeLongPressed);
    else if (action == "left arrow")
        p.ui->quick_menu_left->click();
    else if (action == "right arrow")
        p.ui->quick_menu_right->click();
    else if (action == "top arrow")
        p.ui->quick_menu_top->click();
    else if (action == "bottom arrow")
        p.ui->quick_menu_bottom->click();
    else if (action == "D")
        rig.key(Qt::Key_D, false);
    else if (action == "A")
        rig.key(Qt::Key_A, false);
    QStringList seen;
    QVERIFY2(rig.settlesTo(expected, &seen), qPrintable(seen.join(", ")));
    // Opening a screen queues nothing on the camera.
    QCOMPARE(A::queue(rig.cam()), QStringList());
}

// ---- the keys' camera commands ---------------------------------------------------------------

void tst_preview_widget::keys_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("card");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<QString>("keys");  // p: press, r: release, with the key letter
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<bool>("notice");

    const QString h4 = "GOPRO4 BLACK";
    using L = QStringList;
    QTest::newRow("shutter starts recording")
        << h4 << "VIDEO"
        << "Video" << false << true << false << "pA rA" << L{"OPERATION,START"} << false;
    QTest::newRow("shutter stops recording")
        << "GOPRO3+BLACK"
        << "VIDEO"
        << "" << true << true << false << "pA" << L{"OPERATION,STOP"} << false;
    QTest::newRow("shutter without card: the notice")
        << h4 << "PHOTO"
        << "Single" << false << false << false << "pA" << L{} << true;
    QTest::newRow("shutter in playback mode: nothing")
        << h4 << "PLAYBACK"
        << "" << false << true << false << "pA" << L{} << false;
    QTest::newRow("shutter with the clock: nothing, release closes it")
        << h4 << "VIDEO"
        << "Video" << false << true << true << "pA rA" << L{} << false;
    QTest::newRow("mode key: next mode")
        << h4 << "VIDEO"
        << "Video" << false << true << false << "pS rS" << L{"CAM-MODE,PHOTO"} << false;
    QTest::newRow("mode key on a HERO3 photo: next mode")
        << "GOPRO3 BLACK"
        << "PHOTO"
        << "" << false << true << false << "rS" << L{"CAM-MODE,BURST"} << false;
    QTest::newRow("mode key while a HERO4 records video: one tag")
        << h4 << "VIDEO"
        << "Video" << true << true << false << "rS rS rS" << L{"HIGHTLIGHT,TAG-HIGHLIGHT"} << true;
    QTest::newRow("mode key while a HERO4 records a time lapse video: nothing")
        << h4 << "VIDEO"
        << "Time Lapse Video" << true << true << false << "rS" << L{} << false;
    QTest::newRow("mode key while a HERO4 shoots a time lapse: nothing")
        << h4 << "MULTISHOT"
        << "Time Lapse" << true << true << false << "rS" << L{} << false;
    QTest::newRow("mode key while a HERO3 records: nothing")
        << "GOPRO3 BLACK"
        << "VIDEO"
        << "" << true << true << false << "rS" << L{} << false;
}

void tst_preview_widget::keys()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, sub);
    QFETCH(bool, recording);
    QFETCH(bool, card);
    QFETCH(bool, clock);
    QFETCH(QString, keys);
    QFETCH(QStringList, queued);
    QFETCH(bool, notice);
    Rig rig;
    QVERIFY(rig.setCamera(model, mode, sub, recording, card));
    rig.s->clock_widget_time_info_s.clock_shown = clock;
    for (const QString& k : keys.split(' ')) {
        const int key = k.at(1) == 'A' ? Qt::Key_A : k.at(1) == 'S' ? Qt::Key_S : Qt::Key_D;
        rig.key(key, k.at(0) == 'p');
    }
    QCOMPARE(A::queue(rig.cam()), queued);
    QCOMPARE(!rig.p->ui->msg_label->isHidden(), notice);
    QVERIFY(!rig.s->clock_widget_time_info_s.clock_shown);
    if (queued.value(0).startsWith("HIGHTLIGHT")) {
        // Tagged again only once the notice has gone.
        QVERIFY(!rig.s->tag_highlight_ready);
        QTRY_VERIFY_WITH_TIMEOUT(rig.p->ui->msg_label->isHidden(), kWaitMs);
        QVERIFY(rig.s->tag_highlight_ready);
        rig.key(Qt::Key_S, false);
        QCOMPARE(A::queue(rig.cam()).size(), 2);
    }
}

void tst_preview_widget::touchTogglesDisplay_data()
{
    QTest::addColumn<int>("osdSetting");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<bool>("menuOpen");
    QTest::addColumn<bool>("osdAfter");
    QTest::addColumn<bool>("clockAfter");

    QTest::newRow("tap toggles the display") << 1 << false << false << false << false;
    QTest::newRow("display always on") << 0 << false << false << true << false;
    QTest::newRow("tap closes the clock only") << 1 << true << false << true << false;
    QTest::newRow("tap with a quick menu open: nothing") << 1 << true << true << true << true;
}

void tst_preview_widget::touchTogglesDisplay()
{
    QFETCH(int, osdSetting);
    QFETCH(bool, clock);
    QFETCH(bool, menuOpen);
    QFETCH(bool, osdAfter);
    QFETCH(bool, clockAfter);
    Rig rig({{"/kv_player/osd", osdSetting}});
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    rig.s->clock_widget_time_info_s.clock_shown = clock;
    if (menuOpen)
        rig.p->m_ombra_mode_widget->show();
    rig.tap();
    QCOMPARE(rig.s->gl_renderer_s.osd_visible, osdAfter);
    QCOMPARE(rig.s->clock_widget_time_info_s.clock_shown, clockAfter);
    if (!menuOpen) {
        // The refresh that follows shows or hides the display's bands.
        QCOMPARE(!rig.p->ui->osd_bg_top->isHidden(), osdAfter);
        QVERIFY(!osdAfter || !rig.p->ui->recording_info->isHidden());
    }
    rig.tap();
    if (osdSetting != 0 && !menuOpen)
        QCOMPARE(rig.s->gl_renderer_s.osd_visible, clock ? false : true);
}

// ---- what follows when a screen closes ---------------------------------------------------------

void tst_preview_widget::closingScreens_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("expected");

    using L = QStringList;
    QTest::newRow("connection 0: nothing more") << "connection" << 0 << L{};
    QTest::newRow("connection 1: nothing more") << "connection" << 1 << L{};
    QTest::newRow("connection 2: the network list") << "connection" << 2 << L{"device settings"};
    QTest::newRow("playback: back to the picture") << "playback" << 0 << L{};
    QTest::newRow("HERO4 settings: released") << "HERO4 settings" << 0 << L{};
}

void tst_preview_widget::closingScreens()
{
    QFETCH(QString, screen);
    QFETCH(int, result);
    QFETCH(QStringList, expected);
    Rig rig;
    QVERIFY(rig.showPreview());
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    preview_widget& p = *rig.p;
    if (screen == "connection") {
        p.slot_show_connection_ani_widget();
        QVERIFY(rig.s->connection_screen_shown);
        p.m_connection_ani_widget->m_result = result;
        p.m_connection_ani_widget->hide();
        QVERIFY(!rig.s->connection_screen_shown);
        if (result == 2)
            QVERIFY(rig.s->wifi_list_requested);
    } else if (screen == "playback") {
        p.slot_show_playback_thumbnail();
        QVERIFY(rig.s->playback_play_video_Info_s.playback_active);
        p.m_playback_thumbnail->close();
        QVERIFY(!rig.s->playback_play_video_Info_s.playback_active);
        // The camera is asked for its stream again: a HERO4's stream
        // control starts.
        QVERIFY(!rig.cam().m_stream_stopped);
    } else {
        p.slot_show_gopro_setting();
        QVERIFY(p.m_hero4_setting);
        p.m_hero4_setting->close();
    }
    QStringList seen;
    QVERIFY2(rig.settlesTo(expected, &seen), qPrintable(seen.join(", ")));
}

// The renderer hides itself with a request code; the preview opens the
// screen the code names.
void tst_preview_widget::rendererRequests_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("notSupported");

    using L = QStringList;
    QTest::newRow("0 nothing") << 0 << L{} << false;
    QTest::newRow("1 no preview picture") << 1 << L{} << true;
    QTest::newRow("2 playback") << 2 << L{"playback"} << false;
    QTest::newRow("3 camera settings") << 3 << L{"HERO4 settings"} << false;
    QTest::newRow("4 quick settings") << 4 << L{"HERO4 quick settings"} << false;
    QTest::newRow("5 network list") << 5 << L{"device settings"} << false;
    QTest::newRow("6 device settings") << 6 << L{"device settings"} << false;
    QTest::newRow("7 lock") << 7 << L{"lock"} << false;
    QTest::newRow("8 unlock") << 8 << L{"unlock"} << false;
    QTest::newRow("9 power menu") << 9 << L{"power menu"} << false;
    QTest::newRow("10 power off") << 10 << L{"power off"} << false;
    QTest::newRow("11 refresh") << 11 << L{} << false;
}

void tst_preview_widget::rendererRequests()
{
    QFETCH(int, code);
    QFETCH(QStringList, expected);
    QFETCH(bool, notSupported);
    Rig rig;
    QVERIFY(rig.startLive());
    preview_widget& p = *rig.p;
    // The lock screens' own time-outs are not what this is about: held, so
    // that a stall cannot close them before the test looks.
    for (tap_screen* screen : {static_cast<tap_screen*>(p.m_screen_lock_widget),
                               static_cast<tap_screen*>(p.m_screen_unlock_widget)})
        screen->m_auto_close_timer->setInterval(3600 * 1000);
    QVERIFY(rig.s->renderer_starting);
    p.m_renderer->m_next_scene = code;
    p.m_renderer->hide_renderer_widget();
    QVERIFY(p.m_renderer->isHidden());
    QStringList seen;
    QVERIFY2(rig.settlesTo(expected, &seen), qPrintable(seen.join(", ")));
    QCOMPARE(!p.ui->status_label->isHidden(), notSupported);
    if (code == 5 || code == 6)
        QCOMPARE(rig.s->wifi_list_requested, code == 5);
}

// A settings screen is made on first use, released as a family when one of
// them closes, and every reference goes with it.
void tst_preview_widget::settingsFamiliesReleased()
{
    Rig rig;
    QVERIFY(rig.showPreview());
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    preview_widget& p = *rig.p;
    p.slot_show_quick_gopro_setting();
    QVERIFY(p.m_hero4_quick_setting && !p.m_hero4_quick_setting->isHidden());
    QCOMPARE(rig.s->m_current_mode, QString("VIDEO"));
    QCOMPARE(rig.s->m_current_sub_mode, QString("Video"));
    p.m_hero4_quick_setting->hide();
    p.slot_show_gopro_setting();
    QPointer<QWidget> settings = p.m_hero4_setting;
    QVERIFY(settings);
    settings->hide();
    QTRY_VERIFY_WITH_TIMEOUT(!settings, kWaitMs);
    QVERIFY(!p.m_hero4_setting && !p.m_hero4_quick_setting);

    QVERIFY(rig.setCamera("GOPRO3 BLACK", "PHOTO"));
    p.slot_show_quick_gopro_setting();
    QVERIFY(p.m_hero3_photo_quick_setting);
    p.slot_show_ombra_setting();
    QVERIFY(p.m_ombra_setting);
    QVERIFY(p.is_open_other_window());
    p.m_ombra_setting->hide();
    QTRY_VERIFY_WITH_TIMEOUT(!p.m_ombra_setting, kWaitMs);
    // The destruction of any settings screen clears every reference.
    QVERIFY(!p.m_hero3_photo_quick_setting);
}

// ---- timers ------------------------------------------------------------------------------------

void tst_preview_widget::sleepInterval_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("testSwitch");
    QTest::addColumn<int>("interval");

    QTest::newRow("0: 1 minute") << 0 << false << 60000;
    QTest::newRow("0 with the test switch: 10 s") << 0 << true << 10000;
    QTest::newRow("1: 2 minutes") << 1 << false << 120000;
    QTest::newRow("2: 3 minutes") << 2 << false << 180000;
    QTest::newRow("3: dim after 1 minute") << 3 << false << 60000;
    QTest::newRow("3 ignores the test switch") << 3 << true << 60000;
    // A stored value outside 0 to 3 would give a timer of 0 ms, and the
    // display would sleep after every key: the default applies.
    QTest::newRow("4: the default") << 4 << false << 60000;
    QTest::newRow("-1: the default") << -1 << false << 60000;
    QTest::newRow("99 with the test switch: the default") << 99 << true << 10000;
}

void tst_preview_widget::sleepInterval()
{
    QFETCH(int, setting);
    QFETCH(bool, testSwitch);
    QFETCH(int, interval);
    Rig rig({{"/kv_player/lcd_sleep", setting}});
    if (testSwitch)
        QVERIFY(rig.root.writeFile("/mnt/disk1/test_sleep_10s", ""));
    preview_widget& p = *rig.p;
    p.m_charge_mode_timer->start();
    p.restart_sleep_mode_timer();
    QVERIFY(p.m_sleep_mode_timer->isActive());
    QVERIFY(!p.m_charge_mode_timer->isActive());
    QCOMPARE(p.m_sleep_mode_timer->interval(), interval);
    p.restart_charge_mode_timer();
    QVERIFY(!p.m_sleep_mode_timer->isActive());
}

// ---- power ---------------------------------------------------------------------------------------

void tst_preview_widget::modeLongPress_data()
{
    QTest::addColumn<bool>("charging");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("expected");

    QTest::newRow("camera known: the power menu") << false << "GOPRO4 BLACK"
                                                  << "power menu";
    QTest::newRow("no camera: power off") << false << ""
                                          << "power off";
    QTest::newRow("charging: power off") << true << "GOPRO3 BLACK"
                                         << "power off";
}

void tst_preview_widget::modeLongPress()
{
    QFETCH(bool, charging);
    QFETCH(QString, model);
    QFETCH(QString, expected);
    Rig rig;
    QVERIFY(rig.setCamera(model, model.isEmpty() ? "" : "VIDEO"));
    rig.s->charge_mode = charging;
    rig.s->clock_widget_time_info_s.clock_shown = true;
    rig.s->gl_renderer_s.osd_visible = false;
    rig.p->m_gopro_mode_widget->show();
    rig.p->slot_mode_long_pressed();
    QCOMPARE(rig.shown(), QStringList{expected});
    QVERIFY(rig.s->gl_renderer_s.osd_visible && !rig.s->clock_widget_time_info_s.clock_shown);
    if (expected == "power off")
        QTRY_COMPARE_WITH_TIMEOUT(rig.powerOffCalls(), (QStringList{"sync", "poweroff"}), kWaitMs);
    else
        QVERIFY(rig.powerOffCalls().isEmpty());
}

// USB power in: charge mode with the charging screen and a countdown of
// 90 s; a second report leaves the countdown alone; USB power out ends it.
void tst_preview_widget::chargeModeAndCountdown()
{
    Rig rig;
    preview_widget& p = *rig.p;
    sharing& s = *rig.s;
    QSignalSpy awake(&p, &preview_widget::sig_charge_mode_lcd_awake);
    p.m_sleep_mode_led_timer->start();
    p.m_sleep_mode_timer->start();
    p.slot_usb_state('1');
    QVERIFY(s.charge_mode);
    QCOMPARE(awake.count(), 1);
    QCOMPARE(rig.shown(), QStringList{"charging"});
    QVERIFY(!p.m_sleep_mode_led_timer->isActive() && !p.m_sleep_mode_timer->isActive());
    QVERIFY(s.charge_poweroff_timer->isActive());
    QVERIFY(s.ombra_battery_timer->isActive());
    QCOMPARE(s.charge_poweroff_seconds, 90);
    QCOMPARE(QVector<int>(s.charge_poweroff_digits, s.charge_poweroff_digits + 4),
             (QVector<int>{0, 1, 3, 0}));
    // The LED shows the link: the first colour while associated.
    QCOMPARE(led(rig.root), 1);

    for (int i = 0; i < 10; ++i)
        p.slot_ombra_charge_poweroff_timer();
    QCOMPARE(s.charge_poweroff_seconds, 80);
    QCOMPARE(QVector<int>(s.charge_poweroff_digits, s.charge_poweroff_digits + 4),
             (QVector<int>{0, 1, 2, 1}));

    // USB power reported again: the countdown neither restarts nor resets.
    p.slot_usb_state('1');
    QCOMPARE(s.charge_poweroff_seconds, 80);
    QCOMPARE(QVector<int>(s.charge_poweroff_digits, s.charge_poweroff_digits + 4),
             (QVector<int>{0, 1, 2, 1}));
    // So does the charging screen shown once more for a playing video.
    p.slot_show_charge_mode_widget();
    QCOMPARE(s.charge_poweroff_seconds, 80);

    p.slot_usb_state('0');
    QVERIFY(!s.charge_mode);
    QVERIFY(rig.shown().isEmpty());
    QVERIFY(!s.charge_poweroff_timer->isActive());
    QVERIFY(!s.ombra_battery_timer->isActive());
    QVERIFY(p.m_sleep_mode_timer->isActive());
    QVERIFY(rig.powerOffCalls().isEmpty());
}

void tst_preview_widget::countdownExtension_data()
{
    QTest::addColumn<QList<int>>(
        "changesAt");  // seconds left when an entry appears (negative: goes) on the storage
    QTest::addColumn<int>("ticksToPowerOff");

    QTest::newRow("no change: 91 ticks") << QList<int>{} << 91;
    QTest::newRow("change with 31 s left, undone at 30 s: nothing") << QList<int>{31, -30} << 91;
    QTest::newRow("change with 31 s left, kept: 30 s more at 30 s") << QList<int>{31} << 121;
    QTest::newRow("change with 30 s left: 30 s more, once") << QList<int>{30} << 121;
    QTest::newRow("change at 45 s, seen at 30 s: 30 s more") << QList<int>{45} << 121;
    QTest::newRow("two changes: one extension") << QList<int>{30, 10} << 121;
}

void tst_preview_widget::countdownExtension()
{
    QFETCH(QList<int>, changesAt);
    QFETCH(int, ticksToPowerOff);
    Rig rig;
    preview_widget& p = *rig.p;
    sharing& s = *rig.s;
    p.slot_usb_state('1');
    int ticks = 0;
    int files = 0;
    while (!rig.shown().contains("power off") && ticks < 400) {
        if (changesAt.contains(s.charge_poweroff_seconds))
            QVERIFY(rig.root.writeFile(QString("/mnt/disk1/file%1").arg(++files), "x"));
        if (changesAt.contains(-s.charge_poweroff_seconds))
            QVERIFY(QFile::remove(rig.root.path(QString("/mnt/disk1/file%1").arg(files--))));
        p.slot_ombra_charge_poweroff_timer();
        ++ticks;
    }
    QCOMPARE(ticks, ticksToPowerOff);
    QVERIFY(!s.charge_poweroff_timer->isActive());
}

// The end of the countdown shows the power-off picture, which powers the
// device off through "sync" and "poweroff".
void tst_preview_widget::chargeCountdownEndsInPowerOff()
{
    Rig rig;
    rig.p->slot_usb_state('1');
    rig.s->charge_poweroff_seconds = 1;
    rig.p->slot_ombra_charge_poweroff_timer();
    QVERIFY(rig.powerOffCalls().isEmpty());
    rig.p->slot_ombra_charge_poweroff_timer();
    QVERIFY(rig.shown().contains("power off"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.powerOffCalls(), (QStringList{"sync", "poweroff"}), kWaitMs);
}

// While "/mnt/disk1/no_usb_pwroff" exists USB changes are ignored, the LED
// included.
void tst_preview_widget::usbMarkerKeepsEverything()
{
    Rig rig;
    QVERIFY(rig.root.writeFile("/mnt/disk1/no_usb_pwroff", ""));
    rig.s->gpio->set_gpio_2color_led(3);
    rig.p->slot_usb_state('1');
    QVERIFY(!rig.s->charge_mode);
    QVERIFY(rig.shown().isEmpty());
    QVERIFY(!rig.s->charge_poweroff_timer->isActive());
    rig.s->charge_mode = true;
    rig.p->slot_usb_state('0');
    QVERIFY(rig.s->charge_mode);
    QCOMPARE(led(rig.root), 3);
}

void tst_preview_widget::emptyBatteryPowersOff_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("battery report") << "battery";
    QTest::newRow("unplugged with an empty battery") << "unplug";
}

void tst_preview_widget::emptyBatteryPowersOff()
{
    QFETCH(QString, path);
    Rig rig;
    QVERIFY(rig.startLive());
    preview_widget& p = *rig.p;
    if (path == "battery") {
        p.slot_lradc_state_change(-1);
    } else {
        p.slot_usb_state('1');
        rig.s->lradc->level = -1;
        p.slot_usb_state('0');
        QVERIFY(p.m_sleep_mode_timer->isActive());
    }
    QCOMPARE(rig.s->ombra_battery, -1);
    QVERIFY(p.m_renderer->isHidden());
    QVERIFY(rig.s->renderer_hidden);
    QVERIFY(!p.m_player->isPlaying());
    QVERIFY(rig.shown().contains("power off"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.powerOffCalls(), (QStringList{"sync", "poweroff"}), kWaitMs);
}

// The power menu's choice, made with its keys: D goes back to the picture;
// A on the focused remote's button shows the power-off picture and powers
// the remote off.
void tst_preview_widget::powerMenuChoice()
{
    Rig rig;
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    power_off_widget* menu = rig.p->m_power_off_widget;
    rig.p->slot_show_power_off_widget();
    QVERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_D);
    QVERIFY(menu->isHidden());
    QCOMPARE(menu->m_result, 0);
    QVERIFY(!rig.shown().contains("power off"));
    QVERIFY(rig.powerOffCalls().isEmpty());
    rig.p->slot_show_power_off_widget();
    QVERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_A);
    QVERIFY(menu->isHidden());
    QCOMPARE(menu->m_result, 1);
    QVERIFY(rig.shown().contains("power off"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.powerOffCalls(), (QStringList{"sync", "poweroff"}), kWaitMs);
}

// ---- the Wi-Fi link -------------------------------------------------------------------------------

void tst_preview_widget::wifiLost_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("startup");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("asksNetwork");  // wpa_cli list for a reconnection

    QTest::newRow("another code: nothing") << 7 << false << "" << false;
    QTest::newRow("first connection: left to the connection screen") << 99 << true << "" << false;
    QTest::newRow("lost: reconnection asked") << 99 << false << "" << true;
    QTest::newRow("lost while charging: deferred") << 99 << false << "charging" << false;
    QTest::newRow("lost while typing a password: left alone") << 99 << false << "keyboard" << false;
    QTest::newRow("lost while the settings connect: left alone")
        << 99 << false << "settings connection" << false;
}

void tst_preview_widget::wifiLost()
{
    QFETCH(int, code);
    QFETCH(bool, startup);
    QFETCH(QString, situation);
    QFETCH(bool, asksNetwork);
    Rig rig;
    QVERIFY(rig.startLive());
    preview_widget& p = *rig.p;
    sharing& s = *rig.s;
    s.startup_connection = startup;
    s.target_ssid = "CAM-NET";
    if (situation == "charging") {
        p.m_charge_mode_widget->show();
    } else if (situation == "keyboard" || situation == "settings connection") {
        QVERIFY(rig.showPreview());
        p.slot_show_ombra_setting();
        QVERIFY(p.m_ombra_setting);
        if (situation == "keyboard")
            p.m_ombra_setting->m_wifi_network->m_virtualKeyboard->show();
        else
            p.m_ombra_setting->m_connection_ani_widget->show();
    }
    rig.root.clearToolCalls();
    rig.s->wifi_manager->m_wifiStatus = -1;
    p.slot_onChangeWifiStatus(code);

    if (code != 99 || startup) {
        // The renderer and the player are left as they were.
        QVERIFY(!p.m_renderer->isHidden());
        QVERIFY(p.m_player->isPlaying());
        QVERIFY(!s.reconnect_requested);
        return;
    }
    QVERIFY(p.m_renderer->isHidden());
    QVERIFY(s.renderer_hidden);
    QVERIFY(!p.m_player->isPlaying());
    QCOMPARE(s.gl_renderer_s.gl_menu, 0);
    QCOMPARE(rig.cam().getCurrentModel(), QString("X"));  // the status is forgotten
    QCOMPARE(s.reconnect_requested, asksNetwork);
    QCOMPARE(s.wifi_disconnect_ready, situation == "charging");
    bool listed = false;
    for (const QStringList& call : rig.root.toolCalls("wpa_cli"))
        listed = listed || call.contains("list");
    QTRY_VERIFY_WITH_TIMEOUT(
        !asksNetwork ||
            [&] {
                for (const QStringList& call : rig.root.toolCalls("wpa_cli"))
                    if (call.contains("list"))
                        return true;
                return false;
            }(),
        kWaitMs);
    if (!asksNetwork)
        QVERIFY(!listed);
    if (situation == "charging") {
        // The deferred loss is handled when the charging screen closes.
        p.m_charge_mode_widget->hide();
        p.slot_hide_charge_mode_widget();
        QVERIFY(!s.wifi_disconnect_ready);
        QVERIFY(s.reconnect_requested);
    }
}

// The link back: the player is stopped, the camera woken and its link
// started again from its first request.
// The display goes to sleep: the live picture pauses (a HERO4 camera also
// stops sending; a second pause changes nothing); it wakes: the picture
// plays on (a HERO4 sends again) when the camera can give it: a HERO4 seen
// awake, a HERO3-family camera not reported off.
void tst_preview_widget::lcdPauseAndResume_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("camera");  // the camera's state at the wake
    QTest::addColumn<bool>("resumes");
    QTest::newRow("HERO4 Black") << "GOPRO4 BLACK"
                                 << "" << true;
    QTest::newRow("HERO4 Silver") << "GOPRO4 SILVER"
                                  << "" << true;
    QTest::newRow("HERO4 Session") << "GOPRO4 SESSION"
                                   << "" << true;
    QTest::newRow("HERO3+ Black") << "GOPRO3+BLACK"
                                  << "" << true;
    QTest::newRow("HERO3 Black") << "GOPRO3 BLACK"
                                 << "" << true;
    QTest::newRow("HERO3 White") << "GOPRO3 WHITE"
                                 << "" << true;
    QTest::newRow("HERO4 not seen awake") << "GOPRO4 BLACK"
                                          << "asleep" << false;
    QTest::newRow("HERO3+ Black off") << "GOPRO3+BLACK"
                                      << "off" << false;
}

void tst_preview_widget::lcdPauseAndResume()
{
    QFETCH(QString, model);
    QFETCH(QString, camera);
    QFETCH(bool, resumes);
    Rig rig;
    QVERIFY(rig.startLive(model));
    preview_widget& p = *rig.p;
    const bool hero4 = model.startsWith("GOPRO4");
    QVERIFY(p.m_player->isPlaying());
    QVERIFY(!p.m_player->isPaused());
    QVERIFY(!rig.cam().m_stream_stopped);

    p.stop_gl_renderer();
    QVERIFY(p.m_player->isPlaying());
    QVERIFY(p.m_player->isPaused());
    QCOMPARE(rig.cam().m_stream_stopped, hero4);
    QVERIFY(!p.m_renderer->isHidden());
    p.stop_gl_renderer();
    QVERIFY(p.m_player->isPaused());

    if (camera == "asleep")
        rig.cam().m_commserver_hero4->m_power_on_seen = false;
    else if (camera == "off")
        A::set(rig.cam(), C::TAP_CAMERA_POWER, 0);
    p.start_gl_renderer();
    QVERIFY(p.m_player->isPlaying());
    QCOMPARE(p.m_player->isPaused(), !resumes);
    QCOMPARE(rig.cam().m_stream_stopped, hero4 && !resumes);
    QVERIFY(!p.m_renderer->isHidden());
    // Awake and playing: a second wake changes nothing.
    if (resumes) {
        p.start_gl_renderer();
        QVERIFY(!p.m_player->isPaused());
    }
}

// A camera that stops answering: one request stays outstanding on the
// HERO3 link and the next 34 find it busy, and the link says so.  While
// associated, the preview remembers the network it is on and drops the
// association; when the station confirms the loss, the preview joins the
// same network again at once (no network list asked), with the connection
// screen.  Without an association the report changes nothing.
void tst_preview_widget::abnormalNetwork_data()
{
    QTest::addColumn<bool>("associated");
    QTest::newRow("associated: rejoined") << true;
    QTest::newRow("not associated: nothing") << false;
}

void tst_preview_widget::abnormalNetwork()
{
    QFETCH(bool, associated);
    Rig rig;
    QVERIFY(rig.startLive());
    sharing& s = *rig.s;
    s.target_ssid = "CAM-NET";
    // The station reports the association gone once asked to drop it.
    rig.root.setToolResponder("wpa_cli",
                              "for a in \"$@\"; do\n  if [ \"$a\" = status ]; then\n"
                              "    printf 'wpa_state=DISCONNECTED\\n'\n  fi\ndone\n");
    if (!associated)
        s.wifi_manager->m_wifiStatus = -1;
    commserver_hero3* link = rig.cam().m_commserver;
    QTRY_VERIFY_WITH_TIMEOUT(!link->isBusy(), kWaitMs);
    QCOMPARE(link->busyCount(), 0);
    QSignalSpy failed(link, &commserver_hero3::sig_failedcommunication);
    rig.root.clearToolCalls();
    const QString command = "http://10.5.5.9/camera/CM?t=demo-pass&p=%01";
    link->processhttpcomm(command);
    QVERIFY(link->isBusy());
    for (int i = 0; i < commserver_hero3::kBusyLimit; ++i)
        link->processhttpcomm(command);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!s.abnormal_network);
    link->processhttpcomm(command);
    QCOMPARE(failed.count(), 1);

    if (!associated) {
        QVERIFY(!s.abnormal_network);
        QVERIFY(s.abnormal_network_ssid.isEmpty());
        QCOMPARE(s.wifi_manager->m_wifiStatus, -1);
        QVERIFY(!s.reconnect_mode);
        return;
    }
    QVERIFY(s.abnormal_network);
    QCOMPARE(s.abnormal_network_ssid, QString("CAM-NET"));
    // Meanwhile the preview goes on elsewhere: the rejoin is to the network
    // remembered at the report.
    s.target_ssid = "CAM-OTHER";
    QTRY_VERIFY_WITH_TIMEOUT(s.reconnect_mode, kWaitMs);
    QVERIFY(!s.abnormal_network);
    QCOMPARE(s.target_ssid, QString("CAM-NET"));
    QCOMPARE(s.wifi_manager->m_ssid, QString("CAM-NET"));
    QVERIFY(rig.shown().contains("connection"));
    QVERIFY(rig.p->m_renderer->isHidden());
    bool disconnected = false;
    bool listed = false;
    for (const QStringList& call : rig.root.toolCalls("wpa_cli")) {
        disconnected = disconnected || call.contains("disconnect");
        listed = listed || call.contains("list");
    }
    QVERIFY(disconnected);
    QVERIFY(!listed);
    QVERIFY(!s.reconnect_requested);
}

void tst_preview_widget::wifiBackRestartsCamera()
{
    Rig rig;
    QVERIFY(rig.startLive());
    preview_widget& p = *rig.p;
    p.m_msg_popup->show();
    p.ui->black_bg->show();
    p.m_averr_cnt = 3;
    rig.s->wifi_manager->m_wifiStatus = 0;
    p.slot_onChangeWifiStatus(99);
    QCOMPARE(p.m_averr_cnt, 0);
    QVERIFY(p.m_msg_popup->isHidden());
    QVERIFY(p.ui->black_bg->isHidden());
    QVERIFY(!p.m_player->isPlaying());
    // Starting again from the first request forgets the status.
    QCOMPARE(rig.cam().getCurrentModel(), QString("X"));
}

void tst_preview_widget::reconnectRequest()
{
    Rig rig;
    preview_widget& p = *rig.p;
    rig.s->target_ssid = "CAM-NET";
    rig.s->stream_error_reconnect = false;
    p.m_power_off_widget->show();
    p.slot_ready_reconnect_wifi_network();
    QCOMPARE(rig.s->wifi_manager->m_ssid, QString("CAM-NET"));
    QVERIFY(rig.s->reconnect_mode);
    QVERIFY(rig.s->connection_screen_shown);
    QCOMPARE(rig.shown(), QStringList{"connection"});

    // After repeated stream errors the user chooses the network again.
    Rig again;
    again.s->stream_error_reconnect = true;
    again.p->slot_ready_reconnect_wifi_network();
    QVERIFY(!again.s->stream_error_reconnect);
    QVERIFY(again.s->wifi_list_requested);
    QCOMPARE(again.shown(), QStringList{"device settings"});
}

// ---- stream errors ------------------------------------------------------------------------------------

void tst_preview_widget::streamErrors_data()
{
    QTest::addColumn<QString>("sequence");  // error codes, and L for the media loaded
    QTest::addColumn<int>("resets");
    QTest::addColumn<bool>("reconnect");
    QTest::addColumn<int>("count");

    QTest::newRow("four 13: four resets") << "13 13 13 13" << 4 << false << 4;
    QTest::newRow("fifth 13: reconnect") << "13 13 13 13 13" << 4 << true << 5;
    QTest::newRow("1 to 4 count too") << "1 2 3 4 1" << 4 << true << 5;
    QTest::newRow("loaded media starts again") << "13 13 13 L 13 13 13 13" << 7 << false << 4;
    QTest::newRow("14: reset, not counted") << "14 14 14 14 14 14" << 6 << false << 0;
    QTest::newRow("15: reconnect at once") << "15" << 0 << true << 0;
    QTest::newRow("5 to 12: ignored") << "5 6 7 8 9 10 11 12" << 0 << false << 0;
}

void tst_preview_widget::streamErrors()
{
    QFETCH(QString, sequence);
    QFETCH(int, resets);
    QFETCH(bool, reconnect);
    QFETCH(int, count);
    Rig rig;
    QVERIFY(rig.startLive());
    preview_widget& p = *rig.p;
    // Only the errors given here reach the preview (a reset that follows
    // another at once can itself fail while the earlier opening still
    // holds the port).
    QObject::disconnect(p.m_player, &QtAV::AVPlayer::error, &p, &preview_widget::slot_error);
    // Each reset reopens the stream: the player reports it loading again.
    QSignalSpy status(p.m_player, &QtAV::AVPlayer::mediaStatusChanged);
    QTest::qWait(50);
    status.clear();
    rig.root.clearToolCalls();
    for (const QString& item : sequence.split(' ')) {
        if (item == "L")
            p.slot_mediaStatusChanged(QtAV::MediaStatus::LoadedMedia);
        else
            p.slot_error(QtAV::AVError(item.toInt(), "test"));
        // A reset reports its new opening from the event loop.
        QTest::qWait(30);
    }
    int loading = 0;
    for (const QList<QVariant>& args : status)
        loading += args.at(0).value<QtAV::MediaStatus>() == QtAV::MediaStatus::LoadingMedia;
    QCOMPARE(loading, resets);
    QCOMPARE(p.m_averr_cnt, count);
    QCOMPARE(rig.s->stream_error_reconnect, reconnect);
    if (reconnect) {
        QVERIFY(!rig.s->renderer_starting);
        QTRY_VERIFY_WITH_TIMEOUT(
            rig.root.toolCalls("wpa_cli").contains(QStringList{"-i", "wlan0", "disconnect"}) ||
                [&] {
                    for (const QStringList& c : rig.root.toolCalls("wpa_cli"))
                        if (c.contains("disconnect"))
                            return true;
                    return false;
                }(),
            kWaitMs);
    } else {
        QVERIFY(rig.s->renderer_starting);
    }
}

// The synchronous stop waits for the player's stopped(int), but never
// longer than its bound, and not at all when the player does not play.
// The bound is reached by the stop's clock; where a stall of the machine
// could decide, the test's own clock does.
void tst_preview_widget::playerStopIsBounded()
{
    Rig rig;
    QVERIFY(rig.startLive());
    preview_widget& p = *rig.p;

    // The test's clock hands out `script` one read at a time, then stands
    // at `now`.  A wait the player does not end within kRescueMs of real
    // time is ended by moving the clock far on: the test counts that as a
    // failure rather than hang.
    constexpr int kRescueMs = 30000;
    qint64 now = 1000000;
    QList<qint64> script;
    int reads = 0;
    bool rescued = false;
    PreviewWidgetTestAccess::setStopClock(p, [&] {
        ++reads;
        return script.isEmpty() ? now : script.takeFirst();
    });
    QTimer rescue;
    rescue.setSingleShot(true);
    rescue.setInterval(kRescueMs);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        rescued = true;
        script.clear();
        now += 1000 * kRescueMs;
    });
    const auto stopForCharging = [&] {
        rescue.start();
        p.slot_start_charge_mode();
        rescue.stop();
    };

    // A player that plays and says it stopped: the wait ends with it (the
    // clock stands still, only the player can end it).
    stopForCharging();
    QVERIFY(!p.m_player->isPlaying());
    QVERIFY(!rescued);

    // A player that does not play: no wait at all.
    reads = 0;
    stopForCharging();
    QCOMPARE(reads, 0);
    QVERIFY(!rescued);

    // A player that never says it stopped: the wait ends at the bound.
    const auto playSilently = [&] {
        p.slot_usb_state('0');
        p.m_player->play("udp://10.5.5.9:8554");
        return p.m_player->isPlaying();
    };
    // By the stop's clock: a millisecond short of the bound it waits on,
    // at the bound it ends, whenever the bound timer comes.
    QVERIFY(playSilently());
    reads = 0;
    script = {now, now + preview_widget::kStopWaitMs - 1, now + preview_widget::kStopWaitMs};
    now += 10 * preview_widget::kStopWaitMs;
    p.m_player->blockSignals(true);
    stopForCharging();
    p.m_player->blockSignals(false);
    QVERIFY(!p.m_player->isPlaying());
    QVERIFY(!rescued);
    QCOMPARE(reads, 3);

    // By the program's own clock, on the real time: not before the bound,
    // and not for ever (a stall only lengthens the wait).
    PreviewWidgetTestAccess::setStopClock(p, {});
    QVERIFY(playSilently());
    QElapsedTimer timer;
    timer.start();
    p.m_player->blockSignals(true);
    p.slot_start_charge_mode();
    const qint64 waited = timer.elapsed();
    p.m_player->blockSignals(false);
    QVERIFY(!p.m_player->isPlaying());
    QVERIFY2(waited >= preview_widget::kStopWaitMs - 50 && waited < preview_widget::kStopWaitMs + kRescueMs,
             qPrintable(QString::number(waited)));
}

// The card check runs with every camera status and tells the playback
// screen.
void tst_preview_widget::cardSignal()
{
    Rig rig;
    QSignalSpy card(rig.p.get(), &preview_widget::sig_sd_status_is_changed);
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    A::set(rig.cam(), C::TAP_VIDEO_COUNT, 3);
    rig.p->slot_cam_status_changed();
    QCOMPARE(card.count(), 1);
    QCOMPARE(card.at(0).at(0).toInt(), 1);
    rig.p->slot_cam_status_changed();
    QCOMPARE(card.count(), 1);
    for (int index :
         {C::TAP_REMAINING_VIDEO, C::TAP_VIDEO_COUNT, C::TAP_REMAINING_PHOTOS, C::TAP_PHOTO_COUNT})
        A::set(rig.cam(), index, 0);
    A::set(rig.cam(), C::TAP_CARD_STATE, 2);
    rig.p->slot_cam_status_changed();
    QCOMPARE(card.count(), 2);
    QCOMPARE(card.at(1).at(0).toInt(), 0);
    QCOMPARE(rig.p->ui->recording_info->text(), QString("No Card"));
}

// ---- the preview's own display, in the gallery ---------------------------------------------------------

void tst_preview_widget::gallery_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("topText");  // "-": hidden

    const Entries h4 = {{C::TAP_CARD_STATE, 0},
                        {C::TAP_BATTERY, 2},
                        {C::TAP_REMAINING_VIDEO, 95},
                        {C::TAP_VIDEO_COUNT, 3},
                        {C::TAP_REMAINING_PHOTOS, 1520},
                        {C::TAP_PHOTO_COUNT, 41},
                        {C::TAP_REC_TIME_TOTAL, 754},
                        {C::TAP_STATUS_49, 4},
                        {C::TAP_VIDEO_RESOLUTION, 9},
                        {C::TAP_VIDEO_FPS, 8},
                        {C::TAP_VIDEO_FOV, 0}};
    const Entries h3 = {{C::TAP_CARD_ERROR, 0},
                        {C::TAP_BATTERY, 3},
                        {C::TAP_REMAINING_VIDEO, 95},
                        {C::TAP_VIDEO_COUNT, 3},
                        {C::TAP_REMAINING_PHOTOS, 1520},
                        {C::TAP_PHOTO_COUNT, 41},
                        {C::TAP_REC_TIME_BYTE12, 0},
                        {C::TAP_REC_TIME_MINUTES, 12},
                        {C::TAP_REC_TIME_SECONDS, 34},
                        {C::TAP_PHOTO_RESOLUTION, 5},
                        {C::TAP_MULTI_TIMELAPSE_INTERVAL, 0},
                        {C::TAP_HERO3_PROTUNE, 0},
                        {C::TAP_VIDEO_FOV, 0},
                        {C::TAP_MULTI_BURST_RATE, 0}};
    QTest::newRow("hero4-video") << "GOPRO4 BLACK"
                                 << "VIDEO"
                                 << "Video" << false << h4 << ""
                                 << "00:00:00 | 01:35";
    QTest::newRow("hero4-video-recording") << "GOPRO4 BLACK"
                                           << "VIDEO"
                                           << "Video" << true << h4 << ""
                                           << "00:12:34 | 01:35";
    QTest::newRow("hero4-photo-night") << "GOPRO4 SILVER"
                                       << "PHOTO"
                                       << "Night" << false << h4 << ""
                                       << "41 | 1520";
    QTest::newRow("hero4-timelapse-running") << "GOPRO4 BLACK"
                                             << "MULTISHOT"
                                             << "Time Lapse" << true << h4 << ""
                                             << "41 | 04 | 1520";
    QTest::newRow("hero4-camera-charging")
        << "GOPRO4 SESSION"
        << "VIDEO"
        << "Looping" << false
        << Entries(h4 + Entries{{C::TAP_BATTERY, 4}, {C::TAP_VIDEO_LOOPING_INTERVAL, 1}}) << ""
        << "00:00:00 | 01:35";
    QTest::newRow("hero4-no-card") << "GOPRO4 BLACK"
                                   << "VIDEO"
                                   << "Video" << false << Entries(h4 + Entries{{C::TAP_CARD_STATE, 2}}) << ""
                                   << "No Card";
    QTest::newRow("hero3-video-recording") << "GOPRO3+BLACK"
                                           << "VIDEO"
                                           << "" << true << h3 << ""
                                           << "00:12:34 | 01:35";
    QTest::newRow("hero3-timelapse") << "GOPRO3 BLACK"
                                     << "TIMELAPSE"
                                     << "" << false << h3 << ""
                                     << "41 | 1520";
    QTest::newRow("hero3-burst-protune")
        << "GOPRO3 BLACK"
        << "BURST"
        << "" << false << Entries(h3 + Entries{{C::TAP_HERO3_PROTUNE, 2}}) << ""
        << "41 | 1520";
    QTest::newRow("playback-mode") << "GOPRO4 BLACK"
                                   << "PLAYBACK"
                                   << "" << false << h4 << ""
                                   << "-";
    QTest::newRow("setting-mode") << "GOPRO3 BLACK"
                                  << "SETTING"
                                  << "" << false << h3 << ""
                                  << "-";
    QTest::newRow("camera-off") << "GOPRO3 BLACK"
                                << "VIDEO"
                                << "" << false << Entries(h3 + Entries{{C::TAP_CAMERA_POWER, 0}}) << ""
                                << "-";
    QTest::newRow("clock") << "GOPRO4 BLACK"
                           << "VIDEO"
                           << "Video" << false << h4 << "clock"
                           << "00:00:00 | 01:35";
    QTest::newRow("tag-notice") << "GOPRO4 BLACK"
                                << "VIDEO"
                                << "Video" << true << h4 << "tag"
                                << "00:12:34 | 01:35";
    QTest::newRow("display-off") << "GOPRO4 BLACK"
                                 << "VIDEO"
                                 << "Video" << false << h4 << "osd off"
                                 << "-";
}

namespace {

// What must not change while the settings line is filled in: the mode, its
// sub-mode, the model and the top line.
QString modeState(const camera& c)
{
    return QStringList{c.getCurrentModel(),        c.getCurrentMode(),         c.getCurrentVideoSubMode(),
                       c.getCurrentPhotoSubMode(), c.getCurrentMultiSubMode(), osd::top_text(c)}
        .join(QLatin1Char('|'));
}

// Makes the camera report every setting its settings line shows, as a
// camera does: each status entry in turn takes the first code that leaves
// fewer unreported values on the line and changes nothing of the mode.
void reportSettings(camera& c)
{
    const QString state = modeState(c);
    auto unreported = [&c] { return osd::bottom_text(c).count(QLatin1String("undefined")); };
    for (int index = 0; index < camera::TAP_INFO_COUNT && unreported() > 0; ++index) {
        const int before = unreported();
        const quint16 saved = quint16(c.getCameraInfo(index));
        bool kept = false;
        for (int code = 0; code < 256 && !kept; ++code) {
            A::set(c, index, quint16(code));
            kept = unreported() < before && modeState(c) == state;
        }
        if (!kept)
            A::set(c, index, saved);
    }
}

}  // namespace

void tst_preview_widget::gallery()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, sub);
    QFETCH(bool, recording);
    QFETCH(Entries, entries);
    QFETCH(QString, extra);
    QFETCH(QString, topText);
    Rig rig;
    preview_widget& p = *rig.p;
    rig.s->wifi_level = 4;
    rig.s->ombra_battery = 2;
    QVERIFY(setState(rig.cam(), model, mode, sub, recording, entries));
    rig.s->check_gopro_mode_change();
    bool off = false;
    for (const Entry& e : entries)
        off = off || (e.index == C::TAP_CAMERA_POWER && e.value == 0);
    if (off)
        A::set(rig.cam(), C::TAP_CAMERA_POWER, 0);
    rig.cam().m_commserver_hero4->m_power_on_seen = !off;
    if (extra == "clock") {
        rig.cam().m_web_date.month = "Mar";
        rig.cam().m_web_date.day = "07";
        rig.cam().m_web_date.year = "2026";
        rig.cam().m_web_date.hour_ten = 0;
        rig.cam().m_web_date.hour_one = 9;
        rig.cam().m_web_date.min_ten = 4;
        rig.cam().m_web_date.min_one = 1;
        rig.cam().m_web_date.ampm = "AM";
        p.slot_cam_date_change();
        rig.s->clock_widget_time_info_s.clock_shown = true;
    }
    if (extra == "osd off")
        rig.s->gl_renderer_s.osd_visible = false;
    // Settings that read well on the settings line.
    camera& c = rig.cam();
    setText(c, "1080", [&c] { return c.getCurrentVideoRes(); });
    setText(c, "60", [&c] { return c.getCurrentVideoFps(); });
    if (c.is_gopro_hero4() && mode == "VIDEO")
        QVERIFY(setText(c, sub, [&c] { return c.getCurrentVideoSubMode(); }));
    if (c.is_gopro_hero4() && mode == "PHOTO")
        QVERIFY(setText(c, sub, [&c] { return c.getCurrentPhotoSubMode(); }));
    if (c.is_gopro_hero4() && mode == "MULTISHOT")
        QVERIFY(setText(c, sub, [&c] { return c.getCurrentMultiSubMode(); }));
    reportSettings(c);
    p.slot_cam_status_changed();
    if (extra == "tag")
        p.show_tag_highlight_osd();
    const QImage image = p.grab().toImage();
    QVERIFY(saveGallery(image, "preview-" + QString(QTest::currentDataTag())));
    // Every text fits its label, every picture is there, every value was
    // reported by the camera; the display's rows lie over its dimming bands
    // and show at their own full brightness.
    const QStringList faults = gallery::screen_faults(&p, gallery::looks_of(QStringLiteral("remote_ui_a")));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    const Ui_preview_widget& ui = *p.ui;
    if (topText == "-") {
        QVERIFY(ui.recording_info->isHidden());
    } else {
        QVERIFY(!ui.recording_info->isHidden());
        QCOMPARE(ui.recording_info->text(), topText);
    }
    const bool display = extra != "osd off";
    QCOMPARE(!ui.osd_bg_top->isHidden(), display);
    // Probes: the top band is drawn over the black background, and the
    // Wi-Fi picture is in its place.
    QCOMPARE(hasContent(image, QRect(535, 10, 60, 40)), display);
    QCOMPARE(hasContent(image, QRect(620, 420, 70, 40)), display);  // the remote battery
    if (mode == "PLAYBACK" || mode == "SETTING") {
        QVERIFY(!ui.gopro_mode2->isHidden());
        QVERIFY(ui.gopro_mode2->styleSheet().contains(mode == "PLAYBACK" ? "gopro_mode2_playback_normal.png"
                                                                         : "gopro_mode2_setting_normal.png"));
        QVERIFY(hasContent(image, QRect(260, 150, 200, 170)));
    } else {
        QVERIFY(ui.gopro_mode2->isHidden());
    }
    if (off) {
        QVERIFY(!ui.status_label->isHidden());
        QVERIFY(ui.gopro_mode->isHidden() && ui.gopro_battery->isHidden());
        QVERIFY(hasContent(image, QRect(150, 180, 420, 110)));
    }
    if (extra == "clock") {
        QVERIFY(!ui.clock_bg->isHidden());
        QCOMPARE(ui.date_month->text(), QString("Mar"));
        QCOMPARE(ui.hour_lower->text(), QString("9"));
        QCOMPARE(ui.am_pm->text(), QString("AM"));
    }
    if (extra == "tag")
        QVERIFY(!ui.msg_label->isHidden());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("player"));
    // The program's font, as its entry sets it.
    app.setFont(program_font::remote_ui_a());
    tst_preview_widget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview_widget.moc"
