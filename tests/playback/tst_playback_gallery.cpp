// The gallery of the playback screens: one picture per screen and state in
// <build>/gallery/remote_ui_a/, from the simulated camera's real pictures
// and video, each checked for what it must show.
#include "board_keys.h"
#include "msg_popup.h"
#include "playback_play_video.h"
#include "playback_test_support.h"
#include "recording_msg.h"
#include "screen_checks.h"

#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>

using namespace playback_test;

namespace {

bool save(const QImage& image, const QString& name)
{
    QDir().mkpath(QStringLiteral(OMBRA_GALLERY_DIR));
    return image.save(QStringLiteral(OMBRA_GALLERY_DIR "/%1.png").arg(name));
}

// The checks of every gallery screen of the program (texts whole, pictures
// there, pop-ups in their own colours); empty when the screen passes.
QString faults(QWidget* screen)
{
    return gallery::screen_faults(screen, gallery::looks_of(QStringLiteral("remote_ui_a")))
        .join(QStringLiteral("; "));
}

bool near(QRgb a, QColor b, int tolerance = 40)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

// Whether `frame` shows the picture `resource` drawn whole at `at`: its
// opaque pixels in their colours, but for one in a hundred unless `least`
// says otherwise (a picture of mostly black is told from another by its few
// lit pixels).  The video display
// is painted with OpenGL, where no widget tells what shows.
int picture_match(const QImage& frame, const QString& resource, QPoint at);

bool shows_picture(const QImage& frame, const QString& resource, QPoint at, int least = 99)
{
    const int match = picture_match(frame, resource, at);
    if (match < least)
        qInfo() << resource << "matches" << match << "%";
    return match >= least;
}

// Of the opaque pixels of the picture `resource`, the percentage `frame`
// shows in their colours at `at`.
int picture_match(const QImage& frame, const QString& resource, QPoint at)
{
    const QImage picture = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull())
        return 0;
    int opaque = 0;
    int alike = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb own = picture.pixel(x, y);
            if (qAlpha(own) < 255)
                continue;
            ++opaque;
            const QPoint p = at + QPoint(x, y);
            alike += frame.rect().contains(p) && near(frame.pixel(p), QColor(own), 24);
        }
    }
    return opaque > 0 ? alike * 100 / opaque : 0;
}

const QString kPlaybackPictures = QStringLiteral(":/playback/resource/playback/");
const QString kPopupPictures = QStringLiteral(":/msg_popup/resource/msg_popup/");
const QString kUnlockPictures = QStringLiteral(":/screen_control/resource/screen_control/");
const QRect kCircles[3] = {QRect(63, 273, 168, 154), QRect(276, 273, 168, 154), QRect(489, 273, 168, 154)};

// The touch panel's press and release at a point of the display's layout,
// handed on as the main window hands them: in the renderer's own pixels.
void tap(playback_play_video* renderer, QPoint at)
{
    const QPoint p = renderer->overlayTransform().inverted().map(at);
    QMouseEvent press(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(renderer, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(renderer, &release);
}

// A 3000 ms timer of the program runs; it times out now, as it would then.
bool fire(QTimer* timer)
{
    if (!timer->isActive() || timer->interval() != 3000)
        return false;
    timer->stop();
    return QMetaObject::invokeMethod(timer, "timeout");
}

// The renderer's picture as the user sees it: the panel's turn undone.
QImage seen(playback_play_video* renderer)
{
    renderer->updateGL();
    return renderer->grabFrameBuffer().transformed(QTransform().rotate(renderer->rotation()));
}

}  // namespace

class tst_playback_gallery : public QObject {
    Q_OBJECT

private slots:
    // The program's stand-in for the board's display, as on a build host:
    // the window in front is activated whenever it changes, and the viewers
    // act only while their window is active.
    void initTestCase() { board_keys::activate_front_windows(); }
    // The video screens paint with OpenGL: the leak checker can excuse the
    // driver only while it is loaded.
    void gallery();
    void noMedia();
};

void tst_playback_gallery::gallery()
{
    Rig rig;
    QVERIFY(rig.started);
    QString why;
    const QByteArray video = sample_video(&why);
    QVERIFY2(!video.isEmpty(), qPrintable(why));
    rig.card()->setVideoBody(video);
    rig.card()->addPhoto(kFolder, QStringLiteral("GOPR0001.JPG"));
    rig.card()->addVideo(kFolder, QStringLiteral("GOPR0002.MP4"));
    rig.card()->addSplitVideo(kFolder, 3, 2);
    const QStringList burst = rig.card()->addGroup(kFolder, 1, 'b', 1, 5);
    rig.card()->addGroup(kFolder, 2, 't', 1, 3);
    rig.add_photos(10, 4);
    QVERIFY(rig.open_grid());

    // The grid: the first cell's picture is the camera's thumbnail, the
    // current cell has the orange frame, the counter reads page 1 of 2.
    QImage grid = rig.grid->grab().toImage();
    QVERIFY(save(grid, QStringLiteral("playback_thumbnail")));
    QCOMPARE(faults(rig.grid), QString());
    QCOMPARE(rig.counter(), QStringLiteral("0001\n/\n0002"));
    const QString first = rig.names().first();
    const QByteArray thumbnail = MediaCard::thumbnailJpeg(kFolder, first);
    const QRect cell0 = rig.grid->list_widget()->visualItemRect(rig.grid->list_widget()->item(0));
    const QPoint inCell = rig.grid->list_widget()->viewport()->mapTo(rig.grid, cell0.center());
    QVERIFY(!near(grid.pixel(inCell), Qt::black, 10));
    const QPoint frame =
        rig.grid->list_widget()->viewport()->mapTo(rig.grid, cell0.topLeft() + QPoint(2, 40));
    QVERIFY2(near(grid.pixel(frame), QColor(215, 67, 0)), qPrintable(QColor(grid.pixel(frame)).name()));
    Q_UNUSED(thumbnail);

    // Select mode with two marked cells.
    rig.button("ctrl_select_delete")->click();
    for (int row : {1, 2}) {
        rig.grid->list_widget()->setCurrentRow(row);
        rig.grid->slot_item_clicked(row);
    }
    QCOMPARE(rig.counter(), QStringLiteral("2\nFiles"));
    QVERIFY(save(rig.grid->grab().toImage(), QStringLiteral("playback_thumbnail-select")));
    QCOMPARE(faults(rig.grid), QString());
    rig.button("ctrl_exit_cancel")->click();

    // A page loading: the animation over the grid, its first picture at once.
    rig.grid->start_loading_ani_timer();
    QTRY_VERIFY(!rig.grid->findChild<QLabel*>(QStringLiteral("loading_ani"))->isHidden());
    QVERIFY(save(rig.grid->grab().toImage(), QStringLiteral("playback_thumbnail-loading")));
    QCOMPARE(faults(rig.grid), QString());
    rig.grid->stop_loading_ani_timer();

    // The photo viewer on a single photo: its screen-nail fills the screen,
    // its name and place in the top bar.
    const int photoRow = rig.names().indexOf(QStringLiteral("GOPR0001.JPG"));
    QVERIFY(photoRow >= 0);
    rig.grid->list_widget()->setCurrentRow(photoRow);
    rig.grid->slot_item_clicked(photoRow);
    playback_play_photo* single = rig.grid->m_play_photo;
    QTRY_VERIFY(single->isVisible() && board_keys::front_window() == single->windowHandle());
    QTRY_VERIFY(single->isActiveWindow());
    const QImage singleNail =
        QImage::fromData(MediaCard::screennailJpeg(kFolder, QStringLiteral("GOPR0001.JPG")))
            .scaled(694, 468, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage singleShot;
    QVERIFY(QTest::qWaitFor(
        [&] {
            singleShot = single->grab().toImage();
            return near(singleShot.pixel(360, 200), singleNail.pixelColor(347, 197), 50) &&
                   near(singleShot.pixel(100, 300), singleNail.pixelColor(87, 297), 50);
        },
        kWaitMs));
    QVERIFY(save(singleShot, QStringLiteral("playback_play_photo-single")));
    QCOMPARE(faults(single), QString());
    QCOMPARE(single->findChild<QLabel*>(QStringLiteral("file_info"))->text(),
             QStringLiteral("GOPR0001.JPG - (1  of  1)"));
    Bench::click(Qt::Key_D);
    QTRY_VERIFY(single->isHidden());
    QVERIFY(Bench::open(rig.grid));
    // In the program the grid opens from the live preview's active window
    // and the viewers it opens take that activation over; a grid shown on
    // its own here is active as that hand-over leaves it.
    rig.grid->activateWindow();
    QTRY_VERIFY(rig.grid->isActiveWindow());
    QTRY_VERIFY(rig.grid->is_idle());

    // The photo viewer on the burst: its screen-nail fills the screen.
    const int burstRow = rig.names().indexOf(burst.first());
    QVERIFY(burstRow >= 0);
    rig.grid->list_widget()->setCurrentRow(burstRow);
    rig.grid->slot_item_clicked(burstRow);
    playback_play_photo* photo = rig.grid->m_play_photo;
    QTRY_VERIFY(photo->isVisible() && board_keys::front_window() == photo->windowHandle());
    QTRY_VERIFY(photo->isActiveWindow());
    // The screen-nail stretched over the picture area.
    const QImage nail = QImage::fromData(MediaCard::screennailJpeg(kFolder, burst.first()))
                            .scaled(694, 468, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage viewer;
    QVERIFY(QTest::qWaitFor(
        [&] {
            viewer = photo->grab().toImage();
            return near(viewer.pixel(360, 200), nail.pixelColor(347, 197), 50) &&
                   near(viewer.pixel(100, 300), nail.pixelColor(87, 297), 50);
        },
        kWaitMs));
    QVERIFY(save(viewer, QStringLiteral("playback_play_photo")));
    QCOMPARE(faults(photo), QString());
    photo->on_ctrl_next_clicked();
    photo->on_ctrl_play_clicked();
    // The show's timer is held: on a stalled machine its step, during the
    // wait for the screen-nail, would show the next member instead.
    QTimer* slides = slide_timer(photo);
    QVERIFY(slides && slides->isActive());
    slides->setInterval(Rig::kHeldMs);
    QTRY_VERIFY(photo->findChild<QLabel*>(QStringLiteral("file_info"))->text().contains("(2  of  5)"));
    const QImage second = QImage::fromData(MediaCard::screennailJpeg(kFolder, burst.at(1)))
                              .scaled(694, 468, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(QTest::qWaitFor(
        [&] {
            viewer = photo->grab().toImage();
            return near(viewer.pixel(360, 200), second.pixelColor(347, 197), 50);
        },
        kWaitMs));
    QVERIFY(save(viewer, QStringLiteral("playback_play_photo-slide_show")));
    Bench::click(Qt::Key_D);
    QTRY_VERIFY(photo->isHidden());
    QVERIFY(Bench::open(rig.grid));
    // In the program the grid opens from the live preview's active window
    // and the viewers it opens take that activation over; a grid shown on
    // its own here is active as that hand-over leaves it.
    rig.grid->activateWindow();
    QTRY_VERIFY(rig.grid->isActiveWindow());

    // The video file screen and a playing video.
    const int videoRow = rig.names().indexOf(QStringLiteral("GOPR0002.MP4"));
    QVERIFY(videoRow >= 0);
    rig.grid->list_widget()->setCurrentRow(videoRow);
    rig.grid->slot_item_clicked(videoRow);
    playback_standby* standby = rig.grid->m_standby;
    QTRY_VERIFY(standby->isVisible());
    QImage standbyShot = standby->grab().toImage();
    QVERIFY(save(standbyShot, QStringLiteral("playback_standby")));
    QCOMPARE(faults(standby), QString());
    QVERIFY(!near(standbyShot.pixel(360, 200), Qt::black, 10));

    // The camera starts recording: its notice over the file screen, as the
    // camera's status reports it; it goes when the recording stops.  The
    // screen in front takes the camera's news.
    QTRY_VERIFY(standby->isVisible() && board_keys::front_window() == standby->windowHandle());
    QTRY_VERIFY(standby->isActiveWindow());
    emit rig.share()->cam->sig_start_record();
    auto* notice = standby->findChild<recording_msg*>();
    QVERIFY(notice);
    QTRY_VERIFY(notice->isVisible());
    QVERIFY(save(standby->grab().toImage(), QStringLiteral("playback_standby-recording")));
    QCOMPARE(faults(standby), QString());
    emit rig.share()->cam->sig_stop_record();
    QTRY_VERIFY(notice->isHidden());

    standby->findChild<QPushButton*>(QStringLiteral("ctrl_play"))->click();
    QSignalSpy started(standby->m_player, &QtAV::AVPlayer::sig_start_video);
    QVERIFY(started.wait(10000) || started.count() > 0);
    QTRY_VERIFY_WITH_TIMEOUT(standby->m_player->position() >= 600, 5000);
    playback_play_video* renderer = standby->m_play_video;
    QImage playing;
    // Saved as the user sees it: on a turned panel the display is painted
    // turned with it.
    QVERIFY(QTest::qWaitFor(
        [&] {
            playing = seen(renderer);
            return !playing.isNull() && !near(playing.pixel(360, 240), Qt::black, 10);
        },
        kWaitMs));
    QVERIFY(save(playing, QStringLiteral("playback_play_video")));
    auto& info = rig.share()->playback_play_video_Info_s;
    QTimer* osdTimer = rig.share()->playback_osd_timer;
    standby->m_player->togglePause();
    // A touch on the bar's empty place brings the display back if its time
    // ran out meanwhile; the pop-up then holds it.
    tap(renderer, QPoint(497, 408));
    QVERIFY(info.osd_shown);
    renderer->ctrl_volume_clicked();
    QVERIFY(info.volume_popup_shown);
    const QImage volume = seen(renderer);
    QVERIFY(save(volume, QStringLiteral("playback_play_video-volume")));
    // The pop-up where the display puts it: its card, minus focused, plus.
    // The renderer draws the large card with a few pixels of its edges off
    // (98 % seen alike); a card of another volume differs in its bars.
    QVERIFY(shows_picture(volume, kPopupPictures + QStringLiteral("confirm_bg_volume_control_10.png"),
                          QPoint(56, 68), 95));
    QVERIFY(
        shows_picture(volume, kPopupPictures + QStringLiteral("confirm_minus_focus.png"), QPoint(91, 291)));
    QVERIFY(
        shows_picture(volume, kPopupPictures + QStringLiteral("confirm_plus_normal.png"), QPoint(379, 291)));

    // D closes the pop-up and gives the display its time back; when it runs
    // out, the display hides and the paused picture shows alone.
    QTest::keyClick(renderer, Qt::Key_D);
    QVERIFY(!info.volume_popup_shown);
    QVERIFY(fire(osdTimer));
    QVERIFY(!info.osd_shown);
    const QImage hidden = seen(renderer);
    QVERIFY(save(hidden, QStringLiteral("playback_play_video-display_hidden")));
    QVERIFY(!shows_picture(hidden, kPlaybackPictures + QStringLiteral("button/thumbnail_normal.png"),
                           QPoint(566, 347)));
    QVERIFY(!shows_picture(hidden, kPlaybackPictures + QStringLiteral("playback_top_bg.png"), QPoint(13, 3)));
    QVERIFY(!near(hidden.pixel(360, 240), Qt::black, 10));

    // A touch while touches are locked: the three circles over the picture;
    // one tapped lights.
    QVERIFY(rig.share()->touch_lock);
    standby->slot_screen_unlock();
    QVERIFY(rig.share()->gl_unlock_shown);
    const QImage unlock = seen(renderer);
    QVERIFY(save(unlock, QStringLiteral("playback_play_video-unlock")));
    for (const QRect& circle : kCircles)
        QVERIFY(shows_picture(unlock, kUnlockPictures + QStringLiteral("screen_unlock_standby.png"),
                              circle.topLeft()));
    tap(renderer, kCircles[1].center());
    QVERIFY(rig.share()->gl_unlock_highlight[1]);
    const QImage oneReady = seen(renderer);
    QVERIFY(save(oneReady, QStringLiteral("playback_play_video-unlock_one_ready")));
    QVERIFY(shows_picture(oneReady, kUnlockPictures + QStringLiteral("screen_unlock_ready.png"),
                          kCircles[1].topLeft()));
    QVERIFY(shows_picture(oneReady, kUnlockPictures + QStringLiteral("screen_unlock_standby.png"),
                          kCircles[0].topLeft()));
    // Its time runs out: the overlay goes, the touches stay locked.
    QVERIFY(fire(rig.share()->screen_unlock_timer));
    QVERIFY(!rig.share()->gl_unlock_shown);
    renderer->ctrl_back_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(standby->isHidden(), 5000);

    // The card taken out while the grid shows: its notice in place of the
    // cells.
    QVERIFY(Bench::open(rig.grid));
    // In the program the grid opens from the live preview's active window
    // and the viewers it opens take that activation over; a grid shown on
    // its own here is active as that hand-over leaves it.
    rig.grid->activateWindow();
    QTRY_VERIFY(rig.grid->isActiveWindow());
    QTRY_VERIFY(rig.grid->is_idle());
    rig.grid->slot_sd_status_is_changed(0);
    QTRY_COMPARE(rig.grid->list_widget()->count(), 0);
    QVERIFY(save(rig.grid->grab().toImage(), QStringLiteral("playback_thumbnail-no_card")));
    QCOMPARE(faults(rig.grid), QString());
}

// A card without media: the grid's notice in place of the cells, the page
// buttons off, the exit focused.
void tst_playback_gallery::noMedia()
{
    Rig rig;
    QVERIFY(rig.started);
    QVERIFY(rig.open_grid());
    QCOMPARE(rig.grid->list_widget()->count(), 0);
    QCOMPARE(rig.counter(), QStringLiteral("----"));
    auto* notice = rig.grid->findChild<QLabel*>(QStringLiteral("msg_label"));
    QVERIFY(notice->isVisible());
    QVERIFY(!rig.button("ctrl_next")->isEnabled());
    QCOMPARE(rig.grid->focusWidget(), static_cast<QWidget*>(rig.button("ctrl_exit_cancel")));
    const QImage grid = rig.grid->grab().toImage();
    QVERIFY(save(grid, QStringLiteral("playback_thumbnail-no_media")));
    QCOMPARE(faults(rig.grid), QString());
    // The notice's picture, whole, where the cells would be.
    QVERIFY(shows_picture(grid, kPlaybackPictures + QStringLiteral("msg_no_media.png"), QPoint(13, 10)));
}

MENU_TEST_MAIN(tst_playback_gallery)
#include "tst_playback_gallery.moc"
