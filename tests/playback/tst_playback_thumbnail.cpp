// The thumbnail grid against the simulated camera over real sockets:
// paging through more than three pages with groups and split videos, the
// cells and their badges, select mode and deletion (the card changes and
// the grid follows, also when the camera refuses), and the camera's faults
// (slow, 404, cut JPEG, cut list, a list that stalls or trickles), after
// each of which the screen still answers its keys.
#include "camera_picture.h"
#include "msg_popup.h"
#include "playback_test_support.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

using namespace playback_test;

namespace {

// 22 entries, four pages: a photo, a video, a video split into three
// chapters, a burst of five, a time lapse of three, then photos.
void fill_card(Rig& rig)
{
    MediaCard* card = rig.card();
    card->addPhoto(kFolder, QStringLiteral("GOPR0001.JPG"));
    card->addVideo(kFolder, QStringLiteral("GOPR0002.MP4"));
    card->addSplitVideo(kFolder, 3, 3);
    card->addGroup(kFolder, 1, 'b', 1, 5);
    card->addGroup(kFolder, 2, 't', 1, 3);
    rig.add_photos(10, 17);
}

list_thumbnail_item* cell(Rig& rig, int row)
{
    return rig.grid->cell(row);
}

}  // namespace

class tst_playback_thumbnail : public QObject {
    Q_OBJECT

private slots:
    void pagingThroughTheCard();
    void entriesAndBadges();
    void cellsStartAfreshOnEachPage();
    void selectAndDelete();
    void selectModeBar();
    void deleteKind_data();
    void deleteKind();
    void faultsLeaveTheScreenUsable_data();
    void faultsLeaveTheScreenUsable();
    void cutOffRetriesOnce();
    void pageWhileNotActive();
    void keysMoveAndClose();
    void noCardAndBack();
    void hugePictureRefused();
    void slowListLeavesTheScreenFree_data();
    void slowListLeavesTheScreenFree();
    void backBeforeTheReloadIsSent();
    void refusedDeleteShowsTheFile_data();
    void refusedDeleteShowsTheFile();
};

void tst_playback_thumbnail::pagingThroughTheCard()
{
    Rig rig;
    QVERIFY(rig.started);
    fill_card(rig);
    QVERIFY(rig.open_grid());
    // The split video's chapters are entries of their own on this family.
    const int files = rig.share()->current_media_page.total_file;
    const int pages = (files + 5) / 6;
    QVERIFY2(pages >= 4, qPrintable(QString::number(files)));
    QCOMPARE(rig.share()->current_media_page.total_page, pages);
    QCOMPARE(rig.counter(), QString::asprintf("0001\n/\n%04d", pages));
    QCOMPARE(rig.grid->list_widget()->count(), 6);
    QCOMPARE(rig.grid->list_widget()->currentRow(), 0);

    QSet<QString> seen;
    const QStringList first = rig.names();
    seen.unite(QSet<QString>(first.begin(), first.end()));
    int fetched = 6;
    // Forward through every page and around to the first again.
    for (int page = 2; page <= pages + 1; ++page) {
        rig.button("ctrl_next")->click();
        QVERIFY(rig.grid->loading());
        if (page == 2) {
            // The grid shows the first picture of its loading animation at
            // once, not a tick later.
            const QLabel* picture = rig.grid->findChild<QLabel*>(QStringLiteral("loading_ani"));
            QVERIFY(picture && !picture->isHidden());
            QCOMPARE(picture->pixmap(Qt::ReturnByValue).toImage(),
                     QPixmap(QStringLiteral(":/connection_ani/resource/connection_ani/loading_ani_1.png"))
                         .toImage());
        }
        QVERIFY(rig.wait_idle());
        const int shown = (page - 1) % pages + 1;
        const int size = shown < pages ? 6 : files - 6 * (pages - 1);
        fetched += size;
        QCOMPARE(rig.counter(), QString::asprintf("%04d\n/\n%04d", shown, pages));
        QCOMPARE(rig.grid->list_widget()->count(), size);
        const QStringList names = rig.names();
        seen.unite(QSet<QString>(names.begin(), names.end()));
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(rig.grid->m_openable[i], qPrintable(names[i]));
    }
    QCOMPARE(rig.names(), first);
    QCOMPARE(seen.size(), files);
    // Back from the first page is the last.
    rig.button("ctrl_prev")->click();
    QVERIFY(rig.wait_idle());
    QCOMPARE(rig.counter(), QString::asprintf("%04d\n/\n%04d", pages, pages));
    QCOMPARE(rig.grid->list_widget()->count(), files - 6 * (pages - 1));
    fetched += files - 6 * (pages - 1);
    // Every thumbnail of every page was fetched from the camera.
    QCOMPARE(
        rig.targets(QStringLiteral("gpMediaMetadata")).size() + rig.targets(QStringLiteral(".THM")).size(),
        fetched);
}

void tst_playback_thumbnail::entriesAndBadges()
{
    Rig rig;
    QVERIFY(rig.started);
    fill_card(rig);
    QVERIFY(rig.open_grid());
    const media_info& media = rig.share()->current_media_page.mediaInfo;
    int bursts = 0, lapses = 0, splits = 0;
    for (int page = 0; page < rig.share()->current_media_page.total_page; ++page) {
        if (page > 0) {
            rig.button("ctrl_next")->click();
            QVERIFY(rig.wait_idle());
        }
        for (int i = 0; i < media.media_count; ++i) {
            const mediaEntry& e = media.entry[i];
            if (e.media_type == QLatin1String("burst")) {
                ++bursts;
                QCOMPARE(e.media_group_count, 5);
            }
            if (e.media_type == QLatin1String("timelapse")) {
                ++lapses;
                QCOMPARE(e.media_group_count, 3);
            }
            if (e.media_split != 0)
                ++splits;
            QVERIFY(media.loaded[i]);
            // The cell shows the camera's own picture, decoded.
            QVERIFY(!rig.grid->m_thumbnail[i].isNull());
            QCOMPARE(rig.grid->m_thumbnail[i].size(), QSize(160, 120));
        }
    }
    QCOMPARE(bursts, 1);
    QCOMPARE(lapses, 1);
    QVERIFY(splits >= 1);
}

// The cells of a page serve the next page: nothing of the last page stays in
// them, neither its pictures nor a badge, count or check mark, and a
// thumbnail that does not come leaves the placeholder, not the picture that
// was there before.
void tst_playback_thumbnail::cellsStartAfreshOnEachPage()
{
    Rig rig;
    QVERIFY(rig.started);
    fill_card(rig);
    QVERIFY(rig.open_grid());
    rig.button("ctrl_next")->click();
    QVERIFY(rig.wait_idle());
    const QStringList second = rig.names();
    QCOMPARE(second.size(), 6);
    const int failing = 2;
    rig.card()->injectFault(MediaFault::make(MediaFault::NotFound, MediaFault::Metadata, second[failing]));
    rig.button("ctrl_prev")->click();
    QVERIFY(rig.wait_idle());
    QVERIFY(rig.names() != second);
    for (int i = 0; i < 6; ++i) {
        cell(rig, i)->set_file_type(list_thumbnail_item::TYPE_BURST, 9);
        cell(rig, i)->set_check_state(true);
    }
    QVector<QImage> before;
    for (int i = 0; i < 6; ++i)
        before << cell(rig, i)
                      ->findChild<QLabel*>(QStringLiteral("thumbnail"))
                      ->pixmap(Qt::ReturnByValue)
                      .toImage();

    rig.button("ctrl_next")->click();
    QVERIFY(rig.wait_idle());
    QCOMPARE(rig.names(), second);
    const media_info& media = rig.share()->current_media_page.mediaInfo;
    for (int i = 0; i < 6; ++i) {
        list_thumbnail_item* item = cell(rig, i);
        const QString type = media.entry[i].media_type;
        const QImage shown =
            item->findChild<QLabel*>(QStringLiteral("thumbnail"))->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY2(shown != before[i], qPrintable(second[i]));
        QVERIFY2(item->findChild<QLabel*>(QStringLiteral("check"))->isHidden(), qPrintable(second[i]));
        const bool group = type == QLatin1String("burst") || type == QLatin1String("timelapse");
        QCOMPARE(item->findChild<QLabel*>(QStringLiteral("group_num"))->isHidden(), !group);
        if (i == failing) {
            QVERIFY(!media.loaded[i]);
            QCOMPARE(shown, rig.grid->m_not_loaded.toImage());
            // Painted as the placeholder is, over the whole picture area.
            const QImage painted = item->findChild<QLabel*>(QStringLiteral("thumbnail"))
                                       ->grab()
                                       .toImage()
                                       .convertToFormat(QImage::Format_RGB32);
            QCOMPARE(painted, rig.grid->m_not_loaded.toImage().convertToFormat(QImage::Format_RGB32));
        } else {
            QVERIFY(media.loaded[i]);
            QCOMPARE(shown, rig.grid->m_thumbnail[i].scaled(220, 152).toImage());
            QCOMPARE(item->findChild<QLabel*>(QStringLiteral("file_type"))->isHidden(),
                     type == QLatin1String("photo"));
        }
    }
}

void tst_playback_thumbnail::selectModeBar()
{
    Rig rig;
    QVERIFY(rig.started);
    fill_card(rig);
    QVERIFY(rig.open_grid());
    rig.button("ctrl_select_delete")->click();
    QVERIFY(rig.grid->m_select_mode);
    QCOMPARE(rig.counter(), QStringLiteral("0\nFiles"));
    QVERIFY(!rig.button("ctrl_prev")->isEnabled());
    QVERIFY(!rig.button("ctrl_next")->isEnabled());
    QVERIFY(!rig.button("ctrl_select_delete")->isEnabled());
    QCOMPARE(rig.grid->list_widget()->currentRow(), 0);
    QVERIFY(rig.grid->list_widget()->hasFocus());

    // Marking two shows 2, unmarking one 1.
    Bench::tap(rig.grid->list_widget()->viewport(), QPoint(100, 50));
    Bench::tap(rig.grid->list_widget()->viewport(), QPoint(300, 50));
    QCOMPARE(rig.counter(), QStringLiteral("2\nFiles"));
    QVERIFY(rig.button("ctrl_select_delete")->isEnabled());
    Bench::tap(rig.grid->list_widget()->viewport(), QPoint(300, 50));
    QCOMPARE(rig.counter(), QStringLiteral("1\nFiles"));
    QVERIFY(cell(rig, 0)->get_check_state());
    QVERIFY(!cell(rig, 1)->get_check_state());

    // The S key ring skips the disabled page buttons.
    rig.button("ctrl_select_delete")->setFocus();
    Bench::click(Qt::Key_S);
    QVERIFY(rig.button("ctrl_exit_cancel")->hasFocus());

    // Cancel leaves select mode: buttons back, marks gone, counter the page.
    rig.button("ctrl_exit_cancel")->click();
    QVERIFY(!rig.grid->m_select_mode);
    QVERIFY(rig.grid->isVisible());
    QVERIFY(rig.button("ctrl_prev")->isEnabled());
    QVERIFY(rig.counter().startsWith(QLatin1String("0001\n/\n")));
    QVERIFY(!cell(rig, 0)->get_check_state());
}

void tst_playback_thumbnail::selectAndDelete()
{
    Rig rig;
    QVERIFY(rig.started);
    fill_card(rig);
    QVERIFY(rig.open_grid());
    const QStringList before = rig.names();
    const int total = rig.share()->current_media_page.total_file;
    rig.button("ctrl_select_delete")->click();
    // The photo and the burst of the first page.
    int photo = -1, burst = -1;
    const media_info& media = rig.share()->current_media_page.mediaInfo;
    for (int i = 0; i < media.media_count; ++i) {
        if (photo < 0 && media.entry[i].media_type == QLatin1String("photo"))
            photo = i;
        if (burst < 0 && media.entry[i].media_type == QLatin1String("burst"))
            burst = i;
    }
    QVERIFY(photo >= 0 && burst >= 0);
    const QString photoName = media.entry[photo].media_name;
    const QStringList burstFiles = media.entry[burst].media_group_files;
    for (int row : {photo, burst}) {
        rig.grid->list_widget()->setCurrentRow(row);
        rig.grid->slot_item_clicked(row);
    }
    QCOMPARE(rig.counter(), QStringLiteral("2\nFiles"));
    rig.button("ctrl_select_delete")->click();
    QCOMPARE(rig.share()->playback_play_photo_Info_s.delete_kind, int(DELETE_SELECTED));
    QVERIFY(rig.grid->m_msg_popup->isVisible());
    // The marks are cleared while the record keeps the entries.
    QVERIFY(!cell(rig, photo)->get_check_state());
    QCOMPARE(rig.share()->playback_delete_Info_s.selected_count, 2);

    rig.grid->m_msg_popup->findChild<QPushButton*>(QStringLiteral("ctrl_accept"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(rig.grid->m_msg_popup->isHidden(), 15000);
    QVERIFY(rig.wait_idle());
    // Gone from the card, and the grid shows what is left.
    QVERIFY(!rig.card()->exists(kFolder, photoName));
    for (const QString& file : burstFiles)
        QVERIFY2(!rig.card()->exists(kFolder, file), qPrintable(file));
    QVERIFY(!rig.names().contains(photoName));
    QCOMPARE(rig.share()->current_media_page.total_file, total - 2);
    QCOMPARE(rig.counter(), QStringLiteral("0\nFiles"));
    QVERIFY(rig.grid->m_select_mode);
    QVERIFY(!rig.names().isEmpty() && rig.names() != before);
}

// The kind of a deletion of one marked entry, by family and entry.
void tst_playback_thumbnail::deleteKind_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("kind");
    QTest::newRow("HERO4 burst") << kHero4 << "burst" << 2;
    QTest::newRow("HERO3 burst") << kHero3 << "burst" << 2;
    QTest::newRow("HERO4 single") << kHero4 << "photo" << 0;
    QTest::newRow("HERO4 split video") << kHero4 << "split" << 0;
    QTest::newRow("HERO3 split video") << kHero3 << "split" << 1;
    QTest::newRow("HERO3 single") << kHero3 << "photo" << 0;
}

void tst_playback_thumbnail::deleteKind()
{
    QFETCH(QString, model);
    QFETCH(QString, type);
    QFETCH(int, kind);
    Rig rig(model);
    QVERIFY(rig.started);
    fill_card(rig);
    QVERIFY(rig.open_grid());
    const media_info& media = rig.share()->current_media_page.mediaInfo;
    int row = -1;
    for (int i = 0; i < media.media_count && row < 0; ++i) {
        if (type == QLatin1String("split") ? media.entry[i].media_split != 0
                                           : media.entry[i].media_type == type)
            row = i;
    }
    QVERIFY(row >= 0);
    rig.button("ctrl_select_delete")->click();
    rig.grid->list_widget()->setCurrentRow(row);
    rig.grid->slot_item_clicked(row);
    rig.button("ctrl_select_delete")->click();
    QCOMPARE(rig.share()->playback_play_photo_Info_s.delete_kind, kind);
    // Cancelled: nothing refreshed, select mode stays.
    rig.grid->m_msg_popup->findChild<QPushButton*>(QStringLiteral("ctrl_cancel"))->click();
    QTRY_VERIFY(rig.grid->m_msg_popup->isHidden());
    settle(300);
    QVERIFY(!rig.grid->loading());
    QVERIFY(rig.grid->m_select_mode);
    QCOMPARE(rig.counter(), QStringLiteral("0\nFiles"));
}

void tst_playback_thumbnail::faultsLeaveTheScreenUsable_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("route");
    QTest::addColumn<bool>("openable");  // the faulty photo's cell
    QTest::newRow("404 thumbnail") << int(MediaFault::NotFound) << int(MediaFault::Metadata) << false;
    QTest::newRow("cut JPEG") << int(MediaFault::BrokenJpeg) << int(MediaFault::Metadata) << false;
    QTest::newRow("cut list") << int(MediaFault::CutList) << int(MediaFault::List) << false;
}

void tst_playback_thumbnail::faultsLeaveTheScreenUsable()
{
    QFETCH(int, fault);
    QFETCH(int, route);
    QFETCH(bool, openable);
    Rig rig;
    QVERIFY(rig.started);
    fill_card(rig);
    const bool list = route == MediaFault::List;
    rig.card()->injectFault(MediaFault::make(MediaFault::Kind(fault), MediaFault::Route(route),
                                             list ? QString() : QStringLiteral("GOPR0001.JPG")));
    QVERIFY(rig.open_grid());
    if (list) {
        // A list that cannot be read is a card without media.
        QCOMPARE(rig.counter(), QStringLiteral("----"));
        QVERIFY(rig.grid->findChild<QLabel*>(QStringLiteral("msg_label"))->isVisible());
        QVERIFY(!rig.button("ctrl_prev")->isEnabled());
        QVERIFY(rig.button("ctrl_exit_cancel")->hasFocus());
    } else {
        const QStringList names = rig.names();
        const int row = names.indexOf(QStringLiteral("GOPR0001.JPG"));
        QVERIFY(row >= 0);
        QCOMPARE(rig.grid->m_openable[row], openable);
        QVERIFY(!rig.share()->current_media_page.mediaInfo.loaded[row]);
        // The other cells are filled and the keys move along the grid.
        const int other = row == 0 ? 1 : 0;
        QVERIFY(rig.grid->m_openable[other]);
        rig.grid->list_widget()->setCurrentRow(0);
        rig.grid->list_widget()->setFocus();
        Bench::click(Qt::Key_S);
        QCOMPARE(rig.grid->list_widget()->currentRow(), 1);
    }
    // The back key closes the screen in every case.
    QSignalSpy hidden(rig.grid, &playback_thumbnail::sig_hide_playback_thumbnail);
    Bench::click(Qt::Key_D);
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!rig.share()->playback_play_video_Info_s.playback_active);
}

// Two thumbnails held past the cut-off: both fail, the page is reloaded
// from the first page once, and a later cut-off leaves the page as it is.
void tst_playback_thumbnail::cutOffRetriesOnce()
{
    Rig rig;
    QVERIFY(rig.started);
    fill_card(rig);
    // The first two thumbnails the camera is asked for.
    MediaFault slow = MediaFault::make(MediaFault::Slow, MediaFault::Metadata, QString(), 2);
    slow.delayMs = 5000;
    rig.card()->injectFault(slow);
    rig.hold_cut_off = false;  // the cut-off is what runs out here
    rig.grid = rig.make_grid();
    QVERIFY(Bench::open(rig.grid));
    // The first page arrives; its cut-off fires.
    QTRY_VERIFY_WITH_TIMEOUT(rig.grid->download_checking(), 10000);
    QSignalSpy restart(rig.share()->file_downloader, &File_Downloader::sig_file_download_restart);
    QTRY_VERIFY_WITH_TIMEOUT(restart.count() == 1, 6000);
    QVERIFY(!rig.grid->m_restart_pending);
    QVERIFY(rig.wait_idle(15000));
    QVERIFY(rig.counter().startsWith(QLatin1String("0001\n/\n")));
    QCOMPARE(rig.grid->list_widget()->currentRow(), 0);
}

// A page that reaches the screen while another window is active is still
// taken, so the loading state ends.
void tst_playback_thumbnail::pageWhileNotActive()
{
    Rig rig;
    QVERIFY(rig.started);
    fill_card(rig);
    rig.make_grid();
    QVERIFY(Bench::open(rig.grid));
    QWidget other;
    other.resize(100, 100);
    QVERIFY(Bench::open(&other));
    QVERIFY(!rig.grid->isActiveWindow());
    QVERIFY(rig.wait_idle());
    QCOMPARE(rig.grid->list_widget()->count(), 6);
}

void tst_playback_thumbnail::keysMoveAndClose()
{
    Rig rig;
    QVERIFY(rig.started);
    fill_card(rig);
    QVERIFY(rig.open_grid());
    thumbnail_list_widget* grid = rig.grid->list_widget();
    QVERIFY(grid->hasFocus());
    for (int row = 1; row < 6; ++row) {
        Bench::click(Qt::Key_S);
        QCOMPARE(grid->currentRow(), row);
        QCOMPARE(rig.grid->m_sel_row, row);
    }
    // From the last row to the buttons, around and back to the grid.
    Bench::click(Qt::Key_S);
    QVERIFY(rig.button("ctrl_prev")->hasFocus());
    QCOMPARE(grid->currentRow(), -1);
    Bench::click(Qt::Key_S);
    QVERIFY(rig.button("ctrl_next")->hasFocus());
    Bench::click(Qt::Key_S);
    QVERIFY(rig.button("ctrl_select_delete")->hasFocus());
    Bench::click(Qt::Key_S);
    QVERIFY(rig.button("ctrl_exit_cancel")->hasFocus());
    Bench::click(Qt::Key_S);
    QVERIFY(grid->hasFocus());
    QCOMPARE(grid->currentRow(), 0);
    // A on the next button turns the page.
    Bench::click(Qt::Key_S);
    for (int i = 0; i < 6; ++i)
        Bench::click(Qt::Key_S);
    QVERIFY(rig.button("ctrl_next")->hasFocus());
    Bench::click(Qt::Key_A);
    QVERIFY(rig.wait_idle());
    QVERIFY(rig.counter().startsWith(QLatin1String("0002\n/\n")));
    // A on a photo opens the viewer.
    grid->setFocus();
    grid->setCurrentRow(0);
    Bench::click(Qt::Key_A);
    QTRY_VERIFY(rig.grid->m_play_photo->isVisible());
    rig.grid->m_play_photo->hide();
    QVERIFY(Bench::open(rig.grid));
    Bench::click(Qt::Key_D);
    QVERIFY(rig.grid->isHidden());
}

void tst_playback_thumbnail::noCardAndBack()
{
    Rig rig;
    QVERIFY(rig.started);
    fill_card(rig);
    QVERIFY(rig.open_grid());
    rig.grid->slot_sd_status_is_changed(0);
    QCOMPARE(rig.counter(), QStringLiteral("----"));
    QVERIFY(rig.grid->findChild<QLabel*>(QStringLiteral("msg_label"))->isVisible());
    QCOMPARE(rig.grid->list_widget()->count(), 0);
    QVERIFY(rig.button("ctrl_exit_cancel")->hasFocus());
    rig.grid->slot_sd_status_is_changed(1);
    QVERIFY(rig.wait_idle());
    QVERIFY(rig.counter().startsWith(QLatin1String("0001\n/\n")));
    QCOMPARE(rig.grid->list_widget()->currentRow(), 0);
}

// A picture whose header declares a huge size is not decoded.
void tst_playback_thumbnail::hugePictureRefused()
{
    QImage small(64, 48, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(small.save(&buffer, "JPG"));
    QVERIFY(!playback::decode_camera_picture(jpeg).isNull());
    // The frame header's height and width (SOF0: FF C0, length, precision,
    // height, width) raised to 30000 x 30000.
    QByteArray huge = jpeg;
    const int sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(sof > 0);
    huge[sof + 5] = char(0x75);
    huge[sof + 6] = char(0x30);
    huge[sof + 7] = char(0x75);
    huge[sof + 8] = char(0x30);
    QVERIFY(playback::decode_camera_picture(huge).isNull());
    QVERIFY(playback::decode_camera_picture(QByteArray(media::kMaxPictureBytes + 1, 'x')).isNull());
    QVERIFY(playback::decode_camera_picture(jpeg.left(jpeg.size() / 2)).isNull());
}

// A camera that stalls on its list, or sends it a byte a second, holds
// neither the program nor the user: the GUI thread's timers go on while the
// grid waits with its animation, the back key closes it, and no page comes
// for it afterwards.
void tst_playback_thumbnail::slowListLeavesTheScreenFree_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("stall") << int(Fault::Stall);
    QTest::newRow("trickle") << int(Fault::Trickle);
}

void tst_playback_thumbnail::slowListLeavesTheScreenFree()
{
    QFETCH(int, fault);
    Rig rig;
    QVERIFY(rig.started);
    fill_card(rig);
    rig.sim()->injectFault(8080, Fault::make(Fault::Kind(fault), -1, "//gp/gpMediaList"));
    rig.make_grid();
    QTimer tick;
    tick.setInterval(20);
    QSignalSpy ticks(&tick, &QTimer::timeout);
    tick.start();
    QVERIFY(Bench::open(rig.grid));
    // The catalogue asks within its second; the list then does not come.
    QTRY_VERIFY_WITH_TIMEOUT(rig.targets(QStringLiteral("gpMediaList")).size() == 1, 10000);
    const int before = ticks.count();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= before + 10, 10000);
    QVERIFY(rig.grid->loading());
    QVERIFY(rig.share()->thumbnail_data->isReadingList());
    QSignalSpy levels(rig.share()->thumbnail_data, &thumbnaildata::sig_get_folders);
    QSignalSpy hidden(rig.grid, &playback_thumbnail::sig_hide_playback_thumbnail);
    Bench::click(Qt::Key_D);
    QCOMPARE(hidden.count(), 1);
    QVERIFY(rig.grid->isHidden());
    QVERIFY(!rig.share()->thumbnail_data->isReadingList());
    QVERIFY(catalogue_quiet(rig.share()->thumbnail_data));
    QCOMPARE(levels.count(), 0);
    QVERIFY(!rig.share()->thumbnail_data->isReadingList());
    QCOMPARE(rig.targets(QStringLiteral("gpMediaList")).size(), 1);
}

// The back key right after a page reload was asked for, before the
// catalogue's thread has sent the request on: the grid closes, no list
// request reaches the camera and no page arrives.  The thread is held
// (stopped, and started again once the key is in) so that it comes to the
// request only after the key, as it does when the key comes within its
// second.
void tst_playback_thumbnail::backBeforeTheReloadIsSent()
{
    Rig rig;
    QVERIFY(rig.started);
    fill_card(rig);
    QVERIFY(rig.open_grid());
    thumbnaildata* catalogue = rig.share()->thumbnail_data;
    catalogue->requestStop();
    QVERIFY(catalogue->wait(10000));
    const int lists = rig.targets(QStringLiteral("gpMediaList")).size();
    QSignalSpy levels(catalogue, &thumbnaildata::sig_get_folders);

    // The card's state came again: the grid asks for its page again.
    rig.grid->slot_sd_status_is_changed(1);
    QCOMPARE(catalogue->getcurrState(), 6);
    QVERIFY(rig.grid->loading());
    QSignalSpy hidden(rig.grid, &playback_thumbnail::sig_hide_playback_thumbnail);
    Bench::click(Qt::Key_D);
    QCOMPARE(hidden.count(), 1);
    QVERIFY(rig.grid->isHidden());

    catalogue->setCommandThread();
    QVERIFY(catalogue_quiet(catalogue));
    QCOMPARE(levels.count(), 0);
    QVERIFY(!catalogue->isReadingList());
    QCOMPARE(rig.targets(QStringLiteral("gpMediaList")).size(), lists);
}

// The camera refuses to delete (the only entry of the last page): the pop-up
// says the deletion failed, and the grid reloads the same page, where the
// file still shows, instead of the page before.
void tst_playback_thumbnail::refusedDeleteShowsTheFile_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("split");
    QTest::newRow("HERO4 photo") << kHero4 << false;
    QTest::newRow("HERO3 photo") << kHero3 << false;
    QTest::newRow("HERO3 split chapter") << kHero3 << true;
    QTest::newRow("HERO3+ split chapter") << "GOPRO3+BLACK" << true;
}

void tst_playback_thumbnail::refusedDeleteShowsTheFile()
{
    QFETCH(QString, model);
    QFETCH(bool, split);
    Rig rig(model);
    QVERIFY(rig.started);
    rig.add_photos(10, split ? 5 : 6);
    QString name = QStringLiteral("GOPR0016.JPG");
    if (split)
        name = rig.card()->addSplitVideo(kFolder, 3, 2).value(1);
    else
        rig.add_photos(16, 1);
    const bool hero4 = model == kHero4;
    const QByteArray path = hero4   ? QByteArray("/gp/gpControl//command/storage/delete")
                            : split ? QByteArray("/gp/gpMediaOp")
                                    : QByteArray("/camera/DF");
    rig.sim()->injectFault(hero4 || split ? 8080 : 80, Fault::make(Fault::Reply500, -1, path));
    QVERIFY(rig.open_grid());
    rig.button("ctrl_next")->click();
    QVERIFY(rig.wait_idle());
    QCOMPARE(rig.names(), QStringList{name});
    rig.button("ctrl_select_delete")->click();
    rig.grid->list_widget()->setCurrentRow(0);
    rig.grid->slot_item_clicked(0);
    rig.button("ctrl_select_delete")->click();
    QCOMPARE(rig.share()->playback_play_photo_Info_s.delete_kind,
             split ? int(DELETE_SPLIT) : int(DELETE_SINGLE));
    msg_popup* popup = rig.grid->m_msg_popup;
    popup->findChild<QPushButton*>(QStringLiteral("ctrl_accept"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isHidden(), 15000);
    QCOMPARE(popup->popup_result, int(msg_popup::RESULT_DELETE_FAILED));
    QVERIFY(rig.wait_idle(15000));
    QCOMPARE(rig.counter(), QStringLiteral("0\nFiles"));
    QCOMPARE(rig.share()->current_media_page.curr_page, 1);
    QCOMPARE(rig.names(), QStringList{name});
    QCOMPARE(rig.grid->list_widget()->currentRow(), 0);
    QVERIFY(rig.card()->exists(kFolder, name));
}

MENU_TEST_MAIN(tst_playback_thumbnail)
#include "tst_playback_thumbnail.moc"
