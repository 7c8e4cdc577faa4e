// Where kv_tester's keys go when no window is activated, as on an X server
// without a window manager and on the board before its display's activation
// lands: the key driver's reports reach the page in front from the start,
// the result choice page once it opens over its page, and the next page at
// once when the choice closes both; a release goes where its press went.
// Run on an X server, where showing a window does not activate it.
#include "kv_tester_support.h"
#include "mainwidget.h"
#include "sunxi_gpio.h"
#include "test_info.h"
#include "test_lcd.h"
#include "test_result.h"

#include <QKeyEvent>
#include <QWindow>

#include <memory>

using namespace kv_tester_support;

namespace {

// The key events a window receives, as "press M", "release S".
class key_recorder : public QObject {
public:
    explicit key_recorder(QObject* target) : m_target(target) { target->installEventFilter(this); }
    ~key_recorder() override
    {
        if (m_target)
            m_target->removeEventFilter(this);
    }
    QStringList events;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            events << QString("%1 %2")
                          .arg(event->type() == QEvent::KeyPress ? "press" : "release")
                          .arg(QKeySequence(static_cast<QKeyEvent*>(event)->key()).toString());
        }
        return false;
    }

private:
    QPointer<QObject> m_target;
};

}  // namespace

class tst_kv_tester_keys : public QObject {
    Q_OBJECT

private slots:
    void keysFollowThePageInFront();
};

void tst_kv_tester_keys::keysFollowThePageInFront()
{
    TestRoot root;
    QVERIFY(root.isValid());
    auto main = std::make_unique<mainWidget>();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    auto* gpio = main->findChild<sunxi_gpio*>();
    auto* info = main->findChild<test_INFO*>();
    auto* lcd = main->findChild<test_LCD*>();
    test_result_page* choice = info->result_page();

    // The information page lies over the main window and takes the keys.
    key_recorder atMain(main->windowHandle());
    key_recorder atInfo(info->windowHandle());
    emit gpio->gpio_key_event(2, '1');
    emit gpio->gpio_key_event(2, '0');
    QCOMPARE(atInfo.events, QStringList({"press D", "release D"}));
    QVERIFY(atMain.events.isEmpty());

    // The long M opens the choice over it: its release goes to the page of
    // its press, the next keys to the choice, which M turns to OK and S
    // takes.
    emit gpio->gpio_key_event(1, '1');
    emit gpio->gpio_longkey_event(1);
    QVERIFY(choice->isVisible());
    key_recorder atChoice(choice->windowHandle());
    emit gpio->gpio_key_event(1, '0');
    QCOMPARE(atInfo.events, QStringList({"press D", "release D", "press M", "release M"}));
    QVERIFY(atChoice.events.isEmpty());
    emit gpio->gpio_key_event(1, '1');
    emit gpio->gpio_key_event(1, '0');
    QCOMPARE(atChoice.events, QStringList({"press M", "release M"}));
    emit gpio->gpio_key_event(0, '1');
    emit gpio->gpio_key_event(0, '0');
    QCOMPARE(stored(root, "kv_tester/result_info"), 1);
    QVERIFY(choice->isHidden());
    QVERIFY(info->isHidden());
    QVERIFY(lcd->isVisible());

    // The LCD page is left in front: the next key reaches it at once.
    key_recorder atLcd(lcd->windowHandle());
    emit gpio->gpio_key_event(2, '1');
    emit gpio->gpio_key_event(2, '0');
    QCOMPARE(atLcd.events, QStringList({"press D", "release D"}));
    QVERIFY(atMain.events.isEmpty());
}

QTEST_MAIN(tst_kv_tester_keys)
#include "tst_kv_tester_keys.moc"
