// The grid view of the thumbnail screen on its own: the touch zones of the
// six cells, the rows a press and release report, and the eight blocking
// states that make it ignore touches.
#include "list_thumbnail_item.h"
#include "menu_test_support.h"
#include "thumbnail_list_widget.h"

#include <QSignalSpy>

using namespace menu_test;

class tst_thumbnail_grid_view : public QObject {
    Q_OBJECT

private slots:
    void zones_data();
    void zones();
    void pressReleaseReports_data();
    void pressReleaseReports();
    void blocked_data();
    void blocked();

private:
    // A grid view set up as the screen sets it up, with `cells` cells.
    static thumbnail_list_widget* make(QWidget* host, int cells);
};

thumbnail_list_widget* tst_thumbnail_grid_view::make(QWidget* host, int cells)
{
    auto* grid = new thumbnail_list_widget(host);
    grid->setGeometry(13, 10, 711, 328);
    grid->setViewMode(QListView::IconMode);
    grid->setMovement(QListView::Static);
    grid->setResizeMode(QListView::Fixed);
    grid->setSpacing(1);
    for (int i = 0; i < cells; ++i) {
        auto* item = new QListWidgetItem(grid);
        item->setSizeHint(QSize(230, 162));
        grid->setItemWidget(item, new list_thumbnail_item(QPixmap()));
    }
    grid->show();
    return grid;
}

// The whole zone table: each corner of each zone, the points just outside,
// and cells that do not exist.
void tst_thumbnail_grid_view::zones_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("cell");
    const struct {
        int x0, x1, y0, y1, cell;
    } zones[] = {{0, 229, 0, 161, 0},   {230, 459, 0, 161, 1},   {460, 689, 0, 161, 2},
                 {0, 229, 162, 323, 3}, {230, 459, 162, 323, 4}, {460, 689, 162, 323, 5}};
    for (const auto& z : zones) {
        for (int x : {z.x0, z.x1})
            for (int y : {z.y0, z.y1}) {
                QTest::addRow("cell %d at %d,%d", z.cell, x, y) << x << y << 6 << z.cell;
                QTest::addRow("cell %d at %d,%d, %d cells", z.cell, x, y, z.cell) << x << y << z.cell << -1;
            }
    }
    QTest::newRow("right of the third column") << 690 << 50 << 6 << -1;
    QTest::newRow("x 695") << 695 << 50 << 6 << -1;
    QTest::newRow("below the second row") << 100 << 324 << 6 << -1;
    QTest::newRow("three cells, (100, 200)") << 100 << 200 << 3 << -1;
    QTest::newRow("four cells, (100, 200)") << 100 << 200 << 4 << 3;
    QTest::newRow("five cells, (300, 200)") << 300 << 200 << 5 << 4;
    QTest::newRow("five cells, (500, 200)") << 500 << 200 << 5 << -1;
    QTest::newRow("one cell, (229, 161)") << 229 << 161 << 1 << 0;
    QTest::newRow("one cell, (230, 0)") << 230 << 0 << 1 << -1;
    QTest::newRow("empty grid") << 10 << 10 << 0 << -1;
}

void tst_thumbnail_grid_view::zones()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, cells);
    QFETCH(int, cell);
    QCOMPARE(thumbnail_list_widget::cell_at(x, y, cells), cell);

    // The same through real touches on the view (a touch at the origin
    // cannot be sent: the test library takes it for the widget's centre).
    if (QPoint(x, y).isNull())
        return;
    QWidget host;
    host.resize(720, 480);
    thumbnail_list_widget* grid = make(&host, cells);
    host.show();
    QSignalSpy clicked(grid, &thumbnail_list_widget::sig_item_clicked);
    Bench::tap(grid->viewport(), QPoint(x, y));
    if (cell < 0) {
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(grid->currentRow(), -1);
    } else {
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), cell);
        QCOMPARE(grid->currentRow(), cell);
    }
}

void tst_thumbnail_grid_view::pressReleaseReports_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("row");
    QTest::newRow("cell 2") << QPoint(500, 50) << QPoint(500, 50) << 2;
    // The release position is not looked at.
    QTest::newRow("press cell 1, release over cell 4") << QPoint(300, 50) << QPoint(300, 200) << 1;
}

void tst_thumbnail_grid_view::pressReleaseReports()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, row);
    QWidget host;
    host.resize(720, 480);
    thumbnail_list_widget* grid = make(&host, 6);
    host.show();
    QStringList order;
    connect(grid, &thumbnail_list_widget::sig_item_changed,
            [&](int r) { order << QStringLiteral("changed %1").arg(r); });
    connect(grid, &thumbnail_list_widget::sig_item_clicked,
            [&](int r) { order << QStringLiteral("clicked %1").arg(r); });
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, release);
    QCOMPARE(order,
             QStringList({QStringLiteral("changed %1").arg(row), QStringLiteral("clicked %1").arg(row)}));

    // A press on an empty grid after that emits nothing on release.
    grid->clear();
    order.clear();
    Bench::tap(grid->viewport(), press);
    QVERIFY(order.isEmpty());
}

// Each blocking state, started and stopped by its own slots.
void tst_thumbnail_grid_view::blocked_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("loading") << "loading";
    QTest::newRow("download check") << "download_check";
    QTest::newRow("pop-up") << "msg_popup";
    QTest::newRow("recording notice") << "recording_msg";
}

void tst_thumbnail_grid_view::blocked()
{
    QFETCH(QString, state);
    QWidget host;
    host.resize(720, 480);
    thumbnail_list_widget* grid = make(&host, 6);
    host.show();
    grid->setCurrentRow(0);
    QSignalSpy clicked(grid, &thumbnail_list_widget::sig_item_clicked);
    const bool timer = state == QLatin1String("loading") || state == QLatin1String("download_check");
    const QByteArray start = (timer ? "slot_start_" + state + "_timer" : "slot_show_" + state).toLatin1();
    const QByteArray stop = (timer ? "slot_stop_" + state + "_timer" : "slot_hide_" + state).toLatin1();
    QVERIFY(QMetaObject::invokeMethod(grid, start.constData()));
    QVERIFY(grid->blocked());
    Bench::tap(grid->viewport(), QPoint(500, 200));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(grid->currentRow(), 0);
    QVERIFY(QMetaObject::invokeMethod(grid, stop.constData()));
    QVERIFY(!grid->blocked());
    Bench::tap(grid->viewport(), QPoint(500, 200));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(grid->currentRow(), 5);
}

MENU_TEST_MAIN(tst_thumbnail_grid_view)
#include "tst_thumbnail_grid_view.moc"
