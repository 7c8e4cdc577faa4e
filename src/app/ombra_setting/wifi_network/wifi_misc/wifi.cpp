/*
 * Runs wpa_cli, iwconfig and shell scripts as child processes for the remote's Wi-Fi and turns
 * their output into state and signals in the finished slots. Timers drive the repeated work. The
 * scan timer runs the scan script, whose camera-network rows fill m_apInfo before finishedScanAP.
 * In the non-tester builds, the check timer polls wpa_cli status to judge the link and write the
 * heartbeat counter, and the level timer reads link quality through iwconfig. Stored keys are
 * looked up by reading the wpa_supplicant configuration file, and every asynchronous process
 * object is deleted once it has finished.
 */
#include "wifi.h"

#include "platform.h"
#include "wifi_internal.h"
#include "wifi_sequence.h"
#include "wifi_text.h"

#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using wifi_internal::kWpaCli;

namespace wifi_internal {

// The finished signal goes first to the owner's slot and then to deleteLater; connected in that
// order, the slot can still read the output through sender() before the object is queued for
// deletion.
void startAsync(QObject* owner, const QString& program, const QStringList& arguments, const char* slot,
                const QByteArray& input)
{
    QProcess* process = wifi_sequence::startProcess(owner, program, arguments, input);
    QObject::connect(process, SIGNAL(finished(int, QProcess::ExitStatus)), owner, slot);
    QObject::connect(process, SIGNAL(finished(int, QProcess::ExitStatus)), process, SLOT(deleteLater()));
}

// When the platform resolves the script to an allowed program at its own path, the script runs as
// an argument of sh; otherwise its name is started directly.
void startScript(QObject* owner, const QString& script, const char* slot)
{
    const platform::Tool tool = platform::resolveTool(script, {});
    if (tool.allowed && tool.program == platform::path(script))
        startAsync(owner, "sh", {tool.program}, slot);
    else
        startAsync(owner, script, {}, slot);
}

// A sender that is neither kind, or a null one, gives empty output, which the parsers read as no
// lines.
QByteArray outputOf(QObject* sender)
{
    if (auto* process = qobject_cast<QProcess*>(sender))
        return process->readAllStandardOutput();
    if (auto* sequence = qobject_cast<wifi_sequence*>(sender))
        return sequence->readAllStandardOutput();
    return QByteArray();
}

}  // namespace wifi_internal

namespace {

const char* const kScanScript = "/root/scripts/scan_ap.sh";

#if defined(OMBRA_VARIANT_TESTER)

const QStringList& cameraPrefixes()
{
    // The factory test does not accept the sixth prefix.
    static const QStringList prefixes = {"D4:D9:19", "D8:96:85", "F4:DD:9E", "D6:D9:19", "DA:96:85"};
    return prefixes;
}

// Maps a raw value to 0 to 5: zero or less gives 0, 13 gives 1, 14 gives 2, 69 gives 5, and 70 and
// above stay at 5.
int scanLevel(int value)
{
    if (value <= 0)
        return 0;
    return value < 70 ? value / 14 + 1 : 5;
}

#else

const char* const kMacScript = "/root/scripts/get_mac.sh";
// Heartbeat file rewritten by writeHeartbeat after every status that arrives.
const char* const kAliveFile = "/tmp/kv_alive";

#if defined(OMBRA_VARIANT_A)
// Consecutive association checks without "COMPLETED" before the link counts as lost.
constexpr int kMaxCheckMiss = 8;
#else
// Other builds count the link as lost after five misses.
constexpr int kMaxCheckMiss = 5;
#endif

const QStringList& cameraPrefixes()
{
    static const QStringList prefixes = {"D4:D9:19", "D8:96:85", "F4:DD:9E",
                                         "D6:D9:19", "DA:96:85", "F6:DD:9E"};
    return prefixes;
}

// Variant A only divides, with no cap: 70 gives 5 and 98 gives 7; other builds use the same
// mapping as the iwconfig level.
int scanLevel(int value)
{
#if defined(OMBRA_VARIANT_A)
    return value / 14;
#else
    return wifi_text::linkLevel(value);
#endif
}

// Counter written to the heartbeat file; shared by every manager of the program.
quint32 globalTick = 0;

#endif

}  // namespace

#if defined(OMBRA_VARIANT_TESTER)

// ---- kv_tester -----------------------------------------------------------

wifi::wifi(QObject* parent) : QObject(parent), m_scanTimer(new QTimer(this))
{
    connect(m_scanTimer, &QTimer::timeout, this, &wifi::getWifiScan);
}

wifi::~wifi()
{
    delete m_scanTimer;
}

void wifi::startGetWifiScan()
{
    // Restarts the countdown also while the timer runs.
    m_scanTimer->start(3000);
}

// The slot index follows the test number, not the order of discovery: "ombrak-test-3" fills
// m_apInfo[3]. Slots not matched keep their earlier values, and m_apNum is not touched here.
void wifi::finishToStdoutResult(int, QProcess::ExitStatus)
{
    const QStringList lines = wifi_text::outputLines(wifi_internal::outputOf(sender()));
    WIFI_LOG << '"' << wifi_text::printable(lines.value(0)) << '"';
    for (int l = 1; l < lines.size(); ++l) {
        const wifi_text::ScanLine scan = wifi_text::splitScanLine(lines[l]);
        if (scan.bssid.isEmpty() || !wifi_text::hasPrefix(scan.bssid, cameraPrefixes()))
            continue;
        for (int n = 0; n < kApCount; ++n) {
            if (scan.ssid != QString("ombrak-test-%1").arg(n))
                continue;
            wifi_info_parser(n, 0, scan.bssid);
            wifi_info_parser(n, 4, scan.ssid);
            wifi_info_parser(n, 2, scan.signal);
            // The flags field is never parsed here; 2 is the value field 3 gives for a WPA2-only
            // network.
            m_apInfo[n].flags = 2;
        }
    }
    emit finishedScanAP();
}

#else

// ---- remote_ui_a and remote_ui_b -----------------------------------------

wifi::wifi(QObject* parent)
    : QObject(parent),
      m_scanTimer(new QTimer(this)),
      m_checkTimer(new QTimer(this)),
      m_levelTimer(new QTimer(this)),
      m_confPath("/etc/wpa_supplicant/wpa_supplicant.conf")
{
    connect(m_scanTimer, &QTimer::timeout, this, &wifi::getWifiScan);
    connect(m_checkTimer, &QTimer::timeout, this, &wifi::onCheckAP);
    connect(m_levelTimer, &QTimer::timeout, this, &wifi::get_wifi_level);

    // The heartbeat lives in /tmp, where anyone may plant a file: never
    // follow a link there, and never block on or write into something that
    // is not a plain file.
    const int fd = ::open(platform::nativeEntryPath(kAliveFile).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    // O_TRUNC empties the file at start. The descriptor passes to QFile with AutoCloseHandle, so
    // closing m_aliveFile closes it; when fstat, the type check or the open fails, it is closed
    // here instead.
    if (fd >= 0) {
        struct stat info;
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
            !m_aliveFile.open(fd, QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered,
                              QFileDevice::AutoCloseHandle)) {
            ::close(fd);
        }
    }
    // Without the file, writeHeartbeat skips the writes but still counts.
    if (!m_aliveFile.isOpen())
        WIFI_LOG << "can not open " << kAliveFile;
}

wifi::~wifi()
{
    delete m_scanTimer;
    delete m_checkTimer;
    delete m_levelTimer;
    m_aliveFile.close();
}

// Unlike the tester build, a running timer keeps its countdown.
void wifi::startGetWifiScan()
{
    if (!m_scanTimer->isActive())
        m_scanTimer->start(4000);
}

void wifi::StartAPCheck()
{
    if (!m_checkTimer->isActive())
        m_checkTimer->start(1000);
}

void wifi::StopAPCheck()
{
    m_checkTimer->stop();
    moveOn();
}

void wifi::startGetWifiLevel()
{
    if (!m_levelTimer->isActive())
        m_levelTimer->start(3000);
}

void wifi::stopGetWifiLevel()
{
    m_levelTimer->stop();
}

// After a scan command ends, fetches the results through wpa_cli and feeds them to the same parser
// the scan script uses.
void wifi::finishToStdoutScan(int, QProcess::ExitStatus)
{
    wifi_internal::startAsync(this, kWpaCli, {"scan_results"},
                              SLOT(finishToStdoutResult(int, QProcess::ExitStatus)));
}

void wifi::finishToStdoutResult(int, QProcess::ExitStatus)
{
    const QByteArray output = wifi_internal::outputOf(sender());
#if defined(OMBRA_VARIANT_A)
    // The network list asked to stop scanning: this result ends the scan
    // and is not used.
    if (m_stopScanRequest && !m_stopScanDone) {
        WIFI_LOG << "skip function !!!";
        // Only the first result after a stop request is dropped; later ones are parsed as usual.
        m_stopScanDone = true;
        m_scanTimer->stop();
        emit sig_stopGetWifiScan();
        return;
    }
#endif
    const QStringList lines = wifi_text::outputLines(output);
#if defined(OMBRA_VARIANT_A)
    // The script's output starts with two empty lines; anything else is not
    // a scan result.
    if (!lines.value(0).isEmpty() || !lines.value(1).isEmpty())
        return;
    const int first = 2;
#else
    const int first = 1;  // the first line is a heading, whatever it holds
#endif
    // Slots fill in the order the rows come, so entries at or above m_apNum hold stale data from
    // earlier scans.
    int count = 0;
    for (int l = first; l < lines.size(); ++l) {
        const wifi_text::ScanLine scan = wifi_text::splitScanLine(lines[l]);
        if (scan.bssid.isEmpty() || !wifi_text::hasPrefix(scan.bssid, cameraPrefixes()))
            continue;
        // Checked before filling, so exactly kApCount slots are filled and the next camera row
        // logs and ends the loop.
        if (count == kApCount) {
            WIFI_LOG << "more than " << kApCount << " camera networks, the rest is left out";
            break;
        }
        wifi_info_parser(count, 0, scan.bssid);
        wifi_info_parser(count, 4, scan.ssid);
        wifi_info_parser(count, 2, scan.signal);
        m_apInfo[count].flags = 2;
        ++count;
    }
    m_apNum = count;
    emit finishedScanAP();
}

void wifi::onCheckAP()
{
    // One check at a time: a tick while the one before still runs (or its
    // killed tool is still waited for) starts none.
    if (m_checkProcess)
        return;
    auto* process = new QProcess(this);
    // A tool that cannot be started counts as a check that gave nothing, and the next tick tries
    // again.
    if (!platform::startTool(*process, kWpaCli, {"status"})) {
        delete process;
        checkGaveNothing();
        return;
    }
    // It gets no input: one that reads it ends at once.
    process->closeWriteChannel();
    // While set, later ticks return at once; it is cleared only by releaseCheck or the timeout
    // below.
    m_checkProcess = process;
    const quint64 epoch = m_linkEpoch;
    // Connected before the report, so release runs first; since it only queues deletion, the
    // report can still read the output.
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, process] { releaseCheck(process); });
    // Kept as a handle so the failure and timeout paths can cut it off and stop a late finished
    // from being judged.
    const QMetaObject::Connection report = connect(
        process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, [this, process, epoch] {
            const QByteArray output = process->readAllStandardOutput();
            // Begun before the manager moved on, it tells nothing of now.
            if (epoch != m_linkEpoch) {
#if defined(OMBRA_VARIANT_A)
                WIFI_LOG << "status of an earlier link dropped";
#endif
                return;
            }
            judgeStatus(output);
        });
    // Only a failure to start is handled here: then finished never comes, so this path has to
    // release the check itself.
    connect(process, &QProcess::errorOccurred, this, [this, process, report](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        disconnect(report);
        releaseCheck(process);
        checkGaveNothing();
    });
    // The tool has the wait to start, and the wait again once started.
    auto* wait = new QTimer(process);
    wait->setSingleShot(true);
    connect(process, &QProcess::started, wait, [wait] { wait->start(); });
    // start() on the started signal reuses this interval: with m_checkWaitMs at 2000, the tool
    // gets up to 2000 ms to start and then 2000 ms more to end.
    wait->start(m_checkWaitMs);
    // The release connection stays, so the killed tool still clears m_checkProcess and is deleted
    // when it ends.
    connect(wait, &QTimer::timeout, this, [this, process, report] {
        if (process->state() == QProcess::NotRunning)
            return;
        disconnect(report);
        process->kill();
        checkGaveNothing();
        // The killed tool is waited for, never longer than this, before the
        // next check may begin; its object goes when it has ended.
        QTimer::singleShot(kKilledCheckWaitMs, process, [this, process] {
            // With the process as context, this never runs once the process is gone.
            if (m_checkProcess == process)
                m_checkProcess = nullptr;
        });
    });
}

// Compares first: a killed tool ending after the timeout already freed the slot must not clear the
// newer check that took it.
void wifi::releaseCheck(QProcess* process)
{
    if (m_checkProcess == process)
        m_checkProcess = nullptr;
    process->deleteLater();
}

void wifi::checkGaveNothing()
{
    // No other change, and no heartbeat for this check.
#if defined(OMBRA_VARIANT_A)
    WIFI_LOG << "isok=" << false;
#endif
}

// Only judged output changes the state, but the heartbeat is written for any status that arrived.
void wifi::judgeStatus(const QByteArray& output)
{
    const wifi_text::StatusCheck check = wifi_text::statusCheck(output);
    if (check.judged) {
        m_currentBssid = check.bssid;
        m_currentSsid = check.ssid;
        emit current_network_info(m_currentBssid, m_currentSsid);

        int state = m_wifiStatus;
        if (check.stateLine.contains("COMPLETED")) {
            m_checkMiss = 0;
            // The state becomes the position of COMPLETED in the line: if it starts at position 10
            // the state is 10, and a line starting with COMPLETED gives 0, which is not above 0
            // below.
            state = check.stateLine.indexOf("COMPLETED");
        } else {
#if defined(OMBRA_VARIANT_A)
            WIFI_LOG << "status:" << wifi_text::printable(check.stateLine) << " cnt:" << m_checkMiss;
#endif
            // Until the limit the state stays what it was; capped, the count cannot grow further.
            // With five allowed, the fifth miss in a row gives -1.
            ++m_checkMiss;
            if (m_checkMiss >= kMaxCheckMiss) {
                m_checkMiss = kMaxCheckMiss;
                state = -1;
            }
        }
        if (state != m_wifiStatus) {
            m_wifiStatus = state;
            emit onChangeWifiStatus(99);
            // Only the very first state change ever looks at m_camPowerDown.
            if (m_firstStatusChange) {
                m_firstStatusChange = false;
                if (state > 0 && m_camPowerDown == 1)
                    emit camPowerDown_WifiConnected();
            }
        }
    }
    writeHeartbeat();
}

void wifi::writeHeartbeat()
{
    // The number only grows, so rewriting it at offset 0 always leaves a
    // whole number in the file.
    if (m_aliveFile.isOpen() && m_aliveFile.seek(0))
        m_aliveFile.write(QByteArray::number(globalTick));
    // Counts even when the file is not open; the counter is shared by every manager.
    ++globalTick;
}

void wifi::get_wifi_level()
{
    wifi_internal::startAsync(this, "iwconfig", {"wlan0"},
                              SLOT(finish_get_wifi_level(int, QProcess::ExitStatus)));
}

void wifi::finish_get_wifi_level(int, QProcess::ExitStatus)
{
    // Missing or non-numeric quality reads as 0 and goes to the same level mapping.
    const int quality = wifi_text::toIntOrZero(wifi_text::qualityField(wifi_internal::outputOf(sender())));
    m_wifiLevel = wifi_text::linkLevel(quality);
    emit set_wifi_level(m_wifiLevel);
}

void wifi::getMacAddrress()
{
    wifi_internal::startScript(this, kMacScript, SLOT(finishToStdoutMac(int, QProcess::ExitStatus)));
}

void wifi::finishToStdoutMac(int, QProcess::ExitStatus)
{
    // The first output line; empty when the script printed nothing.
    m_wifiMac = wifi_text::outputLines(wifi_internal::outputOf(sender())).value(0);
    emit get_WifiMac();
}

void wifi::get_network_list()
{
#if defined(OMBRA_VARIANT_A)
    WIFI_LOG << "get_network_list";
#endif
    wifi_internal::startAsync(this, kWpaCli, {"list"},
                              SLOT(finish_get_network_list(int, QProcess::ExitStatus)));
}

void wifi::finish_get_network_list(int, QProcess::ExitStatus)
{
    const QStringList lines = wifi_text::outputLines(wifi_internal::outputOf(sender()));
#if defined(OMBRA_VARIANT_A)
    WIFI_LOG << "finish_get_network_list";
    for (const QString& line : lines) {
        if (!line.contains("CURRENT"))
            continue;
        // Rows are tab-separated; a network name may hold blanks.
        emit network_list_result(1, line.split('\t').value(1));
        return;
    }
    emit network_list_result(0, QString(""));
#else
    // Two heading lines; any third line means a network is in use.
    emit network_list_result(lines.size() >= 3 ? 1 : 0);
#endif
}

// On failure, false is returned and *text is left as it was.
bool wifi::readConf(QString* text) const
{
    QFile file(platform::path(m_confPath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // All of it: a stray NUL byte must not end the text early.
    const QByteArray data = file.readAll();
    *text = QString::fromUtf8(data.constData(), data.size());
    return true;
}

// Blocks for up to 3000 ms on wpa_cli. Returns empty when no SSID is reported, the configuration
// cannot be read or it has no key for that SSID.
QString wifi::getCurrentSSID_PW()
{
    const platform::ToolResult result = platform::runTool(kWpaCli, {"status"}, 3000);
    const QString ssid = wifi_text::statusSsid(result.out);
    WIFI_LOG << "getCurrentSSID_PW " << result.out.size();
    if (ssid.isEmpty())
        return QString();
    WIFI_LOG << "wifi ssid => \"" << wifi_text::printable(ssid) << "\", id => " << 0;
    QString text;
    if (!readConf(&text))
        return QString();
    return wifi_text::confPassphrase(wifi_text::parseConf(text), ssid);
}

QString wifi::getPasswordBySsid(const QString& ssid)
{
    WIFI_LOG << "get psk password from given SSID... \"" << wifi_text::printable(ssid) << '"';
    QString text;
    QString password;
    if (readConf(&text))
        password = wifi_text::confPassphrase(wifi_text::parseConf(text), ssid);
    // The key itself never goes to the log.
    WIFI_LOG << "password:" << (password.isEmpty() ? "\"\"" : "<hidden>");
    return password;
}

// Also stores the looked-up key in m_connectPassword. Any empty result, including an unreadable
// configuration, marks the network as new.
bool wifi::isNewSsid(const QString& ssid)
{
    m_connectPassword = getPasswordBySsid(ssid);
    if (m_connectPassword.isEmpty()) {
        WIFI_LOG << "new ssid...";
        m_newSsid = true;
        return true;
    }
    WIFI_LOG << "known ssid...";
    m_newSsid = false;
    return false;
}

#endif

// ---- every variant ---------------------------------------------------------

void wifi::stopGetWifiScan()
{
    // A scan process already started still delivers its result.
    m_scanTimer->stop();
}

// Out-of-range indices give null, which wifi_info_parser relies on to ignore them.
wifi_info_s* wifi::getApInfo(int i)
{
    return i >= 0 && i < kApCount ? &m_apInfo[i] : nullptr;
}

void wifi::getWifiScan()
{
    wifi_internal::startScript(this, kScanScript, SLOT(finishToStdoutResult(int, QProcess::ExitStatus)));
}

// Field 0 is the BSSID, 1 the frequency, 2 the level through scanLevel, 3 the flags and 4 the
// SSID; other numbers are ignored.
void wifi::wifi_info_parser(int i, int field, const QString& value)
{
    wifi_info_s* entry = getApInfo(i);
    if (!entry)
        return;
    switch (field) {
        case 0:
            entry->bssid = value;
            break;
        case 1:
            entry->frequency = wifi_text::toIntOrZero(value);
            break;
        case 2:
            entry->level = scanLevel(wifi_text::toIntOrZero(value));
            break;
        case 3:
            // "WPA-PSK" alone gives 1, "WPA2-PSK" alone gives 2, both give 3, neither gives 0.
            entry->flags = (value.contains("WPA-") ? 1 : 0) + (value.contains("WPA2-") ? 2 : 0);
            break;
        case 4:
            entry->ssid = value;
            break;
        default:
            break;
    }
}
