/*
 * Builds the top of the HERO3 settings tree. It holds the root menu's fixed row table, the four
 * photo-family row builders that the quick photo menu also uses, and the one-time registration of
 * the picture resources. Each row opens a child by its index into kChildren, except Delete, which
 * first checks for a card.
 */
#include "hero3_setting.h"

#include "camera.h"
#include "camera_setting/hero3_video_setting.h"
#include "capture_setting/hero3_capture_setting.h"
#include "delete/hero3_delete.h"
#include "hero3_option_lists.h"
#include "msg_popup.h"
#include "setup/hero3_setup.h"

// Q_INIT_RESOURCE may not be used inside a namespace, so the registration sits in a function at
// file scope.
static void register_hero3_setting_pictures()
{
    Q_INIT_RESOURCE(hero3_setting);
    // The settings picture both camera families show comes with the HERO4
    // menus' pictures.
    Q_INIT_RESOURCE(hero4_setting);
}

void hero3_setting_register_pictures()
{
    // A function-local static is initialized only on the first call, so menus created later do not
    // register the resources again.
    static const bool registered = (register_hero3_setting_pictures(), true);
    Q_UNUSED(registered);
}

namespace {

using namespace menu;
using namespace models;

// Indexes into kChildren in the same order. openDelete uses DELETE directly.
enum child : int { VIDEO, PHOTO, CONTINUOUS, BURST, TIMELAPSE, CAPTURE, SETUP, DELETE };
const child_menu kChildren[] = {
    {"hero3_video_setting", &make_menu<hero3_video_setting>},
    {"hero3_photo_setting", &make_menu<hero3_photo_setting>},
    {"hero3_continuous_setting", &make_menu<hero3_continuous_setting>},
    {"hero3_burst_setting", &make_menu<hero3_burst_setting>},
    {"hero3_timelapse_setting", &make_menu<hero3_timelapse_setting>},
    {"hero3_capture_setting", &make_menu<hero3_capture_setting>},
    {"hero3_setup", &make_menu<hero3_setup>},
    {"hero3_delete", &make_menu<hero3_delete>},
};

#define PICTURE(name) ":/gopro_setting/resource/gopro_setting/hero3_setting/" name

// Without a card there is nothing to delete: the no-card notice instead.
void openDelete(menu_container& menu, int)
{
    // The card is checked at click time, and a report of 0 means no card.
    if (menu.m_camera->getIsSdcardIn() == 0)
        menu.open_popup(msg_popup::TYPE_NO_SD_CARD);
    else
        menu.open_child(DELETE);
}

// The video row has an empty label and shows its picture and the camera's video summary. The four
// photo-family rows come from the shared builders, with their model limits.
const menu_row kRows[] = {
    icon_row(PICTURE("hero3_top_video_setting.png"), "", VIDEO)
        .with_value(&camera::getCurrentVideoWindow)
        .only(kHero3Family),
    hero3_setting_rows::photo(PHOTO),
    hero3_setting_rows::continuous(CONTINUOUS),
    hero3_setting_rows::burst(BURST),
    hero3_setting_rows::timelapse(TIMELAPSE),
    icon_row(PICTURE("hero3_top_capture_setting.png"), "Capture Settings", CAPTURE).only(kHero3Family),
    icon_row(PICTURE("hero3_top_setup.png"), "Setup", SETUP).only(kHero3Family),
    call_row(row_kind::icon_sub, "Delete", &openDelete)
        .with(&menu_row::icon, PICTURE("hero3_top_delete.png"))
        .only(kHero3Family),
};

}  // namespace

namespace hero3_setting_rows {

// Each builder sets the picture, the current-value getter and the models, while the caller
// supplies the child index and may add a shown test. The model sets differ: photo and burst are
// for kHero3BlacksSilvers, continuous for kHero3Blacks, and time-lapse for all of kHero3Family.
menu::menu_row photo(int child)
{
    return menu::icon_row(PICTURE("hero3_top_photo_setting.png"), "", child)
        .with_value(&camera::getCurrentPhotoSettings)
        .only(models::kHero3BlacksSilvers);
}

menu::menu_row continuous(int child)
{
    return menu::icon_row(PICTURE("hero3_top_continuous_setting.png"), "", child)
        .with_value(&camera::getCurrentContinuousSettings)
        .only(models::kHero3Blacks);
}

menu::menu_row burst(int child)
{
    return menu::icon_row(PICTURE("hero3_top_burst_setting.png"), "", child)
        .with_value(&camera::getCurrentMultiBurstSettings)
        .only(models::kHero3BlacksSilvers);
}

menu::menu_row timelapse(int child)
{
    return menu::icon_row(PICTURE("hero3_top_timelapse_setting.png"), "", child)
        .with_value(&camera::getCurrentMultiTimelapseSettings)
        .only(models::kHero3Family);
}

}  // namespace hero3_setting_rows

#undef PICTURE

const container_spec hero3_setting::kSpec = [] {
    container_spec spec{"hero3_setting", "Settings",
                        ":/gopro_setting/resource/gopro_setting/gopro_setting.png", kRows, kChildren};
    spec.top_level = true;
    // The summaries follow what a closing child changed at once.
    spec.rebuilds_when_child_hides = true;
    return spec;
}();

// As in the quick menus, the comma expression registers the pictures before kSpec reaches
// menu_container.
hero3_setting::hero3_setting(QWidget* parent, sharing* share)
    : menu_container(parent, share, (hero3_setting_register_pictures(), kSpec))
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero3_setting::sig_hide_hero3_setting);
}
