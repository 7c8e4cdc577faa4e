// The contract of every registered table-driven menu, run over each menu and
// each camera state it is registered with (menu_contract.h).  A new menu
// adds its lines to the two tables below, or runs the same checks from its
// own test.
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

}  // namespace

class tst_menu_contract : public QObject {
    Q_OBJECT

private slots:
    void optionLists_data();
    void optionLists();
    void containers_data();
    void containers();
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
