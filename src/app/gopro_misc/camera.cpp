/*
 * Runs a command loop on its own thread that paces requests to a camera over one of two links,
 * chosen by the identified model. Screens append text commands to a queue guarded by a mutex. Each
 * runCycle takes at most one command or picks a status request from a fixed rotation, emits it to
 * a link and then pauses. While m_identified is 0, only identification requests and power commands
 * go out. Beyond that phase, requests go out only while the poll gate opened by startPolling is
 * set. The destructor ends the loop by setting m_stop and waking the pause.
 */
#include "camera.h"

#include "request_redact.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

namespace {

// Pacing of the loop, in milliseconds.  remote_ui_a paces its short cycles
// more slowly than remote_ui_b.
#if defined(OMBRA_VARIANT_A)
constexpr int kShortPauseMs = 300;
#else
constexpr int kShortPauseMs = 200;
#endif
// This pause follows each identification request, so a cycle with an empty queue waits twice.
constexpr int kIdentifyPauseMs = 500;
// The HERO4 link measures a command's time-out in this pace.
constexpr int kHero4PauseMs = commserver_hero4::kPollIntervalMs;
constexpr int kFullStatusPauseMs = 500;
// This is the poll timer's interval; its slot has an empty body, so only whether the timer is
// active matters.
constexpr int kPollGateMs = 300;
constexpr int kIdleTimerMs = 1000;
#if defined(OMBRA_VARIANT_A)
constexpr int kShowTimerMs = 60;
// How often a failed power request is sent again before the engine gives up.
constexpr int kPowerRetryLimit = 3;
#endif

}  // namespace

camera::camera(QObject* parent) : QThread(parent)
{
    for (int i = 0; i < TAP_INFO_COUNT; ++i) {
        m_camera_info[i].store(kNotReported, std::memory_order_relaxed);
        m_camera_info_prev[i] = kNotReported;
    }

    // The links are created in the constructing thread, so requests emitted from run() reach them
    // through queued connections and are handled in that thread.
    m_commserver = new OMBRA_HERO3_LINK(this);
    connect(this, &camera::requestprocessing, m_commserver, &OMBRA_HERO3_LINK::processhttpcomm);
    connect(m_commserver, &OMBRA_HERO3_LINK::readyreplydata, this, &camera::processreadydata);
#if !defined(OMBRA_VARIANT_A)
    connect(this, &camera::alive_packet, m_commserver, &OMBRA_HERO3_LINK::udp_process);
#endif

    m_commserver_hero4 = new commserver_hero4(this);
    connect(m_commserver_hero4, &commserver_hero4::jsonParser, this, &camera::jsonCamStatus);
    connect(this, &camera::requestprocessing_to_hero4, m_commserver_hero4,
            &commserver_hero4::processhttpcomm);
    connect(m_commserver_hero4, &commserver_hero4::hero4_status_power_off, this,
            &camera::hero4_status_power_off);
    connect(m_commserver_hero4, &commserver_hero4::hero4_status_power_on, this,
            &camera::hero4_status_power_on);
    connect(m_commserver_hero4, &commserver_hero4::hero4_looping_not_support, this,
            &camera::looping_setting_not_support);

    m_hero4streaming = new OMBRA_STREAM_CONTROL(this);
#if !defined(OMBRA_VARIANT_A)
    m_hero4_pairing = new hero4_pairing(this);
#endif

    connect(m_commserver, &OMBRA_HERO3_LINK::initcommunicate, this, &camera::processinitdata);
    connect(m_commserver, &OMBRA_HERO3_LINK::failcommunicate, this, &camera::processfaildata);
    connect(m_commserver, &OMBRA_HERO3_LINK::readyreplyheadbdate, this, &camera::clockConnected);
    connect(m_commserver_hero4, &commserver_hero4::readyreplyheadbdate, this, &camera::clockConnected);

    m_poll_timer = new QTimer(this);
    connect(m_poll_timer, &QTimer::timeout, this, &camera::idlecommand);
    m_idle_timer = new QTimer(this);
    connect(m_idle_timer, &QTimer::timeout, this, &camera::idleheadcommand);
    m_idle_timer->start(kIdleTimerMs);
#if defined(OMBRA_VARIANT_A)
    m_show_timer = new QTimer(this);
    connect(m_show_timer, &QTimer::timeout, this, &camera::slot_check_continuous);
    m_show_timer->setTimerType(Qt::PreciseTimer);
    m_show_timer->start(kShowTimerMs);
#endif
}

camera::~camera()
{
    {
        // m_stop is set under the mutex that pause waits with, so a pause cannot miss the wake
        // between its check and its wait.
        QMutexLocker lock(&m_stop_mutex);
        m_stop = true;
        m_stop_wake.wakeAll();
    }
    // The current cycle must finish before the links it emits to are deleted.
    wait();
    delete m_poll_timer;
#if defined(OMBRA_VARIANT_A)
    delete m_show_timer;
#endif
    delete m_idle_timer;
    delete m_commserver;
    delete m_commserver_hero4;
    delete m_hero4streaming;
#if !defined(OMBRA_VARIANT_A)
    delete m_hero4_pairing;
#endif
}

// ---- thread ----------------------------------------------------------------

void camera::setCommandThread()
{
    // A second call while the thread runs changes nothing, not even the queue.
    if (isRunning()) {
        qDebug() << "Already task is running!!";
        return;
    }
    clearQueue();
    start(QThread::LowPriority);
}

void camera::run()
{
    // m_cycles restarts at 0 on each start, so HEAD is first due on the eighth counted cycle.
    m_cycles = 0;
    while (!m_stop)
        runCycle();
}

bool camera::pause(int ms)
{
    // With m_pause set, the real wait is skipped; the result is false when that function returns
    // false or m_stop is set.
    if (m_pause)
        return m_pause(ms) && !m_stop;
    QMutexLocker lock(&m_stop_mutex);
    // The loop waits again after early wakes and ends at the deadline; ms 0 has expired at once.
    QDeadlineTimer deadline(ms);
    while (!m_stop && !deadline.hasExpired())
        m_stop_wake.wait(&m_stop_mutex, deadline);
    return !m_stop;
}

void camera::runCycle()
{
    QString cmd;

    if (m_identified == 0) {
        // Identification phase: every request goes to the HERO3 link, which
        // every model answers; a queued power command is let through.
        if (!takeFirst(&cmd)) {
            // CV goes out first, and IDLE1 follows only if m_stop did not end the pause.
            emit requestprocessing(getCommand(QStringLiteral("CV")));
            if (!pause(kIdentifyPauseMs))
                return;
            emit requestprocessing(getCommand(QStringLiteral("IDLE1")));
        } else if (cmd.contains(QLatin1String("POWER"))) {
            emit requestprocessing(getCommand(cmd));
        } else {
            emit requestprocessing(getCommand(QStringLiteral("IDLE1")));
        }
        pause(kIdentifyPauseMs);
        return;
    }

    if (!m_poll_gate) {
        pause(kShortPauseMs);
        return;
    }

    // HERO4 models send one command per cycle, IDLE1 when the queue is empty, paced by the link's
    // own poll interval.
    const bool hero4 = isHero4Family();
    if (hero4) {
        if (!takeFirst(&cmd))
            cmd = QStringLiteral("IDLE1");
        heroCommander(getCommand(cmd));
        ++m_cycles;
        pause(kHero4PauseMs);
        return;
    }

    if (takeFirst(&cmd)) {
        heroCommander(getCommand(cmd));
        ++m_cycles;
        pause(kShortPauseMs);
        return;
    }

    // With an empty queue, a powered camera and the toggle at 0, m_cycles 0 to 7 send IDLE1, INIT,
    // IDLE1, INIT, IDLE1, INIT, IDLE1, HEAD. Queued commands count too. Without power, HEAD and
    // INIT are skipped and the INIT slot only pauses.
    const bool powered = info(TAP_CAMERA_POWER) == 1;
    if ((m_cycles & 7) == 7 && powered) {
        heroCommander(getCommand(QStringLiteral("HEAD")));
        ++m_cycles;
        pause(kShortPauseMs);
    } else if (m_hero3_idle_toggle == 0) {
        heroCommander(getCommand(QStringLiteral("IDLE1")));
        m_hero3_idle_toggle = 1;
        ++m_cycles;
        pause(kShortPauseMs);
    } else {
        m_hero3_idle_toggle = 0;
        ++m_cycles;
        if (powered) {
            heroCommander(getCommand(QStringLiteral("INIT")));
            pause(kFullStatusPauseMs);
        } else {
            pause(kShortPauseMs);
        }
    }
}

void camera::heroCommander(QString request)
{
    if (isHero4Family()) {
        emit requestprocessing_to_hero4(request);
        return;
    }
#if !defined(OMBRA_VARIANT_A)
    // Outside variant A, an ALIVE request is not sent as built; the HERO3 link's UDP handler is
    // triggered instead.
    if (request.contains(QLatin1String("ALIVE"))) {
        emit alive_packet();
        return;
    }
#endif
    emit requestprocessing(request);
}

// ---- queue -----------------------------------------------------------------

void camera::setCmdQueueData(QString cmd)
{
    qDebug() << "camera::setCmdQueueData" << cmd;
    QMutexLocker lock(&m_cmd_mutex);
#if defined(OMBRA_VARIANT_A)
    // A power command from a screen starts a fresh round of retries.
    if (cmd.startsWith(QLatin1String("POWER")))
        m_power_retries = 0;
#endif
    m_cmd_queue.append(cmd);
}

void camera::enqueue(const QString& cmd)
{
    QMutexLocker lock(&m_cmd_mutex);
    m_cmd_queue.append(cmd);
}

bool camera::takeFirst(QString* cmd)
{
    QMutexLocker lock(&m_cmd_mutex);
    if (m_cmd_queue.isEmpty())
        return false;
    *cmd = m_cmd_queue.takeFirst();
    return true;
}

void camera::clearQueue()
{
    QMutexLocker lock(&m_cmd_mutex);
    m_cmd_queue.clear();
}

// ---- password --------------------------------------------------------------

void camera::setPassword(QString password)
{
    QMutexLocker lock(&m_password_mutex);
    m_password = password;
}

bool camera::isPasswordNull() const
{
    QMutexLocker lock(&m_password_mutex);
    return m_password.isEmpty();
}

// ---- polling control -------------------------------------------------------

void camera::timerStop()
{
    qDebug() << "camera::timerStop!!";
    clearQueue();
    m_web_date.last_min = 70;
    // The gate closes only if polling was running; the queue is cleared either way.
    if (m_poll_timer->isActive()) {
        qDebug() << "timerStop";
        m_poll_gate = false;
        m_poll_timer->stop();
    }
}

void camera::timerRestart(int mode)
{
    qDebug() << "camera::timerRestart!!";
    // In both modes this returns while polling runs, so mode 1 acts only after the poll timer has
    // stopped.
    if (m_poll_timer->isActive())
        return;
    if (mode != 1) {
        startPolling();
        return;
    }

    m_commserver->setServerAbort();
    m_commserver_hero4->setServerAbort();
    qDebug() << "timerRestart->INIT";
    {
        // Only a power command survives a re-identification: the camera may
        // have to be switched on before it can answer.
        QMutexLocker lock(&m_cmd_mutex);
        QString power;
        // Example: a queue of IDLE1, POWER,ON, HEAD, POWER,OFF keeps only POWER,ON; a queue
        // without a power command ends empty.
        while (!m_cmd_queue.isEmpty()) {
            const QString cmd = m_cmd_queue.takeFirst();
            if (cmd.contains(QLatin1String("POWER"))) {
                power = cmd;
                break;
            }
        }
        m_cmd_queue.clear();
        if (!power.isNull())
            m_cmd_queue.append(power);
    }
    resetTable(kResetMark);
    // With m_identified at 0, the following cycles take the identification branch again.
    m_identified = 0;
}

void camera::startPolling()
{
    if (m_poll_timer->isActive())
        return;
    qDebug() << "timerRestart->RESTART";
    m_poll_timer->start(kPollGateMs);
    m_poll_gate = true;
}

void camera::idlecommand() {}

void camera::idleheadcommand() {}

void camera::CheckResponse()
{
    qDebug() << "camera::CheckResponse";
}

// ---- live picture and power ------------------------------------------------

void camera::hero4_streaming_show()
{
    // HERO4 models stream through the stream control; outside variant A, HERO3+ models with
    // firmware major 2 or above get the PREVIEW request directly; all others queue PREVIEW for the
    // loop.
    if (isHero4Family()) {
        qDebug() << "hero4_streaming_show";
        m_stream_stopped = false;
        m_hero4streaming->startStreaming();
        return;
    }
#if !defined(OMBRA_VARIANT_A)
    if (isModel(models::kHero3PlusFamily) && m_fw_major >= 2) {
        m_hero4streaming->startStreaming2(getCommand(QStringLiteral("PREVIEW")));
        return;
    }
#endif
    setCmdQueueData(QStringLiteral("PREVIEW"));
}

void camera::hero4_streaming_stop()
{
    if (!isHero4Family())
        return;
    qDebug() << "hero4_streaming_stop";
    m_stream_stopped = true;
    m_hero4streaming->stopStreaming();
}

void camera::hero4_power_on()
{
    m_commserver_hero4->powerOn();
}

// ---- replies from the links ------------------------------------------------

void camera::processfaildata(QString url)
{
#if defined(OMBRA_VARIANT_A)
    if (isHero4Family() || !url.contains(QLatin1String("http://10.5.5.9/bacpac/PW?t")))
        return;
    // Send the failed power request again as it was: switching the camera
    // on after a failed power-off would undo what the user asked for.
    const int at = url.lastIndexOf(QLatin1String("&p=%"));
    // The two characters after the last "&p=%" pick the value: "01" queues POWER,ON, "00" queues
    // POWER,OFF, and any other ending is ignored.
    const QString code = at < 0 ? QString() : url.mid(at + 4);
    QString value;
    if (code == QLatin1String("01"))
        value = QStringLiteral("ON");
    else if (code == QLatin1String("00"))
        value = QStringLiteral("OFF");
    if (value.isEmpty())
        return;

    QMutexLocker lock(&m_cmd_mutex);
    // A different value starts its own count. With the limit of 3, the first three failures queue
    // a retry and the fourth logs "failed 4 times" without a retry. A power command passed to
    // setCmdQueueData resets the count.
    if (value != m_power_retry_value) {
        m_power_retry_value = value;
        m_power_retries = 0;
    }
    if (m_power_retries >= kPowerRetryLimit) {
        qWarning() << "camera: power" << value << "failed" << m_power_retries + 1 << "times; not retried";
        return;
    }
    ++m_power_retries;
    m_cmd_queue.append(QStringLiteral("POWER,") + value);
#else
    qDebug() << "camera::processfaildata" << redactRequest(url);
#endif
}

void camera::hero4_status_power_off()
{
    qDebug() << "Hero4 Power OFF!!!!!!!";
    m_camera_info[TAP_CAMERA_POWER] = 0;
    m_power_up = 0;
    emit sig_goto_powerdown();
}

void camera::hero4_status_power_on()
{
    qDebug() << "Hero4 Power Up!!!!!!!";
    m_camera_info[TAP_CAMERA_POWER] = 1;
    emit sig_goto_powerup();
#if !defined(OMBRA_VARIANT_A)
    emit sig_camera_data_ok();
#endif
}

void camera::looping_setting_not_support()
{
    emit sig_looping_setting_not_support();
}
