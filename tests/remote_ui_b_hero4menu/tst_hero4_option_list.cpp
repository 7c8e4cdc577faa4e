// The frame of the HERO4 option lists: rows and marks from data, what the
// owner learns when the list closes by 'S' or 'D', the recording path, the
// power-save cover and the cover left behind by hiding.
#include "hero4_option_list.h"
#include "hero4menu_support.h"
#include "list_items_b.h"
#include "menu_list_widget_b.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

using menu_b_test::key;

namespace {

// Three rows in which only "Medium" carries a second string. The choose rows show that this
// string, "M", is what the row yields, while "High" and "Low", whose second string is empty, yield
// their own text.
hero4_options sharpnessRows()
{
    return {{"High", ""}, {"Medium", "M"}, {"Low", ""}};
}

}  // namespace

class tst_hero4_option_list : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void marks_data();
    void marks();
    void rebuildReplacesRows();
    void choose_data();
    void choose();
    void leaveWithBackKey();
    void emptyListCloses();
    void recordingStopsInsteadOfChoosing();
    void listWithoutCameraIgnoresRecording();
    void powerSaveCoversWholeList();
    void hidingLeavesCoverHiddenAndBlack();

private:
    // The list is built with this camera's pointer, so the camera has to outlive it; cleanup
    // resets the list first.
    std::unique_ptr<camera> m_camera;
    std::unique_ptr<hero4_option_list> m_list;
};

void tst_hero4_option_list::init()
{
    m_camera = std::make_unique<camera>();
    // The list gets a camera, an object name, a title and an icon path. The recording tests drive
    // it through this camera's signals.
    m_list =
        std::make_unique<hero4_option_list>(m_camera.get(), nullptr, "test_list", QStringLiteral("Setting"),
                                            QStringLiteral(":/main/images/menu/kv_icon_video_set.png"));
}

void tst_hero4_option_list::cleanup()
{
    m_list.reset();
    m_camera.reset();
}

void tst_hero4_option_list::marks_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("loneTaken");
    QTest::addColumn<int>("checked");

    const QStringList ev{"-2.0", "-1.5", "-1.0", "-0.5", "0", "+0.5", "+1.0", "+1.5", "+2.0"};
    // Matching is by exact text: "0" is the fifth entry, so row 4 is marked.
    QTest::newRow("EV 0 is the fifth row") << ev << "0" << false << 4;
    // "0.5" does not equal "+0.5", so no row is marked.
    QTest::newRow("EV without sign matches nothing") << ev << "0.5" << false << -1;
    QTest::newRow("undefined matches nothing")
        << QStringList{"Gopro Color", "Flat"} << "undefined" << false << -1;
    QTest::newRow("comparison is case-sensitive") << QStringList{"Auto", "Native"} << "native" << false << -1;
    // With one row and an unknown current value, as_any marks nothing, while taken marks row 0.
    QTest::newRow("lone row as any, unknown current") << QStringList{"24"} << "undefined" << false << -1;
    QTest::newRow("lone row taken, unknown current") << QStringList{"24"} << "undefined" << true << 0;
    // taken has no effect on a list with two rows.
    QTest::newRow("taken only matters for one row") << QStringList{"30", "24"} << "25" << true << -1;
}

void tst_hero4_option_list::marks()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, current);
    QFETCH(bool, loneTaken);
    QFETCH(int, checked);

    // Every row's text and mark, its 290x36 size and its radio widget are checked below.
    m_list->setOptions(hero4_plain_options(texts), current,
                       loneTaken ? hero4_option_list::lone_row::taken : hero4_option_list::lone_row::as_any);
    QCOMPARE(m_list->rowCount(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(m_list->rowText(i), texts[i]);
        QCOMPARE(m_list->isChecked(i), i == checked);
        // Every row is a 290x36 radio row.
        QCOMPARE(m_list->listWidget()->item(i)->sizeHint(), QSize(290, 36));
        QVERIFY(qobject_cast<ListRadioItem*>(m_list->rowWidget(i)));
    }
    QCOMPARE(m_list->checkedRow(), checked);
    // The highlight starts on the first row, whichever row is marked.
    QCOMPARE(m_list->listWidget()->currentRow(), 0);
}

void tst_hero4_option_list::rebuildReplacesRows()
{
    // A second setOptions with the same data leaves 3 rows, not 6, so rows are replaced rather
    // than appended.
    m_list->setOptions(sharpnessRows(), "Medium");
    m_list->setOptions(sharpnessRows(), "Medium");
    QCOMPARE(m_list->rowCount(), 3);
    QCOMPARE(m_list->checkedRow(), 1);
    // Replacing with 2 rows drops the third row, and the mark moves to "400" at row 1.
    m_list->setOptions(hero4_plain_options({"1600", "400"}), "400");
    QCOMPARE(m_list->rowCount(), 2);
    QCOMPARE(m_list->rowText(0), QStringLiteral("1600"));
    QCOMPARE(m_list->checkedRow(), 1);
    QCOMPARE(m_list->options(), hero4_plain_options({"1600", "400"}));
}

void tst_hero4_option_list::choose_data()
{
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("sent");

    // `moves` counts 'M' presses from the first row. Three presses on three rows wrap back to
    // "High".
    QTest::newRow("first row") << 0 << "High";
    QTest::newRow("Medium sends M") << 1 << "M";
    QTest::newRow("last row") << 2 << "Low";
    QTest::newRow("wraps to the first row") << 3 << "High";
}

void tst_hero4_option_list::choose()
{
    QFETCH(int, moves);
    QFETCH(QString, sent);

    // "Low" is marked at row 2, but the highlight starts at row 0, so the presses count from row
    // 0.
    m_list->setOptions(sharpnessRows(), "Low");
    QSignalSpy accepted(m_list.get(), &QDialog::accepted);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    for (int i = 0; i < moves; ++i)
        key(m_list.get(), 'M');
    key(m_list.get(), 'S');
    // 'S' emits accepted once and hides the list.
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!m_list->isVisible());
    QCOMPARE(m_list->chosenValue(), std::optional<QString>(sent));
    // The list itself sends nothing.
    QVERIFY(CameraTestAccess::queue(*m_camera).isEmpty());
}

void tst_hero4_option_list::leaveWithBackKey()
{
    m_list->setOptions(sharpnessRows(), "Low");
    QSignalSpy accepted(m_list.get(), &QDialog::accepted);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    key(m_list.get(), 'M');
    // 'D' also emits accepted. It clears the current row to -1 and reports no value, even after a
    // move.
    key(m_list.get(), 'D');
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!m_list->isVisible());
    QCOMPARE(m_list->listWidget()->currentRow(), -1);
    QCOMPARE(m_list->chosenValue(), std::nullopt);

    // A taken lone row is sent even after the back key.
    m_list->setOptions(hero4_plain_options({"W"}), "N", hero4_option_list::lone_row::taken);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    key(m_list.get(), 'D');
    QCOMPARE(accepted.count(), 2);
    QCOMPARE(m_list->listWidget()->currentRow(), -1);
    QCOMPARE(m_list->chosenValue(), std::optional<QString>(QStringLiteral("W")));

    // A lone row that is not taken is not.
    m_list->setOptions(hero4_plain_options({"30"}), "30");
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    key(m_list.get(), 'D');
    QCOMPARE(m_list->chosenValue(), std::nullopt);
}

void tst_hero4_option_list::emptyListCloses()
{
    // With no rows, 'M' neither moves nor closes the list. 'S' then closes it with the current row
    // at -1 and no value.
    m_list->setOptions({}, "High");
    QSignalSpy accepted(m_list.get(), &QDialog::accepted);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    key(m_list.get(), 'M');
    QVERIFY(m_list->isVisible());
    key(m_list.get(), 'S');
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(m_list->listWidget()->currentRow(), -1);
    QCOMPARE(m_list->chosenValue(), std::nullopt);
}

void tst_hero4_option_list::recordingStopsInsteadOfChoosing()
{
    m_list->setOptions(sharpnessRows(), "High");
    QSignalSpy accepted(m_list.get(), &QDialog::accepted);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    // While the recording message is shown, each 'S' queues "OPERATION,STOP" and the list stays
    // open. 'M' and 'D' queue nothing and leave the highlight on row 0, so exactly two commands
    // are queued.
    emit m_camera->sig_start_record();
    QVERIFY(m_list->record_msg()->isVisible());
    key(m_list.get(), 'M');
    key(m_list.get(), 'D');
    key(m_list.get(), 'S');
    key(m_list.get(), 'S');
    QVERIFY(m_list->isVisible());
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(m_list->listWidget()->currentRow(), 0);
    QCOMPARE(CameraTestAccess::queue(*m_camera), (QStringList{"OPERATION,STOP", "OPERATION,STOP"}));

    // After the stop signal the message hides, and the keys move and choose again: one 'M' then
    // 'S' yields "M".
    emit m_camera->sig_stop_record();
    QVERIFY(!m_list->record_msg()->isVisible());
    key(m_list.get(), 'M');
    key(m_list.get(), 'S');
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(m_list->chosenValue(), std::optional<QString>(QStringLiteral("M")));
}

void tst_hero4_option_list::listWithoutCameraIgnoresRecording()
{
    // This list has no camera and no icon argument. m_camera's recording signal neither shows its
    // message nor blocks 'S', and m_camera's queue stays empty.
    hero4_option_list list(nullptr, nullptr, "no_camera", QStringLiteral("Setting protune"));
    QCOMPARE(list.objectName(), QStringLiteral("no_camera"));
    QCOMPARE(list.title()->text(), QStringLiteral("Setting protune"));
    list.setOptions(hero4_plain_options({"ON", "OFF"}), "OFF");
    QSignalSpy accepted(&list, &QDialog::accepted);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    emit m_camera->sig_start_record();
    QVERIFY(!list.record_msg()->isVisible());
    key(&list, 'S');
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(list.chosenValue(), std::optional<QString>(QStringLiteral("ON")));
    QVERIFY(CameraTestAccess::queue(*m_camera).isEmpty());
}

void tst_hero4_option_list::powerSaveCoversWholeList()
{
    m_list->setOptions(sharpnessRows(), "High");
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    QVERIFY(!m_list->m_poweroff->isVisible());
    // The cover spans the whole 320x240 list and is black at the corners and centre, without the
    // power-off picture. Waking hides it.
    m_list->ombra_powersave();
    QVERIFY(m_list->m_poweroff->isVisible());
    QVERIFY(!m_list->m_poweroff->m_showsPowerOff);
    QCOMPARE(m_list->m_poweroff->geometry(), QRect(0, 0, 320, 240));
    const QImage image = m_list->grab().toImage();
    for (const QPoint p : {QPoint(5, 5), QPoint(160, 120), QPoint(314, 234)})
        QCOMPARE(QColor(image.pixel(p)), QColor(Qt::black));
    m_list->ombra_powersave_awake();
    QVERIFY(!m_list->m_poweroff->isVisible());
    // Rows, marks and the highlight are untouched.
    QCOMPARE(m_list->rowCount(), 3);
    QCOMPARE(m_list->checkedRow(), 0);
    QCOMPARE(m_list->listWidget()->currentRow(), 0);
}

void tst_hero4_option_list::hidingLeavesCoverHiddenAndBlack()
{
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    // Even after poweroff_show and show, hiding the list leaves the cover hidden with
    // m_showsPowerOff false.
    m_list->m_poweroff->poweroff_show();
    m_list->m_poweroff->show();
    m_list->hide();
    QVERIFY(m_list->m_poweroff->isHidden());
    QVERIFY(!m_list->m_poweroff->m_showsPowerOff);
}

// Runs this class under QTest with the menus' resources loaded.
HERO4MENU_TEST_MAIN(tst_hero4_option_list)
#include "tst_hero4_option_list.moc"
