// The whole camera control against the simulator, for each of the eight
// models, over real sockets: identification, the first status, the getters'
// texts, a setting changed and read back, recording start and stop, card
// removal, power off and on (a HERO4 by its "500" replies and the
// wake-on-LAN packet), and the camera's clock.
//
// The engine's loop is driven cycle by cycle in the test's thread; each of
// its sleeps waits instead until the links are idle again, so every step is
// one finished exchange.
#include "camera_link_support.h"
#include "sim_clock.h"

#include <QSignalSpy>

using namespace camera_link_test;
using A = CameraTestAccess;

namespace {

const QString kPassword = QStringLiteral("se cret");

class Rig {
public:
    explicit Rig(const QString& model, bool on = true) : m_sim(simOptions(model, kPassword, on))
    {
        cam.setPassword(kPassword);
        A::setPause(cam, [this](int) {
            waitFor(
                [this] { return !cam.m_commserver->isBusy() && !cam.m_commserver_hero4->isExchangeOpen(); },
                5000);
            return true;
        });
    }

    bool start() { return m_sim.start(); }
    SimCamera& sim() { return m_sim; }

    // Runs cycles until the condition holds; false after `cycles` of them.
    bool stepUntil(const std::function<bool()>& condition, int cycles = 30)
    {
        for (int i = 0; i < cycles; ++i) {
            if (condition())
                return true;
            A::step(cam);
        }
        return condition();
    }

    bool identify()
    {
        cam.timerRestart(1);
        return stepUntil([this] { return A::identified(cam) == 1; }, 6);
    }

    // Statuses reported: power, battery and (HERO3) the full status.
    bool firstStatus()
    {
        return stepUntil([this] {
            return cam.getCameraInfo(camera::TAP_CAMERA_POWER) == 1 &&
                   cam.getCameraInfo(camera::TAP_BATTERY) != camera::kNotReported;
        });
    }

    camera cam;

private:
    TestRoot m_root;
    SimCamera m_sim;
};

struct ModelRow {
    const char* model;
    const char* version;
};

const ModelRow kModels[] = {
    {"GOPRO3 WHITE", "02.01"},  {"GOPRO3 SILVER", "02.01"},  {"GOPRO3 BLACK", "02.01"},
    {"GOPRO3+SILVER", "03.03"}, {"GOPRO3+BLACK", "03.03"},   {"GOPRO4 BLACK", "03.00"},
    {"GOPRO4 SILVER", "03.00"}, {"GOPRO4 SESSION", "01.00"},
};

void addModels()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    for (const ModelRow& row : kModels)
        QTest::newRow(row.model) << QString::fromLatin1(row.model) << QString::fromLatin1(row.version);
}

bool isHero4(const QString& model)
{
    return model.startsWith(QLatin1String("GOPRO4"));
}

}  // namespace

class tst_camera_models : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QAbstractSocket::SocketError>(); }
    void lifecycle_data() { addModels(); }
    void lifecycle();
    void cardRemoved_data() { addModels(); }
    void cardRemoved();
    void powerOffAndOn_data() { addModels(); }
    void powerOffAndOn();
    void clock_data();
    void clock();
};

void tst_camera_models::lifecycle()
{
    QFETCH(QString, model);
    QFETCH(QString, version);
    const bool hero4 = isHero4(model);
    Rig rig(model);
    QVERIFY(rig.start());
    rig.sim().state()->setBattery(2);
    QSignalSpy start(&rig.cam, &camera::sig_start_record);
    QSignalSpy stop(&rig.cam, &camera::sig_stop_record);

    // Identification.
    QCOMPARE(rig.cam.getCurrentModel(), QStringLiteral("X"));
    QVERIFY(rig.identify());
    QCOMPARE(rig.cam.getCurrentModel(), model);
    QCOMPARE(rig.cam.isHero4Family(), hero4);
    QCOMPARE(rig.cam.getCurrentVersion(), version);
    QVERIFY(A::pollGate(rig.cam));

    // First status and the getters' texts.
    QVERIFY(rig.firstStatus());
    QCOMPARE(rig.cam.getCameraInfo(camera::TAP_BATTERY), 2u);
    QCOMPARE(rig.cam.getCurrentMode(), QStringLiteral("VIDEO"));
    QCOMPARE(rig.cam.getIsRecording(), QStringLiteral("X"));
    QCOMPARE(rig.cam.getIsSdcardIn(), 1);
    QCOMPARE(rig.cam.getCurrentVideoRes(), QStringLiteral("1080"));

    // A setting changed on the remote reaches the camera and comes back.
    rig.cam.setCmdQueueData(QStringLiteral("VIDEORES,720"));
    QVERIFY(rig.stepUntil([&] { return rig.cam.getCurrentVideoRes() == QLatin1String("720"); }));
    QCOMPARE(rig.sim().state()->setting(hero4 ? QStringLiteral("2") : QStringLiteral("VV")), hero4 ? 12 : 1);
    // And one changed on the camera shows on the remote.
    rig.sim().state()->setSetting(hero4 ? QStringLiteral("2") : QStringLiteral("VV"), hero4 ? 13 : 0);
    QVERIFY(rig.stepUntil([&] { return rig.cam.getCurrentVideoRes() == QLatin1String("WVGA"); }));

    // Recording.
    rig.cam.setCmdQueueData(QStringLiteral("OPERATION,START"));
    QVERIFY(rig.stepUntil([&] { return start.size() == 1; }));
    QVERIFY(rig.sim().state()->isCapturing());
    QCOMPARE(rig.cam.getIsRecording(), QStringLiteral("O"));
    rig.cam.setCmdQueueData(QStringLiteral("OPERATION,STOP"));
    QVERIFY(rig.stepUntil([&] { return stop.size() == 1; }));
    QCOMPARE(rig.cam.getIsRecording(), QStringLiteral("X"));
    QCOMPARE(start.size(), 1);

    // What the remote asked for, in order, carried the password (HERO3).
    const QList<QByteArray> sent = targets(rig.sim().requests());
    if (!hero4) {
        for (const QByteArray& t : sent)
            QVERIFY2(t.contains("?t=se%20cret"), t.constData());
    } else {
        QVERIFY(sent.contains("/gp/gpControl/setting/2/12"));
        QVERIFY(sent.contains("/gp/gpControl/command/shutter?p=1"));
    }
}

void tst_camera_models::cardRemoved()
{
    QFETCH(QString, model);
    Rig rig(model);
    QVERIFY(rig.start());
    QVERIFY(rig.identify());
    QVERIFY(rig.firstStatus());
    // Let the remaining time settle into the table.
    QVERIFY(rig.stepUntil([&] { return rig.cam.getCameraInfo(camera::TAP_REMAINING_VIDEO) == 120; }));
    QSignalSpy card(&rig.cam, &camera::sig_sd_status_is_changed);

    rig.sim().state()->setCardState(camera_sim::CardState::None);
    QVERIFY(rig.stepUntil([&] { return card.size() == 1; }));
    QCOMPARE(card.first().first().toInt(), 0);
    QCOMPARE(rig.cam.getIsSdcardIn(), 0);
}

void tst_camera_models::powerOffAndOn()
{
    QFETCH(QString, model);
    const bool hero4 = isHero4(model);
    Rig rig(model);
    QVERIFY(rig.start());
    QVERIFY(rig.identify());
    QVERIFY(rig.firstStatus());
    QSignalSpy down(&rig.cam, &camera::sig_goto_powerdown);
    QSignalSpy up(&rig.cam, &camera::sig_goto_powerup);

    rig.cam.setCmdQueueData(QStringLiteral("POWER,OFF"));
    QVERIFY(rig.stepUntil([&] { return down.size() == 1; }));
    QVERIFY(!rig.sim().state()->isPoweredOn());
    QCOMPARE(rig.cam.getCameraInfo(camera::TAP_CAMERA_POWER), 0u);
    if (hero4) {
        // The camera said nothing but "500" until the link judged it asleep.
        QVERIFY(!rig.cam.m_commserver_hero4->m_power_on_seen);
        QVERIFY(rig.cam.m_commserver_hero4->serverErrorCount() > 0);
        rig.cam.hero4_power_on();
        QVERIFY(waitFor([&] { return rig.sim().requests(9).size() == 1; }));
    } else {
        rig.cam.setCmdQueueData(QStringLiteral("POWER,ON"));
    }
    QVERIFY(rig.stepUntil([&] { return up.size() == 1; }));
    QVERIFY(rig.sim().state()->isPoweredOn());
    QCOMPARE(rig.cam.getCameraInfo(camera::TAP_CAMERA_POWER), 1u);
    QCOMPARE(down.size(), 1);
    if (hero4)
        QVERIFY(rig.cam.m_commserver_hero4->m_power_on_seen);
}

void tst_camera_models::clock_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("HERO3") << QStringLiteral("GOPRO3+BLACK");
    QTest::newRow("HERO4") << QStringLiteral("GOPRO4 SILVER");
}

void tst_camera_models::clock()
{
    QFETCH(QString, model);
    Rig rig(model);
    QVERIFY(rig.start());
    rig.sim().sim()->clock()->setCameraDateTime(QDateTime(QDate(2015, 1, 5), QTime(21, 34, 9), Qt::UTC));
    QVERIFY(rig.identify());
    QVERIFY(rig.firstStatus());
    // A HERO3 is asked for its date every eighth cycle, a HERO4 tells it in
    // every status.
    QVERIFY(rig.stepUntil([&] { return rig.cam.m_web_date.last_min == 34; }, 20));
    QCOMPARE(rig.cam.m_web_date.ampm, QStringLiteral("PM"));
    QCOMPARE(rig.cam.m_web_date.hour_ten, 0);
    QCOMPARE(rig.cam.m_web_date.hour_one, 9);
    QCOMPARE(rig.cam.m_web_date.min_ten, 3);
    QCOMPARE(rig.cam.m_web_date.min_one, 4);
    QCOMPARE(rig.cam.m_web_date.year, QStringLiteral("2015"));
    QCOMPARE(rig.cam.m_date.hour, 21);
}

QTEST_GUILESS_MAIN(tst_camera_models)
#include "tst_camera_models.moc"
