/*
 * Builds the Video Settings submenu's spec from the shared video rows and children. It uses
 * rows<nullptr> where the quick menu passes its mode test, and it re-emits the hidden signal as
 * this class's own.
 */
#include "hero3_video_setting.h"

#include "hero3_video_rows.h"

const menu::container_spec hero3_video_setting::kSpec = [] {
    menu::container_spec spec{"hero3_video_setting", "Video Settings",
                              ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_video_setting.png",
                              hero3_video_rows::rows<nullptr>::kRows, hero3_video_rows::kChildren};
    // The camera takes a moment to settle after a video change.
    spec.change_settle_ms = 1500;
    return spec;
}();

hero3_video_setting::hero3_video_setting(QWidget* parent, sharing* share)
    : menu_container(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero3_video_setting::sig_hide_hero3_video_setting);
}
