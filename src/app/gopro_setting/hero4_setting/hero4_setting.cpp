/*
 * Builds the HERO4 Settings menu from two tables. kRows says which rows show for the connected
 * model and camera state, and what each one does. kChildren gives the menus those rows open,
 * indexed by child_index. kSpec hands both tables to menu_container together with the title, icon
 * and flags. The constructor adds only the picture registration and the hidden signal. Which mode
 * rows show follows the camera's current sub-modes, and Delete asks the camera about a card before
 * it opens.
 */
#include "hero4_setting.h"

#include "camera.h"
#include "hero4_delete.h"
#include "hero4_multi_setting.h"
#include "hero4_option_rows.h"
#include "hero4_photo_setting.h"
#include "hero4_setting_tables.h"
#include "hero4_setup.h"
#include "hero4_video_setting.h"
#include "msg_popup.h"

namespace {
using namespace menu;
using namespace models;
using namespace hero4_rows;
using namespace hero4_rows::text;
using C = hero4_setting;

// A mode row shows the picture of the camera's sub-mode of that mode; a
// sub-mode the camera has not named leaves the row out.
constexpr menu_row modeRow(const char* picture, const char* label, int child, condition subMode)
{
    // There is one row per sub-mode, and all of a mode's rows open the same child. The camera
    // reports one sub-mode per mode, so at most one of a mode's rows shows. With the video
    // sub-mode "Looping", only the looping-picture Video Settings row appears. With a sub-mode
    // that no row names, the mode has no row at all.
    return icon_row(picture, label, child).only(kHero4Family).shown_if(subMode);
}

// Delete needs a card in the camera; without one the pop-up says so.
void openDelete(menu_container& menu, int)
{
    // Any nonzero card state opens the Delete menu; only 0 brings up the no-card pop-up. The row
    // index argument is not needed here.
    if (menu.m_camera->getIsSdcardIn() == 0)
        menu.open_popup(msg_popup::TYPE_NO_SD_CARD);
    else
        menu.open_child(C::DELETE);
}

// Adjacent string literals join, so PICTURE("a.png") is a single literal: the resource folder
// followed by the file name.
#define PICTURE(name) HERO4_PICTURES name

const menu_row kRows[] = {
    modeRow(PICTURE("hero4_top_video_normal_setting.png"), "Video Settings", C::VIDEO, videoSubMode<kVideo>),
    modeRow(PICTURE("hero4_top_video_timelapse_setting.png"), "Video Settings", C::VIDEO,
            videoSubMode<kTimeLapseVideo>),
    modeRow(PICTURE("hero4_top_video_photo_setting.png"), "Video Settings", C::VIDEO,
            videoSubMode<kVideoPhoto>),
    modeRow(PICTURE("hero4_top_video_looping_setting.png"), "Video Settings", C::VIDEO,
            videoSubMode<kLooping>),
    modeRow(PICTURE("hero4_top_photo_single_setting.png"), "Photo Settings", C::PHOTO, photoSubMode<kSingle>),
    modeRow(PICTURE("hero4_top_photo_continuous_setting.png"), "Photo Settings", C::PHOTO,
            photoSubMode<kContinuous>),
    modeRow(PICTURE("hero4_top_photo_night_setting.png"), "Photo Settings", C::PHOTO, photoSubMode<kNight>),
    modeRow(PICTURE("hero4_top_multi_burst_setting.png"), "Multi-Shot Settings", C::MULTI,
            multiSubMode<kBurst>),
    modeRow(PICTURE("hero4_top_multi_timelapse_setting.png"), "Multi-Shot Settings", C::MULTI,
            multiSubMode<kTimeLapse>),
    modeRow(PICTURE("hero4_top_multi_nightlapse_setting.png"), "Multi-Shot Settings", C::MULTI,
            multiSubMode<kNightLapse>),
    icon_row(PICTURE("hero4_top_setup.png"), "Setup", C::SETUP).only(kHero4BlackSilver),
    call_row(row_kind::icon_sub, "Delete", openDelete)
        .with(&menu_row::icon, PICTURE("hero4_top_delete.png"))
        .only(kHero4Family),
};

#undef PICTURE

// Position is the child number: VIDEO is 0 and opens hero4_video_setting, and DELETE is 4 and
// opens hero4_delete. The entries must therefore keep the order of child_index.
const child_menu kChildren[] = {
    {"hero4_video_setting", &make_menu<hero4_video_setting>},
    {"hero4_photo_setting", &make_menu<hero4_photo_setting>},
    {"hero4_multi_setting", &make_menu<hero4_multi_setting>},
    {"hero4_setup", &make_menu<hero4_setup>},
    {"hero4_delete", &make_menu<hero4_delete>},
};

}  // namespace

// The mode rows follow the camera at every status; the change flag belongs
// to the menus below, which send the changes.
const container_spec hero4_setting::kSpec{"hero4_setting",
                                          "Settings",
                                          ":/gopro_setting/resource/gopro_setting/gopro_setting.png",
                                          kRows,
                                          kChildren,
                                          nullptr,
                                          /*top_level=*/true,
                                          /*delete_on_close=*/false,
                                          /*change_settle_ms=*/500,
                                          /*tells_looping_refused=*/false,
                                          /*keeps_row=*/false,
                                          /*without_camera=*/false,
                                          /*click_reads_camera=*/false,
                                          /*watches_changes=*/false};

// hero4_pictures runs while the base's arguments are evaluated, so the resource is registered
// before menu_container uses it.
hero4_setting::hero4_setting(QWidget* parent, sharing* share)
    : menu_container(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_setting::sig_hide_hero4_setting);
}
