// The option lists of the HERO4 photo settings menu of remote_ui_b, one
// class per setting.  Each fills itself from the record its menu pushes when
// it opens it, marks the camera's value and starts on row 0; the menu sends
// the value of the row chosen.  Rows: hero4_shot_tables.
#pragma once

#include "hero4_shot_list.h"

// The megapixels.  Its title and the picture of the photo sub-mode come with
// the first fill.
class settingSub_hero4_photoSub_res : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_photoSub_res(camera* cam, QWidget* parent);

    // Model, window and sub-mode of the last fill.
    cameraInfo m_info;

public slots:
    void getCameraInfo_photo_res(cameraInfo info);
};

// The photo sub-mode.  The photo menu creates it but no row opens it: the
// sub-mode is changed on the main screen.
class settingSub_hero4_photoSub_mode : public hero4_shot_list {
    Q_OBJECT

public:
    explicit settingSub_hero4_photoSub_mode(QWidget* parent);

public slots:
    void getCameraInfo_photo_mode(cameraInfo info);
};

// The rate of the "Continuous" sub-mode.
class settingSub_hero4_photoSub_continuous : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_photoSub_continuous(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_photo_continuous(cameraInfo info);
};

// The shutter time of the "Night" sub-mode.
class settingSub_hero4_photoSub_nightshutter : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_photoSub_nightshutter(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_photo_nightshutter(cameraInfo info);
};

// Protune on or off.  No menu creates it: the photo menu switches Protune
// with a row of its own.
class settingSub_hero4_photoSub_protune : public hero4_shot_list {
    Q_OBJECT

public:
    explicit settingSub_hero4_photoSub_protune(QWidget* parent);

public slots:
    void getCameraInfo_photo_protune(cameraInfo info);
};

// Protune white balance.
class settingSub_hero4_photoSub_protune_wb : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_photoSub_protune_wb(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_photo_protune_wb(cameraInfo info);
};

// Protune colour.
class settingSub_hero4_photoSub_protune_color : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_photoSub_protune_color(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_photo_protune_color(cameraInfo info);
};

// Protune ISO limit: the photo limits, the same on every firmware.
class settingSub_hero4_photoSub_protune_iso : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_photoSub_protune_iso(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_photo_protune_iso(cameraInfo info);
};

// Protune sharpness ("Medium" is sent as "M").
class settingSub_hero4_photoSub_protune_sharpness : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_photoSub_protune_sharpness(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_photo_protune_sharpness(cameraInfo info);
};

// Protune exposure compensation.
class settingSub_hero4_photoSub_protune_ev : public hero4_shot_list {
    Q_OBJECT

public:
    settingSub_hero4_photoSub_protune_ev(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_photo_protune_ev(cameraInfo info);
};

// Spot meter on or off.  No menu creates it: the photo menu switches the
// spot meter with a row of its own.
class settingSub_hero4_photoSub_spotmeter : public hero4_shot_list {
    Q_OBJECT

public:
    explicit settingSub_hero4_photoSub_spotmeter(QWidget* parent);

public slots:
    void getCameraInfo_photo_spotmeter(cameraInfo info);
};
