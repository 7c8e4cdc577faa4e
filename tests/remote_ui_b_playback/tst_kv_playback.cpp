// The photo viewer of remote_ui_b against the camera simulator: a photo and
// a group opened as the main window opens them, stepping, the slide show
// driven tick by tick (its timer's slot called in place of waiting 3000 ms),
// late replies for a member left behind, deletes inside a group, the delete
// handed to the thumbnail page, covers, and cut or missing pictures.  The
// screen gallery gets the viewer with a group, its pop-up, its slide show,
// its recording and no-card covers and a single photo, each checked as
// every gallery screen is (texts whole, pictures there).
#include "gallery_grab.h"
#include "playback_b_support.h"
#include "program_font.h"

using namespace playback_b_test;

namespace {

struct Viewer {
    Viewer() : viewer(new kv_playback(nullptr)) {}
    ~Viewer() { viewer->hide(); }

    kv_playback* operator->() const { return viewer.get(); }
    QLabel* label(const char* name) const { return viewer->findChild<QLabel*>(QLatin1String(name)); }
    QPixmap shown() const { return label("label")->pixmap(Qt::ReturnByValue); }
    bool waitReady() const
    {
        return QTest::qWaitFor([this] { return viewer->m_ready == 1; }, kWaitMs);
    }
    // Waits until the full picture of a member is on screen.
    bool waitScreennail(const QString& name) const
    {
        const QByteArray jpeg = MediaCard::screennailJpeg(kFolder, name);
        return QTest::qWaitFor([&] { return shows(shown(), jpeg); }, kWaitMs);
    }
    int progress() const { return label("pb_progress_action")->width(); }
    QString counter() const { return label("pb_play_time")->text(); }

    std::unique_ptr<kv_playback> viewer;
};

}  // namespace

class tst_kv_playback : public QObject {
    Q_OBJECT

private slots:
    // The program's font, as its entry sets it.
    void initTestCase() { QApplication::setFont(program_font::remote_ui_b()); }
    void singlePhoto();
    void steppingThroughAGroup_data();
    void steppingThroughAGroup();
    void slideShowOnItsClock();
    void lateRepliesAreDropped();
    void deleteInsideAGroup_data();
    void deleteInsideAGroup();
    void deleteDownToOneHandsOver();
    void deleteLeavesTheViewerFree();
    void recordingAndCardCovers();
    void brokenPictures_data();
    void brokenPictures();
    void gallery();
};

void tst_kv_playback::singlePhoto()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 1);
    Viewer v;
    openViewer(v.viewer.get(), record(v.viewer.get(), "photo", kFolder, {"GOPR0001.JPG"}));
    QCOMPARE(v->m_ready, 1);
    QVERIFY(v.waitScreennail("GOPR0001.JPG"));
    QCOMPARE(v->m_image.size(), QSize(640, 480));
    QCOMPARE(v.label("file_name")->text(), QString("GOPR0001.JPG"));
    QVERIFY(!v.label("pb_play_time")->isVisible());
    QVERIFY(!v.label("pb_progress_bg")->isVisible());
    QVERIFY(!v.label("pb_play_state")->isVisible());
    QVERIFY(v.label("bat_lv")->isVisible());
    // A photo needs no neighbour.
    QVERIFY(camera.targets(8080, "gpMediaMetadata").size() == 1);

    QSignalSpy close(v.viewer.get(), &kv_playback::sig_playback_close);
    release(v.viewer.get(), Qt::Key_S);
    release(v.viewer.get(), Qt::Key_M);
    QVERIFY(!v->slideTimer()->isActive());
    QVERIFY(v->isVisible());
    // Battery levels outside 0..4 keep the picture.
    v->set_bat_lv(1);
    const QImage one = v.label("bat_lv")->pixmap(Qt::ReturnByValue).toImage();
    v->set_bat_lv(5);
    v->set_bat_lv(-1);
    QCOMPARE(v.label("bat_lv")->pixmap(Qt::ReturnByValue).toImage(), one);
    release(v.viewer.get(), Qt::Key_D);
    QCOMPARE(close.count(), 1);
    QVERIFY(!v->isVisible());
}

void tst_kv_playback::steppingThroughAGroup_data()
{
    QTest::addColumn<int>("members");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("three") << 3 << QList<int>{106, 213, 320};
    QTest::newRow("seven") << 7 << QList<int>{45, 91, 137, 182, 228, 274, 320};
}

// Each step shows the kept thumbnail at once, then the member's full
// picture; past the last member the viewer closes.
void tst_kv_playback::steppingThroughAGroup()
{
    QFETCH(int, members);
    QFETCH(QList<int>, widths);
    Camera camera;
    QVERIFY(camera.started);
    const QStringList files = camera.card()->addGroup(kFolder, 1, 'b', 1, members);
    Viewer v;
    openViewer(v.viewer.get(), record(v.viewer.get(), "burst", kFolder, files));
    QCOMPARE(v->m_ready, 0);
    QCOMPARE(v.counter(), QString("1  of  %1").arg(members));
    QCOMPARE(v.progress(), widths.at(0));
    QVERIFY(v.label("pb_play_state")->isVisible());
    QVERIFY(v.waitReady());
    QVERIFY(v.waitScreennail(files.at(0)));
    // The neighbour's thumbnail was fetched on the side.
    QVERIFY(shows(v->m_info.m_thumbnail, MediaCard::thumbnailJpeg(kFolder, files.at(1))));

    QSignalSpy close(v.viewer.get(), &kv_playback::sig_playback_close);
    for (int i = 1; i < members; ++i) {
        release(v.viewer.get(), Qt::Key_M);
        QCOMPARE(v->m_groupIndex, i);
        QCOMPARE(v.counter(), QString("%1  of  %2").arg(i + 1).arg(members));
        QCOMPARE(v.progress(), widths.at(i));
        QCOMPARE(v.label("file_name")->text(), files.at(i));
        // The thumbnail at once; keys wait for the picture and the next
        // neighbour.
        QVERIFY(shows(v.shown(), MediaCard::thumbnailJpeg(kFolder, files.at(i))));
        QCOMPARE(v->m_ready, 0);
        release(v.viewer.get(), Qt::Key_D);
        QVERIFY(v->isVisible());
        QVERIFY(v.waitReady());
        QVERIFY(v.waitScreennail(files.at(i)));
    }
    // On the last member the neighbour is the one before.
    QVERIFY(shows(v->m_info.m_thumbnail, MediaCard::thumbnailJpeg(kFolder, files.at(members - 2))));
    release(v.viewer.get(), Qt::Key_M);
    QCOMPARE(close.count(), 1);
    QVERIFY(!v->isVisible());
}

// Started on member 2 of 4: member 3 at the first tick, 4 at the second,
// closed at the third; M is ignored meanwhile, S stops, D stops and closes.
void tst_kv_playback::slideShowOnItsClock()
{
    Camera camera;
    QVERIFY(camera.started);
    const QStringList files = camera.card()->addGroup(kFolder, 3, 't', 1, 4);
    Viewer v;
    openViewer(v.viewer.get(), record(v.viewer.get(), "timelapse", kFolder, files));
    QVERIFY(v.waitReady());
    release(v.viewer.get(), Qt::Key_M);
    QVERIFY(v.waitReady());

    release(v.viewer.get(), Qt::Key_S);
    QVERIFY(v->slideTimer()->isActive());
    QCOMPARE(v->slideTimer()->interval(), 3000);
    QVERIFY(!v->slideTimer()->isSingleShot());
    QVERIFY(v->m_slideShow);
    // The ticks below are the test's own: the real timer is held far off,
    // still running, so that a slow wait for a picture cannot add one.
    v->slideTimer()->setInterval(24 * 60 * 60 * 1000);
    QVERIFY(v->slideTimer()->isActive());
    QSignalSpy close(v.viewer.get(), &kv_playback::sig_playback_close);

    v->slot_slide_show();
    QCOMPARE(v.counter(), QString("3  of  4"));
    // The tick does not wait for the picture; M stays ignored.
    v->slot_slide_show();
    QCOMPARE(v.counter(), QString("4  of  4"));
    QVERIFY(v.waitReady());
    release(v.viewer.get(), Qt::Key_M);
    QCOMPARE(v.counter(), QString("4  of  4"));
    QVERIFY(v.waitScreennail(files.at(3)));
    v->slot_slide_show();
    QCOMPARE(close.count(), 1);
    QVERIFY(!v->slideTimer()->isActive());
    QVERIFY(!v->m_slideShow);
    QVERIFY(!v->isVisible());

    // S stops a running show; D stops it and closes.
    openViewer(v.viewer.get(), record(v.viewer.get(), "timelapse", kFolder, files));
    QVERIFY(v.waitReady());
    release(v.viewer.get(), Qt::Key_S);
    QVERIFY(v->slideTimer()->isActive());
    release(v.viewer.get(), Qt::Key_S);
    QVERIFY(!v->slideTimer()->isActive());
    QVERIFY(!v->m_slideShow);
    release(v.viewer.get(), Qt::Key_S);
    QVERIFY(v->slideTimer()->isActive());
    release(v.viewer.get(), Qt::Key_D);
    QVERIFY(!v->slideTimer()->isActive());
    QCOMPARE(close.count(), 2);
    // A long S opens the pop-up and ends the show.
    openViewer(v.viewer.get(), record(v.viewer.get(), "timelapse", kFolder, files));
    QVERIFY(v.waitReady());
    release(v.viewer.get(), Qt::Key_S);
    v->slot_playback_longkey();
    QVERIFY(!v->slideTimer()->isActive());
    QCOMPARE(v->m_deletePopup, 1);
    QCOMPARE(v->m_deleteYes, 0);
}

// A tick moves on without waiting: the reply for the member left behind
// may come after the tick.  It must not paint over the current member, nor
// make the viewer ready.
void tst_kv_playback::lateRepliesAreDropped()
{
    Camera camera;
    QVERIFY(camera.started);
    const QStringList files = camera.card()->addGroup(kFolder, 4, 'b', 1, 5);
    Viewer v;
    openViewer(v.viewer.get(), record(v.viewer.get(), "burst", kFolder, files));
    QVERIFY(v.waitReady());
    v->slot_slide_show();  // member 2
    QVERIFY(v.waitReady());
    QVERIFY(v.waitScreennail(files.at(1)));

    // Hold member 3's picture back, tick on, and let the downloader report
    // once more what it holds: member 2's picture.
    MediaFault slow = MediaFault::make(MediaFault::Slow, MediaFault::Metadata, files.at(2), 1);
    slow.delayMs = 800;
    camera.card()->injectFault(slow);
    v->slot_slide_show();
    QCOMPARE(v->m_groupIndex, 2);
    QVERIFY(shows(v.shown(), MediaCard::thumbnailJpeg(kFolder, files.at(2))));
    QCOMPARE(v->downloader()->downloaded_url(), QUrl(v->catalogue()->getcurrMedia(kFolder, files.at(1))));
    emit v->downloader()->sig_file_download_complete(true);
    QVERIFY(shows(v.shown(), MediaCard::thumbnailJpeg(kFolder, files.at(2))));
    emit v->downloader()->sig_file_download_next_complete();
    QCOMPARE(v->m_ready, 0);
    // Member 3's own picture still comes.
    QVERIFY(v.waitScreennail(files.at(2)));
    QVERIFY(v.waitReady());
    QCOMPARE(v.counter(), QString("3  of  5"));
}

void tst_kv_playback::deleteInsideAGroup_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("indexAfter");
    QTest::addColumn<int>("shownAfter");  // the member of the original list now current
    QTest::newRow("last of three") << 2 << 1 << 1;
    QTest::newRow("second of three") << 1 << 1 << 2;
}

// The member goes from the card and the list; the member that has become
// current shows at once (the kept neighbour), the counter reads 2 of 2.
void tst_kv_playback::deleteInsideAGroup()
{
    QFETCH(int, at);
    QFETCH(int, indexAfter);
    QFETCH(int, shownAfter);
    Camera camera;
    QVERIFY(camera.started);
    const QStringList files = camera.card()->addGroup(kFolder, 5, 'b', 1, 3);
    Viewer v;
    openViewer(v.viewer.get(), record(v.viewer.get(), "burst", kFolder, files));
    QVERIFY(v.waitReady());
    for (int i = 0; i < at; ++i) {
        release(v.viewer.get(), Qt::Key_M);
        QVERIFY(v.waitReady());
    }
    QSignalSpy start(v.viewer.get(), &kv_playback::sig_playback_file_delete_start);
    QSignalSpy end(v.viewer.get(), &kv_playback::sig_playback_file_delete_end);
    QSignalSpy handOver(v.viewer.get(), &kv_playback::sig_playback_file_delete);
    // What the viewer shows the moment it reports the deletion's end.
    QPixmap shownAtEnd;
    QObject::connect(v.viewer.get(), &kv_playback::sig_playback_file_delete_end, v.viewer.get(),
                     [&] { shownAtEnd = v.shown(); });

    v->slot_playback_longkey();
    QVERIFY(v.label("delete_popup")->isVisible());
    release(v.viewer.get(), Qt::Key_M);
    QCOMPARE(v->m_deleteYes, 1);
    v->slot_playback_longkey();  // changes nothing
    QCOMPARE(v->m_deleteYes, 1);
    release(v.viewer.get(), Qt::Key_S);
    QCOMPARE(start.count(), 1);
    // The camera's answer comes while the event loop runs.
    QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, kWaitMs);
    QCOMPARE(handOver.count(), 0);
    QVERIFY(!camera.card()->exists(kFolder, files.at(at)));
    QCOMPARE(v->m_info.m_groupCount, 2);
    QCOMPARE(v->m_info.m_groupFiles.size(), 2);
    QCOMPARE(v->m_groupIndex, indexAfter);
    QCOMPARE(v.counter(), QString("2  of  2"));
    QVERIFY(shows(shownAtEnd, MediaCard::thumbnailJpeg(kFolder, files.at(shownAfter))));
    QVERIFY(!v.label("delete_popup")->isVisible());
    QCOMPARE(v->m_deletePopup, 0);
    QVERIFY(v.waitScreennail(files.at(shownAfter)));

    // A failed delete (the camera answers 404: the file went meanwhile)
    // changes nothing but still tells the main window both ends.
    QVERIFY(v.waitReady());
    camera.card()->remove(kFolder, v->m_info.m_groupFiles.at(v->m_groupIndex), true);
    v->slot_playback_longkey();
    release(v.viewer.get(), Qt::Key_M);
    release(v.viewer.get(), Qt::Key_S);
    QCOMPARE(start.count(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(end.count(), 2, kWaitMs);
    QCOMPARE(v->m_info.m_groupCount, 2);
    QCOMPARE(v.counter(), QString("2  of  2"));
}

void tst_kv_playback::deleteDownToOneHandsOver()
{
    Camera camera;
    QVERIFY(camera.started);
    const QStringList files = camera.card()->addGroup(kFolder, 6, 'b', 1, 2);
    camera.addPhotos(10, 1);
    Viewer v;
    openViewer(v.viewer.get(), record(v.viewer.get(), "burst", kFolder, files));
    QVERIFY(v.waitReady());
    QSignalSpy handOver(v.viewer.get(), &kv_playback::sig_playback_file_delete);
    v->slot_playback_longkey();
    release(v.viewer.get(), Qt::Key_M);
    release(v.viewer.get(), Qt::Key_S);
    QTRY_COMPARE_WITH_TIMEOUT(v->m_info.m_groupCount, 1, kWaitMs);
    QCOMPARE(handOver.count(), 0);
    QVERIFY(v.waitReady());
    // One member left: the next confirm hands the delete to the page.
    v->slot_playback_longkey();
    release(v.viewer.get(), Qt::Key_M);
    release(v.viewer.get(), Qt::Key_S);
    QCOMPARE(handOver.count(), 1);
    QVERIFY(!v->isVisible());

    // A photo too.
    openViewer(v.viewer.get(), record(v.viewer.get(), "photo", kFolder, {"GOPR0010.JPG"}));
    v->slot_playback_longkey();
    release(v.viewer.get(), Qt::Key_M);
    release(v.viewer.get(), Qt::Key_S);
    QCOMPARE(handOver.count(), 2);
    QVERIFY(camera.card()->exists(kFolder, "GOPR0010.JPG"));
}

// A camera that takes a member's deletion and does not answer holds
// nothing: the viewer's timers go on while the camera has the request, the
// keys do nothing until its wait (3000 ms of silence) has run out, and the
// member, still on the card, stays.
void tst_kv_playback::deleteLeavesTheViewerFree()
{
    Camera camera;
    QVERIFY(camera.started);
    const QStringList files = camera.card()->addGroup(kFolder, 5, 'b', 1, 3);
    camera.sim()->injectFault(8080, Fault::make(Fault::Stall, -1, "/gp/gpControl//command/storage/delete"));
    Viewer v;
    openViewer(v.viewer.get(), record(v.viewer.get(), "burst", kFolder, files));
    QVERIFY(v.waitReady());
    QSignalSpy start(v.viewer.get(), &kv_playback::sig_playback_file_delete_start);
    QSignalSpy end(v.viewer.get(), &kv_playback::sig_playback_file_delete_end);
    QSignalSpy closed(v.viewer.get(), &kv_playback::sig_playback_close);
    QTimer tick;
    tick.setInterval(20);
    QSignalSpy ticks(&tick, &QTimer::timeout);
    tick.start();

    v->slot_playback_longkey();
    release(v.viewer.get(), Qt::Key_M);
    release(v.viewer.get(), Qt::Key_S);
    QCOMPARE(start.count(), 1);
    QCOMPARE(end.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(camera.targets(8080, "storage/delete").size() == 1, kWaitMs);
    const int from = ticks.count();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= from + 10 || end.count() > 0, kWaitMs);
    QCOMPARE(end.count(), 0);
    for (Qt::Key key : {Qt::Key_M, Qt::Key_S, Qt::Key_D})
        release(v.viewer.get(), key);
    v->slot_playback_longkey();
    QCOMPARE(closed.count(), 0);
    QVERIFY(v->isVisible());
    QCOMPARE(v->m_groupIndex, 0);
    QCOMPARE(start.count(), 1);

    QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, kWaitMs);
    QCOMPARE(camera.targets(8080, "storage/delete").size(), 1);
    QVERIFY(camera.card()->exists(kFolder, files.at(0)));
    QCOMPARE(v->m_info.m_groupCount, 3);
    QCOMPARE(v->m_deletePopup, 0);
    QVERIFY(v->isVisible());
}

void tst_kv_playback::recordingAndCardCovers()
{
    Camera camera;
    QVERIFY(camera.started);
    const QStringList files = camera.card()->addGroup(kFolder, 7, 'b', 1, 3);
    Viewer v;
    openViewer(v.viewer.get(), record(v.viewer.get(), "burst", kFolder, files));
    QVERIFY(v.waitReady());
    release(v.viewer.get(), Qt::Key_S);  // the slide show goes on beneath the cover
    v->slot_playback_start_record();
    QVERIFY(v.label("pb_cam_msg")->isVisible());
    QSignalSpy stop(v.viewer.get(), &kv_playback::sig_playback_thumnail_recording_stop);
    QSignalSpy close(v.viewer.get(), &kv_playback::sig_playback_close);
    release(v.viewer.get(), Qt::Key_M);
    release(v.viewer.get(), Qt::Key_D);
    release(v.viewer.get(), Qt::Key_S);
    QCOMPARE(stop.count(), 1);
    QCOMPARE(close.count(), 0);
    QVERIFY(v->slideTimer()->isActive());
    v->slot_playback_stop_record();
    QVERIFY(!v.label("pb_cam_msg")->isVisible());

    // No card: the show stops, the notice covers the picture.
    v->slot_sd_status_change(0);
    QVERIFY(!v->slideTimer()->isActive());
    QVERIFY(v.label("pb_cam_msg")->isVisible());
    v->slot_sd_status_change(1);
    QVERIFY(!v.label("pb_cam_msg")->isVisible());

    // The main window's reset before it hides the viewer.
    release(v.viewer.get(), Qt::Key_S);
    v->slot_playback_longkey();
    v->slot_close_playback();
    QVERIFY(!v->slideTimer()->isActive());
    QCOMPARE(v->m_deletePopup, 0);
}

void tst_kv_playback::brokenPictures_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("cut JPEG") << int(MediaFault::BrokenJpeg);
    QTest::newRow("404") << int(MediaFault::NotFound);
    QTest::newRow("no length") << int(MediaFault::NoLength);
}

// A screen-nail that is cut, missing or sent without a length: the
// thumbnail stays until a whole picture comes, and the keys still work.
void tst_kv_playback::brokenPictures()
{
    QFETCH(int, kind);
    Camera camera;
    QVERIFY(camera.started);
    const QStringList files = camera.card()->addGroup(kFolder, 8, 'b', 1, 3);
    camera.card()->injectFault(
        MediaFault::make(MediaFault::Kind(kind), MediaFault::Metadata, files.at(0), 1));
    Viewer v;
    openViewer(v.viewer.get(), record(v.viewer.get(), "burst", kFolder, files));
    QVERIFY(v.waitReady());
    const bool whole = kind == MediaFault::NoLength;
    QCOMPARE(shows(v.shown(), MediaCard::screennailJpeg(kFolder, files.at(0))), whole);
    if (!whole)
        QVERIFY(shows(v.shown(), MediaCard::thumbnailJpeg(kFolder, files.at(0))));
    release(v.viewer.get(), Qt::Key_M);
    QVERIFY(v.waitScreennail(files.at(1)));
    QSignalSpy close(v.viewer.get(), &kv_playback::sig_playback_close);
    QVERIFY(v.waitReady());
    release(v.viewer.get(), Qt::Key_D);
    QCOMPARE(close.count(), 1);
}

void tst_kv_playback::gallery()
{
    const QString folder = QStringLiteral(OMBRA_GALLERY_DIR);
    Camera camera;
    QVERIFY(camera.started);
    const QStringList files = camera.card()->addGroup(kFolder, 9, 'b', 1, 5);
    Viewer v;
    openViewer(v.viewer.get(), record(v.viewer.get(), "burst", kFolder, files));
    QVERIFY(v.waitReady());
    release(v.viewer.get(), Qt::Key_M);
    QVERIFY(v.waitReady());
    QVERIFY(v.waitScreennail(files.at(1)));
    const QImage group = ::gallery::save(v.viewer.get(), folder, "viewer-group");
    QCOMPARE(group.size(), QSize(320, 240));
    // The red progress fill over two fifths, the grey track after it.
    const QColor fill = group.pixelColor(60, 206);
    QVERIFY2(fill.red() > 200 && fill.green() < 50, qPrintable(fill.name()));
    const QColor track = group.pixelColor(250, 206);
    QVERIFY2(qAbs(track.red() - 160) < 20 && qAbs(track.green() - 160) < 20, qPrintable(track.name()));
    const QImage playMark = v.label("pb_play_state")->pixmap(Qt::ReturnByValue).toImage();

    // S starts the slide show: the mark turns to pause.
    release(v.viewer.get(), Qt::Key_S);
    QVERIFY(v->slideTimer()->isActive());
    const QImage show = ::gallery::save(v.viewer.get(), folder, "viewer-slide-show");
    QCOMPARE(v.label("pb_play_state")->pixmap(Qt::ReturnByValue).toImage(),
             QImage(":/playback/images/playback/pb_pause.png").convertToFormat(playMark.format()));
    QVERIFY(show.copy(v.label("pb_play_state")->geometry()) !=
            group.copy(v.label("pb_play_state")->geometry()));

    // The camera records: its cover over the picture, the show going on
    // beneath it.
    v->slot_playback_start_record();
    const QImage recording = ::gallery::save(v.viewer.get(), folder, "viewer-recording");
    QVERIFY(v.label("pb_cam_msg")->isVisible());
    QCOMPARE(recording.convertToFormat(QImage::Format_RGB32),
             QImage(":/playback/images/playback/pb_recording.png").convertToFormat(QImage::Format_RGB32));
    v->slot_playback_stop_record();
    // The card taken out: the show stops, the no-card cover.
    v->slot_sd_status_change(0);
    QVERIFY(!v->slideTimer()->isActive());
    const QImage noCard = ::gallery::save(v.viewer.get(), folder, "viewer-no-card");
    QCOMPARE(noCard.convertToFormat(QImage::Format_RGB32),
             QImage(":/playback/images/playback/pb_no_card2.png").convertToFormat(QImage::Format_RGB32));
    v->slot_sd_status_change(1);

    QVERIFY(v.waitReady());
    v->slot_playback_longkey();
    const QImage popup = ::gallery::save(v.viewer.get(), folder, "viewer-delete");
    // The no button (right) is highlighted blue.
    const QColor no = popup.pixelColor(45 + 190, 57 + 74);
    QVERIFY2(no.blue() > 150 && no.red() < 100, qPrintable(no.name()));

    // D closes the viewer, the question with it; the grid opens a photo.
    QSignalSpy close(v.viewer.get(), &kv_playback::sig_playback_close);
    release(v.viewer.get(), Qt::Key_D);
    QCOMPARE(close.count(), 1);
    camera.addPhotos(42, 1);
    openViewer(v.viewer.get(), record(v.viewer.get(), "photo", kFolder, {"GOPR0042.JPG"}));
    QVERIFY(v.waitScreennail("GOPR0042.JPG"));
    const QImage photo = ::gallery::save(v.viewer.get(), folder, "viewer-photo");
    // The photo alone: its name, no question, counter, bar or mark.
    QVERIFY(v.label("file_name")->isVisible());
    QVERIFY(!v.label("delete_popup")->isVisible());
    QVERIFY(!v.label("pb_play_time")->isVisible());
    QVERIFY(!v.label("pb_play_state")->isVisible());
    QCOMPARE(photo.size(), QSize(320, 240));
}

QTEST_MAIN(tst_kv_playback)
#include "tst_kv_playback.moc"
