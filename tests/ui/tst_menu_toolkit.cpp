// The menu toolkit's widgets: the list's keys, wrap, paging, touches,
// recording and loading rules; the frame's row highlight, page and exit
// buttons, loading animation and recording notice; each row kind's marks;
// the thumbnail cell's badges.  Menus here are bare frames filled by hand.
#include "list_label_item1.h"
#include "list_label_item2.h"

#include <memory>
#include "list_radio_item.h"
#include "list_thumbnail_item.h"
#include "list_toggle_item.h"
#include "list_wifi_item.h"
#include "loading_animation.h"
#include "menu_dialog.h"
#include "menu_list_widget.h"
#include "menu_test_support.h"
#include "program_font.h"
#include "screen_checks.h"
#include "text_fit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>

using namespace menu_test;

namespace {

// A frame with `rows` text rows, the list focused.
menu_dialog* makeFrame(QWidget* host, int rows, int current)
{
    auto* frame = new menu_dialog(host);
    for (int i = 0; i < rows; ++i) {
        auto* item = new QListWidgetItem(frame->list_widget());
        item->setSizeHint(QSize(540, 88));
        frame->list_widget()->setItemWidget(
            item, new list_label_item1(QStringLiteral("row %1").arg(i), false, frame));
    }
    Bench::open(frame);
    // Focused first: a list that takes the focus without a current row
    // makes its first row current.
    frame->list_widget()->setFocus(Qt::OtherFocusReason);
    frame->list_widget()->setCurrentRow(current);
    return frame;
}

// The list's and the frame's signals, in order.
QStringList* record(menu_dialog* frame)
{
    auto* seen = new QStringList;
    menu_list_widget* list = frame->list_widget();
    QObject::connect(list, &menu_list_widget::sig_item_clicked, frame,
                     [seen](int r) { *seen << QStringLiteral("clicked %1").arg(r); });
    QObject::connect(list, &menu_list_widget::sig_item_changed, frame,
                     [seen](int r) { *seen << QStringLiteral("changed %1").arg(r); });
    QObject::connect(list, &menu_list_widget::sig_menu_exited, frame,
                     [seen] { *seen << QStringLiteral("exited"); });
    QObject::connect(list, &menu_list_widget::sig_operation_stop_record, frame,
                     [seen] { *seen << QStringLiteral("stop"); });
    QObject::connect(frame, &menu_dialog::sig_item_changed, frame,
                     [seen](int r) { *seen << QStringLiteral("page %1").arg(r); });
    QObject::connect(frame, &menu_dialog::sig_menu_exited, frame,
                     [seen] { *seen << QStringLiteral("frame exited"); });
    QObject::connect(frame, &QObject::destroyed, [seen] { delete seen; });
    return seen;
}

bool samePicture(const QLabel* label, const QString& resource)
{
    return label->pixmap(Qt::ReturnByValue).toImage() == QPixmap(resource).toImage() &&
           !QPixmap(resource).isNull();
}

QPushButton* button(menu_dialog* frame, const char* name)
{
    return frame->findChild<QPushButton*>(QLatin1String(name));
}

QLabel* layer(menu_dialog* frame, const char* name)
{
    return frame->findChild<QLabel*>(QLatin1String(name));
}

}  // namespace

class tst_menu_toolkit : public QObject {
    Q_OBJECT

private slots:
    void frameForm();
    void keys_data();
    void keys();
    void loadingEndsByItself();
    void touches_data();
    void touches();
    void touchOnScrolledList();
    void rowHighlight_data();
    void rowHighlight();
    void pageButtons_data();
    void pageButtons();
    void loadingAnimation();
    void exitButton();
    void recordingNotice();
    void textRowMarks();
    void longRowTextFits_data();
    void longRowTextFits();
    void fittingLimits_data();
    void fittingLimits();
    void overhangCountedOnBothSides_data();
    void overhangCountedOnBothSides();
    void rowShowsBackslash();
    void wifiRowMarks();
    void radioAndToggle();
    void indicatorsIgnoreTouch();
    void thumbnailNew();
    void thumbnailReset();
    void thumbnailBadges_data();
    void thumbnailBadges();
    void thumbnailCheck();
};

void tst_menu_toolkit::frameForm()
{
    Bench bench;
    menu_dialog frame(&bench.host);
    QCOMPARE(frame.objectName(), QStringLiteral("menu_dialog"));
    QCOMPARE(frame.size(), QSize(720, 480));
    QCOMPARE(frame.list_widget()->geometry(), QRect(18, 113, 572, 352));
    QCOMPARE(frame.list_widget()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(frame.menu_title()->text(), QStringLiteral("menu title"));
    QCOMPARE(button(&frame, "menu_exit")->geometry(), QRect(610, 8, 92, 82));
    QVERIFY(button(&frame, "menu_exit")->styleSheet().contains("menu_dialog_back_normal.png"));
    frame.setStyle_main_menu();
    QVERIFY(button(&frame, "menu_exit")->styleSheet().contains("menu_dialog_exit_normal.png"));
    frame.setStyle_sub_menu();
    QVERIFY(button(&frame, "menu_exit")->styleSheet().contains("menu_dialog_back_press.png"));
    for (const char* hidden : {"no_wifi_label", "recording_msg", "hide_label", "loading_ani",
                               "loading_ani_bg", "loading_ani_dummy"})
        QVERIFY2(layer(&frame, hidden)->isHidden(), hidden);
    frame.setVisible_hide_label(true);
    frame.setVisible_no_wifi_label(true);
    QVERIFY(!layer(&frame, "hide_label")->isHidden());
    QVERIFY(!layer(&frame, "no_wifi_label")->isHidden());
    frame.setVisible_menu_exit(false);
    QVERIFY(button(&frame, "menu_exit")->isHidden());
    // Every picture the form names exists.
    QVERIFY(samePicture(layer(&frame, "recording_msg"), ":/lib/resources/recording_msg.png"));
    QVERIFY(samePicture(layer(&frame, "no_wifi_label"), ":/lib/resources/no_wifi_msg.png"));
    QVERIFY(!QPixmap(":/lib/resources/listwidget_item_focus_bg.png").isNull());
}

void tst_menu_toolkit::keys_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("emitted");
    const int A = Qt::Key_A, S = Qt::Key_S, D = Qt::Key_D;
    QTest::newRow("mode moves on") << 3 << 0 << S << "" << 1 << QStringList{"changed 1"};
    QTest::newRow("mode wraps") << 3 << 2 << S << "" << 0 << QStringList{"changed 0"};
    QTest::newRow("mode on one row") << 1 << 0 << S << "" << 0 << QStringList{"changed 0"};
    QTest::newRow("mode without a row") << 3 << -1 << S << "" << 0 << QStringList{"changed 0"};
    QTest::newRow("mode on an empty list") << 0 << -1 << S << "" << -1 << QStringList{};
    QTest::newRow("shutter clicks") << 3 << 1 << A << "" << 1 << QStringList{"clicked 1"};
    QTest::newRow("shutter without a row") << 0 << -1 << A << "" << -1 << QStringList{"clicked -1"};
    QTest::newRow("back leaves") << 3 << 1 << D << "" << 1 << QStringList{"exited"};
    QTest::newRow("shutter while recording") << 3 << 1 << A << "recording" << 1 << QStringList{"stop"};
    QTest::newRow("mode while recording") << 3 << 1 << S << "recording" << 1 << QStringList{};
    QTest::newRow("back while recording") << 3 << 1 << D << "recording" << 1 << QStringList{};
    QTest::newRow("shutter while loading") << 3 << 1 << A << "loading" << 1 << QStringList{};
    QTest::newRow("mode while loading") << 3 << 1 << S << "loading" << 1 << QStringList{};
    QTest::newRow("back while loading") << 3 << 1 << D << "loading" << 1 << QStringList{};
}

void tst_menu_toolkit::keys()
{
    QFETCH(int, rows);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(QString, state);
    QFETCH(int, current);
    QFETCH(QStringList, emitted);
    Bench bench;
    QVERIFY(bench.active);
    menu_dialog* frame = makeFrame(&bench.host, rows, start);
    QStringList* seen = record(frame);
    if (state == "recording")
        frame->list_widget()->slot_start_record();
    if (state == "loading")
        frame->list_widget()->slot_start_loading_timer();
    Bench::click(Qt::Key(key));
    QCOMPARE(*seen, emitted);
    QCOMPARE(frame->list_widget()->currentRow(), current);
}

void tst_menu_toolkit::loadingEndsByItself()
{
    Bench bench;
    menu_dialog* frame = makeFrame(&bench.host, 2, 0);
    QStringList* seen = record(frame);
    menu_list_widget* list = frame->list_widget();
    list->slot_start_loading_timer();
    auto* check = list->findChild<QTimer*>();
    QVERIFY(check && check->isActive() && check->isSingleShot());
    QCOMPARE(check->interval(), 5000);
    // Held from here: the test says when the time is up, a stall does not.
    check->setInterval(3600 * 1000);
    Bench::click(Qt::Key_S);
    QVERIFY(seen->isEmpty());
    // Nobody stops it: when the time is up, keys work again.
    list->slot_loading_check_timer();
    Bench::click(Qt::Key_S);
    QCOMPARE(*seen, QStringList{"changed 1"});
    // A stop ends it at once as well.
    list->slot_start_loading_timer();
    list->slot_stop_loading_timer();
    QVERIFY(!check->isActive());
    Bench::click(Qt::Key_A);
    QCOMPARE(seen->last(), QStringLiteral("clicked 1"));
}

void tst_menu_toolkit::touches_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("emitted");
    QTest::newRow("second of two rows")
        << 2 << QPoint(300, 100) << "" << 1 << QStringList{"changed 1", "clicked 1"};
    QTest::newRow("first row") << 2 << QPoint(10, 0) << "" << 0 << QStringList{"changed 0", "clicked 0"};
    QTest::newRow("last pixel of the second row")
        << 2 << QPoint(571, 175) << "" << 1 << QStringList{"changed 1", "clicked 1"};
    QTest::newRow("below the last row") << 2 << QPoint(300, 176) << "" << -1 << QStringList{};
    QTest::newRow("fourth of four") << 4 << QPoint(300, 300) << "" << 3
                                    << QStringList{"changed 3", "clicked 3"};
    QTest::newRow("while recording") << 2 << QPoint(300, 100) << "recording" << -1 << QStringList{};
    QTest::newRow("while loading") << 2 << QPoint(300, 100) << "loading" << -1 << QStringList{};
}

void tst_menu_toolkit::touches()
{
    QFETCH(int, rows);
    QFETCH(QPoint, pos);
    QFETCH(QString, state);
    QFETCH(int, current);
    QFETCH(QStringList, emitted);
    Bench bench;
    menu_dialog* frame = makeFrame(&bench.host, rows, -1);
    QStringList* seen = record(frame);
    if (state == "recording")
        frame->list_widget()->slot_start_record();
    if (state == "loading")
        frame->list_widget()->slot_start_loading_timer();
    Bench::tap(frame->list_widget()->viewport(), pos);
    QCOMPARE(*seen, emitted);
    QCOMPARE(frame->list_widget()->currentRow(), current);
}

void tst_menu_toolkit::touchOnScrolledList()
{
    // With more than four rows the list scrolls with the current row; a
    // touch selects the row drawn under the point.
    Bench bench;
    menu_dialog* frame = makeFrame(&bench.host, 9, 0);
    QStringList* seen = record(frame);
    for (int i = 0; i < 7; ++i)
        Bench::click(Qt::Key_S);
    QCOMPARE(frame->list_widget()->currentRow(), 7);
    const int drawn = frame->list_widget()->indexAt(QPoint(300, 10)).row();
    QVERIFY(drawn > 0);
    seen->clear();
    Bench::tap(frame->list_widget()->viewport(), QPoint(300, 10));
    QCOMPARE(frame->list_widget()->currentRow(), drawn);
    QCOMPARE(*seen,
             (QStringList{QStringLiteral("changed %1").arg(drawn), QStringLiteral("clicked %1").arg(drawn)}));
}

void tst_menu_toolkit::rowHighlight_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("highlight");
    QTest::newRow("one row, inside") << 1 << QPoint(18, 113) << true;
    QTest::newRow("one row, last pixel") << 1 << QPoint(589, 200) << true;
    QTest::newRow("one row, below") << 1 << QPoint(300, 201) << false;
    QTest::newRow("right of the list") << 3 << QPoint(590, 150) << false;
    QTest::newRow("above the list") << 3 << QPoint(300, 112) << false;
    QTest::newRow("four rows, bottom") << 4 << QPoint(300, 464) << true;
    QTest::newRow("empty list") << 0 << QPoint(300, 150) << false;
}

void tst_menu_toolkit::rowHighlight()
{
    QFETCH(int, rows);
    QFETCH(QPoint, pos);
    QFETCH(bool, highlight);
    Bench bench;
    menu_dialog* frame = makeFrame(&bench.host, rows, rows > 0 ? 0 : -1);
    const QString before = frame->list_widget()->styleSheet();
    QVERIFY(before.contains("listwidget_item_focus_bg.png"));
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(frame->list_widget()->styleSheet().contains("listwidget_item_press_bg.png"), highlight);
    QCOMPARE(frame->m_press_x, pos.x());
    QCOMPARE(frame->m_press_y, pos.y());
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, pos);
    QVERIFY(!frame->list_widget()->styleSheet().contains("listwidget_item_press_bg.png"));
    // The shutter key highlights the same way, and not under the recording
    // notice.
    Bench::press(Qt::Key_A);
    QVERIFY(frame->list_widget()->styleSheet().contains("listwidget_item_press_bg.png"));
    Bench::release(Qt::Key_A);
    frame->slot_start_record();
    frame->setStyleSheet_KeyReleaseEvent();
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, pos);
    QVERIFY(!frame->list_widget()->styleSheet().contains("listwidget_item_press_bg.png"));
}

void tst_menu_toolkit::pageButtons_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("emitted");
    QTest::newRow("up from the first") << 4 << 0 << "page_up" << 3 << QStringList{"page 3"};
    QTest::newRow("up") << 4 << 2 << "page_up" << 1 << QStringList{"page 1"};
    QTest::newRow("down from the last") << 4 << 3 << "page_down" << 0 << QStringList{"page 0"};
    QTest::newRow("down") << 4 << 1 << "page_down" << 2 << QStringList{"page 2"};
    QTest::newRow("up, one row") << 1 << 0 << "page_up" << 0 << QStringList{"page 0"};
    QTest::newRow("down, one row") << 1 << 0 << "page_down" << 0 << QStringList{"page 0"};
    QTest::newRow("down without a row") << 4 << -1 << "page_down" << 0 << QStringList{"page 0"};
    QTest::newRow("up without a row") << 4 << -1 << "page_up" << 3 << QStringList{"page 3"};
    QTest::newRow("up, empty") << 0 << -1 << "page_up" << -1 << QStringList{};
    QTest::newRow("down, empty") << 0 << -1 << "page_down" << -1 << QStringList{};
}

void tst_menu_toolkit::pageButtons()
{
    QFETCH(int, rows);
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(int, current);
    QFETCH(QStringList, emitted);
    Bench bench;
    menu_dialog* frame = makeFrame(&bench.host, rows, start);
    QStringList* seen = record(frame);
    ::button(frame, qPrintable(button))->click();
    QCOMPARE(*seen, emitted);
    QCOMPARE(frame->list_widget()->currentRow(), current);
    // Not while waiting, not under the recording notice.
    seen->clear();
    frame->start_loading_timer();
    ::button(frame, qPrintable(button))->click();
    frame->stop_loading_timer();
    frame->slot_start_record();
    ::button(frame, qPrintable(button))->click();
    QVERIFY(seen->isEmpty());
}

void tst_menu_toolkit::loadingAnimation()
{
    Bench bench;
    menu_dialog* frame = makeFrame(&bench.host, 2, 0);
    // The picture each tick of the animation shows, noted right after it.
    QTimer* frames = nullptr;
    for (QTimer* timer : frame->findChildren<QTimer*>()) {
        if (timer->interval() == loading_animation::kFrameMs && !timer->isSingleShot())
            frames = timer;
    }
    QVERIFY(frames);
    // The animation's own limit is held: the frames below must not race a
    // stall of the machine against it; the test ends it itself.
    QTimer* limit = nullptr;
    for (QTimer* timer : frame->findChildren<QTimer*>()) {
        if (timer->interval() == menu_dialog::kLoadingLimitMs && timer->isSingleShot() &&
            timer->parent() != frame->list_widget())
            limit = timer;
    }
    QVERIFY(limit);
    limit->setInterval(3600 * 1000);
    QList<int> shown;
    QObject::connect(frames, &QTimer::timeout, frame, [frame, &shown] {
        for (int n = 1; n <= loading_animation::kFrames; ++n) {
            if (samePicture(
                    layer(frame, "loading_ani"),
                    QStringLiteral(":/connection_ani/resource/connection_ani/loading_ani_%1.png").arg(n)))
                shown << n;
        }
    });
    frame->start_loading_timer();
    QVERIFY(frame->is_loading());
    // Nothing shows before the first frame, 200 ms later.
    QVERIFY(layer(frame, "loading_ani")->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!layer(frame, "loading_ani")->isHidden(), kWaitMs);
    for (const char* name : {"loading_ani_dummy", "loading_ani_bg"})
        QVERIFY(!layer(frame, name)->isHidden());
    // The first tick shows the second picture, and the turn goes on 3, 4, 5,
    // 1, 2.
    QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 6, kWaitMs);
    QCOMPARE(shown.mid(0, 6), (QList<int>{2, 3, 4, 5, 1, 2}));
    // A screen shows a step's picture itself: step modulo 5, plus 1.
    for (int count : {0, 1, 4, 5, 6}) {
        frame->set_loading_ani(count);
        QVERIFY(samePicture(layer(frame, "loading_ani"),
                            QStringLiteral(":/connection_ani/resource/connection_ani/loading_ani_%1.png")
                                .arg(count % 5 + 1)));
    }
    // While it runs the exit button does nothing.
    button(frame, "menu_exit")->click();
    QVERIFY(frame->isVisible());
    // Nobody stopped it: it ends by itself, and a later stop changes nothing.
    frame->slot_loading_check_timer();
    QVERIFY(!frame->is_loading());
    QVERIFY(layer(frame, "loading_ani")->isHidden());
    frame->stop_loading_timer();
    QVERIFY(layer(frame, "loading_ani")->isHidden());
    button(frame, "menu_exit")->click();
    QVERIFY(!frame->isVisible());
}

void tst_menu_toolkit::exitButton()
{
    Bench bench;
    menu_dialog* frame = makeFrame(&bench.host, 2, 0);
    QStringList* seen = record(frame);
    // A device-settings frame: the first press asks its menu to leave, the
    // second closes the frame.
    frame->set_ombra_settingWindow();
    button(frame, "menu_exit")->click();
    QCOMPARE(*seen, QStringList{"frame exited"});
    QVERIFY(frame->isVisible());
    QVERIFY(!frame->m_setting_window);
    button(frame, "menu_exit")->click();
    QVERIFY(!frame->isVisible());
    QCOMPARE(seen->size(), 1);
}

void tst_menu_toolkit::recordingNotice()
{
    Bench bench;
    menu_dialog* frame = makeFrame(&bench.host, 2, 0);
    frame->slot_start_record();
    QVERIFY(frame->is_recording_shown());
    button(frame, "menu_exit")->click();
    QVERIFY(frame->isVisible());
    frame->slot_stop_record();
    QVERIFY(!frame->is_recording_shown());
    button(frame, "menu_exit")->click();
    QVERIFY(!frame->isVisible());
}

void tst_menu_toolkit::textRowMarks()
{
    Bench bench;
    for (bool sub : {false, true}) {
        list_label_item1 one(QStringLiteral("Resolution : 1080"), sub, &bench.host);
        QCOMPARE(one.size(), QSize(572, 88));
        QCOMPARE(one.findChild<QLabel*>("label")->text(), QStringLiteral("Resolution : 1080"));
        QCOMPARE(one.findChild<QLabel*>("label")->styleSheet(),
                 QStringLiteral("background: transparent; color: rgb(26, 26, 26); font: bold 25pt;"));
        QLabel* marker = one.findChild<QLabel*>("sub");
        QCOMPARE(marker->isHidden(), !sub);
        QCOMPARE(marker->geometry().topLeft(), QPoint(527, 33));
        QVERIFY(samePicture(marker, ":/lib/resources/listwidget_item_sub.png"));
        list_label_item2 two(QPixmap(":/lib/resources/listwidget_radio_check.png"), QStringLiteral("Video"),
                             sub, &bench.host);
        QCOMPARE(two.findChild<QLabel*>("sub")->isHidden(), !sub);
        QVERIFY(samePicture(two.findChild<QLabel*>("icon"), ":/lib/resources/listwidget_radio_check.png"));
        QCOMPARE(two.findChild<QLabel*>("label")->styleSheet(),
                 QString::fromLatin1(list_label_item2::kLabelStyle));
    }
}

// A text wider than its label is drawn smaller until it fits, never cut
// off; one too wide even at the smallest readable size is shortened in the
// middle, so that both its ends show.
void tst_menu_toolkit::longRowTextFits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::newRow("beside an icon") << "icon" << QStringLiteral("Camera Network Information") << true;
    QTest::newRow("text row") << "text" << QStringLiteral("Camera Network Name : GP12345678 W") << true;
    QTest::newRow("30 wide letters") << "text" << QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW") << false;
    QTest::newRow("network of 32 wide letters")
        << "wifi" << QStringLiteral("GP-HERO4 WWWWWWWWWWWWWWWWWWWWWWW") << false;
}

void tst_menu_toolkit::longRowTextFits()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, whole);
    Bench bench;
    std::unique_ptr<QWidget> row;
    if (kind == "icon")
        row.reset(new list_label_item2(QPixmap(":/lib/resources/listwidget_radio_check.png"), text, true,
                                       &bench.host));
    else if (kind == "wifi")
        row.reset(
            new list_wifi_item(QPixmap(":/lib/resources/listwidget_item_sub.png"), text, false, &bench.host));
    else
        row.reset(new list_label_item1(text, true, &bench.host));
    // Shown, as a list shows its rows: a row's text is fitted to what shows.
    row->show();
    auto* label = row->findChild<QLabel*>("label");
    const QString shown = label->text();
    QVERIFY(label->styleSheet() != QString::fromLatin1(list_label_item1::kLabelStyle));
    QVERIFY(label->styleSheet().contains("bold"));
    QVERIFY(label->font().pointSize() < 25);
    QVERIFY(label->font().pointSize() >= text_fit::smallest_point_size(25));
    QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(shown) <= label->contentsRect().width(),
             qPrintable(shown));
    if (whole) {
        QCOMPARE(shown, text);
    } else {
        QCOMPARE(label->font().pointSize(), text_fit::smallest_point_size(25));
        const int ellipsis = shown.indexOf(QChar(0x2026));
        QVERIFY2(ellipsis > 0 && ellipsis < shown.size() - 1, qPrintable(shown));
        QVERIFY(text.startsWith(shown.left(ellipsis)));
        QVERIFY(text.endsWith(shown.mid(ellipsis + 1)));
    }
}

namespace {

// The columns of `picture` (a dark text on white) that hold ink, first and
// last; first > last when none does.
QPair<int, int> inkColumns(const QImage& picture)
{
    int first = picture.width();
    int last = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 250) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return {first, last};
}

}  // namespace

// A text is drawn at its size when its place holds its advance and, on
// each side, as much again as its ink reaches past the advance at either
// end (a letter's tip or tail); one pixel less and it is drawn smaller or
// shortened.  Whatever the room, a text centred in it (a network name, a
// key being typed) keeps its ink inside, at every size from 10 to 25 pt.
// NanumGothic's own f, j and _ reach at most a pixel and a half past their
// advance, and only on the right, so that only the limit can tell how they
// are counted; a name's letters that NanumGothic lacks are drawn in another
// font, whose ʝ reaches 2 to 6 pixels to the left and whose ď up to 6 to the
// right, far enough for their ink to show it too.
void tst_menu_toolkit::overhangCountedOnBothSides_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    for (const bool bold : {false, true}) {
        const char* weight = bold ? "bold" : "regular";
        for (const char* text : {"jiff", "_j_", "j_f", "fjf", "jeff_"})
            QTest::addRow("%s, %s", text, weight) << QString::fromUtf8(text) << bold;
        QTest::addRow("tail on the left, %s", weight) << QString::fromUtf8("ʝ_cam") << bold;
        QTest::addRow("tip on the right, %s", weight) << QString::fromUtf8("cam_ď") << bold;
        QTest::addRow("both, %s", weight) << QString::fromUtf8("ʝ_f_ď") << bold;
    }
}

void tst_menu_toolkit::overhangCountedOnBothSides()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    const int margin = 12;  // ink past the room shows in the label's margin
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignCenter);
    label.setMargin(margin);
    label.setStyleSheet(QStringLiteral("background: white; color: black;"));
    label.show();
    QStringList faults;
    for (int points = 10; points <= 25; ++points) {
        const QFont font = text_fit::outside_text_font(
            QFont(QString::fromLatin1(program_font::kFamily), points, bold ? QFont::Bold : QFont::Normal));
        const QFontMetricsF metrics(font);
        const qreal advance = metrics.horizontalAdvance(text);
        const QRectF ink = metrics.tightBoundingRect(text);
        const qreal beyond = qMax(qMax(0.0, -ink.left()), qMax(0.0, ink.right() - advance));
        // Both ends counted; one pixel less; the farther end counted once;
        // the advance alone.
        const int both = qCeil(advance + 2 * beyond);
        for (const int room : {both, both - 1, qCeil(advance + beyond), qCeil(advance)}) {
            label.setFont(font);
            label.resize(room + 2 * margin, 90);
            text_fit::fit_outside_text(&label, text, points);
            const QString at = QStringLiteral("%1 pt in %2 px (%3 with both ends): \"%4\" at %5 pt")
                                   .arg(points)
                                   .arg(room)
                                   .arg(both)
                                   .arg(label.text())
                                   .arg(label.font().pointSize());
            const bool whole = label.font().pointSize() == points && label.text() == text;
            if (room == both && !whole)
                faults << "not whole at its size, " + at;
            if (room < both && whole)
                faults << "whole at its size, " + at;
            // One pixel either side is the rounding of the glyphs' boxes.
            const QPair<int, int> columns = inkColumns(label.grab().toImage());
            if (columns.first < margin - 1 || columns.second > margin + room)
                faults << QStringLiteral("ink from %1 to %2 px in a room from %3 to %4, ")
                                  .arg(columns.first)
                                  .arg(columns.second)
                                  .arg(margin)
                                  .arg(margin + room - 1) +
                              at;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The limits of the fitting, at both sides: a text gets its size when its
// place holds it, else the largest smaller size that does, one point at a
// time, down to 14 of 25 but not below 10 pt (a text set smaller than 10 pt
// keeps its size); one that fits at none is shortened at that smallest size,
// in the middle for a name, at the start for a key being typed.  The height
// counts as the width does.
void tst_menu_toolkit::fittingLimits_data()
{
    QTest::addColumn<int>("full");
    QTest::addColumn<int>("widthOf");   // the room is as wide as the text needs at this size
    QTest::addColumn<int>("narrower");  // less this many pixels
    QTest::addColumn<int>("lower");     // and as high as a line at the full size, less this
    QTest::addColumn<bool>("key");      // shortened as a key being typed
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("room for its size") << 25 << 25 << 0 << 0 << false << 25 << false;
    QTest::newRow("a pixel short: a point smaller") << 25 << 25 << 1 << 0 << false << 24 << false;
    QTest::newRow("room for a point smaller") << 25 << 24 << 0 << 0 << false << 24 << false;
    QTest::newRow("room for 14 pt: down to 14 of 25") << 25 << 14 << 0 << 0 << false << 14 << false;
    QTest::newRow("less than 14 pt: shortened at 14") << 25 << 14 << 1 << 0 << false << 14 << true;
    QTest::newRow("17 pt goes down to 10") << 17 << 10 << 0 << 0 << false << 10 << false;
    QTest::newRow("17 pt, less than 10: shortened at 10") << 17 << 10 << 1 << 0 << false << 10 << true;
    QTest::newRow("10 pt keeps its size") << 10 << 10 << 1 << 0 << false << 10 << true;
    QTest::newRow("9 pt keeps its size") << 9 << 8 << 0 << 0 << false << 9 << true;
    QTest::newRow("a key being typed keeps its end") << 25 << 14 << 1 << 0 << true << 14 << true;
    QTest::newRow("a pixel too low: a point smaller") << 25 << 25 << 0 << 1 << false << 24 << false;
}

void tst_menu_toolkit::fittingLimits()
{
    QFETCH(int, full);
    QFETCH(int, widthOf);
    QFETCH(int, narrower);
    QFETCH(int, lower);
    QFETCH(bool, key);
    QFETCH(int, points);
    QFETCH(bool, shortened);
    const QString text = QStringLiteral("Camera Network Name");
    const QFont font =
        text_fit::outside_text_font(QFont(QString::fromLatin1(program_font::kFamily), full, QFont::Bold));
    QFont sized = font;
    sized.setPointSize(widthOf);
    const QFontMetricsF metrics(sized);
    const qreal advance = metrics.horizontalAdvance(text);
    const QRectF ink = metrics.tightBoundingRect(text);
    const qreal beyond = qMax(qMax(0.0, -ink.left()), qMax(0.0, ink.right() - advance));
    const QSize room(qCeil(advance + 2 * beyond) - narrower, QFontMetrics(font).height() - lower);
    const text_fit::fitting fitted =
        text_fit::fit_text(font, text, room, full, key ? Qt::ElideLeft : Qt::ElideMiddle);
    QCOMPARE(fitted.points, points);
    if (!shortened) {
        QCOMPARE(fitted.shown, text);
        return;
    }
    const int ellipsis = fitted.shown.indexOf(QChar(0x2026));
    QVERIFY2(ellipsis >= 0, qPrintable(fitted.shown));
    if (key) {
        QCOMPARE(ellipsis, 0);
    } else {
        QVERIFY2(ellipsis > 0 && ellipsis < fitted.shown.size() - 1, qPrintable(fitted.shown));
        QVERIFY(text.startsWith(fitted.shown.left(ellipsis)));
    }
    QVERIFY(text.endsWith(fitted.shown.mid(ellipsis + 1)));
    QFont drawn = font;
    drawn.setPointSize(points);
    QVERIFY(text_fit::fits(drawn, fitted.shown, room));
}

// A row shows a network's name with each character it holds: a backslash
// as a backslash, not the won sign the program's font draws for it.
void tst_menu_toolkit::rowShowsBackslash()
{
    Bench bench;
    list_wifi_item row(QPixmap(":/lib/resources/listwidget_item_sub.png"), QStringLiteral("GP\\cam"), false,
                       &bench.host);
    row.show();
    auto* label = row.findChild<QLabel*>("label");
    QCOMPARE(label->text(), QStringLiteral("GP\\cam"));
    QVERIFY(gallery::draws_backslash(label->font()));
    // Every other letter in the program's own font.
    QCOMPARE(gallery::drawing_families(QStringLiteral("GPcam"), label->font()),
             QStringList{QString::fromLatin1(program_font::kFamily)});
}

void tst_menu_toolkit::wifiRowMarks()
{
    Bench bench;
    for (bool current : {false, true}) {
        list_wifi_item row(QPixmap(":/lib/resources/listwidget_item_sub.png"), QStringLiteral("GP12345678"),
                           current, &bench.host);
        QCOMPARE(row.findChild<QLabel*>("label")->text(), QStringLiteral("GP12345678"));
        QLabel* mark = row.findChild<QLabel*>("current");
        QCOMPARE(mark->isHidden(), !current);
        QVERIFY(samePicture(mark, ":/lib/resources/listwidget_item_current.png"));
    }
}

void tst_menu_toolkit::radioAndToggle()
{
    Bench bench;
    list_radio_item radio(QStringLiteral("12MP / W"), &bench.host);
    QVERIFY(!radio.radio()->isChecked());
    radio.radio()->setChecked(true);
    QVERIFY(radio.radio()->isChecked());
    QVERIFY(radio.radio()->styleSheet().contains("listwidget_radio_check.png"));

    list_toggle_item toggle(QStringLiteral("Low Light"), &bench.host);
    QVERIFY(toggle.toggle()->styleSheet().contains("listwidget_toggle_na.png"));
    toggle.set_not_available();
    QCOMPARE(toggle.toggle()->checkState(), Qt::PartiallyChecked);
    toggle.toggle()->setChecked(true);
    QCOMPARE(toggle.toggle()->checkState(), Qt::Checked);
    toggle.toggle()->setChecked(false);
    QCOMPARE(toggle.toggle()->checkState(), Qt::Unchecked);
}

void tst_menu_toolkit::indicatorsIgnoreTouch()
{
    Bench bench;
    auto* radio = new list_radio_item(QStringLiteral("OFF"), &bench.host);
    auto* toggle = new list_toggle_item(QStringLiteral("Spot Meter"), &bench.host);
    toggle->move(0, 100);
    radio->show();
    toggle->show();
    // A transparent label lies over each indicator: the touch reaches it,
    // never the button.
    QWidget* overRadio = radio->childAt(radio->radio()->geometry().center());
    QWidget* overToggle = toggle->childAt(toggle->toggle()->geometry().center());
    QCOMPARE(overRadio->objectName(), QStringLiteral("dummy"));
    QCOMPARE(overToggle->objectName(), QStringLiteral("dummy"));
    Bench::tap(overRadio, QPoint(10, 10));
    Bench::tap(overToggle, QPoint(10, 10));
    QVERIFY(!radio->radio()->isChecked());
    QVERIFY(!toggle->toggle()->isChecked());
}

void tst_menu_toolkit::thumbnailNew()
{
    Bench bench;
    list_thumbnail_item cell(QPixmap(":/playback/resource/playback/thumbnail_not_loaded.png"), &bench.host);
    QCOMPARE(cell.size(), QSize(230, 162));
    QVERIFY(samePicture(cell.findChild<QLabel*>("thumbnail"),
                        ":/playback/resource/playback/thumbnail_not_loaded.png"));
    for (const char* name : {"file_type", "group_num", "check"})
        QVERIFY2(cell.findChild<QLabel*>(name)->isHidden(), name);
}

// A cell used again for another file is as a new one: the picture given,
// no badge, count or check mark.
void tst_menu_toolkit::thumbnailReset()
{
    Bench bench;
    list_thumbnail_item cell(QPixmap(":/playback/resource/playback/thumbnail_not_loaded.png"), &bench.host);
    cell.show();
    QPixmap picture(160, 120);
    picture.fill(Qt::red);
    cell.set_thumbnail_image(picture);
    cell.set_file_type(list_thumbnail_item::TYPE_TIMELAPSE, 4);
    cell.set_check_state(true);
    QCOMPARE(cell.findChild<QLabel*>("thumbnail")->pixmap(Qt::ReturnByValue).size(), QSize(220, 152));
    cell.reset(QPixmap(":/playback/resource/playback/thumbnail_not_loaded.png"));
    QVERIFY(samePicture(cell.findChild<QLabel*>("thumbnail"),
                        ":/playback/resource/playback/thumbnail_not_loaded.png"));
    for (const char* name : {"file_type", "group_num", "check"})
        QVERIFY2(cell.findChild<QLabel*>(name)->isHidden(), name);
    // Whatever its size, the picture fills the cell's picture area.
    const QImage painted = cell.findChild<QLabel*>("thumbnail")->grab().toImage();
    QCOMPARE(painted.size(), QSize(220, 152));
    QCOMPARE(painted.pixelColor(219, 151),
             QPixmap(":/playback/resource/playback/thumbnail_not_loaded.png")
                 .toImage()
                 .scaled(220, 152, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .pixelColor(219, 151));
}

void tst_menu_toolkit::thumbnailBadges_data()
{
    QTest::addColumn<QList<int>>("calls");  // type, count pairs
    QTest::addColumn<QString>("badge");     // empty: hidden
    QTest::addColumn<QString>("count");     // empty: hidden
    QTest::newRow("video") << QList<int>{0, 0} << "thumbnail_type_video.png"
                           << "";
    QTest::newRow("video, no thumbnail") << QList<int>{1, 3} << "thumbnail_type_video.png"
                                         << "";
    QTest::newRow("photo") << QList<int>{2, 5} << ""
                           << "";
    QTest::newRow("burst of none") << QList<int>{3, 0} << "thumbnail_type_burst.png"
                                   << "0";
    QTest::newRow("time lapse") << QList<int>{4, 12} << "thumbnail_type_timelapse.png"
                                << "12";
    QTest::newRow("not supported") << QList<int>{5, 2} << "thumbnail_type_not_support.png"
                                   << "";
    QTest::newRow("burst, then video") << QList<int>{3, 12, 0, 0} << "thumbnail_type_video.png"
                                       << "";
    QTest::newRow("unknown types change nothing")
        << QList<int>{3, 7, 6, 1, -1, 1} << "thumbnail_type_burst.png"
        << "7";
}

void tst_menu_toolkit::thumbnailBadges()
{
    QFETCH(QList<int>, calls);
    QFETCH(QString, badge);
    QFETCH(QString, count);
    Bench bench;
    list_thumbnail_item cell(QPixmap(), &bench.host);
    for (int i = 0; i + 1 < calls.size(); i += 2)
        cell.set_file_type(calls[i], calls[i + 1]);
    QLabel* type = cell.findChild<QLabel*>("file_type");
    QLabel* number = cell.findChild<QLabel*>("group_num");
    QCOMPARE(type->isHidden(), badge.isEmpty());
    if (!badge.isEmpty())
        QVERIFY(samePicture(type, ":/playback/resource/playback/" + badge));
    QCOMPARE(number->isHidden(), count.isEmpty());
    if (!count.isEmpty())
        QCOMPARE(number->text(), count);
}

void tst_menu_toolkit::thumbnailCheck()
{
    Bench bench;
    auto* grid = new QWidget(&bench.host);
    auto* cell = new list_thumbnail_item(QPixmap(), grid);
    cell->set_check_state(true);
    // The grid is hidden: the mark is set but not visible.
    QVERIFY(!cell->get_check_state());
    grid->show();
    QVERIFY(cell->get_check_state());
    cell->set_check_state(false);
    QVERIFY(!cell->get_check_state());
}

MENU_TEST_MAIN(tst_menu_toolkit)
#include "tst_menu_toolkit.moc"
