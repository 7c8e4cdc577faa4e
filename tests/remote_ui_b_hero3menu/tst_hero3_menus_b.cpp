// The behaviour of remote_ui_b's HERO3 settings tree beyond its row tables:
// the back key, the rows kept across the camera's reports, the snapshots
// that reach (or do not reach) a menu, recording, power save and power-off,
// and the activation lists.
#include "hero3menu_support.h"

#include "kv_setting_activation.h"

using namespace hero3_b_test;

namespace {

const QString kSilver = QStringLiteral("GOPRO3 SILVER");
const QString kPlusBlack = QStringLiteral("GOPRO3+BLACK");

// The cover counts as power save only while it is shown within the menu and is not in its
// power-off state; ombra_powerOff is what sets m_showsPowerOff, as powerOffRelay checks.
bool covered(QWidget* menu, poweroffWidget* cover)
{
    return cover->isVisibleTo(menu) && !cover->m_showsPowerOff;
}

}  // namespace

class tst_hero3_menus_b : public QObject {
    Q_OBJECT

private slots:
    void backKeySendsNothing_data();
    void backKeySendsNothing();
    void emptyListSendsNothing();
    void backKeyLeavesTheTree();
    void videoMenuRowTexts();
    void restoreRowAfterAChoice();
    void modeKeyDropsTheRestoreRow();
    void rootRestoreRow_data();
    void rootRestoreRow();
    void pushesReachTheOpenVideoMenuOnly();
    void whiteVideoMenuGetsNoPush();
    void recordingStopsInsteadOfChoosing();
    void powerSaveCoversTheMenuInFront();
    void powerOffRelay();
    void activation_data();
    void activation();
};

// Each row gives which video list to open (0 resolution, 1 frame rate, 2 field of view) and the
// resolution and rate that decide how many rows that list holds.
void tst_hero3_menus_b::backKeySendsNothing_data()
{
    QTest::addColumn<int>("menuRow");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("fps");
    // A list of one row and lists of more: 'D' sends none of them, not even
    // the one rate or the one field of view.
    QTest::newRow("resolution") << 0 << "1080"
                                << "30";
    QTest::newRow("frame rate, one row") << 1 << "4K"
                                         << "15";
    QTest::newRow("frame rate, more rows") << 1 << "1080"
                                           << "30";
    QTest::newRow("field of view, one row") << 2 << "4K"
                                            << "15";
    QTest::newRow("field of view, more rows") << 2 << "1080"
                                              << "30";
}

void tst_hero3_menus_b::backKeySendsNothing()
{
    QFETCH(int, menuRow);
    QFETCH(QString, res);
    QFETCH(QString, fps);

    Tree tree;
    const cameraInfo info = snapshot(kPlusBlack, "NTSC", res, fps, "W", "OFF");
    // A setting sent first: the back key must not send it again.
    hero3_radio_list* list = tree.openVideoList(info, menuRow);
    Tree::choose(list, 0);
    QCOMPARE(tree.sent.size(), 1);
    tree.sent.clear();

    list = tree.openVideoList(info, menuRow);
    // 'M' moves off row 0 first, so 'D' is tested with some other row selected. It must still only
    // hide the list, clear its current row and leave the video menu shown.
    key(list, 'M');
    key(list, 'D');
    QVERIFY(list->isHidden());
    QCOMPARE(list->listWidget()->currentRow(), -1);
    QVERIFY(tree.sent.isEmpty());
    QVERIFY(tree.root.m_settingSub_video->isVisible());

    // The option lists: 'D' sends nothing either.
    tree.root.hide();
    tree.open(info);
    // Row 1 of the root opens the photo list for this model, and 'D' there hides the list without
    // sending anything.
    Tree::choose(&tree.root, 1);
    key(tree.root.m_settingSub_photo, 'D');
    QVERIFY(tree.root.m_settingSub_photo->isHidden());
    QVERIFY(tree.sent.isEmpty());
}

void tst_hero3_menus_b::emptyListSendsNothing()
{
    Tree tree;
    // "GOPRO3 BLACK" at "1080 S" offers no frame rate; 'S' on the empty list
    // closes it and sends nothing.
    hero3_radio_list* list = tree.openVideoList(snapshot("GOPRO3 BLACK", "NTSC", "1080 S", "30"), 1);
    // With no frame rate offered the list has no rows, and 'S' must close it rather than send a
    // value from a missing row.
    QCOMPARE(list->listWidget()->count(), 0);
    key(list, 'S');
    QVERIFY(list->isHidden());
    QVERIFY(tree.sent.isEmpty());
}

void tst_hero3_menus_b::backKeyLeavesTheTree()
{
    Tree tree;
    QSignalSpy exited(&tree.root, &settingTop::settingMenuExited);
    tree.open(snapshot(kSilver));
    Tree::choose(&tree.root, 0);
    settingSub_video* video = tree.root.m_settingSub_video;
    // 'D' on a submenu only returns to the root, so settingMenuExited stays at zero. Only 'D' on
    // the root hides it and emits the signal, exactly once.
    key(video, 'D');
    QVERIFY(video->isHidden());
    QCOMPARE(video->listWidget()->currentRow(), -1);
    QVERIFY(tree.root.isVisible());
    QCOMPARE(exited.count(), 0);
    key(&tree.root, 'D');
    QVERIFY(tree.root.isHidden());
    QCOMPARE(exited.count(), 1);
    QVERIFY(tree.sent.isEmpty());

    // Hiding the root hides the menu in front with it.
    tree.open(snapshot(kSilver));
    // For the Silver, root row 2 is the burst menu because there is no continuous row. It is used
    // to show that hiding the root also hides the menu in front.
    Tree::choose(&tree.root, 2);
    QVERIFY(tree.root.m_settingSub_burst->isVisible());
    tree.root.hide();
    QVERIFY(tree.root.m_settingSub_burst->isHidden());
}

void tst_hero3_menus_b::videoMenuRowTexts()
{
    Tree tree;
    tree.open(snapshot(kSilver, "NTSC", "1080", "30", "W", "OFF"));
    Tree::choose(&tree.root, 0);
    QCOMPARE(rowTexts(tree.root.m_settingSub_video),
             (QStringList{"Resolution : 1080", "Frame per second : 30", "Field of view : W"}));
    QCOMPARE(tree.root.m_settingSub_video->listWidget()->currentRow(), 0);
}

// Row 2 of the field-of-view list opened at 1080/30 sends "N". The video menu keeps the row, the
// command and the value so that the next push can put its selection back.
void tst_hero3_menus_b::restoreRowAfterAChoice()
{
    Tree tree;
    const cameraInfo info = snapshot(kPlusBlack, "NTSC", "1080", "30", "W", "OFF");
    hero3_radio_list* list = tree.openVideoList(info, 2);
    Tree::choose(list, 2);
    QCOMPARE(tree.sent, QStringList{"VIDEOFOV,N"});
    settingSub_video* video = tree.root.m_settingSub_video;
    QCOMPARE(video->m_restoreRow, 2);
    QCOMPARE(video->m_cmd, QStringLiteral("VIDEOFOV"));
    QCOMPARE(video->m_param, QStringLiteral("N"));
    // The camera reports the new value: the root's push rebuilds the open
    // video menu, which comes back on its field-of-view row.
    tree.root.getCameraInfo(snapshot(kPlusBlack, "NTSC", "1080", "30", "N", "OFF"));
    QCOMPARE(video->listWidget()->currentRow(), 2);
    QCOMPARE(rowTexts(video).value(2), QStringLiteral("Field of view : N"));
    // The root keeps its video row too.
    QCOMPARE(tree.root.m_restoreRow, 0);
    QCOMPARE(tree.root.listWidget()->currentRow(), 0);
}

void tst_hero3_menus_b::modeKeyDropsTheRestoreRow()
{
    Tree tree;
    const cameraInfo info = snapshot(kPlusBlack);
    Tree::choose(tree.openVideoList(info, 1), 0);
    settingSub_video* video = tree.root.m_settingSub_video;
    QCOMPARE(video->m_restoreRow, 1);
    // 'M' drops the restore row to -1. After the next push the menu has no current row, and the
    // following 'M' starts again from row 0.
    key(video, 'M');
    QCOMPARE(video->m_restoreRow, -1);
    tree.root.getCameraInfo(info);
    QCOMPARE(video->listWidget()->currentRow(), -1);
    key(video, 'M');
    QCOMPARE(video->listWidget()->currentRow(), 0);
}

void tst_hero3_menus_b::rootRestoreRow_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("restore");  // -1: unchanged

    // For each model, the root row expected to become the restore row after each keyword is sent,
    // with -1 meaning unchanged. For example, the Silvers have -1 for PHOTOSPS (they have no
    // continuous row) and 2 for MULTIBURST, while the White keeps only VIDEORES on row 0 and
    // MULTITIMELAPSE on row 1.
    const struct {
        const char* model;
        int rows[7];  // VIDEORES VIDEOFPS VIDEOFOV PHOTORES PHOTOSPS MULTIBURST MULTITIMELAPSE
    } table[] = {
        {"GOPRO3+BLACK", {0, 0, 0, 1, 2, 3, 4}},      {"GOPRO3 BLACK", {0, 0, 0, 1, 2, 3, 4}},
        {"GOPRO3+SILVER", {0, 0, 0, 1, -1, 2, 3}},    {"GOPRO3 SILVER", {0, 0, 0, 1, -1, 2, 3}},
        {"GOPRO3 WHITE", {0, -1, -1, -1, -1, -1, 1}},
    };
    const char* keys[] = {"VIDEORES", "VIDEOFPS",   "VIDEOFOV",      "PHOTORES",
                          "PHOTOSPS", "MULTIBURST", "MULTITIMELAPSE"};
    for (const auto& line : table) {
        for (int i = 0; i < 7; ++i) {
            // The White's frame-rate and field-of-view keys never come alone.
            if (QLatin1String(line.model) == QLatin1String("GOPRO3 WHITE") && (i == 1 || i == 2))
                continue;
            // Each data row is named after the model and keyword, for example "GOPRO3 SILVER
            // MULTIBURST".
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(line.model, keys[i])))
                << line.model << keys[i] << line.rows[i];
        }
    }
    // A model outside the table must leave the restore row unchanged.
    QTest::newRow("other model") << "GOPRO4 BLACK"
                                 << "PHOTORES" << -1;
}

void tst_hero3_menus_b::rootRestoreRow()
{
    QFETCH(QString, model);
    QFETCH(QString, keyword);
    QFETCH(int, restore);

    Tree tree;
    tree.open(snapshot(model));
    // Resetting to -1 first means a case expecting -1 proves that camProtocolCMD_send left the
    // value alone.
    tree.root.m_restoreRow = -1;
    // The root passes the pair on through setCameraSetting, which Tree records as "KEY,value".
    tree.root.camProtocolCMD_send(keyword, QStringLiteral("v 1/2"));
    QCOMPARE(tree.sent, QStringList{keyword + QStringLiteral(",v 1/2")});
    QCOMPARE(tree.root.m_restoreRow, restore);
    // The next push brings the row back.
    key(&tree.root, 'M');  // drops it again: nothing current after the push
    QCOMPARE(tree.root.m_restoreRow, -1);
    // Setting the row back by hand then shows that a push selects it. For -1 the root is left with
    // no current row.
    tree.root.m_restoreRow = restore;
    tree.root.getCameraInfo(snapshot(model));
    QCOMPARE(tree.root.listWidget()->currentRow(), restore);
}

void tst_hero3_menus_b::pushesReachTheOpenVideoMenuOnly()
{
    Tree tree;
    QSignalSpy toVideo(&tree.root, &settingTop::videoSettingUpdated);
    QSignalSpy toPhoto(&tree.root, &settingTop::photoSettingUpdated);
    tree.root.getCameraInfo(snapshot(kSilver));
    // A push while the video menu is hidden emits nothing toward it.
    QCOMPARE(toVideo.count(), 0);  // the video menu is hidden

    hero3_radio_list* list = tree.openVideoList(snapshot(kSilver, "NTSC", "1080", "30"), 0);
    QCOMPARE(toVideo.count(), 1);  // the opening
    // Resolution, rate and Protune all change in this push, and it reaches the open video menu as
    // the second update.
    tree.root.getCameraInfo(snapshot(kSilver, "NTSC", "960", "48", "W", "ON"));
    QCOMPARE(toVideo.count(), 2);
    // The video menu follows; the open list keeps the rows it opened with.
    QCOMPARE(rowTexts(tree.root.m_settingSub_video).value(0), QStringLiteral("Resolution : 960"));
    // The list keeps the rows and the checked row 0 it was built with from the 1080 snapshot, not
    // the 960 of the push.
    QCOMPARE(rowTexts(list), (QStringList{"1080", "960", "720", "WVGA"}));
    QCOMPARE(checkedRows(list), QList<int>{0});

    tree.root.hide();
    tree.open(snapshot(kSilver));
    Tree::choose(&tree.root, 1);
    // Opening the photo list counts as one update, and a later push adds none.
    QCOMPARE(toPhoto.count(), 1);
    tree.root.getCameraInfo(snapshot(kSilver));
    QCOMPARE(toPhoto.count(), 1);  // an open option list is never refreshed
}

void tst_hero3_menus_b::whiteVideoMenuGetsNoPush()
{
    Tree tree;
    QSignalSpy toVideo(&tree.root, &settingTop::videoSettingUpdated);
    tree.open(snapshot("GOPRO3 WHITE", "PAL", "720", "50"));
    Tree::choose(&tree.root, 0);
    // Opening the White's video menu counts as one update. The later PAL 1080/25 push sends
    // nothing, so the radio on row 2 from the opening snapshot stays on.
    QCOMPARE(toVideo.count(), 1);
    tree.root.getCameraInfo(snapshot("GOPRO3 WHITE", "PAL", "1080", "25"));
    QCOMPARE(toVideo.count(), 1);
    QCOMPARE(checkedRows(tree.root.m_settingSub_video), QList<int>{2});
}

void tst_hero3_menus_b::recordingStopsInsteadOfChoosing()
{
    Tree tree;
    hero3_radio_list* list = tree.openVideoList(snapshot(kPlusBlack), 0);
    // The queue is emptied so that only the commands sent during recording are compared.
    CameraTestAccess::clearQueue(tree.cam);
    emit tree.cam.sig_start_record();
    QVERIFY(tree.root.record_msg()->isVisibleTo(&tree.root));
    QVERIFY(list->record_msg()->isVisibleTo(list));
    // While recording, 'S' on the list queues a single OPERATION,STOP instead of a choice. 'M' and
    // 'D' queue nothing and do not close the list.
    key(list, 'S');
    key(list, 'M');
    key(list, 'D');
    QVERIFY(list->isVisible());
    QCOMPARE(CameraTestAccess::queue(tree.cam), QStringList{"OPERATION,STOP"});
    QVERIFY(tree.sent.isEmpty());
    // 'S' on the video menu and on the root each add one more stop, which makes three in the
    // queue.
    key(tree.root.m_settingSub_video, 'S');
    key(&tree.root, 'S');
    QCOMPARE(CameraTestAccess::queue(tree.cam),
             (QStringList{"OPERATION,STOP", "OPERATION,STOP", "OPERATION,STOP"}));
    emit tree.cam.sig_stop_record();
    QVERIFY(!list->record_msg()->isVisibleTo(list));
    // Once recording stops, 'S' chooses row 0 again and sends "VIDEORES,4K-17:9", the first
    // resolution this model offers here.
    key(list, 'S');
    QVERIFY(list->isHidden());
    QCOMPARE(tree.sent, QStringList{"VIDEORES,4K-17:9"});
}

void tst_hero3_menus_b::powerSaveCoversTheMenuInFront()
{
    Tree tree;
    tree.open(snapshot(kSilver));
    // With only the root open, the root's own cover is shown.
    tree.root.ombra_powersave();
    QVERIFY(covered(&tree.root, tree.root.m_poweroffWidget));
    tree.root.ombra_powersave_awake();
    QVERIFY(tree.root.m_poweroffWidget->isHidden());

    // With the field-of-view list in front, only the list is covered, and the video menu's and
    // root's covers stay hidden.
    hero3_radio_list* fov = tree.openVideoList(snapshot(kSilver), 2);
    tree.root.ombra_powersave();
    QVERIFY(covered(fov, fov->m_poweroffWidget));
    QVERIFY(tree.root.m_settingSub_video->m_poweroffWidget->isHidden());
    QVERIFY(tree.root.m_poweroffWidget->isHidden());
    tree.root.ombra_powersave_awake();
    QVERIFY(fov->m_poweroffWidget->isHidden());
    // Once the list is hidden, the video menu is in front, so the next power save covers it.
    fov->hide();
    tree.root.ombra_powersave();
    QVERIFY(covered(tree.root.m_settingSub_video, tree.root.m_settingSub_video->m_poweroffWidget));
    tree.root.ombra_powersave_awake();
    QVERIFY(tree.root.m_settingSub_video->m_poweroffWidget->isHidden());

    tree.root.hide();
    tree.open(snapshot(kSilver));
    // For the Silver, root row 3 is the timelapse menu.
    Tree::choose(&tree.root, 3);
    settingSub_timelapse* lapse = tree.root.m_settingSub_timelapse;
    tree.root.ombra_powersave();
    QVERIFY(covered(lapse, lapse->m_poweroffWidget));
    // Hiding a list leaves its cover hidden and black.
    key(lapse, 'D');
    QVERIFY(lapse->m_poweroffWidget->isHidden());
    QVERIFY(!lapse->m_poweroffWidget->m_showsPowerOff);

    // The activation list names its cover m_poweroff, and power save covers it while it is shown.
    tree.root.m_settingSub_activation->show();
    tree.root.ombra_powersave();
    QVERIFY(covered(tree.root.m_settingSub_activation, tree.root.m_settingSub_activation->m_poweroff));
    tree.root.ombra_powersave_awake();
    QVERIFY(tree.root.m_settingSub_activation->m_poweroff->isHidden());
}

void tst_hero3_menus_b::powerOffRelay()
{
    // TestRoot records the "sync" and "poweroff" commands that ombra_powerOff runs, so nothing is
    // executed.
    TestRoot root;  // "sync" and "poweroff" are recorded, never run
    QVERIFY(root.isValid());
    Tree tree;
    tree.open(snapshot(kSilver));
    Tree::choose(&tree.root, 1);
    tree.root.ombra_powerOff();
    // Power-off closes the photo list and puts the root's cover into its power-off state.
    QVERIFY(tree.root.m_settingSub_photo->isHidden());
    QVERIFY(tree.root.m_poweroffWidget->isVisibleTo(&tree.root));
    QVERIFY(tree.root.m_poweroffWidget->m_showsPowerOff);

    Tree other;
    hero3_radio_list* res = other.openVideoList(snapshot(kSilver), 0);
    // With a video list open, the list closes and the power-off cover appears on the video menu
    // beneath it, while the root's cover stays hidden.
    other.root.ombra_powerOff();
    QVERIFY(res->isHidden());
    settingSub_video* video = other.root.m_settingSub_video;
    QVERIFY(video->m_poweroffWidget->isVisibleTo(video));
    QVERIFY(video->m_poweroffWidget->m_showsPowerOff);
    QVERIFY(other.root.m_poweroffWidget->isHidden());
}

void tst_hero3_menus_b::activation_data()
{
    QTest::addColumn<bool>("hero3");
    QTest::newRow("camera modes") << true;
    QTest::newRow("display modes") << false;
}

void tst_hero3_menus_b::activation()
{
    QFETCH(bool, hero3);

    camera cam;
    settingTop top(&cam, nullptr);
    kvSetting_activation display(nullptr);
    // Both lists share the activation_list base, so the same key steps drive either one.
    activation_list* list = hero3 ? static_cast<activation_list*>(top.m_settingSub_activation) : &display;
    QList<int> masks;
    if (hero3)
        connect(top.m_settingSub_activation, &settingSub_activation::sig_camMode_activation_hero3,
                [&masks](int m) { masks << m; });
    else
        connect(&display, &kvSetting_activation::sig_displayMode_activation, [&masks](int m) { masks << m; });
    const QStringList rows = hero3 ? QStringList{"Video", "Photo", "Burst", "Timelapse"}
                                   : QStringList{"OSD off", "Screen save", "Clock", "Playback"};
    const auto setMask = [&](int m) {
        if (hero3)
            top.m_settingSub_activation->set_camMode_activation(m);
        else
            display.set_displayMode_activation(m);
    };

    // Each row is one bit of the mask. Mask 5 (binary 0101) turns on rows 0 and 2.
    setMask(5);
    list->show();
    QCOMPARE(rowTexts(list), rows);
    QCOMPARE(list->listWidget()->currentRow(), 0);
    QVERIFY(list->isOn(0) && !list->isOn(1) && list->isOn(2) && !list->isOn(3));
    // Turning row 0 off leaves 4. 'S' on row 2, the last row on, keeps it on and still emits 4
    // again.
    key(list, 'S');  // row 0 off
    key(list, 'M');
    key(list, 'M');
    key(list, 'S');  // row 2 is the last on: it stays on
    QCOMPARE(masks, (QList<int>{4, 4}));
    key(list, 'M');
    // Turning row 3 on adds bit 8 to 4, giving 12.
    key(list, 'S');  // row 3 on
    QCOMPARE(masks.last(), 12);
    key(list, 'D');
    QVERIFY(list->isHidden());
    QCOMPARE(list->listWidget()->currentRow(), -1);
    // Reopening starts on row 0 again and keeps the switches as they were left.
    list->show();
    QCOMPARE(list->listWidget()->currentRow(), 0);
    QVERIFY(!list->isOn(0) && !list->isOn(1) && list->isOn(2) && list->isOn(3));
    list->hide();

    // From an empty mask, 'S' on row 1 turns on bit 1 alone, giving 2.
    setMask(0);
    list->show();
    key(list, 'M');
    key(list, 'S');
    QCOMPARE(masks.last(), 2);
    list->hide();
}

HERO3_B_TEST_MAIN(tst_hero3_menus_b)
#include "tst_hero3_menus_b.moc"
