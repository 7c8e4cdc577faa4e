// The leak checker's verdict at a program's end, as every test program of
// the sanitizer build meets it: a system library's leak is excused by
// tests/lsan.supp even when the library was unloaded before the report, and
// a leak of our own code still fails the program.  The probes are run with
// the suite's own suppressions and the fast unwinder the suite runs with.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

class tst_leak_report : public QObject {
    Q_OBJECT

private:
    struct Run {
        int exitCode = -1;
        QString report;
    };

    static Run run(const QString& probe, const QStringList& leaks)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Whatever the caller's options, the leak check runs, with the fast
        // unwinder and the suite's suppressions.
        const QString asan = environment.value("ASAN_OPTIONS");
        environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ':') +
                                               "detect_leaks=1:fast_unwind_on_malloc=1");
        environment.insert("LSAN_OPTIONS",
                           QStringLiteral("suppressions=%1:print_suppressions=0").arg(LSAN_SUPPRESSIONS));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(probe, leaks);
        Run result;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            result.report = QString::fromLocal8Bit(process.readAll());
            return result;
        }
        result.exitCode = process.exitCode();
        result.report = QString::fromLocal8Bit(process.readAll());
        return result;
    }

private slots:
    void verdict_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QStringList>("leaks");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<QStringList>("notReported");

        const QString kept = QStringLiteral(LEAK_PROBE);
        const QString unloaded = QStringLiteral(LEAK_PROBE_UNLOADING);
        QTest::newRow("no leak") << kept << QStringList{} << true << QStringList{"leak_probe: done"}
                                 << QStringList{"LeakSanitizer"};
        QTest::newRow("a driver's leak, the driver unloaded by the program")
            << kept << QStringList{"driver"} << true << QStringList{"leak_probe: done"}
            << QStringList{"LeakSanitizer"};
        // The same program without the libraries kept: the report cannot
        // name the unloaded driver, so nothing excuses its block.  This is
        // the failure the test programs are guarded against.
        QTest::newRow("a driver's leak, unguarded program")
            << unloaded << QStringList{"driver"} << false
            << QStringList{"leak_probe: done", "Direct leak of 128 byte(s)", "<unknown module>"}
            << QStringList{};
        QTest::newRow("a leak of ours")
            << kept << QStringList{"ours"} << false
            << QStringList{"leak_probe: done", "Direct leak of 77 byte(s)"} << QStringList{};
        QTest::newRow("a leak of ours beside a driver's")
            << kept << QStringList{"driver", "ours"} << false
            << QStringList{"leak_probe: done", "Direct leak of 77 byte(s)"}
            << QStringList{"128 byte(s)", "<unknown module>"};
    }

    void verdict()
    {
        QFETCH(QString, probe);
        QFETCH(QStringList, leaks);
        QFETCH(bool, passes);
        QFETCH(QStringList, reported);
        QFETCH(QStringList, notReported);

        const Run result = run(probe, leaks);
        QVERIFY2(result.exitCode >= 0, qPrintable("the probe did not end normally:\n" + result.report));
        QVERIFY2((result.exitCode == 0) == passes,
                 qPrintable(QStringLiteral("exit status %1:\n%2").arg(result.exitCode).arg(result.report)));
        for (const QString& text : reported)
            QVERIFY2(result.report.contains(text), qPrintable("no \"" + text + "\" in:\n" + result.report));
        for (const QString& text : notReported)
            QVERIFY2(!result.report.contains(text), qPrintable("\"" + text + "\" in:\n" + result.report));
    }
};

QTEST_GUILESS_MAIN(tst_leak_report)
#include "tst_leak_report.moc"
