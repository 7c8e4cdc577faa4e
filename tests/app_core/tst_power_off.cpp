// Powering the remote off: showing the power-off picture runs "sync" 1500 ms
// later and "poweroff" once "sync" has finished, whatever "sync" answered;
// switching camera and remote off together queues the camera's power-off
// first.  Only the fake tools ever run.
#include "app_core_support.h"
#include "power_off.h"
#include "power_off_msg.h"

#include <memory>

using namespace app_core_test;

namespace {

constexpr int kWaitMs = 10000;  // a bound on waiting, never a measured time

const QList<QStringList> kChain = {{"sync"}, {"poweroff"}};

}  // namespace

class tst_power_off : public QObject {
    Q_OBJECT

private slots:
    void pictureStartsTheChain();
    void poweroffWaitsForSync();
    void syncOutcomeDoesNotMatter_data();
    void syncOutcomeDoesNotMatter();
    void cameraAndRemoteTogether();
};

void tst_power_off::pictureStartsTheChain()
{
    TestRoot root;
    auto s = std::make_unique<sharing>();
    power_off_msg picture(nullptr, s.get());
    QElapsedTimer clock;
    clock.start();
    picture.show();
    QVERIFY(root.toolCalls().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(root.toolCalls(), kChain, kWaitMs);
    // The picture stays on the screen for 1500 ms before anything runs.
    QVERIFY(clock.elapsed() >= 1500);
    // One chain per showing.
    QTest::qWait(100);
    QCOMPARE(root.toolCalls(), kChain);
}

void tst_power_off::poweroffWaitsForSync()
{
    TestRoot root;
    // "sync" takes its time; "poweroff" notes whether it ran after it ended.
    root.setToolResponder("sync", "sleep 0.3\ntouch \"$OMBRA_SYSROOT/tmp/synced\"\n");
    root.setToolResponder(
        "poweroff", "if [ -e \"$OMBRA_SYSROOT/tmp/synced\" ]; then touch \"$OMBRA_SYSROOT/tmp/after\"; fi\n");
    power_off::sync_and_power_off();
    QCOMPARE(root.toolCalls(), kChain);
    QVERIFY(root.exists("/tmp/after"));
}

void tst_power_off::syncOutcomeDoesNotMatter_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("missing");
    QTest::newRow("sync fails") << 1 << false;
    QTest::newRow("sync missing") << 0 << true;
}

void tst_power_off::syncOutcomeDoesNotMatter()
{
    QFETCH(int, exitCode);
    QFETCH(bool, missing);
    TestRoot root;
    root.setToolExit("sync", exitCode);
    if (missing)
        root.removeTool("sync");
    sharing s;
    s.slot_seq2_power_off_ombra();
    QCOMPARE(root.toolCalls("poweroff"), QList<QStringList>{QStringList()});
    QCOMPARE(root.toolCalls("sync").size(), missing ? 0 : 1);
}

void tst_power_off::cameraAndRemoteTogether()
{
    TestRoot root;
    auto s = std::make_unique<sharing>();
    QElapsedTimer clock;
    clock.start();
    s->power_off_all();
    // The camera's power-off is queued at once, the remote waits.
    QCOMPARE(A::queue(*s->cam), QStringList{"POWER,OFF"});
    QVERIFY(root.toolCalls().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(root.toolCalls(), kChain, kWaitMs);
    QVERIFY(clock.elapsed() >= 2500);
}

APP_CORE_TEST_MAIN(tst_power_off)
#include "tst_power_off.moc"
