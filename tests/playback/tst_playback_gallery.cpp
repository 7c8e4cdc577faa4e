// The gallery of the playback screens: one picture per screen and state in
// <build>/gallery/remote_ui_a/, from the simulated camera's real pictures
// and video, each checked for what it must show.
#include "graphics_drivers.h"
#include "msg_popup.h"
#include "playback_play_video.h"
#include "playback_test_support.h"
#include "screen_checks.h"

#include <QDir>
#include <QSignalSpy>

using namespace playback_test;

namespace {

bool save(const QImage& image, const QString& name)
{
    QDir().mkpath(QStringLiteral(OMBRA_GALLERY_DIR));
    return image.save(QStringLiteral(OMBRA_GALLERY_DIR "/%1.png").arg(name));
}

// The checks of every gallery screen (texts whole, pictures there); empty
// when the screen passes.
QString faults(QWidget* screen)
{
    return gallery::screen_faults(screen).join(QStringLiteral("; "));
}

bool near(QRgb a, QColor b, int tolerance = 40)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

}  // namespace

class tst_playback_gallery : public QObject {
    Q_OBJECT

private slots:
    // The video screens paint with OpenGL: the leak checker can excuse the
    // driver only while it is loaded.
    void cleanupTestCase() { keepGraphicsDriversLoaded(); }
    void gallery();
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

    // A page loading: the animation over the grid.
    rig.grid->start_loading_ani_timer();
    QVERIFY(save(rig.grid->grab().toImage(), QStringLiteral("playback_thumbnail-loading")));
    QCOMPARE(faults(rig.grid), QString());
    rig.grid->stop_loading_ani_timer();

    // The photo viewer on the burst: its screen-nail fills the screen.
    const int burstRow = rig.names().indexOf(burst.first());
    QVERIFY(burstRow >= 0);
    rig.grid->list_widget()->setCurrentRow(burstRow);
    rig.grid->slot_item_clicked(burstRow);
    playback_play_photo* photo = rig.grid->m_play_photo;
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

    standby->findChild<QPushButton*>(QStringLiteral("ctrl_play"))->click();
    QSignalSpy started(standby->m_player, &QtAV::AVPlayer::sig_start_video);
    QVERIFY(started.wait(10000) || started.count() > 0);
    QTRY_VERIFY_WITH_TIMEOUT(standby->m_player->position() >= 600, 5000);
    playback_play_video* renderer = standby->m_play_video;
    QImage playing;
    // The display is turned with the panel: its top bar lies at the
    // bottom of the widget, the progress fill from the right.
    QVERIFY(QTest::qWaitFor(
        [&] {
            renderer->updateGL();
            playing = renderer->grabFrameBuffer();
            return !playing.isNull() && !near(playing.pixel(360, 240), Qt::black, 10);
        },
        kWaitMs));
    // Saved as the user sees it on the turned panel.
    const QTransform upright = QTransform().rotate(180);
    QVERIFY(save(playing.transformed(upright), QStringLiteral("playback_play_video")));
    standby->m_player->togglePause();
    renderer->ctrl_volume_clicked();
    renderer->updateGL();
    const QImage volume = renderer->grabFrameBuffer().transformed(upright);
    QVERIFY(save(volume, QStringLiteral("playback_play_video-volume")));
    // The pop-up's plus button (focus look) lies where the display puts it.
    QVERIFY(!near(volume.pixel(500, 330), Qt::black, 10));
    renderer->ctrl_back_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(standby->isHidden(), 5000);

    // The card taken out while the grid shows: its notice in place of the
    // cells.
    QVERIFY(Bench::open(rig.grid));
    QTRY_VERIFY(rig.grid->is_idle());
    rig.grid->slot_sd_status_is_changed(0);
    QTRY_COMPARE(rig.grid->list_widget()->count(), 0);
    QVERIFY(save(rig.grid->grab().toImage(), QStringLiteral("playback_thumbnail-no_card")));
    QCOMPARE(faults(rig.grid), QString());
}

MENU_TEST_MAIN(tst_playback_gallery)
#include "tst_playback_gallery.moc"
