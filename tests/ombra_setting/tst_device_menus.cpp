// The remote's own settings menus: the Display menu and its three option
// lists, the Record Timer menu and its two lists, and the settings root.
// The whole tables of rows and stored values are written here by hand, each
// choice is read back from the settings file, and each takes its effect
// (backlight level, on-screen display, touch lock, self-timer).
#include "connection_ani_widget.h"
#include "ombra_record_timer.h"
#include "ombra_setting.h"
#include "ombra_test_support.h"
#include "ombra_touch_display.h"
#include "ombra_wifi_network.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

using namespace ombra_test;

namespace {

// The setting behind each option list, and its texts in row order.
struct list_case {
    // Label of the case: the data functions put it in the row names, and the test functions look
    // the case up by it through findList.
    const char* name;
    // Builds the list with the host widget as parent and the shared object, so every case is made
    // the same way whatever its type.
    table_menu* (*make)(QWidget*, sharing*);
    // Settings key of the list. The tests expect the stored integer to be the index of the chosen
    // row, e.g. 2 under lcd_sleep for "3 Minutes".
    const char* key;
    // Row texts in row order, compared whole with what the list draws.
    QStringList rows;
};

// Five cases, one for each option list: the Display menu's three and the Record Timer menu's two.
const list_case kLists[] = {
    {"brightness",
     &menu::make_menu<ombra_touch_display_brightness>,
     "/kv_player/lcd_brightness",
     {"High", "Medium", "Low"}},
    {"sleep",
     &menu::make_menu<ombra_touch_display_sleep>,
     "/kv_player/lcd_sleep",
     {"1 Minute", "2 Minutes", "3 Minutes", "Never"}},
    {"osd", &menu::make_menu<ombra_touch_display_osd>, "/kv_player/osd", {"Always On", "Responsive"}},
    {"video timer",
     &menu::make_menu<ombra_record_timer_video>,
     "/kv_player/video_record_timer",
     {"OFF", "3 Sec", "5 Sec"}},
    {"photo timer",
     &menu::make_menu<ombra_record_timer_photo>,
     "/kv_player/photo_record_timer",
     {"OFF", "3 Sec", "5 Sec"}},
};

// Linear search by name. An unknown name gives nullptr, and the test functions use the result
// without checking it, so each data row must name one of kLists.
const list_case* findList(const QString& name)
{
    for (const list_case& c : kLists) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

// Moves the list to `row` with the mode key and clicks it with the shutter key.
void chooseRow(menu_dialog* menu, int row)
{
    // Without a current row the first press makes row 0 current.
    const int from = menu->list_widget()->currentRow();
    const int count = menu->list_widget()->count();
    // S moves one row down and wraps from the last row to the first, so from a current row the
    // count is taken modulo the row count. With 4 rows, going from 3 to 1 takes (1 - 3 + 4) % 4 =
    // 2 presses (3, 0, 1). With no current row, row 2 takes 3 presses (0, 1, 2).
    const int presses = from < 0 ? row + 1 : (row - from + count) % count;
    for (int i = 0; i < presses; ++i)
        Bench::click(Qt::Key_S);
    // The landing is checked before the A click, so a miscounted move fails here instead of
    // storing a wrong value.
    QCOMPARE(menu->list_widget()->currentRow(), row);
    Bench::click(Qt::Key_A);
}

}  // namespace

// Each private slot is a test. A slot with a _data partner runs once for each row that partner
// adds, each time on a new Board.
class tst_device_menus : public QObject {
    Q_OBJECT

private slots:
    void optionListRows_data();
    void optionListRows();
    void choiceStoredAndReadBack_data();
    void choiceStoredAndReadBack();
    void backStoresNothing();
    void displayRows_data();
    void displayRows();
    void displayChoiceShownAndRowKept();
    void brightnessAppliedBeforeClose();
    void osdAlwaysOnShowsOsd();
    void lockFlips_data();
    void lockFlips();
    void recordTimerRows_data();
    void recordTimerRows();
    void recordTimerArmsCountdown_data();
    void recordTimerArmsCountdown();
    void rootRows();
    void rootBackNeedsCamera();
    void rootExitButton_data();
    void rootExitButton();
    void rootSystemInformation();
    void rootSubMenuReleased();
    void rootOpensNetworkListWhenPending();
    void rootLevelPollingPaused();
    void rootIgnoresStaleCloseReason();
};

// ---- option lists ---------------------------------------------------------------

void tst_device_menus::optionListRows_data()
{
    // Columns: the list's name; the value written under its key before the list is built (an
    // invalid QVariant leaves the key unwritten); and the row whose radio must be checked, or -1
    // for none.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("checked");
    // Every value of every list, and values outside the tables.
    for (const list_case& c : kLists) {
        for (int v = 0; v < c.rows.size(); ++v)
            QTest::addRow("%s %d", c.name, v) << c.name << QVariant(v) << v;
        // With the key unwritten the list checks row 0, as if 0 were stored.
        QTest::addRow("%s missing key", c.name) << c.name << QVariant() << 0;
    }
    // Values just outside a table check no radio: brightness has rows 0 to 2, so both 3 and -1
    // fall outside.
    QTest::newRow("brightness 3") << "brightness" << QVariant(3) << -1;
    QTest::newRow("brightness -1") << "brightness" << QVariant(-1) << -1;
    QTest::newRow("sleep 4") << "sleep" << QVariant(4) << -1;
    QTest::newRow("video timer 7") << "video timer" << QVariant(7) << -1;
    QTest::newRow("photo timer 3") << "photo timer" << QVariant(3) << -1;
    // Every value but 0 reads as "Responsive".
    QTest::newRow("osd 5") << "osd" << QVariant(5) << 1;
    // -2 also reads as Responsive, so the osd list has no value outside its table.
    QTest::newRow("osd -2") << "osd" << QVariant(-2) << 1;
}

void tst_device_menus::optionListRows()
{
    QFETCH(QString, list);
    QFETCH(QVariant, stored);
    QFETCH(int, checked);
    const list_case* c = findList(list);
    Board board;
    QVERIFY(board.active);
    if (stored.isValid())
        Board::store(c->key, stored);
    // Held by QPointer: if the list deletes itself the pointer turns null, and the delete at the
    // end is then a no-op rather than a second delete.
    QPointer<table_menu> menu = c->make(&board.host, board.share.get());
    QVERIFY(Bench::open(menu));
    QCOMPARE(rowTexts(menu), c->rows);
    for (int i = 0; i < c->rows.size(); ++i) {
        auto* radio = qobject_cast<list_radio_item*>(rowWidget(menu, i));
        QVERIFY(radio);
        // Only the row at `checked` has its radio set. With -1, no radio is set.
        QCOMPARE(radio->radio()->isChecked(), i == checked);
        // Each row's item also has the fixed 540 by 88 size hint.
        QCOMPARE(menu->list_widget()->item(i)->sizeHint(), QSize(540, 88));
    }
    // The current row is compared only when a row is checked. For a value outside the table it is
    // not asserted.
    if (checked >= 0)
        QCOMPARE(menu->list_widget()->currentRow(), checked);
    QVERIFY(listHasKeys(menu));
    delete menu;
}

void tst_device_menus::choiceStoredAndReadBack_data()
{
    // One row for each text of every list, named after the list and the text, e.g. "sleep Never"
    // with row 3.
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    for (const list_case& c : kLists) {
        for (int v = 0; v < c.rows.size(); ++v)
            QTest::addRow("%s %s", c.name, qPrintable(c.rows[v])) << c.name << v;
    }
}

// The row index is the stored value: written to the settings file and read
// back by the next showing.  Choosing the value already stored stores it again.
void tst_device_menus::choiceStoredAndReadBack()
{
    QFETCH(QString, list);
    QFETCH(int, row);
    const list_case* c = findList(list);
    Board board;
    QVERIFY(board.active);
    Board::store(c->key, 9);  // outside every table: no row checked
    QPointer<table_menu> menu = c->make(&board.host, board.share.get());
    QVERIFY(Bench::open(menu));
    // The spy counts the list's hide signal, which must fire exactly once for the one choice.
    QSignalSpy hidden(menu.data(), &table_menu::sig_menu_hidden);
    chooseRow(menu, row);
    QCOMPARE(hidden.count(), 1);
    QVERIFY(menu->isHidden());
    QCOMPARE(Board::stored(c->key).toInt(), row);
    // The value must also be found by opening the ini file at this path under board.root on its
    // own, not only through the default QSettings that Board::stored uses.
    QSettings file(board.root.path(QStringLiteral("/root/.config/ombra-k/player.conf")),
                   QSettings::IniFormat);
    QCOMPARE(file.value(QLatin1String(c->key)).toInt(), row);

    // The same object is shown again and must check the stored row, so the stored value is read at
    // each showing.
    QVERIFY(Bench::open(menu));
    QVERIFY(qobject_cast<list_radio_item*>(rowWidget(menu, row))->radio()->isChecked());
    // The same row again: stored again, nothing else changes.
    Bench::click(Qt::Key_A);
    QVERIFY(menu->isHidden());
    QCOMPARE(Board::stored(c->key).toInt(), row);
    QVERIFY(A::queue(board.cam()).isEmpty());
    delete menu;
}

// With 2 stored, the sleep list opens on row 2. One S makes row 3 current, and D hides the list
// without storing, so 2 stays.
void tst_device_menus::backStoresNothing()
{
    Board board;
    QVERIFY(board.active);
    Board::store("/kv_player/lcd_sleep", 2);
    QPointer<table_menu> menu = new ombra_touch_display_sleep(&board.host, board.share.get());
    QVERIFY(Bench::open(menu));
    Bench::click(Qt::Key_S);
    QCOMPARE(menu->list_widget()->currentRow(), 3);
    Bench::click(Qt::Key_D);
    QVERIFY(menu->isHidden());
    QCOMPARE(Board::stored("/kv_player/lcd_sleep").toInt(), 2);
    delete menu;
}

// ---- the Display menu --------------------------------------------------------------

void tst_device_menus::displayRows_data()
{
    // Columns: the four values written before the menu is built, in the order of the keys in
    // displayRows (invalid means unwritten); the expected row texts; and whether the lock row's
    // toggle is on.
    QTest::addColumn<QVariantList>("stored");  // brightness, sleep, osd, touch lock disable
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("lockOn");
    const QVariant none;
    QTest::newRow("fresh file") << QVariantList{none, none, none, none}
                                << QStringList{"Brightness : High", "Sleep : 1 Minute", "OSD : Always On",
                                               "Lock"}
                                << true;
    // A stored touch_lock_disable of 1 turns the toggle off. An unwritten key or 0 leaves it on,
    // as in the rows around this one.
    QTest::newRow("second values") << QVariantList{1, 1, 1, 1}
                                   << QStringList{"Brightness : Medium", "Sleep : 2 Minutes",
                                                  "OSD : Responsive", "Lock"}
                                   << false;
    QTest::newRow("last values") << QVariantList{2, 3, 0, 0}
                                 << QStringList{"Brightness : Low", "Sleep : Never", "OSD : Always On",
                                                "Lock"}
                                 << true;
    QTest::newRow("3 minutes") << QVariantList{0, 2, 0, 0}
                               << QStringList{"Brightness : High", "Sleep : 3 Minutes", "OSD : Always On",
                                              "Lock"}
                               << true;
    // Brightness 3 and sleep 4 fall outside their tables and leave nothing after the colon. Osd 5
    // reads as Responsive, and a disable value of 2 shows the toggle off.
    QTest::newRow("outside the tables")
        << QVariantList{3, 4, 5, 2} << QStringList{"Brightness : ", "Sleep : ", "OSD : Responsive", "Lock"}
        << false;
}

void tst_device_menus::displayRows()
{
    QFETCH(QVariantList, stored);
    QFETCH(QStringList, rows);
    QFETCH(bool, lockOn);
    Board board;
    QVERIFY(board.active);
    const char* const keys[] = {"/kv_player/lcd_brightness", "/kv_player/lcd_sleep", "/kv_player/osd",
                                "/kv_player/touch_lock_disable"};
    // Only valid entries are written, each under the key at the same index.
    for (int i = 0; i < 4; ++i) {
        if (stored[i].isValid())
            Board::store(keys[i], stored[i]);
    }
    ombra_touch_display menu(&board.host, board.share.get());
    QVERIFY(Bench::open(&menu));
    QCOMPARE(rowTexts(&menu), rows);
    // Rows 0 to 2 are label rows with their "sub" label shown. Row 3 is the toggle checked below.
    for (int i = 0; i < 3; ++i) {
        auto* row = qobject_cast<list_label_item1*>(rowWidget(&menu, i));
        QVERIFY(row);
        QVERIFY(!row->findChild<QLabel*>(QStringLiteral("sub"))->isHidden());
    }
    auto* lock = qobject_cast<list_toggle_item*>(rowWidget(&menu, 3));
    QVERIFY(lock);
    QCOMPARE(lock->toggle()->isChecked(), lockOn);
    QCOMPARE(menu.list_widget()->currentRow(), 0);
    QCOMPARE(menu.menu_title()->text(), QStringLiteral("Display"));
}

void tst_device_menus::displayChoiceShownAndRowKept()
{
    Board board;
    QVERIFY(board.active);
    ombra_touch_display menu(&board.host, board.share.get());
    QVERIFY(Bench::open(&menu));
    Bench::click(Qt::Key_S);  // "Sleep : "
    Bench::click(Qt::Key_A);
    // The list releases itself once closed: it is followed by a guard.
    QPointer<ombra_touch_display_sleep> list = qobject_cast<ombra_touch_display_sleep*>(menu.child(1));
    QVERIFY(list);
    QVERIFY(list->isVisible());
    QCOMPARE(list->menu_title()->text(), QStringLiteral("Sleep"));
    chooseRow(list, 3);
    // The guard is tested first: the list may already be deleted at this point, and then it counts
    // as closed.
    QVERIFY(!list || list->isHidden());
    QCOMPARE(rowTexts(&menu).value(1), QStringLiteral("Sleep : Never"));
    // Choosing in the sub-list leaves the Display menu's current row on Sleep, both before and
    // after the sub-list is released.
    QCOMPARE(menu.list_widget()->currentRow(), 1);
    // The closed list is released.
    QTRY_VERIFY_WITH_TIMEOUT(!menu.child(1), kWaitMs);
    QCOMPARE(menu.list_widget()->currentRow(), 1);
    QVERIFY(listHasKeys(&menu));
    // The choice also reaches the shared object, which reports the stored index 3.
    QCOMPARE(board.share->get_ombra_setting_lcd_sleep(), 3);
}

void tst_device_menus::brightnessAppliedBeforeClose()
{
    Board board;
    QVERIFY(board.active);
    ombra_touch_display menu(&board.host, board.share.get());
    QVERIFY(Bench::open(&menu));
    Bench::click(Qt::Key_A);
    // A on row 0, the menu's first current row, opens the brightness list as child 0.
    auto* list = menu.child(0);
    QVERIFY(list && list->isVisible());
    QByteArray panelAtClose;
    // The panel bytes are read inside the handler of the hide signal, so the comparison shows what
    // the panel device held at the moment the list hid, not later.
    connect(list, &table_menu::sig_menu_hidden, this, [&] { panelAtClose = board.panelBytes(); });
    chooseRow(list, 2);  // "Low"
    QCOMPARE(panelAtClose, QByteArray("4\0\0", 3));
    QCOMPARE(rowTexts(&menu).value(0), QStringLiteral("Brightness : Low"));
}

void tst_device_menus::osdAlwaysOnShowsOsd()
{
    Board board;
    QVERIFY(board.active);
    ombra_touch_display_osd list(&board.host, board.share.get());
    // Cleared first, so that only a choice can make it true again.
    board.share->gl_renderer_s.osd_visible = false;
    QVERIFY(Bench::open(&list));
    chooseRow(&list, 1);  // "Responsive" leaves the display as it is
    QVERIFY(!board.share->gl_renderer_s.osd_visible);
    QVERIFY(Bench::open(&list));
    chooseRow(&list, 0);  // "Always On" shows it at once
    QVERIFY(board.share->gl_renderer_s.osd_visible);
    QCOMPARE(board.share->get_ombra_setting_osd(), 0);
}

void tst_device_menus::lockFlips_data()
{
    // Columns: the value stored before (invalid means unwritten) and the value expected after one
    // click. Both 0 and an unwritten key read as on and store 1; both 1 and 2 read as off and
    // store 0.
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("on to off") << QVariant(0) << 1;
    QTest::newRow("missing key to off") << QVariant() << 1;
    QTest::newRow("off to on") << QVariant(1) << 0;
    QTest::newRow("2 to on") << QVariant(2) << 0;
}

void tst_device_menus::lockFlips()
{
    QFETCH(QVariant, before);
    QFETCH(int, after);
    Board board;
    QVERIFY(board.active);
    if (before.isValid())
        Board::store("/kv_player/touch_lock_disable", before);
    // Set so the test can see whether turning the lock off releases it.
    board.share->touch_lock = true;
    ombra_touch_display menu(&board.host, board.share.get());
    QVERIFY(Bench::open(&menu));
    // On the lock row, A flips the toggle in place. The menu stays open with row 3 current.
    chooseRow(&menu, ombra_touch_display::ROW_LOCK);
    QCOMPARE(Board::stored("/kv_player/touch_lock_disable").toInt(), after);
    auto* lock = qobject_cast<list_toggle_item*>(rowWidget(&menu, 3));
    QVERIFY(lock);
    QCOMPARE(lock->toggle()->isChecked(), after == 0);
    QCOMPARE(menu.list_widget()->currentRow(), 3);
    QVERIFY(listHasKeys(&menu));
    // Switching the lock off releases a locked screen; switching it on locks nothing.
    QCOMPARE(board.share->touch_lock, after == 0);
    // A second click flips it back.
    Bench::click(Qt::Key_A);
    // The second click stores the opposite again: e.g. "on to off" stores 1 first and then 0.
    QCOMPARE(Board::stored("/kv_player/touch_lock_disable").toInt(), after == 0 ? 1 : 0);
}

// ---- the Record Timer menu ---------------------------------------------------------------

void tst_device_menus::recordTimerRows_data()
{
    // Columns: the values written for the video and photo timers (invalid means unwritten) and the
    // two row texts expected.
    QTest::addColumn<QVariant>("video");
    QTest::addColumn<QVariant>("photo");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("fresh file") << QVariant() << QVariant()
                                << QStringList{"Video Timer : OFF", "Photo Timer : OFF"};
    QTest::newRow("3 and 5") << QVariant(1) << QVariant(2)
                             << QStringList{"Video Timer : 3 Sec", "Photo Timer : 5 Sec"};
    QTest::newRow("5 and 3") << QVariant(2) << QVariant(1)
                             << QStringList{"Video Timer : 5 Sec", "Photo Timer : 3 Sec"};
    // 3 and -1 fall outside the three codes 0 to 2, so nothing follows the colon.
    QTest::newRow("outside") << QVariant(3) << QVariant(-1)
                             << QStringList{"Video Timer : ", "Photo Timer : "};
}

void tst_device_menus::recordTimerRows()
{
    QFETCH(QVariant, video);
    QFETCH(QVariant, photo);
    QFETCH(QStringList, rows);
    Board board;
    QVERIFY(board.active);
    if (video.isValid())
        Board::store("/kv_player/video_record_timer", video);
    if (photo.isValid())
        Board::store("/kv_player/photo_record_timer", photo);
    ombra_record_timer menu(&board.host, board.share.get());
    QVERIFY(Bench::open(&menu));
    QCOMPARE(rowTexts(&menu), rows);
    QCOMPARE(menu.menu_title()->text(), QStringLiteral("Record Timer"));
}

void tst_device_menus::recordTimerArmsCountdown_data()
{
    // Columns: the camera mode; which timer row is opened (0 video, 1 photo); the row chosen in
    // its list; the code stored beforehand for the other kind; and the countdown state expected in
    // the shared object.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("row");  // 0 video, 1 photo
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("other");  // the stored code of the other kind
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("seconds");
    QTest::newRow("video 5 Sec in VIDEO") << "VIDEO" << 0 << 2 << 0 << true << 5;
    QTest::newRow("video 3 Sec in VIDEO") << "VIDEO" << 0 << 1 << 0 << true << 3;
    QTest::newRow("video OFF in VIDEO") << "VIDEO" << 0 << 0 << 2 << false << 0;
    QTest::newRow("photo 5 Sec in PHOTO") << "PHOTO" << 1 << 2 << 0 << true << 5;
    // The countdown follows the present mode's setting.
    QTest::newRow("photo 5 Sec in VIDEO") << "VIDEO" << 1 << 2 << 1 << true << 3;
    // Choosing 5 Sec for video while in PHOTO arms nothing. The photo code stored beforehand is 0
    // (OFF), so the countdown is off with 0 seconds. In the row above, the video code 1 gives 3
    // seconds, although photo was set to 5.
    QTest::newRow("video 5 Sec in PHOTO") << "PHOTO" << 0 << 2 << 0 << false << 0;
}

void tst_device_menus::recordTimerArmsCountdown()
{
    QFETCH(QString, mode);
    QFETCH(int, row);
    QFETCH(int, choice);
    QFETCH(int, other);
    QFETCH(bool, enabled);
    QFETCH(int, seconds);
    Board board;
    QVERIFY(board.active);
    QVERIFY(board.setCamera(QStringLiteral("GOPRO4 BLACK"), mode));
    // Row 0 opens the video timer, so the other kind is photo, and the reverse for row 1.
    Board::store(row == 0 ? "/kv_player/photo_record_timer" : "/kv_player/video_record_timer", other);
    board.share->record_timer_enabled = !enabled;
    // Both fields start at values the choice must overwrite: the opposite of the expected enabled
    // state, and 77 seconds. A row expecting false and 0 therefore still proves they were written.
    board.share->record_timer_seconds = 77;
    ombra_record_timer menu(&board.host, board.share.get());
    QVERIFY(Bench::open(&menu));
    chooseRow(&menu, row);
    // Choosing a row of the Record Timer menu opens its list as the child with the same index.
    table_menu* list = menu.child(row);
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->menu_title()->text(), QLatin1String(row == 0 ? "Video Timer" : "Photo Timer"));
    chooseRow(list, choice);
    QCOMPARE(
        Board::stored(row == 0 ? "/kv_player/video_record_timer" : "/kv_player/photo_record_timer").toInt(),
        choice);
    QCOMPARE(board.share->record_timer_enabled, enabled);
    QCOMPARE(board.share->record_timer_seconds, seconds);
    const QStringList texts{"OFF", "3 Sec", "5 Sec"};
    // The Record Timer row shows the chosen text, e.g. "Photo Timer : 5 Sec" for row 1 and choice
    // 2, and the menu's current row stays on it.
    QCOMPARE(rowTexts(&menu).value(row),
             QLatin1String(row == 0 ? "Video Timer : " : "Photo Timer : ") + texts[choice]);
    QCOMPARE(menu.list_widget()->currentRow(), row);
    QVERIFY(A::queue(board.cam()).isEmpty());
}

// ---- the root --------------------------------------------------------------------------------

void tst_device_menus::rootRows()
{
    Board board;
    QVERIFY(board.active);
    ombra_setting root(&board.host, board.share.get());
    QVERIFY(Bench::open(&root));
    // The root shows these four rows, each a list_label_item2 with its "sub" label shown. It opens
    // on row 0 with the network list hidden.
    QCOMPARE(rowTexts(&root),
             (QStringList{"Display", "Wi-Fi Network", "Record Timer", "System Information"}));
    for (int i = 0; i < 4; ++i) {
        auto* row = qobject_cast<list_label_item2*>(rowWidget(&root, i));
        QVERIFY(row);
        QVERIFY(!row->findChild<QLabel*>(QStringLiteral("sub"))->isHidden());
    }
    QCOMPARE(root.menu_title()->text(), QStringLiteral("OMBRA Settings"));
    QCOMPARE(root.list_widget()->currentRow(), 0);
    QVERIFY(root.m_wifi_network->isHidden());
}

// Without a camera set, D leaves the root shown and sends no hide signal. With a camera set, D
// hides the root, signals once and clears wifi_setting_active, which is set true just before so
// that the clearing can be seen.
void tst_device_menus::rootBackNeedsCamera()
{
    Board board;
    QVERIFY(board.active);
    ombra_setting root(&board.host, board.share.get());
    QSignalSpy hidden(&root, &ombra_setting::sig_hide_ombra_setting);
    QVERIFY(Bench::open(&root));
    Bench::click(Qt::Key_D);
    settle(100);
    QVERIFY(root.isVisible());
    QCOMPARE(hidden.count(), 0);

    QVERIFY(board.setCamera(QStringLiteral("GOPRO4 BLACK"), QStringLiteral("VIDEO")));
    board.share->wifi_setting_active = true;
    Bench::click(Qt::Key_D);
    QVERIFY(root.isHidden());
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!board.share->wifi_setting_active);
}

void tst_device_menus::rootExitButton_data()
{
    QTest::addColumn<int>("wifiStatus");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("shown");
    // Of these three cases, only the one with status 2 and a camera shows the exit button.
    QTest::newRow("not associated, camera") << -1 << true << false;
    QTest::newRow("associated, no camera") << 0 << false << false;
    QTest::newRow("associated, camera") << 2 << true << true;
}

void tst_device_menus::rootExitButton()
{
    QFETCH(int, wifiStatus);
    QFETCH(bool, camera);
    QFETCH(bool, shown);
    Board board;
    QVERIFY(board.active);
    // The status is set before the root is built, so it is in place by the time the root is
    // opened.
    board.share->wifi_manager->m_wifiStatus = wifiStatus;
    if (camera)
        QVERIFY(board.setCamera(QStringLiteral("GOPRO3 BLACK"), QStringLiteral("VIDEO")));
    ombra_setting root(&board.host, board.share.get());
    QVERIFY(Bench::open(&root));
    auto* exit = root.findChild<QPushButton*>(QStringLiteral("menu_exit"));
    QVERIFY(exit);
    QCOMPARE(exit->isVisible(), shown);
}

void tst_device_menus::rootSystemInformation()
{
    Board board;
    QVERIFY(board.active);
    ombra_setting root(&board.host, board.share.get());
    QVERIFY(Bench::open(&root));
    chooseRow(&root, ombra_setting::ROW_SYSTEM_INFORMATION);
    QVERIFY(root.popup()->isVisible());
    QCOMPARE(root.popup()->popup_type, int(msg_popup::TYPE_SYSTEM_INFORMATION));
    // Asked again while it is up: nothing changes.
    root.popup()->popup_type = msg_popup::TYPE_NO_SD_CARD;
    // The slot is called directly while the popup is up. The type was changed just before, so
    // setting the popup up again would show as TYPE_SYSTEM_INFORMATION coming back.
    root.slot_item_clicked(ombra_setting::ROW_SYSTEM_INFORMATION);
    QCOMPARE(root.popup()->popup_type, int(msg_popup::TYPE_NO_SD_CARD));
}

void tst_device_menus::rootSubMenuReleased()
{
    Board board;
    QVERIFY(board.active);
    ombra_setting root(&board.host, board.share.get());
    QVERIFY(Bench::open(&root));
    chooseRow(&root, ombra_setting::ROW_RECORD_TIMER);
    // Held by QPointer, which turns null once the record timer is deleted after D.
    QPointer<ombra_record_timer> timer = root.record_timer();
    QVERIFY(timer && timer->isVisible());
    QVERIFY(listHasKeys(timer));
    Bench::click(Qt::Key_D);
    QTRY_VERIFY_WITH_TIMEOUT(!timer, kWaitMs);
    // The root drops its own reference too, and keeps Record Timer as its current row.
    QVERIFY(!root.record_timer());
    QCOMPARE(root.list_widget()->currentRow(), int(ombra_setting::ROW_RECORD_TIMER));
    QVERIFY(listHasKeys(&root));
    // Opened anew, it shows from its first row.
    chooseRow(&root, ombra_setting::ROW_DISPLAY);
    QVERIFY(root.touch_display() && root.touch_display()->isVisible());
    // The Display menu opened after that starts on row 0.
    QCOMPARE(root.touch_display()->list_widget()->currentRow(), 0);
}

void tst_device_menus::rootOpensNetworkListWhenPending()
{
    Board board;
    QVERIFY(board.active);
    // The flag is set before the root is built, and the scan tool is given an output of two empty
    // lines.
    board.share->wifi_setting_active = true;
    board.root.setToolOutput(QStringLiteral("scan_ap.sh"), "\n\n");
    ombra_setting root(&board.host, board.share.get());
    QVERIFY(Bench::open(&root));
    // Only the frame and its cover at first: no rows.
    QCOMPARE(root.list_widget()->count(), 0);
    QVERIFY(root.m_wifi_network->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(root.m_wifi_network->isVisible(), kWaitMs);
    // The list asks for one scan at once, without waiting for the scan timer.
    QTRY_VERIFY_WITH_TIMEOUT(!board.root.toolCalls(QStringLiteral("scan_ap.sh")).isEmpty(), kWaitMs);
    // Leaving the list shows the root's rows at "Wi-Fi Network".
    Bench::click(Qt::Key_D);
    QVERIFY(root.m_wifi_network->isHidden());
    QVERIFY(root.isVisible());
    QCOMPARE(rowTexts(&root).size(), 4);
    // Leaving with D returns to the root's four rows, with Wi-Fi Network current and no connection
    // animation shown.
    QCOMPARE(root.list_widget()->currentRow(), int(ombra_setting::ROW_WIFI_NETWORK));
    QVERIFY(listHasKeys(&root));
    QVERIFY(!root.m_connection_ani_widget->isVisible());
}

void tst_device_menus::rootLevelPollingPaused()
{
    Board board;
    QVERIFY(board.active);
    // A camera is set so that D can hide the root, as rootBackNeedsCamera requires.
    QVERIFY(board.setCamera(QStringLiteral("GOPRO4 BLACK"), QStringLiteral("VIDEO")));
    board.share->wifi_manager->startGetWifiLevel();
    QVERIFY(board.share->wifi_manager->m_levelTimer->isActive());
    ombra_setting root(&board.host, board.share.get());
    QVERIFY(Bench::open(&root));
    // Opening the root stops the level timer; hiding it with D starts the timer again.
    QVERIFY(!board.share->wifi_manager->m_levelTimer->isActive());
    Bench::click(Qt::Key_D);
    QVERIFY(root.isHidden());
    QVERIFY(board.share->wifi_manager->m_levelTimer->isActive());
}

// A close reason left from an earlier visit of the list must not open the
// connection screen when the root hides with the list open.
void tst_device_menus::rootIgnoresStaleCloseReason()
{
    Board board;
    QVERIFY(board.active);
    QVERIFY(board.setCamera(QStringLiteral("GOPRO4 BLACK"), QStringLiteral("VIDEO")));
    ombra_setting root(&board.host, board.share.get());
    QVERIFY(Bench::open(&root));
    chooseRow(&root, ombra_setting::ROW_WIFI_NETWORK);
    QVERIFY(root.m_wifi_network->isVisible());
    QCOMPARE(root.m_wifi_network->m_closeReason, 0);
    root.m_wifi_network->m_closeReason = 1;  // as after a join that failed
    // The root is hidden directly, not by D, while the network list is open.
    root.hide();
    QVERIFY(root.m_wifi_network->isHidden());
    settle(100);
    QVERIFY(root.m_connection_ani_widget->isHidden());
    // Shown again (the Wi-Fi page is still in use), the list starts with no
    // reason of its own.
    QVERIFY(board.share->wifi_setting_active);
    QVERIFY(Bench::open(&root));
    // The list comes back on its own while wifi_setting_active stays set, and its close reason is
    // 0 again.
    QTRY_VERIFY_WITH_TIMEOUT(root.m_wifi_network->isVisible(), kWaitMs);
    QCOMPARE(root.m_wifi_network->m_closeReason, 0);
}

MENU_TEST_MAIN(tst_device_menus)
#include "tst_device_menus.moc"
