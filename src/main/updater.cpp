/*
 * Runs the self-update on a worker thread. startThread reads the battery level in the caller's
 * thread and starts run, which checks the conditions and then installs. checkUpdateCondition has
 * to come first, because it stores the m_imagePath that moveNewApp reads. Each replaced file is
 * written beside its target and renamed over it, so the target holds either the old file or the
 * complete new one.
 */
#include "updater.h"

#include "platform.h"
#include "sunxi_lradc.h"
#include "system_info.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace {

QString boardPath(const char* path)
{
    return platform::path(QLatin1String(path));
}

// Replaces `target` by `temporary` in one step (the two lie in one folder);
// false (and `temporary` removed) when that fails.
bool renameOver(const QString& temporary, const QString& target)
{
    // On POSIX, std::rename replaces an existing target in one step when both names are on one
    // file system; on failure the temporary would otherwise stay behind.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    QFile::remove(temporary);
    return false;
}

// Copies `source` to `target`: written beside under a temporary name, then
// renamed over it.
bool copyBeside(const QString& source, const QString& target, QFileDevice::Permissions permissions)
{
    const QString temporary = target + QStringLiteral(".new");
    // A temporary left by an earlier failed run is cleared first, because QFile::copy does not
    // write over an existing file.
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary))
        return false;
    QFile written(temporary);
    // The permissions go on the temporary so the target has them as soon as it is renamed in; the
    // file is opened here to be flushed before the rename.
    if (!written.setPermissions(permissions) || !written.open(QIODevice::ReadWrite)) {
        QFile::remove(temporary);
        return false;
    }
    const bool flushed = written.flush();
    written.close();
    return flushed && renameOver(temporary, target);
}

}  // namespace

Updater::Updater(QObject* parent, sunxi_lradc* battery) : QThread(parent), m_battery(battery) {}

Updater::~Updater()
{
    // Clearing the flag makes a run that has not begun its work end at once; wait then blocks
    // until the worker returns.
    m_isRunning = 0;
    wait();
}

bool Updater::isImageName(const QString& name)
{
    static const QRegularExpression image(QStringLiteral("^kv_[0-9]{3}\\.img$"));
    return image.match(name).hasMatch();
}

void Updater::startThread()
{
    if (isRunning()) {
        qDebug() << "Already task is running!!";
        return;
    }
    m_isRunning = 1;
    // Without a monitor the level keeps its last value, 3 at first, which passes the low-battery
    // check.
    if (m_battery)
        m_batteryLevel = m_battery->level;
    m_cmdQueue.clear();
    start(QThread::LowPriority);
}

void Updater::run()
{
    // A cleared flag, such as the one the destructor leaves, skips the update and only logs the
    // end.
    if (m_isRunning) {
        QMutexLocker lock(&m_mutex);
        qDebug() << "Updater: the update starts";
        emit sig_update_start();
        // The conditions come first, and the install runs only when all of them pass; after the
        // start signal each run emits either the success signal or one failure signal.
        if (checkUpdateCondition() != UPDATER_CONDITION_OK) {
            qDebug() << "UPDATER_RESULT_NG_CONDITION";
            emit sig_update_fail(UPDATER_FAIL_CONDITION);
        } else if (moveNewApp() != 0) {
            qDebug() << "UPDATER_RESULT_NG_MOVE_NEW_APP";
            emit sig_update_fail(UPDATER_FAIL_INSTALL);
        } else {
            qDebug() << "UPDATER_RESULT_OK"
                     << "reboot...";
            emit sig_update_success();
        }
    }
    qDebug() << "Updater: the thread ends";
    m_isRunning = 0;
}

int Updater::checkUpdateCondition()
{
    QFile usb(boardPath(kUsbStatePath));
    if (!usb.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "UPDATER_CONDITION_NG_ERROR";
        return UPDATER_CONDITION_NG_ERROR;
    }
    // Only the first character counts: "0" means unplugged; any other value, an empty read
    // included, is treated as connected.
    const QString state = QString::fromLatin1(usb.readLine(2)).left(1);
    usb.close();
    if (state != QLatin1String("0")) {
        qDebug() << "UPDATER_CONDITION_NG_USB_CONNECTED";
        return UPDATER_CONDITION_NG_USB_CONNECTED;
    }

    // The name filter's '?' takes any character: only digits make an image.
    const QDir storage(boardPath(kFirmwareDir));
    QString image;
    const QStringList names =
        storage.entryList({QStringLiteral("kv_???.img")}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    // The listing is unsorted, so with several images the one taken is whichever matches first.
    for (const QString& name : names) {
        if (isImageName(name)) {
            image = name;
            break;
        }
    }
    if (image.isEmpty()) {
        qDebug() << "UPDATER_CONDITION_NG_NO_FILE";
        return UPDATER_CONDITION_NG_NO_FILE;
    }
    // The version text with its dots removed, read as a number: "1.0.2" gives 102.
    m_currentVersion = QString::fromLatin1(systemInfo::kVersion).remove(QLatin1Char('.')).toInt();
    m_imagePath = QLatin1String(kFirmwareDir) + image;
    qDebug() << "path :" << m_imagePath;

    // Levels below 1 count as low; the image path is already stored when this check fails.
    if (m_batteryLevel < 1) {
        qDebug() << "UPDATER_CONDITION_NG_LOW_BAT";
        return UPDATER_CONDITION_NG_LOW_BAT;
    }
    qDebug() << "UPDATER_CONDITION_OK";
    return UPDATER_CONDITION_OK;
}

int Updater::moveNewApp()
{
    const QFileInfo image(platform::path(m_imagePath));
    // An empty canonical path means no file exists at that path any more.
    const QString source = image.canonicalFilePath();
    if (source.isEmpty() || !isImageName(image.fileName())) {
        qWarning() << "Updater: no image at" << m_imagePath;
        return -1;
    }
    // The first six characters of the image name: "kv_123.img" installs as "kv_123".
    m_newAppPath = QLatin1String(kInstallDir) + image.fileName().left(6);
    const QFileDevice::Permissions program =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
        QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!copyBeside(source, platform::entryPath(m_newAppPath), program)) {
        qWarning() << "Updater: the new program could not be written to" << m_newAppPath;
        return -1;
    }
    // The remembered camera networks are forgotten.
    const QFileDevice::Permissions config =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    if (!copyBeside(boardPath(kWifiConfDefault), platform::entryPath(QLatin1String(kWifiConf)), config)) {
        qWarning() << "Updater: the Wi-Fi configuration could not be reset from" << kWifiConfDefault;
        return -1;
    }
    QFile::remove(platform::entryPath(QLatin1String(kSsidAlive)));

    // The boot script starts the program the link names: it changes last,
    // in one step.
    const QString link = platform::entryPath(QLatin1String(kStartLink));
    const QString newLink = link + QStringLiteral(".new");
    QFile::remove(newLink);
    // A new symbolic link is made beside the old one and renamed over it, so the start link names
    // either the old program or the new one.
    if (!QFile::link(m_newAppPath, newLink) || !renameOver(newLink, link)) {
        qWarning() << "Updater: the link" << kStartLink << "could not be pointed at" << m_newAppPath;
        return -1;
    }
    qDebug() << "Updater:" << kStartLink << "->" << m_newAppPath;

    // A sync that does not report success ends the run before the image is removed.
    const platform::ToolResult sync = platform::runTool(QStringLiteral("/bin/sync"), {}, kSyncWaitMs);
    if (!sync.ok()) {
        qWarning() << "Updater: sync failed";
        return -1;
    }
    // Moved: the image leaves the storage only once the new program is in
    // place and on the disk; until then a failed run can be tried again.
    if (!QFile::remove(source))
        qWarning() << "Updater: the image stays on the storage:" << m_imagePath;
    qDebug() << "Updater: installed" << m_newAppPath;
    return 0;
}
