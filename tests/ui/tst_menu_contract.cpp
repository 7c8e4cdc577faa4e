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

namespace {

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
    checkOptionList(list, state);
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

MENU_TEST_MAIN(tst_menu_contract)
#include "tst_menu_contract.moc"
