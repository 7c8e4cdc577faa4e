/*
 * Describes each HERO4 multi-shot option list as one constant row. Each list class gets a
 * constructor that hands its row to hero4_shot_list and a slot that passes the menu's record to
 * push(). A row holds the object name, the title, the heading picture and the cameraInfo member
 * whose value the list marks. It also holds either a fixed table of options or, in its last field,
 * a function that builds the options from the record and the camera. Only the megapixels list does
 * more than forward: it sets its heading from the multi-shot layout before filling. The menu in
 * setting_sub_hero4_multi creates these lists, connects its signals to the slots and acts on their
 * accepted signal.
 */
#include "hero4_multi_lists.h"

#include "camera.h"

using namespace hero4_shot;

namespace {

// The resolution options use the same megapixels table as the photo megapixels list.
const hero4_shot_list_row kMultiRes = {"settingSub_multiSub_res", "Multi Resolution", "kv_icon_burst_set.png",
                                       &cameraInfo::m_multiRes, megapixels};
const hero4_shot_list_row kMultiMode = {"settingSub_multiSub_mode", "Setting Mode", "kv_icon_burst_set.png",
                                        &cameraInfo::m_multiSubMode, multiSubMode};
const hero4_shot_list_row kMultiTimelapse = {"settingSub_hero4_multiSub_timelapse", "Interval",
                                             "kv_icon_hero4_multi2_timelapse_set.png",
                                             &cameraInfo::m_multiTimelapse, timelapseInterval};
// The table slot is nullptr and the lambda supplies the options, because they depend on the model
// and on the camera's firmware flag. The lambda reads both at each fill and dereferences the
// camera, so this list must be built with one.
const hero4_shot_list_row kMultiBurst = {
    "settingSub_hero4_multiSub_burst",
    "Rate",
    "kv_icon_hero4_multi1_burst_set.png",
    &cameraInfo::m_multiBurst,
    nullptr,
    [](const cameraInfo& i, const camera* c) { return burstRate(i.m_cameraModel, c->m_hero4_fw_new); }};
// The options are worked out from the model and the record's night-lapse shutter at each fill.
// After the shutter list sends a new value, this list follows it once the menu pushes an updated
// record. The camera argument is not used.
const hero4_shot_list_row kMultiNightlapseInterval = {"settingSub_hero4_multiSub_nightlapse_interval",
                                                      "Interval",
                                                      "kv_icon_hero4_multi3_nightlapse_set.png",
                                                      &cameraInfo::m_multiNightInterval,
                                                      nullptr,
                                                      [](const cameraInfo& i, const camera*) {
                                                          return nightLapseInterval(i.m_cameraModel,
                                                                                    i.m_multiNightShutter);
                                                      }};
const hero4_shot_list_row kMultiNightlapseShutter = {"settingSub_hero4_multiSub_nightlapse_shutter",
                                                     "Shutter", "kv_icon_hero4_multi3_nightlapse_set.png",
                                                     &cameraInfo::m_multiNightShutter, nightShutter};
// Protune and the spot meter share the on/off table.
const hero4_shot_list_row kMultiProtune = {"settingSub_hero4_multiSub_protune", "Setting protune",
                                           "kv_icon_burst_set.png", &cameraInfo::m_multiProtune, onOff};
const hero4_shot_list_row kMultiProtuneWb = {"settingSub_hero4_videoSub_protune_wb", "Setting White Balance",
                                             "kv_icon_burst_set.png", &cameraInfo::m_multiWb,
                                             protuneWhiteBalance};
const hero4_shot_list_row kMultiProtuneColor = {"settingSub_hero4_multiSub_protune_color", "Setting color",
                                                "kv_icon_burst_set.png", &cameraInfo::m_multiColor,
                                                protuneColor};
const hero4_shot_list_row kMultiProtuneIso = {"settingSub_hero4_multiSub_protune_iso", "Setting ISO",
                                              "kv_icon_burst_set.png", &cameraInfo::m_multiIso,
                                              protuneIsoLimit};
const hero4_shot_list_row kMultiProtuneSharpness = {"settingSub_hero4_multiSub_protune_sharpness",
                                                    "Setting Sharpness", "kv_icon_burst_set.png",
                                                    &cameraInfo::m_multiSharpness, protuneSharpness};
const hero4_shot_list_row kMultiProtuneEv = {"settingSub_hero4_multiSub_protune_ev", "Setting EV",
                                             "kv_icon_burst_set.png", &cameraInfo::m_multiEv,
                                             protuneExposure};
const hero4_shot_list_row kMultiSpotmeter = {"settingSub_hero4_multiSub_spotmeter", "Setting Spotmeter",
                                             "kv_icon_burst_set.png", &cameraInfo::m_multiSpot, onOff};

}  // namespace

settingSub_hero4_multiSub_res::settingSub_hero4_multiSub_res(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kMultiRes)
{
}

// Model, window and sub-mode are stored before the heading is worked out, so m_info always matches
// the last fill.
void settingSub_hero4_multiSub_res::getCameraInfo_multi_res(cameraInfo info)
{
    m_info.m_cameraModel = info.m_cameraModel;
    m_info.m_multiWindow = info.m_multiWindow;
    m_info.m_multiSubMode = info.m_multiSubMode;
    // The layout is asked for with Protune off, and only its known flag and icon are used here.
    // For a model and sub-mode pair the layout does not know, the heading is left as it was.
    const hero4_shot::layout l = multiLayout(m_info.m_cameraModel, m_info.m_multiSubMode, false);
    if (l.known)
        setHeading(l.icon, tr("Megapixels"));
    // The whole record is passed on, not m_info, so the row can mark m_multiRes.
    push(info);
}

// Built without a camera, as are the Protune and spot-meter lists; their rows use fixed tables and
// no function reads one.
settingSub_hero4_multiSub_mode::settingSub_hero4_multiSub_mode(QWidget* parent)
    : hero4_shot_list(nullptr, parent, kMultiMode)
{
}

void settingSub_hero4_multiSub_mode::getCameraInfo_multi_mode(cameraInfo info)
{
    // Like every slot here but the megapixels one, it only forwards the record; the row decides
    // what is listed and marked.
    push(info);
}

settingSub_hero4_multiSub_timelapse::settingSub_hero4_multiSub_timelapse(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kMultiTimelapse)
{
}

void settingSub_hero4_multiSub_timelapse::getCameraInfo_multi_timelapse(cameraInfo info)
{
    push(info);
}

settingSub_hero4_multiSub_burst::settingSub_hero4_multiSub_burst(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kMultiBurst)
{
}

// The rate function takes only the model from this record; the firmware flag comes from the camera
// given at construction.
void settingSub_hero4_multiSub_burst::getCameraInfo_multi_burst(cameraInfo info)
{
    push(info);
}

settingSub_hero4_multiSub_nightlapse_interval::settingSub_hero4_multiSub_nightlapse_interval(camera* cam,
                                                                                             QWidget* parent)
    : hero4_shot_list(cam, parent, kMultiNightlapseInterval)
{
}

// The interval options are recomputed from this record's shutter value each time it arrives.
void settingSub_hero4_multiSub_nightlapse_interval::getCameraInfo_multi_nightlapse_interval(cameraInfo info)
{
    push(info);
}

settingSub_hero4_multiSub_nightlapse_shutter::settingSub_hero4_multiSub_nightlapse_shutter(camera* cam,
                                                                                           QWidget* parent)
    : hero4_shot_list(cam, parent, kMultiNightlapseShutter)
{
}

void settingSub_hero4_multiSub_nightlapse_shutter::getCameraInfo_multi_nightlapse_shutter(cameraInfo info)
{
    push(info);
}

settingSub_hero4_multiSub_protune::settingSub_hero4_multiSub_protune(QWidget* parent)
    : hero4_shot_list(nullptr, parent, kMultiProtune)
{
}

void settingSub_hero4_multiSub_protune::getCameraInfo_multi_protune(cameraInfo info)
{
    push(info);
}

settingSub_hero4_multiSub_protune_wb::settingSub_hero4_multiSub_protune_wb(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kMultiProtuneWb)
{
}

void settingSub_hero4_multiSub_protune_wb::getCameraInfo_multi_protune_wb(cameraInfo info)
{
    push(info);
}

settingSub_hero4_multiSub_protune_color::settingSub_hero4_multiSub_protune_color(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kMultiProtuneColor)
{
}

void settingSub_hero4_multiSub_protune_color::getCameraInfo_multi_protune_color(cameraInfo info)
{
    push(info);
}

settingSub_hero4_multiSub_protune_iso::settingSub_hero4_multiSub_protune_iso(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kMultiProtuneIso)
{
}

void settingSub_hero4_multiSub_protune_iso::getCameraInfo_multi_protune_iso(cameraInfo info)
{
    push(info);
}

settingSub_hero4_multiSub_protune_sharpness::settingSub_hero4_multiSub_protune_sharpness(camera* cam,
                                                                                         QWidget* parent)
    : hero4_shot_list(cam, parent, kMultiProtuneSharpness)
{
}

void settingSub_hero4_multiSub_protune_sharpness::getCameraInfo_multi_protune_sharpness(cameraInfo info)
{
    push(info);
}

settingSub_hero4_multiSub_protune_ev::settingSub_hero4_multiSub_protune_ev(camera* cam, QWidget* parent)
    : hero4_shot_list(cam, parent, kMultiProtuneEv)
{
}

void settingSub_hero4_multiSub_protune_ev::getCameraInfo_multi_protune_ev(cameraInfo info)
{
    push(info);
}

settingSub_hero4_multiSub_spotmeter::settingSub_hero4_multiSub_spotmeter(QWidget* parent)
    : hero4_shot_list(nullptr, parent, kMultiSpotmeter)
{
}

// Forwards the record; the row marks m_multiSpot from it.
void settingSub_hero4_multiSub_spotmeter::getCameraInfo_multi_spotmeter(cameraInfo info)
{
    push(info);
}
