// A command the user gave reaches the camera however busy the GUI thread
// is: the engine runs its own thread against the camera simulator, a
// command is queued, and right after it a slot blocks the GUI thread for
// three seconds, as a slow tool run in the GUI thread would.  Meanwhile the
// engine goes on handing the link the command and its status polls, which
// pile up in the GUI thread's queue.  The camera must receive the command,
// and exactly once.
#include "camera_link_support.h"

#include <QThread>

using namespace camera_link_test;
using A = CameraTestAccess;

namespace {

const QString kPassword = QStringLiteral("hold-pass");
constexpr int kHoldMs = 3000;
// Bounds on waiting, never measured times: the identification and first
// status on a loaded machine, and the command after the hold.
constexpr int kStartMs = 60000;
constexpr int kCommandMs = 30000;
// Exchanges on the camera's port 80 after the command that show the link
// has moved on: a repeat of the command would have gone out among them.
constexpr int kLaterExchanges = 6;

// Holds the GUI thread in a slot, as a blocking tool call would.
class Hog : public QObject {
    Q_OBJECT

public slots:
    void hold() { QThread::msleep(kHoldMs); }
};

}  // namespace

class tst_link_hold : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QAbstractSocket::SocketError>(); }
    void commandReachesCameraOnce_data();
    void commandReachesCameraOnce();
};

void tst_link_hold::commandReachesCameraOnce_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("target");  // what the camera receives, without the password
    QTest::addColumn<bool>("capturing");     // the camera's state after the command

    const QByteArray hero3Start("/bacpac/SH&p=%01");
    const QByteArray hero3Stop("/bacpac/SH&p=%00");
    QTest::newRow("HERO4 Black, start")
        << "GOPRO4 BLACK"
        << "OPERATION,START" << QByteArray("/gp/gpControl/command/shutter?p=1") << true;
    QTest::newRow("HERO4 Black, stop")
        << "GOPRO4 BLACK"
        << "OPERATION,STOP" << QByteArray("/gp/gpControl/command/shutter?p=0") << false;
    QTest::newRow("HERO3+ Black, start") << "GOPRO3+BLACK"
                                         << "OPERATION,START" << hero3Start << true;
    QTest::newRow("HERO3+ Black, stop") << "GOPRO3+BLACK"
                                        << "OPERATION,STOP" << hero3Stop << false;
    QTest::newRow("HERO3 Black, start") << "GOPRO3 BLACK"
                                        << "OPERATION,START" << hero3Start << true;
}

void tst_link_hold::commandReachesCameraOnce()
{
    QFETCH(QString, model);
    QFETCH(QString, command);
    QFETCH(QByteArray, target);
    QFETCH(bool, capturing);
    TestRoot root;
    SimCamera cam(simOptions(model, kPassword));
    QVERIFY(cam.start());
    // A stop needs a recording to stop.
    if (!capturing) {
        cam.state()->shutter(true);
        QVERIFY(cam.state()->isCapturing());
    }

    camera engine;
    engine.setPassword(kPassword);
    engine.timerRestart(1);
    engine.setCommandThread();
    QVERIFY(waitFor(
        [&] {
            return A::identified(engine) == 1 && A::pollGate(engine) &&
                   engine.getCameraInfo(camera::TAP_CAMERA_POWER) == 1 &&
                   engine.getCameraInfo(camera::TAP_BATTERY) != camera::kNotReported;
        },
        kStartMs));

    auto sent = [&] {
        QList<int> at;
        const QList<camera_sim::ReceivedRequest> requests = cam.requests();
        for (int i = 0; i < requests.size(); ++i) {
            if (QByteArray(requests.at(i).target).replace("?t=" + kPassword.toLatin1(), "") == target)
                at << i;
        }
        return at;
    };
    QVERIFY(sent().isEmpty());

    Hog hog;
    engine.setCmdQueueData(command);
    QVERIFY(QMetaObject::invokeMethod(&hog, "hold", Qt::QueuedConnection));

    QVERIFY(waitFor([&] { return !sent().isEmpty(); }, kCommandMs));
    const int first = sent().first();
    QVERIFY(waitFor([&] { return cam.requests().size() > first + kLaterExchanges; }, kCommandMs));
    QCOMPARE(sent().size(), 1);
    QVERIFY(waitFor([&] { return cam.state()->isCapturing() == capturing; }));
}

QTEST_GUILESS_MAIN(tst_link_hold)
#include "tst_link_hold.moc"
