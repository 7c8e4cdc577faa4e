// The three option lists of the HERO3 video settings menu: resolution, frame
// rate and field of view.  The video menu pushes its snapshot right before
// it shows a list; the list offers what the model allows in that state
// (hero3_menu_rows.h) and closes on 'S' or 'D'.  The video menu's accept
// handler then reads the chosen row (chosen()) and sends it.
#pragma once

#include "hero3_radio_list.h"

class settingSub_videoSub_res : public hero3_radio_list {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;
    settingSub_videoSub_res(camera* cam, QWidget* parent);

    // The model and Protune texts of the last push.
    cameraInfo m_cameraInfo;

public slots:
    void getCameraInfo_video_res(cameraInfo info);
};

class settingSub_videoSub_fps : public hero3_radio_list {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;
    settingSub_videoSub_fps(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_video_fps(cameraInfo info);
};

class settingSub_videoSub_fov : public hero3_radio_list {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;
    settingSub_videoSub_fov(camera* cam, QWidget* parent);

public slots:
    void getCameraInfo_video_fov(cameraInfo info);
};
