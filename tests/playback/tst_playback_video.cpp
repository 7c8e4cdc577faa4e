// The video file screen and the video renderer against the simulated
// camera: a real MP4 companion (made with the ffmpeg program) played over
// HTTP to its end and stopped half-way, the on-screen display's texts and
// bar, the hand-over to an overlay (the power menu, the charging screen)
// and back, the bounded wait of the hide, deleting the shown video on each
// family (and the grid's reload after it, also when the camera refuses),
// and the player's errors.  Runs under a display: the renderer is an
// OpenGL window.
#include "msg_popup.h"
#include "video_test_support.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

using namespace playback_test;

class tst_playback_video : public QObject {
    Q_OBJECT

private slots:
    // The video screens paint with OpenGL: the leak checker can excuse the
    // driver only while it is loaded.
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
    void standbyDeletes_data();
    void standbyDeletes();
    void playerErrors_data();
    void playerErrors();
    void chargeModeAndBack();
    void touchZones_data();
    void touchZones();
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
    SampleVideo sample(SampleVideo::Open);
    QVERIFY2(!sample.failure(), sample.failure());
    auto& [rig, v] = sample;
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
    SampleVideo sample(SampleVideo::Playing);
    QVERIFY2(!sample.failure(), sample.failure());
    auto& [rig, v] = sample;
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
    // A video long enough that a stalled machine cannot let it end before
    // the key.
    constexpr int kSeconds = 20;
    QString why;
    const QByteArray body = sample_video(&why, kSeconds);
    QVERIFY2(!body.isEmpty(), qPrintable(why));
    Rig rig;
    QVERIFY(rig.started);
    Video v(rig, [&body](MediaCard* card) {
        card->setVideoBody(body);
        card->addVideo(kFolder, QStringLiteral("GOPR0002.MP4"));
    });
    QVERIFY(v.ok);
    hold_display_time(rig);
    QVERIFY(v.play());
    playback_play_video* renderer = v.renderer();
    QTRY_VERIFY_WITH_TIMEOUT(v.standby->m_player->position() >= 300, 5000);
    QCOMPARE(v.standby->m_player->duration() / 1000, kSeconds);
    QVERIFY(v.standby->m_player->position() < (kSeconds - 1) * 1000);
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
    SampleVideo sample(SampleVideo::Open);
    QVERIFY2(!sample.failure(), sample.failure());
    auto& [rig, v] = sample;
    QSignalSpy power(v.standby, &playback_standby::sig_show_power_off_widget);
    hold_display_time(rig);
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
    SampleVideo sample(SampleVideo::Open);
    QVERIFY2(!sample.failure(), sample.failure());
    auto& [rig, v] = sample;
    QVERIFY(!v.standby->is_video_paused());
    hold_display_time(rig);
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
    SampleVideo sample(SampleVideo::Playing);
    QVERIFY2(!sample.failure(), sample.failure());
    auto& [rig, v] = sample;
    QElapsedTimer timer;
    timer.start();
    rig.grid->hide();
    // Only a hide that waits without bound (or for far longer than the
    // bound) takes this long; a stalled machine stays well below it.
    QVERIFY2(timer.elapsed() < playback_standby::kStopWaitMs + 8000,
             qPrintable(QString::number(timer.elapsed())));
    QVERIFY(v.standby->isHidden());
    QVERIFY(!v.standby->m_player->isPlaying());
    QVERIFY(!rig.share()->playback_play_video_Info_s.playback_active);
}

// The delete button hands the shown video to the pop-up with the kind of
// its family (a HERO3 split chapter goes with its companions); a carried-out
// delete closes the screen and the grid reloads without the file (here the
// only entry of the last page: the page before); a delete the camera
// refused closes it too, and the grid shows the same page with the file.
void tst_playback_video::standbyDeletes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("split");    // the video is a chapter of a split recording
    QTest::addColumn<bool>("refused");  // the camera refuses the deletion
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("requests");  // delete requests the camera gets
    QTest::newRow("HERO4 video") << kHero4 << false << false << int(DELETE_SINGLE) << 1;
    QTest::newRow("HERO4 split chapter") << kHero4 << true << false << int(DELETE_SINGLE) << 1;
    QTest::newRow("HERO3 video") << kHero3 << false << false << int(DELETE_SINGLE) << 1;
    QTest::newRow("HERO3 split chapter") << kHero3 << true << false << int(DELETE_SPLIT) << 3;
    QTest::newRow("HERO3+ split chapter") << "GOPRO3+BLACK" << true << false << int(DELETE_SPLIT) << 3;
    QTest::newRow("HERO4 video refused") << kHero4 << false << true << int(DELETE_SINGLE) << 1;
    QTest::newRow("HERO3 split chapter refused") << kHero3 << true << true << int(DELETE_SPLIT) << 3;
}

void tst_playback_video::standbyDeletes()
{
    QFETCH(QString, model);
    QFETCH(bool, split);
    QFETCH(bool, refused);
    QFETCH(int, kind);
    QFETCH(int, requests);
    Rig rig(model);
    QVERIFY(rig.started);
    // Page 1 full, the video alone on page 2.
    QString name = QStringLiteral("GOPR0002.MP4");
    const auto fill = [&](MediaCard* card) {
        rig.add_photos(10, split ? 5 : 6);
        if (split)
            name = card->addSplitVideo(kFolder, 3, 2).value(1);
        else
            card->addVideo(kFolder, name);
    };
    Video v(rig, fill, name);
    QVERIFY(v.ok);
    QCOMPARE(rig.counter(), QStringLiteral("0002\n/\n0002"));
    QCOMPARE(rig.share()->current_media_page.mediaInfo.entry[0].media_split, split ? 1 : 0);
    const bool hero4 = model == kHero4;
    const QByteArray path = hero4   ? QByteArray("/gp/gpControl//command/storage/delete")
                            : split ? QByteArray("/gp/gpMediaOp")
                                    : QByteArray("/camera/DF");
    const int port = hero4 || split ? 8080 : 80;
    if (refused)
        rig.sim()->injectFault(port, Fault::make(Fault::Reply500, -1, path));
    const QStringList files = rig.card()->files(kFolder).filter(name.left(name.indexOf('.')));

    // S to the delete button, A: the pop-up asks.
    Bench::click(Qt::Key_S);
    Bench::click(Qt::Key_A);
    msg_popup* popup = v.standby->m_msg_popup;
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->popup_type, int(msg_popup::TYPE_PLAYBACK_DELETE));
    QCOMPARE(rig.share()->playback_play_photo_Info_s.delete_kind, kind);
    QCOMPARE(rig.share()->playback_delete_Info_s.names, QStringList{name});
    QTRY_VERIFY(popup->isActiveWindow());
    // S to Delete, A.
    QSignalSpy standbyHidden(v.standby, &playback_standby::sig_hide_playback_standby);
    Bench::click(Qt::Key_S);
    Bench::click(Qt::Key_A);
    QTRY_VERIFY_WITH_TIMEOUT(standbyHidden.count() == 1, 15000);
    QCOMPARE(popup->popup_result,
             refused ? int(msg_popup::RESULT_DELETE_FAILED) : int(msg_popup::RESULT_ACCEPTED));
    QCOMPARE(v.standby->m_file_deleted, !refused);
    QCOMPARE(v.standby->m_delete_failed, refused);
    int sent = 0;
    for (const ReceivedRequest& r : rig.sim()->requests(port))
        sent += r.target.startsWith(path) ? 1 : 0;
    QCOMPARE(sent, requests);

    // The grid reloads from the camera.
    QVERIFY(rig.wait_idle(15000));
    if (refused) {
        QCOMPARE(rig.counter(), QStringLiteral("0002\n/\n0002"));
        QCOMPARE(rig.names(), QStringList{name});
        QCOMPARE(rig.grid->list_widget()->currentRow(), 0);
        for (const QString& file : files)
            QVERIFY2(rig.card()->exists(kFolder, file), qPrintable(file));
    } else {
        QCOMPARE(rig.counter(), QStringLiteral("0001\n/\n0001"));
        QVERIFY(!rig.names().contains(name));
        QCOMPARE(rig.grid->list_widget()->currentRow(), rig.grid->list_widget()->count() - 1);
        for (const QString& file : files)
            QVERIFY2(!rig.card()->exists(kFolder, file), qPrintable(file));
    }
}

// A companion the camera will not serve (an error status: code 2) or whose
// data breaks off while it plays (code 4) ends the video with the
// download-failure notice; a camera that cannot be reached (code 1) leaves
// the screen as it is.
void tst_playback_video::playerErrors_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("notice");
    QTest::newRow("404: code 2") << "404" << 2 << true;
    QTest::newRow("cut off: code 4") << "cut" << 4 << true;
    QTest::newRow("no connection: code 1") << "refuse" << 1 << false;
}

void tst_playback_video::playerErrors()
{
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(bool, notice);
    SampleVideo sample(SampleVideo::Open);
    QVERIFY2(!sample.failure(), sample.failure());
    auto& [rig, v] = sample;
    if (fault == "404")
        rig.card()->injectFault(
            MediaFault::make(MediaFault::NotFound, MediaFault::Files, QStringLiteral("GOPR0002.LRV")));
    else if (fault == "cut")
        rig.sim()->injectFault(8080, Fault::make(Fault::CutReply, -1, "/videos/DCIM/100GOPRO/GOPR0002.LRV"));
    else
        rig.sim()->injectFault(8080, Fault::make(Fault::Refuse));
    v.standby->findChild<QPushButton*>(QStringLiteral("ctrl_play"))->click();
    QVERIFY(v.standby->m_player);
    QSignalSpy errors(v.standby->m_player, &QtAV::AVPlayer::error);
    QVERIFY(errors.wait(15000) || errors.count() > 0);
    QCOMPARE(errors.at(0).at(0).value<QtAV::AVError>().error(), code);
    msg_popup* popup = v.standby->m_msg_popup;
    if (notice) {
        // The screen hears of the error through a queued connection, after
        // the spy: wait for it.
        QTRY_COMPARE_WITH_TIMEOUT(v.renderer()->hide_reason, 4, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(v.renderer()->isHidden(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 15000);
        QCOMPARE(popup->popup_type, int(msg_popup::TYPE_DOWNLOAD_FAILED));
        QTRY_VERIFY(popup->isActiveWindow());
        // OK closes the notice; the screen stays and may play again.
        Bench::click(Qt::Key_A);
        QTRY_VERIFY(popup->isHidden());
        QVERIFY(v.standby->isVisible());
        QVERIFY(!v.standby->m_file_deleted);
    } else {
        QVERIFY(popup->isHidden());
        QVERIFY(v.renderer()->isVisible());
        QVERIFY(v.standby->isVisible());
    }
}

// Charging starts while the video plays: the renderer gives the display to
// the charging screen of the live preview; when that closes without
// powering off the video comes back, standing paused.
void tst_playback_video::chargeModeAndBack()
{
    SampleVideo sample(SampleVideo::Open);
    QVERIFY2(!sample.failure(), sample.failure());
    auto& [rig, v] = sample;
    QSignalSpy charging(v.standby, &playback_standby::sig_show_charge_mode_widget);
    hold_display_time(rig);
    QVERIFY(v.play());
    playback_play_video* renderer = v.renderer();
    QTRY_VERIFY_WITH_TIMEOUT(v.standby->m_player->position() >= 200, 5000);
    v.standby->slot_start_charge_mode();
    QCOMPARE(renderer->hide_reason, 2);
    QVERIFY(renderer->isHidden());
    QCOMPARE(charging.count(), 1);
    QVERIFY(rig.share()->playback_play_video_Info_s.interrupted);
    QVERIFY(v.standby->m_player->isPaused());
    QVERIFY(v.standby->isVisible());
    v.standby->slot_hide_charge_mode_widget();
    QVERIFY(renderer->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.share()->playback_play_video_Info_s.interrupted, 5000);
    QTRY_VERIFY(v.standby->m_player->isPaused());
    // Closing the screen meanwhile would have ended the hand-over as well.
    QSignalSpy standbyHidden(v.standby, &playback_standby::sig_hide_playback_standby);
    QTest::keyPress(renderer, Qt::Key_D);
    QTest::keyRelease(renderer, Qt::Key_D);
    QTRY_VERIFY_WITH_TIMEOUT(standbyHidden.count() == 1, 5000);
    QVERIFY(!rig.share()->playback_play_video_Info_s.interrupted);
}

MENU_TEST_MAIN(tst_playback_video)
#include "tst_playback_video.moc"

// The panel's turn is the platform's setting (turned on the board, upright
// on a build host).  The touch panel reports where the finger lies on the
// panel, in the panel's own pixels, and the main window hands that on
// unchanged: under either setting the play control is painted where the
// setting puts it, a touch there pauses the video, and a touch on the
// painted back control leaves it.
void tst_playback_video::touchZones_data()
{
    QTest::addColumn<int>("turn");
    QTest::newRow("board panel: turned") << 180;
    QTest::newRow("build host: upright") << 0;
}

void tst_playback_video::touchZones()
{
    QFETCH(int, turn);
    SampleVideo sample(SampleVideo::Open);
    QVERIFY2(!sample.failure(), sample.failure());
    auto& [rig, v] = sample;
    // The renderer takes the setting when the first play creates it.
    hold_display_time(rig);
    qputenv("OMBRA_PANEL_TURN", QByteArray::number(turn));
    const bool played = v.play();
    qunsetenv("OMBRA_PANEL_TURN");
    QVERIFY(played);
    playback_play_video* renderer = v.renderer();
    QCOMPARE(renderer->rotation(), turn);
    QCOMPARE(renderer->size(), QSize(720, 480));
    // From the layout of the display to the panel's pixels.
    const QTransform toPanel = turn == 180 ? QTransform().translate(720, 480).rotate(180) : QTransform();
    const QRect playCell(152, 347, 138, 124);
    const QRect backCell(566, 347, 138, 124);
    const auto touch = [renderer](QPoint at) {
        // As the main window sends a tap of the panel.
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(renderer, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(renderer, &release);
    };

    touch(toPanel.map(playCell.center()));
    QVERIFY(v.standby->m_player->isPaused());
    auto& info = rig.share()->playback_play_video_Info_s;
    QVERIFY(info.osd_shown);
    renderer->updateGL();
    const QImage shown = renderer->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    const QString playPicture = info.play_button_image;
    QVERIFY(playPicture.contains(QLatin1String("/play_")));
    // The same still picture without the display, and the bottom bar and the
    // play control painted over it where the setting puts them.
    rig.share()->slot_playback_osd_hide();
    renderer->updateGL();
    QImage expected = renderer->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        painter.setTransform(toPanel);
        painter.drawPixmap(13, 347,
                           QPixmap(QStringLiteral(":/playback/resource/playback/playback_bottom_bg.png")));
        painter.drawPixmap(playCell.topLeft(), QPixmap(playPicture));
    }
    const QRect onPanel = toPanel.mapRect(playCell);
    double sum = 0;
    int count = 0;
    for (int y = onPanel.top(); y <= onPanel.bottom(); y += 2) {
        for (int x = onPanel.left(); x <= onPanel.right(); x += 2) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            count += 3;
        }
    }
    QVERIFY2(sum / count < 4.0, qPrintable(QString::number(sum / count)));

    // A touch brings the display back; the next one, on the painted back
    // control, leaves the video.
    touch(toPanel.map(backCell.center()));
    QVERIFY(info.osd_shown);
    QVERIFY(renderer->isVisible());
    touch(toPanel.map(backCell.center()));
    QCOMPARE(renderer->hide_reason, 1);
    QTRY_VERIFY_WITH_TIMEOUT(renderer->isHidden(), 5000);
}
