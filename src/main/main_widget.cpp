// MainWidget: construction, start-up and destruction.
#include "main_widget.h"

#include "camera.h"
#include "clock_widget.h"
#include "cover_widgets.h"
#include "kv_playback.h"
#include "kv_setting.h"
#include "kv_setting_timer.h"
#include "kv_setting_wifi.h"
#include "kv_thumbnail.h"
#include "osd_widget.h"
#include "platform.h"
#include "power_off_menu.h"
#include "preview_widget.h"
#include "select_network.h"
#include "setting_top.h"
#include "setting_top_hero4.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "ui_main_widget.h"
#include "updater.h"
#include "wifi.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

#include <type_traits>

#include <sys/stat.h>
#include <unistd.h>

// The constructor sets this to the window before any child is built. The destructor clears it only
// while it still names that window.
MainWidget* theMainWidget = nullptr;

namespace {

// This link names the running program. isRemovableFirmware() never lets the link itself, or the
// file it points to, be deleted.
const char* const kStartLink = "/root/start";
// adjustProcessorClock() runs this script once, at the end of construction.
const char* const kCpuSpeedScript = "/root/scripts/set_cpu_speed.sh";

// Names the settings of one of the programs, below the board's /root/.config.
void nameSettings(const char* application)
{
    // These names decide which file a default-constructed QSettings opens. Each QSettings
    // therefore has to be made after the nameSettings() call for its program. The updater and
    // player steps below read different files this way, and whichever call runs last leaves its
    // names in place.
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QLatin1String(application));
    platform::applySettingsPath();
}

// A superseded program file that may be removed: a plain board path of a
// file directly below /root whose name is a program's (letters, digits, "_",
// "+" or "-", ending in its three-digit version), never a link, and never
// the program /root/start names (`startTarget`, a board path), by that name
// or any other.
bool isRemovableFirmware(const QString& stored, const QString& startTarget)
{
    // The pattern is compiled once. Examples: "abc_123" matches (starts with a letter, then
    // letters, digits and "_", ends in three digits). "abc_12" fails (only two trailing digits).
    // "_abc123" fails (first character not a letter or digit).
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_+-]*[0-9]{3}$"));
    // cleanPath removes ".", ".." and doubled slashes. A path such as "/root/../etc/x123" or
    // "/root//x123" differs from its cleaned form, so it is refused before any file test runs.
    if (!stored.startsWith(QLatin1String("/root/")) || QDir::cleanPath(stored) != stored)
        return false;
    const QFileInfo info(stored);
    // The parent directory must be exactly /root, so "/root/a/x123" is refused. The pattern is
    // tested against the file name only.
    if (info.path() != QLatin1String("/root") || !name.match(info.fileName()).hasMatch())
        return false;
    // This comparison is textual. It catches the link and its target when they are named exactly
    // as stored. Other names for the same file are caught by the inode test below.
    if (stored == startTarget || stored == QLatin1String(kStartLink))
        return false;
    // lstat does not follow a symbolic link. S_ISREG therefore refuses links, directories and
    // other non-regular entries. A failed lstat, as for a missing file, also refuses.
    struct stat file {};
    if (::lstat(platform::nativeEntryPath(stored).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return false;
    // The running program, however its file is named.
    struct stat running {};
    // Equal device and inode mean that stored is the running program under another name, for
    // example a hard link. The test is skipped when the link has no target or its target cannot be
    // stat'ed.
    if (!startTarget.isEmpty() && ::stat(platform::nativePath(startTarget).constData(), &running) == 0 &&
        running.st_dev == file.st_dev && running.st_ino == file.st_ino)
        return false;
    return true;
}

}  // namespace

// The menus' pictures live in their static libraries: registered here, so
// that every window of the program finds them.
static void registerMenuPictures()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace. That is why this helper is a file-level
    // static rather than a member of the anonymous namespace.
    Q_INIT_RESOURCE(menu_toolkit_b);
    Q_INIT_RESOURCE(menu_b);
    Q_INIT_RESOURCE(hero4menu_b);
}

MainWidget::MainWidget(QWidget* parent) : BaseWidget(parent), ui(new Ui_MainWidget)
{
    // The resources are registered before setupUi and before any child screen is built, so every
    // later widget can load the menus' pictures.
    registerMenuPictures();
    qDebug() << "";
    qDebug() << "==========================";
    qDebug() << "SVN code revision : "
             << "80";
    qDebug() << "==========================";
    qDebug() << "";

    // A black Window colour together with auto-fill paints black wherever no child widget covers
    // the window.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    // The global is set before setupUi and before the children below are constructed, so they
    // already find the window through it.
    theMainWidget = this;
    ui->setupUi(this);

    m_isFirstCheck = true;
    m_isbusy = false;
    m_osdShow = true;
    m_tagOnly = false;
    m_mediaRetryCount = 0;
    m_isHero4 = 0;
    m_connectCount = 0;
    m_isFirstConnect = 1;
    m_timeoutFirstSent = 0;
    m_isPoweringOff = 0;
    // "X" marks that no camera is known yet, in both the mode and the model texts.
    m_cameraInfo.m_camMode = QStringLiteral("X");
    m_cameraInfo.m_cameraModel = QStringLiteral("X");
    m_prevVideoCount = m_prevVideoRemain = m_prevPhotoCount = m_prevPhotoRemain = 0;
    m_tagReady = true;

    // ---- the Wi-Fi manager and the camera control
    m_wifi = new wifi(this);
    connect(m_wifi, &wifi::get_WifiMac, this, &MainWidget::get_WifiMac);
    connect(m_wifi, &wifi::finishedScanAP, this, &MainWidget::processwifiAP);
    connect(m_wifi, &wifi::onChangeWifiStatus, this, &MainWidget::onProcessingWifiStatus);
    connect(m_wifi, &wifi::camPowerDown_WifiConnected, this, &MainWidget::camPowerDown_WifiConnected);
    connect(m_wifi, &wifi::wifiConnectFAIL, this, &MainWidget::onProcessingWifiConnectFAIL);
    connect(m_wifi, &wifi::wifiConnectOK, this, &MainWidget::onProcessingWifiConnectOK);
    connect(m_wifi, &wifi::set_wifi_level, this, &MainWidget::set_wifi_level);

    // The camera is built after the Wi-Fi manager. Its pointer goes to the OSD, the preview, the
    // power menu, both settings roots and kvSetting, so it must exist before any of them.
    m_camera = new camera(this);

    m_osdWidget = new osdWidget(this, m_camera);
    m_osdWidget->hide();
    // This connects to objects owned by the camera (the HERO4 comm server and pairing). They must
    // already exist when the camera's constructor returns.
    connect(m_camera->m_commserver_hero4, &commserver_hero4::error, this, &MainWidget::slot_hero4error);
    connect(this, &MainWidget::sig_tag_highlight_osd, m_osdWidget, &osdWidget::slot_tag_highlight_osd);
    connect(this, &MainWidget::sig_highLight_tag_widget_off, m_osdWidget,
            &osdWidget::slot_tag_highlight_osd_hide);
    connect(m_camera->m_hero4_pairing, &hero4_pairing::hero4_new_ssid_setting, this,
            &MainWidget::slot_new_ssid_setting);
    connect(m_camera->m_hero4_pairing, &hero4_pairing::hero4_pincode_fail, this,
            &MainWidget::slot_pincode_fail);

    // ---- the preview container and the power menu
    m_previewWidget = new previewWidget(m_wifi, m_camera, this);
    // The preview starts hidden and in the disconnected state until a camera connects.
    m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_Disconnected);
    m_previewWidget->hide();

    m_powerOffMenu = new power_off_menu(m_wifi, m_camera, this);
    connect(m_powerOffMenu, &power_off_menu::sig_hide_power_off_widget, this,
            &MainWidget::slot_hide_power_off_widget);
    connect(m_powerOffMenu, &power_off_menu::sig_ombra_power_on_off, this,
            &MainWidget::slot_ombra_power_on_off);
    connect(m_powerOffMenu, &power_off_menu::sig_gopro_power_on, this, &MainWidget::slot_gopro_power_on);
    m_powerOffMenu->hide();

    connect(this, &MainWidget::changeOSD, m_previewWidget, &previewWidget::processingOSD);
    connect(this, &MainWidget::sig_pb_play_state_init, m_previewWidget,
            &previewWidget::slot_pb_play_state_init);
    connect(m_previewWidget, &previewWidget::sig_start_play, this, &MainWidget::slot_start_play);
    connect(m_previewWidget, &previewWidget::sig_stop_play, this, &MainWidget::slot_stop_play);
    connect(m_previewWidget, &previewWidget::sig_complete_start_play, this,
            &MainWidget::slot_complete_start_play);
    connect(m_previewWidget, &previewWidget::sig_complete_stop_play, this,
            &MainWidget::slot_complete_stop_play);
    connect(m_previewWidget, &previewWidget::sig_finished_streaming, this,
            &MainWidget::slot_finished_streaming);
    connect(m_previewWidget, &previewWidget::sig_processing_invalid_frame, this,
            &MainWidget::slot_processing_invalid_frame);
    connect(this, &MainWidget::sig_highLight_tag_widget_off, m_previewWidget,
            &previewWidget::slot_highLight_tag_widget_off);
    connect(m_previewWidget, &previewWidget::sig_mediastatus_changed, this,
            &MainWidget::slot_mediastatus_changed);

    // ---- the clock and the camera settings roots
    m_clockWidget = new clockWidget(this);
    m_clockWidget->hide();

    m_settingTop = new settingTop(m_camera, this);
    m_settingTop_hero4 = new settingTop_hero4(m_camera, this);
    // Both roots offer the same signals and slots.
    auto wireRoot = [this](auto* root) {
        using Root = std::remove_pointer_t<decltype(root)>;
        connect(root, &Root::subMenuClicked, this, &MainWidget::subMenuClicked);
        connect(root, &Root::setCameraSetting, this, &MainWidget::camProtocolCMD_send);
        connect(root, &Root::settingMenuExited, this, &MainWidget::settingMenuExited);
        connect(this, &MainWidget::cameraInfoUpdated, root, &Root::getCameraInfo);
        root->hide();
    };
    wireRoot(m_settingTop);
    wireRoot(m_settingTop_hero4);

    m_keyPressed = false;
    m_longKey = -1;

    // ---- the camera's thread, with the key of the joined network
    const QString password = m_wifi->getCurrentSSID_PW();
    if (!password.isEmpty()) {
        qDebug() << "wifi connected OK";
        m_wifiConnected = 1;
    } else {
        qDebug() << "Fail to find AP";
        m_wifiConnected = 0;
    }
    m_camera->setCommandThread();
    m_camera->setPassword(password);

    connect(m_camera, &camera::readycamstatus, this, &MainWidget::camConnectedEvent);
    connect(m_camera, &camera::sig_goto_powerdown, this, &MainWidget::slot_goto_powerdown);
    connect(m_camera, &camera::sig_goto_powerup, this, &MainWidget::slot_goto_powerup);
    connect(m_camera, &camera::sig_start_record, this, &MainWidget::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, this, &MainWidget::slot_stop_record);
    connect(m_camera, &camera::sig_start_show, this, &MainWidget::slot_start_show);
    connect(m_camera, &camera::sig_check_painting_osd, this, &MainWidget::slot_check_painting_osd);
    connect(m_camera, &camera::sig_camera_data_ok, this, &MainWidget::slot_camera_data_ok);

    // ---- the board drivers
    m_powerdownHandled = 0;
    m_gpio = new sunxi_gpio(this);
    m_lradc = new sunxi_lradc(this);
    connect(m_gpio, &sunxi_gpio::gpio_key_event, this, &MainWidget::gpio_key_event);
    connect(m_gpio, &sunxi_gpio::gpio_longkey_event, this, &MainWidget::gpio_longkey_event);
    connect(m_lradc, &sunxi_lradc::lradc_state_change, this, &MainWidget::slot_lradc_state_change);
    connect(m_lradc, &sunxi_lradc::sig_usb_state, this, &MainWidget::slot_usb_state);

    // ---- the device settings and their camera-network page
    m_kvSetting = new kvSetting(this, m_camera);
    // The camera-network page belongs to kvSetting. Its signals are wired straight to MainWidget
    // rather than through kvSetting.
    kvSetting_wifi* settingsWifi = m_kvSetting->m_wifi;
    connect(m_kvSetting, &kvSetting::kvSetting_show, this, &MainWidget::kvSetting_show);
    connect(m_kvSetting, &kvSetting::kvSetting_hide, this, &MainWidget::kvSetting_hide);
    connect(m_kvSetting, &kvSetting::systemInfo_show, this, &MainWidget::systemInfo_show);
    connect(m_kvSetting, &kvSetting::sig_change_lcd_backlight, this, &MainWidget::slot_change_lcd_backlight);
    connect(m_kvSetting, &kvSetting::sig_change_video_rec_timer, this,
            &MainWidget::slot_change_video_rec_timer);
    connect(m_kvSetting, &kvSetting::sig_change_photo_rec_timer, this,
            &MainWidget::slot_change_photo_rec_timer);
    connect(settingsWifi, &kvSetting_wifi::wifiAp_scanStart, this, &MainWidget::wifiAp_scanStart);
    connect(settingsWifi, &kvSetting_wifi::wifiAp_scanStop, this, &MainWidget::wifiAp_scanStop);
    connect(settingsWifi, &kvSetting_wifi::wifiAp_selected, this, &MainWidget::wifiAp_selected);
    connect(settingsWifi, &kvSetting_wifi::sig_check_new_ssid2, this, &MainWidget::slot_check_new_ssid2);
    connect(this, &MainWidget::sig_check_new_ssid_return2, settingsWifi,
            &kvSetting_wifi::slot_check_new_ssid_return2);
    connect(settingsWifi, &kvSetting_wifi::sig_kvSetting_disconnectWifi, this,
            &MainWidget::slot_disconnectWifi);
    connect(settingsWifi, &kvSetting_wifi::sig_connect_pincode, this, &MainWidget::slot_connect_pincode);
    connect(settingsWifi, &kvSetting_wifi::sig_connect_newSsid, this, &MainWidget::slot_new_password_setting);
    connect(settingsWifi, &kvSetting_wifi::sig_connect_newPassword, this,
            &MainWidget::slot_connect_ssid_password);
    connect(this, &MainWidget::sig_change_ssid_pw, settingsWifi, &kvSetting_wifi::slot_change_ssid_pw);

    // ---- the self-update
    m_updater = new Updater(this, m_lradc);
    connect(m_kvSetting, &kvSetting::firmwareUpdate_start, m_updater, &Updater::startThread);
    connect(m_updater, &Updater::sig_update_start, this, &MainWidget::slot_update_start);
    connect(m_updater, &Updater::sig_update_fail, this, &MainWidget::slot_update_fail);
    connect(m_updater, &Updater::sig_update_success, this, &MainWidget::slot_update_success);

    // ---- the first-time network chooser
    m_selectNetwork = new selectNetwork(this);
    m_selectNetwork->hide();
    // These signals loop back to MainWidget's own slots. Emitting timeoutNetwork_first or
    // timeoutNetwork runs the chooser step in the same object.
    connect(this, &MainWidget::timeoutNetwork_first, this, &MainWidget::selectCameraNetwork_first);
    connect(this, &MainWidget::timeoutNetwork, this, &MainWidget::selectCameraNetwork);
    connect(this, &MainWidget::timeoutNetwork_change, settingsWifi, &kvSetting_wifi::camWifiConnected_fail);
    connect(m_selectNetwork, &selectNetwork::restartGetWifiScan, this, &MainWidget::restartGetWifiScan);
    connect(settingsWifi, &kvSetting_wifi::restartGetWifiScan, this, &MainWidget::restartGetWifiScan);
    connect(settingsWifi, &kvSetting_wifi::sig_cam_wifi_connected, this,
            &MainWidget::slot_cam_wifi_connected);
    connect(m_selectNetwork, &selectNetwork::sig_check_new_ssid, this, &MainWidget::slot_check_new_ssid);
    connect(this, &MainWidget::sig_check_new_ssid_return, m_selectNetwork,
            &selectNetwork::slot_check_new_ssid_return);
    connect(this, &MainWidget::wifiInfoUpdated, m_selectNetwork, &selectNetwork::getWifiInfo);
    connect(this, &MainWidget::wifiInfoUpdated, settingsWifi, &kvSetting_wifi::getWifiInfo);
    connect(this, &MainWidget::camWifiConnected, m_selectNetwork, &selectNetwork::camWifiConnected);
    connect(this, &MainWidget::camWifiConnected, settingsWifi, &kvSetting_wifi::camWifiConnected);

    // The timer is created and connected but not started here.
    m_camConnectTimer = new QTimer(this);
    connect(m_camConnectTimer, &QTimer::timeout, this, &MainWidget::checkCamConnect);

    m_mediaStatus = 0;
    m_fwUpdateProgressTimer = new QTimer(this);
    // A precise timer keeps the firmware-update blink at an even rate.
    m_fwUpdateProgressTimer->setTimerType(Qt::PreciseTimer);
    connect(m_fwUpdateProgressTimer, &QTimer::timeout, this, &MainWidget::kv_fw_update_progress_handler);

    connect(m_camera, &camera::test_signal, this, &MainWidget::slot_date_changed);
    connect(m_camera, &camera::getHeadWebDataPassing, this, &MainWidget::slot_web_date_changed);

    m_poweroffWidget = new poweroffWidget(this);
    m_poweroffWidget->hide();

    // ---- relays of power save, wake and power-off to the screen in front
    connect(this, &MainWidget::ombra_powerOff1, m_selectNetwork, &selectNetwork::ombra_powerOff);
    connect(this, &MainWidget::ombra_powerOff2, m_kvSetting, &kvSetting::ombra_powerOff);
    connect(this, &MainWidget::ombra_powerOff3, m_settingTop, &settingTop::ombra_powerOff);
    connect(this, &MainWidget::ombra_powerOff4, m_settingTop_hero4, &settingTop_hero4::ombra_powerOff);
    connect(this, &MainWidget::ombra_powersave1, m_selectNetwork, &selectNetwork::ombra_powersave);
    connect(this, &MainWidget::ombra_powersave2, m_kvSetting, &kvSetting::ombra_powersave);
    connect(this, &MainWidget::ombra_powersave3, m_settingTop, &settingTop::ombra_powersave);
    connect(this, &MainWidget::ombra_powersave5, m_settingTop_hero4, &settingTop_hero4::ombra_powersave);
    connect(this, &MainWidget::ombra_powersave_awake1, m_selectNetwork,
            &selectNetwork::ombra_powersave_awake);
    connect(this, &MainWidget::ombra_powersave_awake2, m_kvSetting, &kvSetting::ombra_powersave_awake);
    connect(this, &MainWidget::ombra_powersave_awake3, m_settingTop, &settingTop::ombra_powersave_awake);
    connect(this, &MainWidget::ombra_powersave_awake5, m_settingTop_hero4,
            &settingTop_hero4::ombra_powersave_awake);

    // The OSD starts with whatever battery level the LRADC driver holds at construction.
    m_kvBattery = m_lradc->level;
    m_osdWidget->setKvBattery(m_kvBattery);

    // The connection animation shows from start-up, with the connect count still at 0.
    m_animationWidget = new animationWidget(this);
    m_animationWidget->connectionAni(m_connectCount);
    m_animationWidget->show();

    m_powersaveTimer = new QTimer(this);
    connect(m_powersaveTimer, &QTimer::timeout, this, &MainWidget::kv_powersave_handler);
    m_recCountTimer = new QTimer(this);
    connect(m_recCountTimer, &QTimer::timeout, this, &MainWidget::kv_recTimer_handler);

    m_rec_timer = 0;
    m_recCountShown = 0;
    qDebug() << "rec_timer -> 0";
    m_isPowerSave = 0;
    m_powersaveCount = 0;
    m_ledBlink = 0;

    connect(this, &MainWidget::vk_longkey_event, m_selectNetwork, &selectNetwork::vk_longkey_event);
    connect(this, &MainWidget::vk_longkey_event, m_kvSetting, &kvSetting::vk_longkey_event);

    m_displayMode = remote_rules::displayMode_Clock;

    connect(m_wifi, &wifi::network_list_result, this, &MainWidget::network_list_result);
    // The result slot is connected before the request, so a result emitted during
    // get_network_list() is not lost.
    m_wifi->get_network_list();

    m_gpio->set_gpio_2color_led(2);

    connect(m_wifi, &wifi::current_network_info, m_selectNetwork, &selectNetwork::current_network_info);
    connect(m_wifi, &wifi::current_network_info, settingsWifi, &kvSetting_wifi::current_network_info);
    connect(m_selectNetwork, &selectNetwork::vk_qButton_push, this, &MainWidget::vk_qButton_push);
    connect(settingsWifi, &kvSetting_wifi::vk_qButton_push, this, &MainWidget::vk_qButton_push);

    m_wifi->StartAPCheck();

    // The level stays -1 until the Wi-Fi manager reports a first value through set_wifi_level.
    m_wifiLevel = -1;
    m_wifi->get_wifi_level();
    m_wifi->startGetWifiLevel();

    // ---- the playback screens
    m_kvThumbnail = new kv_thumbnail(this);
    connect(m_kvThumbnail, &kv_thumbnail::sig_thumbnail_close, this, &MainWidget::slot_thumbnail_close);
    connect(m_kvThumbnail, &kv_thumbnail::sig_thumbnail_select, this, &MainWidget::slot_thumbnail_select);
    connect(this, &MainWidget::sig_thumbnail_sd_status_change, m_kvThumbnail,
            &kv_thumbnail::slot_sd_status_change);
    m_kvThumbnail->hide();

    m_kvPlayback = new kv_playback(this);
    connect(m_kvPlayback, &kv_playback::sig_playback_close, this, &MainWidget::slot_playback_close);
    m_kvPlayback->hide();
    connect(this, &MainWidget::sig_playback_sd_status_change, m_kvPlayback,
            &kv_playback::slot_sd_status_change);
    connect(this, &MainWidget::sig_set_playbackInfo, m_kvPlayback, &kv_playback::slot_set_playbackInfo);

    connect(this, &MainWidget::sig_thumbnail_longkey, m_kvThumbnail, &kv_thumbnail::slot_thumbnail_longkey);
    connect(this, &MainWidget::sig_thumbnail_start_record, m_kvThumbnail,
            &kv_thumbnail::slot_thumbnail_start_record);
    connect(this, &MainWidget::sig_thumbnail_stop_record, m_kvThumbnail,
            &kv_thumbnail::slot_thumbnail_stop_record);
    connect(this, &MainWidget::sig_thumbnail_file_delete, m_kvThumbnail,
            &kv_thumbnail::slot_thumbnail_file_delete);
    connect(this, &MainWidget::ombra_powersave4, m_kvThumbnail, &kv_thumbnail::ombra_powersave);
    connect(this, &MainWidget::ombra_powersave_awake4, m_kvThumbnail, &kv_thumbnail::ombra_powersave_awake);
    connect(this, &MainWidget::sig_playback_longkey, m_kvPlayback, &kv_playback::slot_playback_longkey);
    connect(this, &MainWidget::sig_playback_start_record, m_kvPlayback,
            &kv_playback::slot_playback_start_record);
    connect(this, &MainWidget::sig_playback_stop_record, m_kvPlayback,
            &kv_playback::slot_playback_stop_record);
    connect(this, &MainWidget::sig_set_photo_ui, m_kvPlayback, &kv_playback::slot_set_photo_ui);
    connect(m_kvPlayback, &kv_playback::sig_playback_file_delete, this,
            &MainWidget::slot_playback_file_delete);
    connect(m_kvPlayback, &kv_playback::sig_playback_file_delete_start, this,
            &MainWidget::slot_playback_file_delete_start);
    connect(m_kvPlayback, &kv_playback::sig_playback_file_delete_end, this,
            &MainWidget::slot_playback_file_delete_end);
    connect(m_kvPlayback, &kv_playback::sig_playback_thumnail_recording_stop, this,
            &MainWidget::slot_playback_thumnail_recording_stop);
    connect(m_kvThumbnail, &kv_thumbnail::sig_thumbnail_file_delete_start, this,
            &MainWidget::slot_thumbnail_file_delete_start);
    connect(m_kvThumbnail, &kv_thumbnail::sig_thumbnail_file_delete_end, this,
            &MainWidget::slot_thumbnail_file_delete_end);
    connect(m_kvThumbnail, &kv_thumbnail::sig_thumbnail_hide, this, &MainWidget::slot_thumbnail_hide);
    connect(m_kvThumbnail, &kv_thumbnail::sig_playback_thumnail_recording_stop, this,
            &MainWidget::slot_playback_thumnail_recording_stop);

    m_isPbVideo = false;
    m_noSdCard = 0;
    m_pbDeletePopup = 0;
    m_pbDeleteYes = 0;
    // repaint() paints at once instead of queueing an update.
    repaint();

    // Like the camera-connect timer, this SD-check timer is only created and connected here.
    m_sdStatusCheckTimer = new QTimer(this);
    connect(m_sdStatusCheckTimer, &QTimer::timeout, this, &MainWidget::slot_sd_status_check);
    connect(this, &MainWidget::sig_close_thumbnail, m_kvThumbnail, &kv_thumbnail::slot_close_thumbnail);
    connect(this, &MainWidget::sig_close_playback, m_kvPlayback, &kv_playback::slot_close_playback);
    m_connectCount2On = 0;
    m_connectCount2 = 0;

    // These steps run last. They need m_gpio, and each renames the program's settings through
    // nameSettings(), so the "player" names stay in effect afterwards.
    removeSupersededFirmware();
    applyStoredBacklight();
    adjustProcessorClock();
}

MainWidget::~MainWidget()
{
    // Every object of the program is a child and goes with the window, after
    // this destructor: by then the window is no longer a MainWidget, so no
    // signal a child sends on its way out (a player view stopping as it is
    // hidden) may reach the window's slots.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    // The form object is owned here, not by Qt's parent tree, so it is deleted by hand.
    delete ui;
    // The global is cleared only if it still points at this window. A later window that set it is
    // not affected.
    if (theMainWidget == this)
        theMainWidget = nullptr;
}

void MainWidget::removeSupersededFirmware()
{
    nameSettings("updater");
    QSettings settings;
    // When no old program file is recorded, nothing is removed and the key is left untouched.
    const QString stored = settings.value(QStringLiteral("kv_updater/old_fw")).toString();
    if (stored.isEmpty())
        return;
    // The link's target as a board path: below a sysroot the link still
    // names the board's own path.
    const QString startBoardPath = platform::linkTarget(QLatin1String(kStartLink));
    // unlink runs only for a path that passes every check. A failed unlink just skips the log
    // line.
    if (isRemovableFirmware(stored, startBoardPath) &&
        ::unlink(platform::nativeEntryPath(stored).constData()) == 0)
        qDebug().noquote() << "deleted old firmware :" << '"' + stored + '"';
    // The key is cleared whether the file was refused, deleted or failed to delete. Each recorded
    // path is therefore tried once only.
    settings.setValue(QStringLiteral("kv_updater/old_fw"), QString());
    settings.sync();
}

void MainWidget::applyStoredBacklight()
{
    nameSettings("player");
    // If the key is missing, toInt() gives 0, so the backlight is set to 0.
    m_gpio->set_gpio_lcd_backlight(QSettings().value(QStringLiteral("/kv_player/lcd_brightness")).toInt());
}

void MainWidget::adjustProcessorClock()
{
    // The tool is waited on for up to kToolWaitMs. The log line below prints whatever the script's
    // result was.
    platform::runTool(QLatin1String(kCpuSpeedScript), {}, kToolWaitMs);
    qDebug() << "CPU clock is adjusted";
}

void MainWidget::showEvent(QShowEvent* event)
{
    BaseWidget::showEvent(event);
    // The board's display gives the window the keys as it comes up.
    activateWindow();
}

// ---- self-update ----------------------------------------------------------------------

void MainWidget::slot_update_start()
{
    qDebug() << "=================================";
    qDebug() << "MainWidget::slot_update_start";
    qDebug() << "=================================";
    // The preview is hidden and the OSD is raised in firmware-update mode. The progress display
    // starts only after kUpdateProgressDelayMs.
    m_previewWidget->hide();
    m_osdWidget->setDisplayMode(kDisplayFirmwareUpdate);
    m_osdWidget->show();
    m_osdWidget->raise();
    QTimer::singleShot(kUpdateProgressDelayMs, this, &MainWidget::kv_fw_update_progress);
}

void MainWidget::kv_fw_update_progress()
{
    // The blink and the tick count both start at 1. With kUpdateProgressTicks = 3, the handler
    // toggles on ticks 1, 2 and 3 (the count becomes 2, 3, 4). After that, every timeout only
    // checks m_fwUpdateDone.
    m_fwUpdateBlink = 1;
    m_fwUpdateTicks = 1;
    m_osdWidget->fw_update_progress(1);
    m_fwUpdateProgressTimer->start(kUpdateProgressMs);
}

void MainWidget::kv_fw_update_progress_handler()
{
    if (m_fwUpdateTicks <= kUpdateProgressTicks) {
        ++m_fwUpdateTicks;
        m_fwUpdateBlink = m_fwUpdateBlink ? 0 : 1;
        m_osdWidget->fw_update_progress(m_fwUpdateBlink);
        return;
    }
    // Only slot_update_success() sets this to 1. A success that arrives early waits until the
    // blinking ticks are used up. While the value is not 1, the timer keeps firing without
    // blinking and without rebooting.
    if (m_fwUpdateDone == 1) {
        m_fwUpdateProgressTimer->stop();
        systemReboot();
    }
}

void MainWidget::slot_update_fail(int code)
{
    qDebug() << "slot_update_stop() : " << code;
    m_fwUpdateDone = 0;
}

void MainWidget::slot_update_success()
{
    qDebug() << "slot_update_success()";
    m_fwUpdateDone = 1;
}

// ---- clock ---------------------------------------------------------------------------

namespace {

// This works for any record with year, month, day, ampm and the four hour and minute digit fields.
// The dates and am/pm are copied as they are, and each digit is turned into text with setNum.
template <typename Record>
void copyDate(const Record& date, clockWidget::CameraDateInfo* out)
{
    out->dateYear = date.year;
    out->dateMonth = date.month;
    out->dateDay = date.day;
    out->amPm = date.ampm;
    out->hourUpper.setNum(date.hour_ten);
    out->hourLower.setNum(date.hour_one);
    out->minUpper.setNum(date.min_ten);
    out->minLower.setNum(date.min_one);
}

}  // namespace

void MainWidget::slot_date_changed()
{
    // The camera's own clock fills the clock widget, which then switches to its camera-connected
    // display.
    copyDate(m_camera->m_date, &m_clockWidget->m_dateInfo);
    m_clockWidget->connectToCamera();
}

void MainWidget::slot_web_date_changed()
{
    // The web date takes the same copy path as the camera's date. The clock widget then leaves the
    // camera display and shows the time from the web date.
    copyDate(m_camera->m_web_date, &m_clockWidget->m_dateInfo);
    m_clockWidget->connectToCameraOff();
    m_clockWidget->webclockshowTime();
}
