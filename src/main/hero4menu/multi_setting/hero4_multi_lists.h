// The option lists of the HERO4 multi-shot settings menu of remote_ui_b, one
// class per setting.  Each fills itself from the record its menu pushes when
// it opens it, marks the camera's value and starts on row 0; the menu sends
// the value of the row chosen.  Rows: hero4_shot_tables.
#pragma once

#include "hero4_shot_list.h"

// The megapixels.  Titled "Multi Resolution" until the first fill; then the
// heading follows the multi-shot sub-mode, as the photo list's does.
class settingSub_hero4_multiSub_res : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_multiSub_res(camera* cam, QWidget* parent);

    // Model, window and sub-mode of the last fill.
    cameraInfo m_info;

public slots:
    void getCameraInfo_multi_res(cameraInfo info);
};

// The multi-shot sub-mode.  The multi-shot menu creates it but no row opens
// it: the sub-mode is changed on the main screen.
class settingSub_hero4_multiSub_mode : public hero4_shot_list {
    Q_OBJECT

public:
    explicit settingSub_hero4_multiSub_mode(QWidget* parent);

public slots:
    void getCameraInfo_multi_mode(cameraInfo info);
};

// The time-lapse interval.
class settingSub_hero4_multiSub_timelapse : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_multiSub_timelapse(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_multi_timelapse(cameraInfo info);
};

// The burst rate; the newer Black and Silver firmware, read from the camera
// at each fill, adds "30P / 6Sec".
class settingSub_hero4_multiSub_burst : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_multiSub_burst(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_multi_burst(cameraInfo info);
};

// The night-lapse interval: the intervals longer than the night-lapse
// shutter.
class settingSub_hero4_multiSub_nightlapse_interval : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_multiSub_nightlapse_interval(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_multi_nightlapse_interval(cameraInfo info);
};

// The night-lapse shutter.
class settingSub_hero4_multiSub_nightlapse_shutter : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_multiSub_nightlapse_shutter(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_multi_nightlapse_shutter(cameraInfo info);
};

// Protune on or off.  No menu creates it: the multi-shot menu switches
// Protune with a row of its own.
class settingSub_hero4_multiSub_protune : public hero4_shot_list {
    Q_OBJECT

public:
    explicit settingSub_hero4_multiSub_protune(QWidget* parent);

public slots:
    void getCameraInfo_multi_protune(cameraInfo info);
};

// Protune white balance.  Its object name is the video list's.
class settingSub_hero4_multiSub_protune_wb : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_multiSub_protune_wb(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_multi_protune_wb(cameraInfo info);
};

// Protune colour.
class settingSub_hero4_multiSub_protune_color : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_multiSub_protune_color(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_multi_protune_color(cameraInfo info);
};

// Protune ISO limit.
class settingSub_hero4_multiSub_protune_iso : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_multiSub_protune_iso(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_multi_protune_iso(cameraInfo info);
};

// Protune sharpness ("Medium" is sent as "M").
class settingSub_hero4_multiSub_protune_sharpness : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_multiSub_protune_sharpness(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_multi_protune_sharpness(cameraInfo info);
};

// Protune exposure compensation.
class settingSub_hero4_multiSub_protune_ev : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_multiSub_protune_ev(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_multi_protune_ev(cameraInfo info);
};

// Spot meter on or off.  No menu creates it: the multi-shot menu switches
// the spot meter with a row of its own.
class settingSub_hero4_multiSub_spotmeter : public hero4_shot_list {
    Q_OBJECT

public:
    explicit settingSub_hero4_multiSub_spotmeter(QWidget* parent);

public slots:
    void getCameraInfo_multi_spotmeter(cameraInfo info);
};
