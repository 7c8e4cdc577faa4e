// The HERO4 photo settings menu of remote_ui_b and its option lists, on
// screen with the keys: the rows per model, sub-mode and live Protune, the
// switches, every value row's list with the command each of its rows sends,
// the back key, the cursor's return, power save, power-off, hiding and
// recording.  Expected rows and commands are written out by hand.
#include "hero4_photo_lists.h"
#include "hero4_shot_support.h"
#include "menu_list_widget_b.h"
#include "setting_sub_hero4_multi.h"
#include "setting_sub_hero4_photo.h"
#include "setting_top_hero4.h"

#include <QSignalSpy>

using namespace hero4_shot_test;

namespace {

// The three HERO4 model names the bench and record() are given; the model alone decides which rows
// and lists the menu builds, e.g. a Session shows no Protune switch and only two megapixel rows.
const QString kBlack = QStringLiteral("GOPRO4 BLACK");
const QString kSilver = QStringLiteral("GOPRO4 SILVER");
const QString kSession = QStringLiteral("GOPRO4 SESSION");

// Wraps the shared bench around the photo menu and hands it the menu's setCameraSetting_photo
// signal. The tests then expect each list choice to appear in b.sent as a keyword/value pair,
// while direct switches appear in b.queue() instead.
struct Bench : bench<settingSub_hero4_photo> {
    explicit Bench(const QString& model, const live& l = live())
        : bench<settingSub_hero4_photo>(model, l, &settingSub_hero4_photo::setCameraSetting_photo)
    {
    }
    // Feeds a record through getCameraInfo_photo, the same entry a settings root snapshot takes;
    // every call rebuilds the menu's rows from the record plus the live values.
    void push(const cameraInfo& r) { menu.getCameraInfo_photo(r); }
};

}  // namespace

class tst_hero4_photo_menu : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any menu is built; rows() later needs the sub-mode icon to be a non-null
    // pixmap.
    void initTestCase() { registerHero4Pictures(); }
    void rows_data();
    void rows();
    void unknownSubModeKeepsHeading();
    void switches_data();
    void switches();
    void everyListRowSends_data();
    void everyListRowSends();
    void backKeySendsNothing();
    void cursorReturnsAfterChoice();
    void listRows_data();
    void listRows();
    void megapixelHeading();
    void powerSave();
    void hidingHidesTheList();
    void recordingInAList();
    void creation();
    void openedFromTheRoot();
};

// Each row gives a model, the reported photo sub-mode, the live Protune value, and the heading and
// row texts expected after one push.
void tst_hero4_photo_menu::rows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");

    // The five Protune value rows, appended after "Protune [on]" only when live Protune is "ON" on
    // a model that shows Protune; texts must match the menu character for character.
    const QStringList pro{"White Balance : 5500K", "Color : Gopro Color", "ISO Limit : 400",
                          "Sharpness : Low", "EV Compenstion : +1.0"};
    QTest::newRow("Black Single off")
        << kBlack << "Single"
        << "OFF"
        << "Single setting" << QStringList{"Megapixels : 12MP / W", "Spot Meter [on]", "Protune [off]"};
    QTest::newRow("Black Single on") << kBlack << "Single"
                                     << "ON"
                                     << "Single setting"
                                     << QStringList{"Megapixels : 12MP / W", "Spot Meter [on]",
                                                    "Protune [on]"} +
                                            pro;
    QTest::newRow("Silver Night on") << kSilver << "Night"
                                     << "ON"
                                     << "Night setting"
                                     << QStringList{"Shutter : 10Sec", "Megapixels : 12MP / W",
                                                    "Spot Meter [on]", "Protune [on]"} +
                                            pro;
    // Continuous puts its interval row first, shifting megapixels, spot and Protune down by one
    // against Single.
    QTest::newRow("Black Continuous off")
        << kBlack << "Continuous"
        << "OFF"
        << "Continuous setting"
        << QStringList{"Interval : 5P / 1Sec", "Megapixels : 12MP / W", "Spot Meter [on]", "Protune [off]"};
    // A Protune value other than "ON", here "undefined", is shown as [off] and hides the five
    // value rows, the same as "OFF".
    QTest::newRow("Black Continuous undefined Protune")
        << kBlack << "Continuous"
        << "undefined"
        << "Continuous setting"
        << QStringList{"Interval : 5P / 1Sec", "Megapixels : 12MP / W", "Spot Meter [on]", "Protune [off]"};
    // Even with live Protune "ON" the Session gets only megapixels and spot, so its menu has two
    // rows.
    QTest::newRow("Session on") << kSession << "Single"
                                << "ON"
                                << "Single setting" << QStringList{"Megapixels : 8MP / W", "Spot Meter [on]"};
}

// Builds one menu per data row and checks rows, heading and icon after a single push.
void tst_hero4_photo_menu::rows()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, protune);
    QFETCH(QString, title);
    QFETCH(QStringList, rows);
    live l;
    // Spot is forced ON so every layout's spot switch reads [on], whatever the record carries.
    l.photoSpot = QStringLiteral("ON");
    l.photoProtune = protune;
    Bench b(model, l);
    QVERIFY(b.ok);
    // The third argument is the multi-shot sub-mode; m_mode is set afterwards so the menu's copy
    // of it can be checked below.
    cameraInfo pushed = record(model, subMode, QStringLiteral("Burst"));
    pushed.m_mode = QStringLiteral("PHOTO");
    b.push(pushed);
    QCOMPARE(rowTexts(b.menu), rows);
    QCOMPARE(b.menu.title()->text(), title);
    QVERIFY(!b.menu.icon()->pixmap(Qt::ReturnByValue).isNull());
    // The menu keeps only the photo fields of what it was pushed.
    QCOMPARE(b.menu.m_info.m_photoRes, record(model, subMode, "Burst").m_photoRes);
    QCOMPARE(b.menu.m_info.m_mode, QStringLiteral("PHOTO"));
    // The spot row above still reads [on] while the kept record has no spot value, so that row
    // follows l.photoSpot here.
    QCOMPARE(b.menu.m_info.m_photoSpot, QString());
    QCOMPARE(b.menu.m_info.m_videoRes, QString());
    QCOMPARE(b.menu.m_info.m_multiBurst, QString());
    // A rebuild before any switch or choice leaves no row current.
    QCOMPARE(b.menu.listWidget()->currentRow(), -1);
}

// A sub-mode with no layout ("X") empties the list but leaves the heading of the last known
// sub-mode, "Night"; with no rows, 'S' opens no list and neither queues nor sends anything.
void tst_hero4_photo_menu::unknownSubModeKeepsHeading()
{
    Bench b(kBlack);
    QVERIFY(b.ok);
    // The first push, with a known sub-mode, sets the heading that the unknown one must keep.
    b.push(record(kBlack, QStringLiteral("Night"), QString()));
    QCOMPARE(b.menu.title()->text(), QStringLiteral("Night setting"));
    b.push(record(kBlack, QStringLiteral("X"), QString()));
    QCOMPARE(b.menu.listWidget()->count(), 0);
    QCOMPARE(b.menu.title()->text(), QStringLiteral("Night setting"));
    QVERIFY(open(b.menu));
    key(&b.menu, 'S');  // nothing to click
    QVERIFY(!visibleList(b.menu));
    QVERIFY(b.queue().isEmpty());
    QVERIFY(b.sent.isEmpty());
}

// Each row names the switch row in its layout and the one command a press must queue. Single has
// spot on row 1 and Protune on row 2; Night has spot on row 2 and Protune on row 3; Continuous has
// spot on row 2. A press always queues the value opposite to the live one.
void tst_hero4_photo_menu::switches_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("spot");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("queued");

    QTest::newRow("Single spot ON") << kBlack << "Single"
                                    << "ON"
                                    << "OFF" << 1 << QStringList{"PHOTOSPOT,OFF"};
    QTest::newRow("Single spot OFF") << kBlack << "Single"
                                     << "OFF"
                                     << "OFF" << 1 << QStringList{"PHOTOSPOT,ON"};
    // With the live spot value "undefined" there is no opposite, so pressing the switch queues
    // nothing.
    QTest::newRow("Single spot undefined") << kBlack << "Single"
                                           << "undefined"
                                           << "OFF" << 1 << QStringList();
    QTest::newRow("Single Protune OFF") << kSilver << "Single"
                                        << "OFF"
                                        << "OFF" << 2 << QStringList{"PHOTOPROTUNE,ON"};
    QTest::newRow("Night Protune ON") << kSilver << "Night"
                                      << "OFF"
                                      << "ON" << 3 << QStringList{"PHOTOPROTUNE,OFF"};
    QTest::newRow("Continuous spot ON") << kBlack << "Continuous"
                                        << "ON"
                                        << "ON" << 2 << QStringList{"PHOTOSPOT,OFF"};
    // On a Session the spot switch is also row 1, right after megapixels.
    QTest::newRow("Session spot OFF") << kSession << "Single"
                                      << "OFF"
                                      << "ON" << 1 << QStringList{"PHOTOSPOT,ON"};
}

// Presses a switch and checks that its command goes to the camera queue, that the row is saved,
// and that the menu's texts stay as they were until the next push redraws them.
void tst_hero4_photo_menu::switches()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, spot);
    QFETCH(QString, protune);
    QFETCH(int, row);
    QFETCH(QStringList, queued);
    live l;
    l.photoSpot = spot;
    l.photoProtune = protune;
    Bench b(model, l);
    QVERIFY(b.ok);
    b.push(record(model, subMode, QString()));
    QVERIFY(open(b.menu));
    const QStringList before = rowTexts(b.menu);
    // The cursor is placed on the switch directly; open() leaves it elsewhere.
    b.menu.listWidget()->setCurrentRow(row);
    key(&b.menu, 'S');
    QCOMPARE(b.queue(), queued);
    QVERIFY(b.sent.isEmpty());  // straight to the camera, not through the root
    QCOMPARE(b.menu.savedRow, row);
    // Comparing with the rows before the press shows the menu does not flip the switch's text
    // itself.
    QCOMPARE(rowTexts(b.menu), before);  // the switch waits for the camera
    // The next push brings the cursor back to the switch.
    b.push(record(model, subMode, QString()));
    QCOMPARE(b.menu.listWidget()->currentRow(), row);
    // A second push keeps the same row, so savedRow is not used up by the first rebuild.
    b.push(record(model, subMode, QString()));
    QCOMPARE(b.menu.listWidget()->currentRow(), row);
    // Showing the menu again forgets the row.
    b.menu.hide();
    QVERIFY(open(b.menu));
    QCOMPARE(b.menu.savedRow, -1);
    QCOMPARE(b.menu.listWidget()->currentRow(), 0);
}

// Every value row of every layout opens its list; every row of the list
// sends the keyword with the value written here.
void tst_hero4_photo_menu::everyListRowSends_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<int>("menuRow");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("returnRow");

    // Each list's values in their on-screen order from the top; value i is reached by pressing 'M'
    // i times from row 0.
    const QStringList mp{"12MP / W", "7MP / W", "7MP / M", "5MP / M"};
    const QStringList wb{"Auto", "3000K", "5500K", "6500K", "Native"};
    const QStringList color{"Gopro Color", "Flat"};
    const QStringList iso{"800", "400", "200", "100"};
    const QStringList sharp{"High", "M", "Low"};
    const QStringList ev{"-2.0", "-1.5", "-1.0", "-0.5", "0", "+0.5", "+1.0", "+1.5", "+2.0"};
    // Black and Silver share every layout and list. With Protune ON the Single rows are megapixels
    // 0, spot 1, Protune 2, then white balance 3 to EV 7. Continuous and Night insert their
    // interval or shutter on row 0, so each later row moves down one. returnRow equals menuRow
    // because the cursor returns to the row the list was opened from.
    for (const QString& m : {kBlack, kSilver}) {
        // QTest::newRow takes a C string, so the model name is turned into Latin-1 bytes to prefix
        // each row name.
        const QByteArray n = m.toLatin1();
        QTest::newRow(n + " Single megapixels") << m << "Single" << 0 << "PHOTORES" << mp << 0;
        QTest::newRow(n + " Single wb") << m << "Single" << 3 << "PHOTOWB" << wb << 3;
        QTest::newRow(n + " Single colour") << m << "Single" << 4 << "PHOTOCOLOR" << color << 4;
        QTest::newRow(n + " Single iso") << m << "Single" << 5 << "PHOTOISO" << iso << 5;
        QTest::newRow(n + " Single sharpness") << m << "Single" << 6 << "PHOTOSHARPNESS" << sharp << 6;
        QTest::newRow(n + " Single ev") << m << "Single" << 7 << "PHOTOEV" << ev << 7;
        QTest::newRow(n + " Continuous rate") << m << "Continuous" << 0 << "PHOTOSPS"
                                              << QStringList{"3P / 1Sec", "5P / 1Sec", "10P / 1Sec"} << 0;
        QTest::newRow(n + " Continuous megapixels") << m << "Continuous" << 1 << "PHOTORES" << mp << 1;
        QTest::newRow(n + " Continuous wb") << m << "Continuous" << 4 << "PHOTOWB" << wb << 4;
        QTest::newRow(n + " Continuous colour") << m << "Continuous" << 5 << "PHOTOCOLOR" << color << 5;
        QTest::newRow(n + " Continuous iso") << m << "Continuous" << 6 << "PHOTOISO" << iso << 6;
        QTest::newRow(n + " Continuous sharpness")
            << m << "Continuous" << 7 << "PHOTOSHARPNESS" << sharp << 7;
        QTest::newRow(n + " Continuous ev") << m << "Continuous" << 8 << "PHOTOEV" << ev << 8;
        // Night is tested only for its shutter, megapixels, white balance and EV rows; its other
        // Protune rows follow the same positions as in Continuous.
        QTest::newRow(n + " Night shutter")
            << m << "Night" << 0 << "PHOTONIGHT"
            << QStringList{"Auto", "2Sec", "5Sec", "10Sec", "15Sec", "20Sec", "30Sec"} << 0;
        QTest::newRow(n + " Night megapixels") << m << "Night" << 1 << "PHOTORES" << mp << 1;
        QTest::newRow(n + " Night wb") << m << "Night" << 4 << "PHOTOWB" << wb << 4;
        QTest::newRow(n + " Night ev") << m << "Night" << 8 << "PHOTOEV" << ev << 8;
    }
    // The Session's megapixel list has two values, and with "Night" reported its row 0 is still
    // megapixels, since no shutter row comes before it.
    QTest::newRow("Session megapixels")
        << kSession << "Single" << 0 << "PHOTORES" << QStringList{"8MP / W", "5MP / M"} << 0;
    QTest::newRow("Session megapixels, Night reported")
        << kSession << "Night" << 0 << "PHOTORES" << QStringList{"8MP / W", "5MP / M"} << 0;
}

// For each value i the list is opened again from the same menu row, moved down i rows and chosen,
// so every row of every list is sent once.
void tst_hero4_photo_menu::everyListRowSends()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(int, menuRow);
    QFETCH(QString, keyword);
    QFETCH(QStringList, values);
    QFETCH(int, returnRow);
    live l;
    // Live Protune ON makes the white balance to EV rows exist at the positions given in the data.
    l.photoProtune = QStringLiteral("ON");
    Bench b(model, l);
    QVERIFY(b.ok);
    const cameraInfo r = record(model, subMode, QString());
    b.push(r);
    QVERIFY(open(b.menu));
    // b.sent is cleared at the end of each round, so exactly one pair is expected per choice.
    for (int i = 0; i < values.size(); ++i) {
        b.menu.listWidget()->setCurrentRow(menuRow);
        key(&b.menu, 'S');
        hero4_shot_list* list = visibleList(b.menu);
        QVERIFY(list);
        QCOMPARE(list->listWidget()->count(), values.size());
        // The highlight starts on row 0 every time the list is reopened, not on the last value
        // chosen.
        QCOMPARE(list->listWidget()->currentRow(), 0);  // the highlight starts on top
        for (int m = 0; m < i; ++m)
            key(list, 'M');
        QCOMPARE(list->listWidget()->currentRow(), i);
        key(list, 'S');
        QVERIFY(!list->isVisible());
        QCOMPARE(b.sent.size(), 1);
        QCOMPARE(b.sent.first(), qMakePair(keyword, values[i]));
        // The menu keeps the last choice in settingKey and settingValue as well as sending it.
        QCOMPARE(b.menu.settingKey, keyword);
        QCOMPARE(b.menu.settingValue, values[i]);
        QCOMPARE(b.menu.savedRow, returnRow);
        b.sent.clear();
        // Pushing the unchanged record is enough to bring the cursor back to savedRow.
        b.push(r);
        QCOMPARE(b.menu.listWidget()->currentRow(), returnRow);
    }
}

// The back key 'D' closes a list by accepting the dialog, with no current row left, and it neither
// sends nor queues anything.
void tst_hero4_photo_menu::backKeySendsNothing()
{
    live l;
    l.photoProtune = QStringLiteral("ON");
    Bench b(kBlack, l);
    QVERIFY(b.ok);
    b.push(record(kBlack, QStringLiteral("Single"), QString()));
    QVERIFY(open(b.menu));
    // A choice first, so that there is a value the back key could repeat.
    key(&b.menu, 'S');
    hero4_shot_list* list = visibleList(b.menu);
    QVERIFY(list);
    key(list, 'M');
    key(list, 'S');
    QCOMPARE(b.sent, (sent_t{{"PHOTORES", "7MP / W"}}));
    b.sent.clear();
    // Row 3 is white balance only because live Protune is ON in this test.
    b.menu.listWidget()->setCurrentRow(3);  // white balance
    key(&b.menu, 'S');
    list = visibleList(b.menu);
    QVERIFY(list);
    // Spying on accepted shows 'D' closes the list through accept(), not reject().
    QSignalSpy accepted(list, &QDialog::accepted);
    key(list, 'D');
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!list->isVisible());
    QCOMPARE(list->listWidget()->currentRow(), -1);
    QVERIFY(b.sent.isEmpty());
    QVERIFY(b.queue().isEmpty());
    // The cursor still comes back to the row the list was opened from.
    QCOMPARE(b.menu.savedRow, 3);
    // 'D' leaves the earlier choice's value in place; it does not overwrite settingValue.
    QCOMPARE(b.menu.settingValue, QStringLiteral("7MP / W"));
}

void tst_hero4_photo_menu::cursorReturnsAfterChoice()
{
    // Megapixels closed on its row 2 in "Continuous" on a Black: the root
    // gets "PHOTORES" "7MP / M", the cursor returns to row 1.
    Bench b(kBlack);
    QVERIFY(b.ok);
    const cameraInfo r = record(kBlack, QStringLiteral("Continuous"), QString());
    b.push(r);
    QVERIFY(open(b.menu));
    // In Continuous, row 1 is megapixels, one 'M' below the interval row.
    key(&b.menu, 'M');
    key(&b.menu, 'S');
    hero4_shot_list* list = visibleList(b.menu);
    QVERIFY(list);
    QCOMPARE(list->objectName(), QStringLiteral("settingSub_hero4_photoSub_res"));
    // While the list is open the menu keeps being rebuilt, the list not.
    cameraInfo changed = r;
    changed.m_photoRes = QStringLiteral("5MP / M");
    b.push(changed);
    // The record pushed while the list is open changes the menu's megapixel row at once.
    QCOMPARE(rowTexts(b.menu).at(1), QStringLiteral("Megapixels : 5MP / M"));
    // The open list still marks 12MP / W, the value it was filled with when it opened, because
    // pushes to the menu do not refill it.
    QCOMPARE(rowTexts(*list), (QStringList{"12MP / W (on)", "7MP / W", "7MP / M", "5MP / M"}));
    // Two 'M' presses from row 0 land on row 2, "7MP / M".
    key(list, 'M');
    key(list, 'M');
    key(list, 'S');
    QCOMPARE(b.sent, (sent_t{{"PHOTORES", "7MP / M"}}));
    b.push(r);
    QCOMPARE(b.menu.listWidget()->currentRow(), 1);
}

// index is the list's position in the menu, as in creation(); field picks the record member that
// value is written into; rows is the expected list, where " (on)" marks the row equal to the
// value.
void tst_hero4_photo_menu::listRows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("night shutter 10Sec")
        << 3 << kBlack << "shutter"
        << "10Sec" << QStringList{"Auto", "2Sec", "5Sec", "10Sec (on)", "15Sec", "20Sec", "30Sec"};
    QTest::newRow("night shutter undefined")
        << 3 << kSilver << "shutter"
        << "undefined" << QStringList{"Auto", "2Sec", "5Sec", "10Sec", "15Sec", "20Sec", "30Sec"};
    // "10sec" marks no row, so the shutter list matches values by case.
    QTest::newRow("night shutter case")
        << 3 << kSilver << "shutter"
        << "10sec" << QStringList{"Auto", "2Sec", "5Sec", "10Sec", "15Sec", "20Sec", "30Sec"};
    // An empty expectation means the list builds no rows for that model; here the Session has no
    // shutter list rows.
    QTest::newRow("night shutter Session") << 3 << kSession << "shutter"
                                           << "10Sec" << QStringList();
    QTest::newRow("megapixels 7MP / M")
        << 1 << kSilver << "res"
        << "7MP / M" << QStringList{"12MP / W", "7MP / W", "7MP / M (on)", "5MP / M"};
    // The Session list has only its own two rows, so a reported "12MP / W" marks none of them.
    QTest::newRow("megapixels Session 12MP / W") << 1 << kSession << "res"
                                                 << "12MP / W" << QStringList{"8MP / W", "5MP / M"};
    QTest::newRow("megapixels HERO3") << 1 << "GOPRO3 BLACK"
                                      << "res"
                                      << "12MP / W" << QStringList();
    // A sub-mode name in the rate field matches no rate, so no row is marked.
    QTest::newRow("continuous Single") << 2 << kBlack << "continuous"
                                       << "Single" << QStringList{"3P / 1Sec", "5P / 1Sec", "10P / 1Sec"};
    QTest::newRow("continuous Session") << 2 << kSession << "continuous"
                                        << "3P / 1Sec" << QStringList();
    QTest::newRow("iso 200") << 6 << kBlack << "iso"
                             << "200" << QStringList{"800", "400", "200 (on)", "100"};
    // Values outside the list, like ISO 1600, EV 0.5 or "undefined" colour, mark no row and add
    // none.
    QTest::newRow("iso 1600") << 6 << kBlack << "iso"
                              << "1600" << QStringList{"800", "400", "200", "100"};
    QTest::newRow("sharpness Medium") << 7 << kSilver << "sharpness"
                                      << "Medium" << QStringList{"High", "Medium (on)", "Low"};
    QTest::newRow("ev 0") << 8 << kBlack << "ev"
                          << "0" << QStringList{"-2.0", "-1.5", "-1.0", "-0.5", "0 (on)",
                                                "+0.5", "+1.0", "+1.5", "+2.0"};
    QTest::newRow("ev 0.5") << 8 << kBlack << "ev"
                            << "0.5" << QStringList{"-2.0", "-1.5", "-1.0", "-0.5", "0",
                                                    "+0.5", "+1.0", "+1.5", "+2.0"};
    QTest::newRow("wb Native") << 4 << kBlack << "wb"
                               << "Native" << QStringList{"Auto", "3000K", "5500K", "6500K", "Native (on)"};
    QTest::newRow("colour undefined") << 5 << kBlack << "color"
                                      << "undefined" << QStringList{"Gopro Color", "Flat"};
    QTest::newRow("wb Session") << 4 << kSession << "wb"
                                << "Auto" << QStringList();
    // The sub-mode list marks "NIGHT" for a reported "Night", unlike the shutter list above.
    QTest::newRow("sub-mode Night") << 0 << kBlack << "sub"
                                    << "Night" << QStringList{"Single", "CONTINUOUS", "NIGHT (on)"};
}

// Fills one list through the menu's own push slot for it and checks the rows, twice over.
void tst_hero4_photo_menu::listRows()
{
    QFETCH(int, index);
    QFETCH(QString, model);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QStringList, rows);
    Bench b(model);
    QVERIFY(b.ok);
    cameraInfo r = record(model, QStringLiteral("Single"), QString());
    // Maps each field name to the record member it writes; value() would give a null pointer for a
    // name not listed, so each data row must use one of these names.
    const QHash<QString, QString*> fields{{"shutter", &r.m_photoShutter},
                                          {"res", &r.m_photoRes},
                                          {"continuous", &r.m_photoContinuous},
                                          {"iso", &r.m_photoIso},
                                          {"sharpness", &r.m_photoSharpness},
                                          {"ev", &r.m_photoEv},
                                          {"wb", &r.m_photoWb},
                                          {"color", &r.m_photoColor},
                                          {"sub", &r.m_photoSubMode}};
    *fields.value(field) = value;
    hero4_shot_list* list = b.menu.list(index);
    // The list's builder, reached through the menu's push for that list.
    static const char* const kPushes[] = {
        "photoSettingModeUpdated",       "photoSettingResUpdated",
        "photoSettingContinuousUpdated", "photoSettingNightShutterUpdated",
        "photoSettingProtuneWBUpdated",  "photoSettingProtuneColorUpdated",
        "photoSettingProtuneISOUpdated", "photoSettingProtuneSharpnessUpdated",
        "photoSettingProtuneEVUpdated"};
    for (int twice = 0; twice < 2; ++twice) {
        // invokeMethod with a DirectConnection calls the slot by name at once, so the rows are
        // ready to read on the next line; it fails if the slot is not invokable under that name.
        QVERIFY(
            QMetaObject::invokeMethod(&b.menu, kPushes[index], Qt::DirectConnection, Q_ARG(cameraInfo, r)));
        // Filled twice: the same rows, once each.
        QCOMPARE(rowTexts(*list), rows);
        // Each fill leaves the highlight on row 0, or -1 when the model gets no rows.
        QCOMPARE(list->listWidget()->currentRow(), rows.isEmpty() ? -1 : 0);
    }
}

// Follows the megapixel list's heading and icon through three fills: a Night record, an undefined
// sub-mode, then a HERO3 model.
void tst_hero4_photo_menu::megapixelHeading()
{
    Bench b(kSilver);
    QVERIFY(b.ok);
    auto* res = qobject_cast<settingSub_hero4_photoSub_res*>(b.menu.list(1));
    QVERIFY(res);
    // The heading is set by filling, not by construction.
    QCOMPARE(res->title()->text(), QString());  // nothing before the first fill
    cameraInfo r = record(kSilver, QStringLiteral("Night"), QString());
    res->getCameraInfo_photo_res(r);
    QCOMPARE(res->title()->text(), QStringLiteral("Megapixels"));
    // The icon drawn for Night is kept as an image to compare against after the next fill.
    const QImage night = res->icon()->pixmap(Qt::ReturnByValue).toImage();
    r.m_photoSubMode = QStringLiteral("undefined");
    res->getCameraInfo_photo_res(r);
    QCOMPARE(res->listWidget()->count(), 4);
    // An undefined sub-mode still fills the four rows and leaves the Night icon in place.
    QCOMPARE(res->icon()->pixmap(Qt::ReturnByValue).toImage(), night);  // kept
    r.m_cameraModel = QStringLiteral("GOPRO3 BLACK");
    res->getCameraInfo_photo_res(r);
    // A HERO3 model empties the list but keeps the heading, while m_info still takes the newer
    // record.
    QCOMPARE(res->listWidget()->count(), 0);
    QCOMPARE(res->title()->text(), QStringLiteral("Megapixels"));
    QCOMPARE(res->m_info.m_photoSubMode, QStringLiteral("undefined"));
    // The continuous list is titled from the start and keeps its title.
    QCOMPARE(b.menu.list(2)->title()->text(), QStringLiteral("Interval"));
    // The night-shutter list is also titled from construction.
    QCOMPARE(b.menu.list(3)->title()->text(), QStringLiteral("Shutter"));
}

// Power save covers whichever dialog is in front: the menu itself, or the open list through the
// menu's relay signal for that list's index.
void tst_hero4_photo_menu::powerSave()
{
    Bench b(kBlack);
    QVERIFY(b.ok);
    b.push(record(kBlack, QStringLiteral("Night"), QString()));
    QVERIFY(open(b.menu));
    // No list open: the menu's own black cover.
    b.menu.ombra_powersave();
    QVERIFY(b.menu.m_poweroff->isVisible());
    QVERIFY(!b.menu.m_poweroff->m_showsPowerOff);
    b.menu.ombra_powersave_awake();
    QVERIFY(!b.menu.m_poweroff->isVisible());
    // The night-shutter list open: relay 3 reaches it, the menu stays as is.
    key(&b.menu, 'S');
    hero4_shot_list* list = visibleList(b.menu);
    QVERIFY(list == b.menu.list(3));
    QSignalSpy save3(&b.menu, &settingSub_hero4_photo::ombra_powersave3);
    QSignalSpy wake3(&b.menu, &settingSub_hero4_photo::ombra_powersave_awake3);
    QSignalSpy save1(&b.menu, &settingSub_hero4_photo::ombra_powersave1);
    // With list 3 open, the call emits relay 3 only, so the cover goes on the list and not on the
    // menu.
    b.menu.ombra_powersave();
    QCOMPARE(save3.count(), 1);
    QCOMPARE(save1.count(), 0);
    QVERIFY(!b.menu.m_poweroff->isVisible());
    QVERIFY(list->m_poweroff->isVisible());
    const QImage covered = list->grab().toImage();
    // Both the centre and a corner of the grabbed list are black, so the cover spans the whole
    // dialog.
    QCOMPARE(covered.pixelColor(160, 120), QColor(Qt::black));
    QCOMPARE(covered.pixelColor(5, 5), QColor(Qt::black));
    b.menu.ombra_powersave_awake();
    QCOMPARE(wake3.count(), 1);
    QVERIFY(!list->m_poweroff->isVisible());
    // Waking leaves the list's seven shutter rows as they were.
    QCOMPARE(list->listWidget()->count(), 7);
}

// Hiding the menu hides its open list and both covers, and sends nothing.
void tst_hero4_photo_menu::hidingHidesTheList()
{
    Bench b(kBlack);
    QVERIFY(b.ok);
    b.push(record(kBlack, QStringLiteral("Single"), QString()));
    QVERIFY(open(b.menu));
    key(&b.menu, 'S');
    hero4_shot_list* list = visibleList(b.menu);
    QVERIFY(list);
    // Puts the list into power save first, so the hide has a visible cover to remove.
    list->ombra_powersave();
    b.menu.hide();
    QVERIFY(!list->isVisible());
    QVERIFY(list->m_poweroff->isHidden());
    QVERIFY(b.menu.m_poweroff->isHidden());
    QVERIFY(b.sent.isEmpty());  // hiding is not a choice
}

// While the camera records, an open list shows its message, 'M' does not move, each 'S' queues a
// stop instead of choosing, and 'D' does not close; after the stop signal the list works again.
void tst_hero4_photo_menu::recordingInAList()
{
    Bench b(kBlack);
    QVERIFY(b.ok);
    b.push(record(kBlack, QStringLiteral("Single"), QString()));
    QVERIFY(open(b.menu));
    key(&b.menu, 'S');
    hero4_shot_list* list = visibleList(b.menu);
    QVERIFY(list);
    emit b.cam.sig_start_record();
    QVERIFY(list->record_msg()->isVisible());
    key(list, 'M');
    QCOMPARE(list->listWidget()->currentRow(), 0);
    key(list, 'S');
    key(list, 'S');
    // Two presses give two stop commands; the list does not check whether one is already queued.
    QCOMPARE(b.queue(), (QStringList{"OPERATION,STOP", "OPERATION,STOP"}));
    QVERIFY(list->isVisible());
    key(list, 'D');
    QVERIFY(list->isVisible());
    QVERIFY(b.sent.isEmpty());
    emit b.cam.sig_stop_record();
    QVERIFY(!list->record_msg()->isVisible());
    // Once the recording stops, 'M' moves to row 1 again, and the choice sends "7MP / W".
    key(list, 'M');
    key(list, 'S');
    QCOMPARE(b.sent, (sent_t{{"PHOTORES", "7MP / W"}}));
    // The sub-mode list holds no camera: it takes no notice of recording.
    hero4_shot_list* mode = b.menu.list(0);
    emit b.cam.sig_start_record();
    QVERIFY(!mode->menuList()->isRecording());
    QVERIFY(b.menu.menuList()->isRecording());
    // And the menu itself stops the recording on 'S'.
    key(&b.menu, 'S');
    QCOMPARE(b.queue().last(), QStringLiteral("OPERATION,STOP"));
    QVERIFY(!visibleList(b.menu));
}

// A fresh menu has nine hidden child lists, each named after its own class, a hidden cover, an
// empty setting and no saved row.
void tst_hero4_photo_menu::creation()
{
    Bench b(kBlack);
    QCOMPARE(b.menu.objectName(), QStringLiteral("settingSub_hero4_photo"));
    QCOMPARE(b.menu.listCount(), 9);
    const QStringList names{
        "settingSub_hero4_photoSub_mode",        "settingSub_hero4_photoSub_res",
        "settingSub_hero4_photoSub_continuous",  "settingSub_hero4_photoSub_nightshutter",
        "settingSub_hero4_photoSub_protune_wb",  "settingSub_hero4_photoSub_protune_color",
        "settingSub_hero4_photoSub_protune_iso", "settingSub_hero4_photoSub_protune_sharpness",
        "settingSub_hero4_photoSub_protune_ev"};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(b.menu.list(i)->objectName(), names[i]);
        // Comparing the class name with the object name shows each list is an instance of its own
        // class.
        QCOMPARE(b.menu.list(i)->metaObject()->className(), names[i].toLatin1());
        QCOMPARE(b.menu.list(i)->parent(), &b.menu);
        QVERIFY(b.menu.list(i)->isHidden());
    }
    QVERIFY(b.menu.m_poweroff->isHidden());
    QCOMPARE(b.menu.settingKey, QString());
    QCOMPARE(b.menu.settingValue, QString());
    QCOMPARE(b.menu.savedRow, -1);
    // The two lists no menu creates exist on their own.
    settingSub_hero4_photoSub_spotmeter spot(nullptr);
    cameraInfo r = record(kBlack, QStringLiteral("Single"), QString());
    spot.getCameraInfo_photo_spotmeter(r);
    // The spot list marks "ON" from the record made by record(), with no live values involved.
    QCOMPARE(rowTexts(spot), (QStringList{"ON (on)", "OFF"}));
    settingSub_hero4_photoSub_protune protune(nullptr);
    r.m_photoProtune = QStringLiteral("OFF");
    protune.getCameraInfo_photo_protune(r);
    QCOMPARE(rowTexts(protune), (QStringList{"ON", "OFF (on)"}));
    r.m_cameraModel = kSession;
    protune.getCameraInfo_photo_protune(r);
    QCOMPARE(protune.listWidget()->count(), 0);
}

// The settings root opens the photo and multi-shot menus from its rows 1 and
// 2 and carries their choices on as its own setting.
void tst_hero4_photo_menu::openedFromTheRoot()
{
    // Builds the root over a camera set to Silver with live Protune ON.
    TestRoot board;
    camera cam;
    live l;
    l.photoProtune = QStringLiteral("ON");
    // setLive reports failure through its return value, so the test stops here if the camera could
    // not be set.
    QVERIFY(setLive(cam, kSilver, l));
    settingTop_hero4 root(&cam, nullptr);
    // The photo menu's choice must come out of the root's own setCameraSetting signal.
    QSignalSpy sent(&root, &settingTop_hero4::setCameraSetting);
    // Continuous photo and Time Lapse multi-shot are chosen so each menu's first row is its
    // interval.
    root.getCameraInfo(record(kSilver, QStringLiteral("Continuous"), QStringLiteral("Time Lapse")));
    QVERIFY(open(root));
    // Row 1 of the root opens the photo menu and row 2 the multi-shot menu.
    root.listClicked(1);
    auto* photo = qobject_cast<settingSub_hero4_photo*>(root.m_photo);
    QVERIFY(photo && photo->isVisible());
    QCOMPARE(rowTexts(*photo).first(), QStringLiteral("Interval : 5P / 1Sec"));
    // Nine rows: interval, megapixels, spot and Protune, plus the five Protune value rows that
    // live Protune ON adds.
    QCOMPARE(photo->listWidget()->count(), 9);
    key(photo, 'S');
    hero4_shot_list* list = visibleList(*photo);
    QVERIFY(list);
    // Two 'M' presses from row 0 of the interval list pick "10P / 1Sec".
    key(list, 'M');
    key(list, 'M');
    key(list, 'S');
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first().at(0).toString(), QStringLiteral("PHOTOSPS"));
    QCOMPARE(sent.first().at(1).toString(), QStringLiteral("10P / 1Sec"));
    // The root's next snapshot reaches the open menu.
    cameraInfo changed = record(kSilver, QStringLiteral("Continuous"), QStringLiteral("Time Lapse"));
    changed.m_photoContinuous = QStringLiteral("10P / 1Sec");
    // A root snapshot is passed on to the open photo menu, which redraws its rows and puts the
    // cursor back on the saved row 0.
    root.getCameraInfo(changed);
    QCOMPARE(rowTexts(*photo).first(), QStringLiteral("Interval : 10P / 1Sec"));
    QCOMPARE(photo->listWidget()->currentRow(), 0);
    // The photo menu is hidden before the multi-shot menu is opened, so only one menu is shown at
    // a time.
    photo->hide();
    root.listClicked(2);
    auto* multi = qobject_cast<settingSub_hero4_multi*>(root.m_multi);
    QVERIFY(multi && multi->isVisible());
    // The multi-shot menu opens on its Time Lapse layout, interval first.
    QCOMPARE(rowTexts(*multi).first(), QStringLiteral("Interval : 2Sec"));
    // Hiding the root also hides the multi-shot menu it opened.
    root.hide();
    QVERIFY(!multi->isVisible());
}

MENU_B_TEST_MAIN(tst_hero4_photo_menu)
#include "tst_hero4_photo_menu.moc"
