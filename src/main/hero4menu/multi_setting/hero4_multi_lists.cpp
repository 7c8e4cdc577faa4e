#include "hero4_multi_lists.h"

#include "camera.h"

using namespace hero4_shot;

settingSub_hero4_multiSub_res::settingSub_hero4_multiSub_res(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_multiSub_res", tr("Multi Resolution"), "kv_icon_burst_set.png")
{
}

void settingSub_hero4_multiSub_res::getCameraInfo_multi_res(cameraInfo info)
{
    m_info.m_cameraModel = info.m_cameraModel;
    m_info.m_multiWindow = info.m_multiWindow;
    m_info.m_multiSubMode = info.m_multiSubMode;
    const hero4_shot::layout l = multiLayout(m_info.m_cameraModel, m_info.m_multiSubMode, false);
    if (l.known)
        setHeading(l.icon, tr("Megapixels"));
    fill(megapixels(m_info.m_cameraModel), info.m_multiRes);
}

settingSub_hero4_multiSub_mode::settingSub_hero4_multiSub_mode(QWidget* parent)
    : hero4_shot_list(nullptr, parent, "settingSub_multiSub_mode", tr("Setting Mode"),
                      "kv_icon_burst_set.png")
{
}

void settingSub_hero4_multiSub_mode::getCameraInfo_multi_mode(cameraInfo info)
{
    fill(multiSubMode(info.m_cameraModel), info.m_multiSubMode);
}

settingSub_hero4_multiSub_timelapse::settingSub_hero4_multiSub_timelapse(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_multiSub_timelapse", tr("Interval"),
                      "kv_icon_hero4_multi2_timelapse_set.png")
{
}

void settingSub_hero4_multiSub_timelapse::getCameraInfo_multi_timelapse(cameraInfo info)
{
    fill(timelapseInterval(info.m_cameraModel), info.m_multiTimelapse);
}

settingSub_hero4_multiSub_burst::settingSub_hero4_multiSub_burst(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_multiSub_burst", tr("Rate"),
                      "kv_icon_hero4_multi1_burst_set.png")
{
}

void settingSub_hero4_multiSub_burst::getCameraInfo_multi_burst(cameraInfo info)
{
    fill(burstRate(info.m_cameraModel, m_class_camera->m_hero4_fw_new), info.m_multiBurst);
}

settingSub_hero4_multiSub_nightlapse_interval::settingSub_hero4_multiSub_nightlapse_interval(camera* cam,
                                                                                             QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_multiSub_nightlapse_interval", tr("Interval"),
                      "kv_icon_hero4_multi3_nightlapse_set.png")
{
}

void settingSub_hero4_multiSub_nightlapse_interval::getCameraInfo_multi_nightlapse_interval(cameraInfo info)
{
    fill(nightLapseInterval(info.m_cameraModel, info.m_multiNightShutter), info.m_multiNightInterval);
}

settingSub_hero4_multiSub_nightlapse_shutter::settingSub_hero4_multiSub_nightlapse_shutter(camera* cam,
                                                                                           QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_multiSub_nightlapse_shutter", tr("Shutter"),
                      "kv_icon_hero4_multi3_nightlapse_set.png")
{
}

void settingSub_hero4_multiSub_nightlapse_shutter::getCameraInfo_multi_nightlapse_shutter(cameraInfo info)
{
    fill(nightShutter(info.m_cameraModel), info.m_multiNightShutter);
}

settingSub_hero4_multiSub_protune::settingSub_hero4_multiSub_protune(QWidget* parent)
    : hero4_shot_list(nullptr, parent, "settingSub_hero4_multiSub_protune", tr("Setting protune"),
                      "kv_icon_burst_set.png")
{
}

void settingSub_hero4_multiSub_protune::getCameraInfo_multi_protune(cameraInfo info)
{
    fill(onOff(info.m_cameraModel), info.m_multiProtune);
}

settingSub_hero4_multiSub_protune_wb::settingSub_hero4_multiSub_protune_wb(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_videoSub_protune_wb", tr("Setting White Balance"),
                      "kv_icon_burst_set.png")
{
}

void settingSub_hero4_multiSub_protune_wb::getCameraInfo_multi_protune_wb(cameraInfo info)
{
    fill(protuneWhiteBalance(info.m_cameraModel), info.m_multiWb);
}

settingSub_hero4_multiSub_protune_color::settingSub_hero4_multiSub_protune_color(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_multiSub_protune_color", tr("Setting color"),
                      "kv_icon_burst_set.png")
{
}

void settingSub_hero4_multiSub_protune_color::getCameraInfo_multi_protune_color(cameraInfo info)
{
    fill(protuneColor(info.m_cameraModel), info.m_multiColor);
}

settingSub_hero4_multiSub_protune_iso::settingSub_hero4_multiSub_protune_iso(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_multiSub_protune_iso", tr("Setting ISO"),
                      "kv_icon_burst_set.png")
{
}

void settingSub_hero4_multiSub_protune_iso::getCameraInfo_multi_protune_iso(cameraInfo info)
{
    fill(protuneIsoLimit(info.m_cameraModel), info.m_multiIso);
}

settingSub_hero4_multiSub_protune_sharpness::settingSub_hero4_multiSub_protune_sharpness(camera* cam,
                                                                                         QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_multiSub_protune_sharpness", tr("Setting Sharpness"),
                      "kv_icon_burst_set.png")
{
}

void settingSub_hero4_multiSub_protune_sharpness::getCameraInfo_multi_protune_sharpness(cameraInfo info)
{
    fill(protuneSharpness(info.m_cameraModel), info.m_multiSharpness);
}

settingSub_hero4_multiSub_protune_ev::settingSub_hero4_multiSub_protune_ev(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_multiSub_protune_ev", tr("Setting EV"),
                      "kv_icon_burst_set.png")
{
}

void settingSub_hero4_multiSub_protune_ev::getCameraInfo_multi_protune_ev(cameraInfo info)
{
    fill(protuneExposure(info.m_cameraModel), info.m_multiEv);
}

settingSub_hero4_multiSub_spotmeter::settingSub_hero4_multiSub_spotmeter(QWidget* parent)
    : hero4_shot_list(nullptr, parent, "settingSub_hero4_multiSub_spotmeter", tr("Setting Spotmeter"),
                      "kv_icon_burst_set.png")
{
}

void settingSub_hero4_multiSub_spotmeter::getCameraInfo_multi_spotmeter(cameraInfo info)
{
    fill(onOff(info.m_cameraModel), info.m_multiSpot);
}
