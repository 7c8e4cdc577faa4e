// The video file screen and the video renderer against the simulated
// camera: a real MP4 companion (made with the ffmpeg program) played over
// HTTP to its end and stopped half-way, the on-screen display's texts and
// bar, the hand-over to an overlay and back, and the bounded wait of the
// hide.  Runs under a display: the renderer is an OpenGL window.
#include "graphics_drivers.h"
#include "msg_popup.h"
#include "playback_play_video.h"
#include "playback_test_support.h"

#include <QSignalSpy>

using namespace playback_test;

namespace {

struct Video {
    explicit Video(Rig& rig) : rig(rig)
    {
        QString why;
        const QByteArray body = sample_video(&why);
        if (body.isEmpty()) {
            qWarning() << why;
            return;
        }
        rig.card()->setVideoBody(body);
        rig.card()->addVideo(kFolder, QStringLiteral("GOPR0002.MP4"));
        ok = rig.open_grid() && rig.grid->m_openable[0];
        standby = rig.grid->m_standby;
        if (!ok)
            return;
        rig.grid->list_widget()->setCurrentRow(0);
        rig.grid->slot_item_clicked(0);
        ok = QTest::qWaitFor([this] { return standby->isActiveWindow(); }, kWaitMs);
    }

    bool play()
    {
        standby->findChild<QPushButton*>(QStringLiteral("ctrl_play"))->click();
        if (!standby->m_player)
            return false;
        QSignalSpy started(standby->m_player, &QtAV::AVPlayer::sig_start_video);
        return started.wait(10000) || started.count() > 0;
    }

    playback_play_video* renderer() const { return standby->m_play_video; }

    Rig& rig;
    playback_standby* standby = nullptr;
    bool ok = false;
};

}  // namespace

class tst_playback_video : public QObject {
    Q_OBJECT

private slots:
    // The video screens paint with OpenGL: the leak checker can excuse the
    // driver only while it is loaded.
    void cleanupTestCase() { keepGraphicsDriversLoaded(); }
    void timeText_data();
    void timeText();
    void progressWidth_data();
    void progressWidth();
    void seekTarget_data();
    void seekTarget();
    void standbyShowsTheEntry();
    void playsToTheEnd();
    void stoppedHalfway();
    void overlayAndBack();
    void recordingPausesTheVideo();
    void hideWaitIsBounded();
};

void tst_playback_video::timeText_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << 0 << 2 << "00:00:00  |  00:00:02";
    QTest::newRow("minutes") << 65 << 3725 << "00:01:05  |  01:02:05";
    QTest::newRow("hours") << 36000 << 36001 << "10:00:00  |  10:00:01";
}

void tst_playback_video::timeText()
{
    QFETCH(int, position);
    QFETCH(int, duration);
    QFETCH(QString, text);
    QCOMPARE(playback_play_video::time_text(position, duration), text);
}

void tst_playback_video::progressWidth_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("width");
    QTest::newRow("start") << 0 << 60 << 0;
    QTest::newRow("half") << 30 << 60 << 347;
    QTest::newRow("end") << 60 << 60 << 694;
    QTest::newRow("one of three") << 1 << 3 << 231;
    // A position past the duration never paints past the bar.
    QTest::newRow("past the end") << 90 << 60 << 694;
    QTest::newRow("no duration") << 5 << 0 << 0;
}

void tst_playback_video::progressWidth()
{
    QFETCH(int, position);
    QFETCH(int, duration);
    QFETCH(int, width);
    QCOMPARE(playback_play_video::progress_width(position, duration), width);
}

void tst_playback_video::seekTarget_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("ms");
    QTest::newRow("x 706") << 706 << 60 << 59000;
    QTest::newRow("middle") << 360 << 60 << 30000;
    QTest::newRow("x 14") << 14 << 3600 << 5000;
}

void tst_playback_video::seekTarget()
{
    QFETCH(int, x);
    QFETCH(int, duration);
    QFETCH(int, ms);
    QCOMPARE(playback_play_video::seek_target_ms(x, duration), ms);
}

void tst_playback_video::standbyShowsTheEntry()
{
    Rig rig;
    QVERIFY(rig.started);
    Video v(rig);
    QVERIFY(v.ok);
    QCOMPARE(v.standby->findChild<QLabel*>(QStringLiteral("file_info"))->text(),
             QStringLiteral("GOPR0002.MP4"));
    QVERIFY(v.standby->findChild<QPushButton*>(QStringLiteral("ctrl_play"))->hasFocus());
    QVERIFY(rig.share()->playback_standby_Info_s.media_url.endsWith(QLatin1String("GOPR0002.LRV")));
    QVERIFY(!v.standby->findChild<QLabel*>(QStringLiteral("image"))->pixmap(Qt::ReturnByValue).isNull());
    // S moves along play, delete, back; D closes.
    Bench::click(Qt::Key_S);
    QVERIFY(v.standby->findChild<QPushButton*>(QStringLiteral("ctrl_delete"))->hasFocus());
    Bench::click(Qt::Key_D);
    QTRY_VERIFY(v.standby->isHidden());
}

void tst_playback_video::playsToTheEnd()
{
    Rig rig;
    QVERIFY(rig.started);
    Video v(rig);
    QVERIFY(v.ok);
    QVERIFY(v.play());
    playback_play_video* renderer = v.renderer();
    QVERIFY(renderer->isVisible());
    QCOMPARE(renderer->hide_reason, 0);
    QVERIFY(rig.share()->playback_play_video_Info_s.osd_shown);
    QCOMPARE(rig.share()->playback_play_video_Info_s.volume, 10);
    QCOMPARE(rig.share()->playback_play_video_Info_s.control_states[0], 1);
    // The companion was fetched from the camera.
    QVERIFY(!rig.targets(QStringLiteral("GOPR0002.LRV")).isEmpty());
    QCOMPARE(v.standby->m_player->duration() / 1000, 2);
    QSignalSpy hidden(renderer, &playback_play_video::sig_hide_playback_play_video);
    QVERIFY(hidden.wait(10000));
    QCOMPARE(renderer->hide_reason, 0);
    QVERIFY(renderer->isHidden());
    // The end of the video leaves the standby screen up.
    QVERIFY(v.standby->isVisible());
    QVERIFY(rig.share()->playback_play_video_Info_s.osd_shown);
}

void tst_playback_video::stoppedHalfway()
{
    Rig rig;
    QVERIFY(rig.started);
    Video v(rig);
    QVERIFY(v.ok);
    QVERIFY(v.play());
    playback_play_video* renderer = v.renderer();
    QTRY_VERIFY_WITH_TIMEOUT(v.standby->m_player->position() >= 300, 5000);
    QVERIFY(v.standby->m_player->position() < 1800);
    QSignalSpy standbyHidden(v.standby, &playback_standby::sig_hide_playback_standby);
    // The back key leaves the video, and the standby screen closes too.
    QTest::keyPress(renderer, Qt::Key_D);
    QTest::keyRelease(renderer, Qt::Key_D);
    QCOMPARE(renderer->hide_reason, 1);
    QTRY_VERIFY_WITH_TIMEOUT(standbyHidden.count() == 1, 5000);
    QVERIFY(renderer->isHidden());
    QVERIFY(!v.standby->m_player->isPlaying());
    QVERIFY(rig.grid->isVisible());
}

// A long press of the mode key hands the screen to the power menu; its
// close brings the video back, which stands paused after the next position.
void tst_playback_video::overlayAndBack()
{
    Rig rig;
    QVERIFY(rig.started);
    Video v(rig);
    QVERIFY(v.ok);
    QSignalSpy power(v.standby, &playback_standby::sig_show_power_off_widget);
    QVERIFY(v.play());
    playback_play_video* renderer = v.renderer();
    QTRY_VERIFY_WITH_TIMEOUT(v.standby->m_player->position() >= 200, 5000);
    QEvent longMode(QEvent::Type(65530));
    QApplication::sendEvent(renderer, &longMode);
    QCOMPARE(renderer->hide_reason, 3);
    QVERIFY(renderer->isHidden());
    QCOMPARE(power.count(), 1);
    QVERIFY(rig.share()->playback_play_video_Info_s.interrupted);
    QVERIFY(v.standby->m_player->isPaused());
    QVERIFY(v.standby->is_video_paused());
    v.standby->slot_hide_power_off_widget();
    QVERIFY(renderer->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.share()->playback_play_video_Info_s.interrupted, 5000);
    QTRY_VERIFY(v.standby->m_player->isPaused());
    // The play control resumes it.
    QTest::keyPress(renderer, Qt::Key_A);
    QTest::keyRelease(renderer, Qt::Key_A);
    QVERIFY(!v.standby->m_player->isPaused());
    QVERIFY(!v.standby->is_video_paused());
}

void tst_playback_video::recordingPausesTheVideo()
{
    Rig rig;
    QVERIFY(rig.started);
    Video v(rig);
    QVERIFY(v.ok);
    QVERIFY(!v.standby->is_video_paused());
    QVERIFY(v.play());
    QVERIFY(!v.standby->is_video_paused());
    playback_play_video* renderer = v.renderer();
    renderer->slot_start_record();
    QVERIFY(v.standby->is_video_paused());
    QVERIFY(rig.share()->playback_play_video_Info_s.recording_started);
    QVERIFY(v.standby->m_player->isPaused());
    // Only the shutter key acts: it stops the camera.
    A::clearQueue(rig.bench.cam());
    QTest::keyPress(renderer, Qt::Key_A);
    QTest::keyRelease(renderer, Qt::Key_D);
    QCOMPARE(rig.bench.queue(), QStringList{QStringLiteral("OPERATION,STOP")});
    QVERIFY(renderer->isVisible());
    renderer->slot_stop_record();
    QVERIFY(!rig.share()->playback_play_video_Info_s.recording_started);
    QVERIFY(v.standby->m_player->isPaused());
}

// The hide waits for the player's stop, within a bound, and not at all
// once it has stopped.
void tst_playback_video::hideWaitIsBounded()
{
    Rig rig;
    QVERIFY(rig.started);
    Video v(rig);
    QVERIFY(v.ok);
    QVERIFY(v.play());
    QElapsedTimer timer;
    timer.start();
    rig.grid->hide();
    QVERIFY(timer.elapsed() < playback_standby::kStopWaitMs + 1000);
    QVERIFY(v.standby->isHidden());
    QVERIFY(!v.standby->m_player->isPlaying());
    QVERIFY(!rig.share()->playback_play_video_Info_s.playback_active);
}

MENU_TEST_MAIN(tst_playback_video)
#include "tst_playback_video.moc"
