// The rows of the HERO4 multi-shot settings, one table for the two menus
// that show them: the multi-shot settings list (hero4_multi_setting) and the
// quick settings opened in multi-shot mode (hero4_quick_setting).  Each
// shows the rows of the camera's multi-shot sub-mode while its own gate
// holds and opens the multi-shot option lists it counts from `First` on (in
// the order of kChildren).
#pragma once

#include "hero4_multi_setting.h"
#include "hero4_multi_setting_lists.h"
#include "hero4_option_rows.h"
#include "msg_popup.h"

namespace hero4_multi_menu {

using namespace hero4_rows;
using namespace hero4_rows::text;
using menu::menu_row;
using C = hero4_multi_setting;

inline constexpr condition burst = multiSubMode<kBurst>;
inline constexpr condition timeLapse = multiSubMode<kTimeLapse>;
inline constexpr condition nightLapse = multiSubMode<kNightLapse>;
inline constexpr condition knownSubMode = multiSubMode<kBurst, kTimeLapse, kNightLapse>;
// Megapixels and spot meter: in every sub-mode of the Black and Silver, in
// Burst and Time Lapse of every model (the Session has no Night Lapse).
inline constexpr condition commonRows =
    any_of<all_of<model_is<models::kHero4BlackSilver>, knownSubMode>, multiSubMode<kBurst, kTimeLapse>>;
inline constexpr condition protuneOn = all_of<knownSubMode, multiProtuneOn>;

// The option lists the rows open, in the order of hero4_multi_setting's
// child_index.
inline constexpr menu::child_menu kChildren[] = {
    {"hero4_multi_setting_megapixels", &menu::make_menu<hero4_multi_setting_megapixels>},
    {"hero4_multi_setting_burst_rate", &menu::make_menu<hero4_multi_setting_burst_rate>},
    {"hero4_multi_setting_timelapse_interval", &menu::make_menu<hero4_multi_setting_timelapse_interval>},
    {"hero4_multi_setting_nightlapse_interval", &menu::make_menu<hero4_multi_setting_nightlapse_interval>},
    {"hero4_multi_setting_nightlapse_shutter", &menu::make_menu<hero4_multi_setting_nightlapse_shutter>},
    {"hero4_multi_setting_protune_white_balance",
     &menu::make_menu<hero4_multi_setting_protune_white_balance>},
    {"hero4_multi_setting_protune_color", &menu::make_menu<hero4_multi_setting_protune_color>},
    {"hero4_multi_setting_protune_iso_limit", &menu::make_menu<hero4_multi_setting_protune_iso_limit>},
    {"hero4_multi_setting_protune_sharpness", &menu::make_menu<hero4_multi_setting_protune_sharpness>},
    {"hero4_multi_setting_protune_exposure", &menu::make_menu<hero4_multi_setting_protune_exposure>},
};

template <condition Gate, int First>
inline constexpr menu_row kRows[] = {
    opens<Gate, First, burst>("Rate : ", &camera::getCurrentMultiBurst, C::BURST_RATE, models::kHero4Family),
    opens<Gate, First, timeLapse>("Interval : ", &camera::getCurrentMultiTimelapse, C::TIMELAPSE_INTERVAL,
                                  models::kHero4Family),
    opens<Gate, First, nightLapse>("Shutter : ", &camera::getCurrentMultiNightShutter, C::NIGHTLAPSE_SHUTTER,
                                   models::kHero4BlackSilver),
    opens<Gate, First, nightLapse>("Interval : ", &camera::getCurrentMultiNightInterval,
                                   C::NIGHTLAPSE_INTERVAL, models::kHero4BlackSilver),
    opens<Gate, First, commonRows>("Megapixels : ", &camera::getCurrentMultiRes, C::MEGAPIXELS,
                                   models::kHero4Family),
    toggles<Gate, commonRows>("Spot Meter", &camera::getCurrentMultiSpot, "MULTISPOT", models::kHero4Family),
    toggles<Gate, knownSubMode>("Protune", &camera::getCurrentMultiProtune, "MULTIPROTUNE",
                                models::kHero4BlackSilver),
    opens<Gate, First, protuneOn>("Whit Balance : ", &camera::getCurrentMultiWb, C::WHITE_BALANCE,
                                  models::kHero4BlackSilver),
    opens<Gate, First, protuneOn>("Color : ", &camera::getCurrentMultiColor, C::COLOR,
                                  models::kHero4BlackSilver),
    opens<Gate, First, protuneOn>("ISO Limit : ", &camera::getCurrentMultiIso, C::ISO_LIMIT,
                                  models::kHero4BlackSilver),
    opens<Gate, First, protuneOn>("Sharpness : ", &camera::getCurrentMultiSharpness, C::SHARPNESS,
                                  models::kHero4BlackSilver),
    opens<Gate, First, protuneOn>("EV Compensation : ", &camera::getCurrentMultiEv, C::EXPOSURE,
                                  models::kHero4BlackSilver),
    menu::popup_row("Reset Protune", msg_popup::TYPE_MULTI_RESET)
        .only(models::kHero4BlackSilver)
        .shown_if(all_of<Gate, protuneOn>),
};

}  // namespace hero4_multi_menu
