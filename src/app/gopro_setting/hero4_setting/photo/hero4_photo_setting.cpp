#include "hero4_photo_setting.h"

#include "camera.h"
#include "hero4_photo_setting_lists.h"
#include "hero4_setting_tables.h"
#include "hero4_shot_tables.h"
#include "msg_popup.h"

namespace {
using namespace menu;
using namespace models;
using C = hero4_photo_setting;

// The sub-modes whose settings the Black and Silver show.
bool knownSubMode(const snapshot& s)
{
    return s.photo_sub_mode == QLatin1String("Single") || s.photo_sub_mode == QLatin1String("Continuous") ||
           s.photo_sub_mode == QLatin1String("Night");
}

// Megapixels and spot meter: the Session's in every sub-mode, the Black's
// and Silver's in the sub-modes they know.
bool commonRows(const snapshot& s)
{
    return s.is(kHero4Session) || knownSubMode(s);
}

bool continuous(const snapshot& s)
{
    return s.photo_sub_mode == QLatin1String("Continuous");
}

bool night(const snapshot& s)
{
    return s.photo_sub_mode == QLatin1String("Night");
}

bool protuneOn(const snapshot& s)
{
    return knownSubMode(s) && s.cam->getCurrentPhotoProtune() == QLatin1String("ON");
}

const menu_row kRows[] = {
    open_row("Interval : ", &camera::getCurrentContinuousSettings, C::CONTINUOUS_INTERVAL)
        .only(kHero4BlackSilver)
        .shown_if(continuous),
    open_row("Shutter : ", &camera::getCurrentPhotoSettings_NIGHT, C::NIGHT_SHUTTER)
        .only(kHero4BlackSilver)
        .shown_if(night),
    open_row("Megapixels : ", &camera::getCurrentPhotoRes, C::MEGAPIXELS)
        .only(kHero4Family)
        .shown_if(commonRows),
    toggle_row("Spot Meter", &camera::getCurrentPhotoSpot, "PHOTOSPOT")
        .only(kHero4Family)
        .shown_if(commonRows),
    toggle_row("Protune", &camera::getCurrentPhotoProtune, "PHOTOPROTUNE")
        .only(kHero4BlackSilver)
        .shown_if(knownSubMode),
    open_row("Whit Balance : ", &camera::getCurrentPhotoWb, C::WHITE_BALANCE)
        .only(kHero4BlackSilver)
        .shown_if(protuneOn),
    open_row("Color : ", &camera::getCurrentPhotoColor, C::COLOR).only(kHero4BlackSilver).shown_if(protuneOn),
    open_row("ISO Limit : ", &camera::getCurrentPhotoIso, C::ISO_LIMIT)
        .only(kHero4BlackSilver)
        .shown_if(protuneOn),
    open_row("Sharpness : ", &camera::getCurrentPhotoSharpness, C::SHARPNESS)
        .only(kHero4BlackSilver)
        .shown_if(protuneOn),
    open_row("EV Compensation : ", &camera::getCurrentPhotoEv, C::EXPOSURE)
        .only(kHero4BlackSilver)
        .shown_if(protuneOn),
    popup_row("Reset Protune", msg_popup::TYPE_PHOTO_RESET).only(kHero4BlackSilver).shown_if(protuneOn),
};

const child_menu kChildren[] = {
    {"hero4_photo_setting_megapixels", &make_menu<hero4_photo_setting_megapixels>},
    {"hero4_photo_setting_continuous_interval", &make_menu<hero4_photo_setting_continuous_interval>},
    {"hero4_photo_setting_night_shutter", &make_menu<hero4_photo_setting_night_shutter>},
    {"hero4_photo_setting_protune_white_balance", &make_menu<hero4_photo_setting_protune_white_balance>},
    {"hero4_photo_setting_protune_color", &make_menu<hero4_photo_setting_protune_color>},
    {"hero4_photo_setting_protune_iso_limit", &make_menu<hero4_photo_setting_protune_iso_limit>},
    {"hero4_photo_setting_protune_sharpness", &make_menu<hero4_photo_setting_protune_sharpness>},
    {"hero4_photo_setting_protune_exposure", &make_menu<hero4_photo_setting_protune_exposure>},
};

// Titled by the camera's photo sub-mode, with its picture; any other text
// leaves both as they are.
bool heading(const snapshot& s, QString* title, QString* icon)
{
    return hero4_shot_tables::sub_mode_title(s.photo_sub_mode, title, icon);
}

}  // namespace

const container_spec hero4_photo_setting::kSpec{
    "hero4_photo_setting",     nullptr, nullptr, kRows, kChildren, heading,
    /*top_level=*/false,
    /*delete_on_close=*/false,
    /*change_settle_ms=*/500};

hero4_photo_setting::hero4_photo_setting(QWidget* parent, sharing* share)
    : menu_container(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_photo_setting::sig_hide_hero4_photo_setting);
}
