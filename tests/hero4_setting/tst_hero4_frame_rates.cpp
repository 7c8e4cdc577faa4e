// The HERO4 frame-rate list: the rate table against the hand-written lines
// of every model, sub-mode, resolution, format, firmware generation and
// Protune (with each row's click and checked row); the list on screen with
// its marks and checked row; the click's command resolved against the
// camera's state of the moment; the keys; the debug lines; and the gallery
// of each model in NTSC and PAL.
#include "gallery_support.h"
#include "hero4_frame_rate_cases.h"
#include "hero4_frame_rate_table.h"
#include "hero4_test_support.h"
#include "hero4_video_fps_list.h"
#include "list_radio_item.h"
#include "menu_contract.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>

using namespace hero4_test;
using hero4_rates::check_mode;

namespace {

// Where the gallery test writes its images; the directory comes from a build-time macro.
const QString kGallery = QStringLiteral(OMBRA_GALLERY_DIR);

// The camera's state as the list reads it.
struct fps_state {
    QString model;
    QString sub_mode;  // the video sub-mode
    QString resolution;
    QString format;
    QString fps;  // the current rate
    bool new_firmware = true;
    QString protune = QStringLiteral("OFF");
    QString mode = QStringLiteral("VIDEO");  // the camera's mode
};

// Writes the base state through apply, then the sub-mode, resolution, format and rate by text, in
// that order. The && chain stops at the first failure and returns false. The fifth field of state
// gets the sub-mode only when the mode is VIDEO and the sub-mode is known; otherwise it gets an
// empty string.
bool put(sharing& share, const fps_state& f)
{
    camera& c = *share.cam;
    const bool liveSubMode = f.mode == QLatin1String("VIDEO") && f.sub_mode != QLatin1String("X");
    if (!apply(share, state{f.model, QStringLiteral("VIDEO"), f.sub_mode, f.mode,
                            liveSubMode ? f.sub_mode : QString(), f.protune, f.new_firmware}))
        return false;
    // Each setByText pairs a tap id and its text with the camera getter for that same setting.
    return setByText(c, camera::TAP_VIDEO_SUBMODE, f.sub_mode, [&c] { return c.getCurrentVideoSubMode(); }) &&
           setByText(c, camera::TAP_VIDEO_RESOLUTION, f.resolution,
                     [&c] { return c.getCurrentVideoRes(); }) &&
           setByText(c, camera::TAP_VIDEO_FORMAT, f.format, [&c] { return c.getCurrentCvbs(); }) &&
           setByText(c, camera::TAP_VIDEO_FPS, f.fps, [&c] { return c.getCurrentVideoFps(); });
}

// The text of each row, top to bottom, including any " (X)" mark.
QStringList labels(menu_dialog* menu)
{
    QStringList out;
    for (int r = 0; r < menu->list_widget()->count(); ++r)
        out << rowText(rowWidget(menu, r));
    return out;
}

// The rows whose radio is checked.
QList<int> checkedRows(menu_dialog* menu)
{
    QList<int> out;
    for (int r = 0; r < menu->list_widget()->count(); ++r) {
        // A row whose widget is not a list_radio_item gives null from qobject_cast and is skipped.
        auto* row = qobject_cast<list_radio_item*>(rowWidget(menu, r));
        if (row && row->radio()->isChecked())
            out << r;
    }
    return out;
}

hero4_video_setting_fps* openList(Bench& bench)
{
    // The list is parented to the bench host and reads the shared camera; callers delete it
    // themselves.
    auto* list = new hero4_video_setting_fps(&bench.host, bench.share.get());
    Bench::open(list);
    return list;
}

}  // namespace

// Lets fps_state be a data column and be read with QFETCH.
Q_DECLARE_METATYPE(fps_state)

class tst_hero4_frame_rates : public QObject {
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void rows_data();
    void rows();
    void otherModels_data();
    void otherModels();
    void statusRebuilds();
    void click_data();
    void click();
    void clickFollowsCamera();
    void keys();
    void recording();
    void gallery();
};

// ---- the table, without a widget ------------------------------------------------

void tst_hero4_frame_rates::table_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("newFirmware");
    QTest::addColumn<bool>("protune");
    hero4_rate_cases::forEachState([](const QString& model, const QString& subMode, const QString& resolution,
                                      const QString& format, bool newFirmware, bool protune) {
        QTest::addRow("%s, %s, %s, %s, %s, Protune %s", qPrintable(model), qPrintable(subMode),
                      qPrintable(resolution), qPrintable(format), newFirmware ? "newer" : "older",
                      protune ? "ON" : "OFF")
            << model << subMode << resolution << format << newFirmware << protune;
    });
}

// Checks the rate table alone against the hand-written case: the rates in order, then for a
// non-empty list the check mode, the rate each row sends and the row checked for a reported rate.
void tst_hero4_frame_rates::table()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, resolution);
    QFETCH(QString, format);
    QFETCH(bool, newFirmware);
    QFETCH(bool, protune);
    const hero4_rate_cases::expected want =
        hero4_rate_cases::lookup(model, subMode, resolution, format, newFirmware, protune);
    hero4_rates::rate_key key;
    key.model = modelFromText(model);
    QVERIFY(key.model);
    key.video_sub_mode = subMode;
    key.resolution = resolution;
    key.format = format;
    key.new_firmware = newFirmware;
    key.protune = protune ? QStringLiteral("ON") : QStringLiteral("OFF");
    const hero4_rates::rate_list list = hero4_rates::frame_rates(key, Program::RemoteUiA);
    QCOMPARE(list.rates, want.rates);
    // An empty list has no rows, so there is no check mode, click or checked row to compare.
    if (list.empty())
        return;
    QCOMPARE(list.check == check_mode::always_first, want.always_first);
    // The click: every row stands for the rate it shows; a one-row list
    // that is checked whatever the camera reports sends its rate from any row.
    for (int row = -1; row <= 7; ++row) {
        const QString rate = want.always_first                     ? want.rates.first()
                             : row >= 0 && row < want.rates.size() ? want.rates[row]
                                                                   : QString();
        QCOMPARE(list.rate_at(row), rate);
    }
    // The checked row.
    for (const QString& current : want.rates + QStringList{"undefined", "12.5", ""})
        QCOMPARE(list.checked_row(current), want.always_first ? 0 : int(want.rates.indexOf(current)));
}

// ---- the list on screen ----------------------------------------------------------

void tst_hero4_frame_rates::rows_data()
{
    // checked is the single row whose radio should be on, or -1 for none; the same value is
    // expected as the list's current row.
    QTest::addColumn<fps_state>("st");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("checked");  // -1: none
    const QString black = QStringLiteral("GOPRO4 BLACK");
    const QString silver = QStringLiteral("GOPRO4 SILVER");
    const QString session = QStringLiteral("GOPRO4 SESSION");
    QTest::newRow("Black 720 NTSC, older firmware, at 60")
        << fps_state{black, "Video", "720", "NTSC", "60", false} << QStringList{"120 (X)", "60", "30"} << 1;
    QTest::newRow("the marked row is checked at its rate")
        << fps_state{black, "Video", "720", "NTSC", "120", false} << QStringList{"120 (X)", "60", "30"} << 0;
    // The same Black 720 state as the row above it, but in PHOTO mode, shows no " (X)" mark.
    QTest::newRow("no mark outside the video mode")
        << fps_state{black, "Video", "720", "NTSC", "60", false, "OFF", "PHOTO"}
        << QStringList{"120", "60", "30"} << 1;
    QTest::newRow("Black 720 PAL, newer firmware, at 25")
        << fps_state{black, "Video", "720", "PAL", "25"} << QStringList{"240 (X)", "120 (X)", "50", "25"}
        << 3;
    QTest::newRow("Black 1080 PAL at 60: nothing checked")
        << fps_state{black, "Video", "1080", "PAL", "60"}
        << QStringList{"120 (X)", "90 (X)", "50", "48", "25", "24"} << -1;
    // With no format, the 4K S list is the one-row {"24"} and checks it at rate 30. The Session
    // 960 NTSC row below shows that a one-row list can also check nothing.
    QTest::newRow("Black 4K S without a format")
        << fps_state{black, "Video", "4K S", "X", "30"} << QStringList{"24"} << 0;
    QTest::newRow("Black 4K without a format")
        << fps_state{black, "Video", "4K", "X", "30"} << QStringList{} << -1;
    QTest::newRow("Black 1080 PAL, rate unknown")
        << fps_state{black, "Video", "1080", "PAL", "undefined"}
        << QStringList{"120 (X)", "90 (X)", "50", "48", "25", "24"} << -1;
    QTest::newRow("Black 2.7K S PAL, rate unknown")
        << fps_state{black, "Video", "2.7K S", "PAL", "undefined"} << QStringList{"25"} << 0;
    QTest::newRow("Black Time Lapse Video")
        << fps_state{black, "Time Lapse Video", "1080", "NTSC", "30"} << QStringList{} << -1;
    QTest::newRow("Black sub-mode unknown")
        << fps_state{black, "X", "1080", "NTSC", "30"} << QStringList{} << -1;
    QTest::newRow("Black Video + Photo 1440")
        << fps_state{black, "Video + Photo", "1440", "PAL", "48"} << QStringList{"24"} << 0;
    QTest::newRow("Black Looping 1080 S NTSC at 80") << fps_state{black, "Looping", "1080 S", "NTSC", "80"}
                                                     << QStringList{"80 (X)", "60", "48", "30", "24"} << 0;
    QTest::newRow("Silver 1080 NTSC at 48")
        << fps_state{silver, "Video", "1080", "NTSC", "48"} << QStringList{"60", "48", "30", "24"} << 1;
    QTest::newRow("Silver 720 NTSC") << fps_state{silver, "Video", "720", "NTSC", "30"}
                                     << QStringList{"120 (X)", "60", "30"} << 2;
    QTest::newRow("Silver Looping 4K PAL at 15")
        << fps_state{silver, "Looping", "4K", "PAL", "15"} << QStringList{"12.5"} << 0;
    QTest::newRow("Silver WVGA without a format")
        << fps_state{silver, "Video", "WVGA", "X", "undefined"} << QStringList{"240 (X)"} << 0;
    QTest::newRow("Silver 2.7K S") << fps_state{silver, "Video", "2.7K S", "NTSC", "30"} << QStringList{}
                                   << -1;
    // The one row is 60 and the camera reports 30, so nothing is checked.
    QTest::newRow("Session 960 NTSC, Protune on, at 30")
        << fps_state{session, "Video", "960", "NTSC", "30", true, "ON"} << QStringList{"60"} << -1;
    QTest::newRow("Session 960 PAL, Protune on, at 50")
        << fps_state{session, "Video", "960", "PAL", "50", true, "ON"} << QStringList{"50"} << 0;
    QTest::newRow("Session Looping 960 PAL, Protune on")
        << fps_state{session, "Looping", "960", "PAL", "25", true, "ON"} << QStringList{"50", "25"} << 1;
    QTest::newRow("Session 720 PAL at 25: never marked")
        << fps_state{session, "Video", "720", "PAL", "25"} << QStringList{"100", "50", "25"} << 2;
    QTest::newRow("Session 1440 NTSC at 25")
        << fps_state{session, "Video", "1440", "NTSC", "25"} << QStringList{"30"} << -1;
    QTest::newRow("Session WVGA without a format")
        << fps_state{session, "Video", "WVGA", "X", "undefined"} << QStringList{"120"} << 0;
    QTest::newRow("Session 4K") << fps_state{session, "Video", "4K", "NTSC", "30"} << QStringList{} << -1;
}

// Opens the list on the given state and compares its object name, labels, checked row, current
// row, the 540 by 88 size of every row and its key handling.
void tst_hero4_frame_rates::rows()
{
    QFETCH(fps_state, st);
    QFETCH(QStringList, shown);
    QFETCH(int, checked);
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY(put(*bench.share, st));
    auto* list = openList(bench);
    QCOMPARE(list->objectName(), QStringLiteral("hero4_video_setting_fps"));
    QCOMPARE(labels(list), shown);
    QCOMPARE(checkedRows(list), checked >= 0 ? QList<int>{checked} : QList<int>{});
    // The camera's rate is the current row; without it no row is.
    QCOMPARE(list->list_widget()->currentRow(), checked);
    for (int r = 0; r < list->list_widget()->count(); ++r)
        QCOMPARE(list->list_widget()->item(r)->sizeHint(), QSize(540, 88));
    QVERIFY(listHasKeys(list));
    // Without the camera's rate the shutter on the list as shown sends
    // nothing.
    if (checked < 0) {
        A::clearQueue(bench.cam());
        Bench::click(Qt::Key_A);
        QVERIFY(list->isHidden());
        QCOMPARE(A::queue(bench.cam()), QStringList{});
    }
    delete list;
}

void tst_hero4_frame_rates::otherModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("no camera") << QString();
    QTest::newRow("HERO3 Black") << QStringLiteral("GOPRO3 BLACK");
}

// With no camera, or with a HERO3, the list is empty yet keeps its title, icon and keys; a click
// on row 0 queues nothing and hides the list once.
void tst_hero4_frame_rates::otherModels()
{
    QFETCH(QString, model);
    Bench bench;
    QVERIFY(bench.setCamera(model, QStringLiteral("VIDEO")));
    auto* list = openList(bench);
    QCOMPARE(list->list_widget()->count(), 0);
    QCOMPARE(list->menu_title()->text(), QStringLiteral("Frame Per Second"));
    QVERIFY(!list->menu_icon()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(listHasKeys(list));
    // A click sends nothing and closes.
    QSignalSpy hidden(list, &hero4_video_setting_fps::sig_hide_hero4_video_setting_fps);
    list->slot_item_clicked(0);
    QVERIFY(bench.queue().isEmpty());
    QCOMPARE(hidden.count(), 1);
    delete list;
}

// A status from the camera while the list is active rebuilds it: the rate goes from 60 to 30, and
// the check and current row move from row 2 to row 4.
void tst_hero4_frame_rates::statusRebuilds()
{
    Bench bench;
    QVERIFY(put(*bench.share, fps_state{"GOPRO4 BLACK", "Video", "1080", "NTSC", "60"}));
    auto* list = openList(bench);
    QCOMPARE(checkedRows(list), QList<int>{2});
    camera& c = bench.cam();
    QVERIFY(setByText(c, camera::TAP_VIDEO_FPS, "30", [&c] { return c.getCurrentVideoFps(); }));
    emit c.readycamstatus();
    QCOMPARE(checkedRows(list), QList<int>{4});
    QCOMPARE(list->list_widget()->currentRow(), 4);
    // Another window active: the list stays as it is.
    QWidget other;
    other.resize(100, 100);
    QVERIFY(Bench::open(&other));
    QVERIFY(!list->isActiveWindow());
    QVERIFY(setByText(c, camera::TAP_VIDEO_RESOLUTION, "720", [&c] { return c.getCurrentVideoRes(); }));
    emit c.readycamstatus();
    QCOMPARE(labels(list), (QStringList{"120 (X)", "90 (X)", "60", "48", "30", "24"}));
    QCOMPARE(checkedRows(list), QList<int>{4});
    delete list;
}

// ---- the click ----------------------------------------------------------------------

void tst_hero4_frame_rates::click_data()
{
    QTest::addColumn<fps_state>("st");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("sent");  // empty: nothing
    const QString black = QStringLiteral("GOPRO4 BLACK");
    const QString silver = QStringLiteral("GOPRO4 SILVER");
    const QString session = QStringLiteral("GOPRO4 SESSION");
    // Black 1080 NTSC shows 120 (X), 90 (X), 60, 48, 30, 24. Row 1 sends 90, row 2 is the current
    // 60 and sends nothing, and row 6 lies past the six rows.
    const fps_state black1080{black, "Video", "1080", "NTSC", "60"};
    QTest::newRow("Black 1080, row 1") << black1080 << 1 << "VIDEOFPS,90";
    QTest::newRow("Black 1080, the current rate") << black1080 << 2 << "";
    QTest::newRow("Black 1080, past the list") << black1080 << 6 << "";
    QTest::newRow("Black 1080, no row") << black1080 << -1 << "";
    // Black 720 PAL shows 240 (X), 120 (X), 50, 25: rows 0, 1 and 3 send their rates, row 2 is the
    // current 50, and row 4 is past the end.
    const fps_state black720{black, "Video", "720", "PAL", "50"};
    QTest::newRow("Black 720 PAL, row 0") << black720 << 0 << "VIDEOFPS,240";
    QTest::newRow("Black 720 PAL, row 1") << black720 << 1 << "VIDEOFPS,120";
    QTest::newRow("Black 720 PAL, row 2") << black720 << 2 << "";
    QTest::newRow("Black 720 PAL, row 3") << black720 << 3 << "VIDEOFPS,25";
    QTest::newRow("Black 720 PAL, row 4") << black720 << 4 << "";
    QTest::newRow("Black 2.7K newer, row 0")
        << fps_state{black, "Video", "2.7K", "NTSC", "30"} << 0 << "VIDEOFPS,60";
    QTest::newRow("Black 2.7K older, row 0")
        << fps_state{black, "Video", "2.7K", "NTSC", "30", false} << 0 << "VIDEOFPS,48";
    QTest::newRow("Black 2.7K newer, row 3")
        << fps_state{black, "Video", "2.7K", "NTSC", "30"} << 3 << "VIDEOFPS,24";
    QTest::newRow("Black 2.7K older, row 3")
        << fps_state{black, "Video", "2.7K", "NTSC", "30", false} << 3 << "";
    // An always-first one-row list sends its rate from any row, including row 5 and, for the
    // Silver Looping 4K PAL case, no row at all. It sends nothing only when the camera already has
    // that rate.
    QTest::newRow("Black 4K S without a format, row 5")
        << fps_state{black, "Video", "4K S", "X", "30"} << 5 << "VIDEOFPS,24";
    QTest::newRow("Black 4K S at 24") << fps_state{black, "Video", "4K S", "X", "24"} << 0 << "";
    QTest::newRow("Black 720 without a format") << fps_state{black, "Video", "720", "X", "30"} << 0 << "";
    QTest::newRow("Black Video + Photo 960")
        << fps_state{black, "Video + Photo", "960", "NTSC", "30"} << 0 << "";
    QTest::newRow("Silver Looping 4K PAL, no row")
        << fps_state{silver, "Looping", "4K", "PAL", "15"} << -1 << "VIDEOFPS,12.5";
    QTest::newRow("Silver Looping 4K, no format") << fps_state{silver, "Looping", "4K", "X", "15"} << 0 << "";
    QTest::newRow("Silver 720 PAL, row 2")
        << fps_state{silver, "Video", "720", "PAL", "undefined"} << 2 << "VIDEOFPS,25";
    QTest::newRow("Silver Looping 720 S PAL, row 0")
        << fps_state{silver, "Looping", "720 S", "PAL", "50"} << 0 << "VIDEOFPS,100";
    QTest::newRow("Silver Looping 720 S PAL, row 1")
        << fps_state{silver, "Looping", "720 S", "PAL", "50"} << 1 << "";
    QTest::newRow("Session 1440, row 0")
        << fps_state{session, "Video", "1440", "NTSC", "25"} << 0 << "VIDEOFPS,30";
    QTest::newRow("Session 1440, row 1") << fps_state{session, "Video", "1440", "NTSC", "25"} << 1 << "";
    QTest::newRow("Session 1440, no row") << fps_state{session, "Video", "1440", "NTSC", "25"} << -1 << "";
    // Session 960 PAL with Protune on shows only 50, so row 1 is past the end. With Protune off,
    // the list has a second row and sends 25.
    QTest::newRow("Session 960 Protune on, row 1")
        << fps_state{session, "Video", "960", "PAL", "undefined", true, "ON"} << 1 << "";
    QTest::newRow("Session 960 Protune off, row 1")
        << fps_state{session, "Video", "960", "PAL", "undefined", true, "OFF"} << 1 << "VIDEOFPS,25";
    QTest::newRow("Session Looping 960 Protune on, row 1")
        << fps_state{session, "Looping", "960", "NTSC", "undefined", true, "ON"} << 1 << "VIDEOFPS,30";
    QTest::newRow("Session WVGA, row 3")
        << fps_state{session, "Video", "WVGA", "NTSC", "30"} << 3 << "VIDEOFPS,120";
    QTest::newRow("Session Video + Photo")
        << fps_state{session, "Video + Photo", "1080", "NTSC", "24"} << 0 << "";
    QTest::newRow("Black Time Lapse Video")
        << fps_state{black, "Time Lapse Video", "1080", "NTSC", "24"} << 0 << "";
}

// Clicks a row and checks what is queued, the change signal, the shared flag, the hide signal and
// the one log line naming the row.
void tst_hero4_frame_rates::click()
{
    QFETCH(fps_state, st);
    QFETCH(int, row);
    QFETCH(QString, sent);
    Bench bench;
    QVERIFY(put(*bench.share, st));
    LogCapture log;
    auto* list = openList(bench);
    QSignalSpy hidden(list, &hero4_video_setting_fps::sig_hide_hero4_video_setting_fps);
    QSignalSpy changed(list, &hero4_video_setting_fps::sig_change_hero4_video_setting_fps);
    QStringList queuedAtChange{QStringLiteral("not emitted")};
    bool visibleAtChange = false;
    connect(list, &hero4_video_setting_fps::sig_change_hero4_video_setting_fps, list, [&] {
        queuedAtChange = bench.queue();
        visibleAtChange = list->isVisible();
    });
    // The flag is preset so that the nothing-sent rows prove the click clears it.
    bench.share->setting_changed = true;  // the click starts by clearing it
    // A row inside the list is clicked with the shutter key. For -1 or a row past the end, the
    // list's own click signal is emitted with that row instead.
    list->list_widget()->setCurrentRow(row);
    if (row >= 0 && row < list->list_widget()->count())
        Bench::click(Qt::Key_A);
    else
        emit list->list_widget()->sig_item_clicked(row);  // what the list reports without such a row
    QVERIFY(list->isHidden());
    QCOMPARE(hidden.count(), 1);
    if (sent.isEmpty()) {
        QVERIFY(bench.queue().isEmpty());
        QCOMPARE(changed.count(), 0);
        QVERIFY(!bench.share->setting_changed);
    } else {
        QCOMPARE(bench.queue(), QStringList{sent});
        QCOMPARE(changed.count(), 1);
        // Inside the change handler, the queue was still empty and the list still visible, so the
        // order is: signal, then command, then closing.
        QVERIFY(queuedAtChange.isEmpty());  // the signal first, then the command
        QVERIFY(visibleAtChange);           // and the list closes last
        QVERIFY(bench.share->setting_changed);
    }
    const QRegularExpression line(
        QStringLiteral("^void hero4_video_setting_fps::slot_item_clicked\\(int\\) @ \\d+ @ %1$").arg(row));
    QCOMPARE(log.messages().filter(line).size(), 1);
    delete list;
}

// The rows on the screen came from an earlier state (a status that changed
// the resolution arrived while another window was active): the click takes
// the camera's list of the moment, and says so.
void tst_hero4_frame_rates::clickFollowsCamera()
{
    Bench bench;
    QVERIFY(put(*bench.share, fps_state{"GOPRO4 SILVER", "Video", "1080", "NTSC", "30"}));
    auto* list = openList(bench);
    QCOMPARE(labels(list), (QStringList{"60", "48", "30", "24"}));
    camera& c = bench.cam();
    QVERIFY(setByText(c, camera::TAP_VIDEO_RESOLUTION, "720", [&c] { return c.getCurrentVideoRes(); }));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("rows shown.*not the camera's list")));
    list->list_widget()->setCurrentRow(1);
    Bench::click(Qt::Key_A);
    QCOMPARE(bench.queue(), QStringList{"VIDEOFPS,60"});
    QVERIFY(list->isHidden());
    delete list;
}

// ---- keys and recording --------------------------------------------------------------

void tst_hero4_frame_rates::keys()
{
    Bench bench;
    QVERIFY(put(*bench.share, fps_state{"GOPRO4 BLACK", "Video", "1080", "NTSC", "24"}));
    LogCapture log;
    auto* list = openList(bench);
    QSignalSpy hidden(list, &hero4_video_setting_fps::sig_hide_hero4_video_setting_fps);
    QCOMPARE(log.messages()
                 .filter(QRegularExpression(QStringLiteral(
                     "^virtual void hero4_video_setting_fps::showEvent\\(QShowEvent\\*\\) @ \\d+$")))
                 .size(),
             1);
    QCOMPARE(list->list_widget()->currentRow(), 5);
    Bench::click(Qt::Key_S);  // wraps round to the top
    QCOMPARE(list->list_widget()->currentRow(), 0);
    QCOMPARE(log.messages()
                 .filter(QRegularExpression(
                     QStringLiteral("^void hero4_video_setting_fps::slot_item_changed\\(int\\) @ \\d+ @ 0$")))
                 .size(),
             1);
    // Moving the current row logs the change but checks nothing, rebuilds nothing and queues
    // nothing.
    QCOMPARE(checkedRows(list), QList<int>{5});  // moving checks nothing and rebuilds nothing
    QVERIFY(bench.queue().isEmpty());
    // The exit key closes the list without sending anything and logs the exit and the hide event
    // once each.
    Bench::click(Qt::Key_D);
    QVERIFY(list->isHidden());
    QCOMPARE(hidden.count(), 1);
    QVERIFY(bench.queue().isEmpty());
    QCOMPARE(log.messages().filter(QStringLiteral("hero4_video_setting_fps::slot_menu_exited() @")).size(),
             1);
    QCOMPARE(log.messages()
                 .filter(QStringLiteral("virtual void hero4_video_setting_fps::hideEvent(QHideEvent*) @"))
                 .size(),
             1);
    delete list;
}

// While recording, the list shows its notice, and the shutter key queues a stop command instead of
// a rate and leaves the list open; stopping hides the notice again.
void tst_hero4_frame_rates::recording()
{
    Bench bench;
    QVERIFY(put(*bench.share, fps_state{"GOPRO4 BLACK", "Video", "1080", "NTSC", "24"}));
    auto* list = openList(bench);
    auto* notice = list->findChild<QLabel*>(QStringLiteral("recording_msg"));
    QVERIFY(notice && notice->isHidden());
    emit bench.cam().sig_start_record();
    QVERIFY(notice->isVisible());
    Bench::press(Qt::Key_A);
    Bench::release(Qt::Key_A);
    QCOMPARE(bench.queue(), QStringList{"OPERATION,STOP"});
    QVERIFY(list->isVisible());
    emit bench.cam().sig_stop_record();
    QVERIFY(notice->isHidden());
    delete list;
}

// ---- the gallery ----------------------------------------------------------------------

void tst_hero4_frame_rates::gallery()
{
    struct shot {
        const char* name;
        fps_state st;
        QStringList shown;
    };
    const shot shots[] = {
        {"black-ntsc", {"GOPRO4 BLACK", "Video", "720", "NTSC", "60"}, {"240 (X)", "120 (X)", "60", "30"}},
        {"black-pal", {"GOPRO4 BLACK", "Video", "720", "PAL", "50"}, {"240 (X)", "120 (X)", "50", "25"}},
        {"silver-ntsc", {"GOPRO4 SILVER", "Video", "720", "NTSC", "60"}, {"120 (X)", "60", "30"}},
        {"silver-pal", {"GOPRO4 SILVER", "Video", "720", "PAL", "50"}, {"120 (X)", "50", "25"}},
        {"session-ntsc", {"GOPRO4 SESSION", "Video", "720", "NTSC", "60"}, {"100", "60", "30"}},
        {"session-pal", {"GOPRO4 SESSION", "Video", "720", "PAL", "50"}, {"100", "50", "25"}},
    };
    for (const shot& s : shots) {
        Bench bench;
        QVERIFY(put(*bench.share, s.st));
        auto* list = openList(bench);
        QCOMPARE(labels(list), s.shown);
        // The checked row is the index of the camera's rate among the shown labels.
        QCOMPARE(checkedRows(list), QList<int>{int(s.shown.indexOf(s.st.fps))});
        const QImage image = gallery::save(
            &bench.host, kGallery, QStringLiteral("hero4_video_setting_fps-%1").arg(QLatin1String(s.name)));
        QCOMPARE(image.size(), QSize(720, 480));
        // The checked row is the current one: its panel is white with the red
        // bar at its left; the others are grey.
        QListWidget* rows = list->list_widget();
        for (int r = 0; r < rows->count(); ++r) {
            const QRect rect = rows->visualItemRect(rows->item(r));
            // The bar sample lies 6 pixels inside the row's left edge at its middle height, and
            // the panel sample lies 8 pixels below its top at its middle width; both are mapped
            // into host coordinates to match the image.
            const QPoint bar =
                rows->viewport()->mapTo(&bench.host, QPoint(rect.left() + 6, rect.center().y()));
            const QPoint panel =
                rows->viewport()->mapTo(&bench.host, QPoint(rect.center().x(), rect.top() + 8));
            const bool current = r == rows->currentRow();
            // The bar colour is allowed a wider tolerance (60) than the panel colour (20).
            QVERIFY2(
                gallery::near(image.pixel(bar), current ? QColor(220, 0, 20) : QColor(230, 230, 230), 60),
                s.name);
            QVERIFY2(gallery::near(image.pixel(panel), current ? Qt::white : QColor(230, 230, 230), 20),
                     s.name);
        }
        delete list;
    }
}

MENU_TEST_MAIN(tst_hero4_frame_rates)
#include "tst_hero4_frame_rates.moc"
