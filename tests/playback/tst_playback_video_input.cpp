// The video renderer's own input while a video plays from the simulated
// camera: the on-screen display's hiding and its return on any input, the
// control keys, seeks from the progress bar, the play zone and the volume
// pop-up with their edges, and the three-circle unlock.  The display's 3000 ms timers are fired as they would
// fire; the unlock's two 250 ms steps are waited for as events.  Runs under
// a display: the renderer is an OpenGL window.
#include "input_events.h"
#include "video_test_support.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>

#include <array>
#include <memory>

using namespace playback_test;

namespace {

// The touch panel's press or release at a point of the display's layout,
// sent as the main window hands them on: in the renderer's own pixels.
void touch(playback_play_video* renderer, QEvent::Type type, QPoint at)
{
    const QPoint p = renderer->overlayTransform().inverted().map(at);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, p, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(renderer, &event);
}

void press(playback_play_video* renderer, QPoint at)
{
    touch(renderer, QEvent::MouseButtonPress, at);
}

void release(playback_play_video* renderer, QPoint at)
{
    touch(renderer, QEvent::MouseButtonRelease, at);
}

void tap(playback_play_video* renderer, QPoint at)
{
    press(renderer, at);
    release(renderer, at);
}

void key(playback_play_video* renderer, Qt::Key k)
{
    QTest::keyPress(renderer, k);
    QTest::keyRelease(renderer, k);
}

// One of the main window's swipe or long-press events.
void gesture(playback_play_video* renderer, int type)
{
    QEvent event{QEvent::Type(type)};
    QApplication::sendEvent(renderer, &event);
}

// A 3000 ms timer of the program runs; it times out now, as it would then.
bool fire(QTimer* timer)
{
    if (!timer->isActive() || timer->interval() != 3000)
        return false;
    timer->stop();
    return QMetaObject::invokeMethod(timer, "timeout");
}

// Layout points of the display's controls.
const QPoint kPlay(221, 408);
const QPoint kBack(635, 408);
const QPoint kVolumePlace(497, 408);  // the bottom bar's volume position: no control
const QPoint kMinus(215, 335);
const QPoint kPlus(528, 335);

}  // namespace

class tst_playback_video_input : public QObject {
    Q_OBJECT

private slots:
    // The video screens paint with OpenGL: the leak checker can excuse the
    // driver only while it is loaded.
    // Every test starts with the sample video playing.
    void init()
    {
        m_sample = std::make_unique<SampleVideo>(SampleVideo::Playing);
        QVERIFY2(!m_sample->failure(), m_sample->failure());
    }
    void cleanup() { m_sample.reset(); }
    void displayHidesAndComesBack();
    void controlKeys();
    void seekByTouch();
    void volumePopup();
    void volumeButtonEdges_data();
    void volumeButtonEdges();
    void playZoneEdges_data();
    void playZoneEdges();
    void unlockOverlay();
    void unlockAcceptFollowsItsStep();
    void unlockCancelled();

private:
    std::unique_ptr<SampleVideo> m_sample;
};

// The display hides 3000 ms after the last action and stays while the video
// is paused; with the display hidden, any key release, touch, swipe or long
// press of shutter or back only shows it again (and restarts its time),
// the key's own action does not happen.  With the display up, swipes and
// long presses change nothing.
void tst_playback_video_input::displayHidesAndComesBack()
{
    auto& [rig, v] = *m_sample;
    playback_play_video* renderer = v.renderer();
    auto& info = rig.share()->playback_play_video_Info_s;
    QTimer* osdTimer = rig.share()->playback_osd_timer;
    // The video start shows the display and starts its time.
    QVERIFY(info.osd_shown);
    QVERIFY(osdTimer->isActive());
    // A pause keeps it up: its time stops.
    key(renderer, Qt::Key_A);
    QVERIFY(v.standby->m_player->isPaused());
    QVERIFY(info.osd_shown);
    QVERIFY(!osdTimer->isActive());

    struct Input {
        const char* name;
        int type;  // a custom event, or 0 for a key or a touch
    };
    for (const Input& input :
         {Input{"A", 0}, Input{"S", 0}, Input{"D", 0}, Input{"touch on back", 0},
          Input{"slide right", input_events::kSlideRight}, Input{"slide left", input_events::kSlideLeft},
          Input{"slide up", input_events::kSlideUp}, Input{"slide down", input_events::kSlideDown},
          Input{"long shutter", input_events::kShutterLongPressed},
          Input{"long back", input_events::kEscLongPressed}}) {
        const QByteArray name(input.name);
        // A touch on the bar's empty place restarts its time; then it hides.
        tap(renderer, kVolumePlace);
        QVERIFY2(fire(osdTimer), input.name);
        QVERIFY2(!info.osd_shown, input.name);

        if (input.type != 0)
            gesture(renderer, input.type);
        else if (name == "touch on back")
            tap(renderer, kBack);
        else
            key(renderer, name == "A" ? Qt::Key_A : name == "S" ? Qt::Key_S : Qt::Key_D);
        QVERIFY2(info.osd_shown, input.name);
        QVERIFY2(osdTimer->isActive(), input.name);
        // Nothing else happened: still paused, still here, focus on play.
        QVERIFY2(v.standby->m_player->isPaused(), input.name);
        QVERIFY2(renderer->isVisible(), input.name);
        QCOMPARE(renderer->hide_reason, 0);
        QCOMPARE(info.focused_control, 0);
        QCOMPARE(info.control_states[0], 1);
        QCOMPARE(info.control_states[2], 0);
        if (input.type != 0) {
            // Once more with the display up: nothing at all.
            gesture(renderer, input.type);
            QVERIFY2(info.osd_shown, input.name);
            QVERIFY2(v.standby->m_player->isPaused(), input.name);
            QVERIFY2(renderer->isVisible(), input.name);
            QCOMPARE(renderer->hide_reason, 0);
            QCOMPARE(info.focused_control, 0);
        }
    }
}

// S moves the focus between play/pause and back only; A shows the pressed
// look while held and acts on release: play/pause toggles, back leaves.
void tst_playback_video_input::controlKeys()
{
    auto& [rig, v] = *m_sample;
    playback_play_video* renderer = v.renderer();
    auto& info = rig.share()->playback_play_video_Info_s;
    using States = std::array<int, 3>;
    const auto states = [&info] {
        return States{info.control_states[0], info.control_states[1], info.control_states[2]};
    };
    QCOMPARE(states(), (States{1, 0, 0}));
    QTest::keyPress(renderer, Qt::Key_A);
    QCOMPARE(states(), (States{2, 0, 0}));
    QVERIFY(!v.standby->m_player->isPaused());
    QTest::keyRelease(renderer, Qt::Key_A);
    QCOMPARE(states(), (States{1, 0, 0}));
    QVERIFY(v.standby->m_player->isPaused());
    for (const int focus : {2, 0, 2}) {
        key(renderer, Qt::Key_S);
        QCOMPARE(info.focused_control, focus);
        QCOMPARE(states(), focus == 2 ? (States{0, 0, 1}) : (States{1, 0, 0}));
    }
    QVERIFY(v.standby->m_player->isPaused());
    QVERIFY(renderer->isVisible());
    QTest::keyPress(renderer, Qt::Key_A);
    QCOMPARE(states(), (States{0, 0, 2}));
    QVERIFY(renderer->isVisible());
    QTest::keyRelease(renderer, Qt::Key_A);
    QCOMPARE(renderer->hide_reason, 1);
    QTRY_VERIFY_WITH_TIMEOUT(renderer->isHidden(), 5000);
}

// A touch on the progress bar seeks to ((x - 13) x duration / 694) whole
// seconds; x = 13 does not seek.  Paused, the player is asked for the
// position at once and the video stays paused; playing, it pauses, is asked
// for the position and plays on at the player's next position report.  A
// touch acts where it was pressed, wherever it is released.  The simulated
// camera serves no byte ranges, so the player answers each seek with its
// seek error and a position report: the seeks are counted by those errors.
void tst_playback_video_input::seekByTouch()
{
    auto& [rig, v] = *m_sample;
    playback_play_video* renderer = v.renderer();
    QtAV::AVPlayer* player = v.standby->m_player;
    auto& info = rig.share()->playback_play_video_Info_s;
    QCOMPARE(player->duration() / 1000, 2);
    tap(renderer, kPlay);
    QVERIFY(player->isPaused());
    QSignalSpy errors(player, &QtAV::AVPlayer::error);
    const auto seeks = [&errors] {
        int n = 0;
        for (const QList<QVariant>& e : errors)
            n += e.at(0).value<QtAV::AVError>().error() == QtAV::AVError::SeekError ? 1 : 0;
        return n;
    };

    // Paused, at x = 706: (693 x 2 / 694) = 1 s.
    tap(renderer, QPoint(706, 30));
    QCOMPARE(info.seek_target_ms, 1000);
    QVERIFY(!info.seek_pending);
    QTRY_COMPARE_WITH_TIMEOUT(seeks(), 1, 10000);
    QVERIFY(player->isPaused());

    // Pressed on the bar at x = 200 (0 s), released on play/pause: a seek,
    // and the video stays paused.
    press(renderer, QPoint(200, 30));
    release(renderer, kPlay);
    QCOMPARE(info.seek_target_ms, 0);
    QTRY_COMPARE_WITH_TIMEOUT(seeks(), 2, 10000);
    QVERIFY(player->isPaused());

    // Pressed on play/pause, released on back: play.
    press(renderer, kPlay);
    release(renderer, kBack);
    QVERIFY(!player->isPaused());
    QVERIFY(renderer->isVisible());
    QCOMPARE(renderer->hide_reason, 0);

    // Playing, at x = 13: no seek.
    tap(renderer, QPoint(13, 30));
    QVERIFY(!info.seek_pending);
    QVERIFY(!player->isPaused());
    QCOMPARE(info.seek_target_ms, 0);

    // Playing, at x = 360: (347 x 2 / 694) = 1 s; pause, seek, play on.
    tap(renderer, QPoint(360, 30));
    QCOMPARE(info.seek_target_ms, 1000);
    QVERIFY(info.seek_pending);
    QVERIFY(player->isPaused());
    QTRY_VERIFY_WITH_TIMEOUT(!info.seek_pending && !player->isPaused(), 10000);
    QCOMPARE(seeks(), 3);
    QVERIFY(renderer->isVisible());

    // Pressed on back, released on play/pause: the video is left.
    press(renderer, kBack);
    release(renderer, kPlay);
    QCOMPARE(renderer->hide_reason, 1);
    QTRY_VERIFY_WITH_TIMEOUT(renderer->isHidden(), 5000);
    // x = 13 never asked the player.
    QCOMPARE(seeks(), 3);
}

// The volume pop-up (opened through its hook, the one way in): A steps the
// focused button's way, S swaps minus and plus, D closes it; touches act on
// the minus (91-340) and plus (429-628) zones of the press; the volume
// stays within 0 to 10; the pop-up closes 3000 ms after its last action.
void tst_playback_video_input::volumePopup()
{
    auto& [rig, v] = *m_sample;
    playback_play_video* renderer = v.renderer();
    auto& info = rig.share()->playback_play_video_Info_s;
    QTimer* osdTimer = rig.share()->playback_osd_timer;
    QTimer* popupTimer = rig.share()->volume_popup_timer;
    key(renderer, Qt::Key_A);
    QVERIFY(v.standby->m_player->isPaused());
    using States = std::array<int, 2>;
    const auto states = [&info] {
        return States{info.volume_button_states[0], info.volume_button_states[1]};
    };

    tap(renderer, kVolumePlace);  // restarts the display's time
    QVERIFY(osdTimer->isActive());
    renderer->ctrl_volume_clicked();
    QVERIFY(info.volume_popup_shown);
    QCOMPARE(info.focused_volume_button, 0);
    QCOMPARE(states(), (States{1, 0}));
    QVERIFY(!osdTimer->isActive());
    QVERIFY(popupTimer->isActive());
    QCOMPARE(info.volume, 10);

    // Keys: minus from 10 down to 0, then S to plus and up to 10 again; A
    // acts on its release, and S then hands the focus to the other button.
    struct KeySteps {
        States pressed;
        States released;
        int before;  // the volume while A is held
        int once;    // ... after its release
        int end;     // ... after ten more
        int next;    // the button S focuses then
        States afterSwap;
    };
    for (const KeySteps& k :
         {KeySteps{{2, 0}, {1, 0}, 10, 9, 0, 1, {0, 1}}, KeySteps{{0, 2}, {0, 1}, 0, 1, 10, 0, {1, 0}}}) {
        QTest::keyPress(renderer, Qt::Key_A);
        QCOMPARE(states(), k.pressed);
        QCOMPARE(info.volume, k.before);
        QTest::keyRelease(renderer, Qt::Key_A);
        QCOMPARE(states(), k.released);
        QCOMPARE(info.volume, k.once);
        for (int i = 0; i < 10; ++i)
            key(renderer, Qt::Key_A);
        QCOMPARE(info.volume, k.end);
        key(renderer, Qt::Key_S);
        QCOMPARE(info.focused_volume_button, k.next);
        QCOMPARE(states(), k.afterSwap);
    }
    QVERIFY(popupTimer->isActive());
    QVERIFY(!osdTimer->isActive());
    // D closes the pop-up and gives the display its time back; the video
    // stays.
    key(renderer, Qt::Key_S);
    key(renderer, Qt::Key_D);
    QVERIFY(!info.volume_popup_shown);
    QCOMPARE(info.focused_volume_button, 0);
    QVERIFY(!popupTimer->isActive());
    QVERIFY(osdTimer->isActive());
    QVERIFY(renderer->isVisible());
    QCOMPARE(renderer->hide_reason, 0);
    QVERIFY(v.standby->m_player->isPaused());
    QCOMPARE(info.volume, 10);

    // Touches, by the zone of the press.
    renderer->ctrl_volume_clicked();
    press(renderer, kMinus);
    QCOMPARE(states(), (States{2, 0}));
    release(renderer, kMinus);
    QCOMPARE(states(), (States{1, 0}));
    QCOMPARE(info.volume, 9);
    QVERIFY(osdTimer->isActive());
    QVERIFY(popupTimer->isActive());
    press(renderer, kPlus);
    QCOMPARE(info.focused_volume_button, 1);
    QCOMPARE(states(), (States{0, 2}));
    release(renderer, kPlus);
    QCOMPARE(states(), (States{0, 1}));
    QCOMPARE(info.volume, 10);
    tap(renderer, kPlus);
    QCOMPARE(info.volume, 10);
    struct Touch {
        QPoint at;
        int volume;
    };
    // From 10: the zones' edges, the plus picture's part outside its zone,
    // and a press on minus released on plus.
    for (const Touch& t : {Touch{QPoint(91, 291), 9}, Touch{QPoint(340, 380), 8}, Touch{QPoint(341, 335), 8},
                           Touch{QPoint(400, 335), 8}, Touch{QPoint(428, 335), 8}, Touch{QPoint(429, 291), 9},
                           Touch{QPoint(628, 380), 10}, Touch{QPoint(629, 335), 10},
                           Touch{QPoint(215, 290), 10}, Touch{QPoint(215, 381), 10}}) {
        tap(renderer, t.at);
        QVERIFY2(info.volume == t.volume,
                 qPrintable(QStringLiteral("%1,%2: %3").arg(t.at.x()).arg(t.at.y()).arg(info.volume)));
    }
    press(renderer, kMinus);
    release(renderer, kPlus);
    QCOMPARE(info.volume, 9);
    QCOMPARE(info.focused_volume_button, 0);
    for (int i = 0; i < 11; ++i)
        tap(renderer, kMinus);
    QCOMPARE(info.volume, 0);
    QVERIFY(info.volume_popup_shown);
    // Its time runs out: the pop-up closes, the display stays.
    QVERIFY(fire(popupTimer));
    QVERIFY(!info.volume_popup_shown);
    QVERIFY(info.osd_shown);
    QVERIFY(renderer->isVisible());
    QVERIFY(v.standby->m_player->isPaused());
}

// A touch while touches are locked asks for the three-circle overlay.
// While it is up, keys and swipes are swallowed and touches act only on the
// circles; the three tapped in any order (a tap acts where it was pressed)
// show the unlocked look 250 ms later and unlock 250 ms after that.
void tst_playback_video_input::unlockOverlay()
{
    auto& [rig, v] = *m_sample;
    playback_play_video* renderer = v.renderer();
    sharing* share = rig.share();
    QTimer* unlockTimer = share->screen_unlock_timer;
    key(renderer, Qt::Key_A);
    QVERIFY(v.standby->m_player->isPaused());
    QVERIFY(share->touch_lock);
    v.standby->slot_screen_unlock();
    QVERIFY(share->gl_unlock_shown);
    QVERIFY(unlockTimer->isActive());
    QCOMPARE(unlockTimer->interval(), 3000);
    // What follows checks which presses start the overlay's time again, by
    // the time left.  The test holds that time so that a stalled machine
    // cannot close the overlay between its presses: a minute, started now
    // (the 3000 ms close itself is tested below, fired as it would be).
    constexpr int kHeldMs = 60000;
    // How much of it goes before the presses: more than a stalled machine
    // takes for a press, so a restart shows against it.
    constexpr int kGoneMs = 5000;
    unlockTimer->setInterval(kHeldMs);
    unlockTimer->start();

    key(renderer, Qt::Key_D);
    gesture(renderer, input_events::kModeLongPressed);
    tap(renderer, QPoint(706, 30));
    QVERIFY(renderer->isVisible());
    QCOMPARE(renderer->hide_reason, 0);
    QVERIFY(v.standby->m_player->isPaused());
    QCOMPARE(rig.share()->playback_play_video_Info_s.seek_target_ms, 0);
    const auto ready = [share] {
        return std::array<bool, 3>{share->gl_unlock_highlight[0], share->gl_unlock_highlight[1],
                                   share->gl_unlock_highlight[2]};
    };
    QCOMPARE(ready(), (std::array<bool, 3>{false, false, false}));

    // Presses outside every circle (just past their edges) do nothing, and
    // leave the time running: waited for until some of it has gone.
    QTRY_VERIFY_WITH_TIMEOUT(unlockTimer->remainingTime() <= kHeldMs - kGoneMs, 4 * kGoneMs);
    for (const QPoint& outside : {QPoint(62, 350), QPoint(231, 350), QPoint(275, 350), QPoint(444, 350),
                                  QPoint(488, 350), QPoint(657, 350), QPoint(350, 272), QPoint(350, 427)}) {
        tap(renderer, outside);
        QCOMPARE(ready(), (std::array<bool, 3>{false, false, false}));
    }
    QVERIFY(unlockTimer->remainingTime() <= kHeldMs - kGoneMs);
    // Circle 3 at its corner: ready, and the time starts again; then circle
    // 1 pressed at its corner and released elsewhere.
    tap(renderer, QPoint(656, 426));
    QCOMPARE(ready(), (std::array<bool, 3>{false, false, true}));
    QVERIFY(unlockTimer->remainingTime() > kHeldMs - kGoneMs);
    press(renderer, QPoint(63, 273));
    release(renderer, QPoint(360, 30));
    QCOMPARE(ready(), (std::array<bool, 3>{true, false, true}));
    QVERIFY(unlockTimer->isActive());
    // Asking again while it is up changes nothing.
    v.standby->slot_screen_unlock();
    QCOMPARE(ready(), (std::array<bool, 3>{true, false, true}));
    // Circle 2 completes it: the unlock is scheduled, its time stops.
    QElapsedTimer since;
    since.start();
    tap(renderer, QPoint(360, 350));
    QCOMPARE(ready(), (std::array<bool, 3>{true, true, true}));
    QVERIFY(!unlockTimer->isActive());
    QVERIFY(!share->gl_unlock_highlight[3]);
    QVERIFY(share->touch_lock);
    QVERIFY(share->gl_unlock_shown);
    // Waited for as events; neither comes before its time.
    QTRY_VERIFY_WITH_TIMEOUT(share->gl_unlock_highlight[3], 30000);
    QVERIFY2(since.elapsed() >= 250, qPrintable(QString::number(since.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(!share->touch_lock, 30000);
    QVERIFY2(since.elapsed() >= 500, qPrintable(QString::number(since.elapsed())));
    QVERIFY(!share->gl_unlock_shown);
    QCOMPARE(ready(), (std::array<bool, 3>{false, false, false}));
    QVERIFY(!share->gl_unlock_highlight[3]);
    // Touches act again.
    tap(renderer, kPlay);
    QVERIFY(!v.standby->m_player->isPaused());
}

// 3000 ms without a completed circle closes the overlay and leaves the
// touches locked; the next request starts from no circle.
void tst_playback_video_input::unlockCancelled()
{
    auto& [rig, v] = *m_sample;
    playback_play_video* renderer = v.renderer();
    sharing* share = rig.share();
    key(renderer, Qt::Key_A);
    QVERIFY(v.standby->m_player->isPaused());
    QVERIFY(share->touch_lock);
    v.standby->slot_screen_unlock();
    tap(renderer, QPoint(147, 350));
    tap(renderer, QPoint(573, 350));
    QVERIFY(share->gl_unlock_highlight[0]);
    QVERIFY(share->gl_unlock_highlight[2]);
    QVERIFY(fire(share->screen_unlock_timer));
    QVERIFY(!share->gl_unlock_shown);
    QVERIFY(share->touch_lock);
    for (int k = 0; k < 4; ++k)
        QVERIFY(!share->gl_unlock_highlight[k]);
    v.standby->slot_screen_unlock();
    QVERIFY(share->gl_unlock_shown);
    QVERIFY(!share->gl_unlock_highlight[0]);
    // One circle, then time out: the lock stays; with the overlay gone the
    // keys act again.
    tap(renderer, QPoint(360, 350));
    QVERIFY(fire(share->screen_unlock_timer));
    QVERIFY(!share->gl_unlock_shown);
    QVERIFY(share->touch_lock);
    key(renderer, Qt::Key_A);
    QVERIFY(!v.standby->m_player->isPaused());
}

// The play zone by touch, at its edges (x 153 to 290, y 347 to 470 of the
// display): a press inside presses the play button and its release plays or
// pauses; a press just outside does neither.
void tst_playback_video_input::playZoneEdges_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("inside");
    QTest::newRow("top left") << QPoint(153, 347) << true;
    QTest::newRow("top right") << QPoint(290, 347) << true;
    QTest::newRow("bottom left") << QPoint(153, 470) << true;
    QTest::newRow("bottom right") << QPoint(290, 470) << true;
    QTest::newRow("left of it") << QPoint(152, 400) << false;
    QTest::newRow("right of it") << QPoint(291, 400) << false;
    QTest::newRow("above it") << QPoint(220, 346) << false;
}

void tst_playback_video_input::playZoneEdges()
{
    QFETCH(QPoint, at);
    QFETCH(bool, inside);
    auto& [rig, v] = *m_sample;
    playback_play_video* renderer = v.renderer();
    const auto& info = rig.share()->playback_play_video_Info_s;
    QVERIFY(!v.standby->m_player->isPaused());
    press(renderer, at);
    QCOMPARE(info.control_states[0], inside ? 2 : 1);
    release(renderer, at);
    QCOMPARE(info.control_states[0], 1);
    QCOMPARE(v.standby->m_player->isPaused(), inside);
}

// The volume pop-up's two buttons by touch, at their edges: minus x 91 to
// 340, plus x 429 to 628, both y 291 to 380 of the display.  A press inside
// presses that button; a press just outside presses neither.
void tst_playback_video_input::volumeButtonEdges_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("button");  // -1: none
    QTest::newRow("minus top left") << QPoint(91, 291) << 0;
    QTest::newRow("minus bottom right") << QPoint(340, 380) << 0;
    QTest::newRow("minus top right") << QPoint(340, 291) << 0;
    QTest::newRow("minus bottom left") << QPoint(91, 380) << 0;
    QTest::newRow("plus top left") << QPoint(429, 291) << 1;
    QTest::newRow("plus bottom right") << QPoint(628, 380) << 1;
    QTest::newRow("plus top right") << QPoint(628, 291) << 1;
    QTest::newRow("plus bottom left") << QPoint(429, 380) << 1;
    QTest::newRow("left of minus") << QPoint(90, 330) << -1;
    QTest::newRow("between them") << QPoint(384, 330) << -1;
    QTest::newRow("right of plus") << QPoint(629, 330) << -1;
    QTest::newRow("above plus") << QPoint(500, 290) << -1;
    QTest::newRow("below plus") << QPoint(500, 381) << -1;
    QTest::newRow("below minus") << QPoint(200, 381) << -1;
}

void tst_playback_video_input::volumeButtonEdges()
{
    QFETCH(QPoint, at);
    QFETCH(int, button);
    auto& [rig, v] = *m_sample;
    playback_play_video* renderer = v.renderer();
    const auto& info = rig.share()->playback_play_video_Info_s;
    key(renderer, Qt::Key_A);
    // A touch on the bottom bar's volume place shows the display.
    tap(renderer, kVolumePlace);
    renderer->ctrl_volume_clicked();
    QVERIFY(info.volume_popup_shown);
    press(renderer, at);
    QCOMPARE(info.volume_button_states[0] == 2, button == 0);
    QCOMPARE(info.volume_button_states[1] == 2, button == 1);
}

// The unlock overlay, its three circles pressed: 250 ms later the circles
// light together, and 250 ms after that the touches unlock.  Each step is
// compared with a timer of the test's own started in the same turn of the
// event loop, so a loaded machine delays both alike: a reference of the same
// 250 ms started just after the program's first step fires after it, and a
// reference of 400 ms started then must find the second step done (a step
// of 500 ms would still be pending).
void tst_playback_video_input::unlockAcceptFollowsItsStep()
{
    auto& [rig, v] = *m_sample;
    playback_play_video* renderer = v.renderer();
    sharing* share = rig.share();
    key(renderer, Qt::Key_A);
    QVERIFY(share->touch_lock);
    v.standby->slot_screen_unlock();
    QVERIFY(share->gl_unlock_shown);
    for (const QPoint& circle : {QPoint(147, 350), QPoint(573, 350)})
        tap(renderer, circle);
    bool firstStepSeen = false;
    bool lockedAtFirstStep = false;
    bool secondStepChecked = false;
    bool unlockedInTime = false;
    tap(renderer, QPoint(360, 350));
    QVERIFY(!share->gl_unlock_highlight[3]);
    QTimer::singleShot(250, renderer, [&] {
        firstStepSeen = share->gl_unlock_highlight[3];
        lockedAtFirstStep = share->touch_lock;
        QTimer::singleShot(400, renderer, [&] {
            unlockedInTime = !share->touch_lock;
            secondStepChecked = true;
        });
    });
    QTRY_VERIFY_WITH_TIMEOUT(secondStepChecked, 60000);
    QVERIFY2(firstStepSeen, "the circles did not light together within their first step");
    QVERIFY2(lockedAtFirstStep, "the touches unlocked with the first step");
    QVERIFY2(unlockedInTime, "the touches were still locked 400 ms after the first step");
    QVERIFY(!share->gl_unlock_shown);
}

MENU_TEST_MAIN(tst_playback_video_input)
#include "tst_playback_video_input.moc"
