// Rows that follow the camera's state, for the HERO4 option lists and menus.
//
// An option list's rows are one flat table of `menu::option_row`: each row
// names the models it is offered on (`.only(models)`) and the condition it
// shows under (`.shown_if(condition)`).  The conditions here are built at
// compile time from the camera's own texts, so a table reads like the rule
// it stands for:
//
//   // on the Black, in "Video" or "Looping", at "1080" and 120 or 90 frames
//   option("N").only(kHero4Black).shown_if(all_of<videoOrLooping, reads<&camera::getCurrentVideoRes, k1080>,
//                                                 reads<&camera::getCurrentVideoFps, k120, k90>>)
//
// Every condition calls its getter anew and compares exactly; a text the
// camera has not reported ("undefined", "X", empty) matches nothing.  Rows
// whose conditions exclude one another (one sub-mode, one resolution) can
// follow one another in one table: a build shows the rows of the one group
// that holds, in table order, and a click acts on the row the build put
// there, so rows shown and click never disagree.
//
// The texts a condition compares with are named character arrays (a
// template argument cannot be a string literal).
#pragma once

#include "camera.h"
#include "menu_table.h"
#include "sharing.h"

namespace hero4_rows {

using menu::condition;
using menu::snapshot;

// The camera's text of getter G equals one of Texts.
template <menu::text_source::getter G, const char*... Texts>
bool reads(const snapshot& s)
{
    if (!s.cam)
        return false;
    const QString text = (s.cam->*G)();
    return ((text == QLatin1String(Texts)) || ...);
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

// The firmware generation is hero4_tables::newFirmware / oldFirmware.

namespace text {
inline constexpr char kOn[] = "ON";
inline constexpr char kOff[] = "OFF";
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
}  // namespace text

// The sub-mode of each mode, as the camera reports it.
template <const char*... Texts>
inline constexpr condition videoSubMode = &reads<&camera::getCurrentVideoSubMode, Texts...>;
template <const char*... Texts>
inline constexpr condition photoSubMode = &reads<&camera::getCurrentPhotoSubMode, Texts...>;
template <const char*... Texts>
inline constexpr condition multiSubMode = &reads<&camera::getCurrentMultiSubMode, Texts...>;

// Protune of each mode reads "ON", or "OFF"; a Protune not reported is
// neither.
inline constexpr condition videoProtuneOn = &reads<&camera::getCurrentVideoProtune, text::kOn>;
inline constexpr condition videoProtuneOff = &reads<&camera::getCurrentVideoProtune, text::kOff>;
inline constexpr condition photoProtuneOn = &reads<&camera::getCurrentPhotoProtune, text::kOn>;
inline constexpr condition photoProtuneOff = &reads<&camera::getCurrentPhotoProtune, text::kOff>;
inline constexpr condition multiProtuneOn = &reads<&camera::getCurrentMultiProtune, text::kOn>;
inline constexpr condition multiProtuneOff = &reads<&camera::getCurrentMultiProtune, text::kOff>;

}  // namespace hero4_rows
