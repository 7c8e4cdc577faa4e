// The HERO4 settings menus on screen: every menu through the toolkit's
// contract (rows shown, children opened once and released, on/off rows,
// pop-ups, back key), then what is their own: the mode chooser's pick, the
// click that follows the camera's sub-mode, nothing sent and nothing waited
// for where a switch has no other state, the orientation switch of the older
// firmware, File Delete and the missing card, the way from the Settings menu
// down to an option list and back by keys and touch, and the gallery.
#include "hero4_delete.h"
#include "hero4_mode_setting.h"
#include "hero4_multi_setting_lists.h"
#include "hero4_photo_setting_lists.h"
#include "hero4_quick_setting.h"
#include "hero4_screen_support.h"
#include "hero4_setting.h"
#include "hero4_setup.h"
#include "hero4_setup_lists.h"
#include "hero4_test_support.h"
#include "hero4_video_setting_lists.h"
#include "list_label_item2.h"
#include "menu_contract.h"
#include "msg_popup.h"

#include <QDir>
#include <QPointer>

using namespace hero4_test;

namespace {

// The three model names go in as the camera's model text; kSession also picks the Session branches
// in contractState and in the gallery.
const QString kBlack = QStringLiteral("GOPRO4 BLACK");
const QString kSilver = QStringLiteral("GOPRO4 SILVER");
const QString kSession = QStringLiteral("GOPRO4 SESSION");
// The gallery test reads one saved picture back from this folder, whose path comes from the
// OMBRA_GALLERY_DIR build definition.
const QString kGallery = QStringLiteral(OMBRA_GALLERY_DIR);

// Builds a camera_state for the contract checks: one entry for the sub-mode and one Protune entry
// for the mode. For example ("Silver Night", kSilver, "PHOTO", "Night", false) gives the photo
// sub-mode "Night" and TAP_PHOTO_PROTUNE "OFF".
camera_state contractState(const char* name, const QString& model, const char* mode, const char* sub,
                           bool protune, bool newFirmware = true)
{
    // The entries start empty and are added below. newFirmware defaults to true, so a state is
    // built as older firmware only when a caller passes false.
    camera_state st{name, model, QLatin1String(mode), QLatin1String(sub), {}, false, newFirmware};
    const QString on = protune ? QStringLiteral("ON") : QStringLiteral("OFF");
    const QString m = QLatin1String(mode);
    // The sub-mode entry is always added first; subModeIndex and subModeGetter choose the tap and
    // getter from the mode text.
    st.entries << camera_entry{subModeIndex(m), QLatin1String(sub), subModeGetter(m)};
    // VIDEO also reports the spot meter as ON, whatever protune is. MULTISHOT, and the Session in
    // PHOTO, fall through to the multishot Protune entry.
    if (m == QLatin1String("VIDEO"))
        st.entries << camera_entry{camera::TAP_VIDEO_PROTUNE, on, &camera::getCurrentVideoProtune}
                   << camera_entry{camera::TAP_VIDEO_SPOTMETER, QStringLiteral("ON"),
                                   &camera::getCurrentVideoSpot};
    else if (m == QLatin1String("PHOTO") && model != kSession)  // the Session has no photo Protune
        st.entries << camera_entry{camera::TAP_PHOTO_PROTUNE, on, &camera::getCurrentPhotoProtune};
    else
        st.entries << camera_entry{camera::TAP_MULTI_PROTUNE, on, &camera::getCurrentMultiProtune};
    // Copied into QTest rows, so each row owns its own entries.
    return st;
}

}  // namespace

// These types are data columns, so they must be metatypes for QTest::addColumn and QFETCH to
// accept them.
Q_DECLARE_METATYPE(menu_test::container_case)
Q_DECLARE_METATYPE(menu_test::option_list_case)
Q_DECLARE_METATYPE(menu_test::camera_state)

class tst_hero4_menus : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot adds rows to the test slot of the same name, and that slot reads the columns
    // by name with QFETCH.
    void containers_data();
    void containers();
    void optionLists_data();
    void optionLists();
    void modeChooserPick();
    void clickFollowsCamera();
    void switchWithoutState_data();
    void switchWithoutState();
    void olderFirmwareOrientation_data();
    void olderFirmwareOrientation();
    void deleteMenu_data();
    void deleteMenu();
    void rootDeleteWithoutCard();
    void navigationByKeysAndTouch();
    void loopingRefused();
    void popupKeepsKeys();
    void changeShownAfterPoll();
    void gallery();
};

// Pairs a menu container with a camera state. The quick settings get ten states across the three
// models and each sub-mode family; the Settings and Setup menus get two each.
void tst_hero4_menus::containers_data()
{
    QTest::addColumn<container_case>("menuCase");
    QTest::addColumn<camera_state>("state");
    // A container_case holds the row name, the factory that makes the menu and the menu's static
    // spec, which the contract checks against.
    const container_case quick{"hero4_quick_setting", &menu::make_menu<hero4_quick_setting>,
                               &hero4_quick_setting::kSpec};
    const container_case root{"hero4_setting", &menu::make_menu<hero4_setting>, &hero4_setting::kSpec};
    const container_case setup{"hero4_setup", &menu::make_menu<hero4_setup>, &hero4_setup::kSpec};
    // Each state's name becomes part of the row name, so a failure names both the menu and the
    // camera state.
    for (const camera_state& st :
         {contractState("Black Video", kBlack, "VIDEO", "Video", true),
          contractState("Silver Looping", kSilver, "VIDEO", "Looping", false),
          contractState("Black Time Lapse Video", kBlack, "VIDEO", "Time Lapse Video", true),
          contractState("Black Video + Photo", kBlack, "VIDEO", "Video + Photo", true),
          contractState("Session Video", kSession, "VIDEO", "Video", true),
          contractState("Black Continuous", kBlack, "PHOTO", "Continuous", true),
          contractState("Silver Night", kSilver, "PHOTO", "Night", false),
          contractState("Session Single", kSession, "PHOTO", "Single", true),
          contractState("Black Night Lapse", kBlack, "MULTISHOT", "Night Lapse", true),
          contractState("Session Time Lapse", kSession, "MULTISHOT", "Time Lapse", true)})
        QTest::addRow("quick settings, %s", qPrintable(st.name)) << quick << st;
    // The Settings menu is checked on a Black in Looping and on a Session in photo Single.
    QTest::newRow("Settings, Black") << root << contractState("Black", kBlack, "VIDEO", "Looping", true);
    QTest::newRow("Settings, Session") << root << contractState("Session", kSession, "PHOTO", "Single", true);
    // Setup has no Session row here; the gallery also skips Setup for the Session.
    QTest::newRow("Setup, later firmware") << setup << contractState("Black", kBlack, "VIDEO", "Video", true);
    QTest::newRow("Setup, Silver") << setup << contractState("Silver", kSilver, "VIDEO", "Video", true);
}

// The whole contract (rows, children opened once and released, toggles, pop-ups, back key) runs
// inside checkContainer.
void tst_hero4_menus::containers()
{
    QFETCH(container_case, menuCase);
    QFETCH(camera_state, state);
    checkContainer(menuCase, state);
}

// Gives every option list two rows, one on a Black and one on a Session, and gives the mode
// chooser two more. That makes 34 lists × 2 + 2 = 70 rows.
void tst_hero4_menus::optionLists_data()
{
    QTest::addColumn<option_list_case>("listCase");
    QTest::addColumn<camera_state>("state");
// Stringises the class name for the row name and takes that class's factory and kSpec, so a list's
// name, factory and spec cannot come from different classes.
#define LIST(cls)                                  \
    option_list_case                               \
    {                                              \
#cls, &menu::make_menu < cls>, &cls::kSpec \
    }
    // There are 10 video, 8 photo, 10 multishot and 6 setup lists.
    const option_list_case lists[] = {
        LIST(hero4_video_setting_res),
        LIST(hero4_video_setting_fov),
        LIST(hero4_video_setting_timelapse_interval),
        LIST(hero4_video_setting_photo_interval),
        LIST(hero4_video_setting_looping_interval),
        LIST(hero4_video_setting_protune_white_balance),
        LIST(hero4_video_setting_protune_color),
        LIST(hero4_video_setting_protune_iso_limit),
        LIST(hero4_video_setting_protune_sharpness),
        LIST(hero4_video_setting_protune_exposure),
        LIST(hero4_photo_setting_megapixels),
        LIST(hero4_photo_setting_continuous_interval),
        LIST(hero4_photo_setting_night_shutter),
        LIST(hero4_photo_setting_protune_white_balance),
        LIST(hero4_photo_setting_protune_color),
        LIST(hero4_photo_setting_protune_iso_limit),
        LIST(hero4_photo_setting_protune_sharpness),
        LIST(hero4_photo_setting_protune_exposure),
        LIST(hero4_multi_setting_megapixels),
        LIST(hero4_multi_setting_burst_rate),
        LIST(hero4_multi_setting_timelapse_interval),
        LIST(hero4_multi_setting_nightlapse_interval),
        LIST(hero4_multi_setting_nightlapse_shutter),
        LIST(hero4_multi_setting_protune_white_balance),
        LIST(hero4_multi_setting_protune_color),
        LIST(hero4_multi_setting_protune_iso_limit),
        LIST(hero4_multi_setting_protune_sharpness),
        LIST(hero4_multi_setting_protune_exposure),
        LIST(hero4_setup_upside_down),
        LIST(hero4_setup_default_mode),
        LIST(hero4_setup_default_sub_mode),
        LIST(hero4_setup_leds),
        LIST(hero4_setup_beeps),
        LIST(hero4_setup_video_format),
    };
#undef LIST
    // The Black state also reports an LED value, a default mode, a default photo sub-mode and a
    // burst rate, so those lists open on a reported value. The Session rows run without these
    // entries.
    camera_state black = contractState("Black", kBlack, "VIDEO", "Video", true);
    black.entries << camera_entry{camera::TAP_LED, QStringLiteral("4"), &camera::getCurrentLed}
                  << camera_entry{camera::TAP_DEFAULT_MODE, QStringLiteral("Photo"),
                                  &camera::getCurrentDefaultMode}
                  << camera_entry{camera::TAP_DEFAULT_PHOTO_SUBMODE, QStringLiteral("Night"),
                                  &camera::getCurrentDefaultSubMode}
                  << camera_entry{camera::TAP_MULTI_BURST_RATE, QStringLiteral("30P / 6Sec"),
                                  &camera::getCurrentMultiBurst};
    // Row names come out as, for example, "hero4_setup_leds, Black" and "hero4_setup_leds,
    // Session".
    for (const option_list_case& c : lists) {
        QTest::addRow("%s, Black", c.name) << c << black;
        QTest::addRow("%s, Session", c.name)
            << c << contractState("Session", kSession, "VIDEO", "Video", true);
    }
    // The chooser remembers each pick: the contract's run of clicks starts on
    // the first row.
    QTest::newRow("mode chooser, Black Video")
        << option_list_case{"hero4_mode_setting", &menu::make_menu<hero4_mode_setting>,
                            &hero4_mode_setting::kSpec}
        << contractState("Black", kBlack, "VIDEO", "Video", true);
    // The chooser's second row starts from a multishot sub-mode on the Session, where the first
    // starts from video on a Black.
    QTest::newRow("mode chooser, Session Burst")
        << option_list_case{"hero4_mode_setting", &menu::make_menu<hero4_mode_setting>,
                            &hero4_mode_setting::kSpec}
        << contractState("Session", kSession, "MULTISHOT", "Burst", true);
}

// The toolkit's option-list contract runs inside checkOptionListPlumbing with the fetched list and
// state.
void tst_hero4_menus::optionLists()
{
    QFETCH(option_list_case, listCase);
    QFETCH(camera_state, state);
    checkOptionListPlumbing(listCase, state);
}

// A pick in the chooser switches the camera's sub-mode, is remembered as the
// current one and starts the quick settings' wait; the next status shows
// the new sub-mode's rows and ends the wait.
void tst_hero4_menus::modeChooserPick()
{
    // Each test builds its own Bench, so queues and shared state do not carry over between tests.
    Bench bench;
    QVERIFY(bench.active);
    // The photo Single state with Protune OFF makes the quick settings open as "Photo Settings".
    QVERIFY(apply(*bench.share, state{kBlack, "PHOTO", "Single", "PHOTO", "Single", "OFF"}));
    auto* quick = openMenu<hero4_quick_setting>(bench);
    QCOMPARE(quick->menu_title()->text(), QStringLiteral("Photo Settings"));
    // On the bench, A acts on the current row, S moves down one row (wrapping, as
    // switchWithoutState checks) and D goes back.
    Bench::click(Qt::Key_A);  // row 0: Mode
    auto* chooser = qobject_cast<hero4_mode_setting*>(quick->child(hero4_quick_setting::MODE));
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(chooser->menu_title()->text(), QStringLiteral("Mode"));
    // On this first opening the chooser sits on row 0, so the two S presses below land on row 2.
    QCOMPARE(chooser->list_widget()->currentRow(), 0);
    QSignalSpy changed(chooser, &hero4_mode_setting::sig_change_hero4_mode_setting);
    Bench::click(Qt::Key_S);
    Bench::click(Qt::Key_S);
    Bench::click(Qt::Key_A);  // "Night"
    // One pick gives exactly one change signal and one queued command, in the "NAME,value" form
    // the queue records.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(bench.queue(), QStringList{"PHOTO_SUB,Night"});
    // The pick is recorded in the shared state at once, before the camera confirms it, and the
    // quick settings wait.
    QCOMPARE(bench.share->m_current_sub_mode, QStringLiteral("Night"));
    QVERIFY(bench.share->setting_changed);
    QVERIFY(quick->is_loading());
    // The chooser is released, not just hidden, so child(MODE) reads null once this is done; QTRY
    // polls up to kWaitMs.
    QTRY_VERIFY_WITH_TIMEOUT(quick->child(hero4_quick_setting::MODE) == nullptr, kWaitMs);
    // The camera reports the new sub-mode.
    QVERIFY(setByText(bench.cam(), camera::TAP_PHOTO_SUBMODE, "Night",
                      [&] { return bench.cam().getCurrentPhotoSubMode(); }));
    // A camera status clears setting_changed at once and rebuilds the rows for Night, whose second
    // row is the shutter.
    emit bench.cam().readycamstatus();
    QVERIFY(!bench.share->setting_changed);
    QCOMPARE(rowText(rowWidget(quick, 0)), QStringLiteral("Mode : Night"));
    QCOMPARE(rowText(rowWidget(quick, 1)), QStringLiteral("Shutter : 10Sec"));
    // The wait ends later than the rebuild, so it is polled rather than checked at once.
    QTRY_VERIFY_WITH_TIMEOUT(!quick->is_loading(), kWaitMs);
    // The checked row closes the chooser and sends nothing.
    A::clearQueue(bench.cam());
    quick->list_widget()->setCurrentRow(0);
    Bench::click(Qt::Key_A);
    chooser = qobject_cast<hero4_mode_setting*>(quick->child(hero4_quick_setting::MODE));
    QVERIFY(chooser);
    QSignalSpy unchanged(chooser, &hero4_mode_setting::sig_change_hero4_mode_setting);
    // The chooser reopens on row 2, the Night row picked before, instead of row 0.
    QCOMPARE(chooser->list_widget()->currentRow(), 2);
    // Clicking the row that is already checked closes the chooser without a signal, a command or a
    // wait.
    Bench::click(Qt::Key_A);
    QVERIFY(unchanged.isEmpty());
    QVERIFY(bench.queue().isEmpty());
    QVERIFY(!quick->is_loading());
    delete quick;
}

// The click acts on the rows of the camera's sub-mode at the moment of the
// click: the camera went from Burst to Night Lapse since the rows were built.
void tst_hero4_menus::clickFollowsCamera()
{
    Bench bench;
    // In Burst the quick settings' row 1 is the burst rate.
    QVERIFY(apply(*bench.share, state{kBlack, "MULTISHOT", "Burst", "MULTISHOT", "Burst", "OFF"}));
    auto* quick = openMenu<hero4_quick_setting>(bench);
    QCOMPARE(rowText(rowWidget(quick, 1)), QStringLiteral("Rate : 10P / 1Sec"));
    // The camera moves to Night Lapse, but no status is sent, so the rows still show Burst's rate.
    QVERIFY(setByText(bench.cam(), camera::TAP_MULTI_SUBMODE, "Night Lapse",
                      [&] { return bench.cam().getCurrentMultiSubMode(); }));
    // Row 1 opens the child for the camera's current sub-mode at click time (the night-lapse
    // shutter), not the burst rate the row was built for.
    quick->list_widget()->setCurrentRow(1);
    Bench::click(Qt::Key_A);
    QVERIFY(quick->child(hero4_quick_setting::MULTI_NIGHTLAPSE_SHUTTER));
    QVERIFY(!quick->child(hero4_quick_setting::MULTI_BURST_RATE));
    delete quick;
}

// Each row gives a state and the quick-settings row of a switch that has no on or off reading.
void tst_hero4_menus::switchWithoutState_data()
{
    QTest::addColumn<state>("st");
    QTest::addColumn<int>("row");
    // Photo spot meter not reported ("undefined"), and the Session's
    // sharpness reading a level.
    QTest::newRow("spot meter undefined") << state{kBlack, "PHOTO", "Single", "PHOTO", "Single", "OFF"} << 2;
    // The seventh field is the newFirmware flag, as the gallery's states show; the value list
    // makes the Session report video sharpness "Low".
    QTest::newRow("Session sharpness at a level")
        << state{kSession,
                 "VIDEO",
                 "Video",
                 "VIDEO",
                 "Video",
                 "ON",
                 true,
                 {value{camera::TAP_VIDEO_PROTUNE_SHARPNESS, &camera::getCurrentVideoSharpness, "Low"}}}
        << 8;
}

// A click on a switch with no on/off state must change nothing and must leave the list free to
// take keys.
void tst_hero4_menus::switchWithoutState()
{
    QFETCH(state, st);
    QFETCH(int, row);
    Bench bench;
    QVERIFY(apply(*bench.share, st));
    // Only the photo row needs the spot meter set to a code the camera does not list; the video
    // row gets its value from the state.
    if (st.opened_mode == QLatin1String("PHOTO"))
        A::set(bench.cam(), camera::TAP_PHOTO_SPOTMETER, 7);  // a code the camera's table lacks
    auto* quick = openMenu<hero4_quick_setting>(bench);
    // The row must be a toggle, and it shows unchecked when there is no state to show.
    auto* toggle = qobject_cast<list_toggle_item*>(rowWidget(quick, row));
    QVERIFY(toggle);
    QVERIFY(!toggle->toggle()->isChecked());
    quick->list_widget()->setCurrentRow(row);
    Bench::click(Qt::Key_A);
    // No command, no changed flag and no wait on the menu or its list: the click is dropped whole.
    QVERIFY(bench.queue().isEmpty());
    QVERIFY(!bench.share->setting_changed);
    QVERIFY(!quick->is_loading());
    QVERIFY(!quick->list_widget()->is_loading());
    // The list still takes keys.
    Bench::click(Qt::Key_S);
    // S moves down one row and wraps at the end; for example row 8 in a 9-row list would go to row
    // 0.
    QCOMPARE(quick->list_widget()->currentRow(), (row + 1) % quick->list_widget()->count());
    delete quick;
}

// Each row gives an orientation the older firmware reports, whether Setup's switch shows it as on,
// and the command the click sends.
void tst_hero4_menus::olderFirmwareOrientation_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("sent");
    // Auto and Up both read as off and send Down. Down reads as on and sends Up. An orientation
    // that is not reported sends nothing.
    QTest::newRow("Auto") << "Auto" << false << "UPSIDEDOWN,Down";
    QTest::newRow("Up") << "Up" << false << "UPSIDEDOWN,Down";
    QTest::newRow("Down") << "Down" << true << "UPSIDEDOWN,Up";
    QTest::newRow("not reported") << "X" << false << QString();
}

void tst_hero4_menus::olderFirmwareOrientation()
{
    QFETCH(QString, orientation);
    QFETCH(bool, checked);
    QFETCH(QString, sent);
    Bench bench;
    // The false at the end builds older firmware, where Setup's row 0 is the orientation switch.
    QVERIFY(apply(*bench.share, state{kBlack, "VIDEO", "Video", "VIDEO", "Video", "ON", false}));
    // "X" marks the row whose camera holds kNotReported instead of a named orientation.
    if (orientation == QLatin1String("X"))
        A::set(bench.cam(), camera::TAP_UPSIDE_DOWN, camera::kNotReported);
    else
        QVERIFY(setByText(bench.cam(), camera::TAP_UPSIDE_DOWN, orientation,
                          [&] { return bench.cam().getCurrentUpsideDown(); }));
    auto* setup = openMenu<hero4_setup>(bench);
    auto* toggle = qobject_cast<list_toggle_item*>(rowWidget(setup, 0));
    QVERIFY(toggle);
    QCOMPARE(toggle->toggle()->isChecked(), checked);
    // No row is selected first, so the click acts on row 0, the switch.
    Bench::click(Qt::Key_A);
    // The queue, the changed flag and the Setup wait all follow from whether a command is
    // expected, so one column drives the three checks.
    QCOMPARE(bench.queue(), sent.isEmpty() ? QStringList() : QStringList{sent});
    QCOMPARE(bench.share->setting_changed, !sent.isEmpty());
    QCOMPARE(setup->is_loading(), !sent.isEmpty());
    // What is sent is a request the camera takes.
    if (!sent.isEmpty())
        QVERIFY(bench.cam().getCommand(sent) != QLatin1String("X"));
    delete setup;
}

// The card column is the raw card status written to the camera: 0 in the rows with a card and 2 in
// the rows without one.
void tst_hero4_menus::deleteMenu_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("card");  // the camera's card status
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("all");
    // Every model gets both card states. Without a card, Last and All give the same no-card
    // pop-up.
    for (const QString& model : {kBlack, kSilver, kSession}) {
        QTest::addRow("%s with a card", qPrintable(model))
            << model << 0 << int(msg_popup::TYPE_DELETE_LAST_FILE) << int(msg_popup::TYPE_DELETE_ALL_FILES);
        QTest::addRow("%s without a card", qPrintable(model))
            << model << 2 << int(msg_popup::TYPE_NO_SD_CARD) << int(msg_popup::TYPE_NO_SD_CARD);
    }
}

void tst_hero4_menus::deleteMenu()
{
    QFETCH(QString, model);
    QFETCH(int, card);
    QFETCH(int, last);
    QFETCH(int, all);
    Bench bench;
    // Only the model changes between rows; the mode and sub-mode stay video Video.
    QVERIFY(apply(*bench.share, state{model, "VIDEO", "Video", "VIDEO", "Video"}));
    // The card status must be set before the menu opens so that the first click sees it.
    A::set(bench.cam(), camera::TAP_CARD_STATE, quint16(card));
    auto* del = openMenu<hero4_delete>(bench);
    QCOMPARE(del->menu_title()->text(), QStringLiteral("File Delete"));
    QCOMPARE(rowText(rowWidget(del, 0)), QStringLiteral("Last"));
    QCOMPARE(rowText(rowWidget(del, 1)), QStringLiteral("All / Format"));
    // A click on row 0 (Last) raises the pop-up for this card state.
    Bench::click(Qt::Key_A);
    QVERIFY(del->popup()->isVisible());
    QCOMPARE(del->popup()->popup_type, last);
    // A click while the pop-up is up changes only its type.
    del->slot_item_clicked(1);
    QVERIFY(del->popup()->isVisible());
    // The same pop-up stays shown with All's type, and still nothing is sent.
    QCOMPARE(del->popup()->popup_type, all);
    QVERIFY(bench.queue().isEmpty());
    // Hiding the menu hides the pop-up.
    QSignalSpy hidden(del, &hero4_delete::sig_hide_hero4_delete);
    // Closing the menu hides its pop-up and reports the hide once.
    del->close();
    QVERIFY(del->popup()->isHidden());
    QCOMPARE(hidden.count(), 1);
    delete del;
}

void tst_hero4_menus::rootDeleteWithoutCard()
{
    Bench bench;
    // The Session's Settings menu has four rows, and its row 3 is File Delete.
    QVERIFY(apply(*bench.share, state{kSession, "VIDEO", "Video", "VIDEO", "Video"}));
    // The photo and multishot sub-modes are set so the Settings menu opens on known values for
    // every mode.
    QVERIFY(setByText(bench.cam(), camera::TAP_PHOTO_SUBMODE, "Single",
                      [&] { return bench.cam().getCurrentPhotoSubMode(); }));
    QVERIFY(setByText(bench.cam(), camera::TAP_MULTI_SUBMODE, "Burst",
                      [&] { return bench.cam().getCurrentMultiSubMode(); }));
    // Card status 2 is the no-card value used in deleteMenu_data.
    A::set(bench.cam(), camera::TAP_CARD_STATE, 2);
    auto* root = openMenu<hero4_setting>(bench);
    QCOMPARE(root->list_widget()->count(), 4);
    root->list_widget()->setCurrentRow(3);
    Bench::click(Qt::Key_A);
    QVERIFY(root->popup()->isVisible());
    QCOMPARE(root->popup()->popup_type, int(msg_popup::TYPE_NO_SD_CARD));
    // With no card the delete menu is either not made or stays hidden; the pop-up takes its place.
    QVERIFY(!root->child(hero4_setting::DELETE) || root->child(hero4_setting::DELETE)->isHidden());
    // A is the pop-up's OK, and the pop-up hides after a polled wait.
    Bench::click(Qt::Key_A);  // OK
    QTRY_VERIFY_WITH_TIMEOUT(root->popup()->isHidden(), kWaitMs);
    A::set(bench.cam(), camera::TAP_CARD_STATE, 0);
    // Once the card is back, the same row opens File Delete and shows it.
    root->slot_item_clicked(3);
    QVERIFY(root->child(hero4_setting::DELETE) && root->child(hero4_setting::DELETE)->isVisible());
    delete root;
}

// Settings -> Setup -> LEDs by keys, a pick, back to Setup, then a touch on
// a row and the back keys up to the live preview.
void tst_hero4_menus::navigationByKeysAndTouch()
{
    // On a Black the Settings menu has five rows, and row 3 is Setup.
    Bench bench;
    QVERIFY(apply(*bench.share, state{kBlack, "VIDEO", "Video", "VIDEO", "Video"}));
    QVERIFY(setByText(bench.cam(), camera::TAP_PHOTO_SUBMODE, "Single",
                      [&] { return bench.cam().getCurrentPhotoSubMode(); }));
    QVERIFY(setByText(bench.cam(), camera::TAP_MULTI_SUBMODE, "Burst",
                      [&] { return bench.cam().getCurrentMultiSubMode(); }));
    auto* root = openMenu<hero4_setting>(bench);
    // The spy counts the root's hide signal, so the last back key can be checked to emit it once.
    QSignalSpy rootHidden(root, &hero4_setting::sig_hide_hero4_setting);
    QCOMPARE(root->list_widget()->count(), 5);
    for (int i = 0; i < 3; ++i)
        Bench::click(Qt::Key_S);
    QCOMPARE(root->list_widget()->currentRow(), 3);
    Bench::click(Qt::Key_A);
    // QPointer turns null when the child is deleted, so the polled waits below can see a child
    // being released.
    QPointer<table_menu> setup = root->child(hero4_setting::SETUP);
    QVERIFY(setup && setup->isVisible());
    QCOMPARE(setup->menu_title()->text(), QStringLiteral("Setup"));
    for (int i = 0; i < 3; ++i)
        Bench::click(Qt::Key_S);
    // Three S presses from row 0 reach row 3, the LEDs row, which shows 2.
    Bench::click(Qt::Key_A);  // "LEDs : 2"
    auto* setupMenu = qobject_cast<menu_container*>(setup.data());
    QPointer<table_menu> leds = setupMenu->child(hero4_setup::LEDS);
    QVERIFY(leds && leds->isVisible());
    // The LED list opens on row 1, the row of the current value 2.
    QCOMPARE(leds->list_widget()->currentRow(), 1);
    Bench::click(Qt::Key_S);
    Bench::click(Qt::Key_A);  // "4"
    // The pick sends "LED,4" and puts Setup, not the LED list, into its wait.
    QCOMPARE(bench.queue(), QStringList{"LED,4"});
    QVERIFY(setupMenu->is_loading());
    // The LED list is released after the pick, before any camera status arrives.
    QTRY_VERIFY_WITH_TIMEOUT(!leds, kWaitMs);
    QVERIFY(setByText(bench.cam(), camera::TAP_LED, "4", [&] { return bench.cam().getCurrentLed(); }));
    emit bench.cam().readycamstatus();
    // After the status Setup's row 3 shows the new value, and the selection stays on row 3.
    QCOMPARE(rowText(rowWidget(setupMenu, 3)), QStringLiteral("LEDs : 4"));
    QCOMPARE(setupMenu->list_widget()->currentRow(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!setupMenu->is_loading(), kWaitMs);
    // A touch on "Default Mode : Video".
    QListWidget* list = setupMenu->list_widget();
    // The row is scrolled into view first, so its rectangle lies inside the viewport where the tap
    // lands.
    list->scrollToItem(list->item(1));
    Bench::tap(list->viewport(), list->visualItemRect(list->item(1)).center());
    QPointer<table_menu> defaultMode = setupMenu->child(hero4_setup::DEFAULT_MODE);
    QVERIFY(defaultMode && defaultMode->isVisible());
    QCOMPARE(defaultMode->menu_title()->text(), QStringLiteral("Default Mode"));
    // Each D closes only the top menu: first Default Mode, then Setup, then the root.
    Bench::click(Qt::Key_D);
    QTRY_VERIFY_WITH_TIMEOUT(!defaultMode, kWaitMs);
    QVERIFY(setup->isVisible());
    Bench::click(Qt::Key_D);
    QTRY_VERIFY_WITH_TIMEOUT(!setup, kWaitMs);
    // Back in the root, the selection is still on Setup's row and the root takes keys again.
    QCOMPARE(root->list_widget()->currentRow(), 3);
    QVERIFY(listHasKeys(root));
    Bench::click(Qt::Key_D);
    // At the top level, back hides the root itself, which stands for going to the live preview.
    QVERIFY(root->isHidden());
    QCOMPARE(rootHidden.count(), 1);
    delete root;
}

// The Protune reset's pop-up keeps the keys over a camera status: its back
// key closes the pop-up, not the menu under it.
void tst_hero4_menus::popupKeepsKeys()
{
    Bench bench;
    // With video Protune ON the quick settings have 13 rows, and row 12 is the Protune reset.
    QVERIFY(apply(*bench.share, state{kBlack, "VIDEO", "Video", "VIDEO", "Video", "ON"}));
    QPointer<hero4_quick_setting> quick = openMenu<hero4_quick_setting>(bench);
    quick->list_widget()->setCurrentRow(12);
    Bench::click(Qt::Key_A);
    QVERIFY(quick->popup()->isVisible());
    QCOMPARE(quick->popup()->popup_type, int(msg_popup::TYPE_VIDEO_RESET));
    // A status arrives while the reset pop-up is up; keyboard focus must stay inside the pop-up.
    emit bench.cam().readycamstatus();
    QVERIFY(quick->popup()->isAncestorOf(QApplication::focusWidget()));
    // Press and release are sent apart here, unlike the click helper, so each event reaches
    // whichever widget has focus at that moment.
    Bench::press(Qt::Key_D);
    Bench::release(Qt::Key_D);
    // The QPointer shows the quick settings were not deleted by the back key.
    QVERIFY(quick);
    QVERIFY(quick->isVisible());
    QVERIFY(quick->popup()->isHidden());
    // Dismissing the reset pop-up with back sends nothing.
    QVERIFY(bench.queue().isEmpty());
    delete quick;
}

void tst_hero4_menus::loopingRefused()
{
    Bench bench;
    QVERIFY(apply(*bench.share, state{kBlack, "VIDEO", "Looping", "VIDEO", "Looping"}));
    auto* quick = openMenu<hero4_quick_setting>(bench);
    // The camera's refusal signal alone, with no click, raises the looping pop-up over the open
    // quick settings.
    emit bench.cam().sig_looping_setting_not_support();
    QVERIFY(quick->popup()->isVisible());
    QCOMPARE(quick->popup()->popup_type, int(msg_popup::TYPE_LOOPING_NOT_SUPPORTED));
    delete quick;
}

// A switch changed in the quick settings shows its new state after the
// camera's next status, which also ends the wait.
void tst_hero4_menus::changeShownAfterPoll()
{
    Bench bench;
    QVERIFY(apply(*bench.share, state{kBlack, "VIDEO", "Video", "VIDEO", "Video", "OFF"}));
    auto* quick = openMenu<hero4_quick_setting>(bench);
    // With Protune OFF there are 7 rows, and row 6 is the Protune switch.
    QCOMPARE(quick->list_widget()->count(), 7);
    quick->list_widget()->setCurrentRow(6);
    Bench::click(Qt::Key_A);  // Protune
    // The click sends "VIDEOPROTUNE,ON" and waits; the toggle is checked only after the next
    // status below.
    QCOMPARE(bench.queue(), QStringList{"VIDEOPROTUNE,ON"});
    QVERIFY(quick->is_loading());
    QVERIFY(setByText(bench.cam(), camera::TAP_VIDEO_PROTUNE, "ON",
                      [&] { return bench.cam().getCurrentVideoProtune(); }));
    emit bench.cam().readycamstatus();
    // Turning Protune on adds the 6 Protune rows (7 to 13), and the selection stays on the switch
    // at row 6.
    QCOMPARE(quick->list_widget()->count(), 13);
    QVERIFY(qobject_cast<list_toggle_item*>(rowWidget(quick, 6))->toggle()->isChecked());
    QCOMPARE(quick->list_widget()->currentRow(), 6);
    QTRY_VERIFY_WITH_TIMEOUT(!quick->is_loading(), kWaitMs);
    delete quick;
}

void tst_hero4_menus::gallery()
{
    struct shot {
        QString model;
        state st;
        const char* name;
    };
    // Every model gets the quick-settings pictures. Only the Black and the Silver also get Setup,
    // and every model gets Settings and File Delete.
    for (const QString& model : {kBlack, kSilver, kSession}) {
        // m is the model's short name used in every picture name for this model.
        const QString m = shortName(model);
        const bool session = model == kSession;
        // These six states are shared by all three models. The Session lacks the five sub-modes
        // added below, so it gets only these six.
        QList<QPair<QString, state>> quickStates{
            {"video", state{model, "VIDEO", "Video", "VIDEO", "Video", "ON"}},
            {"video-protune_off", state{model, "VIDEO", "Video", "VIDEO", "Video", "OFF"}},
            {"looping", state{model, "VIDEO", "Looping", "VIDEO", "Looping", "OFF"}},
            {"single", state{model, "PHOTO", "Single", "PHOTO", "Single", "ON"}},
            {"burst", state{model, "MULTISHOT", "Burst", "MULTISHOT", "Burst", "ON"}},
            {"timelapse", state{model, "MULTISHOT", "Time Lapse", "MULTISHOT", "Time Lapse", "OFF"}},
        };
        if (!session) {
            quickStates << qMakePair(
                               QStringLiteral("timelapse_video"),
                               state{model, "VIDEO", "Time Lapse Video", "VIDEO", "Time Lapse Video", "ON"})
                        << qMakePair(QStringLiteral("video_photo"),
                                     state{model, "VIDEO", "Video + Photo", "VIDEO", "Video + Photo", "ON"})
                        << qMakePair(QStringLiteral("continuous"),
                                     state{model, "PHOTO", "Continuous", "PHOTO", "Continuous", "OFF"})
                        << qMakePair(QStringLiteral("night"),
                                     state{model, "PHOTO", "Night", "PHOTO", "Night", "ON"})
                        << qMakePair(QStringLiteral("nightlapse"), state{model, "MULTISHOT", "Night Lapse",
                                                                         "MULTISHOT", "Night Lapse", "ON"});
        }
        for (const auto& qs : quickStates) {
            // Each state gets a fresh Bench, so a picture never shows what was left over from the
            // state before it.
            Bench bench;
            QVERIFY(apply(*bench.share, qs.second));
            auto* quick = openMenu<hero4_quick_setting>(bench);
            // The state's label is printed if the list is empty, so a failure names the state.
            QVERIFY2(quick->list_widget()->count() > 0, qPrintable(qs.first));
            QVERIFY(rowText(rowWidget(quick, 0)).startsWith(QStringLiteral("Mode : ")));
            // The mode icon must be loaded before the picture is saved.
            QVERIFY(!quick->menu_icon()->pixmap(Qt::ReturnByValue).isNull());
            save(&bench.host, QStringLiteral("hero4_quick_setting-%1-%2").arg(m, qs.first));
            // Only the "video" state also saves the mode chooser, the resolution list and, except
            // on the Session, the reset pop-up.
            if (qs.first == QLatin1String("video")) {
                quick->list_widget()->setCurrentRow(0);
                Bench::click(Qt::Key_A);
                save(&bench.host, QStringLiteral("hero4_mode_setting-%1-video").arg(m));
                Bench::click(Qt::Key_D);
                // Waiting for the chooser to be released before clicking the next row keeps a
                // leftover child out of the next picture.
                QTRY_VERIFY_WITH_TIMEOUT(!quick->child(hero4_quick_setting::MODE), kWaitMs);
                quick->list_widget()->setCurrentRow(1);
                Bench::click(Qt::Key_A);
                save(&bench.host, QStringLiteral("hero4_video_setting_res-%1").arg(m));
                Bench::click(Qt::Key_D);
                QTRY_VERIFY_WITH_TIMEOUT(!quick->child(hero4_quick_setting::VIDEO_RES), kWaitMs);
                if (!session) {
                    // Row 12 is the Protune reset, which exists only with Protune ON, as in this
                    // state.
                    quick->list_widget()->setCurrentRow(12);
                    Bench::click(Qt::Key_A);
                    QCOMPARE(quick->popup()->popup_type, int(msg_popup::TYPE_VIDEO_RESET));
                    save(&bench.host, QStringLiteral("hero4_quick_setting-%1-video-reset_protune").arg(m));
                }
            }
            delete quick;
        }
        // The Settings menu, Setup (both firmware generations), File Delete.
        for (bool newFirmware : {true, false}) {
            Bench bench;
            QVERIFY(
                apply(*bench.share, state{model, "VIDEO", "Looping", "VIDEO", "Looping", "ON", newFirmware}));
            // Every mode reports a sub-mode, so the Settings rows all show values in the picture.
            QVERIFY(setByText(bench.cam(), camera::TAP_PHOTO_SUBMODE, "Night",
                              [&] { return bench.cam().getCurrentPhotoSubMode(); }));
            QVERIFY(setByText(bench.cam(), camera::TAP_MULTI_SUBMODE, "Time Lapse",
                              [&] { return bench.cam().getCurrentMultiSubMode(); }));
            const QString fw = newFirmware ? QString() : QStringLiteral("-older_firmware");
            if (newFirmware) {
                auto* root = openMenu<hero4_setting>(bench);
                // The root has 4 rows on the Session and 5 on the other models, as in
                // rootDeleteWithoutCard and navigationByKeysAndTouch.
                QCOMPARE(root->list_widget()->count(), session ? 4 : 5);
                // Row 0 must be a two-label row item.
                auto* row = qobject_cast<list_label_item2*>(rowWidget(root, 0));
                QVERIFY(row);
                save(&bench.host, QStringLiteral("hero4_setting-%1").arg(m));
                delete root;
                auto* del = openMenu<hero4_delete>(bench);
                save(&bench.host, QStringLiteral("hero4_delete-%1").arg(m));
                // No card status is set here, and the Last click gives the delete pop-up rather
                // than the no-card one.
                Bench::click(Qt::Key_A);
                QCOMPARE(del->popup()->popup_type, int(msg_popup::TYPE_DELETE_LAST_FILE));
                save(&bench.host, QStringLiteral("hero4_delete-%1-confirm_last").arg(m));
                delete del;
            }
            if (session)
                continue;
            auto* setup = openMenu<hero4_setup>(bench);
            // Setup has seven rows on both firmware generations.
            QCOMPARE(setup->list_widget()->count(), 7);
            save(&bench.host, QStringLiteral("hero4_setup-%1%2").arg(m, fw));
            if (newFirmware) {
                // Rows 0 to 5 each open a child list. Its picture is named from the spec's child
                // at the same index, so the spec order must match the row order.
                for (int row = 0; row < 6; ++row) {
                    setup->list_widget()->setCurrentRow(row);
                    Bench::click(Qt::Key_A);
                    table_menu* list = setup->child(row);
                    QVERIFY(list && list->isVisible());
                    QVERIFY(list->list_widget()->count() > 0);
                    save(&bench.host, QLatin1String(hero4_setup::kSpec.children[std::size_t(row)].name) +
                                          QLatin1Char('-') + m);
                    Bench::click(Qt::Key_D);
                    // Each child must be released before the next row is clicked.
                    QTRY_VERIFY_WITH_TIMEOUT(!setup->child(row), kWaitMs);
                }
            }
            delete setup;
        }
    }
    // One picture checked by its colours: the video row of the Settings
    // menu shows the red video tile.
    const QImage root(kGallery + QStringLiteral("/hero4_setting-black.png"));
    QVERIFY(!root.isNull());
    bool red = false;
    // The scan stops at the first pixel on this line that matches the tile colour.
    for (int x = 40; x < 140 && !red; ++x)
        red = QColor(root.pixel(x, 113 + 44)) == QColor(0xe8, 0x45, 0x3c);
    QVERIFY(red);
}

// The test class is declared in this .cpp, so its moc output must be included at the end for
// Q_OBJECT to link.
MENU_TEST_MAIN(tst_hero4_menus)
#include "tst_hero4_menus.moc"
