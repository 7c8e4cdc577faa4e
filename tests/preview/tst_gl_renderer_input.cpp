// What the live-picture renderer does with keys, touches, slides and long
// presses: the quick-menu arrows, the camera-mode menus of both families,
// the device menu, the lock and unlock screens with their time-outs, the
// shutter with its self-timer, focus and highlight tag, the power hooks,
// the bound on button indices and the hand-over of a widget menu.  Touches
// are given in the forms' coordinates and reach the renderer turned as on
// the board's panel.
#include "gl_renderer_rig.h"

using namespace gl_rig;

namespace {

// Value of the scene column when rig.hides must stay empty; each test turns it into an empty list
// and any other value into a list of one, so a row can expect at most one hide.
constexpr int kNone = -1;  // no hide of the renderer expected

// Waits past the menus' 250 ms step.
void passStep()
{
    // The extra 150 ms gives slack, so a step timer started just before the call has surely fired
    // when the wait ends; the lock tests also use it to let time pass well short of their held
    // time-outs.
    QTest::qWait(gl_renderer::kStepMs + 150);
}

// Holds a lock screen's 3000 ms time-out while a test waits for something
// else: a stall of the machine must not let it close the screen.  Each start
// of the timer, at showing or at a release, takes the held interval; the
// tests call the time-out's slot themselves.
void holdTimeOut(QTimer* timer)
{
    // One hour is far beyond any test's run, so the timer still reports isActive() but never fires
    // by itself.
    timer->setInterval(3600 * 1000);
}

// A menu closed by its 250 ms step: still open right after the click (when
// the click itself took less than the step), closed soon after.
bool closesAfterStep(Rig& rig, const QElapsedTimer& sinceClick)
{
    // Early on, a menu closed by its step must still be open (gl_menu 1), and a closed one returns
    // false here, failing the caller's QVERIFY; for example, a click that took 40 ms with gl_menu
    // already 0 fails. Once the step has passed, nothing can be checked before the wait.
    if (sinceClick.elapsed() < gl_renderer::kStepMs && rig.gl().gl_menu != 1)
        return false;
    // Polls for up to 3000 ms, reading rig.gl() again on each poll, until the menu reports closed.
    return QTest::qWaitFor([&] { return rig.gl().gl_menu == 0; }, 3000);
}

}  // namespace

// Qt Test class: each private slot is a test function, and a slot ending in _data supplies the
// rows for the function of the same name.
class tst_gl_renderer_input : public QObject {
    Q_OBJECT

private slots:
    void arrows_data();
    void arrows();
    void slides_data();
    void slides();
    void arrowReleasedByMenuChange();
    void hero3Menu_data();
    void hero3Menu();
    void hero4Categories_data();
    void hero4Categories();
    void hero4SubModes_data();
    void hero4SubModes();
    void focusCycle_data();
    void focusCycle();
    void menuOpening();
    void modeMenuTouchOutside();
    void releaseUsesPressPosition();
    void deviceMenu_data();
    void deviceMenu();
    void lockScreen();
    void lockScreenTimesOut();
    void unlockScreen_data();
    void unlockScreen();
    void overlayScreensAndInput();
    void shutter_data();
    void shutter();
    void nextKey_data();
    void nextKey();
    void tapTogglesDisplay_data();
    void tapTogglesDisplay();
    void powerHooks_data();
    void powerHooks();
    void buttonIndexBound_data();
    void buttonIndexBound();
    void requestsNeedIdleCamera();
    void handOverFromWidgetMenu();
};

// ---- arrows and slides -----------------------------------------------------------

void tst_gl_renderer_input::arrows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("card");
    QTest::addColumn<int>("arrow");  // 0 left, 1 right, 2 top, 3 bottom
    QTest::addColumn<int>("scene");  // request code at the hide, or kNone
    QTest::addColumn<int>("menu");   // gl_menu afterwards
    // Expected no_card_osd after the release: the notice in place of the hide when there is no
    // card.
    QTest::addColumn<bool>("noCard");

    // Scene 2 is requested only when a card is in; the next row, alike but without a card, expects
    // no hide and only the notice.
    QTest::newRow("left: playback") << "GOPRO4 BLACK"
                                    << "VIDEO" << false << true << 0 << 2 << 0 << false;
    QTest::newRow("left without card: notice") << "GOPRO4 BLACK"
                                               << "VIDEO" << false << false << 0 << kNone << 0 << true;
    QTest::newRow("right: camera modes") << "GOPRO3+BLACK"
                                         << "PHOTO" << false << true << 1 << kNone << 1 << false;
    QTest::newRow("top: device menu") << "GOPRO4 SILVER"
                                      << "VIDEO" << false << true << 2 << kNone << 2 << false;
    QTest::newRow("bottom: quick settings") << "GOPRO4 BLACK"
                                            << "PHOTO" << false << true << 3 << 4 << 0 << false;
    QTest::newRow("bottom in SETTING: settings") << "GOPRO3+BLACK"
                                                 << "SETTING" << false << true << 3 << 3 << 0 << false;
    // On a White, the bottom arrow hides nothing in PHOTO and BURST but requests 4 in VIDEO, as
    // the other models do in PHOTO; these three rows pin that split by mode.
    QTest::newRow("bottom on a White in PHOTO") << "GOPRO3 WHITE"
                                                << "PHOTO" << false << true << 3 << kNone << 0 << false;
    QTest::newRow("bottom on a White in BURST") << "GOPRO3 WHITE"
                                                << "BURST" << false << true << 3 << kNone << 0 << false;
    QTest::newRow("bottom on a White in VIDEO") << "GOPRO3 WHITE"
                                                << "VIDEO" << false << true << 3 << 4 << 0 << false;
    // While recording, neither left nor top hides or opens anything; arrow_state also stays 0 from
    // the press on.
    QTest::newRow("recording: left does nothing") << "GOPRO4 BLACK"
                                                  << "VIDEO" << true << true << 0 << kNone << 0 << false;
    QTest::newRow("recording: top does nothing") << "GOPRO4 BLACK"
                                                 << "VIDEO" << true << true << 2 << kNone << 0 << false;
}

void tst_gl_renderer_input::arrows()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(bool, recording);
    QFETCH(bool, card);
    QFETCH(int, arrow);
    QFETCH(int, scene);
    QFETCH(int, menu);
    QFETCH(bool, noCard);
    // A fresh Rig per row, so no menu, timer or queue state carries across rows.
    Rig rig;
    // Empty sub-mode; the last argument is the card flag that the no-card rows turn off.
    QVERIFY(rig.setCamera(model, mode, QString(), recording, card));
    // Set before the press, so every row, recording rows included, can check that the tap takes
    // the clock away.
    rig.s->clock_widget_time_info_s.clock_shown = true;

    // The press alone only marks the arrow; the action comes at the release.
    rig.press(kArrow[arrow]);
    // The touched arrow shows pressed only while not recording.
    QCOMPARE(rig.gl().arrow_state[arrow], recording ? 0 : 2);
    // The press point is stored only when not recording; otherwise it stays at the default
    // QPoint().
    QCOMPARE(QPoint(rig.gl().press_x, rig.gl().press_y), recording ? QPoint() : kArrow[arrow]);
    rig.release(kArrow[arrow]);
    QCOMPARE(rig.gl().arrow_state[arrow], 0);
    // The hides are compared whole: one exact scene or none at all.
    QCOMPARE(rig.hides, scene == kNone ? QList<int>() : QList<int>{scene});
    QCOMPARE(rig.gl().gl_menu, menu);
    QCOMPARE(rig.gl().no_card_osd, noCard);
    // A tap on an arrow takes the clock away; during a recording the tap
    // only does that.
    QVERIFY(!rig.s->clock_widget_time_info_s.clock_shown);
    // The display stays on after an arrow tap in every row here.
    QVERIFY(rig.gl().osd_visible);
    // No arrow queues a camera command; each either hides the renderer, opens a menu or shows the
    // notice.
    QVERIFY(rig.queue().isEmpty());
}

void tst_gl_renderer_input::slides_data()
{
    // Code of the custom event handed to rig.custom; the row names say which slide or long press
    // each one is.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("menuBefore");
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("menuAfter");

    // The menu open before a slide decides its result: the same type requests scene 2 with no
    // menu, closes the mode menu (1 to 0) and leaves the device menu open (2 stays 2).
    QTest::newRow("slide right: playback") << 65535 << 0 << 2 << 0;
    QTest::newRow("slide right closes the mode menu") << 65535 << 1 << kNone << 0;
    QTest::newRow("slide right leaves the device menu") << 65535 << 2 << kNone << 2;
    QTest::newRow("slide left: camera modes") << 65534 << 0 << kNone << 1;
    QTest::newRow("slide left with a menu open") << 65534 << 2 << kNone << 2;
    QTest::newRow("slide up: quick settings") << 65533 << 0 << 4 << 0;
    QTest::newRow("slide down: device menu") << 65532 << 0 << kNone << 2;
    QTest::newRow("slide down with a menu open") << 65532 << 1 << kNone << 1;
    // The shutter long press does nothing, while the mode long press, here over the mode menu,
    // requests 9 and also closes that menu.
    QTest::newRow("shutter held: nothing") << 65531 << 0 << kNone << 0;
    QTest::newRow("mode held: power menu") << 65530 << 1 << 9 << 0;
    QTest::newRow("back held: quick settings") << 65529 << 0 << 4 << 0;
}

void tst_gl_renderer_input::slides()
{
    QFETCH(int, type);
    QFETCH(int, menuBefore);
    QFETCH(int, scene);
    QFETCH(int, menuAfter);
    Rig rig;
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO"));
    // The finger lands on an arrow and slides away: the main window sends
    // the press, then the slide instead of a release.
    rig.press(kArrow[3]);
    // The bottom arrow shows pressed before the slide, so the check below proves the slide cleared
    // it.
    QCOMPARE(rig.gl().arrow_state[3], 2);
    // The menu is forced straight into the renderer's state after the press, so each slide meets
    // both a pressed arrow and the menu of its row.
    rig.gl().gl_menu = menuBefore;
    // custom must report the event as taken in every row, including those that change nothing.
    QVERIFY(rig.custom(type));
    QCOMPARE(rig.hides, scene == kNone ? QList<int>() : QList<int>{scene});
    QCOMPARE(rig.gl().gl_menu, menuAfter);
    // No arrow is left drawn pressed.
    QCOMPARE(QList<int>(std::begin(rig.gl().arrow_state), std::end(rig.gl().arrow_state)),
             (QList<int>{0, 0, 0, 0}));

    // While the unlock screen is up they are taken and ignored.
    Rig locked;
    QVERIFY(locked.setCamera("GOPRO4 BLACK", "VIDEO"));
    locked.gl().gl_menu = menuBefore;
    locked.r->show_screen_unlock_widget();
    QVERIFY(locked.custom(type));
    QVERIFY(locked.hides.isEmpty());
    QCOMPARE(locked.gl().gl_menu, menuBefore);
    // The slide does not close the unlock screen either.
    QVERIFY(locked.s->gl_unlock_shown);
}

// An arrow pressed, then the back key opens the device menu before any
// release: no arrow stays drawn pressed, over the menu nor once it closes.
void tst_gl_renderer_input::arrowReleasedByMenuChange()
{
    Rig rig;
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO"));
    // Copies the four arrow states into a list, so that a failed comparison shows which one is
    // still marked.
    const auto arrows = [&rig] {
        return QList<int>(std::begin(rig.gl().arrow_state), std::end(rig.gl().arrow_state));
    };
    // Index 1 is the right arrow; only it shows pressed (2).
    rig.press(kArrow[1]);
    QCOMPARE(arrows(), (QList<int>{0, 2, 0, 0}));
    // Key D toggles the device menu: the first press opens it (2), the second closes it (0).
    QVERIFY(rig.key(Qt::Key_D));
    QCOMPARE(rig.gl().gl_menu, 2);
    QCOMPARE(arrows(), (QList<int>{0, 0, 0, 0}));
    QVERIFY(rig.key(Qt::Key_D));
    QCOMPARE(rig.gl().gl_menu, 0);
    QCOMPARE(arrows(), (QList<int>{0, 0, 0, 0}));
}

// ---- camera-mode menus ----------------------------------------------------------------

void tst_gl_renderer_input::hero3Menu_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<int>("scene");
    // True when the menu stays open through the 250 ms step and then closes; false when the click
    // closes it at once.
    QTest::addColumn<bool>("closesLater");

    // Each of buttons 1 to 4 queues one CAM-MODE command naming its mode; the camera stands in
    // another mode, so the command is due.
    QTest::newRow("1 video") << "PHOTO" << 1 << QStringList{"CAM-MODE,VIDEO"} << kNone << true;
    QTest::newRow("2 photo") << "VIDEO" << 2 << QStringList{"CAM-MODE,PHOTO"} << kNone << true;
    QTest::newRow("3 burst") << "VIDEO" << 3 << QStringList{"CAM-MODE,BURST"} << kNone << true;
    QTest::newRow("4 time lapse") << "VIDEO" << 4 << QStringList{"CAM-MODE,TIMELAPSE"} << kNone << true;
    // Clicking the button of the mode the camera already has queues nothing, yet the menu still
    // closes by the step.
    QTest::newRow("the mode it has: no command") << "BURST" << 3 << QStringList() << kNone << true;
    // Button 5 requests scene 3 and closes at once; button 6 closes at once with neither a command
    // nor a hide.
    QTest::newRow("5 settings") << "VIDEO" << 5 << QStringList() << 3 << false;
    QTest::newRow("6 exit") << "VIDEO" << 6 << QStringList() << kNone << false;
}

void tst_gl_renderer_input::hero3Menu()
{
    QFETCH(QString, mode);
    QFETCH(int, button);
    QFETCH(QStringList, queued);
    QFETCH(int, scene);
    QFETCH(bool, closesLater);
    // By touch and by keys (S to the button, A to click it).
    for (const bool keys : {false, true}) {
        // A fresh rig for each pass, so the touch and key paths start from the same state.
        Rig rig;
        QVERIFY(rig.setCamera("GOPRO3+BLACK", mode));
        // Opening the mode menu sets gl_menu to 1 and puts the focus on the button of the camera's
        // mode.
        rig.r->show_gopro_mode_widget();
        QCOMPARE(rig.gl().gl_menu, 1);
        if (keys) {
            // Buttons are 1-based in the rows and the focus is 0-based: button 3 is reached when
            // focus_button is 2. S moves the focus on and wraps (see focusCycle), so the loop
            // ends.
            while (rig.gl().focus_button != button - 1)
                QVERIFY(rig.key(Qt::Key_S));
        }
        // Started just before the click, so closesAfterStep can tell whether the step has passed
        // yet.
        QElapsedTimer sinceClick;
        sinceClick.start();
        if (keys)
            QVERIFY(rig.key(Qt::Key_A));
        else
            rig.tap(modeButton(button));
        // The queue is compared as a whole list, so an extra command fails the row as well.
        QCOMPARE(rig.queue(), queued);
        QCOMPARE(rig.hides, scene == kNone ? QList<int>() : QList<int>{scene});
        if (closesLater)
            QVERIFY(closesAfterStep(rig, sinceClick));
        else
            QCOMPARE(rig.gl().gl_menu, 0);
    }
}

void tst_gl_renderer_input::hero4Categories_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("newFirmware");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("subMode");  // the camera's sub-mode
    QTest::addColumn<QString>("enabled");  // buttons 1 to 6 after entering
    // Expected focus_button after entering the category: the button of the camera's sub-mode
    // within it.
    QTest::addColumn<int>("focus");

    // The enable flags and the focus on the camera's sub-mode, per row.
    QTest::newRow("video, Session") << "GOPRO4 SESSION" << false << 1 << "Looping"
                                    << "110001" << 1;
    QTest::newRow("video, older") << "GOPRO4 BLACK" << false << 1 << "Looping"
                                  << "111001" << 2;
    QTest::newRow("video, newer") << "GOPRO4 BLACK" << true << 1 << "Looping"
                                  << "111101" << 3;
    // Same newer-firmware flags as the row above, but focus 1 rather than 3, because the sub-mode
    // here is "Time Lapse Video" and not "Looping".
    QTest::newRow("video, newer, time lapse") << "GOPRO4 SILVER" << true << 1 << "Time Lapse Video"
                                              << "111101" << 1;
    // Session photo leaves only buttons 1 and 6 on; the focus sits on button 1, for "Single".
    QTest::newRow("photo, Session") << "GOPRO4 SESSION" << false << 2 << "Single"
                                    << "100001" << 0;
    QTest::newRow("photo, other") << "GOPRO4 BLACK" << false << 2 << "Night"
                                  << "111001" << 2;
    QTest::newRow("multi-shot, Session") << "GOPRO4 SESSION" << false << 3 << "Time Lapse"
                                         << "110001" << 1;
    QTest::newRow("multi-shot, other") << "GOPRO4 BLACK" << true << 3 << "Night Lapse"
                                       << "111001" << 2;
}

void tst_gl_renderer_input::hero4Categories()
{
    QFETCH(QString, model);
    QFETCH(bool, newFirmware);
    QFETCH(int, button);
    QFETCH(QString, subMode);
    QFETCH(QString, enabled);
    QFETCH(int, focus);
    // Indexed by button - 1 (1 VIDEO, 2 PHOTO, 3 MULTISHOT), so the camera stands in the category
    // the test enters.
    static const char* const kModes[] = {"VIDEO", "PHOTO", "MULTISHOT"};
    Rig rig;
    QVERIFY(rig.setCamera(model, kModes[button - 1], subMode));
    // Set after setCamera but before the menu is shown, so entering the category sees the row's
    // firmware flag.
    rig.cam().m_hero4_fw_new = newFirmware;
    rig.r->show_gopro_mode_widget();
    // The menu opens on the category of the camera's mode.
    QCOMPARE(rig.gl().focus_button, button - 1);
    // Tapping the category enters its sub-mode level; hero4_mode_submenu and hero4_mode_category
    // then say where the menu is.
    rig.tap(modeButton(button));
    QVERIFY(rig.s->hero4_mode_submenu);
    QCOMPARE(rig.s->hero4_mode_category, button - 1);
    // Builds a string of six flags in button order, to match the row's enabled column.
    QString flags;
    for (bool on : rig.gl().button_enabled)
        flags += on ? '1' : '0';
    QCOMPARE(flags, enabled);
    QCOMPARE(rig.gl().focus_button, focus);
    // The focused button is drawn with state 1.
    QCOMPARE(rig.gl().button_state[focus], 1);
    QVERIFY(rig.queue().isEmpty());
    // Entering a category keeps the menu open and queues nothing.
    QCOMPARE(rig.gl().gl_menu, 1);

    // A disabled button takes no press and no click.
    const int off = enabled.indexOf('0');
    rig.tap(modeButton(off + 1));
    QCOMPARE(rig.gl().focus_button, focus);
    QVERIFY(rig.s->hero4_mode_submenu);
    QVERIFY(rig.queue().isEmpty());

    // Button 6 goes back to the categories, the focus on the one left.
    rig.tap(modeButton(6));
    QVERIFY(!rig.s->hero4_mode_submenu);
    QCOMPARE(rig.gl().focus_button, button - 1);
    // Back at the category level, all six buttons are enabled again.
    for (bool on : rig.gl().button_enabled)
        QVERIFY(on);
    QCOMPARE(rig.gl().gl_menu, 1);
}

void tst_gl_renderer_input::hero4SubModes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("newFirmware");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("queued");  // empty: nothing

    // The order of sub-modes depends on model and firmware: "Looping" is button 4 on newer
    // firmware, 3 on older and 2 on a Session.
    QTest::newRow("newer video 2") << "GOPRO4 BLACK" << true << 1 << 2 << "VIDEO_SUB,Time Lapse Video";
    QTest::newRow("newer video 3") << "GOPRO4 BLACK" << true << 1 << 3 << "VIDEO_SUB,Video + Photo";
    QTest::newRow("newer video 4") << "GOPRO4 BLACK" << true << 1 << 4 << "VIDEO_SUB,Looping";
    QTest::newRow("older video 2") << "GOPRO4 SILVER" << false << 1 << 2 << "VIDEO_SUB,Video + Photo";
    QTest::newRow("older video 3") << "GOPRO4 SILVER" << false << 1 << 3 << "VIDEO_SUB,Looping";
    QTest::newRow("Session video 2") << "GOPRO4 SESSION" << false << 1 << 2 << "VIDEO_SUB,Looping";
    // Button 1 of the video category here is the sub-mode the camera has, so nothing is queued,
    // but the menu still closes.
    QTest::newRow("the sub-mode it has") << "GOPRO4 BLACK" << true << 1 << 1 << "";
    QTest::newRow("photo 2") << "GOPRO4 BLACK" << false << 2 << 2 << "PHOTO_SUB,Continuous";
    QTest::newRow("photo 3") << "GOPRO4 BLACK" << false << 2 << 3 << "PHOTO_SUB,Night";
    QTest::newRow("multi-shot 1") << "GOPRO4 BLACK" << false << 3 << 1 << "MULTI_SUB,Burst";
    QTest::newRow("multi-shot 3") << "GOPRO4 BLACK" << false << 3 << 3 << "MULTI_SUB,Night Lapse";
    QTest::newRow("Session multi-shot 1") << "GOPRO4 SESSION" << false << 3 << 1 << "MULTI_SUB,Burst";
}

void tst_gl_renderer_input::hero4SubModes()
{
    QFETCH(QString, model);
    QFETCH(bool, newFirmware);
    QFETCH(int, category);
    QFETCH(int, button);
    QFETCH(QString, queued);
    // The camera stands in the first sub-mode of each category.
    static const char* const kModes[] = {"VIDEO", "PHOTO", "MULTISHOT"};
    static const char* const kFirst[] = {"Video", "Single", "Time Lapse"};
    Rig rig;
    // The firmware flag is set after this but before the menu opens, as in hero4Categories.
    QVERIFY(rig.setCamera(model, kModes[category - 1], kFirst[category - 1]));
    rig.cam().m_hero4_fw_new = newFirmware;
    rig.r->show_gopro_mode_widget();
    rig.tap(modeButton(category));
    QVERIFY(rig.s->hero4_mode_submenu);
    QElapsedTimer sinceClick;
    sinceClick.start();
    rig.tap(modeButton(button));
    // An empty queued column means an empty queue; otherwise exactly that one command.
    QCOMPARE(rig.queue(), queued.isEmpty() ? QStringList() : QStringList{queued});
    // A sub-mode click leaves the sub-level at once, while the menu itself only closes by the
    // step.
    QVERIFY(!rig.s->hero4_mode_submenu);
    QVERIFY(closesAfterStep(rig, sinceClick));
    // No sub-mode click hides the renderer.
    QVERIFY(rig.hides.isEmpty());
}

void tst_gl_renderer_input::focusCycle_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("newFirmware");
    QTest::addColumn<int>("category");  // 0 the category level, else the sub-mode level of 1 to 3
    QTest::addColumn<QList<int>>("focus");

    // Each list gives the focus after each S press, starting from 0; the wrap back to 0 shows
    // where the cycle ends: after 5 for HERO3 and after 4 for the HERO4 categories.
    QTest::newRow("HERO3") << "GOPRO3+BLACK" << false << 0 << QList<int>{1, 2, 3, 4, 5, 0, 1};
    QTest::newRow("HERO4 categories") << "GOPRO4 BLACK" << false << 0 << QList<int>{1, 2, 3, 4, 0, 1};
    QTest::newRow("Session video") << "GOPRO4 SESSION" << false << 1 << QList<int>{1, 2, 0, 1};
    QTest::newRow("older video") << "GOPRO4 BLACK" << false << 1 << QList<int>{1, 2, 3, 0};
    QTest::newRow("newer video") << "GOPRO4 BLACK" << true << 1 << QList<int>{1, 2, 3, 4, 0};
    QTest::newRow("Session photo") << "GOPRO4 SESSION" << false << 2 << QList<int>{1, 0, 1};
    QTest::newRow("photo") << "GOPRO4 SILVER" << false << 2 << QList<int>{1, 2, 3, 0};
    QTest::newRow("Session multi-shot") << "GOPRO4 SESSION" << false << 3 << QList<int>{1, 2, 0};
    QTest::newRow("multi-shot") << "GOPRO4 BLACK" << false << 3 << QList<int>{1, 2, 3, 0};
}

void tst_gl_renderer_input::focusCycle()
{
    QFETCH(QString, model);
    QFETCH(bool, newFirmware);
    QFETCH(int, category);
    QFETCH(QList<int>, focus);
    Rig rig;
    // A mode with no button keeps the focus where it was: start from 0.
    QVERIFY(rig.setCamera(model, "VIDEO", model.startsWith("GOPRO4") ? "Video" : QString()));
    rig.cam().m_hero4_fw_new = newFirmware;
    rig.r->show_gopro_mode_widget();
    // For a sub-mode row, the test enters that category and then sets the focus to 0 by hand, so
    // every cycle starts from 0 wherever entering put it.
    if (category) {
        rig.tap(modeButton(category));
        rig.gl().focus_button = 0;
    }
    QCOMPARE(rig.gl().focus_button, 0);
    for (int expected : focus) {
        QVERIFY(rig.key(Qt::Key_S));
        QCOMPARE(rig.gl().focus_button, expected);
        // Each newly focused button is drawn with state 1.
        QCOMPARE(rig.gl().button_state[expected], 1);
    }
    // Key S over the device menu: 0 to 3.
    rig.r->show_ombra_mode_widget();
    for (int expected : {1, 2, 3, 0}) {
        QVERIFY(rig.key(Qt::Key_S));
        QCOMPARE(rig.gl().focus_button, expected);
    }
    // Moving the focus never queues a command.
    QVERIFY(rig.queue().isEmpty());
}

void tst_gl_renderer_input::menuOpening()
{
    Rig rig;
    // The focus goes to the button of the camera's mode.
    QVERIFY(rig.setCamera("GOPRO3+BLACK", "TIMELAPSE"));
    rig.r->show_gopro_mode_widget();
    QCOMPARE(rig.gl().focus_button, 3);
    QCOMPARE(rig.gl().button_state[3], 1);
    // Called between cases; the next case expects focus 3 again, so this call leaves focus_button
    // as it was.
    rig.r->slot_scene_mode_preview();
    // A mode without a button keeps the focus where it was.
    QVERIFY(rig.setCamera("GOPRO3+BLACK", "PLAYBACK"));
    rig.r->show_gopro_mode_widget();
    QCOMPARE(rig.gl().gl_menu, 1);
    // PLAYBACK has no HERO3 button: the menu still opens, but the focus keeps 3 from the earlier
    // opening.
    QCOMPARE(rig.gl().focus_button, 3);
    rig.r->slot_scene_mode_preview();
    // Not while the camera records.
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video", true));
    rig.r->show_gopro_mode_widget();
    // While the camera records, the menu does not open at all.
    QCOMPARE(rig.gl().gl_menu, 0);
    // HERO4 in PLAYBACK: button 4.
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "PLAYBACK"));
    rig.r->show_gopro_mode_widget();
    // A HERO4 in PLAYBACK opens at the category level with the focus on index 3.
    QCOMPARE(rig.gl().focus_button, 3);
    QVERIFY(!rig.s->hero4_mode_submenu);
}

void tst_gl_renderer_input::modeMenuTouchOutside()
{
    Rig rig;
    QVERIFY(rig.setCamera("GOPRO3+BLACK", "VIDEO"));
    rig.r->show_gopro_mode_widget();
    // A point away from the mode buttons: the menu stays open, button 1 (VIDEO, the camera's mode)
    // stays focused, and nothing is queued.
    rig.tap(QPoint(360, 10));
    QCOMPARE(rig.gl().gl_menu, 1);
    QCOMPARE(rig.gl().button_state[0], 1);
    QVERIFY(rig.queue().isEmpty());
}

void tst_gl_renderer_input::releaseUsesPressPosition()
{
    Rig rig;
    QVERIFY(rig.setCamera("GOPRO3+BLACK", "VIDEO"));
    rig.r->show_gopro_mode_widget();
    // The press on button 2 marks it with state 2.
    rig.press(modeButton(2));
    QCOMPARE(rig.gl().button_state[1], 2);
    // Released at a point off any button, yet button 2 is clicked, because the release goes by the
    // press position; it queues PHOTO, since the camera stands in VIDEO.
    rig.release(kNowhere);
    // After the click the button falls back to focused (1), not to 0.
    QCOMPARE(rig.gl().button_state[1], 1);
    QCOMPARE(rig.queue(), QStringList{"CAM-MODE,PHOTO"});
}

// ---- device menu ------------------------------------------------------------------

void tst_gl_renderer_input::deviceMenu_data()
{
    QTest::addColumn<int>("button");  // 0: a touch below the buttons
    QTest::addColumn<bool>("touchLock");
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<bool>("lockShown");
    QTest::addColumn<bool>("unlockShown");

    // Button 1 requests scene 5 and button 4 scene 6; button 2 shows the clock; button 3 shows the
    // lock screen, or the unlock screen when touch_lock is already on.
    QTest::newRow("1 network list") << 1 << false << 5 << false << false << false;
    QTest::newRow("2 clock") << 2 << false << kNone << true << false << false;
    QTest::newRow("3 lock") << 3 << false << kNone << false << true << false;
    QTest::newRow("3 unlock") << 3 << true << kNone << false << false << true;
    QTest::newRow("4 device settings") << 4 << false << 6 << false << false << false;
    QTest::newRow("below the buttons") << 0 << false << kNone << false << false << false;
}

void tst_gl_renderer_input::deviceMenu()
{
    QFETCH(int, button);
    QFETCH(bool, touchLock);
    QFETCH(int, scene);
    QFETCH(bool, clock);
    QFETCH(bool, lockShown);
    QFETCH(bool, unlockShown);
    for (const bool keys : {false, true}) {
        // A touch below the buttons has no key form, so that row runs only by touch.
        if (keys && button == 0)
            continue;
        Rig rig;
        QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
        // Set before the menu opens, so button 3 chooses between lock and unlock from it.
        rig.s->touch_lock = touchLock;
        // Key D opens it.
        QVERIFY(rig.key(Qt::Key_D));
        QCOMPARE(rig.gl().gl_menu, 2);
        // The device menu opens with the focus on its first button.
        QCOMPARE(rig.gl().focus_button, 0);
        if (keys) {
            while (rig.gl().focus_button != button - 1)
                QVERIFY(rig.key(Qt::Key_S));
            QVERIFY(rig.key(Qt::Key_A));
        } else {
            // (360, 300) lies below the device menu's buttons.
            rig.tap(button ? deviceButton(button) : QPoint(360, 300));
        }
        // Every path, the touch below the buttons included, closes the device menu.
        QCOMPARE(rig.gl().gl_menu, 0);
        QCOMPARE(rig.hides, scene == kNone ? QList<int>() : QList<int>{scene});
        QCOMPARE(rig.s->clock_widget_time_info_s.clock_shown, clock);
        QCOMPARE(rig.s->gl_lock_shown, lockShown);
        QCOMPARE(rig.s->gl_unlock_shown, unlockShown);
        // Showing either screen leaves touch_lock as it was.
        QCOMPARE(rig.s->touch_lock, touchLock);
    }
    // Key D closes an open menu.
    Rig rig;
    rig.r->show_ombra_mode_widget();
    QVERIFY(rig.key(Qt::Key_D));
    QCOMPARE(rig.gl().gl_menu, 0);
}

// ---- lock and unlock screens --------------------------------------------------------------

void tst_gl_renderer_input::lockScreen()
{
    Rig rig;
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    // Showing the lock screen starts its single-shot 3000 ms time-out, checked below.
    rig.r->show_screen_lock_widget();
    QVERIFY(rig.s->gl_lock_shown);
    QVERIFY(rig.s->screen_lock_timer->isActive());
    QCOMPARE(rig.s->screen_lock_timer->interval(), 3000);
    QVERIFY(rig.s->screen_lock_timer->isSingleShot());

    // A touch beside the button does nothing.
    rig.tap(QPoint(200, 350));
    QVERIFY(!rig.s->gl_lock_released);
    QVERIFY(rig.s->screen_lock_timer->isActive());
    // A press on the button and a release anywhere.
    rig.press(kLockButton);
    QVERIFY(rig.s->gl_lock_pressed);
    rig.release(kNowhere);
    // The release sets released and pending and clears pressed; the time-out is stopped, so it
    // cannot close the screen while the lock is under way.
    QVERIFY(rig.s->gl_lock_released && !rig.s->gl_lock_pressed && rig.s->gl_lock_pending);
    QVERIFY(!rig.s->screen_lock_timer->isActive());
    // The touch lock is not on yet at the release; it comes after a delay.
    QVERIFY(!rig.s->touch_lock);
    // Order: first gl_lock_state turns on while the screen is still shown, then touch_lock turns
    // on with the screen closed and every flag cleared.
    QTRY_VERIFY_WITH_TIMEOUT(rig.s->gl_lock_state, 2000);
    QVERIFY(rig.s->gl_lock_shown);
    QTRY_VERIFY_WITH_TIMEOUT(rig.s->touch_lock, 2000);
    QVERIFY(!rig.s->gl_lock_shown && !rig.s->gl_lock_released && !rig.s->gl_lock_state &&
            !rig.s->gl_lock_pending);
}

void tst_gl_renderer_input::lockScreenTimesOut()
{
    Rig rig;
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    // Held before the show, so the start made by the show takes the hour interval.
    holdTimeOut(rig.s->screen_lock_timer);
    rig.r->show_screen_lock_widget();
    rig.press(kLockButton);  // pressed, never released
    // A press alone does not stop the time-out; only the release did in lockScreen.
    QVERIFY(rig.s->screen_lock_timer->isActive());
    // Well before the 3000 ms nothing has changed ...
    passStep();
    passStep();
    QVERIFY(rig.s->gl_lock_shown && !rig.s->gl_lock_released);
    // ... and the time-out (called rather than waited for) closes the
    // screen with the touch lock unchanged.
    rig.r->slot_cancel_screen_lock_widget();
    QVERIFY(!rig.s->gl_lock_shown && !rig.s->gl_lock_released && !rig.s->gl_lock_state);
    QVERIFY(!rig.s->touch_lock);
    // A release after it has closed does nothing.
    rig.release(kLockButton);
    QVERIFY(!rig.s->gl_lock_shown && !rig.s->touch_lock);
}

void tst_gl_renderer_input::unlockScreen_data()
{
    QTest::addColumn<QList<int>>("taps");
    QTest::addColumn<bool>("unlocked");

    // In these rows the unlock comes once buttons 1, 2 and 3 have all been tapped, whatever the
    // order and with repeats; "1 1 1" and "3 3 2 2" each miss a button and fail.
    QTest::newRow("1 2 3") << QList<int>{1, 2, 3} << true;
    QTest::newRow("3 1 2") << QList<int>{3, 1, 2} << true;
    QTest::newRow("2 2 3 1") << QList<int>{2, 2, 3, 1} << true;
    QTest::newRow("1 2 only") << QList<int>{1, 2} << false;
    QTest::newRow("1 1 1") << QList<int>{1, 1, 1} << false;
    QTest::newRow("3 3 2 2") << QList<int>{3, 3, 2, 2} << false;
}

void tst_gl_renderer_input::unlockScreen()
{
    QFETCH(QList<int>, taps);
    QFETCH(bool, unlocked);
    Rig rig;
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    // The lock is on, so a successful unlock can be seen clearing it.
    rig.s->touch_lock = true;
    rig.r->show_screen_unlock_widget();
    QVERIFY(rig.s->gl_unlock_shown);
    // Checked before holdTimeOut replaces the interval.
    QCOMPARE(rig.s->screen_unlock_timer->interval(), 3000);
    holdTimeOut(rig.s->screen_unlock_timer);
    for (int k : taps) {
        rig.tap(unlockButton(k));
        // Each tapped button's highlight (index k - 1) turns on and stays on for the rest of the
        // taps.
        QVERIFY(rig.s->gl_unlock_highlight[k - 1]);
    }
    if (unlocked) {
        // Completing the three buttons stops the time-out.
        QVERIFY(!rig.s->screen_unlock_timer->isActive());
        // A fourth flag, index 3, turns on after the three; then touch_lock clears and the screen
        // closes.
        QTRY_VERIFY_WITH_TIMEOUT(rig.s->gl_unlock_highlight[3], 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.s->touch_lock, 2000);
        QVERIFY(!rig.s->gl_unlock_shown);
        return;
    }
    // Each release restarted the 3000 ms wait; it runs out (called rather
    // than waited for) and the lock stays on.
    QVERIFY(rig.s->screen_unlock_timer->isActive());
    passStep();
    passStep();
    QVERIFY(rig.s->gl_unlock_shown);
    rig.r->slot_cancel_screen_unlock_widget();
    QVERIFY(!rig.s->gl_unlock_shown);
    QVERIFY(rig.s->touch_lock);
    // Cancelling clears every highlight, those of the tapped buttons included.
    for (bool flag : rig.s->gl_unlock_highlight)
        QVERIFY(!flag);
}

void tst_gl_renderer_input::overlayScreensAndInput()
{
    Rig rig;
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    rig.r->show_screen_lock_widget();
    // Keys are left alone while a lock screen is up ...
    QVERIFY(!rig.key(Qt::Key_A));
    QVERIFY(!rig.key(Qt::Key_S));
    QVERIFY(!rig.key(Qt::Key_D));
    QVERIFY(rig.queue().isEmpty());
    QCOMPARE(rig.gl().gl_menu, 0);
    // ... but slides still open the quick menus.
    QVERIFY(rig.custom(65532));
    QCOMPARE(rig.gl().gl_menu, 2);
    // Opening a menu does not close the lock screen; a second show is
    // ignored (the button's state stays).
    rig.press(kLockButton);
    rig.r->show_screen_lock_widget();
    QVERIFY(rig.s->gl_lock_pressed);
    QVERIFY(rig.s->gl_lock_shown);
    // The time-out closes it, the touch lock unchanged.
    rig.r->slot_cancel_screen_lock_widget();
    QVERIFY(!rig.s->gl_lock_shown);
    QVERIFY(!rig.s->touch_lock);
}

// ---- keys without a menu ------------------------------------------------------------------

void tst_gl_renderer_input::shutter_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("card");
    QTest::addColumn<int>("timerSetting");  // video record timer: 0 off, 1 3 s, 2 5 s
    QTest::addColumn<bool>("clock");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<bool>("counting");

    // "self-timer cancelled": with setting 2, the first press starts the count and the second
    // stops it, nothing queued and the countdown text emptied.
    QTest::newRow("start") << "VIDEO" << false << true << 0 << false << 1 << QStringList{"OPERATION,START"}
                           << false;
    QTest::newRow("stop") << "VIDEO" << true << true << 0 << false << 1 << QStringList{"OPERATION,STOP"}
                          << false;
    QTest::newRow("no card") << "VIDEO" << false << false << 0 << false << 1 << QStringList() << false;
    QTest::newRow("self-timer starts")
        << "VIDEO" << false << true << 1 << false << 1 << QStringList() << true;
    QTest::newRow("self-timer cancelled")
        << "VIDEO" << false << true << 2 << false << 2 << QStringList() << false;
    // With the clock shown, A only takes the clock away: no command is queued, and the no-card
    // notice is not shown.
    QTest::newRow("clock shown") << "VIDEO" << false << true << 0 << true << 1 << QStringList() << false;
    QTest::newRow("in SETTING") << "SETTING" << false << true << 0 << false << 1 << QStringList() << false;
    QTest::newRow("in PLAYBACK") << "PLAYBACK" << false << true << 0 << false << 1 << QStringList() << false;
}

void tst_gl_renderer_input::shutter()
{
    QFETCH(QString, mode);
    QFETCH(bool, recording);
    QFETCH(bool, card);
    QFETCH(int, timerSetting);
    QFETCH(bool, clock);
    QFETCH(int, presses);
    QFETCH(QStringList, queued);
    QFETCH(bool, counting);
    // The Rig takes setting paths with values; here the video record timer for the row.
    Rig rig({{"/kv_player/video_record_timer", timerSetting}});
    QVERIFY(rig.setCamera("GOPRO4 BLACK", mode, QString(), recording, card));
    rig.s->clock_widget_time_info_s.clock_shown = clock;
    // Each call sends key A; several presses come one after another.
    for (int i = 0; i < presses; ++i)
        QVERIFY(rig.key(Qt::Key_A));
    QCOMPARE(rig.queue(), queued);
    // Counting means record_timer running and its display flag set; no row counts and queues at
    // once.
    QCOMPARE(rig.s->record_timer->isActive(), counting);
    QCOMPARE(rig.s->record_timer_visible, counting);
    // The notice shows only without a card and with no clock in the way; in this table that is the
    // "no card" row.
    QCOMPARE(rig.gl().no_card_osd, !card && !clock);
    // The release of A takes the clock away.
    QVERIFY(!rig.s->clock_widget_time_info_s.clock_shown);
    // On the cancel row the countdown text is emptied as well.
    if (presses == 2)
        QVERIFY(rig.s->record_timer_text.isEmpty());
}

void tst_gl_renderer_input::nextKey_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QStringList>("queued");

    // While recording, S tags a highlight only on a HERO4 in the plain "Video" sub-mode, and does
    // nothing otherwise; when not recording, it queues the next mode on both models.
    QTest::newRow("HERO4 video: tag") << "GOPRO4 BLACK"
                                      << "VIDEO"
                                      << "Video" << true << QStringList{"HIGHTLIGHT,TAG-HIGHLIGHT"};
    QTest::newRow("HERO4 time-lapse video: no tag") << "GOPRO4 BLACK"
                                                    << "VIDEO"
                                                    << "Time Lapse Video" << true << QStringList();
    QTest::newRow("HERO4 photo recording: nothing") << "GOPRO4 BLACK"
                                                    << "MULTISHOT"
                                                    << "Time Lapse" << true << QStringList();
    QTest::newRow("HERO3 recording: nothing") << "GOPRO3+BLACK"
                                              << "VIDEO"
                                              << "" << true << QStringList();
    QTest::newRow("HERO4 next mode") << "GOPRO4 BLACK"
                                     << "VIDEO"
                                     << "Video" << false << QStringList{"CAM-MODE,PHOTO"};
    QTest::newRow("HERO3 next mode") << "GOPRO3+BLACK"
                                     << "VIDEO"
                                     << "" << false << QStringList{"CAM-MODE,PHOTO"};
}

void tst_gl_renderer_input::nextKey()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, subMode);
    QFETCH(bool, recording);
    QFETCH(QStringList, queued);
    Rig rig;
    QVERIFY(rig.setCamera(model, mode, subMode, recording));
    // Ready is set so the first tag is allowed; a tag clears it and shows tag_highlight_osd, as
    // checked below.
    rig.s->tag_highlight_ready = true;
    QVERIFY(rig.key(Qt::Key_S));
    QCOMPARE(rig.queue(), queued);
    // A row counts as tagged when its first queued command has the HIGHTLIGHT prefix.
    const bool tagged = !queued.isEmpty() && queued.first().startsWith("HIGHTLIGHT");
    QCOMPARE(rig.gl().tag_highlight_osd, tagged);
    QCOMPARE(rig.s->tag_highlight_ready, !tagged);
    // A second tag waits for the notice to go.
    if (tagged) {
        QVERIFY(rig.key(Qt::Key_S));
        // The queue still holds only the first tag.
        QCOMPARE(rig.queue(), queued);
    }
    // With the clock shown, S only takes it away.
    rig.s->clock_widget_time_info_s.clock_shown = true;
    // Emptying the camera's queue lets the check below see that S with the clock shown queues
    // nothing, whatever was queued before.
    A::clearQueue(rig.cam());
    QVERIFY(rig.key(Qt::Key_S));
    QVERIFY(rig.queue().isEmpty());
    QVERIFY(!rig.s->clock_widget_time_info_s.clock_shown);
}

void tst_gl_renderer_input::tapTogglesDisplay_data()
{
    QTest::addColumn<int>("osdSetting");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<bool>("osdAfter");

    // With the osd setting on, a tap turns the display off, recording or not; with it off the
    // display stays; with the clock shown the tap only takes the clock.
    QTest::newRow("setting on: toggles") << 1 << false << false << false;
    QTest::newRow("setting on, recording: toggles") << 1 << true << false << false;
    QTest::newRow("setting off: stays") << 0 << false << false << true;
    QTest::newRow("clock shown: only the clock goes") << 1 << false << true << true;
}

void tst_gl_renderer_input::tapTogglesDisplay()
{
    QFETCH(int, osdSetting);
    QFETCH(bool, recording);
    QFETCH(bool, clock);
    QFETCH(bool, osdAfter);
    // The Rig is built with the row's value for the osd setting path.
    Rig rig({{"/kv_player/osd", osdSetting}});
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video", recording));
    rig.s->clock_widget_time_info_s.clock_shown = clock;
    // kNowhere is a point off any control.
    rig.tap(kNowhere);
    QCOMPARE(rig.gl().osd_visible, osdAfter);
    QVERIFY(!rig.s->clock_widget_time_info_s.clock_shown);
    // While recording the arrows do not react: a tap there toggles too.
    if (recording) {
        rig.tap(kArrow[1]);
        // The second tap, on an arrow, toggles the display back on and opens no menu.
        QCOMPARE(rig.gl().osd_visible, true);
        QCOMPARE(rig.gl().gl_menu, 0);
    }
}

// ---- hooks ---------------------------------------------------------------------------

void tst_gl_renderer_input::powerHooks_data()
{
    QTest::addColumn<int>("hook");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<bool>("allFlag");
    QTest::addColumn<int>("scene");

    // Hook 1 requests scene 10; hook 2 turns a running camera off, or turns a HERO3 that is off
    // on; hook 3 turns an idle running camera off and sets power_off_all_pending. Recording blocks
    // hooks 2 and 3, and hook 3 does nothing with the camera off.
    QTest::newRow("1: power-off screen")
        << 1 << "GOPRO4 BLACK" << true << false << QStringList() << false << 10;
    QTest::newRow("2: camera off") << 2 << "GOPRO4 BLACK" << true << false << QStringList{"POWER,OFF"}
                                   << false << kNone;
    QTest::newRow("2: recording, nothing")
        << 2 << "GOPRO4 BLACK" << true << true << QStringList() << false << kNone;
    QTest::newRow("2: HERO3 off, on")
        << 2 << "GOPRO3+BLACK" << false << false << QStringList{"POWER,ON"} << false << kNone;
    QTest::newRow("3: all off") << 3 << "GOPRO4 BLACK" << true << false << QStringList{"POWER,OFF"} << true
                                << kNone;
    QTest::newRow("3: recording, nothing")
        << 3 << "GOPRO4 BLACK" << true << true << QStringList() << false << kNone;
    QTest::newRow("3: camera off, nothing")
        << 3 << "GOPRO3+BLACK" << false << false << QStringList() << false << kNone;
}

void tst_gl_renderer_input::powerHooks()
{
    QFETCH(int, hook);
    QFETCH(QString, model);
    QFETCH(bool, on);
    QFETCH(bool, recording);
    QFETCH(QStringList, queued);
    QFETCH(bool, allFlag);
    QFETCH(int, scene);
    Rig rig;
    QVERIFY(rig.setCamera(model, "VIDEO", QString(), recording));
    // Writes the power state into the camera data; the next line checks that getCurrentCamPowerOn
    // then reads "ON" or "OFF".
    A::set(rig.cam(), C::TAP_CAMERA_POWER, on ? 1 : 0);
    QCOMPARE(rig.cam().getCurrentCamPowerOn(), on ? QString("ON") : QString("OFF"));
    // The device menu is open beforehand: in these rows it closes only when a scene is requested
    // and otherwise stays 2.
    rig.gl().gl_menu = 2;
    // The hooks are called through the renderer_parent type.
    renderer_parent& hooks = *rig.r;
    if (hook == 1)
        hooks.power_off1_clicked();
    else if (hook == 2)
        hooks.power_off2_clicked();
    else
        hooks.power_off3_clicked();
    QCOMPARE(rig.queue(), queued);
    QCOMPARE(rig.s->power_off_all_pending, allFlag);
    QCOMPARE(rig.hides, scene == kNone ? QList<int>() : QList<int>{scene});
    QCOMPARE(rig.gl().gl_menu, scene == kNone ? 2 : 0);
}

void tst_gl_renderer_input::buttonIndexBound_data()
{
    QTest::addColumn<int>("index");
    // Indices outside 0 to 5 on both sides, near and far.
    QTest::newRow("-1") << -1;
    QTest::newRow("6") << 6;
    QTest::newRow("7") << 7;
    QTest::newRow("1000") << 1000;
    QTest::newRow("-1000") << -1000;
}

void tst_gl_renderer_input::buttonIndexBound()
{
    QFETCH(int, index);
    Rig rig;
    gl_renderer_info& gl = rig.gl();
    // The neighbours of the six states hold marks that must survive.
    gl.focus_button = 2;
    std::fill(std::begin(gl.button_enabled), std::end(gl.button_enabled), false);
    gl.button_state[4] = 2;
    renderer_parent& hooks = *rig.r;
    // button_state[4] was 2 before these calls and every state is 0 after them: the calls clear
    // all six states and then write nothing for the out-of-range index.
    hooks.setFocus_widget_button(index);
    hooks.setPress_widget_button(index);
    for (int state : gl.button_state)
        QCOMPARE(state, 0);
    // The release then runs with the out-of-range focus: states stay 0, focus_button keeps the
    // value, and the neighbouring enabled flags stay false.
    gl.focus_button = index;
    hooks.setRelease_widget_button();
    for (int state : gl.button_state)
        QCOMPARE(state, 0);
    QCOMPARE(gl.focus_button, index);
    for (bool enabled : gl.button_enabled)
        QVERIFY(!enabled);
    // Key A with such a focus clicks nothing.
    QVERIFY(rig.setCamera("GOPRO3+BLACK", "VIDEO"));
    gl.gl_menu = 1;
    gl.focus_button = index;
    std::fill(std::begin(gl.button_enabled), std::end(gl.button_enabled), true);
    // Key A is still reported as taken, but it clicks nothing: no command, and the menu stays
    // open.
    QVERIFY(rig.key(Qt::Key_A));
    QVERIFY(rig.queue().isEmpty());
    QCOMPARE(gl.gl_menu, 1);
}

void tst_gl_renderer_input::requestsNeedIdleCamera()
{
    Rig rig;
    // Recording: no settings, no playback, the renderer stays.
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video", true));
    rig.r->slot_show_gopro_setting();
    rig.r->slot_show_quick_gopro_setting();
    rig.r->slot_show_playback_thumbnail();
    QVERIFY(rig.hides.isEmpty());
    // A camera not yet reported: neither.
    rig.cam().clrMem();
    rig.r->slot_show_gopro_setting();
    QVERIFY(rig.hides.isEmpty());
    // HERO4 menu playback button without card: notice, menu closed.
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video", false, false));
    rig.r->show_gopro_mode_widget();
    // On a HERO4, button 4 is playback; without a card it shows the notice and closes the menu in
    // place of a hide.
    rig.tap(modeButton(4));
    QVERIFY(rig.hides.isEmpty());
    QVERIFY(rig.gl().no_card_osd);
    QCOMPARE(rig.gl().gl_menu, 0);
    // With a card: the playback screen; the setting button: settings.
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    rig.r->show_gopro_mode_widget();
    // Each click closes the menu, so it is shown again before every tap; button 4 requests 2,
    // button 5 requests 3 and button 6 hides nothing.
    rig.tap(modeButton(4));
    rig.r->show_gopro_mode_widget();
    rig.tap(modeButton(5));
    rig.r->show_gopro_mode_widget();
    rig.tap(modeButton(6));
    QCOMPARE(rig.hides, (QList<int>{2, 3}));
    QCOMPARE(rig.gl().gl_menu, 0);
}

void tst_gl_renderer_input::handOverFromWidgetMenu()
{
    // The live preview moves an open widget menu into the painted copy when
    // it shows the renderer again: the copy opens with the focus on the
    // camera's mode (camera modes) or on the first button (device menu).
    Rig rig;
    // MULTISHOT is the third HERO4 category, so the focus goes to index 2.
    QVERIFY(rig.setCamera("GOPRO4 BLACK", "MULTISHOT", "Burst"));
    rig.r->show_gopro_mode_widget();
    QCOMPARE(rig.gl().gl_menu, 1);
    QCOMPARE(rig.gl().focus_button, 2);
    // Opening the device menu replaces the mode menu, the focus on its first button.
    rig.r->show_ombra_mode_widget();
    QCOMPARE(rig.gl().gl_menu, 2);
    QCOMPARE(rig.gl().focus_button, 0);
    QCOMPARE(rig.gl().button_state[0], 1);
    // Hiding the renderer for a screen of its own closes the menu first.
    rig.r->slot_show_gopro_setting();
    QCOMPARE(rig.hides, QList<int>{3});
    QCOMPARE(rig.gl().gl_menu, 0);
}

APP_CORE_TEST_MAIN(tst_gl_renderer_input)

#include "tst_gl_renderer_input.moc"
