/*
 * Defines the specs of the HERO4 photo option lists and the constructors that bind each list class
 * to its spec. Each spec holds a name, a title, a picture, a PHOTO-prefixed setting key, a camera
 * getter and a row table. Only the continuous interval has a local table; the other lists reuse
 * hero4_tables rows that the multi-shot lists also use. These are the classes that
 * hero4_photo_menu::kChildren builds with make_menu, in child_index order. Each constructor passes
 * its spec to option_list and forwards the base's hidden and changed signals to its own pair.
 */
#include "hero4_photo_setting_lists.h"

#include "camera.h"
#include "hero4_setting_tables.h"

namespace {
using namespace menu;
using namespace models;
using namespace hero4_tables;

// Three rates, all for Black and Silver only, so a Session finds no rows here. The photo menu's
// row that opens this list is likewise limited to Black and Silver in the continuous sub-mode.
const option_row k_photo_setting_continuous_interval[] = {
    option("3P / 1Sec").only(kHero4BlackSilver),
    option("5P / 1Sec").only(kHero4BlackSilver),
    option("10P / 1Sec").only(kHero4BlackSilver),
};
}  // namespace

// Same kMegapixels rows as the multi-shot list, but keyed PHOTORES and read with
// getCurrentPhotoRes, the getter the photo menu's Megapixels row also shows.
const option_list_spec hero4_photo_setting_megapixels::kSpec{"hero4_photo_setting_megapixels",
                                                             "Megapixels",
                                                             HERO4_PICTURES
                                                             "hero4_recording_photo_resolution.png",
                                                             "PHOTORES",
                                                             &camera::getCurrentPhotoRes,
                                                             kMegapixels};

// Built by make_menu from kChildren at index MEGAPIXELS.
hero4_photo_setting_megapixels::hero4_photo_setting_megapixels(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Re-emits the base's hidden signal as this class's own.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_photo_setting_megapixels::sig_hide_hero4_photo_setting_megapixels);
    // Re-emits the base's changed signal as this class's own.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_photo_setting_megapixels::sig_change_hero4_photo_setting_megapixels);
}

// Keyed PHOTOSPS and read with getCurrentContinuousSettings, the same getter the photo menu's
// Interval row shows.
const option_list_spec hero4_photo_setting_continuous_interval::kSpec{
    "hero4_photo_setting_continuous_interval",     "Interval",
    HERO4_PICTURES "hero4_recording_interval.png", "PHOTOSPS",
    &camera::getCurrentContinuousSettings,         k_photo_setting_continuous_interval};

// Built from kChildren at index CONTINUOUS_INTERVAL.
hero4_photo_setting_continuous_interval::hero4_photo_setting_continuous_interval(QWidget* parent,
                                                                                 sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_photo_setting_continuous_interval::sig_hide_hero4_photo_setting_continuous_interval);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_photo_setting_continuous_interval::sig_change_hero4_photo_setting_continuous_interval);
}

// kShutter is shared with the multi-shot night-lapse shutter list; here it is keyed PHOTONIGHT.
const option_list_spec hero4_photo_setting_night_shutter::kSpec{"hero4_photo_setting_night_shutter",
                                                                "Shutter",
                                                                HERO4_PICTURES
                                                                "hero4_recording_photo_shutter.png",
                                                                "PHOTONIGHT",
                                                                &camera::getCurrentPhotoShutter,
                                                                kShutter};

// Built from kChildren at index NIGHT_SHUTTER.
hero4_photo_setting_night_shutter::hero4_photo_setting_night_shutter(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_photo_setting_night_shutter::sig_hide_hero4_photo_setting_night_shutter);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_photo_setting_night_shutter::sig_change_hero4_photo_setting_night_shutter);
}

// The photo menu row that opens this and the following Protune lists appears only on Black and
// Silver, with Protune on in the Single, Continuous or Night sub-mode.
const option_list_spec hero4_photo_setting_protune_white_balance::kSpec{
    "hero4_photo_setting_protune_white_balance",
    "White Balance",
    HERO4_PICTURES "hero4_recording_protune_white_balance.png",
    "PHOTOWB",
    &camera::getCurrentPhotoWb,
    kProtuneWhiteBalance};

// Built from kChildren at index WHITE_BALANCE.
hero4_photo_setting_protune_white_balance::hero4_photo_setting_protune_white_balance(QWidget* parent,
                                                                                     sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_photo_setting_protune_white_balance::sig_hide_hero4_photo_setting_protune_white_balance);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_photo_setting_protune_white_balance::sig_change_hero4_photo_setting_protune_white_balance);
}

// Uses kProtuneColor, keyed PHOTOCOLOR.
const option_list_spec hero4_photo_setting_protune_color::kSpec{"hero4_photo_setting_protune_color",
                                                                "Color",
                                                                HERO4_PICTURES
                                                                "hero4_recording_protune_color.png",
                                                                "PHOTOCOLOR",
                                                                &camera::getCurrentPhotoColor,
                                                                kProtuneColor};

// Built from kChildren at index COLOR.
hero4_photo_setting_protune_color::hero4_photo_setting_protune_color(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_photo_setting_protune_color::sig_hide_hero4_photo_setting_protune_color);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_photo_setting_protune_color::sig_change_hero4_photo_setting_protune_color);
}

// Uses kProtuneIsoLimit, keyed PHOTOISO.
const option_list_spec hero4_photo_setting_protune_iso_limit::kSpec{"hero4_photo_setting_protune_iso_limit",
                                                                    "ISO Limit",
                                                                    HERO4_PICTURES
                                                                    "hero4_recording_protune_iso_limit.png",
                                                                    "PHOTOISO",
                                                                    &camera::getCurrentPhotoIso,
                                                                    kProtuneIsoLimit};

// Built from kChildren at index ISO_LIMIT.
hero4_photo_setting_protune_iso_limit::hero4_photo_setting_protune_iso_limit(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_photo_setting_protune_iso_limit::sig_hide_hero4_photo_setting_protune_iso_limit);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_photo_setting_protune_iso_limit::sig_change_hero4_photo_setting_protune_iso_limit);
}

// The camera reports "Medium" and takes "M": the row it shows is checked,
// and a click on it sends nothing.
const option_list_spec hero4_photo_setting_protune_sharpness::kSpec =
    option_list_spec{"hero4_photo_setting_protune_sharpness",
                     "Sharpness",
                     HERO4_PICTURES "hero4_recording_protune_sharpness.png",
                     "PHOTOSHARPNESS",
                     &camera::getCurrentPhotoSharpness,
                     kProtuneSharpness}
        .marked_by_label();

// Its spec uses marked_by_label, as the multi-shot sharpness list does; built from kChildren at
// index SHARPNESS.
hero4_photo_setting_protune_sharpness::hero4_photo_setting_protune_sharpness(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_photo_setting_protune_sharpness::sig_hide_hero4_photo_setting_protune_sharpness);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_photo_setting_protune_sharpness::sig_change_hero4_photo_setting_protune_sharpness);
}

// Uses kProtuneExposure, keyed PHOTOEV; the last entry of kChildren.
const option_list_spec hero4_photo_setting_protune_exposure::kSpec{"hero4_photo_setting_protune_exposure",
                                                                   "EV Compensation",
                                                                   HERO4_PICTURES
                                                                   "hero4_recording_protune_exposure.png",
                                                                   "PHOTOEV",
                                                                   &camera::getCurrentPhotoEv,
                                                                   kProtuneExposure};

// Built from kChildren at index EXPOSURE.
hero4_photo_setting_protune_exposure::hero4_photo_setting_protune_exposure(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_photo_setting_protune_exposure::sig_hide_hero4_photo_setting_protune_exposure);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_photo_setting_protune_exposure::sig_change_hero4_photo_setting_protune_exposure);
}
