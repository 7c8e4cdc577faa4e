// The pages of kv_tester on their own: the result choice pages, the
// information, LCD, key and Wi-Fi pages, driven by the keys S, M and D as the
// shell delivers them (a press and a release sent to the window) and by long
// presses, with the verdicts checked in tester.conf.
#include "kv_tester_support.h"
#include "test_gpio.h"
#include "test_info.h"
#include "test_lcd.h"
#include "test_result.h"
#include "test_wifi.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

#include <memory>
#include <vector>

using namespace kv_tester_support;

namespace {

// A short press of a key as the shell sends it: a press and a release of the
// Qt key, sent at once to the window.
void click(QWidget* window, Qt::Key key)
{
    // Sends a press and then a release with no modifier, no autorepeat and count 1; sendEvent
    // delivers each synchronously, so the page's state is final when click returns.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), false, 1);
        QCoreApplication::sendEvent(window->windowHandle(), &event);
    }
}

// Any character other than S or M is sent as D, so the strings below use only S, M and D.
void clicks(QWidget* window, const QString& keys)
{
    for (const QChar c : keys)
        click(window, c == 'S' ? Qt::Key_S : c == 'M' ? Qt::Key_M : Qt::Key_D);
}

// Returns an empty string when no widget in the window has focus, so a comparison with a button
// name then fails rather than crashing.
QString focused_name(QWidget* window)
{
    return window->focusWidget() ? window->focusWidget()->objectName() : QString();
}

// The background colour a style sheet names.
QString sheet_of(const QObject* page, const char* name)
{
    // Returns the child's whole style sheet text, or an empty string if no child has that name;
    // callers compare the full text.
    const QWidget* w = child(page, name);
    return w ? w->styleSheet() : QString();
}

// Any name other than INFO, LCD or GPIO yields the Wi-Fi page.
std::unique_ptr<test_page> make_page(const QString& name)
{
    if (name == "INFO")
        return std::make_unique<test_INFO>();
    if (name == "LCD")
        return std::make_unique<test_LCD>();
    if (name == "GPIO")
        return std::make_unique<test_GPIO>();
    return std::make_unique<test_WIFI>();
}

// Exact style sheet texts of the current and the other tabs, including the newline between the two
// properties; any spacing change fails the comparison.
const QString kBlueTab = "background:rgb(8, 123, 198);\ncolor:rgb(255, 255, 255)";
const QString kGreyTab = "background:rgb(38, 42, 44);\ncolor:rgb(255, 255, 255)";

}  // namespace

// Each slot builds its pages afresh and drives them with synthetic key events or direct long-press
// calls.
class tst_kv_tester_pages : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resultPageLook_data();
    void resultPageLook();
    void resultPageKeys_data();
    void resultPageKeys();

    void verdictStoredBeforeReport_data();
    void verdictStoredBeforeReport();
    void longKeysOpenResultPage_data();
    void longKeysOpenResultPage();

    void infoVersionAndBattery();
    void infoShortKeysDoNothing();
    void lcdColourTable();
    void lcdOtherKeysAndLongM();
    void gpioCounts();

    void wifiChoosing();
    void wifiScanResultLevels_data();
    void wifiScanResultLevels();
    void wifiKeysIgnoredWhileScanning();
    void wifiLongKeys();
    void wifiResultWithoutChoiceIsNoResult();

private:
    // Recreated in init and released in cleanup, so each test function starts from a fresh root
    // and sees no verdicts stored by an earlier one.
    std::unique_ptr<TestRoot> m_root;
};

void tst_kv_tester_pages::init()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->isValid());
    name_program();
}

void tst_kv_tester_pages::cleanup()
{
    m_root.reset();
}

// ---- result choice pages ----------------------------------------------------

void tst_kv_tester_pages::resultPageLook_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("currentTab");
    QTest::addColumn<QString>("infoTabName");

    // The first tab's object name differs per page: tab_gpio_2 on the INFO and LCD choices,
    // tab_info on the others. On the INFO choice that tab is also the current one.
    QTest::newRow("INFO") << "INFO"
                          << "testResult_INFO"
                          << "tab_gpio_2"
                          << "tab_gpio_2";
    QTest::newRow("LCD") << "LCD"
                         << "testResult_LCD"
                         << "tab_lcd"
                         << "tab_gpio_2";
    QTest::newRow("GPIO") << "GPIO"
                          << "testResult_GPIO"
                          << "tab_gpio"
                          << "tab_info";
    QTest::newRow("WIFI") << "WIFI"
                          << "testResult_WIFI"
                          << "tab_wifi"
                          << "tab_info";
}

void tst_kv_tester_pages::resultPageLook()
{
    QFETCH(QString, test);
    QFETCH(QString, className);
    QFETCH(QString, currentTab);
    QFETCH(QString, infoTabName);

    auto page = make_page(test);
    test_result_page* result = page->result_page();
    // The choice page is a child of its test page, so destroying the page also destroys the
    // choice.
    QCOMPARE(result->parent(), page.get());
    QCOMPARE(QString(result->metaObject()->className()), className);
    QCOMPARE(result->objectName(), className);
    QVERIFY(result->isModal());
    QVERIFY(result->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(result->isHidden());
    QCOMPARE(result->size(), QSize(320, 240));
    QCOMPARE(text_of(result, "label"), QString("TEST RESULT"));

    // The first tab name comes from the row; the loop requires each tab's text and a blue sheet
    // only on the row's current tab.
    QStringList tabs{infoTabName, "tab_lcd", "tab_gpio", "tab_wifi"};
    const QStringList texts{"INFO", "LCD", "GPIO", "WIFI"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = tabs[i].toLatin1();
        QCOMPARE(text_of(result, name), texts[i]);
        QCOMPARE(sheet_of(result, name), tabs[i] == currentTab ? kBlueTab : kGreyTab);
    }

    // Shown: NG focused in red, OK grey; M moves to OK in green.
    QVERIFY(show_active(result));
    // On showing, focus starts on NG, so a verdict taken with S at once is NG.
    QCOMPARE(focused_name(result), QString("ng_Button"));
    auto* ng = child<QPushButton>(result, "ng_Button");
    auto* ok = child<QPushButton>(result, "ok_Button");
    QCOMPARE(ng->text(), QString("NG"));
    QCOMPARE(ok->text(), QString("OK"));
    const QPoint ngCentre = ng->geometry().center();
    // Both probes lie 30 px right of their button's centre; NG is probed at the same offset below.
    const QPoint okCentre = ok->geometry().center() + QPoint(30, 0);
    QCOMPARE(colour_at(result, ngCentre.x() + 30, ngCentre.y()), QColor(232, 56, 40));
    QCOMPARE(colour_at(result, okCentre.x(), okCentre.y()), QColor(145, 145, 145));
    click(result, Qt::Key_M);
    QCOMPARE(focused_name(result), QString("ok_Button"));
    QCOMPARE(colour_at(result, ngCentre.x() + 30, ngCentre.y()), QColor(145, 145, 145));
    QCOMPARE(colour_at(result, okCentre.x(), okCentre.y()), QColor(34, 172, 56));
}

void tst_kv_tester_pages::resultPageKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focusAfter");  // before the last key
    QTest::addColumn<int>("chosen");          // -1: nothing chosen

    // focusAfter is the focus before the last key. M and D each move the focus between the two
    // buttons, so two moves return to NG and S takes whichever button has focus.
    QTest::newRow("S on NG") << "S"
                             << "ng_Button" << 0;
    QTest::newRow("M then S") << "MS"
                              << "ok_Button" << 1;
    QTest::newRow("M twice then S") << "MMS"
                                    << "ng_Button" << 0;
    QTest::newRow("D then S") << "DS"
                              << "ok_Button" << 1;
    QTest::newRow("M then D then S") << "MDS"
                                     << "ng_Button" << 0;
    QTest::newRow("M alone") << "M"
                             << "ng_Button" << -1;
}

void tst_kv_tester_pages::resultPageKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, focusAfter);
    QFETCH(int, chosen);

    testResult_GPIO result;
    QSignalSpy selected(&result, &test_result_page::testResult_selected);
    QVERIFY(show_active(&result));
    // All keys but the last, then the focus check, then the last key alone.
    clicks(&result, keys.chopped(1));
    QCOMPARE(focused_name(&result), focusAfter);
    clicks(&result, keys.right(1));
    // With M alone nothing is chosen: no signal, the dialog stays open and OK holds the focus.
    if (chosen < 0) {
        QCOMPARE(selected.count(), 0);
        QVERIFY(result.isVisible());
        QCOMPARE(focused_name(&result), QString("ok_Button"));
        return;
    }
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), chosen);
    QVERIFY(result.isHidden());
    // The dialog is accepted for NG too; the verdict travels only in the signal's argument, 0 for
    // NG and 1 for OK.
    QCOMPARE(result.result(), int(QDialog::Accepted));
}

// ---- verdicts ---------------------------------------------------------------

void tst_kv_tester_pages::verdictStoredBeforeReport_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("verdict");

    // Each test is paired with the settings key of its verdict; every pair gets an OK row storing
    // 1 and an NG row storing 0.
    const QStringList tests{"INFO", "LCD", "GPIO", "WIFI"};
    const QStringList keys{"kv_tester/result_info", "kv_tester/result_lcd", "kv_tester/result_gpio",
                           "kv_tester/result_wifi"};
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("%s OK", qPrintable(tests[i])) << tests[i] << keys[i] << 1;
        QTest::addRow("%s NG", qPrintable(tests[i])) << tests[i] << keys[i] << 0;
    }
}

void tst_kv_tester_pages::verdictStoredBeforeReport()
{
    QFETCH(QString, test);
    QFETCH(QString, key);
    QFETCH(int, verdict);

    auto page = make_page(test);
    QCOMPARE(page->result_key(), key);
    QVERIFY(show_active(page.get()));
    // The Wi-Fi page ignores long keys until a network is chosen, so S first chooses ap_0, which
    // holds the focus on showing.
    if (auto* wifiPage = qobject_cast<test_WIFI*>(page.get()))
        click(wifiPage, Qt::Key_S);  // a network chosen: the verdict can be asked for
    // Long key 1 is the long M, which opens the choice page.
    page->keyLongPressedEvent(1);
    test_result_page* result = page->result_page();
    QVERIFY(show_active(result));

    // -2 is neither verdict, and the value is read inside the test_Finished handler, so the check
    // proves the verdict was already stored when the page reported it.
    int storedAtReport = -2;
    int reports = 0;
    connect(page.get(), &test_page::test_Finished, this, [&](int r) {
        ++reports;
        QCOMPARE(r, verdict);
        storedAtReport = stored(*m_root, key);
    });
    // MS moves the focus to OK and takes it (1); S alone takes NG (0).
    clicks(result, verdict ? "MS" : "S");
    QCOMPARE(reports, 1);
    QCOMPARE(storedAtReport, verdict);
    QCOMPARE(stored(*m_root, key), verdict);
    QVERIFY(result->isHidden());
    QVERIFY(page->isHidden());
}

void tst_kv_tester_pages::longKeysOpenResultPage_data()
{
    QTest::addColumn<QString>("test");
    QTest::newRow("INFO") << "INFO";
    QTest::newRow("LCD") << "LCD";
    QTest::newRow("GPIO") << "GPIO";
}

void tst_kv_tester_pages::longKeysOpenResultPage()
{
    QFETCH(QString, test);
    auto page = make_page(test);
    QVERIFY(show_active(page.get()));
    // Long presses of keys 0, 2 and an out-of-range 7 must not open the choice; only key 1 does.
    page->keyLongPressedEvent(0);
    page->keyLongPressedEvent(2);
    page->keyLongPressedEvent(7);
    QVERIFY(page->result_page()->isHidden());
    page->keyLongPressedEvent(1);
    QVERIFY(page->result_page()->isVisible());
    // A second long M while it is open changes nothing.
    QSignalSpy selected(page->result_page(), &test_result_page::testResult_selected);
    // A repeated long M leaves the open choice as it is and selects nothing.
    page->keyLongPressedEvent(1);
    QVERIFY(page->result_page()->isVisible());
    QCOMPARE(selected.count(), 0);
}

// ---- information ------------------------------------------------------------

void tst_kv_tester_pages::infoVersionAndBattery()
{
    test_INFO page;
    // Before set_fw_ver the version reads 0.0.0, and bat_lv shows no picture until set_bat_lv is
    // first called.
    QCOMPARE(text_of(&page, "fw_ver"), QString("0.0.0"));
    QCOMPARE(picture_of(&page, "bg"), resource_picture(":/main/images/kv_test_info.png"));
    QVERIFY(picture_of(&page, "bat_lv").isNull());
    page.set_fw_ver("1.1.0");
    QCOMPARE(text_of(&page, "fw_ver"), QString("1.1.0"));

    // Value 4 maps to the charge picture and 5 to kv_bat_lv_4; the list index equals the value
    // passed to set_bat_lv.
    const QStringList pictures{"kv_bat_lv_0", "kv_bat_lv_1",   "kv_bat_lv_2",
                               "kv_bat_lv_3", "kv_bat_charge", "kv_bat_lv_4"};
    for (int value = 0; value <= 5; ++value) {
        page.set_bat_lv(value);
        QCOMPARE(picture_of(&page, "bat_lv"), resource_picture(":/main/images/" + pictures[value] + ".png"));
    }
    page.set_bat_lv(4);
    // Each out-of-range value, below 0 or above 5, is expected to show the charge picture, the
    // same as 4.
    for (int outside : {-1, 6, 100}) {
        page.set_bat_lv(outside);
        QCOMPARE(picture_of(&page, "bat_lv"), resource_picture(":/main/images/kv_bat_charge.png"));
    }
}

void tst_kv_tester_pages::infoShortKeysDoNothing()
{
    test_INFO page;
    QSignalSpy finished(&page, &test_page::test_Finished);
    QVERIFY(show_active(&page));
    const QImage before = page.grab().toImage();
    // Short keys on this page must leave every pixel unchanged and open nothing.
    clicks(&page, "SMDSMD");
    QCOMPARE(page.grab().toImage(), before);
    QVERIFY(page.result_page()->isHidden());
    QCOMPARE(finished.count(), 0);
}

// ---- LCD --------------------------------------------------------------------

void tst_kv_tester_pages::lcdColourTable()
{
    test_LCD page;
    QVERIFY(show_active(&page));
    QCOMPARE(text_of(&page, "msg"), QString("Press [M] button !"));
    QVERIFY(child(&page, "msg")->isVisible());
    QCOMPARE(sheet_of(&page, "tab_lcd"), kBlueTab);
    // Before the first M the area under the prompt is black.
    QCOMPARE(colour_at(&page, 160, 200), QColor(0, 0, 0));

    // The colours of the successive M presses, from the first on.
    const QList<QColor> colours{{64, 64, 64},  {0, 0, 0},     {255, 255, 255}, {255, 0, 0},
                                {255, 128, 0}, {255, 255, 0}, {0, 255, 0},     {0, 0, 255},
                                {0, 0, 102},   {127, 0, 255}, {128, 128, 128}, {64, 64, 64}};
    // Twelve presses cover the whole table of 11 and one wrap: the 11th press returns to index 0
    // (grey 128), the 12th to index 1 again.
    for (int i = 0; i < colours.size(); ++i) {
        click(&page, Qt::Key_M);
        QVERIFY(child(&page, "msg")->isHidden());
        QCOMPARE(page.colour_index(), (i + 1) % 11);
        const QColor c = colours[i];
        QCOMPARE(sheet_of(&page, "label"),
                 QString("background: rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()));
        QCOMPARE(colour_at(&page, 160, 120), c);
        // The tab strip stays above every colour.
        QCOMPARE(colour_at(&page, 90, 8), QColor(8, 123, 198));
    }
}

void tst_kv_tester_pages::lcdOtherKeysAndLongM()
{
    test_LCD page;
    QVERIFY(show_active(&page));
    // S and D before any M leave the prompt shown and the index at 0.
    clicks(&page, "SD");
    QVERIFY(child(&page, "msg")->isVisible());
    QCOMPARE(page.colour_index(), 0);
    click(&page, Qt::Key_M);
    // After the first M, S and D still do not change the colour; only M advances it.
    clicks(&page, "SDS");
    QCOMPARE(page.colour_index(), 1);
    // A long M: the key's press arrives, its release never does.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier);
    // Only a press is sent, no release, so the long M opens the choice without advancing the
    // colour from index 1.
    QCoreApplication::sendEvent(page.windowHandle(), &press);
    page.keyLongPressedEvent(1);
    QVERIFY(page.result_page()->isVisible());
    QCOMPARE(page.colour_index(), 1);
}

// ---- keys -------------------------------------------------------------------

void tst_kv_tester_pages::gpioCounts()
{
    test_GPIO page;
    QVERIFY(show_active(&page));
    for (const char* name : {"label_rec_cnt", "label_m_cnt", "label_esc_cnt"})
        QCOMPARE(text_of(&page, name), QString("0"));
    QCOMPARE(text_of(&page, "label_rec"), QString("[ REC ]"));
    QCOMPARE(text_of(&page, "label_m"), QString("[ M ]"));
    QCOMPARE(text_of(&page, "label_esc"), QString("[ ESC ]"));

    // The REC count wraps after 9 back to 0, so the 10th press shows 0 and the 11th shows 1.
    const QStringList expected{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"};
    for (const QString& e : expected) {
        click(&page, Qt::Key_S);
        QCOMPARE(text_of(&page, "label_rec_cnt"), e);
    }
    QCOMPARE(text_of(&page, "label_m_cnt"), QString("0"));
    QCOMPARE(text_of(&page, "label_esc_cnt"), QString("0"));
    // Two D and one M raise their own counters only; REC stays at 1.
    clicks(&page, "DDM");
    QCOMPARE(text_of(&page, "label_esc_cnt"), QString("2"));
    QCOMPARE(text_of(&page, "label_m_cnt"), QString("1"));
    QCOMPARE(text_of(&page, "label_rec_cnt"), QString("1"));

    // Presses alone count nothing; a long press counts nothing either.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier);
    QCoreApplication::sendEvent(page.windowHandle(), &press);
    page.keyLongPressedEvent(0);
    page.keyLongPressedEvent(2);
    QVERIFY(page.result_page()->isHidden());
    page.keyLongPressedEvent(1);
    QVERIFY(page.result_page()->isVisible());
    // count(0) is S (REC), count(1) is M and count(2) is D (ESC); the unreleased M press did not
    // add to count(1).
    QCOMPARE(page.count(0), 1);
    QCOMPARE(page.count(1), 1);
    QCOMPARE(page.count(2), 2);
}

// ---- Wi-Fi ------------------------------------------------------------------

void tst_kv_tester_pages::wifiChoosing()
{
    test_WIFI page;
    QSignalSpy selected(&page, &test_WIFI::apSelected);
    QVERIFY(show_active(&page));
    QCOMPARE(text_of(&page, "label"), QString("Select camera network"));
    QVERIFY(child(&page, "ap_ssid")->isHidden());
    QVERIFY(child(&page, "ap_level")->isHidden());
    QCOMPARE(sheet_of(&page, "tab_wifi"), kBlueTab);
    QCOMPARE(focused_name(&page), QString("ap_0"));
    // Buttons are 26 x 38 at y 195, 32 px apart from x 3; for example ap_9 spans x 291 to 316.
    for (int k = 0; k < 10; ++k) {
        auto* button = child<QPushButton>(&page, qPrintable(QString("ap_%1").arg(k)));
        QCOMPARE(button->text(), QString::number(k));
        QCOMPARE(button->geometry(), QRect(3 + 32 * k, 195, 26, 38));
    }
    // The focused button white on blue, the others black on white.
    QCOMPARE(colour_at(&page, 5, 200), QColor(8, 123, 198));
    // x 37 lies inside ap_1 (x 35 to 60), which is not focused.
    QCOMPARE(colour_at(&page, 37, 200), QColor(255, 255, 255));

    // D moves the focus backwards and wraps from ap_0 to ap_9; M moves forward and wraps from ap_9
    // to ap_0.
    click(&page, Qt::Key_D);
    QCOMPARE(focused_name(&page), QString("ap_9"));
    click(&page, Qt::Key_M);
    QCOMPARE(focused_name(&page), QString("ap_0"));
    // Seven M presses from ap_0 reach ap_7 without choosing anything.
    clicks(&page, "MMMMMMM");
    QCOMPARE(focused_name(&page), QString("ap_7"));
    QCOMPARE(selected.count(), 0);
    click(&page, Qt::Key_S);
    QCOMPARE(selected.count(), 1);
    // apSelected carries the chosen button's index, and chosen_ap holds the same value afterwards.
    QCOMPARE(selected.at(0).at(0).toInt(), 7);
    QCOMPARE(page.chosen_ap(), 7);
    QCOMPARE(text_of(&page, "label"), QString("Wait WiFi scanning..."));
    // Once a network is chosen the prompt turns into a red waiting message.
    QCOMPARE(sheet_of(&page, "label"), QString("color: rgb(232, 56, 40);"));
}

void tst_kv_tester_pages::wifiScanResultLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("field");

    const QColor red(232, 56, 40);
    const QColor green(34, 172, 56);
    // Levels 0 to 3 give a red field and 4 to 5 a green one; the text is always the level over 5.
    QTest::newRow("0") << 0 << "0 / 5" << red;
    QTest::newRow("1") << 1 << "1 / 5" << red;
    QTest::newRow("2") << 2 << "2 / 5" << red;
    QTest::newRow("3") << 3 << "3 / 5" << red;
    QTest::newRow("4") << 4 << "4 / 5" << green;
    QTest::newRow("5") << 5 << "5 / 5" << green;
}

void tst_kv_tester_pages::wifiScanResultLevels()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(QColor, field);

    test_WIFI page;
    QVERIFY(show_active(&page));
    // Three M presses move the focus to ap_3 and S chooses it.
    clicks(&page, "MMMS");
    QCOMPARE(page.chosen_ap(), 3);
    std::vector<test_WIFI::wifiInfo> records(10);
    records[3].ssid = "ombrak-test-3";
    records[3].level = level;
    // The neighbouring record gets a different level, so the shown text proves only the chosen
    // record was read.
    records[4].level = level == 5 ? 0 : 5;  // a neighbour's level is not shown
    page.wifiInfoUpdated(records.data());
    QVERIFY(child(&page, "label")->isHidden());
    QVERIFY(child(&page, "ap_ssid")->isVisible());
    QVERIFY(child(&page, "ap_level")->isVisible());
    QCOMPARE(text_of(&page, "ap_ssid"), QString("ombrak-test-3"));
    QCOMPARE(text_of(&page, "ap_level"), text);
    // The whole name fits its label, left of the level.
    const auto* ssid = child<QLabel>(&page, "ap_ssid");
    // Width of the whole name in the label's own font; it must not exceed the label's contents
    // width, so the name is shown unclipped.
    const int needed = QFontMetrics(ssid->font()).horizontalAdvance(ssid->text());
    QVERIFY2(needed <= ssid->contentsRect().width(), qPrintable(QString::number(needed)));
    QVERIFY(ssid->geometry().right() < child(&page, "ap_level")->geometry().left());
    // The level field probe uses the colour the row expects for that level.
    QCOMPARE(colour_at(&page, 210, 105), field);
}

void tst_kv_tester_pages::wifiKeysIgnoredWhileScanning()
{
    test_WIFI page;
    QSignalSpy selected(&page, &test_WIFI::apSelected);
    QVERIFY(show_active(&page));
    // M then S chooses ap_1; after that, short keys neither move the focus nor choose again while
    // the scan is awaited.
    clicks(&page, "MS");
    QCOMPARE(selected.count(), 1);
    clicks(&page, "SMDSS");
    QCOMPARE(selected.count(), 1);
    QCOMPARE(focused_name(&page), QString("ap_1"));
    QCOMPARE(text_of(&page, "label"), QString("Wait WiFi scanning..."));
}

void tst_kv_tester_pages::wifiLongKeys()
{
    test_WIFI page;
    QSignalSpy selected(&page, &test_WIFI::apSelected);
    QSignalSpy stopped(&page, &test_WIFI::test_WIFI_stop);
    QVERIFY(show_active(&page));

    // Before any choice long keys do nothing.
    for (int key : {0, 1, 2})
        page.keyLongPressedEvent(key);
    // Long keys before a choice emit no stop and open no choice.
    QCOMPARE(stopped.count(), 0);
    QVERIFY(page.result_page()->isHidden());

    // D twice from ap_0 wraps to ap_9 and then ap_8; S chooses network 8.
    clicks(&page, "DDS");  // network 8
    std::vector<test_WIFI::wifiInfo> records(10);
    records[8].level = 4;
    page.wifiInfoUpdated(records.data());
    // A long S (key 0) with a result shown does not stop the scan.
    page.keyLongPressedEvent(0);
    QCOMPARE(stopped.count(), 0);

    // Long ESC: back to choosing, the prompt now red, the focus kept.
    page.keyLongPressedEvent(2);
    QCOMPARE(stopped.count(), 1);
    // Long ESC clears the choice: chosen_ap returns to -1.
    QCOMPARE(page.chosen_ap(), -1);
    QVERIFY(child(&page, "ap_ssid")->isHidden());
    QVERIFY(child(&page, "ap_level")->isHidden());
    QVERIFY(child(&page, "label")->isVisible());
    QCOMPARE(text_of(&page, "label"), QString("Select camera network"));
    QCOMPARE(sheet_of(&page, "label"), QString("color: rgb(232, 56, 40);"));
    QCOMPARE(focused_name(&page), QString("ap_8"));
    // A second long ESC while already choosing emits no further stop.
    page.keyLongPressedEvent(2);
    QCOMPARE(stopped.count(), 1);

    // S chooses it again; long M stops and opens the verdict over the result.
    click(&page, Qt::Key_S);
    QCOMPARE(selected.count(), 2);
    page.wifiInfoUpdated(records.data());
    // The long M emits a stop and opens the choice; the last level stays on screen beneath it.
    page.keyLongPressedEvent(1);
    QCOMPARE(stopped.count(), 2);
    QVERIFY(page.result_page()->isVisible());
    QCOMPARE(text_of(&page, "ap_level"), QString("4 / 5"));
    QVERIFY(child(&page, "ap_level")->isVisible());
    // While the verdict is asked for, long keys and results change nothing.
    page.keyLongPressedEvent(2);
    page.keyLongPressedEvent(1);
    QCOMPARE(stopped.count(), 2);
    // A later result with a different level must not replace the shown 4 / 5 while the choice is
    // open.
    records[8].level = 1;
    page.wifiInfoUpdated(records.data());
    QCOMPARE(text_of(&page, "ap_level"), QString("4 / 5"));
}

void tst_kv_tester_pages::wifiResultWithoutChoiceIsNoResult()
{
    test_WIFI page;
    QVERIFY(show_active(&page));
    // Exactly ten records on the heap: reading an entry before the first
    // would be caught by the address sanitizer.
    std::unique_ptr<test_WIFI::wifiInfo[]> records(new test_WIFI::wifiInfo[10]);
    records[0].level = 5;
    // A result that arrives before any choice is ignored; the page stays on its choosing prompt.
    page.wifiInfoUpdated(records.get());
    QVERIFY(child(&page, "ap_ssid")->isHidden());
    QVERIFY(child(&page, "label")->isVisible());
    QCOMPARE(text_of(&page, "label"), QString("Select camera network"));

    // A scan that was running when the operator left with a long ESC.
    click(&page, Qt::Key_S);
    // S chooses ap_0 and a long ESC cancels it; a result arriving afterwards, or a null record
    // pointer, leaves the level hidden.
    page.keyLongPressedEvent(2);
    page.wifiInfoUpdated(records.get());
    QVERIFY(child(&page, "ap_level")->isHidden());
    QCOMPARE(text_of(&page, "label"), QString("Select camera network"));
    page.wifiInfoUpdated(nullptr);
    QVERIFY(child(&page, "ap_level")->isHidden());
}

// Builds main(), which creates the application and runs every slot, calling init and cleanup
// around each one.
QTEST_MAIN(tst_kv_tester_pages)
#include "tst_kv_tester_pages.moc"
