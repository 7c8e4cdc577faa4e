// The routing of key, long-key and touch reports: which window receives
// which event in which state, what is dropped while a video starts, the
// device charges, the display sleeps or the touch screen is locked, and
// which display actions each report asks for.  The windows are recording
// objects and the host records its calls, so every rule is seen on its own.
#include "input_events.h"
#include "input_router.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QtTest>

namespace {

// What one delivered event looked like.
struct Seen {
    // Filled by Window::event: type holds the raw event type, so custom types such as 65531
    // compare with plain ints. The key fields (key to count) are set only for key events, and pos
    // and buttons only for mouse events. The fields a delivery does not fill keep their defaults.
    int type = 0;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat = false;
    int count = 0;
    QPointF pos;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
};

// A target window that records each key or mouse event it receives in seen. Its object name is its
// identity for Host::receivers() and Host::named().
class Window : public QObject {
public:
    explicit Window(const QString& name) { setObjectName(name); }
    QList<Seen> seen;

    // The casts test the event's class, not its type. A long-press event with a custom type such
    // as 65529 is still recorded with its key fields, which is how longKey checks the key and
    // count of a long press. Returning true marks the event handled.
    bool event(QEvent* e) override
    {
        Seen s;
        s.type = e->type();
        if (auto* k = dynamic_cast<QKeyEvent*>(e)) {
            s.key = k->key();
            s.modifiers = k->modifiers();
            s.text = k->text();
            s.autoRepeat = k->isAutoRepeat();
            s.count = k->count();
        } else if (auto* m = dynamic_cast<QMouseEvent*>(e)) {
            s.pos = m->localPos();
            s.button = m->button();
            s.buttons = m->buttons();
            s.modifiers = m->modifiers();
        } else {
            // Events of any other class are passed on and never recorded, so seen and receivers()
            // reflect only key and mouse deliveries.
            return QObject::event(e);
        }
        seen << s;
        return true;
    }
};

// Each accessor returns its window only while the matching flag is set, so showWindows decides
// what the router finds on screen. Each action appends a fixed string to calls, so a test can
// compare the exact sequence of display actions the router asked for.
struct Host : input_router::host {
    Window focus{"focusWindow"};
    Window live{"live"};
    Window video{"video"};
    Window goproMenu{"goproMenu"};
    Window ombraMenu{"ombraMenu"};
    // Focus defaults to present and every other window to absent, so an empty windows string means
    // a bare focus window.
    bool hasFocus = true;
    bool liveOn = false;
    bool videoOn = false;
    bool goproOn = false;
    bool ombraOn = false;
    bool unlockOn = false;
    QStringList calls;
    // The display flags, so that a wake-up acts as the real one does.
    bool* sleep_mode = nullptr;
    bool* lcd_off = nullptr;
    bool* charge_lcd_off = nullptr;

    QObject* focus_window() override { return hasFocus ? &focus : nullptr; }
    QObject* live_renderer() override { return liveOn ? &live : nullptr; }
    QObject* video_renderer() override { return videoOn ? &video : nullptr; }
    QObject* gopro_quick_menu() override { return goproOn ? &goproMenu : nullptr; }
    QObject* ombra_quick_menu() override { return ombraOn ? &ombraMenu : nullptr; }
    bool unlock_screen_shown() override { return unlockOn; }
    void restart_sleep_timer() override { calls << "restart sleep"; }
    void restart_charge_mode_timer() override { calls << "restart charge"; }
    // Clearing all three flags is why rows such as "dark release" end with sleep_mode false. The
    // router itself is only expected to ask for the wake.
    void wake_from_sleep() override
    {
        calls << "wake";
        *sleep_mode = *lcd_off = *charge_lcd_off = false;
    }
    // Clears the same flags as an ordinary wake, so a charge wake also leaves sleep_mode false
    // afterwards.
    void wake_in_charge_mode() override
    {
        calls << "charge wake";
        *sleep_mode = *lcd_off = *charge_lcd_off = false;
    }
    void restore_brightness() override { calls << "restore"; }
    void mode_long_pressed() override { calls << "mode long pressed"; }
    void screen_unlock() override { calls << "unlock"; }

    // The names of the windows that received anything, in a fixed order.
    QStringList receivers() const
    {
        // Names come out in a fixed order whatever the delivery order. Comparing with a one-name
        // list proves that no other window received anything.
        QStringList names;
        for (const Window* w : {&focus, &live, &video, &goproMenu, &ombraMenu}) {
            if (!w->seen.isEmpty())
                names << w->objectName();
        }
        return names;
    }
    // Searches by current object name. After showWindows renames the focus window, it is found as
    // "screen_unlock_widgetWindow" and no longer as "focusWindow".
    const Window* named(const QString& name) const
    {
        for (const Window* w : {&focus, &live, &video, &goproMenu, &ombraMenu}) {
            if (w->objectName() == name)
                return w;
        }
        return nullptr;
    }
};

// A board state by name: the flags the rules read.
struct Flags {
    // Declared in the same order as the input_router::state that Rig builds from them.
    bool renderer_starting = false;
    bool charge_mode = false;
    bool charge_lcd_off = false;
    bool sleep_mode = false;
    bool lcd_off = false;
    bool touch_lock = false;
    bool gl_unlock_shown = false;
};

// Unknown words are ignored. "dimmed" sets only sleep_mode, while "dark" sets both sleep_mode and
// lcd_off, so no state has lcd_off without sleep. For example, "charge chargeDark dark" sets
// charge_mode, charge_lcd_off, sleep_mode and lcd_off, and leaves the other flags false.
Flags flagsFor(const QString& states)
{
    Flags f;
    const QStringList list = states.split(' ', Qt::SkipEmptyParts);
    f.renderer_starting = list.contains("starting");
    f.charge_mode = list.contains("charge");
    f.charge_lcd_off = list.contains("chargeDark");
    f.sleep_mode = list.contains("dimmed") || list.contains("dark");
    f.lcd_off = list.contains("dark");
    f.touch_lock = list.contains("locked");
    f.gl_unlock_shown = list.contains("overlay");
    return f;
}

// Windows on screen by name.
void showWindows(Host& host, const QString& windows)
{
    // Only "noFocus" removes the focus window; every other window appears only when named.
    // "unlock" sets what unlock_screen_shown() reports without changing which window has focus.
    const QStringList list = windows.split(' ', Qt::SkipEmptyParts);
    host.hasFocus = !list.contains("noFocus");
    host.liveOn = list.contains("live");
    host.videoOn = list.contains("video");
    host.goproOn = list.contains("goproMenu");
    host.ombraOn = list.contains("ombraMenu");
    host.unlockOn = list.contains("unlock");
    // The rename lasts for the Host's lifetime. The touch rows reach this window only when it
    // carries this name, so the name alone tells the router that the focus window is the unlock
    // screen.
    if (list.contains("unlockFocused"))
        host.focus.setObjectName("screen_unlock_widgetWindow");
}

// The router over a flag set and a host.
struct Rig {
    // flags and host are declared before router, so both exist before the router's state and host
    // reference are formed. Tests later write rig.flags directly and expect the router's next
    // decision to follow.
    Flags flags;
    Host host;
    input_router router;

    explicit Rig(const Flags& f)
        : flags(f),
          router(
              input_router::state{flags.renderer_starting, flags.charge_mode, flags.charge_lcd_off,
                                  flags.sleep_mode, flags.lcd_off, flags.touch_lock, flags.gl_unlock_shown},
              host)
    {
        // Done after the router is built; no router call runs during construction, so the null
        // pointers are never reached.
        host.sleep_mode = &flags.sleep_mode;
        host.lcd_off = &flags.lcd_off;
        host.charge_lcd_off = &flags.charge_lcd_off;
    }
};

// Marks rows where no window may receive anything and the router must return null. It is never a
// window name.
const QString kNone = QStringLiteral("none");

}  // namespace

// QtTest runs the private slots in declaration order. Each name_data slot fills the rows that the
// slot of the same name reads with QFETCH, by column name.
class tst_input_router : public QObject {
    Q_OBJECT

private slots:
    void vocabulary();
    void shortKey_data();
    void shortKey();
    void keyEventForm();
    void darkDisplayPressDroppedReleaseWakes();
    void longKey_data();
    void longKey();
    void longPressGivesPressThenLongEvent();
    void touch_data();
    void touch();
    void swipeTypes_data();
    void swipeTypes();
    void mouseEventForm();
    void lockedLiveTouchUnlocksThenReaches();
    void invalidReportsChangeNothing_data();
    void invalidReportsChangeNothing();
};

// Keys 0 to 2 map to A, S and D, and out-of-range indices give 0. Long-press types count down as
// 65531 minus the key. The names table lists types from 65535 down, so entry i is type 65535-i.
// For example, long_press_type(0) is 65531, which is entry 4, "shutter long pressed", and 65529 is
// entry 6, "esc long pressed". Types outside the table, such as 65528 and QEvent::KeyPress, have
// no name.
void tst_input_router::vocabulary()
{
    QCOMPARE(input_events::qt_key(0), int(Qt::Key_A));
    QCOMPARE(input_events::qt_key(1), int(Qt::Key_S));
    QCOMPARE(input_events::qt_key(2), int(Qt::Key_D));
    QCOMPARE(input_events::qt_key(3), 0);
    QCOMPARE(input_events::qt_key(-1), 0);
    QCOMPARE(input_events::long_press_type(0), 65531);
    QCOMPARE(input_events::long_press_type(1), 65530);
    QCOMPARE(input_events::long_press_type(2), 65529);
    QCOMPARE(input_events::long_press_type(3), 0);
    const char* const names[] = {"slide right",          "slide left",        "slide up",        "slide down",
                                 "shutter long pressed", "mode long pressed", "esc long pressed"};
    for (int i = 0; i < input_events::kCount; ++i) {
        QCOMPARE(input_events::kTypes[i], 65535 - i);
        QCOMPARE(QString(input_events::name(65535 - i)), QString(names[i]));
    }
    QVERIFY(!input_events::name(65528));
    QVERIFY(!input_events::name(QEvent::KeyPress));
}

// Which window a short key reaches and what the display does, per state.
void tst_input_router::shortKey_data()
{
    // key is the button index and state is '1' for press or '0' for release. flags and windows are
    // word lists for flagsFor and showWindows. receiver is a window name or kNone. type and qtKey
    // describe the single event expected, calls is the exact host call sequence, and sleepAfter is
    // sleep_mode after the call.
    QTest::addColumn<int>("key");
    QTest::addColumn<char>("state");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("sleepAfter");

    // Shorthand for the two event types a short key can produce.
    const int P = QEvent::KeyPress;
    const int R = QEvent::KeyRelease;
    const QStringList none;
    const QStringList restart{"restart sleep"};

    // Targets while awake.
    QTest::newRow("press 0 to focus") << 0 << '1' << ""
                                      << ""
                                      << "focusWindow" << P << int(Qt::Key_A) << none << false;
    // While awake, only a release restarts the sleep timer; a press leaves the host untouched.
    QTest::newRow("release 1 to focus") << 1 << '0' << ""
                                        << ""
                                        << "focusWindow" << R << int(Qt::Key_S) << restart << false;
    QTest::newRow("press 2 to live") << 2 << '1' << ""
                                     << "live"
                                     << "live" << P << int(Qt::Key_D) << none << false;
    // For short keys the video renderer wins over the live one, and either wins over the focus
    // window.
    QTest::newRow("video beats live") << 0 << '1' << ""
                                      << "live video"
                                      << "video" << P << int(Qt::Key_A) << none << false;
    QTest::newRow("video alone") << 1 << '0' << ""
                                 << "video"
                                 << "video" << R << int(Qt::Key_S) << restart << false;
    // Open quick menus never receive keys; the key falls through to the focus window.
    QTest::newRow("quick menu takes no key") << 0 << '1' << ""
                                             << "goproMenu ombraMenu"
                                             << "focusWindow" << P << int(Qt::Key_A) << none << false;
    // The touch lock does not hold back keys.
    QTest::newRow("locked touch keeps keys") << 0 << '0' << "locked"
                                             << ""
                                             << "focusWindow" << R << int(Qt::Key_A) << restart << false;
    // No focus window: dropped, but only after the display was dealt with.
    QTest::newRow("no focus, live on screen") << 0 << '1' << ""
                                              << "noFocus live" << kNone << 0 << 0 << none << false;
    // Even with no window to receive it, a release still restarts the sleep timer before being
    // dropped.
    QTest::newRow("no focus, release restarts") << 0 << '0' << ""
                                                << "noFocus" << kNone << 0 << 0 << restart << false;
    // With no focus window, a release on a dark display still asks for the wake.
    QTest::newRow("no focus, dark release wakes")
        << 0 << '0' << "dark"
        << "noFocus" << kNone << 0 << 0 << QStringList{"wake"} << false;
    // Dimmed (sleep setting "Never"): the press goes through untouched, the
    // release restores the brightness and goes through too.
    QTest::newRow("dimmed press") << 2 << '1' << "dimmed"
                                  << ""
                                  << "focusWindow" << P << int(Qt::Key_D) << none << true;
    // "restore" comes before "restart sleep". Host's restore_brightness only records the call, so
    // sleepAfter false here means the router clears sleep_mode itself when a dimmed display is
    // restored.
    QTest::newRow("dimmed release") << 2 << '0' << "dimmed"
                                    << ""
                                    << "focusWindow" << R << int(Qt::Key_D)
                                    << QStringList{"restore", "restart sleep"} << false;
    // Dark: the press is lost, the release wakes and is lost.
    QTest::newRow("dark press") << 0 << '1' << "dark"
                                << "live" << kNone << 0 << 0 << none << true;
    // The release only asks for the wake, and the flags are cleared by Host::wake_from_sleep.
    QTest::newRow("dark release") << 0 << '0' << "dark"
                                  << "live" << kNone << 0 << 0 << QStringList{"wake"} << false;
    // Charge mode: every key is dropped; a dark charging display wakes.
    QTest::newRow("charge press") << 0 << '1' << "charge"
                                  << "" << kNone << 0 << 0 << none << false;
    QTest::newRow("charge release") << 1 << '0' << "charge"
                                    << "" << kNone << 0 << 0 << none << false;
    // A dark charging display wakes on a press as well as on a release. The charge-mode timer
    // restarts after the wake, and the key itself is still dropped.
    QTest::newRow("charge dark press")
        << 0 << '1' << "charge chargeDark"
        << "" << kNone << 0 << 0 << QStringList{"charge wake", "restart charge"} << false;
    QTest::newRow("charge dark release")
        << 2 << '0' << "charge chargeDark"
        << "" << kNone << 0 << 0 << QStringList{"charge wake", "restart charge"} << false;
    // The sleep check comes before the charge check: the press is lost with no calls at all, even
    // though the charging display is dark, and sleep_mode stays set.
    QTest::newRow("charge, asleep and dark: press lost first") << 0 << '1' << "charge chargeDark dark"
                                                               << "" << kNone << 0 << 0 << none << true;
    // A renderer waiting for its first frame: everything is lost.
    QTest::newRow("starting press") << 0 << '1' << "starting"
                                    << "live" << kNone << 0 << 0 << none << false;
    // A starting renderer outranks the dark display: the release asks for no wake, so sleep_mode
    // stays true.
    QTest::newRow("starting dark release") << 0 << '0' << "starting dark"
                                           << "" << kNone << 0 << 0 << none << true;
}

// Each row gets a fresh Rig, so flags and calls never carry over between rows.
void tst_input_router::shortKey()
{
    QFETCH(int, key);
    QFETCH(char, state);
    QFETCH(QString, flags);
    QFETCH(QString, windows);
    QFETCH(QString, receiver);
    QFETCH(int, type);
    QFETCH(int, qtKey);
    QFETCH(QStringList, calls);
    QFETCH(bool, sleepAfter);

    Rig rig(flagsFor(flags));
    showWindows(rig.host, windows);
    // In non-dark rows without a focus window, the router must log a debug message ending in this
    // text, or the test fails. Dark rows make no such demand.
    if (windows.contains("noFocus") && !flags.contains("dark"))
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("@focusWindow\\(\\) is null !$"));
    // Returns the window the event was delivered to, or null when it was dropped.
    QObject* target = rig.router.key_event(key, state);

    QCOMPARE(rig.host.calls, calls);
    QCOMPARE(rig.flags.sleep_mode, sleepAfter);
    if (receiver == kNone) {
        QVERIFY(!target);
        QVERIFY(rig.host.receivers().isEmpty());
        return;
    }
    QCOMPARE(rig.host.receivers(), QStringList{receiver});
    // Proves that the returned pointer is the window that actually received the event.
    QCOMPARE(static_cast<const QObject*>(target), static_cast<const QObject*>(rig.host.named(receiver)));
    const QList<Seen>& seen = rig.host.named(receiver)->seen;
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].type, type);
    QCOMPARE(seen[0].key, qtKey);
}

// Both the press and the release of key 1 arrive as Key_S with no modifiers, empty text, no
// auto-repeat and a count of 1.
void tst_input_router::keyEventForm()
{
    Rig rig(Flags{});
    rig.router.key_event(1, '1');
    rig.router.key_event(1, '0');
    const QList<Seen>& seen = rig.host.focus.seen;
    QCOMPARE(seen.size(), 2);
    for (const Seen& s : seen) {
        QCOMPARE(s.key, int(Qt::Key_S));
        QCOMPARE(s.modifiers, Qt::KeyboardModifiers(Qt::NoModifier));
        QCOMPARE(s.text, QString());
        QCOMPARE(s.autoRepeat, false);
        QCOMPARE(s.count, 1);
    }
}

// A short press on a dark display: the press is lost, the release wakes
// the display and is lost too; the next press is delivered again.
void tst_input_router::darkDisplayPressDroppedReleaseWakes()
{
    // After the release asks for the wake, Host clears the flags. The next press reaches the live
    // renderer, which shows that the router reads the current flags on every call.
    Rig rig(flagsFor("dark"));
    showWindows(rig.host, "live");
    QVERIFY(!rig.router.key_event(0, '1'));
    QVERIFY(rig.host.calls.isEmpty());
    QVERIFY(!rig.router.key_event(0, '0'));
    QCOMPARE(rig.host.calls, QStringList{"wake"});
    QVERIFY(rig.host.receivers().isEmpty());
    QVERIFY(!rig.flags.sleep_mode && !rig.flags.lcd_off);

    QCOMPARE(rig.router.key_event(0, '1'), static_cast<QObject*>(&rig.host.live));
    QCOMPARE(rig.host.live.seen.size(), 1);
    QCOMPARE(rig.host.live.seen[0].type, int(QEvent::KeyPress));
}

void tst_input_router::longKey_data()
{
    // Unlike a short release, a long press on a dark display with no focus window asks for nothing
    // and leaves sleep_mode set: for long keys the focus check comes before the display check.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("sleepAfter");

    const QStringList restart{"restart sleep"};
    QTest::newRow("shutter to focus") << 0 << ""
                                      << ""
                                      << "focusWindow" << restart << false;
    // The esc long press is not diverted to an open quick menu.
    QTest::newRow("esc to focus") << 2 << ""
                                  << "goproMenu"
                                  << "focusWindow" << restart << false;
    QTest::newRow("shutter to live") << 0 << ""
                                     << "live"
                                     << "live" << restart << false;
    // For long presses the live renderer wins over the video renderer, the reverse of short keys.
    QTest::newRow("live beats video") << 2 << ""
                                      << "live video"
                                      << "live" << restart << false;
    QTest::newRow("esc to video") << 2 << ""
                                  << "video"
                                  << "video" << restart << false;
    // The mode key with no renderer on screen asks for the power menu.
    QTest::newRow("mode, no renderer")
        << 1 << ""
        << "" << kNone << QStringList{"restart sleep", "mode long pressed"} << false;
    // With a renderer on screen, the mode long press goes to it and the power menu is not
    // requested.
    QTest::newRow("mode to live") << 1 << ""
                                  << "live"
                                  << "live" << restart << false;
    QTest::newRow("mode to video") << 1 << ""
                                   << "video"
                                   << "video" << restart << false;
    // Charge mode holds back the shutter and esc keys, never the mode key.
    QTest::newRow("charge shutter") << 0 << "charge"
                                    << "live" << kNone << QStringList() << false;
    // A dark charging display wakes and restarts its timer, but the esc long press is still
    // dropped.
    QTest::newRow("charge dark esc") << 2 << "charge chargeDark"
                                     << "" << kNone << QStringList{"charge wake", "restart charge"} << false;
    // Charge mode does not hold back the mode key, which behaves as it would while awake.
    QTest::newRow("charge mode key") << 1 << "charge"
                                     << "" << kNone << QStringList{"restart sleep", "mode long pressed"}
                                     << false;
    // The mode key skips charge handling entirely: even on a dark charging display it reaches the
    // renderer with no charge wake.
    QTest::newRow("charge mode key to live") << 1 << "charge chargeDark"
                                             << "live"
                                             << "live" << restart << false;
    // Display asleep.
    QTest::newRow("dark shutter wakes") << 0 << "dark"
                                        << "live" << kNone << QStringList{"wake"} << false;
    // A long press on a dark display only wakes it; neither the power menu nor the sleep-timer
    // restart is requested.
    QTest::newRow("dark mode wakes") << 1 << "dark"
                                     << "" << kNone << QStringList{"wake"} << false;
    // Same order as a dimmed short release: "restore", then "restart sleep", and sleep_mode is
    // cleared.
    QTest::newRow("dimmed esc restores") << 2 << "dimmed"
                                         << ""
                                         << "focusWindow" << QStringList{"restore", "restart sleep"} << false;
    // Nothing at all without a focus window or while a renderer starts.
    QTest::newRow("no focus") << 1 << "dark"
                              << "noFocus live" << kNone << QStringList() << true;
    // A starting renderer swallows even the mode key, with no host calls.
    QTest::newRow("starting") << 1 << "starting"
                              << "live" << kNone << QStringList() << false;
}

// The delivered event is a key event whose type is 65531 minus the key. For example, key 2 gives
// type 65529 carrying Key_D, with no modifiers, empty text and a count of 1.
void tst_input_router::longKey()
{
    QFETCH(int, key);
    QFETCH(QString, flags);
    QFETCH(QString, windows);
    QFETCH(QString, receiver);
    QFETCH(QStringList, calls);
    QFETCH(bool, sleepAfter);

    Rig rig(flagsFor(flags));
    showWindows(rig.host, windows);
    QObject* target = rig.router.longkey_event(key);

    QCOMPARE(rig.host.calls, calls);
    QCOMPARE(rig.flags.sleep_mode, sleepAfter);
    if (receiver == kNone) {
        QVERIFY(!target);
        QVERIFY(rig.host.receivers().isEmpty());
        return;
    }
    QCOMPARE(rig.host.receivers(), QStringList{receiver});
    const QList<Seen>& seen = rig.host.named(receiver)->seen;
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].type, 65531 - key);
    QCOMPARE(seen[0].key, input_events::qt_key(key));
    QCOMPARE(seen[0].modifiers, Qt::KeyboardModifiers(Qt::NoModifier));
    QCOMPARE(seen[0].text, QString());
    QCOMPARE(seen[0].autoRepeat, false);
    QCOMPARE(seen[0].count, 1);
}

// The driver reports a long press as the press and then the long press,
// and drops the release: the screen sees a key press and the long-press
// event, never a release.
void tst_input_router::longPressGivesPressThenLongEvent()
{
    // A fresh Rig per key, with only the video renderer shown, since both short and long key
    // events reach it when it is alone.
    for (int key = 0; key < 3; ++key) {
        Rig rig(Flags{});
        showWindows(rig.host, "video");
        rig.router.key_event(key, '1');
        rig.router.longkey_event(key);
        const QList<Seen>& seen = rig.host.video.seen;
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].type, int(QEvent::KeyPress));
        QCOMPARE(seen[1].type, 65531 - key);
        QCOMPARE(seen[0].key, input_events::qt_key(key));
        QCOMPARE(seen[1].key, input_events::qt_key(key));
    }
}

void tst_input_router::touch_data()
{
    // Code 1 is finger-down and 2 is finger-up; codes 6 to 9 are slides, as the swipeTypes table
    // shows. The columns otherwise follow shortKey_data, without sleepAfter.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QStringList>("calls");

    const QStringList restart{"restart sleep"};
    QTest::newRow("down to focus") << 1 << ""
                                   << ""
                                   << "focusWindow" << restart;
    QTest::newRow("up to focus") << 2 << ""
                                 << ""
                                 << "focusWindow" << restart;
    QTest::newRow("down to live") << 1 << ""
                                  << "live"
                                  << "live" << restart;
    // Touches prefer the live renderer, keys the video renderer.
    QTest::newRow("live beats video") << 2 << ""
                                      << "live video"
                                      << "live" << restart;
    // With only a video renderer on screen, touches go to it rather than to the focus window.
    QTest::newRow("video alone") << 1 << ""
                                 << "video"
                                 << "video" << restart;
    // Slides go to an open quick menu, the device menu first; the
    // finger-down before them still goes to the renderer.
    QTest::newRow("slide to camera menu") << 6 << ""
                                          << "live goproMenu"
                                          << "goproMenu" << restart;
    // With both quick menus open, the device menu wins over the camera menu for a slide.
    QTest::newRow("slide to device menu") << 7 << ""
                                          << "live goproMenu ombraMenu"
                                          << "ombraMenu" << restart;
    QTest::newRow("slide, device menu alone") << 8 << ""
                                              << "ombraMenu"
                                              << "ombraMenu" << restart;
    // Only slides are diverted to quick menus; a finger-down still goes to the renderer.
    QTest::newRow("down with menu open") << 1 << ""
                                         << "live goproMenu"
                                         << "live" << restart;
    // A slide with no quick menu open goes to the renderer, like any other touch.
    QTest::newRow("slide, no menu") << 9 << ""
                                    << "video"
                                    << "video" << restart;
    // Locked: a touch on a renderer asks for the unlock overlay until it is
    // drawn; without a renderer it opens the unlock screen, whose own
    // window then takes the touches.
    QTest::newRow("locked live") << 1 << "locked"
                                 << "live" << kNone << QStringList{"restart sleep", "unlock"};
    // The sleep timer restarts before the unlock request, and the touch itself is consumed.
    QTest::newRow("locked video") << 2 << "locked"
                                  << "video" << kNone << QStringList{"restart sleep", "unlock"};
    // With the overlay already drawn, touches pass the lock and no unlock is requested.
    QTest::newRow("locked live, overlay up") << 1 << "locked overlay"
                                             << "live"
                                             << "live" << restart;
    // Without a renderer, a locked touch still asks the host for the unlock, and the touch is
    // dropped.
    QTest::newRow("locked, no renderer") << 1 << "locked"
                                         << "" << kNone << QStringList{"restart sleep", "unlock"};
    // The lock lets a touch through only to the focus window that carries the unlock screen's
    // name.
    QTest::newRow("locked, unlock screen focused") << 1 << "locked"
                                                   << "unlock unlockFocused"
                                                   << "screen_unlock_widgetWindow" << restart;
    // The unlock screen is shown but does not hold focus: the touch is dropped without another
    // unlock request.
    QTest::newRow("locked, unlock screen not focused") << 1 << "locked"
                                                       << "unlock" << kNone << restart;
    // The overlay flag does not let a touch through when no renderer is on screen; the unlock is
    // requested as if the overlay were absent.
    QTest::newRow("locked, overlay flag without renderer")
        << 1 << "locked overlay"
        << "" << kNone << QStringList{"restart sleep", "unlock"};
    // Display asleep: a touch never wakes a dark display.
    QTest::newRow("dark") << 1 << "dark"
                          << "live" << kNone << QStringList();
    // On a dark display even a slide toward an open menu is dropped with no calls, not even a
    // sleep-timer restart.
    QTest::newRow("dark slide") << 6 << "dark"
                                << "goproMenu" << kNone << QStringList();
    // Unlike a dark display, a dimmed one is restored and the touch is still delivered.
    QTest::newRow("dimmed") << 1 << "dimmed"
                            << "live"
                            << "live" << QStringList{"restore", "restart sleep"};
    // Restoring the display comes before the lock check; the touch is then consumed by the unlock
    // request.
    QTest::newRow("dimmed and locked")
        << 1 << "dimmed locked"
        << "live" << kNone << QStringList{"restore", "restart sleep", "unlock"};
    // Charge mode.
    QTest::newRow("charge") << 1 << "charge"
                            << "live" << kNone << QStringList();
    // A touch does wake a dark charging display, but is dropped afterwards.
    QTest::newRow("charge dark") << 2 << "charge chargeDark"
                                 << "live" << kNone << QStringList{"charge wake", "restart charge"};
    QTest::newRow("no focus") << 1 << ""
                              << "noFocus live" << kNone << QStringList();
    QTest::newRow("starting") << 1 << "starting"
                              << "live" << kNone << QStringList();
}

// Coordinates 123 and 45 must arrive unchanged as the event's local position, and the event type
// must equal touch_type(code).
void tst_input_router::touch()
{
    QFETCH(int, code);
    QFETCH(QString, flags);
    QFETCH(QString, windows);
    QFETCH(QString, receiver);
    QFETCH(QStringList, calls);

    Rig rig(flagsFor(flags));
    showWindows(rig.host, windows);
    QObject* target = rig.router.touch_event(code, 123, 45);

    QCOMPARE(rig.host.calls, calls);
    if (receiver == kNone) {
        QVERIFY(!target);
        QVERIFY(rig.host.receivers().isEmpty());
        return;
    }
    QCOMPARE(rig.host.receivers(), QStringList{receiver});
    const QList<Seen>& seen = rig.host.named(receiver)->seen;
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].type, input_events::touch_type(code));
    QCOMPARE(seen[0].pos, QPointF(123, 45));
}

// Slide codes do not map to types in numeric order: code 8 gives 65532, entry 3 "slide down",
// while code 9 gives 65533, "slide up". Down and up map to the standard mouse press and release.
// Their name is null, which converts to a QString equal to the empty string in the table.
void tst_input_router::swipeTypes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("down") << 1 << int(QEvent::MouseButtonPress) << "";
    QTest::newRow("up") << 2 << int(QEvent::MouseButtonRelease) << "";
    QTest::newRow("towards +x") << 6 << 65535 << "slide right";
    QTest::newRow("towards -x") << 7 << 65534 << "slide left";
    QTest::newRow("towards +y") << 8 << 65532 << "slide down";
    QTest::newRow("towards -y") << 9 << 65533 << "slide up";
}

// A default Rig shows only the focus window, so every valid code reaches it. is_slide holds for
// exactly the slide types, codes 6 to 9 here.
void tst_input_router::swipeTypes()
{
    QFETCH(int, code);
    QFETCH(int, type);
    QFETCH(QString, name);
    Rig rig(Flags{});
    QVERIFY(rig.router.touch_event(code, 10, 20));
    QCOMPARE(rig.host.focus.seen.size(), 1);
    QCOMPARE(rig.host.focus.seen[0].type, type);
    QCOMPARE(QString(input_events::name(type)), name);
    QCOMPARE(input_events::is_slide(type), code >= 6);
}

// Every touch code, slides and finger-up included, becomes a mouse event at the reported point
// with the left button set as both button and buttons, and no modifiers.
void tst_input_router::mouseEventForm()
{
    for (int code : {1, 2, 6, 7, 8, 9}) {
        Rig rig(Flags{});
        showWindows(rig.host, "live");
        rig.router.touch_event(code, 700, 464);
        QCOMPARE(rig.host.live.seen.size(), 1);
        const Seen& s = rig.host.live.seen[0];
        QCOMPARE(s.pos, QPointF(700, 464));
        QCOMPARE(s.button, Qt::LeftButton);
        QCOMPARE(s.buttons, Qt::MouseButtons(Qt::LeftButton));
        QCOMPARE(s.modifiers, Qt::KeyboardModifiers(Qt::NoModifier));
    }
}

// A touch on a locked live picture asks for the unlock overlay; once the
// overlay is drawn, the touches reach the renderer.
void tst_input_router::lockedLiveTouchUnlocksThenReaches()
{
    // Both the down and the up on the locked live picture ask for the unlock, two requests in all,
    // and nothing reaches the renderer.
    Rig rig(flagsFor("locked"));
    showWindows(rig.host, "live");
    QVERIFY(!rig.router.touch_event(1, 50, 60));
    QVERIFY(!rig.router.touch_event(2, 50, 60));
    QCOMPARE(rig.host.calls.count("unlock"), 2);
    QVERIFY(rig.host.live.seen.isEmpty());

    // Writing the flag directly stands for the overlay having been drawn. The same touches are
    // then delivered, and the unlock count stays at 2.
    rig.flags.gl_unlock_shown = true;
    QVERIFY(rig.router.touch_event(1, 50, 60));
    QVERIFY(rig.router.touch_event(2, 50, 60));
    QCOMPARE(rig.host.live.seen.size(), 2);
    QCOMPARE(rig.host.calls.count("unlock"), 2);
    // Routing never unlocks by itself.
    QVERIFY(rig.flags.touch_lock);
}

// Reports outside the tables are dropped before anything changes: a dark
// display stays dark, no timer restarts.
void tst_input_router::invalidReportsChangeNothing_data()
{
    // Each report names the call (key, long or touch) and its arguments, and the message is the
    // debug text the router must log for it. Key indices outside 0 to 2, the state character '2',
    // and touch codes 0, 3 and 10 fall outside the accepted values.
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("message");
    QTest::newRow("key 3 released") << "key 3 0"
                                    << "key not valid !";
    QTest::newRow("key -1 pressed") << "key -1 1"
                                    << "key not valid !";
    QTest::newRow("key 0 state 2") << "key 0 2"
                                   << "type not valid !";
    QTest::newRow("long key 3") << "long 3"
                                << "key not valid !";
    QTest::newRow("touch code 0") << "touch 0"
                                  << "type not valid !";
    QTest::newRow("touch code 3") << "touch 3"
                                  << "type not valid !";
    QTest::newRow("touch code 10") << "touch 10"
                                   << "type not valid !";
}

// Each report is tried on a dark, a dimmed and an awake display. The expected message is
// registered anew before each attempt, since each registration covers one occurrence.
void tst_input_router::invalidReportsChangeNothing()
{
    QFETCH(QString, report);
    QFETCH(QString, message);
    for (const QString& state : {QString("dark"), QString("dimmed"), QString()}) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("@" + QRegularExpression::escape(message) + "$"));
        Rig rig(flagsFor(state));
        showWindows(rig.host, "live");
        const QStringList parts = report.split(' ');
        QObject* target = nullptr;
        // The state column is a single character, '0', '1' or '2', taken from the third word.
        if (parts[0] == "key")
            target = rig.router.key_event(parts[1].toInt(), parts[2].at(0).toLatin1());
        else if (parts[0] == "long")
            target = rig.router.longkey_event(parts[1].toInt());
        else
            target = rig.router.touch_event(parts[1].toInt(), 1, 1);
        // Nothing is returned, recorded or requested. sleep_mode keeps its starting value: true
        // for dark and dimmed, false for the empty state.
        QVERIFY(!target);
        QVERIFY(rig.host.calls.isEmpty());
        QVERIFY(rig.host.receivers().isEmpty());
        QCOMPARE(rig.flags.sleep_mode, !state.isEmpty());
    }
}

// Builds the test executable's entry point, which runs every private slot of tst_input_router.
QTEST_MAIN(tst_input_router)
#include "tst_input_router.moc"
