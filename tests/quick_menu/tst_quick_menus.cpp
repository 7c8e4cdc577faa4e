// The two quick menus over the live picture.  Camera-mode menu: per family
// and level, which button has the focus, which pictures show, what each
// button sends (through sharing::set_gopro_mode) and the result the live
// preview acts on after the 250 ms close; the mode-key cycle; the back key
// and the gestures.  Device menu: the clock and lock buttons by the camera
// and the touch lock, the results, the cycle and a touch beside the buttons.
#include "gopro_mode_widget.h"
#include "input_events.h"
#include "menu_test_support.h"
#include "ombra_mode_widget.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace menu_test;

namespace {

// The button of `menu` that has the focus, 0 for none.
template <class Menu>
int focused(Menu& menu, int buttons)
{
    // Checks buttons 1 to `buttons` in order and returns the first whose hasFocus() is true. For
    // example, with six buttons and the focus on button 3, it returns 3 on the third pass.
    for (int n = 1; n <= buttons; ++n) {
        if (menu.button(n)->hasFocus())
            return n;
    }
    // Zero means no scanned button holds the focus. The "nothing reported" row of hero3Show
    // expects exactly this.
    return 0;
}

// Sets one status entry of the camera by its text, using the member getter to read the value back.
// It returns setByText's answer, so callers wrap the call in QVERIFY.
bool setText(camera& c, int index, const QString& text, QString (camera::*getter)() const)
{
    // `getter` is a pointer to a const member of camera, called on `c` through `.*`. The lambda
    // holds `c` by reference, so `c` must outlive the call.
    return setByText(c, index, text, [&c, getter] { return (c.*getter)(); });
}

// A HERO4 camera in a mode with the current sub-mode of each category.
bool setHero4(Bench& bench, const QString& mode, const QString& video = "Video",
              const QString& photo = "Single", const QString& multi = "Burst")
{
    // `c` is needed only for the three sub-mode entries; setCamera takes the model, mode and
    // current sub-mode.
    camera& c = bench.cam();
    // The sub-mode given to setCamera belongs to the category the mode names. For example, mode
    // "PHOTO" with photo "Night" passes "Night". Any other mode, such as "PLAYBACK", passes an
    // empty text.
    const QString current = mode == "VIDEO"       ? video
                            : mode == "PHOTO"     ? photo
                            : mode == "MULTISHOT" ? multi
                                                  : "";
    // The && chain stops at the first set that fails. A false result does not say which step
    // failed; all four must succeed for true.
    return bench.setCamera("GOPRO4 BLACK", mode, current) &&
           setText(c, camera::TAP_VIDEO_SUBMODE, video, &camera::getCurrentVideoSubMode) &&
           setText(c, camera::TAP_PHOTO_SUBMODE, photo, &camera::getCurrentPhotoSubMode) &&
           setText(c, camera::TAP_MULTI_SUBMODE, multi, &camera::getCurrentMultiSubMode);
}

QString sheetOf(QPushButton* b)
{
    // The tests recognise the picture a button shows by the resource path written into its style
    // sheet.
    return b->styleSheet();
}

void sendEvent(QWidget* to, int type)
{
    // The event carries Key_S, but its type is the number given, so the widget sees types such as
    // input_events::kSlideRight instead of a plain key press.
    QKeyEvent event(QEvent::Type(type), Qt::Key_S, Qt::NoModifier);
    // sendEvent delivers synchronously, so the widget's reaction can be checked on the very next
    // line without waiting.
    QCoreApplication::sendEvent(to, &event);
}

}  // namespace

// Each private slot is a Qt Test function. A slot ending in _data supplies the rows for the slot
// of the same name, which Qt Test runs once per row.
class tst_quick_menus : public QObject {
    Q_OBJECT

private slots:
    void hero3Show_data();
    void hero3Show();
    void hero3Buttons_data();
    void hero3Buttons();
    void hero4TopLevel();
    void hero4Levels_data();
    void hero4Levels();
    void backAndGestures();
    void touchClicks();
    void deviceMenuShow_data();
    void deviceMenuShow();
    void deviceMenuChoices_data();
    void deviceMenuChoices();
    void deviceMenuTouchOutside();
};

// Each row is a HERO3 camera's reported state and what the menu shows for it: the focus on the
// button of the current mode, and the pictures on the video and photo buttons.
void tst_quick_menus::hero3Show_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("simultaneous");
    QTest::addColumn<QString>("looping");
    QTest::addColumn<QString>("continuous");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("photo");
    QTest::newRow("video") << "VIDEO"
                           << "OFF"
                           << "OFF"
                           << "Single"
                           << "GOPRO3 BLACK" << 1 << "hero3_video_normal"
                           << "hero3_photo_single";
    // Looping set with simultaneous off gives the looping video picture. A continuous rate other
    // than "Single" gives the continuous photo picture, and PHOTO puts the focus on button 2.
    QTest::newRow("photo, looping, continuous") << "PHOTO"
                                                << "OFF"
                                                << "5Min"
                                                << "3P / 1Sec"
                                                << "GOPRO3 BLACK" << 2 << "hero3_video_looping"
                                                << "hero3_photo_continuous";
    // Simultaneous video and photo ("10Sec") chooses the video-photo picture even though looping
    // is also set. This row also covers the "GOPRO3+BLACK" model text.
    QTest::newRow("video and photo whatever the looping") << "BURST"
                                                          << "10Sec"
                                                          << "5Min"
                                                          << "10P / 1Sec"
                                                          << "GOPRO3+BLACK" << 3 << "hero3_video_photo"
                                                          << "hero3_photo_continuous";
    // A model without continuous shooting reads "Single".
    QTest::newRow("time lapse") << "TIMELAPSE"
                                << "OFF"
                                << "OFF"
                                << ""
                                << "GOPRO3 SILVER" << 4 << "hero3_video_normal"
                                << "hero3_photo_single";
    QTest::newRow("playback") << "PLAYBACK"
                              << "OFF"
                              << "OFF"
                              << ""
                              << "GOPRO3 WHITE" << 5 << "hero3_video_normal"
                              << "hero3_photo_single";
    // Playback and settings put the focus on buttons 5 and 6. The other text entries stay "OFF",
    // so the video and photo pictures are the plain ones.
    QTest::newRow("setting") << "SETTING"
                             << "OFF"
                             << "OFF"
                             << ""
                             << "GOPRO3+SILVER" << 6 << "hero3_video_normal"
                             << "hero3_photo_single";
    // A mode not reported leaves the focus where it was (nowhere yet); a
    // continuous rate not reported is not "Single".
    QTest::newRow("nothing reported") << ""
                                      << "OFF"
                                      << "OFF"
                                      << ""
                                      << "GOPRO3 BLACK" << 0 << "hero3_video_normal"
                                      << "hero3_photo_continuous";
}

void tst_quick_menus::hero3Show()
{
    QFETCH(QString, mode);
    QFETCH(QString, simultaneous);
    QFETCH(QString, looping);
    QFETCH(QString, continuous);
    QFETCH(QString, model);
    QFETCH(int, focus);
    QFETCH(QString, video);
    QFETCH(QString, photo);
    Bench bench;
    camera& c = bench.cam();
    // Model and mode go in first; the three text entries are set on top of that state.
    QVERIFY(bench.setCamera(model, mode));
    QVERIFY(setText(c, camera::TAP_HERO3_VIDEO_PHOTO, simultaneous, &camera::getCurrentSimultaneous));
    QVERIFY(setText(c, camera::TAP_HERO3_LOOPING, looping, &camera::getCurrentLoopingVideo));
    // An empty continuous column leaves the continuous-rate entry unset, as a model without
    // continuous shooting would.
    if (!continuous.isEmpty())
        QVERIFY(
            setText(c, camera::TAP_PHOTO_CONTINUOUS_RATE, continuous, &camera::getCurrentContinuousSettings));
    gopro_mode_widget menu(&bench.host, bench.share.get());
    menu.m_result = 7;
    Bench::open(&menu);
    QCOMPARE(menu.m_result, 0);
    QCOMPARE(focused(menu, 6), focus);
    // On a HERO3 all six buttons are enabled, unlike the HERO4 top level, where button 6 is
    // disabled.
    for (int n = 1; n <= 6; ++n)
        QVERIFY(menu.button(n)->isEnabled());
    QVERIFY(sheetOf(menu.button(1)).contains("hero3_mode/" + video + "_focus.png"));
    QVERIFY(sheetOf(menu.button(2)).contains("hero3_mode/" + photo + "_press.png"));
    QVERIFY(sheetOf(menu.button(6)).contains("hero3_mode/hero3_setting_normal.png"));
    // The _normal picture named by the row must exist as a Qt resource. A picture name missing
    // from the resources fails here even when the style sheet text matches.
    QVERIFY(!QPixmap(":/gopro_mode/resource/gopro_mode/hero3_mode/" + video + "_normal.png").isNull());
    // The mode key goes round all six.
    menu.button(6)->setFocus();
    // From button 6, the mode key wraps to button 1.
    Bench::click(Qt::Key_S);
    QCOMPARE(focused(menu, 6), 1);
}

// Choosing a capture mode queues "CAM-MODE,<mode>" with result 0. Choosing the mode the camera is
// already in queues nothing. Playback gives result 1 and settings 2, with no command queued.
void tst_quick_menus::hero3Buttons_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<int>("result");
    QTest::newRow("video") << "PHOTO" << 1 << QStringList{"CAM-MODE,VIDEO"} << 0;
    QTest::newRow("photo") << "VIDEO" << 2 << QStringList{"CAM-MODE,PHOTO"} << 0;
    QTest::newRow("burst") << "VIDEO" << 3 << QStringList{"CAM-MODE,BURST"} << 0;
    QTest::newRow("time lapse") << "VIDEO" << 4 << QStringList{"CAM-MODE,TIMELAPSE"} << 0;
    QTest::newRow("already in video") << "VIDEO" << 1 << QStringList{} << 0;
    QTest::newRow("playback") << "VIDEO" << 5 << QStringList{} << 1;
    QTest::newRow("settings") << "VIDEO" << 6 << QStringList{} << 2;
}

void tst_quick_menus::hero3Buttons()
{
    QFETCH(QString, mode);
    QFETCH(int, button);
    QFETCH(QStringList, queued);
    QFETCH(int, result);
    Bench bench;
    QVERIFY(bench.setCamera("GOPRO3 BLACK", mode));
    gopro_mode_widget menu(&bench.host, bench.share.get());
    QSignalSpy hidden(&menu, &gopro_mode_widget::sig_hide_gopro_mode_widget);
    Bench::open(&menu);
    menu.button(button)->setFocus();
    // The timer starts before the confirm key, so closesAfter measures the close delay from the
    // press.
    QElapsedTimer sinceKey;
    sinceKey.start();
    Bench::click(Qt::Key_A);
    QCOMPARE(bench.queue(), queued);
    // The result is set at the press, before the delayed close.
    QCOMPARE(menu.m_result, result);
    // It closes 250 ms later, not at once.
    QVERIFY(closesAfter(&menu, sinceKey, gopro_mode_widget::kCloseMs));
    QCOMPARE(hidden.count(), 1);
    // The result survives the close, so whoever handles the hide signal can still read it.
    QCOMPARE(menu.m_result, result);
}

void tst_quick_menus::hero4TopLevel()
{
    Bench bench;
    // MULTISHOT mode with video "Looping", photo "Night" and multi-shot "Time Lapse" puts the
    // focus on button 3.
    QVERIFY(setHero4(bench, "MULTISHOT", "Looping", "Night", "Time Lapse"));
    gopro_mode_widget menu(&bench.host, bench.share.get());
    // Set to true before opening, to show that opening always returns the menu to the top level.
    bench.share->hero4_mode_submenu = true;
    Bench::open(&menu);
    QVERIFY(!bench.share->hero4_mode_submenu);
    QCOMPARE(focused(menu, 6), 3);
    // Each category shows the camera's current sub-mode.
    QVERIFY(sheetOf(menu.button(1)).contains("hero4_mode/hero4_video_looping_normal.png"));
    QVERIFY(sheetOf(menu.button(2)).contains("hero4_mode/hero4_photo_night_normal.png"));
    // Only the focused button 3 shows its _focus picture; "Time Lapse" appears as "timelapse" in
    // the file name.
    QVERIFY(sheetOf(menu.button(3)).contains("hero4_mode/hero4_multi_timelapse_focus.png"));
    QVERIFY(sheetOf(menu.button(4)).contains("hero4_playback"));
    QVERIFY(sheetOf(menu.button(5)).contains("hero4_setting"));
    // Button 6 is blank and disabled; the mode key goes round 1 to 5.
    QVERIFY(!menu.button(6)->isEnabled());
    QVERIFY(sheetOf(menu.button(6)).contains("hero4_blank.png"));
    QList<int> cycle;
    for (int i = 0; i < 6; ++i) {
        Bench::click(Qt::Key_S);
        cycle << focused(menu, 6);
    }
    // Starting from the focus on 3, the mode key visits 4 and 5, then wraps to 1, never stopping
    // on the disabled button 6.
    QCOMPARE(cycle, (QList<int>{4, 5, 1, 2, 3, 4}));
    // Playback and settings.
    menu.button(4)->setFocus();
    Bench::click(Qt::Key_A);
    QCOMPARE(menu.m_result, 1);
    // Waits for the delayed close so the menu is hidden before it is opened again for the settings
    // button.
    QTRY_VERIFY_WITH_TIMEOUT(menu.isHidden(), kWaitMs);
    Bench::open(&menu);
    menu.button(5)->setFocus();
    Bench::click(Qt::Key_A);
    QCOMPARE(menu.m_result, 2);
    QTRY_VERIFY_WITH_TIMEOUT(menu.isHidden(), kWaitMs);
    // Neither playback nor settings queues a camera command.
    QVERIFY(bench.queue().isEmpty());
}

void tst_quick_menus::hero4Levels_data()
{
    QTest::addColumn<bool>("newFirmware");
    QTest::addColumn<int>("category");          // top-level button
    QTest::addColumn<QStringList>("pictures");  // buttons 1 to 6 of the level
    QTest::addColumn<int>("focus");             // with the camera's sub-mode
    QTest::addColumn<QList<int>>("cycle");      // the mode key from button 1
    QTest::addColumn<int>("button");            // then pressed
    QTest::addColumn<QStringList>("queued");    // empty and closed: back to the top
    QTest::addColumn<int>("topFocus");          // after going back
    const QString blank = "hero4_sub_mode_blank.png";
    // Older firmware: the video level has three sub-modes and exit on button 4, with 5 and 6
    // blank. "Looping" is current, so the focus starts on 3. The cycle from 1 skips the blanks.
    // Pressing 2 queues "Video + Photo", and topFocus 0 means the menu closes.
    QTest::newRow("video, older firmware")
        << false << 1
        << QStringList{"hero4_video_sub_normal_",
                       "hero4_video_sub_photo_",
                       "hero4_video_sub_looping_",
                       "hero4_sub_mode_exit_",
                       blank,
                       blank}
        << 3 << QList<int>{2, 3, 4, 1} << 2 << QStringList{"VIDEO_SUB,Video + Photo"} << 0;
    // An empty picture list and cycle skip those checks. Pressing exit (button 4) returns to the
    // top level with the focus on category 1.
    QTest::newRow("video, older firmware, back")
        << false << 1 << QStringList{} << 3 << QList<int>{} << 4 << QStringList{} << 1;
    // Newer firmware puts "Time Lapse Video" on button 2, which moves photo to 3, looping to 4 and
    // exit to 5. Only button 6 is blank, so the cycle has five stops.
    QTest::newRow("video, newer firmware")
        << true << 1 << QStringList{"hero4_video_sub_normal_",     "hero4_video_sub_timelapse_",
                                    "hero4_video_sub_photo_",      "hero4_video_sub_looping_normal2",
                                    "hero4_sub_mode_exit_normal2", blank}
        << 4 << QList<int>{2, 3, 4, 5, 1} << 2 << QStringList{"VIDEO_SUB,Time Lapse Video"} << 0;
    // The camera is in "Looping" already: chosen, it sends nothing and closes.
    QTest::newRow("video, newer firmware, looping")
        << true << 1 << QStringList{} << 4 << QList<int>{} << 4 << QStringList{} << 0;
    QTest::newRow("video, newer firmware, back")
        << true << 1 << QStringList{} << 4 << QList<int>{} << 5 << QStringList{} << 1;
    // Photo level: "Continuous" is current, so the focus is on 2. Pressing 3 queues
    // "PHOTO_SUB,Night".
    QTest::newRow("photo") << false << 2
                           << QStringList{"hero4_photo_sub_single_",
                                          "hero4_photo_sub_continuous_",
                                          "hero4_photo_sub_night_",
                                          "hero4_sub_mode_exit_",
                                          blank,
                                          blank}
                           << 2 << QList<int>{2, 3, 4, 1} << 3 << QStringList{"PHOTO_SUB,Night"} << 0;
    QTest::newRow("photo, back") << false << 2 << QStringList{} << 2 << QList<int>{} << 4 << QStringList{}
                                 << 2;
    // Multi-shot level: "Night Lapse" is current on button 3, so pressing it queues nothing and
    // the menu closes.
    QTest::newRow("multi-shot") << true << 3
                                << QStringList{"hero4_multi_sub_burst_",
                                               "hero4_multi_sub_timelapse_",
                                               "hero4_multi_sub_nightlapse_",
                                               "hero4_sub_mode_exit_",
                                               blank,
                                               blank}
                                << 3 << QList<int>{2, 3, 4, 1} << 3 << QStringList{} << 0;
    // "Burst" differs from the current "Night Lapse", so choosing it is sent.
    QTest::newRow("multi-shot, burst")
        << true << 3 << QStringList{} << 3 << QList<int>{} << 1 << QStringList{"MULTI_SUB,Burst"} << 0;
    QTest::newRow("multi-shot, back")
        << true << 3 << QStringList{} << 3 << QList<int>{} << 4 << QStringList{} << 3;
}

void tst_quick_menus::hero4Levels()
{
    QFETCH(bool, newFirmware);
    QFETCH(int, category);
    QFETCH(QStringList, pictures);
    QFETCH(int, focus);
    QFETCH(QList<int>, cycle);
    QFETCH(int, button);
    QFETCH(QStringList, queued);
    QFETCH(int, topFocus);
    Bench bench;
    // The camera: video "Looping", photo "Continuous", multi-shot "Night
    // Lapse"; the current mode is the category's, so choosing the current
    // sub-mode sends nothing.
    const QString mode = category == 1 ? "VIDEO" : category == 2 ? "PHOTO" : "MULTISHOT";
    QVERIFY(setHero4(bench, mode, "Looping", "Continuous", "Night Lapse"));
    // The firmware flag is set before the menu opens; it decides which sub-mode level the rows
    // expect.
    bench.cam().m_hero4_fw_new = newFirmware;
    gopro_mode_widget menu(&bench.host, bench.share.get());
    QSignalSpy hidden(&menu, &gopro_mode_widget::sig_hide_gopro_mode_widget);
    Bench::open(&menu);
    menu.button(category)->setFocus();
    // Confirming a category at the top level opens its sub-mode level instead of closing the menu.
    Bench::click(Qt::Key_A);
    QVERIFY(bench.share->hero4_mode_submenu);
    // hero4_mode_category counts from zero: button 1 is category 0.
    QCOMPARE(bench.share->hero4_mode_category, category - 1);
    QCOMPARE(focused(menu, 6), focus);
    // The loop is bounded by the picture list, so rows with an empty list skip it. A picture
    // ending in "blank.png" must be on a disabled button; every other picture must be on an
    // enabled one.
    for (int n = 1; n <= pictures.size(); ++n) {
        QVERIFY2(sheetOf(menu.button(n)).contains(pictures[n - 1]), qPrintable(QString::number(n)));
        QCOMPARE(menu.button(n)->isEnabled(), !pictures[n - 1].endsWith("blank.png"));
    }
    if (!cycle.isEmpty()) {
        // The cycle columns are counted from button 1, whatever the sub-mode focus was.
        menu.button(1)->setFocus();
        QList<int> seen;
        for (int i = 0; i < cycle.size(); ++i) {
            Bench::click(Qt::Key_S);
            seen << focused(menu, 6);
        }
        QCOMPARE(seen, cycle);
    }
    menu.button(button)->setFocus();
    Bench::click(Qt::Key_A);
    QCOMPARE(bench.queue(), queued);
    // A nonzero topFocus marks the exit button: the menu stays open at the top level.
    if (topFocus) {
        // Back to the top level, focus on the category.
        QVERIFY(!bench.share->hero4_mode_submenu);
        QCOMPARE(focused(menu, 6), topFocus);
        // Back at the top level, button 6 is the disabled blank again and button 5 is enabled
        // settings, which shows the top level's buttons were restored.
        QVERIFY(!menu.button(6)->isEnabled());
        QVERIFY(menu.button(5)->isEnabled());
        // Waiting 400 ms, past the 250 ms close delay, shows that exit schedules no close.
        settle(400);
        QVERIFY(menu.isVisible());
        return;
    }
    // Any other choice leaves the sub-mode level, closes with result 0 and emits the hide signal
    // once.
    QVERIFY(!bench.share->hero4_mode_submenu);
    QCOMPARE(menu.m_result, 0);
    QTRY_VERIFY_WITH_TIMEOUT(menu.isHidden(), kWaitMs);
    QCOMPARE(hidden.count(), 1);
}

void tst_quick_menus::backAndGestures()
{
    Bench bench;
    QVERIFY(setHero4(bench, "VIDEO"));
    gopro_mode_widget menu(&bench.host, bench.share.get());
    Bench::open(&menu);
    menu.button(1)->setFocus();
    // Enter the video sub-mode level first, so the back key is tested from below the top level.
    Bench::click(Qt::Key_A);
    QVERIFY(bench.share->hero4_mode_submenu);
    // The back key closes the whole menu at once, from the sub-mode level too.
    Bench::click(Qt::Key_D);
    QVERIFY(menu.isHidden());
    QCOMPARE(menu.m_result, 0);
    // Slides other than right and the long presses leave it open.
    Bench::open(&menu);
    // None of these six event types closes the menu.
    for (int type :
         {input_events::kSlideLeft, input_events::kSlideUp, input_events::kSlideDown,
          input_events::kShutterLongPressed, input_events::kModeLongPressed, input_events::kEscLongPressed})
        sendEvent(&menu, type);
    QVERIFY(menu.isVisible());
    // Only a slide to the right closes the menu, at once and with result 0.
    sendEvent(&menu, input_events::kSlideRight);
    QVERIFY(menu.isHidden());
    QCOMPARE(menu.m_result, 0);
    // No back key or gesture queues a camera command.
    QVERIFY(bench.queue().isEmpty());
}

void tst_quick_menus::touchClicks()
{
    Bench bench;
    QVERIFY(bench.setCamera("GOPRO3 BLACK", "VIDEO"));
    gopro_mode_widget menu(&bench.host, bench.share.get());
    Bench::open(&menu);
    // A touch on button 4 acts like focusing it and confirming. On a HERO3 in VIDEO, it queues
    // TIMELAPSE and closes after the delay.
    QTest::mouseClick(menu.button(4), Qt::LeftButton);
    QCOMPARE(bench.queue(), QStringList{"CAM-MODE,TIMELAPSE"});
    QTRY_VERIFY_WITH_TIMEOUT(menu.isHidden(), kWaitMs);
}

// Columns: the camera's power text (empty for no camera), the touch lock, whether the clock button
// is enabled, the lock picture, and the mode-key cycle from button 1.
void tst_quick_menus::deviceMenuShow_data()
{
    QTest::addColumn<QString>("power");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<QString>("lockPicture");
    QTest::addColumn<QList<int>>("cycle");
    // With the camera on, the clock is enabled and the cycle visits 2, 3, 4, 1. Off or absent, the
    // clock is skipped, so the cycle goes from 1 to 3, 4, 1, 3.
    QTest::newRow("camera on, unlocked")
        << "ON" << false << true << "ombra_lock_screen" << QList<int>{2, 3, 4, 1};
    // A set touch lock shows the unlock picture on button 3.
    QTest::newRow("camera off, locked")
        << "OFF" << true << false << "ombra_unlock_screen" << QList<int>{3, 4, 1, 3};
    QTest::newRow("no camera") << "" << false << false << "ombra_lock_screen" << QList<int>{3, 4, 1, 3};
}

void tst_quick_menus::deviceMenuShow()
{
    QFETCH(QString, power);
    QFETCH(bool, locked);
    QFETCH(bool, clock);
    QFETCH(QString, lockPicture);
    QFETCH(QList<int>, cycle);
    Bench bench;
    // An empty power text sets no camera at all.
    if (!power.isEmpty()) {
        QVERIFY(bench.setCamera("GOPRO4 SILVER", "VIDEO"));
        QVERIFY(setText(bench.cam(), camera::TAP_CAMERA_POWER, power, &camera::getCurrentCamPowerOn));
    }
    // touch_lock is set before the menu is built. It chooses the lock picture here and, in
    // deviceMenuChoices, result 3 or 4.
    bench.share->touch_lock = locked;
    ombra_mode_widget menu(&bench.host, bench.share.get());
    menu.m_result = 3;
    Bench::open(&menu);
    QCOMPARE(menu.m_result, 0);
    QCOMPARE(focused(menu, 4), 1);
    QCOMPARE(menu.button(2)->isEnabled(), clock);
    QVERIFY(menu.button(2)->styleSheet().contains("ombra_clock_widget_disable.png"));
    QVERIFY(menu.button(3)->styleSheet().contains(lockPicture + "_focus.png"));
    QList<int> seen;
    for (int i = 0; i < cycle.size(); ++i) {
        Bench::click(Qt::Key_S);
        seen << focused(menu, 4);
    }
    QCOMPARE(seen, cycle);
    // The clock closes the menu 250 ms after its touch; a disabled clock
    // takes no touch either.
    QElapsedTimer sinceTouch;
    sinceTouch.start();
    // A click on a disabled button is not delivered to it, so in the rows with the clock disabled
    // nothing happens.
    QTest::mouseClick(menu.button(2), Qt::LeftButton);
    if (clock) {
        QVERIFY(closesAfter(&menu, sinceTouch, ombra_mode_widget::kCloseMs));
    } else {
        // Waiting 50 ms past the close delay confirms that no delayed close was scheduled.
        settle(ombra_mode_widget::kCloseMs + 50);
        QVERIFY(menu.isVisible());
    }
    // The clock gives result 2; a disabled clock leaves the result at 0.
    QCOMPARE(menu.m_result, clock ? 2 : 0);
}

// Results: network list 1, clock 2, lock 3 or, with the touch lock already set, unlock 4, and
// settings 5.
void tst_quick_menus::deviceMenuChoices_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("result");
    QTest::newRow("network list") << 1 << false << 1;
    QTest::newRow("clock") << 2 << false << 2;
    QTest::newRow("lock") << 3 << false << 3;
    QTest::newRow("unlock") << 3 << true << 4;
    QTest::newRow("settings") << 4 << true << 5;
}

void tst_quick_menus::deviceMenuChoices()
{
    QFETCH(int, button);
    QFETCH(bool, locked);
    QFETCH(int, result);
    Bench bench;
    QVERIFY(bench.setCamera("GOPRO4 BLACK", "VIDEO"));
    // The camera is powered, so the clock is enabled and the mode key visits every button in
    // order.
    QVERIFY(setText(bench.cam(), camera::TAP_CAMERA_POWER, "ON", &camera::getCurrentCamPowerOn));
    bench.share->touch_lock = locked;
    ombra_mode_widget menu(&bench.host, bench.share.get());
    QSignalSpy hidden(&menu, &ombra_mode_widget::sig_hide_ombra_mode_widget);
    Bench::open(&menu);
    // Reaches button `button` with button minus 1 mode-key presses from the focus on 1. For
    // example, settings (4) takes three presses.
    for (int n = 1; n < button; ++n)
        Bench::click(Qt::Key_S);
    QElapsedTimer sinceKey;
    sinceKey.start();
    Bench::click(Qt::Key_A);
    QCOMPARE(menu.m_result, result);
    QVERIFY(closesAfter(&menu, sinceKey, ombra_mode_widget::kCloseMs));
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(menu.m_result, result);
    // No device-menu choice queues a camera command.
    QVERIFY(bench.queue().isEmpty());
}

void tst_quick_menus::deviceMenuTouchOutside()
{
    Bench bench;
    // No camera is set: the menu works without one.
    ombra_mode_widget menu(&bench.host, bench.share.get());
    Bench::open(&menu);
    // Gestures leave it open.
    for (int type : input_events::kTypes)
        sendEvent(&menu, type);
    QVERIFY(menu.isVisible());
    // A press beside the buttons does nothing, its release closes with 0.
    QTest::mousePress(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(360, 300));
    QVERIFY(menu.isVisible());
    QTest::mouseRelease(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(360, 300));
    // Checked right after the release with no wait, so this close is immediate, not the 250 ms
    // one.
    QVERIFY(menu.isHidden());
    QCOMPARE(menu.m_result, 0);
    // The back key too.
    Bench::open(&menu);
    // The back key closes the device menu immediately as well.
    Bench::click(Qt::Key_D);
    QVERIFY(menu.isHidden());
}

MENU_TEST_MAIN(tst_quick_menus)
#include "tst_quick_menus.moc"
