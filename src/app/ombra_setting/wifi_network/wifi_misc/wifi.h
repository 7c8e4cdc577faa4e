// The Wi-Fi station manager: finds camera access points, watches the
// association, measures the link level and looks up remembered networks;
// in remote_ui_a and remote_ui_b it also joins networks, leases an address
// and remembers networks.  Every action is a tool run through the platform
// layer (wpa_cli on wlan0, iwconfig, udhcpc and the board scripts) with an
// argument list; every result is read from the tool's output.
//
// Built once per program: remote_ui_a (OMBRA_VARIANT_A) has the whole
// manager; remote_ui_b (OMBRA_VARIANT_B) the scan and watch half and a
// connect half that takes the network from its chooser screen, never
// reloads the driver and never remembers a pairing network; kv_tester
// (OMBRA_VARIANT_TESTER) only the scan for the factory-test networks.
#pragma once

#include <QFile>
#include <QObject>
#include <QProcess>
#include <QString>

#include <functional>

class QTimer;

#if !defined(OMBRA_VARIANT_A) && !defined(OMBRA_VARIANT_B) && !defined(OMBRA_VARIANT_TESTER)
#error "wifi is built for remote_ui_a, remote_ui_b or kv_tester"
#endif

// One scanned camera access point.
struct wifi_info_s {
    QString bssid;
    int frequency = 0;  // only set through wifi_info_parser field 1
    int level = 0;
    int flags = 0;  // 1 WPA, 2 WPA2
    QString ssid;
};

#if defined(OMBRA_VARIANT_TESTER)

// The factory test's scanner: entry N holds the test network "ombrak-test-N".
class wifi : public QObject {
    Q_OBJECT
public:
    static constexpr int kApCount = 10;

    explicit wifi(QObject* parent = nullptr);
    ~wifi() override;

    void startGetWifiScan();
    void stopGetWifiScan();
    void wifi_info_parser(int i, int field, const QString& value);
    // Entry i, or null when i is outside the table.
    wifi_info_s* getApInfo(int i);

    wifi_info_s m_apInfo[kApCount];
    QTimer* m_scanTimer;

signals:
    void finishedScanAP();

public slots:
    void getWifiScan();
    void finishToStdoutResult(int exitCode, QProcess::ExitStatus exitStatus);
};

#else

#if defined(OMBRA_VARIANT_B)
// The network that remote_ui_b's chooser screen hands over to be joined:
// the screen holds it in these two fields, from which the manager reads it.
struct wifi_network_choice {
    QString m_ssid;
    QString m_password;
};

namespace camera_network {
// A network the camera names by default: "GP" (case-sensitive) followed by
// eight more characters, ten in all.  Such a pairing network is joined with
// the default password and never remembered.
inline bool isDefaultNamed(const QString& ssid)
{
    return ssid.size() == 10 && ssid.startsWith(QLatin1String("GP"), Qt::CaseSensitive);
}
}  // namespace camera_network
#endif

class wifi : public QObject {
    Q_OBJECT
public:
    static constexpr int kApCount = 20;
    // How long the association check's wpa_cli may take to start, and then
    // to answer, before it is killed; and how long a killed one is then
    // waited for before the next check may begin.
    static constexpr int kCheckWaitMs = 1000;
    static constexpr int kKilledCheckWaitMs = 1000;

    explicit wifi(QObject* parent = nullptr);
    ~wifi() override;

    void startGetWifiScan();
    void stopGetWifiScan();
    void startGetWifiLevel();
    void stopGetWifiLevel();
    int getApNum() const { return m_apNum; }
    // Entry i, or null when i is outside the table.
    wifi_info_s* getApInfo(int i);
    void wifi_info_parser(int i, int field, const QString& value);
    void getMacAddrress();
    void get_network_list();
    // Remembered key of the network the station is associated with.
    QString getCurrentSSID_PW();
    // Remembered key of ssid: the psk of the configuration block whose ssid
    // is exactly this name; empty when there is none.
    QString getPasswordBySsid(const QString& ssid);
    bool isNewSsid(const QString& ssid);

#if defined(OMBRA_VARIANT_A)
    int connectWifi(int waitSec);
#else
    // Joins the network chosen in `chooser`: its stored entry when the last
    // isNewSsid() found a key for it, else a new entry with the chooser's
    // name and key.  Returns -1 once the attempt runs; the outcome comes by
    // wifiConnectOK() or wifiConnectFAIL(code).  The chooser must outlive
    // the attempt.
    int connectWifi(wifi_network_choice* chooser, int waitSec);
#endif
    int disconnectWifi();
    int doConnect(int waitSec);
#if defined(OMBRA_VARIANT_A)
    int resetWifi();
#endif
    int releaseIP();
    void leaseIP(int tries);
    int saveWpaInfoToConf();
    int touchSsidAlive();
    int removeSsidAlive();
    // Id of a network newly added to the supplicant, -1 when none was given.
    int makeWpaId();
    // Id of the supplicant's network named exactly ssid, -1 when there is none.
    int getWpaId(const QString& ssid);
    int removeWpaId(int id);
#if defined(OMBRA_VARIANT_A)
    int removeIdNew();
    bool isSsidInConf(const QString& ssid);
    bool isNewSsid2(const QString& ssid);
    void setSsidStateNewOrKnown(const QString& ssid);
    void setWifiAP();
#endif

    // Length of the one-second waits of the connect and disconnect roads;
    // tests shorten it.
    void setWaitUnitMs(int ms)
    {
        m_waitUnitMs = ms;
    }
    // The association check's wait (kCheckWaitMs); tests lengthen it to act
    // while a check runs.
    void setCheckWaitMs(int ms)
    {
        m_checkWaitMs = ms;
    }

    wifi_info_s m_apInfo[kApCount];
    QTimer* m_scanTimer;
    QTimer* m_checkTimer;
    QTimer* m_levelTimer;
    int m_wifiStatus = -1;
    int m_camPowerDown = -1;
    bool m_firstStatusChange = true;
    QString m_wifiMac;
    QString m_currentBssid;
    QString m_currentSsid;
    int m_wifiLevel = 0;
    bool m_newSsid = false;
#if defined(OMBRA_VARIANT_A)
    QString m_ssid;
    QString m_password;
    bool m_stopScanRequest = false;
    bool m_stopScanDone = false;
#endif
    int m_apNum = 0;
#if defined(OMBRA_VARIANT_B)
    wifi_network_choice* m_selectNetwork = nullptr;  // the chooser of the last attempt
#endif
    int m_wpaId = -1;
    QString m_connectSsid;
    QString m_connectPassword;
    QString m_confPath;
    int m_checkMiss = 0;
    QFile m_aliveFile;
#if defined(OMBRA_VARIANT_A)
    int m_connectWaitSec = 0;
#endif

signals:
    void finishedScanAP();
    void wifiConnectFAIL(int code);
    void wifiConnectOK();
    void onChangeWifiStatus(int status);
    void camPowerDown_WifiConnected();
    void get_WifiMac();
#if defined(OMBRA_VARIANT_A)
    void network_list_result(int result, QString ssid);
#else
    void network_list_result(int result);
#endif
    void current_network_info(QString bssid, QString ssid);
    void set_wifi_level(int level);
#if defined(OMBRA_VARIANT_A)
    void sig_stopGetWifiScan();
#endif

public slots:
    void getWifiScan();
    void get_wifi_level();
    void finishToStdoutMac(int exitCode, QProcess::ExitStatus exitStatus);
    void finishToStdoutScan(int exitCode, QProcess::ExitStatus exitStatus);
    void finishToStdoutResult(int exitCode, QProcess::ExitStatus exitStatus);
#if defined(OMBRA_VARIANT_A)
    int finishToStdoutRemoveAll(int exitCode, QProcess::ExitStatus exitStatus);
    int finishToStdoutAddNetwork(int exitCode, QProcess::ExitStatus exitStatus);
    int finishToStdoutSetNetworkSSID(int exitCode, QProcess::ExitStatus exitStatus);
    int finishToStdoutSetNetworkKeyMgmt(int exitCode, QProcess::ExitStatus exitStatus);
    int finishToStdoutSetNetworkProto(int exitCode, QProcess::ExitStatus exitStatus);
    int finishToStdoutSetNetworkPairwise(int exitCode, QProcess::ExitStatus exitStatus);
    int finishToStdoutSetNetworkPsk(int exitCode, QProcess::ExitStatus exitStatus);
    int finishToStdoutEnableNetwork(int exitCode, QProcess::ExitStatus exitStatus);
    int finishToStdoutSave(int exitCode, QProcess::ExitStatus exitStatus);
#endif
    int finishToStdoutUdhcpc(int exitCode, QProcess::ExitStatus exitStatus);
    void finish_get_network_list(int exitCode, QProcess::ExitStatus exitStatus);
    void finish_get_wifi_level(int exitCode, QProcess::ExitStatus exitStatus);
#if defined(OMBRA_VARIANT_A)
    int disconnectWifiResult(int exitCode, QProcess::ExitStatus exitStatus);
    int resetWifiResult(int exitCode, QProcess::ExitStatus exitStatus);
#endif
    int getResultDoConnnect(int exitCode, QProcess::ExitStatus exitStatus);
    void StartAPCheck();
    void StopAPCheck();
    // Starts one association check (also the check timer's slot) unless one
    // runs; its result comes when wpa_cli has answered.
    void onCheckAP();

private:
    // What a check that answered in time reads of wpa_cli's status report.
    void judgeStatus(const QByteArray& output);
    // A check that gave no report: its tool could not run or was killed.
    void checkGaveNothing();
    // The check's tool ended or was given up: the next check may begin.
    void releaseCheck(QProcess* process);
    // The manager moves on (a join, a disconnection, the watch stopped): a
    // check begun before reports nothing.
    void moveOn()
    {
        ++m_linkEpoch;
    }
    QProcess* m_checkProcess = nullptr;  // the association check running
    quint64 m_linkEpoch = 0;
    int m_checkWaitMs = kCheckWaitMs;
    // The steady clock (milliseconds) the connect road's tool time-outs are
    // judged by; empty: the process's own.  Tests set it.
    friend class WifiClockTestAccess;
    std::function<qint64()> m_clock;

    // Reads the whole configuration; false when it cannot be opened.
    bool readConf(QString* text) const;
    void writeHeartbeat();

    // Checks a name (and a key, when given) before any tool is run for them:
    // 0 when both may go to the supplicant; otherwise the failure is logged
    // and reported (wifiConnectFAIL, queued) with nameCode or keyCode, and
    // that code is returned.
    int refusedJoin(const QString& ssid, const QString* key, int nameCode, int keyCode);
#if defined(OMBRA_VARIANT_A)
    void startChainStep(const QStringList& arguments, const char* slot,
                        const QByteArray& input = QByteArray());
    // 0 when the step ended well; otherwise reports the failure and returns its code.
    int chainFailed(int exitCode, QProcess::ExitStatus exitStatus, int code, const char* text);
    QString chainReply() const;
#endif
    bool createMarker();
    bool copyConfToBackup();
    int m_waitUnitMs = 1000;
};

#endif
