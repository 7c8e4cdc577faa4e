// The camera states the HERO4 settings menus are tested in: a model, the
// mode and sub-mode the live preview stored when it opened the menu, the
// camera's own mode and sub-mode, Protune, the firmware generation, and a
// fixed set of values so that every row's text is known.
#pragma once

#include "camera.h"
#include "menu_table.h"
#include "menu_test_support.h"
#include "sharing.h"

namespace hero4_test {

using namespace menu_test;

// One setting to put on the camera: the index of its entry in the camera's tables, the getter that
// reads it back, and the text wanted. A null getter makes set() return true without touching the
// camera.
struct value {
    int index;
    QString (camera::*getter)() const;
    const char* text;
};

// The values every state starts from.  A model without a setting keeps it
// unreported (its getter reads empty).
inline const QList<value>& baseline()
{
    // Built once on first call and handed out by reference, so every state starts from the same
    // list. apply() writes it before the Session values and the state's extras, so later writes to
    // the same index override these texts.
    static const QList<value> values{
        {camera::TAP_VIDEO_RESOLUTION, &camera::getCurrentVideoRes, "1080"},
        {camera::TAP_VIDEO_FPS, &camera::getCurrentVideoFps, "60"},
        {camera::TAP_VIDEO_FOV, &camera::getCurrentVideoFov, "W"},
        {camera::TAP_VIDEO_TIMELAPSE_INTERVAL, &camera::getCurrentVideoTimelapse, "1Sec"},
        {camera::TAP_VIDEO_PHOTO_INTERVAL, &camera::getCurrentVideoInterval, "10Sec"},
        {camera::TAP_VIDEO_LOOPING_INTERVAL, &camera::getCurrentVideoLooping, "5Min"},
        {camera::TAP_VIDEO_LOWLIGHT, &camera::getCurrentVideoLowlight, "ON"},
        {camera::TAP_VIDEO_SPOTMETER, &camera::getCurrentVideoSpot, "OFF"},
        {camera::TAP_VIDEO_PROTUNE_WB, &camera::getCurrentVideoWb, "Auto"},
        {camera::TAP_VIDEO_PROTUNE_COLOR, &camera::getCurrentVideoColor, "Flat"},
        {camera::TAP_VIDEO_PROTUNE_ISO, &camera::getCurrentVideoIso, "1600"},
        {camera::TAP_VIDEO_PROTUNE_SHARPNESS, &camera::getCurrentVideoSharpness, "High"},
        {camera::TAP_VIDEO_PROTUNE_EV, &camera::getCurrentVideoEv, "0"},
        {camera::TAP_PHOTO_RESOLUTION, &camera::getCurrentPhotoRes, "12MP / W"},
        {camera::TAP_PHOTO_CONTINUOUS_RATE, &camera::getCurrentContinuousSettings, "5P / 1Sec"},
        {camera::TAP_PHOTO_NIGHT_SHUTTER, &camera::getCurrentPhotoSettings_NIGHT, "10Sec"},
        {camera::TAP_PHOTO_SPOTMETER, &camera::getCurrentPhotoSpot, "ON"},
        {camera::TAP_PHOTO_PROTUNE_WB, &camera::getCurrentPhotoWb, "5500K"},
        {camera::TAP_PHOTO_PROTUNE_COLOR, &camera::getCurrentPhotoColor, "Gopro Color"},
        {camera::TAP_PHOTO_PROTUNE_ISO, &camera::getCurrentPhotoIso, "400"},
        {camera::TAP_PHOTO_PROTUNE_SHARPNESS, &camera::getCurrentPhotoSharpness, "Low"},
        {camera::TAP_PHOTO_PROTUNE_EV, &camera::getCurrentPhotoEv, "+1.0"},
        {camera::TAP_MULTI_TIMELAPSE_INTERVAL, &camera::getCurrentMultiTimelapse, "2Sec"},
        {camera::TAP_MULTI_BURST_RATE, &camera::getCurrentMultiBurst, "10P / 1Sec"},
        {camera::TAP_MULTI_RESOLUTION, &camera::getCurrentMultiRes, "7MP / W"},
        {camera::TAP_MULTI_NIGHT_SHUTTER, &camera::getCurrentMultiNightShutter, "Auto"},
        {camera::TAP_MULTI_NIGHT_INTERVAL, &camera::getCurrentMultiNightInterval, "Continuous"},
        {camera::TAP_MULTI_SPOTMETER, &camera::getCurrentMultiSpot, "OFF"},
        {camera::TAP_MULTI_PROTUNE_WB, &camera::getCurrentMultiWb, "Native"},
        {camera::TAP_MULTI_PROTUNE_COLOR, &camera::getCurrentMultiColor, "Flat"},
        {camera::TAP_MULTI_PROTUNE_ISO, &camera::getCurrentMultiIso, "800"},
        {camera::TAP_MULTI_PROTUNE_SHARPNESS, &camera::getCurrentMultiSharpness, "Medium"},
        {camera::TAP_MULTI_PROTUNE_EV, &camera::getCurrentMultiEv, "-0.5"},
        {camera::TAP_UPSIDE_DOWN, &camera::getCurrentUpsideDown, "Auto"},
        {camera::TAP_DEFAULT_MODE, &camera::getCurrentDefaultMode, "Video"},
        {camera::TAP_DEFAULT_VIDEO_SUBMODE, &camera::getCurrentDefaultSubMode, "Looping"},
        {camera::TAP_LED, &camera::getCurrentLed, "2"},
        {camera::TAP_BEEP, &camera::getCurrentBeepVolume, "70"},
        {camera::TAP_VIDEO_FORMAT, &camera::getCurrentCvbs, "NTSC"},
        {camera::TAP_OSD, &camera::getCurrentOsd, "ON"},
    };
    return values;
}

// The Session's own values where its tables differ.
inline const QList<value>& sessionValues()
{
    // Holds only indices that baseline() also writes. apply() writes these after baseline() for
    // the Session model only, so these texts win there.
    static const QList<value> values{
        {camera::TAP_VIDEO_PROTUNE_SHARPNESS, &camera::getCurrentVideoSharpness, "ON"},
        {camera::TAP_PHOTO_RESOLUTION, &camera::getCurrentPhotoRes, "8MP / W"},
        {camera::TAP_MULTI_RESOLUTION, &camera::getCurrentMultiRes, "5MP / M"},
    };
    return values;
}

struct state {
    QString model;
    QString opened_mode;  // stored by the live preview before the show
    QString opened_sub_mode;
    QString camera_mode;  // the camera's live mode
    QString camera_sub_mode;
    // apply() writes this one text to the video, photo and multishot Protune settings alike. It
    // does not check the result, so a text the camera cannot show does not make apply() fail.
    QString protune = QStringLiteral("ON");  // of all three modes
    // Copied into the camera's m_hero4_fw_new only after every value is written.
    bool new_firmware = true;
    // Written last, after the baseline, Session and sub-mode values, so an entry here overrides
    // those texts. Unlike the baseline, a text the camera cannot show here makes apply() return
    // false.
    QList<value> extra = {};
};

// Returns what setByText reports for the setting's index, text and getter. Callers that loop over
// baseline values ignore this result.
inline bool set(camera& c, const value& v)
{
    if (!v.getter)
        return true;
    return setByText(c, v.index, QLatin1String(v.text), [&c, &v] { return (c.*v.getter)(); });
}

// Any mode other than PHOTO or MULTISHOT maps to the video sub-mode, including an empty string and
// PLAYBACK. subModeGetter() must pick from the same three cases so that the index and the getter
// name the same setting.
inline int subModeIndex(const QString& mode)
{
    if (mode == QLatin1String("PHOTO"))
        return camera::TAP_PHOTO_SUBMODE;
    if (mode == QLatin1String("MULTISHOT"))
        return camera::TAP_MULTI_SUBMODE;
    return camera::TAP_VIDEO_SUBMODE;
}

inline QString (camera::*subModeGetter(const QString& mode))() const
{
    if (mode == QLatin1String("PHOTO"))
        return &camera::getCurrentPhotoSubMode;
    if (mode == QLatin1String("MULTISHOT"))
        return &camera::getCurrentMultiSubMode;
    return &camera::getCurrentVideoSubMode;
}

// Puts the camera and the shared object into the state.  False when the
// camera cannot show a text the state asks for.
inline bool apply(sharing& share, const state& st)
{
    camera& c = *share.cam;
    // In PLAYBACK the camera is set up without a live sub-mode. The sub-mode is still written
    // further down, into the table of the mode the preview opened.
    const bool liveSubMode = !st.camera_sub_mode.isEmpty() && st.camera_mode != QLatin1String("PLAYBACK");
    if (!setCameraState(c, st.model, st.camera_mode, liveSubMode ? st.camera_sub_mode : QString()))
        return false;
    A::set(c, camera::TAP_CARD_STATE, 0);
    // Results are not checked: a model that lacks a setting leaves it empty instead of failing the
    // state.
    for (const value& v : baseline())
        set(c, v);  // a setting the model lacks stays empty
    if (st.model == QLatin1String("GOPRO4 SESSION")) {
        for (const value& v : sessionValues())
            set(c, v);
    }
    for (auto getter : {&camera::getCurrentVideoProtune, &camera::getCurrentPhotoProtune,
                        &camera::getCurrentMultiProtune}) {
        // The index follows the getter by pointer comparison. For example, getCurrentPhotoProtune
        // selects TAP_PHOTO_PROTUNE, and anything that is neither video nor photo falls to the
        // multishot index.
        const int index = getter == &camera::getCurrentVideoProtune   ? camera::TAP_VIDEO_PROTUNE
                          : getter == &camera::getCurrentPhotoProtune ? camera::TAP_PHOTO_PROTUNE
                                                                      : camera::TAP_MULTI_PROTUNE;
        setByText(c, index, st.protune, [&c, getter] { return (c.*getter)(); });
    }
    // Example: opened_mode VIDEO, camera_mode PLAYBACK and sub-mode "Video" write to
    // TAP_VIDEO_SUBMODE and are read back with getCurrentVideoSubMode.
    const QString subModeOf = st.camera_mode == QLatin1String("PLAYBACK") ? st.opened_mode : st.camera_mode;
    // An empty sub-mode writes nothing, so the camera keeps whatever setCameraState left.
    if (!st.camera_sub_mode.isEmpty()) {
        auto getter = subModeGetter(subModeOf);
        if (!setByText(c, subModeIndex(subModeOf), st.camera_sub_mode,
                       [&c, getter] { return (c.*getter)(); }))
            return false;
    }
    for (const value& v : st.extra) {
        if (!set(c, v))
            return false;
    }
    // The shared object gets the opened mode and sub-mode, not the camera's live ones. A PLAYBACK
    // camera can therefore sit under a menu opened from VIDEO.
    c.m_hero4_fw_new = st.new_firmware;
    share.m_current_mode = st.opened_mode;
    share.m_current_sub_mode = st.opened_sub_mode;
    return true;
}

}  // namespace hero4_test

// Registers both types with Qt's meta-type system so they can be carried in a QVariant, for
// example as columns of data-driven tests.
Q_DECLARE_METATYPE(hero4_test::state)
Q_DECLARE_METATYPE(hero4_test::value)
