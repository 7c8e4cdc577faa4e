// The camera operations of the screens against a simulated camera of each
// family over real sockets on 127.0.0.1: mode and sub-mode changes, the next
// mode, the shutter, the highlight tag and camera power (a HERO4 woken by
// its wake-up packet).  The shared object's camera is driven cycle by cycle
// in the test's thread; each of its sleeps waits until the links are idle,
// so every step is one finished exchange.
#include "app_core_support.h"
#include "camera_simulator.h"

#include <QSignalSpy>

#include <memory>

using namespace app_core_test;

namespace {

constexpr int kWaitMs = 10000;  // a bound on waiting, never a measured time
const QString kPassword = QStringLiteral("pw 42");

bool waitFor(const std::function<bool()>& condition, int ms = kWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(5);
    }
    return true;
}

class Rig {
public:
    explicit Rig(const QString& model)
    {
        camera_sim::SimOptions options;
        options.model = model;
        options.password = kPassword;
        m_sim = std::make_unique<camera_sim::SimulatorThread>(options);
    }
    ~Rig()
    {
        s.reset();
        m_sim.reset();
    }

    // Starts the camera, points the remote at it and makes the shared
    // object, whose camera is then identified and has its first status.
    bool start()
    {
        QString error;
        if (!m_sim->start(&error)) {
            qWarning() << "simulator:" << error;
            return false;
        }
        QHash<quint16, quint16> ports;
        const QMap<int, quint16> map = sim()->ports();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ports.insert(quint16(it.key()), it.value());
        TestRoot::pointCamera(ports);

        s = std::make_unique<sharing>();
        camera& c = *s->cam;
        c.setPassword(kPassword);
        A::setPause(c, [&c](int) {
            waitFor([&c] { return !c.m_commserver->isBusy() && !c.m_commserver_hero4->isExchangeOpen(); },
                    5000);
            return true;
        });
        c.timerRestart(1);
        if (!stepUntil([&c] { return A::identified(c) == 1; }, 6))
            return false;
        return stepUntil([&c] {
            return c.getCameraInfo(camera::TAP_CAMERA_POWER) == 1 &&
                   c.getCameraInfo(camera::TAP_BATTERY) != camera::kNotReported;
        });
    }

    // Runs cycles until the condition holds; false after `cycles` of them.
    bool stepUntil(const std::function<bool()>& condition, int cycles = 30)
    {
        for (int i = 0; i < cycles; ++i) {
            if (condition())
                return true;
            A::step(*s->cam);
        }
        return condition();
    }

    camera_sim::CameraSimulator* sim() const { return m_sim->simulator(); }
    camera& cam() { return *s->cam; }

    std::unique_ptr<sharing> s;

private:
    TestRoot m_root;
    std::unique_ptr<camera_sim::SimulatorThread> m_sim;
};

void addModels()
{
    QTest::addColumn<QString>("model");
    // The mode or sub-mode name the screens pass, and the mode it leads to.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mode");
    QTest::newRow("HERO3 BLACK") << "GOPRO3 BLACK"
                                 << "PHOTO"
                                 << "PHOTO";
    QTest::newRow("HERO3+ SILVER") << "GOPRO3+SILVER"
                                   << "TIMELAPSE"
                                   << "TIMELAPSE";
    QTest::newRow("HERO4 BLACK") << "GOPRO4 BLACK"
                                 << "Night"
                                 << "PHOTO";
    QTest::newRow("HERO4 SESSION") << "GOPRO4 SESSION"
                                   << "Time Lapse"
                                   << "MULTISHOT";
}

}  // namespace

class tst_sharing_camera : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QAbstractSocket::SocketError>(); }
    void modeAndNextMode_data() { addModels(); }
    void modeAndNextMode();
    void shutter_data() { addModels(); }
    void shutter();
    void cameraPower_data() { addModels(); }
    void cameraPower();
    void highlightTag();
};

void tst_sharing_camera::modeAndNextMode()
{
    QFETCH(QString, model);
    QFETCH(QString, name);
    QFETCH(QString, mode);
    Rig rig(model);
    QVERIFY(rig.start());
    sharing& s = *rig.s;
    QCOMPARE(rig.cam().getCurrentMode(), QStringLiteral("VIDEO"));
    const int before = rig.sim()->state()->mode();

    s.set_gopro_mode(name);
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentMode() == mode; }));
    QVERIFY(rig.sim()->state()->mode() != before);
    if (s.is_gopro_hero4())
        QCOMPARE(rig.cam().getCurrentSubMode(), name);
    // Asking for the mode the camera is in sends nothing.
    s.set_gopro_mode(name);
    QVERIFY(A::queue(rig.cam()).isEmpty());

    const QString next = rig.cam().getNextMode();
    QVERIFY(next != QLatin1String("X"));
    s.set_gopro_next_mode();
    QVERIFY(rig.stepUntil([&] { return rig.cam().getCurrentMode() == next; }));
    QVERIFY(s.check_gopro_mode_change());
}

void tst_sharing_camera::shutter()
{
    QFETCH(QString, model);
    Rig rig(model);
    QVERIFY(rig.start());
    sharing& s = *rig.s;
    QSignalSpy start(s.cam, &camera::sig_start_record);
    QSignalSpy stop(s.cam, &camera::sig_stop_record);

    s.operation_gopro_recording();
    QVERIFY(rig.stepUntil([&] { return start.size() == 1; }));
    QVERIFY(rig.sim()->state()->isCapturing());
    QCOMPARE(rig.cam().getIsRecording(), QStringLiteral("O"));

    s.operation_gopro_recording();
    QVERIFY(rig.stepUntil([&] { return stop.size() == 1; }));
    QVERIFY(!rig.sim()->state()->isCapturing());
    QCOMPARE(start.size(), 1);
}

void tst_sharing_camera::cameraPower()
{
    QFETCH(QString, model);
    Rig rig(model);
    QVERIFY(rig.start());
    sharing& s = *rig.s;
    const bool hero4 = s.is_gopro_hero4();
    QCOMPARE(hero4, model.startsWith("GOPRO4"));
    QSignalSpy down(s.cam, &camera::sig_goto_powerdown);
    QSignalSpy up(s.cam, &camera::sig_goto_powerup);

    s.power_off_gopro();
    QVERIFY(rig.stepUntil([&] { return down.size() == 1; }));
    QVERIFY(!rig.sim()->state()->isPoweredOn());

    s.power_on_gopro();
    if (hero4) {
        // Woken by its packet on the camera's UDP port 9; nothing queued.
        QVERIFY(A::queue(rig.cam()).isEmpty());
        QVERIFY(waitFor([&] { return rig.sim()->requests(9).size() == 1; }));
    } else {
        QCOMPARE(A::queue(rig.cam()), QStringList{"POWER,ON"});
    }
    QVERIFY(rig.stepUntil([&] { return up.size() == 1; }));
    QVERIFY(rig.sim()->state()->isPoweredOn());
    QCOMPARE(rig.sim()->requests(9).size(), hero4 ? 1 : 0);
}

void tst_sharing_camera::highlightTag()
{
    Rig rig(QStringLiteral("GOPRO4 SILVER"));
    QVERIFY(rig.start());
    sharing& s = *rig.s;
    s.tag_highlight_ready = false;
    s.operation_gopro_tag_highlight();
    QVERIFY(s.gl_renderer_s.tag_highlight_osd);
    QVERIFY(rig.stepUntil([&] { return rig.sim()->state()->tagCount() == 1; }));
    // The mark goes by itself and a new tag may follow.
    QVERIFY(waitFor([&] { return !s.gl_renderer_s.tag_highlight_osd; }));
    QVERIFY(s.tag_highlight_ready);
    QCOMPARE(rig.sim()->state()->tagCount(), 1);
}

APP_CORE_TEST_MAIN(tst_sharing_camera)
#include "tst_sharing_camera.moc"
