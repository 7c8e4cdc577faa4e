// remote_ui_a's on-screen keyboard: taps of one key within the multi-tap
// time cycle through its letters and come round to the first again.
#include "ombra_test_support.h"
#include "password_label.h"
#include "virtual_keyboard.h"

#include <QPushButton>

using namespace ombra_test;

// Data-driven: each row of cycleComesRound_data runs cycleComesRound once, on a new Board and a
// new keyboard.
class tst_keyboard_cycle_mutants : public QObject {
    Q_OBJECT

private slots:
    void cycleComesRound_data();
    void cycleComesRound();
};

// Each row gives a keypad number, how many times it is tapped, and the single character expected.
// Four taps of key 2 pass a, b and c and land on a again, and a fifth tap lands on b.
void tst_keyboard_cycle_mutants::cycleComesRound_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("taps");
    QTest::addColumn<QString>("typed");
    QTest::newRow("2: a b c a") << 2 << 4 << "a";
    QTest::newRow("2: a b c a b") << 2 << 5 << "b";
    QTest::newRow("7: p q r s p") << 7 << 5 << "p";
    QTest::newRow("1: - _ @ -") << 1 << 4 << "-";
}

void tst_keyboard_cycle_mutants::cycleComesRound()
{
    QFETCH(int, key);
    QFETCH(int, taps);
    QFETCH(QString, typed);
    Board board;
    QVERIFY(board.active);
    board.share->target_ssid = QStringLiteral("GP");
    virtual_keyboard keyboard(&board.host, board.share.get());
    QVERIFY(Bench::open(&keyboard));
    // Buttons are found by object name. If one is missing, the QVERIFY2 records a failure that
    // names it and returns from the lambda before any click.
    const auto touch = [&keyboard](const QString& name) {
        QPushButton* button = keyboard.findChild<QPushButton*>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    };
    // The first backspace only removes the prompt.
    touch(QStringLiteral("vk_common_bs"));
    for (int i = 0; i < taps; ++i)
        touch(QStringLiteral("vk_keypad%1").arg(key));
    // The expected text is one character, so every tap edits the same position.
    QCOMPARE(keyboard.findChild<password_label*>(QStringLiteral("label"))->getText(), typed);
}

QTEST_MAIN(tst_keyboard_cycle_mutants)
#include "tst_keyboard_cycle_mutants.moc"
