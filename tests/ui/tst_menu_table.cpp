// Menus as data, without a widget: the rows an option list and a container
// offer for each model and state, written out by hand here; the checked
// row; the commands a click and an on/off row send; the no-preview mark;
// rows of the remote's own menus without a camera.
#include "menu_table.h"
#include "menu_test_support.h"
#include "sample_menus.h"

#include <array>
#include <type_traits>

using namespace menu_test;
using namespace menu;

namespace {

// Keeps only the display text, in row order, so rows compare as a plain string list.
QStringList texts(const QVector<shown_row>& rows)
{
    QStringList out;
    for (const shown_row& r : rows)
        out << r.text;
    return out;
}

// A list whose marks and labels differ from its values.
bool markAbove2(const snapshot&, const QString& value)
{
    // Marks only the value "4"; markAndLabel expects that row to show as "4 (X)".
    return value == QLatin1String("4");
}

// "OFF" is shown as "Off", so label and value differ, which lets the tests tell checking by value
// from checking by label.
const option_row kMarkedRows[] = {option("OFF").shown_as("Off"), option("2"), option("4")};
const option_list_spec kMarkedSpec =
    option_list_spec{"marked", "Marked", kNoIcon, "LED", &camera::getCurrentLed, kMarkedRows}
        .marking_no_preview(markAbove2);
const option_list_spec kByLabelSpec =
    option_list_spec{"by_label", "By label", kNoIcon, "LED", &camera::getCurrentLed, kMarkedRows}
        .marked_by_label();
// A list that offers one value.
const option_row kLoneRows[] = {option("2")};
// Per loneRow, the single row is checked whatever the camera reads, and a click on any index sends
// its value unless the camera already holds it.
const option_list_spec kLoneSpec =
    option_list_spec{"lone", "Lone", kNoIcon, "LED", &camera::getCurrentLed, kLoneRows}.taking_lone_row();

// The remote's own rows: no model needed.
QString fixedText(const snapshot&)
{
    // Ignores the snapshot, so these rows need no model; the toggle reads "5", not "ON", and shows
    // off.
    return QStringLiteral("5");
}
// The toggle has no command keyword, so toggle_command gives an empty string for it.
const menu_row kDeviceRows[] = {open_row("Brightness : ", &fixedText, 0),
                                toggle_row("OSD", &fixedText, nullptr)};

// A table keeps where its array lies, not the rows: it is built from arrays
// that outlive it, and a temporary array, gone before the table is read,
// does not compile.
static_assert(std::is_constructible_v<table<int>, const int (&)[3]>);
// An lvalue std::array is accepted like a built-in array of the same size.
static_assert(std::is_constructible_v<table<int>, const std::array<int, 3>&>);
// A prvalue array would be destroyed before the table is read, so it must be rejected.
static_assert(!std::is_constructible_v<table<int>, std::array<int, 3>>);
// A const rvalue is rejected too; otherwise it could bind where a const lvalue reference is taken.
static_assert(!std::is_constructible_v<table<int>, const std::array<int, 3>&&>);
// A built-in array rvalue is rejected for the same reason as the prvalue std::array.
static_assert(!std::is_constructible_v<table<int>, int (&&)[3]>);

}  // namespace

class tst_menu_table : public QObject {
    Q_OBJECT

private slots:
    void optionRowsPerModel_data();
    void optionRowsPerModel();
    void optionCommand();
    void markAndLabel();
    void loneRow();
    void containerRows_data();
    void containerRows();
    void toggleCommands_data();
    void toggleCommands();
    void withoutCamera();
    void snapshotOfTheCamera();
};

void tst_menu_table::optionRowsPerModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("beep");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("checked");
    // The checked index is the beep value's position in that family's rows: "70" is row 1 of 100,
    // 70, OFF. It is -1 when the value is unreported.
    QTest::newRow("HERO4 Black") << "GOPRO4 BLACK"
                                 << "70" << QStringList{"100", "70", "OFF"} << 1;
    QTest::newRow("HERO4 Session") << "GOPRO4 SESSION"
                                   << "OFF" << QStringList{"100", "70", "OFF"} << 2;
    QTest::newRow("HERO3 White") << "GOPRO3 WHITE"
                                 << "100%" << QStringList{"OFF", "70%", "100%"} << 2;
    QTest::newRow("HERO3+ Black") << "GOPRO3+BLACK"
                                  << "OFF" << QStringList{"OFF", "70%", "100%"} << 0;
    QTest::newRow("value not reported") << "GOPRO4 SILVER"
                                        << "" << QStringList{"100", "70", "OFF"} << -1;
    QTest::newRow("no camera") << ""
                               << "" << QStringList{} << -1;
}

void tst_menu_table::optionRowsPerModel()
{
    QFETCH(QString, model);
    QFETCH(QString, beep);
    QFETCH(QStringList, rows);
    QFETCH(int, checked);
    Bench bench;
    QVERIFY(bench.setCamera(model));
    // An empty beep leaves the setting unreported, which the "value not reported" row needs.
    if (!beep.isEmpty())
        QVERIFY(setByText(bench.cam(), camera::TAP_BEEP, beep,
                          [&] { return bench.cam().getCurrentBeepVolume(); }));
    // The snapshot is taken after the setting so that it reads it.
    const QVector<shown_row> shown = build_options(sample_beep_list::kSpec, snapshot::of(*bench.share));
    QCOMPARE(texts(shown), rows);
    QCOMPARE(checked_row(shown), checked);
    for (const shown_row& r : shown) {
        // No beep row uses shown_as, so each value equals its text.
        QCOMPARE(r.kind, row_kind::radio);
        QCOMPARE(r.value, r.text);
    }
}

void tst_menu_table::optionCommand()
{
    Bench bench;
    QVERIFY(bench.setCamera("GOPRO4 BLACK"));
    QVERIFY(
        setByText(bench.cam(), camera::TAP_BEEP, "70", [&] { return bench.cam().getCurrentBeepVolume(); }));
    const snapshot s = snapshot::of(*bench.share);
    const QVector<shown_row> rows = build_options(sample_beep_list::kSpec, s);
    // Row 1 holds the current "70" and sends nothing. Indexes -1 and 3 lie outside the three rows.
    QCOMPARE(option_command(sample_beep_list::kSpec, rows, 0, s), QStringLiteral("BEEPSOUND,100"));
    QCOMPARE(option_command(sample_beep_list::kSpec, rows, 2, s), QStringLiteral("BEEPSOUND,OFF"));
    // The current value, and rows that do not exist, send nothing.
    QCOMPARE(option_command(sample_beep_list::kSpec, rows, 1, s), QString());
    QCOMPARE(option_command(sample_beep_list::kSpec, rows, -1, s), QString());
    QCOMPARE(option_command(sample_beep_list::kSpec, rows, 3, s), QString());
    // Every value offered gives a real request on the model.
    for (int r = 0; r < rows.size(); ++r) {
        const QString command = QStringLiteral("BEEPSOUND,") + rows[r].value;
        const QString request = bench.cam().getCommand(command);
        QVERIFY2(!request.isEmpty() && request != QLatin1String("X"), qPrintable(command));
    }
}

void tst_menu_table::markAndLabel()
{
    Bench bench;
    QVERIFY(bench.setCamera("GOPRO3 BLACK"));
    // The camera reads "OFF", which equals row 0's value but not its label "Off".
    QVERIFY(setByText(bench.cam(), camera::TAP_LED, "OFF", [&] { return bench.cam().getCurrentLed(); }));
    const snapshot s = snapshot::of(*bench.share);
    QVector<shown_row> rows = build_options(kMarkedSpec, s);
    // Only the last row gets the no-preview mark, from markAbove2.
    QCOMPARE(texts(rows), (QStringList{"Off", "2", "4 (X)"}));
    QCOMPARE(rows[2].value, QStringLiteral("4"));
    // Marked by value: "OFF" is the camera's and checks row 0.
    QCOMPARE(checked_row(rows), 0);
    // Marked by label: the label "Off" is not the camera's "OFF".
    QCOMPARE(checked_row(build_options(kByLabelSpec, s)), -1);
    // A marked row sends its value, without the mark.
    QCOMPARE(option_command(kMarkedSpec, rows, 2, s), QStringLiteral("LED,4"));
}

// A list of one value checks it whatever the camera reads, and a click on
// any row takes it; the current value still sends nothing.
void tst_menu_table::loneRow()
{
    Bench bench;
    QVERIFY(bench.setCamera("GOPRO3 BLACK"));
    // "OFF" is not the lone row's value, yet the row is still checked, and indexes -1, 0, 1 and 4
    // all send "LED,2".
    QVERIFY(setByText(bench.cam(), camera::TAP_LED, "OFF", [&] { return bench.cam().getCurrentLed(); }));
    snapshot s = snapshot::of(*bench.share);
    const QVector<shown_row> rows = build_options(kLoneSpec, s);
    QCOMPARE(texts(rows), QStringList{"2"});
    QCOMPARE(checked_row(rows), 0);
    for (int row : {-1, 0, 1, 4})
        QCOMPARE(option_command(kLoneSpec, rows, row, s), QStringLiteral("LED,2"));
    // Once the camera reads "2", even an out-of-range click sends nothing.
    QVERIFY(setByText(bench.cam(), camera::TAP_LED, "2", [&] { return bench.cam().getCurrentLed(); }));
    s = snapshot::of(*bench.share);
    QCOMPARE(option_command(kLoneSpec, rows, -1, s), QString());
    QVERIFY(setByText(bench.cam(), camera::TAP_LED, "4", [&] { return bench.cam().getCurrentLed(); }));
    s = snapshot::of(*bench.share);
    const QVector<shown_row> marked = build_options(kByLabelSpec, s);
    // The camera's "4" equals row 2's label "4", so that row is checked.
    QCOMPARE(checked_row(marked), 2);
    // Marked by label, a click compares by label: the row shown checked
    // sends nothing, the others send their values.
    QCOMPARE(option_command(kByLabelSpec, marked, 2, s), QString());
    // Row 0 sends its value "OFF", not its label "Off".
    QCOMPARE(option_command(kByLabelSpec, marked, 0, s), QStringLiteral("LED,OFF"));
}

void tst_menu_table::containerRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QStringList>("rows");
    // Toggle rows show no state in their text. Reset Protune appears only on the Black/Silver
    // models with Protune "ON".
    QTest::newRow("HERO4 Black, Protune on")
        << "GOPRO4 BLACK"
        << "ON" << QStringList{"LED : 2", "Beeps : 70", "Quick Capture", "Reset Protune"};
    QTest::newRow("HERO4 Black, Protune off")
        << "GOPRO4 BLACK"
        << "OFF" << QStringList{"LED : 2", "Beeps : 70", "Quick Capture"};
    QTest::newRow("HERO4 Session, Protune on")
        << "GOPRO4 SESSION"
        << "ON" << QStringList{"LED : 2", "Beeps : 70", "Quick Capture"};
    // The third-generation model has no Protune setting and no Quick Capture row; its beep text
    // carries the percent sign.
    QTest::newRow("HERO3 Silver") << "GOPRO3 SILVER"
                                  << "" << QStringList{"LED : 2", "Beeps : 70%"};
    QTest::newRow("no camera") << ""
                               << "" << QStringList{};
}

void tst_menu_table::containerRows()
{
    QFETCH(QString, model);
    QFETCH(QString, protune);
    QFETCH(QStringList, rows);
    Bench bench;
    camera& c = bench.cam();
    QVERIFY(bench.setCamera(model));
    // Settings are applied only when a model is set; the beep text must be one the family offers,
    // "70" or "70%".
    if (!model.isEmpty()) {
        QVERIFY(setByText(c, camera::TAP_LED, "2", [&] { return c.getCurrentLed(); }));
        QVERIFY(setByText(c, camera::TAP_BEEP, model.startsWith("GOPRO4") ? "70" : "70%",
                          [&] { return c.getCurrentBeepVolume(); }));
    }
    if (!protune.isEmpty())
        QVERIFY(setByText(c, camera::TAP_VIDEO_PROTUNE, protune, [&] { return c.getCurrentVideoProtune(); }));
    const QVector<shown_row> shown = build_rows(sample_setup_menu::kSpec.rows, snapshot::of(*bench.share));
    QCOMPARE(texts(shown), rows);
    // The kinds run open, open, toggle, pop-up, and shorter row lists are checked against the
    // start of this list.
    const QList<row_kind> kinds = {row_kind::text_sub, row_kind::text_sub, row_kind::toggle, row_kind::text};
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown[i].kind, kinds[i]);
}

void tst_menu_table::toggleCommands_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("command");
    // A toggle sends the opposite of its reported state. An unreported state shows off but sends
    // nothing.
    QTest::newRow("on") << "ON" << int(toggle_state::on) << "QUICKCAPTURE,OFF";
    QTest::newRow("off") << "OFF" << int(toggle_state::off) << "QUICKCAPTURE,ON";
    QTest::newRow("not reported") << "" << int(toggle_state::off) << "";
}

void tst_menu_table::toggleCommands()
{
    QFETCH(QString, state);
    QFETCH(int, shown);
    QFETCH(QString, command);
    Bench bench;
    camera& c = bench.cam();
    QVERIFY(bench.setCamera("GOPRO4 SILVER"));
    if (!state.isEmpty())
        QVERIFY(setByText(c, camera::TAP_QUICK_CAPTURE, state, [&] { return c.getCurrentQuickCapture(); }));
    const snapshot s = snapshot::of(*bench.share);
    const QVector<shown_row> rows = build_rows(sample_setup_menu::kSpec.rows, s);
    // On this model both open rows always show, so the Quick Capture toggle sits at index 2.
    QCOMPARE(int(rows[2].state), shown);
    // toggle_command takes the row definition, not the shown row; index 2 is the same row because
    // nothing before it is filtered out here.
    QCOMPARE(toggle_command(sample_setup_menu::kSpec.rows[2], s), command);
    if (!command.isEmpty())
        QVERIFY(c.getCommand(command) != QLatin1String("X"));
}

void tst_menu_table::withoutCamera()
{
    Bench bench;
    const snapshot s = snapshot::of(*bench.share);
    QVERIFY(!s.model);
    // Without a model no rows are built unless the third argument asks for them, as the remote's
    // own menus do.
    QVERIFY(build_rows(kDeviceRows, s).isEmpty());
    const QVector<shown_row> rows = build_rows(kDeviceRows, s, true);
    QCOMPARE(texts(rows), (QStringList{"Brightness : 5", "OSD"}));
    // Not "ON": off.
    QCOMPARE(rows[1].state, toggle_state::off);
    QCOMPARE(toggle_command(kDeviceRows[1], s), QString());
}

void tst_menu_table::snapshotOfTheCamera()
{
    Bench bench;
    QVERIFY(bench.setCamera("GOPRO4 SESSION", "MULTISHOT", "Time Lapse"));
    setRecording(bench.cam(), true);
    // Called before the snapshot; the test then expects opened_mode and opened_sub_mode to equal
    // the camera's mode and sub-mode.
    bench.share->getCurrentMode_sub_mode();
    const snapshot s = snapshot::of(*bench.share);
    QCOMPARE(s.model, std::optional<CameraModel>(CameraModel::Hero4Session));
    // The Session model is in kHero4Family but not in kHero4BlackSilver.
    QVERIFY(s.is(models::kHero4Family));
    QVERIFY(!s.is(models::kHero4BlackSilver));
    QCOMPARE(s.mode, QStringLiteral("MULTISHOT"));
    QCOMPARE(s.sub_mode, QStringLiteral("Time Lapse"));
    QCOMPARE(s.opened_mode, QStringLiteral("MULTISHOT"));
    QCOMPARE(s.opened_sub_mode, QStringLiteral("Time Lapse"));
    QVERIFY(s.recording);
    QCOMPARE(text_source(&camera::getCurrentMode).read(s), QStringLiteral("MULTISHOT"));
    // A default text_source reads an empty string and converts to false.
    QCOMPARE(text_source().read(s), QString());
    QVERIFY(!text_source());
}

MENU_TEST_MAIN(tst_menu_table)
#include "tst_menu_table.moc"
