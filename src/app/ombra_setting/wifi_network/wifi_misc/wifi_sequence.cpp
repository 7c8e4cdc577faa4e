#include "wifi_sequence.h"

#include "platform.h"
#include "steady_clock.h"
#include "wifi_text.h"

#include <QDebug>
#include <QSignalBlocker>
#include <QTimer>

namespace {

const char* const kWpaCli = "/usr/sbin/wpa_cli";

// Kills a tool given input once `limitMs` have passed since `from` by
// `clock`; a timer that runs out before that (the clock is not the timer's)
// waits out the rest.
void armInputTimeout(QProcess* process, const wifi_sequence::Clock& clock, qint64 from, int limitMs)
{
    QTimer::singleShot(limitMs, process, [process, clock, from] {
        if (process->state() == QProcess::NotRunning)
            return;
        const qint64 left = from + wifi_sequence::kInputTimeoutMs - wifi_sequence::now(clock);
        if (left > 0) {
            armInputTimeout(process, clock, from, int(left));
            return;
        }
        {
            const QSignalBlocker quiet(process);
            process->kill();
            process->waitForFinished(1000);
        }
        emit process->finished(wifi_sequence::kTimedOutExitCode, QProcess::NormalExit);
        // Its own report, should it come after all, is not a second end.
        QObject::disconnect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), nullptr,
                            nullptr);
    });
}

}  // namespace

qint64 wifi_sequence::now(const Clock& clock)
{
    return clock ? clock() : platform::steadyMs();
}

wifi_sequence::wifi_sequence(QObject* parent) : QObject(parent) {}

QProcess* wifi_sequence::startProcess(QObject* parent, const QString& program, const QStringList& arguments,
                                      const QByteArray& input, const Clock& clock)
{
    auto* process = new QProcess(parent);
    // A tool that never runs reports like one that ran and failed, so every
    // caller gets its one finished() and the road goes on as it would after
    // a failing command.
    auto notStarted = [process] {
        QMetaObject::invokeMethod(
            process, [process] { emit process->finished(127, QProcess::NormalExit); }, Qt::QueuedConnection);
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [notStarted](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            notStarted();
    });
    if (!platform::startTool(*process, program, arguments)) {
        notStarted();
        return process;
    }
    if (!input.isEmpty()) {
        process->write(input);
        process->closeWriteChannel();
        // A tool reading its commands may wait for ever (for a supplicant
        // that does not answer, say) where the same command on its command
        // line would have failed: it is stopped, and fails.
        armInputTimeout(process, clock, now(clock), kInputTimeoutMs);
    }
    return process;
}

void wifi_sequence::start()
{
    m_step = 0;
    m_polls = 0;
    m_failedCode = 0;
    m_broken = false;
    m_done = false;
    m_output.clear();
    wait(leadWaits, &wifi_sequence::runStep);
}

void wifi_sequence::wait(int units, void (wifi_sequence::*next)())
{
    if (units <= 0) {
        (this->*next)();
        return;
    }
    QTimer::singleShot(units * waitUnitMs, this, next);
}

void wifi_sequence::runStep()
{
    if (m_step >= steps.size()) {
        afterSteps();
        return;
    }
    const Step& step = steps[m_step];
    qDebug().noquote() << "arguments:" << step.program << wifi_text::loggable(step.arguments).join(' ')
                       << (step.input.isEmpty() ? "" : "<commands on standard input>");
    QProcess* process = startProcess(this, step.program, step.arguments, step.input, clock);
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &wifi_sequence::stepFinished);
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
            &QObject::deleteLater);
}

void wifi_sequence::stepFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (exitStatus == QProcess::CrashExit) {
        finish(exitCode, QProcess::CrashExit);
        return;
    }
    // In interactive mode the tool's exit code does not tell whether a
    // command was done: its reply does.
    if (exitCode == 0 && !steps[m_step].input.isEmpty()) {
        auto* process = qobject_cast<QProcess*>(sender());
        if (process && wifi_text::interactiveReplies(process->readAllStandardOutput()).contains("FAIL"))
            exitCode = 1;
    }
    ++m_step;
    if (exitCode != 0) {
        if (m_failedCode == 0)
            m_failedCode = exitCode;
        if (stopOnFailure) {
            m_broken = true;
            afterSteps();
            return;
        }
    }
    runStep();
}

void wifi_sequence::afterSteps()
{
    if (m_broken) {
        readState();
        return;
    }
    wait(tailWaits, &wifi_sequence::readState);
}

void wifi_sequence::readState()
{
    if (pollUntil.isEmpty()) {
        finish(stopOnFailure ? m_failedCode : 0, QProcess::NormalExit);
        return;
    }
    QProcess* process = startProcess(this, kWpaCli, {"-i", "wlan0", "status"});
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, process](int exitCode, QProcess::ExitStatus exitStatus) {
                m_state = wifi_text::wpaState(process->readAllStandardOutput());
                stateRead(exitCode, exitStatus);
            });
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
            &QObject::deleteLater);
}

void wifi_sequence::stateRead(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (exitStatus == QProcess::CrashExit) {
        finish(exitCode, QProcess::CrashExit);
        return;
    }
    // The state read's own exit code does not count: only what it printed.
    const bool reached = pollUntil.contains(m_state);
    // After a failed step the state is read once and not polled: the
    // counter of the loop was never set.
    if (reached || m_broken || m_polls >= maxPolls) {
        if (printState)
            m_output = m_state.toUtf8() + '\n';
        finish(reached || m_broken ? 0 : unreachedExitCode, QProcess::NormalExit);
        return;
    }
    ++m_polls;
    wait(1, &wifi_sequence::readState);
}

void wifi_sequence::finish(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (m_done)
        return;
    m_done = true;
    emit finished(exitCode, exitStatus);
}
