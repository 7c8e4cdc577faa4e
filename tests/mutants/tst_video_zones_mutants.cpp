// The video player's control zones by touch, at their edges: a press inside
// the play zone (x 153 to 290, y 347 to 470 of the display) presses the play
// button and its release plays or pauses; a press just outside does neither.
#include "graphics_drivers.h"
#include "video_test_support.h"

#include <QMouseEvent>
#include <QTimer>

using namespace playback_test;

namespace {

void touch(playback_play_video* renderer, QEvent::Type type, QPoint at)
{
    const QPoint p = renderer->overlayTransform().inverted().map(at);
    QMouseEvent event(type, p, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(renderer, &event);
}

}  // namespace

class tst_video_zones_mutants : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { keepGraphicsDriversLoaded(); }
    void playZoneEdges_data();
    void playZoneEdges();
    void unlockAcceptFollowsItsStep();
    void volumeButtonEdges_data();
    void volumeButtonEdges();
};

void tst_video_zones_mutants::playZoneEdges_data()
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

void tst_video_zones_mutants::playZoneEdges()
{
    QFETCH(QPoint, at);
    QFETCH(bool, inside);
    Rig rig;
    QVERIFY(rig.started);
    Video v(rig);
    QVERIFY(v.ok);
    QVERIFY(v.play());
    playback_play_video* renderer = v.renderer();
    const auto& info = rig.share()->playback_play_video_Info_s;
    QVERIFY(!v.standby->m_player->isPaused());
    touch(renderer, QEvent::MouseButtonPress, at);
    QCOMPARE(info.control_states[0], inside ? 2 : 1);
    touch(renderer, QEvent::MouseButtonRelease, at);
    QCOMPARE(info.control_states[0], 1);
    QCOMPARE(v.standby->m_player->isPaused(), inside);
}

// The unlock overlay, its three circles pressed: 250 ms later the circles
// light together, and 250 ms after that the touches unlock.  Each step is
// compared with a timer of the test's own started in the same turn of the
// event loop, so a loaded machine delays both alike: a reference of the same
// 250 ms started just after the program's first step fires after it, and a
// reference of 400 ms started then must find the second step done (a step
// of 500 ms would still be pending).
void tst_video_zones_mutants::unlockAcceptFollowsItsStep()
{
    Rig rig;
    QVERIFY(rig.started);
    Video v(rig);
    QVERIFY(v.ok);
    QVERIFY(v.play());
    playback_play_video* renderer = v.renderer();
    sharing* share = rig.share();
    QTest::keyPress(renderer, Qt::Key_A);
    QTest::keyRelease(renderer, Qt::Key_A);
    QVERIFY(share->touch_lock);
    v.standby->slot_screen_unlock();
    QVERIFY(share->gl_unlock_shown);
    for (const QPoint& circle : {QPoint(147, 350), QPoint(573, 350)}) {
        touch(renderer, QEvent::MouseButtonPress, circle);
        touch(renderer, QEvent::MouseButtonRelease, circle);
    }
    bool firstStepSeen = false;
    bool lockedAtFirstStep = false;
    bool secondStepChecked = false;
    bool unlockedInTime = false;
    touch(renderer, QEvent::MouseButtonPress, QPoint(360, 350));
    touch(renderer, QEvent::MouseButtonRelease, QPoint(360, 350));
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

// The volume pop-up's two buttons by touch, at their edges: minus x 91 to
// 340, plus x 429 to 628, both y 291 to 380 of the display.  A press inside
// presses that button; a press just outside presses neither.
void tst_video_zones_mutants::volumeButtonEdges_data()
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

void tst_video_zones_mutants::volumeButtonEdges()
{
    QFETCH(QPoint, at);
    QFETCH(int, button);
    Rig rig;
    QVERIFY(rig.started);
    Video v(rig);
    QVERIFY(v.ok);
    QVERIFY(v.play());
    playback_play_video* renderer = v.renderer();
    const auto& info = rig.share()->playback_play_video_Info_s;
    QTest::keyPress(renderer, Qt::Key_A);
    QTest::keyRelease(renderer, Qt::Key_A);
    // A touch on the bottom bar's volume place shows the display.
    touch(renderer, QEvent::MouseButtonPress, QPoint(497, 408));
    touch(renderer, QEvent::MouseButtonRelease, QPoint(497, 408));
    renderer->ctrl_volume_clicked();
    QVERIFY(info.volume_popup_shown);
    touch(renderer, QEvent::MouseButtonPress, at);
    QCOMPARE(info.volume_button_states[0] == 2, button == 0);
    QCOMPARE(info.volume_button_states[1] == 2, button == 1);
}

QTEST_MAIN(tst_video_zones_mutants)
#include "tst_video_zones_mutants.moc"
