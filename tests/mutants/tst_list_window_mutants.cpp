// A camera's option list under another window of the program: the camera's
// reports do not rebuild it while that window is in front (the user is
// working there), and do rebuild it while it is in front itself.
#include "hero3_menu_support.h"

#include "hero3_option_lists.h"

#include <memory>

using namespace hero3_test;

class tst_list_window_mutants : public QObject {
    Q_OBJECT

private slots:
    void reportsLeaveAListBehindAnotherWindow();
};

void tst_list_window_mutants::reportsLeaveAListBehindAnotherWindow()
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
    QVERIFY(list->isActiveWindow());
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

MENU_TEST_MAIN(tst_list_window_mutants)
#include "tst_list_window_mutants.moc"
