// The thumbnail page of remote_ui_b against the camera simulator: pages of
// nine with groups and split recordings, the focus walk over cells and
// arrows, opening a cell, deleting (single files, groups, the last file of
// a page), the card going and coming back, and the simulator's media faults
// (slow, missing and cut pictures) leaving the page usable.  The screen
// gallery gets the page, its delete pop-up and progress, its loading,
// recording, no-media and no-card states, each checked as every gallery
// screen is (texts whole, pictures there).
#include "catalogue_deletions.h"
#include "gallery_grab.h"
#include "playback_b_support.h"
#include "program_font.h"
#include "screen_checks.h"

#include <QListWidgetItem>
#include <QTimer>

using namespace playback_b_test;

namespace {

const QString kGallery = QStringLiteral(OMBRA_GALLERY_DIR);

int indexOf(const Page& page, const QString& name)
{
    return page.names().indexOf(name);
}

// The focus on a cell, from where it is, by M presses.
void walkTo(Page& page, int row)
{
    for (int i = 0; i < 20 && page.row() != row; ++i)
        release(page.page.get(), Qt::Key_M);
}

}  // namespace

class tst_kv_thumbnail : public QObject {
    Q_OBJECT

private slots:
    // The program's font, as its entry sets it.
    void initTestCase() { QApplication::setFont(program_font::remote_ui_b()); }
    void pagesWithGroupsAndSplitVideos();
    void focusWalkAndPaging();
    void onePageWrapsWithoutArrows();
    void openingCells();
    void deleteSingleFiles_data();
    void deleteSingleFiles();
    void deleteOnlyFileOfLastPage();
    void deleteGroup_data();
    void deleteGroup();
    void deleteLeavesThePageFree();
    void deletePopupRefusals();
    void hero4DeleteNeedsTheCameras200();
    void emptyNameIsNeverSent();
    void noMediaAndNoCard();
    void mediaFaults_data();
    void mediaFaults();
    void stalledDownloadsRestartOnce();
    void completionsAfterCloseDataAreDropped();
    void recordingCover();
    void gallery();
    void slowListLeavesThePageFree_data();
    void slowListLeavesThePageFree();
    void backBeforeTheReloadIsSent();
    void listWithoutPagesAskedOnce_data();
    void listWithoutPagesAskedOnce();
    void hero3SplitChapterDelete_data();
    void hero3SplitChapterDelete();
    void refusedDeleteShowsTheFile_data();
    void refusedDeleteShowsTheFile();
};

void tst_kv_thumbnail::pagesWithGroupsAndSplitVideos()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.card()->addSampleContent();
    Page page(camera);
    QVERIFY(page.openAndWait());

    QCOMPARE(page.counter(), QString("0001 / 0002"));
    QCOMPARE(page->m_pageCount, 2);
    QCOMPARE(page->m_media.media_count, 9);
    QCOMPARE(page->listWidget()->count(), 9);
    QVERIFY(page->isVisible());
    QVERIFY(!page.label("loading")->isVisible());

    // The burst of ten numbers with one missing counts nine, the time
    // lapse twenty-five; both show their badge and number.
    const int burst = indexOf(page, "G0010004.JPG");
    const int lapse = indexOf(page, "G0020016.JPG");
    QVERIFY(burst >= 0 && lapse >= 0);
    QCOMPARE(page->m_media.entry[burst].media_type, QString("burst"));
    QCOMPARE(page->m_media.entry[burst].media_group_count, 9);
    QCOMPARE(page->m_media.entry[lapse].media_type, QString("timelapse"));
    QVERIFY(page.label(qPrintable(QString("type%1").arg(burst + 1)))->isVisible());
    QCOMPARE(page.label(qPrintable(QString("num%1").arg(burst + 1)))->text(), QString("9"));
    QCOMPARE(page.label(qPrintable(QString("num%1").arg(lapse + 1)))->text(), QString("25"));

    // The three chapters of the split recording are three video cells.
    for (const char* chapter : {"GOPR0003.MP4", "GP010003.MP4", "GP020003.MP4"}) {
        const int cell = indexOf(page, chapter);
        QVERIFY2(cell >= 0, chapter);
        QCOMPARE(page->m_media.entry[cell].media_split, 1);
        QVERIFY(page.label(qPrintable(QString("type%1").arg(cell + 1)))->isVisible());
        QVERIFY(!page.label(qPrintable(QString("num%1").arg(cell + 1)))->isVisible());
        QCOMPARE(page->m_cellReady[cell], 1);
    }
    // A photo has no badge; the video without its companion is "invalid":
    // its thumbnail came, but it keeps the placeholder and cannot open.
    const int photo = indexOf(page, "GOPR0001.JPG");
    QVERIFY(!page.label(qPrintable(QString("type%1").arg(photo + 1)))->isVisible());
    QCOMPARE(page->m_cellReady[photo], 1);
    const int invalid = indexOf(page, "GOPR0015.MP4");
    QCOMPARE(page->m_media.entry[invalid].media_type, QString("invalid"));
    QVERIFY(page->m_downloadOk[invalid]);
    QCOMPARE(page->m_cellReady[invalid], 0);

    // Every cell asked for its own thumbnail: metadata for the photos,
    // ".THM" for the videos.
    QVERIFY(!camera.targets(8080, "gpMediaMetadata?p=100GOPRO/GOPR0001.JPG").isEmpty());
    QVERIFY(!camera.targets(8080, "/videos/DCIM/100GOPRO/GP010003.THM").isEmpty());
}

void tst_kv_thumbnail::focusWalkAndPaging()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 20);  // three pages: 9, 9, 2
    Page page(camera);
    QVERIFY(page.openAndWait());
    QCOMPARE(page.counter(), QString("0001 / 0003"));
    QCOMPARE(page.row(), 0);

    // M walks the cells, then the next arrow, the previous arrow, cell 0.
    for (int cell = 1; cell < 9; ++cell) {
        release(page.page.get(), Qt::Key_M);
        QCOMPARE(page.row(), cell);
    }
    release(page.page.get(), Qt::Key_M);
    QVERIFY(page->m_nextFocused && !page->m_prevFocused);
    release(page.page.get(), Qt::Key_M);
    QVERIFY(page->m_prevFocused && !page->m_nextFocused);
    release(page.page.get(), Qt::Key_M);
    QVERIFY(!page->m_prevFocused && !page->m_nextFocused);
    QCOMPARE(page.row(), 0);

    // S on the next arrow turns the page; the arrow keeps the focus, so S
    // again goes on, and from the last page round to the first.
    walkTo(page, 8);
    release(page.page.get(), Qt::Key_M);
    QVERIFY(page->m_nextFocused);
    const QStringList expected = {"0002 / 0003", "0003 / 0003", "0001 / 0003"};
    for (const QString& counter : expected) {
        const int before = page.pages;
        release(page.page.get(), Qt::Key_S);
        QVERIFY(page.waitPage(before));
        QCOMPARE(page.counter(), counter);
        QVERIFY(page->m_nextFocused);
        QCOMPARE(page.row(), -1);
    }
    QCOMPARE(page.names().first(), QString("GOPR0001.JPG"));
    // The previous arrow goes back round to the last page.
    release(page.page.get(), Qt::Key_M);
    QVERIFY(page->m_prevFocused);
    const int before = page.pages;
    release(page.page.get(), Qt::Key_S);
    QVERIFY(page.waitPage(before));
    QCOMPARE(page.counter(), QString("0003 / 0003"));
    QCOMPARE(page.names(), QStringList({"GOPR0019.JPG", "GOPR0020.JPG"}));
}

void tst_kv_thumbnail::onePageWrapsWithoutArrows()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 3);
    Page page(camera);
    QVERIFY(page.openAndWait());
    QCOMPARE(page.counter(), QString("0001 / 0001"));
    for (int expected : {1, 2, 0, 1}) {
        release(page.page.get(), Qt::Key_M);
        QCOMPARE(page.row(), expected);
        QVERIFY(!page->m_nextFocused && !page->m_prevFocused);
    }
}

void tst_kv_thumbnail::openingCells()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.card()->addSampleContent();
    Page page(camera);
    QVERIFY(page.openAndWait());
    QSignalSpy select(page.page.get(), &kv_thumbnail::sig_thumbnail_select);

    // The invalid video does not open.
    walkTo(page, indexOf(page, "GOPR0015.MP4"));
    release(page.page.get(), Qt::Key_S);
    QCOMPARE(select.count(), 0);
    QVERIFY(page->isVisible());

    // The burst opens with its screen-nail URL, its members and its
    // thumbnail; the page hides.
    walkTo(page, indexOf(page, "G0010004.JPG"));
    release(page.page.get(), Qt::Key_S);
    QCOMPARE(select.count(), 1);
    const playbackInfo info = select.at(0).at(0).value<playbackInfo>();
    QCOMPARE(info.m_type, QString("burst"));
    QCOMPARE(info.m_url.toString(),
             QString("http://10.5.5.9:8080//gp/gpMediaMetadata?p=100GOPRO/G0010004.JPG&t=scr"));
    QCOMPARE(info.m_folder, kFolder);
    QCOMPARE(info.m_groupCount, 9);
    QCOMPARE(info.m_groupFiles.size(), 9);
    QVERIFY(!info.m_groupFiles.contains("G0010007.JPG"));
    QCOMPARE(info.m_isHero4, 1);
    QCOMPARE(info.m_camPassword, kPassword);
    QVERIFY(shows(info.m_thumbnail, MediaCard::thumbnailJpeg(kFolder, "G0010004.JPG")));
    QVERIFY(!page->isVisible());

    // Shown again, the page keeps its cells; a video opens with its
    // low-resolution companion.
    page->show();
    QCOMPARE(page->listWidget()->count(), 9);
    walkTo(page, indexOf(page, "GOPR0002.MP4"));
    release(page.page.get(), Qt::Key_S);
    QCOMPARE(select.count(), 2);
    QCOMPARE(select.at(1).at(0).value<playbackInfo>().m_url.toString(),
             QString("http://10.5.5.9:8080/videos/DCIM/100GOPRO/GOPR0002.LRV"));
}

void tst_kv_thumbnail::deleteSingleFiles_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("focusAfter");
    QTest::addColumn<QString>("request");
    QTest::newRow("HERO4, middle of the page")
        << kHero4 << 4 << 4 << "/gp/gpControl//command/storage/delete?p=";
    QTest::newRow("HERO4, last cell") << kHero4 << 6 << 5 << "/gp/gpControl//command/storage/delete?p=";
    QTest::newRow("HERO3, first cell") << kHero3 << 0 << 0 << "/camera/DF?t=";
}

// The card loses the file; the page reloads where it was, the focus on the
// file that took the deleted one's place (or the new last cell).
void tst_kv_thumbnail::deleteSingleFiles()
{
    QFETCH(QString, model);
    QFETCH(int, row);
    QFETCH(int, focusAfter);
    QFETCH(QString, request);
    Camera camera(model);
    QVERIFY(camera.started);
    camera.addPhotos(1, 7);
    Page page(camera);
    QVERIFY(page.openAndWait());
    walkTo(page, row);
    const QString name = page.names().at(row);
    QSignalSpy start(page.page.get(), &kv_thumbnail::sig_thumbnail_file_delete_start);
    QSignalSpy end(page.page.get(), &kv_thumbnail::sig_thumbnail_file_delete_end);

    const int before = page.pages;
    page.confirmDelete();
    QCOMPARE(start.count(), 1);
    // The camera's answer comes while the event loop runs.
    QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, kWaitMs);
    QVERIFY(!camera.card()->exists(kFolder, name));
    const int port = model == kHero4 ? 8080 : 80;
    QCOMPARE(camera.targets(port, request).size(), 1);
    QVERIFY(camera.targets(port, request).first().endsWith("100GOPRO/" + name));
    QVERIFY(page.waitPage(before));
    QCOMPARE(page.names().size(), 6);
    QVERIFY(!page.names().contains(name));
    QCOMPARE(page.row(), focusAfter);
    QVERIFY(!page.label("delete_progress")->isVisible());
}

void tst_kv_thumbnail::deleteOnlyFileOfLastPage()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 10);
    Page page(camera);
    QVERIFY(page.openAndWait());
    release(page.page.get(), Qt::Key_M);
    walkTo(page, 8);
    release(page.page.get(), Qt::Key_M);
    int before = page.pages;
    release(page.page.get(), Qt::Key_S);
    QVERIFY(page.waitPage(before));
    QCOMPARE(page.counter(), QString("0002 / 0002"));
    release(page.page.get(), Qt::Key_M);  // next arrow to previous arrow
    release(page.page.get(), Qt::Key_M);  // to cell 0
    QCOMPARE(page.row(), 0);

    before = page.pages;
    page.confirmDelete();
    QVERIFY(page.waitPage(before));
    QVERIFY(!camera.card()->exists(kFolder, "GOPR0010.JPG"));
    QCOMPARE(page.counter(), QString("0001 / 0001"));
    QCOMPARE(page.row(), 8);

    // The only file of the only page: no media.
    Camera single;
    QVERIFY(single.started);
    single.addPhotos(1, 1);
    Page last(single);
    QVERIFY(last.openAndWait());
    before = last.pages;
    last.confirmDelete();
    QVERIFY(QTest::qWaitFor([&] { return last.counter() == "0000 / 0000"; }, kWaitMs));
    QVERIFY(last.label("pb_status_msg")->isVisible());
    QCOMPARE(last->listWidget()->count(), 0);
    // D still closes.
    QSignalSpy close(last.page.get(), &kv_thumbnail::sig_thumbnail_close);
    release(last.page.get(), Qt::Key_D);
    QCOMPARE(close.count(), 1);
}

// A group goes file by file, the marker standing meanwhile.  The first
// file the camera refuses (one it no longer has) ends the group wherever it
// comes: nothing is asked after it, the files after it stay, and the page
// says the delete failed and shows the group as the camera now has it.
void tst_kv_thumbnail::deleteGroup_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("refused");  // which member's request, from 1; 0 none
    QTest::newRow("HERO4, every file goes") << kHero4 << 0;
    QTest::newRow("HERO4, the first refused") << kHero4 << 1;
    QTest::newRow("HERO4, the second refused") << kHero4 << 2;
    QTest::newRow("HERO4, the third refused") << kHero4 << 3;
    QTest::newRow("HERO3, every file goes") << kHero3 << 0;
    QTest::newRow("HERO3, the second refused") << kHero3 << 2;
}

void tst_kv_thumbnail::deleteGroup()
{
    QFETCH(QString, model);
    QFETCH(int, refused);
    Camera camera(model);
    QVERIFY(camera.started);
    camera.addPhotos(1, 1);
    const QStringList members = camera.card()->addGroup(kFolder, 2, 'b', 2, 6);
    camera.addPhotos(7, 1);
    Page page(camera);
    QVERIFY(page.openAndWait());
    QCOMPARE(page.names(), QStringList({"GOPR0001.JPG", "G0020002.JPG", "GOPR0007.JPG"}));
    walkTo(page, 1);
    if (refused > 0) {
        QVERIFY(camera.card()->remove(kFolder, members.at(refused - 1), false));
        QTest::ignoreMessage(QtDebugMsg, "slot_thumbnail_group_delete:error");
    }
    const int port = camera.hero4() ? 8080 : 80;
    const QString part = camera.hero4() ? QStringLiteral("/command/storage/delete?p=100GOPRO/")
                                        : QStringLiteral("/camera/DF?");

    // The marker stands while the group goes, file by file (looked at in
    // the simulator's thread as each request comes).
    QAtomicInt markerSeen = 0;
    const TestRoot& root = camera.root;
    QObject::connect(
        camera.sim(), &CameraSimulator::requestReceived, page.page.get(),
        [&markerSeen, &root, part](const ReceivedRequest& request) {
            if (QString::fromUtf8(request.target).contains(part) && root.exists("/tmp/kv_player_thumbnail"))
                markerSeen.fetchAndAddOrdered(1);
        },
        Qt::DirectConnection);
    QSignalSpy end(page.page.get(), &kv_thumbnail::sig_thumbnail_file_delete_end);
    const int before = page.pages;
    page.confirmDelete();
    QCOMPARE(page->m_deleting, 1);
    QVERIFY(page.label("delete_progress")->isVisible());
    QVERIFY(page.waitPage(before));
    QCOMPARE(end.count(), 1);
    // Exactly the files up to the refused one were asked for, in order.
    const int sent = refused > 0 ? refused : members.size();
    QStringList asked;
    for (const QString& target : camera.targets(port, part))
        asked << target.section(QLatin1Char('/'), -1);
    QCOMPARE(asked, members.mid(0, sent));
    for (int i = 0; i < members.size(); ++i)
        QVERIFY2(camera.card()->exists(kFolder, members.at(i)) == (i >= sent), qPrintable(members.at(i)));
    QVERIFY(!camera.root.exists("/tmp/kv_player_thumbnail"));
    QCOMPARE(int(markerSeen), sent);
    // The page shows the card as it is, the focus where the group was.
    if (refused > 0)
        QCOMPARE(page.names(), QStringList({"GOPR0001.JPG", members.at(refused), "GOPR0007.JPG"}));
    else
        QCOMPARE(page.names(), QStringList({"GOPR0001.JPG", "GOPR0007.JPG"}));
    QCOMPARE(page.row(), 1);
    QCOMPARE(page->m_deletePopup, 0);
    QVERIFY(!page.label("delete_progress")->isVisible());
}

// A camera that takes a deletion and does not answer holds nothing: the
// page's timers go on while the camera has the request, the keys do
// nothing until its wait (3000 ms of silence) has run out, and then the
// page shows the file again, still on the card.
void tst_kv_thumbnail::deleteLeavesThePageFree()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 3);
    camera.sim()->injectFault(8080, Fault::make(Fault::Stall, -1, "/gp/gpControl//command/storage/delete"));
    Page page(camera);
    QVERIFY(page.openAndWait());
    walkTo(page, 1);
    QSignalSpy start(page.page.get(), &kv_thumbnail::sig_thumbnail_file_delete_start);
    QSignalSpy end(page.page.get(), &kv_thumbnail::sig_thumbnail_file_delete_end);
    QSignalSpy closed(page.page.get(), &kv_thumbnail::sig_thumbnail_close);
    QTimer tick;
    tick.setInterval(20);
    QSignalSpy ticks(&tick, &QTimer::timeout);
    tick.start();

    const int before = page.pages;
    page.confirmDelete();
    QCOMPARE(start.count(), 1);
    QCOMPARE(end.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(camera.targets(8080, "storage/delete").size() == 1, kWaitMs);
    const int from = ticks.count();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= from + 10 || end.count() > 0, kWaitMs);
    QCOMPARE(end.count(), 0);
    QVERIFY(page.label("delete_progress")->isVisible());
    for (Qt::Key key : {Qt::Key_M, Qt::Key_S, Qt::Key_D})
        release(page.page.get(), key);
    page->slot_thumbnail_longkey();
    QCOMPARE(closed.count(), 0);
    QVERIFY(page->isVisible());
    QCOMPARE(page->m_deletePopup, 0);
    QCOMPARE(page.row(), 1);

    QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, kWaitMs);
    QVERIFY(page.waitPage(before));
    QCOMPARE(camera.targets(8080, "storage/delete").size(), 1);
    QVERIFY(camera.card()->exists(kFolder, "GOPR0002.JPG"));
    QCOMPARE(page.names(), (QStringList{"GOPR0001.JPG", "GOPR0002.JPG", "GOPR0003.JPG"}));
    QCOMPARE(page.row(), 1);
}

void tst_kv_thumbnail::deletePopupRefusals()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 12);
    Page page(camera);
    QVERIFY(page.openAndWait());

    // Opens on no; S on no closes without a request; D is ignored meanwhile.
    page->slot_thumbnail_longkey();
    QCOMPARE(page->m_deletePopup, 1);
    QCOMPARE(page->m_deleteYes, 0);
    QVERIFY(page.label("delete_popup")->isVisible());
    release(page.page.get(), Qt::Key_D);
    QVERIFY(page->isVisible());
    release(page.page.get(), Qt::Key_M);
    QCOMPARE(page->m_deleteYes, 1);
    release(page.page.get(), Qt::Key_M);
    QCOMPARE(page->m_deleteYes, 0);
    release(page.page.get(), Qt::Key_S);
    QCOMPARE(page->m_deletePopup, 0);
    QVERIFY(!page.label("delete_popup")->isVisible());
    QVERIFY(camera.targets(8080, "delete").isEmpty());

    // Not with an arrow focused.
    walkTo(page, 8);
    release(page.page.get(), Qt::Key_M);
    QVERIFY(page->m_nextFocused);
    page->slot_thumbnail_longkey();
    QCOMPARE(page->m_deletePopup, 0);
}

// A HERO4 deletion counts only when the camera answers 200: a file already
// gone draws a 404, and the page reports the failure (and reloads).
void tst_kv_thumbnail::hero4DeleteNeedsTheCameras200()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 3);
    thumbnaildata catalogue;
    QCOMPARE(catalogue_test::delFile(catalogue, 1, QByteArray(), kFolder, "GOPR0001.JPG"), 0);
    QCOMPARE(catalogue_test::delFile(catalogue, 1, QByteArray(), kFolder, "GOPR0001.JPG"), -1);
    QCOMPARE(camera.targets(8080, "storage/delete?p=100GOPRO/GOPR0001.JPG").size(), 2);
    camera.sim()->injectFault(8080, Fault::make(Fault::Reply500, 1, "/gp/gpControl//command/storage/delete"));
    QCOMPARE(catalogue_test::delFile(catalogue, 1, QByteArray(), kFolder, "GOPR0002.JPG"), -1);
    QVERIFY(camera.card()->exists(kFolder, "GOPR0002.JPG"));
}

// A missing name would address the whole folder: nothing is sent.
void tst_kv_thumbnail::emptyNameIsNeverSent()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 2);
    thumbnaildata catalogue;
    QCOMPARE(catalogue_test::delFile(catalogue, 1, QByteArray(), kFolder, QString()), -1);
    QCOMPARE(catalogue_test::delFile(catalogue, 0, kPassword.toUtf8(), kFolder, QString()), -1);
    QVERIFY(camera.targets(8080, "delete").isEmpty());
    QVERIFY(camera.targets(80, "/camera/DF").isEmpty());

    // A group whose list is shorter than its count: the deletes stop at
    // the first missing name, and no folder-wide request goes out.
    Page page(camera);
    QVERIFY(page.openAndWait());
    page->m_media.entry[0].media_group_count = 3;
    page->m_media.entry[0].media_group_files = {"GOPR0001.JPG"};
    const int before = page.pages;
    page->slot_thumbnail_group_delete();
    QVERIFY(page.waitPage(before));
    const QStringList sent = camera.targets(8080, "delete");
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.first().endsWith("100GOPRO/GOPR0001.JPG"));
}

void tst_kv_thumbnail::noMediaAndNoCard()
{
    Camera camera;
    QVERIFY(camera.started);
    Page empty(camera);
    QVERIFY(QTest::qWaitFor([&] { return empty.pages == 0; }, 0));
    empty.open();
    QVERIFY(QTest::qWaitFor([&] { return empty.counter() == "0000 / 0000"; }, kWaitMs));
    QVERIFY(empty.label("pb_status_msg")->isVisible());
    ::gallery::save(empty.page.get(), kGallery, "thumbnail-no_media");
    release(empty.page.get(), Qt::Key_M);
    release(empty.page.get(), Qt::Key_S);
    QSignalSpy close(empty.page.get(), &kv_thumbnail::sig_thumbnail_close);
    release(empty.page.get(), Qt::Key_D);
    QCOMPARE(close.count(), 1);

    // The card goes while browsing, and comes back: the first page, cell 0.
    camera.addPhotos(1, 12);
    Page page(camera);
    QVERIFY(page.openAndWait());
    walkTo(page, 3);
    page->slot_sd_status_change(0);
    QCOMPARE(page.counter(), QString("---- / ----"));
    QVERIFY(page.label("pb_status_msg")->isVisible());
    QCOMPARE(page->listWidget()->count(), 0);
    ::gallery::save(page.page.get(), kGallery, "thumbnail-no_card");
    QSignalSpy select(page.page.get(), &kv_thumbnail::sig_thumbnail_select);
    release(page.page.get(), Qt::Key_S);
    release(page.page.get(), Qt::Key_M);
    QCOMPARE(select.count(), 0);
    const int before = page.pages;
    page->slot_sd_status_change(1);
    QVERIFY(page.waitPage(before));
    QCOMPARE(page.counter(), QString("0001 / 0002"));
    QCOMPARE(page.row(), 0);
    QVERIFY(!page.label("pb_status_msg")->isVisible());
}

void tst_kv_thumbnail::mediaFaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("photoReady");
    QTest::addColumn<bool>("videoReady");
    QTest::newRow("404 thumbnails") << int(MediaFault::NotFound) << int(MediaFault::AnyRoute) << QString()
                                    << false << true;
    QTest::newRow("cut JPEG thumbnails")
        << int(MediaFault::BrokenJpeg) << int(MediaFault::AnyRoute) << QString() << false << true;
    QTest::newRow("no length") << int(MediaFault::NoLength) << int(MediaFault::AnyRoute) << QString() << true
                               << true;
    QTest::newRow("slow photo thumbnail")
        << int(MediaFault::Slow) << int(MediaFault::Metadata) << QString("GOPR0001.JPG") << true << true;
}

// Whatever the camera does with the thumbnails, the page settles: failed
// photos keep the placeholder and do not open, failed videos show theirs
// and still open, and D closes.
void tst_kv_thumbnail::mediaFaults()
{
    QFETCH(int, kind);
    QFETCH(int, route);
    QFETCH(QString, file);
    QFETCH(bool, photoReady);
    QFETCH(bool, videoReady);
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 1);
    camera.card()->addVideo(kFolder, "GOPR0002.MP4");
    MediaFault fault = MediaFault::make(MediaFault::Kind(kind), MediaFault::Route(route), file);
    fault.delayMs = 1200;
    if (route == MediaFault::AnyRoute) {
        // Thumbnails only: the list itself stays whole.
        for (auto r : {MediaFault::Metadata, MediaFault::Files}) {
            fault.route = r;
            camera.card()->injectFault(fault);
        }
    } else {
        camera.card()->injectFault(fault);
    }
    Page page(camera);
    QVERIFY(page.openAndWait());
    QCOMPARE(page.names(), QStringList({"GOPR0001.JPG", "GOPR0002.MP4"}));
    QCOMPARE(page->m_cellReady[0], photoReady ? 1 : 0);
    QCOMPARE(page->m_cellReady[1], videoReady ? 1 : 0);
    QVERIFY(page.label("type2")->isVisible());

    QSignalSpy select(page.page.get(), &kv_thumbnail::sig_thumbnail_select);
    release(page.page.get(), Qt::Key_S);
    QCOMPARE(select.count(), photoReady ? 1 : 0);
    if (!photoReady) {
        release(page.page.get(), Qt::Key_M);
        release(page.page.get(), Qt::Key_S);
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.at(0).at(0).value<playbackInfo>().m_type, QString("video"));
        page->show();
    } else {
        page->show();
    }
    QSignalSpy close(page.page.get(), &kv_thumbnail::sig_thumbnail_close);
    release(page.page.get(), Qt::Key_D);
    QCOMPARE(close.count(), 1);
    QVERIFY(!page->isVisible());
}

// A page whose thumbnails have not all come 3000 ms after it arrived is cut
// short: the waiting cells fail, and once per showing the first page is
// loaded again.  The check is run at once here instead of after 3000 ms.
void tst_kv_thumbnail::stalledDownloadsRestartOnce()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 3);
    MediaFault slow = MediaFault::make(MediaFault::Slow, MediaFault::Metadata, "GOPR0002.JPG");
    slow.delayMs = 1500;
    camera.card()->injectFault(slow);
    Page page(camera);
    const int before = page.pages;
    page.open();
    QVERIFY(QTest::qWaitFor([&] { return page.pages > before && page->m_downloadedCount >= 1; }, kWaitMs));
    QVERIFY(page->m_loading == 1 || page.idle());
    QCOMPARE(page->checkTimer()->interval(), 3000);
    QVERIFY(page->checkTimer()->isSingleShot());
    if (page->m_loading == 1) {
        // Keys wait for the page.
        QSignalSpy close(page.page.get(), &kv_thumbnail::sig_thumbnail_close);
        release(page.page.get(), Qt::Key_D);
        QCOMPARE(close.count(), 0);
        const int reloads = page.pages;
        page->slot_download_complete_check();
        QCOMPARE(page->m_cellReady[1], 0);
        QCOMPARE(page->m_loading, 0);
        QCOMPARE(page->m_restartArmed, 0);
        QCOMPARE(page->m_selectMode, 5);
        QVERIFY(QTest::qWaitFor([&] { return page.pages > reloads; }, kWaitMs));
    }
    // A second stall in the same showing leaves the cells as they are.
    const int after = page.pages;
    page->slot_download_complete_check();
    page->slot_file_download_restart();
    QTest::qWait(1500);
    QCOMPARE(page.pages, after);
    QVERIFY(QTest::qWaitFor([&] { return page.idle(); }, kWaitMs));
    QSignalSpy close(page.page.get(), &kv_thumbnail::sig_thumbnail_close);
    release(page.page.get(), Qt::Key_D);
    QCOMPARE(close.count(), 1);
}

// closeData() while thumbnails load: the grid is gone, and what comes late
// touches nothing and counts for nothing.
void tst_kv_thumbnail::completionsAfterCloseDataAreDropped()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 4);
    MediaFault slow = MediaFault::make(MediaFault::Slow, MediaFault::Metadata, "GOPR0004.JPG");
    slow.delayMs = 800;
    camera.card()->injectFault(slow);
    Page page(camera);
    QSignalSpy hide(page.page.get(), &kv_thumbnail::sig_thumbnail_hide);
    const int before = page.pages;
    page.open();
    QVERIFY(QTest::qWaitFor([&] { return page.pages > before; }, kWaitMs));
    page->closeData();
    QCOMPARE(hide.count(), 1);
    QCOMPARE(page->listWidget()->count(), 0);
    QCOMPARE(page->m_downloadedCount, -1);
    QCOMPARE(page.counter(), QString("---- / ----"));
    // A completion the downloader had queued still arrives.
    page->slot_file_downloaded_complete4(true);
    page->slot_file_downloaded_complete1(false);
    QTest::qWait(1200);
    QCOMPARE(page->m_downloadedCount, -1);
    QCOMPARE(page->listWidget()->count(), 0);
    QVERIFY(!page.label("type1")->isVisible());

    // The next opening starts from the first page again.
    page->hide();
    QVERIFY(page.openAndWait());
    QCOMPARE(page.names().size(), 4);
}

void tst_kv_thumbnail::recordingCover()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 3);
    Page page(camera);
    QVERIFY(page.openAndWait());
    page->slot_thumbnail_longkey();
    page->slot_thumbnail_start_record();
    QCOMPARE(page->m_deletePopup, 0);
    QVERIFY(page.label("pb_cam_record")->isVisible());
    QSignalSpy stop(page.page.get(), &kv_thumbnail::sig_playback_thumnail_recording_stop);
    QSignalSpy select(page.page.get(), &kv_thumbnail::sig_thumbnail_select);
    release(page.page.get(), Qt::Key_M);
    release(page.page.get(), Qt::Key_D);
    release(page.page.get(), Qt::Key_S);
    QCOMPARE(stop.count(), 1);
    QCOMPARE(select.count(), 0);
    QVERIFY(page->isVisible());
    walkTo(page, 0);
    const int before = page.pages;
    page->slot_thumbnail_stop_record();
    QVERIFY(!page.label("pb_cam_record")->isVisible());
    QVERIFY(page.waitPage(before));
    QCOMPARE(page.row(), 0);
}

// The page with a burst, a time lapse, split chapters and an invalid video;
// then the delete pop-up over it.
void tst_kv_thumbnail::gallery()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.card()->addSampleContent();
    Page page(camera);
    QVERIFY(page.openAndWait());
    walkTo(page, 5);
    const QImage shot = ::gallery::save(page.page.get(), kGallery, "thumbnail-page");
    QCOMPARE(shot.size(), QSize(320, 240));
    // The focused cell (row 1, column 2) has the blue frame around its
    // thumbnail, the others none; the next arrow is dark; a thumbnail fills
    // the first cell.
    QListWidget* grid = page->listWidget();
    auto beside = [&](int row) {
        const QRect cell = grid->visualItemRect(grid->item(row));
        return shot.pixelColor(grid->mapTo(page.page.get(), QPoint(cell.left() + 2, cell.center().y())));
    };
    const QColor frame = beside(5);
    QVERIFY2(frame.blue() > 150 && frame.red() < 60, qPrintable(frame.name()));
    QCOMPARE(beside(4), QColor(Qt::black));
    const QColor arrow = shot.pixelColor(306, 107);
    QVERIFY2(arrow.blue() < 100, qPrintable(arrow.name()));
    QVERIFY(shot.pixelColor(26 + 44, 5 + 34) != QColor(Qt::black));

    page->slot_thumbnail_longkey();
    release(page.page.get(), Qt::Key_M);
    const QImage popup = ::gallery::save(page.page.get(), kGallery, "thumbnail-delete");
    // The yes button (left) is highlighted red.
    const QColor yes = popup.pixelColor(45 + 30, 57 + 74);
    QVERIFY2(yes.red() > 180 && yes.green() < 100, qPrintable(yes.name()));

    // Deleting: the progress box over the page while the group goes.
    page->m_deleting = 1;
    page->set_delete_popup(0, 0);
    page.label("delete_progress")->show();
    const QImage deleting = ::gallery::save(page.page.get(), kGallery, "thumbnail-deleting");
    const QColor bar = deleting.pixelColor(45 + 40, 57 + 73);
    QVERIFY2(bar.red() > 180, qPrintable(bar.name()));
    page.label("delete_progress")->hide();
    page->m_deleting = 0;

    // A page loading: its animation over the grid.  The camera recording:
    // its cover over the page.  Each passes the checks of every gallery
    // screen (texts whole, pictures there).
    page->set_loading_animation();
    QVERIFY(page->grab().save(galleryFile("thumbnail-loading")));
    QCOMPARE(::gallery::screen_faults(page.page.get()).join(QStringLiteral("; ")), QString());
    QVERIFY(page.label("loading")->isVisible());
    page->clear_loading_animation();
    page->slot_thumbnail_start_record();
    QVERIFY(page->grab().save(galleryFile("thumbnail-recording")));
    QCOMPARE(::gallery::screen_faults(page.page.get()).join(QStringLiteral("; ")), QString());
    QVERIFY(page->findChild<QWidget*>(QStringLiteral("pb_cam_record"))->isVisible());
}

// A camera that stalls on its list, or sends it a byte a second, holds
// neither the program nor the user: the page waits with its animation, the
// GUI thread's timers go on, D closes it (also on an opening after a close,
// which left no page behind), and the closed page gets nothing afterwards.
void tst_kv_thumbnail::slowListLeavesThePageFree_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("stall") << int(Fault::Stall);
    QTest::newRow("trickle") << int(Fault::Trickle);
}

void tst_kv_thumbnail::slowListLeavesThePageFree()
{
    QFETCH(int, fault);
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 3);
    Page page(camera);
    // A first visit, left with D.
    QVERIFY(page.openAndWait());
    release(page.page.get(), Qt::Key_D);
    QVERIFY(page->isHidden());

    camera.sim()->injectFault(8080, Fault::make(Fault::Kind(fault), -1, "//gp/gpMediaList"));
    QTimer tick;
    tick.setInterval(20);
    QSignalSpy ticks(&tick, &QTimer::timeout);
    tick.start();
    const int lists = camera.targets(8080, "gpMediaList").size();
    page.open();
    QTRY_VERIFY_WITH_TIMEOUT(camera.targets(8080, "gpMediaList").size() == lists + 1, kWaitMs);
    const int before = ticks.count();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= before + 10, kWaitMs);
    QVERIFY(page->loadingTimer()->isActive());
    QVERIFY(page->catalogue()->isReadingList());
    QSignalSpy closed(page.page.get(), &kv_thumbnail::sig_thumbnail_close);
    const int arrived = page.pages;
    release(page.page.get(), Qt::Key_D);
    QCOMPARE(closed.count(), 1);
    QVERIFY(page->isHidden());
    QVERIFY(!page->loadingTimer()->isActive());
    QVERIFY(!page->catalogue()->isReadingList());
    QVERIFY(catalogueQuiet(page->catalogue()));
    QCOMPARE(page.pages, arrived);
    QVERIFY(!page->catalogue()->isReadingList());
    QCOMPARE(camera.targets(8080, "gpMediaList").size(), lists + 1);
}

// The back key right after a page reload was asked for, before the
// catalogue's thread has sent the request on: the page closes, no list
// request reaches the camera and no page arrives.  The thread is held
// (stopped, and started again once the key is in) so that it comes to the
// request only after the key, as it does when the key comes within its
// second.
void tst_kv_thumbnail::backBeforeTheReloadIsSent()
{
    Camera camera;
    QVERIFY(camera.started);
    camera.addPhotos(1, 3);
    Page page(camera);
    QVERIFY(page.openAndWait());
    thumbnaildata* catalogue = page->catalogue();
    catalogue->requestStop();
    QVERIFY(catalogue->wait(kWaitMs));
    const int lists = camera.targets(8080, "gpMediaList").size();
    const int arrived = page.pages;

    // The camera stopped recording: the page asks for itself again.
    page->slot_thumbnail_stop_record();
    QCOMPARE(catalogue->getcurrState(), 6);
    QSignalSpy closed(page.page.get(), &kv_thumbnail::sig_thumbnail_close);
    release(page.page.get(), Qt::Key_D);
    QCOMPARE(closed.count(), 1);
    QVERIFY(page->isHidden());

    catalogue->setCommandThread();
    QVERIFY(catalogueQuiet(catalogue));
    QCOMPARE(page.pages, arrived);
    QVERIFY(!catalogue->isReadingList());
    QCOMPARE(camera.targets(8080, "gpMediaList").size(), lists);
}

// A list without pages (an empty card, or a list whose read ended at its
// bounds with nothing readable) shows "no media" after one request: the
// camera is not asked again for a page before the first.
void tst_kv_thumbnail::listWithoutPagesAskedOnce_data()
{
    QTest::addColumn<int>("fault");  // -1: none
    QTest::newRow("empty card") << -1;
    QTest::newRow("stalled list") << int(Fault::Stall);
    QTest::newRow("trickled list") << int(Fault::Trickle);
}

void tst_kv_thumbnail::listWithoutPagesAskedOnce()
{
    QFETCH(int, fault);
    Camera camera;
    QVERIFY(camera.started);
    if (fault >= 0) {
        camera.addPhotos(1, 3);
        camera.sim()->injectFault(8080, Fault::make(Fault::Kind(fault), -1, "//gp/gpMediaList"));
    }
    Page page(camera);
    page->catalogue()->setListTimeouts(300, 800);
    page.open();
    QVERIFY(QTest::qWaitFor([&] { return page.counter() == "0000 / 0000"; }, kWaitMs));
    QVERIFY(page.label("pb_status_msg")->isVisible());
    QVERIFY(catalogueQuiet(page->catalogue()));
    QVERIFY(!page->catalogue()->isReadingList());
    QCOMPARE(camera.targets(8080, "gpMediaList").size(), 1);
    QSignalSpy closed(page.page.get(), &kv_thumbnail::sig_thumbnail_close);
    release(page.page.get(), Qt::Key_D);
    QCOMPARE(closed.count(), 1);
}

// A chapter of a HERO3-family split recording goes with the camera's media
// operation: the chapter, its ".LRV" unless it is listed without one, its
// ".THM" when its thumbnail came; the page reloads without it, the focus on
// the chapter that took its place.
void tst_kv_thumbnail::hero3SplitChapterDelete_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("invalid");    // listed without a low-resolution companion
    QTest::addColumn<bool>("thumbnail");  // its thumbnail arrived
    QTest::addColumn<QStringList>("sent");
    const QString base = QStringLiteral("/gp/gpMediaOp?p=del&f=100GOPRO/GP010003.");
    QTest::newRow("video, thumbnail")
        << kHero3 << false << true << QStringList{base + "MP4", base + "LRV", base + "THM"};
    QTest::newRow("video, no thumbnail")
        << kHero3 << false << false << QStringList{base + "MP4", base + "LRV"};
    QTest::newRow("invalid, thumbnail") << kHero3 << true << true << QStringList{base + "MP4", base + "THM"};
    QTest::newRow("invalid, no thumbnail") << kHero3 << true << false << QStringList{base + "MP4"};
    QTest::newRow("HERO3+, video, thumbnail")
        << "GOPRO3+BLACK" << false << true << QStringList{base + "MP4", base + "LRV", base + "THM"};
}

void tst_kv_thumbnail::hero3SplitChapterDelete()
{
    QFETCH(QString, model);
    QFETCH(bool, invalid);
    QFETCH(bool, thumbnail);
    QFETCH(QStringList, sent);
    Camera camera(model);
    QVERIFY(camera.started);
    camera.addPhotos(1, 1);
    const QStringList chapters = camera.card()->addSplitVideo(kFolder, 3, 3);
    camera.addPhotos(4, 1);
    const QString chapter = chapters.value(1);
    QCOMPARE(chapter, QString("GP010003.MP4"));
    if (invalid)
        camera.card()->setLowResText(kFolder, chapter, "-1");
    if (!thumbnail)
        camera.card()->injectFault(MediaFault::make(MediaFault::NotFound, MediaFault::Files, "GP010003.THM"));
    Page page(camera);
    QVERIFY(page.openAndWait());
    const int row = indexOf(page, chapter);
    QCOMPARE(row, 2);
    QCOMPARE(page->m_media.entry[row].media_split, 1);
    QCOMPARE(page->m_media.entry[row].media_type, QString(invalid ? "invalid" : "video"));
    QCOMPARE(page->m_downloadOk[row], thumbnail);
    walkTo(page, row);

    const int before = page.pages;
    QSignalSpy end(page.page.get(), &kv_thumbnail::sig_thumbnail_file_delete_end);
    page.confirmDelete();
    QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, kWaitMs);
    QCOMPARE(camera.targets(8080, "/gp/gpMediaOp"), sent);
    QVERIFY(camera.targets(80, "/camera/DF").isEmpty());
    QVERIFY(!camera.card()->exists(kFolder, chapter));
    for (const QString& other : {chapters.value(0), chapters.value(2)})
        QVERIFY2(camera.card()->exists(kFolder, other), qPrintable(other));
    QVERIFY(page.waitPage(before));
    QVERIFY(!page.names().contains(chapter));
    QCOMPARE(page.names().value(row), chapters.value(2));
    QCOMPARE(page.row(), row);
}

// The camera refuses a deletion of the only file of the last page, reached
// with the arrows: the page shown is loaded again (not the page before, nor
// the page last asked for by number), the file still on it and focused.
void tst_kv_thumbnail::refusedDeleteShowsTheFile_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("HERO4 photo") << kHero4 << false << 8080
                                 << QByteArray("/gp/gpControl//command/storage/delete");
    QTest::newRow("HERO3 photo") << kHero3 << false << 80 << QByteArray("/camera/DF");
    QTest::newRow("HERO3 split chapter") << kHero3 << true << 8080 << QByteArray("/gp/gpMediaOp");
}

void tst_kv_thumbnail::refusedDeleteShowsTheFile()
{
    QFETCH(QString, model);
    QFETCH(bool, split);
    QFETCH(int, port);
    QFETCH(QByteArray, path);
    Camera camera(model);
    QVERIFY(camera.started);
    // Page 1 full, the file alone on page 2.
    camera.addPhotos(1, split ? 8 : 9);
    QString name = QStringLiteral("GOPR0010.JPG");
    if (split)
        name = camera.card()->addSplitVideo(kFolder, 50, 2).value(1);
    else
        camera.addPhotos(10, 1);
    camera.sim()->injectFault(port, Fault::make(Fault::Reply500, -1, path));
    Page page(camera);
    QVERIFY(page.openAndWait());
    walkTo(page, 8);
    release(page.page.get(), Qt::Key_M);  // the next arrow
    int before = page.pages;
    release(page.page.get(), Qt::Key_S);
    QVERIFY(page.waitPage(before));
    QCOMPARE(page.counter(), QString("0002 / 0002"));
    release(page.page.get(), Qt::Key_M);  // the previous arrow
    release(page.page.get(), Qt::Key_M);  // cell 0
    QCOMPARE(page.names(), QStringList{name});
    QCOMPARE(page.row(), 0);

    before = page.pages;
    page.confirmDelete();
    QVERIFY(page.waitPage(before));
    QVERIFY(camera.card()->exists(kFolder, name));
    QCOMPARE(page.counter(), QString("0002 / 0002"));
    QCOMPARE(page.names(), QStringList{name});
    QCOMPARE(page.row(), 0);
}

QTEST_MAIN(tst_kv_thumbnail)
#include "tst_kv_thumbnail.moc"
