/*
 * Shows the multi-shot settings of a HERO4. Each row carries a predicate on the snapshot, and a
 * row appears only when both its model set and its predicate hold. The listed rows therefore
 * follow the camera's multi-shot sub-mode and Protune state. A row that opens a list passes a
 * child_index, which names an entry of kChildren. kSpec bundles the rows, children and heading
 * function for menu_container, and the constructor relays the hidden signal.
 */
#include "hero4_multi_setting.h"

#include "camera.h"
#include "hero4_multi_setting_lists.h"
#include "hero4_setting_tables.h"
#include "hero4_shot_tables.h"
#include "msg_popup.h"

namespace {
using namespace menu;
using namespace models;
using C = hero4_multi_setting;

// Sub-mode tests compare the snapshot's multi_sub_mode exactly. An unreported or differently spelt
// value matches none of them.
bool burst(const snapshot& s)
{
    return s.multi_sub_mode == QLatin1String("Burst");
}

bool timeLapse(const snapshot& s)
{
    return s.multi_sub_mode == QLatin1String("Time Lapse");
}

bool nightLapse(const snapshot& s)
{
    return s.multi_sub_mode == QLatin1String("Night Lapse");
}

bool knownSubMode(const snapshot& s)
{
    return burst(s) || timeLapse(s) || nightLapse(s);
}

// Megapixels and spot meter: in every sub-mode of the Black and Silver, in
// Burst and Time Lapse of the Session, which has no Night Lapse.
bool commonRows(const snapshot& s)
{
    // A Session in "Night Lapse" gives false here, so Megapixels and Spot Meter disappear. A Black
    // in "Night Lapse" keeps them.
    return s.is(kHero4Session) ? burst(s) || timeLapse(s) : knownSubMode(s);
}

bool protuneOn(const snapshot& s)
{
    // Protune is read from the camera on each call. Because of the short-circuit, it is read only
    // once the sub-mode is known.
    return knownSubMode(s) && s.cam->getCurrentMultiProtune() == QLatin1String("ON");
}

// Table order is screen order: the sub-mode's own rows, then the shared rows, then Protune.
// Protune's five value rows and its reset row appear only while Protune reads "ON".
const menu_row kRows[] = {
    open_row("Rate : ", &camera::getCurrentMultiBurst, C::BURST_RATE).only(kHero4Family).shown_if(burst),
    open_row("Interval : ", &camera::getCurrentMultiTimelapse, C::TIMELAPSE_INTERVAL)
        .only(kHero4Family)
        .shown_if(timeLapse),
    open_row("Shutter : ", &camera::getCurrentMultiNightShutter, C::NIGHTLAPSE_SHUTTER)
        .only(kHero4BlackSilver)
        .shown_if(nightLapse),
    open_row("Interval : ", &camera::getCurrentMultiNightInterval, C::NIGHTLAPSE_INTERVAL)
        .only(kHero4BlackSilver)
        .shown_if(nightLapse),
    open_row("Megapixels : ", &camera::getCurrentMultiRes, C::MEGAPIXELS)
        .only(kHero4Family)
        .shown_if(commonRows),
    toggle_row("Spot Meter", &camera::getCurrentMultiSpot, "MULTISPOT")
        .only(kHero4Family)
        .shown_if(commonRows),
    toggle_row("Protune", &camera::getCurrentMultiProtune, "MULTIPROTUNE")
        .only(kHero4BlackSilver)
        .shown_if(knownSubMode),
    open_row("Whit Balance : ", &camera::getCurrentMultiWb, C::WHITE_BALANCE)
        .only(kHero4BlackSilver)
        .shown_if(protuneOn),
    open_row("Color : ", &camera::getCurrentMultiColor, C::COLOR).only(kHero4BlackSilver).shown_if(protuneOn),
    open_row("ISO Limit : ", &camera::getCurrentMultiIso, C::ISO_LIMIT)
        .only(kHero4BlackSilver)
        .shown_if(protuneOn),
    open_row("Sharpness : ", &camera::getCurrentMultiSharpness, C::SHARPNESS)
        .only(kHero4BlackSilver)
        .shown_if(protuneOn),
    open_row("EV Compensation : ", &camera::getCurrentMultiEv, C::EXPOSURE)
        .only(kHero4BlackSilver)
        .shown_if(protuneOn),
    popup_row("Reset Protune", msg_popup::TYPE_MULTI_RESET).only(kHero4BlackSilver).shown_if(protuneOn),
};

// An entry's position must equal the child_index value the rows above pass for it, or a row would
// open the wrong list.
const child_menu kChildren[] = {
    {"hero4_multi_setting_megapixels", &make_menu<hero4_multi_setting_megapixels>},
    {"hero4_multi_setting_burst_rate", &make_menu<hero4_multi_setting_burst_rate>},
    {"hero4_multi_setting_timelapse_interval", &make_menu<hero4_multi_setting_timelapse_interval>},
    {"hero4_multi_setting_nightlapse_interval", &make_menu<hero4_multi_setting_nightlapse_interval>},
    {"hero4_multi_setting_nightlapse_shutter", &make_menu<hero4_multi_setting_nightlapse_shutter>},
    {"hero4_multi_setting_protune_white_balance", &make_menu<hero4_multi_setting_protune_white_balance>},
    {"hero4_multi_setting_protune_color", &make_menu<hero4_multi_setting_protune_color>},
    {"hero4_multi_setting_protune_iso_limit", &make_menu<hero4_multi_setting_protune_iso_limit>},
    {"hero4_multi_setting_protune_sharpness", &make_menu<hero4_multi_setting_protune_sharpness>},
    {"hero4_multi_setting_protune_exposure", &make_menu<hero4_multi_setting_protune_exposure>},
};

// Titled by the camera's multi-shot sub-mode, with its picture; any other
// text leaves both as they are.
bool heading(const snapshot& s, QString* title, QString* icon)
{
    // A sub-mode text that the table does not name returns false and leaves title and icon as they
    // came in.
    return hero4_shot_tables::sub_mode_title(s.multi_sub_mode, title, icon);
}

}  // namespace

// Only the leading fields and three flags are set here; the flags after change_settle_ms keep
// their defaults.
const container_spec hero4_multi_setting::kSpec{
    "hero4_multi_setting",     nullptr, nullptr, kRows, kChildren, heading,
    /*top_level=*/false,
    /*delete_on_close=*/false,
    /*change_settle_ms=*/500};

hero4_multi_setting::hero4_multi_setting(QWidget* parent, sharing* share)
    : menu_container(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_multi_setting::sig_hide_hero4_multi_setting);
}
