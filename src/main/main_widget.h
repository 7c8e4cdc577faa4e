// The one top-level window of remote_ui_b and the controller of the
// program.  It creates and owns every other object (camera control, Wi-Fi
// manager, board drivers, screens, menus, the self-update thread), connects
// them, keeps the program's shared state, routes the three keys, and decides
// what the screen shows: the live picture with its display, a camera-status
// picture, the status overlay, the clock, the playback screens or a menu.
// Every screen is its child; screens do not call each other but report to it.
//
// Its work is split over several sources by subject:
//   main_widget.cpp           construction, start-up, destruction, the
//                             self-update screen and the clock
//   main_widget_status.cpp    the camera snapshot and the display feed
//   main_widget_keys.cpp      key routing, display modes, camera modes
//   main_widget_record.cpp    recording, self-timer, highlight tag, LED
//   main_widget_network.cpp   camera networks, connection, camera power
//   main_widget_pairing.cpp   HERO4 pairing by PIN and network renaming
//   main_widget_preview.cpp   the live picture and the player's reports
//   main_widget_power.cpp     power save, backlight, battery, power-off
//   main_widget_playback.cpp  the hand-off to and from the playback screens
#pragma once

#include "base_widget.h"
#include "board_keys.h"
#include "main_records.h"
#include "remote_rules.h"
#include "status_feed.h"

#include <QAbstractSocket>
#include <QPointer>
#include <QString>
#include <QWindow>

class QKeyEvent;
class QTimer;
class Ui_MainWidget;
class animationWidget;
class camera;
class clockWidget;
class kvSetting;
class kv_playback;
class kv_thumbnail;
class osdWidget;
class power_off_menu;
class poweroffWidget;
class previewWidget;
class selectNetwork;
class settingTop;
class settingTop_hero4;
class sunxi_gpio;
class sunxi_lradc;
class Updater;
class wifi;

class MainWidget : public BaseWidget {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;
    using wifiInfo = ::wifiInfo;
    using playbackInfo = ::playbackInfo;

    static constexpr const char* kVersion = "1.1.0";
    // How long a tool of the board may take.
    static constexpr int kToolWaitMs = 30000;
    // The self-update screen: the progress starts 3000 ms after the update
    // began and blinks every 500 ms; after 19 blinks the result decides.
    static constexpr int kDisplayFirmwareUpdate = 7;
    static constexpr int kUpdateProgressDelayMs = 3000;
    static constexpr int kUpdateProgressMs = 500;
    static constexpr int kUpdateProgressTicks = 19;
    static constexpr int kTickMs = 1000;

    explicit MainWidget(QWidget* parent = nullptr);
    ~MainWidget() override;

    // ---- the program's state (other screens read and write it) ----
    QString m_camCommand;
    QTimer* m_camConnectTimer;
    QTimer* m_powersaveTimer;
    QTimer* m_recCountTimer;
    int m_isPowerSave = 0;
    int m_powersaveCount = 0;
    int m_ledBlink = 0;
    int m_isHero4 = 0;
    int m_hero4SubMode = 0;
    Ui_MainWidget* ui;
    camera* m_camera = nullptr;
    sunxi_gpio* m_gpio = nullptr;
    sunxi_lradc* m_lradc = nullptr;
    previewWidget* m_previewWidget = nullptr;
    osdWidget* m_osdWidget = nullptr;
    clockWidget* m_clockWidget = nullptr;
    power_off_menu* m_powerOffMenu = nullptr;
    settingTop* m_settingTop = nullptr;
    settingTop_hero4* m_settingTop_hero4 = nullptr;
    wifi* m_wifi = nullptr;
    selectNetwork* m_selectNetwork = nullptr;
    kvSetting* m_kvSetting = nullptr;
    Updater* m_updater = nullptr;
    poweroffWidget* m_poweroffWidget = nullptr;
    animationWidget* m_animationWidget = nullptr;
    int m_isPoweringOff = 0;
    int m_wifiConnected = 0;
    int m_displayMode = remote_rules::displayMode_Clock;
    bool m_keyPressed = false;
    int m_longKey = -1;
    int m_connectCount = 0;
    int m_connectCount2 = 0;
    int m_connectCount2On = 0;
    int m_isFirstConnect = 1;
    int m_timeoutFirstSent = 0;
    kv_thumbnail* m_kvThumbnail = nullptr;
    kv_playback* m_kvPlayback = nullptr;
    cameraInfo m_cameraInfo;
    int m_mediaRetryCount = 0;
    bool m_isFirstCheck = true;
    bool m_isbusy = false;
    bool m_osdShow = true;
    bool m_tagOnly = false;
    int m_savedBacklight = 0;
    wifiInfo m_wifiInfo[20];
    bool m_invalidFrame = false;
    int m_mediaStatus = 0;
    QTimer* m_fwUpdateProgressTimer;
    int m_fwUpdateBlink = 0;
    int m_fwUpdateTicks = 0;
    int m_fwUpdateDone = 0;
    int m_kvBattery = 3;
    status_feed::overlay_texts m_texts;
    int m_wifiLevel = -1;
    bool m_isPbVideo = false;
    bool m_isThumbnailClosed = false;
    int m_noSdCard = 0;
    int m_pbDeletePopup = 0;
    int m_pbDeleteYes = 0;
    QString m_pbFileName;
    int m_prevVideoCount = 0;
    int m_prevVideoRemain = 0;
    int m_prevPhotoCount = 0;
    int m_prevPhotoRemain = 0;
    int m_powerdownHandled = 0;
    QString m_recCountText;
    int m_rec_timer = 0;
    int m_recCountShown = 0;
    playbackInfo m_playbackInfo;
    QTimer* m_sdStatusCheckTimer;
    bool m_tagReady = true;
    bool m_menuFromSettingMode = false;
    // The first usable camera status of this run has been seen.
    bool m_firstStatusSeen = false;

    // The key routing's delivery, for a test to watch: the window a key went
    // to last (null when it was dropped).
    QObject* lastKeyTarget() const { return m_lastKeyTarget; }

signals:
    void cameraInfoUpdated(cameraInfo info);
    void timeoutNetwork_first();
    void timeoutNetwork();
    void timeoutNetwork_change();
    void wifiInfoUpdated(int count, wifiInfo* first);
    void changeOSD(output_osd_info_s& info);
    void sig_pb_play_state_init();
    void camWifiConnected();
    void ombra_powerOff1();
    void ombra_powerOff2();
    void ombra_powerOff3();
    void ombra_powerOff4();
    void ombra_powersave1();
    void ombra_powersave2();
    void ombra_powersave3();
    void ombra_powersave4();
    void ombra_powersave5();
    void ombra_powersave_awake1();
    void ombra_powersave_awake2();
    void ombra_powersave_awake3();
    void ombra_powersave_awake4();
    void ombra_powersave_awake5();
    void vk_longkey_event();
    void sig_thumbnail_longkey();
    void sig_playback_longkey();
    void sig_thumbnail_sd_status_change(int state);
    void sig_playback_sd_status_change(int state);
    void sig_thumbnail_start_record();
    void sig_thumbnail_stop_record();
    void sig_thumbnail_file_delete();
    void sig_playback_start_record();
    void sig_playback_stop_record();
    void sig_set_playbackInfo(playbackInfo info);
    void sig_close_thumbnail();
    void sig_close_playback();
    void sig_check_new_ssid_return();
    void sig_check_new_ssid_return2();
    void sig_tag_highlight_osd();
    void sig_highLight_tag_widget_off();
    void sig_set_photo_ui();
    void sig_change_ssid_pw();

public slots:
    // ---- camera snapshot and display feed
    void repaint();
    void update_cameraInfo();
    void slot_check_painting_osd();
    void slot_camera_data_ok();

    // ---- keys, display modes, camera modes
    void gpio_key_event(int key, char state);
    void gpio_longkey_event(int key);
    void longPressClicked(int key);
    void hero4_change_sub_mode(QString current);
    void camProtocolCMD_send(QString key, QString value);
    void settingMenuExited();
    void subMenuClicked(int menu, int row);
    void kvSetting_show();
    void kvSetting_hide();
    void systemInfo_show();

    // ---- recording, self-timer, tag, LED
    void slot_start_record();
    void slot_stop_record();
    void slot_change_video_rec_timer(int seconds);
    void slot_change_photo_rec_timer(int seconds);
    void kv_recTimer_handler();
    void show_tag_highlight_osd();
    void slot_tag_highlight_osd_hide();
    void setLed();

    // ---- camera networks and connection
    void get_WifiMac();
    void processwifiAP();
    void wifiAp_scanStart();
    void wifiAp_scanStop();
    void wifiAp_selected();
    void slot_disconnectWifi();
    void checkCamConnect();
    void selectCameraNetwork_first();
    void selectCameraNetwork();
    void slot_check_new_ssid(QString ssid);
    void slot_check_new_ssid2(QString ssid);
    void restartGetWifiScan();
    void slot_cam_wifi_connected();
    void onProcessingWifiStatus(int code);
    void onProcessingWifiConnectFAIL(int code);
    void onProcessingWifiConnectOK();
    void set_wifi_level(int level);
    void camPowerDown_WifiConnected();
    void slot_goto_powerup();
    void camConnectedEvent();
    void network_list_result(int found);
    void vk_qButton_push();
    void slot_hero4error(QAbstractSocket::SocketError error);
    void slot_gopro_power_on(int on);

    // ---- HERO4 pairing and network renaming
    void slot_connect_pincode(QString pin);
    void slot_new_ssid_setting();
    void slot_new_password_setting(QString ssid);
    void slot_connect_ssid_password(QString password);
    void slot_pincode_fail();

    // ---- live picture
    void slot_start_play();
    void slot_stop_play();
    void slot_complete_start_play();
    void slot_complete_stop_play();
    void slot_finished_streaming();
    void slot_processing_invalid_frame();
    void slot_mediastatus_changed(int status);
    void slot_preview_start();
    void slot_preview_not_supported();
    void slot_check_streaming();
    void slot_forced_stop_read(int waitHero4Streaming);
    void slot_start_show();
    void startPreview();
    bool getisPB();
    void replay();

    // ---- power save, backlight, power-off
    void kv_powersave_handler();
    void kv_powersave();
    void kv_powersave_awake();
    void kv_powersave_stop();
    void slot_change_lcd_backlight(int level);
    void slot_goto_powerdown();
    void slot_sd_status_is_changed(int code);
    void slot_usb_state(char state);
    void slot_lradc_state_change(int level);
    void slot_show_power_off_widget();
    void slot_hide_power_off_widget();
    void slot_ombra_power_on_off();
    void slot_kv_powerdown();
    void PowerOff();
    void systemReboot();

    // ---- self-update
    void slot_update_start();
    void slot_update_fail(int code);
    void slot_update_success();
    void kv_fw_update_progress();
    void kv_fw_update_progress_handler();

    // ---- playback hand-off
    void slot_thumbnail_select(playbackInfo info);
    void slot_thumbnail_close();
    void slot_thumbnail_hide();
    void slot_playback_close();
    void slot_playback_file_delete();
    void slot_playback_file_delete_start();
    void slot_playback_file_delete_end();
    void slot_thumbnail_file_delete_start();
    void slot_thumbnail_file_delete_end();
    void slot_playback_thumnail_recording_stop();
    void slot_sd_status_check();

    // ---- clock
    void slot_date_changed();
    void slot_web_date_changed();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Construction steps.
    void removeSupersededFirmware();
    void applyStoredBacklight();
    void adjustProcessorClock();

    // Key routing helpers.
    QWidget* screenInFront() const;
    void shutterReleased();
    void modeReleased();
    void displayReleased();
    void enterDisplayMode(int mode);
    void openCameraSettings(bool fromSettingMode);
    void openThumbnailGrid();
    bool chosenNetworkIsPairing() const;
    bool settingsKeyboardShownNotPassword() const;

    // Recording helpers.
    void shutterAction();
    void tagAction();
    void applyLed(const remote_rules::LedPattern& pattern);

    // Live picture helpers.
    void hideMenus();
    void startPowersaveTick();
    bool wifiAssociated() const;
    void pauseGui(int ms);
    // Pairing: the settings page's join watchdog stops; the keyboard asks
    // for the new network's name or password; back to the network list.
    void stopSettingsWatchdog();
    void askForNetworkText(int mode, const QString& prompt, bool hideFirst);
    void returnToNetworkList();

    // Power helpers.
    void showBattery();
    void blinkLed();

    // Playback helpers.
    bool videoViewShown() const;

    QObject* m_lastKeyTarget = nullptr;
    // The keys to the screen in front, each release where its press went.
    board_keys::key_routing m_keys{"MainWidget::gpio_key_event"};
};

// The one MainWidget; the key routing sends the keys meant for the video
// renderer to it.
extern MainWidget* theMainWidget;
