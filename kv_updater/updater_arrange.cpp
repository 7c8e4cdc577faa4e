// The boot-script arrangement: the edits that let the boot script of an
// older device start packages of the "t5" series, let the updater replace
// its own file, and roll a failed update back from /backup/backup.tar.
// Each edit is logged as applied, already in place, or not applicable.
#include "platform.h"
#include "update_command.h"
#include "updater.h"
#include "updater_private.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>

namespace {

const char* const kBootScript = "/root/launch/start2.sh";
const char* const kSameAsUpdaterKey = "kv_updater/kv_110_equals_updater";
const int kCopyMs = 60 * 1000;

// Put after "# Start!": reads and clears the result of the last update and
// restores the backup when that update did not end well.
const char* const kRollbackLines =
    "# Roll back a firmware update that did not end well (kv_updater)\n"
    "UPDATE_RESULT=$(sed -n 's/^update_state=//p' /root/.config/ombra-k/updater.conf)\n"
    "sed -i '/^update_state=/d' /root/.config/ombra-k/updater.conf\n"
    "if [ -n \"$UPDATE_RESULT\" ]; then\n"
    "\techo \"UPDATE_RESULT = $UPDATE_RESULT\"\n"
    "\tif [ \"$UPDATE_RESULT\" != \"ok\" ] && [ -f /backup/backup.tar ]; then\n"
    "\t\ttar -xpf /backup/backup.tar -C /\n"
    "\t\tsync\n"
    "\t\techo \"Rollback to previous firmware!!!\"\n"
    "\tfi\n"
    "fi\n";

}  // namespace

int Updater::prepareUpdate()
{
    plain(QStringLiteral("- ARRANGEMENT -"), 2);
    const QString scriptPath = QString::fromLatin1(kBootScript);
    QFile script(platform::path(scriptPath));
    const bool haveScript = script.open(QIODevice::ReadOnly);
    QString text = haveScript ? QString::fromUtf8(script.readAll()) : QString();
    script.close();
    const QString before = text;

    // One edit of the boot script's text: applied, already there, or without
    // its subject.
    auto edit = [&](const QString& what, const QRegularExpression& old, const QString& replacement,
                    const QRegularExpression& done) {
        if (haveScript && text.contains(old)) {
            text.replace(old, replacement);
            UPDATER_MARK(CMD_OK, what);
        } else if (haveScript && text.contains(done)) {
            UPDATER_MARK(CMD_ALREADY_APPLIED, what);
        } else {
            UPDATER_MARK(CMD_NA, what);
        }
    };
    const auto multiline = QRegularExpression::MultilineOption;
    edit(QStringLiteral("firmware image kv_???.img -> t5_???.bin"),
         QRegularExpression(QStringLiteral("kv_(\\d{3})\\.img")), QStringLiteral("t5_\\1.bin"),
         QRegularExpression(QStringLiteral("t5_\\d{3}\\.bin")));
    edit(QStringLiteral("find /mnt/disk1/ -maxdepth 1 -regex"),
         QRegularExpression(QStringLiteral("find /mnt/disk1/ -regex")),
         QStringLiteral("find /mnt/disk1/ -maxdepth 1 -regex"),
         QRegularExpression(QStringLiteral("find /mnt/disk1/ -maxdepth 1 -regex")));
    edit(QStringLiteral("start kv_updater from /tmp"),
         QRegularExpression(QStringLiteral("^([ \\t]*)/root/kv_updater([^\\n]*)&[ \\t]*$"), multiline),
         QStringLiteral("\\1cp /root/kv_updater /tmp/kv_updater\n\\1/tmp/kv_updater\\2&"),
         QRegularExpression(QStringLiteral("^[ \\t]*/tmp/kv_updater[^\\n]*&"), multiline));

    if (haveScript && text.contains(QLatin1String("UPDATE_RESULT"))) {
        UPDATER_MARK(CMD_ALREADY_APPLIED, QStringLiteral("rollback lines"));
    } else {
        const QRegularExpression start(QStringLiteral("^# Start!.*$"), multiline);
        const QRegularExpressionMatch found = start.match(text);
        if (haveScript && found.hasMatch()) {
            text.insert(found.capturedEnd(), '\n' + QString::fromLatin1(kRollbackLines).chopped(1));
            UPDATER_MARK(CMD_OK, QStringLiteral("rollback lines"));
        } else {
            UPDATER_MARK(CMD_NA, QStringLiteral("rollback lines"));
        }
    }

    if (text != before) {
        // The boot script is replaced whole or not at all, keeping its mode.
        QSaveFile out(script.fileName());
        const QFileDevice::Permissions mode = QFileInfo(script.fileName()).permissions();
        const bool written = out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) >= 0 &&
                             out.setPermissions(mode) && out.commit();
        UPDATER_MARK(written ? CMD_OK : CMD_NG, QStringLiteral("write ") + scriptPath);
    }

    // A newer updater delivered as /root/kv_110 replaces /root/kv_updater once.
    QSettings settings;
    const QString sameAs = QString::fromLatin1(kSameAsUpdaterKey);
    const QString newer = QStringLiteral("/root/kv_110");
    if (!QFileInfo::exists(platform::path(newer))) {
        UPDATER_MARK(CMD_NA, QStringLiteral("cp %1 /root/kv_updater").arg(newer));
    } else if (settings.value(sameAs).toBool()) {
        UPDATER_MARK(CMD_ALREADY_APPLIED, QStringLiteral("cp %1 /root/kv_updater").arg(newer));
    } else {
        update_command copy(QStringLiteral("cp"), kCopyMs);
        copy.arg(QStringLiteral("-p"))
            .arg(QStringLiteral("--"))
            .path(newer)
            .path(QStringLiteral("/root/kv_updater"));
        if (UPDATER_RUN(copy)) {
            settings.setValue(sameAs, true);
            settings.sync();
        }
    }

    const QString retired = QStringLiteral("/root/kv_101");
    if (!QFileInfo::exists(platform::path(retired))) {
        UPDATER_MARK(CMD_NA, QStringLiteral("rm ") + retired);
    } else {
        update_command remove(QStringLiteral("rm"), kCopyMs);
        remove.arg(QStringLiteral("-f")).arg(QStringLiteral("--")).path(retired);
        UPDATER_RUN(remove);
    }
    return UPDATE_ARRANGED;
}
