// The video player's control zones by touch, at their edges: a press inside
// the play zone (x 153 to 290, y 347 to 470 of the display) presses the play
// button and its release plays or pauses; a press just outside does neither.
#include "graphics_drivers.h"
#include "video_test_support.h"

#include <QMouseEvent>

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

QTEST_MAIN(tst_video_zones_mutants)
#include "tst_video_zones_mutants.moc"
