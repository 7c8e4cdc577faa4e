// The self-update of remote_ui_b: a worker thread that installs a program
// image from the user storage.  It checks that the USB cable is unplugged,
// that an image named "kv_" + three digits + ".img" lies in /mnt/disk1/ and
// that the battery is not low; then it installs the image as
// /root/kv_<digits> (written beside under a temporary name, made
// executable, then renamed into place), resets the Wi-Fi configuration to
// its default, points the link /root/start (which the boot script starts)
// at the new program and syncs; the image leaves the storage only then.
// Every step that fails ends the run with sig_update_fail; the link changes
// last, so a failed run leaves the old program as the one that starts, and
// the image stays for another try.
//
// The device settings root's firmwareUpdate_start() starts it (the main
// window connects the two); the main window shows the update screen on
// sig_update_start and reboots after sig_update_success.
#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

class sunxi_lradc;

class Updater : public QThread {
    Q_OBJECT

public:
    enum Condition {
        UPDATER_CONDITION_OK = 0,
        UPDATER_CONDITION_NG_USB_CONNECTED = 1,
        UPDATER_CONDITION_NG_NO_FILE = 2,
        UPDATER_CONDITION_NG_LOW_BAT = 4,
        UPDATER_CONDITION_NG_ERROR = 5,
    };
    // What sig_update_fail carries.
    enum Failure {
        UPDATER_FAIL_CONDITION = 1,  // a condition of the table above failed
        UPDATER_FAIL_INSTALL = 2,    // the image could not be installed
    };

    static constexpr const char* kUsbStatePath = "/sys/class/gpio_sw/PG0/data";
    static constexpr const char* kFirmwareDir = "/mnt/disk1/";
    static constexpr const char* kInstallDir = "/root/";
    static constexpr const char* kStartLink = "/root/start";
    static constexpr const char* kSsidAlive = "/root/ssid_alive";
    static constexpr const char* kWifiConf = "/etc/wpa_supplicant/wpa_supplicant.conf";
    static constexpr const char* kWifiConfDefault = "/etc/wpa_supplicant/wpa_supplicant.conf.default";
    static constexpr int kSyncWaitMs = 30000;

    // battery: the remote's battery monitor, read when the update starts.
    explicit Updater(QObject* parent, sunxi_lradc* battery = nullptr);
    ~Updater() override;

    // True for a file name the update takes: "kv_" + three digits + ".img".
    static bool isImageName(const QString& name);

    int checkUpdateCondition();
    // 0 installed, -1 when any step failed.
    int moveNewApp();

    QList<QString> m_cmdQueue;
    QString m_imagePath;   // board path of the image found
    QString m_newAppPath;  // board path of the installed program
    int m_currentVersion = -1;
    std::atomic<int> m_isRunning{0};
    // The battery level the last start read (the monitor lives in the GUI
    // thread).
    std::atomic<int> m_batteryLevel{3};

signals:
    void sig_update_start();
    void sig_update_fail(int code);
    void sig_update_success();

public slots:
    void startThread();

protected:
    void run() override;

private:
    QMutex m_mutex;
    sunxi_lradc* m_battery;
};
