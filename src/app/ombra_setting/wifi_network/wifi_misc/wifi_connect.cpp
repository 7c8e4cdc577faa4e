// Joining, leaving and remembering networks: the connect road of remote_ui_a,
// and the steps remote_ui_b shares with it (remote_ui_b's own connect,
// disconnect and judgement are in wifi_connect_b.cpp).
#include "wifi.h"

#if defined(OMBRA_VARIANT_A) || defined(OMBRA_VARIANT_B)

#include "platform.h"
#include "wifi_internal.h"
#include "wifi_sequence.h"
#include "wifi_text.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

using wifi_internal::kWpaCli;

namespace {

const char* const kBackupPath = "/etc/wpa_supplicant/wpa_supplicant.backup";
const char* const kSsidAlive = "/root/ssid_alive";
const char* const kWifiModule = "/lib/modules/3.0.8/esp8089.ko";

// The disconnection polls the state once a second until DISCONNECTED, but
// not for ever: as many polls as the connect road allows.
constexpr int kDisconnectPolls = 10;

QStringList onWlan0(const QStringList& arguments)
{
    return QStringList{"-i", "wlan0"} + arguments;
}

wifi_sequence::Step wpaStep(const QStringList& arguments)
{
    return {kWpaCli, onWlan0(arguments), QByteArray()};
}

// How long the supplicant is given to hand out a new network id.
constexpr int kAddNetworkWaitMs = 3000;

// Runs a tool to its end and returns its standard output; one that has not
// ended once `limitMs` have passed by `clock` (wifi_sequence::now) is killed
// (what it wrote before still counts).  Waits in short slices so the limit
// is judged by that clock.  Blocks the calling thread.
QByteArray runForOutput(const QString& program, const QStringList& arguments, int limitMs,
                        const wifi_sequence::Clock& clock)
{
    constexpr int kSliceMs = 50;
    QProcess process;
    const qint64 from = wifi_sequence::now(clock);
    if (!platform::startTool(process, program, arguments) || !process.waitForStarted(limitMs))
        return QByteArray();
    process.closeWriteChannel();
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(kSliceMs)) {
        if (wifi_sequence::now(clock) - from >= limitMs) {
            process.kill();
            process.waitForFinished(1000);
            break;
        }
    }
    return process.readAllStandardOutput();
}

// Setting a key: every process may read a command line, so the key goes to
// wpa_cli's standard input, which it reads its commands from when started
// without one.
QByteArray pskInput(int id, const QString& key)
{
    return wifi_text::interactiveInput(
        {{"set_network", QString::number(id), "psk", wifi_text::pskArgument(key)}});
}

// The configuration holds every key: readable by its owner only, whatever
// mode the supplicant gave it when it saved.
void restrictToOwner(const QString& boardPath)
{
    const QString file = platform::path(boardPath);
    if (QFileInfo::exists(file))
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Writes all of data to fd; false on any error.
bool writeAll(int fd, const QByteArray& data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace

// ---- the connect road ------------------------------------------------------

int wifi::refusedJoin(const QString& ssid, const QString* key, int nameCode, int keyCode)
{
    int code = 0;
    if (!wifi_text::isValidSsid(ssid)) {
        WIFI_LOG << "network name refused (" << ssid.toUtf8().size() << " bytes, 1 to 32 taken): \""
                 << wifi_text::printable(ssid) << '"';
        code = nameCode;
    } else if (key && !wifi_text::isValidKey(*key)) {
        // The key itself never goes to the log.
        WIFI_LOG << "key refused for \"" << wifi_text::printable(ssid)
                 << "\": it takes 8 to 63 printable characters or 64 hexadecimal digits";
        code = keyCode;
    }
    if (code != 0) {
        QMetaObject::invokeMethod(
            this, [this, code] { emit wifiConnectFAIL(code); }, Qt::QueuedConnection);
    }
    return code;
}

#if defined(OMBRA_VARIANT_A)
int wifi::connectWifi(int waitSec)
{
    // A name or key the supplicant cannot take ends the attempt before any
    // tool runs.  A key it cannot take counts as a refused key.
    const bool isNew = wifi_text::isValidSsid(m_ssid) && !isSsidInConf(m_ssid);
    if (refusedJoin(m_ssid, isNew ? &m_password : nullptr, 100, 11)) {
        m_newSsid = isNew;
        m_wpaId = -1;  // nothing was added that a later clean-up could remove
        m_connectSsid = m_ssid;
        return -1;
    }
    moveOn();
    if (isNew) {
        WIFI_LOG << "new ssid...";
        m_newSsid = true;
        m_wpaId = makeWpaId();
        m_connectSsid = m_ssid;
        m_connectPassword = m_password;
    } else {
        WIFI_LOG << "known ssid...";
        m_newSsid = false;
        m_wpaId = getWpaId(m_ssid);
        m_connectSsid = m_ssid;
    }
    m_connectWaitSec = waitSec;
    resetWifi();
    return -1;
}

int wifi::resetWifi()
{
    auto* sequence = new wifi_sequence(this);
    sequence->waitUnitMs = m_waitUnitMs;
    sequence->clock = m_clock;
    sequence->steps = {{"rmmod", {"esp8089"}, {}}, {"insmod", {platform::path(kWifiModule)}, {}}};
    sequence->tailWaits = 1;
    connect(sequence, SIGNAL(finished(int, QProcess::ExitStatus)), this,
            SLOT(resetWifiResult(int, QProcess::ExitStatus)));
    connect(sequence, SIGNAL(finished(int, QProcess::ExitStatus)), sequence, SLOT(deleteLater()));
    sequence->start();
    return 0;
}

int wifi::resetWifiResult(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (exitStatus == QProcess::CrashExit) {
        WIFI_LOG << "CrashExit...";
        return -1;
    }
    if (exitCode != 0) {
        WIFI_LOG << "Can not reset wifi device!!!";
        return 1;
    }
    WIFI_LOG << "WiFi reset success!";
    doConnect(m_connectWaitSec);
    return 0;
}
#endif

int wifi::doConnect(int waitSec)
{
    WIFI_LOG << "connect with ssid... \"" << wifi_text::printable(m_connectSsid) << '"';
    if (m_newSsid && refusedJoin(m_connectSsid, &m_connectPassword, 100, 11))
        return 100;
    if (m_wpaId < 0) {
        // Without a network id of its own the attempt would configure some
        // other network: end it here.
        const int code = m_newSsid ? 102 : 100;
        WIFI_LOG << "no network id for \"" << wifi_text::printable(m_connectSsid) << "\"";
        QMetaObject::invokeMethod(
            this, [this, code] { emit wifiConnectFAIL(code); }, Qt::QueuedConnection);
        return code;
    }
    const QString id = QString::number(m_wpaId);
    auto* sequence = new wifi_sequence(this);
    sequence->waitUnitMs = m_waitUnitMs;
    sequence->clock = m_clock;
    sequence->leadWaits = 1;
    if (m_newSsid) {
        // Plain names and passphrases go in double quotes; any other name
        // in the supplicant's hexadecimal form, a raw key as its digits.
        sequence->steps = {
            wpaStep({"set_network", id, "ssid", wifi_text::ssidArgument(m_connectSsid)}),
            wpaStep({"set_network", id, "key_mgmt", "WPA-PSK"}),
            wpaStep({"set_network", id, "proto", "RSN"}),
            wpaStep({"set_network", id, "pairwise", "CCMP"}),
            {kWpaCli, onWlan0({}), pskInput(m_wpaId, m_connectPassword)},
        };
    }
    sequence->steps += QVector<wifi_sequence::Step>{
        wpaStep({"select_network", id}),
        wpaStep({"enable_network", id}),
        wpaStep({"reassociate"}),
    };
    sequence->stopOnFailure = true;
    sequence->pollUntil = QStringList{"COMPLETED", "4WAY_HANDSHAKE"};
    sequence->maxPolls = waitSec;
    sequence->printState = true;
    connect(sequence, SIGNAL(finished(int, QProcess::ExitStatus)), this,
            SLOT(getResultDoConnnect(int, QProcess::ExitStatus)));
    connect(sequence, SIGNAL(finished(int, QProcess::ExitStatus)), sequence, SLOT(deleteLater()));
    sequence->start();
    return 0;
}

int wifi::getResultDoConnnect(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (exitStatus == QProcess::CrashExit) {
        WIFI_LOG << "CrashExit...";
        emit wifiConnectFAIL(300);
        return 300;
    }
    if (exitCode != 0) {
        WIFI_LOG << "WPA_NG by series of command";
        emit wifiConnectFAIL(100);
        return 100;
    }
#if defined(OMBRA_VARIANT_B)
    // remote_ui_b joins a pairing network (the camera's default name) but
    // never remembers, marks or forgets it, and saves nothing after a join
    // that did not come up.
    const QString chosen = m_selectNetwork ? m_selectNetwork->m_ssid : QString();
    const bool remember = !camera_network::isDefaultNamed(chosen);
    const bool saveAfterFailure = false;
#else
    const bool remember = true;
    const bool saveAfterFailure = true;
#endif
    const QString state = wifi_text::outputLines(wifi_internal::outputOf(sender())).value(0);
    if (state == "COMPLETED") {
        WIFI_LOG << "result OK : \"" << state << '"';
#if defined(OMBRA_VARIANT_B)
        WIFI_LOG << "m_selectNetwork->m_camWifi_ssid ::\"" << chosen << '"';
        if (remember) {
            touchSsidAlive();
            saveWpaInfoToConf();
        }
#else
        saveWpaInfoToConf();
        touchSsidAlive();
#endif
        leaseIP(5);
        return 1;
    }
    if (state == "4WAY_HANDSHAKE") {
        // Taken as a refused key: the network is forgotten, remembered or not
        // (a pairing network of remote_ui_b was never remembered).
        WIFI_LOG << "result NG : " << state;
        if (remember) {
            WIFI_LOG << "removeWpaId : " << m_wpaId;
            removeWpaId(m_wpaId);
            saveWpaInfoToConf();
            removeSsidAlive();
        }
        emit wifiConnectFAIL(11);
        return 11;
    }
    int code = 30;
    if (state == "SCANNING")
        code = 12;
    else if (state == "DISCONNECTED")
        code = 13;
    if (code == 30)
        WIFI_LOG << "result ERROR : " << wifi_text::printable(state);
    else
        WIFI_LOG << "result NG : " << state;
    // A new entry goes again.
    if (m_newSsid) {
        WIFI_LOG << "new SSID, removeWpaId : " << m_wpaId;
        removeWpaId(m_wpaId);
    }
    if (saveAfterFailure)
        saveWpaInfoToConf();
    emit wifiConnectFAIL(code);
    return code;
}

// ---- address -----------------------------------------------------------------

void wifi::leaseIP(int tries)
{
    releaseIP();
    WIFI_LOG << "udhcpc...";
    wifi_internal::startAsync(this, "udhcpc", {"-i", "wlan0", "-T", "1", "-t", QString::number(tries), "-n"},
                              SLOT(finishToStdoutUdhcpc(int, QProcess::ExitStatus)));
}

int wifi::finishToStdoutUdhcpc(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (exitStatus == QProcess::CrashExit) {
        WIFI_LOG << "CrashExit...";
        emit wifiConnectFAIL(300);
        return 300;
    }
    if (exitCode == 0) {
        WIFI_LOG << "Ombra player is ready to communicate to camera!!!";
        WIFI_LOG << "WPA_OK";
        emit wifiConnectOK();
        return 0;
    }
    WIFI_LOG << "WPA_NG_UDHCPC";
    emit wifiConnectFAIL(110);
    return 110;
}

int wifi::releaseIP()
{
    WIFI_LOG << "release ip instantly...";
    platform::runTool("killall", {"-SIGUSR2", "udhcpc"}, 3000);
    WIFI_LOG << "release ip instantly...";
    platform::runTool("killall", {"-9", "udhcpc"}, 3000);
    return 0;
}

// ---- disconnection -----------------------------------------------------------

#if defined(OMBRA_VARIANT_A)
int wifi::disconnectWifi()
{
    moveOn();
    releaseIP();
    auto* sequence = new wifi_sequence(this);
    sequence->waitUnitMs = m_waitUnitMs;
    sequence->clock = m_clock;
    sequence->steps = {wpaStep({"disconnect"})};
    sequence->stopOnFailure = false;
    sequence->pollUntil = QStringList{"DISCONNECTED"};
    sequence->maxPolls = kDisconnectPolls;
    sequence->unreachedExitCode = 1;
    connect(sequence, SIGNAL(finished(int, QProcess::ExitStatus)), this,
            SLOT(disconnectWifiResult(int, QProcess::ExitStatus)));
    connect(sequence, SIGNAL(finished(int, QProcess::ExitStatus)), sequence, SLOT(deleteLater()));
    sequence->start();
    return 0;
}

int wifi::disconnectWifiResult(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (exitStatus == QProcess::CrashExit) {
        WIFI_LOG << "CrashExit...";
        return -1;
    }
    if (exitCode != 0) {
        WIFI_LOG << "WiFi disconnection not confirmed";
        return 1;
    }
    WIFI_LOG << "WiFi disconnection success!";
    if (m_wifiStatus >= 0) {
        m_wifiStatus = -1;
        emit onChangeWifiStatus(99);
    }
    return 0;
}
#endif

// ---- configuration and marker ------------------------------------------------

int wifi::saveWpaInfoToConf()
{
    WIFI_LOG << "save wpa info to wpa_supplicant.conf...";
    platform::runTool(kWpaCli, onWlan0({"save"}), 3000);
    restrictToOwner(m_confPath);
    WIFI_LOG << "/bin/sync...";
    platform::runTool("/bin/sync", {}, 3000);
    copyConfToBackup();
    WIFI_LOG << "/bin/sync...";
    platform::runTool("/bin/sync", {}, 3000);
    return 0;
}

bool wifi::copyConfToBackup()
{
    QFile conf(platform::path(m_confPath));
    if (!conf.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = conf.readAll();
    // The first copy is kept: an existing backup (or anything planted in its
    // place) is never replaced.
    const QByteArray backup = platform::nativeEntryPath(kBackupPath);
    const int fd = ::open(backup.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, data);
    ::close(fd);
    if (!ok)
        ::unlink(backup.constData());  // a half copy must not become the kept one
    return ok;
}

bool wifi::createMarker()
{
    const int fd = ::open(platform::nativeEntryPath(kSsidAlive).constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    ::futimens(fd, nullptr);
    ::close(fd);
    return true;
}

int wifi::touchSsidAlive()
{
    WIFI_LOG << "touch /root/ssid_alive...";
    createMarker();
    return 0;
}

int wifi::removeSsidAlive()
{
    WIFI_LOG << "rm /root/ssid_alive...";
    ::unlink(platform::nativeEntryPath(kSsidAlive).constData());
    return 0;
}

// ---- network ids -------------------------------------------------------------

int wifi::makeWpaId()
{
    WIFI_LOG << "make network id...";
    const QByteArray out = runForOutput(kWpaCli, onWlan0({"add_network"}), kAddNetworkWaitMs, m_clock);
    bool ok = false;
    const int id = wifi_text::outputLines(out).value(0).trimmed().toInt(&ok);
    return ok && id >= 0 ? id : -1;
}

int wifi::getWpaId(const QString& ssid)
{
    WIFI_LOG << "get network id from given SSID...";
    const platform::ToolResult result = platform::runTool(kWpaCli, onWlan0({"list"}), 3000);
    return wifi_text::networkId(result.out, ssid);
}

int wifi::removeWpaId(int id)
{
    WIFI_LOG << "remove network id... " << id;
    if (id < 0)
        return 0;  // nothing was added
    platform::runTool(kWpaCli, onWlan0({"remove", QString::number(id)}), 3000);
    return 0;
}

#if defined(OMBRA_VARIANT_A)
int wifi::removeIdNew()
{
    return removeWpaId(m_wpaId);
}

bool wifi::isSsidInConf(const QString& ssid)
{
    QString text;
    if (!readConf(&text)) {
        WIFI_LOG << "can not open \"" << m_confPath << '"';
        return false;
    }
    return wifi_text::confHasNetwork(wifi_text::parseConf(text), ssid);
}

bool wifi::isNewSsid2(const QString& ssid)
{
    const bool isNew = !isSsidInConf(ssid);
    WIFI_LOG << (isNew ? "new ssid..." : "known ssid...");
    return isNew;
}

void wifi::setSsidStateNewOrKnown(const QString& ssid)
{
    m_newSsid = !isSsidInConf(ssid);
    WIFI_LOG << (m_newSsid ? "set ssid state as new ssid..." : "set ssid state as known ssid...");
}
#endif

// ---- the step-by-step setup --------------------------------------------------

#if defined(OMBRA_VARIANT_A)
void wifi::setWifiAP()
{
    if (refusedJoin(m_ssid, &m_password, 103, 107))
        return;
    moveOn();
    WIFI_LOG << "remove all";
    startChainStep({"remove", "all"}, SLOT(finishToStdoutRemoveAll(int, QProcess::ExitStatus)));
}

void wifi::startChainStep(const QStringList& arguments, const char* slot, const QByteArray& input)
{
    WIFI_LOG << "arguments:" << wifi_text::loggable(arguments).join(' ')
             << (input.isEmpty() ? "" : "<commands on standard input>");
    wifi_internal::startAsync(this, kWpaCli, arguments, slot, input);
}

int wifi::chainFailed(int exitCode, QProcess::ExitStatus exitStatus, int code, const char* text)
{
    if (exitStatus == QProcess::CrashExit) {
        WIFI_LOG << "CrashExit...";
        emit wifiConnectFAIL(300);
        return 300;
    }
    if (exitCode != 0) {
        WIFI_LOG << text;
        emit wifiConnectFAIL(code);
        return code;
    }
    return 0;
}

QString wifi::chainReply() const
{
    // The first line names the interface; the second is the reply.
    const QString reply = wifi_text::outputLines(wifi_internal::outputOf(sender())).value(1);
    WIFI_LOG << "result : \"" << wifi_text::printable(reply) << '"';
    return reply;
}

int wifi::finishToStdoutRemoveAll(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (const int failed = chainFailed(exitCode, exitStatus, 101, "WPA_NG_REMOVE_ALL"))
        return failed;
    chainReply();
    startChainStep({"add_network"}, SLOT(finishToStdoutAddNetwork(int, QProcess::ExitStatus)));
    return 200;
}

int wifi::finishToStdoutAddNetwork(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (const int failed = chainFailed(exitCode, exitStatus, 102, "WPA_NG_ADD_NETWORK"))
        return failed;
    bool ok = false;
    const int id = chainReply().trimmed().toInt(&ok);
    if (!ok || id < 0) {
        // No id of its own: going on would overwrite another network.
        WIFI_LOG << "WPA_NG_ADD_NETWORK";
        emit wifiConnectFAIL(102);
        return 102;
    }
    m_wpaId = id;
    startChainStep({"set_network", QString::number(m_wpaId), "ssid", wifi_text::ssidArgument(m_ssid)},
                   SLOT(finishToStdoutSetNetworkSSID(int, QProcess::ExitStatus)));
    return 200;
}

int wifi::finishToStdoutSetNetworkSSID(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (const int failed = chainFailed(exitCode, exitStatus, 103, "WPA_NG_SET_NETWORK_SSID"))
        return failed;
    chainReply();
    startChainStep({"set_network", QString::number(m_wpaId), "key_mgmt", "WPA-PSK"},
                   SLOT(finishToStdoutSetNetworkKeyMgmt(int, QProcess::ExitStatus)));
    return 200;
}

int wifi::finishToStdoutSetNetworkKeyMgmt(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (const int failed = chainFailed(exitCode, exitStatus, 104, "WPA_NG_SET_NETWORK_KEYMGMT"))
        return failed;
    chainReply();
    startChainStep({"set_network", QString::number(m_wpaId), "proto", "RSN"},
                   SLOT(finishToStdoutSetNetworkProto(int, QProcess::ExitStatus)));
    return 200;
}

int wifi::finishToStdoutSetNetworkProto(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (const int failed = chainFailed(exitCode, exitStatus, 105, "WPA_NG_SET_NETWORK_PROTO"))
        return failed;
    chainReply();
    startChainStep({"set_network", QString::number(m_wpaId), "pairwise", "CCMP"},
                   SLOT(finishToStdoutSetNetworkPairwise(int, QProcess::ExitStatus)));
    return 200;
}

int wifi::finishToStdoutSetNetworkPairwise(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (const int failed = chainFailed(exitCode, exitStatus, 106, "WPA_NG_SET_NETWORK_PAIRWISE"))
        return failed;
    chainReply();
    startChainStep({}, SLOT(finishToStdoutSetNetworkPsk(int, QProcess::ExitStatus)),
                   pskInput(m_wpaId, m_password));
    return 200;
}

int wifi::finishToStdoutSetNetworkPsk(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (const int failed = chainFailed(exitCode, exitStatus, 107, "WPA_NG_SET_NETWORK_PSK"))
        return failed;
    // The command went in interactive mode: its reply is one of the replies
    // among what the tool printed (never the key, should the tool echo it).
    const QString reply = wifi_text::interactiveReplies(wifi_internal::outputOf(sender())).value(0);
    WIFI_LOG << "result : \"" << reply << '"';
    if (reply.contains("FAIL")) {
        WIFI_LOG << "FAIL!. Stopping adding network process";
        emit wifiConnectFAIL(107);
        return 107;
    }
    startChainStep({"enable_network", QString::number(m_wpaId)},
                   SLOT(finishToStdoutEnableNetwork(int, QProcess::ExitStatus)));
    return 200;
}

int wifi::finishToStdoutEnableNetwork(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (const int failed = chainFailed(exitCode, exitStatus, 108, "WPA_NG_ENABLE_NETWORK"))
        return failed;
    chainReply();
    startChainStep({"save"}, SLOT(finishToStdoutSave(int, QProcess::ExitStatus)));
    return 200;
}

int wifi::finishToStdoutSave(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (const int failed = chainFailed(exitCode, exitStatus, 109, "WPA_NG_SAVE"))
        return failed;
    chainReply();
    restrictToOwner(m_confPath);
    if (!createMarker()) {
        WIFI_LOG << "fail: touch " << kSsidAlive;
        emit wifiConnectFAIL(109);
        return 109;
    }
    if (!platform::runTool("/bin/sync", {}, -1).ok()) {
        WIFI_LOG << "fail: /bin/sync";
        emit wifiConnectFAIL(109);
        return 109;
    }
    const bool killed = platform::runTool("killall", {"udhcpc"}, -1).ok();
    WIFI_LOG << (killed ? "success:" : "fail:") << " killall udhcpc";
    WIFI_LOG << "udhcpc...";
    wifi_internal::startAsync(this, "udhcpc", {"-i", "wlan0", "-T", "1", "-t", "15", "-n"},
                              SLOT(finishToStdoutUdhcpc(int, QProcess::ExitStatus)));
    return 200;
}

#endif  // remote_ui_a's step-by-step setup

#endif
