// Asynchronous runs of the Wi-Fi tools without a shell.
//
// wifi_sequence runs tool calls one after another, each on its own QProcess
// started through the platform layer, and can then poll the supplicant's
// state once per wait unit: the work of a line such as
//   sleep 1 && a && b; state=<read>; while <not reached>; do sleep 1; state=<read>; done; echo $state
// with the same order, waits and judgement, but with every argument handed
// over as it is, so no network name or key can turn into shell syntax.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class wifi_sequence : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;

    struct Step {
        QString program;
        QStringList arguments;
        // Commands for wpa_cli's interactive mode (wifi_text::interactiveInput),
        // written to the tool's standard input; empty: none, the tool
        // reads no input.  Such a step fails when a reply reads "FAIL".
        QByteArray input;
    };

    // How long a tool that reads commands from its standard input may take
    // before it is killed.
    static constexpr int kInputTimeoutMs = 3000;
    // Exit code of a tool killed after that time, as timeout(1) reports it.
    static constexpr int kTimedOutExitCode = 124;

    explicit wifi_sequence(QObject* parent);

    // Starts a tool on a new QProcess (child of parent) whose
    // finished(int, QProcess::ExitStatus) comes exactly once: a tool that is
    // refused, missing or cannot be started finishes with exit code 127, as
    // the shell reports a command it cannot run.  A non-empty input is
    // written to its standard input, which is then closed; a tool given
    // input that has not ended after kInputTimeoutMs is killed and finishes
    // with kTimedOutExitCode.
    // The time-out is due by `clock` (milliseconds of a steady clock; empty:
    // the process's own steady clock): a timer that runs out early by that
    // clock waits out the rest.
    static QProcess* startProcess(QObject* parent, const QString& program, const QStringList& arguments,
                                  const QByteArray& input = QByteArray(), const Clock& clock = Clock());
    // Milliseconds by `clock`, or by the process's own steady clock when
    // it is empty.
    static qint64 now(const Clock& clock);

    // Wait units before the first step ("sleep 1 && ...").
    int leadWaits = 0;
    QVector<Step> steps;
    // True: a failed step skips the steps after it, the tail wait and the
    // poll loop ("a && b"); the state is still read once.  False: failures
    // are ignored ("a; b").
    bool stopOnFailure = true;
    // Wait units after the steps when none failed ("... && sleep 1").
    int tailWaits = 0;
    // States that end the poll; empty: no state is read at all.
    QStringList pollUntil;
    // Further reads after the first one, one wait unit apart.
    int maxPolls = 0;
    // Exit code when the polls run out without reaching a state of pollUntil.
    int unreachedExitCode = 0;
    // The last state read (with a line end) becomes the output.
    bool printState = false;
    // Length of one wait unit (one second on the board).
    int waitUnitMs = 1000;
    // The clock the steps' input time-out is judged by (see startProcess).
    Clock clock;

    void start();

    QByteArray readAllStandardOutput() const { return m_output; }
    // Exit code of the first step that failed, 0 when none did.
    int failedStepCode() const { return m_failedCode; }

signals:
    // Exit code 0 or the code of the failing step (or unreachedExitCode); a
    // step that crashed ends the run at once with QProcess::CrashExit.
    void finished(int exitCode, QProcess::ExitStatus exitStatus);

private:
    void wait(int units, void (wifi_sequence::*next)());
    void runStep();
    void stepFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void afterSteps();
    void readState();
    void stateRead(int exitCode, QProcess::ExitStatus exitStatus);
    void finish(int exitCode, QProcess::ExitStatus exitStatus);

    int m_step = 0;
    int m_polls = 0;
    int m_failedCode = 0;
    bool m_broken = false;
    bool m_done = false;
    QString m_state;
    QByteArray m_output;
};
