// The update run and its conditions.
#include "updater.h"

#include "battery_gate.h"
#include "package_rules.h"
#include "platform.h"
#include "root_files.h"
#include "sunxi_lradc.h"
#include "update_command.h"
#include "updater_private.h"
#include "updater_timing.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QTextStream>

#include <fcntl.h>
#include <unistd.h>

const char* const Updater::kStateKey = "kv_updater/update_state";
const char* const Updater::kOldFirmwareKey = "kv_updater/old_fw";
const char* const Updater::kPassPhraseKey = "kv_updater/log_passphrase";
const char* const Updater::kDefaultPassPhrase = "wotkenq7mpzd";

namespace {

const char* const kRevision = "77";
const char* const kRunningLink = "/root/start";
const int kSyncMs = 30000;

// The target of /root/start as a board path: the link's own text when it is
// absolute, resolved against /root when it is relative; empty when there is
// no link.
QString runningFirmwareLink()
{
    char target[4096];
    const ssize_t n = ::readlink(platform::nativeEntryPath(QString::fromLatin1(kRunningLink)).constData(),
                                 target, sizeof target - 1);
    if (n <= 0)
        return QString();
    const QString text = QFile::decodeName(QByteArray(target, int(n)));
    return text.startsWith('/') ? text : QDir::cleanPath(QStringLiteral("/root/") + text);
}

}  // namespace

updater_timing& updaterTiming()
{
    static updater_timing timing;
    return timing;
}

Updater::Updater(QObject* parent) : QThread(parent)
{
    // The battery monitor belongs to the parent; the gate watches it from
    // the parent's thread.
    sunxi_lradc* monitor = parent ? parent->findChild<sunxi_lradc*>() : nullptr;
    m_battery = new battery_gate(monitor, this);
    // The message buffer exists from the start, so that a run whose log file
    // cannot be opened still reports on the console.
    m_msgStream = new QTextStream(&m_msg, QIODevice::ReadWrite);
}

Updater::~Updater()
{
    qDebug() << "~Updater()";
    m_running = false;
    {
        QMutexLocker lock(&m_delayLock);
        m_ending = true;
        m_delayEnd.wakeAll();
    }
    exit(0);
    qDebug() << "exit()";
    wait();
    qDebug() << "wait()";
    if (m_logFile)
        m_logFile->close();
    delete m_logStream;
    m_logStream = nullptr;
    delete m_logFile;
    m_logFile = nullptr;
    delete m_msgStream;
    m_msgStream = nullptr;
}

void Updater::startThread()
{
    m_running = true;
    qDebug() << "Updater::startThread()...";
    if (isRunning()) {
        qDebug() << "Already task is running!!";
        return;
    }
    start(QThread::LowPriority);
}

int Updater::stopThread()
{
    qDebug() << "Updater::stopThread()...";
    m_running = false;
    return 0;
}

QString Updater::packageDir() const
{
    return QStringLiteral("/tmp/") + package_rules::packagePrefix(m_packageName, m_runningVersion) + '/';
}

QString Updater::updatesDir() const
{
    return packageDir() + QStringLiteral("updates");
}

int Updater::commandCap() const
{
    return updaterTiming().command_timeout_cap_ms;
}

int Updater::capped(int timeoutMs) const
{
    return commandCap() > 0 ? qMin(commandCap(), timeoutMs) : timeoutMs;
}

bool Updater::writeSettings(const QList<QPair<QString, QString>>& values)
{
    // The settings file is never written through a link (the link is
    // replaced by the file), nor out of a temporary root.
    if (root_files::ownFile(QSettings().fileName()).isEmpty()) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Can't write the settings : ") + root_files::settingsFile());
        return false;
    }
    QSettings settings;
    for (const auto& value : values)
        settings.setValue(value.first, value.second);
    settings.sync();
    // The boot script reads the file at its next start, perhaps after a
    // power loss: the file and its folder's entry must be on the disk, not
    // only in the cache.
    const QFileInfo file(settings.fileName());
    for (const QString& path : {file.absoluteFilePath(), file.absolutePath()}) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    return settings.status() == QSettings::NoError;
}

void Updater::run()
{
    if (m_running) {
        emit sig_update_init();
        if (!startDelay()) {
            m_running = false;
            return;  // the program is being ended before the update began
        }
        emit sig_update_start();

        if (createLog() != 0)
            m_fileOutput = OUTPUT_NONE;
        consoleOnly(QStringLiteral("start firmware update..."));
        plain(QStringLiteral("***** OMBRA USER FIRMWARE UPDATE LOG *****"), 1);
        consoleOnly(QStringLiteral("- SVN code revision : ") + kRevision);

        const int check = checkUpdateCondition();
        emit sig_update_real();
        if (check == UPDATE_CONDITION_OK) {
            const int result = updateApp();
            if (result == UPDATE_APP_DONE) {
                writeSettings({{kOldFirmwareKey, m_runningFirmwarePath}, {kStateKey, QStringLiteral("ok")}});
                consoleOnly(QStringLiteral("UPDATE SUCCESS! reboot..."), 1);
                emit sig_update_success();
            } else {
                if (!m_firmwareTouched)
                    plain(QStringLiteral("The firmware was not changed."), 1);
                recordFailure();
                plain(QStringLiteral("UPDATE FAIL! UPDATE_MOVE_NEW_APP_NG"), 1);
                debugMsgSaveLog();
                emit sig_update_fail(result);
            }
        } else {
            recordFailure();
            plain(QStringLiteral("UPDATE FAIL! UPDATE_CONDITION_NG"), 1);
            debugMsgSaveLog();
            emit sig_update_fail(check);
        }
    }
    m_running = false;
}

void Updater::recordFailure()
{
    // The boot script restores /backup/backup.tar at its next start when the
    // state is not "ok".  Before the firmware began to change, the archive
    // there is the one of the update before (unless this run made its own):
    // restoring it would put the firmware before the running one back.  It
    // is set aside, so that the rollback finds nothing to restore.
    if (!m_firmwareTouched) {
        // Nor is the tree this run unpacked kept: the package directory is
        // left as the run found it.
        if (m_updatesMade) {
            const bool removed = QDir(platform::path(updatesDir())).removeRecursively();
            UPDATER_MARK(removed ? CMD_OK : CMD_NG, QStringLiteral("rm -rf ") + updatesDir());
            m_updatesMade = !removed;
        }
        const QString backup = QStringLiteral("/backup/backup.tar");
        const QString file = platform::entryPath(backup);
        if (!m_backupMade && root_files::kindOf(file) != root_files::Kind::Missing &&
            !root_files::leadsOutOfRoot(file, false)) {
            const QString aside = backup + QStringLiteral(".old");
            QFile::remove(platform::entryPath(aside));
            const bool moved = QFile::rename(platform::entryPath(backup), platform::entryPath(aside));
            UPDATER_MARK(moved ? CMD_OK : CMD_NG,
                         QStringLiteral("mv %1 %2 (the backup of the firmware before the running one)")
                             .arg(backup, aside));
        }
    }
    writeSettings({{kStateKey, QStringLiteral("ng")}});
}

bool Updater::startDelay()
{
    QMutexLocker lock(&m_delayLock);
    QDeadlineTimer deadline(updaterTiming().start_delay_ms);
    while (!m_ending && !deadline.hasExpired())
        m_delayEnd.wait(&m_delayLock, deadline);
    return !m_ending;
}

int Updater::checkUpdateCondition()
{
    m_runningFirmwarePath = runningFirmwareLink();
    const int running = package_rules::versionOfPath(m_runningFirmwarePath);
    m_runningVersion = running;

    plain(QStringLiteral("- UPDATE CONDITION -"), 2);
    plain(QStringLiteral("Current FW path : ") + m_runningFirmwarePath);
    plain(QStringLiteral("Current FW ver. : ") + QString::number(running));
    plain(QStringLiteral(">>> Checking usb connection..."), 1);

    QFile usb(platform::path(m_usbStateFile));
    if (!usb.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Can't open usb connection..."));
        return UPDATE_CONDITION_NG_ERROR;
    }
    UPDATER_MARK(CMD_OK, QStringLiteral("Open usb connection..."));
    const QString line = QTextStream(&usb).readLine(2);
    usb.close();
    if (!line.startsWith('0')) {
        UPDATER_MARK(CMD_NG, QStringLiteral("USB is connected..."));
        return UPDATE_CONDITION_NG_USB_CONNECTED;
    }
    UPDATER_MARK(CMD_OK, QStringLiteral("USB didn't connected... Going to update."));

    // The level the monitor fixes from its readings; until it has fixed one
    // (or when it cannot read), its starting value 3.  Only a low level or
    // an empty battery refuses.
    const int level = m_battery->waitLevel(updaterTiming().battery_wait_ms);
    if (level == battery_gate::kUnknown) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Battery level unknown: no battery monitor."));
        return UPDATE_CONDITION_NG__BAT;
    }
    if (level < 1) {
        UPDATER_MARK(CMD_NG, QStringLiteral("Low battery. Battery level : %1(minimum >= 1").arg(level));
        return UPDATE_CONDITION_NG__BAT;
    }
    UPDATER_MARK(CMD_OK, QStringLiteral("Battery level : %1(minimum >= 1)").arg(level));

    const QDir folder(platform::path(m_fwFolder), package_rules::packagePattern(running),
                      QDir::Name | QDir::IgnoreCase, QDir::Files | QDir::NoSymLinks);
    QStringList packages;
    for (const QString& name : folder.entryList()) {
        if (package_rules::isPackageName(name, running))
            packages << name;
    }
    if (packages.isEmpty()) {
        UPDATER_MARK(CMD_NG, QStringLiteral("No update firmware file..."));
        return UPDATE_CONDITION_NG_NO_FILE;
    }
    UPDATER_MARK(CMD_OK, QStringLiteral("Update firmware file exists..."));
    for (const QString& name : packages)
        qDebug().noquote() << name << package_rules::packageVersion(name, running);

    const QString name = packages.first();
    const int version = package_rules::packageVersion(name, running);
    m_packageVersion = version;
    if (version < running) {
        UPDATER_MARK(
            CMD_NG,
            QStringLiteral("Low firmware version... Current : %1, New : %2").arg(running).arg(version));
        message() << "Delete the file : " << m_fwFolder << name;
        if (!QFile::remove(platform::entryPath(m_fwFolder + name))) {
            message() << " File deletion error!";
            UPDATER_MARK(CMD_NG, QString());
        }
        return UPDATE_CONDITION_NG_LOW_VERSION;
    }
    UPDATER_MARK(
        CMD_OK,
        QStringLiteral("Bigger firmware version... Current : %1, New : %2").arg(running).arg(version));
    m_strPathNewFWinDisk1 = m_fwFolder + name;
    m_packageName = name;
    UPDATER_MARK(CMD_OK,
                 QStringLiteral("New firmware path : %1, name : %2").arg(m_strPathNewFWinDisk1, name));
    UPDATER_MARK(CMD_OK, QStringLiteral("UPDATE_CONDITION_OK!"));
    return UPDATE_CONDITION_OK;
}

int Updater::setUpdateFlag()
{
    const QString flag = QStringLiteral("/root/kv_is_updating");
    QFile file(platform::path(flag));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        qDebug() << "File open failed";
        return -1;
    }
    qDebug().noquote() << "update flag :" << flag;
    return UPDATE_FLAG_SET;
}

int Updater::deleteUpdateFW()
{
    QFile usb(platform::path(m_usbStateFile));
    if (!usb.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "deleteUpdateFW : UPDATE_CONDITION_NG_ERROR";
        return UPDATE_CONDITION_NG_ERROR;
    }
    const QString line = QTextStream(&usb).readLine(2);
    usb.close();
    if (!line.startsWith('0')) {
        qDebug() << "deleteUpdateFW : UPDATE_CONDITION_NG_USB_CONNECTED";
        return UPDATE_CONDITION_NG_USB_CONNECTED;
    }
    if (m_battery->waitLevel(updaterTiming().battery_wait_ms) < 1) {
        qDebug() << "deleteUpdateFW : UPDATE_CONDITION_NG__BAT";
        return UPDATE_CONDITION_NG__BAT;
    }
    const QDir folder(platform::path(m_fwFolder), QStringLiteral("kv_*.img"), QDir::Name | QDir::IgnoreCase,
                      QDir::Files | QDir::NoSymLinks);
    const QStringList images = folder.entryList();
    if (images.isEmpty()) {
        qDebug() << "UPDATE_CONDITION_NG_NO_FILE";
        return UPDATE_CONDITION_NG_NO_FILE;
    }
    for (const QString& name : images) {
        if (!QFile::remove(folder.filePath(name)))
            qDebug().noquote() << "file deletion error!" << m_fwFolder + name;
    }
    platform::runTool(QStringLiteral("sync"), {}, kSyncMs);
    return 0;
}
