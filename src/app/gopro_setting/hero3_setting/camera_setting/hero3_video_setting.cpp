#include "hero3_video_setting.h"

#include "hero3_option_lists.h"
#include "hero3_video_rows.h"

namespace {

using namespace menu;

const child_menu kChildren[] = {
    {"hero3_video_setting_res", &make_menu<hero3_video_setting_res>},
    {"hero3_video_setting_fps", &make_menu<hero3_video_setting_fps>},
    {"hero3_video_setting_fov", &make_menu<hero3_video_setting_fov>},
};

}  // namespace

const container_spec hero3_video_setting::kSpec = [] {
    container_spec spec{"hero3_video_setting", "Video Settings",
                        ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_video_setting.png",
                        hero3_video_rows::rows<nullptr>::kRows, kChildren};
    // The camera takes a moment to settle after a video change.
    spec.change_settle_ms = 1500;
    return spec;
}();

hero3_video_setting::hero3_video_setting(QWidget* parent, sharing* share)
    : menu_container(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero3_video_setting::sig_hide_hero3_video_setting);
}
