// The conditions the rows of the HERO4 menus are shown under, in one style.
//
// A row names the models it is offered on (`.only(models)`) and the
// condition it shows under (`.shown_if(condition)`).  Every condition here
// is a named constant, put together at compile time from a few facts, so a
// table reads like the rule it stands for:
//
//   // on the Black, in "Video" or "Looping", at "1080" and 120 or 90 frames
//   option("N").only(kHero4Black).shown_if(all_of<videoOrLooping, reads<&camera::getCurrentVideoRes, k1080>,
//                                                 reads<&camera::getCurrentVideoFps, k120, k90>>)
//
// The facts:
//   reads<source, texts...>  a camera getter (called anew) or a field of the
//                            snapshot equals one of the texts, exactly; a
//                            text the camera has not reported ("undefined",
//                            "X", empty) matches nothing
//   model_is<set>            the connected model is one of the set
//   newFirmware              the firmware generation of the snapshot
// and what only a function can tell (the low-light rule, the night-lapse
// shutter) is a function of the snapshot beside the table that uses it.
// They combine with all_of, any_of and none_of.
//
// Rows whose conditions exclude one another (one sub-mode, one resolution)
// can follow one another in one table: a build shows the rows of the one
// group that holds, in table order, and a click acts on the row the build
// put there, so rows shown and click never disagree.
//
// The texts a condition compares with are named character arrays (a
// template argument cannot be a string literal).
#pragma once

#include "camera.h"
#include "menu_table.h"

#include <type_traits>

namespace hero4_rows {

using menu::condition;
using menu::snapshot;

// Source, a camera getter or a QString field of the snapshot, reads one of
// Texts.
template <auto Source, const char*... Texts>
bool reads(const snapshot& s)
{
    QString text;
    if constexpr (std::is_member_function_pointer_v<decltype(Source)>) {
        if (!s.cam)
            return false;
        text = (s.cam->*Source)();
    } else {
        text = s.*Source;
    }
    return ((text == QLatin1String(Texts)) || ...);
}

// The connected model is one of M.
template <const ModelSet& M>
bool model_is(const snapshot& s)
{
    return s.is(M);
}

// Every, any or none of the conditions holds.
template <condition... C>
bool all_of(const snapshot& s)
{
    return (C(s) && ...);
}

template <condition... C>
bool any_of(const snapshot& s)
{
    return (C(s) || ...);
}

template <condition... C>
bool none_of(const snapshot& s)
{
    return !(C(s) || ...);
}

// Holds always: the gate of a menu shown on its own.
inline bool always(const snapshot&)
{
    return true;
}

// The firmware generation that knows "Time Lapse Video", the 30P / 6Sec
// burst and the three-way orientation.
inline bool newFirmware(const snapshot& s)
{
    return s.new_firmware;
}
inline constexpr condition oldFirmware = &none_of<newFirmware>;

namespace text {
inline constexpr char kOn[] = "ON";
inline constexpr char kOff[] = "OFF";
// Modes, as the camera reports them.
inline constexpr char kVIDEO[] = "VIDEO";
inline constexpr char kPHOTO[] = "PHOTO";
inline constexpr char kMULTISHOT[] = "MULTISHOT";
inline constexpr char kPLAYBACK[] = "PLAYBACK";
inline constexpr char kSETTING[] = "SETTING";
// Sub-modes.
inline constexpr char kVideo[] = "Video";
inline constexpr char kTimeLapseVideo[] = "Time Lapse Video";
inline constexpr char kVideoPhoto[] = "Video + Photo";
inline constexpr char kLooping[] = "Looping";
inline constexpr char kSingle[] = "Single";
inline constexpr char kContinuous[] = "Continuous";
inline constexpr char kNight[] = "Night";
inline constexpr char kBurst[] = "Burst";
inline constexpr char kTimeLapse[] = "Time Lapse";
inline constexpr char kNightLapse[] = "Night Lapse";
// Default modes ("Video" too).
inline constexpr char kPhoto[] = "Photo";
inline constexpr char kMultiShot[] = "Multi-Shot";
}  // namespace text

// The camera's mode, read once per build.
template <const char*... Texts>
inline constexpr condition cameraMode = &reads<&snapshot::mode, Texts...>;
// The sub-mode of each mode, as the camera reports it.
template <const char*... Texts>
inline constexpr condition videoSubMode = &reads<&camera::getCurrentVideoSubMode, Texts...>;
template <const char*... Texts>
inline constexpr condition photoSubMode = &reads<&camera::getCurrentPhotoSubMode, Texts...>;
template <const char*... Texts>
inline constexpr condition multiSubMode = &reads<&camera::getCurrentMultiSubMode, Texts...>;
// The camera's default mode.
template <const char*... Texts>
inline constexpr condition defaultMode = &reads<&camera::getCurrentDefaultMode, Texts...>;
// The mode and sub-mode the quick settings were opened in (or last switched
// to from there).
template <const char*... Texts>
inline constexpr condition openedMode = &reads<&snapshot::opened_mode, Texts...>;
template <const char*... Texts>
inline constexpr condition openedSubMode = &reads<&snapshot::opened_sub_mode, Texts...>;

// Protune of each mode reads "ON", or "OFF"; a Protune not reported is
// neither.
inline constexpr condition videoProtuneOn = &reads<&camera::getCurrentVideoProtune, text::kOn>;
inline constexpr condition videoProtuneOff = &reads<&camera::getCurrentVideoProtune, text::kOff>;
inline constexpr condition photoProtuneOn = &reads<&camera::getCurrentPhotoProtune, text::kOn>;
inline constexpr condition multiProtuneOn = &reads<&camera::getCurrentMultiProtune, text::kOn>;

// ---- rows behind a gate ---------------------------------------------------------------
//
// The rows of a settings menu that two menus show (the menu itself and the
// quick settings) are one table with the gate of the menu showing them
// (`always` for the menu on its own) and the index its children start at.

// A row that opens child `child` (counted from First) on `models` while
// Gate and When hold.
template <condition Gate, int First, condition When>
constexpr menu::menu_row opens(const char* label, menu::text_source value, int child, ModelSet models)
{
    return menu::open_row(label, value, First + child).only(models).shown_if(all_of<Gate, When>);
}

// An on/off row on `models` while Gate and When hold.
template <condition Gate, condition When>
constexpr menu::menu_row toggles(const char* label, menu::text_source state, const char* keyword,
                                 ModelSet models)
{
    return menu::toggle_row(label, state, keyword).only(models).shown_if(all_of<Gate, When>);
}

}  // namespace hero4_rows
