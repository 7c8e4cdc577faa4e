// The whole row tables of remote_ui_b's HERO3 settings, written out by hand
// per model, video standard, resolution, frame rate and Protune state: the
// rows each list offers, the row marked as the camera's current value, and
// the command each row sends, reached through the root by the three keys.
#include "hero3menu_support.h"

using namespace hero3_b_test;

namespace {

// Drives the HERO3 settings menus of a Tree with snapshots built per model string, and checks each
// list against hand-written row tables. Each case opens a list from a fresh opening, compares its
// row texts and checked rows with the table, then chooses every row in turn and checks the single
// "KEY,value" string recorded in tree.sent and the row the parent restores to. The data slots
// build row lists from '|'-separated literals through rows(), and frameRate_data turns each table
// line into one NTSC and one PAL case. optionLists and rootRows reach the photo, continuous, burst
// and time-lapse lists through the root's rows, and whiteModes covers kW, whose video menu sends a
// resolution and a rate together.
const QString kPB = QStringLiteral("GOPRO3+BLACK");
const QString kPS = QStringLiteral("GOPRO3+SILVER");
const QString kB = QStringLiteral("GOPRO3 BLACK");
const QString kS = QStringLiteral("GOPRO3 SILVER");
const QString kW = QStringLiteral("GOPRO3 WHITE");

// Splits a '|'-separated literal into row texts, e.g. "W|M" gives {"W", "M"}. An empty literal
// gives an empty list rather than the one-element list {""} that QString::split would return, so
// table entries of "" mean "this list offers no rows".
QStringList rows(const char* list)
{
    return list[0] ? QString::fromLatin1(list).split(QLatin1Char('|')) : QStringList();
}

// Every row of `list` chosen in turn, each from a fresh opening: the
// command it sends.
void checkEveryRow(Tree& tree, const cameraInfo& info, int menuRow, const QString& key,
                   const QStringList& expected)
{
    // Each row gets its own opening because choosing hides the list, and sent is cleared so
    // exactly one command is compared per row. An empty expected list checks nothing here, leaving
    // the callers' row comparisons as the only check for lists without rows.
    for (int i = 0; i < expected.size(); ++i) {
        tree.sent.clear();
        hero3_radio_list* list = tree.openVideoList(info, menuRow);
        QVERIFY(list->isVisible());
        Tree::choose(list, i);
        QVERIFY(list->isHidden());
        QCOMPARE(tree.sent, QStringList{key + QLatin1Char(',') + expected[i]});
        // After a choice, the video sub-menu remembers the menu row that opened the list, so it
        // comes back highlighted on that row.
        QCOMPARE(tree.root.m_settingSub_video->m_restoreRow, menuRow);
    }
}

}  // namespace

// Qt Test data-driven cases: each X_data slot adds named rows whose columns the matching X slot
// reads with QFETCH, and X runs once per row.
class tst_hero3_rows_b : public QObject {
    Q_OBJECT

private slots:
    void resolution_data();
    void resolution();
    void frameRate_data();
    void frameRate();
    void fieldOfView_data();
    void fieldOfView();
    void optionLists_data();
    void optionLists();
    void rootRows_data();
    void rootRows();
    void whiteModes_data();
    void whiteModes();
};

void tst_hero3_rows_b::resolution_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("checked");  // -1: none

    // plusBlack differs from black only by the "1080 S" and "720 S" rows; the cases below append
    // WVGA to these depending on Protune.
    const char* plusBlack = "4K-17:9|4K|2.7K-17:9|2.7K|1440|1080 S|1080|960|720 S|720";
    const char* black = "4K-17:9|4K|2.7K-17:9|2.7K|1440|1080|960|720";
    // For kPB, kB and kS the WVGA row is appended when Protune is OFF or X and dropped when it is
    // ON or empty; kPS offers WVGA in all three Protune states its cases show. Here "WVGA" is last
    // of eleven rows, hence checked row 10.
    QTest::newRow("HERO3+ Black, Protune off") << kPB << "OFF"
                                               << "WVGA" << rows(plusBlack) + QStringList{"WVGA"} << 10;
    // "1080 S" is the sixth row of plusBlack, so checked row 5.
    QTest::newRow("HERO3+ Black, Protune X") << kPB << "X"
                                             << "1080 S" << rows(plusBlack) + QStringList{"WVGA"} << 5;
    QTest::newRow("HERO3+ Black, Protune on") << kPB << "ON"
                                              << "720" << rows(plusBlack) << 9;
    // With Protune empty the rows are still offered, but nothing is marked even though "720" is
    // among them.
    QTest::newRow("HERO3+ Black, Protune empty") << kPB << ""
                                                 << "720" << rows(plusBlack) << -1;
    QTest::newRow("HERO3+ Silver, Protune on") << kPS << "ON"
                                               << "960" << rows("1080|960|720|WVGA") << 1;
    QTest::newRow("HERO3+ Silver, Protune off") << kPS << "OFF"
                                                << "WVGA" << rows("1080|960|720|WVGA") << 3;
    QTest::newRow("HERO3+ Silver, Protune empty") << kPS << ""
                                                  << "720" << rows("1080|960|720|WVGA") << 2;
    QTest::newRow("HERO3 Black, Protune off") << kB << "OFF"
                                              << "2.7K" << rows(black) + QStringList{"WVGA"} << 3;
    // "1080 S" is not a kB row, so no row is marked.
    QTest::newRow("HERO3 Black, Protune X") << kB << "X"
                                            << "1080 S" << rows(black) + QStringList{"WVGA"} << -1;
    // With Protune ON kB offers no WVGA row, so the camera's WVGA is marked nowhere.
    QTest::newRow("HERO3 Black, Protune on, WVGA") << kB << "ON"
                                                   << "WVGA" << rows(black) << -1;
    QTest::newRow("HERO3 Silver, Protune off") << kS << "OFF"
                                               << "1080" << rows("1080|960|720|WVGA") << 0;
    QTest::newRow("HERO3 Silver, Protune X") << kS << "X"
                                             << "WVGA" << rows("1080|960|720|WVGA") << 3;
    QTest::newRow("HERO3 Silver, Protune on") << kS << "ON"
                                              << "720" << rows("1080|960|720") << 2;
    QTest::newRow("HERO3 Silver, Protune empty") << kS << ""
                                                 << "720" << rows("1080|960|720") << -1;
    // An "undefined" resolution keeps the full kS list but marks no row.
    QTest::newRow("HERO3 Silver, undefined") << kS << "OFF"
                                             << "undefined" << rows("1080|960|720|WVGA") << -1;
}

void tst_hero3_rows_b::resolution()
{
    QFETCH(QString, model);
    QFETCH(QString, protune);
    QFETCH(QString, current);
    QFETCH(QStringList, rows);
    QFETCH(int, checked);

    Tree tree;
    // snapshot's arguments are model, video standard, resolution, frame rate, field of view and
    // Protune, as every call in this file uses them.
    const cameraInfo info = snapshot(model, "NTSC", current, "30", "W", protune);
    // Menu row 0 of the video sub-menu opens the resolution list; the object-name check guards
    // that the right list came up.
    hero3_radio_list* list = tree.openVideoList(info, 0);
    QCOMPARE(list->objectName(), QStringLiteral("settingSub_videoSub_res"));
    QCOMPARE(rowTexts(list), rows);
    QCOMPARE(checkedRows(list), checked < 0 ? QList<int>() : QList<int>{checked});
    // The highlight is on row 0 whether or not a row is marked, and even when row 0 is not the
    // marked one.
    QCOMPARE(list->listWidget()->currentRow(), 0);  // the highlight starts at the top
    checkEveryRow(tree, info, 0, "VIDEORES", rows);
}

void tst_hero3_rows_b::frameRate_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QStringList>("rows");

    // One line per model, resolution and Protune state, with the NTSC and PAL rate lists side by
    // side; "" means the list offers nothing. Rates can differ by Protune alone: kPB 960 gives
    // "48|60|100" for OFF and X, "60|100" for ON, and none for "".
    const struct {
        QString model;
        const char* res;
        const char* protune;
        const char* ntsc;
        const char* pal;
    } table[] = {
        {kPB, "4K-17:9", "OFF", "12", "12"},
        {kPB, "4K", "ON", "15", "12.5"},
        {kPB, "2.7K-17:9", "OFF", "24", "24"},
        {kPB, "2.7K", "OFF", "30", "25"},
        {kPB, "1440", "OFF", "24|30|48", "24|25|48"},
        {kPB, "1080 S", "ON", "24|30|48|60", "24|25|48|50"},
        {kPB, "1080", "OFF", "24|30|48|60", "24|25|48|50"},
        {kPB, "960", "OFF", "48|60|100", "48|50|100"},
        {kPB, "960", "X", "48|60|100", "48|50|100"},
        {kPB, "960", "ON", "60|100", "50|100"},
        {kPB, "960", "", "", ""},
        {kPB, "720 S", "OFF", "48|60|100", "48|50|100"},
        {kPB, "720", "ON", "60|120", "50|100"},
        {kPB, "WVGA", "OFF", "240", "240"},
        {kPS, "1080", "ON", "30|60", "25|50"},
        {kPS, "960", "", "30|60", "25|50"},
        {kPS, "720", "OFF", "30|60|120", "25|50|100"},
        {kPS, "WVGA", "ON", "60|120", "50|100"},
        {kPS, "1440", "OFF", "", ""},
        {kB, "4K-17:9", "OFF", "12", "12"},
        {kB, "4K", "OFF", "15", "12.5"},
        {kB, "2.7K-17:9", "ON", "24", "24"},
        {kB, "2.7K", "OFF", "30", "25"},
        {kB, "1440", "OFF", "24|30|48", "24|25|48"},
        {kB, "1080", "ON", "24|30|48|60", "24|25|48|50"},
        {kB, "960", "OFF", "48|100", "48|100"},
        {kB, "960", "X", "48|100", "48|100"},
        {kB, "960", "ON", "100", "100"},
        {kB, "960", "", "", ""},
        {kB, "720", "OFF", "60|120", "50|100"},
        {kB, "WVGA", "ON", "240", "240"},
        {kB, "1080 S", "OFF", "", ""},
        {kB, "720 S", "OFF", "", ""},
        {kS, "1080", "OFF", "24|30", "24|25"},
        {kS, "960", "ON", "30|48", "25|50"},
        {kS, "720", "OFF", "30|60", "25|50"},
        {kS, "720", "X", "30|60", "25|50"},
        {kS, "720", "ON", "60", "50"},
        {kS, "720", "", "", ""},
        {kS, "WVGA", "OFF", "120", "100"},
        {kS, "1440", "OFF", "", ""},
    };
    for (const auto& line : table) {
        for (const char* standard : {"NTSC", "PAL"}) {
            // The tag joins every field, e.g. "GOPRO3+BLACK 2.7K, Protune OFF NTSC", so each of
            // the two cases per line has a distinct name.
            const QString tag = line.model + QLatin1Char(' ') + QLatin1String(line.res) +
                                QStringLiteral(", Protune ") + QLatin1String(line.protune) +
                                QLatin1Char(' ') + QLatin1String(standard);
            // The NTSC case takes line.ntsc and the PAL case line.pal, e.g. {kPB, "2.7K", "OFF",
            // "30", "25"} expects {"30"} under NTSC and {"25"} under PAL.
            QTest::newRow(qPrintable(tag))
                << line.model << line.res << line.protune << standard
                << rows(QLatin1String(standard) == QLatin1String("NTSC") ? line.ntsc : line.pal);
        }
    }
    // A standard that is neither NTSC nor PAL gives an empty list even for a resolution with
    // rates.
    QTest::newRow("video standard X") << kPB << "1080"
                                      << "OFF"
                                      << "X" << QStringList();
}

void tst_hero3_rows_b::frameRate()
{
    QFETCH(QString, model);
    QFETCH(QString, res);
    QFETCH(QString, protune);
    QFETCH(QString, standard);
    QFETCH(QStringList, rows);

    Tree tree;
    // The camera runs the last rate of the list: a list of more rows marks
    // it, a list of one marks its row whatever the camera runs.
    const QString current = rows.isEmpty() ? QStringLiteral("30") : rows.last();
    const cameraInfo info = snapshot(model, standard, res, current, "W", protune);
    hero3_radio_list* list = tree.openVideoList(info, 1);
    QCOMPARE(list->objectName(), QStringLiteral("settingSub_videoSub_fps"));
    QCOMPARE(rowTexts(list), rows);
    QCOMPARE(checkedRows(list), rows.isEmpty() ? QList<int>() : QList<int>{int(rows.size()) - 1});
    // Reopening with rate "undefined" separates the two rules: a one-row list still marks row 0, a
    // longer list marks nothing. The root is hidden first, as before every reopening in this file.
    if (rows.size() == 1) {
        tree.root.hide();
        list = tree.openVideoList(snapshot(model, standard, res, "undefined", "W", protune), 1);
        QCOMPARE(checkedRows(list), QList<int>{0});
    } else if (rows.size() > 1) {
        tree.root.hide();
        list = tree.openVideoList(snapshot(model, standard, res, "undefined", "W", protune), 1);
        QCOMPARE(checkedRows(list), QList<int>());
    }
    // The choices are made from the original snapshot, whose rate is the last row.
    checkEveryRow(tree, info, 1, "VIDEOFPS", rows);
}

void tst_hero3_rows_b::fieldOfView_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("fps");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QStringList>("rows");

    // Field-of-view rows per model, resolution, rate and Protune. The rate alone can change the
    // list: kPB 720 gives "W|N" at 120 and 100 but "W|M|N" at 60, and kS 1080 30 gives "W|M" with
    // Protune ON and nothing with Protune empty.
    const struct {
        QString model;
        const char* res;
        const char* fps;
        const char* protune;
        const char* rows;
    } table[] = {
        {kPB, "4K-17:9", "12", "OFF", "W"}, {kPB, "4K", "15", "OFF", "W"},
        {kPB, "1440", "48", "OFF", "W"},    {kPB, "1080 S", "60", "ON", "W"},
        {kPB, "960", "100", "OFF", "W"},    {kPB, "720 S", "100", "OFF", "W"},
        {kPB, "WVGA", "240", "OFF", "W"},   {kPB, "2.7K-17:9", "24", "OFF", "W|M"},
        {kPB, "2.7K", "30", "OFF", "W|M"},  {kPB, "1080", "30", "OFF", "W|M|N"},
        {kPB, "720", "120", "OFF", "W|N"},  {kPB, "720", "100", "OFF", "W|N"},
        {kPB, "720", "60", "OFF", "W|M|N"}, {kPS, "1080", "30", "OFF", "W|M|N"},
        {kPS, "720", "120", "ON", "W|M|N"}, {kPS, "960", "60", "OFF", "W"},
        {kPS, "WVGA", "120", "OFF", "W"},   {kB, "4K-17:9", "12", "OFF", "W"},
        {kB, "4K", "15", "OFF", "W"},       {kB, "2.7K-17:9", "24", "OFF", "W"},
        {kB, "2.7K", "30", "OFF", "W"},     {kB, "1440", "48", "OFF", "W"},
        {kB, "960", "48", "OFF", "W"},      {kB, "WVGA", "240", "OFF", "W"},
        {kB, "1080", "60", "OFF", "W|M|N"}, {kB, "720", "120", "OFF", "W|N"},
        {kB, "720", "100", "OFF", "W|N"},   {kB, "720", "60", "OFF", "W|M|N"},
        {kB, "1080 S", "60", "OFF", ""},    {kB, "720 S", "60", "OFF", ""},
        {kS, "1080", "30", "ON", "W|M"},    {kS, "1080", "30", "OFF", "W|M|N"},
        {kS, "1080", "30", "X", "W|M|N"},   {kS, "1080", "30", "", ""},
        {kS, "960", "48", "OFF", "W"},      {kS, "720", "60", "OFF", "W"},
        {kS, "WVGA", "120", "OFF", "W"},    {kS, "1440", "48", "OFF", ""},
    };
    // One case per table line; the tag adds the rate so the kPB 720 lines stay distinct.
    for (const auto& line : table) {
        const QString tag = line.model + QLatin1Char(' ') + QLatin1String(line.res) + QLatin1Char(' ') +
                            QLatin1String(line.fps) + QStringLiteral(", Protune ") +
                            QLatin1String(line.protune);
        QTest::newRow(qPrintable(tag))
            << line.model << line.res << line.fps << line.protune << rows(line.rows);
    }
}

void tst_hero3_rows_b::fieldOfView()
{
    QFETCH(QString, model);
    QFETCH(QString, res);
    QFETCH(QString, fps);
    QFETCH(QString, protune);
    QFETCH(QStringList, rows);

    Tree tree;
    // The camera reports "N": a list of more rows marks "N" when it has it,
    // a list of one marks its "W" row.
    const cameraInfo info = snapshot(model, "NTSC", res, fps, "N", protune);
    hero3_radio_list* list = tree.openVideoList(info, 2);
    QCOMPARE(list->objectName(), QStringLiteral("settingSub_videoSub_fov"));
    QCOMPARE(rowTexts(list), rows);
    QList<int> marked;
    // Expected mark: a single row is marked whatever the camera reports; otherwise the "N" row,
    // e.g. row 2 of "W|M|N" or row 1 of "W|N"; "W|M" marks nothing.
    if (rows.size() == 1)
        marked = {0};
    else if (rows.contains("N"))
        marked = {int(rows.indexOf("N"))};
    QCOMPARE(checkedRows(list), marked);
    checkEveryRow(tree, info, 2, "VIDEOFOV", rows);
}

void tst_hero3_rows_b::optionLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("list");  // object name
    QTest::addColumn<int>("rootRow");   // the root row that opens it, -1: none
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("marked");

    // Row lists shared by several models; each marked value below is the index of current within
    // its list.
    const char* blackPhoto = "12MP / W|7MP / W|7MP / M|5MP / M";
    const char* cont = "Single|3P / 1Sec|5P / 1Sec|10P / 1Sec";
    const char* blackBurst = "3P / 1Sec|5P / 1Sec|10P / 1Sec|10P / 2Sec|30P / 1Sec|30P / 2Sec|30P / 3Sec";
    const char* lapse = "0.5Sec|1Sec|2Sec|5Sec|10Sec|30Sec|60Sec";

    // rootRow is the root row that opens the list: for kPB and kB rows 1 to 4 open photo,
    // continuous, burst and time lapse; kPS and kS have no continuous row, so burst is 2 and time
    // lapse 3; kW opens time lapse from row 1.
    QTest::newRow("HERO3+ Black photo")
        << kPB << "settingSub_photo" << 1 << "7MP / M" << rows(blackPhoto) << 2;
    QTest::newRow("HERO3+ Black continuous")
        << kPB << "settingSub_continuous" << 2 << "Single" << rows(cont) << 0;
    QTest::newRow("HERO3+ Black burst")
        << kPB << "settingSub_burst" << 3 << "30P / 3Sec" << rows(blackBurst) << 6;
    QTest::newRow("HERO3+ Black time lapse")
        << kPB << "settingSub_timelapse" << 4 << "0.5Sec" << rows(lapse) << 0;
    QTest::newRow("HERO3+ Silver photo, undefined")
        << kPS << "settingSub_photo" << 1 << "undefined" << rows("10MP / W|7MP / W|5MP / M") << -1;
    // "30P / 1Sec" is not among kPS's three burst rows, so nothing is marked.
    QTest::newRow("HERO3+ Silver burst, 30P / 1Sec")
        << kPS << "settingSub_burst" << 2 << "30P / 1Sec" << rows("3P / 1Sec|5P / 1Sec|10P / 1Sec") << -1;
    QTest::newRow("HERO3+ Silver time lapse")
        << kPS << "settingSub_timelapse" << 3 << "2Sec" << rows(lapse) << 2;
    QTest::newRow("HERO3 Black photo")
        << kB << "settingSub_photo" << 1 << "12MP / W" << rows(blackPhoto) << 0;
    QTest::newRow("HERO3 Black continuous")
        << kB << "settingSub_continuous" << 2 << "10P / 1Sec" << rows(cont) << 3;
    QTest::newRow("HERO3 Black burst")
        << kB << "settingSub_burst" << 3 << "10P / 2Sec" << rows(blackBurst) << 3;
    QTest::newRow("HERO3 Black time lapse")
        << kB << "settingSub_timelapse" << 4 << "60Sec" << rows(lapse) << 6;
    QTest::newRow("HERO3 Silver photo")
        << kS << "settingSub_photo" << 1 << "8MP / M" << rows("11MP / W|8MP / M|5MP / W|5MP / M") << 1;
    QTest::newRow("HERO3 Silver burst") << kS << "settingSub_burst" << 2 << "10P / 2Sec"
                                        << rows("3P / 1Sec|5P / 1Sec|10P / 1Sec|10P / 2Sec") << 3;
    QTest::newRow("HERO3 Silver time lapse")
        << kS << "settingSub_timelapse" << 3 << "5Sec" << rows(lapse) << 3;
    QTest::newRow("HERO3 White time lapse")
        << kW << "settingSub_timelapse" << 1 << "60Sec" << rows(lapse) << 6;
    // Lists no root row opens on these models offer nothing either.
    QTest::newRow("HERO3 White photo") << kW << "settingSub_photo" << -1 << "5MP / M" << QStringList() << -1;
    QTest::newRow("HERO3 White burst")
        << kW << "settingSub_burst" << -1 << "3P / 1Sec" << QStringList() << -1;
    QTest::newRow("HERO3 White continuous")
        << kW << "settingSub_continuous" << -1 << "Single" << QStringList() << -1;
    QTest::newRow("HERO3 Silver continuous")
        << kS << "settingSub_continuous" << -1 << "Single" << QStringList() << -1;
    QTest::newRow("HERO3+ Silver continuous")
        << kPS << "settingSub_continuous" << -1 << "Single" << QStringList() << -1;
    QTest::newRow("HERO4 time lapse") << "GOPRO4 BLACK"
                                      << "settingSub_timelapse" << -1 << "1Sec" << QStringList() << -1;
}

void tst_hero3_rows_b::optionLists()
{
    QFETCH(QString, model);
    QFETCH(QString, list);
    QFETCH(int, rootRow);
    QFETCH(QString, current);
    QFETCH(QStringList, rows);
    QFETCH(int, marked);

    Tree tree;
    cameraInfo info = snapshot(model);
    // All four option fields get the same value, so whichever list is under test sees current.
    info.m_photoWindow = info.m_h3Continuous = info.m_h3Burst = info.m_h3Timelapse = current;
    auto* menu = tree.root.findChild<hero3_option_list*>(list);
    QVERIFY(menu);
    // No root row opens these lists, so each is fed the snapshot through its own getCameraInfo_
    // method and only its rows, expected empty, are compared.
    if (rootRow < 0) {
        // Handed the snapshot directly, as the root would.
        if (auto* photo = qobject_cast<settingSub_photo*>(menu))
            photo->getCameraInfo_photo(info);
        else if (auto* continuous = qobject_cast<settingSub_continuous*>(menu))
            continuous->getCameraInfo_continuous(info);
        else if (auto* burst = qobject_cast<settingSub_burst*>(menu))
            burst->getCameraInfo_burst(info);
        else if (auto* timelapse = qobject_cast<settingSub_timelapse*>(menu))
            timelapse->getCameraInfo_timelapse(info);
        QCOMPARE(rowTexts(menu), rows);
        return;
    }
    // Each row starts from a hidden root, a cleared sent list and a fresh opening, then the root
    // row opens the list before the choice.
    for (int i = 0; i < rows.size(); ++i) {
        tree.root.hide();
        tree.sent.clear();
        tree.open(info);
        Tree::choose(&tree.root, rootRow);
        QVERIFY(menu->isVisible());
        QCOMPARE(rowTexts(menu), rows);
        QCOMPARE(checkedRows(menu), marked < 0 ? QList<int>() : QList<int>{marked});
        QCOMPARE(menu->listWidget()->currentRow(), 0);
        Tree::choose(menu, i);
        QVERIFY(menu->isHidden());
        // The command is the list's m_key joined to the chosen row's text; the list then keeps
        // that text as m_value, and the root keeps rootRow to restore its highlight.
        QCOMPARE(tree.sent, QStringList{menu->m_key + QLatin1Char(',') + rows[i]});
        QCOMPARE(menu->m_value, rows[i]);
        QCOMPARE(tree.root.m_restoreRow, rootRow);
    }
    // Checked once the rows are done, so the key used for every command above is also the one
    // expected for this list name.
    const QString keyword = menu->m_key;
    const QHash<QString, QString> keywords = {{"settingSub_photo", "PHOTORES"},
                                              {"settingSub_continuous", "PHOTOSPS"},
                                              {"settingSub_burst", "MULTIBURST"},
                                              {"settingSub_timelapse", "MULTITIMELAPSE"}};
    QCOMPARE(keyword, keywords.value(list));
}

void tst_hero3_rows_b::rootRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("menus");  // opened by rows 0, 1, ...

    QTest::newRow("HERO3+ Black") << kPB
                                  << QStringList{"settingSub_video", "settingSub_photo",
                                                 "settingSub_continuous", "settingSub_burst",
                                                 "settingSub_timelapse"};
    QTest::newRow("HERO3+ Silver") << kPS
                                   << QStringList{"settingSub_video", "settingSub_photo", "settingSub_burst",
                                                  "settingSub_timelapse"};
    QTest::newRow("HERO3 Black") << kB
                                 << QStringList{"settingSub_video", "settingSub_photo",
                                                "settingSub_continuous", "settingSub_burst",
                                                "settingSub_timelapse"};
    QTest::newRow("HERO3 Silver") << kS
                                  << QStringList{"settingSub_video", "settingSub_photo", "settingSub_burst",
                                                 "settingSub_timelapse"};
    QTest::newRow("HERO3 White") << kW << QStringList{"settingSub_video", "settingSub_timelapse"};
    QTest::newRow("HERO4 Black") << "GOPRO4 BLACK" << QStringList();
    QTest::newRow("no camera") << "X" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
}

void tst_hero3_rows_b::rootRows()
{
    QFETCH(QString, model);
    QFETCH(QStringList, menus);

    Tree tree;
    const cameraInfo info = snapshot(model);
    // The root's row texts come from these snapshot fields; the expected root is the texts of the
    // listed menus in order, so a model with no menus expects an empty root.
    const QHash<QString, QString> texts = {{"settingSub_video", info.m_h3VideoWindow},
                                           {"settingSub_photo", info.m_photoWindow},
                                           {"settingSub_continuous", info.m_h3Continuous},
                                           {"settingSub_burst", info.m_h3Burst},
                                           {"settingSub_timelapse", info.m_h3Timelapse}};
    tree.open(info);
    QStringList expected;
    for (const QString& menu : menus)
        expected << texts.value(menu);
    QCOMPARE(rowTexts(&tree.root), expected);
    // Each root row must open exactly its own menu; every other direct QDialog child of the root
    // stays hidden.
    for (int row = 0; row < menus.size(); ++row) {
        tree.root.hide();
        tree.open(info);
        Tree::choose(&tree.root, row);
        auto* menu = tree.root.findChild<QDialog*>(menus[row]);
        QVERIFY(menu && menu->isVisible());
        for (QDialog* other : tree.root.findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != menu)
                QVERIFY2(other->isHidden(), qPrintable(other->objectName()));
        }
    }
    // 'S' on a root without rows opens nothing.
    if (menus.isEmpty()) {
        // On an empty root, 'S' opens no sub-menu and leaves the root visible.
        key(&tree.root, 'S');
        for (QDialog* other : tree.root.findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY(other->isHidden());
        QVERIFY(tree.root.isVisible());
    }
    // Moving through the root and opening sub-menus never sends a command.
    QVERIFY(tree.sent.isEmpty());
}

void tst_hero3_rows_b::whiteModes_data()
{
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("fps");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("sent");

    // kW's video menu offers resolution and rate pairs; choosing one sends VIDEORES and then
    // VIDEOFPS, in that order.
    const QStringList ntsc = {"1080/30", "960/30", "720/60", "720/30", "WVGA/60"};
    const QStringList pal = {"1080/25", "960/25", "720/50", "720/25", "WVGA/50"};
    // The camera's 720 at 50 matches "720/50", row 2; choosing row 4, "WVGA/50", sends
    // VIDEORES,WVGA then VIDEOFPS,50.
    QTest::newRow("PAL 720/50, row 4")
        << "PAL"
        << "720"
        << "50" << pal << 2 << 4 << QStringList{"VIDEORES,WVGA", "VIDEOFPS,50"};
    QTest::newRow("PAL row 0") << "PAL"
                               << "1080"
                               << "25" << pal << 0 << 0 << QStringList{"VIDEORES,1080", "VIDEOFPS,25"};
    QTest::newRow("PAL row 1") << "PAL"
                               << "960"
                               << "25" << pal << 1 << 1 << QStringList{"VIDEORES,960", "VIDEOFPS,25"};
    QTest::newRow("PAL row 3") << "PAL"
                               << "720"
                               << "25" << pal << 3 << 3 << QStringList{"VIDEORES,720", "VIDEOFPS,25"};
    // Here the camera runs WVGA/50, so row 4 is marked, and choosing row 2 sends 720 and 50.
    QTest::newRow("PAL row 2") << "PAL"
                               << "WVGA"
                               << "50" << pal << 4 << 2 << QStringList{"VIDEORES,720", "VIDEOFPS,50"};
    // A PAL rate under NTSC matches no row, so nothing is marked; row 0, "1080/30", still sends
    // 1080 and 30.
    QTest::newRow("NTSC 720/25 marks none")
        << "NTSC"
        << "720"
        << "25" << ntsc << -1 << 0 << QStringList{"VIDEORES,1080", "VIDEOFPS,30"};
    QTest::newRow("NTSC row 1") << "NTSC"
                                << "960"
                                << "30" << ntsc << 1 << 1 << QStringList{"VIDEORES,960", "VIDEOFPS,30"};
    QTest::newRow("NTSC row 2") << "NTSC"
                                << "720"
                                << "60" << ntsc << 2 << 2 << QStringList{"VIDEORES,720", "VIDEOFPS,60"};
    QTest::newRow("NTSC row 3") << "NTSC"
                                << "720"
                                << "30" << ntsc << 3 << 3 << QStringList{"VIDEORES,720", "VIDEOFPS,30"};
    QTest::newRow("NTSC row 4") << "NTSC"
                                << "WVGA"
                                << "60" << ntsc << 4 << 4 << QStringList{"VIDEORES,WVGA", "VIDEOFPS,60"};
    // With an unknown standard the menu has no rows; choosing sends nothing, yet the menu closes
    // back to the root.
    QTest::newRow("standard X: no rows, 'S' closes") << "X"
                                                     << "720"
                                                     << "60" << QStringList() << -1 << 0 << QStringList();
}

void tst_hero3_rows_b::whiteModes()
{
    QFETCH(QString, standard);
    QFETCH(QString, res);
    QFETCH(QString, fps);
    QFETCH(QStringList, rows);
    QFETCH(int, checked);
    QFETCH(int, chosen);
    QFETCH(QStringList, sent);

    Tree tree;
    // Root row 0 opens the video menu of kW; the snapshot's Protune is "X".
    tree.open(snapshot(kW, standard, res, fps, "W", "X"));
    Tree::choose(&tree.root, 0);
    settingSub_video* video = tree.root.m_settingSub_video;
    QVERIFY(video->isVisible());
    QCOMPARE(rowTexts(video), rows);
    QCOMPARE(checkedRows(video), checked < 0 ? QList<int>() : QList<int>{checked});
    Tree::choose(video, chosen);
    QCOMPARE(tree.sent, sent);
    QVERIFY(video->isHidden());
    QVERIFY(tree.root.isVisible());
    // The root's restore row is checked only for choices that sent commands.
    if (!sent.isEmpty())
        QCOMPARE(tree.root.m_restoreRow, 0);
}

HERO3_B_TEST_MAIN(tst_hero3_rows_b)
#include "tst_hero3_rows_b.moc"
