// The photo viewer against the simulated camera: the screen-nail of the
// shown file, the pre-fetch of its neighbours in the order and on the
// channels the viewer uses, stepping with wrap-around, the slide show
// (driven by its timer slot), a late reply that must not be shown,
// deletions inside a group, and deletions the camera refuses.
#include "msg_popup.h"
#include "playback_test_support.h"

#include <QSignalSpy>

using namespace playback_test;

namespace {

// One burst of `count` files, alone on the card, opened in the viewer.
struct Viewer {
    explicit Viewer(int count, Rig& rig) : rig(rig)
    {
        files = rig.card()->addGroup(kFolder, 1, 'b', 1, count);
        ok = rig.open_grid() && rig.share()->current_media_page.mediaInfo.media_count == 1;
        photo = rig.grid->m_play_photo;
        if (!ok)
            return;
        rig.grid->list_widget()->setCurrentRow(0);
        rig.grid->slot_item_clicked(0);
        ok = QTest::qWaitFor([this] { return photo->isActiveWindow(); }, kWaitMs);
    }

    QString info() const { return photo->findChild<QLabel*>(QStringLiteral("file_info"))->text(); }
    int bar() const { return photo->findChild<QLabel*>(QStringLiteral("progress_bar"))->width(); }
    QImage shown() const
    {
        return photo->findChild<QLabel*>(QStringLiteral("image"))->pixmap(Qt::ReturnByValue).toImage();
    }
    // Waits until the screen-nail of `file` is on screen.
    bool showsScreennail(const QString& file) const
    {
        const QImage expected = QImage::fromData(MediaCard::screennailJpeg(kFolder, file));
        return QTest::qWaitFor([&] { return shown() == expected; }, kWaitMs);
    }
    // The metadata requests (screen-nails and thumbnails) since `from`.
    QStringList metadata(int from = 0) const
    {
        return rig.targets(QStringLiteral("gpMediaMetadata")).mid(from);
    }

    Rig& rig;
    QStringList files;
    playback_play_photo* photo = nullptr;
    bool ok = false;
};

QString scr(const QString& file)
{
    return QStringLiteral("//gp/gpMediaMetadata?p=100GOPRO/%1&t=scr").arg(file);
}

QString thm(const QString& file)
{
    return QStringLiteral("//gp/gpMediaMetadata?p=100GOPRO/%1").arg(file);
}

}  // namespace

class tst_playback_photo : public QObject {
    Q_OBJECT

private slots:
    void singlePhoto();
    void prefetchOrder_data();
    void prefetchOrder();
    void stepsWrapAround();
    void slideShow();
    void lateReplyNotShown();
    void groupOfTwoStepsBack();
    void deleteMember_data();
    void deleteMember();
    void deleteDownToOne();
    void refusedDeleteKeepsThePhoto_data();
    void refusedDeleteKeepsThePhoto();
    void brokenScreennailKeepsThumbnail();
};

void tst_playback_photo::singlePhoto()
{
    Rig rig;
    QVERIFY(rig.started);
    rig.card()->addPhoto(kFolder, QStringLiteral("GOPR0001.JPG"));
    QVERIFY(rig.open_grid());
    rig.grid->slot_item_clicked(0);
    playback_play_photo* photo = rig.grid->m_play_photo;
    QTRY_VERIFY(photo->isActiveWindow());
    QVERIFY(!photo->findChild<QPushButton*>(QStringLiteral("ctrl_prev"))->isVisible());
    QVERIFY(!photo->findChild<QPushButton*>(QStringLiteral("ctrl_play"))->isEnabled());
    QVERIFY(photo->findChild<QPushButton*>(QStringLiteral("ctrl_back"))->hasFocus());
    QCOMPARE(photo->findChild<QLabel*>(QStringLiteral("file_info"))->text(),
             QStringLiteral("GOPR0001.JPG - (1  of  1)"));
    QCOMPARE(photo->findChild<QLabel*>(QStringLiteral("progress_bar"))->width(), 694);
    const QImage expected =
        QImage::fromData(MediaCard::screennailJpeg(kFolder, QStringLiteral("GOPR0001.JPG")));
    QTRY_COMPARE(photo->findChild<QLabel*>(QStringLiteral("image"))->pixmap(Qt::ReturnByValue).toImage(),
                 expected);
    settle(200);
    // No neighbour was asked for.
    QCOMPARE(rig.targets(QStringLiteral("gpMediaMetadata")).size(),
             2);  // the grid's thumbnail, the screen-nail
    // D closes it; the grid refreshes nothing.
    Bench::click(Qt::Key_D);
    QVERIFY(photo->isHidden());
    QCOMPARE(photo->m_delete_state, 0);
}

// The whole pre-fetch table: for each group size and place, the
// neighbours asked for on the next channel and then the previous one.
void tst_playback_photo::prefetchOrder_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("steps");  // next presses before looking
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("prev");  // -1: nothing on the previous channel
    QTest::newRow("2, at 0") << 2 << 0 << 1 << -1;
    QTest::newRow("2, at 1") << 2 << 1 << 0 << -1;
    QTest::newRow("5, at 0") << 5 << 0 << 1 << 4;
    QTest::newRow("5, at 4 (last)") << 5 << 4 << 0 << 3;
    QTest::newRow("5, at 2") << 5 << 2 << 3 << 1;
    QTest::newRow("3, at 1") << 3 << 1 << 2 << 0;
}

void tst_playback_photo::prefetchOrder()
{
    QFETCH(int, n);
    QFETCH(int, steps);
    QFETCH(int, next);
    QFETCH(int, prev);
    Rig rig;
    QVERIFY(rig.started);
    Viewer v(n, rig);
    QVERIFY(v.ok);
    QVERIFY(v.showsScreennail(v.files[0]));
    for (int i = 0; i < steps; ++i) {
        v.photo->on_ctrl_next_clicked();
        QVERIFY(v.showsScreennail(v.files[i + 1]));
    }
    // What the viewer asks for once the screen-nail is there, in its order
    // (the camera may receive the two channels' requests either way round).
    // The pre-fetches of the steps before have all reached the camera.
    settle(600);
    LogCapture log;
    const int before = v.metadata().size();
    v.photo->download_full_size_image(steps);
    QVERIFY(v.showsScreennail(v.files[steps]));
    const int expectedCount = 1 + 1 + (prev >= 0 ? 1 : 0);
    QVERIFY(QTest::qWaitFor([&] { return v.metadata().size() >= before + expectedCount; }, kWaitMs));
    settle(200);
    QStringList asked;
    for (const QString& line : log.messages())
        if (line.contains(QLatin1String("@next ")) || line.contains(QLatin1String("@prev ")))
            asked << line.mid(line.lastIndexOf(QLatin1Char('@')) + 1);
    QStringList expected = {QStringLiteral("next ") + thm(v.files[next])};
    if (prev >= 0)
        expected << QStringLiteral("prev ") + thm(v.files[prev]);
    QCOMPARE(asked.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(asked[i].startsWith(expected[i].left(5)) && asked[i].endsWith(expected[i].mid(5)),
                 qPrintable(asked[i]));
    QStringList received = v.metadata().mid(before);
    QCOMPARE(received.size(), expectedCount);
    QCOMPARE(received.first(), scr(v.files[steps]));
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY(received.contains(expected[i].mid(5)));
    QCOMPARE(v.info(), QString::asprintf("%s - (%d  of  %d)", qPrintable(v.files[steps]), steps + 1, n));
    QCOMPARE(v.bar(), (steps * 694 + 694) / n);
}

void tst_playback_photo::stepsWrapAround()
{
    Rig rig;
    QVERIFY(rig.started);
    Viewer v(5, rig);
    QVERIFY(v.ok);
    QCOMPARE(v.info(), v.files[0] + QStringLiteral(" - (1  of  5)"));
    QCOMPARE(v.bar(), 138);
    QVERIFY(v.photo->findChild<QPushButton*>(QStringLiteral("ctrl_play"))->hasFocus());
    QVERIFY(v.showsScreennail(v.files[0]));
    // Previous from the first is the last; next from the last the first.
    v.photo->on_ctrl_prev_clicked();
    QCOMPARE(v.photo->m_group_index, 4);
    QVERIFY(v.showsScreennail(v.files[4]));
    v.photo->on_ctrl_next_clicked();
    QCOMPARE(v.photo->m_group_index, 0);
    QVERIFY(v.showsScreennail(v.files[0]));
    // A right swipe steps on.
    QEvent swipe(QEvent::Type(65535));
    QApplication::sendEvent(v.photo, &swipe);
    QCOMPARE(v.photo->m_group_index, 1);
}

// The slide show on a group of three: member 1, member 2, then member 0
// with the show stopped.  The timer's slot is the clock.
void tst_playback_photo::slideShow()
{
    Rig rig;
    QVERIFY(rig.started);
    Viewer v(3, rig);
    QVERIFY(v.ok);
    QVERIFY(v.showsScreennail(v.files[0]));
    QTimer* timer = slide_timer(v.photo);
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    v.photo->on_ctrl_play_clicked();
    QVERIFY(rig.share()->playback_play_photo_Info_s.slide_show);
    // The show runs on its timer; the test steps it by the slot alone.  The
    // timer is held meanwhile: on a stalled machine its own timeout, during
    // a wait for a screen-nail, would step the show once more.
    QVERIFY(timer->isActive());
    timer->setInterval(Rig::kHeldMs);
    QVERIFY(timer->isActive());
    QVERIFY(
        v.photo->findChild<QPushButton*>(QStringLiteral("ctrl_play"))->styleSheet().contains("pause_normal"));
    for (int expected : {1, 2}) {
        v.photo->slot_slide_show_timer();
        QCOMPARE(v.photo->m_group_index, expected);
        QVERIFY(v.showsScreennail(v.files[expected]));
        QVERIFY(rig.share()->playback_play_photo_Info_s.slide_show);
    }
    v.photo->slot_slide_show_timer();
    QCOMPARE(v.photo->m_group_index, 0);
    QVERIFY(!rig.share()->playback_play_photo_Info_s.slide_show);
    QVERIFY(!timer->isActive());
    QVERIFY(
        v.photo->findChild<QPushButton*>(QStringLiteral("ctrl_play"))->styleSheet().contains("play_normal"));
    QVERIFY(v.showsScreennail(v.files[0]));
}

// A screen-nail that arrives after the show moved on is not shown: the
// picture ends as the current member's.
void tst_playback_photo::lateReplyNotShown()
{
    Rig rig;
    QVERIFY(rig.started);
    Viewer v(4, rig);
    QVERIFY(v.ok);
    QVERIFY(v.showsScreennail(v.files[0]));
    MediaFault slow = MediaFault::make(MediaFault::Slow, MediaFault::Metadata, v.files[1], 1);
    slow.delayMs = 800;
    rig.card()->injectFault(slow);
    v.photo->on_ctrl_next_clicked();  // member 1: slow
    v.photo->on_ctrl_next_clicked();  // member 2: the simulator answers it after member 1
    QVERIFY(v.showsScreennail(v.files[2]));
    const QImage late = QImage::fromData(MediaCard::screennailJpeg(kFolder, v.files[1]));
    QVERIFY(QTest::qWaitFor([&] { return rig.targets(scr(v.files[2])).size() >= 1; }, kWaitMs));
    settle(1200);
    QVERIFY(v.shown() != late);
    QVERIFY(v.showsScreennail(v.files[2]));
}

// In a group of two the other member is both neighbours: a step back shows
// it at once, not an empty or stale picture.
void tst_playback_photo::groupOfTwoStepsBack()
{
    Rig rig;
    QVERIFY(rig.started);
    Viewer v(2, rig);
    QVERIFY(v.ok);
    QVERIFY(v.showsScreennail(v.files[0]));
    const QImage other = QImage::fromData(MediaCard::thumbnailJpeg(kFolder, v.files[1]));
    QTRY_COMPARE(rig.share()->playback_play_photo_Info_s.next_image.toImage(), other);
    // Hold the screen-nail so that what the step shows at once is seen.
    MediaFault slow = MediaFault::make(MediaFault::Slow, MediaFault::Metadata, v.files[1], 1);
    slow.delayMs = 1000;
    rig.card()->injectFault(slow);
    v.photo->on_ctrl_prev_clicked();
    QCOMPARE(v.shown(), other);
    QVERIFY(v.showsScreennail(v.files[1]));
}

void tst_playback_photo::deleteMember_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("index");  // afterwards
    QTest::addColumn<QString>("counter");
    QTest::newRow("member 2 of 5") << 5 << 2 << 2 << "(3  of  4)";
    QTest::newRow("last of 4") << 4 << 3 << 2 << "(3  of  3)";
}

void tst_playback_photo::deleteMember()
{
    QFETCH(int, n);
    QFETCH(int, at);
    QFETCH(int, index);
    QFETCH(QString, counter);
    Rig rig;
    QVERIFY(rig.started);
    Viewer v(n, rig);
    QVERIFY(v.ok);
    for (int i = 0; i < at; ++i)
        v.photo->on_ctrl_next_clicked();
    QVERIFY(v.showsScreennail(v.files[at]));
    v.photo->on_ctrl_delete_clicked();
    QVERIFY(v.photo->m_msg_popup->isVisible());
    v.photo->m_msg_popup->findChild<QPushButton*>(QStringLiteral("ctrl_accept"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(v.photo->m_msg_popup->isHidden(), 15000);
    QVERIFY(!rig.card()->exists(kFolder, v.files[at]));
    QVERIFY(v.photo->isVisible());
    QCOMPARE(v.photo->m_delete_state, 1);
    QCOMPARE(v.photo->m_group_index, index);
    QStringList left = v.files;
    left.removeAt(at);
    QCOMPARE(v.info(), left[index] + QStringLiteral(" - ") + counter);
    QVERIFY(v.showsScreennail(left[index]));
    // Closing the viewer reloads the grid's page.
    Bench::click(Qt::Key_D);
    QVERIFY(v.photo->isHidden());
    QVERIFY(rig.grid->loading());
    QVERIFY(rig.wait_idle());
    QCOMPARE(rig.share()->current_media_page.mediaInfo.entry[0].media_group_count, n - 1);
}

// Deleting down to one member: the one left names the label and the
// screen-nail request, whichever member the list named the group after.
void tst_playback_photo::deleteDownToOne()
{
    Rig rig;
    QVERIFY(rig.started);
    Viewer v(2, rig);
    QVERIFY(v.ok);
    QVERIFY(v.showsScreennail(v.files[0]));
    v.photo->on_ctrl_delete_clicked();
    v.photo->m_msg_popup->findChild<QPushButton*>(QStringLiteral("ctrl_accept"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(v.photo->m_msg_popup->isHidden(), 15000);
    QVERIFY(!rig.card()->exists(kFolder, v.files[0]));
    QCOMPARE(v.photo->group_count(), 1);
    QCOMPARE(v.photo->current_name(), v.files[1]);
    QCOMPARE(v.info(), v.files[1] + QStringLiteral(" - (1  of  1)"));
    QVERIFY(v.showsScreennail(v.files[1]));
    QVERIFY(!v.photo->findChild<QPushButton*>(QStringLiteral("ctrl_next"))->isEnabled());
    // Deleting that one too closes the viewer.
    v.photo->on_ctrl_delete_clicked();
    QCOMPARE(rig.share()->playback_delete_Info_s.names, QStringList{v.files[1]});
    v.photo->m_msg_popup->findChild<QPushButton*>(QStringLiteral("ctrl_accept"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(v.photo->isHidden(), 15000);
    QCOMPARE(v.photo->m_delete_state, 2);
    QVERIFY(!rig.card()->exists(kFolder, v.files[1]));
}

// The camera refuses the deletion: a member of a group stays shown and
// counted in the viewer; a single photo closes the viewer, and the grid
// shows the same page with the photo where it was (here the only entry of
// the last page, which a deletion would have emptied).
void tst_playback_photo::refusedDeleteKeepsThePhoto_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("group");
    QTest::newRow("HERO4 group member") << kHero4 << true;
    QTest::newRow("HERO4 photo") << kHero4 << false;
    QTest::newRow("HERO3+ photo") << "GOPRO3+BLACK" << false;
}

void tst_playback_photo::refusedDeleteKeepsThePhoto()
{
    QFETCH(QString, model);
    QFETCH(bool, group);
    Rig rig(model);
    QVERIFY(rig.started);
    const bool hero4 = model == kHero4;
    rig.sim()->injectFault(
        hero4 ? 8080 : 80,
        Fault::make(Fault::Reply500, -1, hero4 ? "/gp/gpControl//command/storage/delete" : "/camera/DF"));
    if (group) {
        Viewer v(3, rig);
        QVERIFY(v.ok);
        v.photo->on_ctrl_next_clicked();
        QVERIFY(v.showsScreennail(v.files[1]));
        v.photo->on_ctrl_delete_clicked();
        v.photo->m_msg_popup->findChild<QPushButton*>(QStringLiteral("ctrl_accept"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(v.photo->m_msg_popup->isHidden(), 15000);
        QCOMPARE(v.photo->m_msg_popup->popup_result, int(msg_popup::RESULT_DELETE_FAILED));
        QVERIFY(rig.card()->exists(kFolder, v.files[1]));
        QVERIFY(v.photo->isVisible());
        QCOMPARE(v.photo->m_delete_state, 0);
        QCOMPARE(v.photo->group_count(), 3);
        QCOMPARE(v.photo->current_name(), v.files[1]);
        QCOMPARE(v.info(), v.files[1] + QStringLiteral(" - (2  of  3)"));
        return;
    }
    rig.add_photos(10, 7);  // the seventh alone on page 2
    QVERIFY(rig.open_grid());
    rig.button("ctrl_next")->click();
    QVERIFY(rig.wait_idle());
    QCOMPARE(rig.names(), QStringList{QStringLiteral("GOPR0016.JPG")});
    rig.grid->list_widget()->setCurrentRow(0);
    rig.grid->slot_item_clicked(0);
    playback_play_photo* photo = rig.grid->m_play_photo;
    QTRY_VERIFY(photo->isActiveWindow());
    photo->on_ctrl_delete_clicked();
    photo->m_msg_popup->findChild<QPushButton*>(QStringLiteral("ctrl_accept"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(photo->isHidden(), 15000);
    QCOMPARE(photo->m_msg_popup->popup_result, int(msg_popup::RESULT_DELETE_FAILED));
    QCOMPARE(photo->m_delete_state, 3);
    QVERIFY(rig.wait_idle(15000));
    QCOMPARE(rig.counter(), QStringLiteral("0002\n/\n0002"));
    QCOMPARE(rig.names(), QStringList{QStringLiteral("GOPR0016.JPG")});
    QCOMPARE(rig.grid->list_widget()->currentRow(), 0);
    QVERIFY(rig.card()->exists(kFolder, QStringLiteral("GOPR0016.JPG")));
}

void tst_playback_photo::brokenScreennailKeepsThumbnail()
{
    Rig rig;
    QVERIFY(rig.started);
    const QStringList files = rig.card()->addGroup(kFolder, 1, 'b', 1, 3);
    rig.card()->injectFault(MediaFault::make(MediaFault::BrokenJpeg, MediaFault::Metadata, files[0], -1));
    // The grid's thumbnail of the same file is broken too: give it a good one.
    rig.card()->clearFaults();
    QVERIFY(rig.open_grid());
    rig.card()->injectFault(MediaFault::make(MediaFault::BrokenJpeg, MediaFault::Metadata, files[0], -1));
    rig.grid->slot_item_clicked(0);
    playback_play_photo* photo = rig.grid->m_play_photo;
    QTRY_VERIFY(photo->isActiveWindow());
    const QImage thumbnail = QImage::fromData(MediaCard::thumbnailJpeg(kFolder, files[0]));
    // The pre-fetch runs all the same, and the thumbnail stays.
    QVERIFY(QTest::qWaitFor([&] { return rig.targets(thm(files[1])).size() == 1; }, kWaitMs));
    QCOMPARE(photo->findChild<QLabel*>(QStringLiteral("image"))->pixmap(Qt::ReturnByValue).toImage(),
             thumbnail);
}

MENU_TEST_MAIN(tst_playback_photo)
#include "tst_playback_photo.moc"
