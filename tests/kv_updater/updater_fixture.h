// A throw-away device for the updater's tests: a temporary sysroot with the
// board files the updater reads, a battery monitor with a fixed level,
// firmware packages made on the spot, and the tools.
//
// Whole-run tests use the real tar, md5sum, openssl and cp.  Two nets lie
// under them besides the platform layer: every file-changing tool of the
// tools folder is wrapped in sysroot_guard, which refuses any absolute path
// outside the sysroot, and a test program run as root drops to an
// unprivileged user before it does anything (dropRootOrExit).  mke2fs,
// mount, kill, killall, reboot, poweroff, rmmod, sync and the CPU speed
// script stay recording fakes.
#pragma once

#include "test_root.h"

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QScopedPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class QObject;
class sunxi_lradc;

namespace updater_test {

// When the program runs as root, starts it again as the user "nobody"
// (setpriv, no new privileges) and never returns; a program that cannot
// drop its privileges ends with status 1 instead of running as root.
void dropRootOrExit(int argc, char** argv);

// The real tools whole-run tests may use and the recording fakes.
QStringList realTools();
QStringList fakeTools();

class Board {
public:
    // running: the version /root/start names (0: no link).
    explicit Board(bool realTools, int running = 105);
    ~Board();

    TestRoot& root() { return *m_root; }
    const TestRoot& root() const { return *m_root; }
    QString path(const QString& boardPath) const { return m_root->path(boardPath); }
    bool write(const QString& boardPath, const QByteArray& data, int mode = 0644) const;
    QByteArray read(const QString& boardPath) const { return m_root->readFile(boardPath); }
    bool exists(const QString& boardPath) const;
    bool link(const QString& boardPath, const QString& target) const;

    // The USB line ('0' unplugged) and the battery converter's reading.
    void setUsb(const QByteArray& line) const;
    void setBatteryReading(int mean) const;
    // A battery monitor, child of parent, whose level is already fixed at
    // `level` (0 to 3) as 50 equal readings fix it.
    sunxi_lradc* fixedBattery(QObject* parent, int level) const;

    // updater.conf as key=value lines of its [kv_updater] group.
    QString setting(const QString& key) const;
    bool hasSetting(const QString& key) const;

    // Calls of the tools folder (fakes and guarded real tools), in order.
    QList<QStringList> calls() const { return m_root->toolCalls(); }
    QStringList callNames() const;

    // Replaces a tool so that its n-th call records the file "reached" in the
    // tools folder and then waits until its caller is gone.
    void stallAt(const QString& tool, int call) const;
    // sysroot_guard's copy that the guarded tools start.
    QString guardScript() const;
    QString reachedMarker() const;
    // Replaces one of the real tools so that its n-th call is recorded,
    // writes `errorOutput` on its error output and fails (exit 1); its
    // other calls run it as before, behind sysroot_guard.
    void failAt(const QString& tool, int call, const QByteArray& errorOutput) const;

    // Gives the board file systems of its own (platform::fileSystemOf): one
    // line each, "<board folder> <free bytes> <block size> <rw|ro>", for as
    // long as the board lives.
    void setFileSystems(const QStringList& lines) const;

    // A file tree below the sysroot, for comparing before and after:
    // relative path -> "kind mode content-or-target".
    QMap<QString, QString> snapshot(const QStringList& boardFolders) const;

    // Runs the boot script's rollback lines against the sysroot: when
    // update_state is present and not "ok" and /backup/backup.tar exists,
    // the backup is unpacked over the root.  Returns what it printed.
    QByteArray runRollback() const;

    // Deciphers /mnt/disk1/log_update with the pass phrase.
    QByteArray decipheredLog(const QByteArray& passPhrase = "wotkenq7mpzd") const;

private:
    void addGuarded(const QString& tool) const;
    // The command line that runs a tool behind sysroot_guard, recording
    // the call.
    QString guardCommand(const QString& tool) const;
    // Replaces a tool by one that counts its calls: the n-th is recorded,
    // runs the shell lines `atCall` and fails; the others run `otherwise`.
    void replaceCounting(const QString& tool, int call, const QString& atCall,
                         const QString& otherwise) const;
    QString settingValue(const QString& key, bool* found) const;

    QScopedPointer<TestRoot> m_root;
};

// A firmware package unpacked below /tmp as the boot script leaves it, with
// its package file (and its "t5+_" twin) on the user storage.
class Package {
public:
    struct Member {
        QString path;  // relative to the root: "root/kv_107"
        QByteArray content;
        int mode = 0644;
        QString link;  // symbolic link target when not empty
        bool folder = false;
    };

    Package(Board& board, const QString& fileName = QStringLiteral("t5_107.bin"));

    void file(const QString& path, const QByteArray& content, int mode = 0644);
    void symlink(const QString& path, const QString& target);
    void folder(const QString& path);

    QStringList remove, add, run;
    bool twin = true;
    bool lists = true;  // write the three lists
    // Replaces the archive made from the members (a crafted one).
    QByteArray archive;

    // Writes the package directory, the checksum list and the package file.
    bool build();

    QString dir() const;  // board path "/tmp/t5_107/"
    QString fileName() const { return m_name; }
    Board& board() const { return m_board; }

private:
    Board& m_board;
    QString m_name;
    QList<Member> m_members;
};

// A small ustar writer for archives the real tar would not make.
class TarWriter {
public:
    void file(const QString& name, const QByteArray& content, int mode = 0644);
    void folder(const QString& name);
    void symlink(const QString& name, const QString& target);
    void hardlink(const QString& name, const QString& target);
    void raw(const QString& name, char type, const QString& link = QString());
    // A header of any type followed by its data blocks.
    void withData(const QString& name, char type, const QByteArray& data);
    // A pax extended header ('x', or 'g' for a global one) of these records.
    void pax(const QList<QPair<QByteArray, QByteArray>>& records, char type = 'x');
    // A GNU long name ('L') or long link target ('K').
    void gnuLong(const QByteArray& name, char type = 'L');
    // Bare data blocks (the bytes, padded to a whole block).
    void blocks(const QByteArray& bytes);
    // A file whose size field is written in base-256 (the form tar uses for
    // sizes octal cannot hold), followed by its data.
    void fileWithBinarySize(const QString& name, const QByteArray& content);
    QByteArray finish();

private:
    void header(const QString& name, char type, qint64 size, int mode, const QString& link);
    QByteArray m_data;
};

// The device as the running firmware 1.0.5 left it: /root/app,
// /root/old_tool, /root/data/settings.conf, /etc/ombra.conf and
// /usr/lib/libombra.so.1.
void installRunningFirmware(Board& board);
// The backup archive the update before left at /backup/backup.tar: the
// /root/app of firmware 1.0.3 ("app 1.0.3\n").  Restoring it over the
// running firmware would be a downgrade.
bool writeOlderBackup(Board& board);
// Firmware 1.0.7: a new program and link, replaced files, a new library
// link, an added tool and a script to run afterwards.  A package's script
// never runs on the host: the updater runs it from the tools folder by its
// name, where its stand-in writes /root/update_marker, fails when
// /fail_script exists, hangs when /hang_script exists and stalls (see
// Board::stallAt) when /stall_script exists.
void describePackage(Package& package);
// The firmware folders (/root, /etc, /usr) as Board::snapshot gives them,
// without the settings and the start script.
QMap<QString, QString> firmware(const Board& board);
// The whole sysroot as Board::snapshot gives it, without what a failed run
// writes of its own: the settings file, the log and its enciphered copies,
// the backup archive of the update before (set aside as
// /backup/backup.tar.old), and the battery monitor's registers.
QMap<QString, QString> wholeRoot(const Board& board);

// The update as the program runs it: its own thread, a monitor whose level
// is fixed, the five signals in their order.  Returns 70 after success,
// else the failure code (negative when the signals were wrong).
int runUpdate(Board& board, int batteryLevel = 3);

// What the update's log says a file system needs ("[OK] Room on the file
// system of /backup : needs N bytes, ..."), -1 when it says nothing of it.
qint64 roomNeeded(const QByteArray& log, const QString& mountPoint);
// The bytes the files below a folder of this machine take on its disk
// (their blocks), the folder itself and its folders included.
qint64 diskUsage(const QString& path);

// The member names of an archive, and one member's content.
QSet<QString> archiveMembers(const QString& file);
QByteArray memberContent(const QString& archive, const QString& member);
// The permission bits of a file (links not followed), -1 when missing.
int modeOf(const QString& file);

// The md5 of a text, as md5sum writes it.
QByteArray md5(const QByteArray& data);

}  // namespace updater_test
