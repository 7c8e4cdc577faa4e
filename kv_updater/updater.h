// The update thread of kv_updater.  Once per start it checks whether an
// update may run (USB cable unplugged, a battery level of at least
// 1, a package file on the user storage whose version is not lower than the
// running one), applies the unpacked package step by step, keeps the update
// log, records the outcome for the boot script and remote_ui_b, and reports
// to the main window through five queued signals.
//
// Every action on files and devices is one tool with an argument list,
// through the platform layer, with a time-out; every board path, including
// those the package's lists name, is resolved by that layer.
#pragma once

#include <QList>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

#include "platform.h"
#include "tar_listing.h"

class QFile;
class QTextStream;
class battery_gate;
class sunxi_lradc;
class update_command;

class Updater : public QThread {
    Q_OBJECT

public:
    // Outputs of a log message.
    enum DEBUG_OUTPUT : int { OUTPUT_CONSOLE = 0, OUTPUT_FILE = 1, OUTPUT_NONE = 2 };
    // Marks of a marked message; any other value means no mark.
    enum CMD_RESULT : int { CMD_OK = 0, CMD_NG = 1, CMD_ALREADY_APPLIED = 2, CMD_NA = 3, CMD_NONE = 4 };

    // Update result codes: the conditions, then the package steps.
    enum {
        UPDATE_CONDITION_OK = 10,
        UPDATE_CONDITION_NG_USB_CONNECTED = 12,
        UPDATE_CONDITION_NG_NO_FILE = 13,
        UPDATE_CONDITION_NG_LOW_VERSION = 15,
        UPDATE_CONDITION_NG__BAT = 16,
        UPDATE_CONDITION_NG_ERROR = 17,
        UPDATE_FLAG_SET = 30,
        UPDATE_ARRANGED = 40,
        UPDATE_LIST_DONE = 60,
        UPDATE_BACKUP_PREPARE_NG = 61,
        UPDATE_BACKUP_LIST_NG = 62,
        UPDATE_APP_DONE = 70,
        UPDATE_BACKUP_TAR_NG = 72,
        UPDATE_VERIFY_NG = 73,
        UPDATE_LIST_NG = 74,
        UPDATE_STOP_NG = 77,
        UPDATE_REMOVE_NG = 78,
        UPDATE_ADD_STOP_NG = 79,
        UPDATE_COPY_NG = 80,
        UPDATE_RUN_NG = 81,
        UPDATE_SYNC_NG = 82,
        LOG_SAVED = 100,
        LOG_SAVE_NG = 101,
    };

    // Settings of updater.conf.
    static const char* const kStateKey;        // "kv_updater/update_state"
    static const char* const kOldFirmwareKey;  // "kv_updater/old_fw"
    static const char* const kPassPhraseKey;   // "kv_updater/log_passphrase"
    static const char* const kDefaultPassPhrase;

    // Takes the battery monitor its parent created, if any.
    explicit Updater(QObject* parent = nullptr);
    ~Updater() override;

    void startThread();

    // Read by the main window after sig_update_real; -1 until known.
    int runningVersion() const { return m_runningVersion.load(); }
    int packageVersion() const { return m_packageVersion.load(); }
    QString runningFirmwarePath() const { return m_runningFirmwarePath; }
    QString packageFileName() const { return m_packageName; }

    // The condition check: 10, 12, 13, 15, 16 or 17.
    int checkUpdateCondition();

    // The package steps: 70 or the code of the first step that failed.
    int updateApp();
    int updateApp_Verify();
    int updateApp_UpdateList();
    int updateApp_Backup();
    int makeBackupList(QString& listPath, QTextStream& out);
    int updateApp_Remove();
    int updateApp_PrepareAdd();
    int updateApp_Add();
    int updateApp_Run();
    int updateApp_Sync();
    int updateApp_Uncompress();

    // Operations the run itself does not use.
    int setUpdateFlag();
    int deleteUpdateFW();
    int prepareUpdate();

    // The update log.
    int createLog();
    int deleteOldLog();
    int debugMsgTo(const QString& file, int line, const QString& function, DEBUG_OUTPUT first,
                   DEBUG_OUTPUT second, CMD_RESULT result);
    int debugMsgTo(DEBUG_OUTPUT first, DEBUG_OUTPUT second);
    int debugMsgClear();
    int debugMsgHead(CMD_RESULT result);
    int debugMsgSaveLog();
    // The message being built; text written here goes out with the next
    // message.
    QTextStream& message();

    // True once the run has started to change the firmware (the removals);
    // a failure before that leaves the device as it was.
    bool firmwareTouched() const { return m_firmwareTouched; }

signals:
    void sig_update_init();
    void sig_update_start();
    void sig_update_real();
    void sig_update_fail(int rval);
    void sig_update_success();

public slots:
    int stopThread();

protected:
    void run() override;

private:
    // The package directory and the unpacked tree ("/tmp/t5_107/",
    // "/tmp/t5_107/updates"), as board paths.
    QString packageDir() const;
    QString updatesDir() const;

    // Message helpers: a plain message after `emptyLines` empty lines, to the
    // console and the log file or to the console only.
    void plain(const QString& text, int emptyLines = 0);
    void consoleOnly(const QString& text, int emptyLines = 0);
    void marked(CMD_RESULT result, const QString& text, const char* file, int line, const char* function);

    // The two forms of debugMsgTo: the checks, the mark, the outputs.
    int sendMessage(DEBUG_OUTPUT first, DEBUG_OUTPUT second, CMD_RESULT result, const QString& context);
    // Runs one command and logs it with its outcome; true on success.
    bool runLogged(const update_command& command, const char* file, int line, const char* function);
    // Marks the command text in the buffer with the outcome of its run.
    bool markOutcome(const platform::ToolResult& result, const char* file, int line, const char* function);
    // Ends the processes running the file (or any file below the folder) at
    // this board path, by their ids.  False when they could not be ended.
    bool stopRunningPrograms(const QString& boardPath, const char* file, int line, const char* function);
    // Deletes one file and logs it; false when it could not be deleted.
    bool removeFile(const QString& boardPath, const char* file, int line, const char* function);
    // Reads a list of the package: its non-empty lines as clean board paths.
    // False when it cannot be opened (`why` empty) or a line is no clean
    // absolute path (`why` says which).
    bool readList(const QString& boardPath, QStringList* lines, QString* why) const;
    // The board path of the tree's top-level entries the update copies over /.
    QStringList treeTopEntries() const;
    // Settings of the run, written through to the disk; false when the
    // settings file cannot be written (its folder leads out of a temporary
    // root, or a link there cannot be replaced).
    bool writeSettings(const QList<QPair<QString, QString>>& values);
    // A command time-out shortened to the cap of updaterTiming().
    int capped(int timeoutMs) const;
    int commandCap() const;

    // Records a failed run for the boot script ("ng"); before the firmware
    // began to change, the backup of the update before is set aside first.
    void recordFailure();
    // Whatever can be found wrong in the package before the first change:
    // 0, or the code of the step that would fail on it.  It unpacks the
    // tree, so that tar itself says whether it can.
    int checkBeforeChange();
    // One of its checks: each existing path of the remove list can be
    // removed (its folder, and every folder below a listed folder, is
    // writable): 0 or 78.
    int checkRemovals(const QStringList& removeLines);
    // One of its checks: every file system the update writes is writable
    // and has room for all it receives, in the order the steps write it
    // (the unpacked tree, the backup list and archive, the removals, the
    // copy of the tree): 0 or the code of the step that would fail.
    int checkRoom(const QStringList& removeLines, const QStringList& addLines);
    // The unpacked tree against what the board holds where it is copied to,
    // once the paths of the remove list are gone: false with the reason at
    // the first path whose kind the copy cannot replace (a folder by a file,
    // a file by a folder, a special file).  `links` gets the links of the
    // board that files of the tree replace (a copy would write through
    // them).
    bool compareTreeWithBoard(const QStringList& removed, QStringList* links, QString* clash) const;
    // Deletes the package file and its twin from the user storage, once the
    // update has succeeded: 0 or 78.
    int deletePackage();
    // The board paths the updater writes itself or needs until the end of
    // the run: files (the settings, the log and its copies, the backup list,
    // the package files) and folders that are its own (the backup area, the
    // package directory).
    QStringList ownFiles() const;
    QStringList ownFolders() const;

    // The wait between the start picture and the update; ends early when
    // the program is ended before the update began.
    bool startDelay();
    QMutex m_delayLock;
    QWaitCondition m_delayEnd;
    bool m_ending = false;

    std::atomic<bool> m_running{false};
    std::atomic<int> m_runningVersion{-1};
    std::atomic<int> m_packageVersion{-1};
    QString m_usbStateFile = QStringLiteral("/sys/class/gpio_sw/PG0/data");
    QString m_fwFolder = QStringLiteral("/mnt/disk1/");
    QString m_runningFirmwarePath;
    QString m_strPathNewFWinDisk1;
    QString m_packageName;
    QString m_removeList, m_addList, m_runList;
    battery_gate* m_battery = nullptr;

    // What Verify read from the archive of the tree.
    QList<tar_listing::Entry> m_treeEntries;
    // Board paths already in the backup list.
    QSet<QString> m_backupListed;
    bool m_firmwareTouched = false;
    // True once this run's own backup is in /backup/backup.tar.
    bool m_backupMade = false;
    // True while the tree this run unpacked is in the updates directory.
    bool m_updatesMade = false;

    // The log.
    QFile* m_logFile = nullptr;
    QTextStream* m_logStream = nullptr;
    QString m_msg;
    QTextStream* m_msgStream = nullptr;
    // Where plain and marked messages of the run go besides the console:
    // the log file, or nowhere when it could not be opened.
    DEBUG_OUTPUT m_fileOutput = OUTPUT_FILE;
};
