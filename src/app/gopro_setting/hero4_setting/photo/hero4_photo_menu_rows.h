// The rows of the HERO4 photo settings, one table for the two menus that
// show them: the photo settings list (hero4_photo_setting) and the quick
// settings opened in photo mode (hero4_quick_setting).  Each shows the rows
// of the camera's photo sub-mode while its own gate holds and opens the
// photo option lists it counts from `First` on (in the order of kChildren).
#pragma once

#include "hero4_option_rows.h"
#include "hero4_photo_setting.h"
#include "hero4_photo_setting_lists.h"
#include "msg_popup.h"

namespace hero4_photo_menu {

using namespace hero4_rows;
using namespace hero4_rows::text;
using menu::menu_row;
using C = hero4_photo_setting;

// The sub-modes whose settings the Black and Silver show.
inline constexpr condition knownSubMode = photoSubMode<kSingle, kContinuous, kNight>;
// Megapixels and spot meter: the Session's in every sub-mode, the Black's
// and Silver's in the sub-modes they know.
inline constexpr condition commonRows = any_of<model_is<models::kHero4Session>, knownSubMode>;
inline constexpr condition protuneOn = all_of<knownSubMode, photoProtuneOn>;

// The option lists the rows open, in the order of hero4_photo_setting's
// child_index.
inline constexpr menu::child_menu kChildren[] = {
    {"hero4_photo_setting_megapixels", &menu::make_menu<hero4_photo_setting_megapixels>},
    {"hero4_photo_setting_continuous_interval", &menu::make_menu<hero4_photo_setting_continuous_interval>},
    {"hero4_photo_setting_night_shutter", &menu::make_menu<hero4_photo_setting_night_shutter>},
    {"hero4_photo_setting_protune_white_balance",
     &menu::make_menu<hero4_photo_setting_protune_white_balance>},
    {"hero4_photo_setting_protune_color", &menu::make_menu<hero4_photo_setting_protune_color>},
    {"hero4_photo_setting_protune_iso_limit", &menu::make_menu<hero4_photo_setting_protune_iso_limit>},
    {"hero4_photo_setting_protune_sharpness", &menu::make_menu<hero4_photo_setting_protune_sharpness>},
    {"hero4_photo_setting_protune_exposure", &menu::make_menu<hero4_photo_setting_protune_exposure>},
};

template <condition Gate, int First>
inline constexpr menu_row kRows[] = {
    opens<Gate, First, photoSubMode<kContinuous>>("Interval : ", &camera::getCurrentContinuousSettings,
                                                  C::CONTINUOUS_INTERVAL, models::kHero4BlackSilver),
    opens<Gate, First, photoSubMode<kNight>>("Shutter : ", &camera::getCurrentPhotoSettings_NIGHT,
                                             C::NIGHT_SHUTTER, models::kHero4BlackSilver),
    opens<Gate, First, commonRows>("Megapixels : ", &camera::getCurrentPhotoRes, C::MEGAPIXELS,
                                   models::kHero4Family),
    toggles<Gate, commonRows>("Spot Meter", &camera::getCurrentPhotoSpot, "PHOTOSPOT", models::kHero4Family),
    toggles<Gate, knownSubMode>("Protune", &camera::getCurrentPhotoProtune, "PHOTOPROTUNE",
                                models::kHero4BlackSilver),
    opens<Gate, First, protuneOn>("Whit Balance : ", &camera::getCurrentPhotoWb, C::WHITE_BALANCE,
                                  models::kHero4BlackSilver),
    opens<Gate, First, protuneOn>("Color : ", &camera::getCurrentPhotoColor, C::COLOR,
                                  models::kHero4BlackSilver),
    opens<Gate, First, protuneOn>("ISO Limit : ", &camera::getCurrentPhotoIso, C::ISO_LIMIT,
                                  models::kHero4BlackSilver),
    opens<Gate, First, protuneOn>("Sharpness : ", &camera::getCurrentPhotoSharpness, C::SHARPNESS,
                                  models::kHero4BlackSilver),
    opens<Gate, First, protuneOn>("EV Compensation : ", &camera::getCurrentPhotoEv, C::EXPOSURE,
                                  models::kHero4BlackSilver),
    menu::popup_row("Reset Protune", msg_popup::TYPE_PHOTO_RESET)
        .only(models::kHero4BlackSilver)
        .shown_if(all_of<Gate, protuneOn>),
};

}  // namespace hero4_photo_menu
