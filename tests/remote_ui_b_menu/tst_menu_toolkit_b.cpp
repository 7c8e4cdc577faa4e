// The menu toolkit of remote_ui_b: the list's keys S, M and D over tables
// of rows (wrap, popups, the recording stop), the frame's own keys, the
// recording cover and popups, the row widgets and the password label.
#include "list_items_b.h"
#include "menu_b_support.h"
#include "menu_dialog_b.h"
#include "menu_list_widget_b.h"
#include "password_label.h"
#include "program_font.h"
#include "screen_checks.h"
#include "text_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using menu_b_test::key;

namespace {

// A menu with `rows` label rows, shown.
void fill(MenuDialog& menu, int rows)
{
    for (int i = 0; i < rows; ++i)
        menu.appendRow(new ListLabelItem(QStringLiteral("row %1").arg(i), QPixmap(), true, &menu));
}

void sendToList(MenuDialog& menu, int which)
{
    QKeyEvent press(QEvent::KeyPress, which, Qt::NoModifier);
    QApplication::sendEvent(menu.listWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, which, Qt::NoModifier);
    QApplication::sendEvent(menu.listWidget(), &release);
}

}  // namespace

class tst_menu_toolkit_b : public QObject {
    Q_OBJECT

private slots:
    void listKeys_data();
    void listKeys();
    void dialogKeys_data();
    void dialogKeys();
    void recordingCoverFollowsTheCamera();
    void popupsLieAboveTheRecordingCover();
    void popupDismissedThenBackLeaves();
    void frameWithoutRows();
    void rowWidgets();
    void longRowTextFits();
    void rowShowsBackslash();
    void focusedRadioRowTurnsOnS();
    void rebuiltRowsAreNew();
    void passwordLabel();
    void scrollBarOfALongList_data();
    void scrollBarOfALongList();
    void openedMenuTakesKeysOnItsList();
};

void tst_menu_toolkit_b::listKeys_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<int>("popup");  // 0 none, 1 wrong password, 2 network changed
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<int>("exited");
    QTest::addColumn<int>("stops");
    QTest::addColumn<int>("rowAfter");

    using L = QList<int>;
    QTest::newRow("S chooses the current row")
        << 3 << 1 << int('S') << false << 0 << L{1} << L{} << 0 << 0 << 1;
    QTest::newRow("M moves down") << 3 << 0 << int('M') << false << 0 << L{} << L{1} << 0 << 0 << 1;
    QTest::newRow("M on the last row wraps to row 0")
        << 3 << 2 << int('M') << false << 0 << L{} << L{0} << 0 << 0 << 0;
    QTest::newRow("M with no current row goes to row 0")
        << 3 << -1 << int('M') << false << 0 << L{} << L{0} << 0 << 0 << 0;
    QTest::newRow("M on one row stays on it")
        << 1 << 0 << int('M') << false << 0 << L{} << L{0} << 0 << 0 << 0;
    QTest::newRow("M on an empty list") << 0 << -1 << int('M') << false << 0 << L{} << L{-1} << 0 << 0 << -1;
    QTest::newRow("S on an empty list") << 0 << -1 << int('S') << false << 0 << L{-1} << L{} << 0 << 0 << -1;
    QTest::newRow("D leaves") << 3 << 1 << int('D') << false << 0 << L{} << L{} << 1 << 0 << 1;
    QTest::newRow("S while recording stops it")
        << 3 << 1 << int('S') << true << 0 << L{} << L{} << 0 << 1 << 1;
    QTest::newRow("M while recording") << 3 << 1 << int('M') << true << 0 << L{} << L{} << 0 << 0 << 1;
    QTest::newRow("D while recording") << 3 << 1 << int('D') << true << 0 << L{} << L{} << 0 << 0 << 1;
    QTest::newRow("S with the wrong-password popup")
        << 3 << 1 << int('S') << false << 1 << L{1} << L{} << 0 << 0 << 1;
    QTest::newRow("M with the wrong-password popup")
        << 3 << 1 << int('M') << false << 1 << L{} << L{} << 0 << 0 << 1;
    QTest::newRow("D with the wrong-password popup")
        << 3 << 1 << int('D') << false << 1 << L{} << L{} << 0 << 0 << 1;
    QTest::newRow("M with the network-changed popup")
        << 3 << 1 << int('M') << false << 2 << L{} << L{} << 0 << 0 << 1;
    QTest::newRow("D with the network-changed popup")
        << 3 << 1 << int('D') << false << 2 << L{} << L{} << 0 << 0 << 1;
    QTest::newRow("S with the network-changed popup")
        << 3 << 2 << int('S') << false << 2 << L{2} << L{} << 0 << 0 << 2;
    QTest::newRow("another key") << 3 << 1 << int('A') << false << 0 << L{} << L{} << 0 << 0 << 1;
}

void tst_menu_toolkit_b::listKeys()
{
    QFETCH(int, rows);
    QFETCH(int, start);
    QFETCH(int, keyCode);
    QFETCH(bool, recording);
    QFETCH(int, popup);
    QFETCH(QList<int>, clicked);
    QFETCH(QList<int>, changed);
    QFETCH(int, exited);
    QFETCH(int, stops);
    QFETCH(int, rowAfter);

    MenuDialog menu;
    fill(menu, rows);
    menu.show();
    menu.listWidget()->setCurrentRow(start);
    if (recording)
        menu.menuList()->slot_start_record();
    if (popup == 1)
        menu.set_ng_popup_val(1);
    if (popup == 2)
        menu.set_change_ssid_pw(1);

    QSignalSpy clickSpy(menu.menuList(), &MenuListWidget::listClicked);
    QSignalSpy changeSpy(menu.menuList(), &MenuListWidget::itemChanged);
    QSignalSpy exitSpy(menu.menuList(), &MenuListWidget::menuExited);
    QSignalSpy stopSpy(menu.menuList(), &MenuListWidget::sig_operation_stop_record);
    sendToList(menu, keyCode);

    QList<int> clickedRows, changedRows;
    for (const auto& args : clickSpy)
        clickedRows << args.at(0).toInt();
    for (const auto& args : changeSpy)
        changedRows << args.at(0).toInt();
    QCOMPARE(clickedRows, clicked);
    QCOMPARE(changedRows, changed);
    QCOMPARE(exitSpy.count(), exited);
    QCOMPARE(stopSpy.count(), stops);
    QCOMPARE(menu.listWidget()->currentRow(), rowAfter);
    // The keys the list consumes never reach the frame, which would close.
    QVERIFY(menu.isVisible());
}

void tst_menu_toolkit_b::dialogKeys_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("D") << int('D') << true;
    QTest::newRow("M") << int('M') << false;
    QTest::newRow("S, exit button never focused") << int('S') << false;
    QTest::newRow("another key") << int('A') << false;
}

void tst_menu_toolkit_b::dialogKeys()
{
    QFETCH(int, keyCode);
    QFETCH(bool, closes);
    MenuDialog menu;
    menu.show();
    QSignalSpy accepted(&menu, &QDialog::accepted);
    QKeyEvent release(QEvent::KeyRelease, keyCode, Qt::NoModifier);
    QApplication::sendEvent(&menu, &release);
    QCOMPARE(menu.isVisible(), !closes);
    QCOMPARE(accepted.count(), closes ? 1 : 0);
}

void tst_menu_toolkit_b::recordingCoverFollowsTheCamera()
{
    MenuDialog menu;
    fill(menu, 3);
    menu.show();
    QVERIFY(menu.record_msg()->isHidden());
    menu.slot_start_record();
    menu.menuList()->slot_start_record();
    QVERIFY(menu.record_msg()->isVisible());
    QCOMPARE(menu.childAt(160, 120), menu.record_msg());
    QCOMPARE(menu.childAt(60, 20), menu.record_msg());

    menu.slot_stop_record();
    menu.menuList()->slot_stop_record();
    QVERIFY(menu.record_msg()->isHidden());
    QSignalSpy changed(menu.menuList(), &MenuListWidget::itemChanged);
    sendToList(menu, 'M');
    QCOMPARE(changed.count(), 1);
}

void tst_menu_toolkit_b::popupsLieAboveTheRecordingCover()
{
    MenuDialog menu;
    menu.show();
    menu.slot_start_record();
    menu.ng_popup()->show();
    QCOMPARE(menu.childAt(160, 140), menu.ng_popup());
    menu.ng_popup()->hide();
    menu.change_ssid_pw()->show();
    QCOMPARE(menu.childAt(160, 140), menu.change_ssid_pw());
    QCOMPARE(menu.childAt(5, 5), menu.record_msg());
}

void tst_menu_toolkit_b::popupDismissedThenBackLeaves()
{
    // A menu that closes the popup on 'S' and leaves on 'D', as the camera
    // network menus do.
    MenuDialog menu;
    fill(menu, 2);
    QObject::connect(menu.menuList(), &MenuListWidget::listClicked, &menu, [&menu] {
        if (menu.get_ng_popup_val()) {
            menu.set_ng_popup_val(0);
            menu.ng_popup()->hide();
        }
    });
    QObject::connect(menu.menuList(), &MenuListWidget::menuExited, &menu, &QDialog::accept);
    menu.show();
    menu.set_ng_popup_val(1);
    menu.ng_popup()->show();
    sendToList(menu, 'D');
    QVERIFY(menu.isVisible());
    sendToList(menu, 'S');
    QVERIFY(menu.ng_popup()->isHidden());
    QCOMPARE(menu.get_ng_popup_val(), 0);
    sendToList(menu, 'D');
    QVERIFY(!menu.isVisible());
}

void tst_menu_toolkit_b::frameWithoutRows()
{
    MenuDialog menu;
    menu.show();
    QVERIFY(menu.menuexit()->isHidden());
    QVERIFY(!menu.menuexit()->isEnabled());
    QCOMPARE(menu.size(), QSize(320, 240));
    QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(menu.no_wifi()->isHidden());
    QVERIFY(menu.ng_popup()->isHidden());
    QVERIFY(menu.change_ssid_pw()->isHidden());
    QCOMPARE(menu.listWidget()->geometry(), QRect(10, 52, 300, 180));
}

void tst_menu_toolkit_b::rowWidgets()
{
    MenuDialog menu;
    auto* plain = new ListLabelItem(QStringLiteral("plain"), QPixmap(), false, &menu);
    auto* sub = new ListLabelItem(QStringLiteral("sub"), QPixmap(), true, &menu);
    QListWidgetItem* item = menu.appendRow(plain);
    menu.appendRow(sub);
    menu.show();
    QCOMPARE(item->sizeHint(), QSize(290, 36));
    QCOMPARE(plain->sizeHint(), QSize(145, 36));
    QVERIFY(plain->m_arrow->isHidden());
    QVERIFY(sub->m_arrow->isVisible());
    QCOMPARE(plain->layout()->contentsMargins().right(), 15);
    QCOMPARE(plain->m_text->text(), QStringLiteral("plain"));

    auto* toggle = new ListCheckBoxItem(QStringLiteral("Low Light"), &menu);
    menu.appendRow(toggle);
    toggle->m_button->setTristate(true);
    toggle->m_button->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(toggle->m_button->checkState(), Qt::PartiallyChecked);
    toggle->m_button->setCheckState(Qt::Checked);
    QCOMPARE(toggle->m_button->checkState(), Qt::Checked);
    QCOMPARE(menu.listWidget()->count(), 3);
    QCOMPARE(menu.rowWidget(2), toggle);
    QCOMPARE(menu.rowWidget(3), nullptr);
}

// A row's text wider than its place once the row is laid out is drawn
// smaller, not cut; a text that fits keeps the rows' one style; one too
// wide even at the smallest readable size is shortened in the middle.  The
// place is what the row shows of its label, beside its icon, arrow or
// button.
void tst_menu_toolkit_b::longRowTextFits()
{
    MenuDialog menu;
    QPixmap icon(36, 36);
    icon.fill(Qt::red);
    const QString wide = QStringLiteral("GP-HERO4 WWWWWWWWWWWWWWWWWWWWWWW");
    auto* longRow = new ListLabelItem(QStringLiteral("Video+Timelapse Setting Video"), icon, true, &menu);
    auto* shortRow = new ListLabelItem(QStringLiteral("Single setting"), icon, true, &menu);
    auto* radio = new ListRadioItem(wide, &menu);
    auto* named = new ListLabelItem(wide, icon, true, &menu);
    menu.appendRow(longRow);
    menu.appendRow(shortRow);
    menu.appendRow(radio);
    menu.appendRow(named);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    for (QLabel* label : {longRow->m_text, shortRow->m_text, radio->m_text, named->m_text}) {
        QWidget* row = label->parentWidget();
        const QRect place = label->geometry() & row->rect();
        QVERIFY2(label->contentsRect().width() > 0, qPrintable(label->text()));
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= place.width(),
                 qPrintable(QStringLiteral("\"%1\" in %2 px").arg(label->text()).arg(place.width())));
        QVERIFY2(label->font().pointSize() >= text_fit::smallest_point_size(12),
                 qPrintable(QString::number(label->font().pointSize())));
    }
    QVERIFY(longRow->m_text->font().pointSize() < 12);
    QVERIFY(longRow->m_text->styleSheet().contains("bold"));
    QCOMPARE(longRow->m_text->text(), QStringLiteral("Video+Timelapse Setting Video"));
    QCOMPARE(shortRow->m_text->font().pointSize(), 12);
    // A readable size: not below 10 pt, the smallest text of the program.
    QVERIFY(text_fit::smallest_point_size(12) >= 10);
    for (QLabel* label : {radio->m_text, named->m_text}) {
        const QString shown = label->text();
        const int ellipsis = shown.indexOf(QChar(0x2026));
        QVERIFY2(ellipsis > 0 && ellipsis < shown.size() - 1, qPrintable(shown));
        QVERIFY(wide.startsWith(shown.left(ellipsis)));
        QVERIFY(wide.endsWith(shown.mid(ellipsis + 1)));
    }
}

// A row shows a network's name with each character it holds: a backslash
// as a backslash, not the won sign the program's font draws for it; every
// other letter in the program's font.
void tst_menu_toolkit_b::rowShowsBackslash()
{
    MenuDialog menu;
    auto* radio = new ListRadioItem(QStringLiteral("GP\\cam"), &menu);
    menu.appendRow(radio);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(radio->m_text->text(), QStringLiteral("GP\\cam"));
    QVERIFY(gallery::draws_backslash(radio->m_text->font()));
    QCOMPARE(gallery::drawing_families(QStringLiteral("GPcam"), radio->m_text->font()),
             QStringList{QString::fromLatin1(program_font::kFamily)});
}

void tst_menu_toolkit_b::focusedRadioRowTurnsOnS()
{
    MenuDialog menu;
    auto* radio = new ListRadioItem(QStringLiteral("ECO"), &menu);
    menu.appendRow(radio);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QKeyEvent release(QEvent::KeyRelease, 'S', Qt::NoModifier);

    // Not focused: the key ends at the row, nothing changes.
    menu.listWidget()->setFocus();
    QApplication::sendEvent(radio, &release);
    QVERIFY(release.isAccepted());
    QVERIFY(!radio->m_button->isChecked());

    radio->setFocus();
    QKeyEvent again(QEvent::KeyRelease, 'S', Qt::NoModifier);
    QApplication::sendEvent(radio, &again);
    QCOMPARE(menu.focusWidget(), radio);
    QVERIFY(radio->m_button->isChecked());
}

void tst_menu_toolkit_b::rebuiltRowsAreNew()
{
    MenuDialog menu;
    auto* first = new ListRadioItem(QStringLiteral("A"), &menu);
    menu.appendRow(first);
    first->m_button->setChecked(true);
    QPointer<ListRadioItem> old(first);
    menu.listWidget()->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    auto* second = new ListRadioItem(QStringLiteral("A"), &menu);
    menu.appendRow(second);
    QVERIFY(!second->m_button->isChecked());
}

void tst_menu_toolkit_b::passwordLabel()
{
    PasswordLabel label;
    QCOMPARE(label.getText(), QString(""));
    QVERIFY(!label.getText().isNull());
    QVERIFY(!label.isPasswordMode());

    label.setPasswordMode(true);
    label.setText(QStringLiteral("abc"));
    QCOMPARE(label.text(), QStringLiteral("***"));
    QCOMPARE(label.getText(), QStringLiteral("abc"));
    label.setPasswordMode(false);
    QCOMPARE(label.text(), QStringLiteral("abc"));
    label.setPasswordMode(true);
    QCOMPARE(label.text(), QStringLiteral("***"));
    label.setText(QString());
    QCOMPARE(label.text(), QString());

    label.setPasswordMode(false);
    label.setText(QStringLiteral("kept"));
    label.clear();
    QCOMPARE(label.text(), QString());
    QCOMPARE(label.getText(), QStringLiteral("kept"));
}

void tst_menu_toolkit_b::scrollBarOfALongList_data()
{
    QTest::addColumn<bool>("nested");
    QTest::newRow("a root menu") << false;
    QTest::newRow("a list opened from a menu") << true;
}

void tst_menu_toolkit_b::scrollBarOfALongList()
{
    // A list longer than its five visible rows shows a slim white bar at its
    // right edge with a blue handle and no arrows: read from the picture the
    // user sees, on a root menu and on a list that a menu opens (a dialog
    // child of the menu).
    QFETCH(bool, nested);
    MenuDialog parent(nullptr);
    if (nested) {
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }
    MenuDialog menu(nested ? &parent : nullptr);
    fill(menu, 12);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QListWidget* list = menu.listWidget();
    QTRY_VERIFY(list->verticalScrollBar()->isVisible());
    const QImage shot = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect listRect = list->geometry();
    const QColor blue(8, 123, 198);
    auto near = [](QRgb pixel, const QColor& colour) {
        return qAbs(qRed(pixel) - colour.red()) <= 2 && qAbs(qGreen(pixel) - colour.green()) <= 2 &&
               qAbs(qBlue(pixel) - colour.blue()) <= 2;
    };
    // The columns of the list's right part that show the bar: white or blue
    // from its top row of pixels to its bottom one.
    int barColumns = 0;
    int handleRows = 0;
    for (int x = listRect.right() - 20; x <= listRect.right(); ++x) {
        bool bar = true;
        int handle = 0;
        for (int y = listRect.top() + 2; y <= listRect.bottom() - 2 && bar; ++y) {
            const QRgb pixel = shot.pixel(x, y);
            handle += near(pixel, blue) ? 1 : 0;
            bar = near(pixel, Qt::white) || near(pixel, blue);
        }
        if (bar) {
            ++barColumns;
            handleRows = std::max(handleRows, handle);
        }
    }
    // A bar 10 px wide whose left 5 px are its margin over the black list.
    QCOMPARE(list->verticalScrollBar()->width(), 10);
    QCOMPARE(barColumns, 5);
    // The handle covers five of twelve rows of the bar's height (no arrows
    // take room from it), and the rest of the bar is white.
    const int track = listRect.height() - 4;
    QVERIFY2(handleRows >= track * 5 / 12 - 4 && handleRows < track, qPrintable(QString::number(handleRows)));
    // The rows fit beside the slim bar: no bar along the bottom.
    QVERIFY(!list->horizontalScrollBar()->isVisible());
}

void tst_menu_toolkit_b::openedMenuTakesKeysOnItsList()
{
    // The display activates a menu that opens (or is shown again) only after
    // the next key may have come, and a bare X server not at all: the keys
    // sent to its window as soon as it shows reach its list, also while the
    // list has no rows yet (a network menu before its first scan), and once
    // rows come.
    MenuDialog menu;
    QSignalSpy exited(menu.menuList(), &MenuListWidget::menuExited);
    QSignalSpy changed(menu.menuList(), &MenuListWidget::itemChanged);
    for (int opening = 1; opening <= 2; ++opening) {
        menu.show();
        QVERIFY(QApplication::activeWindow() != &menu);
        key(&menu, 'D');
        QCOMPARE(exited.count(), opening);
        QVERIFY(menu.isVisible());
        menu.hide();
    }
    menu.show();
    fill(menu, 3);
    key(&menu, 'M');
    QCOMPARE(changed.count(), 1);
    // Rows that came after the menu opened have no current row: M starts at
    // the first.
    QCOMPARE(menu.listWidget()->currentRow(), 0);
    key(&menu, 'M');
    QCOMPARE(menu.listWidget()->currentRow(), 1);
}

MENU_B_TEST_MAIN(tst_menu_toolkit_b)
#include "tst_menu_toolkit_b.moc"
