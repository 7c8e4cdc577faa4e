/*
 * Builds the HERO4 photo settings menu on hero4_shot_menu. The constructor makes nine option lists
 * in a fixed order: mode, megapixels, continuous rate, night shutter, then the five Protune lists.
 * Each is registered with addList under its setting, together with a lambda that emits that list's
 * update signal carrying m_info. Each list's accepted signal goes to its own accept slot, which
 * passes that list's creation index to acceptList. The root's record arrives through
 * getCameraInfo_photo, which keeps the photo fields and calls rebuild. The overrides then answer
 * the base class's questions about layout, stored values, keywords, live switches and sending.
 */
#include "setting_sub_hero4_photo.h"

#include "camera.h"
#include "hero4_photo_lists.h"

using hero4_shot::setting;

settingSub_hero4_photo::settingSub_hero4_photo(camera* cam, QWidget* parent)
    : hero4_shot_menu(cam, parent, "settingSub_hero4_photo")
{
    // The mode list is the only one of the nine built without the camera pointer.
    auto* l0 = new settingSub_hero4_photoSub_mode(this);
    connect(this, &settingSub_hero4_photo::photoSettingModeUpdated, l0,
            &settingSub_hero4_photoSub_mode::getCameraInfo_photo_mode);
    // The lambda reads m_info when it runs, not when it is made, so the list receives the record
    // as the latest getCameraInfo_photo left it.
    addList(setting::SubMode, l0, [this] { emit photoSettingModeUpdated(m_info); });
    auto* l1 = new settingSub_hero4_photoSub_res(cam, this);
    connect(this, &settingSub_hero4_photo::photoSettingResUpdated, l1,
            &settingSub_hero4_photoSub_res::getCameraInfo_photo_res);
    addList(setting::Megapixels, l1, [this] { emit photoSettingResUpdated(m_info); });
    auto* l2 = new settingSub_hero4_photoSub_continuous(cam, this);
    connect(this, &settingSub_hero4_photo::photoSettingContinuousUpdated, l2,
            &settingSub_hero4_photoSub_continuous::getCameraInfo_photo_continuous);
    addList(setting::ContinuousRate, l2, [this] { emit photoSettingContinuousUpdated(m_info); });
    auto* l3 = new settingSub_hero4_photoSub_nightshutter(cam, this);
    connect(this, &settingSub_hero4_photo::photoSettingNightShutterUpdated, l3,
            &settingSub_hero4_photoSub_nightshutter::getCameraInfo_photo_nightshutter);
    addList(setting::NightShutter, l3, [this] { emit photoSettingNightShutterUpdated(m_info); });
    auto* l4 = new settingSub_hero4_photoSub_protune_wb(cam, this);
    connect(this, &settingSub_hero4_photo::photoSettingProtuneWBUpdated, l4,
            &settingSub_hero4_photoSub_protune_wb::getCameraInfo_photo_protune_wb);
    addList(setting::WhiteBalance, l4, [this] { emit photoSettingProtuneWBUpdated(m_info); });
    auto* l5 = new settingSub_hero4_photoSub_protune_color(cam, this);
    connect(this, &settingSub_hero4_photo::photoSettingProtuneColorUpdated, l5,
            &settingSub_hero4_photoSub_protune_color::getCameraInfo_photo_protune_color);
    addList(setting::Color, l5, [this] { emit photoSettingProtuneColorUpdated(m_info); });
    auto* l6 = new settingSub_hero4_photoSub_protune_iso(cam, this);
    connect(this, &settingSub_hero4_photo::photoSettingProtuneISOUpdated, l6,
            &settingSub_hero4_photoSub_protune_iso::getCameraInfo_photo_protune_iso);
    addList(setting::IsoLimit, l6, [this] { emit photoSettingProtuneISOUpdated(m_info); });
    auto* l7 = new settingSub_hero4_photoSub_protune_sharpness(cam, this);
    connect(this, &settingSub_hero4_photo::photoSettingProtuneSharpnessUpdated, l7,
            &settingSub_hero4_photoSub_protune_sharpness::getCameraInfo_photo_protune_sharpness);
    addList(setting::Sharpness, l7, [this] { emit photoSettingProtuneSharpnessUpdated(m_info); });
    auto* l8 = new settingSub_hero4_photoSub_protune_ev(cam, this);
    connect(this, &settingSub_hero4_photo::photoSettingProtuneEVUpdated, l8,
            &settingSub_hero4_photoSub_protune_ev::getCameraInfo_photo_protune_ev);
    addList(setting::Exposure, l8, [this] { emit photoSettingProtuneEVUpdated(m_info); });
    // Each accept slot below passes its list's place in the creation order above (l0 mode is 0, l8
    // EV is 8). Adding or reordering lists means renumbering those slots to keep each list paired
    // with its number.
    connect(l0, &QDialog::accepted, this, &settingSub_hero4_photo::modeAccept);
    connect(l1, &QDialog::accepted, this, &settingSub_hero4_photo::resAccept);
    connect(l2, &QDialog::accepted, this, &settingSub_hero4_photo::continuousAccept);
    connect(l3, &QDialog::accepted, this, &settingSub_hero4_photo::shutterAccept);
    connect(l4, &QDialog::accepted, this, &settingSub_hero4_photo::protuneWBAccept);
    connect(l5, &QDialog::accepted, this, &settingSub_hero4_photo::protuneColorAccept);
    connect(l6, &QDialog::accepted, this, &settingSub_hero4_photo::protuneISOAccept);
    connect(l7, &QDialog::accepted, this, &settingSub_hero4_photo::protuneSharpnessAccept);
    connect(l8, &QDialog::accepted, this, &settingSub_hero4_photo::protuneEVAccept);
    connectRelays();
}

settingSub_hero4_photo::~settingSub_hero4_photo() = default;

// The record is copied field by field rather than whole. m_photoSpot is not among the fields; the
// spot meter row reads the camera through liveSwitch instead.
void settingSub_hero4_photo::getCameraInfo_photo(cameraInfo info)
{
    // Only the photo settings are kept: the lists see nothing else.
    m_info.m_cameraModel = info.m_cameraModel;
    m_info.m_mode = info.m_mode;
    m_info.m_photoWindow = info.m_photoWindow;
    m_info.m_photoSubMode = info.m_photoSubMode;
    m_info.m_photoRes = info.m_photoRes;
    m_info.m_photoContinuous = info.m_photoContinuous;
    m_info.m_photoShutter = info.m_photoShutter;
    m_info.m_photoProtune = info.m_photoProtune;
    m_info.m_photoWb = info.m_photoWb;
    m_info.m_photoColor = info.m_photoColor;
    m_info.m_photoIso = info.m_photoIso;
    m_info.m_photoSharpness = info.m_photoSharpness;
    m_info.m_photoEv = info.m_photoEv;
    // layoutFor and recordValue read m_info, so the copy must come before the rebuild for the rows
    // to reflect the new record.
    rebuild();
}

void settingSub_hero4_photo::modeAccept()
{
    acceptList(0);
}

void settingSub_hero4_photo::resAccept()
{
    acceptList(1);
}

void settingSub_hero4_photo::continuousAccept()
{
    acceptList(2);
}

void settingSub_hero4_photo::shutterAccept()
{
    acceptList(3);
}

void settingSub_hero4_photo::protuneWBAccept()
{
    acceptList(4);
}

void settingSub_hero4_photo::protuneColorAccept()
{
    acceptList(5);
}

void settingSub_hero4_photo::protuneISOAccept()
{
    acceptList(6);
}

void settingSub_hero4_photo::protuneSharpnessAccept()
{
    acceptList(7);
}

void settingSub_hero4_photo::protuneEVAccept()
{
    acceptList(8);
}

hero4_shot::layout settingSub_hero4_photo::layoutFor(bool protuneOn) const
{
    // Only the record's model and photo sub-mode, plus the caller's Protune flag, choose the rows.
    // A change in any other field leaves the layout as it was.
    return hero4_shot::photoLayout(m_info.m_cameraModel, m_info.m_photoSubMode, protuneOn);
}

// Gives the stored text for a value row's setting. SubMode, SpotMeter, Protune and any other
// setting not listed fall to the default and give an empty string, so only these eight read
// m_info.
QString settingSub_hero4_photo::recordValue(setting s) const
{
    switch (s) {
        case setting::Megapixels:
            return m_info.m_photoRes;
        case setting::ContinuousRate:
            return m_info.m_photoContinuous;
        case setting::NightShutter:
            return m_info.m_photoShutter;
        case setting::WhiteBalance:
            return m_info.m_photoWb;
        case setting::Color:
            return m_info.m_photoColor;
        case setting::IsoLimit:
            return m_info.m_photoIso;
        case setting::Sharpness:
            return m_info.m_photoSharpness;
        case setting::Exposure:
            return m_info.m_photoEv;
        default:
            return QString();
    }
}

QString settingSub_hero4_photo::keyword(setting s) const
{
    // The keyword depends on the setting alone, not on model or sub-mode.
    return hero4_shot::photoKeyword(s);
}

QString settingSub_hero4_photo::liveSwitch(setting s) const
{
    // These two switches are read from the camera's current state on each call, not from m_info,
    // so they show the camera's value even between record pushes. Any other setting gives an empty
    // string.
    if (s == setting::SpotMeter)
        return m_camera->getCurrentPhotoSpot();
    if (s == setting::Protune)
        return m_camera->getCurrentPhotoProtune();
    return QString();
}

void settingSub_hero4_photo::sendSetting(const QString& key, const QString& value)
{
    // Key and value go out unchanged. The settings root connects this signal to
    // camProtocolCMD_send, which forwards them to the main window.
    emit setCameraSetting_photo(key, value);
}
