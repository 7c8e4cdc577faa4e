// The camera_probe program against simulated cameras on 127.0.0.1: the
// model, firmware and display texts of each of the eight models, commands
// sent and seen in the texts, both variants, the exit status when no
// camera answers and when its status cannot be read.  The probes of one test
// run side by side, each against its own simulator.
#include "camera_link_support.h"
#include "hero4_service.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <functional>
#include <memory>
#include <vector>

using namespace camera_link_test;

namespace {

const QString kPassword = QStringLiteral("pass word");

struct ModelRow {
    const char* model;
    const char* version;
};

const ModelRow kModels[] = {
    {"GOPRO3 WHITE", "02.01"},  {"GOPRO3 SILVER", "02.01"},  {"GOPRO3 BLACK", "02.01"},
    {"GOPRO3+SILVER", "03.03"}, {"GOPRO3+BLACK", "03.03"},   {"GOPRO4 BLACK", "03.00"},
    {"GOPRO4 SILVER", "03.00"}, {"GOPRO4 SESSION", "01.00"},
};

// One probe run against its own simulator.
class ProbeRun {
public:
    // `prepare` changes the simulator once it runs, before the probe starts.
    ProbeRun(const QString& model, const QStringList& arguments,
             std::function<void(camera_sim::CameraSimulator*)> prepare = {})
        : m_sim(simOptions(model, kPassword)), m_arguments(arguments), m_prepare(std::move(prepare))
    {
    }

    bool start()
    {
        QString error;
        if (!m_sim.start(&error)) {
            qWarning() << "simulator:" << error;
            return false;
        }
        if (m_prepare)
            m_prepare(m_sim.simulator());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OMBRA_CAMERA_HOST"), QStringLiteral("127.0.0.1"));
        env.insert(QStringLiteral("OMBRA_CAMERA_PORTS"), m_sim.simulator()->portMap());
        m_process.setProcessEnvironment(env);
        // The probe hands "--variant a" to its sibling build, which an
        // emulated program cannot start: there the sibling is run directly.
        const bool sibling =
            runsUnderEmulator() && m_arguments.join(' ').contains(QLatin1String("--variant a"));
        setOwnProgram(m_process, QString::fromUtf8(sibling ? CAMERA_PROBE_A : CAMERA_PROBE), m_arguments);
        m_process.start();
        return m_process.waitForStarted(kWaitMs);
    }

    bool finish()
    {
        if (!m_process.waitForFinished(30000))
            return false;
        m_output = QString::fromUtf8(m_process.readAllStandardOutput());
        m_errors = QString::fromUtf8(m_process.readAllStandardError());
        return m_process.exitStatus() == QProcess::NormalExit;
    }

    QString errors() const { return m_errors; }

    int exitCode() const { return m_process.exitCode(); }
    QStringList lines() const { return m_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // The value of a "name: value" line; a null text when there is none.
    QString value(const QString& name) const
    {
        const QString prefix = name + QStringLiteral(": ");
        for (const QString& line : lines()) {
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        }
        return QString();
    }
    QStringList names() const
    {
        QStringList out;
        for (const QString& line : lines()) {
            if (!line.startsWith(QLatin1String("sent: ")))
                out << line.section(QStringLiteral(": "), 0, 0);
        }
        return out;
    }
    camera_sim::CameraSimulator* sim() const { return m_sim.simulator(); }

private:
    camera_sim::SimulatorThread m_sim;
    QStringList m_arguments;
    std::function<void(camera_sim::CameraSimulator*)> m_prepare;
    QProcess m_process;
    QString m_output;
    QString m_errors;
};

}  // namespace

class tst_camera_probe : public QObject {
    Q_OBJECT

private slots:
    void everyModel();
    void sendAndVariants();
    void noCamera();
    void unreadableStatus();
    void refusedPassword_data();
    void refusedPassword();
};

void tst_camera_probe::everyModel()
{
    TestRoot root;
    std::vector<std::unique_ptr<ProbeRun>> runs;
    for (const ModelRow& row : kModels) {
        runs.push_back(std::make_unique<ProbeRun>(QString::fromLatin1(row.model),
                                                  QStringList{"--password", kPassword, "--timeout", "20"}));
        QVERIFY(runs.back()->start());
    }

    QStringList names;
    for (size_t i = 0; i < runs.size(); ++i) {
        ProbeRun& run = *runs[i];
        const QString model = QString::fromLatin1(kModels[i].model);
        QVERIFY2(run.finish(), qPrintable(model));
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(run.value("getCurrentModel"), model);
        QCOMPARE(run.value("getCurrentVersion"), QString::fromLatin1(kModels[i].version));
        QCOMPARE(run.value("getCurrentMode"), QStringLiteral("VIDEO"));
        QCOMPARE(run.value("getCurrentVideoRes"), QStringLiteral("1080"));
        QCOMPARE(run.value("getIsRecording"), QStringLiteral("X"));
        QCOMPARE(run.value("getCurrentCamPowerOn"), QStringLiteral("ON"));
        // The same lines in the same order for every model, model first.
        QCOMPARE(run.names().value(0), QStringLiteral("getCurrentModel"));
        QCOMPARE(run.names().value(1), QStringLiteral("getCurrentVersion"));
        if (names.isEmpty())
            names = run.names();
        QCOMPARE(run.names(), names);
    }
    QVERIFY(names.size() > 60);
    QCOMPARE(names.removeDuplicates(), 0);
}

void tst_camera_probe::sendAndVariants()
{
    TestRoot root;
    const QStringList send{"--password", kPassword, "--send", "VIDEORES,720", "--send", "CAM-MODE,PHOTO"};
    ProbeRun hero3(QStringLiteral("GOPRO3 BLACK"), send);
    ProbeRun hero4(QStringLiteral("GOPRO4 SILVER"), send + QStringList{"--variant", "a"});
    ProbeRun hero3a(QStringLiteral("GOPRO3+SILVER"), {"--variant", "a", "--password", kPassword});
    QVERIFY(hero3.start());
    QVERIFY(hero4.start());
    QVERIFY(hero3a.start());
    QVERIFY(hero3.finish());
    QVERIFY(hero4.finish());
    QVERIFY(hero3a.finish());

    // Each command is reported once it went out, the password masked.
    QCOMPARE(hero3.exitCode(), 0);
    QCOMPARE(hero3.lines().mid(0, 2), (QStringList{"sent: http://10.5.5.9/camera/VV?t=***&p=%01",
                                                   "sent: http://10.5.5.9/camera/CM?t=***&p=%01"}));
    QCOMPARE(hero3.value("getCurrentVideoRes"), QStringLiteral("720"));
    QCOMPARE(hero3.value("getCurrentMode"), QStringLiteral("PHOTO"));
    QCOMPARE(hero3.sim()->state()->mode(), 1);

    QCOMPARE(hero4.exitCode(), 0);
    QCOMPARE(hero4.lines().mid(0, 2), (QStringList{"sent: http://10.5.5.9/gp/gpControl/setting/2/12",
                                                   "sent: http://10.5.5.9/gp/gpControl/command/mode?p=1"}));
    QCOMPARE(hero4.value("getCurrentVideoRes"), QStringLiteral("720"));
    QCOMPARE(hero4.value("getCurrentMode"), QStringLiteral("PHOTO"));

    // remote_ui_a's camera control names the video interval line its own way.
    QCOMPARE(hero3a.exitCode(), 0);
    QCOMPARE(hero3a.value("getCurrentModel"), QStringLiteral("GOPRO3+SILVER"));
    QVERIFY(hero3a.names().contains("getCurrentVideoSettings_INTERVAL"));
    QVERIFY(!hero3a.names().contains("getCurrentPairingMode"));
    QVERIFY(hero3.names().contains("getCurrentVideoSettings_PHOTO_INTERVAL"));
    QVERIFY(hero3.names().contains("getCurrentPairingMode"));
}

void tst_camera_probe::noCamera()
{
    TestRoot root;
    // A port nothing listens on: every request is refused.
    const quint16 port = freeTcpPort();
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OMBRA_CAMERA_HOST"), QStringLiteral("127.0.0.1"));
    env.insert(QStringLiteral("OMBRA_CAMERA_PORTS"), QStringLiteral("80=%1,8080=%1").arg(port));
    probe.setProcessEnvironment(env);
    setOwnProgram(probe, QStringLiteral(CAMERA_PROBE), {"--timeout", "1.5"});
    probe.start();
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 2);
    QVERIFY(probe.readAllStandardOutput().isEmpty());

    // A wrong variant is a usage error.
    setOwnProgram(probe, QStringLiteral(CAMERA_PROBE), {"--variant", "c"});
    probe.start();
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 1);
}

// A HERO4 whose status replies hold its status with something the camera
// control's JSON reader refuses: no status reached the camera control, and
// the probe says so and ends as when no camera answered, printing nothing.
// The same status without the fault, and nested just to the reader's depth
// limit, is read.
void tst_camera_probe::unreadableStatus()
{
    const struct {
        const char* kind;
        QByteArray member;  // added to the status reply's top object
        bool readable;
    } rows[] = {
        {"readable", "\"x\":1", true},
        {"nested to the depth limit", "\"x\":" + QByteArray(63, '[') + QByteArray(63, ']'), true},
        {"invalid UTF-8", "\"x\":\"\xff\xfe\"", false},
        {"raw NUL", QByteArray("\"x\":\"a\0b\"", 9), false},
        {"nested past the depth limit", "\"x\":" + QByteArray(64, '[') + QByteArray(64, ']'), false},
    };
    TestRoot root;
    std::vector<std::unique_ptr<ProbeRun>> runs;
    for (const auto& row : rows) {
        const QByteArray member = row.member;
        auto prepare = [member](camera_sim::CameraSimulator* sim) {
            camera_sim::CameraState* state = sim->state();
            sim->httpServer(80)->addRoute(
                "GET", "/gp/gpControl/status", [state, member](const camera_sim::HttpRequest&) {
                    QByteArray json = camera_sim::hero4::statusJson(state->snapshot());
                    json.insert(json.lastIndexOf('}'), ',' + member);
                    return camera_sim::hero4::jsonReply(200, json);
                });
        };
        runs.push_back(std::make_unique<ProbeRun>(QStringLiteral("GOPRO4 BLACK"),
                                                  QStringList{"--timeout", "10"}, prepare));
        QVERIFY(runs.back()->start());
    }

    // What each probe did, beside what it should have done: every kind is
    // told at once.
    QStringList wrong;
    for (size_t i = 0; i < runs.size(); ++i) {
        ProbeRun& run = *runs[i];
        const QString kind = QString::fromLatin1(rows[i].kind);
        QVERIFY2(run.finish(), qPrintable(kind));
        // The camera was identified and answered its status requests.
        QVERIFY2(!run.errors().contains(QLatin1String("no camera answered")), qPrintable(kind));
        QVERIFY2(targets(run.sim()->requests(80)).contains("/gp/gpControl/status"), qPrintable(kind));
        const bool told = run.errors().contains(QLatin1String("camera_probe: no status from the camera"));
        const QString outcome = QStringLiteral("exit %1, %2 lines, mode \"%3\"%4")
                                    .arg(run.exitCode())
                                    .arg(run.lines().isEmpty() ? "no" : "some")
                                    .arg(run.value("getCurrentMode"), told ? ", no status told" : "");
        const QString expected = rows[i].readable
                                     ? QStringLiteral("exit 0, some lines, mode \"VIDEO\"")
                                     : QStringLiteral("exit 2, no lines, mode \"\", no status told");
        if (outcome != expected)
            wrong << QStringLiteral("%1: %2, not %3").arg(kind, outcome, expected);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
}

void tst_camera_probe::refusedPassword_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no password") << QStringLiteral("GOPRO3 BLACK") << QStringList{"--timeout", "20"};
    QTest::newRow("wrong password") << QStringLiteral("GOPRO3+SILVER")
                                    << QStringList{"--password", "wrong", "--timeout", "20"};
    QTest::newRow("remote_ui_a's build")
        << QStringLiteral("GOPRO3 WHITE") << QStringList{"--variant", "a", "--timeout", "20"};
}

// A HERO3 whose password the probe lacks answers 403: the probe says the
// camera refused the password, not that no camera answered, and ends with
// its own status, long before the time-out.
void tst_camera_probe::refusedPassword()
{
    QFETCH(QString, model);
    QFETCH(QStringList, arguments);
    TestRoot root;
    ProbeRun run(model, arguments);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(run.start());
    QVERIFY(run.finish());
    QCOMPARE(run.exitCode(), 3);
    QVERIFY2(run.errors().contains(QLatin1String("camera_probe: the camera refused the password (403)")),
             qPrintable(run.errors()));
    QVERIFY(!run.errors().contains(QLatin1String("no camera answered")));
    QVERIFY(run.lines().isEmpty());
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_GUILESS_MAIN(tst_camera_probe)
#include "tst_camera_probe.moc"
