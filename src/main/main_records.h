// The records that cross MainWidget's boundary in remote_ui_b:
//   cameraInfo         the snapshot of the connected camera's state that
//                      MainWidget keeps and hands, by value, to the settings
//                      menus, which build their rows from it;
//   output_osd_info_s  what the video renderer draws over the picture;
//   wifiInfo           one camera access point found by a scan;
//   playbackInfo       the media file picked in the thumbnail grid.
// One type of each serves every screen that names it (MainWidget::cameraInfo,
// settingTop_hero4::cameraInfo, kv_thumbnail::playbackInfo, ...).
#pragma once

#include "wifi.h"

#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QUrl>

struct cameraInfo {
    // ---- head texts
    QString m_cameraModel;  // "GOPRO4 BLACK" ... "GOPRO3+BLACK", "X" while no camera is known
    QString m_camPower;     // "ON", "OFF", "X"
    QString m_camMode;      // "VIDEO", "PHOTO", "BURST", "TIMELAPSE", "MULTISHOT", "PLAYBACK", "SETTING", "X"
    QString m_mode;         // the mode text last acted on
    QString m_headSpare;
    QString m_subMode;  // HERO4 sub-mode text

    // ---- counters (status table values; 65535 while unreported)
    int m_camBattery = 0;
    int m_sdCardState = 0;  // 0 no card, 1 card in, 5 full, 6 another card state
    int m_isRecording = 0;
    int m_videoCount = 0;
    int m_recHour = 0;
    int m_recMinute = 0;
    int m_recSecond = 0;
    int m_remainHigh = 0;
    int m_remainLow = 0;
    int m_photoCount = 0;
    int m_photoRemain = 0;

    // ---- setting texts, as the camera control's getters give them
    QString m_h3VideoWindow;
    QString m_h3PhotoWindow;
    QString m_spare2;
    QString m_spare3;
    QString m_spare4;
    QString m_h3BurstWindow;
    QString m_h3TimelapseWindow;
    QString m_videoWindow;
    QString m_videoSubMode;
    QString m_videoRes;
    QString m_videoFps;
    QString m_videoFov;
    QString m_videoInterval;
    QString m_videoTimelapse;
    QString m_videoLooping;
    QString m_videoLowlight;
    QString m_videoSpot;
    QString m_videoProtune;
    QString m_videoWb;
    QString m_videoColor;
    QString m_videoIso;
    QString m_videoSharpness;
    QString m_videoEv;
    QString m_photoWindow;
    QString m_photoSubMode;
    QString m_photoRes;
    QString m_photoContinuous;
    QString m_photoShutter;
    QString m_photoSpot;
    QString m_photoProtune;
    QString m_photoWb;
    QString m_photoColor;
    QString m_photoIso;
    QString m_photoSharpness;
    QString m_photoEv;
    QString m_multiWindow;
    QString m_multiSubMode;
    QString m_multiRes;
    QString m_multiBurst;
    QString m_multiTimelapse;
    QString m_multiNightInterval;
    QString m_multiNightShutter;
    QString m_multiSpot;
    QString m_multiProtune;
    QString m_multiWb;
    QString m_multiColor;
    QString m_multiIso;
    QString m_multiSharpness;
    QString m_multiEv;
    QString m_defaultMode;
    QString m_defaultSubMode;
    QString m_led;
    QString m_beepVolume;
    QString m_videoFormat;
    QString m_osd;
    QString m_h3Continuous;
    QString m_h3Burst;
    QString m_h3Timelapse;
    QString m_h3Protune;
    QString m_h3WhiteBalance;
    QString m_h3Color;
    QString m_h3Iso;
    QString m_h3Sharpness;
    QString m_h3Ev;
    QString m_spare64;
    QString m_spare65;
    QString m_spare66;
    QString m_h3Spotmeter;
    QString m_h3LowLight;

    // HERO4: the camera runs the newer firmware generation.
    bool m_hero4NewFw = false;
};

// What the renderer draws over the picture.  Receivers copy it.
struct output_osd_info_s {
    int is_hero4 = 0;
    int cam_mode = 0;  // status entry 66
    int sub_mode = 0;  // HERO4 sub-mode index
    int cam_battery = 0;
    int remote_battery = 0;
    bool osd_show = false;
    bool tag_only = false;
    int wifi_level = 0;
    QString model;
    QString rec_time;
    QString video_setting;
    QString photo_setting;
    QString multi_setting;
    QString timelapse_setting;
    QString video_file_num;
    QString video_remain;
    QString file_num;
    QString remain;
    int is_recording = 0;
    int no_sdcard = 0;
    int rec_progress = 0;  // status entry 76
    bool is_playback = false;
    int del_popup = 0;
    int del_yes = 0;
    QString pb_title;
    bool tag_highlight = false;
    bool timer_running = false;
    QString timer_text;
};

// One camera access point of a scan: the Wi-Fi manager's own record.
using wifiInfo = wifi_info_s;

struct playbackInfo {
    QUrl m_url;
    QString m_folder;
    QString m_name;
    QString m_type;  // "photo", "burst", "timelapse" or "video"
    int m_groupCount = 0;
    int m_groupIndex = 0;
    QStringList m_groupFiles;
    QPixmap m_thumbnail;
    int m_isHero4 = 0;
    QString m_camPassword;
};

Q_DECLARE_METATYPE(cameraInfo)
Q_DECLARE_METATYPE(playbackInfo)
