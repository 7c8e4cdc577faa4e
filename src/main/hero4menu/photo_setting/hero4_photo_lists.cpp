#include "hero4_photo_lists.h"

using namespace hero4_shot;

settingSub_hero4_photoSub_res::settingSub_hero4_photoSub_res(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_photoSub_res", QString(), nullptr)
{
}

void settingSub_hero4_photoSub_res::getCameraInfo_photo_res(cameraInfo info)
{
    m_info.m_cameraModel = info.m_cameraModel;
    m_info.m_photoWindow = info.m_photoWindow;
    m_info.m_photoSubMode = info.m_photoSubMode;
    // The heading shows the sub-mode the megapixels are for; the Session
    // has the single sub-mode only.  Other sub-modes keep the heading.
    const QString subMode = m_info.m_cameraModel == QLatin1String("GOPRO4 SESSION") ? QStringLiteral("Single")
                                                                                    : m_info.m_photoSubMode;
    const hero4_shot::layout l = photoLayout(m_info.m_cameraModel, subMode, false);
    if (l.known)
        setHeading(l.icon, tr("Megapixels"));
    fill(megapixels(m_info.m_cameraModel), info.m_photoRes);
}

settingSub_hero4_photoSub_mode::settingSub_hero4_photoSub_mode(QWidget* parent)
    : hero4_shot_list(nullptr, parent, "settingSub_hero4_photoSub_mode", tr("Setting Mode"),
                      "kv_icon_photo_set.png")
{
}

void settingSub_hero4_photoSub_mode::getCameraInfo_photo_mode(cameraInfo info)
{
    fill(photoSubMode(info.m_cameraModel), info.m_photoSubMode);
}

settingSub_hero4_photoSub_continuous::settingSub_hero4_photoSub_continuous(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_photoSub_continuous", tr("Interval"),
                      "kv_icon_hero4_photo2_continuous_set.png")
{
}

void settingSub_hero4_photoSub_continuous::getCameraInfo_photo_continuous(cameraInfo info)
{
    fill(continuousRate(info.m_cameraModel), info.m_photoContinuous);
}

settingSub_hero4_photoSub_nightshutter::settingSub_hero4_photoSub_nightshutter(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_photoSub_nightshutter", tr("Shutter"),
                      "kv_icon_hero4_photo3_night_set.png")
{
}

void settingSub_hero4_photoSub_nightshutter::getCameraInfo_photo_nightshutter(cameraInfo info)
{
    fill(nightShutter(info.m_cameraModel), info.m_photoShutter);
}

settingSub_hero4_photoSub_protune::settingSub_hero4_photoSub_protune(QWidget* parent)
    : hero4_shot_list(nullptr, parent, "settingSub_hero4_photoSub_protune", tr("Setting protune"),
                      "kv_icon_photo_set.png")
{
}

void settingSub_hero4_photoSub_protune::getCameraInfo_photo_protune(cameraInfo info)
{
    fill(onOff(info.m_cameraModel), info.m_photoProtune);
}

settingSub_hero4_photoSub_protune_wb::settingSub_hero4_photoSub_protune_wb(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_photoSub_protune_wb", tr("Setting White Balance"),
                      "kv_icon_photo_set.png")
{
}

void settingSub_hero4_photoSub_protune_wb::getCameraInfo_photo_protune_wb(cameraInfo info)
{
    fill(protuneWhiteBalance(info.m_cameraModel), info.m_photoWb);
}

settingSub_hero4_photoSub_protune_color::settingSub_hero4_photoSub_protune_color(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_photoSub_protune_color", tr("Setting color"),
                      "kv_icon_photo_set.png")
{
}

void settingSub_hero4_photoSub_protune_color::getCameraInfo_photo_protune_color(cameraInfo info)
{
    fill(protuneColor(info.m_cameraModel), info.m_photoColor);
}

settingSub_hero4_photoSub_protune_iso::settingSub_hero4_photoSub_protune_iso(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_photoSub_protune_iso", tr("Setting ISO"),
                      "kv_icon_photo_set.png")
{
}

void settingSub_hero4_photoSub_protune_iso::getCameraInfo_photo_protune_iso(cameraInfo info)
{
    fill(protuneIsoLimit(info.m_cameraModel), info.m_photoIso);
}

settingSub_hero4_photoSub_protune_sharpness::settingSub_hero4_photoSub_protune_sharpness(camera* cam,
                                                                                         QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_photoSub_protune_sharpness", tr("Setting Sharpness"),
                      "kv_icon_photo_set.png")
{
}

void settingSub_hero4_photoSub_protune_sharpness::getCameraInfo_photo_protune_sharpness(cameraInfo info)
{
    fill(protuneSharpness(info.m_cameraModel), info.m_photoSharpness);
}

settingSub_hero4_photoSub_protune_ev::settingSub_hero4_photoSub_protune_ev(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, "settingSub_hero4_photoSub_protune_ev", tr("Setting EV"),
                      "kv_icon_photo_set.png")
{
}

void settingSub_hero4_photoSub_protune_ev::getCameraInfo_photo_protune_ev(cameraInfo info)
{
    fill(protuneExposure(info.m_cameraModel), info.m_photoEv);
}

settingSub_hero4_photoSub_spotmeter::settingSub_hero4_photoSub_spotmeter(QWidget* parent)
    : hero4_shot_list(nullptr, parent, "settingSub_hero4_photoSub_spotmeter", tr("Setting Spotmeter"),
                      "kv_icon_photo_set.png")
{
}

void settingSub_hero4_photoSub_spotmeter::getCameraInfo_photo_spotmeter(cameraInfo info)
{
    fill(onOff(info.m_cameraModel), info.m_photoSpot);
}
