// The HERO4 multi-shot settings menu of remote_ui_b and its option lists,
// on screen with the keys: the rows per model, sub-mode and live Protune,
// the switches, every value row's list with the command each of its rows
// sends (the burst rates by model and firmware, the night-lapse intervals by
// shutter), the back key, power save and recording.  Expected rows and
// commands are written out by hand.
#include "hero4_multi_lists.h"
#include "hero4_shot_support.h"
#include "menu_list_widget_b.h"
#include "setting_sub_hero4_multi.h"

#include <QSignalSpy>

using namespace hero4_shot_test;

namespace {

// Model texts as the camera reports them. For kSession, record() picks other resolutions (8MP / W
// for photo, 5MP / M for multi-shot), and its expected menus below have no Protune rows.
const QString kBlack = QStringLiteral("GOPRO4 BLACK");
const QString kSilver = QStringLiteral("GOPRO4 SILVER");
const QString kSession = QStringLiteral("GOPRO4 SESSION");

// Binds the shared bench to the multi-shot menu and connects setCameraSetting_multi, so every
// command the menu sends to the root lands in `sent` as a key and value pair.
struct Bench : bench<settingSub_hero4_multi> {
    // A default `live` leaves all four live switches at OFF, so the spot-meter and Protune rows
    // start unticked unless a test sets them.
    explicit Bench(const QString& model, const live& l = live())
        : bench<settingSub_hero4_multi>(model, l, &settingSub_hero4_multi::setCameraSetting_multi)
    {
    }
    // Feeds a record in through getCameraInfo_multi, the way the main window does. The menu then
    // rebuilds its rows from the record and the camera's live texts.
    void push(const cameraInfo& r) { menu.getCameraInfo_multi(r); }
};

// Opens the list of menu row `row` as the user does.
hero4_shot_list* openList(Bench& b, int row)
{
    // Moves the cursor to the row, then sends 'S'. A value row opens its option list. A switch row
    // only queues a command and opens nothing, so visibleList then gives null.
    b.menu.listWidget()->setCurrentRow(row);
    key(&b.menu, 'S');
    return visibleList(b.menu);
}

// Chooses row `choice` of an open list ('M' from row 0, then 'S').
void pick(hero4_shot_list* list, int choice)
{
    // An opened list starts with its cursor on row 0 (burstRates checks this), so `choice` presses
    // of 'M' reach that row. For example, choice 2 means two 'M' presses, then 'S'.
    for (int m = 0; m < choice; ++m)
        key(list, 'M');
    key(list, 'S');
}

// When the row opens no list, no keys go to a list and null comes back, so a caller's
// QVERIFY(list) fails instead of pressing keys into nothing.
hero4_shot_list* choose(Bench& b, int row, int choice)
{
    hero4_shot_list* list = openList(b, row);
    if (list)
        pick(list, choice);
    return list;
}

// The rows that follow "Protune [on]" on Black and Silver. Their values come from record():
// Native, Flat, 800, Medium and -0.5.
const QStringList kPro{"White Balance : Native", "Color : Flat", "ISO Limit : 800", "Sharpness : Medium",
                       "EV Compenstion : -0.5"};

}  // namespace

class tst_hero4_multi_menu : public QObject {
    Q_OBJECT

private slots:
    // The HERO4 pictures must be registered before the first menu is built, because the menus'
    // icons load from that resource.
    void initTestCase() { registerHero4Pictures(); }
    void rows_data();
    void rows();
    void switches_data();
    void switches();
    void everyListRowSends_data();
    void everyListRowSends();
    void burstRates_data();
    void burstRates();
    void nightLapseIntervals_data();
    void nightLapseIntervals();
    void intervalFollowsTheShutterShown();
    void valueLists_data();
    void valueLists();
    void backKeySendsNothing();
    void resolutionHeading();
    void powerSaveAndOff();
    void recordingInAList();
    void creation();
};

// One row per model, sub-mode and live multi-shot Protune text, giving the expected heading and
// the row texts as rowTexts() writes them.
void tst_hero4_multi_menu::rows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");

    // Black and Silver expect the same rows. Session has its own two rows at the end.
    for (const QString& m : {kBlack, kSilver}) {
        const QByteArray n = m.toLatin1();
        // Every row shows the record's value, apart from the switches. These show "[off]" because
        // the live spot text stays at the default OFF.
        const QStringList b{"Rate : 10P / 1Sec", "Megapixels : 7MP / W", "Spot Meter [off]"};
        // Protune shows "[off]" even though record() sets m_multiProtune to ON. The switch follows
        // the camera's live text, not the pushed record.
        QTest::newRow(n + " Burst off") << m << "Burst"
                                        << "OFF"
                                        << "Burst setting" << b + QStringList{"Protune [off]"};
        QTest::newRow(n + " Burst on") << m << "Burst"
                                       << "ON"
                                       << "Burst setting" << b + QStringList{"Protune [on]"} + kPro;
        const QStringList t{"Interval : 2Sec", "Megapixels : 7MP / W", "Spot Meter [off]"};
        QTest::newRow(n + " Time Lapse off") << m << "Time Lapse"
                                             << "OFF"
                                             << "Time Lapse setting" << t + QStringList{"Protune [off]"};
        QTest::newRow(n + " Time Lapse on") << m << "Time Lapse"
                                            << "ON"
                                            << "Time Lapse setting" << t + QStringList{"Protune [on]"} + kPro;
        // Night Lapse rows come in this order: Shutter 0, Interval 1, Megapixels 2, Spot Meter 3,
        // Protune 4. switches_data and everyListRowSends_data use these indexes.
        const QStringList nl{"Shutter : Auto", "Interval : Cont", "Megapixels : 7MP / W", "Spot Meter [off]"};
        QTest::newRow(n + " Night Lapse off") << m << "Night Lapse"
                                              << "OFF"
                                              << "Night Lapse setting" << nl + QStringList{"Protune [off]"};
        QTest::newRow(n + " Night Lapse on")
            << m << "Night Lapse"
            << "ON"
            << "Night Lapse setting" << nl + QStringList{"Protune [on]"} + kPro;
        // A live Protune text of "undefined" shows as an unticked switch and adds no Protune value
        // rows.
        QTest::newRow(n + " Protune undefined") << m << "Burst"
                                                << "undefined"
                                                << "Burst setting" << b + QStringList{"Protune [off]"};
    }
    // Session has no Protune row, even with live Protune ON. Its megapixel row reads 5MP / M from
    // record().
    QTest::newRow("Session Burst") << kSession << "Burst"
                                   << "ON"
                                   << "Burst setting"
                                   << QStringList{"Rate : 10P / 1Sec", "Megapixels : 5MP / M",
                                                  "Spot Meter [off]"};
    // On Session the Time Lapse heading is "Timelapse setting". On Black and Silver it is "Time
    // Lapse setting".
    QTest::newRow("Session Time Lapse")
        << kSession << "Time Lapse"
        << "ON"
        << "Timelapse setting" << QStringList{"Interval : 2Sec", "Megapixels : 5MP / M", "Spot Meter [off]"};
}

void tst_hero4_multi_menu::rows()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, protune);
    QFETCH(QString, title);
    QFETCH(QStringList, rows);
    live l;
    // Only the Protune text comes from the data row. The spot meter stays at the default OFF,
    // which matches the "[off]" in every expected list.
    l.multiProtune = protune;
    Bench b(model, l);
    QVERIFY(b.ok);
    // The photo sub-mode "Single" is ignored here; only the third argument, the multi-shot
    // sub-mode, shapes this menu.
    cameraInfo pushed = record(model, QStringLiteral("Single"), subMode);
    // The main window's mode goes in so the next checks can show that the menu keeps it in its
    // copy, m_info.
    pushed.m_mode = QStringLiteral("MULTISHOT");
    b.push(pushed);
    QCOMPARE(rowTexts(b.menu), rows);
    QCOMPARE(b.menu.m_info.m_mode, QStringLiteral("MULTISHOT"));
    QCOMPARE(b.menu.title()->text(), title);
    // The menu's copy keeps m_mode and the multi-shot values such as EV, but it holds the
    // spot-meter text and the photo fields empty.
    QCOMPARE(b.menu.m_info.m_multiSpot, QString());
    QCOMPARE(b.menu.m_info.m_photoRes, QString());
    QCOMPARE(b.menu.m_info.m_multiEv, QStringLiteral("-0.5"));
    // A sub-mode or model the menu does not know: no rows, heading kept.
    cameraInfo other = record(model, QStringLiteral("Single"), QStringLiteral("X"));
    // Sub-mode "X" is unknown: every row goes, and the heading of the previous push stays.
    b.push(other);
    QCOMPARE(b.menu.listWidget()->count(), 0);
    QCOMPARE(b.menu.title()->text(), title);
    other = record(model, QStringLiteral("Single"), QStringLiteral("Night Lapse"));
    // For Black and Silver the model becomes "GOPRO3+BLACK", which this menu does not build rows
    // for. Session keeps its model with Night Lapse, a sub-mode with no Session rows here. Either
    // way the list ends up empty.
    other.m_cameraModel = model == kSession ? kSession : QStringLiteral("GOPRO3+BLACK");
    b.push(other);
    QCOMPARE(b.menu.listWidget()->count(), 0);
}

// Each row gives the live switch texts, the row of the switch pressed, the commands expected in
// the camera's queue and the row count after the same record is pushed again.
void tst_hero4_multi_menu::switches_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("spot");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<int>("rowsAfter");

    // Burst rows are Rate 0, Megapixels 1, Spot 2, Protune 3. With Protune off that is 4 rows.
    // Pressing Spot while it is OFF queues "MULTISPOT,ON".
    QTest::newRow("Burst spot OFF") << kBlack << "Burst"
                                    << "OFF"
                                    << "OFF" << 2 << QStringList{"MULTISPOT,ON"} << 4;
    // Pressing Protune only queues the command. The live text stays OFF, so the re-push still
    // gives 4 rows, not 4 + 5.
    QTest::newRow("Burst Protune OFF") << kBlack << "Burst"
                                       << "OFF"
                                       << "OFF" << 3 << QStringList{"MULTIPROTUNE,ON"} << 4;
    // Time Lapse with live Protune ON has 4 rows plus the 5 of kPro, which makes 9.
    QTest::newRow("Time Lapse spot ON") << kSilver << "Time Lapse"
                                        << "ON"
                                        << "ON" << 2 << QStringList{"MULTISPOT,OFF"} << 9;
    // On Night Lapse the spot switch is row 3. With Protune off it has 5 rows, and with Protune on
    // it has 10.
    QTest::newRow("Night Lapse spot ON") << kBlack << "Night Lapse"
                                         << "ON"
                                         << "OFF" << 3 << QStringList{"MULTISPOT,OFF"} << 5;
    QTest::newRow("Night Lapse Protune ON") << kBlack << "Night Lapse"
                                            << "OFF"
                                            << "ON" << 4 << QStringList{"MULTIPROTUNE,OFF"} << 10;
    // While live Protune is "undefined", pressing its row queues nothing at all.
    QTest::newRow("Protune undefined") << kBlack << "Burst"
                                       << "OFF"
                                       << "undefined" << 3 << QStringList() << 4;
    // Session Burst has only Rate, Megapixels and Spot, so there are 3 rows and Spot is row 2.
    QTest::newRow("Session spot OFF") << kSession << "Burst"
                                      << "OFF"
                                      << "OFF" << 2 << QStringList{"MULTISPOT,ON"} << 3;
}

void tst_hero4_multi_menu::switches()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, spot);
    QFETCH(QString, protune);
    QFETCH(int, row);
    QFETCH(QStringList, queued);
    QFETCH(int, rowsAfter);
    live l;
    l.multiSpot = spot;
    l.multiProtune = protune;
    Bench b(model, l);
    QVERIFY(b.ok);
    const cameraInfo r = record(model, QStringLiteral("Single"), subMode);
    b.push(r);
    QVERIFY(open(b.menu));
    b.menu.listWidget()->setCurrentRow(row);
    key(&b.menu, 'S');
    // A switch talks to the camera's queue directly: nothing reaches the root through the menu's
    // send signal.
    QCOMPARE(b.queue(), queued);
    QVERIFY(b.sent.isEmpty());
    // The pressed row is kept in savedRow. The re-push below puts the cursor back on it.
    QCOMPARE(b.menu.savedRow, row);
    QVERIFY(!visibleList(b.menu));
    // This is the same record pushed again. Only the live texts can change the row count, and the
    // keypress has not changed them.
    b.push(r);
    QCOMPARE(b.menu.listWidget()->count(), rowsAfter);
    QCOMPARE(b.menu.listWidget()->currentRow(), row);
}

// Each row names a value row of the menu, the keyword its list sends and the value each list row
// sends, in list order.
void tst_hero4_multi_menu::everyListRowSends_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<int>("menuRow");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("values");

    const QStringList mp{"12MP / W", "7MP / W", "7MP / M", "5MP / M"};
    const QStringList tl{"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"};
    const QStringList shutter{"Auto", "2Sec", "5Sec", "10Sec", "15Sec", "20Sec", "30Sec"};
    const QStringList wb{"Auto", "3000K", "5500K", "6500K", "Native"};
    const QStringList color{"Gopro Color", "Flat"};
    const QStringList iso{"800", "400", "200", "100"};
    const QStringList sharp{"High", "M", "Low"};
    const QStringList ev{"-2.0", "-1.5", "-1.0", "-0.5", "0", "+0.5", "+1.0", "+1.5", "+2.0"};
    // The Burst indexes 4 to 8 are the Protune rows after Protune at 3. They exist only because
    // the test sets live Protune ON.
    for (const QString& m : {kBlack, kSilver}) {
        const QByteArray n = m.toLatin1();
        QTest::newRow(n + " Burst megapixels") << m << "Burst" << 1 << "MULTIRES" << mp;
        QTest::newRow(n + " Burst wb") << m << "Burst" << 4 << "MULTIWB" << wb;
        QTest::newRow(n + " Burst colour") << m << "Burst" << 5 << "MULTICOLOR" << color;
        QTest::newRow(n + " Burst iso") << m << "Burst" << 6 << "MULTIISO" << iso;
        QTest::newRow(n + " Burst sharpness") << m << "Burst" << 7 << "MULTISHARPNESS" << sharp;
        QTest::newRow(n + " Burst ev") << m << "Burst" << 8 << "MULTIEV" << ev;
        QTest::newRow(n + " Time Lapse interval") << m << "Time Lapse" << 0 << "MULTITIMELAPSE" << tl;
        QTest::newRow(n + " Time Lapse megapixels") << m << "Time Lapse" << 1 << "MULTIRES" << mp;
        QTest::newRow(n + " Night Lapse shutter") << m << "Night Lapse" << 0 << "MULTISHUTTER" << shutter;
        QTest::newRow(n + " Night Lapse megapixels") << m << "Night Lapse" << 2 << "MULTIRES" << mp;
        // On Night Lapse the Protune values start at 5, after Protune at 4. The colour and ISO
        // rows (6 and 7) have no entry here.
        QTest::newRow(n + " Night Lapse wb") << m << "Night Lapse" << 5 << "MULTIWB" << wb;
        QTest::newRow(n + " Night Lapse sharpness") << m << "Night Lapse" << 8 << "MULTISHARPNESS" << sharp;
        QTest::newRow(n + " Night Lapse ev") << m << "Night Lapse" << 9 << "MULTIEV" << ev;
    }
    // Session's megapixel list has only two rows, and its interval list matches the other models'.
    QTest::newRow("Session Burst megapixels")
        << kSession << "Burst" << 1 << "MULTIRES" << QStringList{"8MP / W", "5MP / M"};
    QTest::newRow("Session Time Lapse interval") << kSession << "Time Lapse" << 0 << "MULTITIMELAPSE" << tl;
}

void tst_hero4_multi_menu::everyListRowSends()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(int, menuRow);
    QFETCH(QString, keyword);
    QFETCH(QStringList, values);
    live l;
    // Live Protune is ON so the Protune value rows exist. On Session this has no effect.
    l.multiProtune = QStringLiteral("ON");
    Bench b(model, l);
    QVERIFY(b.ok);
    const cameraInfo r = record(model, QStringLiteral("Single"), subMode);
    b.push(r);
    QVERIFY(open(b.menu));
    // For each value the list is opened again and row i is chosen. The list must close and send
    // exactly one command, {keyword, values[i]}.
    for (int i = 0; i < values.size(); ++i) {
        hero4_shot_list* list = choose(b, menuRow, i);
        QVERIFY(list);
        QCOMPARE(list->listWidget()->count(), values.size());
        QVERIFY(!list->isVisible());
        QCOMPARE(b.sent, (sent_t{{keyword, values[i]}}));
        QCOMPARE(b.menu.savedRow, menuRow);
        b.sent.clear();
        // Pushing the record again must leave the cursor on the menu row whose list was used,
        // taken from savedRow.
        b.push(r);
        QCOMPARE(b.menu.listWidget()->currentRow(), menuRow);
    }
}

// The burst-rate list depends on the model and on the camera's firmware flag. The marker shows
// which row matches the record's rate.
void tst_hero4_multi_menu::burstRates_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("newFirmware");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QStringList>("rows");

    // Black and Silver with new firmware get all nine rates. With old firmware they get the first
    // eight, without 30P / 6Sec. Session gets the first four whatever the flag.
    const QStringList nine{"3P / 1Sec",  "5P / 1Sec",  "10P / 1Sec", "10P / 2Sec", "10P / 3Sec",
                           "30P / 1Sec", "30P / 2Sec", "30P / 3Sec", "30P / 6Sec"};
    QStringList marked = nine;
    marked[8] += QStringLiteral(" (on)");
    QTest::newRow("Black new 30P / 6Sec") << kBlack << true << "30P / 6Sec" << marked;
    QTest::newRow("Silver new 30P / 6Sec") << kSilver << true << "30P / 6Sec" << marked;
    // The rate 30P / 6Sec is not among the eight rows, so no row carries the "(on)" marker.
    QTest::newRow("Silver old 30P / 6Sec") << kSilver << false << "30P / 6Sec" << QStringList(nine.mid(0, 8));
    QStringList old(nine.mid(0, 8));
    old[2] += QStringLiteral(" (on)");
    // Black with old firmware and rate 10P / 1Sec marks row 2.
    QTest::newRow("Black old 10P / 1Sec") << kBlack << false << "10P / 1Sec" << old;
    QTest::newRow("Session 10P / 2Sec")
        << kSession << true << "10P / 2Sec"
        << QStringList{"3P / 1Sec", "5P / 1Sec", "10P / 1Sec", "10P / 2Sec (on)"};
    // Session's rate 10P / 3Sec is not among its four rows, so nothing is marked. An "undefined"
    // rate behaves the same way.
    QTest::newRow("Session 10P / 3Sec") << kSession << false << "10P / 3Sec" << QStringList(nine.mid(0, 4));
    QTest::newRow("Session undefined") << kSession << true << "undefined" << QStringList(nine.mid(0, 4));
}

void tst_hero4_multi_menu::burstRates()
{
    QFETCH(QString, model);
    QFETCH(bool, newFirmware);
    QFETCH(QString, rate);
    QFETCH(QStringList, rows);
    Bench b(model);
    QVERIFY(b.ok);
    // The flag is set on the camera before the record is pushed and before any list opens.
    b.cam.m_hero4_fw_new = newFirmware;
    cameraInfo r = record(model, QStringLiteral("Single"), QStringLiteral("Burst"));
    r.m_multiBurst = rate;
    b.push(r);
    QVERIFY(open(b.menu));
    for (int choice = 0; choice < rows.size(); ++choice) {
        hero4_shot_list* list = openList(b, 0);
        QVERIFY(list);
        QCOMPARE(list->objectName(), QStringLiteral("settingSub_hero4_multiSub_burst"));
        QCOMPARE(rowTexts(*list), rows);
        // The cursor starts at row 0 even when another row is marked.
        QCOMPARE(list->listWidget()->currentRow(), 0);
        pick(list, choice);
        QString value = rows[choice];
        // The marker is stripped, which leaves the value the row should send.
        value.remove(QStringLiteral(" (on)"));
        QCOMPARE(b.sent, (sent_t{{"MULTIBURST", value}}));
        b.sent.clear();
    }
    // The firmware flag is read when the list opens.
    b.cam.m_hero4_fw_new = !newFirmware;
    // With the flag flipped, the burst list, list 3, is opened once more and its row count is
    // read. Session stays at 4. For Black and Silver, new firmware flipped to old gives 8 rows,
    // and old flipped to new gives 9.
    choose(b, 0, 0);
    const int expected = model == kSession ? 4 : (newFirmware ? 8 : 9);
    QCOMPARE(b.menu.list(3)->listWidget()->count(), expected);
}

// The night-lapse intervals depend on the record's shutter. After CONTINUOUS come only the
// intervals longer than the shutter. Auto and 2Sec get all twelve rows, from 4Sec on.
void tst_hero4_multi_menu::nightLapseIntervals_data()
{
    QTest::addColumn<QString>("shutter");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QStringList>("rows");

    // Shutter 5Sec drops 4Sec and 5Sec. An interval text of "Cont" marks the CONTINUOUS row.
    QTest::newRow("5Sec Cont") << "5Sec"
                               << "Cont" << QStringList{"CONTINUOUS (on)", "10Sec", "15Sec", "20Sec",
                                                        "30Sec",           "1Min",  "2Min",  "5Min",
                                                        "30Min",           "60Min"};
    const QStringList all{"CONTINUOUS", "4Sec (on)", "5Sec", "10Sec", "15Sec", "20Sec",
                          "30Sec",      "1Min",      "2Min", "5Min",  "30Min", "60Min"};
    QTest::newRow("Auto 4Sec") << "Auto"
                               << "4Sec" << all;
    QTest::newRow("2Sec 4Sec") << "2Sec"
                               << "4Sec" << all;
    // Shutter 30Sec starts at 1Min. The interval 10Sec is not offered, so nothing is marked.
    QTest::newRow("30Sec 10Sec") << "30Sec"
                                 << "10Sec"
                                 << QStringList{"CONTINUOUS", "1Min", "2Min", "5Min", "30Min", "60Min"};
    // Shutter 20Sec starts at 30Sec, so an interval equal to the shutter is not offered either.
    QTest::newRow("20Sec 20Sec") << "20Sec"
                                 << "20Sec" << QStringList{"CONTINUOUS", "30Sec", "1Min", "2Min",
                                                           "5Min",       "30Min", "60Min"};
    // An interval text of "CONTINUOUS" leaves the CONTINUOUS row unmarked. Only "Cont" marks it,
    // as in the first row.
    QTest::newRow("10Sec CONTINUOUS")
        << "10Sec"
        << "CONTINUOUS"
        << QStringList{"CONTINUOUS", "15Sec", "20Sec", "30Sec", "1Min", "2Min", "5Min", "30Min", "60Min"};
    QTest::newRow("15Sec 60Min") << "15Sec"
                                 << "60Min" << QStringList{"CONTINUOUS", "20Sec", "30Sec", "1Min",
                                                           "2Min",       "5Min",  "30Min", "60Min (on)"};
    // An unknown shutter gives an empty interval list.
    QTest::newRow("undefined") << "undefined"
                               << "Cont" << QStringList();
}

void tst_hero4_multi_menu::nightLapseIntervals()
{
    QFETCH(QString, shutter);
    QFETCH(QString, interval);
    QFETCH(QStringList, rows);
    Bench b(kBlack);
    QVERIFY(b.ok);
    cameraInfo r = record(kBlack, QStringLiteral("Single"), QStringLiteral("Night Lapse"));
    r.m_multiNightShutter = shutter;
    r.m_multiNightInterval = interval;
    b.push(r);
    QVERIFY(open(b.menu));
    // qMax(1, …) makes the loop run once for the empty list too, so opening it and closing it with
    // 'S' are still checked.
    for (int choice = 0; choice < qMax(1, rows.size()); ++choice) {
        // On Night Lapse, menu row 1 is Interval.
        hero4_shot_list* list = openList(b, 1);
        QVERIFY(list);
        QCOMPARE(list->objectName(), QStringLiteral("settingSub_hero4_multiSub_nightlapse_interval"));
        QCOMPARE(rowTexts(*list), rows);
        // An empty list has no current row, so it reports -1.
        QCOMPARE(list->listWidget()->currentRow(), rows.isEmpty() ? -1 : 0);
        pick(list, choice);
        if (rows.isEmpty()) {
            QVERIFY(b.sent.isEmpty());  // an empty list closes with nothing chosen
            // Closing the empty list still keeps the Interval row as the menu's saved row.
            QCOMPARE(b.menu.savedRow, 1);
            return;
        }
        QString value = rows[choice];
        value.remove(QStringLiteral(" (on)"));
        QCOMPARE(b.sent, (sent_t{{"MULTIINTERVAL", value}}));
        QCOMPARE(b.menu.savedRow, 1);
        b.sent.clear();
    }
}

// The command carries the interval of the row the user saw, even when a
// newer record with another shutter reached the menu while the list was open.
void tst_hero4_multi_menu::intervalFollowsTheShutterShown()
{
    // With shutter 30Sec, the rows are CONTINUOUS, 1Min, 2Min, and so on, so row 1 is 1Min.
    Bench b(kSilver);
    QVERIFY(b.ok);
    cameraInfo r = record(kSilver, QStringLiteral("Single"), QStringLiteral("Night Lapse"));
    r.m_multiNightShutter = QStringLiteral("30Sec");
    b.push(r);
    QVERIFY(open(b.menu));
    b.menu.listWidget()->setCurrentRow(1);
    key(&b.menu, 'S');
    hero4_shot_list* list = visibleList(b.menu);
    QVERIFY(list);
    r.m_multiNightShutter = QStringLiteral("Auto");
    b.push(r);
    // Under the new Auto shutter, row 1 would be 4Sec. The open list keeps the rows built for
    // 30Sec.
    QCOMPARE(rowTexts(*list).at(1), QStringLiteral("1Min"));
    key(list, 'M');
    key(list, 'S');
    // One 'M' reaches row 1, so the command sends 1Min, the row the user saw.
    QCOMPARE(b.sent, (sent_t{{"MULTIINTERVAL", "1Min"}}));
}

// Each row sets one record field, calls the list's push slot with the same index, and gives the
// rows expected afterwards.
void tst_hero4_multi_menu::valueLists_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("megapixels 7MP / M")
        << 1 << kBlack << "7MP / M" << QStringList{"12MP / W", "7MP / W", "7MP / M (on)", "5MP / M"};
    // A value that matches no row marks nothing.
    QTest::newRow("megapixels X") << 1 << kBlack << "X"
                                  << QStringList{"12MP / W", "7MP / W", "7MP / M", "5MP / M"};
    // Session's megapixel list has two rows. An empty value marks neither of them.
    QTest::newRow("megapixels Session") << 1 << kSession << "" << QStringList{"8MP / W", "5MP / M"};
    QTest::newRow("time lapse Session 10Sec")
        << 2 << kSession << "10Sec"
        << QStringList{"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec (on)", "30Sec", "60Sec"};
    // Session gets no night-lapse shutter rows and, further down, no EV rows.
    QTest::newRow("shutter Session") << 5 << kSession << "Auto" << QStringList();
    QTest::newRow("shutter 15Sec") << 5 << kSilver << "15Sec"
                                   << QStringList{"Auto",       "2Sec",  "5Sec", "10Sec",
                                                  "15Sec (on)", "20Sec", "30Sec"};
    QTest::newRow("wb 5500K") << 6 << kSilver << "5500K"
                              << QStringList{"Auto", "3000K", "5500K (on)", "6500K", "Native"};
    QTest::newRow("colour Flat") << 7 << kBlack << "Flat" << QStringList{"Gopro Color", "Flat (on)"};
    QTest::newRow("iso 100") << 8 << kBlack << "100" << QStringList{"800", "400", "200", "100 (on)"};
    QTest::newRow("sharpness Medium") << 9 << kBlack << "Medium" << QStringList{"High", "Medium (on)", "Low"};
    QTest::newRow("ev 0") << 10 << kBlack << "0" << QStringList{"-2.0", "-1.5", "-1.0", "-0.5", "0 (on)",
                                                                "+0.5", "+1.0", "+1.5", "+2.0"};
    QTest::newRow("ev Session") << 10 << kSession << "0" << QStringList();
    // The sub-mode list shows upper-case texts. The record's "Night Lapse" marks NIGHTLAPSE.
    QTest::newRow("sub-mode Night Lapse")
        << 0 << kBlack << "Night Lapse" << QStringList{"BURST", "TIMELAPSE", "NIGHTLAPSE (on)"};
}

void tst_hero4_multi_menu::valueLists()
{
    QFETCH(int, index);
    QFETCH(QString, model);
    QFETCH(QString, value);
    QFETCH(QStringList, rows);
    Bench b(model);
    QVERIFY(b.ok);
    cameraInfo r = record(model, QStringLiteral("Single"), QStringLiteral("Burst"));
    // The field order matches the list indexes of creation(), 0 to 10, so `index` picks both the
    // field and the list.
    QString* fields[] = {
        &r.m_multiSubMode,       &r.m_multiRes,          &r.m_multiTimelapse, &r.m_multiBurst,
        &r.m_multiNightInterval, &r.m_multiNightShutter, &r.m_multiWb,        &r.m_multiColor,
        &r.m_multiIso,           &r.m_multiSharpness,    &r.m_multiEv};
    *fields[index] = value;
    // These are the slots that fill list 0 to list 10, called by name. Qt::DirectConnection runs
    // each one before the rows are read.
    static const char* const kPushes[] = {
        "multiSettingModeUpdated",          "multiSettingResUpdated",
        "multiSettingTimeLapseUpdated",     "multiSettingBurstUpdated",
        "multiSettingNightIntervalUpdated", "multiSettingNightShutterUpdated",
        "multiSettingProtuneWBUpdated",     "multiSettingProtuneColorUpdated",
        "multiSettingProtuneISOUpdated",    "multiSettingProtuneSharpnessUpdated",
        "multiSettingProtuneEVUpdated"};
    hero4_shot_list* list = b.menu.list(index);
    // Pushing twice shows that the second push rebuilds the rows instead of adding to them, and
    // again puts the cursor on row 0.
    for (int twice = 0; twice < 2; ++twice) {
        QVERIFY(
            QMetaObject::invokeMethod(&b.menu, kPushes[index], Qt::DirectConnection, Q_ARG(cameraInfo, r)));
        QCOMPARE(rowTexts(*list), rows);
        QCOMPARE(list->listWidget()->currentRow(), rows.isEmpty() ? -1 : 0);
    }
}

void tst_hero4_multi_menu::backKeySendsNothing()
{
    Bench b(kBlack);
    QVERIFY(b.ok);
    // New firmware makes row 8 of the rate list, 30P / 6Sec, available to choose.
    b.cam.m_hero4_fw_new = true;
    b.push(record(kBlack, QStringLiteral("Single"), QStringLiteral("Burst")));
    QVERIFY(open(b.menu));
    QVERIFY(choose(b, 0, 8));
    QCOMPARE(b.sent, (sent_t{{"MULTIBURST", "30P / 6Sec"}}));
    b.sent.clear();
    b.menu.listWidget()->setCurrentRow(1);
    key(&b.menu, 'S');
    hero4_shot_list* list = visibleList(b.menu);
    QVERIFY(list);
    // 'D' is the back key. It closes the Megapixels list and sends nothing.
    key(list, 'D');
    QVERIFY(!list->isVisible());
    QVERIFY(b.sent.isEmpty());
    // The menu's settingKey already names the opened row's keyword. settingValue still holds the
    // rate sent before, because the back key chose no value.
    QCOMPARE(b.menu.settingKey, QStringLiteral("MULTIRES"));
    QCOMPARE(b.menu.settingValue, QStringLiteral("30P / 6Sec"));
    QCOMPARE(b.menu.savedRow, 1);
}

void tst_hero4_multi_menu::resolutionHeading()
{
    Bench b(kBlack);
    QVERIFY(b.ok);
    // List 1 is the resolution list. Its object name differs from its class name.
    auto* res = qobject_cast<settingSub_hero4_multiSub_res*>(b.menu.list(1));
    QVERIFY(res);
    QCOMPARE(res->objectName(), QStringLiteral("settingSub_multiSub_res"));
    // Before any record is pushed, the heading reads "Multi Resolution".
    QCOMPARE(res->title()->text(), QStringLiteral("Multi Resolution"));
    const QImage generic = res->icon()->pixmap(Qt::ReturnByValue).toImage();
    cameraInfo r = record(kBlack, QStringLiteral("Single"), QStringLiteral("Night Lapse"));
    // Calling the list's own push slot changes the heading to "Megapixels" and keeps the sub-mode
    // in the list's copy.
    res->getCameraInfo_multi_res(r);
    QCOMPARE(res->title()->text(), QStringLiteral("Megapixels"));
    QCOMPARE(res->m_info.m_multiSubMode, QStringLiteral("Night Lapse"));
    const QImage night = res->icon()->pixmap(Qt::ReturnByValue).toImage();
    // The Night Lapse icon must differ from the first one, unless no picture was shown at first.
    QVERIFY(generic.isNull() || night != generic);
    // An unknown sub-mode keeps the last icon.
    r.m_multiSubMode = QStringLiteral("X");
    res->getCameraInfo_multi_res(r);
    QCOMPARE(res->icon()->pixmap(Qt::ReturnByValue).toImage(), night);
}

void tst_hero4_multi_menu::powerSaveAndOff()
{
    Bench b(kBlack);
    QVERIFY(b.ok);
    b.push(record(kBlack, QStringLiteral("Single"), QStringLiteral("Night Lapse")));
    QVERIFY(open(b.menu));
    // Night Lapse row 1 opens the interval list, list 4.
    b.menu.listWidget()->setCurrentRow(1);
    key(&b.menu, 'S');
    hero4_shot_list* list = visibleList(b.menu);
    QVERIFY(list == b.menu.list(4));
    // These spies count the power-save signals that the menu forwards with the "4" suffix.
    QSignalSpy save4(&b.menu, &settingSub_hero4_multi::ombra_powersave4);
    QSignalSpy wake4(&b.menu, &settingSub_hero4_multi::ombra_powersave_awake4);
    // Power save covers the open list with that list's own power-off picture, not the menu's.
    b.menu.ombra_powersave();
    QCOMPARE(save4.count(), 1);
    QVERIFY(list->m_poweroff->isVisible());
    QVERIFY(!b.menu.m_poweroff->isVisible());
    b.menu.ombra_powersave_awake();
    QCOMPARE(wake4.count(), 1);
    QVERIFY(!list->m_poweroff->isVisible());
    // Power-off: the list goes, the power-off picture covers the menu.
    b.menu.ombra_powerOff();
    // Power-off hides the open list and shows the menu's power-off picture in its power-off form.
    QVERIFY(!list->isVisible());
    QVERIFY(b.menu.m_poweroff->isVisible());
    QVERIFY(b.menu.m_poweroff->m_showsPowerOff);
    // The power-down itself runs the fake tools of the test's sysroot.
    b.menu.slot_goto_powerdown();
    QVERIFY(!b.menu.m_poweroff->m_showsPowerOff);
    QCOMPARE(b.root.toolCalls(QStringLiteral("sync")).size(), 1);
    QCOMPARE(b.root.toolCalls(QStringLiteral("poweroff")).size(), 1);
}

void tst_hero4_multi_menu::recordingInAList()
{
    Bench b(kSession);
    QVERIFY(b.ok);
    b.push(record(kSession, QStringLiteral("Single"), QStringLiteral("Time Lapse")));
    QVERIFY(open(b.menu));
    // On Session Time Lapse, row 0 is Interval. Its list opens with the cursor on 0.5Sec.
    key(&b.menu, 'S');
    hero4_shot_list* list = visibleList(b.menu);
    QVERIFY(list);
    // While the camera records, 'S' in the list queues OPERATION,STOP instead of choosing, and the
    // list stays open.
    emit b.cam.sig_start_record();
    key(list, 'S');
    QCOMPARE(b.queue(), QStringList{"OPERATION,STOP"});
    QVERIFY(list->isVisible());
    // Once recording stops, the same key chooses 0.5Sec and closes the list.
    emit b.cam.sig_stop_record();
    key(list, 'S');
    QVERIFY(!list->isVisible());
    QCOMPARE(b.sent, (sent_t{{"MULTITIMELAPSE", "0.5Sec"}}));
}

void tst_hero4_multi_menu::creation()
{
    Bench b(kBlack);
    QCOMPARE(b.menu.objectName(), QStringLiteral("settingSub_hero4_multi"));
    // The menu builds eleven lists in a fixed order: the record fields of valueLists map onto them
    // by index.
    QCOMPARE(b.menu.listCount(), 11);
    const QStringList classes{"settingSub_hero4_multiSub_mode",
                              "settingSub_hero4_multiSub_res",
                              "settingSub_hero4_multiSub_timelapse",
                              "settingSub_hero4_multiSub_burst",
                              "settingSub_hero4_multiSub_nightlapse_interval",
                              "settingSub_hero4_multiSub_nightlapse_shutter",
                              "settingSub_hero4_multiSub_protune_wb",
                              "settingSub_hero4_multiSub_protune_color",
                              "settingSub_hero4_multiSub_protune_iso",
                              "settingSub_hero4_multiSub_protune_sharpness",
                              "settingSub_hero4_multiSub_protune_ev"};
    for (int i = 0; i < classes.size(); ++i) {
        QCOMPARE(b.menu.list(i)->metaObject()->className(), classes[i].toLatin1());
        // Every list is hidden until its row is opened.
        QVERIFY(b.menu.list(i)->isHidden());
    }
    // Some object names differ from the class name. List 6 carries a video-menu name.
    QCOMPARE(b.menu.list(0)->objectName(), QStringLiteral("settingSub_multiSub_mode"));
    QCOMPARE(b.menu.list(6)->objectName(), QStringLiteral("settingSub_hero4_videoSub_protune_wb"));
    QCOMPARE(b.menu.list(3)->title()->text(), QStringLiteral("Rate"));
    QCOMPARE(b.menu.list(4)->title()->text(), QStringLiteral("Interval"));
    QCOMPARE(b.menu.list(10)->title()->text(), QStringLiteral("Setting EV"));
    // The spot-meter and Protune lists can be built on their own without a parent. They mark the
    // record's value: spot OFF and Protune ON, as record() sets them.
    settingSub_hero4_multiSub_spotmeter spot(nullptr);
    cameraInfo r = record(kBlack, QStringLiteral("Single"), QStringLiteral("Burst"));
    spot.getCameraInfo_multi_spotmeter(r);
    QCOMPARE(rowTexts(spot), (QStringList{"ON", "OFF (on)"}));
    settingSub_hero4_multiSub_protune protune(nullptr);
    protune.getCameraInfo_multi_protune(r);
    QCOMPARE(rowTexts(protune), (QStringList{"ON (on)", "OFF"}));
}

// MENU_B_TEST_MAIN runs this class after registering its own pictures. initTestCase adds the HERO4
// ones.
MENU_B_TEST_MAIN(tst_hero4_multi_menu)
#include "tst_hero4_multi_menu.moc"
