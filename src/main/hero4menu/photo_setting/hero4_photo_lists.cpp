/*
 * Describes each HERO4 photo option list as one constant row. Each list class gets a constructor
 * that hands its row to hero4_shot_list and a slot that passes the photo menu's record to push().
 * The rows follow the same layout as the multi-shot ones but point at the photo members of
 * cameraInfo. Every row carries a fixed table and none has a function of the camera. Only the
 * megapixels list does more than forward: before filling, it works out a heading from the photo
 * layout.
 */
#include "hero4_photo_lists.h"

using namespace hero4_shot;

namespace {

// The title and picture slots are nullptr; the heading is set in getCameraInfo_photo_res once a
// record gives a known layout.
const hero4_shot_list_row kPhotoRes = {"settingSub_hero4_photoSub_res", nullptr, nullptr,
                                       &cameraInfo::m_photoRes, megapixels};
const hero4_shot_list_row kPhotoMode = {"settingSub_hero4_photoSub_mode", "Setting Mode",
                                        "kv_icon_photo_set.png", &cameraInfo::m_photoSubMode, photoSubMode};
const hero4_shot_list_row kPhotoContinuous = {"settingSub_hero4_photoSub_continuous", "Interval",
                                              "kv_icon_hero4_photo2_continuous_set.png",
                                              &cameraInfo::m_photoContinuous, continuousRate};
// The night shutter table is the same one the multi-shot night-lapse shutter list uses.
const hero4_shot_list_row kPhotoNightshutter = {"settingSub_hero4_photoSub_nightshutter", "Shutter",
                                                "kv_icon_hero4_photo3_night_set.png",
                                                &cameraInfo::m_photoShutter, nightShutter};
const hero4_shot_list_row kPhotoProtune = {"settingSub_hero4_photoSub_protune", "Setting protune",
                                           "kv_icon_photo_set.png", &cameraInfo::m_photoProtune, onOff};
const hero4_shot_list_row kPhotoProtuneWb = {"settingSub_hero4_photoSub_protune_wb", "Setting White Balance",
                                             "kv_icon_photo_set.png", &cameraInfo::m_photoWb,
                                             protuneWhiteBalance};
const hero4_shot_list_row kPhotoProtuneColor = {"settingSub_hero4_photoSub_protune_color", "Setting color",
                                                "kv_icon_photo_set.png", &cameraInfo::m_photoColor,
                                                protuneColor};
// The ISO table is protuneIsoLimit, shared with the multi-shot ISO list.
const hero4_shot_list_row kPhotoProtuneIso = {"settingSub_hero4_photoSub_protune_iso", "Setting ISO",
                                              "kv_icon_photo_set.png", &cameraInfo::m_photoIso,
                                              protuneIsoLimit};
// Sharpness uses the shared protuneSharpness table, as the multi-shot list does.
const hero4_shot_list_row kPhotoProtuneSharpness = {"settingSub_hero4_photoSub_protune_sharpness",
                                                    "Setting Sharpness", "kv_icon_photo_set.png",
                                                    &cameraInfo::m_photoSharpness, protuneSharpness};
const hero4_shot_list_row kPhotoProtuneEv = {"settingSub_hero4_photoSub_protune_ev", "Setting EV",
                                             "kv_icon_photo_set.png", &cameraInfo::m_photoEv,
                                             protuneExposure};
const hero4_shot_list_row kPhotoSpotmeter = {"settingSub_hero4_photoSub_spotmeter", "Setting Spotmeter",
                                             "kv_icon_photo_set.png", &cameraInfo::m_photoSpot, onOff};

}  // namespace

settingSub_hero4_photoSub_res::settingSub_hero4_photoSub_res(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kPhotoRes)
{
}

// Model, window and sub-mode are stored before the heading is worked out, so m_info matches the
// last fill.
void settingSub_hero4_photoSub_res::getCameraInfo_photo_res(cameraInfo info)
{
    m_info.m_cameraModel = info.m_cameraModel;
    m_info.m_photoWindow = info.m_photoWindow;
    m_info.m_photoSubMode = info.m_photoSubMode;
    // The heading shows the sub-mode the megapixels are for; the Session
    // has the single sub-mode only.  Other sub-modes keep the heading.
    const QString subMode = m_info.m_cameraModel == QLatin1String("GOPRO4 SESSION") ? QStringLiteral("Single")
                                                                                    : m_info.m_photoSubMode;
    // The layout is asked for with Protune off.
    const hero4_shot::layout l = photoLayout(m_info.m_cameraModel, subMode, false);
    // When the layout is unknown, the heading is left as it was before this fill.
    if (l.known)
        setHeading(l.icon, tr("Megapixels"));
    // The whole record is passed on, not m_info, so the row can mark m_photoRes.
    push(info);
}

// Built without a camera, as are the Protune and spot-meter lists; their rows use fixed tables.
settingSub_hero4_photoSub_mode::settingSub_hero4_photoSub_mode(QWidget* parent)
    : hero4_shot_list(nullptr, parent, kPhotoMode)
{
}

void settingSub_hero4_photoSub_mode::getCameraInfo_photo_mode(cameraInfo info)
{
    // Like every slot here but the megapixels one, it only forwards the record; the row decides
    // what is listed and marked.
    push(info);
}

settingSub_hero4_photoSub_continuous::settingSub_hero4_photoSub_continuous(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kPhotoContinuous)
{
}

void settingSub_hero4_photoSub_continuous::getCameraInfo_photo_continuous(cameraInfo info)
{
    push(info);
}

settingSub_hero4_photoSub_nightshutter::settingSub_hero4_photoSub_nightshutter(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kPhotoNightshutter)
{
}

void settingSub_hero4_photoSub_nightshutter::getCameraInfo_photo_nightshutter(cameraInfo info)
{
    push(info);
}

settingSub_hero4_photoSub_protune::settingSub_hero4_photoSub_protune(QWidget* parent)
    : hero4_shot_list(nullptr, parent, kPhotoProtune)
{
}

void settingSub_hero4_photoSub_protune::getCameraInfo_photo_protune(cameraInfo info)
{
    push(info);
}

settingSub_hero4_photoSub_protune_wb::settingSub_hero4_photoSub_protune_wb(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kPhotoProtuneWb)
{
}

void settingSub_hero4_photoSub_protune_wb::getCameraInfo_photo_protune_wb(cameraInfo info)
{
    push(info);
}

settingSub_hero4_photoSub_protune_color::settingSub_hero4_photoSub_protune_color(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kPhotoProtuneColor)
{
}

void settingSub_hero4_photoSub_protune_color::getCameraInfo_photo_protune_color(cameraInfo info)
{
    push(info);
}

settingSub_hero4_photoSub_protune_iso::settingSub_hero4_photoSub_protune_iso(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kPhotoProtuneIso)
{
}

void settingSub_hero4_photoSub_protune_iso::getCameraInfo_photo_protune_iso(cameraInfo info)
{
    push(info);
}

settingSub_hero4_photoSub_protune_sharpness::settingSub_hero4_photoSub_protune_sharpness(camera* cam,
                                                                                         QWidget* parent)
    : hero4_shot_list(cam, parent, kPhotoProtuneSharpness)
{
}

void settingSub_hero4_photoSub_protune_sharpness::getCameraInfo_photo_protune_sharpness(cameraInfo info)
{
    push(info);
}

settingSub_hero4_photoSub_protune_ev::settingSub_hero4_photoSub_protune_ev(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kPhotoProtuneEv)
{
}

void settingSub_hero4_photoSub_protune_ev::getCameraInfo_photo_protune_ev(cameraInfo info)
{
    push(info);
}

settingSub_hero4_photoSub_spotmeter::settingSub_hero4_photoSub_spotmeter(QWidget* parent)
    : hero4_shot_list(nullptr, parent, kPhotoSpotmeter)
{
}

void settingSub_hero4_photoSub_spotmeter::getCameraInfo_photo_spotmeter(cameraInfo info)
{
    // Forwards the record; the row marks m_photoSpot from it.
    push(info);
}
