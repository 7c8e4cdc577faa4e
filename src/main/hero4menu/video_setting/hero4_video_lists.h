// The option lists of the HERO4 video settings menu of remote_ui_b, each on
// the option list frame (hero4_option_list.h) with one builder slot that
// fills it from a camera snapshot; their rows come from hero4_video_tables.h.
//
// The video menu creates and opens twelve of them: resolution, frame rate,
// field of view, the photo interval of "Video + Photo", the interval of
// "Time Lapse Video", the looping interval, the five Protune values, and the
// sub-mode list, which it never opens (the sub-mode changes by a long key
// press on the main screen).  The ON/OFF lists of low light, spot meter and
// Protune stand beside them; the menu switches those settings with its own
// switch rows, so nothing opens them.
#pragma once

#include "hero4_option_list.h"

class camera;

// Resolution: by model and sub-mode (the Session: by Protune); keeps the
// snapshot's model, window and sub-mode.
class settingSub_hero4_videoSub_res : public hero4_option_list {
    Q_OBJECT

public:
    settingSub_hero4_videoSub_res(camera* cam, QWidget* parent);
    cameraInfo m_info;

public slots:
    void getCameraInfo_video_res(cameraInfo info);
};

// Frame rate: by model, sub-mode, video format, resolution and firmware
// generation; the Session by the camera's sub-mode, format, Protune and
// resolution of the moment.  A lone rate is always marked and taken.
class settingSub_hero4_videoSub_fps : public hero4_option_list {
    Q_OBJECT

public:
    settingSub_hero4_videoSub_fps(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_video_fps(cameraInfo info);
};

// Field of view "W", "M", "N": by model, sub-mode, resolution and frame
// rate; the Session by its Protune and resolution.  A lone "W" is always
// marked and taken.
class settingSub_hero4_videoSub_fov : public hero4_option_list {
    Q_OBJECT

public:
    settingSub_hero4_videoSub_fov(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_video_fov(cameraInfo info);
};

class settingSub_hero4_videoSub_photo_interval : public hero4_option_list {
    Q_OBJECT

public:
    settingSub_hero4_videoSub_photo_interval(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_video_photo_interval(cameraInfo info);
};

class settingSub_hero4_videoSub_timelapse_interval : public hero4_option_list {
    Q_OBJECT

public:
    settingSub_hero4_videoSub_timelapse_interval(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_video_timelapse_interval(cameraInfo info);
};

class settingSub_hero4_videoSub_looping : public hero4_option_list {
    Q_OBJECT

public:
    settingSub_hero4_videoSub_looping(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_video_looping(cameraInfo info);
};

class settingSub_hero4_videoSub_protune_wb : public hero4_option_list {
    Q_OBJECT

public:
    settingSub_hero4_videoSub_protune_wb(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_video_protune_wb(cameraInfo info);
};

class settingSub_hero4_videoSub_protune_color : public hero4_option_list {
    Q_OBJECT

public:
    settingSub_hero4_videoSub_protune_color(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_video_protune_color(cameraInfo info);
};

// ISO limit: five values on the third firmware generation of the Black and
// Silver, three on the older ones, two on the Session.
class settingSub_hero4_videoSub_protune_iso : public hero4_option_list {
    Q_OBJECT

public:
    settingSub_hero4_videoSub_protune_iso(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_video_protune_iso(cameraInfo info);
};

class settingSub_hero4_videoSub_protune_sharpness : public hero4_option_list {
    Q_OBJECT

public:
    settingSub_hero4_videoSub_protune_sharpness(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_video_protune_sharpness(cameraInfo info);
};

class settingSub_hero4_videoSub_protune_ev : public hero4_option_list {
    Q_OBJECT

public:
    settingSub_hero4_videoSub_protune_ev(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_video_protune_ev(cameraInfo info);
};

class settingSub_hero4_videoSub_mode : public hero4_option_list {
    Q_OBJECT

public:
    explicit settingSub_hero4_videoSub_mode(QWidget* parent);

public slots:
    void getCameraInfo_video_mode(cameraInfo info);
};

class settingSub_hero4_videoSub_lowlight : public hero4_option_list {
    Q_OBJECT

public:
    explicit settingSub_hero4_videoSub_lowlight(QWidget* parent);

public slots:
    void getCameraInfo_video_lowlight(cameraInfo info);
};

class settingSub_hero4_videoSub_spotmeter : public hero4_option_list {
    Q_OBJECT

public:
    explicit settingSub_hero4_videoSub_spotmeter(QWidget* parent);

public slots:
    void getCameraInfo_video_spotmeter(cameraInfo info);
};

class settingSub_hero4_videoSub_protune : public hero4_option_list {
    Q_OBJECT

public:
    explicit settingSub_hero4_videoSub_protune(QWidget* parent);

public slots:
    void getCameraInfo_video_protune(cameraInfo info);
};
