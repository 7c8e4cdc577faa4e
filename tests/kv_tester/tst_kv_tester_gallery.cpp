// The screen gallery of kv_tester: every page and result screen in each of
// its states, saved as <build>/gallery/kv_tester/<screen>[-<state>].png and
// checked by what a few of its pixels show.
#include "kv_tester_support.h"
#include "mainwidget.h"
#include "screen_checks.h"
#include "test_gpio.h"
#include "test_info.h"
#include "test_lcd.h"
#include "test_result.h"
#include "test_wifi.h"

#include <QDir>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

using namespace kv_tester_support;

namespace {

// Reference colours for the probes; save compares each probed pixel with != against these exact
// RGB values, so a one-step difference in any channel fails the check.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kTabBlue(8, 123, 198);
const QColor kTabGrey(38, 42, 44);
const QColor kRed(232, 56, 40);
const QColor kGreen(34, 172, 56);

// One pixel check: a point in the window's own coordinates and the colour that pixel must show in
// the grabbed picture.
struct probe {
    QPoint at;
    QColor colour;
};

// Tab strip probes: the corner of each tab, blue for the page's own test.
QList<probe> tabs(int current)
{
    // Four probes, one per tab; for example current 1 gives a blue probe at (85, 7) and grey ones
    // at (6, 7), (164, 7) and (243, 7).
    QList<probe> probes;
    // Left edges of the four tabs; each probe sits 2 px inside the tab, at y 7.
    const int xs[] = {4, 83, 162, 241};
    for (int i = 0; i < 4; ++i)
        probes << probe{{xs[i] + 2, 7}, i == current ? kTabBlue : kTabGrey};
    return probes;
}

// Sends a press and then a release of key to the window's QWindow. It uses sendEvent, so each
// event is handled before the call returns and the page has reacted before the next check.
void click(QWidget* window, Qt::Key key)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), false, 1);
        QCoreApplication::sendEvent(window->windowHandle(), &event);
    }
}

}  // namespace

// Each slot builds one screen, drives it into a state with keys or direct calls, then hands it to
// save, which writes the PNG and checks fonts, pictures and probe pixels.
class tst_kv_tester_gallery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindow_data();
    void mainWindow();
    void resultPages_data();
    void resultPages();
    void infoPage_data();
    void infoPage();
    void lcdPage_data();
    void lcdPage();
    void gpioPage();
    void wifiPage_data();
    void wifiPage();

private:
    // Saves the window's picture under name and checks the probes.
    void save(QWidget* window, const QString& name, const QList<probe>& probes);

    // Created once in initTestCase and released in cleanupTestCase, so every screen in this run
    // shares the same root.
    std::unique_ptr<TestRoot> m_root;
    QDir m_dir;
};

void tst_kv_tester_gallery::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->isValid());
    name_program();
    // The gallery directory comes from a build-time macro; mkpath(".") creates it and any missing
    // parents, and fails the whole run if that is not possible.
    m_dir = QDir(QStringLiteral(OMBRA_GALLERY_DIR));
    QVERIFY(m_dir.mkpath("."));
}

void tst_kv_tester_gallery::cleanupTestCase()
{
    m_root.reset();
}

void tst_kv_tester_gallery::save(QWidget* window, const QString& name, const QList<probe>& probes)
{
    // Every screen must be exactly 320 x 240; the probe coordinates below assume that size.
    QCOMPARE(window->size(), QSize(320, 240));
    const QImage picture = window->grab().toImage();
    // The PNG is written before any check, so a failing screen still leaves its picture in the
    // gallery for inspection.
    QVERIFY(picture.save(m_dir.filePath(name + ".png")));
    // Every text whole and in the program's font, every picture there.
    const QStringList faults = gallery::screen_faults(window, gallery::looks_of(QStringLiteral("kv_tester")));
    // All layout faults of the screen are reported together, joined by "; " and prefixed with the
    // file name.
    QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
    // Stops at the first mismatching probe and names both colours in #rrggbb form.
    for (const probe& p : probes) {
        if (picture.pixelColor(p.at) != p.colour)
            QFAIL(qPrintable(QString("%1 at (%2, %3) shows %4, not %5")
                                 .arg(name)
                                 .arg(p.at.x())
                                 .arg(p.at.y())
                                 .arg(picture.pixelColor(p.at).name(), p.colour.name())));
    }
}

void tst_kv_tester_gallery::mainWindow_data()
{
    QTest::addColumn<bool>("ok");
    // One row per verdict: ok drives testResult_OK, ng drives testResult_NG.
    QTest::newRow("ok") << true;
    QTest::newRow("ng") << false;
}

void tst_kv_tester_gallery::mainWindow()
{
    QFETCH(bool, ok);
    mainWidget main;
    // Hides every test_page child so the grab shows only the main window's own verdict screen.
    for (QWidget* page : main.findChildren<test_page*>())
        page->hide();
    ok ? main.testResult_OK() : main.testResult_NG();
    QVERIFY(show_active(&main));
    // The centre of the verdict's band is black; its letters are coloured.
    const QImage picture = main.grab().toImage();
    // Counts pixels in the 320 x 50 band y 100..149 that exactly match the verdict colour; more
    // than 200 of the 16000 must match, so the letters have to be drawn rather than a stray pixel.
    int coloured = 0;
    for (int x = 0; x < 320; ++x) {
        for (int y = 100; y < 150; ++y)
            coloured += picture.pixelColor(x, y) == (ok ? QColor(3, 110, 184) : kRed) ? 1 : 0;
    }
    QVERIFY2(coloured > 200, qPrintable(QString::number(coloured)));
    // The corner and a point above the band must stay black in both verdicts.
    save(&main, ok ? "mainWidget-result_ok" : "mainWidget-result_ng",
         {{{5, 5}, kBlack}, {{160, 60}, kBlack}});
}

void tst_kv_tester_gallery::resultPages_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("okFocused");
    // okFocused true means one M press was sent, which moves the focus from NG to OK; the file
    // name ends in -ok or -ng accordingly.
    QTest::newRow("INFO ng") << "INFO" << 0 << false;
    QTest::newRow("INFO ok") << "INFO" << 0 << true;
    QTest::newRow("LCD ng") << "LCD" << 1 << false;
    QTest::newRow("GPIO ng") << "GPIO" << 2 << false;
    QTest::newRow("WIFI ok") << "WIFI" << 3 << true;
}

void tst_kv_tester_gallery::resultPages()
{
    QFETCH(QString, test);
    QFETCH(int, tab);
    QFETCH(bool, okFocused);
    // Builds the result page named by the row; any name other than INFO, LCD or GPIO falls through
    // to the WIFI page.
    std::unique_ptr<test_result_page> page(
        test == "INFO"   ? static_cast<test_result_page*>(new testResult_INFO)
        : test == "LCD"  ? static_cast<test_result_page*>(new testResult_LCD)
        : test == "GPIO" ? static_cast<test_result_page*>(new testResult_GPIO)
                         : static_cast<test_result_page*>(new testResult_WIFI));
    QVERIFY(show_active(page.get()));
    if (okFocused)
        click(page.get(), Qt::Key_M);
    QList<probe> probes = tabs(tab);
    // Probe (45, 185) lies on NG and (175, 185) on OK: the focused button shows its colour (red
    // NG, green OK), the other shows grey 145.
    probes << probe{{45, 185}, okFocused ? QColor(145, 145, 145) : kRed}
           << probe{{175, 185}, okFocused ? kGreen : QColor(145, 145, 145)} << probe{{5, 150}, kBlack};
    save(page.get(), QString("testResult_%1-%2").arg(test, okFocused ? "ok" : "ng"), probes);
}

void tst_kv_tester_gallery::infoPage_data()
{
    // The setters are skipped for -1, so the "start" row shows the page as constructed.
    QTest::addColumn<int>("battery");  // -1: none reported yet
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("inside");  // inside the battery, at its terminal end

    QTest::newRow("start") << -1 << "start" << kBlack;
    QTest::newRow("level 0") << 0 << "battery_0" << kBlack;
    QTest::newRow("level 1") << 1 << "battery_1" << kRed;
    QTest::newRow("level 2") << 2 << "battery_2" << QColor(243, 152, 0);
    QTest::newRow("level 3") << 3 << "battery_3" << kGreen;
    QTest::newRow("charging") << 4 << "charging" << kBlack;
    QTest::newRow("unknown") << 5 << "no_level" << kBlack;
}

void tst_kv_tester_gallery::infoPage()
{
    QFETCH(int, battery);
    QFETCH(QString, state);
    QFETCH(QColor, inside);
    test_INFO page;
    // Only rows with a reported level get a firmware version; the start screen keeps its default
    // text.
    if (battery >= 0) {
        page.set_fw_ver("1.1.0");
        page.set_bat_lv(battery);
    }
    QVERIFY(show_active(&page));
    // bat_lv lies at 124, 149; the battery's outline at 4..60 of it.
    QList<probe> probes = tabs(0);
    // Offsets are relative to the bat_lv label at (124, 149). The outline probe expects white for
    // levels 0 to 4 and black for -1 and 5.
    probes << probe{{124 + 52, 149 + 20}, inside}
           << probe{{124 + 5, 149 + 20}, battery >= 0 && battery <= 4 ? kWhite : kBlack};
    save(&page, "test_INFO-" + state, probes);
}

void tst_kv_tester_gallery::lcdPage_data()
{
    QTest::addColumn<int>("presses");
    QTest::newRow("prompt") << 0;
    // Rows 1 to 11; with the prompt row this covers the prompt and every colour index, the last
    // row wrapping back to index 0.
    for (int n = 1; n <= 11; ++n)
        QTest::addRow("colour after %d", n) << n;
}

void tst_kv_tester_gallery::lcdPage()
{
    QFETCH(int, presses);
    test_LCD page;
    QVERIFY(show_active(&page));
    for (int i = 0; i < presses; ++i)
        click(&page, Qt::Key_M);
    // The colour index wraps every 11 presses: 1 press gives index 1, (64, 64, 64), and 11 presses
    // give index 0, grey 128.
    const int index = presses % 11;
    static const QColor colours[11] = {{128, 128, 128}, {64, 64, 64},  {0, 0, 0},     {255, 255, 255},
                                       {255, 0, 0},     {255, 128, 0}, {255, 255, 0}, {0, 255, 0},
                                       {0, 0, 255},     {0, 0, 102},   {127, 0, 255}};
    // With no press the field under the prompt is black rather than any table colour.
    const QColor field = presses == 0 ? kBlack : colours[index];
    QList<probe> probes = tabs(1);
    probes << probe{{5, 220}, field};
    save(&page,
         presses == 0 ? QString("test_LCD-prompt")
                      : QString("test_LCD-colour_%1").arg(index, 2, 10, QChar('0')),
         probes);
}

void tst_kv_tester_gallery::gpioPage()
{
    test_GPIO page;
    QVERIFY(show_active(&page));
    QList<probe> probes = tabs(2);
    // The same two probes are checked before and after counting, so the counts must not change
    // those pixels.
    probes << probe{{237, 62}, kWhite} << probe{{100, 62}, kBlack};
    save(&page, "test_GPIO-start", probes);
    // Three S presses raise the REC count to 3; the M and D presses go to the other counters.
    for (Qt::Key key : {Qt::Key_S, Qt::Key_S, Qt::Key_S, Qt::Key_M, Qt::Key_D, Qt::Key_D})
        click(&page, key);
    QCOMPARE(text_of(&page, "label_rec_cnt"), QString("3"));
    save(&page, "test_GPIO-counted", probes);
}

void tst_kv_tester_gallery::wifiPage_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("level");  // for the states that show one
    // level only matters for the level rows; the other rows leave it 0.
    QTest::newRow("choosing") << "choosing" << 0;
    QTest::newRow("waiting") << "waiting" << 0;
    QTest::newRow("level 3") << "level_3" << 3;
    QTest::newRow("level 5") << "level_5" << 5;
    QTest::newRow("again") << "again" << 0;
}

void tst_kv_tester_gallery::wifiPage()
{
    QFETCH(QString, state);
    QFETCH(int, level);
    test_WIFI page;
    QVERIFY(show_active(&page));
    QList<probe> probes = tabs(3);
    // Ten default records, one per network button; only record 4, the network chosen below, gets
    // the row's level.
    std::vector<test_WIFI::wifiInfo> records(10);
    records[4].level = level;
    // Four M presses move the focus from ap_0 to ap_4 and S chooses it, leaving the page waiting
    // for a scan result.
    if (state != "choosing") {
        for (int i = 0; i < 4; ++i)
            click(&page, Qt::Key_M);
        click(&page, Qt::Key_S);
    }
    if (state.startsWith("level")) {
        page.wifiInfoUpdated(records.data());
        // Levels below 4 paint the level field red and levels 4 and up green, matching the
        // thresholds checked in the pages test.
        probes << probe{{210, 105}, level < 4 ? kRed : kGreen};
    }
    if (state == "again") {
        // A result and then a long ESC (key 2) return the page to choosing with the focus left on
        // ap_4.
        page.wifiInfoUpdated(records.data());
        page.keyLongPressedEvent(2);
    }
    // The focused button (4 once chosen) white on blue, the others white.
    const int focused = state == "choosing" ? 0 : 4;
    probes << probe{{3 + 32 * focused + 2, 197}, kTabBlue}
           << probe{{3 + 32 * ((focused + 1) % 10) + 2, 197}, kWhite};
    save(&page, "test_WIFI-" + state, probes);
}

// Builds main(), which creates the application and runs every slot of the class in declaration
// order.
QTEST_MAIN(tst_kv_tester_gallery)
#include "tst_kv_tester_gallery.moc"
