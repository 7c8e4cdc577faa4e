/*
 * Builds the HERO4 multi-shot menu on hero4_shot_menu, whose work is answered by the overrides
 * here: layout, record values, keywords, live switches and sending. The constructor creates eleven
 * option lists. Each list is tied to a signal the menu emits with its current record when that
 * list is opened. Each list's accepted signal goes to a slot that names the list by its creation
 * index. getCameraInfo_multi() stores the root's record and rebuilds the rows. The overrides then
 * answer from that stored record or, for the two switches, from the camera.
 */
#include "setting_sub_hero4_multi.h"

#include "camera.h"
#include "hero4_multi_lists.h"

using hero4_shot::setting;

settingSub_hero4_multi::settingSub_hero4_multi(camera* cam, QWidget* parent)
    : hero4_shot_menu(cam, parent, "settingSub_hero4_multi")
{
    // The sub-mode list is added first and so has index 0, though no row opens it. Removing it
    // would shift every index that the accept slots pass to acceptList.
    auto* l0 = new settingSub_hero4_multiSub_mode(this);
    connect(this, &settingSub_hero4_multi::multiSettingModeUpdated, l0,
            &settingSub_hero4_multiSub_mode::getCameraInfo_multi_mode);
    // The lambda reads m_info when it is called, not now, so a list always gets the record of the
    // latest push.
    addList(setting::SubMode, l0, [this] { emit multiSettingModeUpdated(m_info); });
    auto* l1 = new settingSub_hero4_multiSub_res(cam, this);
    connect(this, &settingSub_hero4_multi::multiSettingResUpdated, l1,
            &settingSub_hero4_multiSub_res::getCameraInfo_multi_res);
    addList(setting::Megapixels, l1, [this] { emit multiSettingResUpdated(m_info); });
    auto* l2 = new settingSub_hero4_multiSub_timelapse(cam, this);
    connect(this, &settingSub_hero4_multi::multiSettingTimeLapseUpdated, l2,
            &settingSub_hero4_multiSub_timelapse::getCameraInfo_multi_timelapse);
    addList(setting::TimelapseInterval, l2, [this] { emit multiSettingTimeLapseUpdated(m_info); });
    auto* l3 = new settingSub_hero4_multiSub_burst(cam, this);
    connect(this, &settingSub_hero4_multi::multiSettingBurstUpdated, l3,
            &settingSub_hero4_multiSub_burst::getCameraInfo_multi_burst);
    addList(setting::BurstRate, l3, [this] { emit multiSettingBurstUpdated(m_info); });
    auto* l4 = new settingSub_hero4_multiSub_nightlapse_interval(cam, this);
    connect(this, &settingSub_hero4_multi::multiSettingNightIntervalUpdated, l4,
            &settingSub_hero4_multiSub_nightlapse_interval::getCameraInfo_multi_nightlapse_interval);
    addList(setting::NightInterval, l4, [this] { emit multiSettingNightIntervalUpdated(m_info); });
    auto* l5 = new settingSub_hero4_multiSub_nightlapse_shutter(cam, this);
    connect(this, &settingSub_hero4_multi::multiSettingNightShutterUpdated, l5,
            &settingSub_hero4_multiSub_nightlapse_shutter::getCameraInfo_multi_nightlapse_shutter);
    addList(setting::NightShutter, l5, [this] { emit multiSettingNightShutterUpdated(m_info); });
    auto* l6 = new settingSub_hero4_multiSub_protune_wb(cam, this);
    connect(this, &settingSub_hero4_multi::multiSettingProtuneWBUpdated, l6,
            &settingSub_hero4_multiSub_protune_wb::getCameraInfo_multi_protune_wb);
    addList(setting::WhiteBalance, l6, [this] { emit multiSettingProtuneWBUpdated(m_info); });
    auto* l7 = new settingSub_hero4_multiSub_protune_color(cam, this);
    connect(this, &settingSub_hero4_multi::multiSettingProtuneColorUpdated, l7,
            &settingSub_hero4_multiSub_protune_color::getCameraInfo_multi_protune_color);
    addList(setting::Color, l7, [this] { emit multiSettingProtuneColorUpdated(m_info); });
    auto* l8 = new settingSub_hero4_multiSub_protune_iso(cam, this);
    connect(this, &settingSub_hero4_multi::multiSettingProtuneISOUpdated, l8,
            &settingSub_hero4_multiSub_protune_iso::getCameraInfo_multi_protune_iso);
    addList(setting::IsoLimit, l8, [this] { emit multiSettingProtuneISOUpdated(m_info); });
    auto* l9 = new settingSub_hero4_multiSub_protune_sharpness(cam, this);
    connect(this, &settingSub_hero4_multi::multiSettingProtuneSharpnessUpdated, l9,
            &settingSub_hero4_multiSub_protune_sharpness::getCameraInfo_multi_protune_sharpness);
    addList(setting::Sharpness, l9, [this] { emit multiSettingProtuneSharpnessUpdated(m_info); });
    auto* l10 = new settingSub_hero4_multiSub_protune_ev(cam, this);
    connect(this, &settingSub_hero4_multi::multiSettingProtuneEVUpdated, l10,
            &settingSub_hero4_multiSub_protune_ev::getCameraInfo_multi_protune_ev);
    addList(setting::Exposure, l10, [this] { emit multiSettingProtuneEVUpdated(m_info); });
    // Each accepted signal reaches a slot that passes the list's creation index to acceptList. l0
    // to l10 are indices 0 to 10, and these connections must keep that pairing.
    connect(l0, &QDialog::accepted, this, &settingSub_hero4_multi::modeAccept);
    connect(l1, &QDialog::accepted, this, &settingSub_hero4_multi::resAccept);
    connect(l2, &QDialog::accepted, this, &settingSub_hero4_multi::timelapseAccept);
    connect(l3, &QDialog::accepted, this, &settingSub_hero4_multi::burstAccept);
    connect(l4, &QDialog::accepted, this, &settingSub_hero4_multi::intervalAccept);
    connect(l5, &QDialog::accepted, this, &settingSub_hero4_multi::shutterAccept);
    connect(l6, &QDialog::accepted, this, &settingSub_hero4_multi::protuneWBAccept);
    connect(l7, &QDialog::accepted, this, &settingSub_hero4_multi::protuneColorAccept);
    connect(l8, &QDialog::accepted, this, &settingSub_hero4_multi::protuneISOAccept);
    connect(l9, &QDialog::accepted, this, &settingSub_hero4_multi::protuneSharpnessAccept);
    connect(l10, &QDialog::accepted, this, &settingSub_hero4_multi::protuneEVAccept);
    // Called last, once every list has been added and connected.
    connectRelays();
}

settingSub_hero4_multi::~settingSub_hero4_multi() = default;

void settingSub_hero4_multi::getCameraInfo_multi(cameraInfo info)
{
    // Only the multi settings are kept: the lists see nothing else.
    m_info.m_cameraModel = info.m_cameraModel;
    m_info.m_mode = info.m_mode;
    m_info.m_multiWindow = info.m_multiWindow;
    m_info.m_multiSubMode = info.m_multiSubMode;
    m_info.m_multiRes = info.m_multiRes;
    m_info.m_multiTimelapse = info.m_multiTimelapse;
    m_info.m_multiBurst = info.m_multiBurst;
    m_info.m_multiNightInterval = info.m_multiNightInterval;
    m_info.m_multiNightShutter = info.m_multiNightShutter;
    m_info.m_multiProtune = info.m_multiProtune;
    m_info.m_multiWb = info.m_multiWb;
    m_info.m_multiColor = info.m_multiColor;
    m_info.m_multiIso = info.m_multiIso;
    m_info.m_multiSharpness = info.m_multiSharpness;
    m_info.m_multiEv = info.m_multiEv;
    // Rows are rebuilt only after every field is copied, so they are worked out from one whole
    // record. The spot-meter field is not copied: that row reads the camera through liveSwitch.
    rebuild();
}

// The numbers in these slots must match the order of the addList calls in the constructor. For
// example, burstAccept passes 3 because l3 was added fourth.
void settingSub_hero4_multi::modeAccept()
{
    acceptList(0);
}

void settingSub_hero4_multi::resAccept()
{
    acceptList(1);
}

void settingSub_hero4_multi::timelapseAccept()
{
    acceptList(2);
}

void settingSub_hero4_multi::burstAccept()
{
    acceptList(3);
}

void settingSub_hero4_multi::intervalAccept()
{
    acceptList(4);
}

void settingSub_hero4_multi::shutterAccept()
{
    acceptList(5);
}

void settingSub_hero4_multi::protuneWBAccept()
{
    acceptList(6);
}

void settingSub_hero4_multi::protuneColorAccept()
{
    acceptList(7);
}

void settingSub_hero4_multi::protuneISOAccept()
{
    acceptList(8);
}

void settingSub_hero4_multi::protuneSharpnessAccept()
{
    acceptList(9);
}

void settingSub_hero4_multi::protuneEVAccept()
{
    acceptList(10);
}

hero4_shot::layout settingSub_hero4_multi::layoutFor(bool protuneOn) const
{
    // The caller supplies the Protune state; model and sub-mode come from the last record push.
    return hero4_shot::multiLayout(m_info.m_cameraModel, m_info.m_multiSubMode, protuneOn);
}

QString settingSub_hero4_multi::recordValue(setting s) const
{
    // Gives the value each value row marks and shows. SubMode, Protune, SpotMeter and any other
    // setting fall to the default and get an empty string; the two switches take their state from
    // liveSwitch.
    switch (s) {
        case setting::Megapixels:
            return m_info.m_multiRes;
        case setting::TimelapseInterval:
            return m_info.m_multiTimelapse;
        case setting::BurstRate:
            return m_info.m_multiBurst;
        case setting::NightInterval:
            return m_info.m_multiNightInterval;
        case setting::NightShutter:
            return m_info.m_multiNightShutter;
        case setting::WhiteBalance:
            return m_info.m_multiWb;
        case setting::Color:
            return m_info.m_multiColor;
        case setting::IsoLimit:
            return m_info.m_multiIso;
        case setting::Sharpness:
            return m_info.m_multiSharpness;
        case setting::Exposure:
            return m_info.m_multiEv;
        default:
            return QString();
    }
}

QString settingSub_hero4_multi::keyword(setting s) const
{
    // The key strings come from the shared multi-shot keyword table in hero4_shot.
    return hero4_shot::multiKeyword(s);
}

QString settingSub_hero4_multi::liveSwitch(setting s) const
{
    // Both switches are read from the camera at call time, not from m_info, so they show the
    // camera's state even between record pushes.
    if (s == setting::SpotMeter)
        return m_camera->getCurrentMultiSpot();
    if (s == setting::Protune)
        return m_camera->getCurrentMultiProtune();
    // Every setting other than the two switches gets an empty string.
    return QString();
}

void settingSub_hero4_multi::sendSetting(const QString& key, const QString& value)
{
    // Only emits; whatever is connected to setCameraSetting_multi carries the key and value on.
    emit setCameraSetting_multi(key, value);
}
