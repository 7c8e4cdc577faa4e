/*
 * Each list fills its radio rows from the hero3_menu table for the pushed snapshot. All three
 * share one heading icon, and only the resolution list keeps part of the snapshot.
 */
#include "settingsub_video_lists.h"

namespace {
const char* const kVideoIcon = ":/main/images/menu/kv_icon_video_set.png";
}

settingSub_videoSub_res::settingSub_videoSub_res(camera* cam, QWidget* parent)
    : hero3_radio_list(cam, parent, "settingSub_videoSub_res", kVideoIcon, tr("Resolution"))
{
}

void settingSub_videoSub_res::getCameraInfo_video_res(cameraInfo info)
{
    m_cameraInfo.m_cameraModel = info.m_cameraModel;
    m_cameraInfo.m_h3Protune = info.m_h3Protune;
    // The rows come from the whole snapshot, but the stored copy keeps only the model and the
    // Protune setting.
    fill(hero3_menu::resolutions(info));
}

settingSub_videoSub_fps::settingSub_videoSub_fps(camera* cam, QWidget* parent)
    : hero3_radio_list(cam, parent, "settingSub_videoSub_fps", kVideoIcon, tr("Frame per second"))
{
}

void settingSub_videoSub_fps::getCameraInfo_video_fps(cameraInfo info)
{
    fill(hero3_menu::frameRates(info));
}

settingSub_videoSub_fov::settingSub_videoSub_fov(camera* cam, QWidget* parent)
    : hero3_radio_list(cam, parent, "settingSub_videoSub_fov", kVideoIcon, tr("Field of view"))
{
}

void settingSub_videoSub_fov::getCameraInfo_video_fov(cameraInfo info)
{
    fill(hero3_menu::fieldsOfView(info));
}
