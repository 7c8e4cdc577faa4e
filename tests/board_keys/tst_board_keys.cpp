// The one key routing of the four programs and the window order it reads:
// the window in front as the board's display stacks the program's windows
// (shown, raised, lowered, hidden), from the first window the program shows;
// a release at the window of its press and nowhere once that window is gone;
// and the build host's stand-in that activates the window in front as the
// board's display does.  On the offscreen platform, which activates a window
// it shows but none when the active one hides, and stacks nothing itself.
#include "board_keys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kWaitMs = 5000;  // a bound on waiting, never a measured time

// A window of the program that notes the keys it gets, as "press S".
class KeyWindow : public QWidget {
public:
    explicit KeyWindow(const QString& name, QWidget* owner = nullptr)
        : QWidget(owner, owner ? Qt::Dialog : Qt::Window)
    {
        setObjectName(name);
        resize(320, 240);
    }
    QStringList keys;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            keys << QStringLiteral("%1 %2")
                        .arg(event->type() == QEvent::KeyPress ? "press" : "release")
                        .arg(QKeySequence(key->key()).toString());
            return true;
        }
        return QWidget::event(event);
    }
};

QString frontName()
{
    QWindow* window = board_keys::front_window();
    return window ? window->objectName().remove(QStringLiteral("Window")) : QStringLiteral("none");
}

// The log lines of the routing, while it lives.
class LogCapture {
public:
    LogCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; });
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }

private:
    QtMessageHandler m_previous;
};

}  // namespace

class tst_board_keys : public QObject {
    Q_OBJECT

private slots:
    // First, before anything asked board_keys for the front.
    void orderNotedFromTheFirstWindow();
    void frontFollowsShowRaiseLowerAndHide();
    void ownedWindowsStayAboveTheirOwner();
    void onlyWindowsAndDialogsTakeKeys();
    void releaseFollowsItsPress_data();
    void releaseFollowsItsPress();
    void twoKeysHeld_data();
    void twoKeysHeld();
    void forgottenPressLeavesTheReleaseToTheFront_data();
    void forgottenPressLeavesTheReleaseToTheFront();
    void keyOnlyProgramsRouting_data();
    void keyOnlyProgramsRouting();
    void focusGivenForKeys();
    void standInActivatesTheFront();
};

// The windows a program shows before it first routes a key count in the
// order they were shown: nothing has to be asked for before the first one.
void tst_board_keys::orderNotedFromTheFirstWindow()
{
    std::vector<std::unique_ptr<KeyWindow>> windows;
    for (int i = 0; i < 8; ++i) {
        windows.push_back(std::make_unique<KeyWindow>(QStringLiteral("w%1").arg(i)));
        windows.back()->show();
    }
    for (int i = 7; i >= 0; --i) {
        QCOMPARE(frontName(), QStringLiteral("w%1").arg(i));
        windows[std::size_t(i)]->hide();
    }
    QCOMPARE(frontName(), QStringLiteral("none"));
}

// A window shown or raised comes in front; one lowered through board_keys
// goes beneath the others (Qt reports a lower as it reports a raise); one
// hidden or deleted leaves the front to the next one down.
void tst_board_keys::frontFollowsShowRaiseLowerAndHide()
{
    KeyWindow a(QStringLiteral("a"));
    KeyWindow b(QStringLiteral("b"));
    auto c = std::make_unique<KeyWindow>(QStringLiteral("c"));
    for (QWidget* w : {static_cast<QWidget*>(&a), static_cast<QWidget*>(&b), static_cast<QWidget*>(c.get())})
        w->show();
    QCOMPARE(frontName(), QStringLiteral("c"));
    a.raise();
    QCOMPARE(frontName(), QStringLiteral("a"));
    // Lowering the window in front leaves it to the one that was beneath it.
    board_keys::lower(&a);
    QCOMPARE(frontName(), QStringLiteral("c"));
    // Lowering a window beneath changes nothing in front, and it stays low.
    board_keys::lower(&b);
    QCOMPARE(frontName(), QStringLiteral("c"));
    c->hide();
    QCOMPARE(frontName(), QStringLiteral("a"));
    c->show();
    QCOMPARE(frontName(), QStringLiteral("c"));
    c.reset();
    QCOMPARE(frontName(), QStringLiteral("a"));
    a.hide();
    QCOMPARE(frontName(), QStringLiteral("b"));
    // A raise of a hidden window leaves the order alone.
    a.raise();
    QCOMPARE(frontName(), QStringLiteral("b"));
}

// A dialog stays above the window that owns it: raising the owner keeps its
// dialog in front, and lowering the dialog keeps it above its owner.
void tst_board_keys::ownedWindowsStayAboveTheirOwner()
{
    KeyWindow owner(QStringLiteral("owner"));
    KeyWindow other(QStringLiteral("other"));
    owner.show();
    other.show();
    KeyWindow dialog(QStringLiteral("dialog"), &owner);
    dialog.show();
    QCOMPARE(frontName(), QStringLiteral("dialog"));
    board_keys::lower(&dialog);
    QCOMPARE(frontName(), QStringLiteral("other"));
    other.hide();
    QCOMPARE(frontName(), QStringLiteral("dialog"));
    other.show();
    QCOMPARE(frontName(), QStringLiteral("other"));
    owner.raise();
    QCOMPARE(frontName(), QStringLiteral("dialog"));
}

void tst_board_keys::onlyWindowsAndDialogsTakeKeys()
{
    KeyWindow window(QStringLiteral("window"));
    window.show();
    QWidget popup(nullptr, Qt::Popup);
    popup.setObjectName(QStringLiteral("popup"));
    popup.show();
    QWidget tool(nullptr, Qt::Tool);
    tool.setObjectName(QStringLiteral("tool"));
    tool.show();
    QCOMPARE(frontName(), QStringLiteral("window"));
}

// Where a release goes after the windows changed since its press.
void tst_board_keys::releaseFollowsItsPress_data()
{
    QTest::addColumn<QString>("between");  // what happens between press and release
    QTest::addColumn<QStringList>("lower");
    QTest::addColumn<QStringList>("upper");
    QTest::addColumn<bool>("dropped");
    const QStringList click{"press S", "release S"};
    QTest::newRow("nothing: both to the window in front") << "" << QStringList() << click << false;
    QTest::newRow("a window opens over it: the release stays")
        << "lower only, open upper" << click << QStringList() << false;
    QTest::newRow("its window closes: dropped")
        << "hide upper" << QStringList() << QStringList{"press S"} << true;
    QTest::newRow("its window is deleted: dropped")
        << "delete upper" << QStringList() << QStringList{"press S"} << true;
}

void tst_board_keys::releaseFollowsItsPress()
{
    QFETCH(QString, between);
    QFETCH(QStringList, lower);
    QFETCH(QStringList, upper);
    QFETCH(bool, dropped);
    KeyWindow lowerWindow(QStringLiteral("lower"));
    auto upperWindow = std::make_unique<KeyWindow>(QStringLiteral("upper"));
    lowerWindow.show();
    if (!between.startsWith(QLatin1String("lower only")))
        upperWindow->show();
    board_keys::key_routing keys("test:");
    const auto front = []() -> QObject* { return board_keys::front_window(); };
    LogCapture log;

    QVERIFY(keys.route(0, true, Qt::Key_S, front).target);
    QStringList upperKeys;
    if (between.endsWith(QLatin1String("open upper"))) {
        upperWindow->show();
    } else if (between == QLatin1String("hide upper")) {
        upperWindow->hide();
    } else if (between == QLatin1String("delete upper")) {
        upperKeys = upperWindow->keys;
        upperWindow.reset();
    }
    const board_keys::key_routing::delivery release = keys.route(0, false, Qt::Key_S, front);

    if (upperWindow)
        upperKeys = upperWindow->keys;
    QCOMPARE(lowerWindow.keys, lower);
    QCOMPARE(upperKeys, upper);
    QCOMPARE(release.target == nullptr, dropped);
    QCOMPARE(release.press_window_gone, dropped);
    QCOMPARE(LogCapture::lines().filter(QStringLiteral("test: release of a closed screen dropped")).size(),
             dropped ? 1 : 0);
}

// Two keys held at once, each pressed with another window in front: each
// release goes to the window of its own press, in either order.
void tst_board_keys::twoKeysHeld_data()
{
    QTest::addColumn<bool>("firstPressedFirstReleased");
    QTest::newRow("released in the order pressed") << true;
    QTest::newRow("released in the other order") << false;
}

void tst_board_keys::twoKeysHeld()
{
    QFETCH(bool, firstPressedFirstReleased);
    KeyWindow lower(QStringLiteral("lower"));
    KeyWindow upper(QStringLiteral("upper"));
    board_keys::key_routing keys("test:");
    const auto front = []() -> QObject* { return board_keys::front_window(); };
    lower.show();
    keys.route(0, true, Qt::Key_S, front);
    upper.show();
    keys.route(1, true, Qt::Key_M, front);
    if (firstPressedFirstReleased) {
        keys.route(0, false, Qt::Key_S, front);
        keys.route(1, false, Qt::Key_M, front);
    } else {
        keys.route(1, false, Qt::Key_M, front);
        keys.route(0, false, Qt::Key_S, front);
    }
    QCOMPARE(lower.keys, (QStringList{"press S", "release S"}));
    QCOMPARE(upper.keys, (QStringList{"press M", "release M"}));
}

// A press the program dropped is forgotten: its release goes where a press
// would, as does a release whose press reached no window.  Each key has its
// own press: forgetting one leaves the others' where they went, and a key
// outside the table forgets nothing.
void tst_board_keys::forgottenPressLeavesTheReleaseToTheFront_data()
{
    QTest::addColumn<int>("key");        // pressed while the first window is in front
    QTest::addColumn<int>("forgotten");  // the key forgotten after the press
    QTest::addColumn<bool>("pressReachedNothing");
    QTest::addColumn<QString>("releasedAt");
    QTest::newRow("key 0 forgotten") << 0 << 0 << false << "second";
    QTest::newRow("key 1 forgotten") << 1 << 1 << false << "second";
    QTest::newRow("key 2 forgotten") << 2 << 2 << false << "second";
    QTest::newRow("key 0 forgotten, key 1's press stays") << 1 << 0 << false << "first";
    QTest::newRow("key 1 forgotten, key 0's press stays") << 0 << 1 << false << "first";
    QTest::newRow("key 1 forgotten, key 2's press stays") << 2 << 1 << false << "first";
    QTest::newRow("key 2 forgotten, key 1's press stays") << 1 << 2 << false << "first";
    QTest::newRow("key 3 forgets nothing") << 2 << 3 << false << "first";
    QTest::newRow("key -1 forgets nothing") << 0 << -1 << false << "first";
    QTest::newRow("key 0's press reached nothing") << 0 << -1 << true << "second";
    QTest::newRow("key 1's press reached nothing") << 1 << -1 << true << "second";
    QTest::newRow("key 2's press reached nothing") << 2 << -1 << true << "second";
}

void tst_board_keys::forgottenPressLeavesTheReleaseToTheFront()
{
    QFETCH(int, key);
    QFETCH(int, forgotten);
    QFETCH(bool, pressReachedNothing);
    QFETCH(QString, releasedAt);
    const Qt::Key qtKey = board_keys::kQtKeys[key];
    const QString name = QKeySequence(qtKey).toString();
    KeyWindow first(QStringLiteral("first"));
    KeyWindow second(QStringLiteral("second"));
    board_keys::key_routing keys("test:");
    const auto front = []() -> QObject* { return board_keys::front_window(); };
    if (!pressReachedNothing)
        first.show();
    QCOMPARE(keys.route(key, true, qtKey, front).target,
             pressReachedNothing ? nullptr : first.windowHandle());
    keys.forget(forgotten);
    second.show();
    QCOMPARE(keys.route(key, false, qtKey, front).target,
             (releasedAt == "first" ? first : second).windowHandle());
    QStringList firstKeys;
    QStringList secondKeys;
    if (!pressReachedNothing)
        firstKeys << "press " + name;
    (releasedAt == "first" ? firstKeys : secondKeys) << "release " + name;
    QCOMPARE(first.keys, firstKeys);
    QCOMPARE(second.keys, secondKeys);
}

// kv_updater's and kv_tester's routing: keys 0 to 2 as S, M and D to the
// window in front; anything else is dropped with its log line.
void tst_board_keys::keyOnlyProgramsRouting_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<char>("state");
    QTest::addColumn<bool>("window");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QString>("logged");
    QTest::newRow("0 pressed") << 0 << '1' << true << QStringList{"press S"} << QString();
    QTest::newRow("1 pressed") << 1 << '1' << true << QStringList{"press M"} << QString();
    QTest::newRow("2 pressed") << 2 << '1' << true << QStringList{"press D"} << QString();
    QTest::newRow("2 released") << 2 << '0' << true << QStringList{"release D"} << QString();
    QTest::newRow("key 3") << 3 << '1' << true << QStringList() << "who key not valid!";
    QTest::newRow("key -1") << -1 << '0' << true << QStringList() << "who key not valid!";
    QTest::newRow("state 2") << 0 << '2' << true << QStringList() << "who type not valid!";
    QTest::newRow("no window") << 1 << '1' << false << QStringList() << "who focusWidget() is null!";
}

void tst_board_keys::keyOnlyProgramsRouting()
{
    QFETCH(int, key);
    QFETCH(char, state);
    QFETCH(bool, window);
    QFETCH(QStringList, seen);
    QFETCH(QString, logged);
    KeyWindow page(QStringLiteral("page"));
    if (window)
        page.show();
    board_keys::key_routing keys("who");
    LogCapture log;
    keys.send(key, state);
    QCOMPARE(page.keys, seen);
    if (logged.isEmpty())
        QVERIFY2(LogCapture::lines().isEmpty(), qPrintable(LogCapture::lines().join('\n')));
    else
        QCOMPARE(LogCapture::lines(), QStringList{logged});
}

// A window in front without a focused widget: its first widget that takes
// focus by tab gets it, so that a key reaches a widget at once.
void tst_board_keys::focusGivenForKeys()
{
    KeyWindow page(QStringLiteral("page"));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Buttons put up after the window came up: none of them has the focus.
    auto* first = new QPushButton(QStringLiteral("first"), &page);
    auto* second = new QPushButton(QStringLiteral("second"), &page);
    first->setEnabled(false);
    first->show();
    second->show();
    QVERIFY(!page.focusWidget());
    board_keys::give_focus_for_keys(page.windowHandle());
    QCOMPARE(page.focusWidget(), second);
    // A widget that holds the focus keeps it.
    first->setEnabled(true);
    first->setFocus();
    board_keys::give_focus_for_keys(page.windowHandle());
    QCOMPARE(page.focusWidget(), first);
}

// On a build host the stand-in activates the window in front whenever it
// changes: when the active window hides, when one is raised or lowered.
void tst_board_keys::standInActivatesTheFront()
{
    KeyWindow a(QStringLiteral("a"));
    KeyWindow b(QStringLiteral("b"));
    a.show();
    b.show();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), b.windowHandle(), kWaitMs);
    board_keys::activate_front_windows();
    b.hide();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), a.windowHandle(), kWaitMs);
    b.show();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), b.windowHandle(), kWaitMs);
    a.raise();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), a.windowHandle(), kWaitMs);
    board_keys::lower(&a);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), b.windowHandle(), kWaitMs);
    QVERIFY(b.isActiveWindow());
}

QTEST_MAIN(tst_board_keys)
#include "tst_board_keys.moc"
