// The HERO3 menus and lists while another window of the program is in
// front.  On an X server of its own without a window manager, as on a build
// host: the program's stand-in for the board's display (board_keys)
// activates the window in front whenever it changes, as the board's display
// does; the offscreen platform never reports a lost focus.
#include "hero3_menu_support.h"

#include "board_keys.h"
#include "camera_setting/hero3_video_setting.h"
#include "hero3_option_lists.h"
#include "hero3_setting.h"

#include <memory>

using namespace hero3_test;

class tst_hero3_menu_window : public QObject {
    Q_OBJECT

private slots:
    // The program's stand-in for the board's display, as on a build host.
    void initTestCase() { board_keys::activate_front_windows(); }
    void reportsWaitForTheWindow_data();
    void reportsWaitForTheWindow();
    void listFollowsReportsOnlyInFront();
};

// While another window of the program is in front, a camera report changes
// neither the rows of a HERO3 menu or list nor the change flag; the report
// that finds the menu's window active again rebuilds them (and a container
// takes the flag).
void tst_hero3_menu_window::reportsWaitForTheWindow_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("settings root") << "root";
    QTest::newRow("video settings") << "video";
    QTest::newRow("photo list") << "photo list";
}

void tst_hero3_menu_window::reportsWaitForTheWindow()
{
    QFETCH(QString, which);
    Bench bench;
    QVERIFY(bench.active);
    camera_state state{"",
                       "GOPRO3+BLACK",
                       "VIDEO",
                       QString(),
                       {res("1080"), fps("30"), timelapse("0.5Sec"), photo("12MP / W"), fov("W"),
                        continuous("3P / 1Sec"), burst("30P / 3Sec")}};
    QVERIFY(state.apply(bench.cam()));
    setCard(bench.cam(), true);
    std::unique_ptr<menu_dialog> menu;
    if (which == "root")
        menu = std::make_unique<hero3_setting>(&bench.host, bench.share.get());
    else if (which == "video")
        menu = std::make_unique<hero3_video_setting>(&bench.host, bench.share.get());
    else
        menu = std::make_unique<hero3_photo_setting>(&bench.host, bench.share.get());
    QVERIFY(Bench::open(menu.get()));
    QTRY_VERIFY_WITH_TIMEOUT(menu->isActiveWindow(), kWaitMs);
    const QStringList before = describeRows(menu.get());
    const int currentBefore = menu->list_widget()->currentRow();
    camera& c = bench.cam();
    QVERIFY(setByText(c, camera::TAP_VIDEO_RESOLUTION, QStringLiteral("960"),
                      [&c] { return c.getCurrentVideoRes(); }));
    QVERIFY(setByText(c, camera::TAP_PHOTO_RESOLUTION, QStringLiteral("7MP / M"),
                      [&c] { return c.getCurrentPhotoSettings(); }));
    bench.share->setting_changed = true;
    QWidget overlay;
    overlay.resize(320, 240);
    QVERIFY(Bench::open(&overlay));
    QTRY_VERIFY_WITH_TIMEOUT(!menu->isActiveWindow(), kWaitMs);
    emit c.readycamstatus();
    QCOMPARE(describeRows(menu.get()), before);
    QCOMPARE(menu->list_widget()->currentRow(), currentBefore);
    QVERIFY(bench.share->setting_changed);

    // The other window goes: the program's window is in front again.
    overlay.hide();
    QTRY_VERIFY_WITH_TIMEOUT(menu->isActiveWindow(), kWaitMs);
    emit c.readycamstatus();
    // A container takes the flag; a list leaves it to the menu above.
    QCOMPARE(bench.share->setting_changed, which == "photo list");
    if (which == "photo list") {
        // The mark moves to the camera's new value.
        QVERIFY(menu->list_widget()->currentRow() >= 0);
        QVERIFY(menu->list_widget()->currentRow() != currentBefore);
        QCOMPARE(rowText(rowWidget(menu.get(), menu->list_widget()->currentRow())),
                 QStringLiteral("7MP / M"));
    } else {
        QVERIFY(describeRows(menu.get()) != before);
        QVERIFY(describeRows(menu.get()).join('\n').contains(QLatin1String("960")));
    }
}

// A camera's option list under another window of the program: the camera's
// reports do not rebuild it while that window is in front (the user is
// working there), and do rebuild it while it is in front itself.
void tst_hero3_menu_window::listFollowsReportsOnlyInFront()
{
    Bench bench;
    QVERIFY(bench.active);
    camera_state state{"",
                       "GOPRO3+BLACK",
                       "PHOTO",
                       QString(),
                       {res("1080"), fps("30"), timelapse("0.5Sec"), photo("12MP / W"), fov("W"),
                        continuous("3P / 1Sec"), burst("30P / 3Sec")}};
    QVERIFY(state.apply(bench.cam()));
    setCard(bench.cam(), true);
    auto list = std::make_unique<hero3_photo_setting>(&bench.host, bench.share.get());
    QVERIFY(Bench::open(list.get()));
    camera& c = bench.cam();
    const auto markedText = [&list] {
        const int row = list->list_widget()->currentRow();
        return row < 0 ? QString() : rowText(rowWidget(list.get(), row));
    };
    QCOMPARE(markedText(), QStringLiteral("12MP / W"));

    // In front: a report moves the mark to the camera's new value.
    QTRY_VERIFY_WITH_TIMEOUT(list->isActiveWindow(), kWaitMs);
    QVERIFY(setByText(c, camera::TAP_PHOTO_RESOLUTION, QStringLiteral("7MP / M"),
                      [&c] { return c.getCurrentPhotoSettings(); }));
    emit c.readycamstatus();
    QCOMPARE(markedText(), QStringLiteral("7MP / M"));

    // Behind another window: the rows and the mark stay as they are.
    const QStringList before = describeRows(list.get());
    QWidget other;
    other.resize(320, 240);
    QVERIFY(Bench::open(&other));
    QTRY_VERIFY_WITH_TIMEOUT(!list->isActiveWindow(), kWaitMs);
    QVERIFY(setByText(c, camera::TAP_PHOTO_RESOLUTION, QStringLiteral("12MP / W"),
                      [&c] { return c.getCurrentPhotoSettings(); }));
    emit c.readycamstatus();
    QCOMPARE(describeRows(list.get()), before);
    QCOMPARE(markedText(), QStringLiteral("7MP / M"));
}

MENU_TEST_MAIN(tst_hero3_menu_window)
#include "tst_hero3_menu_window.moc"
