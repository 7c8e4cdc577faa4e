// The contract of every registered table-driven menu, run over each menu and
// each camera state it is registered with (menu_contract.h).  A new menu
// adds its lines to the two tables below, or runs the same checks from its
// own test.  Then what the plumbing cannot show: the sample menus and every
// HERO4 option list on screen, their rows and the command of each click,
// against tables written by hand (the HERO4 ones shared with the HERO4
// menus' table tests).
#include "hero4_mode_setting.h"
#include "hero4_setup_list_cases.h"
#include "hero4_shot_list_cases.h"
#include "hero4_video_list_cases.h"
#include "menu_contract.h"
#include "sample_menus.h"

using namespace menu_test;

Q_DECLARE_METATYPE(menu_test::option_list_case)
Q_DECLARE_METATYPE(menu_test::container_case)
Q_DECLARE_METATYPE(menu_test::camera_state)
using menu_maker = table_menu* (*)(QWidget*, sharing*);
Q_DECLARE_METATYPE(menu_maker)

namespace {

// The debug lines written while a test function runs.
QStringList* g_debugLines = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void keepDebugLine(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg && g_debugLines)
        g_debugLines->append(text);
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

const option_list_case kLists[] = {
    {"sample_led_list", &menu::make_menu<sample_led_list>, &sample_led_list::kSpec},
    {"sample_beep_list", &menu::make_menu<sample_beep_list>, &sample_beep_list::kSpec},
};

const container_case kContainers[] = {
    {"sample_setup_menu", &menu::make_menu<sample_setup_menu>, &sample_setup_menu::kSpec},
};

// The sample menus by hand, in each of sample_states(): the LED list
// offers "OFF", "2", "4" on every model and sends "LED"; the beep list
// offers "100", "70", "OFF" on a HERO4 and "OFF", "70%", "100%" on a
// HERO3 and sends "BEEPSOUND"; the setup menu opens both, switches Quick
// Capture on a HERO4 and asks in pop-up 5 on a HERO4 Black or Silver with
// Protune on.  Nothing is offered without a camera.
struct hand_case {
    const char* state;  // the name of one of sample_states()
    const char* menu;
    table_menu* (*make)(QWidget*, sharing*);
    QStringList rows;
};

QList<hand_case> sampleHandCases()
{
    const auto led = &menu::make_menu<sample_led_list>;
    const auto beep = &menu::make_menu<sample_beep_list>;
    const auto setup = &menu::make_menu<sample_setup_menu>;
    const char* const black = "HERO4 Black, LED 2, Protune on";
    const char* const session = "HERO4 Session, quick capture off";
    const char* const hero3 = "HERO3 Black, beeps 100%";
    const char* const silver = "HERO4 Silver, nothing reported";
    const char* const none = "no camera";
    return {
        {black, "LED list", led, {"( ) OFF | LED,OFF", "(o) 2 | nothing", "( ) 4 | LED,4"}},
        {session, "LED list", led, {"(o) OFF | nothing", "( ) 2 | LED,2", "( ) 4 | LED,4"}},
        {hero3, "LED list", led, {"( ) OFF | LED,OFF", "( ) 2 | LED,2", "(o) 4 | nothing"}},
        {silver, "LED list", led, {"( ) OFF | LED,OFF", "( ) 2 | LED,2", "( ) 4 | LED,4"}},
        {none, "LED list", led, {}},
        {black,
         "beep list",
         beep,
         {"( ) 100 | BEEPSOUND,100", "(o) 70 | nothing", "( ) OFF | BEEPSOUND,OFF"}},
        {session,
         "beep list",
         beep,
         {"( ) 100 | BEEPSOUND,100", "( ) 70 | BEEPSOUND,70", "(o) OFF | nothing"}},
        {hero3,
         "beep list",
         beep,
         {"( ) OFF | BEEPSOUND,OFF", "( ) 70% | BEEPSOUND,70%", "(o) 100% | nothing"}},
        {silver,
         "beep list",
         beep,
         {"( ) 100 | BEEPSOUND,100", "( ) 70 | BEEPSOUND,70", "( ) OFF | BEEPSOUND,OFF"}},
        {none, "beep list", beep, {}},
        {black,
         "setup menu",
         setup,
         {"LED : 2 > | sample_led_list", "Beeps : 70 > | sample_beep_list",
          "[x] Quick Capture | QUICKCAPTURE,OFF", "Reset Protune | popup 5"}},
        {session,
         "setup menu",
         setup,
         {"LED : OFF > | sample_led_list", "Beeps : OFF > | sample_beep_list",
          "[ ] Quick Capture | QUICKCAPTURE,ON"}},
        {hero3, "setup menu", setup, {"LED : 4 > | sample_led_list", "Beeps : 100% > | sample_beep_list"}},
        {silver,
         "setup menu",
         setup,
         {"LED : X > | sample_led_list", "Beeps : X > | sample_beep_list", "[ ] Quick Capture | nothing"}},
        {none, "setup menu", setup, {}},
    };
}

// Every HERO4 option list the HERO4 menu tests run through the contract.
#define LIST(cls)                                  \
    option_list_case                               \
    {                                              \
#cls, &menu::make_menu < cls>, &cls::kSpec \
    }
const option_list_case kHero4Lists[] = {
    LIST(hero4_mode_setting),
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

menu_maker hero4Maker(const menu::option_list_spec* spec)
{
    for (const option_list_case& c : kHero4Lists) {
        if (c.spec == spec)
            return c.make;
    }
    return nullptr;
}

// A HERO4 list on screen in one camera state, with its hand-written rows.
struct screen_case {
    QString name;
    const menu::option_list_spec* spec;
    std::function<bool(sharing&)> apply;
    QStringList rows;
    bool remembers = false;  // the state is put back before each opening
};

// The mode chooser by hand: the sub-modes of the mode the quick settings
// were opened in, the remembered one checked; a click on another queues the
// family's sub-mode keyword with it, unless the camera is in it already.
QVector<screen_case> modeChooserCases()
{
    using hero4_test::state;
    const QString black = QStringLiteral("GOPRO4 BLACK");
    const QString silver = QStringLiteral("GOPRO4 SILVER");
    const QString session = QStringLiteral("GOPRO4 SESSION");
    QVector<screen_case> out;
    auto add = [&out](const char* name, const state& st, const QStringList& rows) {
        out << screen_case{QStringLiteral("mode chooser, %1").arg(QLatin1String(name)),
                           &hero4_mode_setting::kSpec,
                           [st](sharing& share) { return hero4_test::apply(share, st); }, rows, true};
    };
    add("Black Video, later firmware", state{black, "VIDEO", "Looping", "VIDEO", "Looping"},
        {"( ) Video | VIDEO_SUB,Video", "( ) Time Lapse Video | VIDEO_SUB,Time Lapse Video",
         "( ) Video + Photo | VIDEO_SUB,Video + Photo", "(o) Looping | nothing"});
    add("Silver Video, older firmware",
        state{silver, "VIDEO", "Video + Photo", "VIDEO", "Video + Photo", "ON", false},
        {"( ) Video | VIDEO_SUB,Video", "(o) Video + Photo | nothing", "( ) Looping | VIDEO_SUB,Looping"});
    add("Session Video", state{session, "VIDEO", "Video", "VIDEO", "Video"},
        {"(o) Video | nothing", "( ) Looping | VIDEO_SUB,Looping"});
    add("Black Photo", state{black, "PHOTO", "Night", "PHOTO", "Night"},
        {"( ) Single | PHOTO_SUB,Single", "( ) Continuous | PHOTO_SUB,Continuous", "(o) Night | nothing"});
    add("Session Photo", state{session, "PHOTO", "Single", "PHOTO", "Single"}, {"(o) Single | nothing"});
    add("Black Multi-Shot", state{black, "MULTISHOT", "Burst", "MULTISHOT", "Burst"},
        {"(o) Burst | nothing", "( ) Time Lapse | MULTI_SUB,Time Lapse",
         "( ) Night Lapse | MULTI_SUB,Night Lapse"});
    add("Session Multi-Shot", state{session, "MULTISHOT", "Time Lapse", "MULTISHOT", "Time Lapse"},
        {"( ) Burst | MULTI_SUB,Burst", "(o) Time Lapse | nothing"});
    add("remembered sub-mode of another mode, camera in Single",
        state{black, "PHOTO", "Burst", "PHOTO", "Single"},
        {"( ) Single | nothing", "( ) Continuous | PHOTO_SUB,Continuous", "( ) Night | PHOTO_SUB,Night"});
    add("playback", state{black, "PLAYBACK", "Video", "VIDEO", "Video"}, {});
    return out;
}

QVector<screen_case>& hero4ScreenCases()
{
    static QVector<screen_case> all;
    if (!all.isEmpty())
        return all;
    for (const hero4_test::shot_list_case& c : hero4_test::shotListCases())
        all << screen_case{c.name, c.spec,
                           [c](sharing& share) { return hero4_test::applyShotCase(share, c); }, c.expected};
    for (const auto& cases : {hero4_test::videoResolutionCases(), hero4_test::videoListCases()}) {
        for (const hero4_test::video_list_case& c : cases)
            all << screen_case{QLatin1String(c.spec->name) + QStringLiteral(", ") + c.name, c.spec,
                               [st = c.st](sharing& share) { return hero4_test::apply(share, st); }, c.rows};
    }
    for (const hero4_test::setup_list_case& c : hero4_test::setupListCases())
        all << screen_case{c.name, c.spec,
                           [st = c.st](sharing& share) { return hero4_test::apply(share, st); }, c.rows};
    for (const hero4_test::fov_case& c : hero4_test::fovCases()) {
        const QString models[] = {QStringLiteral("GOPRO4 BLACK"), QStringLiteral("GOPRO4 SILVER"),
                                  QStringLiteral("GOPRO4 SESSION")};
        const QString offered[] = {c.black, c.silver, c.session};
        for (int m = 0; m < 3; ++m)
            all << screen_case{
                QStringLiteral("field of view, %1, %2").arg(models[m], c.name),
                &hero4_video_setting_fov::kSpec,
                [c, model = models[m]](sharing& share) { return hero4_test::applyFov(share, model, c); },
                hero4_test::fovRows(offered[m])};
    }
    all << modeChooserCases();
    return all;
}

}  // namespace

class tst_menu_contract : public QObject {
    Q_OBJECT

private slots:
    void optionLists_data();
    void optionLists();
    void containers_data();
    void containers();
    void sampleMenusByHand_data();
    void sampleMenusByHand();
    void hero4ListsByHand_data();
    void hero4ListsByHand();
    void everyHero4ListHasAHandTable();
    void logLinesNameTheMenu_data();
    void logLinesNameTheMenu();
};

void tst_menu_contract::optionLists_data()
{
    QTest::addColumn<option_list_case>("list");
    QTest::addColumn<camera_state>("state");
    for (const option_list_case& list : kLists) {
        for (const camera_state& state : sample_states())
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(list.name, state.name))) << list << state;
    }
}

void tst_menu_contract::optionLists()
{
    QFETCH(option_list_case, list);
    QFETCH(camera_state, state);
    checkOptionListPlumbing(list, state);
}

void tst_menu_contract::containers_data()
{
    QTest::addColumn<container_case>("menu");
    QTest::addColumn<camera_state>("state");
    for (const container_case& menu : kContainers) {
        for (const camera_state& state : sample_states())
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(menu.name, state.name))) << menu << state;
    }
}

void tst_menu_contract::containers()
{
    QFETCH(container_case, menu);
    QFETCH(camera_state, state);
    checkContainer(menu, state);
}

// The rows the sample menus show and what a click on each does, read from
// the screen and the camera's queue, against the tables written by hand.
void tst_menu_contract::sampleMenusByHand_data()
{
    QTest::addColumn<QString>("stateName");
    QTest::addColumn<menu_maker>("make");
    QTest::addColumn<QStringList>("rows");
    for (const hand_case& c : sampleHandCases())
        QTest::addRow("%s, %s", c.menu, c.state) << QString::fromLatin1(c.state) << c.make << c.rows;
}

void tst_menu_contract::sampleMenusByHand()
{
    QFETCH(QString, stateName);
    QFETCH(menu_maker, make);
    QFETCH(QStringList, rows);
    Bench bench;
    QVERIFY(bench.active);
    bool found = false;
    for (const camera_state& state : sample_states()) {
        if (state.name == stateName) {
            QVERIFY(state.apply(bench.cam()));
            found = true;
        }
    }
    QVERIFY2(found, qPrintable(stateName));
    bench.share->getCurrentMode_sub_mode();
    table_menu* probe = make(&bench.host, bench.share.get());
    const bool container = qobject_cast<menu_container*>(probe) != nullptr;
    delete probe;
    QCOMPARE(container ? shownRowsAndClicks(bench, make) : shownOptionsAndClicks(bench, make), rows);
}

// Every HERO4 option list on screen in the states of its hand-written
// table: the rows as shown and the command each click queues.
void tst_menu_contract::hero4ListsByHand_data()
{
    QTest::addColumn<int>("index");
    const QVector<screen_case>& cases = hero4ScreenCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(qPrintable(cases[i].name)) << i;
}

void tst_menu_contract::hero4ListsByHand()
{
    QFETCH(int, index);
    const screen_case& c = hero4ScreenCases()[index];
    const menu_maker make = hero4Maker(c.spec);
    QVERIFY2(make, c.spec->name);
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY(c.apply(*bench.share));
    std::function<bool()> prepare;
    if (c.remembers)
        prepare = [&bench, &c] { return c.apply(*bench.share); };
    QCOMPARE(shownOptionsAndClicks(bench, make, prepare), c.rows);
}

// No HERO4 list is left to the plumbing alone: each has a hand-written
// table with rows in some state.
void tst_menu_contract::everyHero4ListHasAHandTable()
{
    for (const option_list_case& list : kHero4Lists) {
        bool tabled = false;
        for (const screen_case& c : hero4ScreenCases())
            tabled = tabled || (c.spec == list.spec && !c.rows.isEmpty());
        QVERIFY2(tabled, list.name);
    }
}

// Every line the toolkit writes for a menu begins with the menu's name, so
// that a log tells which of the many table-driven menus wrote it: a list
// and a container opened, left with the back key and hidden.
void tst_menu_contract::logLinesNameTheMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<menu_maker>("make");
    QTest::newRow("option list") << QStringLiteral("sample_led_list") << &menu::make_menu<sample_led_list>;
    QTest::newRow("container") << QStringLiteral("sample_setup_menu") << &menu::make_menu<sample_setup_menu>;
}

void tst_menu_contract::logLinesNameTheMenu()
{
    QFETCH(QString, name);
    QFETCH(menu_maker, make);
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY(sample_states().first().apply(bench.cam()));
    bench.share->getCurrentMode_sub_mode();
    table_menu* menu = make(&bench.host, bench.share.get());
    QCOMPARE(menu->objectName(), name);

    QStringList lines;
    g_debugLines = &lines;
    g_previousHandler = qInstallMessageHandler(keepDebugLine);
    Bench::open(menu);
    Bench::click(Qt::Key_D);
    const bool hidden = QTest::qWaitFor([menu] { return menu->isHidden(); }, kWaitMs);
    qInstallMessageHandler(g_previousHandler);
    g_debugLines = nullptr;
    QVERIFY(hidden);

    const QRegularExpression toolkit(QStringLiteral("\\b(table_menu|option_list|menu_container)::"));
    int written = 0;
    for (const QString& line : lines) {
        if (!toolkit.match(line).hasMatch())
            continue;
        ++written;
        QVERIFY2(line.startsWith(name + QLatin1Char(' ')), qPrintable(line));
    }
    // The back key and the hide each write a line.
    QVERIFY2(written >= 2, qPrintable(lines.join(QLatin1Char('\n'))));
    delete menu;
}

MENU_TEST_MAIN(tst_menu_contract)
#include "tst_menu_contract.moc"
