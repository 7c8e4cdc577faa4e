// The HERO4 photo and multi-shot settings on screen: every list through the
// toolkit's contract, then what is their own: the remembered row, the
// change carried from an option list to the settings list and ended by the
// camera's next status, the Session's rows clicked as shown, the checked
// sharpness "Medium" that sends nothing, the night-lapse intervals that
// follow the shutter and the row shown that a click sends, the ninth burst
// rate that appears with the later firmware, hiding with a list and the
// pop-up open, and the gallery of every list for the three models.
#include "hero4_multi_setting.h"
#include "hero4_multi_setting_lists.h"
#include "hero4_photo_setting.h"
#include "hero4_photo_setting_lists.h"
#include "hero4_screen_support.h"
#include "hero4_test_support.h"
#include "menu_contract.h"
#include "msg_popup.h"

#include <QDir>
#include <QPointer>

using namespace hero4_test;

namespace {

const QString kBlack = QStringLiteral("GOPRO4 BLACK");
const QString kSilver = QStringLiteral("GOPRO4 SILVER");
const QString kSession = QStringLiteral("GOPRO4 SESSION");
// gallery() reads two of its saved pictures back from this directory at the end.
const QString kGallery = QStringLiteral(OMBRA_GALLERY_DIR);

// Lower-cases the text and turns spaces into underscores: "Night Lapse" becomes "night_lapse".
QString fileName(QString text)
{
    return text.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

// A camera state for the contract: model, the camera's mode and sub-mode,
// Protune, and further values by their text.
camera_state contractState(const char* name, const QString& model, const char* mode, const char* sub,
                           bool protune, bool newFirmware = true, QList<camera_entry> more = {})
{
    // The entries start empty and are filled below; newFirmware is kept in the state as given.
    camera_state st{name, model, QLatin1String(mode), QLatin1String(sub), {}, false, newFirmware};
    const QString m = QLatin1String(mode);
    const QString on = protune ? QStringLiteral("ON") : QStringLiteral("OFF");
    // The first entry sets the sub-mode, with the index and getter chosen by the mode text, so
    // PHOTO and MULTISHOT each use their own sub-mode value.
    st.entries << camera_entry{subModeIndex(m), QLatin1String(sub), subModeGetter(m)};
    // The Session gets no Protune entries, so a Session state carries no Protune value even when
    // protune is true.
    if (model != kSession) {
        st.entries << camera_entry{camera::TAP_PHOTO_PROTUNE, on, &camera::getCurrentPhotoProtune}
                   << camera_entry{camera::TAP_MULTI_PROTUNE, on, &camera::getCurrentMultiProtune};
    }
    // The spot meters are always set the same way: photo ON, multi-shot OFF.
    st.entries << camera_entry{camera::TAP_PHOTO_SPOTMETER, QStringLiteral("ON"),
                               &camera::getCurrentPhotoSpot}
               << camera_entry{camera::TAP_MULTI_SPOTMETER, QStringLiteral("OFF"),
                               &camera::getCurrentMultiSpot};
    // Caller-supplied values are added after the defaults above.
    st.entries += more;
    return st;
}

// Builds the night-lapse shutter entry from its text; nightInterval below does the same for the
// interval.
camera_entry nightShutter(const char* text)
{
    return camera_entry{camera::TAP_MULTI_NIGHT_SHUTTER, QLatin1String(text),
                        &camera::getCurrentMultiNightShutter};
}

camera_entry nightInterval(const char* text)
{
    return camera_entry{camera::TAP_MULTI_NIGHT_INTERVAL, QLatin1String(text),
                        &camera::getCurrentMultiNightInterval};
}

// Builds a case from a class name: LIST(hero4_photo_setting_megapixels) gives the name
// "hero4_photo_setting_megapixels", the factory make_menu<hero4_photo_setting_megapixels> and that
// class's kSpec.
#define LIST(cls)                                  \
    option_list_case                               \
    {                                              \
#cls, &menu::make_menu < cls>, &cls::kSpec \
    }

// The eight photo option lists; kMultiLists below holds the ten multi-shot ones.
const option_list_case kPhotoLists[] = {
    LIST(hero4_photo_setting_megapixels),        LIST(hero4_photo_setting_continuous_interval),
    LIST(hero4_photo_setting_night_shutter),     LIST(hero4_photo_setting_protune_white_balance),
    LIST(hero4_photo_setting_protune_color),     LIST(hero4_photo_setting_protune_iso_limit),
    LIST(hero4_photo_setting_protune_sharpness), LIST(hero4_photo_setting_protune_exposure),
};
const option_list_case kMultiLists[] = {
    LIST(hero4_multi_setting_megapixels),         LIST(hero4_multi_setting_burst_rate),
    LIST(hero4_multi_setting_timelapse_interval), LIST(hero4_multi_setting_nightlapse_interval),
    LIST(hero4_multi_setting_nightlapse_shutter), LIST(hero4_multi_setting_protune_white_balance),
    LIST(hero4_multi_setting_protune_color),      LIST(hero4_multi_setting_protune_iso_limit),
    LIST(hero4_multi_setting_protune_sharpness),  LIST(hero4_multi_setting_protune_exposure),
};
#undef LIST

}  // namespace

Q_DECLARE_METATYPE(menu_test::container_case)
Q_DECLARE_METATYPE(menu_test::option_list_case)
Q_DECLARE_METATYPE(menu_test::camera_state)

class tst_hero4_shot_menus : public QObject {
    Q_OBJECT

private slots:
    void containers_data();
    void containers();
    void optionLists_data();
    void optionLists();
    void rememberedRow();
    void changeThroughOptionList();
    void sessionClicksRowsShown_data();
    void sessionClicksRowsShown();
    void sharpnessMediumUnchanged_data();
    void sharpnessMediumUnchanged();
    void nightIntervalFollowsShutter();
    void ninthBurstRateWithFirmware();
    void hideClosesListAndPopup();
    void gallery();
};

void tst_hero4_shot_menus::containers_data()
{
    QTest::addColumn<container_case>("menuCase");
    QTest::addColumn<camera_state>("state");
    const container_case photo{"hero4_photo_setting", &menu::make_menu<hero4_photo_setting>,
                               &hero4_photo_setting::kSpec};
    const container_case multi{"hero4_multi_setting", &menu::make_menu<hero4_multi_setting>,
                               &hero4_multi_setting::kSpec};
    // Four photo states, including Protune off on the Silver and a Session state, each run through
    // the container contract.
    for (const camera_state& st : {contractState("Black Single", kBlack, "PHOTO", "Single", true),
                                   contractState("Silver Continuous", kSilver, "PHOTO", "Continuous", false),
                                   contractState("Black Night", kBlack, "PHOTO", "Night", true),
                                   contractState("Session Single", kSession, "PHOTO", "Single", true)})
        QTest::addRow("photo, %s", qPrintable(st.name)) << photo << st;
    // Five multi-shot states; the Session appears with both Burst and Time Lapse.
    for (const camera_state& st :
         {contractState("Black Burst", kBlack, "MULTISHOT", "Burst", true),
          contractState("Silver Time Lapse", kSilver, "MULTISHOT", "Time Lapse", false),
          contractState("Black Night Lapse", kBlack, "MULTISHOT", "Night Lapse", true),
          contractState("Session Burst", kSession, "MULTISHOT", "Burst", true),
          contractState("Session Time Lapse", kSession, "MULTISHOT", "Time Lapse", true)})
        QTest::addRow("multi-shot, %s", qPrintable(st.name)) << multi << st;
}

void tst_hero4_shot_menus::containers()
{
    QFETCH(container_case, menuCase);
    QFETCH(camera_state, state);
    // checkContainer runs the toolkit's contract for the settings list under the given camera
    // state.
    checkContainer(menuCase, state);
}

void tst_hero4_shot_menus::optionLists_data()
{
    QTest::addColumn<option_list_case>("listCase");
    QTest::addColumn<camera_state>("state");
    // Three states: the Black with later firmware, the 30P / 6Sec burst rate, Medium sharpness and
    // set night values; the Silver with older firmware and a 30Sec shutter; and the Session with
    // only the defaults.
    const QList<camera_state> states{
        contractState(
            "Black", kBlack, "PHOTO", "Single", true, true,
            {{camera::TAP_MULTI_BURST_RATE, QStringLiteral("30P / 6Sec"), &camera::getCurrentMultiBurst},
             {camera::TAP_MULTI_PROTUNE_SHARPNESS, QStringLiteral("Medium"),
              &camera::getCurrentMultiSharpness},
             {camera::TAP_PHOTO_PROTUNE_SHARPNESS, QStringLiteral("Medium"),
              &camera::getCurrentPhotoSharpness},
             nightShutter("10Sec"),
             nightInterval("1Min")}),
        contractState("Silver, older firmware", kSilver, "MULTISHOT", "Burst", true, false,
                      {nightShutter("30Sec"), nightInterval("Continuous")}),
        contractState("Session", kSession, "MULTISHOT", "Burst", true),
    };
    // Each state is crossed with all 18 option lists, giving 54 rows.
    for (const camera_state& st : states) {
        for (const option_list_case& c : kPhotoLists)
            QTest::addRow("%s, %s", c.name, qPrintable(st.name)) << c << st;
        for (const option_list_case& c : kMultiLists)
            QTest::addRow("%s, %s", c.name, qPrintable(st.name)) << c << st;
    }
}

void tst_hero4_shot_menus::optionLists()
{
    QFETCH(option_list_case, listCase);
    QFETCH(camera_state, state);
    // checkOptionListPlumbing runs the toolkit's contract for the option list under the given
    // camera state.
    checkOptionListPlumbing(listCase, state);
}

// The row the user moved to or clicked is current again after every
// rebuild; a show starts at row 0; the page buttons move without it.
void tst_hero4_shot_menus::rememberedRow()
{
    Bench bench;
    // The bench must be active; otherwise the key clicks below would not reach the list.
    QVERIFY(bench.active);
    QVERIFY(apply(*bench.share, state{kBlack, "PHOTO", "Single", "PHOTO", "Single", "ON"}));
    auto* list = openMenu<hero4_photo_setting>(bench);
    // Black, Single, Protune on: megapixels, spot meter and Protune toggle, then six Protune rows,
    // the last being "Reset Protune" at row 8.
    QCOMPARE(list->list_widget()->count(), 9);
    QCOMPARE(list->list_widget()->currentRow(), 0);
    // Each Key_S moves down one row, so four presses go from row 0 to row 4.
    for (int i = 0; i < 4; ++i)
        Bench::click(Qt::Key_S);
    QCOMPARE(list->list_widget()->currentRow(), 4);
    // A camera status rebuilds the rows, and the remembered row 4 is current again.
    emit bench.cam().readycamstatus();
    QCOMPARE(list->list_widget()->currentRow(), 4);
    QVERIFY(listHasKeys(list));
    // Page down moves to row 5 without remembering it, so the next status puts row 4 back.
    list->on_page_down_clicked();
    QCOMPARE(list->list_widget()->currentRow(), 5);
    emit bench.cam().readycamstatus();
    QCOMPARE(list->list_widget()->currentRow(), 4);
    // Protune off on the camera while "Reset Protune" is current: no row is.
    list->list_widget()->setCurrentRow(8);
    // Calling slot_item_changed after setCurrentRow records row 8 as the remembered row.
    list->slot_item_changed(8);
    QVERIFY(setByText(bench.cam(), camera::TAP_PHOTO_PROTUNE, "OFF",
                      [&] { return bench.cam().getCurrentPhotoProtune(); }));
    emit bench.cam().readycamstatus();
    // With Protune off only three rows remain, so the remembered row 8 is past the end and
    // currentRow is -1.
    QCOMPARE(list->list_widget()->count(), 3);
    QCOMPARE(list->list_widget()->currentRow(), -1);
    list->hide();
    // Reopening after a hide starts again at row 0, not at the remembered row.
    Bench::open(list);
    QCOMPARE(list->list_widget()->currentRow(), 0);
    delete list;
}

// Settings list -> megapixels list -> a pick: the change signal starts the
// settings list's wait before the command is queued, the option lists are
// released, and the camera's next status shows the new value and ends the
// wait.
void tst_hero4_shot_menus::changeThroughOptionList()
{
    Bench bench;
    QVERIFY(apply(*bench.share, state{kBlack, "PHOTO", "Single", "PHOTO", "Single", "OFF"}));
    auto* list = openMenu<hero4_photo_setting>(bench);
    // The settings list's title is the sub-mode's name.
    QCOMPARE(list->menu_title()->text(), QStringLiteral("Single"));
    QCOMPARE(rowText(rowWidget(list, 0)), QStringLiteral("Megapixels : 12MP / W"));
    // Key_A clicks the current row 0, which opens the megapixels option list as a child.
    Bench::click(Qt::Key_A);
    QPointer<table_menu> megapixels = list->child(hero4_photo_setting::MEGAPIXELS);
    QVERIFY(megapixels && megapixels->isVisible());
    QCOMPARE(megapixels->list_widget()->currentRow(), 0);
    // The sentinel stays in place if the change signal never fires, so the isEmpty check below
    // also proves the signal was emitted.
    QStringList queuedAtChange{QStringLiteral("not emitted")};
    connect(qobject_cast<hero4_photo_setting_megapixels*>(megapixels.data()),
            &hero4_photo_setting_megapixels::sig_change_hero4_photo_setting_megapixels, this,
            [&] { queuedAtChange = bench.queue(); });
    Bench::click(Qt::Key_S);
    // Key_S then Key_A clicks row 1, "7MP / W".
    Bench::click(Qt::Key_A);  // "7MP / W"
    // The queue was still empty when the change signal fired: the wait starts before the command
    // is queued.
    QVERIFY(queuedAtChange.isEmpty());
    QCOMPARE(bench.queue(), QStringList{"PHOTORES,7MP / W"});
    // The pick sets the shared setting_changed flag and puts both the list and its widget into
    // loading.
    QVERIFY(bench.share->setting_changed);
    QVERIFY(list->is_loading());
    QVERIFY(list->list_widget()->is_loading());
    // The QPointer becomes null once the megapixels list is deleted; this waits up to kWaitMs for
    // that release.
    QTRY_VERIFY_WITH_TIMEOUT(!megapixels, kWaitMs);
    QVERIFY(!list->child(hero4_photo_setting::MEGAPIXELS));
    // The camera now takes the new resolution, and the status below reports it.
    QVERIFY(setByText(bench.cam(), camera::TAP_PHOTO_RESOLUTION, "7MP / W",
                      [&] { return bench.cam().getCurrentPhotoRes(); }));
    emit bench.cam().readycamstatus();
    // The status clears setting_changed and rebuilds row 0 with the new value while keeping row 0
    // current.
    QVERIFY(!bench.share->setting_changed);
    QCOMPARE(rowText(rowWidget(list, 0)), QStringLiteral("Megapixels : 7MP / W"));
    QCOMPARE(list->list_widget()->currentRow(), 0);
    // Loading ends some time after the status, so it is polled rather than checked at once.
    QTRY_VERIFY_WITH_TIMEOUT(!list->is_loading(), kWaitMs);
    QVERIFY(!list->list_widget()->is_loading());
    delete list;
}

void tst_hero4_shot_menus::sessionClicksRowsShown_data()
{
    QTest::addColumn<bool>("photo");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("opened");  // by row 0
    QTest::addColumn<QString>("sent");    // by the spot meter row
    // The Session's photo list has two rows: row 0 opens megapixels, and the last, Spot Meter,
    // sends the command.
    QTest::newRow("photo, Single") << true << "Single" << QStringList{"Megapixels : 8MP / W", "Spot Meter"}
                                   << "hero4_photo_setting_megapixels"
                                   << "PHOTOSPOT,OFF";
    // A photo sub-mode the Session reports without having its settings.
    QTest::newRow("photo, Night") << true << "Night" << QStringList{"Megapixels : 8MP / W", "Spot Meter"}
                                  << "hero4_photo_setting_megapixels"
                                  << "PHOTOSPOT,OFF";
    // In Time Lapse the Session leads with Interval, so row 0 opens the time-lapse interval list.
    QTest::newRow("multi-shot, Time Lapse")
        << false << "Time Lapse" << QStringList{"Interval : 2Sec", "Megapixels : 5MP / M", "Spot Meter"}
        << "hero4_multi_setting_timelapse_interval"
        << "MULTISPOT,ON";
}

// The Session's rows are fewer than the Black's: each click acts on the row
// shown at its place, whatever the sub-mode.
void tst_hero4_shot_menus::sessionClicksRowsShown()
{
    QFETCH(bool, photo);
    QFETCH(QString, subMode);
    QFETCH(QStringList, rows);
    QFETCH(QString, opened);
    QFETCH(QString, sent);
    Bench bench;
    const char* mode = photo ? "PHOTO" : "MULTISHOT";
    const char* first = photo ? "Single" : "Burst";
    // The state starts in the mode's first sub-mode; the wanted sub-mode is then set on the camera
    // by setByText.
    QVERIFY(apply(*bench.share, state{kSession, mode, first, mode, first}));
    QString (camera::*getter)() const =
        photo ? &camera::getCurrentPhotoSubMode : &camera::getCurrentMultiSubMode;
    QVERIFY(setByText(bench.cam(), photo ? camera::TAP_PHOTO_SUBMODE : camera::TAP_MULTI_SUBMODE, subMode,
                      [&] { return (bench.cam().*getter)(); }));
    // The static_cast gives both branches of the conditional the common menu_container* type.
    menu_container* list = photo ? static_cast<menu_container*>(openMenu<hero4_photo_setting>(bench))
                                 : openMenu<hero4_multi_setting>(bench);
    QStringList shown;
    for (int r = 0; r < list->list_widget()->count(); ++r)
        shown << rowText(rowWidget(list, r));
    QCOMPARE(shown, rows);
    Bench::click(Qt::Key_A);
    // findChild matches the option list by the name given in the opened column.
    QPointer<table_menu> child = list->findChild<table_menu*>(opened);
    QVERIFY(child && child->isVisible());
    // Key_D closes the option list, and the QPointer waits for its deletion.
    Bench::click(Qt::Key_D);
    QTRY_VERIFY_WITH_TIMEOUT(!child, kWaitMs);
    // The last row is always Spot Meter here, and its click must queue exactly the sent command.
    list->list_widget()->setCurrentRow(rows.size() - 1);
    Bench::click(Qt::Key_A);
    QCOMPARE(bench.queue(), QStringList{sent});
    // The toggle click opens no option list, so no table_menu child remains.
    QVERIFY(list->findChildren<table_menu*>().isEmpty());
    delete list;
}

void tst_hero4_shot_menus::sharpnessMediumUnchanged_data()
{
    QTest::addColumn<bool>("photo");
    QTest::addRow("photo") << true;
    QTest::addRow("multi-shot") << false;
}

// The camera at "Medium": that row is checked and a click on it sends
// nothing and waits for nothing; "Low" sends "Low", and "Medium" from
// "High" sends "M".
void tst_hero4_shot_menus::sharpnessMediumUnchanged()
{
    QFETCH(bool, photo);
    Bench bench;
    const int index = photo ? camera::TAP_PHOTO_PROTUNE_SHARPNESS : camera::TAP_MULTI_PROTUNE_SHARPNESS;
    QString (camera::*getter)() const =
        photo ? &camera::getCurrentPhotoSharpness : &camera::getCurrentMultiSharpness;
    const QString keyword = photo ? QStringLiteral("PHOTOSHARPNESS") : QStringLiteral("MULTISHARPNESS");
    QVERIFY(apply(*bench.share, state{kBlack, "PHOTO", "Single", "PHOTO", "Single", "ON"}));
    // A fresh list is built for each step, so each step's checked row comes from that step's
    // camera value.
    auto make = [&]() -> table_menu* {
        table_menu* list = photo ? static_cast<table_menu*>(new hero4_photo_setting_protune_sharpness(
                                       &bench.host, bench.share.get()))
                                 : new hero4_multi_setting_protune_sharpness(&bench.host, bench.share.get());
        Bench::open(list);
        return list;
    };
    // camera is the sharpness the camera reports, row is the row clicked, and sent is the queued
    // value, or null when nothing is queued.
    struct step {
        const char* camera;
        int row;
        const char* sent;
    };
    // Row 1 is Medium and row 2 is Low: clicking the checked Medium sends nothing, Low sends
    // "Low", and Medium from High sends "M", e.g. "PHOTOSHARPNESS,M" for photo.
    for (const step& st : {step{"Medium", 1, nullptr}, step{"Medium", 2, "Low"}, step{"High", 1, "M"}}) {
        QVERIFY(
            setByText(bench.cam(), index, QLatin1String(st.camera), [&] { return (bench.cam().*getter)(); }));
        // Clearing the queue per step leaves only this step's command to compare.
        A::clearQueue(bench.cam());
        // The flag is preset true, so a click that sends nothing must clear it and start no wait.
        bench.share->setting_changed = true;  // left from an earlier change
        table_menu* list = make();
        auto* radio = qobject_cast<list_radio_item*>(rowWidget(list, 1));
        QVERIFY(radio);
        QCOMPARE(radio->radio()->isChecked(), QLatin1String(st.camera) == QLatin1String("Medium"));
        QSignalSpy changed(list, &table_menu::sig_menu_changed);
        list->list_widget()->setCurrentRow(st.row);
        Bench::click(Qt::Key_A);
        // Every click hides the list, whether or not it sends anything.
        QVERIFY(list->isHidden());
        QCOMPARE(changed.count(), st.sent ? 1 : 0);
        QCOMPARE(bench.share->setting_changed, st.sent != nullptr);
        QCOMPARE(bench.queue(),
                 st.sent ? QStringList{keyword + QLatin1Char(',') + QLatin1String(st.sent)} : QStringList());
        delete list;
    }
}

// The intervals offered follow the shutter at every camera status, and a
// click sends the row shown: "Continuous" sends "CONTINUOUS".
void tst_hero4_shot_menus::nightIntervalFollowsShutter()
{
    Bench bench;
    // The night interval starts at 4Sec, which is row 1 of the twelve rows offered under the
    // default shutter.
    QVERIFY(apply(*bench.share, state{kBlack,
                                      "MULTISHOT",
                                      "Night Lapse",
                                      "MULTISHOT",
                                      "Night Lapse",
                                      "ON",
                                      true,
                                      {value{camera::TAP_MULTI_NIGHT_INTERVAL,
                                             &camera::getCurrentMultiNightInterval, "4Sec"}}}));
    auto* list = openMenu<hero4_multi_setting_nightlapse_interval>(bench);
    QCOMPARE(list->list_widget()->count(), 12);
    QCOMPARE(list->list_widget()->currentRow(), 1);
    // The camera's shutter goes to 20Sec: the next status leaves seven rows,
    // none of them the camera's interval.
    QVERIFY(setByText(bench.cam(), camera::TAP_MULTI_NIGHT_SHUTTER, "20Sec",
                      [&] { return bench.cam().getCurrentMultiNightShutter(); }));
    // After the 20Sec shutter the status rebuilds the list with seven rows; 4Sec is not among
    // them, so no radio is checked.
    emit bench.cam().readycamstatus();
    QStringList shown;
    for (int r = 0; r < list->list_widget()->count(); ++r)
        shown << rowText(rowWidget(list, r));
    QCOMPARE(shown, (QStringList{"Continuous", "30Sec", "1Min", "2Min", "5Min", "30Min", "60Min"}));
    for (int r = 0; r < list->list_widget()->count(); ++r)
        QVERIFY(!qobject_cast<list_radio_item*>(rowWidget(list, r))->radio()->isChecked());
    // The shutter changes once more without a status: the click still
    // sends the row shown.
    QVERIFY(setByText(bench.cam(), camera::TAP_MULTI_NIGHT_SHUTTER, "Auto",
                      [&] { return bench.cam().getCurrentMultiNightShutter(); }));
    // The shutter is now Auto but no status has arrived, so row 1 is still "30Sec" as shown, and
    // that is what is sent.
    list->list_widget()->setCurrentRow(1);
    Bench::click(Qt::Key_A);
    QCOMPARE(bench.queue(), QStringList{"MULTIINTERVAL,30Sec"});
    delete list;
    A::clearQueue(bench.cam());
    // A new list built after the shutter becomes Auto offers twelve rows again, and row 0,
    // "Continuous", sends the upper-case "CONTINUOUS".
    list = openMenu<hero4_multi_setting_nightlapse_interval>(bench);
    QCOMPARE(list->list_widget()->count(), 12);
    list->list_widget()->setCurrentRow(0);
    Bench::click(Qt::Key_A);
    QCOMPARE(bench.queue(), QStringList{"MULTIINTERVAL,CONTINUOUS"});
    // The camera must accept the upper-case form as a command, not answer with "X".
    QVERIFY(bench.cam().getCommand(QStringLiteral("MULTIINTERVAL,CONTINUOUS")) != QLatin1String("X"));
    delete list;
}

// The later firmware's "30P / 6Sec" appears at the next status while the
// list is shown; a click on it sends it.
void tst_hero4_shot_menus::ninthBurstRateWithFirmware()
{
    Bench bench;
    // Silver with older firmware: eight burst rates, ending at "30P / 3Sec".
    QVERIFY(apply(*bench.share, state{kSilver, "MULTISHOT", "Burst", "MULTISHOT", "Burst", "ON", false}));
    auto* list = openMenu<hero4_multi_setting_burst_rate>(bench);
    QCOMPARE(list->list_widget()->count(), 8);
    QCOMPARE(rowText(rowWidget(list, 7)), QStringLiteral("30P / 3Sec"));
    // The firmware flag is changed on the camera directly; the status then adds a ninth rate.
    bench.cam().m_hero4_fw_new = true;
    emit bench.cam().readycamstatus();
    QCOMPARE(list->list_widget()->count(), 9);
    QCOMPARE(rowText(rowWidget(list, 8)), QStringLiteral("30P / 6Sec"));
    // The rebuild keeps the camera's rate current at row 2 rather than the new row.
    QCOMPARE(list->list_widget()->currentRow(), 2);  // "10P / 1Sec", the camera's
    list->list_widget()->setCurrentRow(8);
    Bench::click(Qt::Key_A);
    QCOMPARE(bench.queue(), QStringList{"MULTIBURST,30P / 6Sec"});
    delete list;
}

// Hiding the settings list hides its open option list and its pop-up,
// releases the option lists and reports its end once.
void tst_hero4_shot_menus::hideClosesListAndPopup()
{
    Bench bench;
    QVERIFY(apply(*bench.share, state{kBlack, "MULTISHOT", "Night Lapse", "MULTISHOT", "Night Lapse", "ON"}));
    auto* list = openMenu<hero4_multi_setting>(bench);
    QCOMPARE(list->menu_title()->text(), QStringLiteral("Night Lapse"));
    // Night Lapse with Protune on shows eleven rows; the last, row 10, opens the multi-shot reset
    // pop-up.
    QCOMPARE(list->list_widget()->count(), 11);
    list->slot_item_clicked(10);
    QVERIFY(list->popup()->isVisible());
    QCOMPARE(list->popup()->popup_type, int(msg_popup::TYPE_MULTI_RESET));
    // Row 1 is the night-lapse interval, which opens its option list while the pop-up is still
    // visible.
    list->slot_item_clicked(1);
    QPointer<table_menu> interval = list->child(hero4_multi_setting::NIGHTLAPSE_INTERVAL);
    QVERIFY(interval && interval->isVisible());
    QSignalSpy hidden(list, &hero4_multi_setting::sig_hide_hero4_multi_setting);
    list->hide();
    // The interval list may already be deleted at this point; if it still exists, it must be
    // hidden.
    QVERIFY(!interval || interval->isHidden());
    QVERIFY(list->popup()->isHidden());
    // The hide signal fires exactly once, and hiding queues no command.
    QCOMPARE(hidden.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!interval, kWaitMs);
    QVERIFY(!list->child(hero4_multi_setting::NIGHTLAPSE_INTERVAL));
    QVERIFY(bench.queue().isEmpty());
    delete list;
}

void tst_hero4_shot_menus::gallery()
{
    for (const QString& model : {kBlack, kSilver, kSession}) {
        // m is the model's part of every saved picture name.
        const QString m = shortName(model);
        const bool session = model == kSession;
        // The settings lists in every sub-mode, Protune on, and one off.
        struct sub {
            const char* mode;
            const char* name;
            const char* protune;
        };
        // Each photo and multi-shot sub-mode with Protune on, plus Single and Burst with it off.
        const sub subs[] = {
            {"PHOTO", "Single", "ON"},         {"PHOTO", "Single", "OFF"},
            {"PHOTO", "Continuous", "ON"},     {"PHOTO", "Night", "ON"},
            {"MULTISHOT", "Burst", "ON"},      {"MULTISHOT", "Burst", "OFF"},
            {"MULTISHOT", "Time Lapse", "ON"}, {"MULTISHOT", "Night Lapse", "ON"},
        };
        for (const sub& s : subs) {
            // A new bench per picture, so one picture's state cannot carry into the next.
            Bench bench;
            QVERIFY(apply(*bench.share, state{model, s.mode, s.name, s.mode, s.name, s.protune}));
            const bool photo = QLatin1String(s.mode) == QLatin1String("PHOTO");
            menu_container* list = photo ? static_cast<menu_container*>(openMenu<hero4_photo_setting>(bench))
                                         : openMenu<hero4_multi_setting>(bench);
            QCOMPARE(list->menu_title()->text(), QLatin1String(s.name));
            QVERIFY(!list->menu_icon()->pixmap(Qt::ReturnByValue).isNull());
            // Only the Session in Night Lapse is expected to show no rows.
            const bool empty = session && QLatin1String(s.name) == QLatin1String("Night Lapse");
            QCOMPARE(list->list_widget()->count() == 0, empty);
            // The "-protune_off" suffix is added only for the Black and Silver; the Session's
            // Protune-off pictures take the same name as its Protune-on ones.
            const QString protune = QLatin1String(s.protune) == QLatin1String("OFF") && !session
                                        ? QStringLiteral("-protune_off")
                                        : QString();
            // E.g. the Black in Time Lapse saves "hero4_multi_setting-<m>-time_lapse", with m from
            // shortName.
            save(&bench.host, QStringLiteral("%1-%2-%3%4")
                                  .arg(QLatin1String(photo ? "hero4_photo_setting" : "hero4_multi_setting"),
                                       m, fileName(QLatin1String(s.name)), protune));
            // For the Black and Silver in Single or Burst with Protune on, the last row is clicked
            // to open the reset pop-up, and that picture is saved too.
            if (!session && QLatin1String(s.protune) == QLatin1String("ON") &&
                QLatin1String(s.name) == QLatin1String(photo ? "Single" : "Burst")) {
                list->slot_item_clicked(list->list_widget()->count() - 1);
                QCOMPARE(list->popup()->popup_type,
                         int(photo ? msg_popup::TYPE_PHOTO_RESET : msg_popup::TYPE_MULTI_RESET));
                save(&bench.host,
                     QStringLiteral("%1-%2-reset_protune")
                         .arg(QLatin1String(photo ? "hero4_photo_setting" : "hero4_multi_setting"), m));
            }
            delete list;
        }
        // Every option list over its settings list's sub-mode; the rows
        // shown are those its table offers there.
        QList<QPair<option_list_case, state>> lists;
        for (const option_list_case& c : kPhotoLists)
            lists << qMakePair(c, state{model, "PHOTO", "Single", "PHOTO", "Single", "ON"});
        for (const option_list_case& c : kMultiLists)
            lists << qMakePair(c, state{model, "MULTISHOT", "Night Lapse", "MULTISHOT", "Night Lapse", "ON"});
        for (const auto& entry : lists) {
            const option_list_case& c = entry.first;
            Bench bench;
            QVERIFY(apply(*bench.share, entry.second));
            table_menu* list = c.make(&bench.host, bench.share.get());
            Bench::open(list);
            // The row count on screen must equal what build_options offers for the same camera
            // values.
            QCOMPARE(list->list_widget()->count(),
                     menu::build_options(*c.spec, menu::snapshot::of(*bench.share)).size());
            save(&bench.host, QStringLiteral("%1-%2").arg(QLatin1String(c.name), m));
            delete list;
        }
    }
    // The night-lapse intervals under a long shutter.
    {
        Bench bench;
        QVERIFY(apply(
            *bench.share,
            state{kBlack,
                  "MULTISHOT",
                  "Night Lapse",
                  "MULTISHOT",
                  "Night Lapse",
                  "ON",
                  true,
                  {value{camera::TAP_MULTI_NIGHT_SHUTTER, &camera::getCurrentMultiNightShutter, "30Sec"},
                   value{camera::TAP_MULTI_NIGHT_INTERVAL, &camera::getCurrentMultiNightInterval, "2Min"}}}));
        auto* list = openMenu<hero4_multi_setting_nightlapse_interval>(bench);
        // With a 30Sec shutter only six intervals are offered.
        QCOMPARE(list->list_widget()->count(), 6);
        save(&bench.host, QStringLiteral("hero4_multi_setting_nightlapse_interval-black-shutter_30sec"));
        delete list;
    }
    // The pictures differ where the rows differ: the Black's megapixels
    // list has four rows, the Session's two.
    const QImage black(kGallery + QStringLiteral("/hero4_photo_setting_megapixels-black.png"));
    const QImage session(kGallery + QStringLiteral("/hero4_photo_setting_megapixels-session.png"));
    QVERIFY(!black.isNull() && !session.isNull());
    QCOMPARE(black.size(), QSize(720, 480));
    QVERIFY(black != session);
}

MENU_TEST_MAIN(tst_hero4_shot_menus)
#include "tst_hero4_shot_menus.moc"
